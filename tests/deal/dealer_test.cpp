/*
 * Tests the deal generator and the steps it is built from. These include whole sessions of
 * restricted deals, the scoring of hands into points, shape and honour counts, the penalty that
 * measures how far a deal misses its limits, the random stream and its seeds, and a dealing
 * attempt under engine knowledge of played, held, void and excluded cards. Most tests write the
 * shared DealState or session store directly, call one step such as DealOneAttempt, EvaluateHands,
 * BuildSuitMasks or RestrictionPenalty, and read the results back, so such tests first reset the
 * shared inputs. Golden strings and checksums pin the exact arithmetic for fixed seeds.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "deal/dealer.h"
#include "deal/dealer_detail.h"
#include "deal_helpers.h"
#include "engine/engine.h"
#include "model/game.h"

using namespace tw;
using dealtest::IsWholeDeal;
using dealtest::StoredDealText;

namespace {

// The limits of a deal checked on its masks, independently of EvaluateHands.
struct SeatFigures {
    // length and honours are per suit index; hcp and dist are sums over the whole hand, all filled
    // by FiguresOf.
    int length[4] = {}, honours[4] = {}, hcp = 0, dist = 0;
};

// Scores one seat's four suit masks, where bit 0 is the highest card, so bits 0 to 3 earn 4 down
// to 1 points and bits 0 to 4 are the honours. Shape counts 5 per void and 3 per singleton.
// Doubletons count 1 each only beside a void or singleton, or when there are two or more. One
// point is then taken off any positive total: 5-4-3-1 gives 3 raw and 2 points, while 4-4-3-2
// gives 0.
SeatFigures FiguresOf(const RankMask (&hand)[4]) {
    SeatFigures f;
    int voids = 0, singles = 0, doubles = 0;
    for (int u = 0; u < 4; ++u) {
        unsigned m = hand[u];
        f.length[u] = __builtin_popcount(m);
        f.honours[u] = __builtin_popcount(m & 0x1F);
        for (int r = 0; r < 4; ++r)
            if (m & (1u << r)) f.hcp += 4 - r;
        // 0xE covers bits 1 to 3 only, so a singleton ace keeps its full four points.
        if (f.length[u] == 1 && (m & 0xE)) f.hcp -= 1;  // singleton K, Q or J
        voids += f.length[u] == 0;
        singles += f.length[u] == 1;
        doubles += f.length[u] == 2;
    }
    // 5-4-2-2 gives 2 raw from its two doubletons alone, while 5-3-3-2 gives 0 because its single
    // doubleton has no shorter suit beside it.
    int raw = 5 * voids + 3 * singles + ((voids || singles || doubles >= 2) ? doubles : 0);
    f.dist = raw > 0 ? raw - 1 : 0;
    return f;
}

// Inclusive at both ends, so a limit whose minimum equals its maximum demands exactly that value.
bool In(int x, int lo, int hi) { return lo <= x && x <= hi; }

// Every limit of r holds for stored deal i.
::testing::AssertionResult MeetsRestrictions(int i, const DealRestrictions& r) {
    SeatFigures f[4];
    // SessionDeals.Hands is laid out [deal][seat][suit], the shape FiguresOf takes.
    for (int s = 0; s < 4; ++s) f[s] = FiguresOf(SessionDeals.Hands[i][s]);
    auto fail = [&](const char* what, int seat) {
        return ::testing::AssertionFailure() << what << " seat " << seat << " in " << StoredDealText(i);
    };
    for (int s = 0; s < 4; ++s) {
        if (!In(f[s].hcp, r.HcpMin[s], r.HcpMax[s])) return fail("points", s);
        if (!In(f[s].dist, r.DistMin[s], r.DistMax[s])) return fail("distribution", s);
        if (!In(f[s].hcp + f[s].dist, r.TotalMin[s], r.TotalMax[s])) return fail("total", s);
        for (int u = 0; u < 4; ++u) {
            if (!In(f[s].length[u], r.LengthMin[u][s], r.LengthMax[u][s])) return fail("length", s);
            if (!In(f[s].honours[u], r.HonourMin[u][s], r.HonourMax[u][s])) return fail("honours", s);
        }
    }
    const SeatFigures& n = f[North];
    const SeatFigures& so = f[South];
    // Partnership sums: North 15 and South 10 give 25, which is inside TypicalRestriction's range
    // of 25 to 30.
    if (!In(n.hcp + so.hcp, r.NSHcpMin, r.NSHcpMax)) return fail("N+S points", 0);
    if (!In(n.dist + so.dist, r.NSDistMin, r.NSDistMax)) return fail("N+S distribution", 0);
    if (!In(n.hcp + so.hcp + n.dist + so.dist, r.NSTotalMin, r.NSTotalMax)) return fail("N+S total", 0);
    for (int u = 0; u < 4; ++u) {
        if (!In(n.length[u] + so.length[u], r.NSLengthMin[u], r.NSLengthMax[u])) return fail("N+S length", u);
        if (!In(n.honours[u] + so.honours[u], r.NSHonourMin[u], r.NSHonourMax[u])) return fail("N+S honours", u);
    }
    return ::testing::AssertionSuccess();
}

// Puts a whole deal (masks [seat][suit]) into the dealer's placed hands, nothing played.
void PlaceHands(const RankMask (&masks)[4][4]) {
    // With KnownCards cleared, no card is marked played, so every card in masks keeps its full
    // rank.
    std::memset(DealState.KnownCards, 0, sizeof DealState.KnownCards);
    for (int s = 0; s < 4; ++s) {
        DealState.HandCount[s] = 0;
        // Fills each seat from suit index 3 down to 0 and, within a suit, from bit 0 upward,
        // turning each set bit r into the card of rank r.
        for (int u = 3; u >= 0; --u)
            for (int r = 0; r < 13; ++r)
                if (masks[s][u] & (1u << r)) DealState.Hand[s][DealState.HandCount[s]++] = MakeCardCode(u, r);
    }
}

// A hand of the given lengths (spades, hearts, diamonds, clubs) of small cards, for West only.
void PlaceWestShape(int spades, int hearts, int diamonds, int clubs) {
    // Only West gets cards; the other counts are zeroed, so EvaluateHands sees empty hands for
    // them.
    std::memset(DealState.KnownCards, 0, sizeof DealState.KnownCards);
    for (int s = 0; s < 4; ++s) DealState.HandCount[s] = 0;
    // Suit index 0 takes the clubs count and index 3 the spades count, so the arguments are
    // reversed into that order.
    const int len[4] = {clubs, diamonds, hearts, spades};
    // Each suit takes its lowest ranks, counting down from 12: a four-card suit gets ranks 12 to
    // 9.
    for (int u = 0; u < 4; ++u)
        for (int k = 0; k < len[u]; ++k) DealState.Hand[West][DealState.HandCount[West]++] = MakeCardCode(u, 12 - k);
}

// Restores the defaults every engine-style test starts from: default limits, nothing known,
// played, void or in the lead table, and thirteen-card hands.
void ResetEngineInputs() {
    DealerState& d = DealState;
    d.Limits = DefaultRestrictions();
    std::memset(d.KnownCards, 0, sizeof d.KnownCards);
    std::memset(d.VoidFlags, 0, sizeof d.VoidFlags);
    std::memset(d.LeadTable, 0, sizeof d.LeadTable);
    d.HandSize = 13;
    // 4 lies one past the last suit or seat index; the NoSuit lead case uses the same value for no
    // lead suit.
    d.KingQueenSuit = d.LeadSeat = d.LeadSuit = 4;
    d.LeadMode = 0;
}

// Shared by the golden, repeat and agreement tests, so their pinned results all depend on this one
// setting.
DealRestrictions TypicalRestriction() {
    DealRestrictions r = DefaultRestrictions();
    r.NSHcpMin = 25;
    r.NSHcpMax = 30;
    r.LengthMin[Spades][South] = 5;
    return r;
}

// Limits that only cap (nothing is needed), low enough to matter during an attempt.
DealRestrictions MaximaOnly() {
    DealRestrictions r = DefaultRestrictions();
    r.HcpMax[North] = 11, r.HcpMax[East] = 14;
    r.LengthMax[Spades][West] = 4, r.LengthMax[Hearts][South] = 5, r.LengthMax[Clubs][North] = 2;
    return r;
}

// The engine's inputs of a position after three tricks: twelve cards played, ten of South's
// known, a void and an exclusion.
void SetEngineKnowledge() {
    // Three tricks of four cards, each entry giving suit, rank and the seat that played it. Each
    // seat plays three cards, which is why HandSize drops to 10.
    const int played[12][3] = {{Clubs, 0, North},  {Clubs, 5, East},   {Clubs, 12, South}, {Clubs, 11, West},
                               {Hearts, 0, North}, {Hearts, 1, East},  {Hearts, 12, South}, {Diamonds, 12, West},
                               {Diamonds, 0, East}, {Diamonds, 3, South}, {Diamonds, 2, West}, {Diamonds, 11, North}};
    // A played card keeps its player's seat in the low bits, beside KnownPlayedBit.
    for (auto& p : played) DealState.KnownCards[CardIndex(p[0], p[1])] = KnownPlayedBit | p[2];
    // These ten cards fill South's whole ten-card hand, so an attempt has nothing left to choose
    // for South.
    const int south[10][2] = {{Spades, 0}, {Spades, 4}, {Spades, 9},  {Hearts, 3}, {Hearts, 8},
                              {Hearts, 10}, {Diamonds, 5}, {Clubs, 2}, {Clubs, 6}, {Clubs, 7}};
    for (auto& c : south) DealState.KnownCards[CardIndex(c[0], c[1])] = KnownHolderBit | South;
    // West showed out of hearts: on the heart trick (Hearts 0 led) West played a diamond.
    DealState.VoidFlags[Hearts][West] = 1;
    // The spade king may not go to East, and South is full, so only North or West can take it.
    DealState.KnownCards[CardIndex(Spades, RankKing)] |= KnownExcludedBit(East);
    DealState.HandSize = 10;
}

}  // namespace

TEST(AutomaticDeal, EightSatisfiedDealsRotatingTheDealerWithoutVulnerability) {
    // The count is zeroed first to show that AutomaticDeal itself sets it to eight.
    Game.NumberOfDeals = 0;
    AutomaticDeal();
    EXPECT_EQ(Game.NumberOfDeals, 8);
    EXPECT_EQ(SessionDeals.NumberOfDeals, 8);
    const int dealers[8] = {North, East, South, West, North, East, South, West};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(DealStatus[i], DealSatisfied) << i;
        EXPECT_EQ(SessionDeals.Dealer[i], dealers[i]) << i;
        EXPECT_EQ(SessionDeals.Vulnerability[i], VulNone) << i;
        EXPECT_EQ(Game.Records.BoardNo[i], i + 1);
        EXPECT_TRUE(IsWholeDeal(i)) << StoredDealText(i);
    }
    for (int i = 8; i < MaxDeals; ++i) EXPECT_EQ(DealStatus[i], DealNotDealt);
    // Line1 holds one character per deal, with O for a satisfied one.
    EXPECT_EQ(StatusLinesOf(DealStatus).Line1, "OOOOOOOO");
}

// Pins the generator's arithmetic: any change in the random steps, the sort, the steering or
// the scoring changes these hands.
TEST(GenerateDeals, GoldenDealsOfTwoSeeds) {
    // With one attempt allowed, each stored deal is its first attempt, whatever its penalty.
    CurrentRestrictions = DefaultRestrictions();
    SeedParts a = SeedFromNumber(12345);
    GenerateDeals(2, a.High, a.Low, 1);
    EXPECT_EQ(StoredDealText(0),
              "dealer N N Q85.875.Q76.8532 E A62.AKQT64.A43.Q S T4.J3.KJ9852.KJT W KJ973.92.T.A9764");
    EXPECT_EQ(StoredDealText(1),
              "dealer E N K98.J72.T964.J97 E J64.AKQ4.K.AKQT2 S A752.T8.Q85.6543 W QT3.9653.AJ732.8");

    CurrentRestrictions = TypicalRestriction();
    // A negative number passes through SeedFromNumber's unsigned split; -5 gives High 131071 and
    // Low 32763.
    SeedParts b = SeedFromNumber(-5);
    GenerateDeals(2, b.High, b.Low, AttemptLimitRough);
    EXPECT_EQ(StoredDealText(0),
              "dealer N N 65.KJT64.A83.K93 E KT83.Q98.J96.JT5 S AQ942.A2.QT4.Q76 W J7.753.K752.A842");
    EXPECT_EQ(StoredDealText(1),
              "dealer E N T96.5.AKT9.K7432 E 854.KJT9432.Q2.6 S AKQJ2.A7.J63.QJ8 W 73.Q86.8754.AT95");
    // Both typical-restriction deals were found within the rough attempt limit.
    EXPECT_EQ(DealStatus[0], DealSatisfied);
    EXPECT_EQ(DealStatus[1], DealSatisfied);
}

TEST(GenerateDeals, SameSeedRestrictionsAndLimitGiveTheSameDeals) {
    // Covers zero, negative numbers whose High part comes from the unsigned value, and a large
    // positive number.
    for (std::int32_t number : {0, -1, -5, 987654321}) {
        SeedParts seed = SeedFromNumber(number);
        RestrictedDeal(12, TypicalRestriction(), seed, AttemptLimitRough);
        // Copies of the whole store and the status bytes, taken before the second run overwrites
        // both.
        SessionDealStore first = SessionDeals;
        std::uint8_t firstStatus[MaxDeals];
        std::memcpy(firstStatus, DealStatus, sizeof firstStatus);
        for (int i = 0; i < 12; ++i) EXPECT_TRUE(IsWholeDeal(i)) << number << " " << StoredDealText(i);

        RestrictedDeal(12, TypicalRestriction(), seed, AttemptLimitRough);
        // Compares raw bytes, so a difference even in fields StoredDealText does not print fails
        // the test.
        EXPECT_EQ(std::memcmp(&first, &SessionDeals, sizeof first), 0) << number;
        EXPECT_EQ(std::memcmp(firstStatus, DealStatus, sizeof firstStatus), 0) << number;
    }
    // Another seed deals differently.
    RestrictedDeal(1, TypicalRestriction(), SeedFromNumber(1), AttemptLimitRough);
    std::string one = StoredDealText(0);
    RestrictedDeal(1, TypicalRestriction(), SeedFromNumber(2), AttemptLimitRough);
    EXPECT_NE(one, StoredDealText(0));
}

// One named set of limits: apply changes a default restriction in place, and name labels the test
// instance.
struct RestrictionCase {
    const char* name;
    void (*apply)(DealRestrictions&);
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const RestrictionCase& c, std::ostream* os) { *os << c.name; }

class RestrictedDeals : public ::testing::TestWithParam<RestrictionCase> {};

TEST_P(RestrictedDeals, SatisfiedDealsMeetEveryLimit) {
    DealRestrictions r = DefaultRestrictions();
    GetParam().apply(r);
    // Eight deals from one seed; the returned status lines are printed if any deal is not
    // satisfied.
    DealStatusLines lines = RestrictedDeal(8, r, SeedFromNumber(4242), AttemptLimitRough);
    int satisfied = 0;
    for (int i = 0; i < 8; ++i) {
        // Every deal, satisfied or not, must still be a whole deal, hence ASSERT rather than
        // skipping.
        ASSERT_TRUE(IsWholeDeal(i)) << StoredDealText(i);
        EXPECT_EQ(SessionDeals.Vulnerability[i], VulNone);
        // Unsatisfied deals are not held to the limits; only the final count catches them.
        if (DealStatus[i] != DealSatisfied) continue;
        ++satisfied;
        EXPECT_TRUE(MeetsRestrictions(i, r));
    }
    EXPECT_EQ(satisfied, 8) << lines.Line1;  // all are reachable within the rough accuracy
}

// The last argument names each instance after its case, for example
// Cases/RestrictedDeals.SatisfiedDealsMeetEveryLimit/SpadeFitNoHeartFit.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestrictedDeals,
    ::testing::Values(
        RestrictionCase{"DialogDefault", [](DealRestrictions& r) { r.NSHcpMin = 21; }},
        RestrictionCase{"NorthSouth25to30FiveSpadesSouth",
                        [](DealRestrictions& r) {
                            r.NSHcpMin = 25, r.NSHcpMax = 30;
                            r.LengthMin[Spades][South] = 5;
                        }},
        RestrictionCase{"BalancedStrongNorth",
                        [](DealRestrictions& r) {
                            r.HcpMin[North] = 15, r.HcpMax[North] = 17;
                            // A distribution of 0 allows only 4-3-3-3, 4-4-3-2 and 5-3-3-2, since
                            // a void or singleton gives at least 3 raw and two doubletons give 2.
                            r.DistMax[North] = 0;
                        }},
        RestrictionCase{"ShapelyNorthWeakEastShortWest",
                        [](DealRestrictions& r) {
                            // A distribution of 3 or more needs at least 4 raw: a void, two
                            // singletons, or a singleton beside a doubleton such as 5-5-2-1 (3 +
                            // 1).
                            r.DistMin[North] = 3;
                            r.HcpMax[East] = 5;
                            r.LengthMax[Hearts][West] = 1;
                        }},
        RestrictionCase{"SpadeFitNoHeartFit",
                        [](DealRestrictions& r) {
                            r.NSLengthMin[Spades] = 9;
                            r.NSLengthMax[Hearts] = 5;
                            // The N+S distribution is the sum of both seats' distribution points.
                            r.NSDistMin = 2, r.NSDistMax = 6;
                        }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GenerateDeals, ImpossibleRestrictionsMarkEveryDealAndKeepTheFirstLowestPenalty) {
    DealRestrictions r = DefaultRestrictions();
    // By the 4-3-2-1 count, at most 37 points fit in 13 cards (four aces, kings and queens make
    // 36, plus a jack), so 38 can never be met.
    r.HcpMin[North] = 38;
    SeedParts seed = SeedFromNumber(777);
    DealStatusLines lines = RestrictedDeal(20, r, seed, 40);
    // Twenty deals fill the first status line with 16 and put the remaining 4 on the second.
    EXPECT_EQ(lines.Line1, std::string(16, 'X'));
    EXPECT_EQ(lines.Line2, "XXXX");
    EXPECT_TRUE(lines.AnyNotSatisfied);
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(IsWholeDeal(i));
    SessionDealStore dealt = SessionDeals;

    // Replay the 40 attempts of the first deal: the stored deal is the first of the lowest.
    DealState.Limits = r;
    SeedDealRandom(seed.High, seed.Low);
    // Larger than any penalty this setting gives, so the first attempt always becomes the best.
    int best = 1 << 30;
    RankMask bestMasks[4][4] = {};
    for (int k = 0; k < 40; ++k) {
        DealOneAttempt();
        EvaluateHands();
        int p = RestrictionPenalty();
        // Strict less-than keeps the earliest of equal penalties, the rule the stored deal must
        // follow.
        if (p < best) {
            best = p;
            // Masks are built only for a new best, from the hand just dealt, then transposed from
            // [suit][seat] into the store's [seat][suit].
            BuildSuitMasks();
            for (int s = 0; s < 4; ++s)
                for (int u = 0; u < 4; ++u) bestMasks[s][u] = DealState.SuitMasks[u][s];
        }
    }
    EXPECT_EQ(std::memcmp(bestMasks, dealt.Hands[0], sizeof bestMasks), 0);
}

TEST(EvaluateHands, SingletonHonoursCountOneLessAndTheDealMissesTwentyOne) {
    // North + South hold 21 points, 16 + 5, but North's king of spades is a singleton.
    const std::string hands[4] = {"K.AKQ2.A32.65432", "A5432.543.54.J87", "QJT9.JT98.KQJT.A", "876.76.9876.KQT9"};
    RankMask masks[4][4];
    ASSERT_TRUE(dealtest::MasksFromStrings(hands, masks));
    // Hands are placed before ResetEngineInputs, which leaves Hand and HandCount alone and clears
    // KnownCards again.
    PlaceHands(masks);
    ResetEngineInputs();
    // North has 16 raw: spade king 3, heart ace, king and queen 9, diamond ace 4. One is taken off
    // for the singleton king, giving 15, and 15 + 5 = 20 stays below 21.
    DealState.Limits.NSHcpMin = 21;
    EvaluateHands();
    EXPECT_EQ(DealState.Stats.Hcp[North], 15);
    EXPECT_EQ(DealState.Stats.SingletonDeductions[North], 1);
    EXPECT_EQ(DealState.Stats.Hcp[South], 5);
    EXPECT_EQ(DealState.Stats.Hcp[East], 14);  // a singleton ace counts in full
    EXPECT_EQ(DealState.Stats.SingletonDeductions[East], 0);
    // Any missed limit makes the penalty positive.
    EXPECT_GT(RestrictionPenalty(), 0);
}

// A West shape with the raw shape total and distribution points it must produce.
struct ShapeCase {
    int spades, hearts, diamonds, clubs;
    int raw, points;
};

class DistributionPoints : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(DistributionPoints, AddTheShapeValuesAndDeductOne) {
    const ShapeCase& c = GetParam();
    ResetEngineInputs();
    PlaceWestShape(c.spades, c.hearts, c.diamonds, c.clubs);
    EvaluateHands();
    EXPECT_EQ(DealState.Stats.RawDistribution[West], c.raw);
    EXPECT_EQ(DealState.Stats.DistPoints[West], c.points);
}

// 6-5-2-0 scores 5 for the void plus 1 for the doubleton beside it, 6 raw and 5 points; 13-0-0-0
// has three voids, 15 raw and 14 points.
INSTANTIATE_TEST_SUITE_P(Cases, DistributionPoints,
                         ::testing::Values(ShapeCase{4, 4, 3, 2, 0, 0}, ShapeCase{5, 4, 2, 2, 2, 1},
                                           ShapeCase{5, 4, 3, 1, 3, 2}, ShapeCase{5, 5, 3, 0, 5, 4},
                                           ShapeCase{6, 5, 2, 0, 6, 5}, ShapeCase{7, 2, 2, 2, 3, 2},
                                           ShapeCase{13, 0, 0, 0, 15, 14}));

TEST(EvaluateHands, HonourCountsAndTheFlagsOfOneSuit) {
    const std::string hands[4] = {"AKQJT.K2.A32.543", "9876.A43.K54.A72", "5432.QJT9.QJ.KQJ", "-.8765.T9876.T986"};
    RankMask masks[4][4];
    ASSERT_TRUE(dealtest::MasksFromStrings(hands, masks));
    PlaceHands(masks);
    ResetEngineInputs();
    // Asks for king and queen flags in hearts: North's K2 sets HasKing, and only the hand holding
    // the heart queen sets HasQueen.
    DealState.KingQueenSuit = Hearts;
    EvaluateHands();
    const HandStats& st = DealState.Stats;
    // AKQJT are all five honours of the suit; North's aces are in spades and diamonds, and its
    // kings in spades and hearts.
    EXPECT_EQ(st.Honours[Spades][North], 5);
    EXPECT_EQ(st.Aces[North], 2);
    EXPECT_EQ(st.Kings[North], 2);
    EXPECT_EQ(st.Aces[South], 2);
    EXPECT_EQ(st.HasKing[North], 1);
    EXPECT_EQ(st.HasQueen[North], 0);
    EXPECT_EQ(st.HasQueen[East], 1);
    EXPECT_EQ(st.Length[Spades][West], 0);
    // West's spade void counts 5 raw, and its 4-5-4 suits add nothing.
    EXPECT_EQ(st.RawDistribution[West], 5);
    // No lead suit was set (LeadSuit stays 4), so the flag stays 0.
    EXPECT_EQ(st.LeadFlag, 0);
}

TEST(EvaluateHands, PlayedCardsCountInTheShapeOfASeatWithFewerCards) {
    ResetEngineInputs();
    PlaceWestShape(5, 4, 2, 0);  // 11 cards held
    // Two clubs that West has already played, and one heart that East played; only West's own
    // played cards join West's dealt lengths.
    DealState.KnownCards[CardIndex(Clubs, 0)] = KnownPlayedBit | West;
    DealState.KnownCards[CardIndex(Clubs, 1)] = KnownPlayedBit | West;
    DealState.KnownCards[CardIndex(Hearts, 0)] = KnownPlayedBit | East;
    EvaluateHands();
    // Length counts the cards still held, while DealtLength adds the cards that seat has played.
    EXPECT_EQ(DealState.Stats.Length[Clubs][West], 0);
    EXPECT_EQ(DealState.Stats.DealtLength[Clubs][West], 2);
    EXPECT_EQ(DealState.Stats.DealtLength[Hearts][West], 4);
    EXPECT_EQ(DealState.Stats.RawDistribution[West], 2);  // 5422, not 5-4-2-void
}

// West's shape, the lead suit, LeadMode, the LeadTable entry for that suit and West, and the
// expected LeadFlag.
struct LeadCase {
    const char* name;
    int spades, hearts, diamonds, clubs;
    int leadSuit, mode, table, flag;
};

void PrintTo(const LeadCase& c, std::ostream* os) { *os << c.name; }

class LeadConsistency : public ::testing::TestWithParam<LeadCase> {};

TEST_P(LeadConsistency, FlagOfWestsLead) {
    const LeadCase& c = GetParam();
    ResetEngineInputs();
    PlaceWestShape(c.spades, c.hearts, c.diamonds, c.clubs);
    DealState.LeadSeat = West;
    DealState.LeadSuit = c.leadSuit;
    DealState.LeadMode = static_cast<std::uint8_t>(c.mode);
    // LeadSuit 4 means no suit and lies past the table's suit index, so the entry is written only
    // for a real suit.
    if (c.leadSuit < 4) DealState.LeadTable[c.leadSuit][West] = static_cast<std::uint8_t>(c.table);
    EvaluateHands();
    EXPECT_EQ(DealState.Stats.LeadFlag, c.flag);
}

// Some pairs of cases differ in one input: MinorLeadInModeTwo repeats
// DoubletonClubBesideFiveDiamonds with mode 2, and the flag drops from 2 to 0. TableBelowThree
// repeats ThreeCardLeadBesideAFiveCardMajor with table 2, and its flag is also 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeadConsistency,
    ::testing::Values(LeadCase{"NoSuit", 5, 3, 3, 2, 4, 0, 3, 0},
                      LeadCase{"FourCardLeadFromFourFourThreeTwo", 4, 4, 3, 2, Hearts, 0, 3, 0},
                      LeadCase{"ThreeCardLeadBesideAFiveCardMajor", 5, 3, 3, 2, Hearts, 0, 3, 2},
                      LeadCase{"FiveCardLeadWithShorterSpades", 3, 5, 3, 2, Hearts, 0, 3, 0},
                      LeadCase{"LowerOfFiveFiveMajors", 5, 5, 2, 1, Hearts, 0, 3, 2},
                      LeadCase{"DoubletonClubBesideFiveDiamonds", 3, 3, 5, 2, Clubs, 0, 3, 2},
                      LeadCase{"MinorLeadInModeTwo", 3, 3, 5, 2, Clubs, 2, 3, 0},
                      LeadCase{"TableBelowThree", 5, 3, 3, 2, Hearts, 0, 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BuildSuitMasks, RanksCountAmongTheCardsNotYetPlayed) {
    ResetEngineInputs();
    // Zeroed counts leave every seat empty except for the cards placed below.
    for (int s = 0; s < 4; ++s) DealState.HandCount[s] = 0;
    DealState.KnownCards[CardIndex(Spades, RankAce)] = KnownPlayedBit | North;
    DealState.KnownCards[CardIndex(Spades, RankQueen)] = KnownPlayedBit | South;
    DealState.Hand[West][0] = MakeCardCode(Spades, RankKing);
    DealState.Hand[West][1] = MakeCardCode(Spades, RankJack);
    DealState.Hand[West][2] = MakeCardCode(Hearts, RankQueen);
    DealState.Hand[East][0] = MakeCardCode(Spades, 12);
    DealState.HandCount[West] = 3;
    DealState.HandCount[East] = 1;
    // The spade ace and queen are marked played, so each spade's bit is its rank minus the number
    // of played spades above it.
    BuildSuitMasks();
    EXPECT_EQ(DealState.SuitMasks[Spades][West], 0b11);          // king and jack: the top two left
    EXPECT_EQ(DealState.SuitMasks[Hearts][West], 1u << 2);       // nothing played in hearts
    EXPECT_EQ(DealState.SuitMasks[Spades][East], 1u << 10);      // the two is the 11th card left
}

TEST(RestrictionPenalty, WeighsLengthsTwiceAndSumsEveryDistance) {
    ResetEngineInputs();
    // Zeroed statistics under the default limits score 0, so every default minimum is at most zero
    // and no default maximum is below zero.
    std::memset(&DealState.Stats, 0, sizeof DealState.Stats);
    EXPECT_EQ(RestrictionPenalty(), 0);
    DealState.Limits.LengthMax[Spades][North] = 5;
    DealState.Limits.NSLengthMax[Spades] = 6;
    DealState.Limits.HcpMin[North] = 12;
    DealState.Limits.NSHcpMin = 21;
    DealState.Limits.HonourMax[Hearts][East] = 1;
    DealState.Stats.Length[Spades][North] = 7;  // 2 x 2 over the seat, 2 x 1 over N+S
    DealState.Stats.Hcp[North] = 10;            // 2 below the seat, 11 below N+S
    DealState.Stats.Honours[Hearts][East] = 3;  // 2 over
    EXPECT_EQ(RestrictionPenalty(), 4 + 2 + 2 + 11 + 2);
}

// Engine-style inputs (see SetEngineKnowledge).
class EngineInputs : public ::testing::Test {
protected:
    // Each test starts from the three-trick position of SetEngineKnowledge, set on fresh defaults.
    void SetUp() override {
        ResetEngineInputs();
        SetEngineKnowledge();
    }
};

TEST_F(EngineInputs, EveryAttemptHonoursTheKnowledge) {
    SeedDealRandom(12345, 43517);
    std::set<int> kingHolders;
    // Five hundred attempts in a row from one seed, each checked card by card.
    for (int attempt = 0; attempt < 500; ++attempt) {
        DealOneAttempt();
        bool seen[52] = {};
        for (int s = 0; s < 4; ++s) {
            ASSERT_EQ(DealState.HandCount[s], 10) << "seat " << s;
            for (int i = 0; i < DealState.HandCount[s]; ++i) {
                CardCode c = DealState.Hand[s][i];
                int card = CardIndex(CodeSuit(c), CodeRank(c));
                // No card may be dealt twice across the four hands.
                ASSERT_FALSE(seen[card]);
                seen[card] = true;
                std::uint8_t known = DealState.KnownCards[card];
                EXPECT_FALSE(known & KnownPlayedBit) << "played card " << card << " dealt to " << s;
                // The holder bit marks South's known cards, which must go to South and nowhere
                // else.
                EXPECT_TRUE(!(known & KnownHolderBit) || s == South) << "known card " << card << " given to " << s;
                EXPECT_TRUE(s != South || (known & KnownHolderBit)) << "unknown card " << card << " given to South";
                EXPECT_FALSE(s == West && CodeSuit(c) == Hearts) << "heart given to West, void in hearts";
                if (card == CardIndex(Spades, RankKing)) kingHolders.insert(s);
            }
        }
    }
    // The spade king never reaches East, its excluded seat, yet both North and West receive it in
    // some attempt, so the rule is not met by always picking the same seat.
    EXPECT_EQ(kingHolders.count(East), 0u);
    EXPECT_EQ(kingHolders.count(West), 1u);
    EXPECT_EQ(kingHolders.count(North), 1u);
}

TEST_F(EngineInputs, ExcludedSeatTakesTheCardWhenNoOtherCan) {
    // With West and North void in spades and South's hand made of known cards, East is the only
    // seat left for the spade king, so the exclusion must give way.
    DealState.VoidFlags[Spades][West] = 1;
    DealState.VoidFlags[Spades][North] = 1;
    SeedDealRandom(1, 2);
    for (int attempt = 0; attempt < 50; ++attempt) {
        DealOneAttempt();
        bool eastHasKing = false;
        for (int i = 0; i < DealState.HandCount[East]; ++i)
            eastHasKing |= DealState.Hand[East][i] == MakeCardCode(Spades, RankKing);
        EXPECT_TRUE(eastHasKing);
    }
}

TEST(DealOneAttempt, HandSizeGivesThatManyCardsToEverySeat) {
    ResetEngineInputs();
    // Eight tricks played: 32 cards gone, 20 left for hands of five.
    int n = 0;
    // 5 and 52 share no factor, so card × 5 mod 52 marks 32 distinct cards. The seats cycle
    // through n mod 4, eight played cards each.
    for (int card = 0; card < 52 && n < 32; card += 1, ++n)
        DealState.KnownCards[(card * 5) % 52] = KnownPlayedBit | (n % 4);
    // 13 - 8 tricks leaves five cards per seat, 20 cards for the four hands.
    DealState.HandSize = 5;
    SeedDealRandom(99, 7);
    for (int attempt = 0; attempt < 100; ++attempt) {
        DealOneAttempt();
        for (int s = 0; s < 4; ++s) EXPECT_EQ(DealState.HandCount[s], 5);
        EXPECT_EQ(DealState.PointsLeft, 0);
    }
}

TEST(DealRandom, SeedWordsAndStateCarryOn) {
    SeedDealRandom(0x1ABCD, 0x7FFF);  // truncated to 16 bits each
    EXPECT_EQ(DealRandom.Word[0], 0xABCD);
    EXPECT_EQ(DealRandom.Word[1], 0x7FFF);
    // Value is the whole 32-bit state; each step is state × 48828125 + 1 modulo 2^32 and returns
    // its high half.
    std::uint32_t x = DealRandom.Value();
    EXPECT_EQ(NextDealRandom(), static_cast<std::uint16_t>((x * 48828125u + 1) >> 16));
    // One attempt draws 104 steps; the first word is the state's high half before them.
    SeedDealRandom(5, 6);
    ResetEngineInputs();
    DealOneAttempt();
    EXPECT_EQ(DealState.R[0], 6);
    // The state is Word[0] + Word[1] × 65536, so seeding (5, 6) gives 5 + 6 × 65536, then advanced
    // 104 times.
    std::uint32_t y = 5 + 6 * 65536u;
    for (int k = 0; k < 104; ++k) y = y * 48828125u + 1;
    EXPECT_EQ(DealRandom.Value(), y);
}

// A date-time input with the seed parts it must give.
struct ClockCase {
    DateTimeParts time;
    std::int32_t high, low;
    std::uint32_t whole;
};

class ClockSeeds : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockSeeds, PartsOfTheDateAndTime) {
    const ClockCase& c = GetParam();
    SeedParts p = ClockSeedFrom(c.time);
    EXPECT_EQ(p.Whole, c.whole);
    EXPECT_EQ(p.High, c.high);
    EXPECT_EQ(p.Low, c.low);
}

// In the first and last rows, Whole is High × 32768 + Low (337 × 32768 + 16385 = 11059201). Where
// Whole's high part is zero, High becomes 4321; where Low is also zero, it becomes 8765. Whole
// keeps its computed value in both cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClockSeeds,
    ::testing::Values(ClockCase{{2024, 1, 1, 0, 0, 0, 0}, 337, 16385, 11059201},  // 2024 mod 3 = 2
                      ClockCase{{2025, 1, 5, 0, 0, 0, 0}, 4321, 5, 5},             // high part 0
                      ClockCase{{2025, 1, 0, 0, 0, 0, 0}, 4321, 8765, 0},          // both parts 0
                      ClockCase{{2023, 12, 31, 23, 59, 59, 999}, 30206, 8191, 989798399}));

TEST(SeedFromNumber, HighPartFromTheUnsignedValue) {
    struct {
        std::int32_t t, high, low;
    } cases[] = {{0, 0, 0}, {12345, 0, 12345}, {32768, 1, 0}, {-1, 131071, 32767}, {-5, 131071, 32763}};
    for (auto& c : cases) {
        SeedParts p = SeedFromNumber(c.t);
        EXPECT_EQ(p.High, c.high) << c.t;
        EXPECT_EQ(p.Low, c.low) << c.t;
    }
}

TEST(ParseSeedText, WholeIntegersOfUpToNineCharacters) {
    EXPECT_EQ(ParseSeedText("-5"), -5);
    EXPECT_EQ(ParseSeedText("0"), 0);
    EXPECT_EQ(ParseSeedText("+7"), 7);
    // Blanks around the number are allowed.
    EXPECT_EQ(ParseSeedText(" 42 "), 42);
    EXPECT_EQ(ParseSeedText("999999999"), 999999999);
    EXPECT_EQ(ParseSeedText("12a"), std::nullopt);
    EXPECT_EQ(ParseSeedText(""), std::nullopt);
    EXPECT_EQ(ParseSeedText("-"), std::nullopt);
    // Ten characters are too many, even though this value would fit in 32 bits.
    EXPECT_EQ(ParseSeedText("1234567890"), std::nullopt);
}

// The seat choice on vector registers and the plain one deal the same cards, with and without
// restrictions and with engine inputs.
TEST(DealOneAttempt, VectorAndPlainSeatChoiceAgree) {
    // Each setting is a set of limits plus whether to add engine knowledge.
    struct Setting {
        DealRestrictions limits;
        bool engine;
    };
    DealRestrictions tight = TypicalRestriction();
    tight.HcpMin[West] = 12, tight.HcpMax[East] = 4, tight.LengthMax[Hearts][North] = 1;
    tight.LengthMin[Diamonds][East] = 6;
    const Setting settings[] = {{DefaultRestrictions(), false}, {TypicalRestriction(), false}, {tight, false},
                                {MaximaOnly(), false}, {DefaultRestrictions(), true}};
    for (const Setting& setting : settings) {
        ResetEngineInputs();
        DealState.Limits = setting.limits;
        if (setting.engine) {
            // Eight played cards at indices 0, 3 up to 21, two per seat, so each hand holds 11.
            // The six cards from index 30 are South's, and the spade king is barred from East and
            // North.
            for (int card = 0; card < 8; ++card) DealState.KnownCards[card * 3] = KnownPlayedBit | (card % 4);
            for (int card = 30; card < 36; ++card) DealState.KnownCards[card] = KnownHolderBit | South;
            DealState.KnownCards[CardIndex(Spades, RankKing)] |= KnownExcludedBit(East) | KnownExcludedBit(North);
            DealState.VoidFlags[Hearts][West] = DealState.VoidFlags[Clubs][East] = 1;
            DealState.HandSize = 11;
        }
        // Each seed is dealt twice from the same random state, once on each path.
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            CardCode hands[2][4][13];
            std::uint16_t strain[2];
            for (int plain = 0; plain < 2; ++plain) {
                detail::ScalarSeatChoice = plain == 1;
                DealRandom.Set(seed * 2654435761u);
                DealOneAttempt();
                std::memcpy(hands[plain], DealState.Hand, sizeof DealState.Hand);
                strain[plain] = DealState.StrainCount;
            }
            // Set back to the vector path before asserting, so a failed ASSERT cannot leave the
            // plain path on for later tests.
            detail::ScalarSeatChoice = false;
            ASSERT_EQ(std::memcmp(hands[0], hands[1], sizeof hands[0]), 0) << "seed " << seed;
            ASSERT_EQ(strain[0], strain[1]) << "seed " << seed;
        }
    }
}

// Pins the dealing attempt over many attempts: the hands, the strain count, the statistics and
// the penalty of 2000 attempts in a row under each kind of input.
TEST(DealOneAttempt, GoldenChecksumsOfManyAttempts) {
    struct Setting {
        DealRestrictions limits;
        bool engine;
        std::uint32_t checksum;
    };
    const Setting settings[] = {{DefaultRestrictions(), false, 0xb3c51b0d},
                                {TypicalRestriction(), false, 0x57b2fe76},
                                {MaximaOnly(), false, 0x2c7e8c9c},
                                {DefaultRestrictions(), true, 0x1db93ced}};
    for (const Setting& setting : settings) {
        ResetEngineInputs();
        DealState.Limits = setting.limits;
        if (setting.engine) SetEngineKnowledge();
        // Every setting starts from the same seed, and its 2000 attempts continue one random
        // stream.
        SeedDealRandom(4321, 8765);
        // 32-bit FNV-1a: start from the offset basis 2166136261, then xor in each byte and
        // multiply by 16777619.
        std::uint32_t h = 2166136261u;
        auto mix = [&h](const void* p, std::size_t n) {
            for (std::size_t i = 0; i < n; ++i) h = (h ^ static_cast<const std::uint8_t*>(p)[i]) * 16777619u;
        };
        for (int attempt = 0; attempt < 2000; ++attempt) {
            DealOneAttempt();
            EvaluateHands();
            const int penalty = RestrictionPenalty();
            mix(DealState.Hand, sizeof DealState.Hand);
            mix(DealState.HandCount, sizeof DealState.HandCount);
            mix(&DealState.StrainCount, sizeof DealState.StrainCount);
            // Stats is hashed as raw bytes, so its whole byte layout is part of the golden value.
            mix(&DealState.Stats, sizeof DealState.Stats);
            mix(&penalty, sizeof penalty);
        }
        EXPECT_EQ(h, setting.checksum) << std::hex << h;
    }
}

// The attempt's sort leaves the list as a Shell sort with the gaps 13, 4 and 1 does, equal keys
// included.
TEST(DealOneAttempt, SortLeavesTheOrderOfTheShellSort) {
    // The reference makes insertion passes with gaps 13, 4 and 1, compares only the signed key in
    // the top 16 bits, and moves an entry only past strictly greater keys.
    auto shellSort = [](std::uint32_t(&entry)[52]) {
        for (int g : {13, 4, 1})
            for (int i = g; i < 52; ++i) {
                const std::uint32_t e = entry[i];
                int j = i;
                for (; j >= g && static_cast<std::int16_t>(entry[j - g] >> 16) > static_cast<std::int16_t>(e >> 16);
                     j -= g)
                    entry[j] = entry[j - g];
                entry[j] = e;
            }
    };
    std::uint32_t x = 7;
    for (int round = 0; round < 3000; ++round) {
        // Keys from ranges narrow enough to give many equal keys, and wide ones.
        const unsigned spread = round % 3 == 0 ? 4 : round % 3 == 1 ? 60 : 65536;
        alignas(16) std::int16_t key[56];
        std::uint32_t entry[52], expected[52];
        for (int i = 0; i < 52; ++i) {
            x = x * 1103515245u + 12345u;
            key[i] = static_cast<std::int16_t>((x >> 8) % spread - spread / 2);
            // Each entry carries its key above its original index, so equal keys stay
            // distinguishable and their final order is checked too.
            entry[i] = static_cast<std::uint32_t>(static_cast<std::uint16_t>(key[i])) << 16 | static_cast<unsigned>(i);
        }
        // The key array is 56 long and 16-byte aligned; the four slots past the 52 real keys hold
        // the largest key.
        for (int i = 52; i < 56; ++i) key[i] = INT16_MAX;
        std::memcpy(expected, entry, sizeof entry);
        shellSort(expected);
        std::uint8_t place[52];
        detail::SortPlaces(key, place);
        std::uint32_t sorted[52];
        // place[i] is entry i's sorted position, so scattering by it rebuilds the sorted list for
        // a byte-for-byte comparison.
        for (int i = 0; i < 52; ++i) sorted[place[i]] = entry[i];
        ASSERT_EQ(std::memcmp(sorted, expected, sizeof sorted), 0) << "round " << round;
    }
}

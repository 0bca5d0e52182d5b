// The trick estimate: run split, plan records and their combination, and the estimator's
// contract against exact double-dummy values.
#include <gtest/gtest.h>

#include "engine/estimate.h"
#include "engine/tables.h"
#include "search_oracle.h"

using namespace tw;
using namespace tw::testing;

TEST(RunSplit, AceKingOppositeQueenJackSmall) {
    // A-K and Q-J-2 with the other eight cards out: one run of four, then the opponents'
    // eight, then the two.
    const RankMask combined = 0b1000000001111;
    const SuitRuns r = RunSplit(combined, 13);
    EXPECT_TRUE(r.OwnFirst);
    EXPECT_EQ(r.Own[0], 4);
    EXPECT_EQ(r.OwnEnd[0], 4);
    EXPECT_EQ(r.OwnMask[0], 0b1111);
    EXPECT_EQ(r.Opp[0], 8);
    EXPECT_EQ(r.OppEnd[0], 12);
    EXPECT_EQ(r.Own[1], 1);
    EXPECT_EQ(r.Own[2], 0);
}

TEST(RunSplit, StopsAtTheCardsOut) {
    const SuitRuns r = RunSplit(0b0110, 3);  // K-Q of three cards out: the ace is theirs
    EXPECT_FALSE(r.OwnFirst);
    EXPECT_EQ(r.Opp[0], 1);
    EXPECT_EQ(r.Own[0], 2);
    EXPECT_EQ(r.Opp[1], 0);
}

TEST(CashCount, UnblocksAndCrosses) {
    // A-K-Q-J alone against 5-4-3: four tricks.
    EXPECT_EQ(CashCount(0b1111, 0, 0b10000, 0b1100000), 4);
    // A singleton opposite K-Q-J-2 with the lead in the ace's hand: the suit is blocked.
    EXPECT_EQ(CashCount(0b1, 0b1000001110, 0b10000, 0b100000), 1);
    // A-small opposite K-Q-J: three tricks, as many as the longer hand has cards.
    EXPECT_EQ(CashCount(0b1000001, 0b1110, 0b10000, 0b100000), 3);
    // Nothing above the opponents' ace.
    EXPECT_EQ(CashCount(0b110, 0, 0b1, 0), 0);
}

TEST(LeafEstimate, NoTrickLeftIsWorthZero) {
    const SearchPosition empty{};
    const TrickResult r = LeafEstimate(empty, 0, North, East, Spades, 0, true);
    EXPECT_EQ(r.A.Sure, 0);
    EXPECT_EQ(r.A.Likely, 0);
    EXPECT_EQ(r.B.Sure, 0);
    EXPECT_EQ(r.B.Likely, 0);
    EXPECT_FALSE(r.Empty());
}

TEST(LeafEstimate, TurnsTheValueToTheCompletedTricksLeader) {
    std::mt19937 rng(11);
    ClearMiddleGameTables();
    ClearEstimatorDealTables();
    const Ending e = RandomEnding(rng, 6, 0, Hearts);
    const SearchPosition pos = ToPosition(e.Start);
    const TrickResult own = EstimateTricks(pos, 6, East, Hearts);
    // East won a trick that North led: North's side is B of the estimate, A of the leaf.
    const TrickResult leaf = LeafEstimate(pos, 6, North, East, Hearts, 0, true);
    EXPECT_EQ(leaf.A.Sure, own.B.Sure);
    EXPECT_EQ(leaf.B.Likely, own.A.Likely);
    // A second look is a leaf cache hit with the same value.
    SearchStats = SearchCounters{};
    const TrickResult again = LeafEstimate(pos, 6, North, East, Hearts, 0, true);
    EXPECT_EQ(SearchStats.LeafHits, 1u);
    EXPECT_EQ(std::memcmp(&again, &leaf, sizeof leaf), 0);
}

TEST(EstimatePlans, NotrumpUsesTheSingleRecord) {
    std::mt19937 rng(5);
    for (int i = 0; i < 50; ++i) {
        const Ending e = RandomEnding(rng, 1 + static_cast<int>(rng() % 13), 0, NoTrump);
        const SearchPosition pos = ToPosition(e.Start);
        const int n = e.Tricks();
        TrickResult plans[18];
        EstimatePlans(pos, n, e.Leader, NoTrump, plans);
        EXPECT_FALSE(plans[0].Empty());
        for (int k = 1; k < 18; ++k) EXPECT_TRUE(plans[k].Empty());
        const TrickResult v = EstimateTricks(pos, n, e.Leader, NoTrump);
        EXPECT_EQ(std::memcmp(&v, &plans[0], sizeof v), 0);
    }
}

TEST(EstimatePlans, RuffingPlansOfASideWithoutTrumpsStayEmpty) {
    // North-South hold every trump (spades); East leads.
    Ending e;
    e.Start[North] = ParseHand("AKQ.432.5.");
    e.Start[South] = ParseHand("JT9.765.6.");
    e.Start[East] = ParseHand(".AKQ.AK.Q2");
    e.Start[West] = ParseHand(".JT9.QJ.AK");
    e.Trump = Spades;
    const SearchPosition pos = ToPosition(e.Start);
    TrickResult plans[18];
    EstimatePlans(pos, 7, East, Spades, plans);
    // The side on lead (East-West) has no trumps: no ruffing plan of its own.
    for (int k : {3, 4, 5, 6, 7, 8, 11, 14, 17}) EXPECT_TRUE(plans[k].Empty()) << k;
    EXPECT_FALSE(plans[0].Empty());
    // Empty records lose every comparison.
    for (int side : {0, 1}) {
        const TrickResult best = BetterPlan(plans[3], plans[0], side);
        EXPECT_EQ(std::memcmp(&best, &plans[0], sizeof best), 0);
    }
    // North-South on lead: the other side has no trumps, so its ruff and trump-lead replies
    // are empty.
    EstimatePlans(pos, 7, North, Spades, plans);
    for (int k : {1, 2, 4, 5, 7, 8, 10, 11, 13, 14}) EXPECT_TRUE(plans[k].Empty()) << k;
}

// The contract of the estimate on random positions: sure tricks never above the exact
// double-dummy tricks of either side, likely tricks never below the sure ones.
TEST(EstimateContract, SureTricksNeverExceedTheExactValue) {
    std::mt19937 rng(2024);
    const int maxTricks = HaveLargeOracle() ? 9 : 4;
    int checked = 0, sureSum = 0, exactSum = 0;
    for (int i = 0; i < 2000; ++i) {
        const int n = 1 + static_cast<int>(rng() % maxTricks);
        const int trump = static_cast<int>(rng() % 5);
        const Ending e = RandomEnding(rng, n, 0, trump);
        const SearchPosition pos = ToPosition(e.Start);
        const TrickResult r = EstimateTricks(pos, n, e.Leader, trump);
        const int exact = ExactTricks(e);  // the side on lead
        ASSERT_GE(exact, 0);
        EXPECT_LE(r.A.Sure, exact) << "side on lead, " << n << " tricks";
        EXPECT_LE(r.B.Sure, n - exact) << "other side, " << n << " tricks";
        EXPECT_GE(r.A.Likely, r.A.Sure);
        EXPECT_GE(r.B.Likely, r.B.Sure);
        EXPECT_LE(r.A.Likely + r.B.Likely, n);
        EXPECT_LE(r.A.Trump, r.A.Likely);
        EXPECT_LE(r.B.Trump, r.B.Likely);
        if (trump == NoTrump) {
            EXPECT_EQ(r.A.Trump + r.B.Trump, 0);
        }
        ++checked;
        sureSum += r.A.Sure + r.B.Sure;
        exactSum += n;
    }
    std::printf("estimate: %d positions, sure tricks cover %.1f%% of the tricks\n", checked,
                100.0 * sureSum / exactSum);
}

// North on lead at notrump cashes its top cards in both majors: four sure tricks, not the two of
// the best single suit.
TEST(EstimateCounts, SureTricksOverSeveralSuits) {
    Ending e;
    e.Start[North] = ParseHand("AK.AK.2.");
    e.Start[South] = ParseHand("32.32..2");
    e.Start[East] = ParseHand("QJ.QJ.3.");
    e.Start[West] = ParseHand("T9.T9.4.");
    const TrickResult r = EstimateTricks(ToPosition(e.Start), 5, North, NoTrump);
    EXPECT_EQ(r.A.Sure, 4);
}

// South's spades stand once the ace is gone, but South has no entry: only the ace counts.
TEST(EstimateCounts, LengthNeedsAnEntryToTheLongHand) {
    Ending e;
    e.Start[North] = ParseHand("A.5432..");
    e.Start[South] = ParseHand("KQJ32...");
    e.Start[East] = ParseHand("4.AKQJ..");
    e.Start[West] = ParseHand(".T98.AK.");
    const TrickResult r = EstimateTricks(ToPosition(e.Start), 5, North, NoTrump);
    EXPECT_EQ(r.A.Likely, 1);
    EXPECT_EQ(r.A.Sure, 1);
}

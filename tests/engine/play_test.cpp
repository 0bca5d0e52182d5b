// The entry operations: loading, contract texts, card texts, legality and tricks, replay.
#include <cstring>

#include "play_fixture.h"

using namespace tw;
using namespace tw::testing;

namespace {

// Spades.hearts.diamonds.clubs for North, South, East, West. Nobody is void.
constexpr std::array<const char*, 4> Plain = {"AKQ2.543.432.QJT", "876.JT9.AKQ5.654", "JT9.AKQ2.876.987",
                                              "543.876.JT9.AK32"};
// North is void in diamonds, East in clubs.
constexpr std::array<const char*, 4> Voids = {"AKQ2.543.-.QJT987", "876.JT9.AKQ5.654", "JT9.AKQ2.876432.-",
                                              "543.876.JT9.AK32"};

class Play : public EngineTest {};

TEST_F(Play, LoadDealWritesTheHandsDealerAndVulnerability) {
    // Storing at position 3 also raises NumberOfDeals to at least 3, so the LoadDeal call below
    // falls inside the stored range.
    StoreDeal(3, Plain, East, VulEW);
    // With TenAsT at 0 the ten is written as "10", which is why North's clubs read "QJ10" rather
    // than "QJT".
    Signals.TenAsT = 0;
    int vul = -1, dealer = -1;
    LoadDeal(3, vul, dealer, table);
    EXPECT_EQ(dealer, East);
    EXPECT_EQ(vul, VulEW);
    // Each suit text is padded with spaces to 14 characters, so "AKQ2" is followed by ten spaces
    // and a void "-" by thirteen.
    EXPECT_EQ(table.seat[North].suit[Spades], "AKQ2          ");
    EXPECT_EQ(table.seat[North].suit[Clubs], "QJ10          ");
    EXPECT_EQ(table.seat[East].suit[Hearts], "AKQ2          ");

    // A void is "-"; a number outside the store changes nothing.
    StoreDeal(4, Voids);
    LoadDeal(4, vul, dealer, table);
    EXPECT_EQ(table.seat[North].suit[Diamonds], "-             ");
    // The whole Hands block is compared with memcmp, so any byte written by the two out-of-range
    // loads would fail the check; 33 lies above the deals stored here and 0 is below the 1-based
    // numbering.
    Hands before = table;
    LoadDeal(33, vul, dealer, table);
    LoadDeal(0, vul, dealer, table);
    EXPECT_EQ(std::memcmp(&before, &table, sizeof table), 0);
}

// Seats are numbered North, South, East, West, so the leader is not simply declarer plus one:
// North's left is East, South's is West, East's is South and West's is North.
TEST_F(Play, OpeningLeaderIsTheDeclarersLeftHandOpponent) {
    StoreDeal(1, Plain);
    struct Case {
        int declarer, leader, dummy;
    };
    for (Case c :
         {Case{North, East, South}, Case{South, West, North}, Case{East, South, West}, Case{West, North, East}}) {
        // Start reloads the deal and calls InitPlay each time, so every case begins from a fresh
        // opening lead.
        EXPECT_EQ(Start(c.declarer, "3N  "), c.leader);
        EXPECT_EQ(Engine.Contract.Dummy, c.dummy);
        EXPECT_EQ(Engine.Trick.SeatToPlay(), c.leader);
    }
}

TEST_F(Play, ContractTexts) {
    StoreDeal(1, Plain);
    // A known contract of four hearts is set first, so that a rejected text can be shown to leave
    // level 4 and hearts in place.
    Start(North, "4H  ");
    struct Case {
        const char* text;
        int declarer;
        int status;
        int doubling;
    };
    // The texts are four characters: level, denomination, then up to two X padded with spaces; "3S
    // X" fails on the space before the X, and declarers 4 and -1 fail because seats run 0 to 3.
    const Case cases[] = {
        {"3S  ", South, PlayAccepted, 0}, {"3SX ", South, PlayAccepted, 1}, {"3SXX", South, PlayAccepted, 2},
        {"7N  ", East, PlayAccepted, 0},  {"8N  ", South, PlayRejected, 0}, {"0N  ", South, PlayRejected, 0},
        {"3T  ", South, PlayRejected, 0}, {"3S X", South, PlayRejected, 0}, {"3SXY", South, PlayRejected, 0},
        {"P.O.", South, PlayRejected, 0}, {"3S  ", 4, PlayRejected, 0},     {"3S  ", -1, PlayRejected, 0},
    };
    for (const Case& c : cases) {
        // The restart is inside the loop because an accepted case replaces the contract, and each
        // rejected case expects the four hearts baseline.
        Start(North, "4H  ");
        int given = 1, declarer = c.declarer, status = -1;
        ContractText text(c.text);
        SetContract(given, declarer, text, status);
        EXPECT_EQ(status, c.status) << c.text;
        // The text and declarer passed in come back unchanged whether the contract is accepted or
        // not.
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(declarer, c.declarer);
        if (c.status == PlayAccepted) {
            EXPECT_EQ(Engine.Contract.Doubling, c.doubling) << c.text;
            EXPECT_EQ(Engine.Contract.Declarer, c.declarer);
        } else {
            // The contract already set stands.
            EXPECT_EQ(Engine.Contract.Level, 4) << c.text;
            EXPECT_EQ(Engine.Contract.Denomination, Hearts);
        }
    }
    // Without the contract-given flag nothing is set.
    int given = 0, declarer = South, status = -1;
    ContractText text("2C  ");
    SetContract(given, declarer, text, status);
    EXPECT_EQ(status, PlayRejected);
}

TEST_F(Play, TheTenInBothSpellingsIsOneCardWrittenByTheFlag) {
    StoreDeal(1, Plain);
    struct Case {
        const char* given;
        int tenAsT;
        const char* written;
    };
    // The written form follows the TenAsT flag, not the spelling given: "D10" and "DT " are the
    // same card under either setting.
    for (Case c : {Case{"D10", 1, "DT "}, Case{"DT ", 1, "DT "}, Case{"DT ", 0, "D10"}, Case{"D10", 0, "D10"}}) {
        Signals.TenAsT = static_cast<std::uint8_t>(c.tenAsT);
        Start(South, "3N  ");  // West leads
        PlayResult r = Give(c.given);
        EXPECT_EQ(r.Status, PlayAccepted) << c.given;
        EXPECT_EQ(r.Card, c.written);
        // West held J-T-9 of diamonds, so removing the ten leaves "J9" whichever spelling was
        // used.
        EXPECT_EQ(table.seat[West].suit[Diamonds], "J9            ");
        EXPECT_EQ(Engine.History.Sequence[0].Rank, RankTen);
    }
}

TEST_F(Play, BadCardTextsAreRefused) {
    StoreDeal(1, Plain);
    Start(South, "3N  ");
    for (const char* text : {"   ", "D1 ", "D0 ", "DX ", "d9 ", "N9 ", "D9X", "DT0"})
        EXPECT_EQ(Give(text).Status, PlayRejected) << text;
}

TEST_F(Play, ARankAloneIsACardOfTheLedSuitButNotALead) {
    StoreDeal(1, Plain);
    Start(South, "3N  ");
    // A rank without a suit takes the led suit, so it cannot be used on the opening lead, when no
    // suit has been led.
    EXPECT_EQ(Give("9  ").Status, PlayRejected);  // West cannot lead a rank without a suit
    ASSERT_EQ(Give("D9 ").Status, PlayAccepted);
    PlayResult r = Give("4  ");  // North follows with the four of diamonds
    EXPECT_EQ(r.Status, PlayAccepted);
    // "4  " is completed with the led diamond suit, and the play moves on to East.
    EXPECT_EQ(r.Card, "D4 ");
    EXPECT_EQ(r.NextSeat, East);
    // East holds 8-7-6 of diamonds, so "10" resolves to a card it does not have.
    r = Give("10 ");  // East has no ten of diamonds
    EXPECT_EQ(r.Status, PlayRejected);
}

TEST_F(Play, ARevokeIsRefusedAndAShowOutMarksTheVoid) {
    StoreDeal(1, Voids);
    Start(South, "3N  ");
    ASSERT_EQ(Give("C2 ").Status, PlayAccepted);  // West leads a club
    ASSERT_EQ(Give("C7 ").Status, PlayAccepted);  // North follows

    // East holds no club: a diamond is a discard.
    ASSERT_EQ(Give("D2 ").Status, PlayAccepted);
    // The void is recorded only when East fails to follow to the club lead, and the diamond is
    // marked as discarded rather than followed.
    EXPECT_EQ(Engine.History.VoidFlags[Clubs][East], 1);
    EXPECT_EQ(Engine.History.HowPlayed[Diamonds][East], PlayedDiscarded);

    // South holds clubs: a spade is a revoke, and nothing changes.
    const Hands before = table;
    // Full copies of the table and the engine are taken so that the rejected revoke can be shown
    // to change neither; South still holds 6-5-4 of clubs.
    const EngineState saved = Engine;
    PlayResult r = Give("S6 ");
    EXPECT_EQ(r.Status, PlayRejected);
    EXPECT_EQ(std::memcmp(&before, &table, sizeof table), 0);
    EXPECT_EQ(std::memcmp(&saved.Pos, &Engine.Pos, sizeof saved.Pos), 0);
    EXPECT_EQ(std::memcmp(&saved.Trick, &Engine.Trick, sizeof saved.Trick), 0);
    EXPECT_TRUE(saved.History == Engine.History);
    EXPECT_TRUE(saved.Know == Engine.Know);
    EXPECT_EQ(Engine.History.VoidFlags[Clubs][South], 0);
}

TEST_F(Play, ACardOfAnotherHandOrAlreadyPlayedIsRefused) {
    StoreDeal(1, Plain);
    Start(South, "3N  ");
    // West is on lead, so a card held by North is refused even though it is unplayed.
    EXPECT_EQ(Give("SA ").Status, PlayRejected);  // North's card, West to lead
    ASSERT_EQ(Give("D9 ").Status, PlayAccepted);
    EXPECT_EQ(Give("D9 ").Status, PlayRejected);  // just played to this trick
    ASSERT_EQ(Give("D2 ").Status, PlayAccepted);
    ASSERT_EQ(Give("D6 ").Status, PlayAccepted);
    ASSERT_EQ(Give("DA ").Status, PlayAccepted);  // South wins
    // After South wins with the ace, cards from the finished trick stay refused, and South's king,
    // still held, is accepted as the next lead.
    EXPECT_EQ(Give("D2 ").Status, PlayRejected);  // North's two, played to the last trick
    EXPECT_EQ(Give("DA ").Status, PlayRejected);
    EXPECT_EQ(Give("DK ").Status, PlayAccepted);
}

TEST_F(Play, TheTrickWinnerLeadsNextAndTheFourCardsLeaveTheTable) {
    StoreDeal(1, Plain);
    Start(South, "3N  ");
    Give("D9 ");
    Give("D2 ");
    PlayResult r = Give("D6 ");
    // Winner stays -1 until the fourth card completes the trick, yet each card is removed from the
    // table text as soon as it is played.
    EXPECT_EQ(r.Winner, -1);  // no trick complete yet
    EXPECT_EQ(table.seat[West].suit[Diamonds], "JT            ");
    EXPECT_EQ(table.seat[East].suit[Diamonds], "87            ");
    r = Give("DA ");
    EXPECT_EQ(r.Status, PlayAccepted);
    EXPECT_EQ(r.Winner, South);
    EXPECT_EQ(r.NextSeat, South);
    EXPECT_EQ(table.seat[West].suit[Diamonds], "JT            ");
    EXPECT_EQ(table.seat[North].suit[Diamonds], "43            ");
    EXPECT_EQ(table.seat[East].suit[Diamonds], "87            ");
    EXPECT_EQ(table.seat[South].suit[Diamonds], "KQ5           ");
    // TricksLeft counts the tricks after the current one, which is 12 at the start and 11 after
    // the first trick; CardsOut drops from 13 to 9 diamonds.
    EXPECT_EQ(Engine.Trick.TricksLeft, 11);
    EXPECT_EQ(Engine.Trick.TricksDeclarer, 1);
    EXPECT_EQ(Engine.Pos.CardsOut[Diamonds], 9);

    // A ruff wins in a suit contract: East (void in clubs) trumps West's club lead.
    StoreDeal(2, Voids);
    // The deal goes to position 2, and passing 2 to Start makes the third argument pick it.
    Start(South, "4H  ", 2);
    Give("C2 ");
    Give("C7 ");
    Give("H2 ");
    r = Give("C4 ");
    // East's heart beats the clubs because hearts are trumps, and the declarer's count stays at 0
    // because East is a defender.
    EXPECT_EQ(r.Winner, East);
    EXPECT_EQ(r.NextSeat, East);
    EXPECT_EQ(Engine.Trick.TricksDeclarer, 0);
}

TEST_F(Play, NothingIsPlayedOutsideThePlayOrInAnUnknownMode) {
    StoreDeal(1, Plain);
    Start(South, "3N  ");
    // A mode other than choose (1) or given (2) plays nothing.
    const EngineState saved = Engine;
    CardName card("SA ");
    int seat = West, winner = -1, claim = 0, concede = 0, flag = 0, status = -1;
    // Mode 3 is neither choose nor given; the Trick block is compared byte for byte to show it was
    // not touched.
    PlayCard(table, card, 3, seat, winner, claim, concede, flag, status);
    EXPECT_EQ(status, PlayRejected);
    EXPECT_EQ(std::memcmp(&saved.Trick, &Engine.Trick, sizeof saved.Trick), 0);

    // After the thirteenth trick nothing more can be played, given or chosen.
    for (int i = 0; i < 52; ++i) ASSERT_EQ(Give(LegalCards().back().str().c_str()).Status, PlayAccepted) << i;
    EXPECT_FALSE(Engine.PlayActive);
    for (int s = 0; s < 4; ++s)
        for (int u = 0; u < 4; ++u) EXPECT_EQ(table.seat[s].suit[u], "-             ");
    EXPECT_EQ(Give("SA ").Status, PlayRejected);
    status = -1;
    // Once PlayActive is false, ModeChoose is refused as well as ModeGiven.
    PlayCard(table, card, ModeChoose, seat, winner, claim, concede, flag, status);
    EXPECT_EQ(status, PlayRejected);
}

TEST_F(Play, SetPlayLevelTakesTheNearestLevel) {
    // Levels outside 1 to 4 are clamped, so 0 becomes 1 and 9 becomes 4; the Exact flag asked for
    // is kept at level 4 but comes back 0 at level 3.
    SetPlayLevel(0, 0);
    EXPECT_EQ(Engine.Level.Level, 1);
    EXPECT_EQ(Engine.Level.DealAttempts, 50);
    SetPlayLevel(9, 1);
    EXPECT_EQ(Engine.Level.Level, 4);
    EXPECT_EQ(Engine.Level.Exact, 1);
    SetPlayLevel(3, 1);
    EXPECT_EQ(Engine.Level.Exact, 0);
    // Depth is indexed by contract kind, tricks left and position in the trick, in the same way
    // the sample test reads it for the search.
    EXPECT_EQ(Engine.Depth[DepthNotrump][12][0], 2);
    EXPECT_EQ(Engine.Depth[DepthNotrump][12][1], 3);
    EXPECT_EQ(Engine.Depth[DepthSuit][7][2], 8);
}

// The engine state that a replay must rebuild card by card.
struct Snapshot {
    // Only Pos, UnplayedMask, Trick, History and Know are compared, so other members such as Level
    // or Sample may differ between the two runs.
    EngineState State;
    bool operator==(const Snapshot& o) const {
        return std::memcmp(&State.Pos, &o.State.Pos, sizeof State.Pos) == 0 &&
               std::memcmp(State.UnplayedMask, o.State.UnplayedMask, sizeof State.UnplayedMask) == 0 &&
               std::memcmp(&State.Trick, &o.State.Trick, sizeof State.Trick) == 0 && State.History == o.State.History &&
               State.Know == o.State.Know;
    }
};

TEST_F(Play, ReplayingTheCardsRebuildsTheSameStateAfterEveryCard) {
    const char* contracts[] = {"3N  ", "4S  ", "2D  ", "6H  "};
    for (unsigned seed = 1; seed <= 4; ++seed) {
        // Each seed shuffles a different deal, alternates PersonSeat for South, and rotates the
        // declarer through seed % 4.
        StoreShuffledDeal(1, seed * 7919);
        Signals.PersonSeat[South] = seed % 2;
        const int declarer = static_cast<int>(seed % 4);
        Start(declarer, contracts[seed - 1]);
        const int lengths[4] = {3, 4, 2, 4};
        // Seeding after Start puts the contract knowledge into KnowAtStart, which is what InitPlay
        // goes back to before the replay.
        SeedContractKnowledge(11, lengths);

        std::mt19937 rng(seed);
        std::vector<CardName> cards;
        std::vector<Snapshot> states;
        for (int i = 0; i < 52; ++i) {
            std::vector<CardName> legal = LegalCards();
            // The cards are random legal choices from an mt19937 seeded per deal, so each run
            // replays the same sequence.
            CardName c = legal[rng() % legal.size()];
            ASSERT_EQ(Give(c.str().c_str()).Status, PlayAccepted);
            cards.push_back(c);
            states.push_back(Snapshot{Engine});
        }

        int leader = -1;
        // InitPlay with no new load or contract must restore the opening leader and the seeded
        // knowledge before the same 52 cards are given again.
        InitPlay(leader);
        EXPECT_EQ(leader, OpeningLeaderOf(declarer));
        EXPECT_TRUE(Engine.Know == Engine.KnowAtStart);
        for (int i = 0; i < 52; ++i) {
            ASSERT_EQ(Give(cards[i].str().c_str()).Status, PlayAccepted);
            // The state is compared after every single card, not only at the end, so a difference
            // in any intermediate trick shows up with its card number.
            ASSERT_TRUE(Snapshot{Engine} == states[i]) << "seed " << seed << " card " << i;
        }
    }
}

}  // namespace

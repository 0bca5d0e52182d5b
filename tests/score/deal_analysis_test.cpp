#include "score/deal_analysis.h"

#include <gtest/gtest.h>

#include <bit>
#include <initializer_list>
#include <string>

#include "model/cards.h"

using namespace tw;

namespace {

// A hand from its spades, hearts, diamonds and clubs ("AQ", "-" for a void).
void SetHand(DealAnalysisInput& in, int seat, const char* spades, const char* hearts, const char* diamonds,
             const char* clubs) {
    const char* suits[4] = {clubs, diamonds, hearts, spades};
    for (int u = 0; u < 4; ++u) {
        unsigned mask = 0;
        ASSERT_TRUE(MaskFromSuitText(suits[u], mask)) << suits[u];
        in.Hands[seat][u] = static_cast<RankMask>(mask);
    }
}

// One trick of the record, its cards ("H8") in the order played from the leader.
void SetTrick(PlayRecord& record, int trick, int leader, std::initializer_list<const char*> cards) {
    int seat = leader;
    for (const char* c : cards) {
        record.Trick[trick].Card[PlayRecordColumnOfSeat(seat)] = CardName(c);
        seat = NextSeat(seat);
    }
}

// North holds seven top spades and the top three hearts and diamonds, South all the clubs: North
// and South take every trick at notrump and in their long suits, from either side.
DealAnalysisInput ThirteenTricks() {
    DealAnalysisInput in;
    SetHand(in, North, "AKQJT98", "AKQ", "AKQ", "-");
    SetHand(in, South, "-", "-", "-", "AKQJT98765432");
    SetHand(in, East, "765", "JT9876", "JT98", "-");
    SetHand(in, West, "432", "5432", "765432", "-");
    in.Contract = ContractText("7N  ");
    in.Declarer = North;
    in.Play = BlankPlayRecord();
    return in;
}

// East's ace and queen of spades sit over North's king: East takes two spade tricks when it
// keeps both over the king, and North-South the other eleven (six hearts and five diamonds in
// North; South's clubs have no entry). Every other card is idle, so no squeeze.
DealAnalysisInput Finesse() {
    DealAnalysisInput in;
    SetHand(in, North, "K5", "AKQJT9", "AKQJT", "-");
    SetHand(in, South, "JT9876", "-", "9", "AKQJT9");
    SetHand(in, East, "AQ", "32", "32", "8765432");
    SetHand(in, West, "432", "87654", "87654", "-");
    in.Contract = ContractText("1N  ");
    in.Declarer = South;
    in.Play = BlankPlayRecord();
    return in;
}

// West leads a heart; North runs its eleven winners while the others follow or throw idle cards,
// and leads the spade five to East's ace-queen: trick 12's card is East's.
void PlayFinesseToTheEnd(PlayRecord& r, const char* eastAtTrick12) {
    SetTrick(r, 0, West, {"H8", "HA", "H2", "C9"});
    SetTrick(r, 1, North, {"HK", "H3", "CT", "H7"});
    SetTrick(r, 2, North, {"HQ", "C8", "CJ", "H6"});
    SetTrick(r, 3, North, {"HJ", "C7", "CQ", "H5"});
    SetTrick(r, 4, North, {"HT", "C6", "CK", "H4"});
    SetTrick(r, 5, North, {"H9", "C5", "CA", "S4"});
    SetTrick(r, 6, North, {"DA", "D2", "D9", "D8"});
    SetTrick(r, 7, North, {"DK", "D3", "S6", "D7"});
    SetTrick(r, 8, North, {"DQ", "C4", "S7", "D6"});
    SetTrick(r, 9, North, {"DJ", "C3", "S8", "D5"});
    SetTrick(r, 10, North, {"DT", "C2", "S9", "D4"});
    const bool ace = std::string(eastAtTrick12) == "SA";
    SetTrick(r, 11, North, {"S5", eastAtTrick12, "ST", "S2"});
    SetTrick(r, 12, East, {ace ? "SQ" : "SA", "SJ", "S3", "SK"});
}

int Column(int seat) { return PlayRecordColumnOfSeat(seat); }

TEST(DealAnalysis, ThirteenTricksTableAndPar) {
    DealAnalysisInput in = ThirteenTricks();
    DealAnalysis a;
    ASSERT_TRUE(AnalyseTable(in, a));
    ASSERT_TRUE(a.TableSolved);
    for (int seat : {North, South}) EXPECT_EQ(a.Table.Tricks[NoTrump][seat], 13) << seat;
    for (int seat : {East, West}) EXPECT_EQ(a.Table.Tricks[NoTrump][seat], 0) << seat;
    EXPECT_EQ(a.Table.Tricks[Spades][North], 13);
    EXPECT_EQ(a.Table.Tricks[Clubs][South], 13);
    // Seven notrump: 220 + 300 + 1000 not vulnerable; 220 + 500 + 1500 vulnerable.
    EXPECT_EQ(a.Par.ScoreNS, 1520);
    ASSERT_EQ(a.Par.Count, 1);
    EXPECT_EQ(a.Par.Contract[0].Level, 7);
    EXPECT_EQ(a.Par.Contract[0].Denomination, NoTrump);
    EXPECT_EQ(a.Par.Contract[0].Seats, (1 << North) | (1 << South));
    in.Vulnerability = VulBoth;
    ASSERT_TRUE(AnalyseTable(in, a));
    EXPECT_EQ(a.Par.ScoreNS, 2220);
    const std::string letters[5] = {"C", "D", "H", "S", "NT"}, seats[4] = {"N", "S", "E", "W"};
    EXPECT_EQ(ParContractsText(a.Par, letters, seats), "7NT NS");
}

TEST(DealAnalysis, RefusesHandsThatAreNotADeal) {
    DealAnalysisInput in = ThirteenTricks();
    in.Hands[West][Clubs] = 1;  // the ace of clubs twice, West with 14 cards
    DealAnalysis a;
    EXPECT_FALSE(AnalyseTable(in, a));
    EXPECT_FALSE(a.TableSolved);
}

// Any card of the 13-trick layout is as good as another: a whole play, each seat taking its
// first legal card, marks nothing.
TEST(DealAnalysis, PerfectLayoutMarksNoCard) {
    DealAnalysisInput in = ThirteenTricks();
    RankMask hands[4][4];
    for (int s = 0; s < 4; ++s)
        for (int u = 0; u < 4; ++u) hands[s][u] = in.Hands[s][u];
    int leader = East;
    for (int t = 0; t < TrickCount; ++t) {
        int seat = leader, led = -1, best = -1, bestSeat = leader, bestSuit = -1;
        for (int k = 0; k < 4; ++k, seat = NextSeat(seat)) {
            int suit = (led >= 0 && hands[seat][led]) ? led : 3;
            while (!hands[seat][suit]) --suit;
            const int rank = std::countr_zero(static_cast<unsigned>(hands[seat][suit]));
            hands[seat][suit] = static_cast<RankMask>(hands[seat][suit] & ~(1u << rank));
            in.Play.Trick[t].Card[Column(seat)] = MakeCardName(suit, rank, true);
            if (k == 0) led = suit;
            if (suit == led && (bestSuit != led || rank < best)) best = rank, bestSeat = seat, bestSuit = suit;
        }
        leader = bestSeat;
    }
    DealAnalysis a;
    ASSERT_TRUE(AnalysePlay(in, a));
    EXPECT_EQ(a.CardsSolved, 52);
    for (int t = 0; t < TrickCount; ++t)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(a.Lost[t][c], 0) << t << " " << c;
}

TEST(DealAnalysis, FinesseTable) {
    const DealAnalysisInput in = Finesse();
    DealAnalysis a;
    ASSERT_TRUE(AnalyseTable(in, a));
    EXPECT_EQ(a.Table.Tricks[NoTrump][South], 11);
    EXPECT_EQ(a.Table.Tricks[NoTrump][North], 11);
}

// East keeps the queen over North's king at the opening lead of spades, and wastes a trick
// when it takes the ace under the king.
TEST(DealAnalysis, FinesseOfTheDefenceAtTheFirstTrick) {
    struct Case {
        const char* East;
        int Lost;
    };
    for (Case c : {Case{"SQ", 0}, Case{"SA", 1}}) {
        DealAnalysisInput in = Finesse();
        SetTrick(in.Play, 0, West, {"S4", "S5", c.East, "S6"});
        DealAnalysis a;
        ASSERT_TRUE(AnalysePlay(in, a));
        EXPECT_EQ(a.CardsSolved, 4);  // the record ends after the first trick
        EXPECT_EQ(a.Lost[0][Column(West)], 0);
        EXPECT_EQ(a.Lost[0][Column(North)], 0);  // the king or the five: East keeps two tricks
        EXPECT_EQ(a.Lost[0][Column(East)], c.Lost) << c.East;
        EXPECT_EQ(a.Lost[0][Column(South)], 0);
        EXPECT_EQ(a.Lost[1][Column(East)], NoCost);
    }
}

// The two-card ending after North's eleven winners: North leads the five to East's ace-queen;
// the queen keeps the ace for the last trick, the ace lets North's king take it.
TEST(DealAnalysis, EndPositionWithoutSqueeze) {
    for (const char* east : {"SQ", "SA"}) {
        DealAnalysisInput in = Finesse();
        PlayFinesseToTheEnd(in.Play, east);
        DealAnalysis a;
        ASSERT_TRUE(AnalysePlay(in, a));
        EXPECT_EQ(a.CardsSolved, 52);
        for (int t = 0; t < TrickCount; ++t)
            for (int seat = 0; seat < 4; ++seat) {
                const int expected = (t == 11 && seat == East && std::string(east) == "SA") ? 1 : 0;
                EXPECT_EQ(a.Lost[t][Column(seat)], expected) << east << " trick " << t + 1 << " seat " << seat;
            }
    }
}

// The analysis follows the record as far as it fits the deal: up to a claim, or a card the seat
// does not hold or that revokes; no contract, nothing.
TEST(DealAnalysis, FollowsTheRecordAsFarAsItGoes) {
    struct Case {
        const char* Name;
        int Trick, Seat;
        const char* Card;
        int Solved, Cards;
    };
    const Case cases[] = {
        {"claim", 11, North, "C l", 44, 51},
        {"card not held", 5, North, "SA ", 20, 52},
        {"revoke", 1, East, "C8 ", 5, 52},
    };
    for (const Case& c : cases) {
        DealAnalysisInput in = Finesse();
        PlayFinesseToTheEnd(in.Play, "SQ");
        in.Play.Trick[c.Trick].Card[Column(c.Seat)] = CardName(c.Card);
        DealAnalysis a;
        ASSERT_TRUE(AnalysePlay(in, a)) << c.Name;
        EXPECT_EQ(a.CardsSolved, c.Solved) << c.Name;
        EXPECT_EQ(PlayedCardCount(in.Play), c.Cards) << c.Name;
    }
    DealAnalysisInput in = Finesse();
    PlayFinesseToTheEnd(in.Play, "SQ");
    in.Declarer = DeclarerPassedOut;
    DealAnalysis a;
    ASSERT_TRUE(AnalysePlay(in, a));
    EXPECT_EQ(a.CardsSolved, 0);
}

TEST(DealAnalysis, StopsWhenAsked) {
    DealAnalysisInput in = Finesse();
    PlayFinesseToTheEnd(in.Play, "SA");
    int asked = 0;
    DealAnalysis a;
    EXPECT_FALSE(AnalysePlay(in, a, [&] { return ++asked > 3; }));
    EXPECT_EQ(asked, 4);
    EXPECT_LT(a.CardsSolved, 52);
}

}  // namespace

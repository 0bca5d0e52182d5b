#include "score/deal_analysis.h"

#include <gtest/gtest.h>

#include <bit>
#include <initializer_list>
#include <string>

#include "model/cards.h"
#include "support/analysis_deals.h"

using namespace tw;
using twtest::Finesse;
using twtest::PlayFinesseToTheEnd;
using twtest::SetTrick;
using twtest::ThirteenTricks;

namespace {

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

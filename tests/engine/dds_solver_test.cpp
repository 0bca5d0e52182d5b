// The double-dummy solver interface on positions worked out by hand.
#include "engine/dds_solver.h"

#include <gtest/gtest.h>

#include "model/game.h"

namespace tw {
namespace {

RankMask Ranks(std::initializer_list<int> ranks) {
    unsigned m = 0;
    for (int r : ranks) m |= 1u << r;
    return static_cast<RankMask>(m);
}

// Three cards each at notrump, North to lead: North S A-K H 2, East S Q H A-K, South S 3-2 D 2,
// West S J-T C 2. Either top spade keeps both spades; the heart lets East cash two hearts first.
DdPosition ThreeCardEnding() {
    DdPosition p;
    p.Trump = NoTrump;
    p.Leader = North;
    p.Hands[Spades][North] = Ranks({RankAce, RankKing});
    p.Hands[Hearts][North] = Ranks({RankTwo});
    p.Hands[Spades][East] = Ranks({RankQueen});
    p.Hands[Hearts][East] = Ranks({RankAce, RankKing});
    p.Hands[Spades][South] = Ranks({11, RankTwo});
    p.Hands[Diamonds][South] = Ranks({RankTwo});
    p.Hands[Spades][West] = Ranks({RankJack, RankTen});
    p.Hands[Clubs][West] = Ranks({RankTwo});
    return p;
}

TEST(DdSolver, EveryCardWithItsTricksAndWhatItGivesAway) {
    DdCards cards;
    ASSERT_TRUE(SolveCards(ThreeCardEnding(), cards));
    ASSERT_EQ(cards.Count, 3);
    struct Want {
        int Suit, Rank, Tricks, Lost;
    };
    const Want want[] = {{Spades, RankAce, 2, 0}, {Spades, RankKing, 2, 0}, {Hearts, RankTwo, 1, 1}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cards.Card[i].Suit, want[i].Suit) << i;
        EXPECT_EQ(cards.Card[i].Rank, want[i].Rank) << i;
        EXPECT_EQ(cards.Card[i].Tricks, want[i].Tricks) << i;
        EXPECT_EQ(cards.Card[i].Lost, want[i].Lost) << i;
    }
    EXPECT_EQ(SolveTricks(ThreeCardEnding()), 2);
    // After a fresh start the solver's work depends on the position alone (level 4 budgets it);
    // straight after the same deal it reuses its tables.
    DdCards again;
    SolverFreshStart();
    ASSERT_TRUE(SolveCards(ThreeCardEnding(), again));
    SolverFreshStart();
    ASSERT_TRUE(SolveCards(ThreeCardEnding(), cards));
    EXPECT_EQ(again.Nodes, cards.Nodes);
}

TEST(DdSolver, InTheMiddleOfATrickTheNextSeatMustFollow) {
    DdPosition p = ThreeCardEnding();
    p.Hands[Hearts][North] = 0;  // North has led the heart two
    p.TrickCount = 1;
    p.TrickSuit[0] = Hearts;
    p.TrickRank[0] = RankTwo;
    DdCards cards;
    ASSERT_TRUE(SolveCards(p, cards));
    ASSERT_EQ(cards.Count, 2);  // East's two hearts, not its spade
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(cards.Card[i].Suit, Hearts);
        EXPECT_EQ(cards.Card[i].Tricks, 2);  // East-West cash both hearts
    }
    EXPECT_EQ(SolveTricks(p), 2);
}

// North holds every spade, East every heart, South every diamond, West every club.
TEST(DdSolver, TableOfADealOfWholeSuits) {
    RankMask hands[4][4] = {};
    hands[Spades][North] = hands[Hearts][East] = hands[Diamonds][South] = hands[Clubs][West] = FullSuit;
    DdTable t;
    ASSERT_TRUE(SolveTable(hands, t));
    EXPECT_EQ(t.Tricks[Spades][North], 13);    // East leads a heart, North ruffs and runs spades
    EXPECT_EQ(t.Tricks[Diamonds][North], 13);  // South ruffs the heart lead and runs diamonds
    EXPECT_EQ(t.Tricks[Clubs][North], 0);      // West ruffs the heart lead and runs clubs
    EXPECT_EQ(t.Tricks[NoTrump][North], 0);    // East runs its hearts
    EXPECT_EQ(t.Tricks[Hearts][West], 13);     // North's spade lead is ruffed in the dummy
    EXPECT_EQ(t.Tricks[NoTrump][South], 0);    // West runs its clubs
}

// North-South take nine tricks at notrump and seven in any suit, East-West six in anything:
// three notrump is par, and no sacrifice pays.
TEST(DdSolver, ParOfATable) {
    DdTable t;
    for (int d = 0; d < 5; ++d)
        for (int s = 0; s < 4; ++s) t.Tricks[d][s] = static_cast<std::int8_t>(s == North || s == South ? 7 : 6);
    t.Tricks[NoTrump][North] = t.Tricks[NoTrump][South] = 9;
    struct Case {
        int Vulnerability, Score;
    };
    for (Case c : {Case{VulNone, 400}, Case{VulNS, 600}, Case{VulEW, 400}}) {
        DdPar par;
        ASSERT_TRUE(SolvePar(t, North, c.Vulnerability, par));
        EXPECT_EQ(par.ScoreNS, c.Score) << c.Vulnerability;
        ASSERT_GE(par.Count, 1);
        EXPECT_EQ(par.Contract[0].Level, 3);
        EXPECT_EQ(par.Contract[0].Denomination, NoTrump);
        EXPECT_EQ(par.Contract[0].Seats, (1 << North) | (1 << South));
        EXPECT_EQ(par.Contract[0].UnderTricks, 0);
    }
}

}  // namespace
}  // namespace tw

/*
 * Checks the par contract and score of a double-dummy table in two ways: the solver library's par
 * from a DdTable, and the project's own ComputePar rule. The case table covers a game, a doubled
 * sacrifice, a vulnerable slam, a part-score fight and a deal where nobody makes anything. Further
 * tests cover which seat of a side declares and doubled undertrick scores. A last test checks that
 * both give the same score on shuffled deals for every vulnerability.
 */
#include "support/par_rule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/dds_solver.h"

#include "model/game.h"

using namespace tw;

namespace {
// A double-dummy table from each side's tricks in clubs, diamonds, hearts, spades, notrump (both
// seats of a side alike).
struct Table {
    // Tricks indexed [seat][denomination], the order ComputePar takes.
    int t[4][5];
    Table(const int (&ns)[5], const int (&ew)[5]) {
        for (int d = 0; d < 5; ++d) {
            t[North][d] = t[South][d] = ns[d];
            t[East][d] = t[West][d] = ew[d];
        }
    }
};
}  // namespace

TEST(Par, TableOfCases) {
    struct Case {
        const char* name;
        Table table;
        int dealer, vulnerability;
        int level, denomination, side;
        bool doubled;
        // The North-South par score. In PartScoreFight, East-West make 2H for 110, so
        // North-South's par is 2S doubled one down for -100.
        int score;
    };
    // In SacrificeInHearts North-South make 4S for 420 while East-West take 9 tricks in hearts. So
    // 5H doubled, not vulnerable, goes two down for 300, cheaper than 420. Vulnerable, the same
    // two down costs 500, so par stays 4S.
    const Case cases[] = {
        {"GameInSpades", Table({7, 7, 8, 10, 9}, {6, 6, 5, 3, 4}), North, VulNone, 4, DenomSpades, 0, false, 420},
        {"SacrificeInHearts", Table({6, 6, 4, 10, 6}, {7, 7, 9, 3, 7}), North, VulNone, 5, DenomHearts, 1, true, 300},
        {"NoSacrificeVulnerable", Table({6, 6, 4, 10, 6}, {7, 7, 9, 3, 7}), North, VulEW, 4, DenomSpades, 0, false,
         420},
        {"SlamVulnerable", Table({10, 10, 9, 9, 12}, {3, 3, 4, 4, 1}), East, VulBoth, 6, NoTrump, 0, false, 1440},
        {"PartScoreFight", Table({5, 5, 5, 7, 6}, {8, 8, 8, 6, 7}), North, VulNone, 2, DenomSpades, 0, true, -100},
        {"PartScoreFightEastDeals", Table({5, 5, 5, 7, 6}, {8, 8, 8, 6, 7}), East, VulNone, 2, DenomSpades, 0, true,
         -100},
        {"NobodyMakesAnything", Table({6, 6, 6, 6, 6}, {6, 6, 6, 6, 6}), South, VulBoth, 0, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        // The solver library's par, which the analysis shows.
        DdTable dd;
        for (int seat = 0; seat < 4; ++seat)
            for (int d = 0; d < 5; ++d) dd.Tricks[d][seat] = static_cast<std::int8_t>(c.table.t[seat][d]);
        DdPar par;
        ASSERT_TRUE(SolvePar(dd, c.dealer, c.vulnerability, par)) << c.name;
        EXPECT_EQ(par.ScoreNS, c.score) << c.name;
        // Level 0 means nobody bids: the solver lists no contract and the score is 0.
        if (c.level == 0) {
            EXPECT_EQ(par.Count, 0) << c.name;
        } else {
            ASSERT_GE(par.Count, 1) << c.name;
            const DdParContract& p = par.Contract[0];
            EXPECT_EQ(p.Level, c.level) << c.name;
            EXPECT_EQ(p.Denomination, c.denomination) << c.name;
            // Only the side is checked, by whether the contract's seat mask holds North or South.
            EXPECT_EQ((p.Seats & ((1 << North) | (1 << South))) != 0, c.side == 0) << c.name;
            // A sacrifice appears as undertricks in the solver's result and as Doubled in the own
            // rule.
            EXPECT_EQ(p.UnderTricks > 0, c.doubled) << c.name;
        }

        // Our own rule.
        const ParResult r = ComputePar(c.table.t, c.dealer, c.vulnerability);
        EXPECT_EQ(r.Level, c.level) << c.name;
        if (c.level == 0) {
            EXPECT_EQ(r.Score, 0) << c.name;
            continue;
        }
        EXPECT_EQ(r.Denomination, c.denomination) << c.name;
        EXPECT_EQ(r.Side, c.side) << c.name;
        EXPECT_EQ(r.Doubled, c.doubled) << c.name;
        EXPECT_EQ(r.Score, c.score) << c.name;
    }
}

TEST(Par, DeclarerIsTheSeatThatTakesMoreTricks) {
    Table table({7, 7, 7, 7, 9}, {6, 6, 6, 6, 4});
    // South takes one trick fewer than North at notrump, 8 against 9, so only North can make 3NT.
    table.t[South][NoTrump] = 8;
    const ParResult r = ComputePar(table.t, North, VulNone);
    EXPECT_EQ(r.Level, 3);
    EXPECT_EQ(r.Denomination, NoTrump);
    EXPECT_EQ(r.Declarers, 1 << North);
    // 3NT made exactly: 100 trick points and 300 for the game give 400.
    EXPECT_EQ(r.Score, 400);
    // With equal tricks for both seats, both declare.
    EXPECT_EQ(ComputePar(Table({7, 7, 8, 10, 9}, {6, 6, 5, 3, 4}).t, North, VulNone).Declarers,
              (1 << North) | (1 << South));
}

TEST(Par, DoubledUndertricks) {
    struct Case {
        int level, denomination;
        bool vulnerable;
        int tricks, score;
    };
    // Not vulnerable, doubled undertricks cost 100 for the first, 200 each for the second and
    // third, and 300 after. So 7NT with 9 tricks, four down, is -800 and with 8 tricks -1100.
    // Vulnerable they cost 200, then 300 each: 4S with 7 tricks is -800. A vulnerable 4H with 11
    // tricks makes 650.
    const Case cases[] = {
        {4, DenomSpades, false, 9, -100}, {4, DenomSpades, false, 8, -300}, {4, DenomSpades, false, 7, -500},
        {7, NoTrump, false, 9, -800},     {7, NoTrump, false, 8, -1100},    {4, DenomSpades, true, 9, -200},
        {4, DenomSpades, true, 7, -800},  {7, NoTrump, true, 9, -1100},     {4, DenomHearts, true, 11, 650}};
    for (const Case& c : cases)
        EXPECT_EQ(ParContractScore(c.level, c.denomination, c.vulnerable, c.tricks), c.score)
            << c.level << c.denomination << c.vulnerable << c.tricks;
}

// The solver library's par and our own rule agree on the score of dealt deals, for every
// vulnerability and two dealers.
TEST(Par, SolverAndOwnRuleAgreeOnDealtDeals) {
    // A fixed seed gives the same four deals from run to run.
    std::mt19937 random(20261213);
    for (int deal = 0; deal < 4; ++deal) {
        int cards[52];
        for (int i = 0; i < 52; ++i) cards[i] = i;
        std::shuffle(cards, cards + 52, random);
        RankMask hands[4][4] = {};  // [suit][seat]
        for (int i = 0; i < 52; ++i)
            hands[cards[i] / 13][i / 13] = static_cast<RankMask>(hands[cards[i] / 13][i / 13] | (1u << (cards[i] % 13)));
        DdTable dd;
        ASSERT_TRUE(SolveTable(hands, dd));
        int tricks[4][5];
        for (int seat = 0; seat < 4; ++seat)
            for (int d = 0; d < 5; ++d) tricks[seat][d] = dd.Tricks[d][seat];
        for (int dealer : {North, East})
            for (int vulnerability : {VulNone, VulNS, VulEW, VulBoth}) {
                DdPar par;
                ASSERT_TRUE(SolvePar(dd, dealer, vulnerability, par));
                // Only the North-South scores are compared, not the contracts.
                EXPECT_EQ(ComputePar(tricks, dealer, vulnerability).Score, par.ScoreNS)
                    << "deal " << deal << " dealer " << dealer << " vulnerability " << vulnerability;
            }
    }
}

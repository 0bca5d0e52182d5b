#include "score/imps.h"

#include <gtest/gtest.h>

#include "model/game.h"

using namespace tw;

TEST(Imps, StandardScale) {
    // The published scale: a difference from..to is worth imps.
    struct Row {
        int from, to, imps;
    };
    const Row scale[] = {{0, 10, 0},       {20, 40, 1},      {50, 80, 2},      {90, 120, 3},     {130, 160, 4},
                         {170, 210, 5},    {220, 260, 6},    {270, 310, 7},    {320, 360, 8},    {370, 420, 9},
                         {430, 490, 10},   {500, 590, 11},   {600, 740, 12},   {750, 890, 13},   {900, 1090, 14},
                         {1100, 1290, 15}, {1300, 1490, 16}, {1500, 1740, 17}, {1750, 1990, 18}, {2000, 2240, 19},
                         {2250, 2490, 20}, {2500, 2990, 21}, {3000, 3490, 22}, {3500, 3990, 23}, {4000, 7600, 24}};
    for (const Row& row : scale) {
        for (int points : {row.from, row.to}) {
            EXPECT_EQ(ImpsForDifference(points), row.imps) << points;
            EXPECT_EQ(ImpsForDifference(-points), -row.imps) << -points;
        }
    }
}

TEST(Imps, DealsAndTotalsFromTheUsersTeam) {
    GameState g;
    ResetDealRecords(g);
    DealRecord& r = g.Records;
    struct Deal {
        int declarer, score, closedDeclarer, closedScore;
    };
    const Deal deals[] = {
        {North, 420, South, -50},             // +470: 10
        {East, -100, East, 110},              // -210: -5
        {North, 420, DeclarerPassedOut, 0},   // +420 against a passed-out room: 9
        {DeclarerPassedOut, 0, East, -110},   // +110: 3
        {North, 620, DeclarerNotDecided, 0},  // closed room not played yet
        {DeclarerNotDecided, 0, North, 620},  // open room not played yet
    };
    for (int i = 0; i < 6; ++i) {
        r.Declarer[i] = deals[i].declarer;
        r.Score[i] = deals[i].score;
        r.ClosedDeclarer[i] = deals[i].closedDeclarer;
        r.ClosedScore[i] = deals[i].closedScore;
    }
    EXPECT_EQ(DealImps(r, 0, true), 10);
    EXPECT_EQ(DealImps(r, 0, false), -10);
    EXPECT_EQ(DealImps(r, 2, true), 9);
    EXPECT_EQ(DealImps(r, 4, true), std::nullopt);
    EXPECT_EQ(DealImps(r, 5, true), std::nullopt);

    const ImpTotals ns = ComputeImpTotals(r, 6, true);
    EXPECT_EQ(ns.Won, 22);
    EXPECT_EQ(ns.Lost, 5);
    const ImpTotals ew = ComputeImpTotals(r, 6, false);
    EXPECT_EQ(ew.Won, 5);
    EXPECT_EQ(ew.Lost, 22);
    EXPECT_EQ(ComputeImpTotals(r, 2, true).Won, 10);
}

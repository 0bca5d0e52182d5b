/*
 * Checks the IMP value of a points difference against the standard scale, mirrored for negative
 * differences. Also checks the IMP totals and a single cell, built from open and closed room
 * records.
 */
#include "score/imps.h"

#include <gtest/gtest.h>

#include "model/game.h"
#include "model/terms.h"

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
            // Both edges of each band are tried in both signs, so a loss gives the same IMPs
            // negated.
            EXPECT_EQ(ImpsForDifference(-points), -row.imps) << -points;
        }
    }
}

TEST(Imps, TotalsOverTheDealsBothRoomsPlayedFromTheUsersTeam) {
    std::string message;
    ASSERT_EQ(LoadTermsFile(std::string(TW_SOURCE_DIR) + "/data/terms_en.TXT", "_en", message), TermsOk);
    GameState g;
    ResetDealRecords(g);
    DealRecord& r = g.Records;
    struct Deal {
        int declarer, score, closedDeclarer, closedScore;
    };
    // Only the first two deals reach the totals, giving 10 IMPs won and 5 lost. The last three
    // deals add nothing: one room is passed out or the closed room has not decided.
    const Deal deals[] = {
        {North, 420, South, -50},            // +470: 10
        {East, -100, East, 110},             // -210: -5
        {North, 420, DeclarerPassedOut, 0},  // passed out in a room: not counted, as the points
        {DeclarerPassedOut, 0, East, -110},
        {North, 620, DeclarerNotDecided, 0},
    };
    for (int i = 0; i < 5; ++i) {
        r.Declarer[i] = deals[i].declarer;
        r.Score[i] = deals[i].score;
        r.ClosedDeclarer[i] = deals[i].closedDeclarer;
        r.ClosedScore[i] = deals[i].closedScore;
    }
    EXPECT_EQ(ImpTotalsText(r, 5, true), "IMPs  10 -   5");
    // Seen from East-West, the same two totals swap places.
    EXPECT_EQ(ImpTotalsText(r, 5, false), "IMPs   5 -  10");
    // A deal count of 1 reads only the first deal, so nothing is lost.
    EXPECT_EQ(ImpTotalsText(r, 1, true), "IMPs  10 -   0");
    // The cell is right-aligned to the given width: -470 is -10 IMPs, padded to four characters.
    EXPECT_EQ(ImpsCell(-470, 4), " -10");
}

#include <gtest/gtest.h>

#include "model/game.h"
#include "score/match_totals.h"

using namespace tw;

namespace {
struct Room {
    int declarer;  // 0..3 a seat, 4 not played, 5 passed out
    int score;     // North-South
};

struct DifferenceCase {
    const char* name;
    int yourSeat;
    Room open, closed;
    std::optional<int> sheet;  // the sheet's difference column
    int panel;                 // the comparison panel's difference
    int won, lost;             // the totals from the user's team's side
};

DealRecord OneDeal(Room open, Room closed) {
    GameState g;
    ResetDealRecords(g);
    g.Records.Declarer[0] = open.declarer;
    g.Records.Score[0] = open.score;
    g.Records.ClosedDeclarer[0] = closed.declarer;
    g.Records.ClosedScore[0] = closed.score;
    return g.Records;
}
}  // namespace

class Differences : public ::testing::TestWithParam<DifferenceCase> {};

TEST_P(Differences, RowPanelAndTotals) {
    const DifferenceCase& c = GetParam();
    const DealRecord r = OneDeal(c.open, c.closed);
    const bool ns = UserTeamIsNorthSouth(c.yourSeat);
    EXPECT_EQ(SheetDifference(r, 0, ns), c.sheet);
    if (ClosedRoomPlayed(r, 0)) {
        EXPECT_EQ(DealDifference(r, 0, ns), c.panel);
    }
    EXPECT_EQ(MatchTotalsText(r, 1, ns), RightAligned(c.won, 6) + " -" + RightAligned(c.lost, 6));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Differences,
    ::testing::Values(
        DifferenceCase{"SameResult", North, {North, 420}, {North, 420}, 0, 0, 0, 0},
        DifferenceCase{"Gain", North, {North, 420}, {South, -50}, 470, 470, 470, 0},
        DifferenceCase{"GainSeenFromEast", East, {North, 420}, {South, -50}, -470, -470, 0, 470},
        DifferenceCase{"OpenPassedOut", North, {DeclarerPassedOut, 0}, {East, -110}, 110, 110, 0, 0},
        DifferenceCase{"ClosedPassedOut", North, {North, 420}, {DeclarerPassedOut, 0}, 0, 420, 0, 0},
        DifferenceCase{"ClosedNotPlayed", South, {North, 420}, {DeclarerNotDecided, 0}, std::nullopt, 0, 0, 0},
        DifferenceCase{"LossSeenFromWest", West, {West, -620}, {East, -650}, -30, -30, 0, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MatchTotals, AddsGainsAndLossesSeparatelyOverTheSessionOnly) {
    GameState g;
    ResetDealRecords(g);
    DealRecord& r = g.Records;
    const Room rooms[][2] = {{{North, 420}, {North, -50}}, {{East, -100}, {East, 110}}, {{North, 620}, {North, 620}}};
    for (int i = 0; i < 3; ++i) {
        r.Declarer[i] = rooms[i][0].declarer;
        r.Score[i] = rooms[i][0].score;
        r.ClosedDeclarer[i] = rooms[i][1].declarer;
        r.ClosedScore[i] = rooms[i][1].score;
    }
    EXPECT_EQ(MatchTotalsText(r, 3, true), "   470 -   210");
    EXPECT_EQ(MatchTotalsText(r, 3, false), "   210 -   470");
    EXPECT_EQ(MatchTotalsText(r, 1, true), "   470 -     0");
    EXPECT_EQ(MatchTotalsText(r, 0, true), "     0 -     0");
}

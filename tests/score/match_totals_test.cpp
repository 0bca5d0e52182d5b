/*
 * Checks a deal's points difference between the open and closed rooms, as the score sheet and the
 * comparison panel show it. It also checks the won and lost totals and the panel's closed room
 * lines. Each parameter case builds a one-deal record from two rooms and reads it from the user's
 * team side, so an East or West seat flips the sign. The cases pin down how the sheet, the panel
 * and the totals each treat a room that was passed out or not played.
 */
#include <gtest/gtest.h>

#include "model/game.h"
#include "model/terms.h"
#include "score/comparison_panel.h"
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
    // Empty when the closed room has no result yet, as in ClosedNotPlayed.
    std::optional<int> sheet;     // the sheet's difference column
    int panel;                    // the comparison panel's difference
    int won, lost;                // the totals from the user's team's side
    const char* panelScore;       // the comparison panel's team line ("" when not shown)
    const char* panelDifference;  // its difference line, with the IMPs
};

void LoadEnglish() {
    std::string message;
    ASSERT_EQ(LoadTermsFile(std::string(TW_SOURCE_DIR) + "/data/terms_en.TXT", "_en", message), TermsOk);
}

// Fills only deal 0 of a local GameState and returns its record by value, so the shared Game is
// not touched.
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
    // ns is true when the user's seat is North or South; every difference and total below is read
    // from that side.
    const bool ns = UserTeamIsNorthSouth(c.yourSeat);
    EXPECT_EQ(SheetDifference(r, 0, ns), c.sheet);
    // The panel's difference is compared only once the closed room has played; otherwise the panel
    // carries the not-finished message checked at the end.
    if (ClosedRoomPlayed(r, 0)) {
        EXPECT_EQ(DealDifference(r, 0, ns), c.panel);
    }
    // Each total is right-aligned in six characters and joined by " -"; Gain gives "   470 -
    // 0".
    EXPECT_EQ(MatchTotalsText(r, 1, ns), RightAligned(c.won, 6) + " -" + RightAligned(c.lost, 6));

    // Loaded before the panel is built, because its lines come from the English terms.
    LoadEnglish();
    const ImpPanelView p = ComparisonPanel(r, 0, c.yourSeat, 0, "Contract: ");
    EXPECT_EQ(p.Line5, c.panelScore);
    EXPECT_EQ(p.Line5d, c.panelDifference);
    if (!ClosedRoomPlayed(r, 0)) EXPECT_EQ(p.Line1 + " " + p.Line3, "The closed room has not finished this deal yet.");
}

// One case a row.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, Differences,
    ::testing::Values(
        DifferenceCase{"SameResult", North, {North, 420}, {North, 420}, 0, 0, 0, 0, "NS:   420", "Difference 0 (0 IMPs)"},
        DifferenceCase{"Gain", North, {North, 420}, {South, -50}, 470, 470, 470, 0, "NS:   -50", "Difference +470 (+10 IMPs)"},
        DifferenceCase{"GainSeenFromEast", East, {North, 420}, {South, -50}, -470, -470, 0, 470, "EW:    50", "Difference -470 (-10 IMPs)"},
        DifferenceCase{"OpenPassedOut", North, {DeclarerPassedOut, 0}, {East, -110}, 110, 110, 0, 0, "NS:  -110", "Difference +110 (+3 IMPs)"},
        DifferenceCase{"ClosedPassedOut", North, {North, 420}, {DeclarerPassedOut, 0}, 0, 420, 0, 0, "NS:     0", "Difference +420 (+9 IMPs)"},
        DifferenceCase{"ClosedNotPlayed", South, {North, 420}, {DeclarerNotDecided, 0}, std::nullopt, 0, 0, 0, "", ""},
        DifferenceCase{"LossSeenFromWest", West, {West, -620}, {East, -650}, -30, -30, 0, 30, "EW:   650", "Difference -30 (-1 IMPs)"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(MatchTotals, AddsGainsAndLossesSeparatelyOverTheSessionOnly) {
    GameState g;
    ResetDealRecords(g);
    DealRecord& r = g.Records;
    // Deal 1 is 420 against -50, +470 to North-South. Deal 2 is -100 against 110, -210. Deal 3 is
    // equal and adds to neither side.
    const Room rooms[][2] = {{{North, 420}, {North, -50}}, {{East, -100}, {East, 110}}, {{North, 620}, {North, 620}}};
    for (int i = 0; i < 3; ++i) {
        r.Declarer[i] = rooms[i][0].declarer;
        r.Score[i] = rooms[i][0].score;
        r.ClosedDeclarer[i] = rooms[i][1].declarer;
        r.ClosedScore[i] = rooms[i][1].score;
    }
    // Gains and losses are summed apart rather than netted: 470 won and 210 lost, not 260.
    EXPECT_EQ(MatchTotalsText(r, 3, true), "   470 -   210");
    // From East-West the same sums swap sides.
    EXPECT_EQ(MatchTotalsText(r, 3, false), "   210 -   470");
    EXPECT_EQ(MatchTotalsText(r, 1, true), "   470 -     0");
    // With no deals in the session, both sides show zero.
    EXPECT_EQ(MatchTotalsText(r, 0, true), "     0 -     0");
}

TEST(ComparisonPanel, ClosedRoomContractDeclarerAndResult) {
    LoadEnglish();
    GameState g;
    ResetDealRecords(g);
    DealRecord& r = g.Records;
    // Line1 is the given prefix plus the contract, except for a passed out deal, which shows its
    // own text and leaves the declarer and result lines empty.
    const struct {
        const char* contract;
        int declarer, result;
        const char* line1;
        const char* line3;
        const char* line4;
    } cases[] = {
        {"4S  ", North, 4, "Contract: 4S  ", "Declarer: North", "Made  10 tricks"},
        {"3N  ", West, -1, "Contract: 3N  ", "Declarer: West", "Down  1 trick"},
        {"6H  ", East, -3, "Contract: 6H  ", "Declarer: East", "Down  3 tricks"},
        {"P.O.", DeclarerPassedOut, 0, "Passed Out", "", ""},
    };
    for (const auto& c : cases) {
        r.ClosedContract[0] = ContractText(c.contract);
        r.ClosedDeclarer[0] = c.declarer;
        // A made result counts tricks over six, so 4 gives "Made  10 tricks"; a negative one
        // counts undertricks, singular for one.
        r.ClosedResult[0] = c.result;
        const ImpPanelView p = ComparisonPanel(r, 0, South, 0, "Contract: ");
        EXPECT_EQ(p.Line0, "Closed Room");
        EXPECT_EQ(p.Line1, c.line1);
        EXPECT_EQ(p.Line3, c.line3);
        EXPECT_EQ(p.Line4, c.line4);
    }
}

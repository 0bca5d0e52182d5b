/*
 * Tests the score sheet builders against hand-worked texts. The fixture loads the English terms,
 * clears the deal records and numbers the boards from 1, and Set then writes one deal's open- and
 * closed-room results. The row cases compare the cells from PracticeSheetRow and TeamSheetRow,
 * joined by Cells. The totals, caption, saved-file and print tests go through MakeSheet with
 * SheetCaptionsFromTerms, and compare whole texts split into lines by Lines, some of them against
 * golden files. Because the expected captions are English, the terms must be loaded before any
 * sheet is made.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "model/game.h"
#include "model/terms.h"
#include "model/utf8.h"
#include "score/score_sheet.h"

using namespace tw;

namespace {

// One room's result of a deal as the records keep it; a default Room is an unplayed deal with a
// blank contract.
struct Room {
    int declarer = DeclarerNotDecided;  // 0..3 a seat, 4 not played, 5 passed out
    // Four characters, level and strain padded with spaces, as in "4S  ", or "P.O." for a
    // passed-out deal.
    const char* contract = "    ";
    int result = 0;  // tricks - 6 when made, -undertricks when down
    int score = 0;   // North-South
};

class Sheets : public ::testing::Test {
protected:
    void SetUp() override {
        std::string message;
        // If the terms file fails to load, ASSERT_EQ stops the test here rather than comparing
        // against missing captions.
        ASSERT_EQ(LoadTermsFile(std::string(TW_SOURCE_DIR) + "/data/terms_en.TXT", "_en", message), TermsOk);
        ResetDealRecords(g);
        // Boards are numbered from 1, so row 0 shows board " 1".
        for (int i = 0; i < MaxDeals; ++i) g.Records.BoardNo[i] = i + 1;
    }
    // The closed room defaults to an unplayed Room, so practice cases need pass only the open
    // room.
    void Set(int i, Room open, Room closed = {}) {
        DealRecord& r = g.Records;
        r.Declarer[i] = open.declarer;
        r.Contract[i] = ContractText(open.contract);
        r.Result[i] = open.result;
        r.Score[i] = open.score;
        r.ClosedDeclarer[i] = closed.declarer;
        r.ClosedContract[i] = ContractText(closed.contract);
        r.ClosedResult[i] = closed.result;
        r.ClosedScore[i] = closed.score;
    }
    GameState g;
};

// The cells of a row joined by "|", spacer columns left out.
std::string Cells(const SheetRow& row, bool team) {
    // Indices of the text cells in a practice row and in a team row; the indices skipped are
    // spacer columns. A team row adds the closed room's contract, declarer, made, down and score
    // (9 to 14) and the difference (16).
    static constexpr int Practice[] = {0, 2, 3, 5, 6, 7};
    static constexpr int Team[] = {0, 2, 3, 5, 6, 7, 9, 10, 12, 13, 14, 16};
    std::string s;
    const int n = team ? 12 : 6;
    // The separator goes before every cell but the first, so six empty cells give "|||||".
    for (int k = 0; k < n; ++k) s += (k ? "|" : "") + row.Cell[team ? Team[k] : Practice[k]];
    return s;
}

// Splitting ignores a separator at the very end, so "a\r\nb\r\n" on "\r\n" gives {"a","b"}, but
// two separators in a row give an empty line; splitting a CR LF text on "\n" leaves a "\r" on each
// line.
std::vector<std::string> Lines(const std::string& text, const char* end) {
    std::vector<std::string> lines;
    std::size_t from = 0, at;
    const std::size_t n = std::string(end).size();
    while ((at = text.find(end, from)) != std::string::npos) {
        lines.push_back(text.substr(from, at - from));
        from = at + n;
    }
    if (from < text.size()) lines.push_back(text.substr(from));
    return lines;
}

std::string Golden(const std::string& name) {
    // The file is read in binary so its line ends reach the comparison as stored.
    std::ifstream in(std::string(TW_SOURCE_DIR) + "/tests/score/golden/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Scores are always from North-South: 4S by North made gives +420 to North-South, and 3NT by East
// two down gives them +100; result is tricks minus six, so 4 means ten tricks.
const Room FourSpadesMade{North, "4S  ", 4, 420};
const Room ThreeNoTrumpDownOne{South, "3N  ", -1, -50};
const Room ThreeNoTrumpByEastDownTwo{East, "3N  ", -2, 100};
const Room PassedOut{DeclarerPassedOut, "P.O.", 0, 0};
const Room TwoHeartsByEastMade{East, "2H  ", 2, -110};

struct RowCase {
    const char* name;
    bool team;
    int yourSeat;
    Room open, closed;
    // The session's deal count passed to the row builder; row 0 lies past a session of 0 deals.
    int numberOfDeals;
    const char* cells;
};

}  // namespace

class SheetRows : public Sheets, public ::testing::WithParamInterface<RowCase> {};

TEST_P(SheetRows, CellTexts) {
    const RowCase& c = GetParam();
    Set(0, c.open, c.closed);
    // Both builders take the records, the row index 0, the session's deal count and the user's
    // seat.
    const SheetRow row = c.team ? TeamSheetRow(g.Records, 0, c.numberOfDeals, c.yourSeat, 0)
                                : PracticeSheetRow(g.Records, 0, c.numberOfDeals, c.yourSeat, 0);
    EXPECT_EQ(Cells(row, c.team), c.cells);
}

// Scores are shown from the user's side, so East sees 420 as -420; M shows tricks taken (4 + 6 =
// 10, and 2H made shows 8), and D shows the undertricks. An unplayed row keeps only its board
// number, and a row past the session is empty. The last team cell is the open score less the
// closed one from the user's side, e.g. 420 - (-50) = 470. It stays blank while the closed room is
// unplayed, and the whole row stays blank while the open room is.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetRows,
    ::testing::Values(
        RowCase{"Made", false, North, FourSpadesMade, {}, 8, " 1| 4S           | N| 10|   |   420"},
        RowCase{"MadeUserEast", false, East, FourSpadesMade, {}, 8, " 1| 4S           | N| 10|   |  -420"},
        RowCase{"Down", false, North, ThreeNoTrumpByEastDownTwo, {}, 8, " 1| 3N           | E|   |  2|   100"},
        RowCase{"DownUserEast", false, East, ThreeNoTrumpByEastDownTwo, {}, 8, " 1| 3N           | E|   |  2|  -100"},
        RowCase{"PassedOut", false, South, PassedOut, {}, 8, " 1| Passed Out   |  |   |   |     0"},
        RowCase{"Unplayed", false, South, {}, {}, 8, " 1|||||"},
        RowCase{"PastTheSession", false, South, {}, {}, 0, "|||||"},
        RowCase{"ClosedPlayed", true, North, FourSpadesMade, ThreeNoTrumpDownOne, 8,
                " 1| 4S           | N| 10|   |   420| 3N           | S|   |  1|   -50|   470"},
        RowCase{"ClosedPlayedUserEast", true, East, FourSpadesMade, ThreeNoTrumpDownOne, 8,
                " 1| 4S           | N| 10|   |  -420| 3N           | S|   |  1|    50|  -470"},
        RowCase{"ClosedPassedOut", true, North, FourSpadesMade, PassedOut, 8,
                " 1| 4S           | N| 10|   |   420| Passed Out   |  |   |   |     0|     0"},
        RowCase{"OpenPassedOut", true, North, PassedOut, TwoHeartsByEastMade, 8,
                " 1| Passed Out   |  |   |   |     0| 2H           | E|  8|   |  -110|   110"},
        RowCase{"ClosedNotPlayed", true, South, FourSpadesMade, {}, 8,
                " 1| 4S           | N| 10|   |   420|              |  |   |   |      |      "},
        RowCase{"ClosedNotPlayedUserEast", true, East, PassedOut, {}, 8,
                " 1| Passed Out   |  |   |   |     0|              |  |   |   |      |      "},
        RowCase{"OpenUnplayed", true, South, {}, FourSpadesMade, 8, " 1|||||||||||"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each played deal's North-South score goes to the side it favours: 420 to NS from deal one, and
// 50 + 110 = 160 to EW from deals two and four; the passed-out and unplayed deals add nothing.
TEST_F(Sheets, PracticeTotalsCountPlayedDealsOnlyWhereverTheUserSits) {
    Set(0, FourSpadesMade);
    Set(1, ThreeNoTrumpDownOne);
    Set(2, PassedOut);
    Set(3, TwoHeartsByEastMade);
    Set(4, {DeclarerNotDecided, "    ", 0, 999});  // not played: its stale score does not count
    EXPECT_EQ(PracticeTotalsText(g.Records, 8, 0), "Total     NS   420     EW   160");
    // With a session of one deal, only deal one is counted.
    EXPECT_EQ(PracticeTotalsText(g.Records, 1, 0), "Total     NS   420     EW     0");
    // The third argument changes only the side labels, here EW becoming ØV.
    EXPECT_EQ(PracticeTotalsText(g.Records, 8, 6), "Total     NS   420     ØV   160");
    // Sitting East changes the sheet's side label but not the totals, which stay by NS and EW.
    const SheetContent east = MakeSheet(false, g.Records, 8, East, 0, SheetCaptionsFromTerms());
    EXPECT_EQ(east.Total, "Total     NS   420     EW   160");
    EXPECT_EQ(east.SideLabel, "E-W");
}

TEST_F(Sheets, PairCaptionsInTheNotation) {
    // South pairs with N-S and West or East with E-W; the second argument picks the letters, O-W
    // with 2 and Ø-V with 6.
    EXPECT_EQ(PairCaption(South, 0), "N-S");
    EXPECT_EQ(PairCaption(West, 0), "E-W");
    EXPECT_EQ(PairCaption(East, 2), "O-W");
    EXPECT_EQ(PairCaption(West, 6), "Ø-V");
}

// The first figure is the user's team's total and the second the opponents', so West's view swaps
// South's; deal one's 420 against -50 gives North-South 470.
TEST_F(Sheets, TeamTotalsAreTheMatchTotals) {
    Set(0, FourSpadesMade, ThreeNoTrumpDownOne);
    Set(1, {East, "4H  ", 4, -420}, TwoHeartsByEastMade);
    Set(2, FourSpadesMade, PassedOut);
    EXPECT_EQ(MakeSheet(true, g.Records, 8, South, 0, SheetCaptionsFromTerms()).Total, "   470 -   310");
    EXPECT_EQ(MakeSheet(true, g.Records, 8, West, 0, SheetCaptionsFromTerms()).Total, "   310 -   470");
}

// Four deals of eight played: made, down, passed out and one the closed room has not finished.
TEST_F(Sheets, SavedTextsFollowTheLayoutLineByLine) {
    Set(0, FourSpadesMade, ThreeNoTrumpDownOne);
    Set(1, ThreeNoTrumpByEastDownTwo, TwoHeartsByEastMade);
    Set(2, PassedOut, FourSpadesMade);
    Set(3, TwoHeartsByEastMade);
    // A fixed timestamp, so the saved text matches the golden files.
    const std::string when = "2024/05/01 10:20:30";
    for (bool team : {false, true}) {
        const SheetContent sheet = MakeSheet(team, g.Records, 8, South, 0, SheetCaptionsFromTerms());
        const std::string text = ScoreSheetFileText(sheet, when);
        // Split on "\n" and on "\r\n", the counts agree only when every line feed has a carriage
        // return before it.
        EXPECT_EQ(Lines(text, "\n").size(), Lines(text, "\r\n").size()) << "every line ends with CR LF";
        // The golden files are compared line by line on "\n", against the output split on "\r\n".
        EXPECT_EQ(Lines(text, "\r\n"), Lines(Golden(team ? "team_sheet.txt" : "practice_sheet.txt"), "\n"));
    }
}

TEST_F(Sheets, PrintedLinesAreIndentedBetweenRules) {
    Set(0, FourSpadesMade, ThreeNoTrumpDownOne);
    const std::string when = "2024/05/01 10:20:30";
    const SheetContent practice = MakeSheet(false, g.Records, 2, South, 0, SheetCaptionsFromTerms());
    const PrintDocument doc = ScoreSheetPrintDocument(practice, when);
    EXPECT_EQ(doc.JobName, "Lumen Tarnwick  SCORE SHEET");
    EXPECT_EQ(doc.BodyPoints, 10);
    EXPECT_FALSE(doc.BodyBold);
    // The practice rule is 45 dashes indented eight spaces; the team rule is 90 dashes indented
    // three.
    const std::string rule = std::string(8, ' ') + std::string(45, '-');
    // Three blank lines come before the title, and deal two, unplayed, shows only its board
    // number.
    const std::vector<std::string> expected{
        "", "", "",
        "        SCORE SHEET            " + when,
        rule,
        "",
        "        Deal                          Score     ",
        "        No.  Contract     By   M  D    N-S",
        rule,
        "         1   4S            N  10       420",
        "         2    ",
        rule,
        "         Total     NS   420     EW     0"};
    EXPECT_EQ(Lines(PrintDocumentText(doc), "\n"), expected);
    // On the title line, the fourth of the document, the second segment is set in the title font.
    EXPECT_TRUE(doc.Lines[3].Segments[1].TitleFont);

    const SheetContent team = MakeSheet(true, g.Records, 2, South, 0, SheetCaptionsFromTerms());
    const std::vector<std::string> teamLines = Lines(PrintDocumentText(ScoreSheetPrintDocument(team, when)), "\n");
    // The team sheet has the same thirteen lines as the practice one.
    ASSERT_EQ(teamLines.size(), 13u);
    EXPECT_EQ(teamLines[4], std::string(3, ' ') + std::string(90, '-'));
    EXPECT_EQ(teamLines[5], "        Open Room                       Closed Room (All Computers)");
    EXPECT_EQ(teamLines[12], "   Your Team  vs.  Opponents    470 -     0    IMPs  10 -   0");
}

// Japanese captions take two columns a character, as they do in a fixed-pitch font; one that
// would cross its field's edge is cut before it.
TEST_F(Sheets, CaptionsArePaddedByDisplayColumns) {
    std::string message;
    ASSERT_EQ(LoadTermsFile(std::string(TW_SOURCE_DIR) + "/data/terms_jp.TXT", "_jp", message), TermsOk);
    const SheetContent sheet = MakeSheet(false, g.Records, 8, South, 10, SheetCaptionsFromTerms());
    const std::vector<std::string> lines = SheetCaptionLines(sheet);
    ASSERT_EQ(lines.size(), 2u);
    // Each wide character counts two columns: 番号 takes four and コントラクト twelve, so the line is
    // 4+1+12+1+2+3+2+1+4+1+3 = 34 columns.
    EXPECT_EQ(lines[1], "番号 コントラクト 席   メ ダウ N-S");
    EXPECT_EQ(lines[0], "ディール  " + std::string(20, ' ') + "スコア    ");
    EXPECT_EQ(DisplayWidth(lines[1]), 34u);
}

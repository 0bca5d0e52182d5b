/*
 * Tests the save layer built on the hand file. SaveHandRecords writes the selected session deals
 * to a new file or appends them. CheckSaveFile vets a chosen path, SaveTextToFile appends text
 * whole or not at all, and WithDefaultExtension adds a missing extension. HandRecordsPrintDocument
 * builds compass diagrams three to a row and four rows to a page. Results are checked by reading
 * files back into the session, so each check replaces SessionDeals.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "deal/dealer.h"
#include "deal/hand_file.h"
#include "deal/hand_records.h"
#include "deal/save_options.h"
#include "deal_helpers.h"
#include "hand_file_fixture.h"
#include "engine/engine.h"
#include "model/game.h"
#include "model/terms.h"
#include "platform/platform.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"

using namespace tw;
using twtest::RecordingUi;
using twtest::TempDir;

namespace {

class HandRecords : public dealtest::HandFileFixture {
protected:
    // Reads a file back into the session and returns its deal numbers.
    std::vector<int> ReadBack(const std::string& name) {
        // Only the first SessionDeals.NumberOfDeals entries are returned, since the rest are not
        // deal numbers.
        int numbers[MaxDeals];
        EXPECT_EQ(ReadHandFile(name, numbers, HandFileDestination::Session), HandFileOk);
        return std::vector<int>(numbers, numbers + SessionDeals.NumberOfDeals);
    }
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // Splits on '\n' only, so any '\r' would stay on a line and fail the comparison against the
    // expected text.
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

}  // namespace

TEST_F(HandRecords, SelectedDealsGoToANewFileNumberedFromOne) {
    DealSession(8, 21);
    const SessionDealStore session = SessionDeals;
    int selected[MaxDeals] = {0, 1, 0, 0, 1, 0, 1, 0};
    const std::string name = dir.path() + "new.hnd";
    // Deals 1, 4 and 6 of the session are saved to a new file and numbered 1..3 regardless of
    // where they were in the session.
    ASSERT_EQ(SaveHandRecords(name, SaveNew, selected), HandFileOk);
    EXPECT_EQ(ReadBack(name), (std::vector<int>{1, 2, 3}));
    const int from[3] = {1, 4, 6};
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(std::memcmp(SessionDeals.Hands[k], session.Hands[from[k]], sizeof session.Hands[0]), 0) << k;
}

TEST_F(HandRecords, AppendingRenumbersTheWholeFile) {
    DealSession(10, 22);
    int all[MaxDeals] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const std::string name = dir.path() + "club.hnd";
    ASSERT_EQ(SaveHandRecords(name, SaveNew, all), HandFileOk);
    DealSession(8, 23);
    int four[MaxDeals] = {1, 0, 1, 0, 1, 0, 1};
    // Four of the eight new deals are appended to the ten already saved, and the whole file is
    // renumbered 1..14.
    ASSERT_EQ(SaveHandRecords(name, SaveAppend, four), HandFileOk);
    std::vector<int> expected;
    for (int k = 1; k <= 14; ++k) expected.push_back(k);
    EXPECT_EQ(ReadBack(name), expected);
    EXPECT_TRUE(ui.texts.empty());
}

TEST_F(HandRecords, TooManyDealsOrAnUnreadableFileLeaveTheFileAsItWas) {
    DealSession(30, 24);
    int all[MaxDeals];
    for (int i = 0; i < MaxDeals; ++i) all[i] = i < 30;
    const std::string name = dir.path() + "thirty.hnd";
    ASSERT_EQ(SaveHandRecords(name, SaveNew, all), HandFileOk);
    const std::string before = twtest::ReadFileBytes(name);
    int three[MaxDeals] = {1, 1, 1};
    // 30 saved plus 3 appended would be 33 deals, so the append is refused before the file is
    // touched.
    EXPECT_EQ(SaveHandRecords(name, SaveAppend, three), HandFileTooManyDeals);
    EXPECT_EQ(twtest::ReadFileBytes(name), before);
    ASSERT_EQ(ui.texts.size(), 1u);
    EXPECT_EQ(ui.texts[0], Term(48));

    const std::string bad = dir.Write("bad.hnd", "         1              X\r\n");
    // An append to a file that fails to parse returns the parse status and leaves the file as it
    // was.
    EXPECT_EQ(SaveHandRecords(bad, SaveAppend, three), HandFileBadDealer);
    EXPECT_EQ(dir.Read("bad.hnd"), "         1              X\r\n");
    EXPECT_EQ(ui.texts.size(), 2u);
}

TEST_F(HandRecords, ChosenFilesAreCheckedWithoutBeingChanged) {
    const std::string kept = dir.Write("kept.txt", "old text\r\n");
    struct Case {
        std::string name;
        int choice, expected;
        bool reported;
    } cases[] = {
        {kept, SaveAppend, SaveAppend, false},
        {kept, SaveNew, SaveNew, false},  // overwritten only when the new text is written
        {dir.path() + "gone.txt", SaveAppend, SaveNothing, true},  // the last file has vanished
        {dir.path() + "fresh.txt", SaveNew, SaveNew, false},
        {dir.path() + "no/such/folder.txt", SaveNew, SaveNothing, true},
        {dir.path(), SaveNew, SaveNothing, true},
    };
    for (const Case& c : cases) {
        // The box list is cleared per case, so each case's count covers only its own call.
        ui.texts.clear();
        // An existing file keeps either choice and is not changed. An append to a vanished file, a
        // missing folder or a folder path becomes SaveNothing with one box. A fresh path for a new
        // file is created by the check itself, as the Exists check below shows.
        EXPECT_EQ(CheckSaveFile(c.name, c.choice), c.expected) << c.name;
        EXPECT_EQ(ui.texts.size(), c.reported ? 1u : 0u) << c.name;
        if (c.reported) {
            EXPECT_EQ(ui.texts[0], "Could not open the file.");
        }
    }
    EXPECT_EQ(dir.Read("kept.txt"), "old text\r\n");
    EXPECT_TRUE(dir.Exists("fresh.txt"));
    EXPECT_FALSE(dir.Exists("gone.txt"));
}

TEST_F(HandRecords, TextIsAppendedWholeOrNotAtAll) {
    const std::string name = dir.Write("sheet.txt", "first\r\n");
    ASSERT_TRUE(SaveTextToFile(name, "second\r\n", SaveAppend));
    EXPECT_EQ(dir.Read("sheet.txt"), "first\r\nsecond\r\n");

    // Each write block now stores only half of what is asked, so the append cannot finish. The
    // hook is cleared before the file is checked and written again.
    SetWriteBlockHook([](std::size_t requested) { return requested / 2; });  // the disk fills up
    EXPECT_FALSE(SaveTextToFile(name, std::string(10000, 'x'), SaveAppend));
    SetWriteBlockHook(nullptr);
    EXPECT_EQ(dir.Read("sheet.txt"), "first\r\nsecond\r\n");
    ASSERT_EQ(ui.texts.size(), 1u);
    EXPECT_EQ(ui.texts[0], "Could not open the file.");

    // SaveNew replaces the whole text rather than adding to it.
    ASSERT_TRUE(SaveTextToFile(name, "third\r\n", SaveNew));
    EXPECT_EQ(dir.Read("sheet.txt"), "third\r\n");
}

TEST(SaveOptions, DefaultExtensions) {
    // Text gets ".txt". Hand records get ".hnd" or ".pbn" depending on the flag, an existing
    // extension is kept, and a dot in a folder name does not count.
    EXPECT_EQ(WithDefaultExtension("/a/sheet", SaveModeText, true), "/a/sheet.txt");
    EXPECT_EQ(WithDefaultExtension("/a/club", SaveModeHandRecords, true), "/a/club.hnd");
    EXPECT_EQ(WithDefaultExtension("/a/club", SaveModeHandRecords, false), "/a/club.pbn");
    EXPECT_EQ(WithDefaultExtension("/a/club.old", SaveModeHandRecords, true), "/a/club.old");
    EXPECT_EQ(WithDefaultExtension("/a.b/club", SaveModeText, true), "/a.b/club.txt");
}

TEST_F(HandRecords, PrintedDealIsACompassDiagramInColumnsOf35) {
    RankMask masks[4][4];
    const std::string hands[4] = {"T9763.765.765.87", "AK5.AKQJ.AKQ.AKQ", "42.432.432.65432", "QJ8.T98.JT98.JT9"};
    ASSERT_TRUE(dealtest::MasksFromStrings(hands, masks));
    std::memcpy(SessionDeals.Hands[0], masks, sizeof masks);
    SessionDeals.Dealer[0] = East;
    SessionDeals.NumberOfDeals = 1;
    // The diagram shows the board number from Game.Records.BoardNo, not the deal's position.
    Game.Records.BoardNo[0] = 7;
    int one[MaxDeals] = {1};
    // The stamp string is printed after the title as given. Language 0 writes the ten as "T" and
    // uses English seat names.
    const PrintDocument doc = HandRecordsPrintDocument(one, "2024/05/01 10:20:30", 0, true);
    EXPECT_EQ(doc.JobName, "Lumen Tarnwick  HAND RECORDS");
    EXPECT_EQ(doc.BodyPoints, 8);
    EXPECT_TRUE(doc.BodyBold);
    const std::string in(10, ' ');
    // Each diagram fills a 35-character column after a 10-blank indent. North and South are
    // indented by nine, and East's holdings start 18 characters after West's.
    const auto col = [](const std::string& s) { return s + std::string(35 - s.size(), ' '); };
    const std::string rule = in + std::string(102, '-');
    const std::vector<std::string> expected{
        "",
        "",
        in + "HAND RECORDS            2024/05/01 10:20:30",
        rule,
        in + col("Deal No. 7"),
        in + col("Dealer East"),
        in + col("           North"),
        in + col("         S T9763"),
        in + col("         H 765"),
        in + col("         D 765"),
        in + col("         C 87"),
        in + col("  West              East"),
        in + col("S QJ8             S 42"),
        in + col("H T98             H 432"),
        in + col("D JT98            D 432"),
        in + col("C JT9             C 65432"),
        in + col("           South"),
        in + col("         S AK5"),
        in + col("         H AKQJ"),
        in + col("         D AKQ"),
        in + col("         C AKQ"),
        rule};
    EXPECT_EQ(Lines(PrintDocumentText(doc)), expected);

    // French letters: ten "X", spades "P", seats in French.
    const std::vector<std::string> french = Lines(PrintDocumentText(HandRecordsPrintDocument(one, "", 1, true)));
    EXPECT_EQ(french[7], in + col("         P X9763"));
    EXPECT_EQ(french[5], in + col("Dealer Est"));
}

TEST_F(HandRecords, ThreeDealsARowFourRowsAPage) {
    DealSession(16, 25);
    struct Case {
        int selected;
        int pages;
        std::vector<int> rowWidths;  // deals in each row
    } cases[] = {{7, 1, {3, 3, 1}}, {12, 1, {3, 3, 3, 3}}, {13, 2, {3, 3, 3, 3, 1}}};
    for (const Case& c : cases) {
        int selected[MaxDeals] = {};
        for (int i = 0; i < c.selected; ++i) selected[i] = 1;
        const PrintDocument doc = HandRecordsPrintDocument(selected, "now", 0, true);
        int pages = 1;
        std::vector<int> rows;
        for (const PrintLine& line : doc.Lines) {
            // Pages start at 1, and each line flagged NewPage adds one.
            pages += line.NewPage;
            const std::string text = line.Segments.empty() ? "" : line.Segments[0].Text;
            if (text.find("Deal No.") != std::string::npos) {
                int deals = 0;
                // Each "Deal No." in a line's first segment is one deal of that row.
                for (std::size_t at = 0; (at = text.find("Deal No.", at)) != std::string::npos; ++at) ++deals;
                rows.push_back(deals);
            }
        }
        EXPECT_EQ(pages, c.pages) << c.selected;
        EXPECT_EQ(rows, c.rowWidths) << c.selected;
    }
}

/*
 * Tests the fixed-column hand file. WriteHandFile lays out the selected session deals as a header,
 * a caption and four suit rows of 16-column holdings. ReadHandFile parses such text back into
 * SessionDeals or into AppendBuffer, and reports any failure in a single message box that the
 * fixture's RecordingUi captures in ui.texts. All the cases share the globals SessionDeals, Game,
 * Opt.T10 and AppendBuffer. An append has to run in a set order: first read the file into
 * AppendBuffer, then call WriteHandFile with AppendBuffer.Count as its last argument.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <vector>

#include "deal/dealer.h"
#include "deal/hand_file.h"
#include "deal_helpers.h"
#include "hand_file_fixture.h"
#include "engine/engine.h"
#include "model/game.h"
#include "model/terms.h"
#include "platform/ui.h"
#include "support/failing_writes.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"

using namespace tw;
using twtest::RecordingUi;
using twtest::TempDir;

namespace {

// The deal of the format's own example: South AK5, West QJ8, North T9763, East 42 in spades.
const std::string ExampleHands[4] = {"T9763.765.765.87", "AK5.AKQJ.AKQ.AKQ", "42.432.432.65432", "QJ8.T98.JT98.JT9"};

// Holdings longer than 16 characters would underflow the size_t count, so every holding used here
// must fit its column.
std::string Pad16(const std::string& s) { return s + std::string(16 - s.size(), ' '); }
// Eight blanks come first, so the four holdings start at columns 9, 25, 41 and 57, in the order
// South, West, North, East. That makes 72 characters before the CRLF.
std::string Row(const char* south, const char* west, const char* north, const char* east) {
    return "        " + Pad16(south) + Pad16(west) + Pad16(north) + Pad16(east) + "\r\n";
}
// The '*' in column 8 marks a comment line, the same as the bare "       *" line of the header.
const std::string Caption = "       *South           West            North           East\r\n";

// The example deal as written with the ten as "T", numbered 1, dealer North.
std::string ExampleText() {
    // The header right-aligns the deal number in columns 9-10 (nine blanks, then "1") and puts the
    // dealer letter in column 25. The comment line and caption follow, then one row each for
    // spades, hearts, diamonds and clubs.
    return "         1              N\r\n"
           "       *\r\n" +
           Caption + Row("AK5", "QJ8", "T9763", "42") + Row("AKQJ", "T98", "765", "432") +
           Row("AKQ", "JT98", "765", "432") + Row("AKQ", "JT9", "87", "65432");
}

// Splits the example into its lines (without line ends).
std::vector<std::string> ExampleLines() {
    // The example always ends with CRLF, so the last line is pushed and no empty line trails.
    // Index 0 is the header, 1 the comment line, 2 the caption and 3 to 6 the spade to club rows.
    std::vector<std::string> lines;
    std::string text = ExampleText(), line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') continue;
        if (text[i] == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += text[i];
        }
    }
    return lines;
}

// Puts a CRLF back after every line, so Join(ExampleLines()) gives ExampleText() again.
std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

// The error box shows a bad header line padded to 80 characters, so the expected text is built the
// same way. The input must not be longer than 80.
std::string Padded80(const std::string& s) { return s + std::string(80 - s.size(), ' '); }

class HandFiles : public dealtest::HandFileFixture {
protected:
    // Places the example as session deal 0 with dealer North, bypassing the dealer, so the
    // writer's bytes can be compared exactly. The memcpy relies on Hands[0] having the layout of
    // RankMask[4][4].
    void ExampleSession() {
        RankMask masks[4][4];
        ASSERT_TRUE(dealtest::MasksFromStrings(ExampleHands, masks));
        std::memcpy(SessionDeals.Hands[0], masks, sizeof masks);
        SessionDeals.Dealer[0] = North;
        SessionDeals.NumberOfDeals = 1;
    }
};

}  // namespace

TEST_F(HandFiles, WriterLaysOutTheDealInFixedColumns) {
    ExampleSession();
    // Only deal 0 is selected and written as number 1. Renumbering is off, and the final 0 means
    // no buffered deals are written ahead of it.
    int selected[MaxDeals] = {1};
    int numbers[MaxDeals] = {1};
    ASSERT_EQ(WriteHandFile(dir.path() + "one.hnd", selected, numbers, false, 0), HandFileOk);
    EXPECT_EQ(dir.Read("one.hnd"), ExampleText());

    // With Opt.T10 = 2 each ten is written as "10", so "T9763" becomes "109763". The columns stay
    // 16 wide.
    Opt.T10 = 2;
    ASSERT_EQ(WriteHandFile(dir.path() + "ten.hnd", selected, numbers, false, 0), HandFileOk);
    EXPECT_EQ(dir.Read("ten.hnd"), "         1              N\r\n"
                                   "       *\r\n" +
                                       Caption + Row("AK5", "QJ8", "109763", "42") + Row("AKQJ", "1098", "765", "432") +
                                       Row("AKQ", "J1098", "765", "432") + Row("AKQ", "J109", "87", "65432"));
    // A successful write shows no box.
    EXPECT_TRUE(ui.texts.empty());
}

class HandFileRoundTrip : public HandFiles, public ::testing::WithParamInterface<int> {};

TEST_P(HandFileRoundTrip, WrittenDealsReadBackWithTheirDealersAndNumbers) {
    Opt.T10 = GetParam();
    // The eight deals come from seed 2024, and their numbers are set by the loop over numbers
    // below.
    DealSession(8, 2024);
    const SessionDealStore dealt = SessionDeals;
    int selected[MaxDeals] = {1, 1, 1, 1, 1, 1, 1, 1};
    // The numbers include both ends of the allowed range 0..64, and they need not be in order or
    // no larger than the deal count.
    int numbers[MaxDeals] = {3, 7, 12, 1, 64, 0, 9, 33};
    // With renumber set, the writer ignores numbers and writes 1..8.
    for (bool renumber : {false, true}) {
        const std::string name = dir.path() + (renumber ? "renumbered.hnd" : "kept.hnd");
        ASSERT_EQ(WriteHandFile(name, selected, numbers, renumber, 0), HandFileOk);
        std::string text = twtest::ReadFileBytes(name);
        // None of the deal numbers or caption words contains "10" or a capital T, so these finds
        // see only the spelling of the ten.
        EXPECT_EQ(text.find(GetParam() == 2 ? "T" : "10") == std::string::npos, true);
        EXPECT_NE(text.find(GetParam() == 2 ? "10" : "T"), std::string::npos);

        // Filling the store with 0xFF bytes means every field checked below must have been written
        // by ReadHandFile and not left from before.
        std::memset(&SessionDeals, 0xFF, sizeof SessionDeals);
        int read[MaxDeals];
        ASSERT_EQ(ReadHandFile(name, read, HandFileDestination::Session), HandFileOk);
        EXPECT_EQ(SessionDeals.NumberOfDeals, 8);
        EXPECT_EQ(Game.NumberOfDeals, 8);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(read[i], renumber ? i + 1 : numbers[i]);
            EXPECT_EQ(SessionDeals.Dealer[i], dealt.Dealer[i]);
            // The file carries no vulnerability, so each deal that is read gets VulNone.
            EXPECT_EQ(SessionDeals.Vulnerability[i], VulNone);
            EXPECT_EQ(std::memcmp(SessionDeals.Hands[i], dealt.Hands[i], sizeof dealt.Hands[i]), 0) << i;
        }
        // The entry after the eight deals read is zeroed.
        EXPECT_EQ(read[8], 0);
        // Slot 20 lies past the eight deals read, yet it is also reset to VulNone.
        EXPECT_EQ(SessionDeals.Vulnerability[20], VulNone);
        // Restores the dealt session so that the second pass writes from the same deals and not
        // from what was read back.
        SessionDeals = dealt;
    }
    EXPECT_TRUE(ui.texts.empty());
}

INSTANTIATE_TEST_SUITE_P(TenSpellings, HandFileRoundTrip, ::testing::Values(1, 2));

struct BadFileCase {
    std::string name;
    // The index counts lines as ExampleLines returns them, so 3 is the spade row and 6 the club
    // row.
    int line;  // line of the example to replace, -1 to drop the clubs line
    std::string replacement;
    HandFileStatus status;
    std::string shown;  // the line the box shows between brackets (none for a truncated file)
    std::string message;
};

// Lets gtest print a failing case by its name rather than by its bytes.
void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }

class BadHandFiles : public HandFiles, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadHandFiles, RefusedWithOneBoxAndTheSessionKept) {
    const BadFileCase& c = GetParam();
    std::vector<std::string> lines = ExampleLines();
    if (c.line < 0)
        lines.pop_back();
    else
        lines[c.line] = c.replacement;
    // A two-deal session is in place so the test can check that a failed read leaves it untouched.
    DealSession(2, 5);
    const SessionDealStore before = SessionDeals;
    int numbers[MaxDeals] = {41, 42};

    EXPECT_EQ(ReadHandFile(dir.Write("bad.hnd", Join(lines)), numbers, HandFileDestination::Session), c.status);
    ASSERT_EQ(ui.texts.size(), 1u);
    std::string expected = "Hand file format error.\n";
    // A truncated file shows no bracketed line; every other status shows the offending line
    // between brackets.
    if (c.status != HandFileTruncated) expected += "[" + c.shown + "]\n";
    EXPECT_EQ(ui.texts[0], expected + c.message);
    EXPECT_EQ(std::memcmp(&before, &SessionDeals, sizeof before), 0);
    // A failed read also leaves the caller's number array as it was.
    EXPECT_EQ(numbers[0], 41);
}

// Strips the CRLF, because Join adds the line ends.
std::string SuitRow(const char* south, const char* west, const char* north, const char* east) {
    std::string row = Row(south, west, north, east);
    return row.substr(0, row.size() - 2);
}

const char* const NumberText = "The deal number must be from 0 to 64.";
const char* const CardText = "The line contains a character that is not a card.";
const char* const TwiceText = "A card appears more than once.";
const char* const SuitText13 = "A suit does not contain all 13 cards.";

// Lower-case holdings are accepted and shown upper-cased, so only the 'x' is refused. A lone '1'
// is not a card, since only "10" is. Prose on the first line is read as a header and fails as a
// bad number. Moving the 8 from West to South keeps spades at 13 cards but gives South 14 and West
// 12. That error is reported against the deal's header line.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadHandFiles,
    ::testing::Values(
        BadFileCase{"NumberAbove64", 0, "        65              N", HandFileBadNumber,
                    Padded80("        65              N"), NumberText},
        BadFileCase{"NumberNotDigits", 0, "        x1              N", HandFileBadNumber,
                    Padded80("        x1              N"), NumberText},
        BadFileCase{"ProseBeforeTheFirstDeal", 0, "Hands for the club night", HandFileBadNumber,
                    Padded80("Hands for the club night"), NumberText},
        BadFileCase{"DealerNotASeat", 0, "         1              x", HandFileBadDealer,
                    Padded80("         1              x"), "The dealer must be N, S, E or W."},
        BadFileCase{"EndsBeforeTheClubs", -1, "", HandFileTruncated, "",
                    "The file ends before all four suits of a deal are given."},
        BadFileCase{"NotACardInLowerCase", 3, SuitRow("akx", "qj8", "t9763", "42"), HandFileBadCard,
                    SuitRow("AKX", "QJ8", "T9763", "42"), CardText},
        BadFileCase{"OneWithoutZero", 3, SuitRow("AK1", "QJ8", "T9763", "42"), HandFileBadCard,
                    SuitRow("AK1", "QJ8", "T9763", "42"), CardText},
        BadFileCase{"TwiceInOneHolding", 3, SuitRow("AKA", "QJ8", "T9763", "42"), HandFileDuplicateCard,
                    SuitRow("AKA", "QJ8", "T9763", "42"), TwiceText},
        BadFileCase{"InTwoHoldings", 3, SuitRow("AK5", "QJ85", "T9763", "42"), HandFileDuplicateCard,
                    SuitRow("AK5", "QJ85", "T9763", "42"), TwiceText},
        BadFileCase{"CardMissingFromTheSuit", 3, SuitRow("AK5", "QJ8", "T9763", "4"), HandFileIncompleteSuit,
                    SuitRow("AK5", "QJ8", "T9763", "4"), SuitText13},
        BadFileCase{"BlankSuitLine", 6, "", HandFileIncompleteSuit, "", SuitText13},
        BadFileCase{"HandsOfFourteenAndTwelve", 3, SuitRow("AK85", "QJ", "T9763", "42"), HandFileBadHandSize,
                    Padded80("         1              N"), "A hand does not hold exactly 13 cards."}),
    [](const auto& info) { return info.param.name; });

// A file holding only a comment and a blank line has no deals. A missing path and a folder both
// count as unopenable. Each failure gives its own box, and read errors do not add the file name.
TEST_F(HandFiles, NoDealsAndUnreadableFiles) {
    int numbers[MaxDeals];
    EXPECT_EQ(ReadHandFile(dir.Write("empty.hnd", "       * only a comment\r\n\r\n"), numbers,
                           HandFileDestination::Session),
              HandFileNoDeals);
    EXPECT_EQ(ReadHandFile(dir.path() + "missing.hnd", numbers, HandFileDestination::Session), HandFileCannotOpen);
    EXPECT_EQ(ReadHandFile(dir.path(), numbers, HandFileDestination::Session), HandFileCannotOpen);
    ASSERT_EQ(ui.texts.size(), 3u);
    EXPECT_EQ(ui.texts[0], "Hand file format error.\nThe file contains no deals.");
    EXPECT_EQ(ui.texts[1], "Could not open the file.");
    EXPECT_EQ(ui.texts[2], "Could not open the file.");
}

// Each case starts with a tab and adds two more before the dealer, so the number sits in columns
// 9-10 and the dealer in column 25. The cases give the number right-aligned, left-aligned, with a
// leading zero, blank (read as 0) and 64, the highest allowed. The suit lines also check lower
// case, LF-only line ends, a ten written "10" while Opt.T10 is 1, and a comment between suit rows.
TEST_F(HandFiles, LowerCaseTabsTensAndTheSpellingsOfTheDealNumber) {
    // Tabs reach columns 9, 17, 25 ...; the header's dealer sits in column 25 after two tabs.
    const std::string deal = "\tak5\t\tqj8\t\t109763\t\t42\n"
                             "\takqj\t\tt98\t\t765\t\t432\n"
                             "       * a comment between suit lines\n"
                             "\takq\t\tj1098\t\t765\t\t432\n"
                             "\takq\t\tjt9\t\t87\t\t65432\n";
    struct {
        const char* header;
        int number;
    } cases[] = {{"\t 7\t\tn", 7}, {"\t7 \t\tn", 7}, {"\t07\t\tn", 7}, {"\t  \t\tn", 0}, {"\xEF\xBB\xBF\t64\t\tn", 64}};
    for (auto& c : cases) {
        int numbers[MaxDeals];
        std::string text = std::string(c.header) + "\n" + deal;
        // The last box text, if any, is streamed so that a failure shows why the read was refused.
        ASSERT_EQ(ReadHandFile(dir.Write("lower.hnd", text), numbers, HandFileDestination::Session), HandFileOk)
            << (ui.texts.empty() ? "" : ui.texts.back());
        EXPECT_EQ(numbers[0], c.number);
        EXPECT_EQ(SessionDeals.Dealer[0], North);
        RankMask masks[4][4];
        ASSERT_TRUE(dealtest::MasksFromStrings(ExampleHands, masks));
        EXPECT_EQ(std::memcmp(SessionDeals.Hands[0], masks, sizeof masks), 0);
    }
    EXPECT_TRUE(ui.texts.empty());
}

TEST_F(HandFiles, ColumnsCountCharactersNotBytes) {
    std::vector<std::string> lines = ExampleLines();
    // "Süd" is three characters, so the '*' falls in column 8 by character count. By UTF-8 bytes
    // it would land in column 9.
    lines.insert(lines.begin(), "Süd    * seat names of another language");  // "*" in column 8
    // Three umlauts and five blanks put "12" in columns 9-10 and "W" in column 25, counted in
    // characters.
    lines[1] = "äöü     12              W";                                     // number in 9-10
    int numbers[MaxDeals];
    ASSERT_EQ(ReadHandFile(dir.Write("utf8.hnd", Join(lines)), numbers, HandFileDestination::Session), HandFileOk);
    EXPECT_EQ(numbers[0], 12);
    EXPECT_EQ(SessionDeals.Dealer[0], West);
}

TEST_F(HandFiles, BlankDealerReadsAsCodeFourAndTakesTheBoardRotation) {
    std::string text;
    for (int n = 1; n <= 6; ++n) {
        std::vector<std::string> lines = ExampleLines();
        // The header keeps only the number, leaving the dealer column blank.
        lines[0] = "         " + std::to_string(n);
        text += Join(lines);
    }
    std::istringstream in(text);
    HandFileParse parsed;
    // Parsing the stream directly shows the raw dealer code before any session is filled.
    ParseHandFile(in, parsed);
    ASSERT_EQ(parsed.Status, HandFileOk);
    ASSERT_EQ(parsed.Count, 6);
    EXPECT_EQ(parsed.Deals[0].Dealer, 4);

    int numbers[MaxDeals];
    ASSERT_EQ(ReadHandFile(dir.Write("blank.hnd", text), numbers, HandFileDestination::Session), HandFileOk);
    // Reading into the session turns code 4 into the dealer of the board number: 1 North, 2 East,
    // 3 South, 4 West, then around again.
    const int rotation[6] = {North, East, South, West, North, East};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(SessionDeals.Dealer[i], rotation[i]) << i;

    int selected[MaxDeals] = {0, 1};
    ASSERT_EQ(WriteHandFile(dir.path() + "out.hnd", selected, numbers, false, 0), HandFileOk);
    // The writer puts the resolved dealer into the file, so deal 2 gets an explicit "E". The 27
    // characters are the 25-column header plus CRLF.
    EXPECT_EQ(dir.Read("out.hnd").substr(0, 27), "         2              E\r\n");
    // Number 0 and number 64 both give West, the seat that 4 gets in the rotation above.
    EXPECT_EQ(StoredDealer(4, 0), West);
    EXPECT_EQ(StoredDealer(4, 64), West);
}

TEST_F(HandFiles, ThirtyThirdDealIsIgnored) {
    DealSession(32, 9);
    int selected[MaxDeals], numbers[MaxDeals];
    for (int i = 0; i < MaxDeals; ++i) selected[i] = 1, numbers[i] = i + 1;
    const std::string name = dir.path() + "full.hnd";
    ASSERT_EQ(WriteHandFile(name, selected, numbers, false, 0), HandFileOk);
    // A 33rd header with a dealer "Q" and a line that is not a deal follow the 32 written deals.
    // The read still succeeds, so nothing after the 32nd deal is checked.
    std::string text = twtest::ReadFileBytes(name) + "       *\r\n        33              Q\r\nnot a deal\r\n";
    int read[MaxDeals];
    ASSERT_EQ(ReadHandFile(dir.Write("full.hnd", text), read, HandFileDestination::Session), HandFileOk);
    EXPECT_EQ(SessionDeals.NumberOfDeals, 32);
    EXPECT_EQ(read[31], 32);
    EXPECT_TRUE(ui.texts.empty());
}

TEST_F(HandFiles, AppendingRenumbersAllDealsOfTheFile) {
    // A file of three deals, then deals 2 and 5 of the session appended.
    DealSession(3, 11);
    const SessionDealStore fileDeals = SessionDeals;
    int all[MaxDeals] = {1, 1, 1}, fileNumbers[MaxDeals] = {5, 6, 7};
    const std::string name = dir.path() + "club.hnd";
    // The file deals are written with numbers 5, 6 and 7.
    ASSERT_EQ(WriteHandFile(name, all, fileNumbers, false, 0), HandFileOk);

    DealSession(6, 12);
    const SessionDealStore session = SessionDeals;
    int buffered[MaxDeals];
    // Reading into AppendBuffer collects the file's three deals and does not touch the session.
    ASSERT_EQ(ReadHandFile(name, buffered, HandFileDestination::AppendBuffer), HandFileOk);
    EXPECT_EQ(AppendBuffer.Count, 3);
    EXPECT_EQ(std::memcmp(&session, &SessionDeals, sizeof session), 0);  // the session is untouched

    int selected[MaxDeals] = {0, 1, 0, 0, 1, 0};
    int numbers[MaxDeals] = {1, 2, 3, 4, 5, 6};
    // The three buffered deals are written first, then session deals 1 and 4. With renumbering on,
    // all five are numbered 1..5, including the file's own deals that were once 5..7.
    ASSERT_EQ(WriteHandFile(name, selected, numbers, true, AppendBuffer.Count), HandFileOk);
    int read[MaxDeals];
    ASSERT_EQ(ReadHandFile(name, read, HandFileDestination::Session), HandFileOk);
    ASSERT_EQ(SessionDeals.NumberOfDeals, 5);
    // Each entry points at one deal's four-by-four mask array: the file's three deals in order,
    // then the two appended session deals.
    const RankMask(*expected[5])[4] = {fileDeals.Hands[0], fileDeals.Hands[1], fileDeals.Hands[2], session.Hands[1],
                                        session.Hands[4]};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(read[i], i + 1);
        EXPECT_EQ(std::memcmp(SessionDeals.Hands[i], expected[i], sizeof session.Hands[0]), 0) << i;
    }
}

TEST_F(HandFiles, AnAppendThatFailsPartWayKeepsTheFileAsItWas) {
    DealSession(3, 15);
    int all[MaxDeals] = {1, 1, 1}, numbers[MaxDeals] = {1, 2, 3};
    const std::string name = dir.path() + "kept.hnd";
    ASSERT_EQ(WriteHandFile(name, all, numbers, false, 0), HandFileOk);
    const std::string before = twtest::ReadFileBytes(name);

    DealSession(2, 16);
    int buffered[MaxDeals];
    ASSERT_EQ(ReadHandFile(name, buffered, HandFileDestination::AppendBuffer), HandFileOk);
    {
        // While this object lives, writes fail partway through. The file must still keep its
        // earlier bytes, and the box names the file.
        twtest::FailingWrites full(100);
        EXPECT_EQ(WriteHandFile(name, all, numbers, false, AppendBuffer.Count), HandFileCannotOpen);
    }
    EXPECT_EQ(twtest::ReadFileBytes(name), before);
    ASSERT_EQ(ui.texts.size(), 1u);
    EXPECT_EQ(ui.texts[0], "Could not open the file.\n" + name);

    // Once the disk has room the same append goes through.
    ASSERT_EQ(ReadHandFile(name, buffered, HandFileDestination::AppendBuffer), HandFileOk);
    ASSERT_EQ(WriteHandFile(name, all, numbers, false, AppendBuffer.Count), HandFileOk);
    int read[MaxDeals];
    ASSERT_EQ(ReadHandFile(name, read, HandFileDestination::Session), HandFileOk);
    // The flags select three deals but the session has only two, so the file ends with 3 + 2 = 5
    // deals.
    EXPECT_EQ(SessionDeals.NumberOfDeals, 5);
}

TEST_F(HandFiles, MoreThanThirtyTwoDealsLeaveTheFileUntouched) {
    DealSession(20, 13);
    int all[MaxDeals], numbers[MaxDeals];
    for (int i = 0; i < MaxDeals; ++i) all[i] = i < 20, numbers[i] = i + 1;
    const std::string name = dir.path() + "twenty.hnd";
    ASSERT_EQ(WriteHandFile(name, all, numbers, true, 0), HandFileOk);
    const std::string before = twtest::ReadFileBytes(name);

    int buffered[MaxDeals];
    ASSERT_EQ(ReadHandFile(name, buffered, HandFileDestination::AppendBuffer), HandFileOk);
    // The file's 20 deals plus 20 selected make 40, over the 32-deal limit, so nothing is written.
    EXPECT_EQ(WriteHandFile(name, all, numbers, true, AppendBuffer.Count), HandFileTooManyDeals);
    EXPECT_EQ(twtest::ReadFileBytes(name), before);
    ASSERT_EQ(ui.texts.size(), 1u);
    EXPECT_EQ(ui.texts[0], "A hand file can hold at most 32 deals.");
}

TEST_F(HandFiles, NothingSelectedWritesNothingAndAFileThatCannotBeCreatedIsReported) {
    DealSession(2, 14);
    int none[MaxDeals] = {}, one[MaxDeals] = {1}, numbers[MaxDeals] = {1, 2};
    // With no deal selected the call still succeeds, but it creates no file.
    EXPECT_EQ(WriteHandFile(dir.path() + "none.hnd", none, numbers, true, 0), HandFileOk);
    EXPECT_FALSE(dir.Exists("none.hnd"));

    const std::string name = dir.path() + "no/such/folder.hnd";
    // A write that cannot create its file reports it with the file name on a second line.
    EXPECT_EQ(WriteHandFile(name, one, numbers, true, 0), HandFileCannotOpen);
    ASSERT_EQ(ui.texts.size(), 1u);
    EXPECT_EQ(ui.texts[0], "Could not open the file.\n" + name);
}

// A tab moves to the next column numbered 8k + 1, with columns counted in characters. After eight
// characters the cursor is already at column 9, so the tab goes on to 17 and adds eight blanks.
TEST(ExpandTabs, BlanksToTheNextColumnOfEightPlusOne) {
    struct {
        const char* in;
        std::string out;
    } cases[] = {
        {"a\tb", "a       b"},
        {"\t", "        "},
        {"12345678\tx", "12345678        x"},
        {"1234567\tx", "1234567 x"},
        {"ü\tx", "ü       x"},  // columns count characters
    };
    for (auto& c : cases) EXPECT_EQ(ExpandTabs(c.in), c.out) << c.in;
    // The result is capped at 255 characters.
    EXPECT_EQ(ExpandTabs(std::string(300, 'x')), std::string(255, 'x'));
    // The tab from column 255 would reach column 257, so only one blank fits and the "x" after it
    // is cut.
    EXPECT_EQ(ExpandTabs(std::string(254, 'x') + "\tx"), std::string(254, 'x') + " ");
}

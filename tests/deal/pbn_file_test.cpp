/*
 * Checks the PBN side of deal files: the exact text the writer produces, round trips through the
 * session store and through the hand-file format, how the parser treats comments, sections,
 * inherited tags and a left-out hand, the status and line number of each parse error, and the
 * choice of format by file name or first line. Parse feeds text held in memory straight to
 * ParsePbn. The fixture tests instead write files into dir and read them back into SessionDeals
 * with ReadDealFile. Messages the reader shows collect in ui.texts, so an empty list means none
 * appeared.
 */
#include "deal/pbn_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "deal/deal_file.h"
#include "deal/dealer.h"
#include "deal/hand_records.h"
#include "deal/save_options.h"
#include "deal_helpers.h"
#include "hand_file_fixture.h"
#include "model/game.h"

using namespace tw;

namespace {

// North, South, East, West.
const std::string Example[4] = {"T9763.765.765.87", "AK5.AKQJ.AKQ.AKQ", "42.432.432.65432", "QJ8.T98.JT98.JT9"};
// The same four hands as a PBN Deal value. It names N as the first seat and then goes clockwise,
// so the order is North, East, South, West, not the order of Example.
const char* ExampleDeal = "N:T9763.765.765.87 42.432.432.65432 AK5.AKQJ.AKQ.AKQ QJ8.T98.JT98.JT9";

// Each call gets a fresh PbnParse, whose Status, Count, Deals, LineNumber and Line the tests then
// inspect.
PbnParse Parse(const std::string& text) {
    std::istringstream in(text);
    PbnParse r;
    ParsePbn(in, r);
    return r;
}

// Lists a parsed deal's hands North, South, East, West whatever seat its Deal tag started from, so
// comparing with ExampleHands checks every seat.
std::string HandsOf(const HandFileDeal& d) {
    return dealtest::HandString(d.Masks[North]) + " " + dealtest::HandString(d.Masks[South]) + " " +
           dealtest::HandString(d.Masks[East]) + " " + dealtest::HandString(d.Masks[West]);
}
const std::string ExampleHands = Example[0] + " " + Example[1] + " " + Example[2] + " " + Example[3];

using PbnFiles = dealtest::HandFileFixture;

}  // namespace

TEST_F(PbnFiles, WriterGivesBoardDealerVulnerabilityAndDeal) {
    HandFileDeal d;
    d.Number = 5;
    d.Dealer = West;
    d.Vulnerability = VulEW;
    ASSERT_TRUE(dealtest::MasksFromStrings(Example, d.Masks));
    // The exact file text: two % header lines, a blank line, then one tag per line, all ended by
    // CR LF. Dealer West is written W, VulEW is written EW, and the Deal starts at North.
    EXPECT_EQ(PbnFileText(&d, 1, false),
              "% PBN 2.1\r\n% Lumen Tarnwick\r\n\r\n[Board \"5\"]\r\n[Dealer \"W\"]\r\n[Vulnerable \"EW\"]\r\n"
              "[Deal \"" +
                  std::string(ExampleDeal) + "\"]\r\n");
    // With the last argument true, the Board tag no longer carries d.Number 5 but reads 1.
    EXPECT_NE(PbnFileText(&d, 1, true).find("[Board \"1\"]"), std::string::npos);
}

TEST_F(PbnFiles, SessionWrittenAsPbnReadsBackIdentically) {
    DealSession(8, 77);
    // Vulnerabilities cycle through 0 to 3, so four different values have to survive the write and
    // the read.
    for (int i = 0; i < 8; ++i) SessionDeals.Vulnerability[i] = static_cast<std::uint8_t>(i % 4);
    // A copy taken before the memset below, to compare against once the file is read back.
    const SessionDealStore dealt = SessionDeals;
    int selected[MaxDeals] = {1, 1, 1, 1, 1, 1, 1, 1};
    // Board numbers out of order, including 0 and 64, come back in read[], so the file carries
    // these numbers rather than the deals' positions; 65 is refused, as ErrorsNameTheirLine shows.
    int numbers[MaxDeals] = {3, 7, 12, 1, 64, 0, 9, 33};
    const std::string name = dir.path() + "session.pbn";
    ASSERT_EQ(WriteDealFile(name, DealFileFormat::Pbn, selected, numbers, false, 0), HandFileOk);

    // Every byte is set to 0xFF, so any field the reader failed to fill would differ from dealt.
    std::memset(&SessionDeals, 0xFF, sizeof SessionDeals);
    int read[MaxDeals];
    ASSERT_EQ(ReadDealFile(name, read, HandFileDestination::Session), HandFileOk);
    EXPECT_EQ(SessionDeals.NumberOfDeals, 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(read[i], numbers[i]);
        EXPECT_EQ(SessionDeals.Dealer[i], dealt.Dealer[i]);
        EXPECT_EQ(SessionDeals.Vulnerability[i], dealt.Vulnerability[i]);
        EXPECT_EQ(std::memcmp(SessionDeals.Hands[i], dealt.Hands[i], sizeof dealt.Hands[i]), 0) << i;
    }
    EXPECT_TRUE(ui.texts.empty());
}

TEST_F(PbnFiles, HandFileConvertedToPbnAndBackIsTheSameFile) {
    for (int t10 : {1, 2}) {
        Opt.T10 = t10;
        DealSession(8, 2024);
        int selected[MaxDeals] = {1, 1, 1, 1, 1, 1, 1, 1};
        int numbers[MaxDeals] = {1, 2, 3, 4, 5, 6, 7, 8};
        // Hand file, session, PBN file, session, hand file again. Byte-equal hand files mean
        // nothing the hand format stores was lost on the way through PBN, and the numbers read at
        // each step feed the next write.
        ASSERT_EQ(WriteDealFile(dir.path() + "a.hnd", DealFileFormat::Hand, selected, numbers, false, 0), HandFileOk);

        int read[MaxDeals];
        ASSERT_EQ(ReadDealFile(dir.path() + "a.hnd", read, HandFileDestination::Session), HandFileOk);
        ASSERT_EQ(WriteDealFile(dir.path() + "a.pbn", DealFileFormat::Pbn, selected, read, false, 0), HandFileOk);
        ASSERT_EQ(ReadDealFile(dir.path() + "a.pbn", read, HandFileDestination::Session), HandFileOk);
        ASSERT_EQ(WriteDealFile(dir.path() + "b.hnd", DealFileFormat::Hand, selected, read, false, 0), HandFileOk);
        EXPECT_EQ(dir.Read("b.hnd"), dir.Read("a.hnd"));
    }
    EXPECT_TRUE(ui.texts.empty());
}

TEST_F(PbnFiles, ReadsCommentsSectionsInheritanceAndALeftOutHand) {
    // Four games. Game 1 has % header lines, tag names and values in any case, lowercase cards, 10
    // for a ten and a Deal starting at East; a ; comment and a { } note spanning a blank line hide
    // the Deal tags inside them. Game 2 has no Board and leaves North out as -, to be filled with
    // the cards left over. Game 3 puts two tags on one line and gives # for Vulnerable and Deal.
    const PbnParse r = Parse(
        "\xEF\xBB\xBF% PBN 2.1\r\n"
        "% EXPORT\r\n"
        "[Event \"Club night\"]\r\n"
        "[Board \"7\"]\r\n"
        "[dealer \"s\"]\r\n"
        "[Vulnerable \"Both\"]\r\n"
        "[Deal \"e:42.432.432.65432 ak5.akqj.akq.akq QJ8.T98.J1098.JT9 T9763.765.765.87\"]\r\n"
        "[Auction \"S\"]\r\n"
        "1C Pass 1S Pass ; not a tag [Deal \"N:\"]\r\n"
        "{ a note [Deal \"N:nonsense\"]\r\n"
        "\r\n"
        "  still the note }\r\n"
        "[Play \"W\"]\r\n"
        "SQ S4 SA S3\r\n"
        "*\r\n"
        "\r\n"
        "[Event \"#\"]\r\n"
        "[Deal \"W:QJ8.T98.JT98.JT9 - 42.432.432.65432 AK5.AKQJ.AKQ.AKQ\"]\n"
        "\n"
        "[Board \"12\"] [Dealer \"W\"]\n"
        "[Vulnerable \"#\"]\n"
        "[Deal \"#\"]\n"
        "[Board \"13\"]\n"
        "[Deal \"" +
        std::string(ExampleDeal) + "\"]\n");
    ASSERT_EQ(r.Status, HandFileOk) << r.LineNumber << " " << r.Line;
    // The blank line inside the note does not end game 1, and game 4 counts as its own game though
    // no blank line precedes it.
    ASSERT_EQ(r.Count, 4);
    struct Expected {
        int number, dealer, vul;
    };
    // The second game has no Board, Dealer or Vulnerable: its position, dealer code 4 (the
    // rotation is applied when it is stored), none.
    const Expected expected[4] = {{7, South, VulBoth}, {2, 4, VulNone}, {12, West, VulBoth}, {13, 4, VulNone}};
    // Vulnerable # in game 3 gives Both, the value game 1 set, though game 2 gave none. Game 4 has
    // no Dealer tag and does not take West from game 3.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r.Deals[i].Number, expected[i].number) << i;
        EXPECT_EQ(r.Deals[i].Dealer, expected[i].dealer) << i;
        EXPECT_EQ(r.Deals[i].Vulnerability, expected[i].vul) << i;
        EXPECT_EQ(HandsOf(r.Deals[i]), ExampleHands) << i;
    }
}

TEST_F(PbnFiles, ReadsAtMost32DealsAndIgnoresTheRest) {
    std::string text;
    for (int i = 0; i < 32; ++i) text += "[Deal \"" + std::string(ExampleDeal) + "\"]\n\n";
    // A 33rd game whose Deal would be refused; the Ok status shows the parser stops before reading
    // it.
    text += "[Deal \"N:broken\"]\n";
    const PbnParse r = Parse(text);
    EXPECT_EQ(r.Status, HandFileOk);
    EXPECT_EQ(r.Count, 32);
    // Without Board tags the number is the game's position, so the last kept game is 32.
    EXPECT_EQ(r.Deals[31].Number, 32);
}

TEST_F(PbnFiles, ErrorsNameTheirLine) {
    const std::string deal = ExampleDeal;
    struct Case {
        std::string text;
        int status, line;
    };
    const Case cases[] = {
        {"[Event \"x\"]\n[Deal \"N:AK5.AKQJ.AKQ.AKQ\n", PbnBadTag, 2},
        {"[Board 7]\n", PbnBadTag, 1},
        {"[Board \"7\"\n", PbnBadTag, 1},
        {"\n\n[Board \"65\"]\n[Deal \"" + deal + "\"]\n", HandFileBadNumber, 3},
        {"[Board \"x1\"]\n[Deal \"" + deal + "\"]\n", HandFileBadNumber, 1},
        {"[Dealer \"X\"]\n[Deal \"" + deal + "\"]\n", HandFileBadDealer, 1},
        {"[Vulnerable \"Red\"]\n[Deal \"" + deal + "\"]\n", PbnBadVulnerable, 1},
        {"[Deal \"X:T9763.765.765.87 - - -\"]\n", PbnBadDeal, 1},
        {"[Deal \"N:T9763.765.765.87 42.432.432.65432 AK5.AKQJ.AKQ.AKQ\"]\n", PbnBadDeal, 1},
        {"[Deal \"N:T9763.765.765.87 42.432.432.65432 AK5.AKQJ.AKQ.AKQ QJ8.T98.JT98.JT9 -\"]\n", PbnBadDeal, 1},
        {"[Deal \"N:T9763.765.765 42.432.432.65432 AK5.AKQJ.AKQ.AKQ -\"]\n", PbnBadHand, 1},
        {"[Deal \"N:T9763.765.765.8X 42.432.432.65432 AK5.AKQJ.AKQ.AKQ -\"]\n", HandFileBadCard, 1},
        {"[Deal \"N:T9763.765.765.87 42.432.432.65432 AK5.AKQJ.AKQ.AKQ QJ8.T98.JT98.JT8\"]\n", HandFileDuplicateCard,
         1},
        {"[Deal \"N:T9763.765.765.8 42.432.432.65432 AK5.AKQJ.AKQ.AKQ7 QJ8.T98.JT98.JT9\"]\n", HandFileBadHandSize, 1},
        {"[Deal \"N:T9763.765.765.87 - AK5.AKQJ.AKQ.AKQ -\"]\n", PbnMissingHands, 1},
        {"[Event \"x\"]\n{ a note\n\n[Deal \"" + deal + "\"]\n", PbnOpenComment, 2},
        {"% only a header\n\n{ and a note }\n[Event \"x\"]\n", HandFileNoDeals, 0},
        {"", HandFileNoDeals, 0},
    };
    for (const Case& c : cases) {
        const PbnParse r = Parse(c.text);
        EXPECT_EQ(r.Status, c.status) << c.text;
        EXPECT_EQ(r.LineNumber, c.line) << c.text;
    }
}

// A failed read must leave the session as it was; NumberOfDeals 3 marks it.
TEST_F(PbnFiles, ErrorBoxShowsTheLineAndKeepsTheSession) {
    SessionDeals.NumberOfDeals = 3;
    // A .txt name, but the first line makes it PBN, so the PBN error text is shown.
    const std::string name =
        dir.Write("bad.txt", "% PBN 2.1\r\n\r\n[Dealer \"X\"]\r\n[Deal \"" + std::string(ExampleDeal) + "\"]\r\n");
    EXPECT_EQ(ReadDealFile(name, nullptr, HandFileDestination::Session), HandFileBadDealer);
    ASSERT_EQ(ui.texts.size(), 1u);
    // The message gives the line number, counting the header and blank lines, then the whole line
    // in brackets, then the reason.
    EXPECT_EQ(ui.texts[0], "PBN file format error.\nLine 3: [[Dealer \"X\"]]\nThe dealer must be N, S, E or W.");
    EXPECT_EQ(SessionDeals.NumberOfDeals, 3);

    const std::string nothing = dir.Write("empty.pbn", "");
    EXPECT_EQ(ReadDealFile(nothing, nullptr, HandFileDestination::Session), HandFileNoDeals);
    EXPECT_EQ(ui.texts.back(), "PBN file format error.\nThe file contains no deals.");
    EXPECT_EQ(ReadDealFile(dir.path() + "missing.pbn", nullptr, HandFileDestination::Session), HandFileCannotOpen);
    EXPECT_EQ(ui.texts.back(), "Could not open the file.");
}

TEST(DealFileFormat, ByNameOrFirstLine) {
    struct Case {
        const char* name;
        std::string head;
        DealFileFormat format;
    };
    // A .pbn extension in any case decides alone, even over a hand-file line. Otherwise a first
    // text starting with %, [ or { means PBN, even under a .hnd name and after leading blank lines
    // or spaces. Anything else, an empty head included, means Hand.
    const Case cases[] = {
        {"deals.pbn", "", DealFileFormat::Pbn},
        {"DEALS.PBN", "         1              N", DealFileFormat::Pbn},
        {"deals.txt", "\r\n% PBN 2.1\r\n", DealFileFormat::Pbn},
        {"deals.hnd", "\xEF\xBB\xBF  [Event \"x\"]", DealFileFormat::Pbn},
        {"deals", "{ note }", DealFileFormat::Pbn},
        {"deals.hnd", "         1              N\r\n", DealFileFormat::Hand},
        {"deals.txt", "       *\r\n", DealFileFormat::Hand},
        {"deals", "", DealFileFormat::Hand},
    };
    for (const Case& c : cases) EXPECT_EQ(DealFileFormatOf(c.name, c.head), c.format) << c.name << " " << c.head;
}

TEST_F(PbnFiles, HandRecordsSavedAsPbnOrAppendedToAPbnFileOfAnotherProgram) {
    DealSession(8, 31);
    // Deals 1, 3 and 5 of the eight are selected.
    int three[MaxDeals] = {1, 0, 1, 0, 1};
    const std::string fresh = dir.path() + "new.pbn";
    ASSERT_EQ(SaveHandRecords(fresh, SaveNew, three, DealFileFormat::Pbn), HandFileOk);
    EXPECT_EQ(dir.Read("new.pbn").substr(0, 11), "% PBN 2.1\r\n");

    // Another program's file keeps its text; the deals follow, numbered on.
    const std::string theirs = "% PBN 2.1\r\n[Event \"Club\"]\r\n[Board \"1\"]\r\n[Deal \"" + std::string(ExampleDeal) +
                               "\"]\r\n[Auction \"N\"]\r\n1C Pass\r\n\r\n[Board \"2\"]\r\n[Deal \"" +
                               std::string(ExampleDeal) + "\"]\r\n{ no line end at the end }";
    // Their file ends without a line end; the read below still finds all five deals after the
    // append.
    const std::string club = dir.Write("club.pbn", theirs);
    // Hand is asked for, yet the file reads back as PBN with their text unchanged at its start.
    ASSERT_EQ(SaveHandRecords(club, SaveAppend, three, DealFileFormat::Hand), HandFileOk);
    EXPECT_EQ(dir.Read("club.pbn").substr(0, theirs.size()), theirs);
    int numbers[MaxDeals];
    ASSERT_EQ(ReadDealFile(club, numbers, HandFileDestination::Session), HandFileOk);
    ASSERT_EQ(SessionDeals.NumberOfDeals, 5);
    // The appended deals are numbered 3, 4 and 5, carrying on from their Board 2.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(numbers[k], k + 1);

    // A hand file appended to stays a hand file whatever type was chosen.
    DealSession(8, 31);
    ASSERT_EQ(SaveHandRecords(dir.path() + "old.hnd", SaveNew, three), HandFileOk);
    ASSERT_EQ(SaveHandRecords(dir.path() + "old.hnd", SaveAppend, three, DealFileFormat::Pbn), HandFileOk);
    EXPECT_EQ(DealFileFormatOfFile(dir.path() + "old.hnd"), DealFileFormat::Hand);
    EXPECT_EQ(ReadDealFile(dir.path() + "old.hnd", numbers, HandFileDestination::Session), HandFileOk);
    // Three deals from the first save and three appended.
    EXPECT_EQ(SessionDeals.NumberOfDeals, 6);
    EXPECT_TRUE(ui.texts.empty());
}

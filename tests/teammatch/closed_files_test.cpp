/*
 * Tests the reading of closed-room deal files, result lines and result files, the pick-up of
 * results from a folder of result files, and the last-session file. Deal texts come from the main
 * program's writer and the auto-player fixture and are then edited by string replacement into
 * accepted variants and into format errors. Result lines and session texts are checked both for
 * their exact layout and for reading back into the same fields. A result file cut at every length
 * shows that a result counts only once its line end is present.
 */
#include "teammatch/closed_files.h"

#include <gtest/gtest.h>

#include <sstream>

#include "autoplayer/closed_room_fixture.h"
#include "support/temp_dir.h"

using namespace tw;
using twtest::TempDir;

namespace {

// Wraps text in a stream so each case parses from memory.
ClosedDealsStatus Parse(const std::string& text, ClosedDeals& out) {
    std::istringstream in(text);
    return ParseClosedDeals(in, out);
}

// One deal in which South holds the spades, North the hearts, West the diamonds, East the
// clubs, as the main program writes it.
std::string SuitPerSeatText() {
    const HandFileDeal d = twtest::SuitPerSeatDeal(1, North, 2);
    // The last argument is the same flag the first test loops over as tenAsT, so this text spells
    // the ten as T, as the "AKQJT98765432" replacements below expect.
    return HandFileText(&d, 1, false, true);
}

// Replaces only the first occurrence and records a failure naming from when it is absent, so a
// case whose text no longer appears fails instead of quietly testing the unchanged base.
std::string Replace(std::string s, const std::string& from, const std::string& to) {
    const std::size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

// The deal number ends in column 10 and the dealer sits in column 25; each suit line has 8 leading
// spaces and four 16-column holdings, and the first holding of this spades line reads back as
// South's.
const std::string Header = "         1              N";
const std::string SpadesLine = "        AKQJT98765432   -               -               -               ";

}  // namespace

TEST(ClosedDeals, ReadsBackWhatTheMainProgramWrites) {
    // Both spellings of the ten must read back to the same cards.
    for (bool tenAsT : {true, false}) {
        HandFileDeal deals[3] = {twtest::ShuffledDeal(1, 7, East), twtest::ShuffledDeal(2, 12, West),
                                 twtest::ShuffledDeal(3, 64, South)};
        ClosedDeals read;
        // ASSERT stops the case on a bad status or count, so Deals is never read past what was
        // parsed.
        ASSERT_EQ(Parse(HandFileText(deals, 3, false, tenAsT), read), ClosedDealsStatus::Ok);
        ASSERT_EQ(read.Count, 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(read.Deals[i].Number, deals[i].Number);
            EXPECT_EQ(read.Deals[i].Dealer, deals[i].Dealer);
            for (int s = 0; s < 4; ++s)
                for (int u = 0; u < 4; ++u) EXPECT_EQ(read.Deals[i].Masks[s][u], deals[i].Masks[s][u]);
        }
    }
}

struct GoodCase {
    const char* name;
    std::string text;
    int count;
    int number;  // of the first deal
    int dealer;
};

TEST(ClosedDeals, AcceptedVariants) {
    const std::string base = SuitPerSeatText();
    const std::string all10 = "        AKQJ1098765432  -               -               -               ";
    // Count 0 cases leave number and dealer unchecked; "ten as 10" uses 14 of the 16 columns, a
    // blank dealer column is expected to read back as 4, and 64 with a lower-case w is accepted
    // where 65 is refused below.
    const GoodCase cases[] = {
        {"as written", base, 1, 1, North},
        {"lower case", Replace(base, "AKQJT98765432", "akqjt98765432"), 1, 1, North},
        {"LF line ends",
         [&] {
             std::string s = base;
             // Erases only the '\r' of each "\r\n", leaving LF line ends.
             for (std::size_t at; (at = s.find("\r\n")) != std::string::npos;) s.erase(at, 1);
             return s;
         }(),
         1, 1, North},
        {"byte-order mark", "\xEF\xBB\xBF" + base, 1, 1, North},
        {"tabs", Replace(base, SpadesLine, "\tAKQJT98765432\t-\t\t-\t\t-"), 1, 1, North},
        {"ten as 10 fills 14 columns", Replace(base, SpadesLine, all10), 1, 1, North},
        {"number with a leading zero", Replace(base, Header, "        01              N"), 1, 1, North},
        {"number 64, dealer in lower case", Replace(base, Header, "        64              w"), 1, 64, West},
        {"blank dealer", Replace(base, Header, "         1               "), 1, 1, 4},
        {"comment before and between", "       * note\r\n" + Replace(base, SpadesLine, SpadesLine + "\r\n       *x"), 1,
         1, North},
        {"no deal at all", "\r\n       *\r\n   \r\n", 0, 0, 0},
        {"empty file", "", 0, 0, 0},
    };
    for (const GoodCase& c : cases) {
        ClosedDeals read;
        ASSERT_EQ(Parse(c.text, read), ClosedDealsStatus::Ok) << c.name;
        ASSERT_EQ(read.Count, c.count) << c.name;
        // With no deal read, only the status and count are checked.
        if (c.count == 0) continue;
        EXPECT_EQ(read.Deals[0].Number, c.number) << c.name;
        EXPECT_EQ(read.Deals[0].Dealer, c.dealer) << c.name;
        // South's full spade suit shows the holdings, not just the header, came through each
        // variant.
        EXPECT_EQ(read.Deals[0].Masks[South][Spades], FullSuit) << c.name;
    }
}

TEST(ClosedDeals, EveryViolationIsAFormatError) {
    const std::string base = SuitPerSeatText();
    const std::string clubsLine = "        -               -               -               AKQJT98765432   \r\n";
    const std::string heartsLine = "        -               -               AKQJT98765432   -               ";
    std::vector<HandFileDeal> many;
    // 33 deals written by the main program's own writer are expected to be refused, while 3 are
    // read in the first test.
    for (int i = 0; i < 33; ++i) many.push_back(twtest::ShuffledDeal(i, i + 1, North));
    // Each case breaks one rule of a valid text: "three suit lines" removes the clubs line with
    // its line end, while "blank line as a suit line" keeps the hearts line's end and leaves an
    // empty line; "a seat of 12 cards" moves the 2 to another seat, and "1 without 0" writes the
    // ten as a lone 1.
    const std::pair<const char*, std::string> cases[] = {
        {"three suit lines", Replace(base, clubsLine, "")},
        {"number in column 9, column 10 blank", Replace(base, Header, "        1               N")},
        {"two blank number columns", Replace(base, Header, "                        N")},
        {"number 65", Replace(base, Header, "        65              N")},
        {"number with a letter", Replace(base, Header, "        1A              N")},
        {"dealer X", Replace(base, Header, "         1              X")},
        {"not a card", Replace(base, "AKQJT98765432   -", "AKQJT9876543X   -")},
        {"card twice in a holding", Replace(base, "AKQJT98765432   -", "AKQJT98765422   -")},
        {"card in two holdings",
         Replace(base, heartsLine, "        2               -               AKQJT98765432   -")},
        {"card missing from the suit", Replace(base, "AKQJT98765432   -", "AKQJT9876543    -")},
        {"a seat of 12 cards", Replace(base, "AKQJT98765432   -", "AKQJT9876543    2")},
        {"1 without 0", Replace(base, "AKQJT98765432   -", "AKQJ198765432   -")},
        {"blank line as a suit line", Replace(base, heartsLine, "")},
        {"33 deals", HandFileText(many.data(), 33, false, true)},
    };
    for (const auto& [name, text] : cases) {
        ClosedDeals read;
        // EXPECT rather than ASSERT, so every case that is not refused is reported.
        EXPECT_EQ(Parse(text, read), ClosedDealsStatus::FormatError) << name;
    }
}

TEST(ClosedDeals, MissingFileIsNotFound) {
    TempDir dir;
    ClosedDeals read;
    EXPECT_EQ(ParseClosedDealsFile(dir.path() + "CLOSED.HND", read), ClosedDealsStatus::NotFound);
    // A path naming a folder is treated like a missing file.
    EXPECT_EQ(ParseClosedDealsFile(dir.path(), read), ClosedDealsStatus::NotFound);  // a folder
}

TEST(ResultLine, Layout) {
    // The fields are 4, 2, 3 and 6 columns wide: contract, declarer digit (North 0, South 1, East
    // 2, West 3, passed out 5), result and score, so "-13" and "-1300" fill their fields with no
    // space before them.
    const std::pair<ClosedResult, std::string> cases[] = {
        {{"3N  ", South, 4, 430}, "3N   1  4   430"},     {{"P.O.", DeclarerPassedOut, 0, 0}, "P.O. 5  0     0"},
        {{"4S  ", West, -2, 100}, "4S   3 -2   100"},     {{"3N  ", East, 3, -600}, "3N   2  3  -600"},
        {{"7N  ", North, -13, -1300}, "7N   0-13 -1300"},
    };
    for (const auto& [result, text] : cases) {
        EXPECT_EQ(ResultLineText(result), text);
        ClosedResult back;
        ASSERT_TRUE(ParseResultLine(text, back)) << text;
        EXPECT_EQ(back.Contract, result.Contract);
        EXPECT_EQ(back.Declarer, result.Declarer);
        EXPECT_EQ(back.Result, result.Result) << text;
        EXPECT_EQ(back.Score, result.Score);
    }
}

// Each refused line breaks one field: too short, a score of "43" or "4x0", level 8, strain Z, a
// third contract letter, declarer 5 with a contract, a seat with P.O., a blank contract, or a "+"
// sign.
TEST(ResultLine, LinesNotWrittenByTheAutoPlayerAreRefused) {
    for (const char* line :
         {"", "3N   1", "3N   1  4", "3N   1  4   43", "3N   1  4   4x0", "8N   1  4   430", "3Z   1  4   430",
          "3NX  1  4   430", "3N   5  4   430", "P.O. 1  0     0", "    4  0     0", "3N   1 +4   430"}) {
        ClosedResult r;
        EXPECT_FALSE(ParseResultLine(line, r)) << '"' << line << '"';
    }
}

TEST(ResultFile, States) {
    const std::string record = "<Hand Record>\r\n";
    struct Case {
        std::string text;
        ResultFileState state;
        std::string status;
    } cases[] = {
        {"", ResultFileState::NotFinished, ""},
        {"\r\n", ResultFileState::NotFinished, ""},
        {"\r\n\r\n", ResultFileState::NotFinished, ""},
        {"\r\n3N   1", ResultFileState::NotFinished, ""},
        {"\r\n3N   1  4   430", ResultFileState::NotFinished, ""},  // no line end yet
        {"Error: /p/CLOSED.HND file", ResultFileState::NotFinished, ""},
        {"\r\n3N   1  4   430\r\n" + record, ResultFileState::Finished, ""},
        {"\n3N   1  4   430\n", ResultFileState::Finished, ""},
        {"Error: /p/CLOSED.HND file format error.\r\n", ResultFileState::Error,
         "Error: /p/CLOSED.HND file format error."},
    };
    // Expected: a result line needs its line end to count, with CR-LF or LF alone; an "Error:"
    // line counts only once ended, and its text comes back without the line end.
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        const ResultFileRead r = ParseResultFile(in);
        EXPECT_EQ(r.State, c.state) << c.text;
        EXPECT_EQ(r.StatusText, c.status);
    }
}

// A file cut anywhere, as a killed auto player leaves it: its result counts only when the whole
// result line and its line end are there, and then it is the right one.
TEST(ResultFile, EveryPrefixOfAFileBeingWritten) {
    // The result line with its CR-LF is 19 characters; every cut shorter than that must read
    // NotFinished, and every longer cut, including the trailing record line in part or whole, the
    // same 4 and 420.
    const std::string line = "\r\n4S   0  4   420\r\n";
    const std::string whole = line + "<Hand Record>\r\n";
    for (std::size_t n = 0; n <= whole.size(); ++n) {
        std::istringstream in(whole.substr(0, n));
        const ResultFileRead r = ParseResultFile(in);
        if (n < line.size()) {
            EXPECT_EQ(r.State, ResultFileState::NotFinished) << n;
            continue;
        }
        ASSERT_EQ(r.State, ResultFileState::Finished) << n;
        EXPECT_EQ(r.Result.Score, 420);
        EXPECT_EQ(r.Result.Result, 4);
    }
}

TEST(ResultFile, PickUpFindsNamesWhateverTheirCase) {
    TempDir dir;
    DealRecord records{};
    // Deals without a closed result are marked DeclarerNotDecided before the pick-up.
    for (int& d : records.ClosedDeclarer) d = DeclarerNotDecided;
    dir.Write("autorslt.b1", "\r\n3N   1  4   430\r\n");
    dir.Write("AUTORSLT.B3", "");  // still being played
    dir.Write("AutoRslt.B4", "\r\nP.O. 5  0     0\r\n");
    // File suffixes B1 to B4 fill indexes 0 to 3 whatever the case of the names: B2 is missing and
    // B3 is empty, so indexes 1 and 2 stay undecided; LastDealDone is expected once deal 4, the
    // last of 4, has a result.
    ClosedResultsPickup p = CollectClosedResults(dir.path(), 4, records);
    EXPECT_EQ(p.ErrorText, "");
    EXPECT_TRUE(p.LastDealDone);
    EXPECT_EQ(records.ClosedContract[0], "3N  ");
    EXPECT_EQ(records.ClosedDeclarer[0], South);
    EXPECT_EQ(records.ClosedResult[0], 4);
    EXPECT_EQ(records.ClosedScore[0], 430);
    EXPECT_EQ(records.ClosedDeclarer[1], DeclarerNotDecided);
    EXPECT_EQ(records.ClosedDeclarer[2], DeclarerNotDecided);
    EXPECT_EQ(records.ClosedDeclarer[3], DeclarerPassedOut);

    // A deal whose result has been taken is not read again; a StatusLine stops the pick-up.
    dir.Write("autorslt.b1", "\r\n7C   0  1  2140\r\n");
    dir.Write("AUTORSLT.B2", "Error: something\r\n");
    dir.Write("AUTORSLT.B3", "\r\n1N   3  1   -90\r\n");
    p = CollectClosedResults(dir.path(), 4, records);
    EXPECT_EQ(p.ErrorText, "Error: something");
    EXPECT_EQ(records.ClosedContract[0], "3N  ");
    EXPECT_EQ(records.ClosedDeclarer[2], DeclarerNotDecided);
}

namespace {

// Open room: deal 1 played and deal 2 passed out; closed room: deals 1 and 2 as well, 7N down 11
// on deal 3, and 1N by East on deals 4 to 8.
DealRecord SampleRecords() {
    DealRecord r{};
    for (int i = 0; i < MaxDeals; ++i) {
        r.Contract[i] = NoContract;
        r.Declarer[i] = r.ClosedDeclarer[i] = DeclarerNotDecided;
        r.ClosedContract[i] = NoContract;
    }
    r.Contract[0] = "4S  ", r.Declarer[0] = North, r.Result[0] = 4, r.Score[0] = 420;
    r.ClosedContract[0] = "4S  ", r.ClosedDeclarer[0] = South, r.ClosedResult[0] = -1, r.ClosedScore[0] = -50;
    r.Contract[1] = "P.O.", r.Declarer[1] = DeclarerPassedOut;
    r.ClosedContract[1] = "P.O.", r.ClosedDeclarer[1] = DeclarerPassedOut;
    r.ClosedContract[2] = "7N  ", r.ClosedDeclarer[2] = West, r.ClosedResult[2] = -11, r.ClosedScore[2] = 1100;
    for (int i = 3; i < 8; ++i)
        r.ClosedContract[i] = "1N  ", r.ClosedDeclarer[i] = East, r.ClosedResult[i] = 1, r.ClosedScore[i] = -90;
    return r;
}

}  // namespace

TEST(LastSession, Layout) {
    const std::string text = LastSessionText(8, SampleRecords());
    const std::vector<std::string> lines = twtest::CrLfLines(text);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], " 8 IMPs          ");
    EXPECT_EQ(lines[1], "4S   0  4   420     4S   1 -1   -50");
    EXPECT_EQ(lines[2], "P.O. 5  0     0     P.O. 5  0     0");
    // An open-room deal not played is written with a blank contract and declarer digit 4, with
    // zero result and score.
    EXPECT_EQ(lines[3], "     4  0     0     7N   3-11  1100");
    // Each deal line is two 15-column results with 5 spaces between them.
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(lines[i].size(), 35u);
}

TEST(LastSession, ReadsBackAndContinuesAfterTheLastDealPlayed) {
    const DealRecord saved = SampleRecords();
    std::istringstream in(LastSessionText(8, saved));
    LastSession s;
    ASSERT_EQ(ParseLastSession(in, 8, s), LastSessionStatus::Ok);
    DealRecord r = SampleRecords();
    // Declarers are reset so that only the session file can restore them.
    for (int i = 0; i < MaxDeals; ++i) r.ClosedDeclarer[i] = DeclarerNotDecided, r.Declarer[i] = DeclarerNotDecided;
    // The open room played deals 1 and 2, so play is expected to resume at index 2.
    EXPECT_EQ(ApplyLastSession(s, r), 2);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(r.Contract[i], saved.Contract[i]);
        EXPECT_EQ(r.Declarer[i], saved.Declarer[i]);
        EXPECT_EQ(r.Result[i], saved.Result[i]);
        EXPECT_EQ(r.Score[i], saved.Score[i]);
        EXPECT_EQ(r.ClosedContract[i], saved.ClosedContract[i]);
        EXPECT_EQ(r.ClosedDeclarer[i], saved.ClosedDeclarer[i]);
        EXPECT_EQ(r.ClosedResult[i], saved.ClosedResult[i]) << i;
        EXPECT_EQ(r.ClosedScore[i], saved.ClosedScore[i]);
    }

    // The last deal of the session played: the next session starts from the first deal.
    DealRecord all = saved;
    // With deal 8 played in the open room too, resuming is expected at index 0.
    all.Contract[7] = "1N  ", all.Declarer[7] = South, all.Result[7] = 1, all.Score[7] = 90;
    std::istringstream in2(LastSessionText(8, all));
    ASSERT_EQ(ParseLastSession(in2, 8, s), LastSessionStatus::Ok);
    EXPECT_EQ(ApplyLastSession(s, r), 0);
}

TEST(LastSession, FilesThatDoNotFitTheSession) {
    const std::string good = LastSessionText(8, SampleRecords());
    const std::string firstDeal = "4S   0  4   420     4S   1 -1   -50";
    // The empty file, a " 7 IMPs" header for 8 deals and a file cut before its last deal line are
    // Mismatch; a bad field inside a deal line is BadLine.
    const std::pair<std::string, LastSessionStatus> cases[] = {
        {"", LastSessionStatus::Mismatch},
        {" 7 IMPs          \r\n" + good.substr(good.find('\n') + 1), LastSessionStatus::Mismatch},
        {good.substr(0, good.rfind("     4  0     0     1N")), LastSessionStatus::Mismatch},
        {Replace(good, firstDeal, "4S   0  x   420     4S   1 -1   -50"), LastSessionStatus::BadLine},
        {Replace(good, firstDeal, "4S   0  4   420     4S   1 -1"), LastSessionStatus::BadLine},
        {Replace(good, firstDeal, "4S   0  4   420     9S   1 -1   -50"), LastSessionStatus::BadLine},
    };
    for (const auto& [text, status] : cases) {
        std::istringstream in(text);
        LastSession s;
        // Only the first 60 characters of the text go into the failure message.
        EXPECT_EQ(ParseLastSession(in, 8, s), status) << text.substr(0, 60);
    }
}

/*
 * Tests of twauto's closed room: the parsing of its three command-line values, the start-up errors
 * and the files they leave, the ready states read from TW.INI, the loop that one AutoTimerTick
 * runs over the deals of CLOSED.HND, and the result line with its score. Each test builds a
 * temporary program folder through AutoFolder, writes TW.INI and CLOSED.HND, calls AutoStartUp and
 * then AutoTimerTick, and checks the global Auto and Signals and the files left behind. The tests
 * that need the engine to choose cards skip themselves while it cannot.
 */
#include "autoplayer/autoplayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "autoplayer/record_check.h"
#include "platform/platform.h"
#include "support/temp_dir.h"

using namespace tw;
using twtest::TempDir;

namespace {

// TW.INI text with CRLF line ends; debugMode 0 is the normal run, while 1 and 2 are development
// modes (1 shows the Start button below, 2 ignores the stop flag).
std::string Settings(int debugMode, int symbolNo = 0, int language = 1) {
    return "[Tarnwick]\r\nSymbolNo=" + std::to_string(symbolNo) + "\r\nLanguage=" + std::to_string(language) +
           "\r\nPlayLevel=1\r\n[Development Options]\r\nAutoplayDebugMode=" + std::to_string(debugMode) + "\r\n";
}

std::string HandFile(const std::vector<HandFileDeal>& deals) {
    return HandFileText(deals.data(), static_cast<int>(deals.size()), false, true);
}

// n passed-out deals numbered 11, 12, ...
std::vector<HandFileDeal> PassedOutDeals(int n) {
    // Board numbers start at 11, so with n = 3 the deals are boards 11, 12 and 13, which is why
    // the checks expect 10 + p for position p.
    std::vector<HandFileDeal> deals;
    for (int i = 0; i < n; ++i) deals.push_back(twtest::SuitPerSeatDeal(11 + i, i % 4, i));
    return deals;
}

// A program folder for one test; the hooks are put back at the end.
struct AutoFolder {
    TempDir dir;
    AutoFolder() { SetProgramFolder(dir.path()); }
    // Auto and the hooks are global, so each folder closes the open files and clears both hooks
    // before the next test runs.
    ~AutoFolder() {
        CloseAutoFiles();
        SetPumpMessagesHook(nullptr);
        SetDateTimeTextHook(nullptr);
    }
    // The name is appended directly to dir.path(), which ends in a separator, as the expected
    // error texts also show.
    std::string Path(const std::string& name) const { return dir.path() + name; }
    std::vector<std::string> Files() const {
        // Sorted in byte order, so upper-case names come before lower-case ones ("Closed.Rec"
        // before "autorslt.b2"), and a comparison with a literal list does not depend on the
        // directory's order.
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    int Records() const {
        const std::string rec = dir.Read("CLOSED.REC");
        int n = 0;
        // Each "<Hand Record>" found is counted once; ++at moves the search past it; one header
        // per deal written to CLOSED.REC.
        for (std::size_t at = 0; (at = rec.find("<Hand Record>", at)) != std::string::npos; ++at) ++n;
        return n;
    }
};

// Level 3, ten's spelling 1, lead from ace-king 1, as the CommandLine case for these values shows.
const std::vector<std::string> Run311 = {"3", "1", "1"};

}  // namespace

// No values give None with the defaults 2, 1, 0; a fourth value is ignored; the level is brought
// into 1..4 (9 becomes 4, -1 becomes 1) while a ten's spelling of 2 is kept; fewer than three
// values, a non-integer, an empty value, a leading space or a number too large is Invalid.
TEST(AutoParameters, CommandLine) {
    struct Case {
        std::vector<std::string> args;
        AutoParameters result;
        int level, ten, lead;
    } cases[] = {
        {{}, AutoParameters::None, 2, 1, 0},
        {{"3", "1", "1"}, AutoParameters::Ok, 3, 1, 1},
        {{"1", "0", "0", "extra"}, AutoParameters::Ok, 1, 0, 0},
        {{"4", "1", "0"}, AutoParameters::Ok, 4, 1, 0},
        {{"9", "2", "0"}, AutoParameters::Ok, 4, 2, 0},
        {{"-1", "1", "0"}, AutoParameters::Ok, 1, 1, 0},
        {{"3"}, AutoParameters::Invalid, 2, 1, 0},
        {{"3", "1"}, AutoParameters::Invalid, 2, 1, 0},
        {{"x", "1", "1"}, AutoParameters::Invalid, 2, 1, 0},
        {{"2.5", "1", "1"}, AutoParameters::Invalid, 2, 1, 0},
        {{"2", "", "1"}, AutoParameters::Invalid, 2, 1, 0},
        {{" 2", "1", "1"}, AutoParameters::Invalid, 2, 1, 0},
        {{"2", "1", "99999999999"}, AutoParameters::Invalid, 2, 1, 0},
    };
    for (const Case& c : cases) {
        AutoStartValues v;
        EXPECT_EQ(ParseAutoParameters(c.args, v), c.result) << c.args.size();
        // Only an Ok parse promises values, so the others are not checked.
        if (c.result != AutoParameters::Ok) continue;
        EXPECT_EQ(v.Level, c.level);
        EXPECT_EQ(v.TenSpelling, c.ten);
        EXPECT_EQ(v.LeadFromAK, c.lead);
    }
}

TEST(AutoStartUp, Errors) {
    const std::string good = HandFile(PassedOutDeals(2));
    // rfind starts at size - 3, so it skips the final CRLF and finds the one before it; keeping
    // text up to that CRLF drops the last line, leaving the last deal with three suit lines.
    const std::string threeSuitLines = good.substr(0, good.rfind("\r\n", good.size() - 3) + 2);
    std::string numberInColumn9 = good;
    // Eight spaces and then "1" put a digit in column 9 of the first line.
    numberInColumn9.replace(0, 10, "        1 ");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int debugMode;
        const char* handFile;     // nullptr: none
        const char* directoryAt;  // a folder where a file should be created
        int status;
        std::string text;  // after "Error: "; "*" stands for the program folder
        bool inFirstResultFile;
    };
    // Bad parameters and an unopenable CLOSED.REC or AUTORSLT.B1 create nothing else; problems
    // with CLOSED.HND give AutoDealsFailed and write the error into AUTORSLT.B1, next to an empty
    // CLOSED.REC.
    const Case cases[] = {
        {"no parameters", {}, 0, good.c_str(), nullptr, AutoFileFailed, "No parameters.", false},
        {"bad parameters", {"3", "x", "1"}, 0, good.c_str(), nullptr, AutoFileFailed, "Invalid parameters.", false},
        {"CLOSED.HND missing", Run311, 0, nullptr, nullptr, AutoDealsFailed, "*CLOSED.HND file not found.", true},
        {"three suit lines", Run311, 0, threeSuitLines.c_str(), nullptr, AutoDealsFailed,
         "*CLOSED.HND file format error.", true},
        {"number in column 9", Run311, 0, numberInColumn9.c_str(), nullptr, AutoDealsFailed,
         "*CLOSED.HND file format error.", true},
        {"CLOSED.REC cannot be created", Run311, 0, good.c_str(), "CLOSED.REC", AutoFileFailed,
         "*CLOSED.REC file could not be opened.", false},
        {"AUTORSLT.B1 cannot be created", Run311, 0, good.c_str(), "AUTORSLT.B1", AutoFirstResultFailed,
         "*AUTORSLT.B1 file could not be opened.", false},
    };
    for (const Case& c : cases) {
        AutoFolder f;
        f.dir.Write("TW.INI", Settings(c.debugMode));
        if (c.handFile) f.dir.Write("CLOSED.HND", c.handFile);
        // A directory with the file's name makes the file impossible to create.
        if (c.directoryAt) std::filesystem::create_directory(f.Path(c.directoryAt));
        const std::vector<std::string> before = f.Files();
        AutoStartUp(c.args);
        std::string text = "Error: " + std::string(c.text);
        // The expected text gets the folder path in place of "*", as the real message starts with
        // the full file path.
        if (const std::size_t at = text.find('*'); at != std::string::npos) text.replace(at, 1, f.dir.path());
        EXPECT_EQ(Auto.Status, c.status) << c.name;
        EXPECT_EQ(Auto.View.ErrorText, text) << c.name;
        EXPECT_TRUE(Auto.View.ErrorVisible && Auto.View.CloseVisible) << c.name;
        EXPECT_FALSE(Auto.View.StartVisible || Auto.View.ProgressVisible || Auto.View.TimerOn) << c.name;
        EXPECT_EQ(Auto.ResultFile, nullptr) << c.name;
        EXPECT_EQ(Auto.RecordFile, nullptr) << c.name;
        if (c.inFirstResultFile) {
            EXPECT_EQ(f.dir.Read("AUTORSLT.B1"), text + "\r\n") << c.name;
            EXPECT_EQ(f.dir.Read("CLOSED.REC"), "") << c.name;
        } else if (!c.directoryAt) {
            EXPECT_EQ(f.Files(), before) << c.name << ": nothing is created";
        }
    }
}

TEST(AutoStartUp, ReadyStates) {
    AutoFolder f;
    f.dir.Write("CLOSED.HND", HandFile(PassedOutDeals(3)));
    // Notation 12 and language 99 are out of range; the ready state shows them reset to 0 and 1.
    f.dir.Write("TW.INI", Settings(0, 12, 99));
    AutoStartUp(Run311);
    EXPECT_EQ(Auto.Status, AutoReady);
    EXPECT_EQ(Auto.Start.SymbolNo, 0);  // a notation that is not offered
    EXPECT_EQ(Auto.Start.Language, 1);  // out of range: Japanese, as the main program reads it
    EXPECT_EQ(Auto.View.TotalBoardText, "3");
    EXPECT_EQ(Auto.View.LevelText, "3");
    EXPECT_TRUE(Auto.View.TimerOn && Auto.View.ProgressVisible);
    EXPECT_FALSE(Auto.View.StartVisible || Auto.View.CloseVisible || Auto.View.ErrorVisible || Auto.View.PlayVisible);
    // The parameters 3, 1, 1 reach the engine's signals: the lead from ace-king and the ten
    // written as T.
    EXPECT_EQ(Signals.LeadFromAK, 1);
    EXPECT_EQ(Signals.TenAsT, 1);
    EXPECT_EQ(Signals.SignalsInUse, 1);

    // Development mode without parameters: the values of TW.INI, and the Start button.
    f.dir.Write("TW.INI", "[Tarnwick]\r\nT-10=2\r\nPlayLevel=1\r\n[Development Options]\r\nAutoplayDebugMode=1\r\n");
    AutoStartUp({});
    EXPECT_EQ(Auto.Status, AutoReady);
    EXPECT_EQ(Auto.View.LevelText, "1");
    EXPECT_EQ(Signals.TenAsT, 0);
    EXPECT_EQ(Signals.LeadFromAK, 0);
    EXPECT_TRUE(Auto.View.StartVisible && Auto.View.CloseVisible && Auto.View.PlayVisible);
    // The development mode waits for the Start button, so the timer is off.
    EXPECT_FALSE(Auto.View.TimerOn);
}

TEST(ClosedRoomLoop, PassedOutDeals) {
    AutoFolder f;
    f.dir.Write("CLOSED.HND", HandFile(PassedOutDeals(3)));
    f.dir.Write("TW.INI", Settings(0, 1));
    AutoStartUp(Run311);
    ASSERT_EQ(Auto.Status, AutoReady);
    // One tick plays every deal; the status stays AutoReady and both files are closed afterwards.
    AutoTimerTick();
    EXPECT_EQ(Auto.Status, AutoReady);
    EXPECT_EQ(Auto.RecordFile, nullptr);
    EXPECT_EQ(Auto.ResultFile, nullptr);
    EXPECT_EQ(Auto.View.BoardNoText, "is running.");
    std::string all;
    for (int p = 1; p <= 3; ++p) {
        const std::string text = f.dir.Read("AUTORSLT.B" + std::to_string(p));
        const ClosedResult r = twtest::CheckResultFile(text, 10 + p, 3, 1, 1);
        // Passed out: the contract "P.O.", declarer code 5, 0 tricks and a score of 0.
        EXPECT_EQ(twtest::CrLfLines(text)[1], "P.O. 5  0     0");
        EXPECT_EQ(Auto.Results[p - 1].Declarer, DeclarerPassedOut);
        EXPECT_EQ(r.Contract, "P.O.");
        // Each result file holds its result line and then the deal's record; CLOSED.REC is the
        // records of all deals joined in order.
        all += text.substr(text.find("<Hand Record>"));
    }
    EXPECT_EQ(f.dir.Read("CLOSED.REC"), all);
    EXPECT_FALSE(f.dir.Exists("AUTORSLT.B4"));
}

TEST(ClosedRoomLoop, StopFlagBeforeTheFirstDeal) {
    for (int debugMode : {0, 2}) {
        AutoFolder f;
        f.dir.Write("CLOSED.HND", HandFile(PassedOutDeals(3)));
        f.dir.Write("TW.INI", Settings(debugMode));
        // The flag is written in lower case, and it is still obeyed in the normal mode.
        f.dir.Write("autostop.flg", "STOP\r\n");
        AutoStartUp(Run311);
        ASSERT_EQ(Auto.Status, AutoReady);
        AutoTimerTick();
        if (debugMode == 0) {
            // Stopped before the first deal, the loop has created only an empty AUTORSLT.B1 and an
            // empty CLOSED.REC.
            EXPECT_EQ(f.Files(),
                      (std::vector<std::string>{"AUTORSLT.B1", "CLOSED.HND", "CLOSED.REC", "TW.INI", "autostop.flg"}));
            EXPECT_EQ(f.dir.Read("AUTORSLT.B1"), "");
            EXPECT_EQ(f.dir.Read("CLOSED.REC"), "");
        } else {
            // The development mode ignores the flag.
            EXPECT_EQ(f.Records(), 3);
            EXPECT_TRUE(f.dir.Exists("AUTORSLT.B3"));
        }
    }
}

TEST(ClosedRoomLoop, ResultFileThatCannotBeCreated) {
    AutoFolder f;
    f.dir.Write("CLOSED.HND", HandFile(PassedOutDeals(3)));
    f.dir.Write("TW.INI", Settings(0));
    // A directory at AUTORSLT.B2 makes the second deal fail after the first was fully written.
    std::filesystem::create_directory(f.Path("AUTORSLT.B2"));
    AutoStartUp(Run311);
    AutoTimerTick();
    EXPECT_EQ(Auto.Status, AutoFileFailed);
    EXPECT_EQ(Auto.View.ErrorText, "Error: " + f.dir.path() + "AUTORSLT.B2 file could not be opened.");
    EXPECT_TRUE(Auto.View.ErrorVisible);
    EXPECT_EQ(f.Records(), 1);
    EXPECT_FALSE(f.dir.Exists("AUTORSLT.B3"));
    twtest::CheckResultFile(f.dir.Read("AUTORSLT.B1"), 11, 3, 0, 1);
}

TEST(ClosedRoomLoop, FilesFoundWhateverTheirCase) {
    AutoFolder f;
    f.dir.Write("closed.hnd", HandFile(PassedOutDeals(2)));
    f.dir.Write("tw.ini", Settings(0, 1));
    f.dir.Write("autorslt.b2", "old");
    f.dir.Write("Closed.Rec", "old");
    AutoStartUp(Run311);
    ASSERT_EQ(Auto.Status, AutoReady);
    AutoTimerTick();
    // Existing files are reused under their own case; only AUTORSLT.B1, which did not exist, is
    // created in upper case.
    EXPECT_EQ(f.Files(),
              (std::vector<std::string>{"AUTORSLT.B1", "Closed.Rec", "autorslt.b2", "closed.hnd", "tw.ini"}));
    twtest::CheckResultFile(f.dir.Read("autorslt.b2"), 12, 3, 1, 1);
    EXPECT_EQ(f.dir.Read("Closed.Rec").substr(0, 15), "<Hand Record>\r\n");
}

// The third column is tricks over six when the contract is made (10 tricks in 3N gives 4) and
// minus the undertricks when it fails (8 in 4S gives -2); the scores of these cases show
// North-South not vulnerable and East-West vulnerable, and the language does not change the line.
TEST(WriteResultLine, ScoreFromNorthSouthsView) {
    struct Case {
        const char* contract;
        int declarer, tricks, language;
        const char* line;
    } cases[] = {
        {"3N  ", South, 10, 0, "3N   1  4   430"},
        {"3N  ", East, 9, 1, "3N   2  3  -600"},
        {"4S  ", South, 8, 0, "4S   1 -2  -100"},
        {"4S  ", West, 8, 1, "4S   3 -2   200"},
        {"7N  ", West, 13, 0, "7N   3  7 -1520"},
        {"1N  ", North, 7, 0, "1N   0  1    90"},
        {"P.O.", DeclarerPassedOut, 0, 1, "P.O. 5  0     0"},
    };
    for (const Case& c : cases) {
        AutoFolder f;
        // A fixed date and time makes the written record the same on every run.
        SetDateTimeTextHook([] { return std::string("2024/05/06 12:34:56"); });
        Auto = AutoPlayerState{};
        Auto.Start.Language = c.language;
        Auto.Position = 3;
        // Position 3 reads its board number from index 2; the record shows it as " Board No. 9".
        Auto.BoardNo[2] = 9;
        Auto.Contract = c.contract;
        Auto.Declarer = c.declarer;
        Auto.TricksWon = c.tricks;
        for (auto& h : Auto.DealtHands.seat) h = BlankHand();
        Auto.Play = BlankPlayRecord();
        Auto.ResultFile = std::fopen(f.Path("AUTORSLT.B3").c_str(), "wb");
        Auto.RecordFile = std::fopen(f.Path("CLOSED.REC").c_str(), "wb");
        WriteResultLine();
        EXPECT_TRUE(WriteClosedHandRecord());
        CloseAutoFiles();
        const std::string text = f.dir.Read("AUTORSLT.B3");
        // The file starts with CRLF, the 15-character line and CRLF, 19 characters in all; the
        // rest equals what went into CLOSED.REC.
        EXPECT_EQ(text.substr(0, 19), std::string("\r\n") + c.line + "\r\n") << c.contract;
        EXPECT_EQ(text.substr(19), f.dir.Read("CLOSED.REC"));
        EXPECT_EQ(ResultLineText(Auto.Results[2]), c.line);
        EXPECT_EQ(twtest::CrLfLines(text)[6].substr(0, 12), " Board No. 9");
    }
}

// ---- Deals played by the engine ------------------------------------------------------------
//
// These need the engine's own card choice; until it is there they are skipped.

namespace {

// What the message pump does during a run: at a given deal and trick, create AUTOSTOP.FLG or
// ask the window to close.
struct PumpPlan {
    // plan is a global because the hook is a plain function with no arguments.
    int Position = 0;
    int Trick = 0;
    bool Close = false;
    std::string Folder;
} plan;

void PlanHook() {
    // The pump is called repeatedly, so the action repeats on every call made while the run is at
    // that deal and trick.
    if (Auto.Position != plan.Position || Auto.TrickNo != plan.Trick) return;
    if (plan.Close)
        Auto.CloseRequest = true;
    else
        std::ofstream(plan.Folder + "AUTOSTOP.FLG") << "STOP\r\n";
}

// Runs the closed room of the deals at level 1 with the given settings and pump plan.
void PlayClosedRoom(AutoFolder& f, const std::vector<HandFileDeal>& deals, const std::string& settings,
                    PumpPlan p = {}) {
    f.dir.Write("CLOSED.HND", HandFile(deals));
    f.dir.Write("TW.INI", settings);
    AutoStartUp({"1", "1", "0"});
    ASSERT_EQ(Auto.Status, AutoReady);
    plan = p;
    plan.Folder = f.dir.path();
    // A plan with Position 0 installs no hook at all.
    SetPumpMessagesHook(p.Position ? &PlanHook : nullptr);
    AutoTimerTick();
    SetPumpMessagesHook(nullptr);
}

std::vector<HandFileDeal> ShuffledDeals(int n) { return twtest::PlayedDeals(n, 100); }

// The do-while(0) wrapper keeps the macro a single statement; GTEST_SKIP returns from the test
// body.
#define REQUIRE_ENGINE_CHOICE()                                     \
    do {                                                            \
        if (!twtest::EngineChoosesCards()) {                        \
            GTEST_SKIP() << "the engine does not choose cards yet"; \
        }                                                           \
    } while (0)

}  // namespace

TEST(ClosedRoomPlay, EveryDealPlayedToTheEnd) {
    REQUIRE_ENGINE_CHOICE();
    AutoFolder f;
    std::vector<HandFileDeal> deals = ShuffledDeals(2);
    // Two shuffled deals, an East-West notrump game and a deal that is passed out, numbered 1 to 4
    // by position.
    deals.push_back(twtest::EastWestNotrumpDeal(3));
    deals.push_back(twtest::SuitPerSeatDeal(4, West));
    PlayClosedRoom(f, deals, Settings(0, 1, 1));
    EXPECT_EQ(Auto.Status, AutoReady) << Auto.View.ErrorText;
    std::string all;
    for (int p = 1; p <= 4; ++p) {
        const std::string text = f.dir.Read(ResultFileName(p));
        const ClosedResult r = twtest::CheckResultFile(text, p, 1, 1, 1);
        EXPECT_EQ(ResultLineText(Auto.Results[p - 1]), ResultLineText(r));
        all += text.substr(text.find("<Hand Record>"));
        if (p == 3) {
            // East-West's notrump game: the French "SA" and a score against North-South.
            EXPECT_EQ(r.Contract, "3N  ");
            EXPECT_EQ(r.Declarer, East);
            EXPECT_LT(r.Score, 0);
            EXPECT_NE(text.find("Contract  3SA  "), std::string::npos);
        }
        if (p == 4) {
            EXPECT_EQ(r.Declarer, DeclarerPassedOut);
        }
    }
    EXPECT_EQ(f.dir.Read("CLOSED.REC"), all);
}

TEST(ClosedRoomPlay, StopFlagDuringADeal) {
    REQUIRE_ENGINE_CHOICE();
    {
        // Seen before the lead to the next trick: the deal keeps an empty ResultFile.
        AutoFolder f;
        // The flag appears in deal 2 at trick 5; deal 1 is complete, deal 2 leaves an empty file,
        // and deal 3 is never started.
        PlayClosedRoom(f, ShuffledDeals(3), Settings(0), {2, 5, false, ""});
        twtest::CheckResultFile(f.dir.Read("AUTORSLT.B1"), 1, 1, 0, 1);
        EXPECT_TRUE(f.dir.Exists("AUTORSLT.B2"));
        EXPECT_EQ(f.dir.Read("AUTORSLT.B2"), "");
        EXPECT_FALSE(f.dir.Exists("AUTORSLT.B3"));
        EXPECT_EQ(f.Records(), 1);
        EXPECT_EQ(Auto.ResultFile, nullptr);
        EXPECT_EQ(Auto.RecordFile, nullptr);
    }
    {
        // After the lead to the eleventh trick the deal is finished; the loop stops before the
        // next one.
        AutoFolder f;
        PlayClosedRoom(f, ShuffledDeals(3), Settings(0), {2, 12, false, ""});
        twtest::CheckResultFile(f.dir.Read("AUTORSLT.B2"), 2, 1, 0, 1);
        EXPECT_FALSE(f.dir.Exists("AUTORSLT.B3"));
        EXPECT_EQ(f.Records(), 2);
    }
}

TEST(ClosedRoomPlay, ClosingTheWindowEndsTheLoopAfterTheCard) {
    REQUIRE_ENGINE_CHOICE();
    AutoFolder f;
    // The close request arrives in deal 1 at trick 3; the loop ends after that card without
    // writing the deal, and the trick number stays at 3.
    PumpPlan close;
    close.Position = 1;
    close.Trick = 3;
    close.Close = true;
    PlayClosedRoom(f, ShuffledDeals(2), Settings(0), close);
    EXPECT_FALSE(Auto.LoopRunning);
    EXPECT_EQ(Auto.ResultFile, nullptr);
    EXPECT_EQ(Auto.RecordFile, nullptr);
    EXPECT_EQ(f.dir.Read("AUTORSLT.B1"), "");
    EXPECT_FALSE(f.dir.Exists("AUTORSLT.B2"));
    EXPECT_EQ(f.dir.Read("CLOSED.REC"), "");
    EXPECT_EQ(Auto.TrickNo, 3);
}

// twauto as a program: the real binary started headless in a copy of the runnable tree, and
// its window built in this process.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "autoplayer/UnitAuto.h"
#include "autoplayer/autoplayer.h"
#include "autoplayer/record_check.h"
#include "model/utf8.h"
#include "platform/platform.h"
#include "platform/platform_qt.h"
#include "support/temp_dir.h"

using namespace tw;
using twtest::TempDir;
namespace fs = std::filesystem;

namespace {

// TW.INI text with CR LF line ends, holding the notation, the language and the AutoplayDebugMode
// under test.
std::string Settings(int debugMode, int symbolNo = 0, int language = 1) {
    return "[Tarnwick]\r\nSymbolNo=" + std::to_string(symbolNo) + "\r\nLanguage=" + std::to_string(language) +
           "\r\n[Development Options]\r\nAutoplayDebugMode=" + std::to_string(debugMode) + "\r\n";
}

std::string HandFile(const std::vector<HandFileDeal>& deals) {
    return HandFileText(deals.data(), static_cast<int>(deals.size()), false, true);
}

// Deal i + 1 gives each seat a whole suit, rotated by i, and the dealer cycles through the four
// seats; every one of these deals is passed out.
std::vector<HandFileDeal> PassedOutDeals(int n) {
    std::vector<HandFileDeal> deals;
    for (int i = 0; i < n; ++i) deals.push_back(twtest::SuitPerSeatDeal(i + 1, i % 4, i));
    return deals;
}

// The fixed seed 200 gives the same deals on every run.
std::vector<HandFileDeal> ShuffledDeals(int n) { return twtest::PlayedDeals(n, 200); }

int CountRecords(const std::string& text) {
    int n = 0;
    // Moving one past each hit finds every "<Hand Record>" heading without counting any twice.
    for (std::size_t at = 0; (at = text.find("<Hand Record>", at)) != std::string::npos; ++at) ++n;
    return n;
}

// A temporary copy of the runnable tree holding twauto; the exchange files live in its bin/.
struct RunTree {
    // root is declared before bin, so it already exists when bin is built from its path.
    TempDir root;
    std::string bin;
    QProcess process;

    RunTree() : bin(root.path() + "bin/") {
        fs::create_directories(bin);
        fs::create_directories(root.path() + "card");
        fs::create_directories(root.path() + "MyHands");
        // Only the twauto binary is copied from TW_RUN_DIR; card and MyHands are created empty
        // beside bin.
        fs::copy_file(std::string(TW_RUN_DIR) + "/bin/twauto", bin + "twauto");
    }
    ~RunTree() {
        // A twauto still running at the end of a test is killed and waited for before the members
        // are destroyed.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    void Write(const std::string& name, const std::string& text) const {
        // Binary mode keeps the CR LF line ends exactly as written.
        std::ofstream(bin + name, std::ios::binary) << text;
    }
    std::string Read(const std::string& name) const { return twtest::ReadFileBytes(bin + name); }
    bool Exists(const std::string& name) const { return fs::exists(bin + name); }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        // Names are sorted because directory order is unspecified, and the tests compare against
        // fixed lists.
        for (const auto& e : fs::directory_iterator(bin)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    void Start(const QStringList& args) {
        // twauto runs with bin as its working directory, where the exchange files are written.
        process.setWorkingDirectory(QString::fromStdString(bin));
        process.start(QString::fromStdString(bin + "twauto"), args);
        // On failure this assertion ends only Start; the calling test goes on.
        ASSERT_TRUE(process.waitForStarted(10000));
    }
    // Waits for the program to end by itself; false when it still runs after ms.
    bool Ends(int ms) { return process.waitForFinished(ms) && process.exitStatus() == QProcess::NormalExit; }
    // Waits until a condition holds (true) or ms have passed (false).
    template <class F>
    bool WaitFor(F condition, int ms) {
        QElapsedTimer t;
        t.start();
        while (!condition()) {
            if (t.elapsed() > ms) return false;
            // qWait lets Qt events run between checks of the condition.
            QTest::qWait(20);
        }
        return true;
    }
};

// The first argument is the playing level that CheckResultFile is later given: 3 here.
const QStringList Args311 = {"3", "1", "1"};

// Tests that need the engine to choose cards are skipped when the engine in this process cannot
// yet.
#define REQUIRE_ENGINE_CHOICE()                                     \
    do {                                                            \
        if (!twtest::EngineChoosesCards()) {                        \
            GTEST_SKIP() << "the engine does not choose cards yet"; \
        }                                                           \
    } while (0)

}  // namespace

// ---- The program --------------------------------------------------------------------------

TEST(TwautoProgram, EightDealsAtLevelThree) {
    REQUIRE_ENGINE_CHOICE();
    RunTree t;
    // Five deals played and three passed out, so that level 3 stays within the test's time on a
    // busy machine.
    std::vector<HandFileDeal> deals = ShuffledDeals(8);
    // Deals 2, 5 and 7 become suit-per-seat deals that keep their number; deal 5, for example, has
    // dealer 2 and rotation 1.
    for (int p : {2, 5, 7}) deals[p - 1] = twtest::SuitPerSeatDeal(p, (p + 1) % 4, p % 4);
    t.Write("CLOSED.HND", HandFile(deals));
    t.Write("TW.INI", Settings(0));
    t.Start(Args311);
    // The 590000 ms limit bounds the level-3 run; the ASSERT stops the test if twauto hangs or
    // does not exit normally.
    ASSERT_TRUE(t.Ends(590000)) << "twauto did not end by itself";
    EXPECT_EQ(t.process.exitCode(), 0);
    std::string all;
    for (int p = 1; p <= 8; ++p) {
        const std::string text = t.Read(ResultFileName(p));
        const ClosedResult r = twtest::CheckResultFile(text, p, 3, 0, 1);
        if (p == 2 || p == 5 || p == 7) {
            EXPECT_EQ(twtest::CrLfLines(text)[1], "P.O. 5  0     0");
        } else {
            EXPECT_NE(r.Declarer, DeclarerPassedOut);
        }
        // Each file's record starts at "<Hand Record>", and std::min turns a missing heading into
        // an empty part; CLOSED.REC must equal the eight records joined in order.
        all += text.substr(std::min(text.size(), text.find("<Hand Record>")));
    }
    // No result file is written beyond the eighth deal.
    EXPECT_FALSE(t.Exists("AUTORSLT.B9"));
    EXPECT_EQ(CountRecords(t.Read("CLOSED.REC")), 8);
    EXPECT_EQ(t.Read("CLOSED.REC"), all);
}

TEST(TwautoProgram, FrenchNotationAndEastWestNotrump) {
    REQUIRE_ENGINE_CHOICE();
    RunTree t;
    t.Write("CLOSED.HND", HandFile({twtest::EastWestNotrumpDeal(1), twtest::ShuffledDeal(300, 2, South)}));
    // Symbol notation 1 and language 1; the result and record are checked at level 1.
    t.Write("TW.INI", Settings(0, 1, 1));
    t.Start({"1", "1", "0"});
    ASSERT_TRUE(t.Ends(300000));
    const std::string text = t.Read("AUTORSLT.B1");
    const ClosedResult r = twtest::CheckResultFile(text, 1, 1, 1, 1);
    // The opening six characters of the result line are fixed for this deal, beginning with the 3N
    // contract.
    EXPECT_EQ(ResultLineText(r).substr(0, 6), "3N   2");
    // A negative score follows from the sign rule, because the declarer's partnership is not
    // partnership 0.
    EXPECT_LT(r.Score, 0);
    const std::vector<std::string> lines = twtest::CrLfLines(text);
    EXPECT_EQ(Utf8Mid(lines[6], 53, 5), "3SA  ");
    EXPECT_EQ(Utf8Mid(lines[7], 53, 8), "Est     ");
    // Diagram columns 27 to 42 hold a suit letter, a space and the holding padded to 14.
    EXPECT_EQ(Utf8Mid(lines[14], 27, 16), "P " + Utf8PadRight("ARD2", 14));  // East's spades (pique)
    EXPECT_EQ(Utf8Mid(lines[16], 27, 16), "K " + Utf8PadRight("AR2", 14));   // diamonds (carreau)
    // The second deal is checked only for its layout and consistency.
    twtest::CheckResultFile(t.Read("AUTORSLT.B2"), 2, 1, 1, 1);
}

// Level 4 loads the solver library during the run (twauto does not link it); the program must
// still end normally with its results written.
TEST(TwautoProgram, ExpertLevelEndsNormally) {
    REQUIRE_ENGINE_CHOICE();
    RunTree t;
    t.Write("CLOSED.HND", HandFile(ShuffledDeals(1)));
    t.Write("TW.INI", Settings(0));
    t.Start({"4", "1", "0"});
    ASSERT_TRUE(t.Ends(300000)) << "twauto did not end normally";
    EXPECT_EQ(t.process.exitCode(), 0);
    const ClosedResult r = twtest::CheckResultFile(t.Read("AUTORSLT.B1"), 1, 4, 0, 1);
    EXPECT_NE(r.Declarer, DeclarerPassedOut);
    EXPECT_EQ(CountRecords(t.Read("CLOSED.REC")), 1);
}

// Passed-out deals need no card choice, so this test runs without the engine check.
TEST(TwautoProgram, PassedOutDealsAndTheEndOfTheRun) {
    RunTree t;
    t.Write("CLOSED.HND", HandFile(PassedOutDeals(3)));
    t.Write("TW.INI", Settings(0));
    t.Start(Args311);
    ASSERT_TRUE(t.Ends(30000));
    EXPECT_EQ(t.process.exitCode(), 0);
    std::string all;
    for (int p = 1; p <= 3; ++p) {
        const std::string text = t.Read(ResultFileName(p));
        twtest::CheckResultFile(text, p, 3, 0, 1);
        const std::vector<std::string> lines = twtest::CrLfLines(text);
        EXPECT_EQ(lines[1], "P.O. 5  0     0");
        for (int i = 10; i <= 22; ++i) EXPECT_EQ(lines[i].substr(lines[i].size() - 16), std::string(16, ' '));
        // The record starts after the empty status line, the 15-character result line and their
        // two CR LF ends: 2 + 15 + 2 = 19.
        all += text.substr(2 + 15 + 2);
    }
    EXPECT_EQ(t.Read("CLOSED.REC"), all);
    // The exact sorted list shows that the run leaves no other file in bin; uppercase names sort
    // before twauto.
    EXPECT_EQ(t.Files(), (std::vector<std::string>{"AUTORSLT.B1", "AUTORSLT.B2", "AUTORSLT.B3", "CLOSED.HND",
                                                   "CLOSED.REC", "TW.INI", "twauto"}));
}

TEST(TwautoProgram, StopFlagAtStart) {
    // Mode 0 obeys a stop flag present at start, and mode 2 ignores it.
    for (int debugMode : {0, 2}) {
        RunTree t;
        t.Write("CLOSED.HND", HandFile(PassedOutDeals(3)));
        t.Write("TW.INI", Settings(debugMode));
        t.Write("AUTOSTOP.FLG", "STOP\r\n");
        t.Start(Args311);
        ASSERT_TRUE(t.Ends(30000)) << debugMode;
        if (debugMode == 0) {
            EXPECT_TRUE(t.Exists("AUTORSLT.B1"));
            // In mode 0, only an empty first result file and an empty CLOSED.REC are written.
            EXPECT_EQ(t.Read("AUTORSLT.B1"), "");
            EXPECT_EQ(t.Read("CLOSED.REC"), "");
            EXPECT_FALSE(t.Exists("AUTORSLT.B2"));
        } else {
            // The development mode ignores the flag.
            EXPECT_EQ(CountRecords(t.Read("CLOSED.REC")), 3);
            twtest::CheckResultFile(t.Read("AUTORSLT.B3"), 3, 3, 0, 1);
        }
    }
}

TEST(TwautoProgram, StopFlagDuringADeal) {
    REQUIRE_ENGINE_CHOICE();
    RunTree t;
    t.Write("CLOSED.HND", HandFile(ShuffledDeals(8)));
    t.Write("TW.INI", Settings(0));
    t.Start({"1", "1", "0"});
    // The flag is written once the second result file exists, so at least one deal has ended.
    ASSERT_TRUE(t.WaitFor([&] { return t.Exists("AUTORSLT.B2"); }, 300000));
    t.Write("AUTOSTOP.FLG", "STOP\r\n");
    ASSERT_TRUE(t.Ends(300000));
    // The last file is the deal during which the flag appeared: without a result when the flag
    // was seen before a lead, complete when it came after the lead to the eleventh trick.
    int last = 0;
    while (last < 8 && t.Exists(ResultFileName(last + 1))) ++last;
    // last is the number of consecutive result files; it must show that the run stopped between
    // deal 2 and deal 7.
    ASSERT_GE(last, 2);
    ASSERT_LT(last, 8);
    // Every deal before the last must be complete and recorded.
    for (int p = 1; p < last; ++p) twtest::CheckResultFile(t.Read(ResultFileName(p)), p, 1, 0, 1);
    const std::string lastText = t.Read(ResultFileName(last));
    // An empty last file means its deal is missing from CLOSED.REC.
    if (lastText.empty()) {
        EXPECT_EQ(CountRecords(t.Read("CLOSED.REC")), last - 1);
    } else {
        twtest::CheckResultFile(lastText, last, 1, 0, 1);
        EXPECT_EQ(CountRecords(t.Read("CLOSED.REC")), last);
    }
}

TEST(TwautoProgram, StartUpErrorsKeepTheWindowOpen) {
    const std::string good = HandFile(PassedOutDeals(2));
    // rfind from three characters before the end skips the final CR LF, so the copy ends after the
    // line before the last; the last deal loses its final line.
    const std::string threeSuitLines = good.substr(0, good.rfind("\r\n", good.size() - 3) + 2);
    std::string numberInColumn9 = good;
    // The first ten characters are replaced so that the deal number stands in column 9.
    numberInColumn9.replace(0, 10, "        1 ");
    struct Case {
        const char* name;
        QStringList args;
        const std::string* handFile;
        std::string firstResultFile;  // "*" stands for bin/
    } cases[] = {
        {"no parameters", {}, &good, ""},
        {"CLOSED.HND missing", Args311, nullptr, "Error: *CLOSED.HND file not found.\r\n"},
        {"three suit lines", Args311, &threeSuitLines, "Error: *CLOSED.HND file format error.\r\n"},
        {"number in column 9", Args311, &numberInColumn9, "Error: *CLOSED.HND file format error.\r\n"},
    };
    for (Case& c : cases) {
        RunTree t;
        t.Write("TW.INI", Settings(0));
        if (c.handFile) t.Write("CLOSED.HND", *c.handFile);
        const std::vector<std::string> before = t.Files();
        // The star becomes the bin path, which ends in a slash.
        if (const std::size_t at = c.firstResultFile.find('*'); at != std::string::npos)
            c.firstResultFile.replace(at, 1, t.bin);
        t.Start(c.args);
        // An empty expected text marks the no-parameters case: the window stays open and writes
        // nothing.
        if (c.firstResultFile.empty()) {
            EXPECT_FALSE(t.Ends(1500)) << c.name << ": the window waits to be closed";
            EXPECT_EQ(t.Files(), before) << c.name << ": nothing is created";
            continue;
        }
        // The error text, with its CR LF, is polled for in AUTORSLT.B1, because twauto writes it
        // while staying open.
        EXPECT_TRUE(t.WaitFor([&] { return t.Read("AUTORSLT.B1") == c.firstResultFile; }, 10000)) << c.name;
        // After the error, the program must still be running half a second later.
        EXPECT_FALSE(t.Ends(500)) << c.name << ": the window waits to be closed";
        EXPECT_EQ(t.Read("CLOSED.REC"), "") << c.name;
    }
}

TEST(TwautoProgram, ResultFileThatCannotBeCreated) {
    RunTree t;
    std::vector<HandFileDeal> deals = PassedOutDeals(3);
    t.Write("CLOSED.HND", HandFile(deals));
    t.Write("TW.INI", Settings(0));
    // A directory named AUTORSLT.B2 stops that file from being created; the run then ends with
    // only deal 1 written and recorded.
    fs::create_directory(t.bin + "AUTORSLT.B2");
    t.Start(Args311);
    ASSERT_TRUE(t.Ends(30000));
    twtest::CheckResultFile(t.Read("AUTORSLT.B1"), 1, 3, 0, 1);
    EXPECT_FALSE(t.Exists("AUTORSLT.B3"));
    EXPECT_EQ(CountRecords(t.Read("CLOSED.REC")), 1);
}

// ---- The window -----------------------------------------------------------------------------

namespace {

// The window's program folder, with the Qt message pump that twauto installs.
struct WindowFolder {
    TempDir dir;
    WindowFolder() {
        // The Qt platform is installed before the folder is set, and each test builds its form
        // after both.
        InstallQtPlatform();
        SetProgramFolder(dir.path());
    }
    // The destructor body runs before dir is destroyed, so files the form left open are closed
    // while the folder still exists.
    ~WindowFolder() { CloseAutoFiles(); }
};

}  // namespace

TEST(TForm1, ErrorTexts) {
    const std::string good = HandFile(PassedOutDeals(2));
    struct Case {
        std::vector<std::string> args;
        bool handFile;
        const char* directory;
        std::string text;  // "*" stands for the program folder
    } cases[] = {
        {{}, true, nullptr, "Error: No parameters."},
        {{"3", "1", "1"}, false, nullptr, "Error: *CLOSED.HND file not found."},
        {{"3", "1", "1"}, true, "CLOSED.REC", "Error: *CLOSED.REC file could not be opened."},
        {{"3", "1", "1"}, true, "AUTORSLT.B1", "Error: *AUTORSLT.B1 file could not be opened."},
    };
    for (Case& c : cases) {
        WindowFolder f;
        f.dir.Write("TW.INI", Settings(0));
        if (c.handFile) f.dir.Write("CLOSED.HND", good);
        // A directory under an output file's name makes that file fail to open.
        if (c.directory) fs::create_directory(f.dir.path() + c.directory);
        if (const std::size_t at = c.text.find('*'); at != std::string::npos) c.text.replace(at, 1, f.dir.path());
        // The form gets the arguments twauto would get, and any start-up error shows at once in
        // ErrorLabel.
        TForm1 form(c.args);
        EXPECT_EQ(form.windowTitle(), "Lumen Tarnwick    Auto Player");
        EXPECT_EQ(form.size(), QSize(407, 108));
        EXPECT_EQ(form.ErrorLabel->text().toStdString(), c.text);
        EXPECT_FALSE(form.ErrorLabel->isHidden());
        EXPECT_FALSE(form.CloseButton->isHidden());
        // On any error, the run widgets stay hidden and the timer is not started.
        for (QWidget* w : std::initializer_list<QWidget*>{form.StartButton, form.Label2, form.Label39,
                                                          form.BoardNoLabel, form.TotalBoardLabel, form.PlayLabel})
            EXPECT_TRUE(w->isHidden());
        EXPECT_FALSE(form.Timer1->isActive());
    }
}

TEST(TForm1, ReadyWithParametersRunsOnceAndCloses) {
    WindowFolder f;
    f.dir.Write("TW.INI", Settings(0));
    f.dir.Write("CLOSED.HND", HandFile(PassedOutDeals(8)));
    // With parameters, the form is ready at construction: eight deals counted, level 3 shown and
    // the timer started.
    TForm1 form({"3", "1", "1"});
    EXPECT_EQ(form.TotalBoardLabel->text(), "8");
    EXPECT_EQ(form.Label25->text(), "3");
    EXPECT_TRUE(form.ErrorLabel->isHidden());
    EXPECT_TRUE(form.StartButton->isHidden());
    EXPECT_TRUE(form.CloseButton->isHidden());
    EXPECT_TRUE(form.Timer1->isActive());
    // The window shows minimized and without taking focus.
    form.ShowAtStart();
    EXPECT_TRUE(form.isMinimized());
    EXPECT_TRUE(form.testAttribute(Qt::WA_ShowWithoutActivating));
    // The run closes the window by itself once all eight deals are done.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }, 20000));
    EXPECT_EQ(form.BoardNoLabel->text(), "is running.");
    EXPECT_EQ(CountRecords(f.dir.Read("CLOSED.REC")), 8);
}

TEST(TForm1, DevelopmentModeStartButton) {
    WindowFolder f;
    f.dir.Write("TW.INI", Settings(1));
    f.dir.Write("CLOSED.HND", HandFile(PassedOutDeals(2)));
    // Debug mode 1 without parameters shows the start button and does not start the timer.
    TForm1 form({});
    EXPECT_FALSE(form.StartButton->isHidden());
    EXPECT_FALSE(form.CloseButton->isHidden());
    EXPECT_FALSE(form.PlayLabel->isHidden());
    EXPECT_FALSE(form.Timer1->isActive());
    // click returns only after the whole run: both records are in CLOSED.REC, and the label names
    // the last deal.
    form.StartButton->click();
    EXPECT_TRUE(form.StartButton->isEnabled());
    EXPECT_EQ(form.BoardNoLabel->text(), " Now Playing Deal  # 2");
    EXPECT_EQ(CountRecords(f.dir.Read("CLOSED.REC")), 2);
    // A second run writes a new CLOSED.REC.
    form.StartButton->click();
    // The count stays at 2 rather than 4, so the first run's records are gone.
    EXPECT_EQ(CountRecords(f.dir.Read("CLOSED.REC")), 2);
}

TEST(TForm1, ClosingDuringTheLoopEndsItAfterTheCard) {
    REQUIRE_ENGINE_CHOICE();
    WindowFolder f;
    f.dir.Write("TW.INI", Settings(0));
    f.dir.Write("CLOSED.HND", HandFile(ShuffledDeals(3)));
    TForm1 form({"1", "1", "0"});
    form.ShowAtStart();
    QTimer closer;
    // Every 10 ms the closer tries to close the form, but only once the loop is running and the
    // trick number has reached 2.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (Auto.LoopRunning && Auto.TrickNo >= 2) form.close();
    });
    closer.start(10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }, 300000));
    // Closing sets CloseRequest, ends the loop and releases both files; the first deal's result
    // file stays empty and nothing is recorded.
    EXPECT_FALSE(Auto.LoopRunning);
    EXPECT_TRUE(Auto.CloseRequest);
    EXPECT_EQ(Auto.ResultFile, nullptr);
    EXPECT_EQ(Auto.RecordFile, nullptr);
    EXPECT_EQ(f.dir.Read("AUTORSLT.B1"), "");
    EXPECT_FALSE(f.dir.Exists("AUTORSLT.B2"));
    EXPECT_EQ(f.dir.Read("CLOSED.REC"), "");
}

// The team match with the real twauto in a temporary copy of the runnable tree, driven through
// the core flow by a scripted user: a whole match and its continuation, a second match while the
// first auto player plays, twauto missing, and twauto killed at random moments.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "flow/game_flow.h"
#include "model/notation.h"
#include "platform/platform_qt.h"
#include "score/comparison_panel.h"
#include "score/imps.h"
#include "score/match_totals.h"
#include "team_support.h"

using namespace tw;
using twtest::PumpScript;

namespace {

int Cmd(MenuCmd c) { return Flow.View.MenuEnabled[static_cast<int>(c)]; }

// Whether the system still knows a process id (a child that has ended and been reaped is gone).
bool ProcessExists(long pid) { return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0; }

// The Qt platform first, so that the test's user replaces Qt's boxes.
struct QtPlatform {
    QtPlatform() { InstallQtPlatform(); }
};

class RealTwauto : public ::testing::Test, private QtPlatform {
protected:
    ~RealTwauto() override {
        EndChildProcess(Team.AutoPlayer);
        PumpScript::Uninstall();
        InstallQtPlatform();
    }
};

// Plays the next deal as the user at South: the play to its last card, then, once the closed
// room has finished the same deal, the end of the deal and its score box.
void PlayDealAfterTheClosedRoom(const std::string& bin) {
    const int shown = Flow.ScoreBox.ShowCount;
    AuctionStartClick();
    if (Flow.View.PlayStartBtn) PlayStartClick();
    ASSERT_TRUE(twtest::StepUntil([&] { return Game.NextToAct == PlayOver || Flow.ScoreBox.ShowCount != shown; }));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return ReadResultFile(bin, Game.DealPosition).State == ResultFileState::Finished; }, 120000));
    ASSERT_TRUE(twtest::StepUntil([&] { return Flow.ScoreBox.ShowCount != shown; }));
}

}  // namespace

TEST_F(RealTwauto, EightDealMatchPlayedSavedAndContinued) {
    twtest::TeamFolder folder("PlayLevel=1\r\n", true);
    const std::vector<HandFileDeal> deals = twtest::PlayedDeals(8, 40);
    ASSERT_TRUE(folder.StartMatch(deals));
    ASSERT_EQ(Team.AutoPlayerState, AutoPlayerPlaying);

    // Deals 1 and 2 in the open room; the box compares each with the closed room.
    for (int p = 1; p <= 2; ++p) {
        PlayDealAfterTheClosedRoom(folder.bin());
        const int i = p - 1;
        const ClosedResult closed = ReadResultFile(folder.bin(), p).Result;
        const DealRecord& r = Game.Records;
        ASSERT_EQ(r.ClosedDeclarer[i], closed.Declarer) << p;
        EXPECT_EQ(r.ClosedContract[i], closed.Contract);
        EXPECT_EQ(r.ClosedScore[i], closed.Score);
        const ImpPanelView& panel = Flow.ScoreBox.Imp;
        EXPECT_TRUE(Flow.ScoreBox.ImpPanel);
        EXPECT_TRUE(Flow.ScoreBox.ClosedRoomBtn);
        EXPECT_EQ(panel.Line1, "Contract: " + closed.Contract.str());
        EXPECT_EQ(panel.Line3, "Declarer: " + SeatNameTrimmed(0, closed.Declarer));
        EXPECT_EQ(panel.Line4, MadeDownText(closed.Result));
        EXPECT_EQ(panel.Line5, "NS:" + RightAligned(closed.Score, 6));
        const int d = r.Score[i] - closed.Score;
        const int imps = ImpsForDifference(d);
        EXPECT_EQ(panel.Line5d, "Difference " + std::string(d > 0 ? "+" : "") + std::to_string(d) + " (" +
                                    (imps > 0 ? "+" : "") + std::to_string(imps) + " IMPs)");
    }

    // The closed room plays on to the last deal and ends by itself.
    ASSERT_TRUE(QTest::qWaitFor([] { return !ChildProcessRunning(Team.AutoPlayer); }, 180000));
    ReadClosedResults();
    EXPECT_EQ(Team.AutoPlayerState, 0);
    EXPECT_TRUE(folder.ui.Boxes.empty());
    int won = 0, lost = 0;
    for (int i = 0; i < 8; ++i) {
        ASSERT_LT(Game.Records.ClosedDeclarer[i], DeclarerNotDecided) << i;
        if (i >= 2) continue;  // the open room has played only deals 1 and 2
        const int d = Game.Records.Score[i] - Game.Records.ClosedScore[i];
        (d > 0 ? won : lost) += std::abs(d);
    }
    EXPECT_EQ(MatchTotalsText(Game.Records, 8, true), RightAligned(won, 6) + " -" + RightAligned(lost, 6));

    // A new session saves the match.
    const DealRecord played = Game.Records;
    PracticeAutomaticDeal();
    EXPECT_EQ(twtest::CrLfLines(folder.Read("LASTSESS.2LG")).size(), 9u);

    // As after a restart: the match comes back with every field and the next deal to play.
    folder.Restart();
    EXPECT_TRUE(Cmd(MenuCmd::Continuation));
    ContinueLastSession();
    EXPECT_TRUE(folder.ui.Boxes.empty());
    EXPECT_TRUE(Flow.TeamMatch);
    EXPECT_EQ(Team.AutoPlayer, 0);
    ASSERT_EQ(Game.NumberOfDeals, 8);
    for (int i = 0; i < 8; ++i) {
        const DealRecord& r = Game.Records;
        EXPECT_EQ(r.BoardNo[i], deals[i].Number);
        EXPECT_EQ(r.Contract[i], played.Contract[i]) << i;
        EXPECT_EQ(r.Declarer[i], played.Declarer[i]) << i;
        EXPECT_EQ(r.Result[i], played.Result[i]) << i;
        EXPECT_EQ(r.Score[i], played.Score[i]) << i;
        EXPECT_EQ(r.ClosedContract[i], played.ClosedContract[i]) << i;
        EXPECT_EQ(r.ClosedDeclarer[i], played.ClosedDeclarer[i]) << i;
        EXPECT_EQ(r.ClosedResult[i], played.ClosedResult[i]) << i;
        EXPECT_EQ(r.ClosedScore[i], played.ClosedScore[i]) << i;
    }
    EXPECT_EQ(Game.DealPosition, 2);
    AuctionStartClick();
    EXPECT_EQ(Game.DealPosition, 3);
    EXPECT_EQ(SessionDeals.Hands[2][North][Spades], deals[2].Masks[North][Spades]);
}

TEST_F(RealTwauto, SecondMatchWaitsUntilTheFirstAutoPlayerHasStopped) {
    twtest::TeamFolder folder("PlayLevel=3\r\n", true);
    ASSERT_TRUE(folder.StartMatch(twtest::PlayedDeals(8, 70)));
    const long first = ChildProcessId(Team.AutoPlayer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return folder.Exists("AUTORSLT.B1"); }, 20000));

    // The new twauto must find no stop flag when it starts.
    static ChildProcessHooks qt;
    static bool stopFlagAtStart;
    static std::string bin;
    qt = CurrentChildProcessHooks();
    stopFlagAtStart = true;
    bin = folder.bin();
    ChildProcessHooks watched = qt;
    watched.Start = [](const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& workingFolder) {
        stopFlagAtStart = std::filesystem::exists(bin + "AUTOSTOP.FLG");
        return qt.Start(program, arguments, workingFolder);
    };
    SetChildProcessHooks(watched);

    ASSERT_TRUE(folder.StartMatch(twtest::PlayedDeals(2, 90), "second.hnd"));
    EXPECT_EQ(folder.ui.WaitShown, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Team.ForceContinueFlag);  // the old one ended by itself
    EXPECT_FALSE(ProcessExists(first));
    EXPECT_FALSE(stopFlagAtStart);
    EXPECT_EQ(Team.AutoPlayerState, AutoPlayerPlaying);
    EXPECT_NE(ChildProcessId(Team.AutoPlayer), first);
    EXPECT_FALSE(Game.BusyFlag);
}

TEST_F(RealTwauto, ForceToContinueEndsTheWaitAndTheOldAutoPlayerAtOnce) {
    twtest::TeamFolder folder("PlayLevel=3\r\n", true);
    ASSERT_TRUE(folder.StartMatch(twtest::PlayedDeals(8, 70)));
    const long first = ChildProcessId(Team.AutoPlayer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return folder.Exists("AUTORSLT.B1"); }, 20000));
    int looks = 0;
    PumpScript::Install([&] {
        if (folder.ui.WaitShown.size() == 1) {
            ++looks;
            ForceContinueClick();
        }
        QCoreApplication::processEvents();
    });
    ASSERT_TRUE(folder.StartMatch(twtest::PlayedDeals(2, 90), "second.hnd"));
    EXPECT_LE(looks, 1);
    EXPECT_FALSE(ProcessExists(first));
    EXPECT_EQ(Team.AutoPlayerState, AutoPlayerPlaying);
    EXPECT_FALSE(folder.Exists("AUTORSLT.B2"));
}

TEST_F(RealTwauto, MissingTwautoLeavesTheMatchWithoutClosedRoom) {
    twtest::TeamFolder folder("PlayLevel=1\r\n", false);
    TeamMatchAutomaticDeal();
    EXPECT_TRUE(Flow.TeamMatch);
    EXPECT_EQ(Game.NumberOfDeals, 8);
    EXPECT_EQ(Team.AutoPlayerState, 0);
    EXPECT_TRUE(folder.ui.Boxes.empty());
    EXPECT_TRUE(folder.Exists("CLOSED.HND"));
    ReadClosedResults();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Game.Records.ClosedDeclarer[i], DeclarerNotDecided);
    ViewClosedRoomPlay();
    ASSERT_EQ(folder.ui.Choosers.size(), 1u);
    EXPECT_EQ(folder.ui.Choosers[0].Enabled, std::vector<bool>(8, false));
    EXPECT_TRUE(folder.ui.Viewed.empty());
    EXPECT_TRUE(folder.ui.Boxes.empty());
}

// twauto killed with SIGKILL at random moments of a match (a fixed seed; TW_KILL_RUNS sets the
// number of runs): the flow never takes a result from a file it did not finish, treats the
// deals it did not finish as not played, and the next match starts cleanly.
TEST_F(RealTwauto, KilledAtRandomMoments) {
    const char* runsText = std::getenv("TW_KILL_RUNS");
    const int runs = runsText ? std::max(1, std::atoi(runsText)) : 3;
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> moment(0, 4000);
    twtest::TeamFolder folder("PlayLevel=1\r\n", true);
    const std::vector<HandFileDeal> deals = twtest::PlayedDeals(4, 120);

    int taken = 0, unfinished = 0, cut = 0;  // results taken, deals left without, files cut mid-record
    for (int run = 0; run < runs; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        ASSERT_TRUE(folder.StartMatch(deals));
        ASSERT_EQ(Team.AutoPlayerState, AutoPlayerPlaying);
        for (int p = 2; p <= 4; ++p) EXPECT_FALSE(folder.Exists(ResultFileName(p))) << p;
        const long pid = ChildProcessId(Team.AutoPlayer);
        QTest::qWait(moment(random));
        ::kill(static_cast<pid_t>(pid), SIGKILL);
        ASSERT_TRUE(QTest::qWaitFor([] { return !ChildProcessRunning(Team.AutoPlayer); }, 10000));

        folder.ui.Boxes.clear();
        ReadClosedResults();
        EXPECT_EQ(Team.AutoPlayerState, 0);
        for (int p = 1; p <= 4; ++p) {
            const DealRecord& r = Game.Records;
            const std::string file = folder.Read(ResultFileName(p));
            if (r.ClosedDeclarer[p - 1] == DeclarerNotDecided) {
                EXPECT_NE(ReadResultFile(folder.bin(), p).State, ResultFileState::Finished) << p;
                ++unfinished;
                continue;
            }
            ++taken;
            // A whole record ends with its empty last line.
            if (file.size() < 4 || file.compare(file.size() - 4, 4, "\r\n\r\n") != 0) ++cut;
            const ClosedResult taken{r.ClosedContract[p - 1], r.ClosedDeclarer[p - 1], r.ClosedResult[p - 1],
                                     r.ClosedScore[p - 1]};
            EXPECT_EQ(file.rfind("\r\n" + ResultLineText(taken) + "\r\n", 0), 0u) << p;
        }
        // The match can be saved as it stands.
        SaveLastSession();
        EXPECT_TRUE(folder.Exists("LASTSESS.2LG"));
    }
    std::printf("kill runs %d: results taken %d, deals left without one %d, taken from files cut mid-record %d\n", runs,
                taken, unfinished, cut);
}

// The team match through the core flow, with a stand-in for twauto's process: what is written,
// deleted and started, the wait for an old auto player, the pick-up of results, the saved match
// and its continuation, the chooser, and the closing routine.
#include "teammatch/team_match.h"

#include <gtest/gtest.h>

#include <cstring>

#include "deal/pbn_file.h"
#include "flow/game_flow.h"
#include "team_support.h"

using namespace tw;
using twtest::FakeProcesses;
using twtest::PumpScript;
using twtest::ResultFileText;

namespace {

int Cmd(MenuCmd c) { return Flow.View.MenuEnabled[static_cast<int>(c)]; }

// Starts a deal and, as every deal of PassedOutDeals is passed out, finishes it.
void PlayPassedOutDeal() {
    const int shown = Flow.ScoreBox.ShowCount;
    AuctionStartClick();
    ASSERT_EQ(Flow.ScoreBox.ShowCount, shown + 1);
}

const ClosedResult Made4S{"4S  ", North, 4, 420};
const ClosedResult Down3N{"3N  ", East, -1, 50};

class TeamMatchTest : public ::testing::Test {
protected:
    TeamMatchTest() : folder("PlayLevel=3\r\nT-10=2\r\nLeadFromAK=1\r\n") { FakeProcesses::Install(); }
    ~TeamMatchTest() override {
        FakeProcesses::Uninstall();
        PumpScript::Uninstall();
    }
    // The closed room's result of a deal position, as twauto writes it.
    void ClosedRoomFinishes(int position, const ClosedResult& r) {
        folder.Write(ResultFileName(position), ResultFileText(r));
    }
    // CLOSED.HND holds the deals with their numbers.
    void ExpectClosedDeals(const std::vector<HandFileDeal>& deals) {
        ClosedDeals written;
        ASSERT_EQ(ParseClosedDealsFile(folder.bin() + "CLOSED.HND", written), ClosedDealsStatus::Ok);
        ASSERT_EQ(written.Count, static_cast<int>(deals.size()));
        for (std::size_t i = 0; i < deals.size(); ++i) {
            EXPECT_EQ(written.Deals[i].Number, deals[i].Number);
            EXPECT_EQ(std::memcmp(written.Deals[i].Masks, deals[i].Masks, sizeof deals[i].Masks), 0);
        }
    }
    twtest::TeamFolder folder;
    twtest::TeamUi& ui = folder.ui;
};

}  // namespace

TEST_F(TeamMatchTest, StartWritesTheDealsClearsTheOldFilesAndStartsTwauto) {
    folder.Write("AUTOSTOP.FLG", "STOP\r\n");
    folder.Write("lastsess.2lg", " 1 IMPs          \r\n");
    folder.Write("AUTORSLT.B3", ResultFileText(Made4S));
    folder.Write("autorslt.b32", ResultFileText(Made4S));
    folder.Write("AutoRslt.B1", "");
    std::vector<HandFileDeal> deals = twtest::PlayedDeals(3, 11);
    deals[1].Number = 17;  // the session's numbers go to CLOSED.HND as they are
    ASSERT_TRUE(folder.StartMatch(deals));

    EXPECT_TRUE(Flow.TeamMatch);
    EXPECT_EQ(Team.AutoPlayerState, AutoPlayerPlaying);
    ASSERT_EQ(FakeProcesses::List.size(), 1u);
    const FakeProcesses::Process& p = FakeProcesses::List[0];
    EXPECT_EQ(p.Program, folder.bin() + "twauto");
    EXPECT_EQ(p.Arguments, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(p.Folder, folder.bin());

    ExpectClosedDeals(deals);
    for (const char* gone : {"AUTOSTOP.FLG", "lastsess.2lg", "AUTORSLT.B3", "autorslt.b32", "AutoRslt.B1"})
        EXPECT_FALSE(folder.Exists(gone)) << gone;
    EXPECT_FALSE(Cmd(MenuCmd::Continuation));
    EXPECT_TRUE(Cmd(MenuCmd::ViewClosedRoomPlay));
    EXPECT_EQ(Flow.View.Status[0], Term(180));
    EXPECT_TRUE(ui.Boxes.empty());
}

TEST_F(TeamMatchTest, RestrictedDealStartsTheClosedRoomOnlyAfterOk) {
    TeamMatchRestrictedDeal();
    EXPECT_EQ(ui.RestrictAsked, std::vector<bool>{true});
    EXPECT_FALSE(Flow.TeamMatch);
    EXPECT_TRUE(FakeProcesses::List.empty());

    ui.RestrictOk = true;
    ui.Values.NumberOfDeals = 5;
    FakeProcesses::OnStart = [&](ChildProcess) { ui.Events.push_back("twauto"); };
    TeamMatchRestrictedDeal();
    EXPECT_EQ(ui.RestrictAsked, (std::vector<bool>{true, true}));
    EXPECT_TRUE(Flow.TeamMatch);
    EXPECT_EQ(Game.NumberOfDeals, 5);
    EXPECT_EQ(FakeProcesses::List.size(), 1u);
    // The dealer's box comes and goes before the closed room starts on its deals.
    EXPECT_EQ(ui.Events, (std::vector<std::string>{"progress open", "progress close", "twauto"}));
    ClosedDeals written;
    ASSERT_EQ(ParseClosedDealsFile(folder.bin() + "CLOSED.HND", written), ClosedDealsStatus::Ok);
    EXPECT_EQ(written.Count, 5);
}

TEST_F(TeamMatchTest, PbnFileStartsTheMatchAndABadOneEndsTheMatchOnTheTable) {
    std::vector<HandFileDeal> deals = twtest::PlayedDeals(3, 11);
    deals[2].Number = 9;
    ASSERT_TRUE(TeamMatchLoadHandFile(folder.Write("match.pbn", PbnFileText(deals.data(), 3, false))));
    EXPECT_TRUE(Flow.TeamMatch);
    EXPECT_EQ(Game.Records.BoardNo[2], 9);
    EXPECT_EQ(FakeProcesses::List.size(), 1u);
    // The closed room gets the same deals in its own file's format.
    ExpectClosedDeals(deals);

    // A file that cannot be read: its error, no closed room, and the finished match that was on
    // the table is saved before the table is cleared.
    for (int p = 1; p <= 3; ++p) ClosedRoomFinishes(p, Made4S);
    EXPECT_FALSE(TeamMatchLoadHandFile(folder.Write("bad.pbn", "[Board \"1\"]\r\n[Deal \"N:AKQ\"]\r\n")));
    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(ui.Boxes[0].rfind(Term(PbnFormatError), 0), 0u);
    EXPECT_EQ(FakeProcesses::List.size(), 1u);
    EXPECT_FALSE(Flow.TeamMatch);
    EXPECT_EQ(Game.NumberOfDeals, 0);
    EXPECT_TRUE(folder.Exists("LASTSESS.2LG"));
    EXPECT_TRUE(Cmd(MenuCmd::Continuation));
}

TEST_F(TeamMatchTest, TwautoThatCannotStartLeavesEveryDealWithoutAResult) {
    FakeProcesses::FailStart = true;
    ASSERT_TRUE(folder.StartMatch(twtest::PassedOutDeals(4)));
    EXPECT_EQ(Team.AutoPlayerState, 0);
    EXPECT_TRUE(ui.Boxes.empty());
    PlayPassedOutDeal();
    EXPECT_TRUE(Flow.ScoreBox.ImpPanel);
    EXPECT_EQ(Flow.ScoreBox.Imp.Line1 + " " + Flow.ScoreBox.Imp.Line3, Term(406) + " " + Term(407));
    EXPECT_FALSE(Flow.ScoreBox.ClosedRoomBtn);

    ViewClosedRoomPlay();
    ASSERT_EQ(ui.Choosers.size(), 1u);
    EXPECT_EQ(ui.Choosers[0].Enabled, std::vector<bool>(4, false));
    EXPECT_EQ(ui.Choosers[0].Checked, 0);
    EXPECT_TRUE(ui.Viewed.empty());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Game.Records.ClosedDeclarer[i], DeclarerNotDecided);
}

TEST_F(TeamMatchTest, ScoreBoxComparesWithTheClosedRoomOnceItHasPlayed) {
    ASSERT_TRUE(folder.StartMatch(twtest::PassedOutDeals(3)));
    ClosedRoomFinishes(1, Made4S);
    PlayPassedOutDeal();
    const ScoreBoxView& b = Flow.ScoreBox;
    EXPECT_TRUE(b.ImpPanel);
    EXPECT_EQ(b.Imp.Line1, "Contract: 4S  ");
    EXPECT_EQ(b.Imp.Line3, "Declarer: North");
    EXPECT_EQ(b.Imp.Line4, "Made  10 tricks");
    EXPECT_EQ(b.Imp.Line5, "NS:   420");
    EXPECT_EQ(b.Imp.Line5d, "Difference -420 (-9 IMPs)");
    EXPECT_TRUE(b.ClosedRoomBtn);
    EXPECT_FALSE(b.ContinuationMsg);  // deal 3 is still to come from the closed room

    // The closed room has not played deal 2 yet.
    PlayPassedOutDeal();
    EXPECT_FALSE(b.ClosedRoomBtn);
    EXPECT_EQ(b.Imp.Line5, "");

    // Its last deal's result ends the closed room: the continuation message shows.
    ClosedRoomFinishes(2, Down3N);
    ClosedRoomFinishes(3, Made4S);
    PlayPassedOutDeal();
    EXPECT_EQ(Team.AutoPlayerState, 0);
    EXPECT_TRUE(b.ContinuationMsg);

    // The score box's button opens the viewer on its own deal.
    ShowClosedRoomOfDeal(b.Position);
    EXPECT_EQ(ui.Viewed, std::vector<int>{3});
    EXPECT_EQ(ui.ConfirmsAsked, 0);

    // Not once a new match is on the table, until one of its deals is finished.
    FakeProcesses::List[0].Running = false;
    ASSERT_TRUE(folder.StartMatch(twtest::PassedOutDeals(3), "second.hnd"));
    ClosedRoomFinishes(3, Made4S);
    ShowClosedRoomOfDeal(b.Position);
    EXPECT_EQ(ui.Viewed.size(), 1u);
}

TEST_F(TeamMatchTest, ChooserOffersThePlayedDealsAndConfirmsAnUnplayedOne) {
    ASSERT_TRUE(folder.StartMatch(twtest::PassedOutDeals(4)));
    ClosedRoomFinishes(1, Made4S);
    ClosedRoomFinishes(3, Down3N);
    PlayPassedOutDeal();

    // The current deal (1) is checked; the closed room has played 1 and 3.
    ui.Chosen = {0};
    ViewClosedRoomPlay();
    ASSERT_EQ(ui.Choosers.size(), 1u);
    EXPECT_EQ(ui.Choosers[0].BoardNumbers, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(ui.Choosers[0].Enabled, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(ui.Choosers[0].Checked, 1);
    EXPECT_TRUE(ui.Viewed.empty());

    // Deal 3 is not played in the open room: No shows nothing; Yes with the box unticked shows
    // it, and the question is not asked again in this run.
    ui.Chosen = {3, 3, 3, 2};
    ui.Confirms = {{false, true}, {true, false}};
    ViewClosedRoomPlay();
    EXPECT_TRUE(ui.Viewed.empty());
    ViewClosedRoomPlay();
    EXPECT_EQ(ui.Viewed, std::vector<int>{3});
    ViewClosedRoomPlay();
    EXPECT_EQ(ui.Viewed, (std::vector<int>{3, 3}));
    EXPECT_EQ(ui.ConfirmsAsked, 2);
    EXPECT_EQ(Team.ViewerDeal, 3);
    // A deal the closed room has not played cannot be chosen.
    ViewClosedRoomPlay();
    EXPECT_EQ(ui.Viewed.size(), 2u);

    // Nothing while another operation pumps messages.
    Game.BusyFlag = true;
    ViewClosedRoomPlay();
    Game.BusyFlag = false;
    EXPECT_EQ(ui.Choosers.size(), 5u);
}

TEST_F(TeamMatchTest, SecondMatchWaitsForTheFirstAutoPlayerToStop) {
    ASSERT_TRUE(folder.StartMatch(twtest::PassedOutDeals(2)));
    // The old auto player obeys the stop flag on the third look.
    int looks = 0;
    PumpScript::Install([&] {
        if (ui.WaitShown.size() != 1) return;  // other work that lets messages run
        EXPECT_TRUE(folder.Exists("AUTOSTOP.FLG"));
        EXPECT_TRUE(Game.BusyFlag);
        if (++looks == 3) FakeProcesses::List[0].Running = false;
    });
    bool stopFlagAtStart = true;
    FakeProcesses::OnStart = [&](ChildProcess) { stopFlagAtStart = folder.Exists("AUTOSTOP.FLG"); };
    ASSERT_TRUE(folder.StartMatch(twtest::PassedOutDeals(3), "second.hnd"));

    EXPECT_EQ(looks, 3);
    EXPECT_EQ(ui.WaitShown, (std::vector<bool>{true, false}));
    EXPECT_FALSE(FakeProcesses::List[0].Ended);  // it ended by itself
    EXPECT_FALSE(stopFlagAtStart);
    EXPECT_FALSE(Game.BusyFlag);
    ASSERT_EQ(FakeProcesses::List.size(), 2u);
    EXPECT_EQ(Team.AutoPlayerState, AutoPlayerPlaying);
}

TEST_F(TeamMatchTest, ForceToContinueEndsTheOldAutoPlayerBeforeItsFilesGo) {
    ASSERT_TRUE(folder.StartMatch(twtest::PassedOutDeals(2)));
    const std::string firstDeals = folder.Read("CLOSED.HND");
    ClosedRoomFinishes(1, Made4S);
    int looks = 0;
    PumpScript::Install([&] {
        if (ui.WaitShown.size() == 1 && ++looks == 2) ForceContinueClick();
    });
    bool filesKeptAtEnd = false;
    FakeProcesses::OnEnd = [&](ChildProcess) {
        filesKeptAtEnd = folder.Read("CLOSED.HND") == firstDeals && folder.Exists("AUTORSLT.B1");
    };
    ASSERT_TRUE(folder.StartMatch(twtest::PassedOutDeals(3), "second.hnd"));

    EXPECT_EQ(looks, 2);
    EXPECT_TRUE(FakeProcesses::List[0].Ended);
    EXPECT_TRUE(filesKeptAtEnd);
    EXPECT_FALSE(folder.Exists("AUTORSLT.B1"));
    EXPECT_NE(folder.Read("CLOSED.HND"), firstDeals);
    EXPECT_EQ(FakeProcesses::List.size(), 2u);
}

TEST_F(TeamMatchTest, AutoPlayerThatEndsEarlyLeavesItsDealsUnplayedAndTheMatchSavable) {
    ASSERT_TRUE(folder.StartMatch(twtest::PassedOutDeals(3)));
    ClosedRoomFinishes(1, Made4S);
    folder.Write("AUTORSLT.B2", "\r\n4S   0  4   4");  // killed while writing deal 2
    FakeProcesses::List[0].Running = false;

    PlayPassedOutDeal();
    EXPECT_EQ(Team.AutoPlayerState, 0);
    EXPECT_EQ(Game.Records.ClosedDeclarer[0], North);
    EXPECT_EQ(Game.Records.ClosedDeclarer[1], DeclarerNotDecided);
    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(ui.Boxes[0], Term(600) + "\n" + Term(601));
    EXPECT_TRUE(Flow.ScoreBox.ContinuationMsg);

    // Told once; the next session saves the match.
    PlayPassedOutDeal();
    EXPECT_EQ(ui.Boxes.size(), 1u);
    PracticeAutomaticDeal();
    const std::vector<std::string> lines = twtest::CrLfLines(folder.Read("LASTSESS.2LG"));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], " 3 IMPs          ");
    EXPECT_EQ(lines[1], "P.O. 5  0     0     4S   0  4   420");
    EXPECT_EQ(lines[3], "     4  0     0" + std::string(10, ' ') + "4  0     0");
    EXPECT_TRUE(Cmd(MenuCmd::Continuation));
}

TEST_F(TeamMatchTest, StartUpErrorOfTwautoIsShownAtEveryPickUp) {
    ASSERT_TRUE(folder.StartMatch(twtest::PassedOutDeals(2)));
    folder.Write("AUTORSLT.B1", "Error: /x/CLOSED.HND file format error.\r\n");
    PlayPassedOutDeal();
    PlayPassedOutDeal();
    EXPECT_EQ(ui.Boxes, std::vector<std::string>(2, "Error: /x/CLOSED.HND file format error."));
    EXPECT_EQ(Team.AutoPlayerState, AutoPlayerPlaying);  // twauto shows it and waits to be closed
}

TEST_F(TeamMatchTest, SavedMatchIsContinuedAfterARestart) {
    ASSERT_TRUE(folder.StartMatch(twtest::PassedOutDeals(4)));
    for (int p = 1; p <= 4; ++p) ClosedRoomFinishes(p, p % 2 ? Made4S : Down3N);
    PlayPassedOutDeal();
    PlayPassedOutDeal();
    const DealRecord played = Game.Records;
    EXPECT_TRUE(CloseProgram());
    EXPECT_TRUE(folder.Exists("AUTOSTOP.FLG"));
    EXPECT_TRUE(folder.Exists("LASTSESS.2LG"));

    folder.Restart();
    EXPECT_TRUE(Cmd(MenuCmd::Continuation));
    ContinueLastSession();
    EXPECT_TRUE(ui.Boxes.empty());
    EXPECT_TRUE(Flow.TeamMatch);
    EXPECT_EQ(Team.AutoPlayerState, 0);
    EXPECT_TRUE(FakeProcesses::List.size() == 1u);  // the closed room is not played again
    EXPECT_EQ(Game.NumberOfDeals, 4);
    EXPECT_EQ(Game.DealPosition, 2);
    EXPECT_EQ(Game.GamePhase, PhaseSessionReady);
    EXPECT_EQ(Flow.View.Status[0], Term(180));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Game.Records.Contract[i], played.Contract[i]) << i;
        EXPECT_EQ(Game.Records.Declarer[i], played.Declarer[i]) << i;
        EXPECT_EQ(Game.Records.ClosedContract[i], played.ClosedContract[i]) << i;
        EXPECT_EQ(Game.Records.ClosedDeclarer[i], played.ClosedDeclarer[i]) << i;
        EXPECT_EQ(Game.Records.ClosedResult[i], played.ClosedResult[i]) << i;
        EXPECT_EQ(Game.Records.ClosedScore[i], played.ClosedScore[i]) << i;
    }
    // The next deal offered is the third.
    AuctionStartClick();
    EXPECT_EQ(Game.DealPosition, 3);
}

TEST_F(TeamMatchTest, SavedMatchThatDoesNotFitItsDeals) {
    ASSERT_TRUE(folder.StartMatch(twtest::PassedOutDeals(8)));
    FakeProcesses::List[0].Running = false;
    ReadClosedResults();
    ui.Boxes.clear();
    const std::string path = folder.bin() + "LASTSESS.2LG";

    struct Case {
        const char* name;
        std::string saved;  // empty: no file
        int term;
    } cases[] = {
        {"missing", "", 30},
        {"seven deals for eight", LastSessionText(7, Game.Records), 31},
        {"ends early", LastSessionText(8, Game.Records).substr(0, 100), 31},
    };
    for (const Case& c : cases) {
        folder.Restart();
        std::filesystem::remove(path);
        if (!c.saved.empty()) folder.Write("LASTSESS.2LG", c.saved);
        ui.Boxes.clear();
        ContinueLastSession();
        ASSERT_EQ(ui.Boxes.size(), 1u) << c.name;
        EXPECT_EQ(ui.Boxes[0], path + "  " + Term(c.term)) << c.name;
        // The deals of CLOSED.HND stay on the table as a team match, without results.
        EXPECT_TRUE(Flow.TeamMatch) << c.name;
        EXPECT_EQ(Game.NumberOfDeals, 8) << c.name;
        EXPECT_EQ(Game.GamePhase, PhaseSessionReady) << c.name;
        EXPECT_EQ(Game.Records.ClosedDeclarer[0], DeclarerNotDecided) << c.name;
    }

    // CLOSED.HND that cannot be read: the hand file's message and an empty table.
    folder.Write("CLOSED.HND", "         1              N\r\n        AKQ\r\n");
    ui.Boxes.clear();
    ContinueLastSession();
    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(Game.GamePhase, PhaseIdle);
    EXPECT_TRUE(Flow.View.SessionStartLabel);
}

TEST_F(TeamMatchTest, SaveThatFailsOffersRetry) {
    ASSERT_TRUE(folder.StartMatch(twtest::PassedOutDeals(1)));
    ClosedRoomFinishes(1, Made4S);
    PlayPassedOutDeal();
    static int failures = 0;
    failures = 2;
    SetWriteBlockHook([](std::size_t n) -> std::size_t { return failures > 0 ? (--failures, 0) : n; });
    ui.Answers = {BoxResult::Retry, BoxResult::Cancel};
    SaveLastSession();
    EXPECT_EQ(ui.Boxes, std::vector<std::string>(2, Term(33)));
    EXPECT_FALSE(folder.Exists("LASTSESS.2LG"));

    ui.Answers = {BoxResult::Retry};
    ui.Boxes.clear();
    failures = 1;
    SaveLastSession();
    SetWriteBlockHook(nullptr);
    EXPECT_EQ(ui.Boxes.size(), 1u);
    EXPECT_TRUE(folder.Exists("LASTSESS.2LG"));
}

TEST_F(TeamMatchTest, ClosingWhileTheClosedRoomPlays) {
    ASSERT_TRUE(folder.StartMatch(twtest::PassedOutDeals(2)));
    ClosedRoomFinishes(1, Made4S);

    // No keeps the program open.
    ui.Answers = {BoxResult::No};
    EXPECT_FALSE(CloseProgram());
    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(ui.Boxes[0], Term(65) + "\n" + Term(66));
    EXPECT_FALSE(folder.Exists("AUTOSTOP.FLG"));

    // Yes closes: the auto player is asked to stop and the unfinished match is not saved.
    ui.Answers = {BoxResult::Yes};
    EXPECT_TRUE(CloseProgram());
    EXPECT_TRUE(folder.Exists("AUTOSTOP.FLG"));
    EXPECT_FALSE(folder.Exists("LASTSESS.2LG"));
}

TEST_F(TeamMatchTest, ClosingAfterTheClosedRoomFinishedAsksNothing) {
    ASSERT_TRUE(folder.StartMatch(twtest::PassedOutDeals(2)));
    ClosedRoomFinishes(1, Made4S);
    ClosedRoomFinishes(2, Made4S);
    EXPECT_TRUE(CloseProgram());
    EXPECT_TRUE(ui.Boxes.empty());
    EXPECT_TRUE(folder.Exists("AUTOSTOP.FLG"));
    EXPECT_TRUE(folder.Exists("LASTSESS.2LG"));
}

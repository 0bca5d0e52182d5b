/*
 * Checks the Qt main window's start-up by running the program on a temporary folder with a
 * RecordingUi that keeps every message text. Each test goes through the local Start helper, which
 * runs RunTarnwick and then sets the global UI back to null, because the RecordingUi is a local of
 * the calling test. Start-up failures are judged by exit code, a null Form, the count of visible
 * TFormMain windows and the one message recorded. With a full run tree from twtest::MakeRunTree,
 * the form is checked for its title, menu captions, shortcuts, enabled commands, labels and status
 * texts, and for what Automatic Deal sets up.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <filesystem>

#include "flow/UnitMain.h"
#include "flow/game_flow.h"
#include "flow/tarnwick_app_qt.h"
#include "flow_support.h"
#include "model/terms.h"
#include "platform/ui.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"

using namespace tw;
using twtest::RecordingUi;
using twtest::TempDir;

namespace {
// Counts only top-level widgets that are TFormMain and not hidden; widgets of any other class are
// skipped. A result of 0 therefore means no main window is on screen.
int TopLevelMainWindows() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TFormMain*>(w) && !w->isHidden()) ++n;
    return n;
}

// The third argument is false for every run here. SetUi(nullptr) runs once the program has
// returned, so the global UI no longer points at ui, which lives only as long as the calling test.
TarnwickRun Start(const std::string& folder, RecordingUi& ui) {
    TarnwickRun run = RunTarnwick(folder, &ui, false);
    SetUi(nullptr);
    return run;
}
}  // namespace

TEST(MainWindow, NoLanguageFileNoWindow) {
    TempDir dir;
    RecordingUi ui;
    TarnwickRun run = Start(dir.path(), ui);
    // An empty folder has neither TW.INI nor a terms file, so the run ends with exit code 1 before
    // any form is made, and it records exactly one message.
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Form, nullptr);
    EXPECT_EQ(TopLevelMainWindows(), 0);
    ASSERT_EQ(ui.texts.size(), 1u);
    EXPECT_EQ(ui.texts[0], "Could not open the file.\nterms_jp");

    // Languages 6 to 29 have no file of their own.
    dir.Write("TW.INI", "[Tarnwick]\r\nLanguage=7\r\n");
    RecordingUi seven;
    EXPECT_EQ(Start(dir.path(), seven).ExitCode, 1);
    ASSERT_EQ(seven.texts.size(), 1u);
    // For Language=7 the expected file name ends in two blanks where the default run has a
    // language suffix.
    EXPECT_EQ(seven.texts[0], "Could not open the file.\nterms_  ");
}

TEST(MainWindow, MissingPicturesEndTheProgramWithAMessage) {
    TempDir dir;
    // With false as its third argument the tree lacks the card pictures. The program runs from
    // bin, yet the missing file is reported under dir's card folder, one level above bin.
    const std::string bin = twtest::MakeRunTree(dir, "", false);
    RecordingUi ui;
    TarnwickRun run = Start(bin, ui);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Form, nullptr);
    ASSERT_EQ(ui.texts.size(), 1u);
    EXPECT_EQ(ui.texts[0], Term(32) + "\n" + dir.path() + "card/Card0sca.bmp");
}

TEST(MainWindow, ScreenSizeTooSmall) {
    TempDir dir;
    const std::string bin = twtest::MakeRunTree(dir, "ScreenSizeMax=0\r\n");
    RecordingUi ui;
    TarnwickRun run = Start(bin, ui);
    // Exit code 8 sets this failure apart from the missing-file cases, which end with 1.
    EXPECT_EQ(run.ExitCode, 8);
    EXPECT_EQ(run.Form, nullptr);
    ASSERT_EQ(ui.texts.size(), 1u);
    EXPECT_EQ(ui.texts[0], "Screen size is too small.");
}

TEST(MainWindow, TitleMenusCaptionsAndShortcuts) {
    TempDir dir;
    const std::string bin = twtest::MakeRunTree(dir);
    RecordingUi ui;
    TarnwickRun run = Start(bin, ui);
    ASSERT_NE(run.Form, nullptr);
    TFormMain& f = *run.Form;
    // A good start must show no message at all.
    EXPECT_TRUE(ui.texts.empty());
    EXPECT_EQ(f.windowTitle(), "Lumen Tarnwick");
    // The offscreen screen is 800 x 800: the middle table.
    EXPECT_EQ(f.TableSize(), 1);

    QStringList top;
    for (QAction* a : f.MainMenu1->actions()) top << a->text();
    // Captions keep their & mnemonic markers and come in the order the actions were added to the
    // menu bar.
    EXPECT_EQ(top, QStringList({"&NewSession", "&Actions", "&Score", "&Options", "&Help"}));

    // An empty shortcut string means the action has no key, because an empty QKeySequence converts
    // to an empty string.
    struct Item {
        QAction* action;
        const char* caption;
        const char* shortcut;
    };
    const Item items[] = {
        {f.HintCmd, "&Hint", "Ctrl+H"},
        {f.UndoCmd, "&Undo", "Ctrl+U"},
        {f.ClaimCmd, "C&laim", "F2"},
        {f.ConcedeCmd, "C&oncede", "F3"},
        {f.RebidCmd, "Re&do", "Ctrl+D"},
        {f.ReplayCmd, "Re&play", "Ctrl+P"},
        {f.NextBoardCmd, "&Next Deal", "Ctrl+N"},
        {f.ScoreSheetCmd, "&Score Sheet", "F6"},
        {f.ViewClosedRoomPlayCmd, "&View Closed Room Play", "Ctrl+C"},
        {f.ShowAllHandsCmd, "Show &All Hands", "Ctrl+V"},
        {f.AutomaticDeal1, "&Automatic Deal", ""},
        {f.ShowHCPCmd, "Show &High Card Points", ""},
        {f.ExitCmd, "E&xit", ""},
    };
    for (const Item& i : items) {
        EXPECT_EQ(i.action->text(), i.caption);
        // The caption is streamed into the failure message so that a mismatch names the action.
        EXPECT_EQ(i.action->shortcut().toString(), i.shortcut) << i.caption;
    }
    // Before a session: a new session can be started, nothing else of the game.
    EXPECT_TRUE(f.AutomaticDeal1->isEnabled());
    EXPECT_TRUE(f.ExitCmd->isEnabled());
    EXPECT_FALSE(f.HintCmd->isEnabled());
    EXPECT_FALSE(f.NextBoardCmd->isEnabled());
    EXPECT_FALSE(f.SelectBoardCmd->isEnabled());
    EXPECT_FALSE(f.LastBoardCmd->isEnabled());
    EXPECT_TRUE(f.SessionStartLabel->isVisible());
    EXPECT_EQ(f.SessionStartLabel->text().toStdString(), Term(100) + "\n" + Term(101) + "\n" + Term(102));
    EXPECT_FALSE(f.AuctionStartBtn->isVisible());
    EXPECT_EQ(f.StatusBar0->text().toStdString(), Term(181));
    // Term(184) is followed directly by the digit 2, with no blank between.
    EXPECT_EQ(f.StatusBar2->text().toStdString(), Term(184) + "2");
    f.close();
    // Closing the form leaves AUTOSTOP.FLG in the bin folder of the run tree.
    EXPECT_TRUE(dir.Exists("bin/AUTOSTOP.FLG"));
}

TEST(MainWindow, AutomaticDealStartsAPracticeSessionOfEightDeals) {
    TempDir dir;
    const std::string bin = twtest::MakeRunTree(dir);
    RecordingUi ui;
    TarnwickRun run = Start(bin, ui);
    ASSERT_NE(run.Form, nullptr);
    TFormMain& f = *run.Form;
    // trigger() emits the action's signal at once, so the session is set up before the checks that
    // follow.
    f.AutomaticDeal1->trigger();
    EXPECT_EQ(Game.NumberOfDeals, 8);
    EXPECT_EQ(Game.GamePhase, PhaseSessionReady);
    EXPECT_TRUE(f.AuctionStartBtn->isVisible());
    EXPECT_EQ(f.AuctionStartBtn->text().toStdString(), Term(801));
    EXPECT_FALSE(f.SessionStartLabel->isVisible());
    // The deal count leads the status text and is joined to Term(183) by one blank, giving "8 "
    // here.
    EXPECT_EQ(f.StatusBar1->text().toStdString(), "8 " + Term(183));
    EXPECT_TRUE(f.NextBoardCmd->isEnabled());
    for (int i = 0; i < 8; ++i) {
        // Boards are numbered 1 to 8 in storage order, and every deal of this session has
        // vulnerability 0.
        EXPECT_EQ(Game.Records.BoardNo[i], i + 1);
        EXPECT_EQ(SessionDeals.Vulnerability[i], 0);
    }
    f.close();
}

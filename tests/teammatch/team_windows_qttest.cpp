// The team match through the main window's menu and the real windows: the wait for the old auto
// player with its "Force to Continue" button, the chooser, the confirmation and the viewer, and
// the close question.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <filesystem>
#include <memory>

#include "flow/UnitMain.h"
#include "flow/game_flow.h"
#include "flow/tarnwick_app_qt.h"
#include "platform/platform_qt.h"
#include "score/Unitsc.h"
#include "team_support.h"
#include "teammatch/UnitAnim.h"
#include "teammatch/UnitCinf.h"
#include "teammatch/Unitintr.h"
#include "teammatch/Unitscrm.h"

using namespace tw;

namespace {

// The program's own windows, without the welcome window.
struct WindowsUi : FormsUi {
    using FormsUi::FormsUi;
    void ShowWelcome() override {}
};

// The real program in a runnable tree with twauto, showing its real windows.
struct Program {
    twtest::TempDir dir;
    std::string bin;
    std::unique_ptr<WindowsUi> ui;
    TarnwickRun run;
    explicit Program(const std::string& settings) {
        bin = twtest::MakeRunTree(dir, settings);
        std::filesystem::copy_file(std::string(TW_RUN_DIR) + "/bin/twauto", bin + "twauto");
        InstallQtPlatform();
        ui = std::make_unique<WindowsUi>(&CurrentUi());
        run = RunTarnwick(bin, ui.get(), false);
        ui->Main = run.Form.get();
    }
    ~Program() {
        EndChildProcess(Team.AutoPlayer);
        if (run.Form) {
            Startup.ProgramClosing = true;  // no questions on the way out
            run.Form->close();
        }
        SetUi(nullptr);
    }
};

// Answers the next modal window with f, or closes it after a while so that nothing hangs.
template <class F>
void AnswerModal(F f) {
    QTimer::singleShot(50, [f] {
        if (QWidget* w = QApplication::activeModalWidget()) f(w);
    });
    QTimer::singleShot(5000, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
}

}  // namespace

TEST(TeamWindows, ForceToContinueInTheWaitWindow) {
    Program p("PlayLevel=3\r\n");
    ASSERT_NE(p.run.Form, nullptr);
    TFormMain& f = *p.run.Form;
    ASSERT_TRUE(f.AutomaticDeal2->isEnabled());
    f.AutomaticDeal2->trigger();
    ASSERT_EQ(Team.AutoPlayerState, AutoPlayerPlaying);
    EXPECT_EQ(f.StatusBar0->text().toStdString(), Term(180));
    EXPECT_TRUE(f.ViewClosedRoomPlayCmd->isEnabled());
    EXPECT_FALSE(f.ContinuationOfTheLastSessionCmd->isEnabled());
    const long first = ChildProcessId(Team.AutoPlayer);

    // A second match: the wait window shows with the busy cursor until its button is pressed.
    bool shownWithCursor = false;
    QTimer::singleShot(300, [&] {
        shownWithCursor = f.DilgIntr->isVisible() && QApplication::overrideCursor() &&
                          QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        f.DilgIntr->BitBtn1->click();
    });
    f.AutomaticDeal2->trigger();
    EXPECT_TRUE(shownWithCursor);
    EXPECT_FALSE(f.DilgIntr->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_NE(::kill(static_cast<pid_t>(first), 0), 0);
    EXPECT_EQ(Team.AutoPlayerState, AutoPlayerPlaying);
}

TEST(TeamWindows, ChooserAndCloseQuestion) {
    Program p("PlayLevel=1\r\n");
    ASSERT_NE(p.run.Form, nullptr);
    TFormMain& f = *p.run.Form;
    f.AutomaticDeal2->trigger();
    ASSERT_EQ(Team.AutoPlayerState, AutoPlayerPlaying);
    // The closed room's first deal.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ReadResultFile(p.bin, 1).State == ResultFileState::Finished; }, 60000));

    int enabled = 0, visible = 0;
    AnswerModal([&](QWidget* w) {
        auto* chooser = qobject_cast<TDilgScrm*>(w);
        if (!chooser) return;
        for (QRadioButton* b : chooser->RadioButton) {
            visible += b->isVisibleTo(chooser);
            enabled += b->isVisibleTo(chooser) && b->isEnabled();
        }
        chooser->BitBtn2->click();
    });
    f.ViewClosedRoomPlayCmd->trigger();
    EXPECT_EQ(visible, 8);
    EXPECT_GE(enabled, 1);
    EXPECT_NE(Game.Records.ClosedDeclarer[0], DeclarerNotDecided);

    // Deal 1 chosen with OK, and Yes to the confirmation (the user has not played it): the
    // viewer shows its closed-room play.
    bool confirmed = false;
    AnswerModal([&](QWidget* w) {
        auto* chooser = qobject_cast<TDilgScrm*>(w);
        if (!chooser) return;
        AnswerModal([&](QWidget* w2) {
            if (auto* confirm = qobject_cast<TDilgCinf*>(w2)) {
                confirmed = true;
                confirm->Button1->click();
            }
        });
        chooser->RadioButton[0]->setChecked(true);
        chooser->BitBtn1->click();
    });
    f.ViewClosedRoomPlayCmd->trigger();
    EXPECT_TRUE(confirmed);
    EXPECT_TRUE(f.FormAnim->isVisible());
    EXPECT_EQ(Team.ViewerDeal, 1);
    f.FormAnim->close();

    // The score box's button on a deal the closed room has played opens the viewer at once.
    Flow.LastDealAvailable = true;
    Flow.ScoreBox.Position = 1;
    Flow.ScoreBox.ClosedRoomBtn = true;
    f.FormSc->Fill(Flow.ScoreBox);
    f.FormSc->ClosedRoomBtn->click();
    EXPECT_TRUE(f.FormAnim->isVisible());
    f.FormAnim->close();

    // Closing while the closed room still plays asks first; No keeps the program.
    if (Team.AutoPlayerState != 0) {
        AnswerModal([](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) box->button(QMessageBox::No)->click();
        });
        EXPECT_FALSE(f.close());
        EXPECT_TRUE(f.isVisible());
    }
}

// The option dialogs, the claim question and Review Play, and the commands of the table that
// open them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "engine/engine_state.h"
#include "flow/UnitLevl.h"
#include "flow/UnitMain.h"
#include "flow/UnitSign.h"
#include "flow/Unitdcls.h"
#include "flow/Unitpmod.h"
#include "flow/Unitseat.h"
#include "flow/Unitvpla.h"
#include "flow/game_flow.h"
#include "flow/tarnwick_app_qt.h"
#include "flow_support.h"
#include "info/UnitHowP.h"
#include "model/ini.h"
#include "model/settings.h"
#include "model/terms.h"
#include "platform/platform.h"
#include "platform/platform_qt.h"

using namespace tw;

namespace {

// Hands in the order North, South, East, West: North holds all thirteen spades, South the top
// hearts, diamonds and clubs, and East and West the rest.
const twtest::DealText AllTricks{
    {"AKQJT98765432.-.-.-", "-.AKQJT.AKQJ.AKQJ", "-.98765432.T9876.-", "-.-.5432.T98765432"}};

// A started program (middle table) with one deal of a session ready.
class DialogTest : public ::testing::Test {
protected:
    // SetUp builds a run tree whose settings start at play level 1, then stores this one deal as
    // session position 1 with North dealing. If the form is missing, ASSERT_NE leaves SetUp early
    // with f still null.
    void SetUp() override {
        const std::string bin = twtest::MakeRunTree(dir, "PlayLevel=1\r\n");
        run = RunTarnwick(bin, &ui, false);
        ASSERT_NE(run.Form, nullptr);
        f = run.Form.get();
        ResetSession();
        twtest::StoreDeal(1, AllTricks, North);
        StartSessionOfDeals(1);
        f->Render();
    }
    // f is null when SetUp failed, so nothing is closed then. Clearing the Ui keeps later code
    // from reaching this fixture's ScriptedUi once it is destroyed.
    void TearDown() override {
        if (f) f->close();
        SetUi(nullptr);
    }
    // Answers the next modal dialog with answer() (and never hangs).
    template <class Answer>
    void WhenModal(Answer answer) {
        // A zero-delay timer fires only once an event loop runs, and the trigger that follows
        // blocks inside the dialog's own loop. So answer() sees the dialog as the active modal
        // widget. answer is captured by value because the timer outlives this call.
        QTimer::singleShot(0, [answer] {
            if (QWidget* w = QApplication::activeModalWidget()) answer(w);
        });
        // Fallback that rejects any dialog still open after three seconds, so a missed answer
        // fails the test instead of hanging it.
        QTimer::singleShot(3000, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
        });
    }
    twtest::TempDir dir;
    twtest::ScriptedUi ui;
    TarnwickRun run;
    TFormMain* f = nullptr;
};

TEST_F(DialogTest, PlayerModeDialog) {
    TDilgPmod& d = *f->DilgPmod;
    EXPECT_EQ(d.windowTitle().toStdString(), Term(550));
    EXPECT_EQ(d.RadioBtnNormal->text().toStdString(), Term(552));
    EXPECT_EQ(d.RadioBtnMulti->text().toStdString(), Term(553));
    EXPECT_EQ(d.Label1->text().toStdString(), Term(555));

    // Normal mode: the seats are not offered.
    d.FormShow();
    EXPECT_TRUE(d.RadioBtnNormal->isChecked());
    EXPECT_EQ(d.CheckBoxW->text().toStdString(), "West");
    for (QCheckBox* b : {d.CheckBoxN, d.CheckBoxS, d.CheckBoxE, d.CheckBoxW}) EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(d.Choice().Mode, ModeNormal);

    // A click on the seats' panel chooses multi-control; the picture button normal mode.
    QTest::mouseClick(d.Panel1, Qt::LeftButton, {}, QPoint(4, 90));
    EXPECT_TRUE(d.RadioBtnMulti->isChecked());
    EXPECT_TRUE(d.CheckBoxE->isEnabled());
    d.CheckBoxN->setChecked(true);
    d.CheckBoxE->setChecked(true);
    const PlayerModeChoice c = d.Choice();
    EXPECT_EQ(c.Mode, ModeMulti);
    // With North and East ticked, the two flags sum to 2 and South plus West to 0.
    EXPECT_EQ(c.Flags[North] + c.Flags[East], 2);
    EXPECT_EQ(c.Flags[South] + c.Flags[West], 0);
    d.BitBtn1->click();
    EXPECT_TRUE(d.RadioBtnNormal->isChecked());

    // Multi-control shows the seats played.
    Opt.PlayerMode = ModeMulti;
    Opt.ControlFlags[North] = Opt.ControlFlags[West] = 1;
    Opt.ControlFlags[South] = Opt.ControlFlags[East] = 0;
    d.FormShow();
    EXPECT_TRUE(d.RadioBtnMulti->isChecked());
    EXPECT_TRUE(d.CheckBoxN->isChecked() && d.CheckBoxW->isChecked());
    EXPECT_FALSE(d.CheckBoxS->isChecked() || d.CheckBoxE->isChecked());

    // Through the menu: OK with no seat ticked leaves every seat to the computer.
    WhenModal([](QWidget* w) {
        auto* p = static_cast<TDilgPmod*>(w);
        p->RadioBtnMulti->setChecked(true);
        for (QCheckBox* b : {p->CheckBoxN, p->CheckBoxS, p->CheckBoxE, p->CheckBoxW}) b->setChecked(false);
        p->OKBtn->click();
    });
    f->PlayerModeCmd->trigger();
    // Multi-control with no seat ticked is stored as ModeNone, not ModeMulti.
    EXPECT_EQ(Opt.PlayerMode, ModeNone);
    // The dialog opens at a fixed offset of (40, 65) from the main window.
    EXPECT_EQ(d.pos(), f->pos() + QPoint(40, 65));
}

TEST_F(DialogTest, SeatLevelAndSignalsDialogs) {
    TDilgSeat& seat = *f->DilgSeat;
    EXPECT_EQ(seat.windowTitle().toStdString(), Term(570));
    EXPECT_EQ(seat.RadioGroup1->title().toStdString(), Term(571));
    WhenModal([](QWidget* w) {
        auto* s = static_cast<TDilgSeat*>(w);
        s->SeatButton[East]->setChecked(true);
        s->OKBtn->click();
    });
    f->ChangeSeatCmd->trigger();
    EXPECT_EQ(Opt.YourSeat, East);
    // The seat label at the bottom of the table follows the chosen seat.
    EXPECT_EQ(f->SideLabel[PosBottom]->text(), "E");
    seat.FormShow();
    EXPECT_TRUE(seat.SeatButton[East]->isChecked());
    EXPECT_EQ(seat.SeatButton[North]->text().toStdString(), "North");

    TDilgLevl& level = *f->DilgLevl;
    EXPECT_EQ(level.windowTitle().toStdString(), Term(590));
    EXPECT_EQ(level.LevelButton[2]->text().toStdString(), Term(597));
    EXPECT_EQ(level.LevelButton[3]->text().toStdString(), Term(598));
    WhenModal([](QWidget* w) {
        auto* l = static_cast<TDilgLevl*>(w);
        // Buttons are indexed from 0, so level 1 from SetUp's settings is button 0 and button 3
        // gives level 4.
        EXPECT_TRUE(l->LevelButton[0]->isChecked());  // level 1 from the settings
        l->LevelButton[3]->setChecked(true);
        l->OKBtn->click();
    });
    f->LevelCmd->trigger();
    // OK stores the level both in the options and in the engine, and the status bar shows
    // Term(184) followed by the number.
    EXPECT_EQ(Opt.PlayLevel, 4);
    EXPECT_EQ(Engine.Level.Level, 4);
    EXPECT_EQ(f->StatusBar2->text().toStdString(), Term(184) + "4");

    TDilgSign& sign = *f->DilgSign;
    // TrustSignals 0 selects RadioButton1: all twelve labels are disabled and the bullets turn
    // grey. Choosing RadioButton2 enables them and turns the bullets yellow.
    Opt.TrustSignals = 0;
    Opt.LeadFromAK = 1;
    sign.FormShow();
    EXPECT_TRUE(sign.RadioButton1->isChecked());
    EXPECT_TRUE(sign.RadioButton3->isChecked());
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(sign.Label[i]->isEnabled()) << i;
    EXPECT_EQ(sign.Bullet[1]->brush(), QColor(192, 192, 192));
    sign.RadioButton2->setChecked(true);
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(sign.Label[i]->isEnabled()) << i;
    EXPECT_EQ(sign.Bullet[1]->brush(), QColor(255, 214, 0));
    EXPECT_TRUE(sign.Label13->isEnabled());
    WhenModal([](QWidget* w) {
        auto* s = static_cast<TDilgSign*>(w);
        // RadioButton2 maps to TrustSignals 1 and RadioButton4 to LeadFromAK 0, as the checks
        // after the command show.
        s->RadioButton2->setChecked(true);
        s->RadioButton4->setChecked(true);
        s->OKBtn->click();
    });
    f->SignalsCmd->trigger();
    EXPECT_EQ(Opt.TrustSignals, 1);
    EXPECT_EQ(Opt.LeadFromAK, 0);
}

TEST_F(DialogTest, ClaimQuestion) {
    TDilgDcls& d = *f->DilgDcls;
    EXPECT_EQ(d.windowTitle().toStdString(), Term(12));
    // Prepare(2) fills the labels and buttons before the dialog is shown. ConfirmClaim below calls
    // it again for state 1, which changes Label2.
    d.Prepare(2);
    EXPECT_EQ(d.Label1->text().toStdString(), Term(70));
    EXPECT_EQ(d.Label3->text().toStdString(), Term(72));
    EXPECT_EQ(d.BitBtn1->text().toStdString(), Term(4));
    EXPECT_EQ(d.BitBtn2->text().toStdString(), Term(5));

    // The program's own interface asks with this window, next to the table.
    FormsUi forms(&ui);
    forms.Main = f;
    WhenModal([](QWidget* w) { static_cast<TDilgDcls*>(w)->BitBtn1->click(); });
    // BitBtn1 answers yes and BitBtn2 no; the window sits at (179, 192) from the main window.
    EXPECT_TRUE(forms.ConfirmClaim(1));
    EXPECT_EQ(d.Label2->text().toStdString(), Term(68));
    EXPECT_EQ(d.pos(), f->pos() + QPoint(179, 192));
    WhenModal([](QWidget* w) { static_cast<TDilgDcls*>(w)->BitBtn2->click(); });
    EXPECT_FALSE(forms.ConfirmClaim(1));
}

TEST_F(DialogTest, ReviewPlayShowsTheTricksAndTheMarkers) {
    // With every seat under the user's control, StepUntil plays each card itself through
    // LegalCard.
    Opt.PlayerMode = ModeMulti;
    for (int& flag : Opt.ControlFlags) flag = 1;
    ui.Contracts = {"4S  "};
    f->AuctionStartBtnClick();
    f->PlayStartBtnClick();
    ASSERT_TRUE(twtest::StepUntil([] { return Game.TrickNo == 3; }));
    f->Render();
    // After the claim command, Review Play must be enabled while the deal is still on the table.
    f->ClaimCmd->trigger();
    ASSERT_TRUE(f->ReviewPlayCmd->isEnabled());
    f->ReviewPlayCmd->trigger();
    TDilgVpla& r = *f->DilgVpla;
    ASSERT_TRUE(r.isVisible());
    EXPECT_TRUE(r.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(r.pos(), f->pos() + QPoint(120, 50));
    EXPECT_EQ(r.HeaderLabel->text(), "S      W      N      E");
    // Trick 1 as played, the winner's card in bold and underlined, red for diamonds and hearts.
    const PlayRecordRow& first = Game.Play.Trick[0];
    for (int c = 0; c < 4; ++c) {
        const int card = CardNumberOf(first.Card[c]);
        const QString symbols[4] = {"\u2663", "\u2666", "\u2665", "\u2660"};
        EXPECT_EQ(r.SuitLabel[0][c]->text(), symbols[card / 13]) << c;
        // Winner holds two characters with the seat letter second (" S"), and the columns run S,
        // W, N, E as in the header.
        const bool winner = first.Winner[1] == "SWNE"[c];
        EXPECT_EQ(r.RankLabel[0][c]->font().bold(), winner) << c;
        EXPECT_EQ(r.RankLabel[0][c]->font().underline(), winner) << c;
        EXPECT_EQ(r.SuitLabel[0][c]->styleSheet().contains("#c00000"), card / 13 == 1 || card / 13 == 2);
    }
    // After the claim, the rows of tricks 3 and 4 carry these exact texts instead of cards, and
    // trick 4's rank label stays empty.
    EXPECT_EQ(r.SuitLabel[2][0]->text(), "C l");
    EXPECT_EQ(r.SuitLabel[2][2]->text(), "m  ");
    EXPECT_EQ(r.SuitLabel[3][1]->text(), " - ");
    EXPECT_TRUE(r.RankLabel[3][1]->text().isEmpty());
}

TEST_F(DialogTest, ReviewPlayFollowsUndoAndReplay) {
    ui.Contracts = {"4S  "};
    f->AuctionStartBtnClick();
    f->PlayStartBtnClick();
    // Waits until the user is to play trick 3 with no timer armed and no end-of-trick click
    // pending. Undo then starts from a settled state.
    ASSERT_TRUE(twtest::StepUntil([] {
        return Game.TrickNo == 3 && Game.NextToAct == UserToAct && !Flow.TimerArmed && !Game.WaitingEndOfTrick;
    }));
    f->Render();
    f->ReviewPlayCmd->trigger();
    TDilgVpla& r = *f->DilgVpla;
    ASSERT_FALSE(r.SuitLabel[1][0]->text().isEmpty());
    // Back to the start of trick 2: its row is gone.
    f->UndoCmd->trigger();
    ASSERT_EQ(Game.TrickNo, 2);
    ASSERT_TRUE(r.isVisible());
    for (int c = 0; c < 4; ++c) EXPECT_TRUE(r.SuitLabel[1][c]->text().trimmed().isEmpty()) << c;
    EXPECT_FALSE(r.SuitLabel[0][0]->text().isEmpty());
    // The play from its start: nothing played yet.
    f->ReplayCmd->trigger();
    for (int c = 0; c < 4; ++c) EXPECT_TRUE(r.SuitLabel[0][c]->text().trimmed().isEmpty()) << c;
}

// The program's own message boxes: the file dialog picks the file, the box is noted and closed.
TEST_F(DialogTest, AHandFileThatCannotBeReadIsReportedOverTheTable) {
    // The real Qt platform and a FormsUi wrapping the current Ui make the program show its own
    // message boxes. The scripted ui is restored before any check.
    InstallQtPlatform();
    FormsUi forms(&CurrentUi());
    forms.Main = f;
    SetUi(&forms);
    const std::string bad = dir.Write("MyHands/bad.hnd", "not a hand file\r\n");
    QWidget* parent = nullptr;
    QRect box;
    // The outer timer finds the file dialog and queues the inner one before accepting, so the
    // inner one runs while the error box is modal. References to locals stay valid because
    // trigger() blocks until everything closes.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        QTimer::singleShot(0, [&] {
            auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!b) return;
            parent = b->parentWidget();
            box = b->frameGeometry();
            b->buttons().first()->click();
        });
        d->selectFile(QString::fromStdString(bad));
        QMetaObject::invokeMethod(d, "accept");
    });
    QTimer::singleShot(3000, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    f->LoadHandFromFile1->trigger();
    SetUi(&ui);
    EXPECT_EQ(parent, f);
    // The box's centre may be at most 40 pixels (Manhattan) from the main window's centre, so the
    // box counts as shown over the table.
    const QPoint off = box.center() - f->frameGeometry().center();
    EXPECT_LE(off.manhattanLength(), 40) << off.x() << ", " << off.y();
    // No session is left on the table, nor in the status bar.
    EXPECT_EQ(Game.GamePhase, PhaseIdle);
    EXPECT_TRUE(f->StatusBar1->text().isEmpty());
}

// The "treeView" child only exists in Qt's own file dialog. If it is not found, checked stays
// false and the test fails.
TEST_F(DialogTest, HandFileDialogShowsNameSizeAndDate) {
    bool checked = false;
    WhenModal([&](QWidget* w) {
        auto* view = w->findChild<QTreeView*>("treeView");
        if (!view) return;
        checked = true;
        const QHeaderView* h = view->header();
        // Columns 0, 1 and 3 must be shown, at least as wide as their size hints, and fit inside
        // the viewport without scrolling.
        for (int column : {0, 1, 3}) {
            EXPECT_FALSE(view->isColumnHidden(column)) << column;
            EXPECT_GE(h->sectionSize(column), h->sectionSizeHint(column)) << column;
            EXPECT_LE(h->sectionViewportPosition(column) + h->sectionSize(column), view->viewport()->width()) << column;
        }
        static_cast<QDialog*>(w)->reject();
    });
    f->LoadHandFromFile1->trigger();
    EXPECT_TRUE(checked);
}

TEST_F(DialogTest, OptionCommandsOfTheMenu) {
    // Show All Hands and Show High Card Points are ticks.
    EXPECT_FALSE(f->ShowAllHandsCmd->isChecked());
    f->ShowAllHandsCmd->trigger();
    EXPECT_EQ(Opt.HandDisplayMode, 1);
    EXPECT_TRUE(f->ShowAllHandsCmd->isChecked());
    ui.Contracts = {"4S  "};
    f->AuctionStartBtnClick();
    // After the auction has started, the point labels still stay hidden until the Show High Card
    // Points tick is set.
    EXPECT_FALSE(f->HCPLabelN->isVisible());
    f->ShowHCPCmd->trigger();
    EXPECT_TRUE(f->ShowHCPCmd->isChecked());
    EXPECT_TRUE(f->HCPLabelN->isVisible());
    for (int c = 0; c < 52; ++c) EXPECT_TRUE(f->Image[c]->isVisible());

    // Save Option Settings writes them.
    f->SaveOptionSettingCmd->trigger();
    // Both ticks are written as 1 under the Tarnwick section of the settings file.
    EXPECT_EQ(IniReadInteger(SettingsPath(), "Tarnwick", "HandDisplayMode", 0), 1);
    EXPECT_EQ(IniReadInteger(SettingsPath(), "Tarnwick", "ShowHCPMode", 0), 1);

    // The hand-file dialog opens in MyHands beside the program folder, for hand and PBN files.
    ASSERT_TRUE(f->LoadHandFromFile1->isEnabled());
    WhenModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    f->LoadHandFromFile1->trigger();
    EXPECT_EQ(f->OpenHandDialog->windowTitle().toStdString(), Term(54));
    EXPECT_EQ(f->OpenHandDialog->nameFilters().first().toStdString(), Term(709) + " (*.hnd *.pbn)");
    // MakeRunTree creates MyHands beside bin/, which is what ParentFolder() + "MyHands/" must
    // name.
    EXPECT_EQ(f->OpenHandDialog->directory().absolutePath() + "/", QString::fromStdString(ParentFolder() + "MyHands/"));
    EXPECT_EQ(Game.GamePhase, PhaseContract);  // Cancel changes nothing

    // Help: How to Play a Card is always there.
    EXPECT_TRUE(f->HowtoPlayCardCmd->isEnabled());
    // MakeRunTree writes ShowInfo=0, so this window is not open before the command; accept()
    // closes it again.
    f->HowtoPlayCardCmd->trigger();
    EXPECT_TRUE(f->DilgHowP->isVisible());
    f->DilgHowP->accept();
}

}  // namespace

/*
 * Drives the real Qt table window and its dialogs with simulated clicks, keys and signals. The
 * first test pins every panel, button and label position for both table sizes. A fixture starts
 * the program with the user holding all four seats and one stored deal, then plays cards by
 * button, card click and keyboard, and finally plays the whole deal to check the score box.
 * Further tests check that Undo re-arms the window's timer from the flow, and check the contract
 * choice, contract, deal selection and welcome dialogs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "flow/UnitCont.h"
#include "flow/UnitMain.h"
#include "flow/UnitTarg.h"
#include "flow/Unitsbrd.h"
#include "flow/game_flow.h"
#include "flow/tarnwick_app_qt.h"
#include "flow_support.h"
#include "info/UnitOinf.h"
#include "model/terms.h"
#include "platform/platform.h"
#include "score/Unitsc.h"

using namespace tw;
using twtest::TempDir;

namespace {

// North holds all thirteen spades and every other hand is void in spades, so a spade contract
// takes all thirteen tricks whatever is played.
const twtest::DealText AllTricks{
    {"AKQJT98765432.-.-.-", "-.AKQJT.AKQJ.AKQJ", "-.98765432.T9876.-", "-.-.5432.T98765432"}};

QRect R(int x, int y, int w, int h) { return QRect(x, y, w, h); }

// Expected geometry for one table size. The rectangles are in the table's coordinates, Played
// holds the four played-card spots in position order, and the Top values are the y of the
// information labels at x 18.
struct GeometryCase {
    int Size;
    QSize Client;
    QRect Info, Auction, Button, Border, Center;
    QPoint Start;
    QPoint Played[4];
    int BoardTop, DealerTop, ContractTop, DeclarerTop;
    QPoint ContractPanel;
};

// Both sizes place the button border one pixel left of the buttons and two pixels above them, with
// the auction and play panels sharing one rectangle. The middle table is 108 pixels narrower and
// 132 shorter in client area.
TEST(TableWidgets, BothTableSizesAreLaidOutAsSpecified) {
    const GeometryCase cases[] = {
        {2,
         {892, 666},
         R(709, 0, 183, 154),
         R(709, 152, 183, 247),
         R(709, 400, 183, 140),
         R(708, 398, 184, 142),
         R(314, 284, 80, 80),
         {228, 115},
         {{321, 381}, {230, 272}, {321, 164}, {410, 272}},
         12,
         32,
         68,
         90,
         {113, 65}},
        {1,
         {784, 534},
         R(601, 0, 183, 109),
         R(601, 106, 183, 229),
         R(601, 337, 183, 89),
         R(600, 335, 184, 91),
         R(260, 218, 80, 80),
         {180, 95},
         {{271, 307}, {190, 215}, {271, 124}, {350, 215}},
         6,
         26,
         55,
         77,
         {113, 52}},
    };
    for (const GeometryCase& c : cases) {
        TFormMain f(c.Size);
        f.show();
        QApplication::processEvents();
        // The client area is the table plus 18 rows for the status bar, so 892x666 means a 892x648
        // table.
        EXPECT_EQ(QSize(f.Table->width(), f.Table->height() + 18), c.Client) << c.Size;
        // The table's 18 pixels, or more where the letters of the status bar's font need them.
        EXPECT_GE(f.statusBar()->height(), 18);
        EXPECT_EQ(f.UpperLine->geometry(), R(0, 0, c.Client.width(), 1));
        EXPECT_EQ(f.InfoPanel->geometry(), c.Info) << c.Size;
        EXPECT_EQ(f.AuctionPanel->geometry(), c.Auction) << c.Size;
        EXPECT_EQ(f.PlayPanel->geometry(), c.Auction) << c.Size;
        for (QPushButton* b : {f.AuctionStartBtn, f.PlayStartBtn, f.ContinueBtn}) EXPECT_EQ(b->geometry(), c.Button);
        EXPECT_EQ(f.ButtonBorder->geometry(), c.Border) << c.Size;
        EXPECT_EQ(f.CenterPanel->geometry(), c.Center) << c.Size;
        EXPECT_EQ(f.SessionStartLabel->pos(), c.Start) << c.Size;
        for (int p = 0; p < 4; ++p) EXPECT_EQ(f.PlayCard[p]->pos(), c.Played[p]) << c.Size << " " << p;
        EXPECT_EQ(f.BoardNoLabel->pos(), QPoint(18, c.BoardTop));
        EXPECT_EQ(f.DealerLabel->pos(), QPoint(18, c.DealerTop));
        EXPECT_EQ(f.ContractLabel->pos(), QPoint(18, c.ContractTop));
        EXPECT_EQ(f.DeclarerLabel->pos(), QPoint(18, c.DeclarerTop));
        EXPECT_EQ(f.ContractPanel->pos(), c.ContractPanel);
        // The four seat letters inside the centre panel, in position order bottom, left, top,
        // right, each 25x21.
        const QPoint letters[4] = {{28, 51}, {5, 28}, {28, 4}, {50, 28}};
        for (int p = 0; p < 4; ++p) EXPECT_EQ(f.SideLabel[p]->geometry(), QRect(letters[p], QSize(25, 21)));
        EXPECT_EQ(f.StatusBar0->width(), 90);
        EXPECT_EQ(f.StatusBar1->width(), 90);
        EXPECT_EQ(f.StatusBar2->width(), 90);
        f.close();
    }
}

// A started program whose user plays every seat, with one deal on the table.
class TableTest : public ::testing::Test {
protected:
    // The settings make the user control every seat, so each card is played by the test and no
    // computer turn intervenes. The deal is stored as deal 1 with North as the first seat before
    // the session of one deal starts, and Render draws it before any test clicks.
    void SetUp() override {
        const std::string bin = twtest::MakeRunTree(
            dir, "PlayerMode=3\r\nControlNorth=1\r\nControlSouth=1\r\nControlEast=1\r\nControlWest=1\r\n");
        run = RunTarnwick(bin, &ui, false);
        ASSERT_NE(run.Form, nullptr);
        f = run.Form.get();
        ResetSession();
        twtest::StoreDeal(1, AllTricks, North);
        StartSessionOfDeals(1);
        f->Render();
    }
    // Clearing the UI keeps the scripted UI, owned by this fixture, from being used after the
    // fixture is destroyed.
    void TearDown() override {
        if (f) f->close();
        SetUi(nullptr);
    }
    // Lets the table's timer run until it rests.
    void Settle() {
        // At most 200 waits of 5 ms, about one second, so a timer that keeps re-arming cannot hang
        // the test.
        for (int i = 0; i < 200 && f->Timer1->isActive(); ++i) QTest::qWait(5);
    }
    TempDir dir;
    twtest::ScriptedUi ui;
    TarnwickRun run;
    TFormMain* f = nullptr;
};

TEST_F(TableTest, ButtonsCardClicksAndKeysPlayCards) {
    // The scripted UI answers the contract question with 4 spades, and the program then shows
    // South as declarer.
    ui.Contracts = {"4S  "};
    QTest::mouseClick(f->AuctionStartBtn, Qt::LeftButton);
    EXPECT_FALSE(f->AuctionStartBtn->isVisible());
    EXPECT_TRUE(f->PlayStartBtn->isVisible());
    EXPECT_TRUE(f->ButtonBorder->isVisible());
    EXPECT_TRUE(f->ContractPanel->isVisible());
    EXPECT_EQ(f->DeclarerLabel->text().toStdString(), "Declarer: South");

    // The hands as laid out: North's ace of spades first at the top of the middle table.
    TImage* spadeAce = f->Image[CardIndex(Spades, RankAce)];
    EXPECT_TRUE(spadeAce->isVisible());
    // 91,3 and 59 wide match the middle table's face-down top layout, so the fixture's table is
    // the middle size and North's spade ace is the first card of the top line.
    EXPECT_EQ(spadeAce->geometry(), QRect(91, 3, 59, 85));
    EXPECT_TRUE(f->DummyShape->isVisible());
    EXPECT_EQ(f->DummyShape->pos(), QPoint(271, 99));

    QTest::mouseClick(f->PlayStartBtn, Qt::LeftButton);
    EXPECT_TRUE(f->PlayPanel->isVisible());
    EXPECT_FALSE(f->AuctionPanel->isVisible());
    Settle();
    // West, on the declarer's left, leads first.
    ASSERT_EQ(Game.SeatToPlay, West);
    EXPECT_TRUE(f->CardSelectMark->isVisible());

    // A click on West's ten of clubs plays it.
    QTest::mouseClick(f->Image[CardIndex(Clubs, RankTen)], Qt::LeftButton);
    EXPECT_TRUE(f->PlayCard[PosLeft]->isVisible());
    EXPECT_FALSE(f->Image[CardIndex(Clubs, RankTen)]->isVisible());
    Settle();
    ASSERT_EQ(Game.SeatToPlay, North);

    // A click on a card of another hand is refused.
    QTest::mouseClick(f->Image[CardIndex(Hearts, RankAce)], Qt::LeftButton);
    EXPECT_EQ(f->StatusBar4->text().toStdString(), Term(81));

    // The keys: Right moves the mark, Enter plays the card under it.
    f->activateWindow();
    QApplication::setActiveWindow(f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    const QPoint before = f->CardSelectMark->pos();
    const int index = Flow.View.SelectIndex;
    QTest::keyClick(f, Qt::Key_Right);
    EXPECT_EQ(Flow.View.SelectIndex, index + 1);
    EXPECT_NE(f->CardSelectMark->pos(), before);
    // The marked card is read from the layout before Enter, since playing it removes it from the
    // layout and shifts the later spots.
    const int marked = LayoutOfPosition(PosTop).Spot[index + 1].Card;
    QTest::keyClick(f, Qt::Key_Return);
    EXPECT_TRUE(f->PlayCard[PosTop]->isVisible());
    EXPECT_FALSE(f->Image[marked]->isVisible());
    EXPECT_EQ(Flow.View.PlayedCard[PosTop], marked);
}

TEST_F(TableTest, ScoreBoxAfterTheDeal) {
    ui.Contracts = {"4S  "};
    f->AuctionStartBtnClick();
    f->PlayStartBtnClick();
    // Each round lets the timer rest, then either clicks the table to close a finished trick or
    // presses Enter to play the marked card. The 400-round guard caps the loop should the score
    // box never appear.
    for (int guard = 0; guard < 400 && !f->FormSc->isVisible(); ++guard) {
        Settle();
        if (Game.WaitingEndOfTrick)
            f->FormClick();
        else if (Game.NextToAct == UserToAct)
            QTest::keyClick(f, Qt::Key_Return);
    }
    ASSERT_TRUE(f->FormSc->isVisible());
    TFormSc& sc = *f->FormSc;
    // 4 spades with 13 tricks scores 210 trick points (seven tricks over six at 30 each) plus 300
    // for game, 510 in all.
    EXPECT_EQ(sc.size(), QSize(453, 293));
    EXPECT_EQ(sc.windowTitle().toStdString(), Term(410));
    EXPECT_EQ(sc.BoardNo->text().toStdString(), "Deal No. 1");
    EXPECT_EQ(sc.Contract->text().toStdString(), "Contract: 4S  ");
    EXPECT_EQ(sc.MadeDown->text().toStdString(), "Made  13 tricks");
    EXPECT_EQ(sc.TrickPt->text(), "210");
    EXPECT_EQ(sc.Game->text(), "300");
    EXPECT_EQ(sc.Total->text(), "510");
    EXPECT_FALSE(sc.ImpPanel->isVisible());
    EXPECT_FALSE(sc.ClosedRoomBtn->isVisible());
    // The score box sits 65 pixels right of the window frame's left edge and 87 below the table's
    // top on screen.
    EXPECT_EQ(sc.pos().x(), f->frameGeometry().left() + 65);
    EXPECT_EQ(sc.pos().y(), f->Table->mapToGlobal(QPoint(0, 0)).y() + 87);
    // The last deal of the session: the start message again, every hand face up.
    EXPECT_TRUE(f->SessionStartLabel->isVisible());
    EXPECT_TRUE(f->LastBoardCmd->isEnabled());
    for (int c = 0; c < 52; ++c) EXPECT_TRUE(f->Image[c]->isVisible());
}

// The window's timer follows the flow each time the flow arms it, even while a tick is pending.
TEST(TableTimer, UndoWhileTheNextCardIsPendingShowsTheTrickBeforeTheLead) {
    TempDir dir;
    const std::string bin = twtest::MakeRunTree(dir, "PlayLevel=1\r\n");
    twtest::ScriptedUi ui;
    TarnwickRun run = RunTarnwick(bin, &ui, false);
    ASSERT_NE(run.Form, nullptr);
    TFormMain& f = *run.Form;
    // East declares 3NT; the user defends as South.
    const twtest::DealText eastDeclares{
        {"76.7654.T98.KJT9", "T98.T98.AJ76.AQ8", "AKJ2.KQ3.Q32.432", "Q543.AJ2.K54.765"}};
    ResetSession();
    twtest::StoreDeal(1, eastDeclares, North);
    StartSessionOfDeals(1);
    f.AuctionStartBtnClick();
    f.PlayStartBtnClick();
    // A trick from 2 on that a computer seat led, South to play second or third.
    bool clicked = false;
    // The loop waits out the timer, closes finished tricks, and plays legal cards for South until
    // it plays one at the wanted moment. The 2000-round guard bounds the search.
    for (int guard = 0; guard < 2000 && !clicked; ++guard) {
        if (f.Timer1->isActive()) {
            QTest::qWait(2);
        } else if (Game.WaitingEndOfTrick) {
            f.FormClick();
        } else if (Game.NextToAct == UserToAct) {
            const int card = twtest::LegalCard();
            // Wanted means trick 2 or later, led by a computer seat, with South second or third,
            // so a later computer card is still pending once South has played.
            const bool wanted = Game.TrickNo >= 2 && Game.TrickPos >= 2 && Game.TrickPos <= 3 && Game.Leader != South;
            // Emitting the image's clicked signal plays the card without needing the card to be on
            // screen under a mouse position.
            emit f.Image[card]->clicked();
            clicked = wanted;
        }
    }
    ASSERT_TRUE(clicked);
    ASSERT_TRUE(f.Timer1->isActive());  // the computer's card is due
    // Undo while the computer's card is pending must leave the window timer with the interval the
    // flow just armed, not a stale short tick.
    f.UndoCmd->trigger();
    ASSERT_TRUE(Flow.TimerArmed);
    EXPECT_EQ(f.Timer1->interval(), Flow.TimerInterval);
    EXPECT_GT(f.Timer1->interval(), 5);
    f.close();
    SetUi(nullptr);
}

TEST(DialogWidgets, ChooseContractButtons) {
    TDilgTarg d;
    EXPECT_EQ(d.windowTitle().toStdString(), Term(803));
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
    // The five buttons of a row run from clubs at the right to notrump at the left, and every row
    // repeats the same x positions.
    const int xs[5] = {191, 146, 100, 54, 8};  // clubs ... notrump
    for (int n = 1; n <= 20; ++n) EXPECT_EQ(d.BitBtn[n - 1]->x(), xs[(n - 1) % 5]) << n;
    // These cases pin the mapping from button number to contract; button 8 (index 7) gives 4
    // hearts.
    EXPECT_EQ(TDilgTarg::ContractOfButton(5), "1N  ");
    EXPECT_EQ(TDilgTarg::ContractOfButton(4), "2S  ");
    EXPECT_EQ(TDilgTarg::ContractOfButton(1), "3C  ");
    EXPECT_EQ(TDilgTarg::ContractOfButton(10), "3N  ");
    EXPECT_EQ(TDilgTarg::ContractOfButton(7), "5D  ");
    EXPECT_EQ(TDilgTarg::ContractOfButton(13), "6H  ");
    EXPECT_EQ(TDilgTarg::ContractOfButton(19), "7S  ");

    // Escape does not close it; a button does, with its contract.
    bool escapeIgnored = false;
    // A zero-delay timer runs once Choose's modal loop has started. Escape must leave the dialog
    // open, then a button click ends it.
    QTimer::singleShot(0, [&] {
        QTest::keyClick(&d, Qt::Key_Escape);
        escapeIgnored = d.isVisible();
        d.BitBtn[7]->click();
    });
    // A backstop that ends the dialog after three seconds if the scripted clicks never close it.
    QTimer::singleShot(3000, &d, [&] { d.done(0); });  // never hang
    EXPECT_EQ(d.Choose(QPoint(100, 100), QPoint(601, 337)), "4H  ");
    EXPECT_TRUE(escapeIgnored);
    // Choose places the dialog at the first point plus the second point minus 70,75, here 631,362.
    EXPECT_EQ(d.pos(), QPoint(100 + 601 - 70, 100 + 337 - 75));
}

TEST(DialogWidgets, ContractWindowAndSelectDeal) {
    TDilgCont c;
    c.Fill("3N  ", East, false);
    EXPECT_EQ(c.ContractLabel->text().toStdString(), Term(800) + ": ");
    EXPECT_EQ(c.DeclarerLabel->text().toStdString(), Term(170) + ": East");
    EXPECT_EQ(c.OKBtn->text().toStdString(), Term(1));

    TDilgSbrd s;
    // Ten deal numbers show ten radio buttons, and deal 3 is preselected; Chosen returns the deal
    // number of the checked button, so the seventh button gives 7.
    s.Prepare({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 3);
    int shown = 0;
    for (QRadioButton* b : s.RadioButton) shown += b->isHidden() ? 0 : 1;
    EXPECT_EQ(shown, 10);
    EXPECT_EQ(s.RadioButton[9]->text().toStdString(), Term(352) + " 10");
    EXPECT_EQ(s.Chosen(), 3);
    s.RadioButton[6]->setChecked(true);
    EXPECT_EQ(s.Chosen(), 7);
}

TEST(DialogWidgets, WelcomeWindow) {
    TempDir dir;
    // The run tree's settings get an added links section whose web page becomes the link shown in
    // the welcome window.
    const std::string bin = twtest::MakeRunTree(dir, "\r\n[Links]\r\nWebPage=https://example.org/quillon\r\n");
    SetProgramFolder(bin);
    Opt.Language = 0;
    TDilgOinf w;
    ASSERT_TRUE(w.LoadTexts());
    EXPECT_EQ(w.windowTitle().toStdString(), Term(250));
    EXPECT_EQ(w.VersionLabel->text().toStdString(), Term(251) + "  3.00");
    EXPECT_EQ(w.GroupBox1->title().toStdString(), Term(257));
    EXPECT_TRUE(w.LanguageBtn->isHidden());
    EXPECT_FALSE(w.LinkLabel->isHidden());
    EXPECT_TRUE(w.LinkLabel->text().contains("https://example.org/quillon"));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);

    // Only a web address is offered as a link.
    dir.Write("bin/TW.INI", "[Tarnwick]\r\nLanguage=0\r\n[Links]\r\nWebPage=file:///etc/passwd\r\n");
    ASSERT_TRUE(w.LoadTexts());
    EXPECT_TRUE(w.LinkLabel->isHidden());
}

}  // namespace

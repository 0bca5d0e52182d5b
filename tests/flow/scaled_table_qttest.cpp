// The large table shown at the factor of a 1920 x 1080 screen: the window's size, a card clicked
// where the scaled table shows it, and a picture of the table in the middle of a trick.
#include <gtest/gtest.h>

#include <QGraphicsView>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QtMath>

#include "deal/dealer.h"
#include "flow/UnitMain.h"
#include "flow/game_flow.h"
#include "flow/pictures_qt.h"
#include "flow/startup.h"
#include "flow/tarnwick_app_qt.h"
#include "flow_support.h"
#include "platform/folders.h"
#include "support/qt_test_helpers.h"

using namespace tw;

TEST(ScaledTable, FullHdScreenShowsTheWholeTableLargerAndTakesClicksWhereItShowsThem) {
    twtest::TempDir dir;
    const std::string bin = twtest::MakeRunTree(dir, "ShowHCPMode=1\r\nPlayLevel=1\r\n");
    twtest::ScriptedUi ui;
    TarnwickRun run = RunTarnwick(bin, &ui, false);
    ASSERT_NE(run.Form, nullptr);
    run.Form->close();
    LoadTablePictures(Pictures(), CardFolder(), TableLarge);

    const double scale = TableScaleFor(1920, 1080, TableLarge);
    TFormMain f(TableLarge, scale);
    SetInitialState(TableLarge);
    f.show();
    ASSERT_NE(f.TableScaleView, nullptr);
    const QSize table(892, 666 - Geometry(TableLarge).StatusHeight);
    EXPECT_EQ(f.TableScaleView->size(), QSize(qCeil(table.width() * scale), qCeil(table.height() * scale)));
    EXPECT_LE(f.height(), 1080 - 30);  // room for the title bar

    ResetSession();
    CurrentRestrictions = DefaultRestrictions();
    GenerateDeals(8, 1234, 5678, 1);
    StartSessionOfDeals(8);
    ui.Contracts = {"3N  "};
    ui.Answers = {BoxResult::Yes};  // the user plays the declarer's seat when the partner declares
    f.AuctionStartBtnClick();
    if (f.PlayStartBtn->isVisible()) f.PlayStartBtnClick();
    f.Render();

    // The user's card is clicked where the view shows it.
    ASSERT_TRUE(twtest::StepUntil([] { return Game.NextToAct == UserToAct && !Flow.TimerArmed; }));
    const int card = twtest::LegalCard();
    const int trickPos = Game.TrickPos, trickNo = Game.TrickNo;
    f.Render();
    // Near the card's left edge: the next card of the hand covers the rest of it.
    const QPoint visible = f.Image[card]->geometry().topLeft() + QPoint(8, 40);
    QTest::mouseClick(f.TableScaleView->viewport(), Qt::LeftButton, {}, f.Scaled(visible));
    EXPECT_TRUE(Game.TrickPos != trickPos || Game.TrickNo != trickNo);

    ASSERT_TRUE(twtest::StepUntil([] { return Game.TrickNo >= 3 && Game.TrickPos > 2 && Flow.View.SelectMark; }));
    f.Render();
    EXPECT_TRUE(f.grab().save(twtest::ShotPath("table_1920x1080.png")));
    f.close();
    SetUi(nullptr);
}

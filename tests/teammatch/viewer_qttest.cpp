// The closed-room viewer's window: the table turned to the user's seat, a record that cannot be
// read, the automatic play on the window's own timer, and pictures of it in mid-trick.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "flow/UnitMain.h"
#include "flow/pictures_qt.h"
#include "model/game.h"
#include "model/terms.h"
#include "platform/platform.h"
#include "support/recording_ui.h"
#include "support/qt_test_helpers.h"
#include "support/temp_dir.h"
#include "teammatch/UnitAnim.h"
#include "teammatch/closed_files.h"
#include "teammatch/viewer.h"
#include "teammatch/viewer_fixture.h"

using namespace tw;

namespace {

class ViewerWindow : public ::testing::Test {
protected:
    void SetUp() override {
        UseLanguage("_en", 0);
        SetProgramFolder(dir.path());
        SetUi(&ui);
        Opt.YourSeat = South;
        Viewer = ViewerState{};
        ASSERT_EQ(LoadTablePictures(Pictures(), std::string(TW_RUN_DIR) + "/card/", 1), "");
        record = twtest::PlayOut(0, true, 81);
        dir.Write(ResultFileName(3), twtest::FileText(record.Data));
    }
    void TearDown() override {
        SetUi(nullptr);
        Opt.SymbolNo = 0;
    }
    static void UseLanguage(const char* suffix, int symbolNo) {
        std::string message;
        ASSERT_EQ(LoadTermsFile(std::string(TW_SOURCE_DIR) + "/data/terms" + suffix + ".TXT", suffix, message), TermsOk);
        Opt.SymbolNo = symbolNo;
    }
    // Steps n cards with the Next button, waiting out the pause before a new trick.
    static void Next(TFormAnim& f, int n) {
        for (int i = 0; i < n; ++i) {
            QTest::mouseClick(f.NextCardButton, Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([] { return Viewer.Pause == ViewerPause::None; }, 2000));
        }
    }
    twtest::TempDir dir;
    twtest::RecordingUi ui;
    twtest::PlayedRecord record;
};

TEST_F(ViewerWindow, TableTurnsToTheUsersSeat) {
    for (int seat : {int(South), int(North)}) {
        Opt.YourSeat = seat;
        TFormAnim f;
        ASSERT_TRUE(f.ShowDeal(3));
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.windowTitle().toStdString(), Term(520));
        EXPECT_EQ(f.TitleLabel->text().toStdString(), Term(521));
        // The bottom box holds the user's seat; North is the dummy.
        EXPECT_EQ(f.SeatLbl[PosBottom]->text().toStdString(), seat == North ? "North (Dummy)" : "South");
        EXPECT_EQ(f.SeatLbl[PosTop]->text().toStdString(), seat == North ? "South" : "North (Dummy)");
        EXPECT_EQ(f.SuitLbl[PosBottom][0]->text().toStdString(), Viewer.Record.Hands[seat][Spades]);
        // West leads: its circle and, after Next, its card on West's side of the table.
        const int west = ViewTable[seat][West];
        EXPECT_TRUE(f.WonShape[west]->isVisible());
        Next(f, 1);
        EXPECT_TRUE(f.Card1Lbl[west]->isVisible());
        EXPECT_EQ(f.Card2Lbl[west]->text().toStdString(), ViewerCardRank(Viewer.Played[West]));
        EXPECT_FALSE(f.Card1Lbl[ViewTable[seat][North]]->isVisible());
        EXPECT_TRUE(f.ContractPanel->isVisible());
        EXPECT_FALSE(f.ContractImage->pixmap().isNull());
        f.close();
    }
}

TEST_F(ViewerWindow, RecordThatCannotBeReadKeepsTheWindowClosed) {
    dir.Write(ResultFileName(4), "\r\n3N   1  0     0\r\n<Hand Record>\r\n");
    TFormAnim f;
    EXPECT_FALSE(f.ShowDeal(4));
    EXPECT_FALSE(f.isVisible());
    ASSERT_EQ(ui.texts.size(), 1u);
    EXPECT_EQ(ui.texts[0], Term(35));
}

// The automatic play runs on the window's timer at the track bar's speed; meanwhile only Stop
// and the track bar take clicks and the window does not close.
TEST_F(ViewerWindow, AutomaticPlayAndStop) {
    TFormAnim f;
    ASSERT_TRUE(f.ShowDeal(3));
    f.TrackBar1->setValue(ViewerSpeedFast);
    EXPECT_EQ(Viewer.Speed, ViewerSpeedFast);
    QTest::mouseClick(f.AutomateButton, Qt::LeftButton);
    EXPECT_TRUE(f.Timer->isActive());
    EXPECT_EQ(f.Timer->interval(), ViewerPauseAfterCard(ViewerSpeedFast));
    EXPECT_FALSE(f.NextCardButton->isEnabled());
    EXPECT_FALSE(f.CloseButton->isEnabled());
    EXPECT_TRUE(f.StopButton->isEnabled());
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    ASSERT_TRUE(QTest::qWaitFor([] { return ViewerCardsPlayed() >= 5; }, 5000));
    QTest::mouseClick(f.StopButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([] { return Viewer.Pause == ViewerPause::None; }, 2000));
    const int stopped = ViewerCardsPlayed();
    QTest::qWait(2 * ViewerPauseAfterTrick(ViewerSpeedFast));
    EXPECT_EQ(ViewerCardsPlayed(), stopped);
    EXPECT_TRUE(f.NextCardButton->isEnabled());
    EXPECT_TRUE(f.close());
}


// The viewer in the middle of the third trick, in English and in Japanese.
TEST_F(ViewerWindow, Screenshots) {
    for (const auto& [suffix, symbolNo] : {std::pair<const char*, int>{"_en", 0}, {"_jp", 10}}) {
        UseLanguage(suffix, symbolNo);
        TFormAnim f;
        ASSERT_TRUE(f.ShowDeal(3));
        Next(f, 10);
        EXPECT_EQ(f.size(), QSize(592, 350)) << suffix;
        // Every text fits the window.
        for (QLabel* l : f.findChildren<QLabel*>())
            if (l->isVisible()) {
                const QRect r(l->mapTo(&f, QPoint(0, 0)), l->sizeHint());
                EXPECT_TRUE(f.rect().contains(r)) << suffix << " " << l->objectName().toStdString();
            }
        EXPECT_TRUE(f.grab().save(twtest::ShotPath(QString("viewer_mid_trick%1.png").arg(suffix))));
        f.close();
    }
}

}  // namespace

// "How to Play a Card": shown when the main window is activated until its box is unticked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "../flow/flow_support.h"
#include "flow/UnitMain.h"
#include "flow/tarnwick_app_qt.h"
#include "info/UnitHowP.h"
#include "model/game.h"
#include "model/ini.h"
#include "model/settings.h"
#include "model/terms.h"

using namespace tw;

namespace {

TEST(HowToPlay, ComesWithTheMainWindowUntilUntickedThenStaysAway) {
    twtest::TempDir dir;
    const std::string bin = twtest::MakeRunTree(dir, "ShowInfo=1\r\n");
    twtest::ScriptedUi ui;
    TarnwickRun run = RunTarnwick(bin, &ui, false);
    ASSERT_NE(run.Form, nullptr);
    TFormMain& f = *run.Form;
    TDilgHowP& h = *f.DilgHowP;
    EXPECT_EQ(h.windowTitle().toStdString(), Term(270));
    EXPECT_EQ(h.Label[0]->text().toStdString(), Term(272));
    EXPECT_EQ(h.Label[7]->text().toStdString(), Term(279));
    EXPECT_EQ(h.WarningLabel->text().toStdString(), Term(280));
    EXPECT_EQ(h.CheckBox1->text().toStdString(), Term(285));
    EXPECT_TRUE(h.windowFlags() & Qt::WindowStaysOnTopHint);

    // The main window comes to the front: the window shows, ticked from the settings file.
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    for (int i = 0; i < 100 && !h.isVisible(); ++i) QTest::qWait(5);
    ASSERT_TRUE(h.isVisible());
    EXPECT_TRUE(h.CheckBox1->isChecked());

    // Unticked and closed: ShowInfo=0 in the file and no more showing in this run.
    h.CheckBox1->setChecked(false);
    h.OKBtn->click();
    EXPECT_FALSE(h.isVisible());
    EXPECT_EQ(IniReadInteger(SettingsPath(), "Tarnwick", "ShowInfo", 1), 0);
    EXPECT_EQ(Opt.ShowInfo, 0);
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    QTest::qWait(20);
    EXPECT_FALSE(h.isVisible());

    // From the Help menu it shows the box as the file has it; ticking it again is kept.
    f.HowtoPlayCardCmd->trigger();
    ASSERT_TRUE(h.isVisible());
    EXPECT_FALSE(h.CheckBox1->isChecked());
    h.CheckBox1->setChecked(true);
    h.close();
    EXPECT_EQ(IniReadInteger(SettingsPath(), "Tarnwick", "ShowInfo", 0), 1);
    EXPECT_EQ(Opt.ShowInfo, 0);
    f.close();
    SetUi(nullptr);
}

}  // namespace

// Pictures of the team match's windows in English and Japanese, written to <build>/screenshots/:
// the score box with the closed room beside it, the closed-room deal chooser, the confirmation for
// a deal not played yet, and the wait for the previous auto player. Every text must fit its
// control.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "flow/game_flow.h"
#include "platform/platform_qt.h"
#include "score/Unitsc.h"
#include "team_support.h"
#include "teammatch/UnitCinf.h"
#include "teammatch/Unitintr.h"
#include "teammatch/Unitscrm.h"

using namespace tw;

namespace {

// The folder is created on demand. A failed save ends only this helper, through ASSERT_TRUE, while
// the test goes on.
void Save(QWidget* w, const std::string& name) {
    const QString dir = QString::fromStdString(std::string(TW_RUN_DIR) + "/screenshots");
    QDir().mkpath(dir);
    ASSERT_TRUE(w->grab().save(dir + "/" + QString::fromStdString(name)));
}

// Every visible label and button shows its whole text inside its window (a label that wraps
// its text, in as many rows as it needs).
void ExpectTextsFit(QWidget* window) {
    const QRect inside = window->rect();
    for (QWidget* c : window->findChildren<QWidget*>()) {
        // Visibility is judged relative to the window, so hidden or not yet shown windows can
        // still be checked.
        if (!c->isVisibleTo(window)) continue;
        const bool text = qobject_cast<QLabel*>(c) || qobject_cast<QAbstractButton*>(c);
        if (!text) continue;
        // The child's rectangle in window coordinates, used for the containment check below.
        const QRect at(c->mapTo(window, QPoint(0, 0)), c->size());
        auto* label = qobject_cast<QLabel*>(c);
        // A wrapping label fits if its height covers heightForWidth at its current width. Every
        // other text control must be at least as wide as its size hint.
        if (label && label->wordWrap()) {
            EXPECT_GE(c->height(), c->heightForWidth(c->width())) << c->objectName().toStdString();
        } else {
            EXPECT_GE(c->width(), c->sizeHint().width()) << c->objectName().toStdString();
        }
        EXPECT_TRUE(inside.contains(at)) << c->objectName().toStdString();
        // Controls inside a frame or group box must also lie inside that parent, not only inside
        // the window.
        if (QWidget* p = c->parentWidget(); p != window && p) {
            EXPECT_TRUE(p->rect().contains(QRect(c->pos(), c->size()))) << c->objectName().toStdString();
        }
    }
}

struct Language {
    // Appended to each picture's file name.
    const char* suffix;
    // INI lines written into the [Tarnwick] section before the test starts.
    const char* settings;
};

class TeamScreens : public ::testing::TestWithParam<Language> {};

}  // namespace

TEST_P(TeamScreens, ScoreBoxChooserConfirmationAndWait) {
    const Language& lang = GetParam();
    InstallQtPlatform();
    // Child processes are faked here, so the result files written below stand in for the closed
    // room.
    twtest::FakeProcesses::Install();
    {
        // The folder lives in this block, so it is destroyed before the fake processes are
        // uninstalled at the end.
        twtest::TeamFolder folder;
        // The Japanese term file must be in the bin folder before the restart loads the settings.
        std::filesystem::copy_file(std::string(TW_SOURCE_DIR) + "/data/terms_jp.TXT", folder.bin() + "terms_jp.TXT");
        folder.Write("TW.INI", std::string("[Tarnwick]\r\n") + lang.settings + "PlayLevel=1\r\nShowInfo=0\r\n");
        folder.Restart();

        // Deal 1 played in both rooms, the closed room still at work on the others.
        ASSERT_TRUE(folder.StartMatch(twtest::PlayedDeals(8, 40)));
        // Closed-room results exist for deals 1, 2 and 4 only, so deal 3 shows as not played in
        // the chooser.
        folder.Write("AUTORSLT.B1", twtest::ResultFileText({"3N  ", East, -1, 100}));
        folder.Write("AUTORSLT.B2", twtest::ResultFileText({"4H  ", South, 4, 620}));
        folder.Write("AUTORSLT.B4", twtest::ResultFileText({"P.O.", DeclarerPassedOut, 0, 0}));
        const int shown = Flow.ScoreBox.ShowCount;
        AuctionStartClick();
        if (Flow.View.PlayStartBtn) PlayStartClick();
        // Steps the flow until the score box has been shown once more after deal 1.
        ASSERT_TRUE(twtest::StepUntil([&] { return Flow.ScoreBox.ShowCount != shown; }));

        TFormSc box;
        // Empty handlers so that the buttons need no flow behind them.
        box.OnScoreSheet = [] {};
        box.OnClosedRoom = [] {};
        box.Fill(Flow.ScoreBox);
        EXPECT_TRUE(box.ImpPanel->isVisibleTo(&box));
        EXPECT_TRUE(box.ClosedRoomBtn->isVisibleTo(&box));
        ExpectTextsFit(&box);
        Save(&box, std::string("team_score_box") + lang.suffix + ".png");

        // The closed room not there yet, and the continuation message: nothing overlaps.
        ScoreBoxView later = Flow.ScoreBox;
        // An empty record gives a comparison panel with no closed-room result, and its lines are
        // then set to the waiting texts.
        later.Imp = ComparisonPanel(DealRecord{}, 0, South, Opt.SymbolNo, "");
        later.Imp.Line1 = Term(406);
        later.Imp.Line3 = Term(407);
        later.Imp.Line4 = later.Imp.Line5 = later.Imp.Line5d = "";
        later.ClosedRoomBtn = false;
        later.ContinuationMsg = true;
        box.Fill(later);
        ExpectTextsFit(&box);
        const QRect panel = box.ImpPanel->geometry();
        // Only direct children are compared, because the panel's own children lie inside its
        // rectangle.
        for (QWidget* c : box.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (c != box.ImpPanel && c->isVisibleTo(&box)) {
                EXPECT_FALSE(panel.intersects(c->geometry())) << c->objectName().toStdString();
            }
        Save(&box, std::string("team_score_box_waiting") + lang.suffix + ".png");

        TDilgScrm chooser;
        // Eight deals, with enabled flags matching the closed-room files above, and deal 1
        // preselected.
        chooser.Prepare({1, 2, 3, 4, 5, 6, 7, 8}, {true, true, false, true, false, false, false, false}, 1);
        EXPECT_EQ(chooser.Chosen(), 1);
        ExpectTextsFit(&chooser);
        Save(&chooser, std::string("closed_room_chooser") + lang.suffix + ".png");
        std::vector<int> many(29);
        for (int i = 0; i < 29; ++i) many[i] = i + 1;
        chooser.Prepare(many, std::vector<bool>(29, true), 0);
        EXPECT_EQ(chooser.Chosen(), 0);
        // With 29 deals, buttons 0–28 are shown and button 29 stays hidden, so the chooser has
        // spare buttons beyond the deals it lists.
        EXPECT_TRUE(chooser.RadioButton[28]->isVisibleTo(&chooser));
        EXPECT_FALSE(chooser.RadioButton[29]->isVisibleTo(&chooser));
        ExpectTextsFit(&chooser);

        TDilgCinf confirm;
        ExpectTextsFit(&confirm);
        Save(&confirm, std::string("closed_room_confirm") + lang.suffix + ".png");

        TDilgIntr wait;
        ExpectTextsFit(&wait);
        Save(&wait, std::string("closed_room_wait") + lang.suffix + ".png");
    }
    twtest::FakeProcesses::Uninstall();
}

// Runs the test once per language, named after the suffix without its leading underscore.
INSTANTIATE_TEST_SUITE_P(Languages, TeamScreens,
                         ::testing::Values(Language{"_en", "Language=0\r\nSymbolNo=0\r\n"},
                                           Language{"_jp", "Language=1\r\nSymbolNo=10\r\n"}),
                         [](const auto& info) { return std::string(info.param.suffix + 1); });

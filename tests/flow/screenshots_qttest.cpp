// Pictures of the large table at the moments the documentation shows, written to
// <build>/screenshots/: after Start Game, the contract dialog, the middle of a trick, the end of a
// deal with its score box, the computer declarer's claim, Review Play and Player Mode.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "deal/dealer.h"
#include "flow/UnitMain.h"
#include "flow/UnitTarg.h"
#include "flow/Unitdcls.h"
#include "flow/Unitpmod.h"
#include "flow/Unitvpla.h"
#include "flow/game_flow.h"
#include "flow/pictures_qt.h"
#include "flow/tarnwick_app_qt.h"
#include "flow_support.h"
#include "platform/platform.h"
#include "score/Unitsc.h"

using namespace tw;

namespace {

QString ShotPath(const char* name) {
    const QString dir = QString::fromStdString(std::string(TW_RUN_DIR) + "/screenshots");
    QDir().mkpath(dir);
    return dir + "/" + name;
}

// The window with a second window drawn over it at offset, each with a thin frame.
QImage Compose(QWidget* main, QWidget* over, QPoint offset) {
    QImage base = main->grab().toImage();
    const QImage top = over->grab().toImage();
    QPainter p(&base);
    p.fillRect(QRect(offset - QPoint(3, 3), top.size() + QSize(6, 6)), QColor(60, 60, 60));
    p.drawImage(offset, top);
    return base;
}

// The user names the computer's own choice, and the dialog is photographed on the table first.
struct ShootingUi : twtest::ScriptedUi {
    TFormMain* Form = nullptr;
    QImage Dialog;
    std::string ChooseContract() override {
        Form->Render();
        TDilgTarg& d = *Form->DilgTarg;
        d.FormShow();
        d.adjustSize();
        const QPoint at(Form->AuctionStartBtn->x() - 70, Form->AuctionStartBtn->y() - 75 + Form->menuBar()->height());
        Dialog = Compose(Form, &d, at);
        return ComputerContract(Flow.Count, Game.Declarer).str();
    }
};

TEST(Screenshots, LargeTable) {
    twtest::TempDir dir;
    const std::string bin = twtest::MakeRunTree(dir, "ShowHCPMode=1\r\nPlayLevel=1\r\n");
    ShootingUi ui;
    TarnwickRun run = RunTarnwick(bin, &ui, false);
    ASSERT_NE(run.Form, nullptr);
    run.Form->close();
    // The large table whatever the test screen: the pictures of both sizes are in card/.
    LoadTablePictures(Pictures(), ParentFolder() + "card/", 2);
    TFormMain f(2);
    ui.Form = &f;
    SetInitialState(2);
    f.show();

    ResetSession();
    CurrentRestrictions = DefaultRestrictions();
    GenerateDeals(8, 1234, 5678, 1);
    StartSessionOfDeals(8);
    // The first deal that seat declares.
    auto dealDeclaredBy = [](int seat) {
        for (int p = 1; p <= 8; ++p) {
            int vulnerability = 0, dealer = North;
            Hands hands;
            LoadDeal(p, vulnerability, dealer, hands);
            if (ChooseComputerContract(hands, dealer).Declarer == seat) return p;
        }
        return 1;
    };
    // South declares: the user names the contract.
    Game.DealPosition = dealDeclaredBy(South) - 1;
    f.AuctionStartBtnClick();
    ASSERT_FALSE(ui.Dialog.isNull());
    EXPECT_TRUE(ui.Dialog.save(ShotPath("contract_dialog.png")));
    QImage started = f.grab().toImage();
    EXPECT_EQ(started.size(), QSize(892, 666 - 18 + f.statusBar()->height() + f.menuBar()->height()));
    EXPECT_TRUE(started.save(ShotPath("table_start_game.png")));

    // West declares, the user defends as South: the user follows to a trick.
    Game.DealPosition = dealDeclaredBy(West) - 1;
    f.AuctionStartBtnClick();
    f.PlayStartBtnClick();
    // One thing at a time: a timer tick, a click at the end of a trick, or the user's card.
    auto step = [&] {
        if (f.Timer1->isActive()) {
            QTest::qWait(2);
        } else if (Game.WaitingEndOfTrick) {
            f.FormClick();
        } else if (Game.NextToAct == UserToAct && Flow.View.SelectMark) {
            const HandLayout h = LayoutOfPosition(Flow.View.SelectPos);
            emit f.Image[h.Spot[Flow.View.SelectIndex].Card]->clicked();
        }
    };
    auto userFollows = [] {
        return Game.TrickNo >= 3 && Game.TrickPos > 1 && Game.NextToAct == UserToAct && !Flow.TimerArmed;
    };
    for (int guard = 0; guard < 5000 && !userFollows(); ++guard) step();
    ASSERT_TRUE(userFollows());
    EXPECT_TRUE(f.grab().toImage().save(ShotPath("table_mid_trick.png")));

    // To the end of the deal.
    for (int guard = 0; guard < 10000 && !f.FormSc->isVisible(); ++guard) step();
    ASSERT_TRUE(f.FormSc->isVisible());
    const QImage end = Compose(&f, f.FormSc, QPoint(122, 105 + f.menuBar()->height()));
    EXPECT_TRUE(end.save(ShotPath("table_end_of_deal.png")));
    f.close();
    SetUi(nullptr);
}

// The computer declarer's claim is photographed on the table and accepted.
struct ClaimShootingUi : twtest::ScriptedUi {
    TFormMain* Form = nullptr;
    QImage Question;
    bool ConfirmClaim(int claimState) override {
        Form->Render();
        TDilgDcls& d = *Form->DilgDcls;
        d.Prepare(claimState);
        Question = Compose(Form, &d, QPoint(233, 258));
        return true;
    }
};

TEST(Screenshots, ClaimReviewPlayAndPlayerMode) {
    twtest::TempDir dir;
    const std::string bin = twtest::MakeRunTree(dir, "PlayLevel=1\r\n");
    ClaimShootingUi ui;
    TarnwickRun run = RunTarnwick(bin, &ui, false);
    ASSERT_NE(run.Form, nullptr);
    run.Form->close();
    LoadTablePictures(Pictures(), ParentFolder() + "card/", 2);
    TFormMain f(2);
    ui.Form = &f;
    SetInitialState(2);
    f.show();

    // The user sits South; the first deal in which a computer declarer claims.
    ResetSession();
    CurrentRestrictions = DefaultRestrictions();
    GenerateDeals(8, 1234, 5678, 1);
    StartSessionOfDeals(8);
    for (int p = 1; p <= 8 && ui.Question.isNull(); ++p) {
        Game.DealPosition = p - 1;
        HideButtons();
        StartDeal();
        if (Game.GamePhase != PhaseContract || Game.Declarer == South || Game.Declarer == North) continue;
        StartPlay();
        twtest::StepUntil([&] { return Flow.ScoreBox.ShowCount > 0 || !ui.Question.isNull(); }, 5000);
    }
    ASSERT_FALSE(ui.Question.isNull());
    EXPECT_TRUE(ui.Question.save(ShotPath("claim_question.png")));

    // The deal as it went, with the claim in the record.
    twtest::StepUntil([] { return Flow.ScoreBox.ShowCount > 0; });
    f.Render();
    f.FormSc->hide();
    f.DilgVpla->Fill(Game.Play);
    f.DilgVpla->adjustSize();
    EXPECT_TRUE(Compose(&f, f.DilgVpla, QPoint(120, 50)).save(ShotPath("review_play.png")));

    // Player Mode over the table, multi-control with North and South.
    Opt.PlayerMode = ModeMulti;
    for (int s = 0; s < 4; ++s) Opt.ControlFlags[s] = s == North || s == South;
    f.DilgPmod->FormShow();
    EXPECT_TRUE(Compose(&f, f.DilgPmod, QPoint(40, 65)).save(ShotPath("player_mode.png")));
    f.close();
    SetUi(nullptr);
}

}  // namespace

namespace {

// South declares 3NT.
const twtest::DealText SouthDeclares{{"Q543.AJ2.K54.765", "AKJ2.KQ3.Q32.432", "76.7654.T98.KJT9", "T98.T98.AJ76.AQ8"}};

// Pictures of the texts that have to fit, in Japanese and in English, written to
// <build>/screenshots/<language>/: the computer's concession, the information panel with the
// declarer on the user's side, the end of the last deal, and the dummy mark on the middle table.
void ShootCaptions(const char* language) {
    const bool japanese = std::string(language) == "jp";
    twtest::TempDir dir;
    const std::string bin = twtest::MakeRunTree(dir, "PlayLevel=1\r\n");
    if (japanese) {
        std::filesystem::copy_file(std::string(TW_SOURCE_DIR) + "/data/terms_jp.TXT", bin + "terms_jp.TXT");
        dir.Write("bin/TW.INI", "[Tarnwick]\r\nLanguage=1\r\nSymbolNo=10\r\nShowInfo=0\r\nPlayLevel=1\r\n");
    }
    twtest::ScriptedUi ui;
    TarnwickRun run = RunTarnwick(bin, &ui, false);
    ASSERT_NE(run.Form, nullptr);
    run.Form->close();
    const std::string folder = std::string("screenshots/") + language + "/";
    auto path = [&](const char* name) {
        const QString dir = QString::fromStdString(std::string(TW_RUN_DIR) + "/" + folder);
        QDir().mkpath(dir);
        return dir + name;
    };

    for (int size : {2, 1}) {
        LoadTablePictures(Pictures(), ParentFolder() + "card/", size);
        TFormMain f(size);
        SetInitialState(size);
        f.show();
        ResetSession();
        twtest::StoreDeal(1, SouthDeclares, North);
        StartSessionOfDeals(1);
        f.AuctionStartBtnClick();  // South declares: the computer's contract
        f.PlayStartBtnClick();
        f.Render();
        if (size == 2) {
            EXPECT_TRUE(f.InfoPanel->grab().save(path("info_panel.png")));
            f.DilgDcls->Prepare(2);
            f.DilgDcls->adjustSize();
            EXPECT_TRUE(Compose(&f, f.DilgDcls, QPoint(233, 258)).save(path("concession_question.png")));
        } else {
            const QRect around(f.DummyShape->pos() - QPoint(60, 40), QSize(180, 100));
            EXPECT_TRUE(f.Table->grab(around).scaled(around.size() * 2).save(path("middle_table_dummy.png")));
        }
        if (size == 2) {
            CancelAndExposeCommand();
            f.Render();
            EXPECT_TRUE(f.grab().save(path("last_deal_exposed.png")));
        }
        f.close();
    }
    SetUi(nullptr);
}

TEST(Screenshots, CaptionsInJapaneseAndEnglish) {
    ShootCaptions("jp");
    ShootCaptions("en");
}

}  // namespace

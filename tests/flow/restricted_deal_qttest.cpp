// The main window with its real dialogs: "Restricted Deal..." from the menu through the dialog,
// the dealer's boxes and a new session; the closed-room viewer opened through the window's
// questions, and refused for a record that cannot be read.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <functional>

#include "deal/Unitcnd1.h"
#include "deal/Unitdeal.h"
#include "deal/dealer.h"
#include "flow/UnitMain.h"
#include "flow/tarnwick_app_qt.h"
#include "flow_support.h"
#include "model/terms.h"
#include "platform/platform_qt.h"
#include "teammatch/UnitAnim.h"
#include "teammatch/closed_files.h"
#include "teammatch/viewer.h"
#include "teammatch/viewer_fixture.h"

using namespace tw;

namespace {

// Answers every modal window as it comes with answer(window), until the test ends.
class ModalAnswers {
public:
    explicit ModalAnswers(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w == last_) return;
            last_ = w;
            answer_(w);
        });
        timer_.start();
    }

private:
    std::function<void(QWidget*)> answer_;
    QTimer timer_;
    QWidget* last_ = nullptr;
};

// The window's real dialogs and message boxes, without the welcome window.
struct NoWelcomeUi : FormsUi {
    using FormsUi::FormsUi;
    void ShowWelcome() override {}
};

class MainWindowDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        bin = twtest::MakeRunTree(dir, "PlayLevel=1\r\n");
        InstallQtPlatform();
        ui = std::make_unique<NoWelcomeUi>(&CurrentUi());
        run = RunTarnwick(bin, ui.get(), false);
        ASSERT_NE(run.Form, nullptr);
        f = run.Form.get();
        ui->Main = f;
    }
    void TearDown() override {
        if (f) f->close();
        SetUi(nullptr);
    }
    twtest::TempDir dir;
    std::string bin;
    std::unique_ptr<NoWelcomeUi> ui;
    TarnwickRun run;
    TFormMain* f = nullptr;
};

TEST_F(MainWindowDialogs, RestrictedDealFromTheMenu) {
    ASSERT_TRUE(f->RestrictedDeal1->isEnabled());
    std::vector<std::string> seen;
    ModalAnswers answers([&](QWidget* w) {
        seen.push_back(w->objectName().toStdString());
        if (auto* d = qobject_cast<TDilgCnd1*>(w)) {
            d->SpinEdit1->setValue(3);
            d->MinEdit[RowHcp][1]->setText("38");  // North: no deal can have it
            d->BitBtn1->click();
        } else if (auto* box = qobject_cast<TDilgDeal*>(w)) {
            EXPECT_EQ(box->LbSatisfy1->text(), "XXX");
            box->OKBtn->click();
        } else if (auto* d = qobject_cast<QDialog*>(w)) {
            d->reject();
        }
    });
    f->RestrictedDeal1->trigger();
    EXPECT_EQ(seen, (std::vector<std::string>{"DilgCnd1", "DilgDeal"}));
    EXPECT_EQ(Game.NumberOfDeals, 3);
    EXPECT_EQ(Game.GamePhase, PhaseSessionReady);
    EXPECT_TRUE(f->AuctionStartBtn->isVisible());
    EXPECT_EQ(CurrentRestrictions.HcpMin[North], 38);
    // The progress box has gone.
    EXPECT_EQ(f->findChildren<TDilgDeal*>().size(), 0u);
}

TEST_F(MainWindowDialogs, ClosedRoomPlayOpensTheViewer) {
    dir.Write("bin/" + ResultFileName(2), twtest::FileText(twtest::PlayOut(0, true, 91).Data));
    CurrentUi().ShowClosedRoomPlay(2);
    EXPECT_TRUE(f->FormAnim->isVisible());
    EXPECT_EQ(Viewer.Position, 2);
    f->FormAnim->close();

    std::vector<std::string> texts;
    ModalAnswers answers([&](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            texts.push_back(box->text().toStdString());
            box->accept();
        }
    });
    CurrentUi().ShowClosedRoomPlay(5);
    EXPECT_FALSE(f->FormAnim->isVisible());
    EXPECT_EQ(texts, std::vector<std::string>{Term(35)});
}

}  // namespace

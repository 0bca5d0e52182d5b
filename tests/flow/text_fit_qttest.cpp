// Every text of the table and of its questions fits where it is drawn, in Japanese (the default
// language) and in English, on both table sizes: a text's rectangle lies inside its label, a
// label inside its panel, and no two of them overlap.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <filesystem>

#include "flow/UnitMain.h"
#include "flow/Unitdcls.h"
#include "flow/game_flow.h"
#include "flow/pictures_qt.h"
#include "flow/table_layout.h"
#include "flow/tarnwick_app_qt.h"
#include "flow_support.h"
#include "model/captions_qt.h"
#include "model/terms.h"
#include "platform/platform.h"
#include "platform/platform_qt.h"

using namespace tw;

namespace {

// South declares 3NT with North dealing.
const twtest::DealText SouthDeclares{{"Q543.AJ2.K54.765", "AKJ2.KQ3.Q32.432", "76.7654.T98.KJT9", "T98.T98.AJ76.AQ8"}};

// The rectangle of a label's text as drawn, in the label's parent.
QRect TextRect(const QLabel* l) {
    // The label's alignment, plus word wrap where the label wraps, is passed so that the measured
    // rectangle matches how the label lays out its text.
    const QFontMetrics fm(l->font());
    const int flags = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    return fm.boundingRect(l->contentsRect(), flags, l->text()).translated(l->pos());
}

// Formats a rectangle as x,y WxH for failure messages, for example "3,99 59x85".
std::string Describe(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// The text inside its label and the label inside its parent's area.
void ExpectFits(const QLabel* l, const QRect& area) {
    // The object name and text prefix each failure message so that the failing label can be found.
    const std::string what = l->objectName().toStdString() + " \"" + l->text().toStdString() + "\" ";
    EXPECT_TRUE(l->geometry().contains(TextRect(l)))
        << what << Describe(TextRect(l)) << " in " << Describe(l->geometry());
    EXPECT_TRUE(area.contains(l->geometry())) << what << Describe(l->geometry()) << " in " << Describe(area);
}

// A started program in a language ("jp" or "en"); its own window is closed so that each test
// builds the table size it looks at.
class TextFit : public ::testing::TestWithParam<const char*> {
protected:
    // For jp the real Japanese terms file is copied from the source tree and the settings choose
    // language 1. For en the run tree's default settings and English terms are used.
    void SetUp() override {
        bin = twtest::MakeRunTree(dir, "PlayLevel=1\r\n");
        if (std::string(GetParam()) == "jp") {
            std::filesystem::copy_file(std::string(TW_SOURCE_DIR) + "/data/terms_jp.TXT", bin + "terms_jp.TXT");
            dir.Write("bin/TW.INI", "[Tarnwick]\r\nLanguage=1\r\nSymbolNo=10\r\nShowInfo=0\r\nPlayLevel=1\r\n");
        }
        run = RunTarnwick(bin, &ui, false);
        ASSERT_NE(run.Form, nullptr);
        // The started window is closed and freed so that each test creates only the table size it
        // checks.
        run.Form->close();
        run.Form.reset();
    }
    void TearDown() override { SetUi(nullptr); }
    // The table of one size with the deal's play started.
    std::unique_ptr<TFormMain> TableInPlay(int size) {
        // Pictures for the size are loaded before the form is built, and the initial state is set
        // for that size before the session starts.
        LoadTablePictures(Pictures(), ParentFolder() + "card/", size);
        auto f = std::make_unique<TFormMain>(size);
        SetInitialState(size);
        f->show();
        ResetSession();
        twtest::StoreDeal(1, SouthDeclares, North);
        StartSessionOfDeals(1);
        f->AuctionStartBtnClick();
        f->PlayStartBtnClick();
        f->Render();
        return f;
    }
    twtest::TempDir dir;
    std::string bin;
    twtest::ScriptedUi ui;
    TarnwickRun run;
};

TEST_P(TextFit, InformationPanel) {
    for (int size : {2, 1}) {
        auto f = TableInPlay(size);
        ASSERT_EQ(Game.Declarer, South);
        const QRect area = f->InfoPanel->contentsRect();
        for (QLabel* l : {f->BoardNoLabel, f->DealerLabel, f->ContractLabel, f->DeclarerLabel}) ExpectFits(l, area);
        EXPECT_TRUE(area.contains(f->ContractPanel->geometry()));
        // The contract picture panel must not cover the text of the contract or declarer lines in
        // either language.
        EXPECT_FALSE(TextRect(f->ContractLabel).intersects(f->ContractPanel->geometry())) << size;
        EXPECT_FALSE(TextRect(f->DeclarerLabel).intersects(f->ContractPanel->geometry())) << size;
        f->close();
    }
}

TEST_P(TextFit, DummyMark) {
    for (int size : {2, 1}) {
        auto f = TableInPlay(size);
        ASSERT_TRUE(f->DummyLabel->isVisible());
        ExpectFits(f->DummyLabel, f->DummyShape->geometry());
        f->close();
    }
}

TEST_P(TextFit, StartMessageOverTheLastDealsHands) {
    auto f = TableInPlay(2);
    CancelAndExposeCommand();
    f->Render();
    ASSERT_TRUE(f->SessionStartLabel->isVisible());
    // The message must fit in the table area left of the information panel.
    ExpectFits(f->SessionStartLabel, QRect(0, 0, f->InfoPanel->x(), f->Table->height()));
    // Nothing of the table lies over the message.
    const QObjectList& order = f->Table->children();
    const qsizetype message = order.indexOf(f->SessionStartLabel);
    for (QObject* o : order) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !w->isVisible() || w == f->SessionStartLabel) continue;
        if (w->geometry().intersects(f->SessionStartLabel->geometry())) {
            EXPECT_LT(order.indexOf(o), message) << w->objectName().toStdString();
        }
    }
}

TEST_P(TextFit, ClaimAndConcessionQuestions) {
    auto f = TableInPlay(2);
    TDilgDcls& d = *f->DilgDcls;
    for (int state : {1, 2}) {
        // Both claim and concession states are checked, since each sets different texts in the
        // three lines.
        d.Prepare(state);
        const QRect lines[3] = {TextRect(d.Label1), TextRect(d.Label2), TextRect(d.Label3)};
        const QRect buttons = d.findChild<QDialogButtonBox*>("ButtonBox")->geometry();
        for (QLabel* l : {d.Label1, d.Label2, d.Label3}) {
            ExpectFits(l, d.rect());
            EXPECT_FALSE(l->geometry().intersects(buttons));
        }
        EXPECT_TRUE(d.rect().contains(buttons));
        EXPECT_FALSE(lines[0].intersects(lines[1]) || lines[1].intersects(lines[2]));
    }
    f->close();
}

TEST_P(TextFit, TheSeatToPlayAndTheUsersTurn) {
    auto f = TableInPlay(2);
    // Steps the flow until the user must act with no timer pending; with South declaring, West
    // leads and the dummy North is next.
    twtest::StepUntil([] { return Game.NextToAct == UserToAct && !Flow.TimerArmed; });
    f->Render();
    ASSERT_EQ(Game.SeatToPlay, North);  // the dummy, after West's lead
    // ViewTable turns the user's seat and North into a screen position, which picks the seat
    // letter the turn mark must surround.
    const QLabel* letter = f->SideLabel[ViewTable[Opt.YourSeat][North]];
    ASSERT_TRUE(f->TurnMark->isVisible());
    EXPECT_TRUE(f->TurnMark->geometry().contains(letter->geometry()));
    EXPECT_TRUE(f->CenterPanel->rect().contains(f->TurnMark->geometry()));
    EXPECT_TRUE(f->DealerSide->isVisible());  // the leader's mark stays
    EXPECT_EQ(f->StatusBar4->text().toStdString(), Term(189) + ": North");
    const QFontMetrics fm(f->StatusBar4->font());
    // The status text must fit the width of its section, not only be set.
    EXPECT_LE(fm.horizontalAdvance(f->StatusBar4->text()), f->StatusBar4->contentsRect().width());
    f->close();
}

// Answers the next message box after noting its buttons and text.
struct BoxSeen {
    QStringList Buttons;
    bool TextShown = false;
};
void WhenBox(BoxSeen& seen) {
    // The zero-delay timer fires inside the modal loop that ShowBox starts, so the active modal
    // widget is the box under test.
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        for (QAbstractButton* b : box->buttons()) seen.Buttons << b->text();
        const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        // The text counts as shown when the box label is tall enough for its text wrapped at its
        // current width.
        seen.TextShown = label && label->heightForWidth(label->width()) <= label->height();
        // Clicking the first button ends the box so that ShowBox returns to the test.
        box->buttons().first()->click();
    });
}

TEST_P(TextFit, MessageBoxButtonsAndTexts) {
    auto f = TableInPlay(1);
    InstallQtPlatform();  // the platform's own boxes
    // The forms UI wraps the current UI and uses the table form as its main window, so the boxes
    // come from the Qt platform.
    FormsUi real(&CurrentUi());
    real.Main = f.get();
    SetUi(&real);
    const std::string text = Term(70) + "\n" + Term(71) + "\n" + Term(72);
    struct Case {
        BoxButtons Buttons;
        QStringList Captions;
    };
    const Case cases[] = {
        {BoxButtons::Ok, {Q(Term(1))}},
        {BoxButtons::OkCancel, {Q(Term(1)), Q(Term(2))}},
        {BoxButtons::YesNo, {Q(Term(4)), Q(Term(5))}},
        {BoxButtons::RetryCancel, {Q(Term(188)), Q(Term(2))}},
    };
    for (const Case& c : cases) {
        BoxSeen seen;
        WhenBox(seen);
        ShowBox(BoxKind::Question, text, c.Buttons);
        // Both lists are sorted because only the set of captions is checked, not the order the
        // style lays them out in.
        QStringList got = seen.Buttons, want = c.Captions;
        got.sort();
        want.sort();
        EXPECT_EQ(got.join("|").toStdString(), want.join("|").toStdString());
        EXPECT_TRUE(seen.TextShown);
    }
    // The scripted UI is restored before the form closes so that teardown and later steps do not
    // reach the real boxes.
    SetUi(&ui);
    f->close();
}

// Every TextFit test runs once with Japanese and once with English texts.
INSTANTIATE_TEST_SUITE_P(Languages, TextFit, ::testing::Values("jp", "en"));

}  // namespace

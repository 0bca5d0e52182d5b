// The restricted-deal dialogs used as a user would: fields typed, buttons clicked.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <cstring>
#include <functional>

#include "deal/Unitcnd1.h"
#include "deal/Unitcnd2.h"
#include "deal/Unitdeal.h"
#include "model/game.h"
#include "model/terms.h"
#include "support/recording_ui.h"
#include "support/qt_test_helpers.h"

using namespace tw;

namespace {

// Each test starts from the English terms, symbol set 0, message boxes routed into ui, and the
// default restrictions and dealing parameters, since the dialogs read and write these globals.
class RestrictDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        std::string message;
        // The labels and Term texts checked below come from this file; ASSERT stops the test if it
        // fails to load.
        ASSERT_EQ(LoadTermsFile(std::string(TW_SOURCE_DIR) + "/data/terms_en.TXT", "_en", message), TermsOk);
        Opt.SymbolNo = 0;
        SetUi(&ui);
        CurrentRestrictions = DefaultRestrictions();
        DealParams = RestrictedDealParams{};
    }
    // Detaches ui before the fixture member is destroyed.
    void TearDown() override { SetUi(nullptr); }

    // Opens the dialog as the menu command does (without waiting for it).
    void Open(TDilgCnd1& d) {
        // FormShow fills the fields from the current settings. Unlike exec, show returns at once,
        // so the test can go on typing.
        d.FormShow();
        d.show();
    }
    // Selecting all and deleting first makes the keys replace the text instead of adding to it; an
    // empty text leaves the field cleared.
    static void Type(QLineEdit* e, const char* text) {
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }
    twtest::RecordingUi ui;
};

// Each case opens a fresh dialog (as at start-up), does what the user does and checks what the
// dialog and the dealer's settings show.
TEST_F(RestrictDialogs, TableOfUses) {
    const struct {
        const char* name;
        std::function<void(TDilgCnd1&)> use;
    } cases[] = {
        {"first opening: only the North+South points minimum is red",
         [this](TDilgCnd1& d) {
             Open(d);
             EXPECT_EQ(d.ColumnLabel[ColumnNS]->text(), "North+South");
             EXPECT_EQ(d.ColumnLabel[4]->text(), "West");
             EXPECT_EQ(d.SpinEdit1->value(), 8);
             EXPECT_EQ(d.MinEdit[RowHcp][ColumnNS]->text(), "21");
             EXPECT_EQ(d.MaxEdit[RowHcp][ColumnNS]->text(), "40");
             int red = 0;
             for (int r = 0; r < RestrictRowCount; ++r)
                 for (int c = 0; c < RestrictColumnCount; ++c) red += d.FieldRed(d.MinEdit[r][c]) + d.FieldRed(d.MaxEdit[r][c]);
             // The 21 minimum is the only default that differs from its free value, so exactly one
             // field starts red.
             EXPECT_EQ(red, 1);
             EXPECT_TRUE(d.FieldRed(d.MinEdit[RowHcp][ColumnNS]));
             // MaskEdit1 is the North+South points minimum, and MaskEdit32 is the North+South
             // maximum of the row after spades.
             EXPECT_EQ(d.findChild<QLineEdit*>("MaskEdit1"), d.MinEdit[RowHcp][ColumnNS]);
             EXPECT_EQ(d.findChild<QLineEdit*>("MaskEdit32"), d.MaxEdit[RowLengthSpades + 1][ColumnNS]);
         }},
        {"typing colours a field: red unless it shows its free value",
         [this](TDilgCnd1& d) {
             Open(d);
             // Column 2 is South and column 1 is North.
             QLineEdit* southSpadesMin = d.MinEdit[RowLengthSpades][2];
             Type(southSpadesMin, "5");
             EXPECT_TRUE(d.FieldRed(southSpadesMin));
             Type(southSpadesMin, "0");
             EXPECT_FALSE(d.FieldRed(southSpadesMin));
             QLineEdit* northHcpMax = d.MaxEdit[RowHcp][1];
             Type(northHcpMax, "3");
             EXPECT_TRUE(d.FieldRed(northHcpMax));
             // Appending 79 to 3 keeps 37: the field takes two characters, so the 9 is refused. 37
             // is the free maximum, so the red goes.
             QTest::keyClicks(northHcpMax, "79");  // two digits at most
             EXPECT_EQ(northHcpMax->text(), "37");
             EXPECT_FALSE(d.FieldRed(northHcpMax));
             Type(northHcpMax, "");
             EXPECT_TRUE(d.FieldRed(northHcpMax));
             // A letter is refused outright, leaving the field empty.
             Type(d.MaxEdit[RowDistribution][ColumnNS], "x");
             EXPECT_EQ(d.MaxEdit[RowDistribution][ColumnNS]->text(), "");
         }},
        {"a cleared maximum becomes its free value at OK",
         [this](TDilgCnd1& d) {
             Open(d);
             // Three fields are left empty. OK turns them into their free values 37, 30 and 0,
             // while the untouched 21 stays.
             Type(d.MaxEdit[RowHcp][1], "");
             Type(d.MaxEdit[RowDistribution][ColumnNS], "");
             Type(d.MinEdit[RowLengthSpades + 3][3], "");  // East's clubs minimum
             QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
             EXPECT_EQ(d.result(), QDialog::Accepted);
             EXPECT_EQ(CurrentRestrictions.HcpMax[North], 37);
             EXPECT_EQ(CurrentRestrictions.NSDistMax, 30);
             EXPECT_EQ(CurrentRestrictions.LengthMin[Clubs][East], 0);
             EXPECT_EQ(CurrentRestrictions.NSHcpMin, 21);
             // Reopening shows the filled-in values, and 37 is no longer red.
             Open(d);
             EXPECT_EQ(d.MaxEdit[RowHcp][1]->text(), "37");
             EXPECT_EQ(d.MaxEdit[RowDistribution][ColumnNS]->text(), "30");
             EXPECT_FALSE(d.FieldRed(d.MaxEdit[RowHcp][1]));
         }},
        {"OK hands every field, the number of deals, the accuracy and the seed to the dealer",
         [this](TDilgCnd1& d) {
             Open(d);
             d.SpinEdit1->setValue(20);
             Type(d.MinEdit[RowHcp][ColumnNS], "25");
             Type(d.MinEdit[RowLengthSpades][2], "5");  // South: five or more spades
             Type(d.MaxEdit[RowLengthSpades + 1][4], "2");  // West: at most two hearts
             Type(d.MinEdit[RowDistribution][1], "3");
             // Accuracy button 1 maps to AttemptLimitNormal. The specific seed -5 is split by
             // SeedFromNumber into its High and Low parts, and the text is kept as typed.
             d.DilgCnd2->AccuracyButton[1]->setChecked(true);
             d.DilgCnd2->RadioButton2->setChecked(true);
             d.DilgCnd2->Edit1->setText("-5");
             QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
             const DealRestrictions& r = CurrentRestrictions;
             EXPECT_EQ(r.NSHcpMin, 25);
             EXPECT_EQ(r.NSHcpMax, 40);
             EXPECT_EQ(r.LengthMin[Spades][South], 5);
             EXPECT_EQ(r.LengthMax[Hearts][West], 2);
             EXPECT_EQ(r.DistMin[North], 3);
             // Rows never typed into keep their defaults: total maximum 37, North+South total 60,
             // honours 5.
             EXPECT_EQ(r.TotalMax[South], 37);
             EXPECT_EQ(r.NSTotalMax, 60);
             EXPECT_EQ(r.HonourMax[Spades][North], 5);
             EXPECT_EQ(DealParams.NumberOfDeals, 20);
             EXPECT_EQ(DealParams.AttemptLimit, AttemptLimitNormal);
             const SeedParts minus5 = SeedFromNumber(-5);
             EXPECT_EQ(DealParams.Seed.High, minus5.High);
             EXPECT_EQ(DealParams.Seed.Low, minus5.Low);
             EXPECT_EQ(DealParams.SeedText, "-5");
         }},
        {"Remove Restrictions then Cancel keeps the old restrictions",
         [this](TDilgCnd1& d) {
             Open(d);
             Type(d.MinEdit[RowLengthSpades][2], "5");
             QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
             // Snapshot of the restrictions set by the first OK, for a byte comparison after
             // Cancel.
             const DealRestrictions before = CurrentRestrictions;
             Open(d);
             d.SpinEdit1->setValue(3);
             // BitBtn5 puts the fields at their free values. Cancel (BitBtn2) then restores the
             // fields, the deal count 8 and the restrictions as they were, red mark included.
             QTest::mouseClick(d.BitBtn5, Qt::LeftButton);
             EXPECT_EQ(d.MinEdit[RowHcp][ColumnNS]->text(), "0");
             EXPECT_EQ(d.MaxEdit[RowHcp][ColumnNS]->text(), "40");
             EXPECT_EQ(d.MinEdit[RowLengthSpades][2]->text(), "0");
             EXPECT_FALSE(d.FieldRed(d.MinEdit[RowHcp][ColumnNS]));
             QTest::mouseClick(d.BitBtn2, Qt::LeftButton);
             EXPECT_EQ(d.result(), QDialog::Rejected);
             EXPECT_EQ(std::memcmp(&before, &CurrentRestrictions, sizeof before), 0);
             EXPECT_EQ(d.MinEdit[RowHcp][ColumnNS]->text(), "21");
             EXPECT_EQ(d.MinEdit[RowLengthSpades][2]->text(), "5");
             EXPECT_TRUE(d.FieldRed(d.MinEdit[RowLengthSpades][2]));
             EXPECT_EQ(d.SpinEdit1->value(), 8);
         }},
        {"Cancel also gives back the advanced options",
         [this](TDilgCnd1& d) {
             Open(d);
             d.DilgCnd2->AccuracyButton[2]->setChecked(true);
             d.DilgCnd2->RadioButton2->setChecked(true);
             d.DilgCnd2->Edit1->setText("77");
             // Rejecting the main dialog also resets the advanced dialog to accuracy 0 and the
             // automatic seed, with an empty, disabled seed field.
             d.reject();
             EXPECT_EQ(d.DilgCnd2->Choice().Accuracy, 0);
             EXPECT_FALSE(d.DilgCnd2->Choice().SpecificSeed);
             EXPECT_FALSE(d.DilgCnd2->Edit1->isEnabled());
             EXPECT_EQ(d.DilgCnd2->Edit1->text(), "");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets fresh restrictions and a new dialog. ui.texts is never cleared, so the
        // check covers every case run so far.
        CurrentRestrictions = DefaultRestrictions();
        TDilgCnd1 d;
        c.use(d);
        EXPECT_TRUE(ui.texts.empty());
    }
}

// The seed text: a whole number is taken, anything else is refused with text 342 and the
// dialog stays open; the seed field takes input only for a specific number.
TEST_F(RestrictDialogs, SeedTexts) {
    TDilgCnd2 d;
    EXPECT_FALSE(d.Edit1->isEnabled());
    // The seed field stays disabled until the specific-seed radio button is clicked; the click
    // lands near its left edge, centred in height.
    QTest::mouseClick(d.RadioButton2, Qt::LeftButton, {}, QPoint(4, d.RadioButton2->height() / 2));
    EXPECT_TRUE(d.Edit1->isEnabled());
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {{"-5", true}, {"12a", false}, {"", false}, {"0", true}, {"123456789", true}, {"- 5", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared per case, so the count of messages belongs to this case alone.
        ui.texts.clear();
        d.FormShow();
        d.show();
        // Set to Rejected before each click, so a result left from an earlier accepted case cannot
        // pass.
        d.setResult(QDialog::Rejected);
        d.Edit1->setText(c.text);
        QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
        EXPECT_EQ(d.isVisible(), !c.accepted);
        EXPECT_EQ(d.result(), c.accepted ? QDialog::Accepted : QDialog::Rejected);
        if (c.accepted) {
            EXPECT_TRUE(ui.texts.empty());
        } else {
            ASSERT_EQ(ui.texts.size(), 1u);
            EXPECT_EQ(ui.texts[0], Term(342));
            EXPECT_EQ(ui.captions[0], Term(10));
        }
    }
    d.hide();
    // The automatic seed needs no text.
    d.FormShow();
    d.show();
    d.RadioButton1->setChecked(true);
    d.Edit1->setText("");
    QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
}

TEST_F(RestrictDialogs, CancelInAdvancedKeepsTheOldSeed) {
    TDilgCnd2 d;
    d.FormShow();
    d.show();
    d.RadioButton2->setChecked(true);
    d.Edit1->setText("4711");
    // The accepted choice: specific seed 4711, accuracy 0.
    QTest::mouseClick(d.BitBtn1, Qt::LeftButton);

    d.FormShow();
    d.show();
    d.RadioButton1->setChecked(true);
    d.AccuracyButton[2]->setChecked(true);
    // Choosing the automatic seed disables the seed field at once.
    EXPECT_FALSE(d.Edit1->isEnabled());
    d.RadioButton2->setChecked(true);
    d.Edit1->setText("99");
    // Cancel drops every change made since the dialog opened, restoring 4711 and accuracy 0. The
    // seed field is enabled again because the specific seed is back.
    QTest::mouseClick(d.BitBtn2, Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    const AdvancedChoice kept = d.Choice();
    EXPECT_TRUE(kept.SpecificSeed);
    EXPECT_EQ(kept.SeedText, "4711");
    EXPECT_EQ(kept.Accuracy, 0);
    EXPECT_TRUE(d.Edit1->isEnabled());
}

TEST_F(RestrictDialogs, DealerBoxShowsOneMarkPerDeal) {
    // false builds the progress box: title Term 339 and no OK button. true builds the result box
    // with Term 340 and 341 and a visible OK. isVisibleTo checks against the box itself, which is
    // never shown.
    TDilgDeal progress(false);
    EXPECT_EQ(progress.TitleLabel->text().toStdString(), Term(339));
    EXPECT_FALSE(progress.OKBtn->isVisibleTo(&progress));
    TDilgDeal result(true);
    // The second line given to SetLines appears in LbSatisfy2.
    result.SetLines("OOOXOOOOOOOOOOOO", "OOXO");
    EXPECT_EQ(result.TitleLabel->text().toStdString(), Term(340));
    EXPECT_EQ(result.LegendLabel->text().toStdString(), Term(341));
    EXPECT_TRUE(result.OKBtn->isVisibleTo(&result));
    EXPECT_EQ(result.LbSatisfy2->text(), "OOXO");
}

// Pictures of both dialogs and of the dealer's result box, in English and in Japanese; every
// text fits its control.
TEST_F(RestrictDialogs, Screenshots) {
    // The Japanese pass uses symbol set 10 and its own terms file, and each pass builds new
    // dialogs after loading its terms.
    for (const auto& [suffix, symbolNo] : {std::pair<const char*, int>{"_en", 0}, {"_jp", 10}}) {
        std::string message;
        ASSERT_EQ(LoadTermsFile(std::string(TW_SOURCE_DIR) + "/data/terms" + suffix + ".TXT", suffix, message), TermsOk);
        Opt.SymbolNo = symbolNo;
        TDilgCnd1 d;
        d.FormShow();
        d.show();
        Type(d.MinEdit[RowLengthSpades][2], "5");
        Type(d.MinEdit[RowHcp][ColumnNS], "25");
        TDilgCnd2& a = *d.DilgCnd2;
        a.FormShow();
        a.show();
        a.AccuracyButton[1]->setChecked(true);
        a.RadioButton2->setChecked(true);
        a.Edit1->setText("-5");
        TDilgDeal box(true);
        box.SetLines("OOOOOOXOOOOOOOOO", "OOOO");
        box.show();
        // A button narrower than its size hint would cut its text, so each button in the three
        // windows must be at least that wide.
        for (QWidget* w : std::initializer_list<QWidget*>{&d, &a, &box})
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                EXPECT_GE(b->width(), b->sizeHint().width()) << suffix << " " << b->objectName().toStdString();
        // Each picture is saved under a name ending in the language suffix.
        EXPECT_TRUE(d.grab().save(twtest::ShotPath(QString("restricted_deal%1.png").arg(suffix))));
        EXPECT_TRUE(a.grab().save(twtest::ShotPath(QString("advanced_options%1.png").arg(suffix))));
        EXPECT_TRUE(box.grab().save(twtest::ShotPath(QString("deals_not_satisfied%1.png").arg(suffix))));
        // Hidden at the end of the pass; the dialogs themselves go out of scope with it.
        a.hide();
        d.hide();
    }
}

}  // namespace

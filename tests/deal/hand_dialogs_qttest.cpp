// Save Hands / Print Hands and Save Options: the deals offered, the files chosen and written, and
// the hands printed to PDF.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QDir>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <fstream>
#include <functional>

#include "deal/Unitfop1.h"
#include "deal/Unitsvhn.h"
#include "deal/dealer.h"
#include "deal/hand_file.h"
#include "deal/save_options.h"
#include "engine/engine.h"
#include "model/captions_qt.h"
#include "model/game.h"
#include "model/terms.h"
#include "platform/platform.h"
#include "support/recording_ui.h"
#include "support/qt_test_helpers.h"
#include "support/temp_dir.h"

using namespace tw;
using twtest::FixedDateTime;
using twtest::OnNextModal;
using twtest::ShotPath;

namespace {

// The file dialog of Save Options takes a name and is accepted.
void ChooseFile(const std::string& name) {
    // OnNextModal runs this callback on the next modal widget that opens, which must be the file
    // dialog; it selects the name and accepts the dialog through a meta-object call.
    OnNextModal([name](QWidget* w) {
        auto* files = qobject_cast<QFileDialog*>(w);
        // A failed ASSERT only leaves this callback, and the test keeps running.
        ASSERT_NE(files, nullptr);
        files->selectFile(QString::fromStdString(name));
        QMetaObject::invokeMethod(files, "accept");
    });
}

class HandDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        std::string message;
        // The English terms must load, since the captions checked below are English.
        ASSERT_EQ(LoadTermsFile(std::string(TW_SOURCE_DIR) + "/data/terms_en.TXT", "_en", message), TermsOk);
        // Messages go to the recording UI and dates come from a fixed hook, so the output does not
        // depend on the clock.
        SetUi(&ui);
        SetDateTimeTextHook(FixedDateTime);
        Opt.T10 = 1;
        Opt.SymbolNo = 0;
        // No file is remembered at the start, so Save Options begins with the current-file choice
        // disabled.
        LastHandRecordFile.clear();
    }
    void TearDown() override {
        // Unhooked so that later tests do not keep a pointer to this fixture's ui.
        SetUi(nullptr);
        SetDateTimeTextHook(nullptr);
    }
    // Deals n boards with one attempt each from fixed seeds, numbering them 1 to n and zero for
    // the rest, so every test sees the same session.
    void DealSession(int n) {
        CurrentRestrictions = DefaultRestrictions();
        GenerateDeals(n, 1234, 5678, 1);
        Game.NumberOfDeals = n;
        for (int i = 0; i < MaxDeals; ++i) Game.Records.BoardNo[i] = i < n ? i + 1 : 0;
    }
    // Returns the numbers of the deals stored in a saved hand file, in file order, as read back by
    // ParseHandFile.
    std::vector<int> FileNumbers(const std::string& name) {
        int numbers[MaxDeals];
        HandFileParse parsed;
        std::ifstream in(name, std::ios::binary);
        ParseHandFile(in, parsed);
        for (int i = 0; i < parsed.Count; ++i) numbers[i] = parsed.Deals[i].Number;
        return std::vector<int>(numbers, numbers + parsed.Count);
    }
    twtest::RecordingUi ui;
    twtest::TempDir dir;
};

}  // namespace

TEST_F(HandDialogs, OneBoxPerDealOfTheSession) {
    DealSession(8);
    TDilgSvHn d;
    d.Prepare(TDilgSvHn::Purpose::Save);
    int visible = 0;
    // CheckBox holds a box for each deal slot, 32 of them; only the session's eight are shown.
    for (QCheckBox* b : d.CheckBox) visible += !b->isHidden();
    EXPECT_EQ(visible, 8);
    EXPECT_EQ(d.CheckBox[4]->text(), "Deal 5");
    EXPECT_FALSE(d.BitBtn1->isHidden());
    EXPECT_TRUE(d.BitBtn5->isHidden());
    // BitBtn4 checks each shown box, and BitBtn3 clears them all.
    d.BitBtn4Click();
    for (int i = 0; i < 32; ++i) EXPECT_EQ(d.CheckBox[i]->isChecked(), i < 8) << i;
    d.BitBtn3Click();
    for (QCheckBox* b : d.CheckBox) EXPECT_FALSE(b->isChecked());

    // Reusing the dialog for printing swaps the save button for the print button in the same
    // place.
    d.Prepare(TDilgSvHn::Purpose::Print);
    EXPECT_EQ(d.windowTitle(), "Print Hands");
    EXPECT_TRUE(d.BitBtn1->isHidden());
    EXPECT_FALSE(d.BitBtn5->isHidden());
    EXPECT_EQ(d.BitBtn5->geometry(), d.BitBtn1->geometry());
}

TEST_F(HandDialogs, NoDealCheckedAsksForNoFile) {
    DealSession(8);
    TDilgSvHn d;
    d.Prepare(TDilgSvHn::Purpose::Save);
    bool asked = false;
    // The zero timer fires in the first event loop to run, whether one opens inside BitBtn1Click
    // or in processEvents below, and records whether a modal widget was up at that moment.
    QTimer::singleShot(0, [&] { asked = QApplication::activeModalWidget() != nullptr; });
    d.BitBtn1Click();
    QApplication::processEvents();
    EXPECT_FALSE(asked);
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

TEST_F(HandDialogs, SavedToANewFileThenAppendedToTheLastOne) {
    DealSession(8);
    TDilgSvHn d;
    const std::string name = dir.path() + "club";
    // Deals 2, 5 and 7 into a new file, named without an extension.
    d.Prepare(TDilgSvHn::Purpose::Save);
    // Boxes 1, 4 and 6 are deals 2, 5 and 7; the file numbers them 1 to 3.
    for (int i : {1, 4, 6}) d.CheckBox[i]->setChecked(true);
    OnNextModal([&](QWidget* w) {
        auto* o = qobject_cast<TDilgFop1*>(w);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->NewBtn->text(), QString::fromStdString(Term(373)));
        EXPECT_FALSE(o->CurrentBtn->isEnabled());  // nothing saved yet in this run
        EXPECT_TRUE(o->NewBtn->isChecked());
        o->grab().save(ShotPath("save_options_en.png"));
        // Queued before the OK click, so the file dialog that the click opens gets answered.
        ChooseFile(name);
        o->BitBtn1Click();
    });
    d.BitBtn1Click();
    // The .hnd extension is added to a name chosen without one.
    EXPECT_EQ(FileNumbers(name + ".hnd"), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(LastHandRecordFile, name + ".hnd");

    // Deal 8 appended to the last file: a hand record still starts with a new file offered.
    d.Prepare(TDilgSvHn::Purpose::Save);
    d.CheckBox[7]->setChecked(true);
    OnNextModal([](QWidget* w) {
        auto* o = qobject_cast<TDilgFop1*>(w);
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(o->CurrentBtn->isEnabled());
        EXPECT_TRUE(o->NewBtn->isChecked());
        EXPECT_EQ(o->CurrentFile->toPlainText().toStdString(), LastHandRecordFile);
        // Choosing the current file appends, so the new deal becomes number 4 after the three
        // already there.
        o->CurrentBtn->click();
        o->BitBtn1Click();
    });
    d.BitBtn1Click();
    EXPECT_EQ(FileNumbers(name + ".hnd"), (std::vector<int>{1, 2, 3, 4}));
    // Neither save showed a message through the recording UI.
    EXPECT_TRUE(ui.texts.empty());
}

TEST_F(HandDialogs, PrintedToPdfThreeDealsARowFourRowsAPage) {
    DealSession(16);
    TDilgSvHn d;
    d.Prepare(TDilgSvHn::Purpose::Print);
    // Thirteen of the sixteen deals are printed: twelve on the first page and one on the second.
    for (int i = 0; i < 13; ++i) d.CheckBox[i]->setChecked(true);
    const QString pdf = QString::fromStdString(dir.path() + "hands.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // Zero left and right margins, with 36 points at top and bottom.
    printer.setPageMargins(QMarginsF(0, 36, 0, 36), QPageLayout::Point);
    d.PrintHands(printer);
    EXPECT_EQ(printer.docName(), "Lumen Tarnwick  HAND RECORDS");

    QFont body(SlotFont(4).family());
    body.setPointSizeF(8);
    body.setBold(true);
    // The width of one character of the bold 8-point body font, converted from printer dots to
    // points. Passed as pdftotext's fixed pitch, it gives one text column per printed character,
    // so the ten-blank indent can be checked.
    const double pitch = QFontMetricsF(body, &printer).horizontalAdvance('0') * 72.0 / printer.resolution();
    QProcess p;
    p.start("pdftotext", {"-layout", "-fixed", QString::number(pitch), pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    // pdftotext ends each page with a form feed, which splits the text into pages.
    const QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 2) << pages.join("\f").toStdString();
    // The deal numbers of each row, in order, every line indented by ten blanks.
    std::vector<std::vector<int>> rows[2];
    for (int page = 0; page < 2; ++page)
        for (const QString& line : pages[page].split('\n')) {
            if (!line.contains("Deal No.")) continue;
            EXPECT_TRUE(line.startsWith(QString(10, ' ') + "Deal No.")) << line.toStdString();
            std::vector<int> row;
            for (const QString& part : line.split("Deal No.", Qt::SkipEmptyParts))
                if (!part.trimmed().isEmpty()) row.push_back(part.trimmed().toInt());
            rows[page].push_back(row);
        }
    EXPECT_EQ(rows[0], (std::vector<std::vector<int>>{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}));
    EXPECT_EQ(rows[1], (std::vector<std::vector<int>>{{13}}));
    EXPECT_TRUE(pages[0].contains(QString(10, ' ') + "HAND RECORDS")) << pages[0].toStdString();

    // The first page as a picture, printed with the printer's own margins.
    QPrinter plain(QPrinter::HighResolution);
    // A second printer keeps its own margins; its first page is rendered to a PNG at 80 dpi for
    // viewing.
    plain.setOutputFormat(QPrinter::PdfFormat);
    plain.setOutputFileName(QString::fromStdString(dir.path() + "plain.pdf"));
    d.PrintHands(plain);
    // QProcess::execute returns the tool's exit code, where 0 means the picture was written.
    EXPECT_EQ(QProcess::execute("pdftoppm", {"-png", "-r", "80", "-f", "1", "-l", "1", "-singlefile",
                                             QString::fromStdString(dir.path() + "plain.pdf"),
                                             ShotPath("printed_hand_records_en")}),
              0);
    d.grab().save(ShotPath("print_hands_en.png"));
}

// Both dialogs in Japanese: every caption inside its group, pictures for a look.
TEST_F(HandDialogs, JapaneseCaptionsFit) {
    std::string message;
    // The Japanese terms replace the English ones loaded in SetUp.
    ASSERT_EQ(LoadTermsFile(std::string(TW_SOURCE_DIR) + "/data/terms_jp.TXT", "_jp", message), TermsOk);
    DealSession(32);
    TDilgSvHn hands;
    hands.Prepare(TDilgSvHn::Purpose::Save);
    TDilgFop1 options;
    options.Prepare("/home/user/MyHands/club.hnd", SaveModeHandRecords);
    for (QWidget* group : {static_cast<QWidget*>(hands.GroupBox1), static_cast<QWidget*>(options.GroupBox1)})
        for (QAbstractButton* b : group->findChildren<QAbstractButton*>()) {
            // Each button is first sized to its text, so its right edge shows whether the caption
            // fits inside its group.
            b->adjustSize();
            EXPECT_LE(b->geometry().right(), group->width()) << b->text().toStdString();
        }
    // Only the dialog's direct push buttons are checked, not those inside its groups.
    for (QPushButton* b : hands.findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
    hands.grab().save(ShotPath("save_hands_jp.png"));
    options.grab().save(ShotPath("save_options_jp.png"));
}

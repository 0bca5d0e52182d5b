// The score sheet windows: the grid as the session stands, the resize rule, saving through the
// Save Options dialog, printing to PDF, and pictures of both sheets after a few deals.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QDir>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QDeadlineTimer>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "deal/Unitfop1.h"
#include "deal/dealer.h"
#include "deal/save_options.h"
#include "flow/UnitMain.h"
#include "flow/flow_support.h"
#include "flow/tarnwick_app_qt.h"
#include "flow/game_flow.h"
#include "model/captions_qt.h"
#include "model/game.h"
#include "model/terms.h"
#include "platform/platform.h"
#include "score/Unitsc.h"
#include "score/Unitscp1.h"
#include "score/Unitscp2.h"
#include "score/score_sheet.h"
#include "support/qt_test_helpers.h"
#include "support/temp_dir.h"

using namespace tw;
using twtest::FixedDateTime;
using twtest::OnNextModal;
using twtest::ShotPath;

namespace {

void LoadLanguage(int language) { ASSERT_TRUE(twtest::UseSourceLanguage(language)); }

// Eight deals, four of them finished: made, down, passed out and made by the opponents; the
// closed room has played the first three.
void FourDealsFinished() {
    ResetDealRecords(Game);
    Game.NumberOfDeals = 8;
    DealRecord& r = Game.Records;
    for (int i = 0; i < MaxDeals; ++i) r.BoardNo[i] = i < 8 ? i + 1 : 0;
    const struct {
        int declarer;
        const char* contract;
        int result, score;
    } open[4] = {{North, "4S  ", 4, 420}, {South, "3N  ", -1, -50}, {DeclarerPassedOut, "P.O.", 0, 0}, {East, "2H  ", 3, -140}},
      closed[3] = {{South, "3N  ", 3, 400}, {West, "2S  ", -2, 100}, {East, "1N  ", 1, -120}};
    for (int i = 0; i < 4; ++i) {
        r.Declarer[i] = open[i].declarer;
        r.Contract[i] = ContractText(open[i].contract);
        r.Result[i] = open[i].result;
        r.Score[i] = open[i].score;
        if (i < 3) {
            r.ClosedDeclarer[i] = closed[i].declarer;
            r.ClosedContract[i] = ContractText(closed[i].contract);
            r.ClosedResult[i] = closed[i].result;
            r.ClosedScore[i] = closed[i].score;
        }
    }
}

// A PDF printer with no side margins, so that the text's columns count from the paper's edge.
void ToPdf(QPrinter& printer, const QString& pdf) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageMargins(QMarginsF(0, 36, 0, 36), QPageLayout::Point);
}

// The PDF as pdftotext lays it out, one column every pitch points (the body font's advance).
std::string PdfText(const QString& pdf, double pitch) {
    QProcess p;
    p.start("pdftotext", {"-layout", "-fixed", QString::number(pitch), pdf, "-"});
    if (!p.waitForFinished(30000)) return {};
    return p.readAllStandardOutput().toStdString();
}

// The advance of the body font at size points on the printer, in points.
double Pitch(double size, QPrinter& printer) {
    QFont f(SlotFont(4).family());
    f.setPointSizeF(size);
    return QFontMetricsF(f, &printer).horizontalAdvance('0') * 72.0 / printer.resolution();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0, at;
    while ((at = text.find('\n', from)) != std::string::npos) {
        lines.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    return lines;
}

std::string RightTrimmed(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.pop_back();
    return s;
}

class SheetWindows : public ::testing::Test {
protected:
    void SetUp() override {
        LoadLanguage(0);
        SetUi(&ui);
        SetDateTimeTextHook(FixedDateTime);
        Opt.YourSeat = South;
        FourDealsFinished();
        LastScoreSheetFile.clear();
    }
    void TearDown() override {
        SetUi(nullptr);
        SetDateTimeTextHook(nullptr);
    }
    twtest::ScriptedUi ui;
    twtest::TempDir dir;
};

}  // namespace

TEST_F(SheetWindows, GridShowsTheSessionAndFollowsTheUsersSide) {
    Opt.YourSeat = East;
    TFormScP1 practice;
    TFormScP2 team;
    practice.Fill();
    team.Fill();
    EXPECT_EQ(practice.ScoreGrid1->columnCount(), 8);
    EXPECT_EQ(team.ScoreGrid1->columnCount(), TeamSheetColumns);
    for (ScoreSheetWindow* w : {static_cast<ScoreSheetWindow*>(&practice), static_cast<ScoreSheetWindow*>(&team)})
        for (int r = 0; r < MaxDeals; ++r)
            for (int c = 0; c < w->ScoreGrid1->columnCount(); ++c)
                ASSERT_EQ(w->ScoreGrid1->item(r, c)->text().toStdString(), w->Content().Rows[r].Cell[c]) << r << "," << c;
    EXPECT_EQ(practice.ScoreGrid1->item(0, 7)->text(), "  -420");
    EXPECT_EQ(practice.ScoreGrid1->item(8, 0)->text(), "");
    EXPECT_EQ(practice.SideLabel->text(), "E-W");
    EXPECT_EQ(team.SideLabel1->text(), "E-W");
    EXPECT_EQ(team.SideLabel2->text(), "E-W");
    EXPECT_EQ(practice.LabelTotal->text(), "Total     NS   420     EW   190");
    EXPECT_EQ(team.LabelTotal->text(), "   150 -    20");
    EXPECT_EQ(team.ImpTotalLabel->text().toStdString(), team.Content().ImpTotal);
    EXPECT_EQ(team.ScoreGrid1->item(3, 9)->text(), QString(14, ' '));  // the closed room is still playing
}

TEST_F(SheetWindows, RefilledOnlyWhileOpenAndNeverLowerThanAFiftyPixelGrid) {
    TFormScP1 sheet;
    sheet.ShowSheet(nullptr);
    const int width = sheet.width();
    Game.Records.Declarer[4] = North;
    Game.Records.Contract[4] = ContractText("6N  ");
    Game.Records.Result[4] = 6;
    Game.Records.Score[4] = 990;
    sheet.Refill();
    EXPECT_EQ(sheet.ScoreGrid1->item(4, 7)->text(), "   990");
    sheet.hide();
    Game.Records.Score[4] = 1440;
    sheet.Refill();
    EXPECT_EQ(sheet.ScoreGrid1->item(4, 7)->text(), "   990");

    sheet.show();
    sheet.resize(width + 200, 20);
    QApplication::processEvents();
    EXPECT_EQ(sheet.width(), width);
    EXPECT_EQ(sheet.ScoreGrid1->height(), 50);
    EXPECT_GE(sheet.LabelTotal->y(), sheet.ScoreGrid1->geometry().bottom());
    sheet.resize(width, 900);
    QApplication::processEvents();
    EXPECT_GT(sheet.ScoreGrid1->height(), 600);
    EXPECT_EQ(sheet.LabelTotal->y(), sheet.ScoreGrid1->geometry().bottom() + 3);
}

TEST_F(SheetWindows, SavedToANewFileThenAppendedToTheLastOne) {
    TFormScP2 sheet;
    sheet.Fill();
    const std::string name = dir.path() + "match";
    // A new file: the name typed without an extension takes ".txt".
    OnNextModal([name](QWidget* w) {
        auto* d = qobject_cast<TDilgFop1*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(d->CurrentBtn->isEnabled());
        EXPECT_TRUE(d->NewBtn->isChecked());
        OnNextModal([name](QWidget* f) {
            auto* files = qobject_cast<QFileDialog*>(f);
            ASSERT_NE(files, nullptr);
            files->selectFile(QString::fromStdString(name));
            QMetaObject::invokeMethod(files, "accept");
        });
        d->BitBtn1Click();
    });
    sheet.FileButtonClick();
    const std::string text = ScoreSheetFileText(sheet.Content(), FixedDateTime());
    EXPECT_EQ(twtest::ReadFileBytes(name + ".txt"), text);
    EXPECT_EQ(LastScoreSheetFile, name + ".txt");

    // The last file is offered first now.
    OnNextModal([](QWidget* w) {
        auto* d = qobject_cast<TDilgFop1*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->CurrentBtn->isEnabled());
        EXPECT_TRUE(d->CurrentBtn->isChecked());
        d->BitBtn1Click();
    });
    sheet.FileButtonClick();
    EXPECT_EQ(twtest::ReadFileBytes(name + ".txt"), text + text);

    // The last file has gone: the error box, and nothing is written.
    std::filesystem::remove(name + ".txt");
    OnNextModal([](QWidget* w) { qobject_cast<TDilgFop1*>(w)->BitBtn1Click(); });
    sheet.FileButtonClick();
    EXPECT_FALSE(std::filesystem::exists(name + ".txt"));
    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(ui.Boxes[0], Term(32));
}

TEST_F(SheetWindows, PrintedToPdfWithTheLinesIndented) {
    for (bool team : {false, true}) {
        std::unique_ptr<ScoreSheetWindow> sheet;
        if (team)
            sheet = std::make_unique<TFormScP2>();
        else
            sheet = std::make_unique<TFormScP1>();
        sheet->Fill();
        const QString pdf = QString::fromStdString(dir.path() + (team ? "team.pdf" : "practice.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        ToPdf(printer, pdf);
        sheet->PrintSheet(printer);
        EXPECT_EQ(printer.docName(), "Lumen Tarnwick  SCORE SHEET");

        const std::string text = PdfText(pdf, Pitch(10, printer));
        const std::vector<std::string> printed = Lines(text);
        const std::vector<std::string> rows = SheetRowLines(sheet->Content());
        const std::string indent(team ? 3 : 8, ' ');
        // Every row line, indented, on a line of its own, in order.
        std::size_t at = 0;
        for (const std::string& row : rows) {
            const std::string want = RightTrimmed(indent + row);
            while (at < printed.size() && RightTrimmed(printed[at]) != want) ++at;
            ASSERT_LT(at, printed.size()) << "missing: [" << want << "]\n" << text;
        }
        const std::string total = RightTrimmed(indent + SheetTotalLine(sheet->Content()));
        EXPECT_NE(std::find_if(printed.begin(), printed.end(), [&](const std::string& l) { return RightTrimmed(l) == total; }),
                  printed.end())
            << text;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1) << "one page";
    }
}

// The user names the computer's own choice of contract.
struct ComputerChoiceUi : twtest::ScriptedUi {
    std::string ChooseContract() override { return ComputerContract(Flow.Count, Game.Declarer).str(); }
};

TEST(SheetCommands, ScoreSheetCommandAndScoreBoxButtonAndTheRefillAfterADeal) {
    twtest::TempDir dir;
    const std::string bin = twtest::MakeRunTree(dir, "PlayLevel=1\r\n");
    ComputerChoiceUi ui;
    TarnwickRun run = RunTarnwick(bin, &ui, false);
    ASSERT_NE(run.Form, nullptr);
    TFormMain& f = *run.Form;
    f.show();
    EXPECT_EQ(f.ScoreSheetCmd->shortcut(), QKeySequence(Qt::Key_F6));
    EXPECT_FALSE(f.ScoreSheetCmd->isEnabled());
    EXPECT_FALSE(f.SaveHandsCmd->isEnabled());
    EXPECT_FALSE(f.PrintHandsCmd->isEnabled());

    f.AutomaticDeal1Click();
    ASSERT_TRUE(f.ScoreSheetCmd->isEnabled());
    EXPECT_TRUE(f.SaveHandsCmd->isEnabled());
    EXPECT_TRUE(f.PrintHandsCmd->isEnabled());
    f.ScoreSheetCmd->trigger();
    ASSERT_TRUE(f.FormScP1->isVisible());
    EXPECT_FALSE(f.FormScP2->isVisible());
    EXPECT_EQ(f.FormScP1->ScoreGrid1->item(0, 0)->text(), " 1");
    EXPECT_EQ(f.FormScP1->ScoreGrid1->item(0, 2)->text(), "");

    // The first deal played to its end at the table: the open sheet shows it.
    f.AuctionStartBtnClick();
    if (f.PlayStartBtn->isVisible()) f.PlayStartBtnClick();
    // A deadline rather than a count of short waits: on a loaded machine a wait lasts longer.
    QDeadlineTimer deadline(std::chrono::minutes(5));
    while (!deadline.hasExpired() && !f.FormSc->isVisible()) {
        if (f.Timer1->isActive())
            QTest::qWait(2);
        else if (Game.WaitingEndOfTrick)
            f.FormClick();
        else if (f.ContinueBtn->isVisible())  // the user is the dummy of a clock-seeded deal
            f.ContinueBtnClick();
        else if (Game.NextToAct == UserToAct && Game.GamePhase == PhasePlay)
            emit f.Image[twtest::LegalCard()]->clicked();
        else
            QTest::qWait(2);
    }
    ASSERT_TRUE(f.FormSc->isVisible());
    EXPECT_EQ(f.FormScP1->ScoreGrid1->item(0, 2)->text().toStdString(), PracticeSheetRow(Game.Records, 0, 8, Opt.YourSeat, Opt.SymbolNo).Cell[2]);
    EXPECT_NE(f.FormScP1->ScoreGrid1->item(0, 2)->text(), "");

    // A new session empties the open sheet.
    f.AutomaticDeal1Click();
    EXPECT_EQ(f.FormScP1->ScoreGrid1->item(0, 2)->text(), "");

    // The score box's button opens the sheet again; in a team match it is the team sheet.
    f.FormScP1->hide();
    f.FormSc->BitBtn2->click();
    EXPECT_TRUE(f.FormScP1->isVisible());
    Flow.TeamMatch = true;
    f.FormSc->BitBtn2->click();
    EXPECT_TRUE(f.FormScP2->isVisible());
    Flow.TeamMatch = false;
    f.close();
    SetUi(nullptr);
}

// Pictures of both sheets after four deals played at the table (the closed room's results are
// set beside them), in English and in Japanese.
TEST(SheetPictures, BothSheetsInEnglishAndJapanese) {
    twtest::TempDir dir;
    const std::string bin = twtest::MakeRunTree(dir, "PlayLevel=1\r\n", false);
    ComputerChoiceUi ui;
    SetUi(&ui);
    ASSERT_TRUE(StartProgram(bin));
    SetInitialState(2);
    ResetSession();
    CurrentRestrictions = DefaultRestrictions();
    GenerateDeals(8, 4321, 8765, 1);
    StartSessionOfDeals(8);
    for (int p = 1; p <= 4; ++p) {
        const int shown = Flow.ScoreBox.ShowCount;
        Game.DealPosition = p - 1;
        HideButtons();
        StartDeal();
        if (Game.GamePhase == PhaseContract) StartPlay();
        ASSERT_TRUE(twtest::StepUntil([&] { return Flow.ScoreBox.ShowCount > shown; }, 20000)) << p;
    }
    // The closed room: the same contracts one trick better or worse.
    DealRecord& r = Game.Records;
    for (int i = 0; i < 3; ++i) {
        r.ClosedContract[i] = r.Contract[i];
        r.ClosedDeclarer[i] = r.Declarer[i];
        r.ClosedResult[i] = r.Declarer[i] == DeclarerPassedOut ? 0 : r.Result[i] + (i == 1 ? 1 : -1);
        r.ClosedScore[i] = r.Declarer[i] == DeclarerPassedOut ? 0 : r.Score[i] + (i == 1 ? 30 : -30);
    }
    SetDateTimeTextHook(FixedDateTime);
    for (int language : {0, 1}) {
        LoadLanguage(language);
        const char* suffix = language == 1 ? "jp" : "en";
        TFormScP1 practice;
        practice.ShowSheet(nullptr);
        EXPECT_TRUE(practice.grab().save(ShotPath(QString("score_sheet_practice_%1.png").arg(suffix))));
        TFormScP2 team;
        team.ShowSheet(nullptr);
        EXPECT_TRUE(team.grab().save(ShotPath(QString("score_sheet_team_%1.png").arg(suffix))));
        // Every caption fits inside the window and clear of the grid.
        for (ScoreSheetWindow* w : {static_cast<ScoreSheetWindow*>(&practice), static_cast<ScoreSheetWindow*>(&team)})
            for (QLabel* l : w->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
                EXPECT_LE(l->geometry().right(), w->width()) << l->objectName().toStdString() << " " << suffix;
                if (l != w->LabelTotal && l != w->TeamLabel && l != w->ImpTotalLabel) {
                    EXPECT_LT(l->geometry().bottom(), w->ScoreGrid1->y()) << l->objectName().toStdString();
                }
            }
        if (language == 1) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(dir.path() + "team_jp.pdf"));
            team.PrintSheet(printer);
            QProcess::execute("pdftoppm", {"-png", "-r", "80", "-f", "1", "-l", "1", "-singlefile",
                                           QString::fromStdString(dir.path() + "team_jp.pdf"),
                                           ShotPath("printed_score_sheet_jp")});
        }
    }
    SetDateTimeTextHook(nullptr);
    SetUi(nullptr);
}

// The print button's dialog offers a PDF file, as a user chooses it.
TEST_F(SheetWindows, PrintDialogPrintsToAPdfFile) {
    TFormScP1 sheet;
    sheet.Fill();
    const QString pdf = QString::fromStdString(dir.path() + "chosen.pdf");
    bool offered = false;
    OnNextModal([&](QWidget* w) {
        auto* printers = w->findChild<QComboBox*>("printers");
        auto* file = w->findChild<QLineEdit*>("filename");
        if (printers && file) {
            const int pdfEntry = printers->count() - 1;  // "Print to File (PDF)" comes last
            offered = printers->itemText(pdfEntry).contains("PDF");
            printers->setCurrentIndex(pdfEntry);
            file->setText(pdf);
        }
        QMetaObject::invokeMethod(w, offered ? "accept" : "reject");
    });
    sheet.PrintButtonClick();
    ASSERT_TRUE(offered);
    EXPECT_NE(PdfText(pdf, 6).find("SCORE SHEET"), std::string::npos);
}

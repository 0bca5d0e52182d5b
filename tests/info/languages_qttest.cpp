// Every language on the screen: the fonts have every character, every window fits its texts,
// the language dialog switches the language at once in the middle of a deal, and the help window
// opens at each anchor.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <filesystem>
#include <map>

#include "../flow/flow_support.h"
#include "deal/Unitcnd1.h"
#include "deal/Unitcnd2.h"
#include "deal/Unitdeal.h"
#include "deal/Unitfop1.h"
#include "deal/Unitsvhn.h"
#include "deal/save_options.h"
#include "flow/UnitCont.h"
#include "flow/UnitLevl.h"
#include "flow/UnitMain.h"
#include "flow/UnitSign.h"
#include "flow/UnitTarg.h"
#include "flow/Unitdcls.h"
#include "flow/Unitpmod.h"
#include "flow/Unitsbrd.h"
#include "flow/Unitseat.h"
#include "flow/Unitvpla.h"
#include "flow/game_flow.h"
#include "flow/pictures_qt.h"
#include "flow/tarnwick_app_qt.h"
#include "info/UnitCBS.h"
#include "info/UnitHowP.h"
#include "info/UnitHtml.h"
#include "info/UnitLang.h"
#include "info/UnitOinf.h"
#include "info/Unitabou.h"
#include "info/language_switch_qt.h"
#include "model/ini.h"
#include "model/notation.h"
#include "model/settings.h"
#include "model/terms.h"
#include "platform/platform.h"
#include "score/UnitAnly.h"
#include "score/Unitsc.h"
#include "score/analysis_qt.h"
#include "score/Unitscp1.h"
#include "score/Unitscp2.h"
#include "support/qt_test_helpers.h"
#include "teammatch/UnitAnim.h"
#include "teammatch/UnitCinf.h"
#include "teammatch/Unitintr.h"
#include "teammatch/Unitscrm.h"
#include "teammatch/closed_files.h"
#include "teammatch/viewer_fixture.h"

using namespace tw;
using twtest::ScriptedUi;
using twtest::TempDir;

namespace {

const int Languages[] = {0, 1, 2, 3, 4, 5, LanguageUserDefined};

std::string Name(int language) { return LanguageSuffix(language).substr(1); }

// A runnable tree with every language file and help page, started in language and notation.
std::string LanguageTree(const TempDir& dir, int language, int symbolNo) {
    namespace fs = std::filesystem;
    const std::string bin = twtest::MakeRunTree(dir);
    for (const auto& entry : fs::directory_iterator(std::string(TW_RUN_DIR) + "/bin")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("terms_", 0) == 0 || name.rfind("help_", 0) == 0)
            fs::copy_file(entry.path(), bin + name, fs::copy_options::overwrite_existing);
    }
    dir.Write("bin/TW.INI", "[Tarnwick]\r\nLanguage=" + std::to_string(language) + "\r\nSymbolNo=" +
                                std::to_string(symbolNo) + "\r\nShowInfo=0\r\nShowHCPMode=1\r\nPlayLevel=1\r\n");
    return bin;
}

// The program folder set to the tree of bin, with the language and notation of its settings
// file in Opt and the language file loaded, as at start-up before the windows are made.
void StartIn(const std::string& bin) {
    SetProgramFolder(bin);
    ReadLanguageSettings(Opt);
    ResetTerms();
    ASSERT_EQ(LoadTerms(Opt.Language), TermsOk);
}

QString Plain(QString text) { return text.remove('&'); }

// The texts of window that do not fit their control or lie outside the control's parent.
// Hidden controls and controls of other windows are skipped.
std::vector<std::string> ClippedTexts(QWidget* window) {
    std::vector<std::string> out;
    // A window laid out by layouts has its sizes once it shows.
    const bool showForLayout = window->layout() && !window->isVisible();
    if (showForLayout) {
        window->show();
        QCoreApplication::processEvents();
    }
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisibleTo(window)) continue;
        QString text;
        QSize need;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().isEmpty() || !l->pixmap().isNull()) continue;
            text = l->text();
            need = l->wordWrap() ? QSize(0, l->heightForWidth(l->width())) : l->sizeHint();
            // One line: its letters must fit inside the frame, whatever room the font asks for.
            if (!l->wordWrap() && !text.contains('\n') && l->textFormat() != Qt::RichText)
                need.setHeight(QFontMetrics(l->font()).tightBoundingRect(text).height() + 2 * l->frameWidth());
        } else if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
            text = static_cast<QAbstractButton*>(w)->text();
            need = w->sizeHint();
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            text = b->text();
            if (text.isEmpty()) continue;
            const QFontMetrics fm(b->font());
            need = QSize(fm.horizontalAdvance(Plain(text)) + (b->icon().isNull() ? 0 : b->iconSize().width() + 4) + 8,
                         fm.height());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            text = g->title();
            if (text.isEmpty()) continue;
            need = QSize(QFontMetrics(g->font()).horizontalAdvance(Plain(text)) + 16, 0);
        } else {
            continue;
        }
        const QString where = window->objectName() + "/" + w->objectName() + " \"" + text + "\"";
        if (w->width() < need.width() || w->height() < need.height())
            out.push_back(QString("%1 needs %2x%3, has %4x%5")
                              .arg(where)
                              .arg(need.width())
                              .arg(need.height())
                              .arg(w->width())
                              .arg(w->height())
                              .toStdString());
        else if (w->parentWidget() && !w->parentWidget()->rect().contains(w->geometry()))
            out.push_back((where + " lies outside its parent").toStdString());
    }
    if (showForLayout) window->hide();
    return out;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

// Plays until the user's turn in the middle of the second trick (or as near as the deal allows).
void PlayIntoTheDeal(TFormMain& f, ScriptedUi& ui) {
    ui.Contracts.assign(8, "3N  ");
    PracticeAutomaticDeal();
    for (int deal = 0; deal < 8 && Game.GamePhase != PhasePlay; ++deal) {
        AuctionStartClick();
        if (Game.Declarer != DeclarerPassedOut) PlayStartClick();
    }
    twtest::StepUntil([] { return Game.TrickNo == 2 && Game.TrickPos == 2; });
    f.Render();
}

// Plays the deal on the table to its score.
void PlayToTheScore(TFormMain& f) {
    const int boxes = Flow.ScoreBox.ShowCount;
    ASSERT_TRUE(twtest::StepUntil([&] { return Flow.ScoreBox.ShowCount > boxes; }));
    f.Render();
}

// The windows of a running program that the main window does not keep, and where its files are.
struct Program {
    TFormMain& Main;
    const TempDir& Dir;
    TDilgDeal Progress{false};
    TDilgDeal Result{true};
    TDilgFop1 Options{nullptr};
};

// The windows of restricted deals, saved hands, score sheets and the closed room, each brought
// up as the program does before it shows (the sheets and the viewer shown, with a deal scored).
struct LaterWindow {
    const char* Name;
    QWidget* (*Open)(Program&);
};

const LaterWindow LaterWindows[] = {
    {"RestrictedDeal", [](Program& p) -> QWidget* { return p.Main.DilgCnd1->FormShow(), p.Main.DilgCnd1; }},
    {"AdvancedOptions",
     [](Program& p) -> QWidget* { return p.Main.DilgCnd1->DilgCnd2->FormShow(), p.Main.DilgCnd1->DilgCnd2; }},
    {"DealerProgress", [](Program& p) -> QWidget* { return p.Progress.SetLines("OOOX", ""), &p.Progress; }},
    {"DealerResult", [](Program& p) -> QWidget* { return p.Result.SetLines("OOOOOOXOOOOOOOOO", "OOXO"), &p.Result; }},
    {"SaveHands",
     [](Program& p) -> QWidget* { return p.Main.DilgSvHn->Prepare(TDilgSvHn::Purpose::Save), p.Main.DilgSvHn; }},
    {"PrintHands",
     [](Program& p) -> QWidget* { return p.Main.DilgSvHn->Prepare(TDilgSvHn::Purpose::Print), p.Main.DilgSvHn; }},
    {"SaveHandRecordOptions",
     [](Program& p) -> QWidget* {
         return p.Options.Prepare("/home/user/MyHands/club.hnd", SaveModeHandRecords), &p.Options;
     }},
    {"SaveScoreSheetOptions",
     [](Program& p) -> QWidget* { return p.Options.Prepare("/home/user/sheet.txt", SaveModeText), &p.Options; }},
    {"PracticeSheet", [](Program& p) -> QWidget* { return p.Main.FormScP1->ShowSheet(&p.Main), p.Main.FormScP1; }},
    {"TeamSheet", [](Program& p) -> QWidget* { return p.Main.FormScP2->ShowSheet(&p.Main), p.Main.FormScP2; }},
    {"Analysis",
     [](Program& p) -> QWidget* {
         p.Main.AnalysisCmdClick();
         EXPECT_TRUE(twtest::WaitUntil([&] { return !p.Main.FormAnly->Job->Running(); }));
         return p.Main.FormAnly;
     }},
    {"ClosedRoomViewer",
     [](Program& p) -> QWidget* {
         p.Dir.Write("bin/" + ResultFileName(1), twtest::FileText(twtest::PlayOut(Opt.SymbolNo, true, 81).Data));
         EXPECT_TRUE(p.Main.FormAnim->ShowDeal(1));
         for (int card = 0; card < 3; ++card) p.Main.FormAnim->NextCardButtonClick();
         return p.Main.FormAnim;
     }},
    {"TeamScoreBox",
     [](Program& p) -> QWidget* {
         // The deal just scored, beside a closed room that went down in 4S.
         const int i = Flow.ScoreBox.Position - 1;
         Game.Records.ClosedContract[i] = "4S  ";
         Game.Records.ClosedDeclarer[i] = East;
         Game.Records.ClosedResult[i] = -1;
         Game.Records.ClosedScore[i] = 50;
         Flow.ScoreBox.ImpPanel = true;
         FillScoreBoxTexts();
         p.Main.FormSc->Fill(Flow.ScoreBox);
         return p.Main.FormSc;
     }},
    {"ClosedRoomChooser",
     [](Program& p) -> QWidget* {
         std::vector<bool> played(12, true);
         played[11] = false;
         p.Main.DilgScrm->Prepare({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, played, 2);
         return p.Main.DilgScrm;
     }},
    {"ClosedRoomConfirmation", [](Program& p) -> QWidget* { return p.Main.DilgCinf; }},
    {"AutoPlayerWait", [](Program& p) -> QWidget* { return p.Main.DilgIntr; }},
};

}  // namespace

class EveryLanguage : public ::testing::TestWithParam<int> {};

TEST_P(EveryLanguage, TheFontsOfTheFileHaveEveryCharacterOfItsTexts) {
    TempDir dir;
    StartIn(LanguageTree(dir, GetParam(), 0));
    for (int slot = 1; slot <= 4; ++slot) {
        const QFont font = SlotFont(slot);
        // The font the file names is installed (no other font stands in for it).
        EXPECT_EQ(QFontInfo(font).family().toStdString(), FontSlots[slot].Name) << "slot " << slot;
        const QRawFont raw = QRawFont::fromFont(font);
        ASSERT_TRUE(raw.isValid());
        std::string missing;
        for (int n = 0; n < TermCount; ++n)
            for (char32_t c : QString::fromStdString(Term(n)).toUcs4())
                if (c > ' ' && !raw.supportsCharacter(c)) missing += Term(n) + "\n";
        EXPECT_EQ(missing, "") << "slot " << slot << " lacks characters of";
    }
}

TEST_P(EveryLanguage, EveryWindowFitsItsTexts) {
    TempDir dir;
    ScriptedUi ui;
    const int notation = std::max(0, NotationOfLanguage(GetParam()));
    TarnwickRun run = RunTarnwick(LanguageTree(dir, GetParam(), notation), &ui, false);
    ASSERT_NE(run.Form, nullptr);
    TFormMain& f = *run.Form;
    std::vector<std::string> clipped = ClippedTexts(&f);

    // The table in the middle of a deal and at its end, and the windows as they are filled
    // before they show.
    PlayIntoTheDeal(f, ui);
    for (const std::string& c : ClippedTexts(&f)) clipped.push_back(c);
    PlayToTheScore(f);
    for (const std::string& c : ClippedTexts(&f)) clipped.push_back(c);
    f.DilgTarg->FormShow();
    f.DilgCont->Fill("3N  ", West, true);
    f.DilgSbrd->Prepare(std::vector<int>(32, 32), 1);
    f.DilgDcls->Prepare(2);
    f.DilgVpla->Fill(Game.Play);
    f.FormSc->Fill(Flow.ScoreBox);
    f.DilgPmod->FormShow();
    f.DilgSeat->FormShow();
    f.DilgLevl->FormShow();
    f.DilgSign->FormShow();
    f.DilgLang->FormShow();
    TDilgOinf welcome;
    ASSERT_TRUE(welcome.LoadTexts());
    QWidget* windows[] = {f.DilgTarg, f.DilgCont, f.DilgSbrd, f.DilgDcls, f.DilgVpla, f.FormSc,  f.DilgPmod, f.DilgSeat,
                          f.DilgLevl, f.DilgSign, f.DilgHowP, f.DilgLang, f.DilgAbou, f.DilgSBC, f.FormHtml, &welcome};
    for (QWidget* w : windows)
        for (const std::string& c : ClippedTexts(w)) clipped.push_back(c);
    f.DilgLang->PageControl1->setCurrentIndex(1);
    for (const std::string& c : ClippedTexts(f.DilgLang)) clipped.push_back(c);
    // The later windows, with a picture of each to look at.
    Program program{f, dir};
    for (const LaterWindow& w : LaterWindows) {
        QWidget* window = w.Open(program);
        for (const std::string& c : ClippedTexts(window)) clipped.push_back(std::string(w.Name) + ": " + c);
        window->grab().save(twtest::ShotPath(QString("%1_%2.png").arg(w.Name, Name(GetParam()).c_str())));
    }
    EXPECT_EQ(Joined(clipped), "");
}

TEST_P(EveryLanguage, TheHelpWindowOpensAtEachAnchor) {
    TempDir dir;
    StartIn(LanguageTree(dir, GetParam(), 0));
    TFormHtml help;
    EXPECT_EQ(help.windowTitle().toStdString(), Term(905));
    EXPECT_EQ(help.BitBtn1->text().toStdString(), Term(3));
    for (const char* anchor : {"Tarnwick", "TeamMatch", "HandFile", "Quillon"}) {
        ASSERT_TRUE(help.Navigate(std::string("#") + anchor)) << anchor;
        EXPECT_TRUE(help.isVisible());
        EXPECT_EQ(help.WebBrowser1->source().fragment().toStdString(), anchor);
        EXPECT_EQ(help.WebBrowser1->source().fileName().toStdString(), "help" + LanguageSuffix(GetParam()) + ".htm");
        // The anchor is in the page, and the page is scrolled to it (or as far as it goes).
        QTextDocument* doc = help.WebBrowser1->document();
        int top = -1;
        for (QTextBlock b = doc->begin(); b.isValid() && top < 0; b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().anchorNames().contains(anchor)) {
                    top = static_cast<int>(doc->documentLayout()->blockBoundingRect(b).top());
                    break;
                }
        ASSERT_GE(top, 0) << anchor;
        const QScrollBar* bar = help.WebBrowser1->verticalScrollBar();
        EXPECT_EQ(bar->value(), std::min(top, bar->maximum())) << anchor;
    }
    help.close();
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguage, ::testing::ValuesIn(Languages),
                         [](const auto& info) { return Name(info.param); });

TEST(HelpWindow, AMissingPageIsReportedAndNoWindowShows) {
    TempDir dir;
    const std::string bin = LanguageTree(dir, 2, 1);
    std::filesystem::remove(bin + "help_fr.htm");
    StartIn(bin);
    ScriptedUi ui;
    SetUi(&ui);
    TFormHtml help;
    EXPECT_FALSE(help.Navigate("#Tarnwick"));
    EXPECT_FALSE(help.isVisible());
    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(ui.Boxes[0], "La page d'aide est introuvable.\n" + bin + "help_fr.htm");
    SetUi(nullptr);
}

TEST(HelpMenu, EachCommandOpensItsPageOrWindow) {
    TempDir dir;
    ScriptedUi ui;
    TarnwickRun run = RunTarnwick(LanguageTree(dir, 1, 10), &ui, false);
    ASSERT_NE(run.Form, nullptr);
    TFormMain& f = *run.Form;
    const std::pair<QAction*, const char*> pages[] = {{f.WhatisTarnwickCmd, "Tarnwick"},
                                                      {f.WhatisTeamMatchCmd, "TeamMatch"},
                                                      {f.HandFileFormatCmd, "HandFile"},
                                                      {f.ContractBridgeSoftwareCmd, "Quillon"}};  // Japanese
    for (const auto& [action, anchor] : pages) {
        EXPECT_TRUE(action->isEnabled());
        action->trigger();
        EXPECT_TRUE(f.FormHtml->isVisible());
        EXPECT_EQ(f.FormHtml->WebBrowser1->source().fragment().toStdString(), anchor);
    }
    f.FormHtml->close();

    // In any other language the program is presented in its own window, as is About.
    Opt.Language = 0;
    for (QAction* action : {f.ContractBridgeSoftwareCmd, f.AboutCmd}) {
        QString shown;
        QTimer::singleShot(0, [&] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                shown = w->objectName();
                static_cast<QDialog*>(w)->accept();
            }
        });
        action->trigger();
        EXPECT_EQ(shown, action == f.AboutCmd ? "DilgAbou" : "DilgSBC");
    }
    EXPECT_FALSE(f.FormHtml->isVisible());
}

TEST(LanguageDialog, ALanguageChoosesItsNotationAndOkWritesBoth) {
    TempDir dir;
    const std::string bin = LanguageTree(dir, 0, 0);
    StartIn(bin);
    TDilgLang d;
    EXPECT_EQ(d.windowTitle(), "Language");
    EXPECT_EQ(d.PageControl1->tabText(0), "Languages");
    EXPECT_EQ(d.PageControl1->tabText(1), "Regional Notation");
    EXPECT_EQ(d.SymSample[6]->text(), "K R H S ut");  // Danish suits: clubs, diamonds, hearts, spades, notrump
    d.FormShow();
    EXPECT_TRUE(d.LangRadioBtn[0]->isChecked());
    EXPECT_EQ(d.LabelRN->text(), "English");

    // Each language sets its notation; the user-defined one keeps the notation chosen.
    const int notationOf[7] = {0, 10, 1, 8, 9, 5, 5};
    for (int i = 0; i < 7; ++i) {
        d.LangRadioBtn[i]->click();
        EXPECT_EQ(d.SymbolNo(), notationOf[i]) << i;
        EXPECT_EQ(d.LabelRN->text().toStdString(), Notation(notationOf[i]).Name);
    }
    d.SymRadioBtn[3]->click();
    EXPECT_EQ(d.LabelRN->text(), "Dutch");
    EXPECT_EQ(d.Language(), LanguageUserDefined);

    d.LangRadioBtn[2]->click();
    d.SymRadioBtn[7]->click();
    d.OKBtn->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(IniReadInteger(SettingsPath(), "Tarnwick", "Language", -1), 2);
    EXPECT_EQ(IniReadInteger(SettingsPath(), "Tarnwick", "SymbolNo", -1), 7);
    EXPECT_EQ(Opt.Language, 2);
    EXPECT_EQ(Opt.SymbolNo, 7);
    EXPECT_EQ(Term(2), "Annuler");
    EXPECT_EQ(d.CancelBtn->text(), "Annuler");
}

struct RefusedCase {
    const char* Name;
    const char* FileText;  // nullptr: the file is missing
    int Reason;            // the term that says why
};

class LanguageRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(LanguageRefused, AFileThatCannotBeReadChangesNothing) {
    TempDir dir;
    const std::string bin = LanguageTree(dir, 0, 0);
    std::filesystem::remove(bin + "terms_sp.TXT");
    if (GetParam().FileText) dir.Write("bin/terms_sp.TXT", GetParam().FileText);
    StartIn(bin);
    const std::string settings = dir.Read("bin/TW.INI");
    ScriptedUi ui;
    SetUi(&ui);
    TDilgLang d;
    d.FormShow();
    d.LangRadioBtn[5]->click();
    d.OKBtn->click();
    EXPECT_NE(d.result(), QDialog::Accepted);
    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(ui.Boxes[0], Term(GetParam().Reason) + "\n" + bin + "terms_sp.TXT\n" + Term(663));
    EXPECT_EQ(Term(2), "Cancel");
    EXPECT_EQ(Opt.Language, 0);
    EXPECT_EQ(Opt.SymbolNo, 0);
    EXPECT_EQ(dir.Read("bin/TW.INI"), settings);
    SetUi(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, LanguageRefused,
                         ::testing::Values(RefusedCase{"Missing", nullptr, 32},
                                           RefusedCase{"BadFontSize", "FONT1SIZE=big\r\n1         Aceptar\r\n", 662}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The texts every visible control of a window shows, by control.
std::map<QObject*, QString> VisibleTexts(QWidget* window) {
    std::map<QObject*, QString> texts;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisibleTo(window)) continue;
        if (auto* l = qobject_cast<QLabel*>(w); l && l->pixmap().isNull()) texts[w] = l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) texts[w] = b->text();
    }
    // The menus' commands; not those of the dialogs the window owns.
    for (QAction* a : window->findChildren<QAction*>()) {
        bool ofADialog = false;
        for (QObject* o = a->parent(); o && o != window; o = o->parent())
            ofADialog |= qobject_cast<QDialog*>(o) != nullptr;
        if (!ofADialog && !a->text().isEmpty()) texts[a] = a->text();
    }
    texts[window] = window->windowTitle();
    return texts;
}

// The texts with a word in them that are the same before and after: every text but numbers,
// seat letters, point counts, card ranks, suit glyphs, "OK", "Information" and "Total" (French
// too), the dealer's marks and a closed room's score as its record writes it (and as the score
// box's panel shows it, after the side).
std::string UnchangedWords(const std::map<QObject*, QString>& before, const std::map<QObject*, QString>& after) {
    static const QRegularExpression noWord(
        "^([NSEW]-[NSEW]|\\s?\\d+HCP|Lumen Tarnwick|OK|Information|Total|[AKQJT0-9-]+|[♠♥♦♣]|[OX]+|"
        "[NSEW]{0,2}:?[\\s\\d+-]*)$");
    std::string unchanged;
    for (const auto& [control, text] : after) {
        const auto old = before.find(control);
        if (old == before.end() || old->second != text || text.contains(noWord)) continue;
        unchanged += control->objectName().toStdString() + " \"" + text.toStdString() + "\"\n";
    }
    return unchanged;
}

// The program started in English, in the middle of a deal.
class LanguageSwitch : public ::testing::Test {
protected:
    void SetUp() override {
        run = RunTarnwick(LanguageTree(dir, 0, 0), &ui, false);
        ASSERT_NE(run.Form, nullptr);
        PlayIntoTheDeal(*run.Form, ui);
        ASSERT_EQ(Game.GamePhase, PhasePlay);
    }
    TempDir dir;
    ScriptedUi ui;
    TarnwickRun run;
};

TEST_F(LanguageSwitch, DuringADealEveryTextChangesAndTheDealStays) {
    TFormMain& f = *run.Form;
    const GameState before = Game;
    const std::map<QObject*, QString> english = VisibleTexts(&f);
    const QImage kingBefore = Pictures().Face[3 * 13 + 1].toImage();

    // Options > Language..., Simplified Chinese, OK.
    QTimer::singleShot(0, [&] {
        f.DilgLang->LangRadioBtn[3]->click();
        f.DilgLang->OKBtn->click();
    });
    f.LanguageCmd->trigger();
    ASSERT_EQ(Opt.Language, 3);
    EXPECT_EQ(Opt.SymbolNo, 8);

    // The deal goes on where it was.
    EXPECT_EQ(Game.GamePhase, PhasePlay);
    EXPECT_EQ(Game.DealPosition, before.DealPosition);
    EXPECT_EQ(Game.TrickNo, before.TrickNo);
    EXPECT_EQ(Game.TrickPos, before.TrickPos);
    EXPECT_EQ(Game.Contract.str(), before.Contract.str());
    EXPECT_EQ(Game.Declarer, before.Declarer);
    for (int seat = 0; seat < 4; ++seat)
        for (int suit = 0; suit < 4; ++suit)
            EXPECT_EQ(Game.TableHands.seat[seat].suit[suit].str(), before.TableHands.seat[seat].suit[suit].str());

    // Every text with a word in it is now another; what stays is numbers, seat letters and
    // point counts, the same in both.
    EXPECT_EQ(UnchangedWords(english, VisibleTexts(&f)), "");
    EXPECT_EQ(f.NewSessionCmd->title().toStdString(), Term(110));
    EXPECT_EQ(f.StatusBar0->text().toStdString(), Term(181));
    EXPECT_EQ(f.BoardNoLabel->text().toStdString(),
              Term(186) + " " + std::to_string(Game.Records.BoardNo[Game.DealPosition - 1]));
    EXPECT_EQ(f.DeclarerLabel->text().toStdString(), Term(170) + ": " + SeatNameTrimmed(8, Game.Declarer));
    EXPECT_EQ(f.DilgTarg->windowTitle().toStdString(), Term(803));
    EXPECT_EQ(QFontInfo(f.TricksTitle->font()).family(), "WenQuanYi Micro Hei");

    // French: the honour pictures of the French notation come in at once, and the play goes on
    // to its score in French.
    QTimer::singleShot(0, [&] {
        f.DilgLang->LangRadioBtn[2]->click();
        f.DilgLang->OKBtn->click();
    });
    f.LanguageCmd->trigger();
    EXPECT_EQ(Opt.SymbolNo, 1);
    EXPECT_NE(Pictures().Face[3 * 13 + 1].toImage(), kingBefore);
    EXPECT_EQ(f.Label4->text(), "E-O");
    PlayToTheScore(f);
    EXPECT_EQ(Flow.ScoreBox.BoardNo, Term(186) + " " + std::to_string(Game.Records.BoardNo[Game.DealPosition - 1]));
    EXPECT_EQ(Game.Records.Contract[Game.DealPosition - 1].str(), before.Contract.str());
}

// Each of the later windows, open at the switch or opened after it, shows the new language and
// notation (French: its seat names differ from English) and fits its new texts.
TEST_F(LanguageSwitch, EveryLaterWindowTakesTheNewLanguageOpenOrNot) {
    TFormMain& f = *run.Form;
    PlayToTheScore(f);
    Program program{f, dir};
    for (const LaterWindow& w : LaterWindows)
        for (bool open : {true, false}) {
            SCOPED_TRACE(std::string(w.Name) + (open ? " open" : " opened after"));
            ASSERT_TRUE(SwitchLanguage(0, 0, f.TableSize()));
            QWidget* window = w.Open(program);
            window->show();
            QCoreApplication::processEvents();
            const std::map<QObject*, QString> english = VisibleTexts(window);
            if (!open) window->hide();
            ASSERT_TRUE(SwitchLanguage(2, 1, f.TableSize()));
            if (!open) w.Open(program);
            window->show();
            QCoreApplication::processEvents();
            EXPECT_EQ(UnchangedWords(english, VisibleTexts(window)), "");
            EXPECT_EQ(Joined(ClippedTexts(window)), "");
            // The declarer of the sheet's row and the viewer's seats in the new notation.
            if (auto* sheet = qobject_cast<ScoreSheetWindow*>(window)) {
                const bool team = sheet == f.FormScP2;
                EXPECT_EQ(sheet->ScoreGrid1->item(0, 3)->text().toStdString(),
                          MakeSheet(team, Game.Records, Game.NumberOfDeals, Opt.YourSeat, 1, SheetCaptionsFromTerms())
                              .Rows[0]
                              .Cell[3]);
            }
            if (window == f.FormAnim) {
                EXPECT_EQ(f.FormAnim->SeatLbl[PosLeft]->text().toStdString(), "Ouest");
            }
            window->hide();
        }
}

TEST(WelcomeWindow, ItsHiddenLanguagesButtonSwitchesItsTexts) {
    TempDir dir;
    StartIn(LanguageTree(dir, 0, 0));
    TDilgOinf w;
    ASSERT_TRUE(w.LoadTexts());
    EXPECT_TRUE(w.LanguageBtn->isHidden());
    EXPECT_EQ(w.LanguageBtn->text(), "Languages...");
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TDilgLang*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->LangRadioBtn[4]->click();
        d->OKBtn->click();
    });
    w.LanguageBtn->click();
    EXPECT_EQ(Opt.Language, 4);
    EXPECT_EQ(w.windowTitle().toStdString(), "歡迎");
    EXPECT_EQ(w.OKBtn->text().toStdString(), "確定");
    EXPECT_EQ(IniReadInteger(SettingsPath(), "Tarnwick", "SymbolNo", -1), 9);
}

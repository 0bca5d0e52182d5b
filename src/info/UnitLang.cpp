/*
 * Builds the modal language dialog from two tabs: a column of language radio buttons with the name
 * of the chosen notation beneath, and a grid with one radio button and sample letters per
 * notation. Picking a language moves the notation choice to that language's notation; picking a
 * notation only renames the label. Ask presets both groups from the settings in use and runs the
 * dialog, and OK hands the choice to SwitchLanguage, closing only when that succeeds. Every text
 * except OK and Cancel is fixed English or the languages' own names.
 */
#include "info/UnitLang.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "info/language_switch_qt.h"
#include "model/captions_qt.h"
#include "model/game.h"
#include "model/notation.h"
#include "model/terms.h"
#include "platform/platform.h"

namespace {
// Each language under its English name and, beside it, its own.
constexpr int Languages[7] = {0, 1, 2, 3, 4, 5, tw::LanguageUserDefined};
// Index i here and in Languages names the same language, so button i shows LanguageNames[i] and
// stands for Languages[i].
const char* const LanguageNames[7] = {"English",
                                      "Japanese (日本語)",
                                      "French (Français)",
                                      "Simplified Chinese (简体中文)",
                                      "Traditional Chinese (繁體中文)",
                                      "Spanish (Español)",
                                      "User Defined Language"};

// A row of texts of a notation, trimmed and joined by spaces.
template <std::size_t N>
QString Joined(const char* const (&texts)[N]) {
    QStringList parts;
    // Each entry is trimmed first, so padded symbols join with single spaces.
    for (const char* t : texts) parts << QString::fromUtf8(t).trimmed();
    return parts.join(' ');
}

QLabel* GreyLabel(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setStyleSheet("color: #606060;");
    return l;
}
}  // namespace

// No range check: i must be 0 to 6.
int TDilgLang::LanguageOfButton(int i) { return Languages[i]; }

TDilgLang::TDilgLang(QWidget* parent) : QDialog(parent) {
    setObjectName("DilgLang");
    setModal(true);
    setWindowTitle("Language");
    // Font slot 3 serves the whole dialog; the samples below use slot 4.
    setFont(tw::SlotFont(3));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");

    // "Languages": one button per language file, the notation chosen below.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    auto* langs = new QVBoxLayout(TabSheet1);
    // The group makes the seven buttons exclusive; each object name carries the language number,
    // not the button's index.
    auto* langGroup = new QButtonGroup(this);
    for (int i = 0; i < 7; ++i) {
        LangRadioBtn[i] = new QRadioButton(QString::fromUtf8(LanguageNames[i]), TabSheet1);
        LangRadioBtn[i]->setObjectName(QString("LangRadioBtn%1").arg(Languages[i]));
        langGroup->addButton(LangRadioBtn[i]);
        langs->addWidget(LangRadioBtn[i]);
        connect(LangRadioBtn[i], &QRadioButton::clicked, this, &TDilgLang::LangRadioBtnClick);
    }
    langs->addSpacing(10);
    auto* notationLine = new QHBoxLayout;
    notationLine->addWidget(GreyLabel("Regional Notation:", TabSheet1));
    LabelRN = new QLabel(TabSheet1);
    LabelRN->setObjectName("LabelRN");
    notationLine->addWidget(LabelRN, 1);
    langs->addLayout(notationLine);
    // Visible only when the font named below is installed on the system.
    LabelAttn = new QLabel(
        QString::fromUtf8("日本語WindowsでDanishまたはSwedishを選択すると一部機能に不具合が出ます。"), TabSheet1);
    LabelAttn->setObjectName("LabelAttn");
    LabelAttn->setStyleSheet("color: #c00000;");
    LabelAttn->setWordWrap(true);
    LabelAttn->setVisible(tw::FontInstalled("ＭＳ Ｐゴシック"));
    langs->addWidget(LabelAttn);
    langs->addStretch(1);
    PageControl1->addTab(TabSheet1, "Languages");

    // "Regional Notation": the letters of suits, honours and seats of every notation.
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName("TabSheet2");
    auto* grid = new QGridLayout(TabSheet2);
    grid->setHorizontalSpacing(18);
    grid->addWidget(GreyLabel(QString::fromUtf8("\u2663 \u2666 \u2665 \u2660 NT"), TabSheet2), 0, 1);
    grid->addWidget(GreyLabel("A K Q J 10", TabSheet2), 0, 2);
    grid->addWidget(GreyLabel("N S E W", TabSheet2), 0, 3);
    auto* symGroup = new QButtonGroup(this);
    // Row 0 holds the column headings; notation n takes row n + 1, with its radio button in column
    // 0 and its suits, honours and seats in columns 1 to 3.
    for (int n = 0; n < tw::NotationOffered; ++n) {
        const tw::NotationSet& set = tw::Notation(n);
        SymRadioBtn[n] = new QRadioButton(QString::fromUtf8(set.Name), TabSheet2);
        SymRadioBtn[n]->setObjectName(QString("SymRadioBtn%1").arg(n));
        symGroup->addButton(SymRadioBtn[n]);
        connect(SymRadioBtn[n], &QRadioButton::clicked, this, &TDilgLang::SymRadioBtnClick);
        grid->addWidget(SymRadioBtn[n], n + 1, 0);
        const QString sample[3] = {Joined(set.SuitSymbol), Joined(set.Honour), Joined(set.SeatLetter)};
        for (int c = 0; c < 3; ++c) {
            auto* l = new QLabel(sample[c], TabSheet2);
            l->setFont(tw::SlotFont(4));
            if (c == 0) {
                // Only the suit sample is kept in SymSample; the other two labels are reachable
                // only through the tab.
                SymSample[n] = l;
                l->setObjectName(QString("SymSample%1").arg(n));
            }
            grid->addWidget(l, n + 1, c + 1);
        }
    }
    // An empty stretching column keeps the samples packed to the left.
    grid->setColumnStretch(4, 1);
    PageControl1->addTab(TabSheet2, "Regional Notation");

    auto* buttons = new QDialogButtonBox(this);
    buttons->setObjectName("ButtonBox");
    OKBtn = buttons->addButton(QDialogButtonBox::Ok);
    OKBtn->setObjectName("OKBtn");
    CancelBtn = buttons->addButton(QDialogButtonBox::Cancel);
    CancelBtn->setObjectName("CancelBtn");
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &TDilgLang::OKBtnClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addWidget(buttons);
    // The dialog takes the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ApplyTerms();
}

void TDilgLang::ApplyTerms() { tw::SetOkCancelCaptions(OKBtn, CancelBtn); }

void TDilgLang::FormShow() {
    // A language in use that no button stands for leaves all seven unchecked.
    for (int i = 0; i < 7; ++i) LangRadioBtn[i]->setChecked(Languages[i] == tw::Opt.Language);
    for (int n = 0; n < tw::NotationOffered; ++n) SymRadioBtn[n]->setChecked(n == tw::Opt.SymbolNo);
    PageControl1->setCurrentIndex(0);
    // Brings the notation label in line with the preset buttons.
    SymRadioBtnClick();
}

int TDilgLang::Language() const {
    for (int i = 0; i < 7; ++i)
        if (LangRadioBtn[i]->isChecked()) return Languages[i];
    // Falls back to the setting in use when no button is checked.
    return tw::Opt.Language;
}

int TDilgLang::SymbolNo() const {
    for (int n = 0; n < tw::NotationOffered; ++n)
        if (SymRadioBtn[n]->isChecked()) return n;
    return tw::Opt.SymbolNo;
}

void TDilgLang::LangRadioBtnClick() {
    // A language whose notation is out of range keeps the notation already chosen; the label is
    // refreshed either way.
    const int n = tw::NotationOfLanguage(Language());
    if (n >= 0 && n < tw::NotationOffered) SymRadioBtn[n]->setChecked(true);
    SymRadioBtnClick();
}

void TDilgLang::SymRadioBtnClick() { LabelRN->setText(QString::fromUtf8(tw::Notation(SymbolNo()).Name)); }

void TDilgLang::OKBtnClick() {
    // A language whose file cannot be read is refused here, before the settings are written.
    if (tw::SwitchLanguage(Language(), SymbolNo(), TableSize)) accept();
}

bool TDilgLang::Ask() {
    FormShow();
    // OK accepts only after SwitchLanguage succeeds, so Accepted means the choice was applied;
    // Cancel or closing the window gives false.
    return exec() == QDialog::Accepted;
}

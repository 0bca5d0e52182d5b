/*
 * Asks where a save goes: a new file, an existing file to append to, or the last file used.
 * Prepare must run before exec; it resets the results and picks the default radio button.
 * ApplyTerms sets captions and file filters for the mode and lays every widget out by hand from
 * measured sizes. BitBtn1Click either takes the last file or runs the embedded non-native file
 * dialog, then fills Choice, FileName and FirstFileType and accepts. SaveOptionsDialog wraps this
 * sequence and checks the chosen file before reporting success.
 */
#include "deal/Unitfop1.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "deal/pbn_file.h"
#include "deal/save_options.h"
#include "model/captions_qt.h"
#include "model/terms.h"
#include "platform/folders.h"
#include "platform/platform.h"

namespace {

// Margin is the outer gap, Inner is the indent inside the group boxes, and RadioStep is the
// smallest vertical step between radio buttons, all in pixels.
constexpr int Margin = 10, Inner = 14, RadioStep = 26;

// Where the next file dialog opens: the hand-file folder until a file has been chosen, then the
// folder of the last file chosen.
QString& SaveFolder() {
    // This static is set once on first use and shared by every dialog for the rest of the run;
    // BitBtn1Click overwrites it after each accepted file choice.
    static QString folder = QString::fromStdString(tw::HandsFolder());
    return folder;
}

// File types written "description|pattern|description|pattern..." as Qt name filters.
QStringList NameFilters(const std::string& types) {
    const QStringList parts = tw::Q(types).split('|');
    QStringList filters;
    // Parts are taken in pairs, and an odd trailing part is dropped. For example, "Text|*.txt"
    // gives "Text (*.txt)", while "Hands (*.hnd)|*.hnd" is kept as it is because it already holds
    // "(".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        if (!description.contains('(')) description += " (" + parts[i + 1] + ")";
        filters << description;
    }
    return filters;
}

}  // namespace

TDilgFop1::TDilgFop1(QWidget* parent) : QDialog(parent) {
    setObjectName("DilgFop1");
    setModal(true);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    // Pointers to the members let one loop create the three buttons.
    QRadioButton** radios[3] = {&NewBtn, &AppendBtn, &CurrentBtn};
    const char* names[3] = {"NewBtn", "AppendBtn", "CurrentBtn"};
    for (int k = 0; k < 3; ++k) {
        *radios[k] = new QRadioButton(GroupBox1);
        (*radios[k])->setObjectName(names[k]);
    }
    connect(NewBtn, &QRadioButton::clicked, this, &TDilgFop1::NewBtnClick);
    connect(AppendBtn, &QRadioButton::clicked, this, &TDilgFop1::AppendBtnClick);
    connect(CurrentBtn, &QRadioButton::clicked, this, &TDilgFop1::CurrentBtnClick);

    GroupBox2 = new QGroupBox(this);
    GroupBox2->setObjectName("GroupBox2");
    CurrentFile = new QPlainTextEdit(GroupBox2);
    CurrentFile->setObjectName("CurrentFile");
    CurrentFile->setReadOnly(true);
    CurrentFile->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(this);
    BitBtn2->setObjectName("BitBtn2");
    connect(BitBtn1, &QPushButton::clicked, this, &TDilgFop1::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    SaveDialog1 = new QFileDialog(this);
    SaveDialog1->setObjectName("SaveDialog1");
    SaveDialog1->setOption(QFileDialog::DontUseNativeDialog);
    // The default suffix follows the chosen filter. An index of 0, or -1 for an unknown filter,
    // counts as the first type, and text mode always gives "txt".
    connect(SaveDialog1, &QFileDialog::filterSelected, this, [this](const QString& filter) {
        const bool first = SaveDialog1->nameFilters().indexOf(filter) <= 0;
        SaveDialog1->setDefaultSuffix(mode_ == tw::SaveModeText ? "txt" : first ? "hnd" : "pbn");
    });
    ApplyTerms();
}

// The results are reset here, so closing without OK leaves SaveNothing and an empty name.
void TDilgFop1::Prepare(const std::string& lastFile, int mode) {
    mode_ = mode;
    lastFile_ = lastFile;
    Choice = tw::SaveNothing;
    FileName.clear();
    FirstFileType = true;
    // 1. The last file in the memo.
    CurrentFile->setPlainText(tw::Q(lastFile));
    // 2. The texts and file types of the mode.
    ApplyTerms();
    SaveDialog1->setDefaultSuffix(mode == tw::SaveModeText ? "txt" : "hnd");

    // 3. The last file is offered once there is one; hand records start with a new file.
    const bool hasLast = !lastFile.empty();
    CurrentBtn->setEnabled(hasLast);
    // In hand-record mode the New button is checked even when a last file exists; CurrentBtn still
    // stays enabled.
    const bool newFirst = !hasLast || mode == tw::SaveModeHandRecords;
    (newFirst ? NewBtn : CurrentBtn)->setChecked(true);
    // The memo text is grey unless the last file is the target.
    SetMemoGrey(newFirst);
}

void TDilgFop1::ApplyTerms() {
    using tw::PbnFilesTerm;
    setWindowTitle(tw::Q(tw::Term(369)));
    tw::SetGroupBoxCaption(GroupBox1, 3, tw::Term(369));
    tw::SetGroupBoxCaption(GroupBox2, 3, tw::Term(376));
    // Each mode has three consecutive terms for its three radio captions: 370 to 372 for text, 373
    // to 375 otherwise.
    const int first = mode_ == tw::SaveModeText ? 370 : 373;
    tw::SetRadioButtonCaption(NewBtn, 3, tw::Term(first));
    tw::SetRadioButtonCaption(AppendBtn, 3, tw::Term(first + 1));
    tw::SetRadioButtonCaption(CurrentBtn, 3, tw::Term(first + 2));
    CurrentFile->setFont(tw::SlotFont(3));
    tw::SetBitBtnCaption(BitBtn1, 3, tw::Term(1));
    tw::SetBitBtnCaption(BitBtn2, 3, tw::Term(2));
    SaveDialog1->setWindowTitle(tw::Q(tw::Term(376)));
    // Text mode has one filter, and the other mode has hand files before PBN files. That order
    // matters, because FirstFileType means filter index 0.
    const std::string types = mode_ == tw::SaveModeText
                                  ? tw::Term(55) + "(*.txt)|*.txt"
                                  : tw::Term(53) + "(*.hnd)|*.hnd|" + tw::Term(PbnFilesTerm) + "(*.pbn)|*.pbn";
    SaveDialog1->setNameFilters(NameFilters(types));

    // Layout measured from the captions.
    int w = 360;
    for (QRadioButton* r : {NewBtn, AppendBtn, CurrentBtn}) {
        r->adjustSize();
        w = std::max(w, r->width() + 2 * Inner);
    }
    const int top = GroupBox1->fontMetrics().height() + 6;
    // A larger font can make the step exceed RadioStep; the step is then the button height plus 4.
    const int radioStep = std::max(RadioStep, NewBtn->height() + 4);
    // k counts 0, 1, 2, so the buttons sit at top, top + step and top + 2·step.
    for (int k = 0; QRadioButton * r : {NewBtn, AppendBtn, CurrentBtn}) r->move(Inner, top + radioStep * k++);
    GroupBox1->setGeometry(Margin, Margin, w, top + 3 * radioStep + 8);
    // The memo is two lines high plus 12 pixels of padding.
    const int memoHeight = CurrentFile->fontMetrics().lineSpacing() * 2 + 12;
    const int top2 = GroupBox2->fontMetrics().height() + 6;
    CurrentFile->setGeometry(Inner, top2, w - 2 * Inner, memoHeight);
    GroupBox2->setGeometry(Margin, GroupBox1->geometry().bottom() + 10, w, top2 + memoHeight + 12);
    BitBtn1->adjustSize();
    BitBtn2->adjustSize();
    // Both buttons share one width of at least 96. Cancel sits at the right edge and OK to its
    // left, with an 8-pixel gap.
    const int bw = std::max({BitBtn1->width(), BitBtn2->width(), 96});
    const int by = GroupBox2->geometry().bottom() + 12;
    BitBtn2->setGeometry(Margin + w - bw, by, bw, 30);
    BitBtn1->setGeometry(Margin + w - 2 * bw - 8, by, bw, 30);
    setFixedSize(w + 2 * Margin, by + 30 + Margin);
}

void TDilgFop1::SetMemoGrey(bool grey) {
    QPalette p = CurrentFile->palette();
    p.setColor(QPalette::Text, grey ? QColor(128, 128, 128) : QColor(0, 0, 0));
    CurrentFile->setPalette(p);
}

void TDilgFop1::NewBtnClick() { SetMemoGrey(true); }
void TDilgFop1::AppendBtnClick() { SetMemoGrey(true); }
void TDilgFop1::CurrentBtnClick() { SetMemoGrey(false); }

// Using the last file opens no file dialog; FirstFileType keeps the true set by Prepare.
void TDilgFop1::BitBtn1Click() {
    if (CurrentBtn->isChecked()) {
        Choice = tw::SaveAppend;
        FileName = lastFile_;
        accept();
        return;
    }
    // A new file: confirm overwriting; an existing file: it must exist. Cancel keeps this dialog.
    const bool fresh = NewBtn->isChecked();
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    // For a new file any name is accepted and Qt confirms an overwrite. For appending, the file
    // must already exist and no overwrite prompt is shown.
    SaveDialog1->setFileMode(fresh ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite, !fresh);
    SaveDialog1->setDirectory(SaveFolder());
    // Each opening starts with no file name selected and the first filter chosen.
    SaveDialog1->selectFile(QString());
    if (!SaveDialog1->nameFilters().isEmpty()) SaveDialog1->selectNameFilter(SaveDialog1->nameFilters().first());
    // Cancel returns here and leaves this dialog open with Choice unchanged.
    if (SaveDialog1->exec() != QDialog::Accepted || SaveDialog1->selectedFiles().isEmpty()) return;
    const QString chosen = SaveDialog1->selectedFiles().first();
    const bool firstType = SaveDialog1->nameFilters().indexOf(SaveDialog1->selectedNameFilter()) <= 0;
    FirstFileType = firstType;
    // The folder is remembered even if the later file check rejects the file.
    SaveFolder() = QFileInfo(chosen).absolutePath();
    Choice = fresh ? tw::SaveNew : tw::SaveAppend;
    FileName = tw::WithDefaultExtension(chosen.toStdString(), mode_, firstType);
    accept();
}

// firstFileType is written as soon as the dialog is accepted. lastFile changes only when
// tw::CheckSaveFile returns something other than SaveNothing, and that value is what gets
// returned.
int SaveOptionsDialog(std::string& lastFile, int mode, QWidget* parent, bool* firstFileType) {
    TDilgFop1 dialog(parent);
    dialog.Prepare(lastFile, mode);
    if (dialog.exec() != QDialog::Accepted) return tw::SaveNothing;
    if (firstFileType) *firstFileType = dialog.FirstFileType;
    const int choice = tw::CheckSaveFile(dialog.FileName, dialog.Choice);
    if (choice != tw::SaveNothing) lastFile = dialog.FileName;
    return choice;
}

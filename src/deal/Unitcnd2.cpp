/*
 * Builds the modal "Advanced Options" dialog. It has three exclusive accuracy radio buttons with a
 * grey note for the checked one, and a seed group with an automatic choice and a specific choice.
 * The specific choice carries a nine-character edit that is enabled only while it is checked.
 * Choice() and SetChoice() convert between the widgets and a tw::AdvancedChoice. saved_ is taken
 * at FormShow so that Cancel can restore it. OK closes only when tw::AdvancedChoiceAccepted
 * agrees.
 */
#include "deal/Unitcnd2.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/captions_qt.h"
#include "model/terms.h"
#include "platform/ui.h"

namespace {
// A grey label, used for the accuracy note and the seed note.
QLabel* Note(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setStyleSheet("color: #5a5a5a;");
    return l;
}
}  // namespace

TDilgCnd2::TDilgCnd2(QWidget* parent) : QDialog(parent) {
    setObjectName("DilgCnd2");
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(14, 12, 14, 10);
    layout->setSpacing(10);

    RadioGroup2 = new QGroupBox(this);
    RadioGroup2->setObjectName("RadioGroup2");
    auto* accuracy = new QVBoxLayout(RadioGroup2);
    auto* accuracyGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        AccuracyButton[i] = new QRadioButton(RadioGroup2);
        AccuracyButton[i]->setObjectName(QString("AccuracyButton%1").arg(i + 1));
        // The button id equals the index that Choice() reports as the accuracy.
        accuracyGroup->addButton(AccuracyButton[i], i);
        accuracy->addWidget(AccuracyButton[i]);
        // Every toggle, whether on or off, rebuilds the note from whichever button is checked at
        // that moment.
        connect(AccuracyButton[i], &QRadioButton::toggled, this, &TDilgCnd2::AccuracyChanged);
    }
    AccuracyNote = Note(RadioGroup2, "AccuracyNote");
    accuracy->addWidget(AccuracyNote);
    layout->addWidget(RadioGroup2);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    auto* seed = new QVBoxLayout(GroupBox1);
    RadioButton1 = new QRadioButton(GroupBox1);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton2 = new QRadioButton(GroupBox1);
    RadioButton2->setObjectName("RadioButton2");
    auto* seedGroup = new QButtonGroup(this);
    seedGroup->addButton(RadioButton1);
    seedGroup->addButton(RadioButton2);
    Edit1 = new QLineEdit(GroupBox1);
    Edit1->setObjectName("Edit1");
    Edit1->setMaxLength(9);
    auto* specific = new QHBoxLayout;
    specific->addWidget(RadioButton2);
    specific->addWidget(Edit1);
    specific->addStretch();
    seed->addWidget(RadioButton1);
    seed->addLayout(specific);
    SeedNote = Note(GroupBox1, "SeedNote");
    seed->addWidget(SeedNote);
    layout->addWidget(GroupBox1);
    // The two seed buttons share an exclusive group, so checking RadioButton1 also toggles
    // RadioButton2. This one connection is enough to keep the edit's enabled state current.
    connect(RadioButton2, &QRadioButton::toggled, this, &TDilgCnd2::SeedChoiceChanged);

    auto* buttons = tw::AddOkCancelButtons(this, QRect(), BitBtn1, BitBtn2);
    layout->addWidget(buttons);

    ApplyTerms();
    SetChoice(tw::AdvancedChoice{});
    saved_ = Choice();
}

void TDilgCnd2::ApplyTerms() {
    setWindowTitle(tw::Q(tw::Term(321)));
    tw::SetRadioGroupCaption(RadioGroup2, 3, tw::Term(322));
    for (int i = 0; i < 3; ++i) tw::SetRadioButtonCaption(AccuracyButton[i], 3, tw::Term(323 + i));
    AccuracyNote->setFont(tw::SlotFont(2));
    int noteWidth = 0;  // the widest note, so that the dialog keeps its size
    for (int i = 0; i < 3; ++i)
        noteWidth = std::max(noteWidth, QFontMetrics(AccuracyNote->font()).horizontalAdvance(tw::Q(tw::Term(329 + i))));
    AccuracyNote->setMinimumWidth(noteWidth);
    // Refreshes the note text in the language just applied.
    AccuracyChanged();
    tw::SetGroupBoxCaption(GroupBox1, 3, tw::Term(326));
    tw::SetRadioButtonCaption(RadioButton1, 3, tw::Term(327));
    tw::SetRadioButtonCaption(RadioButton2, 3, tw::Term(328));
    Edit1->setFont(tw::SlotFont(3));
    // Wide enough for a minus sign and nine digits in the edit's font, plus 16 pixels.
    Edit1->setFixedWidth(QFontMetrics(Edit1->font()).horizontalAdvance("-000000000") + 16);
    tw::SetLabelCaption(SeedNote, 2, tw::Term(332));
    tw::SetOkCancelCaptions(BitBtn1, BitBtn2);
}

void TDilgCnd2::FormShow() { saved_ = Choice(); }

tw::AdvancedChoice TDilgCnd2::Choice() const {
    tw::AdvancedChoice c;
    for (int i = 0; i < 3; ++i)
        if (AccuracyButton[i]->isChecked()) c.Accuracy = i;
    c.SpecificSeed = RadioButton2->isChecked();
    c.SeedText = Edit1->text().toStdString();
    return c;
}

void TDilgCnd2::SetChoice(const tw::AdvancedChoice& choice) {
    // An out-of-range accuracy falls back to the first button; 5, for example, checks button 0.
    AccuracyButton[choice.Accuracy >= 0 && choice.Accuracy < 3 ? choice.Accuracy : 0]->setChecked(true);
    (choice.SpecificSeed ? RadioButton2 : RadioButton1)->setChecked(true);
    Edit1->setText(tw::Q(choice.SeedText));
    // setChecked emits nothing when the state is unchanged, so the edit and the note are refreshed
    // explicitly.
    SeedChoiceChanged();
    AccuracyChanged();
}

void TDilgCnd2::SeedChoiceChanged() { Edit1->setEnabled(RadioButton2->isChecked()); }

void TDilgCnd2::AccuracyChanged() {
    const int note[] = {329, 330, 331};  // rough, normal, good
    // The clamp keeps the note lookup inside its three-entry table.
    const int accuracy = std::clamp(Choice().Accuracy, 0, 2);
    AccuracyNote->setText(tw::Q(tw::Term(note[accuracy])));
}

void TDilgCnd2::accept() {
    // On a refused choice, the dialog stays open with the seed text selected for correction.
    if (!tw::AdvancedChoiceAccepted(Choice())) {
        tw::ShowBox(tw::BoxKind::Error, tw::Term(342));
        Edit1->setFocus();
        Edit1->selectAll();
        return;
    }
    QDialog::accept();
}

void TDilgCnd2::reject() {
    // Puts back the choice remembered at the last FormShow, or at construction.
    SetChoice(saved_);
    QDialog::reject();
}

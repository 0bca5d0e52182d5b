/*
 * Modal dialog that picks the play level with four radio buttons. Ask checks the button of the
 * level in use, runs the dialog, and returns the checked level on OK or 0 on Cancel. Besides
 * setting the captions, ApplyTerms widens the buttons, the group box, the OK/Cancel row and the
 * dialog to the longest caption of the language in use.
 */
#include "flow/UnitLevl.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "model/captions_qt.h"
#include "model/game.h"
#include "model/terms.h"

TDilgLevl::TDilgLevl(QWidget* parent) : QDialog(parent) {
    setObjectName("DilgLevl");
    setModal(true);
    setFixedSize(300, 207);

    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setObjectName("RadioGroup1");
    RadioGroup1->setGeometry(12, 10, 276, 143);
    for (int i = 0; i < 4; ++i) {
        LevelButton[i] = new QRadioButton(RadioGroup1);
        // The buttons are named RadioButton1..4 and stacked 27 pixels apart, so button i matches
        // level i + 1.
        LevelButton[i]->setObjectName(QString("RadioButton%1").arg(i + 1));
        LevelButton[i]->setGeometry(16, 28 + 27 * i, 250, 22);
    }

    tw::AddOkCancelButtons(this, QRect(12, 163, 276, 34), OKBtn, CancelBtn);
    ApplyTerms();
}

void TDilgLevl::ApplyTerms() {
    // Levels 1 to 3 search their samples to a depth; level 4 solves each one to the end.
    static constexpr int Captions[4] = {595, 596, 597, 598};
    setWindowTitle(tw::Q(tw::Term(590)));
    tw::SetRadioGroupCaption(RadioGroup1, 3, tw::Term(591));
    for (int i = 0; i < 4; ++i) tw::SetRadioButtonCaption(LevelButton[i], 3, tw::Term(Captions[i]));
    tw::SetOkCancelCaptions(OKBtn, CancelBtn);
    // As wide as the longest level of the language in use.
    int w = 250;
    // Widths start at the constructor's 250. For example, a caption needing 280 makes the buttons
    // 280 wide, the group and the button row 306, and the dialog 330.
    for (QRadioButton* b : LevelButton) w = std::max(w, b->sizeHint().width());
    for (QRadioButton* b : LevelButton) b->resize(w, b->height());
    RadioGroup1->resize(w + 26, RadioGroup1->height());
    // The widget that holds OK is the button row made by AddOkCancelButtons, and it is kept as
    // wide as the group box.
    OKBtn->parentWidget()->resize(w + 26, OKBtn->parentWidget()->height());
    setFixedSize(w + 50, height());
}

void TDilgLevl::FormShow() {
    // A PlayLevel outside 1..4 leaves every button unchecked.
    const int i = tw::Opt.PlayLevel - 1;
    for (int k = 0; k < 4; ++k) LevelButton[k]->setChecked(k == i);
}

int TDilgLevl::Level() const {
    for (int k = 0; k < 4; ++k)
        if (LevelButton[k]->isChecked()) return k + 1;
    // If no button is checked, the level in use is returned unchanged.
    return tw::Opt.PlayLevel;
}

int TDilgLevl::Ask(const QPoint& at) {
    FormShow();
    move(at);
    // Cancel or closing the dialog gives 0, and the caller treats that as no change.
    return exec() == QDialog::Accepted ? Level() : 0;
}

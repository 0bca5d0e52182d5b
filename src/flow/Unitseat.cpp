/*
 * Change-seat dialog: four radio buttons in a group box, indexed by seat. FormShow names them in
 * the notation in use and checks the user's seat from tw::Opt. Ask runs the dialog modally and
 * returns Seat(), or -1 on Cancel.
 */
#include "flow/Unitseat.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "model/captions_qt.h"
#include "model/game.h"
#include "model/notation.h"
#include "model/terms.h"

TDilgSeat::TDilgSeat(QWidget* parent) : QDialog(parent) {
    setObjectName("DilgSeat");
    setModal(true);
    setFixedSize(220, 206);

    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setObjectName("RadioGroup1");
    RadioGroup1->setGeometry(12, 10, 196, 142);
    const char* names[4] = {"RadioButtonN", "RadioButtonS", "RadioButtonE", "RadioButtonW"};
    for (int s = 0; s < 4; ++s) {
        SeatButton[s] = new QRadioButton(RadioGroup1);
        SeatButton[s]->setObjectName(names[s]);
        // The buttons are stacked 27 px apart in seat-index order.
        SeatButton[s]->setGeometry(16, 28 + 27 * s, 170, 22);
    }

    tw::AddOkCancelButtons(this, QRect(12, 162, 196, 34), OKBtn, CancelBtn);
    ApplyTerms();
}

void TDilgSeat::ApplyTerms() {
    setWindowTitle(tw::Q(tw::Term(570)));
    tw::SetRadioGroupCaption(RadioGroup1, 3, tw::Term(571));
    tw::SetOkCancelCaptions(OKBtn, CancelBtn);
}

void TDilgSeat::FormShow() {
    for (int s = 0; s < 4; ++s) {
        tw::SetRadioButtonCaption(SeatButton[s], 3, tw::SeatNameTrimmed(tw::Opt.SymbolNo, s));
        // If YourSeat is outside 0..3, no button is checked.
        SeatButton[s]->setChecked(s == tw::Opt.YourSeat);
    }
}

int TDilgSeat::Seat() const {
    for (int s = 0; s < 4; ++s)
        if (SeatButton[s]->isChecked()) return s;
    // When no button is checked, the seat in the options is returned unchanged.
    return tw::Opt.YourSeat;
}

int TDilgSeat::Ask(const QPoint& at) {
    FormShow();
    move(at);
    return exec() == QDialog::Accepted ? Seat() : -1;
}

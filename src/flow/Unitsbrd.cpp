/*
 * Select-deal dialog: 32 radio buttons are made once and start hidden. Prepare captions and shows
 * one per deal, then sizes the window to them. Select runs the dialog modally, and Chosen reads
 * back the 1-based position.
 */
#include "flow/Unitsbrd.h"

#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <string>

#include "model/captions_qt.h"
#include "model/terms.h"

namespace {
// Buttons fill columns of eight from top to bottom. For example, index 10 goes to column 1, row 2,
// at (12 + 110, 12 + 48) = (122, 60).
constexpr int PerColumn = 8, ColumnWidth = 110, RowHeight = 24, Margin = 12;

// "&Select Deal..." as a window title.
QString Caption() {
    QString t = tw::Q(tw::Term(129));
    t.remove('&');
    while (t.endsWith('.')) t.chop(1);
    return t;
}
}  // namespace

TDilgSbrd::TDilgSbrd(QWidget* parent) : QDialog(parent) {
    setObjectName("DilgSbrd");
    setModal(true);
    for (int i = 0; i < 32; ++i) {
        RadioButton[i] = new QRadioButton(this);
        RadioButton[i]->setObjectName(QString("RadioButton%1").arg(i + 1));
        RadioButton[i]->move(Margin + (i / PerColumn) * ColumnWidth, Margin + (i % PerColumn) * RowHeight);
        RadioButton[i]->hide();
    }
    OKBtn = new QPushButton(this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(this);
    CancelBtn->setObjectName("CancelBtn");
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    ApplyTerms();
}

void TDilgSbrd::ApplyTerms() {
    setWindowTitle(Caption());
    tw::SetOkCancelCaptions(OKBtn, CancelBtn);
}

void TDilgSbrd::Prepare(const std::vector<int>& boardNumbers, int selected) {
    // Deals past the 32nd get no button.
    const int n = std::min<int>(32, static_cast<int>(boardNumbers.size()));
    for (int i = 0; i < 32; ++i) {
        if (i < n) {
            tw::SetRadioButtonCaption(RadioButton[i], 3, tw::Term(352) + " " + std::to_string(boardNumbers[i]));
            RadioButton[i]->adjustSize();
        }
        RadioButton[i]->setVisible(i < n);
        // The preset is 1-based. A value of 0 checks nothing, and a value past n checks a hidden
        // button, which Chosen skips.
        RadioButton[i]->setChecked(i + 1 == selected);
    }
    // For n = 10 this gives 2 columns and 8 rows, w = max(24 + 220, 220) = 244 and buttonsTop = 12
    // + 192 + 10 = 214. With n = 0 the window still keeps one column and one row.
    const int columns = std::max(1, (n + PerColumn - 1) / PerColumn);
    const int rows = std::min(std::max(n, 1), PerColumn);
    const int w = std::max(2 * Margin + columns * ColumnWidth, 220);
    const int buttonsTop = Margin + rows * RowHeight + 10;
    // Both buttons sit 6 px from the window's centre line, OK to its left and Cancel to its right.
    OKBtn->setGeometry(w / 2 - 94, buttonsTop, 88, 28);
    CancelBtn->setGeometry(w / 2 + 6, buttonsTop, 88, 28);
    setFixedSize(w, buttonsTop + 28 + Margin);
}

int TDilgSbrd::Chosen() const {
    for (int i = 0; i < 32; ++i)
        if (!RadioButton[i]->isHidden() && RadioButton[i]->isChecked()) return i + 1;
    return 0;
}

int TDilgSbrd::Select(const std::vector<int>& boardNumbers, int selected) {
    Prepare(boardNumbers, selected);
    // The dialog is placed 120, 80 from the parent's top-left corner; without a parent, Qt places
    // it.
    if (parentWidget()) move(parentWidget()->pos() + QPoint(120, 80));
    return exec() == QDialog::Accepted ? Chosen() : 0;
}

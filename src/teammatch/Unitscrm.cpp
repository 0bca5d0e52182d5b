/*
 * A modal choice of one deal position out of at most 32, shown as radio buttons in columns of
 * eight inside a group box. Prepare keeps the board numbers and enabled flags, captions, shows,
 * enables and checks the buttons, and then sizes the dialog. ApplyTerms runs Prepare again with
 * the kept vectors and the current choice, so a change of language keeps both. Chosen returns the
 * first button that is visible, enabled and checked. Choose is Prepare followed by exec.
 */
#include "teammatch/Unitscrm.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <string>

#include "model/captions_qt.h"
#include "model/terms.h"

namespace {
// Pixels: eight rows of 24 to a column, the first row 26 below the group's top, clear of its
// title.
constexpr int PerColumn = 8, RowHeight = 24, Margin = 12, ColumnGap = 18, GroupTop = 26, ButtonGap = 12;
}  // namespace

TDilgScrm::TDilgScrm(QWidget* parent) : QDialog(parent) {
    setObjectName("DilgScrm");
    setModal(true);
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    // All 32 buttons exist from the start but are hidden; Prepare shows the first n.
    for (int i = 0; i < 32; ++i) {
        RadioButton[i] = new QRadioButton(GroupBox1);
        RadioButton[i]->setObjectName(QString("RadioButton%1").arg(i + 1));
        RadioButton[i]->hide();
    }
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(this);
    BitBtn2->setObjectName("BitBtn2");
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    // The vectors are still empty here, so Prepare hides every button and lays out a one-row
    // group.
    ApplyTerms();
}

void TDilgScrm::ApplyTerms() {
    setWindowTitle(tw::Q(tw::Term(520)));
    tw::SetGroupBoxCaption(GroupBox1, 3, tw::Term(186));
    tw::SetBitBtnCaption(BitBtn1, 3, tw::Term(1));
    tw::SetBitBtnCaption(BitBtn2, 3, tw::Term(2));
    // Chosen is read before Prepare unchecks everything, and it is passed back in so the choice
    // stays.
    Prepare(boardNumbers_, enabled_, Chosen());
}

void TDilgScrm::Prepare(const std::vector<int>& boardNumbers, const std::vector<bool>& enabled, int checked) {
    boardNumbers_ = boardNumbers;
    enabled_ = enabled;
    // Board numbers past the 32nd are ignored.
    const int n = std::min<int>(32, static_cast<int>(boardNumbers.size()));
    int columnWidth = 0;
    for (int i = 0; i < 32; ++i) {
        QRadioButton* b = RadioButton[i];
        // Unchecked one by one: an exclusive group keeps its checked button otherwise.
        b->setAutoExclusive(false);
        b->setChecked(false);
        if (i < n) {
            tw::SetRadioButtonCaption(b, 3, tw::Term(352) + " " + std::to_string(boardNumbers[i]));
            b->adjustSize();
            // Every column takes the width of the widest shown caption.
            columnWidth = std::max(columnWidth, b->sizeHint().width());
        }
        b->setVisible(i < n);
        // A position with no entry in enabled counts as not played, so its button is disabled.
        b->setEnabled(i < n && i < static_cast<int>(enabled.size()) && enabled[i]);
    }
    for (int i = 0; i < 32; ++i) {
        // Only an enabled button can start checked; with a checked value of 0 or out of range,
        // none is. Auto-exclusion comes back on afterwards, so the user's clicks are exclusive
        // again.
        RadioButton[i]->setChecked(i + 1 == checked && RadioButton[i]->isEnabled());
        RadioButton[i]->setAutoExclusive(true);
        // Column i / 8, row i % 8: for i = 10 that is column 1, row 2, at x = 12 + columnWidth +
        // 18 and y = 26 + 48 = 74.
        RadioButton[i]->move(Margin + (i / PerColumn) * (columnWidth + ColumnGap),
                             GroupTop + (i % PerColumn) * RowHeight);
    }

    // Columns rounded up, at least one, and rows capped at eight: n = 10 gives 2 columns of 8
    // rows, and n = 0 gives 1 column of 1 row.
    const int columns = std::max(1, (n + PerColumn - 1) / PerColumn);
    const int rows = std::clamp(n, 1, PerColumn);
    const int buttonWidth = std::max({88, BitBtn1->sizeHint().width(), BitBtn2->sizeHint().width()});
    // The widest of the button columns, the title with its margins, or the two buttons side by
    // side.
    const int groupWidth = std::max({2 * Margin + columns * columnWidth + (columns - 1) * ColumnGap,
                                     GroupBox1->fontMetrics().horizontalAdvance(GroupBox1->title()) + 3 * Margin,
                                     2 * buttonWidth + ButtonGap});
    const int groupHeight = GroupTop + rows * RowHeight + 6;
    GroupBox1->setGeometry(Margin, Margin, groupWidth, groupHeight);
    const int w = groupWidth + 2 * Margin;
    const int buttonsTop = Margin + groupHeight + 12;
    const int buttonHeight = std::max(30, BitBtn1->sizeHint().height());
    // The buttons are right-aligned under the group, OK to the left of Cancel.
    BitBtn1->setGeometry(w - Margin - 2 * buttonWidth - ButtonGap, buttonsTop, buttonWidth, buttonHeight);
    BitBtn2->setGeometry(w - Margin - buttonWidth, buttonsTop, buttonWidth, buttonHeight);
    setFixedSize(w, buttonsTop + buttonHeight + Margin);
}

int TDilgScrm::Chosen() const {
    for (int i = 0; i < 32; ++i)
        if (!RadioButton[i]->isHidden() && RadioButton[i]->isEnabled() && RadioButton[i]->isChecked()) return i + 1;
    return 0;
}

int TDilgScrm::Choose(const std::vector<int>& boardNumbers, const std::vector<bool>& enabled, int checked,
                      const QPoint& at) {
    Prepare(boardNumbers, enabled, checked);
    // The dialog's top-left corner goes to the given point.
    move(at);
    // Cancel gives 0, and so does an OK with nothing enabled checked.
    return exec() == QDialog::Accepted ? Chosen() : 0;
}

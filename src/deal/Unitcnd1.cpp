/*
 * Builds the modal restricted-deal dialog: a spin box for the number of deals, a grid of two-digit
 * min and max fields for each row and column, an explanation box and four buttons. Values() reads
 * every widget, including the advanced dialog's choice, into one RestrictDialogValues, and
 * SetValues() writes one back. Each field turns red while tw::FieldRestricts judges that its text
 * sets a limit. saved_ is taken whenever the dialog opens, so Cancel restores it. OK passes the
 * values through tw::AcceptRestrictDialog with a clock seed and shows what comes back.
 */
#include "deal/Unitcnd1.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include "deal/Unitcnd2.h"
#include "flow/pictures_qt.h"
#include "model/captions_qt.h"
#include "model/game.h"
#include "model/notation.h"
#include "model/terms.h"

namespace {
// FieldRed compares a field's text colour with this exact value, so the two must stay the same.
const QColor Restricting(200, 0, 0);
const QColor Free(0, 0, 0);

// Grid columns: the suit glyph, the row caption, then per grid column a min, a max and a gap.
constexpr int FirstFieldColumn = 2;
// Each grid column takes three layout columns: min, max, then a gap. Column 0 gives min 2 and max
// 3; column 1 gives min 5 and max 6, with layout column 4 as the gap.
constexpr int FieldColumn(int column, bool max) { return FirstFieldColumn + 3 * column + (max ? 1 : 0); }
// Grid rows: the seat headings, "Min"/"Max", then the six rows of fields.
constexpr int FirstFieldRow = 2;
}  // namespace

TDilgCnd1::TDilgCnd1(QWidget* parent) : QDialog(parent) {
    setObjectName("DilgCnd1");
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(16, 12, 16, 10);
    layout->setSpacing(12);

    // The number of deals.
    auto* deals = new QHBoxLayout;
    DealsLabel = new QLabel(this);
    DealsLabel->setObjectName("DealsLabel");
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName("SpinEdit1");
    // At least one deal, and never more than tw::MaxDeals.
    SpinEdit1->setRange(1, tw::MaxDeals);
    DealsLabel->setBuddy(SpinEdit1);
    deals->addWidget(DealsLabel);
    deals->addWidget(SpinEdit1);
    deals->addStretch();
    layout->addLayout(deals);

    // The grid of two-digit fields.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(5);
    // One validator is shared by every field. It accepts an empty field or one or two digits.
    auto* digits = new QRegularExpressionValidator(QRegularExpression("[0-9]{0,2}"), this);
    // Counts the fields row by row, min before max, so the MaskEdit names follow that order.
    int number = 1;
    for (int row = 0; row < tw::RestrictRowCount; ++row) {
        RowLabel[row] = new QLabel(this);
        RowLabel[row]->setObjectName(QString("RowLabel%1").arg(row + 1));
        grid->addWidget(RowLabel[row], FirstFieldRow + row, 1);
        // Only rows from tw::RowLengthSpades onward get a suit glyph. SuitGlyph is indexed from
        // that row, so the first length row uses SuitGlyph[0].
        if (row >= tw::RowLengthSpades) {
            const int suit = tw::SuitOfRow(row);
            QLabel* glyph = SuitGlyph[row - tw::RowLengthSpades] =
                new QLabel(QString::fromUtf8(tw::SuitGlyph(suit)), this);
            glyph->setObjectName(QString("SuitGlyph%1").arg(row - tw::RowLengthSpades + 1));
            glyph->setStyleSheet(QString("color: %1;").arg(tw::SuitGlyphColour(suit).name()));
            grid->addWidget(glyph, FirstFieldRow + row, 0);
        }
        for (int column = 0; column < tw::RestrictColumnCount; ++column)
            for (bool max : {false, true}) {
                auto* e = new QLineEdit(this);
                e->setObjectName(QString("MaskEdit%1").arg(number++));
                e->setMaxLength(2);
                e->setValidator(digits);
                e->setAlignment(Qt::AlignCenter);
                (max ? MaxEdit : MinEdit)[row][column] = e;
                grid->addWidget(e, FirstFieldRow + row, FieldColumn(column, max));
                // row, column and max are captured by value, so each field recolours only itself
                // as its text changes.
                connect(e, &QLineEdit::textChanged, this, [this, row, column, max] { Recolour(row, column, max); });
            }
    }
    for (int column = 0; column < tw::RestrictColumnCount; ++column) {
        ColumnLabel[column] = new QLabel(this);
        ColumnLabel[column]->setObjectName(QString("ColumnLabel%1").arg(column + 1));
        ColumnLabel[column]->setAlignment(Qt::AlignCenter);
        // The seat heading spans both the min and the max column below it.
        grid->addWidget(ColumnLabel[column], 0, FieldColumn(column, false), 1, 2);
        for (bool max : {false, true}) {
            auto* heading = (max ? MaxLabel : MinLabel)[column] = new QLabel(this);
            heading->setObjectName(QString("%1Label%2").arg(max ? "Max" : "Min").arg(column + 1));
            heading->setAlignment(Qt::AlignCenter);
            grid->addWidget(heading, 1, FieldColumn(column, max));
        }
        // Widens the gap after every column except the last, for example layout column 4 after
        // column 0.
        if (column + 1 < tw::RestrictColumnCount) grid->setColumnMinimumWidth(FieldColumn(column, true) + 1, 10);
    }
    grid->setColumnMinimumWidth(1, 0);
    layout->addLayout(grid);

    // How the distribution points are counted.
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    auto* lines = new QVBoxLayout(GroupBox1);
    lines->setSpacing(2);
    for (int i = 0; i < 3; ++i) {
        ExplanationLabel[i] = new QLabel(GroupBox1);
        ExplanationLabel[i]->setObjectName(QString("ExplanationLabel%1").arg(i + 1));
        lines->addWidget(ExplanationLabel[i]);
    }
    layout->addWidget(GroupBox1);

    // Advanced..., Remove Restrictions, OK, Cancel.
    auto* row = new QHBoxLayout;
    BitBtn3 = new QPushButton(this);
    BitBtn3->setObjectName("BitBtn3");
    BitBtn5 = new QPushButton(this);
    BitBtn5->setObjectName("BitBtn5");
    // Keeps these two buttons from taking over Enter while the fields have focus.
    for (QPushButton* b : {BitBtn3, BitBtn5}) b->setAutoDefault(false);
    connect(BitBtn3, &QPushButton::clicked, this, &TDilgCnd1::BitBtn3Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TDilgCnd1::BitBtn5Click);
    row->addWidget(BitBtn3);
    row->addWidget(BitBtn5);
    row->addStretch();
    row->addWidget(tw::AddOkCancelButtons(this, QRect(), BitBtn1, BitBtn2));
    layout->addLayout(row);

    // The advanced dialog must exist before SetValues and Values run, because both use its choice.
    DilgCnd2 = new TDilgCnd2(this);
    ApplyTerms();
    SetValues(tw::RestrictDialogValues{});
    saved_ = Values();
}

void TDilgCnd1::ApplyTerms() {
    setWindowTitle(tw::Q(tw::Term(300)));
    const QFont font = tw::SlotFont(3);
    tw::SetLabelCaption(DealsLabel, 3, tw::Term(301));
    SpinEdit1->setFont(font);
    // Each field is wide enough for two digits in the dialog font, plus 14 pixels.
    const int fieldWidth = QFontMetrics(font).horizontalAdvance("00") + 14;
    for (int row = 0; row < tw::RestrictRowCount; ++row) {
        // Row captions are terms 307 onward, one per row in grid order.
        tw::SetLabelCaption(RowLabel[row], 3, tw::Term(307 + row));
        for (int column = 0; column < tw::RestrictColumnCount; ++column)
            for (QLineEdit* e : {MinEdit[row][column], MaxEdit[row][column]}) {
                e->setFont(font);
                e->setFixedWidth(fieldWidth);
            }
    }
    for (QLabel* glyph : SuitGlyph) glyph->setFont(font);
    // Column headings: the seat names of the notation in use.
    const int symbolNo = tw::Opt.SymbolNo;
    // The combined column is headed by the North and South names of the current notation, joined
    // by "+".
    tw::SetLabelCaption(ColumnLabel[tw::ColumnNS], 3,
                        tw::SeatNameTrimmed(symbolNo, tw::North) + "+" + tw::SeatNameTrimmed(symbolNo, tw::South));
    for (int column = 0; column < tw::RestrictColumnCount; ++column) {
        if (column != tw::ColumnNS)
            tw::SetLabelCaption(ColumnLabel[column], 3, tw::SeatNameTrimmed(symbolNo, tw::SeatOfColumn(column)));
        tw::SetLabelCaption(MinLabel[column], 2, tw::Term(318));
        tw::SetLabelCaption(MaxLabel[column], 2, tw::Term(319));
    }
    tw::SetGroupBoxCaption(GroupBox1, 3, tw::Term(320));
    for (int i = 0; i < 3; ++i) tw::SetLabelCaption(ExplanationLabel[i], 2, tw::Term(313 + i));
    tw::SetBitBtnCaption(BitBtn3, 3, tw::Term(316));
    tw::SetBitBtnCaption(BitBtn5, 3, tw::Term(317));
    tw::SetOkCancelCaptions(BitBtn1, BitBtn2);
}

// Terms are applied again on every opening, so a language or notation chosen since the last one is
// shown.
void TDilgCnd1::FormShow() {
    ApplyTerms();
    saved_ = Values();
}

bool TDilgCnd1::Ask() {
    FormShow();
    return exec() == QDialog::Accepted;
}

// The advanced choice is part of the result, so a Cancel here also undoes any OK given in the
// advanced dialog since this dialog opened.
tw::RestrictDialogValues TDilgCnd1::Values() const {
    tw::RestrictDialogValues v;
    v.NumberOfDeals = SpinEdit1->value();
    for (int r = 0; r < tw::RestrictRowCount; ++r)
        for (int c = 0; c < tw::RestrictColumnCount; ++c) {
            v.Grid.Min[r][c] = MinEdit[r][c]->text().toStdString();
            v.Grid.Max[r][c] = MaxEdit[r][c]->text().toStdString();
        }
    v.Advanced = DilgCnd2->Choice();
    return v;
}

void TDilgCnd1::SetValues(const tw::RestrictDialogValues& values) {
    SpinEdit1->setValue(values.NumberOfDeals);
    SetGrid(values.Grid);
    DilgCnd2->SetChoice(values.Advanced);
}

// setText emits textChanged only when the text really changes. The explicit recolouring keeps the
// colour right when the text stays the same.
void TDilgCnd1::SetGrid(const tw::RestrictGrid& grid) {
    for (int r = 0; r < tw::RestrictRowCount; ++r)
        for (int c = 0; c < tw::RestrictColumnCount; ++c) {
            MinEdit[r][c]->setText(tw::Q(grid.Min[r][c]));
            MaxEdit[r][c]->setText(tw::Q(grid.Max[r][c]));
            Recolour(r, c, false);
            Recolour(r, c, true);
        }
}

void TDilgCnd1::Recolour(int row, int column, bool max) {
    QLineEdit* e = (max ? MaxEdit : MinEdit)[row][column];
    QPalette pal = e->palette();
    // Red when tw::FieldRestricts says this field's text limits the deal, black otherwise.
    pal.setColor(QPalette::Text, tw::FieldRestricts(row, column, max, e->text().toStdString()) ? Restricting : Free);
    e->setPalette(pal);
}

bool TDilgCnd1::FieldRed(const QLineEdit* field) const { return field->palette().color(QPalette::Text) == Restricting; }

void TDilgCnd1::BitBtn3Click() {
    DilgCnd2->FormShow();
    DilgCnd2->exec();
}

// Clears only the grid; the number of deals and the advanced choice stay.
void TDilgCnd1::BitBtn5Click() { SetGrid(tw::FreeGrid()); }

void TDilgCnd1::accept() {
    tw::RestrictDialogValues v = Values();
    // v is passed by reference and may come back altered, which is why it is written back to the
    // widgets before closing.
    tw::AcceptRestrictDialog(v, tw::ClockSeed());
    SetValues(v);  // an emptied field shows the value it stood for
    QDialog::accept();
}

void TDilgCnd1::reject() {
    // Restores the deals, the grid and the advanced choice as they were at the last FormShow.
    SetValues(saved_);
    QDialog::reject();
}

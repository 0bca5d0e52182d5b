/*
 * Builds the modal Choose Contract dialog: twenty picture buttons in four rows (part score, game,
 * small slam, grand slam) with five denominations each. ContractOfButton derives each button's
 * contract from its number, FormShow puts the matching small bid picture on each button, or text
 * where no picture exists. Choose clears Contract, places and runs the dialog, and a click stores
 * the contract and accepts. Escape does nothing and closing is refused while Contract is empty, so
 * exec ends through a button click.
 */
#include "flow/UnitTarg.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "flow/pictures_qt.h"
#include "flow/table_layout.h"
#include "model/captions_qt.h"
#include "model/cards.h"
#include "model/terms.h"

namespace {
// Left edge of the button of each denomination (clubs ... notrump) in every row.
constexpr int ButtonX[5] = {191, 146, 100, 54, 8};
// Levels by row (part score, game, small slam, grand slam) and denomination.
constexpr int Levels[4][5] = {{3, 3, 2, 2, 1}, {5, 5, 4, 4, 3}, {6, 6, 6, 6, 6}, {7, 7, 7, 7, 7}};
// Rows start at y 66, 128, 190 and 252; each row's label sits 19 pixels above it.
constexpr int RowTop = 66, RowStep = 62, LabelAbove = 19;
constexpr int ButtonW = 44, ButtonH = 36;
}  // namespace

TDilgTarg::TDilgTarg(QWidget* parent) : QDialog(parent) {
    setObjectName("DilgTarg");
    setModal(true);
    // Minimise and maximise only: no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Width 191 + 44 + 8 = 243 and height 66 + 3 * 62 + 36 + 12 = 300: the grid plus margins.
    setFixedSize(ButtonX[0] + ButtonW + 8, RowTop + 3 * RowStep + ButtonH + 12);

    PromptLabel = new QLabel(this);
    PromptLabel->setObjectName("PromptLabel");
    PromptLabel->setWordWrap(true);
    PromptLabel->setGeometry(8, 6, width() - 16, 38);

    QLabel** rows[4] = {&PartScoreLabel, &GameLabel, &SmallSlamLabel, &GrandSlamLabel};
    const char* names[4] = {"PartScoreLabel", "GameLabel", "SmallSlamLabel", "GrandSlamLabel"};
    for (int r = 0; r < 4; ++r) {
        *rows[r] = new QLabel(this);
        (*rows[r])->setObjectName(names[r]);
        (*rows[r])->move(8, RowTop + r * RowStep - LabelAbove);
        for (int d = 0; d < 5; ++d) {
            // Buttons are numbered 1 to 20 row by row. For example r = 1, d = 2 gives 8, and
            // ContractOfButton turns 8 back into row 1, column 2.
            const int n = r * 5 + d + 1;
            auto* b = new QPushButton(this);
            b->setObjectName(QString("BitBtn%1").arg(n));
            b->setGeometry(ButtonX[d], RowTop + r * RowStep, ButtonW, ButtonH);
            b->setIconSize(QSize(ButtonW - 6, ButtonH - 8));
            b->setAutoDefault(false);
            // Trimmed because the contract string carries two trailing spaces.
            b->setToolTip(QString::fromStdString(ContractOfButton(n)).trimmed());
            connect(b, &QPushButton::clicked, this, &TDilgTarg::BitBtnClick);
            BitBtn[n - 1] = b;
        }
    }
    ApplyTerms();
}

void TDilgTarg::ApplyTerms() {
    setWindowTitle(tw::Q(tw::Term(803)));
    tw::SetLabelCaption(PromptLabel, 3, tw::Term(804));
    QLabel* rows[4] = {PartScoreLabel, GameLabel, SmallSlamLabel, GrandSlamLabel};
    const int terms[4] = {191, 192, 805, 806};
    for (int r = 0; r < 4; ++r) {
        tw::SetLabelCaption(rows[r], 3, tw::Term(terms[r]));
        rows[r]->adjustSize();
    }
}

std::string TDilgTarg::ContractOfButton(int n) {
    // For n = 8: r = 1, d = 2, so the level is Levels[1][2] = 4 in denomination 2.
    const int r = (n - 1) / 5, d = (n - 1) % 5;
    return tw::MakeContract(Levels[r][d], d).str();
}

void TDilgTarg::FormShow() {
    const tw::TablePictures& pics = tw::Pictures();
    for (int n = 1; n <= 20; ++n) {
        const int index = tw::ContractPictureIndex(tw::ContractText(ContractOfButton(n)));
        const QPixmap& p = pics.SmallBid[index];
        // A missing picture leaves an empty icon and shows the contract text instead.
        BitBtn[n - 1]->setIcon(p.isNull() ? QIcon() : QIcon(p));
        BitBtn[n - 1]->setText(p.isNull() ? QString::fromStdString(ContractOfButton(n)).trimmed() : QString());
    }
}

std::string TDilgTarg::Choose(const QPoint& mainWindowCorner, const QPoint& tableButton) {
    Contract.clear();
    FormShow();
    // The dialog opens 70 left and 75 up from the table button's place on screen.
    move(mainWindowCorner + tableButton - QPoint(70, 75));
    exec();
    return Contract;
}

void TDilgTarg::BitBtnClick() {
    for (int n = 1; n <= 20; ++n)
        if (sender() == BitBtn[n - 1]) {
            Contract = ContractOfButton(n);
            accept();
            return;
        }
}

// Escape would reach reject(); an empty body keeps the dialog open.
void TDilgTarg::reject() {}

void TDilgTarg::closeEvent(QCloseEvent* event) {
    // The close is refused until a contract has been picked.
    if (Contract.empty()) event->ignore();
}

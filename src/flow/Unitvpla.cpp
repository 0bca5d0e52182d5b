#include "flow/Unitvpla.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "flow/review_play.h"
#include "model/captions_qt.h"
#include "model/game.h"
#include "model/terms.h"

namespace {
constexpr int Left = 18, Top = 14, RowHeight = 22, ColumnChars = 7;
const char* const SuitSymbol[4] = {"\u2663", "\u2666", "\u2665", "\u2660"};
const char* const SuitColour[4] = {"#000000", "#c00000", "#c00000", "#000000"};

// "&Review Play" as a window title.
QString Caption() {
    QString t = tw::Q(tw::Term(123));
    t.remove('&');
    return t;
}

QFont CellFont(bool winner) {
    QFont f = tw::SlotFont(4);
    f.setBold(winner);
    f.setUnderline(winner);
    return f;
}
}  // namespace

TDilgVpla::TDilgVpla(QWidget* parent) : QDialog(parent) {
    setObjectName("DilgVpla");
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setModal(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(252, 250, 242));
    setPalette(pal);
    setAutoFillBackground(true);

    const QFont plain = CellFont(false);
    charWidth_ = QFontMetrics(CellFont(true)).horizontalAdvance('M');
    const int cardsLeft = Left + 4 * charWidth_;

    HeaderLabel = new QLabel(this);
    HeaderLabel->setObjectName("HeaderLabel");
    HeaderLabel->setFont(tw::SlotFont(4));
    HeaderLabel->move(cardsLeft, Top);
    for (int t = 0; t < 13; ++t) {
        const int y = Top + RowHeight * (t + 1) + 4;
        TrickLabel[t] = new QLabel(QString::number(t + 1), this);
        TrickLabel[t]->setObjectName(QString("TrickLabel%1").arg(t + 1));
        TrickLabel[t]->setFont(plain);
        TrickLabel[t]->setStyleSheet("color: #707070;");
        TrickLabel[t]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        TrickLabel[t]->setGeometry(Left - 2, y, 2 * charWidth_ + 2, RowHeight);
        for (int c = 0; c < 4; ++c) {
            const int x = cardsLeft + c * ColumnChars * charWidth_;
            SuitLabel[t][c] = new QLabel(this);
            SuitLabel[t][c]->setObjectName(QString("SuitLabel%1_%2").arg(t + 1).arg(c + 1));
            SuitLabel[t][c]->setGeometry(x, y, 3 * charWidth_ + 2, RowHeight);
            RankLabel[t][c] = new QLabel(this);
            RankLabel[t][c]->setObjectName(QString("RankLabel%1_%2").arg(t + 1).arg(c + 1));
            RankLabel[t][c]->setGeometry(x + charWidth_ + 1, y, 2 * charWidth_ + 4, RowHeight);
        }
    }

    auto* buttons = new QDialogButtonBox(this);
    buttons->setObjectName("ButtonBox");
    CloseBtn = buttons->addButton(QDialogButtonBox::Close);
    CloseBtn->setObjectName("CloseBtn");
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    const int width = cardsLeft + (3 * ColumnChars + 3) * charWidth_ + Left;
    const int buttonsTop = Top + RowHeight * 14 + 16;
    buttons->setGeometry(Left, buttonsTop, width - 2 * Left, 34);
    setFixedSize(width, buttonsTop + 34 + 12);
    ApplyTerms();
}

void TDilgVpla::ApplyTerms() {
    setWindowTitle(Caption());
    tw::SetButtonCaption(CloseBtn, 3, tw::Term(3));
    // An open window shows the play in the notation in use.
    if (isVisible()) Fill(tw::Game.Play);
}

void TDilgVpla::Fill(const tw::PlayRecord& record) {
    shown_ = record;
    HeaderLabel->setText(tw::Q(tw::ReviewHeader(tw::Opt.SymbolNo)));
    HeaderLabel->adjustSize();
    for (int t = 0; t < 13; ++t)
        for (int c = 0; c < 4; ++c) {
            const tw::ReviewCell cell = tw::ReviewCellOf(record.Trick[t], c, tw::Opt.SymbolNo);
            QLabel* suit = SuitLabel[t][c];
            QLabel* rank = RankLabel[t][c];
            const QFont font = CellFont(cell.Winner);
            suit->setFont(font);
            rank->setFont(font);
            if (cell.Suit >= 0) {
                const QString colour = QString("color: %1;").arg(SuitColour[cell.Suit]);
                suit->setStyleSheet(colour);
                rank->setStyleSheet(colour);
                suit->setText(QString::fromUtf8(SuitSymbol[cell.Suit]));
                rank->setText(tw::Q(cell.Text));
            } else {
                // The claim and concession markers and " - " as they stand.
                suit->setStyleSheet("color: #303030;");
                suit->setText(tw::Q(cell.Text));
                rank->clear();
            }
        }
}

void TDilgVpla::Reopen(const QPoint& at) {
    close();
    Fill(tw::Game.Play);
    move(at);
    show();
    raise();
}

void TDilgVpla::Follow(const tw::PlayRecord& record) {
    if (isVisible() && !(record == shown_)) Fill(record);
}

/*
 * Non-modal, always-on-top review window. A 13 x 4 grid of labels on its own sheet shows the play
 * record trick by trick; a deal line above it and an analysis panel below it appear once the job's
 * analysis belongs to the shown record. LayOutRecord sizes the grid from the font, and Fill writes
 * the cells and keeps a copy of the record in shown_. UpdateAnalysis starts or cancels the
 * AnalysisJob, whose Changed signal calls ShowAnalysis, and Arrange stacks the pieces and fixes
 * the window size. The protected virtuals let a derived window supply another record, caption,
 * deal position and analysis input.
 */
#include "flow/Unitvpla.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "flow/game_flow.h"
#include "flow/review_play.h"
#include "model/captions_qt.h"
#include "model/game.h"
#include "model/terms.h"
#include "score/analysis_qt.h"

namespace {
// These are the left margin, the top of the first piece, the row height, the minimum column width
// in widths of 'M', and the gap between pieces.
constexpr int Left = 18, Top = 14, RowHeight = 22, ColumnChars = 7, Gap = 10;

QFont CellFont(bool winner) {
    QFont f = tw::SlotFont(4);
    f.setBold(winner);
    f.setUnderline(winner);
    return f;
}

// The mark of a card that gave tricks away: smaller, bold, red.
QFont MarkFont() {
    QFont f = tw::SlotFont(4);
    f.setBold(true);
    // A font sized in pixels reports a point size of -1, so in that case the pixel size is scaled
    // instead, with a floor of 8 (for example, 15 px becomes 12 px).
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * 0.8);
    else
        f.setPixelSize(std::max(8, f.pixelSize() * 4 / 5));
    return f;
}
}  // namespace

TDilgVpla::TDilgVpla(QWidget* parent) : QDialog(parent) {
    setObjectName("DilgVpla");
    // The window is non-modal and stays above the main window while play goes on.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setModal(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(252, 250, 242));
    setPalette(pal);
    setAutoFillBackground(true);

    DealLabel = new QLabel(this);
    DealLabel->setObjectName("DealLabel");
    DealLabel->hide();

    // The record lies on a sheet of its own, which moves down under the deal's line.
    grid_ = new QWidget(this);
    grid_->setObjectName("RecordSheet");
    HeaderLabel = new QLabel(grid_);
    HeaderLabel->setObjectName("HeaderLabel");
    for (int t = 0; t < 13; ++t) {
        TrickLabel[t] = new QLabel(QString::number(t + 1), grid_);
        TrickLabel[t]->setObjectName(QString("TrickLabel%1").arg(t + 1));
        TrickLabel[t]->setStyleSheet("color: #707070;");
        TrickLabel[t]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (int c = 0; c < 4; ++c) {
            SuitLabel[t][c] = new QLabel(grid_);
            SuitLabel[t][c]->setObjectName(QString("SuitLabel%1_%2").arg(t + 1).arg(c + 1));
            RankLabel[t][c] = new QLabel(grid_);
            RankLabel[t][c]->setObjectName(QString("RankLabel%1_%2").arg(t + 1).arg(c + 1));
            MarkLabel[t][c] = new QLabel(grid_);
            MarkLabel[t][c]->setObjectName(QString("MarkLabel%1_%2").arg(t + 1).arg(c + 1));
            MarkLabel[t][c]->setStyleSheet("color: #c00000;");
            MarkLabel[t][c]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
    }

    Panel = new tw::AnalysisPanel(this);
    Panel->hide();
    Job = new tw::AnalysisJob(this);
    connect(Job, &tw::AnalysisJob::Changed, this, &TDilgVpla::ShowAnalysis);

    auto* buttons = new QDialogButtonBox(this);
    buttons->setObjectName("ButtonBox");
    CloseBtn = buttons->addButton(QDialogButtonBox::Close);
    CloseBtn->setObjectName("CloseBtn");
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    // ApplyTerms runs LayOutRecord, so the sheet has its size before this first Arrange, which
    // runs because the window is still hidden.
    TDilgVpla::ApplyTerms();
}

QString TDilgVpla::Caption() const {
    // "&Review Play" as a window title.
    QString t = tw::Q(tw::Term(123));
    t.remove('&');
    return t;
}

// The record's places from the font in use: a column for each seat as wide as the header's
// letters are apart, or wider when a suit symbol (full width in some fonts), a rank and a mark
// need more.
void TDilgVpla::LayOutRecord() {
    const QFont plain = CellFont(false);
    const QFontMetrics bold(CellFont(true));
    // Widths are measured in the bold font so that winners' cells fit.
    charWidth_ = bold.horizontalAdvance('M');
    int symbolWidth = 0;
    for (int suit = 0; suit < 4; ++suit)
        symbolWidth = std::max(symbolWidth, bold.horizontalAdvance(QString::fromUtf8(tw::SuitSymbolText(suit))));
    const int rankWidth = bold.horizontalAdvance("10") + 4;
    const int markWidth = QFontMetrics(MarkFont()).horizontalAdvance("-13") + 2;
    // With charWidth_ 10, symbols 12, "10" 18 (rank 22) and a mark 20, this is max(70, 12 + 1 + 22
    // + 20 + 2 = 57) = 70.
    const int columnWidth = std::max(ColumnChars * charWidth_, symbolWidth + 1 + rankWidth + markWidth + 2);
    // The cards start after four character widths, which leaves room for the trick number.
    const int cardsLeft = Left + 4 * charWidth_;

    HeaderLabel->setFont(tw::SlotFont(4));
    HeaderLabel->move(cardsLeft, 0);
    for (int t = 0; t < 13; ++t) {
        // Row 0 holds the header, so trick t sits in row t + 1.
        const int y = RowHeight * (t + 1) + 4;
        TrickLabel[t]->setFont(plain);
        TrickLabel[t]->setGeometry(Left - 2, y, 2 * charWidth_ + 2, RowHeight);
        for (int c = 0; c < 4; ++c) {
            const int x = cardsLeft + c * columnWidth;
            SuitLabel[t][c]->setGeometry(x, y, std::max(3 * charWidth_ + 2, symbolWidth + 2), RowHeight);
            RankLabel[t][c]->setGeometry(x + symbolWidth + 1, y, rankWidth, RowHeight);
            MarkLabel[t][c]->setFont(MarkFont());
            MarkLabel[t][c]->setGeometry(x + symbolWidth + 1 + rankWidth, y, markWidth, RowHeight);
        }
    }
    // The last column needs only its contents rather than a full column width. The height covers
    // 14 rows (the header and 13 tricks) plus 6 px.
    grid_->setFixedSize(cardsLeft + 3 * columnWidth + std::max(3 * charWidth_, symbolWidth + rankWidth + markWidth) +
                            Left,
                        RowHeight * 14 + 6);
}

void TDilgVpla::ApplyTerms() {
    LayOutRecord();
    setWindowTitle(Caption());
    tw::SetButtonCaption(CloseBtn, 3, tw::Term(3));
    // An open window shows the play in the notation in use.
    if (isVisible()) {
        Fill(Record());
        UpdateAnalysis();
    } else {
        Arrange();
    }
}

const tw::PlayRecord& TDilgVpla::Record() const { return tw::Game.Play; }

int TDilgVpla::Position() const { return tw::Game.DealPosition; }

bool TDilgVpla::WantedAnalysis(tw::DealAnalysisInput& in) const {
    // No analysis is given while the deal is still being played.
    if (!tw::DealOnTableFinished()) return false;
    in = tw::SessionDealInput(tw::Game.DealPosition);
    return true;
}

void TDilgVpla::Fill(const tw::PlayRecord& record) {
    // The copy is what Follow compares against and what ShowAnalysis matches to the job's input.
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
            // Marks are cleared here; ShowAnalysis sets them again.
            MarkLabel[t][c]->clear();
            // A negative suit means the cell holds text rather than a card.
            if (cell.Suit >= 0) {
                const QString colour = QString("color: %1;").arg(tw::SuitColour(cell.Suit));
                suit->setStyleSheet(colour);
                rank->setStyleSheet(colour);
                suit->setText(QString::fromUtf8(tw::SuitSymbolText(cell.Suit)));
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
    // Closing an open window first cancels the job through hideEvent; UpdateAnalysis then starts
    // it again for the current deal.
    close();
    Fill(Record());
    UpdateAnalysis();
    move(at);
    show();
    raise();
}

void TDilgVpla::Follow(const tw::PlayRecord& record) {
    if (!isVisible()) return;
    // Cells are rewritten only when the record differs. Otherwise ShowAnalysis runs only if the
    // job's generation moves.
    const bool changed = !(record == shown_);
    if (changed) Fill(record);
    UpdateAnalysis(changed);
}

void TDilgVpla::UpdateAnalysis(bool refresh) {
    // A change in Generation after Start or Cancel shows that the call actually changed the job.
    const int before = Job->Generation();
    tw::DealAnalysisInput in;
    if (WantedAnalysis(in)) {
        Job->Start(in);  // nothing new when it is the deal already analysed
    } else if (Job->HasInput()) {
        Job->Cancel();
    }
    if (refresh || Job->Generation() != before) ShowAnalysis();
}

void TDilgVpla::ShowAnalysis() {
    // The analysis is shown only while the job's input play equals the record on screen; otherwise
    // the marks are cleared and both the deal line and the panel are hidden.
    const bool on = Job->HasInput() && Job->Input().Play == shown_;
    if (on) {
        tw::ScoreBoxView texts;
        tw::DealResultTexts(Position(), texts);
        std::string line = texts.BoardNo;
        for (const std::string* part : {&texts.Contract, &texts.Declarer, &texts.MadeDown})
            if (!part->empty()) line += "    " + *part;
        // The tricks the contract takes with best play from the opening lead.
        int level = 0, denomination = 0;
        const tw::DealAnalysisInput& in = Job->Input();
        // The best-play line needs the table of tricks, a real declarer and a contract that
        // parses. Its "%1" is replaced by the tricks, for example 10; text without "%1" is kept as
        // it stands.
        if (Job->TableDone() && in.Declarer <= tw::West && tw::ParseContract(in.Contract, level, denomination)) {
            std::string best = tw::Term(721);
            const auto at = best.find("%1");
            const std::string n = std::to_string(Job->Result().Table.Tricks[denomination][in.Declarer]);
            if (at != std::string::npos) best.replace(at, 2, n);
            line += "\n" + best;
        }
        tw::SetLabelCaption(DealLabel, 4, line);
        DealLabel->adjustSize();
        Panel->Show(*Job);
    }
    const tw::DealAnalysis& a = Job->Result();
    for (int t = 0; t < 13; ++t)
        for (int c = 0; c < 4; ++c) {
            // Only positive losses show, so a loss of 2 reads "-2".
            const int lost = on ? a.Lost[t][c] : tw::NoCost;
            MarkLabel[t][c]->setText(lost > 0 ? QString("-%1").arg(lost) : QString());
        }
    DealLabel->setVisible(on);
    Panel->setVisible(on);
    // This runs after the visibility changes, because Arrange reads isHidden.
    Arrange();
}

void TDilgVpla::Arrange() {
    int y = Top;
    int width = grid_->width();
    // The pieces stack from top to bottom: the deal line, the record sheet, the panel and the
    // buttons. The width is that of the widest piece plus margins.
    if (!DealLabel->isHidden()) {
        DealLabel->move(Left, y);
        y += DealLabel->height() + Gap;
        width = std::max(width, 2 * Left + DealLabel->width());
    }
    grid_->move(0, y);
    y += grid_->height();
    if (!Panel->isHidden()) {
        Panel->adjustSize();
        Panel->move(Left, y + Gap);
        y += Gap + Panel->height() + Gap;
        width = std::max(width, 2 * Left + Panel->width());
    }
    // CloseBtn's parent is the button box made in the constructor.
    auto* buttons = CloseBtn->parentWidget();
    const int buttonsTop = y + 10;
    buttons->setGeometry(Left, buttonsTop, width - 2 * Left, 34);
    setFixedSize(width, buttonsTop + 34 + 12);
}

void TDilgVpla::hideEvent(QHideEvent* event) {
    // A closed window drops the analysis under way; it starts again when the window opens.
    Job->Cancel();
    QDialog::hideEvent(event);
}

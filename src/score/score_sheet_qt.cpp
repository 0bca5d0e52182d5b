/*
 * Shows a score sheet in a non-modal Qt dialog: a raised bevel with the title and the save, print
 * and close buttons, caption labels placed over their columns, a read-only table with one row per
 * deal, and the totals below it. The constructor creates the widgets and calls ApplyTerms.
 * ApplyTerms sets texts and fonts, derives the column widths from the grid font and the captions,
 * and calls LayOut to place everything. Fill builds a SheetContent from the game's records and
 * copies its cells into the table. Saving and printing reuse that stored content, so they show
 * what the last Fill produced.
 */
#include "score/score_sheet_qt.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>
#include <iterator>

#include "deal/Unitfop1.h"
#include "deal/save_options.h"
#include "model/captions_qt.h"
#include "model/game.h"
#include "model/print_qt.h"
#include "model/terms.h"
#include "platform/platform.h"

namespace {

constexpr int Margin = 8;  // the bevel's left margin, also around the grid
// LayOut sizes the grid to show this many rows, and resizing the window may shrink it down to
// MinGridHeight pixels.
constexpr int VisibleRows = 16;
constexpr int MinGridHeight = 50;
const QColor CellText(0, 128, 128);

// Pixel widths of the columns and the characters each holds (0 for the spacers).
constexpr int PracticeWidths[] = {26, 1, 90, 22, 1, 32, 32, 82};
constexpr int PracticeChars[] = {2, 0, 14, 2, 0, 3, 3, 6};
constexpr int TeamWidths[] = {26, 1, 90, 22, 1, 32, 32, 61, 1, 90, 22, 1, 32, 32, 61, 1, 82, 1, 46};
constexpr int TeamChars[] = {2, 0, 14, 2, 0, 3, 3, 6, 0, 14, 2, 0, 3, 3, 6, 0, 6, 0, 4};
// The constructor, the delegate and ApplyTerms index these tables by every grid column, so both
// team tables must have exactly TeamSheetColumns entries.
static_assert(std::size(TeamWidths) == tw::TeamSheetColumns && std::size(TeamChars) == tw::TeamSheetColumns);

bool IsSpacer(bool team, int column) { return (team ? TeamChars : PracticeChars)[column] == 0; }

// The grid's font: slot 4 as the language file sets it.
QFont GridFont() { return tw::SlotFont(4); }

// The title: slot 1, three points larger (five pixels in height mode), bold.
QFont TitleFont() {
    QFont f = tw::SlotFont(1);
    if (tw::FontSlots[1].UseHeight)
        f.setPixelSize(std::max(tw::FontSlots[1].Height, 1) + 5);
    else
        f.setPointSize(std::max(tw::FontSlots[1].Size, 1) + 3);
    f.setBold(true);
    return f;
}

// Cells are painted alike whether selected or not: window colour, teal text 2 pixels in.
class SheetCellDelegate : public QStyledItemDelegate {
public:
    SheetCellDelegate(bool team, QObject* parent) : QStyledItemDelegate(parent), team_(team) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        p->save();
        // Spacers are filled grey and every other cell gets the palette's base colour whatever its
        // selection state, so a selected cell looks like the rest.
        p->fillRect(option.rect,
                    IsSpacer(team_, index.column()) ? QColor(150, 150, 150) : option.palette.color(QPalette::Base));
        p->setFont(GridFont());
        p->setPen(CellText);
        // TextDontClip keeps drawText from clipping the text to the cell's rectangle.
        p->drawText(option.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                    index.data().toString());
        p->restore();
    }

private:
    bool team_;
};

// Small pictures for the two icon buttons, drawn on a transparent 20-pixel square.
template <class Draw>
QIcon DrawnIcon(Draw draw) {
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    return QIcon(pm);
}

// A floppy disk.
QIcon SaveIcon() {
    return DrawnIcon([](QPainter& p) {
        p.setPen(QPen(QColor(30, 40, 90), 1.2));
        p.setBrush(QColor(70, 90, 170));
        const QPointF body[] = {{3, 3}, {15, 3}, {17, 5}, {17, 17}, {3, 17}};
        p.drawPolygon(body, 5);
        p.setBrush(QColor(235, 235, 240));
        p.drawRect(QRectF(6, 3.5, 8, 5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 11, 9, 6));
    });
}

// A printer with a sheet in and a sheet out.
QIcon PrintIcon() {
    return DrawnIcon([](QPainter& p) {
        p.setPen(QPen(QColor(50, 50, 50), 1.2));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 2.5, 9, 6));
        p.setBrush(QColor(120, 120, 130));
        p.drawRoundedRect(QRectF(2.5, 7.5, 15, 7), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5.5, 12.5, 9, 5));
        p.drawLine(QPointF(7, 14.5), QPointF(13, 14.5));
    });
}

QPushButton* IconButton(QWidget* parent, const char* name, const QIcon& icon) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setIcon(icon);
    b->setIconSize(QSize(20, 20));
    b->setFixedSize(34, 30);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

ScoreSheetWindow::ScoreSheetWindow(bool team, QWidget* parent)
    : QDialog(parent), team_(team), columns_(team ? tw::TeamSheetColumns : tw::PracticeSheetColumns) {
    // The sheet is non-modal, so it can stay open beside the main window while Refill updates it.
    setModal(false);
    setSizeGripEnabled(true);

    TopBevel = new QFrame(this);
    TopBevel->setObjectName("TopBevel");
    TopBevel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    TitleLabel = new QLabel(TopBevel);
    TitleLabel->setObjectName("TitleLabel");
    FileButton = IconButton(TopBevel, "FileButton", SaveIcon());
    PrintButton = IconButton(TopBevel, "PrintButton", PrintIcon());
    CloseButton = new QPushButton(TopBevel);
    CloseButton->setObjectName("CloseButton");
    CloseButton->setDefault(true);
    connect(CloseButton, &QPushButton::clicked, this, &ScoreSheetWindow::CloseButtonClick);
    connect(FileButton, &QPushButton::clicked, this, &ScoreSheetWindow::FileButtonClick);
    connect(PrintButton, &QPushButton::clicked, this, &ScoreSheetWindow::PrintButtonClick);

    ScoreGrid1 = new QTableWidget(tw::MaxDeals, columns_, this);
    ScoreGrid1->setObjectName("ScoreGrid1");
    ScoreGrid1->horizontalHeader()->hide();
    ScoreGrid1->verticalHeader()->hide();
    ScoreGrid1->horizontalHeader()->setMinimumSectionSize(1);  // the one-pixel spacers
    ScoreGrid1->verticalHeader()->setMinimumSectionSize(1);
    ScoreGrid1->setShowGrid(true);
    ScoreGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ScoreGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    ScoreGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScoreGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ScoreGrid1->setItemDelegate(new SheetCellDelegate(team_, ScoreGrid1));
    for (int r = 0; r < tw::MaxDeals; ++r)
        for (int c = 0; c < columns_; ++c) ScoreGrid1->setItem(r, c, new QTableWidgetItem);
    // Clicking a cell could scroll a partly visible column into view; the horizontal position is
    // put back to 0 after every click.
    connect(ScoreGrid1, &QTableWidget::cellClicked, this, [this] { ScoreGrid1->horizontalScrollBar()->setValue(0); });

    // Captions: the room names (team), Deal and Score, then No., Contract, By, M, D and the pair.
    using C = tw::SheetCaptions;
    // The team sheet puts the room names on caption row 0 and moves every other caption one row
    // down.
    const int row0 = team ? 1 : 0;
    if (team) {
        Caption("OpenRoomLabel", &C::OpenRoom, 2, 0, 7);
        Caption("ClosedRoomLabel", &C::ClosedRoom, 9, 0, 14);
    }
    Caption("DealLabel", &C::Deal, 0, row0, -1, false);  // may reach over the contract column
    Caption("ScoreLabel1", &C::Score, 7, row0);
    if (team) Caption("ScoreLabel2", &C::Score, 14, row0);
    // The closed room repeats the open room's columns 7 further right: base 0 or 7 is added to
    // columns 2, 3, 5, 6 and 7.
    for (int room = 0; room < (team ? 2 : 1); ++room) {
        const int base = room * 7;
        const std::string suffix = std::to_string(room + 1);
        if (room == 0) Caption("NoLabel", &C::No, 0, row0 + 1);
        Caption(("ContractLabel" + suffix).c_str(), &C::Contract, base + 2, row0 + 1);
        Caption(("ByLabel" + suffix).c_str(), &C::By, base + 3, row0 + 1);
        Caption(("MadeLabel" + suffix).c_str(), &C::M, base + 5, row0 + 1);
        Caption(("DownLabel" + suffix).c_str(), &C::D, base + 6, row0 + 1);
        // Pair labels get no text member. ApplyTerms and Fill give them the pair caption, and
        // pairLabels_ keeps them so that Fill can reach them.
        pairLabels_[room] = Caption(team ? ("SideLabel" + suffix).c_str() : "SideLabel", nullptr, base + 7, row0 + 1);
    }
    if (team) {
        Caption("DiffLabel", &C::Diff, 16, row0 + 1);
        Caption("ImpsLabel", &C::Imps, 18, row0 + 1);
    }

    LabelTotal = new QLabel(this);
    LabelTotal->setObjectName("LabelTotal");
    if (team) {
        TeamLabel = new QLabel(this);
        TeamLabel->setObjectName("TeamLabel");
        ImpTotalLabel = new QLabel(this);
        ImpTotalLabel->setObjectName("ImpTotalLabel");
        ImpTotalLabel->setFont(GridFont());
    }
    ApplyTerms();
}

QLabel* ScoreSheetWindow::Caption(const char* name, std::string tw::SheetCaptions::*text, int column, int row,
                                  int lastColumn, bool widen) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    // LayOut reads these properties back: a direct child with a row property is a caption, and
    // column to lastColumn is the span it sits over.
    l->setProperty("column", column);
    l->setProperty("lastColumn", lastColumn < 0 ? column : lastColumn);
    l->setProperty("row", row);
    // Only a single-column caption can widen its column; a spanning caption, or one created with
    // widen false, never does.
    l->setProperty("widen", widen && lastColumn < 0);
    captions_.push_back({l, text});
    return l;
}

void ScoreSheetWindow::ApplyTerms() {
    setWindowTitle(tw::Q(tw::Term(450)));
    TitleLabel->setText(tw::Q(tw::Term(450)));
    TitleLabel->setFont(TitleFont());
    TitleLabel->adjustSize();
    FileButton->setToolTip(tw::Q(tw::Term(470)));
    FileButton->setAccessibleName(FileButton->toolTip());
    PrintButton->setToolTip(tw::Q(tw::Term(471)));
    PrintButton->setAccessibleName(PrintButton->toolTip());
    tw::SetButtonCaption(CloseButton, 3, tw::Term(3));
    ScoreGrid1->setFont(GridFont());
    LabelTotal->setFont(GridFont());
    if (ImpTotalLabel) ImpTotalLabel->setFont(GridFont());

    // Column widths: as designed, wider where the grid's font or a caption needs more room.
    const QFontMetrics grid(GridFont());
    rowHeight_ = std::max(17, grid.height() + 3);
    const int* widths = team_ ? TeamWidths : PracticeWidths;
    const int* chars = team_ ? TeamChars : PracticeChars;
    widths_.clear();
    // Each text column takes the larger of its designed width and its character count times the
    // digit advance plus 6: 14 characters with an 8-pixel digit give 118, which beats 90.
    for (int c = 0; c < columns_; ++c)
        widths_.push_back(chars[c] == 0 ? widths[c] : std::max(widths[c], chars[c] * grid.horizontalAdvance('0') + 6));
    // The pair column is as wide as either pair's caption in the notation in use.
    const tw::SheetCaptions t = tw::SheetCaptionsFromTerms();
    for (const CaptionText& c : captions_) {
        QLabel* l = c.Label;
        int width = 0;
        if (c.Text) {
            tw::SetLabelCaption(l, 3, t.*c.Text);
        } else {
            tw::SetLabelCaption(l, 3, tw::PairCaption(tw::Opt.YourSeat, tw::Opt.SymbolNo));
            // Both the North and the East caption are measured, so the pair column fits either
            // side's caption whichever seat the user takes.
            for (int seat : {tw::North, tw::East})
                width = std::max(
                    width, QFontMetrics(l->font()).horizontalAdvance(tw::Q(tw::PairCaption(seat, tw::Opt.SymbolNo))));
        }
        l->adjustSize();
        if (l->property("widen").toBool()) {
            const int column = l->property("column").toInt();
            // The column takes the widest of its current width, the caption's width and, for a
            // pair label, the wider pair caption, each with 6 pixels of room.
            widths_[column] = std::max({widths_[column], l->width() + 6, width + 6});
        }
    }
    if (TeamLabel) {
        tw::SetLabelCaption(TeamLabel, 3, t.YourTeam);
        TeamLabel->adjustSize();
    }
    // Visibility and height are read before LayOut, which resizes the window to its designed
    // height; a visible sheet is then refilled and given back its own height, at least the new
    // minimum.
    const bool open = isVisible();
    const int height = this->height();
    LayOut();
    if (open) {
        Fill();
        resize(width(), std::max(height, minimumHeight()));
    }
}

int ScoreSheetWindow::ColumnWidth(int column) const { return widths_[column]; }

void ScoreSheetWindow::LayOut() {
    for (int c = 0; c < columns_; ++c) ScoreGrid1->setColumnWidth(c, widths_[c]);
    for (int r = 0; r < tw::MaxDeals; ++r) ScoreGrid1->setRowHeight(r, rowHeight_);
    const int frame = ScoreGrid1->frameWidth();
    int sum = 0;
    for (int w : widths_) sum += w;
    // The grid is as wide as its columns, the frame on both sides and the vertical scroll bar
    // together, so it never needs to scroll sideways.
    const int gridWidth = sum + 2 * frame + ScoreGrid1->verticalScrollBar()->sizeHint().width();
    const int gridHeight = VisibleRows * rowHeight_ + 2 * frame;

    // The bevel: the title on the left, the buttons on the right.
    CloseButton->adjustSize();
    CloseButton->setFixedSize(std::max(CloseButton->width(), 80), 30);
    const int buttons = FileButton->width() + PrintButton->width() + CloseButton->width() + 2 * 6;
    const int bevelHeight = std::max(TitleLabel->height(), 30) + 16;
    // The bevel is as wide as the grid, or wider when the title and buttons need it: 12 pixels at
    // the left, the title, a 24-pixel gap, the buttons with two 6-pixel gaps, then 10 at the
    // right.
    const int bevelWidth = std::max(gridWidth, 12 + TitleLabel->width() + 24 + buttons + 10);
    TopBevel->setGeometry(Margin, Margin, bevelWidth, bevelHeight);
    TitleLabel->move(12, (bevelHeight - TitleLabel->height()) / 2);
    // The buttons are placed right to left from the bevel's right edge, 6 pixels apart, and
    // centred vertically on a 30-pixel height.
    int x = bevelWidth - 10 - CloseButton->width();
    const int by = (bevelHeight - 30) / 2;
    CloseButton->move(x, by);
    x -= 6 + PrintButton->width();
    PrintButton->move(x, by);
    x -= 6 + FileButton->width();
    FileButton->move(x, by);

    // Captions above their columns: numbers right-aligned, texts left-aligned, room names centred.
    std::vector<int> left(columns_ + 1, Margin + frame);
    // left[c] is the x of column c's left edge in window coordinates, and left[columns_] is the
    // grid's right edge inside its frame.
    for (int c = 0; c < columns_; ++c) left[c + 1] = left[c] + widths_[c];
    const int captionTop = Margin + bevelHeight + 6;
    int captionHeight = 0;
    // Only direct children that carry a row property are captions; the title sits inside the bevel
    // and the total labels have no row, so neither is moved here.
    const QList<QLabel*> labels = findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    for (QLabel* l : labels)
        if (l->property("row").isValid()) captionHeight = std::max(captionHeight, l->height());
    int rows = 0;
    for (QLabel* l : labels) {
        if (!l->property("row").isValid()) continue;
        const int c = l->property("column").toInt(), last = l->property("lastColumn").toInt();
        const int row = l->property("row").toInt();
        rows = std::max(rows, row + 1);
        // A spanning caption is centred over its columns. Captions over columns 0, 2, 3, 9 and 10
        // start 2 pixels in from the left, and all others end 3 pixels short of their column's
        // right edge.
        int lx = left[c] + 2;
        if (last != c)
            lx = (left[c] + left[last + 1] - l->width()) / 2;
        else if (c != 0 && c != 2 && c != 3 && c != 9 && c != 10)
            lx = left[c + 1] - 3 - l->width();
        l->move(lx, captionTop + row * (captionHeight + 2));
    }
    // The grid starts below as many caption rows as the captions use: 2 on the practice sheet and
    // 3 on the team sheet.
    gridTop_ = captionTop + rows * (captionHeight + 2) + 2;
    ScoreGrid1->setGeometry(Margin, gridTop_, gridWidth, gridHeight);

    LabelTotal->adjustSize();
    const int totalHeight = std::max(LabelTotal->height(), TeamLabel ? TeamLabel->height() : 0);
    bottomHeight_ = 2 + totalHeight + 7;
    const int clientWidth = std::max(gridWidth, bevelWidth) + 2 * Margin;
    // The window's width is fixed to its content, and its height can shrink only until the grid is
    // MinGridHeight pixels high.
    setMinimumSize(clientWidth, gridTop_ + MinGridHeight + bottomHeight_);
    setMaximumWidth(clientWidth);
    resize(clientWidth, gridTop_ + gridHeight + bottomHeight_);
}

void ScoreSheetWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The width stays; the grid takes the height that is left and the totals follow it.
    const int gridHeight = std::max(MinGridHeight, height() - gridTop_ - bottomHeight_);
    // A 600-pixel window with a gridTop_ of 100 and a bottomHeight_ of 30 gives the grid 470
    // pixels, and the totals sit 2 pixels below it.
    ScoreGrid1->resize(ScoreGrid1->width(), gridHeight);
    const int y = gridTop_ + gridHeight + 2;
    int x = Margin + 2;
    if (TeamLabel) {
        TeamLabel->move(x, y);
        x += TeamLabel->width() + 12;
    }
    LabelTotal->move(x, y);
    if (ImpTotalLabel) ImpTotalLabel->move(x + LabelTotal->width() + 24, y);
}

void ScoreSheetWindow::Fill() {
    // The game's records, the deal count and the options are read again on every call, so a Fill
    // after a deal or a notation change shows the current state.
    content_ = tw::MakeSheet(team_, tw::Game.Records, tw::Game.NumberOfDeals, tw::Opt.YourSeat, tw::Opt.SymbolNo,
                             tw::SheetCaptionsFromTerms());
    for (int r = 0; r < tw::MaxDeals; ++r)
        for (int c = 0; c < columns_; ++c) ScoreGrid1->item(r, c)->setText(tw::Q(content_.Rows[r].Cell[c]));
    // Each pair label keeps its right edge while its text changes, so it stays right-aligned over
    // its score column.
    for (QLabel* l : pairLabels_)
        if (l) {
            const int right = l->x() + l->width();
            l->setText(tw::Q(content_.SideLabel));
            l->adjustSize();
            l->move(right - l->width(), l->y());
        }
    LabelTotal->setText(tw::Q(content_.Total));
    LabelTotal->adjustSize();
    if (ImpTotalLabel) {
        ImpTotalLabel->setText(tw::Q(content_.ImpTotal));
        ImpTotalLabel->adjustSize();
        ImpTotalLabel->move(LabelTotal->x() + LabelTotal->width() + 24, LabelTotal->y());
    }
}

void ScoreSheetWindow::Refill() {
    if (isVisible()) Fill();
}

void ScoreSheetWindow::ShowSheet(QWidget* mainWindow) {
    Fill();
    if (mainWindow) {
        const QRect main = mainWindow->frameGeometry();
        // The team sheet is centred on the main window, while the practice sheet is placed 75 and
        // 80 pixels in from the main window's top-left corner.
        if (team_)
            move(main.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
        else
            move(main.topLeft() + QPoint(75, 80));
    }
    ScoreGrid1->setCurrentCell(0, 0);
    ScoreGrid1->scrollToTop();
    ScoreGrid1->horizontalScrollBar()->setValue(0);
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    show();
    raise();
    activateWindow();
}

void ScoreSheetWindow::CloseButtonClick() { close(); }

void ScoreSheetWindow::FileButtonClick() {
    std::string& file = tw::LastScoreSheetFile;
    // The file name is passed by reference into the options dialog and then used as the target.
    // Nothing is written when the dialog returns SaveNothing; otherwise its choice goes to
    // SaveTextToFile as the save mode.
    const int choice = SaveOptionsDialog(file, tw::SaveModeText, this);
    if (choice == tw::SaveNothing) return;
    tw::SaveTextToFile(file, tw::ScoreSheetFileText(content_, tw::DateTimeText()), choice);
}

void ScoreSheetWindow::PrintButtonClick() {
    // Saving, printing and PrintSheet all use content_ from the last Fill, together with the
    // current date and time.
    tw::PrintWithDialog(this, tw::ScoreSheetPrintDocument(content_, tw::DateTimeText()));
}

void ScoreSheetWindow::PrintSheet(QPrinter& printer) {
    tw::PrintOnPrinter(printer, tw::ScoreSheetPrintDocument(content_, tw::DateTimeText()));
}

/*
 * Replays one deal's play on a picture of a table: four seat boxes of suits around a centre square
 * holding the cards of the current trick, corner texts for the board, dealer, tricks and claim,
 * and a side panel for the contract. The constructor builds the widgets once through CreateTable,
 * CreateSide and CreateButtons. ApplyTerms then sets texts and fonts and lays out the table, side
 * panel and buttons in that order, because each layout reads the geometry of the one before. All
 * shown data comes from the Viewer object. Each button and timer tick runs one viewer action
 * through Step, which rearms the single-shot timer from the viewer and redraws with Render.
 */
#include "teammatch/UnitAnim.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <algorithm>

#include "flow/UnitMain.h"
#include "flow/pictures_qt.h"
#include "model/captions_qt.h"
#include "model/game.h"
#include "model/notation.h"
#include "model/terms.h"
#include "teammatch/viewer.h"

using tw::Q;
using tw::Term;
using tw::Viewer;

namespace {

// CentreFelt paints the centre square, BoxFace the seat boxes and the contract panel, and Aqua
// fills the circle shown beside the seat that Viewer.Leader names.
const QColor CentreFelt(24, 128, 62);
const QColor BoxFace(252, 250, 242);
const QColor Aqua(0, 255, 255);
// The rows of a box, top to bottom.
constexpr int RowSuit[4] = {tw::Spades, tw::Hearts, tw::Diamonds, tw::Clubs};

// Sizes that do not depend on a text.
constexpr int Margin = 8, Gap = 4, Pad = 5, RowHeight = 16, GlyphWidth = 14, CircleSize = 12;
constexpr int ButtonWidth = 32, ButtonHeight = 28;

// Only the WindowText role changes, which is the role a QLabel draws its text with; the other
// palette roles keep what PaintWidget or the parent gave.
void SetColour(QLabel* l, const QColor& c) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, c);
    l->setPalette(pal);
}

// The label is a child of parent, so Qt deletes it with the parent.
QLabel* MakeLabel(QWidget* parent, const QString& name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

// The text is set only when it differs, then adjustSize makes the label as wide as its text.
// Layouts read these sizes (TitleLabel's height in LayOutTable, Label20's width in LayOutButtons),
// so ApplyTerms sets the texts before laying out.
void SetText(QLabel* l, const std::string& text) {
    const QString t = Q(text);
    if (l->text() != t) l->setText(t);
    l->adjustSize();
}

// The suit text font, a point smaller until a long suit fits its place.
void SetFittingText(QLabel* l, const std::string& text, const QFont& base) {
    // The label keeps the fixed width LayOutTable gave it, since no adjustSize runs here, so the
    // font shrinks instead of the label growing.
    QFont f = base;
    const QString t = Q(text);
    while (f.pointSize() > 6 && QFontMetrics(f).horizontalAdvance(t) > l->width()) f.setPointSize(f.pointSize() - 1);
    l->setFont(f);
    l->setText(t);
}

// The step buttons' pictures: bar and triangle, triangle, square, triangle, two triangles.
QIcon StepIcon(int kind) {
    // kind 0 to 4 follows the button order of CreateButtons (start, previous, stop, next,
    // automate); any other value draws the double triangle.
    QPixmap pm(18, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 60, 40));
    // Each triangle is 8 pixels wide with its base upright from y 3 to y 15 and its tip at y 9;
    // triangle(5, true) has its base at x 5 and its tip at x 13, pointing right.
    auto triangle = [&](int x, bool right) {
        const int tip = right ? x + 8 : x, base = right ? x : x + 8;
        const QPointF pts[3] = {QPointF(base, 3), QPointF(tip, 9), QPointF(base, 15)};
        p.drawPolygon(pts, 3);
    };
    switch (kind) {
        case 0:
            p.drawRect(3, 3, 3, 12);
            triangle(7, false);
            break;
        case 1:
            triangle(5, false);
            break;
        case 2:
            p.drawRect(4, 4, 10, 10);
            break;
        case 3:
            triangle(5, true);
            break;
        default:
            // The two right-pointing triangles span x 1 to 9 and 9 to 17, so the first tip touches
            // the second base.
            triangle(1, true);
            triangle(9, true);
            break;
    }
    return QIcon(pm);
}

}  // namespace

// Qt::Window makes this a top-level window even though it has a parent. The widgets must exist
// before ApplyTerms, which sets fonts on every child label and lays them all out.
TFormAnim::TFormAnim(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("FormAnim");
    tw::PaintWidget(this, tw::PanelFaceColour, tw::PanelTextColour);
    TitleLabel = MakeLabel(this, "TitleLabel");
    CreateTable();
    CreateSide();
    CreateButtons();

    Timer = new QTimer(this);
    Timer->setObjectName("Timer");
    // Single-shot, so each tick fires once; SyncTimer starts it again after every Step while
    // Viewer.TimerArmed holds, with whatever Viewer.TimerInterval is then.
    Timer->setSingleShot(true);
    connect(Timer, &QTimer::timeout, this, &TFormAnim::TimerTimer);
    ApplyTerms();
}

void TFormAnim::CreateTable() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(2);
    tw::PaintWidget(Panel1, tw::FeltColour, Qt::white);

    // pos is the place on screen, not a seat: 0 bottom, 1 left, 2 top, 3 right, matching boxAt in
    // LayOutTable.
    static const char* const SeatNames[4] = {"South1Lbl", "West1Lbl", "North1Lbl", "East1Lbl"};
    static const char* const ShapeNames[4] = {"WonSShape", "WonWShape", "WonNShape", "WonEShape"};
    for (int pos = 0; pos < 4; ++pos) {
        Box[pos] = new QFrame(Panel1);
        Box[pos]->setObjectName(QString("Box%1").arg(pos));
        Box[pos]->setFrameStyle(QFrame::Panel | QFrame::Raised);
        Box[pos]->setLineWidth(1);
        tw::PaintWidget(Box[pos], BoxFace, tw::PanelTextColour);
        SeatLbl[pos] = MakeLabel(Box[pos], SeatNames[pos]);
        // Rows follow RowSuit from spades at the top to clubs at the bottom; suit labels are
        // numbered pos*4+row+1, so pos 2, row 3 is Label12.
        for (int row = 0; row < 4; ++row) {
            const int suit = RowSuit[row];
            SuitGlyph[pos][row] = MakeLabel(Box[pos], QString("SuitGlyph%1_%2").arg(pos).arg(row));
            SuitGlyph[pos][row]->setText(QString::fromUtf8(tw::SuitGlyph(suit)));
            SetColour(SuitGlyph[pos][row], tw::SuitGlyphColour(suit));
            SuitLbl[pos][row] = MakeLabel(Box[pos], QString("Label%1").arg(pos * 4 + row + 1));
            SetColour(SuitLbl[pos][row], tw::PanelTextColour);
        }
        // Hidden here; Render shows only the one at the position of the seat equal to
        // Viewer.Leader.
        WonShape[pos] = new TShape(TShape::Circle, Aqua, QColor(0, 90, 90), Panel1);
        WonShape[pos]->setObjectName(ShapeNames[pos]);
        WonShape[pos]->hide();
    }

    CenterSquare = new QFrame(Panel1);
    CenterSquare->setObjectName("CenterSquare");
    CenterSquare->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    CenterSquare->setLineWidth(1);
    tw::PaintWidget(CenterSquare, CentreFelt, Qt::white);
    // Card1 holds the suit glyph aligned right and Card2 the rank aligned left, so side by side
    // they read as one card; both stay hidden until a card is played there.
    static const char* const Letters = "SWNE";
    for (int pos = 0; pos < 4; ++pos) {
        Card1Lbl[pos] = MakeLabel(CenterSquare, QString("Card1%1Lbl").arg(Letters[pos]));
        Card2Lbl[pos] = MakeLabel(CenterSquare, QString("Card2%1Lbl").arg(Letters[pos]));
        Card1Lbl[pos]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Card2Lbl[pos]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        for (QLabel* l : {Card1Lbl[pos], Card2Lbl[pos]}) {
            tw::PaintWidget(l, Qt::white, tw::PanelTextColour);
            l->hide();
        }
    }

    // The corners of the table: the deal and its dealer, the tricks won, a claim.
    const QColor cornerText(255, 250, 220);
    auto corner = [&](const char* name) {
        QLabel* l = MakeLabel(Panel1, name);
        SetColour(l, cornerText);
        return l;
    };
    BoradNoLbl = corner("BoradNoLbl");
    DealerLbl = corner("DealerLbl");
    Label17 = corner("Label17");
    Label18 = corner("Label18");
    Label19 = corner("Label19");
    TrickNsLabel = corner("TrickNsLabel");
    TrickEwLabel = corner("TrickEwLabel");
    // The claim label is drawn in yellow and is visible only while Viewer.ClaimTerm is non-zero.
    ClaimLbl = MakeLabel(Panel1, "ClaimLbl");
    SetColour(ClaimLbl, QColor(255, 220, 0));
    ClaimLbl->hide();
}

void TFormAnim::CreateSide() {
    // The contract: its caption with the bid picture, the declarer, the result and the score.
    Panel2 = new QFrame(this);
    Panel2->setObjectName("Panel2");
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setLineWidth(1);
    tw::PaintWidget(Panel2, BoxFace, tw::PanelTextColour);
    ContractLabel = MakeLabel(Panel2, "ContractLabel");
    // The box frame is one pixel wide, so the image sits at (1, 1) and Render makes the panel two
    // pixels larger than the bid picture.
    ContractPanel = new QFrame(Panel2);
    ContractPanel->setObjectName("ContractPanel");
    ContractPanel->setFrameStyle(QFrame::Box | QFrame::Plain);
    ContractImage = new QLabel(ContractPanel);
    ContractImage->setObjectName("ContractImage");
    ContractImage->move(1, 1);
    DeclarerLbl = MakeLabel(Panel2, "DeclarerLbl");
    MakeDownLbl = MakeLabel(Panel2, "MakeDownLbl");
    ScoreLbl = MakeLabel(Panel2, "ScoreLbl");
}

void TFormAnim::CreateButtons() {
    CloseButton = new QPushButton(this);
    CloseButton->setObjectName("CloseButton");
    connect(CloseButton, &QPushButton::clicked, this, &TFormAnim::CloseButtonClick);

    static const char* const Names[5] = {"StartPosButton", "PrevCardButton", "StopButton", "NextCardButton",
                                         "AutomateButton"};
    // Names, member pointers, handlers and the StepIcon kind all share index i, so reordering one
    // array means reordering all four.
    QPushButton** buttons[5] = {&StartPosButton, &PrevCardButton, &StopButton, &NextCardButton, &AutomateButton};
    void (TFormAnim::*handlers[5])() = {&TFormAnim::StartPosButtonClick, &TFormAnim::PrevCardButtonClick,
                                        &TFormAnim::StopButtonClick, &TFormAnim::NextCardButtonClick,
                                        &TFormAnim::AutomateButtonClick};
    for (int i = 0; i < 5; ++i) {
        QPushButton* b = new QPushButton(this);
        *buttons[i] = b;
        b->setObjectName(Names[i]);
        b->setIcon(StepIcon(i));
        connect(b, &QPushButton::clicked, this, handlers[i]);
    }

    // The speed: fast at the left end, slow at the right.
    Label21 = MakeLabel(this, "Label21");
    Label20 = MakeLabel(this, "Label20");
    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName("TrackBar1");
    TrackBar1->setRange(tw::ViewerSpeedFast, tw::ViewerSpeedSlow);
    TrackBar1->setPageStep(1);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(1);
    // The slider starts from Viewer.Speed; moving it calls TrackBar1Change, which passes the value
    // to ViewerSetSpeed.
    TrackBar1->setValue(Viewer.Speed);
    connect(TrackBar1, &QSlider::valueChanged, this, &TFormAnim::TrackBar1Change);
}

// Runs again on a change of language. Every child label gets slot font 3 first, so the title and
// claim fonts set after it override that.
void TFormAnim::ApplyTerms() {
    setWindowTitle(Q(Term(520)));
    const QFont font = tw::SlotFont(3);
    for (QLabel* l : findChildren<QLabel*>()) l->setFont(font);
    QFont title = tw::SlotFont(1);
    // The title grows in the unit its font uses: by 5 pixels when sized in pixels, otherwise by 3
    // points (QFont reports pixelSize as -1 when sized in points).
    if (title.pixelSize() > 0)
        title.setPixelSize(title.pixelSize() + 5);
    else
        title.setPointSize(title.pointSize() + 3);
    title.setBold(true);
    TitleLabel->setFont(title);
    SetText(TitleLabel, Term(521));
    ClaimLbl->setFont(tw::SlotFont(1));
    SetText(Label17, Term(167));
    SetText(Label21, Term(526));
    SetText(Label20, Term(525));
    tw::SetButtonCaption(CloseButton, 3, Term(3));
    QPushButton* const steps[5] = {StartPosButton, PrevCardButton, StopButton, NextCardButton, AutomateButton};
    // Tooltips are consecutive terms, 540 for the start button through 544 for automate.
    for (int i = 0; i < 5; ++i) steps[i]->setToolTip(Q(Term(540 + i)));

    // LayOutSide reads Panel1's geometry and LayOutButtons reads Panel1's and Panel2's, so this
    // order is required.
    LayOutTable();
    LayOutSide();
    LayOutButtons();
    // The record on show in the new words and notation.
    if (Viewer.Loaded) {
        tw::ViewerRetext();
        Render();
    }
}

void TFormAnim::LayOutTable() {
    const QFontMetrics fm(SeatLbl[0]->font());
    TitleLabel->move(Margin + 2, 4);

    // A box is as wide as its longest caption (the dummy's) and a suit of nine cards; the centre
    // square holds a card on each side, the top and bottom ones between the others.
    int captionWidth = 0;
    // Each seat name is measured with the dummy suffix " (Term(168))", the longest caption a box
    // can show.
    for (int s = 0; s < 4; ++s)
        captionWidth = std::max(
            captionWidth, fm.horizontalAdvance(Q(tw::SeatNameTrimmed(tw::Opt.SymbolNo, s) + " (" + Term(168) + ")")));
    // The columns beside the top and bottom boxes hold the corner texts.
    int cornerWidth = std::max(fm.horizontalAdvance(Q(Term(186) + "  32")), fm.horizontalAdvance(Q(Term(167))));
    // The dealer caption is measured for every offered notation and seat, not only the notation in
    // use; the claim texts are measured in the claim label's own larger font.
    for (int n = 0; n < tw::NotationOffered; ++n)
        for (int s = 0; s < 4; ++s)
            cornerWidth =
                std::max(cornerWidth, fm.horizontalAdvance(Q(Term(187) + ": " + tw::SeatNameTrimmed(n, s))) + Gap);
    const QFontMetrics claim(ClaimLbl->font());
    for (int term : {530, 531}) cornerWidth = std::max(cornerWidth, claim.horizontalAdvance(Q(Term(term))) + Gap);
    // For example, with a glyph of 14, a gap of 4 and "AKQJ10987" 60 pixels wide, the suit row
    // needs 78 and the box becomes 88 with both pads, unless a caption or the corner column needs
    // more.
    const int boxWidth =
        std::max({captionWidth, GlyphWidth + 4 + fm.horizontalAdvance("AKQJ10987"), cornerWidth - 2 * Pad}) + 2 * Pad;
    const int captionHeight = fm.height() + 2;
    const int rowHeight = std::max(RowHeight, fm.height());
    const int boxHeight = Pad + captionHeight + 4 * rowHeight + Pad;
    const int cardHeight = fm.height() + 6;
    const int cardWidth = GlyphWidth + fm.horizontalAdvance("10") + 12;
    const int centreWidth = std::max(boxWidth, 2 * cardWidth + 3 * Gap);
    const int width = Margin + boxWidth + Gap + centreWidth + Gap + boxWidth + Margin;
    const int top = TitleLabel->y() + TitleLabel->height() + 4;
    // As tall as the window allows, at least as tall as the boxes and the centre need.
    const int height = std::max(350 - top - Margin, 2 * (Margin + boxHeight + Gap) + 3 * cardHeight + 4 * Gap);
    // The centre square takes the height left between the top and bottom box rows.
    const int centreHeight = height - 2 * (Margin + boxHeight + Gap);
    Panel1->setGeometry(Margin, top, width, height);

    // midX centres the top and bottom boxes across the table and midY centres the side boxes down
    // it; boxAt follows the pos order bottom, left, top, right.
    const int midX = (width - boxWidth) / 2;
    const int midY = (height - boxHeight) / 2;
    const QPoint boxAt[4] = {QPoint(midX, height - Margin - boxHeight), QPoint(Margin, midY), QPoint(midX, Margin),
                             QPoint(width - Margin - boxWidth, midY)};
    for (int pos = 0; pos < 4; ++pos) {
        Box[pos]->setGeometry(boxAt[pos].x(), boxAt[pos].y(), boxWidth, boxHeight);
        SeatLbl[pos]->move(Pad, Pad - 2);
        for (int row = 0; row < 4; ++row) {
            const int y = Pad + captionHeight + row * rowHeight;
            SuitGlyph[pos][row]->setGeometry(Pad, y, GlyphWidth, rowHeight);
            SuitLbl[pos][row]->setGeometry(Pad + GlyphWidth + 4, y, boxWidth - 2 * Pad - GlyphWidth - 4, rowHeight);
        }
        // The circle beside the box: left of the top and bottom boxes, above the side boxes.
        const QPoint circleAt = pos == tw::PosBottom || pos == tw::PosTop
                                    ? boxAt[pos] + QPoint(-CircleSize - 6, Pad + (captionHeight - CircleSize) / 2)
                                    : boxAt[pos] + QPoint(Pad, -CircleSize - 4);
        WonShape[pos]->setGeometry(circleAt.x(), circleAt.y(), CircleSize, CircleSize);
    }

    CenterSquare->setGeometry((width - centreWidth) / 2, Margin + boxHeight + Gap, centreWidth, centreHeight);
    const int cx = (centreWidth - cardWidth) / 2, cy = (centreHeight - cardHeight) / 2;
    // Card places mirror boxAt inside the centre square, Gap from its edges.
    const QPoint cardAt[4] = {QPoint(cx, centreHeight - Gap - cardHeight), QPoint(Gap, cy), QPoint(cx, Gap),
                              QPoint(centreWidth - Gap - cardWidth, cy)};
    for (int pos = 0; pos < 4; ++pos) {
        Card1Lbl[pos]->setGeometry(cardAt[pos].x(), cardAt[pos].y(), GlyphWidth + 6, cardHeight);
        Card2Lbl[pos]->setGeometry(cardAt[pos].x() + GlyphWidth + 6, cardAt[pos].y(), cardWidth - GlyphWidth - 6,
                                   cardHeight);
    }

    const int line = fm.height() + 2;
    BoradNoLbl->move(Margin + 2, Margin);
    DealerLbl->move(Margin + 2, Margin + line);
    const int tricksLeft = midX + boxWidth + Gap + 4;
    Label17->move(tricksLeft, Margin);
    // The trick counts start after the width of "W-W" plus margins, so both counts line up in one
    // column.
    const int countLeft = tricksLeft + 8 + fm.horizontalAdvance("W-W") + 10;
    Label18->move(tricksLeft + 8, Margin + line);
    Label19->move(tricksLeft + 8, Margin + 2 * line);
    TrickNsLabel->move(countLeft, Margin + line);
    TrickEwLabel->move(countLeft, Margin + 2 * line);
    // The claim text sits at the bottom of the table, to the right of the bottom box.
    ClaimLbl->move(tricksLeft, height - Margin - claim.height() - 4);
}

void TFormAnim::LayOutSide() {
    const QFontMetrics fm(ContractLabel->font());
    const int line = fm.height() + 4;
    // Panel2 starts 10 pixels right of the table; its children are placed relative to Panel2.
    const int left = Panel1->x() + Panel1->width() + 10;
    constexpr int imageHeight = 31;
    // ContractLabel is centred vertically against the 31-pixel height of the bid picture.
    ContractLabel->move(8, 8 + (imageHeight - line + 4) / 2);
    DeclarerLbl->move(8, 8 + imageHeight + 6);
    MakeDownLbl->move(8, DeclarerLbl->y() + line);
    ScoreLbl->move(8, MakeDownLbl->y() + line);
    // Wide enough for the longest texts it can show.
    int widest = fm.horizontalAdvance(Q(Term(800) + ": ")) + 4 + 58;
    for (int n = 0; n < tw::NotationOffered; ++n)
        for (int s = 0; s < 4; ++s)
            widest = std::max(widest, fm.horizontalAdvance(Q(Term(170) + ": " + tw::SeatNameTrimmed(n, s))));
    // The result texts are measured with "  13 " as the widest trick count.
    for (int term : {400, 401}) widest = std::max(widest, fm.horizontalAdvance(Q(Term(term) + "  13 " + Term(403))));
    // The panel stretches to 592 - Margin when that is wider than its texts need, and ends just
    // below ScoreLbl.
    Panel2->setGeometry(left, Panel1->y(), std::max(592 - Margin - left, widest + 16), ScoreLbl->y() + line + 4);
}

void TFormAnim::LayOutButtons() {
    const int left = Panel2->x();
    // The column is at least 152 wide, enough for five 28-pixel buttons with 3-pixel gaps. With
    // Panel2 200 wide, (200 - 12) / 5 = 37 is capped to 32, and the buttons step (200 - 32) / 4 =
    // 42 apart.
    const int columnWidth = std::max(Panel2->width(), 5 * 28 + 4 * 3);
    const int buttonWidth = std::min(ButtonWidth, (columnWidth - 4 * 3) / 5);

    CloseButton->adjustSize();
    CloseButton->resize(std::max(90, CloseButton->width()), ButtonHeight);
    const int bottom = Panel1->y() + Panel1->height();
    // The close button's bottom lines up with the table's bottom, right-aligned in the column.
    CloseButton->move(left + columnWidth - CloseButton->width(), bottom - ButtonHeight);

    // The step buttons above it.
    const int buttonsTop = CloseButton->y() - 14 - ButtonHeight;
    const int step = (columnWidth - buttonWidth) / 4;
    QPushButton* const buttons[5] = {StartPosButton, PrevCardButton, StopButton, NextCardButton, AutomateButton};
    for (int i = 0; i < 5; ++i) buttons[i]->setGeometry(left + i * step, buttonsTop, buttonWidth, ButtonHeight);

    // The speed above them.
    const int sliderTop = buttonsTop - 14 - 26;
    TrackBar1->setGeometry(left, sliderTop, columnWidth, 26);
    Label21->move(left, sliderTop - Label21->height());
    Label20->move(left + columnWidth - Label20->width(), sliderTop - Label20->height());

    // The window: 592 x 350 unless the texts of a language need more.
    const int width = std::max(592, left + columnWidth + Margin);
    const int height = std::max(350, bottom + Margin);
    // A fixed size, so the user cannot resize it; ApplyTerms sets it again for each language.
    setFixedSize(width, height);
}

bool TFormAnim::ShowDeal(int position) {
    // Stopping the timer first keeps a tick from an earlier deal from stepping the new one. When
    // the viewer cannot show the position, both panels and the window are hidden and false is
    // returned.
    Timer->stop();
    if (!tw::ViewerShow(position)) {
        Panel1->hide();
        Panel2->hide();
        hide();
        return false;
    }
    Panel1->show();
    Panel2->show();
    Render();
    show();
    raise();
    activateWindow();
    return true;
}

void TFormAnim::Render() {
    const tw::ViewerLabels& l = Viewer.Labels;
    for (int seat = 0; seat < 4; ++seat) {
        // ViewTable's row for Opt.YourSeat maps each viewer seat to a screen position, so the
        // boxes turn with the user's seat.
        const int pos = tw::ViewTable[tw::Opt.YourSeat][seat];
        SetText(SeatLbl[pos], l.BoxCaption[seat]);
        for (int row = 0; row < 4; ++row)
            SetFittingText(SuitLbl[pos][row], Viewer.Hand[seat][RowSuit[row]], SuitGlyph[pos][row]->font());
        WonShape[pos]->setVisible(Viewer.Leader == seat);

        const std::string& card = Viewer.Played[seat];
        const int suit = tw::ViewerCardSuit(card);
        // A card is drawn only when the text is non-empty and ViewerCardSuit gives a non-negative
        // suit.
        const bool shown = !card.empty() && suit >= 0;
        Card1Lbl[pos]->setVisible(shown);
        Card2Lbl[pos]->setVisible(shown);
        if (shown) {
            Card1Lbl[pos]->setText(QString::fromUtf8(tw::SuitGlyph(suit)));
            Card2Lbl[pos]->setText(Q(tw::ViewerCardRank(card)));
            SetColour(Card1Lbl[pos], tw::SuitGlyphColour(suit));
            SetColour(Card2Lbl[pos], tw::SuitGlyphColour(suit));
        }
    }

    SetText(BoradNoLbl, l.Board);
    SetText(DealerLbl, l.Dealer);
    SetText(ContractLabel, l.Contract);
    // Only indices 0 to 34 index SmallBid; any other value hides the contract picture.
    const bool contract = l.BidImage >= 0 && l.BidImage < 35;
    ContractPanel->setVisible(contract);
    if (contract) {
        const QPixmap& bid = tw::Pictures().SmallBid[l.BidImage];
        ContractImage->setPixmap(bid);
        ContractImage->resize(bid.size());
        // This placement uses ContractLabel's width, which SetText just updated through
        // adjustSize, so it must follow that call.
        ContractPanel->setGeometry(ContractLabel->x() + ContractLabel->width() + 4, 8, bid.width() + 2,
                                   bid.height() + 2);
    }
    SetText(DeclarerLbl, l.Declarer);
    SetText(MakeDownLbl, l.MakeDown);
    SetText(ScoreLbl, l.Score);

    SetText(Label18, l.SideNS);
    SetText(Label19, l.SideEW);
    SetText(TrickNsLabel, std::to_string(Viewer.TricksNS));
    SetText(TrickEwLabel, std::to_string(Viewer.TricksEW));
    // The text changes only for a non-zero term, and the label is hidden when the term is 0.
    if (Viewer.ClaimTerm) SetText(ClaimLbl, Term(Viewer.ClaimTerm));
    ClaimLbl->setVisible(Viewer.ClaimTerm != 0);

    const bool steps = tw::ViewerButtonsEnabled();
    // The four step buttons follow ViewerButtonsEnabled, while stop follows ViewerHasPlay on its
    // own.
    for (QPushButton* b : {StartPosButton, PrevCardButton, NextCardButton, AutomateButton}) b->setEnabled(steps);
    StopButton->setEnabled(tw::ViewerHasPlay());
    CloseButton->setEnabled(tw::ViewerCanClose());
    // Blocking signals keeps this sync from firing valueChanged and sending the same speed back
    // through ViewerSetSpeed.
    TrackBar1->blockSignals(true);
    TrackBar1->setValue(Viewer.Speed);
    TrackBar1->blockSignals(false);
}

// The action may arm or disarm the viewer's timer, so SyncTimer runs before Render shows the new
// state.
void TFormAnim::Step(void (*action)()) {
    action();
    SyncTimer();
    Render();
}

void TFormAnim::SyncTimer() {
    // start also restarts a timer that is already running, with the interval now in the viewer.
    if (Viewer.TimerArmed)
        Timer->start(Viewer.TimerInterval);
    else
        Timer->stop();
}

void TFormAnim::StartPosButtonClick() { Step(&tw::ViewerStartPos); }

void TFormAnim::PrevCardButtonClick() { Step(&tw::ViewerPrevCard); }

void TFormAnim::StopButtonClick() { Step(&tw::ViewerStop); }

void TFormAnim::NextCardButtonClick() { Step(&tw::ViewerNextCard); }

void TFormAnim::AutomateButtonClick() { Step(&tw::ViewerAutomate); }

// Only the viewer learns the new speed; the running timer keeps the interval it was started with.
void TFormAnim::TrackBar1Change(int position) { tw::ViewerSetSpeed(position); }

// close() goes through closeEvent, which can refuse.
void TFormAnim::CloseButtonClick() { close(); }

void TFormAnim::TimerTimer() { Step(&tw::ViewerTimerTick); }

// Closing from the title bar also comes here. The event is ignored while the viewer cannot close;
// otherwise the viewer is told and the timer stopped, so no tick arrives after the close.
void TFormAnim::closeEvent(QCloseEvent* event) {
    if (!tw::ViewerCanClose()) {
        event->ignore();
        return;
    }
    tw::ViewerClosed();
    Timer->stop();
    QWidget::closeEvent(event);
}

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

const QColor Felt(18, 112, 52);
const QColor CentreFelt(24, 128, 62);
const QColor FormFace(244, 239, 223);
const QColor BoxFace(252, 250, 242);
const QColor DarkText(28, 42, 28);
const QColor RedSuit(192, 0, 0);
const QColor Aqua(0, 255, 255);
const char* const SuitSymbol[4] = {"\u2663", "\u2666", "\u2665", "\u2660"};
// The rows of a box, top to bottom.
constexpr int RowSuit[4] = {tw::Spades, tw::Hearts, tw::Diamonds, tw::Clubs};

// Sizes that do not depend on a text.
constexpr int Margin = 8, Gap = 6, Pad = 6, RowHeight = 17, GlyphWidth = 14, CircleSize = 12;
constexpr int ButtonWidth = 36, ButtonHeight = 28;

QColor SuitColour(int suit) { return suit == tw::Diamonds || suit == tw::Hearts ? RedSuit : DarkText; }

void Paint(QWidget* w, const QColor& background, const QColor& text) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::WindowText, text);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

void SetColour(QLabel* l, const QColor& c) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, c);
    l->setPalette(pal);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QFont& font) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFont(font);
    return l;
}

void SetText(QLabel* l, const std::string& text) {
    const QString t = Q(text);
    if (l->text() == t) return;
    l->setText(t);
    l->adjustSize();
}

// The suit text font, a point smaller until a long suit fits its place.
void SetFittingText(QLabel* l, const std::string& text, const QFont& base) {
    QFont f = base;
    const QString t = Q(text);
    while (f.pointSize() > 6 && QFontMetrics(f).horizontalAdvance(t) > l->width()) f.setPointSize(f.pointSize() - 1);
    l->setFont(f);
    l->setText(t);
}

// The step buttons' pictures: bar and triangle, triangle, square, triangle, two triangles.
QIcon StepIcon(int kind) {
    QPixmap pm(18, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 60, 40));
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
            triangle(1, true);
            triangle(9, true);
            break;
    }
    return QIcon(pm);
}

}  // namespace

TFormAnim::TFormAnim(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("FormAnim");
    setWindowTitle(Q(Term(520)));
    Paint(this, FormFace, DarkText);

    TitleLabel = MakeLabel(this, "TitleLabel", tw::SlotFont(1));
    QFont title = tw::SlotFont(1);
    if (title.pixelSize() > 0)
        title.setPixelSize(title.pixelSize() + 5);
    else
        title.setPointSize(title.pointSize() + 3);
    title.setBold(true);
    TitleLabel->setFont(title);
    SetText(TitleLabel, Term(521));
    TitleLabel->move(Margin + 2, 4);

    CreateTable();
    CreateSide();
    CreateButtons();

    Timer = new QTimer(this);
    Timer->setObjectName("Timer");
    Timer->setSingleShot(true);
    connect(Timer, &QTimer::timeout, this, &TFormAnim::TimerTimer);
}

void TFormAnim::CreateTable() {
    const QFont caption = tw::SlotFont(3);
    QFont suitFont = tw::SlotFont(3);
    const QFontMetrics cm(caption), sm(suitFont);

    // A box is as wide as its longest caption (the dummy's) and a suit of nine cards.
    int captionWidth = 0;
    for (int s = 0; s < 4; ++s)
        captionWidth = std::max(captionWidth, cm.horizontalAdvance(Q(tw::SeatNameTrimmed(tw::Opt.SymbolNo, s) + " (" +
                                                                     Term(168) + ")")));
    const int suitWidth = sm.horizontalAdvance("AKQJ10987");
    const int boxWidth = std::max(captionWidth + CircleSize + 2 * Pad, GlyphWidth + suitWidth + 2 * Pad + 4);
    const int captionHeight = cm.height() + 2;
    const int boxHeight = Pad + captionHeight + 4 * RowHeight + Pad;
    const int cardHeight = std::max(22, sm.height() + 6);
    const int cardWidth = std::max(40, GlyphWidth + sm.horizontalAdvance("10") + 12);
    const int centreWidth = std::max(boxWidth, 3 * cardWidth + 2 * Gap);
    const int centreHeight = 3 * cardHeight + 2 * Gap + 2 * Gap;
    const int width = Margin + boxWidth + Gap + centreWidth + Gap + boxWidth + Margin;
    const int height = Margin + boxHeight + Gap + centreHeight + Gap + boxHeight + Margin;

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(2);
    Paint(Panel1, Felt, Qt::white);
    Panel1->setGeometry(Margin, TitleLabel->y() + TitleLabel->height() + 4, width, height);

    const int midX = (width - boxWidth) / 2;
    const int midY = (height - boxHeight) / 2;
    const QPoint boxAt[4] = {QPoint(midX, height - Margin - boxHeight), QPoint(Margin, midY), QPoint(midX, Margin),
                             QPoint(width - Margin - boxWidth, midY)};
    static const char* const SeatNames[4] = {"South1Lbl", "West1Lbl", "North1Lbl", "East1Lbl"};
    static const char* const ShapeNames[4] = {"WonSShape", "WonWShape", "WonNShape", "WonEShape"};
    for (int pos = 0; pos < 4; ++pos) {
        Box[pos] = new QFrame(Panel1);
        Box[pos]->setObjectName(QString("Box%1").arg(pos));
        Box[pos]->setFrameStyle(QFrame::Panel | QFrame::Raised);
        Box[pos]->setLineWidth(1);
        Paint(Box[pos], BoxFace, DarkText);
        Box[pos]->setGeometry(boxAt[pos].x(), boxAt[pos].y(), boxWidth, boxHeight);
        SeatLbl[pos] = MakeLabel(Box[pos], SeatNames[pos], caption);
        SeatLbl[pos]->move(Pad + CircleSize + 2, Pad - 2);
        WonShape[pos] = new TShape(TShape::Circle, Aqua, QColor(0, 90, 90), Box[pos]);
        WonShape[pos]->setObjectName(ShapeNames[pos]);
        WonShape[pos]->setGeometry(Pad - 2, Pad - 2 + (captionHeight - CircleSize) / 2, CircleSize, CircleSize);
        WonShape[pos]->hide();
        for (int row = 0; row < 4; ++row) {
            const int y = Pad + captionHeight + row * RowHeight;
            const int suit = RowSuit[row];
            SuitGlyph[pos][row] = MakeLabel(Box[pos], QString("SuitGlyph%1_%2").arg(pos).arg(row), suitFont);
            SuitGlyph[pos][row]->setText(QString::fromUtf8(SuitSymbol[suit]));
            SuitGlyph[pos][row]->setGeometry(Pad, y, GlyphWidth, RowHeight);
            SetColour(SuitGlyph[pos][row], SuitColour(suit));
            SuitLbl[pos][row] = MakeLabel(Box[pos], QString("Label%1").arg(pos * 4 + row + 1), suitFont);
            SuitLbl[pos][row]->setGeometry(Pad + GlyphWidth + 4, y, boxWidth - 2 * Pad - GlyphWidth - 4, RowHeight);
            SetColour(SuitLbl[pos][row], DarkText);
        }
    }

    CenterSquare = new QFrame(Panel1);
    CenterSquare->setObjectName("CenterSquare");
    CenterSquare->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    CenterSquare->setLineWidth(1);
    Paint(CenterSquare, CentreFelt, Qt::white);
    CenterSquare->setGeometry((width - centreWidth) / 2, Margin + boxHeight + Gap, centreWidth, centreHeight);
    const int cx = (centreWidth - cardWidth) / 2, cy = (centreHeight - cardHeight) / 2;
    const QPoint cardAt[4] = {QPoint(cx, centreHeight - Gap - cardHeight), QPoint(Gap, cy), QPoint(cx, Gap),
                              QPoint(centreWidth - Gap - cardWidth, cy)};
    static const char* const Letters = "SWNE";
    for (int pos = 0; pos < 4; ++pos) {
        Card1Lbl[pos] = MakeLabel(CenterSquare, QString("Card1%1Lbl").arg(Letters[pos]), suitFont);
        Card2Lbl[pos] = MakeLabel(CenterSquare, QString("Card2%1Lbl").arg(Letters[pos]), suitFont);
        Card1Lbl[pos]->setGeometry(cardAt[pos].x(), cardAt[pos].y(), GlyphWidth + 6, cardHeight);
        Card1Lbl[pos]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Card2Lbl[pos]->setGeometry(cardAt[pos].x() + GlyphWidth + 6, cardAt[pos].y(), cardWidth - GlyphWidth - 6,
                                   cardHeight);
        Card2Lbl[pos]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        for (QLabel* l : {Card1Lbl[pos], Card2Lbl[pos]}) {
            Paint(l, Qt::white, DarkText);
            l->hide();
        }
    }
}

void TFormAnim::CreateSide() {
    const QFont font = tw::SlotFont(3);
    const int left = Panel1->x() + Panel1->width() + 12;
    int y = Panel1->y();

    BoradNoLbl = MakeLabel(this, "BoradNoLbl", font);
    BoradNoLbl->move(left, y);
    DealerLbl = MakeLabel(this, "DealerLbl", font);
    y += QFontMetrics(font).height() + 4;
    DealerLbl->move(left, y);
    y += QFontMetrics(font).height() + 10;

    // The contract: its caption with the bid picture, the declarer, the result and the score.
    const int line = QFontMetrics(font).height() + 4;
    Panel2 = new QFrame(this);
    Panel2->setObjectName("Panel2");
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setLineWidth(1);
    Paint(Panel2, BoxFace, DarkText);
    ContractLabel = MakeLabel(Panel2, "ContractLabel", font);
    ContractLabel->move(8, 8 + (33 - line) / 2);
    ContractPanel = new QFrame(Panel2);
    ContractPanel->setObjectName("ContractPanel");
    ContractPanel->setFrameStyle(QFrame::Box | QFrame::Plain);
    ContractImage = new QLabel(ContractPanel);
    ContractImage->setObjectName("ContractImage");
    ContractImage->move(1, 1);
    DeclarerLbl = MakeLabel(Panel2, "DeclarerLbl", font);
    DeclarerLbl->move(8, 8 + 33 + 4);
    MakeDownLbl = MakeLabel(Panel2, "MakeDownLbl", font);
    MakeDownLbl->move(8, DeclarerLbl->y() + line);
    ScoreLbl = MakeLabel(Panel2, "ScoreLbl", font);
    ScoreLbl->move(8, MakeDownLbl->y() + line);
    Panel2->move(left, y);
    Panel2->resize(200, ScoreLbl->y() + line + 6);
    y += Panel2->height() + 10;

    // Tricks won, side by side.
    Label17 = MakeLabel(this, "Label17", font);
    SetText(Label17, Term(167));
    Label17->move(left, y);
    Label18 = MakeLabel(this, "Label18", font);
    Label19 = MakeLabel(this, "Label19", font);
    TrickNsLabel = MakeLabel(this, "TrickNsLabel", font);
    TrickEwLabel = MakeLabel(this, "TrickEwLabel", font);
    y += line;
    Label18->move(left + 10, y);
    Label19->move(left + 10, y + line);
    TrickNsLabel->move(left + 60, y);
    TrickEwLabel->move(left + 60, y + line);
    y += 2 * line + 4;

    ClaimLbl = MakeLabel(this, "ClaimLbl", tw::SlotFont(1));
    ClaimLbl->setText("Revendication");
    SetColour(ClaimLbl, RedSuit);
    ClaimLbl->move(left, y);
    ClaimLbl->hide();
}

void TFormAnim::CreateButtons() {
    const QFont font = tw::SlotFont(3);
    const int top = Panel1->y() + Panel1->height() + 8;
    static const char* const Names[5] = {"StartPosButton", "PrevCardButton", "StopButton", "NextCardButton",
                                         "AutomateButton"};
    QPushButton** buttons[5] = {&StartPosButton, &PrevCardButton, &StopButton, &NextCardButton, &AutomateButton};
    void (TFormAnim::*handlers[5])() = {&TFormAnim::StartPosButtonClick, &TFormAnim::PrevCardButtonClick,
                                     &TFormAnim::StopButtonClick, &TFormAnim::NextCardButtonClick,
                                     &TFormAnim::AutomateButtonClick};
    const int rowWidth = 5 * ButtonWidth + 4 * 4;
    int x = Panel1->x() + (Panel1->width() - rowWidth) / 2;
    for (int i = 0; i < 5; ++i) {
        QPushButton* b = new QPushButton(this);
        *buttons[i] = b;
        b->setObjectName(Names[i]);
        b->setIcon(StepIcon(i));
        b->setToolTip(Q(Term(540 + i)));
        b->setGeometry(x, top, ButtonWidth, ButtonHeight);
        b->setFocusPolicy(Qt::TabFocus);
        connect(b, &QPushButton::clicked, this, handlers[i]);
        x += ButtonWidth + 4;
    }

    // The speed: fast at the left end, slow at the right.
    const int left = Panel2->x();
    Label21 = MakeLabel(this, "Label21", font);
    SetText(Label21, Term(526));
    Label20 = MakeLabel(this, "Label20", font);
    SetText(Label20, Term(525));
    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName("TrackBar1");
    TrackBar1->setRange(tw::ViewerSpeedFast, tw::ViewerSpeedSlow);
    TrackBar1->setPageStep(1);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(1);
    TrackBar1->setValue(Viewer.Speed);
    connect(TrackBar1, &QSlider::valueChanged, this, &TFormAnim::TrackBar1Change);
    const int sliderTop = ClaimLbl->y() + ClaimLbl->height() + 8;
    Label21->move(left, sliderTop);
    Label20->move(left + 200 - Label20->width(), sliderTop);
    TrackBar1->setGeometry(left, sliderTop + Label21->height() + 2, 200, 26);

    CloseButton = new QPushButton(this);
    CloseButton->setObjectName("CloseButton");
    tw::SetButtonCaption(CloseButton, 3, Term(3));
    CloseButton->adjustSize();
    CloseButton->resize(std::max(90, CloseButton->width()), ButtonHeight);
    connect(CloseButton, &QPushButton::clicked, this, &TFormAnim::CloseButtonClick);

    // The window: at least 592 x 350, more when the texts of a language need it.
    int right = Panel2->x() + Panel2->width();
    for (QWidget* w : std::initializer_list<QWidget*>{BoradNoLbl, DealerLbl, Label20, TrackBar1})
        right = std::max(right, w->x() + w->width());
    const int width = std::max(592, right + Margin);
    const int height = std::max(350, top + ButtonHeight + Margin);
    CloseButton->move(width - Margin - CloseButton->width(), height - Margin - ButtonHeight);
    setFixedSize(width, height);
}

bool TFormAnim::ShowDeal(int position) {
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
        const int pos = tw::ViewTable[tw::Opt.YourSeat][seat];
        SetText(SeatLbl[pos], l.BoxCaption[seat]);
        for (int row = 0; row < 4; ++row)
            SetFittingText(SuitLbl[pos][row], Viewer.Hand[seat][RowSuit[row]], SuitGlyph[pos][row]->font());
        WonShape[pos]->setVisible(Viewer.Leader == seat);

        const std::string& card = Viewer.Played[seat];
        const int suit = tw::ViewerCardSuit(card);
        const bool shown = !card.empty() && suit >= 0;
        Card1Lbl[pos]->setVisible(shown);
        Card2Lbl[pos]->setVisible(shown);
        if (shown) {
            Card1Lbl[pos]->setText(QString::fromUtf8(SuitSymbol[suit]));
            Card2Lbl[pos]->setText(Q(tw::ViewerCardRank(card)));
            SetColour(Card1Lbl[pos], SuitColour(suit));
            SetColour(Card2Lbl[pos], SuitColour(suit));
        }
    }

    SetText(BoradNoLbl, l.Board);
    SetText(DealerLbl, l.Dealer);
    SetText(ContractLabel, l.Contract);
    const bool contract = l.BidImage >= 0 && l.BidImage < 35;
    ContractPanel->setVisible(contract);
    if (contract) {
        const QPixmap& bid = tw::Pictures().SmallBid[l.BidImage];
        ContractImage->setPixmap(bid);
        ContractImage->resize(bid.size());
        ContractPanel->setGeometry(ContractLabel->x() + ContractLabel->width() + 4, 8, bid.width() + 2,
                                   bid.height() + 2);
    }
    SetText(DeclarerLbl, l.Declarer);
    SetText(MakeDownLbl, l.MakeDown);
    SetText(ScoreLbl, l.Score);
    int panelWidth = 200;
    for (QWidget* w : std::initializer_list<QWidget*>{DeclarerLbl, MakeDownLbl, ScoreLbl, ContractPanel})
        if (w->isVisibleTo(Panel2)) panelWidth = std::max(panelWidth, w->x() + w->width() + 8);
    Panel2->resize(panelWidth, Panel2->height());

    SetText(Label18, l.SideNS);
    SetText(Label19, l.SideEW);
    SetText(TrickNsLabel, std::to_string(Viewer.TricksNS));
    SetText(TrickEwLabel, std::to_string(Viewer.TricksEW));
    if (Viewer.ClaimTerm) SetText(ClaimLbl, Term(Viewer.ClaimTerm));
    ClaimLbl->setVisible(Viewer.ClaimTerm != 0);

    const bool steps = tw::ViewerButtonsEnabled();
    for (QPushButton* b : {StartPosButton, PrevCardButton, NextCardButton, AutomateButton}) b->setEnabled(steps);
    StopButton->setEnabled(tw::ViewerHasPlay());
    CloseButton->setEnabled(tw::ViewerCanClose());
    TrackBar1->blockSignals(true);
    TrackBar1->setValue(Viewer.Speed);
    TrackBar1->blockSignals(false);
}

void TFormAnim::SyncTimer() {
    if (Viewer.TimerArmed)
        Timer->start(Viewer.TimerInterval);
    else
        Timer->stop();
}

void TFormAnim::StartPosButtonClick() {
    tw::ViewerStartPos();
    SyncTimer();
    Render();
}

void TFormAnim::PrevCardButtonClick() {
    tw::ViewerPrevCard();
    SyncTimer();
    Render();
}

void TFormAnim::StopButtonClick() {
    tw::ViewerStop();
    SyncTimer();
    Render();
}

void TFormAnim::NextCardButtonClick() {
    tw::ViewerNextCard();
    SyncTimer();
    Render();
}

void TFormAnim::AutomateButtonClick() {
    tw::ViewerAutomate();
    SyncTimer();
    Render();
}

void TFormAnim::TrackBar1Change(int position) { tw::ViewerSetSpeed(position); }

void TFormAnim::CloseButtonClick() { close(); }

void TFormAnim::TimerTimer() {
    tw::ViewerTimerTick();
    SyncTimer();
    Render();
}

void TFormAnim::closeEvent(QCloseEvent* event) {
    if (!tw::ViewerCanClose()) {
        event->ignore();
        return;
    }
    tw::ViewerClosed();
    Timer->stop();
    QWidget::closeEvent(event);
}

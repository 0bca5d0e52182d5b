/*
 * Builds the score box of a finished deal as a non-modal, fixed-size dialog with every widget
 * placed by hand: four lines naming the deal, six labelled values in a right-aligned column, a
 * sunken closed-room panel, a continuation message and a row of buttons. Fill copies a
 * ScoreBoxView into the labels and decides which optional parts show. ApplyTerms sets the fixed
 * words and refills an open box from the flow's current view. ArrangeButtons must follow any
 * change of caption or visibility, because the button widths and the box width come from them. The
 * three hook buttons only call their std::function.
 */
#include "score/Unitsc.h"

#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <algorithm>

#include "flow/game_flow.h"
#include "model/captions_qt.h"
#include "model/terms.h"
#include "score/comparison_panel.h"

namespace {
// Score column geometry: names start at x 200, values fill x 330..430 right-aligned, and rows are
// 26 apart from y 14, so row 5 starts at 144 before the Total row's extra offset.
constexpr int ValueLeft = 330, ValueWidth = 100, NameLeft = 200, LineTop = 14, LineStep = 26;
// The closed-room panel below the contract lines and left of the score column; a line longer
// than the panel is wide goes on in the next row.
constexpr int ImpLeft = 12, ImpTop = 120, ImpWidth = 182, ImpHeight = 118, ImpPad = 5;

// The parent owns the label and Qt deletes it with the parent; its size is set later, by
// adjustSize or SetValue.
QLabel* NewLabel(QWidget* parent, const char* name, int x, int y) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->move(x, y);
    return l;
}

// Keeps the label's current y and gives it the whole 100-pixel value column, so every figure ends
// at x 430 whatever the width of its text.
void SetValue(QLabel* l, const std::string& text) {
    tw::SetLabelCaption(l, 3, text);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setGeometry(ValueLeft, l->y(), ValueWidth, 20);
}
}  // namespace

TFormSc::TFormSc(QWidget* parent) : QDialog(parent) {
    setObjectName("FormSc");
    setModal(false);
    // Only the height stays fixed; ArrangeButtons may widen the box when the buttons' words need
    // more room.
    setFixedSize(453, 293);

    BoardNo = NewLabel(this, "BoardNo", 16, LineTop);
    Contract = NewLabel(this, "Contract", 16, LineTop + LineStep);
    Declarer = NewLabel(this, "Declarer", 16, LineTop + 2 * LineStep);
    MadeDown = NewLabel(this, "MadeDown", 16, LineTop + 3 * LineStep);

    QLabel** names[6] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6};
    QLabel** values[6] = {&TrickPt, &PartScore, &Game, &Slam, &Undertrick, &Total};
    const char* nameIds[6] = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"};
    const char* valueIds[6] = {"TrickPt", "PartScore", "Game", "Slam", "Undertrick", "Total"};
    for (int i = 0; i < 6; ++i) {
        // Rows 0..4 sit 26 apart; the Total row (i 5) is pushed 12 further down to leave room for
        // the rule above it: 14 + 5*26 + 12 = 156.
        const int y = LineTop + i * LineStep + (i == 5 ? 12 : 0);
        *names[i] = NewLabel(this, nameIds[i], NameLeft, y);
        *values[i] = NewLabel(this, valueIds[i], ValueLeft, y);
        // A first value gives each value label its geometry before any Fill.
        SetValue(*values[i], "0");
    }
    auto* rule = new QFrame(this);
    rule->setObjectName("TotalRule");
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    // The rule spans from the names' left edge to the values' right edge (430 - 200 = 230 wide) at
    // y 146, inside the 12-pixel gap above Total.
    rule->setGeometry(NameLeft, LineTop + 5 * LineStep + 2, ValueLeft + ValueWidth - NameLeft, 4);

    ImpPanel = new QFrame(this);
    ImpPanel->setObjectName("ImpPanel");
    ImpPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ImpPanel->setGeometry(ImpLeft, ImpTop, ImpWidth, ImpHeight);
    // These labels are children of the panel, so their positions are relative to it; all start at
    // the padding, and FillImpPanel stacks them.
    QLabel** impLines[6] = {&ImpLine0, &ImpLine1, &ImpLine3, &ImpLine4, &ImpLine5, &ImpLine5d};
    const char* impIds[6] = {"ImpLine0", "ImpLine1", "ImpLine3", "ImpLine4", "ImpLine5", "ImpLine5d"};
    for (int k = 0; k < 6; ++k) {
        *impLines[k] = NewLabel(ImpPanel, impIds[k], ImpPad, ImpPad);
        (*impLines[k])->setWordWrap(true);
    }
    // Hidden until a Fill whose view asks for the panel.
    ImpPanel->hide();

    ContinuationMsg = NewLabel(this, "ContinuationMsg", 200, 196);
    ContinuationMsg->hide();

    ClosedRoomBtn = new QPushButton(this);
    ClosedRoomBtn->setObjectName("ClosedRoomBtn");
    // Hidden until a Fill asks for it; while hidden, ArrangeButtons reserves no room for it.
    ClosedRoomBtn->hide();
    BitBtn2 = new QPushButton(this);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName("BitBtn1");
    // Enter closes the box.
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormSc::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormSc::BitBtn2Click);
    connect(ClosedRoomBtn, &QPushButton::clicked, this, &TFormSc::ClosedRoomBtnClick);
    AnalysisBtn = new QPushButton(this);
    AnalysisBtn->setObjectName("AnalysisBtn");
    connect(AnalysisBtn, &QPushButton::clicked, this, &TFormSc::AnalysisBtnClick);
    // ApplyTerms sets the captions that ArrangeButtons measures, so it must run after every button
    // exists.
    ApplyTerms();
}

void TFormSc::ApplyTerms() {
    setWindowTitle(tw::Q(tw::Term(410)));
    QLabel* names[6] = {Label1, Label2, Label3, Label4, Label5, Label6};
    // Term numbers for Label1..Label6, in the same order as the names array.
    const int terms[6] = {412, 413, 414, 807, 415, 416};
    for (int i = 0; i < 6; ++i) {
        tw::SetLabelCaption(names[i], 3, tw::Term(terms[i]));
        // Each name's width follows its words in the current language.
        names[i]->adjustSize();
    }
    tw::SetLabelCaption(ContinuationMsg, 3, tw::Term(420) + "\n" + tw::Term(421));
    ContinuationMsg->adjustSize();
    tw::SetBitBtnCaption(ClosedRoomBtn, 3, tw::Term(138));
    tw::SetBitBtnCaption(BitBtn2, 3, tw::Term(137));
    tw::SetBitBtnCaption(BitBtn1, 3, tw::Term(3));
    tw::SetBitBtnCaption(AnalysisBtn, 3, tw::Term(710));
    ArrangeButtons();
    // An open box shows its deal in the new words.
    if (isVisible()) Fill(tw::Flow.ScoreBox);
}

// Sets the four deal lines and the six values, then the closed-room panel and the visibility of
// the optional parts. ArrangeButtons runs after ClosedRoomBtn's visibility is set, because that
// visibility decides the box width.
void TFormSc::Fill(const tw::ScoreBoxView& v) {
    const std::pair<QLabel*, const std::string*> lines[4] = {
        {BoardNo, &v.BoardNo}, {Contract, &v.Contract}, {Declarer, &v.Declarer}, {MadeDown, &v.MadeDown}};
    for (const auto& [label, text] : lines) {
        tw::SetLabelCaption(label, 3, *text);
        label->adjustSize();
    }
    SetValue(TrickPt, v.TrickPt);
    SetValue(PartScore, v.PartScore);
    SetValue(Game, v.Game);
    SetValue(Slam, v.Slam);
    SetValue(Undertrick, v.Undertrick);
    SetValue(Total, v.Total);
    FillImpPanel(v.Imp);
    ImpPanel->setVisible(v.ImpPanel);
    ClosedRoomBtn->setVisible(v.ClosedRoomBtn);
    ArrangeButtons();
    ContinuationMsg->setVisible(v.ContinuationMsg);
    // Each hook button is enabled by whether its std::function is set at the time of this Fill; a
    // hook set later leaves its button disabled until the next Fill.
    BitBtn2->setEnabled(static_cast<bool>(OnScoreSheet));
    ClosedRoomBtn->setEnabled(static_cast<bool>(OnClosedRoom));
    AnalysisBtn->setEnabled(static_cast<bool>(OnAnalysis));
}

// Stacks the non-empty lines top to bottom, each wrapped to the panel's inner width (182 - 2*5 =
// 172) and as tall as its wrapped text, so a line that needs two rows pushes the rest down. Empty
// lines are hidden and take no room.
void TFormSc::FillImpPanel(const tw::ImpPanelView& p) {
    const std::pair<QLabel*, const std::string*> lines[6] = {{ImpLine0, &p.Line0}, {ImpLine1, &p.Line1},
                                                             {ImpLine3, &p.Line3}, {ImpLine4, &p.Line4},
                                                             {ImpLine5, &p.Line5}, {ImpLine5d, &p.Line5d}};
    const int width = ImpWidth - 2 * ImpPad;
    int y = ImpPad;
    for (const auto& [label, text] : lines) {
        tw::SetLabelCaption(label, 3, *text);
        // The title stands out; the lines under it are plain, so that they fit the panel.
        QFont font = label->font();
        // The font is set on every call, so only the title line is ever bold.
        font.setBold(label == ImpLine0);
        label->setFont(font);
        label->setVisible(!text->empty());
        if (text->empty()) continue;
        // heightForWidth gives a useful height because word wrap was switched on in the
        // constructor.
        const int height = label->heightForWidth(width);
        label->setGeometry(ImpPad, y, width, height);
        y += height;
    }
}

void TFormSc::ShowScore(const tw::ScoreBoxView& view, QWidget* mainWindow, bool largeTable, double scale) {
    Fill(view);
    if (mainWindow) {
        QWidget* client = mainWindow;
        // For a QMainWindow the top offset is measured from its central widget, below any menu and
        // tool bars; for any other widget, from the widget itself.
        if (auto* mw = qobject_cast<QMainWindow*>(mainWindow); mw && mw->centralWidget()) client = mw->centralWidget();
        const int clientTop = client->mapToGlobal(QPoint(0, 0)).y();
        // Example: on the normal table at scale 1.5 the box goes qRound(97.5) = 98 right of the
        // frame's left edge and qRound(130.5) = 131 below the client top.
        move(mainWindow->frameGeometry().left() + qRound((largeTable ? 122 : 65) * scale),
             clientTop + qRound((largeTable ? 105 : 87) * scale));
    }
    // Clearing the minimized flag lets show bring back a minimized box; raise and activateWindow
    // then put it in front with the focus.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TFormSc::ArrangeButtons() {
    // The buttons as wide as their words, the box wider where the buttons shown need it.
    const std::pair<QPushButton*, int> buttons[4] = {
        {ClosedRoomBtn, 176}, {AnalysisBtn, 100}, {BitBtn2, 112}, {BitBtn1, 100}};
    // Each button takes its floor width, or its caption's width plus 24 if that is more. The '&'
    // mnemonic marks are not drawn, so they are removed before measuring.
    for (const auto& [b, least] : buttons)
        b->resize(std::max(least, QFontMetrics(b->font()).horizontalAdvance(b->text().remove('&')) + 24), 32);
    const int closedRoom = ClosedRoomBtn->isHidden() ? 0 : ClosedRoomBtn->width() + 24;
    // 16 left margin, the closed-room button and a 24 gap if shown, the other three buttons 10
    // apart, and a 15 right margin, never less than 453. Example: closed room hidden, widths 100,
    // 112 and 100 give 363, so the width stays 453.
    const int w = std::max(453, 16 + closedRoom + AnalysisBtn->width() + 10 + BitBtn2->width() + 10 +
                                    BitBtn1->width() + 15);
    setFixedSize(w, 293);
    // Laid out from the right: with w 453, Close goes to x 338, Score Sheet to 216 and Analysis to
    // 106, all on y 244.
    BitBtn1->move(w - 15 - BitBtn1->width(), 244);
    BitBtn2->move(BitBtn1->x() - 10 - BitBtn2->width(), 244);
    AnalysisBtn->move(BitBtn2->x() - 10 - AnalysisBtn->width(), 244);
    // This button always sits at the left margin, whether it is shown or not.
    ClosedRoomBtn->move(16, 244);
}

void TFormSc::BitBtn1Click() { close(); }

void TFormSc::BitBtn2Click() {
    // An unset hook makes the click do nothing; Fill also leaves the button disabled then.
    if (OnScoreSheet) OnScoreSheet();
}

void TFormSc::ClosedRoomBtnClick() {
    if (OnClosedRoom) OnClosedRoom();
}

void TFormSc::AnalysisBtnClick() {
    if (OnAnalysis) OnAnalysis();
}

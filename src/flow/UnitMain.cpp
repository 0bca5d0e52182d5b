/*
 * Builds the main table window and hands every user action to the game flow. Each menu command,
 * table button, card click, key press and timer tick calls a flow function, then AfterEvent
 * redraws everything from the flow's TableView, re-arms the one-shot timer and shows the score box
 * when a deal has finished. Render is the only place that maps view state onto widgets and menu
 * enablement, and it uses bindings_ to pair each bound action with its MenuCmd. Widgets carry
 * their term and font slot as properties, so ApplyTerms can relabel them and reset their fonts
 * after a language change. Dialogs and side windows are created once in the constructor and
 * reused.
 */
#include "flow/UnitMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFileDialog>
#include <QFontInfo>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeView>
#include <QtMath>
#include <algorithm>

#include "deal/Unitcnd1.h"
#include "deal/Unitsvhn.h"
#include "deal/pbn_file.h"
#include "flow/UnitCont.h"
#include "flow/UnitLevl.h"
#include "flow/UnitSign.h"
#include "flow/UnitTarg.h"
#include "flow/Unitdcls.h"
#include "flow/Unitpmod.h"
#include "flow/Unitsbrd.h"
#include "flow/Unitseat.h"
#include "flow/Unitvpla.h"
#include "flow/game_flow.h"
#include "flow/pictures_qt.h"
#include "flow/table_layout.h"
#include "info/UnitCBS.h"
#include "info/UnitHowP.h"
#include "info/UnitHtml.h"
#include "info/UnitLang.h"
#include "info/Unitabou.h"
#include "model/captions_qt.h"
#include "model/game.h"
#include "model/settings.h"
#include "model/terms.h"
#include "platform/folders.h"
#include "platform/platform.h"
#include "score/UnitAnly.h"
#include "score/Unitsc.h"
#include "score/Unitscp1.h"
#include "score/Unitscp2.h"
#include "teammatch/UnitAnim.h"
#include "teammatch/UnitCinf.h"
#include "teammatch/Unitintr.h"
#include "teammatch/Unitscrm.h"
#include "teammatch/team_match.h"
#include "teammatch/viewer.h"

using tw::Q;
using tw::Term;

namespace {

const QColor Felt = tw::FeltColour;
const QColor PanelFace = tw::PanelFaceColour;
const QColor PanelText = tw::PanelTextColour;
const QColor DarkFelt = tw::DarkFeltColour;
const QColor TurnColour(127, 255, 212);  // as the select mark: the seat that plays now
// Pen width of the turn mark's frame. The mark is made 2 * FramePen larger than a side label and
// moved FramePen up and left, so the frame surrounds the label.
constexpr int FramePen = 3;

// Menu texts, labels and panes remember their term and font slot, so that a change of language
// can set them again.
constexpr const char* TermProperty = "term";
constexpr const char* SlotProperty = "slot";

// Makes a menu action with its term's text and stores the term number, so ApplyTerms can relabel
// it. The action starts disabled; Render enables it from the view if it is bound.
QAction* AddCommand(QMenu* menu, const char* name, int term, const QKeySequence& shortcut = {}) {
    QAction* a = menu->addAction(Q(Term(term)));
    a->setObjectName(name);
    a->setProperty(TermProperty, term);
    if (!shortcut.isEmpty()) a->setShortcut(shortcut);
    a->setEnabled(false);  // each command is enabled by the state of the game
    return a;
}

QMenu* AddSubmenu(QWidget* parent, const char* name, int term) {
    QMenu* m = nullptr;
    // A menu bar and a menu add submenus through different calls, so the parent's type picks the
    // call; any parent that is not a QMenuBar is taken to be a QMenu.
    if (auto* bar = qobject_cast<QMenuBar*>(parent))
        m = bar->addMenu(Q(Term(term)));
    else
        m = static_cast<QMenu*>(parent)->addMenu(Q(Term(term)));
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    // The term is stored on the submenu's own action, because ApplyTerms relabels actions.
    m->menuAction()->setProperty(TermProperty, term);
    return m;
}

// The file types of "Load Hand From File...": either kind of deal file, hand files, PBN files.
QStringList HandFileFilters() {
    using tw::DealFilesTerm, tw::PbnFilesTerm;
    return {Q(Term(DealFilesTerm)) + " (*.hnd *.pbn)", Q(Term(53)) + " (*.hnd)", Q(Term(PbnFilesTerm)) + " (*.pbn)"};
}

void Paint(QWidget* w, const QColor& background, const QColor& text) { tw::PaintWidget(w, background, text); }

// A frame with a raised 2-pixel border in the panel colours, placed at a rectangle of the table
// geometry.
QFrame* RaisedPanel(QWidget* parent, const char* name, const tw::Rect& r) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameStyle(QFrame::Panel | QFrame::Raised);
    f->setLineWidth(2);
    Paint(f, PanelFace, PanelText);
    f->setGeometry(r.Left, r.Top, r.Width, r.Height);
    return f;
}

// Stores the font slot on the label, so ApplyTerms can give it the slot's font again after a
// language change.
QLabel* MakeLabel(QWidget* parent, const char* name, int slot, int x, int y) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFont(tw::SlotFont(slot));
    l->setProperty(SlotProperty, slot);
    l->move(x, y);
    return l;
}

// Render calls this on every event, so only a changed text is set. Resizing keeps the label as
// wide as its new text.
void SetText(QLabel* l, const std::string& text) {
    const QString t = Q(text);
    if (l->text() != t) {
        l->setText(t);
        l->adjustSize();
    }
}

// Pixmaps are compared by cache key, so an unchanged card face or bid picture is not set again on
// every redraw.
void SetPixmap(QLabel* l, const QPixmap& p) {
    if (!l->pixmap().isNull() && l->pixmap().cacheKey() == p.cacheKey()) return;
    l->setPixmap(p);
}

const QString TableButtonStyle =
    "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fbf3d5, stop:1 #e3cf8e);"
    " color: #2b2410; border: 1px solid #6b5a22; border-radius: 4px; }"
    "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fffbe8, stop:1 #efdca0); }"
    "QPushButton:pressed { background: #d8c27c; }";

}  // namespace

// ---- TImage, TShape ----------------------------------------------------------------------

void TImage::mousePressEvent(QMouseEvent* event) {
    // A left press is consumed and turned into clicked(). Any other button gets the normal QLabel
    // handling.
    if (event->button() == Qt::LeftButton) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::mousePressEvent(event);
}

TShape::TShape(Kind kind, QColor brush, QColor pen, QWidget* parent)
    : QWidget(parent), kind_(kind), brush_(brush), pen_(pen) {
    // Shapes lie over cards and labels, so clicks pass through them to the widgets beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::setBrush(QColor brush) {
    // Repaints only when the colour really changes, because Render sets the bar colours on every
    // event.
    if (brush == brush_) return;
    brush_ = brush;
    update();
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Rectangles are drawn without antialiasing, in line with the scaled view, which leaves fills
    // unsmoothed so that adjacent edges do not show as seams.
    p.setRenderHint(QPainter::Antialiasing, kind_ != Rectangle);
    p.setBrush(brush_);
    // An invalid pen colour means no outline at all.
    p.setPen(pen_.isValid() ? QPen(pen_, 1) : QPen(Qt::NoPen));
    // Inset by half a pixel, so a 1-pixel outline falls on whole pixels inside the widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    switch (kind_) {
        case Rectangle:
            p.drawRect(r);
            break;
        case RoundRect:
            p.drawRoundedRect(r, 5, 5);
            break;
        case Circle:
            p.drawEllipse(r);
            break;
        case Frame:
            // The frame is an outline only, drawn in the pen colour at FramePen width. It is inset
            // by half the pen, so the thick stroke stays inside the widget.
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(pen_, FramePen));
            p.drawRect(QRectF(rect()).adjusted(FramePen / 2.0, FramePen / 2.0, -FramePen / 2.0, -FramePen / 2.0));
            break;
    }
}

// ---- TFormMain ---------------------------------------------------------------------------

TFormMain::TFormMain(int tableSize, double scale, QWidget* parent)
    : QMainWindow(parent), tableSize_(tableSize), scale_(scale > 0 ? scale : 1.0) {
    setObjectName("FormMain");
    setWindowTitle("Lumen Tarnwick");
    CreateMenu();
    CreateTable();
    CreatePanels();
    CreateStatusBar();
    // Scaling must come after the table is built, because it moves the finished table into a
    // graphics view.
    if (scale_ != 1.0) ScaleTable();
    // The window takes its size from its contents and cannot be resized by the user.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // Single-shot: after each event AfterEvent starts it again for as long as the flow keeps it
    // armed.
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &TFormMain::Timer1Timer);

    FormSc = new TFormSc(this);
    FormScP1 = new TFormScP1(this);
    FormScP2 = new TFormScP2(this);
    DilgSvHn = new TDilgSvHn(this);
    // The score box reaches the main window's commands through these callbacks.
    FormSc->OnScoreSheet = [this] { ScoreSheetCmdClick(); };
    FormSc->OnAnalysis = [this] { AnalysisCmdClick(); };
    FormAnly = new TFormAnly(this);
    DilgTarg = new TDilgTarg(this);
    DilgCont = new TDilgCont(this);
    DilgSbrd = new TDilgSbrd(this);
    DilgDcls = new TDilgDcls(this);
    DilgVpla = new TDilgVpla(this);
    DilgPmod = new TDilgPmod(this);
    DilgSeat = new TDilgSeat(this);
    DilgLevl = new TDilgLevl(this);
    DilgSign = new TDilgSign(this);
    DilgHowP = new TDilgHowP(this);
    DilgScrm = new TDilgScrm(this);
    DilgCinf = new TDilgCinf(this);
    DilgIntr = new TDilgIntr(this);
    // Showing the closed room's play changes the flow's state, so the table is redrawn afterwards.
    FormSc->OnClosedRoom = [this] {
        tw::ShowClosedRoomOfDeal(tw::Flow.ScoreBox.Position);
        AfterEvent();
    };
    DilgCnd1 = new TDilgCnd1(this);
    FormAnim = new TFormAnim(this);
    DilgLang = new TDilgLang(this);
    DilgLang->TableSize = tableSize_;
    FormHtml = new TFormHtml(this);
    DilgAbou = new TDilgAbou(this);
    DilgSBC = new TDilgSBC(this);
    OpenHandDialog = new QFileDialog(this);
    OpenHandDialog->setObjectName("OpenHandDialog");
    // Qt's own dialog rather than the platform's, so that FitHandDialog can find its tree view by
    // object name and size the columns.
    OpenHandDialog->setOption(QFileDialog::DontUseNativeDialog);
    OpenHandDialog->setFileMode(QFileDialog::ExistingFile);
    OpenHandDialog->setAcceptMode(QFileDialog::AcceptOpen);
    OpenHandDialog->setDirectory(QString::fromStdString(tw::HandsFolder()));

    BindMenus();
    // The filter is installed on the whole application, so eventFilter sees presses on the table
    // and key presses on any widget.
    qApp->installEventFilter(this);
}

void TFormMain::CreateMenu() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");

    NewSessionCmd = AddSubmenu(MainMenu1, "NewSessionCmd", 110);
    PracticeCmd = AddSubmenu(NewSessionCmd, "PracticeCmd", 111);
    AutomaticDeal1 = AddCommand(PracticeCmd, "AutomaticDeal1", 115);
    RestrictedDeal1 = AddCommand(PracticeCmd, "RestrictedDeal1", 116);
    LoadHandFromFile1 = AddCommand(PracticeCmd, "LoadHandFromFile1", 117);
    TeamMatchCmd = AddSubmenu(NewSessionCmd, "TeamMatchCmd", 112);
    AutomaticDeal2 = AddCommand(TeamMatchCmd, "AutomaticDeal2", 115);
    RestrictedDeal2 = AddCommand(TeamMatchCmd, "RestrictedDeal2", 116);
    LoadHandFromFile2 = AddCommand(TeamMatchCmd, "LoadHandFromFile2", 117);
    NewSessionCmd->addSeparator()->setObjectName("N1");
    ContinuationOfTheLastSessionCmd = AddCommand(NewSessionCmd, "ContinuationOfTheLastSessionCmd", 118);
    NewSessionCmd->addSeparator()->setObjectName("N2");
    ExitCmd = AddCommand(NewSessionCmd, "ExitCmd", 113);
    // Exit is enabled at once, so it works before the first Render. Because it is also bound, from
    // then on the view decides its enablement like the other bound commands.
    ExitCmd->setEnabled(true);

    ActionsCmd = AddSubmenu(MainMenu1, "ActionsCmd", 120);
    HintCmd = AddCommand(ActionsCmd, "HintCmd", 121, QKeySequence("Ctrl+H"));
    UndoCmd = AddCommand(ActionsCmd, "UndoCmd", 122, QKeySequence("Ctrl+U"));
    ReviewPlayCmd = AddCommand(ActionsCmd, "ReviewPlayCmd", 123);
    ActionsCmd->addSeparator()->setObjectName("N3");
    ClaimCmd = AddCommand(ActionsCmd, "ClaimCmd", 124, QKeySequence(Qt::Key_F2));
    ConcedeCmd = AddCommand(ActionsCmd, "ConcedeCmd", 125, QKeySequence(Qt::Key_F3));
    ActionsCmd->addSeparator()->setObjectName("N4");
    RebidCmd = AddCommand(ActionsCmd, "RebidCmd", 802, QKeySequence("Ctrl+D"));
    ReplayCmd = AddCommand(ActionsCmd, "ReplayCmd", 127, QKeySequence("Ctrl+P"));
    NextBoardCmd = AddCommand(ActionsCmd, "NextBoardCmd", 128, QKeySequence("Ctrl+N"));
    SelectBoardCmd = AddCommand(ActionsCmd, "SelectBoardCmd", 129);
    CancelandExposeCmd = AddCommand(ActionsCmd, "CancelandExposeCmd", 130);
    ActionsCmd->addSeparator()->setObjectName("N5");
    SaveHandsCmd = AddCommand(ActionsCmd, "SaveHandsCmd", 131);
    PrintHandsCmd = AddCommand(ActionsCmd, "PrintHandsCmd", 132);

    ScoreCmd = AddSubmenu(MainMenu1, "ScoreCmd", 135);
    LastBoardCmd = AddCommand(ScoreCmd, "LastBoardCmd", 136);
    ScoreSheetCmd = AddCommand(ScoreCmd, "ScoreSheetCmd", 137, QKeySequence(Qt::Key_F6));
    AnalysisCmd = AddCommand(ScoreCmd, "AnalysisCmd", 710);
    ScoreCmd->addSeparator()->setObjectName("N6");
    ViewClosedRoomPlayCmd = AddCommand(ScoreCmd, "ViewClosedRoomPlayCmd", 138, QKeySequence("Ctrl+C"));

    OptionsCmd = AddSubmenu(MainMenu1, "OptionsCmd", 140);
    ShowAllHandsCmd = AddCommand(OptionsCmd, "ShowAllHandsCmd", 141, QKeySequence("Ctrl+V"));
    ShowAllHandsCmd->setCheckable(true);
    // Check marks start from the saved options, and Render sets them again after every event.
    ShowAllHandsCmd->setChecked(tw::Opt.HandDisplayMode == 1);
    ShowHCPCmd = AddCommand(OptionsCmd, "ShowHCPCmd", 810);
    ShowHCPCmd->setCheckable(true);
    ShowHCPCmd->setChecked(tw::Opt.ShowHCPMode == 1);
    OptionsCmd->addSeparator()->setObjectName("N7");
    PlayerModeCmd = AddCommand(OptionsCmd, "PlayerModeCmd", 142);
    ChangeSeatCmd = AddCommand(OptionsCmd, "ChangeSeatCmd", 143);
    LevelCmd = AddCommand(OptionsCmd, "LevelCmd", 144);
    SignalsCmd = AddCommand(OptionsCmd, "SignalsCmd", 145);
    LanguageCmd = AddCommand(OptionsCmd, "LanguageCmd", 660);
    OptionsCmd->addSeparator()->setObjectName("N8");
    SaveOptionSettingCmd = AddCommand(OptionsCmd, "SaveOptionSettingCmd", 146);

    HelpCmd = AddSubmenu(MainMenu1, "HelpCmd", 150);
    HowtoPlayCardCmd = AddCommand(HelpCmd, "HowtoPlayCardCmd", 151);
    HelpCmd->addSeparator()->setObjectName("N9");
    WhatisTarnwickCmd = AddCommand(HelpCmd, "WhatisTarnwickCmd", 152);
    WhatisTeamMatchCmd = AddCommand(HelpCmd, "WhatisTeamMatchCmd", 153);
    HandFileFormatCmd = AddCommand(HelpCmd, "HandFileFormatCmd", 154);
    ContractBridgeSoftwareCmd = AddCommand(HelpCmd, "ContractBridgeSoftwareCmd", 157);
    HelpCmd->addSeparator()->setObjectName("N10");
    AboutCmd = AddCommand(HelpCmd, "AboutCmd", 159);
}

void TFormMain::BindMenus() {
    using tw::MenuCmd;
    // Each bound action is recorded with its command, so that Render can set its enablement from
    // v.MenuEnabled.
    auto bind = [&](MenuCmd cmd, QAction* action, void (TFormMain::*slot)()) {
        connect(action, &QAction::triggered, this, slot);
        bindings_.push_back({static_cast<int>(cmd), action});
    };
    bind(MenuCmd::Practice, AutomaticDeal1, &TFormMain::AutomaticDeal1Click);
    bind(MenuCmd::Practice, RestrictedDeal1, &TFormMain::RestrictedDeal1Click);
    bind(MenuCmd::Practice, LoadHandFromFile1, &TFormMain::LoadHandFromFile1Click);
    bind(MenuCmd::TeamMatch, AutomaticDeal2, &TFormMain::AutomaticDeal2Click);
    bind(MenuCmd::TeamMatch, RestrictedDeal2, &TFormMain::RestrictedDeal2Click);
    bind(MenuCmd::TeamMatch, LoadHandFromFile2, &TFormMain::LoadHandFromFile2Click);
    bind(MenuCmd::Continuation, ContinuationOfTheLastSessionCmd, &TFormMain::ContinuationOfTheLastSessionCmdClick);
    bind(MenuCmd::ViewClosedRoomPlay, ViewClosedRoomPlayCmd, &TFormMain::ViewClosedRoomPlayCmdClick);
    bind(MenuCmd::Hint, HintCmd, &TFormMain::HintCmdClick);
    bind(MenuCmd::Undo, UndoCmd, &TFormMain::UndoCmdClick);
    bind(MenuCmd::ReviewPlay, ReviewPlayCmd, &TFormMain::ReviewPlayCmdClick);
    bind(MenuCmd::Claim, ClaimCmd, &TFormMain::ClaimCmdClick);
    bind(MenuCmd::Concede, ConcedeCmd, &TFormMain::ConcedeCmdClick);
    bind(MenuCmd::Replay, ReplayCmd, &TFormMain::ReplayCmdClick);
    bind(MenuCmd::ShowAllHands, ShowAllHandsCmd, &TFormMain::ShowAllHandsCmdClick);
    bind(MenuCmd::ShowHCP, ShowHCPCmd, &TFormMain::ShowHCPCmdClick);
    bind(MenuCmd::PlayerMode, PlayerModeCmd, &TFormMain::PlayerModeCmdClick);
    bind(MenuCmd::ChangeSeat, ChangeSeatCmd, &TFormMain::ChangeSeatCmdClick);
    bind(MenuCmd::Level, LevelCmd, &TFormMain::LevelCmdClick);
    bind(MenuCmd::Signals, SignalsCmd, &TFormMain::SignalsCmdClick);
    bind(MenuCmd::SaveOptionSetting, SaveOptionSettingCmd, &TFormMain::SaveOptionSettingCmdClick);
    // The Help menu and the language are always there.
    auto always = [&](QAction* action, void (TFormMain::*slot)()) {
        connect(action, &QAction::triggered, this, slot);
        // These actions are never added to bindings_, so Render never disables them.
        action->setEnabled(true);
    };
    always(HowtoPlayCardCmd, &TFormMain::HowtoPlayCardCmdClick);
    always(WhatisTarnwickCmd, &TFormMain::WhatisTarnwickCmdClick);
    always(WhatisTeamMatchCmd, &TFormMain::WhatisTeamMatchCmdClick);
    always(HandFileFormatCmd, &TFormMain::HandFileFormatCmdClick);
    always(ContractBridgeSoftwareCmd, &TFormMain::ContractBridgeSoftwareCmdClick);
    always(AboutCmd, &TFormMain::AboutCmdClick);
    always(LanguageCmd, &TFormMain::LanguageCmdClick);
    bind(MenuCmd::Exit, ExitCmd, &TFormMain::ExitCmdClick);
    bind(MenuCmd::Rebid, RebidCmd, &TFormMain::RebidCmdClick);
    bind(MenuCmd::NextBoard, NextBoardCmd, &TFormMain::NextBoardCmdClick);
    bind(MenuCmd::SelectBoard, SelectBoardCmd, &TFormMain::SelectBoardCmdClick);
    bind(MenuCmd::CancelandExpose, CancelandExposeCmd, &TFormMain::CancelandExposeCmdClick);
    bind(MenuCmd::LastBoard, LastBoardCmd, &TFormMain::LastBoardCmdClick);
    bind(MenuCmd::ScoreSheet, ScoreSheetCmd, &TFormMain::ScoreSheetCmdClick);
    bind(MenuCmd::Analysis, AnalysisCmd, &TFormMain::AnalysisCmdClick);
    bind(MenuCmd::SaveHands, SaveHandsCmd, &TFormMain::SaveHandsCmdClick);
    bind(MenuCmd::PrintHands, PrintHandsCmd, &TFormMain::PrintHandsCmdClick);
}

void TFormMain::CreateTable() {
    const tw::TableGeometry& g = tw::Geometry(tableSize_);
    Table = new QWidget(this);
    Table->setObjectName("Table");
    Paint(Table, Felt, Qt::white);
    // The table leaves the status bar's height free within the geometry's client area.
    Table->setFixedSize(g.ClientWidth, g.ClientHeight - g.StatusHeight);
    setCentralWidget(Table);

    UpperLine = new QFrame(Table);
    UpperLine->setObjectName("UpperLine");
    UpperLine->setGeometry(g.UpperLine.Left, g.UpperLine.Top, g.UpperLine.Width, g.UpperLine.Height);
    Paint(UpperLine, DarkFelt, Qt::white);

    SessionStartLabel = MakeLabel(Table, "SessionStartLabel", 1, g.SessionStartLabel.X, g.SessionStartLabel.Y);
    tw::SetLabelCaption(SessionStartLabel, 1, Term(100) + "\n" + Term(101) + "\n" + Term(102));
    // A notice of its own, readable over the exposed hands of the session's last deal.
    SessionStartLabel->setStyleSheet(
        "color: yellow; background: rgba(10, 80, 36, 225); border: 1px solid rgba(255, 255, 0, 110);"
        " border-radius: 6px; padding: 5px 9px;");
    SessionStartLabel->adjustSize();

    CenterPanel = new QFrame(Table);
    CenterPanel->setObjectName("CenterPanel");
    CenterPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    CenterPanel->setLineWidth(2);
    Paint(CenterPanel, DarkFelt, Qt::white);
    CenterPanel->setGeometry(g.CenterPanel.Left, g.CenterPanel.Top, g.CenterPanel.Width, g.CenterPanel.Height);
    // The dealer mark is two pixels larger than a side label, so it rims the label. Render moves
    // it to the dealer's position.
    DealerSide = new TShape(TShape::Rectangle, QColor(255, 220, 0), QColor(120, 90, 0), CenterPanel);
    DealerSide->setObjectName("DealerSide");
    DealerSide->resize(tw::SideLabelWidth + 2, tw::SideLabelHeight + 2);
    DealerSide->hide();
    TurnMark = new TShape(TShape::Frame, QColor(), TurnColour, CenterPanel);
    TurnMark->setObjectName("TurnMark");
    // Larger than the dealer mark by one frame width on every side, so the two can sit on the same
    // label.
    TurnMark->resize(tw::SideLabelWidth + 2 + 2 * FramePen, tw::SideLabelHeight + 2 + 2 * FramePen);
    TurnMark->hide();
    for (int p = 0; p < 4; ++p) {
        SideLabel[p] = new QLabel(CenterPanel);
        SideLabel[p]->setObjectName(QString("SideLabel%1").arg(p));
        SideLabel[p]->setFont(tw::SlotFont(1));
        SideLabel[p]->setProperty(SlotProperty, 1);
        SideLabel[p]->setAlignment(Qt::AlignCenter);
        SideLabel[p]->setGeometry(tw::SideLabelPos[p].X, tw::SideLabelPos[p].Y, tw::SideLabelWidth,
                                  tw::SideLabelHeight);
        SideLabel[p]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    // One image per card, all hidden at first; RenderHands shows the cards that some hand layout
    // places. Every click goes to CardClickCB, which identifies the card from the sender.
    for (int c = 0; c < 52; ++c) {
        Image[c] = new TImage(Table);
        Image[c]->setObjectName(QString("Image%1").arg(c + 1));
        Image[c]->hide();
        connect(Image[c], &TImage::clicked, this, &TFormMain::CardClickCB);
    }
    for (int p = 0; p < 4; ++p) {
        PlayCard[p] = new TImage(Table);
        PlayCard[p]->setObjectName(QString("PlayCard%1").arg(p));
        PlayCard[p]->move(g.PlayCard[p].X, g.PlayCard[p].Y);
        PlayCard[p]->resize(g.CardWidth, g.CardHeight);
        PlayCard[p]->hide();
        // A click on a played card counts as a click on the table.
        connect(PlayCard[p], &TImage::clicked, this, &TFormMain::FormClick);
    }

    const bool large = tableSize_ == 2;
    DummyShape = new TShape(TShape::RoundRect, QColor(255, 248, 214), QColor(90, 70, 20), Table);
    DummyShape->setObjectName("DummyShape");
    DummyShape->hide();
    DummyLabel = new QLabel(Table);
    DummyLabel->setObjectName("DummyLabel");
    tw::SetLabelCaption(DummyLabel, 2, Term(168));
    DummyLabel->setStyleSheet("color: #3a2c08;");
    DummyLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Must follow SetLabelCaption, because it sizes the dummy mark to the caption's text.
    FitDummyMark();
    DummyLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    DummyLabel->hide();

    CardSelectMark = new TShape(TShape::Circle, QColor(127, 255, 212), QColor(0, 90, 70), Table);
    CardSelectMark->setObjectName("CardSelectMark");
    // The select dot is 9 pixels on the large table and 7 otherwise.
    CardSelectMark->resize(large ? 9 : 7, large ? 9 : 7);
    CardSelectMark->hide();

    ButtonBorder = new TShape(TShape::Rectangle, Qt::black, QColor(), Table);
    ButtonBorder->setObjectName("ButtonBorder");
    ButtonBorder->setGeometry(g.ButtonBorder.Left, g.ButtonBorder.Top, g.ButtonBorder.Width, g.ButtonBorder.Height);
    ButtonBorder->hide();
    // All three table buttons share one rectangle, and Render shows or hides each from the view.
    auto tableButton = [&](const char* name, int term, void (TFormMain::*slot)()) {
        auto* b = new QPushButton(Table);
        b->setObjectName(name);
        tw::SetButtonCaption(b, 1, Term(term));
        b->setStyleSheet(TableButtonStyle);
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(g.TableButton.Left, g.TableButton.Top, g.TableButton.Width, g.TableButton.Height);
        b->hide();
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    AuctionStartBtn = tableButton("AuctionStartBtn", 801, &TFormMain::AuctionStartBtnClick);
    PlayStartBtn = tableButton("PlayStartBtn", 162, &TFormMain::PlayStartBtnClick);
    ContinueBtn = tableButton("ContinueBtn", 163, &TFormMain::ContinueBtnClick);
}

void TFormMain::CreatePanels() {
    const tw::TableGeometry& g = tw::Geometry(tableSize_);
    const bool large = tableSize_ == 2;

    InfoPanel = RaisedPanel(Table, "InfoPanel", g.InfoPanel);
    BoardNoLabel = MakeLabel(InfoPanel, "BoardNoLabel", 1, g.InfoLabelLeft, g.BoardNoTop);
    DealerLabel = MakeLabel(InfoPanel, "DealerLabel", 1, g.InfoLabelLeft, g.DealerTop);
    ContractLabel = MakeLabel(InfoPanel, "ContractLabel", 1, g.InfoLabelLeft, g.ContractTop);
    DeclarerLabel = MakeLabel(InfoPanel, "DeclarerLabel", 1, g.InfoLabelLeft, g.DeclarerTop);
    ContractPanel = new QFrame(InfoPanel);
    ContractPanel->setObjectName("ContractPanel");
    ContractPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ContractPanel->setLineWidth(1);
    // The bid picture is scaled to end above the declarer's line.
    const int bidH = g.DeclarerTop - g.ContractPanel.Y - 3;
    // The width keeps the bid picture's proportions, 56:34 on the large table and 48:29 otherwise.
    // For example, a height of 29 on a small table gives 48 * 29 / 29 = 48, and the panel adds 1
    // pixel of frame on each side.
    const int bidW = (large ? 56 : 48) * bidH / (large ? 34 : 29);
    ContractPanel->setGeometry(g.ContractPanel.X, g.ContractPanel.Y, bidW + 2, bidH + 2);
    ContractImage = new QLabel(ContractPanel);
    ContractImage->setObjectName("ContractImage");
    ContractImage->setGeometry(1, 1, bidW, bidH);
    ContractImage->setScaledContents(true);
    InfoPanel->hide();

    AuctionPanel = RaisedPanel(Table, "AuctionPanel", g.AuctionPanel);
    // The labels are listed in the order N, S, E, W. Render builds its arrays in the same order
    // and indexes them by seat, so both places must keep that order.
    QLabel** hcp[4] = {&HCPLabelN, &HCPLabelS, &HCPLabelE, &HCPLabelW};
    QLabel** side[4] = {&SideLabelN, &SideLabelS, &SideLabelE, &SideLabelW};
    const char* hcpNames[4] = {"HCPLabelN", "HCPLabelS", "HCPLabelE", "HCPLabelW"};
    const char* sideNames[4] = {"SideLabelN", "SideLabelS", "SideLabelE", "SideLabelW"};
    for (int s = 0; s < 4; ++s) {
        *side[s] = MakeLabel(AuctionPanel, sideNames[s], 1, 0, 0);
        *hcp[s] = MakeLabel(AuctionPanel, hcpNames[s], 1, 0, 0);
        for (QLabel* l : {*side[s], *hcp[s]}) {
            l->setAlignment(Qt::AlignCenter);
            l->resize(86, 20);
            l->hide();
        }
        (*hcp[s])->setStyleSheet("color: #7a1f12;");
    }
    AuctionPanel->hide();

    PlayPanel = RaisedPanel(Table, "PlayPanel", g.PlayPanel);
    TricksTitle = MakeLabel(PlayPanel, "TricksTitle", 1, 0, 6);
    TricksTitle->setAlignment(Qt::AlignHCenter);
    tw::SetLabelCaption(TricksTitle, 1, Term(167));
    TricksTitle->setGeometry(0, 6, g.PlayPanel.Width, 20);
    Label3 = MakeLabel(PlayPanel, "Label3", 1, 8, 30);
    Label4 = MakeLabel(PlayPanel, "Label4", 1, 125, 30);
    TrickNsLabel = MakeLabel(PlayPanel, "TrickNsLabel", 1, 8, 52);
    TrickEwLabel = MakeLabel(PlayPanel, "TrickEwLabel", 1, 125, 52);
    for (QLabel* l : {Label3, Label4, TrickNsLabel, TrickEwLabel}) {
        l->setAlignment(Qt::AlignCenter);
        l->resize(50, 20);
    }
    // The trick counts use a 26-pixel version of slot 1. MakeLabel gave these labels slot 1, so
    // ApplyTerms resets their font and must apply the large size again.
    QFont big = tw::SlotFont(1);
    big.setPixelSize(26);
    TrickNsLabel->setFont(big);
    TrickEwLabel->setFont(big);
    TrickNsLabel->resize(50, 32);
    TrickEwLabel->resize(50, 32);
    TrickNsLabel->setStyleSheet("color: #8a6a00;");
    TrickEwLabel->setStyleSheet("color: #a01010;");
    // Thirteen bars stacked upwards, one per trick and 12 pixels apart: bar 0 at y 207, bar 12 at
    // y 63.
    for (int k = 0; k < 13; ++k) {
        Shape[k] = new TShape(TShape::Rectangle, Qt::white, QColor(90, 90, 90), PlayPanel);
        Shape[k]->setObjectName(QString("Shape%1").arg(k + 1));
        Shape[k]->setGeometry(66, 218 - 12 * (k + 1) + 1, 51, 11);
    }
    // The target line. Render moves it only vertically, to one pixel above v.TargetLineTop.
    Shape14 = new TShape(TShape::Rectangle, QColor(20, 40, 160), QColor(), PlayPanel);
    Shape14->setObjectName("Shape14");
    Shape14->setGeometry(56, 0, 71, 3);
    PlayPanel->hide();
}

void TFormMain::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar");
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(tw::Geometry(tableSize_).StatusHeight);
    // A width of 0 makes a pane with stretch 1 that takes the rest of the bar. Fixed panes start
    // at 90 and FitStatusPanes widens them to their texts.
    auto pane = [&](const char* name, int width) {
        auto* l = new QLabel(bar);
        l->setObjectName(name);
        l->setFont(tw::SlotFont(2));
        l->setProperty(SlotProperty, 2);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        if (width > 0) l->setFixedWidth(width);
        bar->addWidget(l, width > 0 ? 0 : 1);
        return l;
    };
    StatusBar0 = pane("StatusBar0", 90);
    StatusBar1 = pane("StatusBar1", 90);
    StatusBar2 = pane("StatusBar2", 90);
    StatusBar4 = pane("StatusBar4", 0);
    FitStatusPanes();
}

void TFormMain::FitDummyMark() {
    const bool large = tableSize_ == 2;
    // As wide and high as the word of the language in use needs, never smaller than the table's.
    const QSize text =
        QFontMetrics(DummyLabel->font()).boundingRect(QRect(), Qt::AlignCenter, DummyLabel->text()).size();
    // The text gets 6 pixels of slack. The shape adds DummyLabelDx and DummyLabelDy on each side,
    // and is never smaller than 54 x 18, or 62 x 20 on the large table.
    const int labelW = text.width() + 6;
    const int labelH = text.height();
    DummyShape->resize(std::max(large ? 62 : 54, labelW + 2 * tw::DummyLabelDx),
                       std::max(large ? 20 : 18, labelH + 2 * tw::DummyLabelDy));
    // The label fills the shape's width between its side margins, so the centred word sits in the
    // middle.
    DummyLabel->resize(DummyShape->width() - 2 * tw::DummyLabelDx, labelH);
}

void TFormMain::FitStatusPanes() {
    // Each pane as wide as the longest text it can show in the language in use, and the bar
    // taller than the table's own only where the letters of the font would not fit its panes.
    const int barHeight = tw::Geometry(tableSize_).StatusHeight;
    constexpr int BarMargins = 5;  // above and below the panes, inside the bar
    QString all;
    // Every text the panes can show is joined into one string, so a single measure gives the
    // tallest ink of all of them.
    for (int term : {80, 81, 82, 180, 181, 182, 183, 184}) all += Q(Term(term));
    const int ink = QFontMetrics(StatusBar0->font()).tightBoundingRect(all).height() + 2 * StatusBar0->frameWidth();
    // The bar grows only when that ink plus 5 pixels of margin is taller than the geometry's
    // height.
    statusBar()->setFixedHeight(std::max(barHeight, ink + BarMargins));
    // For each of the three fixed panes, the texts that bound its width.
    const std::string longest[3][2] = {
        {Term(180), Term(181)}, {"32 " + Term(183), "1 " + Term(182)}, {Term(184) + "3", ""}};
    QLabel* panes[3] = {StatusBar0, StatusBar1, StatusBar2};
    for (int i = 0; i < 3; ++i) {
        const QFontMetrics fm(panes[i]->font());
        // Width is the widest text plus both frame widths plus 10, and never below 90. For
        // example, a 120-pixel text with 1-pixel frames gives 132.
        int w = 90;
        for (const std::string& t : longest[i])
            w = std::max(w, fm.horizontalAdvance(Q(t)) + 2 * panes[i]->frameWidth() + 10);
        panes[i]->setFixedWidth(w);
    }
}

// ---- Drawing -----------------------------------------------------------------------------

void TFormMain::Render() {
    using namespace tw;
    // Every value drawn comes from the flow's view. Render keeps no state apart from what the
    // widgets themselves hold.
    const TableView& v = Flow.View;
    const TablePictures& pics = Pictures();

    // Table buttons and the start message.
    if (AuctionStartBtn->text() != Q(Term(v.AuctionStartTerm)))
        tw::SetButtonCaption(AuctionStartBtn, 1, Term(v.AuctionStartTerm));
    AuctionStartBtn->setVisible(v.AuctionStartBtn);
    PlayStartBtn->setVisible(v.PlayStartBtn);
    ContinueBtn->setVisible(v.ContinueBtn);
    ButtonBorder->setVisible(v.ButtonBorder);
    SessionStartLabel->setVisible(v.SessionStartLabel);

    // Information panel.
    InfoPanel->setVisible(v.InfoPanel);
    // The panel's own layout fits these texts (LayOutInfoPanel).
    SetText(BoardNoLabel, v.BoardNo);
    // Texts are set before LayOutInfoPanel, because it measures the visible labels.
    SetText(DealerLabel, v.Dealer);
    SetText(ContractLabel, v.ContractLabel);
    SetText(DeclarerLabel, v.Declarer);
    ContractLabel->setVisible(v.ContractLabelShown);
    DeclarerLabel->setVisible(v.DeclarerShown);
    ContractPanel->setVisible(v.ContractImageShown);
    LayOutInfoPanel();
    // An index outside the picture table leaves the last picture in place.
    if (v.ContractImageShown && v.ContractImage >= 0 && v.ContractImage < BidPictureCount)
        SetPixmap(ContractImage, pics.Bid[v.ContractImage]);

    // Auction panel: each seat's count where the seat sits at the table.
    AuctionPanel->setVisible(v.AuctionPanel);
    QLabel* hcp[4] = {HCPLabelN, HCPLabelS, HCPLabelE, HCPLabelW};
    QLabel* side[4] = {SideLabelN, SideLabelS, SideLabelE, SideLabelW};
    const int pw = AuctionPanel->width(), ph = AuctionPanel->height();
    // The four spots are proportions of the panel: bottom centre, left, top centre and right. Each
    // seat takes spot ViewTable[Opt.YourSeat][seat].
    const QPoint spot[4] = {
        {(pw - 86) / 2, ph * 64 / 100}, {6, ph * 34 / 100}, {(pw - 86) / 2, ph * 5 / 100}, {pw - 92, ph * 34 / 100}};
    for (int s = 0; s < 4; ++s) {
        const QPoint at = spot[ViewTable[Opt.YourSeat][s]];
        side[s]->move(at);
        hcp[s]->move(at.x(), at.y() + 22);
        side[s]->setText(Q(v.SideName[s]));
        hcp[s]->setText(Q(v.Hcp[s]));
        side[s]->setVisible(v.HcpLabels);
        hcp[s]->setVisible(v.HcpLabels);
    }

    // Play panel.
    PlayPanel->setVisible(v.PlayPanel);
    SetText(Label3, v.SideNS);
    SetText(Label4, v.SideEW);
    // SetText fits these labels to their text, so they are set back to the 50-pixel column where
    // their centred text belongs.
    Label3->resize(50, 20);
    Label4->resize(50, 20);
    TrickNsLabel->setText(QString::number(v.TricksNS));
    TrickEwLabel->setText(QString::number(v.TricksEW));
    static const QColor barColours[3] = {Qt::white, QColor(255, 214, 0), QColor(214, 30, 30)};
    // A bar's value picks white, yellow or red by its remainder mod 3; for example, 4 gives
    // yellow.
    for (int k = 0; k < 13; ++k) Shape[k]->setBrush(barColours[v.Bar[k] % 3]);
    Shape14->move(Shape14->x(), v.TargetLineTop - 1);

    // Centre: the seat letters and the yellow mark of the dealer or the seat to lead.
    for (int p = 0; p < 4; ++p) SideLabel[p]->setText(Q(v.SideLetter[p]));
    DealerSide->setVisible(v.DealerSide);
    if (v.DealerSide) {
        const tw::Point at = DealerSidePos[ViewTable[Opt.YourSeat][v.DealerSideSeat]];
        DealerSide->move(at.X, at.Y);
    }
    int turnSeat = North;
    const bool turn = TurnMarkShown(turnSeat);
    TurnMark->setVisible(turn);
    if (turn) {
        const tw::Point at = DealerSidePos[ViewTable[Opt.YourSeat][turnSeat]];
        // The frame is larger than the dealer square by FramePen on each side, so it moves up and
        // left by that amount to centre on the same label.
        TurnMark->move(at.X - FramePen, at.Y - FramePen);
    }
    // The letter on the yellow square is black, the others white.
    const int marked = v.DealerSide ? ViewTable[Opt.YourSeat][v.DealerSideSeat] : -1;
    for (int p = 0; p < 4; ++p) {
        const QString style = p == marked ? "color: black;" : "color: white;";
        if (SideLabel[p]->styleSheet() != style) SideLabel[p]->setStyleSheet(style);
    }

    // Hands are drawn before the played cards. Each later raise puts its widget on top, so the
    // order is: played cards over hands, then the dummy and select marks, then the start message.
    RenderHands();

    // Played cards.
    for (int p = 0; p < 4; ++p) {
        const int card = v.PlayedCard[p];
        // A negative card number means that position has not played to the trick.
        if (card < 0) {
            PlayCard[p]->hide();
            continue;
        }
        SetPixmap(PlayCard[p], pics.Face[card]);
        PlayCard[p]->show();
        PlayCard[p]->raise();
    }

    // The dummy mark and the select mark lie on top.
    tw::Point dummy;
    const bool dummyShown = DummyMarkShown(dummy);
    DummyShape->setVisible(dummyShown);
    DummyLabel->setVisible(dummyShown);
    if (dummyShown) {
        DummyShape->move(dummy.X, dummy.Y);
        DummyLabel->move(dummy.X + DummyLabelDx, dummy.Y + DummyLabelDy);
        DummyShape->raise();
        DummyLabel->raise();
    }
    CardSelectMark->setVisible(v.SelectMark);
    if (v.SelectMark) {
        const tw::Point at = SelectMarkPoint();
        CardSelectMark->move(at.X, at.Y);
        CardSelectMark->raise();
    }

    // The start message lies over the hands left on the table after the session's last deal.
    if (v.SessionStartLabel) SessionStartLabel->raise();

    // Status bar.
    StatusBar0->setText(Q(v.Status[0]));
    StatusBar1->setText(Q(v.Status[1]));
    StatusBar2->setText(Q(v.Status[2]));
    StatusBar4->setText(Q(StatusPrompt()));

    // Open side windows are updated to follow the game after every event.
    DilgVpla->Follow(Game.Play);
    FormAnly->FollowSession();

    // Menus.
    for (const Binding& b : bindings_) b.Action->setEnabled(v.MenuEnabled[b.Cmd]);
    // Check marks are reset from the options, which a command may have changed. The always-enabled
    // actions are not in bindings_, so the enablement loop above leaves them on.
    ShowAllHandsCmd->setChecked(Opt.HandDisplayMode == 1);
    ShowHCPCmd->setChecked(Opt.ShowHCPMode == 1);
}

// The information panel's labels start at their usual left edge and the contract picture at its
// usual place unless a text of the language needs the room: then the labels move left, the
// picture moves right of its caption, and as a last resort the labels' font shrinks.
void TFormMain::LayOutInfoPanel() {
    const tw::TableGeometry& g = tw::Geometry(tableSize_);
    // Keeps 3 pixels free at the panel's right edge.
    const QRect area = InfoPanel->contentsRect().adjusted(0, 0, -3, 0);
    const int right = area.right() + 1, minLeft = area.left() + 4, gap = 3;
    const bool picture = !ContractPanel->isHidden();
    const QFont base = tw::SlotFont(1);
    QFont font = base;
    int left = g.InfoLabelLeft, pictureLeft = g.ContractPanel.X;
    const int basePixels = QFontInfo(base).pixelSize();
    // Tries the slot font first, then one pixel smaller on each pass, until everything fits or the
    // size reaches 8.
    for (int shrink = 0;; ++shrink) {
        if (shrink > 0) font.setPixelSize(basePixels - shrink);
        const QFontMetrics fm(font);
        const int caption = fm.horizontalAdvance(ContractLabel->text());
        int widest = 0;
        for (QLabel* l : {BoardNoLabel, DealerLabel, ContractLabel, DeclarerLabel})
            if (!l->isHidden()) widest = std::max(widest, fm.horizontalAdvance(l->text()));
        if (picture) widest = std::max(widest, caption + gap + ContractPanel->width());
        // Labels move left only as far as the widest text needs, and never past minLeft. For
        // example, with right 200 and a usual left of 40, a widest text of 150 keeps 40, while 180
        // gives 20 unless minLeft is larger.
        left = std::clamp(right - widest, minLeft, g.InfoLabelLeft);
        // The picture goes right of the caption plus the gap, but never left of its usual place.
        pictureLeft = std::max(g.ContractPanel.X, left + caption + gap);
        const bool fits = left + widest <= right && (!picture || pictureLeft + ContractPanel->width() <= right);
        // At 8 pixels the loop stops even if the texts still do not fit.
        if (fits || basePixels - shrink <= 8) break;
    }
    for (QLabel* l : {BoardNoLabel, DealerLabel, ContractLabel, DeclarerLabel}) {
        // The font is set only when it differs, which avoids needless relayouts of the labels.
        if (l->font() != font) l->setFont(font);
        l->adjustSize();
        l->move(left, l->y());
    }
    ContractPanel->move(pictureLeft, ContractPanel->y());
}

// Turns table coordinates into window coordinates, for placing dialogs over a scaled table.
QPoint TFormMain::Scaled(const QPoint& tablePoint) const { return tablePoint * scale_; }

// The table, laid out at its own size, is shown through a view that scales it: pictures are drawn
// smoothly, texts at the scaled size of their fonts, and clicks reach the controls as before.
void TFormMain::ScaleTable() {
    // The table must leave the main window before a scene can hold it. takeCentralWidget releases
    // it without deleting it.
    takeCentralWidget();
    Table->setParent(nullptr);
    auto* scene = new QGraphicsScene(this);
    scene->addWidget(Table);
    TableScaleView = new QGraphicsView(scene, this);
    TableScaleView->setObjectName("TableScaleView");
    TableScaleView->setFrameShape(QFrame::NoFrame);
    TableScaleView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TableScaleView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No antialiasing of the fills: the edges of adjacent fills would show as seams on the felt
    // (the shapes that want it turn it on themselves).
    TableScaleView->setRenderHints(QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    TableScaleView->setTransform(QTransform::fromScale(scale_, scale_));
    TableScaleView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The view's size is rounded up so the last scaled row and column are not cut off. The scene
    // rectangle stays in unscaled table units.
    TableScaleView->setFixedSize(qCeil(Table->width() * scale_), qCeil(Table->height() * scale_));
    TableScaleView->setSceneRect(0, 0, Table->width(), Table->height());
    setCentralWidget(TableScaleView);
}

void TFormMain::ApplyTerms() {
    // Relabels every action that carries a term, submenu actions included.
    for (QAction* a : findChildren<QAction*>())
        if (a->property(TermProperty).isValid()) a->setText(Q(Term(a->property(TermProperty).toInt())));
    for (QWidget* w : findChildren<QWidget*>()) {
        const QVariant slot = w->property(SlotProperty);
        // Every widget that carries a font slot gets that slot's font for the new language.
        if (slot.isValid()) w->setFont(tw::SlotFont(slot.toInt()));
    }
    // Must come after the slot fonts, which have just reset the trick counts to the normal size.
    QFont big = tw::SlotFont(1);
    big.setPixelSize(26);
    TrickNsLabel->setFont(big);
    TrickEwLabel->setFont(big);
    tw::SetLabelCaption(SessionStartLabel, 1, Term(100) + "\n" + Term(101) + "\n" + Term(102));
    SessionStartLabel->adjustSize();
    tw::SetLabelCaption(DummyLabel, 2, Term(168));
    FitDummyMark();
    tw::SetLabelCaption(TricksTitle, 1, Term(167));
    // The auction button's caption depends on the view, so the term is read from the flow's
    // current state.
    tw::SetButtonCaption(AuctionStartBtn, 1, Term(tw::Flow.View.AuctionStartTerm));
    tw::SetButtonCaption(PlayStartBtn, 1, Term(162));
    tw::SetButtonCaption(ContinueBtn, 1, Term(163));
    FitStatusPanes();
    // Render lays out the information panel again with the new texts and fonts.
    Render();
}

QPoint TFormMain::ClaimQuestionPos() const {
    // For each table size, a fixed point on the table, scaled and then offset by the window's
    // position.
    switch (tableSize_) {
        case 2:
            return pos() + Scaled(QPoint(233, 258));
        case 1:
            return pos() + Scaled(QPoint(179, 192));
        default:
            return pos() + Scaled(QPoint(105, 160));
    }
}

void TFormMain::RenderHands() {
    const tw::TablePictures& pics = tw::Pictures();
    // Cards that no hand layout places are hidden in the loop at the end.
    bool shown[52] = {};
    for (int pos = 0; pos < 4; ++pos) {
        const tw::HandLayout h = tw::LayoutOfPosition(pos);
        for (int i = 0; i < h.Count; ++i) {
            const tw::CardSpot& c = h.Spot[i];
            TImage* img = Image[c.Card];
            // The back index is shifted by three: Back 0 picks picture 3 and Back 1 picks picture
            // 0. The second index chooses the sideways picture.
            SetPixmap(img, c.FaceUp ? pics.Face[c.Card] : pics.Back[(c.Back + 3) % 4][c.Sideways ? 1 : 0]);
            img->setGeometry(c.X, c.Y, c.Width, c.Height);
            img->show();
            img->raise();
            shown[c.Card] = true;
        }
    }
    for (int c = 0; c < 52; ++c)
        if (!shown[c]) Image[c]->hide();
}

// The hand-file dialog wide enough for the name, size, type and date of each file.
void TFormMain::FitHandDialog() {
    OpenHandDialog->setViewMode(QFileDialog::Detail);
    auto* view = OpenHandDialog->findChild<QTreeView*>("treeView");
    if (!view) return;
    QHeaderView* h = view->header();
    const QFontMetrics fm(view->font());
    // A date whose day, month, hour, minute and second all have two digits, to measure the widest
    // short date in the user's locale.
    const QString longDate =
        QLocale::system().toString(QDateTime(QDate(2000, 12, 28), QTime(23, 58, 58)), QLocale::ShortFormat);
    // Column targets are 28 letters of name, a size, a type text and that date. Each column gets
    // at least its measure plus 16 pixels.
    const int content[4] = {fm.horizontalAdvance(QString(28, 'n')), fm.horizontalAdvance("999.9 KiB"),
                            fm.horizontalAdvance("plain text document"), fm.horizontalAdvance(longDate)};
    int total = 0;
    for (int c = 0; c < h->count() && c < 4; ++c) {
        h->resizeSection(c, std::max({h->sectionSize(c), h->sectionSizeHint(c), content[c] + 16}));
        total += h->sectionSize(c);
    }
    OpenHandDialog->resize(std::max(OpenHandDialog->width(), 760), std::max(OpenHandDialog->height(), 440));
    // The layout is activated so the viewport has its real width before the shortfall is measured.
    OpenHandDialog->layout()->activate();
    // Widens the dialog by exactly the width the columns, the frame and 24 pixels of margin still
    // lack.
    const int missing = total + view->frameWidth() * 2 + 24 - view->viewport()->width();
    if (missing > 0) OpenHandDialog->resize(OpenHandDialog->width() + missing, OpenHandDialog->height());
}

void TFormMain::ShowScoreBox() { FormSc->ShowScore(tw::Flow.ScoreBox, this, tableSize_ == 2, scale_); }

void TFormMain::AfterEvent() {
    Render();
    if (tw::Flow.TimerArmed) {
        // A running timer is left alone unless the flow has armed it again (TimerArms changed), so
        // unrelated events do not restart its interval.
        if (!Timer1->isActive() || tw::Flow.TimerArms != timerArms_) Timer1->start(tw::Flow.TimerInterval);
        timerArms_ = tw::Flow.TimerArms;
    } else {
        Timer1->stop();
    }
    // A new session empties the open score sheet; a finished deal goes on it before the score
    // box shows the deal.
    const bool dealFinished = tw::Flow.ScoreBox.ShowCount != scoreBoxShown_;
    if (dealFinished || tw::Flow.SessionCount != sessionShown_) {
        sessionShown_ = tw::Flow.SessionCount;
        FormScP1->Refill();
        FormScP2->Refill();
    }
    if (dealFinished) {
        scoreBoxShown_ = tw::Flow.ScoreBox.ShowCount;
        ShowScoreBox();
    }
}

// ---- Events ------------------------------------------------------------------------------

void TFormMain::AuctionStartBtnClick() {
    tw::AuctionStartClick();
    AfterEvent();
}

void TFormMain::PlayStartBtnClick() {
    tw::PlayStartClick();
    AfterEvent();
}

void TFormMain::ContinueBtnClick() {
    tw::ContinueClick();
    AfterEvent();
}

void TFormMain::CardClickCB() {
    // Finds the clicked card by its sender. The table is redrawn even when no image matches.
    for (int c = 0; c < 52; ++c)
        if (sender() == Image[c]) {
            tw::CardClick(c);
            break;
        }
    AfterEvent();
}

void TFormMain::FormClick() {
    tw::TableClick();
    AfterEvent();
}

void TFormMain::Timer1Timer() {
    tw::TimerTick();
    AfterEvent();
}

void TFormMain::AutomaticDeal1Click() {
    tw::PracticeAutomaticDeal();
    AfterEvent();
}

void TFormMain::RestrictedDeal1Click() {
    tw::RestrictedDealCommand(false);
    AfterEvent();
}

std::string TFormMain::AskHandFile() {
    OpenHandDialog->setNameFilters(HandFileFilters());
    OpenHandDialog->setWindowTitle(Q(Term(54)));
    FitHandDialog();
    // The dialog keeps the folder the user left it in for the next use.
    if (OpenHandDialog->exec() != QDialog::Accepted || OpenHandDialog->selectedFiles().isEmpty()) return {};
    // Only the first selected file is used, since the dialog opens one existing file.
    return OpenHandDialog->selectedFiles().first().toStdString();
}

void TFormMain::LoadHandFromFile1Click() {
    // Nothing is asked while the engine is busy with a card.
    if (tw::Game.BusyFlag) return;
    const std::string file = AskHandFile();
    if (file.empty()) return;
    tw::LoadHandFileCommand(file);
    AfterEvent();
}

void TFormMain::AutomaticDeal2Click() {
    tw::TeamMatchAutomaticDeal();
    AfterEvent();
}

void TFormMain::RestrictedDeal2Click() {
    tw::TeamMatchRestrictedDeal();
    AfterEvent();
}

void TFormMain::LoadHandFromFile2Click() {
    if (tw::Game.BusyFlag) return;
    const std::string file = AskHandFile();
    if (file.empty()) return;
    tw::TeamMatchLoadHandFile(file);
    AfterEvent();
}

void TFormMain::ContinuationOfTheLastSessionCmdClick() {
    tw::ContinueLastSession();
    AfterEvent();
}

void TFormMain::ViewClosedRoomPlayCmdClick() {
    tw::ViewClosedRoomPlay();
    AfterEvent();
}

void TFormMain::HintCmdClick() {
    tw::HintCommand();
    AfterEvent();
}

void TFormMain::UndoCmdClick() {
    tw::UndoCommand();
    AfterEvent();
}

void TFormMain::ReviewPlayCmdClick() {
    // Only the review window opens, so no redraw of the table follows.
    if (tw::Game.BusyFlag || tw::Game.GamePhase < tw::PhasePlay) return;
    DilgVpla->Reopen(pos() + QPoint(120, 50));
}

void TFormMain::ClaimCmdClick() {
    tw::ClaimCommand();
    AfterEvent();
}

void TFormMain::ConcedeCmdClick() {
    tw::ConcedeCommand();
    AfterEvent();
}

void TFormMain::ReplayCmdClick() {
    tw::ReplayCommand();
    AfterEvent();
}

void TFormMain::ShowAllHandsCmdClick() {
    tw::ShowAllHandsCommand();
    AfterEvent();
}

void TFormMain::ShowHCPCmdClick() {
    tw::ShowHCPCommand();
    AfterEvent();
}

void TFormMain::PlayerModeCmdClick() {
    if (tw::Game.BusyFlag) return;
    PlayerModeChoice choice;
    // Ask returns false on Cancel, and the game is then left as it was.
    if (!DilgPmod->Ask(pos() + QPoint(40, 65), choice)) return;
    tw::PlayerModeCommand(choice.Mode, choice.Flags);
    AfterEvent();
}

void TFormMain::ChangeSeatCmdClick() {
    if (tw::Game.BusyFlag) return;
    const int seat = DilgSeat->Ask(pos() + QPoint(200, 65));
    // A negative seat means the dialog was cancelled.
    if (seat < 0) return;
    tw::ChangeSeatCommand(seat);
    AfterEvent();
}

void TFormMain::LevelCmdClick() {
    if (tw::Game.BusyFlag) return;
    const int level = DilgLevl->Ask(pos() + QPoint(100, 50));
    // The level dialog returns 0 on Cancel.
    if (level < 1) return;
    tw::LevelCommand(level);
    AfterEvent();
}

void TFormMain::SignalsCmdClick() {
    if (tw::Game.BusyFlag) return;
    SignalsChoice choice;
    // Centres the dialog on the main window.
    const QPoint centre = geometry().center() - QPoint(DilgSign->width() / 2, DilgSign->height() / 2);
    if (!DilgSign->Ask(centre, choice)) return;
    tw::SignalsCommand(choice.TrustSignals, choice.LeadAceFromAK);
    AfterEvent();
}

// Saving the options changes nothing shown, so no redraw follows.
void TFormMain::SaveOptionSettingCmdClick() { tw::SaveOptionSettingsCommand(); }

void TFormMain::HowtoPlayCardCmdClick() { DilgHowP->FormShow(); }

void TFormMain::LanguageCmdClick() {
    if (tw::Game.BusyFlag) return;
    // OK has applied the language to every window; the timer and the score box go on as they were.
    if (DilgLang->Ask()) AfterEvent();
}

void TFormMain::WhatisTarnwickCmdClick() { FormHtml->Navigate("#Tarnwick"); }

void TFormMain::WhatisTeamMatchCmdClick() { FormHtml->Navigate("#TeamMatch"); }

void TFormMain::HandFileFormatCmdClick() { FormHtml->Navigate("#HandFile"); }

void TFormMain::ContractBridgeSoftwareCmdClick() {
    // The Japanese help page has a chapter of its own about it.
    if (tw::Opt.Language == 1)
        FormHtml->Navigate("#Quillon");
    else
        DilgSBC->FormShow();
}

void TFormMain::AboutCmdClick() { DilgAbou->FormShow(); }

void TFormMain::NextBoardCmdClick() {
    tw::NextDealCommand();
    AfterEvent();
}

void TFormMain::SelectBoardCmdClick() {
    tw::SelectDealCommand();
    AfterEvent();
}

void TFormMain::CancelandExposeCmdClick() {
    tw::CancelAndExposeCommand();
    AfterEvent();
}

void TFormMain::RebidCmdClick() {
    tw::RedoCommand();
    AfterEvent();
}

void TFormMain::LastBoardCmdClick() {
    // The last board can be shown only once the flow has one available.
    if (tw::Game.BusyFlag || !tw::Flow.LastDealAvailable) return;
    ShowScoreBox();
}

void TFormMain::AnalysisCmdClick() {
    if (tw::Game.BusyFlag || !tw::Flow.LastDealAvailable) return;
    // The score box's deal, beside the table.
    FormAnly->ShowDeal(tw::Flow.ScoreBox.Position, pos() + QPoint(qRound(160 * scale_), qRound(60 * scale_)));
}

void TFormMain::ScoreSheetCmdClick() {
    if (tw::Game.BusyFlag || tw::Game.GamePhase == tw::PhaseIdle) return;
    // A team match has its own score sheet, and practice uses the other.
    if (tw::Flow.TeamMatch)
        FormScP2->ShowSheet(this);
    else
        FormScP1->ShowSheet(this);
}

void TFormMain::SaveHandsCmdClick() {
    if (tw::Game.BusyFlag || tw::Game.GamePhase == tw::PhaseIdle) return;
    DilgSvHn->Run(TDilgSvHn::Purpose::Save, this);
}

void TFormMain::PrintHandsCmdClick() {
    if (tw::Game.BusyFlag || tw::Game.GamePhase == tw::PhaseIdle) return;
    DilgSvHn->Run(TDilgSvHn::Purpose::Print, this);
}

void TFormMain::ExitCmdClick() {
    if (tw::Game.BusyFlag) return;
    // close() runs closeEvent, which does the shutdown and may still refuse it.
    close();
}

void TFormMain::changeEvent(QEvent* event) {
    // The base handler runs first. The greeting dialog is opened through a zero-time timer, so it
    // appears after the activation has been handled, and the visibility test stops a second copy
    // when the window is activated again.
    QMainWindow::changeEvent(event);
    // "How to Play a Card" greets the user until its box is unticked.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && tw::Opt.ShowInfo == 1 &&
        !DilgHowP->isVisible())
        QTimer::singleShot(0, DilgHowP, &TDilgHowP::FormShow);
}

void TFormMain::closeEvent(QCloseEvent* event) {
    // Not while the engine lets window messages run in the middle of a card.
    if (tw::Game.BusyFlag || !tw::CloseProgram()) {
        // If CloseProgram refuses, the window stays open.
        event->ignore();
        return;
    }
    // The timer stops first, so no tick reaches the flow while the other windows close.
    Timer1->stop();
    FormSc->close();
    FormScP1->close();
    FormScP2->close();
    DilgVpla->close();
    FormAnly->close();
    tw::ViewerClosed();  // a closing program does not wait for the viewer's automatic play
    FormAnim->close();
    if (DilgHowP->isVisible()) DilgHowP->accept();
    FormHtml->close();
    event->accept();
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event) {
    // Presses on the bare table or the centre panel count as table clicks. Returning false still
    // delivers them to their widgets.
    if (event->type() == QEvent::MouseButtonPress && (watched == Table || watched == CenterPanel)) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) FormClick();
        return false;
    }
    // Keys are taken only during play and while the main window is active.
    if (event->type() == QEvent::KeyPress && isActiveWindow() && tw::Game.GamePhase == tw::PhasePlay) {
        auto* key = static_cast<QKeyEvent*>(event);
        tw::TableKey k = tw::TableKey::Other;
        switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                k = tw::TableKey::Enter;
                break;
            case Qt::Key_Left:
                k = tw::TableKey::Left;
                break;
            case Qt::Key_Right:
                k = tw::TableKey::Right;
                break;
            case Qt::Key_Up:
                k = tw::TableKey::Up;
                break;
            case Qt::Key_Down:
                k = tw::TableKey::Down;
                break;
            default:
                break;
        }
        // A key the flow used is consumed and redrawn; any other key goes on to normal handling.
        if (k != tw::TableKey::Other && tw::TableKeyDown(k)) {
            AfterEvent();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

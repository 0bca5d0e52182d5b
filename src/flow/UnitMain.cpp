#include "flow/UnitMain.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "model/captions_qt.h"
#include "model/game.h"
#include "model/terms.h"

using tw::Q;
using tw::Term;

namespace {
// Client sizes of the large and middle tables.
constexpr int ClientWidth[3] = {626, 784, 892};
constexpr int ClientHeight[3] = {422, 534, 666};

QAction* AddCommand(QMenu* menu, const char* name, int term, const QKeySequence& shortcut = {}) {
    QAction* a = menu->addAction(Q(Term(term)));
    a->setObjectName(name);
    if (!shortcut.isEmpty()) a->setShortcut(shortcut);
    a->setEnabled(false);  // each command is enabled by the state of the game
    return a;
}

QMenu* AddSubmenu(QWidget* parent, const char* name, int term) {
    QMenu* m = nullptr;
    if (auto* bar = qobject_cast<QMenuBar*>(parent))
        m = bar->addMenu(Q(Term(term)));
    else
        m = static_cast<QMenu*>(parent)->addMenu(Q(Term(term)));
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    return m;
}
}  // namespace

TFormMain::TFormMain(int tableSize, QWidget* parent) : QMainWindow(parent), tableSize_(tableSize) {
    setObjectName("FormMain");
    setWindowTitle("Lumen Tarnwick");
    CreateMenu();

    auto* table = new QWidget(this);
    table->setObjectName("Table");
    table->setAutoFillBackground(true);
    QPalette pal = table->palette();
    pal.setColor(QPalette::Window, QColor(0, 128, 0));
    table->setPalette(pal);
    table->setFixedSize(ClientWidth[tableSize_], ClientHeight[tableSize_] - 18);
    setCentralWidget(table);

    SessionStartLabel = new QLabel(table);
    SessionStartLabel->setObjectName("SessionStartLabel");
    tw::SetLabelCaption(SessionStartLabel, 1, Term(100) + "\n" + Term(101) + "\n" + Term(102));
    SessionStartLabel->setStyleSheet("color: yellow;");
    SessionStartLabel->move(tableSize_ == 2 ? 228 : 180, tableSize_ == 2 ? 115 : 95);
    SessionStartLabel->adjustSize();

    CreateStatusBar();
    RefreshStatusBar();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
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
    ExitCmd->setEnabled(true);
    connect(ExitCmd, &QAction::triggered, this, &TFormMain::ExitCmdClick);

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
    ScoreCmd->addSeparator()->setObjectName("N6");
    ViewClosedRoomPlayCmd = AddCommand(ScoreCmd, "ViewClosedRoomPlayCmd", 138, QKeySequence("Ctrl+C"));

    OptionsCmd = AddSubmenu(MainMenu1, "OptionsCmd", 140);
    ShowAllHandsCmd = AddCommand(OptionsCmd, "ShowAllHandsCmd", 141, QKeySequence("Ctrl+V"));
    ShowAllHandsCmd->setCheckable(true);
    ShowAllHandsCmd->setChecked(tw::Opt.HandDisplayMode == 1);
    ShowHCPCmd = AddCommand(OptionsCmd, "ShowHCPCmd", 810);
    ShowHCPCmd->setCheckable(true);
    ShowHCPCmd->setChecked(tw::Opt.ShowHCPMode == 1);
    OptionsCmd->addSeparator()->setObjectName("N7");
    PlayerModeCmd = AddCommand(OptionsCmd, "PlayerModeCmd", 142);
    ChangeSeatCmd = AddCommand(OptionsCmd, "ChangeSeatCmd", 143);
    LevelCmd = AddCommand(OptionsCmd, "LevelCmd", 144);
    SignalsCmd = AddCommand(OptionsCmd, "SignalsCmd", 145);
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

void TFormMain::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar");
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(18);
    auto pane = [&](const char* name, int width) {
        auto* l = new QLabel(bar);
        l->setObjectName(name);
        l->setFont(tw::SlotFont(2));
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
}

void TFormMain::RefreshStatusBar() {
    StatusBar0->setText(Q(Term(181)));
    StatusBar1->clear();
    StatusBar2->setText(Q(Term(184) + std::to_string(tw::Opt.PlayLevel)));
}

void TFormMain::ExitCmdClick() { close(); }

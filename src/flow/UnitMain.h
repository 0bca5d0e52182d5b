// The main window: the card table, its menu and status bar.
#pragma once

#include <QMainWindow>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;

class TFormMain : public QMainWindow {
    Q_OBJECT
public:
    // tableSize: 2 large, 1 middle.
    explicit TFormMain(int tableSize, QWidget* parent = nullptr);

    QMenuBar* MainMenu1 = nullptr;

    QMenu* NewSessionCmd = nullptr;
    QMenu* PracticeCmd = nullptr;
    QAction* AutomaticDeal1 = nullptr;
    QAction* RestrictedDeal1 = nullptr;
    QAction* LoadHandFromFile1 = nullptr;
    QMenu* TeamMatchCmd = nullptr;
    QAction* AutomaticDeal2 = nullptr;
    QAction* RestrictedDeal2 = nullptr;
    QAction* LoadHandFromFile2 = nullptr;
    QAction* ContinuationOfTheLastSessionCmd = nullptr;
    QAction* ExitCmd = nullptr;

    QMenu* ActionsCmd = nullptr;
    QAction* HintCmd = nullptr;
    QAction* UndoCmd = nullptr;
    QAction* ReviewPlayCmd = nullptr;
    QAction* ClaimCmd = nullptr;
    QAction* ConcedeCmd = nullptr;
    QAction* RebidCmd = nullptr;
    QAction* ReplayCmd = nullptr;
    QAction* NextBoardCmd = nullptr;
    QAction* SelectBoardCmd = nullptr;
    QAction* CancelandExposeCmd = nullptr;
    QAction* SaveHandsCmd = nullptr;
    QAction* PrintHandsCmd = nullptr;

    QMenu* ScoreCmd = nullptr;
    QAction* LastBoardCmd = nullptr;
    QAction* ScoreSheetCmd = nullptr;
    QAction* ViewClosedRoomPlayCmd = nullptr;

    QMenu* OptionsCmd = nullptr;
    QAction* ShowAllHandsCmd = nullptr;
    QAction* ShowHCPCmd = nullptr;
    QAction* PlayerModeCmd = nullptr;
    QAction* ChangeSeatCmd = nullptr;
    QAction* LevelCmd = nullptr;
    QAction* SignalsCmd = nullptr;
    QAction* SaveOptionSettingCmd = nullptr;

    QMenu* HelpCmd = nullptr;
    QAction* HowtoPlayCardCmd = nullptr;
    QAction* WhatisTarnwickCmd = nullptr;
    QAction* WhatisTeamMatchCmd = nullptr;
    QAction* HandFileFormatCmd = nullptr;
    QAction* ContractBridgeSoftwareCmd = nullptr;
    QAction* AboutCmd = nullptr;

    QLabel* SessionStartLabel = nullptr;
    QLabel* StatusBar0 = nullptr;
    QLabel* StatusBar1 = nullptr;
    QLabel* StatusBar2 = nullptr;
    QLabel* StatusBar4 = nullptr;

    int TableSize() const { return tableSize_; }

public slots:
    void ExitCmdClick();

private:
    void CreateMenu();
    void CreateStatusBar();
    void RefreshStatusBar();

    int tableSize_;
};

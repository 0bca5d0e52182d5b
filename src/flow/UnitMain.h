// The main window: the card table, its menu and status bar. It draws the state of the game flow
// (tw::Flow, tw::Game) and forwards clicks, keys and timer ticks to it.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <string>
#include <vector>

#include "model/captions_qt.h"

class QAction;
class QFileDialog;
class QGraphicsView;
class QMenu;
class QMenuBar;
class QPushButton;
class QStatusBar;
class QTimer;
class TDilgCnd1;
class TDilgAbou;
class TDilgCont;
class TDilgDcls;
class TDilgHowP;
class TDilgLang;
class TDilgLevl;
class TDilgPmod;
class TDilgSBC;
class TDilgSbrd;
class TDilgSeat;
class TDilgSign;
class TDilgSvHn;
class TDilgTarg;
class TDilgVpla;
class TDilgCinf;
class TDilgIntr;
class TDilgScrm;
class TFormAnly;
class TFormAnim;
class TFormHtml;
class TFormSc;
class TFormScP1;
class TFormScP2;

// A picture that reports clicks (card images, played cards).
class TImage : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// A painted shape: a filled rectangle, a rounded rectangle or a circle.
class TShape : public QWidget {
    Q_OBJECT
public:
    enum Kind { Rectangle, RoundRect, Circle, Frame };  // Frame: a thick outline in the pen colour
    TShape(Kind kind, QColor brush, QColor pen, QWidget* parent);
    void setBrush(QColor brush);
    QColor brush() const { return brush_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    QColor brush_, pen_;
};

class TFormMain : public QMainWindow, public tw::TermsUser {
    Q_OBJECT
public:
    // tableSize: 2 large, 1 middle; scale: the factor the table is shown at (1 as laid out).
    explicit TFormMain(int tableSize, double scale = 1.0, QWidget* parent = nullptr);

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
    QAction* AnalysisCmd = nullptr;
    QAction* ViewClosedRoomPlayCmd = nullptr;

    QMenu* OptionsCmd = nullptr;
    QAction* ShowAllHandsCmd = nullptr;
    QAction* ShowHCPCmd = nullptr;
    QAction* PlayerModeCmd = nullptr;
    QAction* ChangeSeatCmd = nullptr;
    QAction* LevelCmd = nullptr;
    QAction* SignalsCmd = nullptr;
    QAction* LanguageCmd = nullptr;
    QAction* SaveOptionSettingCmd = nullptr;

    QMenu* HelpCmd = nullptr;
    QAction* HowtoPlayCardCmd = nullptr;
    QAction* WhatisTarnwickCmd = nullptr;
    QAction* WhatisTeamMatchCmd = nullptr;
    QAction* HandFileFormatCmd = nullptr;
    QAction* ContractBridgeSoftwareCmd = nullptr;
    QAction* AboutCmd = nullptr;

    // The table.
    QWidget* Table = nullptr;
    QGraphicsView* TableScaleView = nullptr;  // shows Table scaled on a large screen (else none)
    QFrame* UpperLine = nullptr;
    QFrame* InfoPanel = nullptr;
    QLabel* BoardNoLabel = nullptr;
    QLabel* DealerLabel = nullptr;
    QLabel* ContractLabel = nullptr;
    QFrame* ContractPanel = nullptr;
    QLabel* ContractImage = nullptr;
    QLabel* DeclarerLabel = nullptr;
    QFrame* AuctionPanel = nullptr;
    QLabel* HCPLabelN = nullptr;
    QLabel* HCPLabelS = nullptr;
    QLabel* HCPLabelE = nullptr;
    QLabel* HCPLabelW = nullptr;
    QLabel* SideLabelN = nullptr;
    QLabel* SideLabelS = nullptr;
    QLabel* SideLabelE = nullptr;
    QLabel* SideLabelW = nullptr;
    QFrame* PlayPanel = nullptr;
    QLabel* Label3 = nullptr;  // "N-S"
    QLabel* Label4 = nullptr;  // "E-W"
    QLabel* TricksTitle = nullptr;
    QLabel* TrickNsLabel = nullptr;
    QLabel* TrickEwLabel = nullptr;
    TShape* Shape[13] = {};     // Shape1 .. Shape13, bar 1 at the bottom
    TShape* Shape14 = nullptr;  // the target line
    TShape* ButtonBorder = nullptr;
    QPushButton* AuctionStartBtn = nullptr;
    QPushButton* PlayStartBtn = nullptr;
    QPushButton* ContinueBtn = nullptr;
    QLabel* SessionStartLabel = nullptr;
    QFrame* CenterPanel = nullptr;
    QLabel* SideLabel[4] = {};  // SideLabel0 .. SideLabel3: bottom, left, top, right
    TShape* DealerSide = nullptr;
    TShape* TurnMark = nullptr;  // around the letter of the seat to play
    TShape* DummyShape = nullptr;
    QLabel* DummyLabel = nullptr;
    TShape* CardSelectMark = nullptr;
    TImage* Image[52] = {};    // Image1 .. Image52: card suit * 13 + rank
    TImage* PlayCard[4] = {};  // PlayCard0 .. PlayCard3 by screen position

    QLabel* StatusBar0 = nullptr;
    QLabel* StatusBar1 = nullptr;
    QLabel* StatusBar2 = nullptr;
    QLabel* StatusBar4 = nullptr;

    QTimer* Timer1 = nullptr;

    // The windows the table opens.
    TFormSc* FormSc = nullptr;
    TFormScP1* FormScP1 = nullptr;  // the practice score sheet
    TFormScP2* FormScP2 = nullptr;  // the team-match score sheet
    TDilgSvHn* DilgSvHn = nullptr;  // Save Hands / Print Hands
    TDilgTarg* DilgTarg = nullptr;
    TDilgCont* DilgCont = nullptr;
    TDilgSbrd* DilgSbrd = nullptr;
    TDilgDcls* DilgDcls = nullptr;
    TDilgVpla* DilgVpla = nullptr;
    TFormAnly* FormAnly = nullptr;  // the double-dummy analysis of the last finished deal
    TDilgPmod* DilgPmod = nullptr;
    TDilgSeat* DilgSeat = nullptr;
    TDilgLevl* DilgLevl = nullptr;
    TDilgSign* DilgSign = nullptr;
    TDilgHowP* DilgHowP = nullptr;
    TDilgScrm* DilgScrm = nullptr;          // the closed-room deal chooser
    TDilgCinf* DilgCinf = nullptr;          // its confirmation for a deal not played yet
    TDilgIntr* DilgIntr = nullptr;          // the wait for the previous auto player
    TDilgLang* DilgLang = nullptr;
    TFormHtml* FormHtml = nullptr;
    TDilgAbou* DilgAbou = nullptr;
    TDilgSBC* DilgSBC = nullptr;
    QFileDialog* OpenHandDialog = nullptr;  // "Load Hand From File..."
    TDilgCnd1* DilgCnd1 = nullptr;          // "Restricted Deal..."
    TFormAnim* FormAnim = nullptr;          // the closed room's play

    int TableSize() const { return tableSize_; }
    double TableScale() const { return scale_; }
    // A point of the table as the window shows it (scaled with the table).
    QPoint Scaled(const QPoint& tablePoint) const;

    // Draws the state of the game flow: table, panels, buttons, menus, status bar, timer.
    void Render();
    // Every caption, menu text, label and status text again from the terms in use (after the
    // language changed); the deal on the table stays as it is.
    void ApplyTerms() override;
    // Where the claim question goes on the screen (it depends on the table size).
    QPoint ClaimQuestionPos() const;

public slots:
    void AuctionStartBtnClick();
    void PlayStartBtnClick();
    void ContinueBtnClick();
    void CardClickCB();
    void FormClick();
    void Timer1Timer();

    void AutomaticDeal1Click();
    void RestrictedDeal1Click();
    void LoadHandFromFile1Click();
    void AutomaticDeal2Click();
    void RestrictedDeal2Click();
    void LoadHandFromFile2Click();
    void ContinuationOfTheLastSessionCmdClick();
    void ViewClosedRoomPlayCmdClick();
    void HintCmdClick();
    void UndoCmdClick();
    void ReviewPlayCmdClick();
    void ClaimCmdClick();
    void ConcedeCmdClick();
    void ReplayCmdClick();
    void ShowAllHandsCmdClick();
    void ShowHCPCmdClick();
    void PlayerModeCmdClick();
    void ChangeSeatCmdClick();
    void LevelCmdClick();
    void SignalsCmdClick();
    void SaveOptionSettingCmdClick();
    void HowtoPlayCardCmdClick();
    void LanguageCmdClick();
    void WhatisTarnwickCmdClick();
    void WhatisTeamMatchCmdClick();
    void HandFileFormatCmdClick();
    void ContractBridgeSoftwareCmdClick();
    void AboutCmdClick();
    void NextBoardCmdClick();
    void SelectBoardCmdClick();
    void CancelandExposeCmdClick();
    void RebidCmdClick();
    void LastBoardCmdClick();
    void ScoreSheetCmdClick();
    void AnalysisCmdClick();
    void SaveHandsCmdClick();
    void PrintHandsCmdClick();
    void ExitCmdClick();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateMenu();
    void CreateStatusBar();
    void FitStatusPanes();
    void FitDummyMark();
    void CreateTable();
    void CreatePanels();
    void BindMenus();
    void AfterEvent();
    void RenderHands();
    void LayOutInfoPanel();
    void FitHandDialog();
    void ShowScoreBox();
    // The hand file chosen in OpenHandDialog, empty on Cancel.
    std::string AskHandFile();
    void ScaleTable();

    int tableSize_;
    double scale_ = 1.0;
    int scoreBoxShown_ = 0;
    int sessionShown_ = 0;
    unsigned timerArms_ = 0;  // the flow's TimerArms when Timer1 was last started
    // Menu items that have a handler, by their enabling rule.
    struct Binding {
        int Cmd;
        QAction* Action;
    };
    std::vector<Binding> bindings_;
};

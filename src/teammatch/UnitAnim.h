// The closed-room play viewer: a small table on which the closed room's play of one deal is
// stepped through card by card or played automatically. Draws tw::Viewer and forwards its
// buttons, track bar and timer to the viewer's core.
#pragma once

#include <QWidget>

#include "model/captions_qt.h"

class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;
class TShape;

class TFormAnim : public QWidget, public tw::TermsUser {
    Q_OBJECT
public:
    explicit TFormAnim(QWidget* parent = nullptr);

    QLabel* TitleLabel = nullptr;
    QFrame* Panel1 = nullptr;      // the table
    QFrame* Box[4] = {};           // the four hands by screen position: bottom, left, top, right
    QLabel* SeatLbl[4] = {};       // South1Lbl, West1Lbl, North1Lbl, East1Lbl by screen position
    QLabel* SuitGlyph[4][4] = {};  // [screen position][row]: spades, hearts, diamonds, clubs
    QLabel* SuitLbl[4][4] = {};    // Label1 .. Label16, the same order
    QFrame* CenterSquare = nullptr;
    QLabel* Card1Lbl[4] = {};  // the played card's suit glyph, by screen position
    QLabel* Card2Lbl[4] = {};  // its rank
    TShape* WonShape[4] = {};  // who leads to the trick, by screen position
    QLabel* BoradNoLbl = nullptr;
    QLabel* DealerLbl = nullptr;
    QLabel* Label17 = nullptr;  // "Tricks"
    QLabel* Label18 = nullptr;  // "N-S"
    QLabel* Label19 = nullptr;  // "E-W"
    QLabel* TrickNsLabel = nullptr;
    QLabel* TrickEwLabel = nullptr;
    QLabel* ClaimLbl = nullptr;
    QFrame* Panel2 = nullptr;  // the contract
    QLabel* ContractLabel = nullptr;
    QFrame* ContractPanel = nullptr;
    QLabel* ContractImage = nullptr;
    QLabel* DeclarerLbl = nullptr;
    QLabel* MakeDownLbl = nullptr;
    QLabel* ScoreLbl = nullptr;
    QSlider* TrackBar1 = nullptr;
    QLabel* Label21 = nullptr;  // the fast end
    QLabel* Label20 = nullptr;  // the slow end
    QPushButton* StartPosButton = nullptr;
    QPushButton* PrevCardButton = nullptr;
    QPushButton* StopButton = nullptr;
    QPushButton* NextCardButton = nullptr;
    QPushButton* AutomateButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QTimer* Timer = nullptr;

    // Opens the record of a deal position and shows the window at the opening lead; a record
    // that cannot be read is reported and the window stays hidden. Returns whether it shows.
    bool ShowDeal(int position);
    // Draws the viewer's state.
    void Render();
    // Texts and fonts of the language in use, the table and the side measured from them; the
    // record on show in the new words and notation.
    void ApplyTerms() override;

public slots:
    void StartPosButtonClick();
    void PrevCardButtonClick();
    void StopButtonClick();
    void NextCardButtonClick();
    void AutomateButtonClick();
    void TrackBar1Change(int position);
    void CloseButtonClick();
    void TimerTimer();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateTable();
    void CreateSide();
    void CreateButtons();
    void LayOutTable();
    void LayOutSide();
    void LayOutButtons();
    // A step of the viewer: its action, the timer, the picture.
    void Step(void (*action)());
    // Starts or stops the timer as the viewer's state says (after a step, not after a change
    // of speed, which counts from the next pause on).
    void SyncTimer();
};

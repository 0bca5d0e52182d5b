// The course of a session and of each deal: the phases, the table buttons, the point count and
// contract, the play of the cards, the end of a deal and its score, and what every click, key
// and timer tick does. Plain state plus functions over the game model (Game, Opt) and the
// engine; the main window draws FlowState and forwards its events here. Modal questions go
// through the Ui interface; the timer is only "armed, interval" here, the window owns it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "flow/contract_choice.h"
#include "flow/table_layout.h"
#include "model/game.h"
#include "model/terms.h"
#include "score/comparison_panel.h"

namespace tw {

// Menu commands whose enabled state follows the game (the Help menu is always enabled).
enum class MenuCmd : int {
    Practice,
    TeamMatch,
    Continuation,
    Exit,
    Hint,
    Undo,
    ReviewPlay,
    Claim,
    Concede,
    Rebid,
    Replay,
    NextBoard,
    SelectBoard,
    CancelandExpose,
    SaveHands,
    PrintHands,
    LastBoard,
    ScoreSheet,
    ViewClosedRoomPlay,
    ShowAllHands,
    ShowHCP,
    PlayerMode,
    ChangeSeat,
    Level,
    Signals,
    SaveOptionSetting,
    Analysis,  // the double-dummy analysis of the last finished deal
    Count
};
constexpr int MenuCmdCount = static_cast<int>(MenuCmd::Count);

// Colours of the play panel's trick bars.
enum BarColour : int { BarWhite = 0, BarYellow = 1, BarRed = 2 };

// What the table shows, kept up to date by the flow and drawn by the main window.
struct TableView {
    // Table buttons (one place on the right) and the start message.
    bool AuctionStartBtn = false;
    int AuctionStartTerm = 801;  // "Start Game", 160 for the following deals
    bool PlayStartBtn = false;
    bool ContinueBtn = false;
    bool ButtonBorder = false;
    bool SessionStartLabel = true;

    // Hands and cards.
    bool HandsShown = false;               // the card images are on the table
    bool HandsExposed = false;             // all four hands face up (end of the deal)
    bool ClaimFaceUp = false;              // all four hands face up while a claim is settled
    bool DummyMarkHidden = false;          // after the last deal of the session
    int PlayedCard[4] = {-1, -1, -1, -1};  // by screen position, card number or -1
    bool SelectMark = false;
    int SelectPos = PosBottom;  // screen position of the hand under the mark
    int SelectIndex = 0, SelectFirst = 0, SelectLast = 0;
    bool DealerSide = false;
    int DealerSideSeat = North;  // the dealer in the auction, the seat to lead in the play
    std::string SideLetter[4];   // by screen position

    // Information panel.
    bool InfoPanel = false;
    std::string BoardNo, Dealer, ContractLabel, Declarer;
    bool ContractLabelShown = false, ContractImageShown = false, DeclarerShown = false;
    int ContractImage = -1;

    // Auction panel: point count labels by seat.
    bool AuctionPanel = false;
    bool HcpLabels = false;
    std::string Hcp[4], SideName[4];

    // Play panel.
    bool PlayPanel = false;
    std::string SideNS, SideEW;  // "N-S", "E-W" in the notation
    int TricksNS = 0, TricksEW = 0;
    int Bar[13] = {};       // Shape1 .. Shape13, bar 1 at the bottom
    int TargetLineTop = 0;  // Shape14

    // Status bar panes 0, 1, 2 and 4.
    std::string Status[5];

    bool MenuEnabled[MenuCmdCount] = {};
};

// The score box of the last finished deal, from the user's side.
struct ScoreBoxView {
    std::string BoardNo, Contract, Declarer, MadeDown;
    std::string TrickPt, PartScore, Game, Slam, Undertrick, Total;
    bool ImpPanel = false, ClosedRoomBtn = false, ContinuationMsg = false;
    ImpPanelView Imp;   // the closed room's lines, in a team match
    int ShowCount = 0;  // grows each time the box is to be shown
    int Position = 0;   // the deal's position in the session, 0 before the first box
};

struct FlowState {
    int TableSize = 2;  // 2 large, 1 middle
    // The language whose rules of vulnerability score the session: the one in use when the
    // session began, so that a change of language in its middle scores no deal differently.
    int ScoringLanguage = 1;
    bool LastDealAvailable = false;
    int SessionCount = 0;  // grows each time a session is ready (open windows show the new one)
    bool TeamMatch = false;
    bool ContinuationAvailable = false;  // LASTSESS.2LG exists
    bool SeatSwapped = false;
    bool ClaimLock = false;
    bool ClaimsAllowed = true;
    bool UserPlayedInTrick = false;
    bool IllegalCard = false;
    int LedSuit = Clubs;
    int SavedPlayerMode = ModeNormal;
    int SavedControlFlags[4] = {};
    HandText SavedSeatHand{};  // the hand of the seat the computer is about to play for
    int EngineClaimFlag = 0;   // the engine's ClaimFlag after its last card
    HandCount Count{};         // the point count of the deal on the table
    // The engine's inferred length bounds at the start of each deal's play (by position - 1),
    // given back before the play is re-run.
    InferredLengths SavedInferred[MaxDeals]{};

    // The window's timer: armed for TimerInterval milliseconds. TimerArms counts the arming, so
    // that the window starts its timer afresh even while a tick is still due.
    bool TimerArmed = false;
    int TimerInterval = 5;
    unsigned TimerArms = 0;

    TableView View;
    ScoreBoxView ScoreBox;
};
extern FlowState Flow;

// Keys the table reacts to.
enum class TableKey { Enter, Left, Right, Up, Down, Other };

// ---- Start and session ------------------------------------------------------------------

// The initial state once the windows exist (tableSize 2 large, 1 middle).
void SetInitialState(int tableSize);

// Bracket the building of a session.
void ResetSession();
void SessionReady();

// Ends the building of a session whose deals are in SessionDeals: numberOfDeals deals numbered
// 1..n, engine new-session flag, SessionReady.
void StartSessionOfDeals(int numberOfDeals);

// The practice command "Automatic Deal": eight random deals.
void PracticeAutomaticDeal();

// "Restricted Deal...": the restriction dialogs, then the dealer with its progress box and, when
// some deal missed its restrictions, the box that says so. Returns whether a new session was
// dealt (false on Cancel: the session stays as it was); the team match then starts its closed
// room.
bool RestrictedDealCommand(bool teamMatch);

// ---- The course of a deal -----------------------------------------------------------------

void StartDeal();
void CountAndChooseContract();
void StartPlay();
void BeginPlay();
void PlayStep();
void TimerStep();
void FinishDeal();
void ExposeHands();
void ShowNextDealButton();

// ---- Window state ----------------------------------------------------------------------

void UpdateMenus();
void LockMenus();
void HideButtons();
void RefreshStatusBar();
void RefreshInfoPanel();
void RelabelTable();  // the seat letters around the table and on the play panel
// The words of the score box from the records of its deal, in the language in use.
void FillScoreBoxTexts();
// Those words for the deal at a position of the session (1..32): its number, contract,
// declarer and result (the last three empty, the contract "Passed Out", for a passed-out deal).
void DealResultTexts(int position, ScoreBoxView& texts);
// Every text of the table view and the score box again from the terms and the notation in use
// (after a change of language). previous holds the terms in use before: a status pane that
// showed one of them shows the same term in the new language.
void RetextTableView(const std::array<std::string, TermCount>& previous);

// Whether a seat's hand is shown face up.
bool HandFaceUp(int seat);
// The hand of a screen position as it is drawn now (Count 0 when the cards are off the table).
HandLayout LayoutOfPosition(int screenPos);
// The dummy mark: whether it shows, and where DummyShape goes.
bool DummyMarkShown(Point& where);
// Where the select mark goes (valid while View.SelectMark).
Point SelectMarkPoint();
// The seat to play during the play, marked in the centre panel beside the leader's mark;
// false when no seat is to play.
bool TurnMarkShown(int& seat);
// The last pane of the status bar: the flow's prompt (View.Status[4]), else whose turn it is
// when the user is to play.
std::string StatusPrompt();

// ---- Events ----------------------------------------------------------------------------

void AuctionStartClick();
void PlayStartClick();
void ContinueClick();
// A click on card image n (suit * 13 + rank).
void CardClick(int card);
// A click on the table, the centre panel or a played card.
void TableClick();
// A key pressed while the main window is active; true when the table used it.
bool TableKeyDown(TableKey key);
void TimerTick();

void NextDealCommand();
void SelectDealCommand();
void CancelAndExposeCommand();
void RedoCommand();

// ---- Hint, Undo, Replay, claims ------------------------------------------------------------

// The engine suggests a card for the user's seat; the play is then re-run to where it was.
void HintCommand();
// Takes back the user's last trick (or the one in progress) and re-runs the play before it.
void UndoCommand();
// Starts the play of the deal again from the opening lead.
void ReplayCommand();
// The user, playing the declarer, claims (F2) or concedes (F3) the remaining tricks.
void ClaimCommand();
void ConcedeCommand();

// ---- Options -----------------------------------------------------------------------------

// After OK in Player Mode: normal mode (ModeNormal), or multi-control with the seats ticked
// (ModeMulti; no seat ticked gives ModeNone). The play goes on with the new players.
void PlayerModeCommand(int playerMode, const int controlFlags[4]);
// After OK in Change Seat. A deal in progress starts again: its point count in the contract
// phase, its play in the play phase.
void ChangeSeatCommand(int seat);
// After OK in Level (1..3) and in Signals.
void LevelCommand(int level);
void SignalsCommand(bool trustSignals, bool leadAceFromAK);
void ShowAllHandsCommand();
void ShowHCPCommand();
// Writes the eleven option keys to TW.INI; an error box when the file cannot be written.
bool SaveOptionSettingsCommand();

// "Load Hand From File..." for practice: a session of the file's deals, numbers and dealers.
// A file that cannot be read shows the reader's error box and leaves the table empty with no
// session. Returns whether a session was started.
bool LoadHandFileCommand(const std::string& fileName);

// The table as at the start of the program, with no session on it (after a file could not be
// read).
void ClearTable();

// The closing routine; false when the close is cancelled.
bool CloseProgram();

}  // namespace tw

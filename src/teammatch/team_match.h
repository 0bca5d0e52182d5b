// The main program's side of a team match: twauto started on the session's deals (after an old
// one has ended), the closed-room results picked up from its files, a finished match saved in
// LASTSESS.2LG and brought back, and the choice of a deal whose closed-room play is shown.
#pragma once

#include <string>

#include "platform/platform.h"

namespace tw {

// AutoPlayerState while twauto plays the closed room.
constexpr int AutoPlayerPlaying = 33;

// Milliseconds between two looks at an old auto player that has been asked to stop.
constexpr int AutoPlayerWaitInterval = 50;

struct TeamMatchState {
    // 33 once twauto has been started; 0 before, when it could not be started, once the last
    // deal's closed-room result has been read, and once twauto is found ended without it.
    int AutoPlayerState = 0;
    ChildProcess AutoPlayer = 0;
    bool ForceContinueFlag = false;  // "Force to Continue" was pressed during the wait
    int ViewerDeal = 0;              // the deal whose closed-room play is shown
    int ChosenDeal = 0;              // the chooser's answer, 0 when nothing was chosen
    bool ConfirmUnplayed = true;     // ask before showing the closed room of a deal not played
    bool ConfirmAnswer = false;
};
extern TeamMatchState Team;

// The state at program start: no auto player, the confirmation on.
void ResetTeamMatchState();

// ---- The "Team Match" commands: the session as the practice command builds it, then the
// closed room and the status bar.

void TeamMatchAutomaticDeal();
// Asks for the restrictions (CurrentUi().RestrictDeals); nothing happens on Cancel.
void TeamMatchRestrictedDeal();
// Returns whether a session was started (a file that cannot be read has shown its error).
bool TeamMatchLoadHandFile(const std::string& fileName);

// ---- The closed room ---------------------------------------------------------------------

// Starts the closed room on the session's deals: waits for an old auto player to end (it is
// asked to stop, and ended by force when the user presses "Force to Continue"), writes
// CLOSED.HND, deletes the stop flag, the saved match and every result file (all in UserFolder),
// and starts the twauto beside this program, in that folder, with the level, the ten's
// spelling and the lead from ace-king.
void StartClosedRoom();

// Writes AUTOSTOP.FLG, which a running twauto obeys before its next deal or trick.
void RequestAutoPlayerStop();

// Takes the results of the deals the closed room has finished into the session's records; shows
// a start-up error of twauto. When twauto has ended without the last deal's result, the deals
// it has not played stay without one and the closed room counts as finished.
void ReadClosedResults();

// Saves the session in LASTSESS.2LG when the closed room has finished (Retry or Cancel when the
// file cannot be written) and enables "Continuation of the Last Session".
void SaveLastSession();

// "Continuation of the Last Session": the deals of CLOSED.HND and the results of LASTSESS.2LG,
// ready to play the deal after the last one played.
void ContinueLastSession();

// "View Closed Room Play": the chooser, the confirmation for a deal the user has not played,
// then the viewer.
void ViewClosedRoomPlay();

// The score box's button: the viewer for a deal the closed room has played, without asking.
void ShowClosedRoomOfDeal(int position);

// "Force to Continue" in the wait for an old auto player.
void ForceContinueClick();

// ---- The closing routine ------------------------------------------------------------------

// While the closed room still plays, asks whether to close anyway. False when the close is
// cancelled.
bool ConfirmCloseDuringClosedRoom();

}  // namespace tw

// The game flow's own helpers, shared by its files (game_flow*.cpp) and used nowhere else.
#pragma once

#include <string>

#include "flow/game_flow.h"

namespace tw::flow {

constexpr int StepInterval = 5;  // milliseconds between two cards
constexpr int UndoPause = 600;   // a look at the last trick before the computer leads again

TableView& V();
std::string SeatName(int seat);
int ScreenPosOf(int seat);
void ArmTimer(int ms);
void StopTimer();
bool MenuOn(MenuCmd c);
// Whether the user plays a seat now (the declarer's choice counts for the dummy).
bool UserPlays(int seat);

void TakePlayedCardsOff();
void HideContractInfo();
// The contract, its picture and its declarer in the information panel (or "Passed Out").
void ShowContractInfo();
void ShowHcpLabels();
// Puts the select mark on the hand of the seat to play.
void PlaceSelectMark();

// The user's seat and its partner's swapped in o.
void SwapWithPartner(Options& o);
// The user takes the declarer's seat for one deal.
void TakeDeclarersSeat();
// A seat taken for one deal goes back to the user's own.
void GiveSeatBack();

// A re-run plays every seat from the record (mode 1 after Undo, 2 after Hint) up to the stop
// trick and position; EndRerun gives the seats back to their players.
void StartRerun(int mode, int stopTrick, int stopPos);
void EndRerun();

// Whether the computer declarer, having just chosen its card, claims or concedes instead.
bool ComputerProposes(int seat);
// Ends the play by the claim or concession pending (Game.ClaimState); false when the user
// declines the computer's proposal.
bool SettleClaim();

}  // namespace tw::flow

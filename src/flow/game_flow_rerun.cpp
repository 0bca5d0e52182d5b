// The re-runs of the play: Hint, Undo and Replay start the engine's play again and replay the
// recorded cards up to where the user is to play.
#include <algorithm>

#include "engine/engine.h"
#include "flow/game_flow.h"
#include "flow/game_flow_detail.h"
#include "flow/review_play.h"
#include "model/terms.h"
#include "score/deal_analysis.h"
#include "platform/ui.h"

namespace tw {

namespace flow {

// The user's seats are kept aside while the re-run plays them.
void StartRerun(int mode, int stopTrick, int stopPos) {
    Game.ReplayMode = mode;
    Game.ReplayStopTrick = stopTrick;
    Game.ReplayStopPos = stopPos;
    Flow.SavedPlayerMode = Opt.PlayerMode;
    for (int s = 0; s < 4; ++s) Flow.SavedControlFlags[s] = Opt.ControlFlags[s];
    Opt.PlayerMode = ModeMulti;
    for (int& f : Opt.ControlFlags) f = 1;
}

void EndRerun() {
    Game.ReplayMode = 0;
    Opt.PlayerMode = Flow.SavedPlayerMode;
    for (int s = 0; s < 4; ++s) Opt.ControlFlags[s] = Flow.SavedControlFlags[s];
    Game.ClaimCount = Game.ConcedeCount = 0;
    // Whether the user has played to the open trick counts the user's seats only.
    Flow.UserPlayedInTrick = false;
    int seat = Game.Leader;
    for (int p = 1; p < Game.TrickPos && Game.TrickPos <= 4; ++p, seat = NextSeat(seat))
        if (Game.TrickNo < TrickCount && UserPlays(seat)) Flow.UserPlayedInTrick = true;
}

}  // namespace flow

using namespace flow;

namespace {

// Plays the recorded cards again after BeginPlay: at once, so that no command can come in
// while the user's seats are lent to the re-run.
void RunRerun() {
    BeginPlay();
    StopTimer();
    TimerStep();
}

// The play again from its opening lead.
void PlayFromTheStart() {
    BeginPlay();
    ArmTimer(StepInterval);
}

// Back to a point of the play: with rerun the recorded cards before it are played again (mode 1
// after Undo, 2 after Hint), else the play starts again from its opening lead.
void GoBackTo(bool rerun, int mode, int stopTrick, int stopPos) {
    if (rerun) {
        StartRerun(mode, stopTrick, stopPos);
        RunRerun();
    } else {
        PlayFromTheStart();
    }
    UpdateMenus();
}

// What the engine had inferred when the play of this deal started.
void RestoreInferredLengths() {
    if (Game.DealPosition >= 1 && Game.DealPosition <= MaxDeals)
        SetInferredLengths(Flow.SavedInferred[Game.DealPosition - 1]);
}

}  // namespace

void HintCommand() {
    if (Game.BusyFlag || Game.GamePhase != PhasePlay || !MenuOn(MenuCmd::Hint)) return;
    TableView& v = V();
    StopTimer();

    // 1. The engine's card for the seat to play, with the parameters it was last given.
    const int seat = Game.SeatToPlay;
    const HandText hand = Game.TableHands.seat[seat];
    v.Status[4] = Term(82);
    v.SelectMark = false;
    LockMenus();
    CurrentUi().UpdateView();
    CardName card{};
    int next = seat, winner = -1, claimFlag = 0, status = PlayRejected;
    {
        const std::lock_guard solving(SolverLock());  // an analysis running meanwhile waits for the hint
        PlayCard(Game.TableHands, card, ModeChoose, next, winner, Game.ClaimCount, Game.ConcedeCount, claimFlag, status);
    }
    Game.TableHands.seat[seat] = hand;
    v.Status[4].clear();

    // 2. The suggestion.
    if (status == PlayAccepted) ShowBox(BoxKind::Information, Term(52) + "  " + CardTextInNotation(card, Opt.SymbolNo));

    // 3. The engine has moved on: the play is run again up to the user's turn.
    GoBackTo(Game.TrickNo > 1 || Game.TrickPos > 1, 2, Game.TrickNo, Game.TrickPos);
}

void UndoCommand() {
    if (Game.BusyFlag || Game.GamePhase != PhasePlay || !MenuOn(MenuCmd::Undo)) return;
    TableView& v = V();
    StopTimer();
    Game.WaitingEndOfTrick = false;
    TakePlayedCardsOff();
    v.SelectMark = false;
    v.ContinueBtn = v.ButtonBorder = false;

    // 1. Back to the start of the trick the user played last: the open one when the user has
    // played to it, else the one before; two tricks when the computer plays every seat.
    int stop = 0;
    if (Game.TrickNo > TrickCount)
        stop = TrickCount - 1;
    else if (Opt.PlayerMode != ModeNone)
        stop = Flow.UserPlayedInTrick ? Game.TrickNo : Game.TrickNo - 1;
    else
        stop = std::max(0, Game.TrickNo - 2);

    // 2.-3. The tricks before it are re-run; from the first trick the play simply starts again.
    RestoreInferredLengths();
    GoBackTo(stop > 1, 1, stop, 1);
}

void ReplayCommand() {
    if (Game.BusyFlag || Game.GamePhase != PhasePlay || !MenuOn(MenuCmd::Replay)) return;
    TableView& v = V();
    StopTimer();
    Game.WaitingEndOfTrick = false;
    v.PlayPanel = false;
    TakePlayedCardsOff();
    HideButtons();
    RestoreInferredLengths();
    PlayFromTheStart();
}

}  // namespace tw

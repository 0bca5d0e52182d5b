// The option commands: player mode, seat, level, signals, what the table shows, and saving
// the options.
#include <algorithm>

#include "engine/engine.h"
#include "flow/game_flow.h"
#include "flow/game_flow_detail.h"
#include "model/settings.h"
#include "model/terms.h"
#include "platform/ui.h"

namespace tw {

using namespace flow;

// ModeNormal ignores controlFlags. Otherwise each nonzero flag gives the user that seat, and with
// no flag set the mode becomes ModeNone. For example, flags {0,1,0,0} become ControlFlags
// {0,1,0,0} under ModeMulti.
void PlayerModeCommand(int playerMode, const int controlFlags[4]) {
    if (Game.BusyFlag || !MenuOn(MenuCmd::PlayerMode)) return;
    TableView& v = V();
    if (playerMode == ModeNormal) {
        Opt.PlayerMode = ModeNormal;
    } else {
        bool any = false;
        for (int s = 0; s < 4; ++s) {
            Opt.ControlFlags[s] = controlFlags[s] ? 1 : 0;
            any = any || controlFlags[s];
        }
        Opt.PlayerMode = any ? ModeMulti : ModeNone;
    }
    RecomputeControlFlags(Opt);
    RefreshStatusBar();
    v.SelectMark = false;

    // The play goes on with the new players.
    if (Game.GamePhase == PhasePlay && !v.PlayStartBtn && !v.AuctionStartBtn && !v.SessionStartLabel &&
        Game.NextToAct != PlayOver) {
        // The Continue button is only shown when no seat is the user's, so once someone plays it
        // goes, and the finished trick's cards are taken off.
        if (Opt.PlayerMode != ModeNone && v.ContinueBtn) {
            v.ContinueBtn = v.ButtonBorder = false;
            TakePlayedCardsOff();
        }
        // The computer plays every card of the last trick, matching PlayStep's forced computer
        // card when TrickNo equals TrickCount.
        Game.NextToAct = Game.TrickNo == TrickCount   ? ComputerToAct
                         : UserPlays(Game.SeatToPlay) ? UserToAct
                                                      : ComputerToAct;
        if (Game.NextToAct == UserToAct && !Game.WaitingEndOfTrick) PlaceSelectMark();
        // At the start of a trick the turn square moves to the new leader.
        if (Game.TrickPos == 1) {
            v.DealerSide = true;
            v.DealerSideSeat = Game.SeatToPlay;
        }
        // A computer turn is played at once rather than on a later tick; stopping the timer first
        // keeps a pending tick from playing a second card.
        if (Game.NextToAct == ComputerToAct && !v.ContinueBtn) {
            StopTimer();
            TimerStep();
        }
    }
    UpdateMenus();
}

void ChangeSeatCommand(int seat) {
    if (Game.BusyFlag || !MenuOn(MenuCmd::ChangeSeat) || seat < North || seat > West) return;
    TableView& v = V();
    // Picking the seat already held only clears the one-deal swap flag.
    if (seat == Opt.YourSeat) {
        Flow.SeatSwapped = false;
        UpdateMenus();
        return;
    }
    Opt.YourSeat = seat;
    Flow.SeatSwapped = false;
    RecomputeControlFlags(Opt);
    RelabelTable();
    RefreshStatusBar();
    if (Game.GamePhase != PhaseIdle) RefreshInfoPanel();
    v.SelectMark = false;
    // A deal in progress starts again for the new seat; a finished one stays as it is.
    if (!v.AuctionStartBtn && !v.SessionStartLabel) {
        // In the auction the deal is redone; in the play it is replayed from the opening lead.
        if (Game.GamePhase == PhaseContract)
            RedoCommand();
        else if (Game.GamePhase == PhasePlay)
            ReplayCommand();
    }
    UpdateMenus();
}

void LevelCommand(int level) {
    if (Game.BusyFlag) return;
    // Out-of-range levels are clamped, so 0 becomes 1 and 7 becomes 4.
    Opt.PlayLevel = std::clamp(level, 1, 4);
    SetPlayLevel(Opt.PlayLevel, 0);
    RefreshStatusBar();
}

void SignalsCommand(bool trustSignals, bool leadAceFromAK) {
    if (Game.BusyFlag) return;
    // These take effect at the next card, when SetSignalOptions copies them into the engine's
    // switches.
    Opt.TrustSignals = trustSignals ? 1 : 0;
    Opt.LeadFromAK = leadAceFromAK ? 1 : 0;
}

// Any value other than 1 turns into 1.
void ShowAllHandsCommand() { Opt.HandDisplayMode = Opt.HandDisplayMode == 1 ? 0 : 1; }

void ShowHCPCommand() {
    Opt.ShowHCPMode = Opt.ShowHCPMode == 1 ? 0 : 1;
    // The labels are redrawn only while the play-start button shows.
    if (V().PlayStartBtn) ShowHcpLabels();
}

bool SaveOptionSettingsCommand() {
    // The declarer's seat taken for one deal is not the user's seat.
    Options o = Opt;
    // Only the copy is swapped, so the saved file keeps the user's own seat while the live seat
    // for this deal stays as it is.
    if (Flow.SeatSwapped) SwapWithPartner(o);
    if (SaveOptionSettings(o)) return true;
    ShowBox(BoxKind::Error, Term(32) + "\n" + SettingsPath());
    return false;
}

}  // namespace tw

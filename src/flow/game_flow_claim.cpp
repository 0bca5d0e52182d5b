// Claims and concessions: the user's, checked against the engine's counts, and the computer
// declarer's, put to the user; either ends the play with the remaining tricks to one side.
#include <algorithm>

#include "engine/engine.h"
#include "flow/game_flow.h"
#include "flow/game_flow_detail.h"
#include "model/terms.h"
#include "platform/ui.h"

namespace tw {

namespace flow {

bool ComputerProposes(int seat) {
    if (Game.ReplayMode != 0 || !Flow.ClaimsAllowed || Game.TrickNo >= TrickCount) return false;
    if (seat != Game.Declarer && seat != Game.Dummy) return false;
    const int left = 14 - Game.TrickNo;
    if (Flow.EngineClaimFlag == DeclarerClaims) return Game.ClaimCount == left;
    if (Flow.EngineClaimFlag == DeclarerConcedes) return Game.ConcedeCount == left;
    return false;
}

// Ends the play by the claim (ClaimState 1) or the concession (2) pending: the remaining tricks
// go to one side and the play record gets its marker. A computer declarer's proposal is put to
// the user first; false when the user declines it.
bool SettleClaim() {
    TableView& v = V();
    const int state = Game.ClaimState;

    // 1. Every hand face up.
    v.ClaimFaceUp = true;
    v.SelectMark = false;

    // 2. The defenders' answer when the computer declares.
    if (!UserPlays(Game.Declarer)) {
        CurrentUi().UpdateView();
        if (!CurrentUi().ConfirmClaim(state)) {
            v.ClaimFaceUp = false;
            return false;
        }
    }
    StopTimer();
    v.ContinueBtn = v.ButtonBorder = false;

    // 3. The tricks still to play go to the declaring side (claim) or the defenders.
    const int left = std::max(0, 14 - Game.TrickNo);
    const int declaring = Partnership(Game.Declarer);
    const int side = state == 1 ? declaring : 1 - declaring;
    if (state == 1) Game.TricksDeclarer += left;
    (side == 0 ? Game.TricksNS : Game.TricksEW) += left;
    v.TricksNS = Game.TricksNS;
    v.TricksEW = Game.TricksEW;
    for (int b = 0; b < 13; ++b) v.Bar[b] = b < Game.TricksNS ? BarYellow : b >= 13 - Game.TricksEW ? BarRed : BarWhite;

    // 4. The play record: " - " for every card not played, the marker in the first row
    // without a card.
    const int firstUnplayed = Game.TrickPos == 1 ? Game.TrickNo : Game.TrickNo + 1;
    if (Game.TrickPos > 1 && Game.TrickNo <= TrickCount) {
        PlayRecordRow& row = Game.Play.Trick[Game.TrickNo - 1];
        for (CardName& c : row.Card)
            if (c.IsBlank()) c = CardName(" - ");
        if (row.Winner.IsBlank()) row.Winner = FixedText<2>(" -");
    }
    for (int r = firstUnplayed; r <= TrickCount; ++r) {
        PlayRecordRow& row = Game.Play.Trick[r - 1];
        for (CardName& c : row.Card) c = CardName(" - ");
        row.Winner = FixedText<2>(" -");
    }
    if (firstUnplayed <= TrickCount) {
        static const char* const ClaimMarker[] = {"C l", "a i", "m  "};
        static const char* const ConcedeMarker[] = {"C o", "n c", "e d", "e  "};
        PlayRecordRow& row = Game.Play.Trick[firstUnplayed - 1];
        if (state == 1)
            for (int i = 0; i < 3; ++i) row.Card[i] = CardName(ClaimMarker[i]);
        else
            for (int i = 0; i < 4; ++i) row.Card[i] = CardName(ConcedeMarker[i]);
    }

    // 5. The next step exposes the hands and scores the deal.
    Game.NextToAct = PlayOver;
    Game.WaitingEndOfTrick = false;
    v.Status[4].clear();
    ArmTimer(StepInterval);
    return true;
}

}  // namespace flow

using namespace flow;

namespace {

// Whether a seat of each partnership is played by the user.
bool UserPlaysBothSides() { return (UserPlays(North) || UserPlays(South)) && (UserPlays(East) || UserPlays(West)); }

void UserClaim(int state) {
    if (Game.BusyFlag || Flow.ClaimLock || !MenuOn(state == 1 ? MenuCmd::Claim : MenuCmd::Concede)) return;
    Flow.ClaimLock = true;
    // The engine's counts since its last card: count A the tricks of the side it chose for (the
    // defenders), count B the other side's, from the trick of that card on.
    const int t = Game.TrickNo;
    const bool start = Game.TrickPos == 1;
    bool accepted = UserPlaysBothSides();
    if (!accepted && state == 1) accepted = Game.ClaimCount == 0 && Game.ConcedeCount == (start ? 15 - t : 14 - t);
    if (!accepted && state == 2) accepted = Game.ClaimCount == 14 - t && Game.ConcedeCount == (start ? 1 : 0);
    if (!accepted) {
        ShowBox(BoxKind::Information, Term(state == 1 ? 50 : 51));
        Flow.ClaimLock = false;
        return;
    }
    StopTimer();
    Game.ClaimState = state;
    PlayStep();
}

}  // namespace

void ClaimCommand() { UserClaim(1); }
void ConcedeCommand() { UserClaim(2); }

}  // namespace tw

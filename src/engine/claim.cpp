// ClaimCheck: after a card chosen for the declaring side, whether that side claims or concedes
// the rest. The simulation must expect every remaining trick for one side, and each suit's runs
// of cards from the top must bear it out, so that a claim never rests on the samples alone.
#include <algorithm>

#include "engine/decision.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/estimate.h"

namespace tw {

int ClaimCheck(const Decision& d) {
    const EngineState& e = Engine;
    const EnginePosition& pos = e.Pos;
    const int seat = e.Trick.SeatToPlay();
    if (!e.Contract.IsDeclaringSide(seat)) return NoClaim;  // defenders neither claim nor concede
    const int partner = Partner(seat), o1 = seat ^ 2, o2 = seat ^ 3;
    const int trump = e.Contract.Trump();
    const int R = e.Trick.TricksLeft + 1;

    // Step 1. Concession: the opponents' runs from the top take every trick.
    if (d.OtherTricks == R) {
        int theirs = 0;
        bool possible = true;
        for (int u = 0; u < 4 && possible; ++u) {
            const int own = pos.Length[u][seat] + pos.Length[u][partner];
            const int opp = pos.Length[u][o1] + pos.Length[u][o2];
            const int oppLonger = std::max(pos.Length[u][o1], pos.Length[u][o2]);
            const SuitRuns runs = RunSplit(static_cast<RankMask>(pos.Mask[u][seat] | pos.Mask[u][partner]), pos.CardsOut[u]);
            const int oppTop = runs.OwnFirst ? 0 : runs.Opp[0];
            const int ownSecond = runs.OwnFirst ? runs.Own[1] : runs.Own[0];
            if (u == trump && own > 0) possible = false;             // we can still ruff
            else if (runs.OwnFirst && opp > 0) possible = false;     // we hold the top card
            else if (ownSecond > 0 && oppTop == 1 && opp > 1) possible = false;  // our second card may win
            else theirs += oppTop < own ? std::min(oppTop, oppLonger) : oppLonger;
        }
        if (possible && theirs >= R) return DeclarerConcedes;
    }

    // Step 2. Claim: our runs from the top take every trick, no suit blocked, no trump out.
    if (d.OwnTricks == R) {
        int total = 0, extra = 0;
        bool possible = true, blocked = false;
        for (int u = 0; u < 4 && possible; ++u) {
            const int a = std::max(pos.Length[u][seat], pos.Length[u][partner]);
            const int b = std::min(pos.Length[u][seat], pos.Length[u][partner]);
            const int o = pos.Length[u][o1] + pos.Length[u][o2];
            if (u == trump) {
                if (o > 0) {
                    possible = false;  // never while an opponent holds a trump
                    break;
                }
                extra = d.ExtraTricks - a;
            }
            const SuitRuns runs = RunSplit(static_cast<RankMask>(pos.Mask[u][seat] | pos.Mask[u][partner]), pos.CardsOut[u]);
            const int top = runs.OwnFirst ? runs.Own[0] : 0;
            const int winners = top >= o ? a : std::min(top, a);
            total += winners;
            if (b > winners) blocked = true;
        }
        if (possible) {
            if (!blocked) total += extra;
            if (total >= R) return DeclarerClaims;
        }
    }
    return NoClaim;
}

}  // namespace tw

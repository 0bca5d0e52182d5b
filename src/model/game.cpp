/*
 * Defines the single program-wide deal store, game state and options. It also holds the helpers
 * that clear a session's records and decide which seats the user plays.
 */
#include "model/game.h"

namespace tw {

SessionDealStore SessionDeals{};
GameState Game;
Options Opt;

PlayRecord BlankPlayRecord() { return PlayRecord{}; }

void ResetDealRecords(GameState& g) {
    for (int i = 0; i < MaxDeals; ++i) {
        g.Records.Declarer[i] = DeclarerNotDecided;
        g.Records.Result[i] = 0;
        g.Records.Score[i] = 0;
        g.Records.Contract[i] = NoContract;
        g.Records.ClosedDeclarer[i] = DeclarerNotDecided;
        g.Records.ClosedResult[i] = 0;
        g.Records.ClosedScore[i] = 0;
        g.Records.ClosedContract[i] = NoContract;
        g.PlayRecords.Deal[i] = BlankPlayRecord();
    }
}

void RecomputeControlFlags(Options& o) {
    // In any mode other than normal, the flags are left exactly as they were set.
    if (o.PlayerMode != ModeNormal) return;
    for (int s = 0; s < 4; ++s) o.ControlFlags[s] = (s == o.YourSeat) ? 1 : 0;
}

bool UserPlaysSeat(const Options& o, int seat, int declarer) {
    if (o.PlayerMode == ModeNone) return false;
    // For the declarer's partner, which is the dummy, the declarer's flag decides instead of the
    // seat's own flag.
    if (declarer >= 0 && declarer < 4 && seat == Partner(declarer)) return o.ControlFlags[declarer] != 0;
    return o.ControlFlags[seat] != 0;
}

}  // namespace tw

// The trick estimate: the value of a position at the search's depth limit, read off each
// suit's runs of cards and, in a suit contract, several plans of play for both sides.
#pragma once

#include <cstdint>

#include "engine/engine_types.h"

namespace tw {

// Alternating runs of one suit, from its highest card still out, for a partnership's combined
// holding (the union of its two relative masks). Up to three runs of each side; a run of
// length 0 is absent. Example (13 out, A-K opposite Q-J-2): own runs 4, 1; opponents' run 8.
struct SuitRuns {
    bool OwnFirst = false;      // the partnership holds the highest card out
    std::uint8_t Own[3]{};      // lengths of the partnership's runs, from the top down
    std::uint8_t Opp[3]{};      // lengths of the opponents' runs
    std::uint8_t OwnEnd[3]{};   // cards from the top to the end of each own run
    std::uint8_t OppEnd[3]{};
    RankMask OwnMask[3]{};      // ranks from each run's first card to its last
    RankMask OppMask[3]{};
};

// Splits the suit into runs; see SuitRuns.
SuitRuns RunSplit(RankMask combined, int cardsOut);

// The better of two plan records for the side leading next (side 0) or the other side (1).
TrickResult BetterPlan(const TrickResult& x, const TrickResult& y, int side);

// The estimator's value of a position with tricksLeft tricks to play (every hand holds that
// many cards) and nextLeader on lead, relative to the next leader's side. No caching.
TrickResult EstimateTricks(const SearchPosition& pos, int tricksLeft, int nextLeader, int trump);

// The plan records behind EstimateTricks (18, empty ones with A.Sure == 0xFF), for tests.
void EstimatePlans(const SearchPosition& pos, int tricksLeft, int nextLeader, int trump, TrickResult plans[18]);

// The value at the search's depth limit, through the leaf cache: the position after a trick
// led by trickLeader and won by winner, tricksLeft tricks still to play, relative to the
// completed trick's leader. useCache false (search depth 1) skips the leaf cache.
TrickResult LeafEstimate(const SearchPosition& pos, int tricksLeft, int trickLeader, int winner, int trump,
                         std::uint32_t changeWord, bool useCache);

// Tricks the side of the hand on lead cashes in a row in one suit, without entries in other
// suits and whatever the opponents keep: a sure count for that suit. Masks are relative.
int CashCount(RankMask lead, RankMask partner, RankMask opp1, RankMask opp2);

}  // namespace tw

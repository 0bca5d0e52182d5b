// The end of a trick: who wins it, and the position after the four cards leave the game.
#include "engine/search.h"

namespace tw {

namespace {
// Removes relative rank k from a holding: higher cards keep their bits, lower ones move up.
constexpr RankMask RemoveRank(RankMask m, int k) {
    const unsigned above = (1u << k) - 1;
    return static_cast<RankMask>((m & above) | ((m >> 1) & ~above & FullSuit));
}
static_assert(RemoveRank(0b1011, 1) == 0b101);
static_assert(RemoveRank(0b1, 0) == 0);
}  // namespace

int ApplyTrick(SearchPosition& pos, int leader, const TrickCard cards[4], int trump, bool* ruffed) {
    const int led = cards[leader].Suit;
    int winner = leader;
    for (int k = 1; k < 4; ++k) {
        const int seat = PlaySeat[leader][k];
        const TrickCard& c = cards[seat];
        const TrickCard& w = cards[winner];
        const bool beats = (c.Suit == w.Suit) ? c.Rank < w.Rank : (c.Suit == trump && trump < 4);
        if (beats) winner = seat;
    }
    if (ruffed) *ruffed = cards[winner].Suit != led;

    // Lower cards first, so the relative ranks of the others still hold when they go.
    int order[4] = {0, 1, 2, 3};
    for (int i = 1; i < 4; ++i)
        for (int j = i; j > 0 && cards[order[j]].Rank > cards[order[j - 1]].Rank; --j) {
            int t = order[j];
            order[j] = order[j - 1];
            order[j - 1] = t;
        }
    for (int seat : order) {
        const int s = cards[seat].Suit;
        const int r = cards[seat].Rank;
        pos.Mask[s][seat] = static_cast<RankMask>(pos.Mask[s][seat] & ~(1u << r));
        for (int h = 0; h < 4; ++h) pos.Mask[s][h] = RemoveRank(pos.Mask[s][h], r);
        --pos.Length[s][seat];
        --pos.CardsOut[s];
    }
    return winner;
}

}  // namespace tw

// Depth-limited double-dummy search over whole trick results. One node function serves the
// four positions of a trick; each trick of the search has a frame of its own on a fixed stack.
// A node's value is relative to the side of its trick's leader (side A): side A plays at
// positions 0 and 2 and tries to make the result better, side B at positions 1 and 3.
#include "engine/search.h"

#include <algorithm>
#include <cstring>

#include "engine/estimate.h"
#include "engine/tables.h"

namespace tw {

SearchCounters SearchStats;

namespace {

constexpr int Top(unsigned m) { return m ? __builtin_ctz(m) : 16; }
constexpr int Low(unsigned m) { return 31 - __builtin_clz(m); }
constexpr unsigned Below(int bound) { return ~((1u << bound) - 1) & FullSuit; }  // ranks >= bound
constexpr unsigned Above(int rank) { return (1u << rank) - 1; }                  // ranks < rank

// The best value found at one position of the trick, with the details of its line's first
// completed trick and the card that reached it. 16 bytes.
struct LevelRecord {
    TrickResult Best = TrickResult::None();
    std::uint8_t TrumpTrick = 0;  // trump-control mark: the line's first trick was a trump trick
    std::uint8_t LeaderWon = 0;   // the leader's side won the line's first trick
    std::uint8_t Winner = 4;      // its winner
    std::uint8_t Ruffed = 0;      // it was won by a ruff
    std::uint8_t Finesse = 0;     // bit 0: its finesse mark; bit 1: the next trick's
    std::uint8_t Unknown4th = 0;  // the card carries the unknown-fourth-hand mark
    TrickCard Card{};
};
static_assert(sizeof(LevelRecord) == 16);

// The state of one trick of the search.
struct SearchFrame {
    SearchPosition Pos;       // holdings at the start of the trick
    std::uint8_t TricksLeft;  // tricks after this one
    std::uint8_t Leader;
    std::uint8_t HasBound;
    std::uint8_t BoundTrump;  // the previous trick was a trump trick
    TrickCard Cards[4];       // by seat
    LevelRecord Level[4];     // by position in the trick
    LevelRecord Current;      // the value of the position after the trick, being built
    TrickResult Bound;        // the fourth position's best of the previous trick
};
static_assert(sizeof(SearchFrame) <= 256);

SearchFrame Frames[13];

// What stays fixed during one search.
struct Context {
    const SearchInput* In;
    SearchOutput* Out;
    int Depth;  // current trick of the search, 1 = the root trick
    int MaxDepth;
    int RootPos, RootSeat, RootSide, RootTricksLeft;
    int Trump;
    int DeclSide;
    bool Endgame;     // the search goes to the end of the deal
    bool BothTrumps;  // both sides held trumps at the start
    bool AllMoves;
    int AltCount;
    LevelRecord Alt[9];
};
Context ctx;

constexpr int SideOf(int position) { return position & 1; }  // 0 = A, 1 = B

// ---- Comparing results ---------------------------------------------------------------------

struct Verdict {
    int Order = 0;          // > 0 the candidate is better, < 0 worse, 0 equal
    bool Primary = false;   // decided on the first criterion
    bool ExactTie = false;  // both sure differences (with bonus) zero on the first criterion
};

int Sign(int v) { return (v > 0) - (v < 0); }

// Opening-lead judgments: tricks a root card costs its leader's side beyond what the sample
// shows, for leads that are right only when the layout is known.
int LeadPenalty(const TrickCard& c) {
    const SearchInput& in = *ctx.In;
    if (ctx.Depth != 1 || ctx.RootPos != 0 || ctx.RootTricksLeft != 12) return 0;
    if (!(in.ContractLevel <= 5 || (in.ContractLevel == 6 && ctx.Trump == NoTrump))) return 0;
    const RankMask held = in.Position.Mask[c.Suit][ctx.RootSeat];
    const bool ace = held & 1, king = (held >> 1) & 1;
    if (c.Rank == 0 && !king) return 1;                        // ace without the king
    if (ace && c.Rank != 0 && ctx.Trump != NoTrump) return 1;  // underlead of an ace
    if (king && !ace && __builtin_popcount(held) == 2 && in.PartnerMinLength[c.Suit] < 4) return 1;  // K-x
    return 0;
}

// Is the candidate better than the best for side (0 = A, 1 = B)?
Verdict CompareResults(const LevelRecord& best, const LevelRecord& cand, int side, bool rootNode) {
    Verdict v;
    const TrickResult& b = best.Best;
    const TrickResult& c = cand.Best;
    if (b.Empty()) {
        v.Order = 1;
        v.Primary = true;
        return v;
    }
    const TrickHalf& bo = side == 0 ? b.A : b.B;  // own half, the other side's half
    const TrickHalf& bt = side == 0 ? b.B : b.A;
    const TrickHalf& co = side == 0 ? c.A : c.B;
    const TrickHalf& ct = side == 0 ? c.B : c.A;

    if (ctx.Endgame && !rootNode) {
        // Exact counts: sure tricks of side A, then trumps spent.
        int d = Sign(c.A.Sure - b.A.Sure);
        if (side == 1) d = -d;
        if (d) return {d, true, false};
        d = Sign(bo.Trump - co.Trump);  // fewer of one's own trumps
        if (d) return {d, false, false};
        return {Sign(ct.Trump - bt.Trump), false, false};  // more of the other side's
    }

    // Heuristic branch. g > 0 favours the best, per half: sure tricks plus the bonus count.
    auto gap = [&](const TrickHalf& hb, const TrickHalf& hc, bool declaring) {
        int d = hb.Bonus() - hc.Bonus();
        const int likely = hb.Likely - hc.Likely;
        if (declaring && d * likely < 0) d /= 2;  // the declarer's bonus counts less against likely tricks
        return hb.Sure - hc.Sure + d;
    };
    const int ownSide =
        side == 0 ? Partnership(Frames[ctx.Depth - 1].Leader) : 1 - Partnership(Frames[ctx.Depth - 1].Leader);
    const int gOwn = gap(bo, co, ownSide == ctx.DeclSide);
    const int gOther = gap(bt, ct, ownSide != ctx.DeclSide);
    v.ExactTie = gOwn == 0 && gOther == 0;
    // First criterion in quarter tricks: the tricks each side will take. Likely tricks weigh
    // three quarters and sure tricks one, so that a trick set up beyond the horizon is worth
    // nearly as much as one cashed inside it; a trick that rests on a finesse loses half, a suit
    // that a good split may establish gains a quarter. The card judgments move a whole trick.
    const auto worth = [](const TrickHalf& h) { return 3 * h.Likely + h.Sure - 2 * h.Finesses() + h.Bonus(); };
    int first = (worth(co) - worth(bo)) - (worth(ct) - worth(bt));
    if (rootNode) first += 4 * (LeadPenalty(best.Card) - LeadPenalty(cand.Card)) * (side == 0 ? 1 : -1);
    if (first) return {first > 0 ? 1 : -1, true, v.ExactTie};

    if (rootNode) {
        // A third hand that cannot see the fourth plays to win the trick.
        if (ctx.RootPos == 2 && (best.Unknown4th || cand.Unknown4th) && best.LeaderWon != cand.LeaderWon)
            return {cand.LeaderWon ? 1 : -1, false, v.ExactTie};
        // The declaring side prefers a first trick that does not depend on a finesse.
        if (ctx.RootSide == ctx.DeclSide && (best.Finesse & 1) != (cand.Finesse & 1))
            return {(cand.Finesse & 1) ? -1 : 1, false, v.ExactTie};
    }
    // Then likely tricks, then trumps spent.
    int d = Sign((co.Likely - bo.Likely) - (ct.Likely - bt.Likely));
    if (d) return {d, false, v.ExactTie};
    d = Sign(bo.Trump - co.Trump);
    if (d) return {d, false, v.ExactTie};
    return {Sign(ct.Trump - bt.Trump), false, v.ExactTie};
}

// ---- Move generation -----------------------------------------------------------------------

struct MoveList {
    TrickCard Card[40];
    std::uint8_t Mark[40];
    int Count = 0;
    void Add(int suit, int rank, bool mark = false) {
        for (int i = 0; i < Count; ++i)
            if (Card[i].Suit == suit && Card[i].Rank == rank) return;  // a card is tried once
        Card[Count] = {static_cast<std::uint8_t>(suit), static_cast<std::uint8_t>(rank)};
        Mark[Count++] = mark;
    }
};

// Everything the primitives read about the node.
struct NodeView {
    const SearchFrame* F;
    int K;  // position in the trick
    int Seat;
    int Led;            // suit led, or 4 at position 0
    bool Root;          // the root node
    int BestLed;        // highest card of the led suit played so far (relative rank), 16 if none
    bool TrumpedSide;   // a trump was played to a side-suit lead
    int BestTrump;      // highest trump played so far, 16 if none
    bool RootSideSeat;  // the seat belongs to the root player's side
};

// Top group: the highest card at or below the bound stands for its touching cards. Selective
// generation limits how far down a group may start; exhausted stops further groups in the suit.
bool TopGroup(const NodeView& v, int suit, unsigned held, int& bound, bool& exhausted, bool unlimited, int& out) {
    if (exhausted) return false;
    const unsigned m = held & Below(bound);
    if (!m) return false;
    const int r = Top(m);
    if (!unlimited && !ctx.AllMoves) {
        const int cardsOut = v.F->Pos.CardsOut[suit];
        const int limit =
            (v.Root && (ctx.RootPos == 1 || ctx.RootPos == 2)) ? (cardsOut + 1) / 2 : std::max(cardsOut / 2 - 1, 0);
        if (r > std::max(limit, 3)) {
            const bool wider = ctx.RootTricksLeft < ctx.In->EndgameThreshold || (bound == 0 && v.Root);
            if (!wider || r > std::max(limit + 1, 4)) {
                exhausted = true;
                return false;
            }
        }
    }
    int end = r;
    while ((held >> (end + 1)) & 1) ++end;
    bound = end + 1;
    out = r;
    return true;
}

// Lowest card at or below the bound; a seat holding exactly the top cards of the suit while
// its partner has cards there gives its highest instead (it must not block the suit).
bool Lowest(const NodeView& v, int suit, unsigned held, int& bound, int& out) {
    const unsigned m = held & Below(bound);
    if (!m) return false;
    const int n = __builtin_popcount(held);
    if (bound == 0 && v.F->Pos.Length[suit][Partner(v.Seat)] > 0 && held == (1u << n) - 1) {
        out = 0;
    } else {
        out = Low(m);
    }
    bound = out + 2;
    return true;
}

// Lowest card at or below the bound that beats the led suit's best card so far.
bool CheapestWinner(const NodeView& v, unsigned held, int& bound, int& out) {
    if (v.TrumpedSide) return false;
    const unsigned m = held & Below(bound) & Above(v.BestLed);
    if (!m) return false;
    out = Low(m);
    bound = out + 2;
    return true;
}

// Whether the next seat's holding in the led suit is known to the seat to play (the knowledge
// rule for the root player's side at positions 1 and 2).
bool NextHandKnown(const NodeView& v) {
    const SearchInput& in = *ctx.In;
    const int leader = v.F->Leader;
    if (!v.RootSideSeat || (v.K != 1 && v.K != 2)) return true;
    if (v.K == 1) {
        const int third = PlaySeat[leader][2], fourth = PlaySeat[leader][3];
        return third == in.Dummy || in.VoidFlags[v.Led][third] || (leader == in.Dummy && in.VoidFlags[v.Led][fourth]);
    }
    const int fourth = PlaySeat[leader][3];
    const int second = PlaySeat[leader][1];
    const int shown = second == in.Dummy ? leader : second;
    return fourth == in.Dummy || in.VoidFlags[v.Led][fourth] || v.F->Cards[shown].Suit != v.Led;
}

// Cheapest sure winner: following, the lowest card that beats the best so far and every card of
// the next seat in the led suit; ruffing, the lowest trump over every trump played and every
// trump of a later seat void in the led suit (the lowest trump when there is none).
bool CheapestSure(const NodeView& v, int suit, unsigned held, int& bound, bool knowledge, int& out) {
    if (knowledge && !ctx.AllMoves && !NextHandKnown(v)) return false;
    const SearchPosition& pos = v.F->Pos;
    const int leader = v.F->Leader;
    unsigned m = held & Below(bound);
    if (suit == v.Led) {
        if (v.TrumpedSide) return false;
        int limit = v.BestLed;
        if (v.K < 3) limit = std::min(limit, Top(pos.Mask[v.Led][PlaySeat[leader][v.K + 1]]));
        m &= Above(limit);
    } else {
        int limit = v.BestTrump;
        for (int k = v.K + 1; k < 4; ++k) {
            const int seat = PlaySeat[leader][k];
            if (pos.Length[v.Led][seat] == 0) limit = std::min(limit, Top(pos.Mask[suit][seat]));
        }
        if (limit < 16) m &= Above(limit);
    }
    if (!m) return false;
    out = Low(m);
    bound = out + 2;
    return true;
}

// One card of every group of touching cards (the exact generation, and the root's following).
void EveryGroup(MoveList& list, int suit, unsigned held, bool mark = false) {
    while (held) {
        const int r = Top(held);
        list.Add(suit, r, mark);
        int end = r;
        while ((held >> (end + 1)) & 1) ++end;
        held &= ~(((1u << (end + 1)) - 1));
    }
}

// Rule 1: the leader, suit by suit from the suit below trumps downwards, trumps last.
void GenerateLead(const NodeView& v, MoveList& list) {
    const SearchInput& in = *ctx.In;
    const int start = ctx.Trump < 4 ? ctx.Trump + 3 : 3;
    const bool defenderBeyondRoot = ctx.Depth > 1 && Partnership(v.Seat) != ctx.DeclSide &&
                                    (ctx.RootSeat == in.Declarer || ctx.RootSeat == in.Dummy);
    for (int i = 0; i < 4; ++i) {
        const int suit = (start - i) & 3;
        const unsigned held = v.F->Pos.Mask[suit][v.Seat];
        if (!held) continue;
        if (ctx.AllMoves) {
            EveryGroup(list, suit, held);
            continue;
        }
        int bound = 0, card;
        bool exhausted = false;
        if (TopGroup(v, suit, held, bound, exhausted, false, card)) {
            list.Add(suit, card);
            if (!defenderBeyondRoot && TopGroup(v, suit, held, bound, exhausted, false, card)) list.Add(suit, card);
        }
        if (Lowest(v, suit, held, bound, card)) list.Add(suit, card);
    }
}

// Rule 2: the root node following suit.
void GenerateRootFollow(const NodeView& v, MoveList& list) {
    const unsigned held = v.F->Pos.Mask[v.Led][v.Seat];
    const bool mark = v.K == 2 && !NextHandKnown(v);
    EveryGroup(list, v.Led, held, mark);
    int bound = 0, card;
    if (CheapestSure(v, v.Led, held, bound, true, card)) list.Add(v.Led, card, mark);
    bound = 0;
    if (Lowest(v, v.Led, held, bound, card)) list.Add(v.Led, card, mark);
}

// The second-seat high-card rule: the doubleton honour that may have to go up.
bool SecondSeatHigh(const NodeView& v, int gTop) {
    const SearchPosition& pos = v.F->Pos;
    const int leader = v.F->Leader, s = v.Led;
    const int third = PlaySeat[leader][2], fourth = PlaySeat[leader][3];
    if (pos.Length[s][v.Seat] != 2 || pos.Length[s][fourth] < 2) return false;
    if (pos.Length[s][leader] <= 1 && pos.Length[s][third] <= 1) return true;
    const unsigned f = pos.Mask[s][fourth];
    if (!((f >> (gTop + 1)) & 1)) return false;
    if (!(f & Above(gTop))) return true;
    const int led = v.F->Cards[leader].Rank;
    return led != 0 && __builtin_popcount(f & 7u) <= 1;
}

// Rule 3: second seat below the root, following suit.
void GenerateSecond(const NodeView& v, MoveList& list) {
    const unsigned held = v.F->Pos.Mask[v.Led][v.Seat];
    const int led = v.F->Cards[v.F->Leader].Rank;
    int bound = 0, g;
    bool exhausted = false;
    bool winners = true;
    if (TopGroup(v, v.Led, held, bound, exhausted, false, g)) {
        if (g < led) {
            list.Add(v.Led, g);
            int g2;
            const int before = bound;
            if (TopGroup(v, v.Led, held, bound, exhausted, false, g2)) {
                if (g2 < led) {
                    list.Add(v.Led, g2);
                } else {
                    bound = before;  // the lowest card is sought from that group down
                    winners = false;
                }
            }
        } else {
            if (SecondSeatHigh(v, g))
                list.Add(v.Led, g);
            else
                bound = g;
            winners = false;
        }
    }
    if (winners) {
        int card;
        int b = bound;
        const bool sure = CheapestSure(v, v.Led, held, b, true, card);
        if (sure) list.Add(v.Led, card);
        const bool skip = sure && ctx.BothTrumps && ctx.RootTricksLeft > ctx.In->EndgameThreshold;
        if (!skip && CheapestWinner(v, held, b, card)) list.Add(v.Led, card);
        bound = b;
    }
    int card;
    if (Lowest(v, v.Led, held, bound, card)) list.Add(v.Led, card);
}

// The third-seat high-card rule.
bool ThirdSeatHigh(const NodeView& v, int gTop) {
    const SearchPosition& pos = v.F->Pos;
    const int leader = v.F->Leader, s = v.Led;
    const int second = PlaySeat[leader][1], fourth = PlaySeat[leader][3];
    const unsigned lead = pos.Mask[s][leader];
    const int led = v.F->Cards[leader].Rank;
    const bool justBelow = (lead >> (gTop + 1)) & 1;
    const bool lowerThanLed = gTop > led;
    const int own = pos.Length[s][v.Seat];
    if (own == 2 && pos.Length[s][leader] >= 2) {
        if (pos.Length[s][second] <= 1 && pos.Length[s][fourth] <= 1) return true;
        return justBelow && (!(lead & Above(gTop + 1) & ~(1u << gTop)) || lowerThanLed);
    }
    if (own == 3 && pos.Length[s][second] <= 2 && pos.Length[s][fourth] <= 2 && pos.Length[s][leader] >= 4)
        return !(lead & Above(gTop + 1)) || lowerThanLed;
    return false;
}

// Rule 4: third seat below the root, following suit.
void GenerateThird(const NodeView& v, MoveList& list) {
    const unsigned held = v.F->Pos.Mask[v.Led][v.Seat];
    const int leader = v.F->Leader;
    const int second = PlaySeat[leader][1];
    const bool secondRuffed = v.F->Cards[second].Suit != v.Led && v.F->Cards[second].Suit == ctx.Trump;
    auto beats = [&](int r) { return !secondRuffed && r < v.BestLed; };
    int bound = 0, g, card;
    bool exhausted = false;
    bool tried = false;
    bool haveG = TopGroup(v, v.Led, held, bound, exhausted, false, g);
    bool step3 = true;
    if (haveG) {
        if (beats(g)) {
            list.Add(v.Led, g);
        } else if (ThirdSeatHigh(v, g)) {
            list.Add(v.Led, g);
            tried = true;
            step3 = false;
        } else {
            bound = 0;
        }
    }
    if (step3 && CheapestSure(v, v.Led, held, bound, true, card)) {
        list.Add(v.Led, card);
        tried = true;
    }
    const bool sideLed = ctx.Trump < 4 && v.Led != ctx.Trump;
    if (!(tried && ctx.BothTrumps && sideLed)) {
        int g2;
        if (TopGroup(v, v.Led, held, bound, exhausted, false, g2)) {
            if (beats(g2))
                list.Add(v.Led, g2);
            else
                bound = g2;
        }
    }
    if (Lowest(v, v.Led, held, bound, card)) list.Add(v.Led, card);
}

// Rule 5: fourth seat below the root, following suit.
void GenerateFourth(const NodeView& v, MoveList& list) {
    const SearchPosition& pos = v.F->Pos;
    const unsigned held = pos.Mask[v.Led][v.Seat];
    const int leader = v.F->Leader;
    const int second = PlaySeat[leader][1], third = PlaySeat[leader][2];
    int bound = 0, card, g;
    bool exhausted = false;
    const TrickCard sc = v.F->Cards[second];
    const unsigned secondHeld = pos.Mask[v.Led][second];
    bool unblocked = false;
    if (pos.Length[v.Led][second] == 2 && sc.Suit == v.Led) {
        const unsigned rest = secondHeld & ~(1u << sc.Rank);
        const int remaining = Top(rest);
        // The partner played low from a doubleton: unblock over its remaining card.
        if (rest && remaining < sc.Rank && remaining > 0 && (held & Above(remaining)) == Above(remaining)) {
            if (TopGroup(v, v.Led, held, bound, exhausted, false, g)) list.Add(v.Led, g);
            unblocked = true;
        }
    }
    if (!unblocked && pos.Length[v.Led][v.Seat] == 2 && pos.Length[v.Led][second] >= 2) {
        int b = 0;
        bool ex = false;
        if (TopGroup(v, v.Led, held, b, ex, false, g)) {
            const bool thin = pos.Length[v.Led][leader] <= 1 && pos.Length[v.Led][third] <= 1;
            const bool justBelow = (secondHeld >> (g + 1)) & 1;
            const bool ok = thin || (justBelow && (!(secondHeld & Above(g + 1)) || (sc.Suit == v.Led && g > sc.Rank)));
            if (ok) {
                list.Add(v.Led, g);
                bound = b;
            }
        }
    }
    int b = bound;
    if (CheapestWinner(v, held, b, card)) list.Add(v.Led, card);
    b = bound;
    if (Lowest(v, v.Led, held, b, card)) list.Add(v.Led, card);
}

// Rule 6: a seat void in the led suit, suit by suit from spades down.
void GenerateVoid(const NodeView& v, MoveList& list) {
    const SearchPosition& pos = v.F->Pos;
    for (int suit = 3; suit >= 0; --suit) {
        const unsigned held = pos.Mask[suit][v.Seat];
        if (!held) continue;
        if (ctx.AllMoves) {
            EveryGroup(list, suit, held);
            continue;
        }
        int bound = 0, card;
        bool exhausted = false;
        if (suit == ctx.Trump) {
            if (v.Root) {
                EveryGroup(list, suit, held);
                if (CheapestSure(v, suit, held, bound, true, card)) list.Add(suit, card);
                bound = 0;
            } else {
                if (TopGroup(v, suit, held, bound, exhausted, false, card)) list.Add(suit, card);
                const bool sure = CheapestSure(v, suit, held, bound, false, card);
                if (sure)
                    list.Add(suit, card);
                else if (TopGroup(v, suit, held, bound, exhausted, false, card))
                    list.Add(suit, card);
            }
            if (Lowest(v, suit, held, bound, card)) list.Add(suit, card);
        } else {
            if (pos.Length[suit][v.Seat] == 2 && ((held & 1) || (ctx.Depth == 1 && ctx.RootPos > 0)) &&
                TopGroup(v, suit, held, bound, exhausted, false, card))
                list.Add(suit, card);
            int b = 0;
            if (Lowest(v, suit, held, b, card)) list.Add(suit, card);
        }
    }
}

void Generate(const NodeView& v, MoveList& list) {
    if (v.K == 0) return GenerateLead(v, list);
    if (v.F->Pos.Length[v.Led][v.Seat] == 0) return GenerateVoid(v, list);
    if (ctx.AllMoves) return EveryGroup(list, v.Led, v.F->Pos.Mask[v.Led][v.Seat]);
    if (v.Root) return GenerateRootFollow(v, list);
    if (v.K == 1) return GenerateSecond(v, list);
    if (v.K == 2) return GenerateThird(v, list);
    return GenerateFourth(v, list);
}

// ---- The end of a trick --------------------------------------------------------------------

// The opponents of the leader's side: their better card (13 when both discarded).
struct FinesseView {
    int C, O, N;
    bool BothFollowed;
    bool OByLeftHand;  // the opponents' better card came from the second seat
};

bool IsFinesseTrick(const SearchFrame& f, int suit, const FinesseView& fv) {
    const SearchPosition& pos = f.Pos;
    const int leader = f.Leader;
    const int third = PlaySeat[leader][2];
    const unsigned opp = pos.Mask[suit][PlaySeat[leader][1]] | pos.Mask[suit][PlaySeat[leader][3]];
    const unsigned ours = pos.Mask[suit][leader] | pos.Mask[suit][third];
    const unsigned thirdHeld = pos.Mask[suit][third];
    // 1. The opponents held cards above ours and the top card was not theirs (or only with a gap).
    const unsigned above = opp & Above(fv.C);
    if (above && (!(above & 1) || above == 0b101 || above == 0b1001)) return true;
    if (!fv.OByLeftHand) return false;
    // 2..4. The second seat's honour was caught by a tenace in the third seat.
    if (fv.O == 1 && fv.N > 2 && (thirdHeld & 1) && ((thirdHeld & 4) || (ours & 0xF) == 0b1101)) return true;
    if (fv.O == 2 && fv.N > 4 && (thirdHeld & 3) &&
        ((thirdHeld & 8) || (ours & 0x1F) == 0b11011 || (ours & 0x1F) == 0b11010 || (ours & 0x1F) == 0b11001))
        return true;
    if (fv.O == 3 && fv.N > 4 && (thirdHeld & 7) &&
        ((thirdHeld & 16) || (ours & 0x3F) == 53 || (ours & 0x3F) == 54 || (ours & 0x3F) == 51))
        return true;
    return false;
}

void AddFinesse(TrickHalf& h) {
    if (h.Finesses() < 3) h.Flags = static_cast<std::uint8_t>(h.Flags + 4);
}

// One sure trick (and with likely, one likely trick) moves from side A to side B.
void MoveTrick(TrickResult& r, bool likely) {
    if (r.A.Sure > 0) {
        --r.A.Sure;
        ++r.B.Sure;
    }
    if (likely && r.A.Likely > 0) {
        --r.A.Likely;
        ++r.B.Likely;
    }
}

void AdjustA(TrickResult& r) { MoveTrick(r, r.A.Sure == r.A.Likely); }
void AdjustB(TrickResult& r) { MoveTrick(r, true); }

// Steps 7 and 8: finesse marks and counts, and the two-way finesse adjustment.
void FinesseSteps(const SearchFrame& f, int winner, LevelRecord& rec) {
    const SearchInput& in = *ctx.In;
    const int leader = f.Leader;
    const int suit = f.Cards[leader].Suit;
    const int partner = Partner(leader);
    const int second = PlaySeat[leader][1], fourth = PlaySeat[leader][3];
    if (ctx.Depth == 1 && ctx.RootPos != 0) return;  // the trick was led before the search
    if (leader != in.Declarer && leader != in.Dummy) return;
    if (suit == ctx.Trump || f.Cards[partner].Suit != suit) return;
    const bool f2 = f.Cards[second].Suit == suit, f4 = f.Cards[fourth].Suit == suit;
    if (!f2 && !f4) return;
    if ((!f2 && f.Cards[second].Suit == ctx.Trump) || (!f4 && f.Cards[fourth].Suit == ctx.Trump)) return;

    FinesseView fv;
    fv.C = std::min(f.Cards[leader].Rank, f.Cards[partner].Rank);
    const int o2 = f2 ? f.Cards[second].Rank : 13, o4 = f4 ? f.Cards[fourth].Rank : 13;
    fv.O = std::min(o2, o4);
    fv.OByLeftHand = o2 < o4;
    fv.N = f.Pos.Length[suit][second] + f.Pos.Length[suit][fourth];
    fv.BothFollowed = f2 && f4;
    const FinessePattern& pat = in.Patterns[suit];
    const bool changed = pat.Level > 0 && pat.Changed;
    TrickResult& r = rec.Best;

    // Step 7.
    if (fv.BothFollowed && fv.C < fv.O && (ctx.Depth == 1 || !ctx.Endgame) && !changed) {
        if (IsFinesseTrick(f, suit, fv)) {
            if (ctx.Depth == 1) {
                rec.Finesse |= 1;
            } else {
                if (ctx.Depth == 2) rec.Finesse |= 1;  // becomes the second-trick mark one level up
                AddFinesse(r.A);
            }
        } else if (fv.O == 1 && !ctx.Endgame && fv.N > 2) {
            const unsigned ours = (f.Pos.Mask[suit][leader] | f.Pos.Mask[suit][partner]) & 0xF;
            const bool loneSecond = (f.Pos.Mask[suit][second] == 0b10) || (f.Pos.Mask[suit][fourth] == 0b10);
            bool thirdAlone = false;
            for (int seat : {leader, partner})
                if (f.Pos.Mask[suit][seat] == 0b100) thirdAlone = true;
            if (loneSecond && (ours == 0b1101 || (ours == 0b0101 && !thirdAlone))) AddFinesse(r.A);
        }
    }

    // Step 8.
    if (!changed) return;
    const int v = pat.Level;
    const int p = f.Pos.Length[suit][leader] + f.Pos.Length[suit][partner];
    const unsigned h = f.Pos.Mask[suit][leader] | f.Pos.Mask[suit][partner];
    const bool w = Partnership(winner) == Partnership(leader);
    const int lp = pat.PartnershipLength, lo = pat.OpponentLength;
    if (fv.BothFollowed && f.Pos.Length[suit][leader] >= 2 && f.Pos.Length[suit][partner] >= 2 && p >= 5 &&
        (p + 2 > lp || (p + 2 == lp && fv.N + 1 >= lo))) {
        if (v == 3 && fv.C > 3 && (fv.O <= 1 || w)) AdjustA(r);
        if (v == 2 && fv.C > 2 && (fv.O == 0 || w)) AdjustA(r);
        if (v == 1 && fv.C > 1 && w) AdjustB(r);
    } else if (p >= 3 && (lp == p + 2 || lp == p + 3 || lp == p + 4)) {
        if ((v == 3 || v == 2) && (h & 7) == 0b010 && fv.C > 2 && (fv.O == 0 || w))
            AdjustA(r);
        else if ((v == 2 || v == 1) && (h & 3) == 0b01 && fv.C > 1 && w)
            AdjustB(r);
    }
}

LevelRecord Node(int k);

// The last trick is played out directly: the highest trump, else the highest card of the suit
// the leader holds. Relative to the leader.
TrickResult LastTrick(const SearchPosition& pos, int leader) {
    int winner = leader, suit = 0;
    for (int s = 0; s < 4; ++s)
        if (pos.Length[s][leader]) suit = s;
    bool byTrump = false;
    if (ctx.Trump < 4) {
        int best = 16;
        for (int seat = 0; seat < 4; ++seat) {
            const int r = Top(pos.Mask[ctx.Trump][seat]);
            if (r < best) {
                best = r;
                winner = seat;
            }
        }
        byTrump = best < 16;
    }
    if (!byTrump) {
        int best = 16;
        for (int seat = 0; seat < 4; ++seat) {
            const int r = Top(pos.Mask[suit][seat]);
            if (r < best) {
                best = r;
                winner = seat;
            }
        }
    }
    TrickResult r{};
    TrickHalf& h = Partnership(winner) == Partnership(leader) ? r.A : r.B;
    h.Sure = h.Likely = 1;
    h.Trump = byTrump ? 1 : 0;
    return r;
}

// The value of the current trick's four cards and everything after them, relative to the
// trick's leader.
LevelRecord EndOfTrick() {
    SearchFrame& f = Frames[ctx.Depth - 1];
    const SearchInput& in = *ctx.In;
    // Step 1.
    SearchPosition pos = f.Pos;
    bool ruffed = false;
    const int winner = ApplyTrick(pos, f.Leader, f.Cards, ctx.Trump, &ruffed);
    const int led = f.Cards[f.Leader].Suit;
    const bool trumpTrick = ctx.Trump < 4 && (led == ctx.Trump || ruffed);
    const int left = f.TricksLeft;
    const bool sameSide = Partnership(winner) == Partnership(f.Leader);
    if (left == 2) ++SearchStats.EndGameNodes;

    LevelRecord rec;
    rec.Winner = static_cast<std::uint8_t>(winner);
    rec.LeaderWon = sameSide;
    rec.Ruffed = ruffed;
    rec.TrumpTrick = trumpTrick;
    rec.Finesse = 0;
    TrickResult value;  // relative to the winner
    bool relativeToLeader = false;
    if (ctx.Depth >= ctx.MaxDepth) {
        // Step 2: the depth limit.
        if (left == 0) {
            value = TrickResult{};
        } else {
            value = LeafEstimate(pos, left, f.Leader, winner, ctx.Trump, in.FinesseChangeWord, in.Depth != 1);
            relativeToLeader = true;
        }
    } else if (left == 0) {
        value = TrickResult{};
    } else if (left == 1) {
        // Step 3.
        value = LastTrick(pos, winner);
    } else {
        // The bound the next trick's leader plays against.
        const LevelRecord& fourth = f.Level[3];
        const bool bound = !fourth.Best.Empty() && sameSide && (ctx.Depth > 1 || ctx.RootPos <= 1) && left >= 4 &&
                           !(!ctx.Endgame && ctx.Depth == 1 && Partnership(winner) == ctx.RootSide);
        // Step 4: the end-game table.
        const bool probe = ctx.Endgame && ctx.Depth >= 2 && left >= 2 && left <= 7;
        EndgameEntry* slot = nullptr;
        PositionWords words;
        const auto marker = static_cast<std::uint16_t>(winner | (ctx.Trump << 8));
        const std::uint8_t boundTrump = bound ? trumpTrick : 0;
        const TrickResult boundValue = bound ? fourth.Best : TrickResult::None();
        bool hit = false;
        if (probe) {
            ++SearchStats.EndgameProbes;
            PositionToWords(pos, words);
            std::uint32_t key = MixWords(words, in.FinesseChangeWord);
            std::uint32_t bw[2];
            std::memcpy(bw, &boundValue, sizeof bw);
            if (left >= 4) key ^= ((bw[0] << 4) ^ boundTrump) ^ bw[1];
            const auto index = static_cast<std::uint16_t>(FoldKey(key) ^ (winner << 14));
            for (int t = 0; t < 2 && !hit; ++t) {
                EndgameEntry& e = EndgameTable(left, t)[index];
                if (e.Marker == marker && e.ChangeWord == in.FinesseChangeWord &&
                    std::memcmp(e.Masks, words, sizeof words) == 0 &&
                    (left < 4 ||
                     (std::memcmp(&e.Bound, &boundValue, sizeof boundValue) == 0 && e.BoundTrump == boundTrump))) {
                    value = e.Value;
                    hit = true;
                    ++SearchStats.EndgameHits;
                }
            }
            if (!hit) {
                EndgameEntry& first = EndgameTable(left, 0)[index];
                if (first.Marker != EmptyMarker) EndgameTable(left, 1)[index] = first;
                first.Marker = EmptyMarker;  // filled once the value is known
                slot = &first;
            }
        }
        if (!hit) {
            // Step 5: search the next trick on the next frame.
            SearchFrame& next = Frames[ctx.Depth];
            next.Pos = pos;
            next.TricksLeft = static_cast<std::uint8_t>(left - 1);
            next.Leader = static_cast<std::uint8_t>(winner);
            next.HasBound = bound;
            next.BoundTrump = boundTrump;
            next.Bound = boundValue;
            for (auto& c : next.Cards) c = TrickCard{};
            ++ctx.Depth;
            const LevelRecord child = Node(0);
            --ctx.Depth;
            value = child.Best;
            rec.Finesse = static_cast<std::uint8_t>((child.Finesse & 1) << 1);
            if (slot) {
                slot->Marker = marker;
                slot->BoundTrump = boundTrump;
                slot->ChangeWord = in.FinesseChangeWord;
                std::memcpy(slot->Masks, words, sizeof words);
                slot->Bound = boundValue;
                slot->Value = value;
            }
        }
    }
    // Step 6: turn the value to this trick's leader and credit the trick.
    if (!relativeToLeader && !sameSide) value = value.Swapped();
    TrickHalf& won = sameSide ? value.A : value.B;
    ++won.Sure;
    ++won.Likely;
    if (trumpTrick) ++won.Trump;
    rec.Best = value;
    // Steps 7 and 8.
    FinesseSteps(f, winner, rec);
    return rec;
}

// ---- Nodes -----------------------------------------------------------------------------------

// The root's list of equal alternatives, head first.
void UpdateAlternatives(const LevelRecord& oldBest, const LevelRecord& cand, const Verdict& v) {
    LevelRecord* alt = ctx.Alt;
    int& n = ctx.AltCount;
    const int side = SideOf(ctx.RootPos);
    if (v.Order > 0 && v.Primary) {
        int kept = 0;
        for (int i = 0; i < n; ++i) {
            const Verdict w = CompareResults(alt[i], cand, side, true);
            if (!(w.Order > 0 && w.Primary)) alt[kept++] = alt[i];
        }
        n = kept;
    } else if (v.Order > 0) {
        if (!oldBest.Best.Empty()) {
            for (int i = std::min(n, 8); i > 0; --i) alt[i] = alt[i - 1];
            alt[0] = oldBest;
            n = std::min(n + 1, 9);
        }
    } else if (v.Order == 0 || !v.Primary) {
        int at = n;
        for (int i = 0; i < n; ++i)
            if (CompareResults(alt[i], cand, side, true).Order > 0) {
                at = i;
                break;
            }
        if (at >= 9) return;
        for (int i = std::min(n, 8); i > at; --i) alt[i] = alt[i - 1];
        alt[at] = cand;
        n = std::min(n + 1, 9);
    }
}

void RecordRootCard(const LevelRecord& child, const TrickCard& card) {
    RootCardResult& r = ctx.Out->Root[card.Suit * 13 + card.Rank];
    r.Searched = true;
    const bool ownIsA = SideOf(ctx.RootPos) == 0;
    r.Own = ownIsA ? child.Best.A : child.Best.B;
    r.Other = ownIsA ? child.Best.B : child.Best.A;
    r.FirstTrickFinesse = child.Finesse & 1;
    r.FirstTrickWinner = child.Winner;
}

// Whether the node may stop: its best can no longer improve its parent's (or, at the first
// position, the bound left by the previous trick).
bool CutOff(const SearchFrame& f, int k, const LevelRecord& rec) {
    if (ctx.Depth < 2) return false;
    const bool heuristic = !ctx.Endgame;
    LevelRecord parent;
    LevelRecord mine = rec;
    if (k == 0) {
        if (!f.HasBound) return false;
        parent.Best = f.Bound;
        ++mine.Best.A.Sure;
        ++mine.Best.A.Likely;
        mine.Best.A.Trump = static_cast<std::uint8_t>(mine.Best.A.Trump + f.BoundTrump);
    } else {
        parent = f.Level[k - 1];
        if (parent.Best.Empty()) return false;
        const TrickCard& trying = f.Cards[PlaySeat[f.Leader][k - 1]];
        if (trying.Suit == parent.Card.Suit && trying.Rank == parent.Card.Rank) return false;
    }
    const Verdict v = CompareResults(parent, mine, SideOf(k + 1), false);
    if (v.Order <= 0) return true;
    return heuristic && !v.Primary && mine.Best.A.Sure == parent.Best.A.Sure && mine.Best.B.Sure == parent.Best.B.Sure;
}

NodeView MakeView(SearchFrame& f, int k) {
    NodeView v;
    v.F = &f;
    v.K = k;
    v.Seat = PlaySeat[f.Leader][k];
    v.Led = k == 0 ? 4 : f.Cards[f.Leader].Suit;
    v.Root = ctx.Depth == 1 && k == ctx.RootPos;
    v.RootSideSeat = Partnership(v.Seat) == ctx.RootSide;
    v.BestLed = 16;
    v.BestTrump = 16;
    v.TrumpedSide = false;
    for (int j = 0; j < k; ++j) {
        const TrickCard& c = f.Cards[PlaySeat[f.Leader][j]];
        if (c.Suit == v.Led) v.BestLed = std::min<int>(v.BestLed, c.Rank);
        if (c.Suit == ctx.Trump) v.BestTrump = std::min<int>(v.BestTrump, c.Rank);
        if (c.Suit == ctx.Trump && v.Led != ctx.Trump) v.TrumpedSide = true;
    }
    return v;
}

LevelRecord Node(int k) {
    ++SearchStats.Nodes;
    SearchFrame& f = Frames[ctx.Depth - 1];
    const SearchInput& in = *ctx.In;
    const NodeView v = MakeView(f, k);

    MoveList moves;
    Generate(v, moves);

    LevelRecord& rec = f.Level[k];
    rec = LevelRecord{};
    const int side = SideOf(k);
    for (int i = 0; i < moves.Count; ++i) {
        const TrickCard card = moves.Card[i];
        if (v.Root && ((in.RootExcluded >> (card.Suit * 13 + card.Rank)) & 1)) continue;
        f.Cards[v.Seat] = card;
        LevelRecord child = k < 3 ? Node(k + 1) : EndOfTrick();
        f.Cards[v.Seat] = TrickCard{};
        child.Card = card;
        child.Unknown4th = moves.Mark[i];
        if (v.Root) RecordRootCard(child, card);
        const Verdict verdict = CompareResults(rec, child, side, v.Root);
        if (v.Root) {
            // The trump-tie vote: a side-suit lead exactly as good as a trump lead, whichever of
            // the two was tried first (trumps come last in the leader's order).
            if (ctx.RootPos == 0 && Partnership(v.Seat) == ctx.DeclSide && !rec.Best.Empty() && ctx.Trump < 4 &&
                (rec.Card.Suit == ctx.Trump) != (card.Suit == ctx.Trump) && verdict.Order == 0 && verdict.ExactTie) {
                const TrickCard side = card.Suit == ctx.Trump ? rec.Card : card;
                ctx.Out->TieVotes |= 1ull << (side.Suit * 13 + side.Rank);
            }
            UpdateAlternatives(rec, child, verdict);
        }
        if (verdict.Order > 0) {
            rec = child;
            if (CutOff(f, k, rec)) break;
        }
    }
    return rec;
}

}  // namespace

namespace {
// Fixed context and the root frame of a search of the input, rooted at rootPos.
void Setup(const SearchInput& in, SearchOutput& out, int rootPos) {
    ctx = Context{};
    ctx.In = &in;
    ctx.Out = &out;
    ctx.Depth = 1;
    ctx.MaxDepth = std::clamp(in.Depth, 1, in.TricksLeft + 1);
    ctx.RootPos = rootPos;
    ctx.RootSeat = PlaySeat[in.Leader][rootPos];
    ctx.RootSide = Partnership(ctx.RootSeat);
    ctx.RootTricksLeft = in.TricksLeft;
    ctx.Trump = in.Trump;
    ctx.DeclSide = Partnership(in.Declarer);
    ctx.Endgame = in.TricksLeft <= in.EndgameThreshold;
    ctx.AllMoves = in.AllMoves;
    if (in.Trump < 4) {
        const auto& len = in.Position.Length[in.Trump];
        ctx.BothTrumps = (len[North] + len[South]) > 0 && (len[East] + len[West]) > 0;
    }

    SearchFrame& root = Frames[0];
    root.Pos = in.Position;
    root.TricksLeft = static_cast<std::uint8_t>(in.TricksLeft);
    root.Leader = static_cast<std::uint8_t>(in.Leader);
    root.HasBound = 0;
    root.BoundTrump = 0;
    root.Bound = TrickResult::None();
    for (int seat = 0; seat < 4; ++seat) root.Cards[seat] = TrickCard{};
    for (int j = 0; j < in.PositionInTrick; ++j) {
        const int seat = PlaySeat[in.Leader][j];
        root.Cards[seat] = in.TrickCards[seat];
    }
}
}  // namespace

void SearchBest(const SearchInput& in, SearchOutput& out) {
    out = SearchOutput{};
    Setup(in, out, in.PositionInTrick);
    const LevelRecord best = Node(ctx.RootPos);
    out.Best = best.Card;
    out.BestResult = SideOf(ctx.RootPos) == 0 ? best.Best : best.Best.Swapped();
    out.AlternativeCount = ctx.AltCount;
    for (int i = 0; i < ctx.AltCount; ++i) out.Alternatives[i] = ctx.Alt[i].Card;
}

int GenerateMoves(const SearchInput& in, bool rootNode, TrickCard moves[40]) {
    static SearchOutput scratch;
    Setup(in, scratch, rootNode ? in.PositionInTrick : 0);
    MoveList list;
    Generate(MakeView(Frames[0], in.PositionInTrick), list);
    for (int i = 0; i < list.Count; ++i) moves[i] = list.Card[i];
    return list.Count;
}

}  // namespace tw

// ClaimCheck: after a card chosen for the declaring side, whether that side claims or concedes
// the rest. The simulation must expect every remaining trick for one side, each suit's runs of
// cards from the top must bear it out, and a play-out of the actual hands must show that side
// taking every trick whatever the other side does, so that a claim never rests on the samples
// or on the run counts alone (winners stranded in a hand without an entry count there).
#include <algorithm>
#include <cstring>

#include "engine/decision.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/estimate.h"

namespace tw {

namespace {

// Whether side T takes every remaining trick against any play of the other side, O, which
// holds no trumps. O is played pessimistically for T: in each trick it threatens with its
// highest card of the suit led and gives up its lowest; when void it gives up nothing. O's
// best defence never does better than that, so a line found here works at the table. T's
// plays are searched, one card per group of equal cards; a budget of nodes bounds the work
// (exceeding it means no claim).
class TakeAll {
public:
    // hand[seat][suit]: relative masks of the cards still held (the current trick's cards
    // removed); the trick so far: leader, cards played (by seat, suit 15 = none), position.
    bool Run(int side, int trump, RankMask hand[4][4], int leader, const TrickCard cards[4], int position) {
        side_ = side;
        trump_ = trump;
        nodes_ = 0;
        std::memcpy(hand_, hand, sizeof hand_);
        for (auto& f : failed_) f.Leader = 0xFF;
        Trick t;
        t.Leader = leader;
        for (int k = 0; k < position; ++k) {
            const int seat = PlaySeat[leader][k];
            const TrickCard c = cards[seat];
            if (k == 0) t.Led = c.Suit;
            if (Partnership(seat) == side_)
                Better(t, seat, c.Suit, c.Rank);
            else if (c.Suit == t.Led)
                t.Threat = std::min<int>(t.Threat, c.Rank);
            else if (c.Suit == trump_)
                return false;  // O has trumped (it holds none now)
        }
        return Play(t, position);
    }

private:
    static constexpr int NodeBudget = 20000;
    struct Trick {
        int Leader = 0;
        int Led = 0;
        int BestSeat = -1;  // T's card that wins so far
        bool BestTrump = false;
        int BestRank = 16;
        int Threat = 16;  // O's highest card of the suit led
    };
    struct Failed {
        RankMask Hand[4][4];
        std::uint8_t Leader;
    };

    void Better(Trick& t, int seat, int suit, int rank) const {
        const bool trump = suit == trump_ && t.Led != trump_;
        if (suit != t.Led && !trump) return;
        if (t.BestSeat < 0 || (trump && !t.BestTrump) || (trump == t.BestTrump && rank < t.BestRank)) {
            t.BestSeat = seat;
            t.BestTrump = trump;
            t.BestRank = rank;
        }
    }
    unsigned Others(int seat, int suit) const {
        unsigned m = 0;
        for (int s = 0; s < 4; ++s)
            if (s != seat) m |= hand_[s][suit];
        return m;
    }
    bool Empty(int seat) const {
        for (int u = 0; u < 4; ++u)
            if (hand_[seat][u]) return false;
        return true;
    }
    Failed& Slot(int leader) {
        unsigned h = static_cast<unsigned>(leader);
        for (int u = 0; u < 4; ++u)
            for (int s = 0; s < 4; ++s) h = h * 0x9E3779B1u ^ hand_[s][u];
        return failed_[(h >> 8) % FailedSlots];
    }

    // The rest of the trick from position k, then the tricks after it.
    bool Play(Trick t, int k) {
        if (++nodes_ > NodeBudget) return false;
        if (k == 4) return EndOfTrick(t);
        const int seat = PlaySeat[t.Leader][k];
        if (Partnership(seat) != side_) {
            // O: a threat with its highest card of the suit led, its lowest card given up.
            if (k == 0) {
                for (int u = 0; u < 4; ++u) {
                    if (!hand_[seat][u]) continue;
                    Trick lead = t;
                    lead.Led = u;
                    if (!Follow(lead, seat, k)) return false;
                }
                return true;
            }
            return Follow(t, seat, k);
        }
        // T: every group of equal cards of the suit led, or of any suit when void.
        const bool follow = k > 0 && hand_[seat][t.Led];
        for (int u = 0; u < 4; ++u) {
            if (follow && u != t.Led) continue;
            const unsigned held = hand_[seat][u];
            const unsigned others = Others(seat, u);
            int last = -2;
            for (unsigned m = held; m; m &= m - 1) {
                const int r = __builtin_ctz(m);
                const bool sameGroup = last >= 0 && !(others & (((1u << r) - 1) & ~((2u << last) - 1)));
                last = r;
                if (sameGroup) continue;
                Trick next = t;
                if (k == 0) next.Led = u;
                Better(next, seat, u, r);
                hand_[seat][u] = static_cast<RankMask>(held & ~(1u << r));
                const bool ok = Play(next, k + 1);
                hand_[seat][u] = static_cast<RankMask>(held);
                if (ok) return true;
            }
        }
        return false;
    }

    bool Follow(Trick t, int seat, int k) {
        const unsigned held = hand_[seat][t.Led];
        if (!held) return Play(t, k + 1);
        t.Threat = std::min(t.Threat, __builtin_ctz(held));
        const int lowest = 31 - __builtin_clz(held);
        hand_[seat][t.Led] = static_cast<RankMask>(held & ~(1u << lowest));
        const bool ok = Play(t, k + 1);
        hand_[seat][t.Led] = static_cast<RankMask>(held);
        return ok;
    }

    bool EndOfTrick(const Trick& t) {
        if (t.BestSeat < 0) return false;
        if (!t.BestTrump && t.Threat < t.BestRank) return false;
        const int winner = t.BestSeat;
        if (Empty(winner) && Empty(Partner(winner))) return true;
        Failed& slot = Slot(winner);
        if (slot.Leader == winner && std::memcmp(slot.Hand, hand_, sizeof hand_) == 0) return false;
        Trick next;
        next.Leader = winner;
        if (Play(next, 0)) return true;
        std::memcpy(slot.Hand, hand_, sizeof hand_);
        slot.Leader = static_cast<std::uint8_t>(winner);
        return false;
    }

    static constexpr int FailedSlots = 1024;
    int side_ = 0, trump_ = NoTrump;
    int nodes_ = 0;
    RankMask hand_[4][4]{};  // [seat][suit]
    Failed failed_[FailedSlots];
};

// Whether `side` takes every trick of the actual hands from the seat to play on.
bool TakesEveryTrick(int side) {
    const EngineState& e = Engine;
    const TrickState& t = e.Trick;
    RankMask hand[4][4];
    for (int s = 0; s < 4; ++s)
        for (int u = 0; u < 4; ++u) hand[s][u] = e.Pos.Mask[u][s];
    for (int k = 0; k < t.Position; ++k) {
        const int seat = PlaySeat[t.Leader][k];
        const TrickCard& c = t.Cards[seat];
        hand[seat][c.Suit] = static_cast<RankMask>(hand[seat][c.Suit] & ~(1u << c.Rank));
    }
    static TakeAll search;  // its table of failed positions is too large for the stack
    return search.Run(side, e.Contract.Trump(), hand, t.Leader, t.Cards, t.Position);
}

}  // namespace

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
            const SuitRuns runs =
                RunSplit(static_cast<RankMask>(pos.Mask[u][seat] | pos.Mask[u][partner]), pos.CardsOut[u]);
            const int oppTop = runs.OwnFirst ? 0 : runs.Opp[0];
            const int ownSecond = runs.OwnFirst ? runs.Own[1] : runs.Own[0];
            if (u == trump && own > 0)
                possible = false;  // we can still ruff
            else if (runs.OwnFirst && opp > 0)
                possible = false;  // we hold the top card
            else if (ownSecond > 0 && oppTop == 1 && opp > 1)
                possible = false;  // our second card may win
            else
                theirs += oppTop < own ? std::min(oppTop, oppLonger) : oppLonger;
        }
        if (possible && theirs >= R && TakesEveryTrick(1 - Partnership(seat))) return DeclarerConcedes;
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
            const SuitRuns runs =
                RunSplit(static_cast<RankMask>(pos.Mask[u][seat] | pos.Mask[u][partner]), pos.CardsOut[u]);
            const int top = runs.OwnFirst ? runs.Own[0] : 0;
            const int winners = top >= o ? a : std::min(top, a);
            total += winners;
            if (b > winners) blocked = true;
        }
        if (possible) {
            if (!blocked) total += extra;
            if (total >= R && TakesEveryTrick(Partnership(seat))) return DeclarerClaims;
        }
    }
    return NoClaim;
}

}  // namespace tw

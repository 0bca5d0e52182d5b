// Test helpers for the search and the estimate: hands written as text, random endings, and
// exact double-dummy values (an exhaustive solver of our own for short endings, and the
// independent solver libdds when the build found it).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "engine/search.h"

#ifdef TW_HAVE_DDS
#include <dds/dll.h>
#endif

namespace tw::testing {

// Absolute holdings: bit suit * 13 + rank index (0 = ace).
struct Ending {
    std::uint64_t Start[4]{};  // by seat, at the start of the current trick
    int Leader = North;
    int Played = 0;                      // cards already in the trick
    int TrickSuit[4]{}, TrickRank[4]{};  // by order of play
    int Trump = NoTrump;
    int Tricks() const { return __builtin_popcountll(Start[Leader]); }
};

inline std::uint64_t Bit(int suit, int rank) { return 1ull << (suit * 13 + rank); }

// "AKQ5.-.-.-" style: spades.hearts.diamonds.clubs, ranks AKQJT98765432.
inline std::uint64_t ParseHand(const std::string& text) {
    static const std::string ranks = "AKQJT98765432";
    std::uint64_t h = 0;
    int suit = Spades;
    for (char c : text) {
        if (c == '.') {
            --suit;
            continue;
        }
        const auto r = ranks.find(c);
        if (r != std::string::npos) h |= Bit(suit, static_cast<int>(r));
    }
    return h;
}

// The relative position of an ending (holdings at the start of the trick).
inline SearchPosition ToPosition(const std::uint64_t hands[4]) {
    SearchPosition p{};
    for (int s = 0; s < 4; ++s) {
        std::uint64_t all = 0;
        for (int seat = 0; seat < 4; ++seat) all |= hands[seat];
        int rel = 0;
        for (int r = 0; r < 13; ++r) {
            const std::uint64_t b = Bit(s, r);
            if (!(all & b)) continue;
            for (int seat = 0; seat < 4; ++seat)
                if (hands[seat] & b) {
                    p.Mask[s][seat] = static_cast<RankMask>(p.Mask[s][seat] | (1u << rel));
                    ++p.Length[s][seat];
                }
            ++rel;
        }
        p.CardsOut[s] = static_cast<std::uint8_t>(rel);
    }
    return p;
}

// Relative rank of an absolute card among the cards of the ending.
inline int RelativeRank(const std::uint64_t hands[4], int suit, int rank) {
    std::uint64_t all = 0;
    for (int seat = 0; seat < 4; ++seat) all |= hands[seat];
    int rel = 0;
    for (int r = 0; r < rank; ++r)
        if (all & Bit(suit, r)) ++rel;
    return rel;
}

// Absolute rank of a relative one.
inline int AbsoluteRank(const std::uint64_t hands[4], int suit, int rel) {
    std::uint64_t all = 0;
    for (int seat = 0; seat < 4; ++seat) all |= hands[seat];
    for (int r = 0; r < 13; ++r)
        if ((all & Bit(suit, r)) && rel-- == 0) return r;
    return -1;
}

inline SearchInput ToInput(const Ending& e, int declarer) {
    SearchInput in;
    in.Position = ToPosition(e.Start);
    in.Leader = e.Leader;
    in.PositionInTrick = e.Played;
    for (int k = 0; k < e.Played; ++k) {
        const int seat = PlaySeat[e.Leader][k];
        in.TrickCards[seat] = {static_cast<std::uint8_t>(e.TrickSuit[k]),
                               static_cast<std::uint8_t>(RelativeRank(e.Start, e.TrickSuit[k], e.TrickRank[k]))};
    }
    in.TricksLeft = e.Tricks() - 1;
    in.Trump = e.Trump;
    in.Declarer = declarer;
    in.Dummy = Partner(declarer);
    in.ContractLevel = 3;
    in.Depth = in.TricksLeft + 1;
    in.EndgameThreshold = 7;
    return in;
}

// A random ending of n tricks with `played` cards already in the trick.
inline Ending RandomEnding(std::mt19937& rng, int n, int played, int trump) {
    Ending e;
    int deck[52];
    for (int i = 0; i < 52; ++i) deck[i] = i;
    std::shuffle(deck, deck + 52, rng);
    for (int seat = 0; seat < 4; ++seat)
        for (int i = 0; i < n; ++i) e.Start[seat] |= 1ull << deck[seat * n + i];
    e.Leader = static_cast<int>(rng() % 4);
    e.Trump = trump;
    std::uint64_t now[4];
    std::memcpy(now, e.Start, sizeof now);
    for (int k = 0; k < played; ++k) {
        const int seat = PlaySeat[e.Leader][k];
        std::uint64_t legal = now[seat];
        if (k > 0) {
            const std::uint64_t suitBits = 0x1FFFull << (13 * e.TrickSuit[0]);
            if (now[seat] & suitBits) legal &= suitBits;
        }
        int pick = static_cast<int>(rng() % __builtin_popcountll(legal));
        int card = 0;
        for (std::uint64_t m = legal;; m &= m - 1)
            if (pick-- == 0) {
                card = __builtin_ctzll(m);
                break;
            }
        now[seat] &= ~(1ull << card);
        e.TrickSuit[k] = card / 13;
        e.TrickRank[k] = card % 13;
    }
    e.Played = played;
    return e;
}

// ---- Exhaustive solver --------------------------------------------------------------------

// Tricks North-South take from here with best play by both sides.
inline int SolveNS(std::uint64_t hands[4], std::uint64_t gone, int leader, int count, int trickCards[4], int trump,
                   int alpha, int beta) {
    const int seat = PlaySeat[leader][count];
    if (count == 0 && hands[seat] == 0) return 0;
    std::uint64_t legal = hands[seat];
    if (count > 0) {
        const std::uint64_t suitBits = 0x1FFFull << (13 * (trickCards[0] / 13));
        if (hands[seat] & suitBits) legal &= suitBits;
    }
    const bool ns = Partnership(seat) == 0;
    int best = ns ? -1 : 99;
    for (std::uint64_t m = legal; m; m &= m - 1) {
        const int card = __builtin_ctzll(m);
        // Skip a card equivalent to a higher one of the same hand (only played cards between).
        bool equivalent = false;
        for (int c = card - 1; c >= 0 && c / 13 == card / 13; --c) {
            if (gone & (1ull << c)) continue;
            equivalent = (hands[seat] >> c) & 1;
            break;
        }
        if (equivalent) continue;
        hands[seat] &= ~(1ull << card);
        trickCards[count] = card;
        int v;
        if (count == 3) {
            int win = 0;
            for (int k = 1; k < 4; ++k) {
                const int a = trickCards[k], w = trickCards[win];
                const bool beats = (a / 13 == w / 13) ? a < w : (a / 13 == trump);
                if (beats) win = k;
            }
            const int winner = PlaySeat[leader][win];
            std::uint64_t g = gone;
            for (int k = 0; k < 4; ++k) g |= 1ull << trickCards[k];
            int cards[4];
            const int won = Partnership(winner) == 0;
            v = won + SolveNS(hands, g, winner, 0, cards, trump, alpha - won, beta - won);
        } else {
            v = SolveNS(hands, gone, leader, count + 1, trickCards, trump, alpha, beta);
        }
        hands[seat] |= 1ull << card;
        if (ns) {
            best = std::max(best, v);
            alpha = std::max(alpha, v);
        } else {
            best = std::min(best, v);
            beta = std::min(beta, v);
        }
        if (alpha >= beta) break;
    }
    return best;
}

// Tricks of the side to play from the ending, by exhaustive search (short endings only).
inline int ExhaustiveTricks(const Ending& e) {
    std::uint64_t hands[4];
    std::memcpy(hands, e.Start, sizeof hands);
    int cards[4];
    for (int k = 0; k < e.Played; ++k) {
        const int card = e.TrickSuit[k] * 13 + e.TrickRank[k];
        cards[k] = card;
        hands[PlaySeat[e.Leader][k]] &= ~(1ull << card);
    }
    const int total = e.Tricks();
    const int ns = SolveNS(hands, 0, e.Leader, e.Played, cards, e.Trump, -1, 99);
    const int seat = PlaySeat[e.Leader][e.Played];
    return Partnership(seat) == 0 ? ns : total - ns;
}

#ifdef TW_HAVE_DDS
// libdds: suits spades..clubs, seats N E S W, ranks 2..14 as bits.
inline deal ToDds(const Ending& e) {
    static const int ddsSeat[4] = {0, 2, 1, 3};  // our N S E W -> N E S W indices
    deal d{};
    d.trump = e.Trump == NoTrump ? 4 : 3 - e.Trump;
    d.first = ddsSeat[e.Leader];
    for (int k = 0; k < 3; ++k) d.currentTrickSuit[k] = d.currentTrickRank[k] = 0;
    std::uint64_t hands[4];
    std::memcpy(hands, e.Start, sizeof hands);
    for (int k = 0; k < e.Played; ++k) {
        d.currentTrickSuit[k] = 3 - e.TrickSuit[k];
        d.currentTrickRank[k] = 14 - e.TrickRank[k];
        hands[PlaySeat[e.Leader][k]] &= ~Bit(e.TrickSuit[k], e.TrickRank[k]);
    }
    for (int seat = 0; seat < 4; ++seat)
        for (int s = 0; s < 4; ++s) {
            unsigned bits = 0;
            for (int r = 0; r < 13; ++r)
                if (hands[seat] & Bit(s, r)) bits |= 1u << (14 - r);
            d.remainCards[ddsSeat[seat]][3 - s] = bits;
        }
    return d;
}

inline void DdsInit() {
    static bool done = false;
    if (!done) {
        SetMaxThreads(1);
        done = true;
    }
}

// Tricks of the side to play, from libdds.
inline int DdsTricks(const Ending& e) {
    DdsInit();
    futureTricks fut{};
    const int rc = SolveBoard(ToDds(e), -1, 1, 1, &fut, 0);
    return rc == 1 ? fut.score[0] : -1;
}

// The score libdds gives each legal card (absolute index suit*13+rank), -1 for others.
inline void DdsCardScores(const Ending& e, int scores[52]) {
    DdsInit();
    for (int i = 0; i < 52; ++i) scores[i] = -1;
    futureTricks fut{};
    if (SolveBoard(ToDds(e), -1, 3, 1, &fut, 0) != 1) return;
    for (int i = 0; i < fut.cards; ++i) {
        const int suit = 3 - fut.suit[i];
        const int rank = 14 - fut.rank[i];
        scores[suit * 13 + rank] = fut.score[i];
        for (int r = 2; r <= 14; ++r)
            if (fut.equals[i] & (1 << r)) scores[suit * 13 + (14 - r)] = fut.score[i];
    }
}
#endif

// The exact value of an ending for the side to play: libdds when present, else exhaustive.
inline int ExactTricks(const Ending& e) {
#ifdef TW_HAVE_DDS
    return DdsTricks(e);
#else
    return ExhaustiveTricks(e);
#endif
}

inline bool HaveLargeOracle() {
#ifdef TW_HAVE_DDS
    return true;
#else
    return false;
#endif
}

}  // namespace tw::testing

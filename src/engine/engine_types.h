// The play engine's shared vocabulary: positions, trick cards, trick results, level parameters.
// Everything here is plain fixed-size data, copied with block moves.
#pragma once

#include <cstdint>

#include "model/game.h"
#include "model/types.h"

namespace tw {

// A position of the play: 52 bytes.
//   CardsOut[suit]        cards of the suit not yet played (13 at the start)
//   Length[suit][seat]    cards each seat still holds in the suit
//   Mask[suit][seat]      each holding as a relative RankMask: bit k = the k-th highest card of
//                         the suit among the cards still unplayed. When a card leaves the game,
//                         the bits above it stay and the bits below it move up by one.
// A relative rank k turns back into a real rank by walking the set bits of the suit's
// UnplayedMask (absolute, bit i = rank index i): relative rank k is its (k+1)-th set bit.
struct EnginePosition {
    std::uint8_t CardsOut[4];
    std::uint8_t Length[4][4];
    RankMask Mask[4][4];
};
static_assert(sizeof(EnginePosition) == 52);

// The search works on a copy of the same shape.
using SearchPosition = EnginePosition;

// A card in the current trick: suit and relative rank; suit 15 = no card yet.
struct TrickCard {
    std::uint8_t Suit = 15;
    std::uint8_t Rank = 0;
};
constexpr std::uint8_t NoCardSuit = 15;

// PlaySeat[leader][k]: the seat that plays the k-th card of a trick (clockwise N, E, S, W).
constexpr int PlaySeat[4][4] = {
    {North, East, South, West},  // North leads
    {South, West, North, East},  // South leads
    {East, South, West, North},  // East leads
    {West, North, East, South},  // West leads
};

// The opening leader: the declarer's left-hand opponent.
constexpr int OpeningLeaderOf(int declarer) { return NextSeat(declarer); }

// One side's half of a trick result.
//   Sure    tricks the side takes in the searched line, estimates counted only when certain
//   Likely  the same with the estimate's probable tricks
//   Trump   tricks won by ruffing or in tricks where trumps were led
//   Flags   bits 0..1 a small bonus count from the estimate; bits 2..3 the finesse count
//           (tricks that depended on which opponent holds a key card, at most 3)
struct TrickHalf {
    std::uint8_t Sure = 0;
    std::uint8_t Likely = 0;
    std::uint8_t Trump = 0;
    std::uint8_t Flags = 0;

    int Bonus() const { return Flags & 3; }
    int Finesses() const { return (Flags >> 2) & 3; }
};

// How many of the remaining tricks each side takes: A = the side of the player who leads the
// trick the result belongs to, B = the other side. 8 bytes. A.Sure == 0xFF marks "no result"
// (an empty record).
struct TrickResult {
    TrickHalf A;
    TrickHalf B;

    bool Empty() const { return A.Sure == 0xFF; }
    static TrickResult None() {
        TrickResult r;
        r.A.Sure = 0xFF;
        return r;
    }
    // The same result seen from the other side.
    TrickResult Swapped() const { return TrickResult{B, A}; }
};
static_assert(sizeof(TrickResult) == 8);

// Effort settings of one play level (1..4).
struct EngineLevelParams {
    int EndgameThreshold;    // at or below this TricksLeft the search goes to the end
    int SamplesLeadNotrump;  // opening lead in notrump
    int SamplesLeadSuit;     // opening lead in a suit contract; outer count of the last-trick delay
    int SamplesEndgame;
    int SamplesDepth[4];    // middle game, by search depth 1..3 (index 0 unused)
    int NodeBudgetNotrump;  // middle game, units of 1,024 nodes
    int NodeBudgetSuit;     // middle game, units of 1,024 nodes
    int NodeBudgetEndgame;  // end game, both kinds
    int DealAttempts;       // dealing attempts per sample deal and mode
    int Level;
    // Level 4: every sample is solved exactly to the end of the deal by the double-dummy
    // solver, and the player plays fair: no dummy before the opening lead, no true layout.
    int Exact;
};

// A two-way finesse pattern of one suit in the current sample (set by MarkFinessePatterns,
// read by the search's finesse count and two-way finesse adjustment).
struct FinessePattern {
    std::uint8_t Level = 0;              // 0 none, 1..3
    std::uint8_t PartnershipLength = 0;  // Lp at the time of marking
    std::uint8_t OpponentLength = 0;     // Lo at the time of marking
    std::uint8_t Changed = 0;            // 1 when the key card changed hands in this sample
};

}  // namespace tw

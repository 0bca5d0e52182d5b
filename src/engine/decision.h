// The card decision of PlayCard mode 1: sample deals of the unseen cards, a search of each,
// per-card statistics combined into one choice, the lead and signal conventions applied to it,
// and the declaring side's claim or concession.
#pragma once

#include <cstdint>

#include "engine/engine_types.h"

namespace tw {

// Per-card statistics of one decision, one 16-bit word per card (index suit * 13 + relative
// rank), cleared at its start.
//   Votes        +4 as the sample's best card, +3/+2 as one of its equal alternatives, and
//                small extras (finesse mark on the first trick, the trump-tie vote)
//   BestCount    samples in which the card was the best
//   Present      samples in which the card was searched
//   SideTricks   sum of the likely tricks of the side to play (P1)
//   OppTricks    sum of the other side's likely tricks (P2)
//   ExtraTricks  sum of the side's trump tricks (E1)
//   Good, Bad    weighted sure tricks of each side, outcome weights included
//   Made, Failed samples in which the contract is made / fails whatever the rest of the play
//   Cash         defenders: samples in which the card cashes a trick the declarer cannot spare
//   Final        the final score of the pick
struct CardStats {
    std::int16_t Votes[52];
    std::int16_t BestCount[52];
    std::int16_t Present[52];
    std::int16_t SideTricks[52];
    std::int16_t OppTricks[52];
    std::int16_t ExtraTricks[52];
    std::int16_t Good[52];
    std::int16_t Bad[52];
    std::int16_t Made[52];
    std::int16_t Failed[52];
    std::int16_t Cash[52];
    std::int32_t Final[52];      // formed in 32 bits: (good + D) * N / p may pass 32767
    std::uint8_t GoodCarry[52];  // the odd half of the finesse deduction, carried on
    std::uint8_t BadCarry[52];
};

// Why the sampling of a decision ended.
enum class SamplingEnd : std::uint8_t {
    AllSamples,  // every planned sample was searched
    Quarter,     // one candidate left at the quarter check
    Half,        // one candidate left after pruning
    NodeBudget,  // the level's node budget ran out
    LastTrick,   // no sampling: one card each
};

// What one decision did (read by tests and the bench).
struct DecisionReport {
    int PlannedSamples = 0;  // N before any stop
    int SamplesDone = 0;
    SamplingEnd End = SamplingEnd::AllSamples;
    int Pumps = 0;       // times the window messages were let through
    TrickCard Picked{};  // the final pick, before the conventions
    TrickCard Card{};    // the card played
};

// The result of ChooseCard for PlayCard.
struct Decision {
    TrickCard Card{};   // suit and relative rank, a card the seat to play may play
    int OwnTricks = 0;  // tricks from the current one to the end: the side to play
    int OtherTricks = 0;
    int ExtraTricks = 0;  // the side to play's trump tricks
};

// Chooses the card of the seat to play (the engine's state must be in play). The random
// generator is reset first, so the same position and knowledge give the same card.
Decision ChooseCard();

// After a card chosen for the declaring side (before it is applied): 1 when the declaring side
// claims the rest, 2 when it concedes it, else 0. Reads the counts of the decision.
int ClaimCheck(const Decision& d);

// The lead and signal conventions: may replace the chosen card by another card of its suit.
TrickCard ApplyConventions(TrickCard chosen);

// Whether the seat to play may play the card: it holds it and follows suit when it can.
bool IsLegalCard(TrickCard card);

// A legal card of the seat to play in place of an illegal choice: the legal card with the best
// final score of the last decision, else the lowest card it must or may play.
TrickCard LegalReplacement();

// The fixed delay of the last trick, so that its cards do not appear at once.
void LastTrickDelay();

}  // namespace tw

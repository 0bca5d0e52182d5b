// The play engine's entry operations, called in this order per deal by both programs:
// LoadDeal -> (contract chosen) -> SetContract -> InitPlay -> for each card: (computer cards)
// SetPlayLevel and the SignalOptions, then PlayCard. Undo, hint and replay call InitPlay again
// and replay the recorded cards with mode 2. The engine's own state (position, trick, history,
// knowledge) is the record `Engine` of engine/engine_state.h.
#pragma once

#include <cstdint>

#include "engine/engine_types.h"
#include "model/cards.h"

namespace tw {

// Convention and knowledge switches set by the game flow before every PlayCard.
struct SignalOptions {
    std::uint8_t LeadFromAK = 0;    // 1 = ace from ace-king, 0 = king
    std::uint8_t SignalsInUse = 1;  // the defenders read each other's signals
    // The lead conventions of the "Signals" dialog are always on; the game flow sets their
    // enabling flags to 1 and the flags of the alternatives to 0.
    std::uint8_t HighestFromHonorSequence = 1;
    std::uint8_t HigherFromDoubleton = 1;
    std::uint8_t LowestFromHxx = 1;
    std::uint8_t FourthHighestFromHxxx = 1;
    std::uint8_t HighestFromXxx = 1;
    std::uint8_t LowestFromSequence = 1;
    std::uint8_t HighCardShowsInterest = 1;
    std::uint8_t LowCardShowsDisinterest = 1;
    std::uint8_t TenAsT = 1;                    // 1 writes the ten as "T", 0 as "10"
    std::uint8_t DummyKnown = 1;                // the dummy counts as known in every sample
    std::uint8_t PersonSeat[4] = {0, 0, 0, 0};  // 1 when a person plays the seat
};
extern SignalOptions Signals;

// Set at the start of every session.
extern bool EngineNewSession;

enum PlayStatusValue : int { PlayAccepted = 0, PlayRejected = 1 };
enum ClaimFlagValue : int { NoClaim = 0, DeclarerClaims = 1, DeclarerConcedes = 2 };
enum PlayCardMode : int { ModeChoose = 1, ModeGiven = 2 };

// Loads deal dealNumber (1-based) of SessionDeals: returns its vulnerability and dealer and
// writes the four hands into tableHands. Does not touch the play state.
void LoadDeal(int dealNumber, int& vulnerability, int& dealer, Hands& tableHands);

// Sets the contract and resets the play state, knowledge and tables. playStatus 1 when the
// declarer is not 0..3 or the text is not level "1".."7", a letter of "CDHSN" and "  ", "X " or
// "XX". The flag, declarer and text come back unchanged.
void SetContract(int& contractGiven, int& declarer, ContractText& contract, int& playStatus);

// Starts the play of the contract last set; returns the opening leader.
void InitPlay(int& openingLeader);

// Plays one card for the seat to play: mode 1 chooses it (returned in card), mode 2 plays the
// card given in card (rejected with playStatus 1). Rewrites tableHands without the card;
// seatToPlay returns the next seat (after a trick, its winner); trickWinner is set when the card
// completed a trick.
void PlayCard(Hands& tableHands, CardName& card, int mode, int& seatToPlay, int& trickWinner, int& claimCount,
              int& concedeCount, int& claimFlag, int& playStatus);

// Copies the level's parameters and depth table (sideFlag 1 = declaring side, 0 = defender).
// Levels 1..3 search their samples to a depth; level 4 ("Expert") solves each sample exactly.
// A level outside 1..4 is taken as the nearest of them.
void SetPlayLevel(int level, int sideFlag);

// Seeds the knowledge of the declarer's hand from the point count at the table, right after
// SetContract: the dummy's high-card points and its lengths by suit (clubs..spades). The
// declaring side holds at least 21 points, so the declarer at least 21 - dummyHcp; in a suit
// contract the side has at least eight trumps; in notrump it holds no eight-card major.
void SeedContractKnowledge(int dummyHcp, const int dummyLength[4]);

// The length bounds inferred from leads and signals, [suit][seat] (the flow keeps a copy per
// deal and gives it back before a replay).
struct InferredLengths {
    std::uint8_t Min[4][4];
    std::uint8_t Max[4][4];
};
InferredLengths GetInferredLengths();
void SetInferredLengths(const InferredLengths& bounds);

}  // namespace tw

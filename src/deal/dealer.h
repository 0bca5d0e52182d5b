// The dealer: the random generator shared with the play engine, the restriction record, one
// steered dealing attempt, the hand statistics, the restriction penalty and the session
// generator behind "Automatic Deal" and "Restricted Deal".
//
// The engine's sampling drives the same routines: it fills the inputs of DealState (Limits,
// KnownCards, VoidFlags, HandSize, the lead-consistency inputs), calls DealOneAttempt,
// EvaluateHands and BuildSuitMasks, and reads the placed hands, Stats, SuitMasks and
// StrainCount back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/game.h"
#include "model/types.h"

namespace tw {

// One card as a byte:
//   bits 7-6  suit: 0 clubs, 1 diamonds, 2 hearts, 3 spades
//   bit  5    always 0
//   bit  4    inside the dealer's card list only: 1 = already placed
//   bits 3-0  rank index: 0 ace, 1 king ... 12 two
using CardCode = std::uint8_t;
constexpr CardCode CardPlacedBit = 0x10;
constexpr CardCode MakeCardCode(int suit, int rank) { return static_cast<CardCode>(suit << 6 | rank); }
constexpr int CodeSuit(CardCode c) { return c >> 6; }
constexpr int CodeRank(CardCode c) { return c & 0x0F; }
constexpr int CodeHcp(CardCode c) { return RankHcp(CodeRank(c)); }

// The generator's state X (32 bits) held as two 16-bit words, low word first:
// X = Word[0] + Word[1] * 65536. One step: X = X * 48828125 + 1 (mod 2^32); the drawn number
// is the high 16 bits of X. The play engine reseeds it before each of its decisions.
struct DealRandomState {
    std::uint16_t Word[2] = {12345, 43517};

    std::uint32_t Value() const { return Word[0] | static_cast<std::uint32_t>(Word[1]) << 16; }
    void Set(std::uint32_t x) {
        Word[0] = static_cast<std::uint16_t>(x);
        Word[1] = static_cast<std::uint16_t>(x >> 16);
    }
};
extern DealRandomState DealRandom;

constexpr std::uint32_t DealRandomMultiplier = 48828125;  // 5^11

// Loads DealRandom from the two seed parts: low word = high part, high word = low part (each
// truncated to 16 bits).
void SeedDealRandom(std::int32_t seedHigh, std::int32_t seedLow);

// Advances DealRandom by one step. Returns the high 16 bits of the new state.
std::uint16_t NextDealRandom();

// Limits on a deal, each a closed interval min..max (a min above its max is allowed and simply
// cannot be met). Tables per suit and seat are indexed [suit][seat].
struct DealRestrictions {
    std::uint8_t HcpMin[4], HcpMax[4];      // per seat: high-card points, singleton K/Q/J one less
    std::uint8_t DistMin[4], DistMax[4];    // per seat: distribution points
    std::uint8_t TotalMin[4], TotalMax[4];  // per seat: high-card + distribution points
    std::uint8_t LengthMin[4][4], LengthMax[4][4];  // [suit][seat]
    std::uint8_t HonourMin[4][4], HonourMax[4][4];  // [suit][seat]: A K Q J T held
    std::uint8_t NSHcpMin, NSHcpMax;                // North+South together
    std::uint8_t NSDistMin, NSDistMax;
    std::uint8_t NSTotalMin, NSTotalMax;
    std::uint8_t NSLengthMin[4], NSLengthMax[4];  // per suit
    std::uint8_t NSHonourMin[4], NSHonourMax[4];  // per suit
};

// The limits that restrict nothing (those of "Automatic Deal"): points 0-37, distribution 0-15,
// total 0-37, lengths 0-13, honours 0-5; North+South points 0-40, distribution 0-30,
// total 0-60, lengths 0-13, honours 0-5.
DealRestrictions DefaultRestrictions();

// The session's restrictions: set by the restricted-deal dialog and by AutomaticDeal.
extern DealRestrictions CurrentRestrictions;

// KnownCards byte of a card (indexed suit * 13 + rank):
//   bit 7     the card has been played; bits 1-0 the seat that played it
//   bit 2     the card's holder is known; bits 1-0 that seat
//   bits 6-3  bit 3 + s: seat s is an undesirable holder of the card
// This is the engine's history byte, copied as it stands.
constexpr std::uint8_t KnownPlayedBit = 0x80;
constexpr std::uint8_t KnownHolderBit = 0x04;
constexpr std::uint8_t KnownSeatBits = 0x03;
constexpr std::uint8_t KnownExcludedBit(int seat) { return static_cast<std::uint8_t>(0x08 << seat); }

// What EvaluateHands computes from the placed hands. Per suit and seat: [suit][seat].
struct HandStats {
    std::uint8_t Length[4][4];       // cards held
    std::uint8_t DealtLength[4][4];  // cards held, plus those the seat has played when it holds
                                     // fewer than 13 cards (the hand as dealt)
    std::uint8_t Honours[4][4];      // A K Q J T held
    std::uint8_t Hcp[4];             // A4 K3 Q2 J1, one less per singleton K, Q or J
    std::uint8_t SingletonDeductions[4];  // how many such deductions were made
    std::uint8_t RawDistribution[4];      // void 5, singleton 3, doubletons 1 each when the hand
                                          // also has a void or singleton or two doubletons
    std::uint8_t DistPoints[4];           // raw distribution minus 1 when not 0
    std::uint8_t Aces[4];
    std::uint8_t Kings[4];
    std::uint8_t HasKing[4];   // 1 when the seat holds the king of KingQueenSuit
    std::uint8_t HasQueen[4];  // 1 when the seat holds the queen of KingQueenSuit
    std::uint8_t LeadFlag;     // lead consistency: 0 or 2
};

// The dealer's working data: inputs set by the caller, the attempt's working values, outputs.
struct DealerState {
    // Inputs of DealOneAttempt.
    DealRestrictions Limits;              // the copy of the restrictions an attempt reads
    std::uint8_t KnownCards[52];          // see the bits above; all 0 for the generator
    std::uint8_t VoidFlags[4][4];         // [suit][seat]: 1 = the seat holds no card of the suit
    int HandSize = 13;                    // N, one value for all four seats

    // Inputs of EvaluateHands (none = 4).
    int KingQueenSuit = 4;                // T: the suit of the HasKing/HasQueen flags
    int LeadSeat = 4;                     // L
    int LeadSuit = 4;                     // S
    std::uint8_t LeadMode = 0;            // M
    std::uint8_t LeadTable[4][4];         // K[suit][seat], the engine's byte table

    // Working data of one attempt (reset by DealOneAttempt).
    CardCode CardList[52];                // sorted by the attempt; bit 4 = placed
    std::uint16_t R[104];                 // the attempt's random words; R[0..51] sort keys
    int NextWord;                         // next unused word for a seat choice (from 52)
    CardCode Hand[4][13];                 // placed cards per seat, in the order placed
    int HandCount[4];
    int PointsLeft;                       // high-card points not yet placed or played
    int SuitLeft[4];                      // cards of each suit not yet placed or played
    int HcpNeed[4], HcpAllow[4];          // per seat, never below 0
    int LengthNeed[4][4], LengthAllow[4][4];  // [suit][seat], never below 0
    int HcpNeedSum, HcpAllowSum;
    int LengthNeedSum[4], LengthAllowSum[4];  // per suit, over the seats

    // Outputs.
    std::uint16_t StrainCount;            // +2 per undesirable placement, +8 per forced one
    HandStats Stats;                      // EvaluateHands
    RankMask SuitMasks[4][4];             // BuildSuitMasks: [suit][seat], relative to the
                                          // cards of the suit not yet played
};
extern DealerState DealState;

// One dealing attempt: deals the cards not played into DealState.Hand from DealState's inputs
// and the DealRandom state (104 draws). Writes the hands, StrainCount and the new random state.
void DealOneAttempt();

// Fills DealState.Stats from the placed hands (and KnownCards for the cards played).
void EvaluateHands();

// Fills DealState.SuitMasks from the placed hands: bit k = the k-th highest card of the suit
// among the cards not yet played (for a fresh deal bit 0 = ace ... bit 12 = two).
void BuildSuitMasks();

// How far DealState.Stats lies outside DealState.Limits (0 = every limit met).
int RestrictionPenalty();

// Seed parts: each a 15-bit number; Whole is the number they came from.
struct SeedParts {
    std::int32_t High = 0;
    std::int32_t Low = 0;
    std::uint32_t Whole = 0;
};

struct DateTimeParts {
    int Year, Month, Day, Hour, Min, Sec, MSec;  // Month 1-12, Day 1-31
};

// The seed from a date and time; a part of 0 becomes 4321 (high) or 8765 (low).
SeedParts ClockSeedFrom(const DateTimeParts& t);
// The seed from the local date and time now.
SeedParts ClockSeed();
// The seed from a typed number: high = t >> 15 as unsigned 32 bits, low = t & 32767.
SeedParts SeedFromNumber(std::int32_t t);
// A typed seed text as a 32-bit signed integer; nothing when it is empty, longer than 9
// characters or not entirely an integer.
std::optional<std::int32_t> ParseSeedText(std::string_view text);

// Attempts per deal by the accuracy of the restricted-deal dialog.
constexpr std::int32_t AttemptLimitRough = 10000;
constexpr std::int32_t AttemptLimitNormal = 100000;
constexpr std::int32_t AttemptLimitGood = 1000000;
constexpr std::int32_t AttemptLimitOfAccuracy(int item) {
    return item == 2 ? AttemptLimitGood : item == 1 ? AttemptLimitNormal : AttemptLimitRough;
}

// Status of each deal of the generated session.
enum DealStatusValue : std::uint8_t { DealSatisfied = 0, DealNotSatisfied = 1, DealNotDealt = 2 };
extern std::uint8_t DealStatus[MaxDeals];

// Dealer of deal position i (0-based): North, East, South, West in turn.
constexpr int GeneratedDealer(int i) {
    constexpr int order[4] = {North, East, South, West};
    return order[i % 4];
}
// The usual 16-board vulnerability rotation by deal position i (0-based).
constexpr int GeneratedVulnerability(int i) {
    constexpr int table[16] = {0, 1, 2, 3, 1, 2, 3, 0, 2, 3, 0, 1, 3, 0, 1, 2};
    return table[i % 16];
}

// Called after each deal with its position (0-based), e.g. to refresh a progress box.
using DealProgressHook = void (*)(int dealIndex);

// Fills SessionDeals with numberOfDeals (1..32) deals under CurrentRestrictions, trying each
// deal up to attemptLimit times, and sets DealStatus. Dealer and vulnerability follow the
// position. Runs to completion on the calling thread.
void GenerateDeals(int numberOfDeals, std::int32_t seedHigh, std::int32_t seedLow, std::int32_t attemptLimit,
                   DealProgressHook afterDeal = nullptr);

// The progress box's two lines: "O" (satisfied) or "X" per dealt deal, deals 1-16 and 17-32.
struct DealStatusLines {
    std::string Line1;
    std::string Line2;
    bool AnyNotSatisfied = false;
};
DealStatusLines StatusLinesOf(const std::uint8_t (&status)[MaxDeals]);

// The session-building part of "Automatic Deal": eight unrestricted deals seeded from the
// clock, one attempt each; sets CurrentRestrictions to the defaults, the deal numbers 1..8 in
// Game.Records.BoardNo, Game.NumberOfDeals and every vulnerability to 0. The caller runs
// ResetSession before and, after setting the engine's new-session flag, SessionReady.
void AutomaticDeal();

// The session-building part of "Restricted Deal", with what the dialog set: stores the
// restrictions as CurrentRestrictions, deals, sets the deal numbers 1..n, Game.NumberOfDeals
// and every vulnerability to 0. Returns the progress box's lines (AnyNotSatisfied says whether
// the result box is due). The caller runs ResetSession before and SessionReady after.
DealStatusLines RestrictedDeal(int numberOfDeals, const DealRestrictions& restrictions, SeedParts seed,
                               std::int32_t attemptLimit, DealProgressHook afterDeal = nullptr);

}  // namespace tw

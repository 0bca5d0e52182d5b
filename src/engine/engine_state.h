// The engine's whole state in one plain record: the deal, the contract, the position and trick,
// the play history, the knowledge of the unseen hands, the level settings and the working data
// of a decision and of a sample. One global instance (`Engine`) serves one table at a time;
// everything is fixed arrays, nothing is allocated.
#pragma once

#include <cstdint>

#include "engine/decision.h"
#include "engine/engine_types.h"
#include "engine/search.h"
#include "model/cards.h"
#include "model/game.h"

namespace tw {

constexpr std::uint8_t NoSeat = 4;  // "no seat" in every seat-valued byte below
constexpr std::uint8_t NoSuit = 4;  // "no suit" likewise (the trick cards use 15, NoCardSuit)

// ---- Ranks: relative <-> real -------------------------------------------------------------

// Real rank index of relative rank k in a suit whose unplayed cards are `unplayed` (absolute
// mask): the (k+1)-th set bit. 13 when there is no such card.
constexpr int RealRankOf(RankMask unplayed, int k) {
    for (unsigned m = unplayed; m; m &= m - 1)
        if (k-- == 0) return __builtin_ctz(m);
    return 13;
}
// Relative rank of real rank r among the unplayed cards (r itself need not be unplayed).
constexpr int RelativeRankOf(RankMask unplayed, int r) { return __builtin_popcount(unplayed & ((1u << r) - 1)); }
// A relative holding as an absolute mask.
constexpr RankMask ToAbsolute(RankMask rel, RankMask unplayed) {
    unsigned out = 0;
    int k = 0;
    for (unsigned m = unplayed; m; m &= m - 1, ++k)
        if (rel & (1u << k)) out |= m & (0u - m);
    return static_cast<RankMask>(out);
}
// An absolute holding (of unplayed cards) as a relative mask.
constexpr RankMask ToRelative(RankMask abs, RankMask unplayed) {
    unsigned out = 0;
    int k = 0;
    for (unsigned m = unplayed; m; m &= m - 1, ++k)
        if (abs & m & (0u - m)) out |= 1u << k;
    return static_cast<RankMask>(out);
}
static_assert(RealRankOf(0b1010, 1) == 3 && RelativeRankOf(0b1010, 3) == 1);
static_assert(ToAbsolute(0b11, 0b1010) == 0b1010 && ToRelative(0b1000, 0b1010) == 0b10);

// ---- Contract ----------------------------------------------------------------------------

struct ContractState {
    bool Set = false;  // a valid contract has been given since the last LoadDeal
    std::int8_t Declarer = South;
    std::int8_t Dummy = North;
    std::int8_t OpeningLeader = West;
    std::int8_t Denomination = NoTrump;  // 0..4; also the trump suit (4 = no trumps)
    std::int8_t Level = 1;               // 1..7
    std::int8_t Doubling = 0;            // 0 none, 1 doubled, 2 redoubled

    int Trump() const { return Denomination; }
    bool IsDeclaringSide(int seat) const { return seat == Declarer || seat == Dummy; }
};

// ---- Trick state ---------------------------------------------------------------------------

struct TrickState {
    std::int8_t Leader = West;
    std::int8_t Position = 0;     // cards already played to the trick, 0..3
    TrickCard Cards[4]{};         // by seat: suit and relative rank (at the start of the trick)
    std::int8_t TricksLeft = 12;  // tricks after the current one: 12 in trick 1, 0 in trick 13
    std::int8_t TricksDeclarer = 0;
    std::int8_t LastWinner = NoSeat;  // winner of the last completed trick

    int SeatToPlay() const { return PlaySeat[Leader][Position]; }
    int TrickNumber() const { return 13 - TricksLeft; }  // 1..13
    // Suit of the card led to the trick, or NoCardSuit before the lead.
    int LedSuit() const { return Position == 0 ? NoCardSuit : Cards[Leader].Suit; }
};

// ---- Play history --------------------------------------------------------------------------

// History byte of a card (index suit * 13 + real rank), the layout of the dealer's KnownCards:
//   bits 1-0  a seat: the one that played the card or that is known to hold it
//   bit  2    that seat is set (0 in bits 2-0 = holder unknown)
//   bits 6-3  bit 3 + s: seat s is taken not to hold the card (an exclusion)
// Whether the seat played the card or holds it follows from UnplayedMask.
constexpr std::uint8_t HistorySeatSet = 0x04;
constexpr std::uint8_t HistorySeatBits = 0x03;
constexpr std::uint8_t HistoryExcluded(int seat) { return static_cast<std::uint8_t>(0x08 << seat); }

// How a seat played its last card of a suit.
enum HowPlayedValue : std::uint8_t { NotPlayedYet = 0, PlayedLed = 1, PlayedFollowed = 2, PlayedDiscarded = 3 };

// One card of the play, in the order played.
struct PlayedCard {
    std::uint8_t Seat;
    std::uint8_t Suit;
    std::uint8_t Rank;     // real rank index
    std::uint8_t RelRank;  // relative rank at the start of its trick
};

struct PlayHistory {
    std::uint8_t Card[52]{};
    std::uint8_t PlayedCount[4][4]{};  // [suit][seat]
    std::uint8_t HowPlayed[4][4]{};    // [suit][seat], HowPlayedValue of the last card
    std::uint8_t VoidFlags[4][4]{};    // [suit][seat]: 1 = the seat has shown out
    std::uint8_t OpeningLeadSuit = NoSuit;
    std::uint8_t OpeningLeadSeat = NoSeat;
    bool HaveAfterLead = false;
    EnginePosition AfterLead{};  // the position after the opening lead (dummy first seen)
    std::uint8_t Count = 0;
    PlayedCard Sequence[52]{};

    bool operator==(const PlayHistory& o) const;
};

// ---- Knowledge of the unseen hands ---------------------------------------------------------

// Length bounds on each hand as dealt (13 cards), [suit][seat].
struct LengthBounds {
    std::uint8_t Min[4][4];
    std::uint8_t Max[4][4];
    bool operator==(const LengthBounds&) const = default;
};

// A defender's lead of a suit that the sample penalty checks against the lead conventions.
struct LeadRecord {
    std::uint8_t Seat = NoSeat;
    std::uint8_t RelRank = 0;     // relative rank of the card led, at the lead
    std::uint8_t Rank = 0;        // its real rank
    std::uint8_t Trick = 0;       // trick number 1..13
    std::uint8_t Person = 0;      // a person played the seat (no conventions assumed)
    std::uint8_t FreshSuit = 0;   // the leader's first card of a suit with ten or more out
    RankMask UnplayedAtLead = 0;  // the suit's unplayed cards (absolute) at the lead
    bool operator==(const LeadRecord&) const = default;
};

// What the third seat's partner had led when a signal was given.
enum SignalFlag : std::uint8_t {
    SignalAfterTopThree = 1,          // the lead was one of the top three cards
    SignalAfterSecondTopInDummy = 2,  // the second-ranking card, the top card in the dummy
    SignalAfterTopTwoTrick1 = 4,      // one of the top two cards at trick 1
    SignalAfterTopCard = 8,           // the top card (not the opening lead with ace from AK)
};

// A defender's first card of a side suit given as a signal (discard, or third seat not trying
// to win).
struct SignalRecord {
    std::uint8_t Seat = NoSeat;
    std::uint8_t Rank = 0;   // real rank of the signal card
    std::uint8_t Flags = 0;  // SignalFlag bits
    bool operator==(const SignalRecord&) const = default;
};

struct DiscardRecord {
    std::uint8_t Suit = NoSuit;
    std::uint8_t Rank = 0;  // real rank
    bool operator==(const DiscardRecord&) const = default;
};

// A defender taken not to hold the suit's highest card: the declaring side led the suit, its
// third seat played the second- or third-ranking card, and the fourth seat played lower.
struct KeyCardRecord {
    std::uint8_t Seat = NoSeat;
    std::uint8_t Card = 0;       // real rank of the key card
    std::uint8_t ThirdRank = 0;  // relative rank (1 or 2) of the third seat's card
    bool operator==(const KeyCardRecord&) const = default;
};

struct Knowledge {
    // Three pairs of length bounds: shown by the play (hard), inferred from leads and signals
    // (soft), and an outer limit.
    LengthBounds Shown;
    LengthBounds Inferred;
    LengthBounds Outer;
    // High-card points per seat (0..40): the main pair, two extra lower bounds (the second is
    // on the scale of points plus distribution), an outer pair; and the distribution measure.
    std::uint8_t HcpMin[4], HcpMax[4];
    std::uint8_t HcpExtraMin[2][4];
    std::uint8_t HcpOuterMin[4], HcpOuterMax[4];
    std::uint8_t DistMin[4], DistMax[4];
    // Lead and signal records.
    LeadRecord Lead[4];             // by suit
    SignalRecord Signal[4];         // by suit
    DiscardRecord FirstDiscard[4];  // by seat
    KeyCardRecord KeyCard[4];       // by suit
    std::uint8_t LedSecond[4][4];   // [suit][seat]: the seat has led the second-ranking card
    std::uint8_t DeclarerSuits[2];  // notrump: the declaring side's first two led suits
    std::uint8_t DeclarerSuitCount;

    bool operator==(const Knowledge&) const = default;
};

// ---- Level settings ------------------------------------------------------------------------

// Search depth in tricks by [TricksLeft][position in trick]; one table per kind of contract.
using DepthTable = std::uint8_t[13][4];
enum DepthKind : int { DepthSuit = 0, DepthNotrump = 1 };

// ---- Decision and sample working data -------------------------------------------------------

// What one decision (ChooseCard) keeps while it builds and searches its samples.
struct DecisionState {
    std::uint8_t WeightFlag = 1;                 // decided-sample weight flag; 0 widens the samples
    std::uint8_t FinesseSeat[4] = {4, 4, 4, 4};  // per suit: the opponent remembered holding
                                                 // the key card of a two-way finesse (4 = none)
    FinessePattern Patterns[4]{};                // per suit, for the current sample
    std::uint32_t FinesseChangeWord = 0;         // bit suit: the key card changed hands
    int ClaimCount = 0;                          // the last decision's trick counts
    int ConcedeCount = 0;
    CardStats Stats{};         // per-card statistics of the decision
    DecisionReport Report{};   // what the last decision did
    std::uint64_t Pruned = 0;  // bit suit*13+rank: root cards dropped
};

// One sample deal in the making and its result.
struct SampleState {
    std::uint8_t Viewer = South;    // P: the seat the sample is built for
    std::uint8_t Visible = NoSeat;  // V: the other hand P sees (the dummy), or none
    std::uint8_t Mode = 1;          // 1 restrictions lowered for the dealer, 2 as they stand
    int Attempts = 0;               // attempts made for the sample (both modes)
    int Penalty = 0;                // penalty of the layout chosen
    // Restrictions on the cards still to be dealt, as the penalty measures them.
    std::uint8_t LengthMin[4][4], LengthMax[4][4];  // [suit][seat]
    std::uint8_t HcpMin[4], HcpMax[4];
    std::uint8_t TotalMin[4], TotalMax[4];
    std::uint8_t HcpKnownMin[4];  // the knowledge's point minimum, played honours taken off
    RankMask PlayedAbs[4][4];     // [suit][seat]: cards of completed tricks (absolute)
    SearchPosition Position{};    // the sample, at the start of the current trick
};

// ---- The engine --------------------------------------------------------------------------

struct EngineState {
    RankMask Dealt[4][4]{};  // the deal as loaded, [suit][seat], absolute
    int DealDealer = North;
    int DealVulnerability = 0;

    ContractState Contract;
    EngineLevelParams Level{};
    DepthTable Depth[2]{};  // [DepthKind]

    bool PlayActive = false;     // between InitPlay and the end of the thirteenth trick
    EnginePosition Pos{};        // holdings at the start of the current trick
    RankMask UnplayedMask[4]{};  // absolute, by suit; the current trick's cards included
    TrickState Trick;
    PlayHistory History;
    Knowledge Know{};
    Knowledge KnowAtStart{};  // the knowledge as seeded for the contract; InitPlay
                              // returns to it so that a replay rebuilds the same state

    DecisionState Decision;
    SampleState Sample;
    // Mode-1 decisions whose card failed the legality check (a legal card was played instead).
    // Always 0 unless the decision has a fault; tests and the self-play tool report it.
    int IllegalChoices = 0;
};
extern EngineState Engine;

// ---- Operations on the state -----------------------------------------------------------------

// Writes the 16 holdings ([suit][seat], relative to `unplayed`) as hand texts: ranks high to
// low, the ten as "T" or "10", "-" for a void, padded to 14.
void MasksToHandTexts(const RankMask masks[4][4], const RankMask unplayed[4], bool tenAsT, Hands& out);

// Puts the shared random generator into the fixed state every decision starts from.
void ResetEngineRandom();

// Knowledge with every bound open and no records.
Knowledge OpenKnowledge();

// Updates the knowledge from the card just stored in the trick (before the position moves on).
void UpdateKnowledge(int seat, int suit, int relRank);

// Builds one sample deal of the unseen cards for the seat to play into Engine.Sample.Position.
void DealSample();

// How far the dealer's current layout strays from the knowledge (only the hands the viewer
// cannot see count). Reads Engine.Sample's restrictions and DealState's hands and statistics.
int SamplePenalty();

// Marks the two-way finesse suits of the sample (declaring side to play) into
// Engine.Decision.Patterns and FinesseChangeWord.
void MarkFinessePatterns(const SearchPosition& sample);

// Moves a doubleton ten-equivalent of the second seat to the fourth seat (declaring side in the
// third seat), so that the search cannot count on it dropping. Returns whether it moved.
bool ExchangeTen(SearchPosition& sample);

// Forgets the finesse seats remembered from earlier samples (start of a decision).
void ResetFinesseMemory();

// A search input from the state and a sample (holdings at the start of the current trick).
void MakeSearchInput(const SearchPosition& sample, int depth, SearchInput& in);

}  // namespace tw

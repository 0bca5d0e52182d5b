// The search's hash tables: about 78 MB of static storage, allocated once for the life of the
// program. Every entry begins with a 16-bit marker word (0xFFFF = empty) except the 64-byte
// estimator entries, whose marker is their fourth word; clearing writes only the markers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/engine_types.h"

namespace tw {

constexpr std::size_t TableEntries = 65536;
constexpr std::uint16_t EmptyMarker = 0xFFFF;

// The 16 relative masks of a position as eight 32-bit words: word w holds Mask[w/2][2*(w%2)]
// in its low half and Mask[w/2][2*(w%2)+1] in its high half (the [suit][seat] order of the
// position, two masks per word).
using PositionWords = std::uint32_t[8];

// End-game table entry, 64 bytes; six pairs of tables, one pair per number of tricks left
// (2..7) after a completed trick.
// Key: marker, the 16 masks, the finesse-change word, and with 4 or more tricks left also the
// bound and its trump-trick flag.
struct EndgameEntry {
    std::uint16_t Marker;     // next leader (low byte), trump suit (high byte); 0xFFFF empty
    std::uint8_t BoundTrump;  // the bound's trump-trick flag
    std::uint8_t Unused0;
    std::uint32_t ChangeWord;  // finesse-change word of the sample
    std::uint32_t Masks[8];
    TrickResult Bound;
    TrickResult Value;  // relative to the next leader
    std::uint8_t Unused1[8];
};
static_assert(sizeof(EndgameEntry) == 64);

// Leaf cache entry, 48 bytes, two tables: the trick estimate of a position at the depth limit.
// Key: marker, trump, the 16 masks, the finesse-change word.
struct LeafCacheEntry {
    std::uint16_t Marker;  // winner of the completed trick (low byte), its leader (high byte)
    std::uint8_t Trump;
    std::uint8_t Unused0;
    std::uint32_t ChangeWord;
    std::uint32_t Masks[8];
    TrickResult Value;  // relative to the completed trick's leader
};
static_assert(sizeof(LeafCacheEntry) == 48);

// Estimator position entry, 128 bytes, two tables cleared by every middle-game PlayCard: the
// estimator's value of one position for each possible next leader, before it is turned to
// the completed trick's leader. Key: marker, trump, the 16 masks.
struct EstimatorLongEntry {
    std::uint16_t Marker;  // 0 when occupied; 0xFFFF empty
    std::uint8_t Trump;
    std::uint8_t Valid;  // bit per next leader whose Value is filled
    std::uint32_t Unused0;
    std::uint32_t Masks[8];
    TrickResult Value[4];  // by next leader, relative to it
    std::uint8_t Unused1[56];
};
static_assert(sizeof(EstimatorLongEntry) == 128);

// Estimator suit entry, 64 bytes, two tables kept through a deal: what the estimator reads off
// one suit's four holdings. Key: the four masks; the fourth (West's, never 0xFFFF since a
// holding has 13 bits at most) doubles as the marker word.
struct EstimatorSuitEntry {
    RankMask Masks[4];        // [seat]; Masks[3] is the marker
    std::uint8_t Cash[4];     // by seat on lead: tricks its side cashes in a row, no entries
    std::uint8_t Winners[2];  // [partnership]: likely winners, finesses resolved by the layout
    std::uint8_t Finesse[2];  // [partnership]: 1 when Winners counts a finesse that works
    std::uint8_t Bonus[2];    // [partnership]: 1 when a good split may add a trick
    std::uint8_t TopRun[4];   // [seat]: its cards from the top of the suit down, unbroken
    std::uint8_t Reach[2];    // [partnership]: the long hand Winners needs an entry to, 4 none
    std::uint8_t Unused[40];
};
static_assert(sizeof(EstimatorSuitEntry) == 64);

// The position's masks as eight words (a block copy of Mask[4][4]).
void PositionToWords(const SearchPosition& pos, PositionWords words);

// Step 1 of every table key: the first word, then the 3rd, 5th, 7th, 2nd, 4th, 6th and 8th,
// each after shifting the key left by one; then the finesse-change word.
constexpr std::uint32_t MixWords(const PositionWords words, std::uint32_t changeWord) {
    constexpr int order[7] = {2, 4, 6, 1, 3, 5, 7};
    std::uint32_t key = words[0];
    for (int w : order) key = (key << 1) ^ words[w];
    return key ^ changeWord;
}

// Step 2: folds a key to a 16-bit index, low half xor the byte-swapped high half.
constexpr std::uint16_t FoldKey(std::uint32_t key) {
    const std::uint32_t high = key >> 16;
    const std::uint32_t swapped = ((high & 0xFF) << 8) | (high >> 8);
    return static_cast<std::uint16_t>((key & 0xFFFF) ^ swapped);
}

EndgameEntry* EndgameTable(int tricksLeft, int table);  // tricksLeft 2..7, table 0..1
LeafCacheEntry* LeafCacheTable(int table);              // table 0..1
EstimatorLongEntry* EstimatorLongTable(int table);      // table 0..1
EstimatorSuitEntry* EstimatorSuitTable(int table);      // table 0..1

// Clears the end-game pairs for 2..tricksLeft tricks left only: enough before a search whose
// root has tricksLeft + 1 tricks or fewer to play (tests and benchmarks).
void ClearEndgameTablesUpTo(int tricksLeft);

// Total bytes of all tables.
std::size_t HashTableBytes();

}  // namespace tw

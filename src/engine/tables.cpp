/*
 * Holds the search's hash tables as static arrays in two kinds of use, and hands out a pointer to
 * one table, which callers index with a key from MixWords and FoldKey. Clearing writes only the
 * marker word of each entry, so old contents stay but can no longer match a look-up. The
 * middle-game set, the end-game set and the per-deal suit tables are cleared by separate routines.
 */
#include "engine/tables.h"

#include <algorithm>
#include <cstring>

#include "engine/search.h"

namespace tw {

namespace {
alignas(64) LeafCacheEntry leafCache[2][TableEntries];
alignas(64) EstimatorLongEntry estimatorLong[2][TableEntries];
alignas(64) EstimatorSuitEntry estimatorSuit[2][TableEntries];
// Six rows, for 2 to 7 tricks left, each a pair of tables.
alignas(64) EndgameEntry endgame[6][2][TableEntries];
}  // namespace

void PositionToWords(const SearchPosition& pos, PositionWords words) {
    static_assert(sizeof pos.Mask == sizeof(PositionWords));
    std::memcpy(words, pos.Mask, sizeof pos.Mask);
}

// tricksLeft must be 2..7: 2 maps to row 0 and 7 to row 5.
EndgameEntry* EndgameTable(int tricksLeft, int table) { return endgame[tricksLeft - 2][table]; }
LeafCacheEntry* LeafCacheTable(int table) { return leafCache[table]; }
EstimatorLongEntry* EstimatorLongTable(int table) { return estimatorLong[table]; }
EstimatorSuitEntry* EstimatorSuitTable(int table) { return estimatorSuit[table]; }

std::size_t HashTableBytes() { return sizeof leafCache + sizeof estimatorLong + sizeof estimatorSuit + sizeof endgame; }

void ClearMiddleGameTables() {
    for (int t = 0; t < 2; ++t)
        for (std::size_t i = 0; i < TableEntries; ++i) {
            leafCache[t][i].Marker = EmptyMarker;
            estimatorLong[t][i].Marker = EmptyMarker;
        }
}

void ClearEndgameTables() {
    for (auto& pair : endgame)
        for (auto& table : pair)
            for (auto& e : table) e.Marker = EmptyMarker;
}

void ClearEndgameTablesUpTo(int tricksLeft) {
    // Capped at 7 because only the six rows for 2..7 exist.
    for (int t = 2; t <= std::min(tricksLeft, 7); ++t)
        for (auto& table : endgame[t - 2])
            for (auto& e : table) e.Marker = EmptyMarker;
}

void ClearEstimatorDealTables() {
    // The suit entry's marker is Masks[3], and a real holding never reaches 0xFFFF.
    for (auto& table : estimatorSuit)
        for (auto& e : table) e.Masks[3] = EmptyMarker;
}

}  // namespace tw

#include "engine/tables.h"

#include <cstring>

#include "engine/search.h"

namespace tw {

namespace {
alignas(64) std::uint8_t leafCache[2][TableEntries * LeafCacheEntryBytes];
alignas(64) std::uint8_t estimatorLong[2][TableEntries * EstimatorLongEntryBytes];
alignas(64) std::uint8_t estimatorDeal[2][TableEntries * EstimatorDealEntryBytes];
alignas(64) std::uint8_t endgame[6][2][TableEntries * EndgameEntryBytes];

void ClearMarkers(std::uint8_t* table, std::size_t entryBytes, std::size_t markerOffset) {
    for (std::size_t i = 0; i < TableEntries; ++i) {
        const std::uint16_t empty = EmptyMarker;
        std::memcpy(table + i * entryBytes + markerOffset, &empty, sizeof empty);
    }
}
}  // namespace

std::uint8_t* LeafCacheStorage(int table) { return leafCache[table]; }
std::uint8_t* EstimatorLongStorage(int table) { return estimatorLong[table]; }
std::uint8_t* EstimatorDealStorage(int table) { return estimatorDeal[table]; }
std::uint8_t* EndgameStorage(int tricksLeft, int table) { return endgame[tricksLeft - 2][table]; }

std::size_t HashTableBytes() { return sizeof leafCache + sizeof estimatorLong + sizeof estimatorDeal + sizeof endgame; }

void ClearMiddleGameTables() {
    for (int t = 0; t < 2; ++t) {
        ClearMarkers(leafCache[t], LeafCacheEntryBytes, 0);
        ClearMarkers(estimatorLong[t], EstimatorLongEntryBytes, 0);
    }
}

void ClearEndgameTables() {
    for (auto& pair : endgame)
        for (auto& table : pair) ClearMarkers(table, EndgameEntryBytes, 0);
}

void ClearEstimatorDealTables() {
    for (auto& table : estimatorDeal) ClearMarkers(table, EstimatorDealEntryBytes, 6);
}

}  // namespace tw

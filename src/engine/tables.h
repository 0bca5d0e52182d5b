// The search's hash tables: about 78 MB of static storage, allocated once for the life of the
// program. Every entry begins with a 16-bit marker word (0xFFFF = empty) except the 64-byte
// estimator entries, whose marker is their fourth word; clearing writes only the markers.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tw {

constexpr std::size_t TableEntries = 65536;
constexpr std::uint16_t EmptyMarker = 0xFFFF;

constexpr std::size_t LeafCacheEntryBytes = 48;       // two tables (middle game)
constexpr std::size_t EstimatorLongEntryBytes = 128;  // two tables (middle game)
constexpr std::size_t EstimatorDealEntryBytes = 64;   // two tables (kept through a deal)
constexpr std::size_t EndgameEntryBytes = 64;         // six pairs, by tricks left 7..2

// Raw storage of each table (entry i at byte i * entry size).
std::uint8_t* LeafCacheStorage(int table);       // table 0..1
std::uint8_t* EstimatorLongStorage(int table);   // table 0..1
std::uint8_t* EstimatorDealStorage(int table);   // table 0..1
std::uint8_t* EndgameStorage(int tricksLeft, int table);  // tricksLeft 2..7, table 0..1

// Total bytes of all tables.
std::size_t HashTableBytes();

}  // namespace tw

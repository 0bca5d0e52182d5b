// The dealer's internals that tests reach.
#pragma once

#include <cstdint>

namespace tw::detail {

// The seat choice of a dealing attempt runs on vector registers where the processor has them;
// true makes it use the plain version of the same rules (tests compare the two).
extern bool ScalarSeatChoice;

// Sorts a dealing attempt's list entries (key << 16 | payload) in ascending order of their keys
// as signed numbers, as a Shell sort with the gaps 13, 4 and 1 leaves them (equal keys
// included). key[i] is the key of entry[i]; key[52..55] hold INT16_MAX.
void SortEntriesByKeys(const std::int16_t (&key)[56], std::uint32_t (&entry)[52]);

}  // namespace tw::detail

// The dealer's internals that tests reach.
#pragma once

#include <cstdint>

namespace tw::detail {

// The seat choice of a dealing attempt runs on vector registers where the processor has them;
// true makes it use the plain version of the same rules (tests compare the two).
extern bool ScalarSeatChoice;

// The sort of a dealing attempt's list: place[i] is where entry i goes when the entries are put
// in ascending order of their keys as signed numbers, as a Shell sort with the gaps 13, 4 and 1
// leaves them (equal keys included). key[i] is the key of entry i; key[52..55] hold INT16_MAX.
void SortPlaces(const std::int16_t (&key)[56], std::uint8_t (&place)[52]);

}  // namespace tw::detail

// Switches of the dealer's internals, for tests.
#pragma once

namespace tw::detail {

// The seat choice of a dealing attempt runs on vector registers where the processor has them;
// true makes it use the plain version of the same rules (tests compare the two).
extern bool ScalarSeatChoice;

}  // namespace tw::detail

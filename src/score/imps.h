// International match points: the standard scale that turns a total-point difference into IMPs,
// and the IMPs of a team match's deals and totals.
#pragma once

#include <optional>

#include "model/game.h"

namespace tw {

// The IMPs of a total-point difference on the standard scale (0 to 24), with its sign.
int ImpsForDifference(int points);

// The IMPs of deal index i (0-based) from the user's team's side, once both rooms have finished
// it: the scale applied to the rooms' difference, a passed-out room counting 0. Nothing while a
// room has not played the deal.
std::optional<int> DealImps(const DealRecord& r, int i, bool teamNorthSouth);

// IMPs won and lost by the user's team over the deals both rooms have finished.
struct ImpTotals {
    int Won = 0;
    int Lost = 0;  // zero or above
};
ImpTotals ComputeImpTotals(const DealRecord& r, int numberOfDeals, bool teamNorthSouth);

}  // namespace tw

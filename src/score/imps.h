// International match points: the standard scale that turns a total-point difference into IMPs,
// and the IMPs of a team match's totals.
#pragma once

#include <string>

#include "model/game.h"

namespace tw {

// The caption "IMPs" (term).
constexpr int ImpsTerm = 730;
// "(%1 IMPs)", the IMPs of one deal's difference.
constexpr int ImpsDifferenceTerm = 731;

// The IMPs of a total-point difference on the standard scale (0 to 24), with its sign.
int ImpsForDifference(int points);

// IMPs won and lost by the user's team over the deals the match totals count (both rooms have a
// contract), each deal's difference turned into IMPs.
struct ImpTotals {
    int Won = 0;
    int Lost = 0;  // zero or above
};
ImpTotals ComputeImpTotals(const DealRecord& r, int numberOfDeals, bool teamNorthSouth);

// The IMPs a sheet row or the comparison panel shows beside a difference, right-aligned in width.
std::string ImpsCell(int difference, int width);

// The IMP totals as the sheet shows them after the points: the IMPs caption (term 730), the IMPs
// won, " -" and the IMPs lost, each number right-aligned in 4.
std::string ImpTotalsText(const DealRecord& r, int numberOfDeals, bool teamNorthSouth);

}  // namespace tw

// The team-match comparison: each deal's difference between the two rooms, seen from the user's
// team, and the match totals over the deals both rooms played.
#pragma once

#include <optional>
#include <string>

#include "model/game.h"

namespace tw {

// Whether the user's team sits North-South (the user at North or South).
bool UserTeamIsNorthSouth(int yourSeat);

// A number right-aligned in width columns by leading blanks (wider numbers are kept whole).
std::string RightAligned(int value, int width);

// The difference of deal index i (0-based) from the user's team's side: open North-South score
// minus closed North-South score, negated for East-West. A passed-out room counts 0.
int DealDifference(const DealRecord& r, int i, bool teamNorthSouth);

// Whether the closed room has a result for deal index i (played or passed out).
bool ClosedRoomPlayed(const DealRecord& r, int i);

// The difference a team score-sheet row shows for deal index i: nothing while the closed room has
// not played, 0 when it passed the deal out, otherwise DealDifference.
std::optional<int> SheetDifference(const DealRecord& r, int i, bool teamNorthSouth);

// Totals over the deals in which both rooms have a contract: the sum of the positive and of the
// negative open-minus-closed North-South differences.
struct MatchTotals {
    int Positive = 0;  // North-South gained
    int Negative = 0;  // North-South lost (zero or below)
};
MatchTotals ComputeMatchTotals(const DealRecord& r, int numberOfDeals);

// The totals line of the team sheet: the user's team's gain, " -", its loss, each right-aligned
// in 6 columns ("     0 -     0" with no counted deal).
std::string MatchTotalsText(const DealRecord& r, int numberOfDeals, bool teamNorthSouth);

}  // namespace tw

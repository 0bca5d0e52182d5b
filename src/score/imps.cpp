/*
 * Turns a total-point difference into IMPs by a binary search of the ImpSteps scale, and sums a
 * team's IMPs won and lost over the deals in which both rooms have a contract, using
 * DealDifference from the match totals to get each deal's difference.
 */
#include "score/imps.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "model/terms.h"
#include "score/match_totals.h"

namespace tw {

namespace {
// The smallest difference worth 1, 2, ... 24 IMPs.
constexpr int ImpSteps[] = {20,  50,  90,   130,  170,  220,  270,  320,  370,  430,  500,  600,
                            750, 900, 1100, 1300, 1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000};
static_assert(std::size(ImpSteps) == 24);

bool HasContract(int declarer) { return declarer >= 0 && declarer < DeclarerNotDecided; }
}  // namespace

int ImpsForDifference(int points) {
    // upper_bound counts the steps not above the magnitude: 19 gives 0, 20 gives 1, 4000 or more
    // gives 24. The sign is put back afterwards.
    const int magnitude = static_cast<int>(
        std::upper_bound(std::begin(ImpSteps), std::end(ImpSteps), std::abs(points)) - std::begin(ImpSteps));
    return points < 0 ? -magnitude : magnitude;
}

ImpTotals ComputeImpTotals(const DealRecord& r, int numberOfDeals, bool teamNorthSouth) {
    ImpTotals t;
    const int n = std::clamp(numberOfDeals, 0, MaxDeals);
    for (int i = 0; i < n; ++i) {
        // A deal with a passed-out or undecided room adds nothing, the same filter
        // ComputeMatchTotals uses.
        if (!HasContract(r.Declarer[i]) || !HasContract(r.ClosedDeclarer[i])) continue;
        const int imps = ImpsForDifference(DealDifference(r, i, teamNorthSouth));
        if (imps > 0) t.Won += imps;
        if (imps < 0) t.Lost -= imps;
    }
    return t;
}

std::string ImpsCell(int difference, int width) { return RightAligned(ImpsForDifference(difference), width); }

std::string ImpTotalsText(const DealRecord& r, int numberOfDeals, bool teamNorthSouth) {
    const ImpTotals t = ComputeImpTotals(r, numberOfDeals, teamNorthSouth);
    return Term(ImpsTerm) + RightAligned(t.Won, 4) + " -" + RightAligned(t.Lost, 4);
}

}  // namespace tw

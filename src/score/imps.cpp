#include "score/imps.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "score/match_totals.h"

namespace tw {

namespace {
// The smallest difference worth 1, 2, ... 24 IMPs.
constexpr int ImpSteps[] = {20,  50,  90,   130,  170,  220,  270,  320,  370,  430,  500,  600,
                            750, 900, 1100, 1300, 1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000};
static_assert(std::size(ImpSteps) == 24);

bool Finished(int declarer) { return declarer >= 0 && declarer != DeclarerNotDecided && declarer <= DeclarerPassedOut; }
}  // namespace

int ImpsForDifference(int points) {
    const int magnitude = static_cast<int>(
        std::upper_bound(std::begin(ImpSteps), std::end(ImpSteps), std::abs(points)) - std::begin(ImpSteps));
    return points < 0 ? -magnitude : magnitude;
}

std::optional<int> DealImps(const DealRecord& r, int i, bool teamNorthSouth) {
    if (i < 0 || i >= MaxDeals || !Finished(r.Declarer[i]) || !Finished(r.ClosedDeclarer[i])) return std::nullopt;
    return ImpsForDifference(DealDifference(r, i, teamNorthSouth));
}

ImpTotals ComputeImpTotals(const DealRecord& r, int numberOfDeals, bool teamNorthSouth) {
    ImpTotals t;
    const int n = std::clamp(numberOfDeals, 0, MaxDeals);
    for (int i = 0; i < n; ++i) {
        const std::optional<int> imps = DealImps(r, i, teamNorthSouth);
        if (!imps) continue;
        if (*imps > 0) t.Won += *imps;
        if (*imps < 0) t.Lost -= *imps;
    }
    return t;
}

}  // namespace tw

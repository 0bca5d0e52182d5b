/*
 * Computes each deal's open-minus-closed score difference from the user's team's side, the sheet's
 * form of it that tells an unplayed closed room apart, and the match totals with their text line;
 * every function reads the per-deal arrays of one DealRecord by 0-based index.
 */
#include "score/match_totals.h"

#include <algorithm>

namespace tw {

bool UserTeamIsNorthSouth(int yourSeat) { return yourSeat == North || yourSeat == South; }

std::string RightAligned(int value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) >= width) return digits;
    return std::string(width - digits.size(), ' ') + digits;
}

namespace {
bool HasContract(int declarer) { return declarer >= 0 && declarer < DeclarerNotDecided; }
}  // namespace

int DealDifference(const DealRecord& r, int i, bool teamNorthSouth) {
    // A room without a contract (passed out or undecided) counts 0 rather than whatever its score
    // slot holds.
    const int open = HasContract(r.Declarer[i]) ? r.Score[i] : 0;
    const int closed = HasContract(r.ClosedDeclarer[i]) ? r.ClosedScore[i] : 0;
    return teamNorthSouth ? open - closed : closed - open;
}

bool ClosedRoomPlayed(const DealRecord& r, int i) {
    return HasContract(r.ClosedDeclarer[i]) || r.ClosedDeclarer[i] == DeclarerPassedOut;
}

std::optional<int> SheetDifference(const DealRecord& r, int i, bool teamNorthSouth) {
    if (!ClosedRoomPlayed(r, i)) return std::nullopt;
    if (r.ClosedDeclarer[i] == DeclarerPassedOut) return 0;
    return DealDifference(r, i, teamNorthSouth);
}

MatchTotals ComputeMatchTotals(const DealRecord& r, int numberOfDeals) {
    MatchTotals t;
    const int n = std::clamp(numberOfDeals, 0, MaxDeals);
    for (int i = 0; i < n; ++i) {
        if (!HasContract(r.Declarer[i]) || !HasContract(r.ClosedDeclarer[i])) continue;
        // The sums stay in North-South terms here; MatchTotalsText swaps and negates them for an
        // East-West team, so Positive 120 and Negative -50 read as 50 won and 120 lost.
        const int d = r.Score[i] - r.ClosedScore[i];
        if (d > 0) t.Positive += d;
        if (d < 0) t.Negative += d;
    }
    return t;
}

std::string MatchTotalsText(const DealRecord& r, int numberOfDeals, bool teamNorthSouth) {
    const MatchTotals t = ComputeMatchTotals(r, numberOfDeals);
    const int won = teamNorthSouth ? t.Positive : -t.Negative;
    const int lost = teamNorthSouth ? -t.Negative : t.Positive;
    return RightAligned(won, 6) + " -" + RightAligned(lost, 6);
}

}  // namespace tw

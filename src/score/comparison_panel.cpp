/*
 * Builds the text of the score box's closed-room panel and the made/down line. ComparisonPanel
 * gives one of three forms: not yet played, passed out, or a contract with its declarer and
 * result. For a played room it adds the user's team's score there and the difference with its
 * IMPs.
 */
#include "score/comparison_panel.h"

#include "model/notation.h"
#include "model/terms.h"
#include "score/imps.h"
#include "score/match_totals.h"

namespace tw {

std::string MadeDownText(int result) {
    // Example: result 4 gives 10 tricks; -1 takes the singular term 402; -3 gives 3 with the
    // plural term 403.
    if (result >= 0) return Term(400) + "  " + std::to_string(result + 6) + " " + Term(403);
    if (result == -1) return Term(401) + "  1 " + Term(402);
    return Term(401) + "  " + std::to_string(-result) + " " + Term(403);
}

ImpPanelView ComparisonPanel(const DealRecord& r, int i, int yourSeat, int symbolNo, const std::string& contractLabel) {
    ImpPanelView p;
    p.Line0 = Term(405);
    const int declarer = r.ClosedDeclarer[i];
    if (!ClosedRoomPlayed(r, i)) {
        p.Line1 = Term(406);
        p.Line3 = Term(407);
        return p;
    }
    // A passed-out deal gets no declarer or made/down line, but the score and difference lines
    // still follow.
    if (declarer == DeclarerPassedOut) {
        p.Line1 = Term(193);
    } else {
        p.Line1 = contractLabel + r.ClosedContract[i].str();
        p.Line3 = Term(170) + ": " + SeatNameTrimmed(symbolNo, declarer);
        p.Line4 = MadeDownText(r.ClosedResult[i]);
    }
    const bool teamNS = UserTeamIsNorthSouth(yourSeat);
    // ClosedScore counts for N-S, so it is negated for an E-W team.
    const int teamScore = teamNS ? r.ClosedScore[i] : -r.ClosedScore[i];
    p.Line5 = std::string(Notation(symbolNo).SideName[teamNS ? 0 : 1]) + ":" + RightAligned(teamScore, 6);
    const int d = DealDifference(r, i, teamNS);
    // The difference on the standard scale beside it.
    const int imps = ImpsForDifference(d);
    // A positive difference gets a "+"; a negative one carries its own minus sign; zero shows as "
    // 0".
    p.Line5d = Term(408) + (d > 0 ? " +" : " ") + std::to_string(d) + " " +
               WithArgument(Term(ImpsDifferenceTerm), (imps > 0 ? "+" : "") + std::to_string(imps));
    return p;
}

}  // namespace tw

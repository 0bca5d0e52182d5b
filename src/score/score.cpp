/*
 * Scores an undoubled contract: 50 or 100 per undertrick when down, otherwise trick score,
 * overtricks and one part-score or game bonus plus any slam bonus. Vulnerability follows the
 * declarer's partnership, and a passed-out or unparsable deal gives all zeros.
 */
#include "score/score.h"

#include "model/game.h"

namespace tw {

ScoreBreakdown ScoreDeal(const ContractText& contract, int declarer, int vulnerability, int tricks) {
    ScoreBreakdown s;
    int level = 0, denom = 0;
    if (declarer == DeclarerPassedOut || declarer < 0 || declarer > 3 || !ParseContract(contract, level, denom))
        return s;

    const bool vul = Partnership(declarer) == 0 ? (vulnerability == VulNS || vulnerability == VulBoth)
                                                : (vulnerability == VulEW || vulnerability == VulBoth);
    const int v = vul ? 1 : 0;
    const int r = tricks - level - 6;
    s.OverUnder = r;
    if (r < 0) {
        // Down two vulnerable: r = -2 and v = 1, so the total is -2 * 50 * 2 = -200.
        s.Total = r * 50 * (v + 1);
        return s;
    }
    const int u = (denom == DenomClubs || denom == DenomDiamonds) ? 20 : 30;
    // Notrump adds 10 for the first trick, so 3NT scores 30 * 3 + 10 = 100, which reaches the game
    // bonus.
    s.TrickScore = u * level + (denom == NoTrump ? 10 : 0);
    s.Overtricks = u * r;
    if (s.TrickScore < 100)
        s.PartScoreBonus = 50;
    else
        s.GameBonus = vul ? 500 : 300;
    if (level == 6) s.SlamBonus = vul ? 750 : 500;
    if (level == 7) s.SlamBonus = vul ? 1500 : 1000;
    s.Total = s.TrickScore + s.Overtricks + s.PartScoreBonus + s.GameBonus + s.SlamBonus;
    return s;
}

int ScoringVulnerability(int language) { return language == 1 ? VulBoth : VulNone; }

// A made contract stores tricks - 6, which equals its level plus its overtricks.
int DealResult(const ScoreBreakdown& s, int tricks) { return s.OverUnder < 0 ? s.OverUnder : tricks - 6; }

}  // namespace tw

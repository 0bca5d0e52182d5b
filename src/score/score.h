// The duplicate-bridge score of an undoubled contract.
#pragma once

#include <cstdint>

#include "model/cards.h"

namespace tw {

// Every field from the declaring side's view.
struct ScoreBreakdown {
    std::int32_t OverUnder = 0;    // tricks - level - 6; negative = undertricks
    std::int32_t TrickScore = 0;   // the contracted tricks
    std::int32_t Overtricks = 0;   // the tricks above the contract
    std::int32_t PartScoreBonus = 0;
    std::int32_t GameBonus = 0;
    std::int32_t SlamBonus = 0;
    std::int32_t Total = 0;        // made: the sum of the above; down: the undertrick penalty
};

// The score of a deal. vulnerability is a stored-deal code (0 none ... 3 both); the declarer
// counts as vulnerable when its side is. A passed-out deal (declarer 5) scores 0 everywhere.
ScoreBreakdown ScoreDeal(const ContractText& contract, int declarer, int vulnerability, int tricks);

// The vulnerability this game scores with: both sides when the language is Japanese (1),
// neither otherwise.
int ScoringVulnerability(int language);

// The deal result stored in the records: tricks - 6 when made, -undertricks when down.
int DealResult(const ScoreBreakdown& s, int tricks);

}  // namespace tw

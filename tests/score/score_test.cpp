/*
 * Checks ScoreDeal's breakdown of a deal's score against hand-worked values, and also
 * ScoringVulnerability's choice by language and DealResult's stored result. Each case gives a
 * contract text, a declarer seat, a vulnerability and the tricks taken, and all seven breakdown
 * fields are compared one by one, so a failure names the wrong field.
 */
#include <gtest/gtest.h>

#include "model/game.h"
#include "score/score.h"

using namespace tw;

struct ScoreCase {
    const char* contract;
    int declarer;
    int vulnerability;
    int tricks;
    ScoreBreakdown expected;
};

// GoogleTest uses this PrintTo to show a failing case's parameters readably.
void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.contract << " by " << c.declarer << " vul " << c.vulnerability << " tricks " << c.tricks; }

class Scores : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(Scores, Breakdown) {
    const ScoreCase& c = GetParam();
    ScoreBreakdown s = ScoreDeal(c.contract, c.declarer, c.vulnerability, c.tricks);
    const ScoreBreakdown& e = c.expected;
    EXPECT_EQ(s.OverUnder, e.OverUnder);
    EXPECT_EQ(s.TrickScore, e.TrickScore);
    EXPECT_EQ(s.Overtricks, e.Overtricks);
    EXPECT_EQ(s.PartScoreBonus, e.PartScoreBonus);
    EXPECT_EQ(s.GameBonus, e.GameBonus);
    EXPECT_EQ(s.SlamBonus, e.SlamBonus);
    EXPECT_EQ(s.Total, e.Total);
}

// Fields: over/under, trick score, overtricks, part-score, game, slam, total.
INSTANTIATE_TEST_SUITE_P(
    Cases, Scores,
    ::testing::Values(ScoreCase{"4S  ", South, VulNone, 10, {0, 120, 0, 0, 300, 0, 420}},
                      ScoreCase{"4S  ", South, VulBoth, 10, {0, 120, 0, 0, 500, 0, 620}},
                      ScoreCase{"1N  ", North, VulNone, 9, {2, 40, 60, 50, 0, 0, 150}},
                      ScoreCase{"3C  ", East, VulNone, 9, {0, 60, 0, 50, 0, 0, 110}},
                      ScoreCase{"5D  ", West, VulNone, 11, {0, 100, 0, 0, 300, 0, 400}},
                      ScoreCase{"3N  ", South, VulNone, 9, {0, 100, 0, 0, 300, 0, 400}},
                      ScoreCase{"2H  ", South, VulNone, 10, {2, 60, 60, 50, 0, 0, 170}},
                      ScoreCase{"6N  ", North, VulNone, 12, {0, 190, 0, 0, 300, 500, 990}},
                      ScoreCase{"6N  ", North, VulBoth, 12, {0, 190, 0, 0, 500, 750, 1440}},
                      ScoreCase{"7S  ", South, VulNone, 13, {0, 210, 0, 0, 300, 1000, 1510}},
                      ScoreCase{"7N  ", South, VulBoth, 13, {0, 220, 0, 0, 500, 1500, 2220}},
                      ScoreCase{"2H  ", South, VulNone, 7, {-1, 0, 0, 0, 0, 0, -50}},
                      ScoreCase{"2H  ", South, VulNone, 5, {-3, 0, 0, 0, 0, 0, -150}},
                      ScoreCase{"2H  ", South, VulBoth, 5, {-3, 0, 0, 0, 0, 0, -300}},
                      ScoreCase{"7C  ", East, VulBoth, 0, {-13, 0, 0, 0, 0, 0, -1300}},
                      // Only the declaring side's vulnerability counts.
                      ScoreCase{"4H  ", East, VulNS, 10, {0, 120, 0, 0, 300, 0, 420}},
                      ScoreCase{"4H  ", East, VulEW, 10, {0, 120, 0, 0, 500, 0, 620}},
                      ScoreCase{"P.O.", DeclarerPassedOut, VulBoth, 0, {0, 0, 0, 0, 0, 0, 0}}));

TEST(Score, VulnerabilityFollowsTheLanguage) {
    // Language 1 scores every deal as both sides vulnerable; every other language tried, 30 among
    // them, as neither.
    EXPECT_EQ(ScoringVulnerability(1), VulBoth);
    for (int lang : {0, 2, 3, 4, 5, 30}) EXPECT_EQ(ScoringVulnerability(lang), VulNone);
}

TEST(Score, StoredResult) {
    // The stored result is tricks minus six when made (11 gives 5) and minus the undertricks when
    // down (8 tricks in 4S gives -2).
    EXPECT_EQ(DealResult(ScoreDeal("4S  ", South, VulNone, 11), 11), 5);
    EXPECT_EQ(DealResult(ScoreDeal("4S  ", South, VulNone, 8), 8), -2);
}

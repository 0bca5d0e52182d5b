// The full end-game search against exact double-dummy values on random endings.
#include "search_oracle.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/tables.h"

using namespace tw;
using namespace tw::testing;

namespace {

struct Agreement {
    int Positions = 0;
    int Selective = 0;  // the selective move generation found the exact value
    int Exact = 0;      // the complete generation found it
};

// Searches the ending to its end with the selective and with the complete move generation.
void Compare(const Ending& e, int exact, Agreement& a, bool checkCards) {
    SearchInput in = ToInput(e, static_cast<int>(e.Leader ^ 2) % 4);
    SearchOutput out;
    ClearEndgameTablesUpTo(e.Tricks() - 2);
    SearchBest(in, out);
    ++a.Positions;
    if (out.BestResult.A.Sure == exact) ++a.Selective;
    in.AllMoves = true;
    ClearEndgameTablesUpTo(e.Tricks() - 2);
    SearchBest(in, out);
    if (out.BestResult.A.Sure == exact) ++a.Exact;
    EXPECT_EQ(out.BestResult.A.Sure, exact) << "complete generation, " << e.Tricks() << " tricks";
    EXPECT_EQ(out.BestResult.A.Sure + out.BestResult.B.Sure, e.Tricks());
#ifdef TW_HAVE_DDS
    if (!checkCards) return;
    // Every root card's value, not just the best one.
    int scores[52];
    DdsCardScores(e, scores);
    for (int s = 0; s < 4; ++s)
        for (int r = 0; r < 13; ++r) {
            const RootCardResult& rc = out.Root[s * 13 + r];
            if (!rc.Searched) continue;
            const int abs = AbsoluteRank(e.Start, s, r);
            EXPECT_EQ(rc.Own.Sure, scores[s * 13 + abs]) << "root card " << s << "/" << abs;
        }
#else
    (void)checkCards;
#endif
}

void Report(const char* what, int tricks, const Agreement& a) {
    std::printf("%s, %d tricks left: selective %d/%d (%.1f%%), complete %d/%d\n", what, tricks, a.Selective,
                a.Positions, 100.0 * a.Selective / a.Positions, a.Exact, a.Positions);
}

// perCount[n] random endings of n tricks for n = 2..8.
void RunAgainstOracle(const int perCount[9], bool checkCards) {
    std::mt19937 rng(20240611);
    for (int n = 2; n <= 8; ++n) {
        Agreement a;
        for (int i = 0; i < perCount[n]; ++i) {
            const int trump = static_cast<int>(rng() % 5);
            const Ending e = RandomEnding(rng, n, static_cast<int>(rng() % 4), trump);
            Compare(e, ExactTricks(e), a, checkCards);
        }
        Report("end-game search", n, a);
        // With two tricks or fewer nothing is left out by the move generation.
        if (n <= 2) {
            EXPECT_EQ(a.Selective, a.Positions);
        }
    }
}

}  // namespace

TEST(SearchOracle, ShortEndingsAgreeWithTheExhaustiveSolver) {
    std::mt19937 rng(7);
    for (int n = 1; n <= 4; ++n) {
        Agreement a;
        for (int i = 0; i < 100; ++i) {
            const Ending e = RandomEnding(rng, n, static_cast<int>(rng() % 4), static_cast<int>(rng() % 5));
            Compare(e, ExhaustiveTricks(e), a, false);
        }
        if (n <= 2) {
            EXPECT_EQ(a.Selective, a.Positions);
        }
    }
}

TEST(SearchOracle, EndGameSearchAgreesWithExactValues) {
    if (!HaveLargeOracle()) GTEST_SKIP() << "libdds not found";
        // About 500 endings keep this in seconds; the disabled run below takes thousands.
    const int counts[9] = {0, 0, 150, 120, 100, 60, 40, 20, 10};
    RunAgainstOracle(counts, true);
}

// The larger run whose figures go into reports: --gtest_also_run_disabled_tests.
TEST(SearchOracle, DISABLED_LargeRun) {
    if (!HaveLargeOracle()) GTEST_SKIP() << "libdds not found";
        const int counts[9] = {0, 0, 2000, 2000, 2000, 2000, 2000, 1000, 1000};
    RunAgainstOracle(counts, false);
}

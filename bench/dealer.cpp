// Dealing attempts per second: the bare attempt, and the whole attempt of the session
// generator (attempt, statistics, penalty), unrestricted and under a typical restriction
// (North+South 25-30 points, South five or more spades).
#include <benchmark/benchmark.h>

#include <cstring>

#include "deal/dealer.h"

using namespace tw;

namespace {

void Prepare(bool restricted) {
    DealerState& d = DealState;
    d.Limits = DefaultRestrictions();
    if (restricted) {
        d.Limits.NSHcpMin = 25;
        d.Limits.NSHcpMax = 30;
        d.Limits.LengthMin[Spades][South] = 5;
    }
    std::memset(d.KnownCards, 0, sizeof d.KnownCards);
    std::memset(d.VoidFlags, 0, sizeof d.VoidFlags);
    d.HandSize = 13;
    d.KingQueenSuit = d.LeadSeat = d.LeadSuit = 4;
    SeedDealRandom(4321, 8765);
}

void BM_DealOneAttempt(benchmark::State& state) {
    Prepare(state.range(0) != 0);
    for (auto _ : state) {
        DealOneAttempt();
        benchmark::DoNotOptimize(DealState.Hand);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DealOneAttempt)->ArgName("restricted")->Arg(0)->Arg(1);

void BM_GeneratorAttempt(benchmark::State& state) {
    Prepare(state.range(0) != 0);
    int satisfied = 0;
    for (auto _ : state) {
        DealOneAttempt();
        EvaluateHands();
        satisfied += RestrictionPenalty() == 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["satisfied"] = benchmark::Counter(satisfied, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GeneratorAttempt)->ArgName("restricted")->Arg(0)->Arg(1);

// A restricted session of eight deals at the rough accuracy.
void BM_RestrictedSession(benchmark::State& state) {
    DealRestrictions r = DefaultRestrictions();
    r.NSHcpMin = 25;
    r.NSHcpMax = 30;
    r.LengthMin[Spades][South] = 5;
    std::int32_t seed = 1;
    for (auto _ : state) {
        CurrentRestrictions = r;
        SeedParts p = SeedFromNumber(seed++);
        GenerateDeals(8, p.High, p.Low, AttemptLimitRough);
    }
}
BENCHMARK(BM_RestrictedSession)->Unit(benchmark::kMicrosecond);

}  // namespace

// The double-dummy analysis of dealer deals: the 20-figure table with the par (what the analysis
// window shows first), and the cost of every card of a whole played deal. Each run times every
// deal on its own and reports the median and the worst in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <ctime>
#include <vector>

#include "deal/dealer.h"
#include "score/deal_analysis.h"

using namespace tw;

namespace {

// 100 unrestricted deals of the program's dealer: four sessions of 25.
std::vector<DealAnalysisInput> DealerDeals(int count) {
    std::vector<DealAnalysisInput> deals;
    CurrentRestrictions = DefaultRestrictions();
    for (int session = 0; static_cast<int>(deals.size()) < count; ++session) {
        GenerateDeals(25, 1234 + session, 5678, 1);
        for (int i = 0; i < 25 && static_cast<int>(deals.size()) < count; ++i) {
            DealAnalysisInput in;
            for (int s = 0; s < 4; ++s)
                for (int u = 0; u < 4; ++u) in.Hands[s][u] = SessionDeals.Hands[i][s][u];
            in.Dealer = SessionDeals.Dealer[i];
            in.Vulnerability = VulBoth;
            deals.push_back(in);
        }
    }
    return deals;
}

// A whole play of 3NT by South: every seat plays its highest card of the suit led, else of its
// longest suit, which gives away tricks now and then.
void PlayOut(DealAnalysisInput& in) {
    in.Contract = ContractText("3N  ");
    in.Declarer = South;
    in.Play = BlankPlayRecord();
    RankMask hands[4][4];
    std::copy(&in.Hands[0][0], &in.Hands[0][0] + 16, &hands[0][0]);
    int leader = NextSeat(South);
    for (int t = 0; t < TrickCount; ++t) {
        int seat = leader, led = -1, best = 99;
        for (int k = 0; k < 4; ++k, seat = NextSeat(seat)) {
            int suit = led;
            if (suit < 0 || !hands[seat][suit]) {
                suit = 0;
                for (int u = 1; u < 4; ++u)
                    if (std::popcount(hands[seat][u]) > std::popcount(hands[seat][suit])) suit = u;
            }
            const int rank = std::countr_zero(static_cast<unsigned>(hands[seat][suit]));
            hands[seat][suit] = static_cast<RankMask>(hands[seat][suit] & ~(1u << rank));
            in.Play.Trick[t].Card[PlayRecordColumnOfSeat(seat)] = MakeCardName(suit, rank, true);
            if (k == 0) led = suit;
            if (suit == led && rank < best) best = rank, leader = seat;
        }
    }
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

template <typename Work>
void TimeEachDeal(benchmark::State& state, std::vector<DealAnalysisInput>& deals, Work work) {
    // Wall-clock time, and the processor time of this thread (the same work whatever else runs
    // on the machine).
    std::vector<double> ms, cpu;
    for (auto _ : state) {
        ms.clear();
        cpu.clear();
        for (DealAnalysisInput& in : deals) {
            SolverFreshStart();  // no deal profits from the one before
            const auto start = std::chrono::steady_clock::now();
            const std::clock_t startCpu = std::clock();
            work(in);
            cpu.push_back(1000.0 * static_cast<double>(std::clock() - startCpu) / CLOCKS_PER_SEC);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::vector<double> sorted = cpu;
    std::sort(sorted.begin(), sorted.end());
    state.counters["deals"] = static_cast<double>(deals.size());
    state.counters["median_ms"] = Median(ms);
    state.counters["worst_ms"] = *std::max_element(ms.begin(), ms.end());
    state.counters["cpu_median_ms"] = Median(cpu);
    state.counters["cpu_p90_ms"] = sorted[sorted.size() * 9 / 10];
    state.counters["cpu_worst_ms"] = sorted.back();
}

void BM_TableAndPar(benchmark::State& state) {
    std::vector<DealAnalysisInput> deals = DealerDeals(static_cast<int>(state.range(0)));
    TimeEachDeal(state, deals, [](const DealAnalysisInput& in) {
        DealAnalysis a;
        if (!AnalyseTable(in, a)) std::abort();
        benchmark::DoNotOptimize(a);
    });
}
BENCHMARK(BM_TableAndPar)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CostOfEveryCard(benchmark::State& state) {
    std::vector<DealAnalysisInput> deals = DealerDeals(static_cast<int>(state.range(0)));
    for (DealAnalysisInput& in : deals) PlayOut(in);
    TimeEachDeal(state, deals, [](const DealAnalysisInput& in) {
        DealAnalysis a;
        if (!AnalysePlay(in, a) || a.CardsSolved != 52) std::abort();
        benchmark::DoNotOptimize(a);
    });
}
BENCHMARK(BM_CostOfEveryCard)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

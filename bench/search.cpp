// Speed of the double-dummy search over a fixed list of positions: one search at the middle-game
// depth of each level, and the full end-game search with 6, 7 and 8 tricks left. Each run
// prints the node count and a checksum of the results, so that a change in behaviour shows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>

#include "engine/search.h"
#include "engine/tables.h"

using namespace tw;

namespace {

constexpr int PositionCount = 24;

// A deterministic position: n cards a seat, `played` cards already in the trick.
SearchInput MakeInput(std::uint32_t seed, int n, int played, int depth, int threshold) {
    std::mt19937 rng(seed);
    int deck[52];
    for (int i = 0; i < 52; ++i) deck[i] = i;
    for (int i = 51; i > 0; --i) std::swap(deck[i], deck[rng() % (i + 1)]);
    std::uint64_t hands[4] = {};
    for (int seat = 0; seat < 4; ++seat)
        for (int i = 0; i < n; ++i) hands[seat] |= 1ull << deck[seat * n + i];
    SearchInput in;
    for (int s = 0; s < 4; ++s) {
        int rel = 0;
        for (int r = 0; r < 13; ++r) {
            const std::uint64_t bit = 1ull << (s * 13 + r);
            for (int seat = 0; seat < 4; ++seat)
                if (hands[seat] & bit) {
                    in.Position.Mask[s][seat] = static_cast<RankMask>(in.Position.Mask[s][seat] | (1u << rel));
                    ++in.Position.Length[s][seat];
                    ++rel;
                }
        }
        in.Position.CardsOut[s] = static_cast<std::uint8_t>(rel);
    }
    in.Leader = static_cast<int>(rng() % 4);
    in.Trump = static_cast<int>(rng() % 5);
    in.Declarer = static_cast<int>(rng() % 4);
    in.Dummy = Partner(in.Declarer);
    in.ContractLevel = 1 + static_cast<int>(rng() % 7);
    in.TricksLeft = n - 1;
    in.Depth = depth;
    in.EndgameThreshold = threshold;
    // Cards already in the trick: each seat plays its lowest legal card.
    int led = -1;
    for (int k = 0; k < played; ++k) {
        const int seat = PlaySeat[in.Leader][k];
        int suit = led;
        if (suit < 0 || in.Position.Length[suit][seat] == 0)
            for (int s = 0; s < 4; ++s)
                if (in.Position.Length[s][seat]) suit = s;
        const unsigned m = in.Position.Mask[suit][seat];
        in.TrickCards[seat] = {static_cast<std::uint8_t>(suit), static_cast<std::uint8_t>(31 - __builtin_clz(m))};
        if (k == 0) led = suit;
    }
    in.PositionInTrick = played;
    return in;
}

struct RunTotals {
    std::uint64_t Nodes = 0;
    std::uint32_t Checksum = 0;
    std::uint64_t LeafCalls = 0, LeafHits = 0, Probes = 0, Hits = 0;
};

// One search of each position of the list; the tables are cleared before each search (not timed).
void RunList(benchmark::State& state, SearchInput (&inputs)[PositionCount], bool endgame) {
    RunTotals total;
    SearchOutput out;
    int searches = 0;
    for (auto _ : state) {
        total.Checksum = 0;  // one pass over the list
        for (SearchInput& in : inputs) {
            state.PauseTiming();
            if (endgame)
                ClearEndgameTablesUpTo(in.TricksLeft);
            else
                ClearMiddleGameTables();
            SearchStats = SearchCounters{};
            state.ResumeTiming();
            SearchBest(in, out);
            benchmark::DoNotOptimize(out);
            ++searches;
            total.Nodes += SearchStats.Nodes;
            total.LeafCalls += SearchStats.LeafCalls;
            total.LeafHits += SearchStats.LeafHits;
            total.Probes += SearchStats.EndgameProbes;
            total.Hits += SearchStats.EndgameHits;
            total.Checksum = total.Checksum * 31 + out.Best.Suit * 13 + out.Best.Rank + 64 * out.BestResult.A.Sure +
                             4096 * out.BestResult.A.Likely;
        }
    }
    state.SetItemsProcessed(searches);
    state.counters["nodes/search"] = static_cast<double>(total.Nodes) / searches;
    state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(total.Nodes), benchmark::Counter::kIsRate);
    state.counters["leaf_hit%"] = total.LeafCalls ? 100.0 * total.LeafHits / total.LeafCalls : 0;
    state.counters["eg_hit%"] = total.Probes ? 100.0 * total.Hits / total.Probes : 0;
    // The checksum of one pass over the list: the same build must always print the same.
    state.counters["checksum"] = static_cast<double>(total.Checksum % 1000003);
}

// Middle game: 10 cards a seat (trick 4), the depth and threshold of each level; args: level.
void BM_MiddleGameSearch(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    static const int depth[4] = {0, 1, 2, 3};
    static const int threshold[4] = {0, 5, 6, 7};
    SearchInput inputs[PositionCount];
    for (int i = 0; i < PositionCount; ++i)
        inputs[i] = MakeInput(1000 + i, 10, i % 4, depth[level], threshold[level]);
    ClearEstimatorDealTables();
    RunList(state, inputs, false);
}
BENCHMARK(BM_MiddleGameSearch)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// The opening lead at level 3: depth 2, thirteen cards a seat.
void BM_OpeningLeadSearch(benchmark::State& state) {
    SearchInput inputs[PositionCount];
    for (int i = 0; i < PositionCount; ++i) inputs[i] = MakeInput(2000 + i, 13, 0, 2, 7);
    ClearEstimatorDealTables();
    RunList(state, inputs, false);
}
BENCHMARK(BM_OpeningLeadSearch)->Unit(benchmark::kMillisecond);

// End game: the full search with 6, 7 or 8 tricks left (the argument).
void BM_EndgameSearch(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    SearchInput inputs[PositionCount];
    for (int i = 0; i < PositionCount; ++i) inputs[i] = MakeInput(3000 + i, n, i % 4, n, 7);
    RunList(state, inputs, true);
}
BENCHMARK(BM_EndgameSearch)->Arg(6)->Arg(7)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace

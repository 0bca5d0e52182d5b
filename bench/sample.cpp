// Time of one sample deal (DealSample) in the middle of a deal, at each play level, for a
// defender and for the declarer to play. Arguments: level, viewer (0 defender, 1 declarer),
// knowledge (0 as the play left it, 1 contradictory: no layout meets it, so every attempt of
// both modes is spent, the worst case of the level). The counters report the attempts per
// sample and the share of samples found without penalty.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/engine.h"
#include "engine/engine_state.h"

namespace tw {
namespace {

// Spades.hearts.diamonds.clubs of North, South, East, West.
constexpr const char* DealText[4] = {"KQ74.A82.K93.J65", "A983.KJ5.AQ4.A72", "J5.Q10963.J82.K94",
                                     "1062.74.10765.Q1083"};

void StoreHands() {
    for (int s = 0; s < 4; ++s) {
        for (int u = 0; u < 4; ++u) SessionDeals.Hands[0][s][u] = 0;
        int suit = Spades;
        for (const char* p = DealText[s]; *p; ++p) {
            if (*p == '.') {
                --suit;
            } else if (*p == '1') {
                SessionDeals.Hands[0][s][suit] |= 1u << RankTen;
                ++p;  // the "0" of "10"
            } else {
                for (int r = 0; r < 13; ++r)
                    if (RankChars[r] == *p) SessionDeals.Hands[0][s][suit] |= static_cast<RankMask>(1u << r);
            }
        }
    }
    SessionDeals.Dealer[0] = North;
    SessionDeals.Vulnerability[0] = 0;
    SessionDeals.NumberOfDeals = 1;
}

// Plays the highest legal card of the seat to play (a fixed line of play).
void PlayHighest(Hands& table) {
    const EngineState& e = Engine;
    const int seat = e.Trick.SeatToPlay(), led = e.Trick.LedSuit();
    for (int u = 3; u >= 0; --u) {
        if (led != NoCardSuit && e.Pos.Length[led][seat] > 0 && u != led) continue;
        const RankMask held = ToAbsolute(e.Pos.Mask[u][seat], e.UnplayedMask[u]);
        if (!held) continue;
        CardName card = MakeCardName(u, __builtin_ctz(held), true);
        int next = 0, winner = 0, claim = 0, concede = 0, flag = 0, status = 0;
        PlayCard(table, card, ModeGiven, next, winner, claim, concede, flag, status);
        return;
    }
}

// South declares four spades; five tricks are played, then cards until the wanted side is to
// play.
void MiddleOfTheDeal(bool declarerToPlay) {
    StoreHands();
    Hands table{};
    int vul = 0, dealer = 0;
    LoadDeal(1, vul, dealer, table);
    int given = 1, declarer = South, status = 0;
    ContractText contract("4S  ");
    SetContract(given, declarer, contract, status);
    const int dummyLength[4] = {3, 3, 3, 4};
    SeedContractKnowledge(13, dummyLength);
    int leader = 0;
    InitPlay(leader);
    for (int i = 0; i < 20; ++i) PlayHighest(table);
    while (Engine.Contract.IsDeclaringSide(Engine.Trick.SeatToPlay()) != declarerToPlay) PlayHighest(table);
}

void BM_DealSample(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    MiddleOfTheDeal(state.range(1) == 1);
    if (state.range(2) == 1) {
        // Both unseen hands are to hold ten spades.
        for (int s = 0; s < 4; ++s)
            if (s != Engine.Trick.SeatToPlay() && s != Engine.Contract.Dummy &&
                !(s == Engine.Contract.Declarer && Engine.Trick.SeatToPlay() == Engine.Contract.Dummy))
                Engine.Know.Outer.Min[Spades][s] = 10;
    }
    SetPlayLevel(level, static_cast<int>(state.range(1)));
    ResetEngineRandom();
    long attempts = 0, clean = 0, samples = 0;
    for (auto _ : state) {
        DealSample();
        attempts += Engine.Sample.Attempts;
        clean += Engine.Sample.Penalty == 0;
        ++samples;
        benchmark::DoNotOptimize(Engine.Sample.Position);
    }
    state.counters["attempts"] = static_cast<double>(attempts) / static_cast<double>(samples);
    state.counters["no_penalty"] = static_cast<double>(clean) / static_cast<double>(samples);
    state.SetLabel(std::string(state.range(1) ? "declarer" : "defender") +
                   (state.range(2) ? ", contradictory" : ", as played"));
}
BENCHMARK(BM_DealSample)->ArgsProduct({{1, 2, 3}, {0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw

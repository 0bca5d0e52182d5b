// Self-play: the engine plays all four seats of seeded random deals at a chosen level, with the
// computer's contract choice, and the independent double-dummy solver libdds judges the play.
//
//   bench_selfplay [--deals N] [--level L[,L...]] [--seed HIGH LOW] [--only K] [--verbose]
//
// For each level it prints the time per card (median, 90th percentile, maximum) and per deal,
// the declaring side's tricks against the double-dummy value of the contract, and per side the
// tricks per deal its cards gave away against double dummy: a card gives away tricks when the
// double-dummy value of its side after the card is lower than before it. It also checks the
// engine's claims and concessions against the double-dummy value at the point they were made.
#include <dds/dll.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "deal/dealer.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/search.h"
#include "flow/contract_choice.h"
#include "model/cards.h"

using namespace tw;

namespace {

struct ToolOptions {
    int Deals = 100;
    std::vector<int> Levels{1, 2, 3};
    std::int32_t SeedHigh = 4711;
    std::int32_t SeedLow = 2718;
    bool Verbose = false;
    int Only = 0;  // play only this deal (1-based over the run), 0 = all
};

// ---- Double dummy ------------------------------------------------------------------------

// The engine's position as libdds reads it (suits spades..clubs, seats N E S W, rank bits 2..14):
// the cards still held, and the cards of the open trick in the order played.
deal DdsDealOfEngine() {
    static const int ddsSeat[4] = {0, 2, 1, 3};  // our N S E W -> libdds N E S W
    const EngineState& e = Engine;
    const TrickState& t = e.Trick;
    deal d{};
    const int trump = e.Contract.Trump();
    d.trump = trump == NoTrump ? 4 : 3 - trump;
    d.first = ddsSeat[t.Leader];
    for (int seat = 0; seat < 4; ++seat)
        for (int u = 0; u < 4; ++u) {
            RankMask held = ToAbsolute(e.Pos.Mask[u][seat], e.UnplayedMask[u]);
            const TrickCard& c = t.Cards[seat];
            if (c.Suit == u) held = static_cast<RankMask>(held & ~(1u << RealRankOf(e.UnplayedMask[u], c.Rank)));
            unsigned bits = 0;
            for (int r = 0; r < 13; ++r)
                if (held & (1u << r)) bits |= 1u << (14 - r);
            d.remainCards[ddsSeat[seat]][3 - u] = bits;
        }
    for (int k = 0; k < t.Position; ++k) {
        const TrickCard& c = t.Cards[PlaySeat[t.Leader][k]];
        d.currentTrickSuit[k] = 3 - c.Suit;
        d.currentTrickRank[k] = 14 - RealRankOf(e.UnplayedMask[c.Suit], c.Rank);
    }
    return d;
}

// Tricks North-South take from the current trick to the end with best play all round.
int DdsNorthSouthTricks() {
    const EngineState& e = Engine;
    const TrickState& t = e.Trick;
    const int left = t.TricksLeft + 1;
    if (!e.PlayActive) return 0;
    futureTricks fut{};
    const int rc = SolveBoard(DdsDealOfEngine(), -1, 1, 1, &fut, 0);
    if (rc != 1) {
        std::fprintf(stderr, "libdds error %d\n", rc);
        std::exit(2);
    }
    const int seat = t.SeatToPlay();
    return Partnership(seat) == 0 ? fut.score[0] : left - fut.score[0];
}

// ---- Statistics --------------------------------------------------------------------------

double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t i = std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

struct LevelFigures {
    std::vector<double> CardMs;
    std::vector<double> CardCpuMs;  // processor time of the thread: what the load does not change
    std::vector<double> DealMs;
    int Played = 0, PassedOut = 0;
    int DeclarerTricks = 0, DdTricks = 0;  // sums over the played deals
    int GivenAway[2] = {0, 0};             // declaring side, defenders
    int Claims = 0, ClaimsWrong = 0, Concessions = 0, ConcessionsWrong = 0;
    int ContractsMade = 0, DdMade = 0;
    std::uint64_t Nodes = 0;
    std::uint32_t Checksum = 0;  // of every card played: changes when the engine's play changes
};

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// ---- One deal ----------------------------------------------------------------------------

void PrintHands(const Hands& h) {
    for (int seat = 0; seat < 4; ++seat)
        std::printf("    %c  S %s H %s D %s C %s\n", SeatLetters[seat], h.seat[seat].suit[3].str().c_str(),
                    h.seat[seat].suit[2].str().c_str(), h.seat[seat].suit[1].str().c_str(),
                    h.seat[seat].suit[0].str().c_str());
}

void SetSignalOptions() {
    Signals = SignalOptions{};
    Signals.LeadFromAK = 0;
    Signals.SignalsInUse = 1;
    Signals.DummyKnown = 1;
    for (auto& p : Signals.PersonSeat) p = 0;
}

void PlayDeal(int number, int level, LevelFigures& fig, bool verbose) {
    Hands table{};
    int vul = 0, dealer = 0;
    LoadDeal(number, vul, dealer, table);
    const ContractChoice choice = ChooseComputerContract(table, dealer);
    if (choice.Declarer == DeclarerPassedOut) {
        ++fig.PassedOut;
        return;
    }
    SetSignalOptions();
    if (HandContractToEngine(choice.Declarer, choice.Contract, choice.Count) != PlayAccepted) {
        std::fprintf(stderr, "deal %d: contract %s refused\n", number, choice.Contract.str().c_str());
        std::exit(2);
    }
    int leader = 0;
    InitPlay(leader);
    if (verbose) {
        std::printf("deal %d: %c %s\n", number, SeatLetters[choice.Declarer], choice.Contract.str().c_str());
        PrintHands(table);
    }
    const int declSide = Partnership(choice.Declarer);
    const int target = 6 + (choice.Contract[0] - '0');

    int nsWon = 0;
    int nsValue = DdsNorthSouthTricks();
    const int ddDeclarer = declSide == 0 ? nsValue : 13 - nsValue;
    double dealMs = 0;
    bool claimOpen = false, concessionOpen = false;
    int claimFrom = 0;
    for (int i = 0; i < 52; ++i) {
        const int seat = Engine.Trick.SeatToPlay();
        const int side = Partnership(seat);
        SetPlayLevel(level, side == declSide ? 1 : 0);
        CardName card{};
        int next = seat, winner = -1, claim = 0, concede = 0, flag = 0, status = PlayRejected;
        const int tricksBefore = Engine.Trick.TricksLeft + 1;
        const Hands tableBefore = table;
        const int led = Engine.Trick.LedSuit();
        const bool mustFollow = led != NoCardSuit && Engine.Pos.Length[led][seat] > 0;
        RankMask heldBefore[4];
        for (int u = 0; u < 4; ++u) heldBefore[u] = ToAbsolute(Engine.Pos.Mask[u][seat], Engine.UnplayedMask[u]);
        const auto t0 = std::chrono::steady_clock::now();
        const double cpu0 = ThreadCpuMs();
        const int faultsBefore = Engine.IllegalChoices;
        PlayCard(table, card, ModeChoose, next, winner, claim, concede, flag, status);
        const double cpuMs = ThreadCpuMs() - cpu0;
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        fig.Nodes += SearchStats.Nodes;
        if (status != PlayAccepted) {
            std::fprintf(stderr, "deal %d card %d: the engine gave no card\n", number, i);
            std::exit(2);
        }
        if (Engine.IllegalChoices != faultsBefore) {
            std::fprintf(stderr, "deal %d card %d: the decision chose an illegal card (%s played instead)\n", number, i,
                         card.str().c_str());
            std::exit(2);
        }
        {
            const int u = SuitFromLetter(card[0]);
            int r = -1;
            for (int k = 0; k < 13; ++k)
                if (RankChars[k] == card[1] || (card[1] == '1' && k == RankTen)) r = k;
            if (u < 0 || u > 3 || r < 0 || !(heldBefore[u] & (1u << r)) || (mustFollow && u != led)) {
                std::fprintf(stderr, "deal %d card %d: illegal card %s\n", number, i, card.str().c_str());
                std::exit(2);
            }
        }
        fig.CardMs.push_back(ms);
        fig.CardCpuMs.push_back(cpuMs);
        for (char ch : card.str()) fig.Checksum = fig.Checksum * 31u + static_cast<unsigned char>(ch);
        dealMs += ms;
        if (Engine.Trick.Position == 0) {
            if (Partnership(winner) == 0) ++nsWon;
        }
        // The double-dummy value after the card, for North-South, with the tricks won so far.
        const int nsAfter = DdsNorthSouthTricks();
        const int before = nsValue, after = nsAfter + (Engine.Trick.Position == 0 && Partnership(winner) == 0 ? 1 : 0);
        // nsValue counts the current trick; after the fourth card the finished trick is credited.
        const int lost = side == 0 ? before - after : after - before;
        if (lost > 0) fig.GivenAway[side == declSide ? 0 : 1] += lost;
        nsValue = nsAfter;

        // A claim or concession proposed with the counts the game flow checks.
        if (flag == DeclarerClaims && claim == tricksBefore && tricksBefore > 1 && !claimOpen) {
            claimOpen = true;
            claimFrom = tricksBefore;
            ++fig.Claims;
            const int declNow = declSide == 0 ? before : tricksBefore - before;
            if (declNow < tricksBefore) {
                ++fig.ClaimsWrong;
                if (verbose) {
                    std::printf("  wrong claim at card %d: %d tricks left, double dummy %d\n", i, tricksBefore,
                                declNow);
                    PrintHands(tableBefore);
                }
            }
        }
        if (flag == DeclarerConcedes && concede == tricksBefore && tricksBefore > 1 && !concessionOpen) {
            concessionOpen = true;
            ++fig.Concessions;
            const int declNow = declSide == 0 ? before : tricksBefore - before;
            if (declNow > 0) {
                ++fig.ConcessionsWrong;
                if (verbose)
                    std::printf("  wrong concession at card %d: %d tricks left, double dummy %d\n", i, tricksBefore,
                                declNow);
            }
        }
        if (verbose)
            std::printf("  %2d %c %s %7.1f ms  n=%d/%d  nodes %llu, middle %u, end %u, probes %u/%u hits\n", i,
                        SeatLetters[seat], card.str().c_str(), ms, Engine.Decision.Report.SamplesDone,
                        Engine.Decision.Report.PlannedSamples, static_cast<unsigned long long>(SearchStats.Nodes),
                        SearchStats.MiddleGameNodes, SearchStats.EndGameNodes, SearchStats.EndgameProbes,
                        SearchStats.EndgameHits);
    }
    (void)claimFrom;
    const int declTricks = declSide == 0 ? nsWon : 13 - nsWon;
    ++fig.Played;
    fig.DeclarerTricks += declTricks;
    fig.DdTricks += ddDeclarer;
    fig.ContractsMade += declTricks >= target;
    fig.DdMade += ddDeclarer >= target;
    fig.DealMs.push_back(dealMs);
    std::printf("deal %3d  %c %s  tricks %2d  dd %2d  %6.0f ms\n", number, SeatLetters[choice.Declarer],
                choice.Contract.str().c_str(), declTricks, ddDeclarer, dealMs);
    std::fflush(stdout);
}

void Report(int level, const LevelFigures& f) {
    const double deals = std::max(f.Played, 1);
    std::printf("\nlevel %d: %d deals played, %d passed out\n", level, f.Played, f.PassedOut);
    std::printf("  time per card: median %.1f ms, 90th percentile %.1f ms, maximum %.1f ms (%zu cards)\n",
                Percentile(f.CardMs, 0.5), Percentile(f.CardMs, 0.9), Percentile(f.CardMs, 1.0), f.CardMs.size());
    std::printf("  processor time per card: median %.1f ms, 90th percentile %.1f ms, maximum %.1f ms\n",
                Percentile(f.CardCpuMs, 0.5), Percentile(f.CardCpuMs, 0.9), Percentile(f.CardCpuMs, 1.0));
    const auto over = [](const std::vector<double>& v, double ms) {
        return std::count_if(v.begin(), v.end(), [ms](double x) { return x > ms; });
    };
    std::printf("  cards over 1 s: %td (processor time %td), over 3 s: %td (processor time %td)\n",
                over(f.CardMs, 1000), over(f.CardCpuMs, 1000), over(f.CardMs, 3000), over(f.CardCpuMs, 3000));
    std::printf(
        "  time per deal: median %.0f ms, mean %.0f ms, maximum %.0f ms\n", Percentile(f.DealMs, 0.5),
        [&] {
            double s = 0;
            for (double x : f.DealMs) s += x;
            return s / deals;
        }(),
        Percentile(f.DealMs, 1.0));
    std::printf("  declaring side: %.2f tricks per deal against double dummy (%d made, %d by double dummy)\n",
                (f.DeclarerTricks - f.DdTricks) / deals, f.ContractsMade, f.DdMade);
    std::printf("  tricks given away per deal: declaring side %.2f, defenders %.2f, both %.2f\n",
                f.GivenAway[0] / deals, f.GivenAway[1] / deals, (f.GivenAway[0] + f.GivenAway[1]) / deals);
    std::printf("  claims %d (%d wrong by double dummy), concessions %d (%d wrong)\n", f.Claims, f.ClaimsWrong,
                f.Concessions, f.ConcessionsWrong);
    std::printf("  cards checksum %08x\n", f.Checksum);
    std::printf("  search nodes per card: %.0f\n",
                f.CardMs.empty() ? 0.0 : static_cast<double>(f.Nodes) / f.CardMs.size());
    std::fflush(stdout);
}

ToolOptions ReadOptions(int argc, char** argv) {
    ToolOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--deals" && i + 1 < argc) {
            o.Deals = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--level" && i + 1 < argc) {
            o.Levels.clear();
            for (const char* p = argv[++i]; *p; ++p)
                if (*p >= '1' && *p <= '3') o.Levels.push_back(*p - '0');
        } else if (a == "--seed" && i + 2 < argc) {
            o.SeedHigh = std::atoi(argv[++i]);
            o.SeedLow = std::atoi(argv[++i]);
        } else if (a == "--only" && i + 1 < argc) {
            o.Only = std::atoi(argv[++i]);
        } else if (a == "--verbose") {
            o.Verbose = true;
        } else {
            std::fprintf(stderr, "usage: %s [--deals N] [--level L[,L...]] [--seed HIGH LOW] [--only K] [--verbose]\n",
                         argv[0]);
            std::exit(1);
        }
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    const ToolOptions o = ReadOptions(argc, argv);
    SetMaxThreads(1);
    CurrentRestrictions = DefaultRestrictions();
    for (int level : o.Levels) {
        LevelFigures fig;
        std::printf("level %d, %d deals, seed %d %d\n", level, o.Deals, o.SeedHigh, o.SeedLow);
        // The deals come in sessions of 32 from the dealer; each session has its own seed.
        for (int first = 0; first < o.Deals; first += MaxDeals) {
            const int n = std::min(MaxDeals, o.Deals - first);
            GenerateDeals(n, o.SeedHigh + first / MaxDeals, o.SeedLow, 1);
            for (int k = 1; k <= n; ++k)
                if (o.Only == 0 || o.Only == first + k) PlayDeal(k, level, fig, o.Verbose);
        }
        Report(level, fig);
    }
    return 0;
}

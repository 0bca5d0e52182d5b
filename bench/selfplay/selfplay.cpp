// Self-play: computer players play all four seats of seeded random deals, with the computer's
// contract choice, and double dummy (the engine's solver interface) judges the play.
//
//   bench_selfplay [--deals N] [--level L[,L...]] [--plain N[,N...]] [--match A B]
//                  [--seed HIGH LOW] [--only K] [--verbose]
//
// A player is an engine level 1..4, or the plain simulation player "pN": it deals N layouts of
// the unseen cards with the engine's own sample builder (as level 4 deals them), solves each one
// exactly and plays the card with the most tricks in total.
//
// Without --match every player given plays all four seats of the same deals in turn. For each
// it prints the time per card (wall and processor time), the declaring side's tricks against
// the double-dummy value of the contract, and per side the tricks per deal its cards gave away
// against double dummy: a card gives away tricks when the double-dummy value of its side after
// the card is lower than before it. It also checks the engine's claims and concessions against
// double dummy at the point they were made.
//
// --match A B plays a duplicate match: every deal at two tables with the same contract, A
// North-South and B East-West at the first, the other way round at the second. It reports the
// points and IMPs (standard scale, the vulnerability of board number k in a set of 16) and each
// player's tricks given away as declarer and as defender.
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
#include "engine/dds_solver.h"
#include "engine/decision.h"
#include "engine/engine.h"
#include "engine/engine_state.h"
#include "engine/search.h"
#include "flow/contract_choice.h"
#include "model/cards.h"
#include "score/score.h"

using namespace tw;

namespace {

struct Player {
    int Level = 0;         // 1..4: the engine at that level
    int PlainSamples = 0;  // > 0: the plain simulation player with that many samples

    std::string Name() const {
        return PlainSamples > 0 ? "plain " + std::to_string(PlainSamples) : "level " + std::to_string(Level);
    }
};

struct ToolOptions {
    int Deals = 100;
    std::vector<Player> Players;
    bool Match = false;
    Player MatchPlayer[2];
    std::int32_t SeedHigh = 4711;
    std::int32_t SeedLow = 2718;
    bool Verbose = false;
    int Only = 0;  // play only this deal (1-based over the run), 0 = all
};

// ---- Double dummy ------------------------------------------------------------------------

// Tricks North-South take from the current trick to the end with best play all round.
int DdNorthSouthTricks() {
    const EngineState& e = Engine;
    const TrickState& t = e.Trick;
    if (!e.PlayActive) return 0;
    const int own = SolveTricks(DdPositionOfLayout(e.Pos));
    if (own < 0) {
        std::fprintf(stderr, "the double-dummy solver refused a position\n");
        std::exit(2);
    }
    return Partnership(t.SeatToPlay()) == 0 ? own : t.TricksLeft + 1 - own;
}

// ---- The plain simulation player ----------------------------------------------------------

// The card with the most tricks over N samples of the engine's sample builder, each solved
// exactly. Ties go to the card met first (clubs up to spades, the two up to the ace).
CardName PlainCard(int samples, int declSide) {
    EngineState& e = Engine;
    const int seat = e.Trick.SeatToPlay();
    int total[52] = {};
    bool legal[52] = {};  // by suit * 13 + real rank
    int legalCount = 0, only = 0;
    for (int u = 0; u < 4; ++u)
        for (int k = 0; k < e.Pos.CardsOut[u]; ++k)
            if (IsLegalCard(TrickCard{static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(k)})) {
                only = u * 13 + RealRankOf(e.UnplayedMask[u], k);
                legal[only] = true;
                ++legalCount;
            }
    if (legalCount > 1) {
        SetPlayLevel(4, Partnership(seat) == declSide ? 1 : 0);
        ResetEngineRandom();
        e.Decision.WeightFlag = 1;
        for (int i = 0; i < samples; ++i) {
            DealSample();
            DdCards cards;
            if (!SolveCards(DdPositionOfLayout(e.Sample.Position), cards)) continue;
            for (int k = 0; k < cards.Count; ++k)
                total[cards.Card[k].Suit * 13 + cards.Card[k].Rank] += cards.Card[k].Tricks;
        }
    }
    int best = legalCount > 1 ? -1 : only;
    for (int u = 0; u < 4 && legalCount > 1; ++u)
        for (int r = 12; r >= 0; --r) {
            const int i = u * 13 + r;
            if (legal[i] && (best < 0 || total[i] > total[best])) best = i;
        }
    return MakeCardName(best / 13, best % 13, true);
}

// ---- Statistics --------------------------------------------------------------------------

double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t i = std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

double Mean(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return v.empty() ? 0 : s / static_cast<double>(v.size());
}

// What one player did, over all the deals it played a part in.
struct PlayerFigures {
    std::vector<double> CardMs;
    std::vector<double> CardCpuMs;  // processor time: what the load of the machine does not change
    int GivenAway[2] = {0, 0};      // as declaring side, as defenders
    int DeclarerDeals = 0, Made = 0, DdMade = 0, DeclarerTricks = 0, DdTricks = 0;
    int Claims = 0, ClaimsWrong = 0, Concessions = 0, ConcessionsWrong = 0;
    std::uint64_t Nodes = 0;
    std::uint32_t Checksum = 0;  // of every card played: changes when the play changes
};

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// ---- One deal at one table ---------------------------------------------------------------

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

struct TableResult {
    bool Played = false;
    int Declarer = 0;
    ContractText Contract;
    int DeclarerTricks = 0;
};

// Plays deal `number` with players[side] at the seats of each partnership (0 North-South).
TableResult PlayDeal(int number, const Player* players[2], PlayerFigures* figures[2], bool verbose) {
    TableResult result;
    const auto dealStart = std::chrono::steady_clock::now();
    Hands table{};
    int vul = 0, dealer = 0;
    LoadDeal(number, vul, dealer, table);
    const ContractChoice choice = ChooseComputerContract(table, dealer);
    if (choice.Declarer == DeclarerPassedOut) return result;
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
    int nsValue = DdNorthSouthTricks();
    const int ddDeclarer = declSide == 0 ? nsValue : 13 - nsValue;
    bool claimOpen = false, concessionOpen = false;
    for (int i = 0; i < 52; ++i) {
        const int seat = Engine.Trick.SeatToPlay();
        const int side = Partnership(seat);
        const Player& player = *players[side];
        PlayerFigures& fig = *figures[side];
        CardName card{};
        int next = seat, winner = -1, claim = 0, concede = 0, flag = 0, status = PlayRejected;
        const int tricksBefore = Engine.Trick.TricksLeft + 1;
        const Hands tableBefore = table;
        const int led = Engine.Trick.LedSuit();
        const bool mustFollow = led != NoCardSuit && Engine.Pos.Length[led][seat] > 0;
        RankMask heldBefore[4];
        for (int u = 0; u < 4; ++u) heldBefore[u] = ToAbsolute(Engine.Pos.Mask[u][seat], Engine.UnplayedMask[u]);
        const auto t0 = std::chrono::steady_clock::now();
        const double cpu0 = ProcessCpuMs();
        const int faultsBefore = Engine.IllegalChoices;
        if (player.PlainSamples > 0) {
            card = PlainCard(player.PlainSamples, declSide);
            PlayCard(table, card, ModeGiven, next, winner, claim, concede, flag, status);
        } else {
            SetPlayLevel(player.Level, side == declSide ? 1 : 0);
            PlayCard(table, card, ModeChoose, next, winner, claim, concede, flag, status);
        }
        const double cpuMs = ProcessCpuMs() - cpu0;
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        fig.Nodes += SearchStats.Nodes;
        if (status != PlayAccepted) {
            std::fprintf(stderr, "deal %d card %d: no card played\n", number, i);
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
        if (Engine.Trick.Position == 0 && Partnership(winner) == 0) ++nsWon;
        // The double-dummy value after the card, for North-South: nsValue counts the current
        // trick; after the fourth card the finished trick is credited.
        const int nsAfter = DdNorthSouthTricks();
        const int before = nsValue, after = nsAfter + (Engine.Trick.Position == 0 && Partnership(winner) == 0 ? 1 : 0);
        const int lost = side == 0 ? before - after : after - before;
        if (lost > 0) fig.GivenAway[side == declSide ? 0 : 1] += lost;
        nsValue = nsAfter;

        // A claim or concession proposed with the counts the game flow checks.
        const int declNow = declSide == 0 ? before : tricksBefore - before;
        if (flag == DeclarerClaims && claim == tricksBefore && tricksBefore > 1 && !claimOpen) {
            claimOpen = true;
            ++fig.Claims;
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
            if (declNow > 0) {
                ++fig.ConcessionsWrong;
                if (verbose)
                    std::printf("  wrong concession at card %d: %d tricks left, double dummy %d\n", i, tricksBefore,
                                declNow);
            }
        }
        if (verbose)
            std::printf("  %2d %c %s %7.1f ms (%6.1f cpu)  lost %d  n=%d/%d  nodes %llu, solver %llu\n", i,
                        SeatLetters[seat], card.str().c_str(), ms, cpuMs, std::max(lost, 0),
                        Engine.Decision.Report.SamplesDone, Engine.Decision.Report.PlannedSamples,
                        static_cast<unsigned long long>(SearchStats.Nodes),
                        static_cast<unsigned long long>(SearchStats.SolverNodes));
    }
    const int declTricks = declSide == 0 ? nsWon : 13 - nsWon;
    PlayerFigures& decl = *figures[declSide];
    ++decl.DeclarerDeals;
    decl.DeclarerTricks += declTricks;
    decl.DdTricks += ddDeclarer;
    decl.Made += declTricks >= target;
    decl.DdMade += ddDeclarer >= target;
    result.Played = true;
    result.Declarer = choice.Declarer;
    result.Contract = choice.Contract;
    result.DeclarerTricks = declTricks;
    // The deal's wall time ends the line: the soak script checks it against its limit.
    const double dealMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - dealStart).count();
    std::printf("deal %3d  %c %s  tricks %2d  dd %2d  %8.0f ms\n", number, SeatLetters[choice.Declarer],
                choice.Contract.str().c_str(), declTricks, ddDeclarer, dealMs);
    std::fflush(stdout);
    return result;
}

void ReportPlayer(const Player& p, const PlayerFigures& f, int deals) {
    const double d = std::max(deals, 1);
    std::printf("\n%s: %d deals played\n", p.Name().c_str(), deals);
    std::printf("  time per card: median %.1f ms, mean %.1f ms, 90th percentile %.1f ms, maximum %.1f ms (%zu cards)\n",
                Percentile(f.CardMs, 0.5), Mean(f.CardMs), Percentile(f.CardMs, 0.9), Percentile(f.CardMs, 1.0),
                f.CardMs.size());
    std::printf("  processor time per card: median %.1f ms, mean %.1f ms, 90th percentile %.1f ms, maximum %.1f ms\n",
                Percentile(f.CardCpuMs, 0.5), Mean(f.CardCpuMs), Percentile(f.CardCpuMs, 0.9),
                Percentile(f.CardCpuMs, 1.0));
    const auto over = [](const std::vector<double>& v, double ms) {
        return std::count_if(v.begin(), v.end(), [ms](double x) { return x > ms; });
    };
    std::printf("  cards over 1 s: %td (processor time %td), over 3 s: %td (processor time %td)\n",
                over(f.CardMs, 1000), over(f.CardCpuMs, 1000), over(f.CardMs, 3000), over(f.CardCpuMs, 3000));
    const double dd = std::max(f.DeclarerDeals, 1);
    std::printf("  as declarer: %.2f tricks per deal against double dummy (%d of %d made, %d by double dummy)\n",
                (f.DeclarerTricks - f.DdTricks) / dd, f.Made, f.DeclarerDeals, f.DdMade);
    std::printf("  tricks given away per deal: declaring side %.2f, defenders %.2f, both %.2f\n", f.GivenAway[0] / d,
                f.GivenAway[1] / d, (f.GivenAway[0] + f.GivenAway[1]) / d);
    std::printf("  claims %d (%d wrong by double dummy), concessions %d (%d wrong)\n", f.Claims, f.ClaimsWrong,
                f.Concessions, f.ConcessionsWrong);
    std::printf("  cards checksum %08x\n", f.Checksum);
    std::printf("  search nodes per card: %.0f\n",
                f.CardMs.empty() ? 0.0 : static_cast<double>(f.Nodes) / static_cast<double>(f.CardMs.size()));
    std::fflush(stdout);
}

// ---- Scoring of the match ----------------------------------------------------------------

// The standard IMP scale.
int Imps(int points) {
    static constexpr int Limits[] = {20,  50,  90,   130,  170,  220,  270,  320,  370,  430,  500,  600,
                                     750, 900, 1100, 1300, 1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000};
    const int a = std::abs(points);
    int imps = 0;
    while (imps < 24 && a >= Limits[imps]) ++imps;
    return points < 0 ? -imps : imps;
}

// The vulnerability of board k (1-based) in the usual set of 16.
int BoardVulnerability(int k) {
    static constexpr int Cycle[16] = {VulNone, VulNS,   VulEW,   VulBoth, VulNS,   VulEW,   VulBoth, VulNone,
                                      VulEW,   VulBoth, VulNone, VulNS,   VulBoth, VulNone, VulNS,   VulEW};
    return Cycle[(k - 1) % 16];
}

int NorthSouthScore(const TableResult& r, int vulnerability) {
    if (!r.Played) return 0;
    const int score = ScoreDeal(r.Contract, r.Declarer, vulnerability, r.DeclarerTricks).Total;
    return Partnership(r.Declarer) == 0 ? score : -score;
}

// ---- Running ---------------------------------------------------------------------------------

// Runs `play` for every deal of the run; the deals come in sessions of 32 from the dealer, each
// session with its own seed.
template <typename Play>
void ForEachDeal(const ToolOptions& o, Play play) {
    for (int first = 0; first < o.Deals; first += MaxDeals) {
        const int n = std::min(MaxDeals, o.Deals - first);
        GenerateDeals(n, o.SeedHigh + first / MaxDeals, o.SeedLow, 1);
        for (int k = 1; k <= n; ++k)
            if (o.Only == 0 || o.Only == first + k) play(k, first + k);
    }
}

void RunPlayer(const ToolOptions& o, const Player& p) {
    PlayerFigures fig;
    int deals = 0;
    std::printf("%s, %d deals, seed %d %d\n", p.Name().c_str(), o.Deals, o.SeedHigh, o.SeedLow);
    const Player* players[2] = {&p, &p};
    PlayerFigures* figures[2] = {&fig, &fig};
    ForEachDeal(o, [&](int k, int) { deals += PlayDeal(k, players, figures, o.Verbose).Played; });
    ReportPlayer(p, fig, deals);
}

void RunMatch(const ToolOptions& o) {
    const Player& a = o.MatchPlayer[0];
    const Player& b = o.MatchPlayer[1];
    PlayerFigures figA, figB;
    int deals = 0, pointsA = 0, impsA = 0, won = 0, lost = 0;
    std::printf("match: %s against %s, %d deals, seed %d %d\n", a.Name().c_str(), b.Name().c_str(), o.Deals, o.SeedHigh,
                o.SeedLow);
    ForEachDeal(o, [&](int k, int board) {
        const int vul = BoardVulnerability(board);
        const Player* first[2] = {&a, &b};
        PlayerFigures* firstFig[2] = {&figA, &figB};
        const TableResult t1 = PlayDeal(k, first, firstFig, o.Verbose);
        if (!t1.Played) return;
        const Player* second[2] = {&b, &a};
        PlayerFigures* secondFig[2] = {&figB, &figA};
        const TableResult t2 = PlayDeal(k, second, secondFig, o.Verbose);
        // A's score: North-South at the first table, East-West at the second.
        const int diff = NorthSouthScore(t1, vul) - NorthSouthScore(t2, vul);
        const int imps = Imps(diff);
        ++deals;
        pointsA += diff;
        impsA += imps;
        won += imps > 0;
        lost += imps < 0;
        std::printf("board %3d  %+5d points  %+3d IMPs  (total %+d)\n", board, diff, imps, impsA);
        std::fflush(stdout);
    });
    ReportPlayer(a, figA, 2 * deals);
    ReportPlayer(b, figB, 2 * deals);
    const double d = std::max(deals, 1);
    std::printf(
        "\nmatch over %d deals: %s %+d points, %+d IMPs (%+.2f IMPs per deal); deals won %d, lost %d, "
        "halved %d\n",
        deals, a.Name().c_str(), pointsA, impsA, impsA / d, won, lost, deals - won - lost);
    for (const auto& [p, f] : {std::pair{&a, &figA}, std::pair{&b, &figB}})
        std::printf("  %s: tricks given away per deal as declarer %.2f, as defender %.2f; made %d of %d\n",
                    p->Name().c_str(), f->GivenAway[0] / d, f->GivenAway[1] / d, f->Made, f->DeclarerDeals);
}

bool ReadPlayer(const char* text, Player& p) {
    p = Player{};
    if (text[0] == 'p') {
        p.PlainSamples = std::atoi(text + 1);
        return p.PlainSamples > 0;
    }
    p.Level = std::atoi(text);
    return p.Level >= 1 && p.Level <= 4;
}

[[noreturn]] void Usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s [--deals N] [--level L[,L...]] [--plain N[,N...]] [--match A B] [--seed HIGH LOW] "
                 "[--only K] [--verbose]\n  a match player is a level 1..4 or pN (the plain player, N samples)\n",
                 program);
    std::exit(1);
}

ToolOptions ReadOptions(int argc, char** argv) {
    ToolOptions o;
    bool levelsGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--deals" && i + 1 < argc) {
            o.Deals = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--level" && i + 1 < argc) {
            levelsGiven = true;
            for (const char* p = argv[++i]; *p; ++p)
                if (*p >= '1' && *p <= '4') o.Players.push_back(Player{*p - '0', 0});
        } else if (a == "--plain" && i + 1 < argc) {
            levelsGiven = true;
            for (std::string list = argv[++i]; !list.empty();) {
                const std::size_t comma = list.find(',');
                const int n = std::atoi(list.substr(0, comma).c_str());
                if (n > 0) o.Players.push_back(Player{0, n});
                list = comma == std::string::npos ? "" : list.substr(comma + 1);
            }
        } else if (a == "--match" && i + 2 < argc) {
            o.Match = true;
            if (!ReadPlayer(argv[i + 1], o.MatchPlayer[0]) || !ReadPlayer(argv[i + 2], o.MatchPlayer[1]))
                Usage(argv[0]);
            i += 2;
        } else if (a == "--seed" && i + 2 < argc) {
            o.SeedHigh = std::atoi(argv[++i]);
            o.SeedLow = std::atoi(argv[++i]);
        } else if (a == "--only" && i + 1 < argc) {
            o.Only = std::atoi(argv[++i]);
        } else if (a == "--verbose") {
            o.Verbose = true;
        } else {
            Usage(argv[0]);
        }
    }
    if (!levelsGiven) o.Players = {Player{1, 0}, Player{2, 0}, Player{3, 0}};
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    const ToolOptions o = ReadOptions(argc, argv);
    CurrentRestrictions = DefaultRestrictions();
    if (o.Match) {
        RunMatch(o);
        return 0;
    }
    for (const Player& p : o.Players) RunPlayer(o, p);
    return 0;
}

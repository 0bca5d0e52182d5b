// The double-dummy solver library behind a small interface. The library numbers seats North,
// East, South, West, suits spades, hearts, diamonds, clubs and ranks 2..14 as bits 2..14; the
// conversions live here and nowhere else.
#include "engine/dds_solver.h"

#include <dds/dll.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

#include "engine/engine_state.h"
#include "model/game.h"

namespace tw {

namespace {

constexpr int LibSeat[4] = {0, 2, 1, 3};  // our N S E W -> the library's N E S W
constexpr int OurSeat[4] = {North, East, South, West};
constexpr int LibSuit(int suit) { return 3 - suit; }
constexpr int LibRank(int rank) { return 14 - rank; }
unsigned LibBits(RankMask held) {
    unsigned bits = 0;
    for (int r = 0; r < 13; ++r)
        if (held & (1u << r)) bits |= 1u << LibRank(r);
    return bits;
}

// A program that links the library has it loaded from the start. One that does not (twauto,
// which needs it only at level 4) loads it on first use: loading allocates the solver's tables
// (about 17 MB), which a game that never asks for an exact answer should not pay.
struct Library {
    decltype(&::SetMaxThreads) SetMaxThreads = nullptr;
    decltype(&::SolveBoard) SolveBoard = nullptr;
    decltype(&::CalcDDtable) CalcDDtable = nullptr;
    decltype(&::DealerParBin) DealerParBin = nullptr;
};

template <class F>
bool Bind(void* handle, const char* name, F& f) {
    f = reinterpret_cast<F>(dlsym(handle, name));
    return f != nullptr;
}

constexpr const char* LibraryFile = "libdds.so.0";
std::atomic<bool> loadedLate{false};

// Null when the library cannot be loaded; every solve then fails as a refusal does.
const Library* Dds() {
    static const Library* const lib = []() -> const Library* {
        void* handle = dlopen(LibraryFile, RTLD_NOW | RTLD_NOLOAD);
        if (!handle) {
            handle = dlopen(LibraryFile, RTLD_NOW | RTLD_LOCAL);
            loadedLate = handle != nullptr;
        }
        static Library l;
        if (!handle || !Bind(handle, "SetMaxThreads", l.SetMaxThreads) || !Bind(handle, "SolveBoard", l.SolveBoard) ||
            !Bind(handle, "CalcDDtable", l.CalcDDtable) || !Bind(handle, "DealerParBin", l.DealerParBin)) {
            std::fprintf(stderr, "double-dummy solver library not available: %s\n",
                         handle ? "a function is missing" : dlerror());
            return nullptr;
        }
        // One search thread: the decision runs on one thread and the machine has other work.
        l.SetMaxThreads(1);
        return &l;
    }();
    return lib;
}

deal LibDeal(const DdPosition& p) {
    deal d{};
    d.trump = p.Trump == NoTrump ? 4 : LibSuit(p.Trump);
    d.first = LibSeat[p.Leader & 3];
    for (int k = 0; k < 3; ++k) {
        d.currentTrickSuit[k] = k < p.TrickCount ? LibSuit(p.TrickSuit[k]) : 0;
        d.currentTrickRank[k] = k < p.TrickCount ? LibRank(p.TrickRank[k]) : 0;
    }
    for (int s = 0; s < 4; ++s)
        for (int u = 0; u < 4; ++u) d.remainCards[LibSeat[s]][LibSuit(u)] = LibBits(p.Hands[u][s]);
    return d;
}

int OurDenomination(int libDenom) { return libDenom == 0 ? NoTrump : 4 - libDenom; }  // 0 NT, 1 S .. 4 C

}  // namespace

bool SolveCards(const DdPosition& position, DdCards& out) {
    out = DdCards{};
    const Library* dds = Dds();
    futureTricks fut{};
    if (!dds || dds->SolveBoard(LibDeal(position), -1, 3, 1, &fut, 0) != RETURN_NO_FAULT) return false;
    out.Nodes = fut.nodes;
    int best = 0;
    for (int i = 0; i < fut.cards; ++i) {
        best = std::max(best, fut.score[i]);
        // A card stands for the lower cards equal to it.
        const unsigned group = (1u << fut.rank[i]) | static_cast<unsigned>(fut.equals[i]);
        for (int libRank = 14; libRank >= 2; --libRank) {
            if (!(group & (1u << libRank)) || out.Count == 13) continue;
            DdCard& c = out.Card[out.Count++];
            c.Suit = 3 - fut.suit[i];
            c.Rank = 14 - libRank;
            c.Tricks = fut.score[i];
        }
    }
    for (int i = 0; i < out.Count; ++i) out.Card[i].Lost = best - out.Card[i].Tricks;
    std::sort(out.Card, out.Card + out.Count,
              [](const DdCard& a, const DdCard& b) { return a.Suit != b.Suit ? a.Suit > b.Suit : a.Rank < b.Rank; });
    return out.Count > 0;
}

void SolverFreshStart() {
    // A one-trick ending no real position of a deal looks like: every seat holds one ace.
    DdPosition p;
    for (int s = 0; s < 4; ++s) p.Hands[s][s] = 1u << RankAce;
    SolveTricks(p);
}

int SolveTricks(const DdPosition& position) {
    const Library* dds = Dds();
    futureTricks fut{};
    if (!dds || dds->SolveBoard(LibDeal(position), -1, 1, 1, &fut, 0) != RETURN_NO_FAULT) return -1;
    return fut.score[0];
}

bool SolveTable(const RankMask hands[4][4], DdTable& out) {
    const Library* dds = Dds();
    if (!dds) return false;
    ddTableDeal d{};
    for (int s = 0; s < 4; ++s)
        for (int u = 0; u < 4; ++u) d.cards[LibSeat[s]][LibSuit(u)] = LibBits(hands[u][s]);
    ddTableResults res{};
    if (dds->CalcDDtable(d, &res) != RETURN_NO_FAULT) return false;
    for (int strain = 0; strain < 5; ++strain)
        for (int lib = 0; lib < 4; ++lib) {
            const int denomination = strain == 4 ? NoTrump : LibSuit(strain);
            out.Tricks[denomination][OurSeat[lib]] = static_cast<std::int8_t>(res.resTable[strain][lib]);
        }
    return true;
}

bool SolvePar(const DdTable& table, int dealer, int vulnerability, DdPar& out) {
    out = DdPar{};
    const Library* dds = Dds();
    if (!dds) return false;
    ddTableResults res{};
    for (int d = 0; d < 5; ++d)
        for (int s = 0; s < 4; ++s) res.resTable[d == NoTrump ? 4 : LibSuit(d)][LibSeat[s]] = table.Tricks[d][s];
    // The library's vulnerability: 0 none, 1 both, 2 North-South, 3 East-West.
    static constexpr int LibVul[4] = {0, 2, 3, 1};
    parResultsMaster par{};
    if (dds->DealerParBin(&res, &par, LibSeat[dealer & 3], LibVul[vulnerability & 3]) != RETURN_NO_FAULT) return false;
    out.ScoreNS = par.score;
    out.Count = std::clamp(par.number, 0, 10);
    for (int i = 0; i < out.Count; ++i) {
        const contractType& c = par.contracts[i];
        DdParContract& o = out.Contract[i];
        o.Level = c.level;
        o.Denomination = OurDenomination(c.denom);
        o.OverTricks = c.overTricks;
        o.UnderTricks = c.underTricks;
        // Seats: 0..3 one seat (N E S W), 4 North-South, 5 East-West.
        o.Seats = c.seats < 4    ? 1 << OurSeat[c.seats]
                  : c.seats == 4 ? (1 << North) | (1 << South)
                                 : (1 << East) | (1 << West);
    }
    if (out.Count == 0 || out.Contract[0].Level == 0) out.Count = 0;  // passed out
    return true;
}

bool SolverLoadedLate() { return loadedLate; }

DdPosition DdPositionOfLayout(const SearchPosition& layout) {
    const EngineState& e = Engine;
    const TrickState& t = e.Trick;
    DdPosition p;
    p.Trump = e.Contract.Trump();
    p.Leader = t.Leader;
    p.TrickCount = t.Position;
    for (int s = 0; s < 4; ++s)
        for (int u = 0; u < 4; ++u) {
            RankMask held = ToAbsolute(layout.Mask[u][s], e.UnplayedMask[u]);
            const TrickCard& c = t.Cards[s];  // suit 15 for a seat yet to play
            if (c.Suit == u) held = static_cast<RankMask>(held & ~(1u << RealRankOf(e.UnplayedMask[u], c.Rank)));
            p.Hands[u][s] = held;
        }
    for (int k = 0; k < t.Position; ++k) {
        const TrickCard& c = t.Cards[PlaySeat[t.Leader][k]];
        p.TrickSuit[k] = c.Suit;
        p.TrickRank[k] = RealRankOf(e.UnplayedMask[c.Suit], c.Rank);
    }
    return p;
}

}  // namespace tw

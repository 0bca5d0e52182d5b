// Exact double-dummy answers from the double-dummy solver library (libdds): the tricks of every
// card in a position, the table of tricks for each declarer and denomination, and the par
// contract. The library stays behind these functions: no other file of the programs includes its
// header (the engine's tests use the library directly as an independent oracle).
// Seats, suits and denominations use the game model's numbering; ranks are real rank indexes
// (0 = ace ... 12 = two) and holdings absolute RankMasks.
#pragma once

#include <cstdint>

#include "engine/engine_types.h"
#include "model/types.h"

namespace tw {

// A position of the play with every hand known.
struct DdPosition {
    RankMask Hands[4][4]{};  // [suit][seat]: the cards each seat still holds (not those in the open trick)
    int Trump = NoTrump;     // 0..3, 4 = notrump
    int Leader = North;      // the seat that leads (or led) the current trick
    int TrickCount = 0;      // cards already played to the current trick, 0..3
    int TrickSuit[3]{};      // those cards in the order played
    int TrickRank[3]{};
};

// One card the seat to play may play and the tricks it leads to.
struct DdCard {
    int Suit = 0;
    int Rank = 0;
    int Tricks = 0;  // tricks of the seat to play's side, from the current trick to the end
    int Lost = 0;    // tricks fewer than with the best card: what the card gives away
};

struct DdCards {
    int Count = 0;
    DdCard Card[13];
    std::int64_t Nodes = 0;  // the solver's search nodes: its work, whatever the clock says
};

// Every legal card of the seat to play with its tricks, highest card first within a suit and
// suits from spades down. False when the solver refuses the position.
bool SolveCards(const DdPosition& position, DdCards& out);

// The solver keeps its tables when the same deal comes twice in a row, which saves nodes. After
// this call the next solve starts afresh, so that a run of solves counts the same nodes
// whatever was solved before it.
void SolverFreshStart();

// True once a program that does not link the library has loaded it. Such a program must end
// with std::_Exit after its work: the library's unload, run by a normal exit, frees its tables
// after its own objects are gone when it was loaded late, and crashes.
bool SolverLoadedLate();

// The tricks the side to play takes with best play from here to the end; -1 on a refusal.
int SolveTricks(const DdPosition& position);

// Tricks each seat takes as declarer in each denomination, [denomination][seat], the whole deal
// from its start (hands of 13 cards, [suit][seat]).
struct DdTable {
    std::int8_t Tricks[5][4]{};
};
bool SolveTable(const RankMask hands[4][4], DdTable& out);

// The par result of a deal for a dealer and vulnerability (VulNone, VulNS, VulEW, VulBoth):
// the score for North-South and the contracts that reach it (a sacrifice is doubled).
struct DdParContract {
    int Level = 0;         // 1..7
    int Denomination = 0;  // 0..4
    int Seats = 0;         // bit per seat that may declare it
    int OverTricks = 0;
    int UnderTricks = 0;  // a sacrifice: the tricks it goes down, doubled
};
struct DdPar {
    int ScoreNS = 0;
    int Count = 0;  // 0 when the deal is passed out at par
    DdParContract Contract[10];
};
bool SolvePar(const DdTable& table, int dealer, int vulnerability, DdPar& out);

// The engine's own layouts as solver positions: a layout of the current trick's holdings
// (relative masks at the start of the trick, as the engine and its samples keep them) with the
// engine's trick state. The cards of the open trick leave their holders.
DdPosition DdPositionOfLayout(const SearchPosition& layout);

}  // namespace tw

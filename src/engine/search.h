// Depth-limited double-dummy search of one fully known deal, and the trick estimate used at
// its depth limit. The decision fills a SearchInput from the engine's state and a sample deal;
// the search fills a SearchOutput.
#pragma once

#include <cstdint>

#include "engine/engine_types.h"

namespace tw {

struct SearchInput {
    SearchPosition Position{};  // holdings at the start of the current trick
    int Leader = North;         // leader of the current trick
    int PositionInTrick = 0;    // cards already played to it (0..3); the root seat plays next
    TrickCard TrickCards[4]{};  // by seat; suit 15 = not played yet
    int TricksLeft = 12;        // tricks after the current one
    int Trump = NoTrump;        // 0..3, or 4 for notrump
    int Declarer = South;
    int Dummy = North;
    int ContractLevel = 1;
    int Depth = 1;  // in tricks, 1 = the current trick only
    int EndgameThreshold = 6;
    std::uint8_t VoidFlags[4][4]{};       // [suit][seat]: the seat has shown out (what the players know)
    FinessePattern Patterns[4]{};         // by suit, for the declaring side's decisions
    std::uint32_t FinesseChangeWord = 0;  // the four change bits, keys the tables
    std::uint64_t RootExcluded = 0;       // bit suit*13+rank: root cards pruned by the decision
    // The root leader's partner's inferred minimum length per suit, for the opening-lead
    // judgments (a lead from a king doubleton is judged worse when it is below 4).
    std::uint8_t PartnerMinLength[4]{};
    // Diagnostic switch: generate one card of every group of equivalent cards at every node
    // instead of the selective move generation (an exact double-dummy search in the end game).
    bool AllMoves = false;
};

// What one root card gave in this search, from the root seat's side (1) and the other side (2).
struct RootCardResult {
    bool Searched = false;
    TrickHalf Own;                   // S1, P1, E1, F1
    TrickHalf Other;                 // S2, P2, E2, F2
    bool FirstTrickFinesse = false;  // the line's first trick carried a finesse mark
    int FirstTrickWinner = -1;       // seat that wins the current trick in this card's line
};

struct SearchOutput {
    TrickCard Best{};
    TrickResult BestResult{};  // A = the root seat's side
    int AlternativeCount = 0;  // equal alternatives, head first
    TrickCard Alternatives[9]{};
    RootCardResult Root[52]{};   // index suit*13 + relative rank
    std::uint64_t TieVotes = 0;  // root cards that earned the trump-tie vote in this search
};

// Node counters read by the decision's node budgets; reset by every PlayCard.
struct SearchCounters {
    std::uint32_t MiddleGameNodes = 0;  // runs of the trick estimator (leaf cache misses)
    std::uint32_t EndGameNodes = 0;     // leaf evaluations and end-of-trick nodes with 2 tricks left
    // Statistics for tests and benchmarks; nothing reads them to decide.
    std::uint64_t Nodes = 0;                           // every node of every search
    std::uint32_t LeafCalls = 0, LeafHits = 0;         // leaf cache look-ups and hits
    std::uint32_t EndgameProbes = 0, EndgameHits = 0;  // end-game table look-ups and hits
    std::uint64_t SolverNodes = 0;                     // level 4: the double-dummy solver's nodes (its cost)
};
extern SearchCounters SearchStats;

// Searches the input to its depth; see SearchOutput.
void SearchBest(const SearchInput& in, SearchOutput& out);

// The cards move generation gives the seat to play in the input's trick state, in the order
// they are tried (at most 40): at the root node, or (rootNode false) as a node below the root
// of a search that started at the lead of this trick. For tests.
int GenerateMoves(const SearchInput& in, bool rootNode, TrickCard moves[40]);

// Applies the four cards of a complete trick to a position. Returns the winning seat; ruffed
// tells whether a trump won a side-suit lead.
int ApplyTrick(SearchPosition& pos, int leader, const TrickCard cards[4], int trump, bool* ruffed = nullptr);

// Clearing of the search's hash tables (marker words only). The middle-game set is the
// LeafCache and the 128-byte estimator tables; the end-game set is the EndgameTable; the
// 64-byte estimator tables are cleared by SetContract and InitPlay only.
void ClearMiddleGameTables();
void ClearEndgameTables();
void ClearEstimatorDealTables();

}  // namespace tw

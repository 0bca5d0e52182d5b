// The double-dummy analysis of a deal: the tricks each seat takes as declarer in each
// denomination with best play, the par contracts and score, and what each card of the play gave
// away against best play. Plain functions over the solver interface; they may run on a worker
// thread while nothing else solves (SolverLock).
#pragma once

#include <functional>
#include <string>
#include <mutex>

#include "engine/dds_solver.h"
#include "model/game.h"

namespace tw {

// A deal as it was played.
struct DealAnalysisInput {
    RankMask Hands[4][4]{};  // [seat][suit] as dealt, absolute masks
    int Dealer = North;
    int Vulnerability = VulNone;  // 0 none, 1 North-South, 2 East-West, 3 both
    ContractText Contract = NoContract;
    int Declarer = DeclarerNotDecided;  // 0..3 when the deal was played
    PlayRecord Play{};
    friend bool operator==(const DealAnalysisInput&, const DealAnalysisInput&) = default;
};

constexpr int NoCost = -1;

struct DealAnalysis {
    bool TableSolved = false;
    DdTable Table{};  // [denomination][seat]
    DdPar Par{};
    // Tricks each card gave away against best play from the position before it, by trick and
    // play-record column (South, West, North, East); NoCost where no card was played or the
    // play could not be followed.
    int Lost[TrickCount][4];
    int CardsSolved = 0;  // cards of the record whose cost is known
    DealAnalysis() {
        for (auto& row : Lost)
            for (int& c : row) c = NoCost;
    }
};

// Every solve of the analysis and the engine's card choice take this lock: the solver library
// keeps one set of tables, so one solve runs at a time, and a decision of the expert level is
// never cut by a solve of another deal. Recursive: the card choice lets window events run.
std::recursive_mutex& SolverLock();

// The table and the par of the deal for its dealer and vulnerability. False when the solver
// refuses the deal (hands that are not four hands of 13 cards).
bool AnalyseTable(const DealAnalysisInput& in, DealAnalysis& out);

// Follows the play record card by card from the opening lead (the seat after the declarer) and
// solves the position before each card that had a choice: out.Lost. Stops at the first cell
// that is not a card (a claim, a concession, the end of the play) or a card that does not fit
// the deal. stop is asked between solves; true ends the work early (returns false). Cards are
// counted in out.CardsSolved.
bool AnalysePlay(const DealAnalysisInput& in, DealAnalysis& out, const std::function<bool()>& stop = {});

// The deal at a position of the session (1..32) as it was dealt, scored and played: its hands,
// dealer, the vulnerability it was scored with, contract, declarer and play record.
DealAnalysisInput SessionDealInput(int position);

// Whether the deal on the table has been played to its end and scored, with its record as it
// stands (not while a replay of it runs): then its analysis shows no card the user should not see.
bool DealOnTableFinished();

// The number of cards of the record that the analysis follows (those before the first cell that
// is not a card), 0..52.
int PlayedCardCount(const PlayRecord& play);

// The deal's par in text: each contract as level, denomination letter from letters (clubs ...
// notrump), "X" for a doubled sacrifice, the tricks over or under it ("+1", "-2") and the seats
// from seatLetters ("N", "NS"); the contracts joined by ", ". Empty when the deal is passed out.
std::string ParContractsText(const DdPar& par, const std::string (&letters)[5], const std::string (&seatLetters)[4]);

}  // namespace tw

// The par of a deal: the contract both sides reach when each knows every card (the double-dummy
// table) and bids as well as it can, sacrifices doubled, made contracts undoubled. The programs
// take the par from the solver library (SolvePar); this rule of our own, written from the laws
// of scoring, checks it in the tests.
#pragma once

namespace tw {

// The par contract and its score.
struct ParResult {
    int Level = 0;         // 1..7; 0 when the deal is passed out
    int Denomination = 0;  // 0 clubs ... 4 notrump
    int Side = 0;          // the declaring side: 0 North-South, 1 East-West
    int Declarers = 0;     // bit per seat (1 << seat) of the side's seats that take the most tricks
    bool Doubled = false;  // a sacrifice that goes down
    int Tricks = 0;        // the tricks the declarer takes
    int Score = 0;         // North-South's view
};

// The par of a deal from its double-dummy table: tricks[seat][denomination], what each seat
// takes as declarer (seats North, South, East, West; denominations clubs ... notrump).
// vulnerability is a stored-deal code (0 none, 1 North-South, 2 East-West, 3 both). The dealer's
// side bids first, which decides the rare deals where both sides could start the auction well.
ParResult ComputePar(const int (&tricks)[4][5], int dealer, int vulnerability);

// The score of a contract of the declaring side, doubled when it goes down, from that side's
// view: the undoubled score when it makes, the doubled penalty when it does not.
int ParContractScore(int level, int denomination, bool vulnerable, int tricks);

}  // namespace tw

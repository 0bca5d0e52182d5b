// Who declares and which contract the computer names: the point count of the four hands, the
// declarer and dummy, the fast-loser counts and the fit evaluation, and the hand-over of the
// contract to the engine. Shared by tarnwick (a computer declarer) and twauto (every deal).
#pragma once

#include "model/cards.h"

namespace tw {

// The count of the four hands.
struct HandCount {
    int Hcp[4] = {};           // by seat
    int Dist[4] = {};          // void 5, singleton 3, doubleton 1, minus 1 for the hand
    int Length[4][4] = {};     // [seat][suit]
    unsigned Mask[4][4] = {};  // [seat][suit], bit i = rank index i (bit 0 ace)
};

// Counts every hand, starting with the dealer and going clockwise.
HandCount CountHands(const Hands& hands, int dealer);

// The declarer: the stronger hand of the side with more points; on equal points within the
// side, the partner who comes first clockwise from the dealer. DeclarerPassedOut when the two
// sides hold the same points.
int ChooseDeclarer(const HandCount& count, int dealer);

// Fast losers of the declaring side (declarer and its partner), suit by suit.
struct LoserCount {
    int NoTrump = 0;  // fast losers at notrump
    int Suit = 0;     // fast losers in a suit contract
};
LoserCount CountLosers(const HandCount& count, int declarer);

// The contract the computer names for the declaring side of declarer (one of the twenty).
ContractText ComputerContract(const HandCount& count, int declarer);

// The whole choice for a computer declarer, nobody asked: count, declarer, dummy and contract
// ("P.O." with declarer 5 and dummy 5 when passed out).
struct ContractChoice {
    HandCount Count;
    int Declarer = DeclarerPassedOut;
    int Dummy = NoDummy;
    ContractText Contract = PassedOutContract;
};
ContractChoice ChooseComputerContract(const Hands& hands, int dealer);

// Gives the contract to the engine (SetContract) and seeds what the defenders may assume about
// the declarer's hand from the point count. Returns the engine's PlayStatus (0 accepted).
int HandContractToEngine(int declarer, const ContractText& contract, const HandCount& count);

}  // namespace tw

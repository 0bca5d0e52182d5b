#include "support/par_rule.h"

#include <algorithm>

#include "model/cards.h"
#include "model/game.h"
#include "model/types.h"
#include "score/score.h"

namespace tw {

namespace {

// Bids in the order of the auction: index (level - 1) * 5 + denomination, 0 (1C) ... 34 (7N).
constexpr int BidCount = 35;
constexpr int NoBid = -1;

int LevelOf(int bid) { return bid / 5 + 1; }
int DenominationOf(int bid) { return bid % 5; }

constexpr int SideSeats[2][2] = {{North, South}, {East, West}};

// The auction as a game of two sides that see every card. After a bid by one side the other may
// overbid or let it stand; then the bidding side may still raise. The value of a position is
// the final score from North-South's view.
class ParAuction {
public:
    ParAuction(const int (&tricks)[4][5], int vulnerability) {
        for (int side = 0; side < 2; ++side) {
            const bool vulnerable = vulnerability == VulBoth || vulnerability == (side == 0 ? VulNS : VulEW);
            for (int bid = 0; bid < BidCount; ++bid) {
                const int d = DenominationOf(bid);
                const int t = std::max(tricks[SideSeats[side][0]][d], tricks[SideSeats[side][1]][d]);
                const int score = ParContractScore(LevelOf(bid), d, vulnerable, t);
                final_[bid][side] = side == 0 ? score : -score;
            }
        }
        for (int bid = BidCount - 1; bid >= 0; --bid)
            for (int side = 0; side < 2; ++side) Solve(bid, side);
    }

    // The opening round, dealer's side first: each side in turn may open with any bid or pass;
    // four passes leave the deal passed out. Returns the final bid and side (NoBid when passed).
    void Open(int dealerSide, int& bid, int& side) const {
        // From the fourth seat back to the first: the value and the contract of passing on.
        int value = 0, finalBid = NoBid, finalSide = 0;
        for (int seat = 3; seat >= 0; --seat) {
            const int s = seat % 2 == 0 ? dealerSide : 1 - dealerSide;
            for (int b = 0; b < BidCount; ++b) {
                if (Better(s, overbid_[b][s].Value, value)) {
                    value = overbid_[b][s].Value;
                    finalBid = overbid_[b][s].Bid;
                    finalSide = overbid_[b][s].Side;
                }
            }
        }
        bid = finalBid;
        side = finalSide;
    }

private:
    struct Outcome {
        int Value = 0;
        int Bid = NoBid;
        int Side = 0;
    };

    // Whether a is better than b for the side (North-South wants more, East-West less).
    static bool Better(int side, int a, int b) { return side == 0 ? a > b : a < b; }

    // overbid_[bid][side]: the outcome once `side` has just bid `bid` and the other side is to
    // act: it overbids, or lets the bid stand and `side` may still raise its own contract.
    void Solve(int bid, int side) {
        const int other = 1 - side;
        Outcome raise{final_[bid][side], bid, side};
        for (int b = bid + 1; b < BidCount; ++b)
            if (Better(side, overbid_[b][side].Value, raise.Value)) raise = overbid_[b][side];

        Outcome best = raise;
        for (int b = bid + 1; b < BidCount; ++b)
            if (Better(other, overbid_[b][other].Value, best.Value)) best = overbid_[b][other];
        overbid_[bid][side] = best;
    }

    int final_[BidCount][2];  // the score of a bid that ends the auction
    Outcome overbid_[BidCount][2];
};

}  // namespace

int ParContractScore(int level, int denomination, bool vulnerable, int tricks) {
    const int down = level + 6 - tricks;
    if (down <= 0) {
        const ContractText contract = MakeContract(level, denomination);
        return ScoreDeal(contract, North, vulnerable ? VulNS : VulNone, tricks).Total;
    }
    // Doubled undertricks: 100, 200, 200, 300 ... not vulnerable; 200, 300, 300 ... vulnerable.
    int penalty = 0;
    for (int u = 1; u <= down; ++u) {
        if (vulnerable)
            penalty += u == 1 ? 200 : 300;
        else
            penalty += u == 1 ? 100 : u <= 3 ? 200 : 300;
    }
    return -penalty;
}

ParResult ComputePar(const int (&tricks)[4][5], int dealer, int vulnerability) {
    const ParAuction auction(tricks, vulnerability);
    int bid, side;
    auction.Open(Partnership(dealer), bid, side);
    ParResult r;
    if (bid == NoBid) return r;
    r.Level = LevelOf(bid);
    r.Denomination = DenominationOf(bid);
    r.Side = side;
    const int a = SideSeats[side][0], b = SideSeats[side][1];
    r.Tricks = std::max(tricks[a][r.Denomination], tricks[b][r.Denomination]);
    if (tricks[a][r.Denomination] == r.Tricks) r.Declarers |= 1 << a;
    if (tricks[b][r.Denomination] == r.Tricks) r.Declarers |= 1 << b;
    r.Doubled = r.Tricks < r.Level + 6;
    const bool vulnerable = vulnerability == VulBoth || vulnerability == (side == 0 ? VulNS : VulEW);
    const int score = ParContractScore(r.Level, r.Denomination, vulnerable, r.Tricks);
    r.Score = side == 0 ? score : -score;
    return r;
}

}  // namespace tw

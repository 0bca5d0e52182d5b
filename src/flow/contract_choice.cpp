#include "flow/contract_choice.h"

#include <algorithm>
#include <bit>

#include "engine/engine.h"

namespace tw {

namespace {

constexpr int NoCard = 13;

// Rank index of the highest card of a holding, NoCard for a void.
int Top(unsigned mask) { return mask ? std::countr_zero(mask) : NoCard; }

int HcpOfMask(unsigned mask) {
    int p = 0;
    for (int r = RankAce; r <= RankJack; ++r)
        if (mask & (1u << r)) p += RankHcp(r);
    return p;
}

// Fast losers of one suit; lenD, topD the declarer's holding, lenM, topM the dummy's.
void SuitLosers(int lenD, int topD, int lenM, int topM, LoserCount& l) {
    auto add = [&](int suit, int nt) {
        l.Suit += suit;
        l.NoTrump += nt;
    };
    const bool mAce = topM == RankAce, mKing = topM == RankKing;
    if (lenD >= 2) {
        if (topD == RankAce) return;
        if (topD == RankKing) {
            if (lenM >= 1 && !mAce) add(1, 1);
            if (lenM == 0) add(0, 1);
            return;
        }
        if (lenM >= 2) {
            if (mAce) return;
            mKing ? add(1, 1) : add(2, 2);
        } else if (lenM == 1) {
            if (mAce) return;
            if (mKing)
                topD == RankQueen ? add(1, 1) : add(1, 2);
            else
                add(1, 2);
        } else {
            add(0, 2);
        }
        return;
    }
    if (lenD == 1) {
        if (topD == RankAce) return;
        if (topD == RankKing) {
            if (lenM >= 2) {
                if (mAce) return;
                topM == RankQueen ? add(1, 1) : add(1, 2);
            } else if (lenM == 1) {
                if (!mAce) add(1, 2);
            } else {
                add(0, 2);
            }
            return;
        }
        if (lenM >= 2) {
            if (mAce) return;
            mKing ? add(1, 1) : add(1, 2);
        } else if (lenM == 1) {
            if (!mAce) add(1, 2);
        } else {
            add(0, 2);
        }
        return;
    }
    // A void in the declarer's hand.
    if (lenM >= 2) {
        if (mAce) return;
        mKing ? add(0, 1) : add(0, 2);
    } else if (lenM == 1) {
        if (!mAce) add(0, 2);
    } else {
        add(0, 2);
    }
}

struct Fit {
    int Suit = -1;  // -1: none
    int L = 0;      // combined length
    int Lmax = 0;   // the longer hand's length
    bool Exists() const { return Suit >= 0; }
    bool Major() const { return Suit == Hearts || Suit == Spades; }
};

// Between two fits of the same kind the more even split wins when the lengths are equal.
Fit EvenSplit(const Fit& best, const Fit& second) {
    return (second.Exists() && second.L == best.L && best.Lmax > second.Lmax) ? second : best;
}

}  // namespace

HandCount CountHands(const Hands& hands, int dealer) {
    HandCount c;
    int seat = dealer;
    for (int k = 0; k < 4; ++k, seat = NextSeat(seat)) {
        int dist = -1;
        for (int s = 0; s < 4; ++s) {
            unsigned mask = 0;
            MaskFromSuitText(hands.seat[seat].suit[s].view(), mask);
            c.Mask[seat][s] = mask;
            c.Length[seat][s] = std::popcount(mask);
            c.Hcp[seat] += HcpOfMask(mask);
            static constexpr int ShortPoints[4] = {5, 3, 1, 0};
            if (c.Length[seat][s] < 3) dist += ShortPoints[c.Length[seat][s]];
        }
        c.Dist[seat] = dist;
    }
    return c;
}

int ChooseDeclarer(const HandCount& c, int dealer) {
    const int ns = c.Hcp[North] + c.Hcp[South];
    const int ew = c.Hcp[East] + c.Hcp[West];
    if (ns == ew) return DeclarerPassedOut;
    const int a = ns > ew ? North : East;  // the two seats of the declaring side
    const int b = Partner(a);
    if (c.Hcp[a] != c.Hcp[b]) return c.Hcp[a] > c.Hcp[b] ? a : b;
    // Equal points: the partner reached first going clockwise from the dealer.
    int seat = dealer;
    while (seat != a && seat != b) seat = NextSeat(seat);
    return seat;
}

LoserCount CountLosers(const HandCount& c, int declarer) {
    const int d = declarer, m = Partner(declarer);
    LoserCount l;
    for (int s = 0; s < 4; ++s) SuitLosers(c.Length[d][s], Top(c.Mask[d][s]), c.Length[m][s], Top(c.Mask[m][s]), l);
    return l;
}

ContractText ComputerContract(const HandCount& c, int declarer) {
    const int d = declarer, m = Partner(declarer);
    const LoserCount losers = CountLosers(c, d);
    const int h = c.Hcp[d] + c.Hcp[m];
    const int dt = c.Dist[d] + c.Dist[m];

    // Fits of eight cards or more: the longest is best, the last other one found is second.
    Fit best, second;
    for (int s = 0; s < 4; ++s) {
        const int l = c.Length[d][s] + c.Length[m][s];
        if (l < 8) continue;
        Fit f{s, l, std::max(c.Length[d][s], c.Length[m][s])};
        if (!best.Exists()) {
            best = f;
        } else if (f.L > best.L) {
            second = best;
            best = f;
        } else {
            second = f;
        }
    }
    const int f = second.Exists() ? 1 : 0;
    auto strength = [&](const Fit& trump) { return h + dt + trump.L - 8 + f; };
    auto notrump = [&] { return MakeContract(h >= 25 ? 3 : 1, NoTrump); };

    if (!best.Exists()) {
        if (losers.NoTrump == 0 && h >= 36) return MakeContract(7, NoTrump);
        if (losers.NoTrump <= 1 && h >= 32) return MakeContract(6, NoTrump);
        return notrump();
    }

    // Slams.
    const Fit slam = EvenSplit(best, second);
    if (losers.NoTrump == 0 && h >= 37) return MakeContract(7, NoTrump);
    if (losers.Suit == 0 && strength(slam) >= 36) return MakeContract(7, slam.Suit);
    if (losers.Suit <= 1 && strength(slam) >= 32) return MakeContract(6, slam.Suit);

    // Game or part score: a major beats a minor unless the minor is two cards longer.
    Fit trump = best;
    if (second.Exists()) {
        if (best.Major() == second.Major())
            trump = EvenSplit(best, second);
        else if (best.Major() || best.L < second.L + 2)
            trump = best.Major() ? best : second;
    }
    const int s = strength(trump);
    const bool minor = !trump.Major();
    const int level = minor ? (s >= 28 ? 5 : 3) : (s >= 25 ? 4 : 2);
    const ContractText suitContract = MakeContract(level, trump.Suit);

    // Balanced hands with every suit guarded play notrump instead of a minor.
    if (dt == -2 || (dt == -1 && minor)) return notrump();
    if (dt >= 3 || !minor) return suitContract;
    const int limit = dt == 0 ? 8 : 9;
    for (int u = 0; u < 4; ++u) {
        const int l = c.Length[d][u] + c.Length[m][u];
        const int p = HcpOfMask(c.Mask[d][u]) + HcpOfMask(c.Mask[m][u]);
        if (l <= 3) return suitContract;
        if (l <= 6 && p + l < limit) return suitContract;
    }
    return notrump();
}

ContractChoice ChooseComputerContract(const Hands& hands, int dealer) {
    ContractChoice choice;
    choice.Count = CountHands(hands, dealer);
    choice.Declarer = ChooseDeclarer(choice.Count, dealer);
    if (choice.Declarer == DeclarerPassedOut) return choice;
    choice.Dummy = Partner(choice.Declarer);
    choice.Contract = ComputerContract(choice.Count, choice.Declarer);
    return choice;
}

int HandContractToEngine(int declarer, const ContractText& contract, const HandCount& count) {
    int given = 1, seat = declarer, status = PlayRejected;
    ContractText text = contract;
    SetContract(given, seat, text, status);
    if (status != PlayAccepted) return status;
    // The defenders know from the table that the declaring side holds at least 21 points and,
    // in a suit contract, eight trumps; at notrump no eight-card major.
    const int dummy = Partner(declarer);
    SeedContractKnowledge(count.Hcp[dummy], count.Length[dummy]);
    return status;
}

}  // namespace tw

// Small helpers shared by the dealer and hand-file tests.
#pragma once

#include <string>

#include "deal/dealer.h"
#include "engine/engine.h"
#include "model/cards.h"
#include "model/game.h"

namespace dealtest {

// A seat's hand written "AK5.QJ8.T9763.42" (spades, hearts, diamonds, clubs; "-" for a void).
inline std::string HandString(const tw::RankMask (&hand)[4]) {
    std::string s;
    for (int u = tw::Spades; u >= tw::Clubs; --u) {
        std::string suit(tw::SuitTextFromMask(hand[u], true).view());
        suit.erase(suit.find_last_not_of(' ') + 1);
        s += suit;
        if (u > tw::Clubs) s += '.';
    }
    return s;
}

// Deal i of the session store as "N: <north> E: <east> S: <south> W: <west>" with its dealer.
inline std::string StoredDealText(int i) {
    const auto& d = tw::SessionDeals;
    return std::string("dealer ") + tw::SeatLetters[d.Dealer[i]] + " N " + HandString(d.Hands[i][tw::North]) +
           " E " + HandString(d.Hands[i][tw::East]) + " S " + HandString(d.Hands[i][tw::South]) + " W " +
           HandString(d.Hands[i][tw::West]);
}

// Masks [seat][suit] from hand strings of North, South, East, West in the form above.
inline bool MasksFromStrings(const std::string (&hands)[4], tw::RankMask (&masks)[4][4]) {
    for (int seat = 0; seat < 4; ++seat) {
        std::string h = hands[seat];
        int suit = tw::Spades;
        std::string part;
        for (std::size_t i = 0; i <= h.size(); ++i) {
            if (i == h.size() || h[i] == '.') {
                unsigned m = 0;
                if (!tw::MaskFromSuitText(part, m) || suit < 0) return false;
                masks[seat][suit--] = static_cast<tw::RankMask>(m);
                part.clear();
            } else {
                part += h[i];
            }
        }
        if (suit != -1) return false;
    }
    return true;
}

// Whether deal i of the store gives every card to exactly one seat and 13 cards to each.
inline bool IsWholeDeal(int i) {
    const auto& d = tw::SessionDeals;
    for (int u = 0; u < 4; ++u) {
        unsigned all = 0;
        for (int s = 0; s < 4; ++s) {
            if (all & d.Hands[i][s][u]) return false;
            all |= d.Hands[i][s][u];
        }
        if (all != tw::FullSuit) return false;
    }
    for (int s = 0; s < 4; ++s) {
        int n = 0;
        for (int u = 0; u < 4; ++u) n += __builtin_popcount(d.Hands[i][s][u]);
        if (n != 13) return false;
    }
    return true;
}

}  // namespace dealtest

// Deals and files for the closed-room tests: shuffled deals from a seed, the deal in which each
// seat holds one whole suit, passed-out deals, and the reading of the files twauto writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "deal/hand_file.h"
#include "model/game.h"

namespace twtest {

// A deal shuffled from a seed (its own generator, so the deal never changes).
inline tw::HandFileDeal ShuffledDeal(std::uint32_t seed, int number, int dealer) {
    int cards[52];
    for (int i = 0; i < 52; ++i) cards[i] = i;
    std::uint32_t x = seed * 2654435761u + 12345;
    for (int i = 51; i > 0; --i) {
        x = x * 1664525u + 1013904223u;
        const int j = static_cast<int>((x >> 8) % static_cast<std::uint32_t>(i + 1));
        std::swap(cards[i], cards[j]);
    }
    tw::HandFileDeal d;
    d.Number = number;
    d.Dealer = static_cast<std::uint8_t>(dealer);
    for (int i = 0; i < 52; ++i) d.Masks[i / 13][cards[i] / 13] |= static_cast<tw::RankMask>(1u << (cards[i] % 13));
    return d;
}

// Whether the two sides hold the same high-card points (the deal is passed out).
inline bool EqualSides(const tw::HandFileDeal& d) {
    int side[2] = {};
    for (int s = 0; s < 4; ++s)
        for (int u = 0; u < 4; ++u)
            for (int r = tw::RankAce; r <= tw::RankJack; ++r)
                if (d.Masks[s][u] & (1u << r)) side[tw::Partnership(s)] += tw::RankHcp(r);
    return side[0] == side[1];
}

// n shuffled deals numbered 1..n, none of them passed out.
inline std::vector<tw::HandFileDeal> PlayedDeals(int n, std::uint32_t seed) {
    std::vector<tw::HandFileDeal> deals;
    while (static_cast<int>(deals.size()) < n) {
        const tw::HandFileDeal d = ShuffledDeal(seed++, static_cast<int>(deals.size()) + 1, deals.size() % 4);
        if (!EqualSides(d)) deals.push_back(d);
    }
    return deals;
}

// Each seat holds one whole suit: 10 points a seat, so the deal is passed out.
inline tw::HandFileDeal SuitPerSeatDeal(int number, int dealer, int rotate = 0) {
    tw::HandFileDeal d;
    d.Number = number;
    d.Dealer = static_cast<std::uint8_t>(dealer);
    for (int seat = 0; seat < 4; ++seat) d.Masks[seat][(seat + rotate) % 4] = tw::FullSuit;
    return d;
}

// East-West hold 30 points, nine top tricks and no eight-card fit: East declares 3NT.
inline tw::HandFileDeal EastWestNotrumpDeal(int number) {
    tw::HandFileDeal d;
    d.Number = number;
    d.Dealer = tw::North;
    auto m = [](const char* ranks) {
        unsigned mask = 0;
        tw::MaskFromSuitText(ranks, mask);
        return static_cast<tw::RankMask>(mask);
    };
    // [seat][clubs, diamonds, hearts, spades]
    const char* hands[4][4] = {
        {"QJT", "QJT", "QJT", "JT98"},  // North
        {"987", "987", "9876", "765"},  // South
        {"432", "AK2", "AK2", "AKQ2"},  // East
        {"AK65", "6543", "543", "43"},  // West
    };
    for (int s = 0; s < 4; ++s)
        for (int u = 0; u < 4; ++u) d.Masks[s][u] = m(hands[s][u]);
    return d;
}

// The lines of a text with CR LF line ends (a last line without its end is kept too).
inline std::vector<std::string> CrLfLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            lines.push_back(text.substr(at));
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

}  // namespace twtest

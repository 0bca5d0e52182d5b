// Deals and play helpers for the engine's tests: deals written as hand texts or shuffled from a
// seed go straight into SessionDeals, and cards go through the real entry operations.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/engine_state.h"

namespace tw::testing {

// Stores a deal at position `number` (1-based). Each hand is "spades.hearts.diamonds.clubs"
// with ranks A K Q J T 9 ... 2, e.g. "AKQ.T98.-.5432" ("-" or nothing for a void). Hands in
// seat order North, South, East, West.
inline void StoreDeal(int number, const std::array<const char*, 4>& hands, int dealer = North, int vul = 0) {
    const int i = number - 1;
    for (int s = 0; s < 4; ++s) {
        for (int u = 0; u < 4; ++u) SessionDeals.Hands[i][s][u] = 0;
        int suit = Spades;
        for (const char* p = hands[s]; *p; ++p) {
            if (*p == '.') {
                --suit;
                continue;
            }
            for (int r = 0; r < 13; ++r)
                if (RankChars[r] == *p) SessionDeals.Hands[i][s][suit] |= static_cast<RankMask>(1u << r);
        }
    }
    SessionDeals.Dealer[i] = static_cast<std::uint8_t>(dealer);
    SessionDeals.Vulnerability[i] = static_cast<std::uint8_t>(vul);
    SessionDeals.NumberOfDeals = static_cast<std::uint8_t>(std::max<int>(SessionDeals.NumberOfDeals, number));
}

// A shuffled deal from a seed, stored at position `number`.
inline void StoreShuffledDeal(int number, unsigned seed) {
    std::array<int, 52> cards;
    for (int c = 0; c < 52; ++c) cards[c] = c;
    std::mt19937 rng(seed);
    std::shuffle(cards.begin(), cards.end(), rng);
    const int i = number - 1;
    std::memset(SessionDeals.Hands[i], 0, sizeof SessionDeals.Hands[i]);
    for (int k = 0; k < 52; ++k)
        SessionDeals.Hands[i][k / 13][cards[k] / 13] |= static_cast<RankMask>(1u << (cards[k] % 13));
    SessionDeals.Dealer[i] = North;
    SessionDeals.Vulnerability[i] = 0;
}

// The outputs of one PlayCard call.
struct PlayResult {
    int Status = -1;
    int NextSeat = -1;
    int Winner = -1;
    CardName Card;
};

class EngineTest : public ::testing::Test {
protected:
    Hands table{};

    void SetUp() override {
        Signals = SignalOptions{};
        SetPlayLevel(2, 0);
    }

    // Loads deal 1, sets the contract and starts the play; returns the opening leader.
    int Start(int declarer, const char* contract, int number = 1) {
        int vul = 0, dealer = 0;
        LoadDeal(number, vul, dealer, table);
        int given = 1, decl = declarer, status = -1;
        ContractText text(contract);
        SetContract(given, decl, text, status);
        EXPECT_EQ(status, PlayAccepted) << contract;
        int leader = -1;
        InitPlay(leader);
        return leader;
    }

    PlayResult Give(const char* text) {
        PlayResult r;
        r.Card = CardName(text);
        int seat = Engine.Trick.SeatToPlay(), claim = 0, concede = 0, flag = 0;
        PlayCard(table, r.Card, ModeGiven, seat, r.Winner, claim, concede, flag, r.Status);
        r.NextSeat = seat;
        return r;
    }

    // The cards the seat to play may play, as card names, highest first within each suit.
    static std::vector<CardName> LegalCards() {
        const EngineState& e = Engine;
        const int seat = e.Trick.SeatToPlay();
        const int led = e.Trick.LedSuit();
        std::vector<CardName> out;
        for (int u = 0; u < 4; ++u) {
            if (led != NoCardSuit && e.Pos.Length[led][seat] > 0 && u != led) continue;
            const RankMask held = ToAbsolute(e.Pos.Mask[u][seat], e.UnplayedMask[u]);
            for (int r = 0; r < 13; ++r)
                if (held & (1u << r)) out.push_back(MakeCardName(u, r, true));
        }
        return out;
    }
};

// The holding of a seat in a suit as it stands, absolute (bit i = rank index i).
inline RankMask Holding(int suit, int seat) {
    return ToAbsolute(Engine.Pos.Mask[suit][seat], Engine.UnplayedMask[suit]);
}

inline bool Excluded(int suit, int rank, int seat) {
    return (Engine.History.Card[CardIndex(suit, rank)] & HistoryExcluded(seat)) != 0;
}

}  // namespace tw::testing

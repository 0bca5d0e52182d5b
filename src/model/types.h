// The small vocabulary of the game: seats, suits, denominations, ranks and their rules.
#pragma once

#include <array>
#include <cstdint>

namespace tw {

// Seats in the order every per-seat array uses. Partnership = seat / 2, partner = seat ^ 1.
enum Seat : int { North = 0, South = 1, East = 2, West = 3, SEAT_NB = 4 };

// Suits in the order every per-suit array uses; a denomination adds notrump.
enum Suit : int { Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3, SUIT_NB = 4 };
enum Denomination : int { DenomClubs = 0, DenomDiamonds, DenomHearts, DenomSpades, NoTrump = 4, DENOM_NB = 5 };

// Rank index: ace 0, king 1, queen 2, jack 3, ten 4, nine 5 ... two 12.
constexpr int RankAce = 0, RankKing = 1, RankQueen = 2, RankJack = 3, RankTen = 4, RankTwo = 12;
constexpr int RANK_NB = 13;

// Screen positions, clockwise from the bottom (the order of play).
enum ScreenPos : int { PosBottom = 0, PosLeft = 1, PosTop = 2, PosRight = 3 };

// Declarer codes beyond the four seats.
constexpr int DeclarerNotDecided = 4;
constexpr int DeclarerPassedOut = 5;
constexpr int NoDummy = 5;

constexpr int MaxDeals = 32;
constexpr int TrickCount = 13;

constexpr int Partnership(int seat) { return seat / 2; }
constexpr int Partner(int seat) { return seat ^ 1; }

// The player on the left, who plays next: N->E, S->W, E->S, W->N.
constexpr std::array<int, 4> NextSeatTable{East, West, South, North};
constexpr int NextSeat(int seat) { return NextSeatTable[seat]; }

// Screen position of a seat for a viewer sitting at the bottom: ViewTable[viewer][seat].
// The South row also orders the play-record columns (South, West, North, East).
constexpr int ViewTable[4][4] = {
    {0, 2, 1, 3},  // viewer North
    {2, 0, 3, 1},  // viewer South
    {3, 1, 0, 2},  // viewer East
    {1, 3, 2, 0},  // viewer West
};

// High-card points of a rank index.
constexpr int RankHcp(int rank) { return rank <= RankJack ? 4 - rank : 0; }

// A card's number among the 52 (also the index of its face picture).
constexpr int CardIndex(int suit, int rank) { return suit * 13 + rank; }

// Internal letters; the notation tables give what the user sees.
constexpr char SuitLetters[5] = {'C', 'D', 'H', 'S', 'N'};
constexpr char SeatLetters[4] = {'N', 'S', 'E', 'W'};
constexpr char RankChars[13] = {'A', 'K', 'Q', 'J', 'T', '9', '8', '7', '6', '5', '4', '3', '2'};

// Index of an internal suit/denomination letter, or -1.
constexpr int SuitFromLetter(char c) {
    for (int i = 0; i < 5; ++i)
        if (SuitLetters[i] == c) return i;
    return -1;
}

}  // namespace tw

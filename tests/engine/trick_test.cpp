#include <gtest/gtest.h>

#include "engine/search.h"

using namespace tw;

namespace {
// Deals the whole suit of spades and hearts: North holds the top four, East the next four...
SearchPosition TwoSuits() {
    SearchPosition p{};
    for (int s = 0; s < 4; ++s) p.CardsOut[s] = 13;
    p.Mask[Spades][North] = 0b1111;
    p.Mask[Spades][East] = 0b11110000;
    p.Mask[Spades][South] = 0b111100000000;
    p.Mask[Spades][West] = 0b1000000000000;
    p.Mask[Hearts][West] = 0b1111111111110;
    p.Mask[Hearts][South] = 0b1;
    for (int seat = 0; seat < 4; ++seat)
        for (int s = 0; s < 4; ++s) p.Length[s][seat] = static_cast<std::uint8_t>(__builtin_popcount(p.Mask[s][seat]));
    return p;
}
}  // namespace

TEST(ApplyTrick, HighestOfTheLedSuitWinsAndLowerCardsMoveUp) {
    SearchPosition p = TwoSuits();
    TrickCard cards[4];
    cards[North] = {Spades, 3};  // fourth-highest spade
    cards[East] = {Spades, 4};
    cards[South] = {Spades, 8};
    cards[West] = {Spades, 12};  // the two
    bool ruffed = true;
    EXPECT_EQ(ApplyTrick(p, North, cards, NoTrump, &ruffed), North);
    EXPECT_FALSE(ruffed);
    EXPECT_EQ(p.CardsOut[Spades], 9);
    EXPECT_EQ(p.Mask[Spades][North], 0b111);
    EXPECT_EQ(p.Mask[Spades][East], 0b1110000 >> 1);  // ranks 5..7 become 3..5
    EXPECT_EQ(p.Mask[Spades][South], 0b111000000);    // ranks 9..11 become 6..8
    EXPECT_EQ(p.Mask[Spades][West], 0);
    EXPECT_EQ(p.Length[Spades][East], 3);
}

TEST(ApplyTrick, ATrumpWinsASideSuitLead) {
    SearchPosition p = TwoSuits();
    TrickCard cards[4];
    cards[North] = {Spades, 0};
    cards[East] = {Spades, 4};
    cards[South] = {Hearts, 0};  // South ruffs with the ace of hearts
    cards[West] = {Spades, 12};
    bool ruffed = false;
    EXPECT_EQ(ApplyTrick(p, North, cards, Hearts, &ruffed), South);
    EXPECT_TRUE(ruffed);
    // In notrump the same trick goes to the ace of the led suit.
    SearchPosition q = TwoSuits();
    EXPECT_EQ(ApplyTrick(q, North, cards, NoTrump, &ruffed), North);
    EXPECT_EQ(q.Mask[Hearts][West], 0b111111111111);
}

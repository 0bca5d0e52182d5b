#include "flow/contract_choice.h"

#include <gtest/gtest.h>

#include "flow_support.h"

using namespace tw;
using twtest::DealText;
using twtest::HandsOf;

namespace {

struct ChoiceCase {
    const char* Name;
    DealText Deal;
    int Dealer;
    int Declarer;
    const char* Contract;
};

// Hands North, South, East, West as spades.hearts.diamonds.clubs.
const ChoiceCase Cases[] = {
    {"20 against 20 passes out",
     {{"AKQJ.432.432.432", "T98.AKQJ.765.765", "765.T98.AKQJ.T98", "432.765.T98.AKQJ"}},
     North,
     DeclarerPassedOut,
     "P.O."},
    // North 12, South 12: the partner reached first clockwise from the dealer declares.
    {"equal partners, West deals",
     {{"QT73.K6.A76.KT86", "K642.9853.KQ3.A3", "A98.Q4.T942.Q742", "J5.AJT72.J85.J95"}},
     West,
     North,
     nullptr},
    {"equal partners, North deals",
     {{"QT73.K6.A76.KT86", "K642.9853.KQ3.A3", "A98.Q4.T942.Q742", "J5.AJT72.J85.J95"}},
     North,
     North,
     nullptr},
    {"equal partners, East deals",
     {{"QT73.K6.A76.KT86", "K642.9853.KQ3.A3", "A98.Q4.T942.Q742", "J5.AJT72.J85.J95"}},
     East,
     South,
     nullptr},
    {"equal partners, South deals",
     {{"QT73.K6.A76.KT86", "K642.9853.KQ3.A3", "A98.Q4.T942.Q742", "J5.AJT72.J85.J95"}},
     South,
     South,
     nullptr},
    // East 13, West 13 against 14.
    {"East-West equal, South deals",
     {{"87.96543.A973.64", "AK962.2.42.QJ852", "JT4.KQJT.QJT8.K9", "Q53.A87.K65.AT73"}},
     South,
     West,
     nullptr},
    {"East-West equal, North deals",
     {{"87.96543.A973.64", "AK962.2.42.QJ852", "JT4.KQJT.QJT8.K9", "Q53.A87.K65.AT73"}},
     North,
     East,
     nullptr},
    // Hearts 4-4 found before spades 5-3: hearts stay (27 points, strength 28).
    {"4-4 hearts beside 5-3 spades",
     {{"AK9.JT42.A32.A84", "JT843.AK76.Q4.J3", "2.Q53.98765.Q962", "Q765.98.KJT.KT75"}},
     North,
     North,
     "4H  "},
    // Hearts 5-3 found before spades 4-4: the even split wins at game level.
    {"5-3 hearts beside 4-4 spades, game",
     {{"AK32.876.KQ6.T65", "9876.AKQ92.7.A92", "Q4.JT.985432.K73", "JT5.543.AJT.QJ84"}},
     North,
     South,
     "4S  "},
    // The same rule picks the slam suit: strength 32 with one fast loser.
    {"5-3 hearts beside 4-4 spades, slam",
     {{"9763.AKQ52.AK6.Q", "AQ84.J96.JT.K982", "K.873.Q874.AT763", "JT52.T4.9532.J54"}},
     North,
     North,
     "6S  "},
    // A 5-3 club fit is best, but the 4-4 spade fit is taken at game level.
    {"5-3 clubs beside 4-4 spades",
     {{"QT96.AK9.A65.AQ4", "J754.J.842.K9765", "832.8543.T93.J32", "AK.QT762.KQJ7.T8"}},
     North,
     North,
     "4S  "},
    // Clubs 6-4 are two cards longer than hearts 4-4: clubs, strength 28 makes game.
    {"6-4 clubs beside 4-4 hearts",
     {{"Q6.KJT9.2.J97652", "A83.Q872.KQ.AT83", "JT.A653.AJT986.Q", "K97542.4.7543.K4"}},
     North,
     South,
     "5C  "},
    // Two 4-3-3-3 hands play notrump even with a 4-4 spade fit.
    {"two 4-3-3-3 hands",
     {{"AK97.K53.JT6.AJ3", "QJ42.A84.842.K52", "85.Q976.AK53.T96", "T63.JT2.Q97.Q874"}},
     North,
     North,
     "3N  "},
    {"no fit, 23 points",
     {{"AK5.J72.AQJ86.AK", "973.T983.T3.JT82", "QJ864.AKQ.74.653", "T2.654.K952.Q974"}},
     North,
     North,
     "1N  "},
    {"no fit, 32 points and no fast loser",
     {{"AKQ9.83.AKJT8.A2", "43.AK742.96.KJ94", "J76.QT6.Q752.T53", "T852.J95.43.Q876"}},
     North,
     North,
     "6N  "},
    // A 4-4 diamond fit with flat hands: every suit is guarded, notrump.
    {"minor fit, every suit guarded",
     {{"AKJ.QJ54.J765.A5", "T653.83.KT98.K76", "Q72.AT92.A43.J32", "984.K76.Q2.QT984"}},
     North,
     North,
     "1N  "},
    // The same shape with a weak heart suit (five cards, one point): diamonds stay.
    {"minor fit, a weak suit",
     {{"9865.JT2.AT32.KT", "KQ4.95.QJ76.AJ73", "A32.K876.K4.Q985", "JT7.AQ43.985.642"}},
     North,
     South,
     "3D  "},
};

TEST(ContractChoice, DeclarerAndContract) {
    for (const ChoiceCase& c : Cases) {
        const Hands hands = HandsOf(c.Deal);
        const ContractChoice choice = ChooseComputerContract(hands, c.Dealer);
        EXPECT_EQ(choice.Declarer, c.Declarer) << c.Name;
        if (c.Declarer < 4) {
            EXPECT_EQ(choice.Dummy, Partner(c.Declarer)) << c.Name;
        } else {
            EXPECT_EQ(choice.Dummy, NoDummy) << c.Name;
        }
        if (c.Contract) {
            EXPECT_EQ(choice.Contract.str(), c.Contract) << c.Name;
        }
    }
}

TEST(ContractChoice, CountsPointsLengthsAndDistribution) {
    const Hands hands = HandsOf({{"AK9.JT42.A32.A84", "JT843.AK76.Q4.J3", "2.Q53.98765.Q962", "Q765.98.KJT.KT75"}});
    const HandCount c = CountHands(hands, East);
    EXPECT_EQ(c.Hcp[North], 16);
    EXPECT_EQ(c.Hcp[West], 9);
    EXPECT_EQ(c.Length[South][Spades], 5);
    EXPECT_EQ(c.Length[East][Spades], 1);
    EXPECT_EQ(c.Dist[North], -1);  // 4-3-3-3
    EXPECT_EQ(c.Dist[South], 1);   // 5-4-2-2
    EXPECT_EQ(c.Dist[East], 2);    // 5-4-3-1
}

struct LoserCase {
    const char* Declarer;  // one suit, high to low; "-" for a void
    const char* Dummy;
    int Suit, NoTrump;
};

TEST(ContractChoice, FastLosersOfOneSuit) {
    const LoserCase cases[] = {
        {"AK", "32", 0, 0}, {"K2", "Q3", 1, 1}, {"K2", "A3", 0, 0}, {"K2", "-", 0, 1}, {"Q2", "K3", 1, 1},
        {"Q2", "J3", 2, 2}, {"Q2", "K", 1, 1},  {"J2", "K", 1, 2},  {"J2", "Q", 1, 2}, {"Q2", "-", 0, 2},
        {"J2", "A", 0, 0},  {"K", "Q32", 1, 1}, {"K", "J32", 1, 2}, {"K", "A", 0, 0},  {"K", "Q", 1, 2},
        {"K", "-", 0, 2},   {"Q", "K32", 1, 1}, {"Q", "J32", 1, 2}, {"Q", "2", 1, 2},  {"-", "K32", 0, 1},
        {"-", "Q32", 0, 2}, {"-", "A", 0, 0},   {"-", "K", 0, 2},   {"-", "-", 0, 2},
    };
    for (const LoserCase& l : cases) {
        // Clubs holds the case; the other suits are headed by the declarer's ace.
        HandCount c;
        auto set = [&](int seat, int suit, const char* text) {
            unsigned mask = 0;
            MaskFromSuitText(text, mask);
            c.Mask[seat][suit] = mask;
            c.Length[seat][suit] = SuitTextLength(text);
        };
        set(North, Clubs, l.Declarer);
        set(South, Clubs, l.Dummy);
        for (int s = Diamonds; s <= Spades; ++s) set(North, s, "A2");
        const LoserCount n = CountLosers(c, North);
        EXPECT_EQ(n.Suit, l.Suit) << l.Declarer << " / " << l.Dummy;
        EXPECT_EQ(n.NoTrump, l.NoTrump) << l.Declarer << " / " << l.Dummy;
    }
}

}  // namespace

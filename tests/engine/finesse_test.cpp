// The two adjustments of a sample for the declaring side: two-way finesse marks and the ten
// exchange, on constructed samples.
#include "play_fixture.h"

using namespace tw;
using namespace tw::testing;

namespace {

// A position of the declarer South (dummy North) in notrump, at the given trick state.
void SetUpPlay(int leader, int position) {
    Engine.Contract = ContractState{};
    Engine.Contract.Set = true;
    Engine.Contract.Declarer = South;
    Engine.Contract.Dummy = North;
    Engine.Contract.Denomination = NoTrump;
    Engine.Trick = TrickState{};
    Engine.Trick.Leader = static_cast<std::int8_t>(leader);
    Engine.Trick.Position = static_cast<std::int8_t>(position);
    ResetFinesseMemory();
}

// A sample with the spade holdings given as relative masks, [seat] in North, South, East, West.
SearchPosition Spades(RankMask n, RankMask s, RankMask e, RankMask w) {
    SearchPosition p{};
    const RankMask m[4] = {n, s, e, w};
    for (int seat = 0; seat < 4; ++seat) {
        p.Mask[tw::Spades][seat] = m[seat];
        p.Length[tw::Spades][seat] = static_cast<std::uint8_t>(__builtin_popcount(m[seat]));
    }
    p.CardsOut[tw::Spades] = static_cast<std::uint8_t>(__builtin_popcount(n | s | e | w));
    return p;
}

TEST(FinessePatterns, ATwoWayGuessIsMarkedAndItsKeyCardFollowedAcrossSamples) {
    SetUpPlay(South, 0);
    // A-J-x opposite K-10-x: the queen (rank 2) may lie either way.
    const RankMask south = 0x089, north = 0x112;
    MarkFinessePatterns(Spades(north, south, 0x064, 0x1E00));  // East holds the queen
    const FinessePattern& p = Engine.Decision.Patterns[tw::Spades];
    EXPECT_EQ(p.Level, 1);
    EXPECT_EQ(p.PartnershipLength, 6);
    EXPECT_EQ(p.OpponentLength, 7);
    EXPECT_EQ(p.Changed, 0);
    EXPECT_EQ(Engine.Decision.FinesseChangeWord, 0u);

    MarkFinessePatterns(Spades(north, south, 0x1E00, 0x064));  // now West holds it
    EXPECT_EQ(Engine.Decision.Patterns[tw::Spades].Changed, 1);
    EXPECT_EQ(Engine.Decision.FinesseChangeWord, 1u << tw::Spades);

    MarkFinessePatterns(Spades(north, south, 0x1E00, 0x064));  // West again
    EXPECT_EQ(Engine.Decision.Patterns[tw::Spades].Changed, 0);

    // Not for the suit led, and never for a defender.
    SetUpPlay(West, 1);
    Engine.Trick.Cards[West] = TrickCard{tw::Spades, 12};
    MarkFinessePatterns(Spades(north, south, 0x064, 0x1E00));
    EXPECT_EQ(Engine.Decision.Patterns[tw::Spades].Level, 0);
    SetUpPlay(East, 0);
    MarkFinessePatterns(Spades(north, south, 0x064, 0x1E00));
    EXPECT_EQ(Engine.Decision.Patterns[tw::Spades].Level, 0);
}

// A relative mask from a list of ranks.
RankMask Ranks(std::initializer_list<int> ranks) {
    unsigned m = 0;
    for (int r : ranks) m |= 1u << r;
    return static_cast<RankMask>(m);
}

TEST(ExchangeTen, TheSecondSeatsDoubletonTenGoesToTheFourthSeat) {
    struct Case {
        int led, second;  // relative ranks played by North (the dummy) and East
        RankMask north, south, east, west;
        bool moves;
        RankMask eastAfter, westAfter;
    };
    const Case cases[] = {
        // K-J-9 over East's 10-x, West with the queen: the ten goes to West, its 8 to East.
        {8, 9, Ranks({0, 8, 10, 11, 12}), Ranks({1, 3, 5}), Ranks({4, 9}), Ranks({2, 6, 7}), true, Ranks({7, 9}),
         Ranks({2, 4, 6})},
        // K-J-8: the declarer lacks the sixth-ranking card.
        {8, 9, Ranks({0, 8, 10, 11, 12}), Ranks({1, 3, 6}), Ranks({4, 9}), Ranks({2, 5, 7}), false, 0, 0},
        // The sixth-ranking card was led: the seventh stands in for it.
        {5, 9, Ranks({0, 5, 10, 11, 12}), Ranks({1, 3, 6}), Ranks({4, 9}), Ranks({2, 7, 8}), true, Ranks({8, 9}),
         Ranks({2, 4, 7})},
        // East played the ten itself.
        {8, 4, Ranks({0, 8, 10, 11, 12}), Ranks({1, 3, 5}), Ranks({4, 9}), Ranks({2, 6, 7}), false, 0, 0},
    };
    for (const Case& c : cases) {
        SetUpPlay(North, 2);  // the dummy led, East followed, South to play
        Engine.Trick.Cards[North] = TrickCard{tw::Spades, static_cast<std::uint8_t>(c.led)};
        Engine.Trick.Cards[East] = TrickCard{tw::Spades, static_cast<std::uint8_t>(c.second)};
        SearchPosition p = Spades(c.north, c.south, c.east, c.west);
        ASSERT_EQ(p.CardsOut[tw::Spades], 13);
        const SearchPosition before = p;
        EXPECT_EQ(ExchangeTen(p), c.moves) << c.led << " " << c.second;
        if (c.moves) {
            EXPECT_EQ(p.Mask[tw::Spades][East], c.eastAfter);
            EXPECT_EQ(p.Mask[tw::Spades][West], c.westAfter);
        } else {
            EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);
        }
    }
}

}  // namespace

// The card decision of PlayCard mode 1: legal cards to the end of a deal, the same card for
// the same position and knowledge, the sample counts and early stops of the sampling, and
// the trick counts it reports.
#include "engine/decision.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/engine_state.h"
#include "model/game.h"
#include "platform/platform.h"
#include "play_fixture.h"

namespace tw::testing {
namespace {

// North-South hold 26 points; clubs 5-3 and spades 4-4.
constexpr std::array<const char*, 4> Deal = {"AK72.Q84.K3.AJ64", "QJ54.A93.Q72.K85", "T83.KJT6.AJ95.Q3",
                                             "96.752.T864.T972"};
// The same with North holding a singleton diamond and East a singleton club.
constexpr std::array<const char*, 4> Singles = {"AK72.Q84.K.AJ643", "QJ54.A93.Q72.K85", "T83.KJT6.AJ953.Q",
                                                "96.752.T864.T972"};

class Decision : public EngineTest {
protected:
    struct Chosen {
        CardName Card;
        int Status = -1, Claim = -1, Concede = -1, Flag = -1;
    };
    Chosen Choose(int level = 1) {
        SetPlayLevel(level, 0);
        Chosen c;
        c.Card = CardName("   ");
        int seat = 0, winner = -1;
        PlayCard(table, c.Card, ModeChoose, seat, winner, c.Claim, c.Concede, c.Flag, c.Status);
        return c;
    }
    static bool IsLegal(const CardName& card, const std::vector<CardName>& legal) {
        for (const CardName& c : legal)
            if (c == card) return true;
        return false;
    }
};

TEST_F(Decision, TheEnginePlaysAWholeDealWithLegalCards) {
    StoreDeal(1, Deal);
    Start(South, "3N  ");
    const int faults = Engine.IllegalChoices;
    for (int i = 0; i < 52; ++i) {
        const std::vector<CardName> legal = LegalCards();
        const int tricksLeft = Engine.Trick.TricksLeft;
        const Chosen c = Choose();
        ASSERT_EQ(c.Status, PlayAccepted) << i;
        EXPECT_TRUE(IsLegal(c.Card, legal)) << i << " " << c.Card.str();
        // The two counts share the tricks still to play, the current one included.
        EXPECT_GE(c.Claim, 0);
        EXPECT_GE(c.Concede, 0);
        EXPECT_LE(c.Claim + c.Concede, tricksLeft + 1) << i;
    }
    EXPECT_FALSE(Engine.PlayActive);
    EXPECT_EQ(Engine.IllegalChoices, faults);
}

// A self-play deal at level 2 where the declarer West, holding S9874 and C3, once played a
// spade on a club lead: the dummy East had led its singleton H7 (the second-ranking heart), and
// the knowledge took that for the dummy following with it and placed the heart queen in West's
// hand, so West's samples dealt it the queen instead of its club.
TEST_F(Decision, TheDeclarerFollowsSuitAfterTheDummyLedItsSingleton) {
    StoreDeal(1, {"52.QJ54.K97.J874", "AKT.932.JT86.AT6", "QJ63.KT7.32.K952", "9874.A86.AQ54.Q3"});
    Start(West, "2S  ");
    const char* cards[] = {"DK", "D3", "DT", "DQ", "D9", "D2", "D8", "DA", "HA", "HJ", "HT", "H9",
                           "D4", "D7", "SQ", "D6", "HK", "H2", "H8", "H4", "H7", "H3", "H6", "H5",
                           "C9", "CT", "CQ", "C7", "D5", "S5", "S6", "DJ", "C2", "C6"};
    for (const char* c : cards) ASSERT_EQ(Give((std::string(c) + " ").c_str()).Status, PlayAccepted) << c;
    EXPECT_EQ(Engine.History.Card[CardIndex(Hearts, RankQueen)] & HistorySeatSet, 0);

    const int faults = Engine.IllegalChoices;
    ASSERT_EQ(Engine.Trick.SeatToPlay(), West);
    EXPECT_EQ(Choose(2).Card, CardName("C3 "));
    EXPECT_EQ(Engine.IllegalChoices, faults);
}

// Level 4 solves its samples exactly: the engine's own search never runs, not even on the true
// layout for a defender, and the same position still gives the same card.
TEST_F(Decision, LevelFourSolvesItsSamplesAndGivesTheSameCardAgain) {
    StoreDeal(1, Deal);
    Start(South, "4S  ");
    // Seven tricks by the book: every solve is cheap from there on.
    const char* played[] = {"C2", "C4", "CQ", "CK", "S4", "S6", "SA", "S3", "SK", "S8", "S5", "S9", "S7", "ST",
                            "SQ", "D4", "D2", "D6", "DK", "DA", "H6", "H3", "H5", "HQ", "CA", "C3", "C5", "C7"};
    for (const char* c : played) ASSERT_EQ(Give((std::string(c) + " ").c_str()).Status, PlayAccepted) << c;
    const int faults = Engine.IllegalChoices;
    std::vector<CardName> first;
    for (int i = 0; i < 10; ++i) {
        const std::vector<CardName> legal = LegalCards();
        const Chosen c = Choose(4);
        ASSERT_EQ(c.Status, PlayAccepted) << i;
        EXPECT_TRUE(IsLegal(c.Card, legal)) << i << " " << c.Card.str();
        EXPECT_EQ(SearchStats.Nodes, 0u) << i;
        EXPECT_GT(Engine.Decision.Report.SamplesDone, 0) << i;
        first.push_back(c.Card);
    }
    EXPECT_EQ(Engine.IllegalChoices, faults);
    int leader = 0;
    InitPlay(leader);
    for (const char* c : played) Give((std::string(c) + " ").c_str());
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Choose(4).Card, first[i]) << i;
}

// The opening leader at level 4 has not seen the dummy: its samples deal the dummy's hand too.
// Levels 1 to 3 keep the dummy known.
TEST_F(Decision, TheOpeningLeaderAtLevelFourDoesNotSeeTheDummy) {
    StoreDeal(1, Deal);
    Start(South, "3N  ");
    for (const int level : {3, 4}) {
        SetPlayLevel(level, 0);
        int dummyAsDealt = 0;
        for (int i = 0; i < 20; ++i) {
            DealSample();
            bool same = true;
            for (int u = 0; u < 4; ++u)
                same = same && Engine.Sample.Position.Mask[u][North] == Engine.Pos.Mask[u][North];
            dummyAsDealt += same;
        }
        EXPECT_EQ(dummyAsDealt == 20, level == 3) << level;
    }
}

TEST_F(Decision, OnlyLegalCardsPassTheCheck) {
    StoreDeal(1, Singles);  // North: spades AK72, hearts Q84, diamonds K, clubs AJ643
    Start(South, "3N  ");   // West leads
    Give("D4 ");
    ASSERT_EQ(Engine.Trick.SeatToPlay(), North);
    const auto card = [](int suit, int rank) {
        return TrickCard{static_cast<std::uint8_t>(suit),
                         static_cast<std::uint8_t>(RelativeRankOf(Engine.UnplayedMask[suit], rank))};
    };
    EXPECT_TRUE(IsLegalCard(card(Diamonds, RankKing)));
    EXPECT_FALSE(IsLegalCard(card(Spades, RankAce)));    // a revoke
    EXPECT_FALSE(IsLegalCard(card(Diamonds, RankAce)));  // not North's card
    EXPECT_FALSE(IsLegalCard(TrickCard{NoCardSuit, 0}));
    EXPECT_EQ(LegalReplacement().Suit, Diamonds);
    Give("DK ");
    EXPECT_TRUE(IsLegalCard(card(Diamonds, RankAce)));
    Give("DA ");
    Give("D2 ");  // East won and leads
    Give("S3 ");
    Give("S4 ");
    Give("S6 ");
    ASSERT_EQ(Engine.Trick.SeatToPlay(), North);
    EXPECT_TRUE(IsLegalCard(card(Spades, RankAce)));
    EXPECT_FALSE(IsLegalCard(card(Hearts, RankQueen)));
}

TEST_F(Decision, TheSamePositionAndKnowledgeGiveTheSameCard) {
    StoreDeal(1, Deal);
    Start(South, "4S  ");
    std::vector<Chosen> first;
    for (int i = 0; i < 9; ++i) first.push_back(Choose(2));
    // The whole sequence again from the start of the play.
    int leader = 0;
    InitPlay(leader);
    for (int i = 0; i < 9; ++i) {
        const Chosen c = Choose(2);
        EXPECT_EQ(c.Card, first[i].Card) << i;
        EXPECT_EQ(c.Claim, first[i].Claim) << i;
        EXPECT_EQ(c.Concede, first[i].Concede) << i;
    }
    // As for a hint: the recorded cards given again, then the choice at the same point.
    InitPlay(leader);
    for (int i = 0; i < 6; ++i) ASSERT_EQ(Give(first[i].Card.str().c_str()).Status, PlayAccepted);
    EXPECT_EQ(Choose(2).Card, first[6].Card);
}

// How many samples each kind of decision plans, and where the sampling stops.
TEST_F(Decision, SampleCountsAndEarlyStops) {
    StoreDeal(1, Singles);
    const DecisionReport& r = Engine.Decision.Report;

    // Opening leads: 480 samples in notrump, 320 in a suit contract.
    Start(South, "3N  ");
    Choose(1);
    EXPECT_EQ(r.PlannedSamples, 480);
    Start(South, "4S  ");
    Choose(1);
    EXPECT_EQ(r.PlannedSamples, 320);

    // The dummy's singleton in the suit led: 32 samples, over after the quarter check.
    Start(South, "3N  ");
    Give("D4 ");
    Choose(1);
    EXPECT_EQ(r.PlannedSamples, 32);
    EXPECT_EQ(r.End, SamplingEnd::Quarter);
    EXPECT_EQ(r.SamplesDone, 8);

    // A single legal card of a defender: the quarter check ends the sampling.
    Start(South, "3N  ");
    Give("C2 ");
    Give("C3 ");
    const Chosen forced = Choose(1);
    EXPECT_EQ(forced.Card, CardName("CQ "));
    EXPECT_EQ(r.PlannedSamples, 160);
    EXPECT_EQ(r.End, SamplingEnd::Quarter);
    EXPECT_EQ(r.SamplesDone, 40);

    // The last trick: no samples at all.
    Start(South, "3N  ");
    for (int i = 0; i < 48; ++i) ASSERT_EQ(Give(LegalCards().back().str().c_str()).Status, PlayAccepted);
    Choose(1);
    EXPECT_EQ(r.End, SamplingEnd::LastTrick);
    EXPECT_EQ(r.SamplesDone, 0);
}

// The node budget: in the middle game it applies from the twentieth sample on; in the end game,
// far over the budget, it stops the sampling at once.
TEST_F(Decision, NodeBudgetStopsTheSampling) {
    StoreDeal(1, Deal);
    const DecisionReport& r = Engine.Decision.Report;
    auto chooseWithBudget = [&](int budget) {
        SetPlayLevel(1, 0);
        Engine.Level.NodeBudgetNotrump = Engine.Level.NodeBudgetSuit = Engine.Level.NodeBudgetEndgame = budget;
        CardName card("   ");
        int seat = 0, winner = -1, claim = 0, concede = 0, flag = 0, status = -1;
        PlayCard(table, card, ModeChoose, seat, winner, claim, concede, flag, status);
        return status;
    };

    Start(South, "4S  ");
    for (int i = 0; i < 8; ++i) ASSERT_EQ(Choose(1).Status, PlayAccepted);
    ASSERT_EQ(chooseWithBudget(0), PlayAccepted);
    EXPECT_EQ(r.End, SamplingEnd::NodeBudget);
    EXPECT_GE(r.SamplesDone, 20);

    while (Engine.Trick.TricksLeft > 5) ASSERT_EQ(Choose(1).Status, PlayAccepted);
    ASSERT_EQ(chooseWithBudget(0), PlayAccepted);
    EXPECT_EQ(r.End, SamplingEnd::NodeBudget);
    EXPECT_EQ(r.SamplesDone, 1);
}

int PumpCalls = 0;
int PumpCallsWhileBusy = 0;
void CountPump() {
    ++PumpCalls;
    if (Game.BusyFlag) ++PumpCallsWhileBusy;
}

TEST_F(Decision, WindowMessagesRunEverySixteenthOfTheSamplesWhileBusy) {
    StoreDeal(1, Deal);
    Start(South, "3N  ");
    PumpCalls = PumpCallsWhileBusy = 0;
    Game.BusyFlag = false;
    SetPumpMessagesHook(CountPump);
    Choose(1);
    SetPumpMessagesHook(nullptr);
    const DecisionReport& r = Engine.Decision.Report;
    // The counter runs from N - 1 down; messages run at its positive multiples of N / 16.
    int expected = 0;
    const int step = r.PlannedSamples / 16;
    for (int c = r.PlannedSamples - 1; c >= r.PlannedSamples - r.SamplesDone; --c)
        if (c > 0 && c % step == 0) ++expected;
    EXPECT_GT(expected, 0);
    EXPECT_EQ(PumpCalls, expected);
    EXPECT_EQ(PumpCallsWhileBusy, PumpCalls);
    EXPECT_FALSE(Game.BusyFlag);
}

}  // namespace
}  // namespace tw::testing

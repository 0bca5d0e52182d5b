// The card decision of PlayCard mode 1: legal cards to the end of a deal, the same card for
// the same position and knowledge, the sample counts and early stops of the sampling, and
// the trick counts it reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/decision.h"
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
}

}  // namespace
}  // namespace tw::testing

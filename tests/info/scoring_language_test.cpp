// A change of language in the middle of a session leaves the vulnerability of its scores alone.
#include <gtest/gtest.h>

#include "../flow/flow_support.h"
#include "flow/game_flow.h"
#include "score/score.h"

using namespace tw;

TEST(ScoringLanguage, TheSessionKeepsTheVulnerabilityItBeganWith) {
    twtest::ProgramFolderFixture folder{"PlayLevel=1\r\n"};
    // South, with 18 of the 30 points of North-South, declares 3NT: vulnerable or not, every
    // result of it scores differently.
    const twtest::DealText deal{{"T9763.K8.A52.KQ4", "AK5.AQJ4.K73.J62", "42.63.JT864.T973", "QJ8.T9752.Q9.A85"}};
    folder.ui().Contracts = {"3N  "};
    Opt.Language = 1;  // Japanese: both sides vulnerable
    ResetSession();
    twtest::StoreDeal(1, deal, North);
    StartSessionOfDeals(1);
    Opt.Language = 0;  // the language changes before the deal is played
    AuctionStartClick();
    ASSERT_EQ(Game.Declarer, South);
    PlayStartClick();
    ASSERT_TRUE(twtest::StepUntil([] { return Flow.ScoreBox.ShowCount > 0; }));

    const int tricks = Game.TricksDeclarer;
    EXPECT_EQ(Game.Records.Score[0], ScoreDeal(ContractText("3N  "), South, VulBoth, tricks).Total);
    EXPECT_NE(Game.Records.Score[0], ScoreDeal(ContractText("3N  "), South, VulNone, tricks).Total);

    // The next session scores with the language in use.
    ResetSession();
    EXPECT_EQ(Flow.ScoringLanguage, 0);
}

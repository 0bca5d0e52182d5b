// The analysis window and the analysis in Review Play: the table, the par and the marks of a
// finished deal computed off the window's thread; a closed window, a new session or a replayed
// deal drops the work under way; pictures in Japanese and English.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "flow/Unitvpla.h"
#include "flow/game_flow.h"
#include "model/captions_qt.h"
#include "model/game.h"
#include "model/terms.h"
#include "score/UnitAnly.h"
#include "score/Unitsc.h"
#include "score/analysis_qt.h"
#include "support/analysis_deals.h"
#include "support/qt_test_helpers.h"

using namespace tw;
using twtest::WaitUntil;

namespace {

void LoadLanguage(int language) { ASSERT_TRUE(twtest::UseSourceLanguage(language)); }

int Column(int seat) { return PlayRecordColumnOfSeat(seat); }

class AnalysisWindow : public ::testing::Test {
protected:
    // The finesse deal as the session's first deal, played to the end with East's ace at trick
    // 12, scored and on the table.
    void SetUp() override {
        LoadLanguage(0);
        ResetDealRecords(Game);
        const DealAnalysisInput in = twtest::Finesse();
        for (int s = 0; s < 4; ++s)
            for (int u = 0; u < 4; ++u) SessionDeals.Hands[0][s][u] = in.Hands[s][u];
        SessionDeals.Dealer[0] = North;
        SessionDeals.NumberOfDeals = Game.NumberOfDeals = 1;
        Game.Records.BoardNo[0] = 1;
        Game.Records.Contract[0] = in.Contract;
        Game.Records.Declarer[0] = South;
        Game.Records.Result[0] = 5;  // eleven tricks
        twtest::PlayFinesseToTheEnd(Game.PlayRecords.Deal[0], "SA");
        Game.Play = Game.PlayRecords.Deal[0];
        Game.DealPosition = 1;
        Game.GamePhase = PhasePlay;
        Flow.ScoringLanguage = 0;
        Flow.LastDealAvailable = true;
        Flow.ScoreBox.Position = 1;
    }
    void TearDown() override {
        Flow.LastDealAvailable = false;
        Flow.ScoreBox.Position = 0;
        Game.GamePhase = PhaseIdle;
    }

    static bool Done(const TDilgVpla& w) { return !w.Job->Running(); }

    // The marks shown, as "trick:column:text".
    static std::vector<std::string> Marks(const TDilgVpla& w) {
        std::vector<std::string> marks;
        for (int t = 0; t < 13; ++t)
            for (int c = 0; c < 4; ++c)
                if (!w.MarkLabel[t][c]->text().isEmpty())
                    marks.push_back(std::to_string(t + 1) + ":" + std::to_string(c) + ":" +
                                    w.MarkLabel[t][c]->text().toStdString());
        return marks;
    }
};

TEST_F(AnalysisWindow, ShowsTheTableTheParAndTheCardThatGaveATrickAway) {
    TFormAnly w;
    w.ShowDeal(1, QPoint(0, 0));
    // The work runs off the window's thread: the window says so until the results come back.
    EXPECT_TRUE(w.Job->Running());
    EXPECT_EQ(w.Panel->StateLabel->text().toStdString(), Term(714));
    EXPECT_EQ(w.Panel->TricksLabel[1][4]->text(), "-");
    ASSERT_TRUE(WaitUntil([&] { return Done(w); }));

    EXPECT_EQ(w.windowTitle().toStdString(), Term(711));
    EXPECT_EQ(w.Panel->TricksLabel[1][4]->text(), "11");  // South at notrump
    EXPECT_TRUE(w.Panel->TricksLabel[1][4]->font().bold());
    EXPECT_EQ(w.Panel->ParLabel->text().toStdString().rfind(Term(713) + ":", 0), 0u);
    EXPECT_NE(w.Panel->ParLabel->text().toStdString().find("(" + Term(717) + ")"), std::string::npos);
    EXPECT_EQ(w.Panel->StateLabel->text().toStdString(), Term(716));
    EXPECT_EQ(Marks(w), std::vector<std::string>{"12:" + std::to_string(Column(East)) + ":-1"});
    // The winner's card stays bold and underlined beside the mark.
    EXPECT_TRUE(w.RankLabel[11][Column(East)]->font().bold());
    EXPECT_TRUE(w.RankLabel[11][Column(East)]->font().underline());
    const std::string deal = w.DealLabel->text().toStdString();
    EXPECT_EQ(deal.rfind(Term(186) + " 1", 0), 0u) << deal;
    EXPECT_NE(deal.find("11"), std::string::npos) << deal;  // with best play: eleven tricks
}

TEST_F(AnalysisWindow, AClosedWindowDropsItsWorkAndOpensAfresh) {
    TFormAnly w;
    w.ShowDeal(1, QPoint(0, 0));
    w.close();
    EXPECT_FALSE(w.Job->HasInput());
    // The dropped work's results never show.
    WaitUntil([] { return false; }, 1500);
    EXPECT_TRUE(Marks(w).empty());
    EXPECT_FALSE(w.Job->TableDone());
    w.ShowDeal(1, QPoint(0, 0));
    ASSERT_TRUE(WaitUntil([&] { return Done(w); }));
    EXPECT_EQ(Marks(w).size(), 1u);
}

TEST_F(AnalysisWindow, ANewSessionClosesTheWindow) {
    TFormAnly w;
    w.ShowDeal(1, QPoint(0, 0));
    ++Flow.SessionCount;
    w.FollowSession();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.Job->HasInput());
}

TEST_F(AnalysisWindow, ADealScoredAgainShowsItsNewRecord) {
    TFormAnly w;
    w.ShowDeal(1, QPoint(0, 0));
    ASSERT_TRUE(WaitUntil([&] { return Done(w); }));
    ASSERT_EQ(Marks(w).size(), 1u);
    // Played again from the start, East keeps the queen this time.
    twtest::PlayFinesseToTheEnd(Game.PlayRecords.Deal[0], "SQ");
    w.FollowSession();
    EXPECT_TRUE(w.Job->Running());
    EXPECT_TRUE(Marks(w).empty());
    ASSERT_TRUE(WaitUntil([&] { return Done(w); }));
    EXPECT_TRUE(Marks(w).empty());
    EXPECT_EQ(w.Panel->StateLabel->text().toStdString(), Term(716));
}

TEST_F(AnalysisWindow, ReviewPlayAnalysesTheDealOnlyOnceItIsFinished) {
    TDilgVpla r;
    // In the middle of the play: the record only.
    PlayRecord partial = BlankPlayRecord();
    for (int t = 0; t < 5; ++t) partial.Trick[t] = Game.PlayRecords.Deal[0].Trick[t];
    Game.Play = partial;
    Flow.ScoreBox.Position = 0;
    r.Reopen(QPoint(0, 0));
    EXPECT_TRUE(r.Panel->isHidden());
    EXPECT_FALSE(r.Job->HasInput());
    const int playingHeight = r.height();

    // Finished and scored: the analysis comes in below the record.
    Game.Play = Game.PlayRecords.Deal[0];
    Flow.ScoreBox.Position = 1;
    r.Follow(Game.Play);
    EXPECT_FALSE(r.Panel->isHidden());
    ASSERT_TRUE(WaitUntil([&] { return Done(r); }));
    EXPECT_EQ(Marks(r).size(), 1u);
    EXPECT_GT(r.height(), playingHeight);

    // Played again (Replay): the record starts afresh and the analysis goes.
    Game.Play = BlankPlayRecord();
    r.Follow(Game.Play);
    EXPECT_TRUE(r.Panel->isHidden());
    EXPECT_TRUE(Marks(r).empty());
    EXPECT_EQ(r.height(), playingHeight);
}

TEST_F(AnalysisWindow, TheScoreBoxButtonOpensTheAnalysis) {
    TFormSc box;
    box.Fill(Flow.ScoreBox);
    EXPECT_FALSE(box.AnalysisBtn->isEnabled());
    int opened = 0;
    box.OnAnalysis = [&] { ++opened; };
    box.Fill(Flow.ScoreBox);
    ASSERT_TRUE(box.AnalysisBtn->isEnabled());
    box.AnalysisBtn->click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(box.AnalysisBtn->text().toStdString(), Term(710));
    // The buttons lie side by side within the box.
    EXPECT_LE(box.AnalysisBtn->geometry().right(), box.BitBtn2->x());
    EXPECT_GE(box.AnalysisBtn->x(), 0);
}

// Pictures of the analysis window and of Review Play with the marks, in Japanese and English.
TEST_F(AnalysisWindow, Pictures) {
    for (int language : {1, 0}) {
        LoadLanguage(language);
        Flow.ScoringLanguage = language;  // both sides vulnerable in Japanese
        const std::string name = language == 1 ? "jp" : "en";
        TFormAnly w;
        w.ShowDeal(1, QPoint(0, 0));
        ASSERT_TRUE(WaitUntil([&] { return Done(w); }));
        EXPECT_TRUE(w.grab().save(twtest::ShotPath(QString::fromStdString("analysis_" + name + ".png"))));
        TDilgVpla r;
        r.Reopen(QPoint(0, 0));
        ASSERT_TRUE(WaitUntil([&] { return Done(r); }));
        EXPECT_TRUE(r.grab().save(twtest::ShotPath(QString::fromStdString("review_play_analysis_" + name + ".png"))));
    }
    LoadLanguage(0);
}

}  // namespace

// "Restricted Deal..." through the game flow with a scripted user: the dialogs' answer, the
// dealer with its progress box, the box for deals that missed their restrictions, and a session
// that can be played.
#include <gtest/gtest.h>

#include "deal/restrict_grid.h"
#include "flow_support.h"

using namespace tw;

namespace {

// The user fills the dialogs with values and presses OK (or Cancel), and watches the dealer.
struct RestrictingUi : twtest::ScriptedUi {
    bool Ok = true;
    RestrictDialogValues Values;
    int Opened = 0, Updates = 0, Closed = 0;
    std::string Line1, Line2;
    std::vector<std::string> NotSatisfied;

    bool RestrictDeals(bool) override {
        if (!Ok) return false;
        AcceptRestrictDialog(Values, ClockSeed());
        return true;
    }
    void DealProgressOpen() override { ++Opened; }
    void DealProgressUpdate(const std::string& line1, const std::string& line2) override {
        ++Updates;
        Line1 = line1;
        Line2 = line2;
    }
    void DealProgressClose() override { ++Closed; }
    void ShowDealsNotSatisfied(const std::string& line1, const std::string& line2) override {
        NotSatisfied.push_back(line1 + "/" + line2);
    }
};

// High-card points of a seat of a stored deal, a singleton king, queen or jack one less.
int Hcp(int position, int seat) {
    int points = 0;
    for (int suit = 0; suit < 4; ++suit) {
        const RankMask m = SessionDeals.Hands[position - 1][seat][suit];
        for (int r = RankAce; r <= RankJack; ++r)
            if (m & (1u << r)) points += RankHcp(r) - (r > RankAce && __builtin_popcount(m) == 1 ? 1 : 0);
    }
    return points;
}

class RestrictedDealFlow : public ::testing::Test {
protected:
    RestrictedDealFlow() : program_("PlayLevel=1\r\n") { SetUi(&ui); }
    ~RestrictedDealFlow() override { SetUi(nullptr); }
    // Plays deal 1 to its end with the user playing every seat.
    static void PlayFirstDeal() {
        Opt.PlayerMode = ModeMulti;
        for (int& f : Opt.ControlFlags) f = 1;
        ASSERT_TRUE(Flow.View.AuctionStartBtn);
        AuctionStartClick();
        ASSERT_EQ(Game.DealPosition, 1);
        if (Flow.View.PlayStartBtn) PlayStartClick();
        const int shown = Flow.ScoreBox.ShowCount;
        EXPECT_TRUE(twtest::StepUntil([&] { return Flow.ScoreBox.ShowCount != shown; }));
    }
    twtest::ProgramFolderFixture program_;
    RestrictingUi ui;
};

TEST_F(RestrictedDealFlow, EveryDealMeetsItsRestrictions) {
    ui.Values.NumberOfDeals = 20;
    ui.Values.Grid.Min[RowHcp][ColumnNS] = "25";
    ui.Values.Grid.Min[RowLengthSpades][2] = "5";  // South
    ui.Values.Advanced = AdvancedChoice{0, true, "20240506"};
    ASSERT_TRUE(RestrictedDealCommand(false));

    EXPECT_EQ(Game.NumberOfDeals, 20);
    EXPECT_EQ(Game.GamePhase, PhaseSessionReady);
    EXPECT_EQ(ui.Opened, 1);
    EXPECT_EQ(ui.Updates, 20);
    EXPECT_EQ(ui.Closed, 1);
    EXPECT_EQ(ui.Line1, std::string(16, 'O'));
    EXPECT_EQ(ui.Line2, "OOOO");
    EXPECT_TRUE(ui.NotSatisfied.empty());
    for (int p = 1; p <= 20; ++p) {
        SCOPED_TRACE(p);
        EXPECT_GE(Hcp(p, North) + Hcp(p, South), 25);
        EXPECT_GE(__builtin_popcount(SessionDeals.Hands[p - 1][South][Spades]), 5);
        EXPECT_EQ(Game.Records.BoardNo[p - 1], p);
        EXPECT_EQ(SessionDeals.Vulnerability[p - 1], VulNone);
    }

    // The same seed and restrictions deal the same session again.
    RankMask first[4][4];
    std::copy(&SessionDeals.Hands[0][0][0], &SessionDeals.Hands[0][0][0] + 16, &first[0][0]);
    ASSERT_TRUE(RestrictedDealCommand(false));
    EXPECT_TRUE(std::equal(&first[0][0], &first[0][0] + 16, &SessionDeals.Hands[0][0][0]));
    PlayFirstDeal();
}

TEST_F(RestrictedDealFlow, ImpossibleRestrictionGivesMarkedDealsAndAUsableSession) {
    ui.Values.NumberOfDeals = 3;
    ui.Values.Grid.Min[RowHcp][1] = "38";  // North: more than a hand can hold
    ASSERT_TRUE(RestrictedDealCommand(false));
    EXPECT_EQ(ui.Line1, "XXX");
    ASSERT_EQ(ui.NotSatisfied.size(), 1u);
    EXPECT_EQ(ui.NotSatisfied[0], "XXX/");
    EXPECT_EQ(Game.NumberOfDeals, 3);
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(DealStatus[p - 1], DealNotSatisfied);
    // The closest deals: North holds most of the points.
    EXPECT_GE(Hcp(1, North), 25);
    PlayFirstDeal();
}

TEST_F(RestrictedDealFlow, CancelKeepsTheSession) {
    ui.Values.NumberOfDeals = 2;
    ASSERT_TRUE(RestrictedDealCommand(false));
    AuctionStartClick();
    const int phase = Game.GamePhase;
    ui.Ok = false;
    EXPECT_FALSE(RestrictedDealCommand(false));
    EXPECT_EQ(Game.GamePhase, phase);
    EXPECT_EQ(Game.NumberOfDeals, 2);
    EXPECT_EQ(Game.DealPosition, 1);
    EXPECT_EQ(ui.Opened, 1);
}

}  // namespace

// Deals in which the engine chooses the cards of the computer seats.
#include <gtest/gtest.h>

#include "flow/game_flow.h"
#include "flow_support.h"
#include "score/score.h"

using namespace tw;
using twtest::DealText;
using twtest::StoreDeal;

namespace {

// South declares and the declaring side takes every trick however the cards are played.
const DealText AllTricks{{"AKQJT98765432.-.-.-", "-.AKQJT.AKQJ.AKQJ", "-.98765432.T9876.-", "-.-.5432.T98765432"}};
// North (18) declares, South (11) is the dummy; the computer names 6S.
const DealText NorthDeclares{{"9763.AKQ52.AK6.Q", "AQ84.J96.JT.K982", "K.873.Q874.AT763", "JT52.T4.9532.J54"}};

struct Stops {
    int UserCards = 0;
    int Waits = 0;
    int Continues = 0;
};

// A card the seat to play may play: the highest of the led suit, else its first card.
int LegalCard() {
    const HandText& h = Game.TableHands.seat[Game.SeatToPlay];
    for (int pass = 0; pass < 2; ++pass)
        for (int s : {Flow.LedSuit, int(Spades), int(Hearts), int(Diamonds), int(Clubs)}) {
            if (pass == 0 && (Game.TrickPos == 1 || s != Flow.LedSuit)) continue;
            unsigned mask = 0;
            MaskFromSuitText(h.suit[s].view(), mask);
            for (int r = 0; r < 13; ++r)
                if (mask & (1u << r)) return CardIndex(s, r);
        }
    return -1;
}

// Drives the deal as the window would until the score box is due.
Stops PlayToEnd() {
    Stops n;
    const int shown = Flow.ScoreBox.ShowCount;
    for (int guard = 0; guard < 500 && Flow.ScoreBox.ShowCount == shown; ++guard) {
        if (Flow.TimerArmed) {
            TimerTick();
        } else if (Game.WaitingEndOfTrick) {
            ++n.Waits;
            TableClick();
        } else if (Flow.View.ContinueBtn) {
            ++n.Continues;
            ContinueClick();
        } else if (Game.NextToAct == UserToAct) {
            ++n.UserCards;
            const int card = LegalCard();
            CardClick(CardNumberOf(MakeCardName(card / 13, card % 13, Opt.TenAsT())));
        } else {
            break;
        }
    }
    return n;
}

// The records of a finished deal agree with its play and its score.
void ExpectConsistentRecord(int position) {
    const int i = position - 1;
    EXPECT_EQ(Game.TricksNS + Game.TricksEW, 13);
    const int declaring = Partnership(Game.Declarer) == 0 ? Game.TricksNS : Game.TricksEW;
    EXPECT_EQ(Game.TricksDeclarer, declaring);
    const ScoreBreakdown s = ScoreDeal(Game.Contract, Game.Declarer, ScoringVulnerability(Opt.Language), declaring);
    EXPECT_EQ(Game.Records.Score[i], Partnership(Game.Declarer) == 0 ? s.Total : -s.Total);
    EXPECT_EQ(Game.Records.Contract[i], Game.Contract);
    int ns = 0;
    bool seen[52] = {};
    for (const PlayRecordRow& row : Game.PlayRecords.Deal[i].Trick) {
        for (const CardName& c : row.Card) {
            const int n = CardNumberOf(c);
            ASSERT_GE(n, 0);
            EXPECT_FALSE(seen[n]);
            seen[n] = true;
        }
        ns += (row.Winner == " N" || row.Winner == " S") ? 1 : 0;
    }
    EXPECT_EQ(ns, Game.TricksNS);
}

class ComputerPlayTest : public ::testing::Test {
protected:
    void StartSession(const DealText& deal, int dealer) {
        ResetSession();
        StoreDeal(1, deal, dealer);
        StartSessionOfDeals(1);
    }
    twtest::ProgramFolderFixture folder{"PlayLevel=1\r\n"};
    twtest::ScriptedUi& ui = folder.ui();
};

TEST_F(ComputerPlayTest, ComputerPlaysAllFourSeats) {
    Opt.PlayerMode = ModeNone;
    for (int& f : Opt.ControlFlags) f = 0;
    StartSession(NorthDeclares, North);
    AuctionStartClick();
    // Nobody is asked; the "Contract" window tells the computer's choice.
    EXPECT_EQ(ui.ContractDialogs, 0);
    ASSERT_EQ(ui.ContractsShown.size(), 1u);
    EXPECT_EQ(ui.ContractsShown[0], "6S  N");
    PlayStartClick();
    const Stops n = PlayToEnd();
    // Every trick, the last one too, waits for the Continue button.
    EXPECT_EQ(n.UserCards, 0);
    EXPECT_EQ(n.Waits, 0);
    EXPECT_EQ(n.Continues, 13);
    EXPECT_EQ(Flow.ScoreBox.ShowCount, 1);
    ExpectConsistentRecord(1);
}

TEST_F(ComputerPlayTest, UserPlaysSouthAgainstTheComputer) {
    StartSession(AllTricks, North);
    ui.Contracts = {"4S  "};
    AuctionStartClick();
    EXPECT_EQ(ui.ContractDialogs, 1);
    PlayStartClick();
    const Stops n = PlayToEnd();
    // South and the dummy: twelve tricks each by the user, then the last trick by itself;
    // every trick waits for a click.
    EXPECT_EQ(n.UserCards, 24);
    EXPECT_EQ(n.Waits, 13);
    EXPECT_EQ(n.Continues, 0);
    EXPECT_EQ(Game.TricksDeclarer, 13);
    EXPECT_EQ(Game.Records.Score[0], 510);
    ExpectConsistentRecord(1);
}

TEST_F(ComputerPlayTest, UserWhoStaysDummyContinuesEachTrick) {
    StartSession(NorthDeclares, North);
    ui.Answers = {BoxResult::No};  // the offer of the declarer's seat is declined
    AuctionStartClick();
    EXPECT_EQ(Opt.YourSeat, South);
    EXPECT_EQ(ui.ContractDialogs, 0);
    PlayStartClick();
    const Stops n = PlayToEnd();
    EXPECT_EQ(n.UserCards, 0);
    EXPECT_EQ(n.Waits, 0);
    EXPECT_EQ(n.Continues, 13);
    ExpectConsistentRecord(1);
    // The score box shows North-South's side, the user's.
    EXPECT_EQ(Flow.ScoreBox.Total, std::to_string(Game.Records.Score[0]));
}

}  // namespace

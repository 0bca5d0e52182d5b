#include "flow/game_flow.h"

#include <gtest/gtest.h>

#include "flow_support.h"
#include "score/score.h"

using namespace tw;
using twtest::DealText;
using twtest::ProgramFolderFixture;
using twtest::StoreDeal;

namespace {

// North holds every spade, South the top cards of the other suits: South declares and the
// declaring side takes every trick however the cards are played.
const DealText AllTricks{{"AKQJT98765432.-.-.-", "-.AKQJT.AKQJ.AKQJ", "-.98765432.T9876.-", "-.-.5432.T98765432"}};
// Every hand 10 points: passed out.
const DealText TwentyAll{{"AKQJ.432.432.432", "T98.AKQJ.765.765", "765.T98.AKQJ.T98", "432.765.T98.AKQJ"}};
// North (18) declares, South (11) is the dummy.
const DealText NorthDeclares{{"9763.AKQ52.AK6.Q", "AQ84.J96.JT.K982", "K.873.Q874.AT763", "JT52.T4.9532.J54"}};

int Cmd(MenuCmd c) { return Flow.View.MenuEnabled[static_cast<int>(c)]; }

// The user plays every seat.
void ControlAllSeats() {
    Opt.PlayerMode = ModeMulti;
    for (int& f : Opt.ControlFlags) f = 1;
}

// A card the seat to play may play: the highest of the led suit, else its first card.
int LegalCard() {
    const HandText& h = Game.TableHands.seat[Game.SeatToPlay];
    auto first = [&](int suit) {
        unsigned mask = 0;
        MaskFromSuitText(h.suit[suit].view(), mask);
        for (int r = 0; r < 13; ++r)
            if (mask & (1u << r)) return CardIndex(suit, r);
        return -1;
    };
    if (Game.TrickPos > 1 && first(Flow.LedSuit) >= 0) return first(Flow.LedSuit);
    for (int s : {Spades, Hearts, Diamonds, Clubs})
        if (first(s) >= 0) return first(s);
    return -1;
}

struct PlayCounts {
    int UserCards = 0;
    int Waits = 0;
};

// Drives the deal to its end as the window would: timer ticks, the user's cards (by name),
// clicks at the end of each trick. Stops when the score box is due or nothing moves.
PlayCounts PlayToEnd() {
    PlayCounts n;
    const int shown = Flow.ScoreBox.ShowCount;
    for (int guard = 0; guard < 500 && Flow.ScoreBox.ShowCount == shown; ++guard) {
        if (Flow.TimerArmed) {
            TimerTick();
        } else if (Game.WaitingEndOfTrick) {
            ++n.Waits;
            TableClick();
        } else if (Flow.View.ContinueBtn) {
            ContinueClick();
        } else if (Game.NextToAct == UserToAct) {
            ++n.UserCards;
            const CardName name = MakeCardName(LegalCard() / 13, LegalCard() % 13, true);
            CardClick(CardNumberOf(name));
        } else {
            break;
        }
    }
    return n;
}

class FlowTest : public ::testing::Test {
protected:
    void StartSession(std::initializer_list<std::pair<DealText, int>> deals) {
        ResetSession();
        int p = 0;
        for (const auto& [deal, dealer] : deals) StoreDeal(++p, deal, dealer);
        StartSessionOfDeals(p);
    }
    ProgramFolderFixture folder;
    twtest::ScriptedUi& ui = folder.ui();
};

TEST_F(FlowTest, SessionReadyWaitsForStartGame) {
    StartSession({{AllTricks, North}, {TwentyAll, East}});
    const TableView& v = Flow.View;
    EXPECT_EQ(Game.GamePhase, PhaseSessionReady);
    EXPECT_TRUE(v.AuctionStartBtn && v.ButtonBorder);
    EXPECT_EQ(v.AuctionStartTerm, 801);
    EXPECT_FALSE(v.SessionStartLabel || v.PlayStartBtn || v.ContinueBtn || v.HandsShown);
    EXPECT_EQ(v.BoardNo, Term(185));
    EXPECT_EQ(v.Dealer, "2 deals");
    EXPECT_EQ(v.Status[0], "Practice");
    EXPECT_EQ(v.Status[1], "2 deals");
    EXPECT_EQ(v.Status[2], Term(184) + "2");
    EXPECT_TRUE(Cmd(MenuCmd::NextBoard));
    EXPECT_TRUE(Cmd(MenuCmd::SelectBoard));
    EXPECT_FALSE(Cmd(MenuCmd::Rebid));
    EXPECT_FALSE(Cmd(MenuCmd::LastBoard));
}

TEST_F(FlowTest, UserDeclaresAndPlaysEverySeatByCardNames) {
    ControlAllSeats();
    StartSession({{AllTricks, North}, {TwentyAll, East}});
    ui.Contracts = {"4S  "};
    AuctionStartClick();

    // The point count, the declarer and the contract.
    EXPECT_EQ(Game.GamePhase, PhaseContract);
    EXPECT_EQ(Game.Hcp[North], 10);
    EXPECT_EQ(Game.Hcp[South], 30);
    EXPECT_EQ(Game.Hcp[East] + Game.Hcp[West], 0);
    EXPECT_EQ(Game.Declarer, South);
    EXPECT_EQ(Game.Dummy, North);
    EXPECT_EQ(ui.ContractDialogs, 1);
    EXPECT_TRUE(ui.ContractsShown.empty());
    EXPECT_EQ(Game.Contract, "4S  ");
    const TableView& v = Flow.View;
    EXPECT_TRUE(v.PlayStartBtn && v.ButtonBorder);
    EXPECT_EQ(v.BoardNo, "Deal No. 1");
    EXPECT_EQ(v.Dealer, "Dealer: North");
    EXPECT_EQ(v.ContractLabel, "Contract: ");
    EXPECT_EQ(v.ContractImage, 3 * 5 + 3);
    EXPECT_EQ(v.Declarer, "Declarer: South");

    PlayStartClick();
    EXPECT_EQ(Game.GamePhase, PhasePlay);
    EXPECT_TRUE(v.PlayPanel);
    EXPECT_FALSE(v.AuctionPanel);
    EXPECT_EQ(v.TargetLineTop, 218 - 12 * 10);
    TimerTick();
    EXPECT_EQ(Game.SeatToPlay, West);  // the declarer's left-hand opponent leads
    EXPECT_TRUE(v.SelectMark);

    const PlayCounts n = PlayToEnd();
    // Twelve tricks by the user, each waiting for a click; the last one plays by itself.
    EXPECT_EQ(n.UserCards, 48);
    EXPECT_EQ(n.Waits, 13);
    EXPECT_EQ(Game.TricksDeclarer, 13);
    EXPECT_EQ(v.TricksNS, 13);
    for (int b = 0; b < 13; ++b) EXPECT_EQ(v.Bar[b], BarYellow);

    // The deal's records.
    EXPECT_EQ(Game.Records.Contract[0], "4S  ");
    EXPECT_EQ(Game.Records.Declarer[0], South);
    EXPECT_EQ(Game.Records.Result[0], 7);
    EXPECT_EQ(Game.Records.Score[0], 510);
    const PlayRecord& record = Game.PlayRecords.Deal[0];
    for (const PlayRecordRow& row : record.Trick) {
        for (const CardName& c : row.Card) EXPECT_GE(CardNumberOf(c), 0);
        EXPECT_TRUE(row.Winner == " S" || row.Winner == " N");
    }

    // The score box and what the table shows after the deal.
    const ScoreBoxView& b = Flow.ScoreBox;
    EXPECT_EQ(b.ShowCount, 1);
    EXPECT_EQ(b.BoardNo, "Deal No. 1");
    EXPECT_EQ(b.Contract, "Contract: 4S  ");
    EXPECT_EQ(b.Declarer, "Declarer: South");
    EXPECT_EQ(b.MadeDown, "Made  13 tricks");
    EXPECT_EQ(b.TrickPt, "210");
    EXPECT_EQ(b.Game, "300");
    EXPECT_EQ(b.Undertrick, "0");
    EXPECT_EQ(b.Total, "510");
    EXPECT_TRUE(v.HandsExposed);
    EXPECT_TRUE(v.AuctionStartBtn);
    EXPECT_EQ(v.AuctionStartTerm, 160);
    EXPECT_TRUE(Cmd(MenuCmd::LastBoard));
}

struct SideCase {
    int Language, YourSeat;
    const char* TrickPt;
    const char* GameBonus;
    const char* Total;
    int StoredScore;
};

TEST_F(FlowTest, ScoreBoxShowsTheUsersSideAndJapaneseScoresBothVulnerable) {
    const SideCase cases[] = {
        {0, South, "210", "300", "510", 510},
        {0, East, "-210", "-300", "-510", 510},
        {1, North, "210", "500", "710", 710},
        {1, West, "-210", "-500", "-710", 710},
    };
    for (const SideCase& c : cases) {
        Opt.Language = c.Language;
        Opt.YourSeat = c.YourSeat;
        ControlAllSeats();
        StartSession({{AllTricks, North}});
        ui.Contracts = {"4S  "};
        AuctionStartClick();
        PlayStartClick();
        PlayToEnd();
        EXPECT_EQ(Flow.ScoreBox.TrickPt, c.TrickPt) << c.Language << " " << c.YourSeat;
        EXPECT_EQ(Flow.ScoreBox.Game, c.GameBonus) << c.Language << " " << c.YourSeat;
        EXPECT_EQ(Flow.ScoreBox.Total, c.Total) << c.Language << " " << c.YourSeat;
        EXPECT_EQ(Game.Records.Score[0], c.StoredScore) << c.Language << " " << c.YourSeat;
    }
}

TEST_F(FlowTest, PassedOutDealGoesStraightToTheScoreBox) {
    StartSession({{TwentyAll, East}, {AllTricks, South}});
    AuctionStartClick();
    const TableView& v = Flow.View;
    EXPECT_EQ(Game.Declarer, DeclarerPassedOut);
    EXPECT_EQ(Game.Contract, "P.O.");
    EXPECT_EQ(ui.ContractDialogs, 0);
    EXPECT_TRUE(ui.ContractsShown.empty());
    EXPECT_FALSE(v.PlayStartBtn);
    EXPECT_TRUE(v.AuctionStartBtn);
    EXPECT_TRUE(v.AuctionPanel);
    EXPECT_TRUE(v.HandsExposed);
    EXPECT_EQ(v.ContractLabel, Term(193));
    EXPECT_FALSE(v.ContractImageShown || v.DeclarerShown);
    EXPECT_EQ(Flow.ScoreBox.ShowCount, 1);
    EXPECT_EQ(Flow.ScoreBox.Contract, Term(193));
    EXPECT_EQ(Flow.ScoreBox.Total, "0");
    EXPECT_EQ(Game.Records.Declarer[0], DeclarerPassedOut);
    EXPECT_EQ(Game.Records.Contract[0], "P.O.");
    EXPECT_EQ(Game.Records.Score[0], 0);
    for (const PlayRecordRow& row : Game.PlayRecords.Deal[0].Trick) {
        for (const CardName& c : row.Card) EXPECT_EQ(c, "   ");
        EXPECT_EQ(row.Winner, "  ");
    }
    // The deal never played keeps its blank record.
    EXPECT_EQ(Game.Records.Declarer[1], DeclarerNotDecided);
    EXPECT_EQ(Game.Records.Contract[1], "    ");
}

TEST_F(FlowTest, DummyInNormalModeIsOfferedTheDeclarersSeat) {
    StartSession({{NorthDeclares, North}, {TwentyAll, East}});
    ui.Answers = {BoxResult::Yes};
    ui.Contracts = {"4S  "};
    AuctionStartClick();
    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(ui.Boxes[0], "Declarer: North\n" + Term(63));
    EXPECT_EQ(Opt.YourSeat, North);
    EXPECT_EQ(Opt.ControlFlags[North], 1);
    EXPECT_EQ(Opt.ControlFlags[South], 0);
    EXPECT_TRUE(Flow.SeatSwapped);
    EXPECT_EQ(Flow.View.SideLetter[PosBottom], "N");
    EXPECT_EQ(ui.ContractDialogs, 1);  // now the user names the contract
    EXPECT_FALSE(Cmd(MenuCmd::PlayerMode));
    EXPECT_FALSE(Cmd(MenuCmd::ChangeSeat));

    // Redo gives the seat back first; declining leaves the contract to the computer.
    ui.Answers = {BoxResult::No};
    RedoCommand();
    EXPECT_EQ(Opt.YourSeat, South);
    EXPECT_FALSE(Flow.SeatSwapped);
    EXPECT_EQ(ui.ContractDialogs, 1);
    ASSERT_EQ(ui.ContractsShown.size(), 1u);
    EXPECT_EQ(ui.ContractsShown[0], "6S  N");
    EXPECT_EQ(Flow.View.SideLetter[PosBottom], "S");
    EXPECT_TRUE(Cmd(MenuCmd::PlayerMode));
    EXPECT_TRUE(Flow.View.PlayStartBtn);
}

TEST_F(FlowTest, TheSeatToPlayIsMarkedAndTheUsersTurnNamed) {
    StartSession({{AllTricks, North}});
    ui.Contracts = {"4S  "};
    AuctionStartClick();
    int seat = -1;
    EXPECT_FALSE(TurnMarkShown(seat));  // no play yet
    PlayStartClick();
    ASSERT_TRUE(TurnMarkShown(seat));
    EXPECT_EQ(seat, West);
    EXPECT_EQ(StatusPrompt(), "");  // the computer's turn
    TimerTick();
    TimerTick();
    // West has led: the user plays the dummy's card.
    ASSERT_EQ(Game.NextToAct, UserToAct);
    ASSERT_TRUE(TurnMarkShown(seat));
    EXPECT_EQ(seat, North);
    EXPECT_EQ(Flow.View.DealerSideSeat, West);  // the leader keeps the yellow mark
    EXPECT_EQ(StatusPrompt(), Term(189) + ": North");
    CardClick(CardIndex(Hearts, RankAce));  // South's card while North is to play
    EXPECT_EQ(StatusPrompt(), Term(81));
    CancelAndExposeCommand();
    EXPECT_FALSE(TurnMarkShown(seat));
    EXPECT_EQ(StatusPrompt(), "");
}

TEST_F(FlowTest, IllegalCardIsRefused) {
    ControlAllSeats();
    StartSession({{AllTricks, North}});
    ui.Contracts = {"4S  "};
    AuctionStartClick();
    PlayStartClick();
    TimerTick();
    ASSERT_EQ(Game.SeatToPlay, West);
    const Hands before = Game.TableHands;
    CardClick(CardIndex(Spades, RankAce));  // North's card while West leads
    EXPECT_EQ(Flow.View.Status[4], Term(81));
    EXPECT_EQ(Game.TrickPos, 1);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(Flow.View.PlayedCard[p], -1);
    for (int s = 0; s < 4; ++s)
        for (int u = 0; u < 4; ++u) EXPECT_EQ(Game.TableHands.seat[s].suit[u], before.seat[s].suit[u]);
    EXPECT_TRUE(Flow.View.SelectMark);
    EXPECT_EQ(Flow.View.SelectPos, PosLeft);

    // West leads a club; South must follow with a club.
    CardClick(CardIndex(Clubs, RankTen));
    while (Flow.TimerArmed) TimerTick();
    CardClick(CardIndex(Spades, RankTwo));  // North has no club
    while (Flow.TimerArmed) TimerTick();
    CardClick(CardIndex(Diamonds, 4 + 1));  // East has no club: the nine of diamonds
    while (Flow.TimerArmed) TimerTick();
    ASSERT_EQ(Game.SeatToPlay, South);
    CardClick(CardIndex(Hearts, RankAce));
    EXPECT_EQ(Flow.View.Status[4], Term(81));
    EXPECT_EQ(Game.TrickPos, 4);
}

TEST_F(FlowTest, ArrowKeysWrapAndEnterPlaysTheMarkedCard) {
    ControlAllSeats();
    StartSession({{AllTricks, North}});
    ui.Contracts = {"4S  "};
    AuctionStartClick();
    PlayStartClick();
    TimerTick();
    const TableView& v = Flow.View;
    ASSERT_TRUE(v.SelectMark);
    // West leads: every card is selectable, the mark starts in the middle.
    EXPECT_EQ(v.SelectFirst, 0);
    EXPECT_EQ(v.SelectLast, 12);
    EXPECT_EQ(v.SelectIndex, 6);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(TableKeyDown(TableKey::Right));
    EXPECT_EQ(v.SelectIndex, 12);
    TableKeyDown(TableKey::Down);
    EXPECT_EQ(v.SelectIndex, 0);  // from the last to the first
    TableKeyDown(TableKey::Up);
    EXPECT_EQ(v.SelectIndex, 12);  // and back
    EXPECT_FALSE(TableKeyDown(TableKey::Other));

    const int marked = LayoutOfPosition(PosLeft).Spot[12].Card;
    EXPECT_TRUE(TableKeyDown(TableKey::Enter));
    EXPECT_EQ(v.PlayedCard[PosLeft], marked);
    while (Flow.TimerArmed) TimerTick();

    // Following a diamond lead: North holds none, so every card is selectable and the mark
    // starts in the middle; East holds five diamonds and starts on the last of them.
    EXPECT_EQ(Game.SeatToPlay, North);
    EXPECT_EQ(v.SelectPos, PosTop);
    EXPECT_EQ(v.SelectFirst, 0);
    EXPECT_EQ(v.SelectIndex, 6);
    EXPECT_TRUE(TableKeyDown(TableKey::Enter));
    while (Flow.TimerArmed) TimerTick();
    EXPECT_EQ(Game.SeatToPlay, East);
    EXPECT_EQ(v.SelectPos, PosRight);
    EXPECT_EQ(v.SelectFirst, 8);
    EXPECT_EQ(v.SelectLast, 12);
    EXPECT_EQ(v.SelectIndex, 12);
}

TEST_F(FlowTest, EndOfSessionAndSelectDealReplaysADeal) {
    ControlAllSeats();
    StartSession({{AllTricks, North}, {TwentyAll, East}});
    ui.Contracts = {"4S  ", "7N  "};
    AuctionStartClick();
    PlayStartClick();
    PlayToEnd();
    AuctionStartClick();  // the second deal passes out
    const TableView& v = Flow.View;
    EXPECT_TRUE(v.SessionStartLabel);
    EXPECT_FALSE(v.AuctionStartBtn || v.ButtonBorder);
    EXPECT_FALSE(Cmd(MenuCmd::NextBoard));
    EXPECT_TRUE(Cmd(MenuCmd::SelectBoard));
    EXPECT_EQ(Flow.ScoreBox.ShowCount, 2);

    ui.Selections = {1};
    SelectDealCommand();
    EXPECT_EQ(Game.DealPosition, 1);
    EXPECT_EQ(Game.GamePhase, PhaseContract);
    EXPECT_FALSE(v.SessionStartLabel);
    PlayStartClick();
    PlayToEnd();
    EXPECT_EQ(Game.Records.Contract[0], "7N  ");
    EXPECT_EQ(Game.Records.Score[0], 1520);
    EXPECT_EQ(Game.Records.Declarer[1], DeclarerPassedOut);

    ui.Selections = {0};  // Cancel changes nothing
    SelectDealCommand();
    EXPECT_EQ(Game.DealPosition, 1);
    EXPECT_EQ(Flow.ScoreBox.ShowCount, 3);
}

TEST_F(FlowTest, CancelAndExposeShowsTheDealWithoutScoring) {
    ControlAllSeats();
    StartSession({{AllTricks, North}, {TwentyAll, East}});
    ui.Contracts = {"4S  "};
    AuctionStartClick();
    PlayStartClick();
    TimerTick();
    CardClick(CardIndex(Clubs, RankTen));
    while (Flow.TimerArmed) TimerTick();
    CancelAndExposeCommand();
    const TableView& v = Flow.View;
    EXPECT_TRUE(v.HandsExposed);
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(v.PlayedCard[p], -1);
        EXPECT_EQ(LayoutOfPosition(p).Count, 13);
        EXPECT_TRUE(LayoutOfPosition(p).FaceUp);
    }
    EXPECT_EQ(Game.Records.Declarer[0], DeclarerNotDecided);
    EXPECT_EQ(Flow.ScoreBox.ShowCount, 0);
    EXPECT_TRUE(v.AuctionStartBtn);
    EXPECT_FALSE(Flow.TimerArmed);
}

TEST_F(FlowTest, ClosingWritesTheStopFlag) {
    EXPECT_TRUE(CloseProgram());
    EXPECT_EQ(folder.dir().Read("AUTOSTOP.FLG"), "STOP\r\n");
}

struct FaceCase {
    int PlayerMode;
    int Flags[4];
    int YourSeat, Declarer, Dummy;
    int DisplayAll;
    int Up[4];  // N S E W
};

TEST(FaceUp, WhichHandsAreShown) {
    const FaceCase cases[] = {
        // Normal mode before the declarer is known: only the user's hand.
        {ModeNormal, {0, 1, 0, 0}, South, DeclarerNotDecided, NoDummy, 0, {0, 1, 0, 0}},
        // The dummy shows from the moment the declarer is known.
        {ModeNormal, {0, 1, 0, 0}, South, East, West, 0, {0, 1, 0, 1}},
        // The user is the dummy: the declarer's hand shows too.
        {ModeNormal, {0, 1, 0, 0}, South, North, South, 0, {1, 1, 0, 0}},
        // Multi-control: the seats ticked and the dummy, not the user's own seat.
        {ModeMulti, {1, 0, 0, 0}, South, West, East, 0, {1, 0, 1, 0}},
        // Nobody controlled: the user's seat still shows.
        {ModeNone, {0, 0, 0, 0}, West, North, South, 0, {0, 1, 0, 1}},
        {ModeNormal, {0, 1, 0, 0}, South, East, West, 1, {1, 1, 1, 1}},
    };
    const Options saved = Opt;
    for (const FaceCase& c : cases) {
        Opt.PlayerMode = c.PlayerMode;
        for (int s = 0; s < 4; ++s) Opt.ControlFlags[s] = c.Flags[s];
        Opt.YourSeat = c.YourSeat;
        Opt.HandDisplayMode = c.DisplayAll;
        Game.Declarer = c.Declarer;
        Game.Dummy = c.Dummy;
        Flow.View.HandsExposed = false;
        for (int s = 0; s < 4; ++s) EXPECT_EQ(HandFaceUp(s), c.Up[s] == 1) << "case " << (&c - cases) << " seat " << s;
    }
    Opt = saved;
}

}  // namespace

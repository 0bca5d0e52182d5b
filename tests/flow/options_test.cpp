// Player Mode, Change Seat, Save Option Settings and hand files for practice, through the game
// flow.
#include <gtest/gtest.h>

#include <sstream>

#include "deal/hand_file.h"
#include "deal/pbn_file.h"
#include "flow/game_flow.h"
#include "model/settings.h"
#include "flow_support.h"
#include "support/failing_writes.h"

using namespace tw;
using twtest::DealText;
using twtest::Step;
using twtest::StepUntil;
using twtest::StoreDeal;

namespace {

// Each hand is four dot-separated suits of thirteen cards in all, with '-' marking a void. Twelve
// cards of the first suit sit in the first hand, and the ace of that suit sits alone in the last
// hand.
const DealText AceOfTrumps{{"KQJT98765432.-.-.2", "-.AKQJT.AKQJ.AKQJ", "-.98765432.T9876.-", "A.-.5432.T9876543"}};
// North (18) declares, South (11) is the dummy.
const DealText NorthDeclares{{"9763.AKQ52.AK6.Q", "AQ84.J96.JT.K982", "K.873.Q874.AT763", "JT52.T4.9532.J54"}};

// Reads the menu state kept in the flow's view, indexed by MenuCmd, so these tests need no window.
bool Enabled(MenuCmd c) { return Flow.View.MenuEnabled[static_cast<int>(c)]; }
// All three conditions must hold before a test acts for the user: the user is to act, no timer
// step is pending and no finished trick is waiting to be gathered.
bool UserTurn() { return Game.NextToAct == UserToAct && !Flow.TimerArmed && !Game.WaitingEndOfTrick; }

class OptionsTest : public ::testing::Test {
protected:
    // Two copies of the same deal are stored so that a second deal remains after the first.
    // AuctionStartClick then takes the contract from ui.Contracts when its dialog asks.
    void Start(const DealText& deal, int dealer) {
        ResetSession();
        StoreDeal(1, deal, dealer);
        StoreDeal(2, deal, dealer);
        StartSessionOfDeals(2);
        AuctionStartClick();
    }
    twtest::ProgramFolderFixture folder{"PlayLevel=1\r\n"};
    // ui is a reference into folder, so folder must stay declared above it, because members are
    // built in declaration order.
    twtest::ScriptedUi& ui = folder.ui();
};

TEST_F(OptionsTest, MultiControlWithNoSeatLetsTheComputerPlayEverySeat) {
    ui.Contracts = {"4S  "};
    Start(AceOfTrumps, North);
    PlayStartClick();
    ASSERT_TRUE(StepUntil([] { return Game.TrickNo == 2 && UserTurn(); }));
    ASSERT_TRUE(Enabled(MenuCmd::Claim));
    // The trick and the seat are taken before the switch so that the check below can find the card
    // the computer then played in the user's place.
    const int trick = Game.TrickNo, seat = Game.SeatToPlay;
    const int none[4] = {0, 0, 0, 0};
    // A multi-seat mode with no seat ticked is stored as ModeNone, and Claim and Concede go off
    // with it.
    PlayerModeCommand(ModeMulti, none);
    EXPECT_EQ(Opt.PlayerMode, ModeNone);
    EXPECT_FALSE(Enabled(MenuCmd::Claim));
    EXPECT_FALSE(Enabled(MenuCmd::Concede));
    // The computer goes on at once and plays every card to the end; each trick waits for Continue.
    EXPECT_FALSE(Game.Play.Trick[trick - 1].Card[PlayRecordColumnOfSeat(seat)].IsBlank());
    int userCards = 0, continues = 0;
    // Runs one Step at a time until the score box has been shown. It counts the steps where the
    // user would be to act and the steps where the Continue button is up, and Claim must stay off
    // at every step.
    while (Flow.ScoreBox.ShowCount == 0) {
        if (Game.NextToAct == UserToAct) ++userCards;
        if (Flow.View.ContinueBtn) ++continues;
        EXPECT_FALSE(Enabled(MenuCmd::Claim));
        ASSERT_TRUE(Step());
    }
    EXPECT_EQ(userCards, 0);
    EXPECT_EQ(continues, 12);
}

TEST_F(OptionsTest, ChangeSeatStartsTheDealInProgressAgain) {
    // In the contract phase the point count runs again: now the computer names the contract.
    ui.Contracts = {"4S  "};
    Start(AceOfTrumps, North);
    ASSERT_EQ(ui.ContractDialogs, 1);
    ASSERT_TRUE(Flow.View.PlayStartBtn);
    ChangeSeatCommand(West);
    // The seat changes at once, and the bottom of the table is relabelled W.
    EXPECT_EQ(Opt.YourSeat, West);
    EXPECT_EQ(Flow.View.SideLetter[PosBottom], "W");
    EXPECT_EQ(Game.GamePhase, PhaseContract);
    EXPECT_EQ(ui.ContractDialogs, 1);
    ASSERT_EQ(ui.ContractsShown.size(), 1u);
    EXPECT_TRUE(Flow.View.PlayStartBtn);

    // In the play the deal starts again from the opening lead.
    PlayStartClick();
    ASSERT_TRUE(StepUntil([] { return Game.TrickNo == 3; }));
    ChangeSeatCommand(East);
    EXPECT_EQ(Opt.YourSeat, East);
    // Only the new seat is marked as the user's: East's control flag is 1 and West's is back to 0.
    EXPECT_EQ(Opt.ControlFlags[East], 1);
    EXPECT_EQ(Opt.ControlFlags[West], 0);
    EXPECT_EQ(Game.TrickNo, 1);
    EXPECT_EQ(Game.TrickPos, 1);
    // The armed timer shows that the next action after the restart belongs to the computer, not to
    // the user.
    EXPECT_TRUE(Flow.TimerArmed);
    EXPECT_TRUE(Game.Play.Trick[0].Card[0].IsBlank());

    // A finished deal stays finished.
    ASSERT_TRUE(StepUntil([] { return Flow.ScoreBox.ShowCount > 0; }));
    ChangeSeatCommand(South);
    EXPECT_EQ(Opt.YourSeat, South);
    // Only the seat moves here: the Start Game button and the open hands stay, and no timer is
    // armed.
    EXPECT_TRUE(Flow.View.AuctionStartBtn);
    EXPECT_TRUE(Flow.View.HandsExposed);
    EXPECT_FALSE(Flow.TimerArmed);
}

TEST_F(OptionsTest, PlayerModeAndSeatStayFixedOnceTheUserTookTheDeclarersSeat) {
    // The scripted Yes puts the user in North, the declarer's seat, for this deal; the check after
    // the next Start Game shows South again.
    ui.Answers = {BoxResult::Yes};
    ui.Contracts = {"4H  "};
    Start(NorthDeclares, North);
    ASSERT_EQ(Opt.YourSeat, North);
    PlayStartClick();
    ASSERT_TRUE(StepUntil([] { return Game.TrickNo == 2; }));
    EXPECT_FALSE(Enabled(MenuCmd::PlayerMode));
    EXPECT_FALSE(Enabled(MenuCmd::ChangeSeat));
    // With both commands off, both calls are ignored, and the seat, the mode and the trick all
    // stay as they were.
    ChangeSeatCommand(East);
    const int all[4] = {1, 1, 1, 1};
    PlayerModeCommand(ModeMulti, all);
    EXPECT_EQ(Opt.YourSeat, North);
    EXPECT_EQ(Opt.PlayerMode, ModeNormal);
    EXPECT_EQ(Game.TrickNo, 2);
    // The next deal gives the seat back.
    ASSERT_TRUE(StepUntil([] { return Flow.ScoreBox.ShowCount > 0; }));
    AuctionStartClick();
    EXPECT_EQ(Opt.YourSeat, South);
}

// One save run: whether the seat was swapped for the deal, and the full settings text expected
// afterwards.
struct SaveCase {
    bool Swapped;
    const char* Expected;
};

TEST_F(OptionsTest, SaveOptionSettingsWritesItsElevenKeysOnly) {
    // Keys the save does not write (T-10, ShowInfo, CardBackType), the comment line and the whole
    // [Other] section must come through byte for byte.
    const std::string before =
        "[Tarnwick]\r\nLanguage=0\r\nSymbolNo=0\r\nYourSeat=1\r\nT-10=2\r\n; mine\r\nShowInfo=1\r\n"
        "PlayLevel=1\r\nCardBackType=3\r\n[Other]\r\nYourSeat=9\r\n";
    // Eleven keys are written: YourSeat, PlayLevel, PlayerMode, the four Control keys,
    // HandDisplayMode, ShowHCPMode, TrustSignals and LeadFromAK. Existing keys change in place,
    // and new ones follow the last line of [Tarnwick], before [Other].
    const SaveCase cases[] = {
        {false,
         "[Tarnwick]\r\nLanguage=0\r\nSymbolNo=0\r\nYourSeat=0\r\nT-10=2\r\n; mine\r\nShowInfo=1\r\nPlayLevel=3\r\n"
         "CardBackType=3\r\nPlayerMode=1\r\nControlNorth=1\r\nControlSouth=0\r\nControlEast=0\r\nControlWest=0\r\n"
         "HandDisplayMode=1\r\nShowHCPMode=1\r\nTrustSignals=1\r\nLeadFromAK=1\r\n[Other]\r\nYourSeat=9\r\n"},
        // The declarer's seat taken for one deal is not saved: the user's own seat is.
        {true,
         "[Tarnwick]\r\nLanguage=0\r\nSymbolNo=0\r\nYourSeat=1\r\nT-10=2\r\n; mine\r\nShowInfo=1\r\nPlayLevel=3\r\n"
         "CardBackType=3\r\nPlayerMode=1\r\nControlNorth=0\r\nControlSouth=1\r\nControlEast=0\r\nControlWest=0\r\n"
         "HandDisplayMode=1\r\nShowHCPMode=1\r\nTrustSignals=1\r\nLeadFromAK=1\r\n[Other]\r\nYourSeat=9\r\n"},
    };
    for (const SaveCase& c : cases) {
        // The file is rewritten before each case so the second save starts from the same text and
        // not from the first one's result.
        folder.dir().Write("TW.INI", before);
        Opt.YourSeat = North;
        Opt.PlayerMode = ModeNormal;
        // Control flags are derived from the seat and the mode, so they are recomputed after both
        // are set.
        RecomputeControlFlags(Opt);
        Opt.HandDisplayMode = Opt.ShowHCPMode = 1;
        Opt.TrustSignals = Opt.LeadFromAK = 1;
        // ShowInfo and T10 are set to differ from their file values, so an unchanged file line
        // shows that the save left those keys alone.
        Opt.ShowInfo = 0;
        Opt.T10 = 1;
        // LevelCommand(3) is what puts PlayLevel=3 into the saved text.
        LevelCommand(3);
        Flow.SeatSwapped = c.Swapped;
        EXPECT_TRUE(SaveOptionSettingsCommand());
        EXPECT_EQ(folder.dir().Read("TW.INI"), c.Expected) << c.Swapped;
    }
    EXPECT_TRUE(ui.Boxes.empty());
}

TEST_F(OptionsTest, ASaveThatFailsPartWayKeepsTheSettingsFileAndSaysSo) {
    const std::string before = "[Tarnwick]\r\nLanguage=0\r\nPlayLevel=1\r\n; the user's own notes\r\n";
    folder.dir().Write("TW.INI", before);
    LevelCommand(3);
    {
        // The failing writes are active only inside this block, so the read below sees the file as
        // it is on disk.
        twtest::FailingWrites full(20);
        EXPECT_FALSE(SaveOptionSettingsCommand());
    }
    // After the failed save the file must keep its old text, including the user's comment line.
    EXPECT_EQ(folder.dir().Read("TW.INI"), before);
    ASSERT_EQ(ui.Boxes.size(), 1u);
    // One message names the settings file by its full path.
    EXPECT_EQ(ui.Boxes[0], Term(32) + "\n" + SettingsPath());
}

// A hand file (or a PBN file) of the deals with the given numbers and dealers.
std::string HandFile(std::initializer_list<std::pair<int, int>> deals, bool pbn = false) {
    // Every deal gets the cards of AceOfTrumps, and only the number and the dealer vary. No more
    // than MaxDeals pairs fit in d.
    HandFileDeal d[MaxDeals];
    int n = 0;
    for (const auto& [number, dealer] : deals) {
        d[n].Number = number;
        d[n].Dealer = static_cast<std::uint8_t>(dealer);
        for (int seat = 0; seat < 4; ++seat)
            for (int suit = 0; suit < 4; ++suit)
                d[n].Masks[seat][suit] = twtest::SuitMask(AceOfTrumps.Seat[seat], suit);
        ++n;
    }
    return pbn ? PbnFileText(d, n, false) : HandFileText(d, n, false, true);
}

TEST_F(OptionsTest, HandFileForPractice) {
    // A good file: its deal numbers and dealers.
    const std::string good = folder.dir().Write("good.hnd", HandFile({{5, East}, {9, West}}));
    // Loading leaves the table in PhaseSessionReady, with one session deal per file entry.
    EXPECT_TRUE(LoadHandFileCommand(good));
    EXPECT_EQ(Game.GamePhase, PhaseSessionReady);
    EXPECT_EQ(Game.NumberOfDeals, 2);
    EXPECT_EQ(Flow.View.Status[1], "2 " + Term(183));
    EXPECT_TRUE(Flow.View.AuctionStartBtn);
    ui.Contracts = {"4S  ", "4S  "};
    AuctionStartClick();
    EXPECT_EQ(Game.Dealer, East);
    // The board label shows the number stored in the file, 5, not the deal's position in the
    // session.
    EXPECT_EQ(Flow.View.BoardNo, Term(186) + " 5");
    PlayStartClick();
    ASSERT_TRUE(StepUntil([] { return Game.TrickNo == 2; }));
    // Next Deal in the middle of the play moves on to the file's second deal, number 9, dealt by
    // West.
    NextDealCommand();
    EXPECT_EQ(Game.Dealer, West);
    EXPECT_EQ(Flow.View.BoardNo, Term(186) + " 9");

    // A bad file: the reader's message, and a table without a session.
    std::string text = HandFile({{1, North}});
    // The first card of the first hand becomes X, so the file no longer holds a valid hand.
    text.replace(text.find("KQJT98765432"), 1, "X");
    const std::string bad = folder.dir().Write("bad.hnd", text);
    ui.Boxes.clear();
    EXPECT_FALSE(LoadHandFileCommand(bad));
    ASSERT_EQ(ui.Boxes.size(), 1u);
    // Only the start and the end of the message are fixed: Term(46) comes first and Term(41) last,
    // with the reader's own detail between.
    EXPECT_EQ(ui.Boxes[0].substr(0, Term(46).size()), Term(46));
    EXPECT_EQ(ui.Boxes[0].substr(ui.Boxes[0].size() - Term(41).size()), Term(41));
    const TableView& v = Flow.View;
    // A failed load also throws away the session loaded above. No phase, hand, button, played card
    // or timer is left, and Practice is on to start again.
    EXPECT_EQ(Game.GamePhase, PhaseIdle);
    EXPECT_FALSE(v.HandsShown || v.PlayPanel || v.ContractLabelShown || v.ContractImageShown || v.AuctionStartBtn ||
                 v.PlayStartBtn || v.SelectMark);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(v.PlayedCard[p], -1);
    EXPECT_TRUE(v.SessionStartLabel);
    EXPECT_EQ(v.Status[1], "");  // no deals on the table
    EXPECT_FALSE(Flow.TimerArmed);
    EXPECT_FALSE(Enabled(MenuCmd::NextBoard));
    EXPECT_FALSE(Enabled(MenuCmd::Hint));
    EXPECT_TRUE(Enabled(MenuCmd::Practice));
}

TEST_F(OptionsTest, PbnFileForPractice) {
    // The same two deals are written as PBN, and the same load command accepts them.
    const std::string good = folder.dir().Write("good.pbn", HandFile({{5, East}, {9, West}}, true));
    EXPECT_TRUE(LoadHandFileCommand(good));
    EXPECT_EQ(Game.NumberOfDeals, 2);
    ui.Contracts = {"4S  "};
    AuctionStartClick();
    EXPECT_EQ(Game.Dealer, East);
    EXPECT_EQ(Flow.View.BoardNo, Term(186) + " 5");

    ui.Boxes.clear();
    EXPECT_FALSE(LoadHandFileCommand(folder.dir().Write("bad.txt", "% PBN 2.1\r\n[Deal \"N:AKQ\"]\r\n")));
    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(ui.Boxes[0], Term(700) + "\n" + "Line 2: [[Deal \"N:AKQ\"]]\n" + Term(703));
    EXPECT_EQ(Game.GamePhase, PhaseIdle);
}

}  // namespace

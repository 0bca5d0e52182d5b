// Hint, Undo, Replay, claims and concessions, and the menu rules, played through the game flow
// against the engine at level 1.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <sstream>
#include <string>

#include "flow/game_flow.h"
#include "flow_support.h"
#include "platform/platform.h"
#include "score/score.h"

using namespace tw;
using twtest::DealText;
using twtest::Step;
using twtest::StepUntil;
using twtest::StoreDeal;

namespace {

// North holds every spade, South the top cards of the other suits: South declares and the
// declaring side takes every trick however the cards are played.
const DealText AllTricks{{"AKQJT98765432.-.-.-", "-.AKQJT.AKQJ.AKQJ", "-.98765432.T9876.-", "-.-.5432.T98765432"}};
// The same with West's ace of spades: the defenders always take one trick with it.
const DealText AceOfTrumps{{"KQJT98765432.-.-.2", "-.AKQJT.AKQJ.AKQJ", "-.98765432.T9876.-", "A.-.5432.T9876543"}};
// North (18) declares, South (11) is the dummy; the computer names 6S.
const DealText NorthDeclares{{"9763.AKQ52.AK6.Q", "AQ84.J96.JT.K982", "K.873.Q874.AT763", "JT52.T4.9532.J54"}};

// East (15) declares 3NT; South makes the opening lead.
const DealText EastDeclares{{"76.7654.T98.KJT9", "T98.T98.AJ76.AQ8", "AKJ2.KQ3.Q32.432", "Q543.AJ2.K54.765"}};

// Compares the whole struct byte by byte, so two values are equal only if every byte matches.
bool SameLengths(const InferredLengths& a, const InferredLengths& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Hands match when each seat's four suit holdings compare equal.
bool SameHands(const Hands& a, const Hands& b) {
    for (int s = 0; s < 4; ++s)
        for (int u = 0; u < 4; ++u)
            if (!(a.seat[s].suit[u] == b.seat[s].suit[u])) return false;
    return true;
}

// Records match when every trick has the same four cards and the same winner, blank cells
// included.
bool SameRecord(const PlayRecord& a, const PlayRecord& b) {
    for (int t = 0; t < TrickCount; ++t) {
        for (int c = 0; c < 4; ++c)
            if (!(a.Trick[t].Card[c] == b.Trick[t].Card[c])) return false;
        if (!(a.Trick[t].Winner == b.Trick[t].Winner)) return false;
    }
    return true;
}

// Where the play stands, as the table shows it.
struct Spot {
    int TrickNo, TrickPos, SeatToPlay, NextToAct;
    // Played is indexed by screen position, as Flow.View.PlayedCard is, not by seat.
    int Played[4];
    Hands Table;
};

Spot Here() {
    Spot s{Game.TrickNo, Game.TrickPos, Game.SeatToPlay, Game.NextToAct, {}, Game.TableHands};
    for (int p = 0; p < 4; ++p) s.Played[p] = Flow.View.PlayedCard[p];
    return s;
}

// Each field is compared with EXPECT, so every difference is reported, not just the first.
void ExpectSameSpot(const Spot& a, const Spot& b) {
    EXPECT_EQ(a.TrickNo, b.TrickNo);
    EXPECT_EQ(a.TrickPos, b.TrickPos);
    EXPECT_EQ(a.SeatToPlay, b.SeatToPlay);
    EXPECT_EQ(a.NextToAct, b.NextToAct);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(a.Played[p], b.Played[p]) << "position " << p;
    EXPECT_TRUE(SameHands(a.Table, b.Table));
}

// Reads the menu state of the flow's view, indexed by MenuCmd; no window is involved.
bool Enabled(MenuCmd c) { return Flow.View.MenuEnabled[static_cast<int>(c)]; }

// The user's turn, with nothing else pending.
bool UserTurn() { return Game.NextToAct == UserToAct && !Flow.TimerArmed && !Game.WaitingEndOfTrick; }

class PlayCommandsTest : public ::testing::Test {
protected:
    // One deal: Start Game (the user names contract when asked) and Start Play.
    void Start(const DealText& deal, int dealer, const char* contract = "4S  ") {
        // Each Start begins a fresh one-deal session, so a test can play the same deal again after
        // Reference.
        ResetSession();
        StoreDeal(1, deal, dealer);
        StartSessionOfDeals(1);
        // The contract text is handed to the scripted dialog before Start Game asks for it.
        ui.Contracts = {contract};
        AuctionStartClick();
        PlayStartClick();
    }
    // The play record of the deal played to its end without any command.
    PlayRecord Reference(const DealText& deal, int dealer) {
        // Reference always uses the default contract text, so any test comparing with it must
        // start with that default too.
        Start(deal, dealer);
        EXPECT_TRUE(StepUntil([] { return Flow.ScoreBox.ShowCount > 0; }));
        const PlayRecord r = Game.PlayRecords.Deal[0];
        // ShowCount is set back to 0 so that a later wait on ShowCount > 0 waits for the next
        // score box and not this one.
        Flow.ScoreBox.ShowCount = 0;
        return r;
    }
    void FinishAndCompare(const PlayRecord& reference) {
        // Waiting for the count to pass its present value, rather than for any value above 0, lets
        // this run after a deal already scored once, as in Replay after the deal.
        const int shown = Flow.ScoreBox.ShowCount;
        ASSERT_TRUE(StepUntil([&] { return Flow.ScoreBox.ShowCount > shown; }));
        EXPECT_TRUE(SameRecord(Game.PlayRecords.Deal[0], reference));
    }
    twtest::ProgramFolderFixture folder{"PlayLevel=1\r\n"};
    // ui refers into folder, so folder is declared first, because members are built in declaration
    // order.
    twtest::ScriptedUi& ui = folder.ui();
};

TEST_F(PlayCommandsTest, HintInTheMiddleOfATrickReturnsToTheSamePlace) {
    // The reference is taken first; then the deal starts again from scratch and the hint
    // interrupts it.
    const PlayRecord reference = Reference(AceOfTrumps, North);
    Start(AceOfTrumps, North);
    ASSERT_TRUE(StepUntil([] { return Game.TrickNo == 3 && Game.TrickPos > 1 && UserTurn(); }));
    const Spot before = Here();
    ui.Boxes.clear();
    HintCommand();

    ASSERT_EQ(ui.Boxes.size(), 1u);
    // The hint box is Term(52) and two blanks, followed by at least two more characters.
    const std::string prefix = Term(52) + "  ";
    ASSERT_EQ(ui.Boxes[0].substr(0, prefix.size()), prefix);
    EXPECT_GE(ui.Boxes[0].size(), prefix.size() + 2);
    ExpectSameSpot(Here(), before);
    // The hint leaves no replay mode behind.
    EXPECT_EQ(Game.ReplayMode, 0);
    EXPECT_TRUE(Flow.View.SelectMark);
    EXPECT_TRUE(Flow.View.DealerSide);
    // In mid-trick the dealer-side marker points at the trick's leader. At the start of a trick it
    // points at the seat to play instead, as the next test checks.
    EXPECT_EQ(Flow.View.DealerSideSeat, Game.Leader);
    if (Flow.TimerArmed) TimerTick();  // a tick with the user to play changes nothing
    ExpectSameSpot(Here(), before);
    EXPECT_EQ(Opt.PlayerMode, ModeNormal);
    // The hint does not change who plays what: only South is marked for the user.
    EXPECT_EQ(Opt.ControlFlags[South], 1);
    EXPECT_EQ(Opt.ControlFlags[West] + Opt.ControlFlags[North] + Opt.ControlFlags[East], 0);
    EXPECT_TRUE(Enabled(MenuCmd::Hint));
    // The computer seats play the cards they played without the hint.
    FinishAndCompare(reference);
}

TEST_F(PlayCommandsTest, AHintLeavesNothingInWhatTheComputerInfers) {
    Start(EastDeclares, North, "");
    ASSERT_EQ(Game.Declarer, East);
    ASSERT_TRUE(StepUntil([] { return UserTurn(); }));
    // At the opening lead: the hinted card is not the one led.
    const InferredLengths atLead = GetInferredLengths();
    HintCommand();
    EXPECT_TRUE(SameLengths(GetInferredLengths(), atLead));
    ASSERT_TRUE(StepUntil([] { return UserTurn(); }));
    // The user leads the heart ten, and TrickPos 2 confirms that one card is on the table.
    CardClick(CardIndex(Hearts, RankTen));
    ASSERT_EQ(Game.TrickPos, 2);
    // Replay after the lead must bring the inferred lengths back to what they were at the lead.
    ReplayCommand();
    EXPECT_TRUE(SameLengths(GetInferredLengths(), atLead));
    // In the middle of the play.
    ASSERT_TRUE(StepUntil([] { return Game.TrickNo == 3 && UserTurn(); }));
    // The same check runs deeper in the play, once the user is to act in trick 3.
    const InferredLengths later = GetInferredLengths();
    HintCommand();
    EXPECT_TRUE(SameLengths(GetInferredLengths(), later));
}

TEST_F(PlayCommandsTest, HintAtTheStartOfATrickLeavesTheTableEmpty) {
    Start(AceOfTrumps, North);
    ASSERT_TRUE(StepUntil([] { return Game.TrickNo == 4 && Game.TrickPos == 1 && UserTurn(); }));
    const Spot before = Here();
    HintCommand();
    ExpectSameSpot(Here(), before);
    // With no card yet in the trick, every screen position is -1 and no trick is waiting to be
    // gathered.
    for (int p = 0; p < 4; ++p) EXPECT_EQ(Flow.View.PlayedCard[p], -1);
    EXPECT_FALSE(Game.WaitingEndOfTrick);
    EXPECT_TRUE(Flow.View.SelectMark);
    EXPECT_TRUE(Flow.View.DealerSide);
    EXPECT_EQ(Flow.View.DealerSideSeat, Game.SeatToPlay);
}

TEST_F(PlayCommandsTest, UndoToThePreviousTrickToTheOpenOneAndToTheStart) {
    const PlayRecord reference = Reference(AceOfTrumps, North);
    Start(AceOfTrumps, North);

    // The user leads trick 5 and has not played yet: back to the start of trick 4, with trick
    // 3 on the table.
    ASSERT_TRUE(StepUntil([] { return Game.TrickNo == 5 && Game.TrickPos == 1 && UserTurn(); }));
    UndoCommand();
    EXPECT_EQ(Game.TrickNo, 4);
    EXPECT_EQ(Game.TrickPos, 1);
    EXPECT_EQ(Game.ReplayMode, 0);
    EXPECT_EQ(Opt.PlayerMode, ModeNormal);
    // The play-record columns are South, West, North and East in that order.
    // ViewTable[Opt.YourSeat][seat] turns a seat into the screen position to look at.
    const int columnSeat[4] = {South, West, North, East};
    for (int c = 0; c < 4; ++c) {
        const int seat = columnSeat[c];
        // Trick index 2 is trick 3, the one left showing on the table after the undo.
        EXPECT_EQ(Flow.View.PlayedCard[ViewTable[Opt.YourSeat][seat]], CardNumberOf(reference.Trick[2].Card[c]));
    }
    // Tricks before the reopened one keep their recorded cards, and later ones are cleared; only
    // column 0 is checked.
    for (int t = 0; t < 3; ++t) EXPECT_TRUE(Game.Play.Trick[t].Card[0] == reference.Trick[t].Card[0]);
    for (int t = 3; t < TrickCount; ++t) EXPECT_TRUE(Game.Play.Trick[t].Card[0].IsBlank()) << t;
    // Three finished tricks stay counted between the two sides.
    EXPECT_EQ(Game.TricksNS + Game.TricksEW, 3);
    EXPECT_EQ(Game.NextToAct, UserToAct);
    EXPECT_TRUE(Flow.View.SelectMark);
    EXPECT_FALSE(Flow.TimerArmed);  // the user's lead gathers the trick
    EXPECT_EQ(Flow.View.DealerSideSeat, Game.SeatToPlay);

    // The user leads trick 4, then takes it back: the open trick starts again.
    Step();
    // Stops when the user is to act again at position 3 of the same trick.
    ASSERT_TRUE(StepUntil([] { return Game.TrickPos == 3 && UserTurn(); }));
    UndoCommand();
    EXPECT_EQ(Game.TrickNo, 4);
    EXPECT_EQ(Game.TrickPos, 1);

    // Two more tricks back, then the user's first card of the deal taken back: the play starts
    // again from the opening lead.
    UndoCommand();
    UndoCommand();
    ASSERT_EQ(Game.TrickNo, 2);
    // Replay starts over from the opening lead, so the user's first card of the deal can then be
    // taken back.
    ReplayCommand();
    ASSERT_TRUE(StepUntil([] { return Game.TrickPos == 3; }));  // the dummy has played to trick 1
    ASSERT_TRUE(Flow.UserPlayedInTrick);
    UndoCommand();
    EXPECT_EQ(Game.TrickNo, 1);
    EXPECT_EQ(Game.TrickPos, 1);
    // The timer is armed because the opening lead falls to the computer.
    EXPECT_TRUE(Flow.TimerArmed);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(Flow.View.PlayedCard[p], -1);
    for (const PlayRecordRow& row : Game.Play.Trick) EXPECT_TRUE(row.Card[0].IsBlank() && row.Card[1].IsBlank());
    // The computer then plays the deal out exactly as in the reference.
    FinishAndCompare(reference);
}

TEST_F(PlayCommandsTest, UndoWithTheComputerToLeadGoesOnByItself) {
    Opt.YourSeat = East;
    // Control flags are recomputed because they follow the seat just set.
    RecomputeControlFlags(Opt);
    Start(NorthDeclares, North);
    ASSERT_EQ(Game.Declarer, North);
    // A trick is under way that East has not played to, and the computer won the trick two
    // before it: Undo goes back to the start of the trick before, which the computer leads.
    ASSERT_TRUE(StepUntil([] {
        // Winner holds two characters with the seat letter second. Index TrickNo - 3 is the trick
        // two before the current one.
        return Game.TrickNo >= 3 && Game.TrickPos > 1 && UserTurn() &&
               Game.Play.Trick[Game.TrickNo - 3].Winner[1] != 'E';
    }));
    const int trick = Game.TrickNo;
    const char w = Game.Play.Trick[trick - 3].Winner[1];
    // East is ruled out by the wait above, so any letter other than N or S means West.
    const int leader = w == 'N' ? North : w == 'S' ? South : West;
    UndoCommand();
    // Worked case: at trick 5, Undo reopens trick 4, and the winner of trick 3 (index 2) leads it.
    EXPECT_EQ(Game.TrickNo, trick - 1);
    EXPECT_EQ(Game.SeatToPlay, leader);
    EXPECT_EQ(Game.NextToAct, ComputerToAct);
    // Trick 1 stays in view for a moment, then the computer leads trick 2.
    int shown = 0;
    for (int p = 0; p < 4; ++p) shown += Flow.View.PlayedCard[p] >= 0;
    EXPECT_EQ(shown, 4);
    EXPECT_TRUE(Flow.TimerArmed);
    // The interval is above 5, so the finished trick stays in view before the computer's lead.
    EXPECT_GT(Flow.TimerInterval, 5);
    EXPECT_FALSE(Game.WaitingEndOfTrick);
    TimerTick();
    EXPECT_EQ(Game.TrickPos, 2);
    // After the tick only the leader's screen position, as seen from East, holds a card.
    for (int p = 0; p < 4; ++p) EXPECT_EQ(Flow.View.PlayedCard[p] >= 0, p == ViewTable[East][leader]);
    // The deal still plays through to its score box after the undo.
    EXPECT_TRUE(StepUntil([] { return Flow.ScoreBox.ShowCount > 0; }));
}

TEST_F(PlayCommandsTest, ReplayStartsFromTheOpeningLeadDuringAndAfterThePlay) {
    const PlayRecord reference = Reference(AceOfTrumps, North);
    Start(AceOfTrumps, North);
    // Trick 6 is reached, so Replay throws away the five finished tricks.
    ASSERT_TRUE(StepUntil([] { return Game.TrickNo == 6; }));
    ReplayCommand();
    EXPECT_EQ(Game.TrickNo, 1);
    EXPECT_EQ(Game.TrickPos, 1);
    EXPECT_EQ(Game.TricksNS + Game.TricksEW, 0);
    // The view's trick count is reset along with the game's.
    EXPECT_EQ(Flow.View.TricksNS, 0);
    EXPECT_TRUE(Flow.TimerArmed);
    for (const PlayRecordRow& row : Game.Play.Trick) EXPECT_TRUE(row.Card[0].IsBlank());
    FinishAndCompare(reference);

    // After the deal: the same deal once more, scored again at its end.
    ASSERT_TRUE(Enabled(MenuCmd::Replay));
    ReplayCommand();
    // None of the after-deal items show while the deal is played again.
    EXPECT_FALSE(Flow.View.AuctionStartBtn || Flow.View.SessionStartLabel || Flow.View.HandsExposed);
    FinishAndCompare(reference);
    // There are two score boxes: one for the first play and one for the replay.
    EXPECT_EQ(Flow.ScoreBox.ShowCount, 2);
}

TEST_F(PlayCommandsTest, ClaimRefusedByTheEngineThenAcceptedWhenValid) {
    Start(AceOfTrumps, North);
    ASSERT_TRUE(StepUntil([] { return UserTurn(); }));
    ASSERT_TRUE(Enabled(MenuCmd::Claim));
    const Spot before = Here();
    ui.Boxes.clear();
    // At the user's first turn the engine refuses the claim with one Term(50) box, and the play is
    // left exactly as it was.
    ClaimCommand();
    ASSERT_EQ(ui.Boxes.size(), 1u);
    EXPECT_EQ(ui.Boxes[0], Term(50));
    ExpectSameSpot(Here(), before);
    // A refused claim leaves ClaimLock off, so the play goes on normally.
    EXPECT_FALSE(Flow.ClaimLock);

    // Each turn of the user's another F2, until the defenders' ace is gone.
    int refused = 1;
    while (Game.NextToAct != PlayOver) {
        ASSERT_TRUE(StepUntil([] { return UserTurn() || Game.NextToAct == PlayOver; }));
        if (Game.NextToAct == PlayOver) break;
        ui.Boxes.clear();
        ClaimCommand();
        if (!ui.Boxes.empty()) {
            ++refused;
            Step();
        }
    }
    // More than one refusal shows that the engine kept refusing while the ace was out.
    EXPECT_GT(refused, 1);
    EXPECT_EQ(Game.TricksEW, 1);  // the ace of spades
    EXPECT_EQ(Game.TricksDeclarer, 12);
    EXPECT_LE(Game.TrickNo, TrickCount);  // the claim came before the last trick
    ASSERT_TRUE(StepUntil([] { return Flow.ScoreBox.ShowCount > 0; }));
    EXPECT_EQ(Game.Records.Result[0], 6);
    // All hands are shown once the claimed deal is scored.
    EXPECT_TRUE(Flow.View.HandsExposed);
}

TEST_F(PlayCommandsTest, ConcessionAtTheStartOfTrickNine) {
    Opt.PlayerMode = ModeMulti;
    // ModeMulti with all four flags set gives every seat to the user.
    for (int& f : Opt.ControlFlags) f = 1;
    Start(AllTricks, North);
    ASSERT_TRUE(StepUntil([] { return Game.TrickNo == 9; }));
    ASSERT_EQ(Game.TrickPos, 1);
    // Conceding at position 1 of trick 9 gives the remaining five tricks to the defenders.
    ConcedeCommand();
    EXPECT_EQ(Game.NextToAct, PlayOver);
    EXPECT_TRUE(Flow.View.ClaimFaceUp);
    ASSERT_TRUE(StepUntil([] { return Flow.ScoreBox.ShowCount > 0; }));
    // Worked case: the declaring side took all 8 tricks played, so NS shows 8 and EW the conceded
    // 5, 13 in all. Bars 8 to 12 turn red for the conceded tricks.
    EXPECT_EQ(Game.TricksDeclarer, 8);
    EXPECT_EQ(Flow.View.TricksNS, 8);
    EXPECT_EQ(Flow.View.TricksEW, 5);
    for (int b = 8; b < 13; ++b) EXPECT_EQ(Flow.View.Bar[b], BarRed);
    EXPECT_EQ(Game.Records.Result[0], -2);
    EXPECT_EQ(Game.Records.Score[0], -100);

    const PlayRecord& r = Game.PlayRecords.Deal[0];
    // Tricks 1 to 8 hold real cards in column 0.
    for (int t = 0; t < 8; ++t) EXPECT_GE(CardNumberOf(r.Trick[t].Card[0]), 0);
    // The concession marker is spread over the four three-character cells of trick 9, with " -" as
    // its winner. Every later row holds " - " in each cell.
    const char* marker[4] = {"C o", "n c", "e d", "e  "};
    for (int c = 0; c < 4; ++c) EXPECT_EQ(r.Trick[8].Card[c], marker[c]);
    EXPECT_EQ(r.Trick[8].Winner, " -");
    for (int t = 9; t < 13; ++t) {
        for (int c = 0; c < 4; ++c) EXPECT_EQ(r.Trick[t].Card[c], " - ") << t;
        EXPECT_EQ(r.Trick[t].Winner, " -");
    }
}

TEST_F(PlayCommandsTest, ClaimInTheLastTrickWritesNoMarker) {
    Opt.PlayerMode = ModeMulti;
    for (int& f : Opt.ControlFlags) f = 1;
    Start(AllTricks, North);
    // The last trick plays by itself; the declarer's partner is about to play its third card.
    ASSERT_TRUE(StepUntil([] { return Game.TrickNo == 13 && Game.TrickPos == 3; }));
    ASSERT_TRUE(Enabled(MenuCmd::Claim));
    // Claiming at position 3 of trick 13 leaves two cards unplayed.
    ClaimCommand();
    ASSERT_TRUE(StepUntil([] { return Flow.ScoreBox.ShowCount > 0; }));
    EXPECT_EQ(Game.TricksDeclarer, 13);
    const PlayRecord& r = Game.PlayRecords.Deal[0];
    for (int t = 0; t < 12; ++t)
        for (int c = 0; c < 4; ++c) EXPECT_GE(CardNumberOf(r.Trick[t].Card[c]), 0);
    int played = 0, dashes = 0;
    for (const CardName& c : r.Trick[12].Card) {
        played += CardNumberOf(c) >= 0;
        dashes += c == " - ";
    }
    // Worked case: in trick 13 two cells hold the played cards and the two unplayed ones hold " -
    // ". Unlike a concession, no marker row is written.
    EXPECT_EQ(played, 2);
    EXPECT_EQ(dashes, 2);
    EXPECT_EQ(r.Trick[12].Winner, " -");
}

TEST_F(PlayCommandsTest, UserPlayingBothSidesHasEveryClaimAccepted) {
    struct Case {
        // Each case pairs a command with the tricks the declarer must end with: 13 for a claim, 0
        // for a concession.
        void (*Command)();
        int TricksDeclarer;
    };
    for (const Case& c : {Case{ClaimCommand, 13}, Case{ConcedeCommand, 0}}) {
        Opt.PlayerMode = ModeMulti;
        for (int& f : Opt.ControlFlags) f = 1;
        Start(AceOfTrumps, North);
        ASSERT_TRUE(StepUntil([] { return Game.TrickPos == 2; }));  // West led; the dummy is to play
        ui.Boxes.clear();
        c.Command();
        // With every seat the user's, neither command shows a box, and both are taken at once.
        EXPECT_TRUE(ui.Boxes.empty());
        ASSERT_TRUE(StepUntil([] { return Flow.ScoreBox.ShowCount > 0; }));
        EXPECT_EQ(Game.TricksDeclarer, c.TricksDeclarer);
        EXPECT_EQ(Game.TricksNS + Game.TricksEW, 13);
        // ShowCount goes back to 0 so the next case waits for its own score box.
        Flow.ScoreBox.ShowCount = 0;
    }
}

TEST_F(PlayCommandsTest, ComputerClaimDeclinedPlaysItsCardAndComesNoMore) {
    Opt.YourSeat = East;
    RecomputeControlFlags(Opt);
    // The user sits East, and the scripted answer refuses the computer's claim.
    ui.ClaimAnswers = {false};
    Start(AllTricks, North);
    ASSERT_TRUE(StepUntil([&] { return !ui.ClaimsAsked.empty(); }));
    EXPECT_EQ(ui.ClaimsAsked[0], 1);
    // The card the computer had chosen is on the table and out of its hand.
    ASSERT_GT(Game.TrickPos, 1);
    // Walks round from North to the seat just before SeatToPlay, that is, the last seat to have
    // played.
    int seat = North;
    while (NextSeat(seat) != Game.SeatToPlay) seat = NextSeat(seat);
    EXPECT_EQ(Partnership(seat), Partnership(Game.Declarer));
    const CardName card = Game.Play.Trick[Game.TrickNo - 1].Card[PlayRecordColumnOfSeat(seat)];
    ASSERT_GE(CardNumberOf(card), 0);
    EXPECT_EQ(Flow.View.PlayedCard[ViewTable[East][seat]], CardNumberOf(card));
    // The card's rank bit, CardNumberOf % 13, must be gone from the text of its suit, CardNumberOf
    // / 13, in that seat's hand.
    unsigned mask = 0;
    MaskFromSuitText(Game.TableHands.seat[seat].suit[CardNumberOf(card) / 13].view(), mask);
    EXPECT_FALSE(mask & (1u << (CardNumberOf(card) % 13)));
    EXPECT_FALSE(Flow.View.ClaimFaceUp);
    // Claims stay off for the rest of the deal, so the question is asked only once.
    EXPECT_FALSE(Flow.ClaimsAllowed);
    EXPECT_NE(Game.NextToAct, PlayOver);
    ASSERT_TRUE(StepUntil([] { return Flow.ScoreBox.ShowCount > 0; }));
    EXPECT_EQ(ui.ClaimsAsked.size(), 1u);
    EXPECT_EQ(Game.TricksDeclarer, 13);
    // Every cell of the record holds a real card, so the declined claim left no marker.
    for (const PlayRecordRow& row : Game.PlayRecords.Deal[0].Trick)
        for (const CardName& c : row.Card) EXPECT_GE(CardNumberOf(c), 0);
}

TEST_F(PlayCommandsTest, ComputerClaimAcceptedEndsThePlay) {
    Opt.YourSeat = East;
    RecomputeControlFlags(Opt);
    ui.ClaimAnswers = {true};
    Start(AllTricks, North);
    ASSERT_TRUE(StepUntil([&] { return !ui.ClaimsAsked.empty(); }));
    // An accepted claim ends the play at once and turns the claim cards face up.
    EXPECT_EQ(Game.NextToAct, PlayOver);
    EXPECT_TRUE(Flow.View.ClaimFaceUp);
    const int trick = Game.TrickNo, pos = Game.TrickPos;
    ASSERT_TRUE(StepUntil([] { return Flow.ScoreBox.ShowCount > 0; }));
    EXPECT_EQ(Game.TricksDeclarer, 13);
    EXPECT_EQ(Game.TricksNS, 13);
    // The marker goes into the first trick without a card; the declarer's card was taken back.
    const int markerRow = pos == 1 ? trick : trick + 1;
    // Only the first and third cells of the marker are checked.
    EXPECT_EQ(Game.PlayRecords.Deal[0].Trick[markerRow - 1].Card[0], "C l");
    EXPECT_EQ(Game.PlayRecords.Deal[0].Trick[markerRow - 1].Card[2], "m  ");
}

// The commands enabled now, by name.
std::set<std::string> EnabledCommands() {
    // The names must follow the MenuCmd numbering, because the index into MenuEnabled picks the
    // name.
    static const char* const Names[MenuCmdCount] = {"Practice",
                                                    "TeamMatch",
                                                    "Continuation",
                                                    "Exit",
                                                    "Hint",
                                                    "Undo",
                                                    "ReviewPlay",
                                                    "Claim",
                                                    "Concede",
                                                    "Rebid",
                                                    "Replay",
                                                    "NextBoard",
                                                    "SelectBoard",
                                                    "CancelandExpose",
                                                    "SaveHands",
                                                    "PrintHands",
                                                    "LastBoard",
                                                    "ScoreSheet",
                                                    "ViewClosedRoomPlay",
                                                    "ShowAllHands",
                                                    "ShowHCP",
                                                    "PlayerMode",
                                                    "ChangeSeat",
                                                    "Level",
                                                    "Signals",
                                                    "SaveOptionSetting",
                                                    "Analysis"};
    std::set<std::string> on;
    // Only commands marked on in the view go into the set, so a missing name means that command is
    // off.
    for (int c = 0; c < MenuCmdCount; ++c)
        if (Flow.View.MenuEnabled[c]) on.insert(Names[c]);
    return on;
}

// Splits on whitespace into a set, so order and repeats in the text do not matter.
std::set<std::string> Names(const std::string& words) {
    std::set<std::string> s;
    std::istringstream in(words);
    for (std::string w; in >> w;) s.insert(w);
    return s;
}

TEST_F(PlayCommandsTest, MenusFollowThePhaseOfTheDeal) {
    // Each list ends with a blank so the next list can be appended to it; each phase adds its
    // commands to those of the phase before.
    const std::string base =
        "Practice TeamMatch Exit ShowAllHands ShowHCP PlayerMode ChangeSeat Level Signals "
        "SaveOptionSetting ";
    const std::string session = base + "NextBoard SelectBoard SaveHands PrintHands ScoreSheet ";
    const std::string deal = session + "Rebid CancelandExpose ";
    const std::string play = deal + "Undo ReviewPlay Replay ";
    // A case names a state, gives a function that reaches that state from the previous case's
    // state, and lists the command names expected there.
    struct Case {
        const char* Name;
        void (*Reach)();
        std::string Expected;
    };
    // The cases run in order on one session, each continuing from the one before, so they cannot
    // be reordered.
    const Case cases[] = {
        {"no session", [] { SetInitialState(2); }, base},
        {"session ready",
         [] {
             StoreDeal(1, AceOfTrumps, North);
             StoreDeal(2, AllTricks, North);
             StartSessionOfDeals(2);
         },
         session},
        {"contract named", [] { AuctionStartClick(); }, deal},
        {"the dummy to play",
         [] {
             PlayStartClick();
             StepUntil(UserTurn);
         },
         play + "Hint Claim Concede"},
        {"end of a trick won by the declarer",
         [] { StepUntil([] { return Game.WaitingEndOfTrick && Partnership(Game.SeatToPlay) == 0; }); },
         play + "Claim Concede"},
        {"a defender to play", [] { StepUntil([] { return Game.SeatToPlay == West && Flow.TimerArmed; }); }, play},
        {"the computer plays every seat",
         [] {
             StepUntil(UserTurn);
             const int none[4] = {0, 0, 0, 0};
             // The computer taking every seat turns Hint, Claim and Concede off.
             PlayerModeCommand(ModeMulti, none);
         },
         play},
        {"after the deal",
         [] {
             const int south[4] = {0, 1, 0, 0};
             PlayerModeCommand(ModeMulti, south);
             // After the score box Undo and Hint are off, while LastBoard and Analysis come on.
             StepUntil([] { return Flow.ScoreBox.ShowCount > 0; });
         },
         session + "Rebid CancelandExpose ReviewPlay Replay LastBoard Analysis"},
    };
    // One session serves all the cases, and the contract is scripted once for its single Start
    // Game.
    ResetSession();
    ui.Contracts = {"4S  "};
    for (const Case& c : cases) {
        c.Reach();
        // The case name is attached to any failure.
        EXPECT_EQ(EnabledCommands(), Names(c.Expected)) << c.Name;
    }
}

// Records what the table offers while the engine lets the window run.
struct DuringTheEngine {
    // These statics are never reset, so they hold the totals of every Pump call since the program
    // started.
    static inline int Pumps = 0;
    static inline bool AnyEnabled = false;
    static inline bool Moved = false;
    // Called from the flow's message pump while the engine works. It notes whether any command is
    // on, then sends the commands a user could send, and notes any change of position, replay
    // mode, player mode or deal.
    static void Pump() {
        ++Pumps;
        for (bool on : Flow.View.MenuEnabled) AnyEnabled = AnyEnabled || on;
        // Commands that come in meanwhile are ignored.
        const int trick = Game.TrickNo, pos = Game.TrickPos;
        UndoCommand();
        ReplayCommand();
        HintCommand();
        ClaimCommand();
        NextDealCommand();
        const int none[4] = {0, 0, 0, 0};
        PlayerModeCommand(ModeMulti, none);
        // DealPosition is compared with 1 because an accepted Next Deal would move to the
        // session's second deal.
        Moved = Moved || Game.TrickNo != trick || Game.TrickPos != pos || Game.ReplayMode != 0 ||
                Opt.PlayerMode != ModeNormal || Game.DealPosition != 1;
    }
};

TEST_F(PlayCommandsTest, EveryCommandIsOffWhileTheEngineChoosesACard) {
    ResetSession();
    StoreDeal(1, AceOfTrumps, North);
    // A second deal is stored so that an accepted Next Deal would show up as a change of
    // DealPosition.
    StoreDeal(2, AllTricks, North);
    StartSessionOfDeals(2);
    ui.Contracts = {"4S  "};
    AuctionStartClick();
    PlayStartClick();
    // The hook is set only around one TimerTick, so it sees the engine choosing West's opening
    // lead and nothing else.
    SetPumpMessagesHook(&DuringTheEngine::Pump);
    TimerTick();  // West's opening lead
    SetPumpMessagesHook(nullptr);
    EXPECT_GT(DuringTheEngine::Pumps, 0);
    EXPECT_FALSE(DuringTheEngine::AnyEnabled);
    EXPECT_FALSE(DuringTheEngine::Moved);
    // After the tick West's lead is on the table and Hint is back on for the user.
    EXPECT_EQ(Game.TrickPos, 2);
    EXPECT_TRUE(Enabled(MenuCmd::Hint));
}

}  // namespace

/*
 * Tests the closed-room viewer's state apart from its window. Each test writes a record built by
 * twtest::PlayOut and FileText into a temporary program folder under ResultFileName(position) and
 * opens it with ViewerShow. It then drives the global Viewer with ViewerNextCard, ViewerPrevCard,
 * ViewerAutomate, ViewerTimerTick, ViewerStop and ViewerStartPos, and checks trick counts, the
 * circle (Viewer.Leader), the hands and the labels against the fixture's own play. ViewerTimerTick
 * stands in for the window's timer, so timing is checked through the intervals the viewer arms
 * rather than by waiting. Messages go to a RecordingUi whose texts and captions the tests read.
 */
#include "teammatch/viewer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "model/notation.h"
#include "model/terms.h"
#include "platform/platform.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"
#include "teammatch/closed_files.h"
#include "teammatch/viewer_fixture.h"

using namespace tw;

using twtest::FileText;
using twtest::PlayedRecord;
using twtest::PlayOut;

namespace {

// The cards still in the hands of the viewer's table.
int CardsInHands() {
    // Counts every character of each suit string except '0', and a suit written as "-" counts
    // nothing. This keeps the total at 52 - k in the case that writes tens without T as well as in
    // the cases that use T.
    int n = 0;
    for (const auto& seat : Viewer.Hand)
        for (const std::string& suit : seat)
            if (suit != "-") n += static_cast<int>(suit.size() - std::count(suit.begin(), suit.end(), '0'));
    return n;
}

class ViewerTest : public ::testing::Test {
protected:
    // Viewer is global state, so it is reset to a fresh ViewerState before each test; otherwise a
    // record, position or timer left by an earlier test would carry over.
    void SetUp() override {
        std::string message;
        ASSERT_EQ(LoadTermsFile(std::string(TW_SOURCE_DIR) + "/data/terms_en.TXT", "_en", message), TermsOk);
        SetProgramFolder(dir.path());
        SetUi(&ui);
        Opt.YourSeat = South;
        Opt.SymbolNo = 0;
        Viewer = ViewerState{};
    }
    // The RecordingUi is a member destroyed with the fixture, so it is unregistered before that
    // happens.
    void TearDown() override { SetUi(nullptr); }
    // Writes the text under the result file name of the position and returns what ViewerShow says
    // about it; position 3 unless given.
    bool Load(const std::string& text, int position = 3) {
        dir.Write(ResultFileName(position), text);
        return ViewerShow(position);
    }
    twtest::TempDir dir;
    twtest::RecordingUi ui;
};

// Every card forward and back (an English record after a French one is still read in English): after card k the trick counts and the seat with the circle are
// those of the play, the hands have lost k cards, and Previous walks back to the opening lead.
TEST_F(ViewerTest, StepsThroughAllCardsAndBack) {
    // Symbol numbers 0, 1 and 6, tens written with and without T, and a different seed, and so a
    // different deal, for each case.
    const struct {
        int symbolNo;
        bool tenAsT;
        std::uint32_t seed;
    } cases[] = {{0, true, 11}, {1, true, 12}, {0, false, 13}, {6, true, 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbolNo);
        const PlayedRecord p = PlayOut(c.symbolNo, c.tenAsT, c.seed);
        ASSERT_TRUE(Load(FileText(p.Data)));
        // SetUp put 0 in Opt.SymbolNo, so a match here shows the viewer takes the symbol number
        // from the record rather than from the options.
        EXPECT_EQ(Viewer.SymbolNo, c.symbolNo);
        EXPECT_EQ(Viewer.Labels.BoxCaption[North], "North (Dummy)");
        EXPECT_EQ(Viewer.Labels.Contract, "Contract: ");
        EXPECT_EQ(Viewer.Labels.BidImage, 14);
        ASSERT_TRUE(ViewerButtonsEnabled());
        EXPECT_EQ(Viewer.Leader, West);

        // Expected counts after card k (1-based), from the winners of the fixture.
        int ns[53] = {}, ew[53] = {}, circle[53] = {};
        // Arrays are indexed by cards played, 0 to 52. While a trick is unfinished the circle sits
        // on its leader; after its fourth card it moves to the winner, who leads next. For
        // example, at k = 4 (t = 0) the trick is scored to the side of Leaders[1] and circle[4] =
        // Leaders[1]; at k = 5 (t = 1) the circle is still Leaders[1].
        circle[0] = West;
        for (int k = 1; k <= 52; ++k) {
            const int t = (k - 1) / 4;
            ns[k] = ns[k - 1];
            ew[k] = ew[k - 1];
            circle[k] = p.Leaders[t];
            if (k % 4 == 0) {
                // Partnership 0 is North-South, as in the fixture's own count of tricksNS.
                ++(Partnership(p.Leaders[t + 1]) == 0 ? ns[k] : ew[k]);
                circle[k] = p.Leaders[t + 1];
            }
        }
        for (int k = 1; k <= 52; ++k) {
            ViewerNextCard();
            // After the fourth card of a trick the viewer waits in a BeforeTrick pause; one tick
            // ends it so the next card can be played.
            if (Viewer.Pause == ViewerPause::BeforeTrick) ViewerTimerTick();
            ASSERT_EQ(ViewerCardsPlayed(), k);
            EXPECT_EQ(Viewer.TricksNS, ns[k]) << k;
            EXPECT_EQ(Viewer.TricksEW, ew[k]) << k;
            EXPECT_EQ(Viewer.Leader, circle[k]) << k;
            EXPECT_EQ(CardsInHands(), 52 - k) << k;
            const int onTable = static_cast<int>(std::count_if(Viewer.Played, Viewer.Played + 4, [](auto& s) { return !s.empty(); }));
            // The finished trick stays on the table through the pause and is cleared by the lead
            // to the next trick: k = 4 leaves four cards, k = 5 leaves one.
            EXPECT_EQ(onTable, (k - 1) % 4 + 1) << k;
        }
        // The contract is 3N, so it needs nine tricks and the shortfall is 9 - ns; only ns = 8,
        // down one, takes the singular "trick".
        EXPECT_EQ(Viewer.Labels.MakeDown, p.Data.Result > 0 ? "Made  " + std::to_string(ns[52]) + " tricks"
                                                             : "Down  " + std::to_string(9 - ns[52]) + (ns[52] == 8 ? " trick" : " tricks"));
        // A Next past the last card changes nothing and arms no timer.
        ViewerNextCard();  // the play is over
        EXPECT_EQ(ViewerCardsPlayed(), 52);
        EXPECT_FALSE(Viewer.TimerArmed);

        // Walking back must meet the very states recorded going forward, including the circle and
        // the trick counts after the last card of each trick is taken back.
        for (int k = 51; k >= 0; --k) {
            ViewerPrevCard();
            ASSERT_EQ(ViewerCardsPlayed(), k);
            EXPECT_EQ(Viewer.TricksNS, ns[k]) << k;
            EXPECT_EQ(Viewer.TricksEW, ew[k]) << k;
            EXPECT_EQ(Viewer.Leader, circle[k]) << k;
            EXPECT_EQ(CardsInHands(), 52 - k) << k;
        }
        // With every card taken back, each hand is once more as dealt in the record.
        for (int s = 0; s < 4; ++s)
            for (int u = 0; u < 4; ++u) EXPECT_EQ(Viewer.Hand[s][u], Viewer.Record.Hands[s][u]);
        ViewerPrevCard();  // at the opening lead nothing happens
        EXPECT_EQ(ViewerCardsPlayed(), 0);
    }
    EXPECT_TRUE(ui.texts.empty());
}

// Five cards are the whole first trick and the lead to trick two; going back one card returns to
// trick 0 with all four of its cards shown and its trick still counted.
TEST_F(ViewerTest, PreviousAfterTheLeadToTrickTwoShowsTheWholeFirstTrick) {
    const PlayedRecord p = PlayOut(0, true, 21);
    ASSERT_TRUE(Load(FileText(p.Data)));
    for (int k = 0; k < 5; ++k) {
        ViewerNextCard();
        if (Viewer.Pause == ViewerPause::BeforeTrick) ViewerTimerTick();
    }
    ViewerPrevCard();
    EXPECT_EQ(Viewer.TrickIndex, 0);
    EXPECT_EQ(Viewer.CardsShown, 4);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(Viewer.Played[s], p.Data.Play.Trick[0].Card[PlayRecordColumnOfSeat(s)].str());
    EXPECT_EQ(Viewer.TricksNS + Viewer.TricksEW, 1);
}

// A claim at the start of trick 10 and a concession in the middle of trick 9: the marker shows
// where the play stops, and the automatic play stops there too.
TEST_F(ViewerTest, ClaimAndConcessionMarkers) {
    // State 1 is a claim, state 2 a concession. stop is the number of tricks fully played: nine
    // before a claim at the start of trick 10, eight before a concession inside trick 9.
    for (int state : {1, 2}) {
        PlayedRecord p = PlayOut(0, true, 31);
        PlayRecord& play = p.Data.Play;
        const int stop = state == 1 ? 9 : 8;
        int played = stop * 4;
        if (state == 2) {
            // The leader and the next seat have played to trick 9.
            int seat = NextSeat(NextSeat(p.Leaders[8]));
            for (int k = 0; k < 2; ++k, seat = NextSeat(seat)) play.Trick[8].Card[PlayRecordColumnOfSeat(seat)] = " - ";
            play.Trick[8].Winner = " -";
            played += 2;
        }
        for (int t = 9; t < TrickCount; ++t) {
            for (CardName& c : play.Trick[t].Card) c = " - ";
            play.Trick[t].Winner = " -";
        }
        // The marker word is spread over the card columns of trick 10: three columns for the claim
        // and four for the concession.
        const char* const claim[] = {"C l", "a i", "m  "};
        const char* const concede[] = {"C o", "n c", "e d", "e  "};
        for (int i = 0; i < (state == 1 ? 3 : 4); ++i) play.Trick[9].Card[i] = state == 1 ? claim[i] : concede[i];
        ASSERT_TRUE(Load(FileText(p.Data)));

        ViewerAutomate();
        // The guard caps the loop at 200 ticks, so a timer that never stops fails the test instead
        // of hanging it.
        for (int guard = 0; guard < 200 && Viewer.TimerArmed; ++guard) ViewerTimerTick();
        EXPECT_FALSE(Viewer.Automatic);
        EXPECT_EQ(ViewerCardsPlayed(), played);
        EXPECT_EQ(Viewer.ClaimTerm, state == 1 ? 530 : 531);
        // Next at the marker does not pass it; only ViewerStartPos goes back to the start, and it
        // clears the marker's term.
        ViewerNextCard();
        EXPECT_EQ(ViewerCardsPlayed(), played);
        ViewerStartPos();
        EXPECT_EQ(Viewer.ClaimTerm, 0);
    }
}

// Automatic play at a speed: every card in order, each pause as long as the speed says, and a
// new speed from the next pause on.
TEST_F(ViewerTest, AutomaticPlayVisitsEveryCardAtTheChosenSpeed) {
    const PlayedRecord p = PlayOut(0, true, 41);
    ASSERT_TRUE(Load(FileText(p.Data)));
    // Each run starts from the opening lead with a different speed, including the two ends of the
    // track bar.
    for (int speed : {ViewerSpeedFast, 0, ViewerSpeedSlow}) {
        ViewerSetSpeed(speed);
        ViewerStartPos();
        ViewerAutomate();
        EXPECT_FALSE(ViewerButtonsEnabled());
        EXPECT_FALSE(ViewerCanClose());
        int total = 0;
        while (Viewer.TimerArmed) {
            const int cards = ViewerCardsPlayed();
            // ViewerAutomate plays the opening lead at once (the Stop check below finds two cards
            // after one tick), so cards is at least 1 here and cards % 4 == 0 means a trick has
            // just been completed.
            const int expected = Viewer.Pause == ViewerPause::BeforeTrick ? ViewerPauseBeforeTrick(speed)
                                 : cards % 4 == 0                         ? ViewerPauseAfterTrick(speed)
                                                                          : ViewerPauseAfterCard(speed);
            EXPECT_EQ(Viewer.TimerInterval, expected) << cards;
            total += Viewer.TimerInterval;
            ViewerTimerTick();
            const int now = ViewerCardsPlayed();
            // A tick plays at most one card; a tick that ends a BeforeTrick pause plays none.
            ASSERT_TRUE(now == cards || now == cards + 1) << cards;
            if (now == cards) continue;
            // The card on the table is the next one of the play.
            int seat = p.Leaders[(now - 1) / 4];
            for (int k = 0; k < (now - 1) % 4; ++k) seat = NextSeat(seat);
            EXPECT_EQ(Viewer.Played[seat], p.Data.Play.Trick[(now - 1) / 4].Card[PlayRecordColumnOfSeat(seat)].str());
        }
        const int cards = ViewerCardsPlayed();
        EXPECT_EQ(cards, 52);
        EXPECT_FALSE(Viewer.Automatic);
        EXPECT_TRUE(ViewerCanClose());
        // 39 pauses after a card, 13 after the fourth card of a trick, 12 before the next trick.
        EXPECT_EQ(total, 39 * ViewerPauseAfterCard(speed) + 13 * ViewerPauseAfterTrick(speed) +
                             12 * ViewerPauseBeforeTrick(speed));
    }
    // Each row is a speed followed by its pauses after a card, after a trick and before a trick.
    // Every row equals the speed-0 row times 1 + 0.2 × speed: at speed 6, 700 × 2.2 = 1540.
    const int table[][4] = {{-3, 280, 600, 80}, {0, 700, 1500, 200}, {6, 1540, 3300, 440}};
    for (const auto& r : table) {
        EXPECT_EQ(ViewerPauseAfterCard(r[0]), r[1]);
        EXPECT_EQ(ViewerPauseAfterTrick(r[0]), r[2]);
        EXPECT_EQ(ViewerPauseBeforeTrick(r[0]), r[3]);
    }

    // Slower during the play, then Stop: the pause in progress is dropped.
    ViewerSetSpeed(0);
    ViewerStartPos();
    ViewerAutomate();
    EXPECT_EQ(Viewer.TimerInterval, ViewerPauseAfterCard(0));
    // The new speed is not applied to the interval already armed; the tick arms the next pause at
    // the slow speed.
    ViewerSetSpeed(ViewerSpeedSlow);
    ViewerTimerTick();
    EXPECT_EQ(Viewer.TimerInterval, ViewerPauseAfterCard(ViewerSpeedSlow));
    ViewerStop();
    EXPECT_FALSE(Viewer.TimerArmed);
    EXPECT_TRUE(ViewerButtonsEnabled());
    // Two cards: the lead played by ViewerAutomate and one played by the single tick.
    EXPECT_EQ(ViewerCardsPlayed(), 2);
}

TEST_F(ViewerTest, MissingOrDamagedRecordIsReportedAndNotShown) {
    const std::string whole = FileText(PlayOut(0, true, 51).Data);
    // Without the last play line.
    const std::string cut = whole.substr(0, whole.rfind("\r\n", whole.rfind("\r\n", whole.size() - 3) - 1) + 2);
    // A folder under the name the position-4 case asks for, so the name exists but cannot be read
    // as a file.
    std::filesystem::create_directory(dir.path() + "AUTORSLT.B4");
    const struct {
        const char* what;
        int position;
        std::string text;
    } cases[] = {{"missing", 2, ""}, {"cut short", 3, cut}, {"empty", 3, ""}, {"a folder", 4, ""}};
    for (const auto& c : cases) {
        ui.texts.clear();
        if (c.position == 3) dir.Write(ResultFileName(3), c.text);
        EXPECT_FALSE(ViewerShow(c.position)) << c.what;
        EXPECT_FALSE(Viewer.Loaded) << c.what;
        ASSERT_EQ(ui.texts.size(), 1u) << c.what;
        // Every kind of failure gives the same one message, with the same caption.
        EXPECT_EQ(ui.texts[0], Term(35));
        EXPECT_EQ(ui.captions[0], Term(10));
    }
    // The file name is found whatever its case.
    ui.texts.clear();
    // A lower-case name where the other cases use upper case; position 7 must still be found.
    dir.Write("autorslt.b7", whole);
    EXPECT_TRUE(ViewerShow(7));
    EXPECT_TRUE(ui.texts.empty());
}

// A passed-out deal loads but shows no play: the buttons stay off, and Next and Automate neither
// play a card nor arm the timer.
TEST_F(ViewerTest, PassedOutRecordHasNoPlay) {
    ClosedHandRecordData d = PlayOut(0, true, 61).Data;
    d.Declarer = DeclarerPassedOut;
    d.Contract = PassedOutContract;
    d.Play = BlankPlayRecord();
    ASSERT_TRUE(Load("\r\nP.O. 5  0     0\r\n" + ClosedHandRecordText(d)));
    EXPECT_FALSE(ViewerButtonsEnabled());
    EXPECT_EQ(Viewer.Labels.Contract, Term(193));
    EXPECT_EQ(Viewer.Labels.BidImage, -1);
    EXPECT_EQ(Viewer.Labels.MakeDown, "");
    EXPECT_EQ(Viewer.Labels.Declarer, "");
    EXPECT_EQ(Viewer.Leader, -1);
    ViewerNextCard();
    ViewerAutomate();
    EXPECT_EQ(ViewerCardsPlayed(), 0);
    EXPECT_FALSE(Viewer.TimerArmed);
}

// East declares, so West is the dummy and South, on East's left, holds the circle for the opening
// lead. Down one leaves East-West short, so the 50 is scored to North-South. The record's symbol
// number 1 sets the names of the dealer and declarer, while the box captions keep the program's
// English terms.
TEST_F(ViewerTest, LabelsOfTheRecord) {
    ClosedHandRecordData d = PlayOut(1, true, 71).Data;
    d.Declarer = East;
    d.Result = -1;
    d.Score = 50;
    Opt.SymbolNo = 0;
    ASSERT_TRUE(Load("\r\n3N   2 -1    50\r\n" + ClosedHandRecordText(d)));
    const ViewerLabels& l = Viewer.Labels;
    EXPECT_EQ(l.Board, "Deal No.  5");
    EXPECT_EQ(l.Dealer, "Dealer: Est   ");
    EXPECT_EQ(l.Declarer, "Declarer: Est     ");
    EXPECT_EQ(l.MakeDown, "Down  1 trick");
    EXPECT_EQ(l.Score, "NS     50");
    EXPECT_EQ(l.SideNS, "N-S");
    EXPECT_EQ(l.BoxCaption[West], "West (Dummy)");
    EXPECT_EQ(Viewer.Leader, South);
    d.Result = 3;
    d.Declarer = South;
    // The same record with South declaring and 3 over: 6 + 3 makes nine tricks.
    ASSERT_TRUE(Load("\r\n3N   1  3   400\r\n" + ClosedHandRecordText(d)));
    EXPECT_EQ(l.MakeDown, "Made  9 tricks");
}

}  // namespace

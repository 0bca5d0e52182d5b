// The closed-room play viewer: the record of one deal of the closed room read back from its
// ResultFile and stepped through card by card, by hand or automatically. Plain state plus
// functions; the window TFormAnim draws ViewerState and forwards its buttons, its track bar and
// its timer's ticks here. The pauses between cards are the timer's: "armed, interval" here,
// the window owns the timer (a test calls ViewerTimerTick in a loop).
#pragma once

#include <string>

#include "teammatch/closed_record.h"

namespace tw {

// The track bar: fast at the left end, slow at the right.
constexpr int ViewerSpeedFast = -3;
constexpr int ViewerSpeedSlow = 6;

// Milliseconds the automatic play waits after a card, after the fourth card of a trick, and
// before the first card of the next trick (Next card).
constexpr int ViewerPauseAfterCard(int speed) { return (speed * 700 + 3500) / 5; }
constexpr int ViewerPauseAfterTrick(int speed) { return (speed * 1500 + 7500) / 5; }
constexpr int ViewerPauseBeforeTrick(int speed) { return (200 * speed + 1000) / 5; }

// What the timer waits for.
enum class ViewerPause {
    None,
    BeforeTrick,  // the finished trick is cleared; the next card comes at the tick
    NextCard,     // the automatic play goes on at the tick
};

// The texts of the record, ready for the labels.
struct ViewerLabels {
    std::string Board;           // BoradNoLbl
    std::string Dealer;          // DealerLbl
    std::string Contract;        // ContractLabel
    int BidImage = -1;           // the contract's bid picture; -1 passed out (no contract panel)
    std::string Declarer;        // DeclarerLbl
    std::string MakeDown;        // MakeDownLbl
    std::string Score;           // ScoreLbl
    std::string SideNS, SideEW;  // "N-S", "E-W" in the program's notation
    std::string BoxCaption[4];   // per seat: the seat's name, the dummy's with "(Dummy)"
};

struct ViewerState {
    int Speed = 0;     // ViewerSpeedFast..ViewerSpeedSlow, kept between shows
    int SymbolNo = 0;  // the notation the record on show is written in

    // The record on show.
    bool Loaded = false;
    int Position = 0;  // the deal position 1..32
    ClosedRecordView Record;
    ViewerLabels Labels;

    // The play: the hands as they stand (record's letters, "-" for an emptied suit), the trick
    // (0..12), how many of its cards are on the table (0..4), the seat to play, tricks won.
    std::string Hand[4][4];  // [seat][suit]
    int TrickIndex = 0;
    int CardsShown = 0;
    int SeatToPlay = -1;
    int TricksNS = 0, TricksEW = 0;
    bool Automatic = false;

    // What the table shows beside the hands.
    std::string Played[4];  // per seat: its card in the current trick ("" not shown)
    int Leader = -1;        // the seat whose circle shows: who leads to the current trick
    int ClaimTerm = 0;      // 530 claimed, 531 conceded, 0 no marker shown

    // The timer.
    ViewerPause Pause = ViewerPause::None;
    bool TimerArmed = false;
    int TimerInterval = 0;
};
extern ViewerState Viewer;

// Opens the record of deal position 1..32 from the program folder and puts the table at the
// opening lead. A missing or damaged record is reported with term 35 (the window then stays
// closed); returns whether the record was read.
bool ViewerShow(int position);
// The same from the ResultFile of position in folder, without a message. Returns whether the
// record was read; a failed read leaves the viewer empty (Loaded false).
bool ViewerLoad(const std::string& folder, int position);

// The labels of the record on show again from the language and notation in use (after a change
// of language); the play stays where it is.
void ViewerRetext();

// The suit of a card as the record writes it (in the record's notation), -1 when the text
// names no suit; and its rank text ("R", "10"), empty when there is none.
int ViewerCardSuit(const std::string& card);
std::string ViewerCardRank(const std::string& card);

// Whether the record has a declarer, so there is a play to step through.
bool ViewerHasPlay();
// Whether the five step buttons take clicks: a play to show and no automatic play running.
bool ViewerButtonsEnabled();
// The window closes only while no automatic play runs.
bool ViewerCanClose();
// The number of cards played so far (0 at the opening lead, 52 at the end).
int ViewerCardsPlayed();

// The buttons, the track bar and the timer.
void ViewerStartPos();
void ViewerPrevCard();
void ViewerNextCard();
void ViewerAutomate();
void ViewerStop();
void ViewerSetSpeed(int speed);
void ViewerTimerTick();
// The window is closed: the timer stops and the automatic play with it.
void ViewerClosed();

}  // namespace tw

#include "teammatch/viewer.h"

#include <filesystem>
#include <fstream>

#include "model/game.h"
#include "model/notation.h"
#include "model/terms.h"
#include "model/utf8.h"
#include "platform/folders.h"
#include "platform/platform.h"
#include "platform/ui.h"
#include "teammatch/closed_files.h"

namespace tw {

ViewerState Viewer;

namespace {

// The marker that a claim or a concession writes into South's column of the first trick not
// played.
constexpr const char* ClaimMarker = "C l";
constexpr const char* ConcedeMarker = "C o";
constexpr const char* NoCard = " - ";

// The seat whose one-letter name in the record's notation is letter, -1 when none.
int SeatOfLetter(const std::string& letter) {
    const NotationSet& n = Notation(Viewer.SymbolNo);
    for (int s = 0; s < 4; ++s)
        if (letter == n.SeatLetter[s]) return s;
    return -1;
}

// The card a seat played to a trick, as the record writes it.
const std::string& CardOf(int trick, int seat) { return Viewer.Record.Cards[trick][PlayRecordColumnOfSeat(seat)]; }

// Where a card of the record lies in a seat's hand as it stands: its suit and the place of its
// rank text. False when the text names no card that the hand holds (a damaged record).
bool FindCard(int seat, const std::string& card, int& suit, std::size_t& at, std::size_t& length) {
    suit = ViewerCardSuit(card);
    const std::string rank = ViewerCardRank(card);
    if (suit < 0 || rank.empty() || rank == "-") return false;
    at = Viewer.Hand[seat][suit].find(rank);
    length = rank.size();
    return at != std::string::npos;
}

void Arm(ViewerPause pause, int ms) {
    Viewer.Pause = pause;
    Viewer.TimerArmed = true;
    Viewer.TimerInterval = ms;
}

void Disarm() {
    Viewer.Pause = ViewerPause::None;
    Viewer.TimerArmed = false;
}

void ClearPlayed() {
    for (std::string& p : Viewer.Played) p.clear();
}

// Steps 1 and 2 of Next card: whether another card can come. At the end of the play, and at a
// claim or concession marker (which then shows), the automatic play stops instead.
bool CardCanCome() {
    ViewerState& v = Viewer;
    if (!ViewerHasPlay()) return false;
    if (v.TrickIndex == TrickCount - 1 && v.CardsShown == 4) {
        v.Automatic = false;
        return false;
    }
    const bool complete = v.CardsShown == 4;
    if (complete || CardOf(v.TrickIndex, v.SeatToPlay) == NoCard) {
        const int next = v.TrickIndex + 1;
        const std::string marker = next < TrickCount ? v.Record.Cards[next][PlayRecordColumnOfSeat(South)] : "";
        if (marker == ClaimMarker || marker == ConcedeMarker) {
            v.ClaimTerm = marker == ClaimMarker ? 530 : 531;
            v.Automatic = false;
            return false;
        }
        // A card not played without a marker after it: nothing more to show.
        if (!complete) {
            v.Automatic = false;
            return false;
        }
    }
    return true;
}

// Advances one card and puts it on the table: the winner of a trick is known once its third
// card is down (count and circle), a complete trick gives way to the next one led by its
// winner, and the card leaves its hand. A card the record cannot account for ends the play.
void ShowNextCard() {
    ViewerState& v = Viewer;
    int seat = v.SeatToPlay;
    int trick = v.TrickIndex;
    const int winner = SeatOfLetter(v.Record.Winner[trick]);
    if (v.CardsShown == 4) {
        seat = winner;
        ++trick;
    }
    int suit = 0;
    std::size_t at = 0, length = 0;
    if (seat < 0 || !FindCard(seat, CardOf(trick, seat), suit, at, length)) {
        v.Automatic = false;
        return;
    }

    if (v.CardsShown == 3) {
        v.Leader = winner;
        if (winner >= 0) ++(Partnership(winner) == 0 ? v.TricksNS : v.TricksEW);
    }
    if (v.CardsShown == 4) {
        v.SeatToPlay = seat;
        v.TrickIndex = trick;
        v.CardsShown = 0;
        ClearPlayed();
    }
    std::string& hand = v.Hand[seat][suit];
    hand.erase(at, length);
    if (hand.empty()) hand = "-";

    v.Played[seat] = CardOf(trick, seat);
    ++v.CardsShown;
    v.SeatToPlay = NextSeat(seat);
}

// One turn of Next card: a card now, or (after a complete trick) the table cleared and the card
// at the end of the pause. Returns whether a card came now.
bool NextCardTurn() {
    if (!CardCanCome()) return false;
    if (Viewer.CardsShown == 4) {
        ClearPlayed();
        Arm(ViewerPause::BeforeTrick, ViewerPauseBeforeTrick(Viewer.Speed));
        return false;
    }
    ShowNextCard();
    return true;
}

// The automatic play waits after each card, longer after the fourth card of a trick.
void PauseAfterCard() {
    if (!Viewer.Automatic) return;
    const int ms = Viewer.CardsShown == 4 ? ViewerPauseAfterTrick(Viewer.Speed) : ViewerPauseAfterCard(Viewer.Speed);
    Arm(ViewerPause::NextCard, ms);
}

// A card waiting for the end of its pause comes at once (a click does not wait for it).
void FinishPause() {
    const ViewerPause pause = Viewer.Pause;
    Disarm();
    if (pause == ViewerPause::BeforeTrick) ShowNextCard();
}

ViewerLabels LabelsOf(const ClosedRecordView& r) {
    ViewerLabels l;
    l.Board = Term(186) + " " + r.BoardText;
    l.Dealer = Term(187) + ": " + r.DealerText;
    l.Score = r.ScoreText;
    if (r.PassedOut) {
        l.Contract = Term(193);
    } else {
        l.Contract = Term(800) + ": ";
        l.BidImage = r.BidImage;
        l.Declarer = Term(170) + ": " + r.DeclarerText;
        if (r.Made)
            l.MakeDown = Term(400) + "  " + std::to_string(r.Tricks) + " " + Term(403);
        else
            l.MakeDown = Term(401) + "  " + std::to_string(r.Undertricks) + " " + Term(r.Undertricks == 1 ? 402 : 403);
    }
    const NotationSet& n = Notation(Opt.SymbolNo);
    l.SideNS = Utf8Mid(n.SideName[0], 0, 1) + "-" + Utf8Mid(n.SideName[0], 1, 1);
    l.SideEW = Utf8Mid(n.SideName[1], 0, 1) + "-" + Utf8Mid(n.SideName[1], 1, 1);
    const int dummy = r.Declarer >= 0 ? Partner(r.Declarer) : -1;
    for (int s = 0; s < 4; ++s) {
        l.BoxCaption[s] = SeatNameTrimmed(Opt.SymbolNo, s);
        if (s == dummy) l.BoxCaption[s] += " (" + Term(168) + ")";
    }
    return l;
}

}  // namespace

bool ViewerLoad(const std::string& folder, int position) {
    ViewerClosed();
    Viewer.Loaded = false;
    Viewer.Position = position;
    const std::string path = FindFileNoCase(folder, ResultFileName(position));
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    // twauto names its notation in the record unless it is notation 0, so a record without the
    // name is read in notation 0, whatever the record before it used.
    int symbolNo = 0;
    ClosedRecordView record;
    if (!in.is_open() || !ParseClosedRecordFile(in, symbolNo, record)) return false;
    Viewer.SymbolNo = symbolNo;
    Viewer.Record = record;
    Viewer.Labels = LabelsOf(record);
    Viewer.Loaded = true;
    ViewerStartPos();
    return true;
}

bool ViewerShow(int position) {
    if (ViewerLoad(UserFolder(), position)) return true;
    ShowBox(BoxKind::Error, Term(35));
    return false;
}

void ViewerRetext() {
    if (Viewer.Loaded) Viewer.Labels = LabelsOf(Viewer.Record);
}

int ViewerCardSuit(const std::string& card) {
    const NotationSet& n = Notation(Viewer.SymbolNo);
    const std::string symbol = Utf8Mid(card, 0, 1) + " ";
    for (int s = 0; s < 4; ++s)
        if (symbol == n.SuitSymbol[s]) return s;
    return -1;
}

std::string ViewerCardRank(const std::string& card) {
    std::string rank = Utf8Mid(card, 1, 1);
    const std::string third = Utf8Mid(card, 2, 1);
    if (!third.empty() && third != " ") rank += third;
    return rank == " " ? std::string() : rank;
}

bool ViewerHasPlay() { return Viewer.Loaded && Viewer.Record.Declarer >= 0; }
bool ViewerButtonsEnabled() { return ViewerHasPlay() && !Viewer.Automatic; }
bool ViewerCanClose() { return !Viewer.Automatic; }
int ViewerCardsPlayed() { return Viewer.TrickIndex * 4 + Viewer.CardsShown; }

void ViewerStartPos() {
    ViewerState& v = Viewer;
    Disarm();
    v.Automatic = false;
    ClearPlayed();
    v.Leader = -1;
    v.ClaimTerm = 0;
    for (int s = 0; s < 4; ++s)
        for (int u = 0; u < 4; ++u) v.Hand[s][u] = v.Record.Hands[s][u];
    v.TrickIndex = 0;
    v.CardsShown = 0;
    v.SeatToPlay = -1;
    if (ViewerHasPlay()) {
        v.SeatToPlay = NextSeat(v.Record.Declarer);
        v.Leader = v.SeatToPlay;
    }
    v.TricksNS = v.TricksEW = 0;
}

void ViewerNextCard() {
    if (!ViewerButtonsEnabled()) return;
    FinishPause();
    NextCardTurn();
}

void ViewerPrevCard() {
    if (!ViewerButtonsEnabled()) return;
    FinishPause();
    const int target = ViewerCardsPlayed() - 1;
    if (target < 0) return;
    ViewerStartPos();
    while (ViewerCardsPlayed() < target && CardCanCome()) {
        const int before = ViewerCardsPlayed();
        ShowNextCard();
        if (ViewerCardsPlayed() == before) break;
    }
}

void ViewerAutomate() {
    if (!ViewerButtonsEnabled()) return;
    FinishPause();
    Viewer.Automatic = true;
    if (NextCardTurn()) PauseAfterCard();
}

void ViewerStop() {
    Viewer.Automatic = false;
    // A card already waiting for its pause still comes: the step in progress ends.
    if (Viewer.Pause == ViewerPause::NextCard) Disarm();
}

void ViewerSetSpeed(int speed) {
    Viewer.Speed = speed < ViewerSpeedFast ? ViewerSpeedFast : speed > ViewerSpeedSlow ? ViewerSpeedSlow : speed;
}

void ViewerTimerTick() {
    const ViewerPause pause = Viewer.Pause;
    Disarm();
    if (pause == ViewerPause::BeforeTrick) {
        ShowNextCard();
        PauseAfterCard();
    } else if (pause == ViewerPause::NextCard && Viewer.Automatic) {
        if (NextCardTurn()) PauseAfterCard();
    }
}

void ViewerClosed() {
    Disarm();
    Viewer.Automatic = false;
}

}  // namespace tw

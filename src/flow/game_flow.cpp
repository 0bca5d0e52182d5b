// What the table shows: the flow's state, the menus, the status bar, the information panel, the
// seat labels and the hands as they are drawn.
#include "flow/game_flow.h"

#include "flow/game_flow_detail.h"
#include "model/notation.h"
#include "model/terms.h"
#include "model/utf8.h"

namespace tw {

FlowState Flow;

namespace flow {

namespace {

// Inverse of ScreenPosOf: scans the four seats for the one drawn at screen position pos. A
// position that no seat maps to gives South.
int SeatAtPos(int pos) {
    for (int s = 0; s < 4; ++s)
        if (ScreenPosOf(s) == pos) return s;
    return South;
}

void SetMenu(MenuCmd c, bool on) { V().MenuEnabled[static_cast<int>(c)] = on; }

// Term 182 only for exactly one deal and 183 otherwise, so n 8 gives "8 " + Term(183), and n 0
// also takes 183.
std::string DealCountText(int n) { return std::to_string(n) + " " + Term(n == 1 ? 182 : 183); }

// denom starts at NoTrump. The result of ParseContract is not checked, so whatever denom holds
// after the call is returned.
int ContractDenomination() {
    int level = 0, denom = NoTrump;
    ParseContract(Game.Contract, level, denom);
    return denom;
}

}  // namespace

TableView& V() { return Flow.View; }

std::string SeatName(int seat) { return SeatNameTrimmed(Opt.SymbolNo, seat); }

// The ViewTable row is chosen by the user's seat, so a change of seat moves every hand to another
// screen position.
int ScreenPosOf(int seat) { return ViewTable[Opt.YourSeat][seat]; }

// Arming only records the request for the window. TimerArms grows on each call, so the window
// starts its timer afresh even when it is already armed with the same interval.
void ArmTimer(int ms) {
    Flow.TimerArmed = true;
    Flow.TimerInterval = ms;
    ++Flow.TimerArms;
}

void StopTimer() { Flow.TimerArmed = false; }

bool MenuOn(MenuCmd c) { return V().MenuEnabled[static_cast<int>(c)]; }

bool UserPlays(int seat) { return UserPlaysSeat(Opt, seat, Game.Declarer); }

void TakePlayedCardsOff() {
    // -1 at every screen position means no played card is shown.
    for (int& c : V().PlayedCard) c = -1;
}

void HideContractInfo() { V().ContractLabelShown = V().ContractImageShown = V().DeclarerShown = false; }

// The labels show only in ShowHCPMode 1. The texts are always filled: a count below 10 gets a
// leading space, so 7 gives " 7HCP" and 12 gives "12HCP".
void ShowHcpLabels() {
    TableView& v = V();
    v.HcpLabels = Opt.ShowHCPMode == 1;
    for (int s = 0; s < 4; ++s) {
        const int p = Flow.Count.Hcp[s];
        v.Hcp[s] = (p < 10 ? " " : "") + std::to_string(p) + "HCP";
        v.SideName[s] = SeatName(s);
    }
}

// Puts the select mark on the hand of the seat to play. The mark is hidden when that hand has no
// cards or is face down.
void PlaceSelectMark() {
    TableView& v = V();
    const int pos = ScreenPosOf(Game.SeatToPlay);
    const HandLayout hand = LayoutOfPosition(pos);
    if (hand.Count == 0 || !hand.FaceUp) {
        v.SelectMark = false;
        return;
    }
    int first = 0, last = hand.Count - 1;
    bool inSuit = false;
    // Once a card is led (TrickPos > 1), the range narrows to the led suit, from its first to its
    // last card in the layout; Card / 13 is the suit. With no card of that suit, the whole hand
    // stays in range.
    if (Game.TrickPos > 1) {
        int a = -1, b = -1;
        for (int i = 0; i < hand.Count; ++i)
            if (hand.Spot[i].Card / 13 == Flow.LedSuit) {
                if (a < 0) a = i;
                b = i;
            }
        if (a >= 0) {
            first = a;
            last = b;
            inSuit = true;
        }
    }
    v.SelectPos = pos;
    v.SelectFirst = first;
    v.SelectLast = last;
    // In the led suit the mark starts on its last card; otherwise it starts in the middle, so 13
    // cards (first 0, last 12) give index 6.
    v.SelectIndex = inSuit ? last : (first + last) / 2;
    v.SelectMark = true;
}

// The control flags are recomputed because they depend on which seat the user holds.
void SwapWithPartner(Options& o) {
    o.YourSeat = Partner(o.YourSeat);
    RecomputeControlFlags(o);
}

void TakeDeclarersSeat() {
    SwapWithPartner(Opt);
    RelabelTable();
    // SeatSwapped lets GiveSeatBack undo the swap. While it is set, UpdateMenus disables
    // PlayerMode and ChangeSeat.
    Flow.SeatSwapped = true;
}

void GiveSeatBack() {
    // Without a swap this does nothing, so CountAndChooseContract can call it at every count.
    if (!Flow.SeatSwapped) return;
    SwapWithPartner(Opt);
    RelabelTable();
    Flow.SeatSwapped = false;
}

}  // namespace flow

using namespace flow;

// Recomputes every listed menu command from the phase, the flow state and the table buttons; the
// first eight are always enabled.
void UpdateMenus() {
    const TableView& v = V();
    const int phase = Game.GamePhase;
    for (MenuCmd c : {MenuCmd::Practice, MenuCmd::TeamMatch, MenuCmd::Exit, MenuCmd::ShowAllHands, MenuCmd::ShowHCP,
                      MenuCmd::Level, MenuCmd::Signals, MenuCmd::SaveOptionSetting})
        SetMenu(c, true);
    SetMenu(MenuCmd::Continuation, Flow.ContinuationAvailable);
    SetMenu(MenuCmd::LastBoard, Flow.LastDealAvailable);
    SetMenu(MenuCmd::Analysis, Flow.LastDealAvailable);
    for (MenuCmd c : {MenuCmd::SaveHands, MenuCmd::PrintHands, MenuCmd::SelectBoard, MenuCmd::ScoreSheet})
        SetMenu(c, phase != PhaseIdle);
    // The phase comparisons rely on the phases being numbered in the order of the deal's course:
    // past PhaseContract means the play has begun.
    SetMenu(MenuCmd::ReviewPlay, phase > PhaseContract);
    SetMenu(MenuCmd::Replay, phase > PhaseContract);
    SetMenu(MenuCmd::Rebid, phase > PhaseSessionReady);
    SetMenu(MenuCmd::CancelandExpose, phase > PhaseSessionReady);
    const bool startButtons = v.AuctionStartBtn || v.PlayStartBtn || v.SessionStartLabel;
    const bool rerun = Game.ReplayMode != 0;
    // A hint is for the user's own card: not while a computer seat is to play.
    SetMenu(MenuCmd::Hint, phase > PhaseContract && !(phase == PhasePlay && Game.WaitingEndOfTrick) && !startButtons &&
                               !v.ContinueBtn && !rerun && (phase != PhasePlay || Game.NextToAct == UserToAct));
    SetMenu(MenuCmd::Undo, phase > PhaseContract && !startButtons && !rerun);
    // Claim and Concede need the user to play the declarer, a live play that is not a re-run, no
    // start button showing, and the declarer or dummy to play.
    const bool claim = phase == PhasePlay && Opt.PlayerMode != ModeNone && Game.Declarer < 4 &&
                       UserPlays(Game.Declarer) && Game.NextToAct != PlayOver && !rerun &&
                       (Game.SeatToPlay == Game.Declarer || Game.SeatToPlay == Game.Dummy) && !startButtons;
    SetMenu(MenuCmd::Claim, claim);
    SetMenu(MenuCmd::Concede, claim);
    // Next board is offered only while deals remain after the current position.
    SetMenu(MenuCmd::NextBoard, phase != PhaseIdle && Game.DealPosition < Game.NumberOfDeals);
    SetMenu(MenuCmd::ViewClosedRoomPlay, Flow.TeamMatch);
    SetMenu(MenuCmd::PlayerMode, !Flow.SeatSwapped);
    SetMenu(MenuCmd::ChangeSeat, !Flow.SeatSwapped);
}

// Turns every command off; UpdateMenus is what turns them back on.
void LockMenus() {
    for (bool& on : V().MenuEnabled) on = false;
}

void HideButtons() {
    TableView& v = V();
    v.AuctionStartBtn = v.PlayStartBtn = v.ContinueBtn = v.ButtonBorder = v.SessionStartLabel = false;
}

// During a replay (ReplayMode not 0) the panes keep their texts. Pane 1 is empty when the session
// has no deals.
void RefreshStatusBar() {
    if (Game.ReplayMode != 0) return;
    TableView& v = V();
    v.Status[0] = Term(Flow.TeamMatch ? 180 : 181);
    v.Status[1] = Game.NumberOfDeals == 0 ? std::string() : DealCountText(Game.NumberOfDeals);
    v.Status[2] = Term(184) + std::to_string(Opt.PlayLevel);
}

// Before the first deal, the panel shows term 185 and the session's deal count. Afterwards it
// shows the board number at the current position, or 0 when that position lies outside the
// records.
void RefreshInfoPanel() {
    if (Game.ReplayMode != 0) return;
    TableView& v = V();
    if (Game.GamePhase <= PhaseSessionReady) {
        v.BoardNo = Term(185);
        v.Dealer = DealCountText(Game.NumberOfDeals);
        return;
    }
    const int i = Game.DealPosition - 1;
    v.BoardNo = Term(186) + " " + std::to_string(i >= 0 && i < MaxDeals ? Game.Records.BoardNo[i] : 0);
    v.Dealer = Term(187) + ": " + SeatName(Game.Dealer);
}

// Seat letters are stored by screen position, so this must run again after the user's seat
// changes. Each side label joins the first and second characters of the side's name with a dash.
void RelabelTable() {
    TableView& v = V();
    const NotationSet& n = Notation(Opt.SymbolNo);
    for (int s = 0; s < 4; ++s) v.SideLetter[ScreenPosOf(s)] = n.SeatLetter[s];
    v.SideNS = Utf8Mid(n.SideName[0], 0, 1) + "-" + Utf8Mid(n.SideName[0], 1, 1);
    v.SideEW = Utf8Mid(n.SideName[1], 0, 1) + "-" + Utf8Mid(n.SideName[1], 1, 1);
}

// Face up when all hands are shown (display mode 1, end of the deal, a claim), when the user plays
// the seat, for a known dummy, for the user's own seat outside multi mode, and for the declarer
// when the user sits as dummy outside multi mode.
bool HandFaceUp(int seat) {
    if (Opt.HandDisplayMode == 1 || V().HandsExposed || V().ClaimFaceUp) return true;
    if (UserPlays(seat)) return true;
    if (Game.Dummy < 4 && seat == Game.Dummy) return true;
    if (seat == Opt.YourSeat && Opt.PlayerMode != ModeMulti) return true;
    return Game.Declarer < 4 && seat == Game.Declarer && Opt.PlayerMode != ModeMulti && Opt.YourSeat == Game.Dummy;
}

// With the cards off the table, the layout is empty apart from the seat.
HandLayout LayoutOfPosition(int screenPos) {
    const int seat = SeatAtPos(screenPos);
    if (!V().HandsShown) {
        HandLayout none;
        none.Seat = seat;
        return none;
    }
    HandDrawing d;
    d.ScreenPos = screenPos;
    d.FaceUp = HandFaceUp(seat);
    d.InPlay = Game.GamePhase == PhasePlay;
    d.Trump = ContractDenomination();
    d.Declarer = seat == Game.Declarer;
    d.Dummy = seat == Game.Dummy;
    // The card back cycles 1..4 with the deal: position 1 gives 1, 4 gives 4, 5 gives 1; before
    // any deal it is 1.
    d.BackDesign = Game.DealPosition > 0 ? (Game.DealPosition - 1) % 4 + 1 : 1;
    return LayoutHand(Game.TableHands.seat[seat], seat, d, Flow.TableSize);
}

bool DummyMarkShown(Point& where) {
    const TableView& v = V();
    // A Dummy above 3 means there is no dummy, so no mark.
    if (!v.HandsShown || v.DummyMarkHidden || Game.Dummy > 3 || !HandFaceUp(Game.Dummy)) return false;
    where = Geometry(Flow.TableSize).DummyMark[ScreenPosOf(Game.Dummy)];
    return true;
}

// False outside a live play: in another phase, in a replay, once the play is over, or with all
// hands face up.
bool TurnMarkShown(int& seat) {
    const TableView& v = V();
    if (Game.GamePhase != PhasePlay || Game.ReplayMode != 0 || Game.NextToAct == PlayOver || v.HandsExposed ||
        v.ClaimFaceUp)
        return false;
    seat = Game.SeatToPlay;
    return true;
}

// A prompt set in Status[4] takes precedence. Otherwise, the turn is named only when the user is
// to act and no timer step, trick end or Continue button is pending. When TurnMarkShown succeeds,
// it overwrites the North default.
std::string StatusPrompt() {
    const TableView& v = V();
    if (!v.Status[4].empty()) return v.Status[4];
    int seat = North;
    if (!TurnMarkShown(seat) || Game.NextToAct != UserToAct || Flow.TimerArmed || Game.WaitingEndOfTrick ||
        v.ContinueBtn)
        return {};
    return Term(189) + ": " + SeatName(seat);
}

// Lays out the marked hand again; an index outside it gives a default Point.
Point SelectMarkPoint() {
    const HandLayout h = LayoutOfPosition(V().SelectPos);
    const int i = V().SelectIndex;
    return (i >= 0 && i < h.Count) ? h.Spot[i].Mark : Point{};
}

}  // namespace tw

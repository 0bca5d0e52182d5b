// The course of a deal around its play: the point count and the contract, the end of the deal
// and its score, and the commands that move between deals.
#include "engine/engine.h"
#include "flow/game_flow.h"
#include "flow/game_flow_detail.h"
#include "model/terms.h"
#include "platform/ui.h"
#include "score/match_totals.h"
#include "score/score.h"
#include "teammatch/team_match.h"

namespace tw {

using namespace flow;

namespace flow {

// A passed-out deal shows only term 193. Any other deal shows the contract label, its picture and
// the declarer.
void ShowContractInfo() {
    TableView& v = V();
    if (Game.Declarer == DeclarerPassedOut) {
        v.ContractLabel = Term(193);
        v.ContractLabelShown = true;
        v.ContractImageShown = v.DeclarerShown = false;
        return;
    }
    v.ContractLabel = Term(800) + ": ";
    v.ContractImage = ContractPictureIndex(Game.Contract);
    v.Declarer = Term(170) + ": " + SeatName(Game.Declarer);
    v.ContractLabelShown = v.ContractImageShown = v.DeclarerShown = true;
}

}  // namespace flow

// DealPosition is incremented before LoadDeal, which is why SelectDealCommand stores p - 1. The
// vulnerability that LoadDeal returns is not used here.
void StartDeal() {
    StopTimer();
    Game.WaitingEndOfTrick = false;
    Game.ReplayMode = 0;
    Game.GamePhase = PhaseContract;
    ++Game.DealPosition;
    Game.Contract = PlaceholderContract;
    Game.Dummy = NoDummy;
    int vulnerability = 0, dealer = North;
    LoadDeal(Game.DealPosition, vulnerability, dealer, Game.TableHands);
    Game.Dealer = dealer;
    RefreshInfoPanel();
    // DealtHands keeps the deal as dealt; CountAndChooseContract and ExposeHands restore
    // TableHands from it.
    Game.DealtHands = Game.TableHands;
    CountAndChooseContract();
    UpdateMenus();
}

// Runs for each new deal and again from RedoCommand. The numbered steps below name its parts in
// order.
void CountAndChooseContract() {
    TableView& v = V();
    // 1. A seat swapped for the last deal goes back.
    GiveSeatBack();

    // 2. A clean table with the hands as dealt.
    Game.TableHands = Game.DealtHands;
    Game.Declarer = DeclarerNotDecided;
    Game.Dummy = NoDummy;
    Game.Contract = PlaceholderContract;
    v.HandsShown = true;
    v.HandsExposed = v.ClaimFaceUp = false;
    v.DummyMarkHidden = false;
    v.SelectMark = false;
    TakePlayedCardsOff();
    v.PlayPanel = false;
    HideContractInfo();
    v.Status[4].clear();
    v.AuctionPanel = true;
    v.HcpLabels = false;
    v.DealerSide = true;
    v.DealerSideSeat = Game.Dealer;
    // In a team match, a declarer already on record at this position brings up a warning box
    // before the count goes on.
    if (Flow.TeamMatch && Game.Records.Declarer[Game.DealPosition - 1] != DeclarerNotDecided) {
        CurrentUi().UpdateView();
        ShowBox(BoxKind::Warning, Term(60) + "\n" + Term(61));
    }

    // 3. The point count.
    Flow.Count = CountHands(Game.DealtHands, Game.Dealer);
    // The count is copied into the game model's arrays by seat and suit.
    for (int s = 0; s < 4; ++s) {
        Game.Hcp[s] = Flow.Count.Hcp[s];
        Game.DistPoints[s] = Flow.Count.Dist[s];
        for (int u = 0; u < 4; ++u) Game.SuitLength[s][u] = Flow.Count.Length[s][u];
    }

    // 4. Declarer and dummy; a user who would only be the dummy may take the declarer's seat.
    Game.Declarer = ChooseDeclarer(Flow.Count, Game.Dealer);
    const bool passedOut = Game.Declarer == DeclarerPassedOut;
    if (passedOut) {
        Game.Contract = PassedOutContract;
    } else {
        Game.Dummy = Partner(Game.Declarer);
        // Only in normal mode, and only when the user sits as dummy: the labels are shown first so
        // the points can be seen. Yes swaps the user into the declarer's seat; GiveSeatBack undoes
        // this at the next count.
        if (Opt.PlayerMode == ModeNormal && Game.Dummy == Opt.YourSeat) {
            ShowHcpLabels();
            CurrentUi().UpdateView();
            if (ShowBox(BoxKind::Question, Term(170) + ": " + SeatName(Game.Declarer) + "\n" + Term(63),
                        BoxButtons::YesNo) == BoxResult::Yes)
                TakeDeclarersSeat();
        }
    }

    // 5. The hands and the point count labels.
    ShowHcpLabels();

    if (!passedOut) {
        // 6.-8. The user names the contract, or the computer evaluates the two hands.
        if (UserPlays(Game.Declarer)) {
            CurrentUi().UpdateView();
            ContractText chosen(CurrentUi().ChooseContract());
            int level = 0, denom = 0;
            // The user's choice is kept only when it parses and its third and fourth characters
            // are blank; anything else falls back to the computer's contract.
            if (ParseContract(chosen, level, denom) && chosen[2] == ' ' && chosen[3] == ' ')
                Game.Contract = chosen;
            else
                Game.Contract = ComputerContract(Flow.Count, Game.Declarer);
        } else {
            Game.Contract = ComputerContract(Flow.Count, Game.Declarer);
        }
        // 9. The engine gets the contract and what the table has shown about the declarer.
        HandContractToEngine(Game.Declarer, Game.Contract, Flow.Count);
    }

    // 10. The end of the auction phase.
    if (passedOut) {
        // A passed-out deal has no play: the hands are exposed, the next-deal button shows, and
        // the deal is scored and recorded at once.
        ShowContractInfo();
        ExposeHands();
        ShowNextDealButton();
        FinishDeal();
        return;
    }
    // Only a computer declarer's contract is announced in a box.
    if (!UserPlays(Game.Declarer)) {
        CurrentUi().UpdateView();
        CurrentUi().ShowContract(Game.Contract.str(), Game.Declarer);
    }
    // The deal now waits for a click on the play start button (PlayStartClick).
    v.PlayStartBtn = v.ButtonBorder = true;
    ShowContractInfo();
}

// Menus are updated before BeginPlay; the armed timer then drives the first play step.
void StartPlay() {
    TableView& v = V();
    Game.GamePhase = PhasePlay;
    v.AuctionPanel = false;
    v.PlayStartBtn = v.ButtonBorder = false;
    UpdateMenus();
    BeginPlay();
    ArmTimer(StepInterval);
}

// Scores the finished deal, records it and fills the score box; the numbered steps follow the
// order of the comments.
void FinishDeal() {
    const int i = Game.DealPosition - 1;
    const bool passedOut = Game.Declarer == DeclarerPassedOut;
    const int tricks = Game.TricksDeclarer;

    // 1.-2. The score, and North-South's view of it.
    const ScoreBreakdown s =
        ScoreDeal(Game.Contract, Game.Declarer, ScoringVulnerability(Flow.ScoringLanguage), tricks);
    // ns is North-South's score: an East-West declarer scoring 420 gives ns -420, and a passed-out
    // deal gives 0.
    const int ns = passedOut ? 0 : (Partnership(Game.Declarer) == 0 ? s.Total : -s.Total);

    // 4. The box shows the user's side.
    const int sign = (!passedOut && Partnership(Game.Declarer) != Partnership(Opt.YourSeat)) ? -1 : 1;
    // total is the user's side: ns for a North-South user, -ns otherwise. sign flips the breakdown
    // lines when the user's side defends.
    const int total = Partnership(Opt.YourSeat) == 0 ? ns : -ns;

    // 5. The deal's records.
    if (i >= 0 && i < MaxDeals) {
        Game.Records.Contract[i] = Game.Contract;
        Game.Records.Declarer[i] = Game.Declarer;
        Game.Records.Result[i] = passedOut ? 0 : DealResult(s, tricks);
        Game.Records.Score[i] = ns;
        // A passed-out deal stores a blank play record.
        Game.PlayRecords.Deal[i] = passedOut ? BlankPlayRecord() : Game.Play;
    }

    // 3. The closed room's results so far.
    if (Flow.TeamMatch) ReadClosedResults();

    // 6. The score box.
    ScoreBoxView& b = Flow.ScoreBox;
    // Position must be set before FillScoreBoxTexts, which reads it.
    b.Position = Game.DealPosition;
    // 7. The closed room beside it, in a team match.
    b.ImpPanel = Flow.TeamMatch && i >= 0 && i < MaxDeals;
    FillScoreBoxTexts();
    b.TrickPt = std::to_string(sign * (s.TrickScore + s.Overtricks));
    b.PartScore = std::to_string(sign * s.PartScoreBonus);
    b.Game = std::to_string(sign * s.GameBonus);
    b.Slam = std::to_string(sign * s.SlamBonus);
    // When the contract went down (OverUnder < 0), the undertrick line shows the whole total;
    // otherwise it shows 0.
    b.Undertrick = s.OverUnder < 0 ? std::to_string(total) : "0";
    b.Total = std::to_string(total);
    b.ContinuationMsg = Flow.TeamMatch && Team.AutoPlayerState == 0;

    // 8. Show it.
    ++b.ShowCount;
    // This enables LastBoard and Analysis in UpdateMenus.
    Flow.LastDealAvailable = true;
    UpdateMenus();
}

void FillScoreBoxTexts() { DealResultTexts(Flow.ScoreBox.Position, Flow.ScoreBox); }

// position is 1-based; outside 1..MaxDeals, b is left untouched. Any declarer above 3, not-decided
// included, is shown as passed out.
void DealResultTexts(int position, ScoreBoxView& b) {
    const int i = position - 1;
    if (i < 0 || i >= MaxDeals) return;
    const DealRecord& r = Game.Records;
    b.BoardNo = Term(186) + " " + std::to_string(r.BoardNo[i]);
    if (r.Declarer[i] == DeclarerPassedOut || r.Declarer[i] > 3) {
        b.Contract = Term(193);
        b.Declarer.clear();
        b.MadeDown.clear();
    } else {
        b.Contract = Term(800) + ": " + r.Contract[i].str();
        b.Declarer = Term(170) + ": " + SeatName(r.Declarer[i]);
        b.MadeDown = MadeDownText(r.Result[i]);
    }
    // In the new words, the closed room as it stands now.
    b.Imp = b.ImpPanel ? ComparisonPanel(r, i, Opt.YourSeat, Opt.SymbolNo, Term(800) + ": ") : ImpPanelView{};
    // The closed-room button needs the panel and a closed-room play of the deal.
    b.ClosedRoomBtn = b.ImpPanel && ClosedRoomPlayed(r, i);
}

// Restoring the dealt hands brings back every played card. Cards in the centre are taken off only
// during the play.
void ExposeHands() {
    TableView& v = V();
    Game.TableHands = Game.DealtHands;
    if (Game.GamePhase == PhasePlay) TakePlayedCardsOff();
    v.HandsShown = true;
    v.HandsExposed = true;
    v.SelectMark = false;
    ShowNextDealButton();
}

// With deals left, the start button shows term 160. After the last deal, the session start label
// shows and the dummy mark is hidden.
void ShowNextDealButton() {
    TableView& v = V();
    if (Game.DealPosition < Game.NumberOfDeals) {
        v.AuctionStartTerm = 160;
        v.AuctionStartBtn = v.ButtonBorder = true;
        v.PlayStartBtn = v.ContinueBtn = false;
    } else {
        v.SessionStartLabel = true;
        v.AuctionStartBtn = v.ButtonBorder = v.PlayStartBtn = v.ContinueBtn = false;
        v.DummyMarkHidden = true;
    }
    v.Status[4].clear();
    UpdateMenus();
}

void AuctionStartClick() {
    // Ignored while busy, with no session, or after the last deal.
    if (Game.BusyFlag || Game.GamePhase == PhaseIdle || Game.DealPosition >= Game.NumberOfDeals) return;
    HideButtons();
    StartDeal();
    UpdateMenus();
}

void PlayStartClick() {
    if (Game.BusyFlag || Game.GamePhase != PhaseContract || !V().PlayStartBtn) return;
    StartPlay();
}

// The same as AuctionStartClick; StartDeal already calls UpdateMenus.
void NextDealCommand() {
    if (Game.BusyFlag || Game.GamePhase == PhaseIdle || Game.DealPosition >= Game.NumberOfDeals) return;
    HideButtons();
    StartDeal();
}

void SelectDealCommand() {
    if (Game.BusyFlag || Game.GamePhase == PhaseIdle || Game.NumberOfDeals < 1) return;
    // The dialog lists the session's board numbers and preselects the current position, or 1
    // before any deal.
    std::vector<int> boards(Game.Records.BoardNo, Game.Records.BoardNo + Game.NumberOfDeals);
    const int selected = Game.DealPosition > 0 ? Game.DealPosition : 1;
    const int p = CurrentUi().SelectDeal(boards, selected);
    if (p < 1 || p > Game.NumberOfDeals) return;
    // p - 1 because StartDeal increments DealPosition.
    Game.DealPosition = p - 1;
    HideButtons();
    StartDeal();
}

void CancelAndExposeCommand() {
    if (Game.BusyFlag || Game.GamePhase <= PhaseSessionReady) return;
    StopTimer();
    Game.WaitingEndOfTrick = false;
    // PlayOver ends further play steps of this deal.
    if (Game.GamePhase == PhasePlay) Game.NextToAct = PlayOver;  // the play of this deal is over
    ExposeHands();
}

// Starts the current deal again from its count, at the same position; the count also gives back
// any swapped seat.
void RedoCommand() {
    if (Game.BusyFlag || Game.GamePhase <= PhaseSessionReady) return;
    StopTimer();
    Game.WaitingEndOfTrick = false;
    Game.ReplayMode = 0;
    Game.GamePhase = PhaseContract;
    HideButtons();
    UpdateMenus();
    CountAndChooseContract();
    UpdateMenus();
}

}  // namespace tw

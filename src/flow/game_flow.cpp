#include "flow/game_flow.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "deal/dealer.h"
#include "deal/hand_file.h"
#include "engine/engine.h"
#include "flow/review_play.h"
#include "flow/startup.h"
#include "model/notation.h"
#include "model/settings.h"
#include "model/terms.h"
#include "model/utf8.h"
#include "platform/platform.h"
#include "platform/ui.h"
#include "score/score.h"

namespace tw {

FlowState Flow;

namespace {

constexpr int StepInterval = 5;  // milliseconds between two cards
constexpr int UndoPause = 600;   // a look at the last trick before the computer leads again

TableView& V() { return Flow.View; }

std::string SeatName(int seat) { return SeatNameTrimmed(Opt.SymbolNo, seat); }

int ScreenPosOf(int seat) { return ViewTable[Opt.YourSeat][seat]; }

int SeatAtPos(int pos) {
    for (int s = 0; s < 4; ++s)
        if (ScreenPosOf(s) == pos) return s;
    return South;
}

void ArmTimer(int ms) {
    Flow.TimerArmed = true;
    Flow.TimerInterval = ms;
}
void StopTimer() { Flow.TimerArmed = false; }

void SetMenu(MenuCmd c, bool on) { V().MenuEnabled[static_cast<int>(c)] = on; }

std::string DealCountText(int n) { return std::to_string(n) + " " + Term(n == 1 ? 182 : 183); }

// Whether the user plays a seat now (the declarer's choice counts for the dummy).
bool UserPlays(int seat) { return UserPlaysSeat(Opt, seat, Game.Declarer); }

int ContractDenomination() {
    int level = 0, denom = NoTrump;
    ParseContract(Game.Contract, level, denom);
    return denom;
}

int ContractLevel() {
    int level = 0, denom = NoTrump;
    ParseContract(Game.Contract, level, denom);
    return level;
}

void TakePlayedCardsOff() {
    for (int& c : V().PlayedCard) c = -1;
}

void HideContractInfo() { V().ContractLabelShown = V().ContractImageShown = V().DeclarerShown = false; }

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

void ShowHcpLabels() {
    TableView& v = V();
    v.HcpLabels = Opt.ShowHCPMode == 1;
    for (int s = 0; s < 4; ++s) {
        const int p = Flow.Count.Hcp[s];
        v.Hcp[s] = (p < 10 ? " " : "") + std::to_string(p) + "HCP";
        v.SideName[s] = SeatName(s);
    }
}

void ResetPlayPanel() {
    TableView& v = V();
    v.PlayPanel = true;
    v.TricksNS = v.TricksEW = 0;
    for (int& b : v.Bar) b = BarWhite;
    const int level = ContractLevel();
    v.TargetLineTop = Partnership(Game.Declarer) == 0 ? 218 - 12 * (level + 6) : 218 - 12 * (7 - level);
}

// The convention switches before every card: the trust flag is on when the user says so, or
// when both defenders are computer seats.
void SetSignalOptions() {
    Signals.LeadFromAK = Opt.LeadFromAK == 1 ? 1 : 0;
    int trust = 1;
    if (Opt.TrustSignals != 1) {
        const int a = Partnership(Game.Declarer) == 0 ? East : North;
        trust = (!UserPlays(a) && !UserPlays(Partner(a))) ? 1 : 0;
    }
    Signals.SignalsInUse = static_cast<std::uint8_t>(trust);
    Signals.HighestFromHonorSequence = Signals.HigherFromDoubleton = Signals.LowestFromHxx = 1;
    Signals.FourthHighestFromHxxx = Signals.HighestFromXxx = Signals.LowestFromSequence = 1;
    Signals.HighCardShowsInterest = Signals.LowCardShowsDisinterest = 1;
    Signals.TenAsT = Opt.TenAsT() ? 1 : 0;
    Signals.DummyKnown = 1;
}

CardName RecordedCard() {
    if (Game.TrickNo < 1 || Game.TrickNo > TrickCount) return CardName{};
    return Game.Play.Trick[Game.TrickNo - 1].Card[PlayRecordColumnOfSeat(Game.SeatToPlay)];
}

// Puts the select mark on the hand of the seat to play.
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
    v.SelectIndex = inSuit ? last : (first + last) / 2;
    v.SelectMark = true;
}

// A re-run plays every seat from the record: the user's seats are kept aside meanwhile.
void StartRerun(int mode, int stopTrick, int stopPos) {
    Game.ReplayMode = mode;
    Game.ReplayStopTrick = stopTrick;
    Game.ReplayStopPos = stopPos;
    Flow.SavedPlayerMode = Opt.PlayerMode;
    for (int s = 0; s < 4; ++s) Flow.SavedControlFlags[s] = Opt.ControlFlags[s];
    Opt.PlayerMode = ModeMulti;
    for (int& f : Opt.ControlFlags) f = 1;
}

// Ends a re-run of the recorded play and gives the seats back to their players.
void EndRerun() {
    Game.ReplayMode = 0;
    Opt.PlayerMode = Flow.SavedPlayerMode;
    for (int s = 0; s < 4; ++s) Opt.ControlFlags[s] = Flow.SavedControlFlags[s];
    Game.ClaimCount = Game.ConcedeCount = 0;
    // Whether the user has played to the open trick counts the user's seats only.
    Flow.UserPlayedInTrick = false;
    int seat = Game.Leader;
    for (int p = 1; p < Game.TrickPos && Game.TrickPos <= 4; ++p, seat = NextSeat(seat))
        if (Game.TrickNo < TrickCount && UserPlays(seat)) Flow.UserPlayedInTrick = true;
}

// The yellow square on the seat to play, and the select mark when that is the user.
void MarkTurn() {
    if (Game.NextToAct == PlayOver) return;
    V().DealerSide = true;
    V().DealerSideSeat = Game.SeatToPlay;
    if (Game.NextToAct == UserToAct) PlaceSelectMark();
}

// The engine chooses and plays the card of the seat to play. False when it gave no card.
bool PlayComputerCard(int& next, int& winner) {
    const int seat = Game.SeatToPlay;
    const bool normal = Game.ReplayMode == 0;
    if (normal) V().Status[4] = Term(82);
    Flow.SavedSeatHand = Game.TableHands.seat[seat];
    SetPlayLevel(Opt.PlayLevel, (seat == Game.Declarer || seat == Game.Dummy) ? 1 : 0);
    LockMenus();
    CurrentUi().UpdateView();
    int claimFlag = 0, status = PlayRejected;
    Game.CurrentCard = CardName{};
    PlayCard(Game.TableHands, Game.CurrentCard, ModeChoose, next, winner, Game.ClaimCount, Game.ConcedeCount, claimFlag,
             status);
    if (status != PlayAccepted && Game.TrickNo == TrickCount) {
        // The last trick leaves no choice: each seat plays its one card.
        for (int s = 0; s < 4 && status != PlayAccepted; ++s) {
            unsigned mask = 0;
            MaskFromSuitText(Game.TableHands.seat[seat].suit[s].view(), mask);
            for (int r = 0; r < 13 && status != PlayAccepted; ++r) {
                if (!(mask & (1u << r))) continue;
                Game.CurrentCard = MakeCardName(s, r, Opt.TenAsT());
                PlayCard(Game.TableHands, Game.CurrentCard, ModeGiven, next, winner, Game.ClaimCount, Game.ConcedeCount,
                         claimFlag, status);
            }
        }
    }
    Flow.EngineClaimFlag = claimFlag;
    UpdateMenus();
    if (normal) V().Status[4].clear();
    return status == PlayAccepted;
}

// Counts a completed trick won by winner.
void CountTrick(int winner) {
    TableView& v = V();
    Game.Leader = winner;
    if (Partnership(winner) == Partnership(Game.Declarer)) ++Game.TricksDeclarer;
    if (Partnership(winner) == 0) {
        ++Game.TricksNS;
        v.TricksNS = Game.TricksNS;
        v.Bar[Game.TricksNS - 1] = BarYellow;
    } else {
        ++Game.TricksEW;
        v.TricksEW = Game.TricksEW;
        v.Bar[13 - Game.TricksEW] = BarRed;
    }
    char w[3] = {' ', SeatLetters[winner], 0};
    Game.Play.Trick[Game.TrickNo - 1].Winner = FixedText<2>(w);
    Game.TrickPos = 1;
    ++Game.TrickNo;
    Flow.UserPlayedInTrick = false;
}

// Whether the computer declarer, having just chosen its card, claims or concedes instead.
bool ComputerProposes(int seat) {
    if (Game.ReplayMode != 0 || !Flow.ClaimsAllowed || Game.TrickNo >= TrickCount) return false;
    if (seat != Game.Declarer && seat != Game.Dummy) return false;
    const int left = 14 - Game.TrickNo;
    if (Flow.EngineClaimFlag == DeclarerClaims) return Game.ClaimCount == left;
    if (Flow.EngineClaimFlag == DeclarerConcedes) return Game.ConcedeCount == left;
    return false;
}

// Ends the play by the claim (ClaimState 1) or the concession (2) pending: the remaining tricks
// go to one side and the play record gets its marker. A computer declarer's proposal is put to
// the user first; false when the user declines it.
bool SettleClaim() {
    TableView& v = V();
    const int state = Game.ClaimState;

    // 1. Every hand face up.
    v.ClaimFaceUp = true;
    v.SelectMark = false;

    // 2. The defenders' answer when the computer declares.
    if (!UserPlays(Game.Declarer)) {
        CurrentUi().UpdateView();
        if (!CurrentUi().ConfirmClaim(state)) {
            v.ClaimFaceUp = false;
            return false;
        }
    }
    StopTimer();
    v.ContinueBtn = v.ButtonBorder = false;

    // 3. The tricks still to play go to the declaring side (claim) or the defenders.
    const int left = std::max(0, 14 - Game.TrickNo);
    const int declaring = Partnership(Game.Declarer);
    const int side = state == 1 ? declaring : 1 - declaring;
    if (state == 1) Game.TricksDeclarer += left;
    (side == 0 ? Game.TricksNS : Game.TricksEW) += left;
    v.TricksNS = Game.TricksNS;
    v.TricksEW = Game.TricksEW;
    for (int b = 0; b < 13; ++b) v.Bar[b] = b < Game.TricksNS ? BarYellow : b >= 13 - Game.TricksEW ? BarRed : BarWhite;

    // 4. The play record: " - " for every card not played, the marker in the first row
    // without a card.
    const int firstUnplayed = Game.TrickPos == 1 ? Game.TrickNo : Game.TrickNo + 1;
    if (Game.TrickPos > 1 && Game.TrickNo <= TrickCount) {
        PlayRecordRow& row = Game.Play.Trick[Game.TrickNo - 1];
        for (CardName& c : row.Card)
            if (c.IsBlank()) c = CardName(" - ");
        if (row.Winner.IsBlank()) row.Winner = FixedText<2>(" -");
    }
    for (int r = firstUnplayed; r <= TrickCount; ++r) {
        PlayRecordRow& row = Game.Play.Trick[r - 1];
        for (CardName& c : row.Card) c = CardName(" - ");
        row.Winner = FixedText<2>(" -");
    }
    if (firstUnplayed <= TrickCount) {
        static const char* const ClaimMarker[] = {"C l", "a i", "m  "};
        static const char* const ConcedeMarker[] = {"C o", "n c", "e d", "e  "};
        PlayRecordRow& row = Game.Play.Trick[firstUnplayed - 1];
        if (state == 1)
            for (int i = 0; i < 3; ++i) row.Card[i] = CardName(ClaimMarker[i]);
        else
            for (int i = 0; i < 4; ++i) row.Card[i] = CardName(ConcedeMarker[i]);
    }

    // 5. The next step exposes the hands and scores the deal.
    Game.NextToAct = PlayOver;
    Game.WaitingEndOfTrick = false;
    v.Status[4].clear();
    ArmTimer(StepInterval);
    return true;
}

// "STOP" in AUTOSTOP.FLG tells a running auto player to end.
void WriteAutoStopFlag() {
    PauseWithMessages(50);
    std::ofstream out(FindFileNoCase(ProgramFolder(), "AUTOSTOP.FLG"), std::ios::binary | std::ios::trunc);
    out << "STOP\r\n";
}

}  // namespace

// ---- Start and session ------------------------------------------------------------------

void SetInitialState(int tableSize) {
    Flow = FlowState{};
    Flow.TableSize = tableSize;
    Game.TableHands = Hands{};
    Game.DealtHands = Hands{};
    Game.CurrentCard = CardName{};
    Game.GamePhase = PhaseIdle;
    Game.NumberOfDeals = 0;
    Game.DealPosition = 0;
    Game.TrickNo = 1;
    Game.TrickPos = 1;
    Game.TricksDeclarer = Game.TricksNS = Game.TricksEW = 0;
    Game.ReplayMode = 0;
    Game.ClaimState = 0;
    Game.WaitingEndOfTrick = false;
    Game.Declarer = DeclarerNotDecided;
    Game.Dummy = NoDummy;
    Startup.ProgramClosing = false;

    // The engine: the defenders' parameters of the level, the ten's spelling, default options.
    SetPlayLevel(Opt.PlayLevel, 0);
    Signals = SignalOptions{};
    Signals.TenAsT = Opt.TenAsT() ? 1 : 0;
    Signals.LeadFromAK = Opt.LeadFromAK == 1 ? 1 : 0;
    Signals.DummyKnown = 1;

    RecomputeControlFlags(Opt);
    RefreshStatusBar();
    RelabelTable();
    std::error_code ec;
    Flow.ContinuationAvailable = std::filesystem::exists(FindFileNoCase(ProgramFolder(), "LASTSESS.2LG"), ec);
    V().SessionStartLabel = true;
    UpdateMenus();
}

void ResetSession() {
    StopTimer();
    Game.GamePhase = PhaseIdle;
    Game.DealPosition = 0;
    Game.WaitingEndOfTrick = false;
    V().Status[4].clear();
    DealRandom.Word[0] = 12345;
    DealRandom.Word[1] = 43517;
    Flow.TeamMatch = false;
    Flow.LastDealAvailable = false;
    if (Flow.SeatSwapped) {
        Opt.YourSeat = Partner(Opt.YourSeat);
        RecomputeControlFlags(Opt);
        RelabelTable();
        Flow.SeatSwapped = false;
    }
    ResetDealRecords(Game);
}

void SessionReady() {
    TableView& v = V();
    Game.GamePhase = PhaseSessionReady;
    Game.Declarer = DeclarerNotDecided;
    Game.Dummy = NoDummy;
    v.HandsShown = v.HandsExposed = v.ClaimFaceUp = false;
    v.SelectMark = false;
    v.DealerSide = false;
    TakePlayedCardsOff();
    v.PlayPanel = false;
    HideContractInfo();
    RefreshStatusBar();
    v.InfoPanel = true;
    RefreshInfoPanel();
    v.AuctionPanel = true;
    v.HcpLabels = false;
    v.SessionStartLabel = v.PlayStartBtn = v.ContinueBtn = false;
    v.AuctionStartTerm = 801;
    v.AuctionStartBtn = v.ButtonBorder = true;
    UpdateMenus();
}

void StartSessionOfDeals(int numberOfDeals) {
    Game.NumberOfDeals = numberOfDeals;
    for (int i = 0; i < numberOfDeals; ++i) Game.Records.BoardNo[i] = i + 1;
    EngineNewSession = true;
    SessionReady();
}

void PracticeAutomaticDeal() {
    if (Game.BusyFlag) return;
    ResetSession();
    AutomaticDeal();
    EngineNewSession = true;
    SessionReady();
}

// ---- The course of a deal -----------------------------------------------------------------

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
    Game.DealtHands = Game.TableHands;
    CountAndChooseContract();
    UpdateMenus();
}

void CountAndChooseContract() {
    TableView& v = V();
    // 1. A seat swapped for the last deal goes back.
    if (Flow.SeatSwapped) {
        Opt.YourSeat = Partner(Opt.YourSeat);
        RecomputeControlFlags(Opt);
        RelabelTable();
        Flow.SeatSwapped = false;
    }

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
    if (Flow.TeamMatch && Game.Records.Declarer[Game.DealPosition - 1] != DeclarerNotDecided) {
        CurrentUi().UpdateView();
        ShowBox(BoxKind::Warning, Term(60) + "\n" + Term(61));
    }

    // 3. The point count.
    Flow.Count = CountHands(Game.DealtHands, Game.Dealer);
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
        if (Opt.PlayerMode == ModeNormal && Game.Dummy == Opt.YourSeat) {
            ShowHcpLabels();
            CurrentUi().UpdateView();
            if (ShowBox(BoxKind::Question, Term(170) + ": " + SeatName(Game.Declarer) + "\n" + Term(63),
                        BoxButtons::YesNo) == BoxResult::Yes) {
                Opt.YourSeat = Partner(Opt.YourSeat);
                RecomputeControlFlags(Opt);
                RelabelTable();
                Flow.SeatSwapped = true;
            }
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
        ShowContractInfo();
        ExposeHands();
        ShowNextDealButton();
        FinishDeal();
        return;
    }
    if (!UserPlays(Game.Declarer)) {
        CurrentUi().UpdateView();
        CurrentUi().ShowContract(Game.Contract.str(), Game.Declarer);
    }
    v.PlayStartBtn = v.ButtonBorder = true;
    ShowContractInfo();
}

void StartPlay() {
    TableView& v = V();
    Game.GamePhase = PhasePlay;
    v.AuctionPanel = false;
    v.PlayStartBtn = v.ButtonBorder = false;
    UpdateMenus();
    BeginPlay();
    ArmTimer(StepInterval);
}

void BeginPlay() {
    TableView& v = V();
    Game.TableHands = Game.DealtHands;
    if (Game.ReplayMode == 0) {
        for (int s = 0; s < 4; ++s) Signals.PersonSeat[s] = (Opt.PlayerMode != ModeNone && Opt.ControlFlags[s]) ? 1 : 0;
        if (Game.DealPosition >= 1 && Game.DealPosition <= MaxDeals)
            Flow.SavedInferred[Game.DealPosition - 1] = GetInferredLengths();
    }
    // A hint's re-run reads the stop trick's row up to the user's turn; an Undo's re-run stops
    // before that row, whose cards are taken back.
    const int keep = Game.ReplayMode == 2 ? Game.ReplayStopTrick : Game.ReplayMode == 1 ? Game.ReplayStopTrick - 1 : 0;
    for (int t = keep; t < TrickCount; ++t) Game.Play.Trick[t] = PlayRecordRow{};

    RefreshStatusBar();
    RefreshInfoPanel();
    ResetPlayPanel();
    v.HandsShown = true;
    v.HandsExposed = v.ClaimFaceUp = false;
    v.DummyMarkHidden = false;
    v.SelectMark = false;
    TakePlayedCardsOff();
    v.Status[4].clear();

    int leader = North;
    InitPlay(leader);
    Game.Leader = Game.SeatToPlay = leader;
    Game.NextToAct = UserPlays(leader) ? UserToAct : ComputerToAct;
    Game.TrickNo = 1;
    Game.TrickPos = 1;
    Game.TricksDeclarer = Game.TricksNS = Game.TricksEW = 0;
    Flow.ClaimLock = false;
    Game.ClaimState = 0;
    Game.ClaimCount = Game.ConcedeCount = 0;
    Flow.UserPlayedInTrick = false;
    Game.WaitingEndOfTrick = false;
    if (Game.ReplayMode == 0) Flow.ClaimsAllowed = true;
    UpdateMenus();
}

void TimerStep() {
    TableView& v = V();
    if (Game.ReplayMode != 0 && Game.GamePhase == PhasePlay) {
        Game.CurrentCard = RecordedCard();
        PlayStep();
        return;
    }
    if (Game.GamePhase != PhasePlay) return;
    if (Game.TrickPos == 1) {
        TakePlayedCardsOff();
        MarkTurn();
    }
    if (Game.WaitingEndOfTrick) {
        Game.WaitingEndOfTrick = false;
        UpdateMenus();
    }
    v.Status[4].clear();
    if (Game.NextToAct == ComputerToAct) {
        PlayStep();
    } else if (Game.NextToAct == PlayOver) {
        ExposeHands();
        FinishDeal();
    }
}

void PlayStep() {
    TableView& v = V();
    for (;;) {
        // 1. A claim or a concession ends the play here.
        Flow.IllegalCard = false;
        Game.WaitingEndOfTrick = false;
        if (Game.ClaimState != 0) {
            SettleClaim();
            Game.ClaimState = 0;
            UpdateMenus();
            return;
        }

        // 2. Whose card: the computer's in the last trick and for every seat it plays.
        SetSignalOptions();
        const int seat = Game.SeatToPlay;
        const bool computer = Opt.PlayerMode == ModeNone || Game.TrickNo == TrickCount || !UserPlays(seat);
        int next = seat, winner = -1;
        bool played = false;
        if (!computer) {
            // 3. The user's card, which the engine may refuse.
            int claimFlag = 0, status = PlayRejected;
            PlayCard(Game.TableHands, Game.CurrentCard, ModeGiven, next, winner, Game.ClaimCount, Game.ConcedeCount,
                     claimFlag, status);
            played = status == PlayAccepted;
            if (!played) {
                if (Game.ReplayMode != 0) {
                    // A record the engine does not accept cannot be re-run any further.
                    EndRerun();
                    Game.NextToAct = UserPlays(seat) ? UserToAct : ComputerToAct;
                    UpdateMenus();
                    return;
                }
                if (Game.NextToAct == UserToAct) PlaceSelectMark();
                Flow.IllegalCard = true;
            } else if (Game.ReplayMode == 0) {
                Flow.UserPlayedInTrick = true;
            }
        } else {
            // 4. The computer's card, unless its declarer claims or concedes instead.
            played = PlayComputerCard(next, winner);
            if (!played) {
                UpdateMenus();
                return;
            }
            if (ComputerProposes(seat)) {
                // The card is taken back while the defenders are asked.
                const HandText after = Game.TableHands.seat[seat];
                Game.TableHands.seat[seat] = Flow.SavedSeatHand;
                Game.ClaimState = Flow.EngineClaimFlag;
                if (SettleClaim()) {
                    Game.ClaimState = 0;
                    UpdateMenus();
                    return;
                }
                // Declined: the card is played after all, and the computer proposes no more.
                Game.TableHands.seat[seat] = after;
                Game.ClaimState = 0;
                Flow.ClaimsAllowed = false;
                Flow.ClaimLock = false;
            }
        }

        if (played) {
            // 5. The card goes on the table and into the play record. A trick left on the
            // table by an Undo is gathered when the next one begins.
            const int card = CardNumberOf(Game.CurrentCard);
            if (Game.TrickPos == 1) TakePlayedCardsOff();
            v.PlayedCard[ScreenPosOf(seat)] = card;
            Game.Play.Trick[Game.TrickNo - 1].Card[PlayRecordColumnOfSeat(seat)] = Game.CurrentCard;
            if (Game.TrickPos == 1) Flow.LedSuit = card / 13;
            ++Game.TrickPos;
            Game.SeatToPlay = next;

            // 6. A hint's re-run ends where the user was.
            bool hintDone = false;
            if (Game.ReplayMode == 2 &&
                ((Game.TrickNo == Game.ReplayStopTrick && Game.TrickPos == Game.ReplayStopPos) ||
                 (Game.TrickPos > 4 && Game.TrickNo == Game.ReplayStopTrick - 1 && Game.ReplayStopPos == 1))) {
                EndRerun();
                hintDone = true;
            }

            // 7. The next card, or the end of the trick.
            bool undoDone = false;
            if (Game.TrickPos <= 4) {
                ArmTimer(StepInterval);
            } else {
                if (hintDone) {
                    // The hint was asked for at the start of this trick: the table is as it was.
                } else if (Game.ReplayMode == 1) {
                    if (Game.TrickNo == Game.ReplayStopTrick - 1) {
                        EndRerun();
                        undoDone = true;
                    }
                } else if ((Opt.PlayerMode == ModeNormal && Opt.YourSeat == Game.Dummy) || Opt.PlayerMode == ModeNone) {
                    v.ContinueBtn = v.ButtonBorder = true;
                } else if (Game.ReplayMode != 2) {
                    Game.WaitingEndOfTrick = true;
                    v.Status[4] = Term(80);
                }
                CountTrick(winner >= 0 ? winner : next);
            }

            // 8. Who acts next.
            if (Game.TrickNo > TrickCount)
                Game.NextToAct = PlayOver;
            else if (Game.TrickNo == TrickCount)
                Game.NextToAct = ComputerToAct;
            else
                Game.NextToAct = UserPlays(Game.SeatToPlay) ? UserToAct : ComputerToAct;
            if (Game.NextToAct == UserToAct && Game.TrickPos > 1 && Game.ReplayMode == 0) PlaceSelectMark();
            if (hintDone) {
                // Back where the hint was asked for, the turn mark on the trick's leader.
                if (Game.TrickPos == 1) {
                    StopTimer();
                    TakePlayedCardsOff();
                    MarkTurn();
                } else {
                    v.DealerSide = true;
                    v.DealerSideSeat = Game.Leader;
                }
            }
            if (undoDone) {
                // The undone trick starts: the last trick of the re-run stays on the table until
                // the user leads, or until the computer leads after a short look at it.
                v.DealerSide = true;
                v.DealerSideSeat = Game.SeatToPlay;
                if (Game.NextToAct == UserToAct) {
                    StopTimer();
                    PlaceSelectMark();
                } else {
                    ArmTimer(UndoPause);
                }
            }
        }

        // 9. A re-run goes on with the next recorded card.
        if (Game.ReplayMode != 0 && Game.GamePhase == PhasePlay && Game.NextToAct != PlayOver) {
            Game.CurrentCard = RecordedCard();
            continue;
        }
        if (Game.ReplayMode != 0) EndRerun();
        if (Flow.IllegalCard) v.Status[4] = Term(81);
        Game.ClaimState = 0;
        UpdateMenus();
        return;
    }
}

void FinishDeal() {
    const int i = Game.DealPosition - 1;
    const bool passedOut = Game.Declarer == DeclarerPassedOut;
    const int tricks = Game.TricksDeclarer;

    // 1.-2. The score, and North-South's view of it.
    const ScoreBreakdown s = ScoreDeal(Game.Contract, Game.Declarer, ScoringVulnerability(Opt.Language), tricks);
    const int ns = passedOut ? 0 : (Partnership(Game.Declarer) == 0 ? s.Total : -s.Total);

    // 4. The box shows the user's side.
    const int sign = (!passedOut && Partnership(Game.Declarer) != Partnership(Opt.YourSeat)) ? -1 : 1;
    const int total = Partnership(Opt.YourSeat) == 0 ? ns : -ns;

    // 5. The deal's records.
    if (i >= 0 && i < MaxDeals) {
        Game.Records.Contract[i] = Game.Contract;
        Game.Records.Declarer[i] = Game.Declarer;
        Game.Records.Result[i] = passedOut ? 0 : DealResult(s, tricks);
        Game.Records.Score[i] = ns;
        Game.PlayRecords.Deal[i] = passedOut ? BlankPlayRecord() : Game.Play;
    }

    // 6.-7. The score box.
    ScoreBoxView& b = Flow.ScoreBox;
    b.BoardNo = Term(186) + " " + std::to_string(i >= 0 ? Game.Records.BoardNo[i] : 0);
    if (passedOut) {
        b.Contract = Term(193);
        b.Declarer.clear();
        b.MadeDown.clear();
    } else {
        b.Contract = V().ContractLabel + Game.Contract.str();
        b.Declarer = V().Declarer;
        if (s.OverUnder >= 0)
            b.MadeDown = Term(400) + "  " + std::to_string(tricks) + " " + Term(403);
        else if (s.OverUnder == -1)
            b.MadeDown = Term(401) + "  1 " + Term(402);
        else
            b.MadeDown = Term(401) + "  " + std::to_string(-s.OverUnder) + " " + Term(403);
    }
    b.TrickPt = std::to_string(sign * (s.TrickScore + s.Overtricks));
    b.PartScore = std::to_string(sign * s.PartScoreBonus);
    b.Game = std::to_string(sign * s.GameBonus);
    b.Slam = std::to_string(sign * s.SlamBonus);
    b.Undertrick = s.OverUnder < 0 ? std::to_string(total) : "0";
    b.Total = std::to_string(total);
    b.ImpPanel = b.ClosedRoomBtn = b.ContinuationMsg = false;

    // 8. Show it.
    ++b.ShowCount;
    Flow.LastDealAvailable = true;
    UpdateMenus();
}

void ExposeHands() {
    TableView& v = V();
    Game.TableHands = Game.DealtHands;
    if (Game.GamePhase == PhasePlay) TakePlayedCardsOff();
    v.HandsShown = true;
    v.HandsExposed = true;
    v.SelectMark = false;
    ShowNextDealButton();
}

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

// ---- Window state ----------------------------------------------------------------------

void UpdateMenus() {
    const TableView& v = V();
    const int phase = Game.GamePhase;
    for (MenuCmd c : {MenuCmd::Practice, MenuCmd::TeamMatch, MenuCmd::Exit, MenuCmd::ShowAllHands, MenuCmd::ShowHCP,
                      MenuCmd::Level, MenuCmd::Signals, MenuCmd::SaveOptionSetting})
        SetMenu(c, true);
    SetMenu(MenuCmd::Continuation, Flow.ContinuationAvailable);
    SetMenu(MenuCmd::LastBoard, Flow.LastDealAvailable);
    for (MenuCmd c : {MenuCmd::SaveHands, MenuCmd::PrintHands, MenuCmd::SelectBoard, MenuCmd::ScoreSheet})
        SetMenu(c, phase != PhaseIdle);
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
    const bool claim = phase == PhasePlay && Opt.PlayerMode != ModeNone && Game.Declarer < 4 &&
                       UserPlays(Game.Declarer) && Game.NextToAct != PlayOver && !rerun &&
                       (Game.SeatToPlay == Game.Declarer || Game.SeatToPlay == Game.Dummy) && !startButtons;
    SetMenu(MenuCmd::Claim, claim);
    SetMenu(MenuCmd::Concede, claim);
    SetMenu(MenuCmd::NextBoard, phase != PhaseIdle && Game.DealPosition < Game.NumberOfDeals);
    SetMenu(MenuCmd::ViewClosedRoomPlay, Flow.TeamMatch);
    SetMenu(MenuCmd::PlayerMode, !Flow.SeatSwapped);
    SetMenu(MenuCmd::ChangeSeat, !Flow.SeatSwapped);
}

void LockMenus() {
    for (bool& on : V().MenuEnabled) on = false;
}

void HideButtons() {
    TableView& v = V();
    v.AuctionStartBtn = v.PlayStartBtn = v.ContinueBtn = v.ButtonBorder = v.SessionStartLabel = false;
}

void RefreshStatusBar() {
    if (Game.ReplayMode != 0) return;
    TableView& v = V();
    v.Status[0] = Term(Flow.TeamMatch ? 180 : 181);
    v.Status[1] = Game.NumberOfDeals == 0 ? std::string() : DealCountText(Game.NumberOfDeals);
    v.Status[2] = Term(184) + std::to_string(Opt.PlayLevel);
}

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

void RelabelTable() {
    TableView& v = V();
    const NotationSet& n = Notation(Opt.SymbolNo);
    for (int s = 0; s < 4; ++s) v.SideLetter[ScreenPosOf(s)] = n.SeatLetter[s];
    v.SideNS = Utf8Mid(n.SideName[0], 0, 1) + "-" + Utf8Mid(n.SideName[0], 1, 1);
    v.SideEW = Utf8Mid(n.SideName[1], 0, 1) + "-" + Utf8Mid(n.SideName[1], 1, 1);
}

bool HandFaceUp(int seat) {
    if (Opt.HandDisplayMode == 1 || V().HandsExposed || V().ClaimFaceUp) return true;
    if (UserPlays(seat)) return true;
    if (Game.Dummy < 4 && seat == Game.Dummy) return true;
    if (seat == Opt.YourSeat && Opt.PlayerMode != ModeMulti) return true;
    return Game.Declarer < 4 && seat == Game.Declarer && Opt.PlayerMode != ModeMulti && Opt.YourSeat == Game.Dummy;
}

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
    d.BackDesign = Game.DealPosition > 0 ? (Game.DealPosition - 1) % 4 + 1 : 1;
    return LayoutHand(Game.TableHands.seat[seat], seat, d, Flow.TableSize);
}

bool DummyMarkShown(Point& where) {
    const TableView& v = V();
    if (!v.HandsShown || v.DummyMarkHidden || Game.Dummy > 3 || !HandFaceUp(Game.Dummy)) return false;
    where = Geometry(Flow.TableSize).DummyMark[ScreenPosOf(Game.Dummy)];
    return true;
}

Point SelectMarkPoint() {
    const HandLayout h = LayoutOfPosition(V().SelectPos);
    const int i = V().SelectIndex;
    return (i >= 0 && i < h.Count) ? h.Spot[i].Mark : Point{};
}

// ---- Events ----------------------------------------------------------------------------

void AuctionStartClick() {
    if (Game.BusyFlag || Game.GamePhase == PhaseIdle || Game.DealPosition >= Game.NumberOfDeals) return;
    HideButtons();
    StartDeal();
    UpdateMenus();
}

void PlayStartClick() {
    if (Game.BusyFlag || Game.GamePhase != PhaseContract || !V().PlayStartBtn) return;
    StartPlay();
}

void ContinueClick() {
    if (Game.BusyFlag || Game.GamePhase != PhasePlay) return;
    StopTimer();
    TableView& v = V();
    v.ContinueBtn = v.ButtonBorder = false;
    if (Game.TrickPos == 1) {
        TakePlayedCardsOff();
        if (Game.NextToAct != PlayOver) {
            v.DealerSide = true;
            v.DealerSideSeat = Game.SeatToPlay;
        }
    }
    if (Game.NextToAct == ComputerToAct) {
        PlayStep();
    } else if (Game.NextToAct == PlayOver) {
        ExposeHands();
        FinishDeal();
    }
}

void CardClick(int card) {
    const TableView& v = V();
    if (Game.BusyFlag || Game.GamePhase != PhasePlay || v.AuctionStartBtn || v.PlayStartBtn || v.ContinueBtn) return;
    if (card < 0 || card >= 52) return;
    if (Game.WaitingEndOfTrick) {
        StopTimer();
        TimerStep();
        return;
    }
    if (Flow.TimerArmed || Game.NextToAct != UserToAct) return;
    V().Status[4].clear();
    V().SelectMark = false;
    Game.CurrentCard = MakeCardName(card / 13, card % 13, Opt.TenAsT());
    PlayStep();
}

void TableClick() {
    const TableView& v = V();
    if (Game.BusyFlag || Game.GamePhase != PhasePlay || v.AuctionStartBtn || v.PlayStartBtn || v.ContinueBtn) return;
    if (!Game.WaitingEndOfTrick) return;
    Game.WaitingEndOfTrick = false;
    UpdateMenus();
    StopTimer();
    TimerStep();
}

bool TableKeyDown(TableKey key) {
    TableView& v = V();
    if (Game.BusyFlag || Game.GamePhase != PhasePlay) return false;
    if (Game.WaitingEndOfTrick) {
        if (key != TableKey::Enter) return false;
        Game.WaitingEndOfTrick = false;
        UpdateMenus();
        StopTimer();
        TimerStep();
        return true;
    }
    if (Flow.TimerArmed || !v.SelectMark) return false;
    switch (key) {
        case TableKey::Right:
        case TableKey::Down:
            v.SelectIndex = v.SelectIndex >= v.SelectLast ? v.SelectFirst : v.SelectIndex + 1;
            return true;
        case TableKey::Left:
        case TableKey::Up:
            v.SelectIndex = v.SelectIndex <= v.SelectFirst ? v.SelectLast : v.SelectIndex - 1;
            return true;
        case TableKey::Enter: {
            const HandLayout h = LayoutOfPosition(v.SelectPos);
            v.SelectMark = false;
            if (v.SelectIndex < 0 || v.SelectIndex >= h.Count) return true;
            const int card = h.Spot[v.SelectIndex].Card;
            Game.CurrentCard = MakeCardName(card / 13, card % 13, Opt.TenAsT());
            PlayStep();
            return true;
        }
        default:
            return false;
    }
}

void TimerTick() {
    if (Game.BusyFlag) return;
    StopTimer();
    TimerStep();
}

void NextDealCommand() {
    if (Game.BusyFlag || Game.GamePhase == PhaseIdle || Game.DealPosition >= Game.NumberOfDeals) return;
    HideButtons();
    StartDeal();
}

void SelectDealCommand() {
    if (Game.BusyFlag || Game.GamePhase == PhaseIdle || Game.NumberOfDeals < 1) return;
    std::vector<int> boards(Game.Records.BoardNo, Game.Records.BoardNo + Game.NumberOfDeals);
    const int selected = Game.DealPosition > 0 ? Game.DealPosition : 1;
    const int p = CurrentUi().SelectDeal(boards, selected);
    if (p < 1 || p > Game.NumberOfDeals) return;
    Game.DealPosition = p - 1;
    HideButtons();
    StartDeal();
}

void CancelAndExposeCommand() {
    if (Game.BusyFlag || Game.GamePhase <= PhaseSessionReady) return;
    StopTimer();
    Game.WaitingEndOfTrick = false;
    if (Game.GamePhase == PhasePlay) Game.NextToAct = PlayOver;  // the play of this deal is over
    ExposeHands();
}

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

// ---- Hint, Undo, Replay, claims ------------------------------------------------------------

namespace {

bool MenuOn(MenuCmd c) { return V().MenuEnabled[static_cast<int>(c)]; }

// Plays the recorded cards again after BeginPlay: at once, so that no command can come in
// while the user's seats are lent to the re-run.
void RunRerun() {
    BeginPlay();
    StopTimer();
    TimerStep();
}

// Whether a seat of each partnership is played by the user.
bool UserPlaysBothSides() { return (UserPlays(North) || UserPlays(South)) && (UserPlays(East) || UserPlays(West)); }

void UserClaim(int state) {
    if (Game.BusyFlag || Flow.ClaimLock || !MenuOn(state == 1 ? MenuCmd::Claim : MenuCmd::Concede)) return;
    Flow.ClaimLock = true;
    // The engine's counts since its last card: count A the tricks of the side it chose for (the
    // defenders), count B the other side's, from the trick of that card on.
    const int t = Game.TrickNo;
    const bool start = Game.TrickPos == 1;
    bool accepted = UserPlaysBothSides();
    if (!accepted && state == 1) accepted = Game.ClaimCount == 0 && Game.ConcedeCount == (start ? 15 - t : 14 - t);
    if (!accepted && state == 2) accepted = Game.ClaimCount == 14 - t && Game.ConcedeCount == (start ? 1 : 0);
    if (!accepted) {
        ShowBox(BoxKind::Information, Term(state == 1 ? 50 : 51));
        Flow.ClaimLock = false;
        return;
    }
    StopTimer();
    Game.ClaimState = state;
    PlayStep();
}

}  // namespace

void HintCommand() {
    if (Game.BusyFlag || Game.GamePhase != PhasePlay || !MenuOn(MenuCmd::Hint)) return;
    TableView& v = V();
    StopTimer();

    // 1. The engine's card for the seat to play, with the parameters it was last given.
    const int seat = Game.SeatToPlay;
    const HandText hand = Game.TableHands.seat[seat];
    v.Status[4] = Term(82);
    v.SelectMark = false;
    LockMenus();
    CurrentUi().UpdateView();
    CardName card{};
    int next = seat, winner = -1, claimFlag = 0, status = PlayRejected;
    PlayCard(Game.TableHands, card, ModeChoose, next, winner, Game.ClaimCount, Game.ConcedeCount, claimFlag, status);
    Game.TableHands.seat[seat] = hand;
    v.Status[4].clear();

    // 2. The suggestion.
    if (status == PlayAccepted) ShowBox(BoxKind::Information, Term(52) + "  " + CardTextInNotation(card, Opt.SymbolNo));

    // 3. The engine has moved on: the play is run again up to the user's turn.
    if (Game.TrickNo > 1 || Game.TrickPos > 1) {
        StartRerun(2, Game.TrickNo, Game.TrickPos);
        RunRerun();
    } else {
        BeginPlay();
        ArmTimer(StepInterval);
    }
    UpdateMenus();
}

void UndoCommand() {
    if (Game.BusyFlag || Game.GamePhase != PhasePlay || !MenuOn(MenuCmd::Undo)) return;
    TableView& v = V();
    StopTimer();
    Game.WaitingEndOfTrick = false;
    TakePlayedCardsOff();
    v.SelectMark = false;
    v.ContinueBtn = v.ButtonBorder = false;

    // 1. Back to the start of the trick the user played last: the open one when the user has
    // played to it, else the one before; two tricks when the computer plays every seat.
    int stop = 0;
    if (Game.TrickNo > TrickCount)
        stop = TrickCount - 1;
    else if (Opt.PlayerMode != ModeNone)
        stop = Flow.UserPlayedInTrick ? Game.TrickNo : Game.TrickNo - 1;
    else
        stop = std::max(0, Game.TrickNo - 2);

    // 2.-3. The tricks before it are re-run; from the first trick the play simply starts again.
    if (Game.DealPosition >= 1 && Game.DealPosition <= MaxDeals)
        SetInferredLengths(Flow.SavedInferred[Game.DealPosition - 1]);
    if (stop > 1) {
        StartRerun(1, stop, 1);
        RunRerun();
    } else {
        BeginPlay();
        ArmTimer(StepInterval);
    }
    UpdateMenus();
}

void ReplayCommand() {
    if (Game.BusyFlag || Game.GamePhase != PhasePlay || !MenuOn(MenuCmd::Replay)) return;
    TableView& v = V();
    StopTimer();
    Game.WaitingEndOfTrick = false;
    v.PlayPanel = false;
    TakePlayedCardsOff();
    HideButtons();
    if (Game.DealPosition >= 1 && Game.DealPosition <= MaxDeals)
        SetInferredLengths(Flow.SavedInferred[Game.DealPosition - 1]);
    BeginPlay();
    ArmTimer(StepInterval);
}

void ClaimCommand() { UserClaim(1); }
void ConcedeCommand() { UserClaim(2); }

// ---- Options -----------------------------------------------------------------------------

void PlayerModeCommand(int playerMode, const int controlFlags[4]) {
    if (Game.BusyFlag || !MenuOn(MenuCmd::PlayerMode)) return;
    TableView& v = V();
    if (playerMode == ModeNormal) {
        Opt.PlayerMode = ModeNormal;
    } else {
        bool any = false;
        for (int s = 0; s < 4; ++s) {
            Opt.ControlFlags[s] = controlFlags[s] ? 1 : 0;
            any = any || controlFlags[s];
        }
        Opt.PlayerMode = any ? ModeMulti : ModeNone;
    }
    RecomputeControlFlags(Opt);
    RefreshStatusBar();
    v.SelectMark = false;

    // The play goes on with the new players.
    if (Game.GamePhase == PhasePlay && !v.PlayStartBtn && !v.AuctionStartBtn && !v.SessionStartLabel &&
        Game.NextToAct != PlayOver) {
        if (Opt.PlayerMode != ModeNone && v.ContinueBtn) {
            v.ContinueBtn = v.ButtonBorder = false;
            TakePlayedCardsOff();
        }
        Game.NextToAct = Game.TrickNo == TrickCount   ? ComputerToAct
                         : UserPlays(Game.SeatToPlay) ? UserToAct
                                                      : ComputerToAct;
        if (Game.NextToAct == UserToAct && !Game.WaitingEndOfTrick) PlaceSelectMark();
        if (Game.TrickPos == 1) {
            v.DealerSide = true;
            v.DealerSideSeat = Game.SeatToPlay;
        }
        if (Game.NextToAct == ComputerToAct && !v.ContinueBtn) {
            StopTimer();
            TimerStep();
        }
    }
    UpdateMenus();
}

void ChangeSeatCommand(int seat) {
    if (Game.BusyFlag || !MenuOn(MenuCmd::ChangeSeat) || seat < North || seat > West) return;
    TableView& v = V();
    if (seat == Opt.YourSeat) {
        Flow.SeatSwapped = false;
        UpdateMenus();
        return;
    }
    Opt.YourSeat = seat;
    Flow.SeatSwapped = false;
    RecomputeControlFlags(Opt);
    RelabelTable();
    RefreshStatusBar();
    if (Game.GamePhase != PhaseIdle) RefreshInfoPanel();
    v.SelectMark = false;
    // A deal in progress starts again for the new seat; a finished one stays as it is.
    if (!v.AuctionStartBtn && !v.SessionStartLabel) {
        if (Game.GamePhase == PhaseContract)
            RedoCommand();
        else if (Game.GamePhase == PhasePlay)
            ReplayCommand();
    }
    UpdateMenus();
}

void LevelCommand(int level) {
    if (Game.BusyFlag) return;
    Opt.PlayLevel = std::clamp(level, 1, 4);
    SetPlayLevel(Opt.PlayLevel, 0);
    RefreshStatusBar();
}

void SignalsCommand(bool trustSignals, bool leadAceFromAK) {
    if (Game.BusyFlag) return;
    Opt.TrustSignals = trustSignals ? 1 : 0;
    Opt.LeadFromAK = leadAceFromAK ? 1 : 0;
}

void ShowAllHandsCommand() { Opt.HandDisplayMode = Opt.HandDisplayMode == 1 ? 0 : 1; }

void ShowHCPCommand() {
    Opt.ShowHCPMode = Opt.ShowHCPMode == 1 ? 0 : 1;
    if (V().PlayStartBtn) ShowHcpLabels();
}

bool SaveOptionSettingsCommand() {
    // The declarer's seat taken for one deal is not the user's seat.
    Options o = Opt;
    if (Flow.SeatSwapped) {
        o.YourSeat = Partner(o.YourSeat);
        RecomputeControlFlags(o);
    }
    if (SaveOptionSettings(o)) return true;
    ShowBox(BoxKind::Error, Term(32) + "\n" + SettingsPath());
    return false;
}

bool LoadHandFileCommand(const std::string& fileName) {
    if (Game.BusyFlag) return false;
    StopTimer();
    Game.GamePhase = PhaseIdle;
    Game.WaitingEndOfTrick = false;
    int numbers[MaxDeals] = {};
    if (ReadHandFile(fileName, numbers, HandFileDestination::Session) != HandFileOk) {
        // No session: the table as at the start of the program.
        TableView& v = V();
        v.HandsShown = v.HandsExposed = v.ClaimFaceUp = false;
        v.SelectMark = v.DealerSide = false;
        TakePlayedCardsOff();
        v.PlayPanel = v.AuctionPanel = v.InfoPanel = false;
        HideContractInfo();
        HideButtons();
        v.SessionStartLabel = true;
        v.Status[4].clear();
        UpdateMenus();
        return false;
    }
    const int n = Game.NumberOfDeals;
    ResetSession();
    EngineNewSession = true;
    Game.NumberOfDeals = n;
    for (int i = 0; i < MaxDeals; ++i) Game.Records.BoardNo[i] = i < n ? numbers[i] : 0;
    SessionReady();
    return true;
}

bool CloseProgram() {
    if (Startup.ProgramClosing) return true;
    WriteAutoStopFlag();
    Startup.ProgramClosing = true;
    return true;
}

}  // namespace tw

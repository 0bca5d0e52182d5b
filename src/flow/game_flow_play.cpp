// The play of the cards: the start of the play, each card of the user or the computer, each
// trick, and the clicks, keys and timer ticks of the play.
#include "engine/engine.h"
#include "flow/game_flow.h"
#include "flow/game_flow_detail.h"
#include "model/terms.h"
#include "score/deal_analysis.h"
#include "platform/ui.h"

namespace tw {

using namespace flow;

namespace {

int ContractLevel() {
    int level = 0, denom = NoTrump;
    ParseContract(Game.Contract, level, denom);
    return level;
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
    std::unique_lock solving(SolverLock());  // an analysis running meanwhile waits for the card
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
    solving.unlock();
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

}  // namespace

void BeginPlay() {
    TableView& v = V();
    Game.TableHands = Game.DealtHands;
    if (Game.ReplayMode == 0)
        for (int s = 0; s < 4; ++s) Signals.PersonSeat[s] = (Opt.PlayerMode != ModeNone && Opt.ControlFlags[s]) ? 1 : 0;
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
    // Saved as the play starts: before InitPlay the engine may still hold what a hint's card
    // taught it.
    if (Game.ReplayMode == 0 && Game.DealPosition >= 1 && Game.DealPosition <= MaxDeals)
        Flow.SavedInferred[Game.DealPosition - 1] = GetInferredLengths();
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

}  // namespace tw

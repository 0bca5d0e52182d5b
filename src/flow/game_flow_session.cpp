// The session: the program's first state, the start and reset of a session, the session of a
// hand file, and the close.
#include <filesystem>

#include "deal/deal_file.h"
#include "deal/dealer.h"
#include "deal/hand_file.h"
#include "deal/restrict_grid.h"
#include "flow/game_flow.h"
#include "flow/game_flow_detail.h"
#include "flow/startup.h"
#include "platform/folders.h"
#include "platform/platform.h"
#include "platform/ui.h"
#include "teammatch/closed_files.h"
#include "teammatch/team_match.h"

namespace tw {

using namespace flow;

void SetInitialState(int tableSize) {
    Flow = FlowState{};
    Flow.TableSize = tableSize;
    Flow.ScoringLanguage = Opt.Language;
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
    ResetTeamMatchState();
    Flow.ContinuationAvailable = std::filesystem::exists(FindFileNoCase(UserFolder(), LastSessionFileName), ec);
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
    if (Flow.TeamMatch) SaveLastSession();
    Flow.TeamMatch = false;
    Flow.LastDealAvailable = false;
    Flow.ScoringLanguage = Opt.Language;
    GiveSeatBack();
    ResetDealRecords(Game);
}

void SessionReady() {
    TableView& v = V();
    Game.GamePhase = PhaseSessionReady;
    ++Flow.SessionCount;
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

bool RestrictedDealCommand(bool teamMatch) {
    if (Game.BusyFlag) return false;
    Ui& ui = CurrentUi();
    if (!ui.RestrictDeals(teamMatch)) return false;
    ResetSession();
    ui.UpdateView();
    ui.DealProgressOpen();
    const DealStatusLines lines =
        RestrictedDeal(DealParams.NumberOfDeals, CurrentRestrictions, DealParams.Seed, DealParams.AttemptLimit, [](int) {
            const DealStatusLines now = StatusLinesOf(DealStatus);
            CurrentUi().DealProgressUpdate(now.Line1, now.Line2);
        });
    ui.DealProgressClose();
    if (lines.AnyNotSatisfied) {
        // What piled up while dealing runs first, with every command refused.
        Game.BusyFlag = true;
        PumpMessages();
        Game.BusyFlag = false;
        ui.ShowDealsNotSatisfied(lines.Line1, lines.Line2);
    }
    EngineNewSession = true;
    SessionReady();
    return true;
}

bool LoadHandFileCommand(const std::string& fileName) {
    if (Game.BusyFlag) return false;
    StopTimer();
    Game.GamePhase = PhaseIdle;
    Game.WaitingEndOfTrick = false;
    int numbers[MaxDeals] = {};
    if (ReadDealFile(fileName, numbers, HandFileDestination::Session) != HandFileOk) {
        ClearTable();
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

void ClearTable() {
    TableView& v = V();
    v.HandsShown = v.HandsExposed = v.ClaimFaceUp = false;
    v.SelectMark = v.DealerSide = false;
    TakePlayedCardsOff();
    v.PlayPanel = v.AuctionPanel = v.InfoPanel = false;
    HideContractInfo();
    HideButtons();
    v.SessionStartLabel = true;
    v.Status[4].clear();
    // The deals of the last session are no longer on the table; a team match among them is
    // saved first, as a new session would save it.
    if (Flow.TeamMatch) SaveLastSession();
    Flow.TeamMatch = false;
    Game.NumberOfDeals = 0;
    Game.DealPosition = 0;
    RefreshStatusBar();
    UpdateMenus();
}

bool CloseProgram() {
    if (Startup.ProgramClosing) return true;
    // 2. Not while the closed room still plays, unless the user says so.
    if (!ConfirmCloseDuringClosedRoom()) return false;
    // 3. Whatever auto player still runs stops; a later one is not concerned, since every new
    // match deletes the flag.
    RequestAutoPlayerStop();
    // 4.
    if (Flow.TeamMatch) SaveLastSession();
    Startup.ProgramClosing = true;
    return true;
}

}  // namespace tw

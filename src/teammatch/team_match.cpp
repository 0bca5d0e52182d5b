#include "teammatch/team_match.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "deal/dealer.h"
#include "deal/hand_file.h"
#include "engine/engine.h"
#include "flow/game_flow.h"
#include "model/game.h"
#include "model/terms.h"
#include "platform/folders.h"
#include "platform/ui.h"
#include "score/match_totals.h"
#include "teammatch/closed_files.h"

namespace tw {

TeamMatchState Team;

namespace {

constexpr const char* AutoPlayerProgram = "twauto";

// Deletes a file of the folder whatever the case of its name, every spelling of it.
void RemoveNoCase(const std::string& folder, const std::string& name) {
    std::error_code ec;
    for (int i = 0; i < 8; ++i) {
        const std::string path = FindFileNoCase(folder, name);
        if (!std::filesystem::remove(path, ec)) return;
    }
}

// Waits for the auto player of the last match to end: asked to stop, it ends before its next
// deal or trick. "Force to Continue" ends the wait at once, and the process with it, so that it
// can never write into the files of the new match.
void WaitForOldAutoPlayer() {
    RequestAutoPlayerStop();
    Team.ForceContinueFlag = false;
    CurrentUi().ShowAutoPlayerWait(true);
    const bool busy = Game.BusyFlag;
    Game.BusyFlag = true;
    while (ChildProcessRunning(Team.AutoPlayer) && !Team.ForceContinueFlag) {
        PumpMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(AutoPlayerWaitInterval));
    }
    Game.BusyFlag = busy;
    CurrentUi().ShowAutoPlayerWait(false);
    if (ChildProcessRunning(Team.AutoPlayer)) EndChildProcess(Team.AutoPlayer);
    Team.AutoPlayer = 0;
}

// The session's deals into CLOSED.HND, numbered as in the session. False when it could not be
// written (the error has been shown).
bool WriteClosedHandFile() {
    const int n = std::min(Game.NumberOfDeals, MaxDeals);
    if (n < 1) return false;
    int selected[MaxDeals] = {};
    for (int i = 0; i < n; ++i) selected[i] = 1;
    return WriteHandFile(FindFileNoCase(UserFolder(), ClosedHandFileName), selected, Game.Records.BoardNo, false, 0) ==
           HandFileOk;
}

// Every closed-room field blank, "no result yet": what an earlier match left would otherwise be
// shown, or saved beside "no result yet" and make the saved match unreadable.
void ClearClosedRoomRecords() {
    for (int i = 0; i < MaxDeals; ++i) {
        Game.Records.ClosedContract[i] = NoContract;
        Game.Records.ClosedDeclarer[i] = DeclarerNotDecided;
        Game.Records.ClosedResult[i] = 0;
        Game.Records.ClosedScore[i] = 0;
    }
}

std::string LastSessionPath() { return FindFileNoCase(UserFolder(), LastSessionFileName); }

// The message of a saved match that cannot be used: its path, two blanks and the term.
void LastSessionError(int term) { ShowBox(BoxKind::Error, UserFolder() + LastSessionFileName + "  " + Term(term)); }

}  // namespace

void ResetTeamMatchState() { Team = TeamMatchState{}; }

// ---- The "Team Match" commands -----------------------------------------------------------

void TeamMatchAutomaticDeal() {
    if (Game.BusyFlag) return;
    PracticeAutomaticDeal();
    StartClosedRoom();
    RefreshStatusBar();
}

void TeamMatchRestrictedDeal() {
    if (!RestrictedDealCommand(true)) return;
    StartClosedRoom();
    RefreshStatusBar();
}

bool TeamMatchLoadHandFile(const std::string& fileName) {
    if (Game.BusyFlag) return false;
    if (!LoadHandFileCommand(fileName)) return false;
    StartClosedRoom();
    RefreshStatusBar();
    return true;
}

// ---- The closed room ---------------------------------------------------------------------

void StartClosedRoom() {
    // The exchange files are where twauto, started from beside this program, looks for them.
    const std::string folder = UserFolder();
    // 1. The engine starts its session afresh.
    EngineNewSession = true;

    // 2. An auto player still at work ends first, whatever the state says: it may be writing
    // the last deal's record after its result has been read.
    if (ChildProcessRunning(Team.AutoPlayer)) WaitForOldAutoPlayer();
    Team.AutoPlayer = 0;

    // 3.-4. The deals for the closed room.
    Flow.TeamMatch = true;
    const bool dealsWritten = WriteClosedHandFile();

    // 5.-6. Nothing of an earlier match may be taken for this one.
    RemoveNoCase(folder, AutoStopFileName);
    RemoveNoCase(folder, LastSessionFileName);
    Flow.ContinuationAvailable = false;
    for (int p = 1; p <= MaxDeals; ++p) RemoveNoCase(folder, ResultFileName(p));
    ClearClosedRoomRecords();

    // 7.-9. twauto, unless its deals could not be written (it would play an older CLOSED.HND).
    // A program that cannot be started is not reported: the match goes on without results.
    if (dealsWritten) {
        const std::vector<std::string> arguments = {std::to_string(Opt.PlayLevel), std::to_string(Opt.T10),
                                                    std::to_string(Opt.LeadFromAK)};
        Team.AutoPlayer = StartChildProcess(ProgramFolder() + AutoPlayerProgram, arguments, folder);
    }
    Team.AutoPlayerState = Team.AutoPlayer != 0 ? AutoPlayerPlaying : 0;

    // 10.
    UpdateMenus();
}

void RequestAutoPlayerStop() {
    // Written whole under its name at once: twauto sees no flag or the whole flag.
    WriteFileReplacing(FindFileNoCase(UserFolder(), AutoStopFileName), AutoStopText);
}

void ReadClosedResults() {
    // Whether twauto has ended is asked before its files are read: whatever it wrote is there.
    const bool ended = Team.AutoPlayerState != 0 && !ChildProcessRunning(Team.AutoPlayer);
    const ClosedResultsPickup pickup = CollectClosedResults(UserFolder(), Game.NumberOfDeals, Game.Records);
    if (!pickup.ErrorText.empty()) ShowBox(BoxKind::Error, pickup.ErrorText);
    if (pickup.LastDealDone) {
        Team.AutoPlayerState = 0;
    } else if (ended) {
        // Crashed, killed or stopped from outside: the deals it has not played stay without a
        // closed-room result, and the match can be saved and continued.
        Team.AutoPlayerState = 0;
        if (pickup.ErrorText.empty()) ShowBox(BoxKind::Information, Term(600) + "\n" + Term(601));
    }
}

void SaveLastSession() {
    // 1. Only a match whose closed room has finished.
    if (Team.AutoPlayerState != 0) {
        ReadClosedResults();
        if (Team.AutoPlayerState != 0) return;
    }
    // 2.-3.
    const std::string text = LastSessionText(Game.NumberOfDeals, Game.Records);
    while (!WriteFileReplacing(LastSessionPath(), text)) {
        if (ShowBox(BoxKind::Error, Term(33), BoxButtons::RetryCancel) != BoxResult::Retry) return;
    }
    Flow.ContinuationAvailable = true;
    UpdateMenus();
}

void ContinueLastSession() {
    if (Game.BusyFlag || Team.AutoPlayerState != 0) {
        UpdateMenus();
        return;
    }
    // 1.-2. The deals. A file that cannot be read has shown its error.
    const int previousCount = Game.NumberOfDeals;
    Game.GamePhase = PhaseIdle;
    int numbers[MaxDeals] = {};
    if (ReadHandFile(FindFileNoCase(UserFolder(), ClosedHandFileName), numbers, HandFileDestination::Session) !=
        HandFileOk) {
        ClearTable();
        UpdateMenus();
        return;
    }

    // 3. A team match on the table is saved with its own number of deals.
    const int count = Game.NumberOfDeals;
    Game.NumberOfDeals = previousCount;
    ResetSession();
    Game.NumberOfDeals = count;
    for (int i = 0; i < MaxDeals; ++i) Game.Records.BoardNo[i] = i < count ? numbers[i] : 0;
    ClearClosedRoomRecords();
    SessionReady();
    Flow.TeamMatch = true;
    EngineNewSession = true;
    RefreshStatusBar();

    // 4.-6. The results. A file that does not fit leaves the deals without any result.
    std::error_code ec;
    std::ifstream in;
    if (!std::filesystem::is_directory(LastSessionPath(), ec)) in.open(LastSessionPath(), std::ios::binary);
    if (!in.is_open()) {
        LastSessionError(30);
        return;
    }
    LastSession saved;
    if (ParseLastSession(in, count, saved) != LastSessionStatus::Ok) {
        LastSessionError(31);
        return;
    }
    Game.DealPosition = ApplyLastSession(saved, Game.Records);

    // 7.
    RefreshStatusBar();
    RefreshInfoPanel();
    UpdateMenus();
}

void ViewClosedRoomPlay() {
    if (Game.BusyFlag || !Flow.TeamMatch) return;
    // 1. The chooser offers the deals the closed room has played.
    Team.ChosenDeal = 0;
    if (Team.AutoPlayerState != 0) ReadClosedResults();
    const int n = std::min(Game.NumberOfDeals, MaxDeals);
    std::vector<int> boardNumbers(n);
    std::vector<bool> enabled(n);
    for (int i = 0; i < n; ++i) {
        boardNumbers[i] = Game.Records.BoardNo[i];
        enabled[i] = ClosedRoomPlayed(Game.Records, i);
    }
    const int current = Game.DealPosition;
    const int checked = current >= 1 && current <= n && enabled[current - 1] ? current : 0;
    const int chosen = CurrentUi().ChooseClosedRoomDeal(boardNumbers, enabled, checked);
    // 2.
    if (chosen < 1 || chosen > n || !enabled[chosen - 1]) return;
    Team.ChosenDeal = chosen;

    // 3. A deal the user has not played yet is shown only when the user confirms.
    if (Game.Records.Declarer[chosen - 1] == DeclarerNotDecided) {
        Team.ConfirmAnswer = true;
        if (Team.ConfirmUnplayed) {
            bool showEachTime = true;
            Team.ConfirmAnswer = CurrentUi().ConfirmClosedRoomPlay(showEachTime);
            if (!showEachTime) Team.ConfirmUnplayed = false;
        }
        if (!Team.ConfirmAnswer) return;
    }

    // 4.
    Team.ViewerDeal = chosen;
    CurrentUi().ShowClosedRoomPlay(chosen);
}

void ShowClosedRoomOfDeal(int position) {
    // A score box left open from an earlier session does not speak for this one.
    if (Game.BusyFlag || !Flow.TeamMatch || !Flow.LastDealAvailable || position < 1 ||
        position > std::min(Game.NumberOfDeals, MaxDeals) || !ClosedRoomPlayed(Game.Records, position - 1))
        return;
    Team.ViewerDeal = position;
    CurrentUi().ShowClosedRoomPlay(position);
}

void ForceContinueClick() { Team.ForceContinueFlag = true; }

// ---- The closing routine ------------------------------------------------------------------

bool ConfirmCloseDuringClosedRoom() {
    if (!Flow.TeamMatch || Team.AutoPlayerState == 0) return true;
    ReadClosedResults();
    if (Team.AutoPlayerState == 0) return true;
    return ShowBox(BoxKind::Warning, Term(65) + "\n" + Term(66), BoxButtons::YesNo) == BoxResult::Yes;
}

}  // namespace tw

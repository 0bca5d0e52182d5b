#include "autoplayer/autoplayer.h"

#include <algorithm>
#include <ctime>

#include "deal/hand_file.h"
#include "engine/engine.h"
#include "flow/contract_choice.h"
#include "model/ini.h"
#include "model/notation.h"
#include "model/settings.h"
#include "platform/folders.h"
#include "platform/platform.h"
#include "score/score.h"
#include "teammatch/closed_record.h"
#include "model/text_lines.h"

namespace tw {

AutoPlayerState Auto;

namespace {

constexpr const char* DevelopmentSection = "Development Options";

void (*viewHook)() = nullptr;

void ViewChanged() {
    if (viewHook) viewHook();
}

void ShowError(const std::string& text) {
    Auto.View.ErrorText = text;
    Auto.View.ErrorVisible = true;
    ViewChanged();
}

// Creates (or truncates) a file of the user folder, found whatever the case of its name.
// Files are only created after a short pause that lets the window run.
std::FILE* CreateFile(const std::string& name) {
    PauseWithMessages(50);
    return std::fopen(FindFileNoCase(UserFolder(), name).c_str(), "wb");
}

void CloseFile(std::FILE*& f) {
    if (f) std::fclose(f);
    f = nullptr;
}

bool WriteText(std::FILE* f, const std::string& text) {
    return f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
}

bool Flush(std::FILE* f) { return f && std::fflush(f) == 0; }

// The seat's column in the play record: South, West, North, East.
int ColumnOf(int seat) { return PlayRecordColumnOfSeat(seat); }

// The convention switches of a deal whose four seats are all computer seats.
void SetAutoSignalOptions() {
    Signals.LeadFromAK = Auto.Start.LeadFromAK == 1 ? 1 : 0;
    Signals.SignalsInUse = 1;
    Signals.HighestFromHonorSequence = Signals.HigherFromDoubleton = Signals.LowestFromHxx = 1;
    Signals.FourthHighestFromHxxx = Signals.HighestFromXxx = Signals.LowestFromSequence = 1;
    Signals.HighCardShowsInterest = Signals.LowCardShowsDisinterest = 1;
    Signals.TenAsT = Auto.Start.TenSpelling == 1 ? 1 : 0;
    Signals.DummyKnown = 1;
    for (auto& p : Signals.PersonSeat) p = 0;
}

// Stops the loop with an error that the main program also finds in the deal's ResultFile.
void FailDeal(const std::string& text) {
    ShowError(text);
    Auto.Status = AutoFileFailed;
    WriteText(Auto.ResultFile, text + "\r\n");
    Flush(Auto.ResultFile);
    CloseFile(Auto.ResultFile);
}

enum class DealEnd { Finished, Stopped };

// Plays the thirteen tricks of the deal on the table (contract given to the engine).
DealEnd PlayDeal() {
    AutoPlayerState& a = Auto;
    a.Play = BlankPlayRecord();
    a.TrickNo = 0;
    a.TricksWon = 0;
    int leader = North;
    InitPlay(leader);
    a.SeatToPlay = leader;
    for (int t = 1; t <= TrickCount; ++t) {
        a.TrickNo = t;
        for (int k = 1; k <= 4; ++k) {
            // A stop takes effect before the lead to tricks 1..11; later the deal is finished.
            if (k == 1 && t <= 11 && a.Start.DebugMode == 0 && StopRequested()) {
                CloseFile(a.ResultFile);
                return DealEnd::Stopped;
            }
            const int seat = a.SeatToPlay;
            SetPlayLevel(a.Start.Level, (seat == a.Declarer || seat == a.Dummy) ? 1 : 0);
            int next = seat, winner = a.LastWinner, claim = 0, concede = 0, claimFlag = 0, status = PlayRejected;
            a.Card = CardName{};
            PlayCard(a.TableHands, a.Card, ModeChoose, next, winner, claim, concede, claimFlag, status);
            if (status != PlayAccepted) {
                FailDeal(EngineFailedText(a.Position));
                return DealEnd::Stopped;
            }
            a.Play.Trick[t - 1].Card[ColumnOf(seat)] = a.Card;
            a.SeatToPlay = next;
            if (k == 4) {
                a.LastWinner = winner;
                if (Partnership(winner) == Partnership(a.Declarer)) ++a.TricksWon;
                a.Play.Trick[t - 1].Winner = FixedText<2>(std::string(" ") + SeatLetters[winner & 3]);
            }
            if (a.Start.DebugMode == 1) {
                a.View.PlayText = a.Card.str();
                ViewChanged();
            }
            // Closing the window ends the loop after the current card, whatever the mode.
            if (a.CloseRequest) {
                CloseFile(a.ResultFile);
                return DealEnd::Stopped;
            }
            PumpMessages();
        }
    }
    return DealEnd::Finished;
}

}  // namespace

std::string CannotOpenText(const std::string& fileName) {
    return "Error: " + UserFolder() + fileName + " file could not be opened.";
}
std::string CannotWriteText(const std::string& fileName) {
    return "Error: " + UserFolder() + fileName + " file could not be written.";
}
std::string DealsNotFoundText(const std::string& path) { return "Error: " + path + " file not found."; }
std::string DealsFormatErrorText(const std::string& path) { return "Error: " + path + " file format error."; }
std::string EngineFailedText(int position) {
    return "Error: The engine could not play deal " + std::to_string(position) + ".";
}

void SetAutoViewHook(void (*hook)()) { viewHook = hook; }

AutoParameters ParseAutoParameters(const std::vector<std::string>& args, AutoStartValues& v) {
    if (args.empty()) return AutoParameters::None;
    if (args.size() < 3) return AutoParameters::Invalid;
    int values[3];
    for (int i = 0; i < 3; ++i)
        if (!ParseSmallInt(args[i], values[i])) return AutoParameters::Invalid;
    v.Level = std::clamp(values[0], 1, 4);
    v.TenSpelling = values[1];
    v.LeadFromAK = values[2];
    return AutoParameters::Ok;
}

ClosedDealsStatus ReadClosedDeals(const std::string& path) {
    static ClosedDeals read;  // 32 deals: kept off the stack
    const ClosedDealsStatus status = ParseClosedDealsFile(path, read);
    if (status != ClosedDealsStatus::Ok) return status;
    for (int i = 0; i < MaxDeals; ++i) {
        const bool used = i < read.Count;
        for (int s = 0; s < 4; ++s)
            for (int u = 0; u < 4; ++u) SessionDeals.Hands[i][s][u] = used ? read.Deals[i].Masks[s][u] : 0;
        // A blank dealer field takes the dealer of the board number, as the main program does.
        SessionDeals.Dealer[i] =
            used ? static_cast<std::uint8_t>(StoredDealer(read.Deals[i].Dealer, read.Deals[i].Number))
                 : std::uint8_t{North};
        SessionDeals.Vulnerability[i] = VulNone;
        Auto.BoardNo[i] = used ? read.Deals[i].Number : 0;
    }
    SessionDeals.NumberOfDeals = static_cast<std::uint8_t>(read.Count);
    Auto.NumberOfDeals = read.Count;
    return status;
}

bool StopRequested() {
    std::FILE* f = std::fopen(FindFileNoCase(UserFolder(), AutoStopFileName).c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

void AutoStartUp(const std::vector<std::string>& args) {
    AutoPlayerState& a = Auto;
    CloseAutoFiles();
    a = AutoPlayerState{};
    AutoView& v = a.View;

    // Step 2. Notation, language and development mode.
    const IniFile ini(SettingsPath());
    // A notation the language dialog does not offer writes the English letters it would fall
    // back to anyway, and says so in the records.
    a.Start.SymbolNo = ini.ReadInteger(SettingsSection, "SymbolNo", 0);
    if (a.Start.SymbolNo < 0 || a.Start.SymbolNo >= NotationOffered) a.Start.SymbolNo = 0;
    a.Start.Language = LanguageFromSetting(ini.ReadInteger(SettingsSection, "Language", 1));
    a.Start.DebugMode = ini.ReadInteger(DevelopmentSection, "AutoplayDebugMode", 0);
    v.PlayVisible = a.Start.DebugMode == 1;

    // Step 3. Level, ten spelling and lead from AK.
    const AutoParameters parameters = ParseAutoParameters(args, a.Start);
    a.HaveParameters = parameters != AutoParameters::None;
    if (parameters == AutoParameters::Invalid || (parameters == AutoParameters::None && a.Start.DebugMode == 0)) {
        v.ErrorText = parameters == AutoParameters::Invalid ? BadParametersText : NoParametersText;
        a.Status = AutoFileFailed;
    } else {
        if (parameters == AutoParameters::None) {
            a.Start.Level = std::clamp(ini.ReadInteger(SettingsSection, "PlayLevel", 2), 1, 4);
            a.Start.TenSpelling = ini.ReadInteger(SettingsSection, "T-10", 1);
            a.Start.LeadFromAK = ini.ReadInteger(SettingsSection, "LeadFromAK", 0);
        }

        // Step 4. The engine's settings for the whole run.
        v.LevelText = std::to_string(a.Start.Level);
        SetAutoSignalOptions();
        EngineNewSession = true;
        SetPlayLevel(a.Start.Level, 0);

        // Steps 5-6. CLOSED.REC, then AUTORSLT.B1 for reporting the start-up.
        a.RecordFile = CreateFile(ClosedRecordFileName);
        if (!a.RecordFile) {
            v.ErrorText = CannotOpenText(ClosedRecordFileName);
            a.Status = AutoFileFailed;
        } else if (!(a.ResultFile = CreateFile(ResultFileName(1)))) {
            v.ErrorText = CannotOpenText(ResultFileName(1));
            a.Status = AutoFirstResultFailed;
        } else {
            // Step 7. Blank deal and results.
            a.TableHands = a.DealtHands = Hands{};
            for (auto& h : a.TableHands.seat) h = BlankHand();
            a.DealtHands = a.TableHands;
            a.Contract = NoContract;
            a.Card = CardName{};
            a.TricksWon = 0;
            for (ClosedResult& r : a.Results) r = ClosedResult{};

            // Step 8. The deals.
            const std::string path = FindFileNoCase(UserFolder(), ClosedHandFileName);
            const ClosedDealsStatus status = ReadClosedDeals(path);
            if (status == ClosedDealsStatus::Ok) {
                v.TotalBoardText = std::to_string(a.NumberOfDeals);
            } else {
                v.ErrorText =
                    status == ClosedDealsStatus::NotFound ? DealsNotFoundText(path) : DealsFormatErrorText(path);
                a.Status = AutoDealsFailed;
                WriteText(a.ResultFile, v.ErrorText + "\r\n");
            }
        }
        // Step 9. Nothing stays open after an error.
        if (a.Status != AutoReady) CloseAutoFiles();
    }

    // Step 10. The window.
    if (a.Status != AutoReady) {
        v.ErrorVisible = true;
        v.CloseVisible = true;
        v.StartVisible = false;
        v.ProgressVisible = false;
        v.TimerOn = false;
    } else if (a.HaveParameters) {
        v.ErrorVisible = false;
        v.StartVisible = false;
        v.CloseVisible = a.Start.DebugMode != 0;
        v.ProgressVisible = true;
        v.TimerOn = true;
    } else {
        v.ErrorVisible = false;
        v.StartVisible = true;
        v.CloseVisible = true;
        v.ProgressVisible = true;
        v.TimerOn = false;
    }
}

void WriteResultLine() {
    AutoPlayerState& a = Auto;
    ClosedResult r;
    r.Contract = a.Contract;
    r.Declarer = a.Declarer;
    if (a.Declarer != DeclarerPassedOut) {
        const int tricks = a.TricksWon;
        const ScoreBreakdown s = ScoreDeal(a.Contract, a.Declarer, ScoringVulnerability(a.Start.Language), tricks);
        r.Score = Partnership(a.Declarer) == 0 ? s.Total : -s.Total;
        r.Result = DealResult(s, tricks);
    }
    if (a.Position >= 1 && a.Position <= MaxDeals) a.Results[a.Position - 1] = r;
    // Not flushed here: the line reaches the file together with the record.
    WriteText(a.ResultFile, "\r\n" + ResultLineText(r) + "\r\n");
}

bool WriteClosedHandRecord() {
    AutoPlayerState& a = Auto;
    ClosedHandRecordData d;
    d.Level = a.Start.Level;
    d.SymbolNo = a.Start.SymbolNo;
    d.DateTime = DateTimeText();
    d.BoardNo = a.Position >= 1 && a.Position <= MaxDeals ? a.BoardNo[a.Position - 1] : 0;
    d.Dealer = a.Dealer;
    d.Declarer = a.Declarer;
    d.Contract = a.Contract;
    if (a.Position >= 1 && a.Position <= MaxDeals) {
        d.Result = a.Results[a.Position - 1].Result;
        d.Score = a.Results[a.Position - 1].Score;
    }
    d.Dealt = a.DealtHands;
    d.Play = a.Play;
    const std::string text = ClosedHandRecordText(d);
    if (!WriteText(a.ResultFile, text) || !Flush(a.ResultFile)) {
        ShowError(CannotWriteText(ResultFileName(a.Position)));
        a.Status = AutoFileFailed;
        return false;
    }
    if (!WriteText(a.RecordFile, text) || !Flush(a.RecordFile)) {
        ShowError(CannotWriteText(ClosedRecordFileName));
        a.Status = AutoFileFailed;
        return false;
    }
    return true;
}

void ClosedRoomLoop() {
    AutoPlayerState& a = Auto;
    a.LoopRunning = true;
    for (int p = 1;; ++p) {
        // Step 1-2. The previous deal's file is done; stop after the last deal or on request.
        a.Contract = PlaceholderContract;
        CloseFile(a.ResultFile);
        if (p > a.NumberOfDeals) break;
        if (a.Start.DebugMode == 0 && StopRequested()) break;
        if (a.CloseRequest) break;

        // Step 3. The deal's ResultFile, empty until the deal is finished.
        a.ResultFile = CreateFile(ResultFileName(p));
        if (!a.ResultFile) {
            ShowError(CannotOpenText(ResultFileName(p)));
            a.Status = AutoFileFailed;
            break;
        }
        a.Position = p;

        // Step 4-5. The deal, and the progress in the window.
        int vulnerability = 0, dealer = North;
        LoadDeal(p, vulnerability, dealer, a.TableHands);
        a.DealtHands = a.TableHands;
        a.Dealer = dealer;
        std::string board = std::to_string(a.BoardNo[p - 1]);
        if (board.size() == 1) board.insert(0, " ");
        a.View.BoardNoText = a.Start.DebugMode == 1 ? " Now Playing Deal  #" + board : "is running.";
        ViewChanged();
        PumpMessages();

        // Step 6. Declarer and contract as the main program chooses them for the computer.
        const ContractChoice choice = ChooseComputerContract(a.TableHands, a.Dealer);
        a.Declarer = choice.Declarer;
        a.Dummy = choice.Dummy;
        a.Contract = choice.Contract;
        a.TricksWon = 0;
        a.Play = BlankPlayRecord();

        // Step 7-11. A passed-out deal is written at once; any other is played out.
        if (a.Declarer != DeclarerPassedOut) {
            if (HandContractToEngine(a.Declarer, a.Contract, choice.Count) != PlayAccepted) {
                FailDeal(EngineFailedText(p));
                break;
            }
            if (PlayDeal() == DealEnd::Stopped) break;
        }
        WriteResultLine();
        if (!WriteClosedHandRecord()) break;
    }
    CloseFile(a.ResultFile);
    a.LoopRunning = false;
}

void AutoTimerTick() {
    Auto.View.TimerOn = false;
    ClosedRoomLoop();
    CloseFile(Auto.RecordFile);
}

void AutoStartButton() {
    AutoPlayerState& a = Auto;
    a.View.StartEnabled = false;
    ViewChanged();
    // A second run starts a new CLOSED.REC: the first run's file has been closed.
    if (!a.RecordFile) a.RecordFile = CreateFile(ClosedRecordFileName);
    if (!a.RecordFile) {
        ShowError(CannotOpenText(ClosedRecordFileName));
    } else {
        ClosedRoomLoop();
        CloseFile(a.RecordFile);
    }
    a.View.StartEnabled = true;
    ViewChanged();
}

void CloseAutoFiles() {
    CloseFile(Auto.ResultFile);
    CloseFile(Auto.RecordFile);
}

}  // namespace tw

// twauto, the auto player: it plays the closed room of a team match. Start-up reads the command
// line and TW.INI, creates CLOSED.REC and AUTORSLT.B1 and reads CLOSED.HND; ClosedRoomLoop then
// lets the engine play every deal for all four seats and writes one ResultFile per deal and the
// deal's record into CLOSED.REC. The window (TForm1) only shows AutoView and forwards its timer
// and buttons here.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "model/game.h"
#include "teammatch/closed_files.h"

namespace tw {

// Start-up status: 0 ready; 1 a file could not be created or the command line is unusable;
// 2 AUTORSLT.B1 could not be created; 3 CLOSED.HND missing or malformed.
enum AutoStartStatus : int { AutoReady = 0, AutoFileFailed = 1, AutoFirstResultFailed = 2, AutoDealsFailed = 3 };

// The values the run starts with (command line, else TW.INI, else these defaults).
struct AutoStartValues {
    int Level = 2;        // 1..4
    int TenSpelling = 1;  // 1 writes the ten "T", anything else "10"
    int LeadFromAK = 0;
    int SymbolNo = 0;   // the notation of the hand records
    int Language = 1;   // only the vulnerability of the score
    int DebugMode = 0;  // AutoplayDebugMode in "Development Options"
};

// What the window shows; the form copies it into its controls.
struct AutoView {
    std::string ErrorText = "Error";
    bool ErrorVisible = false;
    std::string BoardNoText = "Now Playing Deal  #";
    std::string TotalBoardText = "- -";
    std::string LevelText = "-";
    std::string PlayText = "???";
    bool PlayVisible = false;
    bool StartVisible = true;
    bool StartEnabled = true;
    bool CloseVisible = false;
    bool ProgressVisible = true;  // Label2, Label39, BoardNoLabel, TotalBoardLabel
    bool TimerOn = false;
};

struct AutoPlayerState {
    AutoStartValues Start;
    bool HaveParameters = false;
    int Status = AutoReady;
    bool CloseRequest = false;  // the window was asked to close
    bool LoopRunning = false;

    // The session: board numbers and the closed-room result of each deal position.
    int NumberOfDeals = 0;
    int BoardNo[MaxDeals] = {};
    ClosedResult Results[MaxDeals];

    // The deal being played.
    int Position = 0;
    Hands TableHands{};
    Hands DealtHands{};
    int Dealer = North;
    int Declarer = DeclarerNotDecided;
    int Dummy = NoDummy;
    ContractText Contract = NoContract;
    PlayRecord Play{};
    int TrickNo = 0;
    int SeatToPlay = North;
    int LastWinner = North;
    int TricksWon = 0;  // by the declaring side
    CardName Card{};

    std::FILE* ResultFile = nullptr;
    std::FILE* RecordFile = nullptr;  // CLOSED.REC
    AutoView View;
};
extern AutoPlayerState Auto;

// The fixed messages of the window (and of AUTORSLT.B1).
constexpr const char* NoParametersText = "Error: No parameters.";
constexpr const char* BadParametersText = "Error: Invalid parameters.";
std::string CannotOpenText(const std::string& fileName);    // "Error: " folder name " file could not be opened."
std::string CannotWriteText(const std::string& fileName);   // "Error: " folder name " file could not be written."
std::string DealsNotFoundText(const std::string& path);     // "Error: " path " file not found."
std::string DealsFormatErrorText(const std::string& path);  // "Error: " path " file format error."
std::string EngineFailedText(int position);

enum class AutoParameters { None, Ok, Invalid };

// Reads play level, ten spelling and lead from AK from the command-line arguments (program name
// excluded). None when there are no arguments; Invalid unless the first three are decimal
// integers. The level is kept within 1..3.
AutoParameters ParseAutoParameters(const std::vector<std::string>& args, AutoStartValues& values);

// Start-up: everything up to the arrangement of the window. Uses UserFolder() and SettingsFolder().
void AutoStartUp(const std::vector<std::string>& args);

// Reads CLOSED.HND at path into the engine's SessionDeals and the board numbers. Returns its
// status; on an error nothing is stored.
ClosedDealsStatus ReadClosedDeals(const std::string& path);

// Whether AUTOSTOP.FLG can be opened for reading.
bool StopRequested();

// Plays the deals from position 1 until the last one, a stop request, a close of the window
// or a file that cannot be written.
void ClosedRoomLoop();

// The end of a deal: the result into the deal's result record and the empty StatusLine and
// ResultLine into its ResultFile.
void WriteResultLine();

// The deal's ClosedHandRecord into its ResultFile and into CLOSED.REC. False when a file could
// not be written (the error is shown).
bool WriteClosedHandRecord();

// The timer's single tick: the loop, then CLOSED.REC closed. The window closes afterwards.
void AutoTimerTick();

// The Start button (development mode without parameters): runs the loop again with a new
// CLOSED.REC.
void AutoStartButton();

// Closes the open ResultFile and CLOSED.REC.
void CloseAutoFiles();

// Hook for the window: a call whenever AutoView changed during the loop.
void SetAutoViewHook(void (*hook)());

}  // namespace tw

// The few services of the operating system and the window system that the core needs. The core
// calls plain functions; the Qt side fills in the hooks at start-up.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tw {

// The folder of the running executable, with a trailing "/".
const std::string& ProgramFolder();
// ProgramFolder without its last component, with a trailing "/".
const std::string& ParentFolder();
// Sets both folders from the executable's folder (tests point them at a temporary tree).
void SetProgramFolder(const std::string& folder);
// The folder of the running executable, found from /proc/self/exe.
std::string ExecutableFolder();

// Finds a file by name in a folder whatever the case of the name. Returns the full path of the
// existing file, or folder + name when none exists.
std::string FindFileNoCase(const std::string& folder, const std::string& name);

// Lets the window system process pending messages (no-op until the Qt side sets a hook).
void PumpMessages();
void SetPumpMessagesHook(void (*hook)());

// The screen's logical pixels per inch (96 until the Qt side sets a hook).
int ScreenPixelsPerInch();
void SetScreenPixelsPerInchHook(int (*hook)());

// Whether a font family is installed (false until the Qt side sets a hook).
bool FontInstalled(const std::string& family);
void SetFontInstalledHook(bool (*hook)(const std::string&));

// The local date and time as the records show it: short date, a space, long time.
std::string DateTimeText();
void SetDateTimeTextHook(std::string (*hook)());

// Waits ms milliseconds while letting window messages run.
void PauseWithMessages(int ms);

// Replaces the content of a file so that a failure part-way (disk full, killed process) leaves
// the old content intact: the text goes to a temporary file in the same folder, which is then
// renamed over the old one (keeping its permissions; a symbolic link is followed). Where the
// folder cannot take a temporary file, the file is written in place. Returns whether the whole
// text reached the disk.
bool WriteFileReplacing(const std::string& path, const std::string& content);

// Tests make writes fail: after the hook is set, WriteFileReplacing passes every block it writes
// to the hook, which returns how many bytes it lets through (nullptr restores normal writes).
using WriteBlockHook = std::size_t (*)(std::size_t requested);
void SetWriteBlockHook(WriteBlockHook hook);

// A child process started through StartChildProcess; 0 stands for none.
using ChildProcess = int;

// Starts program with these arguments, each passed as it stands (no shell), in workingFolder.
// The child shares the caller's standard output and error. Returns 0 when it cannot be started.
ChildProcess StartChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                               const std::string& workingFolder);
// Whether the process still runs; never waits.
bool ChildProcessRunning(ChildProcess process);
// Ends the process at once (SIGKILL) and waits for its end.
void EndChildProcess(ChildProcess process);
// The system's process id, 0 when the process is not known.
long ChildProcessId(ChildProcess process);

// The Qt side starts processes; without hooks nothing can be started.
struct ChildProcessHooks {
    ChildProcess (*Start)(const std::string&, const std::vector<std::string>&, const std::string&) = nullptr;
    bool (*Running)(ChildProcess) = nullptr;
    void (*End)(ChildProcess) = nullptr;
    long (*Id)(ChildProcess) = nullptr;
};
void SetChildProcessHooks(const ChildProcessHooks& hooks);
const ChildProcessHooks& CurrentChildProcessHooks();

}  // namespace tw

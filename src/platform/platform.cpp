/*
 * Keeps the program folder and its parent, the replaceable function pointers through which
 * window-system services are reached, a file writer that survives a failure part-way, and a thin
 * front for child processes. Each service calls its hook when one is set and otherwise gives a
 * fixed answer: no pumping, 96 pixels per inch, no fonts, the C library's date and time, no
 * process. Hooks and folders are file-level variables that the setters simply overwrite.
 * WriteFileReplacing writes through WriteAll into a temporary file and renames it over the target,
 * falling back to WriteInPlace when no temporary can be made or the target is special.
 */
#include "platform/platform.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tw {

namespace {
// The working directory and its parent are used until SetProgramFolder is called.
std::string programFolder = "./";
std::string parentFolder = "../";
void (*pumpHook)() = nullptr;
int (*dpiHook)() = nullptr;
bool (*fontHook)(const std::string&) = nullptr;
std::string (*dateTimeHook)() = nullptr;

bool SameNoCase(const std::string& a, const std::string& b) {
    // Sizes are compared first so std::equal never reads past b; case is folded per byte, so only
    // single-byte letters match across case.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

const std::string& ProgramFolder() { return programFolder; }
const std::string& ParentFolder() { return parentFolder; }

void SetProgramFolder(const std::string& folder) {
    programFolder = folder;
    if (programFolder.empty() || programFolder.back() != '/') programFolder += '/';
    // Everything up to and including the last separator before the trailing one.
    std::size_t cut = programFolder.find_last_of('/', programFolder.size() - 2);
    // Searching from size - 2 skips the trailing slash: "/opt/tw/bin/" gives "/opt/tw/", while
    // "bin/" has no earlier slash and gives "./".
    parentFolder = cut == std::string::npos ? std::string("./") : programFolder.substr(0, cut + 1);
}

std::string ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // When /proc/self/exe cannot be read, the current working directory is returned instead.
    if (ec) return fs::current_path().string() + "/";
    return exe.parent_path().string() + "/";
}

std::string FindFileNoCase(const std::string& folder, const std::string& name) {
    std::string exact = folder + name;
    std::error_code ec;
    if (fs::exists(exact, ec)) return exact;
    // The folder is scanned only when the exact name is missing; an unreadable folder sets ec,
    // ends the loop, and the exact path is returned.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (SameNoCase(it->path().filename().string(), name)) return it->path().string();
    }
    return exact;
}

void PumpMessages() {
    if (pumpHook) pumpHook();
}
void SetPumpMessagesHook(void (*hook)()) { pumpHook = hook; }

int ScreenPixelsPerInch() { return dpiHook ? dpiHook() : 96; }
void SetScreenPixelsPerInchHook(int (*hook)()) { dpiHook = hook; }

bool FontInstalled(const std::string& family) { return fontHook ? fontHook(family) : false; }
void SetFontInstalledHook(bool (*hook)(const std::string&)) { fontHook = hook; }

std::string DateTimeText() {
    if (dateTimeHook) return dateTimeHook();
    char text[64];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // strftime returns 0 when the text does not fit in 64 bytes, and an empty string is returned
    // then.
    return std::strftime(text, sizeof text, "%x %X", &local) ? std::string(text) : std::string();
}
void SetDateTimeTextHook(std::string (*hook)()) { dateTimeHook = hook; }

void PauseWithMessages(int ms) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until) {
        PumpMessages();
        // The wait can run past ms by up to one 5 ms sleep plus the time the pump takes.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

namespace {
WriteBlockHook writeBlockHook = nullptr;

// Writes all of content to fd; false on any short or failed write.
bool WriteAll(int fd, const std::string& content) {
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        // A write hook sees each block of at most 64 KiB: when each write takes its block whole,
        // 150000 bytes go as 65536, 65536 and 18928.
        std::size_t chunk = std::min<std::size_t>(left, 64 * 1024);
        if (writeBlockHook) {
            std::size_t allowed = writeBlockHook(chunk);
            if (allowed < chunk) {
                // When the hook lets only part of a block through, that part is written and the
                // call fails with errno ENOSPC, as a full disk reports.
                if (allowed > 0 && ::write(fd, p, allowed) < 0) return false;
                errno = ENOSPC;
                return false;
            }
        }
        ssize_t n = ::write(fd, p, chunk);
        if (n < 0) {
            // An interrupted write is retried, and a short write loops to write the rest.
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The in-place fallback: overwrite from the start and cut the file only after every byte is
// written, so a failure never leaves the file shorter than it was.
bool WriteInPlace(const std::string& path, const std::string& content) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = WriteAll(fd, content) && ::fstat(fd, &st) == 0;
    // Only a regular file is cut to the new length, and only after every byte was written; a
    // shorter content then drops the old tail.
    if (ok && S_ISREG(st.st_mode)) ok = ::ftruncate(fd, static_cast<off_t>(content.size())) == 0 && ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    return ok;
}
}  // namespace

void SetWriteBlockHook(WriteBlockHook hook) { writeBlockHook = hook; }

bool WriteFileReplacing(const std::string& path, const std::string& content) {
    std::error_code ec;
    fs::path target = fs::path(path);
    // The link is resolved so the rename replaces the file it points to rather than the link; when
    // resolution fails the link's own path is kept.
    if (fs::is_symlink(target, ec)) {
        fs::path resolved = fs::canonical(target, ec);
        if (!ec) target = resolved;
    }
    // Only a regular file (or a new one) is replaced; a device or other special file is written.
    if (fs::exists(target, ec) && !fs::is_regular_file(target, ec)) return WriteInPlace(target.string(), content);
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    // The temporary sits beside the target so the rename stays in one file system: "/x/TW.INI"
    // gives "/x/.TW.INI.XXXXXX", whose X's mkstemp replaces.
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) return WriteInPlace(target.string(), content);

    struct stat old {};
    mode_t mode = 0644;
    // An existing file keeps its permission bits; a new one gets 0666 less the umask, as a plain
    // creation would, and umask is read by setting it and then restoring it.
    if (::stat(target.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    // The content is synced before the rename, so the new name never points at data still only in
    // memory.
    bool ok = WriteAll(fd, content) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    if (ok && std::rename(pattern.c_str(), target.c_str()) == 0) return true;
    // On any failure the temporary is removed and the target keeps its old content.
    std::remove(pattern.c_str());
    return false;
}

namespace {
ChildProcessHooks processHooks;
}  // namespace

ChildProcess StartChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                               const std::string& workingFolder) {
    // Without a Start hook nothing is started and 0, the handle for none, is returned.
    return processHooks.Start ? processHooks.Start(program, arguments, workingFolder) : 0;
}
bool ChildProcessRunning(ChildProcess process) {
    // Handle 0 never reaches a hook, and a missing hook counts as not running, no-op or id 0.
    return process != 0 && processHooks.Running && processHooks.Running(process);
}
void EndChildProcess(ChildProcess process) {
    if (process != 0 && processHooks.End) processHooks.End(process);
}
long ChildProcessId(ChildProcess process) { return process != 0 && processHooks.Id ? processHooks.Id(process) : 0; }
void SetChildProcessHooks(const ChildProcessHooks& hooks) { processHooks = hooks; }
const ChildProcessHooks& CurrentChildProcessHooks() { return processHooks; }

}  // namespace tw

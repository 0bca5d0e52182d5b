#include "platform/platform.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace tw {

namespace {
std::string programFolder = "./";
std::string parentFolder = "../";
void (*pumpHook)() = nullptr;
int (*dpiHook)() = nullptr;
bool (*fontHook)(const std::string&) = nullptr;
std::string (*dateTimeHook)() = nullptr;

bool SameNoCase(const std::string& a, const std::string& b) {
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
    parentFolder = cut == std::string::npos ? std::string("./") : programFolder.substr(0, cut + 1);
}

std::string ExecutableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path().string() + "/";
    return exe.parent_path().string() + "/";
}

std::string FindFileNoCase(const std::string& folder, const std::string& name) {
    std::string exact = folder + name;
    std::error_code ec;
    if (fs::exists(exact, ec)) return exact;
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
    return std::strftime(text, sizeof text, "%x %X", &local) ? std::string(text) : std::string();
}
void SetDateTimeTextHook(std::string (*hook)()) { dateTimeHook = hook; }

void PauseWithMessages(int ms) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until) {
        PumpMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace tw

#include "platform/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/platform.h"

#ifndef TW_DATA_RELATIVE
#define TW_DATA_RELATIVE "../share/tarnwick"
#endif

namespace fs = std::filesystem;

namespace tw {

namespace {

std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

// The installed data folder beside the program folder, or "" in a build or copied tree.
std::string InstalledDataFolder() {
    std::error_code ec;
    const fs::path data = (fs::path(ProgramFolder()) / TW_DATA_RELATIVE).lexically_normal();
    return fs::is_directory(data, ec) ? WithSlash(data.string()) : std::string();
}

bool ProgramFolderWritable() { return ::access(ProgramFolder().c_str(), W_OK) == 0; }

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return std::string();
}

// $<variable>/tarnwick/, or <home>/<fallback>/tarnwick/ (the XDG rule: a relative value is
// ignored), created when missing. "" when there is no such folder and it cannot be made.
std::string PerUserFolder(const char* variable, const char* fallback) {
    fs::path base;
    if (const char* value = std::getenv(variable); value && *value == '/') {
        base = value;
    } else {
        const std::string home = HomeFolder();
        if (home.empty()) return std::string();
        base = fs::path(home) / fallback;
    }
    const fs::path folder = base / "tarnwick";
    std::error_code ec;
    fs::create_directories(folder, ec);
    return fs::is_directory(folder, ec) ? WithSlash(folder.string()) : std::string();
}

// The program folder when the user may write there, else the per-user folder (the program
// folder again when none can be made: the writes then fail with their usual messages).
std::string WritableFolder(const char* variable, const char* fallback) {
    if (ProgramFolderWritable()) return ProgramFolder();
    const std::string own = PerUserFolder(variable, fallback);
    return own.empty() ? ProgramFolder() : own;
}

}  // namespace

std::string DataFolder() {
    const std::string installed = InstalledDataFolder();
    return installed.empty() ? ProgramFolder() : installed;
}

std::string CardFolder() {
    const std::string installed = InstalledDataFolder();
    return (installed.empty() ? ParentFolder() : installed) + "card/";
}

std::string SettingsFolder() { return WritableFolder("XDG_CONFIG_HOME", ".config"); }

std::string UserFolder() { return WritableFolder("XDG_DATA_HOME", ".local/share"); }

std::string HandsFolder() {
    const std::string user = UserFolder();
    if (user == ProgramFolder()) return ParentFolder() + "MyHands/";
    const std::string hands = user + "MyHands/";
    std::error_code ec;
    fs::create_directories(hands, ec);
    return hands;
}

}  // namespace tw

/*
 * Checks where the program looks for data, cards, settings, user files and saved hands, given the
 * folder it runs from. In a build tree data, settings and user files sit in the program folder
 * itself, while card and MyHands sit beside bin in its parent. When share/tarnwick exists beside
 * bin, data and cards come from there, but user files stay with the program. When the program
 * folder is not writable, settings and user files move to the XDG config and data folders, or to
 * folders under HOME when the XDG value is relative; ScopedEnv sets each variable for one block
 * only.
 */
#include "platform/folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/platform.h"
#include "support/temp_dir.h"

using namespace tw;
namespace fs = std::filesystem;

namespace {
// Sets an environment variable for one test.
class ScopedEnv {
public:
    // The old value is kept so that the destructor can tell whether to restore it or remove the
    // variable.
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        setenv(name, value.c_str(), 1);
    }
    // A variable that existed before gets its old value back, and one that did not is removed.
    ~ScopedEnv() { had_ ? setenv(name_, old_.c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};
}  // namespace

TEST(Folders, BuildTreeKeepsEverythingBesideTheProgram) {
    twtest::TempDir dir;
    fs::create_directories(dir.path() + "bin");
    SetProgramFolder(dir.path() + "bin/");
    EXPECT_EQ(DataFolder(), dir.path() + "bin/");
    EXPECT_EQ(CardFolder(), dir.path() + "card/");
    EXPECT_EQ(SettingsFolder(), dir.path() + "bin/");
    EXPECT_EQ(UserFolder(), dir.path() + "bin/");
    EXPECT_EQ(HandsFolder(), dir.path() + "MyHands/");
}

TEST(Folders, InstalledTreeFindsItsDataFolder) {
    twtest::TempDir dir;
    fs::create_directories(dir.path() + "bin");
    // The card folder under share/tarnwick is what makes this count as an installed tree.
    fs::create_directories(dir.path() + "share/tarnwick/card");
    SetProgramFolder(dir.path() + "bin/");
    EXPECT_EQ(DataFolder(), dir.path() + "share/tarnwick/");
    EXPECT_EQ(CardFolder(), dir.path() + "share/tarnwick/card/");
    EXPECT_EQ(UserFolder(), dir.path() + "bin/");  // the user may write there
}

TEST(Folders, ProgramFolderTheUserCannotWriteSendsUserFilesToTheXdgFolders) {
    // The superuser may write anywhere: the install test runs the programs as another user.
    if (geteuid() == 0) GTEST_SKIP() << "running as root";
    twtest::TempDir dir;
    fs::create_directories(dir.path() + "bin");
    // Read and execute only, so the program folder cannot be written.
    fs::permissions(dir.path() + "bin", fs::perms::owner_read | fs::perms::owner_exec);
    SetProgramFolder(dir.path() + "bin/");
    {
        ScopedEnv config("XDG_CONFIG_HOME", dir.path() + "config");
        ScopedEnv data("XDG_DATA_HOME", dir.path() + "data");
        EXPECT_EQ(SettingsFolder(), dir.path() + "config/tarnwick/");
        EXPECT_EQ(UserFolder(), dir.path() + "data/tarnwick/");
        EXPECT_EQ(HandsFolder(), dir.path() + "data/tarnwick/MyHands/");
        // Asking for the hands folder creates it on disk.
        EXPECT_TRUE(fs::is_directory(dir.path() + "data/tarnwick/MyHands"));
    }
    {
        // A relative XDG value is not used: the folders under the home folder are.
        ScopedEnv config("XDG_CONFIG_HOME", "relative");
        ScopedEnv home("HOME", dir.path() + "home");
        EXPECT_EQ(SettingsFolder(), dir.path() + "home/.config/tarnwick/");
    }
    // Write permission goes back on bin before the test ends, so the folder is not left
    // unwritable.
    fs::permissions(dir.path() + "bin", fs::perms::owner_all);
}

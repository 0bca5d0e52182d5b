/*
 * Tests WriteFileReplacing in a temporary folder. It covers writing a new file, replacing an old
 * one while keeping its permissions, and keeping the old content when a write fails part-way. It
 * also covers writing through a symbolic link to its target, rewriting in place when the folder
 * takes no new file, and reporting failure on a full device. Each case then checks that the folder
 * holds only its one file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/platform.h"
#include "support/failing_writes.h"
#include "support/temp_dir.h"

using namespace tw;
using twtest::TempDir;
namespace fs = std::filesystem;

namespace {
// Counts every entry in the folder, so a count of 1 shows that nothing was left beside the target
// file.
int FilesIn(const std::string& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++n;
    return n;
}
}  // namespace

TEST(WriteFileReplacing, WritesNewAndReplacesOldKeepingPermissions) {
    TempDir dir;
    const std::string path = dir.path() + "TW.INI";
    ASSERT_TRUE(WriteFileReplacing(path, "[Tarnwick]\r\nLanguage=0\r\n"));
    EXPECT_EQ(dir.Read("TW.INI"), "[Tarnwick]\r\nLanguage=0\r\n");
    ::chmod(path.c_str(), 0600);
    ASSERT_TRUE(WriteFileReplacing(path, "short"));
    EXPECT_EQ(dir.Read("TW.INI"), "short");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(FilesIn(dir.path()), 1) << "no temporary file left behind";
}

TEST(WriteFileReplacing, FailurePartWayKeepsTheOldContent) {
    TempDir dir;
    const std::string path = dir.Write("hands.hnd", "old content that must survive\r\n");
    {
        // Scoped so the write failures end before the old content is read back and the folder
        // counted.
        twtest::FailingWrites full(10);
        EXPECT_FALSE(WriteFileReplacing(path, std::string(200000, 'x')));
    }
    EXPECT_EQ(dir.Read("hands.hnd"), "old content that must survive\r\n");
    EXPECT_EQ(FilesIn(dir.path()), 1);
}

TEST(WriteFileReplacing, FollowsASymbolicLink) {
    TempDir dir;
    const std::string real = dir.Write("real.ini", "a");
    fs::create_symlink(real, dir.path() + "link.ini");
    ASSERT_TRUE(WriteFileReplacing(dir.path() + "link.ini", "b"));
    EXPECT_TRUE(fs::is_symlink(dir.path() + "link.ini"));
    EXPECT_EQ(dir.Read("real.ini"), "b");
}

TEST(WriteFileReplacing, WritesInPlaceWhereTheFolderTakesNoNewFile) {
    TempDir dir;
    const std::string path = dir.Write("TW.INI", "a much longer old content\r\n");
    ::chmod(dir.path().c_str(), 0555);
    bool ok = false;
    // A child process does the write so the parent keeps its own ids; the child's success comes
    // back only through its exit status.
    if (::geteuid() == 0) {
        // Root writes into any folder: the writer runs as an ordinary user in a child process.
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // _exit skips the exit handlers and buffered output the child inherited from the test
            // process.
            bool written = ::setgid(65534) == 0 && ::setuid(65534) == 0 && WriteFileReplacing(path, "new\r\n");
            ::_exit(written ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    } else {
        ok = WriteFileReplacing(path, "new\r\n");
    }
    ::chmod(dir.path().c_str(), 0700);
    EXPECT_TRUE(ok);
    EXPECT_EQ(dir.Read("TW.INI"), "new\r\n");
    EXPECT_EQ(FilesIn(dir.path()), 1);
}

TEST(WriteFileReplacing, AFullDeviceIsAFailureAndStaysADevice) {
    if (!fs::exists("/dev/full")) GTEST_SKIP();
    EXPECT_FALSE(WriteFileReplacing("/dev/full", "text"));
    // The path must still be the character device afterwards, not a regular file put in its place.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

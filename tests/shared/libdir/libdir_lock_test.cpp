// The library lock between two processes: a child holds the lock, the
// parent waits for it (with the one-second sleep replaced so the test does
// not take seconds), reports on the 7th try, and takes the lock once the
// child has exited and its exit handler removed the lock file.
#include "shared/libdir/lib_lock.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

using tvrtest::slurp;

struct TempDir : tvrtest::TempDir {
    TempDir() : tvrtest::TempDir("liblock_") {}
};

int sleeps;
int release_after;
int to_child = -1;
pid_t child;
fs::path remove_on_sleep;

// Counts the waits; after release_after of them lets the holder go.
void test_sleep(int ms)
{
    EXPECT_EQ(ms, 1000);
    sleeps++;
    if (sleeps == release_after) {
        if (child > 0) {
            char c = 'q';
            ASSERT_EQ(write(to_child, &c, 1), 1);
            int status = 0;
            waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status));
            child = 0;
        }
        if (!remove_on_sleep.empty())
            fs::remove(remove_on_sleep);
    }
}

struct LockTest : testing::Test {
    void SetUp() override
    {
        sleeps = 0;
        release_after = 0;
        child = 0;
        remove_on_sleep.clear();
        lib_lock_set_sleep(test_sleep);
    }
    void TearDown() override
    {
        lib_unlock_all();
        lib_lock_set_sleep(nullptr);
    }
};

}  // namespace

TEST_F(LockTest, SecondProcessWaitsAndReports)
{
    TempDir tmp;
    std::string lock = (tmp.path / "_lock").string();
    int up[2], down[2];
    ASSERT_EQ(pipe(up), 0);
    ASSERT_EQ(pipe(down), 0);
    fflush(stdout);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(up[0]);
        close(down[1]);
        char ok = lib_lock(tmp.path.c_str()) ? 'y' : 'n';
        if (write(up[1], &ok, 1) != 1)
            _exit(3);
        char c;
        if (read(down[0], &c, 1) != 1)
            _exit(4);
        exit(0);   // the exit handler deletes the lock file
    }
    close(up[1]);
    close(down[0]);
    char ok = 0;
    ASSERT_EQ(read(up[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');
    std::string holder = slurp(lock);
    ASSERT_NE(holder.find('@'), std::string::npos);
    ASSERT_EQ(holder.back(), '\n');
    struct stat st;
    ASSERT_EQ(stat(lock.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666u);

    child = pid;
    to_child = down[1];
    release_after = 8;
    CaptureStdout();
    int taken = lib_lock(tmp.path.c_str());
    std::string out = GetCapturedStdout();
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(sleeps, 8);
    holder.pop_back();
    EXPECT_EQ(out, "-- Waiting for lock by " + holder + ". Lockfile is " + lock + "\n");
    EXPECT_EQ(slurp(lock), holder + "\n");

    // Held already, under this or another spelling of the path: nothing
    // happens, and the process does not wait for itself.
    EXPECT_EQ(lib_lock(tmp.path.c_str()), 1);
    EXPECT_EQ(lib_lock((tmp.path.string() + "/.").c_str()), 1);
    EXPECT_EQ(sleeps, 8);
    lib_unlock_all();
    EXPECT_FALSE(fs::exists(lock));
    close(up[0]);
    close(down[1]);
}

TEST_F(LockTest, StaleLockIsReplaced)
{
    TempDir tmp;
    fs::path lock = tmp.path / "_lock";
    { std::ofstream(lock, std::ios::binary) << "lock"; }
    CaptureStdout();
    EXPECT_EQ(lib_lock(tmp.path.c_str()), 1);
    EXPECT_EQ(GetCapturedStdout(), "");
    EXPECT_NE(slurp(lock), "lock");
    EXPECT_EQ(sleeps, 1);
}

TEST_F(LockTest, LockWithLineEndIsNotStale)
{
    TempDir tmp;
    fs::path lock = tmp.path / "_lock";
    { std::ofstream(lock, std::ios::binary) << "lock\n"; }
    remove_on_sleep = lock;
    release_after = 2;
    CaptureStdout();
    EXPECT_EQ(lib_lock(tmp.path.c_str()), 1);
    EXPECT_EQ(GetCapturedStdout(), "");
    EXPECT_EQ(sleeps, 2);
}

TEST_F(LockTest, Failures)
{
    TempDir tmp;
    std::string missing = (tmp.path / "nodir").string();
    CaptureStdout();
    EXPECT_EQ(lib_lock(missing.c_str()), 0);
    EXPECT_EQ(GetCapturedStdout(), "Warning: Could not create lock at " + missing +
                                       "/_lock. No such file or directory\n");

    // At most 100 locks are held.
    for (int i = 0; i < 100; i++) {
        fs::path d = tmp.path / ("l" + std::to_string(i));
        fs::create_directories(d);
        ASSERT_EQ(lib_lock(d.c_str()), 1) << i;
    }
    fs::path extra = tmp.path / "extra";
    fs::create_directories(extra);
    CaptureStdout();
    EXPECT_EQ(lib_lock(extra.c_str()), 0);
    EXPECT_EQ(GetCapturedStdout(), "Warning: Could not create lock at " + extra.string() +
                                       "/_lock. Too many libraries locked\n");
    EXPECT_FALSE(fs::exists(extra / "_lock"));
    lib_unlock_all();
    EXPECT_FALSE(fs::exists(tmp.path / "l0" / "_lock"));
    EXPECT_EQ(lib_lock(extra.c_str()), 1);
}

// Takes the lock of dir in a child running as an unprivileged user, whom
// file permissions stop (root they do not). After release_after waits the
// lock file is removed. Gives the child's result (1 taken, 0 not, -1 for
// a wrong number of waits, -100 when the child could not change user) and
// its standard output.
static int lock_as_nobody(const fs::path &dir, int release, int expect_sleeps, std::string *out)
{
    fs::path out_file = dir.string() + ".out";
    fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        int fd = open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || dup2(fd, 1) < 0)
            _exit(100);
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(100);
        remove_on_sleep = dir / "_lock";
        release_after = release;
        int taken = lib_lock(dir.c_str());
        fflush(stdout);
        _exit(sleeps != expect_sleeps ? 2 : taken);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    *out = slurp(out_file);
    fs::remove(out_file);
    if (!WIFEXITED(status))
        return -2;
    int code = WEXITSTATUS(status);
    return code == 100 ? -100 : code == 2 ? -1 : code;
}

TEST_F(LockTest, PermissionFailures)
{
    // A lock file that cannot be read names no holder.
    TempDir tmp;
    fs::path lock = tmp.path / "_lock";
    { std::ofstream(lock, std::ios::binary) << "someone@elsewhere\n"; }
    chmod(lock.c_str(), 0);
    chmod(tmp.path.c_str(), 0777);
    std::string out;
    int r = lock_as_nobody(tmp.path, 7, 7, &out);
    if (r == -100)
        GTEST_SKIP() << "needs to start a step as another user (run as root)";
    EXPECT_EQ(r, 1);
    EXPECT_EQ(out, "-- Waiting for lock by (unknown). Lockfile is " + lock.string() + "\n");

    // A stale lock that may not be removed: no lock, and no waiting.
    TempDir ro;
    fs::path stale = ro.path / "_lock";
    { std::ofstream(stale, std::ios::binary) << "lock"; }
    chmod(ro.path.c_str(), 0755);
    r = lock_as_nobody(ro.path, 0, 0, &out);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(out, "Error: Could not remove old lockfile: " + stale.string() + "\n");
    EXPECT_EQ(slurp(stale), "lock");
}

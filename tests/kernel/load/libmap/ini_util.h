// Helpers shared by the initialisation-file and library-mapping tests:
// temporary directories, environment and working-directory guards, and a
// way to run a step as an unprivileged user (the tests run as root, whom
// file permissions do not stop).
#pragma once

#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace testini {

namespace fs = std::filesystem;

using tvrtest::slurp;

// Writes text to p, making the directories above it first.
inline void spit(const fs::path &p, const std::string &text)
{
    fs::create_directories(p.parent_path());
    tvrtest::spit(p, text);
}

// Open to everyone, so a step run as another user can write in it too.
struct TempDir : tvrtest::TempDir {
    TempDir() : tvrtest::TempDir("initest_") { fs::permissions(path, fs::perms::all); }
    std::string operator/(const std::string &rest) const { return (path / rest).string(); }
};

// Saves the variables the code under test reads and restores them.
struct EnvGuard {
    std::map<std::string, std::string> saved;
    std::vector<std::string> unset_names;
    EnvGuard()
    {
        for (const char *n : {"SORVAN", "SORVAN_PROJECT", "GRV_WD", "GRV_HOME", "GRV_LOCATION_MAP",
                              "TAVREL", "TAVREL_OVERRIDE", "HOME", "LIBTEST_A", "LIBTEST_B"}) {
            if (const char *v = getenv(n))
                saved[n] = v;
            else
                unset_names.push_back(n);
            if (strcmp(n, "HOME") != 0)
                unsetenv(n);
        }
    }
    ~EnvGuard()
    {
        for (auto &kv : saved)
            setenv(kv.first.c_str(), kv.second.c_str(), 1);
        for (auto &n : unset_names)
            unsetenv(n.c_str());
    }
};

struct CwdGuard {
    fs::path saved = fs::current_path();
    explicit CwdGuard(const fs::path &to) { fs::current_path(to); }
    ~CwdGuard() { fs::current_path(saved); }
};

// Runs step in a child process as user and group 65534; gives the step's
// result (or -1000 when the child failed) and what it wrote to standard
// error in *err.
inline int run_as_nobody(const std::function<int()> &step, std::string *err)
{
    char tmpl[] = "/tmp/initest_err_XXXXXX";
    int fd = mkstemp(tmpl);
    fflush(stdout);
    fflush(stderr);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fd, 2);
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(100);
        int r = step();
        fflush(stderr);
        _exit(r + 50);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    close(fd);
    if (err)
        *err = slurp(tmpl);
    unlink(tmpl);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 100)
        return -1000;
    return WEXITSTATUS(status) - 50;
}

}  // namespace testini

// Runs the kernel program as a child with a chosen environment, standard
// input and a watchdog, and collects its exit code, standard error and
// transcript.
#pragma once
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "support/temp_dir.h"

extern char **environ;

namespace tarokrun {

struct RunSpec {
    std::vector<std::string> args;
    std::map<std::string, std::string> env;        // added or replaced
    std::vector<std::string> unset;                // removed
    std::string input;                             // standard input text
    // Standard input is a terminal (a pty) instead of a file; the input
    // text is typed into it once the kernel runs.
    bool terminal = false;
    int watchdog_seconds = 20;
    // Called with the child's pid once it runs (signals from outside).
    std::function<void(int)> while_running;
};

struct Result {
    int code = -1;          // exit code; 128 + signal when killed
    bool timed_out = false;
    std::string err;
    std::string transcript;
    std::string record;     // what the stand-in shell wrote
    std::string out;        // standard output (before the transcript takes it)
};

inline Result run_tarok(const tvrtest::TempDir &dir, RunSpec r)
{
    namespace fs = std::filesystem;
    std::string in = (dir.path / "stdin.txt").string();
    std::string err = (dir.path / "stderr.txt").string();
    std::string transcript = (dir.path / "transcript.txt").string();
    std::string record = (dir.path / "record.txt").string();
    std::string out = (dir.path / "stdout.txt").string();
    tvrtest::spit(in, r.input);
    fs::remove(record);

    std::map<std::string, std::string> env;
    for (char **e = environ; *e; e++) {
        std::string kv = *e;
        size_t eq = kv.find('=');
        if (eq != std::string::npos)
            env[kv.substr(0, eq)] = kv.substr(eq + 1);
    }
    env["DEBUG_PALWIN_EXE"] = STANDIN_SHELL;
    env["TVR_IPC_TYPE"] = "sockets";
    env["STDOUT"] = transcript;
    env["STANDIN_RECORD"] = record;
    env["TAVREL"] = dir.path.string();
    env.erase("SORVAN");
    env.erase("TAVREL_EXE");
    env.erase("TAVREL_TCL");
    for (auto &kv : r.env)
        env[kv.first] = kv.second;
    for (auto &name : r.unset)
        env.erase(name);
    std::vector<std::string> envtext;
    for (auto &kv : env)
        envtext.push_back(kv.first + "=" + kv.second);
    std::vector<char *> envp;
    for (auto &t : envtext)
        envp.push_back(t.data());
    envp.push_back(nullptr);

    std::vector<std::string> words = {TAROK_EXE};
    words.insert(words.end(), r.args.begin(), r.args.end());
    std::vector<char *> argv;
    for (auto &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    int master = -1;
    if (r.terminal) {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0 || !ptsname(master))
            return Result{};
        posix_spawn_file_actions_addopen(&fa, 0, ptsname(master), O_RDWR | O_NOCTTY, 0);
    } else {
        posix_spawn_file_actions_addopen(&fa, 0, in.c_str(), O_RDONLY, 0);
    }
    posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // The kernel and its shell get their own process group, so the
    // watchdog can end both.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attr, 0);
    pid_t pid = -1;
    std::string cwd = fs::current_path().string();
    fs::current_path(dir.path);
    int rc = posix_spawn(&pid, argv[0], &fa, &attr, argv.data(), envp.data());
    fs::current_path(cwd);
    posix_spawn_file_actions_destroy(&fa);
    posix_spawnattr_destroy(&attr);
    Result res;
    if (rc != 0) {
        if (master >= 0)
            close(master);
        return res;
    }
    if (master >= 0 && !r.input.empty() && write(master, r.input.data(), r.input.size()) < 0)
        res.code = -2;
    if (r.while_running)
        r.while_running(pid);
    int status = 0;
    for (int waited = 0;; waited++) {
        pid_t got = waitpid(pid, &status, WNOHANG);
        if (got == pid)
            break;
        if (waited > r.watchdog_seconds * 50) {
            kill(-pid, SIGKILL);
            waitpid(pid, &status, 0);
            res.timed_out = true;
            break;
        }
        usleep(20000);
    }
    kill(-pid, SIGKILL);   // a shell left behind
    if (master >= 0)
        close(master);
    res.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    res.err = tvrtest::slurp(err);
    res.transcript = tvrtest::slurp(transcript);
    res.record = tvrtest::slurp(record);
    res.out = tvrtest::slurp(out);
    return res;
}

}  // namespace tarokrun

// Helpers for the device tools' tests: running a piece of code in a child
// process (the fatal paths end the process) with its standard output and
// error captured, resetting the library's process-wide state, and a fake
// installation tree with a project.
#pragma once

#include "devtools/allocpkg.h"
#include "devtools/cu_files.h"
#include "devtools/cu_report.h"
#include "devtools/cu_settings.h"
#include "devtools/strngpkg.h"
#include "support/temp_dir.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace dttest {

struct child_result {
    int         status;  // exit status, or -1 when the child did not exit
    std::string out;
    std::string err;
};

// Runs f in a child process; the child ends with status 0 when f returns.
template <typename F>
child_result in_child(F f)
{
    char out_name[] = "/tmp/dt_outXXXXXX";
    char err_name[] = "/tmp/dt_errXXXXXX";
    int out_fd = mkstemp(out_name);
    int err_fd = mkstemp(err_name);
    fflush(stdout);
    fflush(stderr);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out_fd, 1);
        dup2(err_fd, 2);
        f();
        fflush(stdout);
        fflush(stderr);
        exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    close(out_fd);
    close(err_fd);
    child_result r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, tvrtest::slurp(out_name),
                   tvrtest::slurp(err_name)};
    unlink(out_name);
    unlink(err_name);
    return r;
}

// The reporter and the settings as a fresh process has them, with the
// default settings of both files.
inline void reset_library()
{
    if (cu_rep.list_file)
        fclose(cu_rep.list_file);
    if (cu_rep.design_log)
        fclose(cu_rep.design_log);
    cu_rep = cu_reporter{0, 0, 0, nullptr, nullptr, 0, nullptr, 79, 10, nullptr};
    cu_set_separator('/');
    cu_clear_pending_token();
    cu_set_ini_defaults();
    cu_set_cfg_defaults();
}

// Points the settings at a design `name` in directory dir (ending in '/').
inline void use_design(const std::string &dir, const char *name)
{
    cu_set_project_dir(dir.c_str());
    ap_free(cu_settings.design_name);
    cu_settings.design_name = string_copy(name);
}

// Runs f as an unprivileged user when the tests run as root, so that file
// permissions are honoured; the directories it uses must be reachable.
template <typename F>
child_result as_unprivileged(F f)
{
    return in_child([&] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            exit(99);
        f();
    });
}

// The text with wrapped message lines joined again: a line that ends in a
// blank continues on the next, behind its indentation.
inline std::string unwrap(const std::string &text)
{
    std::string joined;
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] == '\n' && i > 0 && text[i - 1] == ' ') {
            while (i + 1 < text.size() && text[i + 1] == ' ')
                i++;
            continue;
        }
        joined += text[i];
    }
    return joined;
}

}  // namespace dttest

#include "platform/process_start.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

int plat_process_start(const char *path, char *const argv[], int *error)
{
    pid_t pid = -1;
    int rc = posix_spawn(&pid, path, nullptr, nullptr, argv, environ);
    if (rc != 0) {
        *error = rc;
        return -1;
    }
    return (int)pid;
}

static int exit_code_of(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

int plat_process_wait(int pid, int *status)
{
    for (;;) {
        int raw = 0;
        pid_t got = waitpid(pid, &raw, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got > 0 && status)
            *status = exit_code_of(raw);
        return (int)got;
    }
}

int plat_process_wait_for(int pid, int *status, int ms)
{
    for (int waited = 0;; waited += 10) {
        int raw = 0;
        pid_t got = waitpid(pid, &raw, WNOHANG);
        if (got < 0 && errno == EINTR)
            continue;
        if (got != 0) {
            if (got > 0 && status)
                *status = exit_code_of(raw);
            return (int)got;
        }
        if (waited >= ms)
            return 0;
        usleep(10000);
    }
}

int plat_process_ended(int pid)
{
    int raw = 0;
    pid_t got = waitpid(pid, &raw, WNOHANG);
    return got == pid || (got < 0 && errno == ECHILD);
}

int plat_process_id()
{
    return (int)getpid();
}

const char *plat_error_text(int error)
{
    return strerror(error);
}

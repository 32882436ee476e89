#include "platform/shell_open.h"

#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

extern char **environ;

int plat_shell_open(const char *file)
{
    const char *opener = getenv("TVR_OPENER");
    if (!opener || !*opener)
        opener = "xdg-open";
    // The file is one argument of its own: no shell sees it.
    char *argv[] = {(char *)opener, (char *)file, nullptr};
    pid_t pid;
    if (!file || posix_spawnp(&pid, opener, nullptr, nullptr, argv, environ) != 0)
        return 2;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return 2;
    return 42;
}

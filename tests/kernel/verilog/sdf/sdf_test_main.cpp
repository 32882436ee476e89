// The report hook of the SDF tests: reports go to standard error, and a
// fatal one ends the program as the kernel's does.
#include "support/report_hook.h"

#include <cstdio>
#include <cstdlib>

int keep_report(int severity, const char *text)
{
    fprintf(stderr, "%s\n", text);
    if (severity >= SEV_FATAL)
        exit(4);
    return 0;
}

// The plain body of rt_report, used by the waveform log library and the
// small tools: the report goes to standard error, a fatal one ends the
// process with exit code 1.
#include "shared/base/messages.h"

#include <cstdio>
#include <cstdlib>

int rt_report(int severity, const char *fmt, ...)
{
    char text[REPORT_BUFFER_SIZE];
    if (fmt) {
        va_list ap;
        va_start(ap, fmt);
        format_bounded(text, sizeof text, fmt, ap);
        va_end(ap);
    } else {
        snprintf(text, sizeof text, "Assertion violation.");
    }
    int n = fprintf(stderr, "** %s: %s\n", severity_name(severity), text);
    if (severity == SEV_FATAL) {
        fputs("Assertion Severity equal to QUIT, so exiting\n", stderr);
        fflush(stderr);
        fflush(stdout);
        exit(1);
    }
    return n;
}

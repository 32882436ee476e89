// The report hook's body for test programs: each report is formatted as the
// plain body formats it (a null format stands for "Assertion violation.")
// and handed to keep_report(), which the test program defines to record or
// print it; rt_report returns what keep_report returns.
//
// This header defines rt_report itself, so exactly one source file of a
// test program includes it.
#pragma once

#include "shared/base/messages.h"

#include <cstdarg>

int keep_report(int severity, const char *text);

int rt_report(int severity, const char *fmt, ...)
{
    char text[REPORT_BUFFER_SIZE];
    va_list ap;
    va_start(ap, fmt);
    format_bounded(text, sizeof text, fmt ? fmt : "Assertion violation.", ap);
    va_end(ap);
    return keep_report(severity, text);
}

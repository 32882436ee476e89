/*
 * Formats report text and writes it to the standard streams, flushing after each message so that
 * nothing waits in a buffer. The errno report builds its text with the bounded formatter, which
 * cuts what does not fit.
 */
#include "shared/base/messages.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

static const char *const severity_names[] = {"Note", "Warning", "Error", "Failure", "Fatal"};

const char *severity_name(int severity)
{
    if (severity < 0 || severity > 4)
        return "UNKNOWN";
    return severity_names[severity];
}

char *format_bounded(char *buf, int size, const char *fmt, va_list ap)
{
    // Without room for a terminator, buf is returned untouched.
    if (size <= 0)
        return buf;
    buf[0] = '\0';
    if (fmt)
        vsnprintf(buf, (size_t)size, fmt, ap);
    return buf;
}

void api_exit(int code)
{
    fputs("Wlf API is exiting \n", stderr);
    fflush(stderr);
    fflush(stdout);
    exit(code);
}

int out_printf(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int n = vprintf(fmt, ap);
    va_end(ap);
    fflush(stdout);
    return n;
}

int out_fprintf(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int n = vfprintf(stdout, fmt, ap);
    va_end(ap);
    fflush(stdout);
    return n;
}

void report_errno(const char *fmt, ...)
{
    // Saved first, because the calls below may change errno.
    int err = errno;
    char text[REPORT_BUFFER_SIZE];
    va_list ap;
    va_start(ap, fmt);
    format_bounded(text, sizeof text, fmt, ap);
    va_end(ap);
    printf("%s: %s\n", text, strerror(err));
    fflush(stdout);
}

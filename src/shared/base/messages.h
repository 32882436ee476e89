// Messages and severity reports of the shared runtime library.
//
// Shared code reports through rt_report, whose body each program supplies:
// the waveform log library's plain body lives in report_plain.cpp (library
// tvr_report_plain); the kernel links its own.
#pragma once
#include <cstdarg>

enum severity_level {
    SEV_NOTE = 0,
    SEV_WARNING = 1,
    SEV_ERROR = 2,
    SEV_FAILURE = 3,
    SEV_FATAL = 4,
};

// Size of the buffers the report writers format into; longer text is cut.
constexpr int REPORT_BUFFER_SIZE = 1024;

// "Note" .. "Fatal", or "UNKNOWN" for any other value.
const char *severity_name(int severity);

// Formats into buf (size bytes, always terminated); text that does not fit
// is cut. A null format gives an empty string. Returns buf.
char *format_bounded(char *buf, int size, const char *fmt, va_list ap);

// The report hook. A null format stands for "Assertion violation.";
// severity 4 ends the process after the report.
int rt_report(int severity, const char *fmt, ...) __attribute__((format(printf, 2, 3)));

// Writes "Wlf API is exiting \n" to standard error and ends the process.
[[noreturn]] void api_exit(int code);

// printf to standard output, then flush.
int out_printf(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// The same through the standard-output stream handle.
int out_fprintf(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// "<text>: <strerror(errno)>\n" on standard output, flushed.
void report_errno(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

// The kernel's transcript stream (standard output until the transcript
// file is open) and the three entry points every layer prints through.
// The command layer puts its message routines behind them (collection for
// the transcript file, the size limit, the service hook); until then they
// write straight to the stream.
#pragma once
#include <cstdarg>
#include <cstdio>

// Null stands for standard output.
extern FILE *transcript_stream;
FILE *transcript_out();

int transcript_printf(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void transcript_write(const char *text, int length);
void transcript_flush();

// The bodies behind the entry points. Defaults: the plain stream (no
// collection, no limit, no service), for programs without the command
// layer.
struct transcript_hooks_t {
    int  (*vprintf)(const char *fmt, va_list ap);
    void (*write)(const char *text, int length);
    void (*flush)(void);
};
extern transcript_hooks_t transcript_hooks;
void transcript_hooks_reset(void);

// The kernel's message output: every message leaves through these
// routines to the transcript stream (standard output until the shell
// starts, the transcript file after). Until the shell's first channel is
// recorded they also collect what they write, so that the transcript file
// starts with the messages printed before it was opened. After every
// message they flush, check the transcript file's size limit and call the
// kernel's service hook, so printing is also a point at which the link is
// served and break requests are noticed.
#pragma once
#include <cstdarg>
#include <cstdio>
#include <tcl.h>

#include "kernel/load/startup/transcript.h"

// The transcript file's name (null until it is opened) and whether it is a
// temporary file, deleted when the kernel closes it.
extern char *transcript_name;
extern int   transcript_temporary;
// Bytes; the file is purged once its position after a flush passes it.
extern long  transcript_limit;
// Set by transcript_flush past the limit; the service hook purges.
extern int   transcript_overflow;
// The assertion file, null when none is open.
extern FILE *assert_stream;

// What the output routines call when they are done.
struct output_hooks_t {
    // The kernel's service routine; its result is transcript_printf's.
    int (*kernel_service)(void);
};
extern output_hooks_t output_hooks;
void output_hooks_reset(void);

// Puts these routines behind the entry points of every layer (the
// transcript entry points, the core's message sink and assertion writer,
// the dispatcher's service hook).
void transcript_output_install(void);

int  transcript_vprintf(const char *fmt, va_list ap);
int  transcript_printf_direct(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// Appends the text to the kernel interpreter's result as a new line (to
// standard error when there is no interpreter).
void result_printf(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// The bytes, then a newline unless the last byte is one.
void transcript_write_line(const char *text, int length);
// An assertion report: to the assertion file when one is open.
void transcript_write_assert(const char *text, int length);
// Writes what was collected to the stream and empties the collection
// (collecting goes on until transcript_collect_stop).
void transcript_flush_startup(void);
// Collection of what is written, for the transcript file's head; stopping
// keeps what was collected for transcript_flush_startup.
void transcript_collect_start(void);
void transcript_collect_stop(void);
const char *transcript_collected(int *length);
void print_error_two_lines(const char *first, const char *second);
// The limit from TVR_TF_LIMIT (kilobytes), 10240 bytes when unset; a value
// that is not positive means no limit.
void transcript_limit_from_environment(void);
// Opens one of the kernel's own files: "r" modes through the low-level
// open (read-write with '+', read-only otherwise), others as a buffered
// stream; a '+' stream is unbuffered when UnbufferedOutput is on.
FILE *kernel_fopen(const char *name, const char *mode);

// GetStdOutFileNm: the transcript file name, empty without the shell.
int GetStdOutFileNm_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);

// The kernel's transcript: the stream its messages go to (standard output
// until the transcript file is open) and the collection of what was written
// before the shell's link existed, which the transcript file gets first.
#pragma once
#include <cstdio>

// Null stands for standard output.
extern FILE *transcript_stream;
FILE *transcript_out();
// Writes to the transcript; while collecting, keeps a copy too.
int transcript_printf(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void transcript_write(const char *text, int length);
void transcript_flush();
// Starts and ends the collection; transcript_collected gives what was kept
// (length in *length), transcript_collect_stop frees it.
void transcript_collect_start();
const char *transcript_collected(int *length);
void transcript_collect_stop();

// Lines for the transcript: through the start script's tvr_message and
// tvr_error_message procedures in the main interpreter, each text handed
// over as one list element (braces, brackets and backslashes stay text);
// when the procedure is missing or fails the text goes to standard output
// or standard error instead, so nothing is lost before the windows exist.
#pragma once
#include <tcl.h>

// Formats the message and shows it through tvr_message; gives 0.
int gui_print_message(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// Shows text through tvr_message / tvr_error_message; the interpreter's
// result stays as it was; gives the procedure's Tcl status.
int gui_transcript_line(const char *text);
int gui_transcript_error_line(const char *text);

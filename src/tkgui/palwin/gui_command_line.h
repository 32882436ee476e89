// Splitting a whole command-line text into words, with the quoting rules
// of command lines handed over as one text (double quotes group blanks,
// backslashes escape a quote only).
#pragma once

// Splits text into *argc words in *argv (null-terminated). The vector and
// its strings are one block from Tcl's allocator (Tcl_Free(*argv) frees
// all); they are meant to live for the whole run.
void gui_split_command_line(const char *text, int *argc, char ***argv);

// Helpers that build Tcl interpreter results and dynamic strings, shared
// by the kernel, the shell and the waveform log library, plus a few small
// Tcl-side utilities (string interning, the one-event pump).
#pragma once
#include <tcl.h>

#include "shared/text/time_values.h"

struct type_desc;

// Variadic helpers take texts up to a terminating null pointer.

// A line feed first when the result is not empty, then the texts.
void result_append_line(Tcl_Interp *interp, ...);
// "%ld", after a blank when the result is not empty.
void result_append_long(Tcl_Interp *interp, long value);

void dstring_append_line(Tcl_DString *ds, ...);
void dstring_append_long(Tcl_DString *ds, long value);
void dstring_append_ulong(Tcl_DString *ds, unsigned long value);
void dstring_append_id(Tcl_DString *ds, const void *ptr, char kind);
void dstring_append_double(Tcl_DString *ds, double value);
// "{high low}", the list form of a 64-bit time.
void dstring_append_int64(Tcl_DString *ds, tvrTime64T value);
// A blank first when not empty, then the text as it is.
void dstring_append_word(Tcl_DString *ds, const char *text);
void dstring_append_strings(Tcl_DString *ds, ...);
void dstring_append_elements(Tcl_DString *ds, ...);
// The text in list-element form, without a separator.
void dstring_append_quoted(Tcl_DString *ds, const char *text);

// 1 when text is one of the enumeration's literal names; the position is
// stored in dest with the type's value width (1, 4 or 8 bytes).
int scan_enum_literal(const type_desc *type, const char *text, void *dest);
// A permanent copy of text, the same pointer for equal texts.
const char *intern_string(const char *text);
// One Tcl event with the given flags, in service mode TCL_SERVICE_ALL.
int do_one_event(int flags);
// Every backslash becomes a slash, in place; null allowed.
char *path_to_forward_slashes(char *path);

// Reports, usage texts and background errors of the shell: shown by the
// start script's assertion_message, getHelpString and bgerror procedures
// in the main interpreter, each called with its text as one list element
// so braces, brackets and backslashes in a text stay text.
#pragma once
#include <cstdarg>
#include <tcl.h>

// The shell's severity reporter (shared code reaches it as rt_report):
// "** <severity>: <text>" through assertion_message, else on standard
// error; a Fatal report ends the process with status 1. A null format
// stands for "Assertion violation.".
int gui_report(int severity, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
int gui_vreport(int severity, const char *fmt, va_list ap);
// Appends the usage text of command name (from getHelpString) to the
// interpreter's current result.
void gui_append_usage(Tcl_Interp *interp, const char *name);
// Hands message to bgerror; its status is ignored.
void gui_bgerror(Tcl_Interp *interp, const char *message);

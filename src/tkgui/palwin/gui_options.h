// The shell's own option table, parsed by Tk's argument parser without a
// main window, and the process's argument vector it parses.
#pragma once
#include <tcl.h>

extern int    gui_process_argc;
extern char **gui_process_argv;

// Parses a copy of argv with the option table; sets logfile, TarokPort and
// TarokPipe for the options given. TCL_ERROR with the parser's message.
int gui_parse_options(Tcl_Interp *interp, int argc, char **argv);
// The forwarded-command table of the user interpreter.
const char *const *gui_forwarded_command_names(int *count);
void gui_add_forwarder(Tcl_Interp *user, const char *name);

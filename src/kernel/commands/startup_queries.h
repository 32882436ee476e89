// What the kernel was started with, for the shell's start script: the
// command-line words and the start-up command.
#pragma once
#include <tcl.h>

// TarokArgs: the command-line words after argument files were expanded,
// without the program name, as a Tcl list.
int TarokArgs_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
// tvr_GetStartupCmd: the -do command; else, unless the kernel is a
// co-simulation host, the Startup variable of section tarok; else empty.
int tvr_GetStartupCmd_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);

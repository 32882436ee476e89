// Ending the simulation from a command: tvr_quit and the kernel's error
// code that the program's exit status reports.
#pragma once
#include <tcl.h>

// The kernel's error code: set by tvr_quit -code, 0 until then.
extern int kernel_error_code;

// tvr_quit [-force] [-code n]: records n as the error code and sets the
// quit state, so the command loop and the pending requests end. An option
// error stays in the result; the quit still happens.
int tvr_quit_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
// GetErrorCode: the error code as "%d".
int GetErrorCode_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);

// The current environment (GetEnvironment, SetEnvironment), the working
// directory (tvr_where) and the kernel's exit, which does nothing.
#pragma once
#include <tcl.h>

int GetEnvironment_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int SetEnvironment_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int tvr_where_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int exit_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);

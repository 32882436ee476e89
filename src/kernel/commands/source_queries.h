// The traceback of the active process and the source-position queries of
// the shell's source window.
#pragma once
#include <tcl.h>

int tvr_tb_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
// GetSourceInfo [process id]: {file line vhdl {breakpoint lines}}.
int GetSourceInfo_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
// GetSourceMtime file line: the modification time the unit recorded.
int GetSourceMtime_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);

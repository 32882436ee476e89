// What the shell tells the kernel about loading and restoring, and the
// design's source-file query.
#pragma once
#include <tcl.h>

int tvr_LoadCompleteMsg_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int tvr_RestoreCompleteMsg_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int tvr_ViewLogfile_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int tvr_FindFile_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);

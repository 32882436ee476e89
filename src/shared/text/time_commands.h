// The time-arithmetic Tcl commands of the shell's scripts: addTime,
// subTime, mulTime, divTime, intToTime, eqTime, neqTime, ltTime, gtTime,
// lteTime, gteTime, scaleTime and normalizePath. Times are texts in the
// user time unit.
#pragma once
#include <tcl.h>

// Creates the commands in interp; the kernel and the shell both call it.
void register_time_commands(Tcl_Interp *interp);

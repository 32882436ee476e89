// The design-library browsing queries of the shell's library view.
#pragma once
#include <tcl.h>

struct lib_unit;

// 1 when the unit's attribute 'r' is "1" (an optimized root module).
int du_is_optimized_root(const lib_unit *unit);

int GetPrimaryDesignUnits_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetSecondaryDesignUnits_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetLibrarySourceFiles_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);

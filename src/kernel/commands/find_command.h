// find [-recursive] [-in] [-out] [-inout] [-internal] [-ports] pattern...
#pragma once
#include <tcl.h>

int tvr_find_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);

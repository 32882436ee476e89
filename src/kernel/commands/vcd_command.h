// The kernel's vcd command over the VCD writer.
#pragma once
#include <tcl.h>

int tvr_vcd_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);

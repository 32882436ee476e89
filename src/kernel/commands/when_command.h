// The argument handling of tvr_when and tvr_nowhen over the when clauses.
#pragma once
#include <tcl.h>

// The when clauses. Each returns a Tcl status with its result set.
// Default (until the clauses exist): an error naming the routine.
struct when_hooks_t {
    // A clause of the label (null for none) from the words (expression
    // and body); no words lists the clauses.
    int (*when_define)(Tcl_Interp *interp, const char *label, int argc, const char **argv);
    // tvr_nowhen's words.
    int (*when_delete)(Tcl_Interp *interp, int argc, const char **argv);
};
extern when_hooks_t when_hooks;
void when_hooks_reset(void);

int tvr_when_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int tvr_nowhen_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);

// The simtime command: the current time, the delta count, the current
// environment and the profiler's sample count, as one list.
#pragma once
#include <tcl.h>

// Appends the four elements (also the body of the time data the shell is
// sent after a run).
void simtime_list(Tcl_DString *out);

// What simtime asks of its neighbours: the number of samples the profiler
// has taken so far, and whether a design is being elaborated (the
// environment shown then does not become the current one).
struct simtime_hooks_t {
    int (*profile_sample_count)(void);
    int (*design_elaborating)(void);
};
extern simtime_hooks_t simtime_hooks;
void simtime_hooks_reset(void);

int simtime_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);

// The profile command and its reports: the hierarchical view that follows
// the call tree, the ranked view that merges the nodes of one name, their
// Tcl lists and text reports, and the commands profile, profile_data,
// profile_sample_cnt and profile_opt.
#pragma once
#include <tcl.h>

extern int raw_data;   // show sample counts instead of percentages

void profiler_enable(void);
void profiler_disable(void);

// The two views as Tcl lists, with a cutoff percentage.
Tcl_Obj *profile_build_hierarchical(int cutoff);
Tcl_Obj *profile_build_ranked(int cutoff);
// Writes a report from its list: TCL_OK, or TCL_ERROR with "Trouble
// writing profiler output to file %s" in the result.
int profile_report_hierarchical(Tcl_Interp *interp, Tcl_Obj *list, FILE *out, const char *file_name, int cutoff);
int profile_report_ranked(Tcl_Interp *interp, Tcl_Obj *list, FILE *out, const char *file_name, int cutoff);

int profile_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int profile_data_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int profile_sample_cnt_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int profile_opt_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);

// Binds the profiler into the kernel program: the four commands, the run
// hooks of elaboration, the debug subcommands, the time query's sample
// count, the restart reset and the naming routines.
void profiler_bind(void *outermost_frame);

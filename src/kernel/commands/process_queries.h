// The current context and current process, and the queries through which
// the shell lists the processes of a region, the processes still to run
// in the current delta, their states, names and parents.
#pragma once
#include <tcl.h>

struct hier_rec;
struct process_rec;

// The region relative names start from; null before a design is loaded.
extern hier_rec *current_environment;

// Process state codes.
enum { PROCESS_WAITING = 1, PROCESS_QUEUED = 2, PROCESS_IDLE = 3 };

int process_state(const process_rec *process);
// The region that lists a gate's or UDP's process (whose region word is
// its instance record); null for any other process.
hier_rec *process_instance_region(const process_rec *process);
// A process with a name that does not begin with '<'.
int process_is_named(const process_rec *process);
// The process made current: process_change_hooks, env_change_hooks with
// its scope, and to the head of the active process list when queued there.
void process_make_current(process_rec *process);
// The current process (the argument word of process_change_hooks).
process_rec *current_process_word(void);
// The current process when the last checkpoint was written: the word of
// process_change_hooks is the shell's and is not saved, this copy is part
// of the design's state, so a restore makes the same process current again.
extern process_rec *current_process_at_save;
// The first queued process of the current delta, null when none.
process_rec *active_process_head(void);
process_rec *any_process(void);
process_rec *first_process_below(hier_rec *scope);
process_rec *first_active_process(void);

// {name id state}, as one sublist.
void process_context_entry(process_rec *process, Tcl_DString *ds);
// {name id {context chain} state}, as a sublist or four elements.
void active_process_entry(process_rec *process, Tcl_DString *ds, int as_sublist);

// Least forms of the design browsing helpers the queries share.
// "<NULL>" for no name; an extended identifier with its backslashes
// escaped; any other name unchanged. Returns buffer (room for the name
// doubled and one more).
const char *display_name(const char *name, char *buffer, int size);
// The C id of the node and of each ancestor, the root last.
void dstring_append_context_chain(hier_rec *node, Tcl_DString *ds);

// What the queries ask of their neighbours.
struct process_query_hooks_t {
    // The processes of a region's process list in order, up to max; the
    // number of them (default: the hierarchy's list of named processes).
    int (*region_processes)(hier_rec *scope, process_rec **out, int max);
    // The scope shown to users for a process.
    hier_rec *(*process_scope)(process_rec *process);
    // A native Verilog thread's wait word (0 for other processes).
    int (*vl_thread_wait_word)(process_rec *process);
};
extern process_query_hooks_t process_query_hooks;
void process_query_hooks_reset(void);

int GetProcessesInContext_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetActiveProcesses_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetProcessState_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetProcessStates_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetProcessParent_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetProcessName_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetAnyProcess_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetActiveProcessCount_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int GetActiveProcessByIdx_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int tvr_GetActiveProcess_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int tvr_SetActiveProcess_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);

// What a restart replays after the design is loaded again, and the
// checkpoint and restore front ends over the checkpoint writer and reader.
#pragma once
#include <tcl.h>

// The restart options: all four are set at the start of every restart;
// only the breakpoint flag acts inside the kernel (the others are kept for
// the shell and for checkpoints).
struct restart_options_t {
    int keep_list;
    int keep_breakpoints;
    int keep_wave;
    int keep_log;
};
extern restart_options_t restart_options;

// The commands that set the breakpoints and the when clauses again.
// Default (until those exist): nothing is appended.
struct restart_replay_hooks_t {
    void (*bp_list_commands)(Tcl_DString *script);
    void (*when_list_commands)(Tcl_DString *script);
};
extern restart_replay_hooks_t restart_replay_hooks;
void restart_replay_hooks_reset(void);

// What loading and closing a design reset beside the kernel: the
// breakpoint numbers start again from 0, and closing turns the profiler
// off. Default (until breakpoints and the profiler exist): there is
// nothing of theirs to reset.
struct design_reset_hooks_t {
    void (*bp_id_counter_reset)(void);
    void (*profiler_off)(void);
};
extern design_reset_hooks_t design_reset_hooks;
void design_reset_hooks_reset(void);

// The replay script: breakpoints and when clauses (unless the restart
// drops them), then "SetEnvironment <path>\n" of the current environment.
void restart_replay_script(Tcl_DString *script, int keep_breakpoints);

// The checkpoint writer and reader. Each answers 0 on success or 1 with
// its message in the interpreter's result. Default (until checkpoints
// exist): 1 with a message that names the routine.
struct checkpoint_hooks_t {
    void (*ckpt_set_filename)(const char *name);
    int (*ckpt_write)(Tcl_Interp *interp, const char *file);
    int (*ckpt_restore)(Tcl_Interp *interp, const char *file);
};
extern checkpoint_hooks_t checkpoint_hooks;
void checkpoint_hooks_reset(void);

int checkpoint_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int restore_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);

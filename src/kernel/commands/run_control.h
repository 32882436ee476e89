// Run control: the run commands (tvr_run, cont, tvr_continue, tvr_step),
// the run driver that calls the kernel's dispatch loop and turns its stop
// status into a result and a message, the asynchronous run interface of
// the foreign interface, the command intercepts and the quit state.
#pragma once
#include <cstdint>
#include <tcl.h>

#include "kernel/core/qv_actions.h"

struct hier_rec;

// ---- Run-control state ----
extern int64_t stop_time;              // ticks; the largest time when none
extern int64_t pending_stop_time;      // the stop time of the last run command, -1 when none
extern int     stop_time_active;
// The dispatcher's single-step flag and step-over word.
inline int32_t &step_mode = tarok_single_step;
inline int     &step_over = bp_step_over;
extern int     rearm_pending;
extern int     run_active;
extern int     stop_command_seen;
extern int     break_reported;
extern char   *pending_bp_command;     // command of the breakpoint that stopped the run
extern int     fatal_stop;
extern int     command_error_count;
extern int     last_async_status;
extern int     quit_state;

// The run buffer's size: messages of the driver for one pass.
constexpr int RUN_MESSAGE_SIZE = 1024;

// The stop time to the scheduler, or none.
void sched_set_stop_time(int64_t time);
int  sched_has_stop_time(void);
void sched_clear_stop_time(void);

// The default run length in ticks of the current resolution.
int64_t run_length_ticks(void);
// Sets the run length (ticks of the current resolution).
void run_length_set(int64_t ticks);
// ticks of a resolution (index) in ticks of another, held at the largest
// time; 0 stays 0.
int64_t rescale_ticks(int64_t ticks, int from_resolution, int to_resolution);

// Runs the kernel once with breakpoints armed around it; the result code
// (0 ok, 1 break or stop, 2 error) with the message in buffer.
int run_drive(char *buffer);
// "Fatal error at %s line %ld\n" into the buffer; fatal_stop set.
void run_report_fatal(char *buffer);
// The stop position for the shell: file ({} for none), line, VHDL flag and
// the lines of the file's breakpoints.
void record_stop_position(const char *file, long line, int vhdl);
const char *stop_position_text(void);
// The file of the last recorded stop position, or null.
const char *stop_position_file_name(void);

// Asynchronous runs (foreign interface).
void run_prepare(void);
int  run_until_stop(void);
int  run_step(int over);
void run_complete(void);

// Command intercepts: before and after routines, null for none.
typedef int (*cmd_intercept_fn)(ClientData, Tcl_Interp *, int, const char **);
void run_set_intercepts(cmd_intercept_fn before, cmd_intercept_fn after);
void quit_set_intercepts(cmd_intercept_fn before, cmd_intercept_fn after);
void restart_set_intercepts(cmd_intercept_fn before, cmd_intercept_fn after);
// Runs a command's body between the intercepts of a pair (the run, quit
// or restart pair).
struct cmd_intercepts {
    cmd_intercept_fn before;
    cmd_intercept_fn after;
};
extern cmd_intercepts run_intercepts, quit_intercepts, restart_intercepts;
int run_intercepted(const cmd_intercepts *pair, Tcl_CmdProc *body, ClientData data,
                    Tcl_Interp *interp, int argc, const char **argv);
int  get_quit_state(void);
void set_quit_state(int word);

// What run control asks of its neighbours.
struct run_hooks_t {
    // The kernel's dispatch loop (the core's kernel_run).
    uint32_t (*kernel_run)(void);
    // Breakpoints: how many exist, arming and disarming around a run, and
    // the report of a break at the current code address (message into the
    // buffer; break_reported says whether it counts).
    int  (*bp_count)(void);
    void (*bp_insert_all)(void);
    void (*bp_remove_all)(void);
    void (*run_report_break)(char *buffer);
    // Refreshes the current location of the execution point: its source
    // file (empty for none), line and VHDL flag.
    void (*current_location)(const char **file, long *line, int *vhdl);
    // The current location as last found (by the last refresh, or by the
    // dispatcher when a single step stopped in another process), without
    // looking it up again.
    void (*last_location)(const char **file, long *line, int *vhdl);
    // The waveform log's end-of-data marker.
    void (*log_flush)(void);
    // Messages to the shell: a command to run, a notification, a request
    // (answered through DoFeCmdDone or DoFeCmdError).
    void (*gui_send_command)(const char *command);
    void (*gui_notify)(const char *command);
    void (*gui_request)(const char *command);
    // 1 in batch mode.
    int  (*batch_mode)(void);
    // The scope shown for a process.
    hier_rec *(*process_scope)(void *process);
    // Clears the coverage tables-built flag (rebuilt after every run).
    void (*coverage_tables_stale)(void);
};
extern run_hooks_t run_hooks;
void run_hooks_reset(void);
// The global enable flag of breakpoints.
extern int bp_global_enable;

// The commands; each answers {result message bp-command}.
int tvr_run_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int tvr_continue_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);
int tvr_step_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv);

// Clears the run-control state (a restart, LoadDesign and CloseDesign
// clear fatal_stop; tests start fresh).
void run_control_reset(void);

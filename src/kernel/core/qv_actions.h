// The action dispatcher: one routine, qv_actions, made of the 300 labelled
// actions of the action table. Every record the simulation cycle visits
// carries the address of the action that handles it, and control passes
// from one record to the next by a direct jump to that address.
#pragma once
#include <cstdint>

#include "kernel/core/action_table.h"
#include "kernel/core/process.h"
#include "kernel/core/process_rec.h"

// Run statuses returned by qv_actions and kernel_run.
enum run_status_code {
    RUN_OK = 0,
    RUN_BREAKPOINT = 2,
    RUN_STEP = 3,
    RUN_ITERATION_LIMIT = 4,
    RUN_BREAK_CODE = 5,
    RUN_FATAL = 6,
    RUN_FOREIGN_HALT = 7,
    RUN_STOP_REQUESTED = 8,
    RUN_BUILTIN_STEP = 9,
    RUN_BREAK_BY_PROCESS = 10,
    RUN_QUIET_STOP = 11,
    RUN_STEP_OVER_END = 12,
};

constexpr int PROCESS_LIST_COUNT = 5;   // normal, high, last, NBA, end of delta

// Kernel globals of the dispatcher and its lists.
extern uint8_t action_table_first_call;
extern uint8_t dispatcher_started;
extern int32_t resume_at_process;
extern int32_t step_seen;
extern process_rec *last_stepped_process;
extern void *step_blocker_entry;          // holds the address of qvpStepBlocker
extern process_rec *current_process;
extern process_rec *process_lists[PROCESS_LIST_COUNT];
extern process_rec **process_list_append[PROCESS_LIST_COUNT]; // lists 0 and 3
extern signal_head *signal_update_list;
extern signal_head **signal_update_append;
extern int32_t tarok_single_step;
extern int32_t step_stop_pending;
extern int32_t stop_status;
extern process_rec *stopping_process;
extern int bp_step_over;
extern int variable_logging_active;
extern int hazard_check_active;
extern int unbuilt_action_index;          // the last action reached before its body exists

// What the dispatcher asks of the process, command and Verilog code. The
// defaults: kernel_service, log_check_variables and hzrd_reset end the run
// with status 6 (their callers' code is missing); process_mark_dead is the
// process code's (the record goes to the dead list), step_locate_process
// shows nothing and process_full_name gives the record's name.
struct dispatch_hooks_t {
    void (*kernel_service)(void);
    void (*log_check_variables)(void);
    void (*hzrd_reset)(void);
    void (*process_mark_dead)(process_rec *process);
    void (*step_locate_process)(process_rec *process);
    // Writes the process's full name into the buffer, cut to the size.
    void (*process_full_name)(process_rec *process, char *buffer, int size);
};
extern dispatch_hooks_t dispatch_hooks;
void dispatch_hooks_reset(void);

// The VHDL run time's routines of the accelerated VITAL cells, run by the
// actions qvpVitalMT to qvpVitalMT_Cache with the cell's record. The
// defaults are not built: the run ends with status 6.
struct vital_mt_hooks_t {
    void (*mt_run)(void *cell);
    void (*mt_tab1_run)(void *cell);
    void (*mt_tab2_run)(void *cell);
    void (*mt_cache_run)(void *cell);
};
extern vital_mt_hooks_t vital_mt_hooks;
void vital_mt_hooks_reset(void);

// First call builds the table; a chain runs that trigger chain and returns
// 0; a null chain is a run and returns its status. A run is made under the
// failure entry (fail_guard.h): a failure raised during it ends the run with
// the failure's status (6 for a fatal one).
uint32_t qv_actions(trigger_rec *chain, uint32_t word, void *data);

// The restart reset's part for the dispatcher: forgets the action table
// and the dispatcher's state, so the next init_scheduler builds them anew.
void dispatcher_reset(void);

// Sentinels and lists of the delta cycle, made by init_scheduler.
void dispatcher_create_lists(void);
void set_signal_init_mode(int on);

void *process_action_for_dispatch(void);
void insert_step_blocker(void);
void drop_step_blockers(void);

// Queues a process at the head of its own list unless it is queued already.
void wake_process(process_rec *process);

// The full name of a process in one static buffer.
const char *process_path_string(process_rec *process);

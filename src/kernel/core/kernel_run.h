// The kernel's entry and exit points around the dispatcher: a run, the
// set-up at time zero after elaboration, the restart clean-up and the
// component interface's run.
#pragma once
#include <cstdint>

#include "kernel/core/time_wheel.h"

struct signal_rec;

// 0 from the restart clean-up until init_signal_nets ends, 1 after.
extern int signals_initialised;
// The frame of the latest kernel_run (a profiler's stack walk stops there).
extern void *kernel_run_frame;
// The end time run control asked for.
extern tvrTime64T run_requested_end;

// Runs the dispatcher until it returns; clears the loading flag; the run
// status.
uint32_t kernel_run(void);

// Gives every elaborated signal its net mark, update action and initial
// update, runs the initialisation run and leaves the kernel at time 0 with
// every process waiting for its first execution.
void init_signal_nets(void);
void init_signal_net(signal_rec *signal);
void queue_initial_update(signal_rec *signal);

// What init_signal_nets asks of the layers above the core: the design's
// signals (the hierarchy walk and the end-of-elaboration lists), the
// Verilog ports and nets, the range checks left pending. Absent defaults:
// no design, nothing to initialise.
struct kernel_init_hooks_t {
    void (*reset_verilog_ports)(void);       // the end-of-elaboration port list
    void (*init_design_signals)(void);       // hierarchy walk, then the signal list
    void (*run_pending_range_checks)(void);
    void (*move_deferred_signals)(void);     // Verilog signals deferred during elaboration
};
extern kernel_init_hooks_t kernel_init_hooks;
void kernel_init_hooks_reset(void);

// The restart clean-up: 1 on success, 0 when a fatal report interrupted it
// ("FATAL ERROR while cleaning up for restart"). full: the design is closed
// or the program ends.
int kernel_reset_for_restart(int full);

// The reset routines of every subsystem, called in this order. Routines of
// the core are bound from the start; the others are set by the program
// that links their owners (absent: that subsystem is not in the program,
// nothing to reset).
enum restart_reset_index {
    RR_EVAL_ACT_TABLES, RR_BP_FREE_ALL, RR_PROCESS_GLOBALS, RR_GENERIC_OVERRIDES,
    RR_CODEGEN, RR_VHDL_FILES, RR_DEP_LIST, RR_TEMP_HEAP, RR_LIBMAP, RR_LIB_RELEASE,
    RR_VL_RESTART, RR_MEM_POOLS, RR_COVERAGE, RR_DU_RELOAD, RR_TOGGLE, RR_POWER,
    RR_CHECKS, RR_VITAL_TRANSPORT, RR_SRCMAP, RR_PROFILER, RR_VL_SCHED, RR_FLI_LISTS,
    RR_VPI, RR_COUNT
};
struct restart_reset_entry {
    const char *name;
    void (*reset)(int full);
};
extern restart_reset_entry restart_resets[RR_COUNT];
void restart_resets_default(void);

// The kernel state outside the core that the clean-up empties first (the
// log, the design list, signal creation's tables...). Absent defaults.
struct kernel_reset_hooks_t {
    void (*log_reset)(void);
    void (*design_list_clear)(void);
    void (*creation_tables_reset)(void);   // signal creation's free lists and type tables
};
extern kernel_reset_hooks_t kernel_reset_hooks;
void kernel_reset_hooks_default(void);

// A component's copy of the scheduler state.
struct tvrComponent {
    QvAutomata *automata;
    struct process_rec *lists[5];
    struct process_rec *current_process;
    struct signal_head *signal_update_list;
    void *root_region;
    void *current_region;
    tvrTime64T previous_time;
    tvrTime64T now;
    uint32_t delta_count;
};
typedef tvrComponent *tvrComponentIdT;

// The regions the component interface copies (owned by the hierarchy).
struct component_region_hooks_t {
    void *(*get_root)(void);
    void *(*get_current)(void);
    void (*set)(void *root, void *current);
};
extern component_region_hooks_t component_region_hooks;

void save_kernel_context(tvrComponentIdT handle);
void restore_kernel_context(tvrComponentIdT handle);
int set_component_core(tvrComponentIdT handle);
// Runs to the end time; the ticks to the next scheduled activity (0 with
// none), or -1 after a message when the run stopped otherwise.
int64_t eval_component_run(tvrComponentIdT handle, int64_t end_time);

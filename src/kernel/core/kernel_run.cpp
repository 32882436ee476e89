/*
 * Brings the kernel from an elaborated design to time zero, enters the dispatcher and empties the
 * state again for a restart. init_signal_nets queues the initial updates, sorts the processes by
 * priority, makes an initialisation run and leaves current_process at the head of the list for the
 * first kernel_run. kernel_reset_for_restart runs its clean-up under a failure guard, through
 * tables of routines that start out filled, so that the calls need no null test. The component
 * functions move the scheduler globals to and from a component's record around such runs.
 */
#include "kernel/core/kernel_run.h"

#include "kernel/core/assert_msg.h"
#include "kernel/core/core_message.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/process.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/signal_attributes.h"
#include "kernel/core/signal_rec.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/signals.h"
#include "kernel/core/temp_heap.h"
#include "kernel/core/triggers.h"
#include "kernel/core/wheel_state.h"
#include "shared/text/object_id.h"

#include <cstring>

int signals_initialised;
void *kernel_run_frame;
tvrTime64T run_requested_end;

uint32_t kernel_run(void)
{
    // The address stays here after the return, when the frame is gone, so it means something only
    // while a run is active.
    kernel_run_frame = __builtin_frame_address(0);
    uint32_t status = qv_actions(nullptr, 0, nullptr);
    loading_flag = 0;
    return status;
}

// ---------------------------------------------------------------------------
// Time zero.

static void no_design_step(void) {}

kernel_init_hooks_t kernel_init_hooks;

void kernel_init_hooks_reset(void)
{
    kernel_init_hooks.reset_verilog_ports = no_design_step;
    kernel_init_hooks.init_design_signals = no_design_step;
    kernel_init_hooks.run_pending_range_checks = no_design_step;
    kernel_init_hooks.move_deferred_signals = no_design_step;
}

// Fills the hooks during static initialisation. Static constructors of different source files have
// no fixed order among them, so other layers must bind their routines after that phase.
static struct kernel_init_hooks_setup {
    kernel_init_hooks_setup() { kernel_init_hooks_reset(); }
} kernel_init_hooks_setup_;

// Signal flags the initial pass reads.
constexpr uint16_t SIG_SKIP_INIT = 0x0100;
constexpr uint16_t SIG_PORT_DOWN = 0x0200;
constexpr uint16_t SIG_WHOLE_UPDATE = 0x2000 | 0x4000;

void queue_initial_update(signal_rec *signal)
{
    if (signal->port_sources)
        return;   // queued through its sources
    if ((signal->flags & SIG_PORT_DOWN) && !signal->upward)
        return;
    queue_signal_update(signal);
}

static void mark_unless_ignored(signal_rec *signal)
{
    // The ignore-activity flag suppresses the mark only together with an upward link or the 0x0200
    // flag; a signal with neither is marked even when it has the flag.
    if ((signal->upward || (signal->flags & SIG_PORT_DOWN)) && (signal->flags & FLAG_IGNORE_ACTIVITY))
        return;
    mark_signal_net(signal);
}

void init_signal_net(signal_rec *signal)
{
    if (signal->flags & SIG_SKIP_INIT)
        return;
    int n = signal->elements ? signal_element_count(signal) : 0;
    mark_unless_ignored(signal);
    for (int i = 0; i < n; i++)
        if (signal->elements[i])
            mark_unless_ignored(signal->elements[i]);
    // Either of the two whole-update flags is enough to queue a composite as one signal. Without
    // them its elements are queued one by one and null elements are skipped. A signal without
    // elements has n = 0 and takes the whole-signal branch.
    if (n > 0 && !(signal->flags & SIG_WHOLE_UPDATE)) {
        for (int i = 0; i < n; i++)
            if (signal->elements[i]) {
                queue_initial_update(signal->elements[i]);
                choose_signal_update_action(signal->elements[i]);
            }
    } else {
        queue_initial_update(signal);
        choose_signal_update_action(signal);
    }
}

void init_signal_nets(void)
{
    // High word 0x80000000 with low word 1 is -2^63 + 1, far before time zero. The hooks and the
    // initialisation run start from this time, and the clock is set to 0 after them.
    now.hi = (int32_t)0x80000000;
    now.lo = 1;
    delta_count = 0;
    kernel_init_hooks.reset_verilog_ports();
    kernel_init_hooks.init_design_signals();

    // Process list 0 goes to the lists of the processes' priorities.
    process_rec *sentinel = automata->normal_sentinel;
    // The old head is kept in p before list 0 is cut down to its sentinel; the loop then deals out
    // the detached chain.
    process_rec *p = process_lists[0];
    process_lists[0] = sentinel;
    process_list_append[0] = &sentinel->next;
    sentinel->next = nullptr;
    while (p && p != sentinel) {
        process_rec *next = p->next;
        p->next = nullptr;
        // A process with flag 4 ends up unlinked, on no priority list. The others are pushed at
        // the front, which reverses their order: A, B of priority 0 become B, A, sentinel.
        if (!(p->flags & 4)) {
            p->next = process_lists[p->priority];
            process_lists[p->priority] = p;
        }
        p = next;
    }

    // While the initialisation run goes, the initialisation run list ends
    // in the normal sentinel: its last process then counts as queued like
    // the others, so that the run's updates wake none of them (the last
    // one ran twice at time zero, and a postponed one stayed on the list of
    // the end of the time step as well, linked on two lists).
    process_rec *tail = initial_run_list;
    while (tail && tail->next)
        tail = tail->next;
    if (tail)
        tail->next = sentinel;

    dispatcher_started = 0;
    qv_actions(nullptr, 0, nullptr);
    kernel_init_hooks.run_pending_range_checks();
    // The first run starts with every process's initial execution; the
    // list then goes on with the normal list (its sentinel ends the cycle).
    if (initial_run_list) {
        tail->next = process_lists[0];
        current_process = initial_run_list;
    } else {
        current_process = process_lists[0];
    }
    kernel_init_hooks.move_deferred_signals();
    // Dropping the head loses no process: the chain is still reached from current_process.
    initial_run_list = nullptr;
    initial_run_mark = nullptr;
    now = tvrTime64T{0, 0};
    previous_time = tvrTime64T{0, 0};
    delta_count = 0;
    signals_initialised = 1;
}

// ---------------------------------------------------------------------------
// Restart.

static void absent_reset(int) {}
static void reset_eval_act_tables_full(int) { reset_eval_act_tables(); }
static void reset_process_globals_full(int) { reset_process_globals(); }
static void temp_heap_reset_full(int) { temp_heap_reset(); }

// Rows stand in the order of restart_reset_index, because owners bind their routine by index. A
// new enum value needs its row at the same place; a missing last row would be a null routine that
// reset_body calls.
static const restart_reset_entry restart_reset_defaults[RR_COUNT] = {
    {"reset_eval_act_tables", reset_eval_act_tables_full},
    {"bp_free_all", absent_reset},
    {"reset_process_globals", reset_process_globals_full},
    {"generic_overrides_clear", absent_reset},
    {"codegen_reset", absent_reset},
    {"vhdl_file_close_all", absent_reset},
    {"dep_list_clear", absent_reset},
    {"temp_heap_reset", temp_heap_reset_full},
    {"libmap_clear", absent_reset},
    {"lib_release_all", absent_reset},
    {"vl_restart_reset", absent_reset},
    {"mem_release_pools", absent_reset},
    {"coverage_reset", absent_reset},
    {"du_reload_changed", absent_reset},
    {"toggle_reset", absent_reset},
    {"power_reset", absent_reset},
    {"checks_reset", absent_reset},
    {"vital_transport_reset", absent_reset},
    {"srcmap_reset", absent_reset},
    {"profiler_reset", absent_reset},
    {"vl_sched_reset", absent_reset},
    {"fli_reset_lists", absent_reset},
    {"vpi_reset", absent_reset},
};
restart_reset_entry restart_resets[RR_COUNT];

// Overwrites the whole table, so routines bound earlier are lost and must be bound again.
void restart_resets_default(void)
{
    memcpy(restart_resets, restart_reset_defaults, sizeof restart_resets);
}

static void absent_step(void) {}
kernel_reset_hooks_t kernel_reset_hooks;
void kernel_reset_hooks_default(void)
{
    kernel_reset_hooks.log_reset = absent_step;
    kernel_reset_hooks.design_list_clear = absent_step;
    kernel_reset_hooks.creation_tables_reset = absent_step;
}

static struct restart_setup {
    restart_setup()
    {
        restart_resets_default();
        kernel_reset_hooks_default();
    }
} restart_setup_;

// The clean-up runs under the failure entry (no destructors on its path).
static int reset_body(void *argument)
{
    int full = *(int *)argument;
    kernel_reset_hooks.log_reset();
    now = tvrTime64T{0, 0};
    delta_count = 0;
    kernel_reset_hooks.creation_tables_reset();
    initial_run_list = nullptr;
    initial_run_mark = nullptr;
    for (int i = 1; i < PROCESS_LIST_COUNT; i++)
        process_lists[i] = nullptr;
    reset_sensitivity_free_list();
    signal_update_list = nullptr;
    // With the list empty, the append pointer has to point at the list head itself, so that the
    // next update appended becomes the head.
    signal_update_append = &signal_update_list;
    reset_waveform_free_lists();
    run_requested_end = tvrTime64T{0, 0};
    reset_resolution_workspace();
    forget_all_held_arrivals();
    reset_signal_tds();
    delays_truncated = 0;
    if (full)
        kernel_reset_hooks.design_list_clear();
    // The dispatcher, the wheel and the long-delay free list are built anew
    // by the next load's init_scheduler.
    dispatcher_reset();
    scheduler_reset();
    // A raise inside one of these routines leaves reset_body at once: the later rows and the id
    // registry are then not reached, and the caller gets 0.
    for (int i = 0; i < RR_COUNT; i++)
        restart_resets[i].reset(full);
    // The records behind every id handed to the shell are gone.
    id_registry_clear();
    return 0;
}

int kernel_reset_for_restart(int full)
{
    // Stays 0 whether the clean-up succeeds or fails, until init_signal_nets has run again.
    signals_initialised = 0;
    // A fatal report raised while loading leaves through the guard, so the flag must be set before
    // the guarded work. The guard returns here on both paths, which lets one statement clear it.
    loading_flag = 1;
    int status = fail_guard_try(reset_body, &full);
    loading_flag = 0;
    if (status != 0) {
        core_printf("FATAL ERROR while cleaning up for restart\n");
        return 0;
    }
    return 1;
}

// ---------------------------------------------------------------------------
// The component interface.

static void *no_region(void) { return nullptr; }
static void no_region_set(void *, void *) {}
component_region_hooks_t component_region_hooks = {no_region, no_region, no_region_set};

// Copies pointers, not the processes, signal updates or regions behind them, so those must outlive
// the saved context. restore_kernel_context mirrors this field by field: a field added to one
// needs adding to the other.
void save_kernel_context(tvrComponentIdT h)
{
    h->automata = automata;
    for (int i = 0; i < 5; i++)
        h->lists[i] = process_lists[i];
    h->current_process = current_process;
    h->signal_update_list = signal_update_list;
    h->root_region = component_region_hooks.get_root();
    h->current_region = component_region_hooks.get_current();
    h->previous_time = previous_time;
    h->now = now;
    h->delta_count = delta_count;
}

void restore_kernel_context(tvrComponentIdT h)
{
    automata = h->automata;
    for (int i = 0; i < 5; i++)
        process_lists[i] = h->lists[i];
    current_process = h->current_process;
    signal_update_list = h->signal_update_list;
    component_region_hooks.set(h->root_region, h->current_region);
    previous_time = h->previous_time;
    now = h->now;
    delta_count = h->delta_count;
}

int set_component_core(tvrComponentIdT handle)
{
    restore_kernel_context(handle);
    return 0;
}

// Runs on whatever state the globals hold now and does not load the handle's context first. When
// another component has run in between, set_component_core must be called before this.
int64_t eval_component_run(tvrComponentIdT handle, int64_t end_time)
{
    // The low word comes first: an end time of 4294967301 (2^32 + 5) splits into low 5 and high 1.
    tvrTime64T t = {(uint32_t)end_time, (int32_t)(end_time >> 32)};
    run_requested_end = t;
    schedule_run_end(t.lo, t.hi);
    run_has_end_time = 1;
    uint32_t status = kernel_run();
    // Saved before the status is looked at, so the handle also holds the state of a run that
    // stopped early.
    save_kernel_context(handle);
    switch (status) {
    case 0: {
        int64_t next = next_event_time64();
        // At now = 100 a next event at 130 gives 30. An event at 100 or earlier, a negative time
        // and END_OF_TIME all give 0, so the result is never negative here and cannot be mistaken
        // for the -1 of a stopped run.
        if (next < 0 || next == END_OF_TIME || next <= t64(now))
            return 0;
        return next - t64(now);
    }
    case 2: case 3: core_printf("VHDL model hit breakpoint.\n"); break;
    case 4: core_printf("VHDL model iteration limit exceeded.\n"); break;
    case 5: case 7: case 8: core_printf("VHDL model halt requested.\n"); break;
    case 6: core_printf("VHDL model fatal error.\n"); break;
    // A status without a case gives -1 with no message.
    default: break;
    }
    return -1;
}

#include "kernel/core/qv_actions.h"

#include <cstdio>
#include <cstring>

#include "kernel/core/assert_msg.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/process.h"
#include "kernel/core/process_stack.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/signals.h"
#include "kernel/core/ssa_process.h"
#include "kernel/core/lookup_1164.h"
#include "kernel/core/monitor_triggers.h"
#include "kernel/core/priority_process.h"
#include "kernel/core/vhdl_triggers.h"
#include "kernel/core/vital_triggers.h"
#include "kernel/core/std_logic_tables.h"
#include "kernel/core/triggers.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"
#include "kernel/core/vl_net_actions.h"
#include "kernel/core/vl_nba.h"
#include "kernel/core/vl_tchk_actions.h"
#include "kernel/core/vcl_triggers.h"
#include "kernel/core/vl_thread.h"
#include "shared/base/messages.h"

uint8_t action_table_first_call = 0;
uint8_t dispatcher_started = 0;
int32_t resume_at_process = 1;
int32_t step_seen = 0;
process_rec *last_stepped_process = nullptr;
void *step_blocker_entry = nullptr;
process_rec *current_process = nullptr;
process_rec *process_lists[PROCESS_LIST_COUNT];
process_rec **process_list_append[PROCESS_LIST_COUNT];
signal_head *signal_update_list = nullptr;
signal_head **signal_update_append = nullptr;
int32_t tarok_single_step = 0;
int32_t step_stop_pending = 0;
int32_t stop_status = 0;
process_rec *stopping_process = nullptr;
int bp_step_over = 0;
int variable_logging_active = 0;
int hazard_check_active = 0;
int unbuilt_action_index = -1;
// The last value-change-link action run (its index).
int vcl_last_action = 0;
// A variable object's word that points at its value (after descriptor,
// parent and sibling).
constexpr size_t VCL_VALUE_WORD_OFFSET = 12;

// NOT-BUILT: the kernel services, the variable log and the hazard check.
// Each is reached only when its own code asked for it (a service request in
// tarok_single_step, variable logging or hazard checking switched on), so
// reaching the default means that code is missing: the run ends with
// status 6.
static void kernel_service_not_built(void) { routine_not_built("kernel_service"); }
static void log_check_variables_not_built(void) { routine_not_built("log_check_variables"); }
static void hzrd_reset_not_built(void) { routine_not_built("hzrd_reset"); }

// Until regions are present a process is named by its record's name, and
// a step stop has no source window to show its process in.
static void mark_dead_default(process_rec *p) { process_mark_dead(p); }
static void no_step_location(process_rec *) {}
static void record_name(process_rec *process, char *buffer, int size)
{
    snprintf(buffer, (size_t)size, "%s", process && process->name ? process->name : "<anonymous>");
}

static const dispatch_hooks_t dispatch_hooks_defaults = {
    kernel_service_not_built, log_check_variables_not_built, hzrd_reset_not_built,
    mark_dead_default, no_step_location, record_name,
};
dispatch_hooks_t dispatch_hooks = dispatch_hooks_defaults;

void dispatch_hooks_reset(void) { dispatch_hooks = dispatch_hooks_defaults; }

// NOT-BUILT: the VHDL run time's VITAL cell routines.
static void mt_run_not_built(void *) { routine_not_built("vital_mt_run"); }
static void mt_tab1_run_not_built(void *) { routine_not_built("vital_mt_tab1_run"); }
static void mt_tab2_run_not_built(void *) { routine_not_built("vital_mt_tab2_run"); }
static void mt_cache_run_not_built(void *) { routine_not_built("vital_mt_cache_run"); }

static const vital_mt_hooks_t vital_mt_hooks_defaults = {
    mt_run_not_built, mt_tab1_run_not_built, mt_tab2_run_not_built, mt_cache_run_not_built};
vital_mt_hooks_t vital_mt_hooks = vital_mt_hooks_defaults;

void vital_mt_hooks_reset(void) { vital_mt_hooks = vital_mt_hooks_defaults; }

const char *const *action_name_source(void);

static void mark_dead(process_rec *p) { dispatch_hooks.process_mark_dead(p); }

void wake_process(process_rec *p)
{
    if (p->next)
        return;
    p->next = process_lists[p->priority];
    process_lists[p->priority] = p;
}

void set_signal_init_mode(int on)
{
    process_rec *s = automata->normal_sentinel;
    uintptr_t a = (uintptr_t)s->action;
    s->action = (void **)(on ? (a | 4) : (a & ~(uintptr_t)4));
}

void dispatcher_create_lists(void)
{
    void **sentinel_table = get_sentinel_table();
    process_rec *normal = make_process(sentinel_table, nullptr, nullptr);
    automata->normal_sentinel = normal;
    set_signal_init_mode(1);
    automata->hipri_sentinel = make_process(sentinel_table + 2, nullptr, nullptr);
    automata->hipri_sentinel->priority = 1;

    signal_head *ss = (signal_head *)core_nofree_alloc(sizeof(signal_head));
    ss->update_action = action_address(ACT_qvksSENTINEL);
    automata->signal_sentinel = ss;
    signal_head *ns = (signal_head *)core_nofree_alloc(sizeof(signal_head));
    ns->update_action = action_address(ACT_qvksNULL);
    automata->null_signal = ns;
    signal_update_list = ss;
    signal_update_append = &signal_update_list;

    current_process = normal;
    for (int i = 0; i < PROCESS_LIST_COUNT; i++) {
        process_lists[i] = i == 1 ? automata->hipri_sentinel : normal;
        process_list_append[i] = &process_lists[i];
    }
    dispatcher_started = 0;
    resume_at_process = 1;
    stop_process = nullptr;
    step_blocker_entry = action_address(ACT_qvpStepBlocker);
}

void dispatcher_reset(void)
{
    action_table_reset();
    action_table_first_call = 0;
    dispatcher_started = 0;
    resume_at_process = 1;
    step_seen = 0;
    last_stepped_process = nullptr;
    step_blocker_entry = nullptr;
    current_process = nullptr;
    for (int i = 0; i < PROCESS_LIST_COUNT; i++) {
        process_lists[i] = nullptr;
        process_list_append[i] = nullptr;
    }
    signal_update_list = nullptr;
    signal_update_append = nullptr;
    tarok_single_step = 0;
    step_stop_pending = 0;
    stop_process = nullptr;
    stop_status = 0;
    stopping_process = nullptr;
    bp_step_over = 0;
    variable_logging_active = 0;
    hazard_check_active = 0;
    unbuilt_action_index = -1;
}

static int is_step_blocker(const process_rec *p)
{
    return p && p->action == &step_blocker_entry;
}

void insert_step_blocker(void)
{
    process_rec *succ = current_process->next;
    if (is_step_blocker(succ))
        return;
    process_rec *b = make_process(&step_blocker_entry, nullptr, nullptr);
    b->next = succ;
    current_process->next = b;
}

void drop_step_blockers(void)
{
    while (is_step_blocker(current_process)) {
        process_rec *b = current_process;
        current_process = b->next;
        b->next = nullptr;
        mark_dead(b);
    }
}

void *process_action_for_dispatch(void)
{
    process_rec *p = current_process;
    if (tarok_single_step == 1 && p->next) {
        insert_step_blocker();
        step_seen = 1;
        EvalActTable *t = walker_find_address(p->action);
        if (t && t->step_action)
            return t->step_action;
    }
    return *p->action;
}

const char *process_path_string(process_rec *process)
{
    static char buffer[1024];
    dispatch_hooks.process_full_name(process, buffer, (int)sizeof buffer);
    return buffer;
}

// Taking a list: remember its head, set the head back to its sentinel (and
// the append point back to the head) and start at the remembered head.
#define TAKE_SIGNAL_LIST()                                   \
    do {                                                     \
        current_signal = signal_update_list;                 \
        signal_update_list = A->signal_sentinel;             \
        signal_update_append = &signal_update_list;          \
        goto *current_signal->update_action;                 \
    } while (0)

// Taking a process list; the step check of process_action_for_dispatch is
// made only while single-stepping (otherwise it gives the action word).
#define DISPATCH_LIST(n)                                                        \
    do {                                                                        \
        current_process = process_lists[n];                                     \
        process_lists[n] = (n) == 1 ? A->hipri_sentinel : A->normal_sentinel;   \
        process_list_append[n] = &process_lists[n];                             \
        if (__builtin_expect(tarok_single_step == 1, 0))                        \
            goto *process_action_for_dispatch();                                \
        goto **current_process->action;                                         \
    } while (0)

// Pushes a process at the head of the normal list unless it is queued.
#define WAKE_NORMAL(p)                                       \
    do {                                                     \
        if (!(p)->next) {                                    \
            (p)->next = process_lists[0];                    \
            process_lists[0] = (p);                          \
        }                                                    \
    } while (0)

// A Verilog change wakes a process at the append point of the normal list;
// other priorities are pushed at the head of their list.
#define VL_APPEND_WAKE(p)                                    \
    do {                                                     \
        if (!(p)->next) {                                    \
            if ((p)->priority == 0) {                        \
                (p)->next = *process_list_append[0];         \
                *process_list_append[0] = (p);               \
                process_list_append[0] = &(p)->next;         \
            } else {                                         \
                (p)->next = process_lists[(p)->priority];    \
                process_lists[(p)->priority] = (p);          \
            }                                                \
        }                                                    \
    } while (0)

// An event action's end: the next event becomes current, the finished one
// goes back on the free list.
#define NEXT_EVENT_FREE()                                    \
    do {                                                     \
        QvEvent *done = current_event;                       \
        current_event = done->next;                          \
        free_event(done);                                    \
        goto *current_event->action;                         \
    } while (0)

// A process action's end: the queue link becomes the current process and
// the finished process is no longer queued.
#define NEXT_PROCESS()                                       \
    do {                                                     \
        process_rec *done = current_process;                 \
        current_process = done->next;                        \
        done->next = nullptr;                                \
        goto **current_process->action;                      \
    } while (0)

// The actions follow one another in index order. Each family of actions
// whose bodies exist lives in its own fragment under actions/, named by the
// index of its first action, and is included here at its place; the
// families not built yet stand in the list as UNBUILT placeholders, which a
// family's fragment replaces when it lands.
//
// An action whose behaviour is not built yet: reaching it is reported as a
// control-flow fault. The index keeps every such block distinct, so that
// each action keeps an address of its own.
// NOT-BUILT: every action listed through UNBUILT.
#define UNBUILT(name)                                        \
    L_##name:                                                \
    unbuilt_action_index = ACT_##name;                       \
    goto unbuilt;

// The actions are laid out in index order; block reordering (and the
// hot/cold partitioning that comes with it) is turned off so that their
// addresses ascend with the index.
__attribute__((optimize("no-reorder-blocks", "no-reorder-blocks-and-partition")))
static uint32_t qv_dispatch(trigger_rec *chain, uint32_t word, void *data)
{
    static void *const labels[QV_ACTION_COUNT] = {
#define QV_ACTION_LABEL(name) &&L_##name,
        QV_ACTION_LIST(QV_ACTION_LABEL)
#undef QV_ACTION_LABEL
    };

    QvAutomata *A = automata;
    QvEvent *current_event = nullptr;
    QvEvent *delta_first_event = nullptr;
    trigger_rec *current_trigger = nullptr;
    uint8_t trigger_value = 0;
    uint32_t trigger_word = 0;
    void *trigger_data = nullptr;
    void *chain_return = nullptr;
    signal_head *current_signal = nullptr;
    uint32_t run_status = 0;
    int delta_uncounted = 0;
    int outside_chain = 0;
    (void)trigger_value;
    (void)trigger_word;
    (void)trigger_data;
    (void)current_signal;

    if (action_table_first_call) {
        if (!action_addresses) {
            action_addresses = (void **)core_nofree_alloc(QV_ACTION_COUNT * sizeof(void *));
            action_names = (const char **)core_nofree_alloc(QV_ACTION_COUNT * sizeof(char *));
        }
        const char *const *names = action_name_source();
        for (int i = 0; i < QV_ACTION_COUNT; i++) {
            action_addresses[i] = labels[i];
            action_names[i] = names[i];
        }
        action_table_index_addresses();
        action_table_first_call = 0;
        return 0;
    }

    if (chain) {
        // One trigger chain run from outside the cycle.
        outside_chain = 1;
        trigger_value = data ? *(const uint8_t *)data : 0;
        trigger_word = word;
        trigger_data = data;
        chain_return = &&L_qvktRETURN;
        current_trigger = chain;
        goto *current_trigger->action;
    }

    // Entering a run.
    A->stop_flags = 0;
    step_seen = 0;
    // No process is being resumed at a run's start (a failure may have
    // left the one it interrupted); qvpNativeVHDL relies on that.
    current_saved_stack = nullptr;
    wheel_saved.saved = 0;
    if (!dispatcher_started) {
        dispatcher_started = 1;
        TAKE_SIGNAL_LIST();
    }
    if (resume_at_process == 1)
        goto *process_action_for_dispatch();
    delta_count--;
    goto next_delta;

#include "kernel/core/actions/deliver_byte.inc"

L_zero_action_is_undefined:   // 0
    // An item whose action was never set: a kernel fault.
    rt_report(SEV_FATAL, "zero action code\n");
    run_status = RUN_FATAL;
    goto fault_exit;
#include "kernel/core/actions/001_control.inc"
#include "kernel/core/actions/014_vhdl_triggers.inc"
#include "kernel/core/actions/026_vital_triggers.inc"
#include "kernel/core/actions/031_vhdl_triggers.inc"
#include "kernel/core/actions/036_vital_triggers.inc"
#include "kernel/core/actions/055_vhdl_triggers.inc"
#include "kernel/core/actions/057_monitor_triggers.inc"
#include "kernel/core/actions/060_monitor_triggers.inc"
#include "kernel/core/actions/063_power_triggers.inc"
#include "kernel/core/actions/066_float_triggers.inc"
#include "kernel/core/actions/070_monitor_triggers.inc"
#include "kernel/core/actions/074_monitor_triggers.inc"
#include "kernel/core/actions/075_monitor_triggers.inc"
#include "kernel/core/actions/076_monitor_triggers.inc"
#include "kernel/core/actions/077_vital_events.inc"
#include "kernel/core/actions/079_check_events.inc"
#include "kernel/core/actions/081_vhdl_events.inc"
#include "kernel/core/actions/094_native_processes.inc"
#include "kernel/core/actions/097_lookup_processes.inc"
#include "kernel/core/actions/113_vital_processes.inc"
#include "kernel/core/actions/121_priority_processes.inc"
#include "kernel/core/actions/129_native_processes.inc"
#include "kernel/core/actions/130_signal_update.inc"
    // Verilog process triggers and edge groups: actions 138 to 148
#include "kernel/core/actions/138_vl_edge_groups.inc"
#include "kernel/core/actions/140_vl_cache_net.inc"
#include "kernel/core/actions/141_vl_trigs.inc"
#include "kernel/core/actions/143_vl_proc_append.inc"
#include "kernel/core/actions/144_vl_proc_insert.inc"
#include "kernel/core/actions/148_vl_fanout_sentinel.inc"
#include "kernel/core/actions/149_vl_gate_triggers.inc"
#include "kernel/core/actions/155_vl_mipd_trigger.inc"
#include "kernel/core/actions/156_vl_udp_triggers.inc"
#include "kernel/core/actions/163_vl_tchk_triggers.inc"
#include "kernel/core/actions/177_vl_specify_triggers.inc"
#include "kernel/core/actions/182_vcl_triggers.inc"
#include "kernel/core/actions/194_vl_wakeup_nba.inc"
#include "kernel/core/actions/195_vl_driver_events.inc"
#include "kernel/core/actions/200_vl_path_pulse.inc"
#include "kernel/core/actions/201_vl_net_events.inc"
#include "kernel/core/actions/203_vl_threads.inc"
#include "kernel/core/actions/206_vl_nba.inc"
#include "kernel/core/actions/213_vl_gate_outputs.inc"
#include "kernel/core/actions/220_vl_gate_processes.inc"
#include "kernel/core/actions/254_vl_tchk_processes.inc"
#include "kernel/core/actions/282_vl_contasgn.inc"
#include "kernel/core/actions/288_vl_net_update.inc"
L_qvLASTACTION:   // 299
    // End of a time step.
    if (!delta_uncounted)
        delta_count++;
    resume_at_process = 0;
    drop_step_blockers();
    return run_status;

    // Nothing jumps here: control that falls out of the actions is a fault.
    rt_report(SEV_FATAL, "qv_actions control flow problem\n");
    run_status = RUN_FATAL;
    goto fault_exit;

    // The target of the UNBUILT placeholders, while any are left.
unbuilt: __attribute__((unused));
    rt_report(SEV_FATAL, "qv_actions control flow problem\n");
    run_status = RUN_FATAL;
fault_exit:
    if (outside_chain)
        return run_status;
stop_exit:
    // Stop inside the cycle: the next run continues at current_process.
    resume_at_process = 1;
    drop_step_blockers();
    return run_status;
}

// A run goes through the failure entry: a failure raised under it (a
// replaceable routine this program lacks, reached from an action) ends the
// run with its status, and the dispatcher's state is left as at a stop
// inside the cycle, so that the next run continues at current_process.
static int guarded_run(void *returned)
{
    uint32_t status = qv_dispatch(nullptr, 0, nullptr);
    *(int *)returned = 1;
    return (int)status;
}

uint32_t qv_actions(trigger_rec *chain, uint32_t word, void *data)
{
    if (action_table_first_call || chain)
        return qv_dispatch(chain, word, data);
    int returned = 0;
    uintptr_t outer_entry_sp = entry_sp;
    int status = fail_guard_try(guarded_run, &returned);
    if (!returned) {
        // The failure left the entry routines it jumped out of without
        // putting entry_sp back: it would still point at their stack.
        entry_sp = outer_entry_sp;
        current_saved_stack = nullptr;
        resume_at_process = 1;
        drop_step_blockers();
    }
    return (uint32_t)status;
}

/*
 * Manages process records from creation through the initial run list, waits and timeouts to death
 * and reuse. The creation routines take a record from the dead list or the allocator, pick an
 * action table by entry routine and may queue the record for the initial run. Statement hooks and
 * wait built-ins work on proc_desc, which must therefore point at the state of the process in
 * hand. Work belonging to other parts of the kernel goes through process_hooks, which starts with
 * defaults. Stop requests become a special process placed in the run queue.
 */
#include "kernel/core/process.h"
#include "shared/text/object_id.h"

#include <cstdio>
#include <cstring>

#include "kernel/core/assert_msg.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/process_stack.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/triggers.h"
#include "kernel/core/vl_thread.h"
#include "kernel/core/wheel_state.h"
#include "shared/base/messages.h"
#include "shared/base/pools.h"

QvProcState *proc_desc = nullptr;
uint32_t initial_process_count = 0;
process_rec *initial_run_list = nullptr;
// The insertion point for placements 2 and 3, which go right after it. Null means no process of
// placement 1 or 2 has been queued.
process_rec *initial_run_mark = nullptr;
// Linked through argument and not through next, which the dispatcher may still need from a process
// that has just died.
process_rec *dead_processes = nullptr;
void *current_saved_stack = nullptr;
uint32_t *current_uplevel_frames = nullptr;

// ------------------------------------------------------------------ hooks

static void *no_region(void) { return nullptr; }
// NOT-BUILT: the region's list of named processes.
static void region_link_not_built(process_rec *, void *) { routine_not_built("region_link_process"); }
// With these three defaults init_process sees a count of zero and never asks for the table, so the
// null table is not copied from.
static void *no_static_link(void) { return nullptr; }
static uint32_t no_uplevel_frames(void) { return 0; }
static const uint32_t *no_uplevel_table(void) { return nullptr; }
void process_call_code_default(void *static_link, void *frame, void *entry) { call_process_code(static_link, frame, entry); }

// NOT-BUILT: run control's breakpoints.
static void bp_insert_all_not_built(void) { routine_not_built("bp_insert_all"); }

// NOT-BUILT: run control's breakpoints, taken out when a stop comes while
// foreign code is on the stack.
static void bp_remove_all_not_built(void) { routine_not_built("bp_remove_all"); }

// NOT-BUILT: the units' lists of process locations.
static process_location *region_add_process_not_built(process_rec *, uint32_t, uint32_t)
{
    routine_not_built("region_add_process");
    return nullptr;
}

// Without the foreign interface its call trace is off.
static int no_foreign_trace(void) { return 0; }
// NOT-BUILT: the foreign interface's trace (reached only with the trace on).
static void trace_enter_not_built(void *) { routine_not_built("fli_trace_callback_enter"); }
static void trace_return_not_built(void *) { routine_not_built("fli_trace_callback_return"); }

// Without run control no run command is in progress.
static int no_run_command(void) { return 0; }

static void plain_foreign_call(void (*function)(void *), void *parameter) { function(parameter); }

// Without the code generator no step or stop call is ever planted.
static void no_patches(void) {}

// The entries are matched by position, so their order has to follow the fields of process_hooks_t.
static const process_hooks_t process_hooks_defaults = {
    no_region, region_link_not_built, no_static_link, no_uplevel_frames, no_uplevel_table,
    process_call_code_default, run_native_vhdl_process_body, bp_insert_all_not_built,
    no_foreign_trace, trace_enter_not_built, trace_return_not_built, no_run_command,
    bp_remove_all_not_built, region_add_process_not_built, plain_foreign_call,
    no_patches, no_patches,
};
process_hooks_t process_hooks = process_hooks_defaults;

// Puts back every hook at once, so anything bound earlier has to be bound again.
void process_hooks_reset(void) { process_hooks = process_hooks_defaults; }

void process_record_line(process_rec *process, uint32_t line)
{
    // A process without a region has no place to record its line. The default region hook returns
    // null, so region_add_process is not reached until a region hook is bound.
    if (process && process->region)
        process_hooks.region_add_process(process, line, 0);
}

// Its address also serves as a mark: new_process picks the native table by it and
// restore_foreign_process recognises native processes by it.
void run_native_vhdl_process(void *state) { process_hooks.run_native_vhdl_process((QvProcState *)state); }

void run_native_verilog_thread(void *thread) { run_native_verilog_thread_body(thread); }

// Stands as the entry of processes whose action is replaced by a table of their own. It prints a
// message and returns; it does not end the run.
void never_called(void *) { out_printf("ERROR: This function should never be called\n"); }

// --------------------------------------------------------------- creation

process_rec *alloc_process_rec(void)
{
    process_rec *p = dead_processes;
    if (!p)
        return (process_rec *)core_nofree_alloc(sizeof(process_rec));
    // The link to the next dead record is in argument, so it must be read before the record is
    // cleared.
    dead_processes = (process_rec *)p->argument;
    CORE_RECORD_TAKE(p);
    // The old action is carried over the clearing, so the field is never null here; the creating
    // routine then sets its own.
    void **action = p->action;
    memset(p, 0, sizeof *p);
    p->action = action;
    return p;
}

process_rec *make_process(void **entry, void (*routine)(void *), void *argument)
{
    // The bare form: the caller supplies the action table, and the record gets no name, no region
    // and no place in the initial run list.
    process_rec *p = alloc_process_rec();
    p->action = entry;
    p->entry = routine;
    p->argument = argument;
    return p;
}

process_rec *new_process(const char *name, void (*entry)(void *), void *argument, int placement)
{
    process_rec *p = alloc_process_rec();
    // This may queue the process before its action is set. That works because queueing only links
    // the record and runs nothing.
    set_process_name(p, name, process_hooks.current_region(), placement);
    if (entry == run_native_vhdl_process)
        p->action = get_native_vhdl_table();
    else if (entry == run_native_verilog_thread)
        p->action = get_native_verilog_table();
    else
        p->action = get_func_param_process_table();
    p->argument = argument;
    p->entry = entry;
    return p;
}

void set_process_name(process_rec *process, const char *name, void *region, int placement)
{
    process->region = region;
    // Only the pointer is stored, so the text must outlive the process. A record whose state is
    // not zero keeps the name it has.
    if (process->state == 0)
        process->name = name;
    if (placement)
        queue_initial_process(process, placement);
    if (name && region)
        process_hooks.region_link_process(process, region);
}

// Placement 1 goes to the front, 2 goes after the mark and moves it, 3 goes after the mark and
// leaves it. Queueing A(1), B(2), C(3), D(1), E(2) gives D, A, B, E, C: the 2s keep their order
// and the 3s stay behind them.
void queue_initial_process(process_rec *process, int placement)
{
    initial_process_count++;
    switch (placement) {
    case 1:
        process->next = initial_run_list;
        initial_run_list = process;
        // The first process of placement 1 remains the last of its group, since later ones go in
        // front of it, so the mark is set just once here.
        if (!initial_run_mark)
            initial_run_mark = process;
        break;
    case 2:
    case 3:
        // Without a mark the list can hold only processes of placement 3, so going to the front
        // still puts a 2 ahead of them.
        if (!initial_run_mark) {
            process->next = initial_run_list;
            initial_run_list = process;
        } else {
            process->next = initial_run_mark->next;
            initial_run_mark->next = process;
        }
        if (placement == 2)
            initial_run_mark = process;
        break;
    default:
        break;
    }
}

void set_process_priority(process_rec *process, int priority) { process->priority = (uint8_t)priority; }

// ------------------------------------------------------------------ ending

// A dead record keeps its action, queue link and state readable (the
// dispatcher still steps over a process that died in its own action) and its
// argument, the dead list's link; the sanitizer build poisons the rest.
static void park_dead(process_rec *p)
{
    CORE_RECORD_POISON(&p->region, sizeof p->region);
    CORE_RECORD_POISON(&p->sensitivity, sizeof *p - offsetof(process_rec, sensitivity));
}

// Must run once per record: a second call on the head of the dead list would link it to itself.
// The old argument is overwritten by the list link, so nobody may need it afterwards.
int process_mark_dead(process_rec *process)
{
    process->state = PROCESS_STATE_DEAD;
    ReleaseId(process, 'P');   // an id the shell still holds names nothing now
    process->argument = dead_processes;
    dead_processes = process;
    park_dead(process);
    return 0;
}

static void mark_dead_entry(void *process) { process_mark_dead((process_rec *)process); }

void kill_process(process_rec *process)
{
    // Triggers and wakeup go first, so that neither can schedule the process again while it is
    // being taken down.
    clear_process_triggers(process);
    cancel_wakeup(process);
    if (process->next) {
        // Still queued: it dies when the dispatcher reaches it, and its
        // record is not reused before that.
        process->action = get_func_param_process_table();
        // The queued record is turned into a process that marks itself dead: the table calls entry
        // with argument, which is now the record itself.
        process->argument = process;
        process->entry = mark_dead_entry;
        return;
    }
    process_mark_dead(process);
}

void mark_current_process_stopped(void)
{
    // The flag is ORed into the action pointer, so a second call changes nothing. current_process
    // must not be null.
    current_process->action = (void **)((uintptr_t)current_process->action | 4);
}

// ------------------------------------------------------------ native state

void *init_process(void *code, uint32_t frame_size, const char *name, int placement,
                   int has_sensitivity_list, int postponed)
{
    // A postponed process that is to run initially goes behind those of placements 1 and 2; with
    // placement 0 it stays unqueued.
    if (postponed && placement)
        placement = 3;
    // A size of zero gives a null frame, which is also what the caller gets back, so null does not
    // mean failure here.
    void *frame = frame_size ? core_nofree_alloc(frame_size) : nullptr;
    QvProcState *state = (QvProcState *)core_nofree_alloc(sizeof(QvProcState));
    state->code = code;
    state->entry = code;
    state->frame = frame;
    state->static_link = process_hooks.current_static_link();
    uint32_t count = process_hooks.uplevel_frame_count();
    if (count) {
        // The state gets its own copy of the table as it stands at creation, so later changes to
        // the hook's table do not reach it.
        state->uplevel_frames = (uint32_t *)core_nofree_alloc(count * sizeof(uint32_t));
        memcpy(state->uplevel_frames, process_hooks.uplevel_frames(), count * sizeof(uint32_t));
    }
    process_rec *p = new_process(name, run_native_vhdl_process, state, placement);
    state->process = p;
    // From here on the wait built-ins and statement hooks act on the new process, until proc_desc
    // is set again.
    proc_desc = state;
    if (postponed)
        p->priority = 2;
    if (has_sensitivity_list)
        p->flags |= PROCESS_HAS_SENSITIVITY_LIST;
    return frame;
}

// ------------------------------------------------------ statement hooks

// Single stepping inside a run: the step stops after the statement.
__attribute__((noinline)) static void note_step_statement(void)
{
    if (process_hooks.run_command_active())
        step_stop_pending = 1;
}

void note_current_statement(void *address)
{
    // A running Verilog thread keeps its own resume address; without one the address goes into the
    // native state's entry, the field did_entry_change compares.
    vl_thread *t = current_vl_thread;
    if (t)
        t->resume = address;
    else
        proc_desc->entry = address;
    if (tarok_single_step == 1)
        note_step_statement();
}

int set_current_statement(void *address)
{
    note_current_statement(address);
    // The result is 1 whatever the address or step mode.
    return 1;
}

int did_entry_change(void *address) { return address != proc_desc->entry; }

// ---------------------------------------------------------- wait built-ins

void tarok_clear_triggers(void)
{
    // For a process with a sensitivity list the error is reported and its triggers stay as they
    // are; clearing them would leave it with nothing to wake it.
    process_rec *p = proc_desc->process;
    if (p->flags & PROCESS_HAS_SENSITIVITY_LIST) {
        rt_report(SEV_FATAL, "Wait statement is illegal for process with sensitivity list.");
        return;
    }
    clear_process_triggers(p);
}

void tarok_set_timeout(uint32_t delay_lo, int32_t delay_hi)
{
    // The sign of the high word decides. A refused delay leaves the earlier wake time and any
    // wakeup already scheduled unchanged.
    if (delay_hi < 0) {
        rt_report(SEV_FATAL, "Negative timeout delay.");
        return;
    }
    // The sum with the carry from the low word, as two words: a high word
    // past TIME'HIGH turns negative and arms nothing.
    uint64_t sum = (uint64_t)now.lo + delay_lo;
    // With now at lo 0xFFFFFFFF, hi 0 and a delay of 2, the low sum is 0x100000001, which gives lo
    // 1 and a carry that makes hi 1.
    tvrTime64T wake = {(uint32_t)sum, (int32_t)((uint32_t)now.hi + (uint32_t)delay_hi + (uint32_t)(sum >> 32))};
    // Stored before the range checks, so tarok_test_timeout has the time to compare with even when
    // no wakeup is armed.
    proc_desc->wake_time = wake;
    if (wake.hi < 0)
        return;
    // The largest time value stands for waiting without end, so nothing is scheduled for it.
    if (wake.lo == 0xFFFFFFFFu && wake.hi == 0x7FFFFFFF)
        return;
    schedule_wakeup(proc_desc->process, delay_lo, delay_hi);
}

int tarok_test_timeout(void)
{
    // Both words must equal the current time. After a zero delay this holds at once, and it stops
    // holding as soon as time moves on.
    return proc_desc->wake_time.lo == now.lo && proc_desc->wake_time.hi == now.hi;
}

// Cancels the wakeup only; wake_time keeps its value.
void tarok_clear_timeout(void) { cancel_wakeup(proc_desc->process); }

// ---------------------------------------------------------------- foreign

uint32_t foreign_call_status = 0;

process_rec *create_foreign_process(const char *name, void (*function)(void *), void *parameter, int priority)
{
    // The block has the size of a QvProcState because the same memory is handed to the native
    // process code and reached through proc_desc, so the two layouts must agree in the fields they
    // share.
    foreign_proc_state *f = (foreign_proc_state *)core_nofree_alloc(sizeof(QvProcState));
    f->code = (void *)run_foreign_process;
    f->entry = (void *)run_foreign_process;
    f->function = function;
    f->parameter = parameter;
    // The name is copied because new_process keeps just the pointer, and the caller's string may
    // not last. A null name stays null.
    char *copy = nullptr;
    if (name) {
        size_t n = strlen(name) + 1;
        copy = (char *)ui_alloc(n);
        memcpy(copy, name, n);
    }
    // Only processes created during loading join the initial run: priority 2 goes behind the
    // others, any other priority goes to the front. Later ones are not queued here.
    int placement = !loading_flag ? 0 : priority == 2 ? 3 : 1;
    process_rec *p = new_process(copy, run_native_vhdl_process, f, placement);
    f->process = p;
    p->priority = (uint8_t)priority;
    return p;
}

extern "C" uint32_t run_foreign_process(void)
{
    foreign_proc_state *f = (foreign_proc_state *)proc_desc;
    // Cleared before the call, so the value returned below can only come from this call and not
    // from an earlier one.
    foreign_call_status = 0;
    // Asked once, so the enter and return calls stay paired even if the function switches the
    // trace while it runs.
    int trace = process_hooks.foreign_trace_on();
    if (trace)
        process_hooks.fli_trace_callback_enter((void *)f->function);
    process_hooks.foreign_call(f->function, f->parameter);
    if (trace)
        process_hooks.fli_trace_callback_return((void *)f->function);
    return foreign_call_status;
}

int restore_foreign_process(process_rec *process, const char *name, void (*function)(void *), void *parameter)
{
    // argument is read at once but followed only after the state and entry checks, since in a dead
    // record it is the link of the dead list.
    foreign_proc_state *f = (foreign_proc_state *)process->argument;
    if (process->state != 0 || process->entry != run_native_vhdl_process || !f ||
        f->code != (void *)run_foreign_process)
        return 0;
    // An unnamed process accepts any name; a named one needs an exact match, and a null name fails
    // it.
    if (process->name && (!name || strcmp(process->name, name) != 0))
        return 0;
    f->function = function;
    f->parameter = parameter;
    return 1;
}

// -------------------------------------------------------------- the stop

process_rec *stop_process = nullptr;

// Takes effect through the run queue and not at once: the stop process is linked in, and the run
// stops when the dispatcher reaches it.
void queue_stop_process(int status)
{
    // Without a scheduler (before the first load) there is no run to stop.
    if (status == 0 || !automata || report_hooks.in_foreign_code())
        return;
    if (!stop_process) {
        // Created on the first request and used again for later ones. It is given no entry routine
        // because the stop table replaces its action on the next line.
        stop_process = new_process("<process_status>", nullptr, nullptr, 0);
        stop_process->action = get_stop_process_table();
    }
    if (stop_process->next)
        return;   // already queued: the first request wins
    stop_status = status;
    process_rec *cur = current_process;
    // While a queued process is running, the stop goes directly behind it, so it comes before
    // everything else still waiting. Otherwise it goes to the head of process_lists[1] and no
    // process is recorded as the one stopping.
    if (cur && cur->next) {
        stop_process->next = cur->next;
        cur->next = stop_process;
        stopping_process = cur;
        cur->stop_status = (uint8_t)status;
    } else {
        stop_process->next = process_lists[1];
        process_lists[1] = stop_process;
        stopping_process = nullptr;
    }
}

volatile int signalled_stop_request;

// Does no more than store a flag, which is all that a signal handler can rely on; the queue is
// left to ordinary code.
void request_stop_from_signal(void) { signalled_stop_request = 1; }

// Reads and clears in one atomic step, so a request arriving at the same moment is either taken
// now or kept for the next call. Several requests before a call count as one.
int take_stop_from_signal(void) { return __atomic_exchange_n(&signalled_stop_request, 0, __ATOMIC_SEQ_CST); }

void reset_process_globals(void)
{
    // Forgets the lists without freeing or visiting their records, so pointers to old processes
    // must not be used afterwards. The hooks are left as they are; process_hooks_reset handles
    // those.
    signalled_stop_request = 0;
    initial_process_count = 0;
    initial_run_list = nullptr;
    initial_run_mark = nullptr;
    stop_status = 0;
    dead_processes = nullptr;
    current_process = nullptr;
    stop_process = nullptr;
    proc_desc = nullptr;
    current_saved_stack = nullptr;
    current_uplevel_frames = nullptr;
    reset_sensitivity_free_list();
}

void *process_driven_signals(const process_rec *process)
{
    // A null process gives null. The list returned still belongs to the process record.
    return process ? process->read_signals : nullptr;
}

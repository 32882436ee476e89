// Foreign processes: kernel processes whose body is a user routine, their
// priorities, re-binding after a restore, sensitivity, wake-ups and the
// process list of a region.
#include "kernel/foreign/fli_internal.h"
#include "kernel/foreign/fli_trace.h"

#include "kernel/core/assert_msg.h"
#include "kernel/core/kernel_run.h"
#include "kernel/core/process.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/signal_rec.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/triggers.h"
#include "kernel/load/elab/elab_driver.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/startup/transcript.h"
#include "kernel/load/elab/signal_create.h"
#include "shared/base/type_desc.h"

#include <cstring>

// Creates foreign processes, binds them again, makes them sensitive, wakes them, and lets foreign
// code step through the processes of a region. The exported entries at the end run a matching
// _body function, directly when fli_trace_on is off and otherwise between calls that record the
// arguments and the result. The bodies check their arguments, report bad ones and leave the real
// work to the kernel core. The first/next walk keeps its place in two variables shared by the
// whole file, so one walk runs at a time: tvr_FirstProcess starts it, tvr_NextProcess continues
// it, and a second tvr_FirstProcess abandons it.
static void *process_cursor_region;
// Position inside the process list, kept up to date by region_next_process. It has a meaning only
// together with process_cursor_region, whose null value says that no walk is under way.
static void *process_cursor;

// Answers 1 when the current region already holds a node or a process of this name. A null name is
// not in use, so unnamed processes do not clash with each other, and without a current region
// there is nothing to clash with.
static int name_in_use(const char *name)
{
    if (!name || !current_region)
        return 0;
    // The lookup also answers with the region itself (an instance matches
    // its entity's or module's name) and with its parent (".."): neither
    // is a node under the region, so a process may be named like them.
    hier_rec *found = hier_find(name, current_region, 0);
    if (found && found != current_region && found != current_region->parent)
        return 1;
    // Processes are searched a second time through the region's own process list. Unnamed ones are
    // skipped, because strcmp needs two real strings, and the comparison is case-sensitive.
    void *cursor = nullptr;
    while (process_rec *p = region_next_process(current_region, &cursor))
        if (p->name && strcmp(p->name, name) == 0)
            return 1;
    return 0;
}

// Shared by both creation entries. A refusal is reported and returns null before anything has been
// created; routine supplies the name used in the null-pointer message.
static process_rec *create(const char *name, void (*function)(void *), void *parameter, int priority,
                           const char *routine)
{
    if (!function) {
        fli_null_arg("function pointer", routine);
        return nullptr;
    }
    // Priorities 0 to 4 pass, while -1 and 5 are refused. The message can name one routine
    // outright, because tvr_CreateProcess passes 0 and so cannot end up here.
    if (priority < 0 || priority > 4) {
        transcript_printf("ERROR: Invalid priority passed to tvr_CreateProcessWithPriority()\n");
        return nullptr;
    }
    if (name_in_use(name)) {
        transcript_printf("ERROR: Symbol name %s already in use\n", name);
        return nullptr;
    }
    process_rec *p = create_foreign_process(name, function, parameter, priority);
    // Made while the design loads but after the initial run list was
    // handed to the first cycle (the -foreign objects come after the
    // signals are set up): the process joins that cycle's head, so it
    // still has its initial run.
    if (p && loading_flag && signals_initialised && initial_run_list == p) {
        // The new process is unlinked from the run list and pushed on the front of the cycle's
        // list. With initial_run_list = p -> a and current_process = c, the result is
        // initial_run_list = a and current_process = p -> c. The old p->next must be read before
        // it is overwritten, or the rest of the run list would be lost.
        initial_run_list = p->next;
        p->next = current_process;
        current_process = p;
    }
    return p;
}

extern "C" process_rec * tvr_CreateProcess(const char *name, void (*function)(void *), void *parameter);
static process_rec * tvr_CreateProcess_body(const char *name, void (*function)(void *), void *parameter)
{
    return create(name, function, parameter, 0, "tvr_CreateProcess");
}

extern "C" process_rec * tvr_CreateProcessWithPriority(const char *name, void (*function)(void *), void *parameter, int priority);
static process_rec * tvr_CreateProcessWithPriority_body(const char *name, void (*function)(void *), void *parameter,
                                                      int priority)
{
    return create(name, function, parameter, priority, "tvr_CreateProcessWithPriority");
}

extern "C" void tvr_RestoreProcess(process_rec *process, const char *name, void (*function)(void *), void *parameter);
// Gives an existing process its routine and parameter again. The name serves as a check that the
// caller has the right process; it does not rename it.
static void tvr_RestoreProcess_body(process_rec *process, const char *name, void (*function)(void *),
                                   void *parameter)
{
    if (!process) {
        fli_null_arg("process ID", "tvr_RestoreProcess");
        return;
    }
    if (!function) {
        fli_null_arg("function pointer", "tvr_RestoreProcess");
        return;
    }
    // The name must be the process's own, exactly.
    int same = process->name && name ? strcmp(process->name, name) == 0 : process->name == name;
    // If one of the names is null the pointers themselves are compared, so two null names agree
    // and a null and a real name do not. A mismatch stops the test before restore_foreign_process
    // is called, which leaves the process as it was; a refusal by that call gives the same
    // message.
    if (!same || !restore_foreign_process(process, name, function, parameter))
        transcript_printf("ERROR: tvr_RestoreProcess() failed\n");
}

extern "C" process_rec * tvr_FirstProcess(hier_rec *region);
// Starts a new walk. Both cursors are cleared before the null check, so a call with a null region
// also ends an earlier walk.
static process_rec * tvr_FirstProcess_body(hier_rec *region)
{
    process_cursor_region = nullptr;
    process_cursor = nullptr;
    if (!region) {
        fli_null_arg("region ID", "tvr_FirstProcess");
        return nullptr;
    }
    process_cursor_region = region;
    process_rec *p = region_next_process(region, &process_cursor);
    // A region without processes ends the walk at once, so a following tvr_NextProcess answers
    // null without using the cursor.
    if (!p)
        process_cursor_region = nullptr;
    return p;
}

extern "C" process_rec * tvr_NextProcess(void);
// Continues the walk that tvr_FirstProcess began. Once the last process has been passed the region
// is forgotten, and further calls return null until a new walk starts.
static process_rec * tvr_NextProcess_body(void)
{
    if (!process_cursor_region)
        return nullptr;
    process_rec *p = region_next_process(process_cursor_region, &process_cursor);
    if (!p)
        process_cursor_region = nullptr;
    return p;
}

extern "C" const char * tvr_GetProcessName(process_rec *process);
// A null process gives null without a message. The result is the process's own name field, not a
// copy, so the caller must not free it, and it is null for an unnamed process.
static const char * tvr_GetProcessName_body(process_rec *process)
{
    return process ? process->name : nullptr;
}

extern "C" void tvr_Sensitize(process_rec *process, signal_rec *signal, int mode);
// Adds the signal to what wakes the process. The triggers go on the signal behind an alias, and an
// alias that leads nowhere is ignored silently.
static void tvr_Sensitize_body(process_rec *process, signal_rec *signal, int mode)
{
    if (!process) {
        fli_null_arg("process ID", "tvr_Sensitize");
        return;
    }
    if (!signal) {
        fli_null_arg("signal ID", "tvr_Sensitize");
        return;
    }
    signal = fli_unalias(signal);
    if (!signal)
        return;
    // Only 0 selects activity: mode 1, 2 or -1 gives activity = 0.
    int activity = mode == 0;
    int kind = signal->type ? (int)signal->type->kind : (int)TD_SCALAR;
    // Composite here means a record, or an array that is not atomic, with element signals of its
    // own; the triggers then go on the elements. An atomic array, a composite without elements and
    // a signal without a type are handled as one single signal.
    int composite = (kind == TD_RECORD || (kind == TD_ARRAY && !(signal->flags & FLAG_IS_ATOMIC))) && signal->elements;
    if (composite)
        sensitize_process_composite(process, signal->elements, signal->image_type, activity);
    else
        sensitize_process(process, signal, activity);
    // The update action is chosen again after the triggers are in place, so that the choice can
    // take the new trigger into account. For a composite this is done on the composite signal
    // itself.
    if (activity)
        signal_reselect_update(signal);
    else
        choose_signal_update_action(signal);
}

extern "C" void tvr_Desensitize(process_rec *process);
// Clears the triggers of the process as a whole; there is no way here to drop the sensitivity to a
// single signal.
static void tvr_Desensitize_body(process_rec *process)
{
    if (!process) {
        fli_null_arg("process ID", "tvr_Desensitize");
        return;
    }
    clear_process_triggers(process);
}

extern "C" void tvr_ScheduleWakeup(process_rec *process, int delay);
static void tvr_ScheduleWakeup_body(process_rec *process, int delay)
{
    if (!process) {
        fli_null_arg("process ID", "tvr_ScheduleWakeup");
        return;
    }
    // The delay is handed on as an unsigned 32-bit number: 5 stays 5, and -1 arrives as
    // 4294967295.
    schedule_wakeup(process, (uint32_t)delay, 0);
}

// Forgets a walk in progress, so that tvr_NextProcess does not go on through a region from before
// the reset.
void fli_processes_reset(void)
{
    process_cursor_region = nullptr;
    process_cursor = nullptr;
}

// ------------------------------------------------------ traced entries

extern "C" process_rec * tvr_CreateProcess(const char *name, void (*function)(void *), void *parameter)
{
    // With tracing off the body runs alone and none of the trace calls below is reached. With
    // tracing on, the arguments are recorded and closed before the body runs, and the result is
    // recorded after it.
    if (!fli_trace_on)
        return tvr_CreateProcess_body(name, function, parameter);
    fli_trace_enter_class("tvr_CreateProcess", TC_CREATE);
    fli_trace_arg_string(name, 1);
    fli_trace_arg_callback((const void *)function, nullptr, STUB_FLI);
    fli_trace_arg_address((const void *)parameter, 0);
    fli_trace_args_done();
    process_rec * r = tvr_CreateProcess_body(name, function, parameter);
    fli_trace_return_handle(r, TK_PROCESS);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" process_rec * tvr_CreateProcessWithPriority(const char *name, void (*function)(void *), void *parameter, int priority)
{
    if (!fli_trace_on)
        return tvr_CreateProcessWithPriority_body(name, function, parameter, priority);
    fli_trace_enter_class("tvr_CreateProcessWithPriority", TC_CREATE);
    fli_trace_arg_string(name, 1);
    fli_trace_arg_callback((const void *)function, nullptr, STUB_FLI);
    // The parameter is opaque to the kernel, so just its address is recorded.
    fli_trace_arg_address((const void *)parameter, 0);
    fli_trace_arg_int((int)priority);
    fli_trace_args_done();
    process_rec * r = tvr_CreateProcessWithPriority_body(name, function, parameter, priority);
    fli_trace_return_handle(r, TK_PROCESS);
    fli_trace_exit_class(TC_CREATE);
    return r;
}

extern "C" void tvr_RestoreProcess(process_rec *process, const char *name, void (*function)(void *), void *parameter)
{
    // Returning a void call from a void function is valid C++; here it leaves early without a
    // separate return statement.
    if (!fli_trace_on)
        return tvr_RestoreProcess_body(process, name, function, parameter);
    fli_trace_enter_class("tvr_RestoreProcess", TC_PLAIN);
    fli_trace_arg_handle(process, TK_PROCESS);
    fli_trace_arg_string(name, 1);
    fli_trace_arg_callback((const void *)function, nullptr, STUB_FLI);
    fli_trace_arg_address((const void *)parameter, 0);
    fli_trace_args_done();
    tvr_RestoreProcess_body(process, name, function, parameter);
    fli_trace_exit_class(TC_PLAIN);
}

extern "C" process_rec * tvr_FirstProcess(hier_rec *region)
{
    if (!fli_trace_on)
        return tvr_FirstProcess_body(region);
    fli_trace_enter_class("tvr_FirstProcess", TC_PLAIN);
    fli_trace_arg_handle(region, TK_REGION);
    fli_trace_args_done();
    process_rec * r = tvr_FirstProcess_body(region);
    fli_trace_return_handle(r, TK_PROCESS);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" process_rec * tvr_NextProcess(void)
{
    if (!fli_trace_on)
        return tvr_NextProcess_body();
    fli_trace_enter_class("tvr_NextProcess", TC_PLAIN);
    // There are no arguments, yet the argument list is still closed before the body runs, as in
    // the other entries.
    fli_trace_args_done();
    process_rec * r = tvr_NextProcess_body();
    fli_trace_return_handle(r, TK_PROCESS);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" const char * tvr_GetProcessName(process_rec *process)
{
    if (!fli_trace_on)
        return tvr_GetProcessName_body(process);
    fli_trace_enter_class("tvr_GetProcessName", TC_PLAIN);
    fli_trace_arg_handle(process, TK_PROCESS);
    fli_trace_args_done();
    const char * r = tvr_GetProcessName_body(process);
    fli_trace_return_string(r);
    fli_trace_exit_class(TC_PLAIN);
    return r;
}

extern "C" void tvr_Sensitize(process_rec *process, signal_rec *signal, int mode)
{
    if (!fli_trace_on)
        return tvr_Sensitize_body(process, signal, mode);
    fli_trace_enter_class("tvr_Sensitize", TC_CREATE);
    fli_trace_arg_handle(process, TK_PROCESS);
    fli_trace_arg_handle(signal, TK_SIGNAL);
    fli_trace_arg_int((int)mode);
    fli_trace_args_done();
    tvr_Sensitize_body(process, signal, mode);
    fli_trace_exit_class(TC_CREATE);
}

extern "C" void tvr_Desensitize(process_rec *process)
{
    if (!fli_trace_on)
        return tvr_Desensitize_body(process);
    fli_trace_enter_class("tvr_Desensitize", TC_CREATE);
    fli_trace_arg_handle(process, TK_PROCESS);
    fli_trace_args_done();
    tvr_Desensitize_body(process);
    fli_trace_exit_class(TC_CREATE);
}

extern "C" void tvr_ScheduleWakeup(process_rec *process, int delay)
{
    if (!fli_trace_on)
        return tvr_ScheduleWakeup_body(process, delay);
    // The one entry of these that is traced in class TC_RUN. The class given on entering must be
    // given again on leaving.
    fli_trace_enter_class("tvr_ScheduleWakeup", TC_RUN);
    fli_trace_arg_handle(process, TK_PROCESS);
    fli_trace_arg_int((int)delay);
    fli_trace_args_done();
    tvr_ScheduleWakeup_body(process, delay);
    fli_trace_exit_class(TC_RUN);
}

// Inspection of processes: where a process's code stands and its call
// traceback for the command layer.
#include "kernel/core/process.h"

#include <cstdio>

#include "kernel/core/fail_guard.h"
#include "kernel/core/entry_small.h"
#include "kernel/core/process_frames.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/vl_thread.h"
#include "kernel/core/wheel_state.h"
#include "shared/text/tcl_helpers.h"

// Without run control no break has been recorded; without loaded units no
// address has a source line and no unit has a line table.
static process_rec *no_break_process(void) { return nullptr; }
static int no_unit_location(const void *, const char **, long *) { return 0; }
static void *no_line_table(const void *) { return nullptr; }

static int no_unit_code(const void *) { return 0; }

static const process_inspect_hooks_t process_inspect_defaults = {
    no_break_process, no_unit_location, no_line_table, vl_thread_current_pc,
    no_unit_code, vl_thread_call_depth,
};
process_inspect_hooks_t process_inspect_hooks = process_inspect_defaults;

void process_inspect_hooks_reset(void) { process_inspect_hooks = process_inspect_defaults; }

void *process_current_pc(process_rec *process)
{
    if (process->entry == run_native_verilog_thread)
        return process_inspect_hooks.vl_thread_current_pc(process);
    if (process->entry != run_native_vhdl_process)
        return nullptr;
    QvProcState *state = (QvProcState *)process->argument;
    // Suspended inside its code: where the innermost frame returns to.
    if (saved_frame *f = process_frame_chain(state))
        return saved_frame_return(f);
    void *pc = state->resume_pc ? state->resume_pc : state->entry;
    // Not entered yet: the first statement of the code. A process with a
    // sensitivity list waits only after its last statement and goes on at
    // its first: its entry then lies in the code of the last statement it
    // holds, which may be one that did not run (an else branch), so
    // waiting there it stands at its first statement too.
    int waits_to_restart = !state->resume_pc && (process->flags & PROCESS_HAS_SENSITIVITY_LIST);
    if (pc && (pc == state->code || waits_to_restart)) {
        void *line = process_inspect_hooks.next_line_address(state->code);
        if (line)
            pc = line;
    }
    return pc;
}

static void append_location_line(Tcl_DString *out, const char *prefix, const char *file, long line, void *pc)
{
    char text[1200];
    snprintf(text, sizeof text, "%s %s %ld [address %lx]\n", prefix, file, line, (unsigned long)(uintptr_t)pc);
    Tcl_DStringAppend(out, text, -1);
}

// A process runs (or stands stopped in the cycle) unless the dispatcher is
// at the end of a list.
static int a_process_runs(void)
{
    process_rec *p = current_process;
    return p && !(automata && (p == automata->normal_sentinel || p == automata->hipri_sentinel));
}

int process_traceback(process_rec *process, Tcl_DString *out)
{
    if (!process)
        process = process_inspect_hooks.break_process();
    if (!process) {
        Tcl_DStringAppend(out, a_process_runs() ? "Traceback not available for process\n" : "No active process\n", -1);
        return 1;
    }
    int native = process->entry == run_native_vhdl_process;
    if (!native && process->entry != run_native_verilog_thread) {
        Tcl_DStringAppend(out, "Traceback not available for process\n", -1);
        return 1;
    }
    // The saved frames from the innermost outward, while they return into
    // a loaded unit's code; without any, the line of the process's own pc.
    const char *prefix = "";
    const char *file = "";
    long line = 0;
    if (native) {
        for (saved_frame *f = process_frame_chain((QvProcState *)process->argument); f; f = f->next) {
            void *ret = saved_frame_return(f);
            if (!process_inspect_hooks.in_unit_code(ret) || !process_inspect_hooks.code_location(ret, &file, &line))
                break;
            append_location_line(out, prefix, file, line, ret);
            prefix = "called from ";
        }
        if (*prefix)
            return 0;
    }
    void *pc = process_current_pc(process);
    if (!pc || !process_inspect_hooks.code_location(pc, &file, &line)) {
        Tcl_DStringAppend(out, "Traceback not available for process\n", -1);
        return 1;
    }
    append_location_line(out, "", file, line, pc);
    return 0;
}

void *abandoned_code_address = nullptr;

void *live_unit_code_address(void)
{
    // Every frame keeps its caller's frame pointer at [fp] and its return
    // address at [fp + 4]; the frames of the code run by the innermost entry
    // routine all lie below that routine's register set.
    uintptr_t top = entry_sp;
    if (!top)
        return nullptr;
    uintptr_t fp = (uintptr_t)__builtin_frame_address(0);
    while (fp && fp + 8 <= top && (fp & 3) == 0) {
        const uintptr_t *frame = (const uintptr_t *)fp;
        void *ret = (void *)frame[1];
        if (process_inspect_hooks.in_unit_code(ret))
            return ret;
        if (frame[0] <= fp)
            break;
        fp = frame[0];
    }
    return nullptr;
}

/*
 * Runs the simulation kernel for the run, continue and step commands and turns the status it comes
 * back with into a result code and a message. A command first settles the stop time and the step
 * flags, hands the end time to the scheduler, and then calls run_drive, which arms breakpoints,
 * enters the kernel and cleans up. The asynchronous route does the same work in separate calls:
 * run_prepare, then run_until_stop, then run_complete, which reads the status left in
 * last_async_status. Both routes share the global flags below, so a change to one flag's meaning
 * has to be followed through both.
 */
#include "kernel/commands/run_control.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kernel/commands/kernel_hook_lists.h"
#include "kernel/commands/kernel_interp.h"
#include "kernel/commands/process_queries.h"
#include "kernel/commands/time_args.h"
#include "kernel/commands/writelog.h"
#include "kernel/core/assert_msg.h"
#include "kernel/core/kernel_run.h"
#include "kernel/core/process.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/wheel_state.h"
#include "kernel/load/elab/run_settings.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/startup/options.h"
#include "kernel/load/startup/transcript.h"
#include "shared/text/time_values.h"

// An absolute time in ticks. It takes effect as an end of run when hand_stop_time passes it on,
// and then only if stop_time_active is set.
int64_t stop_time = END_OF_TIME;
// The end asked for by the latest run command, kept so that a later continue can still honour it;
// -1 means that run had no end.
int64_t pending_stop_time = -1;
int     stop_time_active = 1;
// Set while the kernel takes one step off the statement it stands on, before the breakpoints are
// inserted.
int     rearm_pending = 0;
int     run_active = 0;
int     stop_command_seen = 0;
// If this is 0 after a run that answered 1, the command loop takes the stop as not meant for the
// user and resumes the run.
int     break_reported = 1;
// Owned here and released with free, so whoever stores a command must allocate it with malloc or
// strdup.
char   *pending_bp_command = nullptr;
int     fatal_stop = 0;
int     command_error_count = 0;
int     last_async_status = 0;
int     quit_state = 0;
int     bp_global_enable = 1;

cmd_intercepts run_intercepts, quit_intercepts, restart_intercepts;

static Tcl_DString stop_position;
static int stop_position_ready = 0;
static char *stop_position_file = nullptr;

// ------------------------------------------------------------ hooks

// With no breakpoint set (the breakpoint list is empty) there is nothing
// to arm or disarm.
static int bp_none(void) { return 0; }
static void bp_nothing_to_arm(void) {}

// A break with no breakpoint at the code address is reported as such.
static void report_break_empty_list(char *buffer)
{
    const char *file = "";
    long line = 0;
    int vhdl = 0;
    run_hooks.current_location(&file, &line, &vhdl);
    break_reported = 1;
    record_stop_position(file, line, vhdl);
    snprintf(buffer, RUN_MESSAGE_SIZE, "Break at %s line %ld", file, line);
}

// No loaded unit maps the execution point: no source line.
static void location_unknown(const char **file, long *line, int *vhdl)
{
    *file = "";
    *line = 0;
    *vhdl = 0;
}

// No link to the shell: nothing to send.
static void no_shell_channel(const char *) {}
static int batch_from_options(void) { return startup_options.batch_mode; }
static hier_rec *process_region(void *process)
{
    return process ? (hier_rec *)((process_rec *)process)->region : nullptr;
}
// No coverage tables exist to go stale.
static void coverage_absent(void) {}

run_hooks_t run_hooks;

void run_hooks_reset(void)
{
    run_hooks.kernel_run = kernel_run;
    run_hooks.bp_count = bp_none;
    run_hooks.bp_insert_all = bp_nothing_to_arm;
    run_hooks.bp_remove_all = bp_nothing_to_arm;
    run_hooks.run_report_break = report_break_empty_list;
    run_hooks.current_location = location_unknown;
    run_hooks.last_location = location_unknown;
    run_hooks.log_flush = log_flush;
    run_hooks.gui_send_command = no_shell_channel;
    run_hooks.gui_notify = no_shell_channel;
    run_hooks.gui_request = no_shell_channel;
    run_hooks.batch_mode = batch_from_options;
    run_hooks.process_scope = process_region;
    run_hooks.coverage_tables_stale = coverage_absent;
}

// The constructor fills the table before main starts. Static constructors in other source files
// cannot rely on it, because their order relative to this one is not fixed.
static struct run_hooks_setup {
    run_hooks_setup() { run_hooks_reset(); }
} run_hooks_setup_;

// Puts the run state back to its starting values. The hook table and the recorded stop position
// are left as they are.
void run_control_reset(void)
{
    stop_time = END_OF_TIME;
    pending_stop_time = -1;
    stop_time_active = 1;
    step_mode = step_over = rearm_pending = run_active = 0;
    stop_command_seen = 0;
    break_reported = 1;
    free(pending_bp_command);
    pending_bp_command = nullptr;
    fatal_stop = 0;
    command_error_count = 0;
    last_async_status = 0;
    quit_state = 0;
    bp_global_enable = 1;
    run_intercepts = quit_intercepts = restart_intercepts = cmd_intercepts{};
    // A negative length marks it as not taken, so the next run_length_ticks reads the run settings
    // again.
    run_length_set(-1);
}

// ------------------------------------------------------------ scheduler

void sched_set_stop_time(int64_t time)
{
    tvrTime64T t = mk64(time);
    run_requested_end = t;
    schedule_run_end(t.lo, t.hi);
    run_has_end_time = 1;
}

int sched_has_stop_time(void)
{
    // Without automata the kernel is not asked about an end event at all.
    return automata && end_run_pending();
}

void sched_clear_stop_time(void)
{
    if (automata)
        reset_end_run_event();
    run_has_end_time = 0;
}

// ------------------------------------------------------------ run length

static int64_t length_ticks = -1;   // -1: not taken yet
static int length_resolution = 6;

// Converts a tick count between two resolutions given as powers of ten. 5 ticks from 6 to 3 become
// 5000; 1234 ticks from 3 to 6 become 1, since the remainder is cut off. Zero and negative counts
// come back unchanged, which keeps the -1 marker intact.
int64_t rescale_ticks(int64_t ticks, int from, int to)
{
    if (ticks <= 0 || from == to)
        return ticks;
    // Tick lengths are powers of ten femtoseconds, so the factor is an
    // exact power of ten; a product past the largest time is held there.
    int64_t result = ticks;
    if (from > to) {
        for (int i = 0; i < from - to; i++) {
            // The test comes before the multiplication, so the product cannot overflow.
            if (result > END_OF_TIME / 10)
                return END_OF_TIME;
            result *= 10;
        }
    } else {
        for (int i = 0; i < to - from && result; i++)
            result /= 10;
    }
    return result;
}

void run_length_set(int64_t ticks)
{
    length_ticks = ticks;
    // A tick count means nothing without its resolution, so the two are stored together and
    // run_length_ticks can convert later.
    length_resolution = time_resolution;
}

// Takes the default run length from the settings on first use and converts it if the resolution
// has changed since it was stored. The answer is at least 1.
int64_t run_length_ticks(void)
{
    if (length_ticks < 0) {
        tvrTime64T t = {100, 0};
        const char *text = run_settings.run_length[0] ? run_settings.run_length : "100";
        // Text that does not parse, or gives zero or less, falls back to 100 ticks.
        if (time_parse(text, &t) <= 0 || t64(t) <= 0)
            t = tvrTime64T{100, 0};
        run_length_set(t64(t));
    }
    if (length_resolution != time_resolution) {
        length_ticks = rescale_ticks(length_ticks, length_resolution, time_resolution);
        length_resolution = time_resolution;
        // Converting to a coarser resolution can leave nothing: 50 ticks from 3 to 6 go 5, then 0,
        // and the length becomes 100 instead of a run that goes nowhere.
        if (length_ticks < 1)
            length_ticks = 100;
    }
    return length_ticks;
}

// ------------------------------------------------------------ stop position

void record_stop_position(const char *file, long line, int vhdl)
{
    // A Tcl_DString has to be initialised once before its length may be set; later calls reuse its
    // storage.
    if (!stop_position_ready) {
        Tcl_DStringInit(&stop_position);
        stop_position_ready = 1;
    }
    Tcl_DStringSetLength(&stop_position, 0);
    free(stop_position_file);
    stop_position_file = nullptr;
    if (file && *file) {
        Tcl_DStringAppendElement(&stop_position, file);
        stop_position_file = strdup(file);
    } else {
        Tcl_DStringAppend(&stop_position, "{}", 2);
    }
    char number[32];
    snprintf(number, sizeof number, "%ld", line);
    Tcl_DStringAppendElement(&stop_position, number);
    Tcl_DStringAppendElement(&stop_position, vhdl ? "1" : "0");
    // The lines of the file's breakpoints (none while the list is empty).
    Tcl_DStringStartSublist(&stop_position);
    Tcl_DStringEndSublist(&stop_position);
}

// The string stays owned here and is valid until the next record_stop_position. It is null when
// the last stop had no file.
const char *stop_position_file_name(void)
{
    return stop_position_file;
}

const char *stop_position_text(void)
{
    return stop_position_ready ? Tcl_DStringValue(&stop_position) : "";
}

// ------------------------------------------------------------ the driver

void run_report_fatal(char *buffer)
{
    const char *file = "";
    long line = 0;
    int vhdl = 0;
    run_hooks.current_location(&file, &line, &vhdl);
    // From here on run_drive refuses to enter the kernel, until run_control_reset clears the flag.
    fatal_stop = 1;
    record_stop_position(file, line, vhdl);
    snprintf(buffer, RUN_MESSAGE_SIZE, "Fatal error at %s line %ld\n", file, line);
}

// After a run: the environment and process of the stopping process.
static void follow_current_process(void)
{
    // With no active process the listeners are not called, so the environment and process they
    // hold stay as they were.
    process_rec *p = active_process_head();
    if (!p)
        return;
    cb_list_call_arg(&env_change_hooks, run_hooks.process_scope(p));
    cb_list_call_arg(&process_change_hooks, p);
}

static void record_position_no_file(void)
{
    record_stop_position(nullptr, 0, 0);
}

// Performs one complete run with the stop time and step flags already set by the caller. buffer
// must hold RUN_MESSAGE_SIZE bytes and is made empty first. The answer is 0 for a run that ended
// or completed a step, 1 for a break or requested stop, and 2 for a fatal error, the iteration
// limit or a recursive call; a run refused after an earlier fatal error and an unknown status also
// answer 0, with a message.
int run_drive(char *buffer)
{
    buffer[0] = 0;
    // The refusal comes before any flag is touched, so the run already in progress keeps its
    // state.
    if (run_active) {
        rt_report(3, "A RUN command was executed recursively");
        return 2;
    }
    run_active = 1;
    rearm_pending = 0;
    stop_command_seen = 0;
    run_hooks.coverage_tables_stale();
    break_reported = 1;

    // A plain step stops at the next statement anyway and goes without breakpoints. A step over
    // takes the other branch, so that breakpoints can stop it on the way.
    if (step_mode && !step_over) {
        cb_list_call(&step_resume_hooks);
    } else {
        cb_list_call(&run_start_hooks);
        if (run_hooks.bp_count() > 0 && bp_global_enable) {
            if (active_process_head()) {
                const char *file;
                long line;
                int vhdl;
                run_hooks.current_location(&file, &line, &vhdl);
            } else {
                // With no active process there is no statement to step over, so this becomes a run
                // with the breakpoints armed at once.
                step_over = 0;
            }
            if (active_process_head() && !step_over) {
                // The process may be standing on a statement that has a breakpoint, and arming now
                // could stop the run where it already is. One step is taken first, and the
                // breakpoints go in when the kernel returns from it.
                step_mode = 1;
                rearm_pending = 1;
            } else {
                run_hooks.bp_insert_all();
            }
        }
    }

    int result = 0;
    for (;;) {
        // This is tested before each entry to the kernel, so it also catches a fatal stop raised
        // during the first step.
        if (fatal_stop) {
            snprintf(buffer, RUN_MESSAGE_SIZE, "Cannot continue because of fatal error.");
            command_error_count++;
            result = 0;
            break;
        }
        // The mode at entry is kept because step_mode may change before the status is judged, and
        // it decides whether a step status is a finished step or a break.
        int stepping = step_mode;
        uint32_t status = run_hooks.kernel_run();
        // A break inside the switch leaves just the switch; this flag is what tells the loop to
        // enter the kernel again.
        int again = 0;
        switch (status) {
        case RUN_OK:
            // The first step ended with no statement reached (its process
            // waited): the breakpoints are armed and the run goes on; a run
            // at its end comes back at once.
            if (rearm_pending) {
                rearm_pending = 0;
                step_mode = step_over;
                run_hooks.bp_insert_all();
                again = 1;
                break;
            }
            cb_list_call_arg(&run_stop_hooks, nullptr);
            record_position_no_file();
            result = 0;
            break;
        case RUN_BREAKPOINT:
        case RUN_BREAK_CODE:
            cb_list_call_arg(&run_stop_hooks, nullptr);
            run_hooks.run_report_break(buffer);
            result = 1;
            break;
        case RUN_STEP:
        case RUN_BUILTIN_STEP:
        case RUN_STEP_OVER_END:
            if (rearm_pending) {
                rearm_pending = 0;
                // rearm_pending was set with step_over clear, so unless a callback changed it,
                // this returns the kernel to running freely after the single step.
                step_mode = step_over;
                run_hooks.bp_insert_all();
                again = 1;
                break;
            }
            cb_list_call_arg(&run_stop_hooks, nullptr);
            if (stepping) {
                const char *file = "";
                long line = 0;
                int vhdl = 0;
                // A step that stopped at a statement asks for the current location; the two other
                // step statuses ask for the last one.
                if (status == RUN_STEP)
                    run_hooks.current_location(&file, &line, &vhdl);
                else
                    run_hooks.last_location(&file, &line, &vhdl);
                record_stop_position(file, line, vhdl);
                result = 0;
            } else {
                run_hooks.run_report_break(buffer);
                result = 1;
            }
            break;
        case RUN_ITERATION_LIMIT:
            cb_list_call_arg(&run_stop_hooks, nullptr);
            // Truncated delays may have become zero and so cause the endless iterations, which is
            // why the message then points to the time resolution setting. Either way the result is
            // 2, but unlike a fatal error it does not raise command_error_count.
            if (delays_truncated)
                snprintf(buffer, RUN_MESSAGE_SIZE, "%s%s\n",
                         "Iteration limit reached. Delays were truncated during elaboration,",
                         "so check the '-t' setting on the tarok command line.");
            else
                snprintf(buffer, RUN_MESSAGE_SIZE, "%s%s\n",
                         "Iteration limit reached. Possible zero delay oscillation. ",
                         "See the manual.");
            result = 2;
            break;
        case RUN_FATAL:
            cb_list_call_arg(&run_stop_hooks, nullptr);
            run_report_fatal(buffer);
            command_error_count++;
            result = 2;
            break;
        case RUN_FOREIGN_HALT:
            cb_list_call_arg(&run_stop_hooks, nullptr);
            snprintf(buffer, RUN_MESSAGE_SIZE, "Simulation halt requested by foreign interface");
            result = 1;
            break;
        case RUN_STOP_REQUESTED:
            cb_list_call_arg(&run_stop_hooks, nullptr);
            snprintf(buffer, RUN_MESSAGE_SIZE, "Simulation stop requested");
            result = 1;
            break;
        case RUN_QUIET_STOP:
            cb_list_call_arg(&run_stop_hooks, nullptr);
            result = 1;
            break;
        default:
            snprintf(buffer, RUN_MESSAGE_SIZE, "Bad return status: %d\n", (int)status);
            result = 0;
            break;
        }
        if (!again)
            break;
    }

    // Cleared before the callbacks below, so a run started from one of them is not refused as
    // recursive.
    run_active = 0;
    run_hooks.bp_remove_all();
    // Both step flags last for one run, and whoever wants another step has to set them again.
    step_mode = 0;
    step_over = 0;
    run_hooks.log_flush();
    follow_current_process();
    cb_list_call_arg(&run_end_hooks, nullptr);
    return result;
}

// ------------------------------------------------------------ commands

static int no_design(Tcl_Interp *interp)
{
    if (root_region)
        return 0;
    Tcl_SetResult(interp, (char *)"Error:  No Design!", TCL_STATIC);
    return 1;
}

static int64_t now_ticks(void)
{
    return t64(now);
}

// Turns a length into an absolute time. At time 1000 a length of 100 gives 1100; a sum that
// overflows or is negative gives END_OF_TIME.
static int64_t stop_after(int64_t length)
{
    int64_t t;
    if (__builtin_add_overflow(now_ticks(), length, &t) || t < 0)
        return END_OF_TIME;
    return t;
}

static void append_line(std::string &message, const char *text)
{
    if (!message.empty())
        message += "\n";
    message += text;
}

// Adds the interpreter's result and the driver's message to the message
// text (step 6 of a run command).
static void collect_message(Tcl_Interp *interp, std::string &message, const char *driver)
{
    if (!message.empty())
        message += "\n";
    const char *result = Tcl_GetStringResult(interp);
    if (*result) {
        message += result;
        message += "\n";
    }
    message += driver;
    Tcl_ResetResult(interp);
}

static int run_answer(Tcl_Interp *interp, int result, const std::string &message)
{
    // Lines end without a trailing newline in the message element.
    std::string text = message;
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    char code[8];
    snprintf(code, sizeof code, "%d", result);
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    Tcl_DStringAppendElement(&ds, code);
    Tcl_DStringAppendElement(&ds, text.c_str());
    if (pending_bp_command)
        Tcl_DStringAppendElement(&ds, pending_bp_command);
    else
        Tcl_DStringAppend(&ds, " {}", 3);
    // This moves the string into the interpreter and leaves ds empty, so there is nothing to free.
    Tcl_DStringResult(interp, &ds);
    transcript_flush();
    return TCL_OK;
}

// Makes the scheduler agree with stop_time and stop_time_active. It must come before each
// run_drive, or the kernel would keep the end set for the previous run.
static void hand_stop_time(void)
{
    if (stop_time_active)
        sched_set_stop_time(stop_time);
    else if (sched_has_stop_time())
        sched_clear_stop_time();
    else
        run_has_end_time = 0;
}

// Appends "Next activity is in ..." (or notes that nothing is left); 1
// when stepping can go on.
static int next_activity_line(std::string &message, int stepping)
{
    int64_t t = next_event_time64();
    if (t < 0) {
        if (stepping)
            append_line(message, "Nothing left to do");
        return 0;
    }
    // With the time at 50 and the next event at 80, the line reports 30 ticks. An event at the
    // current time adds no line but still answers 1.
    if (t > now_ticks()) {
        std::string line = "Next activity is in ";
        line += time_to_string(mk64(t - now_ticks()), TIME_FMT_LARGEST_UNIT);
        line += ".";
        append_line(message, line.c_str());
    }
    return 1;
}

enum run_mode { MODE_RUN, MODE_CONTINUE, MODE_STEP };

// The common body of the three commands. Run and continue settle an end time and share one loop;
// step reads its own arguments and has a loop further down. Errors in the arguments return
// TCL_ERROR, while the outcome of a run goes through run_answer.
static int run_command(Tcl_Interp *interp, run_mode mode, int argc, const char **argv)
{
    if (no_design(interp))
        return TCL_ERROR;
    // Dropped before the run, so the answer can carry just a command stored during this one.
    free(pending_bp_command);
    pending_bp_command = nullptr;
    stop_time_active = 1;
    std::string message;
    char buffer[RUN_MESSAGE_SIZE];
    int result = 0;

    if (mode == MODE_RUN) {
        int64_t length = run_length_ticks();
        int relative = 1;
        int stepping = 0;
        Tcl_ResetResult(interp);
        // The case numbers below follow the order of these names, from 1 for "all" to 5 for
        // "continue". Zero means the word is not an option and is read as a time.
        int option = argc > 1 ? tcl_get_option(interp, argv[1], "all", "next", "step", "over",
                                               "continue", (char *)nullptr)
                              : 0;
        if (option < 0)
            return TCL_ERROR;
        if (option > 0 && argc > 2) {
            Tcl_SetResult(interp, (char *)"extra tokens in command", TCL_STATIC);
            return TCL_ERROR;
        }
        switch (option) {
        case 1:   // -all
            stop_time_active = 0;
            stop_time = END_OF_TIME;
            relative = 0;
            break;
        case 2: { // -next
            int64_t t = next_event_time64();
            if (t < 0) {
                Tcl_SetResult(interp, (char *)"Nothing left to do.", TCL_STATIC);
                // A zero length puts the stop time at the current time. The text just set stays in
                // the interpreter, from where collect_message picks it up.
                length = 0;
            } else {
                length = t - now_ticks();
            }
            break;
        }
        // The stop time is still set from the default run length, so a step ends there if no
        // statement comes first.
        case 3:   // -step
            stepping = 1;
            break;
        case 4:   // -over
            stepping = 1;
            step_over = 1;
            break;
        case 5:   // -continue
            // The stop time is already absolute here and must not have the current time added to
            // it.
            relative = 0;
            if (pending_stop_time >= 0) {
                if (pending_stop_time > stop_time)
                    stop_time = pending_stop_time;
            } else {
                stop_time_active = 0;
                stop_time = END_OF_TIME;
            }
            break;
        default:
            if (argc == 2 || argc == 3) {
                std::string text = argv[1];
                // A time may be written as one word or two: "10" and "ns" are joined to "10 ns"
                // before parsing.
                if (argc == 3) {
                    text += " ";
                    text += argv[2];
                }
                tvrTime64T t = {0, 0};
                tvrTime64T n = now;
                if (parse_time_arg(interp, text.c_str(), &t, n.lo, n.hi))
                    return TCL_ERROR;
                length = t64(t);
            } else if (argc > 3) {
                Tcl_SetResult(interp, (char *)"extra tokens in command", TCL_STATIC);
                return TCL_ERROR;
            }
            break;
        }
        if (relative)
            stop_time = stop_after(length);
        // Remembered for a later continue; an unbounded run stores -1, which makes that continue
        // unbounded too.
        pending_stop_time = stop_time_active ? stop_time : -1;
        step_mode = stepping;
    } else if (mode == MODE_CONTINUE) {
        if (argc > 1) {
            Tcl_SetResult(interp, (char *)"extra tokens in command", TCL_STATIC);
            return TCL_ERROR;
        }
        step_mode = 0;
        // Stepping can move stop_time past the end of the last run. After a run to 100 and a step
        // that moved it to 120, the old end lies behind, so continue runs without an end.
        if (pending_stop_time >= 0 && pending_stop_time >= stop_time) {
            stop_time = pending_stop_time;
        } else {
            stop_time_active = 0;
            stop_time = END_OF_TIME;
        }
    }

    if (mode != MODE_STEP) {
        for (;;) {
            // Repeated on each pass, because resuming after an unreported breakpoint may have
            // changed the stop time or removed it.
            hand_stop_time();
            result = run_drive(buffer);
            collect_message(interp, message, buffer);
            // A breakpoint that was reached but not reported (another
            // instance, a false condition) lets the run go on.
            if (stop_command_seen || break_reported || result != 1)
                break;
            step_mode = 0;
            if (pending_stop_time >= 0 && pending_stop_time >= stop_time) {
                stop_time = pending_stop_time;
            } else {
                stop_time_active = 0;
                stop_time = END_OF_TIME;
            }
        }
        return run_answer(interp, result, message);
    }

    // Step mode.
    int over = 0;
    long count = 1;
    int arg = 1;
    if (arg < argc && argv[arg][0] == '-') {
        Tcl_ResetResult(interp);
        int option = tcl_get_option(interp, argv[arg], "over", (char *)nullptr);
        if (option < 0)
            return TCL_ERROR;
        over = 1;
        arg++;
    }
    if (arg < argc) {
        char *end = nullptr;
        count = strtol(argv[arg], &end, 10);
        // An empty word or anything left after the digits is an error, so "5x" is refused.
        if (!*argv[arg] || *end) {
            Tcl_ResetResult(interp);
            Tcl_AppendResult(interp, "Error: expected number. Found ", argv[arg], ".",
                             (char *)nullptr);
            return TCL_ERROR;
        }
        // The count is accepted from 2 upwards; a single step is written without a number.
        if (count <= 1 || arg + 1 < argc) {
            Tcl_SetResult(interp, (char *)"extra tokens in command", TCL_STATIC);
            return TCL_ERROR;
        }
    }
    Tcl_ResetResult(interp);
    for (long step = 0; step < count; step++) {
        // run_drive clears both flags at its end, so each step sets them anew.
        step_over = over;
        step_mode = 1;
        int64_t t = next_event_time64();
        // An event at the current time needs no end time. A next event beyond the stop time moves
        // it out: with the stop at 100 and the event at 130 it becomes 130, or the step would end
        // before reaching any statement.
        if (t == now_ticks()) {
            stop_time_active = 0;
            stop_time = now_ticks();
        } else if (t > stop_time) {
            stop_time = t;
        } else if (t < 0 && pending_stop_time < 0) {
            stop_time_active = 0;
        }
        hand_stop_time();
        result = run_drive(buffer);
        collect_message(interp, message, buffer);
        // Removes the newline that ends the driver's text, so the activity line that follows is
        // not set off by a blank one.
        if (!message.empty() && message.back() == '\n')
            message.pop_back();
        if (stop_command_seen)
            break;
        if (!next_activity_line(message, 1))
            break;
        if (fatal_stop)
            break;
    }
    return run_answer(interp, result, message);
}

// Runs a command between its two optional callbacks. From the first, 0 lets the command proceed, 2
// means it has been dealt with and answers TCL_OK, and other values end it with that code. The
// second is called after a successful body; 0 keeps the body's result, and another value replaces
// both status and result.
int run_intercepted(const cmd_intercepts *pair, Tcl_CmdProc *body, ClientData data,
                    Tcl_Interp *interp, int argc, const char **argv)
{
    if (pair->before) {
        int rc = pair->before(data, interp, argc, argv);
        if (rc == 2)
            return TCL_OK;
        if (rc == 1)
            return TCL_ERROR;
        if (rc != 0)
            return rc;
    }
    int rc = body(data, interp, argc, argv);
    if (rc == TCL_OK && pair->after) {
        Tcl_Obj *saved = Tcl_GetObjResult(interp);
        // The extra reference keeps the body's result alive while the callback sets results of its
        // own, which would otherwise release it.
        Tcl_IncrRefCount(saved);
        int after = pair->after(data, interp, argc, argv);
        if (after == 0)
            Tcl_SetObjResult(interp, saved);
        else
            rc = after;
        Tcl_DecrRefCount(saved);
    }
    return rc;
}

static int run_body(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    return run_command(interp, MODE_RUN, argc, argv);
}
static int continue_body(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    return run_command(interp, MODE_CONTINUE, argc, argv);
}
static int step_body(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    return run_command(interp, MODE_STEP, argc, argv);
}

// The command word becomes the mode's name before the intercepts see it.
static int intercepted_run(Tcl_CmdProc *body, const char *word, ClientData data, Tcl_Interp *interp,
                           int argc, const char **argv)
{
    // The words are copied so that the caller's array is not changed, with one more place for the
    // closing null. The array is freed after the call, so a callback must not keep it.
    const char **words = (const char **)malloc(sizeof(char *) * (argc + 1));
    for (int i = 0; i < argc; i++)
        words[i] = argv[i];
    words[argc] = nullptr;
    words[0] = word;
    int rc = run_intercepted(&run_intercepts, body, data, interp, argc, words);
    free(words);
    return rc;
}

int tvr_run_cmd(ClientData data, Tcl_Interp *interp, int argc, const char **argv)
{
    return intercepted_run(run_body, "run", data, interp, argc, argv);
}

int tvr_continue_cmd(ClientData data, Tcl_Interp *interp, int argc, const char **argv)
{
    return intercepted_run(continue_body, "continue", data, interp, argc, argv);
}

int tvr_step_cmd(ClientData data, Tcl_Interp *interp, int argc, const char **argv)
{
    return intercepted_run(step_body, "step", data, interp, argc, argv);
}

void run_set_intercepts(cmd_intercept_fn before, cmd_intercept_fn after)
{
    run_intercepts = {before, after};
}
void quit_set_intercepts(cmd_intercept_fn before, cmd_intercept_fn after)
{
    quit_intercepts = {before, after};
}
void restart_set_intercepts(cmd_intercept_fn before, cmd_intercept_fn after)
{
    restart_intercepts = {before, after};
}
int get_quit_state(void) { return quit_state; }
void set_quit_state(int word) { quit_state = word; }

// ------------------------------------------------------------ asynchronous runs

void run_prepare(void)
{
    stop_command_seen = 0;
    break_reported = 1;
    step_over = 0;
    cb_list_call(&run_start_hooks);
    if (run_hooks.bp_count() > 0 && bp_global_enable) {
        if (!active_process_head()) {
            run_hooks.bp_insert_all();
        } else {
            const char *file;
            long line;
            int vhdl;
            run_hooks.current_location(&file, &line, &vhdl);
            step_mode = 1;
            rearm_pending = 1;
        }
    }
}

// Enters the kernel again just for the first step that run_prepare asked for. A later step status
// is turned into RUN_BREAK_CODE, and a fatal stop overrides whatever the kernel returned. If
// fatal_stop is set on entry, the kernel is not called.
int run_until_stop(void)
{
    int status = RUN_FATAL;
    while (!fatal_stop) {
        status = (int)run_hooks.kernel_run();
        if (status != RUN_STEP && status != RUN_BUILTIN_STEP)
            break;
        if (!rearm_pending) {
            status = RUN_BREAK_CODE;
            break;
        }
        step_mode = 0;
        rearm_pending = 0;
        run_hooks.bp_insert_all();
    }
    if (fatal_stop)
        status = RUN_FATAL;
    last_async_status = status;
    return status;
}

// Takes one asynchronous step and leaves its status for run_complete. As in the step command, a
// stop time that lies before the next event is moved out to that event.
int run_step(int over)
{
    stop_time_active = 1;
    step_over = over;
    step_mode = 1;
    int64_t t = next_event_time64();
    if (t >= 0 && t == now_ticks()) {
        stop_time_active = 0;
        stop_time = now_ticks();
    } else if (t > stop_time) {
        stop_time = t;
    }
    last_async_status = (int)run_hooks.kernel_run();
    return last_async_status;
}

// Closes an asynchronous run. It reports to the transcript instead of answering with a list, and
// it relies on last_async_status, so it must follow run_until_stop or run_step.
void run_complete(void)
{
    char buffer[RUN_MESSAGE_SIZE];
    buffer[0] = 0;
    cb_list_call_arg(&run_stop_hooks, nullptr);
    run_hooks.bp_remove_all();
    switch (last_async_status) {
    case RUN_OK:
        record_position_no_file();
        break;
    case RUN_FATAL:
        run_report_fatal(buffer);
        transcript_printf("%s", buffer);
        command_error_count++;
        break;
    case RUN_FOREIGN_HALT:
        run_hooks.gui_send_command("SetCmdInterrupt");
        transcript_printf("Simulation halt requested by foreign interface\n");
        break;
    case RUN_STOP_REQUESTED:
        transcript_printf("STOP command executed in WHEN body\n");
        break;
    case RUN_QUIET_STOP:
        run_hooks.gui_send_command("SetCmdInterrupt");
        break;
    case RUN_BREAKPOINT:
    case RUN_STEP:
    case RUN_BREAK_CODE:
    case RUN_BUILTIN_STEP:
        run_hooks.run_report_break(buffer);
        transcript_printf("%s\n", buffer);
        break;
    default:   // 1, 4, 12 and any other value: nothing
        break;
    }
    // Cleared after the report, so the next run does not start in step mode.
    step_mode = 0;
    step_over = 0;
    run_hooks.log_flush();
    follow_current_process();
    cb_list_call_arg(&run_end_hooks, nullptr);
    run_hooks.gui_request("kernel_sync");
    // In batch mode the shell is not asked to update after the run.
    if (!run_hooks.batch_mode())
        run_hooks.gui_request("update_from_run");
    run_hooks.gui_notify("FlushEvents");
    run_hooks.gui_notify("FlushEvents");
}

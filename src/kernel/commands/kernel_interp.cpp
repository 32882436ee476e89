/*
 * Builds the kernel's Tcl interpreter and gives the command layer its shared option parsing and
 * echoing evaluation, along with small commands that mostly pass work on to run control, the
 * project file or a hook table. Creation runs in a fixed order: Tcl itself, then the
 * initialisation script, then the kernel's commands and settings, and last the callbacks tying
 * this code to context changes, restarts and process control. Those callbacks keep the current
 * environment in step with the design, and the break command reads it to tell whether a design is
 * loaded. Handlers leave their text in the interpreter result and report through the Tcl return
 * code.
 */
#include "kernel/commands/kernel_interp.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "kernel/commands/breakpoints.h"

#include "kernel/commands/command_table.h"
#include "kernel/commands/kernel_hook_lists.h"
#include "kernel/commands/process_queries.h"
#include "kernel/commands/run_control.h"
#include "kernel/commands/settings.h"
#include "kernel/commands/transcript_output.h"
#include "kernel/core/assert_msg.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/process.h"
#include "kernel/load/libmap/ini_file.h"
#include "kernel/load/startup/options.h"
#include "kernel/util/callback_lists.h"

Tcl_Interp *kernel_interp = nullptr;
const char *kernel_argv0 = "tarok";
int eval_echo_flag = 1;

// ------------------------------------------------------------ hooks

static void load_break_not_built(void)
{
    // NOT-BUILT: the design loader's break flag; the kernel program sets it.
    routine_not_built("load_break");
}

// Both entries start with a callable default, so the commands call through the table without a
// null check; whoever replaces an entry must keep it non-null.
interp_hooks_t interp_hooks = {kernel_debug_command, load_break_not_built};

void interp_hooks_reset(void)
{
    interp_hooks.kernel_debug_command = kernel_debug_command;
    interp_hooks.load_break = load_break_not_built;
}

// ------------------------------------------------------------ options

int tcl_get_option(Tcl_Interp *interp, const char *word, ...)
{
    // A null or dashless word is not an error: 0 tells the caller to treat it as an ordinary
    // argument, with the result left untouched.
    if (!word || word[0] != '-')
        return 0;
    const char *text = word + 1;
    if (!*text) {
        Tcl_ResetResult(interp);
        Tcl_SetResult(interp, (char *)"Expected option after '-'", TCL_STATIC);
        return -1;
    }
    size_t length = strlen(text);
    va_list ap;
    va_start(ap, word);
    int place = 0;
    int found = -1;
    // The first match wins, so the order of the names matters. With the names "repeat", "restart",
    // the word "-RE" gives 1 and "-res" gives 2. A name that is a prefix of a later one should
    // come first, or its full spelling selects the longer name.
    for (const char *name = va_arg(ap, const char *); name; name = va_arg(ap, const char *)) {
        place++;
        if (strlen(name) >= length && strncasecmp(name, text, length) == 0) {
            found = place;
            break;
        }
    }
    va_end(ap);
    if (found < 0) {
        Tcl_ResetResult(interp);
        Tcl_AppendResult(interp, "Unknown option: ", text, (char *)nullptr);
    }
    return found;
}

// ------------------------------------------------------------ evaluation

int eval_and_echo(Tcl_Interp *interp, const char *script, int global, int record)
{
    if (!script || !*script)
        return TCL_OK;
    // The flag is sampled before the script runs, so nothing the script does to it changes whether
    // this evaluation echoes.
    int echo = eval_echo_flag;
    int rc;
    // Recording takes precedence over the global flag, and Tcl_RecordAndEval itself evaluates at
    // global level, so global matters only when record is 0.
    if (record)
        rc = Tcl_RecordAndEval(interp, script, 0);
    else if (global)
        rc = Tcl_EvalEx(interp, script, -1, TCL_EVAL_GLOBAL);
    else
        rc = Tcl_EvalEx(interp, script, -1, 0);
    eval_echo_flag = 1;
    if (!echo)
        return rc;
    const char *result = Tcl_GetStringResult(interp);
    if (!*result)
        return rc;
    // An error whose result is exactly "0" is not written out, yet its code still reaches the
    // caller.
    if (rc == TCL_ERROR) {
        if (strcmp(result, "0") != 0) {
            transcript_printf("ERROR: %s\n", result);
            return rc;
        }
        return rc;
    }
    // A leading brace is taken as the start of a list: "{a b} c" is written as the two lines "a b"
    // and "c". Text that does not parse as a list makes this return TCL_ERROR even when the script
    // itself succeeded.
    if (result[0] == '{') {
        int count = 0;
        const char **elements = nullptr;
        if (Tcl_SplitList(nullptr, result, &count, &elements) != TCL_OK)
            return TCL_ERROR;
        for (int i = 0; i < count; i++)
            transcript_write_line(elements[i], (int)strlen(elements[i]));
        // Tcl_SplitList puts the pointer array and the strings in one block, so this single call
        // frees all the elements.
        Tcl_Free((char *)elements);
    } else {
        transcript_write_line(result, (int)strlen(result));
    }
    return rc;
}

// ------------------------------------------------------------ commands

int tvr_system_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    // The words are the user's command line, run as such: running it is
    // the command's purpose.
    char *text = Tcl_Merge(argc - 1, argv + 1);
    // Flushes every open output stream first, so text the kernel has buffered appears before the
    // output of the child.
    fflush(nullptr);
    // The exit status is dropped: the Tcl command returns ok with an empty result even when the
    // shell command fails.
    int status = system(text);
    (void)status;
    Tcl_Free(text);
    Tcl_ResetResult(interp);
    return TCL_OK;
}

int tvr_kcmd_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    char *text = Tcl_Merge(argc - 1, argv + 1);
    // The text is freed as soon as the hook returns, so a receiver that needs it later must copy
    // it.
    interp_hooks.kernel_debug_command(text);
    Tcl_Free(text);
    Tcl_ResetResult(interp);
    return TCL_OK;
}

int tvr_stop_cmd(ClientData, Tcl_Interp *, int, const char **)
{
    // The flag is set on every call, but the stop hooks are called from here only while no
    // breakpoint command is pending.
    stop_command_seen = 1;
    if (!pending_bp_command)
        cb_list_call_arg(&run_stop_hooks, nullptr);
    return TCL_OK;
}

int tvr_SetCurrentProject_cmd(ClientData, Tcl_Interp *, int argc, const char **argv)
{
    // A wrong word count is reported on stderr only; the script still sees ok and the project
    // stays as it was.
    if (argc == 2)
        ini_file_set(argv[1]);
    else
        fprintf(stderr, "tclprim_set_current_project: %d\n", argc);
    return TCL_OK;
}

int tvr_ClearCurrentProject_cmd(ClientData, Tcl_Interp *, int, const char **)
{
    ini_file_forget();
    return TCL_OK;
}

int tvr_tarok_break_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    if (!current_environment) {
        Tcl_SetResult(interp, (char *)"No design loaded.", TCL_STATIC);
        return TCL_ERROR;
    }
    // During a load the request goes to the loader's hook; otherwise it is a stop request to run
    // control.
    if (loading_flag)
        interp_hooks.load_break();
    else
        request_stop();
    return TCL_OK;
}

// TCL_STATIC makes Tcl keep the pointer without copying, so the text must outlive the result;
// string literals do.
static int static_result(Tcl_Interp *interp, const char *text)
{
    Tcl_SetResult(interp, (char *)text, TCL_STATIC);
    return TCL_OK;
}

int tarokVersion_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    return static_result(interp, "2000.11");
}

const char *kernel_version_id(void) { return "5.4e"; }

int tarokId_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    return static_result(interp, kernel_version_id());
}

int tarokDate_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    return static_result(interp, "Oct 27 2000");
}

int tarokVersionString_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    // TCL_VOLATILE makes Tcl copy the string at once, so the result does not depend on how long
    // the returned buffer stays valid.
    Tcl_SetResult(interp, (char *)version_string(), TCL_VOLATILE);
    return TCL_OK;
}

int tvr_unknown_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    Tcl_SetResult(interp, (char *)"kernelUnknownError", TCL_STATIC);
    return TCL_ERROR;
}

// ------------------------------------------------------------ creation

// The stored current environment follows every change of context.
static void store_environment(void *environment, void *)
{
    current_environment = (hier_rec *)environment;
}

// A restart, a new load and closing the design all end the design that
// ran: a fatal error of that run no longer holds, and its regions and
// processes are about to be freed, so neither stays current.
static void forget_ended_design(void *, void *)
{
    fatal_stop = 0;
    current_environment = nullptr;
    process_change_hooks.argument = nullptr;
}

static int run_command_in_progress(void)
{
    return run_active;
}

static void arm_breakpoints(void)
{
    // Looks the hook up at call time, so a later replacement in run_hooks takes effect without
    // binding again.
    run_hooks.bp_insert_all();
}

static void set_from_env(Tcl_Interp *interp, const char *var, const char *env)
{
    // An unset environment variable gives an empty Tcl variable, so scripts can read it without an
    // existence check.
    const char *value = getenv(env);
    Tcl_SetVar(interp, var, value ? value : "", TCL_GLOBAL_ONLY);
}

Tcl_Interp *kernel_tcl_init(const char *init_file)
{
    transcript_output_install();
    Tcl_FindExecutable(kernel_argv0);
    Tcl_Interp *interp = Tcl_CreateInterp();
    set_from_env(interp, "tcl_library", "TCL_LIBRARY");
    set_from_env(interp, "tclDefaultLibrary", "TCL_LIBRARY");
    set_from_env(interp, "tcl_pkgPath", "TAVREL_TCL");
    if (Tcl_Init(interp) != TCL_OK) {
        // TCL_LIBRARY names the suite's own script tree; when Tcl's script
        // library is not there, the one Tcl was built with is used, so
        // that history and the other library procedures work.
        std::string first = Tcl_GetStringResult(interp);
        const char *env = getenv("TCL_LIBRARY");
        // Copied before unsetenv, which may invalidate the pointer getenv gave; afterwards env
        // serves only as a test that the variable was set.
        std::string wanted = env ? env : "";
        unsetenv("TCL_LIBRARY");
        // The setting is removed from Tcl's env array and from both Tcl variables as well, so the
        // second Tcl_Init searches without it. The process environment gets it back afterwards,
        // whether or not that attempt succeeds.
        Tcl_UnsetVar2(interp, "env", "TCL_LIBRARY", TCL_GLOBAL_ONLY);
        Tcl_UnsetVar(interp, "tcl_library", TCL_GLOBAL_ONLY);
        Tcl_UnsetVar(interp, "tclDefaultLibrary", TCL_GLOBAL_ONLY);
        int rc = Tcl_Init(interp);
        if (env)
            setenv("TCL_LIBRARY", wanted.c_str(), 1);
        if (rc != TCL_OK)
            fprintf(stderr, "Tcl_Init Error 2: %s\n", Tcl_GetStringResult(interp));
    }
    Tcl_SetVar(interp, "tcl_interactive", "0", TCL_GLOBAL_ONLY);
    // Moves Tcl's own exit to texit, which leaves the name exit free; scripts reach the built-in
    // through the new name.
    Tcl_Eval(interp, "rename exit texit");
    Tcl_Eval(interp, "history keep 50");
    // Seventeen significant digits are enough for a double to survive conversion to text and back
    // unchanged.
    Tcl_Eval(interp, "set tcl_precision 17");
    Tcl_ResetResult(interp);

    // A null, empty, unreadable or over 255 character path is skipped without a message. The
    // script runs before the kernel's commands are registered, so it cannot call them at its top
    // level.
    if (init_file && *init_file && strlen(init_file) <= 255 && access(init_file, R_OK) == 0) {
        if (Tcl_EvalFile(interp, init_file) != TCL_OK)
            transcript_printf("WARNING: ERROR loading tcl init file: %s\n", Tcl_GetStringResult(interp));
        Tcl_ResetResult(interp);
    }
    register_kernel_commands(interp);
    settings_bind();
    cb_list_add(&env_change_hooks, store_environment, nullptr);
    cb_list_add(&restart_hooks, forget_ended_design, nullptr);
    process_hooks.run_command_active = run_command_in_progress;
    process_hooks.bp_insert_all = arm_breakpoints;
    breakpoints_bind();
    return interp;
}

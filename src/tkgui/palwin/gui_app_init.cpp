// Application initialisation of the main interpreter: the user
// interpreter, the command trace, the link, the shell's options, the
// linked variables, the forwarders and Ctrl-C.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <itcl.h>

#include "platform/signal_handlers.h"
#include "shared/text/time_commands.h"
#include "tkgui/palwin/gui_control_vars.h"
#include "tkgui/palwin/gui_datasets.h"
#include "tkgui/palwin/gui_flush.h"
#include "tkgui/palwin/gui_live_log.h"
#include "tkgui/palwin/gui_object_commands.h"
#include "tkgui/palwin/gui_options.h"
#include "tkgui/palwin/gui_sim_commands.h"
#include "tkgui/palwin/gui_live_symbols.h"
#include "tkgui/palwin/gui_virtual.h"
#include "tkgui/palwin/gui_wlf.h"
#include "tkgui/palwin/gui_start.h"
#include "tkgui/palwin/kernel_bridge.h"
#include "tkgui/palwin/macro_engine.h"
#include "tkgui/shm_channel.h"
#include "tkgui/tclrpc.h"

// Brings up the shell's two interpreters and ties them together. gui_app_init sets up the main
// interpreter, creates the user interpreter, registers the command groups and gives the user side
// forwarders, each of which evaluates its command in the main interpreter and hands back result
// and code. Ctrl-C takes two steps: the signal handler only sets flags and marks an async handler,
// which Tcl runs later at a point where scripts may be evaluated. The globals below are shared
// with scripts through linked variables, except the interrupt flag.
char *gui_ini_env_name = nullptr;
char *gui_default_ini_name = nullptr;
char *gui_ini_path = nullptr;
int   gui_tarok_quit = 0;
// Written from the signal handler, hence volatile: a loop that polls it must load it afresh each
// time.
volatile int gui_scan_interrupt = 0;

static FILE            *command_trace_file = nullptr;
static Tcl_AsyncHandler ctrl_c_handler = nullptr;

// Commands of the user interpreter that run the main interpreter's
// command of the same name.
static constexpr const char *forwarded_commands[] = {
    "TreeUpdate", "do_with_tree_disabled", "SetDefaultTree", "WaveActivateNextPane",
    "WaveRestoreCursors", "WaveRestoreZoom", "abort", "add", "alias", "batch_mode", "bd", "bp",
    "cd", "change", "closelog", "configure", "dataset", "delete", "describe", "destroy",
    "disablebp", "do", "drivers", "echo", "edit", "enablebp", "environment", "env", "exa",
    "examine", "exit", "find", "findExec", "force", "help", "history", "log", "lshift", "lsublis",
    "macro_option", "tvr_error_message", "tvr_message", ".main", "noforce", "nolog", "notepad",
    "nowhen", "onbreak", "onElabError", "onerror", "openlog", "pause", "printenv", "project", "pwd",
    "quietly", "quit", "radix", "report", "restart", "resume", "run", "searchlog", "shift", "show",
    "status", "step", "stop", "tabset", "tb", "transcript", "noview", "view", "virtual", "purrin",
    "lissen", "trasel", "vcd", "corra", "lokat", "mirax", "tarok", "tarok_break", "brondo",
    "vsource", "when", "where", "write", "addTime", "subTime", "mulTime", "divTime", "intToTime",
    "RealToTime", "eqTime", "neqTime", "ltTime", "gtTime", "lteTime", "gteTime", "scaleTime",
    "tarokDate", "tarokVersion", "tarokId", "ULVA_Convert::do", "ULVA_Convert::dofile",
    "coverage", "coverage_data", "coverage_enabled",
};
// Must be changed together with the table when a name is added or removed.
static_assert(sizeof forwarded_commands / sizeof forwarded_commands[0] == 109, "forwarder table");

const char *const *gui_forwarded_command_names(int *count)
{
    *count = (int)(sizeof forwarded_commands / sizeof forwarded_commands[0]);
    return forwarded_commands;
}

// Evaluates, in the main interpreter, the list of the words with the
// first replaced by the registered name, and copies the result back.
static int forward_command(ClientData data, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    // Built as a list so that each argument stays one word; a value with spaces or a $ is not
    // parsed a second time.
    Tcl_Obj *list = Tcl_NewListObj(0, nullptr);
    Tcl_IncrRefCount(list);
    Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj((const char *)data, -1));
    // Starts at 1 because the registered name replaces the word typed: if run is renamed to go in
    // the user interpreter, "go 100" still evaluates "run 100".
    for (int i = 1; i < objc; i++)
        Tcl_ListObjAppendElement(nullptr, list, objv[i]);
    // Evaluates at global level, so local variables of a calling procedure are out of reach for
    // the command.
    int code = Tcl_EvalObjEx(gui_main_interp, list, TCL_EVAL_GLOBAL);
    Tcl_DecrRefCount(list);
    // Done whatever the code is, so that an error message reaches the user interpreter as well.
    Tcl_SetObjResult(interp, Tcl_GetObjResult(gui_main_interp));
    return code;
}

// The name pointer itself becomes the client data, with no copy and no delete procedure, so it
// must outlive the command. String literals do.
void gui_add_forwarder(Tcl_Interp *user, const char *name)
{
    Tcl_CreateObjCommand(user, name, forward_command, (ClientData)name, nullptr);
}

static int command_trace(ClientData, Tcl_Interp *, int, const char *command, Tcl_Command, int objc,
                         Tcl_Obj *const objv[])
{
    // Writes the command's first word after substitution, then its source text. Without an open
    // file it does nothing, and TCL_OK lets the command go on.
    if (command_trace_file && objc > 0)
        fprintf(command_trace_file, "%s %s\n", Tcl_GetString(objv[0]), command);
    return TCL_OK;
}

static int ctrl_c_async(ClientData, Tcl_Interp *interp, int code)
{
    // Tcl passes no interpreter when none is active; the code must then go back unchanged.
    if (!interp)
        return code;
    const char *command = Tcl_GetVar(gui_main_interp, "sigIntCmd", TCL_GLOBAL_ONLY);
    if (!command)
        return code;
    Tcl_Obj *list = Tcl_NewListObj(0, nullptr);
    Tcl_IncrRefCount(list);
    // sigIntCmd goes in as a single word, so it must name one command, not a command with
    // arguments. That command receives the interrupted result and its code as two further words.
    Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(command, -1));
    Tcl_ListObjAppendElement(nullptr, list, Tcl_GetObjResult(interp));
    Tcl_ListObjAppendElement(nullptr, list, Tcl_NewIntObj(code));
    int status = Tcl_EvalObjEx(gui_main_interp, list, TCL_EVAL_GLOBAL);
    Tcl_DecrRefCount(list);
    // This status takes the place of the interrupted command's code, so the script decides whether
    // the work goes on or stops with an error.
    return status;
}

// Runs in signal context, where evaluating a script is not allowed; setting flags and
// Tcl_AsyncMark are.
static void ctrl_c_signal(int)
{
    macro_command_interrupt = 1;
    gui_scan_interrupt = 1;
    if (ctrl_c_handler)
        Tcl_AsyncMark(ctrl_c_handler);
}

// Tcl's library: the directory TCL_LIBRARY names when it holds this Tcl's
// library, else the library Tcl was built with. Tcl's own search tries
// them in that order when tcl_library is not fixed beforehand; fixing it
// to TCL_LIBRARY would fail the start for a directory of another Tcl.
static int init_interp(Tcl_Interp *interp)
{
    // Must come before Tcl_Init, whose start-up script adds these directories to the package
    // search path.
    if (const char *pkg = getenv("TAVREL_TCL"))
        Tcl_SetVar(interp, "tcl_pkgPath", pkg, TCL_GLOBAL_ONLY);
    return Tcl_Init(interp);
}

// Tcl frees the old text of a linked string when a script writes the variable, so the first value
// must come from Tcl_Alloc; a literal would break that.
static char *tcl_text(const char *text)
{
    char *copy = Tcl_Alloc((unsigned)strlen(text) + 1);
    strcpy(copy, text);
    return copy;
}

// Failures up to the link set-up return TCL_ERROR, while a bad option prints its message and ends
// the process with status 1.
int gui_app_init(Tcl_Interp *interp)
{
    // Set first, since the forwarders and the Ctrl-C handler evaluate in this interpreter.
    gui_main_interp = interp;
    // Fatal errors of the log library end the shell through its scripts.
    gui_wlf_install();
    if (init_interp(interp) != TCL_OK) {
        fprintf(stderr, "Error: Tcl initialization: %s\n", Tcl_GetStringResult(interp));
        return TCL_ERROR;
    }
    gui_user_interp = Tcl_CreateInterp();
    if (init_interp(gui_user_interp) != TCL_OK) {
        // The caller looks only at interp, so the user interpreter's message is copied there.
        Tcl_SetObjResult(interp, Tcl_GetObjResult(gui_user_interp));
        return TCL_ERROR;
    }
    if (const char *depth = getenv("TCL_CMD_TRACE")) {
        // Depth 1 traces top-level commands only. Text that is no number gives 0, which Tcl takes
        // as no limit.
        Tcl_CreateObjTrace(interp, atoi(depth), 0, command_trace, nullptr, nullptr);
        command_trace_file = fopen("tvrCmdTrace", "w");
    }
    // The class system's script library: ITCL_LIBRARY when given, else
    // the installed one (the Tcl library may have been moved).
    if (!getenv("ITCL_LIBRARY"))
        Tcl_SetVar2(interp, "env", "ITCL_LIBRARY", ITCL_SCRIPT_DIR, TCL_GLOBAL_ONLY);
    if (Itcl_Init(interp) != TCL_OK)
        return TCL_ERROR;
    char mode_text[8];
    // The width of two pads a one-digit mode with a blank, " 1" for 1, which matters to scripts
    // that compare it as a string.
    snprintf(mode_text, sizeof mode_text, "%2d", gui_mode_word);
    Tcl_SetVar2(interp, "tarokPriv", "batch_mode", mode_text, TCL_GLOBAL_ONLY);
    Tcl_SetVar(interp, "palwin_version", "5.4e", TCL_GLOBAL_ONLY);
    Tcl_SetVar(interp, "palwin_date", __DATE__, TCL_GLOBAL_ONLY);
    Tcl_SetVar2(interp, "tarokPriv", "guiRedirection", gui_flag ? "1" : "0", TCL_GLOBAL_ONLY);

    if (tvr_RPC_Init(interp, "U/I") != TCL_OK || shm_init(interp, "U/I") != TCL_OK)
        return TCL_ERROR;
    if (gui_parse_options(interp, gui_process_argc, gui_process_argv) != TCL_OK) {
        fprintf(stderr, "%s\n", Tcl_GetStringResult(interp));
        exit(1);
    }

    gui_kernel_bridge_register(interp, gui_user_interp);
    macro_engine_register(interp, gui_user_interp);
    gui_sim_commands_register(interp, gui_user_interp);
    gui_object_commands_register(interp);
    gui_live_symbols_register(interp);
    gui_virtual_register(interp);
    register_time_commands(interp);
    gui_datasets_register(interp);
    gui_live_log_register(interp);
    gui_flush_register(interp);

    // Text set before this point is kept. Empty text stands in for null, which Tcl would show to
    // scripts as "NULL".
    if (!gui_ini_env_name)
        gui_ini_env_name = tcl_text("");
    if (!gui_default_ini_name)
        gui_default_ini_name = tcl_text("");
    if (!gui_ini_path)
        gui_ini_path = tcl_text("");
    Tcl_LinkVar(interp, "tarokPriv(IniEnvName)", (char *)&gui_ini_env_name, TCL_LINK_STRING);
    Tcl_LinkVar(interp, "tarokPriv(DefaultIniName)", (char *)&gui_default_ini_name, TCL_LINK_STRING);
    Tcl_LinkVar(interp, "tarokPriv(ini)", (char *)&gui_ini_path, TCL_LINK_STRING);
    Tcl_LinkVar(interp, "tarokQuit", (char *)&gui_tarok_quit, TCL_LINK_INT);

    int count = 0;
    const char *const *names = gui_forwarded_command_names(&count);
    // Creating a command replaces one of the same name, so Tcl's own cd, pwd and exit in the user
    // interpreter give way to forwarders here.
    for (int i = 0; i < count; i++)
        gui_add_forwarder(gui_user_interp, names[i]);
    if (getenv("DEBUGULVA"))
        gui_add_forwarder(gui_user_interp, "InternalTclProDebugger");
    gui_control_vars_register(interp, gui_user_interp);

    Tcl_SetVar(interp, "tcl_rcFileName", "~/.tarokrc", TCL_GLOBAL_ONLY);
    // Created before the signal is installed, so that an early Ctrl-C finds a handler to mark; the
    // test keeps a second call from making another.
    if (!ctrl_c_handler)
        ctrl_c_handler = Tcl_AsyncCreate(ctrl_c_async, nullptr);
    plat_signal_install(PLAT_SIGINT, ctrl_c_signal);
    return TCL_OK;
}

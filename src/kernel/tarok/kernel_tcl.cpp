// The kernel's Tcl side at start-up: the environment of the script
// libraries, the interpreter with the kernel's commands, the unknown-command
// handler, the shell's client channel and the command loop on a stream.
#include "kernel/tarok/kernel_main.h"
#include "kernel/tarok/design_commands.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <tcl.h>
#include <unistd.h>

#include "kernel/load/libmap/ini_file.h"
#include "kernel/load/startup/arg_files.h"
#include "kernel/load/startup/options.h"
#include "kernel/load/startup/transcript.h"
#include "kernel/commands/checks.h"
#include "kernel/commands/breakpoints.h"
#include "kernel/commands/fe_link.h"
#include "kernel/commands/log_commands.h"
#include "kernel/commands/profile_command.h"
#include "kernel/commands/run_control.h"
#include "kernel/commands/simtime.h"
#include "kernel/commands/when.h"
#include "kernel/core/kernel_run.h"
#include "kernel/load/elab/elab_driver.h"
#include "kernel/util/callback_lists.h"
#include "kernel/util/kernel_utility.h"
#include "kernel/vhdl/user_file.h"
#include "tkgui/tclrpc.h"

// Puts NAME=value into the environment (a copy the environment keeps).
static void put_env(const char *name, const char *fmt, const char *dir, const char *version)
{
    char value[4096];
    snprintf(value, sizeof value, fmt, dir, version);
    setenv(name, value, 1);
}

static void register_program_commands(Tcl_Interp *interp);

// A break request during a design load ends the load.
static void load_break(void)
{
    startup_hooks.load_abort();
}

void tarok_tcl_init()
{
    char *tcl_dir = nullptr;
    const char *env = getenv("TAVREL_TCL");
    if (env) {
        tcl_dir = strdup(env);
    } else {
        const char *root = getenv("TAVREL");
        std::string dir = std::string(root ? root : ".") + "/../tcl";
        tcl_dir = strdup(dir.c_str());
        setenv("TAVREL_TCL", tcl_dir, 1);
    }
    put_env("TCL_LIBRARY", "%s/tcl%s", tcl_dir, "8.0");
    put_env("TK_LIBRARY", "%s/tk%s", tcl_dir, "8.0");
    put_env("TIX_LIBRARY", "%s/tix4.1", tcl_dir, "");
    put_env("ITCL_LIBRARY", "%s/itcl3.0", tcl_dir, "");
    put_env("ITK_LIBRARY", "%s/itk3.0", tcl_dir, "");
    put_env("TAROK_LIBRARY", "%s/tarok", tcl_dir, "");

    char init_file[256];
    ini_read_string("TCL_InitFile", startup_default("TCL_InitFile"), init_file, sizeof init_file);
    interp_hooks.load_break = load_break;
    // The design commands' rows of the command table.
    design_commands_register();
    // The profiler's rows and hooks (its walk ends at tvr_main's frame).
    profiler_bind(main_stack_base);
    kernel_interp = kernel_tcl_init(init_file);
    // Messages serve the event loop once the interpreter is there.
    output_hooks.kernel_service = kernel_service;
    register_program_commands(kernel_interp);

    if (Tcl_Eval(kernel_interp, "rename unknown tcl_unknown") != TCL_OK)
        fprintf(stderr, "could not redefine proc unknown: %s\n", Tcl_GetStringResult(kernel_interp));
    else
        Tcl_CreateCommand(kernel_interp, "unknown", tvr_unknown_cmd, nullptr, nullptr);

    if (tvr_RPC_Init(kernel_interp, "simulator") != TCL_OK)
        transcript_printf("tvr_RPC_Init: TCL_ERROR: %s\n", Tcl_GetStringResult(kernel_interp));
    // A bad link header counts as an error of the current command.
    rpc_error_count_word = &command_error_count;
    if (startup_options.link_kind == LINK_SHARED_MEMORY &&
        startup_hooks.pipe_channel_init(kernel_interp, "tarok") != TCL_OK)
        transcript_printf("Tcl_PipeInit: TCL_ERROR: %s\n", Tcl_GetStringResult(kernel_interp));
    free(tcl_dir);
}

// ---- The kernel's commands ----

static int quit_requested = 0;

static int QuitCmd(ClientData, Tcl_Interp *, int, Tcl_Obj *const[])
{
    quit_requested = 1;
    return TCL_OK;
}

// The link's connect and close procedure has changed the shell's channels:
// the client channel is the shell's first connection; losing it while the
// link is not being closed means the shell went away.
static void link_clients_changed()
{
    if (gui_channel_name) {
        if (!client_channel || strcmp(client_channel, gui_channel_name) != 0) {
            free(client_channel);
            client_channel = strdup(gui_channel_name);
        }
        transcript_collect_stop();   // the shell shows the transcript from now on
        return;
    }
    int lost = client_channel && !link_closing;
    free(client_channel);
    client_channel = nullptr;
    if (lost)
        kernel_signal_handler(18);
}

static void link_quit_hooks()
{
    cb_list_call(&cb_quit);
}

// Context changes are not shown while a design is being elaborated.
static int link_design_elaborating()
{
    return elaborating;
}

// Run control's messages to the shell go over the link: calls, requests
// answered through DoFeCmdDone/DoFeCmdError, and notifications.
static void run_send_command(const char *command)
{
    gui_send_command(command);
}

static void run_send_request(const char *command)
{
    DoFeCmd(command);
}

static void run_send_notify(const char *command)
{
    gui_send_notify(command);
}

// A when body runs in the shell's user interpreter; its error text is the
// link's answer left in the kernel interpreter's result.
static int when_user_eval(const char *body, const char **error)
{
    static std::string text;
    int status = gui_user_eval(body);
    if (status != 0) {
        text = Tcl_GetStringResult(kernel_interp);
        *error = text.c_str();
    }
    return status;
}

// VHDL reads of standard input ask a linked shell for the line
// (AskForStdin on the command channel); without that channel the reader
// the file code started with (the console) reads it. A failed request is
// the end of the input: the shell's error text is no line typed by the
// user.
static const char *(*console_ask_for_stdin)(const char *prompt);
static char shell_stdin_line[65536];

static const char *shell_ask_for_stdin(const char *prompt)
{
    if (!cmd_channel_name)
        return console_ask_for_stdin(prompt);
    if (gui_ask_for_stdin(shell_stdin_line, sizeof shell_stdin_line, prompt) != 0)
        return nullptr;
    return shell_stdin_line;
}

static int StartLoadMsgCmd(ClientData, Tcl_Interp *, int, Tcl_Obj *const[])
{
    start_load_ack();
    return TCL_OK;
}

// The start-up layer's commands: argument files, the end of the command
// loop, the link's connect procedure and the load handshake.
static void register_program_commands(Tcl_Interp *interp)
{
    Tcl_CreateObjCommand(interp, "ScanArgFile", ScanArgFile, nullptr, nullptr);
    Tcl_CreateObjCommand(interp, "quit", QuitCmd, nullptr, nullptr);
    fe_link_register(interp);
    fe_link_hooks.clients_changed = link_clients_changed;
    fe_link_hooks.quit_hooks_call = link_quit_hooks;
    fe_link_hooks.reset_for_restart = kernel_reset_for_restart;
    fe_link_hooks.close_gui_link = close_gui_link;
    fe_link_hooks.close_transcript_file = close_transcript_file;
    fe_link_hooks.design_elaborating = link_design_elaborating;
    simtime_hooks.design_elaborating = link_design_elaborating;
    fe_quit_state_word = &quit_state;
    run_hooks.gui_send_command = run_send_command;
    run_hooks.gui_request = run_send_request;
    run_hooks.gui_notify = run_send_notify;
    when_shell_hooks.notify = run_send_notify;
    // After the built-ins' binding: the breakpoints own the patches.
    breakpoints_bind();
    when_shell_hooks.user_eval = when_user_eval;
    if (vhdl_io_hooks.gui_ask_for_stdin != shell_ask_for_stdin) {
        console_ask_for_stdin = vhdl_io_hooks.gui_ask_for_stdin;
        vhdl_io_hooks.gui_ask_for_stdin = shell_ask_for_stdin;
    }
    Tcl_CreateObjCommand(interp, "tvr_StartLoadMsg", StartLoadMsgCmd, nullptr, nullptr);
    // The waveform log: its file and limits from the command line, the
    // shell's segment notices and the orderly exit when no file opens.
    log_commands_bind(gui_send_notify, kernel_exit, &log_options.wav_name, &log_options.time_limit,
                      &log_options.size_limit);
    // The run-time checks' trigger routines and their restart step (the
    // check command itself stays out of the command set).
    checks_bind();
    checks_shell_hooks.user_eval_print = gui_user_eval_print;
    checks_shell_hooks.user_eval = gui_user_eval;
}

// ---- The command loop ----

struct loop_state {
    int         fd;
    int         prompt;
    int         ended;
    Tcl_DString pending;
};

// Prompts only an interactive loop on a terminal, the way Tcl's own console
// does: the script of tcl_prompt1 (tcl_prompt2 inside an unfinished
// command) when set, else "% " for a new command and nothing inside one.
static void show_prompt(loop_state *st)
{
    if (!st->prompt || !isatty(st->fd))
        return;
    int more = Tcl_DStringLength(&st->pending) != 0;
    const char *script = Tcl_GetVar(kernel_interp, more ? "tcl_prompt2" : "tcl_prompt1", TCL_GLOBAL_ONLY);
    if (script) {
        Tcl_Obj *kept = Tcl_GetObjResult(kernel_interp);
        Tcl_IncrRefCount(kept);
        if (Tcl_EvalEx(kernel_interp, script, -1, TCL_EVAL_GLOBAL) != TCL_OK)
            transcript_printf("%s\n", Tcl_GetStringResult(kernel_interp));
        Tcl_SetObjResult(kernel_interp, kept);
        Tcl_DecrRefCount(kept);
    } else if (!more) {
        transcript_printf("%% ");
    }
}

static void input_ready(ClientData data, int);

static void run_line(loop_state *st)
{
    const char *script = Tcl_DStringValue(&st->pending);
    if (!Tcl_CommandComplete(script)) {
        show_prompt(st);
        return;
    }
    // While a command runs (and services events) the input is not read:
    // the next command waits for this one.
    Tcl_DeleteFileHandler(st->fd);
    int rc = Tcl_EvalEx(kernel_interp, script, -1, TCL_EVAL_GLOBAL);
    const char *result = Tcl_GetStringResult(kernel_interp);
    if (rc != TCL_OK) {
        transcript_printf("# %s\n", result);
        run_error_word++;
    } else if (*result) {
        transcript_printf("%s\n", result);
    }
    Tcl_DStringFree(&st->pending);
    kernel_service();
    if (!st->ended && !quit_requested && !quit_state)
        Tcl_CreateFileHandler(st->fd, TCL_READABLE, input_ready, st);
    show_prompt(st);
}

static void input_ready(ClientData data, int)
{
    loop_state *st = static_cast<loop_state *>(data);
    char buf[4096];
    ssize_t n = read(st->fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR)
        return;
    if (n <= 0) {
        st->ended = 1;
        Tcl_DeleteFileHandler(st->fd);
        if (Tcl_DStringLength(&st->pending))
            run_line(st);
        return;
    }
    for (ssize_t i = 0; i < n && !quit_requested && !quit_state; i++) {
        Tcl_DStringAppend(&st->pending, buf + i, 1);
        if (buf[i] == '\n')
            run_line(st);
    }
}

// A shell that holds the console sets the global ShellConsole to 1: the
// kernel then reads nothing of its standard input (the input is the
// shell's), and the loop runs until the shell quits the kernel or its
// link is lost.
static int shell_holds_console()
{
    if (!client_channel)
        return 0;
    const char *flag = Tcl_GetVar(kernel_interp, "ShellConsole", TCL_GLOBAL_ONLY);
    return flag && strcmp(flag, "1") == 0;
}

int kernel_interactive_loop(FILE *input, int prompt)
{
    loop_state st;
    st.fd = fileno(input);
    st.prompt = prompt;
    st.ended = 0;
    Tcl_DStringInit(&st.pending);
    quit_requested = 0;
    Tcl_SetVar(kernel_interp, "tcl_interactive", prompt ? "1" : "0", TCL_GLOBAL_ONLY);
    // The shell tells during the start-up handshake, before this loop,
    // whether it holds the console; the kernel then leaves the input to it.
    int console = shell_holds_console();
    if (!console) {
        show_prompt(&st);
        Tcl_CreateFileHandler(st.fd, TCL_READABLE, input_ready, &st);
    }
    while (!quit_requested && !quit_state && !(st.ended && !console)) {
        command_error_count = 0;
        Tcl_DoOneEvent(TCL_ALL_EVENTS);
    }
    Tcl_DeleteFileHandler(st.fd);
    Tcl_DStringFree(&st.pending);
    return run_error_word;
}

// Starting the shell and its link, and the start-up handshake of the
// cosimulation and slave modes.
#include "kernel/tarok/kernel_main.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <tcl.h>
#include <vector>

#include "kernel/core/assert_msg.h"
#include "kernel/load/startup/options.h"
#include "kernel/load/startup/transcript.h"
#include "kernel/util/callback_lists.h"
#include "kernel/util/kernel_utility.h"
#include "platform/process_start.h"
#include "tkgui/shm_channel.h"
#include "tkgui/tclrpc.h"

// Opens a Tcl RPC server, starts the shell as a child process with the server's port or pipe name
// on its command line, and serves Tcl events until client_channel is set or the shell ends. The
// cosimulation and slave modes then go through two waits in order: wait_start_load, then
// wait_gui_ready. Acknowledgement routines raise a flag for each wait, and the waits serve events
// until they see it. Both waits also end when link_broken is set or client_channel becomes null,
// so a lost shell does not hang the kernel.
int   shell_port = 0;
char *shell_pipe_name = nullptr;
char *server_name = nullptr;
char *client_channel = nullptr;
int   shell_pid = 0;
int   link_broken = 0;
int   link_closing = 0;
int   start_load_flag = 0;
int   load_complete_flag = 0;

static void close_gui_link_at_exit()
{
    close_gui_link();
}

void start_front_end()
{
    startup_options_t &s = startup_options;
    int shared = s.link_kind == LINK_SHARED_MEMORY;
    char script[512];
    // The script ends by reading TarokPort, so the interpreter's result is the port number or, for
    // shared memory, the pipe name.
    snprintf(script, sizeof script,
             "set serverList [tvr_MakeRPCServer %s SetTAROKClient SetTAROKClient]; "
             "set server [lindex $serverList 0]; set TarokPort [lindex $serverList 1]; set TarokPort",
             shared ? "share" : "0");
    if (Tcl_Eval(kernel_interp, script) != TCL_OK) {
        transcript_printf("RPC_Init: TCL_ERROR: %s\n", Tcl_GetStringResult(kernel_interp));
        // Without a server the shell has nothing to connect to, and both
        // would wait for each other: the run ends here.
        link_broken = 1;
        kernel_exit(18);
        return;
    } else if (shared) {
        free(shell_pipe_name);
        // The copy is needed because the next Tcl evaluation overwrites the interpreter's result.
        shell_pipe_name = strdup(Tcl_GetStringResult(kernel_interp));
    } else {
        shell_port = atoi(Tcl_GetStringResult(kernel_interp));
    }
    const char *server = Tcl_GetVar(kernel_interp, "server", TCL_GLOBAL_ONLY);
    free(server_name);
    server_name = server && *server ? strdup(server) : nullptr;
    free(client_channel);
    client_channel = nullptr;
    gui_hook_no_op();

    const char *tcl_dir = getenv("TAVREL_TCL");
    std::string start_script = std::string(tcl_dir ? tcl_dir : "") + "/tarok/tarok.op_";
    char port_text[32];
    snprintf(port_text, sizeof port_text, "%d", shell_port);

    std::string exe;
    if (const char *debug = getenv("DEBUG_PALWIN_EXE"))
        exe = debug;
    else if (const char *dir = getenv("TAVREL_EXE"))
        exe = std::string(dir) + "/palwin";
    else
        exe = std::string(getenv("TAVREL") ? getenv("TAVREL") : "") + "/palwin";

    std::vector<std::string> words = {exe, start_script};
    if (s.installcolormap) {
        words.push_back("-colormap");
        words.push_back("new");
    }
    if (s.gui)
        words.push_back("-gui");
    // With shared memory the server's answer goes to shell_pipe_name and shell_port keeps its
    // initial 0, so the shell gets -pipe and not -port.
    if (shell_port) {
        words.push_back("-port");
        words.push_back(port_text);
    }
    if (s.interactive || s.cosim)
        words.push_back("-i");
    // settle_ui_mode must have run before: it turns 'c' into 'i', while its other results, 'd' and
    // 'e', both give -c here.
    if (s.ui_mode != 'i')
        words.push_back("-c");
    if (s.slave)
        words.push_back("-slave_mode");
    if (s.shell_log) {
        words.push_back("-l");
        words.push_back(s.shell_log);
    }
    if (s.title) {
        words.push_back("-title");
        words.push_back(s.title);
    }
    if (s.cosim || s.slave)
        words.push_back("-close_stdin");
    if (shared && shell_pipe_name) {
        words.push_back("-pipe");
        words.push_back(shell_pipe_name);
    }
    // The pointers refer to the strings held in words, so words must not grow or change from here
    // until the process is started.
    std::vector<char *> argv;
    for (auto &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);

    int error = 0;
    int pid = plat_process_start(exe.c_str(), argv.data(), &error);
    if (pid < 0) {
        // The code alone does not tell a new user what went wrong: the
        // second line names the program and the system's reason.
        fprintf(stderr, "start_front_end: CreateProcess error: %d\n", error);
        fprintf(stderr, "start_front_end: cannot start the shell %s: %s\n", exe.c_str(), plat_error_text(error));
        exit(error);
    }
    if (pid < 1) {
        fprintf(stderr, "spawn: %s\n", plat_error_text(error));
        exit(-1);
    }
    shell_pid = pid;
    // The shared-memory server accepts only this shell and watches it.
    if (server_name)
        shm_open_peer_channel(kernel_interp, server_name, (unsigned)pid);

    // Wait for the shell to connect; a shell that ends first ends the kernel.
    while (!client_channel) {
        // Serves what is pending without blocking; a blocking wait could miss a shell that died
        // before it connected.
        while (Tcl_DoOneEvent(TCL_ALL_EVENTS | TCL_DONT_WAIT)) {
        }
        if (client_channel)
            break;
        if (plat_process_ended(shell_pid)) {
            shell_pid = 0;
            fprintf(stderr, "\nTrouble with U/I.  ");
            link_broken = 1;
            kernel_exit(18);
            return;
        }
        Tcl_Sleep(10);
    }
    transcript_open();
    // Registered only once the shell is connected, so the earlier exits do not run it.
    atexit(close_gui_link_at_exit);
}

void start_load_ack()
{
    start_load_flag = 1;
}

void load_complete_ack(void *, void *)
{
    load_complete_flag = 1;
}

void wait_start_load()
{
    while (!start_load_flag && !link_broken && client_channel)
        Tcl_DoOneEvent(TCL_ALL_EVENTS);
    // Cleared so that a later wait needs a new announcement; one that came before this wait has
    // already let it pass at once.
    start_load_flag = 0;
}

// A ready_sent of 0 sends the ready state first, and a missing channel or failed send skips the
// wait. tvr_main passes 1 because it has already called gui_send_kernel_ready.
int wait_gui_ready(int ready_sent)
{
    int failed = 0;
    if (ready_sent == 0) {
        if (!client_channel ||
            tvr_RDO(kernel_interp, client_channel, "set tarokPriv(state) ready", nullptr, nullptr))
            failed = 1;
    }
    if (!failed)
        while (!load_complete_flag && !link_broken && client_channel)
            Tcl_DoOneEvent(TCL_ALL_EVENTS);
    load_complete_flag = 0;
    // Bitwise, so zero needs all three to be zero. If no load has run, load_status is still -1000,
    // and 0 | 0 | -1000 returns -1000.
    return failed | run_error_word | load_status;
}

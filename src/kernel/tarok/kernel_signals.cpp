// Signal handlers and the orderly exit of the kernel.
#include "kernel/tarok/kernel_main.h"

#include <cstdlib>
#include <cstring>
#include <tcl.h>
#include <unistd.h>

#include "kernel/core/assert_msg.h"
#include "kernel/commands/fe_link.h"
#include "kernel/core/fail_guard.h"
#include "kernel/load/codegen/codegen.h"
#include "kernel/load/startup/options.h"
#include "kernel/load/startup/transcript.h"
#include "kernel/util/callback_lists.h"
#include "platform/process_start.h"
#include "platform/signal_handlers.h"
#include "tkgui/tclrpc.h"

int kernel_exiting = 0;
static int bad_pointer_faults = 0;

void count_interrupt()
{
    interrupt_count++;
}

void kernel_fault_handler(int signal, uint32_t code, int sent)
{
    fe_exception_decision d = kernel_exception_filter(code);
    if (d.decision != FE_HANDLE) {
        // Left to the system: its own action takes the fault when the
        // instruction runs again.
        plat_signal_default(signal);
        return;
    }
    kernel_signal_handler(d.signal);
    if (sent)
        return;
    // Returning would run the faulting instruction again: the work in
    // progress is abandoned through the innermost guard, else the kernel
    // ends.
    fail_guard_raise(FAIL_FATAL);
    kernel_exit(d.signal);
    _exit(d.signal);
}

void install_signal_handlers()
{
    plat_signal_ignore_pipe();
    plat_signal_install(PLAT_SIGINT, kernel_signal_handler);
    plat_signal_install(PLAT_SIGILL, kernel_signal_handler);
    if (!getenv("DUMPCORE"))
        plat_fault_install(kernel_fault_handler);
}

void gui_exit_request()
{
    if (client_channel)
        tvr_RDO(kernel_interp, client_channel, "exit 2", nullptr, nullptr);
}

void kernel_signal_handler(int signal)
{
    switch (signal) {
    case PLAT_SIGINT:
        count_interrupt();
        break_request = 1;
        if (loading_flag)
            startup_hooks.load_abort();
        // The stop is planted from here, wherever the main flow stands:
        // the patch layer then allocates nothing and leaves a change of
        // its list under way to make the plant when it is done. No patch
        // may cover the instruction the signal interrupted.
        {
            code_patch_signal_enter();
            uint8_t *outer_ip = cg_interrupted_ip;
            cg_interrupted_ip = plat_signal_interrupted_ip();
            startup_hooks.stop_at_next_statement();
            cg_interrupted_ip = outer_ip;
            code_patch_signal_leave();
        }
        if (interrupt_count >= 5)
            kernel_exit(2);
        return;
    case PLAT_SIGILL:
        rt_report(SEV_FATAL, "Illegal Instruction.");
        return;
    case PLAT_SIGFPE:
        signal_hook_no_op(8);
        rt_report(SEV_FATAL, "Floating point exception.");
        return;
    case PLAT_SIGSEGV:
        if (value_format_guard && fail_guard_depth() > 0)
            fail_guard_raise(1);
        if (startup_hooks.native_process_running()) {
            signal_hook_no_op(11);
            rt_report(SEV_FATAL, "Bad pointer access.");
            return;
        }
        fprintf(stderr, "Internal error: bad pointer access... Closing %s.\n", program_name);
        if (bad_pointer_faults++ > 2)
            _exit(11);
        kernel_exit(11);
        return;
    case 18:
        if (link_broken)
            return;
        fprintf(stderr, "\nTrouble with U/I.  ");
        link_broken = 1;
        kernel_exit(18);
        return;
    default:
        fprintf(stderr, "Signal %d caught... Closing %s %s.\n", signal, program_name, "kernel");
        fprintf(stderr, "Signal Caught in kernel.\n");
        if (shell_pid)
            gui_exit_request();
        kernel_exit(signal);
        return;
    }
}

void kernel_exit(int code)
{
    if (kernel_exiting)
        return;
    kernel_exiting = 1;
    kernel_exit_code = code;
    fprintf(stderr, "%s is exiting with code %d\n", program_name, code);
    // A shell call that waits on the command channel must return.
    gui_rpc_call_abort("Tarok crash", -1);
    cb_list_call(&cb_quit);
    if (client_channel)
        tvr_RDO(kernel_interp, client_channel, "UIQuit wait", nullptr, nullptr);
    if (code != 18)
        close_gui_link();
    // Without the closing exchange the shell may still wait on its
    // connections: they end now, so that it sees the kernel go.
    if ((code == 18 || link_broken) && kernel_interp)
        rpc_drop_links(kernel_interp);
    close_transcript_file();
    wait_children();
    exit(code);
}

void close_gui_link()
{
    if (link_broken || link_closing)
        return;
    fflush(transcript_out());
    if (!client_channel || !kernel_interp)
        return;
    link_closing = 1;
    Tcl_SetVar(kernel_interp, "tarokQuit", "0", TCL_GLOBAL_ONLY);
    char command[128];
    snprintf(command, sizeof command, "set tarokPriv(UnlinkTransFile) %s; set tarokQuit 1",
             transcript_temporary ? "1" : "0");
    if (tvr_RDO(kernel_interp, client_channel, command, nullptr, nullptr) == 0) {
        for (;;) {
            const char *quit = Tcl_GetVar(kernel_interp, "tarokQuit", TCL_GLOBAL_ONLY);
            if (!quit || strcmp(quit, "0") != 0 || !client_channel)
                break;
            Tcl_DoOneEvent(TCL_FILE_EVENTS | TCL_TIMER_EVENTS);
        }
    }
    if (client_channel) {
        Tcl_Channel chan = Tcl_GetChannel(kernel_interp, client_channel, nullptr);
        tvr_RPCClose(kernel_interp, client_channel);
        if (chan && Tcl_UnregisterChannel(kernel_interp, chan) != TCL_OK)
            fprintf(stderr, "Error closing channel: %s\n", Tcl_GetStringResult(kernel_interp));
    }
    Tcl_Eval(kernel_interp, "SetTAROKClient");
}

// The shell ends soon after its link does; one that does not (it waits
// for something of the kernel's that will never come) is left to end by
// itself once the kernel has gone.
enum { SHELL_END_WAIT_MS = 5000 };

void wait_children()
{
    if (shell_pid > 0) {
        plat_process_wait_for(shell_pid, nullptr, SHELL_END_WAIT_MS);
        shell_pid = 0;
    }
}

// A stand-in for the graphical shell, started by the kernel through
// DEBUG_PALWIN_EXE. It writes its argument vector to $STANDIN_RECORD (one
// word a line) and then, by $STANDIN_MODE:
//   "exit"  ends at once without connecting;
//   "never" never connects (the test's watchdog ends the kernel);
//   otherwise it connects to "-port" (or the Shm server "-pipe"), records what the kernel sends
//   (TarokKernelReady, the second connection, tvr_CloseTransFile, tvr_ReopenTransFile, UIQuit,
//   and run control's kernel_sync, update_from_run, FlushEvents and SetCmdInterrupt),
//   answers the quit exchange and ends when the link closes.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <tcl.h>
#include <unistd.h>

#include "tkgui/shm_channel.h"
#include "tkgui/tclrpc.h"

int main(int argc, char **argv)
{
    const char *record = getenv("STANDIN_RECORD");
    FILE *out = record ? fopen(record, "w") : nullptr;
    if (out) {
        for (int i = 0; i < argc; i++)
            fprintf(out, "%s\n", argv[i]);
        fclose(out);
    }
    const char *mode = getenv("STANDIN_MODE");
    if (mode && strcmp(mode, "exit") == 0)
        return 0;
    if (mode && strcmp(mode, "never") == 0) {
        for (;;)
            pause();
    }
    const char *port = nullptr, *pipe = nullptr;
    for (int i = 1; i + 1 < argc; i++) {
        if (strcmp(argv[i], "-port") == 0)
            port = argv[i + 1];
        if (strcmp(argv[i], "-pipe") == 0)
            pipe = argv[i + 1];
    }
    if (!port && !pipe)
        return 3;

    Tcl_FindExecutable(argv[0]);
    Tcl_Interp *interp = Tcl_CreateInterp();
    tvr_RPC_Init(interp, "U/I");
    shm_init(interp, "U/I");
    Tcl_SetVar(interp, "record", record ? record : "/dev/null", TCL_GLOBAL_ONLY);
    // Where the kernel asks the shell to open its second connection.
    Tcl_SetVar(interp, "TarokHost", pipe ? "share" : "localhost", TCL_GLOBAL_ONLY);
    Tcl_SetVar(interp, "PortName", pipe ? pipe : port, TCL_GLOBAL_ONLY);
    const char *script =
        "proc note {args} { set f [open $::record a]; puts $f \"got $args\"; close $f }\n"
        "proc TarokKernelReady {args} { note TarokKernelReady {*}$args }\n"
        "proc tvr_CloseTransFile {} { note tvr_CloseTransFile }\n"
        "proc tvr_ReopenTransFile {} { note tvr_ReopenTransFile }\n"
        "proc UIQuit {args} { note UIQuit {*}$args }\n"
        // What run control sends at the end of a run: noted and answered.
        "proc kernel_sync {} { note kernel_sync; return {} }\n"
        "proc update_from_run {} { note update_from_run; return {} }\n"
        "proc FlushEvents {args} { note FlushEvents {*}$args; return {} }\n"
        "proc SetCmdInterrupt {} { note SetCmdInterrupt; return {} }\n"
        // The waveform log's notice of each new segment.
        "proc wlf_CreateSimFileCheckpoint {args} { note wlf_CreateSimFileCheckpoint {*}$args; return {} }\n"
        "proc quit_seen {args} { note tarokQuit; tvr_RDO $::rpcFile set tarokQuit 1 }\n"
        "trace add variable tarokQuit write quit_seen\n"
        "proc closed {} { note closed; set ::done 1 }\n"
        "proc cmd_seen {name index op} { if {$index eq {cmdChannel}} { note cmdChannel } }\n"
        "trace add variable tarokPriv write cmd_seen\n";
    if (Tcl_Eval(interp, script) != TCL_OK)
        return 4;
    std::string connect = pipe ? std::string("set chan [tvr_MakeRPCClient share ") + pipe + " -onclose closed]"
                               : std::string("set chan [tvr_MakeRPCClient localhost ") + port + " -onclose closed]";
    if (Tcl_Eval(interp, connect.c_str()) != TCL_OK) {
        fprintf(stderr, "standin: %s\n", Tcl_GetStringResult(interp));
        return 5;
    }
    // A Shm link has no end of file to wait for: the shell ends itself
    // once the quit exchange is done.
    if (pipe)
        Tcl_Eval(interp, "trace add variable tarokQuit write {apply {args {after 300 {set ::done 1}}}}");
    if (const char *extra = getenv("STANDIN_SCRIPT"))
        Tcl_Eval(interp, extra);
    Tcl_Eval(interp, "vwait ::done");
    return 0;
}

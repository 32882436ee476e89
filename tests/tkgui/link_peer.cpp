// A test peer of the link: a Tcl shell (script file as first argument,
// further arguments in argv) with the link's commands, the Shm channel,
// "shm_peer channel pid" (ties a Shm server to the process it started) and
// the answers to run control's end-of-run messages.
#include <cstdlib>
#include <tcl.h>

#include "tkgui/shm_channel.h"
#include "tkgui/tclrpc.h"

static int ShmPeerCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (objc != 3) {
        Tcl_WrongNumArgs(interp, 1, objv, "channel pid");
        return TCL_ERROR;
    }
    int pid = 0;
    if (Tcl_GetIntFromObj(interp, objv[2], &pid) != TCL_OK)
        return TCL_ERROR;
    shm_open_peer_channel(interp, Tcl_GetString(objv[1]), (unsigned)pid);
    return TCL_OK;
}

static int peer_init(Tcl_Interp *interp)
{
    if (Tcl_Init(interp) != TCL_OK)
        return TCL_ERROR;
    const char *name = getenv("PEER_NAME");
    tvr_RPC_Init(interp, name ? name : "U/I");
    shm_init(interp, name ? name : "U/I");
    Tcl_CreateObjCommand(interp, "shm_peer", ShmPeerCmd, nullptr, nullptr);
    // What the kernel's run control sends at the end of a run: each is
    // answered, and its name added to ::kernel_messages.
    return Tcl_Eval(interp, "proc kernel_sync {} { lappend ::kernel_messages kernel_sync; return {} }\n"
                            "proc update_from_run {} { lappend ::kernel_messages update_from_run; return {} }\n"
                            "proc FlushEvents {args} { lappend ::kernel_messages FlushEvents; return {} }\n"
                            "proc SetCmdInterrupt {} { lappend ::kernel_messages SetCmdInterrupt; return {} }");
}

int main(int argc, char **argv)
{
    Tcl_Main(argc, argv, peer_init);
    return 0;
}

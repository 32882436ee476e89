// The shell's calls to the kernel over the link: the choice of channel,
// the synchronous call (at most two nested, waiting on file events only),
// the asynchronous call answered later by AsyncCmdDone / AsyncCmdError,
// and the Tcl commands through which scripts reach the kernel.
#pragma once
#include <tcl.h>

enum { GUI_KERNEL_CALL_DEPTH_LIMIT = 2 };

// The channel to use now: tarokPriv(Server) unless it waits for a reply,
// else tarokPriv(cmdChannel) unless that waits; null when neither serves.
// The text stays valid until the variable changes.
const char *gui_kernel_channel(Tcl_Interp *interp);
int         gui_kernel_connected(Tcl_Interp *interp);
// Sends command and waits for the kernel's status; its result or error
// message becomes the interpreter result.
int         gui_kernel_call(Tcl_Interp *interp, const char *command);
// Sends command for a later answer and waits for that answer (or for a
// new nonzero tarokQuit): TCL_OK done, TCL_ERROR error.
int         gui_kernel_async(Tcl_Interp *interp, const char *command);
// Ends the process through Tcl's exit, once.
void        gui_exit(int status);

// Registers tarok_kernel, TvrCreateKernelCmd, FLIAddCommand and UserEval
// in the main interpreter; user is where UserEval evaluates and where
// FLIAddCommand makes its commands.
void gui_kernel_bridge_register(Tcl_Interp *main_interp, Tcl_Interp *user_interp);

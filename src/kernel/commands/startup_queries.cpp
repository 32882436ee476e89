/*
 * Hands the shell's start script the expanded command-line words and the command to run first, the
 * latter from the command line or else from the ini file.
 */
#include "kernel/commands/startup_queries.h"

#include "kernel/load/libmap/ini_file.h"
#include "kernel/load/startup/options.h"

int TarokArgs_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    Tcl_Obj *list = Tcl_NewListObj(0, nullptr);
    for (int i = 1; saved_argv && i < saved_argc; i++)
        Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(saved_argv[i] ? saved_argv[i] : "", -1));
    Tcl_SetObjResult(interp, list);
    return TCL_OK;
}

int tvr_GetStartupCmd_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    // A -do command wins even in a co-simulation host; only the ini file's command is withheld
    // there.
    if (startup_options.do_command) {
        Tcl_SetObjResult(interp, Tcl_NewStringObj(startup_options.do_command, -1));
        return TCL_OK;
    }
    Tcl_ResetResult(interp);
    if (startup_options.cosim)
        return TCL_OK;
    char text[256];
    ini_read_string("Startup", "", text, sizeof text);
    Tcl_SetObjResult(interp, Tcl_NewStringObj(text, -1));
    return TCL_OK;
}

// The Tcl commands of the user-file settings: SetDelayFileOpen and
// GetDelayFileOpen.
#include "kernel/vhdl/user_file.h"

#include <tcl.h>

// Gives Tcl scripts a setter and a getter for one boolean setting, which is kept behind
// SetDelayFileOpen and GetDelayFileOpen.
static int set_delay_file_open_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    int value;
    if (objc != 2) {
        Tcl_WrongNumArgs(interp, 1, objv, "value");
        return TCL_ERROR;
    }
    // Every Tcl boolean spelling works, so "yes" and "on" arrive as 1; for other text Tcl leaves
    // its message in interp and the setting stays unchanged.
    if (Tcl_GetBooleanFromObj(interp, objv[1], &value) != TCL_OK)
        return TCL_ERROR;
    SetDelayFileOpen(value);
    return TCL_OK;
}

static int get_delay_file_open_cmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (objc != 1) {
        Tcl_WrongNumArgs(interp, 1, objv, nullptr);
        return TCL_ERROR;
    }
    Tcl_SetObjResult(interp, Tcl_NewIntObj(GetDelayFileOpen()));
    return TCL_OK;
}

void vhdl_files_register_commands(Tcl_Interp *interp)
{
    Tcl_CreateObjCommand(interp, "SetDelayFileOpen", set_delay_file_open_cmd, nullptr, nullptr);
    Tcl_CreateObjCommand(interp, "GetDelayFileOpen", get_delay_file_open_cmd, nullptr, nullptr);
}

#include "tkgui/palwin/gui_messages.h"

#include <unistd.h>

#include <cstring>

// Runs "proc text" as a built list, so braces and backslashes in the text
// stay text; without the procedure (or when it fails) the text goes to
// the descriptor, so nothing is lost before the windows exist.
static void show(Tcl_Interp *interp, const char *proc, const char *text, int fd)
{
    if (interp) {
        Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
        Tcl_Obj *list = Tcl_NewListObj(0, nullptr);
        Tcl_IncrRefCount(list);
        Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(proc, -1));
        Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(text, -1));
        bool shown = false;
        Tcl_CmdInfo info;
        if (Tcl_GetCommandInfo(interp, proc, &info))
            shown = Tcl_EvalObjEx(interp, list, TCL_EVAL_GLOBAL) == TCL_OK;
        Tcl_DecrRefCount(list);
        Tcl_RestoreInterpState(interp, saved);
        if (shown)
            return;
    }
    size_t left = strlen(text);
    while (left > 0) {
        ssize_t n = write(fd, text, left);
        if (n <= 0)
            break;
        text += n;
        left -= (size_t)n;
    }
}

void gui_print_message(Tcl_Interp *main_interp, const char *text)
{
    show(main_interp, "tvr_message", text, 1);
}

void gui_print_error_message(Tcl_Interp *main_interp, const char *text)
{
    show(main_interp, "tvr_error_message", text, 2);
}

/*
 * Matches answers that arrive as Tcl commands to the calls waiting for them. An entry is pushed by
 * its caller, filled in by number when DoFeCmdDone or DoFeCmdError runs, and must be removed
 * before its storage ends, because the list links the caller's own memory.
 */
#include "tkgui/palwin/gui_pending.h"

#include <cstdlib>
#include <cstring>

static fe_cmd_entry *pending = nullptr;
int fe_cmd_completions = 0;

void fe_cmd_push(fe_cmd_entry *entry, int number)
{
    entry->number = number;
    entry->answer = nullptr;
    entry->status = 0;
    entry->next = pending;
    pending = entry;
}

fe_cmd_entry *fe_cmd_find(int number)
{
    for (fe_cmd_entry *e = pending; e; e = e->next)
        if (e->number == number)
            return e;
    return nullptr;
}

void fe_cmd_remove(int number)
{
    // p points at the link itself, so removing the head needs no special case. The answer text is
    // not freed here.
    for (fe_cmd_entry **p = &pending; *p; p = &(*p)->next)
        if ((*p)->number == number) {
            *p = (*p)->next;
            return;
        }
}

void fe_cmd_answer(char *answer, int status, int number)
{
    fe_cmd_entry *e = fe_cmd_find(number);
    if (!e || e->status != 0) {
        free(answer);
        return;
    }
    e->answer = answer;
    e->status = status;
}

// An answer whose number is not a number, or names no waiting call
// (its call stopped waiting), is counted and dropped.
static void store_answer(int status, int objc, Tcl_Obj *const objv[])
{
    int number = 0;
    // The text is copied because fe_cmd_answer keeps or frees it, while the original belongs to
    // the Tcl object.
    if (objc >= 2 && Tcl_GetIntFromObj(nullptr, objv[1], &number) == TCL_OK)
        fe_cmd_answer(strdup(objc >= 3 ? Tcl_GetString(objv[2]) : ""), status, number);
    fe_cmd_completions++;
}

int DoFeCmdDone(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    store_answer(1, objc, objv);
    Tcl_ResetResult(interp);
    return TCL_OK;
}

int DoFeCmdError(ClientData, Tcl_Interp *, int objc, Tcl_Obj *const objv[])
{
    store_answer(-1, objc, objv);
    return TCL_OK;
}

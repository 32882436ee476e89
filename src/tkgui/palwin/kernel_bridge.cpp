#include "tkgui/palwin/kernel_bridge.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tkgui/palwin/gui_pending.h"
#include "tkgui/palwin/gui_start.h"
#include "tkgui/tclrpc.h"

static int call_depth = 0;
static int request_counter = 0;
static int async_commands_made = 0;
static int exiting = 0;
static Tcl_Interp *bridge_main_interp = nullptr;
static Tcl_Interp *bridge_user_interp = nullptr;

// ---- Channel choice ----

// The link's blocked test leaves a message for an unknown name; the
// caller's result stays as it was.
static int channel_blocked(Tcl_Interp *interp, const char *name)
{
    Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
    int blocked = tvr_RPCBlocked(interp, name);
    Tcl_RestoreInterpState(interp, saved);
    return blocked;
}

const char *gui_kernel_channel(Tcl_Interp *interp)
{
    const char *server = Tcl_GetVar2(interp, "tarokPriv", "Server", TCL_GLOBAL_ONLY);
    if (!server)
        return nullptr;
    if (!channel_blocked(interp, server))
        return server;
    const char *second = Tcl_GetVar2(interp, "tarokPriv", "cmdChannel", TCL_GLOBAL_ONLY);
    if (second && !channel_blocked(interp, second))
        return second;
    return nullptr;
}

int gui_kernel_connected(Tcl_Interp *interp)
{
    return gui_kernel_channel(interp) != nullptr;
}

// Services file events until a channel serves; the name is copied into
// out, since events may change the variables.
static void wait_for_channel(Tcl_Interp *interp, Tcl_DString *out)
{
    const char *channel;
    while (!(channel = gui_kernel_channel(interp)))
        Tcl_DoOneEvent(TCL_FILE_EVENTS);
    Tcl_DStringInit(out);
    Tcl_DStringAppend(out, channel, -1);
}

// ---- Calls ----

int gui_kernel_call(Tcl_Interp *interp, const char *command)
{
    if (call_depth >= GUI_KERNEL_CALL_DEPTH_LIMIT) {
        Tcl_AppendResult(interp, "Recursive kernel call. Cannot execute ", command ? command : "", ".", nullptr);
        return TCL_ERROR;
    }
    call_depth++;
    if (!command) {
        Tcl_AppendResult(interp, "Missing cmd string!", nullptr);
        call_depth--;
        return TCL_ERROR;
    }
    if (*Tcl_GetStringResult(interp))
        Tcl_ResetResult(interp);
    Tcl_DString channel;
    wait_for_channel(interp, &channel);
    Tcl_ResetResult(interp);
    Tcl_DString text;
    Tcl_DStringInit(&text);
    Tcl_DStringAppend(&text, command, -1);
    int status = tvr_RPC(interp, Tcl_DStringValue(&channel), Tcl_DStringValue(&text), TCL_FILE_EVENTS);
    Tcl_DStringFree(&text);
    Tcl_DStringFree(&channel);
    call_depth--;
    return status;
}

int gui_kernel_async(Tcl_Interp *interp, const char *command)
{
    int quit_at_entry = gui_tarok_quit;
    Tcl_DString channel;
    wait_for_channel(interp, &channel);
    if (!async_commands_made) {
        Tcl_CreateObjCommand(interp, "AsyncCmdError", DoFeCmdError, nullptr, nullptr);
        Tcl_CreateObjCommand(interp, "AsyncCmdDone", DoFeCmdDone, nullptr, nullptr);
        async_commands_made = 1;
    }
    if (!Tcl_CommandComplete(command)) {
        Tcl_AppendResult(interp, "Badly formed Tcl command: ", command, nullptr);
        Tcl_DStringFree(&channel);
        return TCL_ERROR;
    }
    int number = ++request_counter;
    fe_cmd_entry entry;
    fe_cmd_push(&entry, number);
    char done[40], error[40];
    snprintf(done, sizeof done, "AsyncCmdDone %d", number);
    snprintf(error, sizeof error, "AsyncCmdError %d", number);
    int seen = fe_cmd_completions;
    int sent = tvr_RDO(interp, Tcl_DStringValue(&channel), command, done, error);
    Tcl_DStringFree(&channel);
    // A request that never left has no answer to wait for.
    if (sent != 0) {
        fe_cmd_remove(number);
        if (!*Tcl_GetStringResult(interp))
            Tcl_AppendResult(interp, "Cannot send to the kernel: ", command, nullptr);
        return TCL_ERROR;
    }
    for (;;) {
        while (fe_cmd_completions == seen && !(gui_tarok_quit && gui_tarok_quit != quit_at_entry))
            Tcl_DoOneEvent(TCL_ALL_EVENTS);
        if (gui_tarok_quit && gui_tarok_quit != quit_at_entry) {
            // The entry leaves the list here too: a late answer finds no
            // entry instead of this dead frame.
            fe_cmd_remove(number);
            free(entry.answer);
            Tcl_ResetResult(interp);
            return TCL_OK;
        }
        seen = fe_cmd_completions;
        if (entry.status != 0)
            break;
    }
    fe_cmd_remove(number);
    Tcl_SetResult(interp, entry.answer, TCL_VOLATILE);
    free(entry.answer);
    return entry.status == 1 ? TCL_OK : TCL_ERROR;
}

void gui_exit(int status)
{
    if (exiting)
        return;
    exiting = 1;
    Tcl_Exit(status);
}

// ---- Commands ----

// tarok_kernel word ...: the words after the name as one list.
static int TarokKernelCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    Tcl_Obj *list = Tcl_NewListObj(objc - 1, objv + 1);
    Tcl_IncrRefCount(list);
    int status = gui_kernel_call(interp, Tcl_GetString(list));
    Tcl_DecrRefCount(list);
    return status;
}

// The record of a command made by TvrCreateKernelCmd.
struct kernel_cmd_rec {
    char *first;
    char *name;
    char *second;
};

static void kernel_cmd_free(ClientData data)
{
    kernel_cmd_rec *rec = (kernel_cmd_rec *)data;
    free(rec->first);
    free(rec->name);
    free(rec->second);
    free(rec);
}

// The kernel gets one list: the two stored words, then the call's own
// words (its name first), each an element as it was typed.
static int KernelCmdProc(ClientData data, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    kernel_cmd_rec *rec = (kernel_cmd_rec *)data;
    Tcl_Obj *list = Tcl_NewListObj(0, nullptr);
    Tcl_IncrRefCount(list);
    Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(rec->first, -1));
    Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(rec->second, -1));
    for (int i = 0; i < objc; i++)
        Tcl_ListObjAppendElement(nullptr, list, objv[i]);
    int status = gui_kernel_call(interp, Tcl_GetString(list));
    Tcl_DecrRefCount(list);
    return status;
}

static int TvrCreateKernelCmdCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (objc != 4) {
        Tcl_SetResult(interp, const_cast<char *>("Wrong number of args!"), TCL_STATIC);
        return TCL_ERROR;
    }
    kernel_cmd_rec *rec = (kernel_cmd_rec *)malloc(sizeof *rec);
    rec->first = strdup(Tcl_GetString(objv[1]));
    rec->name = strdup(Tcl_GetString(objv[2]));
    rec->second = strdup(Tcl_GetString(objv[3]));
    Tcl_CreateObjCommand(interp, rec->name, KernelCmdProc, rec, kernel_cmd_free);
    return TCL_OK;
}

// A command the kernel published: its words as one list, asked through
// the main interpreter, the answer copied back.
static int FliCommandProc(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    Tcl_Obj *list = Tcl_NewListObj(objc, objv);
    Tcl_IncrRefCount(list);
    int status = gui_kernel_async(bridge_main_interp, Tcl_GetString(list));
    Tcl_DecrRefCount(list);
    if (interp != bridge_main_interp)
        Tcl_SetObjResult(interp, Tcl_GetObjResult(bridge_main_interp));
    return status;
}

static int FLIAddCommandCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (objc != 2) {
        Tcl_AppendResult(interp, "usage: ", Tcl_GetString(objv[0]), " cmd_name", nullptr);
        return TCL_ERROR;
    }
    Tcl_CreateObjCommand(bridge_user_interp, Tcl_GetString(objv[1]), FliCommandProc, nullptr, nullptr);
    return TCL_OK;
}

// UserEval script: evaluated globally in the user interpreter; any other
// number of words does nothing.
static int UserEvalCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (objc != 2)
        return TCL_OK;
    int status = Tcl_EvalObjEx(bridge_user_interp, objv[1], TCL_EVAL_GLOBAL);
    Tcl_SetObjResult(interp, Tcl_GetObjResult(bridge_user_interp));
    return status;
}

void gui_kernel_bridge_register(Tcl_Interp *main_interp, Tcl_Interp *user_interp)
{
    bridge_main_interp = main_interp;
    bridge_user_interp = user_interp;
    Tcl_CreateObjCommand(main_interp, "UserEval", UserEvalCmd, nullptr, nullptr);
    Tcl_CreateObjCommand(main_interp, "tarok_kernel", TarokKernelCmd, nullptr, nullptr);
    Tcl_CreateObjCommand(main_interp, "FLIAddCommand", FLIAddCommandCmd, nullptr, nullptr);
    Tcl_CreateObjCommand(main_interp, "TvrCreateKernelCmd", TvrCreateKernelCmdCmd, nullptr, nullptr);
}

#include "tkgui/tclrpc.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

struct rpc_reply_rec {
    int            status;
    Tcl_DString    result;
    Tcl_DString    error_info;
    rpc_reply_rec *next;
};

struct rpc_channel_rec {
    Tcl_Channel    input;
    Tcl_Channel    output;
    Tcl_Interp    *interp;
    char          *connect_proc;
    char          *close_proc;
    rpc_reply_rec *replies;
    int            pending_status;
    Tcl_DString    pending_error_info;
    char           waiting;
    char           closing;
    short          abort;
    char          *name;
    Tcl_DString    inbox;       // bytes received and not yet handled
    int            server;      // a listening server's record
};

Tcl_HashTable rpc_channel_table;
int table_made = 0;
char *rpc_process_name = nullptr;
int rpc_in_call = 0;

rpc_channel_rec *record_of(const char *name)
{
    if (!table_made || !name)
        return nullptr;
    Tcl_HashEntry *e = Tcl_FindHashEntry(&rpc_channel_table, name);
    return e ? static_cast<rpc_channel_rec *>(Tcl_GetHashValue(e)) : nullptr;
}

void store_record(rpc_channel_rec *rec)
{
    if (!table_made) {
        Tcl_InitHashTable(&rpc_channel_table, TCL_STRING_KEYS);
        table_made = 1;
    }
    int fresh = 0;
    Tcl_HashEntry *e = Tcl_CreateHashEntry(&rpc_channel_table, rec->name, &fresh);
    Tcl_SetHashValue(e, rec);
}

char *copy_or_null(const char *text)
{
    return text && *text ? strdup(text) : nullptr;
}

rpc_channel_rec *record_new(Tcl_Interp *interp, const char *name)
{
    rpc_channel_rec *rec = static_cast<rpc_channel_rec *>(calloc(1, sizeof(rpc_channel_rec)));
    rec->interp = interp;
    rec->name = strdup(name);
    Tcl_DStringInit(&rec->pending_error_info);
    Tcl_DStringInit(&rec->inbox);
    return rec;
}

const char *pname()
{
    return rpc_process_name ? rpc_process_name : "NoName";
}

int write_message(rpc_channel_rec *rec, Tcl_DString *msg)
{
    int length = Tcl_DStringLength(msg);
    int wrote = Tcl_WriteChars(rec->output, Tcl_DStringValue(msg), length);
    if (wrote != length) {
        fprintf(stderr, "RPC(%s): Write Error (line %d): %d %s (pid %d)\n", pname(), __LINE__,
                Tcl_GetErrno(), Tcl_ErrnoMsg(Tcl_GetErrno()), (int)getpid());
        return -1;
    }
    if (rpc_debug_flags & 2)
        fprintf(stderr, "write(%s,%s): <%s>\n", pname(), rec->name, Tcl_DStringValue(msg));
    return wrote;
}

void channel_close(rpc_channel_rec *rec);

// Handles one complete message (text of length bytes).
void handle_message(rpc_channel_rec *rec, const char *text)
{
    Tcl_Interp *interp = rec->interp;
    int count = 0;
    const char **parts = nullptr;
    if (Tcl_SplitList(nullptr, text, &count, &parts) != TCL_OK)
        return;   // not a list: nothing can be taken from it
    char tag = text[0];
    if (rpc_debug_flags & 1)
        fprintf(stderr, "read(%s,%s): <%s>\n", pname(), rec->name, text);
    if (tag == 'e' || tag == 'a') {
        const char *payload = count >= 3 ? parts[2] : "";
        if (count != 3 || !Tcl_CommandComplete(payload))
            fprintf(stderr, tag == 'e' ? "RPC(%s): Bad RPC command received! (%s)\n"
                                       : "RPC(%s): Bad Async RPC command received! (%s)\n",
                    pname(), payload);
        if (tag == 'a')
            Tcl_SetVar(interp, "rpcFile", rec->name, TCL_GLOBAL_ONLY);
        int status = Tcl_EvalEx(interp, payload, -1, TCL_EVAL_GLOBAL);
        if (tag == 'e' && !rec->closing) {
            Tcl_DString msg;
            Tcl_DStringInit(&msg);
            if (status != TCL_OK) {
                const char *info = Tcl_GetVar(interp, "errorInfo", TCL_GLOBAL_ONLY);
                rpc_format_message(&msg, 'x', status, info ? info : "");
                write_message(rec, &msg);
                Tcl_SetVar(interp, "errorInfo", "", TCL_GLOBAL_ONLY);
            }
            rpc_format_message(&msg, 'r', 0, Tcl_GetStringResult(interp));
            write_message(rec, &msg);
            Tcl_Flush(rec->output);
            Tcl_DStringFree(&msg);
        }
    } else if (tag == 'x') {
        rec->pending_status = count >= 3 ? atoi(parts[2]) : 1;
        if (count >= 4 && *parts[3]) {
            Tcl_DStringFree(&rec->pending_error_info);
            Tcl_DStringAppend(&rec->pending_error_info, parts[3], -1);
        }
    } else if (tag == 'r') {
        rpc_reply_rec *reply = static_cast<rpc_reply_rec *>(calloc(1, sizeof(rpc_reply_rec)));
        reply->status = rec->pending_status;
        Tcl_DStringInit(&reply->result);
        Tcl_DStringInit(&reply->error_info);
        Tcl_DStringAppend(&reply->result, count >= 3 ? parts[2] : "", -1);
        Tcl_DStringAppend(&reply->error_info, Tcl_DStringValue(&rec->pending_error_info), -1);
        reply->next = rec->replies;
        rec->replies = reply;
        Tcl_DStringFree(&rec->pending_error_info);
        rec->pending_status = 0;
        rec->waiting = 0;
    }
    Tcl_Free(reinterpret_cast<char *>(parts));
}

// Receive routine: takes what the channel holds and handles every complete
// message; a part message stays in the inbox until the rest arrives.
void tvr_DoIt(ClientData data, int)
{
    rpc_channel_rec *rec = static_cast<rpc_channel_rec *>(data);
    Tcl_Preserve(rec);
    Tcl_Interp *interp = rec->interp;
    Tcl_Obj *saved = Tcl_GetObjResult(interp);
    Tcl_IncrRefCount(saved);
    char chunk[4096];
    int ended = 0;
    for (;;) {
        int n = Tcl_Read(rec->input, chunk, sizeof chunk);
        if (n > 0) {
            Tcl_DStringAppend(&rec->inbox, chunk, n);
            continue;
        }
        if (n < 0 && Tcl_GetErrno() != EAGAIN) {
            fprintf(stderr, "RPC(%s): channel %s read error: (%d) %s (line %d)\n", pname(), rec->name,
                    Tcl_GetErrno(), Tcl_ErrnoMsg(Tcl_GetErrno()), __LINE__);
            ended = 1;
        }
        if (Tcl_Eof(rec->input))
            ended = 1;
        break;
    }
    for (;;) {
        int have = Tcl_DStringLength(&rec->inbox);
        const char *buf = Tcl_DStringValue(&rec->inbox);
        if (have < 10 || rec->closing)
            break;
        if (!strchr("aerx", buf[0])) {
            fprintf(stderr, "tvr_DoIt: incorrect read of header! lenbuf=%.10s\n", buf);
            rec->waiting = 0;
            rec->abort = 1;
            Tcl_DStringFree(&rec->inbox);
            break;
        }
        char digits[9];
        memcpy(digits, buf + 2, 8);
        digits[8] = 0;
        int length = atoi(digits);
        if (length < 0 || have < 10 + length)
            break;
        char *text = static_cast<char *>(malloc(10 + length + 1));
        memcpy(text, buf, 10 + length);
        text[10 + length] = 0;
        Tcl_DString rest;
        Tcl_DStringInit(&rest);
        Tcl_DStringAppend(&rest, buf + 10 + length, have - 10 - length);
        Tcl_DStringFree(&rec->inbox);
        Tcl_DStringAppend(&rec->inbox, Tcl_DStringValue(&rest), Tcl_DStringLength(&rest));
        Tcl_DStringFree(&rest);
        handle_message(rec, text);
        free(text);
    }
    Tcl_SetObjResult(interp, saved);
    Tcl_DecrRefCount(saved);
    if (ended && !rec->closing) {
        rec->waiting = 0;
        channel_close(rec);
        Tcl_UnregisterChannel(interp, rec->input);
    }
    Tcl_Release(rec);
}

void channel_close(rpc_channel_rec *rec)
{
    if (rec->closing)
        return;
    rec->closing = 1;
    Tcl_DeleteChannelHandler(rec->input, tvr_DoIt, rec);
    if (table_made) {
        Tcl_HashEntry *e = Tcl_FindHashEntry(&rpc_channel_table, rec->name);
        if (e && Tcl_GetHashValue(e) == rec)
            Tcl_DeleteHashEntry(e);
    }
    if (rec->close_proc) {
        Tcl_Interp *interp = rec->interp;
        Tcl_Obj *saved = Tcl_GetObjResult(interp);
        Tcl_IncrRefCount(saved);
        char *proc = rec->close_proc;
        rec->close_proc = nullptr;
        if (Tcl_EvalEx(interp, proc, -1, TCL_EVAL_GLOBAL) != TCL_OK)
            fprintf(stderr, "RPC(%s): Error executing closeProc %s: %s\n", pname(), proc,
                    Tcl_GetStringResult(interp));
        free(proc);
        Tcl_SetObjResult(interp, saved);
        Tcl_DecrRefCount(saved);
    }
}

void tvr_MakeConnection(ClientData data, Tcl_Channel channel, char *, int)
{
    rpc_channel_rec *server = static_cast<rpc_channel_rec *>(data);
    Tcl_Interp *interp = server->interp;
    server->input = server->output = channel;
    if (Tcl_SetChannelOption(interp, channel, "-blocking", "0") != TCL_OK)
        fprintf(stderr, "RPC(%s): set channel error: %s\n", pname(), Tcl_GetStringResult(interp));
    Tcl_SetChannelOption(nullptr, channel, "-translation", "binary");
    Tcl_RegisterChannel(interp, channel);
    const char *name = Tcl_GetChannelName(channel);
    rpc_channel_rec *rec = record_new(interp, name);
    rec->input = rec->output = channel;
    rec->close_proc = copy_or_null(server->close_proc);
    store_record(rec);
    Tcl_CreateChannelHandler(channel, TCL_READABLE | TCL_EXCEPTION, tvr_DoIt, rec);
    if (server->connect_proc) {
        Tcl_Obj *script = Tcl_NewStringObj(server->connect_proc, -1);
        Tcl_IncrRefCount(script);
        Tcl_ListObjAppendElement(nullptr, script, Tcl_NewStringObj(name, -1));
        Tcl_EvalObjEx(interp, script, TCL_EVAL_GLOBAL);
        Tcl_DecrRefCount(script);
    }
}

// Joins words objv[first..] as one Tcl list.
void join_words(Tcl_DString *out, int first, int objc, Tcl_Obj *const objv[])
{
    Tcl_DStringInit(out);
    for (int i = first; i < objc; i++)
        Tcl_DStringAppendElement(out, Tcl_GetString(objv[i]));
}

int MakeServerCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (objc < 2 || objc > 4) {
        Tcl_AppendResult(interp, "Usage: ", Tcl_GetString(objv[0]), " port ?connectProc? ?closeProc?",
                         nullptr);
        return TCL_ERROR;
    }
    const char *port = Tcl_GetString(objv[1]);
    if (strcmp(port, "share") == 0) {
        // The shared-memory channel is not part of this link yet.
        Tcl_SetResult(interp, const_cast<char *>("Trouble making server"), TCL_STATIC);
        return TCL_ERROR;
    }
    if (port[0] < '0' || port[0] > '9') {
        Tcl_AppendResult(interp, "Bad port value: ", port, nullptr);
        return TCL_ERROR;
    }
    rpc_channel_rec *rec = record_new(interp, "");
    rec->server = 1;
    rec->connect_proc = copy_or_null(objc > 2 ? Tcl_GetString(objv[2]) : nullptr);
    rec->close_proc = copy_or_null(objc > 3 ? Tcl_GetString(objv[3]) : nullptr);
    Tcl_Channel server = Tcl_OpenTcpServer(interp, atoi(port), "localhost", tvr_MakeConnection, rec);
    if (!server) {
        Tcl_ResetResult(interp);
        Tcl_SetResult(interp, const_cast<char *>("Trouble making server"), TCL_STATIC);
        return TCL_ERROR;
    }
    Tcl_RegisterChannel(interp, server);
    free(rec->name);
    rec->name = strdup(Tcl_GetChannelName(server));
    store_record(rec);
    // The port the system chose: the third element of -sockname.
    Tcl_DString info;
    Tcl_DStringInit(&info);
    Tcl_GetChannelOption(interp, server, "-sockname", &info);
    int count = 0;
    const char **parts = nullptr;
    const char *chosen = port;
    if (Tcl_SplitList(nullptr, Tcl_DStringValue(&info), &count, &parts) == TCL_OK && count >= 3)
        chosen = parts[2];
    Tcl_ResetResult(interp);
    Tcl_AppendResult(interp, rec->name, " ", chosen, nullptr);
    if (parts)
        Tcl_Free(reinterpret_cast<char *>(parts));
    Tcl_DStringFree(&info);
    return TCL_OK;
}

int MakeClientCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    const char *words[2] = {nullptr, nullptr};
    int count = 0;
    const char *close_proc = nullptr;
    for (int i = 1; i < objc; i++) {
        const char *w = Tcl_GetString(objv[i]);
        if (w[0] == '-') {
            if (strcmp(w, "-onclose") == 0 && i + 1 < objc)
                close_proc = Tcl_GetString(objv[++i]);
            continue;
        }
        if (count == 2) {
            count = 3;
            break;
        }
        words[count++] = w;
    }
    if (count != 2) {
        Tcl_AppendResult(interp, "Usage: ", Tcl_GetString(objv[0]), " host port ?-onclose proc?", nullptr);
        return TCL_ERROR;
    }
    char port[64];
    snprintf(port, sizeof port, "%s", words[1]);
    size_t n = strlen(port);
    if (n && (port[n - 1] == 'R' || port[n - 1] == 'S'))
        port[n - 1] = 0;
    if (port[0] < '0' || port[0] > '9') {
        Tcl_AppendResult(interp, "Bad port number ", port, nullptr);
        return TCL_ERROR;
    }
    Tcl_Channel channel = Tcl_OpenTcpClient(interp, atoi(port), words[0], nullptr, 0, 0);
    if (!channel)
        return TCL_ERROR;
    Tcl_SetChannelOption(interp, channel, "-blocking", "0");
    Tcl_SetChannelOption(nullptr, channel, "-translation", "binary");
    const char *name = Tcl_GetChannelName(channel);
    rpc_channel_rec *rec = record_new(interp, name);
    rec->input = rec->output = channel;
    rec->close_proc = copy_or_null(close_proc);
    store_record(rec);
    Tcl_CreateChannelHandler(channel, TCL_READABLE | TCL_EXCEPTION, tvr_DoIt, rec);
    Tcl_RegisterChannel(interp, channel);
    Tcl_SetResult(interp, const_cast<char *>(name), TCL_VOLATILE);
    return TCL_OK;
}

int RPCCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (objc < 2) {
        Tcl_WrongNumArgs(interp, 1, objv, "channel ?-events list? word ...");
        return TCL_ERROR;
    }
    int flags = TCL_ALL_EVENTS;
    int i = 2;
    for (; i < objc; i++) {
        const char *w = Tcl_GetString(objv[i]);
        if (w[0] != '-' || w[1] == 0)
            break;
        size_t n = strlen(w);
        if (strncmp(w, "-events", n) == 0 && i + 1 < objc) {
            int count = 0;
            const char **kinds = nullptr;
            if (Tcl_SplitList(interp, Tcl_GetString(objv[++i]), &count, &kinds) != TCL_OK)
                return TCL_ERROR;
            flags = 0;
            for (int k = 0; k < count; k++) {
                const char *kind = kinds[k];
                if (strcmp(kind, "window") == 0) flags |= TCL_WINDOW_EVENTS;
                else if (strcmp(kind, "file") == 0) flags |= TCL_FILE_EVENTS;
                else if (strcmp(kind, "timer") == 0) flags |= TCL_TIMER_EVENTS;
                else if (strcmp(kind, "IDLE") == 0) flags |= TCL_IDLE_EVENTS;
                else if (strcmp(kind, "all") == 0) flags |= TCL_ALL_EVENTS;
                else if (strcmp(kind, "nowait") == 0) flags |= TCL_DONT_WAIT;
                else if (strcmp(kind, "none") == 0) flags = TCL_FILE_EVENTS;
                else Tcl_AppendResult(interp, "bad event ", kind, nullptr);
            }
            Tcl_Free(reinterpret_cast<char *>(kinds));
            if ((flags & ~TCL_DONT_WAIT) == 0)
                flags |= TCL_FILE_EVENTS;
        } else if (strncmp(w, "-timeoutReturn", n) == 0 && n > 8) {
            Tcl_AppendResult(interp, "The -timeoutRetrun option is not yet implemented", nullptr);
        } else if (strncmp(w, "-timeout", n) == 0) {
            Tcl_AppendResult(interp, "The -timeout option is not yet implemented", nullptr);
        } else {
            break;
        }
    }
    Tcl_DString command;
    join_words(&command, i, objc, objv);
    int status = tvr_RPC(interp, Tcl_GetString(objv[1]), Tcl_DStringValue(&command), flags);
    Tcl_DStringFree(&command);
    return status;
}

int RDOCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (objc < 2) {
        Tcl_WrongNumArgs(interp, 1, objv, "channel ?-callback script? ?-onerror script? word ...");
        return TCL_ERROR;
    }
    const char *callback = nullptr, *error_script = nullptr;
    int i = 2;
    for (; i + 1 < objc; i += 2) {
        const char *w = Tcl_GetString(objv[i]);
        size_t n = strlen(w);
        if (w[0] != '-' || n < 2)
            break;
        if (strncmp(w, "-callback", n) == 0)
            callback = Tcl_GetString(objv[i + 1]);
        else if (strncmp(w, "-onerror", n) == 0)
            error_script = Tcl_GetString(objv[i + 1]);
        else
            break;
    }
    Tcl_DString command;
    join_words(&command, i, objc, objv);
    int status = tvr_RDO(interp, Tcl_GetString(objv[1]), Tcl_DStringValue(&command), callback, error_script);
    Tcl_DStringFree(&command);
    return status ? TCL_ERROR : TCL_OK;
}

int RDOErrorCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    Tcl_Obj *list = Tcl_NewListObj(objc - 1, objv + 1);
    Tcl_SetVar2Ex(interp, "errorInfo", nullptr, list, TCL_GLOBAL_ONLY);
    return TCL_OK;
}

int ProcessNameCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (objc > 1) {
        free(rpc_process_name);
        rpc_process_name = strdup(Tcl_GetString(objv[1]));
    }
    Tcl_SetResult(interp, const_cast<char *>(pname()), TCL_VOLATILE);
    return TCL_OK;
}

int CloseCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    if (objc != 2) {
        Tcl_WrongNumArgs(interp, 1, objv, "channel");
        return TCL_ERROR;
    }
    return tvr_RPCClose(interp, Tcl_GetString(objv[1])) ? TCL_ERROR : TCL_OK;
}

int DebugCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    static const struct { const char *word; int flag; } words[] = {
        {"read", 1}, {"write", 2}, {"status", 4}, {"result", 8}, {"trace", 16}};
    for (int i = 1; i < objc; i++) {
        const char *w = Tcl_GetString(objv[i]);
        if (strcmp(w, "clear") == 0)
            rpc_debug_flags = 0;
        for (const auto &row : words)
            if (strcmp(w, row.word) == 0)
                rpc_debug_flags |= row.flag;
    }
    static const struct { const char *word; int flag; } order[] = {
        {"write", 2}, {"read", 1}, {"status", 4}, {"result", 8}, {"trace", 16}};
    Tcl_DString out;
    Tcl_DStringInit(&out);
    for (const auto &row : order)
        if (rpc_debug_flags & row.flag)
            Tcl_DStringAppendElement(&out, row.word);
    Tcl_DStringResult(interp, &out);
    return TCL_OK;
}

}  // namespace

int rpc_debug_flags = 0;

const char *rpc_process_name_text()
{
    return pname();
}

void rpc_format_message(Tcl_DString *out, char tag, int status, const char *payload)
{
    Tcl_DStringFree(out);
    int flags = 0;
    int room = Tcl_ScanElement(payload, &flags);
    char *element = static_cast<char *>(malloc(room + 1));
    int length = Tcl_ConvertElement(payload, element, flags);
    element[length] = 0;
    char head[64];
    if (tag == 'x') {
        char status_text[16];
        int sl = snprintf(status_text, sizeof status_text, "%d", status);
        snprintf(head, sizeof head, "%c %08d %s ", tag, sl + length + 2, status_text);
    } else {
        snprintf(head, sizeof head, "%c %08d ", tag, length + 1);
    }
    Tcl_DStringAppend(out, head, -1);
    Tcl_DStringAppend(out, element, length);
    free(element);
}

int tvr_RPC_Init(Tcl_Interp *interp, const char *process_name)
{
    Tcl_CreateObjCommand(interp, "tvr_RPC", RPCCmd, nullptr, nullptr);
    Tcl_CreateObjCommand(interp, "tvr_RDO", RDOCmd, nullptr, nullptr);
    Tcl_CreateObjCommand(interp, "tvr_MakeRPCServer", MakeServerCmd, nullptr, nullptr);
    Tcl_CreateObjCommand(interp, "tvr_MakeRPCClient", MakeClientCmd, nullptr, nullptr);
    Tcl_CreateObjCommand(interp, "tvr_RPCDebug", DebugCmd, nullptr, nullptr);
    Tcl_CreateObjCommand(interp, "tvr_RDOError", RDOErrorCmd, nullptr, nullptr);
    Tcl_CreateObjCommand(interp, "tvr_RPCProcessName", ProcessNameCmd, nullptr, nullptr);
    Tcl_CreateObjCommand(interp, "tvr_RPCClose", CloseCmd, nullptr, nullptr);
    free(rpc_process_name);
    rpc_process_name = strdup(process_name ? process_name : "NoName");
    const char *env = getenv("TVR_RPCDebug");
    if (env) {
        size_t n = strlen(rpc_process_name);
        if (env[0] >= '0' && env[0] <= '9')
            rpc_debug_flags = atoi(env);
        else if (strncmp(env, rpc_process_name, n) == 0)
            rpc_debug_flags = atoi(env + n);
    }
    return 0;
}

int tvr_RPC(Tcl_Interp *interp, const char *channel, const char *command, int event_flags)
{
    int mode = 0;
    Tcl_Channel chan = Tcl_GetChannel(interp, channel, &mode);
    if (!chan)
        return TCL_ERROR;
    if (!(mode & TCL_READABLE)) {
        fprintf(stderr, "RPC(%s): channel %s wasn't opened for reading\n", pname(), channel);
        return TCL_ERROR;
    }
    rpc_channel_rec *rec = record_of(channel);
    if (!rec) {
        Tcl_AppendResult(interp, "Invalid channel: ", channel, nullptr);
        return TCL_ERROR;
    }
    Tcl_Preserve(rec);
    if (rec->waiting) {
        Tcl_SetResult(interp, const_cast<char *>("This socket busy!"), TCL_STATIC);
        Tcl_Release(rec);
        return TCL_ERROR;
    }
    if (rpc_in_call && rpc_debug_flags)
        fprintf(stderr, "RPC(%s) already active!\n", pname());
    rpc_in_call = 1;
    Tcl_DString msg;
    Tcl_DStringInit(&msg);
    rpc_format_message(&msg, 'e', 0, command);
    rec->waiting = 1;
    int wrote = write_message(rec, &msg);
    Tcl_DStringFree(&msg);
    if (wrote < 0) {
        fprintf(stderr, "RPC(%s): stat=%d, errno=%d %s\n", pname(), wrote, Tcl_GetErrno(),
                Tcl_ErrnoMsg(Tcl_GetErrno()));
        rec->waiting = 0;
        rpc_in_call = 0;
        Tcl_Release(rec);
        return TCL_ERROR;
    }
    Tcl_Flush(rec->output);
    while (rec->waiting && !rec->closing)
        Tcl_DoOneEvent(event_flags);
    int status;
    if (rec->abort) {
        rec->abort = 0;
        status = TCL_ERROR;
    } else if (rec->replies) {
        rpc_reply_rec *reply = rec->replies;
        rec->replies = reply->next;
        status = reply->status;
        Tcl_SetResult(interp, Tcl_DStringValue(&reply->result), TCL_VOLATILE);
        if (status != TCL_OK && Tcl_DStringLength(&reply->error_info))
            Tcl_AddErrorInfo(interp, Tcl_DStringValue(&reply->error_info));
        Tcl_DStringFree(&reply->result);
        Tcl_DStringFree(&reply->error_info);
        free(reply);
    } else {
        Tcl_SetResult(interp, const_cast<char *>("RPC Closed"), TCL_STATIC);
        status = TCL_ERROR;
    }
    rec->waiting = 0;
    rpc_in_call = 0;
    Tcl_Release(rec);
    return status;
}

int tvr_RDO(Tcl_Interp *interp, const char *channel, const char *command, const char *callback,
            const char *error_script)
{
    if (!Tcl_GetChannel(interp, channel, nullptr))
        return 1;
    rpc_channel_rec *rec = record_of(channel);
    if (!rec) {
        Tcl_AppendResult(interp, "tvr_RDO: Bad channel ", channel, nullptr);
        return 1;
    }
    Tcl_Preserve(rec);
    Tcl_DString script;
    Tcl_DStringInit(&script);
    char *text = nullptr;
    if (callback && error_script)
        text = Tcl_Alloc(strlen(command) * 2 + strlen(callback) * 2 + strlen(error_script) + 256);
    else
        text = Tcl_Alloc(strlen(command) * 2 + (callback ? strlen(callback) : 0) +
                         (error_script ? strlen(error_script) : 0) + 256);
    if (callback && error_script)
        sprintf(text,
                "if {[catch {%s} tvr_rv]} {    tvr_RDO $rpcFile tvr_RDOError $errorInfo {%s};     "
                "tvr_RDO $rpcFile %s $tvr_rv} else {    tvr_RDO $rpcFile %s $tvr_rv}",
                command, command, error_script, callback);
    else if (error_script)
        sprintf(text,
                "if {[catch {%s} tvr_rv]} {    tvr_RDO $rpcFile tvr_RDOError $errorInfo {%s};     "
                "tvr_RDO $rpcFile %s $tvr_rv}",
                command, command, error_script);
    else if (callback)
        sprintf(text, "set tvr_rv [%s]; tvr_RDO $rpcFile %s $tvr_rv", command, callback);
    else
        sprintf(text, "%s\n", command);
    Tcl_DString msg;
    Tcl_DStringInit(&msg);
    rpc_format_message(&msg, 'a', 0, text);
    Tcl_Free(text);
    int wrote = write_message(rec, &msg);
    Tcl_DStringFree(&msg);
    Tcl_DStringFree(&script);
    int status = 0;
    if (wrote < 0) {
        fprintf(stderr, "RDO(%s): stat=%d, errno=%d %s\n", pname(), wrote, Tcl_GetErrno(),
                Tcl_ErrnoMsg(Tcl_GetErrno()));
        status = 1;
    } else {
        Tcl_Flush(rec->output);
    }
    Tcl_Release(rec);
    return status;
}

int tvr_RPCCallAbort(Tcl_Interp *interp, const char *channel, const char *error_text, int status)
{
    rpc_channel_rec *rec = record_of(channel);
    if (!rec) {
        Tcl_AppendResult(interp, "Invalid channel: ", channel, nullptr);
        return 1;
    }
    Tcl_DString msg;
    Tcl_DStringInit(&msg);
    rpc_format_message(&msg, 'x', status, error_text);
    write_message(rec, &msg);
    rpc_format_message(&msg, 'r', 0, "");
    write_message(rec, &msg);
    Tcl_DStringFree(&msg);
    Tcl_Flush(rec->output);
    return 0;
}

int tvr_RPCClose(Tcl_Interp *interp, const char *channel)
{
    if (!channel || !table_made) {
        Tcl_SetResult(interp, const_cast<char *>("Bad channelName to tvr_RPCClose"), TCL_STATIC);
        return 1;
    }
    rpc_channel_rec *rec = record_of(channel);
    if (!rec) {
        Tcl_AppendResult(interp, "tvr_RPCClose: Bad channel ", channel, nullptr);
        return 1;
    }
    channel_close(rec);
    return 0;
}

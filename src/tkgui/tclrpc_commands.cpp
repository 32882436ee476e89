// The link's Tcl commands and its initialisation.
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "tkgui/shm_channel.h"
#include "tkgui/tclrpc_internal.h"

namespace {

// Joins words objv[first..] as one Tcl list.
void join_words(Tcl_DString *out, int first, int objc, Tcl_Obj *const objv[])
{
    Tcl_DStringInit(out);
    for (int i = first; i < objc; i++)
        Tcl_DStringAppendElement(out, Tcl_GetString(objv[i]));
}

int shm_client_counter = 0;

int MakeServerCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    RPC_TRACE("tvr_MakeRPCServerCmd");
    if (objc < 2 || objc > 4) {
        Tcl_AppendResult(interp, "Usage: ", Tcl_GetString(objv[0]), " port ?connectProc? ?closeProc?", nullptr);
        return TCL_ERROR;
    }
    const char *port = Tcl_GetString(objv[1]);
    int shared = strcmp(port, "share") == 0;
    if (!shared && (port[0] < '0' || port[0] > '9')) {
        Tcl_AppendResult(interp, "Bad port value: ", port, nullptr);
        return TCL_ERROR;
    }
    rpc_channel_rec *rec = rpc_record_new(interp, "");
    rec->connect_proc = objc > 2 && *Tcl_GetString(objv[2]) ? strdup(Tcl_GetString(objv[2])) : nullptr;
    rec->close_proc = objc > 3 && *Tcl_GetString(objv[3]) ? strdup(Tcl_GetString(objv[3])) : nullptr;
    Tcl_Channel server = nullptr;
    if (rpc_server_begin(rec) == 0) {
        if (shared) {
            rec->shm_accepted = 1;
            server = shm_make_server(interp, (unsigned)getpid(), "share", tvr_MakeConnection, rec, rec->token);
        } else {
            server = rpc_open_tcp_server(interp, atoi(port), rec);
        }
    }
    if (!server) {
        rpc_record_release_eventually(rec);
        Tcl_ResetResult(interp);
        Tcl_SetResult(interp, const_cast<char *>("Trouble making server"), TCL_STATIC);
        return TCL_ERROR;
    }
    Tcl_RegisterChannel(interp, server);
    free(rec->name);
    rec->name = strdup(Tcl_GetChannelName(server));
    rpc_store_record(rec);
    Tcl_ResetResult(interp);
    if (shared) {
        char server_name[64];
        snprintf(server_name, sizeof server_name, "%s%u", "share", (unsigned)getpid());
        Tcl_AppendResult(interp, rec->name, " ", server_name, nullptr);
        return TCL_OK;
    }
    // The port the system chose: the third element of -sockname.
    Tcl_DString info;
    Tcl_DStringInit(&info);
    Tcl_GetChannelOption(nullptr, server, "-sockname", &info);
    int count = 0;
    const char **parts = nullptr;
    const char *chosen = port;
    if (Tcl_SplitList(nullptr, Tcl_DStringValue(&info), &count, &parts) == TCL_OK && count >= 3)
        chosen = parts[2];
    Tcl_AppendResult(interp, rec->name, " ", chosen, nullptr);
    if (parts)
        Tcl_Free(reinterpret_cast<char *>(parts));
    Tcl_DStringFree(&info);
    return TCL_OK;
}

int MakeClientCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    RPC_TRACE("tvr_MakeRPCClientCmd");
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
    Tcl_DString port_text;
    Tcl_DStringInit(&port_text);
    Tcl_DStringAppend(&port_text, words[1], -1);
    int n = Tcl_DStringLength(&port_text);
    const char *port = Tcl_DStringValue(&port_text);
    if (n && (port[n - 1] == 'R' || port[n - 1] == 'S'))
        Tcl_DStringSetLength(&port_text, n - 1);
    port = Tcl_DStringValue(&port_text);
    Tcl_Channel channel = nullptr;
    const char *token = rpc_current_token();
    if (port[0] >= '0' && port[0] <= '9') {
        channel = Tcl_OpenTcpClient(interp, atoi(port), words[0], nullptr, 0, 1);
        if (channel) {
            Tcl_SetChannelOption(nullptr, channel, "-translation", "binary");
            Tcl_SetChannelOption(nullptr, channel, "-blocking", "0");
            // The server evaluates nothing before the token.
            Tcl_Write(channel, token, -1);
            Tcl_Write(channel, "\n", 1);
            Tcl_Flush(channel);
        }
    } else if (strcmp(words[0], "share") == 0) {
        channel = shm_make_client(interp, (unsigned)shm_client_counter++, port, token);
        if (channel) {
            Tcl_SetChannelOption(nullptr, channel, "-translation", "binary");
            Tcl_SetChannelOption(nullptr, channel, "-blocking", "0");
        }
    } else {
        Tcl_AppendResult(interp, "Bad port number ", port, nullptr);
        Tcl_DStringFree(&port_text);
        return TCL_ERROR;
    }
    Tcl_DStringFree(&port_text);
    if (!channel)
        return TCL_ERROR;
    const char *name = Tcl_GetChannelName(channel);
    rpc_channel_rec *rec = rpc_record_new(interp, name);
    rec->input = rec->output = channel;
    rec->close_proc = close_proc && *close_proc ? strdup(close_proc) : nullptr;
    rec->authenticated = 1;
    rpc_store_record(rec);
    rpc_watch_channel(rec);
    Tcl_RegisterChannel(interp, channel);
    Tcl_SetResult(interp, const_cast<char *>(name), TCL_VOLATILE);
    return TCL_OK;
}

// Options by prefix ("-e" is -events), only before the first other word.
int option_is(const char *word, const char *name, size_t least)
{
    size_t n = strlen(word);
    return n >= least && strncmp(word, name, n) == 0;
}

int RPCCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    RPC_TRACE("tvr_RPCCmd");
    if (objc < 2) {
        Tcl_WrongNumArgs(interp, 1, objv, "channel ?-events list? ?-timeout? ?-timeoutReturn? word ...");
        return TCL_ERROR;
    }
    int flags = TCL_ALL_EVENTS;
    int i = 2;
    for (; i < objc; i++) {
        const char *w = Tcl_GetString(objv[i]);
        if (w[0] != '-' || w[1] == 0)
            break;
        if (option_is(w, "-events", 2) && i + 1 < objc) {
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
        } else if (option_is(w, "-timeoutReturn", 9)) {
            Tcl_AppendResult(interp, "The -timeoutRetrun option is not yet implemented", nullptr);
        } else if (option_is(w, "-timeout", 2)) {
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
    RPC_TRACE("tvr_RDOCmd");
    if (objc < 2) {
        Tcl_WrongNumArgs(interp, 1, objv, "channel ?-callback script? ?-onerror script? word ...");
        return TCL_ERROR;
    }
    const char *callback = nullptr, *error_script = nullptr;
    int i = 2;
    for (; i + 1 < objc; i += 2) {
        const char *w = Tcl_GetString(objv[i]);
        if (w[0] != '-' || w[1] == 0)
            break;
        if (option_is(w, "-callback", 2))
            callback = Tcl_GetString(objv[i + 1]);
        else if (option_is(w, "-onerror", 2))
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
    RPC_TRACE("tvr_RDOErrorCmd");
    Tcl_Obj *list = Tcl_NewListObj(objc - 1, objv + 1);
    Tcl_SetVar2Ex(interp, "errorInfo", nullptr, list, TCL_GLOBAL_ONLY);
    Tcl_ResetResult(interp);
    return TCL_OK;
}

int ProcessNameCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    RPC_TRACE("tvr_RPCProcessNameCmd");
    if (objc > 1)
        rpc_set_process_name(Tcl_GetString(objv[1]));
    Tcl_SetResult(interp, const_cast<char *>(rpc_process_name_text()), TCL_VOLATILE);
    return TCL_OK;
}

int CloseCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    RPC_TRACE("tvr_RPCCloseCmd");
    return tvr_RPCClose(interp, objc > 1 ? Tcl_GetString(objv[1]) : nullptr) ? TCL_ERROR : TCL_OK;
}

int DebugCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[])
{
    RPC_TRACE("tvr_RPCDebugCmd");
    static const struct { const char *word; int flag; } words[] = {
        {"read", RPC_TRACE_READ},     {"write", RPC_TRACE_WRITE},      {"status", RPC_TRACE_STATUS},
        {"result", RPC_TRACE_RESULT}, {"trace", RPC_TRACE_ROUTINES}};
    for (int i = 1; i < objc; i++) {
        const char *w = Tcl_GetString(objv[i]);
        if (strcmp(w, "clear") == 0) {
            rpc_debug_flags = 0;
        } else if (strcmp(w, "file") == 0) {
            if (i + 1 >= objc)
                continue;
            const char *name = Tcl_GetString(objv[++i]);
            FILE *f = fopen(name, "w");
            if (!f) {
                Tcl_AppendResult(interp, "Can't open ", name, "\n", nullptr);
                continue;
            }
            if (rpc_trace_file && rpc_trace_file != stderr)
                fclose(rpc_trace_file);
            rpc_trace_file = f;
        } else if (strcmp(w, "close") == 0) {
            if (rpc_trace_file && rpc_trace_file != stderr)
                fclose(rpc_trace_file);
            rpc_trace_file = stderr;
        } else {
            for (const auto &row : words)
                if (strcmp(w, row.word) == 0)
                    rpc_debug_flags |= row.flag;
        }
    }
    static const struct { const char *word; int flag; } order[] = {
        {"write", RPC_TRACE_WRITE},   {"read", RPC_TRACE_READ},       {"status", RPC_TRACE_STATUS},
        {"result", RPC_TRACE_RESULT}, {"trace", RPC_TRACE_ROUTINES}};
    Tcl_DString out;
    Tcl_DStringInit(&out);
    for (const auto &row : order)
        if (rpc_debug_flags & row.flag)
            Tcl_DStringAppendElement(&out, row.word);
    Tcl_AppendResult(interp, Tcl_DStringValue(&out), nullptr);
    Tcl_DStringFree(&out);
    return TCL_OK;
}

}  // namespace

int tvr_RPC_Init(Tcl_Interp *interp, const char *process_name)
{
    RPC_TRACE("tvr_RPC_Init");
    if (!rpc_trace_file)
        rpc_trace_file = stderr;
    Tcl_CreateObjCommand(interp, "tvr_RPC", RPCCmd, nullptr, nullptr);
    Tcl_CreateObjCommand(interp, "tvr_RDO", RDOCmd, nullptr, nullptr);
    Tcl_CreateObjCommand(interp, "tvr_MakeRPCServer", MakeServerCmd, nullptr, nullptr);
    Tcl_CreateObjCommand(interp, "tvr_MakeRPCClient", MakeClientCmd, nullptr, nullptr);
    Tcl_CreateObjCommand(interp, "tvr_RPCDebug", DebugCmd, nullptr, nullptr);
    Tcl_CreateObjCommand(interp, "tvr_RDOError", RDOErrorCmd, nullptr, nullptr);
    Tcl_CreateObjCommand(interp, "tvr_RPCProcessName", ProcessNameCmd, nullptr, nullptr);
    Tcl_CreateObjCommand(interp, "tvr_RPCClose", CloseCmd, nullptr, nullptr);
    rpc_set_process_name(process_name);
    const char *env = getenv("TVR_RPCDebug");
    if (env) {
        const char *name = rpc_process_name_text();
        size_t n = strlen(name);
        if (env[0] >= '0' && env[0] <= '9')
            rpc_debug_flags = atoi(env);
        else if (strncmp(env, name, n) == 0)
            rpc_debug_flags = atoi(env + n);
    }
    return 0;
}

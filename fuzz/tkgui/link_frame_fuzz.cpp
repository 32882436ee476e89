// The link's frames as a shell receives them: arbitrary bytes come from
// the peer of a client connection (tvr_MakeRPCClient over TCP) and are
// read, frame by frame, until the peer's end of the stream. The first byte
// chooses whether a synchronous call waits on the connection meanwhile, so
// that replies and error information end a waiting call. The interpreter
// holds no command at all: a request's script is parsed and fails, it can
// do nothing.
#include "fuzz_input.h"
#include "tkgui/tclrpc.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tcl.h>

namespace {

Tcl_Interp *interp;
Tcl_CmdInfo make_client;
Tcl_Channel peer;
std::string port_text;

void accept_peer(ClientData, Tcl_Channel chan, char *, int)
{
    peer = chan;
}

// Removes every command and namespace, so that nothing a frame carries
// can act; the link's own C entry points keep working.
void empty_interpreter()
{
    Tcl_Namespace *global = Tcl_GetGlobalNamespace(interp);
    Tcl_Obj *children = nullptr;
    if (Tcl_Eval(interp, "namespace children ::") == TCL_OK) {
        children = Tcl_GetObjResult(interp);
        Tcl_IncrRefCount(children);
    }
    Tcl_Obj *commands = nullptr;
    if (Tcl_Eval(interp, "info commands ::*") == TCL_OK) {
        commands = Tcl_GetObjResult(interp);
        Tcl_IncrRefCount(commands);
    }
    if (!children || !commands)
        abort();
    int n = 0;
    Tcl_Obj **items = nullptr;
    Tcl_ListObjGetElements(nullptr, children, &n, &items);
    for (int i = 0; i < n; i++)
        if (Tcl_Namespace *ns = Tcl_FindNamespace(interp, Tcl_GetString(items[i]), global, 0))
            Tcl_DeleteNamespace(ns);
    Tcl_ListObjGetElements(nullptr, commands, &n, &items);
    for (int i = 0; i < n; i++)
        Tcl_DeleteCommand(interp, Tcl_GetString(items[i]));
    Tcl_DecrRefCount(children);
    Tcl_DecrRefCount(commands);
    if (Tcl_Eval(interp, "set x 1") == TCL_OK)
        abort();
}

void set_up()
{
    signal(SIGPIPE, SIG_IGN);
    Tcl_FindExecutable(nullptr);
    interp = Tcl_CreateInterp();
    if (tvr_RPC_Init(interp, "U/I") != TCL_OK || !Tcl_GetCommandInfo(interp, "tvr_MakeRPCClient", &make_client))
        abort();
    Tcl_Channel server = Tcl_OpenTcpServer(interp, 0, "127.0.0.1", accept_peer, nullptr);
    if (!server)
        abort();
    Tcl_DString name;
    Tcl_DStringInit(&name);
    Tcl_GetChannelOption(interp, server, "-sockname", &name);
    int count = 0;
    const char **parts = nullptr;
    if (Tcl_SplitList(nullptr, Tcl_DStringValue(&name), &count, &parts) != TCL_OK || count < 3)
        abort();
    port_text = parts[2];
    Tcl_Free(reinterpret_cast<char *>(parts));
    Tcl_DStringFree(&name);
    empty_interpreter();
}

// Services events until the condition holds; a link that never gets there
// is a finding (the harness's timeout reports it).
template <class F> void service_until(F done)
{
    while (!done())
        Tcl_DoOneEvent(TCL_ALL_EVENTS);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    if (!interp)
        set_up();
    int call = data[0] & 1;
    peer = nullptr;
    Tcl_Obj *words[3] = {Tcl_NewStringObj("tvr_MakeRPCClient", -1), Tcl_NewStringObj("127.0.0.1", -1),
                         Tcl_NewStringObj(port_text.c_str(), -1)};
    for (Tcl_Obj *w : words)
        Tcl_IncrRefCount(w);
    int status = make_client.objProc(make_client.objClientData, interp, 3, words);
    for (Tcl_Obj *w : words)
        Tcl_DecrRefCount(w);
    if (status != TCL_OK)
        abort();
    std::string channel = Tcl_GetStringResult(interp);
    service_until([] { return peer != nullptr; });
    Tcl_SetChannelOption(nullptr, peer, "-translation", "binary");
    if (size > 1)
        Tcl_Write(peer, reinterpret_cast<const char *>(data + 1), (int)(size - 1));
    Tcl_Flush(peer);
    // The end of the stream follows the bytes; the peer still takes what
    // the connection answers.
    Tcl_CloseEx(nullptr, peer, TCL_CLOSE_WRITE);
    auto gone = [&channel] { return Tcl_GetChannel(interp, channel.c_str(), nullptr) == nullptr; };
    if (call && !gone())
        tvr_RPC(interp, channel.c_str(), "probe", TCL_ALL_EVENTS);
    service_until(gone);
    Tcl_Close(nullptr, peer);
    // Whatever the connection still had to write is given up with it.
    while (Tcl_DoOneEvent(TCL_ALL_EVENTS | TCL_DONT_WAIT)) {
    }
    Tcl_ResetResult(interp);
    return 0;
}

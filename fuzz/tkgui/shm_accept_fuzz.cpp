// The shared-memory server's accept lines: arbitrary bytes, then a line
// end, written into a server mapping by a second channel on it, as a
// client announces itself ("client<pid>-<n> <token>"). The server is told
// that its peer is this process, so a line that names this process's
// mapping and carries the token gets as far as opening that mapping (which
// does not exist); every other line is refused. A line must never be taken
// for anything else, nor read past its end.
#include "fuzz_input.h"
#include "tkgui/shm_channel.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <tcl.h>
#include <unistd.h>

namespace {

const char token[] = "0123456789abcdef0123456789abcdef";
Tcl_Interp *interp;
Tcl_Channel server, writer;
int connections;

void accept_client(ClientData, Tcl_Channel chan, char *, int)
{
    // No client mapping exists, so no line can reach here.
    connections++;
    Tcl_Close(nullptr, chan);
}

void set_up()
{
    Tcl_FindExecutable(nullptr);
    interp = Tcl_CreateInterp();
    shm_init(interp, "fuzz");
    unsigned number = (unsigned)getpid();
    server = shm_make_server(interp, number, "fuzz", accept_client, nullptr, token);
    if (!server)
        abort();
    Tcl_RegisterChannel(interp, server);
    shm_open_peer_channel(interp, Tcl_GetChannelName(server), (unsigned)getpid());
    std::string name = "fuzz" + std::to_string(number);
    writer = shm_channel_open(interp, name.c_str(), "open", "duplex");
    if (!writer)
        abort();
    Tcl_SetChannelOption(nullptr, writer, "-blocking", "0");
    Tcl_SetChannelOption(nullptr, writer, "-translation", "binary");
    Tcl_SetChannelOption(nullptr, writer, "-buffering", "none");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!interp)
        set_up();
    std::string text = fuzz::text_of(data, size);
    text.push_back('\n');
    Tcl_Write(writer, text.data(), (int)text.size());
    // The mapping's half takes a piece at a time: the server reads each
    // before the next goes in.
    for (long rounds = 0; Tcl_OutputBuffered(writer) > 0 || shm_channel_has_input(server); rounds++) {
        if (rounds > 10000000)
            abort();
        Tcl_Flush(writer);
        Tcl_DoOneEvent(TCL_ALL_EVENTS | TCL_DONT_WAIT);
    }
    while (Tcl_DoOneEvent(TCL_ALL_EVENTS | TCL_DONT_WAIT)) {
    }
    if (connections)
        abort();
    Tcl_ResetResult(interp);
    return 0;
}

// Round trips of 'e' calls and transfers of 1 MB payloads through the
// link, over a Shm channel and over loopback TCP in the same run, between
// two interpreters of this process. Prints calls and bytes per second and
// the ratios Shm / TCP.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "tkgui/shm_channel.h"
#include "tkgui/tclrpc.h"

namespace {

struct Pair {
    Tcl_Interp *server = nullptr, *client = nullptr;
    std::string chan;   // the server's end
};

// Connects the two interpreters in a fixed order: the server listens, the client connects to the
// address the server returned, then events are run until the server's callback has seen the peer.
// False means that a script failed or no peer appeared.
bool make_pair(Pair &p, bool shm)
{
    p.server = Tcl_CreateInterp();
    p.client = Tcl_CreateInterp();
    tvr_RPC_Init(p.server, "simulator");
    tvr_RPC_Init(p.client, "U/I");
    shm_init(p.server, "tarok");
    shm_init(p.client, "U/I");
    // The callback c leaves the accepted channel in the global "peer", which the loop below polls.
    if (Tcl_Eval(p.server, shm ? "proc c {ch} { set ::peer $ch }; tvr_MakeRPCServer share c"
                               : "proc c {ch} { set ::peer $ch }; tvr_MakeRPCServer 0 c") != TCL_OK)
        return false;
    // The result is two words split at the first space: "sock5 40123" gives the listener "sock5"
    // and the address "40123".
    std::string l = Tcl_GetStringResult(p.server);
    std::string listen = l.substr(0, l.find(' ')), where = l.substr(l.find(' ') + 1);
    // Both ends live in this process, so the peer's process id is our own.
    if (shm)
        shm_open_peer_channel(p.server, listen.c_str(), (unsigned)getpid());
    std::string cmd = std::string("tvr_MakeRPCClient ") + (shm ? "share " : "localhost ") + where;
    if (Tcl_Eval(p.client, cmd.c_str()) != TCL_OK)
        return false;
    // The accept callback runs only from the event loop. The limit counts events, not time, as
    // Tcl_DoOneEvent waits when nothing is ready.
    for (int i = 0; i < 1000 && !Tcl_GetVar(p.server, "peer", TCL_GLOBAL_ONLY); i++)
        Tcl_DoOneEvent(TCL_ALL_EVENTS);
    const char *peer = Tcl_GetVar(p.server, "peer", TCL_GLOBAL_ONLY);
    if (!peer)
        return false;
    p.chan = peer;
    // Defined in the client because the timed calls go from the server to the client. "size"
    // returns just a length, so the bulk data travels one way.
    Tcl_Eval(p.client, "proc nop {} {}; proc size {s} { string length $s }");
    return true;
}

double seconds_since(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

struct Measure {
    double calls_per_s = 0, bytes_per_s = 0;
};

// Fills m for one transport. Setup stays outside both timed sections, and m is complete only when
// the result is true.
bool measure(bool shm, int calls, int payloads, Measure &m)
{
    Pair p;
    if (!make_pair(p, shm))
        return false;
    auto t0 = std::chrono::steady_clock::now();
    // Each call waits for its reply before the next one starts, so this gives round-trip latency
    // and not pipelined throughput.
    for (int i = 0; i < calls; i++)
        if (tvr_RPC(p.server, p.chan.c_str(), "nop", TCL_ALL_EVENTS) != TCL_OK)
            return false;
    m.calls_per_s = calls / seconds_since(t0);
    std::string payload = "size " + std::string(1 << 20, 'x');
    t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < payloads; i++)
        if (tvr_RPC(p.server, p.chan.c_str(), payload.c_str(), TCL_ALL_EVENTS) != TCL_OK)
            return false;
    // Counts the 1048576 payload characters and not the "size " prefix: 20 payloads in 0.1 s give
    // 209715200 bytes/s, printed as 209.7 MB/s.
    m.bytes_per_s = (double)payloads * (1 << 20) / seconds_since(t0);
    Tcl_DeleteInterp(p.client);
    Tcl_DeleteInterp(p.server);
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    // Tcl wants this call before the first interpreter is created.
    Tcl_FindExecutable(argv[0]);
    int calls = argc > 1 ? atoi(argv[1]) : 10000;
    int payloads = argc > 2 ? atoi(argv[2]) : 20;
    Measure shm, tcp;
    if (!measure(false, calls, payloads, tcp) || !measure(true, calls, payloads, shm)) {
        fprintf(stderr, "link_bench: a link could not be made or a call failed\n");
        return 1;
    }
    printf("calls/s   TCP %10.0f  Shm %10.0f  ratio Shm/TCP %.2f\n", tcp.calls_per_s, shm.calls_per_s,
           shm.calls_per_s / tcp.calls_per_s);
    printf("MB/s      TCP %10.1f  Shm %10.1f  ratio Shm/TCP %.2f\n", tcp.bytes_per_s / 1e6, shm.bytes_per_s / 1e6,
           shm.bytes_per_s / tcp.bytes_per_s);
    return 0;
}

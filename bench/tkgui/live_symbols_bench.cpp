// The live symbols against the link's test peer as the kernel: browsing a
// hierarchy of 50000 objects (a top of 50 regions of 999 signals each) and
// drawing 200 live values, against the same number of plain bridge calls.
//   bench_live_symbols LINK_PEER [DRAWINGS]
// Prints requests and seconds of each and the ratio of the times.
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>

#include "tkgui/palwin/gui_live_symbols.h"
#include "tkgui/palwin/gui_start.h"
#include "tkgui/palwin/kernel_bridge.h"
#include "tkgui/tclrpc.h"
#include "tkgui/wlf/wlf_internal.h"
#include "tkgui/wlf/wlf_symbol.h"

// The peer runs this script as the kernel. A list of children starts with the number remaining
// from the start index, the start index and the number returned; a count of 0 asks for up to 5000,
// more than either total. Region i has the id C(1000000 + i), from which the signal ids are
// computed: for C1000002 the base is 2 * 1000 + 10 = 2010, so its 999 signals take 2010 to 3008
// and the next region begins at 3010 without overlap. The peer exits by itself after 120 seconds.
static const char *const kernel_script = R"TCL(
lassign $argv port
proc sig {name id} {return [list $name 1100 1 C$id 0 0 1 T9 {4 4 0 255} T9 V$id 1 $id]}
proc GetObjTop {} {return [list [list top 1010 0 C1 1 0 0]]}
proc GetObjectsLower {id start count} {
    if {$count == 0} {set count 5000}
    set n [string range $id 1 end]
    if {$id eq "C1"} {
        set total 50
        set r [list [expr {$total - $start}] $start [expr {min($count, $total - $start)}]]
        for {set i $start} {$i < min($total, $start + $count)} {incr i} {
            lappend r [list r$i 1010 0 C[expr {1000000 + $i}] 1 0 0]
        }
        return $r
    }
    set total 999
    set r [list [expr {$total - $start}] $start [expr {min($count, $total - $start)}]]
    set base [expr {($n - 1000000) * 1000 + 10}]
    for {set i $start} {$i < min($total, $start + $count)} {incr i} {lappend r [sig s$i [expr {$base + $i}]]}
    return $r
}
proc GetGroupValues {args} {
    set r {}
    foreach a $args {lappend r 0101}
    return $r
}
proc Plain {args} {return 0101}
set ::shell [tvr_MakeRPCClient localhost $port]
after 120000 exit
vwait forever
)TCL";

static double seconds(std::chrono::steady_clock::time_point a)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: bench_live_symbols LINK_PEER [DRAWINGS]\n");
        return 2;
    }
    int drawings = argc > 2 ? atoi(argv[2]) : 50;
    std::string dir = std::filesystem::temp_directory_path() / ("live_bench." + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the peer starts.
    std::ofstream(dir + "/kernel.tcl") << kernel_script;
    Tcl_Interp *interp = Tcl_CreateInterp();
    tvr_RPC_Init(interp, "U/I");
    // Port 0 lets the system choose a port; lindex leaves that port as the interpreter's result,
    // which the command line below picks up. "connected" stores the channel that the wait loop
    // looks for.
    if (Tcl_Eval(interp, "proc connected {ch} {set ::tarokPriv(Server) $ch}\nproc closed {args} {}\n"
                         "lindex [tvr_MakeRPCServer 0 connected closed] 1") != TCL_OK)
        return 1;
    // With "&" the shell returns at once, so a zero status says only that the command was
    // launched. The connection itself is awaited below.
    std::string command = std::string(argv[1]) + " " + dir + "/kernel.tcl " + Tcl_GetStringResult(interp) + " &";
    if (system(command.c_str()) != 0)
        return 1;
    while (!Tcl_GetVar2(interp, "tarokPriv", "Server", TCL_GLOBAL_ONLY))
        Tcl_DoOneEvent(TCL_FILE_EVENTS);
    gui_main_interp = interp;
    gui_live_symbols_register(interp);
    // A hand-made file record stands for the simulation: no log is opened, hence the descriptor
    // -1. It is published in gui_live_symbols_file before the first symbol is requested.
    WlfFile *f = (WlfFile *)wlfiAlloc(sizeof(WlfFile));
    f->fd = -1;
    f->mode = WLF_MODE_SIM;
    f->logical_name = strdup("sim");
    gui_live_symbols_file = f;

    // Browsing: every region's children.
    auto t0 = std::chrono::steady_clock::now();
    std::clock_t cpu0 = std::clock();
    // The request counter keeps running, so each phase takes its difference from a snapshot.
    unsigned long before = gui_live_request_count;
    WlfSymbol *root = gui_live_top(interp);
    int objects = 0;
    // The inner ObjFirstChild gives "top" and the outer one its first region. The root and "top"
    // are not counted: 50 regions and 50 * 999 signals make 50000 objects.
    for (WlfSymbol *r = ObjFirstChild(ObjFirstChild(root)); r; r = r->next) {
        objects++;
        for (WlfSymbol *s = ObjFirstChild(r); s; s = s->next)
            objects++;
    }
    double browse = seconds(t0);
    // The shell's own share (the rest is the peer making its replies).
    double browse_cpu = (double)(std::clock() - cpu0) / CLOCKS_PER_SEC;
    unsigned long browse_requests = gui_live_request_count - before;
    t0 = std::chrono::steady_clock::now();
    // The baseline repeats as many round trips as browsing made, with a trivial answer, so the
    // ratio shows what the larger replies and the building of symbols add.
    for (unsigned long i = 0; i < browse_requests; i++)
        gui_kernel_call(interp, "Plain");
    double plain = seconds(t0);
    printf("browse: %d objects, %lu requests, %.4f s (shell cpu %.4f s); %lu plain calls %.4f s; ratio %.2f\n",
           objects, browse_requests, browse, browse_cpu, browse_requests, plain, plain > 0 ? browse / plain : 0.0);

    // Drawing 200 live values at the end instant.
    WlfPackId pack = wlfPackCreate();
    // This region's children were already visited while browsing, so the drawing phase does not
    // start with unexplored symbols.
    WlfSymbol *region = ObjFirstChild(ObjFirstChild(root));
    int rows = 0;
    before = gui_live_request_count;
    t0 = std::chrono::steady_clock::now();
    for (int d = 0; d < drawings; d++) {
        // One drawing has three steps: set the instant, queue up to 200 rows, then let
        // wlfDrawStringValues deliver the texts. Queuing all rows before drawing is what gives the
        // library the chance to ask for many values in one request.
        wlfPrepareToDrawStringValues(pack, 0xFFFFFFFFu, 0x7FFFFFFF, 0);
        int n = 0;
        for (WlfSymbol *s = ObjFirstChild(region); s && n < 200; s = s->next, n++)
            wlfPrepareObjStringValue(pack, s, nullptr, 0, 0, s);
        // The lambda captures nothing, so it converts to the plain callback pointer; the counter
        // arrives through data. With 50 drawings and one text per row, rows ends at 10000.
        WlfDrawCB count = [](void *data, void *, const char *) {
            ++*(int *)data;
            return 0;
        };
        wlfDrawStringValues(pack, count, &rows);
    }
    double draw = seconds(t0);
    unsigned long draw_requests = gui_live_request_count - before;
    t0 = std::chrono::steady_clock::now();
    for (unsigned long i = 0; i < draw_requests; i++)
        gui_kernel_call(interp, "Plain");
    plain = seconds(t0);
    t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 200; i++)
        gui_kernel_call(interp, "Plain");
    // Only one batch of 200 calls is timed and then multiplied by the number of drawings, so this
    // figure is an estimate.
    double one_by_one = seconds(t0) * drawings;
    printf("draw: %d drawings of 200 rows (%d texts), %lu requests, %.4f s; %lu plain calls %.4f s; ratio %.2f; "
           "200 calls per drawing would take %.4f s\n",
           drawings, rows, draw_requests, draw, draw_requests, plain, plain > 0 ? draw / plain : 0.0, one_by_one);
    // The exit is delayed by 10 ms so that the peer can still answer this call before it ends.
    Tcl_Eval(interp, "tvr_RPC $tarokPriv(Server) {after 10 exit}");
    std::filesystem::remove_all(dir);
    return 0;
}

// The live symbols against the link's test peer as the kernel: this
// process is the shell (an interpreter connected as tarokPriv(Server)),
// the peer answers the browsing and value queries from Tcl procedures and
// records every request in ::requests. Descriptions that need no kernel
// are tables run here.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "shared/base/type_layout.h"
#include "shared/text/radix.h"
#include "support/temp_dir.h"
#include "tkgui/palwin/gui_live_symbols.h"
#include "tkgui/palwin/gui_start.h"
#include "tkgui/palwin/kernel_bridge.h"
#include "tkgui/tclrpc.h"
#include "tkgui/wlf/wlfVirtual.h"
#include "tkgui/wlf/wlf_internal.h"
#include "tkgui/wlf/wlf_symbol.h"

using tvrtest::spit;
using tvrtest::TempDir;

namespace {

const char *const kernel_script = R"TCL(
lassign $argv dir port
set ::requests {}
proc note {args} {lappend ::requests [join $args]}
# Descriptions: name kind port id child-kinds du has-value T typelist T V count archives
proc sig {name id {archives {1 7}}} {
    return [list $name 1100 1 C$id 0 0 1 T9 {4 4 0 255} T9 V$id {*}$archives]
}
proc GetObjTop {} {note GetObjTop; return [list [list / 1000 0 C1 1 0 0] [list pkg 1040 0 C2 0 0 0]]}
# C1 has 12001 signals, C3 a six-element description, C4 a type that does
# not parse, C5 an archive count that differs from its list.
proc GetObjectsLower {id start count} {
    note GetObjectsLower $id $start $count
    switch $id {
        C1 {
            set total 12001
            set n [expr {min($count, $total - $start)}]
            set r [list [expr {$total - $start}] $start $n]
            for {set i $start} {$i < $start + $n} {incr i} {lappend r [sig s$i [expr {100 + $i}]]}
            return $r
        }
        C3 {return [list 2 0 2 [sig a 50] {b 1100 1 C51 0 0}]}
        C4 {return [list 1 0 1 [list bad 1100 1 C52 0 0 1 T77 {not a type} T77 V52 0 {}]]}
        C5 {return [list 1 0 1 [list odd 1100 1 C53 0 0 1 T9 {4 4 0 255} T9 V53 2 {5}]]}
        C6 {return [list 2 0 2 [sig a 60] [sig b 61]]}
        C8 {return [list 3 0 2 [sig a 62] [sig b 63]]}
        C7 {return $::c7}
        C10 {return [list 1 0 1 [list vec 1100 1 C70 0 0 1 T20 {1 2 1 0 {3 1 {'0' '1'}}} T21 V700 2 {8 9}]]}
    }
    error "no such context $id"
}
set ::logged 0
proc GetObjArchiveNumbers {id} {
    note GetObjArchiveNumbers $id
    if {$id eq "C60" && !$::logged} {return {1 -1}}
    if {$id eq "C61"} {return {1 {1 2}}}
    return {1 42}
}
proc LogIt {id} {note LogIt $id; set ::logged 1; return 1}
set ::procs {{{p1} P300 1} {{p2} P200 0}}
proc GetProcessesInContext {id start count} {
    note GetProcessesInContext $id $start $count
    return [list [llength $::procs] 0 [llength $::procs] {*}$::procs]
}
proc GetGroupValues {args} {
    note GetGroupValues [llength $args]
    set r {}
    foreach a $args {lappend r "v[lindex $a 0]"}
    if {$::short} {set r [lrange $r 1 end]}
    return $r
}
set ::short 0
proc GetObjValue {v t args} {note GetObjValue $v $t {*}$args; return 1010}
proc GetContextFromPath {path} {
    note GetContextFromPath $path
    if {$path eq "/top/nothere"} {error "no such path"}
    return {C1}
}
proc GetContextPrefix {path} {note GetContextPrefix $path; return {C1}}
proc GetSubelements {v t} {note GetSubelements $v $t; return {array T22}}
proc GetContextCurrent {} {note GetContextCurrent; return {C1}}
proc ContextDu {id} {note ContextDu $id; return {work.top arch {} 0 {a b} 1 x 2 3 4 5}}
proc set_var {name value} {set ::$name $value; return}
proc requests {} {set r $::requests; set ::requests {}; return $r}
source [file join $dir case.tcl]
set ::shell [tvr_MakeRPCClient localhost $port]
after 60000 {exit 9}
vwait forever
)TCL";

struct Peer {
    TempDir dir{"live_symbols"};
    Tcl_Interp *interp = nullptr;
    bool ok = false;

    // This process serves the link (the shell's side of a call does not
    // depend on which end listened); the peer connects with the token it
    // inherits and answers the calls.
    explicit Peer(const std::string &extra = "")
    {
        spit(dir.path / "kernel.tcl", kernel_script);
        spit(dir.path / "case.tcl", extra);
        interp = Tcl_CreateInterp();
        tvr_RPC_Init(interp, "U/I");
        if (Tcl_Eval(interp, "proc connected {ch} {set ::tarokPriv(Server) $ch}\n"
                             "proc closed {args} {}\n"
                             "lindex [tvr_MakeRPCServer 0 connected closed] 1") != TCL_OK)
            return;
        std::string port = Tcl_GetStringResult(interp);
        std::string command = std::string(LINK_PEER) + " " + dir.str() + "/kernel.tcl " + dir.str() + " " + port +
                              " > " + dir.str() + "/peer.out 2>&1 &";
        if (system(command.c_str()) != 0)
            return;
        for (int i = 0; i < 1000 && !Tcl_GetVar2(interp, "tarokPriv", "Server", TCL_GLOBAL_ONLY); i++) {
            while (Tcl_DoOneEvent(TCL_FILE_EVENTS | TCL_DONT_WAIT))
                ;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ok = Tcl_GetVar2(interp, "tarokPriv", "Server", TCL_GLOBAL_ONLY) != nullptr;
        gui_main_interp = interp;
        WlfFile *f = (WlfFile *)wlfiAlloc(sizeof(WlfFile));
        f->fd = -1;
        f->mode = WLF_MODE_SIM;
        f->logical_name = strdup("sim");
        f->end_time = 100;
        gui_live_symbols_file = f;
        gui_kernel_group_size = 5000;
        gui_live_symbols_register(interp);
    }
    ~Peer()
    {
        if (interp) {
            Tcl_Eval(interp, "tvr_RPC $tarokPriv(Server) {after 10 exit}");
            gui_main_interp = nullptr;
        }
        if (WlfFile *f = gui_live_symbols_file) {
            if (f->top_region)
                wlfDestroySymbolTree(f->top_region);
            free(f->logical_name);
            wlfiFree(f);
        }
        gui_live_symbols_file = nullptr;
        gui_release_retired_processes();
    }
    // A script evaluated by the kernel; its result.
    std::string kernel(const std::string &script)
    {
        Tcl_Obj *list = Tcl_NewListObj(0, nullptr);
        Tcl_IncrRefCount(list);
        Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj("eval", -1));
        Tcl_ListObjAppendElement(nullptr, list, Tcl_NewStringObj(script.c_str(), -1));
        gui_kernel_call(interp, Tcl_GetString(list));
        Tcl_DecrRefCount(list);
        return Tcl_GetStringResult(interp);
    }
    std::string requests() { return kernel("requests"); }
};


TEST(LiveSymbols, DescriptionsAndArchiveLists)
{
    WlfFile file{};
    file.mode = WLF_MODE_SIM;
    gui_live_symbols_file = &file;
    struct Row {
        const char *description;
        int error;
        const char *message;   // the start of the library's message
        int cls;
    } rows[] = {
        {"{} ", 0, "", 0},
        {"a 1100 1 C5 0 0", 15, "Internal error in initObj: a 1100 1 C5 0 0", 0},
        {"a 1100 1 C5 0 0 1 T1 {4 4 0 1} T1 V1 0 {} extra", 15, "Internal error in initObj: ", 0},
        {"a 1100 1 C5 0 0 1 T2 {not a type} T2 V1 0 {}", 15, "initObj internal error: failure to init type desc.",
         0},
        {"a 1100 1 C5 0 0 1 T3", 15, "initObj internal error: failure to init type desc.", 0},
        {"a 1300 1 C5 0 0 1 T1 {4 4 0 1} T1 V1 0 {}", 15, "initObj internal error: unexpected obj type.", 0},
        {"a 1100 1 C5 0 0 1 T1 {4 4 0 1} T1 V1 2 {3}", 15,
         "initObj internal error: inconsistent archive number count.", 0},
        {"a 1100 1 C5 0 0 1 T1 {4 4 0 1} T1 V1 1 \\{", 15, "allocateArchiveNumbers: split archive number list error",
         0},
        {"a 1100 1 X5 0 0 0", 15, "initObj internal error: unable to determine obj class.", 0},
        {"r 1010 0 C5 1 1 0", 0, "", classContext},
        {"p 1070 0 P5 0 0 0", 0, "", classProcess},
        {"a 1100 2 C5 0 0 1 T1 {4 4 0 1} T1 V8 2 {3 4}", 0, "", classScalarSignal},
        {"e 280 0 C5 0 0 1", 0, "", classNamedEvent},
    };
    for (const Row &r : rows) {
        wlfiClearError();
        int error = -1;
        WlfSymbol *s = initObj(nullptr, r.description, nullptr, &error);
        EXPECT_EQ(error, r.error) << r.description;
        EXPECT_EQ(std::string(wlfErrorMsg()).substr(0, strlen(r.message)), r.message) << r.description;
        EXPECT_EQ(s ? s->cls : 0, r.cls) << r.description;
        if (s && s->cls == classScalarSignal) {
            EXPECT_EQ(s->vd->archive_count, 2);
            EXPECT_EQ(s->vd->archives[1], 4u);
            EXPECT_EQ((uintptr_t)s->vd->kernel_value, 8u);
            EXPECT_EQ(s->flags >> 24, 2u) << "port mode out";
        }
        if (s && s->cls == classContext) {
            EXPECT_EQ(s->first_child, WLF_CHILDREN_LATER) << "children not loaded";
        }
        if (s)
            wlfDestroySymbolId(s);
    }
    // A refill keeps the class; another class is refused.
    int error = 0;
    WlfSymbol *ctx = initObj(nullptr, "r 1010 0 C5 0 0 0", nullptr, &error);
    ASSERT_NE(ctx, nullptr);
    EXPECT_EQ(initObj(nullptr, "p 1070 0 P5 0 0 0", ctx, &error), nullptr);
    EXPECT_STREQ(wlfErrorMsg(), "Internal error in initObj: class mismatch.");
    wlfDestroySymbolId(ctx);
    struct Archives {
        const char *text;
        int status;
        int count;
    } lists[] = {{"", 0, 0}, {"-1", 0, 0}, {"3 4 5", 0, 3}, {"{", 15, 0}, {"a", 15, 0}, {"-1 2", 15, 0}};
    for (const Archives &a : lists) {
        uint32_t *numbers = nullptr;
        int count = -1;
        EXPECT_EQ(allocateArchiveNumbers(a.text, &numbers, &count), a.status) << a.text;
        EXPECT_EQ(count, a.count) << a.text;
        wlfiFree(numbers);
    }
    // Variables: two or five elements.
    WlfSymbol *v = initVarObj(nullptr, nullptr, "{count} 1110 {4 4 0 9} T4 V44", &error);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->flags & 0x800, 0x800u);
    EXPECT_EQ((uintptr_t)v->vd->kernel_value, 44u);
    wlfDestroySymbolId(v);
    EXPECT_EQ(initVarObj(nullptr, nullptr, "{x} 1110 {4 4 0 9}", &error), nullptr);
    gui_live_symbols_file = nullptr;
}

TEST(LiveSymbols, StrobePoints)
{
    struct Row {
        int64_t start, period, scan, first;
    } rows[] = {
        {0, 10, 25, 30}, {0, 10, 30, 40}, {5, 10, 5, 5}, {50, 10, 25, 50}, {3, 7, 3000000000000LL, 3000000000007LL}, {3, 7, 3000000000001LL, 3000000000007LL},
    };
    for (const Row &r : rows)
        EXPECT_EQ(gui_first_strobe(r.start, r.period, r.scan), r.first) << r.scan;
}

TEST(LiveSymbols, ChildrenComeInBatchesFromThePeer)
{
    Peer peer;
    ASSERT_TRUE(peer.ok);
    peer.requests();
    // The first description is the top region, the others its siblings;
    // the top's children come at once, 12001 in three requests, indexed 0
    // to 12000 in order.
    WlfSymbol *top = gui_live_top(peer.interp);
    ASSERT_NE(top, nullptr);
    EXPECT_STREQ(top->name, "/");
    ASSERT_NE(top->next, nullptr);
    EXPECT_STREQ(top->next->name, "pkg");
    EXPECT_EQ(peer.requests(), "GetObjTop {GetObjectsLower C1 0 5000} {GetObjectsLower C1 5000 5000} "
                               "{GetObjectsLower C1 10000 5000}");
    WlfSymbol *first = ObjFirstChild(top);
    ASSERT_NE(first, nullptr);
    int n = 0;
    bool in_order = true;
    for (WlfSymbol *c = first; c; c = c->next, n++)
        in_order = in_order && c->aux == n && c->parent == top;
    EXPECT_EQ(n, 12001);
    EXPECT_TRUE(in_order);
    EXPECT_EQ(gui_live_symbols_file->current_context, top) << "no design unit below: the top itself";
    // Once fetched, never asked again.
    ObjFirstChild(top);
    EXPECT_EQ(peer.requests(), "");
    // The group size of the control variable is what is asked; 0 leaves
    // the choice to the kernel.
    EXPECT_EQ(gui_set_kernel_group_size("-1"), 0);
    EXPECT_EQ(gui_set_kernel_group_size("0"), 1);
    EXPECT_EQ(gui_kernel_group_size, 0);
    gui_kernel_group_size = 5000;

    // Failed fetches fail with error 15 or 31 and keep the not-loaded mark.
    struct Bad {
        const char *id;
        int error;
        const char *message;
    } bad[] = {
        {"3", 15, "Internal error in initObj: b 1100 1 C51 0 0"},
        {"4", 15, "initObj internal error: failure to init type desc."},
        {"5", 15, "initObj internal error: inconsistent archive number count."},
        {"9", 31, "GetObjectsLower C9 0 5000: Error: no such context C9"},
        // A continuation that does not start where asked is refused.
        {"8", 31, "GetObjectsLower C8 2 5000: Error splitting 3 0 2 {a 1100 1 C62 0 0 1 T9 {4 4 0 255} T9 V62 1 7} "
                  "{b 1100 1 C63 0 0 1 T9 {4 4 0 255} T9 V63 1 7}"},
    };
    for (const Bad &b : bad) {
        int error = 0;
        std::string text = std::string("r 1010 0 C") + b.id + " 1 0 0";
        WlfSymbol *ctx = initObj(peer.interp, text.c_str(), nullptr, &error);
        ASSERT_NE(ctx, nullptr);
        wlfiClearError();
        EXPECT_EQ(ObjGetChildrenLive(ctx), nullptr) << b.id;
        EXPECT_EQ(wlfErrorNum(), b.error) << b.id;
        EXPECT_STREQ(wlfErrorMsg(), b.message) << b.id;
        EXPECT_EQ(ctx->first_child, WLF_CHILDREN_LATER) << b.id;
        wlfDestroySymbolId(ctx);
    }
}

TEST(LiveSymbols, ArchiveNumbersProcessesAndRefresh)
{
    Peer peer;
    ASSERT_TRUE(peer.ok);
    int error = 0;
    WlfSymbol *ctx = initObj(peer.interp, "r 1010 0 C6 1 1 0", nullptr, &error);
    ASSERT_NE(ctx, nullptr);
    WlfSymbol *a = ObjGetChildrenLive(ctx);
    ASSERT_NE(a, nullptr);
    WlfSymbol *b = a->next;
    ASSERT_NE(b, nullptr);
    peer.requests();
    // "-1": not logged; logged on demand when allowed, then asked again.
    wlfiFree(a->vd->archives);
    a->vd->archives = nullptr;
    a->vd->archive_count = 0;
    EXPECT_EQ(completeValueDesc(a, 0), 0);
    EXPECT_EQ(a->vd->archive_count, 0);
    static Peer *current = &peer;
    current = &peer;
    gui_live_log_symbol = [](Tcl_Interp *, WlfSymbol *sym, int *count) {
        current->kernel("LogIt C" + std::to_string((uintptr_t)sym->kernel_ref));
        *count = 1;
        return TCL_OK;
    };
    EXPECT_EQ(completeValueDesc(a, 1), 0);
    ASSERT_EQ(a->vd->archive_count, 1);
    EXPECT_EQ(a->vd->archives[0], 42u);
    EXPECT_EQ(peer.requests(), "{GetObjArchiveNumbers C60} {GetObjArchiveNumbers C60} {LogIt C60} "
                               "{GetObjArchiveNumbers C60}");
    // A count that differs from the list fails the value with error 15.
    wlfiFree(b->vd->archives);
    b->vd->archives = nullptr;
    b->vd->archive_count = 0;
    EXPECT_EQ(completeValueDesc(b, 0), 15);
    EXPECT_STREQ(wlfErrorMsg(), "completeValueDesc: inconsistent archive number count on signal b");
    EXPECT_EQ(b->vd->archive_count, 0);
    peer.requests();

    // A second ContextChanged with unchanged children keeps every symbol.
    std::string ids = "C6";
    ctx->kernel_ref = (void *)6;
    WlfFile *live = gui_live_symbols_file;
    live->top_region = ObjCreateRoot(live, "");
    ObjAppendChild(live->top_region, ctx);
    EXPECT_EQ(gui_refresh_context(peer.interp, ids.c_str()), TCL_OK);
    EXPECT_EQ(ctx->first_child, a);
    EXPECT_EQ(a->next, b);
    EXPECT_EQ(b->next, nullptr);

    // Processes: sorted by pointer; an unchanged checksum merges nothing.
    WlfSymbol *p = gui_live_processes(ctx);
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->name, "p2");
    EXPECT_STREQ(p->next->name, "p1");
    WlfSymbol *p1 = p->next;
    EXPECT_EQ(gui_live_processes(ctx), p);
    EXPECT_EQ(p->next, p1);
    // p1 renamed: the new symbol takes its place, the old one retires;
    // p2 gone: kept and flagged; p4 new: in pointer order.
    peer.kernel("set ::procs {{{p1new} P300 1} {{p4} P400 1}}");
    WlfSymbol *q = gui_live_processes(ctx);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q, p);
    EXPECT_EQ(p->flags & 0x40, 0x40u);
    ASSERT_NE(q->next, nullptr);
    EXPECT_STREQ(q->next->name, "p1new");
    EXPECT_STREQ(q->next->next->name, "p4");
    EXPECT_EQ(gui_retired_processes(), p1);
    EXPECT_EQ(p1->flags & 0x40, 0x40u);
    gui_release_retired_processes();

    // Values for drawing: one request for all; fewer sublists is an error.
    WlfSymbol *items[2] = {a, b};
    std::string texts[2];
    EXPECT_EQ(peer.requests(), "{GetObjectsLower C6 0 5000} {GetProcessesInContext C6 0 5000} "
                               "{GetProcessesInContext C6 0 5000} {GetProcessesInContext C6 0 5000}");
    EXPECT_EQ(gui_get_group_values(peer.interp, items, 2, "binary", 0, texts), 0);
    EXPECT_EQ(texts[0], "vV60");
    EXPECT_EQ(texts[1], "vV61");
    peer.kernel("set ::short 1");
    texts[0] = texts[1] = "";
    EXPECT_EQ(gui_get_group_values(peer.interp, items, 2, "binary", 0, texts), 31);
    EXPECT_STREQ(wlfErrorMsg(), "GetGroupValues: Error in value count: vV61");
    EXPECT_EQ(texts[0], "");
    EXPECT_EQ(peer.requests(), "{GetGroupValues 2} {GetGroupValues 2}");
    // Drawing at the end instant: the kernel-side rows in one request,
    // their texts handed over in order.
    peer.kernel("set ::short 0");
    WlfPackId pack = wlfPackCreate();
    ASSERT_EQ(wlfPrepareToDrawStringValues(pack, 0xFFFFFFFFu, 0x7FFFFFFF, 0), 0);
    int tags[2] = {1, 2};
    ASSERT_EQ(wlfPrepareObjStringValue(pack, a, nullptr, 0, 0, &tags[0]), 0);
    ASSERT_EQ(wlfPrepareObjStringValue(pack, b, nullptr, 0, 0, &tags[1]), 0);
    std::string drawn;
    WlfDrawCB collect = [](void *data, void *tag, const char *text) {
        *(std::string *)data += std::to_string(*(int *)tag) + "=" + (text ? text : "?") + ";";
        return 0;
    };
    peer.requests();
    wlfDrawStringValues(pack, collect, &drawn);
    EXPECT_EQ(drawn, "1=vV60;2=vV61;");
    EXPECT_EQ(peer.requests(), "{GetGroupValues 2}");
    EXPECT_EQ(wlfDrawStringValuesLive(nullptr, collect, &drawn), 3);
    EXPECT_STREQ(wlfErrorMsg(), "WLFI Function: NULL argument: packId");
    EXPECT_EQ(wlfDrawStringValuesLive(pack, nullptr, &drawn), 3);
    EXPECT_STREQ(wlfErrorMsg(), "WLFI Function: NULL argument: func");
    wlfPackDestroy(pack);
    std::string text;
    EXPECT_EQ(gui_get_obj_value_text(peer.interp, a, "hex", 8, &text), 0);
    EXPECT_EQ(text, "1010");
    EXPECT_EQ(peer.requests(), "{GetObjValue V60 T9 hex 8}");
    // At the live dataset's end the value comes from the kernel, in the
    // radix asked (the library's codes), or in its own default radix.
    EXPECT_EQ(gui_signal_value_text(a, 100, 0, RADIX_HEXADECIMAL, 0, &text), 0);
    EXPECT_EQ(peer.requests(), "{GetObjValue V60 T9 hexadecimal}");
    EXPECT_EQ(gui_signal_value_text(a, 100, 0, 1, 0, &text), 0);
    EXPECT_EQ(text, "1010");
    // Design-unit information, asked once.
    WlfDesignUnit *du = gui_context_data(peer.interp, ctx);
    ASSERT_NE(du, nullptr);
    EXPECT_STREQ(du->first, "work.top");
    EXPECT_STREQ(du->primary, "arch");
    EXPECT_EQ(du->secondary, nullptr);
    EXPECT_EQ(gui_context_data(peer.interp, ctx), du);
    EXPECT_EQ(peer.requests(), "{GetObjValue V60 T9} {ContextDu C6}");
}

// The elements of an array come from GetSubelements: named by index from
// the left bound, value references at the element size apart, the
// archive numbers shared out.
TEST(LiveSymbols, ArrayElementsFromTheKernel)
{
    Peer peer;
    ASSERT_TRUE(peer.ok);
    int error = 0;
    WlfSymbol *ctx = initObj(peer.interp, "r 1010 0 C10 1 0 0", nullptr, &error);
    ASSERT_NE(ctx, nullptr);
    WlfSymbol *vec = ObjGetChildrenLive(ctx);
    ASSERT_NE(vec, nullptr);
    ASSERT_EQ(vec->cls, classCompoundSignal);
    peer.requests();
    WlfSymbol *e = ObjGetChildrenLive(vec);
    ASSERT_NE(e, nullptr) << wlfErrorMsg();
    ASSERT_NE(e->next, nullptr);
    EXPECT_STREQ(e->name, "(1)");
    EXPECT_STREQ(e->next->name, "(0)");
    EXPECT_EQ((uintptr_t)e->vd->kernel_value, 700u);
    EXPECT_EQ((uintptr_t)e->next->vd->kernel_value, 701u);
    EXPECT_EQ((uintptr_t)e->vd->kernel_type, 22u);
    EXPECT_EQ(peer.requests(), "{GetSubelements V700 T21}");
    // Made once.
    EXPECT_EQ(ObjGetChildrenLive(vec), e);
    EXPECT_EQ(peer.requests(), "");
    wlfDestroySymbolTree(ctx);
}

// A virtual signal over live elements, read at the current time: each
// member asked in binary, the bits formatted in the radix asked; a net's
// member answers one character or its value between two others; a record
// shows its fields in parentheses.
TEST(LiveSymbols, VirtualSignalsPutTogetherFromTheirMembers)
{
    Peer peer("set ::values {V700 1 V701 0}\n"
              "proc GetObjValue {v t args} {note GetObjValue $v $t {*}$args; return [dict get $::values $v]}\n");
    ASSERT_TRUE(peer.ok);
    int error = 0;
    WlfSymbol *ctx = initObj(peer.interp, "r 1010 0 C10 1 0 0", nullptr, &error);
    ASSERT_NE(ctx, nullptr);
    WlfSymbol *vec = ObjGetChildrenLive(ctx);
    ASSERT_NE(vec, nullptr);
    WlfSymbol *e1 = ObjGetChildrenLive(vec);
    ASSERT_TRUE(e1 && e1->next);
    WlfSymbol *e0 = e1->next;
    const type_desc *bit = ObjGetTypeDesc(e1);
    auto make = [](type_desc *t, std::initializer_list<WlfSymbol *> members) {
        WlfValueDesc *vd = wlfValueDescAlloc();
        vd->type = t;
        vd->flags |= WLF_VD_OWNS_TYPE;
        WlfSymbol *v = wlfCreateVirtualSignalSymbol("v", vd, 0);
        int i = 0;
        for (WlfSymbol *m : members) {
            WlfSymbol *link = ObjCreateLink(("m" + std::to_string(i++)).c_str(), m);
            link->parent = v;
            if (v->last_child)
                v->last_child->next = link;
            else
                v->first_child = link;
            v->last_child = link;
        }
        return v;
    };
    WlfSymbol *vector = make(wlfTypeNewArray(bit, 1, 0), {e1, e0});
    WlfSymbol *net = make(wlfTypeNewArray(wlfTypeNetScalar(), 1, 0), {e1, e0});
    type_desc *rt = wlfTypeNewRecord(2);
    td_member *fields = (td_member *)rt->element;
    for (int i = 0; i < 2; i++) {
        char *name = (char *)wlfiAlloc(2);
        strcpy(name, i ? "b" : "a");
        fields[i].name = name;
        fields[i].type = (type_desc *)bit;
    }
    wlfTypeLayoutRecord(rt);
    WlfSymbol *record = make(rt, {e1, e0});
    peer.requests();
    struct Row {
        WlfSymbol *sym;
        const char *v701;   // the kernel's answer for the second member
        const char *radix;
        int status;
        const char *text;   // the value, or the library's message
    } rows[] = {
        {vector, "0", "", 0, "10"},
        {vector, "0", "hex", 0, "2"},
        {vector, "0", "decimal", 0, "-2"},
        {vector, "Q", "", 0, "<N/A>"},   // no literal of the element type
        {net, "0", "binary", 0, "10"},
        {net, "'0'", "binary", 0, "10"},
        {net, "x", "binary", 0, "1x"},
        {net, "10", "binary", 31, "KernelGetObjValue: Error getting net value: \"10\""},
        {net, "", "binary", 31, "KernelGetObjValue: Error getting net value: \"\""},
        {record, "0", "", 0, "(1,0)"},
    };
    for (const Row &r : rows) {
        peer.kernel(std::string("set ::values {V700 1 V701 {") + r.v701 + "}}");
        wlfiClearError();
        std::string text;
        int status = gui_get_obj_value_text(peer.interp, r.sym, r.radix, 0, &text);
        EXPECT_EQ(status, r.status) << r.v701 << " " << r.radix;
        EXPECT_EQ(status ? std::string(wlfErrorMsg()) : text, r.text) << r.v701 << " " << r.radix;
    }
    // Each member is asked on its own, in binary.
    peer.requests();
    std::string text;
    ASSERT_EQ(gui_get_obj_value_text(peer.interp, vector, "octal", 0, &text), 0);
    EXPECT_EQ(peer.requests(), "{GetObjValue V700 T22 binary} {GetObjValue V701 T22 binary}");
    for (WlfSymbol *v : {vector, net, record})
        wlfDestroySymbolId(v);
    wlfDestroySymbolTree(ctx);
}

// The token walk over a view log's tree: from the root or the context
// given, extended names, indexed names, a name completed by the token
// behind it, the top design unit, a process ending the walk, and what is
// handed back when the path is only partly consumed.
TEST(LiveSymbols, PathWalkTakesThePathTokenByToken)
{
    WlfFile file{};
    file.fd = -1;
    file.mode = WLF_MODE_VIEW;
    WlfSymbol *root = ObjCreateRoot(&file, "");
    file.top_region = root;
    auto scope = [&](WlfSymbol *parent, const char *name, int kind) {
        WlfSymbol *s = ObjCreateContext(&file, name, kind, "work", name, "rtl");
        ObjAppendChild(parent, s);
        return s;
    };
    WlfSymbol *top = scope(root, "top", kindArchitecture);
    WlfSymbol *u1 = scope(top, "u1", kindBlock);
    WlfSymbol *odd = scope(top, "\\a/b\\", kindBlock);
    WlfSymbol *g2 = scope(top, "g(2)", kindGenerate);
    WlfSymbol *bank = scope(top, "bank", 1003);
    WlfSymbol *bank3 = scope(top, "bank[3]", kindBlock);
    WlfSymbol *deep = scope(odd, "deep", kindBlock);
    WlfSymbol *proc = ObjCreateProcess(&file, "p1", nullptr);
    proc->parent = u1;
    u1->first_process = u1->last_process = proc;
    WlfSymbol *sig = ObjAlloc(classScalarSignal);
    sig->kind = kindSignal;
    sig->name = strdup("s");
    sig->file = &file;
    ObjAppendChild(u1, sig);
    (void)bank;
    struct Row {
        WlfSymbol *context;
        const char *path;
        int complete, scopes;
        WlfSymbol *want;
        const char *rest;
    } rows[] = {
        {root, "/top/u1", 1, 1, u1, ""},
        {u1, "/top/u1/", 1, 1, u1, ""},
        {top, "u1", 1, 1, u1, ""},                    // from the context given
        {u1, "..", 1, 1, top, ""},
        {root, "u1", 1, 1, u1, ""},                   // not at the root: the top design unit's
        {root, "/top/\\a/b\\/deep", 1, 1, deep, ""},  // the divider inside an extended name
        {root, "/top/g(2)", 1, 1, g2, ""},
        {root, "/top/g (2)", 1, 1, g2, ""},
        {root, "/top/bank [3]", 1, 1, bank3, ""},     // completed by the token behind
        {root, "/top/u1/p1", 1, 1, proc, ""},
        {root, "/top/u1/p1/v", 1, 1, nullptr, "v"},   // a process ends the walk
        {root, "/top/u1/p1/v", 0, 1, proc, "v"},
        {root, "/top/u1/s", 1, 1, nullptr, "s"},      // not a scope
        {root, "/top/u1/s", 0, 1, u1, "s"},
        {root, "/top/nothere/x", 0, 1, top, "nothere/x"},
        {root, "/top/nothere", 1, 1, nullptr, "nothere"},
        {root, "/", 1, 1, root, ""},
        {root, "/", 1, 0, top, ""},                   // the root stands for the top design unit
        {root, "nothere", 0, 0, top, "nothere"},
    };
    for (const Row &r : rows) {
        std::string rest = "unset";
        EXPECT_EQ(wlfLookupPathLive(r.context, r.path, r.complete, r.scopes, &rest), r.want)
            << r.path << " complete " << r.complete;
        EXPECT_EQ(rest, r.rest) << r.path << " complete " << r.complete;
    }
    wlfDestroySymbolTree(root);
}

TEST(LiveSymbols, PathsThroughTheKernel)
{
    Peer peer;
    ASSERT_TRUE(peer.ok);
    WlfFile *live = gui_live_symbols_file;
    live->next = wlfFileList;
    wlfFileList = live;
    wlfSetCurrentDatasetFile(live);
    struct Row {
        const char *script;
        const char *answer;
    } rows[] = {
        {"GetHOIDFromPath", "error: Usage: GetHOIDFromPath <path>\n"},
        {"GetHOIDFromPath /top", "ok: C1"},
        {"GetHOIDFromPath /top/nothere", "error: no such path\nContext not found: /top/nothere"},
        {"GetHOIDFromPath nods::/top", "error: Dataset not found: nods"},
        {"GetPathFromHOID a b c", "ok: "},
    };
    for (const Row &r : rows) {
        int code = Tcl_Eval(peer.interp, r.script);
        EXPECT_EQ(std::string(code == TCL_OK ? "ok: " : "error: ") + Tcl_GetStringResult(peer.interp), r.answer)
            << r.script;
    }
    // The current context is the kernel's, resolved below the top.
    WlfSymbol *current = gui_live_current_context(peer.interp);
    ASSERT_NE(current, nullptr);
    EXPECT_STREQ(current->name, "/");
    EXPECT_EQ(live->current_context, current);
    // A path the shell's tree holds nothing of goes to the kernel: the
    // prefix request when the whole path need not resolve.
    peer.requests();
    std::string rest;
    EXPECT_EQ(wlfLookupPathLive(current, "nothere", 0, 1, &rest), current);
    EXPECT_EQ(peer.requests(), "{GetContextPrefix nothere}");
    EXPECT_EQ(wlfLookupPathLive(current, "/top/nothere", 1, 1, &rest), nullptr);
    EXPECT_EQ(peer.requests(), "{GetContextFromPath /top/nothere}");
    wlfFileList = live->next;
    wlfSetCurrentDatasetFile(nullptr);
}

// The process queries behind the process window: the active processes,
// a process's state, parent and name, each asked of the kernel, and the
// report of each failure.
TEST(LiveSymbols, ProcessQueriesAskTheKernel)
{
    Peer peer(R"TCL(
set ::active 2
proc GetActiveProcessCount {} {note GetActiveProcessCount; if {$::active < 0} {error "link down"}; return $::active}
proc GetActiveProcessByIdx {n} {
    note GetActiveProcessByIdx $n
    switch $n {
        0 {return {{p1} P300 {C1} 4}}
        1 {return {}}
        2 {return {{p1} P300 {C1}}}
    }
    error "no process $n"
}
proc GetProcessState {id} {note GetProcessState $id; if {$id eq "P300"} {return 2}; error "no process $id"}
proc GetProcessParent {id} {note GetProcessParent $id; if {$id eq "P300"} {return {C1}}; error "no process $id"}
proc GetProcessName {id} {note GetProcessName $id; if {$id eq "P300"} {return p1}; error "no process $id"}
)TCL");
    ASSERT_TRUE(peer.ok);
    WlfFile *live = gui_live_symbols_file;
    live->next = wlfFileList;
    wlfFileList = live;
    Tcl_Eval(peer.interp, "proc bgerror {m} {lappend ::bg $m}");
    auto background = [&] {
        while (Tcl_DoOneEvent(TCL_IDLE_EVENTS | TCL_DONT_WAIT))
            ;
        const char *bg = Tcl_GetVar(peer.interp, "bg", TCL_GLOBAL_ONLY);
        std::string r = bg ? bg : "";
        Tcl_UnsetVar(peer.interp, "bg", TCL_GLOBAL_ONLY);
        return r;
    };

    wlfiClearError();
    EXPECT_EQ(gui_kernel_active_process_count(peer.interp), 2);
    EXPECT_EQ(wlfErrorNum(), 0);
    peer.kernel("set ::active -1");
    EXPECT_EQ(gui_kernel_active_process_count(peer.interp), 0);
    EXPECT_EQ(wlfErrorNum(), 31);
    EXPECT_STREQ(wlfErrorMsg(), "GetActiveProcessCount: Error: link down");

    struct Row {
        int index;
        int error;
        const char *message;
    } rows[] = {
        {0, 0, ""},
        {1, 31, "GetActiveProcessByIdx: Error getting active process: 1"},
        {2, 31, "GetActiveProcessByIdx: Error splitting: {p1} P300 {C1}"},
        {3, 31, "GetActiveProcessByIdx: Error: no process 3"},
    };
    for (const Row &r : rows) {
        wlfiClearError();
        WlfSymbol *parent = nullptr;
        std::string name;
        uintptr_t pointer = 0;
        int state = -1;
        EXPECT_EQ(gui_kernel_active_process_by_idx(peer.interp, r.index, &parent, &name, &pointer, &state), r.error)
            << r.index;
        EXPECT_STREQ(wlfErrorMsg(), r.message) << r.index;
        if (r.error == 0) {
            EXPECT_EQ(name, "p1");
            EXPECT_EQ(pointer, 300u);
            EXPECT_EQ(state, 4);
            ASSERT_NE(parent, nullptr);
            EXPECT_EQ(parent, live->top_region);
        }
    }

    int error = 0;
    WlfSymbol *p = initObj(peer.interp, "p 1070 0 P300 0 0 0", nullptr, &error);
    WlfSymbol *gone = initObj(peer.interp, "q 1070 0 P5 0 0 0", nullptr, &error);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(gone, nullptr);
    peer.requests();
    wlfiClearError();
    EXPECT_EQ(gui_kernel_process_state(peer.interp, p), 2);
    EXPECT_EQ(gui_kernel_process_state(peer.interp, gone), 0);
    EXPECT_STREQ(wlfErrorMsg(), "GetProcessState P5: Error: no process P5");
    std::string name;
    EXPECT_EQ(gui_kernel_process_name(peer.interp, p, &name), TCL_OK);
    EXPECT_EQ(name, "p1");
    EXPECT_EQ(gui_kernel_process_parent(peer.interp, p), live->top_region);
    EXPECT_EQ(background(), "");
    // Parent and name failures go to the background error handler.
    EXPECT_EQ(gui_kernel_process_name(peer.interp, gone, &name), TCL_ERROR);
    EXPECT_EQ(name, "");
    EXPECT_EQ(gui_kernel_process_parent(peer.interp, gone), nullptr);
    EXPECT_EQ(background(), "{no process P5} {no process P5}");
    EXPECT_EQ(peer.requests(), "{GetProcessState P300} {GetProcessState P5} {GetProcessName P300} "
                               "{GetProcessParent P300} {GetProcessName P5} {GetProcessParent P5}");
    // The symbol of a process under its parent scope, found by its kernel
    // pointer among the parent's processes.
    EXPECT_EQ(tree_process_parent(peer.interp, p), live->top_region);
    WlfSymbol *found = gui_find_process_symbol(peer.interp, p);
    ASSERT_NE(found, nullptr);
    EXPECT_NE(found, p);
    EXPECT_STREQ(found->name, "p1");
    EXPECT_EQ(found->kernel_ref, p->kernel_ref);
    EXPECT_EQ(gui_find_process_symbol(peer.interp, gone), nullptr);
    background();
    wlfDestroySymbolTree(p);
    wlfDestroySymbolTree(gone);
    wlfFileList = live->next;
}

// The bits the library makes of a live Verilog register read the
// register's value from the kernel, in binary, at their place counted from
// the left bound, whichever way the range runs.
TEST(LiveSymbols, RegisterBitsTakeTheirPlaceInTheRegistersValue)
{
    Peer peer(R"TCL(
rename GetObjectsLower lower0
proc GetObjectsLower {id start count} {
    if {$id ne "C11"} {return [lower0 $id $start $count]}
    return [list 2 0 2 [list up 30 0 C80 0 0 1 T30 {10 1 0 3} T30 V80 1 {5}] \
                       [list down 30 0 C81 0 0 1 T31 {10 1 3 0} T31 V81 1 {6}]]
}
set ::reg 1100
proc GetObjValue {v t args} {note GetObjValue $v $t {*}$args; return $::reg}
)TCL");
    ASSERT_TRUE(peer.ok);
    int error = 0;
    WlfSymbol *ctx = initObj(peer.interp, "r 1010 0 C11 1 0 0", nullptr, &error);
    ASSERT_NE(ctx, nullptr);
    // Under the live root: the bits' functions name their register by path.
    WlfFile *live = gui_live_symbols_file;
    live->top_region = ObjCreateRoot(live, "");
    ObjAppendChild(live->top_region, ctx);
    WlfSymbol *up = ObjGetChildrenLive(ctx);
    ASSERT_TRUE(up && up->next);
    WlfSymbol *down = up->next;
    auto bits = [&](WlfSymbol *reg) {
        std::string all;
        for (WlfSymbol *b = ObjGetChildrenLive(reg); b; b = b->next) {
            std::string one;
            EXPECT_EQ(gui_get_obj_value_text(peer.interp, b, "", 0, &one), 0) << b->name;
            all += std::string(b->name) + "=" + one + " ";
        }
        return all;
    };
    // up is [0:3], down [3:0]; both read 1100 from the left.
    EXPECT_EQ(bits(up), "[0]=1 [1]=1 [2]=0 [3]=0 ");
    EXPECT_EQ(bits(down), "[3]=1 [2]=1 [1]=0 [0]=0 ");
    peer.requests();
    std::string one;
    ASSERT_EQ(gui_get_obj_value_text(peer.interp, ObjGetChildrenLive(down)->next, "hex", 0, &one), 0);
    EXPECT_EQ(peer.requests(), "{GetObjValue V81 T31 binary}");
    // A reply shorter than the register cannot be indexed.
    peer.kernel("set ::reg 1");
    EXPECT_EQ(gui_get_obj_value_text(peer.interp, down->last_child, "", 0, &one), 0);
    EXPECT_EQ(one, "Error indexing register.");
}

} // namespace

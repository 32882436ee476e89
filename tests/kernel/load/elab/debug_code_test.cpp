// The debug code of a unit run on behalf of the object browsers: a process
// waiting inside a procedure lists its own variables and the procedure's
// locals from the saved copy of its stack, enclosing subprograms' locals
// are reached through the display, and the frame chain of the suspended
// process gives its pc, call depth and traceback.
#include "cg_fixture.h"
#include "core_fixture.h"

#include <tcl.h>

#include <map>

#include "kernel/core/process_frames.h"
#include "kernel/core/process_stack.h"
#include "kernel/core/vl_thread.h"
#include "kernel/load/codegen/kernel_builtins.h"
#include "kernel/load/elab/elab_builtins.h"
#include "kernel/load/hier/hier.h"
#include "kernel/util/kernel_utility.h"
#include "shared/base/type_desc.h"

std::vector<std::string> reports;

using namespace cgtest;

namespace {

// Process p sets v := 5 and calls step, which keeps n = 123 and an array a
// (its descriptor and data in its own frame, the pair pointing at them)
// and waits. Process q calls outer (m = 55), which calls inner (k = 7),
// which waits; q keeps w = 9. The debug code reports p's v, step's n and
// a, inner's k with outer's m through the display, and q's w.
const char *unit_text = R"(.kind A
STATIC_DATA L20
STATIC_DATA L30
STATIC_DATA L40
STATIC_DATA L50
STATIC_DATA L60
STATIC_DATA L61
STATIC_LABEL L100
.asciz "p"
STATIC_LABEL L101
.asciz "v"
STATIC_LABEL L102
.asciz "step"
STATIC_LABEL L103
.asciz "n"
STATIC_LABEL L104
.asciz "a"
STATIC_LABEL L105
.asciz "q"
STATIC_LABEL L106
.asciz "inner"
STATIC_LABEL L107
.asciz "k"
STATIC_LABEL L108
.asciz "m"
STATIC_LABEL L109
.asciz "w"
L3:
        SIM_ENTRY
        C_PARAM #16
        C_PARAM #0
        C_PARAM L9
        C_CALL @init_arch, t0/l
        C_PARAM L20
        C_PARAM #16
        C_PARAM L100
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t1/l
        C_PARAM L30
        C_PARAM #16
        C_PARAM L105
        C_PARAM #2
        C_PARAM #0
        C_PARAM #0
        C_CALL @init_process, t2/l
        RETURN
L20:
        SIM_ENTRY
        LINE #10
        STORE4 m4[edi+0], #5
        LINE #11
        VHDL_CALL_PROC L40
        LINE #12
        STORE4 m4[edi+0], #6
        RETURN
L21:
        SIM_ENTRY
        RETURN
L30:
        SIM_ENTRY
        LINE #20
        STORE4 m4[edi+0], #9
        VHDL_CALL_PROC L50
        RETURN
L31:
        SIM_ENTRY
        RETURN
L40:
        ENTER_FUNC _, #1, #80
        LINE #30
        STORE4 m4[fp-72], #123
        STORE4 m4[fp-60], #0x00010001
        STORE4 m4[fp-56], #4
        STORE4 m4[fp-44], #3
        STORE4 m4[fp-36], #3
        STORE4 m4[fp-68], #0x04030201
        STORE4 m4[fp-8], &[fp-60]
        STORE4 m4[fp-4], &[fp-68]
        LINE #31
        SAVE_AND_WAIT
        STORE4 m4[fp-72], #124
        EXIT_FUNC #0
L41:
        ENTER_FUNC _, #1, #0
        EXIT_FUNC #0
L50:
        ENTER_FUNC _, #1, #8
        LINE #40
        STORE4 m4[fp-4], #55
        VHDL_CALL_PROC L60
        EXIT_FUNC #0
L51:
        ENTER_FUNC _, #1, #0
        EXIT_FUNC #0
L60:
        ENTER_FUNC _, #2, #8
        LINE #50
        STORE4 m4[fp-4], #7
        SAVE_AND_WAIT
        EXIT_FUNC #0
L61:
        ENTER_FUNC _, #1, #0
        EXIT_FUNC #0
L9:
        SIM_ENTRY
        C_PARAM L20
        C_PARAM L21
        C_PARAM #1070
        C_PARAM L100
        C_CALL @start_region, t3
        BEQ t3/l, #0, L70
        C_PARAM #1110
        C_PARAM #0
        C_PARAM &[edi+0]
        C_PARAM L101
        C_CALL @debug_object, t4/l
L70:
        C_PARAM L40
        C_PARAM L41
        C_PARAM #1060
        C_PARAM L102
        C_CALL @start_region, t5
        BEQ t5/l, #0, L71
        C_PARAM #-72
        C_PARAM #0
        C_CALL @debug_fp_rel, t6
        C_PARAM #1110
        C_PARAM #0
        C_PARAM t6/l
        C_PARAM L103
        C_CALL @debug_object, t7/l
        C_PARAM #-8
        C_PARAM #4
        C_CALL @debug_fp_rel, t8
        C_PARAM #-8
        C_PARAM #0
        C_CALL @debug_fp_rel, t9
        C_PARAM #1110
        C_PARAM t8/l
        C_PARAM t9/l
        C_PARAM L104
        C_CALL @debug_object, t10/l
L71:
        C_PARAM L60
        C_PARAM L61
        C_PARAM #1060
        C_PARAM L106
        C_CALL @start_region, t11
        BEQ t11/l, #0, L72
        C_PARAM #-4
        C_PARAM #0
        C_CALL @debug_fp_rel, t12
        C_PARAM #1110
        C_PARAM #0
        C_PARAM t12/l
        C_PARAM L107
        C_CALL @debug_object, t13/l
        C_PARAM #-4
        C_PARAM #1
        C_CALL @debug_uplevel_addr, t14
        C_PARAM #1110
        C_PARAM #0
        C_PARAM t14/l
        C_PARAM L108
        C_CALL @debug_object, t15/l
L72:
        C_PARAM L30
        C_PARAM L31
        C_PARAM #1070
        C_PARAM L105
        C_CALL @start_region, t16
        BEQ t16/l, #0, L73
        C_PARAM #1110
        C_PARAM #0
        C_PARAM &[edi+0]
        C_PARAM L109
        C_CALL @debug_object, t17/l
L73:
        RETURN
)";

int32_t word_at(const void *p)
{
    int32_t w;
    memcpy(&w, p, 4);
    return w;
}

// What the callback saw: the copies it is handed live only as long as the
// listing, so everything is read there.
struct listed {
    int kind;
    uintptr_t type, value;   // the addresses handed out
    int32_t word;            // the scalar's value, or the array's first word
    type_desc td;            // the descriptor as handed out
    uintptr_t pair_type, pair_data;
};

int record_object(void *data, const char *name, type_desc *type, void *value, int kind)
{
    listed l{};
    l.kind = kind;
    l.type = (uintptr_t)type;
    l.value = (uintptr_t)value;
    if (type)
        l.td = *type;
    if (type && type->kind == TD_ARRAY) {
        const value_desc *pair = (const value_desc *)value;
        l.pair_type = (uintptr_t)pair->type;
        l.pair_data = (uintptr_t)pair->value;
        l.word = word_at(pair->value);
    } else if (value) {
        l.word = word_at(value);
    }
    (*static_cast<std::map<std::string, listed> *>(data))[name] = l;
    return 0;
}

struct DebugCode : CoreTest {
    Translated t;
    hier_rec *top = nullptr;
    QvProcState *p = nullptr, *q = nullptr;
    du_rec arch{};

    void SetUp() override
    {
        CoreTest::SetUp();
        reports.clear();
        kernel_builtins_bind();
        report_hooks.write_assert = [](const char *text, int) { reports.push_back(text); };
        elab_builtin_hooks_reset();
        process_hooks.region_link_process = [](process_rec *, void *) {};
        hier_reset();
        path_separator_text[0] = '/';
        top = hier_new_architecture("top", &arch);
        hier_push_region(top, 0);
        t = translate(unit_text);
        ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
        top->desc->unit = t.unit;
        ASSERT_EQ(elab_run_unit_code(t.unit), 1);
        // init_process places each new process at the mark: q, then p.
        ASSERT_EQ(initial_process_count, 2u);
        p = (QvProcState *)initial_run_list->argument;
        q = (QvProcState *)initial_run_list->next->argument;
        ASSERT_EQ(p->code, label(20));
    }
    void TearDown() override
    {
        release_units();
        hier_reset();
        CoreTest::TearDown();
    }

    // The routines' addresses, from the table at the start of the constant area.
    uint8_t *label(int n)
    {
        static const int order[] = {20, 30, 40, 50, 60, 61};
        for (int i = 0; i < 6; i++)
            if (order[i] == n)
                return (uint8_t *)(uintptr_t)word_at(t.unit->const_area + 4 * i);
        return nullptr;
    }

    void run(QvProcState *s)
    {
        current_process = s->process;
        run_native_vhdl_process_body(s);
        current_process = automata->normal_sentinel;
    }

    std::map<std::string, listed> list(QvProcState *s)
    {
        std::map<std::string, listed> seen;
        enum_callbacks cb = {nullptr, record_object, &seen};
        process_enumerate_objects(s->process, &cb);
        return seen;
    }
};

TEST_F(DebugCode, AProcessWaitingInAProcedureListsTheProceduresLocalsFromTheSavedCopy)
{
    run(p);
    saved_stack_segment *seg = (saved_stack_segment *)p->saved_stack;
    ASSERT_NE(seg, nullptr);
    // Before its first statement the process is listed with its own scope.
    std::map<std::string, listed> before = list(q);
    ASSERT_EQ(before.count("k"), 0u);
    EXPECT_EQ(before.count("w"), 1u);

    std::map<std::string, listed> seen = list(p);
    ASSERT_EQ(seen.count("v"), 1u);
    EXPECT_EQ(seen["v"].word, 5);
    ASSERT_EQ(seen.count("n"), 1u);
    EXPECT_EQ(seen["n"].word, 123);
    EXPECT_EQ(seen["n"].kind, 1110);
    // The local's value is read from the copy, not from the stack.
    uintptr_t copy = (uintptr_t)seg->buffer;
    EXPECT_GE(seen["n"].value, copy);
    EXPECT_LT(seen["n"].value, copy + seg->size);
    // The array's descriptor lay in the procedure's frame: a copy of it is
    // handed out, and its data are read from the saved copy.
    ASSERT_EQ(seen.count("a"), 1u);
    const listed &a = seen["a"];
    EXPECT_EQ(a.td.kind, TD_ARRAY);
    EXPECT_EQ(a.td.size, 4);
    EXPECT_EQ(td_right(&a.td), 3);
    EXPECT_FALSE(a.type >= seg->bottom && a.type < seg->top);
    EXPECT_FALSE(a.type >= copy && a.type < copy + seg->size);
    EXPECT_EQ(a.pair_type, a.type);
    EXPECT_EQ(a.word, 0x04030201);
    EXPECT_GE(a.pair_data, copy);
    EXPECT_LT(a.pair_data, copy + seg->size);
    EXPECT_EQ(seen.count("k"), 0u);
    EXPECT_EQ(seen.count("w"), 0u);
    EXPECT_EQ(proc_desc, nullptr);

    // The lookup by name gives the same places.
    value_desc found{};
    EXPECT_EQ(process_lookup_variable(p->process, "n", &found), 1);
    EXPECT_EQ(word_at(found.value), 123);
    EXPECT_EQ(process_lookup_variable(p->process, "N", &found), 0);
    EXPECT_EQ(process_lookup_variable(p->process, "a", &found), 1);
    EXPECT_EQ(word_at(found.value), 0x04030201);

    // Resumed, the procedure and the process run to their ends.
    run(p);
    EXPECT_EQ(p->saved_stack, nullptr);
    EXPECT_EQ(word_at(p->frame), 6);
}

TEST_F(DebugCode, EnclosingSubprogramLocalsAreReachedThroughTheDisplay)
{
    run(q);
    std::map<std::string, listed> seen = list(q);
    ASSERT_EQ(seen.count("k"), 1u);
    EXPECT_EQ(seen["k"].word, 7);
    ASSERT_EQ(seen.count("m"), 1u);
    EXPECT_EQ(seen["m"].word, 55);
    // Two calls down, the process's own scope is still entered: the code
    // that called the outermost subprogram.
    ASSERT_EQ(seen.count("w"), 1u);
    EXPECT_EQ(seen["w"].word, 9);
    EXPECT_EQ(seen.count("v"), 0u);
    EXPECT_TRUE(reports.empty()) << reports[0];
    run(q);
    EXPECT_EQ(q->saved_stack, nullptr);
}

// Where the suspended processes stand, how deep they are and their
// tracebacks, from the frames found in their copies.
TEST_F(DebugCode, FrameChainGivesPcCallDepthAndTraceback)
{
    uint8_t *l20 = label(20), *l30 = label(30), *l40 = label(40), *l50 = label(50), *l60 = label(60),
            *l61 = label(61);
    EXPECT_EQ(process_call_depth(p->process), 0);
    run(p);
    run(q);
    EXPECT_EQ(process_call_depth(p->process), 1);
    EXPECT_EQ(process_call_depth(q->process), 2);
    uint8_t *pc = (uint8_t *)process_current_pc(q->process);
    EXPECT_TRUE(pc > l60 && pc < l61);

    // Units stand for files here: each routine's code is one line.
    static std::vector<std::pair<uint8_t *, long>> starts;
    starts = {{l20, 10}, {l30, 20}, {l40, 30}, {l50, 40}, {l60, 50}, {l61, 0}};
    process_inspect_hooks.code_location = [](const void *a, const char **file, long *line) {
        long found = 0;
        for (auto &s : starts)
            if ((const uint8_t *)a > s.first)
                found = s.second;
        *file = "t.vhd";
        *line = found;
        return found ? 1 : 0;
    };
    process_inspect_hooks.break_process = [] { return (process_rec *)nullptr; };
    Tcl_DString out;
    Tcl_DStringInit(&out);
    EXPECT_EQ(process_traceback(q->process, &out), 0);
    std::string text = Tcl_DStringValue(&out);
    Tcl_DStringFree(&out);
    char expect[512];
    saved_frame *f = process_frame_chain(q);
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->next, nullptr);
    ASSERT_NE(f->next->next, nullptr);
    snprintf(expect, sizeof expect, " t.vhd 50 [address %lx]\ncalled from  t.vhd 40 [address %lx]\ncalled from  t.vhd 20 [address %lx]\n",
             (unsigned long)(uintptr_t)saved_frame_return(f), (unsigned long)(uintptr_t)saved_frame_return(f->next),
             (unsigned long)(uintptr_t)saved_frame_return(f->next->next));
    EXPECT_EQ(text, expect);

    // slot 155 reads the innermost subprogram frame of the running process.
    proc_desc = q;
    EXPECT_EQ(word_at(debug_fp_addr(-4)), 7);
    proc_desc = nullptr;
    run(p);
    run(q);
    EXPECT_EQ(process_call_depth(p->process), 0);
}

// The generics-only walk enters nothing by code address: the region
// callback decides for every scope, and a unit without debug code reports
// nothing.
TEST_F(DebugCode, GenericsWalkAsksForEveryScopeAndSkipsUnitsWithoutDebugCode)
{
    static std::vector<std::pair<std::string, int>> asked;
    asked.clear();
    std::map<std::string, listed> seen;
    enum_callbacks cb = {[](void *, const char *name, int kind) {
                             asked.push_back({name, kind});
                             return kind == 1070 ? 1 : 0;
                         },
                         record_object, &seen};
    region_enumerate_generics(top, &cb);
    EXPECT_EQ(asked, (std::vector<std::pair<std::string, int>>{
                         {"p", 1070}, {"step", 1060}, {"inner", 1060}, {"q", 1070}}));
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen.count("v"), 1u);
    EXPECT_EQ(seen.count("w"), 1u);

    asked.clear();
    void *debug = t.unit->debug_entry;
    t.unit->debug_entry = nullptr;
    region_enumerate_generics(top, &cb);
    EXPECT_TRUE(asked.empty());
    t.unit->debug_entry = debug;
    hier_rec *no_unit = hier_new_block("b", nullptr);
    region_enumerate_generics(no_unit, &cb);
    EXPECT_TRUE(asked.empty());
}

// An up-level address that is no saved frame is the internal error: the
// listing ends there, and the process is untouched.
TEST_F(DebugCode, AnUplevelAddressOutsideTheSavedFramesEndsTheListing)
{
    run(p);
    static int after;
    after = 0;
    enum_callbacks cb = {nullptr,
                         [](void *, const char *name, type_desc *, void *, int) {
                             if (!strcmp(name, "n"))
                                 debug_uplevel_addr(-4, 5);
                             else
                                 after++;
                             return 0;
                         },
                         nullptr};
    process_enumerate_objects(p->process, &cb);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("uplevel addressing internal error"), std::string::npos);
    EXPECT_EQ(after, 1);   // v, before n; nothing after it
    EXPECT_EQ(proc_desc, nullptr);
    EXPECT_EQ(loading_flag, 0);
    EXPECT_EQ(fail_guard_depth(), 0);
    run(p);
    EXPECT_EQ(p->saved_stack, nullptr);
    EXPECT_EQ(word_at(p->frame), 6);
}

// A Verilog thread is listed through the same entry: one whose code lies in
// no loaded unit lists nothing and reports nothing.
TEST_F(DebugCode, AVerilogThreadOutsideAnyUnitListsNothing)
{
    static uint8_t code[8];
    static void *scope[10];
    vl_thread_reset();
    vl_thread *t = vl_thread_alloc(nullptr, code, scope);
    static int objects;
    objects = 0;
    enum_callbacks cb = {nullptr, [](void *, const char *, type_desc *, void *, int) { return objects++, 0; }, nullptr};
    process_enumerate_objects(t->process, &cb);
    EXPECT_EQ(objects, 0);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(fail_guard_depth(), 0);
}

}  // namespace

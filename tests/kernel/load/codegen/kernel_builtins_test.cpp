// The kernel's binding of built-in slots: every bound slot resolves to the
// kernel's routine or datum, and generated code reaches them.
#include "cg_fixture.h"

#include <tcl.h>

#include <csignal>
#include <unistd.h>

#include "kernel/core/assert_msg.h"
#include "kernel/core/kernel_run.h"
#include "kernel/core/process.h"
#include "kernel/core/process_stack.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/signal_attributes.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/signals.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/triggers.h"
#include "kernel/core/wheel_state.h"
#include "kernel/load/codefile/builtin_table.h"
#include "kernel/load/codegen/kernel_builtins.h"
#include "kernel/load/elab/signal_create.h"
#include "kernel/core/lookup_1164.h"
#include "kernel/core/priority_process.h"
#include "kernel/core/ssa_process.h"
#include "kernel/core/temp_heap.h"
#include "kernel/verilog/vl_var.h"

std::vector<std::string> reports;

extern "C" uint64_t double_to_time(double value, int32_t unit);

using namespace cgtest;

namespace {

TEST(KernelBuiltins, BoundSlotsResolveToTheKernel)
{
    cg_runtime_routines unbound = cg_routines;
    EXPECT_GT(kernel_builtins_bind(), 40);
    EXPECT_EQ(builtin_resolve(-1, builtin_lookup("&now")), static_cast<void *>(&now));
    EXPECT_EQ(builtin_resolve(-1, 228), reinterpret_cast<void *>(&double_to_time));
    EXPECT_STREQ(builtin_slot_name(228), "double_to_time");
    for (const char *name : {"assert_msg", "time_tick_val", "time_tick_pos", "array_equal", "slice_array",
                             "tarok_fadd", "tarok_fneq", "tarok_mod", "vl_urem", "tarok_div64_32",
                             "init_time_desc", "vl_init_td", "vl_malloc", "vl_max_of_tds"})
        EXPECT_NE(builtin_resolve(-1, builtin_lookup(name)), nullptr) << name;
    // The process slots by their numbers, and what generated code calls
    // without a slot.
    struct { int slot; void *routine; } processes[] = {
        {16, reinterpret_cast<void *>(&init_process)},
        {2, reinterpret_cast<void *>(&trigger_process)},
        {874, reinterpret_cast<void *>(&attach_proc_to_edge_signal)},
        {19, reinterpret_cast<void *>(&tarok_clear_triggers)},
        {20, reinterpret_cast<void *>(&tarok_set_timeout)},
        {21, reinterpret_cast<void *>(&tarok_test_timeout)},
        {22, reinterpret_cast<void *>(&tarok_clear_timeout)},
        {278, reinterpret_cast<void *>(&did_entry_change)},
    };
    for (auto &p : processes)
        EXPECT_EQ(builtin_resolve(-1, p.slot), p.routine) << p.slot;
    EXPECT_EQ(reinterpret_cast<void *>(cg_routines.suspend_process), reinterpret_cast<void *>(&suspend_process));
    EXPECT_EQ(reinterpret_cast<void *>(cg_routines.suspend_with_status_2),
              reinterpret_cast<void *>(&suspend_with_status_2));
    EXPECT_EQ(reinterpret_cast<void *>(cg_routines.queue_stop_process), reinterpret_cast<void *>(&queue_stop_process));
    EXPECT_NE(cg_routines.set_current_statement, unbound.set_current_statement);
    // Signal and process built-ins by their slot numbers.
    const struct {
        int slot;
        void *address;
    } fixed[] = {
        {1, reinterpret_cast<void *>(&create_signal)},
        {68, reinterpret_cast<void *>(&create_driver_base)},
        {104, reinterpret_cast<void *>(&post_scalar_item)},
        {105, reinterpret_cast<void *>(&post_array_item)},
        {135, reinterpret_cast<void *>(&tick_last_value_array)},
        {136, reinterpret_cast<void *>(&tick_last_value_record)},
        {225, reinterpret_cast<void *>(&post_value_64)},
        {226, reinterpret_cast<void *>(&post_value_32)},
        {227, reinterpret_cast<void *>(&post_value_array)},
        {326, reinterpret_cast<void *>(&granulate)},
        {465, reinterpret_cast<void *>(&compress_driver_base)},
        {466, reinterpret_cast<void *>(&tc_sig)},
        {467, reinterpret_cast<void *>(&tc_sig_aggr)},
        {468, reinterpret_cast<void *>(&tc_aggr_sig)},
        {469, reinterpret_cast<void *>(&tc_aggr_sig_aggr)},
        {470, reinterpret_cast<void *>(&tc_aggr_const)},
        {471, reinterpret_cast<void *>(&tc_const)},
        {2, reinterpret_cast<void *>(&trigger_process)},
        {16, reinterpret_cast<void *>(&init_process)},
        {67, reinterpret_cast<void *>(&tarok_create_scalar_driver)},
        {87, reinterpret_cast<void *>(&tarok_drive_char)},
        {89, reinterpret_cast<void *>(&drive_char_zero_delay)},
        {111, reinterpret_cast<void *>(&tick_event)},
        {125, reinterpret_cast<void *>(&tarok_sig_attr_record)},
        {134, reinterpret_cast<void *>(&tick_last_value)},
        {169, reinterpret_cast<void *>(&tarok_drive_char_inertial_not_null)},
        {219, reinterpret_cast<void *>(&tick_last_value_64)},
        {223, reinterpret_cast<void *>(&drive_atomic_signal)},
        {464, reinterpret_cast<void *>(&drive_array_null_zero_delay)},
        {874, reinterpret_cast<void *>(&attach_proc_to_edge_signal)},
    };
    for (const auto &f : fixed)
        EXPECT_EQ(builtin_resolve(-1, f.slot), f.address) << builtin_slot_name(f.slot);
    // Signal creation's places in the kernel: the driver check, the name
    // reports give while a conversion runs, and the restart's reset.
    EXPECT_EQ(driver_create_hooks.check_multiple_drivers, &check_multiple_drivers);
    EXPECT_EQ(kernel_reset_hooks.creation_tables_reset, &signal_create_reset);
    resolving_signal = nullptr;
    EXPECT_EQ(report_hooks.resolving_signal_name(), nullptr);
    // The specialised processes' creation built-ins, by slot.
    EXPECT_EQ(builtin_resolve(-1, 333), reinterpret_cast<void *>(&init_sig_assign_char));
    EXPECT_EQ(builtin_resolve(-1, 332), reinterpret_cast<void *>(&init_sig_assign_array));
    EXPECT_EQ(builtin_resolve(-1, 330), reinterpret_cast<void *>(&init_1164_custom_lookup));
    EXPECT_EQ(builtin_resolve(-1, 309), reinterpret_cast<void *>(&init_char_priority_encoder));
    EXPECT_EQ(builtin_resolve(-1, 310), reinterpret_cast<void *>(&init_char_if_else_process));
    EXPECT_EQ(builtin_resolve(-1, 311), reinterpret_cast<void *>(&init_atomic_char_if_else_process));
}


TEST(KernelBuiltins, LoaderHierarchyAndArithmeticFamiliesAreBoundInFull)
{
    kernel_builtins_bind();
    int counted[BF_FAMILY_COUNT] = {};
    for (int i = 0; i < BUILTIN_COUNT; i++) {
        int f = builtin_table[i].family;
        if (f != BF_UNIT_LOADER && f != BF_HIERARCHY && f != BF_ARITH_TYPES)
            continue;
        EXPECT_NE(builtin_resolve(-1, i), nullptr) << i << " " << builtin_table[i].name;
        counted[f]++;
    }
    EXPECT_EQ(counted[BF_UNIT_LOADER], 2);
    EXPECT_EQ(counted[BF_HIERARCHY], 2);
    EXPECT_EQ(counted[BF_ARITH_TYPES], 43);
    for (int slot = 203; slot <= 208; slot++)   // the 64-bit rows
        EXPECT_NE(builtin_resolve(-1, slot), nullptr) << slot;
}

TEST(KernelBuiltins, GeneratedCodeScalesARealTimeThroughSlot228)
{
    kernel_builtins_bind();
    // 2.5 us as a double (0x4004000000000000), unit 3.
    Translated t = translate(
        ".kind A\nSTATIC_DOUBLE #0, #0x40040000\nL3:\n  SIM_ENTRY\n"
        "  C_PARAM m8[const+0]\n  C_PARAM #3\n  C_CALL @double_to_time, t1/w\n"
        "  STORE8 m8[edi+0], t1/lw\n  STORE8 m8[edi+8], m8@&now\n  RETURN\n");
    ASSERT_EQ(t.status, 0);
    int32_t f[8] = {};
    int32_t link[4] = {};
    now.lo = 77;
    now.hi = 1;
    cg_call_process_code_small(link, f, t.unit->entry);
    int64_t v;
    memcpy(&v, &f[0], 8);
    EXPECT_EQ(v, 2500);   // ticks of the default 1 ns resolution
    EXPECT_EQ(f[2], 77);
    EXPECT_EQ(f[3], 1);
    release_units();
}

// A unit of two statements, each adding 1 to its word of the frame, with
// a stop planted over the first one; its bytes before the stop go to
// before. The kernel's routines are bound.
static Translated unit_with_a_stop(uint8_t **stmt, uint8_t before[5])
{
    kernel_builtins_bind();
    Translated t = translate(".kind A\nL3:\n  SIM_ENTRY\n  LINE #1\n  ADD t1, m4[edi+0], #1\n  STORE4 m4[edi+0], t1/l\n"
                             "  LINE #2\n  ADD t1, m4[edi+4], #1\n  STORE4 m4[edi+4], t1/l\n  LINE #3\n  RETURN\n");
    if (t.status != 0)
        return t;
    *stmt = static_cast<uint8_t *>(t.unit->lines[1].address);
    memcpy(before, *stmt, 5);
    if (!code_patch_stop(*stmt))
        t.status = -1;
    return t;
}

// A break (a stop patch at every statement) reached while foreign code is
// on the stack: the kernel's link takes the patches out, so the statement
// under the patch runs once, over its own bytes, and nothing is left planted.
TEST(KernelBuiltins, AStopInForeignCodeTakesThePatchesOutAndTheStatementRunsOnce)
{
    uint8_t *stmt = nullptr;
    uint8_t before[5];
    Translated t = unit_with_a_stop(&stmt, before);
    ASSERT_EQ(t.status, 0);
    ASSERT_EQ(stmt[0], 0xE8);
    breakpoints_deferred = 0;
    in_foreign_code = 1;
    int32_t f[4] = {};
    int32_t link[4] = {};
    cg_call_process_code_small(link, f, t.unit->entry);
    in_foreign_code = 0;
    EXPECT_EQ(f[0], 1);
    EXPECT_EQ(f[1], 1);
    EXPECT_EQ(memcmp(stmt, before, 5), 0);
    EXPECT_EQ(code_patch_count(), 0);
    EXPECT_EQ(breakpoints_deferred, 1);
    breakpoints_deferred = 0;
    release_units();
}

// The same stop reached inside a foreign call (a conversion function run
// by the kernel): the call cannot stop, so every planted call comes out,
// but a step's calls and a break's stops are not lost with them. When the
// call returns they are planted again with the breakpoints, and so are the
// poll's pending stop and step plant; a failure raised out of the call
// (an undo before it returns) drops them.
static Translated *foreign_unit;
static int32_t     foreign_frame[4];
static int         breakpoints_planted;
static uint32_t run_as_foreign(uint32_t, uint32_t)
{
    int32_t link[4] = {};
    cg_call_process_code_small(link, foreign_frame, foreign_unit->unit->entry);
    return 0;
}

TEST(KernelBuiltins, StepAndStopCallsTakenOutUnderAForeignCallArePlantedAgainWhenItReturns)
{
    uint8_t *stmt = nullptr;
    uint8_t before[5];
    Translated t = unit_with_a_stop(&stmt, before);
    ASSERT_EQ(t.status, 0);
    uint8_t *later = static_cast<uint8_t *>(t.unit->lines[2].address);
    uint8_t later_bytes[5];
    memcpy(later_bytes, later, 5);
    void (*saved_insert)(void) = process_hooks.bp_insert_all;
    process_hooks.bp_insert_all = [] { breakpoints_planted++; };
    foreign_unit = &t;
    struct Row {
        const char *name;
        bool failure_raised;   // an undo comes before the call returns
    } rows[] = {{"the call returns", false}, {"a failure ends the call", true}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        code_patches_undo();
        ASSERT_NE(code_patch_stop(stmt), nullptr);
        ASSERT_NE(code_patch_step(later), nullptr);
        step_patch_pending = later;
        break_stop_waiting = true;
        break_poll_count = 0;
        breakpoints_planted = 0;
        memset(foreign_frame, 0, sizeof foreign_frame);
        if (r.failure_raised) {
            in_foreign_code = 1;
            run_as_foreign(0, 0);
            in_foreign_code = 0;
            code_patches_undo();
            code_patches_put_back();
        } else {
            call_char_function(reinterpret_cast<void *>(&run_as_foreign), 0, 0, nullptr);
        }
        EXPECT_EQ(in_foreign_code, 0);
        // The statement under the stop ran once, over its own bytes.
        EXPECT_EQ(foreign_frame[0], 1);
        EXPECT_EQ(foreign_frame[1], 1);
        EXPECT_EQ(breakpoints_planted, r.failure_raised ? 0 : 1);
        if (r.failure_raised) {
            EXPECT_EQ(code_patch_count(), 0);
            EXPECT_EQ(memcmp(stmt, before, 5), 0);
            EXPECT_EQ(memcmp(later, later_bytes, 5), 0);
            EXPECT_EQ(step_patch_pending, nullptr);
            EXPECT_FALSE(break_stop_waiting);
        } else {
            EXPECT_EQ(code_patch_count(), 2);
            EXPECT_EQ(stmt[0], 0xE8);
            EXPECT_EQ(branch_target(stmt), reinterpret_cast<uint8_t *>(&suspend_with_status_5));
            EXPECT_EQ(later[0], 0xE8);
            EXPECT_EQ(branch_target(later), reinterpret_cast<uint8_t *>(&suspend_with_status_3));
            EXPECT_EQ(step_patch_pending, later);
            EXPECT_TRUE(break_stop_waiting);
            EXPECT_EQ(break_poll_count, break_poll_limit - 1);   // the next poll takes the stop up
        }
        code_patches_undo();
        EXPECT_EQ(memcmp(stmt, before, 5), 0);
        EXPECT_EQ(memcmp(later, later_bytes, 5), 0);
        // A later foreign call that stops nowhere plants nothing again.
        breakpoints_deferred = 0;
        call_char_function(reinterpret_cast<void *>(&run_as_foreign), 0, 0, nullptr);
        EXPECT_EQ(code_patch_count(), 0);
    }
    break_poll_count = 0;
    breakpoints_deferred = 0;
    process_hooks.bp_insert_all = saved_insert;
    release_units();
}

// A stop planted in code that no process runs (elaboration code, where a
// break's stop lands at the caller's next statement): nothing can be
// saved, so the patches come out and the statement under the stop runs
// once. Going back onto the stop while it is still planted would repeat
// its call for ever: an alarm takes the patches out to end such a loop.
static volatile sig_atomic_t stop_looped;

TEST(KernelBuiltins, AStopInCodeNoProcessRunsTakesThePatchesOutAndTheStatementRunsOnce)
{
    uint8_t *stmt = nullptr;
    uint8_t before[5];
    Translated t = unit_with_a_stop(&stmt, before);
    ASSERT_EQ(t.status, 0);
    ASSERT_EQ(proc_desc, nullptr);
    stop_looped = 0;
    void (*old_alarm)(int) = signal(SIGALRM, [](int) {
        code_patches_undo();
        stop_looped = 1;
    });
    alarm(2);
    int32_t f[4] = {};
    int32_t link[4] = {};
    cg_call_process_code_small(link, f, t.unit->entry);
    alarm(0);
    signal(SIGALRM, old_alarm);
    EXPECT_FALSE(stop_looped);
    EXPECT_EQ(f[0], 1);
    EXPECT_EQ(f[1], 1);
    EXPECT_EQ(memcmp(stmt, before, 5), 0);
    EXPECT_EQ(code_patch_count(), 0);
    breakpoints_deferred = 0;
    release_units();
}

// In the kernel's link a process's pc is placed by the units' line maps:
// a process not entered yet stands at its first statement, and its
// traceback names the line of the statement where it stands.
TEST(KernelBuiltins, ProcessInspectionReadsTheLineMaps)
{
    kernel_builtins_bind();
    Translated t = translate(".kind A\nL3:\n  SIM_ENTRY\n  LINE #7\n  STORE4 m4[edi+0], #1\n  LINE #9\n"
                             "  STORE4 m4[edi+4], #1\n  RETURN\n");
    ASSERT_EQ(t.status, 0);
    ASSERT_GE(t.unit->line_count, 2u);
    uint8_t *first = static_cast<uint8_t *>(t.unit->lines[0].address);
    uint8_t *second = static_cast<uint8_t *>(t.unit->lines[1].address);
    ASSERT_LT(t.unit->entry, first);

    QvProcState state = {};
    process_rec process = {};
    process.entry = run_native_vhdl_process;
    process.argument = &state;
    state.process = &process;
    state.code = state.entry = t.unit->entry;
    EXPECT_EQ(process_current_pc(&process), first);
    state.resume_pc = second;
    EXPECT_EQ(process_current_pc(&process), second);

    Tcl_DString out;
    Tcl_DStringInit(&out);
    EXPECT_EQ(process_traceback(&process, &out), 0);
    char expected[1200];
    snprintf(expected, sizeof expected, " %s 9 [address %lx]\n", srcmap_last.file, (unsigned long)(uintptr_t)second);
    EXPECT_STREQ(Tcl_DStringValue(&out), expected);
    Tcl_DStringFree(&out);
    // "Here" is where the current process stands.
    current_process = &process;
    srcmap_last.line = 0;
    EXPECT_GE(srcmap_location(nullptr), 0);
    EXPECT_EQ(srcmap_last.line, 9);
    current_process = nullptr;
    process_inspect_hooks_reset();
    release_units();
}

// A function's scope opens as a task's does (counted as a function, the
// instance's data and the declared children, current until its exit); a
// register temporary lives one frame deeper, so the next pop frees it.
TEST(KernelBuiltins, FunctionScopesAndRegisterTemporaries)
{
    kernel_builtins_bind();
    using open_fn = void (*)(int, int, hier_rec *, hier_desc *, void *, void *);
    using exit_fn = void (*)(void);
    using alloc_fn = void *(*)(const type_desc *);
    auto open = reinterpret_cast<open_fn>(builtin_resolve(-1, builtin_lookup("vl_function_open")));
    auto leave = reinterpret_cast<exit_fn>(builtin_resolve(-1, builtin_lookup("vl_scope_exit")));
    auto alloc = reinterpret_cast<alloc_fn>(builtin_resolve(-1, builtin_lookup("vl_reg_alloc")));
    ASSERT_NE(open, nullptr);
    ASSERT_NE(leave, nullptr);
    ASSERT_NE(alloc, nullptr);

    hier_rec *module = hier_new_root("top", nullptr);
    int data[4] = {};
    module->data = data;
    hier_rec *saved = current_region;
    current_region = module;
    alignas(8) static uint8_t area[40];
    memset(area, 0xA5, sizeof area);
    hier_rec *scope = reinterpret_cast<hier_rec *>(area);
    hier_desc decl{};
    decl.kind_type = accFunction | (accFunction << 16);
    decl.name = "f";
    uint32_t functions = vl_scope_stats.functions, tasks = vl_scope_stats.tasks;
    open(0, 2, scope, &decl, nullptr, nullptr);
    EXPECT_EQ(vl_scope_stats.functions, functions + 1);
    EXPECT_EQ(vl_scope_stats.tasks, tasks);
    EXPECT_EQ(current_region, scope);
    EXPECT_EQ(scope->desc, &decl);
    EXPECT_EQ(scope->data, static_cast<void *>(data));
    EXPECT_EQ(decl.child_count, 2u);
    EXPECT_EQ(reinterpret_cast<void **>(area)[9], nullptr);
    EXPECT_EQ(scope->parent, module);
    EXPECT_EQ(module->first_child, scope);
    leave();
    EXPECT_EQ(current_region, module);
    current_region = saved;

    type_desc word{};
    word.size = 12;
    int16_t depth = temp_heap_depth;
    uint8_t *p = static_cast<uint8_t *>(alloc(&word));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(temp_heap_depth, depth);
    ASSERT_NE(temp_heap_chain, nullptr);
    EXPECT_EQ(temp_heap_chain->mark, depth + 1);
    memset(p, 0, 12);
    temp_block *block = temp_heap_chain;
    pop_heap();
    EXPECT_NE(temp_heap_chain, block);
}

}  // namespace

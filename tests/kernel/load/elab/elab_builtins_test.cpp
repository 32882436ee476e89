// Running units' elaboration code for a region: the region's data area, the
// unit's marks, and a fatal report in the code turned into the
// while-elaborating line.
#include "cg_fixture.h"
#include "core_fixture.h"

#include "kernel/core/assert_msg.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/process.h"
#include "kernel/core/qv_actions.h"
#include "kernel/load/codegen/kernel_builtins.h"
#include "kernel/load/elab/elab_builtins.h"
#include "kernel/load/elab/process_location.h"
#include "kernel/load/srcmap/srcmap.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/units/du_load.h"
#include "kernel/util/kernel_utility.h"

std::vector<std::string> reports;

using namespace cgtest;

namespace {

void collect_report(const char *text, int) { reports.push_back(text); }

struct ElabRun : CoreTest {
    du_rec top_unit{};
    hier_rec *root = nullptr, *top = nullptr;

    void SetUp() override
    {
        CoreTest::SetUp();
        reports.clear();
        kernel_builtins_bind();
        report_hooks.write_assert = collect_report;
        elab_builtin_hooks_reset();
        hier_reset();
        path_separator_text[0] = '/';
        top_unit.primary_name = const_cast<char *>("top");
        root = hier_new_root("/", nullptr);
        root_region = root;
        hier_push_region(root, 0);
        top = hier_new_architecture("top", &top_unit);
        hier_push_region(top, 0);
    }
    void TearDown() override
    {
        release_units();
        hier_reset();
        CoreTest::TearDown();
    }
};

// The region's data area comes from init_arch and is where the code's
// stores through the static link land; size 0 gives no area.
TEST_F(ElabRun, InitArchMakesTheRegionDataTheCodeWritesThrough)
{
    Translated t = translate(".kind A\nL3:\n  SIM_ENTRY\n  C_PARAM #16\n  C_PARAM #1012\n  C_PARAM L9\n"
                             "  C_CALL @init_arch, t0/l\n  STORE4 m4[esi+12], #77\n  RETURN\nL9:\n  RETURN\n");
    ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
    uint32_t before = elab_data_bytes;
    EXPECT_EQ(elab_run_unit_code(t.unit), 1);
    ASSERT_NE(top->data, nullptr);
    EXPECT_EQ(static_cast<int32_t *>(top->data)[3], 77);
    EXPECT_EQ(elab_data_bytes - before, 16u);
    EXPECT_EQ(hier_full_type(top), 1012);
    EXPECT_EQ(hier_node_kind(top), accArchitecture);
    EXPECT_NE(t.unit->debug_entry, nullptr);
    EXPECT_EQ(t.unit->elab_count, 1u);
    EXPECT_EQ(du_elaborating, nullptr);

    hier_rec *blk = hier_new_block("b", &top_unit);
    hier_push_region(blk, 0);
    int32_t full = hier_full_type(blk);
    EXPECT_EQ(init_arch(0, 0, nullptr), nullptr);
    EXPECT_EQ(blk->data, nullptr);
    EXPECT_EQ(hier_full_type(blk), full);
}

// A fatal report in elaboration code ends the code, is followed by the
// while-elaborating line naming the region, and the caller's state is back.
TEST_F(ElabRun, FatalReportInTheCodeGivesTheWhileElaboratingLine)
{
    Translated t = translate(".kind A\nSTATIC_LABEL L10\n.asciz \"Value 12 is out of range 0 to 9.\"\n"
                             "L3:\n  SIM_ENTRY\n  C_PARAM #0\n  C_PARAM #0\n  C_PARAM #0\n"
                             "  C_CALL @init_arch, t0/l\n  C_PARAM #4\n  C_PARAM L10\n"
                             "  C_CALL_PROC @assert_msg\n  STORE4 m4[0x1000], #1\n  RETURN\n");
    ASSERT_EQ(t.status, 0) << (reports.empty() ? "" : reports[0]);
    du_rec outer{};
    du_elaborating = &outer;
    uintptr_t sp = entry_sp;
    testing::internal::CaptureStdout();
    int r = elab_run_unit_code(t.unit);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(r, 0);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("Value 12 is out of range 0 to 9."), std::string::npos);
    EXPECT_EQ(out, "Fatal error while elaborating region: /top\n");
    EXPECT_EQ(du_elaborating, &outer);
    EXPECT_EQ(entry_sp, sp);
    EXPECT_EQ(loading_flag, 0);
    EXPECT_EQ(fail_guard_depth(), 0);
    du_elaborating = nullptr;

    // The error text comes from run control when it is there.
    elab_builtin_hooks.run_report_fatal = [](char *b, size_t n) { snprintf(b, n, "Fatal error at top.vhd line 7\n"); };
    testing::internal::CaptureStdout();
    EXPECT_EQ(elab_run_unit_code(t.unit), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Fatal error at top.vhd line 7 while elaborating region: /top\n");
    EXPECT_EQ(t.unit->elab_count, 2u);
}

// Events are served before the code runs unless foreign code asked for a
// break; the running process is hidden from the code and comes back.
TEST_F(ElabRun, ServesEventsUnlessAForeignBreakWaitsAndKeepsTheRunningProcess)
{
    Translated t = translate(".kind A\nL3:\n  SIM_ENTRY\n  RETURN\n");
    ASSERT_EQ(t.status, 0);
    static int served, pending;
    served = 0;
    pending = 0;
    elab_builtin_hooks.serve_events = [] { served++; };
    elab_builtin_hooks.foreign_break_pending = [] { return pending; };
    QvProcState state{};
    proc_desc = &state;
    EXPECT_EQ(elab_run_unit_code(t.unit), 1);
    EXPECT_EQ(served, 1);
    pending = 1;
    EXPECT_EQ(elab_run_unit_code(t.unit), 1);
    EXPECT_EQ(served, 1);
    EXPECT_EQ(proc_desc, &state);
    proc_desc = nullptr;
}

// destroy_subregion marks the region's unit and hides the region at once;
// immediate_process raises the process just made to priority 1.
TEST_F(ElabRun, NoDebugFlagsHideTheRegionAndImmediateProcessesGetPriorityOne)
{
    static hier_rec *hidden;
    hidden = nullptr;
    elab_builtin_hooks.hier_hide_nodebug = [](hier_rec *r) { hidden = r; };
    destroy_subregion(0x100);
    EXPECT_EQ(hidden, top);
    EXPECT_NE(top_unit.nodebug, 0);
    destroy_subregion(0);
    EXPECT_EQ(top_unit.nodebug, 0);

    init_process((void *)0x100, 0, "p", 0, 0, 0);
    process_rec *p = proc_desc->process;
    zero_delay_process();
    EXPECT_NE(p->priority, 1);
    immediate_process();
    EXPECT_EQ(p->priority, 1);
    proc_desc = nullptr;
    immediate_process();   // no process: nothing
}

// The named processes of a region, and the source line of each process in
// its unit's list, which the single-step report reads.
TEST_F(ElabRun, ProcessesAreListedByRegionAndLocatedInTheirUnitsSources)
{
    const char *files[] = {"/src/top.vhd", "/src/other.vhd"};
    top_unit.attr_files = files;
    top_unit.attr_file_count = 2;
    process_rec a{}, b{}, c{};
    a.region = b.region = top;
    region_link_process(&a, top);
    region_link_process(&b, top);
    region_link_process(&c, nullptr);   // no region: nothing
    auto names = [&] {
        std::vector<process_rec *> v;
        for (auto *n = (region_process_node *)top->processes; n; n = n->next)
            v.push_back(n->process);
        return v;
    };
    EXPECT_EQ(names(), (std::vector<process_rec *>{&b, &a}));
    region_unlink_process(&b);
    EXPECT_EQ(names(), (std::vector<process_rec *>{&a}));

    EXPECT_EQ(step_locate_process(&a), nullptr);   // no location recorded
    ASSERT_NE(region_add_process(&a, 12, 1), nullptr);
    ASSERT_NE(region_add_process(&b, 30, 0), nullptr);
    EXPECT_EQ(region_find_process(&a)->line, 12u);
    EXPECT_EQ(region_find_process(&c), nullptr);
    srcmap_last.vhdl = 0;
    EXPECT_EQ(step_locate_process(&a), &top_unit);
    EXPECT_STREQ(srcmap_last.file, "/src/other.vhd");
    EXPECT_EQ(srcmap_last.line, 12);
    EXPECT_EQ(srcmap_last.vhdl, 1);

    // A process of a Verilog primitive's instance is listed in the
    // primitive's unit, which its region's descriptor keeps.
    du_rec prim{};
    prim.kind = 'v';
    const char *prim_files[] = {"/src/prim.v"};
    prim.attr_files = prim_files;
    prim.attr_file_count = 1;
    static hier_desc prim_desc;
    static hier_rec inst_node;
    hier_desc_init(&prim_desc, accModuleInstance, 140, "u1", &top_unit);
    prim_desc.inlined = (int32_t)(uintptr_t)&prim;
    hier_rec *inst = hier_node_init(&inst_node, &prim_desc);
    process_rec g{};
    g.region = inst;
    EXPECT_EQ(process_location_unit(inst), &prim);
    region_add_process(&g, 4, 0);
    EXPECT_EQ(prim.process_locations->process, &g);
    EXPECT_EQ(step_locate_process(&g), &prim);
    EXPECT_STREQ(srcmap_last.file, "/src/prim.v");
    EXPECT_EQ(srcmap_last.line, 4);
    EXPECT_EQ(srcmap_last.vhdl, 0);
    du_lines_release(&top_unit);
    du_lines_release(&prim);
    top_unit.attr_files = nullptr;
    top_unit.attr_file_count = 0;
    top_unit.process_locations = nullptr;
}

}  // namespace

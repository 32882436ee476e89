// Running units' elaboration code for a region: the region's data area, the
// unit's marks, and a fatal report in the code turned into the
// while-elaborating line.
#include "cg_fixture.h"

#include "kernel/core/assert_msg.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/process.h"
#include "kernel/core/qv_actions.h"
#include "kernel/load/codegen/kernel_builtins.h"
#include "kernel/load/elab/elab_builtins.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/units/du_load.h"
#include "kernel/util/kernel_utility.h"

std::vector<std::string> reports;

using namespace cgtest;

namespace {

void collect_report(const char *text, int) { reports.push_back(text); }

struct ElabRun : ::testing::Test {
    du_rec top_unit{};
    hier_rec *root = nullptr, *top = nullptr;

    void SetUp() override
    {
        reports.clear();
        kernel_builtins_bind();
        report_hooks_reset();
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

}  // namespace

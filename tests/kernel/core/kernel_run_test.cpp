// The run entry, time zero after elaboration, the restart clean-up and the
// component interface's run.
#include "core_fixture.h"

#include "kernel/core/kernel_run.h"
#include "shared/text/object_id.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

class KernelRunTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        kernel_init_hooks_reset();
        restart_resets_default();
        kernel_reset_hooks_default();
        ran.clear();
    }
    void TearDown() override
    {
        restart_resets_default();
        kernel_reset_hooks_default();
        CoreTest::TearDown();
    }
    struct run {
        void *frame;
        int64_t time;
    };
    static std::vector<run> ran;
};
std::vector<KernelRunTest::run> KernelRunTest::ran;

// After init_signal_nets the time is 0 and the first run executes every
// process once, in the order of the placements, before time advances.
TEST_F(KernelRunTest, FirstRunExecutesEveryProcessOnceInPlacementOrder)
{
    process_hooks.call_process_code = [](void *, void *frame, void *) {
        ran.push_back({frame, t64(now)});
    };
    static int design_walked;
    design_walked = 0;
    kernel_init_hooks.init_design_signals = [] { design_walked++; };
    void *a = init_process((void *)0x4000, 8, "a", 2, 0, 0);
    void *b = init_process((void *)0x4000, 8, "b", 2, 0, 0);
    void *c = init_process((void *)0x4000, 8, "c", 1, 0, 0);
    void *d = init_process((void *)0x4000, 8, "d", 3, 0, 0);
    proc_desc = nullptr;

    init_signal_nets();
    EXPECT_EQ(t64(now), 0);
    EXPECT_EQ(delta_count, 0u);
    EXPECT_EQ(signals_initialised, 1);
    EXPECT_EQ(design_walked, 1);
    EXPECT_TRUE(ran.empty());   // the initialisation run runs no process

    schedule_run_end(10, 0);
    EXPECT_EQ(kernel_run(), (uint32_t)RUN_OK);
    ASSERT_EQ(ran.size(), 4u);
    void *expected[] = {c, a, b, d};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(ran[i].frame, expected[i]) << i;
        EXPECT_EQ(ran[i].time, 0) << i;
    }
    EXPECT_EQ(loading_flag, 0);
}

// The clean-up calls the subsystems' reset routines in their fixed order.
std::vector<std::pair<int, int>> reset_log;
// The shell's ids stay valid while the routines run, and go after them.
int id_anchor;
int ids_live_in_last_routine;
template <int I> void log_reset(int full)
{
    reset_log.push_back({I, full});
    if (I == RR_COUNT - 1) {
        char id[OBJECT_ID_SIZE];
        snprintf(id, sizeof id, "S%lu", (unsigned long)(uintptr_t)&id_anchor);
        testing::internal::CaptureStderr();
        ids_live_in_last_routine = IdToPtr(id, 'S') == &id_anchor;
        testing::internal::GetCapturedStderr();
    }
}
template <int... I> void install_logging(std::integer_sequence<int, I...>)
{
    ((restart_resets[I].reset = log_reset<I>), ...);
}

TEST_F(KernelRunTest, RestartCallsTheResetRoutinesInOrder)
{
    const char *names[RR_COUNT] = {
        "reset_eval_act_tables", "bp_free_all", "reset_process_globals", "generic_overrides_clear",
        "codegen_reset", "vhdl_file_close_all", "dep_list_clear", "temp_heap_reset",
        "libmap_clear", "lib_release_all", "vl_restart_reset", "mem_release_pools",
        "coverage_reset", "du_reload_changed", "toggle_reset", "power_reset", "checks_reset",
        "vital_transport_reset", "srcmap_reset", "profiler_reset", "vl_sched_reset",
        "fli_reset_lists", "vpi_reset"};
    for (int i = 0; i < RR_COUNT; i++)
        EXPECT_STREQ(restart_resets[i].name, names[i]);

    static int designs_cleared;
    designs_cleared = 0;
    kernel_reset_hooks.design_list_clear = [] { designs_cleared++; };
    for (int full : {0, 1}) {
        reset_log.clear();
        install_logging(std::make_integer_sequence<int, RR_COUNT>{});
        signals_initialised = 1;
        char id[OBJECT_ID_SIZE];
        PtrToId(&id_anchor, 'S', id);
        ids_live_in_last_routine = 0;
        EXPECT_EQ(kernel_reset_for_restart(full), 1);
        ASSERT_EQ((int)reset_log.size(), RR_COUNT);
        for (int i = 0; i < RR_COUNT; i++) {
            EXPECT_EQ(reset_log[i].first, i);
            EXPECT_EQ(reset_log[i].second, full);
        }
        EXPECT_EQ(ids_live_in_last_routine, 1);
        testing::internal::CaptureStderr();
        EXPECT_EQ(IdToPtr(id, 'S'), nullptr) << "the ids after the routines";
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(designs_cleared, full);   // the design list only when closing
        EXPECT_EQ(signals_initialised, 0);
        EXPECT_EQ(loading_flag, 0);
        EXPECT_EQ(automata, nullptr);
        init_scheduler();
    }
}

// A fatal report during the clean-up ends it: 0 and the message; the
// routines after it are not called.
TEST_F(KernelRunTest, FatalReportDuringCleanUpReturnsZero)
{
    reset_log.clear();
    install_logging(std::make_integer_sequence<int, RR_COUNT>{});
    restart_resets[RR_TEMP_HEAP].reset = [](int) { rt_report(SEV_FATAL, "heap broken"); };
    EXPECT_EQ(kernel_reset_for_restart(0), 0);
    std::string m = take_messages();
    EXPECT_NE(m.find("heap broken"), std::string::npos);
    EXPECT_NE(m.find("FATAL ERROR while cleaning up for restart\n"), std::string::npos);
    EXPECT_EQ((int)reset_log.size(), RR_TEMP_HEAP);
    EXPECT_EQ(loading_flag, 0);
    init_scheduler();
}

// A component's run gives the ticks to the next scheduled activity, 0 when
// nothing is scheduled after its end.
TEST_F(KernelRunTest, ComponentRunGivesTheTimeToTheNextEvent)
{
    process_hooks.call_process_code = [](void *, void *, void *) {};
    init_process((void *)0x4000, 8, "p", 1, 0, 0);
    proc_desc = nullptr;
    init_signal_nets();
    tvrComponent handle = {};
    process_rec *p = initial_run_list ? initial_run_list : current_process;
    ASSERT_NE(p, nullptr);
    schedule_wakeup(p, 10, 0);   // pending at 10, the run ends at 5
    EXPECT_EQ(eval_component_run(&handle, 5), 5);
    EXPECT_EQ(t64(handle.now), 5);
    EXPECT_EQ(eval_component_run(&handle, 20), 0);   // the wake-up has run: nothing left
    EXPECT_EQ(t64(now), 20);
}

}   // namespace

#include "core_fixture.h"

#include <string>

#include "kernel/core/lookup_1164.h"

namespace {

using GuardTest = CoreTest;

static int inner_status;

TEST_F(GuardTest, StatusComesBackToTheInnermostGuard)
{
    // A body that returns gives its own result; a raise leaves only the
    // innermost guard, and the outer work goes on.
    EXPECT_EQ(fail_guard_try([](void *) { return 3; }, nullptr), 3);
    EXPECT_EQ(fail_guard_depth(), 0);
    int outer = fail_guard_try(
        [](void *) {
            EXPECT_EQ(fail_guard_depth(), 1);
            inner_status = fail_guard_try(
                [](void *) {
                    fail_guard_raise(FAIL_FATAL);
                    ADD_FAILURE() << "raise returned under a guard";
                    return 0;
                },
                nullptr);
            EXPECT_EQ(fail_guard_depth(), 1);
            return 11;
        },
        nullptr);
    EXPECT_EQ(inner_status, FAIL_FATAL);
    EXPECT_EQ(outer, 11);
    EXPECT_EQ(fail_guard_depth(), 0);
    // Without a guard the raise returns and the caller carries on.
    fail_guard_raise(FAIL_FATAL);
    EXPECT_EQ(fail_guard_depth(), 0);
}

TEST_F(GuardTest, FatalDuringLoadingWithoutAGuardIsReportedAndReturns)
{
    loading_flag = 1;
    rt_report(SEV_FATAL, "no guard");
    loading_flag = 0;
    EXPECT_EQ(take_messages(), "** Fatal: no guard\n   Time: 0 ns  Iteration: 0\n");
}

struct default_case {
    const char *routine;
    void (*call)(void);
};

// Every default of a routine this program lacks makes a fatal report that
// names it and leaves through the guard with status 6.
TEST_F(GuardTest, NotBuiltDefaultsReportTheirRoutineAndFail)
{
    static int object;
    static const default_case cases[] = {
        {"log_value_change", [] { signal_update_hooks.log_value_change(1, 0, &object, nullptr); }},
        {"bitslice_table_match",
         [] {
             int flag;
             lookup_table_hooks.bitslice_table_match(&object, nullptr, 0, &flag);
         }},
        {"udp_table_lookup", [] { lookup_table_hooks.udp_table_lookup("p", &object, 0); }},
        {"vl_net_value_for_reader", [] { signal_update_hooks.vl_net_value_for_reader(nullptr); }},
        {"vl_vhdl_to_verilog_update",
         [] { signal_update_hooks.vl_vhdl_to_verilog_update(nullptr, nullptr, 0); }},
        {"vl_net_select_update", [] { signal_update_hooks.vl_net_select_update(nullptr); }},
        {"vl_force_update", [] { signal_update_hooks.vl_force_update(nullptr); }},
        {"vl_store_scalar_driver_event", [] { schedule_vl_scalar_driver(&object, 1, 3, 0); }},
        {"vl_store_driver_event", [] { schedule_vl_vector_driver(&object, 3, 0); }},
        {"vl_store_driver_event", [] { schedule_vl_atomic_driver(&object, 3, 0); }},
        {"vl_store_path_pulse_event", [] { schedule_vl_path_pulse(&object, 1, 3, 0); }},
        {"vl_mipd_view", [] { vl_mipd_schedule(&object); }},
        {"kernel_service", [] { dispatch_hooks.kernel_service(); }},
        {"log_check_variables", [] { dispatch_hooks.log_check_variables(); }},
        {"hzrd_reset", [] { dispatch_hooks.hzrd_reset(); }},
        {"record_init", [] { record_init_hook(nullptr, &object); }},
    };
    for (const default_case &c : cases) {
        int status = fail_guard_try(
            [](void *call) {
                ((void (*)(void))call)();
                return 0;
            },
            (void *)c.call);
        EXPECT_EQ(status, FAIL_FATAL) << c.routine;
        std::string text = take_messages();
        EXPECT_EQ(text.rfind(std::string("** Fatal: ") + c.routine + ": routine not built\n", 0), 0u) << text;
    }
    // Without a guard the defaults return their neutral results.
    EXPECT_EQ(signal_update_hooks.vl_net_value_for_reader(nullptr), 0);
    vl_mipd_schedule(&object);   // an empty view schedules nothing
    EXPECT_EQ(automata->wheel[0], automata->event_sentinel);
}

static void stop_logging_body(void *) { variable_logging_active = 1; }

// A run that reaches a missing routine ends with status 6; the next run
// continues at the process after the one that was running.
TEST_F(GuardTest, RunReachingAMissingRoutineEndsWithStatusSix)
{
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), 0u);   // the initialisation run
    process_rec *p = make_process(get_func_param_process_table(), stop_logging_body, nullptr);
    schedule_wakeup(p, 2, 0);
    schedule_run_end(5, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_FATAL);
    EXPECT_NE(take_messages().find("log_check_variables: routine not built"), std::string::npos);
    EXPECT_EQ(fail_guard_depth(), 0);
    EXPECT_EQ(resume_at_process, 1);
    variable_logging_active = 0;
    tarok_single_step = 0;
    stop_process->next = nullptr;
    process_lists[1] = automata->hipri_sentinel;
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
    EXPECT_EQ(t64(now), 5);
}

} // namespace

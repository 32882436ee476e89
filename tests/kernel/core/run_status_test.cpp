// Run statuses reached through their producers, with the messages run
// control prints for them.
#include "core_fixture.h"

#include <string>

#include "kernel/core/run_status.h"

namespace {

class StatusTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        EXPECT_EQ(qv_actions(nullptr, 0, nullptr), 0u);   // the initialisation run
    }
};

// Two processes that wake each other with no delay, for a number of rounds.
struct oscillator {
    process_rec *a, *b;
};
static oscillator osc;
static int *osc_rounds, *osc_limit;

static void oscillate(void *arg)
{
    process_rec *other = arg == osc.a ? osc.b : osc.a;
    if (++*osc_rounds < *osc_limit)
        schedule_wakeup(other, 0, 0);
}

static void start_oscillator(int *rounds, int *limit)
{
    osc_rounds = rounds;
    osc_limit = limit;
    osc.a = make_process(get_func_param_process_table(), oscillate, nullptr);
    osc.b = make_process(get_func_param_process_table(), oscillate, nullptr);
    osc.a->argument = osc.a;
    osc.b->argument = osc.b;
    schedule_wakeup(osc.a, 2, 0);
}

static void stop_with(void *status) { queue_stop_process((int)(uintptr_t)status); }
static void stop_requested(void *) { request_stop(); }

struct status_case {
    const char *producer;
    uint32_t status;
    int delays_truncated;
    const char *text;
};

TEST_F(StatusTest, EveryStatusThroughItsProducerWithItsText)
{
    static const status_case cases[] = {
        {"end time", RUN_OK, 0, ""},
        {"breakpoint", RUN_BREAKPOINT, 0, ""},
        {"statement step", RUN_STEP, 0, ""},
        {"oscillation", RUN_ITERATION_LIMIT, 0,
         "Iteration limit reached. Possible zero delay oscillation. See the manual.\n"},
        {"oscillation", RUN_ITERATION_LIMIT, 1,
         "Iteration limit reached. Delays were truncated during elaboration,so check the '-t' setting on the "
         "tarok command line.\n"},
        {"break code", RUN_BREAK_CODE, 0, ""},
        {"fatal", RUN_FATAL, 0, ""},
        {"foreign halt", RUN_FOREIGN_HALT, 0, "Simulation halt requested by foreign interface"},
        {"stop request", RUN_STOP_REQUESTED, 0, "Simulation stop requested"},
        {"built-in step", RUN_BUILTIN_STEP, 0, ""},
        {"break by process", RUN_BREAK_BY_PROCESS, 0, ""},
        {"quiet stop", RUN_QUIET_STOP, 0, ""},
        {"step over end", RUN_STEP_OVER_END, 0, ""},
    };
    for (const status_case &c : cases) {
        SetUp();
        int limit = 1000000;
        int count = 0;
        switch (c.status) {
        case RUN_OK:
            schedule_run_end(5, 0);
            break;
        case RUN_ITERATION_LIMIT:
            start_oscillator(&count, &limit);
            schedule_run_end(10, 0);
            break;
        case RUN_STOP_REQUESTED:
            schedule_wakeup(make_process(get_func_param_process_table(), stop_requested, nullptr), 1, 0);
            break;
        case RUN_BUILTIN_STEP: {
            process_rec *p = make_process(get_ssa_process_table(), nullptr, nullptr);
            wake_process(p);
            wheel_insert_near(alloc_event(action_address(ACT_qvkeCancel), nullptr), 0);
            tarok_single_step = 1;
            resume_at_process = 0;
            delta_count = 0;
            break;
        }
        case RUN_STEP_OVER_END: {
            // Single step with a breakpoint being stepped over: the time
            // step ends after a process ran.
            process_rec *p = make_process(get_func_param_process_table(), [](void *) {}, nullptr);
            schedule_wakeup(p, 1, 0);
            tarok_single_step = 1;
            step_stop_pending = 1;
            bp_step_over = 1;
            break;
        }
        default:
            // Statuses that a suspended process, the foreign interface or
            // run control hand to the stop process.
            schedule_wakeup(make_process(get_func_param_process_table(), stop_with, (void *)(uintptr_t)c.status),
                            1, 0);
            break;
        }
        uint32_t status = qv_actions(nullptr, 0, nullptr);
        EXPECT_EQ(status, c.status) << c.producer;
        char text[RUN_STATUS_TEXT_SIZE];
        EXPECT_STREQ(run_status_text(status, c.delays_truncated, text, sizeof text), c.text) << c.producer;
        if (c.status == RUN_ITERATION_LIMIT) {
            EXPECT_EQ(delta_count, 100u);
        }
        take_messages();
        TearDown();
    }
    // Codes with no producer: 1 and anything above 12.
    char text[RUN_STATUS_TEXT_SIZE];
    EXPECT_STREQ(run_status_text(1, 0, text, sizeof text), "Bad return status: 1\n");
    EXPECT_STREQ(run_status_text(13, 1, text, sizeof text), "Bad return status: 13\n");
    EXPECT_STREQ(run_status_text(0xFFFFFFFFu, 0, text, sizeof text), "Bad return status: -1\n");
}

// At the iteration limit a continued run stops again at once; a raised
// limit lets it go on with the events it kept.
TEST_F(StatusTest, IterationLimitHoldsUntilRaised)
{
    int count = 0, limit = 150;
    start_oscillator(&count, &limit);
    schedule_run_end(10, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_ITERATION_LIMIT);
    EXPECT_EQ(delta_count, 100u);
    int at_limit = count;
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_ITERATION_LIMIT);
    EXPECT_EQ(count, at_limit);   // no process ran
    EXPECT_EQ(t64(now), 2);
    set_iteration_limit(1000);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
    EXPECT_EQ(count, limit);      // the oscillation went on to its end
    EXPECT_EQ(t64(now), 10);
}

} // namespace

#include "core_fixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using DispatchTest = CoreTest;

TEST_F(DispatchTest, TableHoldsAllActionsInIndexOrder)
{
    ASSERT_NE(action_addresses, nullptr);
    EXPECT_STREQ(action_name_of_index(0), "zero_action_is_undefined");
    EXPECT_STREQ(action_name_of_index(87), "ComplimentedDriver");
    EXPECT_STREQ(action_name_of_index(129), "qvpFuncParam");
    EXPECT_STREQ(action_name_of_index(298), "qvksVlFreezeForce");
    EXPECT_STREQ(action_name_of_index(299), "qvLASTACTION");
    for (int i = 0; i < QV_ACTION_COUNT; i++)
        for (int j = i + 1; j < QV_ACTION_COUNT; j++)
            ASSERT_NE(action_addresses[i], action_addresses[j]) << i << " " << j;
    // The compiler kept the actions in index order, so the order check
    // printed nothing when the table was built.
    EXPECT_EQ(check_action_table_order(), 0);
    EXPECT_EQ(take_messages(), "");
}

TEST_F(DispatchTest, OrderCheckReportsEachPairOutOfOrder)
{
    void *saved[QV_ACTION_COUNT];
    memcpy(saved, action_addresses, sizeof saved);
    std::swap(action_addresses[10], action_addresses[11]);
    std::swap(action_addresses[200], action_addresses[201]);
    // The last pair (298, 299) is not checked.
    std::swap(action_addresses[298], action_addresses[299]);
    EXPECT_EQ(check_action_table_order(), 2);
    EXPECT_EQ(take_messages(), "# Fatal Error: Action table not in ascending order!\n"
                               "# Fatal Error: Action table not in ascending order!\n");
    memcpy(action_addresses, saved, sizeof saved);
}

TEST_F(DispatchTest, ActionIndexOfEveryAddressBetweenAndOutside)
{
    for (int i = 0; i < QV_ACTION_COUNT; i++) {
        int index = -1;
        EXPECT_TRUE(action_index_of(action_addresses[i], &index)) << i;
        EXPECT_EQ(index, i);
        if (i + 1 < QV_ACTION_COUNT) {
            // An address inside the action's code: not found, that action.
            char *inside = (char *)action_addresses[i] + 1;
            if (inside < (char *)action_addresses[i + 1]) {
                EXPECT_FALSE(action_index_of(inside, &index));
                EXPECT_EQ(index, i);
                EXPECT_TRUE(is_action_address(inside));
            }
        }
    }
    int index = 0;
    EXPECT_FALSE(action_index_of((char *)action_addresses[0] - 1, &index));
    EXPECT_EQ(index, 299);
    EXPECT_FALSE(action_index_of((char *)action_addresses[299] + 1, &index));
    EXPECT_EQ(index, 299);
    EXPECT_FALSE(is_action_address((char *)action_addresses[0] - 1));
    EXPECT_TRUE(is_action_address(action_addresses[0]));
    EXPECT_FALSE(is_action_address(action_addresses[299]));
}

// A trigger chain run from outside the cycle: the dummy triggers hand on,
// the sentinel returns, and the call reports 0.
TEST_F(DispatchTest, ChainRunFromOutsideReturnsAtTheSentinel)
{
    trigger_rec t[3];
    for (int i = 0; i < 3; i++) {
        t[i].action = action_address(ACT_qvktDummy);
        t[i].next = i < 2 ? &t[i + 1] : automata->trigger_sentinel;
    }
    uint8_t value = 3;
    EXPECT_EQ(qv_actions(&t[0], 0x1234, &value), 0u);
    EXPECT_EQ(qv_actions(automata->trigger_sentinel, 0, nullptr), 0u);
    EXPECT_EQ(take_messages(), "");
    // The data byte reaches the chain as the new value: a fast trigger after
    // the dummies writes its class into its process's action word.
    process_rec *p = make_process(get_char_priority_encoder_process_table(), nullptr, nullptr);
    trigger_rec fast = {automata->trigger_sentinel, action_address(ACT_qvktVHDL_FAST_TRIGS), nullptr};
    link_trigger_process(&fast, p);
    ((sensitivity_node *)fast.data)->word = 2;
    t[2].next = &fast;
    value = 7;   // 'H': class 3
    EXPECT_EQ(qv_actions(&t[0], 0x1234, &value), 0u);
    EXPECT_EQ(((uintptr_t)p->action >> 2) & 3, 3u);
    EXPECT_EQ(process_lists[0], p);
    clear_process_triggers(p);
}

// Every action of the table has its body now; an item whose action was
// never set is still a fault.
TEST_F(DispatchTest, ReachingAnActionWithoutBodyIsAFault)
{
    trigger_rec z = {automata->trigger_sentinel, action_address(0), nullptr};
    EXPECT_EQ(qv_actions(&z, 0, nullptr), (uint32_t)RUN_FATAL);
    EXPECT_NE(take_messages().find("zero action code"), std::string::npos);
}

// A small hand-built design: processes run through the function-parameter
// table, woken by timed wake-ups, until the run's end time.
struct trace_entry {
    int64_t time;
    uint32_t delta;
    int who;
};
static std::vector<trace_entry> trace;

struct ticker {
    process_rec *process;
    int id;
    int period;
    int runs;
    int max_runs;
};

static void ticker_body(void *arg)
{
    ticker *t = (ticker *)arg;
    trace.push_back({t64(now), delta_count, t->id});
    if (++t->runs < t->max_runs)
        schedule_wakeup(t->process, (uint32_t)t->period, 0);
}

static void wake_other(void *arg)
{
    process_rec *other = (process_rec *)arg;
    trace.push_back({t64(now), delta_count, 99});
    wake_process(other);   // queued on list 0 in this delta
}

// The first run starts with the signal updates queued at initialisation,
// even with no event at time zero; a forced update phase between runs costs
// one more delta at the same time.
class InitialUpdateTest : public CoreTest {};

TEST_F(InitialUpdateTest, InitialisationRunTakesTheQueuedUpdatesAndForcedPhaseCountsADelta)
{
    signal_head *null_entry = automata->null_signal;
    null_entry->update_link = signal_update_list;
    signal_update_list = null_entry;
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), 0u);
    EXPECT_EQ(signal_update_list, automata->signal_sentinel);
    EXPECT_EQ(null_entry->update_link, nullptr);
    EXPECT_EQ(dispatcher_started, 1);

    schedule_run_end(2, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), 0u);
    EXPECT_EQ(t64(now), 2);
    uint32_t reported = delta_count;
    null_entry->update_link = signal_update_list;
    signal_update_list = null_entry;
    run_has_end_time = 0;
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), 0u);
    run_has_end_time = 1;
    EXPECT_EQ(null_entry->update_link, nullptr);
    EXPECT_EQ(t64(now), 2);
    // The forced phase ran as a new delta numbered as reported; the end of
    // its time step counted it.
    EXPECT_EQ(delta_count, reported + 1);
}

class RunTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        trace.clear();
        // The initialisation run: nothing queued, it ends at the
        // signal-initialisation sentinel.
        EXPECT_EQ(qv_actions(nullptr, 0, nullptr), 0u);
        EXPECT_EQ(current_process, automata->normal_sentinel);
    }
};

TEST_F(RunTest, WakeupsRunAtTheirTimesUntilTheEndTime)
{
    ticker a = {nullptr, 1, 10, 0, 100};
    ticker b = {nullptr, 2, 25, 0, 100};
    a.process = make_process(get_func_param_process_table(), ticker_body, &a);
    b.process = make_process(get_func_param_process_table(), ticker_body, &b);
    schedule_wakeup(a.process, 10, 0);
    schedule_wakeup(b.process, 25, 0);
    schedule_run_end(50, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
    EXPECT_EQ(t64(now), 50);
    std::vector<std::pair<int64_t, int>> got;
    for (auto &e : trace)
        got.push_back({e.time, e.who});
    std::vector<std::pair<int64_t, int>> want = {{10, 1}, {20, 1}, {25, 2}, {30, 1}, {40, 1}, {50, 2}, {50, 1}};
    EXPECT_EQ(got, want);
    // The run resumes with the next delta of the same time step, then goes on.
    EXPECT_EQ(resume_at_process, 0);
    trace.clear();
    schedule_run_end(60, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
    EXPECT_EQ(t64(now), 60);
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_EQ(trace[0].time, 60);
}

// A run that ended at the end of a time step resumes with a new delta of
// the same time when something was scheduled there in between, numbered as
// the previous run reported.
TEST_F(RunTest, ResumeAfterTheEndOfATimeStepContinuesTheDeltaCount)
{
    ticker t = {nullptr, 3, 0, 0, 1};
    t.process = make_process(get_func_param_process_table(), ticker_body, &t);
    schedule_run_end(5, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
    EXPECT_EQ(t64(now), 5);
    uint32_t reported = delta_count;
    EXPECT_EQ(reported, 0u);   // the end-of-run event alone does not count
    schedule_wakeup(t.process, 0, 0);
    schedule_run_end(5, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_EQ(trace[0].time, 5);
    EXPECT_EQ(trace[0].delta, reported);
}

// The last list (read-only synchronisation, postponed processes) of the
// time step a run ends at waits for the next run, so that commands given
// at the stop still count in that time step; the next run runs it once,
// before it moves on. A run that ends because nothing is left runs it
// before it returns.
TEST_F(RunTest, LastListOfTheEndTimeRunsOnceAtTheStartOfTheNextRun)
{
    ticker last = {nullptr, 2, 7, 0, 2};
    ticker normal = {nullptr, 1, 3, 0, 2};
    last.process = make_process(get_func_param_process_table(), ticker_body, &last);
    normal.process = make_process(get_func_param_process_table(), ticker_body, &normal);
    set_process_priority(last.process, 2);
    schedule_wakeup(last.process, 5, 0);
    schedule_wakeup(normal.process, 5, 0);
    auto times = [] {
        std::vector<std::pair<int64_t, int>> got;
        for (auto &e : trace)
            got.push_back({e.time, e.who});
        return got;
    };

    schedule_run_end(5, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
    EXPECT_EQ(t64(now), 5);
    EXPECT_EQ(times(), (std::vector<std::pair<int64_t, int>>{{5, 1}}));
    EXPECT_EQ(process_lists[2], last.process);   // still queued at the stop

    schedule_run_end(10, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
    EXPECT_EQ(t64(now), 10);
    EXPECT_EQ(times(), (std::vector<std::pair<int64_t, int>>{{5, 1}, {5, 2}, {8, 1}}));
    EXPECT_EQ(process_lists[2], automata->normal_sentinel);

    // Its second wake-up, at 12, is the last work there is.
    run_has_end_time = 0;
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
    run_has_end_time = 1;
    EXPECT_EQ(t64(now), 12);
    EXPECT_EQ(times(), (std::vector<std::pair<int64_t, int>>{{5, 1}, {5, 2}, {8, 1}, {12, 2}}));
    EXPECT_EQ(process_lists[2], automata->normal_sentinel);
}

TEST_F(RunTest, ProcessQueuedInADeltaRunsInTheSameDelta)
{
    ticker t = {nullptr, 7, 0, 0, 1};
    t.process = make_process(get_func_param_process_table(), ticker_body, &t);
    process_rec *w = make_process(get_func_param_process_table(), wake_other, t.process);
    schedule_wakeup(w, 5, 0);
    schedule_run_end(5, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
    ASSERT_EQ(trace.size(), 2u);
    EXPECT_EQ(trace[0].who, 99);
    EXPECT_EQ(trace[1].who, 7);
    EXPECT_EQ(trace[1].time, 5);
    EXPECT_EQ(trace[1].delta, 0u);
}

static void zero_delay_loop(void *arg)
{
    process_rec *self = *(process_rec **)arg;
    schedule_wakeup(self, 0, 0);
}

TEST_F(RunTest, ZeroDelayLoopStopsAtTheIterationLimitKeepingItsEvents)
{
    process_rec *p = nullptr;
    p = make_process(get_func_param_process_table(), zero_delay_loop, &p);
    schedule_wakeup(p, 3, 0);
    schedule_run_end(100, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_ITERATION_LIMIT);
    EXPECT_EQ(delta_count, 100u);
    EXPECT_EQ(t64(now), 3);
    EXPECT_TRUE(automata->stop_flags & STOP_ITERATION);
    // The refused delta's wake-up is still in its slot.
    EXPECT_NE(automata->wheel[3], automata->event_sentinel);
    EXPECT_EQ(automata->wheel[3]->object, p);
}

TEST_F(RunTest, BoundedRunWithoutEndTimeStopsAtTheEndOfTimeAgainAndAgain)
{
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
        EXPECT_EQ(t64(now), INT64_MAX);
        EXPECT_TRUE(automata->stop_flags & STOP_END_TIME);
        EXPECT_EQ(automata->long_delay_head->first_event, automata->end_time_event);
    }
}

TEST_F(RunTest, UnboundedRunWithNothingScheduledEndsAtOnce)
{
    run_has_end_time = 0;
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
    EXPECT_EQ(t64(now), 0);
}

static process_rec *stop_requester_next = nullptr;
static void request_stop_body(void *arg)
{
    trace.push_back({t64(now), delta_count, (int)(uintptr_t)arg});
    if ((uintptr_t)arg == 1) {
        stop_requester_next = current_process->next;
        request_stop();
    }
}

// A process that requests a stop ends the run after it with status 8; the
// next run goes on with the process after the stop process.
TEST_F(RunTest, StopRequestedByAProcessEndsTheRunAfterIt)
{
    process_rec *p1 = make_process(get_func_param_process_table(), request_stop_body, (void *)1);
    process_rec *p2 = make_process(get_func_param_process_table(), request_stop_body, (void *)2);
    // The slot runs p2's wake-up first; p1, woken after it, is pushed at
    // the head of list 0 and runs first.
    schedule_wakeup(p1, 4, 0);
    schedule_wakeup(p2, 4, 0);
    schedule_run_end(10, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_STOP_REQUESTED);
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_EQ(stop_requester_next, p2);
    EXPECT_EQ(current_process, p2);
    EXPECT_EQ(stop_status, 0);
    EXPECT_EQ(stop_process->next, nullptr);
    tarok_single_step = 0;
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
    ASSERT_EQ(trace.size(), 2u);
    EXPECT_EQ(trace[1].who, 2);
    EXPECT_EQ(trace[1].time, 4);
    EXPECT_EQ(t64(now), 10);
}

// A break signal's stop request during a process (the signal's handler
// only leaves it): no list changes under the process; the dispatcher takes
// the request up at its next delta and the run ends with status 8 before
// the processes of the next step run. The next run goes on with them.
static process_rec *next_at_request = nullptr;
static void signalled_stop_body(void *arg)
{
    trace.push_back({t64(now), delta_count, (int)(uintptr_t)arg});
    if ((uintptr_t)arg == 1) {
        next_at_request = current_process->next;
        request_stop_from_signal();
        EXPECT_EQ(current_process->next, next_at_request);
        EXPECT_TRUE(!stop_process || !stop_process->next);
    }
}

TEST_F(RunTest, AStopRequestedFromASignalEndsTheRunAtTheNextDelta)
{
    process_rec *p1 = make_process(get_func_param_process_table(), signalled_stop_body, (void *)1);
    process_rec *p2 = make_process(get_func_param_process_table(), signalled_stop_body, (void *)2);
    schedule_wakeup(p1, 4, 0);
    schedule_wakeup(p2, 6, 0);
    schedule_run_end(10, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_STOP_REQUESTED);
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_EQ(take_stop_from_signal(), 0);   // taken
    EXPECT_EQ(stop_process->next, nullptr);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_OK);
    ASSERT_EQ(trace.size(), 2u);
    EXPECT_EQ(trace[1].who, 2);
    EXPECT_EQ(trace[1].time, 6);
    EXPECT_EQ(t64(now), 10);
}

TEST_F(RunTest, StopQueuedBetweenRunsRunsFromTheHighPriorityList)
{
    QvAutomata *saved = automata;
    automata = nullptr;   // no scheduler yet: nothing to stop
    queue_stop_process(RUN_STOP_REQUESTED);
    automata = saved;
    EXPECT_EQ(stop_process, nullptr);
    queue_stop_process(RUN_FOREIGN_HALT);
    queue_stop_process(RUN_QUIET_STOP);   // the first request wins
    EXPECT_EQ(stopping_process, nullptr);
    EXPECT_EQ(process_lists[1], stop_process);
    wheel_insert_near(alloc_event(action_address(ACT_qvkeCancel), nullptr), 1);
    schedule_run_end(5, 0);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_FOREIGN_HALT);
    EXPECT_EQ(t64(now), 1);
    queue_stop_process(0);
    EXPECT_EQ(stop_process->next, nullptr);
}

static int counted = 0;
static void count_body(void *) { counted++; }

TEST_F(RunTest, SingleStepInsertsOneBlockerAndStopsAtBuiltinProcesses)
{
    process_rec *p = make_process(get_ssa_process_table(), count_body, nullptr);
    process_rec *q = make_process(get_func_param_process_table(), count_body, nullptr);
    current_process = p;
    p->next = q;
    q->next = automata->normal_sentinel;
    tarok_single_step = 1;
    // The SSA table's step action replaces the entry's action.
    EXPECT_EQ(process_action_for_dispatch(), action_address(ACT_qvpBuiltinSingleStep));
    EXPECT_EQ(step_seen, 1);
    process_rec *blocker = p->next;
    ASSERT_NE(blocker, q);
    EXPECT_EQ(*blocker->action, action_address(ACT_qvpStepBlocker));
    EXPECT_EQ(blocker->next, q);
    process_action_for_dispatch();
    EXPECT_EQ(p->next, blocker);   // no second blocker
    EXPECT_EQ(blocker->next, q);
    // Dropping the blockers at the current position.
    current_process = blocker;
    drop_step_blockers();
    EXPECT_EQ(current_process, q);
    EXPECT_EQ(blocker->state, PROCESS_STATE_DEAD);
    tarok_single_step = 0;
    current_process = automata->normal_sentinel;
}

TEST_F(RunTest, SingleStepRunStopsBeforeABuiltinProcessThenRunsIt)
{
    counted = 0;
    process_rec *p = make_process(get_ssa_process_table(), count_body, nullptr);
    // A built-in process whose entry action is not built: stepping stops
    // before it, so only the stop is observed here.
    p->priority = 0;
    process_rec *q = make_process(get_func_param_process_table(), count_body, nullptr);
    wake_process(q);
    wake_process(p);   // list 0: p, q, sentinel
    QvEvent *e = alloc_event(action_address(ACT_qvkeCancel), nullptr);
    wheel_insert_near(e, 0);
    tarok_single_step = 1;
    resume_at_process = 0;
    delta_count = 0;
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), (uint32_t)RUN_BUILTIN_STEP);
    EXPECT_EQ(current_process, p);
    EXPECT_EQ(last_stepped_process, p);
    tarok_single_step = 0;
}

} // namespace

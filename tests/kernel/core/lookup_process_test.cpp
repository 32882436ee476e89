// Signal-assignment and std_logic lookup processes on kit signals: the fast
// and the general form give the same events, the form is chosen as the
// target and the inputs allow, and a fast process turned general keeps its
// pending output and its input classes.
#include "core_fixture.h"

#include <string>
#include <utility>
#include <vector>

#include "design_kit.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/lookup_1164.h"
#include "kernel/core/signal_attributes.h"
#include "kernel/core/ssa_process.h"
#include "lookup_fakes.h"

namespace {

using times = std::vector<std::pair<int64_t, std::string>>;

struct drive_step {
    driver_rec *driver;
    uint8_t value;
};

void drive_now_body(void *argument)
{
    const drive_step *d = (const drive_step *)argument;
    tarok_drive_char(d->driver, d->value, 0, 0, DRIVE_INERTIAL, 0, 0);
}

// At the time, the driver takes the value with no delay.
void at(int64_t time, driver_rec *d, uint8_t value)
{
    drive_step *s = (drive_step *)core_nofree_alloc(sizeof(drive_step));
    *s = {d, value};
    kit_at(time, drive_now_body, s);
}

uint8_t and2(const uint8_t *c) { return fake_and(c, 2); }
uint8_t and6(const uint8_t *c) { return fake_and(c, 6); }
const fake_row_table AND2 = {0, 2, and2};
const fake_row_table AND6 = {0, 6, and6};
// 'U' for a 'U' input, else the inverse ('X' for no row).
uint8_t inv(const uint8_t *c) { return c[0] == 0 ? STD_U : c[0] == 2 ? STD_1 : c[0] == 3 ? STD_0 : STD_X; }
const fake_row_table INV = {0, 1, inv};

class LookupTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        kit_reset();
        lookup_table_hooks_reset();
        install_lookup_fakes();
    }
    void TearDown() override
    {
        kit_reset();
        lookup_table_hooks_reset();
        CoreTest::TearDown();
    }
    signal_rec *sl(uint8_t v, uint16_t flags = FLAG_IGNORE_ACTIVITY)
    {
        return kit_byte_signal(kit_std_logic_type(), flags, v);
    }
    process_rec *lookup(signal_rec *y, const fake_row_table *t, std::vector<signal_rec *> in,
                        int64_t delay, signal_rec *clock = nullptr)
    {
        tvrTime64T d = mk64(delay);
        // A clocked assignment is not run by the initialisation run.
        return make_1164_lookup("y", d.lo, d.hi, clock ? 0 : 1, clock, STD_1, STD_U, y, t, (uint32_t)in.size(),
                                in.data());
    }
};

// y <= a and b after 2: an inertial glitch on b is swallowed, and a pending
// '0' that an 'X' overtakes and a '0' overtakes again fires from the last
// change.
struct form_case {
    const char *name;
    int64_t delay;
    int force_general;
    times expected;
};

TEST_F(LookupTest, BothFormsGiveTheSameEvents)
{
    const form_case cases[] = {
        {"delayed fast", 2, 0, {{2, "0"}, {5, "1"}, {24, "0"}}},
        {"delayed general", 2, 1, {{2, "0"}, {5, "1"}, {24, "0"}}},
        {"zero delay fast", 0, 0, {{0, "0"}, {3, "1"}, {10, "0"}, {11, "1"}, {20, "0"}, {21, "X"}, {22, "0"}}},
        {"zero delay general", 0, 1, {{0, "0"}, {3, "1"}, {10, "0"}, {11, "1"}, {20, "0"}, {21, "X"}, {22, "0"}}},
    };
    for (const form_case &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        signal_rec *a = sl(STD_0), *b = sl(STD_0), *y = sl(STD_U);
        driver_rec *da = kit_driver(a), *db = kit_driver(b);
        process_rec *p = lookup(y, &AND2, {a, b}, c.delay);
        ASSERT_TRUE(lookup_is_fast(p));
        if (c.force_general)
            lookup_use_general_form(p);
        std::vector<kit_event> *ys = kit_watch(y);
        at(1, da, STD_1);
        at(3, db, STD_1);
        at(10, db, STD_0);
        at(11, db, STD_1);
        at(20, da, STD_0);
        at(21, da, STD_X);
        at(22, da, STD_0);
        kit_finish();
        EXPECT_EQ(kit_run_until(40), 0u);
        EXPECT_EQ(kit_times(*ys), c.expected);
        EXPECT_EQ(lookup_is_fast(p), !c.force_general);
        EXPECT_EQ(fake_match_calls > 0, c.force_general != 0);
    }
}

// A row table the transition tables refuse (no table, or one without the
// fast-form mark) leaves the process in the general form, with its input
// bytes and the general output event, and it runs as the general form does.
TEST_F(LookupTest, RefusedTransitionTableKeepsTheGeneralForm)
{
    void **(*refusals[])(const char *, const void *, int) = {
        [](const char *, const void *, int) -> void ** { return nullptr; },
        [](const char *, const void *, int) -> void ** { return get_1164_custom_lookup_process_table(); },
    };
    for (auto refuse : refusals) {
        TearDown();
        SetUp();
        lookup_table_hooks.udp_table_lookup = refuse;
        signal_rec *a = sl(STD_0), *b = sl(STD_0), *y = sl(STD_U);
        driver_rec *da = kit_driver(a), *db = kit_driver(b);
        process_rec *p = lookup(y, &AND2, {a, b}, 2);
        EXPECT_FALSE(lookup_is_fast(p));
        lookup_1164_head *r = (lookup_1164_head *)p->argument;
        ASSERT_NE(r->inputs, nullptr);
        EXPECT_EQ(r->output_event.action, action_address(ACT_qvke1164GenEvent));
        std::vector<kit_event> *ys = kit_watch(y);
        at(1, da, STD_1);
        at(3, db, STD_1);
        at(10, db, STD_0);
        at(11, db, STD_1);
        at(20, da, STD_0);
        kit_finish();
        EXPECT_EQ(kit_run_until(40), 0u);
        EXPECT_EQ(kit_times(*ys), (times{{2, "0"}, {5, "1"}, {22, "0"}}));
    }
}

TEST_F(LookupTest, ZeroDelaySameClassDrivesNothing)
{
    // 'H' has the class of '1': the process runs the null action, the
    // output stays '1' and the target is not queued.
    signal_rec *a = sl(STD_1), *b = sl(STD_1), *y = sl(STD_U);
    driver_rec *da = kit_driver(a);
    process_rec *p = lookup(y, &AND2, {a, b}, 0);
    std::vector<kit_event> *ys = kit_watch(y);
    at(5, da, STD_H);
    kit_finish();
    kit_run_until(10);
    EXPECT_EQ(kit_times(*ys), (times{{0, "1"}}));
    EXPECT_EQ(*p->action, action_address(ACT_qvpNullACTION));
    EXPECT_EQ(y->update_link, nullptr);
}

struct choice_case {
    const char *name;
    uint32_t inputs;
    int64_t delay;
    uint16_t target_flags;
    int clock;
    int resolved;
    int fast;
};

TEST_F(LookupTest, FormFollowsTargetInputsAndDelay)
{
    const choice_case cases[] = {
        {"two inputs, near delay", 2, 4095, FLAG_IGNORE_ACTIVITY, 0, 0, 1},
        {"six inputs", 6, 1, FLAG_IGNORE_ACTIVITY, 0, 0, 0},
        {"clocked", 2, 1, FLAG_IGNORE_ACTIVITY, 1, 0, 0},
        {"delay 4096", 2, 4096, FLAG_IGNORE_ACTIVITY, 0, 0, 0},
        {"delay past 32 bits", 2, (int64_t)1 << 32, FLAG_IGNORE_ACTIVITY, 0, 0, 0},
        {"resolved target", 2, 1, FLAG_IGNORE_ACTIVITY, 0, 1, 0},
        {"'LAST_EVENT read", 2, 1, FLAG_IGNORE_ACTIVITY | FLAG_USES_LAST_EVENT, 0, 0, 0},
        {"transactions observed", 2, 1, 0, 0, 0, 0},
        {"port actual", 2, 1, FLAG_IGNORE_ACTIVITY | FLAG_PORT_ACTUAL, 0, 0, 0},
    };
    for (const choice_case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<signal_rec *> in;
        for (uint32_t i = 0; i < c.inputs; i++)
            in.push_back(sl(STD_0));
        signal_rec *y = sl(STD_U, c.target_flags);
        if (c.resolved)
            kit_resolve(y, [](int32_t, const uint8_t *v) { return v[0]; });
        process_rec *p = lookup(y, c.inputs == 6 ? &AND6 : &AND2, in, c.delay,
                                c.clock ? sl(STD_0) : nullptr);
        EXPECT_EQ(lookup_is_fast(p), c.fast);
        lookup_1164_head *r = (lookup_1164_head *)p->argument;
        EXPECT_EQ(r->inputs != nullptr, !c.fast);
    }
    // Two drivers on the target already rule out the fast form too.
    signal_rec *a = sl(STD_0), *y = sl(STD_U);
    kit_driver(y);
    kit_driver(y);
    EXPECT_FALSE(lookup_is_fast(lookup(y, &INV, {a}, 1)));
}

TEST_F(LookupTest, FastActionWordHoldsInputAndOutputClasses)
{
    signal_rec *a = sl(STD_H), *b = sl(STD_L), *c = sl(STD_W), *y = sl(STD_1);
    uint8_t (*f)(const uint8_t *) = [](const uint8_t *k) { return fake_and(k, 3); };
    static fake_row_table and3;
    and3 = {0, 3, f};
    tvrTime64T d = mk64(1);
    signal_rec *in[] = {a, b, c};
    process_rec *p = make_1164_lookup("y", d.lo, d.hi, 1, nullptr, 0, STD_1, y, &and3, 3, in);
    uintptr_t w = (uintptr_t)p->action;
    EXPECT_EQ((w >> 2) & 1, 0u);                        // nothing pending
    EXPECT_EQ((w >> LOOKUP_OUTPUT_SHIFT) & 3, 3u);       // driving '1'
    EXPECT_EQ((w >> LOOKUP_INPUT_SHIFT) & 3, 3u);        // 'H'
    EXPECT_EQ((w >> (LOOKUP_INPUT_SHIFT + 2)) & 3, 2u);  // 'L'
    EXPECT_EQ((w >> (LOOKUP_INPUT_SHIFT + 4)) & 3, 1u);  // 'W'
    EXPECT_EQ(*p->action, action_address(ACT_qvp1164Zero));
}

TEST_F(LookupTest, UpdateActionChangeTurnsFastFormGeneralKeepingPendingEvent)
{
    signal_rec *a = sl(STD_1), *b = sl(STD_1), *y = sl(STD_U);
    driver_rec *da = kit_driver(a);
    process_rec *p = lookup(y, &AND2, {a, b}, 5);
    std::vector<kit_event> *ys = kit_watch(y);
    at(10, da, STD_0);
    kit_finish();
    ASSERT_EQ(y->update_action, action_address(ACT_qvksBYTE_ETRIGGER));
    kit_run_until(12);   // '0' pending for 15
    ASSERT_TRUE(lookup_is_fast(p));
    ASSERT_TRUE((uintptr_t)p->action & 4);

    y->flags |= FLAG_USES_LAST_EVENT;
    choose_signal_update_action(y);
    EXPECT_EQ(y->update_action, action_address(ACT_qvksBYTE_ATTRIB));
    EXPECT_FALSE(lookup_is_fast(p));
    lookup_1164_head *r = (lookup_1164_head *)p->argument;
    ASSERT_NE(r->inputs, nullptr);
    EXPECT_EQ(r->inputs[0], 2);   // a: '0'
    EXPECT_EQ(r->inputs[1], 3);   // b: '1'
    EXPECT_EQ(r->output_event.static_scheduled, 1);
    EXPECT_EQ(r->output_event.pending_value, STD_0);
    EXPECT_EQ(r->output_event.action, action_address(ACT_qvke1164GenEvent));
    // A second conversion does nothing.
    lookup_use_general_form(p);
    EXPECT_EQ(r->inputs[0], 2);

    at(20, da, STD_1);
    kit_run_until(40);
    EXPECT_EQ(kit_times(*ys), (times{{5, "1"}, {15, "0"}, {25, "1"}}));
    EXPECT_EQ(t64(y->last_event.time), 25);
}

TEST_F(LookupTest, AttributeReadTargetRunsGeneralAndKeepsLastEvent)
{
    signal_rec *a = sl(STD_0), *y = sl(STD_U, FLAG_IGNORE_ACTIVITY | FLAG_USES_LAST_EVENT);
    driver_rec *da = kit_driver(a);
    process_rec *p = lookup(y, &INV, {a}, 3);
    at(10, da, STD_1);
    kit_finish();
    EXPECT_FALSE(lookup_is_fast(p));
    EXPECT_NE(y->update_action, action_address(ACT_qvksBYTE_ETRIGGER));
    kit_run_until(20);
    EXPECT_EQ(*(uint8_t *)y->value, STD_0);
    EXPECT_EQ(t64(y->last_event.time), 13);
    EXPECT_EQ(tick_last_event(y), t64(now) - 13);
}

TEST_F(LookupTest, ClockedLookupSamplesInputsOnTheEdge)
{
    // The inputs are sampled as raw codes; only the clock's change to '1'
    // runs the process.
    signal_rec *a = sl(STD_0), *clk = sl(STD_0), *y = sl(STD_U);
    driver_rec *da = kit_driver(a), *dc = kit_driver(clk);
    process_rec *p = lookup(y, &INV, {a}, 0, clk);
    std::vector<kit_event> *ys = kit_watch(y);
    EXPECT_FALSE(lookup_is_fast(p));
    at(2, da, STD_H);
    at(5, dc, STD_1);
    at(7, da, STD_0);
    at(9, dc, STD_0);
    at(10, dc, STD_1);
    kit_finish();
    kit_run_until(20);
    EXPECT_EQ(kit_times(*ys), (times{{5, "0"}, {10, "1"}}));
}

TEST_F(LookupTest, UnsetTableRoutinesEndTheRunWithStatus6)
{
    lookup_table_hooks_reset();
    signal_rec *a = sl(STD_0), *y = sl(STD_U, FLAG_IGNORE_ACTIVITY | FLAG_USES_LAST_EVENT);
    // Made in the general form ('LAST_EVENT is read) and woken by its
    // input: the matcher is missing.
    driver_rec *da = kit_driver(a);
    signal_rec *in[] = {a};
    make_1164_lookup("y", 0, 0, 0, nullptr, 0, STD_U, y, &INV, 1, in);
    at(1, da, STD_1);
    kit_finish();
    EXPECT_EQ(kit_run_until(5), (uint32_t)RUN_FATAL);
    EXPECT_NE(take_messages().find("bitslice_table_match: routine not built"), std::string::npos);
}

// ------------------------------------------------------ signal assignment

struct ssa_case {
    const char *name;
    int64_t delay;
    int clocked;
    times expected;
};

TEST_F(LookupTest, SignalAssignmentFollowsItsSource)
{
    // d: '1' at 2, a 1-tick pulse to '0' at 10, 'X' at 20. The clock rises
    // at 5 and 21.
    const ssa_case cases[] = {
        {"zero delay", 0, 0, {{2, "1"}, {10, "0"}, {11, "1"}, {20, "X"}}},
        {"after 3", 3, 0, {{5, "1"}, {23, "X"}}},
        {"clocked", 0, 1, {{5, "1"}, {21, "X"}}},
    };
    for (const ssa_case &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        signal_rec *d = sl(STD_0), *clk = sl(STD_0), *q = sl(STD_0);
        driver_rec *dd = kit_driver(d), *dc = kit_driver(clk);
        tvrTime64T t = mk64(c.delay);
        process_rec *p = init_sig_assign_char(1, "q", t.lo, t.hi, !c.clocked, c.clocked ? clk : nullptr,
                                              STD_1, STD_0, q, d);
        EXPECT_EQ(*p->action, action_address(c.delay ? ACT_qvpScalarSA : ACT_qvpScalarSAZD));
        EXPECT_EQ(((ssa_rec *)p->argument)->driver->owner, p);
        if (c.clocked) {
            EXPECT_EQ(((void **)p->read_signals)[0], d);
            EXPECT_EQ(((void **)d->reading_processes)[0], p);
        }
        std::vector<kit_event> *qs = kit_watch(q);
        at(2, dd, STD_1);
        at(10, dd, STD_0);
        at(11, dd, STD_1);
        at(20, dd, STD_X);
        at(5, dc, STD_1);
        at(8, dc, STD_0);
        at(21, dc, STD_1);
        kit_finish();
        EXPECT_EQ(kit_run_until(40), 0u);
        EXPECT_EQ(kit_times(*qs), c.expected);
    }
    init_sig_assign_array();   // makes nothing
}

}   // namespace

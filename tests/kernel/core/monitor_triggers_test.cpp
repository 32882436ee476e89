// The monitor triggers run through qv_actions(chain, ...): toggle counts,
// the resolved one-byte driving value, the float check, the VCD net filter,
// the archive dispatch and the calls of the monitors' routines.
#include "core_fixture.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "design_kit.h"
#include "kernel/core/core_alloc.h"

namespace {

// Resets the kit on both sides of each test, inside the base fixture's own set-up and tear-down,
// so no kit state passes from one test to the next.
class MonitorTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        kit_reset();
    }
    void TearDown() override
    {
        kit_reset();
        CoreTest::TearDown();
    }
};

TEST_F(MonitorTest, ToggleStdLogicCountsOnlyStrongAndWeakLevels)
{
    signal_rec *s = kit_byte_signal(kit_std_logic_type(), FLAG_IGNORE_ACTIVITY, STD_0);
    toggle_trigger t = {automata->trigger_sentinel, action_address(ACT_qvktToggleStdLogic), 0, 0, s};
    // Counting goes by the new level alone, not by a change from the opposite one: 1 then H gives
    // two counts to one, 0 then L two to zero. The remaining five values leave both counters as
    // they are.
    for (uint8_t v : {STD_1, STD_H, STD_0, STD_L, STD_X, STD_U, STD_Z, STD_W, STD_D}) {
        *(uint8_t *)s->value = v;
        qv_actions((trigger_rec *)&t, 0, s->value);
    }
    EXPECT_EQ(t.to_one, 2u);
    EXPECT_EQ(t.to_zero, 2u);
}

TEST_F(MonitorTest, ToggleNetIgnoresZAndX)
{
    uint8_t net = 0;
    toggle_trigger t = {automata->trigger_sentinel, action_address(ACT_qvktToggleNet), 0, 0, &net};
    // Only the low two bits decide: 0x01 and 0x41 both count as a one, 0x00 as a zero, while 0x02
    // and 0x03 count as neither.
    for (uint8_t v : {0x01, 0x00, 0x02, 0x03, 0x41})
        net = v, qv_actions((trigger_rec *)&t, 0, &net);
    EXPECT_EQ(t.to_one, 2u);
    EXPECT_EQ(t.to_zero, 1u);
}

struct calc_case {
    std::vector<uint8_t> sources;
    uint8_t expected;
};

TEST_F(MonitorTest, CalcDrivingValueResolvesTheSources)
{
    const calc_case cases[] = {{{STD_1, STD_L}, STD_1}, {{STD_0, STD_1}, STD_X}, {{}, STD_Z}, {{STD_H}, STD_H}};
    for (const calc_case &c : cases) {
        // Each case needs a fresh signal. One still queued from the case before would keep the
        // trigger from writing its driving value.
        signal_rec *s = kit_byte_signal(kit_std_logic_type(), FLAG_IGNORE_ACTIVITY, STD_U);
        // The trigger ends in an array of source pointers. The added space holds one pointer per
        // source, so the closing null relies on the slot that is part of the struct itself.
        calc_driving_trigger *t = (calc_driving_trigger *)core_nofree_alloc(
            sizeof(calc_driving_trigger) + sizeof(uint8_t *) * c.sources.size());
        t->next = automata->trigger_sentinel;
        t->action = action_address(ACT_qvktCALC_DRIVING_VALUE);
        t->signal = s;
        for (size_t i = 0; i < c.sources.size(); i++)
            t->sources[i] = &c.sources[i];
        // The null ends the source list. In the case without sources it is the first entry, and
        // the resolved value is then Z.
        t->sources[c.sources.size()] = nullptr;
        qv_actions((trigger_rec *)t, 0, s->value);
        EXPECT_EQ(*(uint8_t *)s->driving_value, c.expected);
        EXPECT_NE(s->update_link, nullptr);
        // Queued already: nothing more is written.
        *(uint8_t *)s->driving_value = STD_U;
        qv_actions((trigger_rec *)t, 0, s->value);
        EXPECT_EQ(*(uint8_t *)s->driving_value, STD_U);
    }
}

TEST_F(MonitorTest, ShortFloatLeavesNoLiveEventAndLongOneReportsBothEnds)
{
    // Static, so that the hook's lambda can reach it without a capture. A static also keeps its
    // contents between runs of the test, hence the clear.
    static std::vector<int> reports;
    reports.clear();
    monitor_hooks.float_check_report = [](float_trigger *, int ending) { reports.push_back(ending); };
    signal_rec *s = kit_byte_signal(kit_std_logic_type(), FLAG_IGNORE_ACTIVITY, STD_0);
    float_trigger *t = (float_trigger *)insert_trigger(&s->event_chain, sizeof(float_trigger), nullptr);
    t->action = action_address(ACT_qvktFloatStdLogicBegin);
    // The limit separates the two floats driven below: Z from 5 to 8 lasts 3 and stays under 10, Z
    // from 40 to 60 lasts 20 and passes it at 50.
    t->limit = mk64(10);
    t->object = s;
    t->pending = nullptr;
    driver_rec *d = kit_driver(s);
    kit_at(5, [](void *p) { tarok_drive_char((driver_rec *)p, STD_Z, 0, 0, DRIVE_INERTIAL, 0, 0); }, d);
    kit_at(8, [](void *p) { tarok_drive_char((driver_rec *)p, STD_0, 0, 0, DRIVE_INERTIAL, 0, 0); }, d);
    kit_finish();
    kit_run_until(9);
    // After the float has ended at 8 the trigger must be back in its begin state with no pending
    // event, ready for the next float.
    EXPECT_EQ(t->action, action_address(ACT_qvktFloatStdLogicBegin));
    EXPECT_EQ(t->pending, nullptr);
    // Running to 30 goes past 15, where the limit of the float begun at 5 would have expired.
    kit_run_until(30);
    EXPECT_TRUE(reports.empty());   // the cancelled limit event reported nothing

    kit_at(40, [](void *p) { tarok_drive_char((driver_rec *)p, STD_Z, 0, 0, DRIVE_INERTIAL, 0, 0); }, d);
    kit_at(60, [](void *p) { tarok_drive_char((driver_rec *)p, STD_1, 0, 0, DRIVE_INERTIAL, 0, 0); }, d);
    // Time 55 lies between the limit at 50 and the end of the float at 60, so only the first
    // report, with ending 0, has been made. The drive to 1 at 60 adds the one with ending 1.
    kit_run_until(55);
    EXPECT_EQ(reports, (std::vector<int>{0}));
    EXPECT_EQ(t64(t->start), 40);
    kit_run_until(70);
    EXPECT_EQ(reports, (std::vector<int>{0, 1}));
    EXPECT_EQ(t->action, action_address(ACT_qvktFloatStdLogicBegin));
}

// One recorded hook call. Records are compared by address, so a match means the hook received that
// very object and not merely an equal one.
struct monitor_call {
    std::string routine;
    void *record;
    uint32_t value;
    bool operator==(const monitor_call &o) const
    {
        return routine == o.routine && record == o.record && value == o.value;
    }
};
// At namespace scope because the hook lambdas capture nothing. Tests clear it between steps to
// look at one step's calls alone.
std::vector<monitor_call> calls;

void record_monitor_calls()
{
    calls.clear();
    monitor_hooks.vcd_net_event = [](void *item) { calls.push_back({"vcd_net", item, 0}); };
    monitor_hooks.vcd_bit_event = [](void *item) { calls.push_back({"vcd_bit", item, 0}); };
    monitor_hooks.vcd_std_logic_event = [](void *item) { calls.push_back({"vcd_std_logic", item, 0}); };
    monitor_hooks.power_count_bit = [](void *r, uint8_t v) { calls.push_back({"power_bit", r, v}); };
    monitor_hooks.power_count_std_logic = [](void *r, uint8_t v) { calls.push_back({"power_std_logic", r, v}); };
    monitor_hooks.power_count_net = [](void *r, uint8_t v) { calls.push_back({"power_net", r, v}); };
    monitor_hooks.contention_check = [](void *r, int limit) { calls.push_back({"contention", r, (uint32_t)limit}); };
    monitor_hooks.run_signal_range_check = [](trigger_rec *t) { calls.push_back({"rangeck", t, 0}); };
    // One log call becomes three entries, so a test expects a size of 3 for it. The value byte is
    // read during the call, as the pointer may lead to a temporary copy. The item arrives as a
    // 32-bit number, so comparing it with an object's address relies on addresses that fit in 32
    // bits.
    signal_update_hooks.log_value_change = [](uint32_t item, int32_t word, const void *value, const type_desc *type) {
        calls.push_back({"log", (void *)(uintptr_t)item, (uint32_t)word});
        calls.push_back({"log_value", (void *)value, *(const uint8_t *)value});
        calls.push_back({"log_type", (void *)type, 0});
    };
}

// Runs a single trigger by ending the chain right after it. This is why callers may leave the next
// pointer null when they build a trigger.
uint32_t run_chain(trigger_rec *t, uint8_t *value)
{
    t->next = automata->trigger_sentinel;
    return qv_actions(t, 0, value);
}

TEST_F(MonitorTest, VcdNetDumpsOnlyChangesOfTheTwoBitValue)
{
    record_monitor_calls();
    int item = 0;
    // The last dumped value starts at 3, so the first two steps, whose low bits are also 3, cause
    // no dump.
    vcd_net_trigger t = {{nullptr, action_address(ACT_qvktVcdNet), &item}, 3, {}};
    // Net value bytes: the strength bits above bit 1 change without a dump.
    const std::pair<uint8_t, int> steps[] = {{0x03, 0}, {0x1F, 0}, {0x01, 1}, {0x25, 0}, {0x00, 1}, {0x02, 1}, {0x1E, 0}};
    // For example, 0x25 has low bits 1, equal to those of the 0x01 before it, and is not dumped;
    // 0x00 then differs and is.
    for (auto [v, dumped] : steps) {
        calls.clear();
        uint8_t value = v;
        run_chain(&t.head, &value);
        EXPECT_EQ(calls.size(), (size_t)dumped) << (int)v;
        EXPECT_EQ(t.last_dumped, v & 3);
    }
    calls.clear();
    uint8_t value = STD_1;
    trigger_rec bit = {nullptr, action_address(ACT_qvktVcdBit), &item};
    run_chain(&bit, &value);
    trigger_rec sl = {nullptr, action_address(ACT_qvktVcdStdLogic), &item};
    run_chain(&sl, &value);
    EXPECT_EQ(calls, (std::vector<monitor_call>{{"vcd_bit", &item, 0}, {"vcd_std_logic", &item, 0}}));
}

TEST_F(MonitorTest, PowerTriggersPassTheirEmbeddedRecordAndTheValueClass)
{
    record_monitor_calls();
    uint32_t words[8] = {};
    trigger_rec *t = (trigger_rec *)words;
    // The record is part of the trigger and begins right after its next and action words. Index 2
    // matches that only where a pointer takes one 32-bit word.
    void *record = &words[2];
    const uint8_t power_classes[9] = {1, 1, 2, 3, 1, 1, 2, 3, 1};
    t->action = action_address(ACT_qvktPowerStdLogic);
    for (uint8_t v = 0; v < 9; v++) {
        calls.clear();
        uint8_t value = v;
        run_chain(t, &value);
        EXPECT_EQ(calls, (std::vector<monitor_call>{{"power_std_logic", record, power_classes[v]}})) << (int)v;
    }
    calls.clear();
    // The net trigger passes only the low two bits, so 0x1E arrives at the hook as 2.
    uint8_t net = 0x1E;
    t->action = action_address(ACT_qvktPowerNet);
    run_chain(t, &net);
    uint8_t bit = 1;
    t->action = action_address(ACT_qvktPowerBit);
    run_chain(t, &bit);
    EXPECT_EQ(calls, (std::vector<monitor_call>{{"power_net", record, 2}, {"power_bit", record, 1}}));
}

TEST_F(MonitorTest, ArchiveTriggersLogOnlyWithANonNegativeIndex)
{
    record_monitor_calls();
    int object = 0;
    uint8_t value = STD_H;
    archive_trigger a = {nullptr, action_address(ACT_qvktARCHIVE), -1, &object};
    run_chain((trigger_rec *)&a, &value);
    a.action = action_address(ACT_qvktARCHIVE_NET);
    run_chain((trigger_rec *)&a, &value);
    EXPECT_TRUE(calls.empty());

    // Zero is the smallest index that logs, which fixes the boundary against the -1 used above.
    a.log_index = 0;
    a.action = action_address(ACT_qvktARCHIVE);
    run_chain((trigger_rec *)&a, &value);
    // An assertion that stops the test, since the lines after it index the three entries directly.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], (monitor_call{"log", &object, 0}));
    EXPECT_EQ(calls[1], (monitor_call{"log_value", &value, STD_H}));   // the signal's value itself
    EXPECT_EQ(calls[2], (monitor_call{"log_type", nullptr, 0}));

    calls.clear();
    a.log_index = 7;
    a.action = action_address(ACT_qvktARCHIVE_NET);
    run_chain((trigger_rec *)&a, &value);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], (monitor_call{"log", &object, 7}));
    EXPECT_NE(calls[1].record, (void *)&value);   // a copy of the value
    EXPECT_EQ(calls[1].value, STD_H);

    calls.clear();
    uint8_t held = STD_0;
    int extra = 0;
    // This trigger carries its own value and type pointers. The log must show the held 0 and not
    // the H passed to the chain.
    archive_vreg_trigger v = {nullptr, action_address(ACT_qvktARCHIVE_VREG), -5, &object, &held, &extra};
    run_chain((trigger_rec *)&v, &value);
    EXPECT_TRUE(calls.empty());
    v.log_index = 2;
    run_chain((trigger_rec *)&v, &value);
    EXPECT_EQ(calls, (std::vector<monitor_call>{
                         {"log", &object, 2}, {"log_value", &held, STD_0}, {"log_type", &extra, 0}}));
}

TEST_F(MonitorTest, ContentionAndRangeCheckCallTheirRoutines)
{
    record_monitor_calls();
    int record = 0;
    uint8_t value = STD_X;
    trigger_rec c = {nullptr, action_address(ACT_qvktContention), &record};
    run_chain(&c, &value);
    uint32_t words[12] = {};
    trigger_rec *r = (trigger_rec *)words;
    r->action = action_address(ACT_qvktSignalRangeck);
    run_chain(r, &value);
    // The contention routine gets the trigger's data word with limit flag 0, whereas the range
    // check gets the trigger itself.
    EXPECT_EQ(calls, (std::vector<monitor_call>{{"contention", &record, 0}, {"rangeck", r, 0}}));

    // The contention limit event: the check with the limit flag, the event
    // freed.
    calls.clear();
    QvEvent *e = alloc_event(action_address(ACT_qvkeContentionLimit), &record);
    e->long_delay = nullptr;
    schedule_event_delay(e, 4, 0);
    kit_finish();
    EXPECT_EQ(kit_run_until(10), 0u);
    EXPECT_EQ(calls, (std::vector<monitor_call>{{"contention", &record, 1}}));
}

struct set_value {
    driver_rec *driver;
    uint8_t value;
};
// Runs later from the scheduled step, so the struct behind the argument must still exist at that
// time.
void drive_step(void *argument)
{
    const set_value *s = (const set_value *)argument;
    tarok_drive_char(s->driver, s->value, 0, 0, DRIVE_INERTIAL, 0, 0);
}

TEST_F(MonitorTest, MonitorWithoutItsRoutineEndsTheRunWithStatus6)
{
    // Each monitor trigger, and the two limit events, reached in a run
    // while the monitor's routine is missing.
    const struct {
        int action;
        const char *routine;
    } cases[] = {
        {ACT_qvktVcdNet, "vcd_net_event"},
        {ACT_qvktVcdBit, "vcd_bit_event"},
        {ACT_qvktVcdStdLogic, "vcd_std_logic_event"},
        {ACT_qvktPowerBit, "power_count_bit"},
        {ACT_qvktPowerStdLogic, "power_count_std_logic"},
        {ACT_qvktPowerNet, "power_count_net"},
        {ACT_qvktContention, "contention_check"},
        {ACT_qvktSignalRangeck, "run_signal_range_check"},
        {ACT_qvkeFloatCheck, "float_check_report"},
        {ACT_qvkeContentionLimit, "contention_check"},
    };
    static int record[8];
    for (const auto &c : cases) {
        // Every case starts from a fresh kernel, because the one before it ended in a fatal stop.
        // The framework also calls SetUp before and TearDown after the whole body, so both must
        // bear being called twice in a row.
        SetUp();
        signal_rec *s = kit_byte_signal(kit_std_logic_type(), FLAG_IGNORE_ACTIVITY, STD_0);
        uint8_t drive = STD_1;
        if (c.action == ACT_qvkeFloatCheck) {
            // A float outlasting its limit: the limit event reports.
            float_trigger *t = (float_trigger *)insert_trigger(&s->event_chain, sizeof(float_trigger), nullptr);
            t->action = action_address(ACT_qvktFloatStdLogicBegin);
            // Z is driven at 5, so the limit event falls at 7, inside the run to 10.
            t->limit = mk64(2);
            t->object = s;
            t->pending = nullptr;
            drive = STD_Z;
        } else if (c.action == ACT_qvkeContentionLimit) {
            QvEvent *e = alloc_event(action_address(c.action), record);
            e->long_delay = nullptr;
            // This event needs no trigger on the signal; it comes due at 6 by itself, and the
            // drive at 5 finds an empty monitor chain.
            schedule_event_delay(e, 6, 0);
        } else {
            // The trigger's words after next and action start at zero, so
            // the VCD net trigger's last dumped value differs from '1'.
            static uint32_t words[10];
            memset(words, 0, sizeof words);
            trigger_rec *t = insert_trigger(&s->event_chain, sizeof words, (trigger_rec *)words);
            t->action = action_address(c.action);
            t->data = record;
        }
        static set_value step;
        // Assigned apart from the declaration, since a static's initialiser would run only once
        // and leave later cases with the first case's driver.
        step = {kit_driver(s), drive};
        kit_at(5, drive_step, &step);
        kit_finish();
        EXPECT_EQ(kit_run_until(10), (uint32_t)RUN_FATAL) << c.routine;
        // The status alone would not show which routine was missing, so the message must name it
        // too.
        EXPECT_NE(take_messages().find(std::string(c.routine) + ": routine not built"), std::string::npos)
            << c.routine;
        TearDown();
    }
}

}   // namespace

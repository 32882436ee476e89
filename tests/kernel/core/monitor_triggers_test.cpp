// The kernel's own monitor triggers run through qv_actions(chain, ...):
// toggle counts, the resolved one-byte driving value and the float check.
#include "core_fixture.h"

#include <vector>

#include "design_kit.h"
#include "kernel/core/core_alloc.h"

namespace {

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
        signal_rec *s = kit_byte_signal(kit_std_logic_type(), FLAG_IGNORE_ACTIVITY, STD_U);
        calc_driving_trigger *t = (calc_driving_trigger *)core_nofree_alloc(
            sizeof(calc_driving_trigger) + sizeof(uint8_t *) * c.sources.size());
        t->next = automata->trigger_sentinel;
        t->action = action_address(ACT_qvktCALC_DRIVING_VALUE);
        t->signal = s;
        for (size_t i = 0; i < c.sources.size(); i++)
            t->sources[i] = &c.sources[i];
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
    static std::vector<int> reports;
    reports.clear();
    monitor_hooks.float_check_report = [](float_trigger *, int ending) { reports.push_back(ending); };
    signal_rec *s = kit_byte_signal(kit_std_logic_type(), FLAG_IGNORE_ACTIVITY, STD_0);
    float_trigger *t = (float_trigger *)insert_trigger(&s->event_chain, sizeof(float_trigger), nullptr);
    t->action = action_address(ACT_qvktFloatStdLogicBegin);
    t->limit = mk64(10);
    t->object = s;
    t->pending = nullptr;
    driver_rec *d = kit_driver(s);
    kit_at(5, [](void *p) { tarok_drive_char((driver_rec *)p, STD_Z, 0, 0, DRIVE_INERTIAL, 0, 0); }, d);
    kit_at(8, [](void *p) { tarok_drive_char((driver_rec *)p, STD_0, 0, 0, DRIVE_INERTIAL, 0, 0); }, d);
    kit_finish();
    kit_run_until(9);
    EXPECT_EQ(t->action, action_address(ACT_qvktFloatStdLogicBegin));
    EXPECT_EQ(t->pending, nullptr);
    kit_run_until(30);
    EXPECT_TRUE(reports.empty());   // the cancelled limit event reported nothing

    kit_at(40, [](void *p) { tarok_drive_char((driver_rec *)p, STD_Z, 0, 0, DRIVE_INERTIAL, 0, 0); }, d);
    kit_at(60, [](void *p) { tarok_drive_char((driver_rec *)p, STD_1, 0, 0, DRIVE_INERTIAL, 0, 0); }, d);
    kit_run_until(55);
    EXPECT_EQ(reports, (std::vector<int>{0}));
    EXPECT_EQ(t64(t->start), 40);
    kit_run_until(70);
    EXPECT_EQ(reports, (std::vector<int>{0, 1}));
    EXPECT_EQ(t->action, action_address(ACT_qvktFloatStdLogicBegin));
}

}   // namespace

// Signal attributes, implicit signals, the VHDL triggers of the
// specialised processes and their output events.
#include "core_fixture.h"

#include <string>
#include <vector>

#include "design_kit.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/signal_attributes.h"
#include "kernel/core/vhdl_triggers.h"

namespace {

class AttributeTest : public CoreTest {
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

struct probe {
    signal_rec *s;
    std::vector<std::string> *out;
};

// 'EVENT holds only in the delta of the event; 'LAST_EVENT is 0 then and
// the maximum time before any event.
TEST_F(AttributeTest, EventHoldsInItsDeltaOnly)
{
    signal_rec *s = kit_byte_signal(kit_std_logic_type(), 0, STD_0);
    driver_rec *d = kit_driver(s);
    EXPECT_EQ(tick_last_event(s), INT64_MAX);
    EXPECT_EQ(tick_last_active(s), INT64_MAX);
    static std::vector<std::string> seen;
    seen.clear();
    static probe p = {s, &seen};
    static driver_rec *again;
    again = d;
    auto look = [](void *a) {
        probe *q = (probe *)a;
        if (tick_event(q->s))
            drive_char_zero_delay(again, STD_1);   // a transaction without an event
        q->out->push_back(std::to_string(t64(now)) + "/" + std::to_string(delta_count) + " e" +
                          std::to_string(tick_event(q->s)) + " a" + std::to_string(tick_active(q->s)) +
                          " le" + std::to_string(tick_last_event(q->s)));
    };
    kit_at(5, [](void *a) { drive_char_zero_delay((driver_rec *)a, STD_1); }, d);
    process_rec *watcher = new_process("w", look, &p, 0);
    sensitize_process(watcher, s, 1);   // activity: runs on every transaction
    kit_finish();
    EXPECT_EQ(kit_run_until(9), 0u);
    // The zero-delay event in delta 1; the transaction of the same value in
    // delta 2 is active without an event.
    std::vector<std::string> expected = {"5/1 e1 a1 le0", "5/2 e0 a1 le0"};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(tick_last_value(s), (uint32_t)STD_0);
    now = mk64(12);
    EXPECT_EQ(tick_last_event(s), 7);
}

// For a composite, 'EVENT is any element's, 'LAST_EVENT the smallest, and
// 'LAST_VALUE takes the old values of the elements of the latest event
// (compared with its delta) and the current values of the others.
TEST_F(AttributeTest, CompositeAttributes)
{
    const type_desc *vec = kit_std_logic_vector(3);
    const type_desc *image = find_signal_td(vec);
    EXPECT_EQ(image->size, 12);
    EXPECT_EQ(find_signal_td(vec), image);
    signal_rec **e = (signal_rec **)core_nofree_alloc(3 * sizeof(signal_rec *));
    for (int i = 0; i < 3; i++) {
        e[i] = kit_byte_signal(kit_std_logic_type(), 0, STD_1);
        *(uint8_t *)e[i]->last_value = STD_0;
    }
    now = mk64(20);
    delta_count = 3;
    e[0]->last_event = {mk64(10), 0};
    e[1]->last_event = {mk64(20), 1};   // earlier delta of the same time
    e[2]->last_event = {mk64(20), 3};   // this delta
    EXPECT_EQ(boolean_attribute(e, image, tick_event), 1);
    EXPECT_EQ(time_attribute(e, image, tick_last_event), 0);
    uint8_t last[3];
    composite_last_value(e, image, last, vec);
    EXPECT_EQ(kit_value_text(vec, last), "110");
    e[2]->last_event = {mk64(5), 0};
    EXPECT_EQ(boolean_attribute(e, image, tick_event), 0);
    EXPECT_EQ(time_attribute(e, image, tick_last_event), 0);
    composite_last_value(e, image, last, vec);
    EXPECT_EQ(kit_value_text(vec, last), "101");
}

// 'DELAYED, 'STABLE, 'QUIET and 'TRANSACTION through whole runs.
TEST_F(AttributeTest, ImplicitSignalsFollowTheirPrefix)
{
    signal_rec *s = kit_byte_signal(kit_std_logic_type(), 0, STD_0);
    driver_rec *d = kit_driver(s);
    signal_rec *delayed = kit_byte_signal(kit_std_logic_type(), 0, STD_U);
    signal_rec *stable = kit_byte_signal(kit_bit_type(), 0, 0);
    signal_rec *quiet = kit_byte_signal(kit_bit_type(), 0, 0);
    signal_rec *trans = kit_byte_signal(kit_bit_type(), 0, 0);
    tarok_sig_delayed(0, delayed, s, 4, 0);
    tarok_sig_attr(0, stable, s, 3, 0, SIG_ATTR_STABLE);
    tarok_sig_attr(0, quiet, s, 3, 0, SIG_ATTR_QUIET);
    tarok_sig_attr(0, trans, s, 0, 0, SIG_ATTR_TRANSACTION);
    tarok_sig_attr(0, trans, s, 0, 0, 9);   // no such kind: nothing made
    std::vector<kit_event> *dl = kit_watch(delayed);
    std::vector<kit_event> *st = kit_watch(stable);
    std::vector<kit_event> *qu = kit_watch(quiet);
    std::vector<kit_event> *tr = kit_watch(trans);
    kit_finish();
    EXPECT_EQ(*(uint8_t *)delayed->value, STD_0);
    EXPECT_EQ(*(uint8_t *)stable->value, 1);
    kit_at(10, [](void *a) { tarok_drive_char((driver_rec *)a, STD_1, 0, 0, DRIVE_INERTIAL, 0, 0); }, d);
    kit_at(11, [](void *a) { tarok_drive_char((driver_rec *)a, STD_0, 0, 0, DRIVE_INERTIAL, 0, 0); }, d);
    kit_at(20, [](void *a) { tarok_drive_char((driver_rec *)a, STD_0, 0, 0, DRIVE_INERTIAL, 0, 0); }, d);
    EXPECT_EQ(kit_run_until(40), 0u);
    using tl = std::vector<std::pair<int64_t, std::string>>;
    // The 1 ns pulse is not swallowed by the 4 ns delay.
    EXPECT_EQ(kit_times(*dl), (tl{{14, "1"}, {15, "0"}}));
    EXPECT_EQ(kit_times(*st), (tl{{10, "0"}, {14, "1"}}));
    EXPECT_EQ(kit_times(*qu), (tl{{10, "0"}, {14, "1"}, {20, "0"}, {23, "1"}}));
    EXPECT_EQ(kit_times(*tr), (tl{{10, "1"}, {11, "0"}, {20, "1"}}));
}

class TriggerTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        EXPECT_EQ(qv_actions(nullptr, 0, nullptr), 0u);
        p = make_process(get_func_param_process_table(), [](void *) {}, nullptr);
        p->action = (void **)0x10000;   // a table entry address aligned well enough
        p->priority = 1;
        rec = (lookup_1164_head *)core_nofree_alloc(sizeof(lookup_1164_head));
        rec->inputs = inputs;
        p->argument = rec;
    }
    uint32_t run(trigger_rec *t, uint8_t value)
    {
        t->next = automata->trigger_sentinel;
        return qv_actions(t, 0, &value);
    }
    uintptr_t word() const { return (uintptr_t)p->action; }
    process_rec *p = nullptr;
    lookup_1164_head *rec = nullptr;
    uint8_t inputs[5] = {};
};

struct class_case {
    uint8_t value;
    uint8_t class_code;
};

// Classes: 'Z', 'W' and '-' as 'X', 'L' and 'H' as '0' and '1'; into the
// input bytes, or the action word, waking on the normal list; the raw
// value for the sampling trigger, which wakes nothing.
TEST_F(TriggerTest, ClassTriggers)
{
    const class_case cases[] = {{STD_U, 0}, {STD_X, 1}, {STD_0, 2}, {STD_1, 3}, {STD_Z, 1},
                                {STD_W, 1}, {STD_L, 2}, {STD_H, 3}, {STD_D, 1}};
    gen1164_trigger gn = {{nullptr, action_address(ACT_qvktVHDL_GEN1164_N_TRIGS), p}, 4};
    trigger_rec g2 = {nullptr, action_address(ACT_qvktVHDL_GEN1164_2_TRIGS), p};
    trigger_rec f1 = {nullptr, action_address(ACT_qvktVHDL_FAST_1_TRIGS), p};
    for (const class_case &c : cases) {
        EXPECT_EQ(run(&gn.head, c.value), 0u);
        EXPECT_EQ(inputs[4], c.class_code) << (int)c.value;
        EXPECT_EQ(run(&g2, c.value), 0u);
        EXPECT_EQ(inputs[2], c.class_code);
        EXPECT_EQ(run(&f1, c.value), 0u);
        EXPECT_EQ((word() >> 7) & 3, c.class_code);
        EXPECT_EQ(word() & ~((uintptr_t)3 << 7), (uintptr_t)0x10000);
    }
    EXPECT_EQ(process_lists[0], p);   // the normal list, whatever its priority
    EXPECT_EQ(p->next, automata->normal_sentinel);
    process_lists[0] = automata->normal_sentinel;
    p->next = nullptr;
    gen1164_trigger raw = {{nullptr, action_address(ACT_qvktVHDL_1164NoQueue), p}, 1};
    EXPECT_EQ(run(&raw.head, STD_H), 0u);
    EXPECT_EQ(inputs[1], STD_H);
    EXPECT_EQ(p->next, nullptr);
}

TEST_F(TriggerTest, PriorityAndConditionTriggers)
{
    priority_trigger level = {{nullptr, action_address(ACT_qvkt1164Priority), p}, STD_1, 3, {}};
    priority_trigger edge = {{nullptr, action_address(ACT_qvkt1164PriorityEdge), p}, STD_1, 4, {}};
    run(&level.head, STD_1);
    EXPECT_TRUE(word() & 8);
    EXPECT_EQ(process_lists[1], p);   // its own list
    run(&level.head, STD_0);
    EXPECT_FALSE(word() & 8);
    run(&edge.head, STD_1);
    EXPECT_TRUE(word() & 16);
    run(&edge.head, STD_0);           // an edge bit is never cleared
    EXPECT_TRUE(word() & 16);

    char_if_sig_trigger a = {{nullptr, action_address(ACT_qvktCharIfSig), p}, nullptr, STD_0, {}};
    char_if_sig_trigger b = {{nullptr, action_address(ACT_qvktCharIfSig), p}, &a, STD_0, {}};
    a.partner = &b;
    run(&a.head, STD_1);
    EXPECT_FALSE(word() & 4);
    EXPECT_EQ(a.latest, STD_1);
    run(&b.head, STD_1);
    EXPECT_TRUE(word() & 4);
    char_if_const_trigger k = {{nullptr, action_address(ACT_qvktCharIfConst), p}, 0, STD_H, {}};
    run(&k.head, STD_0);
    EXPECT_FALSE(word() & 4);
    run(&k.head, STD_H);
    EXPECT_TRUE(word() & 4);
}

// Output events deliver straight to a signal on the one-byte fast action
// and run its chain; the complement driver gets the 1164 "not".
TEST_F(AttributeTest, PriorityOutputDeliversDirectly)
{
    signal_rec *a = kit_byte_signal(kit_std_logic_type(), FLAG_IGNORE_ACTIVITY, STD_0);
    signal_rec *b = kit_byte_signal(kit_std_logic_type(), 0, STD_0);
    driver_rec *da = kit_driver(a);
    driver_rec *db = kit_driver(b);
    std::vector<kit_event> *wa = kit_watch(a);
    std::vector<kit_event> *wb = kit_watch(b);
    kit_finish();
    ASSERT_EQ(a->update_action, action_address(ACT_qvksBYTE_ETRIGGER));
    ASSERT_NE(b->update_action, action_address(ACT_qvksBYTE_ETRIGGER));
    priority_output_head *rec = (priority_output_head *)core_nofree_alloc(sizeof(priority_output_head));
    rec->delay = mk64(5);
    rec->driver = da;
    rec->second_driver = db;
    process_rec *owner = make_process(get_func_param_process_table(), [](void *) {}, rec);
    da->owner = owner;
    schedule_1164_priority_output(rec, STD_L, 1);
    ASSERT_NE(rec->pending_event, nullptr);
    EXPECT_EQ(kit_run_until(10), 0u);
    EXPECT_EQ(rec->pending_event, nullptr);
    using tl = std::vector<std::pair<int64_t, std::string>>;
    EXPECT_EQ(kit_times(*wa), (tl{{5, "L"}}));
    EXPECT_EQ(kit_times(*wb), (tl{{5, "1"}}));   // through the update phase
    EXPECT_EQ(wa->front().delta, 0u);
    EXPECT_EQ(wb->front().delta, 0u);   // in the update phase of the same delta
    // The direct path writes no times; a signal whose attributes are read
    // is never on the fast action, so its times come from the update phase.
    EXPECT_EQ(a->last_event.time.hi, SIGNAL_NEVER_TIME.hi);
    EXPECT_EQ(t64(b->last_event.time), 5);

    // Immediate: the driving values are written and both signals queued.
    schedule_1164_priority_output(rec, STD_Z, 0);
    EXPECT_EQ(*(uint8_t *)da->driving_value, STD_Z);
    EXPECT_EQ(*(uint8_t *)db->driving_value, STD_X);
    EXPECT_NE(a->update_link, nullptr);
    EXPECT_NE(b->update_link, nullptr);
}

// A fast lookup output always runs the chain, even when the value stands,
// and records the class in its owner's action word.
TEST_F(AttributeTest, LookupOutputAlwaysRunsTheChain)
{
    signal_rec *s = kit_byte_signal(kit_std_logic_type(), FLAG_IGNORE_ACTIVITY, STD_0);
    driver_rec *d = kit_driver(s);
    std::vector<kit_event> *w = kit_watch(s);
    kit_finish();
    process_rec *owner = make_process(get_func_param_process_table(), [](void *) {}, nullptr);
    owner->action = (void **)((uintptr_t)0x20000 | 4);
    d->owner = owner;
    QvEvent *e = (QvEvent *)core_nofree_alloc(sizeof(QvEvent));
    e->action = action_address(ACT_qvke1164Zero);
    e->object = d;
    schedule_event_delay(e, 3, 0);
    EXPECT_EQ(kit_run_until(5), 0u);
    EXPECT_EQ(w->size(), 1u);
    EXPECT_EQ((uintptr_t)owner->action, (uintptr_t)0x20000 | (2u << 3));
}

}   // namespace

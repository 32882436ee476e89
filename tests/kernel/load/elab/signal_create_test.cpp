// Signal creation at elaboration: the records create_signal makes, their
// hierarchy nodes and flags, and a created signal running in the kernel.
#include "kernel/core/core_fixture.h"

#include <cstring>
#include <string>
#include <vector>

#include "kit/design_kit.h"
#include "kernel/core/action_table.h"
#include "kernel/core/kernel_run.h"
#include "kernel/core/signal_attributes.h"
#include "kernel/load/elab/signal_create.h"
#include "kernel/load/hier/hier.h"
#include "shared/base/pools.h"

namespace {

class SignalCreateTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        kit_reset();
        signal_create_hooks_reset();
        signal_create_state = {};
        signal_create_reset();
        hier_reset();
        root_region = hier_new_root("", nullptr);
        current_region = root_region;
        top = hier_new_architecture("top", nullptr);
        hier_push_region(top, 0);
    }
    void TearDown() override
    {
        hier_reset();
        kit_reset();
        CoreTest::TearDown();
    }

    hier_desc *signal_desc(const char *name)
    {
        hier_desc *d = (hier_desc *)ui_alloc(sizeof(hier_desc));
        memset(d, 0, sizeof *d);
        hier_desc_init(d, accSignal, 0, name, nullptr);
        return d;
    }

    hier_rec *top = nullptr;
};

// The record keeps the flags masked with 0xbd; FLAG_BRF_1164 stays only
// with FLAG_USE_BRF.
TEST(SignalFlags, KeptBits)
{
    const struct {
        uint32_t given;
        uint16_t kept;
    } rows[] = {
        {FLAG_IS_ATOMIC, FLAG_IS_ATOMIC},
        {FLAG_BRF_1164, 0},
        {(uint32_t)FLAG_BRF_1164 | FLAG_USE_BRF, FLAG_BRF_1164},
        {FLAG_IGNORE_ACTIVITY | FLAG_USES_LAST_EVENT | FLAG_USES_LAST_VALUE,
         FLAG_IGNORE_ACTIVITY | FLAG_USES_LAST_EVENT | FLAG_USES_LAST_VALUE},
        {FLAG_IS_REGISTER | FLAG_IS_GUARDED_BUS, FLAG_IS_REGISTER | FLAG_IS_GUARDED_BUS},
        {FLAG_DONT_COLLAPSE, 0},
        {FLAG_HIDDEN_SIGNAL, 0},
        {0xffffffffu, 0xbf},
        {0xffffffffu & ~(uint32_t)FLAG_USE_BRF, 0xbd},
    };
    for (const auto &r : rows)
        EXPECT_EQ(signal_kept_flags(r.given), r.kept) << std::hex << r.given;
}

// An internal scalar: fresh buffers holding the initial value, the never
// time, the general update action, and a node linked under the region.
TEST_F(SignalCreateTest, InternalScalarGetsRecordAndNode)
{
    uint8_t initial = STD_1;
    signal_value_record v = {nullptr, &initial};
    signal_rec *s = create_signal(signal_desc("clk"), &v, (type_desc *)kit_std_logic_type(), 0,
                                  (uint32_t)FLAG_USES_LAST_EVENT | FLAG_DONT_COLLAPSE);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->port_mode, 0);
    EXPECT_EQ(s->flags, FLAG_USES_LAST_EVENT);
    EXPECT_EQ(s->type, kit_std_logic_type());
    EXPECT_NE(s->value, (void *)&initial);
    for (void *b : {s->value, s->driving_value, s->last_value})
        EXPECT_EQ(*(uint8_t *)b, STD_1);
    EXPECT_NE(s->value, s->driving_value);
    EXPECT_NE(s->value, s->last_value);
    EXPECT_EQ(s->update_action, action_address(ACT_qvksGEN_SIGNAL));
    EXPECT_EQ(s->event_chain, automata->trigger_sentinel);
    EXPECT_EQ(t64(s->last_event.time), t64(SIGNAL_NEVER_TIME));
    EXPECT_EQ(t64(s->last_active.time), t64(SIGNAL_NEVER_TIME));
    EXPECT_EQ(s->resolution_function, nullptr);
    hier_rec *node = (hier_rec *)s->hier_node;
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(hier_parent(node), top);
    EXPECT_EQ(hier_first_child(top), node);
    EXPECT_EQ(hier_signal_of(node), s);
    EXPECT_STREQ(hier_full_path(node, "/", 0), "/top/clk");
    EXPECT_EQ(signal_create_state.signal_count, 1u);
}

// Without a value record the signal starts at zeros; an integer keeps its
// four bytes.
TEST_F(SignalCreateTest, IntegerAndNoInitialValue)
{
    int32_t initial = -77;
    signal_value_record v = {nullptr, &initial};
    signal_rec *i = create_signal(signal_desc("n"), &v, (type_desc *)kit_integer_type(), 0, 0);
    signal_rec *z = create_signal(signal_desc("z"), nullptr, (type_desc *)kit_integer_type(), 0, 0);
    int32_t got;
    memcpy(&got, i->driving_value, 4);
    EXPECT_EQ(got, -77);
    memcpy(&got, z->value, 4);
    EXPECT_EQ(got, 0);
    EXPECT_EQ(signal_create_state.signal_count, 2u);
}

// With FLAG_USE_BRF the type's resolution function resolves the signal,
// and with FLAG_BRF_1164 it is remembered as the 1164 function.
TEST_F(SignalCreateTest, ResolutionFromTheType)
{
    static type_desc resolved = *kit_std_logic_type();
    resolved.resolution = 0x1234;
    signal_rec *plain = create_signal(signal_desc("a"), nullptr, &resolved, 0, 0);
    signal_rec *brf = create_signal(signal_desc("b"), nullptr, &resolved, 0, FLAG_USE_BRF);
    EXPECT_EQ(plain->resolution_function, nullptr);
    EXPECT_EQ(brf->resolution_function, (void *)0x1234);
    EXPECT_EQ(signal_create_state.brf_1164, nullptr);
    signal_rec *s1164 = create_signal(signal_desc("c"), nullptr, &resolved, 0,
                                      FLAG_USE_BRF | (uint32_t)FLAG_BRF_1164);
    EXPECT_EQ(s1164->flags, FLAG_BRF_1164);
    EXPECT_EQ(signal_create_state.brf_1164, (void *)0x1234);
}

// A hidden internal signal is not a child of its region: its node goes to
// the end-of-elaboration list with the region as parent.
std::vector<hier_rec *> pushed;
void record_push(hier_rec *node) { pushed.push_back(node); }

TEST_F(SignalCreateTest, HiddenSignalGoesToTheEndOfElaborationList)
{
    pushed.clear();
    signal_create_hooks.elab_signal_list_push = record_push;
    signal_rec *s = create_signal(signal_desc("h"), nullptr, (type_desc *)kit_bit_type(), 0,
                                  FLAG_HIDDEN_SIGNAL);
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(pushed[0], s->hier_node);
    EXPECT_EQ(hier_parent(pushed[0]), top);
    EXPECT_EQ(hier_first_child(top), nullptr);
}

// A created signal runs: a driver changes it at 5 ns and a watcher sees
// the event.
void drive_one(void *driver) { tarok_drive_char((driver_rec *)driver, STD_1, 0, 0, 0, 0, 0); }

TEST_F(SignalCreateTest, CreatedSignalRunsWithADriver)
{
    uint8_t initial = STD_0;
    signal_value_record v = {nullptr, &initial};
    signal_rec *s = create_signal(signal_desc("q"), &v, (type_desc *)kit_std_logic_type(), 0, 0);
    driver_rec *d = new_signal_driver(s, s->type, s->driving_value, nullptr);
    std::vector<kit_event> *events = kit_watch(s);
    kit_at(5, drive_one, d);
    mark_signal_net(s);
    choose_signal_update_action(s);
    kit_finish();
    EXPECT_EQ(kit_run_until(10), 0u);
    std::vector<std::pair<int64_t, std::string>> want = {{5, "1"}};
    EXPECT_EQ(kit_times(*events), want);
}

}   // namespace

// The binding of the net code and the signal code: a net that drives a VHDL
// signal queues itself and the signal on the signal update queue, the signal
// code's force and select updates reach the nets' bodies, and the lookup
// processes reach the truth-table matchers.
#include <gtest/gtest.h>

#include "kernel/core/action_table.h"
#include "kernel/core/assert_msg.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/lookup_1164.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/time_wheel.h"
#include "kernel/verilog/vl_net.h"
#include "kernel/verilog/vl_net_bind.h"
#include "kernel/verilog/vl_truth_tables.h"

namespace {

class NetBindTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        report_hooks_reset();
        scheduler_reset();
        dispatcher_reset();
        reset_eval_act_tables();
        init_scheduler();
        vl_net_restart_reset();
        lookup_tables_reset();
        vl_net_bind_kernel();
    }
    void TearDown() override
    {
        vl_net_hooks_reset();
        signal_update_hooks_reset();
        lookup_table_hooks_reset();
        lookup_tables_reset();
    }
    vl_net_rec net{};
    vl_driver_rec driver{};
    signal_rec vhdl{};

    void make_net(vl_strength driven)
    {
        net.value = VL_STRENGTH_HIZ;
        net.driven = driven;
        net.flags = VL_NET_NO_CHAIN;
        net.update_action = action_address(ACT_qvksVlInit);
        driver.net = &net;
        driver.current = driven;
        net.drivers = &driver;
    }
};

TEST_F(NetBindTest, NetDrivingVhdlSignalQueuesNetThenSignal)
{
    make_net(VL_STRENGTH_HIZ);
    net.vhdl_driven = &vhdl;
    signal_head *before = signal_update_list;
    vl_net_queue(&net);
    EXPECT_EQ(signal_update_list, (signal_head *)&net);
    EXPECT_EQ(net.update_link, (vl_net_rec *)&vhdl);
    EXPECT_EQ(vhdl.update_link, (signal_rec *)before);
    // Queued once: a second request leaves the queue as it is.
    vl_net_queue(&net);
    EXPECT_EQ(signal_update_list, (signal_head *)&net);
    EXPECT_EQ(net.update_link, (vl_net_rec *)&vhdl);
}

TEST_F(NetBindTest, SignalCodeReachesNetSelectAndForceBodies)
{
    const vl_strength st1 = VL_STRENGTH_ST1;
    make_net(st1);
    signal_update_hooks.vl_net_select_update((signal_rec *)&net);
    EXPECT_EQ(net.update_action, action_address(ACT_qvksVlUpdateNet));

    // A temporary force that was not queued again: the net takes its
    // driven byte and the force is done.
    net.update_action = action_address(ACT_qvksVlTempForce);
    signal_update_hooks.vl_force_update((signal_rec *)&net);
    EXPECT_EQ(net.value, st1);
    EXPECT_EQ(net.update_action, action_address(ACT_qvksVlTempForceDone));
}

TEST_F(NetBindTest, LookupProcessesReachTruthTableMatchers)
{
    // One input, one row: a 0-class input gives 1, nothing else matches.
    struct {
        uint32_t blocks, inputs, word_count, words[4];
    } t = {1, 1, 4, {0, 1, 0, 1}};
    const void *table = &t;
    const uint8_t zero = 2, one = 3, u = 0;  // std_logic codes of '0', '1', 'U'
    struct {
        uint8_t code;
        uint32_t result;
        int u_flag;
    } cases[] = {{zero, 2, 0}, {one, 0, 0}, {u, 0, 1}};
    for (const auto &c : cases) {
        int flag = -1;
        EXPECT_EQ(lookup_table_hooks.bitslice_table_match(table, &c.code, 1, &flag), c.result) << int(c.code);
        EXPECT_EQ(flag != 0, c.u_flag != 0) << int(c.code);
    }
    void **entry = lookup_table_hooks.udp_table_lookup("p", table, 1);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry, lookup_table_get("p", (const bitslice_table *)table, 1));
    EXPECT_EQ(lookup_table_users(entry), 2u);
}

// A row table without its transition table (words short of its blocks, or
// more than five inputs) gives no table, so the lookup process keeps the
// general form.
TEST_F(NetBindTest, RefusedRowTableGivesNoTransitionTable)
{
    const struct {
        uint32_t blocks, inputs, word_count, words[4];
    } short_words = {1, 1, 3, {0, 1, 0, 1}}, wide = {0, 6, 0, {}};
    EXPECT_EQ(lookup_table_hooks.udp_table_lookup("p", &short_words, 0), nullptr);
    EXPECT_EQ(lookup_table_hooks.udp_table_lookup("p", &wide, 1), nullptr);
    EXPECT_EQ(lookup_fast_table("p", &short_words, 0), nullptr);
}

} // namespace

// Multi-source interconnect delays through the dispatcher: each source
// drives the merging net and stamps its change, the merging net's change
// reaches the destination after the delay of the source that changed
// last, pending transitions are withdrawn or filtered by the pulse limits.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "kernel/core/action_table.h"
#include "kernel/core/assert_msg.h"
#include "kernel/core/core_message.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/monitor_triggers.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/vl_net_actions.h"
#include "kernel/core/vl_tchk_actions.h"
#include "kernel/core/wheel_state.h"
#include "kernel/verilog/vl_delay.h"
#include "kernel/verilog/vl_driver.h"
#include "kernel/verilog/vl_mitd.h"
#include "kernel/verilog/vl_net.h"
#include "kernel/verilog/vl_net_bind.h"
#include "kernel/verilog/vl_net_object.h"
#include "kernel/verilog/vl_path.h"

namespace {

std::string messages;
void capture(const char *text) { messages += text; }

struct seen {
    int64_t time;
    void *net;
    uint8_t value;
};
std::vector<seen> seen_list;
void observe(void *item) { seen_list.push_back({t64(now), item, *(uint8_t *)item}); }

vl_timescale *no_module(const char **name, uint32_t *count)
{
    *name = "";
    *count = 0;
    return nullptr;
}

uint32_t run_until(int64_t time)
{
    tvrTime64T t = mk64(time + 1);
    schedule_run_end(t.lo, t.hi);
    return qv_actions(nullptr, 0, nullptr);
}

class MitdTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        messages.clear();
        seen_list.clear();
        core_message_sink = capture;
        report_hooks_reset();
        monitor_hooks_reset();
        vl_schedule_hooks_reset();
        vl_net_action_hooks_reset();
        vl_net_hooks_reset();
        vl_tchk_hooks_reset();
        scheduler_reset();
        dispatcher_reset();
        reset_eval_act_tables();
        init_scheduler();
        vl_net_bind_actions();
        vl_path_bind();
        vl_mitd_bind();
        monitor_hooks.vcd_bit_event = observe;
        vl_net_restart_reset();
        vl_delay_restart_reset();
        vl_mitd_reset();
        vl_delay_hooks.current_module = no_module;
        saved = vl_path_switches;
        qv_actions(nullptr, 0, nullptr);   // the first call builds the table
    }
    void TearDown() override
    {
        vl_path_switches = saved;
        core_message_sink = nullptr;
        vl_tchk_hooks_reset();
        vl_net_action_hooks_reset();
        vl_schedule_hooks_reset();
        vl_net_hooks_reset();
        vl_delay_hooks_reset();
        monitor_hooks_reset();
        for (auto *t : triggers)
            delete t;
        for (auto *n : nets)
            delete n;
        triggers.clear();
        nets.clear();
    }

    // A net bit settled at the byte; watched: its changes are recorded.
    vl_net_rec *net(vl_strength b, bool watched)
    {
        vl_net_rec *n = new vl_net_rec{};
        n->value = n->driven = b;
        n->flags = VL_NET_NO_CHAIN;
        n->update_action = action_address(ACT_qvksVlUpdateNet);
        trigger_rec *t = new trigger_rec{automata->trigger_sentinel,
                                         watched ? action_address(ACT_qvktVcdBit) : automata->trigger_sentinel, n};
        triggers.push_back(t);
        n->fanout = watched ? t : static_cast<trigger_rec *>(automata->trigger_sentinel);
        nets.push_back(n);
        return n;
    }
    // A source net driven by a driver of its own, without delay.
    vl_driver_rec *source(vl_strength b)
    {
        vl_net_rec *n = net(b, false);
        vl_driver_rec *d = vl_create_scalar_driver(nullptr, 6, 6, nullptr);
        d->net = n;
        d->current = d->pending = b;
        n->drivers = d;
        return d;
    }
    // The sources go from x to 0 at time 0; by time 10 the destination
    // shows 0 and what it saw so far is forgotten.
    void settle(vl_driver_rec *const *src, vl_net_rec *dest)
    {
        for (int k = 0; k < 2; k++)
            if (src[k])
                vl_schedule_output(src[k], VL_STRENGTH_ST0, 0, 0);
        ASSERT_EQ(run_until(9), 0u) << messages;
        ASSERT_EQ(dest->value, VL_STRENGTH_ST0) << messages;
        ASSERT_EQ(t64(now), 10);
        seen_list.clear();
    }
    static vl_delay_rec *delays(std::vector<double> v) { return vl_delay_create(1, 1, (int)v.size(), v.data()); }
    std::vector<std::pair<int64_t, uint8_t>> changes_of(const vl_net_rec *n) const
    {
        std::vector<std::pair<int64_t, uint8_t>> out;
        for (auto &s : seen_list)
            if (s.net == n)
                out.push_back({s.time, s.value});
        return out;
    }
    vl_path_switches_t saved;
    std::vector<trigger_rec *> triggers;
    std::vector<vl_net_rec *> nets;
};

constexpr uint8_t S0 = VL_STRENGTH_ST0, S1 = VL_STRENGTH_ST1, SX = VL_STRENGTH_STX;

// One or two sources into one destination: changes at given times, what
// the destination then shows. Rise, fall delays per source.
TEST_F(MitdTest, TheLatestSourceGivesTheDelayAndPendingChangesAreWithdrawnOrFiltered)
{
    struct change {
        int64_t at;
        int source;
        uint8_t value;
    };
    struct row {
        const char *what;
        std::vector<double> d1, d2;       // empty d2: one source
        int transport;
        bool reject;                      // reject and error limits 0: every transition is kept
        std::vector<change> changes;
        std::vector<std::pair<int64_t, uint8_t>> want;
    } rows[] = {
        {"rise and fall delays of the one source", {5, 3}, {}, 0, false, {{10, 1, S1}, {20, 1, S0}},
         {{15, S1}, {23, S0}}},
        {"a pulse shorter than the delay is withdrawn (inertial)", {5, 5}, {}, 0, false, {{10, 1, S1}, {12, 1, S0}},
         {}},
        // The pending 1 is withdrawn and the new value, which differs from
        // the destination's, is scheduled in its turn: the destination
        // does not keep a stale value.
        {"a new value while another is pending is scheduled", {5, 5}, {}, 0, false, {{10, 1, S1}, {12, 1, SX}},
         {{17, SX}}},
        {"transport keeps both transitions", {5, 5}, {}, 1, false, {{10, 1, S1}, {12, 1, S0}},
         {{15, S1}, {17, S0}}},
        {"zero limits keep both transitions without transport", {5, 5}, {}, 0, true, {{10, 1, S1}, {12, 1, S0}},
         {{15, S1}, {17, S0}}},
        // 0 and 1 merge to x at 10 (due at 12 by the first source), 1 and
        // 1 to 1 at 11 by the second: the x is withdrawn, the 1 takes the
        // second source's delay.
        {"the source that changed last decides", {2, 2}, {9, 9}, 0, false, {{10, 1, S1}, {11, 2, S1}},
         {{20, S1}}},
        {"equal stamps: the smaller delay", {4, 4}, {7, 7}, 0, false, {{10, 1, S1}, {10, 2, S1}}, {{14, S1}}},
        // Both sources took 0 at time 0: that is the first one's stamp, so
        // the second, which changes at 10, decides.
        {"a change at time 0 is a stamp", {2, 2}, {9, 9}, 0, false, {{10, 2, S1}}, {{19, S1}}},
    };
    for (auto &r : rows) {
        TearDown();
        SetUp();
        vl_path_switches.transport_int = r.transport;
        vl_driver_rec *src[2] = {source(SX), r.d2.empty() ? nullptr : source(SX)};
        vl_net_rec *dest = net(SX, true);
        vl_net_rec *merge = net(SX, false);
        static int64_t zero[16];
        for (int k = 0; k < 2; k++) {
            if (!src[k])
                continue;
            ASSERT_NE(vl_mitd_add_source(&dest, &merge, src[k]->net, delays(k ? r.d2 : r.d1), r.reject ? zero : nullptr,
                                         r.reject ? zero : nullptr, "top.v", 0, "top.u2.a"),
                      nullptr)
                << r.what;
        }
        settle(src, dest);
        for (auto &c : r.changes) {
            if (c.at > t64(now)) {
                ASSERT_EQ(run_until(c.at - 1), 0u) << r.what << messages;
            }
            vl_schedule_output(src[c.source - 1], c.value, 0, 0);
        }
        EXPECT_EQ(run_until(1000), 0u) << r.what << messages;
        EXPECT_EQ(changes_of(dest), r.want) << r.what;
        EXPECT_EQ(messages, "") << r.what;
    }
}

TEST_F(MitdTest, APulseBetweenTheLimitsShowsXAndNamesThePort)
{
    vl_driver_rec *src[2] = {source(SX), nullptr};
    vl_net_rec *dest = net(SX, true);
    vl_net_rec *merge = net(SX, false);
    static int64_t reject[16], error[16];
    for (int i = 0; i < 16; i++) {
        reject[i] = 1;
        error[i] = 4;
    }
    ASSERT_NE(vl_mitd_add_source(&dest, &merge, src[0]->net, delays({5, 5}), reject, error, "top.v", 7, "top.u2.a"),
              nullptr);
    settle(src, dest);
    vl_schedule_output(src[0], S1, 0, 0);
    ASSERT_EQ(run_until(11), 0u);
    vl_schedule_output(src[0], S0, 0, 0);   // a pulse of 2: above the reject limit, below the error limit
    EXPECT_EQ(run_until(100), 0u) << messages;
    EXPECT_EQ(changes_of(dest), (std::vector<std::pair<int64_t, uint8_t>>{{15, dest->drivers->drive[3]}, {17, S0}}));
    EXPECT_NE(messages.find("top.v(7): path pulse error on port top.u2.a"), std::string::npos) << messages;
}

TEST_F(MitdTest, CreationRefusesALoopAndKeepsTheDestinationsDriversOnTheMergingNet)
{
    vl_net_rec *dest = net(S0, true);
    vl_net_rec *merge = net(S0, false);
    vl_driver_rec *own = vl_create_scalar_driver(nullptr, 6, 6, nullptr);
    own->net = dest;
    dest->drivers = own;
    EXPECT_EQ(vl_mitd_add_source(&dest, &merge, dest, nullptr, nullptr, nullptr, "", 0, ""), nullptr);
    vl_driver_rec *src = source(S0);
    vl_mitd_source *a = vl_mitd_add_source(&dest, &merge, src->net, nullptr, nullptr, nullptr, "", 0, "");
    vl_mitd_source *b = vl_mitd_add_source(&dest, &merge, src->net, nullptr, nullptr, nullptr, "", 0, "");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->mitd, b->mitd);   // one destination record
    EXPECT_EQ(own->net, merge);
    EXPECT_EQ(dest->drivers, &a->mitd->out.driver);
    EXPECT_EQ(dest->drivers->next, nullptr);
    int on_merge = 0;
    for (vl_driver_rec *d = merge->drivers; d; d = d->next)
        on_merge++;
    EXPECT_EQ(on_merge, 3);
}

}   // namespace

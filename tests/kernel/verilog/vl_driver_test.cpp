// Drivers of Verilog nets through the dispatcher: inertial scheduling, the
// driver events and the direct path, vector and whole-net drivers, net
// delays, the net update and force actions, and what stays not built.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "kernel/core/action_table.h"
#include "kernel/core/core_message.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/monitor_triggers.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/assert_msg.h"
#include <algorithm>
#include "kernel/core/time_wheel.h"
#include "kernel/core/vl_net_actions.h"
#include "kernel/core/wheel_state.h"
#include "kernel/verilog/vl_delay.h"
#include "kernel/verilog/vl_driver.h"
#include "kernel/verilog/vl_contasgn.h"
#include "kernel/verilog/vl_net_object.h"
#include "kernel/verilog/vl_net.h"
#include "kernel/verilog/vl_net_bind.h"
#include "shared/base/type_desc.h"
#include "shared/vreg/vreg.h"

namespace {

std::string messages;
void capture(const char *text) { messages += text; }

// What the observer trigger at the head of a net's chain saw: the time and
// the net's byte, every time the chain ran.
struct seen {
    int64_t time;
    void *net;
    uint8_t value;
    bool operator==(const seen &o) const { return time == o.time && net == o.net && value == o.value; }
};
std::vector<seen> seen_list;
void observe(void *item) { seen_list.push_back({t64(now), item, *(uint8_t *)item}); }
std::vector<void *> signal_queued;
void queue_signal(signal_rec *s) { signal_queued.push_back(s); }

// Delays given in ticks: no module timescale.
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

class DriverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        messages.clear();
        seen_list.clear();
        signal_queued.clear();
        core_message_sink = capture;
        report_hooks_reset();
        monitor_hooks_reset();
        vl_schedule_hooks_reset();
        vl_net_action_hooks_reset();
        vl_net_hooks_reset();
        scheduler_reset();
        dispatcher_reset();
        reset_eval_act_tables();
        init_scheduler();
        vl_net_bind_actions();
        vl_net_hooks.queue_signal_update = queue_signal;
        monitor_hooks.vcd_bit_event = observe;
        vl_net_restart_reset();
        vl_delay_restart_reset();
        vl_delay_hooks.current_module = no_module;
        qv_actions(nullptr, 0, nullptr);   // the first call builds the table
    }
    void TearDown() override
    {
        core_message_sink = nullptr;
        vl_net_action_hooks_reset();
        vl_schedule_hooks_reset();
        vl_net_hooks_reset();
        vl_delay_hooks_reset();
        vl_net_object_hooks_reset();
        monitor_hooks_reset();
        for (auto *t : triggers)
            delete t;
        for (auto *n : nets)
            delete n;
        triggers.clear();
        nets.clear();
    }

    std::vector<trigger_rec *> triggers;
    std::vector<vl_net_rec *> nets;

    // A net bit with one observer on its chain, settled at the byte.
    vl_net_rec *net(vl_strength b, int action = ACT_qvksVlUpdateNet)
    {
        vl_net_rec *n = new vl_net_rec{};
        n->value = n->driven = b;
        n->flags = VL_NET_NO_CHAIN;
        n->update_action = action_address(action);
        trigger_rec *t = new trigger_rec{automata->trigger_sentinel, action_address(ACT_qvktVcdBit), n};
        triggers.push_back(t);
        n->fanout = t;
        nets.push_back(n);
        return n;
    }
    static vreg value(unsigned v) { return vreg{v & 1u, (v >> 1) & 1u}; }
    vl_delay_rec *delay(std::vector<double> values)
    {
        return vl_delay_create(0, 1, (int)values.size(), values.data());
    }
};

// The inertial rule of one scalar driver, as a table of drives at times and
// the changes the net's chain then sees. run_until(t) stops at t + 1, once
// the events already due then have run.
TEST_F(DriverTest, ScalarDriverIsInertial)
{
    struct drive {
        int64_t at;
        unsigned v;           // 0, 1, z = 2, x = 3
    };
    struct row {
        const char *what;
        std::vector<double> delays;   // rise, fall, ...
        vl_strength start;
        std::vector<drive> drives;
        std::vector<std::pair<int64_t, uint8_t>> changes;
    } rows[] = {
        {"a pulse shorter than the delay is swallowed", {5}, VL_STRENGTH_ST0, {{10, 1}, {12, 0}}, {}},
        {"a pulse as long as the delay passes", {5}, VL_STRENGTH_ST0, {{10, 1}, {15, 0}},
         {{15, VL_STRENGTH_ST1}, {20, VL_STRENGTH_ST0}}},
        {"the same value at a later target keeps the earlier event", {10}, VL_STRENGTH_ST0, {{0, 1}, {3, 1}},
         {{10, VL_STRENGTH_ST1}}},
        {"a new value at the same target replaces the pending one", {10, 5}, VL_STRENGTH_STX, {{0, 1}, {5, 0}},
         {{10, VL_STRENGTH_ST0}}},
        {"an earlier target cancels: 0 at 10 then 1 at 5", {5, 10}, VL_STRENGTH_STX, {{0, 0}, {0, 1}},
         {{5, VL_STRENGTH_ST1}}},
        {"back to the current value with nothing pending schedules nothing", {3}, VL_STRENGTH_ST1, {{1, 1}}, {}},
        {"to z takes the turn-off delay", {2, 3, 7}, VL_STRENGTH_ST1, {{0, 2}}, {{7, VL_STRENGTH_HIZ}}},
        {"4095 ticks stay on the wheel", {4095}, VL_STRENGTH_ST0, {{1, 1}}, {{4096, VL_STRENGTH_ST1}}},
        {"4096 ticks go to the long list", {4096}, VL_STRENGTH_ST0, {{1, 1}}, {{4097, VL_STRENGTH_ST1}}},
    };
    for (auto &r : rows) {
        TearDown();
        SetUp();
        vl_net_rec *n = net(r.start);
        vl_driver_rec *d = vl_create_scalar_driver(nullptr, 6, 6, nullptr);
        d->net = n;
        d->current = d->pending = r.start;
        n->drivers = d;
        vl_delay_rec *rec = delay(r.delays);
        for (auto &dr : r.drives) {
            if (dr.at > 0) {
                ASSERT_EQ(run_until(dr.at - 1), 0u) << r.what << messages;
            }
            ASSERT_EQ(t64(now), dr.at) << r.what;
            vreg v = value(dr.v);
            vl_drive_scalar(d, &v, rec);
        }
        EXPECT_EQ(run_until(10000), 0u) << r.what << messages;
        std::vector<std::pair<int64_t, uint8_t>> got;
        for (auto &s : seen_list)
            got.push_back({s.time, s.value});
        EXPECT_EQ(got, r.changes) << r.what;
        EXPECT_EQ(d->current, r.changes.empty() ? r.start : r.changes.back().second) << r.what;
    }
}

TEST_F(DriverTest, DriverEventsTakeTheDirectPathOrTheUpdateList)
{
    // The direct path runs the chain at the event; a strength-only change
    // runs it too; a pending value equal to the net's runs nothing.
    vl_net_rec *n = net(VL_STRENGTH_ST1);
    vl_driver_rec *d = vl_create_scalar_driver(nullptr, 6, 6, nullptr);
    d->net = n;
    d->current = VL_STRENGTH_ST1;
    n->drivers = d;
    vl_schedule_output(d, VL_STRENGTH_PU1, 3, 0);
    EXPECT_EQ(run_until(3), 0u);
    EXPECT_EQ(seen_list, (std::vector<seen>{{3, n, VL_STRENGTH_PU1}}));
    EXPECT_EQ(n->driven, VL_STRENGTH_PU1);
    n->value = VL_STRENGTH_ST1;   // the net already holds what arrives
    d->current = VL_STRENGTH_PU1;
    vl_schedule_output(d, VL_STRENGTH_ST1, 2, 0);
    EXPECT_EQ(run_until(10), 0u);
    EXPECT_EQ(seen_list.size(), 1u);
    EXPECT_EQ(d->current, VL_STRENGTH_ST1);

    // A net with a signal above it goes through the signal code.
    vl_net_rec *up = net(VL_STRENGTH_ST0);
    up->vhdl_driven = (signal_rec *)up;
    vl_driver_rec *u = vl_create_scalar_driver(nullptr, 6, 6, nullptr);
    u->net = up;
    u->current = VL_STRENGTH_ST0;
    up->drivers = u;
    vl_schedule_output(u, VL_STRENGTH_ST1, 1, 0);
    EXPECT_EQ(run_until(12), 0u);
    EXPECT_EQ(signal_queued, (std::vector<void *>{up}));
    EXPECT_EQ(up->value, VL_STRENGTH_ST0);
    up->vhdl_driven = nullptr;

    // A gate output event flagged off the direct path is queued and updated
    // by its net's action in the same time step.
    vl_net_rec *g = net(VL_STRENGTH_ST0);
    vl_driver_rec gd{};
    gd.net = g;
    gd.flags = 0x08;
    gd.current = VL_STRENGTH_ST0;
    g->drivers = &gd;
    gd.pending = VL_STRENGTH_ST1;
    QvEvent *e = alloc_event(action_address(ACT_qvkeVlPrim), &gd);
    e->long_delay = nullptr;
    gd.pending_event = e;
    schedule_event_delay(e, 2, 0);
    size_t before = seen_list.size();
    EXPECT_EQ(run_until(20), 0u);
    ASSERT_EQ(seen_list.size(), before + 1);
    EXPECT_EQ(seen_list.back(), (seen{15, g, VL_STRENGTH_ST1}));
    EXPECT_EQ(gd.pending_event, nullptr);
}

TEST_F(DriverTest, VectorDriverOf40BitsQueuesOnlyChangedBits)
{
    type_desc t{};
    t.kind = TD_REG;
    t.high.w.hi = 40;
    std::vector<vl_net_rec *> bits;
    std::vector<vl_net_rec *> slots(80, nullptr);
    for (int i = 0; i < 40; i++) {
        bits.push_back(net(VL_STRENGTH_ST0));
        slots[2 * i] = bits.back();
    }
    vl_vector_driver *v = vl_create_vector_driver(&t, 6, 6, nullptr);
    vl_init_vector_driver((vl_net_rec ***)slots.data(), &t);
    // Linking made every bit StX and told its chain.
    EXPECT_EQ(seen_list.size(), 40u);
    for (auto *b : bits)
        EXPECT_EQ(b->value, VL_STRENGTH_STX);
    seen_list.clear();
    vreg zero[2] = {{0, 0}, {0, 0}};
    vl_drive_vector_no_delay(v, zero);
    EXPECT_EQ(run_until(0), 0u);
    EXPECT_EQ(seen_list.size(), 40u);
    seen_list.clear();
    // At 1, bits 3 and 35 to 1, bit 39 to z, after 4 (the lowest bit's new
    // value is 0: the fall delay).
    vreg val[2] = {{1u << 3, 0}, {1u << 3, 1u << 7}};
    vl_drive_vector(v, val, delay({9, 4}));
    EXPECT_EQ(run_until(10), 0u);
    std::vector<seen> want = {{5, bits[3], VL_STRENGTH_ST1}, {5, bits[35], VL_STRENGTH_ST1}, {5, bits[39], VL_STRENGTH_HIZ}};
    std::sort(seen_list.begin(), seen_list.end(), [](const seen &a, const seen &b) { return a.net < b.net; });
    std::sort(want.begin(), want.end(), [](const seen &a, const seen &b) { return a.net < b.net; });
    EXPECT_EQ(seen_list, want);
    // The same value again schedules nothing.
    seen_list.clear();
    vl_drive_vector(v, val, delay({9, 4}));
    EXPECT_EQ(v->source.pending_event, nullptr);
    EXPECT_EQ(run_until(20), 0u);
    EXPECT_TRUE(seen_list.empty());
}

TEST_F(DriverTest, WholeNetOf33BitsCopiesTwoWordPairs)
{
    uint32_t value[4] = {0, 0, 0, 0};
    vl_whole_net_rec w{};
    w.width = 33;
    w.value = value;
    w.update_action = action_address(ACT_qvksVlResolveAtomic);
    trigger_rec t{automata->trigger_sentinel, action_address(ACT_qvktVcdBit), &w};
    w.fanout = &t;
    vl_whole_net_rec *wp = &w;
    vl_whole_driver_rec *d = vl_create_atomic_driver(&wp, nullptr, 1);
    EXPECT_EQ(w.update_action, action_address(ACT_qvksVlUpdateAtomic));
    EXPECT_EQ(d->current[2], 1u);   // all x at creation, top word masked
    EXPECT_EQ(d->current[3], 1u);
    vreg v[2] = {{0x80000001u, 0}, {1, 0}};
    vl_drive_atomic(d, v, delay({6}));
    EXPECT_EQ(run_until(4), 0u);
    EXPECT_TRUE(seen_list.empty());
    EXPECT_EQ(run_until(6), 0u);
    EXPECT_EQ(seen_list, (std::vector<seen>{{6, &w, 0}}));
    EXPECT_EQ(value[0], 0x80000001u);
    EXPECT_EQ(value[2], 1u);
    EXPECT_EQ(value[3], 0u);
    // The same value schedules nothing; bit 32 alone changes and runs the
    // chain once.
    seen_list.clear();
    vl_drive_atomic(d, v, delay({6}));
    EXPECT_EQ(d->pending_event, nullptr);
    vreg v2[2] = {{0x80000001u, 0}, {0, 0}};
    vl_drive_atomic_no_delay(d, v2);
    EXPECT_EQ(run_until(8), 0u);
    EXPECT_EQ(seen_list.size(), 1u);
    EXPECT_EQ(value[2], 0u);
    // A second driver makes it resolve.
    vl_create_atomic_driver(&wp, nullptr, 0);
    EXPECT_EQ(w.update_action, action_address(ACT_qvksVlResolveAtomic));
}

TEST_F(DriverTest, NetUpdateActionsRunTheChainOnChangesOnly)
{
    // Two drivers on a wire resolved by the wire action; a plain net by its
    // single driver; an unchanged resolution runs nothing.
    vl_net_rec *w = net(VL_STRENGTH_HIZ, ACT_qvksVlResolveWire);
    vl_driver_rec a{}, b{};
    a.net = b.net = w;
    a.current = VL_STRENGTH_ST1;
    b.current = VL_STRENGTH_HIZ;
    a.next = &b;
    w->drivers = &a;
    vl_net_queue(w);
    EXPECT_EQ(run_until(0), 0u);
    EXPECT_EQ(seen_list, (std::vector<seen>{{0, w, VL_STRENGTH_ST1}}));
    b.current = VL_STRENGTH_ST0;
    vl_net_queue(w);
    vl_net_queue(w);   // queued twice, updated once
    EXPECT_EQ(run_until(1), 0u);
    EXPECT_EQ(seen_list.back(), (seen{1, w, VL_STRENGTH_STX}));
    EXPECT_EQ(seen_list.size(), 2u);
    vl_net_queue(w);
    EXPECT_EQ(run_until(2), 0u);
    EXPECT_EQ(seen_list.size(), 2u);

    // A temporary force holds until the next update, which resolves the net
    // from its driver again.
    vl_net_rec *f = net(VL_STRENGTH_ST0, ACT_qvksVlTempForce);
    vl_driver_rec fd{};
    fd.net = f;
    fd.current = VL_STRENGTH_ST0;
    f->drivers = &fd;
    f->driven = VL_STRENGTH_ST1;   // the forced byte
    vl_net_queue(f);
    EXPECT_EQ(run_until(3), 0u);
    EXPECT_EQ(f->value, VL_STRENGTH_ST1);
    EXPECT_EQ(f->update_action, action_address(ACT_qvksVlTempForceDone));
    vl_net_queue(f);
    EXPECT_EQ(run_until(4), 0u);
    EXPECT_EQ(f->update_action, action_address(ACT_qvksVlUpdateNet));
    EXPECT_EQ(f->value, VL_STRENGTH_ST0);

    // A freeze force keeps its action: every update applies the force.
    f->update_action = action_address(ACT_qvksVlFreezeForce);
    f->driven = VL_STRENGTH_PU1;
    for (int t = 5; t < 7; t++) {
        vl_net_queue(f);
        EXPECT_EQ(run_until(t), 0u);
        EXPECT_EQ(f->value, VL_STRENGTH_PU1);
        EXPECT_EQ(f->update_action, action_address(ACT_qvksVlFreezeForce));
    }
}

TEST_F(DriverTest, NetDelayOfFiveHidesAThreeTickPulse)
{
    vl_net_rec *n = net(VL_STRENGTH_ST0, ACT_qvksVlResolveDefault);
    vl_driver_rec d{};
    d.net = n;
    d.current = VL_STRENGTH_ST0;
    n->drivers = &d;
    vl_net_set_delay(n, delay({5}));
    d.current = VL_STRENGTH_ST1;
    vl_net_queue(n);
    EXPECT_EQ(run_until(2), 0u);
    d.current = VL_STRENGTH_ST0;
    vl_net_queue(n);
    EXPECT_EQ(run_until(20), 0u);
    EXPECT_TRUE(seen_list.empty());
    EXPECT_EQ(n->value, VL_STRENGTH_ST0);
    // A lasting change arrives after the delay.
    d.current = VL_STRENGTH_ST1;
    vl_net_queue(n);
    EXPECT_EQ(run_until(30), 0u);
    EXPECT_EQ(seen_list, (std::vector<seen>{{26, n, VL_STRENGTH_ST1}}));
}

TEST_F(DriverTest, LinkingDriversStartsTheNetAtX)
{
    vl_net_rec *n = net(VL_STRENGTH_ST0);
    vl_net_rec *slot = n;
    vl_driver_rec *d1 = vl_create_scalar_driver(&slot, 6, 6, nullptr);
    EXPECT_EQ(seen_list, (std::vector<seen>{{0, n, VL_STRENGTH_STX}}));
    EXPECT_EQ(d1->current, VL_STRENGTH_STX);
    vl_driver_rec *d2 = vl_create_scalar_driver(&slot, 3, 3, nullptr);
    EXPECT_EQ(seen_list.size(), 1u);   // already x: only marked
    EXPECT_EQ(n->drivers, d2);
    EXPECT_EQ(d2->next, d1);
    EXPECT_EQ(d2->drive[1], vl_make_strength(1, 3, 3));
    EXPECT_EQ(vl_driver_source(d2)->drive[0], vl_make_strength(0, 3, 3));
    // A net whose first driver is flagged for splitting: the new driver goes
    // to an intermediate net carrying the flagged owner's input trigger.
    struct owner_rec {
        vl_driver_rec driver;
        trigger_rec *input;
    } o{};
    vl_net_rec *m = net(VL_STRENGTH_HIZ);
    o.driver.net = m;
    o.driver.flags = VL_DRIVER_SPLIT_FLAG;
    m->drivers = &o.driver;
    trigger_rec input{automata->trigger_sentinel, action_address(ACT_qvktDummy), nullptr};
    o.input = &input;
    vl_net_rec *ms = m;
    int owner_word = 0;
    vl_driver_rec *d3 = vl_create_scalar_driver(&ms, 6, 6, &owner_word);
    EXPECT_NE(d3->net, m);
    EXPECT_EQ(d3->net->fanout, &input);
    EXPECT_EQ(o.input, nullptr);
    EXPECT_EQ(o.driver.flags & VL_DRIVER_SPLIT, VL_DRIVER_SPLIT);
    EXPECT_EQ(o.driver.owner, &owner_word);
    EXPECT_EQ(d3->flags & VL_DRIVER_ON_SPLIT_NET, VL_DRIVER_ON_SPLIT_NET);
}

// Without the Verilog run time bound, each net body the dispatcher reaches
// stops the run naming it.
TEST_F(DriverTest, UnboundNetBodiesAreReportedByName)
{
    struct {
        int action;
        const char *routine;
    } rows[] = {
        {ACT_qvksVlInit, "vl_net_initial_resolve"},     {ACT_qvksVlResolveDefault, "vl_resolve_default"},
        {ACT_qvksVlResolveDeferred, "vl_resolve_deferred"}, {ACT_qvksVlTempForce, "vl_force_update"},
        {ACT_qvksVlResolveWire, "vl_resolve_wire"},     {ACT_qvksVlResolveNet, "vl_resolve_net"},
        {ACT_qvksVlTempForceDone, "vl_net_select_update"},
    };
    for (auto &r : rows) {
        TearDown();
        SetUp();
        vl_net_action_hooks_reset();
        vl_net_rec *n = net(VL_STRENGTH_ST0, r.action);
        vl_net_queue(n);
        EXPECT_EQ(run_until(1), (uint32_t)RUN_FATAL) << r.routine;
        EXPECT_NE(messages.find(std::string(r.routine) + ": routine not built"), std::string::npos)
            << r.routine << messages;
    }
    // The net delay event, and the scheduler's store before it is bound.
    TearDown();
    SetUp();
    vl_net_action_hooks_reset();
    QvEvent *e = alloc_event(action_address(ACT_qvkeNETDELAY), nullptr);
    e->long_delay = nullptr;
    schedule_event_delay(e, 1, 0);
    EXPECT_EQ(run_until(2), (uint32_t)RUN_FATAL);
    EXPECT_NE(messages.find("vl_net_delay_event: routine not built"), std::string::npos) << messages;
}

}   // namespace

namespace {

// Continuous assignments: from a constant, scalar and vector, with and
// without delay; from a net whose changes wake the assignment; onto a whole
// net.
class ContasgnTest : public DriverTest {
protected:
    void wake(process_rec *p)
    {
        p->next = process_lists[0];
        process_lists[0] = p;
    }
    vl_net_object *object(const char *name, int width, std::vector<vl_net_rec *> *bits = nullptr, uint8_t whole = 0)
    {
        decls.push_back(new vl_net_decl{VL_ACC_NET | ((uint32_t)VL_NET_WIRE << 16), 1, name, 0, 0, whole, 0});
        types.push_back(new type_desc{});
        type_desc *t = types.back();
        t->kind = TD_NET;
        t->direction = -1;
        t->left.w.lo = t->high.w.lo = width - 1;
        td_set_width(t, width);
        objects.push_back(new vl_net_object{});
        vl_net_object *o = objects.back();
        vl_init_net(nullptr, o, decls.back(), t, nullptr, 1);
        if (bits && !whole)
            for (int i = 0; i < width; i++) {
                vl_net_rec *n = vl_net_slots(o)[i].net;
                n->fanout = nullptr;
                trigger_rec *tr = new trigger_rec{automata->trigger_sentinel, action_address(ACT_qvktVcdBit), n};
                triggers.push_back(tr);
                n->fanout = tr;
                n->update_action = action_address(ACT_qvksVlUpdateNet);
                bits->push_back(n);
            }
        return o;
    }
    void TearDown() override
    {
        DriverTest::TearDown();
        for (auto *d : decls)
            delete d;
        for (auto *t : types)
            delete t;
        for (auto *o : objects)
            delete o;
        decls.clear();
        types.clear();
        objects.clear();
    }
    std::vector<vl_net_decl *> decls;
    std::vector<type_desc *> types;
    std::vector<vl_net_object *> objects;
};

void no_link(void *, vl_net_object *, int) {}

TEST_F(ContasgnTest, ConstantsNetsAndWholeNets)
{
    vl_net_object_hooks.link_object = no_link;
    // assign #3 s = 1'b1; assign v = 4'b10z1;
    std::vector<vl_net_rec *> s, v, a, y;
    vl_net_object *os = object("s", 1, &s);
    vl_net_object *ov = object("v", 4, &v);
    process_rec *ps = vl_create_contasgn_fast(0, vl_net_slots(os), os->type, nullptr, "a1", 6, 6, delay({3}), 0);
    process_rec *pv = vl_create_contasgn_fast(0, vl_net_slots(ov), ov->type, nullptr, "a2", 5, 5, nullptr, 0);
    EXPECT_STREQ(ps->name, "#ASSIGN#CONST");
    vl_contasgn_rec *rs = (vl_contasgn_rec *)ps->argument, *rv = (vl_contasgn_rec *)pv->argument;
    rs->constant[0] = 1, rs->constant[1] = 0;
    rv->constant[0] = 0b1001, rv->constant[1] = 0b0010;
    EXPECT_EQ(s[0]->value, VL_STRENGTH_STX);   // linking made the targets x
    seen_list.clear();
    wake(ps);
    wake(pv);
    EXPECT_EQ(run_until(1), 0u);
    EXPECT_EQ(v[0]->value, VL_STRENGTH_PU1);
    EXPECT_EQ(v[1]->value, VL_STRENGTH_HIZ);
    EXPECT_EQ(v[2]->value, VL_STRENGTH_PU0);
    EXPECT_EQ(v[3]->value, VL_STRENGTH_PU1);
    EXPECT_EQ(s[0]->value, VL_STRENGTH_STX);
    EXPECT_EQ(run_until(3), 0u);
    EXPECT_EQ(s[0]->value, VL_STRENGTH_ST1);

    // assign y = a; with a 2-bit net: a change of a wakes the assignment
    // through its bits' triggers and its packed cache.
    vl_net_object *oa = object("a", 2, &a);
    vl_net_object *oy = object("y", 2, &y);
    process_rec *py = vl_create_contasgn_fast(0, vl_net_slots(oy), oy->type, oa, "y_asgn", 6, 6, nullptr, 0);
    EXPECT_STREQ(py->name, "y_asgn");
    ASSERT_NE(oa->packed, nullptr);
    vl_driver_rec da{};
    da.net = a[1];
    da.current = VL_STRENGTH_ST1;
    a[1]->drivers = &da;
    vl_driver_rec da0{};
    da0.net = a[0];
    da0.current = VL_STRENGTH_ST0;
    a[0]->drivers = &da0;
    vl_net_queue(a[0]);
    vl_net_queue(a[1]);
    EXPECT_EQ(run_until(5), 0u);
    EXPECT_EQ(y[0]->value, VL_STRENGTH_ST0);
    EXPECT_EQ(y[1]->value, VL_STRENGTH_ST1);
    da.current = VL_STRENGTH_HIZ;
    vl_net_queue(a[1]);
    EXPECT_EQ(run_until(7), 0u);
    EXPECT_EQ(y[1]->value, VL_STRENGTH_HIZ);

    // A whole net driven from a constant, after a delay.
    vl_net_object *ow = object("w", 33, nullptr, 1);
    vl_net_object *ow_target = ow;
    (void)ow_target;
    process_rec *pw = vl_create_contasgn_fast(1, &ow->bits, ow->type, nullptr, "w", 6, 6, delay({2}), 0);
    vl_contasgn_rec *rw = (vl_contasgn_rec *)pw->argument;
    rw->constant[0] = 5, rw->constant[1] = 0, rw->constant[2] = 1, rw->constant[3] = 0;
    wake(pw);
    EXPECT_EQ(run_until(8), 0u);
    EXPECT_EQ(ow->packed[0], ~0u & 0u);   // still z: value word 0
    EXPECT_EQ(run_until(12), 0u);
    EXPECT_EQ(ow->packed[0], 5u);
    EXPECT_EQ(ow->packed[2], 1u);
    EXPECT_EQ(ow->packed[3], 0u);
    EXPECT_EQ(vl_contasgn_stats.scalar, 1u);
}

}   // namespace

#include "kernel/verilog/vl_gate.h"

namespace {

// Module input port delays: the one-pass trigger puts the input's value on
// the wheel in the port delay's own event; a value still in flight goes
// through the port delay's process and its inertial rule.
TEST_F(DriverTest, PortDelaysInOnePassAndThroughTheirProcess)
{
    struct {
        const char *what;
        uint32_t delay;
        std::vector<std::pair<int64_t, vl_strength>> inputs;   // time, byte
        std::vector<std::pair<int64_t, uint8_t>> port;         // what the port net's chain sees
    } rows[] = {
        {"one pass", 5, {{1, VL_STRENGTH_ST1}}, {{6, VL_STRENGTH_ST1}}},
        {"4095 ticks ahead", 4095, {{1, VL_STRENGTH_ST1}}, {{4096, VL_STRENGTH_ST1}}},
        {"a pulse shorter than the delay", 5, {{1, VL_STRENGTH_ST1}, {3, VL_STRENGTH_ST0}}, {}},
        {"zero delays through the process", 0, {{1, VL_STRENGTH_ST1}}, {{1, VL_STRENGTH_ST1}}},
    };
    for (auto &r : rows) {
        TearDown();
        SetUp();
        vl_net_rec *port = net(VL_STRENGTH_ST0), *in = net(VL_STRENGTH_ST0);
        in->fanout = nullptr;
        vl_driver_rec *d = vl_create_scalar_driver(nullptr, 6, 6, nullptr);
        d->net = in;
        d->current = VL_STRENGTH_ST0;
        in->drivers = d;
        vl_net_rec *ps = port, *is = in;
        vl_mipd_rec *m = vl_create_mipd(&ps, &is, 196);
        port->value = port->driven = VL_STRENGTH_ST0;
        m->gate.drivers[0].current = VL_STRENGTH_ST0;
        seen_list.clear();
        for (auto &s : m->gate.delay->slot)
            s = mk64(r.delay);
        vl_prim_refresh_inputs(&m->gate);
        EXPECT_EQ(m->input_trigger->action,
                  action_address(r.delay ? ACT_qvktVlMIPD1Pass : ACT_qvktVlPrim)) << r.what;
        for (auto &i : r.inputs) {
            ASSERT_EQ(run_until(i.first - 1), 0u) << r.what << messages;
            d->current = i.second;
            vl_net_queue(in);
        }
        EXPECT_EQ(run_until(5000), 0u) << r.what << messages;
        std::vector<std::pair<int64_t, uint8_t>> got;
        for (auto &s : seen_list)
            if (s.net == port)
                got.push_back({s.time, s.value});
        EXPECT_EQ(got, r.port) << r.what;
    }
}

}   // namespace

namespace {

void quiet_link(void *, vl_net_object *, int) {}

// A trireg keeps its charge when its driver lets go, and after its decay
// time (the third delay) the charge decays to x through the charge-decay
// event, with the [DECAY] warning; a driver taking over again ends it.
TEST_F(DriverTest, TriregChargeDecaysThroughItsEvent)
{
    vl_net_object_hooks.link_object = quiet_link;
    vl_net_hooks.describe = [](vl_net_rec *, const char **f, long *l, const char **p) {
        *f = "top.v";
        *l = 7;
        *p = "t";
    };
    vl_net_decl d{VL_ACC_NET | ((uint32_t)VL_NET_TRIREG << 16), 7, "t", 2, 0, 0, 0};
    vl_net_object o{};
    vl_init_net(nullptr, &o, &d, nullptr, delay({1, 1, 10}), 1);
    vl_net_rec *n = vl_net_slots(&o)[0].net;
    trigger_rec obs{automata->trigger_sentinel, action_address(ACT_qvktVcdBit), n};
    n->fanout = &obs;
    vl_driver_rec *drv = vl_create_scalar_driver(&vl_net_slots(&o)[0].net, 6, 6, nullptr);
    n->update_action = action_address(ACT_qvksVlResolveDefault);
    vreg one = value(1), z = value(2);
    vl_drive_scalar_no_delay(drv, &one);
    EXPECT_EQ(run_until(1), 0u);
    EXPECT_EQ(n->value, VL_STRENGTH_ST1);
    vl_drive_scalar_no_delay(drv, &z);
    EXPECT_EQ(run_until(3), 0u);
    EXPECT_EQ(n->value, vl_make_strength(VL_V1, VL_MEDIUM, VL_MEDIUM));   // the charge
    messages.clear();
    EXPECT_EQ(run_until(20), 0u);
    EXPECT_EQ(vl_value_of(n->value), (unsigned)VL_VX);
    EXPECT_NE(messages.find("top.v(7): [DECAY] - Charge on node t has decayed."), std::string::npos) << messages;
    vl_drive_scalar_no_delay(drv, &one);
    EXPECT_EQ(run_until(21), 0u);
    EXPECT_EQ(n->value, VL_STRENGTH_ST1);
}

}   // namespace

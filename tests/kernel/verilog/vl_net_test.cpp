// Net resolution bodies, propagation, trireg charge and decay, switch
// networks, whole nets, the choice of update action and the waiting
// neighbours' faults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/core/action_table.h"
#include "kernel/core/assert_msg.h"
#include "kernel/core/core_message.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/time_wheel.h"
#include "kernel/verilog/vl_gate_eval.h"
#include "kernel/verilog/vl_gate_tables.h"
#include "kernel/verilog/vl_net.h"

namespace {

// Builds small nets, drivers and switches by hand and checks the strength a net settles on. A test
// hangs drivers on a net, may let the kernel choose the net's resolution function and update
// action, then either calls a resolution body directly or queues the net and drains the update
// list with run_updates. Extension fields such as switches have to be in place before the choice
// is made, because the choice depends on them. Kernel messages and scheduled decays land in
// globals that SetUp empties. The fault tests run calls under a guard and look for the failing
// routine's name in the captured text.
std::string messages;
// Appends instead of replacing, so a report that arrives in several pieces can still be searched
// as one string.
void capture(const char *text) { messages += text; }

std::vector<vl_net_rec *> decays;
// Notes the net and does nothing more. No decay event follows by itself, so a test has to call
// vl_charge_decay_event to let the charge run out.
void record_decay(vl_net_rec *net, tvrTime64T) { decays.push_back(net); }
// Gives fixed answers for whichever net is asked about. The "top.v(12)" and "top.n" in the
// expected decay warning come from here.
void describe_net(vl_net_rec *, const char **file, long *line, const char **path)
{
    *file = "top.v";
    *line = 12;
    *path = "top.n";
}

// Owns the nets and drivers its helpers make and frees them in the destructor. Switches, cells and
// links belong to the test that builds them.
class NetTest : public ::testing::Test {
protected:
    // Kernel state is global and outlives a test, so hooks, the scheduler, the action tables and
    // the update list are put back first. Tests compare absolute figures, such as one decay
    // warning, which holds only from a fresh start.
    void SetUp() override
    {
        messages.clear();
        decays.clear();
        core_message_sink = capture;
        report_hooks_reset();
        scheduler_reset();
        dispatcher_reset();
        reset_eval_act_tables();
        init_scheduler();
        vl_net_hooks_reset();
        vl_net_restart_reset();
    }
    void TearDown() override
    {
        core_message_sink = nullptr;
        // Tests install hooks that point into this file, and one of them writes through a pointer
        // to a vector local to its test. Resetting them here keeps such a hook from being called
        // later.
        vl_net_hooks_reset();
    }

    std::vector<vl_net_rec *> nets;
    std::vector<vl_driver_rec *> drivers;

    // Makes an undriven net. The type argument has no effect: a test that wants a wand or trireg
    // passes the type to vl_net_choose_resolution.
    vl_net_rec *net(unsigned type = VL_NET_WIRE)
    {
        vl_net_rec *n = new vl_net_rec{};
        n->value = n->driven = VL_STRENGTH_HIZ;
        // With this flag set, vl_net_select_update may pick one of the specialised actions. A test
        // that clears it gets the general action instead.
        n->flags = VL_NET_NO_CHAIN;
        // A net queued before an action is selected keeps this one, and run_updates then sends it
        // to the default body.
        n->update_action = action_address(ACT_qvksVlInit);
        nets.push_back(n);
        (void)type;
        return n;
    }
    // Puts the driver at the head of the net's list, so drivers stand in reverse order of the
    // calls. Nothing is queued or resolved; the test does that itself.
    vl_driver_rec *drive(vl_net_rec *n, vl_strength b)
    {
        vl_driver_rec *d = new vl_driver_rec{};
        d->net = n;
        d->current = b;
        d->next = n->drivers;
        n->drivers = d;
        drivers.push_back(d);
        return d;
    }
    ~NetTest() override
    {
        for (auto *n : nets)
            delete n;
        for (auto *d : drivers)
            delete d;
    }

    // Runs the update list as the dispatcher would, for the net actions.
    int run_updates()
    {
        int runs = 0;
        // The list ends at a sentinel record, not at null, so the end is recognised by its action.
        // The limit of 1000 stops a switch network whose sides keep waking each other from hanging
        // the test.
        while (signal_update_list->update_action != action_address(ACT_qvksSENTINEL) && runs < 1000) {
            // Every entry before the sentinel is taken for a net record, so a test that calls this
            // may queue nothing but nets.
            vl_net_rec *n = (vl_net_rec *)signal_update_list;
            signal_update_list = (signal_head *)n->update_link;
            // If the removed net was the last entry, the append pointer still aims at its link
            // field. It must go back to the list head, or the next append would write into a net
            // that has left the list and be lost.
            if (signal_update_append == (signal_head **)&n->update_link)
                signal_update_append = &signal_update_list;
            // A null link is how the tests recognise a net that is not queued. It is cleared after
            // the successor has been read and before the body runs, so the body can queue this net
            // again.
            n->update_link = nullptr;
            // Three actions are matched by address. Whatever is left, including the initial action
            // and ACT_qvksVlUpdateNet, runs the default body.
            void *a = n->update_action;
            if (a == action_address(ACT_qvksVlResolveDeferred))
                vl_resolve_deferred(n);
            else if (a == action_address(ACT_qvksVlResolveWire))
                vl_resolve_wire(n);
            else if (a == action_address(ACT_qvksVlResolveNet))
                vl_resolve_net(n);
            else
                vl_resolve_default(n);
            runs++;
        }
        return runs;
    }
};

// Calls the wire body directly, with no function chosen and no queueing, so the strength rules are
// tested alone.
TEST_F(NetTest, PlainWireResolution)
{
    // The stronger driver wins, so St0 beats Pu1. Equal strengths with opposite values give StX,
    // and HiZ drivers add nothing. A net with no drivers is HiZ.
    struct { std::vector<vl_strength> d; vl_strength want; } cases[] = {
        {{}, VL_STRENGTH_HIZ},
        {{VL_STRENGTH_HIZ, VL_STRENGTH_HIZ}, VL_STRENGTH_HIZ},
        {{VL_STRENGTH_HIZ, VL_STRENGTH_PU1}, VL_STRENGTH_PU1},
        {{VL_STRENGTH_ST0, VL_STRENGTH_PU1}, VL_STRENGTH_ST0},
        {{VL_STRENGTH_ST0, VL_STRENGTH_ST1, VL_STRENGTH_HIZ}, VL_STRENGTH_STX},
    };
    for (auto &c : cases) {
        vl_net_rec *n = net();
        for (auto b : c.d)
            drive(n, b);
        vl_resolve_wire(n);
        EXPECT_EQ(n->value, c.want);
        EXPECT_EQ(n->driven, c.want);
        // Resolving must not leave the net on the update list.
        EXPECT_EQ(n->update_link, nullptr);
    }
}

// The action depends on the net's type, its drivers, its trigger chain and any force. The cases
// check which action is picked, which result the body gives, or both.
TEST_F(NetTest, ResolutionFunctionsAndTheActionChosen)
{
    vl_net_rec *a = net();
    drive(a, VL_STRENGTH_ST0);
    drive(a, VL_STRENGTH_ST1);
    // As a wand, St0 and St1 resolve to St0, where the wire body would give StX. That takes a
    // resolution function, hence ACT_qvksVlResolveNet.
    vl_net_choose_resolution(a, VL_NET_WAND);
    vl_net_select_update(a);
    EXPECT_EQ(a->update_action, action_address(ACT_qvksVlResolveNet));
    vl_resolve_net(a);
    EXPECT_EQ(a->value, VL_STRENGTH_ST0);

    vl_net_rec *w = net();
    drive(w, VL_STRENGTH_ST0);
    drive(w, VL_STRENGTH_ST1);
    // The same two drivers on a plain wire get the wire body, which needs no function of its own.
    vl_net_choose_resolution(w, VL_NET_WIRE);
    vl_net_select_update(w);
    EXPECT_EQ(w->update_action, action_address(ACT_qvksVlResolveWire));

    vl_net_rec *one = net();
    drive(one, VL_STRENGTH_PU1);
    vl_net_choose_resolution(one, VL_NET_WIRE);
    EXPECT_EQ(one->ext, nullptr);   // a single plain driver needs no function
    vl_net_select_update(one);
    EXPECT_EQ(one->update_action, action_address(ACT_qvksVlUpdateNet));

    // a net with a trigger chain at initialisation takes the general action
    vl_net_rec *chained = net();
    // Clearing the flags removes VL_NET_NO_CHAIN. The single Pu1 driver would otherwise earn the
    // short action, as it did for the net before.
    chained->flags = 0;
    drive(chained, VL_STRENGTH_PU1);
    vl_net_select_update(chained);
    EXPECT_EQ(chained->update_action, action_address(ACT_qvksVlResolveDefault));

    // a net under a kernel force keeps its action
    vl_net_rec *forced = net();
    forced->update_action = action_address(ACT_qvksVlFreezeForce);
    vl_net_select_update(forced);
    EXPECT_EQ(forced->update_action, action_address(ACT_qvksVlFreezeForce));

    vl_net_rec *t0 = net();
    // A tri0 net needs an extension even without drivers, because its function has to supply the
    // Pu0 that an undriven wire would not have.
    vl_net_choose_resolution(t0, VL_NET_TRI0);
    ASSERT_NE(t0->ext, nullptr);
    vl_resolve_default(t0);
    EXPECT_EQ(t0->value, VL_STRENGTH_PU0);
    vl_net_rec *s1 = net();
    drive(s1, VL_STRENGTH_ST0);
    // The supply outweighs the St0 driver, so the net keeps the supply value whatever that driver
    // says.
    vl_net_choose_resolution(s1, VL_NET_SUPPLY1);
    vl_resolve_default(s1);
    EXPECT_EQ(s1->value, 0xFD);
}

// Follows a trireg from driven, to holding its charge, to decayed, and back to driven. The decay
// is scheduled through a hook and fired by hand, so no simulated time has to pass.
TEST_F(NetTest, TriregKeepsItsChargeAndDecaysOnce)
{
    vl_net_hooks.schedule_charge_decay = record_decay;
    vl_net_hooks.describe = describe_net;
    vl_net_rec *n = net();
    vl_driver_rec *d = drive(n, VL_STRENGTH_ST1);
    vl_net_choose_resolution(n, VL_NET_TRIREG);
    // The extension comes from choosing the trireg function, so the charge strength can be set
    // only after that call.
    n->ext->charge_strength = VL_MEDIUM;
    // This first resolution, with the driver active, gives the net the 1 that it later holds as
    // charge.
    vl_resolve_default(n);
    EXPECT_EQ(n->value, VL_STRENGTH_ST1);
    EXPECT_TRUE(decays.empty());
    // the driver lets go: the charge stays at medium strength
    d->current = VL_STRENGTH_HIZ;
    vl_resolve_default(n);
    EXPECT_STREQ(vl_strength_to_string(n->value), "Me1");
    EXPECT_TRUE(decays.empty());   // no decay time

    vl_net_rec *t = net();
    vl_driver_rec *td = drive(t, VL_STRENGTH_ST0);
    vl_net_choose_resolution(t, VL_NET_TRIREG);
    t->ext->charge_strength = VL_LARGE;
    // This flag is what makes the next undriven resolution schedule a decay. The net above lacked
    // it and scheduled none.
    t->flags |= VL_NET_DECAYS;
    vl_resolve_default(t);
    td->current = VL_STRENGTH_HIZ;
    vl_resolve_default(t);
    EXPECT_STREQ(vl_strength_to_string(t->value), "La0");
    ASSERT_EQ(decays.size(), 1u);
    // The event queues the net and leaves its value alone. The change from La0 to LaX, and the
    // warning, come when the update runs.
    vl_charge_decay_event(t);
    EXPECT_NE(t->update_link, nullptr);
    run_updates();
    EXPECT_STREQ(vl_strength_to_string(t->value), "LaX");
    EXPECT_NE(messages.find("top.v(12): [DECAY] - Charge on node top.n has decayed."), std::string::npos) << messages;
    EXPECT_EQ(vl_net_stats.decay_warnings, 1u);
    vl_resolve_default(t);   // stays x, no second warning
    EXPECT_EQ(vl_net_stats.decay_warnings, 1u);
    // a driver takes over again
    td->current = VL_STRENGTH_ST1;
    vl_resolve_default(t);
    EXPECT_EQ(t->value, VL_STRENGTH_ST1);
    EXPECT_FALSE(t->flags & VL_NET_DECAYED);

    // +nowarnDECAY
    vl_warn_decay = 0;
    vl_net_rec *q = net();
    drive(q, VL_STRENGTH_HIZ);
    vl_net_choose_resolution(q, VL_NET_TRIREG);
    // Sets up the state of a net that was driven to 1 and has since decayed, without going through
    // the steps. The next resolution then turns the charge to x.
    q->driven = VL_STRENGTH_ST1;
    q->flags |= VL_NET_DECAYS | VL_NET_DECAYED;
    vl_resolve_default(q);
    EXPECT_EQ(vl_value_of(q->value), (unsigned)VL_VX);
    // The count stays at 1 although q went to x, because vl_warn_decay is off.
    EXPECT_EQ(vl_net_stats.decay_warnings, 1u);
}

// Joins two nets by one switch, lets both settle, then opens the switch and checks that the far
// side falls back to its own driver.
TEST_F(NetTest, SwitchNetworks)
{
    // St1 through a tran beats Pu0 on the other side. Through an rtran it arrives weakened to Pu1.
    // St1 against St0 leaves both sides at StX.
    struct { unsigned kind; vl_strength a_driver, b_driver, want_a, want_b; } cases[] = {
        {VL_GK_TRAN, VL_STRENGTH_ST1, VL_STRENGTH_PU0, VL_STRENGTH_ST1, VL_STRENGTH_ST1},
        {VL_GK_TRAN, 0xFD, VL_STRENGTH_HIZ, 0xFD, VL_STRENGTH_ST1},           // supply arrives strong
        {VL_GK_RTRAN, VL_STRENGTH_ST1, VL_STRENGTH_HIZ, VL_STRENGTH_ST1, VL_STRENGTH_PU1},
        {VL_GK_TRAN, VL_STRENGTH_ST1, VL_STRENGTH_ST0, VL_STRENGTH_STX, VL_STRENGTH_STX},
    };
    for (auto &c : cases) {
        vl_net_rec *a = net(), *b = net();
        drive(a, c.a_driver);
        drive(b, c.b_driver);
        vl_switch_rec *sw = new vl_switch_rec{{a, b}, nullptr, 0, VL_V1, VL_V1, (uint8_t)c.kind, 0};
        // One switch needs two cells, one on the list of either net, so that resolving either side
        // finds the other.
        vl_switch_cell *ca = new vl_switch_cell{nullptr, sw}, *cb = new vl_switch_cell{nullptr, sw};
        vl_net_extension(a)->switches = ca;
        vl_net_extension(b)->switches = cb;
        vl_net_choose_resolution(a, VL_NET_WIRE);
        vl_net_choose_resolution(b, VL_NET_WIRE);
        vl_net_select_update(a);
        vl_net_select_update(b);
        // Switches call for the default body even though the net has a single driver and no
        // trigger chain.
        EXPECT_EQ(a->update_action, action_address(ACT_qvksVlResolveDefault));
        vl_net_queue(a);
        vl_net_queue(b);
        // Two runs are the least, one for either net. More may follow when a change on one side
        // queues the other again.
        EXPECT_GE(run_updates(), 2);
        EXPECT_EQ(a->value, c.want_a) << vl_strength_to_string(a->value);
        EXPECT_EQ(b->value, c.want_b) << vl_strength_to_string(b->value);
        // the switch opens: each side keeps its own driver
        sw->control = VL_V0;
        // Writing the control field directly wakes nobody, so both nets have to be queued by hand.
        vl_net_queue(a);
        vl_net_queue(b);
        run_updates();
        // In the first row b drops from St1 back to its own Pu0; in the second it returns to HiZ.
        EXPECT_EQ(b->value, c.b_driver);
        // The extensions still point at these cells, so neither net may be resolved after this.
        // The update list was drained above.
        delete ca;
        delete cb;
        delete sw;
    }
}

// A whole net keeps its value in two words, aval first and then bval. A bit with aval 0 and bval 1
// is z, and one with both set is x.
TEST_F(NetTest, WholeNetResolution)
{
    uint32_t value[2] = {0, 0x3F};   // six bits, all z
    vl_whole_net_rec w{};
    w.width = 6;
    w.value = value;
    // driver a: 0b0101zz (aval 010100, bval 000011); driver b: zz11x0
    uint32_t a[2] = {0x14, 0x03}, b[2] = {0x0E, 0x32}, z[2] = {0, 0x3F};
    // The records are built from the back, so that each can name its successor: da leads to dz,
    // and dz to db.
    vl_whole_driver_rec db{nullptr, nullptr, &w, b, nullptr, nullptr};
    vl_whole_driver_rec dz{nullptr, &db, &w, z, nullptr, nullptr};
    vl_whole_driver_rec da{nullptr, &dz, &w, a, nullptr, nullptr};
    w.drivers = &dz;   // an all-z driver is skipped; one left is copied
    dz.next = &db;
    db.next = nullptr;
    // The result tells whether the value changed: 64 here, and 0 on the repeat below, where the
    // value already equals driver b.
    EXPECT_EQ(vl_resolve_atomic(&w), 64u);
    EXPECT_EQ(value[0], b[0]);
    EXPECT_EQ(value[1], b[1]);
    EXPECT_EQ(vl_resolve_atomic(&w), 0u);
    // Starting at da puts three drivers on the net, so the bits of a and b now have to be
    // combined.
    w.drivers = &da;
    EXPECT_EQ(vl_resolve_atomic(&w), 64u);
    // bit by bit: 5 z/0 ->0, 4 z/1 ->1, 3 0/1 ->x, 2 1/1 ->1, 1 z/x ->x, 0 z/0 ->0
    EXPECT_EQ(value[0], 0x1Eu);
    // Bits 3 and 1 are x, which sets them in both words. Bits 4 and 2 are 1 and appear in aval
    // alone, hence 0x1E and 0x0A.
    EXPECT_EQ(value[1], 0x0Au);
    w.drivers = nullptr;
    EXPECT_EQ(vl_resolve_atomic(&w), 64u);
    EXPECT_EQ(value[0], 0u);
    // Without drivers the six bits return to z. The bits of the word above the width stay clear.
    EXPECT_EQ(value[1], 0x3Fu);
}

// The order of the list matters here: a net queued by a gate output goes in front of one queued
// earlier.
TEST_F(NetTest, QueueingAndGateOutput)
{
    vl_net_rec *a = net(), *b = net();
    vl_net_queue(a);
    vl_net_queue(a);   // once only
    vl_driver_rec *d = drive(b, VL_STRENGTH_HIZ);
    vl_gate_output(d, VL_STRENGTH_ST1);
    EXPECT_EQ(signal_update_list, (signal_head *)b);   // gate outputs go to the head
    EXPECT_EQ(b->update_link, a);
    EXPECT_EQ(d->current, VL_STRENGTH_ST1);
    // One run for b and one for a. Had the second vl_net_queue(a) added another entry, the count
    // would differ.
    EXPECT_EQ(run_updates(), 2);
    EXPECT_EQ(b->value, VL_STRENGTH_ST1);
    vl_gate_output(d, VL_STRENGTH_ST1);   // unchanged: nothing queued
    EXPECT_EQ(run_updates(), 0);
}

// The first initial resolve hands the net to a hook and leaves its value alone. The second selects
// the action and resolves.
TEST_F(NetTest, InitialisationPassThenFirstCycle)
{
    std::vector<vl_net_rec *> deferred;
    // The hook is a plain function pointer, so its lambda cannot capture. It reaches the local
    // vector through this static pointer.
    static std::vector<vl_net_rec *> *list;
    list = &deferred;
    vl_net_hooks.defer_initial = [](vl_net_rec *n) { list->push_back(n); };
    vl_net_rec *n = net();
    drive(n, VL_STRENGTH_ST0);
    drive(n, VL_STRENGTH_PU1);
    vl_net_choose_resolution(n, VL_NET_WIRE);
    vl_net_initial_resolve(n);
    EXPECT_EQ(deferred.size(), 1u);
    EXPECT_EQ(n->value, VL_STRENGTH_HIZ);
    vl_net_initial_resolve(n);
    EXPECT_EQ(n->update_action, action_address(ACT_qvksVlResolveWire));
    // St0 outweighs Pu1, so this value also shows that both drivers were taken into account.
    EXPECT_EQ(n->value, VL_STRENGTH_ST0);
}

// Pairs the name expected in the fault text with a call that must arrive at that routine.
struct fault_case {
    const char *routine;
    void (*call)(vl_net_rec *net);
};

// With the hooks left as vl_net_hooks_reset sets them, reaching one of these routines ends in a
// fatal message with its name. Each case prepares just enough of a net to get there.
TEST_F(NetTest, WaitingNeighboursReportTheFault)
{
    static vl_net_rec *subject;
    const fault_case cases[] = {
        {"queue_signal_update", [](vl_net_rec *n) { n->vhdl_driven = (signal_rec *)n; vl_net_queue(n); }},
        {"vl_vhdl_reader_update", [](vl_net_rec *n) {
             // The link is static because the extension keeps its address after the lambda has
             // returned. A fresh net is HiZ, so propagating St1 is a change the reader must hear
             // of.
             static vl_vhdl_link r{nullptr, nullptr, VL_KIND_STD_LOGIC};
             vl_net_extension(n)->vhdl_readers = &r;
             vl_net_propagate(n, VL_STRENGTH_ST1);
         }},
        {"vl_vhdl_signal_value", [](vl_net_rec *n) {
             static vl_vhdl_link r{nullptr, nullptr, VL_KIND_BIT};
             vl_net_extension(n)->vhdl_drivers = &r;
             // The call above has created the extension, so n->ext can be used here.
             n->ext->resolve = vl_resolve_fn_standard;
             vl_resolve_default(n);
         }},
        {"vl_net_delay", [](vl_net_rec *n) {
             static void *cell = nullptr;
             vl_net_extension(n)->delay_cell = &cell;
             vl_resolve_default(n);
         }},
        {"vl_schedule_charge_decay", [](vl_net_rec *n) {
             vl_net_extension(n)->resolve = vl_resolve_fn_trireg;
             n->flags |= VL_NET_DECAYS;
             // Last driven to 1 and now carrying a medium charge, the net has something to lose,
             // which leads to the scheduling routine.
             n->driven = VL_STRENGTH_ST1;
             vl_net_propagate(n, vl_make_strength(VL_V1, VL_MEDIUM, VL_MEDIUM));
         }},
        {"vl_net_describe", [](vl_net_rec *n) {
             vl_net_extension(n)->resolve = vl_resolve_fn_trireg;
             // The net is marked as already decayed, so resolving it turns the charge to x. The
             // warning then needs the net's description.
             n->flags |= VL_NET_DECAYS | VL_NET_DECAYED;
             n->driven = VL_STRENGTH_ST1;
             vl_resolve_default(n);
         }},
        {"vl_net_defer_initial", [](vl_net_rec *n) { vl_net_initial_resolve(n); }},
        {"vl_net_driver_activity", [](vl_net_rec *n) {
             static trigger_rec t{nullptr, nullptr, nullptr};
             t.action = action_address(ACT_qvktContention);
             n->fanout = &t;
             // Clears VL_NET_NO_CHAIN so that the trigger chain is looked at. The propagated value
             // equals the old one, so driver activity alone must reach the contention trigger.
             n->flags = 0;
             vl_net_propagate(n, n->value);
         }},
    };
    for (const fault_case &c : cases) {
        messages.clear();
        // A new net for each case keeps the extension, flags and triggers of one from steering the
        // next.
        subject = net();
        static void (*call)(vl_net_rec *);
        // Assigned apart from the declaration, because a static initialiser runs once and would
        // keep the first case's call for the whole loop.
        call = c.call;
        // The guard turns the fatal exit into a status, so the loop goes on. A routine that
        // returned normally would give 0 and fail the check.
        int status = fail_guard_try([](void *) -> int { call(subject); return 0; }, nullptr);
        EXPECT_EQ(status, FAIL_FATAL) << c.routine;
        EXPECT_NE(messages.find(std::string(c.routine) + ": routine not built"), std::string::npos)
            << c.routine << ": " << messages;
        subject->fanout = nullptr;
    }
}

}  // namespace

#include "kernel/verilog/vl_prim_hooks.h"

namespace {

// The same check for the primitive hooks, which SetUp does not reset, so the test does it first.
TEST_F(NetTest, WaitingPrimitiveRoutinesReportTheFault)
{
    vl_prim_hooks_reset();
    static vl_net_rec *n;
    n = net();
    static vl_driver_rec *d;
    d = drive(n, VL_STRENGTH_HIZ);
    // Stands in as a delay record. Its address is not null, which sends the output to the
    // scheduling routine.
    static int delay_record;
    const fault_case cases[] = {
        {"vl_schedule_output", [](vl_net_rec *) { vl_gate_output_delayed(d, VL_STRENGTH_ST1, &delay_record); }},
        {"vl_attach_switch", [](vl_net_rec *x) { vl_prim_hooks.attach_switch(nullptr, x); }},
        {"vl_create_mipd", [](vl_net_rec *x) { vl_prim_hooks.create_mipd(x, x, 196); }},
        {"vl_prim_refresh_inputs", [](vl_net_rec *) { vl_prim_hooks.prim_refresh_inputs(nullptr); }},
        {"udp_set_delays", [](vl_net_rec *) { vl_prim_hooks.udp_set_delays(nullptr, 0, nullptr, 0); }},
        {"vl_connect_udp_terminals", [](vl_net_rec *) { vl_prim_hooks.connect_udp_terminals(nullptr, nullptr); }},
    };
    for (const fault_case &c : cases) {
        messages.clear();
        static void (*call)(vl_net_rec *);
        call = c.call;
        int status = fail_guard_try([](void *) -> int { call(n); return 0; }, nullptr);
        EXPECT_EQ(status, FAIL_FATAL) << c.routine;
        EXPECT_NE(messages.find(std::string(c.routine) + ": routine not built"), std::string::npos) << c.routine;
    }
    // without a delay record the output goes straight to the driver
    vl_gate_output_delayed(d, VL_STRENGTH_ST1, nullptr);
    EXPECT_EQ(d->current, VL_STRENGTH_ST1);
    EXPECT_EQ(signal_update_list, (signal_head *)n);
}

}  // namespace

namespace {

// Turning off a tranif must wake both nets. Otherwise b, which has no driver, would keep the St1
// it received through the switch.
TEST_F(NetTest, ATranifWhoseControlFallsIsolatesTheNets)
{
    vl_net_rec *a = net(), *b = net();
    drive(a, VL_STRENGTH_ST1);
    vl_switch_rec sw{{a, b}, nullptr, 0, 3, 3, (uint8_t)VL_GK_TRANIF1, 0};
    vl_switch_cell ca{nullptr, &sw}, cb{nullptr, &sw};
    vl_net_extension(a)->switches = &ca;
    vl_net_extension(b)->switches = &cb;
    vl_net_choose_resolution(a, VL_NET_WIRE);
    vl_net_choose_resolution(b, VL_NET_WIRE);
    sw.control = sw.new_control = VL_V1;
    // Queueing a is enough: b gets its St1 by way of the switch.
    vl_net_queue(a);
    run_updates();
    EXPECT_EQ(b->value, VL_STRENGTH_ST1);
    // same control again: nothing to wake
    EXPECT_EQ(vl_switch_control_change(&sw, VL_V1, 0, 0), 0);
    // the process wakes (after the fall delay) and both nets resolve apart
    sw.new_control = (uint8_t)vl_switch_control(VL_GK_TRANIF1, VL_V0);
    // Takes over the control value prepared in new_control and queues the nets at both ends.
    vl_switch_woken(&sw);
    EXPECT_EQ(sw.control, VL_V0);
    EXPECT_NE(a->update_link, nullptr);
    EXPECT_NE(b->update_link, nullptr);
    run_updates();
    EXPECT_EQ(a->value, VL_STRENGTH_ST1);
    // Cut off from a and without a driver of its own, b falls to HiZ.
    EXPECT_EQ(b->value, VL_STRENGTH_HIZ);
}

}  // namespace

namespace {

// The force value comes from the driven field for the two force actions, and from the extension's
// resolved field in the default body.
TEST_F(NetTest, ForcedNets)
{
    vl_net_rec *n = net();
    n->driven = VL_STRENGTH_ST0;   // the force value
    n->update_action = action_address(ACT_qvksVlTempForce);
    vl_force_update(n);
    EXPECT_EQ(n->value, VL_STRENGTH_ST0);
    // A temporary force moves on to a done state once applied. The freeze force below keeps its
    // action.
    EXPECT_EQ(n->update_action, action_address(ACT_qvksVlTempForceDone));
    vl_net_rec *f = net();
    f->driven = VL_STRENGTH_ST1;
    f->update_action = action_address(ACT_qvksVlFreezeForce);
    vl_force_update(f);
    EXPECT_EQ(f->value, VL_STRENGTH_ST1);
    EXPECT_EQ(f->update_action, action_address(ACT_qvksVlFreezeForce));
    // forced: the default body takes the force value, whatever drives
    vl_net_rec *d = net();
    drive(d, VL_STRENGTH_ST0);
    drive(d, VL_STRENGTH_ST0);
    // With two drivers this call creates the extension the force fields live in. A single plain
    // driver would leave ext null.
    vl_net_choose_resolution(d, VL_NET_WIRE);
    static int force_record;
    d->ext->force = &force_record;
    // Pu1 is weaker than the two St0 drivers, so it could not win by resolution. Seeing it on the
    // net proves that the force was used.
    d->ext->resolved = VL_STRENGTH_PU1;
    vl_resolve_default(d);
    EXPECT_EQ(d->value, VL_STRENGTH_PU1);
}

}  // namespace

namespace {

// Checks that the undriven side follows when the other side alone is queued.
TEST_F(NetTest, ANetworkFollowsOneSideAlone)
{
    vl_net_rec *a = net(), *b = net();
    vl_driver_rec *d = drive(a, VL_STRENGTH_ST1);
    vl_switch_rec sw{{a, b}, nullptr, 0, VL_V1, VL_V1, (uint8_t)VL_GK_TRAN, 0};
    vl_switch_cell ca{nullptr, &sw}, cb{nullptr, &sw};
    vl_net_extension(a)->switches = &ca;
    vl_net_extension(b)->switches = &cb;
    vl_net_choose_resolution(a, VL_NET_WIRE);
    vl_net_choose_resolution(b, VL_NET_WIRE);
    vl_net_queue(a);
    vl_net_queue(b);
    run_updates();
    EXPECT_EQ(b->value, VL_STRENGTH_ST1);
    // only the driven side is queued: the other side follows it
    const vl_strength next[] = {VL_STRENGTH_ST0, VL_STRENGTH_HIZ, VL_STRENGTH_PU1};
    // HiZ is the telling step: b still holds St0 from the step before, and that old value must not
    // come back through the switch and keep both nets at 0.
    for (vl_strength v : next) {
        d->current = v;
        vl_net_queue(a);
        run_updates();
        EXPECT_EQ(a->value, v) << vl_strength_to_string(a->value);
        EXPECT_EQ(b->value, v) << vl_strength_to_string(b->value);
    }
}

}  // namespace

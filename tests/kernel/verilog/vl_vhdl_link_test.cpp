// VHDL signals and Verilog nets through the kernel's link: readers of a
// net follow its value as their kind sees it, port sources read it, VHDL
// drivers and joined signals reach its resolution, and the initialisation
// pass defers the nets it touches until the run.
#include "kernel/core/core_fixture.h"

#include <string>
#include <utility>
#include <vector>

#include "design_kit.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/kernel_run.h"
#include "kernel/verilog/vl_net_bind.h"
#include "kernel/verilog/vl_vhdl_link.h"

namespace {

using times = std::vector<std::pair<int64_t, std::string>>;

// Nets, links and connections are built by hand instead of loaded from a design. A test either
// calls a resolve or trigger function directly and looks at the records, or schedules callbacks
// with kit_at and lets the kernel run up to a given time.
class VhdlLinkTest : public CoreTest {
protected:
    void SetUp() override
    {
        // The resets come before the binding, so the tests call through hooks installed here and
        // not ones left by another test.
        CoreTest::SetUp();
        kit_reset();
        vl_net_hooks_reset();
        kernel_init_hooks_reset();
        vl_deferred_nets_reset();
        vl_net_bind_kernel();
        // Puts the tests past the initialisation pass; the one test about that pass sets the flag
        // back to 0 itself.
        signals_initialised = 1;
    }
    void TearDown() override
    {
        signals_initialised = 0;
        vl_deferred_nets_reset();
        kernel_init_hooks_reset();
        vl_net_hooks_reset();
        kit_reset();
        CoreTest::TearDown();
    }
    vl_net_rec *new_net(vl_strength value)
    {
        // Clearing the record leaves its drivers and link fields null, so a new net is undriven
        // and not queued. With value and driven alike it looks settled at the given strength.
        vl_net_rec *n = (vl_net_rec *)core_nofree_alloc(sizeof(vl_net_rec));
        *n = {};
        n->value = n->driven = value;
        n->flags = VL_NET_NO_CHAIN;
        // The update action also tells a reader whether the net is forced, so tests change this
        // field to switch the net's state.
        n->update_action = action_address(ACT_qvksVlResolveDefault);
        return n;
    }
    // Puts the new node in front of next, so nested calls give a list in the order written:
    // link(r, .., link(b, ..)) is r, then b.
    vl_vhdl_link *link(signal_rec *s, unsigned kind, vl_vhdl_link *next = nullptr)
    {
        vl_vhdl_link *l = (vl_vhdl_link *)core_nofree_alloc(sizeof(vl_vhdl_link));
        *l = {next, s, kind};
        return l;
    }
    vl_connection_rec *connection(vl_net_rec *net, unsigned kind)
    {
        vl_connection_rec *c = (vl_connection_rec *)core_nofree_alloc(sizeof(vl_connection_rec));
        *c = {};
        c->kind = 1;
        c->reader_kind = (uint16_t)kind;
        c->net = net;
        return c;
    }
    signal_rec *sl(uint8_t v) { return kit_byte_signal(kit_std_logic_type(), FLAG_IGNORE_ACTIVITY, v); }
    signal_rec *bit(uint8_t v) { return kit_byte_signal(kit_bit_type(), FLAG_IGNORE_ACTIVITY, v); }
};

struct reader_case {
    unsigned kind;
    vl_strength net_byte;
    uint8_t expected;
};

TEST_F(VhdlLinkTest, PortSourceReadsTheNetAsItsKindSeesIt)
{
    const vl_strength weak0 = vl_make_strength(VL_V0, VL_WEAK, VL_WEAK);
    // A bit has no value for high impedance or unknown, so both read as 0. A weak 0 reads as 'L'
    // in std_logic, while a byte reader gets the strength byte unchanged.
    const reader_case cases[] = {
        {VL_KIND_STD_LOGIC, VL_STRENGTH_ST1, STD_1}, {VL_KIND_STD_LOGIC, VL_STRENGTH_ST0, STD_0},
        {VL_KIND_STD_LOGIC, VL_STRENGTH_HIZ, STD_Z}, {VL_KIND_STD_LOGIC, VL_STRENGTH_STX, STD_X},
        {VL_KIND_STD_LOGIC, weak0, STD_L},           {VL_KIND_BIT, VL_STRENGTH_ST1, 1},
        {VL_KIND_BIT, VL_STRENGTH_ST0, 0},           {VL_KIND_BIT, VL_STRENGTH_HIZ, 0},
        {VL_KIND_BIT, VL_STRENGTH_STX, 0},           {VL_KIND_BYTE, weak0, weak0},
    };
    for (const reader_case &c : cases) {
        vl_net_rec *n = new_net(c.net_byte);
        signal_connection *sc = (signal_connection *)connection(n, c.kind);
        EXPECT_EQ(signal_update_hooks.vl_net_value_for_reader(sc), c.expected)
            << c.kind << " " << (int)c.net_byte;
    }
}

TEST_F(VhdlLinkTest, PortSourceOfAForcedNetReadsTheValueBeforeTheForce)
{
    // Forced to 1 over a net that resolved to 0: the reader keeps 0.
    for (int action : {ACT_qvksVlTempForce, ACT_qvksVlFreezeForce}) {
        // The value from before the force is in the extension: value says 1, resolved says 0, and
        // the reader gets '0'. Once the action is the default one again, the same net reads '1'.
        vl_net_rec *n = new_net(VL_STRENGTH_ST1);
        vl_net_extension(n)->resolved = VL_STRENGTH_ST0;
        n->update_action = action_address(action);
        vl_driver_rec d = {};
        d.net = n;
        d.current = VL_STRENGTH_HIZ;
        // No extension is set up for this net, so the reader falls back on its driver, which is at
        // high impedance: 'Z' comes back although value says 1.
        vl_net_rec *plain = new_net(VL_STRENGTH_ST1);
        plain->update_action = action_address(action);
        plain->drivers = &d;
        EXPECT_EQ(signal_update_hooks.vl_net_value_for_reader((signal_connection *)connection(n, VL_KIND_STD_LOGIC)), STD_0);
        EXPECT_EQ(signal_update_hooks.vl_net_value_for_reader((signal_connection *)connection(plain, VL_KIND_STD_LOGIC)), STD_Z);
        n->update_action = action_address(ACT_qvksVlResolveDefault);
        EXPECT_EQ(signal_update_hooks.vl_net_value_for_reader((signal_connection *)connection(n, VL_KIND_STD_LOGIC)), STD_1);
    }
}

TEST_F(VhdlLinkTest, SignalWithANetPortSourceTakesTheNetsValueInTheUpdate)
{
    vl_net_rec *n = new_net(VL_STRENGTH_HIZ);
    signal_rec *s = sl(STD_U);
    s->port_sources = connection(n, VL_KIND_STD_LOGIC);
    std::vector<kit_event> *events = kit_watch(s);
    // Static because the callbacks are lambdas without captures, which cannot reach the test's
    // ordinary locals.
    static vl_net_rec *net;
    static signal_rec *sig;
    net = n;
    sig = s;
    // Writing value alone tells nobody, so the callback also queues the signal, whose update then
    // reads the net through its port source. The net is at 'Z' from the start while s holds 'U',
    // yet the first event comes at 5, as nothing here queues s earlier.
    kit_at(5, [](void *) { net->value = VL_STRENGTH_ST1; queue_signal_update(sig); }, nullptr);
    kit_at(9, [](void *) { net->value = VL_STRENGTH_HIZ; queue_signal_update(sig); }, nullptr);
    kit_finish();
    EXPECT_EQ(kit_run_until(20), 0u);
    EXPECT_EQ(kit_times(*events), (times{{5, "1"}, {9, "Z"}}));
}

TEST_F(VhdlLinkTest, ReadersFollowTheNetAndIgnoreStrengthOnlyChanges)
{
    static vl_net_rec *n;
    n = new_net(VL_STRENGTH_ST0);
    signal_rec *r = sl(STD_0), *b = bit(0);
    vl_net_extension(n)->vhdl_readers = link(r, VL_KIND_STD_LOGIC, link(b, VL_KIND_BIT));
    std::vector<kit_event> *rs = kit_watch(r), *bs = kit_watch(b);
    const std::pair<int64_t, vl_strength> steps[] = {
        {5, VL_STRENGTH_ST1},
        {7, vl_make_strength(VL_V1, VL_PULL, VL_PULL)},   // 'H', still 1 as a bit
        {9, vl_make_strength(VL_V1, VL_STRONG, VL_STRONG)},
        {11, VL_STRENGTH_HIZ},
    };
    for (auto [time, byte] : steps) {
        // The callback runs later, in kit_run_until, when the loop variable is gone, so each byte
        // gets a cell that outlives the loop.
        vl_strength *cell = (vl_strength *)core_nofree_alloc(sizeof(vl_strength));
        *cell = byte;
        kit_at(time, [](void *p) { vl_net_propagate(n, *(vl_strength *)p); }, cell);
    }
    kit_finish();
    EXPECT_EQ(kit_run_until(20), 0u);
    EXPECT_EQ(kit_times(*rs), (times{{5, "1"}, {7, "H"}, {9, "1"}, {11, "Z"}}));
    // The bit reads 1 at 5, 7 and 9, so the strength changes at 7 and 9 give it no event; high
    // impedance at 11 reads as 0 and does.
    EXPECT_EQ(kit_times(*bs), (times{{5, "1"}, {11, "0"}}));
}

TEST_F(VhdlLinkTest, VhdlDriversResolveWithTheNetsOwnDrivers)
{
    // A std_logic '1' and a bit '0' drive the net: strong 1 against strong
    // 0 is StX; with the bit at '1' both agree.
    vl_net_rec *n = new_net(VL_STRENGTH_HIZ);
    signal_rec *a = sl(STD_1), *b = bit(0);
    vl_net_ext *e = vl_net_extension(n);
    e->vhdl_drivers = link(a, VL_KIND_STD_LOGIC, link(b, VL_KIND_BIT));
    e->resolve = vl_resolve_fn_standard;
    vl_resolve_default(n);
    EXPECT_EQ(n->value, VL_STRENGTH_STX);
    *(uint8_t *)b->value = 1;
    // The signal's byte was written directly, with no event, so the net has to be resolved by hand
    // to pick it up.
    vl_resolve_default(n);
    EXPECT_EQ(n->value, VL_STRENGTH_ST1);
}

TEST_F(VhdlLinkTest, EventOnAJoinedSignalResolvesTheNetAtOnce)
{
    vl_net_rec *n = new_net(VL_STRENGTH_HIZ);
    signal_rec *a = sl(STD_0);
    vl_net_ext *e = vl_net_extension(n);
    // Joining takes both ends: the extension names the signal that goes into the resolution, and
    // a's connection record lets run_signal_triggers find the net from the signal.
    e->joined = a;
    e->joined_kind = VL_KIND_STD_LOGIC;
    e->resolve = vl_resolve_fn_standard;
    n->flags2 |= VL_NET_JOINED_VHDL;
    a->connections = connection(n, VL_KIND_STD_LOGIC);

    // A transaction without an event leaves the net alone.
    *(uint8_t *)a->value = STD_1;
    // The second argument is 1 for a transaction without an event and 0 for an event. The new
    // value is already in place, so the missing event is what keeps the net from resolving.
    run_signal_triggers(a, 1);
    EXPECT_EQ(n->update_link, nullptr);
    EXPECT_EQ(n->driven, VL_STRENGTH_HIZ);

    // An event: the joined net resolves and waits for its deferred step.
    run_signal_triggers(a, 0);
    // Resolving and publishing are two steps: resolved and driven change at once, while value
    // follows when the deferred step runs, called by hand below.
    EXPECT_EQ(e->resolved, VL_STRENGTH_ST1);
    EXPECT_EQ(n->driven, VL_STRENGTH_ST1);
    EXPECT_EQ(n->update_action, action_address(ACT_qvksVlResolveDeferred));
    EXPECT_NE(n->update_link, nullptr);
    EXPECT_EQ(signal_update_list, (signal_head *)n);
    vl_resolve_deferred(n);
    EXPECT_EQ(n->value, VL_STRENGTH_ST1);
}

TEST_F(VhdlLinkTest, InitialisationPassDefersTheNetUntilTheRun)
{
    signals_initialised = 0;
    vl_net_rec *n = new_net(VL_STRENGTH_HIZ);
    n->update_action = action_address(ACT_qvksVlInit);
    signal_rec *a = sl(STD_H), *r = sl(STD_U);
    vl_net_ext *e = vl_net_extension(n);
    e->vhdl_readers = link(r, VL_KIND_STD_LOGIC);
    a->connections = connection(n, VL_KIND_STD_LOGIC);

    run_signal_triggers(a, 0);
    // The reader sees the driving signal's value; the net is deferred
    // once, counts as queued and has had its initialisation step.
    EXPECT_EQ(*(uint8_t *)r->driving_value, STD_H);
    EXPECT_NE(r->update_link, nullptr);
    EXPECT_NE(n->update_link, nullptr);
    EXPECT_TRUE(n->flags2 & VL_NET_INITIALISED);
    // A second trigger finds the net already waiting, so it is not counted twice.
    run_signal_triggers(a, 1);
    EXPECT_EQ(vl_deferred_net_count(), 1);

    // The pass's end moves it to the head of the update list.
    signal_head *list = signal_update_list;
    // The old head was saved because the net must go in front of it and link to it, or entries
    // already queued would be lost. Calling through the hook table checks the binding too.
    kernel_init_hooks.move_deferred_signals();
    EXPECT_EQ(signal_update_list, (signal_head *)n);
    EXPECT_EQ(n->update_link, (vl_net_rec *)list);
    EXPECT_EQ(vl_deferred_net_count(), 0);
}

TEST_F(VhdlLinkTest, DeferredNetsMoveToTheHeadInReverseOrder)
{
    vl_net_rec *a = new_net(VL_STRENGTH_HIZ), *b = new_net(VL_STRENGTH_HIZ);
    vl_net_hooks.defer_initial(a);
    vl_net_hooks.defer_initial(b);
    vl_net_hooks.defer_initial(a);   // already waiting
    EXPECT_EQ(vl_deferred_net_count(), 2);
    signal_head *sentinel = time_wheel()->signal_sentinel;
    // The checks below need an empty list, where the head is the sentinel itself; anything already
    // queued would sit between b and the sentinel.
    ASSERT_EQ(signal_update_list, sentinel);
    vl_move_deferred_nets();
    // b went on the deferred list last, so it is moved first and a ends at
    // the head.
    EXPECT_EQ(signal_update_list, (signal_head *)a);
    EXPECT_EQ(a->update_link, b);
    EXPECT_EQ(b->update_link, (vl_net_rec *)sentinel);
    // The append point follows the last net, so an appended signal goes
    // behind both.
    EXPECT_EQ(signal_update_append, (signal_head **)&b->update_link);
    // Nothing is waiting any more, so a second move must leave a at the head.
    vl_move_deferred_nets();
    EXPECT_EQ(signal_update_list, (signal_head *)a);
}

}   // namespace

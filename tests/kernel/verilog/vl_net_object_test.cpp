// Net objects: creation, selects and their bounds, primitive-output checks,
// the packed cache kept by its triggers, packed values and bit names.
#include <gtest/gtest.h>

#include <string>
#include <functional>
#include <vector>

#include "kernel/core/action_table.h"
#include "kernel/core/core_message.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/vl_net_actions.h"
#include "kernel/verilog/vl_net_bind.h"
#include "kernel/verilog/vl_net_object.h"

namespace {

std::string messages, errors;
void capture(const char *text) { messages += text; }
void on_error(const char *text) { errors += std::string(text) + "\n"; }
const char *file_name(int) { return "top.v"; }
std::vector<std::pair<vl_net_object *, int>> linked;
void link(void *, vl_net_object *o, int flag) { linked.push_back({o, flag}); }

type_desc range(int left, int right)
{
    type_desc t{};
    t.kind = TD_NET;
    t.left.w.lo = left;
    t.right.w.lo = right;
    t.high.w.lo = left > right ? left : right;
    t.low.w.lo = left > right ? right : left;
    t.direction = left >= right ? -1 : 1;
    t.high.w.hi = (left > right ? left - right : right - left) + 1;
    return t;
}

vreg idx(int32_t i) { return vreg{(uint32_t)i, 0}; }

class NetObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        messages.clear();
        errors.clear();
        linked.clear();
        core_message_sink = capture;
        scheduler_reset();
        dispatcher_reset();
        reset_eval_act_tables();
        init_scheduler();
        vl_net_action_hooks_reset();
        vl_net_hooks_reset();
        vl_net_bind_actions();
        qv_actions(nullptr, 0, nullptr);
        vl_net_object_hooks_reset();
        vl_net_object_hooks.link_object = link;
        vl_net_object_hooks.file_name = file_name;
        vl_net_object_hooks.runtime_error = on_error;
        vl_net_object_restart_reset();
    }
    void TearDown() override
    {
        core_message_sink = nullptr;
        vl_net_object_hooks_reset();
        vl_net_action_hooks_reset();
    }
    vl_net_decl decl(const char *name, unsigned full_type = VL_NET_WIRE, uint8_t whole = 0)
    {
        vl_net_decl d{};
        d.type_word = VL_ACC_NET | (full_type << 16);
        d.line = 3;
        d.name = name;
        d.whole = whole;
        return d;
    }
};

TEST_F(NetObjectTest, InitNetLaysOutBitsOrTheWholeNet)
{
    type_desc bus = range(7, 0), up = range(0, 7), w33 = range(32, 0);
    vl_net_decl db = decl("bus"), dw = decl("wide", VL_NET_WIRE, 1), ds = decl("s");
    vl_net_object ob{}, ow{}, os{};
    vl_init_net(nullptr, &ob, &db, &bus, nullptr, 1);
    vl_init_net(nullptr, &ow, &dw, &w33, nullptr, 0);
    vl_init_net(nullptr, &os, &ds, nullptr, nullptr, 1);
    EXPECT_EQ(linked, (std::vector<std::pair<vl_net_object *, int>>{{&ob, 1}, {&ow, 0}, {&os, 1}}));
    for (uint32_t i = 0; i < 8; i++) {
        vl_net_slot &s = vl_net_slots(&ob)[i];
        ASSERT_NE(s.net, nullptr);
        EXPECT_EQ(s.object, &ob);
        EXPECT_EQ(s.net->owner, &s);
        EXPECT_EQ(s.net->value, VL_STRENGTH_HIZ);
        EXPECT_EQ(s.net->update_action, action_address(ACT_qvksVlInit));
    }
    vl_whole_net_rec *w = vl_net_whole(&ow);
    EXPECT_EQ(w->width, 33u);
    EXPECT_EQ(w->update_action, action_address(ACT_qvksVlResolveAtomic));
    EXPECT_EQ(w->value, ow.packed);
    EXPECT_EQ(ow.packed[0], 0u);
    EXPECT_EQ(ow.packed[1], ~0u);   // all z
    EXPECT_EQ(ow.packed[3], 1u);
    EXPECT_EQ(vl_net_object_stats.vector_nets, 1u);
    EXPECT_EQ(vl_net_object_stats.vector_bits, 8u);
    EXPECT_EQ(vl_net_object_stats.scalar_nets, 1u);
    EXPECT_EQ(vl_net_object_stats.whole_nets, 1u);
    // Bits that are joined later get no records; a trireg with three delays
    // decays after the third.
    vl_net_decl dj = decl("j");
    dj.no_records = 1;
    vl_net_object oj{};
    vl_init_net(nullptr, &oj, &dj, &up, nullptr, 1);
    EXPECT_EQ(vl_net_slots(&oj)[3].net, nullptr);
    vl_net_decl dt = decl("t", VL_NET_TRIREG);
    dt.charge_strength = 4;
    double v[3] = {1, 2, 30};
    vl_delay_hooks.current_module = [](const char **n, uint32_t *c) -> vl_timescale * {
        *n = "";
        *c = 0;
        return nullptr;
    };
    vl_delay_rec *rec = vl_delay_create(0, 1, 3, v);
    vl_delay_hooks_reset();
    vl_net_object ot{};
    vl_init_net(nullptr, &ot, &dt, nullptr, rec, 1);
    vl_net_rec *t = vl_net_slots(&ot)[0].net;
    EXPECT_TRUE(t->flags & VL_NET_DECAYS);
    ASSERT_NE(t->ext, nullptr);
    EXPECT_EQ(t->ext->charge_strength, 4);
    EXPECT_EQ(t64(t->ext->decay_time), 30);
    EXPECT_EQ(t->ext->resolve, vl_resolve_fn_trireg);
}

TEST_F(NetObjectTest, SelectsMapDeclaredIndicesToSlots)
{
    type_desc down = range(7, 0), up = range(0, 7), off = range(10, 3);
    struct {
        type_desc *t;
        int32_t index;
        int32_t slot;   // -1: out of range
    } rows[] = {
        {&down, 0, 0}, {&down, 7, 7}, {&down, 8, -1}, {&down, -1, -1},
        {&up, 0, 7},   {&up, 7, 0},   {&off, 3, 0},   {&off, 10, 7}, {&off, 2, -1},
    };
    for (auto &r : rows) {
        vl_net_decl d = decl("bus");
        vl_net_object o{};
        vl_init_net(nullptr, &o, &d, r.t, nullptr, 1);
        for (uint32_t i = 0; i < 8; i++)
            vl_net_slots(&o)[i].net->value = i == (uint32_t)r.slot ? VL_STRENGTH_ST1 : VL_STRENGTH_ST0;
        vreg i = idx(r.index);
        uint64_t pair = vl_net_bitsel(&o, &i);
        EXPECT_EQ(pair, r.slot < 0 ? (1ull | (1ull << 32)) : 1ull) << r.index;
        errors.clear();
        vl_net_slot *s = vl_net_lval_bitsel(&o, &i, 12, 0);
        if (r.slot < 0) {
            EXPECT_EQ(s, nullptr);
            EXPECT_EQ(errors, "top.v(12): bit-select into 'bus' is out of bounds\n");
        } else {
            EXPECT_EQ(s, &vl_net_slots(&o)[r.slot]);
        }
        EXPECT_EQ(vl_net_slot_index(r.t, r.slot < 0 ? 0 : (uint32_t)r.slot), r.slot < 0 ? vl_net_slot_index(r.t, 0) : r.index);
    }
    // An index with x or z bits reads x; the alias form names nothing.
    vl_net_decl d = decl("bus");
    vl_net_object o{};
    vl_init_net(nullptr, &o, &d, &down, nullptr, 1);
    vreg xz = {0, 1};
    EXPECT_EQ(vl_net_bitsel(&o, &xz), 1ull | (1ull << 32));
    EXPECT_EQ(vl_net_bitsel_alias(vl_net_slots(&o), &down, &xz), 1ull | (1ull << 32));
    errors.clear();
    EXPECT_EQ(vl_net_lval_bitsel_alias(vl_net_slots(&o), &xz, &down, 9, 0), nullptr);
    EXPECT_EQ(errors, "top.v(9): bit-select into '' is out of bounds\n");
    // A part-select's first bit is its right-hand (least significant) end.
    type_desc p52 = range(5, 2), p25 = range(2, 5);
    EXPECT_EQ(vl_net_partsel(&o, &p52, nullptr), &vl_net_slots(&o)[2]);
    vl_net_object ou{};
    vl_init_net(nullptr, &ou, &d, &up, nullptr, 1);
    EXPECT_EQ(vl_net_partsel_alias(vl_net_slots(&ou), &p25, &up), &vl_net_slots(&ou)[2]);
    // The bit suffix is the declared index, empty for a scalar.
    char buf[16];
    EXPECT_STREQ(vl_net_bit_suffix(&o, 3, buf, sizeof buf), "[3]");
    EXPECT_STREQ(vl_net_bit_suffix(&ou, 0, buf, sizeof buf), "[7]");
    vl_net_object os{};
    vl_init_net(nullptr, &os, &d, nullptr, nullptr, 1);
    EXPECT_STREQ(vl_net_bit_suffix(&os, 0, buf, sizeof buf), "");
}

TEST_F(NetObjectTest, PrimitiveOutputsAndConversions)
{
    type_desc down = range(3, 0);
    vl_net_decl d = decl("v");
    vl_net_object o{};
    vl_init_net(nullptr, &o, &d, &down, nullptr, 1);
    EXPECT_EQ(vl_is_net(&o, 5, 0, 0), 1);
    EXPECT_EQ(vl_is_net(&o, 5, 0, 1), 0);
    EXPECT_EQ(errors, "top.v(5): Primitive output must be a single bit: v\n");
    // A register is no net; line 0 asks quietly. Objects other than nets
    // carry a hierarchy descriptor (type word, file, line, name, ...).
    struct hier_like_decl {
        uint32_t type_word, file_index, line;
        const char *name;
        uint32_t rest[3];
    };
    hier_like_decl reg_decl{30, 0, 2, "r", {0, 0, 0}};
    vl_net_object reg{};
    reg.decl = reinterpret_cast<vl_net_decl *>(&reg_decl);
    errors.clear();
    EXPECT_EQ(vl_is_net(&reg, 0, 0, 0), 0);
    EXPECT_EQ(errors, "");
    EXPECT_EQ(vl_is_net(&reg, 6, 0, 0), 0);
    EXPECT_EQ(errors, "top.v(6): Primitive output must be a net: r\n");
    // vl_net_sel: the bit array of a net (a variable becomes an implicit
    // wire, see vl_var_test);
    // anything else is refused.
    EXPECT_EQ(vl_net_sel(&o, 1, 0), vl_net_slots(&o));
    hier_like_decl other_decl{600, 0, 2, "k", {0, 0, 0}};
    vl_net_object other{};
    other.decl = reinterpret_cast<vl_net_decl *>(&other_decl);
    errors.clear();
    EXPECT_EQ(vl_net_sel(&other, 8, 0), nullptr);
    EXPECT_EQ(errors, "top.v(8): Variable may not be converted to a net: k\n");
}

TEST_F(NetObjectTest, CacheFollowsTheBitsAndPacksTheValue)
{
    type_desc t40 = range(39, 0);
    vl_net_decl d = decl("w");
    vl_net_object o{};
    vl_init_net(nullptr, &o, &d, &t40, nullptr, 1);
    vl_net_slot *s = vl_net_slots(&o);
    for (int i = 0; i < 40; i++)
        s[i].net->value = VL_STRENGTH_ST0;
    s[1].net->value = VL_STRENGTH_ST1;
    s[33].net->value = VL_STRENGTH_STX;
    vl_cache_net(&o);
    ASSERT_NE(o.packed, nullptr);
    EXPECT_EQ(o.packed[0], 2u);
    EXPECT_EQ(o.packed[1], 0u);
    EXPECT_EQ(o.packed[2], 2u);
    EXPECT_EQ(o.packed[3], 2u);
    EXPECT_EQ(vl_net_object_stats.cached_nets, 1u);
    // A bit that changes through its update action rewrites its cache bit.
    vl_driver_rec dr{};
    dr.net = s[35].net;
    dr.current = VL_STRENGTH_HIZ;
    s[35].net->drivers = &dr;
    s[35].net->update_action = action_address(ACT_qvksVlUpdateNet);
    vl_net_queue(s[35].net);
    tvrTime64T end = mk64(2);
    schedule_run_end(end.lo, end.hi);
    EXPECT_EQ(qv_actions(nullptr, 0, nullptr), 0u);
    EXPECT_EQ(o.packed[2], 2u);
    EXPECT_EQ(o.packed[3], 2u | (1u << 3));
    // The packed value into registers of the same, a narrower and a wider
    // width.
    vreg r[2] = {};
    vl_net_to_reg(r, &t40, s, &t40, &o);
    EXPECT_EQ(r[0].val, 2u);
    EXPECT_EQ(r[1].unk, 2u | 8u);
    type_desc t8 = range(7, 0);
    t8.kind = TD_REG;
    vreg r8[1] = {};
    vl_net_to_reg(r8, &t8, s, &t40, &o);
    EXPECT_EQ(r8[0].val, 2u);
    // Without an object the bytes are packed directly.
    vreg rb[1] = {};
    vl_net_to_reg(rb, &t8, s, &t40, nullptr);
    EXPECT_EQ(rb[0].val, 2u);
    EXPECT_EQ(rb[0].unk, 0u);
    // A scalar through the value pair table.
    vl_net_object os{};
    vl_net_decl ds = decl("s");
    vl_init_net(nullptr, &os, &ds, nullptr, nullptr, 1);
    vl_net_slots(&os)[0].net->value = VL_STRENGTH_PU1;
    vreg r1[1] = {};
    type_desc one = range(0, 0);
    one.kind = TD_REG;
    vl_net_to_reg(r1, &one, vl_net_slots(&os), nullptr, &os);
    EXPECT_EQ(r1[0].val, 1u);
    EXPECT_EQ(r1[0].unk, 0u);
    for (unsigned b = 0; b < 256; b++) {
        EXPECT_EQ(vl_net_to_1bit_reg[b].val, b & 1u);
        EXPECT_EQ(vl_net_to_1bit_reg[b].unk, (b >> 1) & 1u);
    }
}

TEST_F(NetObjectTest, InsertedNetIsAPlainWireBehindTheObject)
{
    type_desc t = range(1, 0);
    vl_net_decl d = decl("n", VL_NET_TRIREG);
    d.flags = VL_DECL_HAS_DELAY;
    vl_net_object o{};
    vl_init_net(nullptr, &o, &d, &t, nullptr, 1);
    vl_net_object *n = vl_insert_net(&o);
    EXPECT_EQ(n->scope, &o);
    EXPECT_EQ(vl_decl_full_type(&d), (unsigned)VL_NET_TRIREG);   // restored
    EXPECT_EQ(d.flags, VL_DECL_HAS_DELAY);
    for (int i = 0; i < 2; i++) {
        vl_net_rec *b = vl_net_slots(n)[i].net;
        EXPECT_TRUE(b->flags & VL_NET_INSERTED);
        EXPECT_TRUE(!b->ext || !b->ext->resolve);   // a wire, not a trireg
    }
}

}   // namespace

#include "kernel/verilog/vl_gate.h"
#include "kernel/verilog/vl_net_walk.h"
#include "kernel/verilog/vl_vhdl_link.h"

namespace {

std::string warnings;
void on_warning(const char *text) { warnings += std::string(text) + "\n"; }

// A switch on a net joined to VHDL warns [TRAN] naming the bit, unless the
// warning is off; the net resolves by its type from then on.
TEST_F(NetObjectTest, SwitchOnANetJoinedToVhdlWarnsTran)
{
    vl_delay_hooks.warning = on_warning;
    vl_net_hooks.describe = vl_net_describe;
    type_desc t = range(3, 0);
    vl_net_decl d = decl("bus", VL_NET_WOR);
    vl_net_object o{};
    vl_init_net(nullptr, &o, &d, &t, nullptr, 1);
    vl_switch_rec sw{};
    struct {
        bool vhdl, warn;
        const char *want;
    } rows[] = {
        {false, true, ""},
        {true, true, "top.v(3): [TRAN] - Verilog net 'bus[2]' with bidirectional tran primitives may not function "
                     "correctly when connected to a VHDL signal.\n"},
        {true, false, ""},
    };
    for (auto &r : rows) {
        warnings.clear();
        vl_net_rec *n = vl_net_slots(&o)[2].net;
        n->vhdl_driven = r.vhdl ? (signal_rec *)&o : nullptr;
        vl_warn_tran = r.warn;
        vl_attach_switch(&sw, n);
        EXPECT_EQ(warnings, r.want);
        ASSERT_NE(n->ext, nullptr);
        EXPECT_EQ(n->ext->switches->sw, &sw);
        EXPECT_EQ(n->ext->resolve, vl_resolve_function_for(VL_NET_WOR));
        n->vhdl_driven = nullptr;
    }
    vl_warn_tran = 1;
    vl_delay_hooks_reset();
}

}   // namespace

namespace {

// The visit marks of a whole switch network go, whichever net the walk
// starts from, also around a loop of switches.
TEST(SwitchMarks, ClearedThroughTheNetwork)
{
    vl_net_rec n[5] = {};
    vl_net_ext e[5] = {};
    vl_switch_rec sw[5] = {};
    vl_switch_cell cells[10] = {};
    for (int i = 0; i < 5; i++)
        n[i].ext = &e[i];
    // A ring 0-1-2-3-0 and a spur 3-4.
    int pairs[5][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {3, 4}};
    for (int k = 0; k < 5; k++) {
        sw[k].nets[0] = &n[pairs[k][0]];
        sw[k].nets[1] = &n[pairs[k][1]];
        for (int side = 0; side < 2; side++) {
            vl_switch_cell *c = &cells[2 * k + side];
            vl_net_ext *x = &e[pairs[k][side]];
            c->sw = &sw[k];
            c->next = x->switches;
            x->switches = c;
        }
    }
    vl_net_rec lone{};
    for (int start : {0, 4, 2, 1}) {
        // Mixed marks: an unmarked net between marked ones too.
        for (int i = 0; i < 5; i++)
            n[i].flags = start == 1 && i == 2 ? 0 : VL_NET_VISITED;
        lone.flags = VL_NET_VISITED;
        vl_clear_switch_marks(&n[start]);
        for (int i = 0; i < 5; i++)
            EXPECT_EQ(n[i].flags, 0) << start << " " << i;
        EXPECT_EQ(lone.flags, VL_NET_VISITED);
    }
}

// The walk crosses VHDL links, each named from both of its ends as the
// kernel links them: net a drives VHDL signal s through a port (s's port
// source names a), s drives net b (a connection of a Verilog kind), b is
// joined by a switch to c; c is read by the VHDL signal r, which drives e
// and is joined to d through a port. Starting from any of them, or from s,
// every mark goes; a net linked to nothing keeps its mark.
TEST(SwitchMarks, ClearedAcrossVhdlLinks)
{
    vl_net_rec n[5] = {};   // a b c d e
    vl_net_ext x[5] = {};
    for (int i = 0; i < 5; i++)
        n[i].ext = &x[i];
    auto link = [](vl_connection_rec &c, vl_net_rec *net, vl_connection_rec *next) {
        c.kind = 3;
        c.net = net;
        c.next = next;
    };
    signal_rec s{}, r{};
    vl_connection_rec from_a{}, to_b{}, from_c{}, to_e{}, to_d{};
    n[0].vhdl_driven = &s;
    link(from_a, &n[0], nullptr);
    s.port_sources = &from_a;
    link(to_b, &n[1], nullptr);
    s.connections = &to_b;
    vl_vhdl_link s_drives{nullptr, &s, 1};
    x[1].vhdl_drivers = &s_drives;
    vl_switch_rec sw{};
    sw.nets[0] = &n[1];
    sw.nets[1] = &n[2];
    vl_switch_cell cb{nullptr, &sw}, cc{nullptr, &sw};
    x[1].switches = &cb;
    x[2].switches = &cc;
    vl_vhdl_link reads{nullptr, &r, 1}, drives{nullptr, &r, 1};
    x[2].vhdl_readers = &reads;
    link(from_c, &n[2], nullptr);
    r.port_sources = &from_c;
    x[4].vhdl_drivers = &drives;
    x[3].joined = &r;
    link(to_d, &n[3], nullptr);
    link(to_e, &n[4], &to_d);
    r.connections = &to_e;
    vl_net_rec lone{};
    for (int start = -1; start < 5; start++) {
        for (auto &k : n)
            k.flags = VL_NET_VISITED;
        lone.flags = VL_NET_VISITED;
        if (start < 0)
            vl_clear_switch_marks_of_signal(&s);
        else
            vl_clear_switch_marks(&n[start]);
        for (int i = 0; i < 5; i++)
            EXPECT_EQ(n[i].flags, 0) << start << " " << i;
        EXPECT_EQ(lone.flags, VL_NET_VISITED);
    }
}

}   // namespace

#include "kernel/verilog/vl_udp_create.h"

namespace {

// Every entry point of this code that waits for another part of the kernel
// says so by name when reached unbound.
TEST(NotBuilt, EntryPointsReportTheirNames)
{
    vl_delay_hooks_reset();
    vl_net_object_hooks_reset();
    vl_port_hooks_reset();
    vl_udp_hooks_reset();
    vl_net_action_hooks_reset();
    messages.clear();
    core_message_sink = capture;
    const char *name;
    uint32_t count;
    struct {
        const char *routine;
        std::function<void()> call;
    } rows[] = {
        {"vl_current_module_timescale", [&] { vl_delay_hooks.current_module(&name, &count); }},
        {"vl_link_net_object", [] { vl_net_object_hooks.link_object(nullptr, nullptr, 1); }},
        {"vl_variable_as_net", [] { vl_net_object_hooks.variable_as_net(nullptr, 1, 0); }},
        {"vl_memory_word_wire", [] { vl_net_object_hooks.memory_word_wire(nullptr, 3, 1, 0); }},
        {"vl_port_scope", [] { vl_port_hooks.current_scope(); }},
        {"vl_connect_port_to_vhdl", [] { vl_port_hooks.connect_to_vhdl(nullptr); }},
        {"vl_udp_current_instance", [] { vl_udp_hooks.current_instance(); }},
        {"vl_gate_eval", [] { vl_net_action_hooks.gate_eval(0, nullptr); }},
        {"udp_eval", [] { vl_net_action_hooks.udp_eval(nullptr, 0); }},
        {"vl_schedule_output", [] { vl_net_action_hooks.schedule_output(nullptr, 0, 0, 0); }},
        {"vl_drive_vector", [] { vl_net_action_hooks.drive_vector(nullptr, nullptr, nullptr); }},
        {"vl_drive_atomic", [] { vl_net_action_hooks.drive_atomic(nullptr, nullptr, nullptr); }},
        {"vl_drive_atomic_no_delay", [] { vl_net_action_hooks.drive_atomic_no_delay(nullptr, nullptr); }},
        {"vl_charge_decay_event", [] { vl_net_action_hooks.charge_decay_event(nullptr); }},
        {"queue_signal_update", [] { vl_net_action_hooks.queue_signal_update(nullptr); }},
    };
    for (auto &r : rows) {
        messages.clear();
        r.call();
        EXPECT_NE(messages.find(std::string(r.routine) + ": routine not built"), std::string::npos)
            << r.routine << ": " << messages;
    }
    core_message_sink = nullptr;
}

}   // namespace

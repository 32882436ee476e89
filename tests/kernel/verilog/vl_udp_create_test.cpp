// User-defined primitive instances made by vl_create_udp and run through
// the dispatcher: a table-evaluated combinational UDP and a sequential one
// whose inputs reach it through triggers 156 and 157, on tables from the
// kit's encoder; delays by delay mode; terminal connection errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/core/action_table.h"
#include "kernel/core/core_message.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/vl_net_actions.h"
#include "kernel/core/wheel_state.h"
#include "kernel/verilog/vl_gate_tables.h"
#include "kernel/verilog/vl_net_bind.h"
#include "kernel/verilog/vl_prim_hooks.h"
#include "kernel/verilog/vl_udp_create.h"
#include "kernel/core/process.h"
#include "kit/udp_encode.h"

namespace {

std::string messages, fatals, errors, warnings;
void capture(const char *t) { messages += t; }
void on_fatal(const char *t) { fatals += std::string(t) + "\n"; }
void on_error(const char *t) { errors += std::string(t) + "\n"; }
void on_warning(const char *t) { warnings += std::string(t) + "\n"; }
void location(const char **file, long *line)
{
    *file = "top.v";
    *line = 4;
}
void no_link(void *, vl_net_object *, int) {}
udp_inst_rec *the_instance;
udp_inst_rec *instance() { return the_instance; }
vl_timescale *no_module(const char **n, uint32_t *c)
{
    *n = "";
    *c = 0;
    return nullptr;
}

uint32_t run_until(int64_t time)
{
    tvrTime64T t = mk64(time + 1);
    schedule_run_end(t.lo, t.hi);
    return qv_actions(nullptr, 0, nullptr);
}

class UdpCreate : public ::testing::Test {
protected:
    void SetUp() override
    {
        messages = fatals = errors = warnings = "";
        core_message_sink = capture;
        scheduler_reset();
        dispatcher_reset();
        reset_eval_act_tables();
        init_scheduler();
        vl_net_hooks_reset();
        vl_net_action_hooks_reset();
        vl_prim_hooks_reset();
        vl_net_bind_actions();
        qv_actions(nullptr, 0, nullptr);
        vl_gate_tables_reset();
        vl_net_object_hooks_reset();
        vl_net_object_hooks.link_object = no_link;
        vl_port_hooks_reset();
        vl_port_hooks.instance_location = location;
        vl_port_hooks.fatal = on_fatal;
        vl_port_hooks.error = on_error;
        vl_port_hooks.warning = on_warning;
        vl_ports_restart_reset();
        vl_udp_hooks_reset();
        vl_udp_restart_reset();
        vl_udp_hooks.current_instance = instance;
        vl_delay_hooks.current_module = no_module;
        vl_delay_hooks.warning = on_warning;
    }
    void TearDown() override
    {
        core_message_sink = nullptr;
        vl_ports_restart_reset();
        vl_delay_hooks_reset();
        vl_udp_hooks_reset();
        vl_net_object_hooks_reset();
    }
    std::vector<std::vector<char>> store;
    template <class T> T *make(size_t extra = 0)
    {
        store.emplace_back(sizeof(T) + extra, 0);
        return (T *)store.back().data();
    }
    // A scalar wire driven by a driver of its own (current byte settable).
    vl_net_object *wire(const char *name, vl_driver_rec **driver)
    {
        vl_net_decl *d = make<vl_net_decl>();
        d->type_word = VL_ACC_NET | ((uint32_t)VL_NET_WIRE << 16);
        d->name = name;
        vl_net_object *o = make<vl_net_object>();
        vl_init_net(nullptr, o, d, nullptr, nullptr, 1);
        vl_net_rec *n = vl_net_slots(o)[0].net;
        n->update_action = action_address(ACT_qvksVlUpdateNet);
        if (driver) {
            *driver = make<vl_driver_rec>();
            (*driver)->net = n;
            (*driver)->current = VL_STRENGTH_STX;
            n->drivers = *driver;
            n->value = n->driven = VL_STRENGTH_STX;
        }
        return o;
    }
    udp_inst_rec *instance_of(unsigned inputs)
    {
        udp_inst_rec *u = make<udp_inst_rec>(inputs + 1);
        u->def = make<udp_def_rec>();
        the_instance = u;
        return u;
    }
    void set(vl_driver_rec *d, vl_strength b)
    {
        d->current = b;
        vl_net_queue(d->net);
    }
};

TEST_F(UdpCreate, CombinationalTableAndSequentialTriggers)
{
    // primitive and2 (y, a, b): a table-evaluated combinational UDP.
    std::vector<uint32_t> words;
    uint32_t rows = 0;
    std::string err;
    ASSERT_TRUE(kit_udp_encode("1 1 : 1; 0 ? : 0; ? 0 : 0;", 2, false, &words, &rows, &err)) << err;
    vl_driver_rec *da, *db;
    vl_net_object *y = wire("y", nullptr), *a = wire("a", &da), *b = wire("b", &db);
    udp_inst_rec *u = instance_of(2);
    vl_create_conn(nullptr, y, nullptr, 1);
    vl_create_conn(nullptr, a, nullptr, 1);
    vl_create_conn(nullptr, b, nullptr, 1);
    ASSERT_EQ(vl_create_udp(UDP_COMBINATIONAL, nullptr, nullptr, 3, 2, (int)rows, words.data()), u);
    EXPECT_EQ(fatals + errors, "");
    EXPECT_STREQ(u->def->name, "#UDP#");
    vl_net_rec *yn = vl_net_slots(y)[0].net;
    set(da, VL_STRENGTH_ST1);
    set(db, VL_STRENGTH_ST1);
    EXPECT_EQ(run_until(1), 0u);
    EXPECT_EQ(yn->value, VL_STRENGTH_ST1);
    set(db, VL_STRENGTH_ST0);
    EXPECT_EQ(run_until(2), 0u);
    EXPECT_EQ(yn->value, VL_STRENGTH_ST0);

    // primitive dff (q, clk, d): sequential, through triggers 157.
    ASSERT_TRUE(kit_udp_encode("r 0 : ? : 0; r 1 : ? : 1; f ? : ? : -; ? * : ? : -;", 2, true, &words, &rows, &err))
        << err;
    vl_driver_rec *dc, *dd;
    vl_net_object *q = wire("q", nullptr), *clk = wire("clk", &dc), *d = wire("d", &dd);
    udp_inst_rec *s = instance_of(2);
    s->def->name = "dff";
    vl_create_conn(nullptr, q, nullptr, 1);
    vl_create_conn(nullptr, clk, nullptr, 1);
    vl_create_conn(nullptr, d, nullptr, 1);
    ASSERT_EQ(vl_create_udp(UDP_SEQUENTIAL, nullptr, nullptr, 3, 2, (int)rows, words.data()), s);
    EXPECT_STREQ(s->process->name, "dff");
    vl_net_rec *qn = vl_net_slots(q)[0].net;
    // The inputs leave x (their codes at creation) for their first levels.
    set(dc, VL_STRENGTH_ST0);
    set(dd, VL_STRENGTH_ST1);
    EXPECT_EQ(run_until(3), 0u);
    struct {
        vl_driver_rec *input;
        vl_strength value;
        vl_strength q;
    } steps[] = {
        {dc, VL_STRENGTH_ST1, VL_STRENGTH_ST1},   // rising clock takes d
        {dd, VL_STRENGTH_ST0, VL_STRENGTH_ST1},   // d alone keeps q
        {dc, VL_STRENGTH_ST0, VL_STRENGTH_ST1},   // falling clock keeps q
        {dc, VL_STRENGTH_ST1, VL_STRENGTH_ST0},   // rising again
    };
    int64_t t = 4;
    for (auto &st : steps) {
        set(st.input, st.value);
        EXPECT_EQ(run_until(t), 0u);
        EXPECT_EQ(qn->value, st.q) << t;
        t++;
    }
    // The level of a change outside the mask is still recorded: z to x.
    set(dd, VL_STRENGTH_HIZ);
    EXPECT_EQ(run_until(t++), 0u);
    set(dd, VL_STRENGTH_STX);
    EXPECT_EQ(run_until(t++), 0u);
    EXPECT_EQ(s->values[2], 3);
    EXPECT_EQ(qn->value, VL_STRENGTH_ST0);
}

// Instances of one primitive (records of their own holding the same rows)
// share one table; another primitive has its own; each instance follows
// its own inputs (a = 1, then b from 0 to 1).
TEST_F(UdpCreate, InstancesOfOnePrimitiveShareItsTable)
{
    std::vector<uint32_t> and_rows, or_rows;
    uint32_t and_count = 0, or_count = 0;
    std::string err;
    ASSERT_TRUE(kit_udp_encode("1 1 : 1; 0 ? : 0; ? 0 : 0;", 2, false, &and_rows, &and_count, &err)) << err;
    ASSERT_TRUE(kit_udp_encode("0 0 : 0; 1 ? : 1; ? 1 : 1;", 2, false, &or_rows, &or_count, &err)) << err;
    struct Gate {
        const std::vector<uint32_t> *rows;
        uint32_t count;
        vl_strength first, second;
    } gates[] = {{&and_rows, and_count, VL_STRENGTH_ST0, VL_STRENGTH_ST1},
                 {&and_rows, and_count, VL_STRENGTH_ST0, VL_STRENGTH_ST1},
                 {&or_rows, or_count, VL_STRENGTH_ST1, VL_STRENGTH_ST1},
                 {&and_rows, and_count, VL_STRENGTH_ST0, VL_STRENGTH_ST1}};
    const EvalActTable *tables[4] = {};
    int64_t t = 1;
    for (int i = 0; i < 4; i++) {
        const Gate &g = gates[i];
        vl_driver_rec *da, *db;
        vl_net_object *y = wire("y", nullptr), *a = wire("a", &da), *b = wire("b", &db);
        udp_inst_rec *u = instance_of(2);
        vl_create_conn(nullptr, y, nullptr, 1);
        vl_create_conn(nullptr, a, nullptr, 1);
        vl_create_conn(nullptr, b, nullptr, 1);
        ASSERT_EQ(vl_create_udp(UDP_COMBINATIONAL, nullptr, nullptr, 3, 2, (int)g.count, g.rows->data()), u);
        tables[i] = vl_gate_table_of((void *const *)u->process->action);
        vl_net_rec *yn = vl_net_slots(y)[0].net;
        set(da, VL_STRENGTH_ST1);
        set(db, VL_STRENGTH_ST0);
        EXPECT_EQ(run_until(t++), 0u);
        EXPECT_EQ(yn->value, g.first) << i;
        set(db, VL_STRENGTH_ST1);
        EXPECT_EQ(run_until(t++), 0u);
        EXPECT_EQ(yn->value, g.second) << i;
    }
    EXPECT_EQ(fatals + errors, "");
    EXPECT_EQ(vl_gate_table_stats.tables_built, 2u);
    ASSERT_NE(tables[0], nullptr);
    EXPECT_EQ(tables[1], tables[0]);
    EXPECT_EQ(tables[3], tables[0]);
    EXPECT_NE(tables[2], tables[0]);
}

TEST_F(UdpCreate, DelaysByModeAndConnectionErrors)
{
    udp_inst_rec u{};
    struct {
        int mode;
        std::vector<double> values;
        int count;     // 0 no record
        int64_t rise, fall;
        const char *warning;
    } rows[] = {
        {3, {}, 1, 1, 1, ""},
        {1, {4}, 0, 0, 0, ""},
        {4, {4}, 0, 0, 0, ""},
        {0, {0, 0}, 0, 0, 0, ""},
        {0, {5}, 1, 5, 5, ""},
        {0, {2, 3}, 2, 2, 3, ""},
        {0, {2, 3, 4}, 2, 2, 3, "Too many parameters to UDP Delay.\n"},
    };
    for (auto &r : rows) {
        warnings.clear();
        udp_set_delays(&u, r.mode, r.values.data(), (int)r.values.size());
        EXPECT_EQ(warnings, r.warning) << r.mode;
        if (!r.count) {
            EXPECT_EQ(u.delay, nullptr) << r.mode;
            continue;
        }
        const vl_delay_rec *dr = (const vl_delay_rec *)u.delay;
        ASSERT_NE(dr, nullptr);
        EXPECT_EQ(dr->count, r.count);
        EXPECT_EQ(t64(dr->slot[1]), r.rise);
        EXPECT_EQ(t64(dr->slot[0]), r.fall);
    }
    // By name, too few, and an output that cannot be driven.
    vl_net_object *y = wire("y", nullptr), *a = wire("a", nullptr);
    struct {
        const char *name;
        int conns, target;
        const char *fatal, *error;
    } conns[] = {
        {"p", 2, 1, "top.v(4): UDP may not be connected by name\n", ""},
        {nullptr, 1, 1, "top.v(4): Incorrect number of terminal connections.\n", ""},
        {nullptr, 2, 0, "", "top.v(4): Illegal output terminal connection (connection 0).\n"},
    };
    for (auto &c : conns) {
        fatals.clear();
        errors.clear();
        udp_inst_rec *i = instance_of(1);
        vl_create_conn(c.name, y, nullptr, c.target);
        if (c.conns > 1)
            vl_create_conn(c.name, a, nullptr, 1);
        std::vector<uint32_t> words;
        uint32_t n = 0;
        std::string err;
        ASSERT_TRUE(kit_udp_encode("1 : 0; 0 : 1;", 1, false, &words, &n, &err)) << err;
        vl_create_udp(UDP_COMBINATIONAL, nullptr, nullptr, 3, 1, (int)n, words.data());
        EXPECT_EQ(fatals, c.fatal);
        EXPECT_EQ(errors, c.error);
        EXPECT_EQ(vl_current_conns.first, nullptr);   // freed in every case
        EXPECT_EQ(i->driver.net, nullptr);
    }
}

}   // namespace

namespace {

// Triggers 158 to 162 on hand-made records and tables: no creator makes
// them yet. Each row runs one trigger with a change (code, new level) and
// checks the UDP's output bits, whether it was woken, its state byte, the
// recorded input and the packed word.
class UdpTableTriggers : public UdpCreate {
protected:
    vl_kudp *udp = nullptr;
    process_rec *item = nullptr;
    void make_udp(unsigned out)
    {
        udp = make<vl_kudp>(8);
        EvalActTable *t = new_eval_act_table(64 * 4, "UdpTriggerTest", 0);
        for (int i = 0; i < 64; i++)
            t->table[i] = action_address(ACT_qvpNullACTION);
        item = make_process(t->table, nullptr, nullptr);
        item->action = t->table + (out << 2);
        udp->process = item;
    }
    unsigned out() const { return (unsigned)(((uintptr_t)item->action >> 4) & 3u); }
    void fire(vl_kudp_trigger *t, uint32_t code, uint8_t level)
    {
        t->next = automata->trigger_sentinel;
        t->udp = udp;
        qv_actions((trigger_rec *)t, code, &level);
    }
};

TEST_F(UdpTableTriggers, EdgeNotifierAndTableKinds)
{
    vl_net_action_hooks.udp_eval = [](vl_kudp *u, int) -> unsigned { return u->values[1] == 4 ? 1u : 0u; };
    // 158: an edge in the mask evaluates (edge symbol 4 for 0->1), then the
    // input reads x; a change outside the mask leaves everything.
    make_udp(0);
    vl_kudp_trigger e{};
    e.action = action_address(ACT_qvktVlUDPSeqEdge);
    e.edge_mask = 0x01;
    e.input = &udp->values[1];
    udp->values[1] = 0;
    fire(&e, 0x02, 0);
    EXPECT_EQ(udp->values[1], 0);
    EXPECT_EQ(item->next, nullptr);
    fire(&e, 0x01, 1);
    EXPECT_EQ(out(), 1u);
    EXPECT_EQ(udp->values[0], 1);
    EXPECT_EQ(udp->values[1], 3);
    EXPECT_NE(item->next, nullptr);
    EXPECT_EQ(profiled_item, nullptr);

    // 159: the map byte at state + offset gives the next output by the
    // current one; a map that keeps it queues nothing.
    make_udp(1);
    vl_kudp_trigger n{};
    n.action = action_address(ACT_qvktVlUDPSeqNotifier);
    n.input = (uint8_t *)(uintptr_t)3;   // offset from the state byte
    udp->values[3] = 0x04;               // output 1 keeps 1
    fire(&n, 0x01, 1);
    EXPECT_EQ(out(), 1u);
    EXPECT_EQ(item->next, nullptr);
    udp->values[3] = 0x03 << 2;          // output 1 goes to x
    fire(&n, 0x01, 1);
    EXPECT_EQ(out(), 3u);
    EXPECT_NE(item->next, nullptr);

    // 160 to 162: the packed word's field of the input (shift 2, clear mask
    // ~0xC) and the transition table's byte at the index with the edge.
    static uint8_t table[64];
    for (auto &b : table)
        b = 0;
    table[0x01 | (4u << 2)] = 0x01 << 0;   // from output 0: 1
    make_udp(0);
    *(uint32_t *)(void *)udp->values = 0xFFFF0001u;   // bits above 16 are cleared
    vl_kudp_trigger s{};
    s.action = action_address(ACT_qvktVlUDPSeqTable);
    s.edge_mask = 0x01;
    s.shift = 2;
    s.clear_mask = (uint16_t)~0xCu;
    s.input = table;
    fire(&s, 0x01, 1);
    EXPECT_EQ(out(), 1u);
    EXPECT_EQ(*(uint32_t *)(void *)udp->values, 0x1u | (1u << 2));
    // Outside the mask: the level only.
    fire(&s, 0x02, 0);
    EXPECT_EQ(out(), 1u);
    EXPECT_EQ(*(uint32_t *)(void *)udp->values, 0x1u);
    // 161: after an edge in its mask the field reads x; outside it, untouched.
    s.action = action_address(ACT_qvktVlUDPSeqEdgeTable);
    fire(&s, 0x02, 0);
    EXPECT_EQ(*(uint32_t *)(void *)udp->values, 0x1u);
    fire(&s, 0x01, 1);
    EXPECT_EQ(*(uint32_t *)(void *)udp->values, 0x1u | (3u << 2));
    // 162: the level, no lookup.
    s.action = action_address(ACT_qvktVlUDPSeqLevelTable);
    make_udp(2);
    *(uint32_t *)(void *)udp->values = 0;
    fire(&s, 0x01, 1);
    EXPECT_EQ(*(uint32_t *)(void *)udp->values, 1u << 2);
    EXPECT_EQ(out(), 2u);
    EXPECT_EQ(item->next, nullptr);
    vl_net_action_hooks_reset();
}

}   // namespace

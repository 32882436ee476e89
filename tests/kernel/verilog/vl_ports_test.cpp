// Module ports: the dominance and conflict rules of net types, connecting
// an instance positionally and by name with its messages, merging nets and
// their reference lists, the unconnected drive, and the lists dissolved on
// the way out of elaboration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/core/action_table.h"
#include "kernel/core/core_message.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/process.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/vl_net_actions.h"
#include "kernel/verilog/vl_driver.h"
#include "kernel/verilog/vl_net_bind.h"
#include "kernel/verilog/vl_ports.h"

namespace {

// Connects the ports of hand-built modules to outer nets and checks which net record survives,
// which messages appear and what state the nets are left in. A test creates the ports, initialises
// them, adds the connections in order and then calls vl_connect_module, which joins the nets bit
// by bit. Joined nets hold port lists and cannot be queued until vl_instance_ports_reset dissolves
// the lists. Messages are sorted by severity into global strings that SetUp clears.
std::string messages;
void capture(const char *text) { messages += text; }
std::string fatals, errors, warnings;
// Records the text and returns, so a fatal message does not stop the test. The added newline marks
// where one message ends and the next begins.
void on_fatal(const char *t) { fatals += std::string(t) + "\n"; }
void on_error(const char *t) { errors += std::string(t) + "\n"; }
void on_warning(const char *t) { warnings += std::string(t) + "\n"; }
int scope_word;
void *scope() { return &scope_word; }
// Supplies the "top.v(21)" that opens the expected messages.
void location(const char **file, long *line)
{
    *file = "top.v";
    *line = 21;
}
void no_link(void *, vl_net_object *, int) {}

// Numbers ending in 11, 12 or 13 take "th" although their last digit suggests otherwise: 21 gives
// 21st, but 111 gives 111th.
TEST(Ordinal, Words)
{
    struct {
        int n;
        const char *want;
    } rows[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},    {4, "4th"},    {11, "11th"}, {12, "12th"},
                {13, "13th"}, {21, "21st"}, {22, "22nd"}, {101, "101st"}, {111, "111th"}, {0, "0th"}};
    for (auto &r : rows)
        EXPECT_STREQ(ordinal_text(r.n), r.want) << r.n;
}

// Rows inner type, columns outer type, in the order wire wand wor tri triand
// trior tri0 tri1 trireg supply0 supply1.
TEST(PortTypes, DominanceAndConflictCellByCell)
{
    // A 1 means that the inner net gives way to the outer. The table is not symmetric: a wire
    // inside a wand yields, while a wand inside a wire stays.
    const char *dominance[11] = {
        "11111111111", "01101111111", "01101111111", "11111111111", "01101111111", "01101111111",
        "01101111011", "01101111011", "01101111111", "00000000011", "00000000011",
    };
    // A 1 means that joining the two types draws a warning. A wand inside a wor has a 1 in both
    // tables, so it warns and still becomes the wor.
    const char *conflict[11] = {
        "00000000000", "00100111100", "01001011100", "00000000000", "00100111100", "01001011100",
        "01101101000", "01101110000", "01101100000", "00000000001", "00000000010",
    };
    for (unsigned i = 0; i < 11; i++)
        for (unsigned o = 0; o < 11; o++) {
            // The type codes run from 260 in the order given above, so index 1 is 261, the wand.
            // Subtracting '0' turns the table's digit into 0 or 1.
            EXPECT_EQ(vl_port_outer_dominates(260 + i, 260 + o), dominance[i][o] - '0') << i << "," << o;
            EXPECT_EQ(vl_port_types_conflict(260 + i, 260 + o), conflict[i][o] - '0') << i << "," << o;
        }
}

// Builds nets and ports from zeroed memory and sends the port messages to the strings above. The
// records live until TearDown.
class PortTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        messages.clear();
        fatals.clear();
        errors.clear();
        warnings.clear();
        core_message_sink = capture;
        scheduler_reset();
        dispatcher_reset();
        reset_eval_act_tables();
        init_scheduler();
        vl_net_hooks_reset();
        vl_net_action_hooks_reset();
        vl_net_bind_actions();
        qv_actions(nullptr, 0, nullptr);
        vl_net_object_hooks_reset();
        // Replaces the linking hook with one that does nothing. It has to be in place before net()
        // is called, since that initialises net objects.
        vl_net_object_hooks.link_object = no_link;
        vl_port_hooks_reset();
        vl_port_hooks.current_scope = scope;
        vl_port_hooks.instance_location = location;
        vl_port_hooks.fatal = on_fatal;
        vl_port_hooks.error = on_error;
        vl_port_hooks.warning = on_warning;
        vl_ports_restart_reset();
        // Turned on again for each test, because one of them switches both warnings off and
        // TearDown does not restore them.
        vl_warn_tfmpc = vl_warn_pcdpc = 1;
    }
    void TearDown() override
    {
        // Comes before the memory is freed, since port lists refer to the nets the loop below
        // deletes.
        vl_ports_restart_reset();
        core_message_sink = nullptr;
        vl_port_hooks_reset();
        vl_net_object_hooks_reset();
        for (auto *p : owned)
            delete[] p;
        // TearDown can run more than once on the same fixture, as MessagesOfConnections calls it
        // by hand. Without the clear, the second run would free the same blocks again.
        owned.clear();
    }
    std::vector<char *> owned;
    // Gives zero-filled bytes seen as a T. No constructor or destructor runs, so T must be a plain
    // record for which all zeros is a valid start.
    template <class T> T *make()
    {
        char *p = new char[sizeof(T)]();
        owned.push_back(p);
        return (T *)p;
    }
    vl_net_object *net(const char *name, unsigned type, int width)
    {
        vl_net_decl *d = make<vl_net_decl>();
        // The declaration word carries the access kind in its low part and the net type from bit
        // 16 up.
        d->type_word = VL_ACC_NET | (type << 16);
        d->name = name;
        type_desc *t = make<type_desc>();
        t->kind = TD_NET;
        t->direction = -1;
        // Describes a descending range that ends at 0: a width of 4 gives left and high bounds of
        // 3. The low bound is left at the zero it was allocated with.
        t->left.w.lo = t->high.w.lo = width - 1;
        td_set_width(t, width);
        vl_net_object *o = make<vl_net_object>();
        vl_init_net(nullptr, o, d, t, nullptr, 1);
        return o;
    }
    // Makes the declaration alone. The net behind the port is handed to vl_init_port separately.
    vl_port_decl *port(const char *name, uint32_t direction)
    {
        vl_port_decl *p = make<vl_port_decl>();
        p->type_word = 35;
        p->direction = direction;
        p->name = name;
        return p;
    }
};

// Covers both outcomes of a merge: the outer record survives for port a, the inner one for port y.
// Afterwards both sides must refer to the same record.
TEST_F(PortTest, PositionalConnectionMergesAndKeepsTheDominantRecord)
{
    // module m(a, y); input a; output y; wand y;  m i(outer_a, outer_y);
    vl_net_object *a = net("a", VL_NET_WIRE, 1), *y = net("y", VL_NET_WAND, 1);
    vl_net_object *oa = net("oa", VL_NET_WIRE, 1), *oy = net("oy", VL_NET_WIRE, 1);
    // The records are noted beforehand, because connecting rewrites the slots they are read from.
    vl_net_rec *a_rec = vl_net_slots(a)[0].net, *oa_rec = vl_net_slots(oa)[0].net;
    vl_net_rec *y_rec = vl_net_slots(y)[0].net;
    vl_driver_rec inner_driver{};
    inner_driver.current = VL_STRENGTH_ST1;
    inner_driver.net = y_rec;
    y_rec->drivers = &inner_driver;
    vl_create_ports(2);
    vl_init_port(0, port("a", VL_PORT_INPUT), a, a->type);
    vl_init_port(1, port("y", VL_PORT_OUTPUT), y, y->type);
    // With no name given, connections match ports by position, so oa belongs to port a and oy to
    // port y.
    vl_create_conn(nullptr, oa, nullptr, 1);
    vl_create_conn(nullptr, oy, nullptr, 1);
    vl_connect_module(-1, 1);
    EXPECT_EQ(fatals + errors + warnings, "");
    // An inner wire gives way to the outer net; an inner wand stays.
    EXPECT_EQ(vl_net_slots(a)[0].net, oa_rec);
    EXPECT_EQ(vl_net_slots(oa)[0].net, oa_rec);
    EXPECT_EQ(vl_net_slots(y)[0].net, y_rec);
    EXPECT_EQ(vl_net_slots(oy)[0].net, y_rec);
    EXPECT_EQ(inner_driver.net, y_rec);
    (void)a_rec;
    // While the lists stand the nets are never queued.
    EXPECT_TRUE(vl_net_holds_port_list(y_rec));
    // Queueing has no effect on a net that holds a port list, so its link stays null.
    vl_net_queue(y_rec);
    EXPECT_EQ(y_rec->update_link, nullptr);
    vl_instance_ports_reset();
    EXPECT_FALSE(vl_net_holds_port_list(y_rec));
    // Dissolving the lists also puts the initial update action back, which makes the net ready for
    // initialisation.
    EXPECT_EQ(y_rec->update_action, action_address(ACT_qvksVlInit));
    EXPECT_EQ(oa_rec->update_action, action_address(ACT_qvksVlInit));
}

TEST_F(PortTest, MessagesOfConnections)
{
    // With widths 8 and 4, both connections are reported, counted from 1. The named row leaves
    // port p1 unconnected, yet expects the error about 'q' and no warning about too few
    // connections.
    struct {
        const char *what;
        int conns;            // connections made, each a 4-bit net
        int named;            // by name (the second to a missing port)
        int named_ports;
        int port_width;
        std::string fatal, error, warning;
    } rows[] = {
        {"too many", 3, 0, 1, 4, "top.v(21): Too many port connections.\n", "", ""},
        {"too few", 1, 0, 1, 4, "", "", "top.v(21): [TFMPC] - Too few port connections.\n"},
        {"widths differ", 2, 0, 1, 8, "", "",
         "top.v(21): [PCDPC] - Port size does not match connection size (1st connection).\n"
         "top.v(21): [PCDPC] - Port size does not match connection size (2nd connection).\n"},
        {"named, missing second", 2, 1, 1, 4, "", "top.v(21): Port 'q' not found in module (2nd connection).\n", ""},
        {"named on unnamed ports", 2, 1, 0, 4, "top.v(21): Module with unnamed port(s) may not be connected by name\n",
         "", ""},
    };
    for (auto &r : rows) {
        // Gives each row a clean fixture. Messages and port state from the row before would
        // otherwise spoil the exact comparisons.
        TearDown();
        SetUp();
        vl_create_ports(2);
        vl_net_object *p0 = net("p0", VL_NET_WIRE, r.port_width), *p1 = net("p1", VL_NET_WIRE, r.port_width);
        vl_init_port(0, port("p0", VL_PORT_INPUT), p0, p0->type);
        vl_init_port(1, port("p1", VL_PORT_INPUT), p1, p1->type);
        // Used by the named rows alone, which make two connections: 'p0' exists and 'q' does not.
        const char *names[3] = {"p0", "q", "p1"};
        for (int i = 0; i < r.conns; i++)
            vl_create_conn(r.named ? names[i] : nullptr, net("c", VL_NET_WIRE, 4), nullptr, 1);
        vl_connect_module(-1, r.named_ports);
        EXPECT_EQ(fatals, r.fatal) << r.what;
        EXPECT_EQ(errors, r.error) << r.what;
        EXPECT_EQ(warnings, r.warning) << r.what;
        // The list is freed in every case.
        EXPECT_EQ(vl_current_conns.first, nullptr) << r.what;
    }
    // With +nowarnTFMPC and +nowarnPCDPC nothing is said.
    TearDown();
    SetUp();
    // Must follow SetUp, which turns both warnings on.
    vl_warn_tfmpc = vl_warn_pcdpc = 0;
    vl_create_ports(2);
    vl_net_object *p0 = net("p0", VL_NET_WIRE, 8);
    vl_init_port(0, port("p0", VL_PORT_INPUT), p0, p0->type);
    vl_init_port(1, port("p1", VL_PORT_INPUT), net("p1", VL_NET_WIRE, 1), nullptr);
    vl_net_object *c = net("c", VL_NET_WIRE, 4);
    vl_create_conn(nullptr, c, nullptr, 1);
    // One connection for two ports, and 8 bits on 4, would bring both warnings if they were
    // enabled.
    vl_connect_module(-1, 1);
    EXPECT_EQ(warnings, "");
    // An 8-bit port on a 4-bit net connects four bits, in their order.
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(vl_net_slots(p0)[i].net, vl_net_slots(c)[i].net) << i;
    // Port bits beyond the connection keep records of their own and are not tied to the top
    // connected bit.
    EXPECT_NE(vl_net_slots(p0)[4].net, vl_net_slots(c)[3].net);
}

// Neither problem stops the connection from being made, so the slots are checked as well as the
// messages.
TEST_F(PortTest, TypesConflictAndOutputsMustBeDrivable)
{
    // An inner wand on an outer wor warns and becomes the wor; an output on
    // a connection that cannot be driven is an error, and is connected.
    vl_create_ports(2);
    vl_net_object *w = net("w", VL_NET_WAND, 1), *o = net("o", VL_NET_WIRE, 1);
    vl_net_object *outer_wor = net("ow", VL_NET_WOR, 1), *outer = net("ox", VL_NET_WIRE, 1);
    vl_init_port(0, port("w", VL_PORT_INOUT), w, nullptr);
    vl_init_port(1, port("o", VL_PORT_OUTPUT), o, nullptr);
    vl_create_conn(nullptr, outer_wor, nullptr, 1);
    // The last argument is 0 here and 1 for the other connection: it says whether an output may
    // drive the net.
    vl_create_conn(nullptr, outer, nullptr, 0);
    vl_net_rec *wor_rec = vl_net_slots(outer_wor)[0].net;
    vl_connect_module(-1, 1);
    EXPECT_EQ(warnings, "top.v(21): Port type is incompatible with connection (1st connection).\n");
    EXPECT_EQ(errors, "top.v(21): Illegal output port connection (2nd connection).\n");
    EXPECT_EQ(vl_net_slots(w)[0].net, wor_rec);
    EXPECT_EQ(vl_net_slots(o)[0].net, vl_net_slots(outer)[0].net);
}

// Leaves both ports unconnected and asks for a pull to 1. The input gets a driver on each bit, and
// the output gets none.
TEST_F(PortTest, UnconnectedDrivePull1MakesTheInnerNetPu1)
{
    vl_create_ports(2);
    vl_net_object *in = net("in", VL_NET_WIRE, 2), *out = net("out", VL_NET_WIRE, 1);
    vl_init_port(0, port("in", VL_PORT_INPUT), in, in->type);
    vl_init_port(1, port("out", VL_PORT_OUTPUT), out, nullptr);
    // The first argument of 1 selects the pull to 1; the other tests pass -1 and get no such
    // driver. Two missing connections produce one warning.
    vl_connect_module(1, 1);
    EXPECT_EQ(warnings, "top.v(21): [TFMPC] - Too few port connections.\n");
    // The driver's process is on the initialisation run list and drives
    // Pu1 on every bit when it runs; until then the driver is x.
    vl_net_rec *first = vl_net_slots(in)[0].net;
    ASSERT_NE(first->drivers, nullptr);
    // The driver leads back to the process that feeds it, which lets the test find that process
    // without searching the run list.
    process_rec *p = static_cast<process_rec *>(vl_driver_source(first->drivers)->owner);
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->name, "<unconnected drive pull1>");
    EXPECT_NE(p->state, PROCESS_STATE_DEAD);
    for (int i = 0; i < 2; i++) {
        vl_net_rec *n = vl_net_slots(in)[i].net;
        ASSERT_NE(n->drivers, nullptr);
        EXPECT_NE(n->drivers->current, VL_STRENGTH_PU1);
    }
    ASSERT_NE(p->entry, nullptr);
    // Runs the process body by hand in place of the scheduler. Its writes must change the drivers
    // and also queue both nets.
    p->entry(p->argument);
    for (int i = 0; i < 2; i++) {
        vl_net_rec *n = vl_net_slots(in)[i].net;
        EXPECT_EQ(n->drivers->current, VL_STRENGTH_PU1);
        EXPECT_NE(n->update_link, nullptr);
    }
    // The output is no input: it stays undriven.
    EXPECT_EQ(vl_net_slots(out)[0].net->drivers, nullptr);
}

// Joins three bits and then dissolves the lists, as after a load that fails halfway. The nets must
// be usable again afterwards.
TEST_F(PortTest, ALoadFailingAfterAMergeLeavesNoListBehind)
{
    vl_create_ports(1);
    vl_net_object *a = net("a", VL_NET_WIRE, 3), *b = net("b", VL_NET_WIRE, 3);
    vl_init_port(0, port("a", VL_PORT_INPUT), a, a->type);
    vl_create_conn(nullptr, b, nullptr, 1);
    vl_connect_module(-1, 1);
    for (int i = 0; i < 3; i++)
        EXPECT_TRUE(vl_net_holds_port_list(vl_net_slots(b)[i].net));
    // The way out of a failed load dissolves them, and a restart finds
    // nothing left.
    vl_instance_ports_reset();
    for (int i = 0; i < 3; i++) {
        vl_net_rec *n = vl_net_slots(b)[i].net;
        EXPECT_FALSE(vl_net_holds_port_list(n));
        EXPECT_EQ(n->update_action, action_address(ACT_qvksVlInit));
        vl_net_queue(n);
        // The reverse of the check made while a list stands: with the list gone, the same call
        // does put the net on the update list.
        EXPECT_NE(n->update_link, nullptr);
    }
    // Called with the lists already gone, so the reset must also cope with having nothing to
    // dissolve.
    vl_ports_restart_reset();
}

}   // namespace

// Verilog ports and VHDL signals: the value kinds a VHDL type may have at a
// port, a VHDL signal joined to a Verilog port by the port's direction, a
// module under a VHDL region taking its actuals from the posted port map,
// the port signals of a VHDL entity under a Verilog module made from the
// instance's connections, the connections an entity left over, and every
// message of these paths with its severity.
#include "kernel/core/core_fixture.h"

#include <cstring>
#include <string>
#include <vector>

#include "kit/design_kit.h"
#include "kernel/core/action_table.h"
#include "kernel/load/elab/instantiate.h"
#include "kernel/load/elab/vl_vhdl_ports.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/startup/options.h"
#include "kernel/verilog/vl_net_bind.h"
#include "kernel/verilog/vl_vhdl_link.h"
#include "shared/base/pools.h"

namespace {

// Each hook appends its text and a newline to the string of its severity, so a test can compare
// wording, order and number of messages at once and can check that the other severities stayed
// empty.
std::string fatals, errors, warnings;
void on_fatal(const char *t) { fatals += std::string(t) + "\n"; }
void on_error(const char *t) { errors += std::string(t) + "\n"; }
void on_warning(const char *t) { warnings += std::string(t) + "\n"; }
// Just the address matters: scope() hands out the same pointer on every call, so all ports made in
// a test belong to one scope.
int scope_word;
void *scope() { return &scope_word; }
// The place is fixed, so a message that carries the instance location begins with "top.v(21): ".
void location(const char **file, long *line)
{
    *file = "top.v";
    *line = 21;
}
void no_link(void *, vl_net_object *, int) {}
// Installed just by the tests that put a module under a VHDL region; SetUp and TearDown reset the
// hook for the others.
int under_vhdl() { return 1; }

const char *const char_literals[] = {"nul", "soh", "stx"};
// The nine std_logic literals and a tenth one, so a type that merely begins like std_logic can be
// told from the real one.
const char *const wide_logic[] = {"'U'", "'X'", "'0'", "'1'", "'Z'", "'W'", "'L'", "'H'", "'-'", "'?'"};
const char *const letters[] = {"'a'", "'b'"};

// Builds an enumeration whose literals are numbered from 0: high is the position of the last one,
// so a table of ten names is passed with 9. The descriptor keeps the pointer to the names, which
// therefore have to outlive it.
type_desc enum_type(int32_t high, const char *const *names)
{
    type_desc t = {};
    t.kind = TD_ENUM;
    t.direction = 1;
    t.size = 1;
    t.right.w.lo = t.high.w.lo = high;
    t.element = (void *)names;
    return t;
}
// These are not const because the tests also pass their addresses as the type of a signal or of an
// array element.
type_desc char_td = enum_type(2, char_literals);
type_desc wide_td = enum_type(9, wide_logic);
type_desc letter_td = enum_type(1, letters);

class VhdlPortTest : public CoreTest {
protected:
    // Each subsystem is reset before anything is built on it, and each group of hooks is reset
    // before the test's own functions go in; a reset placed after them would drop them again.
    void SetUp() override
    {
        CoreTest::SetUp();
        kit_reset();
        fatals.clear();
        errors.clear();
        warnings.clear();
        signal_create_hooks_reset();
        signal_create_state = {};
        signal_create_reset();
        port_map_reset();
        hier_reset();
        // Gives the test a fresh hierarchy with a VHDL architecture pushed on a new root, so no
        // region of an earlier test is current.
        root_region = hier_new_root("", nullptr);
        current_region = root_region;
        hier_push_region(hier_new_architecture("top", nullptr), 0);
        load_failed = 0;
        elab_error = 0;
        vl_net_hooks_reset();
        vl_net_bind_kernel();
        vl_net_object_hooks_reset();
        vl_net_object_hooks.link_object = no_link;
        vl_port_hooks_reset();
        vl_port_hooks.current_scope = scope;
        vl_port_hooks.instance_location = location;
        vl_port_hooks.fatal = on_fatal;
        vl_port_hooks.error = on_error;
        vl_port_hooks.warning = on_warning;
        vl_ports_restart_reset();
        // The port checks run only without -view, so nearly every test here depends on this being
        // null.
        log_options.view = nullptr;
    }
    // Clears -view and the hooks, which point at functions of this file, then the port map, signal
    // state and hierarchy. The kit and the core fixture go last, the reverse of their place in
    // SetUp.
    void TearDown() override
    {
        log_options.view = nullptr;
        vl_ports_restart_reset();
        vl_port_hooks_reset();
        vl_net_object_hooks_reset();
        vl_net_hooks_reset();
        port_map_reset();
        signal_create_state = {};
        signal_create_reset();
        hier_reset();
        kit_reset();
        CoreTest::TearDown();
    }
    std::string messages() { return fatals + errors + warnings; }

    // Makes a wire with the range width-1 down to 0. The memory comes from ui_alloc and is zeroed
    // by hand, since just the fields that differ from zero are set afterwards.
    vl_net_object *net(const char *name, int width)
    {
        vl_net_decl *d = (vl_net_decl *)ui_alloc(sizeof(vl_net_decl));
        memset(d, 0, sizeof *d);
        d->type_word = VL_ACC_NET | ((unsigned)VL_NET_WIRE << 16);
        d->name = name;
        type_desc *t = (type_desc *)ui_alloc(sizeof(type_desc));
        memset(t, 0, sizeof *t);
        t->kind = TD_NET;
        t->direction = -1;
        // Right and low stay 0 from the memset: width 4 gives left 3, high 3, right 0 and low 0.
        t->left.w.lo = t->high.w.lo = width - 1;
        td_set_width(t, width);
        vl_net_object *o = (vl_net_object *)ui_alloc(sizeof(vl_net_object));
        memset(o, 0, sizeof *o);
        vl_init_net(nullptr, o, d, t, nullptr, 1);
        return o;
    }
    // Index i counts net slots, not VHDL elements. For a vector of n bits the tests expect slot i
    // to pair with elements[n-1-i].
    vl_net_rec *bit(vl_net_object *o, int i) { return vl_net_slots(o)[i].net; }
    vl_port_decl *decl(const char *name, uint32_t direction)
    {
        vl_port_decl *p = (vl_port_decl *)ui_alloc(sizeof(vl_port_decl));
        memset(p, 0, sizeof *p);
        p->type_word = 35;
        p->direction = direction;
        p->name = name;
        return p;
    }
    // A port of the module in the current scope, on its own inner net.
    vl_port_rec *port(int slot, const char *name, uint32_t direction, vl_net_object *inner)
    {
        // The port takes its type from the inner net, so its width always equals the width given
        // to net(). The tests call vl_create_ports with the number of slots before they fill them
        // by index.
        return vl_init_port(slot, decl(name, direction), inner, inner->type);
    }
    hier_desc *signal_desc(const char *name)
    {
        hier_desc *d = (hier_desc *)ui_alloc(sizeof(hier_desc));
        memset(d, 0, sizeof *d);
        hier_desc_init(d, accSignal, 0, name, nullptr);
        return d;
    }
    // Handles both directions: (3, 0) gives direction -1 and (0, 3) gives direction 1, while high
    // 3, low 0 and size 4 are the same for both. Equal bounds count as ascending with one element.
    type_desc *vector_of(const type_desc *element, int32_t left, int32_t right)
    {
        type_desc *t = (type_desc *)ui_alloc(sizeof(type_desc));
        memset(t, 0, sizeof *t);
        t->kind = TD_ARRAY;
        t->direction = left > right ? -1 : 1;
        t->left.w.lo = left;
        t->right.w.lo = right;
        t->high.w.lo = left > right ? left : right;
        t->low.w.lo = left > right ? right : left;
        t->element = (void *)element;
        // One unit is counted for each element, which fits elements of size 1 such as the
        // enumerations above. A test with larger elements has to set the size itself.
        t->size = t->high.w.lo - t->low.w.lo + 1;
        return t;
    }
    type_desc *unconstrained_of(const type_desc *element)
    {
        // Starts from a one-element array, then marks it as having no range: direction 0 and size
        // 0. The real bounds have to come from the connection.
        type_desc *t = vector_of(element, 0, 0);
        t->direction = 0;
        t->size = 0;
        return t;
    }
    signal_rec *vhdl_signal(const char *name, type_desc *type)
    {
        // PORT_INTERNAL means the signal is no declared port, so its mode is left for the join to
        // decide.
        return create_signal(signal_desc(name), nullptr, type, PORT_INTERNAL, 0);
    }
};

// The first Verilog-kind connection in a signal's list for the net.
const vl_connection_rec *connection_to(void *list, const vl_net_rec *net)
{
    // The net pointer alone is compared, so a caller that cares about the kind of connection
    // checks it on the result. An empty list or an unknown net gives null.
    for (const vl_connection_rec *c = (const vl_connection_rec *)list; c; c = c->next)
        if (c->net == net)
            return c;
    return nullptr;
}

TEST(VhdlKinds, TypesAPortMayCarry)
{
    // A copy on the stack gives the table an address to hold, as the rows store pointers to types.
    type_desc integer = *kit_integer_type();
    // A kind of -1 means that no Verilog value kind fits. A null type is a legal argument and
    // gives -1 as well.
    const struct {
        const type_desc *type;
        int kind;
    } rows[] = {
        {kit_std_logic_type(), VL_KIND_STD_LOGIC}, {kit_bit_type(), VL_KIND_BIT},
        {&char_td, VL_KIND_BYTE},                   {&wide_td, -1},
        {&letter_td, -1},                           {&integer, -1},
        {nullptr, -1},
    };
    // The failure text prints the type's kind, and -1 for the null row, which must not be read
    // through.
    for (auto &r : rows)
        EXPECT_EQ(vl_vhdl_kind_of(r.type), r.kind) << (r.type ? r.type->kind : -1);
}

TEST(VhdlKinds, ExtendedIdentifiersMatchWithOrWithoutBackslashes)
{
    // Verilog ends an escaped name with a blank and VHDL ends an extended one with a second
    // backslash, so the same name arrives in two spellings.
    EXPECT_TRUE(vl_port_names_match("\\a b\\", "\\a b "));
    EXPECT_TRUE(vl_port_names_match("\\clk\\", "clk"));
    EXPECT_TRUE(vl_port_names_match("d", "d"));
    EXPECT_FALSE(vl_port_names_match("d", "dd"));
    // A missing name matches nothing and is not an error.
    EXPECT_FALSE(vl_port_names_match(nullptr, "d"));
}

// The port's direction decides which side drives and the signal's mode.
TEST_F(VhdlPortTest, ScalarPortJoinsBySideThatDrives)
{
    vl_create_ports(3);
    vl_net_object *a = net("a", 1), *y = net("y", 1), *b = net("b", 1);
    vl_port_rec *pa = port(0, "a", VL_PORT_INPUT, a);
    vl_port_rec *py = port(1, "y", VL_PORT_OUTPUT, y);
    vl_port_rec *pb = port(2, "b", VL_PORT_INOUT, b);
    // Each signal has a different type, so the kinds checked below show that every join recorded
    // the kind of its own signal.
    signal_rec *sa = vhdl_signal("sa", (type_desc *)kit_std_logic_type());
    signal_rec *sy = vhdl_signal("sy", (type_desc *)kit_bit_type());
    signal_rec *sb = vhdl_signal("sb", (type_desc *)&char_td);
    EXPECT_EQ(vl_connect_port_to_vhdl(pa, sa), 0);
    EXPECT_EQ(vl_connect_port_to_vhdl(py, sy), 0);
    EXPECT_EQ(vl_connect_port_to_vhdl(pb, sb), 0);
    EXPECT_EQ(messages(), "");
    // Input: the VHDL signal drives the joined net, its changes reach it.
    EXPECT_EQ(sa->port_mode, 1);
    ASSERT_NE(bit(a, 0)->ext, nullptr);
    EXPECT_EQ(bit(a, 0)->ext->joined, sa);
    EXPECT_EQ(bit(a, 0)->ext->joined_kind, VL_KIND_STD_LOGIC);
    EXPECT_TRUE(bit(a, 0)->flags2 & VL_NET_JOINED_VHDL);
    const vl_connection_rec *ca = connection_to(sa->connections, bit(a, 0));
    ASSERT_NE(ca, nullptr);
    // connection_to compares nets only, so the kind is checked here to show that the entry is not
    // one of a VHDL port.
    EXPECT_NE(ca->kind, CONNECTION_VHDL_PORT);
    // An input port must leave the other direction empty: the net drives no signal, and the signal
    // has no port source to read.
    EXPECT_EQ(bit(a, 0)->vhdl_driven, nullptr);
    EXPECT_EQ(sa->port_sources, nullptr);
    // Output: the net drives the signal, which reads it as a port source.
    EXPECT_EQ(sy->port_mode, 2);
    EXPECT_EQ(bit(y, 0)->vhdl_driven, sy);
    const vl_connection_rec *cy = connection_to(sy->port_sources, bit(y, 0));
    ASSERT_NE(cy, nullptr);
    EXPECT_EQ(cy->reader_kind, VL_KIND_BIT);
    EXPECT_EQ(sy->connections, nullptr);
    // A net that no signal drives may have no ext at all, so the pointer is tested before joined
    // is read.
    EXPECT_FALSE(bit(y, 0)->ext && bit(y, 0)->ext->joined);
    // Inout: both.
    EXPECT_EQ(sb->port_mode, 3);
    EXPECT_EQ(bit(b, 0)->ext->joined, sb);
    EXPECT_EQ(bit(b, 0)->vhdl_driven, sb);
    EXPECT_EQ(connection_to(sb->port_sources, bit(b, 0))->reader_kind, VL_KIND_BYTE);
    EXPECT_NE(connection_to(sb->connections, bit(b, 0)), nullptr);
}

TEST_F(VhdlPortTest, VectorPortBitIJoinsElementNMinus1MinusI)
{
    vl_create_ports(1);
    vl_net_object *d = net("d", 4);
    vl_port_rec *p = port(0, "d", VL_PORT_OUTPUT, d);
    // The signal ascends from 0 to 3 while the net descends from 3 to 0. Both are paired from the
    // left, so the reversal comes from the element order and not from the index values.
    signal_rec *s = vhdl_signal("s", vector_of(kit_std_logic_type(), 0, 3));
    ASSERT_EQ(vl_connect_port_to_vhdl(p, s), 0);
    EXPECT_EQ(messages(), "");
    ASSERT_NE(s->elements, nullptr);
    for (int i = 0; i < 4; i++) {
        // Bit 0 goes with elements[3] and bit 3 with elements[0]. The link is checked from both
        // ends, as the net names the signal and the element lists the net as its source.
        EXPECT_EQ(bit(d, i)->vhdl_driven, s->elements[3 - i]) << i;
        EXPECT_NE(connection_to(s->elements[3 - i]->port_sources, bit(d, i)), nullptr) << i;
    }
}

// A VHDL port keeps its declared mode whatever the Verilog port's direction
// (an inout vector kept whole is split as an inout port, not as an in port
// whose elements follow its value); a signal that is no port takes the
// direction of the latest Verilog port it is joined to, and so do its
// elements, split by the mode they have when the first join splits them.
TEST_F(VhdlPortTest, DeclaredPortKeepsItsModeOtherSignalsTakeTheDirection)
{
    const struct {
        const char *what;
        int declared;
        uint32_t flags;
        int width;
        // The joins are made in this order on one signal; 0 stands for no second join and is
        // skipped.
        uint32_t directions[2];
        int mode;
        bool follows;   // the elements follow the composite's value
    } rows[] = {
        {"inout vector port kept whole, read", PORT_INOUT, FLAG_IS_ATOMIC, 2, {VL_PORT_INPUT, 0}, PORT_INOUT, false},
        {"out vector port kept whole, read", PORT_OUT, FLAG_IS_ATOMIC, 2, {VL_PORT_INPUT, 0}, PORT_OUT, false},
        {"out port, read", PORT_OUT, 0, 1, {VL_PORT_INPUT, 0}, PORT_OUT, false},
        {"out port, read twice", PORT_OUT, 0, 1, {VL_PORT_INPUT, VL_PORT_INPUT}, PORT_OUT, false},
        {"in port, driven", PORT_IN, 0, 1, {VL_PORT_OUTPUT, 0}, PORT_IN, false},
        {"signal, read", PORT_INTERNAL, 0, 1, {VL_PORT_INPUT, 0}, PORT_IN, false},
        {"signal, read then both ways", PORT_INTERNAL, 0, 1, {VL_PORT_INPUT, VL_PORT_INOUT}, PORT_INOUT, false},
        {"vector signal kept whole, read", PORT_INTERNAL, FLAG_IS_ATOMIC, 2, {VL_PORT_INPUT, 0}, PORT_IN, true},
        {"vector signal kept whole, driven then read", PORT_INTERNAL, FLAG_IS_ATOMIC, 2,
         {VL_PORT_OUTPUT, VL_PORT_INPUT}, PORT_IN, false},
    };
    for (auto &r : rows) {
        type_desc *type = r.width > 1 ? vector_of(kit_std_logic_type(), r.width - 1, 0)
                                      : (type_desc *)kit_std_logic_type();
        // Every row has its own signal, so just the joins of that row can have shaped its mode and
        // its elements.
        signal_rec *s = create_signal(signal_desc("p"), nullptr, type, r.declared, r.flags);
        ASSERT_NE(s, nullptr) << r.what;
        if (r.width > 1) {
            // An atomic vector starts without elements; the check proves that the join, and not
            // the creation, splits it.
            EXPECT_EQ(s->elements, nullptr) << r.what;
        }
        for (uint32_t direction : r.directions) {
            if (!direction)
                continue;
            // Each join gets a new one-slot port table and a new net, while the signal carries its
            // mode over from the join before.
            vl_create_ports(1);
            vl_port_rec *p = port(0, "a", direction, net("a", r.width));
            EXPECT_EQ(vl_connect_port_to_vhdl(p, s), 0) << r.what;
        }
        EXPECT_EQ(messages(), "") << r.what;
        EXPECT_EQ(s->port_mode, r.mode) << r.what;
        if (r.width > 1) {
            ASSERT_NE(s->elements, nullptr) << r.what;
            for (int i = 0; i < r.width; i++)
                EXPECT_EQ(s->elements[i]->port_mode, r.mode) << r.what << " element " << i;
            // A later join changes the modes but not this flag. Read first, the vector is split as
            // an in port and its elements follow the composite. Driven then read, it was already
            // split as an out port, so it ends as PORT_IN without the flag.
            EXPECT_EQ((s->flags & FLAG_UPDATE_ELEMENTS) != 0, r.follows) << r.what;
        }
    }
}

TEST_F(VhdlPortTest, JoiningRefusals)
{
    // Each row must give a return of 1, exactly one error and a net left unjoined. In the row
    // where both sides are vectors, the range 0 to 7 has 8 elements against 4 net bits.
    const struct {
        const char *what;
        int port_width;
        type_desc *signal_type;
        const char *error;
    } rows[] = {
        {"scalar signal, vector port", 4, (type_desc *)kit_std_logic_type(),
         "Cannot connect scalar VHDL signal to vector Verilog port 'p'.\n"},
        {"vector signal, scalar port", 1, vector_of(kit_std_logic_type(), 0, 3),
         "Cannot connect vector VHDL signal to scalar Verilog port 'p'.\n"},
        {"widths differ", 4, vector_of(kit_std_logic_type(), 0, 7),
         "Width of Verilog port 'p' does not match width of VHDL connection.\n"},
        {"no VHDL kind", 1, (type_desc *)kit_integer_type(),
         "Type of VHDL signal is incompatible with Verilog port 'p'.\n"},
        {"enumeration of another kind", 1, &letter_td, "Type of VHDL signal is incompatible with Verilog port 'p'.\n"},
    };
    for (auto &r : rows) {
        // Errors would pile up from row to row. Fatals and warnings are expected to stay empty
        // throughout, so they need no clearing.
        errors.clear();
        vl_create_ports(1);
        vl_net_object *n = net("p", r.port_width);
        vl_port_rec *p = port(0, "p", VL_PORT_INPUT, n);
        signal_rec *s = vhdl_signal("s", r.signal_type);
        EXPECT_EQ(vl_connect_port_to_vhdl(p, s), 1) << r.what;
        EXPECT_EQ(errors, r.error) << r.what;
        EXPECT_EQ(fatals + warnings, "") << r.what;
        EXPECT_FALSE(bit(n, 0)->ext && bit(n, 0)->ext->joined) << r.what;
    }
}

// A module instantiated from VHDL: each port takes the actual posted for
// its name; a port without one stays unconnected.
TEST_F(VhdlPortTest, ModuleUnderVhdlTakesPostedActualsByName)
{
    // These two hooks put the module under VHDL: the first answers that the parent is a VHDL
    // region, the second names the function that takes the actuals from the port map.
    vl_port_hooks.parent_is_vhdl = under_vhdl;
    vl_port_hooks.connect_to_vhdl = vl_connect_ports_from_vhdl;
    signal_rec *sa = vhdl_signal("sa", (type_desc *)kit_std_logic_type());
    signal_rec *sq = vhdl_signal("sq", (type_desc *)kit_std_logic_type());
    signal_rec *other = vhdl_signal("other", (type_desc *)kit_std_logic_type());
    vl_create_ports(5);
    // The port is spelled the Verilog way here, with a closing blank, and its actual is posted
    // below with a closing backslash, so the match has to see through the spelling.
    vl_net_object *a = net("a", 1), *q = net("\\q ", 1), *open = net("open", 1), *c = net("c", 1);
    vl_net_object *k = net("k", 1);
    port(0, "a", VL_PORT_INPUT, a);
    port(1, "\\q ", VL_PORT_OUTPUT, q);
    port(2, "open", VL_PORT_INPUT, open);
    port(3, "c", VL_PORT_INPUT, c);
    port(4, "k", VL_PORT_INPUT, k);
    post_scalar_item("a", (type_desc *)kit_std_logic_type(), 0, sa, nullptr, nullptr);
    post_scalar_item("\\q\\", (type_desc *)kit_std_logic_type(), 0, sq, nullptr, nullptr);
    // An entry with neither a signal nor a value is a request for a default, which is an error.
    // The port "open" has no entry at all and is passed over silently.
    post_scalar_item("c", (type_desc *)kit_std_logic_type(), 0, nullptr, nullptr, nullptr);
    // Position 3 in std_logic is '1', counted from 'U' at 0; the signal made for the port is
    // expected to hold this same position.
    post_value_32("k", (type_desc *)kit_std_logic_type(), 0, 3);
    post_scalar_item("unrelated", (type_desc *)kit_std_logic_type(), 0, other, nullptr, nullptr);
    vl_connect_module(-1, 1);
    EXPECT_EQ(fatals + warnings, "");
    // The error for "c" does not end the work: "k" sits in a later slot and is still joined below.
    EXPECT_EQ(errors, "Cannot default Verilog port 'c' from VHDL instantiation.\n");
    EXPECT_EQ(bit(a, 0)->ext->joined, sa);
    EXPECT_EQ(bit(q, 0)->vhdl_driven, sq);
    EXPECT_EQ(bit(open, 0)->ext, nullptr);
    EXPECT_EQ(bit(open, 0)->vhdl_driven, nullptr);
    EXPECT_FALSE(bit(c, 0)->ext && bit(c, 0)->ext->joined);
    // A value gets a signal of its own holding it.
    ASSERT_NE(bit(k, 0)->ext, nullptr);
    ASSERT_NE(bit(k, 0)->ext->joined, nullptr);
    EXPECT_EQ(*(const uint8_t *)bit(k, 0)->ext->joined->value, 3);
    // Only the unrelated entry is left pending; the connection list is gone.
    EXPECT_EQ(pending_port_entry_count(), 1);
    EXPECT_EQ(vl_current_conns.first, nullptr);
}

TEST_F(VhdlPortTest, ModuleWithUnnamedPortsUnderVhdl)
{
    vl_port_hooks.parent_is_vhdl = under_vhdl;
    vl_port_hooks.connect_to_vhdl = vl_connect_ports_from_vhdl;
    vl_create_ports(1);
    port(0, "a", VL_PORT_INPUT, net("a", 1));
    // The second argument is 0 here where the test above passes 1; it tells whether the ports have
    // names, and without names the posted actuals cannot be matched.
    vl_connect_module(-1, 0);
    EXPECT_EQ(errors, "Cannot instantiate module with unnamed ports from VHDL.\n");
    EXPECT_EQ(fatals + warnings, "");
}

// An entity under a Verilog module: the port signal from the connection
// of its name, bit i of the connection with element n-1-i.
TEST_F(VhdlPortTest, EntityPortsFromVerilogConnections)
{
    vl_net_object *in4 = net("in4", 4), *out4 = net("out4", 4), *any = net("any", 3);
    // The list begins with "\y " although the signal for "a" is created first, so a match by
    // position would fail here. No connection is made for the port "v".
    vl_create_conn("\\y ", out4, nullptr, 1);
    vl_create_conn("a", in4, nullptr, 1);
    vl_create_conn("u", any, nullptr, 1);
    signal_rec *a = vl_create_vhdl_port_signal(signal_desc("a"), nullptr, vector_of(kit_std_logic_type(), 3, 0), PORT_IN, 0);
    signal_rec *y = vl_create_vhdl_port_signal(signal_desc("\\y\\"), nullptr, vector_of(kit_bit_type(), 0, 3), PORT_OUT, 0);
    signal_rec *u = vl_create_vhdl_port_signal(signal_desc("u"), nullptr, unconstrained_of(kit_std_logic_type()),
                                               PORT_IN, 0);
    signal_rec *v = vl_create_vhdl_port_signal(signal_desc("v"), nullptr, (type_desc *)kit_bit_type(), PORT_IN, 0);
    EXPECT_EQ(messages(), "");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(y, nullptr);
    ASSERT_NE(u, nullptr);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(a->port_mode, PORT_IN);
    EXPECT_EQ(y->port_mode, PORT_OUT);
    ASSERT_NE(a->elements, nullptr);
    ASSERT_NE(y->elements, nullptr);
    // The signal a descends and y ascends, yet both use elements[3 - i], because elements are
    // counted from the left whatever the range direction.
    for (int i = 0; i < 4; i++) {
        // In: the element reads the net.
        vl_net_ext *e = bit(in4, i)->ext;
        ASSERT_NE(e, nullptr);
        ASSERT_NE(e->vhdl_readers, nullptr);
        EXPECT_EQ(e->vhdl_readers->signal, a->elements[3 - i]) << i;
        EXPECT_EQ(e->vhdl_readers->kind, (uint32_t)VL_KIND_STD_LOGIC);
        EXPECT_EQ(e->vhdl_drivers, nullptr);
        // Out: the element drives the net, and remembers it.
        vl_net_ext *o = bit(out4, i)->ext;
        ASSERT_NE(o, nullptr);
        ASSERT_NE(o->vhdl_drivers, nullptr);
        EXPECT_EQ(o->vhdl_drivers->signal, y->elements[3 - i]) << i;
        EXPECT_EQ(o->vhdl_drivers->kind, (uint32_t)VL_KIND_BIT);
        EXPECT_EQ(o->vhdl_readers, nullptr);
        EXPECT_NE(connection_to(y->elements[3 - i]->connections, bit(out4, i)), nullptr) << i;
    }
    // The unconstrained port takes the connection's width.
    EXPECT_EQ(u->type->size, 3);
    EXPECT_EQ(td_left(u->type), 2);
    EXPECT_EQ(td_right(u->type), 0);
    EXPECT_EQ(signal_element_count(u), 3);
    // A port without a connection is an ordinary signal of its mode.
    EXPECT_EQ(v->port_mode, PORT_IN);
    // Nothing is reported, so each port signal made above has taken its connection off the list.
    vl_report_unmatched_ports(0);
    EXPECT_EQ(messages(), "");
}

TEST_F(VhdlPortTest, EntityPortMessagesAreFatalAndFreeTheList)
{
    type_desc *sl4 = vector_of(kit_std_logic_type(), 3, 0);
    type_desc *int4 = vector_of(kit_integer_type(), 3, 0);
    // Four elements of 4 units each; vector_of would have counted 4 in all.
    int4->size = 16;
    type_desc *letters4 = vector_of(&letter_td, 3, 0);
    const struct {
        const char *what;
        type_desc *type;
        int mode;
        int width;       // of the connection; 0: none
        // Passed as the last argument of vl_create_conn: 0 marks a connection that cannot be
        // driven, which matters to the out port in the last row.
        int target;
        const char *fatal;
    } rows[] = {
        {"unconstrained, unconnected", unconstrained_of(kit_std_logic_type()), PORT_IN, 0, 1,
         "VHDL unconstrained port 'p' is not connected in instantiation from Verilog module.\n"},
        {"element not an enumeration", int4, PORT_IN, 4, 1,
         "Type of VHDL port 'p' is invalid for Verilog connection (1st connection).\n"},
        {"array widths differ", sl4, PORT_IN, 3, 1,
         "Width of VHDL port 'p' does not match width of Verilog connection (1st connection).\n"},
        {"scalar, wider connection", (type_desc *)kit_std_logic_type(), PORT_IN, 2, 1,
         "Width of VHDL port 'p' does not match width of Verilog connection (1st connection).\n"},
        {"enumeration of no kind", letters4, PORT_IN, 4, 1,
         "Type of VHDL port 'p' is incompatible with Verilog connection (1st connection).\n"},
        {"out, undrivable connection", sl4, PORT_OUT, 4, 0,
         "Illegal Verilog connection (1st connection) for VHDL port 'p'.\n"},
    };
    for (auto &r : rows) {
        fatals.clear();
        // Beside the port's connection (or without one, a named list that
        // has none of its name) another one that the failure frees.
        if (r.width) {
            // Without names the connections are positional, so the port "p" takes the first one
            // and the messages speak of the 1st connection.
            vl_create_conn(nullptr, net("c", r.width), nullptr, r.target);
            vl_create_conn(nullptr, net("extra", 1), nullptr, 1);
        } else {
            vl_create_conn("other", net("other", 1), nullptr, 1);
        }
        // The caller gets null and an empty list. The next row relies on that, since a connection
        // left behind would be taken as the first one and shift the ordinals.
        EXPECT_EQ(vl_create_vhdl_port_signal(signal_desc("p"), nullptr, r.type, r.mode, 0), nullptr) << r.what;
        EXPECT_EQ(fatals, r.fatal) << r.what;
        EXPECT_EQ(errors + warnings, "") << r.what;
        EXPECT_EQ(vl_current_conns.first, nullptr) << r.what;
    }
}

// Under -view the checks do not run: the port is made, and no net is
// joined to a signal of a type no kind fits.
TEST_F(VhdlPortTest, ViewSkipsTheChecks)
{
    // The text has no meaning to the test; it just has to be non-null. TearDown sets it back so
    // that the checks run again for later tests.
    log_options.view = (char *)"x";
    vl_net_object *c = net("c", 3);
    vl_create_conn(nullptr, c, nullptr, 1);
    // Four elements meet three nets and the element type fits no kind. Either one is fatal in the
    // table above, yet here the signal is made and the net keeps no ext.
    signal_rec *s = vl_create_vhdl_port_signal(signal_desc("p"), nullptr, vector_of(&letter_td, 3, 0), PORT_IN, 0);
    EXPECT_NE(s, nullptr);
    EXPECT_EQ(messages(), "");
    EXPECT_EQ(bit(c, 0)->ext, nullptr);
    // An unconstrained port without a connection, which without -view is the first fatal row of
    // the table above.
    signal_rec *u = vl_create_vhdl_port_signal(signal_desc("q"), nullptr, unconstrained_of(kit_bit_type()), PORT_IN, 0);
    EXPECT_NE(u, nullptr);
    EXPECT_EQ(messages(), "");
}

TEST_F(VhdlPortTest, LeftOverConnections)
{
    // Named: each left over, by its ordinal.
    vl_create_conn("a", net("n1", 1), nullptr, 1);
    vl_create_conn("b", net("n2", 1), nullptr, 1);
    vl_create_conn("zz", net("n3", 1), nullptr, 1);
    vl_create_conn("yy", net("n4", 1), nullptr, 1);
    EXPECT_NE(vl_create_vhdl_port_signal(signal_desc("a"), nullptr, (type_desc *)kit_bit_type(), PORT_IN, 0), nullptr);
    EXPECT_NE(vl_create_vhdl_port_signal(signal_desc("b"), nullptr, (type_desc *)kit_bit_type(), PORT_IN, 0), nullptr);
    vl_report_unmatched_ports(0);
    // The ordinals count the original list: "a" and "b" are already taken, but "zz" is still the
    // 3rd connection and "yy" the 4th.
    EXPECT_EQ(errors,
              "top.v(21): Port 'zz' not found in entity (3rd connection).\n"
              "top.v(21): Port 'yy' not found in entity (4th connection).\n");
    EXPECT_EQ(fatals + warnings, "");
    EXPECT_EQ(vl_current_conns.first, nullptr);
    // Positional: reported once; extra parameters warn.
    errors.clear();
    vl_create_conn(nullptr, net("n1", 1), nullptr, 1);
    vl_create_conn(nullptr, net("n2", 1), nullptr, 1);
    vl_create_conn(nullptr, net("n3", 1), nullptr, 1);
    EXPECT_NE(vl_create_vhdl_port_signal(signal_desc("a"), nullptr, (type_desc *)kit_bit_type(), PORT_IN, 0), nullptr);
    // One port takes one of three positional connections, and the two left over give a single
    // error. The argument 2 likewise gives one warning, where the 0 passed earlier gives none.
    vl_report_unmatched_ports(2);
    EXPECT_EQ(errors, "top.v(21): Too many Verilog port connections.\n");
    EXPECT_EQ(warnings, "top.v(21): Too many Verilog module instance parameters.\n");
    EXPECT_EQ(fatals, "");
}

// Two VHDL signals joined to one net through two ports of a module: the
// merge warns that they are shorted.
TEST_F(VhdlPortTest, TwoSignalsThroughOneNetAreShorted)
{
    vl_create_ports(2);
    vl_net_object *a = net("a", 1), *b = net("b", 1);
    vl_port_rec *pa = port(0, "a", VL_PORT_INPUT, a);
    vl_port_rec *pb = port(1, "b", VL_PORT_INPUT, b);
    // Each port gets its own signal, so both nets already have a joined VHDL signal when they are
    // merged.
    ASSERT_EQ(vl_connect_port_to_vhdl(pa, vhdl_signal("s1", (type_desc *)kit_std_logic_type())), 0);
    ASSERT_EQ(vl_connect_port_to_vhdl(pb, vhdl_signal("s2", (type_desc *)kit_std_logic_type())), 0);
    // The last argument is the port's ordinal, which appears in the warning as "2nd port".
    vl_merge_nets(bit(a, 0), bit(b, 0), 2);
    EXPECT_EQ(warnings, "top.v(21): VHDL signals shorted together through Verilog ports is unsupportable (2nd port).\n");
    vl_instance_ports_reset();
}

}   // namespace

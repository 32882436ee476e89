// The port maps of a two-level design, built as elaboration builds them
// (posted actuals, then create_signal for each port under the instance)
// and run: the events equal GHDL's run of the VHDL twin
// (twins/port_map_twin.vhd), with ports collapsed and with -nocollapse.
#include "kernel/core/core_fixture.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "kit/design_kit.h"
#include "kernel/core/signal_attributes.h"
#include "kernel/load/elab/instantiate.h"
#include "kernel/load/elab/signal_create.h"
#include "kernel/load/hier/hier.h"
#include "shared/base/pools.h"

namespace {

uint8_t resolve_std_logic(int32_t count, const uint8_t *values)
{
    // The first value is taken as it is and not resolved against Z, so a single driver passes
    // through unchanged; a lone '-' would otherwise become X. Z is the result only when there are
    // no values.
    uint8_t r = STD_Z;
    for (int32_t i = 0; i < count; i++)
        r = i ? std_logic_resolve(r, values[i]) : values[i];
    return r;
}

// The twin's conversion functions, in the kit's calling convention.
void bit_to_int(const type_desc *, const void *argument, uint8_t *result)
{
    // 0 becomes 3 and 1 becomes 7, so a converted value can't be mistaken for the bit itself.
    int32_t v = *(const uint8_t *)argument ? 7 : 3;
    memcpy(result, &v, 4);
}
void int_to_bit(const type_desc *, const void *argument, uint8_t *result)
{
    // The limit lies between the two values that reach it from follow_co: 4 gives 0 and 8 gives 1.
    int32_t i;
    memcpy(&i, argument, 4);
    *result = i > 5;
}

// The calls into conversion and resolution functions as the kit makes them
// (set here already, because elaboration runs conversions too).
uint8_t call_buffer[64];
// The result points into the one shared buffer and holds only until the next conversion call. The
// buffer bounds a result at 64 bytes; the conversions here write at most 4.
void call_value(void *function, value_desc *result, const type_desc *type, const void *argument, void *)
{
    ((kit_value_function)function)(type, argument, call_buffer);
    result->value = call_buffer;
}
uint8_t call_char(void *function, uint32_t type_word, uint32_t values_word, void *)
{
    // Both words are addresses carried in 32 bits, so the type and the values must lie within that
    // range. The type's size field serves as the number of values to resolve.
    const type_desc *t = (const type_desc *)(uintptr_t)type_word;
    return ((kit_char_function)function)(t->size, (const uint8_t *)(uintptr_t)values_word);
}

// Direction -1 is a descending range and 0 an unconstrained one. The bounds have to agree with the
// direction, because low and high are simply the smaller and larger of the two.
type_desc *vector_type(int32_t left, int32_t right, int16_t direction)
{
    type_desc *t = (type_desc *)ui_alloc(sizeof(type_desc));
    memset(t, 0, sizeof *t);
    t->kind = TD_ARRAY;
    t->direction = direction;
    t->left.w.lo = left;
    t->right.w.lo = right;
    t->high.w.lo = std::max(left, right);
    t->low.w.lo = std::min(left, right);
    t->element = (void *)kit_bit_type();
    // For 7 downto 0 this is 7 - 0 + 1 = 8. An unconstrained type gets size 0, whatever its
    // bounds.
    t->size = direction ? t->high.w.lo - t->low.w.lo + 1 : 0;
    return t;
}

// The first row holds the outer signals and the second the instance's ports in the same order.
// Drivers of the instance's outputs come next, then those of the outer unit. With collapsed ports,
// an entry of the second row can be the same record as the one above it.
struct twin {
    signal_rec *sa, *sy, *sb, *sv, *sw, *sn, *sm, *su, *suo, *sci, *sco;
    signal_rec *a, *y, *b, *v, *w, *n, *m, *u, *uo, *ci, *co;
    driver_rec *dy, *db, *dw, *dm, *duo, *dco;
    driver_rec *dsa, *dsb, *dsv, *dsn, *dsu, *dsci;
};

hier_desc *desc(const char *name)
{
    hier_desc *d = (hier_desc *)ui_alloc(sizeof(hier_desc));
    memset(d, 0, sizeof *d);
    hier_desc_init(d, accSignal, 0, name, nullptr);
    return d;
}

signal_rec *sig(const char *name, type_desc *type, const void *initial, int mode, uint32_t flags)
{
    // Without an initial value create_signal gets a null record, not a record with a null value.
    // The name matters for a port: it is what pairs it with the actual posted under that name.
    signal_value_record v = {nullptr, (void *)initial};
    return create_signal(desc(name), initial ? &v : nullptr, type, mode, flags);
}

void drive_byte(driver_rec *d, uint8_t value, int64_t delay, uint32_t mode)
{
    tvrTime64T t = mk64(delay);
    tarok_drive_char(d, value, t.lo, t.hi, mode, 0, 0);
}
void drive_int(driver_rec *d, int32_t value, int64_t delay)
{
    tvrTime64T t = mk64(delay);
    tarok_drive_int32(d, (uint32_t)value, t.lo, t.hi, DRIVE_INERTIAL, 0, 0);
}

// The concurrent statements of the inner unit: each runs once at time 0
// and again at every event of what it reads.
void follow_y(void *p)
{
    // sa changes to 1 at 2 and to 0 at 5, so y follows at 3 and 6.
    twin *t = (twin *)p;
    drive_byte(t->dy, *(uint8_t *)t->a->value, 1, DRIVE_INERTIAL);
}
void follow_w(void *p)
{
    twin *t = (twin *)p;
    // Element 0 is the leftmost. The start value 00001111 gives 11110000 at 1, and 10100101
    // arriving at 4 gives 01011010 at 5.
    uint8_t out[8];
    for (int i = 0; i < 8; i++)
        out[i] = !((uint8_t *)t->v->value)[i];
    drive_sized_value(t->dw, out, 1, DRIVE_INERTIAL, 0);
}
void follow_m(void *p)
{
    twin *t = (twin *)p;
    // n starts at 5, so m becomes 6 at 1; the 9 that arrives at 3 makes it 10 at 4.
    int32_t n;
    memcpy(&n, t->n->value, 4);
    drive_int(t->dm, n + 1, 1);
}
void follow_uo(void *p)
{
    twin *t = (twin *)p;
    // The port is declared unconstrained, so the last element is found through the length its type
    // took from the actual. 1000 gives 1 xor 0 = 1, and 1001, arriving at 2, gives 0 at 3.
    const uint8_t *u = (const uint8_t *)t->u->value;
    drive_byte(t->duo, u[0] ^ u[td_length(t->u->type) - 1], 1, DRIVE_INERTIAL);
}
void follow_co(void *p)
{
    twin *t = (twin *)p;
    // Both conversions are crossed here. sci at 0 reads as 3, so co is 4 and sco stays 0; sci
    // rising at 4 reads as 7, so co is 8 and sco rises at 5.
    int32_t ci;
    memcpy(&ci, t->ci->value, 4);
    drive_int(t->dco, ci + 1, 1);
}
void drive_b(void *p)
{
    // This is the second source of the net that sb's own driver also feeds. It pulls the net to 0
    // at 3 and releases it at 6, before the outer driver puts 1 on it at 8.
    twin *t = (twin *)p;
    drive_byte(t->db, STD_0, 3, DRIVE_INERTIAL);
    // Transport keeps the 0 still pending for time 3; an inertial assignment of a different value
    // would remove it.
    drive_byte(t->db, STD_Z, 6, DRIVE_TRANSPORT);
}
void stimulus(void *p)
{
    twin *t = (twin *)p;
    drive_byte(t->dsa, STD_1, 2, DRIVE_INERTIAL);
    // Transport again, so that the 1 due at 2 is still delivered.
    drive_byte(t->dsa, STD_0, 5, DRIVE_TRANSPORT);
    uint8_t a5[8] = {1, 0, 1, 0, 0, 1, 0, 1};
    drive_sized_value(t->dsv, a5, 4, DRIVE_INERTIAL, 0);
    drive_int(t->dsn, 9, 3);
    uint8_t u9[4] = {1, 0, 0, 1};
    drive_sized_value(t->dsu, u9, 2, DRIVE_INERTIAL, 0);
    drive_byte(t->dsci, 1, 4, DRIVE_INERTIAL);
    drive_byte(t->dsb, STD_1, 8, DRIVE_INERTIAL);
}

void statement(void (*body)(void *), twin *t, std::initializer_list<signal_rec *> reads)
{
    // Sensitizing alone would not start the body, since nothing has changed yet at time 0; kit_at
    // supplies that first run. With an empty reads list the body runs just that once.
    process_rec *p = new_process("statement", body, t, 0);
    for (signal_rec *s : reads)
        sensitize_process(p, s, 0);
    kit_at(0, body, t);
}

driver_rec *driver(signal_rec *s)
{
    // An array gets one atomic driver for the whole value, starting from the signal's driving
    // value, while a scalar takes the plain path. For a collapsed port the record passed in is the
    // actual's, so sb then carries two drivers on one record.
    driver_rec *d = nullptr;
    if (s->type->kind == TD_ARRAY)
        create_atomic_driver(&d, s, s->type, s->driving_value, 1);
    else
        new_signal_driver(&d, s, s->type, nullptr, nullptr, 1);
    return d;
}

// The parameter is the nocollapse setting. Both values are held to the same golden file, so
// collapsing may not change any watched event.
class PortMapTwinTest : public CoreTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        kit_reset();
        // The resets come before the hook assignments below, which they could otherwise undo.
        signal_create_hooks_reset();
        signal_create_state = {};
        signal_create_reset();
        driver_create_hooks.check_multiple_drivers = check_multiple_drivers;
        signal_update_hooks.call_value_function = call_value;
        signal_update_hooks.call_char_function = call_char;
        hier_reset();
        load_failed = 0;
        elab_error = 0;
        root_region = hier_new_root("", nullptr);
        current_region = root_region;
        // The outer unit's region is current from here on, so the signals the test creates first
        // belong to it and not to the root.
        hier_push_region(hier_new_architecture("port_map_twin", nullptr), 0);
    }
    void TearDown() override
    {
        driver_create_hooks_reset();
        signal_create_state = {};
        signal_create_reset();
        hier_reset();
        kit_reset();
        CoreTest::TearDown();
    }
};

std::vector<std::string> golden_lines()
{
    // Lines are compared as a whole and in file order. If the file doesn't open the list is empty,
    // and the comparison fails because events were recorded.
    std::ifstream in(std::string(TVR_TEST_DATA) + "/port_map_twin.golden");
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    return lines;
}

TEST_P(PortMapTwinTest, EventsMatchGhdl)
{
    // This must be set before the first port is created, because create_signal decides there
    // whether a port shares its actual's record.
    signal_create_state.nocollapse = GetParam();
    // A copy, so the resolution function isn't put into the kit's own type. Its address also marks
    // the signals whose values are turned into letters at the end.
    static type_desc sl = *kit_std_logic_type();
    // The function's address is kept in a 32-bit field and comes back as the function that
    // call_char calls.
    sl.resolution = (int32_t)(uintptr_t)&resolve_std_logic;
    type_desc *SL = &sl;
    type_desc *BIT = (type_desc *)kit_bit_type();
    type_desc *INT = (type_desc *)kit_integer_type();
    type_desc *V8 = vector_type(7, 0, -1);
    type_desc *V4 = vector_type(3, 0, -1);
    const uint32_t RES = FLAG_USE_BRF | FLAG_BRF_1164;
    const uint32_t ATOM = FLAG_IS_ATOMIC;
    static twin t;
    // The struct is static because the processes keep its address, so pointers left by the
    // previous parameter's run are cleared here.
    t = {};
    uint8_t zero = STD_0, z = STD_Z, u = STD_U;
    uint8_t v0f[8] = {0, 0, 0, 0, 1, 1, 1, 1}, u8[4] = {1, 0, 0, 0}, b0 = 0;
    int32_t five = 5, left = INT32_MIN;
    t.sa = sig("sa", SL, &zero, 0, RES);
    t.sy = sig("sy", SL, &u, 0, RES);
    t.sb = sig("sb", SL, &z, 0, RES);
    t.sv = sig("sv", V8, v0f, 0, ATOM);
    t.sw = sig("sw", V8, nullptr, 0, ATOM);
    t.sn = sig("sn", INT, &five, 0, 0);
    t.sm = sig("sm", INT, &left, 0, 0);
    t.su = sig("su", V4, u8, 0, ATOM);
    t.suo = sig("suo", BIT, &b0, 0, 0);
    t.sci = sig("sci", BIT, &b0, 0, 0);
    t.sco = sig("sco", BIT, &b0, 0, 0);
    // Only the signals the outer unit drives get a driver here. sy, sw, sm, suo and sco receive
    // their values from the instance alone.
    t.dsa = driver(t.sa);
    t.dsb = driver(t.sb);
    t.dsv = driver(t.sv);
    t.dsn = driver(t.sn);
    t.dsu = driver(t.su);
    t.dsci = driver(t.sci);

    // The instance: actuals posted, then the ports created in the region.
    type_desc *UNC = vector_type(0, 0, 0);
    // Each actual is posted under the name of the port it belongs to, before the instance's region
    // is entered and its ports are created.
    post_scalar_item("a", SL, 0, t.sa, nullptr, nullptr);
    post_scalar_item("y", SL, 0, t.sy, nullptr, nullptr);
    post_scalar_item("b", SL, 0, t.sb, nullptr, nullptr);
    post_scalar_item("v", V8, 0, t.sv, nullptr, nullptr);
    post_scalar_item("w", V8, 0, t.sw, nullptr, nullptr);
    post_scalar_item("n", INT, 0, t.sn, nullptr, nullptr);
    post_scalar_item("m", INT, 0, t.sm, nullptr, nullptr);
    post_scalar_item("u", UNC, 0, t.su, nullptr, nullptr);
    post_scalar_item("uo", BIT, 0, t.suo, nullptr, nullptr);
    // The last argument converts from the actual to the port, as ci needs; the one before it
    // converts from the port to the actual, as co needs.
    post_scalar_item("ci", INT, 0, t.sci, nullptr, (void *)&bit_to_int);
    post_scalar_item("co", INT, 0, t.sco, (void *)&int_to_bit, nullptr);
    hier_push_region(hier_new_architecture("inst", nullptr), 0);
    t.a = sig("a", SL, &u, PORT_IN, RES);
    t.y = sig("y", SL, &u, PORT_OUT, RES);
    t.b = sig("b", SL, &z, PORT_INOUT, RES);
    t.v = sig("v", V8, nullptr, PORT_IN, ATOM);
    t.w = sig("w", V8, nullptr, PORT_OUT, ATOM);
    t.n = sig("n", INT, &left, PORT_IN, 0);
    t.m = sig("m", INT, &left, PORT_OUT, 0);
    t.u = sig("u", UNC, nullptr, PORT_IN, ATOM);
    t.uo = sig("uo", BIT, &b0, PORT_OUT, 0);
    t.ci = sig("ci", INT, &left, PORT_IN, 0);
    t.co = sig("co", INT, &left, PORT_OUT, 0);
    for (signal_rec *p : {t.a, t.y, t.b, t.v, t.w, t.n, t.m, t.u, t.uo, t.ci, t.co})
        ASSERT_NE(p, nullptr);
    // Nothing may be left pending: an entry still here would be an actual that no port took.
    EXPECT_EQ(pending_port_entry_count(), 0);
    EXPECT_EQ(load_failed, 0);
    // The port was created with the unconstrained type of size 0, so the 4 can come only from su.
    EXPECT_EQ(td_length(t.u->type), 4);
    t.dy = driver(t.y);
    t.db = driver(t.b);
    t.dw = driver(t.w);
    t.dm = driver(t.m);
    t.duo = driver(t.uo);
    t.dco = driver(t.co);
    hier_pop_region();
    EXPECT_EQ(load_failed, 0);

    // Collapsed, the in port is the actual's record; with -nocollapse it has
    // its own, joined by a connection record. Conversions never collapse.
    if (!GetParam()) {
        EXPECT_EQ(t.a, t.sa);
        EXPECT_EQ(t.v, t.sv);
        EXPECT_EQ(t.y, t.sy);
        EXPECT_EQ(t.u, t.su);
    } else {
        EXPECT_NE(t.a, t.sa);
        ASSERT_NE(t.sa->connections, nullptr);
        EXPECT_EQ(((signal_connection *)t.sa->connections)->other, t.a);
        EXPECT_EQ(t.y->upward, t.sy);
    }
    // These hold in both modes, since an integer port can't share the record of a bit signal.
    EXPECT_NE(t.ci, t.sci);
    EXPECT_NE(t.co, t.sco);
    // The port was created with INT32_MIN, so a 3 shows that the conversion already ran during
    // elaboration.
    int32_t ci0;
    memcpy(&ci0, t.ci->value, 4);
    EXPECT_EQ(ci0, 3);   // the conversion's result on the actual's value

    statement(follow_y, &t, {t.a});
    statement(drive_b, &t, {});
    statement(follow_w, &t, {t.v});
    statement(follow_m, &t, {t.n});
    statement(follow_uo, &t, {t.u});
    statement(follow_co, &t, {t.ci});
    kit_at(0, stimulus, &t);
    const struct {
        const char *name;
        signal_rec *s;
    } watched[] = {{"sy", t.sy}, {"sb", t.sb},   {"sw", t.sw},   {"sm", t.sm},
                   {"suo", t.suo}, {"sco", t.sco}, {"u.a", t.a},  {"u.b", t.b},
                   {"u.v", t.v},  {"u.n", t.n},   {"u.u", t.u},  {"u.ci", t.ci}};
    // The watches are set up before the run, so they also see the changes of the first time steps.
    std::vector<std::vector<kit_event> *> events;
    for (const auto &w : watched)
        events.push_back(kit_watch(w.s));
    // When ports are collapsed the list names some records twice, so both calls are repeated on
    // them. Every driver and connection already exists at this point.
    for (signal_rec *s : {t.sa, t.sy, t.sb, t.sv, t.sw, t.sn, t.sm, t.su, t.suo, t.sci, t.sco, t.a,
                          t.y, t.b, t.v, t.w, t.n, t.m, t.u, t.uo, t.ci, t.co}) {
        mark_signal_net(s);
        choose_signal_update_action(s);
    }
    kit_finish();
    // The last change scheduled is sb at 8, so 20 leaves room for everything that follows from it.
    EXPECT_EQ(kit_run_until(20), 0u);

    std::vector<std::string> got;
    // Each event is copied, so changing its text leaves the watch record alone. A std_logic value
    // arrives as a digit used as an index: "3" picks '1' and "4" picks 'Z'.
    for (size_t i = 0; i < events.size(); i++)
        for (auto e : kit_times(*events[i])) {
            // The kit shows values of its own std_logic type by letter.
            if (watched[i].s->type == SL)
                e.second = std::string(1, "UX01ZWLH-"[e.second[0] - '0']);
            got.push_back(std::string(watched[i].name) + " " + std::to_string(e.first) + " " +
                          e.second);
        }
    // Only the name is compared, and the stable sort keeps each signal's events in time order.
    // Comparing whole lines would put a time of 12 before 3.
    std::stable_sort(got.begin(), got.end(), [](const std::string &x, const std::string &y) {
        return x.substr(0, x.find(' ')) < y.substr(0, y.find(' '));
    });
    EXPECT_EQ(got, golden_lines());
}

INSTANTIATE_TEST_SUITE_P(Collapse, PortMapTwinTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int> &i) {
                             return std::string(i.param ? "nocollapse" : "collapsed");
                         });

}   // namespace

// The twins of the GHDL testbenches in twins/signal_twins.vhd: the same
// designs built with the test kit give the same event lists as the stored
// GHDL output, up to the known differences listed below.
#include "core_fixture.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "design_kit.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/signal_attributes.h"

namespace {

// Known differences between GHDL and this kernel, each reviewed:
// a line GHDL prints that the kernel does not (ghdl set, kernel empty), one
// the kernel prints that GHDL does not, or one that differs.
struct known_difference {
    // Must equal a stored line in full, spaces and quotes included. One entry removes one copy, so
    // a line stored twice needs two entries.
    const char *ghdl;
    const char *kernel;
    const char *why;
};
const known_difference known_differences[] = {
    {"transaction 10 '0'", "transaction 10 '1'",
     "'TRANSACTION starts at '0' here; GHDL starts it at '1' (the language leaves it open): "
     "the toggles fall at the same times"},
    {"transaction 11 '1'", "transaction 11 '0'", "as above"},
    {"transaction 20 '0'", "transaction 20 '1'", "as above"},
    {"v 40 11 last 00", "v 40 11 last 10",
     "a composite's 'LAST_VALUE is its value before the last cycle in which it had an event; "
     "GHDL gives each element's own last value instead"},
};

// Filled by show() while the run is going on and compared at the end of the test.
std::vector<std::string> lines;

// The format is name, time, value with single spaces. The sort before the comparison takes the
// name up to the first space and reads the time right after it, so a name must not contain a
// space.
void show(const std::string &name, const std::string &value)
{
    lines.push_back(name + " " + std::to_string(t64(now)) + " " + value);
}

std::string sl(const signal_rec *s) { return kit_value_text(s->type, s->value); }

struct named {
    const char *name;
    signal_rec *signal;
    int kind;   // 0 std_logic, 1 boolean, 2 bit
};

// Runs as a process body and picks the notation by kind: a bit signal holding 1 at time 10 gives
// "transaction 10 '1'", a boolean gives true or false, and std_logic prints its bare character.
void watch_body(void *argument)
{
    named *n = (named *)argument;
    uint8_t v = *(const uint8_t *)n->signal->value;
    if (n->kind == 1)
        show(n->name, v ? "true" : "false");
    else if (n->kind == 2)
        show(n->name, std::string("'") + (char)('0' + v) + "'");
    else
        show(n->name, sl(n->signal));
}

// The process keeps the record until the run, hence the no-free allocation; name is stored as a
// pointer and must live as long. The final 0 wakes the process on events only, not on every
// transaction.
void watch(const char *name, signal_rec *s, int kind)
{
    named *n = (named *)core_nofree_alloc(sizeof(named));
    *n = {name, s, kind};
    sensitize_process(new_process(name, watch_body, n, 0), s, 0);
}

struct drive_step {
    driver_rec *driver;
    uint8_t value;      // 0xFF: null
    int64_t delay;
    uint32_t mode;
    int64_t reject;
};

// A value of 0xFF becomes a null transaction: DRIVE_NULL is added to the mode and 0 is passed as a
// placeholder value.
void drive_body(void *argument)
{
    const drive_step *d = (const drive_step *)argument;
    tvrTime64T delay = mk64(d->delay), reject = mk64(d->reject);
    uint32_t mode = d->mode | (d->value == 0xFF ? DRIVE_NULL : 0);
    tarok_drive_char(d->driver, d->value == 0xFF ? 0 : d->value, delay.lo, delay.hi, mode, reject.lo,
                     reject.hi);
}

// Only records the assignment; the driver is touched when the run reaches the given time. The
// delay counts from there, so time 20 with delay 3 matures at 23.
void at(int64_t time, driver_rec *d, uint8_t value, int64_t delay = 0,
        uint32_t mode = DRIVE_INERTIAL, int64_t reject = 0)
{
    drive_step *s = (drive_step *)core_nofree_alloc(sizeof(drive_step));
    *s = {d, value, delay, mode, reject};
    kit_at(time, drive_body, s);
}

// Folding starts from the first value, so a single driver's value comes back unchanged; an empty
// list gives 'Z'.
uint8_t resolve_1164_list(int32_t count, const uint8_t *values)
{
    uint8_t r = STD_Z;
    for (int32_t i = 0; i < count; i++)
        r = i ? std_logic_resolve(r, values[i]) : values[i];
    return r;
}

class SignalTwinTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        kit_reset();
        // The list outlives a single test, so lines left from an earlier one would count as extra
        // events.
        lines.clear();
    }
    void TearDown() override
    {
        kit_reset();
        CoreTest::TearDown();
    }
};

// Each block below is an independent small design, and all of them share one run and one list of
// lines.
TEST_F(SignalTwinTest, EventsMatchGhdl)
{
    const type_desc *SL = kit_std_logic_type();
    const uint16_t IGN = FLAG_IGNORE_ACTIVITY;
    const uint32_t T = DRIVE_TRANSPORT, R = DRIVE_REJECT_GIVEN;

    signal_rec *a = kit_byte_signal(SL, IGN, STD_0);
    driver_rec *da = kit_driver(a);
    // The '1' due at 12 is dropped when the '0' due at 15 is assigned at 5, so no pulse appears.
    // The later '0' due at 37 keeps the pending '0' at 35, since the values agree; events fall at
    // 23 and 35.
    at(2, da, STD_1, 10);
    at(5, da, STD_0, 10);
    at(20, da, STD_1, 3);
    at(30, da, STD_0, 5);
    at(32, da, STD_0, 5);
    watch("a", a, 0);

    signal_rec *b = kit_byte_signal(SL, IGN, STD_0);
    driver_rec *db = kit_driver(b);
    // Transport keeps earlier transactions and deletes those at or after the new one: 'H' due at
    // 13 removes the '0' due at 20 but leaves the '1' at 10.
    at(0, db, STD_1, 10, T);
    at(0, db, STD_0, 20, T);
    at(5, db, STD_H, 8, T);
    watch("b", b, 0);

    signal_rec *c1 = kit_byte_signal(SL, IGN, STD_U);
    signal_rec *c2 = kit_byte_signal(SL, IGN, STD_U);
    driver_rec *dc1 = kit_driver(c1), *dc2 = kit_driver(c2);
    at(0, dc1, STD_1, 10);
    at(0, dc2, STD_1, 10);
    // The new '0' is due at 12. With reject 1 the '1' at 10 lies before 12 - 1 = 11 and survives;
    // with reject 3 the bound is 9, so c2 loses it and goes straight to '0'.
    at(2, dc1, STD_0, 10, DRIVE_INERTIAL | R, 1);
    at(2, dc2, STD_0, 10, DRIVE_INERTIAL | R, 3);
    watch("c1", c1, 0);
    watch("c2", c2, 0);

    signal_rec *e = kit_byte_signal(SL, IGN, STD_0);
    driver_rec *de = kit_driver(e);
    // Both assignments happen in one activation and mature at 5, so the second replaces the first
    // and only 'L' appears.
    kit_at(0, [](void *p) {
        driver_rec *d = (driver_rec *)p;
        tarok_drive_char(d, STD_1, 5, 0, DRIVE_INERTIAL, 0, 0);
        tarok_drive_char(d, STD_L, 5, 0, DRIVE_INERTIAL, 0, 0);
    }, de);
    watch("e", e, 0);

    signal_rec *r = kit_byte_signal(SL, IGN | FLAG_BRF_1164, STD_Z);
    kit_resolve(r, resolve_1164_list);
    driver_rec *dr1 = kit_driver(r), *dr2 = kit_driver(r);
    // Resolved values are '1' at 10, 'X' at 15 when both drive, and '0' at 20 once the first
    // driver releases to 'Z'.
    at(10, dr1, STD_1);
    at(20, dr1, STD_Z);
    at(15, dr2, STD_0);
    watch("r", r, 0);

    // A user resolution function (wired or) over a two-valued type.
    signal_rec *w = kit_byte_signal(kit_bit_type(), IGN, 0);
    kit_resolve(w, [](int32_t count, const uint8_t *values) -> uint8_t {
        for (int32_t i = 0; i < count; i++)
            if (values[i])
                return 1;
        return 0;
    });
    driver_rec *dw1 = kit_driver(w), *dw2 = kit_driver(w);
    // Drives overlap from 6 to 9, so the or stays 1 until 12 and only the changes at 3 and 12 are
    // events.
    at(3, dw1, 1);
    at(9, dw1, 0);
    at(6, dw2, 1);
    at(12, dw2, 0);
    watch("w", w, 2);

    signal_rec *g = kit_byte_signal(SL, IGN | FLAG_BRF_1164 | FLAG_IS_GUARDED_BUS, STD_H);
    signal_rec *rg = kit_byte_signal(SL, IGN | FLAG_BRF_1164 | FLAG_IS_REGISTER, STD_H);
    kit_resolve(g, resolve_1164_list);
    kit_resolve(rg, resolve_1164_list);
    driver_rec *dg1 = kit_driver(g), *dg2 = kit_driver(g);
    driver_rec *drg1 = kit_driver(rg), *drg2 = kit_driver(rg);
    at(5, dg1, STD_1);
    at(5, drg1, STD_1);
    // From 10 on both drivers of each signal are disconnected: the bus falls to 'Z', while the
    // register keeps its '1' and has no event.
    at(10, dg1, 0xFF);
    at(10, drg1, 0xFF);
    at(5, dg2, 0xFF);
    at(5, drg2, 0xFF);
    watch("g", g, 0);
    watch("rg", rg, 0);

    signal_rec *cv = kit_byte_signal(SL, IGN, STD_0);
    signal_rec *formal = kit_byte_signal(kit_bit_type(), IGN, 0);
    kit_connect_in(cv, formal, [](const type_desc *, const void *v, uint8_t *out) {
        uint8_t c = *(const uint8_t *)v;
        *out = (c == STD_1 || c == STD_H) ? 1 : 0;
    });
    driver_rec *dcv = kit_driver(cv);
    at(5, dcv, STD_1);
    // '1' and 'H' both convert to 1, so the formal has no event at 10, only at 5 and 15.
    at(10, dcv, STD_H);
    at(15, dcv, STD_L);
    watch("formal", formal, 2);

    signal_rec *s = kit_byte_signal(SL, 0, STD_0);
    driver_rec *ds = kit_driver(s);
    at(10, ds, STD_1);
    at(11, ds, STD_0);
    // Assigns the value s already has: a transaction without an event, which 'QUIET, 'TRANSACTION
    // and the "active" process must notice and 'STABLE must not.
    at(20, ds, STD_0);
    signal_rec *delayed = kit_byte_signal(SL, IGN, STD_U);
    signal_rec *stable = kit_byte_signal(kit_bit_type(), IGN, 0);
    signal_rec *quiet = kit_byte_signal(kit_bit_type(), IGN, 0);
    signal_rec *trans = kit_byte_signal(kit_bit_type(), IGN, 0);
    tarok_sig_delayed(0, delayed, s, 4, 0);
    tarok_sig_attr(0, stable, s, 3, 0, SIG_ATTR_STABLE);
    tarok_sig_attr(0, quiet, s, 3, 0, SIG_ATTR_QUIET);
    tarok_sig_attr(0, trans, s, 0, 0, SIG_ATTR_TRANSACTION);
    watch("delayed", delayed, 0);
    watch("stable", stable, 1);
    watch("quiet", quiet, 1);
    watch("transaction", trans, 2);
    s->flags |= FLAG_USES_LAST_EVENT | FLAG_USES_LAST_VALUE;
    sensitize_process(new_process("s_event", [](void *p) {
        signal_rec *x = (signal_rec *)p;
        show("s_event", std::string(tick_event(x) ? "true" : "false") + " " +
                            kit_value_text(x->type, x->last_value) + " " +
                            std::to_string(tick_last_event(x)));
    }, s, 0), s, 0);

    // Sensitised with 1, so it runs on every transaction and prints "true false" at 20, where
    // s_event stays silent.
    sensitize_process(new_process("active", [](void *p) {
        signal_rec *x = (signal_rec *)p;
        show("active", std::string(tick_active(x) ? "true" : "false") + " " +
                           (tick_event(x) ? "true" : "false"));
    }, s, 0), s, 1);

    // A two-element vector split into element signals; the second element
    // follows the first one delta later.
    static signal_rec *v[2];
    v[0] = kit_byte_signal(SL, IGN | FLAG_USES_LAST_VALUE, STD_0);
    v[1] = kit_byte_signal(SL, IGN | FLAG_USES_LAST_VALUE, STD_0);
    driver_rec *dv0 = kit_driver(v[0]);
    // Static because the process bodies are plain function pointers, whose lambdas cannot capture
    // locals.
    static driver_rec *dv1;
    dv1 = kit_driver(v[1]);
    at(40, dv0, STD_1);
    sensitize_process(new_process("follow", [](void *) {
        tarok_drive_char(dv1, STD_1, 0, 0, DRIVE_INERTIAL, 0, 0);
    }, nullptr, 0), v[0], 0);
    process_rec *wv = new_process("v", [](void *) {
        const type_desc *vec = kit_std_logic_vector(2);
        uint8_t last[2];
        // Elements whose event is in the current delta give their old value, the others their
        // current one. At 40 the first delta prints "10 last 00"; in the next only v[1] has
        // changed, giving "11 last 10".
        composite_last_value(v, find_signal_td(vec), last, vec);
        show("v", sl(v[0]) + sl(v[1]) + " last " + kit_value_text(vec, last));
    }, nullptr, 0);
    sensitize_process(wv, v[0], 0);
    sensitize_process(wv, v[1], 0);

    // Must come after all signals, drivers and watchers are made and before the run.
    kit_finish();
    ASSERT_EQ(kit_run_until(100), 0u);

    std::ifstream in(TVR_TEST_DATA "/signal_twins.golden");
    ASSERT_TRUE(in.good());
    std::vector<std::string> ghdl;
    for (std::string l; std::getline(in, l);)
        ghdl.push_back(l);
    for (const known_difference &k : known_differences) {
        auto it = std::find(ghdl.begin(), ghdl.end(), std::string(k.ghdl));
        if (*k.ghdl) {
            // An entry that no longer matches the stored output fails the test, so the table
            // cannot hide outdated differences.
            ASSERT_NE(it, ghdl.end()) << "stale known difference: " << k.ghdl;
            ghdl.erase(it);
        }
        if (*k.kernel)
            ghdl.push_back(k.kernel);
    }
    // The two simulators order the watchers of one delta differently: the
    // lists are compared per signal, in time order.
    auto by_name = [](std::vector<std::string> list) {
        // Stability matters: lines with equal name and time, such as the two v lines at 40, keep
        // their delta order. Times compare as numbers, so 5 comes before 10.
        std::stable_sort(list.begin(), list.end(), [](const std::string &x, const std::string &y) {
            std::string nx = x.substr(0, x.find(' ')), ny = y.substr(0, y.find(' '));
            if (nx != ny)
                return nx < ny;
            return std::stoll(x.substr(nx.size() + 1)) < std::stoll(y.substr(ny.size() + 1));
        });
        return list;
    };
    EXPECT_EQ(by_name(lines), by_name(ghdl));
}

}   // namespace

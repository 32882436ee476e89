// Delay values to ticks, timescales and the design precision, the shared
// delay records and their expansion, the min/typ/max selector.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "kernel/core/core_message.h"
#include "kernel/verilog/vl_delay.h"
#include "shared/base/messages.h"
#include "shared/vreg/vreg.h"

namespace {

std::string messages, errors, warnings;
void capture(const char *text) { messages += text; }

vl_timescale module_ts;
const char *module_name = "top";
uint32_t module_elab_count = 1;
vl_timescale *current_module(const char **name, uint32_t *count)
{
    *name = module_name;
    *count = module_elab_count;
    return &module_ts;
}
void on_error(const char *text) { errors += std::string(text) + "\n"; }
void on_warning(const char *text) { warnings += std::string(text) + "\n"; }

int64_t v(tvrTime64T t) { return time64_value(t); }

class DelayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        messages.clear();
        errors.clear();
        warnings.clear();
        core_message_sink = capture;
        vl_delay_restart_reset();
        vl_delay_hooks.current_module = current_module;
        vl_delay_hooks.elab_error = on_error;
        vl_delay_hooks.warning = on_warning;
        vl_warn_tscale = 1;
        vl_delay_selector = 1;
        module_ts = vl_timescale{6, 6, 0, 0, 0, 1};
        module_name = "top";
        module_elab_count = 1;
        saved_resolution = time_resolution;
    }
    void TearDown() override
    {
        core_message_sink = nullptr;
        vl_delay_hooks_reset();
        vl_delay_restart_reset();
        time_resolution = saved_resolution;
    }
    int saved_resolution = 6;

    // A real value as compiled code passes it.
    struct real_value {
        type_desc t{};
        double d;
        explicit real_value(double x) : d(x) { t.kind = TD_REAL; }
        const vreg *reg() const { return reinterpret_cast<const vreg *>(&d); }
    };
};

TEST_F(DelayTest, RoundingToTicks)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct {
        double d;
        int unit, precision, resolution;
        int64_t want;
    } rows[] = {
        {1.5, 6, 6, 3, 2000},        // 1ns/1ns under 1 ps: rounded at the precision first
        {1.5, 6, 5, 3, 1500},        // 1ns/100ps
        {1.44, 6, 5, 3, 1400},
        {2.5, 6, 6, 6, 3},           // half away from zero at the precision
        {1.0, 9, 6, 6, 1000},        // 1 us in ns
        {7.0, 3, 3, 6, 0},           // 7 ps under 1 ns resolution rounds to 0 ticks
        {1e30, 6, 6, 0, INT64_MAX},  // overflow is clamped
        {inf, 6, 6, 6, INT64_MAX},
        {std::nan(""), 6, 6, 6, 0},
    };
    for (auto &r : rows)
        EXPECT_EQ(v(vl_delay_to_ticks(r.d, r.unit, r.precision, r.resolution)), r.want)
            << r.d << " " << r.unit << "/" << r.precision << " r" << r.resolution;
}

TEST_F(DelayTest, ScaleDelayByTheModulesTimescale)
{
    time_resolution = 3;   // 1 ps
    tvrTime64T t;
    real_value x(1.5);
    vl_scale_delay(&t, x.reg(), &x.t);
    EXPECT_EQ(v(t), 2000);
    module_ts.precision = 5;
    vl_scale_delay(&t, x.reg(), &x.t);
    EXPECT_EQ(v(t), 1500);
    // Without a timescale the value is ticks.
    module_ts.unit = module_ts.precision = -1;
    vl_scale_delay(&t, x.reg(), &x.t);
    EXPECT_EQ(v(t), 2);
    EXPECT_EQ(messages, "");
    // Negative and NaN values warn and become zero; a null value is zero.
    struct { double d; } bad[] = {{-1.0}, {-std::numeric_limits<double>::infinity()}, {std::nan("")}};
    for (auto &b : bad) {
        messages.clear();
        real_value y(b.d);
        t = time64_make(99);
        vl_scale_delay(&t, y.reg(), &y.t);
        EXPECT_EQ(v(t), 0);
        EXPECT_NE(messages.find("Setting negative delay to zero."), std::string::npos) << b.d << messages;
    }
    vl_scale_delay(&t, nullptr, nullptr);
    EXPECT_EQ(v(t), 0);
    // The timing checks keep their negative limits.
    EXPECT_EQ(v(vl_real_delay_to_ticks(-4.0, 1)), -4);
}

TEST_F(DelayTest, TimescaleWarningsAndPrecision)
{
    // The first module is never checked; later ones warn both ways.
    module_name = "a";
    vl_set_timescale(6, 5, 0, 0, 0);
    EXPECT_EQ(vl_time_precision(), 5);
    module_name = "b";
    vl_set_timescale(-1, -1, 0, 0, 0);
    EXPECT_EQ(warnings, "[TSCALE] - Module 'b' does not have a `timescale directive in effect, but previous modules do\n");
    module_name = "c";
    vl_set_timescale(9, 3, 0, 0, 0);
    EXPECT_EQ(vl_time_precision(), 3);   // the finest wins
    vl_set_timescale(6, 6, 0, 0, 0);
    EXPECT_EQ(vl_time_precision(), 3);
    // A module elaborated a second time is not checked again.
    warnings.clear();
    module_elab_count = 2;
    vl_set_timescale(-1, -1, 0, 0, 0);
    EXPECT_EQ(warnings, "");
    EXPECT_EQ(module_ts.unit, -1);
    EXPECT_EQ(module_ts.set, 1);

    // The other way: no timescale first.
    vl_delay_restart_reset();
    warnings.clear();
    module_elab_count = 1;
    time_resolution = 4;
    vl_set_timescale(-1, -1, 1, 2, 3);
    EXPECT_EQ(vl_time_precision(), 4);   // the simulator's resolution
    EXPECT_EQ(module_ts.delay_mode, 1);
    EXPECT_EQ(module_ts.pass_through, 2);
    EXPECT_EQ(module_ts.drive_flag, 3);
    module_name = "d";
    vl_set_timescale(6, 6, 0, 0, 0);
    EXPECT_EQ(warnings, "[TSCALE] - Module 'd' has a `timescale directive in effect, but previous modules do not\n");

    // +nowarnTSCALE: no later module is checked.
    vl_delay_restart_reset();
    warnings.clear();
    vl_warn_tscale = 0;
    vl_set_timescale(6, 6, 0, 0, 0);
    vl_set_timescale(-1, -1, 0, 0, 0);
    EXPECT_EQ(warnings, "");
}

TEST_F(DelayTest, IndicesPastThePowerTableAreRefused)
{
    struct { int unit, precision; } rows[] = {{18, 6}, {6, 18}, {100, 100}, {6, -1}};
    for (auto &r : rows) {
        errors.clear();
        module_name = "odd";
        vl_set_timescale(r.unit, r.precision, 0, 0, 0);
        EXPECT_NE(errors.find("Module 'odd'"), std::string::npos) << r.unit << "/" << r.precision;
        EXPECT_EQ(module_ts.unit, -1);
    }
    EXPECT_EQ(vl_design_precision, -1);
}

TEST_F(DelayTest, CompactExpansion)
{
    struct {
        int count;
        double values[3];
        int64_t fall, rise, off, to_x;
    } rows[] = {
        {1, {5}, 5, 5, 5, 5},
        {2, {1, 2}, 2, 1, 1, 1},     // (1, 2) on a gate: turn-off and to-x 1
        {2, {4, 3}, 3, 4, 3, 3},
        {3, {4, 5, 2}, 5, 4, 2, 2},
        {3, {4, 5, 6}, 5, 4, 6, 4},
    };
    for (auto &r : rows) {
        vl_delay_rec *d = vl_delay_create(0, 1, r.count, r.values);
        EXPECT_EQ(d->full, 0);
        EXPECT_EQ(d->count, r.count);
        EXPECT_EQ(v(d->slot[0]), r.fall) << r.count;
        EXPECT_EQ(v(d->slot[1]), r.rise) << r.count;
        EXPECT_EQ(v(d->slot[2]), r.off) << r.count;
        EXPECT_EQ(v(d->slot[3]), r.to_x) << r.count;
        EXPECT_EQ(v(vl_delay_for_value(d, 2)), r.off);
    }
    EXPECT_EQ(v(vl_delay_for_value(nullptr, 1)), 0);
}

TEST_F(DelayTest, FullExpansion)
{
    enum { S00, S01, S0Z, S0X, S10, S11, S1Z, S1X, SZ0, SZ1, SZZ, SZX, SX0, SX1, SXZ, SXX };
    struct {
        int count;
        double values[6];
        struct { int slot; int64_t want; } expect[8];
    } rows[] = {
        {3, {1, 2, 3}, {{S0X, 1}, {SX0, 2}, {SXZ, 3}, {SZX, 1}, {SZ1, 1}, {SZ0, 2}, {S1Z, 3}, {SXX, 1}}},
        {1, {7}, {{S01, 7}, {S10, 7}, {SZ0, 7}, {S0X, 7}, {SX1, 7}, {S00, 7}, {SZZ, 0}, {SXX, 7}}},
        {2, {3, 5}, {{S0Z, 3}, {SZ1, 3}, {S1Z, 5}, {SZ0, 5}, {S1X, 5}, {SX1, 3}, {SX0, 5}, {S11, 3}}},
        {6, {1, 2, 3, 4, 5, 6}, {{S01, 1}, {S10, 2}, {S0Z, 3}, {SZ1, 4}, {S1Z, 5}, {SZ0, 6}, {SZX, 4}, {SXZ, 5}}},
    };
    for (auto &r : rows) {
        vl_delay_rec *d = vl_delay_create(1, 1, r.count, r.values);
        EXPECT_EQ(d->full, 1);
        for (auto &e : r.expect)
            EXPECT_EQ(v(vl_delay_slots(d)[e.slot]), e.want) << r.count << " slot " << e.slot;
    }
    // Twelve values are taken as given, same-value slots still filled.
    double twelve[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    vl_delay_rec *d = vl_delay_create(1, 1, 12, twelve);
    for (int i = 0; i < 12; i++)
        EXPECT_EQ(v(*vl_delay_slot(d, i)), i + 1) << i;
    EXPECT_EQ(v(vl_delay_slots(d)[S00]), 1);
    EXPECT_EQ(v(vl_delay_slots(d)[SXX]), 7);
    EXPECT_EQ(vl_delay_slot(d, 12), nullptr);
}

TEST_F(DelayTest, RecordsAreSharedByTheirGivenValues)
{
    double a[2] = {1, 2}, b[2] = {1, 2}, c[2] = {2, 1};
    vl_delay_rec *x = vl_delay_create(0, 1, 2, a);
    EXPECT_EQ(vl_delay_create(0, 1, 2, b), x);
    EXPECT_NE(vl_delay_create(0, 1, 2, c), x);
    EXPECT_NE(vl_delay_create(1, 1, 2, a), x);        // full and compact differ
    EXPECT_NE(vl_delay_create(0, 1, 1, a), x);        // so do counts
    EXPECT_EQ(vl_delay_stats.records, 4u);
    // One value of one tick is the unit delay (the record of count 1 above).
    double one[1] = {1};
    EXPECT_EQ(vl_create_unit_delay(), vl_delay_create(0, 1, 1, one));
    EXPECT_EQ(vl_create_unit_delay(), vl_delay_create(0, 1, 1, a));
    EXPECT_EQ(vl_delay_stats.records, 4u);
    // A variable delay is private and not expanded.
    vl_delay_rec *p = vl_delay_create(0, 0, 2, a);
    EXPECT_NE(p, x);
    EXPECT_EQ(v(p->slot[2]), 0);
    // Through the routines' argument lists.
    real_value r1(1), r2(2);
    EXPECT_EQ(vl_create_driver_delay(2, r1.reg(), &r1.t, r2.reg(), &r2.t), x);
    vl_delay_rec *q = vl_create_var_delay(2, r1.reg(), &r1.t, r2.reg(), &r2.t);
    EXPECT_NE(q, x);
    real_value r9(9);
    vl_set_delay(q, 1, r9.reg(), &r9.t);
    vl_expand_delay(q);
    EXPECT_EQ(v(q->slot[0]), 9);
    EXPECT_EQ(v(q->slot[2]), 1);
    vl_delay_rec *s = vl_create_spath_delay(1, r9.reg(), &r9.t);
    EXPECT_EQ(s->full, 1);
    EXPECT_EQ(v(vl_delay_slots(s)[13]), 9);
    // The tree goes with a restart; equal values make a new record then.
    vl_delay_restart_reset();
    EXPECT_EQ(vl_delay_stats.records, 0u);
    EXPECT_NE(vl_delay_create(0, 1, 2, a), nullptr);
    EXPECT_EQ(vl_delay_stats.records, 1u);
}

TEST_F(DelayTest, MinTypMaxSelector)
{
    for (int sel = 0; sel < 3; sel++) {
        vl_delay_selector = sel;
        EXPECT_EQ(vl_get_mintypmax(10, 20, 30), (uintptr_t)(10 + 10 * sel));
    }
}

TEST_F(DelayTest, TimeConversion)
{
    EXPECT_DOUBLE_EQ(vl_time_convert(1.5, 6, 3), 1500.0);
    EXPECT_DOUBLE_EQ(vl_time_convert(1500.0, 3, 6), 1.5);
    EXPECT_DOUBLE_EQ(vl_time_convert(2.0, 17, 0), 2e17);
}

}   // namespace

/*
 * Checks setup, hold, recovery, removal, period and pulse limits on signals and reports
 * violations, in two families with separate state. The first finds changes with tick_event, keeps
 * its times in vital_tc_data or caller arrays, and sends its setup and hold tests through tc_test.
 * The VITAL-95 family finds changes by comparing levels with stored ones, and its setup, hold,
 * recovery and removal checks pack their arguments into check95 for test95. Both record edge times
 * even while checking is switched off, because later tests measure from them.
 */
#include "kernel/vhdl/vital_timing.h"

#include <cstring>

#include "kernel/core/assert_msg.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/signal_attributes.h"
#include "kernel/core/signal_rec.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"
#include "kernel/vhdl/vital_common.h"
#include "shared/base/messages.h"

void vital_report(int severity, const char *text) { assert_msg_whole(severity, text); }

static int64_t now64(void) { return t64(now); }

// Addition overflows only when both operands have the same sign, so the sign of b tells which end
// to clamp to. Results below VITAL_TIME_NEVER are raised to it, so no sum falls under that marker.
static int64_t sat_add(int64_t a, int64_t b)
{
    int64_t r;
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? VITAL_TIME_HIGH : VITAL_TIME_NEVER;
    return r < VITAL_TIME_NEVER ? VITAL_TIME_NEVER : r;
}
// The sign test is the reverse of the one in sat_add, because taking away a negative b can only
// overflow upwards.
static int64_t sat_sub(int64_t a, int64_t b)
{
    int64_t r;
    if (__builtin_sub_overflow(a, b, &r))
        return b < 0 ? VITAL_TIME_HIGH : VITAL_TIME_NEVER;
    return r < VITAL_TIME_NEVER ? VITAL_TIME_NEVER : r;
}
// INT64_MIN has no positive counterpart and negating it would overflow, so it gives
// VITAL_TIME_HIGH.
static int64_t abs64(int64_t v) { return v < 0 ? (v == INT64_MIN ? VITAL_TIME_HIGH : -v) : v; }
static int64_t max64(int64_t a, int64_t b) { return a > b ? a : b; }
static int64_t min64(int64_t a, int64_t b) { return a < b ? a : b; }

static uint8_t value_of(const signal_rec *s) { return vital_code(*(const uint8_t *)s->value); }

// ===================================================== the first family

// The pick rule of the first family: '0' the low limit, '1' the high one,
// X the smaller, anything else 0.
static int64_t pick1(uint8_t code, int64_t low, int64_t high)
{
    return code == VL_0 ? low : code == VL_1 ? high : code == VL_X ? min64(low, high) : 0;
}

// Creates the state behind a check's cell on the first call and hands back the same block
// afterwards, so count matters on that first call alone. The reference time starts at
// VITAL_TIME_NEVER, which tc_test reads as no edge seen yet.
static vital_tc_data *tc_data(vital_tc_data **cell, int32_t count)
{
    if (*cell)
        return *cell;
    vital_tc_data *d = (vital_tc_data *)core_nofree_alloc(sizeof(vital_tc_data));
    d->reference_time = VITAL_TIME_NEVER;
    d->count = count;
    // A count of 0 still gets room for one element, so the size asked for is not zero.
    d->test_times = (int64_t *)core_nofree_alloc(sizeof(int64_t) * (size_t)(count > 0 ? count : 1));
    d->negative_hold = (uint8_t *)core_nofree_alloc((size_t)(count > 0 ? count : 1));
    for (int32_t i = 0; i < count; i++) {
        d->test_times[i] = VITAL_TIME_NEVER;
        d->negative_hold[i] = 0;
    }
    *cell = d;
    return d;
}

namespace {
// Setup limits for '1' and '0', then hold limits for '1' and '0'. The brace initialisers of the
// entry points rely on this order.
struct limits {
    int64_t sh, sl, hh, hl;
};
}  // namespace

// The test of one element. value and previous are the element's present
// and last values, age its time since the last event.
static void tc_test(vital_tc_data *d, int32_t e, const limits &l, int ref_edge, uint8_t value, int64_t age,
                    uint8_t previous, vital_violation_rec *v)
{
    int64_t t = now64();
    // One negative hold limit puts both levels under the negative-hold rules.
    int negative = l.hh < 0 || l.hl < 0;
    v->kind = 0;
    if (ref_edge) {
        uint8_t code = vital_to_x01[value];
        int64_t observed = age, expected = pick1(code, l.sl, l.sh);
        v->code = code;
        // An age equal to the limit passes: with a setup limit of 5, a last change 5 ago is
        // accepted, and one 3 ago goes on to the tests below.
        if (observed >= expected)
            return;
        if (negative) {
            if (age == 0)
                return;
            // The setup limit is shortened by the size of the most negative hold limit, and the
            // same amount is added back to the observed time. With setup 10 and hold -3 the test
            // is against 7: an age of 8 passes, while an age of 5 is reported as 8 observed
            // against 10 expected.
            int64_t r = abs64(min64(l.hl, l.hh));
            if (observed < sat_sub(expected, r)) {
                v->kind = 1;
                v->observed = sat_add(observed, r);
                v->expected = expected;
                // tc_scalar reads this mark and skips its tests until the next reference edge
                // clears it.
                d->negative_hold[e] = 1;
            }
            return;
        }
        // A change at the very time of the edge passes when the hold limit for its level is 0.
        // With a positive hold limit it is a setup violation with 0 observed.
        if (age == 0 && pick1(code, l.hl, l.hh) == 0)
            return;
        v->kind = 1;
        v->observed = observed;
        v->expected = expected;
        return;
    }
    // A test event: the hold test against the latest reference edge (none
    // while the reference time was never set).
    if (d->reference_time == VITAL_TIME_NEVER || d->test_times[e] >= d->reference_time)
        return;
    // What had to be held is the value before the change, so the hold limit is picked by previous
    // and not by value.
    uint8_t code = vital_to_x01[previous];
    int64_t observed = sat_sub(t, d->reference_time);
    v->code = code;
    if (!negative) {
        int64_t expected = pick1(code, l.hl, l.hh);
        // The setup limits are passed in swapped order, which picks the one for the level opposite
        // to the previous value, and the negated limit is the lower bound. With that setup limit
        // at 0, a change at the time of the edge has observed 0, which is not above 0, and is not
        // a hold violation.
        int64_t w = -pick1(code, l.sh, l.sl);
        if (observed < expected && observed > w) {
            v->kind = 2;
            v->observed = observed;
            v->expected = expected;
        }
    } else if (l.hl != l.hh) {
        // The hold limit of the smaller side is negative: a change inside
        // the difference is reported against the other limit.
        int low_side = l.hh < l.hl;   // HH < HL: the previous value was not '1'
        // a is the smaller limit and b the larger. With hh -2 and hl 3 the window is 5 long. A
        // change 1 after the edge gives 1 - 2 = -1 and is reported as a setup violation with 1
        // observed; one 4 after gives 4 - 2 = 2 and is a hold violation, 2 against 3.
        int64_t a = low_side ? l.hh : l.hl, b = low_side ? l.hl : l.hh;
        uint8_t excluded = low_side ? VL_1 : VL_0;
        if (code != excluded && observed < sat_sub(b, a)) {
            observed = sat_add(observed, a);
            if (observed < 0) {
                v->observed = -observed;
                v->expected = low_side ? l.sh : l.sl;
                v->kind = 1;
                // A setup violation is named by the level moved to, so the previous level is
                // inverted: a previous '0' is reported as '1', the level whose setup limit sh is
                // given as expected. X stays X.
                v->code = code == VL_0 ? VL_1 : code == VL_1 ? VL_0 : code;
            } else {
                v->observed = observed;
                v->expected = b;
                v->kind = 2;
            }
            d->negative_hold[e] = 1;
        }
    }
    // Remembers a change that passed once the larger hold limit had run out. With the edge at 100
    // and hold limits 4 and 2, a passing change at 106 is stored, and later changes skip the hold
    // test until the reference time moves beyond 106.
    if (v->kind == 0 && sat_add(d->reference_time, max64(l.hl, l.hh)) <= t)
        d->test_times[e] = t;
}

static const char *level_word(int32_t code) { return code == VL_X ? "X " : code == VL_0 ? "LO" : "HI"; }

static void report_violation(int32_t setup_hold, const type_desc *tn_td, const char *tn, int32_t index,
                             int all, const type_desc *rn_td, const char *rn, const type_desc *h_td, const char *h,
                             const vital_violation_rec *r)
{
    if (r->kind == 0)
        return;
    vtext t;
    vtext_init(&t);
    vtext_add_string(&t, h_td, h);
    if (setup_hold)
        vtext_add(&t, r->kind == 1 ? " SETUP " : " HOLD  ");
    else
        vtext_add(&t, r->kind == 1 ? " RELEASE " : " REMOVAL ");
    vtext_add(&t, level_word(r->code));
    vtext_add(&t, " VIOLATION ON ");
    vtext_add_string(&t, tn_td, tn);
    // An index of INT32_MIN marks a scalar test signal, which is printed without an element
    // number.
    if (all)
        vtext_add(&t, "(...)");
    else if (index != INT32_MIN)
        vtext_addf(&t, "(%ld)", (long)index);
    vtext_add(&t, " WITH RESPECT TO ");
    vtext_add_string(&t, rn_td, rn);
    vtext_add(&t, ";\n  Expected := ");
    vtext_add_time(&t, r->expected);
    vtext_add(&t, "; Observed := ");
    vtext_add_time(&t, r->observed);
    vtext_add(&t, "; At : ");
    vtext_add_time(&t, now64());
    vital_report(SEV_ERROR, t.p);
    vtext_done(&t);
}

// Prints a record such as the one VitalSetupHoldCheck fills in. A setup_hold of 0 chooses the
// release and removal words, and a record of kind 0 prints nothing.
extern "C" void VitalReportViolation(int32_t setup_hold, const type_desc *tn_td, const char *tn,
                                     const type_desc *rn_td, const char *rn, const type_desc *h_td, const char *h,
                                     const vital_violation_rec *record)
{
    report_violation(setup_hold, tn_td, tn, INT32_MIN, 0, rn_td, rn, h_td, h, record);
}

// Steps shared by the scalar check and VitalSetupHoldCheck; returns
// whether the reference has an edge now, and whether the test ran.
static int tc_scalar(signal_rec *test, signal_rec *ref, const limits &l, int32_t check_enabled, int32_t edge_gate,
                     vital_tc_data **cell, int set_time_zero, vital_violation_rec *v, int *tested)
{
    *tested = 0;
    v->kind = 0;
    vital_tc_data *d = tc_data(cell, 1);
    int64_t t = now64();
    // Places an imaginary edge one full hold limit before time 0, so that early changes are not
    // held against an edge that did not happen. With hold limits of 4 the edge is at -4, and a
    // change at 1 observes 5, which passes.
    if (set_time_zero && t == 0)
        d->reference_time = -max64(abs64(l.hh), abs64(l.hl));
    // An event on the reference counts as an edge only while edge_gate is set; otherwise it is
    // ignored and just a test event can run a check.
    int ref_edge = edge_gate && tick_event(ref);
    if (!ref_edge && !tick_event(test))
        return 0;
    int disabled = 0;
    // A new edge clears the mark of a violation already found under negative-hold rules; until
    // then further test events are not tested.
    if (l.hh < 0 || l.hl < 0) {
        if (ref_edge)
            d->negative_hold[0] = 0;
        else if (d->negative_hold[0])
            disabled = 1;
    }
    // No test runs at time 0, but the edge is still recorded below.
    if (check_enabled && vital_switches.timing_checks && t != 0 && !disabled) {
        tc_test(d, 0, l, ref_edge, value_of(test), tick_last_event(test), vital_code(tick_last_value(test)), v);
        *tested = 1;
    }
    // Stored even when the test was disabled or skipped, since hold tests of later changes measure
    // from it once checking is on.
    if (ref_edge)
        d->reference_time = t;
    return ref_edge;
}

extern "C" int32_t VitalTimingCheck_scalar(int32_t status, signal_rec *test, const type_desc *tn_td, const char *tn,
                                           signal_rec *ref, const type_desc *rn_td, const char *rn,
                                           int64_t setup_high, int64_t setup_low, int64_t hold_high,
                                           int64_t hold_low, int32_t check_enabled, int32_t edge_gate,
                                           const type_desc *h_td, const char *h, vital_tc_data **data,
                                           uint8_t *violation)
{
    *violation = status ? VL_0 : VL_U;
    limits l = {setup_high, setup_low, hold_high, hold_low};
    vital_violation_rec v = {};
    int tested;
    // The 1 asks tc_scalar to preset the reference time at time 0, which VitalSetupHoldCheck does
    // not do.
    int edge = tc_scalar(test, ref, l, check_enabled, edge_gate, data, 1, &v, &tested);
    if (tested && v.kind) {
        *violation = VL_X;
        report_violation(1, tn_td, tn, INT32_MIN, 0, rn_td, rn, h_td, h, &v);
    }
    return edge;
}

// Leaves the result in record and reports nothing itself; kind 0 means no violation. Without the
// preset at time 0, no hold test runs until a first reference edge has been stored.
extern "C" int32_t VitalSetupHoldCheck(signal_rec *test, signal_rec *ref, int64_t setup_high, int64_t setup_low,
                                       int64_t hold_high, int64_t hold_low, int32_t check_enabled,
                                       int32_t edge_gate, vital_tc_data **data, vital_violation_rec *record)
{
    limits l = {setup_high, setup_low, hold_high, hold_low};
    int tested;
    memset(record, 0, sizeof *record);
    return tc_scalar(test, ref, l, check_enabled, edge_gate, data, 0, record, &tested);
}

static int32_t element_index(const type_desc *td, int32_t i)
{
    // Position 2 of a 7 downto 0 vector is index 7 - 2 = 5; of a 0 to 7 vector it is index 2.
    return td_left(td) + (td->direction == -1 ? -i : i);
}

extern "C" int32_t VitalTimingCheck_vector(int32_t status, const type_desc *test_td, signal_rec **tests,
                                           const type_desc *tn_td, const char *tn, signal_rec *ref,
                                           const type_desc *rn_td, const char *rn, int64_t setup_high,
                                           int64_t setup_low, int64_t hold_high, int64_t hold_low,
                                           int32_t check_enabled, int32_t edge_gate, const type_desc *h_td,
                                           const char *h, vital_tc_data **data, int64_t *last_change,
                                           uint8_t *last_value, uint8_t *violation, uint32_t, uint32_t)
{
    *violation = status ? VL_0 : VL_U;
    int32_t n = vital_length(test_td);
    limits l = {setup_high, setup_low, hold_high, hold_low};
    vital_tc_data *d = tc_data(data, n);
    int64_t t = now64();
    // The same preset as in tc_scalar, here for one reference time shared by all the elements.
    if (t == 0)
        d->reference_time = -max64(abs64(l.hh), abs64(l.hl));
    int ref_edge = edge_gate && tick_event(ref);
    int changed = 0;
    for (int32_t i = 0; i < n; i++)
        if (tick_event(tests[i]))
            changed++;
    // last_change and last_value need no update on this path, as no element had an event.
    if (!ref_edge && !changed)
        return 0;
    int disabled = 0;
    if (l.hh < 0 || l.hl < 0) {
        if (ref_edge)
            d->negative_hold[0] = 0;
        else if (n > 0 && d->negative_hold[0])
            disabled = 1;
    }
    // All elements together: every one changed now, or none did and their
    // last changes are at one time.
    int together = n > 0 && changed == n;
    if (n > 0 && changed == 0) {
        together = 1;
        for (int32_t i = 1; i < n; i++)
            if (last_change[i] != last_change[0])
                together = 0;
    }
    // The age is 0 when every element changed now, else the time since their shared last change.
    // It is used only when together is set, so the value taken from element 0 does no harm in the
    // mixed case.
    int64_t common_age = n > 0 ? (changed == n ? 0 : sat_sub(t, last_change[0])) : 0;
    int run = check_enabled && vital_switches.timing_checks && t != 0 && !disabled;
    int reported = 0;
    for (int32_t i = 0; i < n; i++) {
        int ev = tick_event(tests[i]);
        // Must be read before last_value is overwritten, because the hold test judges the value
        // the element has just left.
        uint8_t previous = last_value[i];
        if (ev) {
            // Done before the test of run, so that each element's history stays right while checks
            // are off.
            last_change[i] = t;
            last_value[i] = value_of(tests[i]);
        }
        if (!ev && !ref_edge)
            continue;
        if (!run)
            continue;
        // last_change[i] may just have been set to t, so an element with an event gets age 0.
        int64_t age = together ? common_age : sat_sub(t, last_change[i]);
        vital_violation_rec v = {};
        tc_test(d, i, l, ref_edge, value_of(tests[i]), age, ev ? previous : last_value[i], &v);
        if (!v.kind)
            continue;
        *violation = VL_X;
        if (together) {
            // Elements that moved as one share a single message marked "(...)", which carries the
            // level and times of the first violating element. Further violations in this call are
            // not printed.
            if (!reported)
                report_violation(1, tn_td, tn, 0, 1, rn_td, rn, h_td, h, &v);
            reported = 1;
        } else {
            report_violation(1, tn_td, tn, element_index(test_td, i), 0, rn_td, rn, h_td, h, &v);
        }
    }
    if (ref_edge)
        d->reference_time = t;
    return ref_edge;
}

static void period_message(const char *phrase, const type_desc *n_td, const char *n, const type_desc *h_td,
                           const char *h, int64_t limit, int64_t measured)
{
    vtext t;
    vtext_init(&t);
    vtext_add_string(&t, h_td, h);
    vtext_add(&t, phrase);
    vtext_add_string(&t, n_td, n);
    vtext_add(&t, ";\n  Expected := ");
    vtext_add_time(&t, limit);
    vtext_add(&t, "; Observed := ");
    vtext_add_time(&t, measured);
    vtext_add(&t, "; At : ");
    vtext_add_time(&t, now64());
    vital_report(SEV_ERROR, t.p);
    vtext_done(&t);
}

// period_data[0] holds the time of the last rise and period_data[1] that of the last fall. A rise
// closes a low pulse and a rise-to-rise period, and a fall closes a high pulse and a fall-to-fall
// period. With a rise at 10, a fall at 14 and a rise at 20, the last one measures a period of 10
// and a low pulse of 6.
extern "C" void VitalPeriodCheck(int32_t status, signal_rec *signal, const type_desc *n_td, const char *n,
                                 int64_t min_period, int64_t max_period, int64_t min_high, int64_t max_high,
                                 int64_t min_low, int64_t max_low, uint32_t, int64_t *period_data,
                                 uint8_t *violation, const type_desc *h_td, const char *h, int32_t check_enabled)
{
    *violation = status ? VL_0 : VL_U;
    int64_t t = now64();
    if (t == 0) {
        // Both times start at 0, so the first intervals are measured from there although no edge
        // took place.
        period_data[0] = period_data[1] = 0;
        return;
    }
    if (!tick_event(signal))
        return;
    uint8_t v = vital_to_x01[value_of(signal)], p = vital_to_x01[vital_code(tick_last_value(signal))];
    // Changes to or from X leave the stored times alone, so a signal going from '0' through X to
    // '1' records no rise.
    if (v == VL_X || p == VL_X || v == p)
        return;
    int on = check_enabled && vital_switches.timing_checks;
    int64_t period;
    if (v == VL_1) {
        period = sat_sub(t, period_data[0]);
        period_data[0] = t;
        if (on) {
            // The lower limit applies only once t has reached it, because the first pulse is
            // counted from time 0. With min_low 5, a first rise at 3 measures a low of 3 and is
            // not reported. The upper limit has no such condition.
            int64_t low = sat_sub(t, period_data[1]);
            if (low > max_low) {
                period_message(" LOW PULSE WIDTH IS TOO LONG ON ", n_td, n, h_td, h, max_low, low);
                *violation = VL_X;
            } else if (low < min_low && min_low <= t) {
                period_message(" LOW PULSE WIDTH IS TOO SHORT ON ", n_td, n, h_td, h, min_low, low);
                *violation = VL_X;
            }
        }
    } else {
        period = sat_sub(t, period_data[1]);
        period_data[1] = t;
        if (on) {
            // At a fall the last rise marks the start of the high pulse; period_data[0] is
            // untouched in this branch.
            int64_t high = sat_sub(t, period_data[0]);
            if (high > max_high) {
                period_message(" HIGH PULSE WIDTH IS TOO LONG ON ", n_td, n, h_td, h, max_high, high);
                *violation = VL_X;
            } else if (high < min_high && min_high <= t) {
                period_message(" HIGH PULSE WIDTH IS TOO SHORT ON ", n_td, n, h_td, h, min_high, high);
                *violation = VL_X;
            }
        }
    }
    // The period is judged on its own, so one edge can give both a pulse message and a period
    // message.
    if (on) {
        if (period > max_period) {
            period_message(" PERIOD IS TOO LONG ON ", n_td, n, h_td, h, max_period, period);
            *violation = VL_X;
        } else if (period < min_period && min_period <= t) {
            period_message(" PERIOD IS TOO SHORT ON ", n_td, n, h_td, h, min_period, period);
            *violation = VL_X;
        }
    }
}

// =================================================== the VITAL-95 family

static const char *level95(uint8_t code) { return code == VL_0 ? " Low" : code == VL_1 ? "High" : "  X "; }

// The time printed after "At" is passed in rather than read from the clock, because callers take
// the signal's delay off it first.
static void report95(const char *kind, uint8_t code, const type_desc *tn_td, const char *tn, int32_t index, int all,
                     const type_desc *rn_td, const char *rn, const type_desc *h_td, const char *h, int64_t expected,
                     int64_t observed, int64_t at, int32_t severity)
{
    vtext t;
    vtext_init(&t);
    vtext_add_string(&t, h_td, h);
    vtext_add(&t, kind);
    vtext_add(&t, level95(code));
    vtext_add(&t, " VIOLATION ON ");
    vtext_add_string(&t, tn_td, tn);
    if (all)
        vtext_add(&t, "(...)");
    else if (index != INT32_MIN)
        vtext_addf(&t, "(%ld)", (long)index);
    // The period and pulse messages have no reference signal, and this phrase is left out when the
    // name has no length.
    if (vital_string_length(rn_td) > 0) {
        vtext_add(&t, " WITH RESPECT TO ");
        vtext_add_string(&t, rn_td, rn);
    }
    vtext_add(&t, ";\n  Expected := ");
    vtext_add_time(&t, expected);
    vtext_add(&t, "; Observed := ");
    vtext_add_time(&t, observed);
    vtext_add(&t, "; At : ");
    vtext_add_time(&t, at);
    vital_report(severity, t.p);
    vtext_done(&t);
}

// The pick rule of the VITAL-95 family: X takes the larger.
static int64_t pick95(uint8_t code, int64_t low, int64_t high)
{
    // With limits 2 and 5, X gives 5 here, the stricter choice, where pick1 gives 2.
    return code == VL_0 ? low : code == VL_1 ? high : code == VL_X ? max64(low, high) : 0;
}

namespace {
// Holds the arguments that are the same for all elements of a call, so that test95 is passed just
// what varies. It borrows the caller's pointers and lives only for that call. The two words are
// the names the messages use for the two kinds of violation.
struct check95 {
    uint8_t *violation;
    const type_desc *tn_td;
    const char *tn;
    int64_t test_delay;
    const type_desc *rn_td;
    const char *rn;
    int64_t ref_delay;
    limits l;
    const type_desc *h_td;
    const char *h;
    int32_t x_on, msg_on, severity;
    const char *setup_word, *hold_word;
};
}  // namespace

// One element's test; returns whether it violated. The report names the
// element by index (INT32_MIN: none) or, with all, "(...)"; report 0
// keeps it silent.
static int test95(const check95 &c, int ref_edge, int test_changed, uint8_t code, int test_pending,
                  int ref_pending, int64_t ref_time, int64_t test_time, int32_t index, int all, int report)
{
    int64_t observed, expected;
    // The pending flags mean that a change has been recorded at least once; nothing here sets them
    // back to 0. They keep a stored VITAL_TIME_NEVER out of the subtraction. When both signals
    // change together, this setup branch is the one taken.
    if (ref_edge && test_pending) {
        observed = sat_sub(ref_time, test_time);
        expected = pick95(code, c.l.sl, c.l.sh);
    } else if (!ref_edge && test_changed && ref_pending) {
        observed = sat_sub(test_time, ref_time);
        // code is the level after the change, so the limits are passed crosswise: a new '0' ended
        // a held '1' and takes hh, and a new '1' takes hl.
        expected = pick95(code, c.l.hh, c.l.hl);
    } else {
        return 0;
    }
    // Neither observed time is negative here, so a limit of 0 or less cannot be violated.
    if (observed >= expected)
        return 0;
    if (report && c.msg_on && vital_switches.tchk_messages) {
        // The message follows the order of the two changes with the delays
        // taken off, not the test that found it: its limit and observed
        // time are those of the word it names.
        int64_t d = sat_sub(c.test_delay, c.ref_delay);
        // With ref_delay 3 and test_delay 0, d is -3. A test change at 100 and an edge at 102
        // differ by -2, which is above -3: without the delays the edge was at 99, before the
        // change, so a violation found by the setup branch is worded as hold with -2 + 3 = 1
        // observed.
        if (sat_sub(test_time, ref_time) > d) {
            int64_t hold = pick95(code, c.l.hh, c.l.hl);
            // A negative hold limit is printed as it stands; others are shifted by d, as the
            // observed time is.
            report95(c.hold_word, code, c.tn_td, c.tn, index, all, c.rn_td, c.rn, c.h_td, c.h,
                     hold < 0 ? hold : sat_sub(hold, d), sat_sub(sat_sub(test_time, ref_time), d),
                     sat_sub(test_time, c.test_delay), c.severity);
        } else {
            // With test_delay 3 and ref_delay 1, d is 2. A change at 100 and an edge at 104
            // against a setup limit of 6 print 8 expected and 6 observed, at 104 - 1 = 103. Both
            // times move by d, so the shortfall of 2 stays the same.
            report95(c.setup_word, code, c.tn_td, c.tn, index, all, c.rn_td, c.rn, c.h_td, c.h,
                     sat_add(pick95(code, c.l.sl, c.l.sh), d), sat_add(sat_sub(ref_time, test_time), d),
                     sat_sub(ref_time, c.ref_delay), c.severity);
        }
    }
    // The X output and the message have separate switches, so either can appear without the other.
    if (c.x_on && vital_switches.notifier)
        *c.violation = VL_X;
    return 1;
}

static void check95_scalar(const check95 &c, vital95_timing_data *d, signal_rec *test, signal_rec *ref,
                           int32_t check_enabled, int32_t transition)
{
    int64_t t = now64();
    uint8_t rc = vital_to_x01[value_of(ref)];
    // The first call stores the present levels, so the reference is then compared with itself and
    // not with uninitialised data.
    if (!d->initialised) {
        d->ref_last = rc;
        d->test_last = vital_to_x01[value_of(test)];
        d->ref_time = d->test_time = VITAL_TIME_NEVER;
        d->ref_pending = d->test_pending = 0;
        d->initialised = 1;
    }
    int ref_edge = vital_edge((uint8_t)transition, d->ref_last, rc);
    // Replaced only after vital_edge has compared it with the new level, and on every call, or one
    // edge would be seen again next time.
    d->ref_last = rc;
    if (ref_edge) {
        d->ref_time = t;
        d->ref_pending = 1;
    }
    // Changes are looked for in the X01Z code, so a move between X and Z counts as one, while the
    // limits are picked by the X01 code.
    uint8_t tz = vital_to_x01z[value_of(test)];
    int changed = tz != d->test_last;
    if (changed) {
        d->test_time = t;
        d->test_pending = 1;
        d->test_last = tz;
    }
    *c.violation = VL_0;
    // Comes after the stored levels and times have been updated, so that switching checks on later
    // does not make an old change look new.
    if (!check_enabled || !vital_switches.timing_checks)
        return;
    test95(c, ref_edge, changed, vital_to_x01[value_of(test)], d->test_pending, d->ref_pending, d->ref_time,
           d->test_time, INT32_MIN, 0, 1);
}

static check95 make95(uint8_t *violation, const type_desc *tn_td, const char *tn, int64_t test_delay,
                      const type_desc *rn_td, const char *rn, int64_t ref_delay, limits l, const type_desc *h_td,
                      const char *h, int32_t x_on, int32_t msg_on, int32_t severity, int setup_hold)
{
    // Negative delays count as 0, so d in test95 is built from two delays that are 0 or more.
    check95 c = {violation, tn_td, tn, test_delay < 0 ? 0 : test_delay, rn_td, rn, ref_delay < 0 ? 0 : ref_delay,
                 l, h_td, h, x_on, msg_on, severity,
                 setup_hold ? " SETUP " : " RECOVERY ", setup_hold ? " HOLD " : " REMOVAL "};
    return c;
}

extern "C" void VitalSetupHoldCheck_95(uint8_t *violation, vital95_timing_data *data, signal_rec *test,
                                       const type_desc *tn_td, const char *tn, int64_t test_delay, signal_rec *ref,
                                       const type_desc *rn_td, const char *rn, int64_t ref_delay,
                                       int64_t setup_high, int64_t setup_low, int64_t hold_high, int64_t hold_low,
                                       int32_t check_enabled, int32_t ref_transition, const type_desc *h_td,
                                       const char *h, int32_t x_on, int32_t msg_on, int32_t msg_severity)
{
    check95 c = make95(violation, tn_td, tn, test_delay, rn_td, rn, ref_delay,
                       limits{setup_high, setup_low, hold_high, hold_low}, h_td, h, x_on, msg_on, msg_severity, 1);
    check95_scalar(c, data, test, ref, check_enabled, ref_transition);
}

extern "C" void VitalRecoveryRemovalCheck_95(uint8_t *violation, vital95_timing_data *data, signal_rec *test,
                                             const type_desc *tn_td, const char *tn, int64_t test_delay,
                                             signal_rec *ref, const type_desc *rn_td, const char *rn,
                                             int64_t ref_delay, int64_t recovery, int64_t removal,
                                             int32_t active_low, int32_t check_enabled, int32_t ref_transition,
                                             const type_desc *h_td, const char *h, int32_t x_on, int32_t msg_on,
                                             int32_t msg_severity)
{
    // Active low: the test going to '1' is the release; else to '0'.
    limits l = active_low ? limits{recovery, 0, 0, removal} : limits{0, recovery, removal, 0};
    // In limits order, active low gives sh = recovery and hl = removal. A test at '1' then picks
    // recovery at the edge and removal after it, while a test at '0' picks 0 and cannot violate. X
    // picks the larger of the limit and 0.
    check95 c = make95(violation, tn_td, tn, test_delay, rn_td, rn, ref_delay, l, h_td, h, x_on, msg_on,
                       msg_severity, 0);
    check95_scalar(c, data, test, ref, check_enabled, ref_transition);
}

extern "C" void VitalSetupHoldCheckArray_95(uint8_t *violation, vital95_timing_data *d, const type_desc *test_td,
                                            signal_rec **tests, const type_desc *tn_td, const char *tn,
                                            int64_t test_delay, signal_rec *ref, const type_desc *rn_td,
                                            const char *rn, int64_t ref_delay, int64_t setup_high,
                                            int64_t setup_low, int64_t hold_high, int64_t hold_low,
                                            int32_t check_enabled, int32_t ref_transition, const type_desc *h_td,
                                            const char *h, int32_t x_on, int32_t msg_on, int32_t msg_severity)
{
    check95 c = make95(violation, tn_td, tn, test_delay, rn_td, rn, ref_delay,
                       limits{setup_high, setup_low, hold_high, hold_low}, h_td, h, x_on, msg_on, msg_severity, 1);
    int32_t n = vital_length(test_td);
    int64_t t = now64();
    uint8_t rc = vital_to_x01[value_of(ref)];
    // The arrays are sized by the first call's length and stay with the data block, so a block
    // whose codes are still null is set up even if it is marked as initialised.
    if (!d->initialised || !d->codes) {
        d->ref_last = rc;
        d->ref_time = VITAL_TIME_NEVER;
        d->count = n;
        size_t k = (size_t)(n > 0 ? n : 1);
        d->codes = (uint8_t *)core_nofree_alloc(k);
        d->times = (int64_t *)core_nofree_alloc(8 * k);
        d->test_pendings = (uint8_t *)core_nofree_alloc(k);
        d->ref_pendings = (uint8_t *)core_nofree_alloc(k);
        for (int32_t i = 0; i < n; i++) {
            d->codes[i] = vital_to_x01[value_of(tests[i])];
            d->times[i] = VITAL_TIME_NEVER;
            d->test_pendings[i] = d->ref_pendings[i] = 0;
        }
        d->initialised = 1;
    }
    // A later call with a longer vector must not run past the arrays, so the extra elements are
    // not checked.
    if (n > d->count)
        n = d->count;
    int ref_edge = vital_edge((uint8_t)ref_transition, d->ref_last, rc);
    d->ref_last = rc;
    if (ref_edge) {
        // One reference edge serves the whole vector: its time is stored once, and every element
        // is marked as having an edge to hold against.
        d->ref_time = t;
        for (int32_t i = 0; i < n; i++)
            d->ref_pendings[i] = 1;
    }
    uint8_t changed_small[64];
    uint8_t *changed = n <= 64 ? changed_small : (uint8_t *)core_nofree_alloc((size_t)n);
    int64_t latest = VITAL_TIME_NEVER;
    for (int32_t i = 0; i < n; i++) {
        uint8_t tz = vital_to_x01z[value_of(tests[i])];
        changed[i] = tz != d->codes[i];
        if (changed[i]) {
            d->times[i] = t;
            d->test_pendings[i] = 1;
            d->codes[i] = tz;
        }
        // Finds the most recent change among the elements, including those that did not change in
        // this call.
        latest = max64(latest, d->times[i]);
    }
    *violation = VL_0;
    if (!check_enabled || !vital_switches.timing_checks)
        return;
    // The elements are named together as "(...)" only when there are at least two and all last
    // changed at the same time. Elements that have not changed yet hold VITAL_TIME_NEVER and take
    // part in the comparison too.
    int all = n > 1;
    for (int32_t i = 0; i < n; i++)
        if (d->times[i] != latest)
            all = 0;
    for (int32_t i = 0; i < n; i++)
        test95(c, ref_edge, changed[i], vital_to_x01[value_of(tests[i])], d->test_pendings[i], d->ref_pendings[i],
               d->ref_time, d->times[i], all ? INT32_MIN : element_index(test_td, i), all, !all || i == 0);
}

extern "C" void VitalPeriodPulseCheck_95(uint8_t *violation, vital95_period_data *d, signal_rec *test,
                                         const type_desc *tn_td, const char *tn, int64_t test_delay, int64_t period,
                                         int64_t pulse_high, int64_t pulse_low, int32_t check_enabled,
                                         const type_desc *h_td, const char *h, int32_t x_on, int32_t msg_on,
                                         int32_t msg_severity)
{
    if (test_delay < 0)
        test_delay = 0;
    int64_t t = now64();
    uint8_t code = vital_to_x01[value_of(test)];
    if (!d->initialised) {
        // Starting this far back keeps the first edges from looking too close together. With a
        // period of 10 and pulse limits of 4, both times start at -10, and a first rise at 2
        // measures a period of 12.
        d->last_rise = d->last_fall = -max64(period, max64(pulse_high, pulse_low));
        d->last = code;
        d->initialised = 1;
    }
    *violation = VL_0;
    if (code == d->last)
        return;
    uint8_t last = d->last;
    int have_period = 0, have_pulse = 0;
    int64_t measured_period = 0, pulse = 0, pulse_limit = 0;
    // Each kind of edge is measured against the previous one of the same kind, which is read
    // before its time is replaced.
    if (vital_edge(VS_P, last, code)) {
        measured_period = sat_sub(t, d->last_rise);
        d->last_rise = t;
        have_period = 1;
    } else if (vital_edge(VS_N, last, code)) {
        measured_period = sat_sub(t, d->last_fall);
        d->last_fall = t;
        have_period = 1;
    }
    // A pulse runs from the opposite edge: a rise closes a low pulse begun at last_fall, and a
    // fall closes a high pulse begun at last_rise. These tests use other edge symbols than the
    // period tests, so the two are decided separately.
    if (vital_edge(VS_p, last, code)) {
        pulse = sat_sub(t, d->last_fall);
        pulse_limit = pulse_low;
        have_pulse = 1;
    } else if (vital_edge(VS_n, last, code)) {
        pulse = sat_sub(t, d->last_rise);
        pulse_limit = pulse_high;
        have_pulse = 1;
    }
    if (check_enabled && vital_switches.timing_checks) {
        int64_t at = sat_sub(t, test_delay);
        int messages = msg_on && vital_switches.tchk_messages;
        int violated = 0;
        // The pulse is named by the level that has just ended, last, while the period below is
        // named by the new level, code. With pulse_low 4, a fall at 20 and a rise at 23 give a low
        // pulse of 3 and a violation.
        if (have_pulse && pulse < pulse_limit) {
            violated = 1;
            if (messages)
                report95(" PULSE WIDTH ", last, tn_td, tn, INT32_MIN, 0, nullptr, nullptr, h_td, h, pulse_limit,
                         pulse, at, msg_severity);
        }
        if (have_period && measured_period < period) {
            violated = 1;
            if (messages)
                report95(" PERIOD ", code, tn_td, tn, INT32_MIN, 0, nullptr, nullptr, h_td, h, period,
                         measured_period, at, msg_severity);
        }
        if (violated && x_on && vital_switches.notifier)
            *violation = VL_X;
    }
    // Stored last and regardless of the switches, so that the next call compares with this level
    // even when nothing was checked.
    d->last = code;
}

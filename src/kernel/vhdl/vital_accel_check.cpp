// The accelerated cells' timing checks: the set-ups of setup/hold,
// recovery/removal and period/pulse checks, the trigger bodies that record
// edges and changes between runs, and the checks that run at the start of
// each run of the cell's process.
#include <cstring>

#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/triggers.h"
#include "kernel/core/wheel_state.h"
#include "kernel/vhdl/vital_accel.h"
#include "kernel/vhdl/vital_accel_cell.h"
#include "kernel/vhdl/vital_common.h"
#include "kernel/vhdl/vital_timing.h"
#include "shared/base/messages.h"

namespace {
struct vital_name {
    const type_desc *td;
    const char *chars;
};

// Shared by the instances of the cell.
struct vital_check_desc {
    uint8_t kind;               // 1 period/pulse, 2 setup/hold, 3 recovery/removal
    // Meaningful once planes is 1. 255 would be an invalid shift count, so set_result tests planes
    // before it uses this bit.
    uint8_t key_bit;            // 255: none
    uint8_t planes;
    // 1-based number of the condition's bit in the word that vital_checks_run fetches; 0 sends
    // condition_true to the expression or the stored value.
    uint8_t condition_bit;
    int32_t result;             // the result node's position
    vital_name header, test_name, ref_name;
    const uint8_t *condition;   // expression or null
};

// The state of a setup/hold or recovery/removal check, inside its test
// trigger from the trigger's third word.
struct vital_check_state {
    // x_on and msg_on hold the caller's request already combined with the global switches, so a
    // switch changed after set-up does not reach this check.
    uint8_t condition, x_on, msg_on, severity;
    vital_cell_rec *cell;
    vital_name header, test_name, ref_name;
    int64_t ref_time, test_time, test_delay, ref_delay;
    // Same order as the limits array of two_signal_check: test '1' before '0' for setup, '0'
    // before '1' for hold.
    int64_t setup1, setup0, hold0, hold1;
    // The classes are the levels after the last event, in X01 for the reference and X01Z for the
    // test. The pending flags outlive a run: test_pending waits for a reference edge to judge the
    // change, ref_pending keeps an edge open for hold checks.
    uint8_t ref_class, test_class, test_pending, ref_pending;
    // ref_edge_seen and test_changed describe events since the last run; setup_hold_run clears
    // both.
    uint8_t edge, ref_edge_seen, test_changed, active_low;
};

struct vital_period_state {
    uint8_t condition, x_on, msg_on, severity;
    vital_cell_rec *cell;
    vital_name header, test_name;
    int64_t delay, period, low, high;
    int64_t last_rise, last_fall, pulse, measured;
    // Points at low or high in this same record, so the record must not be copied or moved once
    // triggers are running.
    const int64_t *pulse_limit;
    uint8_t valid;              // bit 0 period, bit 1 pulse
    // previous is the level the last run saw, current the level after the last event; period_run
    // has something to judge when they differ.
    uint8_t previous, current, pad;
};

// Common signature of period_run and setup_hold_run. The pair stores the routine as a plain
// pointer, and vital_checks_run casts it back to this type, so both must keep exactly these
// parameters.
typedef void (*check_fn)(const vital_check_desc *desc, void *state, uint32_t condition_bits);
}  // namespace

static int64_t now64(void) { return t64(now); }
// Signed addition overflows only when both operands have the same sign, so the sign of b tells
// which end of the time range to return.
static int64_t sat_add(int64_t a, int64_t b)
{
    int64_t r;
    return __builtin_add_overflow(a, b, &r) ? (b > 0 ? VITAL_TIME_HIGH : VITAL_TIME_NEVER) : r;
}
// Subtraction overflows only when the operands differ in sign: a negative b pushed the result too
// high, a positive b too low. Saturating keeps a distance from a very early time large instead of
// letting it wrap to a negative number, which would look like a violation.
static int64_t sat_sub(int64_t a, int64_t b)
{
    int64_t r;
    return __builtin_sub_overflow(a, b, &r) ? (b < 0 ? VITAL_TIME_HIGH : VITAL_TIME_NEVER) : r;
}
static int64_t max64(int64_t a, int64_t b) { return a > b ? a : b; }

// Indexed by level_of, which returns 1 to 4. The words are padded to four characters so that
// messages line up.
static const char *const level_words[5] = {"  X ", "  X ", " Low", "High", "  X "};
// The level index of a std_logic code through To_X01Z: X 1, '0' 2, '1' 3,
// Z 4.
static uint8_t level_of(uint8_t code)
{
    uint8_t v = vital_to_x01z[vital_code(code)];
    return v == VL_X ? 1 : v == VL_0 ? 2 : v == VL_1 ? 3 : 4;
}

// Builds one violation report, for example "<header> SETUP High VIOLATION ON <test> WITH RESPECT
// TO <ref>;" followed by the expected, observed and event times. Callers pass times already
// converted to the undelayed signals.
static void message(const char *word, uint8_t level, const vital_name &h, const vital_name &t, const vital_name *r,
                    int64_t expected, int64_t observed, int64_t at, uint8_t severity)
{
    vtext m;
    vtext_init(&m);
    vtext_add_string(&m, h.td, h.chars);
    vtext_add(&m, " ");
    vtext_add(&m, word);
    vtext_add(&m, " ");
    vtext_add(&m, level_words[level]);
    vtext_add(&m, " VIOLATION ON ");
    vtext_add_string(&m, t.td, t.chars);
    // Period and pulse checks pass a null r, and a reference name may be empty; both leave the
    // clause out.
    if (r && vital_string_length(r->td) > 0) {
        vtext_add(&m, " WITH RESPECT TO ");
        vtext_add_string(&m, r->td, r->chars);
    }
    vtext_add(&m, ";\n  Expected := ");
    vtext_add_time(&m, expected);
    vtext_add(&m, "; Observed := ");
    vtext_add_time(&m, observed);
    vtext_add(&m, "; At : ");
    vtext_add_time(&m, at);
    vital_report(severity, m.p);
    // Must follow the report, which reads the text through m.p.
    vtext_done(&m);
}

// Finds the check's condition from the first source present: the precomputed bit, the expression,
// then the stored constant. With condition_bit 3 the result is bit 2 of bits, and the expression
// is not evaluated.
static int condition_true(const vital_check_desc *d, uint8_t *stored, vital_cell_rec *cell, uint32_t bits)
{
    if (d->condition_bit)
        return (bits >> (d->condition_bit - 1)) & 1;
    // Evaluated on the value buffer as it stands when the check runs; the outcome replaces the
    // constant stored at set-up.
    if (d->condition)
        *stored = vital_eval_expr(d->condition, cell->args.values, cell->const_tables, cell->const_count) != 0;
    return *stored;
}

// Writes the check's result node and, when the check has a key bit, mirrors it into the two class
// planes. Writing the buffer alone would leave the planes describing the previous result.
static void set_result(const vital_check_desc *d, vital_cell_rec *cell, uint8_t value)
{
    cell->args.values[d->result] = value;
    if (d->planes) {
        // The two-bit code is split over the planes: a code of 2 sets the bit in class_high and
        // clears it in class_low. The old bit is masked out first because the new one is merged
        // with OR.
        uint32_t q = vital_ux01[value], bit = d->key_bit;
        cell->args.class_high = (cell->args.class_high & ~(1u << bit)) | (q >> 1) << bit;
        cell->args.class_low = (cell->args.class_low & ~(1u << bit)) | (q & 1) << bit;
    }
}

const uint8_t *vital_check_condition(const void *desc) { return ((const vital_check_desc *)desc)->condition; }

void vital_check_set_condition_bit(const void *desc, uint8_t bit)
{
    ((vital_check_desc *)const_cast<void *>(desc))->condition_bit = bit;
}

int32_t vital_check_result_node(const void *desc) { return ((const vital_check_desc *)desc)->result; }

// The descriptor is shared, so the key bit holds for all instances of the cell. bit must be below
// 32, as set_result shifts a 32-bit word by it.
void vital_check_set_key(const void *desc, uint8_t bit)
{
    vital_check_desc *d = (vital_check_desc *)const_cast<void *>(desc);
    d->key_bit = bit;
    d->planes = 1;
}

// ------------------------------------------------------ triggers

static void ref_trigger(void *state, uint8_t value)
{
    // The state lies inside the test signal's trigger; two_signal_check put its address in this
    // trigger's data word, so both triggers update one record.
    vital_check_state *s = (vital_check_state *)state;
    uint8_t c = vital_to_x01[vital_code(value)];
    // Compares the old class with the new one, so ref_class may be replaced only after this call.
    int edge = vital_edge(s->edge, s->ref_class, c);
    // A transition that is not the selected edge leaves the last edge's time and its pending hold
    // check untouched.
    if (edge) {
        s->ref_time = now64();
        s->ref_pending = 1;
    }
    s->ref_edge_seen = (uint8_t)edge;
    s->ref_class = c;
}

// Records when the test signal last changed level. Z stays distinct from X here, so a move between
// them counts as a change, while an event that keeps the same class leaves test_time alone.
static void test_trigger(void *state, uint8_t value)
{
    vital_check_state *s = (vital_check_state *)state;
    uint8_t c = vital_to_x01z[vital_code(value)];
    int changed = c != s->test_class;
    if (changed) {
        s->test_time = now64();
        s->test_pending = 1;
    }
    s->test_changed = (uint8_t)changed;
    s->test_class = c;
}

// Measures at the moment of the event what period_run judges later: the distance to the previous
// edge of the same direction, and the length of the level that just ended. With a rise at 20 and a
// fall at 23, pulse is 3 and is held against the high limit.
static void period_trigger(void *state, uint8_t value)
{
    vital_period_state *s = (vital_period_state *)state;
    uint8_t v = vital_code(value);
    int64_t t = now64();
    // Starts with both measurements valid; a new level other than '0' or '1' then drops the period
    // bit, and an old level other than those drops the pulse bit.
    s->valid = 3;
    if (v == VL_1) {
        // The distance must be taken before last_rise is overwritten, or it would come out as 0.
        s->measured = sat_sub(t, s->last_rise);
        s->last_rise = t;
    } else if (v == VL_0) {
        s->measured = sat_sub(t, s->last_fall);
        s->last_fall = t;
    } else {
        s->valid &= (uint8_t)~1;
    }
    // current still holds the level that is ending; it is replaced on the last line for that
    // reason.
    if (s->current == VL_0) {
        s->pulse = sat_sub(t, s->last_fall);
        s->pulse_limit = &s->low;
    } else if (s->current == VL_1) {
        s->pulse = sat_sub(t, s->last_rise);
        s->pulse_limit = &s->high;
    } else {
        s->valid &= (uint8_t)~2;
    }
    s->current = v;
}

// ------------------------------------------------------ the checks

static void setup_hold_run(const vital_check_desc *d, void *state, uint32_t bits)
{
    vital_check_state *s = (vital_check_state *)state;
    vital_cell_rec *cell = s->cell;
    // The event flags are taken and cleared before the condition is tested, so an event seen while
    // the condition is false is not taken for a new one in a later run. The pending flags do
    // survive such a run.
    int seen = s->ref_edge_seen, changed = s->test_changed;
    s->ref_edge_seen = s->test_changed = 0;
    // Each run starts from '0', so the X of a violation lasts until the next run of the checks.
    set_result(d, cell, VL_0);
    if (!condition_true(d, &s->condition, cell, bits))
        return;
    uint8_t tc = s->test_class;
    int violated = 0;
    int64_t elapsed = 0, limit = 0;
    // Setup side: a reference edge arrived and a test change has not yet been judged. For a test
    // rise at 97, an edge at 100 and setup1 of 5, elapsed is 3 and the check is violated. If both
    // signals moved in this run, this branch wins over the hold side.
    if (seen && s->test_pending) {
        elapsed = sat_sub(s->ref_time, s->test_time);
        // The limit follows the test signal's present level; for X or Z the stricter of the two
        // applies.
        limit = tc == VL_0 ? s->setup0 : tc == VL_1 ? s->setup1 : max64(s->setup0, s->setup1);
        violated = elapsed < limit;
        // One change is measured against one reference edge; a second edge without a new change
        // has nothing to judge.
        s->test_pending = 0;
    } else if (changed && s->ref_pending) {
        // Hold side: the test signal changed after an edge that is still open. An edge at 100 and
        // a change to '1' at 103 give 3, a violation when hold1 is 5.
        elapsed = sat_sub(s->test_time, s->ref_time);
        limit = tc == VL_0 ? s->hold0 : tc == VL_1 ? s->hold1 : max64(s->hold0, s->hold1);
        violated = elapsed < limit;
        // A change that met the limit leaves the edge open for later changes; a violation closes
        // it, so an edge yields at most one hold violation.
        if (violated)
            s->ref_pending = 0;
    }
    if (!violated)
        return;
    if (s->x_on)
        set_result(d, cell, VL_X);
    if (!s->msg_on)
        return;
    // The recorded times belong to signals delayed by test_delay and ref_delay. D is the skew
    // between them, and the reports use it to get back to undelayed times: delays of 3 and 1 give
    // D = 2.
    int64_t D = sat_sub(s->test_delay, s->ref_delay);
    // Recovery/removal shares the whole calculation with setup/hold; the kind changes just the
    // words of the report.
    int rr = d->kind == 3;
    // The word is chosen by the undelayed order of the two events, not by the branch that found
    // the violation. With D = 2, a change 1 after the edge really came 1 before it and is reported
    // as a setup violation, with the setup limit.
    if (sat_sub(s->test_time, s->ref_time) <= D) {
        int64_t setup = tc == VL_0 ? s->setup0 : tc == VL_1 ? s->setup1 : max64(s->setup0, s->setup1);
        message(rr ? "RECOVERY" : "SETUP", level_of(tc), s->header, s->test_name, &s->ref_name, sat_add(setup, D),
                sat_add(sat_sub(s->ref_time, s->test_time), D), sat_sub(s->ref_time, s->ref_delay), s->severity);
    } else {
        int64_t hold = tc == VL_0 ? s->hold0 : tc == VL_1 ? s->hold1 : max64(s->hold0, s->hold1);
        message(rr ? "REMOVAL" : "HOLD", level_of(tc), s->header, s->test_name, &s->ref_name,
                hold < 0 ? hold : sat_sub(hold, D), sat_sub(sat_sub(s->test_time, s->ref_time), D),
                sat_sub(s->test_time, s->test_delay), s->severity);
    }
}

static void period_run(const vital_check_desc *d, void *state, uint32_t bits)
{
    vital_period_state *s = (vital_period_state *)state;
    vital_cell_rec *cell = s->cell;
    // Without an event since the last run both levels are equal and the check ends after resetting
    // its result. previous and valid are updated before any return, so a measurement is never
    // judged twice.
    uint8_t vp = s->previous, vn = s->current;
    s->previous = vn;
    uint8_t valid = s->valid;
    s->valid = 0;
    set_result(d, cell, VL_0);
    if (vp == vn)
        return;
    if (!condition_true(d, &s->condition, cell, bits))
        return;
    // Time of the event on the undelayed signal.
    int64_t at = sat_sub(now64(), s->delay);
    // pulse_limit stays null until an event ends a '0' or '1' level. The report names vp, the
    // level that was too short.
    if ((valid & 2) && s->pulse_limit && s->pulse < *s->pulse_limit) {
        if (s->x_on)
            set_result(d, cell, VL_X);
        if (s->msg_on)
            message("PULSE WIDTH", level_of(vp), s->header, s->test_name, nullptr, *s->pulse_limit, s->pulse, at,
                    s->severity);
    }
    // Tested independently of the pulse, so one edge can produce both reports. Rises at 20 and 27
    // measure 7, which violates a period of 10; the report names the new level vn.
    if ((valid & 1) && s->measured < s->period) {
        if (s->x_on)
            set_result(d, cell, VL_X);
        if (s->msg_on)
            message("PERIOD", level_of(vn), s->header, s->test_name, nullptr, s->period, s->measured, at,
                    s->severity);
    }
}

// ------------------------------------------------------ set-up

static void *zalloc(size_t n)
{
    // The request is never for zero bytes. Clearing matters to the callers: a null desc marks a
    // pair not yet filled, and a zero condition_bit or planes means none assigned.
    void *p = core_nofree_alloc(n ? n : 1);
    memset(p, 0, n ? n : 1);
    return p;
}

// Steps shared by the three set-ups: the slot, the descriptor, whether
// the check is active.
static const vital_check_desc *take_desc(const char *builtin, uint8_t kind, int32_t result, const vital_name &header,
                                         const vital_name &test, const vital_name &ref, const uint8_t *condition,
                                         int *slot)
{
    vital_cell_rec *cell = vital_setup_cell(builtin);
    // These checks come before the index is decremented, so a rejected call uses up no slot.
    if (!cell || !vital_position_ok(builtin, result) || !vital_expression_ok(builtin, condition))
        return nullptr;
    // The index counts down towards 0. Descriptors are found by this slot number, so instances of
    // a cell must set up their checks in the same order.
    if (vital_setup.check_index <= 0) {
        rt_report(SEV_FATAL, "%s: more checks than the cell's %ld", builtin, (long)cell->kind->check_count);
        return nullptr;
    }
    *slot = --vital_setup.check_index;
    vital_cell_kind *k = cell->kind;
    if (!k->checks)
        k->checks = (vital_check_pair *)zalloc(sizeof(vital_check_pair) * k->check_count);
    vital_check_pair *pair = &k->checks[*slot];
    // The descriptor is made while the cell is being built, or when the pair is still empty. Other
    // instances reuse it, so their result position and condition must agree with it; their own
    // names and limits go into the state record.
    if (vital_setup.building || !pair->desc) {
        vital_check_desc *d = (vital_check_desc *)zalloc(sizeof *d);
        d->kind = kind;
        d->key_bit = 255;
        d->result = result;
        d->header = header;
        d->test_name = test;
        d->ref_name = ref;
        d->condition = condition;
        pair->desc = d;
        pair->run = (void *)(kind == 1 ? (check_fn)period_run : (check_fn)setup_hold_run);
    }
    // Inactive checks are counted too, since the caller decides about activity afterwards.
    vital_setup.check_count++;
    return (const vital_check_desc *)pair->desc;
}

// Decides whether the check needs triggers at all; a check that could have no visible effect costs
// nothing during simulation.
static int active(int32_t x_on, int32_t msg_on, const uint8_t *condition, int32_t constant,
                  const int64_t *limits, int n)
{
    if (!vital_setup.checks_on || !(msg_on || x_on))
        return 0;
    // One kind of effect must be both requested and switched on: x_on alone with the notifier
    // switch off gives 0.
    if (!(vital_switches.tchk_messages && msg_on) && !(vital_switches.notifier && x_on))
        return 0;
    // With no expression, the constant is the condition for the whole simulation, so a false one
    // disables the check.
    if (!condition && !constant)
        return 0;
    for (int i = 0; i < n; i++)
        if (limits[i] > 0)
            return 1;
    return 0;
}

// Common set-up of setup/hold and recovery/removal. It claims the slot and descriptor, then hangs
// one trigger on each signal, both working on a single state record that setup_hold_run reads
// through check_slots.
static void two_signal_check(const char *builtin, uint8_t kind, int32_t result, signal_rec *test,
                             const vital_name &test_name, int64_t test_delay, signal_rec *ref,
                             const vital_name &ref_name, int64_t ref_delay, const int64_t limits[4],
                             const uint8_t *condition, int32_t constant, int32_t edge, const vital_name &header,
                             int32_t x_on, int32_t msg_on, int32_t severity)
{
    int slot;
    const vital_check_desc *d = take_desc(builtin, kind, result, header, test_name, ref_name, condition, &slot);
    if (!d)
        return;
    vital_cell_rec *cell = vital_setup.cell;
    // No state is stored for an inactive check, so vital_checks_run passes over its empty slot and
    // the result node keeps the '0' written here. The slot has been claimed already, which keeps
    // the numbering equal among instances.
    if (!active(x_on, msg_on, condition, constant, limits, 4) || !test || !ref) {
        cell->args.values[result] = VL_0;
        return;
    }
    // The size is the trigger's first two words plus the state embedded after them. The reference
    // trigger and check_slots keep pointers into this block, so it must outlive both.
    trigger_rec *t = insert_trigger(&test->event_chain, 8 + sizeof(vital_check_state), nullptr);
    t->action = action_address(kind == 3 ? ACT_qvktVitalGenRRTestTrigger : ACT_qvktVitalGenTestTrigger);
    vital_check_state *s = (vital_check_state *)vital_check_embedded(t);
    memset(s, 0, sizeof *s);
    // This trigger is three words long; the third, data, leads to the state in the test trigger.
    trigger_rec *r = insert_trigger(&ref->event_chain, 12, nullptr);
    r->action = action_address(kind == 3 ? ACT_qvktVitalGenRRRefTrigger : ACT_qvktVitalGenRefTrigger);
    r->data = s;
    s->condition = constant ? 1 : 0;
    s->x_on = (uint8_t)(x_on && vital_switches.notifier);
    s->msg_on = (uint8_t)(msg_on && vital_switches.tchk_messages);
    // Limited to 0 to 4, so a severity of 7 is reported as 4.
    s->severity = (uint8_t)(severity < 0 ? 0 : severity > 4 ? 4 : severity);
    s->cell = cell;
    s->header = header;
    s->test_name = test_name;
    s->ref_name = ref_name;
    // With the pending flags cleared, neither time is used in a check before an event has set it.
    s->ref_time = s->test_time = VITAL_TIME_NEVER;
    s->test_delay = test_delay < 0 ? 0 : test_delay;
    s->ref_delay = ref_delay < 0 ? 0 : ref_delay;
    s->setup1 = limits[0];
    s->setup0 = limits[1];
    s->hold0 = limits[2];
    s->hold1 = limits[3];
    // Starting from the present levels lets the first event be judged as a real transition. The
    // mapping must match the one used in the corresponding trigger.
    s->ref_class = vital_to_x01[vital_code(*(const uint8_t *)ref->value)];
    s->test_class = vital_to_x01z[vital_code(*(const uint8_t *)test->value)];
    // An edge selector outside the known kinds falls back to a rising edge.
    s->edge = (uint8_t)(edge >= 0 && edge < VITAL_EDGE_KINDS ? edge : VS_RISE);
    s->active_low = 0;
    cell->check_slots[slot] = s;
    cell->active_checks++;
}

extern "C" void initVitalSetupHoldCheck(int32_t result, signal_rec *test, const type_desc *tn_td, const char *tn,
                                        int64_t test_delay, signal_rec *ref, const type_desc *rn_td, const char *rn,
                                        int64_t ref_delay, int64_t setup_high, int64_t setup_low, int64_t hold_low,
                                        int64_t hold_high, const uint8_t *condition, int32_t constant,
                                        int32_t edge, const type_desc *h_td, const char *h, int32_t x_on,
                                        int32_t msg_on, int32_t severity)
{
    const int64_t limits[4] = {setup_high, setup_low, hold_low, hold_high};
    two_signal_check("initVitalSetupHoldCheck", 2, result, test, vital_name{tn_td, tn}, test_delay, ref,
                     vital_name{rn_td, rn}, ref_delay, limits, condition, constant, edge, vital_name{h_td, h}, x_on,
                     msg_on, severity);
}

// Recovery and removal are expressed as setup and hold limits for the released level alone.
// Recovery 5 and removal 3 give {5, 0, 0, 3} when active low and {0, 5, 3, 0} otherwise; the zero
// limits let a change to the asserted level pass.
extern "C" void initVitalRecoveryRemovalCheck(int32_t result, signal_rec *test, const type_desc *tn_td,
                                              const char *tn, int64_t test_delay, signal_rec *ref,
                                              const type_desc *rn_td, const char *rn, int64_t ref_delay,
                                              int64_t recovery, int64_t removal, const uint8_t *condition,
                                              int32_t constant, int32_t active_low, int32_t edge,
                                              const type_desc *h_td, const char *h, int32_t x_on, int32_t msg_on,
                                              int32_t severity)
{
    // Active low: the release is to '1', its limits the test '1' slots.
    const int64_t limits[4] = {active_low ? recovery : 0, active_low ? 0 : recovery, active_low ? 0 : removal,
                               active_low ? removal : 0};
    two_signal_check("initVitalRecoveryRemovalCheck", 3, result, test, vital_name{tn_td, tn}, test_delay, ref,
                     vital_name{rn_td, rn}, ref_delay, limits, condition, constant, edge, vital_name{h_td, h}, x_on,
                     msg_on, severity);
}

extern "C" void initVitalPeriodPulseCheck(int32_t result, signal_rec *test, const type_desc *tn_td, const char *tn,
                                          int64_t delay, int64_t period, int64_t pulse_low, int64_t pulse_high,
                                          const uint8_t *condition, int32_t constant, const type_desc *h_td,
                                          const char *h, int32_t x_on, int32_t msg_on, int32_t severity)
{
    int slot;
    vital_name none = {nullptr, nullptr};
    const vital_check_desc *d = take_desc("initVitalPeriodPulseCheck", 1, result, vital_name{h_td, h},
                                          vital_name{tn_td, tn}, none, condition, &slot);
    if (!d)
        return;
    vital_cell_rec *cell = vital_setup.cell;
    // Negative limits count as 0. The largest also seeds the last edge times below: limits 10, 4
    // and 6 give -10, so a rise at time 0 measures 10, which is not below the period.
    const int64_t limits[3] = {period < 0 ? 0 : period, pulse_low < 0 ? 0 : pulse_low,
                               pulse_high < 0 ? 0 : pulse_high};
    if (!active(x_on, msg_on, condition, constant, limits, 3) || !test) {
        cell->args.values[result] = VL_0;
        return;
    }
    // A single trigger suffices, as both measurements concern the same signal; its state is
    // embedded behind the first two words.
    trigger_rec *t = insert_trigger(&test->event_chain, 8 + sizeof(vital_period_state), nullptr);
    t->action = action_address(ACT_qvktVitalGenPeriodPulseCheck);
    vital_period_state *s = (vital_period_state *)vital_check_embedded(t);
    memset(s, 0, sizeof *s);
    s->condition = constant ? 1 : 0;
    s->x_on = (uint8_t)(x_on && vital_switches.notifier);
    s->msg_on = (uint8_t)(msg_on && vital_switches.tchk_messages);
    s->severity = (uint8_t)(severity < 0 ? 0 : severity > 4 ? 4 : severity);
    s->cell = cell;
    s->header = vital_name{h_td, h};
    s->test_name = vital_name{tn_td, tn};
    s->delay = delay < 0 ? 0 : delay;
    s->period = limits[0];
    s->low = limits[1];
    s->high = limits[2];
    // The first edge never violates.
    s->last_rise = s->last_fall = -max64(limits[0], max64(limits[1], limits[2]));
    // Equal levels make period_run return early until the signal has actually changed.
    s->previous = s->current = vital_code(*(const uint8_t *)test->value);
    cell->check_slots[slot] = s;
    cell->active_checks++;
}

// Runs the checks that have a state in this instance, passing them all the same word of
// precomputed conditions.
void vital_checks_run(vital_cell_rec *cell)
{
    vital_cell_kind *k = cell->kind;
    uint32_t bits = 0;
    // state_classes holds two bits per variable, and the mask keeps the variables of the table:
    // three variables give 0x3F, an index into 64 entries. Without a table bits stays 0 and
    // conditions come from the expression or the constant.
    if (k->condition_table)
        bits = k->condition_table[cell->args.state_classes & ((1u << (2 * k->variable_count)) - 1)];
    for (int i = 0; i < k->check_count; i++)
        if (cell->check_slots[i] && k->checks[i].run)
            ((check_fn)k->checks[i].run)((const vital_check_desc *)k->checks[i].desc, cell->check_slots[i], bits);
}

// Both two-signal kinds get the same trigger bodies, because their states have the same layout and
// are judged by the same routine.
void vital_checks_bind(void)
{
    vital_hooks.vital_ref_trigger = ref_trigger;
    vital_hooks.vital_rr_ref_trigger = ref_trigger;
    vital_hooks.vital_test_trigger = test_trigger;
    vital_hooks.vital_rr_test_trigger = test_trigger;
    vital_hooks.vital_period_pulse_trigger = period_trigger;
}

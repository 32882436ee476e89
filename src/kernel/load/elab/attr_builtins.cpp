/*
 * Supplies the run-time routines behind VHDL attributes, bound checks, driving values and the
 * links between signals and the processes that read them. Failures go out through rt_report, and
 * the value routines still return a defined result if it comes back. Composite values are gathered
 * by td_walk_signal_value, which calls a small visitor for the element signals. Port range checks
 * gather in one record on the signal's event chain; a record whose signal holds an outside value
 * joins pending_range_checks. run_pending_range_checks must follow elaboration, because it tests
 * the values again and makes the reports.
 */
#include "kernel/load/elab/attr_builtins.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "kernel/core/action_table.h"
#include "kernel/core/assert_msg.h"
#include "kernel/core/composite.h"
#include "kernel/core/process.h"
#include "kernel/core/process_stack.h"
#include "kernel/core/signal_attributes.h"
#include "kernel/core/signal_rec.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/signals.h"
#include "kernel/core/temp_heap.h"
#include "kernel/core/triggers.h"
#include "shared/base/messages.h"
#include "shared/base/pools.h"
#include "shared/text/time_values.h"

int64_t attr_last_step = 0;
port_range_check_rec *pending_range_checks = nullptr;

static uint64_t words64(int64_t v) { return (uint64_t)v; }
// The low word is unsigned so that its top bit cannot spread into the high half. Low 0xFFFFFFFF
// with high 0 gives 4294967295; with high -1 it gives -1.
static int64_t join64(uint32_t lo, int32_t hi) { return (int64_t)(((uint64_t)(uint32_t)hi << 32) | lo); }

// Results at the bounds wrap as the machine's adds do: the report has been
// made, and the value handed back must not depend on signed overflow.
static int32_t add32(int32_t a, int32_t b) { return (int32_t)((uint32_t)a + (uint32_t)b); }
static int64_t add64(int64_t a, int64_t b) { return (int64_t)((uint64_t)a + (uint64_t)b); }

int in_range_32(int32_t value, int32_t left, int32_t right, int32_t direction)
{
    // Bounds come in declared order, so direction decides which one is the lower. A null range
    // such as left 5, right 0 with direction 1 contains no value, and every test against it fails.
    return direction == 1 ? left <= value && value <= right : right <= value && value <= left;
}

int in_range_64(int64_t value, int64_t left, int64_t right, int32_t direction)
{
    return direction == 1 ? left <= value && value <= right : right <= value && value <= left;
}

int in_range_real(double value, double left, double right, int32_t direction)
{
    // A NaN fails both comparisons in either direction, so it counts as out of range.
    return direction == 1 ? left <= value && value <= right : right <= value && value <= left;
}

// ------------------------------------------------------- scalar attributes

int32_t tick_rightof(int32_t value, const type_desc *td)
{
    // The right bound has no right neighbour, hence the separate equality test beside the low and
    // high limits. The step is the direction itself: with left 7, right 0 and direction -1, a
    // value of 3 gives 2, and 0 is reported.
    if (value == td_right(td) || value < td_low(td) || value > td_high(td))
        rt_report(SEV_FATAL, "result of RIGHTOF is out of bounds");
    return add32(value, td->direction);
}

int32_t tick_leftof(int32_t value, const type_desc *td)
{
    if (value == td_left(td) || value < td_low(td) || value > td_high(td))
        rt_report(SEV_FATAL, "result of LEFTOF is out of bounds");
    return add32(value, -(int32_t)td->direction);
}

int32_t tick_succ(int32_t value, const type_desc *td)
{
    // SUCC follows position order and ignores direction, so the limit is the high bound, not the
    // right one. In a range of 7 downto 0, SUCC of 3 is 4 while RIGHTOF of 3 is 2.
    if (value >= td_high(td) || value < td_low(td))
        rt_report(SEV_FATAL, "result of SUCC is out of bounds");
    return add32(value, 1);
}

int32_t tick_pred(int32_t value, const type_desc *td)
{
    if (value <= td_low(td) || value > td_high(td))
        rt_report(SEV_FATAL, "result of PRED is out of bounds");
    return add32(value, -1);
}

uint64_t tick_rightof_64(uint32_t lo, int32_t hi, const type_desc *td)
{
    int64_t v = join64(lo, hi);
    // The bounds are read straight from the i64 members, so the descriptor must belong to a type
    // with 64-bit bounds; the 32-bit versions go through td_low and td_high instead.
    if (v == td->right.i64 || v < td->low.i64 || v > td->high.i64)
        rt_report(SEV_FATAL, "result of RIGHTOF is out of bounds");
    attr_last_step = td->direction;
    return words64(add64(v, attr_last_step));
}

uint64_t tick_leftof_64(uint32_t lo, int32_t hi, const type_desc *td)
{
    int64_t v = join64(lo, hi);
    if (v == td->left.i64 || v < td->low.i64 || v > td->high.i64)
        rt_report(SEV_FATAL, "result of LEFTOF is out of bounds");
    attr_last_step = -(int64_t)td->direction;
    return words64(add64(v, attr_last_step));
}

uint64_t tick_succ_64(uint32_t lo, int32_t hi, const type_desc *td)
{
    int64_t v = join64(lo, hi);
    if (v >= td->high.i64 || v < td->low.i64)
        rt_report(SEV_FATAL, "result of SUCC is out of bounds");
    attr_last_step = 1;
    return words64(add64(v, 1));
}

uint64_t tick_pred_64(uint32_t lo, int32_t hi, const type_desc *td)
{
    int64_t v = join64(lo, hi);
    if (v <= td->low.i64 || v > td->high.i64)
        rt_report(SEV_FATAL, "result of PRED is out of bounds");
    attr_last_step = -1;
    return words64(add64(v, -1));
}

int32_t tick_val(int32_t value, const type_desc *td)
{
    // Testing against low and high makes the result independent of direction. The value is handed
    // back unchanged even after a report.
    if (value < td_low(td) || value > td_high(td))
        range_error("Value", value, td);
    return value;
}

int32_t case_range(int32_t value, int32_t left, int32_t right, int32_t direction)
{
    return in_range_32(value, left, right, direction);
}

// ------------------------------------------------- range and length checks

void check_bounds(int32_t value, int32_t left, int32_t right, int32_t direction, const char *name)
{
    if (in_range_32(value, left, right, direction))
        return;
    if (name)
        rt_report(SEV_FATAL, "Value %d for %s is out of range %d %s %d", value, name, left, dir_name(direction),
                  right);
    else
        rt_report(SEV_FATAL, "Value %d is out of range %d %s %d", value, left, dir_name(direction), right);
}

void range_error_long(int32_t value, int32_t low, int32_t high)
{
    // No test is made here: the caller has already found the value outside. The casts match the
    // %ld conversions, which need a long whatever its width.
    rt_report(SEV_FATAL, "Value %ld is out of range %ld to %ld", static_cast<long>(value), static_cast<long>(low),
              static_cast<long>(high));
}

void int64_check_bounds(uint32_t value_lo, int32_t value_hi, uint32_t left_lo, int32_t left_hi,
                        uint32_t right_lo, int32_t right_hi, int32_t direction, const char *name)
{
    int64_t v = join64(value_lo, value_hi);
    int64_t l = join64(left_lo, left_hi);
    int64_t r = join64(right_lo, right_hi);
    if (in_range_64(v, l, r, direction))
        return;
    // time_to_string keeps one buffer: each text is copied before the next.
    char vt[64], lt[64], rtext[64];
    // snprintf cuts a longer text to 63 characters and ends it with a null, so the copies cannot
    // overrun their buffers.
    snprintf(vt, sizeof vt, "%s", time_to_string({value_lo, value_hi}, TIME_FMT_LARGEST_UNIT));
    snprintf(lt, sizeof lt, "%s", time_to_string({left_lo, left_hi}, TIME_FMT_LARGEST_UNIT));
    snprintf(rtext, sizeof rtext, "%s", time_to_string({right_lo, right_hi}, TIME_FMT_LARGEST_UNIT));
    // The object's name is text: an extended identifier may hold '%'.
    if (name)
        rt_report(SEV_FATAL, "Value %s for %s is out of range %s %s %s", vt, name, lt, dir_name(direction), rtext);
    else
        rt_report(SEV_FATAL, "Value %s is out of range %s %s %s", vt, lt, dir_name(direction), rtext);
}

void float_check_bounds(double value, double left, double right, int32_t direction, const char *name)
{
    if (in_range_real(value, left, right, direction))
        return;
    if (name)
        rt_report(SEV_FATAL, "Value %g for %s is out of range %g %s %g", value, name, left, dir_name(direction),
                  right);
    else
        rt_report(SEV_FATAL, "Value %g is out of range %g %s %g", value, left, dir_name(direction), right);
}

void check_length(const type_desc *actual, const type_desc *formal, int32_t line)
{
    // Only the lengths are compared, not the bounds or directions: an actual of 7 downto 0 fits a
    // formal of 1 to 8, as both have 8 elements.
    int32_t a = td_length(actual), f = td_length(formal);
    if (a != f)
        rt_report(SEV_FATAL, "At line %d, actual is of length %d, formal expected length of %d\n", line, a, f);
}

// ---------------------------------------------------------- signal values

static int null_transaction(const driver_rec *driver)
{
    // A driver with no current transaction is not a null transaction, so tick_driving counts it as
    // driving.
    return driver->current && (driver->current->flags & DRIVE_NULL);
}

int32_t tick_driving(const driver_rec *driver)
{
    // A null driver gives 0. own_driver returns null when the process does not drive the signal,
    // and its result can be passed here untested.
    return driver && !null_transaction(driver);
}

static const char driving_false_text[] = "tick_driving_value called with tick_driving false";

uint32_t tick_driving_value(const driver_rec *driver)
{
    if (!tick_driving(driver)) {
        rt_report(SEV_FATAL, "%s", driving_false_text);
        return 0;
    }
    // A missing signal or type falls back to four bytes. A one-byte value is zero-extended, so a
    // stored 0xFF returns 255; any other size reads exactly four bytes, which is why eight-byte
    // values need tick_driving_value_64.
    int32_t size = driver->signal && driver->signal->type ? driver->signal->type->size : 4;
    const uint8_t *p = (const uint8_t *)driver->driving_value;
    if (size == 1)
        return p[0];
    uint32_t v;
    memcpy(&v, p, 4);
    return v;
}

uint64_t tick_driving_value_64(const driver_rec *driver)
{
    if (!tick_driving(driver)) {
        rt_report(SEV_FATAL, "%s", driving_false_text);
        return 0;
    }
    uint64_t v;
    memcpy(&v, driver->driving_value, 8);
    return v;
}

// The running process's driver of an element signal, or null.
static driver_rec *own_driver(const signal_rec *signal)
{
    process_rec *p = proc_desc ? proc_desc->process : nullptr;
    for (driver_rec *d = (driver_rec *)signal->drivers; d; d = d->next)
        if (d->owner == p)
            return d;
    return nullptr;
}

// Visitor for one element signal: copies what the running process drives, which may differ from
// the signal's resolved value. When that process has no active driver for the element, it reports,
// returns 0 and leaves the place unwritten.
static int driving_visit(const type_desc *, signal_rec **cell, const type_desc *value_type, void *place, void *)
{
    driver_rec *d = own_driver(*cell);
    if (!tick_driving(d)) {
        rt_report(SEV_FATAL, "%s", driving_false_text);
        return 0;
    }
    memcpy(place, d->driving_value, (size_t)value_type->size);
    return 1;
}

uint64_t tick_driving_value_array(signal_rec **signals, const type_desc *image, type_desc *array_type)
{
    value_desc vd;
    // The array has to be set up first because the walk writes its elements into vd.value. The
    // type and value are then packed together into the 64-bit result.
    init_array(&vd, array_type);
    td_walk_signal_value(image, signals, array_type, vd.value, driving_visit, nullptr);
    return vd_pack(vd.type, vd.value);
}

void *tick_driving_value_record(signal_rec **signals, const type_desc *record_type)
{
    // The record is built in the temp heap and cleared first, so padding and any element that
    // driving_visit refuses read as zero instead of old heap contents.
    void *value = temp_heap_alloc((uint32_t)record_type->size);
    memset(value, 0, (size_t)record_type->size);
    td_walk_signal_value(find_signal_td(record_type), signals, record_type, value, driving_visit, nullptr);
    return value;
}

static int current_visit(const type_desc *, signal_rec **cell, const type_desc *value_type, void *place, void *)
{
    // Takes the signal's current value and looks at no driver, so unlike driving_visit it has no
    // failure case.
    memcpy(place, (*cell)->value, (size_t)value_type->size);
    return 1;
}

void update_array_signal_param(const type_desc *type, void *buffer, uint32_t, signal_rec **signals)
{
    td_walk_signal_value(find_signal_td(type), signals, type, buffer, current_visit, nullptr);
}

// A {item, next} cell of the reader lists.
struct read_cell {
    void      *item;
    read_cell *next;
};

// Cells go in at the front and duplicates are not filtered: a signal passed twice to process_reads
// gets two cells in each list.
static void push_read_cell(void **list, void *item)
{
    read_cell *c = (read_cell *)ui_alloc(sizeof(read_cell));
    c->item = item;
    c->next = (read_cell *)*list;
    *list = c;
}

process_rec *process_reads(signal_rec *first, ...)
{
    process_rec *p = proc_desc ? proc_desc->process : nullptr;
    if (!p)
        return nullptr;
    va_list ap;
    va_start(ap, first);
    // The argument list must end with a null pointer, as nothing else stops va_arg. A null first
    // argument ends the loop before any further argument is fetched.
    for (signal_rec *s = first; s; s = va_arg(ap, signal_rec *)) {
        // The link is made both ways, from signal to process and from process to signal, so code
        // that removes one side must also deal with the other.
        push_read_cell(&s->reading_processes, p);
        push_read_cell(&p->read_signals, s);
    }
    va_end(ap);
    return p;
}

// -------------------------------------------------------- port range checks

void port_range_error(const char *port_name)
{
    rt_report(SEV_FATAL, "Range of actual does not intersect with range of formal port %s", port_name);
}

enum range_class { RANGE_NONE, RANGE_INT, RANGE_REAL, RANGE_TIME };

// The class decides which td_bound member is read and how many bytes of the signal's value are
// loaded. TD_PHYS is handled as a 32-bit integer, while TD_TIME uses the 64-bit path.
static range_class class_of(const type_desc *td)
{
    if (!td)
        return RANGE_NONE;
    switch (td->kind) {
    case TD_SCALAR:
    case TD_ENUM:
    case TD_INTEGER:
    case TD_PHYS:
        return RANGE_INT;
    case TD_FLOAT:
        return RANGE_REAL;
    case TD_TIME:
        return RANGE_TIME;
    default:
        return RANGE_NONE;
    }
}

// Narrows the record's range to its intersection with the new one, kept in
// the record's direction; 0 when they do not intersect.
template <typename T>
static int intersect(T *left, T *right, int32_t direction, T new_left, T new_right, int32_t new_direction)
{
    // Both ranges are put into low and high order before comparing. A record of 7 downto 0 met by
    // 2 to 10 gives low 2 and high 7, stored as left 7 and right 2. When nothing is shared the
    // function returns before writing, so the record keeps its old range.
    T lo = direction == 1 ? *left : *right, hi = direction == 1 ? *right : *left;
    T nlo = new_direction == 1 ? new_left : new_right, nhi = new_direction == 1 ? new_right : new_left;
    if (nlo > lo)
        lo = nlo;
    if (nhi < hi)
        hi = nhi;
    if (lo > hi)
        return 0;
    *left = direction == 1 ? lo : hi;
    *right = direction == 1 ? hi : lo;
    return 1;
}

// The 32-bit value of an integer-like signal: a one-byte value is
// sign-extended, except an enumeration's, whose positions (CHARACTER's run
// to 255) are never negative.
static int32_t signal_value32(const signal_rec *s)
{
    int32_t v;
    if (s->type->size == 1)
        v = s->type->kind == TD_ENUM ? *(const uint8_t *)s->value : *(const int8_t *)s->value;
    else
        memcpy(&v, s->value, 4);
    return v;
}

// 1 when the signal's current value lies in the record's range.
static int value_in_range(const port_range_check_rec *r, range_class c)
{
    const signal_rec *s = r->signal;
    switch (c) {
    case RANGE_INT:
        return in_range_32(signal_value32(s), r->left.w.lo, r->right.w.lo, r->direction);
    case RANGE_REAL: {
        double v;
        memcpy(&v, s->value, 8);
        return in_range_real(v, r->left.d, r->right.d, r->direction);
    }
    case RANGE_TIME: {
        int64_t v;
        memcpy(&v, s->value, 8);
        return in_range_64(v, r->left.i64, r->right.i64, r->direction);
    }
    default:
        return 1;
    }
}

static void range_check(signal_rec *signal, const char *port_name, td_bound left, int32_t direction,
                        td_bound right)
{
    range_class c = class_of(signal->type);
    if (c == RANGE_NONE)
        return;
    port_range_check_rec *r = (port_range_check_rec *)get_trigger_of_kind(
        &signal->event_chain, ACT_qvktSignalRangeck, RANGECK_TRIGGER_SIZE);
    // A null signal marks a record not yet filled in. Later checks on the same signal narrow that
    // record: 0 to 255 followed by 0 to 15 leaves 0 to 15. The first port name is kept and appears
    // in later value reports, whereas a failed intersection names the new port.
    if (!r->signal) {
        r->signal = signal;
        r->port_name = port_name;
        r->left = left;
        r->right = right;
        r->direction = direction;
    } else {
        int ok;
        if (c == RANGE_INT)
            ok = intersect(&r->left.w.lo, &r->right.w.lo, r->direction, left.w.lo, right.w.lo, direction);
        else if (c == RANGE_REAL)
            ok = intersect(&r->left.d, &r->right.d, r->direction, left.d, right.d, direction);
        else
            ok = intersect(&r->left.i64, &r->right.i64, r->direction, left.i64, right.i64, direction);
        if (!ok) {
            port_range_error(port_name);
            return;
        }
    }
    // A value outside the range is reported once the whole design exists:
    // an actual's initial value may yet be set by a later port map.
    if (!value_in_range(r, c) && !r->pending) {
        // The pending flag keeps a record from being linked twice; a second insertion would
        // overwrite its link and break the list. Its range may still narrow while it waits, and
        // the final test uses the narrowed range.
        r->pending = 1;
        r->link = pending_range_checks;
        pending_range_checks = r;
    }
}

static td_bound bound32(int32_t v)
{
    td_bound b;
    // Clearing all eight bytes leaves the high word 0 even for a negative value, so such a bound
    // must be read through w.lo and not as i64.
    b.i64 = 0;
    b.w.lo = v;
    return b;
}

static td_bound bound64(uint32_t lo, int32_t hi)
{
    // The words are stored as raw bits, so this path serves both times and reals; the class of the
    // signal's type later selects i64 or d.
    td_bound b;
    b.w.lo = (int32_t)lo;
    b.w.hi = hi;
    return b;
}

void port_range_check(signal_rec *signal, const char *port_name, int32_t left, int32_t direction, int32_t right)
{
    range_check(signal, port_name, bound32(left), direction, bound32(right));
}

// Differs from port_range_check only in taking direction last. Both arguments are int32_t, so the
// compiler will not notice if the two orders are mixed up.
void new_port_range_check(signal_rec *signal, const char *port_name, int32_t left, int32_t right,
                          int32_t direction)
{
    range_check(signal, port_name, bound32(left), direction, bound32(right));
}

void port_range_check_64(signal_rec *signal, const char *port_name, uint32_t left_lo, int32_t left_hi,
                         int32_t direction, uint32_t right_lo, int32_t right_hi)
{
    range_check(signal, port_name, bound64(left_lo, left_hi), direction, bound64(right_lo, right_hi));
}

void new_port_range_check_64(signal_rec *signal, const char *port_name, uint32_t left_lo, int32_t left_hi,
                             uint32_t right_lo, int32_t right_hi, int32_t direction)
{
    range_check(signal, port_name, bound64(left_lo, left_hi), direction, bound64(right_lo, right_hi));
}

void run_signal_range_check(port_range_check_rec *r)
{
    if (r->reported || !r->signal)
        return;
    // The value is tested again here because it may have changed since the record was queued. A
    // record now in range leaves without being marked reported, so a later failure can still be
    // reported.
    range_class c = class_of(r->signal->type);
    if (c == RANGE_NONE || value_in_range(r, c))
        return;
    signal_rec *saved_resolving = resolving_signal;
    uint8_t saved_foreign = in_foreign_code;
    // The report names the signal and stops nothing: the check runs on
    // behalf of the port, outside any process.
    resolving_signal = r->signal;
    range_check_active = 1;
    in_foreign_code = 1;
    const signal_rec *s = r->signal;
    // The check functions repeat the range test just made, and since it failed they go on to
    // format and send the report.
    if (c == RANGE_INT) {
        check_bounds(signal_value32(s), r->left.w.lo, r->right.w.lo, r->direction, r->port_name);
    } else if (c == RANGE_REAL) {
        double v;
        memcpy(&v, s->value, 8);
        float_check_bounds(v, r->left.d, r->right.d, r->direction, r->port_name);
    } else {
        tvrTime64T v;
        memcpy(&v, s->value, 8);
        int64_check_bounds(v.lo, v.hi, (uint32_t)r->left.w.lo, r->left.w.hi, (uint32_t)r->right.w.lo,
                           r->right.w.hi, r->direction, r->port_name);
    }
    // Setting this after the report limits the record to one. range_check_active is simply
    // cleared, while the other two globals return to the values they had on entry.
    r->reported = 1;
    range_check_active = 0;
    in_foreign_code = saved_foreign;
    resolving_signal = saved_resolving;
}

void run_pending_range_checks(void)
{
    while (pending_range_checks) {
        port_range_check_rec *r = pending_range_checks;
        run_signal_range_check(r);
        // The link must be read before it is cleared, or the rest of the list would be lost.
        // Clearing pending lets range_check queue the record again later.
        pending_range_checks = r->link;
        r->link = nullptr;
        r->pending = 0;
    }
}

void range_checks_reset(void)
{
    // Only the head is dropped. The records keep their link and pending flag, and range_check does
    // not queue a record that is still marked pending.
    pending_range_checks = nullptr;
}

// ----------------------------------------------------------- run-time errors

void runtime_error(int32_t code)
{
    // The code is the index, so slot 0 is a placeholder that is never printed. A new text also
    // needs the upper limit of 4 in the test below raised.
    static const char *const texts[] = {
        nullptr,
        "Function does not return a value",
        "Case statement did not cover all values",
        "Negative delay in signal assignment",
        "Delay in signal assignment is not ascending",
    };
    if (code >= 1 && code <= 4)
        rt_report(SEV_FATAL, "%s", texts[code]);
    else
        rt_report(SEV_FATAL, "Unknown run-time error code %d", code);
}

// Reactivation of a task's misctf (reason 10) after a delay, the next
// event time, and values written to arguments after a delay.
#include "kernel/foreign/pli_tf_untraced.h"
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "kernel/core/core_alloc.h"
#include "kernel/core/process.h"
#include "kernel/core/process_rec.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"
#include "kernel/foreign/acc_value.h"
#include "kernel/foreign/pli_systf.h"
#include "kernel/foreign/pli_tf.h"
#include "kernel/verilog/systf_args.h"
#include "kernel/verilog/vl_delay.h"
#include "shared/text/time_values.h"
#include "shared/base/pools.h"
#include "shared/vreg/vreg.h"
#include "shared/vreg/vreg_text.h"
#include "kernel/foreign/include/veriuser.h"

// One time at which an instance's misctf is called count times.
struct react_entry {
    // Absolute time in ticks, not a delay. No two entries of a list share a time, because
    // reactivate_add raises the count of a match instead of adding another entry.
    int64_t time;
    react_entry *next;
    // Calls still to make at this time. It is 0 only while reactivate_run serves the entry, which
    // is how that routine tells an exhausted entry from one that was asked for again.
    int32_t count;
};

// An instance's list, earliest first, its "<reactivate>" process, and the
// entries it gave back. All live in the pools a restart releases with the
// instance, so nothing outlives it.
struct react_list {
    // Made once by list_of and kept when the list is cleared. It is woken for the head's time
    // only, so each change of the head has to wake it anew.
    process_rec *process;
    react_entry *head;
    react_entry *free_entries;
};

static int64_t now_ticks(void) { return time64_value(now); }

// Overwrites e->next, so the caller must unlink the entry from the active list first.
static void free_entry(react_list *l, react_entry *e)
{
    e->next = l->free_entries;
    l->free_entries = e;
}

// Takes a returned entry before allocating. The fields are left unset or stale; reactivate_add
// fills all three.
static react_entry *new_entry(react_list *l)
{
    react_entry *e = l->free_entries;
    if (e)
        l->free_entries = e->next;
    else
        e = static_cast<react_entry *>(core_nofree_alloc(sizeof *e));
    return e;
}

// Makes inst current before each call, since the tf routines used inside misctf act on
// systf_state.current, and leaves it current afterwards. An instance with no misctf, or of another
// call style, gets no call, but its entry is used up all the same.
static void call_reactivate(systf_instance_rec *inst)
{
    systf_def_rec *d = inst->def;
    systf_state.current = inst;
    if (d && d->misctf && d->call_style == SYSTF_STYLE_TF)
        d->misctf(d->user_data, REASON_REACTIVATE, 0);
}

// Turns an absolute time into the relative delay the scheduler takes, split into low and high 32
// bits: a delay of 4294967301 goes as low 5, high 1. The time must not lie before the present, or
// the unsigned halves would describe a huge delay.
static void wake_at(react_list *l, int64_t time)
{
    int64_t delay = time - now_ticks();
    schedule_wakeup(l->process, (uint32_t)(uint64_t)delay, (int32_t)((uint64_t)delay >> 32));
}

// The "<reactivate>" process: the head entry's calls. The calls may clear
// the list (the entry is then free, perhaps already reused) or add to it,
// so the list is read again after them: the head stays only while it
// holds calls still to make.
static void reactivate_run(void *argument)
{
    // The entry's time is not compared with the present, so correct timing rests on the process
    // being woken for the head's time and no other.
    systf_instance_rec *inst = static_cast<systf_instance_rec *>(argument);
    react_list *l = static_cast<react_list *>(inst->reactivation);
    react_entry *e = l->head;
    if (!e)
        return;
    // Copied out because a call may clear the list and reuse this entry for another time.
    int64_t served = e->time;
    int32_t count = e->count;
    // Zeroed before the calls so that new requests for this same time can be seen. With count 2,
    // both calls are made; if one of them asks for delay 0, reactivate_add finds this entry and
    // sets its count to 1, and the entry stays for another run in the same time step.
    e->count = 0;
    for (int32_t k = 0; k < count; k++)
        call_reactivate(inst);
    e = l->head;
    // All three tests are needed: the list may be empty, its head may now be a later time, or the
    // head may have been asked for again at this time. Only the exhausted entry is removed.
    if (e && e->time == served && e->count == 0) {
        l->head = e->next;
        free_entry(l, e);
    }
    // Requests made during the calls for later times were queued behind the served head and did
    // not wake the process, so that is done here.
    if (l->head)
        wake_at(l, l->head->time);
}

// Creates the list on the first request, so instances that never ask for a delay have none. The
// process gets the instance as its argument, not the list; reactivate_run finds the list through
// inst->reactivation.
static react_list *list_of(systf_instance_rec *inst)
{
    if (!inst->reactivation) {
        react_list *l = static_cast<react_list *>(core_nofree_alloc(sizeof *l));
        l->head = nullptr;
        l->free_entries = nullptr;
        l->process = new_process(nullptr, reactivate_run, inst, 0);
        l->process->region = inst->region;
        l->process->name = "<reactivate>";
        inst->reactivation = l;
    }
    return static_cast<react_list *>(inst->reactivation);
}

// Inserts in time order. With entries at 10 and 30 and the time at 5, a delay of 15 goes in at 20
// and leaves the wakeup alone, while a delay of 3 becomes the head at 8 and moves the wakeup
// forward. The sum is not checked here; callers run delay_ticks first.
static void reactivate_add(systf_instance_rec *inst, int64_t ticks)
{
    react_list *l = list_of(inst);
    int64_t t = now_ticks() + ticks;
    react_entry **at = &l->head;
    for (; *at && (*at)->time <= t; at = &(*at)->next)
        if ((*at)->time == t) {
            (*at)->count++;
            return;
        }
    react_entry *e = new_entry(l);
    e->time = t;
    e->count = 1;
    e->next = *at;
    *at = e;
    if (l->head == e)
        wake_at(l, t);
}

// The delay in the call's module unit as resolution ticks; 0 (and a
// refusal naming the argument) when it is not a number or its time would
// pass the largest time.
static int delay_ticks(double delay, int whole, const char *routine, const char *argument, int64_t *ticks)
{
    const char *name;
    int unit, precision;
    int scaled = systf_args.module_timescale(0, &name, &unit, &precision) && unit != SYSTF_TIMESCALE_NOT_SET;
    // With a timescale this value serves the range check only; the ticks returned come from
    // vl_delay_to_ticks below.
    double in_ticks = scaled ? vl_time_convert(delay, unit + 15, time_resolution) : delay;
    double room = 9223372036854775807.0 - (double)now_ticks();
    // The comparisons are negated so that a NaN, which fails both, is refused. Testing before the
    // conversion also keeps the casts to integer within range.
    if (!(in_ticks >= 0) || !(in_ticks < room)) {
        pli_tf_refuse(routine, argument, 1);
        return 0;
    }
    if (scaled) {
        // A module with a unit but no precision is rounded to its unit.
        int p = precision == SYSTF_TIMESCALE_NOT_SET ? unit : precision;
        *ticks = time64_value(vl_delay_to_ticks(delay, unit + 15, p + 15, time_resolution));
    } else {
        *ticks = whole ? (int64_t)delay : time64_value(int64_from_real(delay));
    }
    // Checked again in integers, because a double does not hold every tick count above 2^53 and
    // the first test can be off by the rounding.
    if (*ticks > INT64_MAX - now_ticks()) {
        pli_tf_refuse(routine, argument, 1);
        return 0;
    }
    return 1;
}

// Common end of the integer forms. Result 0 means no current instance or a refused delay, 1 that
// the reactivation is queued.
static PLI_INT32 set_long(const char *routine, const char *argument, int64_t delay)
{
    systf_instance_rec *inst = systf_state.current;
    if (!inst)
        return 0;
    int64_t ticks;
    if (!delay_ticks((double)delay, 1, routine, argument, &ticks))
        return 0;
    // Without a timescale the delay is taken whole as ticks.
    const char *name;
    int unit, precision;
    // The same test as in delay_ticks, whose result went through a double. Taking the integer
    // again keeps large delays exact: 9007199254740993 would otherwise come back as
    // 9007199254740992.
    if (!(systf_args.module_timescale(0, &name, &unit, &precision) && unit != SYSTF_TIMESCALE_NOT_SET))
        ticks = delay;
    reactivate_add(inst, ticks);
    return 1;
}

static PLI_INT32 set_real(const char *routine, double delay)
{
    systf_instance_rec *inst = systf_state.current;
    if (!inst)
        return 0;
    int64_t ticks;
    if (!delay_ticks(delay, 0, routine, "realdelay", &ticks))
        return 0;
    reactivate_add(inst, ticks);
    return 1;
}

// Succeeds also when there is nothing to clear. Entries go to the free list, while the list and
// its process stay for the next request. It may run inside a misctf called by reactivate_run,
// which therefore reads the head again after its calls.
static PLI_INT32 clear_all(systf_instance_rec *inst)
{
    if (!inst || !inst->reactivation)
        return 1;
    react_list *l = static_cast<react_list *>(inst->reactivation);
    while (react_entry *e = l->head) {
        l->head = e->next;
        free_entry(l, e);
    }
    // A wakeup left standing could run reactivate_run at a cleared time and serve a newer, later
    // head too early.
    cancel_wakeup(l->process);
    return 1;
}

#pragma GCC visibility push(protected)
extern "C" {

PLI_INT32 tf_setdelay(PLI_INT32 delay)
{
    // Zero is accepted and asks for a call in the current time step.
    if (delay < 0) {
        pli_tf_refuse("tf_setdelay", "delay", 1);
        return 0;
    }
    return set_long("tf_setdelay", "delay", delay);
}

PLI_INT32 tf_setlongdelay(PLI_INT32 low, PLI_INT32 high)
{
    if (high < 0) {
        pli_tf_refuse("tf_setlongdelay", "highdelay", 1);
        return 0;
    }
    // The low half is taken as unsigned so that its top bit does not spill into the high half: low
    // -1 with high 0 is 4294967295. A delay too large for the remaining time is refused under the
    // name highdelay as well.
    return set_long("tf_setlongdelay", "highdelay", (int64_t)(((uint64_t)(uint32_t)high << 32) | (uint32_t)low));
}

PLI_INT32 tf_setrealdelay(double delay)
{
    // A NaN passes this test and is refused in delay_ticks under the same argument name.
    if (delay < 0) {
        pli_tf_refuse("tf_setrealdelay", "realdelay", 1);
        return 0;
    }
    return set_real("tf_setrealdelay", delay);
}

PLI_INT32 tf_clearalldelays(void) { return clear_all(systf_state.current); }

PLI_INT32 tf_isetdelay(PLI_INT32 delay, PLI_BYTE8 *inst)
{
    // On a null inst nothing was switched, so the early return needs no pli_tf_unserve. Every
    // other path must reach it, or inst would stay current for the caller. The other "i" forms
    // keep the same order.
    pli_tf_served kept = pli_tf_serve(inst, "tf_isetdelay");
    if (!inst)
        return 0;
    PLI_INT32 r = tf_setdelay(delay);
    pli_tf_unserve(kept);
    return r;
}

PLI_INT32 tf_isetlongdelay(PLI_INT32 low, PLI_INT32 high, PLI_BYTE8 *inst)
{
    pli_tf_served kept = pli_tf_serve(inst, "tf_isetlongdelay");
    if (!inst)
        return 0;
    PLI_INT32 r = tf_setlongdelay(low, high);
    pli_tf_unserve(kept);
    return r;
}

PLI_INT32 tf_isetrealdelay(double delay, PLI_BYTE8 *inst)
{
    pli_tf_served kept = pli_tf_serve(inst, "tf_isetrealdelay");
    if (!inst)
        return 0;
    PLI_INT32 r = tf_setrealdelay(delay);
    pli_tf_unserve(kept);
    return r;
}

PLI_INT32 tf_iclearalldelays(PLI_BYTE8 *inst)
{
    pli_tf_served kept = pli_tf_serve(inst, "tf_iclearalldelays");
    if (!inst)
        return 0;
    PLI_INT32 r = clear_all(systf_state.current);
    pli_tf_unserve(kept);
    return r;
}

// While a rosynch call runs: the next event's time (0, result 1, when
// there is none after this step), result 0; else the current time, 2.
PLI_INT32 tf_getnextlongtime(PLI_INT32 *low, PLI_INT32 *high)
{
    // A refusal also gives result 1, but leaves both outputs unwritten.
    if (!low) {
        pli_tf_refuse("tf_getnextlongtime", "aof_lowtime", 0);
        return 1;
    }
    if (!high) {
        pli_tf_refuse("tf_getnextlongtime", "aof_hightime", 0);
        return 1;
    }
    int64_t t = now_ticks();
    PLI_INT32 result = 2;
    if (systf_state.rosynch_running) {
        t = time64_value(next_wheel_event_time());
        result = 0;
        // A next event time equal to the present is taken to mean that no later event is waiting.
        if (t == now_ticks()) {
            t = 0;
            result = 1;
        }
    }
    const char *name;
    int unit, precision;
    // Converts from ticks to the module's unit and rounds to a whole number: with 1 ps ticks and a
    // 1 ns unit, 2500 ticks are 2.5 and give 3. Zero is the same in any unit and skips this.
    if (t && systf_args.module_timescale(0, &name, &unit, &precision) && unit != SYSTF_TIMESCALE_NOT_SET)
        t = time64_value(int64_from_real(vl_time_convert((double)t, time_resolution, unit + 15)));
    *low = (PLI_INT32)(uint32_t)(uint64_t)t;
    *high = (PLI_INT32)(uint32_t)((uint64_t)t >> 32);
    return result;
}

}   // extern "C"
#pragma GCC visibility pop

// ---------------------------------------------------------------------------
// Values written after a delay: the text checked digit by digit, made a
// vector as wide as its digits, and handed to the deferred-write list.

// Bits a digit of the format, and whether c is one of its digits; 0 for a
// format that is none.
static int digit_bits(int format, int *base)
{
    switch (format) {
    case 'b': case 'B': *base = 2; return 1;
    case 'o': case 'O': *base = 8; return 3;
    // Four bits are an upper bound for a decimal digit, so the width may exceed what the number
    // needs: "99" gets 8 bits although 7 would hold it.
    case 'd': case 'D': *base = 10; return 4;
    case 'h': case 'H': case 'x': case 'X': *base = 16; return 4;
    default: return 0;
    }
}

// Underscores pass in every base but are not counted as digits by the caller. Unknown and
// high-impedance digits pass only where a digit stands for a fixed group of bits, so "1x" is
// rejected in decimal.
static int digit_ok(int base, char c)
{
    if (c == '_')
        return 1;
    if (base != 10 && (c == 'x' || c == 'X' || c == 'z' || c == 'Z' || c == '?'))
        return 1;
    if (base == 2)
        return c == '0' || c == '1';
    if (base == 8)
        return c >= '0' && c <= '7';
    if (base == 10)
        return c >= '0' && c <= '9';
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Allocator given to make_vreg; release_value is its counterpart and travels with the value to the
// deferred write.
static void *zeroed(size_t size) { return mem_zalloc(size ? size : 1); }
static void release_value(void *value) { mem_free(value); }

// Every check comes before make_vreg, so a failing call has nothing to free. Only a bad delay is
// reported through pli_tf_refuse; the other failures just return 0.
static PLI_INT32 delayed_put(const char *routine, PLI_INT32 n, PLI_INT32 format, const char *text, double delay,
                             int whole, PLI_INT32 delay_type)
{
    systf_instance_rec *inst = systf_state.current;
    if (!inst || n < 1 || n > inst->arg_count || !text)
        return 0;
    systf_arg_rec *a = &inst->args[n];
    int t = a->tf_type;
    // Only writable vector arguments are taken, which excludes reals. The range test relies on the
    // writable select types being numbered consecutively.
    if (!a->object || !(t == TF_READWRITE || (t >= TF_RWBITSELECT && t <= TF_RWMEMSELECT)))
        return 0;
    if (delay_type < 0 || delay_type > 2)
        return 0;
    int base = 0, bits = digit_bits(format, &base);
    if (!bits)
        return 0;
    int digits = 0;
    for (const char *c = text; *c; c++) {
        if (!digit_ok(base, *c))
            return 0;
        digits += *c != '_';
    }
    // Text that is empty or holds only underscores would make a vector of width 0.
    if (!digits)
        return 0;
    int64_t ticks;
    if (!delay_ticks(delay, whole, routine, whole ? "delay" : "realdelay", &ticks))
        return 0;
    // The width follows from the text alone: "1_fx" in hexadecimal has 3 digits and gives 12 bits.
    // The callers' bitlength plays no part.
    int32_t width = digits * bits;
    vreg *value = make_vreg(text, width, base, zeroed);
    if (!value)
        return 0;
    type_desc type = {};
    type.kind = TD_REG;
    type.direction = -1;
    // The descriptor is that of a reg [width-1:0]; bounds not set here are 0 from the initializer.
    // The size counts whole 32-bit groups, so width 33 takes 2.
    type.size = (int32_t)(((width + 31) / 32) * sizeof(vreg));
    type.left.w.lo = width - 1;
    type.high.w.lo = width - 1;
    td_set_width(&type, width);
    td_set_vector_flag(&type, width > 1);
    // The write is queued for an absolute time, and delay types 0 to 2 are passed on as 1 to 3.
    // The value goes along with its release function and is not freed here.
    acc_pending_write_add(a->object, static_cast<const vreg *>(a->select_index), a->select_type,
                          now_ticks() + ticks, value, &type, release_value, delay_type + 1);
    return 1;
}

#pragma GCC visibility push(protected)
extern "C" {

PLI_INT32 tf_strdelputp(PLI_INT32 n, PLI_INT32 bitlength, PLI_INT32 format, PLI_BYTE8 *value, PLI_INT32 delay,
                        PLI_INT32 delay_type)
{
    (void)bitlength;
    if (delay < 0) {
        pli_tf_refuse("tf_strdelputp", "delay", 1);
        return 0;
    }
    return delayed_put("tf_strdelputp", n, format, value, delay, 1, delay_type);
}

PLI_INT32 tf_strlongdelputp(PLI_INT32 n, PLI_INT32 bitlength, PLI_INT32 format, PLI_BYTE8 *value, PLI_INT32 low,
                            PLI_INT32 high, PLI_INT32 delay_type)
{
    (void)bitlength;
    if (high < 0) {
        pli_tf_refuse("tf_strlongdelputp", "highdelay", 1);
        return 0;
    }
    int64_t delay = (int64_t)(((uint64_t)(uint32_t)high << 32) | (uint32_t)low);
    return delayed_put("tf_strlongdelputp", n, format, value, (double)delay, 1, delay_type);
}

PLI_INT32 tf_strrealdelputp(PLI_INT32 n, PLI_INT32 bitlength, PLI_INT32 format, PLI_BYTE8 *value, double delay,
                            PLI_INT32 delay_type)
{
    (void)bitlength;
    if (delay < 0) {
        pli_tf_refuse("tf_strrealdelputp", "realdelay", 1);
        return 0;
    }
    // Passing 0 for whole keeps the fraction of the delay and makes refusals name realdelay.
    return delayed_put("tf_strrealdelputp", n, format, value, delay, 0, delay_type);
}

PLI_INT32 tf_istrdelputp(PLI_INT32 n, PLI_INT32 bitlength, PLI_INT32 format, PLI_BYTE8 *value, PLI_INT32 delay,
                         PLI_INT32 delay_type, PLI_BYTE8 *inst)
{
    pli_tf_served kept = pli_tf_serve(inst, "tf_istrdelputp");
    if (!inst)
        return 0;
    // Goes through the plain routine, so the argument number n is looked up in inst, which is
    // current by now.
    PLI_INT32 r = tf_strdelputp(n, bitlength, format, value, delay, delay_type);
    pli_tf_unserve(kept);
    return r;
}

PLI_INT32 tf_istrlongdelputp(PLI_INT32 n, PLI_INT32 bitlength, PLI_INT32 format, PLI_BYTE8 *value, PLI_INT32 low,
                             PLI_INT32 high, PLI_INT32 delay_type, PLI_BYTE8 *inst)
{
    pli_tf_served kept = pli_tf_serve(inst, "tf_istrlongdelputp");
    if (!inst)
        return 0;
    PLI_INT32 r = tf_strlongdelputp(n, bitlength, format, value, low, high, delay_type);
    pli_tf_unserve(kept);
    return r;
}

PLI_INT32 tf_istrrealdelputp(PLI_INT32 n, PLI_INT32 bitlength, PLI_INT32 format, PLI_BYTE8 *value, double delay,
                             PLI_INT32 delay_type, PLI_BYTE8 *inst)
{
    pli_tf_served kept = pli_tf_serve(inst, "tf_istrrealdelputp");
    if (!inst)
        return 0;
    PLI_INT32 r = tf_strrealdelputp(n, bitlength, format, value, delay, delay_type);
    pli_tf_unserve(kept);
    return r;
}

}   // extern "C"
#pragma GCC visibility pop

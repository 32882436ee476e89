// Drivers and projected waveforms: element storage, the assignment
// routines and the taking of due transactions.
#include "kernel/core/signals.h"

#include <cstring>
#include <emmintrin.h>

#include "kernel/core/composite.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/kernel_run.h"
#include "kernel/core/process.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/signal_attributes.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/std_logic_tables.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/value_bytes.h"
#include "kernel/core/wheel_state.h"

waveform *waveform_byte_free_list = nullptr;
waveform *waveform_free_list = nullptr;
void *storage4_free_list = nullptr;
void *storage_large_free_list = nullptr;
waveform_pool_counts waveform_pool_taken = {0, 0};
int vital_glitch_generation = 1;

void reset_waveform_free_lists(void)
{
    waveform_byte_free_list = nullptr;
    waveform_free_list = nullptr;
    storage4_free_list = nullptr;
    storage_large_free_list = nullptr;
    waveform_pool_taken = {0, 0};
}

// ------------------------------------------------------ element storage

static waveform *new_element(void)
{
    waveform_pool_taken.elements++;
    return (waveform *)core_nofree_alloc(sizeof(waveform));
}

waveform *alloc_waveform(int32_t n)
{
    waveform *e;
    if (n == 1) {
        e = waveform_byte_free_list;
        if (e) {
            waveform_byte_free_list = e->next;
        } else {
            e = new_element();
            e->storage = WF_STORAGE_INLINE;
            e->value = &e->inline_value;
        }
    } else {
        e = waveform_free_list;
        if (e)
            waveform_free_list = e->next;
        else
            e = new_element();
        waveform_set_storage(e, n);
    }
    e->next = nullptr;
    e->prev = nullptr;
    return e;
}

// alloc_waveform with the one-byte element from the free list taken inline.
__attribute__((always_inline)) static inline waveform *take_waveform(int32_t n)
{
    waveform *e = waveform_byte_free_list;
    if (n != 1 || !e)
        return alloc_waveform(n);
    waveform_byte_free_list = e->next;
    e->next = nullptr;
    e->prev = nullptr;
    return e;
}

struct large_block {
    large_block *next;
    int32_t size;
};

void waveform_set_storage(waveform *e, int32_t n)
{
    int32_t want = n <= 4 ? 4 : n <= 7 ? 8 : n;
    if (e->storage == want)
        return;
    if (e->storage == WF_STORAGE_4) {
        *(void **)e->value = storage4_free_list;
        storage4_free_list = e->value;
    } else if (e->storage > WF_STORAGE_4) {
        large_block *b = (large_block *)e->value;
        b->next = (large_block *)storage_large_free_list;
        b->size = e->storage;
        storage_large_free_list = b;
    }
    if (want == 4) {
        void *b = storage4_free_list;
        if (b) {
            storage4_free_list = *(void **)b;
        } else {
            waveform_pool_taken.blocks++;
            b = core_nofree_alloc(4);
        }
        e->value = b;
        e->storage = 4;
        return;
    }
    for (large_block **at = (large_block **)&storage_large_free_list; *at; at = &(*at)->next) {
        if ((*at)->size >= want) {
            large_block *b = *at;
            *at = b->next;
            e->storage = b->size;
            e->value = b;
            return;
        }
    }
    waveform_pool_taken.blocks++;
    e->value = core_nofree_alloc((size_t)want);
    e->storage = want;
}

int copy_value_bytes(void *destination, const void *source, int32_t n)
{
    int same = value_bytes_equal(destination, source, (size_t)n);
    value_bytes_move(destination, source, (size_t)n);
    return same;
}

// ------------------------------------------------------ helpers

static inline int64_t wf_time(const waveform *e) { return t64(e->time); }

static inline int32_t driver_size(const driver_rec *d) { return d->type->size; }

static void free_after(waveform *e)
{
    waveform *p = e->next;
    e->next = nullptr;
    while (p) {
        waveform *n = p->next;
        free_waveform(p);
        p = n;
    }
}

static void unlink_element(waveform *e)
{
    e->prev->next = e->next;
    if (e->next)
        e->next->prev = e->prev;
    free_waveform(e);
}

// An element carries the assigned value: for a null request a null
// element, else a non-null one with equal bytes.
static int same_value(const waveform *e, const void *value, int32_t n)
{
    if (!value)
        return (e->flags & WF_NULL) != 0;
    return !(e->flags & WF_NULL) && value_bytes_equal(e->value, value, (size_t)n);
}

// Inertial rejection back from the new element: elements carrying its
// value stay until a differing one is met; that one and all before it
// inside the window go. A window start of INT64_MIN is unbounded.
static void reject_before(driver_rec *d, waveform *added, const void *value, int32_t n,
                          int64_t window_start)
{
    waveform *cur = d->current;
    waveform *stop = cur;
    int differing = 0;
    for (waveform *p = added->prev; p != cur; p = p->prev) {
        if (wf_time(p) < window_start) {
            stop = p;
            break;
        }
        if (differing || !same_value(p, value, n)) {
            differing = 1;
            p->flags |= WF_MARKED;
        }
    }
    for (waveform *p = stop->next; p && p != added;) {
        waveform *n2 = p->next;
        if (p->flags & WF_MARKED)
            unlink_element(p);
        p = n2;
    }
}

static void schedule_first_pending(driver_rec *d, int byte_event)
{
    waveform *first = d->current->next;
    if (!first || (first->flags & WF_SCHEDULED))
        return;
    if (byte_event)
        schedule_byte_driver_at(d, first->time.lo, first->time.hi);
    else
        schedule_driver_event(d, first->time.lo, first->time.hi);
    first->flags |= WF_SCHEDULED;
}

static void drive_common(driver_rec *d, const void *value, int32_t n, int64_t delay,
                         uint32_t mode, int64_t reject, int byte_event)
{
    if (mode & DRIVE_NULL)
        value = nullptr;
    int64_t at = time_after(delay);
    waveform *cur = d->current;
    if (d->elide && !cur->next) {
        if (!value ? (cur->flags & WF_NULL) != 0 : same_value(cur, value, n))
            return;
    }
    waveform *anchor = cur;
    while (anchor->next && wf_time(anchor->next) < at)
        anchor = anchor->next;
    waveform *e = take_waveform(n);
    e->time = mk64(at);
    e->flags = 0;
    if (!value)
        e->flags = WF_NULL;
    else
        value_bytes_move(e->value, value, (size_t)n);
    e->prev = anchor;
    e->next = anchor->next;
    if (anchor->next)
        anchor->next->prev = e;
    anchor->next = e;
    uint32_t kind = mode & DRIVE_KIND_MASK;
    if (kind != DRIVE_INSERT)
        free_after(e);
    if (kind == DRIVE_INERTIAL) {
        int64_t start = INT64_MIN;
        if ((mode & DRIVE_REJECT_GIVEN) && __builtin_sub_overflow(at, reject, &start))
            start = INT64_MIN;
        reject_before(d, e, value, n, start);
    }
    schedule_first_pending(d, byte_event);
    if (kind == DRIVE_TRANSPORT_NOW)
        driver_take_transaction(d);
}

static inline int64_t words64(uint32_t lo, int32_t hi) { return t64(tvrTime64T{lo, hi}); }

// ------------------------------------------------------ delayed assignments

void drive_sized_value(driver_rec *d, const void *value, int64_t delay, uint32_t mode,
                       int64_t reject)
{
    drive_common(d, value, driver_size(d), delay, mode, reject, 0);
}

// A one-byte value after a delay below one revolution of the wheel, on a
// driver with nothing pending: what drive_common does then, taken inline.
// There is nothing to cut back or reject; the new transaction follows the
// current one and its event goes straight into its slot (the time now +
// delay is the slot's, as schedule_byte_driver_at would find it). Every
// other assignment (a null transaction, a transport applied at once, a
// pending transaction, a longer delay) takes the general routine.
void tarok_drive_char(driver_rec *d, uint32_t value, uint32_t delay_lo, int32_t delay_hi,
                      uint32_t mode, uint32_t reject_lo, int32_t reject_hi)
{
    uint8_t v = (uint8_t)value;
    waveform *cur = d->current;
    int64_t at;
    if (__builtin_expect(cur->next != nullptr || (mode & DRIVE_NULL) ||
                             (mode & DRIVE_KIND_MASK) == DRIVE_TRANSPORT_NOW || delay_hi != 0 ||
                             delay_lo >= (uint32_t)WHEEL_SLOTS ||
                             __builtin_add_overflow(t64(now), (int64_t)delay_lo, &at),
                         0)) {
        drive_common(d, &v, 1, words64(delay_lo, delay_hi), mode, words64(reject_lo, reject_hi), 1);
        return;
    }
    if (d->elide && !(cur->flags & WF_NULL) && *(const uint8_t *)cur->value == v)
        return;
    waveform *e = take_waveform(1);
    e->time = mk64(at);
    e->flags = WF_SCHEDULED;
    *(uint8_t *)e->value = v;
    e->prev = cur;
    cur->next = e;
    wheel_insert_near(alloc_event(action_address(ACT_qvkeBYTE), d), delay_lo);
}

void tarok_drive_int32(driver_rec *d, uint32_t value, uint32_t delay_lo, int32_t delay_hi,
                       uint32_t mode, uint32_t reject_lo, int32_t reject_hi)
{
    drive_sized_value(d, &value, words64(delay_lo, delay_hi), mode, words64(reject_lo, reject_hi));
}

void tarok_drive_int64(driver_rec *d, uint32_t value_lo, uint32_t value_hi, uint32_t delay_lo,
                       int32_t delay_hi, uint32_t mode, uint32_t reject_lo, int32_t reject_hi)
{
    uint32_t v[2] = {value_lo, value_hi};
    drive_sized_value(d, v, words64(delay_lo, delay_hi), mode, words64(reject_lo, reject_hi));
}

static waveform *append_byte(waveform *after, uint8_t value, int64_t at, uint16_t flags)
{
    waveform *e = alloc_waveform(1);
    e->inline_value = value;
    e->time = mk64(at);
    e->flags = flags;
    e->prev = after;
    e->next = after->next;
    if (after->next)
        after->next->prev = e;
    after->next = e;
    return e;
}

void tarok_drive_char_inertial_not_null(driver_rec *d, uint32_t value, uint32_t delay_lo,
                                        int32_t delay_hi, uint32_t)
{
    uint8_t v = (uint8_t)value;
    int64_t delay = words64(delay_lo, delay_hi);
    int64_t at = time_after(delay);
    waveform *cur = d->current;
    if (cur->next) {
        waveform *anchor = cur;
        while (anchor->next && wf_time(anchor->next) < at)
            anchor = anchor->next;
        free_after(anchor);
        waveform *e = append_byte(anchor, v, at, 0);
        if (anchor == cur) {
            schedule_byte_driver_at(d, e->time.lo, e->time.hi);
            e->flags |= WF_SCHEDULED;
            return;
        }
        reject_before(d, e, &v, 1, INT64_MIN);
        schedule_first_pending(d, 1);
        return;
    }
    if (d->elide && same_value(cur, &v, 1))
        return;
    append_byte(cur, v, at, WF_SCHEDULED);
    schedule_byte_driver_delay(d, delay_lo, delay_hi);
}

void drive_char_with_glitch(driver_rec *d, uint8_t value, tvrTime64T schedule, tvrTime64T glitch,
                            tvrTime64T *glitch_schedule)
{
    int64_t t = t64(schedule), g = t64(glitch), s = t64(*glitch_schedule), n = t64(now);
    if (t < n)
        return;
    if (!vital_glitch_generation) {
        tvrTime64T delay = mk64(t - n);
        tarok_drive_char_inertial_not_null(d, value, delay.lo, delay.hi, 0);
        return;
    }
    waveform *cur = d->current;
    waveform *first = cur->next;
    if (!first) {
        if (n < g && g < t) {
            if (g < s || s <= n)
                s = g;
            waveform *x = append_byte(cur, STD_X, s, 0);
            append_byte(x, value, t, 0);
        } else if (n < s && s < t) {
            waveform *x = append_byte(cur, STD_X, s, 0);
            append_byte(x, value, t, 0);
        } else {
            s = t;
            if (!(cur->flags & WF_NULL) && cur->inline_value == value) {
                *glitch_schedule = mk64(s);
                return;
            }
            append_byte(cur, value, t, 0);
        }
    } else if (!first->next) {
        waveform *last = first;
        int changed = value != last->inline_value || t < wf_time(last);
        if (s > n && g > n) {
            if (g < t && g < s)
                s = g;
            if (s < t)
                append_byte(cur, STD_X, s, 0);
        } else if (s > n) {
            if (value != last->inline_value) {
                if (s < t)
                    append_byte(cur, STD_X, s, 0);
            } else if (!changed) {
                *glitch_schedule = mk64(s);
                return;
            } else {
                s = t;
            }
        } else if (!changed) {
            *glitch_schedule = mk64(s);
            return;
        }
        if (changed) {
            last->inline_value = value;
            if (wf_time(last) != t) {
                last->time = mk64(t);
                last->flags &= (uint16_t)~WF_SCHEDULED;
            }
        }
    } else {
        waveform *e = first, *last = first->next;
        int changed = value != last->inline_value || t < wf_time(last);
        if (n < g && g < t && g < s) {
            s = g;
            e->time = mk64(g);
            e->flags &= (uint16_t)~WF_SCHEDULED;
        }
        if (t <= s) {
            s = t;
            free_after(e);
            last = e;
        }
        if (changed) {
            last->inline_value = value;
            if (wf_time(last) != t) {
                last->time = mk64(t);
                last->flags &= (uint16_t)~WF_SCHEDULED;
            }
        }
    }
    *glitch_schedule = mk64(s);
    schedule_first_pending(d, 1);
    driver_take_transaction(d);
}

// ------------------------------------------------------ composite walks

// Calls the leaf routine for every scalar element of a composite, in the
// value type's index order (arrays) or declaration order (records).
typedef void (*leaf_fn)(driver_rec *d, const void *value, const type_desc *type, void *ctx);

static int32_t member_count(const type_desc *td) { return td->right.w.lo; }

static void walk_composite(driver_rec **drivers, const void *value, const type_desc *image,
                           const type_desc *value_type, leaf_fn leaf, void *ctx)
{
    if (value_type->kind == TD_ARRAY) {
        int32_t count = td_length(value_type);
        if (count != td_length(image)) {
            array_size_mismatch(image, value_type);
            return;
        }
        const type_desc *ve = (const type_desc *)value_type->element;
        const type_desc *ie = (const type_desc *)image->element;
        int32_t vstep = ve->size, istep = ie->size;
        const uint8_t *v = (const uint8_t *)value;
        uint8_t *dv = (uint8_t *)drivers;
        for (int32_t i = 0; i < count; i++) {
            walk_composite((driver_rec **)(dv + (size_t)i * istep), v ? v + (size_t)i * vstep : nullptr,
                           ie, ve, leaf, ctx);
        }
        return;
    }
    if (value_type->kind == TD_RECORD) {
        const td_member *vm = (const td_member *)value_type->element;
        const td_member *im = (const td_member *)image->element;
        for (int32_t i = 0; i < member_count(value_type); i++) {
            walk_composite((driver_rec **)((uint8_t *)drivers + im[i].offset),
                           value ? (const uint8_t *)value + vm[i].offset : nullptr, im[i].type,
                           vm[i].type, leaf, ctx);
        }
        return;
    }
    leaf(*drivers, value, value_type, ctx);
}

struct delayed_ctx {
    int64_t delay;
    uint32_t mode;
    int64_t reject;
};

static void delayed_leaf(driver_rec *d, const void *value, const type_desc *type, void *c)
{
    delayed_ctx *ctx = (delayed_ctx *)c;
    if (type->size == 1 && value && !(ctx->mode & DRIVE_NULL))
        drive_common(d, value, 1, ctx->delay, ctx->mode, ctx->reject, 1);
    else
        drive_sized_value(d, value, ctx->delay, ctx->mode, ctx->reject);
}

static inline int is_composite(const type_desc *td) { return td->kind == TD_ARRAY || td->kind == TD_RECORD; }

// One element of a one-byte array whose driver has nothing pending and
// does not drop this value: the new transaction follows the current one
// and is scheduled at once. With nothing pending there is nothing to cut
// back or reject, so this is what drive_common does in that case.
static void drive_byte_unpending(driver_rec *d, uint8_t v, int64_t delay, uint32_t mode)
{
    int64_t at = time_after(delay);
    waveform *cur = d->current;
    waveform *e = take_waveform(1);
    e->time = mk64(at);
    e->flags = 0;
    value_bytes_move(e->value, &v, 1);
    e->prev = cur;
    e->next = nullptr;
    cur->next = e;
    schedule_byte_driver_at(d, e->time.lo, e->time.hi);
    e->flags |= WF_SCHEDULED;
    if ((mode & DRIVE_KIND_MASK) == DRIVE_TRANSPORT_NOW)
        driver_take_transaction(d);
}

// The one-byte drive of an element that its driver does not drop; out of
// line, so that the loop passing over the dropped ones keeps its registers.
__attribute__((noinline)) static void drive_byte_element(driver_rec *d, uint8_t v, const delayed_ctx *how)
{
    if (d->current->next)
        drive_common(d, &v, 1, how->delay, how->mode, how->reject, 1);
    else
        drive_byte_unpending(d, v, how->delay, how->mode);
}

// The driver of a one-byte element drops an assignment of v: nothing is
// pending, it drops assignments of its current value, and that value is v
// and not null. The flags and the inline byte of the current element are
// tested in one word.
static inline int byte_driver_drops(const driver_rec *d, uint8_t v)
{
    static_assert(offsetof(waveform, inline_value) == offsetof(waveform, flags) + 2);
    const waveform *cur = d->current;
    uint32_t word;
    memcpy(&word, &cur->flags, 4);
    return !((uint32_t)(uintptr_t)cur->next | ((word ^ (uint32_t)v << 16) & (0xff0000u | WF_NULL))) && d->elide;
}

// The first element from i on whose driver does not drop its value (count
// when there is none): four elements a step, out of line so that the loop
// has the registers to itself. A one-byte driver's elements hold their
// value inline.
__attribute__((noinline)) static int32_t next_byte_to_drive(driver_rec *const *drivers, const uint8_t *value,
                                                            int32_t i, int32_t count)
{
    driver_rec *const *d = drivers + i;
    driver_rec *const *end = drivers + count;
    const uint8_t *v = value + i;
    for (; end - d >= 4; d += 4, v += 4) {
        if (!byte_driver_drops(d[0], v[0]))
            return (int32_t)(d - drivers);
        if (!byte_driver_drops(d[1], v[1]))
            return (int32_t)(d - drivers) + 1;
        if (!byte_driver_drops(d[2], v[2]))
            return (int32_t)(d - drivers) + 2;
        if (!byte_driver_drops(d[3], v[3]))
            return (int32_t)(d - drivers) + 3;
    }
    for (; d < end && byte_driver_drops(*d, *v); d++, v++) {
    }
    return (int32_t)(d - drivers);
}

// Elements of an array type (0 for a null array), as td_length gives them.
static inline int32_t array_length(const type_desc *td)
{
    return td->size == 0 ? 0 : td_high(td) - td_low(td) + 1;
}

// A whole array of one-byte scalars (std_logic, bit, boolean and character
// vectors, numeric_std's UNSIGNED and SIGNED): the walk's element order
// without its recursion and leaf calls. An element whose driver drops an
// assignment of its current value is passed over at once; every other goes
// through the one-byte drive, exactly as the walk's leaf sends it, so the
// transactions, their events and the order of those events are the walk's.
// Returns 0, having done nothing, for every other shape.
static inline int drive_byte_array(driver_rec **drivers, const uint8_t *value, const delayed_ctx *how,
                                   const type_desc *image, const type_desc *value_type)
{
    if (value_type->kind != TD_ARRAY || image->kind != TD_ARRAY || !value || (how->mode & DRIVE_NULL))
        return 0;
    const type_desc *ve = (const type_desc *)value_type->element;
    const type_desc *ie = (const type_desc *)image->element;
    if (ve->size != 1 || is_composite(ve) || is_composite(ie) || ie->size != (int32_t)sizeof(driver_rec *))
        return 0;
    int32_t count = array_length(value_type);
    if (count != array_length(image))
        return 0;
    for (int32_t i = next_byte_to_drive(drivers, value, 0, count); i < count;
         i = next_byte_to_drive(drivers, value, i + 1, count))
        drive_byte_element(drivers[i], value[i], how);
    return 1;
}

static inline void drive_composite_as(driver_rec **drivers, const void *value, const delayed_ctx *how,
                                      const type_desc *image, const type_desc *value_type)
{
    if (drive_byte_array(drivers, (const uint8_t *)value, how, image, value_type))
        return;
    delayed_ctx ctx = *how;
    walk_composite(drivers, value, image, value_type, delayed_leaf, &ctx);
}

void drive_composite(driver_rec **drivers, const void *value, int64_t delay, uint32_t mode,
                     const type_desc *image, const type_desc *value_type, int64_t reject)
{
    delayed_ctx how = {delay, mode, reject};
    drive_composite_as(drivers, value, &how, image, value_type);
}

void tarok_drive_array(const type_desc *image, driver_rec **drivers, const type_desc *value_type,
                       const void *value, uint32_t delay_lo, int32_t delay_hi, uint32_t mode,
                       uint32_t, uint32_t reject_lo, int32_t reject_hi)
{
    delayed_ctx how = {words64(delay_lo, delay_hi), mode, words64(reject_lo, reject_hi)};
    drive_composite_as(drivers, value, &how, image, value_type);
}

void tarok_drive_array_null(const type_desc *image, driver_rec **drivers, uint32_t delay_lo,
                            int32_t delay_hi, uint32_t mode, const type_desc *value_type,
                            uint32_t reject_lo, int32_t reject_hi)
{
    drive_composite(drivers, nullptr, words64(delay_lo, delay_hi), mode | DRIVE_NULL, image,
                    value_type, words64(reject_lo, reject_hi));
}

void tarok_drive_record(driver_rec **drivers, const void *value, uint32_t delay_lo,
                        int32_t delay_hi, uint32_t mode, const type_desc *value_type,
                        uint32_t reject_lo, int32_t reject_hi)
{
    drive_composite(drivers, value, words64(delay_lo, delay_hi), mode, find_signal_td(value_type),
                    value_type, words64(reject_lo, reject_hi));
}

// ------------------------------------------------------ zero delay

void queue_driver_signal(signal_rec *s)
{
    if (s->update_link)
        return;
    if (!s->upward && !(s->flags & FLAG_ELEMENT_OF_PARENT)) {
        s->update_link = (signal_rec *)signal_update_list;
        signal_update_list = (signal_head *)s;
        return;
    }
    queue_signal_update(s);
}

// The transactions after the current one go; the loop stays out of line.
__attribute__((noinline)) static void free_pending_after(waveform *cur) { free_after(cur); }

static inline void free_pending(waveform *cur)
{
    if (cur->next)
        free_pending_after(cur);
}

// Inlined with a constant size into the entry points' general forms.
__attribute__((always_inline)) static inline void zero_delay(driver_rec *d, const void *value, int32_t n)
{
    waveform *cur = d->current;
    // same_value for a non-null value, inlined at the constant size.
    if (d->elide && !cur->next && !(cur->flags & WF_NULL) && value_bytes_equal(cur->value, value, (size_t)n))
        return;
    cur->time = now;
    cur->flags = 0;
    value_bytes_move(cur->value, value, (size_t)n);
    value_bytes_move(d->driving_value, value, (size_t)n);
    free_pending(cur);
    queue_driver_signal(d->signal);
}

static void zero_delay_null(driver_rec *d)
{
    waveform *cur = d->current;
    if (d->elide && !cur->next && (cur->flags & WF_NULL))
        return;
    cur->time = now;
    cur->flags = WF_NULL;
    free_pending(cur);
    queue_driver_signal(d->signal);
}

// The general form: a driver with transactions after its current one.
// Out of line, so that the common case below keeps few registers.
__attribute__((noinline)) static void zero_delay_char_general(driver_rec *d, uint32_t value)
{
    uint8_t v = (uint8_t)value;
    zero_delay(d, &v, 1);
}

__attribute__((noinline)) static void zero_delay_int32_general(driver_rec *d, uint32_t value)
{
    zero_delay(d, &value, 4);
}

__attribute__((noinline)) static void zero_delay_int64_general(driver_rec *d, uint32_t value_lo,
                                                                uint32_t value_hi)
{
    uint32_t v[2] = {value_lo, value_hi};
    zero_delay(d, v, 8);
}

// The current time into a transaction: one 8-byte load and store.
__attribute__((always_inline)) static inline void copy_now(tvrTime64T *to)
{
    _mm_storel_epi64((__m128i_u *)to, _mm_loadl_epi64((const __m128i_u *)&now));
}

// The common case of a zero-delay drive, nothing pending after the current
// transaction: the steps of zero_delay, with the value compared and stored
// by loads and stores of its size (through memcpy: a slot inside a
// composite's block need not be aligned). A driver with pending
// transactions goes to the general form and a signal that is not pushed on
// the list directly to queue_signal_update, both by tail calls; a signal
// not yet queued and pushed directly is told by one test of its link and
// its upward connection together. (The
// routine keeps its frame: the profiler's stack walk follows the frame
// chain to the process that called it.)
#define ZERO_DELAY_FAST(VALUE_T, GENERAL, ...)                                               \
    waveform *cur = d->current;                                                              \
    if (__builtin_expect(cur->next != nullptr, 0))                                           \
        return GENERAL(d, __VA_ARGS__);                                                      \
    void *held = cur->value;                                                                 \
    if (__builtin_expect(d->elide != 0, 1)) {                                                \
        VALUE_T old;                                                                         \
        memcpy(&old, held, sizeof old);                                                      \
        if (__builtin_expect(old == value, 0) && !(cur->flags & WF_NULL))                    \
            return;                                                                          \
    }                                                                                        \
    memcpy(held, &value, sizeof value);                                                      \
    memcpy(d->driving_value, &value, sizeof value);                                          \
    cur->flags = 0;                                                                          \
    copy_now(&cur->time);                                                                    \
    signal_rec *s = d->signal;                                                               \
    if (__builtin_expect(((uintptr_t)s->update_link | (uintptr_t)s->upward) != 0 ||          \
                             (s->flags & FLAG_ELEMENT_OF_PARENT),                            \
                         0)) {                                                               \
        /* Read again here, so that the straight path keeps no copy. */                    \
        if (__atomic_load_n(&s->update_link, __ATOMIC_RELAXED))                              \
            return;                                                                          \
        return queue_signal_update(s);                                                       \
    }                                                                                        \
    s->update_link = (signal_rec *)signal_update_list;                                       \
    signal_update_list = (signal_head *)s;

void drive_char_zero_delay(driver_rec *d, uint32_t v)
{
    uint8_t value = (uint8_t)v;
    ZERO_DELAY_FAST(uint8_t, zero_delay_char_general, v)
}

void drive_int32_zero_delay(driver_rec *d, uint32_t value)
{
    ZERO_DELAY_FAST(uint32_t, zero_delay_int32_general, value)
}

void drive_int64_zero_delay(driver_rec *d, uint32_t value_lo, uint32_t value_hi)
{
    uint64_t value = (uint64_t)value_hi << 32 | value_lo;
    ZERO_DELAY_FAST(uint64_t, zero_delay_int64_general, value_lo, value_hi)
}
#undef ZERO_DELAY_FAST

void drive_char_null_zero_delay(driver_rec *d) { zero_delay_null(d); }
void drive_int32_null_zero_delay(driver_rec *d) { zero_delay_null(d); }
void drive_int64_null_zero_delay(driver_rec *d) { zero_delay_null(d); }

// The zero-delay leaves by element size: 1 and 4 bytes have their own
// routines, every other size is written as 8 bytes.
static void zero_leaf(driver_rec *d, const void *value, const type_desc *type, void *)
{
    if (type->size == 1)
        drive_char_zero_delay(d, *(const uint8_t *)value);
    else if (type->size == 4)
        drive_int32_zero_delay(d, *(const uint32_t *)value);
    else
        zero_delay(d, value, 8);
}

static void zero_null_leaf(driver_rec *d, const void *, const type_desc *, void *)
{
    zero_delay_null(d);
}

void drive_composite_zero_delay(driver_rec **drivers, const void *value, const type_desc *image,
                                const type_desc *value_type)
{
    walk_composite(drivers, value, image, value_type, zero_leaf, nullptr);
}

void drive_array_zero_delay(const type_desc *image, driver_rec **drivers,
                            const type_desc *value_type, const void *value)
{
    drive_composite_zero_delay(drivers, value, image, value_type);
}

void drive_composite_null_zero_delay(driver_rec **drivers, const type_desc *image,
                                     const type_desc *value_type)
{
    walk_composite(drivers, nullptr, image, value_type, zero_null_leaf, nullptr);
}

void drive_array_null_zero_delay(const type_desc *image, driver_rec **drivers,
                                 const type_desc *value_type)
{
    drive_composite_null_zero_delay(drivers, image, value_type);
}

void tarok_drive_record_zero(driver_rec **drivers, const void *value, const type_desc *value_type)
{
    drive_composite_zero_delay(drivers, value, find_signal_td(value_type), value_type);
}

void tarok_drive_record_null_zero(driver_rec **drivers, const type_desc *value_type)
{
    drive_composite_null_zero_delay(drivers, find_signal_td(value_type), value_type);
}

// Writes one element driver at once: unless it elides the value it
// already has, its current element takes the value now and its signal is
// queued; pending transactions stay.
static void drive_element_now(driver_rec *e, const void *value)
{
    int32_t n = e->type->size;
    waveform *cur = e->current;
    if (e->elide && !(cur->flags & WF_NULL) && memcmp(cur->value, value, (size_t)n) == 0)
        return;
    cur->time = now;
    cur->flags = 0;
    memcpy(cur->value, value, (size_t)n);
    memcpy(e->driving_value, value, (size_t)n);
    queue_driver_signal(e->signal);
}

static void element_now_leaf(driver_rec *e, const void *value, const type_desc *, void *)
{
    drive_element_now(e, value);
}

// One element driver per scalar element of the atomic driver's image; each
// takes its own element of the value. A one-dimensional array of scalars
// has its values and its driver cells side by side; a nested array or a
// record (whose members may have gaps between them in the value) is walked
// by the driver's type, as its element drivers were made.
static void drive_elements(driver_rec *d, const void *value)
{
    const type_desc *image = d->element_image;
    const type_desc *ie = image->kind == TD_ARRAY ? (const type_desc *)image->element : nullptr;
    if (!ie || ie->kind == TD_ARRAY || ie->kind == TD_RECORD) {
        walk_composite(d->element_drivers, value, image, d->type, element_now_leaf, nullptr);
        return;
    }
    int32_t count = image->size / (int32_t)sizeof(driver_rec *);
    const uint8_t *v = (const uint8_t *)value;
    for (int32_t i = 0; i < count; i++) {
        driver_rec *e = d->element_drivers[i];
        drive_element_now(e, v);
        v += e->type->size;
    }
}

void drive_atomic_signal(driver_rec *d, const type_desc *value_type, const void *value)
{
    if (value_type->size != d->signal->type->size) {
        array_size_mismatch(d->signal->type, value_type);
        return;
    }
    if (d->element_drivers) {
        drive_elements(d, value);
        return;
    }
    if (!copy_value_bytes(d->driving_value, value, value_type->size)) {
        signal_rec *s = d->signal;
        if (!s->update_link) {
            s->update_link = (signal_rec *)signal_update_list;
            signal_update_list = (signal_head *)s;
        }
    }
}

void drive_char_array_elements(driver_rec *d, const type_desc *, const void *value)
{
    drive_elements(d, value);
}

// ------------------------------------------------------ taking transactions

void driver_take_transaction(driver_rec *d)
{
    waveform *old = d->current;
    waveform *n = old->next;
    if (!n || wf_time(n) > t64(now))
        return;
    n->prev = nullptr;
    if (!(n->flags & WF_NULL)) {
        if (n->storage == WF_STORAGE_INLINE)
            *(uint8_t *)d->driving_value = n->inline_value;
        else
            value_bytes_move(d->driving_value, n->value, (size_t)driver_size(d));
    }
    d->current = n;
    free_waveform(old);
    if (n->next && !(n->next->flags & WF_SCHEDULED))
        schedule_driver_event(d, n->next->time.lo, n->next->time.hi);
    queue_driver_signal(d->signal);
}

// ------------------------------------------------------ driver creation

void *resolution_workspace = nullptr;
uint32_t resolution_workspace_size = 0;

void reset_resolution_workspace(void)
{
    resolution_workspace = nullptr;
    resolution_workspace_size = 0;
}

int signal_driver_count(const signal_rec *s)
{
    int n = 0;
    for (const driver_rec *d = (const driver_rec *)s->drivers; d; d = d->next)
        n++;
    return n;
}

static int port_source_count(const signal_rec *s)
{
    int n = 0;
    for (const signal_connection *c = (const signal_connection *)s->port_sources; c; c = c->next)
        n++;
    return n;
}

void update_max_driver_size(signal_rec *s)
{
    // Room for every driver and port source and one value more.
    uint32_t need = (uint32_t)(signal_driver_count(s) + port_source_count(s) + 1) *
                    (uint32_t)(s->type->size > 0 ? s->type->size : 1);
    if (need > resolution_workspace_size) {
        // Dropped so that the next use allocates it at the new size.
        resolution_workspace = nullptr;
        resolution_workspace_size = need;
    }
}

static void no_driver_check(signal_rec *) {}

driver_create_hooks_t driver_create_hooks = {no_driver_check};
void driver_create_hooks_reset(void) { driver_create_hooks.check_multiple_drivers = no_driver_check; }

static driver_rec *make_driver(signal_rec *s, const type_desc *type, const void *initial, void *slot)
{
    driver_rec *d = (driver_rec *)core_nofree_alloc(sizeof(driver_rec));
    int32_t n = type->size;
    d->owner = proc_desc ? proc_desc->process : nullptr;
    d->signal = s;
    d->type = (type_desc *)type;
    d->driving_value = slot ? slot : core_nofree_alloc((size_t)(n > 0 ? n : 1));
    if (initial)
        memcpy(d->driving_value, initial, (size_t)n);
    waveform *cur = alloc_waveform(n);
    cur->time = now;
    // An element from the free list keeps the flags of its last use.
    cur->flags = 0;
    if (initial)
        memcpy(cur->value, initial, (size_t)n);
    d->current = cur;
    d->elide = (uint8_t)(s->flags & FLAG_IGNORE_ACTIVITY);
    d->next = (driver_rec *)s->drivers;
    s->drivers = d;
    update_max_driver_size(s);
    return d;
}

driver_rec *new_signal_driver(signal_rec *s, const type_desc *type, const void *initial, void *slot)
{
    return make_driver(s, type, initial, slot);
}

driver_rec *new_signal_driver(driver_rec **base, signal_rec *s, const type_desc *type, void *slot,
                              const void *initial, int check)
{
    if (base && *base)
        return *base;
    if (check)
        driver_create_hooks.check_multiple_drivers(s);
    // The first element of a resolved composite carries the composite's
    // drivers too: the update resolves the composite over them. The
    // element drivers of one process keep their driving values inside the
    // composite driver's block, so that the composite driver always holds
    // the whole value the process drives.
    signal_rec *p = s->parent;
    if (!(s->flags & FLAG_ELEMENT_OF_PARENT) || !p || !(p->flags & FLAG_SPLIT_PARENT))
        p = nullptr;
    if (p && !slot) {
        ptrdiff_t offset = (const uint8_t *)s->value - (const uint8_t *)p->value;
        driver_rec *whole = nullptr;
        if (p->elements && p->elements[0] == s)
            whole = make_driver(p, p->type, p->driving_value, nullptr);
        else if (p->drivers &&
                 ((driver_rec *)p->drivers)->owner == (proc_desc ? proc_desc->process : nullptr))
            whole = (driver_rec *)p->drivers;
        if (whole && offset >= 0 && offset + type->size <= p->type->size)
            slot = (uint8_t *)whole->driving_value + offset;
    } else if (p && p->elements && p->elements[0] == s) {
        make_driver(p, p->type, p->driving_value, nullptr);
    }
    driver_rec *d = make_driver(s, type, initial ? initial : s->driving_value, slot);
    if (base)
        *base = d;
    if (signals_initialised) {
        choose_signal_update_action(s);
        if (p && (p->flags & FLAG_SPLIT_PARENT))
            choose_signal_update_action(p);
    }
    return d;
}

void tarok_create_scalar_driver(driver_rec **cell, signal_rec *s, const type_desc *type,
                                uint32_t initial)
{
    uint8_t bytes[4];
    memcpy(bytes, &initial, 4);
    new_signal_driver(cell, s, type, nullptr, type->size <= 4 ? bytes : nullptr, 1);
}

void tarok_create_int64_driver(driver_rec **cell, signal_rec *s, const type_desc *type,
                               uint32_t initial_lo, uint32_t initial_hi)
{
    uint32_t v[2] = {initial_lo, initial_hi};
    new_signal_driver(cell, s, type, nullptr, v, 1);
}

static void create_walk(driver_rec **drivers, signal_rec **signals, const type_desc *image,
                        const type_desc *value_type, const uint8_t *initial)
{
    if (value_type->kind == TD_ARRAY) {
        int32_t count = td_length(value_type);
        const type_desc *ve = (const type_desc *)value_type->element;
        const type_desc *ie = (const type_desc *)image->element;
        for (int32_t i = 0; i < count; i++)
            create_walk((driver_rec **)((uint8_t *)drivers + (size_t)i * ie->size),
                        (signal_rec **)((uint8_t *)signals + (size_t)i * ie->size), ie, ve,
                        initial ? initial + (size_t)i * ve->size : nullptr);
        return;
    }
    if (value_type->kind == TD_RECORD) {
        const td_member *vm = (const td_member *)value_type->element;
        const td_member *im = (const td_member *)image->element;
        for (int32_t i = 0; i < member_count(value_type); i++)
            create_walk((driver_rec **)((uint8_t *)drivers + im[i].offset),
                        (signal_rec **)((uint8_t *)signals + im[i].offset), im[i].type, vm[i].type,
                        initial ? initial + vm[i].offset : nullptr);
        return;
    }
    new_signal_driver(drivers, *signals, value_type, nullptr, initial, 1);
}

void create_element_drivers(driver_rec **drivers, const type_desc *image, signal_rec **signals,
                            const type_desc *value_type, const void *initial)
{
    create_walk(drivers, signals, image, value_type, (const uint8_t *)initial);
}

void tarok_create_array_driver(uint32_t, driver_rec **drivers, const type_desc *image,
                               signal_rec **signals, const type_desc *value_type, uint32_t,
                               const void *initial)
{
    create_element_drivers(drivers, image, signals, value_type, initial);
}

void tarok_create_record_driver(driver_rec **drivers, signal_rec **signals,
                                const type_desc *value_type, const void *initial)
{
    create_element_drivers(drivers, find_signal_td(value_type), signals, value_type, initial);
}

void create_atomic_driver(driver_rec **cell, signal_rec *s, const type_desc *type,
                          const void *initial, int whole_value)
{
    if (*cell)
        return;
    driver_rec *d = nullptr;
    new_signal_driver(&d, s, type, nullptr, whole_value ? initial : nullptr, 1);
    if (!whole_value && initial && type->kind == TD_ARRAY) {
        const type_desc *element = (const type_desc *)type->element;
        int32_t step = element->size;
        int32_t count = td_length(type);
        for (int32_t i = 0; i < count; i++)
            memcpy((uint8_t *)d->driving_value + (size_t)i * step, initial, (size_t)step);
        memcpy(d->current->value, d->driving_value, (size_t)type->size);
    }
    *cell = d;
    if (!s->elements)
        return;
    // Only the element signals carry drivers: the atomic driver reaches
    // them through its driver base.
    // The image holds one driver cell per scalar element, however the
    // elements nest.
    const type_desc *image = s->image_type;
    d->element_image = (type_desc *)image;
    d->element_drivers = (driver_rec **)core_nofree_alloc(
        (size_t)(image->size > 0 ? image->size : (int32_t)sizeof(driver_rec *)));
    create_element_drivers(d->element_drivers, image, s->elements, type, d->driving_value);
    s->drivers = nullptr;
}

// ------------------------------------------------------ the wheel's driver side

int32_t driver_value_size(void *driver) { return driver_size((driver_rec *)driver); }

uint8_t driver_current_value(void *driver)
{
    return *(const uint8_t *)((driver_rec *)driver)->signal->value;
}

uint8_t driver_driving_value(void *driver)
{
    return *(const uint8_t *)((driver_rec *)driver)->driving_value;
}

void driver_drive_now(void *driver, uint8_t value)
{
    driver_rec *d = (driver_rec *)driver;
    *(uint8_t *)d->driving_value = value;
    queue_driver_signal(d->signal);
}

// Signal attributes and the processes of the implicit signals.
#include "kernel/core/signal_attributes.h"

#include "kernel/core/temp_heap.h"

#include <cstring>

#include "kernel/core/assert_msg.h"
#include "kernel/core/composite.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/process.h"
#include "kernel/core/signals.h"
#include "kernel/core/temp_heap.h"
#include "kernel/core/triggers.h"
#include "kernel/core/wheel_state.h"

// ------------------------------------------------------ scalar attributes

static int is_never(const signal_stamp &s) { return s.time.hi < 0; }

// The delta count must match as well as the time: a signal that changed in delta 2 no longer
// counts as changed in delta 3 of the same time.
static int stamp_is_now(const signal_stamp &s)
{
    return s.time.lo == now.lo && s.time.hi == now.hi && s.delta == delta_count;
}

int32_t tick_event(const signal_rec *s) { return stamp_is_now(s->last_event); }
int32_t tick_active(const signal_rec *s) { return stamp_is_now(s->last_active); }

// A stamp with a negative high word means it never happened and gives END_OF_TIME, the longest
// span, instead of a difference from a meaningless time. A stamp of the current time gives 0,
// whatever its delta.
static int64_t since(const signal_stamp &s)
{
    if (is_never(s))
        return END_OF_TIME;
    return t64(now) - t64(s.time);
}

int64_t tick_last_event(const signal_rec *s) { return since(s->last_event); }
int64_t tick_last_active(const signal_rec *s) { return since(s->last_active); }

uint32_t tick_last_value(const signal_rec *s)
{
    // The previous value may carry a type of its own; the signal's type gives the width only when
    // last_value_type is null.
    return grab_scalar(s->last_value, s->last_value_type ? s->last_value_type->size : s->type->size);
}

uint64_t tick_last_value_64(const signal_rec *s)
{
    // Reads 8 bytes whatever the signal's type says, so it serves 64-bit scalars only. The byte
    // copy asks no alignment of the stored value.
    uint64_t v;
    memcpy(&v, s->last_value, 8);
    return v;
}

// ------------------------------------------------------ walking composites

static int32_t member_count(const type_desc *td) { return td->right.w.lo; }

// Descends the signal image and the value type in step, because the two have different strides and
// offsets. The value type alone steers the recursion, so a null one hands the top cell to the
// visitor at once. A visitor that returns 0 ends the whole walk, and that 0 is passed up through
// every level.
int td_walk_signal_value(const type_desc *image, signal_rec **signals, const type_desc *value_type,
                         void *value, signal_value_visitor visitor, void *user)
{
    if (value_type && value_type->kind == TD_ARRAY) {
        const type_desc *ie = (const type_desc *)image->element;
        const type_desc *ve = (const type_desc *)value_type->element;
        int32_t count = td_length(value_type);
        for (int32_t i = 0; i < count; i++) {
            // Cells and values are stepped by their own element sizes: with 4-byte cells and
            // 1-byte values, element 3 has its cell at byte 12 and its value at byte 3. A null
            // value stays null down to the leaves.
            signal_rec **cell = (signal_rec **)((uint8_t *)signals + (size_t)i * ie->size);
            void *place = value ? (uint8_t *)value + (size_t)i * ve->size : nullptr;
            if (!td_walk_signal_value(ie, cell, ve, place, visitor, user))
                return 0;
        }
        return 1;
    }
    if (value_type && value_type->kind == TD_RECORD) {
        const td_member *im = (const td_member *)image->element;
        const td_member *vm = (const td_member *)value_type->element;
        // For a record, right.w.lo holds the number of members rather than a bound; both member
        // tables are indexed by the same i and so must list the members in the same order.
        for (int32_t i = 0; i < member_count(value_type); i++) {
            signal_rec **cell = (signal_rec **)((uint8_t *)signals + im[i].offset);
            void *place = value ? (uint8_t *)value + vm[i].offset : nullptr;
            if (!td_walk_signal_value(im[i].type, cell, vm[i].type, place, visitor, user))
                return 0;
        }
        return 1;
    }
    return visitor(image, signals, value_type, value, user);
}

// The image of a walk without a value: the image type stands for the
// value type too, and its scalar leaves are the pointer cells.
static int walk_image(const type_desc *image, signal_rec **signals, signal_value_visitor visitor,
                      void *user)
{
    if (image->kind == TD_ARRAY) {
        const type_desc *ie = (const type_desc *)image->element;
        int32_t count = td_length(image);
        for (int32_t i = 0; i < count; i++)
            if (!walk_image(ie, (signal_rec **)((uint8_t *)signals + (size_t)i * ie->size), visitor,
                            user))
                return 0;
        return 1;
    }
    if (image->kind == TD_RECORD) {
        const td_member *im = (const td_member *)image->element;
        for (int32_t i = 0; i < member_count(image); i++)
            if (!walk_image(im[i].type, (signal_rec **)((uint8_t *)signals + im[i].offset), visitor,
                            user))
                return 0;
        return 1;
    }
    return visitor(image, signals, nullptr, nullptr, user);
}

struct bool_walk {
    boolean_element_fn element;
    int32_t result;
};

// The first element for which the test holds settles the answer, so returning 0 here stops the
// walk early. Cells without a signal are passed over.
static int bool_visit(const type_desc *, signal_rec **cell, const type_desc *, void *, void *u)
{
    bool_walk *w = (bool_walk *)u;
    if (*cell && w->element(*cell)) {
        w->result = 1;
        return 0;
    }
    return 1;
}

// An OR over the leaves: a composite has the attribute as soon as one element has it, and one
// without elements gives 0.
int32_t boolean_attribute(signal_rec **signals, const type_desc *image, boolean_element_fn element)
{
    bool_walk w = {element, 0};
    walk_image(image, signals, bool_visit, &w);
    return w.result;
}

struct time_walk {
    time_element_fn element;
    // Tells "no element seen yet" from a smallest time of 0, which is a valid result when an
    // element changed just now.
    int any;
    int64_t smallest;
};

// Keeps the minimum, since the most recent change of any element is the change of the composite:
// elements last changed 12 and 5 units ago give 5. It must see every leaf and therefore never
// stops the walk.
static int time_visit(const type_desc *, signal_rec **cell, const type_desc *, void *, void *u)
{
    time_walk *w = (time_walk *)u;
    if (!*cell)
        return 1;
    int64_t t = w->element(*cell);
    if (!w->any || t < w->smallest)
        w->smallest = t;
    w->any = 1;
    return 1;
}

int64_t time_attribute(signal_rec **signals, const type_desc *image, time_element_fn element)
{
    time_walk w = {element, 0, 0};
    walk_image(image, signals, time_visit, &w);
    return w.any ? w.smallest : 0;
}

// The latest event of a composite is compared with its delta count: an
// element changed in an earlier delta of the same time is not part of the
// latest event, so it gives its current value.
struct last_walk {
    signal_stamp latest;
};

// Orders by time first and by delta only within equal times. Equal stamps are not later, so
// elements that changed together leave the latest stamp as it is.
static int stamp_later(const signal_stamp &a, const signal_stamp &b)
{
    if (t64(a.time) != t64(b.time))
        return t64(a.time) > t64(b.time);
    return a.delta > b.delta;
}

static int latest_visit(const type_desc *, signal_rec **cell, const type_desc *, void *, void *u)
{
    last_walk *w = (last_walk *)u;
    if (*cell && stamp_later((*cell)->last_event, w->latest))
        w->latest = (*cell)->last_event;
    return 1;
}

// Second pass of composite_last_value, which needs w->latest to be final. If a changed at time 10
// delta 1 and b at time 10 delta 2, the latest stamp is (10, 2): b gives its last value and a its
// current one.
static int copy_visit(const type_desc *, signal_rec **cell, const type_desc *value_type,
                      void *place, void *u)
{
    last_walk *w = (last_walk *)u;
    signal_rec *e = *cell;
    if (!e || !place)
        return 1;
    int32_t n = value_type ? value_type->size : e->type->size;
    const signal_stamp &le = e->last_event;
    int at_latest = t64(le.time) == t64(w->latest.time) && le.delta == w->latest.delta;
    memcpy(place, at_latest ? e->last_value : e->value, (size_t)n);
    return 1;
}

// Two walks are needed because an element near the end may still move the latest stamp, and that
// decides which value the earlier elements contribute. Places whose cell is null are not written.
void composite_last_value(signal_rec **signals, const type_desc *image, void *destination,
                          const type_desc *value_type)
{
    last_walk w = {{SIGNAL_NEVER_TIME, 0}};
    td_walk_signal_value(image, signals, value_type, destination, latest_visit, &w);
    td_walk_signal_value(image, signals, value_type, destination, copy_visit, &w);
}

// 'LAST_VALUE of a composite as a temporary value. The array form has only
// the layout: its leaves are packed one after another, each by its own
// signal's size.
struct pack_walk {
    signal_rec **table;
    uint8_t *out;
    // Bytes packed so far, which is also the offset of the next leaf; after the first walk it is
    // the total size.
    int32_t used;
    signal_stamp latest;
    // 0 while measuring and looking for the latest stamp, 1 while copying.
    int copy;
};

// Serves both walks of tick_last_value_array. Each walk must advance used in the same way, so null
// cells are skipped in both and take no room in the result.
static int pack_visit(const type_desc *, signal_rec **cell, const type_desc *, void *, void *u)
{
    pack_walk *w = (pack_walk *)u;
    signal_rec *e = *cell;
    if (!e)
        return 1;
    int32_t n = e->type->size;
    if (!w->copy) {
        if (stamp_later(e->last_event, w->latest))
            w->latest = e->last_event;
    } else if (w->out) {
        const signal_stamp &le = e->last_event;
        int at_latest = t64(le.time) == t64(w->latest.time) && le.delta == w->latest.delta;
        memcpy(w->out + w->used, at_latest ? e->last_value : e->value, (size_t)n);
    }
    w->used += n;
    return 1;
}

// The layout gives no value size, so a first walk adds up the sizes of the signals before anything
// is allocated. Leaves of 1 and 4 bytes need 5 bytes and land at offsets 0 and 1, with no padding
// between them.
void *tick_last_value_array(signal_rec **signals, const type_desc *layout)
{
    pack_walk w = {signals, nullptr, 0, {SIGNAL_NEVER_TIME, 0}, 0};
    walk_image(layout, signals, pack_visit, &w);
    // An array without leaves still gets one byte, so the request is never for zero bytes.
    w.out = (uint8_t *)temp_heap_alloc((uint32_t)(w.used > 0 ? w.used : 1));
    // The offset must return to 0 before the copying walk, or the leaves would be written past the
    // end of the block. The latest stamp is kept, as this walk compares against it.
    w.used = 0;
    w.copy = 1;
    walk_image(layout, signals, pack_visit, &w);
    return w.out;
}

// Unlike the array form, the result follows the member offsets of value_type, so any padding of
// the record is preserved.
void *tick_last_value_record(signal_rec **signals, const type_desc *value_type)
{
    void *out = temp_heap_alloc((uint32_t)(value_type->size > 0 ? value_type->size : 1));
    composite_last_value(signals, find_signal_td(value_type), out, value_type);
    return out;
}

// ------------------------------------------------------ driver images

// Signal copies of type descriptors, interned so that every signal of a
// type (and of an equal type) shares one layout. The table is made on
// first use; each entry keeps the descriptor it was asked for.
struct interned_td {
    type_desc *image;
    const type_desc *value_type;
    interned_td *next;
};
static interned_td **interned_tds = nullptr;

// Drops only the table pointer. The next find_signal_td makes a new table, and a type asked for
// again gets a new image, so image pointers from before and after a reset must not be compared.
void reset_signal_tds(void) { interned_tds = nullptr; }

// Arrays are spread by length, as they would otherwise crowd one bucket: length 8 goes to bucket
// 13, and lengths outside 0 to 99 share the last one. Equal types must always fall into the same
// bucket, so only fields that td_equal compares, directly or through the length, may be used here.
int signal_td_bucket(const type_desc *vt)
{
    switch (vt->kind) {
    case TD_ARRAY: {
        int32_t n = td_length(vt);
        return n >= 0 && n < 100 ? 5 + n : SIGNAL_TD_BUCKETS - 1;
    }
    case TD_RECORD: return 1;
    case TD_ENUM: return 2;
    case TD_INTEGER: return 3;
    case TD_FLOAT: return 4;
    default: return 0;
    }
}

// Gives 0 for an index out of range and before the table exists, and does not create the table.
int signal_td_bucket_length(int bucket)
{
    int n = 0;
    if (interned_tds && bucket >= 0 && bucket < SIGNAL_TD_BUCKETS)
        for (interned_td *i = interned_tds[bucket]; i; i = i->next)
            n++;
    return n;
}

// The element is compared by address, not by content: two arrays with the same bounds but separate
// element descriptors count as different and get separate images.
static int td_equal(const type_desc *a, const type_desc *b)
{
    return a == b || (a->kind == b->kind && a->direction == b->direction && a->size == b->size &&
                      a->left.i64 == b->left.i64 && a->right.i64 == b->right.i64 &&
                      a->resolution == b->resolution && a->element == b->element);
}

static type_desc *signal_copy(const type_desc *vt)
{
    type_desc *img = (type_desc *)core_nofree_alloc(sizeof(type_desc));
    if (vt->kind == TD_ARRAY) {
        *img = *vt;
        // The element's image is interned first because its size is the stride of the new array: 8
        // elements with 4-byte images make an image of 32 bytes.
        const type_desc *ie = find_signal_td((const type_desc *)vt->element);
        img->element = (void *)ie;
        img->size = td_length(vt) * ie->size;
    } else if (vt->kind == TD_RECORD) {
        *img = *vt;
        int32_t n = member_count(vt);
        const td_member *vm = (const td_member *)vt->element;
        td_member *im = (td_member *)core_nofree_alloc((size_t)(n > 0 ? n : 1) * sizeof(td_member));
        // Members are laid out afresh and closely packed, since the offsets of the value record do
        // not fit pointer cells. A scalar followed by an array of 3 scalars gets offsets 0 and 4
        // and a total size of 16.
        int32_t offset = 0;
        for (int32_t i = 0; i < n; i++) {
            im[i].name = vm[i].name;
            im[i].type = (type_desc *)find_signal_td(vm[i].type);
            im[i].offset = offset;
            offset += im[i].type->size;
        }
        img->element = im;
        img->size = offset;
    } else {
        // Every scalar type, whatever its width, becomes one pointer cell; the walkers treat this
        // kind as a leaf.
        img->kind = TD_SCALAR;
        img->size = 4;
    }
    return img;
}

const type_desc *find_signal_td(const type_desc *vt)
{
    // The buckets are read right after the allocation, so the allocator has to return zeroed
    // memory.
    if (!interned_tds)
        interned_tds =
            (interned_td **)core_nofree_alloc(SIGNAL_TD_BUCKETS * sizeof(interned_td *));
    interned_td **bucket = &interned_tds[signal_td_bucket(vt)];
    for (interned_td *i = *bucket; i; i = i->next)
        if (td_equal(i->value_type, vt))
            return i->image;
    type_desc *img = signal_copy(vt);
    interned_td *i = (interned_td *)core_nofree_alloc(sizeof(interned_td));
    i->image = img;
    // Only the pointer is stored and later compared through, so the descriptor must stay in place
    // and unchanged as long as the table is in use.
    i->value_type = vt;
    // The head is read after signal_copy, which may itself have added entries to this bucket. An
    // array of 4 arrays of 4 uses bucket 9 for both levels, and a head read earlier would lose the
    // inner entry.
    i->next = *bucket;
    *bucket = i;
    return img;
}

// ------------------------------------------------------ implicit processes

struct delayed_rec {
    driver_rec *driver;
    tvrTime64T delay;
    int32_t size;
    // Points at the prefix signal's own storage, not at a copy, so each run of the process sees
    // the value of that moment.
    void *prefix_value;
    uint8_t started;
};

struct quiet_stable_rec {
    driver_rec *driver;
    tvrTime64T time;
    uint8_t started;
};

struct transaction_rec {
    driver_rec *driver;
    uint8_t current;
    uint8_t started;
};

// Sets the driving value directly and schedules nothing. The source must hold at least as many
// bytes as the driver's type.
void set_driver_value(driver_rec *d, const void *value)
{
    memcpy(d->driving_value, value, (size_t)d->type->size);
}

// The first run takes over the prefix's value as it stands by then, which may differ from the one
// at creation, and writes it straight into the signal without a delay. Each later run schedules
// the current value after the delay; transport mode keeps pulses shorter than the delay.
static void delayed_signal_process(void *argument)
{
    delayed_rec *r = (delayed_rec *)argument;
    if (!r->started) {
        r->started = 1;
        memcpy(r->driver->signal->value, r->prefix_value, (size_t)r->size);
        return;
    }
    drive_sized_value(r->driver, r->prefix_value, t64(r->delay), DRIVE_TRANSPORT, 0);
}

// The first run only marks the start, since the signal was created TRUE and nothing has disturbed
// the prefix yet. Later runs drive FALSE now and TRUE after the time: with a time of 5, a wake-up
// at 10 gives FALSE at 10 and TRUE due at 15.
static void quiet_stable_process(void *argument)
{
    quiet_stable_rec *r = (quiet_stable_rec *)argument;
    if (!r->started) {
        r->started = 1;
        return;
    }
    const uint8_t f = 0, t = 1;
    drive_sized_value(r->driver, &f, 0, DRIVE_TRANSPORT_NOW, 0);
    drive_sized_value(r->driver, &t, t64(r->time), DRIVE_INSERT, 0);
}

// Each wake-up after the first inverts the value, so the signal has an event for every one: 0, 1,
// 0 and so on. The first run is not caused by the prefix and must not toggle.
static void transaction_process(void *argument)
{
    transaction_rec *r = (transaction_rec *)argument;
    if (!r->started) {
        r->started = 1;
        return;
    }
    r->current = (uint8_t)!r->current;
    drive_sized_value(r->driver, &r->current, 0, DRIVE_TRANSPORT_NOW, 0);
}

// A driver owned by the process: drivers take their owner from proc_desc.
static driver_rec *driver_for(process_rec *p, signal_rec *s, const void *initial)
{
    driver_rec *d = new_signal_driver(s, s->type, initial, nullptr);
    // new_signal_driver is not told about p, so the owner is replaced here, before the driver is
    // used.
    d->owner = p;
    return d;
}

// The process is made before its driver because the driver needs it as owner. The record is handed
// over still empty, so all its fields must be filled before the process first runs.
void create_delayed_element(signal_rec *implicit, signal_rec *prefix, int64_t delay)
{
    delayed_rec *r = (delayed_rec *)core_nofree_alloc(sizeof(delayed_rec));
    process_rec *p = new_process("<delayed>", delayed_signal_process, r, 1);
    r->driver = driver_for(p, implicit, prefix->value);
    r->delay = mk64(delay);
    r->size = prefix->type->size;
    r->prefix_value = prefix->value;
    // The driver and the signal both start with the prefix's value, so the delayed signal agrees
    // with its prefix until the first delayed change arrives.
    set_driver_value(r->driver, prefix->value);
    memcpy(implicit->value, prefix->value, (size_t)r->size);
    sensitize_process(p, prefix, 0);
}

// Keeps the bases of both pointer tables: a prefix cell found 12 bytes into its table is paired
// with the implicit cell 12 bytes into the other.
struct delayed_walk {
    signal_rec **implicit;
    signal_rec **prefix;
    int64_t delay;
};

static int delayed_visit(const type_desc *, signal_rec **cell, const type_desc *, void *, void *u)
{
    delayed_walk *w = (delayed_walk *)u;
    // The implicit array has the prefix's layout: the cell at the same
    // offset.
    signal_rec **implicit = (signal_rec **)((uint8_t *)w->implicit + ((uint8_t *)cell - (uint8_t *)w->prefix));
    create_delayed_element(*implicit, *cell, w->delay);
    return 1;
}

// Every leaf gets a process and a driver of its own, so a change in one element schedules that
// element alone.
void sig_delayed_elements(signal_rec **implicit, signal_rec **prefix, const type_desc *image,
                          int64_t delay)
{
    delayed_walk w = {implicit, prefix, delay};
    walk_image(image, prefix, delayed_visit, &w);
}

// Times arrive as an unsigned low word and a signed high word; the sign of the whole comes from
// the high word.
static inline int64_t words64(uint32_t lo, int32_t hi) { return t64(tvrTime64T{lo, hi}); }

void tarok_sig_delayed(uint32_t, signal_rec *implicit, signal_rec *prefix, uint32_t delay_lo,
                       int32_t delay_hi)
{
    create_delayed_element(implicit, prefix, words64(delay_lo, delay_hi));
}

void tarok_sig_delayed_array(uint32_t, uint32_t, signal_rec **implicit, const type_desc *image,
                             signal_rec **prefix, uint32_t delay_lo, int32_t delay_hi)
{
    sig_delayed_elements(implicit, prefix, image, words64(delay_lo, delay_hi));
}

// Takes a value type where the array form takes a ready signal image, so the image has to be
// looked up first; the pointer tables must be laid out by that image.
void tarok_sig_delayed_record(const type_desc *value_type, signal_rec **implicit,
                              signal_rec **prefix, uint32_t delay_lo, int32_t delay_hi)
{
    sig_delayed_elements(implicit, prefix, find_signal_td(value_type), words64(delay_lo, delay_hi));
}

struct sensitize_walk {
    process_rec *process;
    int activity;
};

static int sensitize_visit(const type_desc *, signal_rec **cell, const type_desc *, void *, void *u)
{
    sensitize_walk *w = (sensitize_walk *)u;
    if (*cell)
        sensitize_process(w->process, *cell, w->activity);
    return 1;
}

// A null image means that prefix points at a single cell. With an image, one process becomes
// sensitive to all leaves, because the attribute of a composite is one signal and not one per
// element.
static void sensitize_all(process_rec *p, signal_rec **prefix, const type_desc *image, int activity)
{
    sensitize_walk w = {p, activity};
    if (image)
        walk_image(image, prefix, sensitize_visit, &w);
    else
        sensitize_process(p, *prefix, activity);
}

// QUIET and STABLE differ only in sensitivity: activity 1 wakes the process on any transaction of
// the prefix, 0 only on a change of value. The implicit signal must be a one-byte boolean, as its
// value and driving value are set to TRUE through a byte pointer.
static void create_quiet_stable(signal_rec *implicit, signal_rec **prefix, const type_desc *image,
                                int64_t time, int activity)
{
    quiet_stable_rec *r = (quiet_stable_rec *)core_nofree_alloc(sizeof(quiet_stable_rec));
    process_rec *p = new_process(activity ? "<quiet>" : "<stable>", quiet_stable_process, r, 1);
    const uint8_t t = 1;
    r->driver = driver_for(p, implicit, &t);
    *(uint8_t *)implicit->value = 1;
    *(uint8_t *)implicit->driving_value = 1;
    r->time = mk64(time);
    set_process_priority(p, 1);
    sensitize_all(p, prefix, image, activity);
}

void create_quiet_signal(signal_rec *implicit, signal_rec **prefix, const type_desc *image,
                         int64_t time)
{
    create_quiet_stable(implicit, prefix, image, time, 1);
}

void create_stable_signal(signal_rec *implicit, signal_rec **prefix, const type_desc *image,
                          int64_t time)
{
    create_quiet_stable(implicit, prefix, image, time, 0);
}

// Sensitive to activity and not to events, as the signal must also toggle when the prefix is
// assigned the value it already has.
void create_transaction_signal(signal_rec *implicit, signal_rec **prefix, const type_desc *image)
{
    transaction_rec *r = (transaction_rec *)core_nofree_alloc(sizeof(transaction_rec));
    process_rec *p = new_process("<transaction>", transaction_process, r, 1);
    const uint8_t zero = 0;
    r->driver = driver_for(p, implicit, &zero);
    set_process_priority(p, 1);
    sensitize_all(p, prefix, image, 1);
}

// The time matters for QUIET and STABLE only. An unknown kind creates neither process nor driver.
static void sig_attr(signal_rec *implicit, signal_rec **prefix, const type_desc *image,
                     int64_t time, uint32_t kind)
{
    switch (kind) {
    case SIG_ATTR_QUIET:
        create_quiet_signal(implicit, prefix, image, time);
        break;
    case SIG_ATTR_STABLE:
        create_stable_signal(implicit, prefix, image, time);
        break;
    case SIG_ATTR_TRANSACTION:
        create_transaction_signal(implicit, prefix, image);
        break;
    default:
        break;
    }
}

void tarok_sig_attr(uint32_t, signal_rec *implicit, signal_rec *prefix, uint32_t time_lo,
                    int32_t time_hi, uint32_t kind)
{
    // The address of this local may be passed on because the cell is read during the call and the
    // table pointer is not stored.
    signal_rec *cell = prefix;
    // A prefix that has an element table is walked as a composite through its image type;
    // otherwise the null image selects the single cell above.
    const type_desc *image = prefix->elements ? prefix->image_type : nullptr;
    sig_attr(implicit, image ? prefix->elements : &cell, image, words64(time_lo, time_hi), kind);
}

void tarok_sig_attr_array(uint32_t, signal_rec *implicit, const type_desc *image,
                          signal_rec **prefix, uint32_t time_lo, int32_t time_hi, uint32_t kind)
{
    sig_attr(implicit, prefix, image, words64(time_lo, time_hi), kind);
}

void tarok_sig_attr_record(const type_desc *value_type, signal_rec *implicit, signal_rec **prefix,
                           uint32_t time_lo, int32_t time_hi, uint32_t kind)
{
    sig_attr(implicit, prefix, find_signal_td(value_type), words64(time_lo, time_hi), kind);
}

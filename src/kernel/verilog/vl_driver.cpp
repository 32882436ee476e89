// Drivers of Verilog nets and the net delays.
#include "kernel/verilog/vl_driver.h"

#include <cstring>

#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/wheel_state.h"
#include "kernel/verilog/vl_net_object.h"
#include "shared/vreg/vreg.h"

// Creates the drivers of Verilog nets, carries new values through them to the nets, and delays
// values on the nets themselves. Scalar and vector-bit drivers hold a strength byte picked from a
// four-entry drive table indexed 0, 1, z, x, while whole-net drivers hold the value as pairs of
// words. A driver is created and linked first, starts at x, and then receives values through the
// drive functions. Undelayed drives change the current value and queue the net for update; delayed
// ones park the value as pending and schedule an event. A delay on a net works later, on the
// resolved byte, through the hooks that vl_driver_bind installs.
vl_driver_counters vl_driver_stats;

vl_driver_source_rec *vl_driver_source(vl_driver_rec *driver)
{
    // A vector bit has no source of its own: all bits share the one in the header, and with it one
    // pending event. In a scalar driver the fields from owner onwards are read as the source
    // record, so their order there must match vl_driver_source_rec.
    if (driver->flags & VL_DRIVER_VECTOR_BIT)
        return &((vl_vector_bit *)driver)->header->source;
    return (vl_driver_source_rec *)&driver->owner;
}

static uint32_t type_width(const type_desc *type)
{
    if (!type)
        return 1;
    // A width of zero or less counts as one bit, so callers get at least one element to allocate
    // or walk.
    int32_t w = type->high.w.hi;
    return w > 0 ? (uint32_t)w : 1u;
}

// ---------------------------------------------------------------- linking

// The net bit a new driver makes StX: its trigger chain hears the "to x"
// change of the old value (128 when it was x already).
static void start_at_x(vl_net_rec *net)
{
    vl_strength old = net->value;
    net->value = net->driven = VL_STRENGTH_STX;
    // The delay target moves along with the value; otherwise vl_net_delay_pass would compare the
    // next resolved byte with the value from before the driver came.
    if (net->ext)
        net->ext->target = VL_STRENGTH_STX;
    if (old != VL_STRENGTH_STX && net->fanout)
        qv_actions(net->fanout, vl_net_transition(old, VL_STRENGTH_STX), net);
}

// Each split's two drivers: the flagged one, left on the net, stands for
// the new one, linked to the intermediate net. Made with the design, gone
// with it at a restart.
struct split_link {
    vl_driver_rec *flagged;
    vl_driver_rec *incoming;
    split_link *next;
};
static split_link *split_links;

// Finds the driver on the intermediate net by a linear search on the flagged driver's address.
// Returns null for a null driver or one that has not been split.
vl_driver_rec *vl_split_driver_of(const vl_driver_rec *driver)
{
    if (!driver || !(driver->flags & VL_DRIVER_SPLIT))
        return nullptr;
    for (split_link *l = split_links; l; l = l->next)
        if (l->flagged == driver)
            return l->incoming;
    return nullptr;
}

// The intermediate net of a split: a bare record whose trigger chain is the
// input trigger the flagged driver's owner keeps after that driver.
static vl_net_rec *split_net(vl_net_rec *net, vl_driver_rec *flagged, vl_driver_rec *incoming)
{
    vl_net_rec *mid = (vl_net_rec *)core_nofree_alloc(sizeof(vl_net_rec));
    mid->value = mid->driven = VL_STRENGTH_STX;
    mid->flags = VL_NET_INSERTED | VL_NET_NO_CHAIN;
    mid->owner = net->owner;
    mid->update_action = action_address(ACT_qvksVlInit);
    // The owner's word after its driver holds the input trigger.
    trigger_rec **input = (trigger_rec **)(flagged + 1);
    // The trigger is moved, not copied: the word is cleared below, so the chain hangs on the
    // intermediate net alone.
    mid->fanout = *input;
    *input = nullptr;
    vl_driver_source_rec *fs = vl_driver_source(flagged);
    vl_driver_source_rec *is = vl_driver_source(incoming);
    fs->owner = is->owner;
    memcpy(fs->drive, is->drive, sizeof fs->drive);
    // Entry 3 of the table just copied is x in the newcomer's strengths, the state in which a
    // newly linked driver starts.
    flagged->current = flagged->pending = fs->drive[3];
    // This flag makes the test in vl_link_driver fail from now on, so a flagged driver is split at
    // most once.
    flagged->flags |= VL_DRIVER_SPLIT;
    incoming->flags |= VL_DRIVER_ON_SPLIT_NET;
    split_link *l = (split_link *)core_nofree_alloc(sizeof(split_link));
    l->flagged = flagged;
    l->incoming = incoming;
    l->next = split_links;
    split_links = l;
    vl_driver_stats.splits++;
    return mid;
}

// Puts the driver at the head of the net's list and makes both start at x. Neither the slot nor
// the net it points to is replaced by a split; only this driver goes to the intermediate net.
void vl_link_driver(vl_net_rec **slot, vl_driver_rec *driver)
{
    vl_net_rec *net = *slot;
    vl_driver_rec *first = net->drivers;
    // Only the head of the list is tested. After a split, net means the intermediate record, so
    // all the steps below apply to that one and the original net keeps its value and its list.
    if (first && (first->flags & (VL_DRIVER_SPLIT_FLAG | VL_DRIVER_SPLIT)) == VL_DRIVER_SPLIT_FLAG)
        net = split_net(net, first, driver);
    driver->net = net;
    if (net->value != VL_STRENGTH_STX)
        start_at_x(net);
    else
        net->driven = VL_STRENGTH_STX;
    driver->current = driver->pending = vl_driver_source(driver)->drive[3];
    driver->next = net->drivers;
    net->drivers = driver;
    // A second driver: the net resolves by its type (that of the object
    // whose slot the net's record belongs to).
    if (driver->next) {
        // The type comes from the declaration behind the net's owner, and a net without one counts
        // as a plain wire. An intermediate net has the owner of the net it was split from.
        const vl_net_slot *owner = (const vl_net_slot *)net->owner;
        unsigned type = owner && owner->object && owner->object->decl ? vl_decl_full_type(owner->object->decl)
                                                                      : (unsigned)VL_NET_WIRE;
        vl_net_choose_resolution(net, type);
    }
}

// ---------------------------------------------------------------- creating

vl_driver_rec *vl_create_scalar_driver(vl_net_rec **slot, int strength0, int strength1, void *owner)
{
    vl_driver_rec *d = (vl_driver_rec *)core_nofree_alloc(sizeof(vl_driver_rec));
    d->owner = owner;
    // Strengths are cut to three bits, 0 to 7, before the drive table is built.
    vl_drive_bytes((unsigned)strength0 & 7u, (unsigned)strength1 & 7u, d->drive);
    vl_driver_stats.scalar_drivers++;
    // Without a net the driver is returned unlinked, and current stays unset until vl_link_driver
    // gives it the x byte.
    if (slot && *slot)
        vl_link_driver(slot, d);
    return d;
}

// Names the vector driver that vl_init_vector_driver fills next, since that call receives no
// driver. Creating another vector driver redirects it, so all link calls for one driver must come
// before the next creation.
static vl_vector_driver *last_vector_driver;

vl_vector_driver *vl_create_vector_driver(const type_desc *type, int strength0, int strength1, void *owner)
{
    uint32_t n = type_width(type);
    // The bits follow the header in the same block, so the size is the offset of the array plus n
    // elements.
    size_t bytes = offsetof(vl_vector_driver, bits) + n * sizeof(vl_vector_bit);
    vl_vector_driver *v = (vl_vector_driver *)core_nofree_alloc(bytes);
    v->count = n;
    v->source.owner = owner;
    vl_drive_bytes((unsigned)strength0 & 7u, (unsigned)strength1 & 7u, v->source.drive);
    for (uint32_t i = 0; i < n; i++) {
        v->bits[i].flags = VL_DRIVER_VECTOR_BIT;
        v->bits[i].header = v;
        v->bits[i].current = v->bits[i].pending = v->source.drive[3];
    }
    vl_driver_stats.vector_drivers++;
    last_vector_driver = v;
    return v;
}

// A bit array: two words per bit, the bit's net record first.
void vl_init_vector_driver(vl_net_rec ***bits, const type_desc *type)
{
    vl_vector_driver *v = last_vector_driver;
    if (!v || !bits)
        return;
    uint32_t n = type_width(type);
    vl_net_rec **slots = (vl_net_rec **)bits;
    // The linked count carries over between calls, so one driver can span several arrays: with 8
    // bits and two arrays of 4, the first call takes bits 0 to 3 and the second 4 to 7. An empty
    // slot still uses up its driver bit, which keeps positions aligned.
    for (uint32_t i = 0; i < n && v->linked < v->count; i++) {
        vl_net_rec **slot = &slots[2 * i];
        vl_vector_bit *b = &v->bits[v->linked++];
        if (*slot)
            vl_link_driver(slot, (vl_driver_rec *)b);
    }
}

vl_whole_driver_rec *vl_create_atomic_driver(vl_whole_net_rec **object, void *owner, int delayed)
{
    vl_whole_net_rec *net = object ? *object : nullptr;
    vl_whole_driver_rec *d = (vl_whole_driver_rec *)core_nofree_alloc(sizeof(vl_whole_driver_rec));
    d->owner = owner;
    d->net = net;
    uint32_t words = net ? vl_whole_words(net->width) : 1;
    // Mask of the used bits in the last word: width 40 gives 0xff. A multiple of 32 takes all
    // ones, because shifting a 32-bit value by 32 is undefined.
    uint32_t top = net && net->width % 32 ? (1u << (net->width % 32)) - 1u : ~0u;
    d->current = (uint32_t *)core_nofree_alloc(words * 8u);
    // Both words of a pair set to ones mean x in every bit; unused top bits stay 0 so that
    // comparisons with masked values work.
    for (uint32_t w = 0; w < words; w++)
        d->current[2 * w] = d->current[2 * w + 1] = w + 1 == words ? top : ~0u;
    if (delayed)
        d->pending = (uint32_t *)core_nofree_alloc(words * 8u);
    if (net) {
        d->next = net->drivers;
        net->drivers = d;
        // A lone driver can be copied to the net; from the second one on, the update has to
        // resolve the list.
        net->update_action = action_address(d->next ? ACT_qvksVlResolveAtomic : ACT_qvksVlUpdateAtomic);
    }
    vl_driver_stats.atomic_drivers++;
    return d;
}

// ---------------------------------------------------------------- driving

static inline unsigned bit_index(const vreg *v, uint32_t i)
{
    // Each 32 bits take two words, the low value bits first and then the high ones, giving 0, 1, 2
    // for z and 3 for x. Bit 37 is bit 5 of words 2 and 3.
    const uint32_t *w = (const uint32_t *)v + 2 * (i / 32);
    return ((w[0] >> (i % 32)) & 1u) | (((w[1] >> (i % 32)) & 1u) << 1);
}

// Keeps at most one event waiting per source, which gives inertial delay. With current 0 and delay
// 5, a 1 driven at time 10 is due at 15; a 0 at time 12 cancels it and equals current, so nothing
// is scheduled and the 2-tick pulse vanishes.
void vl_schedule_output(vl_driver_rec *driver, vl_strength b, uint32_t delay_lo, int32_t delay_hi)
{
    vl_driver_source_rec *s = vl_driver_source(driver);
    if (s->pending_event) {
        tvrTime64T at;
        event_time(s->pending_event, &at);
        int64_t target = t64(now) + (int64_t)(((uint64_t)(uint32_t)delay_hi << 32) | delay_lo);
        // The same due time needs no new event: the value is replaced in the driver and in the
        // event, which must agree.
        if (t64(at) == target) {
            driver->pending = b;
            s->pending_event->pending_value = b;
            return;
        }
        // The same value is already on its way and arrives sooner, so driving it again does not
        // postpone it.
        if (target > t64(at) && b == driver->pending)
            return;
        cancel_event(s->pending_event);
        s->pending_event = nullptr;
    }
    if (b == driver->current)
        return;
    schedule_vl_scalar_driver(driver, b, delay_lo, delay_hi);
}

static void queue_bit(vl_net_rec *net)
{
    if (net)
        vl_net_queue(net);
}

void vl_drive_scalar_no_delay(vl_driver_rec *driver, const vreg *value)
{
    vl_strength b = vl_driver_source(driver)->drive[bit_index(value, 0)];
    if (b == driver->current)
        return;
    driver->current = b;
    queue_bit(driver->net);
}

void vl_drive_scalar(vl_driver_rec *driver, const vreg *value, const vl_delay_rec *delay)
{
    unsigned i = bit_index(value, 0);
    vl_strength b = vl_driver_source(driver)->drive[i];
    tvrTime64T d = vl_delay_for_value(delay, i);
    vl_schedule_output(driver, b, d.lo, d.hi);
}

void vl_drive_vector_no_delay(vl_vector_driver *driver, const vreg *value)
{
    for (uint32_t i = 0; i < driver->count; i++) {
        vl_vector_bit *b = &driver->bits[i];
        vl_strength s = driver->source.drive[bit_index(value, i)];
        if (s != b->current) {
            // Pending follows current because vl_drive_vector compares new values with pending; a
            // stale one would hide or invent a change.
            b->current = b->pending = s;
            queue_bit(b->net);
        }
    }
}

// The whole vector moves with one event and one delay, chosen by the new value of bit 0. The new
// bytes wait in the bits' pending fields.
void vl_drive_vector(vl_vector_driver *driver, const vreg *value, const vl_delay_rec *delay)
{
    int changed = 0;
    for (uint32_t i = 0; i < driver->count; i++) {
        vl_vector_bit *b = &driver->bits[i];
        vl_strength s = driver->source.drive[bit_index(value, i)];
        if (s != b->pending) {
            b->pending = s;
            changed = 1;
        }
    }
    if (!changed)
        return;
    tvrTime64T d = vl_delay_for_value(delay, bit_index(value, 0));
    QvEvent *e = driver->source.pending_event;
    if (e) {
        tvrTime64T at;
        event_time(e, &at);
        // The event already falls on the right tick, and the bits it stands for were updated
        // above, so it can stay. Otherwise it is replaced: at time 20 with delay 5, an event due
        // at 23 is cancelled and a new one set for 25.
        if (t64(at) == t64(now) + t64(d))
            return;
        cancel_event(e);
        driver->source.pending_event = nullptr;
    }
    schedule_vl_vector_driver(driver, d.lo, d.hi);
}

void vl_whole_net_queue(vl_whole_net_rec *net)
{
    // A nonzero link marks a net that is already in the update list; linking it twice would break
    // the chain.
    if (!net || net->update_link)
        return;
    net->update_link = (vl_whole_net_rec *)signal_update_list;
    // The list was empty, so the append point moves to this net's link and later appends land
    // behind it.
    if (signal_update_append == &signal_update_list)
        signal_update_append = (signal_head **)&net->update_link;
    signal_update_list = (signal_head *)net;
}

static uint32_t top_mask(uint32_t width) { return width % 32 ? (1u << (width % 32)) - 1u : ~0u; }

void vl_drive_atomic_no_delay(vl_whole_driver_rec *driver, const vreg *value)
{
    vl_whole_net_rec *net = driver->net;
    uint32_t words = vl_whole_words(net->width), m = top_mask(net->width);
    const uint32_t *v = (const uint32_t *)value;
    int changed = 0;
    for (uint32_t w = 0; w < words; w++) {
        uint32_t a = v[2 * w], b = v[2 * w + 1];
        // Bits above the width are dropped before comparing, so leftovers in the value neither
        // count as a change nor reach the net.
        if (w + 1 == words)
            a &= m, b &= m;
        if (driver->current[2 * w] != a || driver->current[2 * w + 1] != b) {
            driver->current[2 * w] = a;
            driver->current[2 * w + 1] = b;
            changed = 1;
        }
    }
    if (changed)
        vl_whole_net_queue(net);
}

void vl_drive_atomic(vl_whole_driver_rec *driver, const vreg *value, const vl_delay_rec *delay)
{
    vl_whole_net_rec *net = driver->net;
    // The waiting event is dropped before the comparison, so a return to the current value leaves
    // nothing scheduled and the latest drive alone sets the due time.
    if (driver->pending_event) {
        cancel_event((QvEvent *)driver->pending_event);
        driver->pending_event = nullptr;
    }
    uint32_t words = vl_whole_words(net->width), m = top_mask(net->width);
    const uint32_t *v = (const uint32_t *)value;
    int same = 1;
    for (uint32_t w = 0; w < words && same; w++) {
        uint32_t a = v[2 * w], b = v[2 * w + 1];
        if (w + 1 == words)
            a &= m, b &= m;
        same = driver->current[2 * w] == a && driver->current[2 * w + 1] == b;
    }
    if (same)
        return;
    if (!driver->pending) {
        // A driver made without its pending buffer drives at once.
        vl_drive_atomic_no_delay(driver, value);
        return;
    }
    for (uint32_t w = 0; w < words; w++) {
        driver->pending[2 * w] = v[2 * w];
        driver->pending[2 * w + 1] = v[2 * w + 1];
    }
    driver->pending[2 * (words - 1)] &= m;
    driver->pending[2 * (words - 1) + 1] &= m;
    tvrTime64T d = vl_delay_for_value(delay, bit_index(value, 0));
    schedule_vl_atomic_driver(driver, d.lo, d.hi);
}

// ---------------------------------------------------------------- net delays

// The net's cell: its pending event, then its delay record.
struct vl_net_delay_cell {
    QvEvent *event;
    const vl_delay_rec *delay;
};

void vl_net_set_delay(vl_net_rec *net, const vl_delay_rec *delay)
{
    vl_net_ext *e = vl_net_extension(net);
    vl_net_delay_cell *c = (vl_net_delay_cell *)core_nofree_alloc(sizeof(vl_net_delay_cell));
    c->delay = delay;
    // The extension points at the event field, and cell_of casts that address back to the cell, so
    // event must stay the first member.
    e->delay_cell = (void **)&c->event;
    e->target = net->value;
}

static vl_net_delay_cell *cell_of(vl_net_rec *net) { return (vl_net_delay_cell *)net->ext->delay_cell; }

// Returns the byte the net takes now and remembers v as the target. With a rise delay of 3, a net
// at 0 that resolves to 1 at time 10 stays at 0; the event at 13 clears the cell and queues the
// net, and the next pass, finding v equal to the target and no event, returns 1.
vl_strength vl_net_delay_pass(vl_net_rec *net, vl_strength v)
{
    vl_net_ext *e = net->ext;
    vl_net_delay_cell *c = cell_of(net);
    // A decayed net takes its byte without delay.
    if (net->flags & VL_NET_DECAYED) {
        e->target = v;
        return v;
    }
    // An unchanged target keeps its event and due time; until that event runs the net holds its
    // old value.
    if (v == e->target)
        return c->event ? net->value : e->target;
    vl_strength previous = e->target;
    int was_pending = c->event != nullptr;
    tvrTime64T d = vl_delay_for_value(c->delay, vl_value_of(v));
    e->target = v;
    if (c->event) {
        cancel_event(c->event);
        c->event = nullptr;
    }
    if (t64(d) == 0)
        return v;
    QvEvent *ev = alloc_event(action_address(ACT_qvkeNETDELAY), net);
    ev->long_delay = nullptr;
    c->event = ev;
    schedule_event_delay(ev, d.lo, d.hi);
    // If an earlier change was still waiting, its target never reached the net, so the net's
    // actual value is the one to hold.
    return was_pending ? net->value : previous;
}

void vl_net_delay_event(vl_net_rec *net)
{
    // The cell must be cleared before the net is updated, or vl_net_delay_pass would take the
    // delay as still running and hold the old value.
    if (net->ext && net->ext->delay_cell)
        *net->ext->delay_cell = nullptr;
    vl_net_queue(net);
}

void vl_net_charge_decay_event(vl_net_rec *net) { vl_charge_decay_event(net); }

// The net code hands a resolved byte to the delay: the byte the net takes
// now is propagated, the delayed one arrives with the event.
static void net_delay_hook(vl_net_rec *net, vl_strength b) { vl_net_propagate(net, vl_net_delay_pass(net, b)); }

static void schedule_decay_hook(vl_net_rec *net, tvrTime64T after)
{
    vl_net_ext *e = vl_net_extension(net);
    // A net without a delay gets a cell with a null record, just to have a place for the event;
    // such a record means zero delay.
    if (!e->delay_cell)
        vl_net_set_delay(net, nullptr);
    vl_net_delay_cell *c = cell_of(net);
    // Decay and net delay share the one event field, so scheduling either cancels the other.
    if (c->event)
        cancel_event(c->event);
    QvEvent *ev = alloc_event(action_address(ACT_qvkeCHARGEDECAY), net);
    ev->long_delay = nullptr;
    c->event = ev;
    schedule_event_delay(ev, after.lo, after.hi);
}

// ---------------------------------------------------------------- binding

static void store_scalar(void *driver, uint8_t value, QvEvent *event)
{
    vl_driver_rec *d = (vl_driver_rec *)driver;
    d->pending = value;
    event->pending_value = value;
    // Kept in the source, where vl_schedule_output looks for an event to reuse or cancel.
    vl_driver_source(d)->pending_event = event;
}

static void store_event(void *driver, QvEvent *event)
{
    // Vector and whole-net drivers: the action tells which record it is.
    if (event->action == action_address(ACT_qvkeVlVectorDriver))
        ((vl_vector_driver *)driver)->source.pending_event = event;
    else
        ((vl_whole_driver_rec *)driver)->pending_event = event;
}

// Connects the scheduler and the net code to the static functions here. The restart reset leaves
// these hooks in place.
void vl_driver_bind(void)
{
    vl_schedule_hooks.store_scalar = store_scalar;
    vl_schedule_hooks.store_event = store_event;
    vl_net_hooks.net_delay = net_delay_hook;
    vl_net_hooks.schedule_charge_decay = schedule_decay_hook;
}

void vl_driver_restart_reset(void)
{
    vl_driver_stats = vl_driver_counters{};
    // Both pointers lead into records of the old design, so they are dropped without freeing
    // anything; a kept one could link or find drivers that are gone.
    last_vector_driver = nullptr;
    split_links = nullptr;
}

// Multi-source interconnect delays: the destination records, their
// sources, and the choice of source and delay when the merging net
// changes.
#include "kernel/verilog/vl_mitd.h"

#include <cstddef>
#include <cstring>

#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/kernel_run.h"
#include "kernel/core/triggers.h"
#include "kernel/core/wheel_state.h"
#include "kernel/verilog/vl_delay.h"
#include "kernel/verilog/vl_driver.h"
#include "kernel/verilog/vl_net_object.h"
#include "shared/vreg/vl_strength.h"

// Delays a destination net by an amount that depends on which of its sources changed last. The
// destination's former drivers move to a merging net; sources drive that net through drivers of
// their own or through an existing carrier, and the record's output drives the destination. A
// change of the merging net reaches vl_mitd_event, which picks a source by its trigger's time
// stamp and schedules the output with that source's delay. Two lists shared by these functions
// find existing destinations and separated drivers, so repeated requests reuse them until the
// reset. vl_mitd_bind must run before events can arrive through the hook.
static_assert(offsetof(vl_mitd_rec, out) == 0, "the destination's trigger heads its record");
// insert_trigger receives the trigger's address with the size of the whole source record, which
// fits because the trigger comes first.
static_assert(offsetof(vl_mitd_source, trigger) == 0);
static_assert(sizeof(vl_driver_rec) == sizeof(vl_kdriver));

// The destinations made so far, newest first.
struct mitd_node {
    mitd_node *next;
    vl_mitd_rec *mitd;
};
static mitd_node *mitds = nullptr;

// The primitive outputs moved to nets of their own, with the followers
// driving their old nets.
struct separated_node {
    separated_node *next;
    vl_driver_rec *driver;
    vl_mitd_source *follower;
};
static separated_node *separated = nullptr;

// A source trigger that has not fired has no stamp.
static constexpr uint32_t NO_STAMP_LO = 0xFFFFFFFFu;
static constexpr int32_t NO_STAMP_HI = -1;
// Both halves are set to all ones, since a zeroed stamp would read as a real change at time 0.
static void clear_stamp(vl_mitd_source *s)
{
    s->trigger.time_lo = NO_STAMP_LO;
    s->trigger.time_hi = NO_STAMP_HI;
}

static inline unsigned code(uint8_t b) { return b & 3u; }
// The index is old value * 4 + new value, so 0 to 1 uses slot 1 and x to 0 uses slot 12. A source
// with no delay record counts as delay 0.
static int64_t delay_of(const vl_mitd_source *s, unsigned i)
{
    return s->delays ? t64(vl_delay_slots(s->delays)[i & 15]) : 0;
}
// A source's last change; one that never changed (a change at time 0 is
// a change) counts as changing now.
static int64_t stamp_of(const vl_mitd_source *s)
{
    if (s->trigger.time_lo == NO_STAMP_LO && s->trigger.time_hi == NO_STAMP_HI)
        return t64(now);
    // The high half passes through an unsigned type so that no sign bits spread before the shift.
    // High 1 and low 5 give 4294967301.
    return (int64_t)(((uint64_t)(uint32_t)s->trigger.time_hi << 32) | s->trigger.time_lo);
}

void vl_mitd_event(vl_mitd_rec *m, uint8_t v)
{
    const vl_driver_rec *d = &m->out.driver;
    // The transition starts from the value the output shows now when alt_delays is set, otherwise
    // from the value last scheduled for it.
    uint8_t old = vl_path_switches.alt_delays ? d->current : d->pending;
    unsigned i = code(old) * 4 + code(v);
    // The source that changed last; on equal stamps the smaller delay.
    const vl_mitd_source *best = nullptr;
    int64_t best_t = 0, best_d = 0;
    for (const vl_mitd_source *s = m->sources; s; s = s->next) {
        int64_t st = stamp_of(s), dl = delay_of(s, i);
        // Sources stamped 90 with delay 1, 100 with delay 5 and 100 with delay 3 give the last
        // one. If stamp and delay both tie, the source nearer the head of the list stays, which is
        // the one added later.
        if (!best || st > best_t || (st == best_t && dl < best_d)) {
            best = s;
            best_t = st;
            best_d = dl;
        }
    }
    vl_pulse_limits l = {};
    if (best)
        l = {best->delays, best->reject, best->error, m->file, m->line, m->port ? m->port : "", nullptr};
    // With no sources there are no limits to pass, and the change is scheduled from now with delay
    // 0.
    vl_path_schedule(&m->out, best ? &l : nullptr, vl_path_switches.transport_int, v, i,
                     best ? best_t : t64(now), best ? best_d : 0);
}

// Finds the record of a destination net or builds it. An existing record keeps the file, line and
// port of the call that made it.
static vl_mitd_rec *destination_of(vl_net_rec **destination, vl_net_rec **merging, const char *file, int line,
                                   const char *port)
{
    vl_net_rec *dnet = *destination;
    for (mitd_node *n = mitds; n; n = n->next)
        if (n->mitd->out.driver.net == dnet)
            return n->mitd;
    vl_net_rec *mnet = *merging;
    // What drove the destination drives the merging net.
    vl_driver_rec *last = nullptr;
    // The walk gives each driver its new net and finds the tail, so the chain can be joined whole
    // in front of the merging net's drivers: A, B before C becomes A, B, C.
    for (vl_driver_rec *k = dnet->drivers; k; k = k->next) {
        k->net = mnet;
        last = k;
    }
    if (last) {
        last->next = mnet->drivers;
        mnet->drivers = dnet->drivers;
        dnet->drivers = nullptr;
        // Two or more drivers now meet on the merging net, so it needs a resolution.
        if (mnet->drivers->next)
            vl_net_choose_resolution(mnet, VL_NET_WIRE);
    }
    vl_mitd_rec *m = static_cast<vl_mitd_rec *>(core_nofree_alloc(sizeof(vl_mitd_rec)));
    memset(m, 0, sizeof *m);
    m->file = file;
    m->line = line;
    m->port = port;
    m->out.behind = mnet;
    vl_drive_bytes(6, 6, m->out.driver.drive);
    m->out.driver.owner = m;
    // Made while the simulation runs: the destination's readers must not
    // see the x a new driver starts with; it keeps its value until the
    // merging net changes.
    trigger_rec *readers = dnet->fanout;
    uint8_t held = dnet->value;
    if (signals_initialised)
        dnet->fanout = nullptr;
    vl_link_driver(destination, &m->out.driver);
    if (signals_initialised) {
        dnet->fanout = readers;
        // Net and driver are set to the same held value, so the next event computes its transition
        // from what the readers last saw.
        dnet->value = dnet->driven = held;
        m->out.driver.current = m->out.driver.pending = held;
    }
    m->out.action = action_address(ACT_qvktVlMITDDst);
    // The output listens on the merging net while its driver feeds the destination, which makes
    // the record the delayed link between the two.
    insert_trigger(&mnet->fanout, sizeof(vl_path_output), reinterpret_cast<trigger_rec *>(&m->out));
    mitd_node *n = static_cast<mitd_node *>(core_nofree_alloc(sizeof *n));
    n->mitd = m;
    n->next = mitds;
    mitds = n;
    return m;
}

// Each accepted call adds a new source; unlike vl_mitd_add_follower, it does not look for an
// earlier one. A source equal to the destination is refused, as the net would feed itself.
vl_mitd_source *vl_mitd_add_source(vl_net_rec **destination, vl_net_rec **merging, vl_net_rec *source,
                                   vl_delay_rec *delays, int64_t *reject, int64_t *error, const char *file,
                                   int line, const char *port)
{
    if (!destination || !*destination || !merging || !*merging || !source || source == *destination)
        return nullptr;
    vl_mitd_rec *m = destination_of(destination, merging, file, line, port);
    vl_mitd_source *s = static_cast<vl_mitd_source *>(core_nofree_alloc(sizeof(vl_mitd_source)));
    memset(s, 0, sizeof *s);
    s->delays = delays;
    s->reject = reject;
    s->error = error;
    s->mitd = m;
    vl_drive_bytes(6, 6, s->driver.drive);
    s->driver.owner = s;
    vl_link_driver(merging, &s->driver);
    // The source's value as it stands now; its changes follow by the trigger.
    s->driver.current = s->driver.pending = source->value;
    s->from = source;
    // Until its trigger fires, the source ranks as changing now in vl_mitd_event.
    clear_stamp(s);
    s->trigger.driver = reinterpret_cast<vl_kdriver *>(&s->driver);
    s->trigger.action = action_address(ACT_qvktVlMITDSrc);
    insert_trigger(&source->fanout, sizeof(vl_mitd_source), reinterpret_cast<trigger_rec *>(&s->trigger));
    s->next = m->sources;
    m->sources = s;
    return s;
}

// The source gets no driver of its own on the merging net: its trigger points at the carrier, and
// its embedded driver stays zeroed. A repeated call with the same source and key returns the first
// record.
vl_mitd_source *vl_mitd_add_follower(vl_net_rec **destination, vl_net_rec **merging, vl_net_rec *source,
                                     const void *key, vl_driver_rec *carrier, vl_delay_rec *delays,
                                     int64_t *reject, int64_t *error, const char *file, int line,
                                     const char *port)
{
    if (!destination || !*destination || !merging || !*merging || !source || !carrier || source == *destination)
        return nullptr;
    vl_net_rec *dnet = *destination;
    bool made = true;
    // This must be settled before destination_of runs, because that call adds the missing record
    // and the destination would then look old.
    for (mitd_node *n = mitds; n; n = n->next)
        made = made && n->mitd->out.driver.net != dnet;
    vl_mitd_rec *m = destination_of(destination, merging, file, line, port);
    for (vl_mitd_source *s = m->sources; s; s = s->next)
        if (s->from == source && s->key == key)
            return s;
    if (made && signals_initialised) {
        // Made while the simulation runs: the merging net holds what the
        // carrier drives.
        vl_net_rec *mnet = m->out.behind;
        carrier->current = carrier->pending = source->value;
        mnet->value = mnet->driven = source->value;
        mnet->flags2 |= VL_NET_INITIALISED;
    }
    vl_mitd_source *s = static_cast<vl_mitd_source *>(core_nofree_alloc(sizeof(vl_mitd_source)));
    memset(s, 0, sizeof *s);
    s->delays = delays;
    s->reject = reject;
    s->error = error;
    s->mitd = m;
    s->from = source;
    s->key = key;
    clear_stamp(s);
    s->trigger.driver = reinterpret_cast<vl_kdriver *>(carrier);
    s->trigger.action = action_address(ACT_qvktVlMITDSrc);
    insert_trigger(&source->fanout, sizeof(vl_mitd_source), reinterpret_cast<trigger_rec *>(&s->trigger));
    s->next = m->sources;
    m->sources = s;
    return s;
}

// Maps a follower's embedded driver back to the driver it stands in for. A driver that is no
// follower, or null, gives null.
vl_driver_rec *vl_mitd_followed(const vl_driver_rec *d)
{
    for (separated_node *n = separated; n && d; n = n->next)
        if (&n->follower->driver == d)
            return n->driver;
    return nullptr;
}

vl_net_rec *vl_mitd_separate(vl_driver_rec *d)
{
    if (!d || !d->net)
        return nullptr;
    // Asking again, with either the driver or its follower, returns the net made the first time,
    // so a driver is not separated twice.
    for (separated_node *n = separated; n; n = n->next)
        if (n->driver == d || &n->follower->driver == d)
            return n->driver->net;
    vl_net_rec *net = d->net;
    vl_net_slot *owner = (vl_net_slot *)net->owner;
    vl_net_object *object = owner ? owner->object : nullptr;
    if (!object)
        return nullptr;
    vl_net_object *behind = vl_insert_net(object);
    // The new net is taken at the same slot position in the inserted object as the old net has in
    // its own: slot 3 stays slot 3.
    vl_net_rec *own = vl_net_slots(behind)[owner - vl_net_slots(object)].net;
    // The follower takes the driver's place in the old net's list, with its
    // value, so the old net resolves as before.
    vl_mitd_source *f = static_cast<vl_mitd_source *>(core_nofree_alloc(sizeof(vl_mitd_source)));
    memset(f, 0, sizeof *f);
    f->driver.net = net;
    // The link is copied before the driver's own next is cleared below, or the rest of the old
    // list would be lost.
    f->driver.next = d->next;
    f->driver.current = f->driver.pending = d->current;
    f->driver.owner = d->owner;
    memcpy(f->driver.drive, d->drive, sizeof f->driver.drive);
    // Walking the links rather than the records lets the head and a middle element be replaced the
    // same way.
    for (vl_driver_rec **at = &net->drivers; *at; at = &(*at)->next)
        if (*at == d) {
            *at = &f->driver;
            break;
        }
    d->net = own;
    d->next = nullptr;
    own->drivers = d;
    own->value = own->driven = d->current;
    if (signals_initialised) {
        own->flags2 |= VL_NET_INITIALISED;
        vl_net_select_update(own);
    }
    f->from = own;
    f->key = d;
    clear_stamp(f);
    f->trigger.driver = reinterpret_cast<vl_kdriver *>(&f->driver);
    f->trigger.action = action_address(ACT_qvktVlMITDSrc);
    // Changes of the moved driver now show on its own net first, and this trigger carries them to
    // the follower on the old net. The follower belongs to no destination, so its mitd stays null.
    insert_trigger(&own->fanout, sizeof(vl_mitd_source), reinterpret_cast<trigger_rec *>(&f->trigger));
    separated_node *n = static_cast<separated_node *>(core_nofree_alloc(sizeof *n));
    n->driver = d;
    n->follower = f;
    n->next = separated;
    separated = n;
    return own;
}

vl_mitd_source *vl_mitd_source_of(vl_mitd_rec *m, const void *key)
{
    for (vl_mitd_source *s = m ? m->sources : nullptr; s; s = s->next)
        if (s->key == key)
            return s;
    return nullptr;
}

vl_mitd_rec *vl_mitd_multisource(vl_net_rec **destination, vl_net_rec **merging, vl_net_rec *net,
                                 vl_driver_rec *carrier, const char *file, int line, const char *port)
{
    if (!destination || !*destination || !merging || !*merging || !net || !carrier || net == *destination)
        return nullptr;
    // A destination that already has a record is returned as it is, with no sources added and the
    // carrier left in place.
    for (mitd_node *n = mitds; n; n = n->next)
        if (n->mitd->out.driver.net == *destination)
            return n->mitd;
    vl_mitd_rec *m = destination_of(destination, merging, file, line, port);
    vl_net_rec *mnet = m->out.behind;
    // The carrier follows the whole net: it leaves the merging net for a
    // net of its own that nothing reads.
    for (vl_driver_rec **at = &mnet->drivers; *at; at = &(*at)->next)
        if (*at == carrier) {
            *at = carrier->next;
            break;
        }
    vl_net_rec *idle = static_cast<vl_net_rec *>(core_nofree_alloc(sizeof(vl_net_rec)));
    memset(idle, 0, sizeof *idle);
    idle->value = idle->driven = carrier->current;
    idle->flags = VL_NET_INSERTED | VL_NET_NO_CHAIN;
    idle->owner = mnet->owner;
    idle->update_action = action_address(ACT_qvksVlInit);
    carrier->net = idle;
    carrier->next = nullptr;
    idle->drivers = carrier;
    // Each driver of the net, on its own net, drives the merging net.
    int count = 0;
    for (vl_driver_rec *d = net->drivers; d; d = d->next)
        count++;
    vl_driver_rec **list = static_cast<vl_driver_rec **>(core_nofree_alloc((count ? count : 1) * sizeof(void *)));
    count = 0;
    // The drivers are copied to an array first, because vl_mitd_separate swaps followers into this
    // list and clears the next link of the driver it moves.
    for (vl_driver_rec *d = net->drivers; d; d = d->next)
        list[count++] = d;
    for (int k = 0; k < count; k++) {
        // If the net was separated earlier, its list holds followers. The key is the real driver
        // in both cases, so vl_mitd_source_of can find the source by it.
        vl_driver_rec *g = vl_mitd_followed(list[k]);
        if (!g)
            g = list[k];
        vl_net_rec *own = vl_mitd_separate(list[k]);
        if (!own)
            continue;
        vl_mitd_source *s = static_cast<vl_mitd_source *>(core_nofree_alloc(sizeof(vl_mitd_source)));
        memset(s, 0, sizeof *s);
        s->mitd = m;
        s->from = own;
        s->key = g;
        clear_stamp(s);
        vl_drive_bytes(6, 6, s->driver.drive);
        s->driver.owner = s;
        // The source is linked by hand here, so the choice of resolution waits until the whole
        // driver list is in place.
        s->driver.net = mnet;
        s->driver.current = s->driver.pending = own->value;
        s->driver.next = mnet->drivers;
        mnet->drivers = &s->driver;
        s->trigger.driver = reinterpret_cast<vl_kdriver *>(&s->driver);
        s->trigger.action = action_address(ACT_qvktVlMITDSrc);
        insert_trigger(&own->fanout, sizeof(vl_mitd_source), reinterpret_cast<trigger_rec *>(&s->trigger));
        s->next = m->sources;
        m->sources = s;
    }
    if (signals_initialised) {
        // Made while the simulation runs: the merging net holds what the
        // sources drive, the net's value.
        mnet->value = mnet->driven = net->value;
        mnet->flags2 |= VL_NET_INITIALISED;
    }
    // The merging net resolves as the net did (an inserted net chooses no
    // resolution of its own).
    const vl_net_slot *owner = (const vl_net_slot *)net->owner;
    unsigned type = owner && owner->object && owner->object->decl ? vl_decl_full_type(owner->object->decl)
                                                                  : (unsigned)VL_NET_WIRE;
    if (mnet->drivers && mnet->drivers->next)
        vl_net_extension(mnet)->resolve = vl_resolve_function_for(type);
    // This comes last, once the drivers, the value, the initialised flag and the resolve function
    // are set.
    if (signals_initialised)
        vl_net_select_update(mnet);
    return m;
}

void vl_mitd_bind(void)
{
    vl_tchk_hooks.mitd_event = [](void *data, uint8_t value) {
        // The hook receives the address of the driver inside the output. Stepping back by its
        // offset gives the output, which is also the record's address because the output comes
        // first.
        vl_mitd_event(reinterpret_cast<vl_mitd_rec *>(static_cast<char *>(data) - offsetof(vl_path_output, driver)),
                      value);
    };
}

// Drops the two list heads and leaves records, nets and triggers untouched, so later requests
// build new records.
void vl_mitd_reset(void)
{
    mitds = nullptr;
    separated = nullptr;
}

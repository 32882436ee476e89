// Specify paths: creation, the choice of path and delay when the value
// behind an output changes, and pulse handling with reject and error limits.
#include "kernel/verilog/vl_path.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/signals.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/triggers.h"
#include "kernel/core/vl_tchk_actions.h"
#include "kernel/core/wheel_state.h"
#include "kernel/verilog/vl_delay.h"
#include "kernel/verilog/vl_driver.h"
#include "kernel/verilog/vl_net_object.h"
#include "shared/base/messages.h"
#include "shared/base/type_desc.h"

// The callback set in vl_path_bind gets the address of a trigger's data and subtracts the offset
// of the driver to find the output, so the driver must begin exactly where that data does.
static_assert(offsetof(vl_path_output, driver) == offsetof(trigger_rec, data));
static_assert(offsetof(vl_path_rec, scope) == 4 && offsetof(vl_path_rec, sibling) == 8,
              "parent and next sibling where a hierarchy node has them");
static_assert(offsetof(vl_path_output, pending) - offsetof(vl_path_output, driver) ==
              offsetof(vl_kpath_driver, pending));

vl_path_switches_t vl_path_switches = {1, 1, 0, 0, 0, 1, 0, -1.0, -1.0};
uint32_t vl_path_count = 0;

static void *no_scope(void) { return nullptr; }
static const char *no_file(void *) { return ""; }
static void plain_error(const char *text) { rt_report(SEV_ERROR, "%s\n", text); }
static void plain_name(void *, const vl_net_rec *net, char *out, int size)
{
    // The net's owner is its slot in the object's bit array, so the distance from the start of the
    // array is the bit number for the suffix.
    const vl_net_slot *slot = net ? static_cast<const vl_net_slot *>(net->owner) : nullptr;
    const vl_net_object *o = slot ? slot->object : nullptr;
    char suffix[24] = "";
    if (o)
        vl_net_bit_suffix(o, (uint32_t)(slot - vl_net_slots(const_cast<vl_net_object *>(o))), suffix,
                          sizeof suffix);
    snprintf(out, (size_t)size, "%s%s", o && o->decl && o->decl->name ? o->decl->name : "", suffix);
}
static void link_parent_only(void *scope, void *node) { static_cast<vl_path_rec *>(node)->scope = scope; }
vl_path_hooks_t vl_path_hooks = {no_scope, no_file, plain_error, link_parent_only, vl_path_set_pulsere, plain_name};

static inline int64_t now64(void) { return t64(now); }
static inline unsigned code(uint8_t b) { return b & 3u; }
static inline int line_of(const vl_path_rec *p) { return p->descriptor ? (int)p->descriptor[2] : 0; }
static inline int is_ifnone(const vl_path_rec *p) { return p->descriptor && p->descriptor[8]; }
static int64_t delay_of(const vl_path_rec *p, unsigned i)
{
    // Delay tables have 16 entries, indexed by old code * 4 + new code: a change from 0 to 1 uses
    // entry 1, from 1 to 0 entry 4. A path without delays counts as zero delay.
    return p->delays ? t64(vl_delay_slots(p->delays)[i & 15]) : 0;
}
static uint32_t width(const type_desc *t)
{
    int32_t w = t ? td_width(t) : 1;
    return w > 0 ? (uint32_t)w : 1u;
}

// ---------------------------------------------------------------- pending transactions

static waveform *new_node(int64_t time, uint8_t value)
{
    waveform *w = alloc_waveform(1);
    w->time = mk64(time);
    *static_cast<uint8_t *>(w->value) = value;
    w->next = w->prev = nullptr;
    return w;
}

static void free_from(waveform *w)
{
    // Frees the node given and everything after it. The caller must clear its own link to the
    // node, which would otherwise dangle.
    while (w) {
        waveform *n = w->next;
        free_waveform_byte(w);
        w = n;
    }
}

// Withdraws the output's pending transition: the scheduled value becomes
// the current one.
static void cancel_pending(vl_path_output *po)
{
    // List, event and pending value have to go together: vl_path_schedule takes a non-null event
    // to mean that a transition is under way, and later delay choices read the pending value.
    free_from(po->pending);
    po->pending = nullptr;
    if (po->driver.pending_event) {
        cancel_event(static_cast<QvEvent *>(po->driver.pending_event));
        po->driver.pending_event = nullptr;
    }
    po->driver.pending = po->driver.current;
}

void vl_store_path_pulse_event(void *record, uint8_t value, QvEvent *event)
{
    vl_driver_rec *d = static_cast<vl_driver_rec *>(record);
    (void)value;
    // Keeping the event on the driver lets cancel_pending withdraw it and vl_path_pulse_error read
    // its time.
    d->pending_event = event;
}

static uint8_t x_byte(const vl_path_output *po) { return po->driver.drive[3]; }

static int64_t limits_delay(const vl_pulse_limits *l, unsigned i)
{
    return l->delays ? t64(vl_delay_slots(l->delays)[i & 15]) : 0;
}

// The pulse step shared with interconnects: 1 with a new delay in *delay
// when the caller must work out the due time again (only after pending
// transactions were discarded, so that its loop ends), 0 when the
// transition is handled.
int vl_path_pulse_error(vl_path_output *po, const vl_pulse_limits *l, uint8_t v, unsigned i, int64_t t,
                        int64_t *delay)
{
    // The caller must have a pending event, since its time is read at once. Here t is the due time
    // of the new transition and pt that of the first pending one.
    QvEvent *pe = static_cast<QvEvent *>(po->driver.pending_event);
    tvrTime64T at;
    event_time(pe, &at);
    int64_t pt = t64(at);
    // t - pt is the length of the pulse between the two transitions, and it is swallowed when
    // shorter than the reject limit. With t = 10 and reject 3, r is 7: a transition pending at 8
    // is withdrawn, one at 7 stays. The new delay is then looked up from the current value, since
    // the pending one will not be reached.
    int64_t r = l->reject ? t - l->reject[i] : t;
    if (r < pt) {
        cancel_pending(po);
        *delay = limits_delay(l, code(po->driver.current) * 4 + code(v));
        return 1;
    }
    // Without an error table e equals r, so a transaction inside the window below is always
    // dropped and never turned into an error.
    int64_t e = l->error ? t - l->error[i] : r;
    // The list is started only when a second transition joins the first. Until then the event and
    // the driver's pending value describe it fully, so the first node is built from those two.
    if (!po->pending) {
        po->pending = new_node(pt, po->driver.pending);
        pe->action = action_address(ACT_qvkeVlPathPulse);
    }
    // The list is in time order, and this finds the last transaction before t. Those at t or later
    // are overtaken by the new transition and are dropped.
    waveform *found = po->pending;
    for (waveform *w = po->pending->next; w && t64(w->time) < t; w = w->next)
        found = w;
    if (found->next) {
        free_from(found->next);
        found->next = nullptr;
        uint8_t fv = *static_cast<uint8_t *>(found->value);
        if (v == fv) {
            po->driver.pending = v;
            return 0;
        }
        // The new transition now starts from the value left at the end of the list, so its delay
        // is looked up again. With alt_delays the lookup starts from the driver's current value,
        // which the dropping doesn't change, and the delay stands.
        if (!vl_path_switches.alt_delays) {
            *delay = limits_delay(l, code(fv) * 4 + code(v));
            return 1;
        }
    }
    if (e < t64(found->time)) {
        // The pulse is shorter than the error limit.
        waveform *n = po->pending;
        // n becomes the first transaction inside the error window. Take t = 20, error 5 and
        // transactions at 12 and 17: e is 15 and n is the one at 17. With reject 4, r is 16, which
        // is before 17, so that transaction is dropped; with reject 2, r is 18 and it becomes an
        // error.
        while (n && !(t64(n->time) > e))
            n = n->next;
        if (n && n != po->pending && r < t64(n->time)) {
            found = n->prev;
            free_from(n);
            found->next = nullptr;
        } else if (n && code(*static_cast<uint8_t *>(n->value)) != 3) {
            // A transaction that already has code 3 is left as it is, so it isn't reported again.
            if (vl_path_switches.pulse_msg) {
                if (l->port) {
                    rt_report(SEV_WARNING, "%s(%d): path pulse error on port %s\n", l->file ? l->file : "",
                              l->line, l->port);
                } else {
                    // Room for any path the hierarchy can build, and the name.
                    char name[4608];
                    vl_path_hooks.net_name(l->scope, po->driver.net, name, sizeof name);
                    rt_report(SEV_WARNING, "%s(%d): path pulse error on net %s\n", l->file ? l->file : "", l->line,
                              name);
                }
            }
            if (vl_path_switches.on_detect) {
                // On detection the error value goes out at once: everything pending is withdrawn,
                // the value is scheduled with no delay, and the list starts again from that one
                // transaction. In the other branch it takes the place of the transaction's value
                // and shows only at that transaction's own time.
                cancel_pending(po);
                vl_schedule_output(&po->driver, x_byte(po), 0, 0);
                if (po->driver.pending_event) {
                    po->pending = new_node(now64(), x_byte(po));
                    static_cast<QvEvent *>(po->driver.pending_event)->action = action_address(ACT_qvkeVlPathPulse);
                    found = po->pending;
                } else {
                    return 0;
                }
            } else {
                *static_cast<uint8_t *>(n->value) = x_byte(po);
                found = n;
            }
        }
    }
    free_from(found->next);
    found->next = nullptr;
    // A value equal to the last one in the list would be no transition, so no node is added for
    // it.
    if (v != *static_cast<uint8_t *>(found->value)) {
        waveform *w = new_node(t, v);
        w->prev = found;
        found->next = w;
    }
    po->driver.pending = v;
    return 0;
}

static int cond_enabled(const vl_path_rec *p)
{
    if (!p->condition || !p->condition[0].net)
        return 1;
    // The mask has one bit per value code of the condition net: a mask of 2 enables the path only
    // while that net has code 1. A path with a condition must therefore have a descriptor as well.
    return (p->descriptor[5] >> code(p->condition[0].net->value)) & 1u;
}

void vl_path_output_event(vl_path_output *po, uint8_t v)
{
    const vl_driver_rec *d = &po->driver;
    // With alt_delays the delay is chosen from the value the output has now, otherwise from the
    // value it is heading for.
    uint8_t old = vl_path_switches.alt_delays ? d->current : d->pending;
    unsigned i = code(old) * 4 + code(v);
    // The latest stamped enabled path, the smaller delay on equal stamps;
    // an ifnone path when none is enabled or its input changed later.
    vl_path_rec *best = nullptr;
    int64_t best_t = 0, best_d = 0;
    for (int pass = 0; pass < 2; pass++) {
        vl_path_rec *chosen = nullptr;
        int64_t ct = 0, cd = 0;
        for (vl_path_stamp_link *l = po->stamps; l; l = l->next) {
            vl_path_rec *p = l->stamp->path;
            if (!p || is_ifnone(p) != pass || !cond_enabled(p))
                continue;
            int64_t st = l->stamp->time, dl = delay_of(p, i);
            // With stamps and delays of 100 and 5, 100 and 3, and 90 and 1, the second path wins.
            // On a full tie the first in the list stays, which is the path added last, since
            // add_stamp puts new links in front.
            if (!chosen || st > ct || (st == ct && dl < cd)) {
                chosen = p;
                ct = st;
                cd = dl;
            }
        }
        if (chosen && (!best || ct > best_t)) {
            best = chosen;
            best_t = ct;
            best_d = cd;
        }
    }
    // With no path enabled the value passes on without delay, counted from now, and without pulse
    // limits.
    int64_t stamp = best ? best_t : now64();
    vl_pulse_limits l = {};
    if (best)
        l = {best->delays, best->reject, best->error, best->file, line_of(best), nullptr, best->scope};
    vl_path_schedule(po, best ? &l : nullptr, vl_path_switches.transport, v, i, stamp, best ? best_d : 0);
}

void vl_path_schedule(vl_path_output *po, const vl_pulse_limits *l, int transport, uint8_t v, unsigned i,
                      int64_t stamp, int64_t delay)
{
    vl_driver_rec *d = &po->driver;
    // The delay counts from the change of the input, not from this call. An input change at 100
    // that reaches the output logic at 102 with a path delay of 5 is due at 105, so 3 remain.
    int64_t due = stamp + delay;
    // Each round returns, breaks out, or has had pending transactions discarded, so the loop comes
    // to an end even when the due time is worked out again.
    while (d->pending_event) {
        if (!l || (!transport && !l->reject)) {
            // Inertial: the pending transition is withdrawn and the new
            // value scheduled, unless the output already has it.
            cancel_pending(po);
            if (v == d->current)
                return;
            break;
        }
        int64_t nd = 0;
        if (!vl_path_pulse_error(po, l, v, i, due, &nd))
            return;
        due = stamp + nd;
    }
    vl_net_rec *n = d->net;
    int held = n && (n->vhdl_driven || (n->ext && (n->ext->force || n->ext->joined)));
    // The due time may already have passed, as with an input change at 100, a delay of 5 and a
    // present time of 107. The value is then written and the net queued directly. A net that is
    // forced, joined or driven from VHDL still goes through the scheduler, with a delay of zero.
    if (due <= now64() && !held) {
        d->current = d->pending = v;
        vl_net_queue(n);
        return;
    }
    tvrTime64T at = mk64(due > now64() ? due - now64() : 0);
    schedule_vl_scalar_driver(d, v, at.lo, at.hi);
}

// ---------------------------------------------------------------- creation

// The outputs made so far, found by their net.
struct output_node {
    output_node *next;
    vl_path_output *output;
};
static output_node *outputs = nullptr;
// Inserted nets by the object they stand behind.
struct behind_node {
    behind_node *next;
    vl_net_object *object;
    vl_net_object *behind;
};
// There is one entry per object, so the bits of a vector share a single inserted net, made when
// its first bit is asked for.
static behind_node *behinds = nullptr;

static vl_net_rec *behind_bit(vl_net_rec *n)
{
    vl_net_slot *slot = static_cast<vl_net_slot *>(n->owner);
    vl_net_object *o = slot ? slot->object : nullptr;
    if (!o)
        return nullptr;
    behind_node *b = behinds;
    while (b && b->object != o)
        b = b->next;
    if (!b) {
        b = static_cast<behind_node *>(core_nofree_alloc(sizeof *b));
        b->object = o;
        b->behind = vl_insert_net(o);
        b->next = behinds;
        behinds = b;
    }
    // The inserted object is indexed like the original, so the slot's distance from the start of
    // its array finds the matching bit.
    return vl_net_slots(b->behind)[slot - vl_net_slots(o)].net;
}

static vl_path_output *output_for(vl_net_rec **slot)
{
    vl_net_rec *n = *slot;
    // All paths ending at the same net share one output. Making a second would move the path's own
    // driver behind the net.
    for (output_node *o = outputs; o; o = o->next)
        if (o->output->driver.net == n)
            return o->output;
    vl_net_rec *b = behind_bit(n);
    if (!b)
        return nullptr;
    // The output's drivers drive the net behind it; the path drives the output.
    b->drivers = n->drivers;
    // Each driver holds a pointer back to its net, which has to follow the list. The old list is
    // emptied before the path's driver is linked, leaving that driver the only one on the output.
    for (vl_driver_rec *d = n->drivers; d; d = d->next)
        d->net = b;
    n->drivers = nullptr;
    // Two or more drivers need a resolution on the net they now drive, taken from the declared net
    // type. A net without a declaration is resolved as a wire.
    if (b->drivers && b->drivers->next) {
        const vl_net_slot *owner = static_cast<const vl_net_slot *>(n->owner);
        vl_net_choose_resolution(b, owner && owner->object && owner->object->decl
                                        ? vl_decl_full_type(owner->object->decl)
                                        : (unsigned)VL_NET_WIRE);
    }
    vl_path_output *po = static_cast<vl_path_output *>(core_nofree_alloc(sizeof(vl_path_output)));
    memset(po, 0, sizeof *po);
    po->behind = b;
    vl_drive_bytes(6, 6, po->driver.drive);
    po->driver.current = po->driver.pending = po->driver.drive[3];
    po->driver.owner = po;
    vl_link_driver(slot, &po->driver);
    po->action = action_address(ACT_qvktVlPathOutput);
    // The output doubles as a trigger on the net behind it, so a change there leads to the choice
    // of path.
    insert_trigger(&b->fanout, sizeof(vl_path_output), reinterpret_cast<trigger_rec *>(po));
    output_node *o = static_cast<output_node *>(core_nofree_alloc(sizeof *o));
    o->output = po;
    o->next = outputs;
    outputs = o;
    return po;
}

static void add_stamp(vl_path_output *po, vl_path_input_stamp *s)
{
    vl_path_stamp_link *l = static_cast<vl_path_stamp_link *>(core_nofree_alloc(sizeof *l));
    l->stamp = s;
    l->next = po->stamps;
    po->stamps = l;
}

static void stamp_input(vl_net_rec **slot, vl_path_input_stamp *s, uint32_t edge)
{
    vl_net_rec *n = *slot;
    if (!n)
        return;
    vl_kpath_in_trigger *t = reinterpret_cast<vl_kpath_in_trigger *>(
        insert_trigger(&n->fanout, sizeof(vl_kpath_in_trigger), nullptr));
    // The trigger points at the time in the stamp, which is how an input change becomes visible to
    // vl_path_output_event through the shared stamp. The edge form is used only if the path names
    // an edge and path_edge is on.
    t->cell = &s->time;
    if (edge && vl_path_switches.path_edge) {
        t->action = action_address(ACT_qvktVlPathInEdge);
        t->edge = edge;
    } else {
        t->action = action_address(ACT_qvktVlPathIn);
    }
}

void vl_create_spath(const uint32_t *descriptor, int full, vl_net_slot *condition, vl_delay_rec *delays,
                     int64_t *reject, int64_t *error, const type_desc *in_type, const type_desc *out_type, ...)
{
    // This comes before any net is touched, so with specify off the outputs keep their own drivers
    // and no net is inserted.
    if (!vl_path_switches.specify)
        return;
    vl_path_count++;
    vl_path_rec *p = static_cast<vl_path_rec *>(core_nofree_alloc(sizeof(vl_path_rec)));
    memset(p, 0, sizeof *p);
    p->descriptor = descriptor;
    p->condition = condition;
    p->delays = delays;
    p->reject = reject;
    p->error = error;
    void *scope = vl_path_hooks.current_scope();
    p->scope = scope;
    if (scope && descriptor)
        vl_path_hooks.link_child(scope, p);
    p->file = vl_path_hooks.scope_file(scope);
    p->in_bits = width(in_type);
    p->out_bits = width(out_type);
    p->outputs = static_cast<vl_net_rec ***>(core_nofree_alloc(p->out_bits * sizeof(void *)));
    p->inputs = static_cast<vl_net_rec ***>(core_nofree_alloc(p->in_bits * sizeof(void *)));
    va_list ap;
    va_start(ap, out_type);
    for (int side = 0; side < 2; side++) {
        uint32_t need = side == 0 ? p->out_bits : p->in_bits;
        vl_net_rec ***into = side == 0 ? p->outputs : p->inputs;
        for (uint32_t k = 0; k < need;) {
            // The arguments are pairs of type and bits, those of the outputs first. For three
            // output bits, pairs of widths 2 and 1 fill entries 0, 1 and then 2. The pairs must
            // supply all the bits, as the count is all that ends the reading. Null bits leave null
            // entries, which are skipped when the path is connected.
            const type_desc *t = va_arg(ap, const type_desc *);
            vl_net_slot *bits = va_arg(ap, vl_net_slot *);
            for (uint32_t j = 0; j < width(t) && k < need; j++)
                into[k++] = bits ? &bits[j].net : nullptr;
        }
    }
    va_end(ap);
    uint32_t n = p->in_bits;
    if (!full && p->in_bits != p->out_bits) {
        char text[512];
        snprintf(text, sizeof text, "%s(%d): Input and Output of parallel specify delay path must be same width.",
                 p->file ? p->file : "", line_of(p));
        vl_path_hooks.runtime_error(text);
        // Only the bits both sides have are connected.
        n = p->in_bits < p->out_bits ? p->in_bits : p->out_bits;
    }
    // In a full path any input affects every output, so one stamp serves them all. A parallel path
    // has a stamp per bit: four bits to four bits take four stamps, and a change of input 2
    // affects output 2 alone.
    uint32_t stamps = full ? 1 : n;
    vl_path_input_stamp *s = static_cast<vl_path_input_stamp *>(core_nofree_alloc(stamps * sizeof *s));
    memset(s, 0, stamps * sizeof *s);
    for (uint32_t k = 0; k < stamps; k++)
        s[k].path = p;
    uint32_t outs = full ? p->out_bits : n;
    for (uint32_t k = 0; k < outs; k++) {
        vl_path_output *po = p->outputs[k] && *p->outputs[k] ? output_for(p->outputs[k]) : nullptr;
        if (po)
            add_stamp(po, &s[full ? 0 : k]);
    }
    uint32_t ins = full ? p->in_bits : n;
    for (uint32_t k = 0; k < ins; k++)
        if (p->inputs[k])
            stamp_input(p->inputs[k], &s[full ? 0 : k], descriptor ? descriptor[6] : 0);
    // The global percentages apply only to a path that brings neither limit, and only if both are
    // set; 20 becomes a factor of 0.2.
    if (!reject && !error && vl_path_switches.pulse_r >= 0 && vl_path_switches.pulse_e >= 0)
        vl_path_hooks.set_pulsere(p, vl_path_switches.pulse_r / 100.0, vl_path_switches.pulse_e / 100.0);
}

void vl_path_set_pulsere(vl_path_rec *p, double reject, double error)
{
    // Takes fractions, not percentages. Tables the path already has are overwritten in place.
    if (!p->reject)
        p->reject = static_cast<int64_t *>(core_nofree_alloc(16 * sizeof(int64_t)));
    if (!p->error)
        p->error = static_cast<int64_t *>(core_nofree_alloc(16 * sizeof(int64_t)));
    for (unsigned i = 0; i < 16; i++) {
        double d = (double)delay_of(p, i);
        // Adding 0.5 rounds to the nearest unit: a delay of 7 with a factor of 0.5 gives 3.5 and
        // becomes 4.
        p->reject[i] = (int64_t)(d * reject + 0.5);
        p->error[i] = (int64_t)(d * error + 0.5);
    }
}

// ---------------------------------------------------------------- binding

void vl_path_bind(void)
{
    vl_tchk_hooks.path_output_event = [](void *data, uint8_t value) {
        vl_path_output_event(reinterpret_cast<vl_path_output *>(static_cast<char *>(data) -
                                                                offsetof(vl_path_output, driver)),
                             value);
    };
    vl_schedule_hooks.store_path_pulse = vl_store_path_pulse_event;
}

void vl_path_reset(void)
{
    // Both lists are searched by address, so an entry left from before could be taken for a new
    // net or object at the same place.
    outputs = nullptr;
    behinds = nullptr;
    vl_path_count = 0;
}

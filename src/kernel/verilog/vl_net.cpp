// Net resolution, the update actions' bodies and value propagation.
#include "kernel/verilog/vl_net.h"
#include "kernel/core/vl_thread.h"

#include <cstring>

#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/triggers.h"
#include "kernel/verilog/vl_gate_eval.h"
#include "shared/base/messages.h"

// ---------------------------------------------------------------- hooks

// NOT-BUILT: the signal code's queue_signal_update.
static void not_built_queue_signal_update(signal_rec *) { routine_not_built("queue_signal_update"); }
// NOT-BUILT: the VHDL signal update of a reader of a net.
static void not_built_vhdl_reader_update(signal_rec *, unsigned, unsigned) { routine_not_built("vl_vhdl_reader_update"); }
// NOT-BUILT: the current value of a VHDL driver of a net.
static unsigned not_built_vhdl_signal_value(signal_rec *)
{
    routine_not_built("vl_vhdl_signal_value");
    return 0;
}
// NOT-BUILT: net delays.
static void not_built_net_delay(vl_net_rec *, vl_strength) { routine_not_built("vl_net_delay"); }
// NOT-BUILT: scheduling the charge decay event.
static void not_built_schedule_charge_decay(vl_net_rec *, tvrTime64T) { routine_not_built("vl_schedule_charge_decay"); }
// NOT-BUILT: the net's declaration (file, line, path).
static void not_built_describe(vl_net_rec *, const char **file, long *line, const char **path)
{
    // Should the call return, the three results still get values, because report_decay hands them
    // straight to the message format.
    routine_not_built("vl_net_describe");
    *file = "";
    *line = 0;
    *path = "";
}
// NOT-BUILT: the deferred list of the initialisation pass.
static void not_built_defer_initial(vl_net_rec *) { routine_not_built("vl_net_defer_initial"); }
// NOT-BUILT: the driver-activity triggers' bodies.
static void not_built_driver_activity(trigger_rec *, vl_net_rec *) { routine_not_built("vl_net_driver_activity"); }

// The initialiser is positional, so the entries must stay in the member order of vl_net_hooks_t.
static const vl_net_hooks_t default_hooks = {
    not_built_queue_signal_update, not_built_vhdl_reader_update, not_built_vhdl_signal_value,
    not_built_net_delay,           not_built_schedule_charge_decay, not_built_describe,
    not_built_defer_initial,       not_built_driver_activity,
};

// This is the writable copy the code calls through; default_hooks stays untouched so that
// vl_net_hooks_reset can restore it.
vl_net_hooks_t vl_net_hooks = default_hooks;

void vl_net_hooks_reset(void) { vl_net_hooks = default_hooks; }

// Zero silences the decay message and its count; the decayed net still goes to x.
int vl_warn_decay = 1;
vl_net_counters vl_net_stats;

// Puts the counters and the warning switch back to their start values. The hooks are left as they
// are; vl_net_hooks_reset restores those.
void vl_net_restart_reset(void)
{
    memset(&vl_net_stats, 0, sizeof vl_net_stats);
    vl_warn_decay = 1;
}

// ---------------------------------------------------------------- resolution functions

static vl_levels levels_of(unsigned max0, unsigned max1, unsigned lo0, unsigned lo1)
{
    // Each level has to fit in eight bits, as the casts drop anything above.
    vl_levels l = {(uint8_t)max0, (uint8_t)max1, (uint8_t)lo0, (uint8_t)lo1};
    return l;
}

// The net is unused and is there for the common vl_resolve_fn signature. The address also serves
// as a mark: vl_net_select_update compares e->resolve with it to choose the wire action.
vl_strength vl_resolve_fn_standard(vl_net_rec *, unsigned max0, unsigned max1, unsigned lo0, unsigned lo1)
{
    vl_levels l = levels_of(max0, max1, lo0, lo1);
    return vl_resolve_standard(&l);
}

// Binds one net type into a function of the vl_resolve_fn shape, so that the choice is made once,
// when the pointer is stored, and not at each resolution.
#define TYPE_FN(fn, type)                                                                       \
    static vl_strength fn(vl_net_rec *, unsigned max0, unsigned max1, unsigned lo0, unsigned lo1) \
    {                                                                                           \
        return vl_resolve_levels(type, levels_of(max0, max1, lo0, lo1));                        \
    }
TYPE_FN(resolve_wand, VL_NET_WAND)
TYPE_FN(resolve_wor, VL_NET_WOR)
TYPE_FN(resolve_tri0, VL_NET_TRI0)
TYPE_FN(resolve_tri1, VL_NET_TRI1)
TYPE_FN(resolve_supply0, VL_NET_SUPPLY0)
TYPE_FN(resolve_supply1, VL_NET_SUPPLY1)
#undef TYPE_FN

// The stored charge: the driven value at the charge strength.
static vl_strength charge_byte(const vl_net_rec *net)
{
    // The charge is read from net->driven, the last resolved byte. A caller must therefore work
    // out the charge before it overwrites driven with the new result.
    unsigned v = vl_value_of(net->driven);
    if (v == VL_VZ)
        return VL_STRENGTH_HIZ;
    // A net without an extension gets the same medium strength that vl_net_extension gives a new
    // one.
    unsigned s = net->ext ? net->ext->charge_strength : (unsigned)VL_MEDIUM;
    return vl_make_strength(v, s, s);
}

static void report_decay(vl_net_rec *net)
{
    const char *file, *path;
    long line;
    vl_net_hooks.describe(net, &file, &line, &path);
    // Counts the messages given, not the decays: apply_charge does not come here while
    // vl_warn_decay is zero.
    vl_net_stats.decay_warnings++;
    rt_report(SEV_WARNING, "%s(%ld): [DECAY] - Charge on node %s has decayed.", file, line, path);
}

// The charge rule on a result already combined from the drivers.
static vl_strength apply_charge(vl_net_rec *net, vl_strength r)
{
    // The charge joins the drivers' result as if it were one more driver. A result equal to the
    // charge byte is then taken to mean that the drivers did not override it.
    vl_strength charge = charge_byte(net);
    vl_levels l = {0, 0, 0, 0};
    vl_fold_byte(&l, r);
    vl_fold_byte(&l, charge);
    r = vl_resolve_standard(&l);
    // Both bits are needed: the net is of the decaying kind, and vl_charge_decay_event has run
    // since the drivers last took over.
    if ((net->flags & (VL_NET_DECAYS | VL_NET_DECAYED)) == (VL_NET_DECAYS | VL_NET_DECAYED)) {
        if (r != charge) {
            net->flags &= (uint8_t)~VL_NET_DECAYED;   // the drivers have taken over
        } else {
            // The decayed charge keeps its strength fields and only its value turns to x.
            r = vl_make_strength(VL_VX, vl_low_field(r), vl_high_field(r));
            // Once the caller has stored this x byte in driven, the next resolution gives the same
            // byte, so one decay is reported once and not at each evaluation.
            if (r != net->driven && vl_warn_decay)
                report_decay(net);
        }
    }
    return r;
}

// is_trireg recognises a trireg by this function's address in e->resolve, so a trireg must be
// given this very function and not a wrapper around it.
vl_strength vl_resolve_fn_trireg(vl_net_rec *net, unsigned max0, unsigned max1, unsigned lo0, unsigned lo1)
{
    vl_levels l = levels_of(max0, max1, lo0, lo1);
    return apply_charge(net, vl_resolve_standard(&l));
}

vl_resolve_fn vl_resolve_function_for(unsigned net_type)
{
    switch (net_type) {
    case VL_NET_WAND:
    case VL_NET_TRIAND: return resolve_wand;
    case VL_NET_WOR:
    case VL_NET_TRIOR: return resolve_wor;
    case VL_NET_TRI0: return resolve_tri0;
    case VL_NET_TRI1: return resolve_tri1;
    case VL_NET_SUPPLY0: return resolve_supply0;
    case VL_NET_SUPPLY1: return resolve_supply1;
    case VL_NET_TRIREG: return vl_resolve_fn_trireg;
    default: return vl_resolve_fn_standard;
    }
}

// Makes the extension on first use. Starting resolved from net->value matters to mark_pass, which
// may read it through a switch before the net has been resolved itself.
vl_net_ext *vl_net_extension(vl_net_rec *net)
{
    if (!net->ext) {
        net->ext = (vl_net_ext *)core_nofree_alloc(sizeof(vl_net_ext));
        net->ext->charge_strength = VL_MEDIUM;
        net->ext->target = net->value;
        net->ext->resolved = net->value;
    }
    return net->ext;
}

static int more_than_one_driver(const vl_net_rec *net) { return net->drivers && net->drivers->next; }

// Installs a resolver only where one is needed. Left null, it tells vl_resolve_default to copy the
// single driver's byte without folding levels.
void vl_net_choose_resolution(vl_net_rec *net, unsigned net_type)
{
    if (net->flags & VL_NET_INSERTED)
        return;
    // The first choice stands: a later call with another net type changes nothing.
    if (net->ext && net->ext->resolve)
        return;
    const vl_net_ext *e = net->ext;
    // These types can differ from their driver's byte even with one driver or none; an undriven
    // tri1, for instance, reads 1.
    int always = net_type == VL_NET_TRI0 || net_type == VL_NET_TRI1 || net_type == VL_NET_TRIREG ||
                 net_type == VL_NET_SUPPLY0 || net_type == VL_NET_SUPPLY1;
    // Switches, VHDL drivers and a joined signal are sources outside the drivers list, so a net
    // with one listed driver may still have values to combine.
    int linked = e && (e->switches || e->vhdl_drivers || e->joined);
    if (always || linked || more_than_one_driver(net))
        vl_net_extension(net)->resolve = vl_resolve_function_for(net_type);
}

// ---------------------------------------------------------------- queuing

void vl_net_queue(vl_net_rec *net)
{
    // A net whose word holds port references is never queued.
    if (net->update_link || (net->flags2 & VL_NET_PORT_LIST))
        return;
    // A net driven from VHDL goes through the signal code's own queuing and is not linked in here.
    if (net->vhdl_driven) {
        vl_net_hooks.queue_signal_update((signal_rec *)net);
        return;
    }
    // The new tail takes over whatever ended the list, and the append pointer then moves to its
    // link. A non-null update_link doubles as the mark that a net is queued, which keeps it from
    // being linked twice.
    net->update_link = (vl_net_rec *)*signal_update_append;
    *signal_update_append = (signal_head *)net;
    signal_update_append = (signal_head **)&net->update_link;
}

// Like vl_net_queue, but the net goes in front of those already waiting. A net that is queued
// already keeps its place.
void vl_net_queue_head(vl_net_rec *net)
{
    if (net->update_link || (net->flags2 & VL_NET_PORT_LIST))
        return;
    if (net->vhdl_driven) {
        vl_net_hooks.queue_signal_update((signal_rec *)net);
        return;
    }
    net->update_link = (vl_net_rec *)signal_update_list;
    // With an empty list the append pointer still addresses the list head. It must move to this
    // net's link, or the next vl_net_queue would put its net ahead of this one instead of behind
    // it.
    if (signal_update_append == &signal_update_list)
        signal_update_append = (signal_head **)&net->update_link;
    signal_update_list = (signal_head *)net;
}

// ---------------------------------------------------------------- propagation

static void walk_driver_activity(vl_net_rec *net)
{
    if (net->flags & VL_NET_NO_CHAIN)
        return;
    // The triggers of interest are told apart by their action address, so other readers on the
    // fanout are passed over.
    void *watching[3] = {action_address(ACT_qvktVclDriver), action_address(ACT_qvktContention),
                         action_address(ACT_qvktVcdNet)};
    for (trigger_rec *t = net->fanout; t; t = t->next)
        if (t->action == watching[0] || t->action == watching[1] || t->action == watching[2])
            vl_net_hooks.driver_activity(t, net);
}

static int has_pending_decay(const vl_net_rec *net)
{
    // The cell's content is the pending event. vl_charge_decay_event nulls it, and until then no
    // second decay is scheduled over the first.
    return net->ext && net->ext->delay_cell && *net->ext->delay_cell;
}

// Publishes a new byte to the net's readers. An unchanged byte stops early, but triggers that
// watch the drivers are still told, since a driver may have changed without altering the result.
void vl_net_propagate(vl_net_rec *net, vl_strength b)
{
    if (b == net->value) {
        walk_driver_activity(net);
        return;
    }
    vl_strength old = net->value;
    // The new byte is stored before the fanout runs, so that actions reading the net see it; old
    // is kept for the transition and the VHDL readers.
    net->value = b;
    if (net->fanout)
        qv_actions(net->fanout, vl_net_transition(old, b), net);
    // A trireg left to its own charge starts to decay.
    if ((net->flags & (VL_NET_DECAYS | VL_NET_DECAYED)) == VL_NET_DECAYS && net->ext && b == charge_byte(net) &&
        vl_value_of(b) != VL_VX && !has_pending_decay(net))
        vl_net_hooks.schedule_charge_decay(net, net->ext->decay_time);
    if (net->ext)
        for (vl_vhdl_link *r = net->ext->vhdl_readers; r; r = r->next)
            vl_net_hooks.vhdl_reader_update(r->signal, vl_strength_to_vhdl(r->kind, old),
                                            vl_strength_to_vhdl(r->kind, b));
}

// ---------------------------------------------------------------- update actions

static void store_and_propagate(vl_net_rec *net, vl_strength r)
{
    // An equal byte skips vl_net_propagate and with it the driver-activity walk. That loses
    // nothing where vl_net_select_update chose the action, as it demands VL_NET_NO_CHAIN, for
    // which the walk returns at once.
    if (r != net->value) {
        net->driven = r;
        vl_net_propagate(net, r);
    }
}

static void fold_drivers(const vl_net_rec *net, vl_levels *l)
{
    for (const vl_driver_rec *d = net->drivers; d; d = d->next)
        vl_fold_byte(l, d->current);
}

// Shortcut for plain wires: high-impedance drivers are passed over, and a single live one gives
// its byte unchanged. Drivers z, strong 1, z thus give strong 1 without any level work; two live
// drivers need the full fold.
vl_strength vl_resolve_wire_byte(vl_net_rec *net)
{
    vl_net_stats.resolutions++;
    const vl_driver_rec *only = nullptr;
    int live = 0;
    for (const vl_driver_rec *d = net->drivers; d; d = d->next)
        if (d->current != VL_STRENGTH_HIZ) {
            only = d;
            live++;
        }
    if (live == 0)
        return VL_STRENGTH_HIZ;
    if (live == 1)
        return only->current;
    vl_levels l = {0, 0, 0, 0};
    fold_drivers(net, &l);
    return vl_resolve_standard(&l);
}

void vl_resolve_wire(vl_net_rec *net) { store_and_propagate(net, vl_resolve_wire_byte(net)); }

vl_strength vl_resolve_net_byte(vl_net_rec *net)
{
    vl_net_stats.resolutions++;
    vl_levels l = {0, 0, 0, 0};
    fold_drivers(net, &l);
    vl_resolve_fn fn = net->ext && net->ext->resolve ? net->ext->resolve : vl_resolve_fn_standard;
    return fn(net, l.max0, l.max1, l.lo0, l.lo1);
}

void vl_resolve_net(vl_net_rec *net) { store_and_propagate(net, vl_resolve_net_byte(net)); }

static vl_strength joined_value(const vl_net_rec *net)
{
    // The caller must have checked that net->ext and its joined signal exist.
    return vl_vhdl_to_strength(net->ext->joined_kind, vl_net_hooks.vhdl_signal_value(net->ext->joined));
}

static int reads_and_drives_vhdl(const vl_net_rec *net)
{
    return net->vhdl_driven && net->ext && net->ext->vhdl_readers;
}

static int is_trireg(const vl_net_rec *net) { return net->ext && net->ext->resolve == vl_resolve_fn_trireg; }

// Only a control of 0 cuts the switch. With x or z it still counts as conducting, and
// vl_switch_pass gets the control to work out what crosses.
static int switch_conducts(const vl_switch_rec *sw) { return sw->control != VL_V0; }

static vl_net_rec *other_side(const vl_switch_rec *sw, const vl_net_rec *net)
{
    return sw->nets[0] == net ? sw->nets[1] : sw->nets[0];
}

// The deferred step: the resolved byte becomes the driven byte, and the
// net and every net reached through a conducting switch are queued for the
// network's relaxation.
static void deferred_step(vl_net_rec *net)
{
    vl_net_ext *e = net->ext;
    vl_strength r = e->resolved;
    // vl_resolve_default left the charge out under this same condition, so it is added here once.
    // It must precede the store to driven, from which the charge is read.
    if (is_trireg(net) && (e->switches || reads_and_drives_vhdl(net)))
        r = apply_charge(net, r);
    net->driven = r;
    // Set before queuing, so that the coming update runs the deferred resolution and not the
    // default one again.
    net->update_action = action_address(ACT_qvksVlResolveDeferred);
    if (!net->update_link)
        vl_net_queue(net);
    // Drops the mark left by an earlier relaxation; otherwise vl_resolve_deferred would take the
    // network as already relaxed.
    net->flags &= (uint8_t)~VL_NET_VISITED;
    // The net was queued before its neighbours are visited, and the update_link test below then
    // keeps the recursion from going round a loop of switches.
    for (vl_switch_cell *c = e->switches; c; c = c->next) {
        if (!switch_conducts(c->sw))
            continue;
        vl_net_rec *o = other_side(c->sw, net);
        // The other net starts again from its own drivers' last result.
        if (o && o->ext && !o->update_link)
            deferred_step(o);
    }
}

static void pass_net_delay(vl_net_rec *net, vl_strength r)
{
    // A forced net bypasses its delay, so the forced byte shows at once.
    if (net->ext && net->ext->delay_cell && !net->ext->force)
        vl_net_hooks.net_delay(net, r);
    else
        vl_net_propagate(net, r);
}

// The general resolution: a force wins, then the resolver over all sources, then the lone driver.
// Nets with switches or a joined signal stop at deferred_step, because their value depends on
// other nets or on that signal; the others publish here.
void vl_resolve_default(vl_net_rec *net)
{
    vl_net_stats.resolutions++;
    vl_net_ext *e = net->ext;
    vl_strength r;
    if (!e) {
        r = net->drivers ? net->drivers->current : (vl_strength)VL_STRENGTH_HIZ;
        net->driven = r;
        vl_net_propagate(net, r);
        return;
    }
    if (e->force) {
        // The forced byte is kept in e->resolved, and the drivers are not consulted.
        r = e->resolved;
    } else if (e->resolve) {
        vl_levels l = {0, 0, 0, 0};
        fold_drivers(net, &l);
        for (vl_vhdl_link *d = e->vhdl_drivers; d; d = d->next)
            vl_fold_byte(&l, vl_vhdl_to_strength(d->kind, vl_net_hooks.vhdl_signal_value(d->signal)));
        // When the joined signal is also the one in vhdl_driven, its value is left out here and
        // folded in by vl_resolve_deferred.
        if (e->joined && net->vhdl_driven != e->joined)
            vl_fold_byte(&l, joined_value(net));
        if (is_trireg(net) && (e->switches || reads_and_drives_vhdl(net)))
            r = vl_resolve_standard(&l);   // the charge follows in the deferred step
        else
            r = e->resolve(net, l.max0, l.max1, l.lo0, l.lo1);
    } else {
        r = net->drivers ? net->drivers->current : (vl_strength)VL_STRENGTH_HIZ;
    }
    // Kept apart from driven, because mark_pass restarts from this byte in each round.
    e->resolved = r;
    if (e->switches || e->joined) {
        deferred_step(net);
        return;
    }
    // On this path a force leaves driven alone.
    if (!e->force)
        net->driven = r;
    pass_net_delay(net, e->force ? r : net->driven);
}

// One marking pass over the switch network from the net; returns whether
// some net's driven byte changed.
static int mark_pass(vl_net_rec *net)
{
    // Marked before the neighbours are visited, which ends the recursion in a loop of switches.
    net->flags |= VL_NET_VISITED;
    vl_net_ext *e = net->ext;
    vl_levels l = {0, 0, 0, 0};
    // Starts from the net's own resolved byte and not from driven, which may already hold what
    // came through the switches in the last round.
    vl_fold_byte(&l, e->resolved);
    int changed = 0;
    for (vl_switch_cell *c = e->switches; c; c = c->next) {
        if (!switch_conducts(c->sw))
            continue;
        vl_net_rec *o = other_side(c->sw, net);
        if (!o || !o->ext)
            continue;
        // An unvisited neighbour is finished first, so the driven byte folded below is this
        // round's. A neighbour visited already gives whatever it holds so far, which is why
        // several rounds may be needed.
        if (!(o->flags & VL_NET_VISITED))
            changed |= mark_pass(o);
        vl_fold_byte(&l, vl_switch_pass(c->sw->kind, o->driven, c->sw->control));
    }
    if (!e->force) {
        vl_resolve_fn fn = e->resolve ? e->resolve : vl_resolve_fn_standard;
        vl_strength r = fn(net, l.max0, l.max1, l.lo0, l.lo1);
        if (r != net->driven) {
            net->driven = r;
            changed = 1;
        }
    }
    return changed;
}

static void clear_marks(vl_net_rec *net)
{
    // An unmarked net ends the walk. Unlike mark_pass it also crosses switches that are off. A
    // marked net has an extension, since mark_pass enters no neighbour without one.
    if (!(net->flags & VL_NET_VISITED))
        return;
    net->flags &= (uint8_t)~VL_NET_VISITED;
    for (vl_switch_cell *c = net->ext->switches; c; c = c->next) {
        vl_net_rec *o = other_side(c->sw, net);
        if (o && o->ext)
            clear_marks(o);
    }
}

// Leaves the marks of the final pass set, so that the other nets of the
// network do not relax it again this cycle.
static void relax_network(vl_net_rec *net)
{
    // Each round can only raise strengths within the network; the bound
    // stops a network that would otherwise keep changing.
    for (int round = 0; round < 64; round++) {
        // A pass without change ends the work, so a network that settles in its first pass still
        // takes a second one to confirm it.
        if (!mark_pass(net))
            return;
        // Without this the next pass would find the neighbours marked and skip them.
        clear_marks(net);
    }
}

void vl_resolve_deferred(vl_net_rec *net)
{
    // Put back before anything is propagated, so that the next update of this net starts from its
    // drivers again.
    net->update_action = action_address(ACT_qvksVlResolveDefault);
    vl_net_ext *e = net->ext;
    if (!e) {
        vl_net_propagate(net, net->driven);
        return;
    }
    // A mark here means that another net of the same network has already relaxed it; this net then
    // just publishes the driven byte it was given.
    if (e->switches && !(net->flags & VL_NET_VISITED))
        relax_network(net);
    vl_strength r = e->force ? e->resolved : net->driven;
    // Folds in the joined value that vl_resolve_default left out. The sum goes to r alone, and
    // driven keeps the network's own result.
    if (e->joined && net->vhdl_driven == e->joined && !e->force) {
        vl_levels l = {0, 0, 0, 0};
        vl_fold_byte(&l, net->driven);
        vl_fold_byte(&l, joined_value(net));
        vl_resolve_fn fn = e->resolve ? e->resolve : vl_resolve_fn_standard;
        r = fn(net, l.max0, l.max1, l.lo0, l.lo1);
    }
    vl_strength before = net->value;
    if (e->force)
        vl_net_propagate(net, r);
    else
        pass_net_delay(net, r);
    // Compares the published value, so a change still waiting in a net delay does not queue the
    // VHDL signal here.
    if (net->value != before && net->vhdl_driven)
        vl_net_hooks.queue_signal_update(net->vhdl_driven);
}

// Resolves a whole vector bit by bit, without strengths: z yields to any value, equal values stay,
// and differing ones give x. Stores the result and returns nonzero only if it changed.
uint32_t vl_resolve_atomic(vl_whole_net_rec *net)
{
    // The mask keeps the used bits of the last word: width 33 gives two words and mask 1, while
    // width 64 gives two words and all ones. The width must be at least 1, as the last word is
    // indexed as words - 1.
    uint32_t words = (net->width + 31) / 32;
    uint32_t top_mask = net->width % 32 ? (1u << (net->width % 32)) - 1u : ~0u;
    uint32_t result[2 * 64];
    // Each word is an aval and bval pair of 8 bytes; up to 64 words, or 2048 bits, fit the stack
    // buffer.
    uint32_t *r = words <= 64 ? result : (uint32_t *)core_free_alloc(words * 8u);
    // all z: aval 0, bval 1
    for (uint32_t w = 0; w < words; w++) {
        r[2 * w] = 0;
        r[2 * w + 1] = w + 1 == words ? top_mask : ~0u;
    }
    int seen = 0;
    for (vl_whole_driver_rec *d = net->drivers; d; d = d->next) {
        const uint32_t *v = d->current;
        int all_z = 1;
        for (uint32_t w = 0; w < words && all_z; w++) {
            uint32_t m = w + 1 == words ? top_mask : ~0u;
            all_z = (v[2 * w] & m) == 0 && (v[2 * w + 1] & m) == m;
        }
        if (all_z)
            continue;
        // The first driver that is not all z is copied whole; stray bits above the width are
        // trimmed at the end.
        if (!seen) {
            for (uint32_t w = 0; w < 2 * words; w++)
                r[w] = v[w];
            seen = 1;
            continue;
        }
        // Bits are (aval, bval). Result z (0,1) with driver 1 (1,0) sets take and becomes 1.
        // Result 1 (1,0) with driver 0 (0,0) sets clash, which forces both bits on and gives x
        // (1,1). A driver z sets neither, and a result x stays x.
        for (uint32_t w = 0; w < words; w++) {
            uint32_t ra = r[2 * w], rb = r[2 * w + 1], da = v[2 * w], db = v[2 * w + 1];
            uint32_t r_x = ra & rb, r_z = ~ra & rb, d_z = ~da & db;
            uint32_t take = r_z & ~d_z;                      // result z takes the driver bit
            uint32_t clash = ~r_x & ~r_z & ~d_z & ((ra ^ da) | db);   // two different non-z bits
            ra = (ra & ~take) | (da & take) | clash;
            rb = (rb & ~take) | (db & take) | clash;
            r[2 * w] = ra;
            r[2 * w + 1] = rb;
        }
    }
    // The comparison below covers whole words, so bits above the width must be zero in the result
    // as in the stored value.
    r[2 * (words - 1)] &= top_mask;
    r[2 * (words - 1) + 1] &= top_mask;
    int changed = memcmp(r, net->value, words * 8u) != 0;
    if (changed)
        memcpy(net->value, r, words * 8u);
    if (r != result)
        core_free(r);
    return changed ? 64u : 0u;
}

// ---------------------------------------------------------------- choosing the action

static int ext_holds_nothing(const vl_net_ext *e)
{
    return !e || (!e->switches && !e->delay_cell && !e->force && !e->vhdl_drivers && !e->vhdl_readers && !e->joined);
}

// Picks the cheapest action that gives the right result. The three direct ones look at the drivers
// list alone, so they need a net with a driver, an extension that holds no other source, force,
// delay or reader, and VL_NET_NO_CHAIN.
void vl_net_select_update(vl_net_rec *net)
{
    // A force in progress keeps its action; replacing it would end the force early.
    void *a = net->update_action;
    if (a && (a == action_address(ACT_qvksVlTempForce) || a == action_address(ACT_qvksVlFreezeForce)))
        return;
    // A trireg keeps the default action unless the net is an inserted one.
    int trireg_kept = !is_trireg(net) || (net->flags & VL_NET_INSERTED);
    if (ext_holds_nothing(net->ext) && trireg_kept && net->drivers && (net->flags & VL_NET_NO_CHAIN)) {
        if (!net->ext || !net->ext->resolve)
            net->update_action = action_address(ACT_qvksVlUpdateNet);
        else if (net->ext->resolve == vl_resolve_fn_standard)
            net->update_action = action_address(ACT_qvksVlResolveWire);
        else
            net->update_action = action_address(ACT_qvksVlResolveNet);
        return;
    }
    net->update_action = action_address(ACT_qvksVlResolveDefault);
}

void vl_force_update(vl_net_rec *net)
{
    if (!(net->ext && net->ext->joined))
        vl_net_propagate(net, net->driven);
    // A temporary force that was not queued again has done its work.
    if (net->update_action == action_address(ACT_qvksVlTempForce) && !net->update_link)
        net->update_action = action_address(ACT_qvksVlTempForceDone);
}

// Called twice for a net. The first call marks it and puts it on the deferred list; the second
// resolves it.
void vl_net_initial_resolve(vl_net_rec *net)
{
    if (!(net->flags2 & VL_NET_INITIALISED)) {
        // The initialisation pass: the net waits on the deferred list, and
        // its readers see its driven byte.
        net->flags2 |= VL_NET_INITIALISED;
        // Done before the net's first propagation walks the fanout.
        vl_group_edge_triggers(&net->fanout);
        vl_net_hooks.defer_initial(net);
        if (net->ext)
            for (vl_vhdl_link *r = net->ext->vhdl_readers; r; r = r->next)
                vl_net_hooks.vhdl_reader_update(r->signal, vl_strength_to_vhdl(r->kind, net->value),
                                                vl_strength_to_vhdl(r->kind, net->driven));
        return;
    }
    // The first cycle after it: the net's own action, then its first value.
    vl_net_select_update(net);
    vl_strength before = net->value;
    vl_resolve_default(net);
    if (net->vhdl_driven && net->value != before)
        vl_net_hooks.queue_signal_update(net->vhdl_driven);
}

// Changes no value itself: it frees the cell for a later decay, sets the flag that makes
// apply_charge turn the charge to x, and queues the net so that this happens.
void vl_charge_decay_event(vl_net_rec *net)
{
    if (net->ext && net->ext->delay_cell)
        *net->ext->delay_cell = nullptr;
    net->flags |= VL_NET_DECAYED;
    vl_net_queue(net);
}

void vl_gate_output(vl_driver_rec *driver, vl_strength b)
{
    // The whole byte is compared, so a change of strength at the same logic value still queues the
    // net.
    if (driver->current == b)
        return;
    driver->current = b;
    vl_net_queue_head(driver->net);
}

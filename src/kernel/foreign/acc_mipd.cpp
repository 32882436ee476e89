// Module input port delays for the access routines' port delays: the net
// inserted behind a port element, the readers inside the module moved onto
// it, and the port delay between the two nets.
#include "kernel/foreign/acc_mipd.h"

#include <cstring>

#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/kernel_run.h"
#include "kernel/core/vl_net_actions.h"
#include "kernel/core/vl_tchk_actions.h"
#include "kernel/core/vl_thread.h"
#include "kernel/core/wheel_state.h"
#include "kernel/foreign/acc_handles.h"
#include "kernel/foreign/acc_prims.h"
#include "kernel/load/elab/vl_instance.h"
#include "kernel/load/hier/hier.h"
#include "kernel/util/ptr_index.h"
#include "kernel/verilog/vl_gate.h"
#include "kernel/verilog/vl_mitd.h"
#include "kernel/verilog/vl_net.h"
#include "kernel/verilog/vl_net_object.h"
#include "kernel/verilog/vl_path.h"
#include "kernel/verilog/vl_tchk.h"
#include "kernel/verilog/vl_ports.h"
#include "kernel/verilog/vl_udp.h"

// One port element with a port delay: its module, the net it was inserted
// behind, the inserted net's element and the delay.
struct mipd_entry {
    vl_port_bit *element;
    hier_rec *module;
    vl_net_rec *outer;
    vl_net_slot *inserted;
    vl_mipd_rec *mipd;
    mipd_entry *next;
};
static mipd_entry *entries;

// The entries by element, by delay record and by outer net: a design annotated from a place-and-route file has tens of
// thousands of port delays, and every new one looks through the readers
// of its net, so the lookups must not walk the whole list.
enum { BY_ELEMENT, BY_MIPD, BY_OUTER, BY_INSERTED, INDEX_COUNT };
static ptr_index indexes[INDEX_COUNT];

void acc_mipd_reset(void)
{
    // The entries lived in the design's memory, which the restart released.
    entries = nullptr;
    memset(indexes, 0, sizeof indexes);
}

static void index_add(int which, const void *key, mipd_entry *e)
{
    indexes[which].alloc = core_nofree_alloc;
    ptr_index_add(&indexes[which], key, e);
}

static mipd_entry *entry_of(const vl_port_bit *element)
{
    return (mipd_entry *)ptr_index_find(&indexes[BY_ELEMENT], element);
}

static mipd_entry *entry_of_mipd(const void *record)
{
    return (mipd_entry *)ptr_index_find(&indexes[BY_MIPD], record);
}

vl_port_bit *acc_port_element_at(const void *port, uint32_t k)
{
    if (acc_kind_of(port) != accPort)
        return nullptr;
    vl_port_rec *r = ((const acc_port_rec *)port)->port;
    return r && k < r->width ? &r->bits[k] : nullptr;
}

vl_port_bit *acc_port_element(const void *handle)
{
    if (!handle)
        return nullptr;
    if (acc_kind_of(handle) == ACC_WIRE_PATH)
        handle = ((const acc_intermod_path_rec *)handle)->input_port;
    int32_t k = -1;
    acc_port_rec *p = acc_bit_parent_port(const_cast<void *>(handle), &k);
    return p && k >= 0 ? acc_port_element_at(p, (uint32_t)k) : nullptr;
}

hier_rec *acc_port_element_module(const vl_port_bit *element)
{
    return element ? (hier_rec *)vl_port_scope_of(element->port) : nullptr;
}

vl_mipd_rec *acc_port_mipd(vl_port_bit *element)
{
    mipd_entry *e = entry_of(element);
    return e && e->module == acc_port_element_module(element) ? e->mipd : nullptr;
}

// ---------------------------------------------------------------- moving readers

static int within(const hier_rec *scope, const hier_rec *module)
{
    for (; scope; scope = scope->parent)
        if (scope == module)
            return 1;
    return 0;
}

// The node of a user-defined primitive's instance record under the module.
static hier_rec *udp_node_under(hier_rec *scope, const void *inst)
{
    // The design's nodes of user-defined primitives are known by their
    // records once elaborated; a record not among them is looked for.
    if (hier_rec *node = acc_udp_node_of(inst))
        return within(node, scope) ? node : nullptr;
    for (hier_rec *c = hier_first_child(scope); c; c = c->next_sibling) {
        if (vl_udp_node_instance(c) == inst)
            return c;
        if (hier_node_kind(c) == accModule)
            if (hier_rec *n = udp_node_under(c, inst))
                return n;
    }
    return nullptr;
}

// A reader the port delay can stand before: the place of its terminal slot
// (a pointer to the slot pointer it reads through) and its scope.
struct reader {
    vl_net_rec ***terminals;     // the slot array
    uint32_t first, last;        // the input slots to look at
    hier_rec *scope;             // null: not a reader of a known scope
    const void *record;
    vl_tchk_event *tchk;         // a timing check's event
    uint32_t tchk_bit;           // the bit of the event the trigger watches
    int by_value;                // reads the value its trigger hands it (an interconnect source)
};

static int is_tchk_action(const void *a)
{
    static const int kinds[] = {ACT_qvktVlSetupHoldStart, ACT_qvktVlSetupHoldCheck, ACT_qvktVlTchkStartCond,
                                ACT_qvktVlSetupStart,     ACT_qvktVlSetupCheck,     ACT_qvktVlSkewCheck,
                                ACT_qvktVlHoldStart,      ACT_qvktVlHoldCheck,      ACT_qvktVlWidth,
                                ACT_qvktVlWidthCond,      ACT_qvktVlPeriod,         ACT_qvktVlPeriodCond,
                                ACT_qvktVlNochangeStart,  ACT_qvktVlNochangeCheck};
    for (int k : kinds)
        if (a == action_address(k))
            return 1;
    return 0;
}

static uint32_t event_width(const vl_tchk_event *e)
{
    int32_t w = e->net ? td_width(e->net) : 1;
    return w > 0 ? (uint32_t)w : 1u;
}

// An event reads its bits through an array of its own: the first change
// copies the net's elements, and the triggers of its other bits are told.
static void own_event_bits(vl_tchk_event *e)
{
    uint32_t n = event_width(e);
    vl_net_slot *old = e->bits;
    vl_net_object *o = old[0].object;
    uintptr_t at = (uintptr_t)old, first = o ? (uintptr_t)vl_net_slots(o) : 0;
    if (!o || at < first || at >= first + vl_net_width(o) * sizeof(vl_net_slot))
        return;   // a copy already
    vl_net_slot *copy = (vl_net_slot *)core_nofree_alloc(n * sizeof(vl_net_slot));
    memcpy(copy, old, n * sizeof(vl_net_slot));
    for (uint32_t j = 1; j < n; j++)
        for (trigger_rec *t = old[j].net ? old[j].net->fanout : nullptr; t && t != automata->trigger_sentinel;
             t = t->next)
            if (is_tchk_action(t->action) && ((vl_ktchk_bit_trigger *)t)->entry == &old[j])
                ((vl_ktchk_bit_trigger *)t)->entry = &copy[j];
    e->bits = copy;
}


static int is_gate_action(const void *a, int *input)
{
    for (int i = 0; i <= 4; i++)
        if (a == action_address(ACT_qvktVlPrim0 + i)) {
            *input = i;
            return 1;
        }
    *input = -1;
    return a == action_address(ACT_qvktVlPrim) || a == action_address(ACT_qvktVlMIPD1Pass);
}

static int is_udp_action(const void *a)
{
    static const int kinds[] = {ACT_qvktVlUDPComb, ACT_qvktVlUDPSeq, ACT_qvktVlUDPSeqEdge, ACT_qvktVlUDPSeqEdgeTable,
                                ACT_qvktVlUDPSeqLevelTable, ACT_qvktVlUDPSeqNotifier, ACT_qvktVlUDPSeqTable};
    for (int k : kinds)
        if (a == action_address(k))
            return 1;
    return 0;
}

// What the trigger reads, or a reader with a null scope.
static reader reader_of(trigger_rec *t, hier_rec *module)
{
    reader r{};
    int input = -1;
    if (is_gate_action(t->action, &input)) {
        process_rec *p = (process_rec *)t->data;
        void *record = p ? p->region : nullptr;
        if (!record)
            return r;
        r.record = record;
        if (mipd_entry *e = entry_of_mipd(record)) {
            r.terminals = e->mipd->gate.terminals;
            r.first = r.last = 1;
            r.scope = e->module;
            return r;
        }
        if (hier_rec *region = acc_gate_region(record)) {
            vl_gate_rec *g = (vl_gate_rec *)record;
            uint32_t n = g->def->terminal_count, in = g->def->input_count;
            uint32_t outputs = n > in ? n - in : 0;
            if (n <= outputs)
                return r;
            r.terminals = g->terminals;
            r.first = input >= 0 ? outputs + (uint32_t)input : outputs;
            r.last = input >= 0 ? r.first : n - 1;
            r.scope = region;
            return r;
        }
        // A small combinational user-defined primitive runs as a table gate.
        if (hier_rec *node = udp_node_under(module, record)) {
            udp_inst_rec *u = (udp_inst_rec *)record;
            r.terminals = u->terminals;
            r.first = input >= 0 ? 1 + (uint32_t)input : 1;
            r.last = input >= 0 ? r.first : u->def->input_count;
            r.scope = node->parent;
        }
        return r;
    }
    if (t->action == action_address(ACT_qvktVlPathIn) || t->action == action_address(ACT_qvktVlPathInEdge)) {
        // A path input stamps the time of its input's change in the path's
        // stamp, which names the path.
        const vl_kpath_in_trigger *k = (const vl_kpath_in_trigger *)t;
        const vl_path_input_stamp *stamp = (const vl_path_input_stamp *)(const void *)k->cell;
        vl_path_rec *path = stamp ? stamp->path : nullptr;
        if (!path || !path->in_bits)
            return r;
        r.terminals = path->inputs;
        r.first = 0;
        r.last = path->in_bits - 1;
        r.scope = (hier_rec *)path->scope;
        r.record = path;
        return r;
    }
    if (is_tchk_action(t->action)) {
        // An event's own trigger (its first bit) or the trigger of one of
        // its other bits.
        vl_tchk_event *e = (vl_tchk_event *)t;
        vl_tchk_rec *c = e->check;
        uint32_t index = 0;
        if (c && e != &c->first && e != &c->second) {
            const vl_ktchk_bit_trigger *b = (const vl_ktchk_bit_trigger *)t;
            const vl_net_slot *entry = (const vl_net_slot *)b->entry;
            e = nullptr;
            vl_tchk_event *events[2] = {&c->first, &c->second};
            for (vl_tchk_event *x : events)
                if (x->bits && entry >= x->bits && entry < x->bits + event_width(x)) {
                    e = x;
                    index = (uint32_t)(entry - x->bits);
                }
        }
        if (!c || !e || !e->bits)
            return r;
        r.scope = (hier_rec *)c->scope;
        r.record = e;
        r.tchk = e;
        r.tchk_bit = index;
        return r;
    }
    if (t->action == action_address(ACT_qvktVlMITDSrc)) {
        // An interconnect source: its trigger begins the source record; the
        // destination is the net inserted behind a port element's delay,
        // whose module is where the interconnect ends.
        const vl_mitd_source *src = (const vl_mitd_source *)(const void *)t;
        vl_net_rec *dest = src->mitd ? src->mitd->out.driver.net : nullptr;
        if (mipd_entry *x = dest ? (mipd_entry *)ptr_index_find(&indexes[BY_INSERTED], dest) : nullptr)
            if (x->inserted && x->inserted->net == dest)
                r.scope = x->module;
        for (mipd_entry *x = entries; x && dest && !r.scope; x = x->next)
            if (x->inserted && x->inserted->net == dest)
                r.scope = x->module;
        if (!r.scope)
            return r;
        r.record = src;
        r.by_value = 1;
        return r;
    }
    if (is_udp_action(t->action)) {
        vl_kudp_trigger *k = (vl_kudp_trigger *)t;
        udp_inst_rec *u = (udp_inst_rec *)k->udp;
        hier_rec *node = u ? udp_node_under(module, u) : nullptr;
        if (!node)
            return r;
        uint32_t i = (uint32_t)(k->input - &u->values[1]);
        r.terminals = u->terminals;
        r.first = r.last = 1 + i;
        r.scope = node->parent;
        r.record = u;
    }
    return r;
}

// Timing-check conditions inside the module that read the outer net read
// the inserted one: a condition has no trigger of its own, so the checks
// are found as the children of the module's instances.
static void move_conditions(hier_rec *scope, vl_net_rec *outer, vl_net_slot *inserted)
{
    for (hier_rec *c = hier_first_child(scope); c; c = c->next_sibling) {
        if (hier_node_kind(c) == accModule) {
            move_conditions(c, outer, inserted);
            continue;
        }
        if (hier_node_kind(c) != accTchk)
            continue;
        vl_tchk_rec *check = (vl_tchk_rec *)(void *)c;
        vl_tchk_event *events[2] = {&check->first, &check->second};
        for (int k = 0; k < 2; k++) {
            if (!check->conditions[k] || check->conditions[k][0].net != outer)
                continue;
            check->conditions[k] = inserted;
            events[k]->condition = &inserted->net->value;
        }
    }
}

void acc_mipd_connect(vl_port_bit *element, vl_net_rec *outer)
{
    mipd_entry *e = entry_of(element);
    if (!e || !outer)
        return;
    vl_net_rec *inner = e->inserted->net;
    trigger_rec *sentinel = automata->trigger_sentinel;
    trigger_rec *moved = nullptr, **tail = &moved;
    trigger_rec **at = &outer->fanout;
    while (*at && *at != sentinel) {
        trigger_rec *t = *at;
        reader r = t == e->mipd->input_trigger ? reader{} : reader_of(t, e->module);
        int inside = r.scope && within(r.scope, e->module);
        int reads = 0;
        if (inside && r.by_value)
            reads = 1;
        if (inside && r.tchk && r.tchk->bits[r.tchk_bit].net == outer) {
            own_event_bits(r.tchk);
            r.tchk->bits[r.tchk_bit] = *e->inserted;
            reads = 1;
        }
        for (uint32_t i = r.first; inside && r.terminals && i <= r.last; i++)
            if (r.terminals[i] && *r.terminals[i] == outer) {
                r.terminals[i] = &e->inserted->net;
                reads = 1;
            }
        if (!reads) {
            at = &t->next;
            continue;
        }
        *at = t->next;
        t->next = nullptr;
        *tail = t;
        tail = &t->next;
    }
    move_conditions(e->module, outer, e->inserted);
    if (!moved)
        return;
    *tail = inner->fanout && inner->fanout != sentinel ? inner->fanout : sentinel;
    inner->fanout = moved;
    vl_group_edge_triggers(&inner->fanout);
    if (signals_initialised) {
        vl_net_select_update(outer);
        vl_net_select_update(inner);
    }
}

vl_mipd_rec *acc_port_mipd_make(vl_port_bit *element)
{
    if (vl_mipd_rec *m = acc_port_mipd(element))
        return m;
    if (!element || !element->outer || !*element->outer)
        return nullptr;
    hier_rec *module = acc_port_element_module(element);
    vl_net_rec *outer = *element->outer;
    // An enclosing port's delay already took the readers of this module:
    // the new delay stands behind that one's net.
    for (int again = 1; again;) {
        again = 0;
        for (ptr_index_node *n = ptr_index_first(&indexes[BY_OUTER], outer); n && !again; n = ptr_index_next(n)) {
            mipd_entry *x = (mipd_entry *)n->value;
            if (x->module != module && within(module, x->module) && x->inserted->net) {
                outer = x->inserted->net;
                again = 1;
            }
        }
    }
    vl_net_slot *owner = (vl_net_slot *)outer->owner;
    vl_net_object *object = owner ? owner->object : nullptr;
    if (!object)
        return nullptr;
    vl_net_object *behind = vl_insert_net(object);
    vl_net_slot *inserted = &vl_net_slots(behind)[owner - vl_net_slots(object)];
    mipd_entry *e = (mipd_entry *)core_nofree_alloc(sizeof(mipd_entry));
    memset(e, 0, sizeof *e);
    e->element = element;
    e->module = module;
    e->outer = outer;
    e->inserted = inserted;
    // The delay first, while the new net has no readers: linking its
    // driver puts the net at x, which no reader may see.
    vl_net_rec **input = (vl_net_rec **)core_nofree_alloc(sizeof(void *));
    *input = outer;
    e->mipd = vl_create_mipd(&inserted->net, input, 196);
    e->next = entries;
    entries = e;
    index_add(BY_ELEMENT, element, e);
    index_add(BY_MIPD, e->mipd, e);
    index_add(BY_OUTER, outer, e);
    if (inserted->net)
        index_add(BY_INSERTED, inserted->net, e);
    vl_net_rec *inner = inserted->net;
    vl_driver_rec *d = &e->mipd->gate.drivers[0];
    if (signals_initialised) {
        // Made while the simulation runs: the new net starts at the value
        // its delay drives from the outer net's present value.
        d->current = d->pending = d->drive[vl_value_of(outer->value)];
        inner->value = inner->driven = d->current;
        inner->flags2 |= VL_NET_INITIALISED;
        vl_net_select_update(inner);
        vl_net_select_update(outer);
    }
    acc_mipd_connect(element, outer);
    return e->mipd;
}

vl_net_slot *acc_inside_element(vl_net_slot *element)
{
    if (!element || !element->net || !element->object)
        return element;
    for (ptr_index_node *n = ptr_index_first(&indexes[BY_OUTER], element->net); n; n = ptr_index_next(n))
        if (((mipd_entry *)n->value)->module == element->object->scope)
            return ((mipd_entry *)n->value)->inserted;
    return element;
}

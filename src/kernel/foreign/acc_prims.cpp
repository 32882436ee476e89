// Primitives for the access routines: the gates and switches of each
// region in the order they were made, their handles, terminals, and the
// loads and drivers of a net among them.
#include "kernel/foreign/acc_prims.h"

#include <cstring>

#include "kernel/core/action_table.h"
#include "kernel/core/vl_net_actions.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"
#include "kernel/foreign/acc_cross.h"
#include "kernel/foreign/acc_handles.h"
#include "kernel/foreign/acc_iterate.h"
#include "kernel/verilog/vl_gate.h"
#include "kernel/verilog/vl_mitd.h"
#include "kernel/verilog/vl_net_object.h"
#include "kernel/verilog/vl_prim_hooks.h"
#include "kernel/verilog/vl_udp.h"
#include "kernel/load/elab/vl_instance.h"
#include "kernel/load/hier/hier.h"
#include "kernel/util/ptr_index.h"

// The primitives of one region, and the handle of each gate.
struct prim_list {
    // The items keep the order in which the gates were made, which is the order acc_next_gate
    // returns them. The array moves when it grows, but the handles are allocated one by one, so
    // pointers to them stay good.
    hier_rec *region;
    acc_primitive_rec **items;
    uint32_t count, size;
    prim_list *next;
};
static prim_list *lists;
// The lists by region, the handles by gate record and by themselves: the
// annotator asks of tens of thousands of gates.
static ptr_index lists_by_region, handles_by_gate, handles;

// With make at 0 a region without gates gives null and nothing is allocated, so questions about
// such a region leave no empty list behind.
static prim_list *list_of(hier_rec *region, int make)
{
    if (prim_list *l = (prim_list *)ptr_index_find(&lists_by_region, region))
        return l;
    if (!make)
        return nullptr;
    prim_list *l = (prim_list *)core_free_alloc(sizeof(prim_list));
    memset(l, 0, sizeof *l);
    l->region = region;
    l->next = lists;
    lists = l;
    // The index needs its allocator before the first add. acc_prims_reset zeroes this field with
    // the rest, so it is set again at each add and not once at start.
    lists_by_region.alloc = core_free_alloc;
    ptr_index_add(&lists_by_region, region, l);
    return l;
}

// The handle made first for a gate record (a gate has one).
static void *ptr_index_first_made(const void *gate)
{
    // The loop runs to the end and overwrites first each time, so the last entry the walk yields
    // is the answer. A gate without a handle gives null.
    void *first = nullptr;
    for (ptr_index_node *n = ptr_index_first(&handles_by_gate, gate); n; n = ptr_index_next(n))
        first = n->value;
    return first;
}

static void primitive_made(void *region, vl_gate_rec *gate)
{
    // Called through vl_prim_hooks for each gate as it is made. A null region means the region
    // being built at that moment, and a gate without a definition gets no handle.
    hier_rec *r = region ? (hier_rec *)region : current_region;
    if (!r || !gate || !gate->def)
        return;
    prim_list *l = list_of(r, 1);
    if (l->count == l->size) {
        // The capacity goes 8, 16, 32 and so on. The old array is released only after its entries
        // have been copied.
        uint32_t size = l->size ? l->size * 2 : 8;
        acc_primitive_rec **items = (acc_primitive_rec **)core_free_alloc(size * sizeof(void *));
        if (l->count)
            memcpy(items, l->items, l->count * sizeof(void *));
        if (l->items)
            core_free(l->items);
        l->items = items;
        l->size = size;
    }
    acc_primitive_rec *p = (acc_primitive_rec *)core_free_alloc(sizeof(acc_primitive_rec));
    // A whole hier_desc is made, not just the acc_object_rec at its head, because
    // acc_make_terminal reads the unit through it later.
    hier_desc *d = (hier_desc *)core_free_alloc(sizeof(hier_desc));
    memset(d, 0, sizeof *d);
    // The type goes in the low half and the definition's full type stays in the high half. An and
    // gate, full type 144, gets 144 << 16 | 210, which is 0x009000D2.
    d->kind_type = ACC_PRIMITIVE | (gate->def->type_word & 0xFFFF0000u);
    d->line = gate->def->line;
    d->name = gate->def->name;
    d->unit = r->desc ? r->desc->unit : nullptr;
    p->head.desc = (acc_object_rec *)d;
    p->head.parent = r;
    p->head.next_sibling = nullptr;
    p->gate = gate;
    l->items[l->count++] = p;
    handles_by_gate.alloc = handles.alloc = core_free_alloc;
    ptr_index_add(&handles_by_gate, gate, p);
    // The handle is entered under its own address so that acc_is_gate can tell by one lookup
    // whether a pointer is one of these handles.
    ptr_index_add(&handles, p, p);
}

// User-defined primitives: their nodes by instance record, found once by a
// walk of the hierarchy.
struct udp_entry {
    const udp_inst_rec *inst;
    hier_rec *node;
};
static udp_entry *udps;
static uint32_t udp_count;
static int udps_known;
static ptr_index udps_by_inst;

// The size is the array's capacity and is shared by the whole recursion, while udp_count counts
// the entries in use. The walk goes down into modules only, so a primitive inside any other kind
// of scope is not collected.
static void collect_udps(hier_rec *scope, uint32_t *size)
{
    for (hier_rec *c = hier_first_child(scope); c; c = c->next_sibling) {
        if (udp_inst_rec *u = vl_udp_node_instance(c)) {
            if (udp_count == *size) {
                uint32_t n = *size ? *size * 2 : 16;
                udp_entry *grown = (udp_entry *)core_free_alloc(n * sizeof(udp_entry));
                if (udp_count)
                    memcpy(grown, udps, udp_count * sizeof(udp_entry));
                if (udps)
                    core_free(udps);
                udps = grown;
                *size = n;
            }
            udps[udp_count++] = udp_entry{u, c};
            udps_by_inst.alloc = core_free_alloc;
            ptr_index_add(&udps_by_inst, u, c);
        } else if (hier_node_kind(c) == accModule) {
            collect_udps(c, size);
        }
    }
}

hier_rec *acc_udp_node_of(const void *inst)
{
    if (!udps_known) {
        uint32_t size = 0;
        // The walk is made once, at the first question. Nodes added to the hierarchy after it are
        // not found until acc_prims_reset clears this mark.
        udps_known = 1;
        if (root_region)
            collect_udps(root_region, &size);
    }
    // The first node of the walk's order (an instance record has one).
    hier_rec *first = nullptr;
    for (ptr_index_node *n = ptr_index_first(&udps_by_inst, inst); n; n = ptr_index_next(n))
        first = (hier_rec *)n->value;
    return first;
}

void acc_prims_reset(void)
{
    // The lists went with the pools a restart releases.
    lists = nullptr;
    // Nothing is freed here: the pointers are only dropped, so this must go together with the
    // release of the pools. Calling it alone would lose the handles of gates that still exist.
    memset(&lists_by_region, 0, sizeof lists_by_region);
    memset(&handles_by_gate, 0, sizeof handles_by_gate);
    memset(&handles, 0, sizeof handles);
    udps = nullptr;
    memset(&udps_by_inst, 0, sizeof udps_by_inst);
    udp_count = 0;
    udps_known = 0;
}

// Only gates made after this call get handles, so it has to come before the design is built.
void acc_prims_bind(void) { vl_prim_hooks.primitive_made = primitive_made; }

static int32_t full_type(const acc_primitive_rec *p) { return (int32_t)(p->gate->def->type_word >> 16); }

void *acc_next_gate(hier_rec *module, void *prev)
{
    prim_list *l = list_of(module, 0);
    if (!l)
        return nullptr;
    uint32_t i = 0;
    if (prev) {
        // The previous handle is found by a scan from the start, so a walk over a large region
        // costs time that grows with the square of its gates. If prev is not in this region's
        // list, i ends beyond count and the result is null.
        while (i < l->count && l->items[i] != prev)
            i++;
        i++;
    }
    // Gates of the kernel's own (full types from 196) are not primitives.
    while (i < l->count && full_type(l->items[i]) >= 196)
        i++;
    return i < l->count ? l->items[i] : nullptr;
}

void *acc_gate_named(hier_rec *module, const char *name)
{
    // Returns the first match in the order of making. Gates without a name and the kernel's own
    // gates are passed over.
    prim_list *l = module && name ? list_of(module, 0) : nullptr;
    for (uint32_t i = 0; l && i < l->count; i++) {
        const char *n = l->items[i]->gate->def->name;
        if (full_type(l->items[i]) < 196 && n && strcmp(n, name) == 0)
            return l->items[i];
    }
    return nullptr;
}

static uint32_t outputs_of(const vl_gate_rec *g)
{
    // The counts are unsigned, so the test keeps a definition with more inputs than terminals from
    // wrapping to a huge number of outputs.
    uint32_t t = g->def->terminal_count, in = g->def->input_count;
    return t > in ? t - in : 0;
}

static int is_switch(int32_t full) { return full >= 180 && full <= 190; }

// A user-defined primitive's terminal: 47 the output (index 0), else 46.
static void *make_udp_terminal(hier_rec *node, udp_inst_rec *u, int index)
{
    acc_terminal_rec *t = (acc_terminal_rec *)acc_built_alloc(sizeof(acc_terminal_rec));
    hier_desc *d = (hier_desc *)acc_built_alloc(sizeof(hier_desc));
    int32_t k = index == 0 ? ACC_OUTPUT_TERMINAL : ACC_INPUT_TERMINAL;
    d->kind_type = ACC_TERMINAL | ((uint32_t)k << 16);
    d->name = "<Terminal>";
    d->line = node->desc ? node->desc->line : 0;
    d->file_index = node->desc ? node->desc->file_index : 0;
    d->unit = node->desc ? node->desc->unit : nullptr;
    t->head.desc = (acc_object_rec *)d;
    // The parent is the scope that holds the primitive, not the primitive's node, as with the
    // terminals of built-in gates.
    t->head.parent = node->parent;
    // This is the terminal's connection as the instance record keeps it, null when the record has
    // no terminals. The index is not checked, so callers keep it below acc_primitive_terminals.
    t->conn = u->terminals ? u->terminals[index] : nullptr;
    t->primitive = node;
    t->trigger = nullptr;
    t->index = index;
    return t;
}

void *acc_make_terminal(void *primitive, int index)
{
    // Two kinds of handle arrive here: hierarchy nodes for user-defined primitives and
    // acc_primitive_rec for gates. The node test must come first, because a node has no gate
    // record to read.
    if (udp_inst_rec *u = vl_udp_node_instance((hier_rec *)primitive))
        return make_udp_terminal((hier_rec *)primitive, u, index);
    acc_primitive_rec *p = (acc_primitive_rec *)primitive;
    vl_gate_rec *g = p->gate;
    int32_t k = index < (int)outputs_of(g) ? (is_switch(full_type(p)) ? ACC_INOUT_TERMINAL : ACC_OUTPUT_TERMINAL)
                                           : ACC_INPUT_TERMINAL;
    acc_terminal_rec *t = (acc_terminal_rec *)acc_built_alloc(sizeof(acc_terminal_rec));
    hier_desc *d = (hier_desc *)acc_built_alloc(sizeof(hier_desc));
    d->kind_type = ACC_TERMINAL | ((uint32_t)k << 16);
    d->name = "<Terminal>";
    d->line = acc_hier_desc(p)->line;
    d->file_index = acc_hier_desc(p)->file_index;
    d->unit = acc_hier_desc(p)->unit;
    t->head.desc = (acc_object_rec *)d;
    t->head.parent = p->head.parent;
    t->conn = g->terminals[index];
    t->primitive = p;
    // The trigger is known only when the terminal was reached through a net's list, and
    // acc_next_bit_terminal fills it in then.
    t->trigger = nullptr;
    t->index = index;
    return t;
}

int acc_primitive_terminals(const void *primitive)
{
    if (udp_inst_rec *u = vl_udp_node_instance((const hier_rec *)primitive))
        return u->terminals ? (int)u->def->terminal_count : 0;
    return (int)((const acc_primitive_rec *)primitive)->gate->def->terminal_count;
}

// The handle of a gate record.
static acc_primitive_rec *handle_of(const vl_gate_rec *g)
{
    acc_primitive_rec *p = (acc_primitive_rec *)ptr_index_first_made(g);
    // A gate of the kernel's own has a handle too, but it is withheld here so that it never shows
    // up as a load or driver. acc_gate_region does not make this distinction.
    return p && full_type(p) < 196 ? p : nullptr;
}

// The gate of a process that evaluates one (its region and argument).
static const vl_gate_rec *gate_of_process(const process_rec *p)
{
    // A process that evaluates a gate carries the gate record both as its region and as its
    // argument. Equality of the two is the mark, and any other process gives null.
    return p && p->region && p->region == p->argument ? (const vl_gate_rec *)p->region : nullptr;
}

static int is_load_action(const void *a)
{
    static const int kinds[] = {ACT_qvktVlPrim0, ACT_qvktVlPrim1, ACT_qvktVlPrim2, ACT_qvktVlPrim3, ACT_qvktVlPrim4,
                                ACT_qvktVlPrim, ACT_qvktVlMIPD1Pass};
    for (int k : kinds)
        if (a == action_address(k))
            return 1;
    return 0;
}

static int is_udp_trigger(const trigger_rec *t)
{
    static const int kinds[] = {ACT_qvktVlUDPComb, ACT_qvktVlUDPSeq, ACT_qvktVlUDPSeqEdge, ACT_qvktVlUDPSeqEdgeTable,
                                ACT_qvktVlUDPSeqLevelTable, ACT_qvktVlUDPSeqNotifier, ACT_qvktVlUDPSeqTable};
    for (int k : kinds)
        if (t->action == action_address(k))
            return 1;
    return 0;
}

// Terminals of a net bit, walked over the list of its triggers (loads) or
// its drivers: (gate, terminal index) pairs in order, resuming after the
// previous pair.
void *acc_next_bit_terminal(vl_net_rec *bit, void *prev, int drivers, int (*accept)(const acc_primitive_rec *))
{
    const acc_terminal_rec *pt = (const acc_terminal_rec *)prev;
    // No position is kept between calls: each one walks the list from its head and skips up to and
    // including the pair in prev. The pair is compared, not the handle, because a new terminal
    // record is built for every answer. If the pair is no longer on the list, the walk ends with
    // null.
    int passed = prev == nullptr;
    auto step = [&](acc_primitive_rec *p, int index, trigger_rec *trigger) -> void * {
        if (!passed) {
            passed = pt->primitive == p && pt->index == index;
            return nullptr;
        }
        // The filter is asked only about pairs after the previous one, so a caller that changes
        // its filter between calls still resumes at the right place.
        if (accept && !accept(p))
            return nullptr;
        acc_terminal_rec *t = (acc_terminal_rec *)acc_make_terminal(p, index);
        t->trigger = trigger;
        return t;
    };
    auto udp_step = [&](const void *record, int index, trigger_rec *trigger) -> void * {
        hier_rec *node = acc_udp_node_of(record);
        if (!node)
            return nullptr;
        if (!passed) {
            passed = pt->primitive == node && pt->index == index;
            return nullptr;
        }
        if (accept && !accept((acc_primitive_rec *)(void *)node))
            return nullptr;
        acc_terminal_rec *t = (acc_terminal_rec *)make_udp_terminal(node, (udp_inst_rec *)const_cast<void *>(record),
                                                                    index);
        t->trigger = trigger;
        return t;
    };
    if (drivers) {
        for (vl_driver_rec *k = bit->drivers; k; k = k->next) {
            // A primitive output moved off the net for an interconnect
            // delay drives it through a follower in its place.
            vl_driver_rec *d = vl_mitd_followed(k);
            if (!d)
                d = k;
            const vl_gate_rec *g = gate_of_process((const process_rec *)d->owner);
            acc_primitive_rec *p = g ? handle_of(g) : nullptr;
            // When the record has no gate handle it may be a user-defined primitive's instance.
            // The address of its driver field is compared with this driver to confirm that before
            // it is used as one.
            if (!p && g && &((const udp_inst_rec *)(const void *)g)->driver == d)
                if (void *t = udp_step(g, 0, nullptr))
                    return t;
            if (!p)
                continue;
            for (uint32_t i = 0; i < outputs_of(g); i++)
                if (g->terminals[i] && *g->terminals[i] == bit && &g->drivers[i] == d)
                    if (void *t = step(p, (int)i, nullptr))
                        return t;
        }
        return nullptr;
    }
    // The list may end in null or in the shared sentinel, and both have to stop the walk.
    for (trigger_rec *t = bit->fanout; t && t != automata->trigger_sentinel; t = t->next) {
        if (is_udp_trigger(t)) {
            vl_kudp_trigger *k = (vl_kudp_trigger *)t;
            const udp_inst_rec *u = (const udp_inst_rec *)(const void *)k->udp;
            if (u)
                if (void *h = udp_step(u, 1 + (int)(k->input - &u->values[1]), t))
                    return h;
            continue;
        }
        if (!is_load_action(t->action))
            continue;
        const vl_gate_rec *g = gate_of_process((const process_rec *)t->data);
        acc_primitive_rec *p = g ? handle_of(g) : nullptr;
        // handle_of gives null both for the kernel's own gates and for records with no handle at
        // all. Only the latter have no region, so this test keeps a port delay, say, from being
        // read as a user-defined primitive.
        if (!p && g && !acc_gate_region(g)) {
            // A small combinational user-defined primitive steps through a
            // gate table: its trigger names the input.
            const udp_inst_rec *u = (const udp_inst_rec *)(const void *)g;
            // ACT_qvktVlPrim2 means the third input and so terminal 3. The sum relies on the five
            // actions having consecutive numbers.
            for (int i = 0; i < 5; i++)
                if (t->action == action_address(ACT_qvktVlPrim0 + i))
                    if (void *h = udp_step(u, 1 + i, t))
                        return h;
            continue;
        }
        if (!p)
            continue;
        // The search starts behind the outputs, so an inout terminal of a switch is not reported
        // as a load here.
        for (uint32_t i = outputs_of(g); i < g->def->terminal_count; i++)
            if (g->terminals[i] && *g->terminals[i] == bit)
                if (void *h = step(p, (int)i, t))
                    return h;
    }
    return nullptr;
}

vl_driver_rec *acc_terminal_driver(const void *terminal)
{
    const acc_terminal_rec *t = (const acc_terminal_rec *)terminal;
    // A user-defined primitive has one driver, that of its output at index 0. Input terminals, and
    // every terminal of the switches from 180 to 190, give null.
    if (udp_inst_rec *u = vl_udp_node_instance((const hier_rec *)t->primitive))
        return t->index == 0 ? &u->driver : nullptr;
    const acc_primitive_rec *p = (const acc_primitive_rec *)t->primitive;
    if (!p || !p->gate || t->index < 0 || (uint32_t)t->index >= outputs_of(p->gate) || is_switch(full_type(p)))
        return nullptr;
    return &p->gate->drivers[t->index];
}

hier_rec *acc_gate_region(const void *gate)
{
    // Works for every gate that got a handle, the kernel's own included, and gives null for a
    // record that was never entered.
    acc_primitive_rec *p = (acc_primitive_rec *)ptr_index_first_made(gate);
    return p ? (hier_rec *)p->head.parent : nullptr;
}

int acc_is_gate(const void *h)
{
    // The pointer serves only as a key here, so this can be asked of a handle before its kind is
    // known. Nodes of user-defined primitives are not in this index and give 0.
    return ptr_index_find(&handles, h) ? 1 : 0;
}

// Primitives for the access routines: the gates and switches of each
// region in the order they were made, their handles, terminals, and the
// loads and drivers of a net among them.
#include "kernel/foreign/acc_prims.h"

#include <cstring>

#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"
#include "kernel/foreign/acc_cross.h"
#include "kernel/foreign/acc_handles.h"
#include "kernel/foreign/acc_iterate.h"
#include "kernel/verilog/vl_gate.h"
#include "kernel/verilog/vl_net_object.h"
#include "kernel/verilog/vl_prim_hooks.h"

// The primitives of one region, and the handle of each gate.
struct prim_list {
    hier_rec *region;
    acc_primitive_rec **items;
    uint32_t count, size;
    prim_list *next;
};
static prim_list *lists;

static prim_list *list_of(hier_rec *region, int make)
{
    for (prim_list *l = lists; l; l = l->next)
        if (l->region == region)
            return l;
    if (!make)
        return nullptr;
    prim_list *l = (prim_list *)core_free_alloc(sizeof(prim_list));
    memset(l, 0, sizeof *l);
    l->region = region;
    l->next = lists;
    lists = l;
    return l;
}

static void primitive_made(void *region, vl_gate_rec *gate)
{
    hier_rec *r = region ? (hier_rec *)region : current_region;
    if (!r || !gate || !gate->def)
        return;
    prim_list *l = list_of(r, 1);
    if (l->count == l->size) {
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
    hier_desc *d = (hier_desc *)core_free_alloc(sizeof(hier_desc));
    memset(d, 0, sizeof *d);
    d->kind_type = ACC_PRIMITIVE | (gate->def->type_word & 0xFFFF0000u);
    d->line = gate->def->line;
    d->name = gate->def->name;
    d->unit = r->desc ? r->desc->unit : nullptr;
    p->head.desc = (acc_object_rec *)d;
    p->head.parent = r;
    p->head.next_sibling = nullptr;
    p->gate = gate;
    l->items[l->count++] = p;
}

void acc_prims_reset(void)
{
    // The lists went with the pools a restart releases.
    lists = nullptr;
}

void acc_prims_bind(void) { vl_prim_hooks.primitive_made = primitive_made; }

static int32_t full_type(const acc_primitive_rec *p) { return (int32_t)(p->gate->def->type_word >> 16); }

void *acc_next_gate(hier_rec *module, void *prev)
{
    prim_list *l = list_of(module, 0);
    if (!l)
        return nullptr;
    uint32_t i = 0;
    if (prev) {
        while (i < l->count && l->items[i] != prev)
            i++;
        i++;
    }
    // Gates of the kernel's own (full types from 196) are not primitives.
    while (i < l->count && full_type(l->items[i]) >= 196)
        i++;
    return i < l->count ? l->items[i] : nullptr;
}

static uint32_t outputs_of(const vl_gate_rec *g)
{
    uint32_t t = g->def->terminal_count, in = g->def->input_count;
    return t > in ? t - in : 0;
}

static int is_switch(int32_t full) { return full >= 180 && full <= 190; }

void *acc_make_terminal(void *primitive, int index)
{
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
    t->trigger = nullptr;
    t->index = index;
    return t;
}

int acc_primitive_terminals(const void *primitive) { return (int)((const acc_primitive_rec *)primitive)->gate->def->terminal_count; }

// The handle of a gate record.
static acc_primitive_rec *handle_of(const vl_gate_rec *g)
{
    for (prim_list *l = lists; l; l = l->next)
        for (uint32_t i = 0; i < l->count; i++)
            if (l->items[i]->gate == g)
                return full_type(l->items[i]) < 196 ? l->items[i] : nullptr;
    return nullptr;
}

// The gate of a process that evaluates one (its region and argument).
static const vl_gate_rec *gate_of_process(const process_rec *p)
{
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

// Whether the bit's list holds a trigger of a user-defined primitive (no
// handle names its terminals yet).
static int reads_udp(const trigger_rec *t)
{
    static const int kinds[] = {ACT_qvktVlUDPComb, ACT_qvktVlUDPSeq, ACT_qvktVlUDPSeqEdge, ACT_qvktVlUDPSeqEdgeTable,
                                ACT_qvktVlUDPSeqLevelTable, ACT_qvktVlUDPSeqNotifier, ACT_qvktVlUDPSeqTable};
    for (; t && t != automata->trigger_sentinel; t = t->next)
        for (int k : kinds)
            if (t->action == action_address(k))
                return 1;
    return 0;
}

int acc_bit_has_udp_loads(vl_net_rec *bit) { return bit && reads_udp(bit->fanout); }

// Terminals of a net bit, walked over the list of its triggers (loads) or
// its drivers: (gate, terminal index) pairs in order, resuming after the
// previous pair.
void *acc_next_bit_terminal(vl_net_rec *bit, void *prev, int drivers, int (*accept)(const acc_primitive_rec *))
{
    const acc_terminal_rec *pt = (const acc_terminal_rec *)prev;
    int passed = prev == nullptr;
    auto step = [&](acc_primitive_rec *p, int index, trigger_rec *trigger) -> void * {
        if (!passed) {
            passed = pt->primitive == p && pt->index == index;
            return nullptr;
        }
        if (accept && !accept(p))
            return nullptr;
        acc_terminal_rec *t = (acc_terminal_rec *)acc_make_terminal(p, index);
        t->trigger = trigger;
        return t;
    };
    if (drivers) {
        for (vl_driver_rec *d = bit->drivers; d; d = d->next) {
            const vl_gate_rec *g = gate_of_process((const process_rec *)d->owner);
            acc_primitive_rec *p = g ? handle_of(g) : nullptr;
            if (!p)
                continue;
            for (uint32_t i = 0; i < outputs_of(g); i++)
                if (g->terminals[i] && *g->terminals[i] == bit && &g->drivers[i] == d)
                    if (void *t = step(p, (int)i, nullptr))
                        return t;
        }
        return nullptr;
    }
    for (trigger_rec *t = bit->fanout; t && t != automata->trigger_sentinel; t = t->next) {
        if (!is_load_action(t->action))
            continue;
        const vl_gate_rec *g = gate_of_process((const process_rec *)t->data);
        acc_primitive_rec *p = g ? handle_of(g) : nullptr;
        if (!p)
            continue;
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
    const acc_primitive_rec *p = (const acc_primitive_rec *)t->primitive;
    if (!p || !p->gate || t->index < 0 || (uint32_t)t->index >= outputs_of(p->gate) || is_switch(full_type(p)))
        return nullptr;
    return &p->gate->drivers[t->index];
}

int acc_is_gate(const void *h)
{
    for (prim_list *l = lists; l; l = l->next)
        for (uint32_t i = 0; i < l->count; i++)
            if (l->items[i] == h)
                return 1;
    return 0;
}

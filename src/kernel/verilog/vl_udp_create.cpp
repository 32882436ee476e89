// Making user-defined primitive instances.
#include "kernel/verilog/vl_udp_create.h"

#include <cstdio>

#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/process.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/vl_net_actions.h"
#include "kernel/core/wheel_state.h"
#include "kernel/verilog/vl_driver.h"
#include "kernel/verilog/vl_gate_tables.h"
#include "kernel/verilog/vl_prim_hooks.h"

// Builds a primitive instance around the record that the current_instance hook supplies.
// vl_create_udp fills in the definition, sets the delay, picks a state table, makes the process,
// connects the terminals and hangs a trigger on each input net it finds. A combinational primitive
// of up to five inputs keeps its input values in the state pointer itself; the others keep them in
// the record's value bytes and only the output in the pointer. The steps depend on each other: the
// table choice needs the delay, and the output driver needs the process.
vl_udp_counters vl_udp_stats;

// NOT-BUILT: the UDP instance record comes from instantiation.
static udp_inst_rec *nb_instance(void)
{
    routine_not_built("vl_udp_current_instance");
    return nullptr;
}
static void no_delays(const double **values, int *count)
{
    *values = nullptr;
    *count = 0;
}
static void strong(int *s0, int *s1) { *s0 = *s1 = 6; }
static const vl_udp_hooks_t defaults = {nb_instance, no_delays, strong};
vl_udp_hooks_t vl_udp_hooks = defaults;
void vl_udp_hooks_reset(void) { vl_udp_hooks = defaults; }

// add_udp_trigger casts a udp_inst_rec to vl_kudp, so these fields must sit at the same offsets in
// both.
static_assert(offsetof(udp_inst_rec, process) == offsetof(vl_kudp, process));
static_assert(offsetof(udp_inst_rec, driver) == offsetof(vl_kudp, driver));
static_assert(offsetof(udp_inst_rec, values) == offsetof(vl_kudp, values));

// A null delay is a result in its own right: vl_create_udp then asks for the table without delay.
// Values of zero count as no delay, but a pair such as 0 and 5 is kept as two values because one
// of them is nonzero.
void udp_set_delays(udp_inst_rec *inst, int delay_mode, const void *values, int count)
{
    const double *v = (const double *)values;
    inst->delay = nullptr;
    if (delay_mode == 3) {
        inst->delay = vl_create_unit_delay();
        return;
    }
    if (delay_mode == 1 || delay_mode == 4 || count <= 0 || !v)
        return;
    if (count > 2) {
        vl_delay_hooks.warning("Too many parameters to UDP Delay.");
        count = 2;
    }
    if (count == 2 && (v[0] != 0 || v[1] != 0))
        inst->delay = vl_delay_create(0, 1, 2, v);
    else if (v[0] != 0)
        inst->delay = vl_delay_create(0, 1, 1, v);
}

// The format must take exactly one int. Messages without a number use %.0d with 0, which prints
// nothing. The text lives on this stack frame, so the sink has to use it before returning.
static void udp_message(void (*sink)(const char *), const char *format, int number)
{
    const char *file;
    long line;
    vl_port_hooks.instance_location(&file, &line);
    char body[200], text[500];
    snprintf(body, sizeof body, format, number);
    snprintf(text, sizeof text, "%s(%ld): %s", file, line, body);
    sink(text);
}

// Stands in for a terminal whose connection has no bits, so that the terminal still points at a
// slot holding a net. The net starts at high impedance, and slot and net refer to each other.
static vl_net_rec **implicit_wire(void)
{
    vl_net_slot *slot = (vl_net_slot *)core_nofree_alloc(sizeof(vl_net_slot));
    vl_net_rec *n = (vl_net_rec *)core_nofree_alloc(sizeof(vl_net_rec));
    n->value = n->driven = VL_STRENGTH_HIZ;
    n->flags = VL_NET_NO_CHAIN;
    n->owner = slot;
    n->update_action = action_address(ACT_qvksVlInit);
    slot->net = n;
    return &slot->net;
}

void vl_connect_udp_terminals(udp_inst_rec *inst, void *connections)
{
    vl_conn_list *list = (vl_conn_list *)connections;
    unsigned terminals = inst->def->terminal_count;
    if (list->named) {
        udp_message(vl_port_hooks.fatal, "UDP may not be connected by name%.0d", 0);
    } else if ((unsigned)list->count != terminals) {
        // The output counts as a terminal, so a two-input primitive needs three connections.
        udp_message(vl_port_hooks.fatal, "Incorrect number of terminal connections.%.0d", 0);
    } else {
        inst->terminals = (vl_net_rec ***)core_nofree_alloc(terminals * sizeof(void *));
        unsigned i = 0;
        for (vl_conn_node *c = list->first; c && i < terminals; c = c->next, i++)
            inst->terminals[i] = c->pieces && c->pieces->bits ? &c->pieces->bits[0].net : implicit_wire();
        vl_conn_node *out = list->first;
        if (out && out->target) {
            int s0, s1;
            vl_udp_hooks.instance_strengths(&s0, &s1);
            // The owner is copied from the instance, so the process must be set before the
            // terminals are connected.
            inst->driver.owner = inst->process;
            vl_drive_bytes((unsigned)s0 & 7u, (unsigned)s1 & 7u, inst->driver.drive);
            // The slot may hold no net; the driver is then filled in but not linked.
            if (*inst->terminals[0])
                vl_link_driver(inst->terminals[0], &inst->driver);
        } else {
            udp_message(vl_port_hooks.error, "Illegal output terminal connection (connection %d).", 0);
        }
    }
    // The list goes in every case.
    vl_connect_module_free_list();
}

// Puts the trigger at the head of the net's fanout list. The list ends in the automata's sentinel
// rather than null, so the first trigger on a net must point there.
static void add_udp_trigger(vl_net_rec *net, int sequential, uint8_t *input, udp_inst_rec *inst)
{
    vl_kudp_trigger *t = (vl_kudp_trigger *)core_nofree_alloc(sizeof(vl_kudp_trigger));
    t->action = action_address(sequential ? ACT_qvktVlUDPSeq : ACT_qvktVlUDPComb);
    t->edge_mask = 63;
    t->input = input;
    t->udp = (vl_kudp *)inst;
    t->next = net->fanout ? net->fanout : automata->trigger_sentinel;
    net->fanout = (trigger_rec *)t;
}

static void add_prim_trigger(vl_net_rec *net, int i, process_rec *p)
{
    trigger_rec *t = (trigger_rec *)core_nofree_alloc(sizeof(trigger_rec));
    // The input number is added to the action code, so the ACT_qvktVlPrim codes must be
    // consecutive in input order.
    t->action = action_address(ACT_qvktVlPrim0 + i);
    t->data = p;
    t->next = net->fanout ? net->fanout : automata->trigger_sentinel;
    net->fanout = t;
}

// The instances of one primitive share its table: each instance has a
// definition record of its own, all holding the primitive's rows; a copy of
// the first one, kept here, stands for the primitive (a netlist of many
// instances would otherwise build, and look up by name, a table each). The
// copy outlives the design's memory, and it matches only a record holding
// the same rows, so it reads the rows the instance reads.
struct shared_udp {
    udp_def_rec def;
};
static shared_udp shared_udps[64];
static int shared_udp_count;

// Returns a stored copy with the same rows, counts and type word, adding one if there is none.
// Once all 64 slots are taken, the caller's own record is returned and nothing is stored.
static udp_def_rec *shared_definition(udp_def_rec *def)
{
    for (int i = 0; i < shared_udp_count; i++) {
        udp_def_rec &k = shared_udps[i].def;
        if (k.rows == def->rows && k.input_count == def->input_count && k.row_count == def->row_count &&
            k.type_word == def->type_word)
            return &k;
    }
    if (shared_udp_count == (int)(sizeof shared_udps / sizeof shared_udps[0]))
        return def;
    shared_udps[shared_udp_count].def = *def;
    // The copy outlives the design's memory, so it does not keep a pointer to the name.
    shared_udps[shared_udp_count].def.name = nullptr;
    return &shared_udps[shared_udp_count++].def;
}

udp_inst_rec *vl_create_udp(int kind, void *place1, void *place2, int initial, int inputs, int row_count,
                            const uint32_t *rows)
{
    (void)place1;
    (void)place2;
    udp_inst_rec *inst = vl_udp_hooks.current_instance();
    if (!inst)
        return nullptr;
    udp_def_rec *def = inst->def;
    int sequential = kind == (int)UDP_SEQUENTIAL;
    if (sequential)
        vl_udp_stats.sequential++;
    else
        vl_udp_stats.combinational++;
    if (!def->name)
        def->name = "#UDP#";
    // Kind 140 gives 0x8C00D2: 140 in the high half, 210 in the low half.
    def->type_word = 210u | ((uint32_t)kind << 16);
    def->input_count = (uint32_t)inputs;
    def->terminal_count = (uint32_t)inputs + 1;
    def->rows = rows;
    def->row_count = (uint32_t)row_count;
    const double *values;
    int count;
    vl_udp_hooks.instance_delays(&values, &count);
    vl_prim_hooks.udp_set_delays(inst, 0, values, count);
    // Five inputs is the limit for a full table; wider or sequential primitives take the one-input
    // table, whose input bits carry the output.
    int table = !sequential && inputs <= 5;
    void **state = table ? udp_table_get(shared_definition(def), inst->delay != nullptr, 0)
                         : vl_expression_table_get("0.", 1, inst->delay != nullptr, 0);
    process_rec *p = new_process(def->name, never_called, inst, 2);
    p->action = state;
    p->region = inst;
    p->state = 1;
    inst->process = p;
    vl_prim_hooks.connect_udp_terminals(inst, &vl_current_conns);
    // Without terminals there are no nets to watch, so the instance goes back with its process but
    // no triggers.
    if (!inst->terminals)
        return inst;
    for (int i = 0; i < inputs; i++) {
        vl_net_rec *n = *inst->terminals[1 + i];
        if (!n)
            continue;
        if (table) {
            // Input 0 occupies bits 4-5 of the state pointer and input 2 bits 8-9. Replacing them
            // moves the pointer to the entry for the net's present value.
            uintptr_t shift = 4 + 2 * (uintptr_t)i;
            p->action = (void **)(((uintptr_t)p->action & ~((uintptr_t)3 << shift)) |
                                  ((uintptr_t)vl_value_of(n->value) << shift));
            add_prim_trigger(n, i, p);
        } else {
            // Code 3 is x, so the input counts as unknown until a change is recorded.
            inst->values[1 + i] = 3;
            add_udp_trigger(n, sequential, &inst->values[1 + i], inst);
        }
    }
    if (!table) {
        // The state byte and pointer bits 4-5 must agree, since take_result leaves the pointer
        // alone when the byte already equals the new result. An initial value of 1 sets the bits
        // to 0x10.
        inst->values[0] = (uint8_t)(initial & 3);
        p->action = (void **)(((uintptr_t)p->action & ~(uintptr_t)0x30) | ((uintptr_t)(initial & 3) << 4));
    }
    return inst;
}

void vl_udp_restart_reset(void)
{
    vl_udp_stats = vl_udp_counters{};
    // Forgetting the copies keeps a later design, whose rows might land at an old address, from
    // matching a stale record.
    shared_udp_count = 0;
}

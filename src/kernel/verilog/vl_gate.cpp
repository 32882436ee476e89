// Gate primitives and continuous assignments evaluated as gates.
#include "kernel/verilog/vl_gate.h"

#include <cstdarg>
#include <cstring>

#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/kernel_run.h"
#include "kernel/core/process.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"
#include "kernel/verilog/vl_driver.h"
#include "kernel/verilog/vl_gate_eval.h"
#include "kernel/verilog/vl_gate_tables.h"
#include "kernel/verilog/vl_prim_hooks.h"
#include "kernel/verilog/vl_net_object.h"
#include <cstdio>

// Builds gate records for Verilog primitives, for continuous assignments compiled to an expression
// and for module input port delays, then evaluates those that compute their own output. Each
// creator allocates the record, stores its terminal slots, gives it a process through
// gate_process, and only then links drivers and input triggers, since both refer to that process.
// Small single-output gates keep their input values in bits of the process's action pointer, which
// thereby walks a table; the others start in the default gate table, which has one cell per kind.
// Switches replace the drivers by a switch record and join their two nets into a network.
// vl_prim_refresh_inputs brings pointer and triggers up to date after delays or connections
// change.
vl_gate_counters vl_gate_stats;

// The gate full types, two apart: and 144 ... pulldown 194, then the port
// delays 196 to 198.
unsigned vl_gate_kind_of(unsigned full_type, unsigned outputs)
{
    // The output count matters only for 156 and 158, where one output selects the plain kind and
    // more select the multi kind. With two outputs, 156 gives VL_GK_BUF_MULTI.
    switch (full_type) {
    case 144: return VL_GK_AND;
    case 146: return VL_GK_NAND;
    case 148: return VL_GK_NOR;
    case 150: return VL_GK_OR;
    case 152: return VL_GK_XOR;
    case 154: return VL_GK_XNOR;
    case 156: return outputs > 1 ? VL_GK_BUF_MULTI : VL_GK_BUF;
    case 158: return outputs > 1 ? VL_GK_NOT_MULTI : VL_GK_NOT;
    case 160: return VL_GK_BUFIF0;
    case 162: return VL_GK_BUFIF1;
    case 164: return VL_GK_NOTIF0;
    case 166: return VL_GK_NOTIF1;
    case 168: return VL_GK_NMOS;
    case 170: return VL_GK_PMOS;
    case 172: return VL_GK_CMOS;
    case 174: return VL_GK_RNMOS;
    case 176: return VL_GK_RPMOS;
    case 178: return VL_GK_RCMOS;
    case 180: return VL_GK_RTRAN;
    case 182: return VL_GK_RTRANIF0;
    case 184: return VL_GK_RTRANIF1;
    case 186: return VL_GK_TRAN;
    case 188: return VL_GK_TRANIF0;
    case 190: return VL_GK_TRANIF1;
    case 192: return VL_GK_PULLUP;
    case 194: return VL_GK_PULLDOWN;
    case 196:
    case 197:
    case 198: return VL_GK_PORT_DELAY;
    default: return VL_GK_AND;
    }
}

static int module_drive_flag(void)
{
    // Without a current module there is no timescale record, and the flag is 0.
    const char *name;
    uint32_t count;
    vl_timescale *ts = vl_delay_hooks.current_module(&name, &count);
    return ts ? ts->drive_flag : 0;
}

static void add_trigger(vl_net_rec *net, int action, process_rec *p)
{
    trigger_rec *t = (trigger_rec *)core_nofree_alloc(sizeof(trigger_rec));
    t->action = action_address(action);
    t->data = p;
    // An unset fanout is null, but the chain itself ends in the shared sentinel, so the first
    // trigger must point there. New triggers go to the head, which vl_create_mipd relies on to
    // find the one it has just added.
    t->next = net->fanout ? net->fanout : automata->trigger_sentinel;
    net->fanout = t;
}

static vl_gate_rec *new_gate(vl_gate_def *def, vl_delay_rec *delay, unsigned outputs, unsigned terminals)
{
    // At least one driver is allocated even for zero outputs, because vl_gate_switch lays the
    // switch record over that space; the assertion below keeps it from outgrowing a single driver.
    size_t bytes = offsetof(vl_gate_rec, drivers) + (outputs ? outputs : 1) * sizeof(vl_driver_rec);
    static_assert(sizeof(vl_switch_rec) <= sizeof(vl_driver_rec));
    vl_gate_rec *g = (vl_gate_rec *)core_nofree_alloc(bytes);
    g->def = def;
    g->delay = delay;
    g->terminals = (vl_net_rec ***)core_nofree_alloc((terminals ? terminals : 1) * sizeof(void *));
    return g;
}

static process_rec *gate_process(vl_gate_rec *g, const char *name, void **state)
{
    // The process runs by its action pointer, so the function passed here is only a placeholder.
    // The gate pointer goes both into the process and back into g->process, which connect reads
    // afterwards.
    process_rec *p = new_process(name, never_called, g, 2);
    p->action = state;
    p->region = g;
    p->state = 1;
    g->process = p;
    return p;
}

// Drivers of the outputs, and the triggers of the inputs (a table gate's
// inputs take their current values into the state pointer first).
static void connect(vl_gate_rec *g, unsigned outputs, unsigned inputs, int strength0, int strength1, int table)
{
    for (unsigned i = 0; i < outputs; i++) {
        vl_driver_rec *d = &g->drivers[i];
        // The owner is the gate's process, so gate_process must have run before this.
        d->owner = g->process;
        vl_drive_bytes((unsigned)strength0 & 7u, (unsigned)strength1 & 7u, d->drive);
        // An unconnected output keeps its driver record and drive bytes but is linked to no net.
        if (g->terminals[i] && *g->terminals[i])
            vl_link_driver(g->terminals[i], d);
    }
    process_rec *p = g->process;
    for (unsigned i = 0; i < inputs; i++) {
        vl_net_rec **slot = g->terminals[outputs + i];
        vl_net_rec *n = slot ? *slot : nullptr;
        if (!n)
            continue;
        // Input i owns two bits of the action pointer, from bit 4 + 2 * i upwards: input 1 with
        // value 1 replaces bits 6 and 7 and so sets 0x40. This works only if the table's own
        // address leaves those bits free. Each such input has its own trigger action, so that a
        // change can be applied to its bits alone.
        if (table && i < 5) {
            uintptr_t shift = 4 + 2 * i;
            p->action = (void **)(((uintptr_t)p->action & ~((uintptr_t)3 << shift)) |
                                  ((uintptr_t)vl_value_of(n->value) << shift));
            add_trigger(n, ACT_qvktVlPrim0 + (int)i, p);
        } else {
            // Without bits in the pointer the trigger needs no input number; the evaluation reads
            // the nets again.
            add_trigger(n, ACT_qvktVlPrim, p);
        }
    }
}

vl_gate_rec *vl_create_primitive(void *region, vl_gate_def *def, vl_delay_rec *delay, int strength0, int strength1,
                                 int switch_flag, ...)
{
    unsigned terminals = def->terminal_count, inputs = def->input_count;
    // The counts are unsigned, so the comparison keeps a definition with more inputs than
    // terminals from wrapping to a huge output count.
    unsigned outputs = terminals > inputs ? terminals - inputs : 0;
    unsigned kind = vl_gate_kind_of(def->type_word >> 16, outputs);
    // A switch asks for no drivers, since its record takes their place.
    vl_gate_rec *g = new_gate(def, delay, switch_flag ? 0 : outputs, terminals);
    va_list ap;
    va_start(ap, switch_flag);
    // The arguments come in terminal order, outputs before inputs, and there must be exactly
    // terminal_count of them, as nothing marks their end.
    for (unsigned i = 0; i < terminals; i++)
        g->terminals[i] = va_arg(ap, vl_net_rec **);
    va_end(ap);
    if (switch_flag) {
        vl_gate_stats.switches++;
        vl_switch_rec *sw = vl_gate_switch(g);
        sw->full_type = def->type_word >> 16;
        sw->kind = (uint8_t)kind;
        // Control starts at 3, which is x. A tran evaluates to control 1, differs from it and so
        // gets both nets resolved on its first evaluation; a switch whose control input is x finds
        // no change.
        sw->control = sw->new_control = 3;
        gate_process(g, def->name, vl_default_gate_table() + kind);
        sw->process = g->process;
        // The first two terminals are the two sides of the switch. They get no trigger, as the
        // nets reach the switch through their switch lists; only the control terminals from index
        // 2 on wake the process.
        for (unsigned i = 0; i < 2 && i < terminals; i++) {
            sw->nets[i] = g->terminals[i] ? *g->terminals[i] : nullptr;
            if (sw->nets[i])
                vl_prim_hooks.attach_switch(sw, sw->nets[i]);
        }
        for (unsigned i = 2; i < terminals; i++)
            if (g->terminals[i] && *g->terminals[i])
                add_trigger(*g->terminals[i], ACT_qvktVlPrim, g->process);
        vl_prim_hooks.primitive_made(region, g);
        return g;
    }
    vl_gate_stats.primitives++;
    const char *expression = vl_gate_kind_expression(kind);
    // A table needs a single output, a kind that has an expression and at most five inputs, the
    // number that have pointer bits. A three-input and qualifies; a buf with two outputs uses the
    // default table.
    int table = expression && outputs == 1 && inputs <= 5;
    void **state;
    if (table) {
        // The presence of a delay and the module's drive flag are part of the table's identity,
        // which is why vl_prim_refresh_inputs must change tables when a delay appears or goes.
        state = vl_expression_table_get(expression, inputs, delay != nullptr, module_drive_flag());
        vl_gate_stats.table_gates++;
    } else {
        state = vl_default_gate_table() + kind;
    }
    gate_process(g, def->name, state);
    connect(g, outputs, inputs, strength0, strength1, table);
    vl_prim_hooks.primitive_made(region, g);
    return g;
}

vl_gate_rec *vl_create_contasgn_prim(vl_gate_def *def, int strength0, int strength1, vl_delay_rec *delay,
                                     const char *expression, vl_net_rec **output, ...)
{
    // The output has its own parameter and becomes terminal 0, so input i is terminal 1 + i and
    // the variable arguments hold inputs only.
    unsigned inputs = def->input_count;
    vl_gate_rec *g = new_gate(def, delay, 1, inputs + 1);
    g->terminals[0] = output;
    va_list ap;
    va_start(ap, output);
    for (unsigned i = 0; i < inputs; i++)
        g->terminals[1 + i] = va_arg(ap, vl_net_rec **);
    va_end(ap);
    void **state = vl_expression_table_get(expression, inputs, delay != nullptr, module_drive_flag());
    gate_process(g, def->name, state);
    connect(g, 1, inputs, strength0, strength1, 1);
    vl_gate_stats.assignment_gates++;
    return g;
}

void vl_gate_evaluate(unsigned kind, vl_gate_rec *gate)
{
    // No body means a bidirectional switch, which has no output driver to schedule and must not
    // reach the loop over g->drivers below.
    vl_gate_body_fn body = vl_gate_body(kind);
    if (!body) {
        // A bidirectional switch: its control (always on for tran and
        // rtran) from its control terminal; a new control takes effect and
        // both sides are resolved again as one network.
        vl_switch_rec *sw = vl_gate_switch(gate);
        // With no control terminal connected, the switch counts as being driven by 1.
        unsigned control_input = VL_V1;
        if (gate->def->terminal_count > 2 && gate->terminals[2] && *gate->terminals[2])
            control_input = vl_value_of((*gate->terminals[2])->value);
        sw->new_control = (uint8_t)vl_switch_control(sw->kind, control_input);
        // An unchanged control must not queue the nets again. A changed one takes effect here at
        // once, without the delay that vl_switch_control_change applies.
        if (sw->new_control != sw->control)
            vl_switch_woken(sw);
        return;
    }
    unsigned terminals = gate->def->terminal_count, inputs = gate->def->input_count;
    unsigned outputs = terminals > inputs ? terminals - inputs : 0;
    vl_strength in[16];
    unsigned n = inputs < 16 ? inputs : 16;
    for (unsigned i = 0; i < n; i++) {
        vl_net_rec **slot = gate->terminals[outputs + i];
        // An unconnected input reads as high impedance.
        in[i] = slot && *slot ? (*slot)->value : (vl_strength)VL_STRENGTH_HIZ;
    }
    // The outputs share one set of input bytes, but each has its own drive bytes, so the body runs
    // once per output.
    for (unsigned o = 0; o < outputs; o++) {
        vl_driver_rec *d = &gate->drivers[o];
        vl_strength b = body(in, n, d->drive);
        vl_gate_output_delayed(d, b, gate->delay);
    }
}

// ---------------------------------------------------------------- switches

int vl_warn_tran = 1;

const char *vl_net_bit_name(const vl_net_rec *net, char *buffer, int size)
{
    // The bit number is the slot's distance from the object's first slot. A net without an object,
    // or without a declared name, gives an empty name rather than an error.
    const vl_net_slot *slot = (const vl_net_slot *)net->owner;
    const vl_net_object *o = slot ? slot->object : nullptr;
    char suffix[24];
    suffix[0] = 0;
    if (o)
        vl_net_bit_suffix(o, (uint32_t)(slot - vl_net_slots((vl_net_object *)o)), suffix, sizeof suffix);
    snprintf(buffer, (size_t)size, "%s%s", o && o->decl && o->decl->name ? o->decl->name : "", suffix);
    return buffer;
}

void vl_net_describe(vl_net_rec *net, const char **file, long *line, const char **path)
{
    // The returned path points into this static buffer, so it holds only until the next call.
    static char text[512];
    const vl_net_slot *slot = (const vl_net_slot *)net->owner;
    const vl_net_object *o = slot ? slot->object : nullptr;
    *file = vl_net_object_hooks.file_name(0);
    *line = o && o->decl ? (long)o->decl->line : 0;
    *path = vl_net_bit_name(net, text, sizeof text);
}

static int joined_to_vhdl(const vl_net_rec *net)
{
    const vl_net_ext *e = net->ext;
    return net->vhdl_driven || (e && (e->vhdl_drivers || e->vhdl_readers || e->joined));
}

void vl_check_tran_vhdl(vl_net_rec *net)
{
    // The warning needs both a switch and a VHDL connection on the net. Either may come first, so
    // the test has to be repeated when the second one arrives.
    if (!vl_warn_tran || !net->ext || !net->ext->switches || !joined_to_vhdl(net))
        return;
    const char *file, *path;
    long line;
    // Only the file and line of this description are used; the path is left aside for the declared
    // name.
    vl_net_hooks.describe(net, &file, &line, &path);
    // The text names the net as declared (with its bit), not by its path.
    char name[512], text[1024];
    vl_net_bit_name(net, name, sizeof name);
    snprintf(text, sizeof text,
             "%s(%ld): [TRAN] - Verilog net '%s' with bidirectional tran primitives may not function "
             "correctly when connected to a VHDL signal.",
             file, line, name);
    vl_delay_hooks.warning(text);
}

void vl_attach_switch(vl_switch_rec *sw, vl_net_rec *net)
{
    // The switch goes on the list before the resolution is chosen, since that choice depends on
    // the net having switches.
    vl_net_ext *e = vl_net_extension(net);
    vl_switch_cell *c = (vl_switch_cell *)core_nofree_alloc(sizeof(vl_switch_cell));
    c->sw = sw;
    c->next = e->switches;
    e->switches = c;
    // Initialised again: a net in a switch network resolves by its type.
    const vl_net_slot *slot = (const vl_net_slot *)net->owner;
    unsigned type = slot && slot->object && slot->object->decl ? vl_decl_full_type(slot->object->decl)
                                                               : (unsigned)VL_NET_WIRE;
    vl_net_choose_resolution(net, type);
    // A net still holding its initialisation action, or with update_link set, keeps its present
    // update action.
    if (net->update_action != action_address(ACT_qvksVlInit) && !net->update_link)
        vl_net_select_update(net);
    vl_check_tran_vhdl(net);
}

// ---------------------------------------------------------------- port delays

static int one_pass_delays(const vl_delay_rec *d)
{
    // All four delays must lie between 1 and 4095 with a zero high word. Four delays of 10 pass; a
    // single 0 or 4096 fails, as does a missing record.
    if (!d)
        return 0;
    for (int v = 0; v < 4; v++) {
        tvrTime64T t = d->slot[v];
        if (t.hi != 0 || t.lo < 1 || t.lo > 4095)
            return 0;
    }
    return 1;
}

// A port delay made after the initialisation pass (by an annotation at the
// end of loading or while running) has no initial run: left on the
// initialisation run list, which no cycle takes any more, the process would
// count as queued and its input's changes would never wake it. Its driver
// takes the input's value where it is made.
static void leave_initial_run(process_rec *p)
{
    process_rec *before = nullptr;
    for (process_rec *q = initial_run_list; q; before = q, q = q->next)
        if (q == p) {
            if (before)
                before->next = p->next;
            else
                initial_run_list = p->next;
            // The mark must not stay on a process that has left the list, so it steps back to the
            // predecessor, or to null if there was none.
            if (initial_run_mark == p)
                initial_run_mark = before;
            p->next = nullptr;
            return;
        }
}

vl_mipd_rec *vl_create_mipd(vl_net_rec **port_net, vl_net_rec **input_net, unsigned full_type)
{
    vl_gate_def *def = (vl_gate_def *)core_nofree_alloc(sizeof(vl_gate_def));
    // The low half is the type, the high half the full type that vl_gate_kind_of later reads back
    // by shifting right 16.
    def->type_word = 210u | ((uint32_t)full_type << 16);
    def->name = "MIPD";
    def->input_count = 1;
    def->terminal_count = 2;
    vl_mipd_rec *m = (vl_mipd_rec *)core_nofree_alloc(sizeof(vl_mipd_rec));
    vl_gate_rec *g = &m->gate;
    g->def = def;
    double zero[3] = {0, 0, 0};
    // The record belongs to this port delay alone, so annotating it changes no other gate.
    g->delay = vl_delay_create(0, 0, 3, zero);
    vl_expand_delay(g->delay);
    g->terminals = (vl_net_rec ***)core_nofree_alloc(2 * sizeof(void *));
    g->terminals[0] = port_net;
    g->terminals[1] = input_net;
    gate_process(g, def->name, vl_default_gate_table() + VL_GK_PORT_DELAY);
    if (signals_initialised)
        leave_initial_run(g->process);
    vl_driver_rec *d = &g->drivers[0];
    d->owner = g->process;
    vl_drive_bytes(6, 6, d->drive);
    if (port_net && *port_net)
        vl_link_driver(port_net, d);
    m->event.action = action_address(ACT_qvkeVlMIPD);
    m->event.object = d;
    if (input_net && *input_net) {
        vl_net_rec *n = *input_net;
        // The delays are zero here, which calls for the general trigger; once annotated,
        // vl_prim_refresh_inputs may turn it into the one-pass kind.
        add_trigger(n, one_pass_delays(g->delay) ? ACT_qvktVlMIPD1Pass : ACT_qvktVlPrim, g->process);
        // add_trigger put the new trigger at the head, so the fanout is that trigger. It is kept
        // because its action may change later.
        m->input_trigger = n->fanout;
    }
    vl_gate_stats.port_delays++;
    return m;
}

void vl_mipd_view_of(void *record, vl_mipd_view *view)
{
    vl_mipd_rec *m = (vl_mipd_rec *)record;
    vl_gate_rec *g = &m->gate;
    vl_driver_rec *d = &g->drivers[0];
    vl_net_rec *in = g->terminals[1] ? *g->terminals[1] : nullptr;
    view->source_value = in ? in->value : (uint8_t)VL_STRENGTH_HIZ;
    // Entry (value & 3) + 1: the record's head stands in entry 0.
    view->delays = g->delay ? (const tvrTime64T *)(const void *)g->delay : nullptr;
    // These are pointers into the live driver and record, not copies, so writes through the view
    // change the port delay itself. Only source_value is a snapshot.
    view->current_output = &d->current;
    view->pending_output = &d->pending;
    view->pending_event = (QvEvent **)&d->pending_event;
    view->embedded_event = &m->event;
}

void vl_prim_refresh_inputs(void *gate)
{
    vl_gate_rec *g = (vl_gate_rec *)gate;
    if (!g || !g->def || !g->process)
        return;
    unsigned terminals = g->def->terminal_count, inputs = g->def->input_count;
    unsigned outputs = terminals > inputs ? terminals - inputs : 0;
    unsigned kind = vl_gate_kind_of(g->def->type_word >> 16, outputs);
    if (kind == VL_GK_PORT_DELAY) {
        // The cast holds because the gate is the first member of vl_mipd_rec.
        vl_mipd_rec *m = (vl_mipd_rec *)gate;
        if (m->input_trigger)
            m->input_trigger->action =
                action_address(one_pass_delays(g->delay) ? ACT_qvktVlMIPD1Pass : ACT_qvktVlPrim);
        return;
    }
    const EvalActTable *t = vl_gate_table_of(g->process->action);
    // A gate in the default table has no input values in its pointer; changing those bits would
    // move it to another place.
    if (!t || g->process->action == vl_default_gate_table() + kind)
        return;
    process_rec *p = g->process;
    // The table's name "Vl<expression>Tbl<suffix>" says whether it was made
    // for a gate with a delay: a gate that gained or lost its delay steps
    // through the table of the same expression made the other way, at the
    // same state.
    const char *name = t->name;
    const char *tbl = name ? strstr(name, "Tbl") : nullptr;
    // The last "Tbl" is the one before the suffix, as the expression might contain the same
    // letters.
    while (tbl && strstr(tbl + 1, "Tbl"))
        tbl = strstr(tbl + 1, "Tbl");
    if (tbl && !strncmp(name, "Vl", 2) && strncmp(name, "Vl0x", 4) && tbl - name - 2 < 64) {
        // No suffix means made with a delay; a 'C' means made without one and with the drive flag
        // set.
        int had_delay = tbl[3] == 0, drive_flag = tbl[3] == 'C';
        if (had_delay != (g->delay != nullptr)) {
            char expression[64];
            memcpy(expression, name + 2, (size_t)(tbl - name - 2));
            expression[tbl - name - 2] = 0;
            const EvalActTable *now = vl_gate_table_of(vl_expression_table_get(expression, inputs,
                                                                               g->delay != nullptr, drive_flag));
            // Equal sizes make the offset valid in both tables: a pointer 0x50 into the old one
            // becomes 0x50 into the new one, keeping the state bits.
            if (now && now->size == t->size)
                p->action = (void **)((uintptr_t)now->table + ((uintptr_t)p->action - (uintptr_t)t->table));
        }
    }
    for (unsigned i = 0; i < inputs && i < 5; i++) {
        vl_net_rec **slot = g->terminals[outputs + i];
        // Connections may have changed too, so the bits are rebuilt from the nets, with x for an
        // unconnected input.
        unsigned v = slot && *slot ? vl_value_of((*slot)->value) : (unsigned)VL_VX;
        uintptr_t shift = 4 + 2 * i;
        p->action = (void **)(((uintptr_t)p->action & ~((uintptr_t)3 << shift)) | ((uintptr_t)v << shift));
    }
}

void vl_gate_restart_reset(void) { vl_gate_stats = vl_gate_counters{}; }

/*
 * Sets up and runs delayed copies of a signal. The three init entry points hand their delays to
 * wire_setup, which either lets the input signal serve as the output or creates an output signal,
 * its driver and a wire record. At run time vital_wire_process turns the latest input value into a
 * transaction under transport rules: the earliest one sits in the wire's own event, later ones
 * wait in a time-ordered list of cells, and vital_transport_next moves the next cell into the
 * event. vital_accel_bind installs both functions as kernel hooks.
 */
#include <cstring>

#include "kernel/core/core_alloc.h"
#include "kernel/core/kernel_run.h"
#include "kernel/core/process.h"
#include "kernel/core/signals.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"
#include "kernel/load/hier/hier.h"
#include "kernel/vhdl/vital_accel.h"
#include "kernel/vhdl/vital_accel_cell.h"
#include "kernel/vhdl/vital_accel_delay.h"
#include "kernel/vhdl/vital_common.h"
#include "shared/base/pools.h"

vital_accel_settings_t vital_accel_settings;

// ------------------------------------------------- transport cells

// One free list for the whole kernel, refilled 100 cells at a time.
static vital_transport_cell *cell_free;
static int32_t cells_in_use, cells_made;

// Pops the head of the free list and clears its link, so the caller gets a single cell that can
// end a queue. Blocks are not given back to the allocator; cells only travel between this list and
// the wires.
static vital_transport_cell *cell_take(void)
{
    if (!cell_free) {
        vital_transport_cell *block = (vital_transport_cell *)core_nofree_alloc(100 * sizeof(vital_transport_cell));
        for (int i = 0; i < 100; i++) {
            block[i].next = cell_free;
            cell_free = &block[i];
        }
        cells_made += 100;
    }
    vital_transport_cell *c = cell_free;
    cell_free = c->next;
    c->next = nullptr;
    cells_in_use++;
    return c;
}

// Takes a whole chain, not one cell: everything reachable through next goes back, and null is
// accepted.
static void cells_give(vital_transport_cell *c)
{
    while (c) {
        vital_transport_cell *n = c->next;
        c->next = cell_free;
        cell_free = c;
        cells_in_use--;
        c = n;
    }
}

int32_t vital_transport_cells_in_use(void) { return cells_in_use; }
int32_t vital_transport_cells_made(void) { return cells_made; }

// ------------------------------------------------- the wire's run time

static tvrTime64T time_of(int64_t t) { return tvrTime64T{(uint32_t)t, (int32_t)(t >> 32)}; }

// Puts the wire's own event at the absolute time t (not before now).
static void schedule_at(vital_wire_rec *w, uint8_t value, int64_t t)
{
    // vital_wire_schedule is given a distance from now, not an absolute time.
    int64_t d = t - t64(now);
    vital_wire_schedule(w, value, time_of(d));
}

// Schedules the latest value with the delay that w->transition selects. With the event at 10 and
// cells at 12 and 15, a new time of 14 keeps 12, drops 15 and appends 14; a new time of 10
// replaces the event's value and drops both cells; a new time of 8 drops everything and moves the
// event to 8.
void vital_wire_process(vital_wire_rec *w)
{
    int64_t d = t64(w->delays[w->transition]);
    int64_t t = t64(now) + d;
    uint8_t v = w->latest;
    if (w->event.static_scheduled) {
        tvrTime64T st;
        event_time(&w->event, &st);
        int64_t s = t64(st);
        if (t > s) {
            // Transport: the new transaction deletes every later one.
            vital_transport_cell **at = &w->transport;
            // Stops at the first cell not earlier than t, so a cell at exactly t is replaced too
            // and the times stay strictly ascending. The pointer ends on the link that receives
            // the new tail.
            while (*at && t64((*at)->time) < t)
                at = &(*at)->next;
            cells_give(*at);
            vital_transport_cell *c = cell_take();
            c->time = time_of(t);
            c->value = v;
            *at = c;
            return;
        }
        // At or before the scheduled time: the queued transactions, all
        // later, go.
        cells_give(w->transport);
        w->transport = nullptr;
        if (t == s) {
            w->event.pending_value = v;
            return;
        }
        // The new time is earlier than the event's, so the event leaves the wheel before it is
        // scheduled again or, with a zero delay, the value is driven directly.
        unschedule_event(&w->event);
        w->event.static_scheduled = 0;
    }
    if (d == 0) {
        // A zero delay cannot go into the current wheel slot: the driver
        // takes the value in this delta.
        drive_char_zero_delay((driver_rec *)w->event.object, v);
        return;
    }
    schedule_at(w, v, t);
}

void vital_transport_next(vital_wire_rec *w)
{
    vital_transport_cell *c = w->transport;
    if (!c)
        return;
    w->transport = c->next;
    // cells_give follows next; without this cut the rest of the queue would land on the free list
    // while the wire still points to it.
    c->next = nullptr;
    schedule_at(w, c->value, t64(c->time));
    cells_give(c);
}

// ------------------------------------------------- set-up

static int all_zero(const int64_t *d, int n)
{
    for (int i = 0; i < n; i++)
        if (d[i] != 0)
            return 0;
    return 1;
}

// The delayed signal is the input itself: a node of the output's name
// that designates the input, in the cell's parent region. The input keeps
// its own node as its name.
static void alias_input(signal_rec *input, hier_desc *desc, uint32_t flags)
{
    // A hidden signal, or one without a descriptor, gets no node.
    if ((flags & FLAG_HIDDEN_SIGNAL) || !desc)
        return;
    signal_node *n = (signal_node *)ui_alloc(sizeof(signal_node));
    memset(n, 0, sizeof *n);
    n->desc = desc;
    n->signal = input;
    hier_rec *parent = hier_parent(current_region);
    hier_link_child(parent ? parent : current_region, (hier_rec *)n, 0);
}

static void wire_setup(const char *name, signal_rec *input, signal_rec **slot, int32_t no_alias, uint32_t initial,
                       vital_wire_kind kind, const int64_t *delays, int n, hier_desc *desc,
                       signal_value_record *record, type_desc *type, int32_t mode, uint32_t flags)
{
    vital_accel_tables_build();
    uint8_t init = vital_code(initial);
    if (record && record->value)
        *(uint8_t *)record->value = init;
    uint8_t in = vital_code(*(const uint8_t *)input->value);
    // U and X count as equal, since both codes are at most VL_X: an initial X may share an input
    // that is U, an initial '0' may not.
    int same = init == in || (init <= VL_X && in <= VL_X);
    // Sharing needs every condition at once: not strict, all delays zero, neither bit of 0x18 set,
    // no_alias clear and a matching start value. No driver or wire is created on this path.
    if (!vital_accel_settings.strict && all_zero(delays, n) && !(flags & 0x18) && !no_alias && same) {
        *slot = input;
        alias_input(input, desc, flags);
        return;
    }
    // The region is switched only around create_signal and put back right after it. A hidden
    // signal, or a region without a parent, keeps the current one.
    hier_rec *saved = current_region;
    if (!(flags & FLAG_HIDDEN_SIGNAL) && hier_parent(current_region))
        current_region = hier_parent(current_region);
    signal_rec *out = create_signal(desc, record, type, mode, flags);
    current_region = saved;
    *slot = out;
    // delays points at the caller's parameter or local array, while the wire needs its delays long
    // after set-up, so they are copied.
    tvrTime64T *table = (tvrTime64T *)core_nofree_alloc(sizeof(tvrTime64T) * (size_t)n);
    for (int i = 0; i < n; i++)
        table[i] = time_of(delays[i]);
    uint8_t bits = kind == VITAL_WIRE_01 ? vital_compare_bits2(delays)
                   : kind == VITAL_WIRE_01Z ? vital_compare_bits6(delays) : 0;
    driver_rec *driver = nullptr;
    // The driver has to exist before vital_wire_create, which takes it; its owner can only be
    // filled in afterwards, from the new wire's trigger.
    new_signal_driver(&driver, out, out->type, nullptr, nullptr, 1);
    vital_wire_rec *w = vital_wire_create(name, input, driver, kind, bits, table, n);
    driver->owner = (process_rec *)w->trigger.data;
    uint32_t c = w->wire_class;
    // Nothing has changed yet, so the starting transition is looked up with the same class as old
    // and new value.
    if (kind == VITAL_WIRE_01)
        w->transition = vital_transition_01[vital_transition_01_index(c, c, bits)];
    else if (kind == VITAL_WIRE_01Z)
        w->transition = vital_transition_01z[vital_transition_01z_index(c, c, bits)];
}

extern "C" void initVitalWireDelay(void *, void *, signal_rec *input, signal_rec **slot, int32_t no_alias,
                                   uint32_t initial, int64_t delay, hier_desc *desc, signal_value_record *record,
                                   type_desc *type, int32_t mode, uint32_t flags)
{
    wire_setup("VitalWireDelay", input, slot, no_alias, initial, VITAL_WIRE_SINGLE, &delay, 1, desc, record, type,
               mode, flags);
}

extern "C" void initVitalSignalDelay(void *, void *, signal_rec *input, signal_rec **slot, int32_t no_alias,
                                     uint32_t initial, int64_t delay, hier_desc *desc, signal_value_record *record,
                                     type_desc *type, int32_t mode, uint32_t flags)
{
    wire_setup("VitalSignalDelay", input, slot, no_alias, initial, VITAL_WIRE_SINGLE, &delay, 1, desc, record,
               type, mode, flags);
}

extern "C" void initVitalWireDelay01Z(void *, void *, signal_rec *input, signal_rec **slot, int32_t no_alias,
                                      uint32_t initial, const type_desc *delay_td, const int64_t *delays,
                                      int32_t, hier_desc *desc, signal_value_record *record, type_desc *type,
                                      int32_t mode, uint32_t flags)
{
    // The delays are copied into the wire's own table in any case; the
    // in-place flag only saves the compiler's copy.
    int32_t n = vital_length(delay_td);
    int64_t d[6] = {};
    // Six elements make a 01Z wire. Other lengths are handled as a two-delay wire on the first two
    // elements, so the third of three is not used.
    int count = n == 6 ? 6 : 2;
    for (int32_t i = 0; i < n && i < 6; i++)
        d[i] = vital_time_at(delays, i);
    wire_setup("VitalWireDelay01Z", input, slot, no_alias, initial, count == 6 ? VITAL_WIRE_01Z : VITAL_WIRE_01, d,
               count, desc, record, type, mode, flags);
}

// ------------------------------------------------- binding and restart

void vital_transport_reset(int)
{
    // The free list is forgotten rather than walked, and the next cell_take allocates a new block.
    // The counters restart along with it.
    cell_free = nullptr;
    cells_in_use = cells_made = 0;
    vital_accel_delay_reset();
    vital_cells_reset();
}

void vital_accel_bind(void)
{
    vital_hooks.vital_wire_process = vital_wire_process;
    vital_hooks.vital_transport_next = vital_transport_next;
    restart_resets[RR_VITAL_TRANSPORT].reset = vital_transport_reset;
    vital_cells_bind();
}

// Compiled truth and state tables in the function list of an accelerated
// cell: initVitalTable registers the shared compiled table, the state
// table's previous-value slots and its state nodes.
#include <cstdarg>
#include <cstring>

#include "kernel/core/core_alloc.h"
#include "kernel/vhdl/vital_accel_cell.h"
#include "kernel/vhdl/vital_common.h"
#include "kernel/vhdl/vital_table_compile.h"
#include "shared/base/messages.h"

namespace {
// Runs a compiled table as one function of a cell, with its inputs, outputs and remembered values
// all in the cell's value buffer. Set-up checks and records the buffer positions, reserves slots
// for previous inputs if it is a state table, and names the nodes that hold state. Only in the
// building pass does it fetch the compiled table and hook the run function into the function
// entry. At run time the values are gathered, looked up and written back, and the present inputs
// become the previous ones.
struct table_block {
    const vital_table_rec *table;
    int32_t previous;           // the first previous-value slot; -1 for a truth table
    int32_t inputs, outputs, states;
    // Grows past its declared size: the block is allocated with inputs + outputs extra bytes.
    uint8_t pos[1];             // inputs, then outputs
};
}  // namespace

static void table_fn(const void *b, vital_cell_rec *cell)
{
    const table_block *t = (const table_block *)b;
    uint8_t *v = cell->args.values;
    // The sizes rely on the set-up's limit of 255 inputs and 255 outputs.
    uint8_t values[2 * 256], states[256] = {}, present[256] = {}, out[256];
    int I = t->inputs, O = t->outputs, S = t->states;
    for (int i = 0; i < I; i++) {
        uint8_t x = vital_code(v[t->pos[i]]);
        if (t->previous < 0) {
            values[i] = x;
        } else {
            // State tables take pairs of present and previous value: input 1 goes to values[2] and
            // its previous value to values[3].
            values[2 * i] = x;
            values[2 * i + 1] = vital_code(v[t->previous + i]);
        }
    }
    for (int k = 0; k < O; k++)
        present[k] = vital_code(v[t->pos[I + k]]);
    // The states are the first S outputs, read before the outputs are overwritten below.
    for (int k = 0; k < S; k++)
        states[k] = present[k];
    vital_table_eval(t->table, values, states, present, out);
    for (int k = 0; k < O; k++)
        v[t->pos[I + k]] = out[k];
    // Must come after the look-up, which still needs the old previous values to recognise an edge.
    if (t->previous >= 0)
        for (int i = 0; i < I; i++)
            v[t->previous + i] = values[2 * i];
}

extern "C" void initVitalTable(int32_t state_table, int32_t outputs, int32_t inputs, int32_t states,
                               const type_desc *td, const uint8_t *bytes, ...)
{
    const char *me = "initVitalTable";
    vital_function_entry *f = vital_next_function(me);
    if (!f)
        return;
    if (inputs < 0 || outputs < 0 || states < 0 || inputs > 255 || outputs > 255 || states > outputs) {
        rt_report(SEV_FATAL, "%s: a table of %ld inputs, %ld outputs and %ld states", me, (long)inputs,
                  (long)outputs, (long)states);
        return;
    }
    table_block *b = (table_block *)core_nofree_alloc(sizeof(table_block) + (size_t)(inputs + outputs));
    memset(b, 0, sizeof *b);
    b->inputs = inputs;
    b->outputs = outputs;
    b->states = state_table ? states : 0;
    va_list ap;
    va_start(ap, bytes);
    for (int32_t i = 0; i < inputs + outputs; i++) {
        int32_t p = va_arg(ap, int32_t);
        if (!vital_position_ok(me, p)) {
            va_end(ap);
            return;
        }
        b->pos[i] = (uint8_t)p;
    }
    va_end(ap);
    b->previous = -1;
    if (state_table) {
        // The slots are consecutive, so checking the first and the last covers them all. Three
        // inputs starting at 40 take 40 to 42, and the next table starts at 43.
        b->previous = vital_setup.previous_next;
        if (!vital_position_ok(me, b->previous) || (inputs > 0 && !vital_position_ok(me, b->previous + inputs - 1)))
            return;
        vital_setup.previous_next += inputs;
        if (states == 0)
            vital_setup.superopt = 0;
    }
    int32_t rows = vital_length(td);
    // A row holds the input, state and output columns in this order: 2 inputs, 1 state and 1
    // output make 4 bytes, and 5 rows make 20.
    int32_t width = inputs + b->states + outputs;
    int32_t length = rows * width;
    // State nodes: the previous-value slots, the present states and every
    // output whose column keeps its value somewhere ('S').
    if (state_table) {
        for (int32_t i = 0; i < inputs; i++)
            vital_add_state_node(b->previous + i);
        for (int32_t k = 0; k < outputs; k++) {
            // The first outputs are the states themselves; for the rest, one 'S' in any row is
            // enough.
            int keeps = k < states;
            for (int32_t r = 0; r < rows && !keeps; r++)
                keeps = bytes[r * width + inputs + b->states + k] == VS_S;
            if (keeps)
                vital_add_state_node(b->pos[inputs + k]);
        }
    }
    // Outside the building pass the slots and state nodes are still counted, but the function
    // entry is not filled.
    if (!vital_setup.building)
        return;
    b->table = vital_table_get(state_table, outputs, inputs, b->states, bytes, length);
    f->run = table_fn;
    f->block = b;
}

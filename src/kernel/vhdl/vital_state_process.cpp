// The concurrent VitalStateTable: a kernel process over the compiled
// table. Each input's trigger (qvktVitalTableTrig) writes the new value
// into the input's current-value byte of the value buffer and wakes the
// process; the process matches the buffer, writes the outputs' bytes and
// drives them with zero delay.
#include "kernel/vhdl/vital_state_process.h"

#include <cstring>

#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/process.h"
#include "kernel/core/signals.h"
#include "kernel/core/triggers.h"
#include "kernel/core/vital_triggers.h"
#include "kernel/vhdl/vital_common.h"
#include "kernel/vhdl/vital_table_compile.h"
#include "kernel/vhdl/vital_tables.h"

// The value buffer: input i at 2i (current) and 2i + 1 (previous), then
// one byte per output.
static void state_table_run(void *argument)
{
    vital_state_table_proc *p = (vital_state_table_proc *)argument;
    const vital_table_rec *t = p->table;
    uint8_t *buffer = p->buffer;
    uint8_t *outputs = buffer + 2 * t->inputs;
    // The output bytes serve twice: the leading ones as the present states and all of them as the
    // values 'S' keeps. They hold what this process last drove, not the resolved value of the
    // signals.
    vital_table_eval(t, buffer, outputs, outputs, p->scratch);
    memcpy(outputs, p->scratch, (size_t)t->outputs);
    // Must follow the match, which needs the old previous values. An input going '0' to '1'
    // matches '/' in this run; afterwards both its bytes are '1', so a later run woken by another
    // input sees it as steady.
    for (int32_t i = 0; i < t->inputs; i++)
        buffer[2 * i + 1] = buffer[2 * i];
    for (int32_t o = 0; o < t->outputs; o++)
        drive_char_zero_delay(p->drivers[o], outputs[o]);
}

// Builds the process and its buffers, then one driver per output and one trigger per input. The
// signal arrays are read only during this call, so the caller may pass temporary ones.
vital_state_table_proc *vital_state_table_create(const char *name, signal_rec **outputs, int32_t output_count,
                                                 const type_desc *ttd, const uint8_t *table,
                                                 signal_rec **inputs, int32_t input_count, int32_t states)
{
    int32_t rows, width;
    vital_table_shape(ttd, &rows, &width);
    vital_state_table_proc *p = (vital_state_table_proc *)core_nofree_alloc(sizeof(vital_state_table_proc));
    memset(p, 0, sizeof *p);
    p->table = vital_table_get(1, output_count, input_count, states, table, rows * width);
    // Two bytes per input and one per output; the extra byte keeps the size above zero.
    p->buffer = (uint8_t *)core_nofree_alloc((size_t)(2 * input_count + output_count) + 1);
    p->scratch = (uint8_t *)core_nofree_alloc((size_t)output_count + 1);
    p->drivers = (driver_rec **)core_nofree_alloc(sizeof(driver_rec *) * (size_t)(output_count + 1));
    p->triggers = (vital_table_trigger *)core_nofree_alloc(sizeof(vital_table_trigger) * (size_t)(input_count + 1));
    // Created before the loops because the drivers name it as their owner and the triggers carry
    // it as their data.
    process_rec *proc = new_process(name, state_table_run, p, 1);
    p->process = proc;
    for (int32_t o = 0; o < output_count; o++) {
        signal_rec *s = outputs[o];
        p->drivers[o] = nullptr;
        new_signal_driver(&p->drivers[o], s, s->type, nullptr, nullptr, 1);
        p->drivers[o]->owner = proc;
        // The signal's value at set-up becomes the first present state.
        p->buffer[2 * input_count + o] = *(const uint8_t *)s->value;
    }
    for (int32_t i = 0; i < input_count; i++) {
        signal_rec *s = inputs[i];
        uint8_t v = *(const uint8_t *)s->value;
        // Equal current and previous values mean that no edge is seen before an input really
        // changes.
        p->buffer[2 * i] = p->buffer[2 * i + 1] = v;
        vital_table_trigger *t = &p->triggers[i];
        // Cleared before insertion, since clearing it later would wipe what insertion stored in
        // the head.
        memset(t, 0, sizeof *t);
        insert_trigger(&s->event_chain, sizeof(vital_table_trigger), &t->head);
        t->head.action = action_address(ACT_qvktVitalTableTrig);
        t->head.data = proc;
        // Byte offset of the input's current value in the buffer: input 3 writes byte 6.
        t->index = (uint32_t)(2 * i);
    }
    return p;
}

extern "C" void VitalStateTable_scalar_init(const char *name, signal_rec *result, const type_desc *ttd,
                                            const uint8_t *table, const type_desc *dtd, signal_rec **inputs)
{
    // The address of the parameter acts as a one-element output array.
    vital_state_table_create(name, &result, 1, ttd, table, inputs, vital_length(dtd), 1);
}

extern "C" void VitalStateTable_vector_init(const char *name, const type_desc *rtd, signal_rec **results,
                                            const type_desc *ttd, const uint8_t *table, const type_desc *dtd,
                                            signal_rec **inputs, int32_t num_states)
{
    vital_state_table_create(name, results, vital_length(rtd), ttd, table, inputs, vital_length(dtd), num_states);
}

// The concurrent VitalStateTable process (set-up built-ins of the
// concurrent procedure with a scalar or a vector Result).
//
// VitalStateTable_scalar_init(name, Result signal, StateTable (descriptor,
// data), DataIn (descriptor, array of input signals)): one output, one
// state. VitalStateTable_vector_init(name, Result (descriptor, array of
// output signals), StateTable, DataIn, NumStates).
#pragma once
#include <cstdint>

#include "shared/base/type_desc.h"

struct driver_rec;
struct process_rec;
struct signal_rec;
struct vital_table_rec;
struct vital_table_trigger;

struct vital_state_table_proc {
    uint8_t *buffer;                    // first word: the triggers write through it
    driver_rec **drivers;               // one per output
    const vital_table_rec *table;
    vital_table_trigger *triggers;      // one per input
    process_rec *process;
    uint8_t *scratch;                   // the next outputs while they are matched
};

vital_state_table_proc *vital_state_table_create(const char *name, signal_rec **outputs, int32_t output_count,
                                                 const type_desc *ttd, const uint8_t *table,
                                                 signal_rec **inputs, int32_t input_count, int32_t states);

extern "C" {
void VitalStateTable_scalar_init(const char *name, signal_rec *result, const type_desc *ttd, const uint8_t *table,
                                 const type_desc *dtd, signal_rec **inputs);
void VitalStateTable_vector_init(const char *name, const type_desc *rtd, signal_rec **results,
                                 const type_desc *ttd, const uint8_t *table, const type_desc *dtd,
                                 signal_rec **inputs, int32_t num_states);
}

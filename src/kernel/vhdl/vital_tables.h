// VitalTruthTable and VitalStateTable: the function and variable forms,
// searching the table row by row as the package stores it, and the
// concurrent VitalStateTable, a process over the compiled table
// (vital_table_compile.h).
//
// A table argument is a two-dimensional array passed as the descriptor of
// its rows, whose element is the descriptor of one row, and the symbol
// bytes row after row. The last argument of the function and variable
// forms selects the symbol encoding: 0 the 23 symbols of
// VitalTableSymbolType, else the older order of 16 positions.
#pragma once
#include <cstdint>

#include "shared/base/type_desc.h"

struct signal_rec;

extern "C" {
uint32_t VitalTruthTable_scalar(const type_desc *ttd, const uint8_t *table, const type_desc *dtd,
                                const uint8_t *data, int32_t older);
uint64_t VitalTruthTable_vector(const type_desc *ttd, const uint8_t *table, const type_desc *dtd,
                                const uint8_t *data, int32_t older);
void VitalStateTable_vector(const type_desc *ttd, const uint8_t *table, const type_desc *dtd,
                            const uint8_t *data, int32_t num_states, const type_desc *rtd, uint8_t *result,
                            const type_desc *ptd, uint8_t *previous, int32_t older);
void VitalStateTable_scalar(const type_desc *ttd, const uint8_t *table, const type_desc *dtd,
                            const uint8_t *data, uint8_t *result, const type_desc *ptd, uint8_t *previous,
                            int32_t older);
}

// Rows and row width of a table descriptor.
void vital_table_shape(const type_desc *ttd, int32_t *rows, int32_t *width);
// The value an output symbol gives ('S' keeps present through To_X01Z
// when keep is set, else gives X).
uint8_t vital_output_value(uint8_t symbol, uint8_t present, int keep);
// The first row of a state table (inputs d, states s, in VITAL-95 symbols
// unless older) matching current and previous inputs and the present
// states, or -1. A previous value beyond prev_count counts as X.
int32_t vital_state_search(const uint8_t *table, int32_t rows, int32_t width, const uint8_t *data,
                           int32_t d, const uint8_t *previous, int32_t prev_count, const uint8_t *states,
                           int32_t s, int older);
// The first row of a truth table whose d input columns match, or -1.
int32_t vital_truth_search(const uint8_t *table, int32_t rows, int32_t width, const uint8_t *data,
                           int32_t d, int older);

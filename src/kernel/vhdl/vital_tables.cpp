/*
 * Looks up truth and state tables by scanning their rows in order and turning the output symbols
 * of the first matching row into logic values. Each entry point gets the table size from
 * vital_table_shape and the input count from the data descriptor, then reads a row as inputs,
 * states if it is a state table, and outputs. A search gives a row number or -1, and -1 becomes X
 * in the outputs. The state forms keep their memory in the caller's result and previous arrays, so
 * present states are read before the result is written and previous inputs are replaced after the
 * search.
 */
#include "kernel/vhdl/vital_tables.h"

#include <cstring>

#include "kernel/core/composite.h"
#include "kernel/core/temp_heap.h"
#include "kernel/vhdl/vital_common.h"
#include "shared/base/messages.h"

void vital_table_shape(const type_desc *ttd, int32_t *rows, int32_t *width)
{
    *rows = vital_length(ttd);
    const type_desc *row = ttd && ttd->kind == TD_ARRAY ? td_element(ttd) : nullptr;
    *width = row && row->kind == TD_ARRAY ? vital_length(row) : 0;
    // A table whose rows have no width is given no rows either, so a search over it ends at once
    // with -1.
    if (*width == 0)
        *rows = 0;
}

uint8_t vital_output_value(uint8_t symbol, uint8_t present, int keep)
{
    switch (symbol) {
    case VS_0: return VL_0;
    case VS_1: return VL_1;
    case VS_Z: return VL_Z;
    // The truth table forms pass keep as 0, so 'S' in one of their output columns gives X.
    case VS_S: return keep ? vital_to_x01z[vital_code(present)] : VL_X;
    default: return VL_X;
    }
}

// A truth table has no previous inputs to compare, so a row holding any symbol outside this set,
// such as VS_P, cannot match there.
static int level_symbol(uint8_t s) { return s == VS_X || s == VS_0 || s == VS_1 || s == VS_DASH || s == VS_B; }

int32_t vital_truth_search(const uint8_t *table, int32_t rows, int32_t width, const uint8_t *data,
                           int32_t d, int older)
{
    for (int32_t r = 0; r < rows; r++) {
        const uint8_t *row = table + (size_t)r * (size_t)width;
        int32_t i = 0;
        for (; i < d; i++) {
            uint8_t s = vital_symbol_of(row[i], older);
            if (!level_symbol(s) || !vital_symbol_accepts(s, 0, vital_class(data[i])))
                break;
        }
        // With d at 0 no column is compared and the first row matches.
        if (i == d)
            return r;
    }
    return -1;
}

int32_t vital_state_search(const uint8_t *table, int32_t rows, int32_t width, const uint8_t *data,
                           int32_t d, const uint8_t *previous, int32_t prev_count, const uint8_t *states,
                           int32_t s, int older)
{
    for (int32_t r = 0; r < rows; r++) {
        const uint8_t *row = table + (size_t)r * (size_t)width;
        int32_t i = 0;
        for (; i < d; i++) {
            // Each input column is judged on the pair of previous and current values, which is
            // what lets a symbol stand for a change.
            uint8_t p = i < prev_count ? previous[i] : VL_X;
            if (!vital_symbol_accepts(vital_symbol_of(row[i], older), vital_class(p), vital_class(data[i])))
                break;
        }
        if (i < d)
            continue;
        int32_t k = 0;
        // State columns start at row[d] and have no history, so 0 is passed in the place of the
        // previous class.
        for (; k < s; k++)
            if (!vital_symbol_accepts(vital_symbol_of(row[d + k], older), 0, vital_class(states[k])))
                break;
        if (k == s)
            return r;
    }
    return -1;
}

static const char TRUTH_WIDTH[] = "VitalTruthTable:  Input size equal to or larger than width of TruthTable.";

extern "C" uint32_t VitalTruthTable_scalar(const type_desc *ttd, const uint8_t *table, const type_desc *dtd,
                                           const uint8_t *data, int32_t older)
{
    int32_t rows, w, d = vital_length(dtd);
    vital_table_shape(ttd, &rows, &w);
    // At least one column must remain after the inputs, since column d is the one returned.
    if (w - d <= 0) {
        rt_report(SEV_ERROR, "%s", TRUTH_WIDTH);
        return VL_X;
    }
    int32_t r = vital_truth_search(table, rows, w, data, d, older);
    if (r < 0)
        return VL_X;
    return vital_output_value(vital_symbol_of(table[(size_t)r * (size_t)w + (size_t)d], older), VL_X, 0);
}

extern "C" uint64_t VitalTruthTable_vector(const type_desc *ttd, const uint8_t *table, const type_desc *dtd,
                                           const uint8_t *data, int32_t older)
{
    int32_t rows, w, d = vital_length(dtd);
    vital_table_shape(ttd, &rows, &w);
    int32_t n = w - d;
    const type_desc *element = dtd && td_element(dtd) ? td_element(dtd) : &vital_std_ulogic_td;
    type_desc *td = (type_desc *)temp_heap_alloc(sizeof(type_desc));
    if (n <= 0) {
        rt_report(SEV_ERROR, "%s", TRUTH_WIDTH);
        // The error result is an array of no elements, 0 to -1, still packed with a descriptor so
        // the caller gets a well-formed value.
        init_array_desc(td, 0, -1, 0, -1, element);
        return vd_pack(td, temp_heap_alloc(1));
    }
    init_array_desc(td, 0, n - 1, 0, -1, element);
    uint8_t *v = (uint8_t *)temp_heap_alloc((uint32_t)n);
    int32_t r = vital_truth_search(table, rows, w, data, d, older);
    for (int32_t k = 0; k < n; k++)
        v[k] = r < 0 ? VL_X
                     : vital_output_value(vital_symbol_of(table[(size_t)r * (size_t)w + (size_t)(d + k)], older),
                                          VL_X, 0);
    return vd_pack(td, v);
}

extern "C" void VitalStateTable_vector(const type_desc *ttd, const uint8_t *table, const type_desc *dtd,
                                       const uint8_t *data, int32_t num_states, const type_desc *rtd,
                                       uint8_t *result, const type_desc *ptd, uint8_t *previous, int32_t older)
{
    int32_t rows, w, d = vital_length(dtd), s = num_states < 0 ? 0 : num_states;
    int32_t rl = vital_length(rtd), pl = vital_length(ptd);
    vital_table_shape(ttd, &rows, &w);
    // A row of width 7 with 3 inputs and 1 state has its inputs in columns 0 to 2, the state in
    // column 3 and n = 3 outputs in columns 4 to 6.
    int32_t n = w - s - d;
    const char *error = nullptr;
    if (pl < d)
        error = "VitalStateTable:  PreviousDataIn vector is too short";
    else if (n <= 0)
        error = "VitalStateTable:  Inputs and States combined are larger than state table.";
    else if (rl < n)
        error = "VitalStateTable:  Length of formal parameter Result less than expected result length.";
    // These errors leave previous as it was, because the return comes before the copy at the end.
    if (error) {
        rt_report(SEV_ERROR, "%s", error);
        memset(result, VL_X, (size_t)rl);
        return;
    }
    // The present states are Result's first s elements as the call finds
    // them, read before anything is written.
    uint8_t small[64];
    uint8_t *states = s <= 64 ? small : (uint8_t *)temp_heap_alloc((uint32_t)s);
    for (int32_t k = 0; k < s; k++)
        states[k] = k < rl ? result[k] : VL_X;
    int32_t first = 0;
    if (rl > n) {
        rt_report(SEV_ERROR, "%s",
                  "VitalStateTable:  Length of formal parameter Result greater than expected result length.");
        // A longer result is filled from its right end: with rl 5 and n 3, elements 0 and 1 become
        // X and the outputs go to elements 2 to 4.
        memset(result, VL_X, (size_t)(rl - n));
        first = rl - n;
    }
    int32_t r = vital_state_search(table, rows, w, data, d, previous, pl, states, s, older);
    for (int32_t k = 0; k < n; k++) {
        // 'S' keeps what this same output element held before the call, so *out is read and then
        // overwritten in one step.
        uint8_t *out = &result[first + k];
        *out = r < 0 ? VL_X
                     : vital_output_value(vital_symbol_of(table[(size_t)r * (size_t)w + (size_t)(d + s + k)], older),
                                          *out, 1);
    }
    // The inputs become the previous ones whether or not a row matched, so the next call sees
    // changes relative to this call.
    memcpy(previous, data, (size_t)d);
}

extern "C" void VitalStateTable_scalar(const type_desc *ttd, const uint8_t *table, const type_desc *dtd,
                                       const uint8_t *data, uint8_t *result, const type_desc *ptd,
                                       uint8_t *previous, int32_t older)
{
    int32_t rows, w, d = vital_length(dtd), pl = vital_length(ptd);
    vital_table_shape(ttd, &rows, &w);
    // The present value serves twice, as the single state column and as what 'S' keeps, so it is
    // saved before *result changes.
    uint8_t present = *result;
    if (w - d - 1 <= 0) {
        *result = VL_X;
    } else {
        int32_t r = vital_state_search(table, rows, w, data, d, previous, pl, &present, 1, older);
        *result = r < 0 ? VL_X
                        : vital_output_value(vital_symbol_of(table[(size_t)r * (size_t)w + (size_t)(d + 1)], older),
                                             present, 1);
    }
    if (pl >= d)
        memcpy(previous, data, (size_t)d);
}

// Composite values: array type descriptors made at run time, default
// values, checks, and the array operators that compiled code calls.
//
// Operators that build a value return the pair (type_desc, value pointer)
// as one 64-bit result: the descriptor in the low word (EAX), the pointer in
// the high word (EDX), where generated code reads them.
#pragma once
#include <cstdint>

#include "shared/base/type_desc.h"

inline uint64_t vd_pack(const type_desc *td, const void *value)
{
    return (uint64_t)(uintptr_t)td | ((uint64_t)(uintptr_t)value << 32);
}
inline type_desc *vd_type(uint64_t pair) { return (type_desc *)(uintptr_t)(uint32_t)pair; }
inline void *vd_value(uint64_t pair) { return (void *)(uintptr_t)(uint32_t)(pair >> 32); }

// The record initialiser that fills record elements of a default array
// value; the elaboration built-ins set it.
// The default makes a fatal report naming record_init; the second routine
// puts it back.
extern void (*record_init_hook)(const type_desc *record_type, void *value);
void record_init_hook_default(void);

// Descriptors.
void td_set_low_high(type_desc *td);
int32_t td_length(const type_desc *td);
type_desc *make_td(int32_t resolution, int32_t left, int32_t right, int32_t direction,
                   const type_desc *element);
void init_array_desc(type_desc *td, int32_t resolution, int32_t left, int32_t right,
                     int32_t direction, const type_desc *element);
const char *td_kind_name(const type_desc *td);
const char *dir_name(int32_t direction);

// Default values.
void init_array(value_desc *vd, type_desc *td);
void fill_array_elements(value_desc *vd, const type_desc *td);
const char *array_to_string(const type_desc *td, const void *value);

// Checks (fatal reports).
void array_size_mismatch(const type_desc *left, const type_desc *right);
void array_size_error(const type_desc *left, const void *lv, const type_desc *right, const void *rv);
void range_error(const char *what, int32_t value, const type_desc *td);
void index_range_error(int32_t value, const type_desc *td);
int32_t array_index_offset(int32_t index, const type_desc *td);

// Assignment and comparison.
void array_assign(const type_desc *ttd, void *target, const type_desc *std, const void *source);
int32_t array_equal(const type_desc *ltd, const void *lv, const type_desc *rtd, const void *rv);
int32_t array_not_equal(const type_desc *ltd, const void *lv, const type_desc *rtd, const void *rv);
int32_t array_compare(const type_desc *ltd, const void *lv, const type_desc *rtd, const void *rv);
int32_t array_lt(const type_desc *ltd, const void *lv, const type_desc *rtd, const void *rv);
int32_t array_leq(const type_desc *ltd, const void *lv, const type_desc *rtd, const void *rv);
void array_shift(const type_desc *td, void *value, int32_t from, int32_t to, int32_t upward);

// Slices and concatenation.
uint64_t slice_array(const type_desc *td, void *value, int32_t left, int32_t right, int32_t direction);
uint64_t concat_array_array(const type_desc *ltd, const void *lv, const type_desc *rtd, const void *rv);
uint64_t concat_array_arrayelem(const type_desc *ltd, const void *lv, const void *element);
uint64_t concat_array_elem(const type_desc *ltd, const void *lv, uint32_t element);
uint64_t concat_arrayelem_array(const void *element, const type_desc *rtd, const void *rv);
uint64_t concat_elem_array(uint32_t element, const type_desc *rtd, const void *rv);
uint64_t concat_arrayelems(const void *e1, const void *e2, const type_desc *result);
uint64_t concat_elems(uint32_t e1, uint32_t e2, const type_desc *result);
uint64_t concat_array_elem64(const type_desc *ltd, const void *lv, uint32_t lo, uint32_t hi);
uint64_t concat_elem64_array(uint32_t lo, uint32_t hi, const type_desc *rtd, const void *rv);
uint64_t concat_elems64(uint32_t lo1, uint32_t hi1, uint32_t lo2, uint32_t hi2, const type_desc *result);

// Logical operators on arrays of one-byte bits or booleans.
uint64_t array_and(const type_desc *ltd, const void *lv, const type_desc *rtd, const void *rv);
uint64_t array_or(const type_desc *ltd, const void *lv, const type_desc *rtd, const void *rv);
uint64_t array_nand(const type_desc *ltd, const void *lv, const type_desc *rtd, const void *rv);
uint64_t array_nor(const type_desc *ltd, const void *lv, const type_desc *rtd, const void *rv);
uint64_t array_xor(const type_desc *ltd, const void *lv, const type_desc *rtd, const void *rv);
uint64_t array_xnor(const type_desc *ltd, const void *lv, const type_desc *rtd, const void *rv);
uint64_t array_not(const type_desc *td, const void *value);

// The same on std_logic arrays (codes 0..8 for U X 0 1 Z W L H -).
uint64_t array_and_1164(const type_desc *ltd, const void *lv, const type_desc *rtd, const void *rv);
uint64_t array_nand_1164(const type_desc *ltd, const void *lv, const type_desc *rtd, const void *rv);
uint64_t array_or_1164(const type_desc *ltd, const void *lv, const type_desc *rtd, const void *rv);
uint64_t array_nor_1164(const type_desc *ltd, const void *lv, const type_desc *rtd, const void *rv);
uint64_t array_xor_1164(const type_desc *ltd, const void *lv, const type_desc *rtd, const void *rv);
uint64_t array_xnor_1164(const type_desc *ltd, const void *lv, const type_desc *rtd, const void *rv);
uint64_t array_not_1164(const type_desc *td, const void *value);

// Shifts and rotates on arrays of one-byte elements, by a signed count.
uint64_t array_sll(const type_desc *td, const void *value, int32_t count);
uint64_t array_srl(const type_desc *td, const void *value, int32_t count);
uint64_t array_sll_1164(const type_desc *td, const void *value, int32_t count);
uint64_t array_srl_1164(const type_desc *td, const void *value, int32_t count);
uint64_t array_sla(const type_desc *td, const void *value, int32_t count);
uint64_t array_sra(const type_desc *td, const void *value, int32_t count);
uint64_t array_rol(const type_desc *td, const void *value, int32_t count);
uint64_t array_ror(const type_desc *td, const void *value, int32_t count);

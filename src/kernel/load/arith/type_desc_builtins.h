// Type-descriptor built-ins: the initialisers of VHDL scalar, enumeration,
// floating-point and time descriptors whose storage lives in a unit's data,
// and the Verilog vector, real and memory descriptors with the type rules of
// Verilog expressions.
#pragma once
#include <cstdarg>
#include <cstdint>

#include "shared/base/type_desc.h"
#include "shared/vreg/vreg.h"

// The first descriptors of their sort that were initialised: since
// std.standard is elaborated first, its CHARACTER, BOOLEAN, TIME and REAL.
extern type_desc *remembered_character_td;
extern type_desc *remembered_boolean_td;
extern type_desc *remembered_time_td;
extern type_desc *remembered_real_td;
void remembered_types_reset();

// Reports a Verilog run-time error at severity Fatal and sets elab_error;
// the Verilog run time may install its own.
extern void (*vl_runtime_error_hook)(const char *text);

extern "C" {
type_desc *init_scalar_desc(type_desc *td, int32_t resolution, int32_t size, int32_t left, int32_t right,
                            int32_t direction);
type_desc *init_enum_desc(type_desc *td, int32_t resolution, int32_t size, int32_t left, int32_t right,
                          int32_t direction, const uint32_t *literal_table, const type_desc *literals_from);
// The unit count is followed by one {unit name, multiplier} pair per unit.
type_desc *init_physical_desc(type_desc *td, int32_t resolution, int32_t size, int32_t left, int32_t right,
                              int32_t direction, int32_t unit_count, ...);
// The same with the (name, value) unit pairs taken from a va_list.
type_desc *init_physical_desc_v(type_desc *td, int32_t resolution, int32_t size, int32_t left, int32_t right,
                                int32_t direction, int32_t unit_count, va_list units_ap);
type_desc *init_float_desc(type_desc *td, int32_t resolution, int32_t size, uint32_t left_lo, int32_t left_hi,
                           uint32_t right_lo, int32_t right_hi, int32_t direction);
type_desc *init_time_desc(type_desc *td, int32_t resolution, int32_t size, uint32_t left_lo, int32_t left_hi,
                          uint32_t right_lo, int32_t right_hi, int32_t direction);

uint64_t   vl_init_type(type_desc *td, int32_t kind, int32_t left, int32_t right);
uint64_t   vl_init_td(type_desc *td, int32_t kind, int32_t vector_flag, int32_t left, int32_t right);
uint64_t   vl_init_type_vreg(type_desc *td, int32_t kind, const vreg *left, const type_desc *left_type,
                             const vreg *right, const type_desc *right_type);
type_desc *vl_index_td(type_desc *td, const type_desc *object_type);
type_desc *vl_max_of_tds(type_desc *first, ...);
type_desc *vl_governing_td(type_desc *first, type_desc *second);
type_desc *vl_infix_td(type_desc *left, type_desc *right, int32_t keep_signed);
type_desc *vl_sum_of_tds(type_desc *td, ...);
type_desc *vl_replicate_td(type_desc *td, const vreg *multiplier, const type_desc *multiplier_type,
                           const type_desc *operand);
type_desc *vl_init_array_desc(type_desc *td, int32_t left, int32_t right, const type_desc *element);
type_desc *vl_init_array_desc_vreg(type_desc *td, const vreg *left, const type_desc *left_type,
                                   const vreg *right, const type_desc *right_type, const type_desc *element);
void      *vl_malloc(const type_desc *type, int32_t skip_arrays);
}

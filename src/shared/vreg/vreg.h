// Verilog four-state vector values (vreg) and the operators of the Verilog
// expression language on them.
//
// A value of width w is ceil(w / 32) word pairs, least significant first.
// In each pair the value word has 1 for the bits 1 and X, the unknown word
// 1 for the bits X and Z. Bits of the top pair above the width are always 0
// in both words. A value of the real kind is a double stored in the place
// of the first pair.
//
// Every routine takes the type descriptor that gives the width of its
// destination (and of operands of the same width). Only the bitwise,
// negation, addition and subtraction routines may write their destination
// over one of their operands.
#pragma once
#include <cstddef>
#include <cstdint>
#include "shared/base/type_desc.h"

struct vreg {
    uint32_t val;   // value word
    uint32_t unk;   // unknown word
};
static_assert(sizeof(vreg) == 8);
static_assert(offsetof(vreg, val) == 0 && offsetof(vreg, unk) == 4);

// mask[n] = 2^n - 1 for n = 0 .. 32.
extern const uint32_t vl_mask[33];

// Truth results of the tests.
enum vl_truth {
    VL_TRUE = 1,
    VL_UNKNOWN = 0,
    VL_FALSE = -1,
};

// Tests of vl_reg_relation (a bit set).
enum vl_relation_test {
    VL_REL_LT = 1,
    VL_REL_EQ = 2,
    VL_REL_GT = 4,
    VL_REL_LE = 3,
    VL_REL_GE = 6,
};

// Status of vl_reg_to_int.
enum vl_to_int_status {
    VL_INT_EXACT = 0,
    VL_INT_UNKNOWN = 1,
    VL_INT_TOO_LARGE = 2,
    VL_INT_TOO_SMALL = 3,
};

// Kind tests.
inline bool vl_kind_is_real(const type_desc *t) { return t->kind == TD_REAL; }
inline bool vl_kind_is_signed(const type_desc *t)
{
    return t->kind == TD_REG_SIGNED || t->kind == TD_MEMELEM_SIGNED;
}

// Storage size of a vreg of the width: 8 bytes per started 32 bits.
int32_t vreg_byte_size(int32_t width);
// The shared scratch vreg, grown to the width (contents undefined).
vreg *vreg_scratch(int32_t width);

// Built-in routines (compiled Verilog calls these through the routine table).
int vl_reg_to_int(int32_t *out, const vreg *v, const type_desc *t);
void vl_reg_extract(vreg *dst, const vreg *src, const type_desc *src_type, int32_t start, int32_t count);
int vl_reg_insert(vreg *dst, const vreg *src, int32_t start, int32_t count);
void vl_reg_clear_from(vreg *dst, int32_t width, int32_t first);
void vl_reg_replicate(vreg *dst, const type_desc *dst_type, const vreg *count, const type_desc *count_type,
                      const vreg *src, const type_desc *src_type);
void vl_reg_and(vreg *dst, const type_desc *t, const vreg *l, const vreg *r);
void vl_reg_nand(vreg *dst, const type_desc *t, const vreg *l, const vreg *r);
void vl_reg_or(vreg *dst, const type_desc *t, const vreg *l, const vreg *r);
void vl_reg_nor(vreg *dst, const type_desc *t, const vreg *l, const vreg *r);
void vl_reg_xor(vreg *dst, const type_desc *t, const vreg *l, const vreg *r);
void vl_reg_xnor(vreg *dst, const type_desc *t, const vreg *l, const vreg *r);
void vl_reg_combine(vreg *dst, const type_desc *t, const vreg *l, const vreg *r);
void vl_reg_invert(vreg *dst, const type_desc *t, const vreg *s);
int vl_reg_red_and(vreg *dst, const type_desc *dt, const vreg *s, const type_desc *st);
int vl_reg_red_nand(vreg *dst, const type_desc *dt, const vreg *s, const type_desc *st);
int vl_reg_red_or(vreg *dst, const type_desc *dt, const vreg *s, const type_desc *st);
int vl_reg_red_nor(vreg *dst, const type_desc *dt, const vreg *s, const type_desc *st);
int vl_reg_red_xor(vreg *dst, const type_desc *dt, const vreg *s, const type_desc *st);
int vl_reg_red_xnor(vreg *dst, const type_desc *dt, const vreg *s, const type_desc *st);
void vl_reg_shl(vreg *dst, const type_desc *t, const vreg *s, const vreg *amount, const type_desc *amount_type);
void vl_reg_shr(vreg *dst, const type_desc *t, const vreg *s, const vreg *amount, const type_desc *amount_type);
void vl_reg_add(vreg *dst, const type_desc *t, const vreg *l, const vreg *r);
void vl_reg_sub(vreg *dst, const type_desc *t, const vreg *l, const vreg *r);
void vl_reg_neg(vreg *dst, const type_desc *t, const vreg *s);
void vl_reg_mul(vreg *dst, const type_desc *t, const vreg *l, const vreg *r);
void vl_reg_div(vreg *dst, const type_desc *t, const vreg *l, const vreg *r);
void vl_reg_mod(vreg *dst, const type_desc *t, const vreg *l, const vreg *r);
int vl_reg_relation(vreg *dst, const type_desc *dt, const vreg *l, const vreg *r, const type_desc *ot, int test);
int vl_reg_eq(vreg *dst, const type_desc *dt, const vreg *l, const vreg *r, const type_desc *ot);
int vl_reg_neq(vreg *dst, const type_desc *dt, const vreg *l, const vreg *r, const type_desc *ot);
int vl_reg_match(vreg *dst, const type_desc *dt, const vreg *l, const vreg *r, const type_desc *ot);
int vl_reg_nmatch(vreg *dst, const type_desc *dt, const vreg *l, const vreg *r, const type_desc *ot);
int vl_reg_case(const vreg *l, const vreg *r, const type_desc *t);
int vl_reg_casex(const vreg *l, const vreg *r, const type_desc *t);
int vl_reg_casez(const vreg *l, const vreg *r, const type_desc *t);
void vl_reg_bitsel(vreg *dst, const type_desc *dt, const vreg *src, const type_desc *st, const vreg *index);
void vl_reg_memsel(vreg *dst, const type_desc *dt, const void *mem, const type_desc *mt, const vreg *index);
void vl_reg_partsel(vreg *dst, const type_desc *dt, const vreg *src, const type_desc *st, const type_desc *part);
int vl_reg_test(const vreg *v, const type_desc *t);
int vl_reg_equality_res(vreg *dst, const type_desc *dt, int value_flag, int unknown_flag);
int vl_reg_not(vreg *dst, const type_desc *dt, const vreg *s, const type_desc *st);
int vl_reg_relation_res(vreg *dst, const type_desc *dt, int value_flag, int unknown_flag);
void vl_reg_asgn_fast(vreg *dst, const type_desc *dt, const vreg *src, const type_desc *st);

// Further operations.
void vl_reg_set_x(vreg *dst, const type_desc *t);
void vl_reg_set_z(vreg *dst, const type_desc *t);
void vl_reg_from_string(vreg *dst, const type_desc *t, const char *text);
int vl_reg_index_offset(int32_t *offset, const vreg *index, const type_desc *range);
double vl_reg_to_real(const vreg *v, const type_desc *t);
void vl_reg_from_real(vreg *dst, int32_t width, double d);
int vl_reg_asgn_convert(vreg *dst, const type_desc *dt, const vreg *src, const type_desc *st);
vreg *vl_reg_from_bytes(vreg *dst, const type_desc *dt, const void *storage, const type_desc *storage_type);
int vl_reg_store_bytes(void *storage, const type_desc *storage_type, const vreg *src, const type_desc *st);

// Long division of two known unsigned magnitudes of the width: quot and
// rem (both apart from the operands) get quotient and remainder. The
// divisor must not be 0.
void vreg_divide_unsigned(vreg *quot, vreg *rem, const vreg *l, const vreg *r, int32_t width);

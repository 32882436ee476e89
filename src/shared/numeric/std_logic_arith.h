// Built-in routines for the operators and conversion functions of the
// std_logic_arith package (UNSIGNED and SIGNED vectors of STD_LOGIC with
// INTEGER and STD_ULOGIC operands), run on the numeric engine in
// std_logic_arith mode.
//
// Names spell the function and the operand and result types, one letter
// each: u UNSIGNED, s SIGNED, i INTEGER, x STD_ULOGIC, v STD_LOGIC_VECTOR,
// z the INTEGER result of a STD_ULOGIC conversion. Array operands are
// (type descriptor, elements); scalars are integers (a STD_ULOGIC is its
// position number); BOOLEAN results are 0 or 1. Conversions that take a
// SIZE take it last; a negative size counts as 0.
#pragma once
#include <cstdint>

#include "shared/numeric/numeric_engine.h"

// "+"
numeric_array stdarith_plus_uuu(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// The result has the longer operand's length and wraps on overflow: "0111" plus "0001" gives
// "1000".
numeric_array stdarith_plus_sss(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// The UNSIGNED operand counts as one element longer, so lengths 4 and 4 give a result of 5, while
// 4 and 8 give 8.
numeric_array stdarith_plus_uss(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// Here the extra element belongs to the right operand: SIGNED of 4 with UNSIGNED of 8 gives 9.
numeric_array stdarith_plus_sus(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// With a scalar operand the result keeps the vector's length. The INTEGER may be negative even
// though the vector is UNSIGNED.
numeric_array stdarith_plus_uiu(const type_desc *ltd, const uint8_t *l, int32_t r);
numeric_array stdarith_plus_iuu(int32_t l, const type_desc *rtd, const uint8_t *r);
numeric_array stdarith_plus_sis(const type_desc *ltd, const uint8_t *l, int32_t r);
numeric_array stdarith_plus_iss(int32_t l, const type_desc *rtd, const uint8_t *r);
// Pass the STD_ULOGIC's position, not its numeric value: '1' is position 3 and adds 1. A position
// outside 0 to 255 is taken as 'X'.
numeric_array stdarith_plus_uxu(const type_desc *ltd, const uint8_t *l, int32_t r);
numeric_array stdarith_plus_xuu(int32_t l, const type_desc *rtd, const uint8_t *r);
numeric_array stdarith_plus_sxs(const type_desc *ltd, const uint8_t *l, int32_t r);
numeric_array stdarith_plus_xss(int32_t l, const type_desc *rtd, const uint8_t *r);
// "-"
numeric_array stdarith_minus_uuu(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// The difference wraps at the longer length: "1000" (-8) minus "0001" gives "0111" (7).
numeric_array stdarith_minus_sss(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// The result is SIGNED and can go below zero: UNSIGNED "0000" minus SIGNED "0001" gives "11111"
// (-1).
numeric_array stdarith_minus_uss(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
numeric_array stdarith_minus_sus(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// An UNSIGNED result wraps below zero, so "0010" minus 3 gives "1111".
numeric_array stdarith_minus_uiu(const type_desc *ltd, const uint8_t *l, int32_t r);
// The scalar is the left side of the minus: 1 minus "0011" gives "1110", which is -2 cut to four
// bits.
numeric_array stdarith_minus_iuu(int32_t l, const type_desc *rtd, const uint8_t *r);
numeric_array stdarith_minus_sis(const type_desc *ltd, const uint8_t *l, int32_t r);
numeric_array stdarith_minus_iss(int32_t l, const type_desc *rtd, const uint8_t *r);
numeric_array stdarith_minus_uxu(const type_desc *ltd, const uint8_t *l, int32_t r);
numeric_array stdarith_minus_xuu(int32_t l, const type_desc *rtd, const uint8_t *r);
numeric_array stdarith_minus_sxs(const type_desc *ltd, const uint8_t *l, int32_t r);
numeric_array stdarith_minus_xss(int32_t l, const type_desc *rtd, const uint8_t *r);
// unary "+", unary "-", "abs"
numeric_array stdarith_unary_plus_uu(const type_desc *argtd, const uint8_t *arg);
numeric_array stdarith_unary_plus_ss(const type_desc *argtd, const uint8_t *arg);
// The length does not grow, so negating the most negative value returns that value: "1000" stays
// "1000".
numeric_array stdarith_unary_minus_ss(const type_desc *argtd, const uint8_t *arg);
// A vector whose sign reads as 0 comes back with its elements unchanged, metavalues included. The
// most negative value stays negative.
numeric_array stdarith_abs_ss(const type_desc *argtd, const uint8_t *arg);
// "*"
numeric_array stdarith_mult_uuu(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// The product has as many elements as both operands together, and is empty if either is empty.
numeric_array stdarith_mult_sss(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// Mixing the kinds adds one element to the product: 4 and 4 give 9.
numeric_array stdarith_mult_sus(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
numeric_array stdarith_mult_uss(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// "<"
int stdarith_lt_uu(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// Operands may differ in length; the shorter is extended with its sign. "1111" (-1) is less than
// "0001".
int stdarith_lt_ss(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// Values are compared across the kinds, not bit patterns: UNSIGNED "1111" is 15 and so not less
// than SIGNED "1111", which is -1.
int stdarith_lt_us(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
int stdarith_lt_su(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// The INTEGER may be negative, and an UNSIGNED vector is never read as negative against it.
int stdarith_lt_ui(const type_desc *ltd, const uint8_t *l, int32_t r);
int stdarith_lt_iu(int32_t l, const type_desc *rtd, const uint8_t *r);
int stdarith_lt_si(const type_desc *ltd, const uint8_t *l, int32_t r);
int stdarith_lt_is(int32_t l, const type_desc *rtd, const uint8_t *r);
// "<="
int stdarith_lte_uu(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// Two empty vectors of the same kind give 1 here and 0 for "<".
int stdarith_lte_ss(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
int stdarith_lte_us(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
int stdarith_lte_su(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
int stdarith_lte_ui(const type_desc *ltd, const uint8_t *l, int32_t r);
int stdarith_lte_iu(int32_t l, const type_desc *rtd, const uint8_t *r);
int stdarith_lte_si(const type_desc *ltd, const uint8_t *l, int32_t r);
int stdarith_lte_is(int32_t l, const type_desc *rtd, const uint8_t *r);
// ">"
int stdarith_gt_uu(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// Do not replace this with the negation of "<=": with metavalues in an operand both can be 0.
int stdarith_gt_ss(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
int stdarith_gt_us(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
int stdarith_gt_su(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
int stdarith_gt_ui(const type_desc *ltd, const uint8_t *l, int32_t r);
int stdarith_gt_iu(int32_t l, const type_desc *rtd, const uint8_t *r);
int stdarith_gt_si(const type_desc *ltd, const uint8_t *l, int32_t r);
int stdarith_gt_is(int32_t l, const type_desc *rtd, const uint8_t *r);
// ">="
int stdarith_gte_uu(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// Evaluated as "<=" with the operands swapped, so two empty vectors of one kind give 1.
int stdarith_gte_ss(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
int stdarith_gte_us(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
int stdarith_gte_su(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
int stdarith_gte_ui(const type_desc *ltd, const uint8_t *l, int32_t r);
int stdarith_gte_iu(int32_t l, const type_desc *rtd, const uint8_t *r);
int stdarith_gte_si(const type_desc *ltd, const uint8_t *l, int32_t r);
int stdarith_gte_is(int32_t l, const type_desc *rtd, const uint8_t *r);
// "="
int stdarith_eq_uu(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// Length alone does not make vectors unequal: "11" and "1111" are both -1 and compare equal. An
// empty vector equals nothing, not even another empty one.
int stdarith_eq_ss(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// Equal elements do not imply equality across the kinds: UNSIGNED "1111" is 15, SIGNED "1111" is
// -1.
int stdarith_eq_us(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
int stdarith_eq_su(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// An empty vector is not equal to any INTEGER, 0 included.
int stdarith_eq_ui(const type_desc *ltd, const uint8_t *l, int32_t r);
int stdarith_eq_iu(int32_t l, const type_desc *rtd, const uint8_t *r);
int stdarith_eq_si(const type_desc *ltd, const uint8_t *l, int32_t r);
int stdarith_eq_is(int32_t l, const type_desc *rtd, const uint8_t *r);
// "/="
int stdarith_neq_uu(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// The exact opposite of "=" in every case, so an empty operand gives 1.
int stdarith_neq_ss(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
int stdarith_neq_us(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
int stdarith_neq_su(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
int stdarith_neq_ui(const type_desc *ltd, const uint8_t *l, int32_t r);
int stdarith_neq_iu(int32_t l, const type_desc *rtd, const uint8_t *r);
int stdarith_neq_si(const type_desc *ltd, const uint8_t *l, int32_t r);
int stdarith_neq_is(int32_t l, const type_desc *rtd, const uint8_t *r);

// SHL, SHR
numeric_array stdarith_shl_uuu(const type_desc *argtd, const uint8_t *arg, const type_desc *counttd, const uint8_t *count);
// The count is an UNSIGNED vector in all four shifts, and the result keeps the argument's length.
// The places on the right are filled with '0', as in the UNSIGNED form.
numeric_array stdarith_shl_sus(const type_desc *argtd, const uint8_t *arg, const type_desc *counttd, const uint8_t *count);
// Fills with '0' from the left. A count equal to the length or above leaves only '0's, and a
// metavalue in the count gives all 'X'.
numeric_array stdarith_shr_uuu(const type_desc *argtd, const uint8_t *arg, const type_desc *counttd, const uint8_t *count);
// Fills with the leftmost element, so "1010" by 1 gives "1101" and a large count repeats the sign
// everywhere.
numeric_array stdarith_shr_sus(const type_desc *argtd, const uint8_t *arg, const type_desc *counttd, const uint8_t *count);

// CONV_INTEGER: _ui refuses 32 or more elements, _ui2 and _si more than 32.
int32_t stdarith_conv_integer_ii(int32_t arg);
// Metavalue elements count as 0 with a warning, and an empty vector gives 0; the same holds for
// _si and _ui2.
int32_t stdarith_conv_integer_ui(const type_desc *argtd, const uint8_t *arg);
int32_t stdarith_conv_integer_si(const type_desc *argtd, const uint8_t *arg);
// Gives 0 or 1 for the element at that position, and 0 with a warning for a metavalue.
int32_t stdarith_conv_integer_xz(int32_t arg);
// At 32 elements with the leftmost bit set it warns, and the result is negative.
int32_t stdarith_conv_integer_ui2(const type_desc *argtd, const uint8_t *arg);

// CONV_UNSIGNED
numeric_array stdarith_conv_unsigned_iu(int32_t arg, int32_t size);
// A larger size adds '0's on the left, and a smaller one drops elements there without regard to
// the value lost.
numeric_array stdarith_conv_unsigned_uu(const type_desc *argtd, const uint8_t *arg, int32_t size);
// The source is still extended with its sign: "10" at size 4 gives "1110", which as UNSIGNED reads
// 14.
numeric_array stdarith_conv_unsigned_su(const type_desc *argtd, const uint8_t *arg, int32_t size);
// The element lands at the right end after '0's, and a metavalue turns the whole result into 'X'.
numeric_array stdarith_conv_unsigned_xu(int32_t arg, int32_t size);

// CONV_SIGNED
numeric_array stdarith_conv_signed_is(int32_t arg, int32_t size);
// The added elements are '0', so the value stays positive if size exceeds the source length.
numeric_array stdarith_conv_signed_us(const type_desc *argtd, const uint8_t *arg, int32_t size);
numeric_array stdarith_conv_signed_ss(const type_desc *argtd, const uint8_t *arg, int32_t size);
numeric_array stdarith_conv_signed_xs(int32_t arg, int32_t size);

// CONV_STD_LOGIC_VECTOR
numeric_array stdarith_conv_slv_iv(int32_t arg, int32_t size);
// Extension depends on the source type, as in the other two conversions: '0' here, the sign in
// _sv.
numeric_array stdarith_conv_slv_uv(const type_desc *argtd, const uint8_t *arg, int32_t size);
numeric_array stdarith_conv_slv_sv(const type_desc *argtd, const uint8_t *arg, int32_t size);
numeric_array stdarith_conv_slv_xv(int32_t arg, int32_t size);

// EXT, SXT
numeric_array stdarith_zeroextend_vv(const type_desc *argtd, const uint8_t *arg, int32_t size);
// The leftmost element is taken as the sign although a STD_LOGIC_VECTOR has no numeric kind of its
// own: "10" at size 4 gives "1110", where EXT gives "0010".
numeric_array stdarith_signextend_vv(const type_desc *argtd, const uint8_t *arg, int32_t size);

// Built-in routines for the operators and functions of the IEEE packages
// numeric_std and numeric_bit (compiled code calls them in place of the
// package bodies; the waveform log's expression evaluator calls them too).
//
// Names spell the function and the operand and result types, one letter
// each: u UNSIGNED, s SIGNED, n NATURAL, i INTEGER, x STD_ULOGIC. Array
// operands are (type descriptor, elements); scalars are integers (a
// STD_ULOGIC is its position number); BOOLEAN results are 0 or 1. The
// arithmetic and comparison routines serve numeric_bit operands too: an
// operand whose element type has two values switches the routine to bit
// mode.
#pragma once
#include <cstdint>

#include "shared/numeric/numeric_engine.h"

// The result has as many elements as arg, so the most negative value has no positive counterpart:
// 1000 (-8) comes back as 1000.
numeric_array numstd_abs_ss(const type_desc *argtd, const uint8_t *arg);
// Equals 0 - arg at arg's length; an empty arg gives an empty result.
numeric_array numstd_unary_minus_ss(const type_desc *argtd, const uint8_t *arg);
// "+"
numeric_array numstd_plus_uuu(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// The result has the longer operand's length and drops any carry: 0111 + 0001 is 1000, which reads
// as -8.
numeric_array numstd_plus_sss(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// The result has the vector's length. A scalar that needs more elements is cut to that length with
// a warning, and a negative r is reported as an error.
numeric_array numstd_plus_unu(const type_desc *ltd, const uint8_t *l, int32_t r);
numeric_array numstd_plus_nuu(int32_t l, const type_desc *rtd, const uint8_t *r);
numeric_array numstd_plus_sis(const type_desc *ltd, const uint8_t *l, int32_t r);
numeric_array numstd_plus_iss(int32_t l, const type_desc *rtd, const uint8_t *r);
// "-"
numeric_array numstd_minus_uuu(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
numeric_array numstd_minus_sss(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// A difference below zero wraps: 0010 - 5 gives 1101.
numeric_array numstd_minus_unu(const type_desc *ltd, const uint8_t *l, int32_t r);
// The order is kept as written, so this is l - r at r's length.
numeric_array numstd_minus_nuu(int32_t l, const type_desc *rtd, const uint8_t *r);
numeric_array numstd_minus_sis(const type_desc *ltd, const uint8_t *l, int32_t r);
numeric_array numstd_minus_iss(int32_t l, const type_desc *rtd, const uint8_t *r);
// "*"
numeric_array numstd_mult_uuu(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// The result length is the sum of the operand lengths, so no product is cut.
numeric_array numstd_mult_sss(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// The scalar is first cut to l's length, with a warning if it does not fit, and the result has
// twice that length.
numeric_array numstd_mult_unu(const type_desc *ltd, const uint8_t *l, int32_t r);
numeric_array numstd_mult_nuu(int32_t l, const type_desc *rtd, const uint8_t *r);
numeric_array numstd_mult_sis(const type_desc *ltd, const uint8_t *l, int32_t r);
numeric_array numstd_mult_iss(int32_t l, const type_desc *rtd, const uint8_t *r);
// "/"
numeric_array numstd_div_uuu(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// The quotient has the left operand's length.
numeric_array numstd_div_sss(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// A divisor that needs more elements than l has gives all zeros, with no warning.
numeric_array numstd_div_unu(const type_desc *ltd, const uint8_t *l, int32_t r);
// The quotient is cut to r's length, with a warning if significant bits are lost: 100 / 101 is 20
// and returns 100.
numeric_array numstd_div_nuu(int32_t l, const type_desc *rtd, const uint8_t *r);
numeric_array numstd_div_sis(const type_desc *ltd, const uint8_t *l, int32_t r);
numeric_array numstd_div_iss(int32_t l, const type_desc *rtd, const uint8_t *r);
// "rem"
numeric_array numstd_rem_uuu(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// The remainder has the right operand's length and takes the sign of the left one: -7 rem 3 is -1.
numeric_array numstd_rem_sss(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// Unlike the two-vector form, this returns the vector's length, whichever side the scalar is on.
numeric_array numstd_rem_unu(const type_desc *ltd, const uint8_t *l, int32_t r);
numeric_array numstd_rem_nuu(int32_t l, const type_desc *rtd, const uint8_t *r);
numeric_array numstd_rem_sis(const type_desc *ltd, const uint8_t *l, int32_t r);
numeric_array numstd_rem_iss(int32_t l, const type_desc *rtd, const uint8_t *r);
// "mod"
numeric_array numstd_mod_uuu(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// The result has the right operand's length and takes its sign: -7 mod 3 is 2.
numeric_array numstd_mod_sss(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// The scalar is used at its full width, and only the result is cut to the vector's length.
numeric_array numstd_mod_unu(const type_desc *ltd, const uint8_t *l, int32_t r);
numeric_array numstd_mod_nuu(int32_t l, const type_desc *rtd, const uint8_t *r);
numeric_array numstd_mod_sis(const type_desc *ltd, const uint8_t *l, int32_t r);
numeric_array numstd_mod_iss(int32_t l, const type_desc *rtd, const uint8_t *r);
// ">"
int numstd_gt_uu(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// An empty operand gives a warning and FALSE, and so does a metavalue.
int numstd_gt_ss(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// Runs as r < l, so a negative l is reported under the name numstd_lt_un.
int numstd_gt_nu(int32_t l, const type_desc *rtd, const uint8_t *r);
int numstd_gt_is(int32_t l, const type_desc *rtd, const uint8_t *r);
int numstd_gt_un(const type_desc *ltd, const uint8_t *l, int32_t r);
int numstd_gt_si(const type_desc *ltd, const uint8_t *l, int32_t r);
// "<"
int numstd_lt_uu(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
int numstd_lt_ss(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
int numstd_lt_nu(int32_t l, const type_desc *rtd, const uint8_t *r);
int numstd_lt_is(int32_t l, const type_desc *rtd, const uint8_t *r);
int numstd_lt_un(const type_desc *ltd, const uint8_t *l, int32_t r);
int numstd_lt_si(const type_desc *ltd, const uint8_t *l, int32_t r);
// "<="
int numstd_lte_uu(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// Not the complement of ">": with an empty operand or a metavalue both are FALSE.
int numstd_lte_ss(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
int numstd_lte_nu(int32_t l, const type_desc *rtd, const uint8_t *r);
int numstd_lte_is(int32_t l, const type_desc *rtd, const uint8_t *r);
int numstd_lte_un(const type_desc *ltd, const uint8_t *l, int32_t r);
int numstd_lte_si(const type_desc *ltd, const uint8_t *l, int32_t r);
// ">="
int numstd_gte_uu(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
int numstd_gte_ss(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
int numstd_gte_nu(int32_t l, const type_desc *rtd, const uint8_t *r);
int numstd_gte_is(int32_t l, const type_desc *rtd, const uint8_t *r);
// A scalar too wide for the vector is greater than it if positive and less if negative, whatever
// the elements hold.
int numstd_gte_un(const type_desc *ltd, const uint8_t *l, int32_t r);
int numstd_gte_si(const type_desc *ltd, const uint8_t *l, int32_t r);
// "="
int numstd_eq_uu(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// Values are compared, not lengths: 110 and 1110 are both -2 and so are equal.
int numstd_eq_ss(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
int numstd_eq_nu(int32_t l, const type_desc *rtd, const uint8_t *r);
int numstd_eq_is(int32_t l, const type_desc *rtd, const uint8_t *r);
int numstd_eq_un(const type_desc *ltd, const uint8_t *l, int32_t r);
int numstd_eq_si(const type_desc *ltd, const uint8_t *l, int32_t r);
// "/="
int numstd_neq_uu(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
// A metavalue gives TRUE here, but an empty operand gives FALSE, as it does for "=".
int numstd_neq_ss(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);
int numstd_neq_nu(int32_t l, const type_desc *rtd, const uint8_t *r);
int numstd_neq_is(int32_t l, const type_desc *rtd, const uint8_t *r);
int numstd_neq_un(const type_desc *ltd, const uint8_t *l, int32_t r);
int numstd_neq_si(const type_desc *ltd, const uint8_t *l, int32_t r);

// RESIZE
numeric_array numstd_resize_sns(const type_desc *argtd, const uint8_t *arg, int32_t new_size);
// Growing adds zeros at the left, and shrinking keeps the rightmost elements. The signed form
// keeps the leftmost element as well.
numeric_array numstd_resize_unu(const type_desc *argtd, const uint8_t *arg, int32_t new_size);

// TO_INTEGER: _un refuses 32 or more elements, _un2 and _si more than 32.
int32_t numstd_conv_integer_un(const type_desc *argtd, const uint8_t *arg);
// With 32 elements and the top one set, it warns and returns a negative number.
int32_t numstd_conv_integer_un2(const type_desc *argtd, const uint8_t *arg);
// An empty vector, or one with a metavalue, gives 0 with a warning.
int32_t numstd_conv_integer_si(const type_desc *argtd, const uint8_t *arg);

// TO_UNSIGNED, TO_SIGNED (STD_ULOGIC elements)
numeric_array numstd_conv_unsigned_nu(int32_t arg, int32_t size);
// A size of 0 or less gives an empty result, and a value that does not fit is cut with a warning.
numeric_array numstd_conv_signed_is(int32_t arg, int32_t size);

// STD_MATCH
int numstd_match_xx(int32_t l, int32_t r);
// Vectors of different lengths, or empty ones, give a warning and FALSE.
int numstd_array_match_1164(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r);

// TO_01; xmap is the position number of the replacement value.
numeric_array numstd_to01_uu(const type_desc *argtd, const uint8_t *arg, int32_t xmap);
// A single metavalue turns every element into xmap; otherwise 'L' and 'H' become '0' and '1'.
numeric_array numstd_to01_ss(const type_desc *argtd, const uint8_t *arg, int32_t xmap);

// TO_UNSIGNED, TO_SIGNED (BIT elements)
numeric_array numbit_conv_unsigned_nu(int32_t arg, int32_t size);
// Works as the STD_ULOGIC form does, but in bit mode, so its truncation warning names NUMERIC_BIT.
numeric_array numbit_conv_signed_is(int32_t arg, int32_t size);

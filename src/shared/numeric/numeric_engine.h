// The engine under the numeric_std, numeric_bit and std_logic_arith
// built-in routines: operand conversion, the 64-bit and bit-array
// arithmetic, result arrays, warnings and the process-wide switches.
//
// Every array operand arrives as its type descriptor and the address of its
// elements, one byte per element, most significant element first. Elements
// are STD_ULOGIC position numbers (0 'U' .. 8 '-') or, for arrays whose
// element type has exactly two values, BIT values 0 and 1 (bit mode).
//
// Array results are new arrays of range (length-1 downto 0), returned as one
// 64-bit word: the result's type descriptor in the low word and the address
// of its elements in the high word.
//
// The engine's state is process-wide, so the routines are not reentrant.
#pragma once
#include <cstdint>

#include "shared/base/type_desc.h"

// An array result: type descriptor (low word) and elements (high word).
typedef uint64_t numeric_array;

inline numeric_array numeric_array_make(const type_desc *td, const uint8_t *elems)
{
    return (uint64_t)(uint32_t)td | ((uint64_t)(uint32_t)elems << 32);
}
inline type_desc *numeric_array_type(numeric_array a) { return (type_desc *)(uint32_t)a; }
inline uint8_t *numeric_array_elems(numeric_array a) { return (uint8_t *)(uint32_t)(a >> 32); }

// ------------------------------------------------- process-wide switches

// When set, the warnings of the numeric_std / numeric_bit routines are not
// written (errors and failures still are).
extern int numstd_no_warnings;
// When set, the warnings of the std_logic_arith routines are not written
// (the failure reports still are).
extern int stdarith_no_warnings;
void numstd_set_no_warnings(int on);
void stdarith_set_no_warnings(int on);

// The allocator of result arrays and their descriptors: memory that the
// caller owns, not necessarily zeroed (num_new_result writes the whole
// descriptor and every routine writes every element of its result). Each program links its own body (the waveform log library
// takes wlfNumstdAlloc, the kernel its expression temporaries). A C name:
// link lines force a body in by it.
extern "C" void *numstd_result_alloc(unsigned size);

// ------------------------------------------------------ engine internals
// Used by numeric_std.cpp and std_logic_arith.cpp only.

enum std_ulogic_code : uint8_t {
    SL_U = 0, SL_X = 1, SL_0 = 2, SL_1 = 3, SL_Z = 4,
    SL_W = 5, SL_L = 6, SL_H = 7, SL_DC = 8,
};

enum numeric_package_mode {
    NUM_PKG_STD_LOGIC_ARITH = 0,
    NUM_PKG_NUMERIC_STD = 1,
};

// A logical bit value in the engine's bit buffers: 0, 1, or the marker that
// stands for every bit of an operand holding a metavalue.
constexpr uint8_t NUM_MARKER = 2;

struct numeric_engine {
    int package_mode;         // numeric_package_mode
    int bit_mode;             // operands are BIT arrays
    int meta_seen;            // an operand converted since entry held a metavalue
    uint8_t *scratch[2];      // operands converted to bits
    int scratch_len;          // length of both scratch buffers
    type_desc *std_ulogic_td; // element types of results, made on first use
    type_desc *bit_td;
};
extern numeric_engine num_engine;

// One array argument as the engine sees it: its elements, its length (from
// its type descriptor) and whether it is read as SIGNED.
struct numstd_operand {
    const uint8_t *e;   // elements, most significant first
    int len;
    int sgn;            // read as SIGNED (extended with its leftmost bit)
};

// Number of elements of an array type (0 for a null array or no type).
inline int num_length(const type_desc *td)
{
    if (!td || td->size == 0)
        return 0;
    int n = td_high(td) - td_low(td) + 1;
    return n > 0 ? n : 0;
}

// Start and end of every routine: package mode, bit mode from the first
// array operand (null for none), metavalue flag cleared.
void num_begin(int package_mode, const type_desc *first_array);
void num_end(void);

// Codes of '0', '1' and 'X' for results of the current mode.
inline uint8_t num_zero(void) { return num_engine.bit_mode ? 0 : SL_0; }
inline uint8_t num_one(void) { return num_engine.bit_mode ? 1 : SL_1; }
inline uint8_t num_xcode(void) { return num_engine.bit_mode ? 0 : SL_X; }

// Logical value of an element in the current mode: 0, 1 or NUM_MARKER.
uint8_t num_logic(uint8_t element);
// 1 when any of the n elements is a metavalue (never in bit mode).
int num_has_meta(const uint8_t *e, int n);

// A new result array of len elements (null range for 0); *elems receives
// the element address.
numeric_array num_new_result(int len, uint8_t **elems);
// The operand itself returned as a result (no copy).
numeric_array num_same_array(const type_desc *td, const uint8_t *elems);

// Warnings of the current package (suppressed by its switch); errors and
// failures (always written).
void num_warn(const char *text);
void num_report(int severity, const char *fmt, ...) __attribute__((format(printf, 2, 3)));

// Metavalue handling on conversion: in std_logic_arith mode the arithmetic
// operand warning is written once for each operand that holds a metavalue.
extern const char STDARITH_META_WARNING[];

// Reads an operand (len <= 64) as a 64-bit value, extended by its sign when
// signed. Returns 1 (and sets the metavalue flag) when it holds a metavalue.
int num_read64(const numstd_operand *op, uint64_t *v);
// Reads an operand right-aligned into n bits (0/1), extended (or cut at the
// left when n is shorter); a metavalue fills all n bits with NUM_MARKER.
int num_read_bits(const numstd_operand *op, int n, uint8_t *bits);
// Grows the two scratch buffers to at least n bits and returns one.
uint8_t *num_scratch(int which, int n);

// Writing results of n elements.
void num_fill(uint8_t *out, int n, uint8_t code);
void num_write64(uint8_t *out, int n, uint64_t v);
// Bits 0/1 (or markers, written as 'X') to element codes.
void num_write_bits(uint8_t *out, int n, const uint8_t *bits);
// Two's complement bits of v at n elements, extended by the sign beyond 64.
void num_write_int(uint8_t *out, int n, int64_t v);

// Plain-heap temporaries of a routine, freed before it returns.
uint8_t *num_temp(int n);
void num_temp_free(uint8_t *p);

// ---------------------------------------------------- arithmetic cores
// Each writes n (or the stated number of) result elements and returns 1
// when an operand held a metavalue (the result is then all 'X').

// l + r or l - r at n bits (n >= both lengths).
int num_addsub(const numstd_operand *l, const numstd_operand *r, int n, int sub, uint8_t *out);
// l * r at n bits (n >= l.len + r.len gives the exact product).
int num_mul(const numstd_operand *l, const numstd_operand *r, int n, uint8_t *out);

enum num_div_kind { NUM_DIV = 0, NUM_REM = 1, NUM_MOD = 2 };
enum num_div_status { NUM_DIV_OK = 0, NUM_DIV_META = 1, NUM_DIV_ZERO = 2 };
// Quotient (l.len elements), remainder or modulus (r.len elements) with the
// signed rules when both operands are signed. Division by zero is reported
// ("DIV, MOD, or REM by zero", error) and leaves the result all 'X'.
int num_divide(const numstd_operand *l, const numstd_operand *r, int kind, uint8_t *out);

// Numeric comparison of two operands at the longer length: -1, 0, 1, or 2
// when an operand held a metavalue.
int num_compare(const numstd_operand *l, const numstd_operand *r);

// Bits needed by an integer: as NATURAL, as INTEGER (two's complement).
// Worked on 32-bit halves: the 64-bit count of leading zeros is a call on
// this target.
inline int num_unsigned_bits(uint64_t v)
{
    uint32_t hi = (uint32_t)(v >> 32), lo = (uint32_t)v;
    if (hi)
        return 64 - __builtin_clz(hi);
    return lo > 1 ? 32 - __builtin_clz(lo) : 1;
}
inline int num_signed_bits(int64_t v)
{
    uint64_t m = v >= 0 ? (uint64_t)v : (uint64_t)(-(v + 1));
    return num_unsigned_bits(m) + (m != 0);
}

// A vector of 16 to 32 plain elements (first the operand e of type td) with
// a scalar s its length holds (s >= 0 unless sgn): the vector's sum or
// difference with s (NUM_VS_RSUB: s less the vector) as a new result of the
// vector's length, or the comparison of the two (-1, 0, 1). Each is the
// whole routine, begin and end included; 0, having done nothing a caller
// sees, for every other operand (the general path then runs).
enum num_vs_how { NUM_VS_ADD = 0, NUM_VS_SUB = 1, NUM_VS_RSUB = 2 };
int num_fast_vs_addsub(int how, const type_desc *td, const uint8_t *e, int32_t s, int sgn, numeric_array *res);
int num_fast_vs_compare(const type_desc *td, const uint8_t *e, int32_t s, int sgn, int *c);

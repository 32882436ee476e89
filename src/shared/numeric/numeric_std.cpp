/*
 * Works out the operators and conversions of numeric_std and numeric_bit on vectors held one byte
 * per element. Thin exported functions, many of them produced by two macros, fix the operator, the
 * signedness and the operand order, then hand over to shared workers in the unnamed namespace.
 * Except for the single-element match, a worker brackets its use of the engine with num_begin and
 * num_end, and the state in num_engine, such as bit_mode, is read in between. Results come from
 * num_new_result, which also gives the pointer the elements are written through.
 * Vector-with-scalar addition, subtraction and comparison first try a num_fast_vs_ routine, before
 * the bracket is opened.
 */
#include "shared/numeric/numeric_std.h"

#include <cstdio>
#include <cstring>

#include "shared/base/messages.h"

namespace {

// OP_REM and OP_MOD have no case of their own in arith_core and share its default branch, so a new
// operator needs an explicit case there.
enum nstd_op { OP_ADD, OP_SUB, OP_MUL, OP_DIV, OP_REM, OP_MOD };
enum nstd_cmp { CMP_GT, CMP_LT, CMP_LE, CMP_GE, CMP_EQ, CMP_NE };
// Indexed by nstd_cmp, so both lists must keep the same order: CMP_GE is 3 and picks ">=".
const char *const cmp_text[] = { ">", "<", "<=", ">=", "=", "/=" };

// Reads shared engine state, so the answer fits the current operands only after num_begin, or
// after int_to_vector has set the mode itself.
const char *pkg(void) { return num_engine.bit_mode ? "BIT" : "STD"; }

// The element pointer is dropped because a result of length 0 has nothing to write.
numeric_array null_result(void)
{
    uint8_t *e;
    return num_new_result(0, &e);
}

int max_int(int a, int b) { return a > b ? a : b; }

// A NATURAL argument: a negative value is reported with the routine's name
// and then read as its 32-bit pattern, so the operation goes on.
int64_t scalar_value(int32_t v, int sgn, const char *routine)
{
    // A signed scalar needs no check: any int32_t is valid and widens with its sign.
    if (sgn)
        return v;
    if (v < 0)
        num_report(SEV_ERROR, "%s: natural arg value is negative, %ld", routine, (long)v);
    // Going through uint32_t stops the widening from copying the sign into the upper half: -1
    // becomes 4294967295, a 32-bit value, and not 64 ones.
    return (int64_t)(uint32_t)v;
}

// TO_UNSIGNED / TO_SIGNED of v into n elements, with the truncation warning.
void to_vector(uint8_t *out, int n, int64_t v, int sgn)
{
    // An empty target gets neither elements nor a truncation warning, whatever v is.
    if (n < 1)
        return;
    // The elements are written before the width is checked, and the warning does not change them.
    // For unsigned 9 into 3 elements, need is 4, so the caller gets the warning and the low bits
    // 001.
    num_write_int(out, n, v);
    int need = sgn ? num_signed_bits(v) : num_unsigned_bits((uint64_t)v);
    if (need > n) {
        char text[64];
        snprintf(text, sizeof text, "NUMERIC_%s.TO_%s: vector truncated", pkg(),
                 sgn ? "SIGNED" : "UNSIGNED");
        num_warn(text);
    }
}

// RESIZE of elements (copied unchanged): signed keeps the leftmost element
// as the fill and puts the low (size - 1) elements at the right.
void resize_elems(uint8_t *out, int n, const uint8_t *in, int len, int sgn)
{
    if (n <= 0)
        return;
    // This must come before the signed branch, which reads in[0].
    if (len == 0) {
        num_fill(out, n, num_zero());
        return;
    }
    if (sgn) {
        // The sign is first spread over the whole output, then the low elements are copied over
        // it. Signed 1010 (-6) to 6 elements starts as 111111 and ends as 111010, still -6. To 3
        // elements it starts as 111, keep is 2, and it ends as 110: the sign survives and a middle
        // bit is lost.
        num_fill(out, n, in[0]);
        int keep = (len < n ? len : n) - 1;
        // keep is 0 when either length is 1; the result is then the sign element alone, repeated n
        // times.
        if (keep > 0)
            memcpy(out + n - keep, in + len - keep, (size_t)keep);
    } else {
        // Unsigned keeps the low elements, so 1010 becomes 010 at length 3 and 001010 at length 6.
        // When shrinking, n - keep is 0 and nothing is filled.
        int keep = len < n ? len : n;
        num_fill(out, n - keep, num_zero());
        memcpy(out + n - keep, in + len - keep, (size_t)keep);
    }
}

// Picks the result length from the operator and lets the engine fill it. The caller must already
// have called num_begin. If either operand is empty the result is empty, with no warning from
// here.
numeric_array arith_core(int op, const numstd_operand *l, const numstd_operand *r)
{
    if (l->len == 0 || r->len == 0)
        return null_result();
    uint8_t *out;
    numeric_array res;
    switch (op) {
    case OP_ADD:
    case OP_SUB: {
        // The sum keeps the longer operand's length, with no extra element for a carry: 4 and 6
        // elements give 6.
        int n = max_int(l->len, r->len);
        res = num_new_result(n, &out);
        num_addsub(l, r, n, op == OP_SUB, out);
        break;
    }
    case OP_MUL:
        // A product can need the elements of both operands: 1111 * 1111 is 225, which takes all 8.
        res = num_new_result(l->len + r->len, &out);
        num_mul(l, r, l->len + r->len, out);
        break;
    case OP_DIV:
        // A quotient takes the dividend's length, since dividing by a whole number does not
        // increase the magnitude.
        res = num_new_result(l->len, &out);
        num_divide(l, r, NUM_DIV, out);
        break;
    default:
        // A remainder or modulus is smaller in magnitude than the divisor, so the divisor's length
        // holds it: 13 rem 3 is 1 and fits in the 2 elements of 11.
        res = num_new_result(r->len, &out);
        num_divide(l, r, op == OP_REM ? NUM_REM : NUM_MOD, out);
        break;
    }
    return res;
}

numeric_array arith_vv(int op, const type_desc *ltd, const uint8_t *l, const type_desc *rtd,
                       const uint8_t *r, int sgn)
{
    // Only the left descriptor is given to num_begin, so the left operand stands for both when the
    // engine sets itself up.
    num_begin(NUM_PKG_NUMERIC_STD, ltd);
    numstd_operand a = { l, num_length(ltd), sgn };
    numstd_operand b = { r, num_length(rtd), sgn };
    numeric_array res = arith_core(op, &a, &b);
    num_end();
    return res;
}

// "/", "rem" and "mod" with a scalar: worked at the longer of the vector's
// length and the bits the scalar needs, then cut back to the vector's
// length with the truncation warning when significant bits are lost.
numeric_array divide_scalar(int op, const numstd_operand *v, int64_t s, int scalar_left)
{
    int len = v->len;
    if (len == 0)
        return null_result();
    // sgn decides the count: 8 takes 4 bits unsigned but 5 signed, because of the sign bit.
    int need = v->sgn ? num_signed_bits(s) : num_unsigned_bits((uint64_t)s);
    int w = max_int(len, need);
    uint8_t *out;
    // For an unsigned 4-element dividend and a divisor of 20, need is 5, the dividend is at most
    // 15, and zeros are returned without a warning. "rem" and "mod" cannot take this exit, as
    // their result then depends on the dividend.
    if (op == OP_DIV && !scalar_left && w > len) {
        // The divisor is larger than any dividend of this length.
        numeric_array res = num_new_result(len, &out);
        num_fill(out, len, num_zero());
        return res;
    }
    // The scalar gets w elements and not len, so none of its bits are lost before the division;
    // only the result is cut.
    uint8_t *sv = num_temp(w);
    num_write_int(sv, w, s);
    numstd_operand so = { sv, w, v->sgn };
    const numstd_operand *L = scalar_left ? &so : v;
    const numstd_operand *R = scalar_left ? v : &so;
    // The raw length follows arith_core's rule: the dividend's length for "/", the divisor's for
    // "rem" and "mod". It exceeds len only when the scalar is the operand that sets it and is
    // wider than the vector.
    int rawlen = op == OP_DIV ? L->len : R->len;
    uint8_t *raw = num_temp(rawlen);
    int kind = op == OP_DIV ? NUM_DIV : op == OP_REM ? NUM_REM : NUM_MOD;
    int st = num_divide(L, R, kind, raw);
    // No truncation warning is given unless num_divide reports NUM_DIV_OK, so another status does
    // not lead to a second message from here. For 100 / 101 in 3 elements, raw is 0010100 (20);
    // the four dropped elements 0010 hold a 1, so it warns and returns 100.
    if (rawlen > len && st == NUM_DIV_OK) {
        // For signed values the dropped elements must all equal the leftmost kept one, or the
        // value changes. Cutting 1101 to 3 elements drops a 1 before 101 and is still -3; cutting
        // 0101 drops a 0 before 101 and warns.
        uint8_t ext = v->sgn ? raw[rawlen - len] : num_zero();
        for (int i = 0; i < rawlen - len; i++) {
            if (raw[i] != ext) {
                num_warn(op == OP_DIV ? "NUMERIC_STD.\"/\": Quotient Truncated"
                         : op == OP_REM ? "NUMERIC_STD.\"rem\": Remainder Truncated"
                                        : "NUMERIC_STD.\"mod\": Modulus Truncated");
                // One differing element is enough, so the warning comes once for each operation.
                break;
            }
        }
    }
    numeric_array res = num_new_result(len, &out);
    // A signed cut keeps raw's own sign element, so 0101 becomes 001 at length 3 and not the plain
    // low bits 101.
    resize_elems(out, len, raw, rawlen, v->sgn);
    // The temporaries are given back in the reverse of the order they were taken, after the last
    // read of raw.
    num_temp_free(raw);
    num_temp_free(sv);
    return res;
}

// "+" and "-" of the common case of a vector with a scalar, whole; 0 for
// every other case and routine (arith_vs then runs).
inline int vs_common(int op, const type_desc *td, const uint8_t *e, int32_t s, int sgn, int scalar_left,
                     numeric_array *res)
{
    // The operator test comes first, so the other operators return 0 without calling the fast
    // routine. Addition ignores scalar_left because the order does not matter; subtraction with
    // the scalar on the left needs NUM_VS_RSUB. res may be read only after a nonzero return.
    return (op == OP_ADD || op == OP_SUB) &&
           num_fast_vs_addsub(op == OP_ADD ? NUM_VS_ADD : scalar_left ? NUM_VS_RSUB : NUM_VS_SUB, td, e, s, sgn, res);
}

// The general path for a vector and a scalar, with three routes: short sums and differences in one
// uint64_t, longer ones and products through a vector made from the scalar, and the division
// family through divide_scalar. The scalar is checked before any of them, so a negative natural is
// reported even for an empty vector.
numeric_array arith_vs(int op, const type_desc *td, const uint8_t *e, int32_t s, int sgn,
                       int scalar_left, const char *routine)
{
    numeric_array res;
    num_begin(NUM_PKG_NUMERIC_STD, td);
    int64_t sv = scalar_value(s, sgn, routine);
    numstd_operand v = { e, num_length(td), sgn };
    if ((op == OP_ADD || op == OP_SUB) && v.len > 0 && v.len <= 64) {
        // The scalar as the vector's length would give it, without making
        // that vector: the sum or difference modulo 2^len of the vector's
        // 64-bit pattern and the scalar, with TO_UNSIGNED's (TO_SIGNED's)
        // truncation warning first, as the element form gives them.
        int need = sgn ? num_signed_bits(sv) : num_unsigned_bits((uint64_t)sv);
        // The warning is given before the elements are read, so it appears even when a metavalue
        // then decides the result.
        if (need > v.len) {
            char text[64];
            snprintf(text, sizeof text, "NUMERIC_%s.TO_%s: vector truncated", pkg(),
                     sgn ? "SIGNED" : "UNSIGNED");
            num_warn(text);
        }
        uint8_t *out;
        res = num_new_result(v.len, &out);
        uint64_t x;
        // A nonzero return means a metavalue was found; x is then not used and the whole result
        // becomes num_xcode().
        if (num_read64(&v, &x)) {
            num_fill(out, v.len, num_xcode());
        } else {
            uint64_t s = (uint64_t)sv;
            // Unsigned arithmetic wraps modulo 2^64, and cutting to v.len elements makes that
            // modulo 2^len. With 4 elements, 2 - 5 leaves 1101 (13 unsigned, -3 signed), and 3 +
            // 20 leaves 0111, the same as adding 20 mod 16.
            uint64_t r = op == OP_ADD ? x + s : scalar_left ? s - x : x - s;
            num_write64(out, v.len, r);
        }
    } else if (op == OP_ADD || op == OP_SUB || op == OP_MUL) {
        if (v.len == 0) {
            res = null_result();
        } else {
            uint8_t *tmp = num_temp(v.len);
            // The scalar takes the vector's length, so a product has twice that length: a
            // 4-element vector times 3 gives 8 elements.
            to_vector(tmp, v.len, sv, sgn);
            numstd_operand t = { tmp, v.len, sgn };
            res = scalar_left ? arith_core(op, &t, &v) : arith_core(op, &v, &t);
            num_temp_free(tmp);
        }
    } else {
        // The scalar goes in whole, unlike in the branches above, because here the truncation
        // warning concerns the result and not the scalar.
        res = divide_scalar(op, &v, sv, scalar_left);
    }
    num_end();
    return res;
}

// Expects c to be negative, zero or positive. The metavalue code 2 from num_compare must be caught
// earlier, or CMP_GT would take it for "greater".
int cmp_apply(int op, int c)
{
    switch (op) {
    case CMP_GT: return c > 0;
    case CMP_LT: return c < 0;
    case CMP_LE: return c <= 0;
    case CMP_GE: return c >= 0;
    case CMP_EQ: return c == 0;
    default: return c != 0;
    }
}

// Gives FALSE for every operator, "/=" included. It takes the operator's text and not its code, so
// that a mirrored call can still name the operator that was written.
int cmp_null(const char *op)
{
    char text[96];
    snprintf(text, sizeof text, "NUMERIC_%s.\"%s\": null argument detected, returning FALSE", pkg(), op);
    num_warn(text);
    return 0;
}

// A metavalue makes every comparison FALSE except "/=", which is TRUE.
int cmp_meta(int op)
{
    char text[96];
    if (op == CMP_NE) {
        num_warn("NUMERIC_STD.\"/=\": metavalue detected, returning TRUE");
        return 1;
    }
    snprintf(text, sizeof text, "NUMERIC_STD.\"%s\": metavalue detected, returning FALSE", cmp_text[op]);
    num_warn(text);
    return 0;
}

int cmp_vv(int op, const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r,
           int sgn)
{
    num_begin(NUM_PKG_NUMERIC_STD, ltd);
    numstd_operand a = { l, num_length(ltd), sgn };
    numstd_operand b = { r, num_length(rtd), sgn };
    int res;
    // Lengths are tested before num_compare is called, so an empty operand wins over a metavalue
    // in the other one.
    if (a.len == 0 || b.len == 0) {
        res = cmp_null(cmp_text[op]);
    } else {
        int c = num_compare(&a, &b);
        // A result of 2 stands for a metavalue and has no order, so it must not reach cmp_apply.
        res = c == 2 ? cmp_meta(op) : cmp_apply(op, c);
    }
    num_end();
    return res;
}

// Vector on the left, scalar on the right. The forms with the scalar on the
// left call this with the operator mirrored; only their null warning keeps
// their own operator (null_op).
int cmp_vs(int op, const char *null_op, const type_desc *td, const uint8_t *e, int32_t s, int sgn,
           const char *routine)
{
    int c;
    // When the fast routine answers, the function returns before num_begin, so there is no num_end
    // to match.
    if (num_fast_vs_compare(td, e, s, sgn, &c))
        return cmp_apply(op, c);
    num_begin(NUM_PKG_NUMERIC_STD, td);
    int64_t sv = scalar_value(s, sgn, routine);
    numstd_operand v = { e, num_length(td), sgn };
    int res;
    if (v.len == 0) {
        res = cmp_null(null_op);
    } else if (v.len <= 64) {
        uint64_t x;
        if (num_read64(&v, &x)) {
            res = cmp_meta(op);
        } else {
            // When the scalar is too wide, its sign alone decides. Any unsigned 4-element vector
            // is less than 20, which needs 5 bits, and any signed one is greater than -20.
            int need = sgn ? num_signed_bits(sv) : num_unsigned_bits((uint64_t)sv);
            if (need > v.len) {
                // A scalar wider than the vector compares as 0 against it.
                res = cmp_apply(op, 0 < sv ? -1 : 0 > sv ? 1 : 0);
            } else if (sgn) {
                // This relies on num_read64 extending the sign of a signed operand to 64 bits, so
                // that 1110 compares as -2 and not as 14.
                int64_t a = (int64_t)x;
                res = cmp_apply(op, a < sv ? -1 : a > sv ? 1 : 0);
            } else {
                // Comparing as unsigned keeps a 64-element vector with its top bit set above every
                // scalar; as int64_t it would look negative.
                uint64_t b = (uint64_t)sv;
                res = cmp_apply(op, x < b ? -1 : x > b ? 1 : 0);
            }
        }
    } else if (num_has_meta(e, v.len)) {
        // The flag is set by hand because this branch finds the metavalue itself and never reaches
        // num_compare.
        num_engine.meta_seen = 1;
        res = cmp_meta(op);
    } else {
        // Every scalar fits in a vector of more than 64 elements.
        uint8_t *tmp = num_temp(v.len);
        num_write_int(tmp, v.len, sv);
        numstd_operand t = { tmp, v.len, sgn };
        // The result needs no test for 2, since num_has_meta has already ruled metavalues out.
        res = cmp_apply(op, num_compare(&v, &t));
        num_temp_free(tmp);
    }
    num_end();
    return res;
}

// Both operations are one engine call against an empty operand that stands for 0: 0 - v to negate,
// v + 0 otherwise. The result keeps the operand's length, so 1000 (-8) negated is 1000 again.
numeric_array unary(const type_desc *td, const uint8_t *e, int is_abs)
{
    num_begin(NUM_PKG_NUMERIC_STD, td);
    numstd_operand v = { e, num_length(td), 1 };
    numeric_array res;
    if (v.len == 0) {
        res = null_result();
    } else {
        uint8_t *out;
        res = num_new_result(v.len, &out);
        numstd_operand zero = { nullptr, 0, 1 };
        // abs negates only a vector whose sign bit is 1 and that has no metavalue; one with a
        // metavalue goes through the addition instead. Unary minus always subtracts.
        int negate = !is_abs || (num_logic(e[0]) == 1 && !num_has_meta(e, v.len));
        if (negate)
            num_addsub(&zero, &v, v.len, 1, out);
        else
            num_addsub(&v, &zero, v.len, 0, out);   // the operand's logical bits
    }
    num_end();
    return res;
}

int32_t to_integer(const type_desc *td, const uint8_t *e, int sgn, int variant2)
{
    num_begin(NUM_PKG_NUMERIC_STD, td);
    int len = num_length(td);
    int32_t res = 0;
    // This early return needs its own num_end, to close the bracket opened above.
    if (len == 0) {
        char text[80];
        snprintf(text, sizeof text, "NUMERIC_%s.\"to_integer\": null detected, returning 0", pkg());
        num_warn(text);
        num_end();
        return 0;
    }
    // 31 unsigned elements reach at most 2147483647, the largest int32_t. Signed values, and
    // unsigned ones with variant2, may fill all 32.
    int limit = (sgn || variant2) ? 32 : 31;
    if (len > limit)
        num_report(SEV_FAILURE, "ARG is too large in TO_INTEGER.");
    // The conversion still goes on, and the top bit becomes the sign: 32 ones give -1.
    if (variant2 && len == 32 && num_logic(e[0]) != 0)
        num_warn("TO_INTEGER(UNSIGNED) is 32 bits and MSB is not zero.");
    int meta = 0;
    // The scan does not stop at the first hit, so each metavalue element gives its own warning.
    for (int i = 0; i < len; i++) {
        if (num_logic(e[i]) == NUM_MARKER) {
            num_warn("NUMERIC_STD.TO_INTEGER: metavalue detected, returning 0");
            meta = 1;
        }
    }
    if (!meta) {
        // If the size report above returns, only the rightmost 32 elements count: with 40
        // elements, reading starts at e + 8.
        int take = len < 32 ? len : 32;
        numstd_operand v = { e + len - take, take, sgn };
        uint64_t x;
        // The return value can be ignored, because the loop above has ruled out metavalues.
        num_read64(&v, &x);
        res = (int32_t)(uint32_t)x;
    }
    num_end();
    return res;
}

numeric_array int_to_vector(int32_t arg, int32_t size, int sgn, int bits, const char *routine)
{
    num_begin(NUM_PKG_NUMERIC_STD, nullptr);
    // There is no operand to take the mode from, so it is set by hand. It must come after
    // num_begin and before to_vector, whose warning names the package through pkg().
    num_engine.bit_mode = bits;
    int64_t v = scalar_value(arg, sgn, routine);
    // A negative size is read as 0 and gives an empty result without a warning.
    int n = size < 0 ? 0 : size;
    uint8_t *out;
    numeric_array res = num_new_result(n, &out);
    to_vector(out, n, v, sgn);
    num_end();
    return res;
}

// Elements are copied as they stand, metavalues included, and nothing is reported when significant
// ones are dropped.
numeric_array resize(const type_desc *td, const uint8_t *e, int32_t size, int sgn)
{
    num_begin(NUM_PKG_NUMERIC_STD, td);
    int n = size < 0 ? 0 : size;
    uint8_t *out;
    numeric_array res = num_new_result(n, &out);
    resize_elems(out, n, e, num_length(td), sgn);
    num_end();
    return res;
}

numeric_array to01(const type_desc *td, const uint8_t *e, int32_t xmap, int sgn)
{
    num_begin(NUM_PKG_NUMERIC_STD, td);
    int len = num_length(td);
    numeric_array res;
    if (len == 0) {
        num_warn(sgn ? "NUMERIC_STD.TO_01: null detected, returning NAS"
                     : "NUMERIC_STD.TO_01: null detected, returning NAU");
        res = null_result();
    } else {
        uint8_t *out;
        res = num_new_result(len, &out);
        if (num_engine.bit_mode) {
            // Bit elements have no metavalues or weak levels, so there is nothing to map.
            memcpy(out, e, (size_t)len);
        } else if (num_has_meta(e, len)) {
            // One metavalue anywhere replaces the whole vector: with xmap the position of '0', 1X1
            // becomes 000.
            num_fill(out, len, (uint8_t)xmap);
        } else {
            // num_logic gives 0 or 1 here, and '1' directly follows '0' in STD_ULOGIC, so 'L'
            // becomes '0' and 'H' becomes '1'.
            for (int i = 0; i < len; i++)
                out[i] = (uint8_t)(SL_0 + num_logic(e[i]));
        }
    }
    num_end();
    return res;
}

// STD_MATCH: '-' matches everything; 'U' 'X' 'Z' 'W' only '-'; '0' and 'L'
// each other; '1' and 'H' each other.
const uint8_t match_table[9][9] = {
    //U  X  0  1  Z  W  L  H  -
    { 0, 0, 0, 0, 0, 0, 0, 0, 1 }, // U
    { 0, 0, 0, 0, 0, 0, 0, 0, 1 }, // X
    { 0, 0, 1, 0, 0, 0, 1, 0, 1 }, // 0
    { 0, 0, 0, 1, 0, 0, 0, 1, 1 }, // 1
    { 0, 0, 0, 0, 0, 0, 0, 0, 1 }, // Z
    { 0, 0, 0, 0, 0, 0, 0, 0, 1 }, // W
    { 0, 0, 1, 0, 0, 0, 1, 0, 1 }, // L
    { 0, 0, 0, 1, 0, 0, 0, 1, 1 }, // H
    { 1, 1, 1, 1, 1, 1, 1, 1, 1 }, // -
};

int match(int32_t l, int32_t r)
{
    // The table has nine rows and columns, so a position outside 0 to 8 must be refused before
    // indexing; it matches nothing, not even '-'.
    if (l < 0 || l > 8 || r < 0 || r > 8)
        return 0;
    return match_table[l][r];
}

} // namespace

// ------------------------------------------------------------ arithmetic

numeric_array numstd_abs_ss(const type_desc *argtd, const uint8_t *arg) { return unary(argtd, arg, 1); }
numeric_array numstd_unary_minus_ss(const type_desc *argtd, const uint8_t *arg) { return unary(argtd, arg, 0); }

// Makes the six functions of one operator. The _nuu and _iss forms pass the vector first, as the
// workers expect, and set scalar_left to 1 to keep the written order. __func__ is the name of the
// function being made, so a negative natural is reported under that name. res is read only when
// vs_common returns nonzero.
#define NSTD_ARITH(op, OP)                                                                               \
    numeric_array numstd_##op##_uuu(const type_desc *ltd, const uint8_t *l, const type_desc *rtd,        \
                                    const uint8_t *r)                                                    \
    { return arith_vv(OP, ltd, l, rtd, r, 0); }                                                          \
    numeric_array numstd_##op##_sss(const type_desc *ltd, const uint8_t *l, const type_desc *rtd,        \
                                    const uint8_t *r)                                                    \
    { return arith_vv(OP, ltd, l, rtd, r, 1); }                                                          \
    numeric_array numstd_##op##_unu(const type_desc *ltd, const uint8_t *l, int32_t r)                  \
    {                                                                                                    \
        numeric_array res;                                                                               \
        return vs_common(OP, ltd, l, r, 0, 0, &res) ? res : arith_vs(OP, ltd, l, r, 0, 0, __func__);     \
    }                                                                                                    \
    numeric_array numstd_##op##_nuu(int32_t l, const type_desc *rtd, const uint8_t *r)                  \
    {                                                                                                    \
        numeric_array res;                                                                               \
        return vs_common(OP, rtd, r, l, 0, 1, &res) ? res : arith_vs(OP, rtd, r, l, 0, 1, __func__);     \
    }                                                                                                    \
    numeric_array numstd_##op##_sis(const type_desc *ltd, const uint8_t *l, int32_t r)                  \
    {                                                                                                    \
        numeric_array res;                                                                               \
        return vs_common(OP, ltd, l, r, 1, 0, &res) ? res : arith_vs(OP, ltd, l, r, 1, 0, __func__);     \
    }                                                                                                    \
    numeric_array numstd_##op##_iss(int32_t l, const type_desc *rtd, const uint8_t *r)                  \
    {                                                                                                    \
        numeric_array res;                                                                               \
        return vs_common(OP, rtd, r, l, 1, 1, &res) ? res : arith_vs(OP, rtd, r, l, 1, 1, __func__);     \
    }

// Only plus and minus can finish in vs_common; for the four below it returns 0 and arith_vs does
// the work.
NSTD_ARITH(plus, OP_ADD)
NSTD_ARITH(minus, OP_SUB)
NSTD_ARITH(mult, OP_MUL)
NSTD_ARITH(div, OP_DIV)
NSTD_ARITH(rem, OP_REM)
NSTD_ARITH(mod, OP_MOD)

// ----------------------------------------------------------- comparisons
// The _nu and _is forms run as the mirrored _un and _si forms; "/=" runs
// as "=" (so its negative-natural error names the "=" routine).

#define NSTD_CMP(op, OP, MIRROR, TEXT, UN_NAME, NU_NAME)                                                 \
    int numstd_##op##_uu(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r) \
    { return cmp_vv(OP, ltd, l, rtd, r, 0); }                                                            \
    int numstd_##op##_ss(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r) \
    { return cmp_vv(OP, ltd, l, rtd, r, 1); }                                                            \
    int numstd_##op##_un(const type_desc *ltd, const uint8_t *l, int32_t r)                             \
    { return cmp_vs(OP, TEXT, ltd, l, r, 0, UN_NAME); }                                                  \
    int numstd_##op##_si(const type_desc *ltd, const uint8_t *l, int32_t r)                             \
    { return cmp_vs(OP, TEXT, ltd, l, r, 1, ""); }                                                       \
    int numstd_##op##_nu(int32_t l, const type_desc *rtd, const uint8_t *r)                             \
    { return cmp_vs(MIRROR, TEXT, rtd, r, l, 0, NU_NAME); }                                              \
    int numstd_##op##_is(int32_t l, const type_desc *rtd, const uint8_t *r)                             \
    { return cmp_vs(MIRROR, TEXT, rtd, r, l, 1, ""); }

NSTD_CMP(gt, CMP_GT, CMP_LT, ">", "numstd_gt_un", "numstd_lt_un")
NSTD_CMP(lt, CMP_LT, CMP_GT, "<", "numstd_lt_un", "numstd_gt_un")
NSTD_CMP(lte, CMP_LE, CMP_GE, "<=", "numstd_lte_un", "numstd_gte_un")
NSTD_CMP(gte, CMP_GE, CMP_LE, ">=", "numstd_gte_un", "numstd_lte_un")
NSTD_CMP(eq, CMP_EQ, CMP_EQ, "=", "numstd_eq_un", "numstd_eq_un")
NSTD_CMP(neq, CMP_NE, CMP_NE, "/=", "numstd_eq_un", "numstd_eq_un")

// ------------------------------------------------------------ conversions

numeric_array numstd_resize_sns(const type_desc *argtd, const uint8_t *arg, int32_t new_size)
{
    return resize(argtd, arg, new_size, 1);
}
numeric_array numstd_resize_unu(const type_desc *argtd, const uint8_t *arg, int32_t new_size)
{
    return resize(argtd, arg, new_size, 0);
}

int32_t numstd_conv_integer_un(const type_desc *argtd, const uint8_t *arg) { return to_integer(argtd, arg, 0, 0); }
int32_t numstd_conv_integer_un2(const type_desc *argtd, const uint8_t *arg) { return to_integer(argtd, arg, 0, 1); }
int32_t numstd_conv_integer_si(const type_desc *argtd, const uint8_t *arg) { return to_integer(argtd, arg, 1, 0); }

numeric_array numstd_conv_unsigned_nu(int32_t arg, int32_t size) { return int_to_vector(arg, size, 0, 0, __func__); }
numeric_array numstd_conv_signed_is(int32_t arg, int32_t size) { return int_to_vector(arg, size, 1, 0, __func__); }
numeric_array numbit_conv_unsigned_nu(int32_t arg, int32_t size) { return int_to_vector(arg, size, 0, 1, __func__); }
numeric_array numbit_conv_signed_is(int32_t arg, int32_t size) { return int_to_vector(arg, size, 1, 1, __func__); }

// A bare table lookup: no engine bracket is opened and no warning is given.
int numstd_match_xx(int32_t l, int32_t r) { return match(l, r); }

int numstd_array_match_1164(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r)
{
    num_begin(NUM_PKG_NUMERIC_STD, ltd);
    int ll = num_length(ltd), rl = num_length(rtd);
    int res = 0;
    // Tested before the lengths are compared, so two empty vectors give FALSE although their
    // lengths are equal.
    if (ll < 1 || rl < 1) {
        num_warn("NUMERIC_STD.STD_MATCH: null detected, returning FALSE");
    } else if (ll != rl) {
        num_warn("NUMERIC_STD.STD_MATCH: L'length /= R'length, returning FALSE");
    } else {
        res = 1;
        // Elements are paired from the left by offset, so the index ranges play no part; the loop
        // ends at the first mismatch.
        for (int i = 0; i < ll && res; i++)
            res = match(l[i], r[i]);
    }
    num_end();
    return res;
}

// The last argument changes only the text of the empty-vector warning; the mapping is the same for
// both types.
numeric_array numstd_to01_uu(const type_desc *argtd, const uint8_t *arg, int32_t xmap) { return to01(argtd, arg, xmap, 0); }
numeric_array numstd_to01_ss(const type_desc *argtd, const uint8_t *arg, int32_t xmap) { return to01(argtd, arg, xmap, 1); }

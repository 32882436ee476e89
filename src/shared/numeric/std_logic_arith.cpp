/*
 * Computes the std_logic_arith operators, comparisons, shifts and conversions on vectors held as
 * one byte per element, leftmost element first. Apart from a few trivial forms, the stdarith_
 * entry points only tag their operands and hand them to one shared helper in the anonymous
 * namespace. That helper picks the working width and the signedness, then lets the numeric engine
 * fill a newly made result. Engine calls, including the use of its scratch slots, sit between
 * num_begin and num_end, so an added return path must reach num_end too.
 */
#include "shared/numeric/std_logic_arith.h"

#include <cstring>

#include "shared/base/messages.h"

namespace {

// K_U and K_S are the vector kinds, K_I and K_X the scalar ones. The helpers derive widths from
// these tags, so a wrapper that passes the wrong tag changes the result length as well as the
// value.
enum sa_kind { K_U, K_S, K_I, K_X };

// One argument of a routine: an UNSIGNED or SIGNED vector, an INTEGER or
// a STD_ULOGIC.
struct sa_arg {
    // Holds an sa_kind value and decides which of the other fields mean something.
    int kind;
    // Descriptor and elements are set for vectors and null for scalars. They are borrowed from the
    // caller, not copied.
    const type_desc *td;
    const uint8_t *e;
    // The INTEGER value or the STD_ULOGIC position; 0 and unread for vectors.
    int32_t v;
};

// Shared by the vector and the STD_ULOGIC forms of CONV_INTEGER, which both go on with 0 for the
// element.
const char CONV_INTEGER_WARNING[] =
    "CONV_INTEGER: There is an 'U'|'X'|'W'|'Z'|'-' in an arithmetic operand, and it has been converted to 0.";
// Used by conv_from_logic, and so also by the STD_ULOGIC forms of CONV_SIGNED and
// CONV_STD_LOGIC_VECTOR.
const char CONV_UNSIGNED_WARNING[] =
    "CONV_UNSIGNED: There is an 'U'|'X'|'W'|'Z'|'-' in an arithmetic operand, and it has been converted to 0.";

sa_arg vec(int kind, const type_desc *td, const uint8_t *e) { return sa_arg{ kind, td, e, 0 }; }
sa_arg scal(int kind, int32_t v) { return sa_arg{ kind, nullptr, nullptr, v }; }

int is_vec(const sa_arg &a) { return a.kind == K_U || a.kind == K_S; }

// Must be called between num_begin and num_end like other result making. The element pointer is
// dropped because a result of length 0 has nothing to fill.
numeric_array null_result(void)
{
    uint8_t *e;
    return num_new_result(0, &e);
}

int max_int(int a, int b) { return a > b ? a : b; }

// A scalar operand as a vector of n elements: an INTEGER as its two's
// complement bits, a STD_ULOGIC as that element at the right after '0's.
// Small vectors live in the caller's buffer, larger ones on the heap.
struct sa_temp {
    // Up to 72 elements need no heap allocation.
    uint8_t local[72];
    // Points at local or at a num_temp block, and temp_done tells the two apart by comparing
    // addresses. Do not copy the struct: the copy's p would still point into the first one's
    // local.
    uint8_t *p;
};

// The returned pointer is t->p, so it stays valid only until temp_done(t) and while t itself
// lives. Each call needs a matching temp_done.
const uint8_t *scalar_vector(sa_temp *t, const sa_arg &a, int n)
{
    t->p = n <= (int)sizeof t->local ? t->local : num_temp(n);
    // With n = 4, an INTEGER -1 becomes "1111", and a STD_ULOGIC '1' becomes "0001".
    if (a.kind == K_I) {
        num_write_int(t->p, n, a.v);
    } else {
        num_fill(t->p, n, SL_0);
        // The range test comes before the narrowing cast, which would otherwise map a bad position
        // onto a valid element: 259 would turn into 3. An empty vector has no right element to
        // set.
        if (n > 0)
            t->p[n - 1] = (uint8_t)(a.v < 0 || a.v > 255 ? SL_X : a.v);
    }
    return t->p;
}

// Needs t->p to be set already, either by scalar_vector or by hand as compare does.
void temp_done(sa_temp *t)
{
    if (t->p != t->local)
        num_temp_free(t->p);
}

// Picks the descriptor given to num_begin, preferring the left operand. It would be null only for
// two scalars, a pairing none of the wrappers make.
const type_desc *first_array(const sa_arg &a, const sa_arg &b)
{
    return is_vec(a) ? a.td : is_vec(b) ? b.td : nullptr;
}

// "+" and "-": two vectors of one kind work at the longer length; an
// UNSIGNED with a SIGNED is first widened by a zero bit; with an INTEGER or
// STD_ULOGIC the work is at the vector's length. (The UNSIGNED-with-INTEGER
// forms of the package add at length + 1 and drop the top bit, which gives
// the same bits as adding at the vector's length.)
numeric_array addsub(int sub, const sa_arg &a, const sa_arg &b)
{
    num_begin(NUM_PKG_STD_LOGIC_ARITH, first_array(a, b));
    // -1 marks a scalar, which keeps it distinct from 0, an empty vector.
    int la = is_vec(a) ? num_length(a.td) : -1;
    int lb = is_vec(b) ? num_length(b.td) : -1;
    numeric_array res;
    uint8_t *out;
    // One empty vector makes the result empty, whatever the other operand is.
    if (la == 0 || lb == 0) {
        res = null_result();
    } else if (la > 0 && lb > 0) {
        int n;
        // The added bit keeps the top bit of the UNSIGNED operand from being read as a sign. With
        // four elements each, UNSIGNED "1111" (15) plus SIGNED "1111" (-1) works at max(5, 4) = 5
        // and gives "01110" (14). Operands of one kind get no such bit, so a carry out of the top
        // is lost.
        if (a.kind == b.kind)
            n = max_int(la, lb);
        else if (a.kind == K_U)
            n = max_int(la + 1, lb);
        else
            n = max_int(la, lb + 1);
        // The third member selects sign extension, so each operand is widened to n by its own kind
        // and not by the kind of the result.
        numstd_operand x = { a.e, la, a.kind == K_S };
        numstd_operand y = { b.e, lb, b.kind == K_S };
        res = num_new_result(n, &out);
        num_addsub(&x, &y, n, sub, out);
    } else {
        // Here exactly one operand is a vector, since the tests above took out empty vectors and
        // pairs of vectors. v becomes that vector, s the scalar and n the vector's length.
        const sa_arg &v = la > 0 ? a : b;
        const sa_arg &s = la > 0 ? b : a;
        int n = la > 0 ? la : lb;
        sa_temp t;
        numstd_operand vo = { v.e, n, v.kind == K_S };
        // The scalar is already n elements long, so its signedness flag of 0 has no widening to
        // influence. For "0011" plus -1 the engine adds "0011" and "1111", giving "0010".
        numstd_operand so = { scalar_vector(&t, s, n), n, 0 };
        res = num_new_result(n, &out);
        // The operands go back to their source order because subtraction depends on it: 5 - v is
        // not v - 5.
        if (la > 0)
            num_addsub(&vo, &so, n, sub, out);
        else
            num_addsub(&so, &vo, n, sub, out);
        // Only now may the temporary go, since num_addsub reads the scalar's elements through so.
        temp_done(&t);
    }
    num_end();
    return res;
}

// Both operands must be vectors, as a.td and b.td are used without a kind test.
numeric_array mult(const sa_arg &a, const sa_arg &b)
{
    num_begin(NUM_PKG_STD_LOGIC_ARITH, a.td);
    int la = num_length(a.td), lb = num_length(b.td);
    numeric_array res;
    if (la == 0 || lb == 0) {
        res = null_result();
    } else {
        // The product length is the sum of the lengths, plus one for an UNSIGNED with a SIGNED: 4
        // and 4 elements give 8 for one kind and 9 for mixed kinds.
        int n = la + lb + (a.kind != b.kind ? 1 : 0);
        numstd_operand x = { a.e, la, a.kind == K_S };
        numstd_operand y = { b.e, lb, b.kind == K_S };
        uint8_t *out;
        res = num_new_result(n, &out);
        num_mul(&x, &y, n, out);
    }
    num_end();
    return res;
}

// Serves both unary "-" and "abs" on SIGNED vectors by computing 0 - v at the same length. The
// most negative value therefore maps to itself: "1000" (-8) gives "1000" again.
numeric_array negate(const type_desc *td, const uint8_t *e, int is_abs)
{
    num_begin(NUM_PKG_STD_LOGIC_ARITH, td);
    int len = num_length(td);
    numeric_array res;
    if (len == 0) {
        res = null_result();
    } else {
        uint8_t *out;
        res = num_new_result(len, &out);
        // Only a sign element that reads as 0 takes the copy. A metavalue there falls through to
        // the subtraction. Reading e[0] relies on the empty case having been handled above.
        if (is_abs && num_logic(e[0]) == 0) {
            memcpy(out, e, (size_t)len);   // unchanged, metavalues included
        } else {
            // An operand without elements stands for the 0 on the left of the minus, which saves
            // building a vector of zeros.
            numstd_operand zero = { nullptr, 0, 1 };
            numstd_operand v = { e, len, 1 };
            num_addsub(&zero, &v, len, 1, out);
        }
    }
    num_end();
    return res;
}

// ------------------------------------------------------------ comparisons

enum sa_cmp { CMP_LT, CMP_LE, CMP_GT, CMP_GE, CMP_EQ, CMP_NE };

// The package's ordering loop over bits from the least significant upward:
// TRUE where the left bit is 0 and the right bit 1, FALSE where the left bit
// is not 0 and the right bit not 1, otherwise unchanged; a marker bit is
// neither 0 nor 1. Signed operands are decided by differing sign bits first.
int less(const uint8_t *A, const uint8_t *B, int n, int sgn, int or_equal)
{
    // Index 0 is the leftmost bit, so start = 1 leaves out the sign once it is known to be equal
    // on both sides.
    int start = 0;
    if (sgn && n > 0) {
        // With different signs the left side is less exactly when its sign bit is 1. A marker
        // there yields FALSE.
        if (A[0] != B[0])
            return A[0] == 1;
        start = 1;
    }
    // Pairs of equal 0 or 1 bits leave this start value alone, so equal operands answer 0 for "<"
    // and 1 for "<=".
    int res = or_equal;
    // Running upward lets the most significant difference write last and win. For "0110" against
    // "0101" the lowest bit sets 1, the next one sets 0 and the two equal bits above keep it, so 6
    // < 5 is FALSE.
    for (int i = n - 1; i >= start; i--) {
        // A marker on both sides satisfies neither test, so it sets res to 0 even when or_equal
        // was 1.
        int a0 = A[i] == 0, b1 = B[i] == 1;
        if (a0 && b1)
            res = 1;
        else if (!a0 && !b1)
            res = 0;
    }
    return res;
}

// Brings both operands to n bits in two scratch slots and then compares the bit arrays. At least
// one operand must be a vector, because n is taken from a vector's length.
int compare(int op, const sa_arg &a, const sa_arg &b)
{
    num_begin(NUM_PKG_STD_LOGIC_ARITH, first_array(a, b));
    int la = is_vec(a) ? num_length(a.td) : -1;
    int lb = is_vec(b) ? num_length(b.td) : -1;
    int n, sgn;
    if (la >= 0 && lb >= 0) {
        if (a.kind == b.kind)
            n = max_int(la, lb);
        else if (a.kind == K_U)
            n = max_int(la + 1, lb);
        else
            n = max_int(la, lb + 1);
        // A single SIGNED operand makes the comparison signed; the UNSIGNED side then has a
        // leading 0 from the extra bit.
        sgn = a.kind == K_S || b.kind == K_S;
    } else {
        const sa_arg &v = la >= 0 ? a : b;
        int lv = la >= 0 ? la : lb;
        // An INTEGER may be negative, so the comparison is signed and an UNSIGNED vector gets a
        // zero bit in front. "1111" against -1 becomes "01111" against "11111", which is 15
        // against -1 and not equal.
        n = v.kind == K_U ? lv + 1 : lv;
        sgn = 1;
    }
    int res;
    // With an empty vector on either side, even on both, "=" is FALSE and "/=" is TRUE. The
    // ordering operators go on instead: two empty vectors of one kind reach less with n = 0, so
    // "<=" and ">=" give 1, "<" and ">" give 0.
    if ((op == CMP_EQ || op == CMP_NE) && (la == 0 || lb == 0)) {
        res = op == CMP_NE;
    } else {
        sa_temp t;
        // Keeps temp_done valid when both operands are vectors and scalar_vector never runs.
        t.p = t.local;
        // Both arrays are needed at once, hence two different slots.
        uint8_t *A = num_scratch(0, n);
        uint8_t *B = num_scratch(1, n);
        if (is_vec(a)) {
            numstd_operand x = { a.e, la, a.kind == K_S };
            num_read_bits(&x, n, A);
        } else {
            // One sa_temp is enough, since no wrapper passes two scalars.
            numstd_operand x = { scalar_vector(&t, a, n), n, 1 };
            num_read_bits(&x, n, A);
        }
        if (is_vec(b)) {
            numstd_operand y = { b.e, lb, b.kind == K_S };
            num_read_bits(&y, n, B);
        } else {
            numstd_operand y = { scalar_vector(&t, b, n), n, 1 };
            num_read_bits(&y, n, B);
        }
        // The scalar's bits are in A or B by now, so the temporary is no longer needed.
        temp_done(&t);
        // ">" and ">=" swap the operands instead of negating "<=" and "<". With markers the two
        // ways differ: for single UNSIGNED bits, a marker against 0 is FALSE for both "<=" and
        // ">".
        switch (op) {
        case CMP_LT: res = less(A, B, n, sgn, 0); break;
        case CMP_LE: res = less(A, B, n, sgn, 1); break;
        case CMP_GT: res = less(B, A, n, sgn, 0); break;
        case CMP_GE: res = less(B, A, n, sgn, 1); break;
        // A byte comparison, so markers at the same positions count as equal here, unlike in less.
        case CMP_EQ: res = memcmp(A, B, (size_t)n) == 0; break;
        default: res = memcmp(A, B, (size_t)n) != 0; break;
        }
    }
    num_end();
    return res;
}

// ------------------------------------------------------------------ shifts

numeric_array shift(const type_desc *argtd, const uint8_t *arg, const type_desc *counttd,
                    const uint8_t *count, int left, int sgn)
{
    num_begin(NUM_PKG_STD_LOGIC_ARITH, argtd);
    int len = num_length(argtd);
    int cl = num_length(counttd);
    uint8_t *out;
    // The result has the argument's length in every case, so an empty argument needs no separate
    // branch.
    numeric_array res = num_new_result(len, &out);
    uint8_t *bits = num_scratch(0, cl);
    // The count is read as unsigned, so a shift never turns round into the other direction.
    numstd_operand c = { count, cl, 0 };
    // A metavalue in the count makes every result element 'X'. This path leaves early and so calls
    // num_end itself. An empty count skips the test and shifts by 0.
    if (cl > 0 && num_read_bits(&c, cl, bits)) {
        num_fill(out, len, SL_X);
        num_end();
        return res;
    }
    // The count, saturated at the length (every larger count gives the same).
    int64_t by = 0;
    for (int i = 0; i < cl; i++) {
        by = by * 2 + bits[i];
        // The cap also keeps by from overflowing on long counts. For length 8 and count "10100"
        // (20), by runs 1, 2, 5, 10 cut to 8, 16 cut to 8.
        if (by > len)
            by = len;
    }
    int k = (int)by;
    // Only a SIGNED right shift repeats the leftmost element, and it does so as stored, metavalue
    // or not. Left shifts fill with '0' for both kinds.
    uint8_t fill = (!left && sgn && len > 0) ? arg[0] : (uint8_t)SL_0;
    // Elements are moved without being decoded, so metavalues in the argument travel along. "1010"
    // by 1 gives "0100" to the left and, if SIGNED, "1101" to the right.
    for (int i = 0; i < len; i++) {
        int from = left ? i + k : i - k;
        out[i] = (from >= 0 && from < len) ? arg[from] : fill;
    }
    num_end();
    return res;
}

// ------------------------------------------------------------- conversions

int32_t conv_integer(const type_desc *td, const uint8_t *e, int sgn, int variant2)
{
    num_begin(NUM_PKG_STD_LOGIC_ARITH, td);
    int len = num_length(td);
    // 31 elements is the longest UNSIGNED vector whose every value fits in an INTEGER. SIGNED
    // vectors and the variant2 form may use all 32 bits.
    int limit = (sgn || variant2) ? 32 : 31;
    if (len > limit)
        num_report(SEV_FAILURE, "ARG is too large in CONV_INTEGER.");
    // A leftmost 1 makes the returned INTEGER negative. A metavalue there also warns, although the
    // loop below counts it as 0.
    if (variant2 && len == 32 && num_logic(e[0]) != 0)
        num_warn("CONV_INTEGER(UNSIGNED) is 32 bits and MSB is not zero.");
    // Every metavalue element counts as 0.
    uint32_t v = 0;
    // Shifts the bits in from the left, so "101" runs 1, 2, 5. num_warn is called once per
    // metavalue element, not once per vector.
    for (int i = 0; i < len; i++) {
        uint8_t b = num_logic(e[i]);
        if (b == NUM_MARKER) {
            num_warn(CONV_INTEGER_WARNING);
            b = 0;
        }
        v = (v << 1) | b;
    }
    // Sign extension by hand: SIGNED "101" is 5, and setting all bits from 3 upward makes it -3.
    // At 32 elements the sign is already in place, and shifting a 32-bit value by 32 would be
    // undefined.
    if (sgn && len > 0 && len < 32 && num_logic(e[0]) == 1)
        v |= ~(uint32_t)0 << len;
    num_end();
    return (int32_t)v;
}

// A vector resized to size: UNSIGNED sources zero-extended, SIGNED ones
// sign-extended, both cut at the left; a metavalue gives all 'X'.
numeric_array conv_vector(const type_desc *td, const uint8_t *e, int32_t size, int sgn)
{
    num_begin(NUM_PKG_STD_LOGIC_ARITH, td);
    int n = size < 0 ? 0 : size;
    int len = num_length(td);
    uint8_t *out;
    numeric_array res = num_new_result(n, &out);
    uint8_t *bits = num_scratch(0, max_int(n, 1));
    // sgn describes the source, not the result type. "1010" resized to 6 gives "111010" with sgn
    // and "001010" without; resized to 2 it gives "10" either way.
    numstd_operand v = { e, len, sgn };
    // With no result elements there is nothing to read, yet a metavalue in the source still has to
    // raise its warning.
    if (n == 0) {
        if (num_has_meta(e, len))
            num_warn(STDARITH_META_WARNING);
    } else {
        num_read_bits(&v, n, bits);
        num_write_bits(out, n, bits);
    }
    num_end();
    return res;
}

// An INTEGER's two's complement bits at size; beyond 32 bits extended with
// '0' for UNSIGNED results and with the sign otherwise.
numeric_array conv_from_integer(int32_t arg, int32_t size, int to_unsigned)
{
    num_begin(NUM_PKG_STD_LOGIC_ARITH, nullptr);
    int n = size < 0 ? 0 : size;
    uint8_t *out;
    numeric_array res = num_new_result(n, &out);
    // Going through uint32_t first clears the upper half of the 64-bit value. At size 40, -1
    // becomes eight '0's and 32 '1's for UNSIGNED, but 40 '1's otherwise.
    num_write_int(out, n, to_unsigned ? (int64_t)(uint32_t)arg : (int64_t)arg);
    num_end();
    return res;
}

// Puts one STD_ULOGIC at the right end of a vector of '0's, so '1' at size 4 gives "0001". A
// metavalue fills the whole vector with 'X' instead.
numeric_array conv_from_logic(int32_t arg, int32_t size)
{
    num_begin(NUM_PKG_STD_LOGIC_ARITH, nullptr);
    int n = size < 0 ? 0 : size;
    uint8_t *out;
    numeric_array res = num_new_result(n, &out);
    // A position outside 0 to 255 is treated as a metavalue before the cast could wrap it.
    uint8_t b = (arg < 0 || arg > 255) ? NUM_MARKER : num_logic((uint8_t)arg);
    if (b == NUM_MARKER) {
        // This is state shared with the engine, set by hand because the element is decoded in this
        // routine. It happens for size 0 as well, as do both warnings.
        num_engine.meta_seen = 1;
        num_warn(STDARITH_META_WARNING);
        num_warn(CONV_UNSIGNED_WARNING);
        num_fill(out, n, SL_X);
    } else {
        num_fill(out, n, SL_0);
        // Relies on '1' directly following '0' in the element numbering.
        if (n > 0)
            out[n - 1] = (uint8_t)(SL_0 + b);
    }
    num_end();
    return res;
}

} // namespace

// ------------------------------------------------------------ "+" and "-"

#define SA_ADDSUB(op, SUB)                                                                               \
    numeric_array stdarith_##op##_uuu(const type_desc *ltd, const uint8_t *l, const type_desc *rtd,      \
                                      const uint8_t *r)                                                  \
    { return addsub(SUB, vec(K_U, ltd, l), vec(K_U, rtd, r)); }                                          \
    numeric_array stdarith_##op##_sss(const type_desc *ltd, const uint8_t *l, const type_desc *rtd,      \
                                      const uint8_t *r)                                                  \
    { return addsub(SUB, vec(K_S, ltd, l), vec(K_S, rtd, r)); }                                          \
    numeric_array stdarith_##op##_uss(const type_desc *ltd, const uint8_t *l, const type_desc *rtd,      \
                                      const uint8_t *r)                                                  \
    { return addsub(SUB, vec(K_U, ltd, l), vec(K_S, rtd, r)); }                                          \
    numeric_array stdarith_##op##_sus(const type_desc *ltd, const uint8_t *l, const type_desc *rtd,      \
                                      const uint8_t *r)                                                  \
    { return addsub(SUB, vec(K_S, ltd, l), vec(K_U, rtd, r)); }                                          \
    numeric_array stdarith_##op##_uiu(const type_desc *ltd, const uint8_t *l, int32_t r)                \
    { return addsub(SUB, vec(K_U, ltd, l), scal(K_I, r)); }                                              \
    numeric_array stdarith_##op##_iuu(int32_t l, const type_desc *rtd, const uint8_t *r)                \
    { return addsub(SUB, scal(K_I, l), vec(K_U, rtd, r)); }                                              \
    numeric_array stdarith_##op##_sis(const type_desc *ltd, const uint8_t *l, int32_t r)                \
    { return addsub(SUB, vec(K_S, ltd, l), scal(K_I, r)); }                                              \
    numeric_array stdarith_##op##_iss(int32_t l, const type_desc *rtd, const uint8_t *r)                \
    { return addsub(SUB, scal(K_I, l), vec(K_S, rtd, r)); }                                              \
    numeric_array stdarith_##op##_uxu(const type_desc *ltd, const uint8_t *l, int32_t r)                \
    { return addsub(SUB, vec(K_U, ltd, l), scal(K_X, r)); }                                              \
    numeric_array stdarith_##op##_xuu(int32_t l, const type_desc *rtd, const uint8_t *r)                \
    { return addsub(SUB, scal(K_X, l), vec(K_U, rtd, r)); }                                              \
    numeric_array stdarith_##op##_sxs(const type_desc *ltd, const uint8_t *l, int32_t r)                \
    { return addsub(SUB, vec(K_S, ltd, l), scal(K_X, r)); }                                              \
    numeric_array stdarith_##op##_xss(int32_t l, const type_desc *rtd, const uint8_t *r)                \
    { return addsub(SUB, scal(K_X, l), vec(K_S, rtd, r)); }

// Each use defines twelve functions, with 0 for add and 1 for subtract. The result letter in the
// name does not reach addsub, which works out length and extension from the operand kinds alone.
SA_ADDSUB(plus, 0)
SA_ADDSUB(minus, 1)

// ------------------------------------------------------ unary, abs, "*"

numeric_array stdarith_unary_plus_uu(const type_desc *argtd, const uint8_t *arg) { return num_same_array(argtd, arg); }
numeric_array stdarith_unary_plus_ss(const type_desc *argtd, const uint8_t *arg) { return num_same_array(argtd, arg); }
// The last argument keeps negate from taking its copy path, so a value with sign 0 is negated too.
numeric_array stdarith_unary_minus_ss(const type_desc *argtd, const uint8_t *arg) { return negate(argtd, arg, 0); }
numeric_array stdarith_abs_ss(const type_desc *argtd, const uint8_t *arg) { return negate(argtd, arg, 1); }

numeric_array stdarith_mult_uuu(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r)
{
    return mult(vec(K_U, ltd, l), vec(K_U, rtd, r));
}
numeric_array stdarith_mult_sss(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r)
{
    return mult(vec(K_S, ltd, l), vec(K_S, rtd, r));
}
// The two mixed forms differ only in which operand carries the sign; both give a product one
// element longer than the sum of the lengths.
numeric_array stdarith_mult_sus(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r)
{
    return mult(vec(K_S, ltd, l), vec(K_U, rtd, r));
}
numeric_array stdarith_mult_uss(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r)
{
    return mult(vec(K_U, ltd, l), vec(K_S, rtd, r));
}

// ----------------------------------------------------------- comparisons

#define SA_CMP(op, OP)                                                                                   \
    int stdarith_##op##_uu(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r) \
    { return compare(OP, vec(K_U, ltd, l), vec(K_U, rtd, r)); }                                          \
    int stdarith_##op##_ss(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r) \
    { return compare(OP, vec(K_S, ltd, l), vec(K_S, rtd, r)); }                                          \
    int stdarith_##op##_us(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r) \
    { return compare(OP, vec(K_U, ltd, l), vec(K_S, rtd, r)); }                                          \
    int stdarith_##op##_su(const type_desc *ltd, const uint8_t *l, const type_desc *rtd, const uint8_t *r) \
    { return compare(OP, vec(K_S, ltd, l), vec(K_U, rtd, r)); }                                          \
    int stdarith_##op##_ui(const type_desc *ltd, const uint8_t *l, int32_t r)                           \
    { return compare(OP, vec(K_U, ltd, l), scal(K_I, r)); }                                              \
    int stdarith_##op##_iu(int32_t l, const type_desc *rtd, const uint8_t *r)                           \
    { return compare(OP, scal(K_I, l), vec(K_U, rtd, r)); }                                              \
    int stdarith_##op##_si(const type_desc *ltd, const uint8_t *l, int32_t r)                           \
    { return compare(OP, vec(K_S, ltd, l), scal(K_I, r)); }                                              \
    int stdarith_##op##_is(int32_t l, const type_desc *rtd, const uint8_t *r)                           \
    { return compare(OP, scal(K_I, l), vec(K_S, rtd, r)); }

// Each use defines eight functions returning 0 or 1. Unlike the additions, these have no
// STD_ULOGIC forms.
SA_CMP(lt, CMP_LT)
SA_CMP(lte, CMP_LE)
SA_CMP(gt, CMP_GT)
SA_CMP(gte, CMP_GE)
SA_CMP(eq, CMP_EQ)
SA_CMP(neq, CMP_NE)

// ------------------------------------------------------------ SHL, SHR

numeric_array stdarith_shl_uuu(const type_desc *argtd, const uint8_t *arg, const type_desc *counttd, const uint8_t *count)
{
    return shift(argtd, arg, counttd, count, 1, 0);
}
// The SIGNED flag has no effect on a left shift, so the bits match those of the UNSIGNED form.
numeric_array stdarith_shl_sus(const type_desc *argtd, const uint8_t *arg, const type_desc *counttd, const uint8_t *count)
{
    return shift(argtd, arg, counttd, count, 1, 1);
}
numeric_array stdarith_shr_uuu(const type_desc *argtd, const uint8_t *arg, const type_desc *counttd, const uint8_t *count)
{
    return shift(argtd, arg, counttd, count, 0, 0);
}
// This is the arithmetic shift: the sign element fills the places vacated on the left.
numeric_array stdarith_shr_sus(const type_desc *argtd, const uint8_t *arg, const type_desc *counttd, const uint8_t *count)
{
    return shift(argtd, arg, counttd, count, 0, 1);
}

// ------------------------------------------------------------ CONV_INTEGER

int32_t stdarith_conv_integer_ii(int32_t arg) { return arg; }
// The flags are sgn and variant2. Only the last one tells _ui from _ui2: it raises the length
// limit from 31 to 32 and adds the warning for a leftmost bit that is not 0.
int32_t stdarith_conv_integer_ui(const type_desc *argtd, const uint8_t *arg) { return conv_integer(argtd, arg, 0, 0); }
int32_t stdarith_conv_integer_si(const type_desc *argtd, const uint8_t *arg) { return conv_integer(argtd, arg, 1, 0); }
int32_t stdarith_conv_integer_ui2(const type_desc *argtd, const uint8_t *arg) { return conv_integer(argtd, arg, 0, 1); }

// Decodes the element directly without building a vector. The result is 0 or 1, and a metavalue or
// a position out of range warns and gives 0.
int32_t stdarith_conv_integer_xz(int32_t arg)
{
    num_begin(NUM_PKG_STD_LOGIC_ARITH, nullptr);
    uint8_t b = (arg < 0 || arg > 255) ? NUM_MARKER : num_logic((uint8_t)arg);
    if (b == NUM_MARKER) {
        num_warn(CONV_INTEGER_WARNING);
        b = 0;
    }
    num_end();
    return b;
}

// ----------------------------------------------- CONV_UNSIGNED, CONV_SIGNED,
// ------------------------------------------ CONV_STD_LOGIC_VECTOR, EXT, SXT

numeric_array stdarith_conv_unsigned_iu(int32_t arg, int32_t size) { return conv_from_integer(arg, size, 1); }
// The final flag follows the source operand: 0 extends with '0', 1 with the sign, even where the
// result type has the other signedness.
numeric_array stdarith_conv_unsigned_uu(const type_desc *argtd, const uint8_t *arg, int32_t size) { return conv_vector(argtd, arg, size, 0); }
numeric_array stdarith_conv_unsigned_su(const type_desc *argtd, const uint8_t *arg, int32_t size) { return conv_vector(argtd, arg, size, 1); }
numeric_array stdarith_conv_unsigned_xu(int32_t arg, int32_t size) { return conv_from_logic(arg, size); }

numeric_array stdarith_conv_signed_is(int32_t arg, int32_t size) { return conv_from_integer(arg, size, 0); }
// An UNSIGNED source stays zero-extended although the result is SIGNED, so "11" at size 4 becomes
// "0011" (3).
numeric_array stdarith_conv_signed_us(const type_desc *argtd, const uint8_t *arg, int32_t size) { return conv_vector(argtd, arg, size, 0); }
numeric_array stdarith_conv_signed_ss(const type_desc *argtd, const uint8_t *arg, int32_t size) { return conv_vector(argtd, arg, size, 1); }
numeric_array stdarith_conv_signed_xs(int32_t arg, int32_t size) { return conv_from_logic(arg, size); }

// Beyond 32 elements the INTEGER is extended with its sign, as for CONV_SIGNED.
numeric_array stdarith_conv_slv_iv(int32_t arg, int32_t size) { return conv_from_integer(arg, size, 0); }
numeric_array stdarith_conv_slv_uv(const type_desc *argtd, const uint8_t *arg, int32_t size) { return conv_vector(argtd, arg, size, 0); }
numeric_array stdarith_conv_slv_sv(const type_desc *argtd, const uint8_t *arg, int32_t size) { return conv_vector(argtd, arg, size, 1); }
numeric_array stdarith_conv_slv_xv(int32_t arg, int32_t size) { return conv_from_logic(arg, size); }

// EXT and SXT use the same resizing as the UNSIGNED and SIGNED forms of CONV_STD_LOGIC_VECTOR,
// cutting at the left when size is smaller.
numeric_array stdarith_zeroextend_vv(const type_desc *argtd, const uint8_t *arg, int32_t size) { return conv_vector(argtd, arg, size, 0); }
numeric_array stdarith_signextend_vv(const type_desc *argtd, const uint8_t *arg, int32_t size) { return conv_vector(argtd, arg, size, 1); }

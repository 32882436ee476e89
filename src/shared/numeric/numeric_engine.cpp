#include "shared/numeric/numeric_engine.h"

#include <cstdarg>
#include <cstring>
#include <emmintrin.h>

#include "shared/base/messages.h"
#include "shared/base/pools.h"
#include "shared/numeric/wlf_numeric_services.h"

int numstd_no_warnings = 0;
int stdarith_no_warnings = 0;

void numstd_set_no_warnings(int on) { numstd_no_warnings = on ? 1 : 0; }
void stdarith_set_no_warnings(int on) { stdarith_no_warnings = on ? 1 : 0; }

numeric_engine num_engine = { NUM_PKG_STD_LOGIC_ARITH, 0, 0, { nullptr, nullptr }, 0, nullptr, nullptr };

const char STDARITH_META_WARNING[] =
    "There is an 'U'|'X'|'W'|'Z'|'-' in an arithmetic operand, the result will be 'X'(es).";

// ------------------------------------------------------------ element types

static const char *const std_ulogic_literals[9] = {
    "'U'", "'X'", "'0'", "'1'", "'Z'", "'W'", "'L'", "'H'", "'-'",
};
static const char *const bit_literals[2] = { "'0'", "'1'" };
static type_desc std_ulogic_type;
static type_desc bit_type;

static void num_make_element_types(void)
{
    if (!num_engine.std_ulogic_td)
        num_engine.std_ulogic_td = wlfTypeSetEnum(&std_ulogic_type, 1, 0, 8, 1, std_ulogic_literals);
    if (!num_engine.bit_td)
        num_engine.bit_td = wlfTypeSetEnum(&bit_type, 1, 0, 1, 1, bit_literals);
}

// --------------------------------------------------------- logical values

// STD_ULOGIC position to logical value: '0' 'L' -> 0, '1' 'H' -> 1, every
// other value (and any byte that is no position) a metavalue.
static const uint8_t std_logic_value[256] = {
    NUM_MARKER, NUM_MARKER, 0, 1, NUM_MARKER, NUM_MARKER, 0, 1, NUM_MARKER,
    // 9..255: NUM_MARKER, filled below
};
static uint8_t std_logic_table[256];
static uint8_t bit_logic_table[256];
static int logic_tables_ready = 0;

static void num_make_logic_tables(void)
{
    for (int i = 0; i < 256; i++) {
        std_logic_table[i] = i < 9 ? std_logic_value[i] : NUM_MARKER;
        bit_logic_table[i] = i ? 1 : 0;
    }
    logic_tables_ready = 1;
}

static const uint8_t *num_logic_table(void)
{
    return num_engine.bit_mode ? bit_logic_table : std_logic_table;
}

uint8_t num_logic(uint8_t element) { return num_logic_table()[element]; }

int num_has_meta(const uint8_t *e, int n)
{
    const uint8_t *t = num_logic_table();
    uint8_t m = 0;
    for (int i = 0; i < n; i++)
        m |= t[e[i]];
    return (m & NUM_MARKER) != 0;
}

// ------------------------------------------------------ routine framing

// Bit mode for an array operand: its element type has exactly two values.
static inline int num_bit_mode_of(const type_desc *first_array)
{
    if (!first_array || first_array->kind != TD_ARRAY)
        return 0;
    const type_desc *el = td_element(first_array);
    return el && td_high(el) - td_low(el) + 1 == 2;
}

void num_begin(int package_mode, const type_desc *first_array)
{
    if (!logic_tables_ready)
        num_make_logic_tables();
    num_engine.package_mode = package_mode;
    num_engine.meta_seen = 0;
    num_engine.bit_mode = num_bit_mode_of(first_array);
}

void num_end(void)
{
    num_engine.package_mode = NUM_PKG_STD_LOGIC_ARITH;
}

// ---------------------------------------------------------------- results

static inline numeric_array num_new_result_here(int len, uint8_t **elems)
{
    if (len < 0)
        len = 0;
    num_make_element_types();
    // Every word of the descriptor is written: the allocator's memory need
    // not be zeroed (and each routine writes every element of its result).
    type_desc *td = (type_desc *)numstd_result_alloc((unsigned)(sizeof(type_desc) + len));
    uint8_t *e = (uint8_t *)(td + 1);
    td->kind = TD_ARRAY;
    td->direction = -1;
    td->size = len;
    td->left.w.hi = 0;
    td->right.w.hi = 0;
    td->high.w.hi = 0;
    td->low.w.hi = 0;
    if (len) {
        td->left.w.lo = len - 1;
        td->right.w.lo = 0;
        td->high.w.lo = len - 1;
        td->low.w.lo = 0;
    } else {
        td->left.w.lo = 0;
        td->right.w.lo = 1;
        td->high.w.lo = 0;
        td->low.w.lo = 1;
    }
    td->resolution = 0;
    td->element = num_engine.bit_mode ? num_engine.bit_td : num_engine.std_ulogic_td;
    *elems = e;
    return numeric_array_make(td, e);
}

numeric_array num_new_result(int len, uint8_t **elems) { return num_new_result_here(len, elems); }

numeric_array num_same_array(const type_desc *td, const uint8_t *elems)
{
    return numeric_array_make(td, elems);
}

// ---------------------------------------------------------------- messages

void num_warn(const char *text)
{
    int off = num_engine.package_mode == NUM_PKG_NUMERIC_STD ? numstd_no_warnings
                                                              : stdarith_no_warnings;
    if (!off)
        rt_report(SEV_WARNING, "%s", text);
}

void num_report(int severity, const char *fmt, ...)
{
    char text[REPORT_BUFFER_SIZE];
    va_list ap;
    va_start(ap, fmt);
    format_bounded(text, sizeof text, fmt, ap);
    va_end(ap);
    rt_report(severity, "%s", text);
}

static void num_meta_found(void)
{
    num_engine.meta_seen = 1;
    if (num_engine.package_mode == NUM_PKG_STD_LOGIC_ARITH)
        num_warn(STDARITH_META_WARNING);
}

// ------------------------------------------------------ scratch and temps

uint8_t *num_scratch(int which, int n)
{
    if (n > num_engine.scratch_len) {
        int len = n < 128 ? 128 : n;
        for (int i = 0; i < 2; i++) {
            if (num_engine.scratch[i])
                mem_free(num_engine.scratch[i]);
            num_engine.scratch[i] = (uint8_t *)mem_zalloc((size_t)len);
        }
        num_engine.scratch_len = len;
    }
    return num_engine.scratch[which];
}

uint8_t *num_temp(int n)
{
    return (uint8_t *)mem_zalloc((size_t)(n > 0 ? n : 1));
}

void num_temp_free(uint8_t *p)
{
    mem_free(p);
}

// ------------------------------------------------------------- conversion

// Sixteen elements at a time while all sixteen are the mode's plain '0' or
// '1' (compared all at once; the mask of the '1's, element k at bit k, is
// turned around by a table of reversed bytes), then four at a time (their
// bits gathered by one multiply: element k's low bit moves to bit 27 - k),
// one element through the table otherwise; the accumulated value and the
// marker bits are as the element loop alone gives them.
static const uint8_t num_reversed_byte[256] = {
#define R2(n) n, n + 2 * 64, n + 1 * 64, n + 3 * 64
#define R4(n) R2(n), R2(n + 2 * 16), R2(n + 1 * 16), R2(n + 3 * 16)
#define R6(n) R4(n), R4(n + 2 * 4), R4(n + 1 * 4), R4(n + 3 * 4)
    R6(0), R6(2), R6(1), R6(3)
#undef R6
#undef R4
#undef R2
};

// The mode's '0' and '1' in every byte (by bit mode), for the steps of
// sixteen elements.
#define NUM_X16(c) { c, c, c, c, c, c, c, c, c, c, c, c, c, c, c, c }
alignas(16) static const uint8_t num_codes16[2][2][16] = {
    { NUM_X16(SL_0), NUM_X16(SL_1) },
    { NUM_X16(0), NUM_X16(1) },
};
#undef NUM_X16

static inline __m128i num_zeros16(void) { return _mm_load_si128((const __m128i *)num_codes16[num_engine.bit_mode][0]); }
static inline __m128i num_ones16(void) { return _mm_load_si128((const __m128i *)num_codes16[num_engine.bit_mode][1]); }

// Sixteen bits turned around, bit 0 to bit 15.
static inline uint32_t num_reverse16(uint32_t m)
{
    return (uint32_t)num_reversed_byte[m & 0xff] << 8 | num_reversed_byte[(m >> 8) & 0xff];
}

static inline uint32_t num_gather4(uint32_t w) { return (w * 0x08040201u) >> 24 & 0xf; }

// The bits of sixteen plain elements, the first the highest (bit 15), or
// -1 when any of them is not plain.
static inline int32_t num_gather16(const uint8_t *e, __m128i zeros, __m128i ones)
{
    __m128i v = _mm_loadu_si128((const __m128i *)e);
    __m128i is1 = _mm_cmpeq_epi8(v, ones);
    if (_mm_movemask_epi8(_mm_or_si128(is1, _mm_cmpeq_epi8(v, zeros))) != 0xffff)
        return -1;
    return (int32_t)num_reverse16((uint32_t)_mm_movemask_epi8(is1));
}

// The bits of 16 to 32 plain elements as one word (the first element the
// highest bit): the first sixteen and the last sixteen compared at once,
// overlapping when there are fewer than 32. Returns 0 when any element is
// not plain.
static inline int num_read_plain16to32(const uint8_t *e, int len, uint32_t *v)
{
    const __m128i zeros = num_zeros16(), ones = num_ones16();
    __m128i a = _mm_loadu_si128((const __m128i *)e);
    __m128i b = _mm_loadu_si128((const __m128i *)(e + len - 16));
    __m128i a1 = _mm_cmpeq_epi8(a, ones), b1 = _mm_cmpeq_epi8(b, ones);
    __m128i plain = _mm_and_si128(_mm_or_si128(a1, _mm_cmpeq_epi8(a, zeros)),
                                  _mm_or_si128(b1, _mm_cmpeq_epi8(b, zeros)));
    if (_mm_movemask_epi8(plain) != 0xffff)
        return 0;
    *v = num_reverse16((uint32_t)_mm_movemask_epi8(a1)) << (len - 16) |
         num_reverse16((uint32_t)_mm_movemask_epi8(b1));
    return 1;
}

static uint32_t num_accumulate(const uint8_t *t, const uint8_t *e, int n, uint32_t acc, uint8_t *m)
{
    const uint8_t zero = num_zero();
    const uint32_t zeros = zero * 0x01010101u;
    const uint8_t *end = e + n;
    if (end - e >= 16) {
        const __m128i z16 = num_zeros16(), o16 = num_ones16();
        do {
            int32_t g = num_gather16(e, z16, o16);
            if (g < 0)
                break;
            acc = (acc << 16) | (uint32_t)g;
            e += 16;
        } while (end - e >= 16);
    }
    for (;;) {
        while (end - e >= 8) {
            uint32_t w0, w1;
            memcpy(&w0, e, 4);
            memcpy(&w1, e + 4, 4);
            w0 ^= zeros;
            w1 ^= zeros;
            if ((w0 | w1) & 0xfefefefeu)
                break;
            acc = (acc << 8) | num_gather4(w0) << 4 | num_gather4(w1);
            e += 8;
        }
        if (end - e >= 4) {
            uint32_t w;
            memcpy(&w, e, 4);
            w ^= zeros;
            if (!(w & 0xfefefefeu)) {
                acc = (acc << 4) | num_gather4(w);
                e += 4;
                continue;
            }
        }
        if (e == end)
            return acc;
        uint8_t b = t[*e++];
        *m |= b;
        acc = (acc << 1) | (b & 1);
    }
}

int num_read64(const numstd_operand *op, uint64_t *v)
{
    // Accumulated in two 32-bit halves: 64-bit shifts are slow on this target.
    const uint8_t *t = num_logic_table();
    const uint8_t *e = op->e;
    int len = op->len;
    if (len <= 32) {
        // One word: the common case of the vectors of 32 or fewer elements.
        uint8_t m = 0;
        uint32_t lo;
        if (len < 16 || !num_read_plain16to32(e, len, &lo))
            lo = num_accumulate(t, e, len, 0, &m);
        if (m & NUM_MARKER) {
            num_meta_found();
            *v = 0;
            return 1;
        }
        uint64_t x = lo;
        if (op->sgn && len > 0 && ((x >> (len - 1)) & 1))
            x |= ~(uint64_t)0 << len;
        *v = x;
        return 0;
    }
    int split = len - 32;
    uint8_t m = 0;
    uint32_t hi = split ? num_accumulate(t, e, split, 0, &m) : 0;
    uint32_t lo = num_accumulate(t, e + split, len - split, 0, &m);
    if (m & NUM_MARKER) {
        num_meta_found();
        *v = 0;
        return 1;
    }
    uint64_t x = ((uint64_t)hi << 32) | lo;
    if (op->sgn && len > 0 && len < 64 && ((x >> (len - 1)) & 1))
        x |= ~(uint64_t)0 << len;
    *v = x;
    return 0;
}

int num_read_bits(const numstd_operand *op, int n, uint8_t *bits)
{
    const uint8_t *t = num_logic_table();
    int len = op->len;
    int take = len < n ? len : n;
    int pad = n - take;
    int skip = len - take;
    uint8_t m = 0;
    for (int i = 0; i < len; i++) {
        uint8_t b = t[op->e[i]];
        m |= b;
        if (i >= skip)
            bits[pad + i - skip] = b;
    }
    if (m & NUM_MARKER) {
        memset(bits, NUM_MARKER, (size_t)n);
        num_meta_found();
        return 1;
    }
    uint8_t ext = (op->sgn && pad > 0 && take > 0) ? bits[pad] : 0;
    memset(bits, ext, (size_t)pad);
    return 0;
}

void num_fill(uint8_t *out, int n, uint8_t code)
{
    if (n > 0)
        memset(out, code, (size_t)n);
}

// The elements of four bits, the first element the highest bit, each byte
// 0 or 1 (the mode's '0' is added to all four at once).
static const uint32_t num_spread[16] = {
    0x00000000, 0x01000000, 0x00010000, 0x01010000, 0x00000100, 0x01000100, 0x00010100, 0x01010100,
    0x00000001, 0x01000001, 0x00010001, 0x01010001, 0x00000101, 0x01000101, 0x00010101, 0x01010101,
};

// Sixteen elements from the 16 low bits of x, the first element bit 15:
// each byte of the pair of bytes of x set in its lanes, tested against its
// own bit, and the mode's '0' less the all-ones of a set bit.
static inline void num_spread16(uint8_t *p, uint32_t x, __m128i zeros)
{
    static const uint8_t lane_bits[16] = { 0x80, 0x40, 0x20, 0x10, 8, 4, 2, 1, 0x80, 0x40, 0x20, 0x10, 8, 4, 2, 1 };
    const __m128i bits = _mm_loadu_si128((const __m128i *)lane_bits);
    __m128i v = _mm_cvtsi32_si128((int)x);
    v = _mm_unpacklo_epi8(v, v);                          // lo lo hi hi
    v = _mm_unpacklo_epi16(v, v);                         // lo x4, hi x4
    v = _mm_shuffle_epi32(v, _MM_SHUFFLE(0, 0, 1, 1));    // hi x8, lo x8
    __m128i set = _mm_cmpeq_epi8(_mm_and_si128(v, bits), bits);
    _mm_storeu_si128((__m128i *)p, _mm_sub_epi8(zeros, set));
}

// Bits [from, to) of the 32-bit word x into the elements ending at out[n-1-from].
static void num_write_word(uint8_t *out, int n, uint32_t x, int from, int to, uint8_t zero)
{
    const uint32_t zeros = zero * 0x01010101u;
    uint8_t *p = out + n - from;   // one past the element of bit from
    int count = to - from;
    if (count >= 16) {
        const __m128i z16 = num_zeros16();
        do {
            p -= 16;
            num_spread16(p, x & 0xffff, z16);
            count -= 16;
            x >>= 16;
        } while (count >= 16);
    }
    for (; count >= 8; count -= 8, x >>= 8) {
        uint32_t lo = num_spread[x & 0xf] + zeros, hi = num_spread[(x >> 4) & 0xf] + zeros;
        p -= 8;
        memcpy(p, &hi, 4);
        memcpy(p + 4, &lo, 4);
    }
    for (; count >= 4; count -= 4, x >>= 4) {
        uint32_t w = num_spread[x & 0xf] + zeros;
        p -= 4;
        memcpy(p, &w, 4);
    }
    for (; count > 0; count--, x >>= 1)
        *--p = (uint8_t)(zero + (x & 1));
}

// The low n bits of x at 16 to 32 elements: the last sixteen elements and
// the first sixteen, overlapping when there are fewer than 32.
static inline void num_write_16to32(uint8_t *out, int n, uint32_t x)
{
    const __m128i zeros = num_zeros16();
    num_spread16(out + n - 16, x, zeros);
    num_spread16(out, x >> (n - 16), zeros);
}

void num_write64(uint8_t *out, int n, uint64_t v)
{
    if (n >= 16 && n <= 32) {
        num_write_16to32(out, n, (uint32_t)v);
        return;
    }
    uint8_t zero = num_zero();
    num_write_word(out, n, (uint32_t)v, 0, n < 32 ? n : 32, zero);
    if (n > 32)
        num_write_word(out, n, (uint32_t)(v >> 32), 32, n < 64 ? n : 64, zero);
    if (n > 64)
        memset(out, zero, (size_t)(n - 64));
}

// A 128-bit value (lo, hi) at n elements; beyond 128 bits every element is
// ext (0 or 1).
static void num_write128(uint8_t *out, int n, uint64_t lo, uint64_t hi, uint8_t ext)
{
    uint8_t zero = num_zero();
    for (int i = 0; i < n; i++) {
        uint8_t b = i < 64 ? (uint8_t)((lo >> i) & 1) : i < 128 ? (uint8_t)((hi >> (i - 64)) & 1) : ext;
        out[n - 1 - i] = (uint8_t)(zero + b);
    }
}

void num_write_bits(uint8_t *out, int n, const uint8_t *bits)
{
    uint8_t zero = num_zero(), x = num_xcode();
    for (int i = 0; i < n; i++)
        out[i] = bits[i] == NUM_MARKER ? x : (uint8_t)(zero + bits[i]);
}

void num_write_int(uint8_t *out, int n, int64_t v)
{
    if (n <= 64) {
        num_write64(out, n, (uint64_t)v);
        return;
    }
    num_write64(out + (n - 64), 64, (uint64_t)v);
    memset(out, (uint8_t)(num_zero() + (v < 0)), (size_t)(n - 64));
}

// ------------------------------------------------------ bit-array helpers
// Bit arrays hold 0/1 per byte, most significant first.

static void bits_negate(uint8_t *x, int n)
{
    int c = 1;
    for (int i = n - 1; i >= 0; i--) {
        int s = (x[i] ^ 1) + c;
        x[i] = (uint8_t)(s & 1);
        c = s >> 1;
    }
}

// res := a - b (mod 2^n); res may be a or b.
static void bits_sub(uint8_t *res, const uint8_t *a, const uint8_t *b, int n)
{
    int c = 1;
    for (int i = n - 1; i >= 0; i--) {
        int s = a[i] + (b[i] ^ 1) + c;
        res[i] = (uint8_t)(s & 1);
        c = s >> 1;
    }
}

static int bits_zero(const uint8_t *x, int n)
{
    for (int i = 0; i < n; i++)
        if (x[i])
            return 0;
    return 1;
}

// ------------------------------------------------------------ add, sub

// Reads both operands as 64-bit patterns; nonzero when either holds a
// metavalue (both are always read).
static int read64_pair(const numstd_operand *l, const numstd_operand *r, uint64_t *a, uint64_t *b)
{
    int ma = num_read64(l, a);
    int mb = num_read64(r, b);
    return ma | mb;
}

// Reads the operands as ln and rn bits into scratch slots 0 and 1 (each
// sized for the longer); nonzero when either holds a metavalue.
static int read_bits_pair(const numstd_operand *l, int ln, const numstd_operand *r, int rn, uint8_t **A,
                          uint8_t **B)
{
    int size = ln > rn ? ln : rn;
    *A = num_scratch(0, size);
    *B = num_scratch(1, size);
    int ma = num_read_bits(l, ln, *A);
    int mb = num_read_bits(r, rn, *B);
    return ma | mb;
}

int num_addsub(const numstd_operand *l, const numstd_operand *r, int n, int sub, uint8_t *out)
{
    if (l->len <= 64 && r->len <= 64) {
        uint64_t a, b;
        if (read64_pair(l, r, &a, &b)) {
            num_fill(out, n, num_xcode());
            return 1;
        }
        uint64_t lo = sub ? a - b : a + b;
        if (n <= 64) {
            num_write64(out, n, lo);
            return 0;
        }
        // A result wider than 64 bits (an UNSIGNED widened against a SIGNED):
        // the words above 64 bits are the operands' extensions (0 or -1)
        // plus the carry out of the low word.
        int ea = (l->sgn && l->len > 0 && (int64_t)a < 0) ? -1 : 0;
        int eb = (r->sgn && r->len > 0 && (int64_t)b < 0) ? -1 : 0;
        int carry = sub ? a >= b : lo < a;
        int h = ea + (sub ? ~eb : eb) + carry;
        num_write128(out, n, lo, (uint64_t)(int64_t)h, (uint8_t)(h < 0));
        return 0;
    }
    uint8_t *A, *B;
    if (read_bits_pair(l, n, r, n, &A, &B)) {
        num_fill(out, n, num_xcode());
        return 1;
    }
    // Ripple carry from the right; subtraction adds the two's complement.
    int c = sub;
    for (int i = n - 1; i >= 0; i--) {
        int s = A[i] + (B[i] ^ sub) + c;
        out[i] = (uint8_t)(s & 1);
        c = s >> 1;
    }
    uint8_t zero = num_zero();
    for (int i = 0; i < n; i++)
        out[i] = (uint8_t)(out[i] + zero);
    return 0;
}

// ------------------------------------------------------------ multiply

static void mul64x64(uint64_t a, uint64_t b, uint64_t *lo, uint64_t *hi)
{
    uint64_t a0 = (uint32_t)a, a1 = a >> 32, b0 = (uint32_t)b, b1 = b >> 32;
    uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    uint64_t mid = (p00 >> 32) + (uint32_t)p01 + (uint32_t)p10;
    *lo = (mid << 32) | (uint32_t)p00;
    *hi = p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32);
}

int num_mul(const numstd_operand *l, const numstd_operand *r, int n, uint8_t *out)
{
    if (l->len <= 64 && r->len <= 64) {
        uint64_t a, b;
        if (read64_pair(l, r, &a, &b)) {
            num_fill(out, n, num_xcode());
            return 1;
        }
        if (n <= 32) {
            num_write64(out, n, (uint64_t)((uint32_t)a * (uint32_t)b));
            return 0;
        }
        uint64_t lo, hi;
        mul64x64(a, b, &lo, &hi);
        // Two's complement correction of the high word for negative
        // signed factors (their 64-bit patterns are sign-extended).
        if (l->sgn && (int64_t)a < 0)
            hi -= b;
        if (r->sgn && (int64_t)b < 0)
            hi -= a;
        // The product of a signed and an unsigned factor may need all 128
        // bits with its sign above them (an UNSIGNED times a SIGNED).
        num_write128(out, n, lo, hi, (l->sgn || r->sgn) ? (uint8_t)(hi >> 63) : 0);
        return 0;
    }
    uint8_t *A, *B;
    if (read_bits_pair(l, n, r, n, &A, &B)) {
        num_fill(out, n, num_xcode());
        return 1;
    }
    // Shift and add over the bits of the left operand, modulo 2^n.
    memset(out, 0, (size_t)n);
    for (int k = 0; k < n; k++) {
        if (!A[n - 1 - k])
            continue;
        int c = 0;
        for (int j = n - 1; j >= k; j--) {
            int d = j - k;
            int s = out[d] + B[j] + c;
            out[d] = (uint8_t)(s & 1);
            c = s >> 1;
        }
    }
    uint8_t zero = num_zero();
    for (int i = 0; i < n; i++)
        out[i] = (uint8_t)(out[i] + zero);
    return 0;
}

// ------------------------------------------------------------- division

static void num_div_by_zero(uint8_t *out, int n)
{
    num_report(SEV_ERROR, "DIV, MOD, or REM by zero");
    num_fill(out, n, num_xcode());
}

int num_divide(const numstd_operand *l, const numstd_operand *r, int kind, uint8_t *out)
{
    int outlen = kind == NUM_DIV ? l->len : r->len;
    int sg = l->sgn && r->sgn;
    if (l->len <= 64 && r->len <= 64) {
        uint64_t a, b;
        if (read64_pair(l, r, &a, &b)) {
            num_fill(out, outlen, num_xcode());
            return NUM_DIV_META;
        }
        int lneg = sg && (int64_t)a < 0;
        int rneg = sg && (int64_t)b < 0;
        uint64_t na = lneg ? 0 - a : a;
        uint64_t nb = rneg ? 0 - b : b;
        if (nb == 0) {
            num_div_by_zero(out, outlen);
            return NUM_DIV_ZERO;
        }
        uint64_t q, rm, res;
        if (l->len <= 32 && r->len <= 32) {
            // Magnitudes of 32-bit operands fit in 32 bits: one native division.
            q = (uint32_t)na / (uint32_t)nb;
            rm = (uint32_t)na % (uint32_t)nb;
        } else {
            q = na / nb;
            rm = na % nb;
        }
        if (kind == NUM_DIV)
            res = (lneg ^ rneg) ? 0 - q : q;
        else if (kind == NUM_REM)
            res = lneg ? 0 - rm : rm;
        else if (rneg && lneg)
            res = 0 - rm;
        else if (rneg && rm)
            res = rm - nb;
        else if (lneg && rm)
            res = nb - rm;
        else
            res = rm;
        num_write64(out, outlen, res);
        return NUM_DIV_OK;
    }

    int ll = l->len, rl = r->len;
    uint8_t *A, *B;
    if (read_bits_pair(l, ll, r, rl, &A, &B)) {
        num_fill(out, outlen, num_xcode());
        return NUM_DIV_META;
    }
    int lneg = sg && A[0];
    int rneg = sg && B[0];
    if (lneg)
        bits_negate(A, ll);
    if (rneg)
        bits_negate(B, rl);
    if (bits_zero(B, rl)) {
        num_div_by_zero(out, outlen);
        return NUM_DIV_ZERO;
    }
    // Restoring long division: R holds rl+1 bits, the top one a guard.
    uint8_t *R = num_temp(rl + 1);
    uint8_t *Q = num_temp(ll);
    int broken = 0;
    for (int i = 0; i < ll; i++) {
        memmove(R, R + 1, (size_t)rl);
        R[rl] = A[i];
        int ge = 1;
        if (!R[0]) {
            for (int j = 0; j < rl; j++) {
                if (R[j + 1] != B[j]) {
                    ge = R[j + 1] > B[j];
                    break;
                }
            }
        }
        if (ge) {
            int c = 1;
            for (int j = rl; j >= 0; j--) {
                int bj = j > 0 ? B[j - 1] : 0;
                int s = R[j] + (bj ^ 1) + c;
                R[j] = (uint8_t)(s & 1);
                c = s >> 1;
            }
            Q[i] = 1;
        }
        if (R[0])
            broken = 1;
    }
    if (broken)
        num_report(SEV_ERROR, "internal error in the division algorithm");
    uint8_t *rem = R + 1;
    if (kind == NUM_DIV) {
        if (lneg ^ rneg)
            bits_negate(Q, ll);
        num_write_bits(out, ll, Q);
    } else {
        if (kind == NUM_REM) {
            if (lneg)
                bits_negate(rem, rl);
        } else if (rneg && lneg) {
            bits_negate(rem, rl);
        } else if (rneg && !bits_zero(rem, rl)) {
            bits_sub(rem, rem, B, rl);
        } else if (lneg && !bits_zero(rem, rl)) {
            bits_sub(rem, B, rem, rl);
        }
        num_write_bits(out, rl, rem);
    }
    num_temp_free(R);
    num_temp_free(Q);
    return NUM_DIV_OK;
}

// ----------------------------------------------------------- comparison

int num_compare(const numstd_operand *l, const numstd_operand *r)
{
    int sg = l->sgn && r->sgn;
    if (l->len <= 64 && r->len <= 64) {
        uint64_t a, b;
        if (read64_pair(l, r, &a, &b))
            return 2;
        if (sg)
            return (int64_t)a < (int64_t)b ? -1 : (int64_t)a > (int64_t)b ? 1 : 0;
        return a < b ? -1 : a > b ? 1 : 0;
    }
    int n = l->len > r->len ? l->len : r->len;
    uint8_t *A, *B;
    if (read_bits_pair(l, n, r, n, &A, &B))
        return 2;
    // Signed operands: differing sign bits decide; the rest compares as
    // unsigned from the least significant bit upward.
    int start = 0;
    if (sg) {
        if (A[0] != B[0])
            return A[0] ? -1 : 1;
        start = 1;
    }
    int res = 0;
    for (int i = n - 1; i >= start; i--) {
        if (A[i] != B[i])
            res = A[i] < B[i] ? -1 : 1;
    }
    return res;
}

// ------------------------------------------------- vector with a scalar
// The common case of the counters and their tests: a vector of 16 to 32
// elements, every one the mode's plain '0' or '1', with an INTEGER or
// NATURAL that its length holds. Each step leaves the engine as num_begin
// and num_end would; nothing is reported in this case.

// The scalar fits a vector of len (16..32) elements (no truncation).
static inline int num_scalar_fits(int32_t s, int len, int sgn)
{
    if (len == 32)
        return 1;
    if (sgn)
        return s >= -(1 << (len - 1)) && s < (1 << (len - 1));
    return ((uint32_t)s >> len) == 0;
}

// The operand read as a word in its own mode, or 0 when it is not of the
// common case.
static inline int num_read_vs(const type_desc *td, const uint8_t *e, int32_t s, int sgn, int *len,
                              uint32_t *x)
{
    int n = num_length(td);
    if (n < 16 || n > 32 || (!sgn && s < 0) || !num_scalar_fits(s, n, sgn))
        return 0;
    num_engine.bit_mode = num_bit_mode_of(td);
    if (!num_read_plain16to32(e, n, x))
        return 0;
    num_engine.package_mode = NUM_PKG_STD_LOGIC_ARITH;
    num_engine.meta_seen = 0;
    *len = n;
    return 1;
}

int num_fast_vs_addsub(int how, const type_desc *td, const uint8_t *e, int32_t s, int sgn, numeric_array *res)
{
    int len;
    uint32_t x;
    if (!num_read_vs(td, e, s, sgn, &len, &x))
        return 0;
    uint32_t r = how == NUM_VS_ADD ? x + (uint32_t)s : how == NUM_VS_SUB ? x - (uint32_t)s : (uint32_t)s - x;
    uint8_t *out;
    *res = num_new_result_here(len, &out);
    num_write_16to32(out, len, r);
    return 1;
}

int num_fast_vs_compare(const type_desc *td, const uint8_t *e, int32_t s, int sgn, int *c)
{
    int len;
    uint32_t x;
    if (!num_read_vs(td, e, s, sgn, &len, &x))
        return 0;
    if (sgn) {
        int32_t a = (int32_t)(x << (32 - len)) >> (32 - len);
        *c = a < s ? -1 : a > s ? 1 : 0;
    } else {
        *c = x < (uint32_t)s ? -1 : x > (uint32_t)s ? 1 : 0;
    }
    return 1;
}

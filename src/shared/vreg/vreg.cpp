// Verilog four-state vector operators.
#include "shared/vreg/vreg.h"

#include <cmath>
#include <cstring>
#include "shared/base/messages.h"
#include "shared/base/pools.h"
#include "shared/text/time_values.h"
#include "shared/vreg/vl_strength.h"

// Implements the Verilog operators on four-state vectors, stored as pairs of 32-bit words with the
// least significant pair first. The val and unk bits of a position encode 0 as 0/0, 1 as 1/0, Z as
// 0/1 and X as 1/1. An operator takes its width from the type descriptor, works pair by pair and
// leaves the bits above the width zero; comparisons and unknown tests rely on that. Real types
// branch off early, since their storage holds a double. Some conversions and the wide divisions
// use static scratch areas, whose contents last until the next use.
const uint32_t vl_mask[33] = {
    0x00000000u, 0x00000001u, 0x00000003u, 0x00000007u, 0x0000000fu, 0x0000001fu, 0x0000003fu,
    0x0000007fu, 0x000000ffu, 0x000001ffu, 0x000003ffu, 0x000007ffu, 0x00000fffu, 0x00001fffu,
    0x00003fffu, 0x00007fffu, 0x0000ffffu, 0x0001ffffu, 0x0003ffffu, 0x0007ffffu, 0x000fffffu,
    0x001fffffu, 0x003fffffu, 0x007fffffu, 0x00ffffffu, 0x01ffffffu, 0x03ffffffu, 0x07ffffffu,
    0x0fffffffu, 0x1fffffffu, 0x3fffffffu, 0x7fffffffu, 0xffffffffu,
};

// ---------------------------------------------------------------------------
// Widths, masks and shared scratch storage

// Pairs of a width (0 for the width 0 of a real descriptor).
static inline int32_t npairs(int32_t w)
{
    // The sum is formed in 64 bits so that a width near INT32_MAX does not overflow. Width 32
    // gives 1 pair and width 33 gives 2.
    return w <= 0 ? 0 : (int32_t)(((int64_t)w + 31) / 32);
}

// Mask of the top pair of a width.
static inline uint32_t top_mask(int32_t w)
{
    // Width 40 has 2 pairs and selects vl_mask[8], 0xff. A full top pair selects vl_mask[32], all
    // ones, which is why the table has 33 entries.
    return vl_mask[w - 32 * (npairs(w) - 1)];
}

static inline int32_t width_of(const type_desc *t) { return td_width(t); }

static inline void mask_top(vreg *d, int32_t w)
{
    // A width of 0 has no top pair, and the index below would be -1.
    if (w <= 0)
        return;
    uint32_t m = top_mask(w);
    d[npairs(w) - 1].val &= m;
    d[npairs(w) - 1].unk &= m;
}

static inline double get_real(const void *p)
{
    double d;
    // Copying the bytes reads a double out of vreg or byte storage without breaking the aliasing
    // and alignment rules.
    memcpy(&d, p, sizeof d);
    return d;
}

static inline void put_real(void *p, double d) { memcpy(p, &d, sizeof d); }

int32_t vreg_byte_size(int32_t width)
{
    return npairs(width) * 8;
}

// A grown-once scratch area of at least min_pairs pairs.
struct vreg_scratch_area {
    vreg *pairs;
    int32_t count;
};

static vreg *scratch_grow(vreg_scratch_area *s, int32_t width)
{
    int32_t need = npairs(width);
    // Starting at 8 pairs serves widths up to 256 bits without growing again. Growth may move the
    // block, so a pointer from an earlier call must not be used after a wider request on the same
    // area.
    if (need < 8)
        need = 8;
    if (s->count < need) {
        s->pairs = (vreg *)mem_realloc(s->pairs, (size_t)need * sizeof(vreg));
        s->count = need;
    }
    return s->pairs;
}

static vreg_scratch_area scratch_main;      // vreg_scratch
static vreg_scratch_area scratch_rem;       // remainder or quotient of a division
static vreg_scratch_area scratch_neg_left;  // negated operands of a division
static vreg_scratch_area scratch_neg_right;
static vreg_scratch_area scratch_real;      // negated copy inside vl_reg_to_real

vreg *vreg_scratch(int32_t width)
{
    // The result is shared by the real-source assignments, the real-destination part select and
    // vl_reg_from_bytes with a null destination. A caller must finish with it before calling one
    // of those again.
    return scratch_grow(&scratch_main, width);
}

static void set_all_x(vreg *d, int32_t w)
{
    int32_t n = npairs(w);
    for (int32_t i = 0; i < n; i++) {
        d[i].val = 0xffffffffu;
        d[i].unk = 0xffffffffu;
    }
    mask_top(d, w);
}

static void set_zero(vreg *d, int32_t from_pair, int32_t w)
{
    // Starting at from_pair lets a caller clear the upper pairs while it sets pair 0 itself.
    for (int32_t i = from_pair; i < npairs(w); i++) {
        d[i].val = 0;
        d[i].unk = 0;
    }
}

static bool has_unknown(const vreg *v, int32_t w)
{
    // Looks at whole words without a mask, so a stray unk bit above the width would count as
    // unknown.
    for (int32_t i = 0; i < npairs(w); i++)
        if (v[i].unk)
            return true;
    return false;
}

static void report_real(const char *what)
{
    rt_report(SEV_ERROR, "%s", what);
}

// Writes a one-bit truth result to bit 0 of a destination (X when unknown),
// or 1.0 / 0.0 to a real destination.
static void put_truth_bit(vreg *dst, const type_desc *dt, int truth)
{
    if (vl_kind_is_real(dt)) {
        put_real(dst, truth == VL_TRUE ? 1.0 : 0.0);
        return;
    }
    int32_t w = width_of(dt);
    set_zero(dst, 1, w);
    // Unknown sets bit 0 in both words, the code of X. The upper bits stay 0 even then, unlike the
    // all-X result of set_all_x.
    dst[0].val = truth == VL_FALSE ? 0u : 1u;
    dst[0].unk = truth == VL_UNKNOWN ? 1u : 0u;
}

// ---------------------------------------------------------------------------
// Conversion to an integer

int vl_reg_to_int(int32_t *out, const vreg *v, const type_desc *t)
{
    if (vl_kind_is_real(t)) {
        double d = get_real(v);
        // Truncate toward zero; out-of-range and NaN give the integer
        // indefinite value the processor would give, never undefined code.
        if (d != d || d >= 2147483648.0 || d <= -2147483649.0)
            *out = INT32_MIN;
        else
            *out = (int32_t)d;
        return VL_INT_EXACT;
    }
    int32_t w = width_of(t);
    if (w <= 32) {
        // Unknown bits read as 0 in the integer, so a caller that goes on despite VL_INT_UNKNOWN
        // still has a defined number.
        if (v[0].unk) {
            *out = (int32_t)(v[0].val & ~v[0].unk);
            return VL_INT_UNKNOWN;
        }
        uint32_t x = v[0].val;
        if (vl_kind_is_signed(t)) {
            // Copies the sign bit upward: a signed 4-bit 1010 becomes 0xfffffffa, which is -6.
            // Width 32 is left out because its sign is already in place and there is nothing above
            // it to fill.
            if (w < 32 && (x >> (w - 1)) & 1u)
                x |= ~vl_mask[w];
            *out = (int32_t)x;
            return VL_INT_EXACT;
        }
        *out = (int32_t)x;
        // An unsigned 32-bit value with its top bit set does not fit an int32_t. The bits are
        // handed over all the same, and the status tells the caller that the number reads as
        // negative.
        return (x & 0x80000000u) ? VL_INT_TOO_LARGE : VL_INT_EXACT;
    }
    int32_t n = npairs(w);
    *out = (int32_t)(v[0].val & ~v[0].unk);
    if (has_unknown(v, w))
        return VL_INT_UNKNOWN;
    bool negative = vl_kind_is_signed(t) && ((v[n - 1].val >> ((w - 1) & 31)) & 1u);
    // In range when every bit from 31 to w - 1 equals the sign.
    uint32_t fill = negative ? 0xffffffffu : 0u;
    // Bit 31 of the low pair becomes the sign of the result, so it must agree with the real sign
    // before the upper pairs are even looked at.
    bool fits = (v[0].val & 0x80000000u) == (fill & 0x80000000u);
    for (int32_t i = 1; i < n && fits; i++) {
        // The top pair is compared within the width only. A signed 40-bit -1 holds 0xff there,
        // which matches the fill 0xffffffff under the mask 0xff.
        uint32_t m = (i == n - 1) ? top_mask(w) : 0xffffffffu;
        if ((v[i].val & m) != (fill & m))
            fits = false;
    }
    if (fits)
        return VL_INT_EXACT;
    return negative ? VL_INT_TOO_SMALL : VL_INT_TOO_LARGE;
}

// ---------------------------------------------------------------------------
// Extraction, insertion, clearing, replication

static inline vreg pair_at(const vreg *src, int32_t ns, int64_t i)
{
    // Positions outside the source read as known 0. Shifts and part selects get their zero fill
    // from here.
    if (i < 0 || i >= ns)
        return vreg{0, 0};
    return src[i];
}

void vl_reg_extract(vreg *dst, const vreg *src, const type_desc *src_type, int32_t start, int32_t count)
{
    if (count <= 0)
        return;
    int32_t ns = npairs(width_of(src_type));
    int32_t nd = npairs(count);
    // A negative start moves the value up. With start = -4, first is -1 and off is 28, so pair 0
    // of the result is the zero below the source joined with source pair 0 shifted left by 4.
    int64_t first = (int64_t)start >> 5;   // floor division
    int off = (int)((int64_t)start & 31);
    // The aligned case is separate because the general path would shift a 32-bit word by 32, which
    // is undefined in C++.
    if (off == 0) {
        for (int32_t k = 0; k < nd; k++)
            dst[k] = pair_at(src, ns, first + k);
    } else {
        // Pairs are written upward while the source is still being read. With a negative start a
        // result pair depends on lower source pairs, so dst must then be different storage from
        // src.
        for (int32_t k = 0; k < nd; k++) {
            vreg lo = pair_at(src, ns, first + k);
            vreg hi = pair_at(src, ns, first + k + 1);
            dst[k].val = (lo.val >> off) | (hi.val << (32 - off));
            dst[k].unk = (lo.unk >> off) | (hi.unk << (32 - off));
        }
    }
    mask_top(dst, count);
}

// Writes n (1..32) bits at a non-negative bit position; true when a bit of
// either word changed.
static bool put_bits(vreg *dst, int64_t pos, uint32_t a, uint32_t u, int n)
{
    uint32_t m = vl_mask[n];
    a &= m;
    u &= m;
    int64_t idx = pos >> 5;
    int off = (int)(pos & 31);
    bool changed = false;
    uint32_t ml = m << off;
    uint32_t na = (dst[idx].val & ~ml) | (a << off);
    uint32_t nu = (dst[idx].unk & ~ml) | (u << off);
    changed |= na != dst[idx].val || nu != dst[idx].unk;
    dst[idx].val = na;
    dst[idx].unk = nu;
    // The rest of a straddling field goes to the next pair: 8 bits at position 28 put 4 bits in
    // this pair and 4, under the mask 0x0f, in the next. A field that ends within this pair leaves
    // the next one untouched, which matters at the end of the destination.
    if (off && off + n > 32) {
        uint32_t mh = m >> (32 - off);
        na = (dst[idx + 1].val & ~mh) | (a >> (32 - off));
        nu = (dst[idx + 1].unk & ~mh) | (u >> (32 - off));
        changed |= na != dst[idx + 1].val || nu != dst[idx + 1].unk;
        dst[idx + 1].val = na;
        dst[idx + 1].unk = nu;
    }
    return changed;
}

int vl_reg_insert(vreg *dst, const vreg *src, int32_t start, int32_t count)
{
    bool changed = false;
    for (int32_t k = 0; k < npairs(count); k++) {
        int n = (int)((count - 32 * k) >= 32 ? 32 : count - 32 * k);
        int64_t pos = (int64_t)start + 32 * (int64_t)k;
        uint32_t a = src[k].val, u = src[k].unk;
        // Bits that would land below position 0 are dropped. For start = -4 and count = 8, source
        // bits 4 to 7 go to positions 0 to 3. A chunk that lies wholly below 0 is skipped, which
        // also keeps the shifts under 32.
        if (pos < 0) {
            int64_t drop = -pos;
            if (drop >= n)
                continue;
            a >>= drop;
            u >>= drop;
            n -= (int)drop;
            pos = 0;
        }
        // There is no check against the destination's width here, so the caller must keep start +
        // count within it, as vl_reg_replicate does by cutting its last copy.
        changed |= put_bits(dst, pos, a, u, n);
    }
    // The 64 is the same bit that vl_reg_asgn_convert sets for a changed destination.
    return changed ? 64 : 0;
}

void vl_reg_clear_from(vreg *dst, int32_t width, int32_t first)
{
    // Width 0 stands for a real destination, which is why vl_reg_replicate passes 0 for one and
    // lets this test give the message.
    if (width == 0) {
        report_real("Concatenate/Replicate operators invalid for REAL");
        return;
    }
    if (first < 0)
        first = 0;
    if (first >= width)
        return;
    int32_t p = first >> 5;
    // Keeps the bits below first in its pair. First = 40 works on pair 1 with the mask 0xff; first
    // = 32 gives the mask 0 and clears all of pair 1.
    uint32_t keep = vl_mask[first & 31];
    dst[p].val &= keep;
    dst[p].unk &= keep;
    set_zero(dst, p + 1, width);
}

void vl_reg_replicate(vreg *dst, const type_desc *dst_type, const vreg *count, const type_desc *count_type,
                      const vreg *src, const type_desc *src_type)
{
    int32_t dw = vl_kind_is_real(dst_type) ? 0 : width_of(dst_type);
    int32_t n = 0;
    int status = vl_reg_to_int(&n, count, count_type);
    // A count that is unknown or does not fit an integer makes the whole destination X.
    if (status != VL_INT_EXACT) {
        if (dw == 0)
            vl_reg_clear_from(dst, 0, 0);
        else
            set_all_x(dst, dw);
        return;
    }
    int32_t sw = width_of(src_type);
    int64_t end = 0;
    if (dw > 0 && sw > 0) {
        // Copies beyond the destination's width are not written: the
        // destination holds only its own width.
        for (int32_t i = 0; i < n; i++) {
            int64_t at = (int64_t)i * sw;
            if (at >= dw)
                break;
            // The last copy is cut to the room left: a 10-bit destination and a 4-bit source with
            // count 3 take 4, 4 and 2 bits. A count of 0 or less copies nothing, end stays 0, and
            // the clearing below zeroes the destination.
            int32_t bits = (int32_t)((dw - at) < sw ? (dw - at) : sw);
            vl_reg_insert(dst, src, (int32_t)at, bits);
            end = at + bits;
        }
    }
    vl_reg_clear_from(dst, dw, (int32_t)end);
    mask_top(dst, dw);
}

// ---------------------------------------------------------------------------
// Bitwise operators

enum bitwise_op { BW_AND, BW_NAND, BW_OR, BW_NOR, BW_XOR, BW_XNOR, BW_COMBINE };

static inline void bitwise(vreg *dst, const type_desc *t, const vreg *l, const vreg *r, bitwise_op op)
{
    int32_t w = width_of(t);
    int32_t n = npairs(w);
    for (int32_t i = 0; i < n; i++) {
        uint32_t la = l[i].val, lu = l[i].unk, ra = r[i].val, ru = r[i].unk, u, a;
        switch (op) {
        case BW_AND:
        case BW_NAND:
            // A known 0 on either side forces 0 even against X or Z; any other pairing with an
            // unknown bit is unknown. Or-ing u into the value word turns such a bit into X, so Z
            // never comes out of these operators.
            u = (ra & lu) | (ru & (lu | la));
            a = op == BW_AND ? u | (la & ra) : u | ~(la & ra);
            break;
        case BW_OR:
        case BW_NOR:
            // The mirror image of AND: a known 1 on either side wins over an unknown bit, so 1 | Z
            // is 1 while 0 | Z is X.
            u = (lu & ~ra) | (ru & ~la) | (lu & ru);
            a = op == BW_OR ? u | la | ra : u | ~(la | ra);
            break;
        case BW_XOR:
        case BW_XNOR:
            u = lu | ru;
            a = op == BW_XOR ? u | (la ^ ra) : u | ~(la ^ ra);
            break;
        default:
            // Positions where both sides hold the same known bit keep it. Differing or unknown
            // positions become X, even where both sides are Z.
            u = (la ^ ra) | lu | ru;
            a = u | la;
            break;
        }
        dst[i].val = a;
        dst[i].unk = u;
    }
    // The inverted operators turn the zeros above the width into ones. The others keep clean
    // operands clean and need no mask.
    if (op == BW_NAND || op == BW_NOR || op == BW_XNOR)
        mask_top(dst, w);
}

void vl_reg_and(vreg *dst, const type_desc *t, const vreg *l, const vreg *r)
{
    // On a real type the message is the whole effect; dst keeps its former value. The other
    // bitwise operators with such a message do the same.
    if (vl_kind_is_real(t))
        return report_real("Bitwise AND operator invalid for REAL");
    bitwise(dst, t, l, r, BW_AND);
}

void vl_reg_nand(vreg *dst, const type_desc *t, const vreg *l, const vreg *r)
{
    if (vl_kind_is_real(t))
        return report_real("Bitwise NAND operator invalid for REAL");
    bitwise(dst, t, l, r, BW_NAND);
}

void vl_reg_or(vreg *dst, const type_desc *t, const vreg *l, const vreg *r)
{
    if (vl_kind_is_real(t))
        return report_real("Bitwise OR operator invalid for REAL");
    bitwise(dst, t, l, r, BW_OR);
}

void vl_reg_nor(vreg *dst, const type_desc *t, const vreg *l, const vreg *r)
{
    if (vl_kind_is_real(t))
        return report_real("Bitwise NOR operator invalid for REAL");
    bitwise(dst, t, l, r, BW_NOR);
}

void vl_reg_xor(vreg *dst, const type_desc *t, const vreg *l, const vreg *r)
{
    if (vl_kind_is_real(t))
        return report_real("Bitwise XOR operator invalid for REAL");
    bitwise(dst, t, l, r, BW_XOR);
}

void vl_reg_xnor(vreg *dst, const type_desc *t, const vreg *l, const vreg *r)
{
    if (vl_kind_is_real(t))
        return report_real("Bitwise XNOR operator invalid for REAL");
    bitwise(dst, t, l, r, BW_XNOR);
}

void vl_reg_combine(vreg *dst, const type_desc *t, const vreg *l, const vreg *r)
{
    if (vl_kind_is_real(t)) {
        // For reals the left operand is the result, and the right one is not read.
        put_real(dst, get_real(l));
        return;
    }
    bitwise(dst, t, l, r, BW_COMBINE);
}

void vl_reg_invert(vreg *dst, const type_desc *t, const vreg *s)
{
    if (vl_kind_is_real(t))
        return report_real("Bitwise INVERT operator invalid for REAL");
    int32_t w = width_of(t);
    for (int32_t i = 0; i < npairs(w); i++) {
        uint32_t u = s[i].unk;
        // A Z comes out as X because u is or-ed into the value word. A 4-bit 0101 gives
        // 0xfffffffa, which the mask below cuts to 1010.
        dst[i].val = u | ~s[i].val;
        dst[i].unk = u;
    }
    mask_top(dst, w);
}

// ---------------------------------------------------------------------------
// Reduction operators

struct bit_census {
    // The flags tell whether at least one such bit occurs. They are kept apart because a single
    // known 0 or 1 can settle a reduction despite unknown bits.
    bool known0, known1, unknown;
    uint32_t parity;
};

static bit_census census(const vreg *s, int32_t w)
{
    bit_census c = {false, false, false, 0};
    int32_t n = npairs(w);
    for (int32_t i = 0; i < n; i++) {
        uint32_t m = (i == n - 1) ? top_mask(w) : 0xffffffffu;
        uint32_t a = s[i].val, u = s[i].unk;
        // Only this test needs the mask: the complement turns the cleared bits above the width
        // into ones, which would look like known zeros.
        if (~a & ~u & m)
            c.known0 = true;
        if (a & ~u)
            c.known1 = true;
        if (u)
            c.unknown = true;
        c.parity ^= (uint32_t)__builtin_parity(a & ~u);
    }
    return c;
}

enum reduce_op { RD_AND, RD_NAND, RD_OR, RD_NOR, RD_XOR, RD_XNOR };

static int reduce(vreg *dst, const type_desc *dt, const vreg *s, const type_desc *st, reduce_op op)
{
    bit_census c = census(s, width_of(st));
    int truth;
    switch (op) {
    case RD_AND:
    case RD_NAND:
        // A known 0 outranks unknown bits: &4'b10x1 is false, while &4'b11x1 is unknown.
        truth = c.known0 ? VL_FALSE : c.unknown ? VL_UNKNOWN : VL_TRUE;
        break;
    case RD_OR:
    case RD_NOR:
        truth = c.known1 ? VL_TRUE : c.unknown ? VL_UNKNOWN : VL_FALSE;
        break;
    default:
        // A single unknown bit makes the parity unknown, since either value of it would flip the
        // result.
        truth = c.unknown ? VL_UNKNOWN : c.parity ? VL_TRUE : VL_FALSE;
        break;
    }
    // True is 1, false is -1 and unknown is 0, so negation swaps the known results and leaves
    // unknown as it is.
    if (op == RD_NAND || op == RD_NOR || op == RD_XNOR)
        truth = -truth;
    put_truth_bit(dst, dt, truth);
    return truth;
}

int vl_reg_red_and(vreg *dst, const type_desc *dt, const vreg *s, const type_desc *st)
{
    // The comma expression reports and then returns 0, the same number as VL_UNKNOWN, with dst
    // left unwritten.
    if (vl_kind_is_real(st))
        return report_real("Bitwise AND reduction operator invalid for REAL"), 0;
    return reduce(dst, dt, s, st, RD_AND);
}

int vl_reg_red_nand(vreg *dst, const type_desc *dt, const vreg *s, const type_desc *st)
{
    if (vl_kind_is_real(st))
        return report_real("Bitwise NAND reduction operator invalid for REAL"), 0;
    return reduce(dst, dt, s, st, RD_NAND);
}

int vl_reg_red_or(vreg *dst, const type_desc *dt, const vreg *s, const type_desc *st)
{
    if (vl_kind_is_real(st))
        return report_real("Bitwise OR reduction operator invalid for REAL"), 0;
    return reduce(dst, dt, s, st, RD_OR);
}

int vl_reg_red_nor(vreg *dst, const type_desc *dt, const vreg *s, const type_desc *st)
{
    if (vl_kind_is_real(st))
        return report_real("Bitwise NOR reduction operator invalid for REAL"), 0;
    return reduce(dst, dt, s, st, RD_NOR);
}

int vl_reg_red_xor(vreg *dst, const type_desc *dt, const vreg *s, const type_desc *st)
{
    if (vl_kind_is_real(st))
        return report_real("Bitwise XOR reduction operator invalid for REAL"), 0;
    return reduce(dst, dt, s, st, RD_XOR);
}

int vl_reg_red_xnor(vreg *dst, const type_desc *dt, const vreg *s, const type_desc *st)
{
    if (vl_kind_is_real(st))
        return report_real("Bitwise XNOR reduction operator invalid for REAL"), 0;
    return reduce(dst, dt, s, st, RD_XNOR);
}

// ---------------------------------------------------------------------------
// Shifts

// The shift amount as an unsigned count; -1 for an unknown amount. An
// amount beyond the signed 32-bit range shifts everything out. A signed
// amount is read as unsigned too: its sign bit is no sign.
static int64_t shift_amount(const vreg *amount, const type_desc *at)
{
    type_desc unsigned_type;
    // Works on a copy of the descriptor with an unsigned kind, so a signed 4-bit amount of 1111
    // shifts by 15, not by -1.
    if (vl_kind_is_signed(at)) {
        unsigned_type = *at;
        unsigned_type.kind = TD_REG;
        at = &unsigned_type;
    }
    int32_t v = 0;
    int status = vl_reg_to_int(&v, amount, at);
    if (status == VL_INT_UNKNOWN)
        return -1;
    // A real amount can arrive here negative with an exact status; it is treated like an oversized
    // one. INT32_MAX can also be negated by the left shift without overflow.
    if (status != VL_INT_EXACT || v < 0)
        return INT32_MAX;
    return v;
}

void vl_reg_shl(vreg *dst, const type_desc *t, const vreg *s, const vreg *amount, const type_desc *amount_type)
{
    if (vl_kind_is_real(t))
        return report_real("Shift operator invalid for REAL");
    int64_t n = shift_amount(amount, amount_type);
    if (n < 0)
        return set_all_x(dst, width_of(t));
    // A left shift is an extraction that starts below bit 0, so dst must not be the storage of s.
    vl_reg_extract(dst, s, t, (int32_t)-n, width_of(t));
}

void vl_reg_shr(vreg *dst, const type_desc *t, const vreg *s, const vreg *amount, const type_desc *amount_type)
{
    if (vl_kind_is_real(t))
        return report_real("Shift operator invalid for REAL");
    int64_t n = shift_amount(amount, amount_type);
    if (n < 0)
        return set_all_x(dst, width_of(t));
    // The vacated top bits become 0 for signed types too, since the extraction knows no sign.
    vl_reg_extract(dst, s, t, (int32_t)n, width_of(t));
}

// ---------------------------------------------------------------------------
// Addition, subtraction, negation

void vl_reg_add(vreg *dst, const type_desc *t, const vreg *l, const vreg *r)
{
    if (vl_kind_is_real(t)) {
        put_real(dst, get_real(l) + get_real(r));
        return;
    }
    int32_t w = width_of(t);
    uint32_t carry = 0;
    for (int32_t i = 0; i < npairs(w); i++) {
        // One unknown bit in either operand makes the entire sum X, including the pairs already
        // written.
        if (l[i].unk | r[i].unk)
            return set_all_x(dst, w);
        uint32_t a = l[i].val, b = r[i].val;
        uint32_t sum = a + b + carry;
        // A carry leaves the top bit when both operands have it, or when one has it and the sum
        // does not: 0xffffffff + 1 gives sum 0 and carry 1.
        carry = (((a | b) & ~sum) | (a & b)) >> 31;
        dst[i].val = sum;
        dst[i].unk = 0;
    }
    mask_top(dst, w);
}

void vl_reg_sub(vreg *dst, const type_desc *t, const vreg *l, const vreg *r)
{
    if (vl_kind_is_real(t)) {
        put_real(dst, get_real(l) - get_real(r));
        return;
    }
    int32_t w = width_of(t);
    uint32_t borrow = 0;
    for (int32_t i = 0; i < npairs(w); i++) {
        if (l[i].unk | r[i].unk)
            return set_all_x(dst, w);
        uint32_t a = l[i].val, b = r[i].val;
        uint32_t diff = a - b - borrow;
        // A borrow arises when b has the top bit and a does not, or when the two agree there and
        // the difference has it set. For 0 - 1 the difference is 0xffffffff and the borrow is 1.
        borrow = ((b & ~a) | ((b | ~a) & diff)) >> 31;
        dst[i].val = diff;
        dst[i].unk = 0;
    }
    mask_top(dst, w);
}

// 0 - s over n pairs, all known; no masking.
static void negate_pairs(vreg *dst, const vreg *s, int32_t n)
{
    uint32_t borrow = 0;
    for (int32_t i = 0; i < n; i++) {
        // The source word is read before the result is stored, so dst may be s itself; the
        // division and real conversion negate in place this way. Two pairs holding 1 become
        // 0xffffffff and 0xffffffff, the first borrow carrying into the second.
        uint32_t b = s[i].val;
        uint32_t diff = 0u - b - borrow;
        borrow = (b | diff) >> 31;
        dst[i].val = diff;
        dst[i].unk = 0;
    }
}

void vl_reg_neg(vreg *dst, const type_desc *t, const vreg *s)
{
    if (vl_kind_is_real(t)) {
        put_real(dst, -get_real(s));
        return;
    }
    int32_t w = width_of(t);
    // Checked over the full width first, because negate_pairs ignores the unk words of its source.
    if (has_unknown(s, w))
        return set_all_x(dst, w);
    negate_pairs(dst, s, npairs(w));
    mask_top(dst, w);
}

// ---------------------------------------------------------------------------
// Multiplication

void vl_reg_mul(vreg *dst, const type_desc *t, const vreg *l, const vreg *r)
{
    if (vl_kind_is_real(t)) {
        put_real(dst, get_real(l) * get_real(r));
        return;
    }
    int32_t w = width_of(t);
    if (w <= 32) {
        if (l[0].unk | r[0].unk)
            return set_all_x(dst, w);
        // One unsigned product serves signed types as well: the low w bits of a two's complement
        // product do not depend on the signs.
        dst[0].val = (l[0].val * r[0].val) & vl_mask[w];
        dst[0].unk = 0;
        return;
    }
    int32_t n = npairs(w);
    for (int32_t i = 0; i < n; i++) {
        if (l[i].unk | r[i].unk)
            return set_all_x(dst, w);
        // The result is cleared while the operands are still needed, so in this wide case dst must
        // be different storage from l and r.
        dst[i].val = 0;
        dst[i].unk = 0;
    }
    // Word-level schoolbook product truncated to the width.
    for (int32_t j = 0; j < n; j++) {
        uint32_t m = r[j].val;
        if (!m)
            continue;
        uint64_t carry = 0;
        for (int32_t i = 0; i + j < n; i++) {
            // The sum cannot overflow: a product of two 32-bit words plus two further 32-bit words
            // is at most 2^64 - 1.
            uint64_t p = (uint64_t)l[i].val * m + dst[i + j].val + carry;
            dst[i + j].val = (uint32_t)p;
            carry = p >> 32;
        }
    }
    mask_top(dst, w);
}

// ---------------------------------------------------------------------------
// Division and modulus

static bool is_zero(const vreg *v, int32_t n)
{
    for (int32_t i = 0; i < n; i++)
        if (v[i].val)
            return false;
    return true;
}

void vreg_divide_unsigned(vreg *quot, vreg *rem, const vreg *l, const vreg *r, int32_t width)
{
    int32_t n = npairs(width);
    for (int32_t i = 0; i < n; i++) {
        // Both results are cleared before the operands are read, so neither may share storage with
        // l or r. The divisor must be nonzero and the unk words are ignored; divmod checks both
        // beforehand.
        quot[i] = vreg{0, 0};
        rem[i] = vreg{0, 0};
    }
    // Significant words of the divisor and dividend bound the work.
    int32_t top = n - 1;
    while (top > 0 && l[top].val == 0)
        top--;
    // Long division one bit at a time, from the highest nonzero word of the dividend down. For 7 /
    // 2 the remainder goes 1, then 3 - 2 = 1, then 3 - 2 = 1, setting quotient bits 1 and 0:
    // quotient 3, remainder 1.
    for (int32_t bit = 32 * top + 31; bit >= 0; bit--) {
        // rem = rem << 1 | dividend bit
        uint32_t in = (l[bit >> 5].val >> (bit & 31)) & 1u;
        uint32_t out = 0;
        for (int32_t i = 0; i < n; i++) {
            uint32_t v = rem[i].val;
            rem[i].val = (v << 1) | in;
            in = v >> 31;
        }
        // A bit shifted out of the top means the true remainder is larger than a divisor of n
        // words can be. The subtraction then wraps around to the right value.
        out = in;
        // rem >= divisor (counting the bit shifted out of the top) ?
        bool ge = out != 0;
        if (!ge) {
            ge = true;
            for (int32_t i = n - 1; i >= 0; i--) {
                if (rem[i].val != r[i].val) {
                    ge = rem[i].val > r[i].val;
                    break;
                }
            }
        }
        if (ge) {
            uint32_t borrow = 0;
            for (int32_t i = 0; i < n; i++) {
                uint32_t a = rem[i].val, b = r[i].val;
                uint32_t d = a - b - borrow;
                borrow = ((b & ~a) | ((b | ~a) & d)) >> 31;
                rem[i].val = d;
            }
            quot[bit >> 5].val |= 1u << (bit & 31);
        }
    }
}

static void divmod(vreg *dst, const type_desc *t, const vreg *l, const vreg *r, bool want_rem)
{
    int32_t w = width_of(t);
    int32_t n = npairs(w);
    // An unknown bit in either operand or a divisor of 0 gives an all-X result, and the code below
    // never divides by 0.
    if (has_unknown(l, w) || has_unknown(r, w) || is_zero(r, n))
        return set_all_x(dst, w);
    bool is_signed = t->kind == TD_REG_SIGNED;
    if (w <= 32) {
        uint32_t a = l[0].val, b = r[0].val;
        bool na = false, nb = false;
        // Signed operands are divided as magnitudes and the sign is put back afterwards. In 4
        // bits, -7 / 2 turns 1001 into 7, gets 3 and returns 1101, which is -3: the quotient is
        // truncated toward zero.
        if (is_signed) {
            uint32_t sign = 1u << (w - 1);
            if (a & sign) {
                na = true;
                a = (0u - a) & vl_mask[w];
            }
            if (b & sign) {
                nb = true;
                b = (0u - b) & vl_mask[w];
            }
        }
        uint32_t res;
        bool negate;
        if (want_rem) {
            res = a % b;
            // The remainder takes the sign of the dividend, whatever that of the divisor: -7 % 2
            // is -1 and 7 % -2 is 1.
            negate = na;
        } else {
            res = a / b;
            negate = na != nb;
        }
        if (negate)
            res = 0u - res;
        dst[0].val = res & vl_mask[w];
        dst[0].unk = 0;
        return;
    }
    const vreg *a = l, *b = r;
    bool na = false, nb = false;
    uint32_t sign_bit = 1u << ((w - 1) & 31);
    if (is_signed) {
        if (l[n - 1].val & sign_bit) {
            na = true;
            // Each negated operand has its own area, apart from the one for the unwanted result,
            // because all three can be in use during one division.
            vreg *s = scratch_grow(&scratch_neg_left, w);
            negate_pairs(s, l, n);
            mask_top(s, w);
            a = s;
        }
        if (r[n - 1].val & sign_bit) {
            nb = true;
            vreg *s = scratch_grow(&scratch_neg_right, w);
            negate_pairs(s, r, n);
            mask_top(s, w);
            b = s;
        }
    }
    vreg *other = scratch_grow(&scratch_rem, w);
    bool negate;
    // The two output arguments swap places so that the wanted result goes straight to dst and the
    // other to scratch.
    if (want_rem) {
        vreg_divide_unsigned(other, dst, a, b, w);
        negate = na;
    } else {
        vreg_divide_unsigned(dst, other, a, b, w);
        negate = na != nb;
    }
    if (negate)
        negate_pairs(dst, dst, n);
    mask_top(dst, w);
}

void vl_reg_div(vreg *dst, const type_desc *t, const vreg *l, const vreg *r)
{
    if (vl_kind_is_real(t)) {
        // Real division has no test for 0; the floating-point result, such as an infinity, is
        // stored as it comes.
        put_real(dst, get_real(l) / get_real(r));
        return;
    }
    divmod(dst, t, l, r, false);
}

void vl_reg_mod(vreg *dst, const type_desc *t, const vreg *l, const vreg *r)
{
    if (vl_kind_is_real(t))
        return report_real("Modulus operator invalid for REAL");
    divmod(dst, t, l, r, true);
}

// ---------------------------------------------------------------------------
// Result writers

int vl_reg_equality_res(vreg *dst, const type_desc *dt, int value_flag, int unknown_flag)
{
    int truth = unknown_flag ? VL_UNKNOWN : value_flag ? VL_TRUE : VL_FALSE;
    if (vl_kind_is_real(dt)) {
        put_real(dst, truth == VL_TRUE ? 1.0 : 0.0);
        return truth;
    }
    int32_t w = width_of(dt);
    // The two flags go into the two words as given, so an X needs both set; unknown_flag alone
    // would store a Z. write_truth passes both for an unknown result.
    dst[0].val = value_flag ? 1u : 0u;
    dst[0].unk = unknown_flag ? 1u : 0u;
    set_zero(dst, 1, w);
    mask_top(dst, w);
    return truth;
}

int vl_reg_relation_res(vreg *dst, const type_desc *dt, int value_flag, int unknown_flag)
{
    int truth = unknown_flag ? VL_UNKNOWN : value_flag ? VL_TRUE : VL_FALSE;
    if (vl_kind_is_real(dt)) {
        put_real(dst, truth == VL_TRUE ? 1.0 : 0.0);
        return truth;
    }
    int32_t w = width_of(dt);
    // An unknown relation fills the whole destination with X, where vl_reg_equality_res marks bit
    // 0 alone.
    if (unknown_flag) {
        set_all_x(dst, w);
        return truth;
    }
    dst[0].val = value_flag ? 1u : 0u;
    dst[0].unk = 0;
    set_zero(dst, 1, w);
    mask_top(dst, w);
    return truth;
}

// ---------------------------------------------------------------------------
// Relational comparison, equality, case items

int vl_reg_relation(vreg *dst, const type_desc *dt, const vreg *l, const vreg *r, const type_desc *ot, int test)
{
    int rel;
    if (vl_kind_is_real(ot)) {
        if (test != VL_REL_LT && test != VL_REL_LE && test != VL_REL_GT && test != VL_REL_GE) {
            report_real("Invalid test parameter to vl_reg_relation");
            return 0;
        }
        double a = get_real(l), b = get_real(r);
        // With a NaN on either side none of the comparisons holds; rel stays 0 and every test
        // comes out false.
        rel = a < b ? VL_REL_LT : a > b ? VL_REL_GT : a == b ? VL_REL_EQ : 0;
        return vl_reg_relation_res(dst, dt, (rel & test) != 0, 0);
    }
    int32_t w = width_of(ot);
    int32_t n = npairs(w);
    if (has_unknown(l, w) || has_unknown(r, w))
        return vl_reg_relation_res(dst, dt, 0, 1);
    rel = VL_REL_EQ;
    for (int32_t i = n - 1; i >= 0; i--) {
        uint32_t a = l[i].val, b = r[i].val;
        if (i == n - 1 && vl_kind_is_signed(ot)) {
            // Shifts the sign bit up to bit 31 and back to sign-extend the top pair. For a signed
            // 40-bit operand sh is 24, and a top pair of 0xff becomes -1.
            int sh = 32 - (w - 32 * (n - 1));
            int32_t sa = (int32_t)(a << sh) >> sh;
            int32_t sb = (int32_t)(b << sh) >> sh;
            if (sa != sb) {
                rel = sa < sb ? VL_REL_LT : VL_REL_GT;
                break;
            }
            // Equal top pairs leave the decision to the lower ones, which compare as unsigned
            // words even for a signed type.
            continue;
        }
        if (a != b) {
            rel = a < b ? VL_REL_LT : VL_REL_GT;
            break;
        }
    }
    return vl_reg_relation_res(dst, dt, (rel & test) != 0, 0);
}

// 1 true, 0 unknown, -1 false for ==.
static int equality(const vreg *l, const vreg *r, int32_t w)
{
    bool unknown = false;
    for (int32_t i = 0; i < npairs(w); i++) {
        // A known difference settles the answer even with unknown bits elsewhere: 1x00 against
        // 0100 is false, while 1x00 against 1100 is unknown. Unknown is therefore returned only
        // after the last pair.
        if ((l[i].val ^ r[i].val) & ~l[i].unk & ~r[i].unk)
            return VL_FALSE;
        if (l[i].unk | r[i].unk)
            unknown = true;
    }
    return unknown ? VL_UNKNOWN : VL_TRUE;
}

static bool identical(const vreg *l, const vreg *r, int32_t w)
{
    // X and Z compare as ordinary codes here, so X equals X but not Z, and the answer is never
    // unknown.
    for (int32_t i = 0; i < npairs(w); i++)
        if (l[i].val != r[i].val || l[i].unk != r[i].unk)
            return false;
    return true;
}

static int write_truth(vreg *dst, const type_desc *dt, int truth)
{
    // An unknown result is an X: value and unknown words both 1.
    return vl_reg_equality_res(dst, dt, truth != VL_FALSE, truth == VL_UNKNOWN);
}

int vl_reg_eq(vreg *dst, const type_desc *dt, const vreg *l, const vreg *r, const type_desc *ot)
{
    if (vl_kind_is_real(ot))
        return write_truth(dst, dt, get_real(l) == get_real(r) ? VL_TRUE : VL_FALSE);
    return write_truth(dst, dt, equality(l, r, width_of(ot)));
}

int vl_reg_neq(vreg *dst, const type_desc *dt, const vreg *l, const vreg *r, const type_desc *ot)
{
    if (vl_kind_is_real(ot))
        return write_truth(dst, dt, get_real(l) != get_real(r) ? VL_TRUE : VL_FALSE);
    // Negating the truth code swaps true and false and leaves unknown, which is 0, unchanged.
    return write_truth(dst, dt, -equality(l, r, width_of(ot)));
}

int vl_reg_match(vreg *dst, const type_desc *dt, const vreg *l, const vreg *r, const type_desc *ot)
{
    if (vl_kind_is_real(ot))
        return report_real("=== operator invalid for REAL"), 0;
    return write_truth(dst, dt, identical(l, r, width_of(ot)) ? VL_TRUE : VL_FALSE);
}

int vl_reg_nmatch(vreg *dst, const type_desc *dt, const vreg *l, const vreg *r, const type_desc *ot)
{
    if (vl_kind_is_real(ot))
        return report_real("!== operator invalid for REAL"), 0;
    return write_truth(dst, dt, identical(l, r, width_of(ot)) ? VL_FALSE : VL_TRUE);
}

static bool real_case(const vreg *l, const vreg *r)
{
    // Both tests are needed: the numeric one rejects a NaN even against the same bytes, and the
    // byte one tells 0.0 from -0.0.
    return get_real(l) == get_real(r) && memcmp(l, r, 8) == 0;
}

int vl_reg_case(const vreg *l, const vreg *r, const type_desc *t)
{
    if (vl_kind_is_real(t))
        return real_case(l, r);
    return identical(l, r, width_of(t)) ? 1 : 0;
}

int vl_reg_casex(const vreg *l, const vreg *r, const type_desc *t)
{
    if (vl_kind_is_real(t))
        return real_case(l, r);
    for (int32_t i = 0; i < npairs(width_of(t)); i++)
        if ((l[i].val ^ r[i].val) & ~l[i].unk & ~r[i].unk)
            return 0;
    return 1;
}

int vl_reg_casez(const vreg *l, const vreg *r, const type_desc *t)
{
    if (vl_kind_is_real(t))
        return real_case(l, r);
    for (int32_t i = 0; i < npairs(width_of(t)); i++)
        if ((r[i].val & ~l[i].unk) != (l[i].val & ~r[i].unk))
            return 0;
    return 1;
}

// ---------------------------------------------------------------------------
// Selects

int vl_reg_index_offset(int32_t *offset, const vreg *index, const type_desc *range)
{
    // Pair 0 is the only part of the index that is examined. On failure *offset is not written.
    if (index[0].unk)
        return 0;
    int32_t i = (int32_t)index[0].val;
    if (i < td_low(range) || i > td_high(range))
        return 0;
    // The offset counts from the right bound, where the least significant bit lies: index 5 is
    // offset 5 in [7:0] and offset 2 in [0:7].
    int64_t off = range->direction == -1 ? (int64_t)i - td_right(range) : (int64_t)td_right(range) - i;
    *offset = (int32_t)off;
    return 1;
}

void vl_reg_bitsel(vreg *dst, const type_desc *dt, const vreg *src, const type_desc *st, const vreg *index)
{
    int32_t off = 0;
    int ok = vl_reg_index_offset(&off, index, st);
    // The bit starts as X and stays so when the index is unknown or outside the range.
    uint32_t a = 1, u = 1;
    if (ok && off >= 0 && off < width_of(st)) {
        a = (src[off >> 5].val >> (off & 31)) & 1u;
        u = (src[off >> 5].unk >> (off & 31)) & 1u;
    }
    if (vl_kind_is_real(dt)) {
        // A real destination has no X, so an unknown bit becomes 0.0.
        put_real(dst, (a && !u) ? 1.0 : 0.0);
        return;
    }
    set_zero(dst, 1, width_of(dt));
    dst[0].val = a;
    dst[0].unk = u;
}

void vl_reg_partsel(vreg *dst, const type_desc *dt, const vreg *src, const type_desc *st, const type_desc *part)
{
    // The distance from the source's right bound to the part's right bound: [5:2] of [7:0] starts
    // at bit 2. It may be negative or beyond the source, and the extraction reads 0 there.
    int64_t start = st->direction == -1 ? (int64_t)td_right(part) - td_right(st)
                                        : (int64_t)td_right(st) - td_right(part);
    // Clamping keeps the narrowing casts below from wrapping a distant start back into the source.
    if (start > INT32_MAX)
        start = INT32_MAX;
    if (start < INT32_MIN)
        start = INT32_MIN;
    int32_t pw = width_of(part);
    if (vl_kind_is_real(dt)) {
        vreg *s = vreg_scratch(pw);
        vl_reg_extract(s, src, st, (int32_t)start, pw);
        put_real(dst, vl_reg_to_real(s, part));
        return;
    }
    int32_t dw = width_of(dt);
    // A narrower destination takes the low bits of the part, and a wider one is filled with zeros
    // whatever the sign of the part.
    int32_t n = dw < pw ? dw : pw;
    vl_reg_extract(dst, src, st, (int32_t)start, n);
    set_zero(dst, npairs(n), dw);
}

void vl_reg_memsel(vreg *dst, const type_desc *dt, const void *mem, const type_desc *mt, const vreg *index)
{
    const type_desc *elem = td_element(mt);
    bool ok = false;
    int64_t off = 0;
    if (!index[0].unk && elem) {
        int32_t i = (int32_t)index[0].val;
        if (i >= td_low(mt) && i <= td_high(mt)) {
            // Elements are stored from the left bound on, unlike bits, which count from the right:
            // index 3 is element 3 of [0:15] and element 12 of [15:0].
            off = mt->direction == 1 ? (int64_t)i - td_left(mt) : (int64_t)td_left(mt) - i;
            ok = true;
        }
    }
    if (vl_kind_is_real(dt)) {
        if (!ok) {
            put_real(dst, 0.0);
            return;
        }
        // The null destination makes vl_reg_from_bytes return the shared scratch area, which the
        // next line consumes at once.
        vreg *s = vl_reg_from_bytes(nullptr, elem, (const char *)mem + off * elem->size, elem);
        put_real(dst, vl_reg_to_real(s, elem));
        return;
    }
    if (!ok)
        return set_all_x(dst, width_of(dt));
    vl_reg_from_bytes(dst, dt, (const char *)mem + off * elem->size, elem);
}

// ---------------------------------------------------------------------------
// Logical test and negation

int vl_reg_test(const vreg *v, const type_desc *t)
{
    if (vl_kind_is_real(t))
        return get_real(v) != 0.0 ? VL_TRUE : VL_FALSE;
    bit_census c = census(v, width_of(t));
    // One known 1 makes the vector true whatever the other bits are; without one, an unknown bit
    // leaves the answer open.
    return c.known1 ? VL_TRUE : c.unknown ? VL_UNKNOWN : VL_FALSE;
}

int vl_reg_not(vreg *dst, const type_desc *dt, const vreg *s, const type_desc *st)
{
    int truth;
    if (vl_kind_is_real(st)) {
        truth = get_real(s) != 0.0 ? VL_FALSE : VL_TRUE;
    } else {
        bit_census c = census(s, width_of(st));
        truth = c.known1 ? VL_FALSE : c.unknown ? VL_UNKNOWN : VL_TRUE;
    }
    put_truth_bit(dst, dt, truth);
    return truth;
}

// ---------------------------------------------------------------------------
// Set to X or Z, pack text

void vl_reg_set_x(vreg *dst, const type_desc *t)
{
    set_all_x(dst, width_of(t));
}

void vl_reg_set_z(vreg *dst, const type_desc *t)
{
    int32_t w = width_of(t);
    for (int32_t i = 0; i < npairs(w); i++) {
        dst[i].val = 0;
        // Z has only its unk bit set, so the value words are 0 where set_all_x has ones.
        dst[i].unk = 0xffffffffu;
    }
    mask_top(dst, w);
}

void vl_reg_from_string(vreg *dst, const type_desc *t, const char *text)
{
    int32_t w = width_of(t);
    set_zero(dst, 0, w);
    size_t len = strlen(text);
    int64_t bytes = ((int64_t)w + 7) / 8;
    // The last character lands in the lowest byte; characters that do not
    // fit the width are dropped from the front.
    for (int64_t k = 0; k < bytes && k < (int64_t)len; k++) {
        // Indexes from the end of the text: AB into 16 bits puts B, 0x42, in the low byte and A
        // above it, giving 0x4142. With width 12 the final mask leaves 0x142.
        uint32_t c = (unsigned char)text[len - 1 - k];
        dst[k >> 2].val |= c << (8 * (k & 3));
    }
    mask_top(dst, w);
}

// ---------------------------------------------------------------------------
// Doubles

double vl_reg_to_real(const vreg *v, const type_desc *t)
{
    if (vl_kind_is_real(t))
        return get_real(v);
    int32_t w = width_of(t);
    int32_t n = npairs(w);
    // A double cannot show X or Z, so one unknown bit turns the whole value into 0.0.
    if (has_unknown(v, w))
        return 0.0;
    bool negative = false;
    // A negative vector is converted through its magnitude, since the sum below reads words as
    // unsigned: a signed 4-bit 1010 becomes 6 and then -6.0. The copy has its own area because v
    // may itself lie in vreg_scratch.
    if (vl_kind_is_signed(t) && ((v[n - 1].val >> ((w - 1) & 31)) & 1u)) {
        vreg *s = scratch_grow(&scratch_real, w);
        negate_pairs(s, v, n);
        mask_top(s, w);
        v = s;
        negative = true;
    }
    double d = 0.0;
    // Each step moves the sum up by one 32-bit word, 4294967296 being 2^32. Beyond 53 significant
    // bits the double rounds.
    for (int32_t i = n - 1; i >= 0; i--)
        d = d * 4294967296.0 + (double)v[i].val;
    return negative ? -d : d;
}

void vl_reg_from_real(vreg *dst, int32_t width, double d)
{
    int32_t n = npairs(width);
    // Written as a negated range test so that a NaN, which fails both comparisons, also takes this
    // branch.
    if (!(d > -9223372036854775808.0 && d < 9223372036854775808.0)) {
        // Beyond the 64-bit range the rounded integer would be lost: place
        // the double's exact integer value instead (0 for NaN and infinity).
        for (int32_t i = 0; i < n; i++)
            dst[i] = vreg{0, 0};
        // Doubling leaves an infinity unchanged; 0 would pass as well but cannot reach this
        // branch.
        if (d != d || d == d * 2.0)
            return;
        int e = 0;
        double m = frexp(d < 0 ? -d : d, &e);
        // The double equals mant * 2^shift with mant a 53-bit integer. For 2^64, e is 65, mant is
        // 2^52 and shift is 12, so the one set bit lands at 64, bit 0 of pair 2. Shift is at least
        // 11 here, so no bit falls below 0.
        uint64_t mant = (uint64_t)ldexp(m, 53);
        int64_t shift = (int64_t)e - 53;
        for (int j = 0; j < 53; j++) {
            int64_t bit = shift + j;
            // Bits beyond the last pair are dropped, so the result wraps at the width.
            if (((mant >> j) & 1u) && bit < 32 * (int64_t)n)
                dst[bit >> 5].val |= 1u << (bit & 31);
        }
        if (d < 0)
            negate_pairs(dst, dst, n);
        mask_top(dst, width);
        return;
    }
    int64_t x = time64_value(int64_from_real(d));
    // The fill follows the sign of the rounded integer: a small negative
    // double that rounds to 0 leaves the upper pairs 0.
    uint32_t fill = x < 0 ? 0xffffffffu : 0u;
    for (int32_t i = 0; i < n; i++) {
        // The 64-bit integer fills two pairs and the sign fills the rest: an integer of -3 at
        // width 96 gives 0xfffffffd, 0xffffffff and 0xffffffff.
        dst[i].val = i == 0 ? (uint32_t)x : i == 1 ? (uint32_t)((uint64_t)x >> 32) : fill;
        dst[i].unk = 0;
    }
    mask_top(dst, width);
}

// ---------------------------------------------------------------------------
// Assignment with width adjustment

// Copies src (sw bits, signedness from its kind) into dst of dw bits;
// returns true when a pair of the destination changed. A signed source is
// sign-extended: the sign bit is copied, value word and unknown word alike,
// into every position above the source width, so a sign of X or Z stays
// X or Z in the wider value.
static bool copy_adjust(vreg *dst, int32_t dw, const vreg *src, int32_t sw, bool sign_extend)
{
    int32_t nd = npairs(dw), ns = npairs(sw);
    uint32_t fill_a = 0, fill_u = 0;
    bool ext = sign_extend && dw > sw && sw > 0;
    if (ext) {
        int b = (sw - 1) & 31;
        fill_a = ((src[ns - 1].val >> b) & 1u) ? 0xffffffffu : 0u;
        fill_u = ((src[ns - 1].unk >> b) & 1u) ? 0xffffffffu : 0u;
    }
    bool changed = false;
    uint32_t tm = top_mask(dw);
    for (int32_t i = 0; i < nd; i++) {
        uint32_t a, u;
        if (i < ns) {
            a = src[i].val;
            u = src[i].unk;
            if (ext && i == ns - 1) {
                // Extension begins inside the top pair of the source: a signed 4-bit 1010 widened
                // to 8 bits becomes 0xfffffffa here and 0xfa after the destination's mask.
                a = (a & top_mask(sw)) | (fill_a & ~top_mask(sw));
                u = (u & top_mask(sw)) | (fill_u & ~top_mask(sw));
            }
        } else {
            a = fill_a;
            u = fill_u;
        }
        if (i == nd - 1) {
            a &= tm;
            u &= tm;
        }
        // Comparing the masked words means that source bits cut off by a narrower destination do
        // not count as a change.
        if (dst[i].val != a || dst[i].unk != u) {
            changed = true;
            dst[i].val = a;
            dst[i].unk = u;
        }
    }
    return changed;
}

void vl_reg_asgn_fast(vreg *dst, const type_desc *dt, const vreg *src, const type_desc *st)
{
    if (vl_kind_is_real(dt)) {
        put_real(dst, vl_reg_to_real(src, st));
        return;
    }
    int32_t dw = width_of(dt);
    if (vl_kind_is_real(st)) {
        vreg *s = vreg_scratch(dw);
        vl_reg_from_real(s, dw, get_real(src));
        // The converted integer already has the destination's width, so no sign extension is
        // wanted.
        copy_adjust(dst, dw, s, dw, false);
        return;
    }
    copy_adjust(dst, dw, src, width_of(st), vl_kind_is_signed(st));
}

int vl_reg_asgn_convert(vreg *dst, const type_desc *dt, const vreg *src, const type_desc *st)
{
    if (vl_kind_is_real(dt)) {
        double old = get_real(dst);
        double now = vl_reg_to_real(src, st);
        put_real(dst, now);
        // Compares bytes, so going from 0.0 to -0.0 is a change and storing the same NaN again is
        // not.
        return memcmp(&old, &now, sizeof old) ? 64 : 0;
    }
    int32_t dw = width_of(dt);
    int32_t sw = width_of(st);
    bool sign = vl_kind_is_signed(st);
    if (vl_kind_is_real(st)) {
        vreg *s = vreg_scratch(dw);
        vl_reg_from_real(s, dw, get_real(src));
        src = s;
        sw = dw;
        sign = false;
    }
    // The old code must be taken before copy_adjust overwrites dst. The new one comes from the
    // source after a real has been converted.
    int old_code = (int)(((dst[0].unk & 1u) << 1) | (dst[0].val & 1u));
    int new_code = (int)(((src[0].unk & 1u) << 1) | (src[0].val & 1u));
    int code = vl_edge_table[new_code * 4 + old_code];
    // The edge describes bit 0 and 64 the whole vector: a scalar going from 0 to 1 returns 1 + 64
    // = 65, while a change in the upper bits alone returns 64.
    if (copy_adjust(dst, dw, src, sw, sign))
        code |= 64;
    return code;
}

// ---------------------------------------------------------------------------
// Byte-plane storage

vreg *vl_reg_from_bytes(vreg *dst, const type_desc *dt, const void *storage, const type_desc *storage_type)
{
    int32_t w = width_of(dt);
    if (!dst)
        dst = vreg_scratch(w);
    const unsigned char *p = (const unsigned char *)storage;
    // Storage keeps the value bytes in its first half and the unknown bytes in its second, low
    // byte first. With size 4, bytes 0 and 1 are values and bytes 2 and 3 their unk bits.
    int64_t half = storage_type->size / 2;
    for (int32_t i = 0; i < npairs(w); i++) {
        uint32_t a = 0, u = 0;
        for (int k = 0; k < 4; k++) {
            int64_t b = 4 * (int64_t)i + k;
            // Bytes beyond the stored half read as 0, so a wider destination is zero-extended
            // whatever the sign of the storage type.
            if (b < half) {
                a |= (uint32_t)p[b] << (8 * k);
                u |= (uint32_t)p[half + b] << (8 * k);
            }
        }
        dst[i].val = a;
        dst[i].unk = u;
    }
    mask_top(dst, w);
    return dst;
}

int vl_reg_store_bytes(void *storage, const type_desc *storage_type, const vreg *src, const type_desc *st)
{
    vreg tmp[2];
    int32_t sw = width_of(st);
    if (vl_kind_is_real(st)) {
        // A real goes through a 64-bit integer, which the two pairs of tmp hold exactly.
        vl_reg_from_real(tmp, 64, get_real(src));
        src = tmp;
        sw = 64;
    }
    unsigned char *p = (unsigned char *)storage;
    int32_t w = width_of(storage_type);
    int64_t half = storage_type->size / 2;
    int64_t bytes = ((int64_t)w + 7) / 8;
    if (bytes > half)
        bytes = half;
    int32_t ns = npairs(sw);
    int changed = 0;
    for (int64_t b = 0; b < bytes; b++) {
        int64_t pi = b >> 2;
        unsigned a = 0, u = 0;
        // A source narrower than the storage supplies zeros above its last pair; no sign is
        // carried up.
        if (pi < ns) {
            a = (src[pi].val >> (8 * (b & 3))) & 0xffu;
            u = (src[pi].unk >> (8 * (b & 3))) & 0xffu;
        }
        // The last byte may be partly used: width 12 takes 2 bytes and masks the second with 0x0f,
        // so stray source bits neither reach the storage nor count as a change.
        if (b == bytes - 1 && (w & 7)) {
            a &= vl_mask[w & 7];
            u &= vl_mask[w & 7];
        }
        if (p[b] != a || p[half + b] != u) {
            changed = 1;
            p[b] = (unsigned char)a;
            p[half + b] = (unsigned char)u;
        }
    }
    return changed;
}

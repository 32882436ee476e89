// Radix text of vreg values and vregs from literal digits.
#include "shared/vreg/vreg_text.h"

#include <cstring>
#include "shared/base/messages.h"
#include "shared/base/pools.h"

// Turns four-state vectors into radix text, and literal digits back into vectors.
// vl_reg_to_radix_string first makes a real into a 32-bit integer, then picks a writer by letter.
// The writers fill one shared static buffer backwards from its end, starting with bit 0, so the
// text begins wherever the last character was put. A returned text lasts only until the next call,
// and two threads must not convert at once. make_vreg goes the other way, in storage from the
// caller's allocator, and leaves the shared buffer alone.
static char *text_buffer;
static int64_t text_size;

// The shared text buffer, at least 2048 bytes and large enough for need
// characters and the terminator.
static char *text_buffer_for(int64_t need)
{
    // Rounds need + 1 up to a multiple of 256: a need of 2100 gives 2304 bytes.
    int64_t size = (need + 1 + 255) / 256 * 256;
    if (size < 2048)
        size = 2048;
    // The buffer only grows. Growing may move it, so pointers from earlier calls must not be kept.
    if (size > text_size) {
        text_buffer = (char *)mem_realloc(text_buffer, (size_t)size);
        text_size = size;
    }
    return text_buffer;
}

// Adds in 64 bits, since w + 31 would overflow for widths near INT32_MAX. Width 33 gives 2 pairs.
static inline int32_t pairs_of(int32_t w) { return w <= 0 ? 0 : (int32_t)(((int64_t)w + 31) / 32); }

// Bit 37, for example, is bit 5 of pair 1.
static inline unsigned bit_a(const vreg *v, int64_t i) { return (v[i >> 5].val >> (i & 31)) & 1u; }
static inline unsigned bit_u(const vreg *v, int64_t i) { return (v[i >> 5].unk >> (i & 31)) & 1u; }

static const char digit_chars[] = "0123456789abcdef";

// The letter of a bit: 0 1 z x.
static char bit_char(unsigned a, unsigned u)
{
    return u ? (a ? 'x' : 'z') : (a ? '1' : '0');
}

// Census of unknown bits over the width: all X, all Z, some X.
struct unknown_census {
    bool any, all_x, all_z, some_x;
};

// Starts from "all X" and "all Z" and strikes each out at the first pair that breaks it. The flags
// all_x and all_z mean something only for a width above 0.
static unknown_census unknown_bits(const vreg *v, int32_t w)
{
    unknown_census c = {false, true, true, false};
    int32_t n = pairs_of(w);
    for (int32_t i = 0; i < n; i++) {
        // The top pair holds w - 32 * (n - 1) bits, 1 to 32, and only those may count: for width
        // 40 the mask is vl_mask[8].
        uint32_t m = (i == n - 1) ? vl_mask[w - 32 * (n - 1)] : 0xffffffffu;
        uint32_t a = v[i].val & m, u = v[i].unk & m;
        if (u)
            c.any = true;
        if ((a & u) != m)
            c.all_x = false;
        if ((~a & u & m) != m)
            c.all_z = false;
        if (a & u)
            c.some_x = true;
    }
    return c;
}

// Text of binary form ending at end (exclusive); returns the first character.
static char *binary_text(char *end, const vreg *v, int32_t w)
{
    char *p = end;
    int32_t n = pairs_of(w);
    for (int32_t i = 0; i < n; i++) {
        int bits = i == n - 1 ? w - 32 * i : 32;
        uint32_t a = v[i].val, u = v[i].unk;
        bool uniform_a = a == 0 || a == 0xffffffffu;
        bool uniform_u = u == 0 || u == 0xffffffffu;
        // Only a full pair takes the shortcut; a partial top pair must give exactly its own number
        // of characters.
        if (bits == 32 && uniform_a && uniform_u) {
            // A pair that is all 0, all 1, all Z or all X.
            p -= 32;
            memset(p, bit_char(a & 1u, u & 1u), 32);
            continue;
        }
        for (int b = 0; b < bits; b++)
            *--p = bit_char((a >> b) & 1u, (u >> b) & 1u);
    }
    return p;
}

// Octal (3 bits) or hexadecimal (4 bits) digits, from bit 0 upward.
static char *group_text(char *end, const vreg *v, int32_t w, int gbits)
{
    char *p = end;
    int64_t bit = 0;
    while (bit < w) {
        // One hex digit covers 4 bits, so a whole pair is 8 digits. Octal groups do not end on
        // pair borders and cannot use this.
        if (gbits == 4 && (bit & 31) == 0 && w - bit >= 32) {
            uint32_t a = v[bit >> 5].val, u = v[bit >> 5].unk;
            char c = 0;
            if (u == 0 && a == 0)
                c = '0';
            else if (u == 0 && a == 0xffffffffu)
                c = 'f';
            else if (u == 0xffffffffu && a == 0xffffffffu)
                c = 'x';
            else if (u == 0xffffffffu && a == 0)
                c = 'z';
            // A mixed pair leaves c at 0 and goes through the digit loop below.
            if (c) {
                p -= 8;
                memset(p, c, 8);
                bit += 32;
                continue;
            }
        }
        // The topmost group may be short: width 10 in octal has groups of 3, 3, 3 and 1 bits.
        // Comparing with n rather than gbits lets a short group that is all X still show 'x'.
        int n = (int)(w - bit < gbits ? w - bit : gbits);
        unsigned digit = 0, xs = 0, zs = 0;
        for (int k = 0; k < n; k++) {
            unsigned a = bit_a(v, bit + k), u = bit_u(v, bit + k);
            digit |= a << k;
            if (u && a)
                xs++;
            else if (u)
                zs++;
        }
        // Lower case means the whole group is unknown, upper case only part of it, and X wins over
        // Z: the hex group 1x0z gives 'X', 110z gives 'Z'.
        char c;
        if (!xs && !zs)
            c = digit_chars[digit];
        else if (xs == (unsigned)n)
            c = 'x';
        else if (zs == (unsigned)n)
            c = 'z';
        else if (xs)
            c = 'X';
        else
            c = 'Z';
        *--p = c;
        bit += n;
    }
    return p;
}

// Decimal digits of an unsigned magnitude of n pairs (value words only).
static char *decimal_digits(char *end, const vreg *v, int32_t w)
{
    char *p = end;
    int32_t n = pairs_of(w);
    if (w <= 64) {
        uint64_t x = v[0].val;
        if (n > 1)
            x |= (uint64_t)v[1].val << 32;
        // Runs at least once, so that zero gives "0" and not an empty text.
        do {
            *--p = (char)('0' + x % 10);
            x /= 10;
        } while (x);
        return p;
    }
    // Repeated long division of a working copy by 10^9, nine digits a step.
    uint32_t *q = (uint32_t *)mem_zalloc((size_t)n * sizeof(uint32_t));
    int32_t top = n - 1;
    for (int32_t i = 0; i < n; i++)
        q[i] = v[i].val;
    while (top > 0 && q[top] == 0)
        top--;
    for (;;) {
        // The remainder stays below 10^9, so cur is below 10^9 * 2^32 and each quotient fits its
        // 32-bit word again.
        uint64_t rem = 0;
        for (int32_t i = top; i >= 0; i--) {
            uint64_t cur = (rem << 32) | q[i];
            q[i] = (uint32_t)(cur / 1000000000u);
            rem = cur % 1000000000u;
        }
        while (top > 0 && q[top] == 0)
            top--;
        // A quotient of zero means this chunk holds the leading digits.
        bool last = top == 0 && q[0] == 0;
        uint32_t chunk = (uint32_t)rem;
        for (int k = 0; k < 9; k++) {
            *--p = (char)('0' + chunk % 10);
            chunk /= 10;
            // Only the leading chunk drops its zeros; the others must keep all nine digits.
            // 5000000007 comes out as "000000007" and then "5" in front of it.
            if (last && chunk == 0)
                break;
        }
        if (last)
            break;
    }
    mem_free(q);
    return p;
}

// Number of decimal digits of 2^w - 1 for w up to 64.
static int digits_of_max(int32_t w)
{
    // Shifting a 64-bit value by 64 is undefined, so width 64 takes the all-ones value directly.
    // Width 8 gives 255, thus 3 digits.
    uint64_t x = w >= 64 ? ~(uint64_t)0 : (((uint64_t)1 << w) - 1);
    int d = 1;
    while (x >= 10) {
        x /= 10;
        d++;
    }
    return d;
}

// How the sign bit of a decimal text is read.
enum decimal_sign {
    DEC_BY_KIND,    // signed kinds only ("d")
    DEC_SIGNED,     // always ("s")
    DEC_UNSIGNED,   // never ("u")
};

// Writes one letter for a value with any unknown bit, otherwise the digits with a minus sign where
// needed. Padding comes last and goes on the left, so a lone 'x' is right-aligned in its field
// too.
static char *decimal_text(char *end, const vreg *v, const type_desc *t, int32_t w, decimal_sign sign, bool pad)
{
    char *p;
    unknown_census c = unknown_bits(v, w);
    bool is_signed = sign == DEC_SIGNED || (sign == DEC_BY_KIND && vl_kind_is_signed(t));
    if (c.any) {
        p = end;
        *--p = c.all_x ? 'x' : c.all_z ? 'z' : c.some_x ? 'X' : 'Z';
    } else {
        int32_t n = pairs_of(w);
        bool negative = is_signed && bit_a(v, w - 1);
        const vreg *mag = v;
        vreg *tmp = nullptr;
        // The magnitude is 0 - v, worked out in a zeroed copy because the caller's value must stay
        // as it is.
        if (negative) {
            tmp = (vreg *)mem_zalloc((size_t)n * sizeof(vreg));
            uint32_t borrow = 0;
            for (int32_t i = 0; i < n; i++) {
                uint32_t b = v[i].val;
                uint32_t d = 0u - b - borrow;
                // Nothing is borrowed only when b and the incoming borrow are both 0; in every
                // other case b or d has its top bit set. For b = 1, d is 0xffffffff and the borrow
                // is 1.
                borrow = (b | d) >> 31;
                tmp[i].val = d;
            }
            // Cuts off the ones the subtraction leaves above the width: 8-bit 0x80 gives
            // 0xffffff80, cut to 0x80, shown as -128.
            tmp[n - 1].val &= vl_mask[w - 32 * (n - 1)];
            mag = tmp;
        }
        p = decimal_digits(end, mag, w);
        if (negative)
            *--p = '-';
        if (tmp)
            mem_free(tmp);
    }
    if (pad) {
        // Above 64 bits the digit count is w * log10(2) rounded up, in integers: width 65 gives
        // 20. A signed 8-bit value has 3 + 1 places, so -1 becomes "  -1".
        int64_t field = w <= 64 ? digits_of_max(w) + (is_signed ? 1 : 0) : ((int64_t)w * 301029996LL + 999999999LL) / 1000000000LL;
        while (end - p < field)
            *--p = ' ';
    }
    return p;
}

static char *ascii_text(char *end, const vreg *v, int32_t w, int flag)
{
    char *p = end;
    int64_t chars = ((int64_t)w + 7) / 8;
    for (int64_t k = 0; k < chars; k++) {
        // X and Z bits read as 0, so a character whose bits are all unknown is treated as NUL.
        uint32_t x = v[k >> 2].val & ~v[k >> 2].unk;
        unsigned c = (x >> (8 * (k & 3))) & 0xffu;
        if (c == 0) {
            if (flag)
                continue;
            c = ' ';
        }
        *--p = (char)c;
    }
    return p;
}

// Also returns null for a width of 0 or less. The pointer usually lies inside the shared buffer,
// not at its start, so it must never be freed.
const char *vl_reg_to_radix_string(const vreg *v, const type_desc *t, int letter, int flag)
{
    vreg as_int[1];
    type_desc int_type;
    if (vl_kind_is_real(t)) {
        // Describes a [31:0] vector; the zero fill supplies the right and low bounds of 0. One
        // pair holds it, which is why as_int has a single element.
        memset(&int_type, 0, sizeof int_type);
        int_type.kind = TD_REG;
        int_type.direction = -1;
        int_type.size = 8;
        int_type.left.w.lo = 31;
        int_type.high.w.lo = 31;
        td_set_width(&int_type, 32);
        td_set_vector_flag(&int_type, 1);
        vl_reg_asgn_fast(as_int, &int_type, v, t);
        v = as_int;
        t = &int_type;
    }
    int32_t w = td_width(t);
    if (w <= 0)
        return nullptr;
    // Every form needs at most w characters, or for decimal about a third
    // of that plus sign and padding.
    char *buf = text_buffer_for((int64_t)w + 32);
    // The terminator sits at a fixed place and the writers move down from it; the 32 spare
    // characters leave room for sign and padding at small widths.
    char *end = buf + (int64_t)w + 32;
    *end = '\0';
    char *p;
    switch (letter) {
    case 'b':
    case 'B':
        p = binary_text(end, v, w);
        break;
    case 'o':
    case 'O':
        p = w == 1 ? binary_text(end, v, w) : group_text(end, v, w, 3);
        break;
    case 'h':
    case 'H':
    case 'x':
    case 'X':
        p = w == 1 ? binary_text(end, v, w) : group_text(end, v, w, 4);
        break;
    case 'd':
    case 'D':
        p = decimal_text(end, v, t, w, DEC_BY_KIND, flag == 0);
        break;
    case 's':
    case 'S':
        p = decimal_text(end, v, t, w, DEC_SIGNED, false);
        break;
    case 'u':
    case 'U':
        p = decimal_text(end, v, t, w, DEC_UNSIGNED, false);
        break;
    case 'a':
    case 'A':
        p = ascii_text(end, v, w, flag);
        break;
    default:
        return nullptr;
    }
    return p;
}

// ---------------------------------------------------------------------------
// Literal digits

// Value of a literal digit: 0-15, 16 for X, 17 for Z, -1 for a bad digit.
static int digit_value(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    if (ch == 'x' || ch == 'X')
        return 16;
    if (ch == 'z' || ch == 'Z' || ch == '?')
        return 17;
    return -1;
}

static void fill_all(vreg *v, int32_t n, uint32_t val, uint32_t unk)
{
    for (int32_t i = 0; i < n; i++) {
        v[i].val = val;
        v[i].unk = unk;
    }
}

// The caller owns the result. A bad base is reported and gives the still zeroed value; a bad digit
// is reported and counts as 0. Empty digits also give 0.
vreg *make_vreg(const char *digits, int32_t width, int base, vreg_alloc_fn alloc)
{
    int32_t n = pairs_of(width);
    vreg *v = (vreg *)alloc((size_t)vreg_byte_size(width));
    int bits;
    switch (base) {
    case 2: bits = 1; break;
    case 8: bits = 3; break;
    case 16: bits = 4; break;
    case 10: bits = 0; break;
    default:
        rt_report(SEV_ERROR, "Bad base to make_vreg");
        return v;
    }
    // Digit values, left to right, without the separators.
    size_t len = strlen(digits);
    signed char *d = (signed char *)mem_zalloc(len + 1);
    size_t count = 0;
    for (size_t i = 0; i < len; i++) {
        if (digits[i] == '_')
            continue;
        int dv = digit_value(digits[i]);
        if (dv < 0) {
            rt_report(SEV_ERROR, "Bad digit in make_vreg");
            dv = 0;
        }
        d[count++] = (signed char)dv;
    }
    // A width of 0 or less has no top pair for the final masking to work on.
    if (n == 0) {
        mem_free(d);
        return v;
    }
    if (bits) {
        // Each digit lands at its bit group counted from the right; a
        // leading X or Z digit first extends over the whole width.
        if (count && d[0] >= 16)
            fill_all(v, n, d[0] == 16 ? 0xffffffffu : 0u, 0xffffffffu);
        uint32_t m = vl_mask[bits];
        for (size_t k = 0; k < count; k++) {
            int64_t pos = (int64_t)k * bits;
            // Digits wholly above the top pair are dropped; those inside it but above the width
            // are cut by the mask at the end.
            if (pos >= 32 * (int64_t)n)
                break;
            int dv = d[count - 1 - k];
            uint32_t a = dv == 16 ? m : dv == 17 ? 0 : ((uint32_t)dv & m);
            uint32_t u = dv >= 16 ? m : 0;
            int64_t idx = pos >> 5;
            int off = (int)(pos & 31);
            // Clears the group before setting it, because the fill for a leading X or Z may have
            // left ones there.
            v[idx].val = (v[idx].val & ~(m << off)) | (a << off);
            v[idx].unk = (v[idx].unk & ~(m << off)) | (u << off);
            // Happens only in octal: digit 10 starts at bit 30, puts two bits in this pair and its
            // third (sh = 2) in bit 0 of the next.
            if (off + bits > 32 && idx + 1 < n) {
                int sh = 32 - off;
                v[idx + 1].val = (v[idx + 1].val & ~(m >> sh)) | (a >> sh);
                v[idx + 1].unk = (v[idx + 1].unk & ~(m >> sh)) | (u >> sh);
            }
        }
    } else {
        // Decimal: multiply and add up to nine digits at a time over the
        // pairs in use; an X or Z digit makes the whole value X or Z.
        bool dec_x = false, dec_z = false;
        int32_t used = 1;
        size_t k = 0;
        while (k < count) {
            uint64_t chunk = 0;
            uint32_t scale = 1;
            for (int j = 0; j < 9 && k < count; j++, k++) {
                int dv = d[k];
                if (dv == 16)
                    dec_x = true;
                else if (dv == 17)
                    dec_z = true;
                chunk = chunk * 10 + (dv < 16 ? (uint32_t)dv : 0);
                scale *= 10;
            }
            // val * scale + carry cannot overflow 64 bits, as scale is at most 10^9. For
            // "4294967296" the first nine digits are held, then times 10 plus 6 leaves 0 here and
            // carries 1 into a new pair.
            uint64_t carry = chunk;
            for (int32_t i = 0; i < used; i++) {
                uint64_t p = (uint64_t)v[i].val * scale + carry;
                v[i].val = (uint32_t)p;
                carry = p >> 32;
            }
            // A carry out of the last pair is dropped, so a number too large wraps: "300" at width
            // 8 ends as 44.
            if (carry && used < n)
                v[used++].val = (uint32_t)carry;
        }
        // X wins when both kinds of digit occur.
        if (dec_x || dec_z)
            fill_all(v, n, dec_x ? 0xffffffffu : 0u, 0xffffffffu);
    }
    mem_free(d);
    // Restores the rule that bits above the width are 0 in both words.
    uint32_t tm = vl_mask[width - 32 * (n - 1)];
    v[n - 1].val &= tm;
    v[n - 1].unk &= tm;
    return v;
}

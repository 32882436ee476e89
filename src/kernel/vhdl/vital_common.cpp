/*
 * Holds the lookup tables and helpers for VITAL value classes, delay selection and message texts.
 * A std_logic value is first limited to codes 0 to 8 and then mapped to a small class; the classes
 * of old and new value together decide a symbol match or a delay. The text half formats times in
 * ns and builds growing strings, which vital_glitch_text combines into one message. The tables are
 * indexed by value code or symbol position, so their order must follow the constants and the enum
 * in the header.
 */
#include "kernel/vhdl/vital_common.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/core/composite.h"
#include "kernel/vhdl/textio.h"
#include "shared/base/messages.h"
#include "shared/text/time_values.h"

const char vital_value_letters[10] = "UX01ZWLH-";
// Z, W and '-' become X, while L and H take the codes of '0' and '1'.
const uint8_t vital_ux01[9] = {0, 1, 2, 3, 1, 1, 2, 3, 1};
const uint8_t vital_to_x01[9] = {VL_X, VL_X, VL_0, VL_1, VL_X, VL_X, VL_0, VL_1, VL_X};
const uint8_t vital_to_x01z[9] = {VL_X, VL_X, VL_0, VL_1, VL_Z, VL_X, VL_0, VL_1, VL_X};
const uint8_t vital_to_ux01z[9] = {VL_U, VL_X, VL_0, VL_1, VL_Z, VL_X, VL_0, VL_1, VL_X};
const uint8_t vital_x01_class[9] = {0, 0, 1, 2, 0, 0, 1, 2, 0};
// Differs from vital_x01_class only at Z, which needs its own class because changes to and from Z
// have separate delays.
const uint8_t vital_delay_class[9] = {0, 0, 1, 2, 3, 0, 1, 2, 0};

const char vital_symbol_letters[VS_COUNT + 1] = "/\\PNrfpnRF^vEAD*X01-BZS";

// Bit 3 * previous + new, classes X 0, '0' 1, '1' 2.
#define PAIR(p, n) (1u << (3 * (p) + (n)))
// A level symbol looks at the new class alone, so its bit is set for all three previous classes.
#define NEW(n) (PAIR(0, n) | PAIR(1, n) | PAIR(2, n))
// One mask per symbol, in enum order. A change from '0' to '1' is class 1 to 2, bit 3 * 1 + 2 = 5,
// which is set for the edge symbols '/', 'P', 'p', 'R' and '*'. The empty mask of 'Z' matches no
// pair.
const uint16_t vital_symbol_pairs[VS_COUNT] = {
    PAIR(1, 2),                                             // '/'
    PAIR(2, 1),                                             // '\'
    PAIR(0, 2) | PAIR(1, 2),                                // 'P'
    PAIR(0, 1) | PAIR(2, 1),                                // 'N'
    PAIR(1, 0),                                             // 'r'
    PAIR(2, 0),                                             // 'f'
    PAIR(1, 0) | PAIR(1, 2),                                // 'p'
    PAIR(2, 0) | PAIR(2, 1),                                // 'n'
    PAIR(0, 2) | PAIR(1, 0) | PAIR(1, 2),                   // 'R'
    PAIR(0, 1) | PAIR(2, 0) | PAIR(2, 1),                   // 'F'
    PAIR(0, 2),                                             // '^'
    PAIR(0, 1),                                             // 'v'
    PAIR(0, 1) | PAIR(0, 2),                                // 'E'
    PAIR(0, 2) | PAIR(1, 0),                                // 'A'
    PAIR(0, 1) | PAIR(2, 0),                                // 'D'
    PAIR(0, 1) | PAIR(0, 2) | PAIR(1, 0) | PAIR(1, 2) | PAIR(2, 0) | PAIR(2, 1),   // '*'
    NEW(0),                                                 // 'X'
    NEW(1),                                                 // '0'
    NEW(2),                                                 // '1'
    NEW(0) | NEW(1) | NEW(2),                               // '-'
    NEW(1) | NEW(2),                                        // 'B'
    0,                                                      // 'Z'
    PAIR(1, 1) | PAIR(2, 2),                                // 'S'
};
#undef NEW
#undef PAIR

// The flag must match the order the caller's table uses: position 8 is 'R' in the enum order but
// 'X' in the older one. VS_NONE lies above VS_COUNT, so vital_symbol_accepts rejects it.
uint8_t vital_symbol_of(uint8_t position, int older_order)
{
    if (!older_order)
        return position < VS_COUNT ? position : (uint8_t)VS_NONE;
    static const uint8_t older[16] = {VS_RISE, VS_FALL, VS_P,    VS_N, VS_r, VS_f, VS_NONE, VS_NONE,
                                      VS_X,    VS_0,    VS_1,    VS_DASH, VS_B, VS_Z, VS_p, VS_n};
    return position < 16 ? older[position] : (uint8_t)VS_NONE;
}

int vital_edge(uint8_t kind, uint32_t previous, uint32_t value)
{
    // Positions from 16 on are level symbols, not edges. Kind 0 from 'L' to 'H' gives 1, because
    // weak values share the classes of '0' and '1'.
    if (kind >= VITAL_EDGE_KINDS)
        return 0;
    return vital_symbol_accepts(kind, vital_class(previous), vital_class(value));
}

static int64_t max64(int64_t a, int64_t b) { return a > b ? a : b; }
static int64_t min64(int64_t a, int64_t b) { return a < b ? a : b; }

// A new '0' or '1' decides alone; the old value counts only for a move to X or Z. With {5, 8}, '0'
// to 'Z' gives 5, '1' to 'Z' gives 8, 'Z' to 'X' the shorter 5 and 'X' to 'Z' the longer 8.
int64_t vital_select_delay2(const int64_t *d, uint32_t old_value, uint32_t new_value)
{
    int o = vital_delay_class[vital_code(old_value)], n = vital_delay_class[vital_code(new_value)];
    if (n == 1)
        return d[1];
    if (n == 2)
        return d[0];
    switch (o) {
    case 1: return d[0];
    case 2: return d[1];
    case 3: return n == 0 ? min64(d[0], d[1]) : max64(d[0], d[1]);
    default: return max64(d[0], d[1]);
    }
}

// With {1, 2, 3, 4, 5, 6}, 'Z' to '1' gives trz1 = 4, 'X' to '0' the longer of tr10 and trz0 = 6,
// and '0' to 'X' the shorter of tr01 and tr0z = 1. An unknown old value waits for the latest
// candidate; a known one turns unknown at the earliest.
int64_t vital_select_delay6(const int64_t *d, uint32_t old_value, uint32_t new_value)
{
    const int64_t tr01 = d[0], tr10 = d[1], tr0z = d[2], trz1 = d[3], tr1z = d[4], trz0 = d[5];
    int o = vital_delay_class[vital_code(old_value)], n = vital_delay_class[vital_code(new_value)];
    if (n == 1)
        return o == 0 ? max64(tr10, trz0) : o == 3 ? trz0 : tr10;
    if (n == 2)
        return o == 0 ? max64(tr01, trz1) : o == 3 ? trz1 : tr01;
    if (n == 3)
        return o == 1 ? tr0z : o == 2 ? tr1z : max64(tr0z, tr1z);
    switch (o) {
    case 1: return min64(tr01, tr0z);
    case 2: return min64(tr10, tr1z);
    case 3: return min64(trz1, trz0);
    default: return max64(tr01, tr10);
    }
}

const char VITAL_FILL_LENGTH_MESSAGE[] = "VitalExtendToFillDelay(delay'length /= [1,2,3,6])";

int64_t vital_calc_delay(const int64_t *d, int32_t length, uint32_t old_value, uint32_t new_value)
{
    switch (length) {
    case 1: return d[0];
    case 2: return vital_select_delay2(d, old_value, new_value);
    case 3: {
        // The third delay serves both changes to Z: {5, 8, 3} becomes {5, 8, 3, 5, 3, 8}, so '1'
        // to 'Z' takes 3 and 'Z' to '0' takes 8.
        const int64_t six[6] = {d[0], d[1], d[2], d[0], d[2], d[1]};
        return vital_select_delay6(six, old_value, new_value);
    }
    case 6: return vital_select_delay6(d, old_value, new_value);
    default:
        rt_report(SEV_ERROR, "%s", VITAL_FILL_LENGTH_MESSAGE);
        return VITAL_TIME_NEVER;
    }
}

const char *vital_time_ns(char *buf, int64_t t)
{
    // resolution_scale acts as femtoseconds per tick: 1000 gives 1000 ticks per ns. When a tick is
    // longer than 1 ns the ratio falls below 1 and the unit is passed as 0.
    double per_ns = 1e6 / resolution_scale;
    int64_t unit = per_ns >= 1.0 ? (int64_t)llround(per_ns) : 0;
    tvrTime64T u = {(uint32_t)unit, (int32_t)(unit >> 32)};
    tvrTime64T v = {(uint32_t)t, (int32_t)(t >> 32)};
    return textio_time_text(buf, v, u);
}

void vtext_init(vtext *t)
{
    t->cap = 256;
    t->len = 0;
    t->p = (char *)malloc(t->cap);
    t->p[0] = 0;
}

void vtext_addn(vtext *t, const char *s, size_t n)
{
    // The extra byte is for the terminator. With 250 characters in 256 bytes, adding 300 needs
    // 551, so cap doubles to 512 and then 1024. The block may move, so s must not point into this
    // same text.
    if (t->len + n + 1 > t->cap) {
        while (t->len + n + 1 > t->cap)
            t->cap *= 2;
        t->p = (char *)realloc(t->p, t->cap);
    }
    memcpy(t->p + t->len, s, n);
    t->len += (uint32_t)n;
    t->p[t->len] = 0;
}

void vtext_add(vtext *t, const char *s) { vtext_addn(t, s, strlen(s)); }

void vtext_addf(vtext *t, const char *fmt, ...)
{
    char small[128];
    va_list ap;
    va_start(ap, fmt);
    int n = vsnprintf(small, sizeof small, fmt, ap);
    va_end(ap);
    // Up to 127 characters fit beside the terminator; longer output is formatted again into a
    // block of the exact size. The first pass used up the argument list, hence the second
    // va_start.
    if (n < (int)sizeof small) {
        vtext_addn(t, small, (size_t)n);
        return;
    }
    char *big = (char *)malloc((size_t)n + 1);
    va_start(ap, fmt);
    vsnprintf(big, (size_t)n + 1, fmt, ap);
    va_end(ap);
    vtext_addn(t, big, (size_t)n);
    free(big);
}

void vtext_add_time(vtext *t, int64_t time)
{
    char buf[96];
    vtext_add(t, vital_time_ns(buf, time));
}

void vtext_done(vtext *t)
{
    // The text needs vtext_init before any further use: with cap at 0 the doubling in vtext_addn
    // would never end.
    free(t->p);
    t->p = nullptr;
    t->len = t->cap = 0;
}

static type_desc scalar_td(int16_t kind, int32_t size, int32_t high)
{
    type_desc td = {};
    td.kind = kind;
    td.direction = 1;
    td.size = size;
    td.left.w.lo = 0;
    td.right.w.lo = high;
    td.low.w.lo = 0;
    td.high.w.lo = high;
    return td;
}
// Both descriptors are filled by static initialisers, so those of other files must not rely on
// them.
type_desc vital_std_ulogic_td = scalar_td(TD_ENUM, 1, 8);
type_desc vital_time_td = scalar_td(TD_TIME, 8, 0);

int32_t vital_length(const type_desc *td) { return td ? td_length(td) : 0; }

int32_t vital_string_length(const type_desc *td) { return vital_length(td); }

void vtext_add_string(vtext *t, const type_desc *td, const char *chars)
{
    // The length comes from the descriptor alone, not from a terminator; an empty string or null
    // characters add nothing.
    int32_t n = vital_string_length(td);
    if (n > 0 && chars)
        vtext_addn(t, chars, (size_t)n);
}

void vital_glitch_text(vtext *t, const char *routine, const type_desc *name_td, const char *name,
                       int32_t index, uint32_t scheduled, int64_t glitch, uint32_t value, int64_t at)
{
    vtext_add(t, routine);
    vtext_add(t, ": GLITCH Detected on port ");
    vtext_add_string(t, name_td, name);
    // A negative index marks a port without one: 3 gives "(3)", -1 a single blank.
    if (index >= 0)
        vtext_addf(t, "(%ld)", (long)index);
    else
        vtext_add(t, " ");
    vtext_addf(t, "; Preempted Future Value := %c @ ", vital_value_letters[vital_code(scheduled)]);
    vtext_add_time(t, glitch);
    vtext_addf(t, "; Newly Scheduled Value := %c @ ", vital_value_letters[vital_code(value)]);
    vtext_add_time(t, at);
    vtext_add(t, ";");
}

vital_switches_t vital_switches = {1, 1, 1, 1};
void vital_switches_default(void) { vital_switches = {1, 1, 1, 1}; }

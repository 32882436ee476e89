/*
 * Holds simulation times as 64-bit counts split into a signed high and an unsigned low word, and
 * does their arithmetic, parsing and formatting. A tick is one step of the current resolution; the
 * functions with user_unit in their name count in user_time_unit instead, and the two kinds of
 * count must not be mixed. Unit lengths in femtoseconds link both scales. The resolution and user
 * unit are globals read at each call, so changing them changes the meaning of counts already
 * stored. Division by zero is reported through a replaceable hook, and both formatters return
 * static text.
 */
#include "shared/text/time_values.h"
#include "shared/base/c_number.h"
#include "shared/text/char_class.h"
#include "shared/text/command_scanner.h"
#include "shared/text/text_helpers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Tick counts are computed through doubles; x87 extended precision would
// round some of them differently from one build to another.
#if defined(__i386__) && !defined(__SSE2_MATH__)
#error "time values need double-precision arithmetic: build with -msse2 -mfpmath=sse"
#endif

// Length in femtoseconds and printed suffix of each unit. The first six rows rise by a factor of
// 1000, which lets cut_thousands move one row for each three zeros removed; minutes and hours
// break that pattern.
const time_unit_entry time_unit_table[TIME_UNIT_COUNT] = {
    {"fs", 1.0, " fs"},
    {"ps", 1e3, " ps"},
    {"ns", 1e6, " ns"},
    {"us", 1e9, " us"},
    {"ms", 1e12, " ms"},
    {"sec", 1e15, " sec"},
    {"min", 6e16, " min"},
    {"hr", 3.6e18, " hr"},
};

// The index is the power of ten of the length in femtoseconds: index 7 is 10 ns, or 1e7. Hence
// index / 3 selects the row of time_unit_table, and index % 3 tells whether a factor of 10 or 100
// remains.
const resolution_entry resolution_table[RESOLUTION_COUNT] = {
    {"1fs", 1.0},     {"10fs", 1e1},    {"100fs", 1e2},
    {"1ps", 1e3},     {"10ps", 1e4},    {"100ps", 1e5},
    {"1ns", 1e6},     {"10ns", 1e7},    {"100ns", 1e8},
    {"1us", 1e9},     {"10us", 1e10},   {"100us", 1e11},
    {"1ms", 1e12},    {"10ms", 1e13},   {"100ms", 1e14},
    {"1sec", 1e15},   {"10sec", 1e16},  {"100sec", 1e17},
};

// time_resolution and resolution_scale describe the same thing and must change together, as
// time_set_resolution does.
int    time_resolution = 6;
double resolution_scale = 1e6;
int    default_resolution = 6;
int    resolution_explicit = 0;
int    user_time_unit = TU_NS;

void divide_error_default(const char *text)
{
    fprintf(stderr, "%s\n", text);
    fflush(stderr);
}

divide_error_fn divide_error_hook = divide_error_default;

void set_divide_error_hook(divide_error_fn fn)
{
    // udivmod calls the hook without testing it, so fn must not be null.
    divide_error_hook = fn;
}

static const char divide_by_zero_text[] = "Divide by zero error.";

// ------------------------------------------------- units and resolutions

static bool equal_nocase(const char *a, const char *b)
{
    while (*a && *b && cc_to_lower(*a) == cc_to_lower(*b)) {
        a++;
        b++;
    }
    // Both texts must end together, so "n" does not match "ns".
    return *a == '\0' && *b == '\0';
}

int time_unit_index(const char *name)
{
    if (!name)
        return -1;
    for (int i = 0; i < TIME_UNIT_COUNT; i++)
        if (equal_nocase(name, time_unit_table[i].name))
            return i;
    return -1;
}

int resolution_lookup(const char *text)
{
    // The limit leaves room in word for an added "1" and the terminating zero.
    if (!text || strlen(text) > 98)
        return -1;
    char word[101];
    // A bare unit means one of it: "ns" is looked up as "1ns".
    if (cc_is_alpha(text[0]))
        snprintf(word, sizeof word, "1%s", text);
    else
        snprintf(word, sizeof word, "%s", text);
    for (int i = 0; i < RESOLUTION_COUNT; i++)
        if (equal_nocase(word, resolution_table[i].name))
            return i;
    return -1;
}

int time_set_resolution(int index)
{
    // A negative index falls back to 1 ns and one that is too large to the coarsest entry. The
    // return value is the index really used.
    if (index < 0 || index >= RESOLUTION_COUNT)
        index = index < 0 ? 6 : RESOLUTION_COUNT - 1;
    time_resolution = index;
    resolution_scale = resolution_table[index].femtos;
    resolution_explicit = 1;
    return index;
}

int time_set_default_resolution(int index)
{
    int used = time_set_resolution(index);
    default_resolution = used;
    // Must follow time_set_resolution, which marks the resolution as explicitly chosen.
    resolution_explicit = 0;
    return used;
}

// ---------------------------------------------------- 64-bit helpers

tvrTime64T int64_from_real(double x)
{
    if (std::isnan(x))
        return time64_make(0);
    // Out of the signed 64-bit range the result saturates.
    if (x >= 9223372036854775807.0)
        return time64_make(INT64_MAX);
    if (x <= -9223372036854775808.0)
        return time64_make(INT64_MIN);
    // Adding one half to the magnitude before truncation rounds halves away from zero: 2.5 gives 3
    // and, with the sign restored below, -2.5 gives -3.
    double m = std::fabs(x) + 0.5;
    // The magnitude is split into 32-bit halves, the remainder modulo 2^32 and the whole multiples
    // of 2^32.
    uint32_t lo = (uint32_t)std::fmod(m, 4294967296.0);
    uint32_t hi = (uint32_t)(m * (1.0 / 4294967296.0));
    uint64_t v = ((uint64_t)hi << 32) | lo;
    if (x < 0)
        v = 0 - v;
    return time64_make((int64_t)v);
}

double int64_to_real(tvrTime64T v)
{
    // The low word is unsigned and the high word carries the sign: -1 is 4294967295 - 4294967296.
    // Beyond 2^53 a double can no longer hold each count exactly.
    return (double)v.lo + (double)v.hi * 4294967296.0;
}

double uint64_to_real(tvrTime64T v)
{
    return (double)v.lo + (double)(uint32_t)v.hi * 4294967296.0;
}

char *int64_to_string(char *buf, tvrTime64T v)
{
    snprintf(buf, INT64_TEXT_SIZE, "%lld", (long long)time64_value(v));
    return buf;
}

char *uint64_to_string(char *buf, tvrTime64T v)
{
    snprintf(buf, INT64_TEXT_SIZE, "%llu", (unsigned long long)time64_uvalue(v));
    return buf;
}

tvrTime64T int64_neg(tvrTime64T v)
{
    // Negating as unsigned wraps instead of overflowing, so INT64_MIN maps to itself, also through
    // int64_abs.
    return time64_make((int64_t)(0 - time64_uvalue(v)));
}

tvrTime64T int64_abs(tvrTime64T v)
{
    return v.hi < 0 ? int64_neg(v) : v;
}

tvrTime64T int64_add(tvrTime64T a, tvrTime64T b)
{
    // Addition, subtraction and multiplication run on unsigned values so that overflow wraps
    // modulo 2^64, which signed arithmetic would leave undefined.
    return time64_make((int64_t)(time64_uvalue(a) + time64_uvalue(b)));
}

tvrTime64T int64_sub(tvrTime64T a, tvrTime64T b)
{
    return time64_make((int64_t)(time64_uvalue(a) - time64_uvalue(b)));
}

tvrTime64T int64_mul(tvrTime64T a, tvrTime64T b)
{
    return time64_make((int64_t)(time64_uvalue(a) * time64_uvalue(b)));
}

// Unsigned quotient and remainder of 64-bit magnitudes. A zero divisor calls
// the hook and gives quotient 0 and the dividend as remainder, so that
// a = q * b + r still holds.
static bool udivmod(uint64_t a, uint64_t b, uint64_t *q, uint64_t *r)
{
    if (b == 0) {
        divide_error_hook(divide_by_zero_text);
        *q = 0;
        *r = a;
        return false;
    }
    *q = a / b;
    *r = a % b;
    return true;
}

static uint64_t magnitude(tvrTime64T v)
{
    uint64_t u = time64_uvalue(v);
    // Unsigned, so that even INT64_MIN has a magnitude, 2^63.
    return v.hi < 0 ? 0 - u : u;
}

tvrTime64T int64_div(tvrTime64T a, tvrTime64T b)
{
    uint64_t q, r;
    udivmod(magnitude(a), magnitude(b), &q, &r);
    // Dividing magnitudes and then setting the sign truncates toward zero: -7 / 2 gives -3. After
    // a zero divisor q is 0, and the sign step does not change it.
    if ((a.hi < 0) != (b.hi < 0))
        q = 0 - q;
    return time64_make((int64_t)q);
}

// The remainder of a / b with the sign of a; false when b is zero.
static bool signed_rem(tvrTime64T a, tvrTime64T b, uint64_t *r)
{
    uint64_t q;
    if (!udivmod(magnitude(a), magnitude(b), &q, r))
        return false;
    // The remainder follows the dividend: -7 and 2 give -1, which fits the truncated quotient -3.
    if (a.hi < 0)
        *r = 0 - *r;
    return true;
}

tvrTime64T int64_rem(tvrTime64T a, tvrTime64T b)
{
    uint64_t r;
    if (!signed_rem(a, b, &r))
        return a;
    return time64_make((int64_t)r);
}

tvrTime64T int64_mod(tvrTime64T a, tvrTime64T b)
{
    uint64_t r;
    if (!signed_rem(a, b, &r))
        return a;
    // Moves a remainder to the sign of the divisor: -7 mod 2 goes from -1 to 1, and 7 mod -2 from
    // 1 to -1. An exact division keeps 0.
    if (r != 0 && (a.hi < 0) != (b.hi < 0))
        r += time64_uvalue(b);
    return time64_make((int64_t)r);
}

tvrTime64T uint64_div(tvrTime64T a, tvrTime64T b)
{
    uint64_t q, r;
    udivmod(time64_uvalue(a), time64_uvalue(b), &q, &r);
    return time64_make((int64_t)q);
}

tvrTime64T uint64_mod(tvrTime64T a, tvrTime64T b)
{
    uint64_t q, r;
    udivmod(time64_uvalue(a), time64_uvalue(b), &q, &r);
    return time64_make((int64_t)r);
}

int int64_compare(tvrTime64T a, tvrTime64T b)
{
    // The signed high words decide first. With equal high words the low words compare as unsigned,
    // which holds for negative values too.
    if (a.hi != b.hi)
        return a.hi < b.hi ? -1 : 1;
    if (a.lo != b.lo)
        return a.lo < b.lo ? -1 : 1;
    return 0;
}

// value * factor, split so that the integer part of the factor multiplies
// exactly and only the fraction goes through floating point:
// (H*2^32 + L) * (i + f) = L*i + L*f + (H*i)*2^32 + H*R + H*(f*2^32 - R),
// with R = f*2^32 rounded. Everything wraps modulo 2^64.
tvrTime64T int64_scale(tvrTime64T v, double factor)
{
    // The integer part must fit in 32 bits for the split below. Larger factors go through a
    // double, where the result saturates; a NaN factor also fails this test and ends as 0.
    if (!(factor > -2147483649.0 && factor < 2147483648.0))
        return int64_from_real(int64_to_real(v) * factor);
    int32_t i = (int32_t)factor;
    // The cast truncates toward zero, so f has the sign of factor: -2.5 splits into -2 and -0.5.
    double f = factor - i;
    uint64_t low = v.lo;
    int64_t high = v.hi;
    // An unsigned 32-bit word times a signed 32-bit integer fits in 64 signed bits. For v = 10 and
    // factor 2.5 this gives 20, and the next step adds 5.
    uint64_t r = (uint64_t)((int64_t)low * (int64_t)i);
    r += (uint64_t)(int64_t)std::trunc((double)low * f);
    // Only the low 32 bits of high * i survive the shift, so a 32-bit product is enough.
    r += (uint64_t)(uint32_t)((uint32_t)high * (uint32_t)i) << 32;
    double f32 = f * 4294967296.0;
    // R carries the fraction as a whole number of 2^-32 steps. For f = 0.5 it is 2147483648, so a
    // high word of 1 contributes half of 2^32, and the rounding rest added next is 0.
    int64_t R = time64_value(int64_from_real(f32));
    r += (uint64_t)(int64_t)std::trunc((double)high * (f32 - (double)R));
    r += (uint64_t)high * (uint64_t)R;
    return time64_make((int64_t)r);
}

// ------------------------------------------------------------ conversions

tvrTime64T real_to_ticks(double value, double unit_femtos)
{
    // At a resolution of 1 ns, 1.5 us is 1.5 * 1e9 / 1e6 = 1500 ticks, rounded to the nearest
    // tick.
    return int64_from_real(value * unit_femtos / resolution_scale);
}

// Steps shared by both formatters: cut trailing groups of three zeros into
// the next unit while allowed, then group digits.
static int cut_thousands(char *text, int u, int u_limit)
{
    size_t n = strlen(text);
    // "5000000" in ns becomes "5" in ms, while "1500000" stops at "1500" in us. The test n > 3
    // keeps at least one character, so "0" is left alone.
    while (n > 3 && u < u_limit && strcmp(text + n - 3, "000") == 0) {
        n -= 3;
        text[n] = '\0';
        u++;
    }
    return u;
}

static void group_digits(char *text, size_t size)
{
    // The grouped text grows over its own source, so the digits are read from a copy.
    char digits[INT64_TEXT_SIZE + 8];
    snprintf(digits, sizeof digits, "%s", text);
    const char *d = digits;
    char *out = text;
    if (*d == '-')
        *out++ = *d++;
    size_t nd = strlen(d);
    if (strlen(digits) <= 3) {
        return;
    }
    for (size_t i = 0; i < nd && (size_t)(out - text) + 2 < size; i++) {
        *out++ = d[i];
        size_t left = nd - i - 1;
        // A comma goes in wherever a multiple of three digits remains: "-1234567" becomes
        // "-1,234,567".
        if (left > 0 && left % 3 == 0)
            *out++ = ',';
    }
    *out = '\0';
}

// One buffer for each formatter, so a result of time_to_string and one of time_to_string_user_unit
// can be used together, but not two results of the same function.
static char time_text[TIME_TEXT_SIZE];
static char time_text_user[TIME_TEXT_SIZE];

const char *time_to_string(tvrTime64T ticks, int flags)
{
    int u = time_resolution / 3;
    // Power of ten, in femtoseconds, of the unit being shown; compared with time_resolution
    // further down.
    int k = 3 * u;
    tvrTime64T v = ticks;
    // A resolution of 10 or 100 units needs converting: at 10 ns, 5 ticks become 50 ns. Otherwise
    // ticks already count the unit and stay exact by avoiding doubles.
    if (time_resolution % 3 != 0)
        v = int64_from_real(int64_to_real(ticks) * resolution_scale / time_unit_table[u].femtos);
    int64_to_string(time_text, v);
    if (flags & TIME_FMT_LARGEST_UNIT) {
        int nu = cut_thousands(time_text, u, TU_SEC);
        k += 3 * (nu - u);
        u = nu;
    }
    if (flags & TIME_FMT_GROUP)
        group_digits(time_text, sizeof time_text);
    // The suffix may be dropped only while the number still counts ticks. At 1 ns, 5000 cut to 5
    // keeps its " us", as a bare 5 would read as 5 ns.
    if ((flags & TIME_FMT_NO_UNIT) && k == time_resolution)
        return time_text;
    strncat(time_text, time_unit_table[u].suffix, sizeof time_text - strlen(time_text) - 1);
    return time_text;
}

const char *time_to_string_user_unit(tvrTime64T count, int flags)
{
    int u = user_time_unit;
    int64_to_string(time_text_user, count);
    if (flags & TIME_FMT_LARGEST_UNIT)
        u = cut_thousands(time_text_user, u, TU_SEC);
    if (flags & TIME_FMT_GROUP)
        group_digits(time_text_user, sizeof time_text_user);
    // Unlike time_to_string, this drops the suffix whatever unit was reached.
    if (flags & TIME_FMT_NO_UNIT)
        return time_text_user;
    strncat(time_text_user, time_unit_table[u].suffix,
            sizeof time_text_user - strlen(time_text_user) - 1);
    return time_text_user;
}

static bool is_unit_start(char c)
{
    // strchr also finds the terminating zero, so c is tested first.
    return c && strchr("fpnumsmh", c);
}

static bool is_unit_char(char c)
{
    return c && strchr("fspnumecihr", c);
}

// Scans a time text into digits, sign, fraction count and unit word.
// In lenient mode (user-unit parsing) characters that mean nothing are
// skipped instead of ending the scan. Returns the unit index, or -2 when
// the text is not a time.
static int scan_time_text(const char *text, bool lenient, int64_t *acc_out, int *sign_out,
                          int *fraction_out)
{
    uint64_t acc = 0;
    int sign = 1, n = 0;
    char word[6] = "";
    const char *p = text;
    if (*p == '{')
        p++;
    for (; *p; p++) {
        char c = *p;
        if (c == '-') {
            sign = -1;
        } else if (c >= '0' && c <= '9') {
            acc = acc * 10 + (uint64_t)(c - '0');
            // n is 0 before the decimal point, 1 at it, and grows with each digit after it. "1.25"
            // gives acc 125, n 3 and so two fraction digits.
            if (n != 0)
                n++;
        } else if (c == '.') {
            n = 1;
        } else if (c == ',' || (!lenient && (c == ' ' || c == '\t'))) {
            // separators
        } else if (is_unit_start(c)) {
            int w = 0;
            word[w++] = c;
            // The word holds at most five letters and the terminating zero. Any other character,
            // such as a closing brace, ends it.
            while (w < 5 && is_unit_char(p[w]))
                word[w] = p[w], w++;
            word[w] = '\0';
            break;
        } else if (!lenient) {
            break;
        }
    }
    // A number without a unit word is in the user time unit.
    int unit = user_time_unit;
    if (word[0]) {
        unit = time_unit_index(word);
        if (unit < 0)
            return -2;
    } else if (*p) {
        // A strict scan that stopped at a character with no meaning leaves p before the end of the
        // text.
        return -2;
    }
    *acc_out = (int64_t)acc;
    *sign_out = sign;
    *fraction_out = n > 0 ? n - 1 : 0;
    return unit;
}

// g is the count of result units in one unit of the text. A unit shorter
// than the result unit divides, truncating; when that ratio is not a whole
// number (minutes at a resolution of 100 sec) the quotient is taken from the
// exact lengths instead of a rounded divisor, which would be off.
static int finish_time(int64_t acc, int sign, int fractions, double unit_femtos,
                       double result_femtos, tvrTime64T *dest)
{
    double g = unit_femtos / result_femtos;
    double scale = 1;
    for (int i = 0; i < fractions; i++) {
        // The point was dropped from acc, so each fraction digit shrinks the unit tenfold. 1.25 us
        // in ns starts with g = 1000, ends at 10, and 125 * 10 gives 1250.
        g *= 0.1;
        scale *= 10;
    }
    tvrTime64T a = time64_make(acc);
    tvrTime64T r;
    // For g below 1: 1500 ps in ns has a divisor of 1000 and truncates to 1. Five minutes at 100
    // sec have g = 0.6, so the divisor 1.67 is not whole and the exact lengths give 3, where a
    // divisor rounded to 2 would give 2.
    double divisor = 1 / g;
    if (g >= 1)
        r = int64_from_real(int64_to_real(a) * g);
    else if (std::fabs(divisor - std::nearbyint(divisor)) <= divisor * 1e-9)
        r = int64_div(a, int64_from_real(divisor));
    else
        r = int64_from_real(std::trunc(int64_to_real(a) * unit_femtos / (result_femtos * scale)));
    if (sign < 0)
        r = int64_neg(r);
    *dest = r;
    // The sign is that of the stored count, so "-0" returns 1. The value 0 is left for the callers
    // to report a text that is not a time.
    return r.hi < 0 ? -1 : 1;
}

int time_parse(const char *text, tvrTime64T *dest)
{
    if (!text)
        return 0;
    int64_t acc;
    int sign, fractions;
    int unit = scan_time_text(text, false, &acc, &sign, &fractions);
    if (unit < 0)
        return 0;
    // The result is in ticks of the current resolution.
    return finish_time(acc, sign, fractions, time_unit_table[unit].femtos, resolution_scale, dest);
}

int time_parse_user_unit(const char *text, tvrTime64T *dest)
{
    if (!text)
        return 0;
    int64_t acc;
    int sign, fractions;
    // Lenient scan, with the result counted in the user unit: with ns selected, "2 us" gives 2000
    // at any resolution.
    int unit = scan_time_text(text, true, &acc, &sign, &fractions);
    if (unit < 0)
        return 0;
    return finish_time(acc, sign, fractions, time_unit_table[unit].femtos,
                       time_unit_table[user_time_unit].femtos, dest);
}

// Reads a real number and an optional unit from a longer text and moves *cursor behind them. On a
// return of 0 neither *cursor nor *dest has changed.
int time_parse_real_unit(const char **cursor, tvrTime64T *dest)
{
    if (!cursor || !*cursor)
        return 0;
    const char *start = skip_blanks(*cursor);
    if (*start == '{')
        start = skip_blanks(start + 1);
    const char *p = start;
    // This token only checks that a number comes next; the value is read again from start.
    const char *tok = cmd_scan_token(&p, 0);
    if (!tok || !(cc_is_digit(tok[0]) || (tok[0] == '-' && cc_is_digit(tok[1]))))
        return 0;
    char *after_number;
    double value = c_strtod_decimal(start, &after_number);
    const char *q = after_number;
    int unit = user_time_unit;
    // Stays right behind the number unless a known unit follows, so that a word which is not a
    // unit is left for the caller.
    const char *behind = after_number;
    const char *utok = cmd_scan_token(&q, 0);
    if (utok && is_unit_start(utok[0])) {
        int u = time_unit_index(utok);
        if (u >= 0) {
            unit = u;
            if (*q == '}')
                q++;
            behind = q;
        }
    }
    *cursor = behind;
    // Rounds to the nearest tick where time_parse truncates: 1500 ps at 1 ns gives 2 here and 1
    // there.
    tvrTime64T r = real_to_ticks(value, time_unit_table[unit].femtos);
    *dest = r;
    return r.hi < 0 ? -1 : 1;
}

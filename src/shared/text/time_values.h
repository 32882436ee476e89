// Simulation time values: 64-bit tick counts, the unit and resolution
// tables, the process-wide resolution and user time unit, text forms and
// parsing, and the 64-bit integer helpers they rest on.
//
// A time is a signed 64-bit count of resolution ticks, held as two 32-bit
// words, low word first (low unsigned, high signed), because compiled code
// and the built-in routine table pass it as that pair.
#pragma once
#include <cstdint>
#include <cstddef>

struct tvrTime64T {
    uint32_t lo;   // low word, unsigned
    int32_t  hi;   // high word, signed
};
static_assert(sizeof(tvrTime64T) == 8, "tvrTime64T is two 32-bit words");
static_assert(offsetof(tvrTime64T, lo) == 0, "low word first");
static_assert(offsetof(tvrTime64T, hi) == 4, "high word second");

// Build and take apart a time as a native 64-bit integer.
inline tvrTime64T time64_make(int64_t v)
{
    tvrTime64T t;
    t.lo = (uint32_t)(uint64_t)v;
    t.hi = (int32_t)((uint64_t)v >> 32);
    return t;
}
inline int64_t time64_value(tvrTime64T t)
{
    return (int64_t)(((uint64_t)(uint32_t)t.hi << 32) | t.lo);
}
inline uint64_t time64_uvalue(tvrTime64T t)
{
    return ((uint64_t)(uint32_t)t.hi << 32) | t.lo;
}

// ---------------------------------------------------------------- tables

enum time_unit {
    TU_FS = 0, TU_PS = 1, TU_NS = 2, TU_US = 3, TU_MS = 4,
    TU_SEC = 5, TU_MIN = 6, TU_HR = 7,
};
constexpr int TIME_UNIT_COUNT = 8;

struct time_unit_entry {
    const char *name;     // "fs" .. "hr"
    double      femtos;   // length in femtoseconds
    const char *suffix;   // " fs" .. " hr", appended to text forms
};
extern const time_unit_entry time_unit_table[TIME_UNIT_COUNT];

constexpr int RESOLUTION_COUNT = 18;   // 1fs .. 100sec
struct resolution_entry {
    const char *name;     // "1fs" .. "100sec"
    double      femtos;   // tick length, 10^index femtoseconds
};
extern const resolution_entry resolution_table[RESOLUTION_COUNT];

// ------------------------------------------------- process-wide settings

extern int    time_resolution;      // current resolution index, initially 6 (1ns)
extern double resolution_scale;     // tick length in femtoseconds, initially 1e6
extern int    default_resolution;   // index recorded by time_set_default_resolution
extern int    resolution_explicit;  // 1 after time_set_resolution, 0 after the default
extern int    user_time_unit;       // time_unit index, initially 2 (ns)

typedef void (*divide_error_fn)(const char *text);
extern divide_error_fn divide_error_hook;
// Writes the text and a newline to standard error.
void divide_error_default(const char *text);
void set_divide_error_hook(divide_error_fn fn);

// ------------------------------------------------- units and resolutions

// 0..7, or -1 for a name that is not a unit (case ignored).
int time_unit_index(const char *name);
// 0..17, or -1. "ns" means "1ns"; case ignored.
int resolution_lookup(const char *text);
// Negative means 6. Returns the index used.
int time_set_resolution(int index);
int time_set_default_resolution(int index);

// ------------------------------------------------------------ conversions

// Flags of the formatters.
enum {
    TIME_FMT_LARGEST_UNIT = 1,   // cut trailing 000 into the next larger unit
    TIME_FMT_GROUP        = 2,   // 1,234,567
    TIME_FMT_NO_UNIT      = 8,   // no unit when the value is in the resolution's unit
};
constexpr int TIME_TEXT_SIZE = 100;

tvrTime64T real_to_ticks(double value, double unit_femtos);
// Texts live in static buffers, overwritten by the next call of the same routine.
const char *time_to_string(tvrTime64T ticks, int flags);
const char *time_to_string_user_unit(tvrTime64T count, int flags);
// 1 when the result is >= 0, -1 when negative, 0 when the text is not a time
// (destination untouched).
int time_parse(const char *text, tvrTime64T *dest);
int time_parse_user_unit(const char *text, tvrTime64T *dest);
int time_parse_real_unit(const char **cursor, tvrTime64T *dest);

// ---------------------------------------------------- 64-bit helpers

tvrTime64T int64_from_real(double x);
double     int64_to_real(tvrTime64T v);
double     uint64_to_real(tvrTime64T v);
constexpr int INT64_TEXT_SIZE = 21;
// buf holds at least INT64_TEXT_SIZE characters.
char *int64_to_string(char *buf, tvrTime64T v);
char *uint64_to_string(char *buf, tvrTime64T v);

tvrTime64T int64_neg(tvrTime64T v);
tvrTime64T int64_abs(tvrTime64T v);
tvrTime64T int64_add(tvrTime64T a, tvrTime64T b);
tvrTime64T int64_sub(tvrTime64T a, tvrTime64T b);
tvrTime64T int64_mul(tvrTime64T a, tvrTime64T b);
tvrTime64T int64_div(tvrTime64T a, tvrTime64T b);
tvrTime64T int64_rem(tvrTime64T a, tvrTime64T b);
tvrTime64T int64_mod(tvrTime64T a, tvrTime64T b);
tvrTime64T uint64_div(tvrTime64T a, tvrTime64T b);
tvrTime64T uint64_mod(tvrTime64T a, tvrTime64T b);
// Signed comparison: -1, 0 or 1.
int        int64_compare(tvrTime64T a, tvrTime64T b);
tvrTime64T int64_scale(tvrTime64T v, double factor);

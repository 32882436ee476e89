/*
 * Pins down how time values are parsed, printed, scaled and divided, using tables of cases and
 * golden files with results from GHDL and Tcl. A time is a 64-bit count of ticks, and the length
 * of a tick comes from a process-wide resolution index, while a separate user unit gives the
 * meaning of bare numbers. Tests therefore set the resolution or user unit before they call a
 * parser or formatter, and the fixture puts these settings and the divide hook back before and
 * after each test. Parsers are given a target preset to an odd value, so a failed parse can be
 * seen to leave it untouched.
 */
#include "shared/text/time_values.h"
#include "text_golden.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <string>

namespace {

// Restores the process-wide settings each test changes.
struct TimeSettings : testing::Test {
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset()
    {
        // Index 6 is 1 ns. Setting the default also clears resolution_explicit, which a plain
        // time_set_resolution would leave at 1.
        time_set_default_resolution(6);
        user_time_unit = TU_NS;
        set_divide_error_hook(divide_error_default);
    }
};

tvrTime64T T(int64_t v) { return time64_make(v); }
int64_t V(tvrTime64T t) { return time64_value(t); }

int res(const char *name)
{
    int r = resolution_lookup(name);
    // A fatal ASSERT cannot be used in a function that returns a value, so an unknown name is
    // reported and -1 is still returned.
    EXPECT_GE(r, 0) << name;
    return r;
}

} // namespace

TEST_F(TimeSettings, UnitAndResolutionNames)
{
    // Unit names match in either case but only as a whole, so "s" and "nsx" are unknown.
    struct { const char *text; int unit; } units[] = {
        {"fs", 0}, {"ps", 1}, {"NS", 2}, {"us", 3}, {"Ms", 4}, {"sec", 5}, {"min", 6},
        {"hr", 7}, {"s", -1}, {"xs", -1}, {"", -1}, {"nsx", -1},
    };
    for (auto &u : units)
        EXPECT_EQ(time_unit_index(u.text), u.unit) << u.text;

    // Each unit has three entries, for 1, 10 and 100, and a bare unit means 1: ps is 3, so 100PS
    // is 3 + 2 = 5. The last is 100sec at 17; minutes have no entry.
    struct { const char *text; int index; } rows[] = {
        {"ps", 3}, {"100PS", 5}, {"1min", -1}, {"1fs", 0}, {"100sec", 17}, {"sec", 15},
        {"10ns", 7}, {"ns", 6}, {"2ns", -1}, {"", -1},
    };
    for (auto &r : rows)
        EXPECT_EQ(resolution_lookup(r.text), r.index) << r.text;
    EXPECT_EQ(resolution_lookup(std::string(99, 'n').c_str()), -1);

    // A negative index yields 6, the value set by reset, yet still marks the resolution as
    // explicit.
    EXPECT_EQ(time_set_resolution(-3), 6);
    EXPECT_EQ(resolution_explicit, 1);
    EXPECT_EQ(time_set_resolution(3), 3);
    // The scale is the tick length in femtoseconds, 10 to the power of the index.
    EXPECT_DOUBLE_EQ(resolution_scale, 1e3);
    // A new default takes effect at once, even over an explicit resolution, and clears the
    // explicit mark.
    EXPECT_EQ(time_set_default_resolution(9), 9);
    EXPECT_EQ(default_resolution, 9);
    EXPECT_EQ(resolution_explicit, 0);
    EXPECT_DOUBLE_EQ(resolution_scale, 1e9);
}

TEST_F(TimeSettings, FormatTickCounts)
{
    // Flag 1 moves to larger units while the count divides by 1000, stopping at sec: 1234000 ns
    // becomes 1234 us, and 60 sec does not become 1 min. Flag 2 groups digits by commas. Flag 8
    // drops the unit, but only where the number is still in plain ticks: 5 at 10ps prints as 50
    // ps, and 5000 at 1ns with flags 9 as 5 us.
    struct Row { const char *res; int64_t count; int flags; const char *text; };
    const Row rows[] = {
        {"1ns", 1234000, 1, "1234 us"},
        {"1ns", 1234000, 3, "1,234 us"},
        {"1ns", 5, 8, "5"},
        {"1ns", 5, 0, "5 ns"},
        {"1ns", 5000, 9, "5 us"},
        {"10ps", 5, 0, "50 ps"},
        {"10ps", 5, 8, "50 ps"},
        {"100ps", 15, 1, "1500 ps"},
        {"100ps", 10, 1, "1 ns"},
        {"1fs", 60000000000000000, 1, "60 sec"},
        {"1fs", 60000000000000000, 3, "60 sec"},
        {"1ns", -1234567, 2, "-1,234,567 ns"},
        {"1ns", -123, 2, "-123 ns"},
        {"1ns", 1234, 2, "1,234 ns"},
        {"1ns", 123456, 2, "123,456 ns"},
        {"1ns", -1000, 1, "-1 us"},
        {"1ns", 0, 1, "0 ns"},
        {"1fs", 1000, 1, "1 ps"},
        {"1ps", 1000000000000000, 1, "1000 sec"},
        {"1sec", 7, 8, "7"},
        {"10sec", 7, 8, "70 sec"},
        {"100sec", 3, 1, "300 sec"},
        {"1us", 2000, 1, "2 ms"},
        {"1ms", 2000, 1, "2 sec"},
        {"1fs", INT64_MAX, 0, "9223372036854775807 fs"},
        {"1fs", INT64_MIN, 2, "-9,223,372,036,854,775,808 fs"},
    };
    for (const Row &r : rows) {
        time_set_resolution(res(r.res));
        EXPECT_EQ(std::string(time_to_string(T(r.count), r.flags)), r.text)
            << r.res << " " << r.count << " flags " << r.flags;
    }
}

// Every resolution prints a count of one tick as its own text, and a count
// that parses back gives the same ticks.
TEST_F(TimeSettings, EveryResolutionRoundTrips)
{
    for (int i = 0; i < RESOLUTION_COUNT; i++) {
        time_set_resolution(i);
        std::string one = time_to_string(T(1), 0);
        std::string expect = resolution_table[i].name;
        // Table names join number and unit, as in 10ps, while printed times put a blank between
        // them, so the name is split at its first non-digit.
        size_t digits = expect.find_first_not_of("0123456789");
        EXPECT_EQ(one, expect.substr(0, digits) + " " + expect.substr(digits)) << i;
        const int64_t counts[] = {0, 1, 7, 1000, 123456789, -42};
        for (int64_t c : counts) {
            std::string text = time_to_string(T(c), 0);
            // The preset differs from all the counts, so a parse that stored nothing would show
            // up, even for a count of 0.
            tvrTime64T back = T(-999);
            int sign = time_parse(text.c_str(), &back);
            // The return value carries the sign: -1 for negative, 1 for zero or positive, and 0 is
            // kept for failure.
            EXPECT_EQ(sign, c < 0 ? -1 : 1) << text;
            EXPECT_EQ(V(back), c) << resolution_table[i].name << " " << text;
        }
    }
}

// A whole count of every unit at every resolution: the ticks are the
// unit's length over the tick's length, in exact integer arithmetic, and
// a unit shorter than a tick truncates toward zero.
TEST_F(TimeSettings, EveryUnitAtEveryResolution)
{
    const unsigned long long unit_fs[TIME_UNIT_COUNT] = {
        1ull, 1000ull, 1000000ull, 1000000000ull, 1000000000000ull, 1000000000000000ull,
        60000000000000000ull, 3600000000000000000ull,
    };
    const char *unit_names[TIME_UNIT_COUNT] = {"fs", "ps", "ns", "us", "ms", "sec", "min", "hr"};
    for (int r = 0; r < RESOLUTION_COUNT; r++) {
        time_set_resolution(r);
        // The tick length in femtoseconds is 10 to the power of r, at most 10^17 for 100 sec.
        unsigned long long tick = 1;
        for (int i = 0; i < r; i++)
            tick *= 10;
        for (int u = 0; u < TIME_UNIT_COUNT; u++) {
            for (long long n : {1ll, 7ll, -3ll}) {
                std::string text = std::to_string(n) + " " + unit_names[u];
                unsigned long long mag = (unsigned long long)(n < 0 ? -n : n);
                // When the unit is at least a tick long, it is an exact multiple of the tick and
                // is divided first. Otherwise the product comes first to keep the part that
                // matters: 7 min at 100 sec is 7 * 6e16 / 1e17 = 4, where dividing first would
                // give 0.
                long long expect = (long long)(unit_fs[u] >= tick ? mag * (unit_fs[u] / tick)
                                                                   : mag * unit_fs[u] / tick);
                if (n < 0)
                    expect = -expect;
                // Skips counts that come near or pass the signed 64-bit limit. At 1 fs an hour is
                // 3.6e18 ticks, so 1 hr is tested, but 7 hr and -3 hr are not. The unsigned
                // product above may have wrapped by then, which is harmless because it goes
                // unused.
                if (unit_fs[u] / tick > 9000000000000000000ull / mag)
                    continue;
                tvrTime64T t;
                EXPECT_NE(time_parse(text.c_str(), &t), 0) << text;
                EXPECT_EQ(V(t), expect) << resolution_table[r].name << " " << text;
            }
        }
    }
}

TEST_F(TimeSettings, ParseTimeTexts)
{
    // A bare number is in the user unit, so 10 with TU_US at 1ps gives 10000000 ticks. Unit names
    // are case-sensitive here, unlike in time_unit_index, and braces are accepted only around a
    // number with a unit. Empty text succeeds as 0, text after the unit is ignored, and fractions
    // of a tick are cut: 1.25 ns at 100ps is 12.5, stored as 12. A return of 0 leaves the target
    // at -7.
    struct Row { const char *res; int user; const char *text; int ret; int64_t ticks; };
    const Row rows[] = {
        {"1ps", TU_NS, "1.5 ns", 1, 1500},
        {"1ns", TU_NS, "1.5 ps", 1, 0},
        {"1ns", TU_NS, "10", 1, 10},
        {"1ps", TU_NS, "10", 1, 10000},
        {"1ps", TU_US, "10", 1, 10000000},
        {"1ns", TU_NS, "10 xs", 0, -7},
        {"1ns", TU_NS, "10 NS", 0, -7},
        {"1ns", TU_NS, "1,000 ns", 1, 1000},
        {"1ns", TU_NS, "{5}", 0, -7},
        {"1ns", TU_NS, "{5 ns}", 1, 5},
        {"1ns", TU_NS, "-5 ns", -1, -5},
        {"1ns", TU_NS, "5 msec", 0, -7},
        {"1ns", TU_NS, "2 sec", 1, 2000000000},
        {"1ns", TU_NS, "1 min", 1, 60000000000},
        {"1ns", TU_NS, "1 hr", 1, 3600000000000},
        {"1fs", TU_NS, "0.25 ps", 1, 250},
        {"10ns", TU_NS, "15 ns", 1, 1},
        {"100ps", TU_NS, "1.25 ns", 1, 12},
        {"1ns", TU_NS, "", 1, 0},
        {"1ns", TU_NS, "5 ns extra", 1, 5},
        {"1ns", TU_NS, "abc", 0, -7},
        // Minutes and hours at a resolution of 100 sec: 4.2 and 9 ticks.
        {"100sec", TU_NS, "7 min", 1, 4},
        {"100sec", TU_NS, "0.25 hr", 1, 9},
        {"100sec", TU_NS, "-7 min", -1, -4},
    };
    for (const Row &r : rows) {
        time_set_resolution(res(r.res));
        user_time_unit = r.user;
        tvrTime64T t = T(-7);
        EXPECT_EQ(time_parse(r.text, &t), r.ret) << r.res << " '" << r.text << "'";
        EXPECT_EQ(V(t), r.ticks) << r.res << " '" << r.text << "'";
    }
}

TEST_F(TimeSettings, UserUnitParseAndFormat)
{
    // The count is in user units and does not depend on the resolution, which stays at 1 ns: 1.5
    // ns with TU_PS is 1500, and 500 ps with TU_NS is cut to 0. This parser takes NS and {7},
    // which time_parse refuses.
    struct Row { int user; const char *text; int ret; int64_t count; };
    const Row rows[] = {
        {TU_NS, "10 ?ns", 1, 10},
        {TU_NS, "1 us", 1, 1000},
        {TU_NS, "500 ps", 1, 0},
        {TU_PS, "1.5 ns", 1, 1500},
        {TU_NS, "10 NS", 1, 10},
        {TU_NS, "3 qs", 0, -7},
        {TU_NS, "{7}", 1, 7},
        {TU_US, "2 ms", 1, 2000},
        {TU_NS, "-3", -1, -3},
    };
    for (const Row &r : rows) {
        user_time_unit = r.user;
        tvrTime64T t = T(-7);
        EXPECT_EQ(time_parse_user_unit(r.text, &t), r.ret) << r.text;
        EXPECT_EQ(V(t), r.count) << r.text;
    }

    // Reduction starts from the user unit and ends at sec. Minutes are left alone, so 3000 min is
    // not turned into 50 hr.
    struct Fmt { int user; int64_t count; int flags; const char *text; };
    const Fmt fmts[] = {
        {TU_NS, 1500, 1, "1500 ns"},
        {TU_NS, 2000, 1, "2 us"},
        {TU_NS, 5000000000000, 1, "5000 sec"},
        {TU_NS, 5, 8, "5"},
        {TU_NS, 5000, 9, "5"},
        {TU_MIN, 3000, 1, "3000 min"},
        {TU_NS, -1, 1, "-1 ns"},
        {TU_PS, 1234567, 3, "1,234,567 ps"},
    };
    for (const Fmt &f : fmts) {
        user_time_unit = f.user;
        EXPECT_EQ(std::string(time_to_string_user_unit(T(f.count), f.flags)), f.text) << f.count;
    }
}

TEST_F(TimeSettings, ParseRealWithUnit)
{
    // The last column is where the cursor must stop. After a unit, the following blanks are
    // skipped too; after a closing brace they are not. When no known unit follows, the cursor
    // stays right behind the number, and on failure it does not move.
    struct Row { const char *res; const char *text; int ret; int64_t ticks; const char *rest; };
    const Row rows[] = {
        {"1ps", "1.5 ns rest", 1, 1500, "rest"},
        {"1ps", "1.5ns", 1, 1500, ""},
        {"1ps", "{2.5 ns} x", 1, 2500, " x"},
        {"1ns", "3 x", 1, 3, " x"},
        {"1ns", "-2 us", -1, -2000, ""},
        {"1ns", "1e3 ps", 1, 1, ""},
        {"1ns", "abc", 0, -7, "abc"},
        {"1ns", "- 5", 0, -7, "- 5"},
        // Decimal syntax only: a hexadecimal form is a zero and other text.
        {"1ns", "0x10 ns", 1, 0, "x10 ns"},
    };
    for (const Row &r : rows) {
        time_set_resolution(res(r.res));
        const char *cursor = r.text;
        tvrTime64T t = T(-7);
        EXPECT_EQ(time_parse_real_unit(&cursor, &t), r.ret) << r.text;
        EXPECT_EQ(V(t), r.ticks) << r.text;
        EXPECT_STREQ(cursor, r.rest) << r.text;
    }
}

TEST_F(TimeSettings, SignedDivisionRules)
{
    // The quotient truncates toward zero, rem takes the sign of the dividend and mod that of the
    // divisor. For -7 and 3 that is -2, -1 and -1 + 3 = 2. INT64_MIN / -1 would be 2^63, which
    // does not fit, and must wrap to INT64_MIN; the built-in division is undefined there.
    struct Row { int64_t a, b, div, rem, mod; };
    const Row rows[] = {
        {-7, 3, -2, -1, 2}, {7, -3, -2, 1, -2}, {7, 3, 2, 1, 1}, {-7, -3, 2, -1, -1},
        {INT64_MIN, 1, INT64_MIN, 0, 0}, {INT64_MIN, -1, INT64_MIN, 0, 0},
        {INT64_MAX, INT64_MIN, 0, INT64_MAX, -1}, {INT64_MIN, INT64_MAX, -1, -1, INT64_MAX - 1},
        {0, 5, 0, 0, 0},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(V(int64_div(T(r.a), T(r.b))), r.div) << r.a << " / " << r.b;
        EXPECT_EQ(V(int64_rem(T(r.a), T(r.b))), r.rem) << r.a << " rem " << r.b;
        EXPECT_EQ(V(int64_mod(T(r.a), T(r.b))), r.mod) << r.a << " mod " << r.b;
    }
    // As an unsigned value, -1 is 2^64 - 1, so these fail if the division treats its operands as
    // signed.
    EXPECT_EQ((uint64_t)V(uint64_div(T(-1), T(3))), 0xFFFFFFFFFFFFFFFFull / 3);
    EXPECT_EQ(V(uint64_mod(T(-1), T(10))), (int64_t)(0xFFFFFFFFFFFFFFFFull % 10));
}

// The quotient, remainder and modulus of TIME values from GHDL.
TEST_F(TimeSettings, DivisionMatchesVhdl)
{
    auto rows = golden_rows("vhdl_time_division.golden");
    ASSERT_GE(rows.size(), 10u);
    for (auto &r : rows) {
        ASSERT_EQ(r.size(), 8u);
        int64_t a = std::strtoll(r[0].c_str(), nullptr, 10);
        int64_t b = std::strtoll(r[1].c_str(), nullptr, 10);
        // Columns 2, 4 and 6 hold the quotient, remainder and modulus; the columns between them
        // are not read.
        EXPECT_EQ(V(int64_div(T(a), T(b))), std::strtoll(r[2].c_str(), nullptr, 10)) << a << "/" << b;
        EXPECT_EQ(V(int64_rem(T(a), T(b))), std::strtoll(r[4].c_str(), nullptr, 10)) << a << " rem " << b;
        EXPECT_EQ(V(int64_mod(T(a), T(b))), std::strtoll(r[6].c_str(), nullptr, 10)) << a << " mod " << b;
    }
}

// TIME'IMAGE at 1fs is the count and the unit, as time_to_string without
// flags; TIME'VALUE divided by the resolution is what time_parse gives.
TEST_F(TimeSettings, TextFormsMatchVhdl)
{
    auto images = golden_rows("vhdl_time_image.golden");
    ASSERT_GE(images.size(), 5u);
    // At index 0 a tick is 1 fs, so the count in the file can be used as ticks directly.
    time_set_resolution(0);
    for (auto &r : images) {
        ASSERT_EQ(r.size(), 4u);
        int64_t c = std::strtoll(r[1].c_str(), nullptr, 10);
        EXPECT_EQ(std::string(time_to_string(T(c), 0)), r[2] + " " + r[3]);
    }
    auto values = golden_rows("vhdl_time_value.golden");
    ASSERT_GE(values.size(), 10u);
    for (auto &r : values) {
        ASSERT_EQ(r.size(), 3u);
        time_set_resolution(res(r[0].c_str()));
        std::string text = r[1];
        // The golden text has underscores where time_parse expects blanks.
        for (char &ch : text)
            if (ch == '_')
                ch = ' ';
        tvrTime64T t = T(-7);
        EXPECT_NE(time_parse(text.c_str(), &t), 0) << text;
        EXPECT_EQ(V(t), std::strtoll(r[2].c_str(), nullptr, 10)) << r[0] << " " << text;
    }
}

// Products, sums and comparisons of wide integers from Tcl's own
// arbitrary-precision arithmetic.
TEST_F(TimeSettings, ArithmeticMatchesTclWideIntegers)
{
    auto rows = golden_rows("tcl_wide_integers.golden");
    ASSERT_GE(rows.size(), 100u);
    for (auto &r : rows) {
        ASSERT_EQ(r.size(), 11u);
        tvrTime64T a = T(std::strtoll(r[0].c_str(), nullptr, 10));
        tvrTime64T b = T(std::strtoll(r[1].c_str(), nullptr, 10));
        int c = int64_compare(a, b);
        std::string what = r[0] + " " + r[1];
        // Each flag is compared in both directions, so a wrong true fails as well as a wrong
        // false. Only the sign of int64_compare matters, not its size.
        EXPECT_EQ(c < 0, r[2] == "1") << what;
        EXPECT_EQ(c > 0, r[3] == "1") << what;
        EXPECT_EQ(c == 0, r[4] == "1") << what;
        EXPECT_EQ(V(int64_mul(a, b)), std::strtoll(r[8].c_str(), nullptr, 10)) << what;
        EXPECT_EQ(V(int64_add(a, b)), std::strtoll(r[9].c_str(), nullptr, 10)) << what;
        EXPECT_EQ(V(int64_sub(a, b)), std::strtoll(r[10].c_str(), nullptr, 10)) << what;
    }
}

// The hook is a plain function that receives nothing but the text, so what it records goes into a
// static string. Appending lets the test count the calls.
static std::string hook_text;
static void record_hook(const char *text) { hook_text += text; }

TEST_F(TimeSettings, ZeroDivisorCallsHookAndGivesDefinedResults)
{
    set_divide_error_hook(record_hook);
    hook_text.clear();
    // Division by zero gives a quotient of 0 and hands back the dividend as remainder and modulus,
    // so a = b * q + r still holds.
    EXPECT_EQ(V(int64_div(T(9), T(0))), 0);
    EXPECT_EQ(V(int64_rem(T(9), T(0))), 9);
    EXPECT_EQ(V(int64_mod(T(-9), T(0))), -9);
    EXPECT_EQ(V(uint64_div(T(9), T(0))), 0);
    EXPECT_EQ(V(uint64_mod(T(9), T(0))), 9);
    // Five calls with 21 characters each make 105. The text comes without a newline; the default
    // hook adds it on stderr.
    EXPECT_EQ(hook_text, std::string(5 * 21, ' ').replace(0, 105, "Divide by zero error.Divide by zero error.Divide by zero error.Divide by zero error.Divide by zero error."));

    set_divide_error_hook(divide_error_default);
    testing::internal::CaptureStderr();
    int64_div(T(1), T(0));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Divide by zero error.\n");
}

TEST_F(TimeSettings, RealConversionsAndScaling)
{
    // Halves round away from zero, and values out of range saturate at the 64-bit limits instead
    // of wrapping.
    struct { double x; int64_t v; } reals[] = {
        {2.5, 3}, {-2.5, -3}, {0.49, 0}, {-0.5, -1}, {4294967296.5, 4294967297},
        {-4294967296.4, -4294967296}, {1e18, 1000000000000000000}, {0.0, 0},
        {1e30, INT64_MAX}, {-1e30, INT64_MIN},
    };
    for (auto &r : reals)
        EXPECT_EQ(V(int64_from_real(r.x)), r.v) << r.x;
    EXPECT_DOUBLE_EQ(int64_to_real(T(-4294967296)), -4294967296.0);
    EXPECT_DOUBLE_EQ(uint64_to_real(T(-1)), 18446744073709551615.0);

    // The longest texts used here have 20 characters, so the buffer needs room for at least 21
    // with the terminator.
    char buf[INT64_TEXT_SIZE];
    EXPECT_STREQ(int64_to_string(buf, T(INT64_MIN)), "-9223372036854775808");
    EXPECT_STREQ(uint64_to_string(buf, T(-1)), "18446744073709551615");
    EXPECT_STREQ(uint64_to_string(buf, T((1ll << 50) + 1)), "1125899906842625");
    EXPECT_STREQ(uint64_to_string(buf, T((1ll << 50) - 1)), "1125899906842623");
    EXPECT_EQ(V(int64_abs(T(-5))), 5);
    // The magnitude 2^63 has no positive 64-bit form, so negation wraps back to the same value.
    EXPECT_EQ(V(int64_neg(T(INT64_MIN))), INT64_MIN);

    // Unlike int64_from_real, scaling cuts the fraction. The values above 2^32 check that both
    // halves of the number take part: (2^40 + 3) * 3 must keep its low bits.
    struct { int64_t v; double f; int64_t r; } scales[] = {
        {1000, 1.5, 1500}, {1000, 0.5, 500}, {3, 2.0, 6}, {10, -1.5, -15},
        {1ll << 40, 0.5, 1ll << 39}, {(1ll << 40) + 3, 3.0, 3 * ((1ll << 40) + 3)},
        {-(1ll << 33), 0.25, -(1ll << 31)}, {1000000000000, 1.25, 1250000000000},
        // The fraction is truncated, and 1.001 is a little below 1.001.
        {1000000000000, 1.001, 1000999999999},
        {7, 0.0, 0},
    };
    for (auto &s : scales)
        EXPECT_EQ(V(int64_scale(T(s.v), s.f)), s.r) << s.v << " * " << s.f;

    // At 1 ps per tick, 1.5 ns is 1.5e6 fs / 1e3 = 1500 ticks, and 0.0015 us is the same length.
    time_set_resolution(3);
    EXPECT_EQ(V(real_to_ticks(1.5, time_unit_table[TU_NS].femtos)), 1500);
    EXPECT_EQ(V(real_to_ticks(0.0015, time_unit_table[TU_US].femtos)), 1500);
}

// Hand-written cases of the numeric built-ins: the paths the package bodies
// cannot compute (negative NATURALs, division by zero, too-large integer
// conversions), the no-warnings switches, the result descriptors and the
// agreement of the bit-array path with the 64-bit path.
#include <gtest/gtest.h>

#include <cstring>

#include "numeric_fixture.h"

using namespace numtest;

// The one list that the report hook fills and the tests read. It keeps growing until someone
// clears it, so a test clears it before each run it means to examine, and copies it first if two
// runs are to be compared.
std::vector<report> &numtest::reports()
{
    static std::vector<report> r;
    return r;
}

// The report hook records instead of writing.
int rt_report(int severity, const char *fmt, ...)
{
    char text[REPORT_BUFFER_SIZE];
    va_list ap;
    va_start(ap, fmt);
    format_bounded(text, sizeof text, fmt, ap);
    va_end(ap);
    reports().push_back({ severity, text });
    return 0;
}

namespace {

const int W = SEV_WARNING, E = SEV_ERROR, F = SEV_FAILURE;

// Runs each case twice, once with the direction flag off and once with it on, and expects the same
// result and the same messages both times. The line member of the cases is not read here, which is
// why the tables give 0 for it.
void run_table(const std::vector<num_case> &cases)
{
    for (const num_case &c : cases) {
        for (bool asc : { false, true }) {
            reports().clear();
            std::string why;
            std::string got = run_case(c, asc, &why);
            std::string expected = c.result;
            // The expected vector is written with quotes and run_case returns bare elements. A
            // null vector, written as two quotes, becomes the empty string; "true" or a number has
            // no quotes and passes through unchanged.
            if (expected.size() >= 2 && expected[0] == '"')
                expected = expected.substr(1, expected.size() - 2);
            std::string args;
            for (const std::string &a : c.args)
                args += " " + a;
            EXPECT_EQ(why, "") << c.routine;
            EXPECT_EQ(got, expected) << c.routine << args;
            EXPECT_EQ(reports(), c.reports) << c.routine << args << "\n  got" << describe(reports());
        }
    }
}

std::string rep(char c, int n) { return std::string(n, c); }
// The prefix selects the element type of the operand: u for STD_ULOGIC elements and b for BIT
// elements, which also decides the package named in the messages. Expected results carry no prefix
// and are built with q.
std::string u(const std::string &v) { return "u\"" + v + "\""; }
std::string b(const std::string &v) { return "b\"" + v + "\""; }
std::string q(const std::string &v) { return "\"" + v + "\""; }

// Puts both switches back to 0 when it goes out of scope, so a test that ends early cannot leave
// the warnings off for the tests that run after it.
struct switches_off {
    ~switches_off()
    {
        numstd_set_no_warnings(0);
        stdarith_set_no_warnings(0);
    }
};

} // namespace

// Results the package bodies define, checked on small operands.
TEST(NumericStd, ArithmeticAndComparisonBasics)
{
    // A product is as long as both operands together, so -8 times -8 is 64 in 8 elements. A
    // quotient keeps the length of the dividend, so -8 / -1 = 8 wraps to 1000. With -7 and 3 the
    // two remainders differ: "rem" takes the sign of the dividend and gives -1 (1111), "mod" takes
    // the sign of the divisor and gives 2 (0010).
    run_table({
        { 0, "numstd_plus_uuu", { u("1111"), u("0001") }, q("0000"), {} },
        { 0, "numstd_plus_uuu", { u("1X11"), u("0001") }, q("XXXX"), {} },
        { 0, "numstd_plus_uuu", { u(""), u("0001") }, q(""), {} },
        { 0, "numstd_plus_uuu", { b("1111"), b("0001") }, q("0000"), {} },
        { 0, "numstd_mult_sss", { u("1000"), u("1000") }, q("01000000"), {} },
        { 0, "numstd_div_sss", { u("1000"), u("1111") }, q("1000"), {} },
        { 0, "numstd_rem_sss", { u("1001"), u("0011") }, q("1111"), {} },
        { 0, "numstd_mod_sss", { u("1001"), u("0011") }, q("0010"), {} },
        { 0, "numstd_gt_uu", { u(""), u("0101") }, "false",
          { { W, "NUMERIC_STD.\">\": null argument detected, returning FALSE" } } },
        { 0, "numstd_gt_uu", { b(""), b("0101") }, "false",
          { { W, "NUMERIC_BIT.\">\": null argument detected, returning FALSE" } } },
        { 0, "numstd_neq_uu", { u("01X1"), u("0101") }, "true",
          { { W, "NUMERIC_STD.\"/=\": metavalue detected, returning TRUE" } } },
        { 0, "numstd_neq_uu", { u(""), u("0101") }, "false",
          { { W, "NUMERIC_STD.\"/=\": null argument detected, returning FALSE" } } },
        // 100 needs 7 bits: compared as 0 against it, without conversion.
        { 0, "numstd_gt_un", { u("0101"), "100" }, "false", {} },
        { 0, "numstd_lt_un", { u("0101"), "100" }, "true", {} },
        { 0, "numstd_neq_un", { u("0101"), "100" }, "true", {} },
        { 0, "numstd_gt_si", { u("0101"), "-100" }, "true", {} },
    });
}

// Negative NATURALs, division by zero and out-of-range conversions: the
// reports the package bodies cannot give.
TEST(NumericStd, ErrorsAndFailures)
{
    // A negative NATURAL counts as its value plus 2**32. So -3 is 4294967293: 7 rem that value
    // stays 7, and that value mod 7 is 1. In the same way 5 is not greater than -1, while -1 as
    // the left operand is greater than 5. For TO_INTEGER, numstd_conv_integer_un already fails at
    // 32 elements where the un2 form accepts them, and the 42-element operand ending in 101 still
    // gives its low 32 bits, 5.
    run_table({
        { 0, "numstd_gt_un", { u("0101"), "-1" }, "false",
          { { E, "numstd_gt_un: natural arg value is negative, -1" } } },
        // Scalar-left comparisons run as the mirrored form and name it; "/="
        // runs as "=" and names it.
        { 0, "numstd_gt_nu", { "-1", u("0101") }, "true",
          { { E, "numstd_lt_un: natural arg value is negative, -1" } } },
        { 0, "numstd_lte_nu", { "-1", u("01X1") }, "false",
          { { E, "numstd_gte_un: natural arg value is negative, -1" },
            { W, "NUMERIC_STD.\">=\": metavalue detected, returning FALSE" } } },
        { 0, "numstd_gt_nu", { "3", u("") }, "false",
          { { W, "NUMERIC_STD.\">\": null argument detected, returning FALSE" } } },
        { 0, "numstd_neq_un", { u("0101"), "-2" }, "true",
          { { E, "numstd_eq_un: natural arg value is negative, -2" } } },
        { 0, "numstd_neq_nu", { "-2", u("0101") }, "true",
          { { E, "numstd_eq_un: natural arg value is negative, -2" } } },
        // The negative value goes on as its 32-bit pattern.
        { 0, "numstd_plus_unu", { u("0000"), "-1" }, q("1111"),
          { { E, "numstd_plus_unu: natural arg value is negative, -1" },
            { W, "NUMERIC_STD.TO_UNSIGNED: vector truncated" } } },
        { 0, "numstd_rem_unu", { u("0111"), "-3" }, q("0111"),
          { { E, "numstd_rem_unu: natural arg value is negative, -3" } } },
        { 0, "numstd_mod_nuu", { "-3", u("0111") }, q("0001"),
          { { E, "numstd_mod_nuu: natural arg value is negative, -3" } } },
        { 0, "numstd_conv_unsigned_nu", { "-1", "4" }, q("1111"),
          { { E, "numstd_conv_unsigned_nu: natural arg value is negative, -1" },
            { W, "NUMERIC_STD.TO_UNSIGNED: vector truncated" } } },
        { 0, "numbit_conv_unsigned_nu", { "-1", "4" }, q("1111"),
          { { E, "numbit_conv_unsigned_nu: natural arg value is negative, -1" },
            { W, "NUMERIC_BIT.TO_UNSIGNED: vector truncated" } } },
        // Division by zero: reported, result of the defined length, all 'X'.
        { 0, "numstd_div_uuu", { u("0110"), u("0000") }, q("XXXX"), { { E, "DIV, MOD, or REM by zero" } } },
        { 0, "numstd_rem_sss", { u("0110"), u("LL0") }, q("XXX"), { { E, "DIV, MOD, or REM by zero" } } },
        { 0, "numstd_mod_unu", { u("0110"), "0" }, q("XXXX"), { { E, "DIV, MOD, or REM by zero" } } },
        { 0, "numstd_div_uuu", { u(rep('1', 80)), u(rep('0', 70)) }, q(rep('X', 80)),
          { { E, "DIV, MOD, or REM by zero" } } },
        // A NATURAL wider than the divisor: the remainder at the divisor's length.
        { 0, "numstd_rem_nuu", { "100", u("0011") }, q("0001"), {} },
        { 0, "numstd_mod_iss", { "-100", u("0011") }, q("0010"), {} },
        // TO_INTEGER
        { 0, "numstd_conv_integer_un", { u("1X0X") }, "0",
          { { W, "NUMERIC_STD.TO_INTEGER: metavalue detected, returning 0" },
            { W, "NUMERIC_STD.TO_INTEGER: metavalue detected, returning 0" } } },
        { 0, "numstd_conv_integer_un", { u("0" + rep('0', 30) + "1") }, "1", { { F, "ARG is too large in TO_INTEGER." } } },
        { 0, "numstd_conv_integer_un", { u("1" + rep('0', 38) + "101") }, "5", { { F, "ARG is too large in TO_INTEGER." } } },
        { 0, "numstd_conv_integer_un2", { u("0" + rep('1', 31)) }, "2147483647", {} },
        { 0, "numstd_conv_integer_un2", { u("1" + rep('0', 30) + "1") }, "-2147483647",
          { { W, "TO_INTEGER(UNSIGNED) is 32 bits and MSB is not zero." } } },
        { 0, "numstd_conv_integer_un2", { u(rep('0', 33)) }, "0", { { F, "ARG is too large in TO_INTEGER." } } },
        { 0, "numstd_conv_integer_si", { u("1" + rep('1', 31)) }, "-1", {} },
        { 0, "numstd_conv_integer_si", { u(rep('1', 33)) }, "-1", { { F, "ARG is too large in TO_INTEGER." } } },
        { 0, "numstd_conv_integer_si", { b("") }, "0", { { W, "NUMERIC_BIT.\"to_integer\": null detected, returning 0" } } },
    });
}

TEST(NumericStd, ResizeConversionsMatchAndTo01)
{
    // Shortening a SIGNED keeps the sign element and the rightmost rest, so 1X01 cut to 2 gives
    // 11, while an UNSIGNED keeps just the rightmost elements and gives 01. A negative size gives
    // a null vector. In the last case the scalar 7 is the element code of 'H', and a single
    // metavalue in the operand makes every element of the result that code.
    run_table({
        { 0, "numstd_resize_sns", { u("1X01"), "6" }, q("111X01"), {} },
        { 0, "numstd_resize_sns", { u("1X01"), "2" }, q("11"), {} },
        { 0, "numstd_resize_unu", { u("1X01"), "2" }, q("01"), {} },
        { 0, "numstd_resize_unu", { u(""), "3" }, q("000"), {} },
        { 0, "numstd_resize_unu", { u("01"), "-3" }, q(""), {} },
        { 0, "numstd_conv_signed_is", { "-2", "-1" }, q(""), {} },
        { 0, "numbit_conv_signed_is", { "-2", "3" }, q("110"), {} },
        { 0, "numstd_match_xx", { "'-'", "'U'" }, "true", {} },
        { 0, "numstd_match_xx", { "'L'", "'0'" }, "true", {} },
        { 0, "numstd_match_xx", { "'X'", "'X'" }, "false", {} },
        { 0, "numstd_array_match_1164", { u("01"), u("010") }, "false",
          { { W, "NUMERIC_STD.STD_MATCH: L'length /= R'length, returning FALSE" } } },
        { 0, "numstd_array_match_1164", { u(""), u("010") }, "false",
          { { W, "NUMERIC_STD.STD_MATCH: null detected, returning FALSE" } } },
        { 0, "numstd_to01_ss", { u(""), "1" }, q(""), { { W, "NUMERIC_STD.TO_01: null detected, returning NAS" } } },
        { 0, "numstd_to01_uu", { u("LH1Z"), "7" }, q("HHHH"), {} },
    });
}

// The result descriptor: (length-1 downto 0), or (0 downto 1) when null,
// with the element type of the package in use.
TEST(NumericStd, ResultDescriptors)
{
    vec a("0110", false, true), bb("0110", true, true);
    // Two operands of 4 elements give a product of 8, hence the bounds 7 downto 0 expected below.
    numeric_array r = numstd_mult_uuu(&a.td, a.p(), &a.td, a.p());
    const type_desc *td = numeric_array_type(r);
    EXPECT_EQ(td->kind, TD_ARRAY);
    EXPECT_EQ(td->direction, -1);
    EXPECT_EQ(td_left(td), 7);
    EXPECT_EQ(td_right(td), 0);
    EXPECT_EQ(td->size, 8);
    // The element type is told by its number of values: nine for STD_ULOGIC, and two for BIT in
    // the second result below.
    EXPECT_EQ(td_high(td_element(td)) - td_low(td_element(td)) + 1, 9);
    EXPECT_STREQ(td_literals(td_element(td))[8], "'-'");
    // The allocator of these tests hands out dirty memory: every word of the
    // descriptor is written.
    EXPECT_EQ(td->left.w.hi | td->right.w.hi | td->high.w.hi | td->low.w.hi | td->resolution, 0);
    EXPECT_EQ(td_high(td), 7);
    EXPECT_EQ(td_low(td), 0);
    // The result is given back through its descriptor pointer alone; there is no separate call for
    // the elements.
    mem_free(numeric_array_type(r));

    r = numstd_plus_uuu(&bb.td, bb.p(), &bb.td, bb.p());
    td = numeric_array_type(r);
    // The descriptor is read before take_text is given the result. The sum itself is 6 + 6 = 12,
    // which is 1100.
    EXPECT_EQ(td_high(td_element(td)) - td_low(td_element(td)) + 1, 2);
    EXPECT_EQ(take_text(r), "1100");

    vec n("", false, false);
    // One null operand is enough to make the result null, although the other has 4 elements. The
    // direction stays -1, and it is the bounds 0 and 1 that make the range empty.
    r = numstd_minus_sss(&n.td, n.p(), &a.td, a.p());
    td = numeric_array_type(r);
    EXPECT_EQ(td->size, 0);
    EXPECT_EQ(td_left(td), 0);
    EXPECT_EQ(td_right(td), 1);
    EXPECT_EQ(td->direction, -1);
    EXPECT_EQ(num_length(td), 0);
    mem_free(numeric_array_type(r));

    // std_logic_arith results are STD_ULOGIC; unary "+" is the operand itself.
    r = stdarith_unary_plus_uu(&a.td, a.p());
    // Both pointers are those of the operand, so nothing new was allocated and this result must
    // not go to mem_free: the descriptor is a member of the local variable a.
    EXPECT_EQ(numeric_array_type(r), &a.td);
    EXPECT_EQ(numeric_array_elems(r), a.p());
}

TEST(StdLogicArith, LengthRulesAndOddCases)
{
    const std::string M = "There is an 'U'|'X'|'W'|'Z'|'-' in an arithmetic operand, the result will be 'X'(es).";
    // An UNSIGNED mixed with a SIGNED first gets one more element, so 15 + 1 gives 10000 and -1
    // times 15 gives -15 in 9 elements, 111110001. For equality a single metavalue spoils the
    // whole operand: X000 equals 0X00, yet 01X1 differs from 0101. A right shift of a SIGNED fills
    // with the sign, and a shift past the length leaves nothing but the fill. CONV_INTEGER instead
    // reads a metavalue as 0, so 1Z1 is 101, or -3.
    run_table({
        { 0, "stdarith_plus_uss", { u("1111"), u("0001") }, q("10000"), {} },
        { 0, "stdarith_plus_uiu", { u("1111"), "1" }, q("0000"), {} },
        { 0, "stdarith_plus_uiu", { u("1X11"), "1" }, q("XXXX"), { { W, M } } },
        { 0, "stdarith_mult_sus", { u("1111"), u("1111") }, q("111110001"), {} },
        { 0, "stdarith_lt_uu", { u("01X1"), u("0101") }, "false", { { W, M } } },
        { 0, "stdarith_neq_uu", { u("01X1"), u("0101") }, "true", { { W, M } } },
        { 0, "stdarith_eq_uu", { u("X000"), u("0X00") }, "true", { { W, M }, { W, M } } },
        { 0, "stdarith_lte_uu", { u("0000"), u("0X00") }, "true", { { W, M } } },
        { 0, "stdarith_shr_sus", { u("1000"), u("10") }, q("1110"), {} },
        { 0, "stdarith_shr_uuu", { u("1000"), u("10") }, q("0010"), {} },
        { 0, "stdarith_shl_uuu", { u("1X01"), u("101") }, q("0000"), {} },
        { 0, "stdarith_shr_sus", { u("1X01"), u("101") }, q("1111"), {} },
        { 0, "stdarith_shl_sus", { u("1X01"), u("1") }, q("X010"), {} },
        { 0, "stdarith_shl_uuu", { u("1101"), u("1W") }, q("XXXX"), { { W, M } } },
        { 0, "stdarith_conv_unsigned_xu", { "'X'", "4" }, q("XXXX"),
          { { W, M }, { W, "CONV_UNSIGNED: There is an 'U'|'X'|'W'|'Z'|'-' in an arithmetic operand, and it has been converted to 0." } } },
        { 0, "stdarith_conv_unsigned_iu", { "-1", "40" }, q(rep('0', 8) + rep('1', 32)), {} },
        { 0, "stdarith_conv_signed_is", { "-1", "40" }, q(rep('1', 40)), {} },
        { 0, "stdarith_conv_slv_iv", { "-2", "34" }, q(rep('1', 33) + "0"), {} },
        // Null vector operands: null results; "=" FALSE and "/=" TRUE, silently.
        { 0, "stdarith_plus_uuu", { u(""), u("0101") }, q(""), {} },
        { 0, "stdarith_mult_sus", { u("01"), u("") }, q(""), {} },
        { 0, "stdarith_minus_sis", { u(""), "3" }, q(""), {} },
        { 0, "stdarith_eq_uu", { u(""), u("") }, "false", {} },
        { 0, "stdarith_neq_su", { u(""), u("01") }, "true", {} },
        { 0, "stdarith_abs_ss", { u("0X1") }, q("0X1"), {} },
        // CONV_INTEGER
        { 0, "stdarith_conv_integer_ui", { u(rep('0', 31) + "1") }, "1", { { F, "ARG is too large in CONV_INTEGER." } } },
        { 0, "stdarith_conv_integer_ui2", { u(rep('0', 31) + "1") }, "1", {} },
        { 0, "stdarith_conv_integer_ui2", { u("H" + rep('0', 31)) }, "-2147483648",
          { { W, "CONV_INTEGER(UNSIGNED) is 32 bits and MSB is not zero." } } },
        { 0, "stdarith_conv_integer_si", { u(rep('1', 33)) }, "-1", { { F, "ARG is too large in CONV_INTEGER." } } },
        { 0, "stdarith_conv_integer_si", { u("1Z1") }, "-3",
          { { W, "CONV_INTEGER: There is an 'U'|'X'|'W'|'Z'|'-' in an arithmetic operand, and it has been converted to 0." } } },
    });
}

// The switches silence the warnings of their own package only; errors and
// failures are always written.
TEST(NumericSwitches, NoWarningsKeepsErrorsAndFailures)
{
    // Declared before the first switch is set, so that both are restored however the test ends.
    switches_off restore;
    numstd_set_no_warnings(1);
    // The value is the same with or without the warning: 100 in 4 elements is 0100, its low bits,
    // and 5 plus the pattern of -1 is 4. In that second case the truncation warning is gone but
    // the error for the negative value remains.
    run_table({
        { 0, "numstd_neq_uu", { u("01X1"), u("0101") }, "true", {} },
        { 0, "numstd_gt_uu", { u(""), u("0101") }, "false", {} },
        { 0, "numstd_conv_unsigned_nu", { "100", "4" }, q("0100"), {} },
        { 0, "numstd_conv_integer_un", { u("1X0X") }, "0", {} },
        { 0, "numstd_plus_unu", { u("0101"), "-1" }, q("0100"), { { E, "numstd_plus_unu: natural arg value is negative, -1" } } },
        { 0, "numstd_div_uuu", { u("0110"), u("0000") }, q("XXXX"), { { E, "DIV, MOD, or REM by zero" } } },
        { 0, "numstd_conv_integer_un", { u(rep('0', 32)) }, "0", { { F, "ARG is too large in TO_INTEGER." } } },
        // std_logic_arith still warns.
        { 0, "stdarith_plus_uuu", { u("0X"), u("01") }, q("XX"),
          { { W, "There is an 'U'|'X'|'W'|'Z'|'-' in an arithmetic operand, the result will be 'X'(es)." } } },
    });
    // The roles are exchanged: numeric_std must warn again, which also shows that setting its
    // switch back to 0 takes effect.
    numstd_set_no_warnings(0);
    stdarith_set_no_warnings(1);
    run_table({
        { 0, "stdarith_plus_uuu", { u("0X"), u("01") }, q("XX"), {} },
        { 0, "stdarith_conv_unsigned_xu", { "'X'", "2" }, q("XX"), {} },
        { 0, "stdarith_conv_integer_ui", { u("X") }, "0", {} },
        { 0, "stdarith_conv_integer_ui", { u(rep('0', 32)) }, "0", { { F, "ARG is too large in CONV_INTEGER." } } },
        { 0, "numstd_neq_uu", { u("01X1"), u("0101") }, "true",
          { { W, "NUMERIC_STD.\"/=\": metavalue detected, returning TRUE" } } },
    });
}

// Values that fit in 64 bits give the same results on the bit-array path
// (operands widened to 100 elements) as on the integer path.
TEST(NumericEngine, BitArrayPathAgreesWithIntegerPath)
{
    uint32_t seed = 12345;
    // Unsigned arithmetic wraps, as this generator needs. The lowest bits of such a sequence
    // repeat after a few steps, so they are dropped and 24 bits remain.
    auto next = [&]() { seed = seed * 1103515245u + 12345u; return seed >> 8; };
    auto bits = [](uint64_t v, int n) {
        std::string s;
        // Writes the leftmost element first. The test for i < 64 comes before the shift because
        // shifting a 64-bit value by 64 or more is undefined.
        for (int i = n - 1; i >= 0; i--)
            s += i < 64 && ((v >> i) & 1) ? '1' : '0';
        return s;
    };
    // Repeats the sign element, or '0' for an unsigned value: 1010 widened to 6 is 111010 or
    // 001010. The text must not be empty and n must not be less than its length.
    auto widen = [](const std::string &s, int n, bool sgn) {
        return std::string(n - s.size(), sgn ? s[0] : '0') + s;
    };
    typedef numeric_array (*vv)(const type_desc *, const uint8_t *, const type_desc *, const uint8_t *);
    struct op {
        const char *name;
        vv fn;
        bool sgn;
        bool exact;   // the narrow result is the whole value (no wrap-around)
    } ops[] = {
        { "plus_uuu", numstd_plus_uuu, false, false },
        { "minus_sss", numstd_minus_sss, true, false },
        { "mult_uuu", numstd_mult_uuu, false, true },
        { "mult_sss", numstd_mult_sss, true, true },
        { "div_sss", numstd_div_sss, true, true },
        { "rem_sss", numstd_rem_sss, true, true },
        { "mod_sss", numstd_mod_sss, true, true },
        { "div_uuu", numstd_div_uuu, false, true },
        { "stdarith_mult_sus", stdarith_mult_sus, true, true },
        // A SIGNED with an UNSIGNED widened by one bit: 64-bit operands give
        // 65- and 129-element results, still on the integer path.
        { "stdarith_plus_sus", stdarith_plus_sus, true, false },
        { "stdarith_minus_sus", stdarith_minus_sus, true, false },
    };
    for (int iter = 0; iter < 400; iter++) {
        // Operands of 8..64 bits: the 32-bit and the 64-bit integer paths.
        int n = iter % 4 == 0 ? 64 : 8 + (int)(next() % 57);
        // A shift by 64 is undefined, so the full length has a mask of its own.
        uint64_t mask = n == 64 ? ~0ull : (1ull << n) - 1;
        // The shifts bind tighter than the ^, so three draws of 24 bits are placed at bits 48, 24
        // and 0 and together cover all 64.
        uint64_t x = ((uint64_t)next() << 48 ^ (uint64_t)next() << 24 ^ next()) & mask;
        uint64_t y = ((uint64_t)next() << 48 ^ (uint64_t)next() << 24 ^ next()) & mask;
        // A zero divisor would report an error and give 'X' elements, and the check for an empty
        // report list would then stop the test.
        if (!y)
            y = 1;
        for (const op &o : ops) {
            // In the std_logic_arith routines listed here the second operand is UNSIGNED. It has
            // to be widened with '0' even though the result is signed, otherwise a value with its
            // top bit set would turn negative.
            bool mixed = !strncmp(o.name, "stdarith", 8);
            std::string xs = bits(x, n), ys = bits(y, n);
            vec a(xs), bv(ys), aw(widen(xs, 100, o.sgn)), bw(widen(ys, 100, o.sgn && !mixed));
            reports().clear();
            std::string small = take_text(o.fn(&a.td, a.p(), &bv.td, bv.p()));
            std::string big = take_text(o.fn(&aw.td, aw.p(), &bw.td, bw.p()));
            ASSERT_TRUE(reports().empty()) << o.name;
            // The wide result, cut back to the narrow length, is the narrow one;
            // the cut-off part is the extension.
            ASSERT_GE(big.size(), small.size());
            // Operands of 8 elements give a product of 16 and widened ones a product of 200, so
            // the last 16 are compared. The same cut serves quotients and sums.
            std::string low = big.substr(big.size() - small.size());
            EXPECT_EQ(low, small) << o.name << " " << xs << " " << ys;
            char ext = o.sgn ? small[0] : '0';
            // Sums and differences are left out because the narrow result can wrap: 255 + 1 is 0
            // in 8 elements, while the wide result has a 1 just above them. The other results are
            // expected to be extended with their sign, or with '0' when unsigned.
            if (o.exact) {
                EXPECT_EQ(big.substr(0, big.size() - small.size()), std::string(big.size() - small.size(), ext))
                    << o.name << " " << xs << " " << ys;
            }
        }
        // Comparisons.
        std::string xs = bits(x, n), ys = bits(y, n);
        // Both operands are widened with their sign, since both comparisons below take SIGNED on
        // either side.
        vec a(xs), bv(ys), aw(widen(xs, 100, true)), bw(widen(ys, 100, true));
        EXPECT_EQ(numstd_lt_ss(&a.td, a.p(), &bv.td, bv.p()), numstd_lt_ss(&aw.td, aw.p(), &bw.td, bw.p()));
        EXPECT_EQ(stdarith_lte_ss(&a.td, a.p(), &bv.td, bv.p()), stdarith_lte_ss(&aw.td, aw.p(), &bw.td, bw.p()));
    }
}

// The conversions between elements and integers against the plain element
// loops, over every length up to 70, both element modes, and operands
// mixing plain '0'/'1' with L, H and metavalues at every place (the
// conversions take sixteen or four plain elements at a time and fall back to one
// element at a time at any other code).
TEST(NumericConversions, WordStepsAgreeWithTheElementLoops)
{
    uint32_t seed = 12345;
    auto next = [&seed]() { seed = seed * 1103515245u + 12345u; return seed >> 16; };
    for (int bit_mode : {0, 1}) {
        num_begin(NUM_PKG_NUMERIC_STD, nullptr);
        // Set directly after num_begin, so that both element modes are run with the same package
        // and without an operand descriptor.
        num_engine.bit_mode = bit_mode;
        // Read once the mode is set, since the code of '0' depends on it: plain elements are 0 and
        // 1 in bit mode, and 2 and 3 otherwise.
        const uint8_t zero = num_zero();
        for (int len = 0; len <= 70; len++) {
            for (int round = 0; round < 40; round++) {
                SCOPED_TRACE(testing::Message() << "mode " << bit_mode << " length " << len << " round " << round);
                std::vector<uint8_t> e((size_t)len);
                for (uint8_t &x : e) {
                    uint32_t r = next() % 64;
                    // Of the 64 possible draws, 60 give a plain element. The other four, 60 to 63,
                    // give 6, 7, 8 and 0 modulo 9, which are 'L', 'H', '-' and 'U'. Plain runs are
                    // thus common enough for the grouped steps to be used, with odd codes breaking
                    // them at random places.
                    x = bit_mode ? (uint8_t)(r % 2) : r < 60 ? (uint8_t)(zero + r % 2) : (uint8_t)(r % 9);
                }
                uint64_t want = 0;
                int meta = 0;
                // The last 32 elements go to lo and those before them to hi. At length 70 there
                // are 38 of these, and the shifts push the first 6 out, so the value is that of
                // the rightmost 64 elements.
                int split = len > 32 ? len - 32 : 0;
                uint32_t hi = 0, lo = 0;
                for (int i = 0; i < len; i++) {
                    // The plain and the weak levels give 0 or 1, and any other code gives -1,
                    // which marks the operand as holding a metavalue. The bit then added to hi or
                    // lo does not matter, as the whole value is expected to be 0.
                    int b = bit_mode ? e[i] : e[i] == 2 || e[i] == 6 ? 0 : e[i] == 3 || e[i] == 7 ? 1 : -1;
                    if (b < 0)
                        meta = 1;
                    if (i < split)
                        hi = (hi << 1) | (uint32_t)(b & 1);
                    else
                        lo = (lo << 1) | (uint32_t)(b & 1);
                }
                want = meta ? 0 : ((uint64_t)hi << 32) | lo;
                for (int sgn : {0, 1}) {
                    uint64_t w = want;
                    // Extends the sign for lengths 1 to 63: 101 reads as 5 and becomes -3. From 64
                    // elements on, the value already fills the word and a shift by the length
                    // would be undefined.
                    if (!meta && sgn && len > 0 && len < 64 && ((w >> (len - 1)) & 1))
                        w |= ~(uint64_t)0 << len;
                    numstd_operand op = {e.data(), len, sgn};
                    // Starts at a value other than 0, so that a read which leaves its output
                    // unwritten is noticed where 0 is expected, as for length 0 or a metavalue.
                    uint64_t got = 7;
                    EXPECT_EQ(num_read64(&op, &got), meta);
                    EXPECT_EQ(got, w);
                }
                uint64_t v = ((uint64_t)next() << 48) ^ ((uint64_t)next() << 32) ^ ((uint64_t)next() << 16) ^ next();
                // One element more than is asked for. Its filler value is the same in both
                // vectors, so a write beyond the length makes the comparison fail.
                std::vector<uint8_t> out((size_t)len + 1, 0xee), ref((size_t)len + 1, 0xee);
                num_write64(out.data(), len, v);
                // Index 0 of the value goes to the rightmost element. Past 64 elements num_write64
                // must fill with '0', whereas num_write_int below must repeat the sign of v.
                for (int i = 0; i < len; i++)
                    ref[(size_t)(len - 1 - i)] = (uint8_t)(zero + (i < 64 ? (v >> i) & 1 : 0));
                EXPECT_EQ(out, ref);
                num_write_int(out.data(), len, (int64_t)v);
                for (int i = 0; i < len; i++)
                    ref[(size_t)(len - 1 - i)] = (uint8_t)(zero + (i < 64 ? (v >> i) & 1 : (int64_t)v < 0));
                EXPECT_EQ(out, ref);
            }
        }
    }
    // num_engine outlives the test and the last pass left it in bit mode.
    num_engine.bit_mode = 0;
}

// The bits an integer needs, on both sides of the 32-bit halves the count
// is worked on.
TEST(NumericEngine, BitsNeededByIntegers)
{
    // Zero still takes one bit. The pairs on each side of 2**31 and 2**32 catch a count that goes
    // wrong where it passes from one half to the other.
    const struct { uint64_t v; int as_natural; } naturals[] = {
        {0, 1}, {1, 1}, {2, 2}, {3, 2}, {0x7fffffffu, 31}, {0x80000000u, 32}, {0xffffffffu, 32},
        {0x100000000ull, 33}, {0x7fffffffffffffffull, 63}, {~0ull, 64},
    };
    for (const auto &c : naturals)
        EXPECT_EQ(num_unsigned_bits(c.v), c.as_natural) << c.v;
    // The sign bit is included, so 1 needs two bits (01) while -1 needs one. The range is not
    // symmetric: -2 fits in two bits and 2 needs three.
    const struct { int64_t v; int as_integer; } integers[] = {
        {0, 1}, {-1, 1}, {1, 2}, {-2, 2}, {2, 3}, {-3, 3}, {2147483647, 32}, {-2147483647 - 1, 32},
        {2147483648ll, 33}, {-2147483649ll, 33}, {INT64_MAX, 64}, {INT64_MIN, 64},
    };
    for (const auto &c : integers)
        EXPECT_EQ(num_signed_bits(c.v), c.as_integer) << c.v;
}

// "+", "-" and the comparisons of a vector with a scalar take a path of
// their own on 16 to 32 plain elements. Over the lengths around that range
// and scalars that do and do not fit (negative NATURALs too), each gives
// what the general path gives for the same value written with one 'L' or
// 'H' (which only the general path takes), reports included, and the
// plain operands, in both element modes, give the value the integers give.
TEST(NumericStd, VectorScalarCommonCaseAgreesWithTheGeneralPath)
{
    // In each row below exactly one of the two function members is set, by the side on which the
    // scalar stands, and the calls choose the one that is not null.
    typedef numeric_array (*vn_fn)(const type_desc *, const uint8_t *, int32_t);
    typedef numeric_array (*nv_fn)(int32_t, const type_desc *, const uint8_t *);
    typedef int (*cvn_fn)(const type_desc *, const uint8_t *, int32_t);
    typedef int (*cnv_fn)(int32_t, const type_desc *, const uint8_t *);
    // how: 0 vector + scalar, 1 vector - scalar, 2 scalar - vector.
    const struct { const char *name; vn_fn vn; nv_fn nv; bool sgn; int how; } arith[] = {
        { "plus_unu", numstd_plus_unu, nullptr, false, 0 }, { "minus_unu", numstd_minus_unu, nullptr, false, 1 },
        { "plus_sis", numstd_plus_sis, nullptr, true, 0 },  { "minus_sis", numstd_minus_sis, nullptr, true, 1 },
        { "plus_nuu", nullptr, numstd_plus_nuu, false, 0 }, { "minus_nuu", nullptr, numstd_minus_nuu, false, 2 },
        { "plus_iss", nullptr, numstd_plus_iss, true, 0 },  { "minus_iss", nullptr, numstd_minus_iss, true, 2 },
    };
    // want: the result when the vector is less than, equal to, greater than the scalar.
    const struct { const char *name; cvn_fn vn; cnv_fn nv; bool sgn; int want[3]; } cmps[] = {
        { "eq_un", numstd_eq_un, nullptr, false, { 0, 1, 0 } },  { "lt_un", numstd_lt_un, nullptr, false, { 1, 0, 0 } },
        { "gte_si", numstd_gte_si, nullptr, true, { 0, 1, 1 } }, { "neq_si", numstd_neq_si, nullptr, true, { 1, 0, 1 } },
        { "gt_nu", nullptr, numstd_gt_nu, false, { 1, 0, 0 } },  { "lte_is", nullptr, numstd_lte_is, true, { 0, 1, 1 } },
    };
    uint32_t seed = 2024;
    auto next = [&seed]() { seed = seed * 1103515245u + 12345u; return seed >> 8; };
    // Goes two lengths beyond each end of the 16 to 32 range, so the change from one path to the
    // other is crossed on both sides.
    for (int len = 14; len <= 34; len++) {
        for (int round = 0; round < 24; round++) {
            std::string xs;
            // The first two rounds use all zeros and all ones, to get the longest carries and
            // borrows; the others are random.
            for (int i = 0; i < len; i++)
                xs += round == 0 ? '0' : round == 1 ? '1' : "01"[next() & 1];
            uint64_t x = 0;
            for (char c : xs)
                x = x << 1 | (uint64_t)(c == '1');
            // The weight of the leftmost element, and so the first value too large for a SIGNED of
            // this length: 32768 at length 16. It is 0 at lengths 33 and 34, where it would not
            // fit an int32_t.
            const int64_t half = len < 33 ? (int64_t)1 << (len - 1) : 0;
            // With 24 rounds, each of the nine picks is used at least twice. The fourth is taken
            // from the vector itself, so that equality occurs; the next three lie on the limits of
            // the SIGNED range.
            const int32_t picks[] = { (int32_t)(next() & 0xff), (int32_t)(next() & 0x7fffffff), -(int32_t)(next() & 0xffff),
                                      (int32_t)(x & 0x7fffffff), (int32_t)half, (int32_t)(half - 1), (int32_t)-half,
                                      INT32_MAX, INT32_MIN };
            int32_t s = picks[round % 9];
            // Same value as xs but with one weak element at a random place, which is enough to
            // keep the operand off the fast path.
            std::string lh = xs;
            size_t k = next() % (size_t)len;
            lh[k] = lh[k] == '0' ? 'L' : 'H';
            for (bool bit : { false, true }) {
                SCOPED_TRACE(testing::Message() << "length " << len << " " << xs << " scalar " << s << (bit ? " bit" : ""));
                vec plain(xs, bit), general(lh);
                for (const auto &o : arith) {
                    reports().clear();
                    std::string got = take_text(o.vn ? o.vn(&plain.td, plain.p(), s) : o.nv(s, &plain.td, plain.p()));
                    // A copy, because the list is cleared and filled again by the run on the
                    // general path.
                    std::vector<report> got_reports = reports();
                    // An unsigned routine needs a scalar that is not negative, and the scalar must
                    // need no more bits than the vector has. At length 16, 32767 fits a SIGNED and
                    // 32768, which needs 17 bits, does not. Scalars that do not fit are checked
                    // only against the general path.
                    bool fits = (o.sgn || s >= 0) && (o.sgn ? num_signed_bits(s) : num_unsigned_bits((uint32_t)s)) <= len;
                    if (fits) {
                        // The scalar is extended with its sign and the sum wraps modulo 2**64. As
                        // just the low len bits are compared, the same formula serves signed and
                        // unsigned vectors: 0 - 1 gives all ones.
                        uint64_t sv = (uint64_t)(int64_t)s;
                        uint64_t r = o.how == 0 ? x + sv : o.how == 1 ? x - sv : sv - x;
                        std::string want;
                        for (int i = len - 1; i >= 0; i--)
                            want += ((r >> i) & 1) ? '1' : '0';
                        EXPECT_EQ(got, want) << o.name;
                        EXPECT_TRUE(got_reports.empty()) << o.name;
                    }
                    // BIT elements have no 'L' or 'H', so there is no general form to compare with
                    // and the integer check above must do.
                    if (bit)
                        continue;
                    reports().clear();
                    EXPECT_EQ(got, take_text(o.vn ? o.vn(&general.td, general.p(), s) : o.nv(s, &general.td, general.p())))
                        << o.name;
                    EXPECT_EQ(got_reports, reports()) << o.name;
                }
                for (const auto &o : cmps) {
                    reports().clear();
                    int got = o.vn ? o.vn(&plain.td, plain.p(), s) : o.nv(s, &plain.td, plain.p());
                    std::vector<report> got_reports = reports();
                    if ((o.sgn || s >= 0) && (o.sgn ? num_signed_bits(s) : num_unsigned_bits((uint32_t)s)) <= len) {
                        // Takes 2**len off when the sign element of a SIGNED is 1: sixteen ones
                        // are 65535 - 65536 = -1.
                        int64_t v = o.sgn && len < 64 && ((x >> (len - 1)) & 1) ? (int64_t)x - ((int64_t)1 << len) : (int64_t)x;
                        int c = v < s ? 0 : v == s ? 1 : 2;
                        EXPECT_EQ(got, o.want[c]) << o.name;
                        EXPECT_TRUE(got_reports.empty()) << o.name;
                    }
                    if (bit)
                        continue;
                    // Compared even when the scalar does not fit, so both paths must agree on the
                    // result and on the error for a negative NATURAL.
                    reports().clear();
                    EXPECT_EQ(got, o.vn ? o.vn(&general.td, general.p(), s) : o.nv(s, &general.td, general.p())) << o.name;
                    EXPECT_EQ(got_reports, reports()) << o.name;
                }
            }
        }
    }
}

// Arithmetic built-ins: the VHDL integer operators, powers and real
// conversions against GHDL, the Verilog operators against Icarus Verilog,
// the deliberate differences from both, and the calls from generated code.
#include "../codegen/cg_fixture.h"

#include "kernel/load/arith/arith_builtins.h"
#include "kernel/load/codefile/builtin_table.h"
#include "kernel/load/codegen/kernel_builtins.h"

#include <climits>
#include <cmath>
#include <fstream>
#include <sstream>

std::vector<std::string> reports;

#include "kernel/core/assert_msg.h"
#include "kernel/load/arith/type_desc_builtins.h"

#include <map>

using namespace cgtest;

namespace {

// Returns the rows of a data file whose first word is the tag, split at white space. The tag stays
// in element 0, so the data begin at r[1]. A file that cannot be opened gives no rows and no
// error, which is why each caller checks the row count before its loop.
std::vector<std::vector<std::string>> golden(const char *file, const char *tag)
{
    std::ifstream in(std::string(TVR_TEST_DATA) + "/" + file);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ss(line);
        std::vector<std::string> w;
        std::string t;
        while (ss >> t)
            w.push_back(t);
        if (!w.empty() && w[0] == tag)
            rows.push_back(w);
    }
    return rows;
}

// Reads into 64 bits, so unsigned 32-bit values up to 4294967295 fit before the callers narrow
// them. Text that is not a number throws.
long long num(const std::string &s) { return std::stoll(s); }

TEST(Arith, VhdlDivRemModAgreeWithGhdl)
{
    auto rows = golden("ghdl_arith.txt", "div");
    ASSERT_GT(rows.size(), 100u);
    // The three results differ in sign handling: division truncates toward zero, rem takes the
    // sign of the left operand and mod that of the right. For -7 and 5 they are -1, -2 and 3.
    for (auto &r : rows) {
        int32_t a = (int32_t)num(r[1]), b = (int32_t)num(r[2]);
        EXPECT_EQ(tarok_div(a, b), num(r[3])) << a << " / " << b;
        EXPECT_EQ(tarok_rem(a, b), num(r[4])) << a << " rem " << b;
        EXPECT_EQ(tarok_mod(a, b), num(r[5])) << a << " mod " << b;
    }
}

TEST(Arith, VhdlPowersAgreeWithGhdl)
{
    auto rows = golden("ghdl_arith.txt", "pow");
    ASSERT_GT(rows.size(), 40u);
    for (auto &r : rows)
        EXPECT_EQ(tarok_exp((int32_t)num(r[1]), (int32_t)num(r[2])), num(r[3])) << r[1] << " ** " << r[2];
}

// Real to integer: GHDL rounds halfway values to even; the kernel rounds
// them away from zero. Those rows are listed as deliberate differences.
TEST(Arith, RealToIntegerAgreesWithGhdlExceptHalfwayValues)
{
    // The data file refers to these values by index, not by value, so their order and number must
    // match its rows; the size check below catches a change in number.
    const double reals[] = {2.5, -2.5, 0.49, -0.49, 0.5, -0.5, 1.5, 3.7, -3.7, 1.0e9, -2.0e9};
    // The value 1.5 is missing here on purpose of the rule itself: rounding to even and rounding
    // away from zero both give 2.
    const struct { double x; int32_t ghdl, here; } differences[] = {
        {2.5, 2, 3}, {-2.5, -2, -3}, {0.5, 0, 1}, {-0.5, 0, -1},
    };
    auto rows = golden("ghdl_arith.txt", "r2i");
    ASSERT_EQ(rows.size(), sizeof reals / sizeof reals[0]);
    for (auto &r : rows) {
        double x = reals[num(r[1])];
        int32_t expect = (int32_t)num(r[2]);
        // Exact comparison of doubles works because the listed halves have exact binary forms.
        for (auto &d : differences)
            if (d.x == x) {
                // The recorded result is checked before it is replaced, so the exception holds
                // only while the file has the listed value. For 2.5 the file must say 2, and the
                // kernel is then held to 3.
                ASSERT_EQ(expect, d.ghdl) << x;
                expect = d.here;
            }
        EXPECT_EQ(tarok_real_to_int(x), expect) << x;
    }
    EXPECT_EQ(tarok_real_to_int(0.49), 0);
    EXPECT_EQ(tarok_real_to_int(3.0e9), INT32_MIN);    // beyond the range, as GHDL
    EXPECT_EQ(tarok_real_to_int(-3.0e9), INT32_MIN);
    EXPECT_EQ(tarok_real_to_int(NAN), INT32_MIN);
}

TEST(Arith, VerilogOperatorsAgreeWithIcarus)
{
    auto rows = golden("icarus_arith.txt", "vdiv");
    ASSERT_EQ(rows.size(), 90u);
    for (auto &r : rows) {
        int32_t a = (int32_t)num(r[1]), b = (int32_t)num(r[2]);
        EXPECT_EQ(vl_div(a, b), num(r[3])) << a << " / " << b;
        EXPECT_EQ(vl_rem(a, b), num(r[4])) << a << " % " << b;
        EXPECT_EQ(vl_mult(a, b), num(r[5])) << a << " * " << b;
    }
    // The unsigned rows have their own tag, as the same bits divide differently: 0xFFFFFFFF / 2 is
    // 2147483647 unsigned but 0 as the signed -1.
    auto urows = golden("icarus_arith.txt", "vudiv");
    ASSERT_EQ(urows.size(), 90u);
    for (auto &r : urows) {
        uint32_t a = (uint32_t)num(r[1]), b = (uint32_t)num(r[2]);
        EXPECT_EQ(vl_udiv(a, b), (uint32_t)num(r[3])) << a << " / " << b;
        EXPECT_EQ(vl_urem(a, b), (uint32_t)num(r[4])) << a << " % " << b;
        EXPECT_EQ(vl_umult(a, b), (uint32_t)num(r[5])) << a << " * " << b;
    }
}

// Expression widths from the type built-ins against $bits of the same
// expressions: integer (32-bit signed) and unsigned vectors.
TEST(Arith, VerilogExpressionWidthsAgreeWithIcarus)
{
    // The second integer descriptor j32 equals i32 in content, so that int_plus_int passes two
    // separate descriptors and not one twice.
    type_desc i32{}, j32{}, b1{}, a8{}, u4{}, u8{}, u16{}, t{};
    vl_init_type(&i32, TD_REG_SIGNED, 31, 0);
    vl_init_type(&j32, TD_REG_SIGNED, 31, 0);
    vl_init_type(&b1, TD_REG, 0, 0);
    // An ascending range; its width is 8 just as for 7 down to 0.
    vl_init_type(&a8, TD_REG, 0, 7);
    vl_init_type(&u4, TD_REG, 3, 0);
    vl_init_type(&u8, TD_REG, 7, 0);
    vl_init_type(&u16, TD_REG, 15, 0);
    vreg two = {2, 0}, three = {3, 0};
    // Operators and conditionals take the wider operand, concatenation adds, and replication
    // multiplies: 8 + 16 + 4 = 28 and 3 * 4 = 12. Three entries reuse t as the result, so td_width
    // must read each before the next call refills it; a braced list is evaluated from left to
    // right, which ensures that.
    std::map<std::string, int32_t> width = {
        {"int", td_width(&i32)},
        {"bit", td_width(&b1)},
        {"ascending8", td_width(&a8)},
        {"u8_plus_u16", td_width(vl_infix_td(&u8, &u16, 0))},
        {"u16_minus_u8", td_width(vl_infix_td(&u16, &u8, 0))},
        {"u8_times_int", td_width(vl_infix_td(&u8, &i32, 0))},
        {"int_div_u4", td_width(vl_infix_td(&i32, &u4, 0))},
        {"int_plus_int", td_width(vl_infix_td(&i32, &j32, 0))},
        {"u4_mod_u8", td_width(vl_infix_td(&u4, &u8, 0))},
        {"cat_u8_u16_u4", td_width(vl_sum_of_tds(&t, &u8, &u16, &u4, nullptr))},
        {"rep3_u4", td_width(vl_replicate_td(&t, &three, &i32, &u4))},
        {"rep2_u16", td_width(vl_replicate_td(&t, &two, &i32, &u16))},
        {"cond_u8_u16", td_width(vl_max_of_tds(&u8, &u16, nullptr))},
        {"cond_u4_int", td_width(vl_max_of_tds(&u4, &i32, nullptr))},
    };
    auto rows = golden("icarus_arith.txt", "vbits");
    ASSERT_EQ(rows.size(), width.size());
    for (auto &r : rows) {
        // Stops at a name that the map lacks; indexing it would quietly add an entry of width 0.
        ASSERT_EQ(width.count(r[1]), 1u) << r[1];
        EXPECT_EQ(width[r[1]], num(r[2])) << r[1];
    }
}

// Where the outside tools give no usable value: GHDL dies of a hardware
// trap on the most negative integer divided by -1, Icarus gives x for a
// division by zero. The kernel's choices, reviewed.
TEST(Arith, DeliberateDifferencesFromTheOutsideTools)
{
    EXPECT_EQ(vl_div(INT32_MIN, -1), INT32_MIN);   // wraps
    EXPECT_EQ(vl_rem(INT32_MIN, -1), 0);
    EXPECT_EQ(vl_div(5, 0), 0);
    EXPECT_EQ(vl_rem(5, 0), 0);
    EXPECT_EQ(vl_udiv(5, 0), 0u);
    EXPECT_EQ(vl_urem(5, 0), 0u);
    EXPECT_EQ(tarok_rem(INT32_MIN, -1), 0);
    EXPECT_EQ(tarok_mod(INT32_MIN, -1), 0);
    // 2147483647 * 2 is 4294967294, whose low 32 bits read as -2.
    EXPECT_EQ(tarok_mult(INT32_MAX, 2), -2);      // products wrap
    EXPECT_EQ(vl_mult(INT32_MIN, -1), INT32_MIN);
}

// One failing call: the function, its two operands and a part of the report it must produce.
struct Fatal {
    int32_t (*fn)(int32_t, int32_t);
    int32_t a, b;
    const char *text;
};

// The kernel's report routine writes its reports through this hook.
std::vector<std::string> fatal_texts;
// The text is taken by its length, so no terminator is relied on.
void record_report(const char *text, int length) { fatal_texts.push_back(std::string(text, length)); }

TEST(Arith, DivisionErrorsAreFatalReports)
{
    // The hooks are reset before the recorder is installed and again at the end, so that reports
    // of later tests do not land in fatal_texts.
    report_hooks_reset();
    report_hooks.write_assert = record_report;
    const Fatal rows[] = {
        {tarok_div, 1, 0, "Integer divide by zero."},
        {tarok_rem, 1, 0, "Integer divide (rem) by zero."},
        {tarok_mod, 1, 0, "Integer divide (mod) by zero."},
        {tarok_div, INT32_MIN, -1, "Integer divide overflow."},
        {tarok_exp, 2, -1, "Negative exponent in integer exponentiation."},
    };
    for (auto &r : rows) {
        fatal_texts.clear();
        // The result is ignored. The call has to come back after its fatal report for the checks
        // below to run.
        r.fn(r.a, r.b);
        // Exactly one report is required, and the stop on failure also guards the access to
        // element 0.
        ASSERT_EQ(fatal_texts.size(), 1u) << r.text;
        EXPECT_NE(fatal_texts[0].find(r.text), std::string::npos) << fatal_texts[0];
        EXPECT_NE(fatal_texts[0].find("Fatal"), std::string::npos) << fatal_texts[0];
    }
    report_hooks_reset();
}

// The real built-ins return the bits of a double in a 64-bit integer; copying the bytes turns them
// back without converting the number.
double real_of(uint64_t b)
{
    double d;
    memcpy(&d, &b, 8);
    return d;
}

TEST(Arith, RealsPowersAndSixtyFourBitRows)
{
    EXPECT_EQ(real_of(tarok_fexp(2.0, -2)), 0.25);
    // Zero to a negative power gives 0.0 here and not an infinity.
    EXPECT_EQ(real_of(tarok_fexp(0.0, -1)), 0.0);
    EXPECT_EQ(real_of(tarok_fexp(1.5, 3)), 3.375);
    // Must directly follow the 1.5 ** 3 call, since the cell is expected to hold that last result.
    EXPECT_EQ(real_of(real_result), 3.375);       // the real-result cell
    EXPECT_EQ(real_of(tarok_fadd(0.1, 0.2)), 0.1 + 0.2);
    EXPECT_EQ(real_of(tarok_fabs(-4.0)), 4.0);
    // The first three comparisons are true and the last is false, so the sum is 3.
    EXPECT_EQ(tarok_flt(1.0, 2.0) + tarok_fleq(2.0, 2.0) + tarok_fgt(3.0, 2.0) + tarok_fgeq(1.0, 2.0), 3);
    EXPECT_EQ(tarok_feq(NAN, NAN), 0);
    EXPECT_EQ(tarok_fneq(NAN, NAN), 1);
    // The low word is the first argument and the high word the second.
    EXPECT_EQ(set_real_result(1, 2), (uint64_t)2 << 32 | 1);

    // A 64-bit operand is passed as low word, then high word, so 0, 1 stands for 2 to the power
    // 32. The next row swaps the operand order, with the 32-bit factor first.
    EXPECT_EQ((int64_t)tarok_mult64_32(0, 1, -3), -3ll * (1ll << 32));
    EXPECT_EQ((int64_t)tarok_mult32_64(-3, 0, 1), -3ll * (1ll << 32));
    EXPECT_EQ((int64_t)tarok_div64_32(0, 1, -2), -(1ll << 31));
    EXPECT_EQ((int64_t)tarok_div64_32(0, 1, 0), 0);                       // by zero: quotient 0
    // The operands are the most negative 64-bit integer and -1, whose quotient does not fit in 64
    // bits.
    EXPECT_EQ((int64_t)tarok_div64_return_32(0, INT32_MIN, 0xFFFFFFFF, -1), INT64_MIN);   // wraps
    EXPECT_EQ((int64_t)tarok_real_to_int64(-2.5), -3);
    EXPECT_EQ(real_of(tarok_int64_to_real(5, 0)), 5.0);
}

TEST(Arith, GeneratedCodeCallsTheSlotsWithTwoWordReals)
{
    kernel_builtins_bind();
    // 7.5 / 2.0 through slot 58, then to an integer through 129; 13 mod -5
    // through 85.
    Translated t = translate(
        ".kind A\nSTATIC_DOUBLE #0, #0x401E0000\nSTATIC_DOUBLE #0, #0x40000000\nL3:\n  SIM_ENTRY\n"
        "  C_PARAM m8[const+0]\n  C_PARAM m8[const+8]\n  C_CALL @tarok_fdiv, t1/w\n"
        "  STORE8 m8[edi+0], t1/w\n"
        "  C_PARAM t1/lw\n  C_CALL @tarok_real_to_int, t2\n  STORE4 m4[edi+8], t2/l\n"
        "  C_PARAM #13\n  C_PARAM #-5\n  C_CALL @tarok_mod, t3\n  STORE4 m4[edi+12], t3/l\n"
        "  RETURN\n");
    // The entry may be called only if translation succeeded, so a failure stops the test here.
    ASSERT_EQ(t.status, 0);
    // The process frame, addressed by edi in the code above: the quotient takes bytes 0 to 7,
    // which are f[0] and f[1], the rounded integer is at byte 8 in f[2], and the mod result at
    // byte 12 in f[3].
    int32_t f[8] = {};
    int32_t link[4] = {};
    cg_call_process_code_small(link, f, t.unit->entry);
    double q;
    memcpy(&q, &f[0], 8);
    EXPECT_EQ(q, 3.75);
    // 3.75 rounds to 4.
    EXPECT_EQ(f[2], 4);
    // 13 mod -5 takes the sign of the divisor: 13 = -5 * -3 - 2.
    EXPECT_EQ(f[3], -2);
    // Comes last, because the entry called above belongs to the translated unit.
    release_units();
}

}  // namespace

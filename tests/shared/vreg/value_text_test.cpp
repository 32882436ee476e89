// Typed values read from text: the literal forms, the per-kind readers,
// their messages, the error count and the C numeric locale.
#include <gtest/gtest.h>
#include "shared/text/time_values.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <cstring>
#include <string>
#include "shared/text/command_scanner.h"
#include "shared/base/pools.h"
#include "shared/text/radix.h"
#include "shared/vreg/value_text.h"
#include "shared/vreg/vreg.h"
#include "shared/vreg/wlf_value_services.h"
#include "vreg_fixture.h"

namespace {

// The index of a name is the byte stored for it: '0' is 2, '1' is 3 and 'Z' is 4, which the
// expected bytes in StdLogicArrays rely on.
const char *const std_logic_names[] = {"'U'", "'X'", "'0'", "'1'", "'Z'", "'W'", "'L'", "'H'", "'-'"};
// Both 'a' and 'A' are listed, so a lookup that ignored case too early would stop at 1 instead of
// 4.
const char *const char_names[] = {"NUL", "'a'", "'b'", "'c'", "'A'"};
const char *const colour_names[] = {"red", "green", "blue"};

// Describes one-byte enumeration positions 0 to count - 1; left and low keep the 0 from memset.
// Only the pointer to the names is kept, so the table must outlive the descriptor.
type_desc enum_type(const char *const *names, int count)
{
    type_desc t;
    memset(&t, 0, sizeof t);
    t.kind = TD_ENUM;
    t.direction = 1;
    t.size = 1;
    t.right.w.lo = count - 1;
    t.high.w.lo = count - 1;
    t.element = (void *)names;
    return t;
}

// Takes bounds in either order and derives high, low and the byte size from them: 0 to 3 over a
// one-byte element gives 4 bytes. The element is kept by pointer and must outlive the result.
type_desc array_type(type_desc *elem, int left, int right)
{
    type_desc t;
    memset(&t, 0, sizeof t);
    t.kind = TD_ARRAY;
    // Equal bounds count as ascending.
    t.direction = right < left ? -1 : 1;
    t.left.w.lo = left;
    t.right.w.lo = right;
    t.high.w.lo = left > right ? left : right;
    t.low.w.lo = left > right ? right : left;
    t.size = (t.high.w.lo - t.low.w.lo + 1) * elem->size;
    t.element = elem;
    return t;
}

type_desc plain_type(int kind, int size)
{
    type_desc t;
    memset(&t, 0, sizeof t);
    t.kind = (int16_t)kind;
    t.size = size;
    return t;
}

// The result of one parse: value is the block the reader returned, which the test gives back with
// mem_free, and rest points into the text that was passed in, not into a copy.
struct outcome {
    void *value;
    std::string err;
    const char *rest;
};

// Runs parse_typed_value with standard error captured, so a test can compare the value, the exact
// message and the stopping point together.
outcome parse(const char *text, const type_desc *t, int radix)
{
    // This is a global and keeps the value after the return; tests that call the readers directly
    // set it themselves.
    default_radix = radix;
    outcome o;
    const char *p = text;
    testing::internal::CaptureStderr();
    o.value = parse_typed_value(&p, t);
    o.err = testing::internal::GetCapturedStderr();
    o.rest = p;
    return o;
}

std::string vreg_bits(void *v, int w)
{
    return to_bin((const vreg *)v, w);
}

} // namespace

TEST(ValueText, VerilogRegLiterals)
{
    type_desc r8 = reg_type(8), r4 = reg_type(4), r12 = reg_type(12);
    // The width comes from the descriptor, not from the literal. 8'hFF read into 4 bits keeps
    // 1111, and B"1x" read into 8 bits is filled with zeros to 0000001x. A z or x digit covers all
    // the bits of its base, so 12'hz3x becomes zzzz 0011 xxxx. Bare digits take the radix of the
    // row: a5 in hexadecimal and 165 in decimal are the same bits.
    struct row {
        const char *text;
        const type_desc *type;
        int radix;
        const char *bits;      // null: no value
        const char *message;   // expected on standard error ("" for none)
    } rows[] = {
        {"8'hA5", &r8, RADIX_BINARY, "10100101", ""},
        {"16#A5#", &r8, RADIX_BINARY, "10100101", ""},
        {"X\"A5\"", &r8, RADIX_BINARY, "10100101", ""},
        {"X\\\"A5\\\"", &r8, RADIX_BINARY, "10100101", ""},
        {"10100101", &r8, RADIX_SYMBOLIC, "10100101", ""},   // no base: binary
        {"-1", &r8, RADIX_BINARY, "11111111", ""},
        {"8'b1010_1010", &r8, RADIX_BINARY, "10101010", ""},
        {"'o17", &r8, RADIX_BINARY, "00001111", ""},
        {"a5", &r8, RADIX_HEXADECIMAL, "10100101", ""},
        {"165", &r8, RADIX_DECIMAL, "10100101", ""},
        {"B\"1x\"", &r8, RADIX_BINARY, "0000001x", ""},
        {"O\"7\"", &r8, RADIX_BINARY, "00000111", ""},
        {"12'hz3x", &r12, RADIX_BINARY, "zzzz0011xxxx", ""},
        {"4'd9", &r4, RADIX_BINARY, "1001", ""},
        {"8'hFF", &r4, RADIX_BINARY, "1111", ""},
        {"4'dz", &r4, RADIX_BINARY, nullptr, "Error: invalid decimal digit: z\n"},
        {"4'q1", &r4, RADIX_BINARY, nullptr, "Error: invalid radix for based number: 2\n"},
        {"0'h1", &r4, RADIX_BINARY, nullptr, "Error: invalid sized constant\n"},
        {"3#12#", &r4, RADIX_BINARY, nullptr, "Error: invalid radix for based number: 3\n"},
        {"102", &r4, RADIX_BINARY, nullptr, "Error: invalid binary digit: 2\n"},
        {"4'o8", &r4, RADIX_BINARY, nullptr, "Error: invalid octal digit: 8\n"},
        {"4'hg", &r4, RADIX_BINARY, nullptr, "Error: invalid hexadecimal digit: g\n"},
        {"-", &r4, RADIX_BINARY, nullptr, ""},
        {"", &r4, RADIX_BINARY, nullptr, "Error: expected value\n"},
    };
    for (auto &r : rows) {
        outcome o = parse(r.text, r.type, r.radix);
        int w = td_width(r.type);
        if (r.bits) {
            // An assertion and not an expectation, because the next line reads through the
            // pointer.
            ASSERT_NE(o.value, nullptr) << r.text << " " << o.err;
            EXPECT_EQ(vreg_bits(o.value, w), r.bits) << r.text;
            // A good literal must be consumed to its end.
            EXPECT_EQ(*o.rest, '\0') << r.text;
        } else {
            EXPECT_EQ(o.value, nullptr) << r.text;
        }
        // The comparison is exact and runs for good rows too, so a stray message fails. A lone
        // minus is the row that gives neither a value nor a message.
        EXPECT_EQ(o.err, r.message) << r.text;
        // Rows without a value reach this line as well, with a null pointer.
        mem_free(o.value);
    }
}

TEST(ValueText, NetsGiveOneBytePerBit)
{
    type_desc n1 = reg_type(1);
    // Changing only the kind keeps the width of 1 that reg_type stored.
    n1.kind = TD_NET;
    struct row {
        const char *text;
        // The codes are 0 and 1 for the known bits, 2 for z and 3 for x.
        int byte;   // -1: no value
        const char *message;
    } rows[] = {
        {"St1", 1, ""}, {"St0", 0, ""}, {"HiZ", 2, ""}, {"StX", 3, ""}, {"1'bx", 3, ""}, {"1", 1, ""},
        {"Pu1", -1, "Error: only St1, St0, StX, and HiZ are supported for wires \n"},
        {"SuL", -1, "Error: only St1, St0, StX, and HiZ are supported for wires \n"},
        {"StH", -1, "Error: only St1, St0, StX, and HiZ are supported for wires \n"},
        {"We0", -1, "Error: only St1, St0, StX, and HiZ are supported for wires \n"},
    };
    for (auto &r : rows) {
        outcome o = parse(r.text, &n1, RADIX_BINARY);
        if (r.byte < 0) {
            EXPECT_EQ(o.value, nullptr) << r.text;
        } else {
            ASSERT_NE(o.value, nullptr) << r.text << o.err;
            EXPECT_EQ(*(unsigned char *)o.value, r.byte) << r.text;
        }
        EXPECT_EQ(o.err, r.message) << r.text;
        mem_free(o.value);
    }
    // A 40-bit value: bits 31..0 in bytes 0..31, then bits 39..32.
    type_desc n40 = reg_type(40);
    n40.kind = TD_NET;
    // The ten hexadecimal digits split as z0 for bits 39 to 32 and 00000001 for bits 31 to 0. Bit
    // 0 therefore lands in byte 31, the z digit (bits 39 to 36) in bytes 32 to 35, and bit 32 in
    // byte 39.
    outcome o = parse("40'hz0_0000_0001", &n40, RADIX_BINARY);
    ASSERT_NE(o.value, nullptr);
    unsigned char *b = (unsigned char *)o.value;
    EXPECT_EQ(b[31], 1);
    EXPECT_EQ(b[0], 0);
    for (int i = 32; i < 36; i++)
        EXPECT_EQ(b[i], 2) << i;
    EXPECT_EQ(b[39], 0);
    mem_free(o.value);
}

TEST(ValueText, StdLogicArrays)
{
    type_desc sl = enum_type(std_logic_names, 9);
    type_desc a4 = array_type(&sl, 0, 3);
    struct row {
        const char *text;
        int radix;
        const unsigned char *want;  // null: no value
        const char *message;
    };
    // Positions in std_logic_names, leftmost element first: 1, x, 0, z become 3, 1, 2, 4.
    static const unsigned char p1x0z[4] = {3, 1, 2, 4};
    static const unsigned char p01xz[4] = {2, 3, 1, 4};
    static const unsigned char p0101[4] = {2, 3, 2, 3};
    // The same text 1x0z is read under the binary radix but refused under the symbolic one, where
    // each character is looked up as a literal and the table has 'X' but no 'x'. A quoted string
    // must have as many characters as the array has elements.
    row rows[] = {
        {"1x0z", RADIX_BINARY, p1x0z, ""},
        {"1x0z", RADIX_SYMBOLIC, nullptr, "\"'x'\" is not a legal value for this signal\n"},
        {"\"01XZ\"", RADIX_BINARY, p01xz, ""},
        {"\"01X\"", RADIX_BINARY, nullptr, "Error: value length (3) /= array length (4)\n"},
        {"4'h5", RADIX_SYMBOLIC, p0101, ""},
        {"5", RADIX_HEXADECIMAL, p0101, ""},
        {"4'q5", RADIX_BINARY, nullptr, "Error: invalid radix for based number: 2\n"},
        {"0101", RADIX_SYMBOLIC, p0101, ""},   // read as character literals
    };
    for (auto &r : rows) {
        outcome o = parse(r.text, &a4, r.radix);
        if (r.want) {
            ASSERT_NE(o.value, nullptr) << r.text << " " << o.err;
            EXPECT_EQ(memcmp(o.value, r.want, 4), 0) << r.text;
        } else {
            EXPECT_EQ(o.value, nullptr) << r.text;
        }
        EXPECT_EQ(o.err, r.message) << r.text;
        mem_free(o.value);
    }
    // Only arrays of one-byte enumerations are read.
    type_desc i4 = plain_type(TD_INTEGER, 4);
    // The element is a four-byte integer, so the text is refused although its length of 2 matches
    // the array.
    type_desc ai = array_type(&i4, 0, 1);
    outcome o = parse("\"01\"", &ai, RADIX_BINARY);
    EXPECT_EQ(o.value, nullptr);
    EXPECT_EQ(o.err, "Error: can only use arrays of character enum\n");
}

TEST(ValueText, EnumerationsAccessRecordsAndScalars)
{
    type_desc ch = enum_type(char_names, 5), colour = enum_type(colour_names, 3);
    type_desc acc = plain_type(TD_ACCESS, 4), rec = plain_type(TD_RECORD, 8);
    type_desc i1 = plain_type(TD_INTEGER, 1), i4 = plain_type(TD_INTEGER, 4), i8 = plain_type(TD_INTEGER, 8);
    type_desc real = plain_type(TD_FLOAT, 8);
    // The quotes around a character literal may be left out: a finds the entry 'a' at position 1.
    outcome o = parse("a", &ch, RADIX_SYMBOLIC);
    ASSERT_NE(o.value, nullptr);
    EXPECT_EQ(*(unsigned char *)o.value, 1);
    mem_free(o.value);
    o = parse("A", &ch, RADIX_SYMBOLIC);
    ASSERT_NE(o.value, nullptr);
    EXPECT_EQ(*(unsigned char *)o.value, 4);   // the exact character first
    mem_free(o.value);
    // Names that are not single characters match without regard to case.
    o = parse("GREEN", &colour, RADIX_SYMBOLIC);
    ASSERT_NE(o.value, nullptr);
    EXPECT_EQ(*(unsigned char *)o.value, 1);
    mem_free(o.value);
    o = parse("purple", &colour, RADIX_SYMBOLIC);
    EXPECT_EQ(o.value, nullptr);
    EXPECT_EQ(o.err, "\"purple\" is not a legal value for this signal\n");

    for (const char *t : {"null", "NULL", "Null"}) {
        o = parse(t, &acc, RADIX_SYMBOLIC);
        ASSERT_NE(o.value, nullptr) << t;
        // The block itself exists and holds a null pointer; a null block would mean that the text
        // was refused.
        EXPECT_EQ(*(void **)o.value, nullptr);
        mem_free(o.value);
    }
    o = parse("0", &acc, RADIX_SYMBOLIC);
    EXPECT_EQ(o.value, nullptr);
    EXPECT_EQ(o.err, "Only NULL is allowed for access types.\n");
    o = parse("anything", &rec, RADIX_SYMBOLIC);
    EXPECT_EQ(o.value, nullptr);
    EXPECT_EQ(o.err, "Error: can't specify record values\n");

    // The descriptor size picks the stored integer type: one byte here, eight bytes in the next
    // case, so each result is read back through a pointer of that width.
    o = parse("-5", &i1, RADIX_SYMBOLIC);
    ASSERT_NE(o.value, nullptr);
    EXPECT_EQ(*(int8_t *)o.value, -5);
    mem_free(o.value);
    o = parse("-5", &i8, RADIX_SYMBOLIC);
    ASSERT_NE(o.value, nullptr);
    EXPECT_EQ(*(int64_t *)o.value, -5);
    mem_free(o.value);
    o = parse("ff", &i4, RADIX_HEXADECIMAL);
    ASSERT_NE(o.value, nullptr);
    EXPECT_EQ(*(int32_t *)o.value, 255);
    mem_free(o.value);
    // Trailing characters make the whole number invalid, and no message is written for it, unlike
    // a bad enumeration name.
    o = parse("12x", &i4, RADIX_SYMBOLIC);
    EXPECT_EQ(o.value, nullptr);
    EXPECT_EQ(o.err, "");
    o = parse("2.5e3", &real, RADIX_SYMBOLIC);
    ASSERT_NE(o.value, nullptr);
    EXPECT_EQ(*(double *)o.value, 2500.0);
    mem_free(o.value);
    o = parse("abc", &real, RADIX_SYMBOLIC);
    EXPECT_EQ(o.value, nullptr);
    EXPECT_EQ(o.err, "");
}

TEST(ValueText, BlocksHoldWhatTheReadersStoreWhateverTheDescriptorSize)
{
    // Descriptors from a damaged log may give a byte size smaller than the
    // reader stores (a 32-bit integer, a double, a pointer, a position):
    // the value block is still large enough (the sanitizer build shows it).
    const char *const names[] = {"red", "green"};
    // Both sizes are half of what is read back below: the integer is checked as 32 bits and the
    // real as a full double.
    type_desc small_int = plain_type(TD_INTEGER, 2), small_real = plain_type(TD_FLOAT, 4);
    type_desc no_access = plain_type(TD_ACCESS, 0), no_enum = enum_type(names, 2);
    // Replaces the size of 1 set by enum_type; the position is then read back as a 32-bit integer.
    no_enum.size = 0;
    outcome o = parse("5", &small_int, RADIX_SYMBOLIC);
    ASSERT_NE(o.value, nullptr);
    EXPECT_EQ(*(int32_t *)o.value, 5);
    mem_free(o.value);
    o = parse("0.5", &small_real, RADIX_SYMBOLIC);
    ASSERT_NE(o.value, nullptr);
    EXPECT_EQ(*(double *)o.value, 0.5);
    mem_free(o.value);
    o = parse("null", &no_access, RADIX_SYMBOLIC);
    ASSERT_NE(o.value, nullptr);
    EXPECT_EQ(*(void **)o.value, nullptr);
    mem_free(o.value);
    o = parse("green", &no_enum, RADIX_SYMBOLIC);
    ASSERT_NE(o.value, nullptr);
    EXPECT_EQ(*(int32_t *)o.value, 1);
    mem_free(o.value);
}

TEST(ValueText, RealsReadWithAPeriodUnderAnyLocale)
{
    // A locale whose decimal separator is a comma: an installed one, or one
    // compiled from the system's locale sources into the build tree.
    const char *prev = setlocale(LC_NUMERIC, nullptr);
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    std::string saved = prev ? prev : "C";
    bool comma = setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    if (!comma) {
        std::string dir = std::string(TVR_BINARY_DIR) + "/test_locales";
        std::string cmd = "mkdir -p '" + dir + "' && localedef -i de_DE -f UTF-8 '" + dir +
                          "/de_DE.UTF-8' >/dev/null 2>&1";
        // A locale left in the build tree by an earlier run is used as it is; localedef runs only
        // when that one can't be read.
        if (access((dir + "/de_DE.UTF-8").c_str(), R_OK) == 0 || system(cmd.c_str()) == 0) {
            // The variable has to be set before the next setlocale, which looks for the compiled
            // locale in that directory.
            setenv("LOCPATH", dir.c_str(), 1);
            comma = setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
        }
    }
    if (!comma)
        GTEST_SKIP() << "no locale with a decimal comma can be made here";
    // The locale is in force: the C library itself now reads a comma.
    EXPECT_EQ(strtod("1,5", nullptr), 1.5);
    double d = 0;
    EXPECT_EQ(scan_real("1.25", &d), 1);
    EXPECT_EQ(d, 1.25);
    type_desc real;
    memset(&real, 0, sizeof real);
    real.kind = TD_REAL;
    real.size = 8;
    const char *p = "-2.5e-1";
    void *v = parse_value_text(&p, &real);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(*(double *)v, -0.25);
    mem_free(v);
    // Times with a fraction, as a TD_TIME constant or a run length gives them.
    int saved_res = time_resolution;
    // At a resolution of 1 ns, 1.5 us is 1500 units, which fits in the low word and leaves the
    // high word 0. A reader that obeyed the locale would stop at the period and lose the fraction.
    time_set_resolution(6);  // 1ns
    const char *cursor = "1.5 us";
    tvrTime64T t = {0, 0};
    EXPECT_EQ(time_parse_real_unit(&cursor, &t), 1);
    EXPECT_EQ(t.lo, 1500u);
    EXPECT_EQ(t.hi, 0);
    time_set_resolution(saved_res);
    // The locale belongs to the whole process, so it is put back for the tests that run later.
    setlocale(LC_NUMERIC, saved.c_str());
    unsetenv("LOCPATH");
}

TEST(ValueText, ErrorCountIsRestoredAndCursorAdvances)
{
    type_desc r4 = reg_type(4);
    // Starts above zero to show that a parse adds to the count: one bad digit takes 5 to 6, where
    // a parse that reset the count would leave 1.
    scan_error_count = 5;
    outcome o = parse("4'dz", &r4, RADIX_BINARY);
    EXPECT_EQ(o.value, nullptr);
    EXPECT_EQ(scan_error_count, 6);
    scan_error_count = 0;
    default_radix = RADIX_BINARY;
    const char *p = "1010 0110";
    void *v = parse_value_text(&p, &r4);
    ASSERT_NE(v, nullptr);
    // The value ends at the blank and the cursor moves past it, ready for the next value.
    EXPECT_STREQ(p, "0110");
    mem_free(v);
    const char *q = "1020 0110";
    // Captured only to keep the expected message out of the test output; its text is not compared.
    testing::internal::CaptureStderr();
    v = parse_value_text(&q, &r4);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(v, nullptr);
    EXPECT_STREQ(q, "1020 0110");   // unmoved on failure
    // Three null inputs give no value: no cursor, a cursor holding null, and no descriptor. In the
    // last case p still points at 0110, so the missing descriptor is what stops the read.
    EXPECT_EQ(parse_typed_value(nullptr, &r4), nullptr);
    const char *none = nullptr;
    EXPECT_EQ(parse_typed_value(&none, &r4), nullptr);
    EXPECT_EQ(parse_typed_value(&p, nullptr), nullptr);
    // Leaves the shared count at zero for later tests.
    scan_error_count = 0;
}

TEST(ValueText, TimesAndMemoryWords)
{
    type_desc tt = plain_type(TD_TIME, 8);
    outcome o = parse("5", &tt, RADIX_SYMBOLIC);
    ASSERT_NE(o.value, nullptr);
    mem_free(o.value);
    o = parse("nonsense", &tt, RADIX_SYMBOLIC);
    EXPECT_EQ(o.value, nullptr);
    EXPECT_EQ(o.err, "");
    type_desc word = vec_type(11, 0, TD_MEMELEM);
    // Replaces the 8 bytes that vec_type works out for pairs: a 12-bit memory word takes two bytes
    // of values followed by two bytes of unknown flags.
    word.size = 4;
    // An x bit sets both planes, so the values are 0xf5a and the unknown flags 0xf00. Each plane
    // is stored low byte first, giving 5a 0f 00 0f.
    o = parse("12'hx5a", &word, RADIX_BINARY);
    ASSERT_NE(o.value, nullptr);
    unsigned char *b = (unsigned char *)o.value;
    EXPECT_EQ(b[0], 0x5a);
    EXPECT_EQ(b[1], 0x0f);
    EXPECT_EQ(b[2], 0x00);
    EXPECT_EQ(b[3], 0x0f);
    mem_free(o.value);
}

TEST(ValueText, WideLiteralsAndLogReaderServices)
{
    // The widest literal of the tests: one million bits of hexadecimal.
    const int w = 1 << 20;
    // Each digit f covers four bits, so 262144 digits fill the 1048576 bits exactly; the checks
    // below look at the first and last of the 32768 pairs.
    std::string text = std::to_string(w) + "'h" + std::string(w / 4, 'f');
    vreg *v = parse_verilog_literal(text.c_str(), w, 2);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v[0].val, 0xffffffffu);
    EXPECT_EQ(v[w / 32 - 1].val, 0xffffffffu);
    mem_free(v);
    type_desc t;
    // The descriptor is not cleared first, so the fields checked below depend on this call. The
    // range 0 to 99 is ascending and 100 bits wide; that takes four pairs of 8 bytes, hence 32.
    wlfTypeSetRange(&t, TD_REG, 0, 99);
    EXPECT_EQ(t.direction, 1);
    EXPECT_EQ(td_width(&t), 100);
    EXPECT_EQ(t.size, 32);
    EXPECT_EQ(td_vector_flag(&t), 1);
    // A single bit at index 0 is a scalar, so the vector flag goes back to 0.
    wlfTypeSetRange(&t, TD_REG, 0, 0);
    EXPECT_EQ(td_vector_flag(&t), 0);
    // Codes run from 0 to 8, so 9 is the first one without a name.
    EXPECT_EQ(wlfLogicLiteralName(9), nullptr);
    // The code of a 0 also answers to false and that of a 1 to true, whatever the case of the
    // letters; a text that is not in the list, such as 'T', gives 0.
    EXPECT_EQ(wlfLiteralListContains(wlfLogicLiteralName(2), "false"), 1);
    EXPECT_EQ(wlfLiteralListContains(wlfLogicLiteralName(1), "'x'"), 1);
    EXPECT_EQ(wlfLiteralListContains(wlfLogicLiteralName(4), "'Z'"), 1);
    EXPECT_EQ(wlfLiteralListContains(wlfLogicLiteralName(3), "'T'"), 0);
    EXPECT_EQ(wlfLiteralListContains(wlfLogicLiteralName(3), "True"), 1);
}

// A long value text read again and again: the token buffer under the
// reader reuses its blocks, so resident memory stays near its size (the
// text's tokens once stayed allocated, some 240 MB after 1,000 reads).
TEST(ValueText, LongValueTextsReadAgainKeepMemoryBounded)
{
    const int w = 50000;
    type_desc t = reg_type(w);
    std::string text = std::string(w, '1') + " rest";
    default_radix = RADIX_BINARY;
    // A failed ASSERT inside the lambda leaves only the lambda, not the test.
    auto read_once = [&] {
        const char *p = text.c_str();
        void *v = parse_value_text(&p, &t);
        ASSERT_NE(v, nullptr);
        EXPECT_STREQ(p, "rest");
        mem_free(v);
    };
    // The second number in statm counts resident pages; the factor 4 turns pages of 4 kB into kB.
    // The result is 0 when the file can't be read.
    auto resident_kb = [] {
        long pages = 0, resident = 0;
        if (FILE *f = fopen("/proc/self/statm", "r")) {
            if (fscanf(f, "%ld %ld", &pages, &resident) != 2)
                resident = 0;
            fclose(f);
        }
        return resident * 4;
    };
    // A few reads before the first measurement let the buffers reach their lasting size, so that
    // growth is not counted.
    for (int i = 0; i < 4; i++)
        read_once();
    long before = resident_kb();
    // If the 50000 characters stayed allocated after each read, 1000 reads would add about 50 MB,
    // well over the 8 MB allowed below.
    for (int i = 0; i < 1000; i++)
        read_once();
#if !defined(TVR_SANITIZE)
    // The sanitizer build holds freed heap blocks back for a while, so
    // resident memory says nothing about the buffer there.
    EXPECT_LT(resident_kb() - before, 8 * 1024L);
#else
    (void)before;
#endif
}

// Value texts and type descriptions: a table of (type, bytes, radix,
// width) against their texts, the integer and real forms against tclsh's
// format, "<Bad data>" from a fault, the cut of a long text, and describe.
#include "commands_fixture.h"
#include "golden_reader.h"

#include <cstring>
#include <vector>

#include "kernel/commands/time_args.h"
#include "kernel/commands/value_text.h"
#include "kernel/load/libmap/ini_file.h"
#include "platform/signal_handlers.h"
#include "shared/text/radix.h"

namespace {

// An element's byte is its index here, so '0' is 2 and '1' is 3. The character string in logic()
// lists the same nine in the same order, and the two have to be changed together.
const char *const logic_lits[] = {"'U'", "'X'", "'0'", "'1'", "'Z'", "'W'", "'L'", "'H'", "'-'"};

// Direction, low and high are worked out from the two bounds: 1 and 0 give direction -1, high 1
// and low 0, while equal bounds count as ascending.
type_desc scalar(int16_t kind, int32_t size, int32_t left, int32_t right)
{
    type_desc t = {};
    t.kind = kind;
    t.size = size;
    t.direction = left <= right ? 1 : -1;
    t.left.w.lo = left;
    t.right.w.lo = right;
    t.high.w.lo = left > right ? left : right;
    t.low.w.lo = left < right ? left : right;
    return t;
}

// A value takes one byte, and the right bound is the last index: nine literals give 0 to 8. The
// literal table is not copied and has to outlive the type.
type_desc enum_of(const char *const *lits, int count)
{
    type_desc t = scalar(TD_ENUM, 1, 0, count - 1);
    t.element = (void *)lits;
    return t;
}

// The size in bytes is the count times the element's size, so two integers take 8 bytes. The
// element is held by pointer and must stay alive while the array type is in use.
type_desc array_of(const type_desc *element, int32_t count)
{
    type_desc t = scalar(TD_ARRAY, count * element->size, 0, count - 1);
    t.element = (void *)element;
    return t;
}

type_desc integer_t = scalar(TD_INTEGER, 4, INT32_MIN, INT32_MAX);
type_desc byte_t = scalar(TD_SCALAR, 1, 0, 255);
type_desc logic_t = enum_of(logic_lits, 9);

// Elements of a std_logic vector from their characters.
std::vector<uint8_t> logic(const char *text)
{
    std::vector<uint8_t> v;
    for (const char *c = text; *c; c++)
        v.push_back((uint8_t)(strchr("UX01ZWLH-", *c) - "UX01ZWLH-"));
    return v;
}

std::vector<uint8_t> word(int32_t n)
{
    // The bytes are in the machine's own order, as an integer would lie in memory when the
    // formatter reads it.
    std::vector<uint8_t> v(4);
    memcpy(v.data(), &n, 4);
    return v;
}

void fault_handler(int)
{
    // Both conditions are needed: the flag says that a value is being formatted, and the depth
    // that there is an open guard to receive the raise.
    if (value_format_guard && fail_guard_depth() > 0)
        fail_guard_raise(1);
}

class ValueTextTest : public CommandsTest {
protected:
    void SetUp() override
    {
        CommandsTest::SetUp();
        ini_state_reset();
        translate_tables_reset();
        // There is no matching reset after a test, and the first one leaves the radix at
        // hexadecimal, so it has to be set before each.
        default_radix = RADIX_SYMBOLIC;
    }
    std::string text(const std::vector<uint8_t> &bytes, const type_desc *type, int radix, int width = 0)
    {
        // The result becomes a std::string so that EXPECT_EQ compares characters and not pointers.
        // A width of 0 leaves the formatter to take it from the type.
        return format_value_text(bytes.data(), type, radix, width);
    }
};

TEST_F(ValueTextTest, IntegersByRadixAndWidth)
{
    // 300 needs three digits, so width 3 holds it and width 2 gives two asterisks. With width 0, a
    // four-byte integer in binary shows all 32 digits, where width 4 shows only 0101.
    struct row {
        int32_t n;
        int radix, width;
        const char *text;
    } rows[] = {
        {5, RADIX_BINARY, 4, "0101"},
        {5, RADIX_BINARY, 0, "00000000000000000000000000000101"},
        {300, RADIX_DECIMAL, 2, "**"},
        {300, RADIX_DECIMAL, 0, "300"},     // the width from the size makes no asterisks
        {300, RADIX_DECIMAL, 3, "300"},
        {-1, RADIX_BINARY, 36, "111111111111111111111111111111111111"},   // the sign above bit 31
        {5, RADIX_BINARY, 40, "0000000000000000000000000000000000000101"},
        {65, RADIX_ASCII, 0, "A"},
        {10, RADIX_ASCII, 0, ""},
        {7, RADIX_DEFAULT, 0, ""},          // no integer form for the default code
        {-7, RADIX_SYMBOLIC, 0, "-7"},
    };
    for (const row &r : rows)
        EXPECT_EQ(text(word(r.n), &integer_t, r.radix, r.width), r.text) << r.n << " " << r.radix;
    // A one-byte scalar: its width is 8 bits.
    EXPECT_EQ(text({5}, &byte_t, RADIX_BINARY), "00000101");
    // Radix 0 is the default radix.
    default_radix = RADIX_HEXADECIMAL;
    EXPECT_EQ(text(word(255), &integer_t, 0), "FF");
}

// %d %o %X %u and %g as tclsh formats them.
TEST_F(ValueTextTest, IntegerAndRealTextsAgreeWithTcl)
{
    type_desc real_t = scalar(TD_REAL, 8, 0, 0);
    int rows_seen = 0;
    for (const auto &row : golden_rows("value_format.golden")) {
        // A row marked "i" has the number and then its decimal, octal, hexadecimal and unsigned
        // texts; other rows have a real number and its one text.
        if (row[0] == "i") {
            // std::stoll also takes numbers above the 32-bit signed range, where std::stoi would
            // throw; the cast then keeps the low 32 bits, so 4294967295 would be read as -1.
            std::vector<uint8_t> v = word((int32_t)std::stoll(row[1]));
            EXPECT_EQ(text(v, &integer_t, RADIX_DECIMAL), row[2]) << row[1];
            EXPECT_EQ(text(v, &integer_t, RADIX_OCTAL), row[3]) << row[1];
            EXPECT_EQ(text(v, &integer_t, RADIX_HEXADECIMAL), row[4]) << row[1];
            EXPECT_EQ(text(v, &integer_t, RADIX_UNSIGNED), row[5]) << row[1];
        } else {
            double d = std::stod(row[1]);
            std::vector<uint8_t> v(8);
            memcpy(v.data(), &d, 8);
            EXPECT_EQ(text(v, &real_t, RADIX_SYMBOLIC), row[2]) << row[1];
        }
        rows_seen++;
    }
    // Keeps the test from passing when the golden file yields few rows or none.
    EXPECT_GE(rows_seen, 20);
}

TEST_F(ValueTextTest, EnumerationVectors)
{
    // Digits are grouped from the right: 10101 is 1 and 0101 in hexadecimal, so 15, and 10 and 101
    // in octal, so 25. In decimal the leftmost bit is the sign: the 40-bit value with both end
    // bits set is -2^39 + 1, or -549755813887, and unsigned it is 2^39 + 1, or 549755813889. A
    // group, or a whole decimal number, shows Z only if all its elements are Z.
    struct row {
        const char *value;
        int radix;
        const char *text;
    } rows[] = {
        {"01ZX", RADIX_SYMBOLIC, "01ZX"},
        {"10101", RADIX_HEXADECIMAL, "15"},      // groups of 1 and 4 from the right
        {"10101", RADIX_OCTAL, "25"},
        {"10101", RADIX_BINARY, "10101"},
        {"1Z0X", RADIX_BINARY, "1Z0X"},
        {"ZZZZ0101", RADIX_HEXADECIMAL, "Z5"},
        {"Z1010101", RADIX_HEXADECIMAL, "X5"},   // Z mixed with 0 and 1
        {"HHHH", RADIX_HEXADECIMAL, "X"},        // H is not in List1
        {"01000001", RADIX_ASCII, "A"},
        {"11111111", RADIX_DECIMAL, "-1"},
        {"11111111", RADIX_UNSIGNED, "255"},
        {"0101Z101", RADIX_DECIMAL, "X"},        // one Z among 0 and 1
        {"ZZZZZZZZ", RADIX_DECIMAL, "Z"},
        {"1000000000000000000000000000000000000001", RADIX_DECIMAL, "-549755813887"},
        {"1000000000000000000000000000000000000001", RADIX_UNSIGNED, "549755813889"},
        {"ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", RADIX_UNSIGNED, "Z"},
        {"000000000000000000000000000000000000000X", RADIX_UNSIGNED, "X"},
    };
    for (const row &r : rows) {
        std::vector<uint8_t> v = logic(r.value);
        // The element count is part of the type, so a new array type is built for the length of
        // each row.
        type_desc vec = array_of(&logic_t, (int32_t)v.size());
        EXPECT_EQ(text(v, &vec, r.radix), r.text) << r.value << " " << r.radix;
    }
    // 65 elements are one more than 64 bits can hold. All of them are '0', so it is the length and
    // not the value that brings the asterisks.
    std::vector<uint8_t> wide(65, 2);
    type_desc vec65 = array_of(&logic_t, 65);
    EXPECT_EQ(text(wide, &vec65, RADIX_DECIMAL), "(*****)");
    // The bytes are 2, 3, 4 and 1. Read as vec4 they give the whole quoted string; read as a
    // single logic_t only the first counts, which is '0'.
    std::vector<uint8_t> v = logic("01ZX");
    type_desc vec4 = array_of(&logic_t, 4);
    EXPECT_STREQ(fli_value_image(v.data(), &vec4, RADIX_SYMBOLIC, 0), "\"01ZX\"");
    // Quoting keeps a character literal's quotes.
    EXPECT_STREQ(fli_value_image(v.data(), &logic_t, RADIX_SYMBOLIC, 0), "'0'");
    EXPECT_EQ(text({3}, &logic_t, RADIX_HEXADECIMAL), "1");   // an enumeration in any radix
    // Position 9 is one past the last literal, so the text shows the number instead of a name from
    // the table.
    EXPECT_EQ(text({9}, &logic_t, RADIX_SYMBOLIC), "?(9)");
}

TEST_F(ValueTextTest, OtherKinds)
{
    // Records and arrays of integers: elements in braces.
    td_member members[] = {{"a", 0, &integer_t}, {"b", 4, &integer_t}};
    // For a record the right bound is the number of members, 2, and not the last index as for the
    // arrays built above.
    type_desc rec = scalar(TD_RECORD, 8, 0, 2);
    rec.element = members;
    std::vector<uint8_t> two = word(1);
    std::vector<uint8_t> w2 = word(2);
    // The eight bytes hold 1 and then 2, which fits both the member offsets 0 and 4 of the record
    // and an array of two integers.
    two.insert(two.end(), w2.begin(), w2.end());
    EXPECT_EQ(text(two, &rec, RADIX_SYMBOLIC), "{1} {2}");
    type_desc ints = array_of(&integer_t, 2);
    EXPECT_EQ(text(two, &ints, RADIX_SYMBOLIC), "{1} {2}");
    type_desc empty = array_of(&integer_t, 0);
    EXPECT_EQ(text({0}, &empty, RADIX_SYMBOLIC), "");

    // Physical, time, access.
    td_unit units[] = {{"fs", 1}, {"ps", 1000}, {nullptr, 0}};
    type_desc phys = scalar(TD_PHYS, 4, 0, 1000);
    phys.element = units;
    EXPECT_EQ(text(word(5), &phys, RADIX_SYMBOLIC), "5 fs");
    type_desc time_t_ = scalar(TD_TIME, 8, 0, 0);
    // At this resolution one unit is a nanosecond, so the 1000 units below print as 1 us.
    time_set_resolution(6);
    int64_t t = 1000;
    std::vector<uint8_t> tb(8);
    memcpy(tb.data(), &t, 8);
    EXPECT_EQ(text(tb, &time_t_, RADIX_SYMBOLIC), "1 us");
    type_desc access = scalar(TD_ACCESS, 4, 0, 0);
    access.element = &integer_t;
    int32_t target = 7;
    int32_t *pointer = &target;
    std::vector<uint8_t> ab(4);
    // The type gives an access value four bytes, which hold a whole pointer only where pointers
    // are 32 bits wide.
    memcpy(ab.data(), &pointer, 4);
    char expect[64];
    // The address differs from run to run, so the expected text is built here: the pointer in
    // upper-case hexadecimal, then the designated value.
    snprintf(expect, sizeof expect, "[%lX] 7", (unsigned long)(uintptr_t)pointer);
    EXPECT_EQ(text(ab, &access, RADIX_SYMBOLIC), expect);
    EXPECT_EQ(text(std::vector<uint8_t>(4, 0), &access, RADIX_SYMBOLIC), "NULL");

    // Files and unknown kinds say so in the transcript.
    transcript();
    // The two kinds return different texts, "?" and an empty one, and each adds a transcript line.
    // The comparison below is exact, so the order of the two calls matters.
    type_desc file = scalar(TD_FILE, 4, 0, 0);
    EXPECT_EQ(text(word(0), &file, RADIX_SYMBOLIC), "?");
    type_desc odd = scalar(17, 4, 0, 0);
    EXPECT_EQ(text(word(0), &odd, RADIX_SYMBOLIC), "");
    EXPECT_EQ(transcript(), "Can't examine FILE type\nUnknown type descriptor.\n");

    // Nets: one bit shows its strength, more bits a vector, right bit first
    // in the bytes.
    type_desc net1 = scalar(TD_NET, 1, 0, 0);
    td_set_width(&net1, 1);
    EXPECT_EQ(text({217}, &net1, RADIX_SYMBOLIC), "St1");
    type_desc net2 = scalar(TD_NET, 2, 1, 0);
    td_set_width(&net2, 2);
    td_set_vector_flag(&net2, 1);
    // The first byte is the right bit: 216 shows as the 0 on the right and 217 as the 1 on the
    // left, giving 10.
    EXPECT_EQ(text({216, 217}, &net2, RADIX_SYMBOLIC), "10");
    EXPECT_EQ(text({219, 2}, &net2, RADIX_BINARY), "zx");
}

// A fault while the value is read gives "<Bad data>"; the next call
// formats again.
TEST_F(ValueTextTest, FaultGivesBadData)
{
    ASSERT_EQ(plat_signal_install(PLAT_SIGSEGV, fault_handler), 0);
    // Address 16 lies in the lowest page, which is normally not mapped, so reading the integer
    // there raises the signal.
    EXPECT_STREQ(format_value_text((const void *)16, &integer_t, RADIX_DECIMAL, 0), "<Bad data>");
    // The flag has to be clear again after a fault, since the handler takes a set flag to mean
    // that formatting is under way.
    EXPECT_EQ(value_format_guard, 0);
    type_desc ints = array_of(&integer_t, 3);
    EXPECT_STREQ(format_value_text((const void *)16, &ints, RADIX_DECIMAL, 0), "<Bad data>");
    // An access value that designates an unmapped page: the pointer reads,
    // the designated value does not.
    type_desc access = scalar(TD_ACCESS, 4, 0, 0);
    access.element = &integer_t;
    // Here the four value bytes are readable and hold the address 16, so the fault comes only when
    // the pointer is followed.
    EXPECT_EQ(text(word(16), &access, RADIX_DECIMAL), "<Bad data>");
    EXPECT_EQ(value_format_guard, 0);
    EXPECT_EQ(text(word(12), &integer_t, RADIX_DECIMAL), "12");
}

// A text reaches its limit inside one long element: it is cut there and
// ends with "..." (a sanitizer build checks that nothing is written past
// the buffer).
TEST_F(ValueTextTest, LongTextsAreCut)
{
    const int long_count = 40000;
    static const char *const letter_lits[] = {"'a'", "'b'"};
    static type_desc letter = enum_of(letter_lits, 2);
    // Both members are byte arrays, so there is no padding and the second starts at offset 3, the
    // offset given in the member table.
    struct two_strings {
        uint8_t first[3];
        uint8_t second[long_count];
    };
    static two_strings value;
    // Byte 1 is the second literal, so every letter of both strings prints as b.
    memset(&value, 1, sizeof value);
    static type_desc short_s = array_of(&letter, 3);
    static type_desc long_s = array_of(&letter, long_count);
    td_member members[] = {{"s", 0, &short_s}, {"l", 3, &long_s}};
    type_desc rec = scalar(TD_RECORD, (int32_t)sizeof value, 0, 2);
    rec.element = members;
    std::string out = format_value_text(&value, &rec, RADIX_SYMBOLIC, 0);
    // The three characters beyond the limit are the dots.
    EXPECT_EQ(out.size(), (size_t)VALUE_TEXT_LIMIT + 3);
    // The start shows the second element's brace already open, and the end shows b directly before
    // the dots with no closing brace: the cut falls inside that element.
    EXPECT_EQ(out.substr(0, 8), "{bbb} {b");
    EXPECT_EQ(out.substr(out.size() - 4), "b...");
    // Many short elements end the same way.
    static int32_t many[20000];
    type_desc ints = array_of(&integer_t, 20000);
    out = format_value_text(many, &ints, RADIX_SYMBOLIC, 0);
    // Only an upper bound is checked for the short elements, unlike the exact length asked of the
    // long one.
    EXPECT_LE(out.size(), (size_t)VALUE_TEXT_LIMIT + 3);
    EXPECT_EQ(out.substr(out.size() - 3), "...");
}

TEST_F(ValueTextTest, Describe)
{
    static const char *const five[40] = {
        "lit00", "lit01", "lit02", "lit03", "lit04", "lit05", "lit06", "lit07", "lit08", "lit09",
        "lit10", "lit11", "lit12", "lit13", "lit14", "lit15", "lit16", "lit17", "lit18", "lit19",
        "lit20", "lit21", "lit22", "lit23", "lit24", "lit25", "lit26", "lit27", "lit28", "lit29",
        "lit30", "lit31", "lit32", "lit33", "lit34", "lit35", "lit36", "lit37", "lit38", "lit39"};
    // Despite the array's name there are 40 literals. Described alone, the type lists them all
    // over several lines; as a record field under the access type it stops after eight with "...",
    // while the nine literals of logic_t in the other field are still listed in full.
    type_desc big_enum = enum_of(five, 40);
    type_desc vec = array_of(&logic_t, 4);
    vec.direction = 1;
    td_member members[] = {{"e", 0, &big_enum}, {"v", 1, &vec}};
    // The size is one byte for the enumeration and four for the vector, which therefore starts at
    // offset 1.
    type_desc rec = scalar(TD_RECORD, 5, 0, 2);
    rec.element = members;
    type_desc access = scalar(TD_ACCESS, 4, 0, 0);
    access.element = &rec;
    type_desc reg = scalar(TD_REG, 8, 7, 0);
    td_set_width(&reg, 8);
    td_set_vector_flag(&reg, 1);
    type_desc reg1 = scalar(TD_REG, 8, 0, 0);
    // With a width of 1 the text has no range, in contrast to the [7:0] of the register above.
    td_set_width(&reg1, 1);
    // No vector flag is set on this net, and its four bits still print with the range [3:0].
    type_desc net = scalar(TD_ATOMIC_NET, 8, 3, 0);
    td_set_width(&net, 4);
    type_desc time_t_ = scalar(TD_TIME, 8, 0, 0);
    type_desc sc = scalar(TD_SCALAR, 4, 0, 9);
    struct row {
        const type_desc *type;
        const char *text;
    } rows[] = {
        {nullptr, "  Event\n"},
        {&sc, "  Scalar (0 to 9)\n"},
        {&integer_t, "  Integer\n"},
        {&time_t_, "  Scalar (size = 8)\n"},
        {&reg, "  Register [7:0]\n"},
        {&reg1, "  Register\n"},
        {&net, "  Net [3:0]\n"},
        {&vec, "  Array(0 to 3) of\n    Enum: ('U','X','0','1','Z','W','L','H','-')\n"},
        {&big_enum,
         // A line that has passed 60 characters breaks before the next
         // literal, indented three levels further.
         "  Enum: (lit00,lit01,lit02,lit03,lit04,lit05,lit06,lit07,lit08,\n"
         "        lit09,lit10,lit11,lit12,lit13,lit14,lit15,lit16,lit17,\n"
         "        lit18,lit19,lit20,lit21,lit22,lit23,lit24,lit25,lit26,\n"
         "        lit27,lit28,lit29,lit30,lit31,lit32,lit33,lit34,lit35,\n"
         "        lit36,lit37,lit38,lit39)\n"},
        {&access,
         "  Access type\n    Record\n      field e =>\n"
         "        Enum: (lit00,lit01,lit02,lit03,lit04,lit05,lit06,lit07,...)\n"
         "      field v =>\n        Array(0 to 3) of\n"
         "          Enum: ('U','X','0','1','Z','W','L','H','-')\n"},
    };
    for (const row &r : rows) {
        Tcl_DString ds;
        // A fresh string for each row keeps the text of the previous type out of the comparison,
        // and it is freed only after the text has been copied and compared.
        Tcl_DStringInit(&ds);
        describe_type(r.type, &ds);
        EXPECT_EQ(std::string(Tcl_DStringValue(&ds)), r.text);
        Tcl_DStringFree(&ds);
    }
}

}  // namespace

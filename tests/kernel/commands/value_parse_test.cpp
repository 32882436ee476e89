// The kernel's value reader: Verilog literals against Icarus Verilog's
// bits (data/vl_literals.golden, gen/vl_literal_gold.sh), VHDL bit-string
// and based literals against GHDL (data/vhdl_literals.golden,
// gen/vhdl_literal_gold.sh), and the per-kind readers with their messages
// in the interpreter's result and their counts.
#include "commands_fixture.h"

#include <cstring>

#include "golden_reader.h"
#include "kernel/commands/value_parse.h"
#include "shared/base/pools.h"
#include "shared/text/radix.h"

namespace {

// The position in this table is the byte value of an element, so the order must stay: byte 3 is
// '1', as the case that reads "1" into logic expects. Index 1 of an entry is the character between
// its quotes.
const char *const logic_literals[9] = {"'U'", "'X'", "'0'", "'1'", "'Z'", "'W'", "'L'", "'H'", "'-'"};
const char *const colour_literals[3] = {"red", "green", "blue"};

// The bounds low and high follow from the direction: with -1 the right bound is the low one, so 3,
// 0, -1 gives low 0 and high 3. A direction of 1 or 0 takes left as low. The element is kept as a
// bare pointer and must outlive the descriptor.
type_desc make_type(int16_t kind, int32_t size, int32_t left, int32_t right, int16_t dir, void *element = nullptr)
{
    type_desc t{};
    t.kind = kind;
    t.size = size;
    t.direction = dir;
    t.left.w.lo = left;
    t.right.w.lo = right;
    t.low.w.lo = dir == -1 ? right : left;
    t.high.w.lo = dir == -1 ? left : right;
    t.element = element;
    return t;
}

// Reads 32 bits from each vreg and walks from the top bit down, so the text has the leftmost bit
// first; bit 35 is bit 3 of v[1]. The unk and val bits together choose the character: 0 and 0 give
// 0, 0 and 1 give 1, 1 and 0 give z, 1 and 1 give x.
std::string bits_of(const vreg *v, int width)
{
    std::string s;
    for (int i = width - 1; i >= 0; i--) {
        unsigned a = (v[i / 32].val >> (i % 32)) & 1u, u = (v[i / 32].unk >> (i % 32)) & 1u;
        s += u ? (a ? 'x' : 'z') : (a ? '1' : '0');
    }
    return s;
}

// The literal as the golden file writes it, with its quote put back.
std::string verilog_text(const std::string &word)
{
    // A minus sign and the digits of the width are skipped, and the quote goes in front of the
    // base letter: 8hA5 becomes 8'hA5.
    size_t i = word[0] == '-' ? 1 : 0;
    while (i < word.size() && isdigit((unsigned char)word[i]))
        i++;
    // The size check has to come first: for a word of digits alone word[i] is the terminating
    // null, which strchr finds in any string, and "12" would gain a quote.
    if (i < word.size() && strchr("bodh", word[i]))
        return word.substr(0, i) + "'" + word.substr(i);
    return word;
}

struct ValueParse : CommandsTest {
    type_desc logic = make_type(TD_ENUM, 1, 0, 8, 1, const_cast<char **>(logic_literals));
    type_desc colour = make_type(TD_ENUM, 1, 0, 2, 1, const_cast<char **>(colour_literals));
    type_desc integer = make_type(TD_INTEGER, 4, INT32_MIN, INT32_MAX, 1);
    type_desc vec4 = make_type(TD_ARRAY, 4, 3, 0, -1, &logic);

    void SetUp() override
    {
        CommandsTest::SetUp();
        // The radix is a global that tests change, so it is put back both before and after a test.
        default_radix = RADIX_SYMBOLIC;
        Tcl_ResetResult(kernel_interp);
        command_error_count = 0;
    }
    void TearDown() override
    {
        default_radix = RADIX_SYMBOLIC;
        CommandsTest::TearDown();
    }
    std::string result() { return Tcl_GetStringResult(kernel_interp); }
    // The elements of a character array as their literals' characters.
    std::string chars(const uint8_t *block, int n)
    {
        // The block holds one byte per element, and that byte indexes the literal table directly,
        // so it has to be 0 to 8.
        std::string s;
        for (int i = 0; i < n; i++)
            s += logic_literals[block[i]][1];
        return s;
    }
};

TEST_F(ValueParse, VerilogLiteralsMatchIcarus)
{
    auto rows = golden_rows("vl_literals.golden");
    // Without a minimum the loop would pass on an empty golden file, having compared nothing.
    ASSERT_GE(rows.size(), 10u);
    for (const auto &row : rows) {
        ASSERT_EQ(row.size(), 3u);
        // The columns are the width, the literal without its quote, and the expected bits with the
        // leftmost first.
        int width = std::stoi(row[0]);
        std::string text = verilog_text(row[1]);
        vreg *v = parse_vl_number(text.c_str(), width, 10);
        ASSERT_NE(v, nullptr) << text << ": " << result();
        EXPECT_EQ(bits_of(v, width), row[2]) << text;
        mem_free(v);
    }
}

TEST_F(ValueParse, VhdlLiteralsMatchGhdl)
{
    auto rows = golden_rows("vhdl_literals.golden");
    ASSERT_EQ(rows.size(), 9u);
    for (const auto &row : rows) {
        ASSERT_EQ(row.size(), 3u);
        if (row[0] == "bits") {
            // These rows have no width column; the width is the length of the expected bits.
            int width = (int)row[2].size();
            vreg *v = parse_vl_number(row[1].c_str(), width, 0);
            ASSERT_NE(v, nullptr) << row[1];
            EXPECT_EQ(bits_of(v, width), row[2]) << row[1];
            mem_free(v);
            // The same literal into a std_logic_vector of its width.
            type_desc vec = make_type(TD_ARRAY, width, width - 1, 0, -1, &logic);
            // The reader takes the address of a character pointer, so it needs a named variable
            // and not the result of c_str() itself.
            const char *cursor = row[1].c_str();
            uint8_t *block = static_cast<uint8_t *>(kernel_parse_value(&cursor, &vec));
            ASSERT_NE(block, nullptr) << row[1];
            // One expected text serves both forms because 0 and 1 are written alike in them; an
            // unknown bit would be x from bits_of but X from chars.
            EXPECT_EQ(chars(block, width), row[2]) << row[1];
            mem_free(block);
        } else {
            // The default radix must not change what the literal means, so the same value is
            // expected under both settings.
            for (int radix : {RADIX_SYMBOLIC, RADIX_HEXADECIMAL}) {
                default_radix = radix;
                const char *cursor = row[1].c_str();
                int32_t *block = static_cast<int32_t *>(kernel_parse_value(&cursor, &integer));
                ASSERT_NE(block, nullptr) << row[1];
                EXPECT_EQ(*block, std::stoi(row[2])) << row[1] << " radix " << radix;
                mem_free(block);
            }
        }
    }
}

TEST_F(ValueParse, ReadersTheirMessagesAndCounts)
{
    type_desc record = make_type(TD_RECORD, 8, 0, 0, 0);
    type_desc access = make_type(TD_ACCESS, 4, 0, 0, 0);
    type_desc real = make_type(TD_REAL, 8, 0, 0, 0);
    type_desc ints4 = make_type(TD_ARRAY, 16, 0, 3, 1, &integer);
    // Message and count are separate columns because they do not go together: "12x" fails with
    // neither, and the empty text leaves a message but counts nothing.
    struct Case {
        const char *text;
        type_desc *type;
        int radix;
        const char *value;    // logic characters, an integer, or null for a failure
        const char *message;  // the interpreter's result afterwards
        int counted;
    } cases[] = {
        {"1010", &vec4, RADIX_BINARY, "1010", "", 0},
        {"1010", &vec4, RADIX_SYMBOLIC, "1010", "", 0},
        {"\"10\"", &vec4, RADIX_SYMBOLIC, nullptr, "Error: value length (2) /= array length (4)", 1},
        {"X\"A\"", &vec4, RADIX_SYMBOLIC, "1010", "", 0},
        {"4'b1010", &vec4, RADIX_SYMBOLIC, "1010", "", 0},
        {"4'b1x0z", &vec4, RADIX_SYMBOLIC, "1X0Z", "", 0},
        {"8'd0", &vec4, RADIX_SYMBOLIC, "0000", "", 0},
        {"0'b1", &vec4, RADIX_SYMBOLIC, nullptr, "Error: invalid sized constant", 1},
        {"4'q1", &vec4, RADIX_HEXADECIMAL, nullptr, "Error: invalid radix for based number: 16", 1},
        {"3#12#", &vec4, RADIX_SYMBOLIC, nullptr, "Error: invalid radix for based number: 3", 1},
        // A digit error is reported and not counted; the characters are
        // then read one by one.
        {"1090", &vec4, RADIX_BINARY, nullptr,
         "Error: invalid binary digit: 9\n\"'9'\" is not a legal value for this signal", 1},
        {"abc", &ints4, RADIX_SYMBOLIC, nullptr, "Error: can only use arrays of character enum", 1},
        {"GREEN", &colour, RADIX_SYMBOLIC, "1", "", 0},
        {"purple", &colour, RADIX_SYMBOLIC, nullptr, "\"purple\" is not a legal value for this signal", 1},
        {"Purple", &colour, RADIX_SYMBOLIC, nullptr, "\"purple\" is not a legal value for this signal", 1},
        {"1", &logic, RADIX_SYMBOLIC, "3", "", 0},
        {"16#FF#", &integer, RADIX_BINARY, "255", "", 0},
        {"-12", &integer, RADIX_SYMBOLIC, "-12", "", 0},
        {"12x", &integer, RADIX_SYMBOLIC, nullptr, "", 0},
        {"anything", &record, RADIX_SYMBOLIC, nullptr, "Error: can't specify record values", 1},
        {"NULL", &access, RADIX_SYMBOLIC, "0", "", 0},
        {"0", &access, RADIX_SYMBOLIC, nullptr, "Only NULL is allowed for access types.", 1},
        {"2.5", &real, RADIX_SYMBOLIC, "2", "", 0},
        {"", &integer, RADIX_SYMBOLIC, nullptr, "Error: expected value", 0},
    };
    for (const Case &c : cases) {
        default_radix = c.radix;
        Tcl_ResetResult(kernel_interp);
        // Starting from 5 tells adding from overwriting: a reader that set the count to 1 would
        // look right if it had started from 0.
        command_error_count = 5;
        const char *cursor = c.text;
        void *block = kernel_parse_value(&cursor, c.type);
        EXPECT_EQ(result(), c.message) << c.text;
        // The errors of the read are added to the count that stood before.
        EXPECT_EQ(command_error_count, 5 + c.counted) << c.text;
        if (!c.value) {
            EXPECT_EQ(block, nullptr) << c.text;
            // EXPECT_EQ goes on after a failure, so a block returned by mistake is still released
            // here; when the row passes, the pointer is null.
            mem_free(block);
            continue;
        }
        ASSERT_NE(block, nullptr) << c.text << ": " << result();
        // The size of an array serves as its element count, which holds only for one-byte elements
        // such as those of vec4. For reals and access values the text in the row only marks
        // success: the comparison is with 2.5 and with null, so another real value would need its
        // own check.
        if (c.type->kind == TD_ARRAY)
            EXPECT_EQ(chars(static_cast<uint8_t *>(block), c.type->size), c.value) << c.text;
        else if (c.type->kind == TD_ENUM)
            EXPECT_EQ(*static_cast<uint8_t *>(block), std::stoi(c.value)) << c.text;
        else if (c.type->kind == TD_REAL)
            EXPECT_EQ(*static_cast<double *>(block), 2.5) << c.text;
        else if (c.type->kind == TD_ACCESS)
            EXPECT_EQ(*static_cast<void **>(block), nullptr) << c.text;
        else
            EXPECT_EQ(*static_cast<int32_t *>(block), std::stoi(c.value)) << c.text;
        mem_free(block);
    }
}

TEST_F(ValueParse, VerilogRegistersAndNets)
{
    type_desc reg8{};
    reg8.kind = TD_REG;
    reg8.size = 8;
    reg8.left.w.lo = 7;
    reg8.right.w.lo = 0;
    reg8.high.w.lo = 7;
    td_set_width(&reg8, 8);
    // Copied after the width is set, so the net has the same width and bounds as the register and
    // differs only in kind.
    type_desc net8 = reg8;
    net8.kind = TD_NET;
    // Short values are extended to the eight bits on the left: 101 gives 00000101, and St1 or HiZ
    // sets bit 0 alone and leaves zeros above it. A null in bits means that the read has to fail.
    struct Case {
        const char *text;
        type_desc *type;
        int radix;
        const char *bits;
        const char *message;
    } cases[] = {
        {"8'hA5", &reg8, RADIX_SYMBOLIC, "10100101", ""},
        {"101", &reg8, RADIX_SYMBOLIC, "00000101", ""},
        {"ff", &reg8, RADIX_HEXADECIMAL, "11111111", ""},
        {"-1", &reg8, RADIX_DECIMAL, "11111111", ""},
        {"St1", &net8, RADIX_SYMBOLIC, "00000001", ""},
        {"HiZ", &net8, RADIX_SYMBOLIC, "0000000z", ""},
        {"We1", &net8, RADIX_SYMBOLIC, nullptr, "Error: only St1, St0, StX, and HiZ are supported for wires "},
        {"12", &reg8, RADIX_BINARY, nullptr, "Error: invalid binary digit: 2"},
    };
    for (const Case &c : cases) {
        default_radix = c.radix;
        Tcl_ResetResult(kernel_interp);
        const char *cursor = c.text;
        void *block = kernel_parse_value(&cursor, c.type);
        EXPECT_EQ(result(), c.message) << c.text;
        if (!c.bits) {
            EXPECT_EQ(block, nullptr) << c.text;
            continue;
        }
        ASSERT_NE(block, nullptr) << c.text;
        // Registers and nets both come back as vreg words, so one comparison serves both; eight
        // bits fit in the first word.
        EXPECT_EQ(bits_of(static_cast<vreg *>(block), 8), c.bits) << c.text;
        mem_free(block);
    }
}

}  // namespace

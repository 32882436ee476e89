// Code files: byte order, format-word checks, and the size checks that keep
// a truncated or lying file from being read past its end. Faulty files come
// from the test kit's bad-file switches.
#include "kernel/load/codefile/code_file.h"
#include "kernel/load/codefile/opcode_table.h"
#include "psm_text.h"
#include "shared/base/messages.h"
#include "support/report_hook.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

// This list and the next run in parallel: entry i of one belongs to entry i of the other, so they
// are filled and cleared together.
static std::vector<std::string> reports;
static std::vector<int> severities;

int keep_report(int severity, const char *text)
{
    reports.push_back(text);
    severities.push_back(severity);
    return 0;
}

namespace {

// Gives each test a directory of its own and empty report lists. The lists are global and would
// otherwise still hold messages from the test before.
struct CodeFileTest : ::testing::Test {
    tvrtest::TempDir tmp{"codefile"};
    std::string dir;
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test writes into a
        // directory that was not created.
        ASSERT_TRUE(tmp.made());
        dir = tmp.str();
        reports.clear();
        severities.clear();
    }
    void TearDown() override { ASSERT_TRUE(tmp.remove()); }
    // Writes the bytes and returns the path for the loader. The file is truncated when opened, so
    // a loop can reuse the default name for each row; a test that needs two files gives them
    // different names.
    std::string write(const std::vector<uint8_t> &bytes, const char *name = "unit.psm")
    {
        std::string path = dir + "/" + name;
        FILE *f = fopen(path.c_str(), "wb");
        EXPECT_NE(f, nullptr);
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
        return path;
    }
};

// Several tests below depend on the exact shape of this source: 16 constant bytes (4 for "clk"
// with its zero, 8 for the double, 4 raw), two LINE instructions and 15 records in all. Any edit
// here changes the sizes and messages they expect.
const char counter_src[] =
    ".unit A counter rtl\n"
    "STATIC_LABEL L100\n"
    ".asciz \"clk\"\n"
    "STATIC_DOUBLE #1, #2\n"
    "L3:\n"
    "  SIM_ENTRY\n"
    "  LINE #4, #1\n"
    "  C_PARAM #64\n"
    "  C_CALL @init_arch, t0/l\n"
    "  LINE #5, #1\n"
    "  STATIC_DATA raw:01020304/4\n"
    "  RETURN\n";

psm_unit assemble(const char *src)
{
    psm_unit u;
    std::string err;
    // An expectation is used because GoogleTest's fatal assertions work only in functions that
    // return void. On failure the message from the assembler is added to the output.
    EXPECT_EQ(psm_assemble(src, &u, &err), 0) << err;
    return u;
}

} // namespace

TEST(CodeFileByteOrder, ExampleFirstBytes)
{
    // Both arrays hold the format word 0x400F0434. Its low half 0x0434 is the tag 1076, the next
    // byte 0x0F is version 15, and the top byte 0x40 yields word size 0 and product 1.
    const uint8_t little[4] = {0x34, 0x04, 0x0F, 0x40};
    const uint8_t big[4] = {0x40, 0x0F, 0x04, 0x34};
    EXPECT_FALSE(code_file_is_big_endian(little));
    EXPECT_TRUE(code_file_is_big_endian(big));

    // Sixteen bytes are just the header, so the unit decodes with no records. The second word,
    // bytes 0, 0, 0, 9, reads as 9 only if the rest of the header is swapped along with the first
    // word.
    const uint8_t file[16] = {0x40, 0x0F, 0x04, 0x34, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0};
    code_file cf;
    ASSERT_EQ(code_file_decode(file, sizeof file, &cf), CF_OK);
    EXPECT_EQ(cf.big_endian, 1);
    EXPECT_EQ(lib_format_tag(cf.header.format_word), 1076u);
    EXPECT_EQ(lib_format_version(cf.header.format_word), 15u);
    EXPECT_EQ(lib_format_word_size(cf.header.format_word), 0u);
    EXPECT_EQ(lib_format_product(cf.header.format_word), 1u);
    EXPECT_EQ(cf.header.second_word, 9u);
    EXPECT_EQ(cf.record_count, 0u);
    code_file_free(&cf);
}

TEST(CodeFileByteOrder, RecordSwap)
{
    struct Row { icode_record in, out; };
    // Opcode and kind are single bytes and stay as they are, while base and value are reversed:
    // 0x0102 becomes 0x0201, and 0x08000000 becomes 8. For raw data the base is still swapped,
    // 0x0300 to 3, because it is a count; only the value keeps its order.
    const Row rows[] = {
        {{ICODE_ADD, OPK_IMM32, 0x0102, 0x11223344}, {ICODE_ADD, OPK_IMM32, 0x0201, 0x44332211}},
        {{ICODE_CONTINUED, OPK_MEM4, -2 /* 0xFFFE */, 0x08000000}, {ICODE_CONTINUED, OPK_MEM4, static_cast<int16_t>(0xFEFF), 8}},
        // Raw constant bytes of STATIC_DATA keep their file order.
        {{ICODE_STATIC_DATA, OPK_RAW, 0x0300, 0x00636261}, {ICODE_STATIC_DATA, OPK_RAW, 3, 0x00636261}},
        // Only the opcode record of STATIC_DATA holds raw bytes.
        {{ICODE_CONTINUED, OPK_RAW, 0x0300, 0x00636261}, {ICODE_CONTINUED, OPK_RAW, 3, 0x61626300}},
        {{ICODE_STATIC_DATA, OPK_FILL, 0x0000, 0x10000000}, {ICODE_STATIC_DATA, OPK_FILL, 0, 16}},
    };
    for (const Row &r : rows) {
        // The swap works in place, so it gets a copy and the row stays intact for the failure
        // message.
        icode_record x = r.in;
        icode_record_swap(&x);
        EXPECT_EQ(x.opcode, r.out.opcode);
        EXPECT_EQ(x.kind, r.out.kind);
        EXPECT_EQ(x.base, r.out.base);
        EXPECT_EQ(x.value, r.out.value) << "opcode " << int(r.in.opcode) << " kind " << int(r.in.kind);
    }
}

TEST_F(CodeFileTest, BothByteOrdersLoadTheSameUnit)
{
    psm_unit u = assemble(counter_src);
    code_file le, be;
    ASSERT_EQ(code_file_load(write(psm_encode(u), "le.psm").c_str(), "work.counter(rtl)", 'A', &le), 0);
    // The same assembled unit is encoded a second time with only the byte order changed, so any
    // difference after loading must come from the swapping.
    u.big_endian = true;
    ASSERT_EQ(code_file_load(write(psm_encode(u), "be.psm").c_str(), "work.counter(rtl)", 'A', &be), 0);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(le.big_endian, 0);
    EXPECT_EQ(be.big_endian, 1);
    EXPECT_EQ(le.header.format_word, 0x400F0434u);
    EXPECT_EQ(be.header.format_word, le.header.format_word);
    EXPECT_EQ(be.header.const_size, 16u);   // "clk\0", a double, four raw bytes
    EXPECT_EQ(be.header.line_items, 2u);
    ASSERT_EQ(be.record_count, le.record_count);
    // A comparison byte by byte is possible because the loader turns both files into one record
    // form. It also covers the raw constants, which would differ if their bytes were swapped like
    // ordinary values.
    EXPECT_EQ(memcmp(be.records, le.records, le.record_count * sizeof(icode_record)), 0);
    EXPECT_EQ(le.records[1].opcode, ICODE_STATIC_DATA);
    // The four characters lie directly in the value field in file order, so they can be read as
    // text there.
    EXPECT_EQ(memcmp(&le.records[1].value, "clk", 4), 0);
    code_file_free(&le);
    code_file_free(&be);
}

// A file that ends right after its header is valid. This is the boundary to the truncated files
// further down, which are refused.
TEST_F(CodeFileTest, HeaderOnlyUnitHasNoRecords)
{
    code_file cf;
    ASSERT_EQ(code_file_load(write(psm_encode(assemble(".unit P empty\n"))).c_str(), "work.empty", 'P', &cf), 0);
    EXPECT_EQ(cf.record_count, 0u);
    EXPECT_EQ(cf.header.const_size, 0u);
    code_file_free(&cf);
}

TEST_F(CodeFileTest, FormatErrorsFromBadFiles)
{
    // A field of -1 leaves the assembled value as it is, so most rows break just one property. The
    // kind selects the language and with it the expected version: 15 for the VHDL kinds and 17 for
    // the Verilog ones. That is why version 15 is obsolete for kind v.
    struct Row {
        const char *what;
        int kind;
        long tag, version, word_size, product;
        int big;
        const char *message;
    };
    const char *bad = "ERROR: Bad library format";
    const char *obsolete = "ERROR: Obsolete library format for design unit (see above)";
    const char *newer = "ERROR: New library format is incompatible with this version of TAROK "
                        "(see design unit listed above)";
    const char *bits = "ERROR: Library format is incompatible with this 32-bit version of TAROK "
                       "(see design unit listed above)";
    const char *product = "ERROR: Library was compiled for use with a different TVR product.\n"
                          "Recompile or refresh the library to update it.";
    // Rows with several faults fix the order of the checks. A wrong tag with version 3 reports the
    // tag, and version 16 with a wrong word size and product reports the version. Reordering the
    // checks in the loader would change which message the user sees.
    const Row rows[] = {
        {"tag", 'A', 1077, -1, -1, -1, 0, bad},
        {"tag before version", 'A', 0, 3, -1, -1, 0, bad},
        {"VHDL version 14", 'A', -1, 14, -1, -1, 0, obsolete},
        {"VHDL version 16", 'P', -1, 16, -1, -1, 0, newer},
        {"VHDL version 17", 'C', -1, 17, -1, -1, 0, newer},
        {"Verilog version 15", 'v', -1, 15, -1, -1, 0, obsolete},
        {"Verilog version 18", 'U', -1, 18, -1, -1, 1, newer},
        {"word size", 'A', -1, -1, 1, -1, 0, bits},
        {"word size big-endian", 'q', -1, -1, 2, -1, 1, bits},
        {"product 0", 'A', -1, -1, -1, 0, 0, product},
        {"product 3", 'u', -1, -1, -1, 3, 1, product},
        {"version before word size", 'A', -1, 16, 1, 0, 0, newer},
    };
    for (const Row &r : rows) {
        std::string src = std::string(".kind ") + static_cast<char>(r.kind) + "\nL3:\n RETURN\n";
        psm_unit u = assemble(src.c_str());
        psm_bad_options opt;
        opt.tag = r.tag;
        opt.version = r.version;
        opt.word_size = r.word_size;
        opt.product = r.product;
        opt.big_endian = r.big;
        psm_apply_bad_options(&u, opt);
        reports.clear();
        severities.clear();
        code_file cf;
        EXPECT_EQ(code_file_load(write(psm_encode(u)).c_str(), "work.u", r.kind, &cf), -1) << r.what;
        ASSERT_EQ(reports.size(), 1u) << r.what;
        EXPECT_EQ(reports[0], r.message) << r.what;
        EXPECT_EQ(severities[0], SEV_FATAL);
        // A refused file leaves no buffer behind, so the caller has nothing to free after a
        // failure.
        EXPECT_EQ(cf.buffer, nullptr);
    }
    // The good words of both languages.
    EXPECT_EQ(du_check_format(0x400F0434, 'A'), 0);
    EXPECT_EQ(du_check_format(0x40110434, 'v'), 0);
}

TEST_F(CodeFileTest, TruncatedOrLyingFilesAreRefused)
{
    psm_unit u = assemble(counter_src);
    // The full length is 16 + 15 * 8 = 136 bytes. Cutting 3 leaves 117 after the header, which is
    // 14 records and 5 stray bytes. Cutting 16 removes two whole records, RETURN and the 4 raw
    // bytes, so the data records lay down 12 bytes where the header promises 16.
    size_t full = psm_encode(u).size();
    struct Row { const char *what; long truncate, const_size, line_items; int big; const char *detail; };
    // As above, -1 keeps the true value. The constant area is refused when larger and when smaller
    // than what the records lay down. The line count may not exceed the number of records, nor
    // fall below the number of LINE instructions.
    const Row rows[] = {
        {"inside the header", 10, -1, -1, 0, "the file is shorter than its 16-byte header (10 bytes)"},
        {"empty file", 0, -1, -1, 1, "the file is shorter than its 16-byte header (0 bytes)"},
        {"inside a record", static_cast<long>(full) - 3, -1, -1, 0, "the file ends inside a record (5 stray bytes)"},
        {"inside a record, big-endian", 16 + 8 * 3 + 1, -1, -1, 1, "the file ends inside a record (1 stray bytes)"},
        {"last records lost", static_cast<long>(full) - 16, -1, -1, 0,
         "its constant area of 16 bytes is larger than the 12 bytes its data records lay down"},
        {"huge constant area", -1, 0x7FFFFFF0, -1, 1,
         "its constant area of 2147483632 bytes is larger than the 16 bytes its data records lay down"},
        {"small constant area", -1, 8, -1, 0, "its data records lay down 16 bytes but its constant area holds 8"},
        {"huge line count", -1, -1, 0x10000000, 0, "its line item count 268435456 exceeds its 15 records"},
        {"line count below LINE", -1, -1, 1, 1, "its line item count 1 is below its 2 LINE instructions"},
    };
    for (const Row &r : rows) {
        // Each row damages a fresh copy, so faults do not pile up from row to row.
        psm_unit bad = u;
        psm_bad_options opt;
        opt.const_size = r.const_size;
        opt.line_items = r.line_items;
        opt.big_endian = r.big;
        psm_apply_bad_options(&bad, opt);
        reports.clear();
        code_file cf;
        EXPECT_EQ(code_file_load(write(psm_encode(bad, r.truncate)).c_str(), "work.counter(rtl)", 'A', &cf), -1)
            << r.what;
        ASSERT_EQ(reports.size(), 1u) << r.what;
        EXPECT_EQ(reports[0], std::string("ERROR: Bad code file for design unit work.counter(rtl): ") + r.detail)
            << r.what;
        EXPECT_EQ(cf.buffer, nullptr);
    }
}

TEST_F(CodeFileTest, BadConstantDataAndMissingFile)
{
    // A raw record carries its bytes in the four-byte value field, so sizes of 5 and 0 are both
    // out of range.
    const char *srcs[] = {
        ".kind P\nSTATIC_DATA raw:01020304/5\n",
        ".kind P\nSTATIC_DATA raw:01020304/0\n",
        ".kind P\nSTATIC_DATA {27:300:0x4}\n",
    };
    for (const char *src : srcs) {
        psm_unit u = assemble(src);
        // The size of the constant area is set by hand, so the header is the same for all three
        // sources whatever size the bad record states. The message must name record 0 and not a
        // mismatch of totals.
        u.has_const = true;
        u.const_size = 4;
        reports.clear();
        code_file cf;
        EXPECT_EQ(code_file_load(write(psm_encode(u)).c_str(), "lib.pkg", 'P', &cf), -1) << src;
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0], "ERROR: Bad code file for design unit lib.pkg: record 0 holds constant data of a bad size");
    }
    reports.clear();
    code_file cf;
    // The directory exists but the file was never written, so opening it fails and the message
    // ends with the system's own text for that error.
    std::string missing = dir + "/none.psm";
    EXPECT_EQ(code_file_load(missing.c_str(), "lib.pkg", 'P', &cf), -1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "ERROR: Cannot open code file " + missing + " for design unit lib.pkg: No such file or directory");
}

TEST(OpcodeTable, NamesAndTranslation)
{
    struct Row { int code; const char *name; int translatable; };
    // Each row is checked in both directions, from code to name and back, so the two lookups
    // cannot drift apart. A known opcode need not be translatable: seven of these rows have a name
    // but a 0 in the last column.
    const Row rows[] = {
        {0, "CANCELLED", 0}, {1, "CONTINUED", 1}, {10, "LABEL", 1}, {15, "LOADINDX_16", 0},
        {19, "LOADVAL16", 0}, {25, "BGEQ", 1}, {42, "STORE16", 0}, {46, "STATIC_DATA", 1},
        {57, "FOREIGN_CALL", 0}, {65, "CARG2ARCHPTR", 1}, {66, "MULT", 0}, {67, "VL_CALL", 0},
        {70, "SWITCH", 1}, {73, "ENTER_VLTASK", 1},
    };
    for (const Row &r : rows) {
        EXPECT_STREQ(icode_opcode_name(r.code), r.name);
        EXPECT_EQ(icode_opcode_lookup(r.name), r.code);
        EXPECT_EQ(icode_opcode_translatable(r.code), r.translatable) << r.name;
    }
    // 74 is the first code past the table; it has no name and is not translatable.
    EXPECT_EQ(icode_opcode_name(74), nullptr);
    EXPECT_EQ(icode_opcode_translatable(74), 0);
    // The lookup is sensitive to case, so the lower-case spelling of LABEL is not found.
    EXPECT_EQ(icode_opcode_lookup("label"), -1);
    int untranslatable = 0;
    for (int i = 0; i < 256; i++)
        untranslatable += !icode_opcode_translatable(i);
    // The total comes from the seven named codes marked 0 above plus the 182 byte values from 74
    // to 255, 189 in all. An eighth opcode losing its translation would show here even if no row
    // lists it.
    EXPECT_EQ(untranslatable, 7 + (256 - 74));
}

TEST(OperandKinds, WidthClassesAndFileNames)
{
    // Kinds whose operand class is nonzero whatever the base says. The loop leaves the base at 0,
    // so a temporary counts as narrow there and is tested separately below.
    int wide[] = {3, 8, 9, 14, 19, 24};
    for (int k = 0; k < OPK_LIMIT; k++) {
        icode_record r = {1, static_cast<uint8_t>(k), 0, 0};
        bool want = std::find(std::begin(wide), std::end(wide), k) != std::end(wide);
        EXPECT_EQ(icode_operand_class(&r) != 0, want) << "kind " << k;
    }
    // For a temporary the class depends on flag bits in the base: 0x02, 0x04 and 0x08 each make it
    // nonzero, alone or together, while 0x01, 0x10 and 0x20 do not. The cast to a const reference
    // is there because the address of a bare temporary cannot be taken; the object lives until the
    // call has returned.
    for (int flags : {0x02, 0x04, 0x08, 0x0E})
        EXPECT_TRUE(icode_operand_class(&(const icode_record &)icode_record{1, OPK_TEMP, static_cast<int16_t>(flags), 0}));
    for (int flags : {0x00, 0x01, 0x20, 0x10})
        EXPECT_FALSE(icode_operand_class(&(const icode_record &)icode_record{1, OPK_TEMP, static_cast<int16_t>(flags), 0}));
    // These numbers are gaps in the range of operand kinds and must be rejected, although they lie
    // between valid ones.
    for (int k : {4, 7, 15, 20, 25, 29})
        EXPECT_FALSE(icode_operand_kind_valid(k)) << k;

    struct Row { int kind; const char *suffix; };
    // Kinds A and B add only an extension, while the others name a fixed file inside a directory.
    // The letters are sensitive to case, as U, u, v and q are listed one by one.
    const Row rows[] = {
        {'A', ".psm"}, {'B', ".psm"}, {'C', "/_vhdl.psm"}, {'P', "/_vhdl.psm"},
        {'U', "/verilog.psm"}, {'v', "/verilog.psm"}, {'q', "/verilog.psm"}, {'u', "/verilog.psm"},
    };
    for (const Row &r : rows)
        EXPECT_STREQ(code_file_suffix(r.kind), r.suffix);
    // A kind without a code file gives null, so a caller has to test the suffix before joining it
    // to a path.
    EXPECT_EQ(code_file_suffix('E'), nullptr);
}

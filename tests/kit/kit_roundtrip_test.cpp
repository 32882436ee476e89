// The kit's text form: operands read and print back unchanged; every
// example unit survives assemble -> dump -> assemble byte for byte, and
// between them the examples use every opcode and operand kind.
#include "psm_text.h"

#include "kernel/load/codefile/code_file.h"
#include "kernel/load/codefile/opcode_table.h"
#include "shared/base/messages.h"
#include "support/report_hook.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <dirent.h>
#include <set>

static std::vector<std::string> reports;

// Fatal reports are recorded instead of ending the test.
int keep_report(int, const char *text)
{
    reports.push_back(text);
    return 0;
}

using tvrtest::slurp;

static std::vector<std::string> example_units()
{
    std::vector<std::string> out;
    DIR *d = opendir(TVR_KIT_UNITS);
    if (!d)
        return out;
    while (dirent *e = readdir(d)) {
        std::string n = e->d_name;
        if (n.size() > 2 && n.compare(n.size() - 2, 2, ".s") == 0)
            out.push_back(std::string(TVR_KIT_UNITS) + "/" + n);
    }
    closedir(d);
    return out;
}

TEST(KitOperands, PrintAndReadBack)
{
    const char *forms[] = {
        "_", "#0", "#-5", "#305419896",
        "m1[fp-8]", "m4[const+16]", "m8[edi+0]", "m4[esi-4]", "m4[0x1000]",
        "&[fp+8]", "&[const+0]", "&[0xdeadbeef]",
        "5ns", "-3ps", "0fs", "2.5ns", "1e+10hr", "0.125sec", "7min", "1ms", "2us",
        "t0", "t3/l", "t4/w", "t5/lw", "t6/k", "t7/0xc",
        "@create_signal", "@#189", "@#159", "@NULL", "@#5000", "@foreign#3", "@unit2#7",
        "m1@STDLOGIC_NOT", "m4@&now", "m8@unit0#1",
        "&up1[+8]", "m1up2[-4]", "m4up1[+0]", "m8up3[+16]",
        "&fn-1[+8]", "m1fn-2[-12]", "m4fn-1[+4]", "m8fn0[-16]",
        "L12", "L4/0x100",
        "fill:16", "fill:4/0xff",
        "raw:636c6b00/3",
        "{4:7:0x1234}", "{0:1:0x0}", "{6:3:0x5}", "{1:9:0x4}", "{9:12:0x3f800000}",
    };
    for (const char *f : forms) {
        icode_record r;
        ASSERT_EQ(psm_operand_parse(f, &r), 0) << f;
        EXPECT_EQ(psm_operand_text(r), f);
    }
}

TEST(KitOperands, FieldsOfTypicalForms)
{
    struct Row { const char *text; int kind; int base; uint32_t value; };
    const Row rows[] = {
        {"m4[fp-8]", OPK_MEM4, OPB_FRAME, static_cast<uint32_t>(-8)},
        {"&[edi+4]", OPK_ADDRESS, OPB_EDI, 4},
        {"#7", OPK_IMM32, 0, 7},
        {"5ns", OPK_TIME_INT, 2, 5},
        {"1.0sec", OPK_TIME_REAL, 5, 0x3F800000},
        {"t3/lw", OPK_TEMP, 0x03, 3},
        {"@create_signal", OPK_BUILTIN, BREF_SLOT, 1},
        {"@mathc_clog_p", OPK_BUILTIN, BREF_SLOT, 1069},
        {"m4@&now", OPK_BUILTIN_DATA4, BREF_SLOT, 3},
        {"@unit2#7", OPK_BUILTIN, 2, 7},
        {"m8up2[+16]", OPK_REGION8, 2, 16},
        {"&fn-1[+8]", OPK_SUBPROG_ADDR, -1, 8},
        {"L12", OPK_LABEL_ADDR, 0, 12},
        {"fill:16/0xff", OPK_FILL, 0xFF, 16},
    };
    for (const Row &r : rows) {
        icode_record rec;
        ASSERT_EQ(psm_operand_parse(r.text, &rec), 0) << r.text;
        EXPECT_EQ(rec.kind, r.kind) << r.text;
        EXPECT_EQ(rec.base, r.base) << r.text;
        EXPECT_EQ(rec.value, r.value) << r.text;
    }
    const char *bad[] = {"", "#", "#x", "m2[fp]", "[fp-8]", "@no_such_routine", "t", "t3/q",
                         "5xs", "raw:0102/1", "fill:3/0x100", "{1:2}", "L", "#0x1ffffffff"};
    for (const char *b : bad) {
        icode_record rec;
        EXPECT_EQ(psm_operand_parse(b, &rec), -1) << b;
    }
}

TEST(KitAssembler, ErrorsNameTheLine)
{
    struct Row { const char *text; const char *err; };
    const Row rows[] = {
        {"RETURN\nFROB #1\n", "line 2: unknown opcode FROB"},
        {"\n\nADD t1, q\n", "line 3: bad operand 'q'"},
        {".unit A counter\n", "line 1: kind A needs secondary name"},
        {".unit Z x\n", "line 1: unit kind Z has no code file"},
        {".asciz abc\n", "line 1: .asciz needs a string in double quotes"},
        {".bogus\n", "line 1: unknown directive .bogus"},
    };
    for (const Row &r : rows) {
        psm_unit u;
        std::string err;
        EXPECT_EQ(psm_assemble(r.text, &u, &err), -1) << r.text;
        EXPECT_EQ(err, r.err);
    }
}

TEST(KitAssembler, HeaderAndRecordBytes)
{
    psm_unit u;
    std::string err;
    ASSERT_EQ(psm_assemble(".unit P pkg\nL3:\n LINE #5\n .asciz \"ab\"\n RETURN\n", &u, &err), 0) << err;
    std::vector<uint8_t> le = psm_encode(u);
    const uint8_t want[] = {
        0x34, 0x04, 0x0F, 0x40,  0, 0, 0, 0,  4, 0, 0, 0,  1, 0, 0, 0,
        10, 26, 0, 0, 3, 0, 0, 0,            // LABEL L3
        50, 6, 0, 0, 5, 0, 0, 0,             // LINE #5
        46, 28, 3, 0, 'a', 'b', 0, 0,        // STATIC_DATA raw "ab\0"
        45, 0, 0, 0, 0, 0, 0, 0,             // RETURN
    };
    EXPECT_EQ(le, std::vector<uint8_t>(want, want + sizeof want));

    u.big_endian = true;
    std::vector<uint8_t> be = psm_encode(u);
    const uint8_t want_be[] = {
        0x40, 0x0F, 0x04, 0x34,  0, 0, 0, 0,  0, 0, 0, 4,  0, 0, 0, 1,
        10, 26, 0, 0, 0, 0, 0, 3,
        50, 6, 0, 0, 0, 0, 0, 5,
        46, 28, 0, 3, 'a', 'b', 0, 0,        // raw bytes stay in order
        45, 0, 0, 0, 0, 0, 0, 0,
    };
    EXPECT_EQ(be, std::vector<uint8_t>(want_be, want_be + sizeof want_be));
}

static void round_trip(const psm_unit &u, const std::vector<uint8_t> &bytes, const std::string &what)
{
    std::string text, err;
    ASSERT_EQ(psm_dump(bytes.data(), bytes.size(), u.kind, u.primary, u.secondary, &text, &err), 0) << what;
    psm_unit again;
    ASSERT_EQ(psm_assemble(text, &again, &err), 0) << what << ": " << err << "\n" << text;
    std::vector<uint8_t> bytes2 = psm_encode(again);
    EXPECT_EQ(bytes, bytes2) << what << "\n" << text;
    std::string text2;
    ASSERT_EQ(psm_dump(bytes2.data(), bytes2.size(), again.kind, again.primary, again.secondary, &text2, &err), 0);
    EXPECT_EQ(text, text2) << what;
}

TEST(KitRoundTrip, ExampleUnitsGiveIdenticalBytes)
{
    std::vector<std::string> units = example_units();
    ASSERT_GE(units.size(), 3u);
    std::set<int> opcodes, kinds;
    for (const std::string &path : units) {
        psm_unit u;
        std::string err;
        ASSERT_EQ(psm_assemble(slurp(path), &u, &err), 0) << path << ": " << err;
        std::vector<uint8_t> bytes = psm_encode(u);
        round_trip(u, bytes, path);

        // The kernel's reader takes every example as it stands.
        reports.clear();
        code_file cf;
        ASSERT_EQ(code_file_decode(bytes.data(), bytes.size(), &cf), CF_OK);
        EXPECT_EQ(du_check_format(cf.header.format_word, u.kind), 0) << path;
        EXPECT_EQ(code_file_check(&cf, path.c_str()), 0) << path;
        EXPECT_TRUE(reports.empty()) << path << ": " << (reports.empty() ? "" : reports[0]);
        code_file_free(&cf);

        for (const icode_record &r : u.records) {
            opcodes.insert(r.opcode);
            kinds.insert(r.kind);
        }
    }
    for (int op = 0; op < ICODE_OPCODE_COUNT; op++)
        EXPECT_TRUE(opcodes.count(op)) << "no example uses " << icode_opcode_name(op);
    for (int k = 0; k < OPK_LIMIT; k++) {
        if (!icode_operand_kind_valid(k))
            continue;
        EXPECT_TRUE(kinds.count(k)) << "no example uses operand kind " << k;
    }
}

TEST(KitRoundTrip, BadFilesRoundTripToo)
{
    psm_unit u;
    std::string err;
    ASSERT_EQ(psm_assemble(slurp(std::string(TVR_KIT_UNITS) + "/counter_rtl.s"), &u, &err), 0) << err;
    struct Row { const char *what; psm_bad_options opt; };
    std::vector<Row> rows(6);
    rows[0].what = "big-endian"; rows[0].opt.big_endian = 1;
    rows[1].what = "bad tag"; rows[1].opt.tag = 1077;
    rows[2].what = "version 16"; rows[2].opt.version = 16;
    rows[3].what = "truncated inside a record"; rows[3].opt.truncate = 16 + 8 * 5 + 3;
    rows[4].what = "lying sizes"; rows[4].opt.const_size = 0x7FFFFFF0; rows[4].opt.line_items = 9999;
    rows[5].what = "word size and product"; rows[5].opt.word_size = 1; rows[5].opt.product = 2;
    for (const Row &r : rows) {
        psm_unit bad = u;
        psm_apply_bad_options(&bad, r.opt);
        round_trip(bad, psm_encode(bad, r.opt.truncate), r.what);
    }
}

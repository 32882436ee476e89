// The intermediate-code listing: every operand kind's text, an
// instruction of more records than it holds, an opcode beyond the table,
// a big-endian file, and every kit unit's code file against the kit's own
// text of it.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kernel/commands/code_dump.h"
#include "kernel/load/codefile/icode.h"
#include "kernel/load/codefile/opcode_table.h"
#include "psm_text.h"

namespace {

// Checks the listing code at three levels: single operands, hand-made record lists, and assembled
// kit units. The first level calls the operand printer directly, while the other two build a code
// file in memory and run the whole dump over it. Text comes back through temporary files that are
// rewound and read to the end, and the caller closes them. The output and message streams of the
// dump are globals, so they must be set before each run and are cleared after it. For kit units
// the expected instructions are parsed separately from the assembly text and matched to the
// listing in order.
std::string capture(FILE *f)
{
    fflush(f);
    rewind(f);
    std::string text;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        text.append(buf, n);
    return text;
}

struct Dump {
    std::string out, err;
};

// Each run gets its own pair of streams, so text from one dump can't show up in the next, and a
// nonzero result from the dump fails the calling test.
Dump dump_bytes(const std::vector<uint8_t> &bytes)
{
    FILE *in = tmpfile();
    fwrite(bytes.data(), 1, bytes.size(), in);
    rewind(in);
    code_dump_out = tmpfile();
    code_dump_err = tmpfile();
    EXPECT_EQ(code_dump(in), 0);
    Dump d{capture(code_dump_out), capture(code_dump_err)};
    fclose(in);
    fclose(code_dump_out);
    fclose(code_dump_err);
    // Both streams are closed by now, so the globals must not go on pointing at them.
    code_dump_out = code_dump_err = nullptr;
    return d;
}

// With big set, the top byte goes first: 0x000F0434 becomes 00 0F 04 34, otherwise 34 04 0F 00.
void put_word(std::vector<uint8_t> &b, uint32_t w, bool big)
{
    for (int i = 0; i < 4; i++)
        b.push_back(big ? (uint8_t)(w >> (24 - 8 * i)) : (uint8_t)(w >> (8 * i)));
}

// A code file of the records (header: the format tag, no constant area).
std::vector<uint8_t> file_of(const std::vector<icode_record> &recs, bool big = false)
{
    // The layout is four header words, 16 bytes, then 8 bytes per record: opcode, kind, a two-byte
    // base and a four-byte value. Only the base and the words depend on byte order.
    std::vector<uint8_t> b;
    put_word(b, 1076 | (15u << 16), big);
    put_word(b, 0, big);
    put_word(b, 0, big);
    put_word(b, 0, big);
    for (const icode_record &r : recs) {
        b.push_back(r.opcode);
        b.push_back(r.kind);
        // Negative bases keep their two's complement bits: -4 becomes 0xFFFC, written FC FF in
        // little-endian order.
        uint16_t s = (uint16_t)r.base;
        if (big) {
            b.push_back((uint8_t)(s >> 8));
            b.push_back((uint8_t)s);
        } else {
            b.push_back((uint8_t)s);
            b.push_back((uint8_t)(s >> 8));
        }
        put_word(b, r.value, big);
    }
    return b;
}

std::string operand_text(uint8_t opcode, uint8_t kind, int16_t base, uint32_t value, int flags = 0)
{
    icode_record r{opcode, kind, base, value};
    FILE *f = tmpfile();
    code_dump_operand(&r, f, flags);
    std::string t = capture(f);
    fclose(f);
    return t;
}

TEST(CodeDump, OperandKinds)
{
    // 2.25 is exact in binary, so the expected "2.250" doesn't hinge on rounding. The record
    // carries the float's bits, hence the memcpy rather than a numeric conversion.
    float quarter = 2.25f;
    uint32_t qbits;
    memcpy(&qbits, &quarter, 4);
    // The first character sits in the lowest byte. For kind 28 the base is the length: 3 lists
    // "abc", while 9 still lists just the four characters one word can hold.
    uint32_t abc = 'a' | 'b' << 8 | 'c' << 16 | 'd' << 24;
    // In kinds 1 to 4 the base picks the name and the kind picks the suffix: kind 2 gives
    // STATIC[4]/4 for base -3 and T7[-4]/4 for base 7.
    struct Case {
        uint8_t kind;
        int16_t base;
        uint32_t value;
        int flags;
        const char *text;
    } cases[] = {
        {0, 0, 0, 0, "NOP"},
        {1, -4, 8, 0, "FP[8]/1"},
        {2, -3, 4, 0, "STATIC[4]/4"},
        {3, -2, 12, 0, "PROC[12]/8"},
        {4, -1, 0, 0, "ARCH[0]/16"},
        {2, 7, (uint32_t)-4, 0, "T7[-4]/4"},
        {5, -1, 16, 0, "(ARCH+16)"},
        {6, 0, (uint32_t)-5, 0, "-5"},
        {7, 0, 9, 0, "9L"},
        {8, 2, 10, 0, "10 ns"},
        {8, 12, 10, 0, "10 ?"},
        {9, 3, qbits, 0, "2.250 units 3"},
        {10, 0x40 | 0x02 | 0x20, 5, 0, "GT5A(IN LOOP)"},
        {10, 0x80 | 0x04 | 0x08 | 0x10 | 0x01, 6, 0, "lt6trl"},
        {11, 2, 7, 0, "Pkg2[#7]"},
        {13, 2, 7, 0, "Pkg2[#7]/4"},
        {15, 1, 3, 0, "Pkg1[#3]/16"},
        {11, -1, 999999, 0, "undef_builtin<999999>"},
        {16, 1, 8, 0, "(Gen1 + 8)"},
        {19, 1, 8, 0, "Gen1[8]/8"},
        {21, 2, 4, 0, "(UpleveL2 + 4)"},
        {22, 2, 4, 0, "Uplevel2[4]/1"},
        {26, 0x100, 12, 0, "Label12"},
        {26, 0x100, 12, 1, "Label12(debug)"},
        {27, 0, 3, 0, "0/3"},
        {27, 1, 'A', 0, "'A'"},
        {27, 1, 10, 0, "10/1"},
        {27, 2, 65, 0, "65/2"},
        {28, 3, abc, 0, "\"abc\""},
        {28, 9, abc, 0, "\"abcd\""},
        {29, 0, 0, 0, "?29?"},
    };
    for (const Case &k : cases)
        EXPECT_EQ(operand_text(ICODE_C_PARAM, k.kind, k.base, k.value, k.flags), k.text) << (int)k.kind;
}

TEST(CodeDump, RecordsCappedOpcodeOutOfRangeAndBigEndian)
{
    // The first instruction spans six records, of which five values are listed and the sixth is
    // reported. The cancelled one uses up number 3, so RETURN is listed as 4.
    std::vector<icode_record> recs = {
        {ICODE_C_CALL, 6, 0, 1},
        {ICODE_CONTINUED, 6, 0, 2}, {ICODE_CONTINUED, 6, 0, 3}, {ICODE_CONTINUED, 6, 0, 4},
        {ICODE_CONTINUED, 6, 0, 5}, {ICODE_CONTINUED, 6, 0, 6},
        {80, 6, 0, 7},
        {ICODE_CANCELLED, 0, 0, 0},
        {ICODE_RETURN, 0, 0, 0},
    };
    const char *listing = ";  1 C_CALL 1 2 3 4 5\n;  2 ??? 80 7\n;  4 RETURN NOP\n";
    Dump d = dump_bytes(file_of(recs));
    EXPECT_EQ(d.out, listing);
    EXPECT_EQ(d.err, "!!! Instruction 1 has 6 records; the last 1 are not listed\n!!! Opcode out of range: 80\n");
    Dump be = dump_bytes(file_of(recs, true));
    EXPECT_EQ(be.out, listing);
}

// The kit's text of a unit, per instruction in order: its mnemonic
// ("??? N" for "op#N") and, for a data word, the value it lays down.
// Comments and the unit's directives are left out, a code label is a
// LABEL instruction; a ".word"
// line is one data record per number and ".asciz" one per 4 bytes of its
// text and the NUL.
struct KitInsn {
    std::string mnemonic;
    std::string word;   // a .word value, else empty
};
// Position in the result matters: entry k is compared with listing number k + 1, so cancelled
// instructions stay in.
std::vector<KitInsn> kit_instructions(const std::string &path)
{
    std::ifstream in(path);
    std::vector<KitInsn> out;
    std::string line;
    while (std::getline(in, line)) {
        std::string text;
        bool quoted = false;
        for (size_t i = 0; i < line.size(); i++) {
            char c = line[i];
            if (c == '"' && (i == 0 || line[i - 1] != '\\'))
                quoted = !quoted;
            // A semicolon inside a quoted string is text, not the start of a comment.
            if (c == ';' && !quoted)
                break;
            text += c;
        }
        std::istringstream words(text);
        std::string first;
        if (!(words >> first))
            continue;
        // A code label is a LABEL instruction.
        if (first.back() == ':') {
            out.push_back({"LABEL", ""});
            // An instruction may follow the label on the same line and then gets an entry of its
            // own.
            if (!(words >> first))
                continue;
        }
        if (first == ".word") {
            std::string v;
            while (words >> v)
                out.push_back({"STATIC_DATA", std::to_string((long)(int32_t)strtoul(v.c_str(), nullptr, 0))});
            continue;
        }
        if (first == ".asciz") {
            size_t open = text.find('"'), close = text.rfind('"');
            std::string body = text.substr(open + 1, close - open - 1);
            // The count starts at 1 for the NUL, and an escape counts as one byte: \x skips three
            // more characters, others one. So "abcd" makes 5 bytes and two records.
            size_t bytes = 1;
            for (size_t i = 0; i < body.size(); i++, bytes++)
                if (body[i] == '\\')
                    i += body[i + 1] == 'x' ? 3 : 1;
            for (size_t n = 0; n < (bytes + 3) / 4; n++)
                out.push_back({"STATIC_DATA", ""});
            continue;
        }
        if (first[0] == '.')
            continue;
        if (first.rfind("op#", 0) == 0)
            first = "??? " + first.substr(3);
        out.push_back({first, ""});
    }
    return out;
}

TEST(CodeDump, EveryKitUnitListsTheKitsInstructions)
{
    for (const char *name : {"counter.s", "counter_rtl.s", "every_opcode.s", "std_standard.s", "verilog_top.s"}) {
        std::string path = std::string(TVR_SOURCE_DIR "/tests/kit/units/") + name;
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        psm_unit unit;
        std::string err;
        // A unit that fails to assemble ends the whole test, as there is nothing to dump.
        ASSERT_EQ(psm_assemble(text.str(), &unit, &err), 0) << name << ": " << err;
        Dump d = dump_bytes(psm_encode(unit));
        std::vector<KitInsn> kit = kit_instructions(path);
        std::istringstream lines(d.out);
        std::string line;
        size_t k = 0;
        while (std::getline(lines, line)) {
            // A cancelled instruction keeps its number and is not listed.
            while (k < kit.size() && kit[k].mnemonic == "CANCELLED")
                k++;
            if (k >= kit.size()) {
                ADD_FAILURE() << name << ": listed more instructions than the text holds: " << line;
                break;
            }
            // ";%3d NAME operands": the name after the number.
            std::string expected = kit[k].mnemonic;
            // The number is padded to three places, so k = 0 gives ";  1 ".
            char head[16];
            snprintf(head, sizeof head, ";%3zu ", k + 1);
            EXPECT_EQ(line.compare(0, strlen(head), head), 0) << name << ": " << line;
            // The min keeps substr from throwing when a line is shorter than the head.
            std::string rest = line.substr(std::min(line.size(), strlen(head)));
            // Only the start is compared, since operands follow the mnemonic.
            EXPECT_EQ(rest.compare(0, expected.size(), expected), 0)
                << name << " instruction " << k + 1 << ": " << line << " (the text has " << expected << ")";
            if (!kit[k].word.empty()) {
                EXPECT_NE(rest.find(": " + kit[k].word), std::string::npos) << name << ": " << line;
            }
            k++;
        }
        // Cancelled instructions at the end have no listed line to step over them, so they are
        // skipped here. The count then falls short only if the listing ended early.
        while (k < kit.size() && kit[k].mnemonic == "CANCELLED")
            k++;
        EXPECT_EQ(k, kit.size()) << name;
    }
}

}  // namespace

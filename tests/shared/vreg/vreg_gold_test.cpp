// Vector operators against results that Icarus Verilog printed for seeded
// random four-state operands (tests/shared/vreg/gen/vreg_gold.py).
//
// Where this system's rule differs from the tool on purpose, the rows are
// adjusted or the case is checked by hand in test_vreg.cpp:
//
// | case                                  | tool          | here                | why                                        |
// |---------------------------------------|---------------|---------------------|--------------------------------------------|
// | c ? a : b, c unknown, a and b both Z  | z             | x                   | the merge keeps only agreeing known bits   |
// | %d field of a signed value            | digits of     | digits of 2^w - 1   | the shell's column widths rely on it       |
// |                                       | 2^(w-1), + 1  | (+ 1 up to 64 bits) |                                            |
// | wide value to real                    | exact round   | within 1 ulp        | summed word by word from the top           |
// | part select beyond the declared range | x bits        | 0 bits              | parts are not checked against the range    |
// | replication by an unknown count       | (constant     | all x               | counts are run-time values here            |
// |                                       |  counts only) |                     |                                            |
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include "shared/vreg/vl_strength.h"
#include "shared/vreg/vreg.h"
#include "shared/vreg/vreg_text.h"
#include "shared/base/pools.h"
#include "vreg_fixture.h"

namespace {

// Reads one data file into rows of columns split at blanks. Runs of blanks are lost here, so the
// tests that check exact padding read their file line by line instead.
std::vector<std::vector<std::string>> read_rows(const char *family)
{
    std::string path = std::string(TVR_TEST_DATA) + "/" + family + ".txt";
    std::ifstream f(path);
    // An expectation is used because an ASSERT can't return from a function with a result; an
    // unreadable file also leaves the rows empty and fails the check at the end.
    EXPECT_TRUE(f.good()) << path;
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(f, line)) {
        std::vector<std::string> cols;
        std::istringstream in(line);
        std::string c;
        while (in >> c)
            cols.push_back(c);
        rows.push_back(cols);
    }
    EXPECT_FALSE(rows.empty()) << path;
    return rows;
}

// Both x and z count as unknown, as a z bit has no truth value of its own.
int truth_of(char bit)
{
    return bit == '1' ? VL_TRUE : bit == '0' ? VL_FALSE : VL_UNKNOWN;
}

// The arguments are the destination, the descriptor shared by all three vectors, then the left and
// right operands.
typedef void (*binary_fn)(vreg *, const type_desc *, const vreg *, const vreg *);

// Gives null for an unknown name, which check_binary_family and the widening test catch before the
// call.
binary_fn binary_op(const std::string &op)
{
    if (op == "and") return vl_reg_and;
    if (op == "nand") return vl_reg_nand;
    if (op == "or") return vl_reg_or;
    if (op == "nor") return vl_reg_nor;
    if (op == "xor") return vl_reg_xor;
    if (op == "xnor") return vl_reg_xnor;
    if (op == "combine") return vl_reg_combine;
    if (op == "add") return vl_reg_add;
    if (op == "sub") return vl_reg_sub;
    if (op == "mul") return vl_reg_mul;
    if (op == "div") return vl_reg_div;
    if (op == "mod") return vl_reg_mod;
    return nullptr;
}

// The columns are operator, width, sign letter, both operands and the expected bits. One
// descriptor serves the operands and the result, so every row works at a single width.
void check_binary_family(const char *family)
{
    for (auto &r : read_rows(family)) {
        ASSERT_EQ(r.size(), 6u);
        int w = std::stoi(r[1]);
        // The sign letter picks the descriptor kind, the only thing that tells a signed operation
        // from an unsigned one, since the operand bits look the same.
        type_desc t = reg_type(w, r[2] == "s");
        auto a = from_bin(r[3]), b = from_bin(r[4]);
        // The fill pattern makes skipped writes visible: a pair left alone fails the bit
        // comparison, and leftover bits above the width fail top_clean.
        vbuf d(w, 0xa5a5a5a5u);
        binary_fn fn = binary_op(r[0]);
        ASSERT_NE(fn, nullptr) << r[0];
        fn(d, &t, a.data(), b.data());
        std::string want = r[5];
        if (r[0] == "combine") {
            // The merge of an unknown condition keeps only agreeing known
            // bits: two Z bits give X here, where the tool keeps Z.
            for (int i = 0; i < w; i++)
                if (r[3][i] == 'z' && r[4][i] == 'z')
                    want[i] = 'x';
        }
        EXPECT_EQ(to_bin(d, w), want) << r[0] << " " << w << r[2] << " " << r[3] << " " << r[4];
        EXPECT_TRUE(top_clean(d, w)) << r[0] << " " << w;
    }
}

} // namespace

TEST(VregGold, BitwiseAndConditionalMerge)
{
    check_binary_family("bitwise");
    // A unary row has no second operand, so the expected bits are in column 4 instead of 5.
    for (auto &r : read_rows("invert")) {
        int w = std::stoi(r[1]);
        type_desc t = reg_type(w);
        auto a = from_bin(r[3]);
        vbuf d(w, 0xa5a5a5a5u);
        vl_reg_invert(d, &t, a.data());
        EXPECT_EQ(to_bin(d, w), r[4]);
        EXPECT_TRUE(top_clean(d, w));
    }
}

TEST(VregGold, AddSubtractMultiplyNegate)
{
    check_binary_family("arith");
    for (auto &r : read_rows("neg")) {
        int w = std::stoi(r[1]);
        type_desc t = reg_type(w);
        auto a = from_bin(r[3]);
        vbuf d(w, 0xa5a5a5a5u);
        vl_reg_neg(d, &t, a.data());
        EXPECT_EQ(to_bin(d, w), r[4]) << w << " " << r[3];
    }
}

TEST(VregGold, DivideAndModulusSignedAndUnsigned)
{
    // Both operators go through the same check, so quotient and remainder also have their unused
    // top bits tested at widths that are not a multiple of 32.
    check_binary_family("divide");
}

TEST(VregGold, RelationalEqualityAndCaseItems)
{
    for (auto &r : read_rows("compare")) {
        ASSERT_EQ(r.size(), 6u);
        const std::string &op = r[0];
        int w = std::stoi(r[1]);
        type_desc t = reg_type(w, r[2] == "s");
        // The answer is one bit wide whatever the operands are: one describes the destination, and
        // t the two operands.
        type_desc one = reg_type(1);
        auto a = from_bin(r[3]), b = from_bin(r[4]);
        vbuf d(1, 0xa5a5a5a5u);
        char want = r[5][0];
        // The operators answer twice, as a stored bit and as a returned truth value; both are
        // compared, since a caller may use either.
        int got;
        if (op == "case" || op == "casex" || op == "casez") {
            // The case comparisons have no destination and return a plain 1 or 0, so an unknown
            // operand never shows up as an unknown answer.
            int m = op == "case" ? vl_reg_case(a.data(), b.data(), &t)
                  : op == "casex" ? vl_reg_casex(a.data(), b.data(), &t)
                                  : vl_reg_casez(a.data(), b.data(), &t);
            EXPECT_EQ(m, want == '1' ? 1 : 0) << op << " " << r[3] << " " << r[4];
            continue;
        }
        if (op == "lt") got = vl_reg_relation(d, &one, a.data(), b.data(), &t, VL_REL_LT);
        else if (op == "le") got = vl_reg_relation(d, &one, a.data(), b.data(), &t, VL_REL_LE);
        else if (op == "gt") got = vl_reg_relation(d, &one, a.data(), b.data(), &t, VL_REL_GT);
        else if (op == "ge") got = vl_reg_relation(d, &one, a.data(), b.data(), &t, VL_REL_GE);
        else if (op == "eq") got = vl_reg_eq(d, &one, a.data(), b.data(), &t);
        else if (op == "neq") got = vl_reg_neq(d, &one, a.data(), b.data(), &t);
        else if (op == "match") got = vl_reg_match(d, &one, a.data(), b.data(), &t);
        else if (op == "nmatch") got = vl_reg_nmatch(d, &one, a.data(), b.data(), &t);
        else {
            // An unknown name fails the row, and the continue keeps the unset got from being read
            // below.
            ADD_FAILURE() << op;
            continue;
        }
        EXPECT_EQ(to_bin(d, 1), r[5]) << op << " " << w << r[2] << " " << r[3] << " " << r[4];
        EXPECT_EQ(got, truth_of(want)) << op;
    }
}

TEST(VregGold, ReductionNotAndTest)
{
    for (auto &r : read_rows("reduce")) {
        const std::string &op = r[0];
        int w = std::stoi(r[1]);
        type_desc t = reg_type(w);
        type_desc one = reg_type(1);
        auto a = from_bin(r[3]);
        vbuf d(1, 0xa5a5a5a5u);
        char want = r[4][0];
        int got;
        // This operator writes no vector, so only its returned truth value can be checked.
        if (op == "test") {
            EXPECT_EQ(vl_reg_test(a.data(), &t), truth_of(want)) << r[3];
            continue;
        }
        if (op == "red_and") got = vl_reg_red_and(d, &one, a.data(), &t);
        else if (op == "red_nand") got = vl_reg_red_nand(d, &one, a.data(), &t);
        else if (op == "red_or") got = vl_reg_red_or(d, &one, a.data(), &t);
        else if (op == "red_nor") got = vl_reg_red_nor(d, &one, a.data(), &t);
        else if (op == "red_xor") got = vl_reg_red_xor(d, &one, a.data(), &t);
        else if (op == "red_xnor") got = vl_reg_red_xnor(d, &one, a.data(), &t);
        else if (op == "not") got = vl_reg_not(d, &one, a.data(), &t);
        else {
            ADD_FAILURE() << op;
            continue;
        }
        EXPECT_EQ(to_bin(d, 1), r[4]) << op << " " << r[3];
        EXPECT_EQ(got, truth_of(want)) << op << " " << r[3];
    }
}

TEST(VregGold, ShiftsByKnownUnknownAndHugeAmounts)
{
    // Amounts are read at 40 bits, wider than one pair, so counts above 32 bits are covered.
    // from_bin adds two spare zeroed pairs, so a shorter text is still read inside its storage and
    // extends with zeros.
    type_desc at = reg_type(40);
    for (auto &r : read_rows("shift")) {
        int w = std::stoi(r[1]);
        type_desc t = reg_type(w);
        auto a = from_bin(r[3]), s = from_bin(r[4]);
        vbuf d(w, 0xa5a5a5a5u);
        if (r[0] == "shl")
            vl_reg_shl(d, &t, a.data(), s.data(), &at);
        else
            vl_reg_shr(d, &t, a.data(), s.data(), &at);
        EXPECT_EQ(to_bin(d, w), r[5]) << r[0] << " " << r[3] << " by " << r[4];
    }
}

TEST(VregGold, ShiftsBySignedAmountsCountUnsigned)
{
    for (auto &r : read_rows("shift_signed")) {
        int w = std::stoi(r[1]);
        // The amount is exactly as wide as its text and marked signed, yet it must count as
        // unsigned: a four-bit 1111 shifts by 15 and not by -1.
        type_desc t = reg_type(w), at = reg_type((int)r[4].size(), true);
        auto a = from_bin(r[3]), s = from_bin(r[4]);
        vbuf d(w, 0xa5a5a5a5u);
        if (r[0] == "shl")
            vl_reg_shl(d, &t, a.data(), s.data(), &at);
        else
            vl_reg_shr(d, &t, a.data(), s.data(), &at);
        EXPECT_EQ(to_bin(d, w), r[5]) << r[0] << " " << r[3] << " by signed " << r[4];
    }
}

TEST(VregGold, BitPartAndMemorySelects)
{
    // The same eight bits are declared in both directions, so an index reaches opposite ends:
    // index 0 is the least significant bit of down and the most significant bit of up.
    type_desc down = vec_type(7, 0), up = vec_type(0, 7);
    type_desc one = reg_type(1);
    type_desc word = vec_type(7, 0, TD_MEMELEM);
    // Replaces the size vec_type works out: a memory word of 8 bits takes one byte of values and
    // one of unknown flags.
    word.size = 2;
    // The size vec_type stores for a range of four is 8 bytes, the same as four words of two
    // bytes, so it needs no change here.
    type_desc mem_up = vec_type(0, 3, TD_ARRAY), mem_down = vec_type(3, 0, TD_ARRAY);
    mem_up.element = &word;
    mem_down.element = &word;
    unsigned char store_up[8] = {}, store_down[8] = {};
    auto fill = [](unsigned char *s, const std::vector<std::string> &r, bool descending) {
        // Words in the byte planes: the word at the left bound first; the
        // row lists words 0 to 3.
        for (int i = 0; i < 4; i++) {
            // Columns 3 to 6 hold words 0 to 3. For the descending memory, i = 0 takes column 6,
            // because word 3 is at the left bound and comes first in storage.
            auto v = from_bin(r[3 + (descending ? 3 - i : i)]);
            s[2 * i] = (unsigned char)v[0].val;
            s[2 * i + 1] = (unsigned char)v[0].unk;
        }
    };
    int rows = 0;
    for (auto &r : read_rows("selects")) {
        const std::string &op = r[0];
        // These rows only load a memory, and its content stays for the rows after it. A select row
        // therefore depends on the last memory row of its direction, and the order of the file
        // matters.
        if (op == "mem_up") {
            fill(store_up, r, false);
            continue;
        }
        if (op == "mem_down") {
            fill(store_down, r, true);
            continue;
        }
        // Counts only rows that select something, so the minimum at the end is not met by memory
        // rows.
        rows++;
        if (op == "memsel_up" || op == "memsel_down") {
            auto idx = from_bin(r[3]);
            type_desc dt = reg_type(8);
            vbuf d(8, 0xa5a5a5a5u);
            if (op == "memsel_up")
                vl_reg_memsel(d, &dt, store_up, &mem_up, idx.data());
            else
                vl_reg_memsel(d, &dt, store_down, &mem_down, idx.data());
            EXPECT_EQ(to_bin(d, 8), r[4]) << op << " " << r[3];
            continue;
        }
        auto src = from_bin(r[3]);
        if (op == "bitsel_down" || op == "bitsel_up") {
            auto idx = from_bin(r[4]);
            vbuf d(1, 0xa5a5a5a5u);
            vl_reg_bitsel(d, &one, src.data(), op == "bitsel_down" ? &down : &up, idx.data());
            EXPECT_EQ(to_bin(d, 1), r[5]) << op << " " << r[3] << " [" << r[4] << "]";
            // The rest of the value word must be cleared along with the fill pattern, not just bit
            // 0 set.
            EXPECT_EQ(d.p[0].val >> 1, 0u);
            continue;
        }
        // Each part runs in the direction of its vector and is four bits wide: [5:2] takes bits 5
        // to 2 of down, and [2:5] the third to sixth bits of up counted from the left.
        type_desc part = op == "partsel_down" ? vec_type(5, 2) : vec_type(2, 5);
        type_desc dt = reg_type(4);
        vbuf d(4, 0xa5a5a5a5u);
        vl_reg_partsel(d, &dt, src.data(), op == "partsel_down" ? &down : &up, &part);
        EXPECT_EQ(to_bin(d, 4), r[5]) << op << " " << r[3];
    }
    // Guards against a data file that is cut short or uses other names, where the loop would pass
    // with little checked.
    EXPECT_GT(rows, 100);
}

TEST(VregGold, RadixTextOfDisplayFormats)
{
    for (auto &r : read_rows("text")) {
        // The text field may hold blanks: take it from the raw row.
        const std::string &fmt = r[0];
        int w = std::stoi(r[1]);
        type_desc t = reg_type(w, r[2] == "s");
        auto a = from_bin(r[3]);
        std::string want;
        // Puts the text back together with single blanks between the columns, as the split lost
        // the original spacing.
        for (size_t i = 4; i < r.size(); i++)
            want += (i > 4 ? " " : "") + r[i];
        // The name 0d stands for the letter d with the flag set, and other names are used by their
        // first letter with the flag clear.
        int letter = fmt == "0d" ? 'd' : fmt[0];
        int flag = fmt == "0d" ? 1 : 0;
        const char *got = vl_reg_to_radix_string(a.data(), &t, letter, flag);
        ASSERT_NE(got, nullptr);
        // Padding blanks collapse in the row split; compare the trimmed
        // text here and the exact width in RadixTextPadding.
        std::string g = got;
        std::string trimmed = g.substr(g.find_first_not_of(' '));
        // The expected text carries its own bars. An original of "|  12|" arrives as "| 12|";
        // dropping the first bar and the blanks leaves "12|", so putting a bar in front gives
        // "|12|", the form built from the trimmed result.
        EXPECT_EQ("|" + trimmed + "|", [&] {
            std::string s = want;
            size_t p = s.find_first_not_of("| ");
            return "|" + s.substr(p);
        }()) << fmt << " " << w << r[2] << " " << r[3];
    }
}

TEST(VregGold, RadixTextPadding)
{
    std::ifstream f(std::string(TVR_TEST_DATA) + "/text.txt");
    std::string line;
    int rows = 0;
    while (std::getline(f, line)) {
        std::istringstream in(line);
        std::string fmt, kind, bits;
        int w;
        in >> fmt >> w >> kind >> bits;
        // Signed field widths follow their own rule (see the deviation
        // table in the text tests); unsigned ones match the tool.
        if (fmt != "d" || kind != "u")
            continue;
        // Takes what lies between the first and last bar of the raw line, so leading blanks count
        // and the field width is compared exactly.
        size_t bar = line.find('|');
        std::string want = line.substr(bar + 1, line.rfind('|') - bar - 1);
        type_desc t = reg_type(w, kind == "s");
        auto a = from_bin(bits);
        EXPECT_EQ(std::string(vl_reg_to_radix_string(a.data(), &t, 'd', 0)), want) << w << kind << " " << bits;
        rows++;
    }
    EXPECT_GT(rows, 100);
}

TEST(VregGold, RealConversions)
{
    for (auto &r : read_rows("real")) {
        if (r[0] == "from_real") {
            double v = std::strtod(r[1].c_str(), nullptr);
            // Columns 2 to 5 of a row hold the same number at these four widths, in this order;
            // they cover part of a pair, one full pair, two pairs and a partly used fourth pair.
            const int widths[4] = {8, 32, 64, 100};
            for (int k = 0; k < 4; k++) {
                vbuf d(widths[k], 0xa5a5a5a5u);
                vl_reg_from_real(d, widths[k], v);
                EXPECT_EQ(to_bin(d, widths[k]), r[2 + k]) << r[1] << " at " << widths[k];
            }
            continue;
        }
        type_desc t = reg_type(100, r[2] == "s");
        auto a = from_bin(r[3]);
        double d = vl_reg_to_real(a.data(), &t);
        // The expected double is given as its 64 bits in hexadecimal, which avoids any rounding in
        // reading a decimal text.
        uint64_t bits, want = std::stoull(r[4], nullptr, 16);
        memcpy(&bits, &d, 8);
        // The magnitude is summed word by word from the top, each step
        // rounded: within one unit in the last place of the tool's value.
        int64_t ulps = (int64_t)(bits - want);
        EXPECT_LE(ulps < 0 ? -ulps : ulps, 1) << r[2] << " " << r[3];
    }
}

TEST(VregGold, TextFormOfCharacters)
{
    std::ifstream f(std::string(TVR_TEST_DATA) + "/ascii.txt");
    std::string line;
    int rows = 0;
    while (std::getline(f, line)) {
        std::istringstream in(line);
        std::string fmt, kind, bits;
        int w;
        in >> fmt >> w >> kind >> bits;
        size_t bar = line.find('|');
        // Characters may be blanks, so the text is cut out of the raw line between the bars and
        // not taken from the split columns.
        std::string want = line.substr(bar + 1, line.rfind('|') - bar - 1);
        type_desc t = reg_type(w);
        auto a = from_bin(bits);
        EXPECT_EQ(std::string(vl_reg_to_radix_string(a.data(), &t, 'a', 0)), want) << bits;
        rows++;
    }
    EXPECT_GT(rows, 20);
}

TEST(VregGold, ReplicationByConstantCounts)
{
    type_desc ct = reg_type(32);
    for (auto &r : read_rows("replicate")) {
        int w = std::stoi(r[1]);
        int n = std::stoi(r[3]);
        // The destination is exactly as wide as the copies need: a 4-bit source repeated 3 times
        // gives 12 bits.
        type_desc st = reg_type(w), dt = reg_type(w * n);
        auto a = from_bin(r[4]);
        // Both pairs carry the count, but ct is 32 bits wide and so describes just the first one.
        std::vector<vreg> count(2, vreg{(uint32_t)n, 0});
        vbuf d(w * n, 0xa5a5a5a5u);
        vl_reg_replicate(d, &dt, count.data(), &ct, a.data(), &st);
        EXPECT_EQ(to_bin(d, w * n), r[5]) << n << "{" << r[4] << "}";
        EXPECT_TRUE(top_clean(d, w * n));
    }
}

TEST(VregGold, StrengthTextOfDrivenNets)
{
    for (auto &r : read_rows("strength")) {
        unsigned v = (unsigned)std::stoi(r[1]), s0 = (unsigned)std::stoi(r[2]), s1 = (unsigned)std::stoi(r[3]);
        // The value is in the low two bits, s1 in the next three and s0 in the top three: 6, 6 and
        // value 1 give 192 + 24 + 1 = 217, or 0xD9.
        unsigned byte = (s0 << 5) | (s1 << 2) | v;
        EXPECT_STREQ(vl_strength_to_string(byte), r[4].c_str()) << byte;
    }
}

TEST(VregGold, LiteralDigits)
{
    for (auto &r : read_rows("literals")) {
        int w = std::stoi(r[1]);
        // Any letter other than b, o or d is taken as hexadecimal.
        int base = r[2] == "b" ? 2 : r[2] == "o" ? 8 : r[2] == "d" ? 10 : 16;
        // The digits come without a size or base prefix, so width and base are passed apart. The
        // block is made with mem_zalloc and is returned to the same pools below.
        vreg *v = make_vreg(r[3].c_str(), w, base, mem_zalloc);
        EXPECT_EQ(to_bin(v, w), r[4]) << r[1] << "'" << r[2] << r[3];
        mem_free(v);
    }
}

TEST(VregGold, SignedWideningCopiesTheSignBitWhateverItsValue)
{
    // Assignment into a wider destination and the operands of a
    // mixed-width operator: both widen the narrower signed value with
    // vl_reg_asgn_fast (vl_reg_asgn_convert for a stored assignment)
    // before the operator runs at the wider width.
    type_desc one = reg_type(1);
    int rows = 0;
    for (auto &r : read_rows("widen")) {
        const std::string &op = r[0];
        // Here the two widths differ: column 1 is the source and column 2 the destination, and the
        // operands start at column 4.
        int sw = std::stoi(r[1]), dw = std::stoi(r[2]);
        // Both descriptors are signed, so the top bit fills the added positions even when it is
        // unknown: x010 widened to 8 bits becomes xxxxx010.
        type_desc st = reg_type(sw, true), dt = reg_type(dw, true);
        auto a = from_bin(r[4]);
        if (op == "asgn") {
            vbuf d(dw, 0xa5a5a5a5u);
            vl_reg_asgn_fast(d, &dt, a.data(), &st);
            EXPECT_EQ(to_bin(d, dw), r[5]) << sw << "->" << dw << " " << r[4];
            EXPECT_TRUE(top_clean(d, dw));
            vbuf c(dw, 0x5a5a5a5au);
            // The converting assignment must give the same bits as the fast one, so it gets a
            // fresh buffer with another fill pattern and can't pass on leftovers.
            vl_reg_asgn_convert(c, &dt, a.data(), &st);
            EXPECT_EQ(to_bin(c, dw), r[5]) << sw << "->" << dw << " " << r[4];
            rows++;
            continue;
        }
        auto b = from_bin(r[5]);
        vbuf wa(dw, 0xa5a5a5a5u);
        // Only the left operand is widened; the right one goes in with the wide descriptor as read
        // from its column. The operator then sees two operands of equal width.
        vl_reg_asgn_fast(wa, &dt, a.data(), &st);
        if (op == "eq" || op == "neq") {
            vbuf d(1, 0xa5a5a5a5u);
            int got = op == "eq" ? vl_reg_eq(d, &one, wa, b.data(), &dt) : vl_reg_neq(d, &one, wa, b.data(), &dt);
            EXPECT_EQ(to_bin(d, 1), r[6]) << op << " " << r[4] << " " << r[5];
            EXPECT_EQ(got, truth_of(r[6][0])) << op;
        } else {
            binary_fn fn = binary_op(op);
            ASSERT_NE(fn, nullptr) << op;
            vbuf d(dw, 0xa5a5a5a5u);
            fn(d, &dt, wa, b.data());
            EXPECT_EQ(to_bin(d, dw), r[6]) << op << " " << r[4] << " " << r[5];
        }
        rows++;
    }
    // Keeps a shortened data file from passing with few rows checked.
    EXPECT_GT(rows, 150);
}

/*
 * Checks the run-time support for composite values: array descriptors, concatenation, slicing,
 * shifting, logic operators, comparison, and the temporary heap that holds results. Operators take
 * a descriptor and a data pointer per array and return both packed in one 64-bit value, which
 * vd_type and vd_value split again. Expected results come from recorded GHDL tables and from small
 * hand-worked cases. New results are chained on the temporary heap at a depth mark, so the order
 * of temp_heap_enter, temp_heap_leave and pop_heap decides how long they live. Some calls pass
 * addresses as 32-bit words, so the code relies on 32-bit pointers.
 */
#include "core_fixture.h"

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kernel/core/composite.h"
#include "kernel/core/temp_heap.h"

namespace {

// Supplies two element types, a one-byte bit and a four-byte integer, and a heap frame for
// results. The descriptors made by make_td point to these members, so they must not be used after
// the test object is gone.
class CompositeTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        temp_heap_reset();
        // Clearing the whole descriptor leaves 0 in the fields that are not assigned below.
        memset(&bit, 0, sizeof bit);
        bit.kind = TD_ENUM;
        bit.direction = 1;
        bit.size = 1;
        bit.right.w.lo = 1;
        bit.high.w.lo = 1;
        memset(&integer, 0, sizeof integer);
        integer.kind = TD_INTEGER;
        integer.direction = 1;
        integer.size = 4;
        // Written as a subtraction because 2147483648 does not fit an int, so negating it would
        // not give an int constant.
        integer.left.w.lo = -2147483647 - 1;
        integer.right.w.lo = 2147483647;
        // Tests start at depth 1. At depth 0 an allocation is not chained, and pop_heap could
        // never release it.
        temp_heap_enter();
    }
    void TearDown() override
    {
        temp_heap_reset();
        CoreTest::TearDown();
    }
    type_desc bit, integer;

    // A one-byte vector from its text, leftmost element first.
    std::vector<uint8_t> bytes(const std::string &text, const char *letters = "01")
    {
        std::vector<uint8_t> v;
        for (char c : text)
            v.push_back((uint8_t)(strchr(letters, c) - letters));
        return v;
    }
    // The inverse of bytes. It counts by td->size, which is in bytes, so it suits one-byte
    // elements only. A null array has size 0 and its null value pointer is never read.
    std::string text(uint64_t pair, const char *letters = "01")
    {
        type_desc *td = vd_type(pair);
        const uint8_t *v = (const uint8_t *)vd_value(pair);
        std::string s;
        for (int32_t i = 0; i < td->size; i++)
            s += letters[v[i]];
        return s;
    }
    // Puts every bound into one string, so a single comparison checks them together and a failure
    // shows the whole descriptor. The size is in bytes, not elements.
    static std::string bounds(const type_desc *td)
    {
        std::ostringstream o;
        o << td_left(td) << " " << dir_name(td->direction) << " " << td_right(td) << " size " << td->size
          << " low " << td_low(td) << " high " << td_high(td);
        return o.str();
    }
};

// Splits each line at white space and skips blank lines. A missing file gives an empty result
// rather than an error, so callers check the number of rows before they use them.
static std::vector<std::vector<std::string>> read_golden(const char *name)
{
    std::ifstream in(std::string(TVR_TEST_DATA) + "/" + name);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream f(line);
        std::vector<std::string> w;
        std::string x;
        while (f >> x)
            w.push_back(x);
        if (!w.empty())
            rows.push_back(w);
    }
    return rows;
}

TEST_F(CompositeTest, BitVectorShiftsConcatenationsAndSlicesAgreeWithGhdl)
{
    // A row holds the operation, its operands and, last, the expected text. Shifts have bits and
    // count; slices have bits, direction, left and right bound.
    auto rows = read_golden("ghdl_bitvector_ops.txt");
    ASSERT_GT(rows.size(), 400u);
    typedef uint64_t (*shift_fn)(const type_desc *, const void *, int32_t);
    struct { const char *name; shift_fn fn; } shifts[] = {
        {"sll", array_sll}, {"srl", array_srl}, {"sla", array_sla},
        {"sra", array_sra}, {"rol", array_rol}, {"ror", array_ror},
    };
    int checked = 0;
    for (auto &r : rows) {
        const std::string &op = r[0];
        if (op == "concat") {
            std::vector<uint8_t> a = bytes(r[1]), b = bytes(r[2]);
            uint64_t res;
            // Length 1 stands for a single element and picks the function, so the case of two
            // elements has to be tested before the two mixed ones.
            if (r[1].size() == 1 && r[2].size() == 1) {
                // The arguments of make_td are resolution, left bound, right bound, direction and
                // element type. Direction is 1 for "to", -1 for "downto" and 0 for none.
                type_desc *result = make_td(0, 0, 1, 0, &bit);
                res = concat_elems(a[0], b[0], result);
            } else if (r[2].size() == 1) {
                type_desc *ltd = make_td(0, 1, (int32_t)a.size(), 1, &bit);
                res = concat_array_elem(ltd, a.data(), b[0]);
            } else if (r[1].size() == 1) {
                type_desc *rtd = make_td(0, 1, (int32_t)b.size(), 1, &bit);
                res = concat_elem_array(a[0], rtd, b.data());
            } else {
                // The operands run in opposite directions on purpose: the order of the elements in
                // the result must follow the operands' storage, not their index direction.
                type_desc *ltd = make_td(0, (int32_t)a.size() - 1, 0, -1, &bit);
                type_desc *rtd = make_td(0, 1, (int32_t)b.size(), 1, &bit);
                res = concat_array_array(ltd, a.data(), rtd, b.data());
            }
            EXPECT_EQ(text(res), r[3]) << "concat " << r[1] << " " << r[2];
        } else if (op == "slice") {
            std::vector<uint8_t> a = bytes(r[1]);
            int32_t n = (int32_t)a.size();
            int dir = r[2] == "to" ? 1 : -1;
            // The array must run the same way as the slice, because a slice against the array's
            // direction gives a null array.
            type_desc *td = dir == 1 ? make_td(0, 0, n - 1, 1, &bit) : make_td(0, n - 1, 0, -1, &bit);
            uint64_t res = slice_array(td, a.data(), std::stoi(r[3]), std::stoi(r[4]), dir);
            EXPECT_EQ(text(res), r[5]) << "slice " << r[1] << " " << r[3] << " " << r[4];
        } else {
            std::vector<uint8_t> a = bytes(r[1]);
            type_desc *td = make_td(0, 0, (int32_t)a.size() - 1, 1, &bit);
            for (auto &s : shifts) {
                if (op == s.name) {
                    EXPECT_EQ(text(s.fn(td, a.data(), std::stoi(r[2]))), r[3]) << op << " " << r[1] << " " << r[2];
                }
            }
        }
        checked++;
    }
    EXPECT_EQ(checked, (int)rows.size());
    EXPECT_EQ(take_messages(), "");
}

TEST_F(CompositeTest, StdLogicOperatorsAgreeWithGhdl)
{
    // The position in this string is the element's code, so 'U' is 0, '0' is 2 and '1' is 3.
    const char *letters = "UX01ZWLH-";
    auto rows = read_golden("ghdl_std_logic_ops.txt");
    ASSERT_EQ(rows.size(), 7u);
    typedef uint64_t (*binary_fn)(const type_desc *, const void *, const type_desc *, const void *);
    struct { const char *name; binary_fn fn; } ops[] = {
        {"and", array_and_1164}, {"nand", array_nand_1164}, {"or", array_or_1164},
        {"nor", array_nor_1164}, {"xor", array_xor_1164}, {"xnor", array_xnor_1164},
    };
    type_desc sl;
    memset(&sl, 0, sizeof sl);
    sl.kind = TD_ENUM;
    sl.size = 1;
    for (auto &r : rows) {
        std::vector<uint8_t> a = bytes(r[1], letters);
        type_desc *td = make_td(0, 0, (int32_t)a.size() - 1, 1, &sl);
        // The operator has one operand, but its expected text is still in r[3], so r[2] is passed
        // over.
        if (r[0] == "not") {
            EXPECT_EQ(text(array_not_1164(td, a.data()), letters), r[3]);
            continue;
        }
        std::vector<uint8_t> b = bytes(r[2], letters);
        // Makes a row with an unknown operator name fail instead of being skipped.
        bool found = false;
        for (auto &o : ops)
            if (r[0] == o.name) {
                EXPECT_EQ(text(o.fn(td, a.data(), td, b.data()), letters), r[3]) << r[0];
                found = true;
            }
        EXPECT_TRUE(found) << r[0];
    }
}

TEST_F(CompositeTest, BitAndBooleanOperators)
{
    // Taken together the two vectors run through 00, 01, 10 and 11, so each expected string below
    // is the operator's truth table.
    std::vector<uint8_t> a = {0, 0, 1, 1}, b = {0, 1, 0, 1};
    type_desc *td = make_td(0, 0, 3, 1, &bit);
    struct { uint64_t (*fn)(const type_desc *, const void *, const type_desc *, const void *); const char *want; } rows[] = {
        {array_and, "0001"}, {array_or, "0111"}, {array_nand, "1110"},
        {array_nor, "1000"}, {array_xor, "0110"}, {array_xnor, "1001"},
    };
    for (auto &r : rows) {
        uint64_t res = r.fn(td, a.data(), td, b.data());
        // The result carries the operand's own descriptor, not a copy of it.
        EXPECT_EQ(vd_type(res), td);
        EXPECT_EQ(text(res), r.want);
    }
    EXPECT_EQ(text(array_not(td, a.data())), "1100");
    type_desc *three = make_td(0, 0, 2, 1, &bit);
    array_and(td, a.data(), three, b.data());
    EXPECT_NE(take_messages().find("Array sizes do not match. Left is (0 to 3). Right is (0 to 2)."), std::string::npos);
}

TEST_F(CompositeTest, ConcatenationBounds)
{
    std::vector<uint8_t> v(8, 1);
    // Each row gives left bound, right bound and direction of both operands. The result keeps the
    // left operand's left bound while the range fits: 7 downto 4 with two more elements is 7
    // downto 2. For 3 downto 0 with three more it would reach -3, so the range is moved up to 6
    // downto 0. The last row has a null left operand.
    struct row {
        int32_t ll, lr, ld, rl, rr, rd;
        const char *want;
    } rows[] = {
        {1, 4, 1, 1, 3, 1, "1 to 7 size 7 low 1 high 7"},
        {3, 0, -1, 2, 0, -1, "6 downto 0 size 7 low 0 high 6"},
        {7, 4, -1, 1, 0, -1, "7 downto 2 size 6 low 2 high 7"},
        {1, 0, 1, 1, 3, 1, "1 to 3 size 3 low 1 high 3"},
    };
    for (auto &r : rows) {
        type_desc *l = make_td(0, r.ll, r.lr, r.ld, &bit);
        type_desc *rt = make_td(0, r.rl, r.rr, r.rd, &bit);
        uint64_t res = concat_array_array(l, v.data(), rt, v.data());
        EXPECT_EQ(bounds(vd_type(res)), r.want) << r.ll << " " << r.lr;
    }
    // One more element would make this 3 downto -1, so the result becomes 4 downto 0. The
    // ascending array just grows at its right end, even when the element is put in front.
    type_desc *down = make_td(0, 3, 0, -1, &bit);
    type_desc *up = make_td(0, 0, 3, 1, &bit);
    EXPECT_EQ(bounds(vd_type(concat_array_elem(down, v.data(), 1))), "4 downto 0 size 5 low 0 high 4");
    EXPECT_EQ(bounds(vd_type(concat_array_elem(up, v.data(), 1))), "0 to 4 size 5 low 0 high 4");
    EXPECT_EQ(bounds(vd_type(concat_elem_array(1, up, v.data()))), "0 to 4 size 5 low 0 high 4");
    // element & element of an unconstrained type: direction to from its left bound.
    type_desc *unconstrained = make_td(0, 5, 5, 0, &bit);
    EXPECT_EQ(bounds(vd_type(concat_elems(0, 1, unconstrained))), "5 to 6 size 2 low 5 high 6");
    // Elements that are themselves arrays, by pointer.
    type_desc *row_t = make_td(0, 0, 1, 1, &bit);
    // Two rows of two bits take 4 bytes. A third row makes the index range 0 to 2 and the size 6,
    // since bounds count rows while the size counts bytes.
    type_desc *mat = make_td(0, 0, 1, 1, row_t);
    uint8_t m[4] = {1, 0, 0, 1}, e[2] = {1, 1};
    uint64_t res = concat_array_arrayelem(mat, m, e);
    EXPECT_EQ(bounds(vd_type(res)), "0 to 2 size 6 low 0 high 2");
    EXPECT_EQ(memcmp(vd_value(res), "\1\0\0\1\1\1", 6), 0);
    type_desc *mat_down = make_td(0, 0, -1, -1, row_t);   // 0 downto -1: right end below zero
    EXPECT_EQ(bounds(vd_type(concat_array_arrayelem(mat_down, m, e))), "2 downto 0 size 6 low 0 high 2");
    res = concat_arrayelem_array(e, mat, m);
    EXPECT_EQ(memcmp(vd_value(res), "\1\1\1\0\0\1", 6), 0);
    // Two rows starting at 3 and descending end at 2, which is not below zero, so the left bound 3
    // is kept.
    EXPECT_EQ(bounds(vd_type(concat_arrayelems(e, e, make_td(0, 3, 3, -1, row_t)))), "3 downto 2 size 4 low 2 high 3");
    // 64-bit elements.
    type_desc real_t;
    memset(&real_t, 0, sizeof real_t);
    real_t.kind = TD_FLOAT;
    real_t.size = 8;
    type_desc *reals = make_td(0, 0, 0, 1, &real_t);
    double x = 1.5, y = -2.25;
    // A 64-bit element is passed as two words, low word first. 0x40000000 in the high word with a
    // low word of 0 is the bit pattern of the double 2.0.
    res = concat_array_elem64(reals, &x, (uint32_t)0, (uint32_t)0x40000000);   // 2.0
    EXPECT_EQ(bounds(vd_type(res)), "0 to 1 size 16 low 0 high 1");
    EXPECT_EQ(((double *)vd_value(res))[1], 2.0);
    uint64_t ybits;
    // Copying the bytes yields the double's bit pattern without a numeric conversion; the pattern
    // is then split into its two words.
    memcpy(&ybits, &y, 8);
    res = concat_elem64_array((uint32_t)ybits, (uint32_t)(ybits >> 32), reals, &x);
    EXPECT_EQ(((double *)vd_value(res))[0], -2.25);
    // The high word 0x40080000 encodes 3.0, so the second element can be told from the first.
    res = concat_elems64(0, 0x40000000, 0, 0x40080000, make_td(0, 1, 1, 1, &real_t));
    EXPECT_EQ(((double *)vd_value(res))[1], 3.0);
    // Record elements arrive by pointer: their bytes are copied, not the word.
    type_desc rec_t;
    memset(&rec_t, 0, sizeof rec_t);
    rec_t.kind = TD_RECORD;
    rec_t.size = 6;
    type_desc *recs = make_td(0, 0, 0, 1, &rec_t);
    uint8_t r0[6] = {1, 2, 3, 4, 5, 6}, r1[6] = {7, 8, 9, 10, 11, 12};
    // The element's address travels in the same 32-bit argument that holds a scalar's value
    // elsewhere; the element type's kind tells the two apart.
    res = concat_array_elem(recs, r0, (uint32_t)(uintptr_t)r1);
    // The escapes in the expected string are octal: \7 \10 \11 \12 \13 \14 are the bytes 7 to 12
    // of r1.
    EXPECT_EQ(memcmp(vd_value(res), "\1\2\3\4\5\6\7\10\11\12\13\14", 12), 0);
    res = concat_elem_array((uint32_t)(uintptr_t)r1, recs, r0);
    EXPECT_EQ(memcmp(vd_value(res), "\7\10\11\12\13\14\1\2\3\4\5\6", 12), 0);
    res = concat_elems((uint32_t)(uintptr_t)r0, (uint32_t)(uintptr_t)r1, recs);
    EXPECT_EQ(memcmp(vd_value(res), "\1\2\3\4\5\6\7\10\11\12\13\14", 12), 0);
    EXPECT_EQ(take_messages(), "");
}

TEST_F(CompositeTest, ConcatenationResultsBelongToTheCallersNextLevel)
{
    std::vector<uint8_t> v(4, 1);
    type_desc *td = make_td(0, 0, 3, 1, &bit);
    int16_t depth = temp_heap_depth;
    concat_array_array(td, v.data(), td, v.data());
    EXPECT_EQ(temp_heap_depth, depth);
    ASSERT_NE(temp_heap_chain, nullptr);
    // The result is made one level below the caller, so its mark is 2 while the depth is back at
    // 1. This lets it outlive the operator's own frame and still be released by the caller's next
    // pop_heap.
    EXPECT_EQ(temp_heap_chain->mark, depth + 1);
    pop_heap();   // at the caller's level the result goes
    EXPECT_EQ(temp_heap_chain, nullptr);
}

TEST_F(CompositeTest, SliceRules)
{
    std::vector<uint8_t> v = {0, 1, 2, 3, 4, 5, 6, 7};
    type_desc *td = make_td(0, 0, 7, 1, &bit);
    // Asking for 5 downto 2 of an ascending array is a null slice, not an error. The exact match
    // on the message text further down also shows that neither null slice reported anything.
    uint64_t s = slice_array(td, v.data(), 5, 2, -1);   // direction mismatch
    EXPECT_EQ(vd_value(s), nullptr);
    EXPECT_EQ(vd_type(s)->size, 0);
    s = slice_array(td, v.data(), 5, 2, 1);   // null range
    EXPECT_EQ(vd_value(s), nullptr);
    // The upper bound 9 is reported and then clipped to 7, leaving 2 to 7 with six elements.
    s = slice_array(td, v.data(), 2, 9, 1);
    EXPECT_EQ(take_messages(), "** Fatal: Index 9 is out of range 0 to 7.\n   Time: 0 ns  Iteration: 0\n");
    EXPECT_EQ(bounds(vd_type(s)), "2 to 7 size 6 low 2 high 7");
    // A slice points into the source array and copies nothing, so it is valid only as long as the
    // source is.
    EXPECT_EQ(vd_value(s), v.data() + 2);
    type_desc *down = make_td(0, 7, 0, -1, &bit);
    // In 7 downto 0 the element with index 7 comes first, so index 6 lies at offset 7 - 6 = 1.
    s = slice_array(down, v.data(), 6, 3, -1);
    EXPECT_EQ(vd_value(s), v.data() + 1);
    EXPECT_EQ(bounds(vd_type(s)), "6 downto 3 size 4 low 3 high 6");
    EXPECT_EQ(vd_type(s)->element, &bit);
}

TEST_F(CompositeTest, ShiftAndRotateIdentities)
{
    std::vector<uint8_t> v = {1, 0, 1, 1, 0, 0, 1, 0};
    type_desc *td = make_td(0, 0, 7, 1, &bit);
    EXPECT_EQ(text(array_sll(td, v.data(), -2)), text(array_srl(td, v.data(), 2)));
    // Rotation counts wrap at the length: 9 mod 8 is 1.
    EXPECT_EQ(text(array_rol(td, v.data(), 9)), text(array_rol(td, v.data(), 1)));
    // With a count of 0 the operand itself is returned, so the result shares its storage.
    EXPECT_EQ(vd_value(array_sll(td, v.data(), 0)), v.data());   // no copy
    // This count has no positive counterpart in 32 bits, so reversing the direction by negating it
    // does not work like it does for -2. Either shift must still push out every element.
    const int32_t most_negative = (int32_t)0x80000000;
    EXPECT_EQ(text(array_sll(td, v.data(), most_negative)), "00000000");
    EXPECT_EQ(text(array_srl(td, v.data(), most_negative)), "00000000");
    // 2^31 mod 8 is 0.
    EXPECT_EQ(text(array_rol(td, v.data(), most_negative)), "10110010");
    // In std_logic coding the vacated places must be filled with 2, the code of '0'; a fill of 0
    // would show up as 'U'. The bit type serves here because it has the same one-byte size.
    std::vector<uint8_t> s = {3, 3, 2, 3};   // std_logic 1 1 0 1
    type_desc *st = make_td(0, 0, 3, 1, &bit);
    EXPECT_EQ(text(array_sll_1164(st, s.data(), 1), "UX01"), "1010");
    EXPECT_EQ(text(array_srl_1164(st, s.data(), 3), "UX01"), "0001");
    type_desc *empty = make_td(0, 0, -1, 1, &bit);
    // A null array passes through with its null pointer, whatever the count.
    EXPECT_EQ(vd_value(array_sll(empty, nullptr, 3)), nullptr);
}

TEST_F(CompositeTest, AssignCompareAndShiftInPlace)
{
    type_desc *td = make_td(0, 0, 7, 1, &bit);
    uint8_t buf[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The target starts two bytes above the source. Copying upward byte by byte would read bytes
    // already overwritten and repeat 0 1 to the end, so the copy has to allow for overlap.
    array_assign(td, buf + 2, td, buf);   // overlapping, target above
    EXPECT_EQ(memcmp(buf, "\0\1\0\1\2\3\4\5\6\7", 10), 0);
    uint8_t b2[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The opposite overlap, which copying downward would spoil. The last two bytes, 8 and 9, lie
    // outside the eight-byte target and stay.
    array_assign(td, b2, td, b2 + 2);     // overlapping, target below
    EXPECT_EQ(memcmp(b2, "\2\3\4\5\6\7\10\11\10\11", 10), 0);
    type_desc *three = make_td(0, 1, 3, 1, &bit);
    array_assign(td, b2, three, buf);
    EXPECT_NE(take_messages().find("Array sizes do not match. Left is (0 to 7). Right is (1 to 3)."), std::string::npos);
    // The range 1 to 0 is null, and the message says so instead of printing its bounds.
    type_desc *null_td = make_td(0, 1, 0, 1, &bit);
    array_assign(null_td, b2, td, buf);
    EXPECT_NE(take_messages().find("Left has a NULL range. Right is (0 to 7)."), std::string::npos);

    // A shorter array that matches so far sorts first, as "ab" before "abc". One-byte elements
    // compare as unsigned: \xff is 255 and greater than 1, though it would be -1 as a signed byte.
    struct { const char *a, *b; int want; } cmp[] = {
        {"abc", "abd", -1}, {"abc", "abc", 0}, {"abd", "abc", 1}, {"ab", "abc", -1}, {"abc", "ab", 1},
        {"", "", 0}, {"\xff", "\x01", 1},
    };
    type_desc ch;
    memset(&ch, 0, sizeof ch);
    ch.kind = TD_ENUM;
    ch.size = 1;
    for (auto &c : cmp) {
        // An empty string gives the range 1 to 0, so the null array is compared as well.
        type_desc *ta = make_td(0, 1, (int32_t)strlen(c.a), 1, &ch), *tb = make_td(0, 1, (int32_t)strlen(c.b), 1, &ch);
        EXPECT_EQ(array_compare(ta, c.a, tb, c.b), c.want) << c.a << " " << c.b;
        EXPECT_EQ(array_lt(ta, c.a, tb, c.b), c.want < 0);
        EXPECT_EQ(array_leq(ta, c.a, tb, c.b), c.want <= 0);
        EXPECT_EQ(array_equal(ta, c.a, tb, c.b), c.want == 0);
        EXPECT_EQ(array_not_equal(ta, c.a, tb, c.b), c.want != 0);
    }
    // Wider elements compare as signed words.
    int32_t x[2] = {-1, 5}, y[2] = {1, 0};
    type_desc *ti = make_td(0, 0, 1, 1, &integer);
    // The first pair, -1 and 1, settles the result. The second pair, 5 and 0, would say the
    // opposite and must not be reached.
    EXPECT_EQ(array_compare(ti, x, ti, y), -1);

    uint8_t sh[6] = {0, 1, 2, 3, 4, 5};
    type_desc *t6 = make_td(0, 0, 5, 1, &bit);
    // After the type and the data come the first position, the last position and the side to copy
    // from. Position 4 is read but not written, so its 4 appears twice.
    array_shift(t6, sh, 1, 3, 1);   // positions 1..3 take their upper neighbours
    EXPECT_EQ(memcmp(sh, "\0\2\3\4\4\5", 6), 0);
    uint8_t sh2[6] = {0, 1, 2, 3, 4, 5};
    // Running from 4 down to 2 reads each neighbour before it is overwritten; going from 2 up to 4
    // would spread the 1 over all three places.
    array_shift(t6, sh2, 4, 2, 0);  // positions 4..2 take their lower neighbours
    EXPECT_EQ(memcmp(sh2, "\0\1\1\2\3\5", 6), 0);
}

// A shift or a slice whose elements or neighbours lie outside the array is
// reported and touches nothing outside the value.
TEST_F(CompositeTest, ShiftAndSliceStayInsideTheValue)
{
    // The fields left to dir describe the array; from, to and upward go straight to array_shift.
    struct shift_case {
        int32_t left, right, dir, from, to, upward;
        const char *report;
    };
    // A non-zero upward selects the next element in storage. In the descending case index 0 is
    // stored last, so its neighbour is index -1, not 1.
    static const shift_case cases[] = {
        {0, 5, 1, 3, 5, 1, "Index 6 is out of range 0 to 5."},     // neighbour past the end
        {0, 5, 1, 2, 0, 0, "Index -1 is out of range 0 to 5."},    // neighbour before the start
        {0, 5, 1, 2, 9, 0, "Index 9 is out of range 0 to 5."},     // range past the end
        {5, 0, -1, 0, 2, 1, "Index -1 is out of range 5 downto 0."},
        {0, 5, 1, 7, 3, 1, "Index 7 is out of range 0 to 5."},     // start outside
    };
    for (const shift_case &c : cases) {
        // The value sits between guard bytes that must stay untouched.
        uint8_t buf[8] = {0xEE, 0, 1, 2, 3, 4, 5, 0xEE};
        type_desc *td = make_td(0, c.left, c.right, c.dir, &bit);
        take_messages();
        array_shift(td, buf + 1, c.from, c.to, c.upward);
        std::string m = take_messages();
        EXPECT_NE(m.find(c.report), std::string::npos) << m;
        // The inner bytes are compared too, so this shows that a bad shift is refused as a whole:
        // positions that could have been moved are left alone.
        EXPECT_EQ(memcmp(buf, "\xEE\0\1\2\3\4\5\xEE", 8), 0) << c.report;
    }
    type_desc *null_td = make_td(0, 1, 0, 1, &bit);
    // The null array is reported before its null data pointer is used.
    array_shift(null_td, nullptr, 1, 1, 1);
    EXPECT_NE(take_messages().find("Indexing a null array."), std::string::npos);

    uint8_t one = 7;
    uint64_t s = slice_array(null_td, &one, 0, 0, 1);   // a bound of a null array
    EXPECT_NE(take_messages().find("Index 0 is out of range 1 to 0."), std::string::npos);
    // The data pointer was valid, yet the slice does not hand it back: no element of a null array
    // may be reached through the result.
    EXPECT_EQ(vd_value(s), nullptr);
    EXPECT_EQ(vd_type(s)->size, 0);

    type_desc *empty = make_td(0, 0, -1, 1, &bit);
    // Two null arrays match, so unlike a null target with a non-null source this gives no report.
    array_assign(empty, nullptr, empty, nullptr);   // nothing to copy
    EXPECT_EQ(take_messages(), "");
}

// Two operands whose sizes add up past what the temporary heap gives: the
// request is refused with its report and the result is a null array (the
// operands' bytes are never read).
TEST_F(CompositeTest, ConcatenationTooLargeForTheHeapIsANullArray)
{
    // Two operands of 2^30 bytes add up to 2^31, one more than the largest signed 32-bit size.
    type_desc *half = make_td(0, 0, 0x3FFFFFFF, 1, &bit);   // 2^30 bytes
    ASSERT_EQ(half->size, 0x40000000);
    // Reading from this address would be expected to crash, so completing the call shows that the
    // request was refused before any copying.
    const void *never_read = (const void *)(uintptr_t)0x10;
    temp_heap_enter();
    uint64_t r = concat_array_array(half, never_read, half, never_read);
    EXPECT_NE(take_messages().find("** Fatal: Memory Allocation is too large. Please check your usage."),
              std::string::npos);
    EXPECT_EQ(vd_value(r), nullptr);
    EXPECT_EQ(vd_type(r)->size, 0);
    // The request itself fits a signed 32-bit number, but with the 12-byte block header it comes
    // to 0x80000004 and no longer does.
    EXPECT_EQ(temp_heap_alloc(0x7FFFFFF8u), nullptr);
    EXPECT_NE(take_messages().find("Memory Allocation is too large."), std::string::npos);
    temp_heap_leave();
    pop_heap();
}

TEST_F(CompositeTest, DescriptorsIndexingAndDefaults)
{
    // Elements 2 to 5 are four, at 4 bytes each, which gives the size of 16.
    type_desc *td = make_td(7, 2, 5, 1, &integer);
    EXPECT_EQ(bounds(td), "2 to 5 size 16 low 2 high 5");
    EXPECT_EQ(td->kind, TD_ARRAY);
    EXPECT_EQ(td->resolution, 7);
    EXPECT_STREQ(td_kind_name(td), "TD_ARRAY");
    EXPECT_STREQ(dir_name(0), "");
    // The offset is in bytes: (4 - 2) * 4 = 8. A bad index is reported and gives 0, the offset of
    // the first element. For 5 downto 2 the distance is taken from the other side, (5 - 4) * 4 =
    // 4.
    EXPECT_EQ(array_index_offset(4, td), 8);
    EXPECT_EQ(array_index_offset(6, td), 0);
    EXPECT_NE(take_messages().find("Index 6 is out of range 2 to 5."), std::string::npos);
    type_desc *down = make_td(0, 5, 2, -1, &integer);
    EXPECT_EQ(array_index_offset(4, down), 4);
    // An ascending range from 5 to 2 is null; it is used again below to show that init_array then
    // leaves the value null.
    type_desc *null_td = make_td(0, 5, 2, 1, &integer);
    EXPECT_EQ(null_td->size, 0);
    EXPECT_EQ(array_index_offset(3, null_td), 0);
    EXPECT_NE(take_messages().find("Indexing a null array."), std::string::npos);
    // Works on a copy, so the invalid direction does not spoil td.
    type_desc odd = *td;
    odd.direction = 0;
    array_index_offset(3, &odd);
    EXPECT_NE(take_messages().find("INTERNAL ERROR: Bad direction in type descriptor: 0"), std::string::npos);
    // The range has 2^30 + 1 elements, or 2^32 + 4 bytes. In 32 bits this would wrap to 4 and look
    // harmless, so the check must not rest on the wrapped product.
    make_td(0, 0, 1 << 30, 1, &integer);
    EXPECT_NE(take_messages().find("Array range 0 to 1073741824 of size 4 is too large!"), std::string::npos);
    // 2^31 + 4 bytes fit an unsigned word but not the descriptor's size:
    // refused too, leaving a null array rather than a negative size.
    type_desc *over = make_td(0, 536870912, 0, -1, &integer);
    EXPECT_NE(take_messages().find("Array range 536870912 downto 0 of size 4 is too large!"), std::string::npos);
    EXPECT_EQ(over->size, 0);

    // Defaults: the element type's left bound, through nested arrays.
    type_desc e = integer;
    e.left.w.lo = -3;
    // Three rows of two integers make six values in one block; the default has to come from the
    // innermost element type, not from the array type between.
    type_desc *inner = make_td(0, 0, 1, 1, &e);
    type_desc *outer = make_td(0, 0, 2, 1, inner);
    value_desc vd;
    init_array(&vd, outer);
    EXPECT_EQ(vd.type, outer);
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(((int32_t *)vd.value)[i], -3);
    type_desc b = bit;
    b.left.w.lo = 1;
    init_array(&vd, make_td(0, 0, 3, 1, &b));
    EXPECT_EQ(memcmp(vd.value, "\1\1\1\1", 4), 0);
    init_array(&vd, null_td);
    EXPECT_EQ(vd.value, nullptr);
    type_desc two = integer;
    // A two-byte element is not among the sizes init_array can fill, so it reports the element
    // size.
    two.size = 2;
    init_array(&vd, make_td(0, 0, 1, 1, &two));
    EXPECT_NE(take_messages().find("invalid array element size (init_array)"), std::string::npos);

    std::string big(2000, 'q');
    type_desc ch = bit;
    // Long text is cut to 984 characters. In the next check the string ends at the embedded zero
    // byte, although the descriptor counts five elements.
    EXPECT_EQ(strlen(array_to_string(make_td(0, 1, 2000, 1, &ch), big.data())), 984u);
    EXPECT_STREQ(array_to_string(make_td(0, 1, 5, 1, &ch), "ab\0cd"), "ab");
}

using TempHeap = CoreTest;

// Follows blocks through the temporary heap: chained on allocation with the current depth as mark,
// moved to a cache when popped, and reused from there. The steps build on one another, so their
// order matters, and the reset at the start is needed because the heap is global.
TEST_F(TempHeap, FramesCacheSaveAndRestore)
{
    temp_heap_reset();
    void *outside = temp_heap_alloc(16);   // depth 0: never freed, not chained
    EXPECT_NE(outside, nullptr);
    EXPECT_EQ(temp_heap_chain, nullptr);

    temp_heap_enter();                      // depth 1
    void *a = temp_heap_alloc(20);
    EXPECT_EQ(temp_heap_chain->mark, 1);
    EXPECT_EQ(temp_heap_chain->size, 32u); // 20 + 12 rounded to 8
    temp_heap_enter();                      // depth 2
    // 100 bytes plus the 12-byte header make 112, already a multiple of 8; this is the figure the
    // cache total shows after the block is popped.
    temp_heap_alloc(100);
    temp_heap_leave();                      // back to 1: the depth-2 block survives
    temp_heap_enter();                      // entering folds it into this frame
    EXPECT_EQ(temp_heap_chain->mark, 2);
    temp_heap_leave();
    temp_heap_enter();
    temp_heap_enter();                      // depth 3: the newest block's mark 2 is not above it
    EXPECT_EQ(temp_heap_chain->mark, 2);
    temp_heap_leave();
    temp_heap_leave();
    // Only blocks marked above the current depth are released, so the one made at depth 1 stays.
    pop_heap();                             // at depth 1 frees the depth-2 block only
    ASSERT_NE(temp_heap_chain, nullptr);
    // The caller's memory starts directly after the block header, so stepping one header past the
    // chain's head gives the pointer that was handed out.
    EXPECT_EQ((void *)(temp_heap_chain + 1), a);
    EXPECT_EQ(temp_heap_cache_total, 112u);

    // A block of the same class comes back from the cache, zeroed.
    temp_heap_enter();
    uint8_t *again = (uint8_t *)temp_heap_alloc(100);
    for (int i = 0; i < 100; i++)
        ASSERT_EQ(again[i], 0);
    // Reuse takes the 112 bytes out of the cache again, which shows that no new block was made.
    EXPECT_EQ(temp_heap_cache_total, 0u);
    temp_heap_leave();

    // Saving takes the chain and the depth away as one unit and leaves an empty heap at depth 0,
    // so a second save returns null. Restoring that null changes nothing.
    temp_heap_save_rec *saved = temp_heap_save();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(temp_heap_depth, 0);
    EXPECT_EQ(temp_heap_chain, nullptr);
    EXPECT_EQ(temp_heap_save(), nullptr);   // nothing to take
    temp_heap_restore(saved);
    EXPECT_EQ(temp_heap_depth, 1);
    EXPECT_NE(temp_heap_chain, nullptr);
    temp_heap_restore(nullptr);
    EXPECT_EQ(temp_heap_depth, 1);

    // pop_heap at depth 0 frees every chained temporary; a large block goes
    // straight back to the pool, and a full cache is purged.
    temp_heap_alloc(5000);
    temp_heap_leave();
    // The frame has been left, so the depth is 0 and every chained mark, being at least 1, lies
    // above it.
    pop_heap();
    EXPECT_EQ(temp_heap_chain, nullptr);
    EXPECT_GT(temp_heap_cache_total, 0u);
    temp_heap_enter();
    // Each block takes 2000 + 12 bytes, rounded up to 2016, about 6 MB for the 3000 of them.
    // Releasing that many goes past what the cache keeps, hence the total of 0 below.
    for (int i = 0; i < 3000; i++)
        temp_heap_alloc(2000);
    temp_heap_leave();
    pop_heap();
    EXPECT_EQ(temp_heap_cache_total, 0u);
    // A size of 2^31 is refused with a null pointer.
    EXPECT_EQ(temp_heap_block(2147483648u), nullptr);
    temp_heap_reset();
}

} // namespace

namespace {

// Generated code reads the (type_desc, value) pair of an operator from EAX
// and EDX after a plain cdecl call.
TEST_F(CompositeTest, PairResultArrivesInEaxAndEdx)
{
    std::vector<uint8_t> v = {1, 0, 1};
    type_desc *td = make_td(0, 0, 2, 1, &bit);
    // Going through a pointer gives the assembly an address to call and fixes the signature it
    // must follow.
    uint64_t (*fn)(const type_desc *, const void *) = array_not;
    uint32_t eax_out, edx_out;
    const void *value = v.data();
    // Arguments are pushed from right to left, so the value goes before the type, and the caller
    // drops the 8 bytes afterwards. The inputs are held in registers because the pushes move the
    // stack pointer, which would shift any stack-relative operand.
    asm volatile("pushl %[v]\n\t"
                 "pushl %[t]\n\t"
                 "call *%[f]\n\t"
                 "addl $8, %%esp"
                 : "=a"(eax_out), "=d"(edx_out)
                 : [f] "r"(fn), [t] "r"(td), [v] "r"(value)
                 : "ecx", "memory", "cc");
    // A 64-bit result has its low word in EAX and its high word in EDX, so the type must be the
    // low half of the pair and the value the high half.
    EXPECT_EQ(eax_out, (uint32_t)(uintptr_t)td);
    const uint8_t *result = (const uint8_t *)(uintptr_t)edx_out;
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result[0], 0);
    EXPECT_EQ(result[1], 1);
    EXPECT_EQ(result[2], 0);
}

} // namespace

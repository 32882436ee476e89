// Vector operators: the rules the outside tool does not show (conversions,
// byte planes, edge codes, in-place use, messages on reals, wide values).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include "shared/vreg/vl_strength.h"
#include "shared/vreg/vreg.h"
#include "shared/vreg/vreg_text.h"
#include "shared/base/pools.h"
#include "vreg_fixture.h"

namespace {

// Turns a binary literal, most significant bit first, into vreg pairs and passes them to an
// operator as a const pointer. The vector owns the pairs, so that pointer is good only while the
// val lives. A temporary such as val("1x") lasts until the end of the full expression, which
// covers the call it is passed to.
struct val {
    std::vector<vreg> p;
    val(const char *bits) : p(from_bin(bits)) {}
    const vreg *data() const { return p.data(); }
    operator const vreg *() const { return p.data(); }
};

// Builds an operand from raw words: v is the value word and u the unknown word of pair 0, and the
// other three pairs are zero. The result points into store, so a second call on the same store
// overwrites the first operand. Two operands of one call therefore need two vectors, as a and b in
// ResultWritersAndEqualityFlags.
vreg *word(uint32_t v, std::vector<vreg> &store, uint32_t u = 0)
{
    store.assign(4, vreg{0, 0});
    store[0] = vreg{v, u};
    return store.data();
}

} // namespace

TEST(Vreg, ByteSizeAndMaskTable)
{
    EXPECT_EQ(vreg_byte_size(1), 8);
    EXPECT_EQ(vreg_byte_size(32), 8);
    EXPECT_EQ(vreg_byte_size(33), 16);
    // Storage is 8 bytes for each started group of 32 bits. At the largest width the rounding must
    // be done in 64 bits, since INT32_MAX + 31 does not fit an int32_t; the result, 67108864 pairs
    // or 536870912 bytes, fits again.
    EXPECT_EQ(vreg_byte_size(INT32_MAX), (int32_t)(((int64_t)INT32_MAX + 31) / 32 * 8));
    EXPECT_EQ(vl_mask[0], 0u);
    EXPECT_EQ(vl_mask[5], 31u);
    EXPECT_EQ(vl_mask[32], 0xffffffffu);
}

TEST(Vreg, ToIntStatuses)
{
    std::vector<vreg> s;
    int32_t out = 0;
    // 40-bit unsigned 2^32: too large.
    type_desc t40 = reg_type(40);
    val big("1000000000000000000000000000000000000000");
    EXPECT_EQ(vl_reg_to_int(&out, big, &t40), VL_INT_TOO_LARGE);
    // 32-bit signed all ones: -1, exact.
    type_desc s32 = reg_type(32, true);
    EXPECT_EQ(vl_reg_to_int(&out, word(0xffffffffu, s), &s32), VL_INT_EXACT);
    EXPECT_EQ(out, -1);
    // 32-bit unsigned with bit 31: too large.
    type_desc u32 = reg_type(32);
    EXPECT_EQ(vl_reg_to_int(&out, word(0x80000000u, s), &u32), VL_INT_TOO_LARGE);
    // 8'b1z00: the known bits, unknown.
    type_desc t8 = reg_type(8);
    // An x is stored as value 1 with unknown 1, and a z as value 0 with unknown 1. Here only bit 3
    // is a known one, so out is 8 even though the status is unknown: out is still written in that
    // case.
    EXPECT_EQ(vl_reg_to_int(&out, val("00001z00"), &t8), VL_INT_UNKNOWN);
    EXPECT_EQ(out, 8);
    // 4-bit signed 1111 is -1.
    type_desc s4 = reg_type(4, true);
    EXPECT_EQ(vl_reg_to_int(&out, val("1111"), &s4), VL_INT_EXACT);
    EXPECT_EQ(out, -1);
    // 40-bit signed -1 fits; -2^32 is too small; an unknown high bit wins.
    type_desc s40 = reg_type(40, true);
    EXPECT_EQ(vl_reg_to_int(&out, val("1111111111111111111111111111111111111111"), &s40), VL_INT_EXACT);
    EXPECT_EQ(out, -1);
    EXPECT_EQ(vl_reg_to_int(&out, val("1111111100000000000000000000000000000000"), &s40), VL_INT_TOO_SMALL);
    // Bit 39 is x. Unknown is reported ahead of too large, and out still receives the known low
    // bits, 101 or 5.
    EXPECT_EQ(vl_reg_to_int(&out, val("x000000000000000000000000000000000000101"), &t40), VL_INT_UNKNOWN);
    EXPECT_EQ(out, 5);
    // A real truncates toward zero; an out-of-range real stays defined.
    type_desc r = real_type();
    // A real operand is a double lying in the 8 bytes of one pair, so its address is passed as a
    // vreg pointer and only the type descriptor tells the two apart.
    double d = -7.9;
    EXPECT_EQ(vl_reg_to_int(&out, (const vreg *)&d, &r), VL_INT_EXACT);
    EXPECT_EQ(out, -7);
    d = 1e30;
    // The status stays exact even for 1e30; only the value INT32_MIN shows that the number did not
    // fit.
    EXPECT_EQ(vl_reg_to_int(&out, (const vreg *)&d, &r), VL_INT_EXACT);
    EXPECT_EQ(out, INT32_MIN);
}

TEST(Vreg, ExtractInsertClear)
{
    type_desc t70 = reg_type(70);
    // Extract across pairs, below bit 0 and above the width.
    val v("1z10000000000000000000000000000000000000000000000000000000000000000x01");
    // The destination starts with a non-zero pattern, so a bit that the operator fails to write
    // shows up in the comparison.
    vbuf d(70, 0xa5a5a5a5u);
    // Bits 66 to 73 are asked for and the source ends at bit 69. Its top bits 69, 68 and 67 are 1,
    // z, 1, bit 66 is 0, and the four positions beyond the width read as 0, which gives 0000 1z10.
    vl_reg_extract(d, v, &t70, 66, 8);
    EXPECT_EQ(to_bin(d, 8), "00001z10");
    // Positions -2 and -1 read as 0 and become the two lowest result bits. Source bits 0 to 3 (1,
    // 0, x, 0) follow above them, giving 0x0100.
    vl_reg_extract(d, v, &t70, -2, 6);
    EXPECT_EQ(to_bin(d, 6), "0x0100");
    vl_reg_extract(d, v, &t70, 64, 40);
    EXPECT_EQ(to_bin(d, 40), std::string(34, '0') + "1z1000");
    EXPECT_TRUE(top_clean(d, 40));
    // Insert: bits below 0 dropped, other bits kept, change reported.
    vbuf t(40);
    val ones("11111111");
    // With the insert at -3, source bits 0 to 2 fall below the target and bits 3 to 7 land on bits
    // 0 to 4, so five ones appear. The return value is 64 when a target bit changed and 0 when the
    // insert left the target as it was, as the next insert shows.
    EXPECT_EQ(vl_reg_insert(t, ones, -3, 8), 64);
    EXPECT_EQ(to_bin(t, 40), std::string(35, '0') + "11111");
    EXPECT_EQ(vl_reg_insert(t, ones, 0, 5), 0);
    val xz("xz");
    // Position 31 puts z in the last bit of pair 0 and x in the first bit of pair 1, so this
    // insert has to split its source across two pairs.
    EXPECT_EQ(vl_reg_insert(t, xz, 31, 2), 64);
    EXPECT_EQ(to_bin(t, 40), std::string(7, '0') + "xz" + std::string(26, '0') + "11111");
    // Clear from a position keeps the bits below it.
    vl_reg_clear_from(t, 40, 2);
    EXPECT_EQ(to_bin(t, 40), std::string(38, '0') + "11");
}

TEST(Vreg, ReplicateCounts)
{
    type_desc d12 = reg_type(12), t3 = reg_type(3), c8 = reg_type(8);
    val src("1z0");
    vbuf d(12, 0xa5a5a5a5u);
    // The count is a vector of its own. Three copies of 1z0 make 9 bits, and the remaining 3 bits
    // of the destination are zero-filled. A count of zero clears the destination, and an unknown
    // count makes the whole destination x.
    vl_reg_replicate(d, &d12, val("00000011"), &c8, src, &t3);
    EXPECT_EQ(to_bin(d, 12), "0001z01z01z0");
    vl_reg_replicate(d, &d12, val("00000000"), &c8, src, &t3);
    EXPECT_EQ(to_bin(d, 12), "000000000000");
    vl_reg_replicate(d, &d12, val("0000000x"), &c8, src, &t3);
    EXPECT_EQ(to_bin(d, 12), std::string(12, 'x'));
    // More copies than the destination holds stop at its width.
    vbuf guard(12, 0x5a5a5a5au);
    // 255 copies would need 765 bits. Four copies already fill the 12 bits, and pair 1 of guard
    // must keep its fill pattern, which proves that nothing is written past the destination's
    // single pair.
    vl_reg_replicate(guard, &d12, val("11111111"), &c8, src, &t3);
    EXPECT_EQ(to_bin(guard, 12), "1z01z01z01z0");
    EXPECT_EQ(guard.p[1].val, 0x5a5a5a5au);
}

TEST(Vreg, SpecialValuesOfTheOperators)
{
    type_desc t1 = reg_type(1), t40 = reg_type(40), t64 = reg_type(64), t32 = reg_type(32);
    vbuf d(64, 0xa5a5a5a5u);
    // A known 0 decides an AND and a known 1 decides an OR, whatever the other bit is. When
    // neither side decides, a z operand gives x, not z.
    vl_reg_and(d, &t1, val("0"), val("x"));
    EXPECT_EQ(to_bin(d, 1), "0");
    vl_reg_and(d, &t1, val("1"), val("z"));
    EXPECT_EQ(to_bin(d, 1), "x");
    vl_reg_or(d, &t1, val("1"), val("x"));
    EXPECT_EQ(to_bin(d, 1), "1");
    // 40 bits leave 24 spare bits in the second pair. Inverting whole words would set them to one,
    // so the operator has to mask the top word to the width.
    vl_reg_invert(d, &t40, val(std::string(40, '0').c_str()));
    EXPECT_EQ(to_bin(d, 40), std::string(40, '1'));
    EXPECT_TRUE(top_clean(d, 40));
    std::string w32ones = std::string(32, '0') + std::string(32, '1');
    std::string one64 = std::string(63, '0') + "1";
    // 2^32 - 1 plus 1 carries out of pair 0 into bit 32. In the 32-bit addition that follows, the
    // same carry is dropped and the result wraps to 0.
    vl_reg_add(d, &t64, val(w32ones.c_str()), val(one64.c_str()));
    EXPECT_EQ(to_bin(d, 64), std::string(31, '0') + "1" + std::string(32, '0'));
    vl_reg_add(d, &t32, val(std::string(32, '1').c_str()), val((std::string(31, '0') + "1").c_str()));
    EXPECT_EQ(to_bin(d, 32), std::string(32, '0'));
    // One unknown operand bit makes the whole sum x, including the 63 bits below it that no carry
    // from bit 63 could reach.
    vl_reg_add(d, &t64, val(("x" + std::string(63, '0')).c_str()), val(one64.c_str()));
    EXPECT_EQ(to_bin(d, 64), std::string(64, 'x'));
}

TEST(Vreg, InPlaceArithmeticAndBitwise)
{
    type_desc t70 = reg_type(70);
    auto a = from_bin("1" + std::string(68, '0') + "1");
    auto b = from_bin(std::string(70, '1'));
    // The destination is also the left operand, so each pair must be read before it is
    // overwritten. (2^69 + 1) + (2^70 - 1) is 2^70 + 2^69, and cutting it to 70 bits leaves 2^69.
    vl_reg_add(a.data(), &t70, a.data(), b.data());
    EXPECT_EQ(to_bin(a.data(), 70), "1" + std::string(69, '0'));
    auto c = from_bin(std::string(69, '0') + "1");
    vl_reg_neg(c.data(), &t70, c.data());
    EXPECT_EQ(to_bin(c.data(), 70), std::string(70, '1'));
    vl_reg_sub(c.data(), &t70, c.data(), c.data());
    EXPECT_EQ(to_bin(c.data(), 70), std::string(70, '0'));
    // XOR of a value with itself is 0 only for known bits: x with x and z with z both give x, so
    // x1z0 becomes x0x0.
    auto e = from_bin("x1z0" + std::string(66, '1'));
    vl_reg_xor(e.data(), &t70, e.data(), e.data());
    EXPECT_EQ(to_bin(e.data(), 70), "x0x0" + std::string(66, '0'));
}

TEST(Vreg, DivisionSignsAndZero)
{
    // Quotients truncate toward zero and the remainder takes the sign of the left operand: -7 / 2
    // is -3 with remainder -1, and 7 / -2 is -3 with remainder 1. -128 / -1 would be 128, which 8
    // signed bits cannot hold, so it wraps to -128. The 70 and 100 bit rows check the same rules
    // on operands of several pairs.
    struct row {
        int w;
        int32_t l, r, quot, rem;
    } rows[] = {
        {32, -7, 2, -3, -1}, {32, 7, -2, -3, 1}, {32, -7, -2, 3, -1}, {8, -128, -1, -128, 0},
        {70, -7, 2, -3, -1}, {70, 7, -2, -3, 1}, {100, -100, 7, -14, -2},
    };
    for (auto &r : rows) {
        type_desc t = reg_type(r.w, true);
        vbuf l(r.w), rr(r.w), q(r.w), m(r.w);
        vl_reg_from_real(l, r.w, r.l);
        vl_reg_from_real(rr, r.w, r.r);
        vl_reg_div(q, &t, l, rr);
        vl_reg_mod(m, &t, l, rr);
        EXPECT_EQ(vl_reg_to_real(q, &t), r.quot) << r.w << " " << r.l << "/" << r.r;
        EXPECT_EQ(vl_reg_to_real(m, &t), r.rem) << r.w << " " << r.l << "%" << r.r;
    }
    // Only signed regs divide signed: a signed memory word divides unsigned.
    type_desc m8 = reg_type(8);
    m8.kind = TD_MEMELEM_SIGNED;
    vbuf ml(8), mr(8), mq(8);
    vl_reg_from_real(ml, 8, -7);
    vl_reg_from_real(mr, 8, 2);
    // The bits of -7 in 8 bits are 249 when read unsigned, and 249 / 2 is 124, or 01111100. A
    // signed division would have given -3.
    vl_reg_div(mq, &m8, ml, mr);
    EXPECT_EQ(to_bin(mq, 8), "01111100");
    // Unsigned 70-bit: the sign bit is an ordinary bit.
    type_desc u = reg_type(70);
    vbuf l(70), z(70), q(70);
    vl_reg_from_real(l, 70, -7);
    // z keeps its initial zero fill, so this divides by zero, and the whole quotient is expected
    // to be x.
    vl_reg_div(q, &u, l, z);
    EXPECT_EQ(to_bin(q, 70), std::string(70, 'x'));
}

TEST(Vreg, ResultWritersAndEqualityFlags)
{
    type_desc t8 = reg_type(8), t2 = reg_type(2);
    vbuf d(8, 0xa5a5a5a5u);
    // The last two arguments are the result value and the unknown flag. The two writers show an
    // unknown result differently: the equality writer sets only bit 0 to x and clears the rest,
    // while the relation writer fills the whole destination with x.
    EXPECT_EQ(vl_reg_equality_res(d, &t8, 1, 1), VL_UNKNOWN);
    EXPECT_EQ(to_bin(d, 8), "0000000x");
    EXPECT_EQ(vl_reg_relation_res(d, &t8, 0, 1), VL_UNKNOWN);
    EXPECT_EQ(to_bin(d, 8), "xxxxxxxx");
    EXPECT_EQ(vl_reg_relation_res(d, &t8, 1, 0), VL_TRUE);
    EXPECT_EQ(to_bin(d, 8), "00000001");
    // The known high bits differ, so the answer is false whatever the x bits stand for. With equal
    // high bits the x decides and the answer is unknown. The match operators instead compare x and
    // z as plain symbols and give a known answer.
    EXPECT_EQ(vl_reg_eq(d, &t8, val("1x"), val("0x"), &t2), VL_FALSE);
    EXPECT_EQ(vl_reg_eq(d, &t8, val("1x"), val("1x"), &t2), VL_UNKNOWN);
    EXPECT_EQ(vl_reg_match(d, &t8, val("1x"), val("1x"), &t2), VL_TRUE);
    EXPECT_EQ(vl_reg_nmatch(d, &t8, val("1x"), val("1z"), &t2), VL_TRUE);
    type_desc t4 = reg_type(4), s32 = reg_type(32, true);
    // 0x00 can only be 0 or 4, both below 8, yet the comparison is unknown: an x operand bit is
    // enough, even where it could not change the outcome.
    EXPECT_EQ(vl_reg_relation(d, &t8, val("0x00"), val("1000"), &t4, VL_REL_LT), VL_UNKNOWN);
    std::vector<vreg> a, b;
    // As signed 32-bit values this is -1 < 1. Read unsigned, the left side would be 4294967295 and
    // the result false.
    EXPECT_EQ(vl_reg_relation(d, &t8, word(0xffffffffu, a), word(1, b), &s32, VL_REL_LT), VL_TRUE);
}

TEST(Vreg, CaseItemTests)
{
    type_desc t4 = reg_type(4);
    // In casez a z bit matches anything, but x matches only x; casex lets x match anything as
    // well. The plain case test takes no wildcards, so x against z fails.
    EXPECT_EQ(vl_reg_casez(val("1z0x"), val("110x"), &t4), 1);
    EXPECT_EQ(vl_reg_casez(val("000x"), val("0001"), &t4), 0);
    EXPECT_EQ(vl_reg_casex(val("000x"), val("0001"), &t4), 1);
    EXPECT_EQ(vl_reg_case(val("000x"), val("000x"), &t4), 1);
    EXPECT_EQ(vl_reg_case(val("000x"), val("000z"), &t4), 0);
}

TEST(Vreg, AssignmentWidthAdjustAndSignExtension)
{
    type_desc s4 = reg_type(4, true), u4 = reg_type(4), d40 = reg_type(40), d3 = reg_type(3);
    vbuf d(40, 0xa5a5a5a5u);
    // The source's signedness picks the fill, not the destination's: d40 is unsigned in both
    // calls, yet signed 1010 extends with ones and unsigned 1010 with zeros.
    vl_reg_asgn_fast(d, &d40, val("1010"), &s4);
    EXPECT_EQ(to_bin(d, 40), std::string(36, '1') + "1010");
    vl_reg_asgn_fast(d, &d40, val("1010"), &u4);
    EXPECT_EQ(to_bin(d, 40), std::string(36, '0') + "1010");
    // An unknown sign bit extends as itself.
    vl_reg_asgn_fast(d, &d40, val("x010"), &s4);
    EXPECT_EQ(to_bin(d, 40), std::string(36, 'x') + "x010");
    vl_reg_asgn_fast(d, &d40, val("z010"), &s4);
    EXPECT_EQ(to_bin(d, 40), std::string(36, 'z') + "z010");
    vl_reg_asgn_fast(d, &d40, val("z010"), &u4);
    EXPECT_EQ(to_bin(d, 40), std::string(36, '0') + "z010");
    vl_reg_asgn_fast(d, &d3, val("1110"), &u4);
    EXPECT_EQ(to_bin(d, 3), "110");
    EXPECT_TRUE(top_clean(d, 3));
    // A real source is rounded at the destination width.
    type_desc r = real_type();
    double x = -2.5;
    // -2.5 rounds away from zero to -3, whose low bits are 101 under a run of ones.
    vl_reg_asgn_fast(d, &d40, (const vreg *)&x, &r);
    EXPECT_EQ(to_bin(d, 40), std::string(37, '1') + "101");
    // A real destination takes the signed value.
    double got = 0;
    vl_reg_asgn_fast((vreg *)&got, &r, val("1010"), &s4);
    EXPECT_EQ(got, -6.0);
}

TEST(Vreg, AssignmentEdgeCodes)
{
    // The edge name comes from bit 0 alone, and z counts as x there, so 0z to 01 is an X1 edge. A
    // change that is no edge on bit 0, such as 0x to 0z or 01 to 11, reports only VL_EDGE_ANY, and
    // equal bits report 0.
    struct row {
        const char *old_bits, *new_bits;
        int code;
    } rows[] = {
        {"00", "01", VL_EDGE_01 | VL_EDGE_ANY}, {"01", "00", VL_EDGE_10 | VL_EDGE_ANY},
        {"00", "0x", VL_EDGE_0X | VL_EDGE_ANY}, {"0z", "01", VL_EDGE_X1 | VL_EDGE_ANY},
        {"01", "0z", VL_EDGE_1X | VL_EDGE_ANY}, {"0x", "00", VL_EDGE_X0 | VL_EDGE_ANY},
        {"0x", "0z", VL_EDGE_ANY}, {"01", "11", VL_EDGE_ANY}, {"1x", "1x", 0},
    };
    type_desc t2 = reg_type(2);
    for (auto &r : rows) {
        // The assignment both compares with the old value and overwrites it, so each row needs a
        // freshly built destination.
        auto d = from_bin(r.old_bits);
        EXPECT_EQ(vl_reg_asgn_convert(d.data(), &t2, val(r.new_bits), &t2), r.code) << r.old_bits << "->" << r.new_bits;
        EXPECT_EQ(to_bin(d.data(), 2), r.new_bits);
    }
    type_desc r = real_type();
    double dst = 1.0;
    // A real destination reports only whether its number changed: 01 is 1, equal to the stored
    // 1.0, and 10 is 2, which returns 64.
    EXPECT_EQ(vl_reg_asgn_convert((vreg *)&dst, &r, val("01"), &t2), 0);
    EXPECT_EQ(vl_reg_asgn_convert((vreg *)&dst, &r, val("10"), &t2), 64);
    EXPECT_EQ(dst, 2.0);
}

TEST(Vreg, BytePlanesRoundTrip)
{
    type_desc t12 = reg_type(12);
    type_desc elem = vec_type(11, 0, TD_MEMELEM);
    // A 12-bit element takes two bytes per plane: the value plane comes first, low byte first,
    // followed by the unknown plane. The store starts as all ones, so the unused top four bits of
    // each plane must be seen to be cleared.
    elem.size = 4;
    unsigned char store[4] = {0xff, 0xff, 0xff, 0xff};
    EXPECT_EQ(vl_reg_store_bytes(store, &elem, val("1z0x10100101"), &t12), 1);
    EXPECT_EQ(store[0], 0xa5);
    EXPECT_EQ(store[1], 0x09);  // value plane: 1 and x above bit 8
    EXPECT_EQ(store[2], 0x00);
    EXPECT_EQ(store[3], 0x05);  // unknown plane
    EXPECT_EQ(vl_reg_store_bytes(store, &elem, val("1z0x10100101"), &t12), 0);
    vbuf d(12, 0xa5a5a5a5u);
    vl_reg_from_bytes(d, &t12, store, &elem);
    EXPECT_EQ(to_bin(d, 12), "1z0x10100101");
    // Without a destination the scratch vreg is filled.
    vreg *s = vl_reg_from_bytes(nullptr, &t12, store, &elem);
    // Asking for the scratch vreg again returns the same memory with its contents intact, so the
    // result can still be read on the next line.
    EXPECT_EQ(s, vreg_scratch(12));
    EXPECT_EQ(to_bin(s, 12), "1z0x10100101");
    // A narrower source stores zero above its width.
    type_desc t3 = reg_type(3);
    EXPECT_EQ(vl_reg_store_bytes(store, &elem, val("111"), &t3), 1);
    EXPECT_EQ(store[0], 7);
    EXPECT_EQ(store[1], 0);
    EXPECT_EQ(store[3], 0);
}

TEST(Vreg, SetXZAndStringPacking)
{
    type_desc t40 = reg_type(40), t16 = reg_type(16);
    vbuf d(40, 0xa5a5a5a5u);
    vl_reg_set_x(d, &t40);
    EXPECT_EQ(to_bin(d, 40), std::string(40, 'x'));
    EXPECT_TRUE(top_clean(d, 40));
    vl_reg_set_z(d, &t40);
    EXPECT_EQ(to_bin(d, 40), std::string(40, 'z'));
    vl_reg_from_string(d, &t40, "AB");
    // The last character goes to the lowest byte, so AB is 0x4142 with zeros above. If the string
    // is too long, the leading characters are dropped: 16 bits of xyz keep only y and z, 0x797a.
    EXPECT_EQ(d.p[0].val, 0x4142u);
    EXPECT_EQ(d.p[1].val, 0u);
    vl_reg_from_string(d, &t16, "xyz");
    EXPECT_EQ(d.p[0].val, 0x797au);
}

TEST(Vreg, RealOperandsAndRefusals)
{
    type_desc r = real_type();
    double a = 1.5, b = 2.0, d = 0;
    vreg *pa = (vreg *)&a, *pb = (vreg *)&b, *pd = (vreg *)&d;
    vl_reg_add(pd, &r, pa, pb);
    EXPECT_EQ(d, 3.5);
    vl_reg_mul(pd, &r, pa, pb);
    EXPECT_EQ(d, 3.0);
    vl_reg_div(pd, &r, pa, pb);
    EXPECT_EQ(d, 0.75);
    vl_reg_neg(pd, &r, pa);
    EXPECT_EQ(d, -1.5);
    type_desc one = reg_type(1);
    vbuf res(1);
    // The result goes to a 1-bit register while the last descriptor gives the operand type, so
    // real operands do not need a real destination.
    EXPECT_EQ(vl_reg_relation(res, &one, pa, pb, &r, VL_REL_LT), VL_TRUE);
    EXPECT_EQ(vl_reg_eq(res, &one, pa, pb, &r), VL_FALSE);
    EXPECT_EQ(vl_reg_test(pa, &r), VL_TRUE);
    EXPECT_EQ(vl_reg_case(pa, pa, &r), 1);

    // Each call is a lambda without captures, since only those convert to a plain function
    // pointer; that is why each one builds its own descriptor. vl_reg_clear_from takes no
    // descriptor, and a width of 0 is what brings up its message. The last row passes 2 as a
    // comparison code that the relation operator rejects.
    struct refusal {
        const char *message;
        void (*call)(vreg *, vreg *);
    } refusals[] = {
        {"Bitwise AND operator invalid for REAL", [](vreg *d, vreg *s) { type_desc r = real_type(); vl_reg_and(d, &r, s, s); }},
        {"Bitwise NAND operator invalid for REAL", [](vreg *d, vreg *s) { type_desc r = real_type(); vl_reg_nand(d, &r, s, s); }},
        {"Bitwise OR operator invalid for REAL", [](vreg *d, vreg *s) { type_desc r = real_type(); vl_reg_or(d, &r, s, s); }},
        {"Bitwise NOR operator invalid for REAL", [](vreg *d, vreg *s) { type_desc r = real_type(); vl_reg_nor(d, &r, s, s); }},
        {"Bitwise XOR operator invalid for REAL", [](vreg *d, vreg *s) { type_desc r = real_type(); vl_reg_xor(d, &r, s, s); }},
        {"Bitwise XNOR operator invalid for REAL", [](vreg *d, vreg *s) { type_desc r = real_type(); vl_reg_xnor(d, &r, s, s); }},
        {"Bitwise INVERT operator invalid for REAL", [](vreg *d, vreg *s) { type_desc r = real_type(); vl_reg_invert(d, &r, s); }},
        {"Bitwise AND reduction operator invalid for REAL", [](vreg *d, vreg *s) { type_desc r = real_type(); EXPECT_EQ(vl_reg_red_and(d, &r, s, &r), 0); }},
        {"Bitwise NAND reduction operator invalid for REAL", [](vreg *d, vreg *s) { type_desc r = real_type(); EXPECT_EQ(vl_reg_red_nand(d, &r, s, &r), 0); }},
        {"Bitwise OR reduction operator invalid for REAL", [](vreg *d, vreg *s) { type_desc r = real_type(); EXPECT_EQ(vl_reg_red_or(d, &r, s, &r), 0); }},
        {"Bitwise NOR reduction operator invalid for REAL", [](vreg *d, vreg *s) { type_desc r = real_type(); EXPECT_EQ(vl_reg_red_nor(d, &r, s, &r), 0); }},
        {"Bitwise XOR reduction operator invalid for REAL", [](vreg *d, vreg *s) { type_desc r = real_type(); EXPECT_EQ(vl_reg_red_xor(d, &r, s, &r), 0); }},
        {"Bitwise XNOR reduction operator invalid for REAL", [](vreg *d, vreg *s) { type_desc r = real_type(); EXPECT_EQ(vl_reg_red_xnor(d, &r, s, &r), 0); }},
        {"Shift operator invalid for REAL", [](vreg *d, vreg *s) { type_desc r = real_type(); vl_reg_shl(d, &r, s, s, &r); }},
        {"Shift operator invalid for REAL", [](vreg *d, vreg *s) { type_desc r = real_type(); vl_reg_shr(d, &r, s, s, &r); }},
        {"Modulus operator invalid for REAL", [](vreg *d, vreg *s) { type_desc r = real_type(); vl_reg_mod(d, &r, s, s); }},
        {"=== operator invalid for REAL", [](vreg *d, vreg *s) { type_desc r = real_type(); EXPECT_EQ(vl_reg_match(d, &r, s, s, &r), 0); }},
        {"!== operator invalid for REAL", [](vreg *d, vreg *s) { type_desc r = real_type(); EXPECT_EQ(vl_reg_nmatch(d, &r, s, s, &r), 0); }},
        {"Concatenate/Replicate operators invalid for REAL", [](vreg *d, vreg *) { vl_reg_clear_from(d, 0, 0); }},
        {"Invalid test parameter to vl_reg_relation", [](vreg *d, vreg *s) { type_desc r = real_type(); EXPECT_EQ(vl_reg_relation(d, &r, s, s, &r, 2), 0); }},
    };
    for (auto &f : refusals) {
        // 42.0 is a marker: a refused operator must print its message and leave the destination
        // untouched. Capture has to start before the call, or the message would go to the real
        // stderr and the search would find nothing.
        double dst = 42.0, src = 1.0;
        testing::internal::CaptureStderr();
        f.call((vreg *)&dst, (vreg *)&src);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(f.message), std::string::npos) << f.message << " / " << err;
        EXPECT_EQ(dst, 42.0) << f.message;
    }
}

TEST(Vreg, RealConversionRounding)
{
    type_desc s8 = reg_type(8, true);
    vbuf d(100, 0xa5a5a5a5u);
    vl_reg_from_real(d, 100, -1.0);
    EXPECT_EQ(to_bin(d, 100), std::string(100, '1'));
    vl_reg_from_real(d, 8, 2.5);
    EXPECT_EQ(to_bin(d, 8), "00000011");
    vl_reg_from_real(d, 8, -2.5);
    EXPECT_EQ(vl_reg_to_real(d, &s8), -3.0);
    // Beyond the 64-bit range the exact integer of the double is placed.
    vl_reg_from_real(d, 100, std::ldexp(1.0, 80));
    EXPECT_EQ(to_bin(d, 100), std::string(19, '0') + "1" + std::string(80, '0'));
    vl_reg_from_real(d, 100, -std::ldexp(1.0, 80));
    EXPECT_EQ(to_bin(d, 100), std::string(20, '1') + std::string(80, '0'));
    // The upper pairs follow the sign of the rounded integer, not of the
    // double: -0.3 rounds to 0, -0.5 away from zero to -1.
    vl_reg_from_real(d, 100, -0.3);
    EXPECT_EQ(to_bin(d, 100), std::string(100, '0'));
    vl_reg_from_real(d, 100, -0.5);
    EXPECT_EQ(to_bin(d, 100), std::string(100, '1'));
    vl_reg_from_real(d, 100, NAN);
    EXPECT_EQ(to_bin(d, 100), std::string(100, '0'));
    type_desc t8 = reg_type(8);
    // The x has a one in the value plane, so reading that plane alone would give 8. The conversion
    // must count the unknown bit as 0.
    EXPECT_EQ(vl_reg_to_real(val("0000x000"), &t8), 0.0);
}

TEST(Vreg, SelectsOnRealDestinationsAndOutsideTheRange)
{
    type_desc r = real_type(), down = vec_type(7, 0), one = reg_type(1);
    double d = -1;
    std::vector<vreg> idx;
    vl_reg_bitsel((vreg *)&d, &r, val("00000100"), &down, word(2, idx));
    EXPECT_EQ(d, 1.0);
    // Index 8 lies outside 7:0. A real destination has no way to hold x, so the select yields 0.0.
    vl_reg_bitsel((vreg *)&d, &r, val("00000100"), &down, word(8, idx));
    EXPECT_EQ(d, 0.0);
    // A part beyond the declared range reads zero bits from the storage.
    type_desc part = vec_type(9, 6), dt = reg_type(4);
    vbuf p(4, 0xa5a5a5a5u);
    // The part 9:6 covers two declared bits, 7 and 6, which are both 1, and two positions above
    // them that read as 0. The result is 0011, or 3.0 in the real destination below.
    vl_reg_partsel(p, &dt, val("11000000"), &down, &part);
    EXPECT_EQ(to_bin(p, 4), "0011");
    vl_reg_partsel((vreg *)&d, &r, val("11000000"), &down, &part);
    EXPECT_EQ(d, 3.0);
    int32_t off = -1;
    EXPECT_EQ(vl_reg_index_offset(&off, word(5, idx), &down), 1);
    EXPECT_EQ(off, 5);
    type_desc up = vec_type(0, 7);
    // The offset counts from the least significant bit, which is the right-hand bound of the
    // range. In 0:7 index 7 is therefore offset 0, while in 7:0 index 5 is offset 5. An index with
    // an unknown bit returns 0.
    EXPECT_EQ(vl_reg_index_offset(&off, word(7, idx), &up), 1);
    EXPECT_EQ(off, 0);
    EXPECT_EQ(vl_reg_index_offset(&off, word(1, idx, 1), &up), 0);
    (void)one;
}

TEST(Vreg, StrengthText)
{
    // The byte holds the strength of the 0 side in its top three bits, that of the 1 side in the
    // next three, and the bit value in the low two: 0, 1, 2 for z, 3 for x. 217 is 6, 6, 1, hence
    // St1. Equal strengths print as a name, while 5, 6, 1 prints as the digits 561.
    struct row {
        unsigned byte;
        const char *text;
    } rows[] = {
        {216, "St0"}, {217, "St1"}, {219, "StX"}, {2, "HiZ"},
        {(6u << 5) | (3u << 2) | 3u, "63X"},   // X of strong 0 and weak 1
        {(0u << 5) | (5u << 2) | 3u, "PuH"},   // X with no 0 component
        {(4u << 5) | (0u << 2) | 3u, "LaL"},   // X with no 1 component
        {(7u << 5) | (7u << 2) | 1u, "Su1"},
        {(5u << 5) | (6u << 2) | 1u, "561"},
    };
    for (auto &r : rows)
        EXPECT_STREQ(vl_strength_to_string(r.byte), r.text) << r.byte;
    EXPECT_EQ(vl_bit_to_strength(val("0")), 216);
    EXPECT_EQ(vl_bit_to_strength(val("1")), 217);
    EXPECT_EQ(vl_bit_to_strength(val("z")), 2);
    EXPECT_EQ(vl_bit_to_strength(val("x")), 219);
}

TEST(Vreg, RadixTextRules)
{
    // Without the flag, decimal text is padded to the widest value of the width, three digits for
    // 8 bits. A digit group that is wholly x or z prints in lower case and a mixed one in upper
    // case: octal 1z10x splits into 1z and 10x, giving ZX. A letter that names no format returns
    // null.
    struct row {
        const char *bits;
        bool is_signed;
        int letter, flag;
        const char *text;
    } rows[] = {
        {"00000101", false, 'd', 0, "  5"},
        {"00000101", false, 'd', 1, "5"},
        {"xxxxxxxx", false, 'd', 1, "x"},
        {"xxxx0000", false, 'd', 1, "X"},
        {"zzzz0000", false, 'd', 1, "Z"},
        {"zzzzzzzz", false, 'd', 1, "z"},
        {"zzzz0011xxxx", false, 'h', 0, "z3x"},
        {"z", false, 'b', 0, "z"},
        {"x", false, 'h', 0, "x"},
        {"1", false, 'o', 0, "1"},
        {"11111011", true, 'd', 1, "-5"},
        {"11111011", true, 'd', 0, "  -5"},      // 3 digits and a sign
        {"11111011", true, 's', 0, "-5"},
        {"11111011", false, 's', 0, "-5"},       // "s" reads the sign bit whatever the kind
        {"11111011", true, 'u', 0, "251"},
        {"0100000100000000", false, 'a', 0, "A "},
        {"0100000100000000", false, 'a', 1, "A"},
        {"1z10x", false, 'o', 0, "ZX"},
        {"00000000", false, 'q', 0, nullptr},
    };
    for (auto &r : rows) {
        type_desc t = reg_type((int)strlen(r.bits), r.is_signed);
        const char *got = vl_reg_to_radix_string(val(r.bits), &t, r.letter, r.flag);
        if (!r.text) {
            EXPECT_EQ(got, nullptr);
            continue;
        }
        ASSERT_NE(got, nullptr) << r.bits;
        EXPECT_STREQ(got, r.text) << r.bits << " " << (char)r.letter;
    }
    // A real is shown as a 32-bit unsigned value.
    type_desc rt = real_type();
    double d = 7.6;
    EXPECT_STREQ(vl_reg_to_radix_string((const vreg *)&d, &rt, 'd', 1), "8");
}

TEST(Vreg, WideValuesStayInsideTheirBuffers)
{
    // One million bits: the text buffer grows to the width, operators keep
    // to the pairs of the width, and decimal text of a wide value is exact.
    const int w = 1 << 20;
    type_desc t = reg_type(w);
    vbuf a(w), b(w), d(w, 0xa5a5a5a5u);
    // Setting these pairs makes a the largest value of the width, so adding 1 must carry through
    // all 32768 pairs and wrap to zero.
    for (size_t i = 0; i < a.p.size() - 2; i++)
        a.p[i] = vreg{0xffffffffu, 0};
    size_t n = (w + 31) / 32;
    // Pair n is the first one past the width. Its marker must survive the addition, or the
    // operator wrote beyond its last pair.
    d.p[n] = vreg{0x5a5a5a5au, 0x5a5a5a5au};
    b.p[0] = vreg{1, 0};
    vl_reg_add(d, &t, a, b);
    EXPECT_EQ(d.p[0].val, 0u);
    EXPECT_EQ(d.p[n - 1].val, 0u);
    EXPECT_EQ(d.p[n].val, 0x5a5a5a5au);
    const char *bin = vl_reg_to_radix_string(a, &t, 'b', 0);
    EXPECT_EQ(strlen(bin), (size_t)w);
    const char *hex = vl_reg_to_radix_string(a, &t, 'h', 0);
    EXPECT_EQ(strlen(hex), (size_t)w / 4);
    // 2^4096 - 1 in decimal has 1234 digits, the first being 1 and last 5.
    type_desc t4096 = reg_type(4096);
    // The narrower descriptor makes the call read only the first 128 pairs of a, all ones, which
    // is the value 2^4096 - 1.
    const char *dec = vl_reg_to_radix_string(a, &t4096, 'd', 1);
    EXPECT_EQ(strlen(dec), 1234u);
    EXPECT_EQ(dec[0], '1');
    EXPECT_EQ(dec[1233], '5');
    // The widest range a descriptor holds has a defined storage size.
    EXPECT_GT(vreg_byte_size(INT32_MAX), 0);
}

TEST(Vreg, MakeVregDigitsAndErrors)
{
    // Underscores are skipped and ? is read as z. A leading x or z digit fills the bits to its
    // left, so hexadecimal x1 in 12 bits has eight x bits above 0001. Digits beyond the width are
    // cut: 17 in 4 bits leaves 1.
    struct row {
        const char *digits;
        int width, base;
        const char *bits;
    } rows[] = {
        {"1010_1010", 8, 2, "10101010"}, {"x1", 12, 16, "xxxxxxxx0001"}, {"17", 4, 10, "0001"},
        {"z?", 8, 16, "zzzzzzzz"}, {"x", 4, 10, "xxxx"}, {"4294967296", 40, 10, "0000000100000000000000000000000000000000"},
        {"1_", 3, 8, "001"},
    };
    for (auto &r : rows) {
        vreg *v = make_vreg(r.digits, r.width, r.base, mem_zalloc);
        EXPECT_EQ(to_bin(v, r.width), r.bits) << r.digits;
        // The caller supplies the allocator and owns the result, so every vreg made here has to be
        // released with mem_free.
        mem_free(v);
    }
    testing::internal::CaptureStderr();
    vreg *v = make_vreg("1g1", 8, 2, mem_zalloc);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Bad digit in make_vreg"), std::string::npos);
    // A bad digit is reported but does not stop the conversion. It takes its place as 0, so 1g1
    // reads as 101.
    EXPECT_EQ(to_bin(v, 8), "00000101");
    mem_free(v);
    testing::internal::CaptureStderr();
    v = make_vreg("11", 8, 3, mem_zalloc);
    err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Bad base to make_vreg"), std::string::npos);
    mem_free(v);
}

// Net bytes: drive bytes, conversions, transition codes and resolution.
#include <gtest/gtest.h>

#include "shared/vreg/vl_strength.h"

namespace {

TEST(NetBytes, DriveBytesOfStrengthPairs)
{
    vl_strength b[4];
    // The four results are indexed by value: 0, 1, z, x. The first argument is the strength of a
    // driven 0, the second that of a driven 1.
    vl_drive_bytes(VL_STRONG, VL_STRONG, b);
    EXPECT_EQ(b[0], VL_STRENGTH_ST0);
    EXPECT_EQ(b[1], VL_STRENGTH_ST1);
    EXPECT_EQ(b[2], VL_STRENGTH_HIZ);
    EXPECT_EQ(b[3], VL_STRENGTH_STX);
    vl_drive_bytes(VL_PULL, VL_PULL, b);
    EXPECT_EQ(b[0], VL_STRENGTH_PU0);
    EXPECT_EQ(b[1], VL_STRENGTH_PU1);
    EXPECT_EQ(b[3], VL_STRENGTH_PUX);
    // highz0: a 0 drives nothing, an x keeps only its 1 side
    vl_drive_bytes(VL_HIGHZ, VL_STRONG, b);
    EXPECT_EQ(b[0], VL_STRENGTH_HIZ);
    EXPECT_EQ(b[3], vl_make_strength(VL_VX, VL_STRONG, 0));
    vl_drive_bytes(VL_SUPPLY, VL_HIGHZ, b);
    EXPECT_EQ(b[1], VL_STRENGTH_HIZ);
    EXPECT_EQ(b[3], vl_make_strength(VL_VX, 0, VL_SUPPLY));
}

TEST(NetBytes, StdLogicBothWays)
{
    // U X 0 1 Z W L H -
    const vl_strength to_byte[9] = {0xDB, 0xDB, 0xD8, 0xD9, 0x02, 0xB7, 0xB4, 0xB5, 0xDB};
    // U, X and - share the byte of a strong x, so the way back can't tell them apart and gives X
    // for it.
    for (unsigned c = 0; c < 9; c++)
        EXPECT_EQ(vl_std_logic_to_strength(c), to_byte[c]) << c;
    // The low two bits hold the value and the two fields of three bits above them the strengths.
    // 0xD8 is 6, 6 and value 0, which gives '0' (2); 0x24 is 1, 1 and value 0, which gives 'L'
    // (6).
    struct { vl_strength b; unsigned sl; } back[] = {
        {0x02, 4}, {0xD8, 2}, {0xD9, 3}, {0xFC, 2}, {0xFD, 3},             // strong, supply
        {0xB4, 6}, {0xB5, 7}, {0x6C, 6}, {0x24, 6},                         // pull, weak, small
        {0xDB, 1}, {0xB7, 5}, {0x1B, 1}, {0xC3, 1}, {0x17, 5},              // x: strong side gives X
        {vl_make_strength(VL_V1, VL_PULL, VL_STRONG), 1},                    // a range reaching strong
        {vl_make_strength(VL_V0, VL_WEAK, VL_PULL), 5},
    };
    for (auto c : back)
        EXPECT_EQ(vl_strength_to_std_logic(c.b), c.sl) << (int)c.b;
    EXPECT_EQ(vl_vhdl_to_strength(VL_KIND_BIT, 1), VL_STRENGTH_ST1);
    EXPECT_EQ(vl_vhdl_to_strength(VL_KIND_BYTE, 0x6D), 0x6D);
    EXPECT_EQ(vl_strength_to_vhdl(VL_KIND_BIT, VL_STRENGTH_PU1), 1u);
    // A bit has no unknown state, so x becomes 0.
    EXPECT_EQ(vl_strength_to_vhdl(VL_KIND_BIT, VL_STRENGTH_STX), 0u);
    EXPECT_EQ(vl_strength_to_vhdl(VL_KIND_BYTE, 0xB7), 0xB7u);
    EXPECT_EQ(vl_pair_value(0, 1), (unsigned)VL_VZ);
    EXPECT_EQ(vl_pair_value(1, 1), (unsigned)VL_VX);
}

TEST(NetBytes, TransitionCodes)
{
    // Rows are the old value and columns the new one, in the order 0, 1, z, x. Going to z or x
    // shares one code (4 from 0, 16 from 1), and 128 on the diagonal means no change of value.
    const unsigned expect[4][4] = {{128, 1, 4, 4}, {2, 128, 16, 16}, {32, 8, 128, 64}, {32, 8, 64, 128}};
    for (unsigned o = 0; o < 4; o++)
        for (unsigned n = 0; n < 4; n++)
            EXPECT_EQ(vl_net_transition((vl_strength)(0xD8 | o), (vl_strength)(0xD8 | n)), expect[o][n]);
    // posedge: 0->1, 0->z/x, z/x->1; negedge the mirror
    EXPECT_EQ(VL_EDGE_01 | VL_EDGE_0X | VL_EDGE_X1, (int)VL_POSEDGE_MASK);
    EXPECT_EQ(VL_EDGE_10 | VL_EDGE_1X | VL_EDGE_X0, (int)VL_NEGEDGE_MASK);
    // a strength-only change
    EXPECT_EQ(vl_net_transition(VL_STRENGTH_ST1, VL_STRENGTH_PU1), 128u);
}

// Starts from levels with no driver at all and folds both bytes in before the net type decides the
// result.
vl_strength resolve2(unsigned type, vl_strength a, vl_strength b)
{
    vl_levels l = {0, 0, 0, 0};
    vl_fold_byte(&l, a);
    vl_fold_byte(&l, b);
    return vl_resolve_levels(type, l);
}

TEST(NetBytes, ResolutionByNetType)
{
    // On a plain wire the stronger side wins: pull 1 (0xB5) beats weak 0 (0x6C). Equal strengths
    // with opposite values give x (0xDB). The supply nets keep their own value against a strong
    // driver, and the tri0 and tri1 nets fall to a pull level when nothing drives them.
    struct { unsigned type; vl_strength a, b, want; } cases[] = {
        {VL_NET_WAND, 0xD8, 0xD9, 0xD8},
        {VL_NET_WOR, 0xD8, 0xD9, 0xD9},
        {VL_NET_WIRE, 0xD8, 0xD9, 0xDB},
        {VL_NET_TRI0, 0x02, 0x02, 0xB4},
        {VL_NET_TRI1, 0x02, 0x02, 0xB5},
        {VL_NET_SUPPLY1, 0xD8, 0x02, 0xFD},
        {VL_NET_SUPPLY0, 0xD9, 0x02, 0xFC},
        {VL_NET_WIRE, 0xB5, 0x6C, 0xB5},
        {VL_NET_WIRE, 0xD8, 0xB5, 0xD8},
        {VL_NET_WIRE, 0xD9, 0xB4, 0xD9},
        {VL_NET_WIRE, 0x02, 0x02, 0x02},
        {999, 0xD8, 0xD9, 0xDB},   // an unknown type resolves as a wire
    };
    for (auto c : cases)
        EXPECT_EQ(resolve2(c.type, c.a, c.b), c.want) << c.type << " " << (int)c.a << " " << (int)c.b;
}

TEST(NetBytes, StrengthReduction)
{
    EXPECT_EQ(vl_reduce_resistive(VL_STRENGTH_ST1), VL_STRENGTH_PU1);
    EXPECT_EQ(vl_reduce_resistive(VL_STRENGTH_PU0), 0x6C);   // We0
    EXPECT_EQ(vl_reduce_resistive(0xFD), VL_STRENGTH_PU1);   // Su1
    EXPECT_EQ(vl_reduce_supply(0xFD), VL_STRENGTH_ST1);
    // Each side is lowered separately: 7 becomes 6 while the side at 0 stays at 0.
    EXPECT_EQ(vl_reduce_supply(vl_make_strength(VL_VX, 7, 0)), vl_make_strength(VL_VX, 6, 0));
    // The index is the strength going in, so strong (6) and supply (7) both leave as pull (5).
    const uint8_t map[8] = {0, 1, 1, 2, 2, 3, 5, 5};
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(vl_resistive_map[i], map[i]);
}

}  // namespace

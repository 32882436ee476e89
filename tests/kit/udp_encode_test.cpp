// The UDP and truth-row encoders against hand-written words.
#include <gtest/gtest.h>

#include "udp_encode.h"

namespace {

TEST(KitUdpEncode, CombinationalRowsAsWords)
{
    std::vector<uint32_t> w;
    uint32_t rows = 0;
    std::string err;
    // row 0: 0 ? -> 0; row 1: 1 x -> 1 (x also takes z); row 2: b 1 -> x
    ASSERT_TRUE(kit_udp_encode("0 ? : 0; 1 x : 1; b 1 : x;", 2, false, &w, &rows, &err)) << err;
    EXPECT_EQ(rows, 3u);
    // per input 4 words by value 0, 1, z, x; then output-0 and output-1 rows
    const std::vector<uint32_t> want = {
        0b101, 0b110, 0b000, 0b000,    // input 0
        0b001, 0b101, 0b011, 0b011,    // input 1
        0b001, 0b010,
    };
    EXPECT_EQ(w, want);
}

TEST(KitUdpEncode, SequentialLevelsEdgesAndOrder)
{
    std::vector<uint32_t> w;
    uint32_t rows = 0;
    std::string err;
    // the edge row is written first but goes after the level row
    ASSERT_TRUE(kit_udp_encode("r 0 : ? : 1; 0 1 : 1 : -;", 2, true, &w, &rows, &err)) << err;
    ASSERT_EQ(w.size(), 33u);
    // codes: 0..3 levels 0 1 z x, 4 (01), 5 (10), 6 (0x), 7 (x1), 8 (1x), 9 (x0)
    // state position: row 0 state 1, row 1 state ?
    EXPECT_EQ(w[0 * 10 + 0], 0b10u);
    EXPECT_EQ(w[0 * 10 + 1], 0b11u);
    EXPECT_EQ(w[0 * 10 + 3], 0b10u);
    // input 0: row 0 level 0, also edges ending in 0 (5, 9); row 1 the r edge (4)
    EXPECT_EQ(w[1 * 10 + 0], 0b01u);
    EXPECT_EQ(w[1 * 10 + 5], 0b01u);
    EXPECT_EQ(w[1 * 10 + 9], 0b01u);
    EXPECT_EQ(w[1 * 10 + 4], 0b10u);
    EXPECT_EQ(w[1 * 10 + 7], 0b00u);
    // input 1: row 0 level 1 (1, 4, 7), row 1 level 0 (0, 5, 9)
    EXPECT_EQ(w[2 * 10 + 1], 0b01u);
    EXPECT_EQ(w[2 * 10 + 4], 0b01u);
    EXPECT_EQ(w[2 * 10 + 7], 0b01u);
    EXPECT_EQ(w[2 * 10 + 0], 0b10u);
    EXPECT_EQ(w[2 * 10 + 9], 0b10u);
    // outputs: keep, 0, 1
    EXPECT_EQ(w[30], 0b01u);
    EXPECT_EQ(w[31], 0b00u);
    EXPECT_EQ(w[32], 0b10u);
}

TEST(KitUdpEncode, EdgeShorthands)
{
    struct { const char *sym; uint32_t codes; } cases[] = {
        {"r", 1u << 4}, {"f", 1u << 5}, {"(01)", 1u << 4}, {"(10)", 1u << 5},
        {"p", 1u << 4 | 1u << 6 | 1u << 7}, {"n", 1u << 5 | 1u << 8 | 1u << 9},
        {"*", 0x3F0u}, {"(?1)", 1u << 4 | 1u << 7}, {"(x0)", 1u << 9}, {"(b?)", 0x1F0u & ~(1u << 7) & ~(1u << 9)},
    };
    for (auto c : cases) {
        std::vector<uint32_t> w;
        uint32_t rows;
        std::string err, text = std::string(c.sym) + " : ? : 1;";
        ASSERT_TRUE(kit_udp_encode(text.c_str(), 1, true, &w, &rows, &err)) << c.sym << ": " << err;
        uint32_t got = 0;
        for (unsigned code = 0; code < 10; code++)
            if (w[10 + code] & 1u)
                got |= 1u << code;
        EXPECT_EQ(got, c.codes) << c.sym;
    }
}

TEST(KitUdpEncode, MalformedTextIsRefused)
{
    const struct { const char *text; unsigned n; bool seq; } bad[] = {
        {"0 1 : 0;", 1, false}, {"0 : 2;", 1, false}, {"r : 1;", 1, false}, {"(0 : ? : 1;", 1, true},
        {"r r : ? : 1;", 2, true}, {"0 : q : 1;", 1, true}, {"0 : 1;", 1, true}, {"k : 0;", 1, false},
        {"0 : - ;", 1, false},
    };
    for (auto b : bad) {
        std::vector<uint32_t> w;
        uint32_t rows;
        std::string err;
        EXPECT_FALSE(kit_udp_encode(b.text, b.n, b.seq, &w, &rows, &err)) << b.text;
        EXPECT_FALSE(err.empty()) << b.text;
    }
}

TEST(KitTruthEncode, RowsAsWords)
{
    std::vector<uint32_t> w;
    std::string err;
    ASSERT_TRUE(kit_truth_encode("01:1; -X:0; 1-:1;", 2, &w, &err)) << err;
    // header; per input X, 0, 1 class words; output word
    const std::vector<uint32_t> want = {1, 2, 7, 0b010, 0b011, 0b110, 0b110, 0b100, 0b101, 0b101};
    EXPECT_EQ(w, want);
    EXPECT_FALSE(kit_truth_encode("0Z:1;", 2, &w, &err));
    EXPECT_FALSE(kit_truth_encode("01:U;", 2, &w, &err));
    EXPECT_FALSE(kit_truth_encode("0:1;", 2, &w, &err));
}

}  // namespace

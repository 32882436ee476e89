// The VITAL argument encoder against hand-written words, and its records
// against the run time's layouts.
#include <gtest/gtest.h>

#include "kernel/vhdl/vital_glitch.h"
#include "kernel/vhdl/vital_timing.h"
#include "vital_encode.h"

namespace {

TEST(VitalEncode, SymbolTextInBothOrders)
{
    struct {
        const char *text;
        bool older;
        std::vector<uint8_t> bytes;
        int width;
    } rows[] = {
        {"/\\PN rfpn", false, {0, 1, 2, 3, 4, 5, 6, 7}, 4},
        {"RF^vEAD*;X01-BZS0", false, {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 17}, 8},
        {"X01-BZpn /\\PNrfX0", true, {8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3, 4, 5, 8, 9}, 8},
        {"", false, {}, 0},
    };
    for (auto &r : rows) {
        std::vector<uint8_t> b;
        int w;
        std::string error;
        ASSERT_TRUE(kit_vital_symbols(r.text, r.older, &b, &w, &error)) << r.text << ": " << error;
        EXPECT_EQ(b, r.bytes) << r.text;
        EXPECT_EQ(w, r.width) << r.text;
    }
    std::vector<uint8_t> b;
    int w;
    std::string error;
    EXPECT_FALSE(kit_vital_symbols("0S", true, &b, &w, &error));   // no 'S' in the older order
    EXPECT_EQ(error, "unknown symbol 'S'");
    EXPECT_FALSE(kit_vital_symbols("01 0", false, &b, &w, &error));
    EXPECT_EQ(error, "rows of different widths");
}

TEST(VitalEncode, TimesDescriptorsAndRecords)
{
    EXPECT_EQ(kit_vital_times({1, (int64_t(1) << 32) + 5, -1}),
              (std::vector<uint32_t>{1, 0, 5, 1, 0xFFFFFFFF, 0xFFFFFFFF}));
    // (1 downto 0) of 8-byte times; (0 to 5) of bytes.
    EXPECT_EQ(kit_vital_array_desc(1, 0, -1, 8, 0x1234),
              (std::vector<uint32_t>{0xFFFF0001, 16, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0x1234}));
    EXPECT_EQ(kit_vital_array_desc(0, 5, 1, 1, 0), (std::vector<uint32_t>{0x00010001, 6, 0, 0, 5, 0, 5, 0, 0, 0, 0, 0}));
    EXPECT_EQ(kit_vital_path(0, 3, true, {7}), (std::vector<uint32_t>{3, 0, 7, 0, 1, 0}));
    EXPECT_EQ(kit_vital_path(1, 3, true, {6, 8}), (std::vector<uint32_t>{3, 0, 1, 0, 6, 0, 8, 0}));
    std::vector<uint32_t> p01z = kit_vital_path(2, 2, false, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(p01z, (std::vector<uint32_t>{2, 0, 0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0}));
    // The records are the run time's.
    EXPECT_EQ(4 * kit_vital_path(0, 0, 0, {}).size(), sizeof(vital_path_rec0));
    EXPECT_EQ(4 * kit_vital_path(1, 0, 0, {}).size(), sizeof(vital_path_rec01));
    EXPECT_EQ(4 * p01z.size(), sizeof(vital_path_rec01z));
    EXPECT_EQ(4 * kit_vital_glitch_data().size(), sizeof(vital_glitch_data));
    EXPECT_EQ(4 * kit_vital_timing_data().size(), sizeof(vital95_timing_data));
    EXPECT_EQ(4 * kit_vital_period_data().size(), sizeof(vital95_period_data));
}

}  // namespace

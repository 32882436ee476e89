// The pure parts of the log format: archive widths, shapes, record sizes
// and bytes, and the archive-count rule.
#include "kernel/commands/wlf_format.h"
#include "log_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Four bytes hold a space, two digits and the terminator. The space goes in front of each byte but
// the first, so the text compares equal to a literal such as "01 01 03" with no trailing blank.
std::string hex(const uint8_t *p, int n)
{
    std::string s;
    char b[4];
    for (int i = 0; i < n; i++) {
        snprintf(b, sizeof b, i ? " %02x" : "%02x", p[i]);
        s += b;
    }
    return s;
}

TEST(WlfFormat, ArchiveNumberWidthsAndShapes)
{
    // A shape joins two choices: 4 for a two-byte number or 8 for a four-byte one, plus the
    // payload class 0, 1, 2 or 3 for 0, 1, 4 or 8 bytes. Number 65536 with 8 bytes gives 8 + 3 =
    // 11 and a record of 1 + 4 + 8 = 13. Size 2 has no class of its own and takes the 8-byte one.
    struct Case {
        uint32_t number;
        int size;
        int shape;
        int record;
    } cases[] = {
        {1, 1, 1, 3},        {255, 1, 1, 3},        {256, 1, 5, 4},     {65535, 4, 6, 7},
        {65536, 4, 10, 9},   {65536, 8, 11, 13},    {7, 0, 0, 2},       {300, 0, 4, 3},
        {70000, 0, 8, 5},    {2, 8, 3, 10},         {2, 2, 3, 10},      {256, 8, 7, 11},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(log_item_shape(c.number, c.size), c.shape);
        EXPECT_EQ(wlf_shape_record_size(c.shape), c.record);
    }
    EXPECT_EQ(wlf_archive_width(255), 1);
    EXPECT_EQ(wlf_archive_width(256), 2);
    EXPECT_EQ(wlf_archive_width(65535), 2);
    EXPECT_EQ(wlf_archive_width(65536), 4);
}

TEST(WlfFormat, RecordBytesByShape)
{
    uint64_t one = 3, word = 0x01020304u, quad = 0x1122334455667788ull;
    // The first byte is base plus shape, then come the number and the payload, both big-endian.
    // Base 12 with shape 6 gives 0x12, 300 gives 01 2c, and a 4-byte payload takes the low half of
    // the value.
    struct Case {
        int base;
        uint32_t number;
        int shape;
        const uint64_t *value;
        const char *bytes;
    } cases[] = {
        {0, 1, 1, &one, "01 01 03"},
        {12, 1, 1, &one, "0d 01 03"},
        {12, 300, 6, &word, "12 01 2c 01 02 03 04"},
        {0, 255, 2, &word, "02 ff 01 02 03 04"},
        {0, 256, 5, &one, "05 01 00 03"},
        {0, 65536, 9, &one, "09 00 01 00 00 03"},
        {0, 5, 3, &quad, "03 05 11 22 33 44 55 66 77 88"},
        {12, 70000, 8, &one, "14 00 01 11 70"},
        {0, 9, 0, &one, "00 09"},
    };
    for (const Case &c : cases) {
        uint8_t out[16] = {};
        int n = wlf_encode_record(out, c.base, c.number, c.shape, c.value);
        EXPECT_EQ(hex(out, n), c.bytes);
        EXPECT_EQ(n, wlf_shape_record_size(c.shape));
    }
    // Shapes run from 0 to 11. For a shape outside that range the encoder returns 0 and leaves the
    // marker byte untouched.
    uint8_t out[16] = {0xee};
    EXPECT_EQ(wlf_encode_record(out, 0, 1, 12, &one), 0);
    EXPECT_EQ(wlf_encode_record(out, 0, 1, -1, &one), 0);
    EXPECT_EQ(out[0], 0xee);
}

TEST(WlfFormat, VregChunkTravelsXzWordFirst)
{
    // A four-state chunk in memory: value word, then the X/Z word.
    uint32_t chunk[2] = {0x0000000f, 0x00000003};
    uint8_t out[16];
    // On a little-endian host the pair reads as one 64-bit number with chunk[1] as its upper half,
    // so big-endian output puts 00 00 00 03 first.
    int n = wlf_encode_record(out, 0, 4, 3, chunk);
    EXPECT_EQ(hex(out, n), "03 04 00 00 00 03 00 00 00 0f");
}

TEST(WlfFormat, ArchiveCountOfTypes)
{
    logfix::Types t;
    type_desc *sl = t.std_logic();
    type_desc *rec = t.record({{"a", sl}, {"b", t.integer()}, {"c", t.array(sl, 3, 0)}});
    type_desc *null_array = t.array(sl, 1, 0);
    null_array->size = 0;
    // The record counts 1 + 1 + 4 = 6, and three of them 18. TD_REG counts 32-bit chunks, so 40
    // bits give 2, while TD_NET counts single bits, so 8 bits give 8.
    struct Case {
        const type_desc *type;
        uint32_t count;
    } cases[] = {
        {sl, 1},
        {t.array(sl, 7, 0), 8},
        {t.array(t.array(sl, 0, 3), 1, 2), 8},
        {rec, 6},
        {t.array(rec, 0, 2), 18},
        {null_array, 0},
        {t.vector(TD_REG, 39, 0), 2},
        {t.vector(TD_REG, 31, 0), 1},
        {t.vector(TD_REG_SIGNED, 0, 32), 2},
        {t.vector(TD_ATOMIC_NET, 63, 0), 2},
        {t.vector(TD_NET, 7, 0), 8},
        {t.make(TD_MEMELEM, 3, 0, 0), 3},
        {t.real(), 1},
        {t.time(), 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(log_item_count(c.type), c.count) << c.type->kind;
}

}  // namespace

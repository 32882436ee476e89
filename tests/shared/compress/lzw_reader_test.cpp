// The compress-format reader against the outside compress tool: every
// code width, table resets and the special string case, read in pieces of
// many sizes; then headers it must refuse and damaged code streams.
#include "shared/compress/lzw_reader.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

bool have_compress() { return system("command -v compress >/dev/null 2>&1") == 0; }

// Decompresses the file at path, `piece` bytes per read. damaged tells
// whether the reader found a damaged code stream.
std::string unpack(const std::string &path, int piece, bool *opened, bool *damaged)
{
    FILE *f = fopen(path.c_str(), "rb");
    EXPECT_NE(f, nullptr);
    std::string out;
    *opened = lzw_decompress_open(f) != 0;
    if (*opened) {
        std::vector<char> buf((size_t)piece);
        int n;
        while ((n = lzw_read(buf.data(), piece)) > 0)
            out.append(buf.data(), (size_t)n);
        *damaged = lzw_damaged() != 0;
        lzw_drain(f);
    }
    fclose(f);
    return out;
}

TEST(LzwReader, MatchesTheCompressTool)
{
    if (!have_compress())
        GTEST_SKIP() << "compress not installed";
    tvrtest::TempDir dir("lzw");
    unsigned x = 99;
    auto next = [&x]() {
        x = x * 1103515245u + 12345u;
        return x >> 8;
    };
    std::vector<std::pair<std::string, std::string>> inputs;
    inputs.push_back({"empty", ""});
    inputs.push_back({"one byte", "A"});
    inputs.push_back({"run", std::string(200000, 'a')});   // KwKwK codes all along
    std::string text;
    while (text.size() < 400000)
        text += "(IOPATH a" + std::to_string(next() % 5000) + " y (1:2:3) (4:5:6))\n";
    inputs.push_back({"text", text});
    std::string noise;
    for (int i = 0; i < 300000; i++)
        noise += (char)next();   // fills the table and makes the writer reset it
    inputs.push_back({"noise", noise});
    for (const auto &in : inputs) {
        tvrtest::spit(dir.path / "in", in.second);
        for (int bits : {10, 12, 16}) {
            std::string z = (dir.path / ("in." + std::to_string(bits) + ".Z")).string();
            std::string cmd = "compress -f -b" + std::to_string(bits) + " -c '" + (dir.path / "in").string() +
                              "' > '" + z + "'";
            ASSERT_EQ(system(cmd.c_str()), 0);
            for (int piece : {1, 4096, 100000}) {
                bool opened = false, damaged = true;
                std::string out = unpack(z, piece, &opened, &damaged);
                EXPECT_TRUE(opened) << in.first << " " << bits;
                EXPECT_FALSE(damaged) << in.first << " " << bits;
                EXPECT_TRUE(out == in.second) << in.first << " -b" << bits << " piece " << piece << ": "
                                              << out.size() << " of " << in.second.size() << " bytes";
            }
        }
    }
}

TEST(LzwReader, StoredGoldenFiles)
{
    // Made by the compress tool (gen/make_golden.py); read without it.
    std::string plain = tvrtest::slurp(std::string(TVR_TEST_DATA) + "/mixed.bin");
    ASSERT_GT(plain.size(), 60000u);
    for (const char *name : {"mixed.b12.Z", "mixed.b16.Z"}) {
        for (int piece : {1, 333, 4096}) {
            bool opened = false, damaged = true;
            std::string out = unpack(std::string(TVR_TEST_DATA) + "/" + name, piece, &opened, &damaged);
            EXPECT_TRUE(opened) << name;
            EXPECT_FALSE(damaged) << name;
            EXPECT_TRUE(out == plain) << name << " piece " << piece << ": " << out.size() << " bytes";
        }
    }
}

TEST(LzwReader, RefusedHeaders)
{
    tvrtest::TempDir dir("lzw");
    const struct { std::string bytes; bool opens; } cases[] = {
        {"", false},
        {"\x1f", false},
        {"\x1f\x9d", false},
        {std::string("\x1f\x9d\x90", 3), true},     // 16 bits, block mode
        {std::string("\x1f\x9d\x88", 3), false},    // 8 bits is too narrow
        {std::string("\x1f\x9d\x91", 3), false},    // 17 bits is too wide
        {std::string("\x1f\x9d\xb0", 3), false},    // unknown flag bits
        {std::string("\x1f\x8b\x08", 3), false},    // another format's magic
        {"(DELAYFILE", false},
    };
    for (const auto &c : cases) {
        tvrtest::spit(dir.path / "h.Z", c.bytes);
        bool opened = false, damaged = false;
        std::string out = unpack((dir.path / "h.Z").string(), 10, &opened, &damaged);
        EXPECT_EQ(opened, c.opens) << c.bytes.size();
        EXPECT_EQ(out, "");
    }
}

TEST(LzwReader, DamagedCodesEndTheData)
{
    tvrtest::TempDir dir("lzw");
    // 9-bit codes, lowest bit first: 'A' (65), then 300, far beyond the
    // next free entry 257.
    unsigned codes = 65u | (300u << 9);
    std::string bytes = "\x1f\x9d\x90";
    for (int i = 0; i < 3; i++)
        bytes += (char)((codes >> (8 * i)) & 0xff);
    tvrtest::spit(dir.path / "d.Z", bytes);
    bool opened = false, damaged = false;
    EXPECT_EQ(unpack((dir.path / "d.Z").string(), 10, &opened, &damaged), "A");
    EXPECT_TRUE(opened);
    EXPECT_TRUE(damaged);
    // A first code that is no byte.
    bytes = std::string("\x1f\x9d\x90", 3) + "\x01\x03\x00";
    tvrtest::spit(dir.path / "d.Z", bytes);
    EXPECT_EQ(unpack((dir.path / "d.Z").string(), 10, &opened, &damaged), "");
    EXPECT_TRUE(damaged);
}

}  // namespace

// The compress-format writer: round trips through our reader in pieces,
// and against the outside tools (their expander reads our files, ours
// reads theirs, and the bytes are theirs).
#include "shared/compress/lzw_reader.h"
#include "shared/compress/lzw_writer.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

bool have_tool(const char *name)
{
    std::string cmd = std::string("command -v ") + name + " >/dev/null 2>&1";
    return system(cmd.c_str()) == 0;
}

// Compresses `data` into path, handing it to the writer `chunk` bytes at a time.
void pack(const std::string &path, const std::string &data, size_t chunk)
{
    FILE *f = fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(lzw_compress_open(f), 1);
    for (size_t at = 0; at < data.size(); at += chunk) {
        size_t n = data.size() - at < chunk ? data.size() - at : chunk;
        ASSERT_EQ(lzw_write(data.data() + at, (long)n), 1);
    }
    ASSERT_EQ(lzw_compress_finish(f), 1);
    fclose(f);
}

std::string unpack(const std::string &path, int piece)
{
    FILE *f = fopen(path.c_str(), "rb");
    EXPECT_NE(f, nullptr);
    std::string out;
    if (lzw_decompress_open(f)) {
        std::vector<char> buf((size_t)piece);
        int n;
        while ((n = lzw_read(buf.data(), piece)) > 0)
            out.append(buf.data(), (size_t)n);
        EXPECT_EQ(lzw_damaged(), 0);
    }
    fclose(f);
    return out;
}

std::string seeded_noise(size_t n, unsigned seed)
{
    std::string s;
    for (size_t i = 0; i < n; i++) {
        seed = seed * 1103515245u + 12345u;
        s += (char)(seed >> 16);
    }
    return s;
}

std::string seeded_text(size_t n)
{
    std::string s;
    unsigned x = 7;
    while (s.size() < n) {
        x = x * 1103515245u + 12345u;
        s += "signal s" + std::to_string(x % 4000) + " : std_logic := '" + "01XZ"[x % 4] + "';\n";
    }
    return s;
}

struct named_input { const char *name; std::string data; };

std::vector<named_input> inputs()
{
    return {
        {"empty", ""},
        {"one byte", "Q"},
        {"10000 equal bytes", std::string(10000, '\0')},
        {"text", seeded_text(300000)},
        // Noise fills the table; the ratio checks then clear it.
        {"noise forcing a reset", seeded_noise(400000, 5)},
    };
}

TEST(LzwWriter, RoundTripsInPieces)
{
    tvrtest::TempDir dir("lzww");
    std::string z = (dir.path / "x.Z").string();
    for (const auto &in : inputs()) {
        pack(z, in.data, 777);
        std::string bytes = tvrtest::slurp(z);
        ASSERT_GE(bytes.size(), 3u);
        EXPECT_EQ(bytes.substr(0, 3), std::string("\x1f\x9d\x90", 3)) << in.name;
        for (int piece : {1, 1024, 4096})
            EXPECT_TRUE(unpack(z, piece) == in.data) << in.name << " piece " << piece;
    }
    // Equal bytes compress far.
    pack(z, std::string(10000, 'a'), 10000);
    EXPECT_LT(tvrtest::slurp(z).size(), 300u);
}

TEST(LzwWriter, OutsideToolsAgree)
{
    if (!have_tool("compress") || !have_tool("gzip"))
        GTEST_SKIP() << "compress or gzip not installed";
    tvrtest::TempDir dir("lzww");
    std::string in = (dir.path / "in").string();
    std::string ours = (dir.path / "ours.Z").string();
    std::string theirs = (dir.path / "theirs.Z").string();
    for (const auto &c : inputs()) {
        tvrtest::spit(dir.path / "in", c.data);
        pack(ours, c.data, 4096);
        // Their expanders read ours.
        for (const char *tool : {"uncompress -c", "gzip -d -c"}) {
            std::string cmd = std::string(tool) + " < '" + ours + "' > '" + in + ".out'";
            ASSERT_EQ(system(cmd.c_str()), 0) << tool << " " << c.name;
            EXPECT_TRUE(tvrtest::slurp(in + ".out") == c.data) << tool << " " << c.name;
        }
        // We read theirs.
        std::string cmd = "compress -f -b 16 -c < '" + in + "' > '" + theirs + "'";
        ASSERT_EQ(system(cmd.c_str()), 0);
        EXPECT_TRUE(unpack(theirs, 1024) == c.data) << c.name;
        // Byte for byte, up to the first table reset: the outside tool
        // counts its ratio with the bits still in its buffer and checks at
        // other input counts, so after a reset the streams may part.
        std::string a = tvrtest::slurp(ours), b = tvrtest::slurp(theirs);
        if (std::string(c.name) != "noise forcing a reset" && !c.data.empty())
            EXPECT_TRUE(a == b) << c.name << ": " << a.size() << " vs " << b.size();
        else if (!c.data.empty()) {
            // Equal through the whole first table (65536 codes).
            size_t same = 0;
            while (same < a.size() && same < b.size() && a[same] == b[same])
                same++;
            EXPECT_GT(same, 100000u) << c.name;
        }
    }
}

TEST(LzwWriter, AFailedWriteKillsTheStreamNotTheProcess)
{
    FILE *full = fopen("/dev/full", "wb");
    if (!full)
        GTEST_SKIP() << "no /dev/full";
    setvbuf(full, nullptr, _IONBF, 0);
    EXPECT_EQ(lzw_compress_open(full), 0);
    EXPECT_EQ(lzw_compress_failed(), 1);
    std::string noise = seeded_noise(5000, 3);
    EXPECT_EQ(lzw_write(noise.data(), (long)noise.size()), 0);
    EXPECT_EQ(lzw_compress_finish(full), 0);
    fclose(full);
}

}  // namespace

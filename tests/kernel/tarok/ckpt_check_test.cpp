// The restore's checking pass in-process, over the fuzz harness's seed
// checkpoints (fuzz/seeds/ckpt): each seed is taken, plain and compressed;
// every shorter file and every altered header word is refused with a
// message, never a crash; the compression setting at the time of reading
// decides how a file is read.
#include "kernel/commands/checkpoint.h"
#include "kernel/commands/ckpt_globals.h"
#include "kernel/commands/settings.h"
#include "shared/compress/lzw_writer.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr size_t SIGNATURE_AT = 110 + 4 + 4;

struct CkptCheck : ::testing::Test {
    tvrtest::TempDir dir{"ckptcheck"};
    ckpt_global none[1] = {};
    void SetUp() override { ckpt_globals_use(none, 0); }
    void TearDown() override { checkpoint_compress_setting = 1; }

    // The seed's plain bytes (behind the harness's leading byte) with this
    // program's signature.
    std::string seed(const char *name)
    {
        std::string s = tvrtest::slurp(std::string(TVR_SOURCE_DIR) + "/fuzz/seeds/ckpt/" + name).substr(1);
        uint8_t signature[16];
        ckpt_globals_signature(signature);
        memcpy(&s[SIGNATURE_AT], signature, 16);
        return s;
    }
    // Checks the bytes as a file, plain or compressed, read with the given setting.
    int check(const std::string &bytes, bool compress, int setting)
    {
        std::string path = (dir.path / "c.ckp").string();
        FILE *f = fopen(path.c_str(), "wb");
        if (compress) {
            EXPECT_EQ(lzw_compress_open(f), 1);
            EXPECT_EQ(lzw_write(bytes.data(), (long)bytes.size()), 1);
            EXPECT_EQ(lzw_compress_finish(f), 1);
        } else {
            fwrite(bytes.data(), 1, bytes.size(), f);
        }
        fclose(f);
        checkpoint_compress_setting = setting;
        return ckpt_check_file(path.c_str());
    }
};

TEST_F(CkptCheck, SeedsAreTakenAndTheSettingDecidesTheReading)
{
    for (const char *name : {"plain_empty", "plain_one_block"}) {
        std::string s = seed(name);
        EXPECT_EQ(check(s, false, 0), 1) << name;
        EXPECT_EQ(check(s, true, 1), 1) << name;
        EXPECT_EQ(check(s, true, 0), 0) << name;    // bad magic number (1)
        EXPECT_EQ(check(s, false, 1), 0) << name;   // not a compressed stream
    }
}

TEST_F(CkptCheck, EveryShorterFileIsRefused)
{
    std::string s = seed("plain_one_block");
    for (size_t n = 0; n < s.size(); n++) {
        EXPECT_EQ(check(s.substr(0, n), false, 0), 0) << n;
        if (n % 7 == 0) {
            EXPECT_EQ(check(s.substr(0, n), true, 1), 0) << n;
        }
    }
    // Bytes behind the last phase are refused too.
    EXPECT_EQ(check(s + "x", false, 0), 0);
}

TEST_F(CkptCheck, AlteredFieldsAreRefused)
{
    std::string s = seed("plain_one_block");
    // (offset, new 4-byte value): magic, resolution out of range, the time
    // block's length, the version's length, the header count, the globals
    // magic, the registry count, the first pool's block count.
    const struct { size_t at; int32_t value; } cases[] = {
        {0, 6702}, {56, 99}, {16, 35}, {84, 6}, {102, 103}, {110, 1}, {134, 3}, {164, 2},
    };
    for (const auto &c : cases) {
        std::string b = s;
        memcpy(&b[c.at], &c.value, 4);
        EXPECT_EQ(check(b, false, 0), 0) << c.at;
    }
    // The block placed where something is mapped already: the program's
    // own data.
    std::string b = s;
    uint32_t here = (uint32_t)(uintptr_t)&checkpoint_compress_setting & ~7u;
    size_t block_at = 164 + 4 + 4 + 44;
    ASSERT_EQ(*(const uint32_t *)&s[block_at], 0x90000000u);
    memcpy(&b[block_at], &here, 4);
    EXPECT_EQ(check(b, false, 0), 0);
    // Every single byte of the header flipped: taken or refused, never a crash.
    for (size_t at = 0; at < 110; at++) {
        std::string x = s;
        x[at] = (char)(x[at] ^ 0x5a);
        check(x, false, 0);
    }
}

}  // namespace

// The file-backed registry: its result codes, typed values, enumeration,
// fault injection and atomic writes.
#include "platform/registry_store.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace {

struct Registry : ::testing::Test {
    tvrtest::TempDir root{"plat_registry"};
    void SetUp() override { setenv("TVR_REGISTRY_ROOT", root.str().c_str(), 1); }
    void TearDown() override { unsetenv("TVR_REGISTRY_ROOT"); }

    void set_text(reg_hive hive, const char *key, const char *name, const std::string &text)
    {
        reg_key *k;
        ASSERT_EQ(reg_create_key(hive, key, &k), REG_OK);
        ASSERT_EQ(reg_set_value(k, name, REG_TYPE_SZ, text.c_str(), (uint32_t)text.size() + 1),
                  REG_OK);
        ASSERT_EQ(reg_close_key(k), REG_OK);
    }
    void fault(const char *key_dir, const char *line)
    {
        tvrtest::spit(root.str() + "/HKEY_CURRENT_USER/" + key_dir + "/faults",
                      std::string(line) + "\n");
    }
    std::string value(reg_hive hive, const char *key, const char *name)
    {
        reg_key *k;
        if (reg_open_key(hive, key, &k) != REG_OK)
            return "(no key)";
        char data[256];
        uint32_t type, size = sizeof data;
        long r = reg_query_value(k, name, &type, data, &size);
        reg_close_key(k);
        return r == REG_OK ? std::string(data, size) : "(none)";
    }
};

}  // namespace

TEST_F(Registry, ResultCodes)
{
    reg_key *k;
    char small[4];
    uint32_t type, size = sizeof small;
    set_text(REG_HKEY_CURRENT_USER, "A\\B", "v", "longer text");
    struct {
        const char *what;
        long        got, expect;
    } rows[] = {
        {"open missing", reg_open_key(REG_HKEY_CURRENT_USER, "A\\C", &k), REG_NOT_FOUND},
        {"open outside the store", reg_open_key(REG_HKEY_CURRENT_USER, "A\\..\\..", &k),
         REG_NOT_FOUND},
        {"open", reg_open_key(REG_HKEY_CURRENT_USER, "A\\B", &k), REG_OK},
        {"value too long", reg_query_value(k, "v", &type, small, &size), REG_MORE_DATA},
        {"missing value", reg_query_value(k, "w", &type, small, &size), REG_NOT_FOUND},
        {"close", reg_close_key(k), REG_OK},
    };
    for (auto &r : rows)
        EXPECT_EQ(r.got, r.expect) << r.what;
    EXPECT_EQ(size, 12u);  // the stored length, NUL included

    fault("A/B", "deny");
    EXPECT_EQ(reg_open_key(REG_HKEY_CURRENT_USER, "A\\B", &k), REG_ACCESS_DENIED);
    ASSERT_EQ(reg_open_key(REG_HKEY_CURRENT_USER, "A", &k), REG_OK);
    char name[8];
    uint32_t n = sizeof name;
    EXPECT_EQ(reg_enum_key(k, 0, name, &n), REG_OK);
    EXPECT_STREQ(name, "B");
    n = sizeof name;
    EXPECT_EQ(reg_enum_key(k, 1, name, &n), REG_NO_MORE_ITEMS);
    uint32_t dword = 7;
    EXPECT_EQ(reg_set_value(k, "n", REG_TYPE_DWORD, &dword, 4), REG_OK);
    EXPECT_EQ(reg_close_key(k), REG_OK);
    EXPECT_EQ(value(REG_HKEY_CURRENT_USER, "A", "n"), std::string("\x07\0\0\0", 4));
}

TEST_F(Registry, FaultsAndWritesAtFlush)
{
    set_text(REG_HKEY_CURRENT_USER, "K", "a", "1");
    reg_key *k;
    ASSERT_EQ(reg_open_key(REG_HKEY_CURRENT_USER, "K", &k), REG_OK);
    std::string binary("\0\t\n\xff", 4);
    ASSERT_EQ(reg_set_value(k, "odd\tname", REG_TYPE_BINARY, binary.data(), 4), REG_OK);
    EXPECT_EQ(value(REG_HKEY_CURRENT_USER, "K", "odd\tname"), "(none)");  // not flushed yet
    ASSERT_EQ(reg_flush_key(k), REG_OK);
    EXPECT_EQ(value(REG_HKEY_CURRENT_USER, "K", "odd\tname"), binary);
    fault("K", "fail set b");
    EXPECT_EQ(reg_set_value(k, "b", REG_TYPE_SZ, "x", 2), REG_ACCESS_DENIED);
    EXPECT_EQ(reg_set_value(k, "c", REG_TYPE_SZ, "x", 2), REG_OK);
    fault("K", "fail flush");
    EXPECT_EQ(reg_flush_key(k), REG_ACCESS_DENIED);
    fault("K", "fail close");
    EXPECT_EQ(reg_close_key(k), REG_ACCESS_DENIED);
    int files = 0;
    for (const auto &e : std::filesystem::directory_iterator(root.str() + "/HKEY_CURRENT_USER/K"))
        files += e.path().filename().string().rfind("values.", 0) == 0;
    EXPECT_EQ(files, 0);  // no temporary file left behind
}

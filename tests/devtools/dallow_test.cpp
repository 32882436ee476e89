// The project set-up library over a file-backed registry in a temporary
// directory, and the registry's own result codes.
#include "platform/registry_store.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <string>

extern "C" {
int   findacroread(const char *file);
int   return_font_size(char *buffer);
long  returnsyn(char *buffer);
// Null means success; otherwise the result is the text of the step that failed.
char *dallow(const char *directory, const char *name);
long  returnOrcadCommandString(char *buffer);
}

namespace {

// Gives each test an empty registry of its own, so values and faults do not carry over from one
// test to the next.
struct registry_fixture : ::testing::Test {
    tvrtest::TempDir root{"dt_registry"};
    void SetUp() override { setenv("TVR_REGISTRY_ROOT", root.str().c_str(), 1); }
    void TearDown() override { unsetenv("TVR_REGISTRY_ROOT"); }

    // A failing ASSERT leaves only this helper, not the calling test, which then goes on to its
    // own checks.
    void set(reg_hive hive, const char *key, const char *name, uint32_t type, const void *data,
             uint32_t size)
    {
        reg_key *k;
        ASSERT_EQ(reg_create_key(hive, key, &k), REG_OK);
        ASSERT_EQ(reg_set_value(k, name, type, data, size), REG_OK);
        ASSERT_EQ(reg_close_key(k), REG_OK);
    }
    // The stored size includes the terminating NUL, so "alu" takes 4 bytes.
    void set_text(reg_hive hive, const char *key, const char *name, const std::string &text)
    {
        set(hive, key, name, REG_TYPE_SZ, text.c_str(), (uint32_t)text.size() + 1);
    }
    // Plants a fault by writing a file named faults into the directory that stands for the key.
    // The tests lift a fault by passing an empty line.
    void fault(reg_hive hive, const char *key, const char *line)
    {
        // Indexed by reg_hive, so the order of the names has to follow that enumeration.
        static const char *hives[] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER",
                                      "HKEY_LOCAL_MACHINE", "HKEY_CURRENT_CONFIG"};
        std::string dir = root.str() + "/" + hives[hive] + "/" + key;
        for (char &c : dir)
            if (c == '\\')
                c = '/';
        tvrtest::spit(dir + "/faults", std::string(line) + "\n");
    }
    // Returns the raw bytes, a stored NUL included, and tells a key that cannot be opened from a
    // value that cannot be read.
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

const char WORKVIEW[] = "Software\\Viewlogic\\Workview_Office";

}  // namespace

using Dallow = registry_fixture;

TEST_F(Dallow, ProjectMadeActive)
{
    set_text(REG_HKEY_CURRENT_USER, WORKVIEW, "Other", "kept");
    EXPECT_EQ(dallow("C:\\work\\alu", "alu"), nullptr);
    // The explicit length keeps the NUL in the expected string; built from the literal alone it
    // would end before it and not match the stored bytes.
    EXPECT_EQ(value(REG_HKEY_CURRENT_USER, WORKVIEW, "ActiveProject"), std::string("alu\0", 4));
    EXPECT_EQ(value(REG_HKEY_CURRENT_USER, WORKVIEW, "ActiveProjectDir"),
              std::string("C:\\work\\alu\0", 12));
    // Making a project active must leave the key's other values alone.
    EXPECT_EQ(value(REG_HKEY_CURRENT_USER, WORKVIEW, "Other"), std::string("kept\0", 5));
}

TEST_F(Dallow, EachFailingStepAnswersItsMessage)
{
    // The registry is still empty, which shows that dallow does not create the missing key but
    // reports error 2.
    const char *msg = dallow("d", "n");
    ASSERT_NE(msg, nullptr);
    EXPECT_STREQ(msg, "Trying to get Project key handle. Error 2");
    // Writing any value creates the key, so the rows below get past the opening step.
    set_text(REG_HKEY_CURRENT_USER, WORKVIEW, "Other", "x");
    struct {
        const char *fault;
        const char *message;
    } rows[] = {
        {"deny", "Trying to get Project key handle. Error 5"},
        {"fail set ActiveProject", "Error: Setting the Path Key's value got error code 5"},
        {"fail set ActiveProjectDir",
         "Error: Setting the active project path value got error conde 5"},
        {"fail flush", "Error: Flushing key returned error code 5"},
        {"fail close", "Error: Closing key returned error code 5"},
    };
    // Each row replaces the fault of the one before. The deny row has to stay first: its extra
    // check expects that no project name was stored, and later rows get far enough to store one.
    for (auto &r : rows) {
        fault(REG_HKEY_CURRENT_USER, WORKVIEW, r.fault);
        const char *m = dallow("dir", "name");
        ASSERT_NE(m, nullptr) << r.fault;
        EXPECT_STREQ(m, r.message);
        if (std::string(r.fault) == "deny") {
            // The fault is lifted first because it would keep value() from opening the key as
            // well.
            fault(REG_HKEY_CURRENT_USER, WORKVIEW, "");
            EXPECT_EQ(value(REG_HKEY_CURRENT_USER, WORKVIEW, "ActiveProject"), "(none)");
        }
    }
    fault(REG_HKEY_CURRENT_USER, WORKVIEW, "");
    set_text(REG_HKEY_CURRENT_USER, WORKVIEW, "ActiveProject", "before");
    // 200 characters exceed the limit of 127. The old value must survive, so the length has to be
    // checked before anything is written.
    std::string long_name(200, 'n');
    const char *m = dallow("dir", long_name.c_str());
    ASSERT_NE(m, nullptr);
    EXPECT_STREQ(m, "Error: The project name or directory is longer than 127 characters");
    EXPECT_EQ(value(REG_HKEY_CURRENT_USER, WORKVIEW, "ActiveProject"), std::string("before\0", 7));
}

TEST_F(Dallow, FontSizeText)
{
    char buf[128];
    EXPECT_EQ(return_font_size(buf), 0);
    // 96 is the answer when neither key holds a value.
    EXPECT_STREQ(buf, "96");
    uint32_t px = 120;
    set(REG_HKEY_CURRENT_CONFIG, "Software\\Fonts", "LogPixels", REG_TYPE_DWORD, &px, 4);
    return_font_size(buf);
    EXPECT_STREQ(buf, "120");
    set(REG_HKEY_CURRENT_CONFIG, "Software\\Fonts", "LogPixels", REG_TYPE_SZ, "x", 1);
    return_font_size(buf);
    // LogPixels stored as a string instead of a number gives 999.
    EXPECT_STREQ(buf, "999");
    // DPIPhysicalX as a number, as a string without its NUL, and too long.
    uint32_t dpi = 144;
    set(REG_HKEY_CURRENT_CONFIG, "Display\\Settings", "DPIPhysicalX", REG_TYPE_DWORD, &dpi, 4);
    return_font_size(buf);
    // DPIPhysicalX is consulted first: LogPixels still holds the unusable string, yet the answer
    // is 144.
    EXPECT_STREQ(buf, "144");
    set(REG_HKEY_CURRENT_CONFIG, "Display\\Settings", "DPIPhysicalX", REG_TYPE_SZ, "300", 3);
    return_font_size(buf);
    EXPECT_STREQ(buf, "300");
    // LogPixels is still a string at this point, so falling back to it gives 999 and not 96.
    std::string big(500, '7');
    set(REG_HKEY_CURRENT_CONFIG, "Display\\Settings", "DPIPhysicalX", REG_TYPE_SZ, big.c_str(), 500);
    return_font_size(buf);
    EXPECT_STREQ(buf, "999");  // unreadable in the buffer: the fonts key answers
}

TEST_F(Dallow, ProgramDirectoriesAndCommands)
{
    char buf[128];
    // Without the product key the registry's own code comes back; the path is the key's default
    // value, which has the empty name.
    EXPECT_EQ(returnsyn(buf), REG_NOT_FOUND);
    set_text(REG_HKEY_CLASSES_ROOT, "DIOEDA\\Products\\SYNARIO41\\paths\\Bin", "", "C:\\syn\\bin");
    EXPECT_EQ(returnsyn(buf), 0);
    EXPECT_STREQ(buf, "C:\\syn\\bin");

    EXPECT_EQ(returnOrcadCommandString(buf), 1);
    for (const char *k : {"OrCADCapture", "OrCADCapture9.2", "OrCADCapture9.10"})
        set_text(REG_HKEY_CLASSES_ROOT, (std::string(k) + "\\shell\\open\\command").c_str(), "",
                 std::string(k) + ".exe");
    EXPECT_EQ(returnOrcadCommandString(buf), 0);
    // 9.2 wins over 9.10, so versions are not compared part by part, where 10 would beat 2. The
    // key without a version loses to both.
    EXPECT_STREQ(buf, "OrCADCapture9.2.exe");
    set_text(REG_HKEY_CLASSES_ROOT, "OrCADExpress9.2.1\\shell\\open\\command", "", "bad.exe");
    EXPECT_EQ(returnOrcadCommandString(buf), 0);
    // A version with two dots does not count, although Express otherwise outranks Capture, as
    // x7.exe shows below.
    EXPECT_STREQ(buf, "OrCADCapture9.2.exe");
    set_text(REG_HKEY_CLASSES_ROOT, "OrCADExpressCIS\\shell\\open\\command", "", "cis.exe");
    set_text(REG_HKEY_CLASSES_ROOT, "OrCADExpress7\\shell\\open\\command", "", "x7.exe");
    EXPECT_EQ(returnOrcadCommandString(buf), 0);
    EXPECT_STREQ(buf, "x7.exe");
    fault(REG_HKEY_CLASSES_ROOT, "OrCADExpress7\\shell\\open\\command", "deny");
    EXPECT_EQ(returnOrcadCommandString(buf), 0);
    // With Express7 unreadable the choice falls back to Capture 9.2 and not to cis.exe, so a
    // suffix that is not a number is passed over as well.
    EXPECT_STREQ(buf, "OrCADCapture9.2.exe");
}

TEST(DallowOpen, OpenerStartedWithTheFileAsOneArgument)
{
    tvrtest::TempDir tmp("dt_opener");
    std::string script = tmp.str() + "/opener", log = tmp.str() + "/log";
    tvrtest::spit(script, "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> " + log + "\n");
    chmod(script.c_str(), 0755);
    setenv("TVR_OPENER", script.c_str(), 1);
    // As with ShellExecute, a result above 32 means that the program was started.
    EXPECT_GT(findacroread("manual; rm -rf x.pdf"), 32);
    // The count of 1 proves that the blanks and the semicolon reached the opener inside a single
    // argument. The log is read right after the call, so the opener must have finished by the time
    // findacroread returns.
    EXPECT_EQ(tvrtest::slurp(log), "1|manual; rm -rf x.pdf\n");
    setenv("TVR_OPENER", (tmp.str() + "/missing").c_str(), 1);
    EXPECT_LE(findacroread("a.pdf"), 32);
    unsetenv("TVR_OPENER");
}

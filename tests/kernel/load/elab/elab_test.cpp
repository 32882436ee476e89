// The design list, the run settings and the instantiation-depth guard.
#include <gtest/gtest.h>

#include "kernel/core/assert_msg.h"
#include "kernel/core/core_message.h"
#include "kernel/load/elab/design_list.h"
#include "kernel/load/elab/instantiate.h"
#include "kernel/load/elab/run_settings.h"
#include "kernel/load/libmap/ini_file.h"
#include "shared/text/radix.h"
#include "shared/text/time_values.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

std::string messages;
void capture(const char *text) { messages += text; }

// Added from the last unit to the first, the list is in command-line order;
// missing names read "<null>".
TEST(DesignList, AddsInCommandLineOrderAndClears)
{
    design_list_clear();
    design_list_add("work", "b", "rtl");
    design_list_add(nullptr, nullptr, nullptr);
    design_list_entry *e = design_list;
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->library, "<null>");
    EXPECT_STREQ(e->primary, "<null>");
    EXPECT_EQ(e->secondary, nullptr);
    EXPECT_STREQ(e->next->primary, "b");
    EXPECT_STREQ(e->next->secondary, "rtl");
    design_list_clear();
    EXPECT_EQ(design_list, nullptr);
}

// "top rtl" becomes architecture rtl of top only when every condition holds.
int fake_kind(const char *library, const char *primary, const char *secondary)
{
    if (strcmp(library, "work") != 0)
        return 0;
    if (!secondary) {
        if (!strcmp(primary, "top")) return 'E';
        if (!strcmp(primary, "mod")) return 'v';
        if (!strcmp(primary, "pkg")) return 'P';
        if (!strcmp(primary, "other")) return 'E';
        return 0;
    }
    if (!strcmp(secondary, "rtl")) return 'A';
    if (!strcmp(secondary, "opt")) return 'q';
    if (!strcmp(secondary, "body")) return 'B';
    return 0;
}

TEST(DesignList, TwoWordForm)
{
    struct {
        const char *lib1, *first, *sec1, *lib2, *second;
        int merged;
    } cases[] = {
        {"work", "top", nullptr, "work", "rtl", 1},
        {"work", "mod", nullptr, "work", "opt", 1},
        {"work", "pkg", nullptr, "work", "rtl", 0},     // the first is no entity or module
        {"work", "top", nullptr, "work", "other", 0},   // the second is a unit of its own
        {"work", "top", nullptr, "work", "body", 0},    // not an architecture
        {"work", "top", nullptr, "lib", "rtl", 0},      // two libraries
        {"work", "top", "x", "work", "rtl", 0},         // a secondary name already
    };
    for (auto &c : cases) {
        design_list_clear();
        design_list_add(c.lib2, c.second, nullptr);
        design_list_add(c.lib1, c.first, c.sec1);
        EXPECT_EQ(design_list_two_word_form(fake_kind), c.merged) << c.first << " " << c.second;
        if (c.merged) {
            EXPECT_EQ(design_list->next, nullptr);
            EXPECT_STREQ(design_list->secondary, c.second);
        } else {
            ASSERT_NE(design_list->next, nullptr);
        }
    }
    design_list_clear();
}

// A unit that instantiates itself: the warnings at depths 51, 101, ... 451,
// the error at 500, then the load fails with the depth and the context back
// as they were.
TEST(Instantiate, RecursionIsRefusedAtDepth500AndUnwindsCleanly)
{
    core_message_sink = capture;
    messages.clear();
    elab_error = 0;
    instantiation_depth_reset();
    static int calls;
    calls = 0;
    instantiate_hooks.current_region_path = [] { return "/top/u/u"; };
    instantiate_hooks.elaborate_instance = [](void *, const char *, const char *, const char *) {
        calls++;
        elab_context.context_word = (void *)(intptr_t)calls;
        // Two instances per level: the second is refused as well once the
        // first was.
        instantiate(nullptr, "work", "rec", nullptr);
        instantiate(nullptr, "work", "rec", nullptr);
    };
    elab_context.context_word = (void *)0x1234;
    instantiate(nullptr, "work", "rec", "_default");
    EXPECT_EQ(elab_error, 1);
    EXPECT_EQ(instantiation_depth, 0);
    EXPECT_EQ(elab_context.context_word, (void *)0x1234);
    EXPECT_LT(calls, 1000 * 2);   // the refusal stops the descent
    std::string expected;
    for (int d = 51, limit = 100; d <= 451; d += 50, limit += 50)
        expected += "!! WARNING: Instantiation depth at /top/u/u is " + std::to_string(d) +
                    " -- \n!!          This may indicate a recursive instantiation.\n"
                    "!!          Increasing limit to " + std::to_string(limit) + ".\n";
    expected += "!! ERROR: Instantiation depth is 500 -- assuming recursive instantiation.\n";
    EXPECT_EQ(messages, expected);
    instantiate_hooks_reset();
    core_message_sink = nullptr;
    elab_error = 0;
}

// The run settings and the messages of bad values.
class RunSettings : public ::testing::Test {
protected:
    char path[64];
    void write_ini(const char *body)
    {
        strcpy(path, "/tmp/elab_settings_XXXXXX");
        int fd = mkstemp(path);
        ASSERT_GE(fd, 0);
        FILE *f = fdopen(fd, "w");
        fprintf(f, "[tarok]\n%s", body);
        fclose(f);
        ASSERT_NE(ini_file_set(path), 0);
        kernel_settings_due = 1;
    }
    void TearDown() override
    {
        ini_file_forget();
        unlink(path);
        core_message_sink = nullptr;
    }
};

TEST_F(RunSettings, ReadOnceWithTheirMessages)
{
    struct {
        const char *ini, *stderr_text, *note;
        const char *run_length;
        int user_unit;
    } cases[] = {
        {"", "", "", "100", 2},
        {"RunLength = 0\n", "Invalid RunLength in project file - using 100\n", "", "100", 2},
        {"RunLength = 250 ns\n", "", "", "250 ns", 2},
        {"UserTimeUnit = furlong\n", "Invalid UserTimeUnit in sorvan.ini - using NS\n", "", "100", 2},
        {"UserTimeUnit = us\n", "", "", "100", 3},
        {"DefaultRadix = default\n", "Invalid DefaultRadix in sorvan.ini file - using symbolic\n", "", "100", 2},
        {"LockedMemory = 1\n", "", "Note: sorvan.ini variable \"LockedMemory\" has no effect on this platform\n", "100", 2},
    };
    for (auto &c : cases) {
        messages.clear();
        core_message_sink = capture;
        write_ini(c.ini);
        testing::internal::CaptureStderr();
        read_kernel_settings();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.stderr_text) << c.ini;
        EXPECT_EQ(messages, c.note) << c.ini;
        EXPECT_STREQ(run_settings.run_length, c.run_length) << c.ini;
        EXPECT_EQ(user_time_unit, c.user_unit) << c.ini;
        // Read once per kernel run.
        testing::internal::CaptureStderr();
        read_kernel_settings();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        ini_file_forget();
        unlink(path);
    }
}

TEST_F(RunSettings, AssertionSettingsAndIterationLimit)
{
    write_ini("BreakOnAssertion = 1\nIgnoreWarning = 1\nIterationLimit = 7\nGenerateFormat = %s_g\n");
    read_kernel_settings();
    EXPECT_EQ(break_severity, 1);
    EXPECT_EQ(ignore_assert[1], 1);
    EXPECT_EQ(ignore_assert[0], 0);
    EXPECT_EQ(run_settings.iteration_limit, 7);
    ASSERT_NE(run_settings.generate_format, nullptr);
    EXPECT_STREQ(run_settings.generate_format, "%s_g");
    // The run commands read again whatever the due flag says.
    break_severity = 3;
    read_run_settings();
    EXPECT_EQ(break_severity, 1);
    break_severity = 3;
    ignore_assert[1] = 0;
}

}   // namespace

// Where the shared code's messages go: the kernel's defaults, and the
// tools' hooks once installed.
#include "tools/tool_hooks.h"
#include "shared/base/tool_hooks.h"
#include "kernel/load/libmap/lib_mapping.h"
#include "shared/libdir/lib_dir.h"
#include "shared/base/pools.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <string>

namespace {

struct Streams {
    std::string out, err;
};

template <class F> Streams capture(F f)
{
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    f();
    Streams s;
    s.out = testing::internal::GetCapturedStdout();
    s.err = testing::internal::GetCapturedStderr();
    return s;
}

class ToolHooks : public testing::Test {
protected:
    void TearDown() override { tool_hooks = tool_hooks_default; }
};

// Mapping errors, the library reader's errors and the scanners' messages,
// by hook record: the kernel's (stderr, stdout, stdout) and the tools'
// (stdout, stdout, stderr).
TEST_F(ToolHooks, MessagesGoWhereTheProgramWants)
{
    struct Case {
        bool tools;
        const char *map_out, *map_err, *read_out, *scan_out, *scan_err;
    } cases[] = {
        {false, "", "mapping\n", "Error - cannot read /nonexistent/lib/_info: No such file or directory\n",
         "scanner\n", ""},
        {true, "mapping\n", "", "Error - cannot read /nonexistent/lib/_info: No such file or directory\n", "",
         "scanner\n"},
    };
    for (const Case &c : cases) {
        if (c.tools)
            tool_install_hooks();
        Streams m = capture([] { map_message("mapping\n"); });
        EXPECT_EQ(m.out, c.map_out) << c.tools;
        EXPECT_EQ(m.err, c.map_err) << c.tools;
        Streams r = capture([] { EXPECT_EQ(lib_read_info("/nonexistent/lib"), nullptr); });
        EXPECT_EQ(r.out, c.read_out) << c.tools;
        EXPECT_EQ(r.err, "") << c.tools;
        Streams s = capture([] {
            hook_scan_error("scanner\n");
            fflush(stdout);
        });
        EXPECT_EQ(s.out, c.scan_out) << c.tools;
        EXPECT_EQ(s.err, c.scan_err) << c.tools;
    }
}

TEST_F(ToolHooks, EnvironmentThroughTheHooks)
{
    tool_install_hooks();
    ASSERT_EQ(hook_set_env("TOOL_HOOKS_TEST", "a=b c"), 0);
    EXPECT_STREQ(tool_hooks.get_env("TOOL_HOOKS_TEST"), "a=b c");
    EXPECT_STREQ(getenv("TOOL_HOOKS_TEST"), "a=b c");
    // The environment keeps its own copy of the text.
    char text[] = "TOOL_HOOKS_TEST=first";
    ASSERT_EQ(tool_putenv(text), 0);
    text[16] = 'X';
    EXPECT_STREQ(getenv("TOOL_HOOKS_TEST"), "first");
    EXPECT_NE(tool_putenv("=nothing"), 0);
    EXPECT_NE(tool_putenv("no equals sign"), 0);
    tool_hooks = tool_hooks_default;
    ASSERT_EQ(hook_set_env("TOOL_HOOKS_TEST", "default"), 0);
    EXPECT_STREQ(getenv("TOOL_HOOKS_TEST"), "default");
}

// Memory running out ends a tool through its exit hook, without the
// waveform log library's exit line that the default adds.
TEST_F(ToolHooks, OutOfMemoryEndsThroughTheExitHook)
{
    EXPECT_EXIT(
        {
            tool_install_hooks();
            mem_check_alloc(nullptr);
        },
        testing::ExitedWithCode(9),
        "^\\*+ Memory allocation failure\\. \\*+\nPlease check [^\n]*\n$");
    EXPECT_EXIT(mem_check_alloc(nullptr), testing::ExitedWithCode(9), "Wlf API is exiting");
}

} // namespace

// The run settings, their initialisation-file values and the time, top
// level and initialisation-file queries in the kernel program's
// interpreter over the counter design: scripts/settings.tcl checks each
// answer.
#include "kernel/tarok/kit_design.h"
#include "kernel/tarok/tarok_run.h"

using namespace tarokrun;

namespace {

TEST(SettingsScript, EverySettingWithGoodAndBadInput)
{
    tvrtest::TempDir dir{"settingsscript"};
    ASSERT_TRUE(dir.made());
    assemble_counter(dir);
    ASSERT_FALSE(HasFatalFailure());
    tvrtest::spit(dir.path / "sorvan.ini", std::string(KIT_SORVAN_INI) +
                                               "[tarok]\nIterationLimit = 50\nDefaultRadix = hexadecimal\n"
                                               "BreakOnAssertion = 2\nIgnoreWarning = 1\nDefaultForceKind = freeze\n"
                                               "UserTimeUnit = ps\nRunLength = 20 ns\n");
    RunSpec run;
    run.args = {"-c"};
    run.input = "source " TVR_SOURCE_DIR "/tests/kernel/commands/scripts/settings.tcl\nquit\n";
    run.watchdog_seconds = 60;
    Result res = run_tarok(dir, run);
    EXPECT_FALSE(res.timed_out);
    EXPECT_EQ(res.code, 0) << res.err << res.out;
    EXPECT_NE(res.transcript.find("failures: \n"), std::string::npos) << res.transcript;
}

}  // namespace

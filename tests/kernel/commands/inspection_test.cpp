// The start-up queries, examine and quit in the kernel program's
// interpreter over the counter design: scripts/inspection.tcl checks each
// answer; quitting ends the command loop with the code given.
#include "kernel/tarok/kit_design.h"
#include "kernel/tarok/tarok_run.h"

using namespace tarokrun;

namespace {

struct Inspection : testing::Test {
    tvrtest::TempDir dir{"inspection"};

    void SetUp() override
    {
        ASSERT_TRUE(dir.made());
        assemble_counter(dir);
    }
};

TEST_F(Inspection, QueriesExamineAndQuit)
{
    RunSpec run;
    run.args = {"-c", "-do", "echo hi", "work.counter"};
    run.input = "source " TVR_SOURCE_DIR "/tests/kernel/commands/scripts/inspection.tcl\nputs after-quit\n";
    run.watchdog_seconds = 60;
    Result res = run_tarok(dir, run);
    EXPECT_FALSE(res.timed_out);
    EXPECT_EQ(res.code, 3) << res.err << res.out;
    EXPECT_NE(res.transcript.find("failures: \n"), std::string::npos) << res.transcript;
    EXPECT_EQ(res.transcript.find("after-quit"), std::string::npos) << res.transcript;
}

// Without -do the start-up command is the initialisation file's Startup.
TEST_F(Inspection, StartupCommandFromTheInitialisationFile)
{
    tvrtest::spit(dir.path / "sorvan.ini", std::string(KIT_SORVAN_INI) + "[tarok]\nStartup = do startup.do\n");
    RunSpec run;
    run.args = {"-c"};
    run.input = "puts \"<[tvr_GetStartupCmd]> <[TarokArgs]>\"\n";
    Result res = run_tarok(dir, run);
    EXPECT_EQ(res.code, 0) << res.err;
    EXPECT_NE(res.transcript.find("<do startup.do> <-c>\n"), std::string::npos) << res.transcript;
}

}  // namespace

// The run commands in the kernel program's interpreter over the counter
// design of tests/regress: the script scripts/counter_run.tcl checks each
// command's answer and prints the checks that failed.
#include "kernel/tarok/kit_design.h"
#include "kernel/tarok/tarok_run.h"

using namespace tarokrun;

namespace {

TEST(CounterScript, RunCommandsOverTheCounterDesign)
{
    tvrtest::TempDir dir{"counterscript"};
    ASSERT_TRUE(dir.made());
    assemble_counter(dir);
    ASSERT_FALSE(HasFatalFailure());
    // The initialisation script runs before the kernel's commands exist.
    tvrtest::spit(dir.path / "init.tcl",
                  "proc tarokVersion {} { return mine }\nproc simtime {} { return mine }\nset ::init_script_ran 1\n");

    RunSpec run;
    run.args = {"-c"};
    run.input = "source " TVR_SOURCE_DIR "/tests/kernel/commands/scripts/counter_run.tcl\nquit\n";
    run.watchdog_seconds = 60;
    Result res = run_tarok(dir, run);
    EXPECT_FALSE(res.timed_out);
    EXPECT_EQ(res.code, 0) << res.err << res.out;
    EXPECT_NE(res.transcript.find("failures: \n"), std::string::npos) << res.transcript;
}

}  // namespace

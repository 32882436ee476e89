// The kernel program reads the debugging-flags file "tvrsdf" of its run
// directory when the scheduler starts, with its messages on standard
// error; without the file it says nothing.
#include "kernel/tarok/kit_design.h"
#include "kernel/tarok/tarok_run.h"

using namespace tarokrun;

namespace {

TEST(DebugFlagsSession, TvrsdfIsReadAtTheFirstLoad)
{
    tvrtest::TempDir dir{"tvrsdf_session"};
    ASSERT_TRUE(dir.made());
    assemble_counter(dir);
    ASSERT_FALSE(HasFatalFailure());
    RunSpec run;
    run.args = {"-c"};
    run.input = "LoadDesign work.counter\ntvr_run 20 ns\nrestart -f\ntvr_run 20 ns\nquit\n";
    Result quiet = run_tarok(dir, run);
    EXPECT_EQ(quiet.code, 0) << quiet.err;
    EXPECT_EQ(quiet.err.find("Debugging flags file"), std::string::npos) << quiet.err;

    tvrtest::spit(dir.path / "tvrsdf", "# kernel flags\nActionTrace\nUtmoPTSummary 1f\nendWheelDbg=1\nnoSuch\n");
    Result res = run_tarok(dir, run);
    EXPECT_EQ(res.code, 0) << res.err;
    // Once per process, not again after the restart.
    EXPECT_EQ(res.err, "Debugging flags file tvrsdf opened\n"
                       "ActionTrace defined with value 1\n"
                       "UtmoPTSummary defined with value 31\n"
                       "Variable name must be followed by space: \"endWheelDbg=1\"\n"
                       "Flag variable named 'noSuch' does not exist\n"
                       "Set the 'dbg_mgr_info' flag to see the defined list of variables.\n"
                       "noSuch read, but does not exist\n");
}

}  // namespace

// The kernel program on its first design: the counter of tests/regress
// loaded through sorvan.ini's library mapping, run for 100 ns, restarted
// and run again. Its reports equal GHDL's (the design's gold.txt) both
// times, and the restart reads no code file again.
#include "kit_design.h"
#include "tarok_run.h"

using namespace tarokrun;

namespace {

int count_of(const std::string &text, const std::string &part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        n++;
    return n;
}

struct FirstDesign : testing::Test {
    tvrtest::TempDir dir{"firstdesign"};

    void SetUp() override
    {
        ASSERT_TRUE(dir.made());
        assemble_counter(dir);
    }
};

// Overwrites a code file with bytes no loader accepts, keeping its time,
// so that a restart that read it again would fail.
const char *const SPOIL =
    "proc spoil {name} {\n"
    "    set t [file mtime $name]\n"
    "    set f [open $name w]\n"
    "    puts $f {not a code file}\n"
    "    close $f\n"
    "    file mtime $name $t\n"
    "    return\n"
    "}\n";

TEST_F(FirstDesign, RunsRestartsAndRunsAgainWithGhdlsReports)
{
    RunSpec run;
    run.args = {"-c"};
    run.input = std::string(SPOIL) +
                "LoadDesign work.counter\n"
                "tvr_run 100 ns\n"
                "spoil lib/work/counter/rtl.psm\n"
                "spoil lib/std/standard/_vhdl.psm\n"
                "restart\n"
                "tvr_run 100 ns\n"
                "quit\n";
    run.watchdog_seconds = 60;
    Result res = run_tarok(dir, run);
    EXPECT_FALSE(res.timed_out);
    EXPECT_EQ(res.code, 0) << res.err << res.out;

    std::string gold = tvrtest::slurp(TVR_SOURCE_DIR "/tests/regress/counter/gold.txt");
    ASSERT_FALSE(gold.empty());
    EXPECT_EQ(normalised_reports((dir.path / "transcript.txt").string()), gold + gold) << res.transcript;
    // Every report names the scope of the process that made it.
    EXPECT_EQ(count_of(res.transcript, "  Instance: /counter\n"), 20) << res.transcript;
    // Each unit was read once, before the restart.
    EXPECT_EQ(count_of(res.transcript, "# Loading "), 2) << res.transcript;
    EXPECT_EQ(count_of(res.transcript, "std.standard\n"), 1) << res.transcript;
    EXPECT_EQ(count_of(res.transcript, "work.counter(rtl)\n"), 1) << res.transcript;
    EXPECT_EQ(count_of(res.transcript, "Bad code file"), 0) << res.transcript;
}

}  // namespace

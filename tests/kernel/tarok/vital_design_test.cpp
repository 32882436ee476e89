// The VITAL gates design (tests/regress/vital_gates) through the kernel
// program: "tarok -c -do run.do" with the real shell runs it, examines
// its outputs and quits, its reports equal GHDL's run of the plain twin;
// with the stand-in shell it runs, restarts and runs again with the same
// reports, the gates' tables built anew.
#include "kit_design.h"
#include "tarok_run.h"

#include <map>
#include <sstream>

using namespace tarokrun;

namespace {

const char *const OUTPUTS[] = {"z_and2", "z_or3", "z_xor2", "z_nand5", "z_inv", "z_buf", "z_id", "z_tri",
                               "d_and2", "d_or3", "d_xor2", "d_inv", "d_buf", "d_id", "d_tri"};

struct VitalDesign : testing::Test {
    tvrtest::TempDir dir{"vitaldesign"};
    std::string gold;

    void SetUp() override
    {
        ASSERT_TRUE(dir.made());
        std::string lib = dir.str() + "/lib";
        assemble_units({{lib + "/std", TVR_SOURCE_DIR "/tests/kit/units/std_standard.s"},
                        {lib + "/work", TVR_SOURCE_DIR "/tests/regress/vital_gates/twin_types.s"},
                        {lib + "/work", TVR_SOURCE_DIR "/tests/regress/vital_gates/vital_gates.s"}});
        tvrtest::spit(dir.path / "sorvan.ini", KIT_SORVAN_INI);
        gold = tvrtest::slurp(TVR_SOURCE_DIR "/tests/regress/vital_gates/gold.txt");
        ASSERT_FALSE(gold.empty());
    }

    // Each output's last value in GHDL's reports.
    std::map<std::string, std::string> final_values() const
    {
        std::map<std::string, std::string> v;
        std::istringstream in(gold);
        for (std::string line; std::getline(in, line);) {
            size_t eq = line.rfind('=');
            size_t name = line.rfind(' ', eq);
            v[line.substr(name + 1, eq - name - 1)] = line.substr(eq + 1);
        }
        return v;
    }
};

TEST_F(VitalDesign, ConsoleRunExaminesTheOutputs)
{
    std::string macro = "run 80 ns\n";
    for (const char *o : OUTPUTS)
        macro += std::string("examine /vital_gates/") + o + "\n";
    macro += "quit -f\n";
    tvrtest::spit(dir.path / "run.do", macro);
    RunSpec run;
    run.args = {"-c", "-do", "run.do", "work.vital_gates"};
    run.env["DEBUG_PALWIN_EXE"] = PALWIN_EXE;
    run.env["TAVREL_TCL"] = TVR_BUILD_TCL;
    run.watchdog_seconds = 60;
    Result res = run_tarok(dir, run);
    EXPECT_FALSE(res.timed_out);
    EXPECT_EQ(res.code, 0) << res.err << res.out;
    tvrtest::spit(dir.path / "out.txt", res.out);
    EXPECT_EQ(normalised_reports((dir.path / "out.txt").string()), gold) << res.out;
    // The examined values, in the order asked, after the last report.
    std::map<std::string, std::string> last = final_values();
    std::string expected;
    for (const char *o : OUTPUTS)
        expected += last[o] + "\n";
    std::string shown;
    std::istringstream in(res.out);
    for (std::string line; std::getline(in, line);)
        if (line.size() == 1 && strchr("UX01ZWLH-", line[0]))
            shown += line + "\n";
    EXPECT_EQ(shown, expected) << res.out;
    EXPECT_EQ(res.out.find("ERROR"), std::string::npos) << res.out;
}

TEST_F(VitalDesign, RestartRunsTheSameAgain)
{
    RunSpec run;
    run.args = {"-c"};
    run.input = "LoadDesign work.vital_gates\ntvr_run 80 ns\nrestart\ntvr_run 80 ns\nquit\n";
    run.watchdog_seconds = 60;
    Result res = run_tarok(dir, run);
    EXPECT_FALSE(res.timed_out);
    EXPECT_EQ(res.code, 0) << res.err << res.out;
    EXPECT_EQ(normalised_reports((dir.path / "transcript.txt").string()), gold + gold) << res.transcript;
}

}  // namespace

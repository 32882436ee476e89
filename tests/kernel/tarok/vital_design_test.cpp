// The VITAL gates design (tests/regress/vital_gates) through the kernel
// program: "tarok -c -do run.do" with the real shell runs it, examines
// its outputs and quits, its reports equal GHDL's run of the plain twin;
// with the stand-in shell it runs, restarts and runs again with the same
// reports, the gates' tables built anew.
#include "kit_design.h"
#include "tarok_run.h"

#include <algorithm>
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


// The timing-check design (tests/regress/vital_checks): checks of both
// families and a glitch on a path delay in each glitch mode, under the command line's
// switches. The expected reports are written from the rules; reports of
// one time step are compared as a set (the order of processes within a
// delta is the kernel's own).
struct VitalChecks : testing::Test {
    tvrtest::TempDir dir{"vitalchecks"};

    void SetUp() override
    {
        ASSERT_TRUE(dir.made());
        std::string lib = dir.str() + "/lib";
        assemble_units({{lib + "/std", TVR_SOURCE_DIR "/tests/kit/units/std_standard.s"},
                        {lib + "/work", TVR_SOURCE_DIR "/tests/regress/vital_checks/twin_types.s"},
                        {lib + "/work", TVR_SOURCE_DIR "/tests/regress/vital_checks/vital_checks.s"}});
        tvrtest::spit(dir.path / "sorvan.ini", KIT_SORVAN_INI);
    }

    // "<time> <severity>: <text>" per report, whole texts, sorted within
    // each time.
    static std::vector<std::string> reports_of(const std::string &transcript)
    {
        std::vector<std::pair<long, std::string>> r;
        std::istringstream in(transcript);
        std::string line, text, severity;
        bool open = false;
        while (std::getline(in, line)) {
            if (line.rfind("** ", 0) == 0) {
                size_t colon = line.find(": ");
                severity = line.substr(3, colon - 3);
                text = line.substr(colon + 2);
                open = true;
            } else if (open && line.rfind("   Time: ", 0) == 0) {
                r.push_back({std::stol(line.substr(9)), severity + ": " + text});
                open = false;
            } else if (open) {
                text += "\n" + line;
            }
        }
        std::stable_sort(r.begin(), r.end(), [](auto &a, auto &b) { return a.first < b.first; });
        std::vector<std::string> out;
        for (size_t i = 0; i < r.size();) {
            size_t j = i;
            std::vector<std::string> same;
            for (; j < r.size() && r[j].first == r[i].first; j++)
                same.push_back(std::to_string(r[j].first) + " " + r[j].second);
            std::sort(same.begin(), same.end());
            out.insert(out.end(), same.begin(), same.end());
            i = j;
        }
        return out;
    }
};

std::string violation(const char *header, const char *what, const char *test, int expected, int observed, int at,
                      const char *ref = "clk")
{
    return std::string(header) + what + " VIOLATION ON " + test + (*ref ? std::string(" WITH RESPECT TO ") + ref : "") +
           ";\n  Expected := " + std::to_string(expected) + " ns; Observed := " + std::to_string(observed) +
           " ns; At : " + std::to_string(at) + " ns";
}

TEST_F(VitalChecks, ViolationsAndGlitchesUnderEachSwitch)
{
    const std::string E = "Error: ", W = "Warning: ", N = "Note: ";
    // (time, text, groups): t timing checks of the VITAL-95 family, f the
    // package's own family, g the glitch text, x the X of the glitch, n
    // the notifier's X (the setup/hold check's violation on nv).
    struct rep {
        int time;
        std::string text;
        char group;
    };
    const std::vector<rep> all = {
        {8, N + "q=0", ' '},
        {10, E + violation("sh95:", " SETUP High", "d", 3, 1, 10), 't'},
        {10, E + violation("tc:", " SETUP HI", "d", 3, 1, 10), 'f'},
        {21, E + violation("sh95:", " HOLD  Low", "d", 2, 1, 21), 't'},
        {21, E + violation("tc:", " HOLD  HI", "d", 2, 1, 21), 'f'},
        {30, E + violation("rr95:", " RECOVERY High", "rst", 2, 1, 30), 't'},
        {33, E + violation("pp95:", " PULSE WIDTH High", "clk", 4, 3, 33, ""), 't'},
        {33, E + violation("pp95:", " PERIOD  Low", "clk", 10, 8, 33, ""), 't'},
        {38, E + violation("pp95:", " PERIOD High", "clk", 10, 8, 38, ""), 't'},
        {39, E + violation("rr95:", " REMOVAL High", "rst", 3, 1, 39), 't'},
        // The array check: both elements changed together, then a(0)
        // alone.
        {20, E + violation("ah95:", " SETUP High", "a(...)", 3, 1, 20), 't'},
        {30, E + violation("ah95:", " SETUP  Low", "a(0)", 3, 1, 30), 't'},
        // Hold limits of -1 ns: the change 1 ns before the edge is
        // observed 2 ns before it.
        {10, E + violation("tn:", " SETUP HI", "d", 3, 2, 10), 'f'},
        {10, N + "nv=X", 'n'},
        {15, N + "nv=0", 'n'},
        {21, N + "nv=X", 'n'},
        {25, N + "nv=0", 'n'},
        // A negative rise delay schedules nothing, under every switch.
        {8, N + "qn=0", ' '},
        {50, W + "VitalGlitch: Negative delay. New output value not scheduled. Output signal is: qn", ' '},
        {52, W + "VitalGlitch: GLITCH Detected on port q ; Preempted Future Value := 1 @ 56 ns; Newly Scheduled "
                 "Value := 0 @ 60 ns;",
         'g'},
        {56, N + "q=X", 'x'},
        {60, N + "q=0", 'x'},
        // The same path in the other modes: OnDetect (q1) puts the X at
        // once, VitalInertial (q2) drops the pulse without a text,
        // VitalTransport (q3) keeps it.
        {8, N + "q1=0", ' '},
        {8, N + "q2=0", ' '},
        {8, N + "q3=0", ' '},
        {52, W + "VitalGlitch: GLITCH Detected on port q1 ; Preempted Future Value := 1 @ 56 ns; Newly Scheduled "
                 "Value := 0 @ 60 ns;",
         'g'},
        {52, N + "q1=X", 'x'},
        {60, N + "q1=0", 'x'},
        {56, N + "q3=1", ' '},
        {60, N + "q3=0", ' '},
    };
    struct {
        std::vector<std::string> args;
        std::string dropped;   // the groups the switch takes away
    } runs[] = {
        {{}, ""},
        {{"+notimingchecks"}, "tfn"},
        {{"+no_tchk_msg"}, "t"},
        {{"+no_notifier"}, "n"},
        {{"+no_glitch_msg"}, "g"},
        {{"-noglitch"}, "gx"},
    };
    for (auto &r : runs) {
        SCOPED_TRACE(r.args.empty() ? "no switch" : r.args[0]);
        RunSpec run;
        run.args = {"-c"};
        run.args.insert(run.args.end(), r.args.begin(), r.args.end());
        run.input = "LoadDesign work.vital_checks\ntvr_run 70 ns\nquit\n";
        run.watchdog_seconds = 60;
        Result res = run_tarok(dir, run);
        EXPECT_FALSE(res.timed_out);
        EXPECT_EQ(res.code, 0) << res.err << res.out;
        std::vector<std::pair<long, std::string>> want;
        for (auto &a : all)
            if (r.dropped.find(a.group) == std::string::npos)
                want.push_back({a.time, a.text});
        std::string expected_text;
        for (auto &w : want)
            expected_text += "** " + w.second + "\n   Time: " + std::to_string(w.first) + " ns  Iteration: 0\n";
        EXPECT_EQ(reports_of(res.transcript), reports_of(expected_text)) << res.transcript;
    }
}


// The negative-constraint cell (tests/regress/vital_negc): its generics
// from the command line, the pass run by the elaboration bracket, the
// results examined through their INTEGER signals (ns).
TEST(VitalNegconstraintCell, ComputesItsGenerics)
{
    tvrtest::TempDir dir{"vitalnegc"};
    ASSERT_TRUE(dir.made());
    std::string lib = dir.str() + "/lib";
    assemble_units({{lib + "/std", TVR_SOURCE_DIR "/tests/kit/units/std_standard.s"},
                    {lib + "/work", TVR_SOURCE_DIR "/tests/regress/vital_negc/vital_negc.s"}});
    tvrtest::spit(dir.path / "sorvan.ini", KIT_SORVAN_INI);
    const char *shown[] = {"ticd_clk", "tisd_d_clk", "thold_d_clk", "tsetup_e_clk", "tpd_d_q", "tpd_clk_q"};
    std::string macro = "run 1 ns\n";
    for (const char *n : shown)
        macro += std::string("examine /vital_negc/s_") + n + "\n";
    macro += "quit -f\n";
    tvrtest::spit(dir.path / "run.do", macro);
    struct {
        std::vector<std::string> generics;
        const char *values;     // ticd tisd thold tsetup tpd_D_Q tpd_CLK_Q
        const char *message;
    } rows[] = {
        // A negative setup of E gives the clock delay, the negative hold of
        // D its signal delay; the hold ends at -1 - 2 + 3.
        {{"-gtsetup_E_CLK=-2 ns", "-gthold_D_CLK=-1 ns", "-gticd_CLK=0 ns", "-gtisd_D_CLK=0 ns", "-gtpd_D_Q=10 ns",
          "-gtpd_CLK_Q=10 ns"},
         "2 3 0 0 7 8", nullptr},
        // No negative setup: no clock delay.
        {{"-gtsetup_E_CLK=1 ns", "-gthold_D_CLK=-1 ns", "-gticd_CLK=5 ns", "-gtisd_D_CLK=0 ns", "-gtpd_D_Q=10 ns",
          "-gtpd_CLK_Q=10 ns"},
         "0 1 0 1 9 10", nullptr},
        // The clock delay keeps its default: recorded without a value, it
        // cannot be written.
        {{"-gtsetup_E_CLK=-2 ns", "-gthold_D_CLK=1 ns", "-gtisd_D_CLK=0 ns", "-gtpd_D_Q=10 ns", "-gtpd_CLK_Q=10 ns"},
         "0 0 1 -2 10 10", "Cannot access generic\nGeneric ticd_CLK not declared in model, or of wrong type\n"},
    };
    for (auto &r : rows) {
        RunSpec run;
        run.args = {"-c", "-do", "run.do"};
        run.args.insert(run.args.end(), r.generics.begin(), r.generics.end());
        run.args.push_back("work.vital_negc");
        run.env["DEBUG_PALWIN_EXE"] = PALWIN_EXE;
        run.env["TAVREL_TCL"] = TVR_BUILD_TCL;
        run.watchdog_seconds = 60;
        Result res = run_tarok(dir, run);
        EXPECT_FALSE(res.timed_out);
        EXPECT_EQ(res.code, 0) << res.err << res.out;
        std::string values;
        std::istringstream in(res.out);
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line.find_first_not_of("-0123456789") == std::string::npos)
                values += (values.empty() ? "" : " ") + line;
        EXPECT_EQ(values, r.values) << res.out;
        if (r.message) {
            EXPECT_NE(res.out.find(r.message), std::string::npos) << res.out;
        }
    }
}

}  // namespace

// The accelerated wires of tests/regress/vital_wires by name: the zero
// delay wire wa0 is the input a itself (an alias in the architecture),
// under -strictvital a signal of its own; either way examine shows a's
// value, and the 5 ns wire its delayed one.
TEST(VitalAccelWires, ExamineTheAliasAndTheDelayedSignals)
{
    tvrtest::TempDir dir{"vitalwires"};
    ASSERT_TRUE(dir.made());
    std::string lib = dir.str() + "/lib";
    assemble_units({{lib + "/std", TVR_SOURCE_DIR "/tests/kit/units/std_standard.s"},
                    {lib + "/work", TVR_SOURCE_DIR "/tests/regress/vital_wires/twin_types.s"},
                    {lib + "/work", TVR_SOURCE_DIR "/tests/regress/vital_wires/vital_wires.s"}});
    tvrtest::spit(dir.path / "sorvan.ini", KIT_SORVAN_INI);
    // At 13 ns a is '1' (since 12), wa1 still '0' (its rise is due at 15).
    tvrtest::spit(dir.path / "run.do", "run 13 ns\nexamine /vital_wires/a\nexamine /vital_wires/wa0\n"
                                       "examine /vital_wires/wa1\nexamine /vital_wires/wsa\nquit -f\n");
    for (const char *strict : {"", "-strictvital"}) {
        SCOPED_TRACE(strict);
        RunSpec run;
        run.args = {"-c", "-do", "run.do"};
        if (*strict)
            run.args.push_back(strict);
        run.args.push_back("work.vital_wires");
        run.env["DEBUG_PALWIN_EXE"] = PALWIN_EXE;
        run.env["TAVREL_TCL"] = TVR_BUILD_TCL;
        run.watchdog_seconds = 60;
        Result res = run_tarok(dir, run);
        EXPECT_FALSE(res.timed_out);
        EXPECT_EQ(res.code, 0) << res.err << res.out;
        std::string shown;
        std::istringstream in(res.out);
        for (std::string line; std::getline(in, line);)
            if (line.size() == 1 && strchr("UX01ZWLH-", line[0]))
                shown += line;
        EXPECT_EQ(shown, "1101") << res.out;
        EXPECT_EQ(res.out.find("rror"), std::string::npos) << res.out;
    }
}

// Accelerated cells across restarts through the kernel program: the
// flip-flop design (byte code and cache form with checks, state tables),
// the table-selection design and the wire design each run three times in
// one session with two restarts between, and the memory the pools hold
// (tvr_kcmd memstats: each pool's size, bytes in use and bytes left) is
// the same after each run. (Their reports, the same each time: the
// regression designs' console runs.)
TEST(VitalAccelRestarts, MemoryStaysFlat)
{
    struct {
        const char *design, *stop;
    } designs[] = {{"vital_ffcell", "90 ns"}, {"vital_mixed", "130 ns"}, {"vital_wires", "130 ns"}};
    for (auto &d : designs) {
        SCOPED_TRACE(d.design);
        tvrtest::TempDir dir{"vitalrestarts"};
        ASSERT_TRUE(dir.made());
        std::string lib = dir.str() + "/lib", folder = std::string(TVR_SOURCE_DIR "/tests/regress/") + d.design;
        assemble_units({{lib + "/std", TVR_SOURCE_DIR "/tests/kit/units/std_standard.s"},
                        {lib + "/work", folder + "/twin_types.s"},
                        {lib + "/work", folder + "/" + d.design + ".s"}});
        tvrtest::spit(dir.path / "sorvan.ini", KIT_SORVAN_INI);
        RunSpec run;
        run.args = {"-c"};
        std::string once = std::string("tvr_run ") + d.stop + "\ntvr_kcmd memstats\n";
        run.input = std::string("LoadDesign work.") + d.design + "\n" + once + "restart\n" + once + "restart\n" + once +
                    "quit\n";
        run.watchdog_seconds = 60;
        Result res = run_tarok(dir, run);
        EXPECT_FALSE(res.timed_out);
        ASSERT_EQ(res.code, 0) << res.err << res.out;
        // Each memstats block as "total_mem" and, per pool with
        // super-blocks, its name and lines of numbers (the pools' addresses and
        // the order they are listed in change from run to run).
        std::vector<std::map<std::string, std::string>> stats;
        std::istringstream in(res.err);
        std::string pool;
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("total_mem = ", 0) == 0) {
                stats.emplace_back();
                stats.back()["total_mem"] = line;
            } else if (line.rfind("-- Name: ", 0) == 0 && !stats.empty()) {
                pool = line.substr(9, line.find(", Id:") - 9);
            } else if (!stats.empty() && !pool.empty() &&
                       (line.find("Total Pool size") != std::string::npos ||
                        line.find("Total in use") != std::string::npos ||
                        line.find("Total bytes unused") != std::string::npos)) {
                if (line.find("Total Pool size = 0 ") != std::string::npos)
                    pool.clear();   // a pool without super-blocks
                else
                    stats.back()[pool + ":" + line] = line;
            }
        }
        ASSERT_EQ(stats.size(), 3u) << res.err;
        EXPECT_EQ(stats[1], stats[0]);
        EXPECT_EQ(stats[2], stats[0]);
    }
}

// The run-time checks on the contention regression design
// (tests/regress/contention, translated by the test kit's VHDL front end):
// check_command reached in a kernel program that offers it
// (checks_kernel), the reports in the transcript, in a shared report file
// and to a user Tcl command in the shell; the times and durations equal
// those a script computes from GHDL's VCD of the twin's driver mirrors
// (tests/regress/contention/checks_golden.py); every message of the
// command; the stop under BreakOnAssertion 2; restart.
#include "kernel/tarok/kit_design.h"
#include "kernel/tarok/tarok_run.h"

#include <algorithm>
#include <map>
#include <vector>
#include <sstream>

using namespace tarokrun;

namespace {

const std::string DESIGN = TVR_SOURCE_DIR "/tests/regress/contention";
const std::string SCRIPTS = TVR_SOURCE_DIR "/tests/kernel/commands/scripts";

bool have_ghdl() { return system("command -v ghdl > /dev/null 2>&1") == 0; }

std::string run_command(const std::string &command)
{
    std::string out;
    if (FILE *p = popen(command.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        pclose(p);
    }
    return out;
}

struct ChecksSession : testing::Test {
    tvrtest::TempDir dir{"checks"};

    void SetUp() override
    {
        if (!have_ghdl())
            GTEST_SKIP() << "ghdl is not installed (the kit's VHDL front end parses with it)";
        ASSERT_TRUE(dir.made());
        assemble_units({{dir.str() + "/lib/std", TVR_SOURCE_DIR "/tests/kit/units/std_standard.s"}});
        std::string command = "cd '" + dir.str() + "' && python3 " TVR_SOURCE_DIR
                              "/tests/kit/vhdl/vhdl_kit.py --psmasm " PSMASM " --lib lib/work --keep units '" +
                              DESIGN + "/contention.vhd' > kit.out 2>&1";
        ASSERT_EQ(system(command.c_str()), 0) << tvrtest::slurp(dir.path / "kit.out");
        tvrtest::spit(dir.path / "sorvan.ini", "[library]\nstd = lib/std\nwork = lib/work\nieee = lib/ieee\n");
        // The session's initialisation script loads the check command.
        tvrtest::spit(dir.path / "init.tcl", "load {} Checks\n");
    }

    // The kernel's interpreter reading the script on standard input.
    Result run(const std::string &script)
    {
        RunSpec r;
        r.args = {"-c"};
        r.input = script + "quit\n";
        r.watchdog_seconds = 60;
        return run_tarok(dir, r);
    }

    // The report lines GHDL's run of the twin gives for a constraint.
    std::string golden(const std::string &constraint_ns, const std::string &more = "")
    {
        return run_command("python3 '" + DESIGN + "/checks_golden.py' '" + DESIGN + "/contention.vhd' " +
                           constraint_ns + " 50 " + more + " 2>&1");
    }
};

// "label: <result>" lines.
std::map<std::string, std::string> shown(const std::string &text)
{
    std::map<std::string, std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        size_t colon = line.find(": <");
        if (colon != std::string::npos && line.back() == '>')
            out[line.substr(0, colon)] = line.substr(colon + 3, line.size() - colon - 4);
    }
    return out;
}

// The check reports of a text: every line from "** Error: " on that
// belongs to a check report, each report's driver lines in name order.
std::string reports_of(const std::string &text)
{
    std::string out;
    std::vector<std::string> drivers;
    auto flush = [&] {
        std::sort(drivers.begin(), drivers.end());
        for (const std::string &d : drivers)
            out += d + "\n";
        drivers.clear();
    };
    std::istringstream in(text);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("** Error: ", 0) == 0) {
            flush();
            inside = line.find(" violation ") != std::string::npos;
        } else if (line.rfind("          ", 0) != 0) {
            inside = false;
        }
        if (!inside)
            continue;
        if (line.rfind("             ", 0) == 0)
            drivers.push_back(line);
        else
            out += line + "\n";
    }
    flush();
    return out;
}

}  // namespace

// Contention and float checks reporting to the transcript: contention
// begins at start + constraint, continues when a driver changes, ends with
// its full duration; the 1 ns contention and the 2 ns float stay
// unreported; all as the reference script computes them from GHDL's VCD.
TEST_F(ChecksSession, ReportsEqualTheTwinsDriverMirrors)
{
    Result res = run("LoadDesign work.contention\n"
                     "check contention config -time {3 ns}\n"
                     "check contention add /contention/bus_s\n"
                     "check float config -time {3 ns}\n"
                     "check float add flt\n"
                     "tvr_run 50 ns\n");
    ASSERT_EQ(res.code, 0) << res.err << res.out << res.transcript;
    std::string expected = golden("3");
    ASSERT_NE(expected.find("** Error: Contention violation begins"), std::string::npos) << expected;
    EXPECT_EQ(reports_of(res.transcript), expected);
}

// A longer constraint than any contention: nothing is reported for it;
// the float of 10 ns still is (ended at 30 ns).
TEST_F(ChecksSession, ContentionShorterThanTheConstraintIsNotReported)
{
    Result res = run("LoadDesign work.contention\n"
                     "check contention config -time {12 ns}\n"
                     "check contention add bus_s\n"
                     "check float config -time {8 ns}\n"
                     "check float add flt\n"
                     "tvr_run 50 ns\n");
    ASSERT_EQ(res.code, 0) << res.err << res.out << res.transcript;
    EXPECT_EQ(res.transcript.find("Contention violation"), std::string::npos) << res.transcript;
    EXPECT_EQ(reports_of(res.transcript), golden("12", "float=8"));
}

// Both checks given one report file: it is opened once and holds both
// kinds of reports in time order; nothing reaches the transcript and the
// run is not stopped, whatever BreakOnAssertion says.
TEST_F(ChecksSession, ReportFileSharedByName)
{
    Result res = run("LoadDesign work.contention\n"
                     "SetSeverityBreakpoint 1\n"
                     "check contention config -file rep.txt -time {3 ns}\n"
                     "check float config -time {3 ns} -file rep.txt\n"
                     "check contention add bus_s\n"
                     "check float add flt\n"
                     "puts \"again: <[catch {check float config -file other.txt} m] $m>\"\n"
                     "puts \"run: <[tvr_run 50 ns]>\"\n");
    ASSERT_EQ(res.code, 0) << res.err << res.out << res.transcript;
    auto s = shown(res.transcript);
    EXPECT_EQ(s["again"], "1 report file is already open");
    EXPECT_EQ(s["run"], "0 {} {}");
    EXPECT_EQ(res.transcript.find("violation"), std::string::npos) << res.transcript;
    EXPECT_EQ(reports_of(tvrtest::slurp(dir.path / "rep.txt")), golden("3"));
}

// With no report file and BreakOnAssertion 2, the first report stops the
// run at its time; the run then continues to its end.
TEST_F(ChecksSession, ReportStopsTheRunUnderBreakOnAssertion)
{
    Result res = run("LoadDesign work.contention\n"
                     "SetSeverityBreakpoint 2\n"
                     "check contention config -time {3 ns}\n"
                     "check contention add bus_s\n"
                     "puts \"run: <[lindex [tvr_run 50 ns] 0] [lindex [simtime] 0]>\"\n"
                     "puts \"cont: <[lindex [tvr_continue] 0]>\"\n");
    ASSERT_EQ(res.code, 0) << res.err << res.out << res.transcript;
    auto s = shown(res.transcript);
    EXPECT_EQ(s["run"], "1 18 ns");
    EXPECT_EQ(s["cont"], "1");
}

// The stability check: at each check time (after the strobe, one tick
// early when the strobe is the interval; then every interval) every
// pending process wake-up and driver transaction is reported once, with
// the cycle counter; a strobe beyond the period checks every third period
// and counts three cycles per check. The expected lines are worked out by
// hand from the design's waits and delayed assignments.
TEST_F(ChecksSession, StabilityReportsAtTheCheckTimes)
{
    Result res = run("LoadDesign work.contention\n"
                     "check stable on -period {10 ns}\n"
                     "tvr_run 50 ns\n"
                     "check stable off\n"
                     "tvr_run 10 ns\n"
                     "check stable on -period {10 ns} -strobe {25 ns}\n"
                     "tvr_run 60 ns\n");
    ASSERT_EQ(res.code, 0) << res.err << res.out << res.transcript;
    // "time cycle name driver" per report, sorted within a check time.
    std::map<std::string, std::vector<std::string>> by_time;
    std::istringstream in(res.transcript);
    std::string name;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("** Error: Stability violation on ", 0) == 0)
            name = line.substr(33, line.size() - 34);
        size_t at = line.find("Now: ");
        if (at == std::string::npos || name.empty())
            continue;
        std::string time = line.substr(at + 5, line.find("  Cycle: ") - at - 5);
        size_t c = line.find("Cycle: ") + 7;
        std::string cycle = line.substr(c, line.find("  Driver: ") - c);
        std::string driver = line.substr(line.find("Driver: ") + 8);
        by_time[time].push_back(cycle + " " + name + " " + driver);
        std::sort(by_time[time].begin(), by_time[time].end());
        name.clear();
    }
    const std::string a = "/contention/drv_a /contention/drv_a", b = "/contention/drv_b /contention/drv_b",
                      f = "/contention/drv_f /contention/drv_f";
    const std::string odd1 = "/contention/\\odd{1}[2]\\ /contention/line__21",
                      odd2 = "/contention/\\odd{1}[2]\\ /contention/line__22";
    auto with = [](const std::string &cycle, std::vector<std::string> v) {
        for (auto &s : v)
            s = cycle + " " + s;
        std::sort(v.begin(), v.end());
        return v;
    };
    std::map<std::string, std::vector<std::string>> expected = {
        {"9 ns", with("1", {a, b, f, odd1, odd2})},  {"19 ns", with("2", {a, b, f, odd1, odd2})},
        {"29 ns", with("3", {a, b, f, odd1, odd2})}, {"39 ns", with("4", {a, b, odd1, odd2})},
        {"49 ns", with("5", {a, b})},                {"85 ns", with("3", {a, b})},
        {"115 ns", with("6", {a, b})},
    };
    EXPECT_EQ(by_time, expected) << res.transcript;
}

// Every message of the command, and restart: the checks are reset (off
// answers "not enabled" afterwards) and the design runs again unchecked.
TEST_F(ChecksSession, MessagesAndRestart)
{
    Result res = run("proc try {label args} { puts \"$label: <[catch {check {*}$args} m] $m>\" }\n"
                     "proc mycmd {args} {}\n"
                     "LoadDesign work.contention\n"
                     "try none\n"
                     "try subject bogus\n"
                     "try nosub float\n"
                     "try nosubc contention\n"
                     "try badsub float bogus\n"
                     "try badstable stable bogus\n"
                     "try offnone contention off -all\n"
                     "try offnonef float off\n"
                     "try stableoff stable off\n"
                     "try file contention config -file\n"
                     "try time contention config -time\n"
                     "try command contention config -command\n"
                     "try badconfig contention config -bogus 1\n"
                     "try nocmd contention config -command nosuchcmd\n"
                     "try noopen contention config -file /nonexistent/dir/r.txt\n"
                     "try badadd contention add -bogus\n"
                     "try add contention add -r *\n"
                     "try badoff contention off -bogus\n"
                     "try off contention off /contention/bus_s\n"
                     "try add2 contention add bus_s\n"
                     "try offall contention off -all\n"
                     "try period stable on\n"
                     "try periodval stable on -period\n"
                     "try strobeval stable on -period {1 ns} -strobe\n"
                     "try periodneg stable on -period {0 ns}\n"
                     "try strobeneg stable on -period {1 ns} -strobe {0 ns}\n"
                     "try badstableopt stable on -bogus 1\n"
                     "try stablecmd stable on -period {1 ns} -command nosuchcmd\n"
                     "try stableon stable on -period {1 ns}\n"
                     "try cmdok float config -command mycmd\n"
                     "try addf float add flt\n"
                     "restart -f\n"
                     "try afterrestart float off -all\n");
    ASSERT_EQ(res.code, 0) << res.err << res.out << res.transcript;
    auto s = shown(res.transcript);
    const std::pair<const char *, std::string> cases[] = {
        {"none", "1 wrong # args: should be \"check option ?arg ...?\""},
        {"subject", "1 bad option \"bogus\": should be float or contention"},
        {"nosub", "1 wrong # args: should be \"check float option ?arg ...?\""},
        {"nosubc", "1 wrong # args: should be \"check contention option ?arg ...?\""},
        {"badsub", "1 bad option \"bogus\": should be config, add, or off"},
        {"badstable", "1 bad option \"bogus\": should be on or off"},
        {"offnone", "1 contention checking is not enabled"},
        {"offnonef", "1 float checking is not enabled"},
        {"stableoff", "1 stability checking is not enabled"},
        {"file", "1 wrong # args for -file option"},
        {"time", "1 wrong # args for -time option"},
        {"command", "1 wrong # args for -command option"},
        {"badconfig", "1 bad option \"-bogus\": should be  -file, -time, or -command"},
        {"nocmd", "1 TCL command \"nosuchcmd\" is not defined"},
        {"noopen", "1 failed to open \"/nonexistent/dir/r.txt\" for writing"},
        {"badadd", "1 bad option \"-bogus\": should be  -in, -inout, -internal, -out, -ports, or -r"},
        {"add", "0 "},
        {"badoff", "1 bad option \"-bogus\": should be  -all, -in, -inout, -internal, -out, -ports, or -r"},
        {"off", "0 "},
        {"add2", "0 "},
        {"offall", "0 "},
        {"period", "1 missing -period option"},
        {"periodval", "1 wrong # args for -period option"},
        {"strobeval", "1 wrong # args for -strobe option"},
        {"periodneg", "1 -period option must be a positive value"},
        {"strobeneg", "1 -strobe option must be a positive value"},
        {"badstableopt", "1 bad option \"-bogus\": should be  -file, -period, -strobe, or -command"},
        {"stablecmd", "1 TCL command \"nosuchcmd\" is not defined"},
        {"stableon", "0 "},
        {"cmdok", "0 "},
        {"addf", "0 "},
        {"afterrestart", "1 float checking is not enabled"},
    };
    for (auto &[label, expected] : cases) {
        ASSERT_TRUE(s.count(label)) << label << "\n" << res.transcript;
        EXPECT_EQ(s[label], expected) << label;
    }
}

// A user command in the shell's interpreter (the check command reached
// over the link, as the shell would reach it): init, then per violation
// "violation_<kind>" with name, now, start, duration and constraint, the
// drivers of a contention and driver_end; done at restart. A name that
// would break a command spliced from text stays one word.
TEST_F(ChecksSession, UserCommandGetsEveryReport)
{
    tvrtest::spit(dir.path / "shell.sh",
                  "#!/bin/sh\nshift\nexec '" PALWIN_EXE "' '" + SCRIPTS + "/browse_shell.tcl' \"$@\"\n");
    std::string chmod = "chmod +x '" + dir.str() + "/shell.sh'";
    ASSERT_EQ(system(chmod.c_str()), 0);
    tvrtest::spit(dir.path / "run.do", "quit -f\n");
    RunSpec run;
    run.args = {"-c", "-do", dir.str() + "/run.do", "work.contention"};
    run.env["DEBUG_PALWIN_EXE"] = dir.str() + "/shell.sh";
    run.env["TAVREL_TCL"] = TVR_BUILD_TCL;
    run.env["BROWSE_WALK"] = SCRIPTS + "/checks_user.tcl";
    run.env["TVR_IPC_TYPE"] = "sockets";
    run.watchdog_seconds = 60;
    Result res = run_tarok(dir, run);
    ASSERT_EQ(res.code, 0) << res.err << res.out;
    std::string calls;
    std::istringstream in(res.out);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("call: ", 0) == 0)
            calls += line.substr(6) + "\n";
    EXPECT_EQ(calls, "init {} {} {} {} {}\n"
                     "violation_begins /contention/bus_s {18 ns} {15 ns} {3 ns} {3 ns}\n"
                     "driver /contention/drv_a 1 {} {} {}\n"
                     "driver /contention/drv_b 0 {} {} {}\n"
                     "driver_end {} {} {} {} {}\n"
                     "violation_continues /contention/bus_s {20 ns} {15 ns} {5 ns} {3 ns}\n"
                     "driver /contention/drv_a 1 {} {} {}\n"
                     "driver /contention/drv_b U {} {} {}\n"
                     "driver_end {} {} {} {} {}\n"
                     "violation_ends /contention/bus_s {25 ns} {15 ns} {10 ns} {3 ns}\n");
    // The extended name holding braces and brackets arrives whole as the
    // name field; done reaches the float and contention commands at restart.
    std::string odd;
    std::istringstream lines(res.out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("odd: ", 0) == 0)
            odd += line.substr(5) + "\n";
    EXPECT_EQ(odd, "</contention/\\odd{1}[2]\\> 6\n<> 6\n<> 6\n");
}

namespace {

// The report blocks of one kind ("Contention" or "Float") in their order:
// reports of one time step may come in either order across the kinds.
std::string reports_of_kind(const std::string &reports, const std::string &kind)
{
    std::string out, block;
    std::istringstream in(reports);
    auto flush = [&] {
        if (block.find("** Error: " + kind + " violation") == 0)
            out += block;
        block.clear();
    };
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("** Error: ", 0) == 0)
            flush();
        block += line + "\n";
    }
    flush();
    return out;
}

// Contention and float on Verilog net bits (tests/regress/vl_contention):
// a driver's level is its value byte's strength, its value shown as the
// strength text; the reports equal those a script computes from Icarus
// Verilog's VCD of the twin's driving registers, for a constraint that
// catches every contention and float and for one longer than all of them
// but the first contention.
TEST(VerilogChecks, NetBitReportsEqualTheTwinsRegisters)
{
    if (system("command -v iverilog > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "iverilog is not installed";
    const std::string design = TVR_SOURCE_DIR "/tests/regress/vl_contention";
    for (const char *constraint : {"3", "11"}) {
        tvrtest::TempDir dir{"vlchecks"};
        ASSERT_TRUE(dir.made());
        assemble_units({{dir.str() + "/lib/work", design + "/top.s"}});
        ASSERT_FALSE(HasFatalFailure());
        tvrtest::spit(dir.path / "sorvan.ini", "[library]\nwork = lib/work\n");
        tvrtest::spit(dir.path / "init.tcl", "load {} Checks\n");
        RunSpec r;
        r.args = {"-c"};
        r.input = std::string("LoadDesign work.top\n") + "check contention config -time {" + constraint +
                  " ns}\ncheck contention add bus\ncheck float config -time {" + constraint +
                  " ns}\ncheck float add flt\ntvr_run 40 ns\nquit\n";
        r.watchdog_seconds = 60;
        Result res = run_tarok(dir, r);
        ASSERT_EQ(res.code, 0) << res.err << res.out << res.transcript;
        // The kernel names a continuous assignment's process after its
        // source register.
        std::string expected = run_command("python3 '" + design + "/checks_golden.py' '" + design + "/top.v' " +
                                           constraint + " 40 ra=/top/ra rb=/top/rb 2>&1");
        ASSERT_NE(expected.find("** Error: Contention violation begins"), std::string::npos) << expected;
        std::string got = reports_of(res.transcript);
        for (const char *kind : {"Contention", "Float"})
            EXPECT_EQ(reports_of_kind(got, kind), reports_of_kind(expected, kind)) << constraint << " " << kind;
        EXPECT_EQ(got.size(), expected.size()) << got;
    }
}

// Gates' processes keep their instance records in their region words
// (tests/kernel/commands/data/vl_gate_checks): a contention report names
// the gates' drivers by the region that lists them (reading the record as
// a region crashed the kernel once a gate had a delay), and the stability
// check names a gate's pending output event under its net with the gate
// as the driver. g0 (#2) and g1 (#6) both drive St0 from 6 ns; ra rises
// at 5 ns (g0 at 7 ns), rb at 15 ns (g1 at 21 ns); checks every 5 ns, at
// 4, 9, 14, 19 and 24 ns: g1's events are pending at 4 and 19 ns.
TEST(VerilogChecks, GateDriversAreNamedByTheirRegion)
{
    tvrtest::TempDir dir{"vlgates"};
    ASSERT_TRUE(dir.made());
    assemble_units({{dir.str() + "/lib/work", TVR_SOURCE_DIR "/tests/kernel/commands/data/vl_gate_checks/top.s"}});
    ASSERT_FALSE(HasFatalFailure());
    tvrtest::spit(dir.path / "sorvan.ini", "[library]\nwork = lib/work\n");
    tvrtest::spit(dir.path / "init.tcl", "load {} Checks\n");
    RunSpec r;
    r.args = {"-c"};
    r.input = "LoadDesign work.top\ncheck contention add bus\ncheck stable on -period {5 ns}\ntvr_run 25 ns\nquit\n";
    r.watchdog_seconds = 60;
    Result res = run_tarok(dir, r);
    ASSERT_EQ(res.code, 0) << res.err << res.out << res.transcript;
    EXPECT_EQ(reports_of_kind(reports_of(res.transcript), "Contention"),
              "** Error: Contention violation begins on /top/bus.\n"
              "          Now: 6 ns  Start: 6 ns  Duration: 0 ns  Constraint: 0 ns\n"
              "             /top/g0 = St0\n"
              "             /top/g1 = St0\n"
              "** Error: Contention violation continues on /top/bus.\n"
              "          Now: 7 ns  Start: 6 ns  Duration: 1 ns  Constraint: 0 ns\n"
              "             /top/g0 = St1\n"
              "             /top/g1 = St0\n"
              "** Error: Contention violation continues on /top/bus.\n"
              "          Now: 21 ns  Start: 6 ns  Duration: 15 ns  Constraint: 0 ns\n"
              "             /top/g0 = St1\n"
              "             /top/g1 = St1\n")
        << res.transcript;
    std::vector<std::string> stability;
    std::istringstream in(res.transcript);
    std::string name;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("** Error: Stability violation on ", 0) == 0) {
            name = line.substr(33, line.size() - 34);
            continue;
        }
        size_t now = line.find("Now: "), driver = line.find("  Driver: ");
        if (name.empty() || now == std::string::npos || driver == std::string::npos)
            continue;
        std::string entry = line.substr(now + 5, line.find("  Cycle: ") - now - 5) + " " + name + " " +
                            line.substr(driver + 10);
        if (name == "/top/bus" || entry.find("/top/g") != std::string::npos)
            stability.push_back(entry);
        // The threads have no names.
        EXPECT_EQ(name.back() == '/', false) << line;
        name.clear();
    }
    EXPECT_EQ(stability, (std::vector<std::string>{"4 ns /top/bus /top/g1", "19 ns /top/bus /top/g1"}))
        << res.transcript;
    EXPECT_NE(res.transcript.find("** Error: Stability violation on /top/<anonymous>.\n"), std::string::npos)
        << res.transcript;
}

// Stability over pending Verilog updates (tests/regress/vl_stable): the
// clock thread toggles r and counts rv at 10, 20, 30, 40 ns; each delayed
// assignment's driver event waits 4 ns. Checks every 12 ns (at 11, 23, 35,
// 47 ns, hand-computed): at 11 and 23 ns the events of n (a scalar
// driver), k (a net kept whole) and v (a vector driver, named by its
// net) are pending with the clock's wake-up; at 35 and 47 ns only the
// wake-up (the assignments matured at 34 and 44 ns).
TEST(VerilogChecks, StabilityReportsPendingVerilogUpdates)
{
    tvrtest::TempDir dir{"vlstable"};
    ASSERT_TRUE(dir.made());
    assemble_units({{dir.str() + "/lib/work", TVR_SOURCE_DIR "/tests/regress/vl_stable/top.s"}});
    ASSERT_FALSE(HasFatalFailure());
    tvrtest::spit(dir.path / "sorvan.ini", "[library]\nwork = lib/work\n");
    tvrtest::spit(dir.path / "init.tcl", "load {} Checks\n");
    RunSpec r;
    r.args = {"-c"};
    r.input = "LoadDesign work.top\ncheck stable on -period {12 ns}\ntvr_run 50 ns\nquit\n";
    r.watchdog_seconds = 60;
    Result res = run_tarok(dir, r);
    ASSERT_EQ(res.code, 0) << res.err << res.out << res.transcript;
    std::map<std::string, std::vector<std::string>> by_time;
    std::istringstream in(res.transcript);
    std::string name;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("** Error: Stability violation on ", 0) == 0)
            name = line.substr(33, line.size() - 34);
        size_t at = line.find("Now: ");
        if (at == std::string::npos || name.empty())
            continue;
        by_time[line.substr(at + 5, line.find("  Cycle: ") - at - 5)].push_back(
            line.substr(line.find("Cycle: ") + 7, line.find("  Driver: ") - line.find("Cycle: ") - 7) + " " +
            name + " " + line.substr(line.find("Driver: ") + 8));
        std::sort(by_time.rbegin()->second.begin(), by_time.rbegin()->second.end());
        name.clear();
    }
    for (auto &[time, list] : by_time)
        std::sort(list.begin(), list.end());
    const std::map<std::string, std::vector<std::string>> expected = {
        {"11 ns", {"1 /top/clock /top/clock", "1 /top/k /top/rv", "1 /top/n /top/r", "1 /top/v /top/rv"}},
        {"23 ns", {"2 /top/clock /top/clock", "2 /top/k /top/rv", "2 /top/n /top/r", "2 /top/v /top/rv"}},
        {"35 ns", {"3 /top/clock /top/clock"}},
        {"47 ns", {"4 /top/clock /top/clock"}},
    };
    EXPECT_EQ(by_time, expected) << res.transcript;
}

}  // namespace

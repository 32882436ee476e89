// Power and toggle counting in a kernel program that registers their front
// ends ("power", "toggle"): the counter's clock (type bit) and std_logic
// nodes through X and Z, whose counts, transitions and times must equal
// what a script derives from GHDL's VCD of the same VHDL.
#include "kernel/tarok/kit_design.h"
#include "kernel/tarok/tarok_run.h"

#include <sstream>

using namespace tarokrun;

namespace {

// Switching counts from the kernel are checked against an independent simulator. A design is
// translated or assembled into a temporary library, run_session drives the kernel with a script
// that adds nodes, runs and writes power and toggle reports, and the row parsers turn those files
// into maps keyed by node path. The reference map comes from shell commands that simulate the same
// source and digest its VCD, and expect_matches compares the two. Tests whose expected nodes are
// known beforehand check the parsed rows directly instead.
std::string command_output(const std::string &command)
{
    std::string out;
    if (FILE *p = popen(command.c_str(), "r")) {
        char buf[512];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        pclose(p);
    }
    return out;
}

// The shell's command -v exits with 0 when it finds the program, so the tests can skip where ghdl
// is absent.
bool have_ghdl() { return system("command -v ghdl > /dev/null 2>&1") == 0; }

// The kit's translation of the VHDL file into lib/work (with lib/std and
// lib/ieee), mapped with GHDL's resolution.
void translate(const tvrtest::TempDir &dir, const std::string &vhdl)
{
    // The cd makes the lib paths relative to the test's directory, and std is assembled before the
    // VHDL is translated. The redirection belongs to the last command, so translate.txt holds the
    // translator's output and not the assembler's.
    std::string command = "cd '" + dir.str() + "' && " + std::string(PSMASM) +
                          " --lib lib/std " TVR_SOURCE_DIR "/tests/kit/units/std_standard.s && python3 " TVR_SOURCE_DIR "/tests/kit/vhdl/vhdl_kit.py --psmasm " +
                          std::string(PSMASM) + " --lib lib/work '" + vhdl + "' > translate.txt 2>&1";
    // A failure here returns from translate alone; callers test HasFatalFailure afterwards.
    ASSERT_EQ(system(command.c_str()), 0) << tvrtest::slurp(dir.path / "translate.txt");
    // Femtosecond resolution makes the reported times a million times the ns figures of the
    // reference, which expect_matches scales for.
    tvrtest::spit(dir.path / "sorvan.ini",
                  "[library]\nstd = lib/std\nieee = lib/ieee\nwork = lib/work\n[tarok]\nResolution = fs\n");
}

// "NAME to0 to1 tc ti t1 t0 tx" per name from GHDL's VCD of the file's
// top to the end (ns), times in ns.
std::map<std::string, std::vector<long>> ghdl_levels(const tvrtest::TempDir &dir, const std::string &vhdl,
                                                     const std::string &top, int end_ns,
                                                     const std::string &names)
{
    std::string g = dir.str() + "/ghdl";
    // The end time is passed in fs with the divisor that turns it into ns: 100 ns becomes
    // 100000000 and 1000000. The product is taken in long long because an int would overflow
    // beyond 2147 ns. The names go into the shell unquoted, so a name with parentheses must arrive
    // already quoted.
    std::string command = "mkdir -p '" + g + "' && cd '" + g + "' && ghdl -a '" + vhdl + "' && ghdl -e " + top +
                          " && ghdl -r " + top + " --vcd=t.vcd --stop-time=" + std::to_string(end_ns) +
                          "ns > /dev/null && python3 " TVR_SOURCE_DIR
                          "/tests/kernel/commands/scripts/vcd_levels.py t.vcd " +
                          std::to_string((long long)end_ns * 1000000) + " 1000000 " + names;
    // If a step of the chain fails, the output is empty and so is the map. Callers therefore
    // assert its size before comparing.
    std::istringstream in(command_output(command));
    std::map<std::string, std::vector<long>> out;
    std::string name;
    while (in >> name) {
        std::vector<long> v(7);
        // The seven numbers keep the script's order: index 0 and 1 are the changes to 0 and 1, 2
        // and 3 are Tc and Ti, and 4 to 6 are the times at 1, 0 and X.
        for (long &x : v)
            in >> x;
        out[name] = v;
    }
    return out;
}

// The rows of a -noheader power report: name Tc Ti t1 t0 tx (times in fs).
std::map<std::string, std::vector<long>> power_rows(const std::string &text)
{
    std::map<std::string, std::vector<long>> rows;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream l(line);
        std::string name;
        std::vector<long> v(5);
        // A line that does not start with a name and five numbers, such as a blank one, is passed
        // over.
        if (!(l >> name >> v[0] >> v[1] >> v[2] >> v[3] >> v[4]))
            continue;
        rows[name] = v;
    }
    return rows;
}

// The rows of a toggle report with -all: name ->0 ->1.
std::map<std::string, std::vector<long>> toggle_rows(const std::string &text)
{
    std::map<std::string, std::vector<long>> rows;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream l(line);
        std::string name;
        long a, b;
        // The path test and the end-of-line test keep summary lines out. "/counter/clk 10 9" would
        // be taken, while "Total Node Count = 1" fails at its second word, which is no number.
        if (l >> name >> a >> b && name[0] == '/' && l.eof())
            rows[name] = {a, b};
    }
    return rows;
}

// Reports named in the script are read back from dir, and the watchdog bounds a session that would
// hang.
Result run_session(const tvrtest::TempDir &dir, const std::string &script)
{
    RunSpec run;
    run.args = {"-c"};
    run.input = script;
    run.watchdog_seconds = 60;
    return run_tarok(dir, run);
}

// The loop runs over the reference, so an empty reference would pass and extra kernel rows go
// unnoticed; tests that care check the sizes themselves. The ticks argument is the number of
// kernel time units in one reference unit: with the default, 50 ns at 1 must be reported as
// 50000000.
void expect_matches(const std::map<std::string, std::vector<long>> &ghdl,
                    const std::map<std::string, std::vector<long>> &power,
                    const std::map<std::string, std::vector<long>> &toggle, const std::string &path,
                    long ticks = 1000000)
{
    for (auto &[name, g] : ghdl) {
        std::string full = path + name;
        // Both lookups are asserted first because at() throws on a missing key.
        ASSERT_TRUE(power.count(full)) << full;
        ASSERT_TRUE(toggle.count(full)) << full;
        const std::vector<long> &p = power.at(full), &t = toggle.at(full);
        // The two sides order their columns differently: toggle rows hold the reference's indexes
        // 0 and 1, and power rows hold indexes 2 to 6.
        EXPECT_EQ(t[0], g[0]) << full << " ->0";
        EXPECT_EQ(t[1], g[1]) << full << " ->1";
        EXPECT_EQ(p[0], g[2]) << full << " Tc";
        EXPECT_EQ(p[1], g[3]) << full << " Ti";
        EXPECT_EQ(p[2], g[4] * ticks) << full << " time at 1";
        EXPECT_EQ(p[3], g[5] * ticks) << full << " time at 0";
        EXPECT_EQ(p[4], g[6] * ticks) << full << " time at X";
    }
}

TEST(SwitchingSession, CounterClockMatchesGhdlsVcd)
{
    if (!have_ghdl())
        GTEST_SKIP() << "ghdl is not installed";
    tvrtest::TempDir dir{"switching_counter"};
    ASSERT_TRUE(dir.made());
    std::string vhdl = TVR_SOURCE_DIR "/tests/regress/counter/counter.vhd";
    translate(dir, vhdl);
    ASSERT_FALSE(HasFatalFailure());
    // Nodes are added before the run so that counting covers it from the start. The run length
    // must equal the end time given to ghdl_levels below, or the times at each level would differ.
    // The results of the add commands go to stderr, where a failing exit check shows them.
    Result res = run_session(dir, "LoadDesign work.counter\n"
                                  "puts stderr \"power add: [power add /counter/clk]\"\n"
                                  "puts stderr \"toggle add: [toggle add /counter/clk /counter/count]\"\n"
                                  "tvr_run 100 ns\n"
                                  "power report -noheader -all -file power.txt\n"
                                  "toggle report -all -file toggle.txt\n"
                                  "quit\n");
    EXPECT_EQ(res.code, 0) << res.err << res.transcript;
    auto ghdl = ghdl_levels(dir, vhdl, "counter", 100, "clk");
    ASSERT_EQ(ghdl.size(), 1u);
    std::string power = tvrtest::slurp(dir.path / "power.txt");
    std::string toggle = tvrtest::slurp(dir.path / "toggle.txt");
    expect_matches(ghdl, power_rows(power), toggle_rows(toggle), "/counter/");
    // An integer signal has no bit or std_logic node: clk alone is counted.
    EXPECT_NE(toggle.find("Total Node Count     =       1\n"), std::string::npos) << toggle;
}

TEST(SwitchingSession, StdLogicThroughXAndZMatchesGhdlsVcd)
{
    if (!have_ghdl())
        GTEST_SKIP() << "ghdl is not installed";
    tvrtest::TempDir dir{"switching_levels"};
    ASSERT_TRUE(dir.made());
    std::string vhdl = TVR_SOURCE_DIR "/tests/kernel/commands/data/levels.vhd";
    translate(dir, vhdl);
    ASSERT_FALSE(HasFatalFailure());
    // Each front end reports twice, with and without -all, so one run yields both the full counts
    // and the filtered lists.
    Result res = run_session(dir, "LoadDesign work.levels\n"
                                  "power add /levels/*\n"
                                  "toggle add /levels/*\n"
                                  "tvr_run 50 ns\n"
                                  "power report -noheader -all -file power.txt\n"
                                  "power report -noheader -file active.txt\n"
                                  "toggle report -all -file toggle.txt\n"
                                  "toggle report -file untoggled.txt\n"
                                  "quit\n");
    EXPECT_EQ(res.code, 0) << res.err << res.transcript;
    // The single quotes keep the shell from reading the parentheses. Five scalars and four bits of
    // v make the nine entries asserted next.
    auto ghdl = ghdl_levels(dir, vhdl, "levels", 50, "a b c d e 'v(3)' 'v(2)' 'v(1)' 'v(0)'");
    ASSERT_EQ(ghdl.size(), 9u);
    expect_matches(ghdl, power_rows(tvrtest::slurp(dir.path / "power.txt")),
                   toggle_rows(tvrtest::slurp(dir.path / "toggle.txt")), "/levels/");
    // Without -all: only nodes with a full transition, and only nodes
    // that did not go both ways.
    auto active = power_rows(tvrtest::slurp(dir.path / "active.txt"));
    EXPECT_EQ(active.size(), 6u);
    // v(3) is listed here and again among the untoggled nodes: it made a full transition but did
    // not go both ways.
    EXPECT_TRUE(active.count("/levels/a") && active.count("/levels/e") && active.count("/levels/v(3)"));
    auto untoggled = toggle_rows(tvrtest::slurp(dir.path / "untoggled.txt"));
    EXPECT_EQ(untoggled.size(), 6u);
    // e and v(2) went both ways, so the report without -all leaves them out.
    EXPECT_FALSE(untoggled.count("/levels/e") || untoggled.count("/levels/v(2)"));
    EXPECT_TRUE(untoggled.count("/levels/v(3)") && untoggled.count("/levels/v(1)"));
}

// Names with an index or a slice take only the selected elements; a
// selection out of range ends power add with the lookup's error.
TEST(SwitchingSession, SelectionsTakeTheSelectedElements)
{
    if (!have_ghdl())
        GTEST_SKIP() << "ghdl is not installed";
    tvrtest::TempDir dir{"switching_select"};
    ASSERT_TRUE(dir.made());
    translate(dir, TVR_SOURCE_DIR "/tests/kernel/commands/data/levels.vhd");
    ASSERT_FALSE(HasFatalFailure());
    // The braces make the slice one Tcl word despite its spaces. Catching the refused index lets
    // the script go on to the run and the reports.
    Result res = run_session(dir, "LoadDesign work.levels\n"
                                  "power add {/levels/v(2 downto 1)}\n"
                                  "toggle add /levels/v(0) /levels/a\n"
                                  "puts \"refused: [catch {power add /levels/v(9)} m] {$m}\"\n"
                                  "tvr_run 50 ns\n"
                                  "power report -noheader -all -file power.txt\n"
                                  "toggle report -all -file toggle.txt\n"
                                  "quit\n");
    EXPECT_EQ(res.code, 0) << res.err;
    EXPECT_NE(res.transcript.find("refused: 1 {Error: Index 9 is out of range 3 downto 0.}"), std::string::npos)
        << res.transcript;
    auto power = power_rows(tvrtest::slurp(dir.path / "power.txt"));
    // The slice 2 downto 1 gives two nodes, and the refused v(9) must leave no row behind.
    EXPECT_EQ(power.size(), 2u);
    EXPECT_TRUE(power.count("/levels/v(2)") && power.count("/levels/v(1)"));
    auto toggle = toggle_rows(tvrtest::slurp(dir.path / "toggle.txt"));
    EXPECT_EQ(toggle.size(), 2u);
    EXPECT_TRUE(toggle.count("/levels/v(0)") && toggle.count("/levels/a"));
}

// The nets of the gates design, bit by bit, against Icarus Verilog's VCD
// of its twin (times in ns, the design's resolution). The nets start at X:
// the values the VCD shows at time 0 are changes.
TEST(SwitchingSession, VerilogNetsMatchIcarusVcd)
{
    if (system("command -v iverilog > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "iverilog is not installed";
    tvrtest::TempDir dir{"switching_nets"};
    ASSERT_TRUE(dir.made());
    std::string design = TVR_SOURCE_DIR "/tests/regress/vl_gates";
    // The design is assembled from its own source, so Icarus serves only as the reference.
    assemble_units({{dir.str() + "/lib/work", design + "/top.s"}});
    ASSERT_FALSE(HasFatalFailure());
    tvrtest::spit(dir.path / "sorvan.ini", "[library]\nwork = lib/work\n");
    Result res = run_session(dir, "LoadDesign work.top\n"
                                  "power add /top/*\n"
                                  "toggle add /top/*\n"
                                  "tvr_run 6 ns\n"
                                  "power report -noheader -all -file power.txt\n"
                                  "toggle report -all -file toggle.txt\n"
                                  "quit\n");
    EXPECT_EQ(res.code, 0) << res.err << res.transcript;
    std::string names = "one zero un n1 a1 o1 x1 xn nd nr b1 bz nf pu pd nm pm cm n0";
    std::string g = dir.str() + "/icarus";
    // A second root module, written by printf, opens the VCD and dumps top, so top.v needs no dump
    // calls of its own. The arguments 6 and 1 are the end time and the unit: both sides count in
    // ns, so nothing is scaled.
    std::string command = "mkdir -p '" + g + "' && cd '" + g +
                          "' && printf 'module tvr_dump;\\n  initial begin $dumpfile(\"t.vcd\"); $dumpvars(0, top); "
                          "end\\nendmodule\\n' > dump.v && iverilog -s top -s tvr_dump -o t.vvp '" + design +
                          "/top.v' dump.v && vvp t.vvp > /dev/null && python3 " TVR_SOURCE_DIR
                          "/tests/kernel/commands/scripts/vcd_levels.py --from-x t.vcd 6 1 " + names;
    std::istringstream in(command_output(command));
    std::map<std::string, std::vector<long>> icarus;
    std::string name;
    while (in >> name) {
        std::vector<long> v(7);
        for (long &x : v)
            in >> x;
        icarus[name] = v;
    }
    // All 19 names must be present, as a net missing from the reference would otherwise go
    // uncompared.
    ASSERT_EQ(icarus.size(), 19u);
    // The last argument sets one tick per reference unit in place of the default million.
    expect_matches(icarus, power_rows(tvrtest::slurp(dir.path / "power.txt")),
                   toggle_rows(tvrtest::slurp(dir.path / "toggle.txt")), "/top/", 1);
}

// A vector net kept bit by bit gives one node per bit, named by its bit
// number; a net kept as one packed value is refused with a warning.
TEST(SwitchingSession, VectorNetsByBitAndAtomicNetsRefused)
{
    tvrtest::TempDir dir{"switching_vector_nets"};
    ASSERT_TRUE(dir.made());
    assemble_units({{dir.str() + "/lib/work", TVR_SOURCE_DIR "/tests/regress/vl_assign/top.s"}});
    ASSERT_FALSE(HasFatalFailure());
    tvrtest::spit(dir.path / "sorvan.ini", "[library]\nwork = lib/work\n");
    // v and big share one power add, which shows that refusing one net does not stop the other
    // from being added. Toggle gets big alone, so its answer ends with "nothing added".
    Result res = run_session(dir, "LoadDesign work.top\n"
                                  "puts \"power: [power add /top/v /top/big]\"\n"
                                  "puts \"toggle: [toggle add /top/big]\"\n"
                                  "tvr_run 20 ns\n"
                                  "power report -noheader -all -file power.txt\n"
                                  "quit\n");
    EXPECT_EQ(res.code, 0) << res.err;
    EXPECT_NE(res.transcript.find("power: Warning: \"power add\" is not supported for atomic vector net "
                                  "\"/top/big\" (compile design with -noatomic)\n"),
              std::string::npos)
        << res.transcript;
    EXPECT_NE(res.transcript.find("toggle: Warning: \"toggle add\" is not supported for atomic vector net "
                                  "\"/top/big\" (compile design with -noatomic)\nnothing added\n"),
              std::string::npos)
        << res.transcript;
    auto power = power_rows(tvrtest::slurp(dir.path / "power.txt"));
    // Four rows are the four bits of v; big contributes none.
    EXPECT_EQ(power.size(), 4u);
    // Bits of a Verilog net are named with square brackets, where the VHDL elements above use
    // parentheses.
    for (const char *bit : {"/top/v[0]", "/top/v[1]", "/top/v[2]", "/top/v[3]"})
        EXPECT_TRUE(power.count(bit)) << bit;
}

}  // namespace

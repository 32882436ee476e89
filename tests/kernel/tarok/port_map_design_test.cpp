// The kernel program on a two-level design: port_map/port_map.s
// instantiates twin_inner through instantiate after posting its port map
// (std_logic, bit_vector(7 downto 0) and integer ports of each mode, an
// unconstrained port, a conversion function on each side). Run collapsed
// and with -nocollapse, its reports equal GHDL's run of the VHDL twin
// (port_map/gold.txt, written by tests/regress/ghdl_golden.sh). The
// failure twins (port_map/fail_*) fail where GHDL's fail: the same reports
// before, then a fatal report at the same time for the same value, in the
// same file and line (port_map/fail_gold.txt, written by
// port_map/fail_golden.sh); where GHDL refuses to elaborate, so does the
// kernel.
#include "kit_design.h"
#include "tarok_run.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>
#include <vector>

using namespace tarokrun;

namespace {

const std::string DESIGN = TVR_SOURCE_DIR "/tests/kernel/tarok/port_map";

// The reports of one time step may come in any order between two
// simulators (processes of one delta run in no fixed order): the lines are
// compared ordered by time, then by text.
std::vector<std::string> by_time(const std::string &text)
{
    std::vector<std::pair<double, std::string>> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        rows.emplace_back(atof(line.c_str()), line);
    std::stable_sort(rows.begin(), rows.end());
    std::vector<std::string> lines;
    for (auto &r : rows)
        lines.push_back(r.second);
    return lines;
}

// The kit's library of the design's units.
void assemble_design(const tvrtest::TempDir &dir)
{
    std::string lib = dir.str() + "/lib";
    std::vector<std::pair<std::string, std::string>> units = {
        {lib + "/std", TVR_SOURCE_DIR "/tests/kit/units/std_standard.s"},
    };
    for (const char *u : {"twin_types", "twin_inner", "port_map", "fail_index", "fail_range", "fail_port",
                          "range_inner"})
        units.push_back({lib + "/work", DESIGN + "/" + u + ".s"});
    assemble_units(units);
    tvrtest::spit(dir.path / "sorvan.ini", KIT_SORVAN_INI);
}

struct PortMapDesign : testing::TestWithParam<bool> {
    tvrtest::TempDir dir{"portmapdesign"};

    void SetUp() override
    {
        ASSERT_TRUE(dir.made());
        assemble_design(dir);
    }
};

TEST_P(PortMapDesign, ReportsEqualGhdlsRunOfTheTwin)
{
    RunSpec run;
    run.args = {"-c"};
    if (GetParam())
        run.args.push_back("-nocollapse");
    run.input = "LoadDesign work.port_map\n"
                "tvr_run 20 ns\n"
                "quit\n";
    run.watchdog_seconds = 60;
    Result res = run_tarok(dir, run);
    EXPECT_FALSE(res.timed_out);
    EXPECT_EQ(res.code, 0) << res.err << res.out;
    std::string gold = tvrtest::slurp(DESIGN + "/gold.txt");
    ASSERT_FALSE(gold.empty());
    EXPECT_EQ(by_time(normalised_reports((dir.path / "transcript.txt").string())), by_time(gold))
        << res.transcript;
}

INSTANTIATE_TEST_SUITE_P(Collapse, PortMapDesign, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &i) {
                             return std::string(i.param ? "nocollapse" : "collapsed");
                         });

struct PortMapDesignDrivers : testing::Test {
    tvrtest::TempDir dir{"portmapdrivers"};
    void SetUp() override
    {
        ASSERT_TRUE(dir.made());
        assemble_design(dir);
    }
};

// drivers over the two levels, ports kept apart (-nocollapse): an inner in
// port leads to its top-level actual, whose tree shows the stimulus's
// driver with its pending transactions and the port below it; the inout
// bus shows both sides' drivers; a vector port is listed element by
// element. Reviewed against port_map.vhd at 1 ns; conversions at 5 ns.
TEST_F(PortMapDesignDrivers, FollowPortsToTheTopLevel)
{
    RunSpec run;
    run.args = {"-c", "-nocollapse"};
    run.input = "LoadDesign work.port_map\n"
                "tvr_run 1 ns\n"
                "puts \"<[tvr_drivers /port_map/inst/a]>\"\n"
                "puts \"<[tvr_drivers /port_map/sb]>\"\n"
                "puts \"<[tvr_drivers {/port_map/inst/w(7 downto 6)}]>\"\n"
                "tvr_run 4 ns\n"
                "puts \"<[tvr_drivers /port_map/inst/ci]>\"\n"
                "puts \"<[tvr_drivers /port_map/sco]>\"\n"
                "quit\n";
    run.watchdog_seconds = 60;
    Result res = run_tarok(dir, run);
    EXPECT_EQ(res.code, 0) << res.err << res.out;
    EXPECT_NE(res.transcript.find("<Signal /port_map/inst/a connects to top level /port_map/sa\n"
                                  " 0 : Signal /port_map/sa\n"
                                  "   0 : Driver /port_map/stimulus\n"
                                  "       1 at 2 ns\n"
                                  "       0 at 5 ns\n"
                                  "   0: Port /port_map/inst/a\n"
                                  ">"),
              std::string::npos)
        << res.transcript;
    EXPECT_NE(res.transcript.find("< Z : Signal /port_map/sb\n"
                                  "   Z : Driver /port_map/stimulus\n"
                                  "       1 at 8 ns\n"
                                  "   Z: Port /port_map/inst/b\n"
                                  "     Z : Driver /port_map/inst/drive_b\n"
                                  "         0 at 3 ns\n"
                                  "         Z at 6 ns\n"
                                  ">"),
              std::string::npos)
        << res.transcript;
    EXPECT_NE(res.transcript.find("<Signal /port_map/inst/w(7 downto 6)(7) connects to top level /port_map/sw(7)\n"
                                  " 1 : Signal /port_map/sw(7)\n"
                                  "   1: Port /port_map/inst/w(7)\n"
                                  "     1 : Driver /port_map/inst/line__66\n"
                                  "Signal /port_map/inst/w(7 downto 6)(6) connects to top level /port_map/sw(6)\n"
                                  " 1 : Signal /port_map/sw(6)\n"
                                  "   1: Port /port_map/inst/w(6)\n"
                                  "     1 : Driver /port_map/inst/line__66\n"
                                  ">"),
              std::string::npos)
        << res.transcript;
    // Conversion functions on both sides of a port (ci => bit_to_int(sci),
    // int_to_bit(co) => sco) at 5 ns: sci is 1 since 4 ns, so ci is 7 (the
    // converted value, not the 3 it had), co is ci + 1 and sco is 1.
    EXPECT_NE(res.transcript.find("<Signal /port_map/inst/ci connects to top level /port_map/sci\n"
                                  " 1 : Signal /port_map/sci\n"
                                  "   1 : Driver /port_map/stimulus\n"
                                  "   <unavailable> : Conversion of /port_map/inst with inputs 1\n"
                                  "     7: Port /port_map/inst/ci\n"
                                  ">"),
              std::string::npos)
        << res.transcript;
    EXPECT_NE(res.transcript.find("< 1 : Signal /port_map/sco\n"
                                  "   <unavailable> : Conversion of /port_map/inst with inputs 8\n"
                                  "     8: Port /port_map/inst/co\n"
                                  "       8 : Driver /port_map/inst/line__69\n"
                                  ">"),
              std::string::npos)
        << res.transcript;
}

struct FailureTwin {
    const char *top;
    const char *value_text;   // what the fatal report must say of the value
};

class PortMapFailure : public testing::TestWithParam<FailureTwin> {
protected:
    tvrtest::TempDir dir{"portmapfailure"};
    void SetUp() override
    {
        ASSERT_TRUE(dir.made());
        assemble_design(dir);
    }
};

TEST_P(PortMapFailure, FailsWhereGhdlFails)
{
    const FailureTwin &twin = GetParam();
    RunSpec run;
    run.args = {"-c"};
    run.input = std::string("LoadDesign work.") + twin.top + "\ntvr_run 20 ns\nquit\n";
    run.watchdog_seconds = 60;
    Result res = run_tarok(dir, run);
    EXPECT_FALSE(res.timed_out);
    // GHDL's lines of this twin: its reports, then "<time> error <text>".
    std::vector<std::string> ghdl;
    std::istringstream gold(tvrtest::slurp(DESIGN + "/fail_gold.txt"));
    std::string prefix = std::string(twin.top) + " ";
    for (std::string line; std::getline(gold, line);)
        if (line.compare(0, prefix.size(), prefix) == 0)
            ghdl.push_back(line.substr(prefix.size()));
    ASSERT_GE(ghdl.size(), 2u);
    std::vector<std::string> got;
    std::istringstream in(normalised_reports((dir.path / "transcript.txt").string()));
    for (std::string line; std::getline(in, line);)
        got.push_back(line);
    ASSERT_EQ(got.size(), ghdl.size()) << res.transcript;
    for (size_t i = 0; i + 1 < ghdl.size(); i++)
        EXPECT_EQ(got[i], ghdl[i]);
    // The failure: a fatal report at GHDL's time, naming the value, and the
    // run ends there.
    const std::string &failure = ghdl.back();
    std::string time = failure.substr(0, failure.find(" error "));
    EXPECT_EQ(got.back().substr(0, time.size() + 7), time + " fatal ") << res.transcript;
    EXPECT_NE(got.back().find(twin.value_text), std::string::npos) << got.back();
    // The same statement: GHDL's text ends "at <file>:<line>", the kernel's
    // fatal line names the file and line of the statement that failed.
    size_t at = failure.rfind(" at ");
    ASSERT_NE(at, std::string::npos) << failure;
    std::string place = failure.substr(at + 4);
    size_t colon = place.rfind(':');
    ASSERT_NE(colon, std::string::npos) << failure;
    std::string fatal_line = "Fatal error at " + place.substr(0, colon) + " line " + place.substr(colon + 1);
    size_t found = res.transcript.find(fatal_line);
    ASSERT_NE(found, std::string::npos) << fatal_line << res.transcript;
    EXPECT_FALSE(isdigit((unsigned char)res.transcript[found + fatal_line.size()])) << res.transcript;
}

INSTANTIATE_TEST_SUITE_P(Twins, PortMapFailure,
                         testing::Values(FailureTwin{"fail_index", "Value 8 is out of range 0 to 7"},
                                         FailureTwin{"fail_range", "Value 9 for small is out of range 0 to 7"}),
                         [](const testing::TestParamInfo<FailureTwin> &i) { return std::string(i.param.top); });

// An actual of range 4 to 7 on a port of range 0 to 3, which GHDL refuses
// to elaborate. Collapsed, the port's range meets the actual's on the one
// record and the load fails; with -nocollapse the port has its own record,
// and its value 4 is reported once at the end of elaboration, naming the
// port's signal, without stopping the run.
TEST_F(PortMapFailure, PortRangeOfTheActualOutsideTheFormals)
{
    std::string gold = tvrtest::slurp(DESIGN + "/fail_gold.txt");
    ASSERT_NE(gold.find("fail_port load error "), std::string::npos) << gold;
    ASSERT_NE(gold.find("port \"n\""), std::string::npos) << gold;
    for (bool nocollapse : {false, true}) {
        SCOPED_TRACE(nocollapse ? "nocollapse" : "collapsed");
        RunSpec run;
        run.args = {"-c"};
        if (nocollapse)
            run.args.push_back("-nocollapse");
        run.input = "LoadDesign work.fail_port\nquit\n";
        run.watchdog_seconds = 60;
        Result res = run_tarok(dir, run);
        EXPECT_FALSE(res.timed_out);
        std::string reports = normalised_reports((dir.path / "transcript.txt").string());
        if (!nocollapse) {
            EXPECT_EQ(reports, "0 ns fatal Range of actual does not intersect with range of formal port n\n")
                << res.transcript;
            EXPECT_NE(res.transcript.find("while elaborating region: /fail_port/inst"), std::string::npos)
                << res.transcript;
            EXPECT_NE(res.transcript.find("# Error loading design"), std::string::npos) << res.transcript;
        } else {
            EXPECT_EQ(reports, "0 ns fatal Value 4 for n is out of range 0 to 3\n") << res.transcript;
            EXPECT_NE(res.transcript.find("Signal: /fail_port/inst/n"), std::string::npos) << res.transcript;
            EXPECT_EQ(res.transcript.find("# Error loading design"), std::string::npos) << res.transcript;
        }
    }
}

}  // namespace

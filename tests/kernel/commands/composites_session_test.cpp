// The kernel program's examine over the composites design of tests/regress,
// in a console session (tarok -c -do with the shell): elements, slices,
// record fields, fields of array elements, elements of an array of arrays,
// an extended identifier, the signals of two generate instances, process
// variables (an integer, a record's fields, an array's elements) at 10 ns,
// and the integer at 20 ns after a change, equal what the design's VHDL
// twin reports under GHDL (gold.txt beside it, made by ghdl_golden.sh), the
// quotes of character literals dropped on both sides.
#include "kernel/tarok/kit_design.h"
#include "kernel/tarok/tarok_run.h"

#include <sstream>

using namespace tarokrun;

namespace {

std::string unquoted(std::string s)
{
    std::string out;
    for (char c : s)
        if (c != '\'')
            out += c;
    return out;
}

TEST(CompositesSession, ExaminedValuesEqualTheTwinsReports)
{
    tvrtest::TempDir dir{"composites"};
    ASSERT_TRUE(dir.made());
    std::string lib = dir.str() + "/lib";
    assemble_units({{lib + "/std", TVR_SOURCE_DIR "/tests/kit/units/std_standard.s"},
                    {lib + "/work", TVR_SOURCE_DIR "/tests/regress/composites/composites.s"}});
    ASSERT_FALSE(HasFatalFailure());
    tvrtest::spit(dir.path / "sorvan.ini", KIT_SORVAN_INI);
    const std::string gold_path = TVR_SOURCE_DIR "/tests/regress/composites/gold.txt";
    RunSpec run;
    run.args = {"-c", "-do", TVR_SOURCE_DIR "/tests/kernel/commands/scripts/composites.do", "work.composites"};
    run.env["COMPOSITES_GOLD"] = gold_path;
    run.env["DEBUG_PALWIN_EXE"] = PALWIN_EXE;
    run.env["TAVREL_TCL"] = TVR_BUILD_TCL;
    run.watchdog_seconds = 60;
    Result res = run_tarok(dir, run);
    EXPECT_EQ(res.code, 0) << res.err << res.out;

    std::string expected, shown;
    std::istringstream gold(tvrtest::slurp(gold_path));
    for (std::string line; std::getline(gold, line);)
        expected += unquoted(line) + "\n";
    std::istringstream out(res.out);
    for (std::string line; std::getline(out, line);)
        if (line.rfind("examined: ", 0) == 0)
            shown += unquoted(line.substr(10)) + "\n";
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(shown, expected);
    EXPECT_NE(res.out.find("find: /composites/v8|/composites/up|/composites/r|/composites/ra|"
                           "/composites/m|/composites/small|/composites/colour|/composites/\\odd Name\\\n"),
              std::string::npos)
        << res.out;
    EXPECT_NE(res.out.find("recursive: /composites/g__0/s /composites/g__1/s\n"), std::string::npos) << res.out;
    EXPECT_NE(res.out.find("describe:   Record|    field f =>|      Scalar (-2147483648 to 2147483647)|"
                           "    field g =>|      Enum: ('0','1')|\n"),
              std::string::npos)
        << res.out;
    for (const char *line : {"glob: {/composites/v8 10100101} {/composites/up 0110}\n",
                             "radix: A5 00000000000000000000000000000101 51 42\n", "filters: 8 [] [] [] []\n",
                             "env: /composites/g__1 11 1\n", "env: /composites 5\n"})
        EXPECT_NE(res.out.find(line), std::string::npos) << line << res.out;
    EXPECT_NE(res.out.find("drivers: < 11 : Signal /composites/ra(1)\n 1 : Signal /composites/ra(1)\n> 1 "
                           "/composites/worker/n is not a Signal, Net or Port\n"),
              std::string::npos)
        << res.out;
    EXPECT_NE(res.out.find("force: 1 Value 9 is out of range 0 to 7. | 1 can't force an entire record\n"),
              std::string::npos)
        << res.out;
    EXPECT_NE(res.out.find("block: [] 1 10\n"),
              std::string::npos)
        << res.out;
}

}  // namespace

namespace {

// Examining between runs changes nothing of the run: the rising design
// run in ten steps with examines and finds of its signals between them
// reports what its VHDL twin reports under GHDL.
TEST(RisingSession, ExaminingBetweenRunsLeavesTheReportsEqual)
{
    tvrtest::TempDir dir{"risingsession"};
    ASSERT_TRUE(dir.made());
    std::string lib = dir.str() + "/lib";
    assemble_units({{lib + "/std", TVR_SOURCE_DIR "/tests/kit/units/std_standard.s"},
                    {lib + "/work", TVR_SOURCE_DIR "/tests/regress/rising/rising.s"}});
    ASSERT_FALSE(HasFatalFailure());
    tvrtest::spit(dir.path / "sorvan.ini", KIT_SORVAN_INI);
    RunSpec run;
    run.args = {"-c"};
    run.input = "LoadDesign work.rising\n"
                "for {set i 0} {$i < 10} {incr i} {\n"
                "  lappend seen [tvr_examine clk q -name *] [tvr_find *]\n"
                "  tvr_run 10 ns\n"
                "}\n"
                "puts \"last: [tvr_examine clk q]\"\n"
                "quit\n";
    run.watchdog_seconds = 60;
    Result res = run_tarok(dir, run);
    EXPECT_EQ(res.code, 0) << res.err;
    std::string gold = tvrtest::slurp(TVR_SOURCE_DIR "/tests/regress/rising/gold.txt");
    ASSERT_FALSE(gold.empty());
    EXPECT_EQ(normalised_reports((dir.path / "transcript.txt").string()), gold) << res.transcript;
    // At 100 ns the clock is '1' again and the register holds '1'.
    EXPECT_NE(res.transcript.find("last: 1 1\n"), std::string::npos) << res.transcript;
}

// The kernel program's LoadDesign takes options and argument files: -quiet
// from a file leaves the loading lines out, an unknown option refuses the
// load with error code 2 and the design closed.
TEST(LoadDesignSession, TheLoadTakesOptionsAndArgumentFiles)
{
    tvrtest::TempDir dir{"loadwords"};
    ASSERT_TRUE(dir.made());
    std::string lib = dir.str() + "/lib";
    assemble_units({{lib + "/std", TVR_SOURCE_DIR "/tests/kit/units/std_standard.s"},
                    {lib + "/work", TVR_SOURCE_DIR "/tests/regress/rising/rising.s"}});
    ASSERT_FALSE(HasFatalFailure());
    tvrtest::spit(dir.path / "sorvan.ini", KIT_SORVAN_INI);
    tvrtest::spit(dir.path / "load.f", "-quiet\nwork.rising\n");
    RunSpec run;
    run.args = {"-c"};
    run.input = "LoadDesign -f " + (dir.path / "load.f").string() +
                "\n"
                "puts \"loaded: [tvr_find clk]\"\n"
                "if {[catch {LoadDesign -bogus work.rising} m]} {puts \"refused: $m\"}\n"
                "puts \"code: [GetErrorCode] find: [tvr_find clk]\"\n"
                "quit\n";
    run.watchdog_seconds = 60;
    Result res = run_tarok(dir, run);
    EXPECT_NE(res.transcript.find("loaded: /rising/clk\n"), std::string::npos) << res.transcript;
    EXPECT_EQ(res.transcript.find("# Loading"), std::string::npos) << res.transcript;
    EXPECT_NE(res.transcript.find("TAROK: unknown option: -bogus\n"), std::string::npos) << res.transcript;
    EXPECT_NE(res.transcript.find("refused: Error loading design\n"), std::string::npos) << res.transcript;
    EXPECT_NE(res.transcript.find("code: 2 find: \n"), std::string::npos) << res.transcript;
}

}  // namespace

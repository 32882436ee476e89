// SDF annotation of Verilog cells through the kernel program: the cells of
// tests/regress/vl_sdf_cell (module unit 100 ps) take delays and limits
// from -sdfmin/-sdftyp/-sdfmax files; the macro samples the outputs every
// 100 ps and prints each change ("<ps> <y> <z> <w> <o2>"). The selectors' times
// are Icarus Verilog's run of the twin with the same delays
// (icarus_gold.sh); the other cases are the annotation rules worked by hand.
#include "kit_design.h"
#include "tarok_run.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

using namespace tarokrun;

namespace {

#define CELL_DIR TVR_SOURCE_DIR "/tests/regress/vl_sdf_cell"

struct SdfVerilogCell : testing::Test {
    tvrtest::TempDir dir{"sdfvl"};

    void SetUp() override
    {
        ASSERT_TRUE(dir.made());
        std::string lib = dir.str() + "/lib/work";
        assemble_units({{lib, CELL_DIR "/top.s"},
                        {lib, CELL_DIR "/scell.s"},
                        {lib, CELL_DIR "/gcell.s"},
                        {lib, CELL_DIR "/wrap.s"},
                        {lib, CELL_DIR "/hole.s"},
                        {lib, CELL_DIR "/outer.s"}});
        tvrtest::spit(dir.path / "sorvan.ini", "[library]\nwork = lib/work\n");
        tvrtest::spit(dir.path / "run.do", "set last \"\"\n"
                                           "for {set i 1} {$i <= 1010} {incr i} {\n"
                                           "  run 100 ps\n"
                                           "  set v \"[examine y] [examine z] [examine w] [examine o2]\"\n"
                                           "  if {$v ne $last} { puts \"[expr {$i * 100}] $v\"; set last $v }\n"
                                           "}\nquit -f\n");
    }

    Result run(const std::vector<std::string> &options)
    {
        RunSpec request;
        request.args = {"-c", "-do", "run.do"};
        request.args.insert(request.args.end(), options.begin(), options.end());
        request.args.push_back("work.top");
        request.env["DEBUG_PALWIN_EXE"] = PALWIN_EXE;
        request.env["TAVREL_TCL"] = TVR_BUILD_TCL;
        request.watchdog_seconds = 120;
        return run_tarok(dir, request);
    }

    // The change lines after the first sample.
    static std::string changes(const std::string &out)
    {
        std::string kept;
        std::istringstream in(out);
        bool first = true;
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line.find_first_not_of("0123456789") == 0 || line.find(" St") == std::string::npos)
                continue;
            if (first) {
                first = false;
                continue;
            }
            kept += line + "\n";
        }
        return kept;
    }

    // The time (ps) of the first change after `after` that makes column
    // col (0 y, 1 z, 2 w, 3 o2) equal value; -1 when none.
    static long change_time(const std::string &out, int col, const char *value, long after)
    {
        std::istringstream in(changes(out));
        std::string prev;
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            long t = 0;
            std::string v[4];
            words >> t >> v[0] >> v[1] >> v[2] >> v[3];
            if (t > after && v[col] == value && v[col] != prev)
                return t;
            prev = v[col];
        }
        return -1;
    }

    std::string sdf(const char *name, const std::string &cells, const char *timescale = "1ns")
    {
        std::string text = std::string("(DELAYFILE (SDFVERSION \"3.0\") (TIMESCALE ") + timescale + ")\n" + cells + ")\n";
        tvrtest::spit(dir.path / name, text);
        return name;
    }

    static std::string cell(const char *type, const char *instance, const std::string &body)
    {
        return std::string(" (CELL (CELLTYPE \"") + type + "\") (INSTANCE " + instance + ")\n  " + body + ")\n";
    }
};

// Each selector's delays, rescaled from the file's 1 ns into the cells'
// 100 ps, give the output change times Icarus gives on the twin.
TEST_F(SdfVerilogCell, EachSelectorGivesIcarusTimes)
{
    tvrtest::spit(dir.path / "cell.sdf", tvrtest::slurp(CELL_DIR "/cell.sdf"));
    const char *const selectors[3][2] = {{"-sdfmin", "min"}, {"-sdftyp", "typ"}, {"-sdfmax", "max"}};
    for (auto &s : selectors) {
        Result res = run({s[0], "/top=cell.sdf"});
        ASSERT_FALSE(res.timed_out);
        EXPECT_EQ(res.code, 0) << res.err << res.out;
        EXPECT_EQ(res.out.find("ERROR"), std::string::npos) << res.out;
        EXPECT_EQ(changes(res.out), tvrtest::slurp(std::string(CELL_DIR "/gold.") + s[1] + ".txt"))
            << s[0] << "\n" << res.out;
    }
}

// The rules worked by hand: a changes at 10 ns (y), b at 10 and 90 ns (z,
// en is 1 until 80 ns), c at 10 ns (w). Before annotation y rises after
// 1 ns, z after 3 ns (4 ns by its ifnone path), w after two gates of
// 100 ps.
TEST_F(SdfVerilogCell, AnnotatesByTheRules)
{
    struct Row {
        const char *what;
        std::string cells;
        const char *timescale;
        int col;
        long after;
        long expected;   // ps
    } rows[] = {
        {"a 1 ps file is rescaled into the 100 ps unit", cell("scell", "u", "(DELAY (ABSOLUTE (IOPATH a y (2500))))"),
         "1ps", 0, 10000, 12500},
        {"INCREMENT adds to the path's delay", cell("scell", "u", "(DELAY (INCREMENT (IOPATH a y (1.5))))"), "1ns", 0,
         10000, 12500},
        {"an absent rise value keeps the path's", cell("scell", "u", "(DELAY (ABSOLUTE (IOPATH a y () (7))))"), "1ns",
         0, 10000, 11000},
        {"COND en takes the conditional path",
         cell("scell", "u", "(DELAY (ABSOLUTE (COND en (IOPATH b z (6))) (CONDELSE (IOPATH b z (8)))))"), "1ns", 1,
         10000, 16000},
        {"CONDELSE takes the ifnone path",
         cell("scell", "u", "(DELAY (ABSOLUTE (COND en (IOPATH b z (6))) (CONDELSE (IOPATH b z (8)))))"), "1ns", 1,
         80000, 98000},
        {"an IOPATH without COND takes both", cell("scell", "u", "(DELAY (ABSOLUTE (IOPATH b z (2))))"), "1ns", 1,
         80000, 92000},
        {"a cell without paths: the driving primitive", cell("gcell", "g", "(DELAY (ABSOLUTE (IOPATH c w (0.5))))"),
         "1ns", 2, 10000, 10600},
        {"DEVICE on a cell without paths: every primitive", cell("gcell", "g", "(DELAY (ABSOLUTE (DEVICE (0.4))))"),
         "1ns", 2, 10000, 10800},
        {"a primitive cell instance", cell("buf", "g.g1", "(DELAY (ABSOLUTE (DEVICE (0.4))))"), "1ns", 2, 10000, 10500},
        {"a wildcard cell by its CELLTYPE", cell("gcell", "*", "(DELAY (ABSOLUTE (DEVICE w (0.3))))"), "1ns", 2, 10000,
         10400},
        {"the cell path from the top", cell("top", "", "(DELAY (ABSOLUTE (IOPATH u.a u.y (4))))"), "1ns", 0, 10000,
         14000},
        {"an edge the path does not have leaves it",
         cell("scell", "u", "(DELAY (ABSOLUTE (IOPATH (negedge a) y (4)) (IOPATH (posedge a) y (3))))"), "1ns", 0,
         10000, 13000},
        {"an output port driven by a cell below: its drivers get the INTERCONNECT",
         cell("top", "", "(DELAY (ABSOLUTE (INTERCONNECT x.gi.w x.o (0.6))))"), "1ns", 3, 10000, 10800},
    };
    for (const Row &r : rows) {
        sdf("r.sdf", r.cells, r.timescale);
        Result res = run({"-sdftyp", "/top=r.sdf"});
        ASSERT_FALSE(res.timed_out);
        EXPECT_EQ(res.out.find("ERROR"), std::string::npos) << r.what << "\n" << res.out;
        EXPECT_EQ(change_time(res.out, r.col, "St1", r.after), r.expected) << r.what << "\n" << res.out;
    }
}

// d changes 2 ns before the clock edge at 50 ns and 1 ns after the one at
// 70 ns; the cell's $setuphold has limits 1 ns and 1 ns.
TEST_F(SdfVerilogCell, TimingChecksTakeTheAnnotatedLimits)
{
    struct Row {
        const char *what;
        std::string check;
        std::vector<std::string> present, absent;
    } rows[] = {
        {"no file: no violation", "", {}, {"$setup(", "$hold("}},
        {"SETUPHOLD sets both limits",
         "(SETUPHOLD d (posedge clk) (3) (2))",
         {"$setup( d:48 ns, posedge clk:50 ns, 3 ns );", "$hold( posedge clk:70 ns, d:71 ns, 2 ns );"},
         {}},
        {"SETUP changes only the setup limit", "(SETUP d (posedge clk) (3))", {"$setup( d:48 ns, posedge clk:50 ns, 3 ns );"},
         {"$hold("}},
        {"an empty HOLD keeps the hold limit", "(HOLD d (posedge clk) ())", {}, {"$setup(", "$hold("}},
        {"HOLD changes only the hold limit", "(HOLD d (posedge clk) (1.5))", {"$hold( posedge clk:70 ns, d:71 ns, 1500 ps );"},
         {"$setup("}},
        {"COND en==1'b1 takes the check conditioned with mask 14", "(SETUP d (COND en==1'b1 (posedge clk)) (4))",
         {"$setup( d:48 ns, posedge clk &&& (en == 1):50 ns, 4 ns );"},
         {"posedge clk &&& en:50 ns", "posedge clk:50 ns"}},
        {"COND en takes the check conditioned with mask 2", "(SETUP d (COND en (posedge clk)) (4))",
         {"$setup( d:48 ns, posedge clk &&& en:50 ns, 4 ns );"},
         {"(en == 1):50 ns", "posedge clk:50 ns"}},
        {"a negedge reference does not match", "(SETUP d (negedge clk) (3))",
         {"Failed to find matching specify timing constraint"}, {"$setup("}},
    };
    for (const Row &r : rows) {
        std::vector<std::string> options;
        if (!r.check.empty()) {
            sdf("t.sdf", cell("scell", "u", "(TIMINGCHECK " + r.check + ")"));
            options = {"-sdftyp", "/top=t.sdf"};
        }
        Result res = run(options);
        ASSERT_FALSE(res.timed_out);
        for (const std::string &text : r.present)
            EXPECT_NE(res.out.find(text), std::string::npos) << r.what << ": " << text << "\n" << res.out;
        for (const std::string &text : r.absent)
            EXPECT_EQ(res.out.find(text), std::string::npos) << r.what << ": " << text << "\n" << res.out;
    }
    // +notimingchecks leaves the checks alone and says nothing of them.
    sdf("t.sdf", cell("scell", "u", "(TIMINGCHECK (SETUP d (negedge clk) (3)))"));
    Result res = run({"+notimingchecks", "-sdftyp", "/top=t.sdf"});
    EXPECT_EQ(res.out.find("timing constraint"), std::string::npos) << res.out;
}

// Every message of the annotator with the construct that triggers it.
TEST_F(SdfVerilogCell, ReportsWhatItCannotAnnotate)
{
    struct Row {
        const char *what;
        std::string cells;
        const char *request;
        std::vector<std::string> lines;
    } rows[] = {
        {"CELLTYPE of another module", cell("gcell", "u", "(DELAY (ABSOLUTE (IOPATH a y (1))))"), "/top",
         {"ERROR: r.sdf(2): CELLTYPE name does not match module name"}},
        {"a net that is no port", cell("gcell", "g", "(DELAY (ABSOLUTE (PORT m (1))))"), "/top",
         {"Object 'm' is not a port"}},
        {"a port that does not exist", cell("scell", "u", "(DELAY (ABSOLUTE (IOPATH nosuch y (1))))"), "/top",
         {"Failed to find port 'nosuch'"}},
        {"a bit-select on a scalar port", cell("scell", "u", "(DELAY (ABSOLUTE (IOPATH a[0] y (1))))"), "/top",
         {"Illegal bit-select on scalar port 'a'"}},
        {"a part-select on a scalar port", cell("scell", "u", "(DELAY (ABSOLUTE (IOPATH a[1:0] y (1))))"), "/top",
         {"Illegal part-select on scalar port 'a'"}},
        {"ports of two modules", cell("top", "", "(DELAY (ABSOLUTE (IOPATH u.a g.w (1))))"), "/top",
         {"Ports do not reside in the same module"}},
        {"no path and no driver", cell("gcell", "g", "(DELAY (ABSOLUTE (IOPATH w c (1))))"), "/top",
         {"Nothing to annotate IOPATH to in module"}},
        {"paths, none between the ports", cell("scell", "u", "(DELAY (ABSOLUTE (IOPATH en y (1))))"), "/top",
         {"Failed to find matching specify module path"}},
        {"a COND no path has", cell("scell", "u", "(DELAY (ABSOLUTE (COND a (IOPATH b z (1)))))"), "/top",
         {"Failed to find matching specify module path"}},
        {"NETDELAY", cell("scell", "u", "(DELAY (ABSOLUTE (NETDELAY a (1))))"), "/top",
         {"WARNING: r.sdf(3): NETDELAY is not supported"}},
        {"INTERCONNECT into an output", cell("top", "", "(DELAY (ABSOLUTE (INTERCONNECT u.a g.w (1))))"), "/top",
         {"Invalid ports for INTERCONNECT"}},
        {"more values than a primitive takes", cell("gcell", "g", "(DELAY (ABSOLUTE (IOPATH c w (1) (2) (3))))"),
         "/top", {"WARNING: r.sdf(3): Expected no more than 2 values, ignoring the extra values"}},
        {"a request for an instance that does not exist", cell("scell", "u", ""), "/nope",
         {"The design does not have an instance named '/nope'."}},
        {"a part-select against the port's range", cell("scell", "u", "(DELAY (ABSOLUTE (IOPATH vi[0:1] vo (1))))"),
         "/top", {"Bounds of part-select into port 'vi' are reversed"}},
        {"a bit-select outside the port's range", cell("scell", "u", "(DELAY (ABSOLUTE (IOPATH vi[2] vo (1))))"),
         "/top", {"Out of bounds bit-select on port 'vi'"}},
        {"an edge the path does not have", cell("scell", "u", "(DELAY (ABSOLUTE (IOPATH (negedge clk) q (1))))"),
         "/top", {"Failed to find matching specify module path"}},
        {"a zero INTERCONNECT into an output: nothing",
         cell("top", "", "(DELAY (ABSOLUTE (INTERCONNECT x.gi.w x.o (0))))"), "/top", {}},
        {"a request path that names a net", cell("scell", "u", ""), "/top/u/a",
         {"The design does not have an instance named '/top/u/a'."}},
        {"CELLTYPE of another primitive", cell("and", "g.g0", "(DELAY (ABSOLUTE (DEVICE (1))))"), "/top",
         {"ERROR: r.sdf(2): CELLTYPE name does not match primitive name"}},
        {"DEVICE on a cell with neither paths nor primitives", cell("wrap", "x", "(DELAY (ABSOLUTE (DEVICE (1))))"),
         "/top", {"ERROR: r.sdf(3): Nothing to annotate DEVICE to in module"}},
        {"an INTERCONNECT into an output from a cell below warns of its drivers",
         cell("top", "", "(DELAY (ABSOLUTE (INTERCONNECT x.gi.w x.o (0.6))))"), "/top",
         {"WARNING: r.sdf(3): Annotating cell drivers of INTERCONNECT source port"}},
        {"a source cell below with nothing driving the port",
         cell("top", "", "(DELAY (ABSOLUTE (INTERCONNECT hx.h.o hx.o (0.6))))"), "/top",
         {"WARNING: r.sdf(3): Annotating cell drivers of INTERCONNECT source port",
          "ERROR: r.sdf(3): Failed to find cell drivers of INTERCONNECT source port"}},
    };
    for (const Row &r : rows) {
        sdf("r.sdf", r.cells);
        Result res = run({"-sdftyp", std::string(r.request) + "=r.sdf"});
        ASSERT_FALSE(res.timed_out);
        for (const std::string &line : r.lines)
            EXPECT_NE(res.out.find(line), std::string::npos) << r.what << ": " << line << "\n" << res.out;
        if (r.lines.empty()) {
            EXPECT_EQ(res.out.find("INTERCONNECT"), std::string::npos) << r.what << "\n" << res.out;
        }
    }
}

// Five missing instances end the reports; the summary says how many and
// where the paths would fit.
TEST_F(SdfVerilogCell, MissingInstancesAreCutAfterFive)
{
    std::string cells;
    for (int i = 0; i < 7; i++)
        cells += cell("scell", ("x" + std::to_string(i)).c_str(), "(DELAY (ABSOLUTE (IOPATH a y (1))))");
    sdf("m.sdf", cells);
    Result res = run({"-sdftyp", "/top=m.sdf"});
    ASSERT_FALSE(res.timed_out);
    for (int i = 0; i < 5; i++)
        EXPECT_NE(res.out.find("Failed to find INSTANCE 'top/x" + std::to_string(i) + "'"), std::string::npos)
            << res.out;
    EXPECT_EQ(res.out.find("Failed to find INSTANCE 'top/x5'"), std::string::npos) << res.out;
    EXPECT_NE(res.out.find("This file is probably applied to the wrong instance."), std::string::npos) << res.out;
    EXPECT_NE(res.out.find("Ignoring subsequent missing instances from this file."), std::string::npos) << res.out;
    EXPECT_NE(res.out.find("Failed to find any of the 7 instances from this file."), std::string::npos) << res.out;
    EXPECT_NE(res.out.find("The file is probably intended for a lower-level instance, not the top-level."),
              std::string::npos)
        << res.out;

    // One instance found among six: the counts of both.
    std::string under;
    for (int i = 0; i < 5; i++)
        under += " (CELL (CELLTYPE \"scell\") (INSTANCE u.nope" + std::to_string(i) + "))\n";
    sdf("m.sdf", cell("scell", "u", "") + under);
    res = run({"-sdftyp", "/top=m.sdf"});
    EXPECT_NE(res.out.find("Failed to find 5 out of the 6 instances from this file."), std::string::npos) << res.out;
    EXPECT_NE(res.out.find("The file is probably intended for a lower-level instance, not the top-level."),
              std::string::npos)
        << res.out;
    EXPECT_EQ(res.out.find("Try instance"), std::string::npos) << res.out;

    // Every path is found under x, none from the top: x is offered.
    std::string inner;
    for (int i = 0; i < 5; i++)
        inner += cell("gcell", "gi", "(DELAY (ABSOLUTE (DEVICE (1))))");
    sdf("m.sdf", inner);
    res = run({"-sdftyp", "/top=m.sdf"});
    EXPECT_NE(res.out.find("Failed to find any of the 5 instances from this file."), std::string::npos) << res.out;
    EXPECT_NE(res.out.find("WARNING: m.sdf: Try instance 'top.x' - it contains all instance paths from this file."),
              std::string::npos)
        << res.out;
    EXPECT_EQ(res.out.find("The file is probably intended"), std::string::npos) << res.out;
}

// -sdfnoerror turns errors into warnings, -sdfnowarn silences warnings:
// one file with an error and a warning under the four settings.
TEST_F(SdfVerilogCell, ErrorAndWarningSwitches)
{
    sdf("s.sdf", cell("scell", "u", "(DELAY (ABSOLUTE (IOPATH nosuch y (1)) (NETDELAY a (1))))"));
    struct Row {
        std::vector<std::string> switches;
        const char *error_as;   // null: not shown
        bool warning_shown;
    } rows[] = {
        {{}, "ERROR: s.sdf(3): Failed to find port 'nosuch'", true},
        {{"-sdfnoerror"}, "WARNING: s.sdf(3): Failed to find port 'nosuch'", true},
        {{"-sdfnowarn"}, "ERROR: s.sdf(3): Failed to find port 'nosuch'", false},
        {{"-sdfnoerror", "-sdfnowarn"}, nullptr, false},
    };
    for (const Row &r : rows) {
        std::vector<std::string> options = r.switches;
        options.push_back("-sdftyp");
        options.push_back("/top=s.sdf");
        Result res = run(options);
        ASSERT_FALSE(res.timed_out);
        if (r.error_as)
            EXPECT_NE(res.out.find(r.error_as), std::string::npos) << res.out;
        else
            EXPECT_EQ(res.out.find("Failed to find port"), std::string::npos) << res.out;
        EXPECT_EQ(res.out.find("NETDELAY is not supported") != std::string::npos, r.warning_shown) << res.out;
    }
}

// +sdf_verbose: the file's banner, the instance and the summary counts (the
// SETUPHOLD reaches the $setuphold and both $setup checks).
TEST_F(SdfVerilogCell, VerboseSummaryCountsWhatWasWritten)
{
    sdf("v.sdf", cell("scell", "u",
                      "(DELAY (ABSOLUTE (IOPATH a y (1)) (IOPATH b z (2)))) (TIMINGCHECK (SETUPHOLD d (posedge clk) (1) (1)))") +
                     cell("gcell", "g", "(DELAY (ABSOLUTE (DEVICE (1))))"));
    Result res = run({"+sdf_verbose", "-sdftyp", "/top=v.sdf"});
    ASSERT_FALSE(res.timed_out);
    for (const char *line : {"# Applying SDF file \"v.sdf\" to instance \"top\".",
                             "#     Cell instances     =          2", "#     Module path delays =          3",
                             "#     Timing checks      =          3", "#     Primitive delays   =          2"})
        EXPECT_NE(res.out.find(line), std::string::npos) << line << "\n" << res.out;
    EXPECT_EQ(res.out.find("Scalar MIPDs"), std::string::npos) << res.out;
}

}  // namespace

namespace {

#define TASK_DIR TVR_SOURCE_DIR "/tests/regress/vl_sdf_task"

// $sdf_annotate in the design of tests/regress/vl_sdf_task: the first call
// reads the minimum values times 3 (maximum selection, 1:2:3,
// FROM_MINIMUM); the run-time refusals; the unsupported arguments; the
// last call's file failing to read, to parse or to annotate.
struct SdfAnnotateTask : testing::Test {
    tvrtest::TempDir dir{"sdftask"};

    void SetUp() override
    {
        ASSERT_TRUE(dir.made());
        std::string lib = dir.str() + "/lib/work";
        assemble_units({{lib, TASK_DIR "/top.s"}, {lib, TASK_DIR "/scell.s"}, {lib, TASK_DIR "/gcell.s"}});
        tvrtest::spit(dir.path / "sorvan.ini", "[library]\nwork = lib/work\n");
        tvrtest::spit(dir.path / "task.sdf", "(DELAYFILE (TIMESCALE 1ns)\n (CELL (CELLTYPE \"scell\") (INSTANCE)\n"
                                             "  (DELAY (ABSOLUTE (IOPATH a y (1:2:3) (4:5:6))))))\n");
        tvrtest::spit(dir.path / "run.do", "set last \"\"\n"
                                           "for {set i 1} {$i <= 1000} {incr i} {\n"
                                           "  run 100 ps\n"
                                           "  set v [examine y]\n"
                                           "  if {$v ne $last} { puts \"[expr {$i * 100}] $v\"; set last $v }\n"
                                           "}\nquit -f\n");
    }

    Result run()
    {
        RunSpec request;
        request.args = {"-c", "-do", "run.do", "work.top"};
        request.env["DEBUG_PALWIN_EXE"] = PALWIN_EXE;
        request.env["TAVREL_TCL"] = TVR_BUILD_TCL;
        request.watchdog_seconds = 120;
        return run_tarok(dir, request);
    }
};

TEST_F(SdfAnnotateTask, ArgumentsSelectScaleAndRefuse)
{
    tvrtest::spit(dir.path / "last.sdf", "(DELAYFILE (CELL (CELLTYPE \"top\") (INSTANCE)))\n");
    Result res = run();
    ASSERT_FALSE(res.timed_out);
    for (const char *line :
         {"13000 St1", "42000 St0",
          "$sdf_annotate 5th argument must be \"MINIMUM\", \"TYPICAL\", \"MAXIMUM\", or \"TOOL_CONTROL\"",
          "$sdf_annotate 6th argument must be the scale_factors in the format <min_mult>:<typ_mult>:<max_mult>",
          "$sdf_annotate 6th argument (scale_factors) must not contain negative multipliers",
          "$sdf_annotate 7th argument must be the scale type: \"FROM_MINIMUM\", \"FROM_TYPICAL\", \"FROM_MAXIMUM\", "
          "or \"FROM_MTM\"",
          "$sdf_annotate 2nd argument is not a module instance", "3rd argument (configuration file) is not supported",
          "4th argument (log file) is not supported"})
        EXPECT_NE(res.out.find(line), std::string::npos) << line << "\n" << res.out;
    // The refused calls annotate nothing: y keeps the first call's delays.
    EXPECT_EQ(res.out.find("Failed to"), std::string::npos) << res.out;
}

TEST_F(SdfAnnotateTask, FailedFilesSayWhy)
{
    struct Row {
        const char *what;
        const char *file;   // null: no file
        const char *message;
    } rows[] = {
        {"no file", nullptr, "Failed to parse SDF file 'last.sdf'."},
        {"a syntax error", "(DELAYFILE (CELL (CELLTYPE \"scell\") (INSTANCE) (DELAY\n", "Failed to parse SDF file 'last.sdf'."},
        {"an instance not found", "(DELAYFILE (CELL (CELLTYPE \"scell\") (INSTANCE nope)))\n",
         "Failed to annotate from SDF file 'last.sdf'."},
        {"a construct refused", "(DELAYFILE (CELL (CELLTYPE \"scell\") (INSTANCE u) (DELAY (ABSOLUTE (IOPATH nosuch y (1))))))\n",
         "Failed to annotate from SDF file 'last.sdf'."},
    };
    for (const Row &r : rows) {
        std::filesystem::remove(dir.path / "last.sdf");
        if (r.file)
            tvrtest::spit(dir.path / "last.sdf", r.file);
        Result res = run();
        ASSERT_FALSE(res.timed_out);
        EXPECT_NE(res.out.find(std::string("** Fatal: ") + r.message), std::string::npos) << r.what << "\n" << res.out;
    }
}

// tests/regress/vl_sdf_tool: a call naming TOOL_CONTROL (into u) and one
// without a fifth argument (into v) read the triple the kernel's delay
// selection names. y and y2 follow a (0 from the start, rising at 10 ns,
// falling at 30 ns) after the file's IOPATH a y (1:2:3) (4:5:6), in ns.
TEST(SdfAnnotateToolControl, TheKernelsDelaySelectionChooses)
{
    tvrtest::TempDir dir{"sdftool"};
    ASSERT_TRUE(dir.made());
    std::string lib = dir.str() + "/lib/work";
    assemble_units({{lib, TVR_SOURCE_DIR "/tests/regress/vl_sdf_tool/top.s"},
                    {lib, TVR_SOURCE_DIR "/tests/regress/vl_sdf_tool/scell.s"}});
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    tvrtest::spit(dir.path / "sorvan.ini", "[library]\nwork = lib/work\n");
    tvrtest::spit(dir.path / "task.sdf", "(DELAYFILE (TIMESCALE 1ns)\n (CELL (CELLTYPE \"scell\") (INSTANCE)\n"
                                         "  (DELAY (ABSOLUTE (IOPATH a y (1:2:3) (4:5:6))))))\n");
    tvrtest::spit(dir.path / "run.do", "set last \"\"\n"
                                       "for {set i 1} {$i <= 400} {incr i} {\n"
                                       "  run 100 ps\n"
                                       "  set v \"[examine y] [examine y2]\"\n"
                                       "  if {$v ne $last} { puts \"[expr {$i * 100}] $v\"; set last $v }\n"
                                       "}\nquit -f\n");
    struct Row {
        const char *option;   // null: none
        const char *changes;
    } rows[] = {
        {nullptr, "5000 St0 St0\n12000 St1 St1\n35000 St0 St0\n"},
        {"+typdelays", "5000 St0 St0\n12000 St1 St1\n35000 St0 St0\n"},
        {"+mindelays", "4000 St0 St0\n11000 St1 St1\n34000 St0 St0\n"},
        {"+maxdelays", "6000 St0 St0\n13000 St1 St1\n36000 St0 St0\n"},
    };
    for (const Row &r : rows) {
        RunSpec request;
        request.args = {"-c", "-do", "run.do"};
        if (r.option)
            request.args.push_back(r.option);
        request.args.push_back("work.top");
        request.env["DEBUG_PALWIN_EXE"] = PALWIN_EXE;
        request.env["TAVREL_TCL"] = TVR_BUILD_TCL;
        request.watchdog_seconds = 120;
        Result res = run_tarok(dir, request);
        ASSERT_FALSE(res.timed_out);
        EXPECT_EQ(res.code, 0) << res.err << res.out;
        EXPECT_EQ(res.out.find("argument"), std::string::npos) << res.out;
        // The lines after the first sample (both outputs x until the fall delay).
        std::string changes;
        std::istringstream in(res.out);
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && isdigit((unsigned char)line[0]) && line.find(" St") != std::string::npos &&
                line.rfind("100 ", 0) != 0)
                changes += line + "\n";
        EXPECT_EQ(changes, r.changes) << (r.option ? r.option : "no option") << "\n" << res.out;
    }
}

}  // namespace

namespace {

// PORT and INTERCONNECT give the destination port a module input port
// delay (rise, fall, turn-off in the unit of its module) through the acc
// delay routines of ports; c changes at 10 ns, w follows after the MIPD
// and two gates of 100 ps. Skipped while the acc routines refuse ports.
TEST_F(SdfVerilogCell, PortsTakeInputPortDelays)
{
    struct Row {
        const char *what;
        std::string cells;
        const char *timescale;
        long expected;
    } rows[] = {
        {"PORT on the cell's input", cell("gcell", "g", "(DELAY (ABSOLUTE (PORT c (0.3))))"), "1ns", 10500},
        {"INTERCONNECT into an input, rescaled", cell("top", "", "(DELAY (ABSOLUTE (INTERCONNECT u.y g.c (500))))"),
         "1ps", 10700},
        {"INCREMENT adds to the port's delay",
         cell("gcell", "g", "(DELAY (ABSOLUTE (PORT c (0.3))) (INCREMENT (PORT c (0.2))))"), "1ns", 10700},
    };
    for (const Row &r : rows) {
        sdf("p.sdf", r.cells, r.timescale);
        Result res = run({"+sdf_verbose", "-sdftyp", "/top=p.sdf"});
        ASSERT_FALSE(res.timed_out);
        if (res.out.find("delays of a accPort: routine not built") != std::string::npos)
            GTEST_SKIP() << "the acc routines do not write port delays yet:\n" << res.out;
        EXPECT_EQ(res.out.find("ERROR"), std::string::npos) << r.what << "\n" << res.out;
        EXPECT_NE(res.out.find("#     Scalar MIPDs       ="), std::string::npos) << r.what << "\n" << res.out;
        EXPECT_EQ(change_time(res.out, 2, "St1", 10000), r.expected) << r.what << "\n" << res.out;
    }
}

}  // namespace

namespace {

#define MITD_DIR TVR_SOURCE_DIR "/tests/regress/vl_sdf_mitd"

// Interconnect delays on the design of tests/regress/vl_sdf_mitd: a source
// buffer s drives w, read by the load cells l, m and $e. The macro samples
// o (l), o2 (m) and o3 ($e) every nanosecond and prints each change
// ("<ns> <o> <o2> <o3>"), then restarts and runs again. The stimulus:
// a 2 ns pulse at 10 ns, a 20 ns one at 32 ns. The tables are worked by
// hand from the delays (Icarus has no interconnect transport delays).
struct SdfInterconnect : testing::Test {
    tvrtest::TempDir dir{"sdfmitd"};

    void SetUp() override
    {
        ASSERT_TRUE(dir.made());
        std::string lib = dir.str() + "/lib/work";
        assemble_units({{lib, MITD_DIR "/top.s"},
                        {lib, MITD_DIR "/src.s"},
                        {lib, MITD_DIR "/load.s"},
                        {lib, MITD_DIR "/ttop.s"},
                        {lib, MITD_DIR "/pair.s"}});
        tvrtest::spit(dir.path / "sorvan.ini", "[library]\nwork = lib/work\n");
        tvrtest::spit(dir.path / "run.do", "proc sample {} {\n"
                                           "  set last \"\"\n"
                                           "  for {set i 1} {$i <= 80} {incr i} {\n"
                                           "    run 1 ns\n"
                                           "    set v \"[examine o] [examine o2] [examine o3]\"\n"
                                           "    if {$v ne $last} { puts \"$i $v\"; set last $v }\n"
                                           "  }\n"
                                           "}\n"
                                           "sample\nputs restarted\nrestart\nsample\nquit -f\n");
    }

    Result run(const std::vector<std::string> &options, const char *top = "work.top")
    {
        RunSpec request;
        request.args = {"-c", "-do", "run.do"};
        request.args.insert(request.args.end(), options.begin(), options.end());
        request.args.push_back(top);
        request.env["DEBUG_PALWIN_EXE"] = PALWIN_EXE;
        request.env["TAVREL_TCL"] = TVR_BUILD_TCL;
        request.watchdog_seconds = 120;
        return run_tarok(dir, request);
    }

    void sdf(const std::string &constructs, const char *celltype = "top")
    {
        tvrtest::spit(dir.path / "mitd.sdf", std::string("(DELAYFILE (SDFVERSION \"3.0\") (DIVIDER /) (TIMESCALE 1ns)\n"
                                                         " (CELL (CELLTYPE \"") +
                                                 celltype + "\") (INSTANCE)\n  (DELAY (ABSOLUTE " + constructs +
                                                 "))))\n");
    }

    // The changes of one column (0 o, 1 o2, 2 o3) from 9 ns on, in the
    // first run, as "<ns> <value>" lines; the second run must give the
    // same lines.
    static std::string column(const std::string &out, int col, std::string *second)
    {
        std::string runs[2], before[2];
        int at = 0;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) {
            if (line == "restarted") {
                at = 1;
                continue;
            }
            std::istringstream words(line);
            long t = 0;
            std::string v[3];
            if (!(words >> t >> v[0] >> v[1] >> v[2]) || (v[0].rfind("St", 0) != 0 && v[0].rfind("Pu", 0) != 0))
                continue;
            if (t < 9)
                before[at] = v[col];
            else
                runs[at] += std::to_string(t) + " " + v[col] + "\n";
        }
        // The value held at 9 ns first.
        for (int r = 0; r < 2; r++)
            runs[r] = "9 " + before[r] + "\n" + runs[r];
        if (second)
            *second = runs[1];
        return runs[0];
    }
    // Drops the lines whose value equals the one before (a column's own
    // changes out of the lines that print all three).
    static std::string changes_only(const std::string &lines)
    {
        std::string kept, prev;
        std::istringstream in(lines);
        for (std::string line; std::getline(in, line);) {
            std::string v = line.substr(line.find(' ') + 1);
            if (v != prev)
                kept += line + "\n";
            prev = v;
        }
        return kept;
    }
};

TEST_F(SdfInterconnect, TransportDelaysAndPulseLimits)
{
    const std::string plain = "(INTERCONNECT s/y l/a (4) (7))";
    struct Row {
        const char *what;
        std::string constructs;
        std::vector<std::string> options;
        const char *o;        // l's changes from 9 ns
        bool pulse_error;     // "path pulse error on port top.l.a"
    } rows[] = {
        {"a port delay (inertial): the 2 ns pulse is lost", plain, {}, "9 St0\n36 St1\n59 St0\n", false},
        {"+pulse_int_r/e alone keep the port delay", plain, {"+pulse_int_r/0", "+pulse_int_e/100"},
         "9 St0\n36 St1\n59 St0\n", false},
        {"+multisource_int_delays with one source keeps the port delay", plain, {"+multisource_int_delays"},
         "9 St0\n36 St1\n59 St0\n", false},
        {"transport: the pulse passes, rise 4, fall 7", plain, {"+transport_int_delays"},
         "9 St0\n14 St1\n19 St0\n36 St1\n59 St0\n", false},
        {"transport: a fall due before the pending rise takes the pulse away",
         "(INTERCONNECT s/y l/a (7) (4))", {"+transport_int_delays"}, "9 St0\n39 St1\n56 St0\n", false},
        {"reject limit 100%: the 5 ns output pulse is rejected", plain,
         {"+transport_int_delays", "+pulse_int_r/100", "+pulse_int_e/100"}, "9 St0\n36 St1\n59 St0\n", false},
        {"error limit 100%, reject 0: x for the pulse with the warning", plain,
         {"+transport_int_delays", "+pulse_int_r/0", "+pulse_int_e/100"}, "9 St0\n14 StX\n19 St0\n36 St1\n59 St0\n",
         true},
        {"limits of 10% let the pulse through", plain,
         {"+transport_int_delays", "+pulse_int_r/10", "+pulse_int_e/10"}, "9 St0\n14 St1\n19 St0\n36 St1\n59 St0\n",
         false},
        {"INCREMENT adds to the transport delay",
         "(INTERCONNECT s/y l/a (4) (7))) (INCREMENT (INTERCONNECT s/y l/a (1) (1))", {"+transport_int_delays"},
         "9 St0\n15 St1\n20 St0\n37 St1\n60 St0\n", false},
    };
    for (const Row &r : rows) {
        sdf(r.constructs);
        std::vector<std::string> options = r.options;
        options.insert(options.begin(), {"-sdftyp", "/top=mitd.sdf"});
        Result res = run(options);
        ASSERT_FALSE(res.timed_out) << r.what;
        EXPECT_EQ(res.code, 0) << r.what << "\n" << res.err << res.out;
        EXPECT_EQ(res.out.find("ERROR"), std::string::npos) << r.what << "\n" << res.out;
        std::string again;
        std::string o = changes_only(column(res.out, 0, &again));
        EXPECT_EQ(o, r.o) << r.what << "\n" << res.out;
        EXPECT_EQ(changes_only(again), o) << r.what << ": after restart\n" << res.out;
        // m reads w without a delay; $e has none here.
        EXPECT_EQ(changes_only(column(res.out, 1, nullptr)), "9 St0\n10 St1\n12 St0\n32 St1\n52 St0\n")
            << r.what << "\n" << res.out;
        EXPECT_EQ(res.out.find("path pulse error on port top.l.a") != std::string::npos, r.pulse_error)
            << r.what << "\n" << res.out;
    }
}

// Two destinations of one source, one of them named with an escape
// (\$e in the file): each reads the source through its own transport
// delay, m none; the verbose summary counts the scalar MITDs written.
TEST_F(SdfInterconnect, TwoDestinationsAndTheSummary)
{
    sdf("(INTERCONNECT s/y l/a (4) (7)) (INTERCONNECT s/y \\$e/a (4) (7))");
    Result res = run({"-sdftyp", "/top=mitd.sdf", "+transport_int_delays", "+sdf_verbose"});
    ASSERT_FALSE(res.timed_out);
    EXPECT_EQ(res.out.find("ERROR"), std::string::npos) << res.out;
    for (int col : {0, 2})
        EXPECT_EQ(changes_only(column(res.out, col, nullptr)), "9 St0\n14 St1\n19 St0\n36 St1\n59 St0\n")
            << col << "\n" << res.out;
    EXPECT_EQ(changes_only(column(res.out, 1, nullptr)), "9 St0\n10 St1\n12 St0\n32 St1\n52 St0\n") << res.out;
    EXPECT_NE(res.out.find("#     Scalar MITDs       =          2\n"), std::string::npos) << res.out;
    EXPECT_EQ(res.out.find("Scalar MIPDs"), std::string::npos) << res.out;
}

// Two port delays made from one net (no interconnect option): each
// destination takes the value at time 0 after its delay, the one made
// first as well (it stayed x until its input next changed).
TEST_F(SdfInterconnect, TwoPortDelaysFromOneNet)
{
    sdf("(INTERCONNECT s/y l/a (4) (7)) (INTERCONNECT s/y \\$e/a (4) (7))");
    Result res = run({"-sdftyp", "/top=mitd.sdf", "+sdf_verbose"});
    ASSERT_FALSE(res.timed_out);
    EXPECT_EQ(res.out.find("ERROR"), std::string::npos) << res.out;
    EXPECT_NE(res.out.find("#     Scalar MIPDs       =          2\n"), std::string::npos) << res.out;
    for (int col : {0, 2}) {
        std::string again;
        EXPECT_EQ(changes_only(column(res.out, col, &again)), "9 St0\n36 St1\n59 St0\n") << col << "\n" << res.out;
        EXPECT_EQ(changes_only(again), "9 St0\n36 St1\n59 St0\n") << col << ": after restart\n" << res.out;
    }
}

// $sdf_annotate at 5 ns makes the transport delay while the simulation
// runs: the destination keeps its value until the first change.
TEST_F(SdfInterconnect, TaskMakesTheDelayWhileRunning)
{
    sdf("(INTERCONNECT s/y l/a (4) (7))", "ttop");
    Result res = run({"+transport_int_delays"}, "work.ttop");
    ASSERT_FALSE(res.timed_out);
    EXPECT_EQ(res.code, 0) << res.err << res.out;
    EXPECT_EQ(res.out.find("ERROR"), std::string::npos) << res.out;
    std::string again;
    EXPECT_EQ(changes_only(column(res.out, 0, &again)), "9 St0\n14 St1\n19 St0\n36 St1\n59 St0\n") << res.out;
    EXPECT_EQ(changes_only(again), "9 St0\n14 St1\n19 St0\n36 St1\n59 St0\n") << res.out;
}

// Streaming keeps no cells for the summary: the instance offered is the
// first child of the top that holds every cell's path seen. Five cells
// name k1, a load cell inside ttop's pair p; applied to ttop, none is
// found.
TEST_F(SdfInterconnect, StreamingOffersTheInstanceHoldingThePaths)
{
    std::string cells;
    for (int i = 0; i < 5; i++)
        cells += " (CELL (CELLTYPE \"load\") (INSTANCE k1))\n";
    tvrtest::spit(dir.path / "mitd.sdf", "(DELAYFILE (TIMESCALE 1ns)\n" + cells + ")\n");
    Result res = run({}, "work.ttop");
    ASSERT_FALSE(res.timed_out);
    for (const char *line : {"Failed to find INSTANCE 'ttop/k1'", "Failed to find any of the 5 instances from this file.",
                             "Try instance 'ttop.p' - it contains all instance paths from this file.",
                             "Failed to annotate from SDF file 'mitd.sdf'."})
        EXPECT_NE(res.out.find(line), std::string::npos) << line << "\n" << res.out;
    EXPECT_EQ(res.out.find("The file is probably intended for a lower-level instance"), std::string::npos) << res.out;

    // A sixth cell, l, is found from the top and in no child: nothing is
    // offered.
    tvrtest::spit(dir.path / "mitd.sdf", "(DELAYFILE (TIMESCALE 1ns)\n" + cells +
                                             " (CELL (CELLTYPE \"load\") (INSTANCE l))\n)\n");
    res = run({}, "work.ttop");
    EXPECT_NE(res.out.find("Failed to find 5 out of the 6 instances from this file."), std::string::npos) << res.out;
    EXPECT_NE(res.out.find("The file is probably intended for a lower-level instance, not the top-level."),
              std::string::npos)
        << res.out;
    EXPECT_EQ(res.out.find("Try instance"), std::string::npos) << res.out;
}

#define MSRC_DIR TVR_SOURCE_DIR "/tests/regress/vl_sdf_msrc"

// Interconnect delays from two sources on one net (tests/regress/vl_sdf_msrc):
// the source cells s1 and s2 drive w, read by the load cells l (delayed) and
// m (not). Both sources rise at 10 ns and fall at 30 ns; then s1 rises at
// 50, s2 at 65, s2 falls at 80 and s1 at 95. The macro samples o (l) and o2
// (m) every nanosecond and prints each change ("<ns> <o> <o2>"), then
// restarts and runs again.
struct SdfMultisource : testing::Test {
    tvrtest::TempDir dir{"sdfmsrc"};

    void SetUp() override
    {
        ASSERT_TRUE(dir.made());
        std::string lib = dir.str() + "/lib/work";
        assemble_units({{lib, MSRC_DIR "/top.s"}, {lib, MSRC_DIR "/src.s"}, {lib, MSRC_DIR "/load.s"},
                        {lib, MSRC_DIR "/ttop.s"}});
        tvrtest::spit(dir.path / "sorvan.ini", "[library]\nwork = lib/work\n");
        tvrtest::spit(dir.path / "run.do", "proc sample {} {\n"
                                           "  set last \"\"\n"
                                           "  for {set i 1} {$i <= 120} {incr i} {\n"
                                           "    run 1 ns\n"
                                           "    set v \"[examine o] [examine o2]\"\n"
                                           "    if {$v ne $last} { puts \"$i $v\"; set last $v }\n"
                                           "  }\n"
                                           "}\n"
                                           "sample\nputs restarted\nrestart\nsample\nquit -f\n");
    }

    Result run(const char *file, const std::vector<std::string> &options)
    {
        tvrtest::spit(dir.path / file, tvrtest::slurp(std::string(MSRC_DIR "/") + file));
        RunSpec request;
        request.args = {"-c", "-do", "run.do", "-sdftyp", std::string("/top=") + file, "+sdf_verbose"};
        request.args.insert(request.args.end(), options.begin(), options.end());
        request.args.push_back("work.top");
        request.env["DEBUG_PALWIN_EXE"] = PALWIN_EXE;
        request.env["TAVREL_TCL"] = TVR_BUILD_TCL;
        request.watchdog_seconds = 120;
        return run_tarok(dir, request);
    }

    // One column's changes (0 o, 1 o2) from `from` ns on, the first line the
    // value held at `from`; runs[1] after the restart.
    static void column(const std::string &out, int col, long from, std::string runs[2])
    {
        std::string held[2], last[2];
        int at = 0;
        runs[0].clear();
        runs[1].clear();
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) {
            if (line == "restarted") {
                at = 1;
                continue;
            }
            std::istringstream words(line);
            long t = 0;
            std::string v[2];
            if (!(words >> t >> v[0] >> v[1]) || v[0].size() != 3)
                continue;
            if (t <= from) {
                held[at] = last[at] = v[col];
            } else if (v[col] != last[at]) {
                runs[at] += std::to_string(t) + " " + v[col] + "\n";
                last[at] = v[col];
            }
        }
        for (int r = 0; r < 2; r++)
            runs[r] = std::to_string(from) + " " + held[r] + "\n" + runs[r];
    }
};

// Two INTERCONNECTs into l/a, one from each source. From 45 ns on the
// sources change one at a time: with +multisource_int_delays each
// primitive output is a source of its own and l sees each change after its
// own source's delay, as Icarus's twin with a delay on each source gives
// (gold.*.txt, icarus_gold.sh). Under +transport_int_delays alone both
// sources stand on w and change together, so the smaller delay wins
// whatever the order in the file, also where both rise at 10 ns and fall
// at 30 ns.
TEST_F(SdfMultisource, EachSourceItsOwnDelay)
{
    const std::string ms = tvrtest::slurp(MSRC_DIR "/gold.msrc.txt");
    const std::string sw = tvrtest::slurp(MSRC_DIR "/gold.swapped.txt");
    const std::string shared = "9 St0\n14 St1\n36 St0\n54 StX\n69 St1\n86 StX\n101 St0\n";
    struct Row {
        const char *what;
        const char *file;   // msrc.sdf: s1 4/6, s2 9/11; swapped.sdf: s1 9/11, s2 4/6
        std::vector<std::string> options;
        std::string o;      // o from 45 ns on (multisource) or from 9 ns on
        long from;
    } rows[] = {
        {"multisource", "msrc.sdf", {"+multisource_int_delays"}, ms, 45},
        {"multisource, swapped", "swapped.sdf", {"+multisource_int_delays"}, sw, 45},
        {"multisource and transport", "msrc.sdf", {"+multisource_int_delays", "+transport_int_delays"}, ms, 45},
        {"transport: sources on one net", "msrc.sdf", {"+transport_int_delays"}, shared, 9},
        {"transport: sources on one net, swapped", "swapped.sdf", {"+transport_int_delays"}, shared, 9},
    };
    for (const Row &r : rows) {
        Result res = run(r.file, r.options);
        ASSERT_FALSE(res.timed_out) << r.what;
        EXPECT_EQ(res.code, 0) << r.what << "\n" << res.err << res.out;
        EXPECT_EQ(res.out.find("ERROR"), std::string::npos) << r.what << "\n" << res.out;
        EXPECT_NE(res.out.find("#     Scalar MITDs       =          2\n"), std::string::npos) << r.what << "\n" << res.out;
        std::string o[2], o2[2];
        column(res.out, 0, r.from, o);
        EXPECT_EQ(o[0], r.o) << r.what << "\n" << res.out;
        EXPECT_EQ(o[1], o[0]) << r.what << ": after restart\n" << res.out;
        // m reads w, which resolves both sources without a delay.
        column(res.out, 1, 9, o2);
        EXPECT_EQ(o2[0], "9 St0\n10 St1\n30 St0\n50 StX\n65 St1\n80 StX\n95 St0\n") << r.what << "\n" << res.out;
    }
}

// Without interconnect transport delays the two INTERCONNECTs into l/a
// are module input port delays of one input: -multisource_delay max (the
// default) keeps the larger delays, min the smaller, latest the later in
// the file (s2's: 9/11 in msrc.sdf, 4/6 in swapped.sdf). The sources
// resolve on w before the delay.
TEST_F(SdfMultisource, InputPortDelaysTakeTheMaxMinOrLatest)
{
    const std::string larger = "9 StX\n19 St1\n41 St0\n59 StX\n74 St1\n89 StX\n106 St0\n";
    const std::string smaller = "9 St0\n14 St1\n36 St0\n54 StX\n69 St1\n84 StX\n101 St0\n";
    struct Row {
        const char *file;
        std::vector<std::string> options;
        const std::string &o;
    } rows[] = {
        {"msrc.sdf", {}, larger},
        {"msrc.sdf", {"-multisource_delay", "max"}, larger},
        {"msrc.sdf", {"-multisource_delay", "min"}, smaller},
        {"msrc.sdf", {"-multisource_delay", "latest"}, larger},
        {"swapped.sdf", {}, larger},
        {"swapped.sdf", {"-multisource_delay", "min"}, smaller},
        {"swapped.sdf", {"-multisource_delay", "latest"}, smaller},
    };
    for (const Row &r : rows) {
        std::string what = std::string(r.file) + (r.options.empty() ? "" : " " + r.options[1]);
        Result res = run(r.file, r.options);
        ASSERT_FALSE(res.timed_out) << what;
        EXPECT_EQ(res.out.find("ERROR"), std::string::npos) << what << "\n" << res.out;
        EXPECT_NE(res.out.find("#     Scalar MIPDs       =          2\n"), std::string::npos) << what << "\n" << res.out;
        EXPECT_EQ(res.out.find("Scalar MITDs"), std::string::npos) << what << "\n" << res.out;
        std::string o[2];
        column(res.out, 0, 9, o);
        EXPECT_EQ(o[0], r.o) << what << "\n" << res.out;
        EXPECT_EQ(o[1], o[0]) << what << ": after restart\n" << res.out;
    }
}

// $sdf_annotate at 5 ns (ttop) tells the sources apart while the
// simulation runs: from 45 ns on l sees each change after its own
// source's delay, and m's input is still the resolution of both.
TEST_F(SdfMultisource, TaskTellsTheSourcesApartWhileRunning)
{
    std::string text = tvrtest::slurp(MSRC_DIR "/msrc.sdf");
    text.replace(text.find("\"top\""), 5, "\"ttop\"");
    tvrtest::spit(dir.path / "msrc.sdf", text);
    RunSpec request;
    request.args = {"-c", "-do", "run.do", "+multisource_int_delays", "work.ttop"};
    request.env["DEBUG_PALWIN_EXE"] = PALWIN_EXE;
    request.env["TAVREL_TCL"] = TVR_BUILD_TCL;
    request.watchdog_seconds = 120;
    Result res = run_tarok(dir, request);
    ASSERT_FALSE(res.timed_out);
    EXPECT_EQ(res.code, 0) << res.err << res.out;
    EXPECT_EQ(res.out.find("ERROR"), std::string::npos) << res.out;
    std::string o[2], o2[2];
    column(res.out, 0, 45, o);
    EXPECT_EQ(o[0], tvrtest::slurp(MSRC_DIR "/gold.msrc.txt")) << res.out;
    EXPECT_EQ(o[1], o[0]) << "after restart\n" << res.out;
    column(res.out, 1, 9, o2);
    EXPECT_EQ(o2[0], "9 St0\n10 St1\n30 St0\n50 StX\n65 St1\n80 StX\n95 St0\n") << res.out;
    EXPECT_EQ(o2[1], o2[0]) << "after restart\n" << res.out;
}

// Under a cosimulation host (-cosim, -slave) the host's own region, a
// foreign region, is a scope like a module: the file applied to it finds
// the cell u the host loaded under it (tests/kernel/tarok/sdf_host.c), and
// a cell whose INSTANCE is empty is the host's region itself (as a placed
// netlist's top cell is), its PORT u/a the same port delay.
TEST(SdfCosimulation, HostRegionIsAScope)
{
    tvrtest::TempDir dir{"sdfhost"};
    ASSERT_TRUE(dir.made());
    assemble_units({{dir.str() + "/lib/work", MITD_DIR "/load.s"}});
    tvrtest::spit(dir.path / "sorvan.ini", "[library]\nwork = lib/work\n");
    tvrtest::spit(dir.path / "h.sdf", "(DELAYFILE (SDFVERSION \"3.0\") (DIVIDER /) (TIMESCALE 1ns)\n"
                                      " (CELL (CELLTYPE \"load\") (INSTANCE u) (DELAY (ABSOLUTE (PORT a (3))))))\n");
    tvrtest::spit(dir.path / "h2.sdf", "(DELAYFILE (SDFVERSION \"3.0\") (DIVIDER /) (TIMESCALE 1ns)\n"
                                       " (CELL (CELLTYPE \"Host\") (INSTANCE) (DELAY (ABSOLUTE (PORT u/a (3))))))\n");
    std::string lib = std::filesystem::path(TAROK_SHARED).parent_path().string();
    std::string host = (dir.path / "sdf_host").string();
    std::string build = "gcc -m32 -std=gnu17 -Wall -Werror -I" TVR_SOURCE_DIR "/src/kernel/foreign/include -o '" + host +
                        "' " TVR_SOURCE_DIR "/tests/kernel/tarok/sdf_host.c -L'" + lib + "' -ltarok -Wl,-rpath,'" + lib + "'";
#ifdef TVR_SANITIZE
    build += " -fsanitize=address,undefined";
#endif
    ASSERT_EQ(system(build.c_str()), 0) << build;
    auto host_run = [&](const char *mode, const char *file) {
        std::string line = "cd '" + dir.str() + "' && env -u STDOUT DEBUG_PALWIN_EXE='" PALWIN_EXE "' TAVREL_TCL='" TVR_BUILD_TCL
                           "' TAVREL='" + dir.str() + "' timeout 60 ./sdf_host -c " + mode +
                           " -sdftyp /Host=" + file + " +sdf_verbose < /dev/null 2>&1";
        std::string out;
        if (FILE *p = popen(line.c_str(), "r")) {
            char buf[512];
            size_t n;
            while ((n = fread(buf, 1, sizeof buf, p)) > 0)
                out.append(buf, n);
            pclose(p);
        }
        return out;
    };
    for (const char *mode : {"-cosim", "-slave"})
        for (std::string file : {"h.sdf", "h2.sdf"}) {
            std::string out = host_run(mode, file.c_str());
            EXPECT_EQ(out.find("ERROR"), std::string::npos) << mode << " " << file << "\n" << out;
            for (std::string want : {std::string("host load made\n"),
                                     "# Applying SDF file \"" + file + "\" to instance \"host\".\n",
                                     std::string("#     Cell instances     =          1\n"),
                                     std::string("#     Scalar MIPDs       =          1\n"), std::string("host end 1\n")})
                EXPECT_NE(out.find(want), std::string::npos) << mode << " " << file << ": " << want << "\n" << out;
        }
}

}  // namespace

namespace {

#define TCHK_DIR TVR_SOURCE_DIR "/tests/regress/vl_tchk_kinds"

// The single-limit check kinds of tests/regress/vl_tchk_kinds (unit and
// precision 1 ns) from SDF: each violation prints the annotated limit.
// The RECREM reaches only the $removal of its terminals, with its second
// value; the $nochange counts, though its message prints no limits.
TEST(SdfTimingChecks, EveryKindTakesItsLimit)
{
    tvrtest::TempDir dir{"sdftchk"};
    ASSERT_TRUE(dir.made());
    assemble_units({{dir.str() + "/lib/work", TCHK_DIR "/top.s"}});
    tvrtest::spit(dir.path / "sorvan.ini", "[library]\nwork = lib/work\n");
    tvrtest::spit(dir.path / "run.do", tvrtest::slurp(TCHK_DIR "/run.do"));
    tvrtest::spit(dir.path / "k.sdf", "(DELAYFILE (SDFVERSION \"3.0\") (TIMESCALE 1ns)\n"
                                      " (CELL (CELLTYPE \"top\") (INSTANCE)\n"
                                      "  (TIMINGCHECK (WIDTH (posedge w) (3)) (PERIOD (posedge p) (8))\n"
                                      "   (SKEW (posedge sa) (negedge sb) (2)) (RECOVERY (posedge rst) (posedge rc) (4))\n"
                                      "   (RECREM (posedge rm) (posedge rmc) (9) (3)) (NOCHANGE (posedge nc) nd (1) (2)))))\n");
    RunSpec request;
    request.args = {"-c", "-do", "run.do", "+sdf_verbose", "-sdftyp", "/top=k.sdf", "work.top"};
    request.env["DEBUG_PALWIN_EXE"] = PALWIN_EXE;
    request.env["TAVREL_TCL"] = TVR_BUILD_TCL;
    request.watchdog_seconds = 120;
    Result res = run_tarok(dir, request);
    ASSERT_FALSE(res.timed_out);
    EXPECT_EQ(res.out.find("ERROR"), std::string::npos) << res.out;
    for (const char *line : {"#     Timing checks      =          6\n", "$width( posedge w:40 ns, :42 ns, 3 ns );",
                             "$period( posedge p:120 ns, :127 ns, 8 ns );",
                             "$skew( posedge sa:232 ns, negedge sb:235 ns, 2 ns );",
                             "$recovery( posedge rst:310 ns, posedge rc:312 ns, 4 ns );",
                             "$removal( posedge rmc:430 ns, posedge rm:432 ns, 3 ns );"})
        EXPECT_NE(res.out.find(line), std::string::npos) << line << "\n" << res.out;
    // The 3 ns pulse at 10 ns now meets the width.
    EXPECT_EQ(res.out.find("$width( posedge w:10 ns"), std::string::npos) << res.out;
}

}  // namespace

namespace {

#define PULSE_DIR TVR_SOURCE_DIR "/tests/regress/vl_pulse"

// Path pulse limits from SDF on tests/regress/vl_pulse (a path a to y of
// 10 ns, one b to w of rise 10 and fall 20): 30 and 70 percent on both,
// or on a to y as the absolute limits 3 and 7 ns beside percentages on
// every path of the cell, give the run that +pulse_r/30 +pulse_e/70 gives
// (gold.r30e70.txt).
TEST(SdfPathPulses, LimitsEqualThePulseOptions)
{
    tvrtest::TempDir dir{"sdfpulse"};
    ASSERT_TRUE(dir.made());
    std::string lib = dir.str() + "/lib/work";
    assemble_units({{lib, PULSE_DIR "/top.s"}, {lib, PULSE_DIR "/pbuf.s"}});
    tvrtest::spit(dir.path / "sorvan.ini", "[library]\nwork = lib/work\n");
    tvrtest::spit(dir.path / "run.do", tvrtest::slurp(PULSE_DIR "/run.do"));
    // The gold's run lines: the samples and the pulse messages.
    auto run_lines = [](const std::string &text) {
        std::string kept;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != '#')
                kept += line + "\n";
        return kept;
    };
    const std::string gold = run_lines(tvrtest::slurp(PULSE_DIR "/gold.r30e70.txt"));
    struct Row {
        const char *what;
        const char *delay;
        const char *count;
    } rows[] = {
        {"percentages on both paths", "(PATHPULSEPERCENT a y (30) (70)) (PATHPULSEPERCENT b w (30) (70))", "2"},
        {"absolute limits, then percentages on every path", "(PATHPULSE a y (3) (7)) (PATHPULSEPERCENT (30) (70))", "3"},
    };
    for (const Row &r : rows) {
        tvrtest::spit(dir.path / "p.sdf", std::string("(DELAYFILE (SDFVERSION \"3.0\") (TIMESCALE 1ns)\n"
                                                      " (CELL (CELLTYPE \"pbuf\") (INSTANCE u1)\n  (DELAY ") +
                                              r.delay + ")))\n");
        RunSpec request;
        request.args = {"-c", "-do", "run.do", "+sdf_verbose", "-sdftyp", "/top=p.sdf", "work.top"};
        request.env["DEBUG_PALWIN_EXE"] = PALWIN_EXE;
        request.env["TAVREL_TCL"] = TVR_BUILD_TCL;
        request.watchdog_seconds = 120;
        Result res = run_tarok(dir, request);
        ASSERT_FALSE(res.timed_out);
        EXPECT_EQ(res.out.find("ERROR"), std::string::npos) << r.what << "\n" << res.out;
        EXPECT_NE(res.out.find(std::string("#     Path pulse limits  =          ") + r.count + "\n"), std::string::npos)
            << r.what << "\n" << res.out;
        EXPECT_EQ(run_lines(res.out), gold) << r.what << "\n" << res.out;
    }
}

}  // namespace

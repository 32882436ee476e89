// SDF annotation of VITAL generics through the kernel program: the cell of
// tests/regress/vital_sdf takes its time generics from -sdfmin, -sdftyp or
// -sdfmax files and shows each one's value (ns) on an INTEGER signal.
// The values of the constructs GHDL annotates are its run of the IEEE twin
// (ghdl_gold.txt); the others are the annotation rules worked by hand.
#include "kit_design.h"
#include "tarok_run.h"

#include <fstream>
#include <map>
#include <sstream>

using namespace tarokrun;

namespace {

const char *const GENERICS[] = {"tpd_a_y", "tpd_b_y_a_eq_1", "tipd_a", "tipd_c", "tpd_x_z",
                                "tsetup_d_clk_noedge_posedge", "thold_d_clk_noedge_posedge", "tpw_clk_posedge",
                                "tpd_clk_q_posedge"};
constexpr int GENERIC_COUNT = sizeof GENERICS / sizeof GENERICS[0];
// The cell's defaults, in the order above.
const char *const DEFAULTS = "1 1 0 0 5 0 0 0 1";

struct SdfVitalCell : testing::Test {
    tvrtest::TempDir dir{"sdfvital"};

    void SetUp() override
    {
        ASSERT_TRUE(dir.made());
        std::string lib = dir.str() + "/lib";
        assemble_units({{lib + "/std", TVR_SOURCE_DIR "/tests/kit/units/std_standard.s"},
                        {lib + "/work", TVR_SOURCE_DIR "/tests/regress/vital_sdf/vital_sdf.s"}});
        tvrtest::spit(dir.path / "sorvan.ini", KIT_SORVAN_INI);
        std::string macro = "run 1 ns\n";
        for (const char *g : GENERICS)
            macro += std::string("examine /vital_sdf/s_") + g + "\n";
        macro += "quit -f\n";
        tvrtest::spit(dir.path / "run.do", macro);
    }

    Result run(const std::vector<std::string> &options)
    {
        RunSpec request;
        request.args = {"-c", "-do", "run.do"};
        request.args.insert(request.args.end(), options.begin(), options.end());
        request.args.push_back("work.vital_sdf");
        request.env["DEBUG_PALWIN_EXE"] = PALWIN_EXE;
        request.env["TAVREL_TCL"] = TVR_BUILD_TCL;
        request.watchdog_seconds = 60;
        return run_tarok(dir, request);
    }

    // The examined values in generic order, blank-separated.
    static std::string values_of(const std::string &out)
    {
        std::string values;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line.find_first_not_of("-0123456789") == std::string::npos)
                values += (values.empty() ? "" : " ") + line;
        return values;
    }

    std::string sdf(const char *name, const std::string &body, const char *timescale = "1ns")
    {
        std::string text = std::string("(DELAYFILE (SDFVERSION \"3.0\") (TIMESCALE ") + timescale +
                           ")\n (CELL (CELLTYPE \"vital_sdf\") (INSTANCE)\n" + body + "))\n";
        tvrtest::spit(dir.path / name, text);
        return name;
    }
};

// The file GHDL annotates into its twin: every value it gives, ours too.
TEST_F(SdfVitalCell, ValuesEqualGhdlsRunOfTheTwin)
{
    std::string cases = tvrtest::slurp(TVR_SOURCE_DIR "/tests/regress/vital_sdf/ghdl_cases.sdf");
    tvrtest::spit(dir.path / "g.sdf", cases);
    Result res = run({"-sdftyp", "/vital_sdf=g.sdf"});
    ASSERT_FALSE(res.timed_out);
    ASSERT_EQ(res.code, 0) << res.err << res.out;
    std::istringstream values(values_of(res.out));
    std::map<std::string, std::string> ours;
    for (const char *g : GENERICS)
        values >> ours[g];
    std::istringstream gold(tvrtest::slurp(TVR_SOURCE_DIR "/tests/regress/vital_sdf/ghdl_gold.txt"));
    int compared = 0;
    for (std::string name, value; gold >> name >> value; compared++)
        EXPECT_EQ(ours[name], value) << name << "\n" << res.out;
    EXPECT_EQ(compared, 8);
    EXPECT_NE(res.out.find("# Loading g.sdf"), std::string::npos) << res.out;
}

// Constructs GHDL does not annotate (COND, SETUPHOLD, INCREMENT, several
// INTERCONNECT sources), the selectors and the file's time unit.
TEST_F(SdfVitalCell, AnnotatesByTheRules)
{
    struct Row {
        const char *what;
        std::vector<std::string> options;   // the file is appended to the last one
        std::string body;
        const char *timescale;
        const char *values;
    } rows[] = {
        {"a condition names the generic", {"-sdftyp"},
         "(DELAY (ABSOLUTE (COND a==1'b1 (IOPATH b y (4)))))", "1ns", "1 4 0 0 5 0 0 0 1"},
        {"SETUPHOLD sets both limits", {"-sdftyp"},
         "(TIMINGCHECK (SETUPHOLD d (posedge clk) (5) (6)))", "1ns", "1 1 0 0 5 5 6 0 1"},
        {"INCREMENT adds to the default", {"-sdftyp"},
         "(DELAY (INCREMENT (IOPATH x z (2))))", "1ns", "1 1 0 0 7 0 0 0 1"},
        {"several sources: max by default", {"-sdftyp"},
         "(DELAY (ABSOLUTE (INTERCONNECT p c (2)) (INTERCONNECT q c (9)) (INTERCONNECT r c (4))))", "1ns",
         "1 1 0 0 5 0 0 0 1"},
        {"several sources: min", {"-multisource_delay", "min", "-sdftyp"},
         "(DELAY (ABSOLUTE (INTERCONNECT p c (2)) (INTERCONNECT q c (9)) (INTERCONNECT r c (4))))", "1ns",
         "1 1 0 0 5 0 0 0 1"},
        {"several sources: the latest", {"-multisource_delay", "latest", "-sdftyp"},
         "(DELAY (ABSOLUTE (INTERCONNECT p c (2)) (INTERCONNECT q c (9)) (INTERCONNECT r c (4))))", "1ns",
         "1 1 0 0 5 0 0 0 1"},
        {"-sdfmin", {"-sdfmin"}, "(DELAY (ABSOLUTE (IOPATH a y (1000:2000:3000))))", "1ps", "1 1 0 0 5 0 0 0 1"},
        {"-sdftyp", {"-sdftyp"}, "(DELAY (ABSOLUTE (IOPATH a y (1000:2000:3000))))", "1ps", "2 1 0 0 5 0 0 0 1"},
        {"-sdfmax", {"-sdfmax"}, "(DELAY (ABSOLUTE (IOPATH a y (1000:2000:3000))))", "1ps", "3 1 0 0 5 0 0 0 1"},
    };
    // The multisource rows write tipd_c: fill in the expected values.
    rows[3].values = "1 1 0 9 5 0 0 0 1";
    rows[4].values = "1 1 0 2 5 0 0 0 1";
    rows[5].values = "1 1 0 4 5 0 0 0 1";
    int n = 0;
    for (Row &r : rows) {
        SCOPED_TRACE(r.what);
        std::string file = sdf(("r" + std::to_string(n++) + ".sdf").c_str(), r.body, r.timescale);
        std::vector<std::string> options = r.options;
        options.push_back("/vital_sdf=" + file);
        Result res = run(options);
        ASSERT_FALSE(res.timed_out);
        EXPECT_EQ(res.code, 0) << res.err << res.out;
        EXPECT_EQ(values_of(res.out), r.values) << res.out;
        EXPECT_EQ(res.out.find("ERROR"), std::string::npos) << res.out;
    }
}

// What the cell cannot take: three values for a one-value generic, a name
// it has no generic of. As errors the load stops; under -sdfnoerror they
// are warnings and the generics keep their defaults.
TEST_F(SdfVitalCell, ReportsWhatItCannotAnnotate)
{
    std::string file = sdf("bad.sdf",
                           "(DELAY (ABSOLUTE\n"
                           "  (IOPATH (posedge clk) q (1) (2) (3))\n"
                           "  (IOPATH a zz (3))))", "1ns");
    const char *wrong_type = "bad.sdf(4): SDF construct maps to generic (tpd_clk_q_posedge) of incorrect type, "
                             "expected VitalDelayType01Z.";
    const char *no_generic = "bad.sdf(5): Instance '/vital_sdf' does not have a generic named 'tpd_a_zz'.";
    {
        Result res = run({"-sdftyp", "/vital_sdf=" + file});
        ASSERT_FALSE(res.timed_out);
        EXPECT_NE(res.out.find(std::string("ERROR: ") + wrong_type), std::string::npos) << res.out;
        EXPECT_NE(res.out.find(std::string("ERROR: ") + no_generic), std::string::npos) << res.out;
    }
    {
        Result res = run({"-sdfnoerror", "-sdftyp", "/vital_sdf=" + file});
        ASSERT_FALSE(res.timed_out);
        EXPECT_EQ(res.code, 0) << res.err << res.out;
        EXPECT_NE(res.out.find(std::string("WARNING: ") + wrong_type), std::string::npos) << res.out;
        EXPECT_NE(res.out.find(std::string("WARNING: ") + no_generic), std::string::npos) << res.out;
        EXPECT_EQ(values_of(res.out), DEFAULTS) << res.out;
    }
}

}  // namespace

namespace {

// +sdf_verbose: the file's mapping and the design's total.
TEST_F(SdfVitalCell, VerboseTellsTheMappingAndTheTotal)
{
    std::string cases = tvrtest::slurp(TVR_SOURCE_DIR "/tests/regress/vital_sdf/ghdl_cases.sdf");
    tvrtest::spit(dir.path / "g.sdf", cases);
    Result res = run({"+sdf_verbose", "-sdfmax", "/vital_sdf=g.sdf"});
    ASSERT_FALSE(res.timed_out);
    ASSERT_EQ(res.code, 0) << res.err << res.out;
    for (const char *line : {"# Reading maximum timing from SDF file \"g.sdf\".\n",
                             "# Applying SDF file \"g.sdf\" to instance \"/vital_sdf\".\n",
                             "# Mapped 5 SDF constructs to VITAL generic names.\n",
                             "# Total VITAL generics annotated in the design: 5\n"})
        EXPECT_NE(res.out.find(line), std::string::npos) << line << res.out;
}

}  // namespace

namespace {

// A Verilog design's cells go to the Verilog annotator (its own tests are
// tarok_sdf_verilog_tests): an IOPATH naming a register of a module
// without ports is refused there, and the load reports it.
TEST(SdfVerilogDesign, ReachesTheVerilogAnnotator)
{
    tvrtest::TempDir dir{"sdfverilog"};
    ASSERT_TRUE(dir.made());
    assemble_units({{dir.str() + "/lib/work", TVR_SOURCE_DIR "/tests/regress/vl_clock/top.s"}});
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    tvrtest::spit(dir.path / "sorvan.ini", "[library]\nwork = lib/work\n");
    tvrtest::spit(dir.path / "t.sdf", "(DELAYFILE (CELL (CELLTYPE \"top\") (INSTANCE)\n"
                                      " (DELAY (ABSOLUTE (IOPATH clk q (1))))))\n");
    RunSpec run;
    run.args = {"-c", "-do", "run 10 ns; quit -f", "-sdftyp", "t.sdf", "work.top"};
    run.env["DEBUG_PALWIN_EXE"] = PALWIN_EXE;
    run.env["TAVREL_TCL"] = TVR_BUILD_TCL;
    run.watchdog_seconds = 60;
    Result res = run_tarok(dir, run);
    ASSERT_FALSE(res.timed_out);
    EXPECT_EQ(res.out.find("is not built"), std::string::npos) << res.out << res.err;
    EXPECT_NE(res.out.find("ERROR: t.sdf(2): Object 'clk' is not a port"), std::string::npos) << res.out << res.err;
}

}  // namespace

namespace {

// A restart elaborates again: the file is read and applied anew.
TEST_F(SdfVitalCell, RestartAppliesTheFileAgain)
{
    std::string file = sdf("r.sdf", "(DELAY (ABSOLUTE (IOPATH a y (3)) (PORT a (7))))");
    tvrtest::spit(dir.path / "run.do", "run 1 ns\nexamine /vital_sdf/s_tpd_a_y\nrestart\nrun 1 ns\n"
                                       "examine /vital_sdf/s_tpd_a_y\nexamine /vital_sdf/s_tipd_a\nquit -f\n");
    Result res = run({"-sdftyp", "/vital_sdf=" + file});
    ASSERT_FALSE(res.timed_out);
    EXPECT_EQ(res.code, 0) << res.err << res.out;
    EXPECT_EQ(values_of(res.out), "3 3 7") << res.out;
}

}  // namespace

namespace {

// (INSTANCE *) cells apply to every instance of the entity their CELLTYPE
// names; a name the entity lacks is reported for the entity.
TEST_F(SdfVitalCell, WildcardCellsApplyByEntity)
{
    tvrtest::spit(dir.path / "w.sdf", "(DELAYFILE (TIMESCALE 1ns) (CELL (CELLTYPE \"VITAL_SDF\") (INSTANCE *)\n"
                                      " (DELAY (ABSOLUTE (IOPATH a y (4)) (IOPATH a zz (4))))))\n");
    Result res = run({"-sdfnoerror", "-sdftyp", "w.sdf"});
    ASSERT_FALSE(res.timed_out);
    EXPECT_EQ(res.code, 0) << res.err << res.out;
    EXPECT_EQ(values_of(res.out), "4 1 0 0 5 0 0 0 1") << res.out;
    EXPECT_NE(res.out.find("WARNING: w.sdf(2): Entity 'vital_sdf' does not have a generic named 'tpd_a_zz'."),
              std::string::npos)
        << res.out;
}

}  // namespace

// The generic names SDF constructs map to, in the three naming schemes.
#include "kernel/verilog/sdf/sdf_records.h"
#include "kernel/verilog/sdf/sdf_vital.h"
#include "sdf_test_support.h"

namespace {

using sdftest::SdfTest;

// Turns small SDF texts into the generic names their constructs map to and compares these with
// tables of expected names. The helper reads each text through the real reader, walks the
// constructs of the first cell and asks for a name for each. Which scheme applies is decided by
// flags in the global annotator state, so a test sets its flag before it asks for names.
struct SdfVitalNames : SdfTest {
    // The names of the first cell's constructs, blank-separated.
    std::string names(const std::string &specs, int value = 14)
    {
        // A test calls this once per row, so a failure left by an earlier row must not carry over.
        sdf_state.failed = false;
        sdftest::read_result r = read(sdftest::cell_file(specs));
        EXPECT_EQ(r.ok, 1) << r.messages;
        // Each read adds a request to the list, and the newest one, at the end, belongs to the
        // text just read.
        sdf_option_rec *request = (sdf_option_rec *)slist_last(sdf_state.requests)->data;
        std::string out;
        if (!request->cells)
            return out;
        sdf_cell_rec *cell = (sdf_cell_rec *)request->cells->data;
        for (slist_cell *k = cell->constructs; k; k = k->next) {
            // The returned name may lie in this buffer, which the next construct uses again, so it
            // is copied into a string at once. A construct without a name shows as "-", which
            // keeps the list in step with the constructs.
            char buf[512];
            const char *name = sdf_vital_name((sdf_construct_rec *)k->data, value, buf, sizeof buf);
            out += (out.empty() ? "" : " ") + std::string(name ? name : "-");
        }
        return out;
    }
};

TEST_F(SdfVitalNames, Vital95)
{
    // Conditions are spelled out token by token: (a & !b[2]) becomes op, a, anb, nt, b, osb, 2,
    // csb, cp. A timing check with an edge on one port only says noedge for the other, but with no
    // edge at all, as in (SETUP d clk (1)), the name has no edge part.
    struct {
        const char *specs;
        const char *name;
    } rows[] = {
        {"(DELAY (ABSOLUTE (IOPATH (posedge CLK) Q (1) (2))))", "tpd_clk_q_posedge"},
        {"(DELAY (ABSOLUTE (IOPATH A Y (1))))", "tpd_a_y"},
        {"(DELAY (ABSOLUTE (COND a==1'b1 (IOPATH b y (1)))))", "tpd_b_y_a_eq_1"},
        {"(DELAY (ABSOLUTE (COND (a & !b[2]) (IOPATH c y (1)))))", "tpd_c_y_op_a_anb_nt_b_osb_2_csb_cp"},
        {"(DELAY (ABSOLUTE (COND s[3:0] == 1'b1 (IOPATH c y (1)))))", "tpd_c_y_s_osb_3to0_csb_eq_1"},
        {"(DELAY (ABSOLUTE (PORT A (1)) (INTERCONNECT u0.y u1.a (2))))", "tipd_a tipd_a"},
        {"(DELAY (ABSOLUTE (DEVICE y (3))))", "tdevice_u1_y"},
        {"(TIMINGCHECK (SETUP d (posedge clk) (1)) (HOLD d (posedge clk) (1)))",
         "tsetup_d_clk_noedge_posedge thold_d_clk_noedge_posedge"},
        {"(TIMINGCHECK (RECOVERY (posedge r) (negedge clk) (1)))", "trecovery_r_clk_posedge_negedge"},
        {"(TIMINGCHECK (SETUP d (COND en (posedge clk)) (1)))", "tsetup_d_clk_noedge_en_posedge"},
        {"(TIMINGCHECK (SETUP d clk (1)))", "tsetup_d_clk"},
        {"(TIMINGCHECK (WIDTH (negedge clk) (1)) (PERIOD clk (1)))", "tpw_clk_negedge tperiod_clk"},
        {"(TIMINGCHECK (SKEW (posedge a) (posedge b) (1)))", "tskew_a_b_posedge_posedge"},
        {"(DELAY (ABSOLUTE (NETDELAY n (1))))", "-"},
    };
    for (auto &r : rows)
        EXPECT_EQ(names(r.specs), r.name) << r.specs;
}

TEST_F(SdfVitalNames, Vital22bChangesHoldAndEdges)
{
    sdf_state.vital_2_2b = true;
    // This scheme puts the clock before the data for HOLD and drops the noedge part, and the
    // condition s[1] in the next check shrinks to s.
    EXPECT_EQ(names("(TIMINGCHECK (HOLD d (posedge clk) (1)) (SETUP d (posedge clk) (1)))"),
              "thold_clk_d_posedge tsetup_d_clk_posedge");
    EXPECT_EQ(names("(DELAY (ABSOLUTE (COND s[1] (IOPATH c y (1)))))"), "tpd_c_y_s");
}

TEST_F(SdfVitalNames, AlternativeScheme)
{
    sdf_state.synopsys = true;
    // Delay names here also depend on the value index: 0 gives the ending _r, while 1 and 5 give
    // _f. The timing check rows all pass 14 and take _r, _f or _l from the edges in the construct,
    // if at all.
    struct {
        const char *specs;
        int value;
        const char *name;
    } rows[] = {
        {"(DELAY (ABSOLUTE (IOPATH A Y (1) (2))))", 1, "tpda_y_f"},
        {"(DELAY (ABSOLUTE (PORT a (1))))", 0, "twda_r"},
        {"(DELAY (ABSOLUTE (INTERCONNECT u0.y u1.a (1))))", 5, "twda_f"},
        {"(TIMINGCHECK (SETUP d (posedge clk) (1)))", 14, "tsud_clk"},
        {"(TIMINGCHECK (HOLD d (posedge clk) (1)))", 14, "thclk_d"},
        {"(TIMINGCHECK (WIDTH (negedge clk) (1)))", 14, "twclk_l"},
        {"(TIMINGCHECK (SKEW (posedge a) (negedge b) (1)))", 14, "tska_r_b_f"},
        {"(TIMINGCHECK (PERIOD clk (1)))", 14, "tcclk"},
    };
    for (auto &r : rows)
        EXPECT_EQ(names(r.specs, r.value), r.name) << r.specs;
}

TEST(SdfVitalNormalize, LowerCasesAndFoldsRuns)
{
    char buf[64];
    // This test runs without the fixture, so it sets the flag itself before each group of checks
    // and puts it back to false at the end.
    sdf_state.synopsys = false;
    EXPECT_STREQ(sdf_normalize_name("U1_Reg[3]", buf, sizeof buf), "u1_reg[3]");
    sdf_state.synopsys = true;
    EXPECT_STREQ(sdf_normalize_name("U1_Reg[3]", buf, sizeof buf), "u1_reg_3_label");
    // Leading separators vanish and a run inside the name becomes one underscore, so "..a..b"
    // gives "a_b".
    EXPECT_STREQ(sdf_normalize_name("..a..b", buf, sizeof buf), "a_b");
    sdf_state.synopsys = false;
}

}  // namespace

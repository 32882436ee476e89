// The front end: requests and switches, messages under the switches, the
// verbose report, plain and compressed files, and the elaboration steps
// with their hooks.
#include "sdf_test_support.h"

#include "kernel/verilog/sdf/sdf_records.h"

#include <cstring>

namespace {

using sdftest::cell_file;
using sdftest::read_result;
using sdftest::SdfTest;
using sdftest::transcript;

bool has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

const std::string corpus = std::string(TVR_SOURCE_DIR) + "/../shared/data/sdf";

class SdfFrontEnd : public SdfTest {};

TEST_F(SdfFrontEnd, OptionArgumentsSplitAtTheFirstEquals)
{
    const struct { const char *arg; const char *file; const char *instance; } cases[] = {
        {"top.sdf", "top.sdf", nullptr},
        {"=top.sdf", "top.sdf", nullptr},
        {"/=top.sdf", "top.sdf", nullptr},
        {"/top/u1=u1.sdf", "u1.sdf", "/top/u1"},
        {"u1=a=b.sdf", "a=b.sdf", "u1"},
        {"", "", nullptr},
    };
    for (const auto &c : cases) {
        sdf_reset_options();
        EXPECT_EQ(sdf_option_switch("-sdfmax", c.arg), 2);
        sdf_option_rec *r = (sdf_option_rec *)sdf_state.requests->data;
        EXPECT_STREQ(r->file_name, c.file) << c.arg;
        EXPECT_STREQ(r->instance_path, c.instance) << c.arg;
        EXPECT_EQ(r->selector, 2);
        EXPECT_EQ(r->timescale, 6);
        EXPECT_EQ(r->divider, '.');
    }
    // Requests keep their order and their own selectors.
    sdf_reset_options();
    EXPECT_EQ(sdf_option_switch("-sdfmin", "a.sdf"), 2);
    EXPECT_EQ(sdf_option_switch("-sdftyp", "b.sdf"), 2);
    EXPECT_EQ(sdf_option_switch("-sdfmax", "a.sdf"), 2);
    EXPECT_EQ(sdf_option_switch("-sdfmin", nullptr), -1);
    ASSERT_EQ(slist_count(sdf_state.requests), 3);
    int selector = 0;
    for (slist_cell *c = sdf_state.requests; c; c = c->next)
        EXPECT_EQ(((sdf_option_rec *)c->data)->selector, selector++);
    sdf_reset_options();
    EXPECT_EQ(sdf_state.requests, nullptr);
    EXPECT_EQ(sdf_state.requests_tail, nullptr);
}

TEST_F(SdfFrontEnd, Switches)
{
    struct row {
        const char *opt;
        const char *arg;
        int         used;
    };
    const row rows[] = {
        {"-sdfnoerror", nullptr, 1}, {"+nosdfwarn", nullptr, 1}, {"+sdf_verbose", nullptr, 1},
        {"+sdf_nocheck_celltype", nullptr, 1}, {"-synopsis", nullptr, 1}, {"-vital2.2b", nullptr, 1},
        {"+nospecify", nullptr, 1}, {"-multisource_delay", "latest", 2},
    };
    for (const row &r : rows)
        EXPECT_EQ(sdf_option_switch(r.opt, r.arg), r.used) << r.opt;
    EXPECT_FALSE(sdf_state.errors_on);
    EXPECT_FALSE(sdf_state.warnings_on);
    EXPECT_TRUE(sdf_state.verbose);
    EXPECT_FALSE(sdf_state.check_celltype);
    EXPECT_TRUE(sdf_state.synopsys);
    EXPECT_TRUE(sdf_state.vital_2_2b);
    EXPECT_TRUE(sdf_state.no_timing_checks);
    EXPECT_EQ(sdf_state.multisource, SDF_MULTISOURCE_LATEST);
    EXPECT_EQ(sdf_option_switch("-multisource_delay", "min"), 2);
    EXPECT_EQ(sdf_state.multisource, SDF_MULTISOURCE_MIN);
    EXPECT_EQ(sdf_option_switch("-multisource_delay", "most"), -1);
    EXPECT_EQ(sdf_option_switch("-multisource_delay", nullptr), -1);
    EXPECT_EQ(sdf_option_switch("-sdf", nullptr), 0);
    EXPECT_EQ(sdf_option_switch("+sdf_verbosex", nullptr), 0);
    // The defaults step puts the switches back.
    sdf_reset_options();
    EXPECT_TRUE(sdf_state.errors_on);
    EXPECT_TRUE(sdf_state.warnings_on);
    EXPECT_TRUE(sdf_state.check_celltype);
    EXPECT_FALSE(sdf_state.synopsys);
    EXPECT_FALSE(sdf_state.verbose);
}

TEST_F(SdfFrontEnd, MessagesUnderTheSwitches)
{
    const struct { bool errors, warnings; const char *message, *warning; bool failed; } cases[] = {
        {true, true, "ERROR: f.sdf(3): bad 7\nERROR: f.sdf: bad 0\n", "WARNING: f.sdf(3): odd\nWARNING: f.sdf: odd\n", true},
        {false, true, "WARNING: f.sdf(3): bad 7\nWARNING: f.sdf: bad 0\n", "WARNING: f.sdf(3): odd\nWARNING: f.sdf: odd\n", false},
        {true, false, "ERROR: f.sdf(3): bad 7\nERROR: f.sdf: bad 0\n", "", true},
        {false, false, "", "", false},
    };
    for (const auto &c : cases) {
        sdf_state.errors_on = c.errors;
        sdf_state.warnings_on = c.warnings;
        sdf_state.failed = false;
        transcript().clear();
        sdf_message("f.sdf", 3, "bad %d", 7);
        sdf_message("f.sdf", 0, "bad %d", 0);
        EXPECT_EQ(transcript(), c.message) << c.errors << c.warnings;
        EXPECT_EQ(sdf_state.failed, c.failed) << c.errors << c.warnings;
        transcript().clear();
        sdf_warning("f.sdf", 3, "odd");
        sdf_warning("f.sdf", 0, "odd");
        EXPECT_EQ(transcript(), c.warning) << c.errors << c.warnings;
        // The parser's own checks stay errors.
        sdf_option_rec r = {};
        r.file_name = (char *)"p.sdf";
        sdf_state.current = &r;
        sdf_state.line = 5;
        sdf_state.failed = false;
        transcript().clear();
        sdf_parse_error("check");
        EXPECT_EQ(transcript(), "ERROR: p.sdf(5): check\n");
        EXPECT_TRUE(sdf_state.failed);
        EXPECT_EQ(sdf_state.errors_on, c.errors);
        sdf_state.current = nullptr;
    }
}

TEST_F(SdfFrontEnd, LongMessagesAreCut)
{
    // Instance paths and names from a file end up in messages.
    std::string path(5000, 'p');
    sdf_message("f.sdf", 1, "Failed to find INSTANCE '%s'", path.c_str());
    std::string text = transcript();
    EXPECT_EQ(text.substr(0, 43), "ERROR: f.sdf(1): Failed to find INSTANCE 'p");
    EXPECT_EQ(text.size(), strlen("ERROR: f.sdf(1): ") + 1023 + 1);
    EXPECT_EQ(text.back(), '\n');
}

TEST_F(SdfFrontEnd, FileOpening)
{
    // A missing file, plain or compressed.
    for (const char *name : {"missing.sdf", "missing.sdf.Z"}) {
        SetUp();
        sdf_option_rec *r = request(1, path(name));
        EXPECT_EQ(sdf_read_file(r), 0);
        EXPECT_EQ(transcript(), "ERROR: " + path(name) + ": Failed to open SDF file\n");
    }
    // A name ending in .Z is read compressed, so plain text fails there.
    SetUp();
    read_result res = read(cell_file(""), 1, "x.Z");
    EXPECT_EQ(res.ok, 0);
    EXPECT_EQ(res.messages, "ERROR: x.Z: Failed to initialize reading of compressed SDF file\n");
    // A name that is only ".Z" is plain text, and so is ".z".
    for (const char *name : {".Z", "x.z"}) {
        SetUp();
        res = read(cell_file(""), 1, name);
        EXPECT_EQ(res.ok, 1) << name << res.messages;
        EXPECT_TRUE(has(res.dump, "instance u1")) << name;
    }
}

TEST_F(SdfFrontEnd, OpenFailuresUnderTheSwitches)
{
    const struct { const char *switches[2]; const char *message; } cases[] = {
        {{nullptr, nullptr}, "ERROR: m.sdf: Failed to open SDF file\n"},
        {{"-sdfnoerror", nullptr}, "WARNING: m.sdf: Failed to open SDF file\n"},
        {{"-sdfnowarn", nullptr}, "ERROR: m.sdf: Failed to open SDF file\n"},
        {{"-sdfnoerror", "-sdfnowarn"}, ""},
    };
    for (const auto &c : cases) {
        SetUp();
        for (const char *s : c.switches)
            if (s)
                sdf_option_switch(s, nullptr);
        sdf_option_rec *r = request(1, "m.sdf");
        std::string cwd = std::filesystem::current_path().string();
        std::filesystem::current_path(dir.path);
        EXPECT_EQ(sdf_read_file(r), 0);
        std::filesystem::current_path(cwd);
        EXPECT_EQ(transcript(), c.message);
    }
    // The parser's checks are errors under every switch.
    SetUp();
    sdf_option_switch("-sdfnoerror", nullptr);
    sdf_option_switch("-sdfnowarn", nullptr);
    read_result r = read(cell_file("", "(TIMESCALE 5 ns)"));
    EXPECT_EQ(r.ok, 0);
    EXPECT_EQ(r.messages, "ERROR: t.sdf(1): TIMESCALE value must be '1', '10', or '100'\n");
}

TEST_F(SdfFrontEnd, VerboseReport)
{
    sdf_option_switch("+sdf_verbose", nullptr);
    read_result r = read(cell_file("(DELAY (ABSOLUTE (IOPATH a y (1)) (COND b (IOPATH b y (2))) (PORT p (1))))"
                                   "(TIMINGCHECK (SETUP d clk (1)) (SETUP e clk (1)))"),
                         0);
    EXPECT_EQ(r.ok, 1);
    EXPECT_EQ(r.messages,
              "#\n"
              "# ******************************* SDF Annotator ********************************\n"
              "#\n"
              "# Reading minimum timing from SDF file \"t.sdf\".\n"
              "#\n"
              "# Summary of constructs read: \n"
              "#\n"
              "#           IOPATH =          2\n"
              "#             PORT =          1\n"
              "#            SETUP =          2\n"
              "#\n"
              "# ******************************************************************************\n");
    // The counters start again with each file.
    SetUp();
    sdf_option_switch("+sdf_verbose", nullptr);
    r = read(cell_file("(DELAY (ABSOLUTE (PORT p (1))))"), 2, "u.sdf");
    EXPECT_TRUE(has(r.messages, "# Reading maximum timing from SDF file \"u.sdf\".\n"));
    EXPECT_TRUE(has(r.messages, "#\n#             PORT =          1\n#\n"));
    // Not verbose and not quiet: one line per file.
    SetUp();
    sdf_state.kernel_quiet = false;
    r = read(cell_file(""));
    EXPECT_EQ(r.messages, "# Loading t.sdf\n");
}

TEST_F(SdfFrontEnd, SameFileWithTwoSelectors)
{
    std::string file = write("t.sdf", cell_file("(DELAY (ABSOLUTE (IOPATH a y (1:2:3))))"));
    sdf_option_rec *low = request(0, file);
    sdf_option_rec *high = request(2, file);
    EXPECT_EQ(sdf_read_file(low), 1);
    EXPECT_EQ(sdf_read_file(high), 1);
    EXPECT_TRUE(has(sdftest::dump_request(low), "values 1 absent 0x0: 1\n"));
    EXPECT_TRUE(has(sdftest::dump_request(high), "values 1 absent 0x0: 3\n"));
}

// ---- Elaboration steps ----

std::vector<std::string> calls;
int vital_result;

int record_vital(slist_cell *requests)
{
    calls.push_back("vital " + std::to_string(slist_count(requests)));
    return vital_result;
}
void record_apply(slist_cell *requests) { calls.push_back("apply " + std::to_string(slist_count(requests))); }
void record_total() { calls.push_back("total"); }

class SdfElaboration : public SdfTest {
  protected:
    void SetUp() override
    {
        SdfTest::SetUp();
        calls.clear();
        vital_result = 1;
        sdf_hooks.sdf_annotate_vital = record_vital;
        sdf_hooks.sdf_apply_verilog = record_apply;
        sdf_hooks.sdf_vital_total = record_total;
    }
};

TEST_F(SdfElaboration, ReadMapApplyFree)
{
    EXPECT_EQ(sdf_read_files(), 1);   // no requests: nothing at all
    EXPECT_EQ(sdf_annotate_verilog(), 1);
    EXPECT_TRUE(calls.empty());

    request(1, write("a.sdf", cell_file("(DELAY (ABSOLUTE (PORT p (1))))")));
    request(2, write("b.sdf", cell_file("(DELAY (ABSOLUTE (PORT q (1))))")));
    EXPECT_EQ(sdf_read_files(), 1);
    EXPECT_EQ(calls, std::vector<std::string>({"vital 2"}));
    for (slist_cell *c = sdf_state.requests; c; c = c->next)
        EXPECT_EQ(slist_count(((sdf_option_rec *)c->data)->cells), 1);
    EXPECT_EQ(sdf_annotate_verilog(), 1);
    EXPECT_EQ(calls, std::vector<std::string>({"vital 2", "apply 2", "total"}));
    EXPECT_EQ(sdf_state.sdf_pool, nullptr);
    EXPECT_EQ(sdf_state.delay_pool, nullptr);
    for (slist_cell *c = sdf_state.requests; c; c = c->next)
        EXPECT_EQ(((sdf_option_rec *)c->data)->cells, nullptr);
}

TEST_F(SdfElaboration, AFailedFileStopsBeforeMapping)
{
    request(1, write("a.sdf", cell_file("(DELAY (ABSOLUTE (PORT p (1))))")));
    request(1, write("bad.sdf", "(DELAYFILE x"));
    request(1, write("c.sdf", cell_file("")));
    EXPECT_EQ(sdf_read_files(), 0);
    EXPECT_TRUE(calls.empty());
    // Every request was still read.
    EXPECT_EQ(slist_count(((sdf_option_rec *)slist_last(sdf_state.requests)->data)->cells), 1);
    EXPECT_EQ(sdf_annotate_verilog(), 0);

    // A failed mapping fails the step.
    SetUp();
    vital_result = 0;
    request(1, write("a.sdf", cell_file("")));
    EXPECT_EQ(sdf_read_files(), 0);
    EXPECT_EQ(calls, std::vector<std::string>({"vital 1"}));
}

TEST_F(SdfElaboration, AnElaborationEndedEarlyLeavesNothingForTheNext)
{
    // The first elaboration stops after a failed read, so the step after
    // elaboration never frees what was parsed; the next one starts afresh.
    request(1, write("a.sdf", cell_file("(DELAY (ABSOLUTE (PORT p (1)) (PORT q (2))))")));
    request(1, write("bad.sdf", "(DELAYFILE x"));
    EXPECT_EQ(sdf_read_files(), 0);
    ASSERT_NE(sdf_state.delay_pool, nullptr);
    uint32_t first = sdf_state.delay_pool->bump_left;
    EXPECT_EQ(sdf_read_files(), 0);
    EXPECT_EQ(sdf_state.delay_pool->bump_left, first);
    EXPECT_EQ(slist_count(((sdf_option_rec *)sdf_state.requests->data)->cells), 1);
}

TEST(SdfHooksDeathTest, MissingStepsEndTheProgramByName)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    sdf_hooks_reset();
    EXPECT_EXIT(sdf_hooks.sdf_annotate_vital(nullptr), ::testing::ExitedWithCode(4),
                "sdf_annotate_vital is not built");
    EXPECT_EXIT(sdf_hooks.sdf_apply_verilog(nullptr), ::testing::ExitedWithCode(4),
                "sdf_apply_verilog is not built");
    EXPECT_EXIT(sdf_hooks.sdf_vital_total(), ::testing::ExitedWithCode(4), "sdf_vital_total is not built");
    EXPECT_EXIT(sdf_hooks.sdf_apply_file_verilog(nullptr, nullptr), ::testing::ExitedWithCode(4),
                "sdf_apply_file_verilog is not built");
    EXPECT_EXIT(sdf_hooks.sdf_apply_cell(nullptr), ::testing::ExitedWithCode(4), "sdf_apply_cell is not built");
    EXPECT_EXIT(sdf_hooks.sdf_verilog_summary(), ::testing::ExitedWithCode(4),
                "sdf_verilog_summary is not built");
}

// ---- Compressed files ----

bool have_compress() { return system("command -v compress >/dev/null 2>&1") == 0; }

class SdfCompressed : public SdfTest {
  protected:
    std::string packed(const std::string &plain, const std::string &name)
    {
        std::string out = path(name);
        std::string cmd = "compress -c '" + plain + "' > '" + out + "'";
        EXPECT_EQ(system(cmd.c_str()), 0);
        return out;
    }
    std::string read_dump(const std::string &file, int selector)
    {
        SetUp();
        sdf_option_rec *r = request(selector, file);
        int ok = sdf_read_file(r);
        std::string text = transcript() + "result " + std::to_string(ok) + "\n" + sdftest::dump_request(r);
        size_t at;
        while ((at = text.find(file)) != std::string::npos)
            text.replace(at, file.size(), "F");
        return text;
    }
};

TEST_F(SdfCompressed, CorpusTwinsGiveTheSameRecords)
{
    if (!have_compress())
        GTEST_SKIP() << "compress not installed";
    for (const char *name : {"spec-example2.sdf", "timings_hx1k.sdf", "clb.sdf", "escaped_name.sdf"}) {
        std::string plain = corpus + "/" + name;
        if (!std::filesystem::exists(plain))
            GTEST_SKIP() << plain << " missing";
        std::string z = packed(plain, std::string(name) + ".Z");
        for (int selector = 0; selector < 3; selector++)
            EXPECT_EQ(read_dump(plain, selector), read_dump(z, selector)) << name << " " << selector;
    }
}

TEST_F(SdfCompressed, DamagedFilesEndInAMessage)
{
    if (!have_compress())
        GTEST_SKIP() << "compress not installed";
    std::string plain = corpus + "/timings_hx1k.sdf";
    if (!std::filesystem::exists(plain))
        GTEST_SKIP() << plain << " missing";
    std::string whole = tvrtest::slurp(packed(plain, "whole.Z"));
    ASSERT_GT(whole.size(), 100u);
    unsigned x = 77;
    for (int i = 0; i < 40; i++) {
        std::string t = whole;
        x = x * 1103515245u + 12345u;
        if (i < 20) {
            t.resize(i == 0 ? 2 : (x >> 8) % whole.size());   // truncated
        } else {
            for (int k = 0; k < 1 + i % 3; k++) {              // bytes flipped after the header
                x = x * 1103515245u + 12345u;
                t[3 + (x >> 8) % (t.size() - 3)] ^= (char)(1 + (x >> 3) % 255);
            }
        }
        std::string name = path("d" + std::to_string(i) + ".Z");
        tvrtest::spit(name, t);
        std::string out = read_dump(name, 1);
        EXPECT_TRUE(has(out, "result 1\n") || has(out, "ERROR: F")) << i << "\n" << out.substr(0, 400);
        if (t.size() < 3) {
            EXPECT_TRUE(has(out, "ERROR: F: Failed to initialize reading of compressed SDF file\n")) << out;
        }
    }
}

}  // namespace

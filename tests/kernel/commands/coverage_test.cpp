// Coverage tables over line tables laid down by hand: two units sharing a
// file, items sharing a code address, a saturated count, a file with no
// executed line; the report's layout, coverage_data, the reload with and
// without -keep and the reader's bounds, and the restart's reset.
#include "commands_fixture.h"

#include <array>
#include <cstring>
#include <string>

#include "kernel/commands/coverage.h"
#include "kernel/load/srcmap/srcmap.h"
#include "kernel/load/startup/options.h"
#include "support/temp_dir.h"

namespace {

uint8_t code[256];

struct FakeUnit {
    du_rec unit{};
    line_item items[8]{};
    const char *files[2]{};
};

struct Coverage : CommandsTest {
    FakeUnit a, b, c;

    // Items {file index, line, code offset, count}; the end marker last.
    static void make(FakeUnit &u, const char *file0, const char *file1,
                     std::initializer_list<std::array<uint32_t, 4>> items)
    {
        u.files[0] = file0;
        u.files[1] = file1;
        u.unit.kind = 'A';
        u.unit.attr_files = u.files;
        u.unit.attr_file_count = file1 ? 2 : 1;
        u.unit.lines = u.items;
        u.unit.line_count = 0;
        for (auto &it : items)
            u.items[u.unit.line_count++] = {it[0], it[1], code + it[2], it[3]};
        u.unit.line_capacity = u.unit.line_count;
        du_line_sort(&u.unit);
        du_list_add(&u.unit);
    }

    void SetUp() override
    {
        CommandsTest::SetUp();
        elab_options.coverage = 1;
        coverage_clear();
        Tcl_CreateCommand(kernel_interp, "coverage", coverage_cmd, nullptr, nullptr);
        Tcl_CreateCommand(kernel_interp, "coverage_data", coverage_data_cmd, nullptr, nullptr);
        Tcl_CreateCommand(kernel_interp, "coverage_enabled", coverage_enabled_cmd, nullptr, nullptr);
        // Unit a: lines 3 and 4 share one address (only 4 counts), line 9
        // of /d/b.vhd. Unit b: the same file and line 4 again, and a
        // saturated line. Unit c: a file that never ran.
        make(a, "/d/a.vhd", "/d/b.vhd", {{{0, 3, 0, 7}}, {{0, 4, 0, 5}}, {{0, 6, 8, 0}}, {{1, 9, 16, 2}},
                                         {{0, 0, 24, 0}}});
        make(b, "/d/a.vhd", nullptr, {{{0, 4, 32, 6}}, {{0, 12, 40, 0xFFFFFFF0u}}, {{0, 0, 48, 0}}});
        make(c, "/d/c.vhd", nullptr, {{{0, 1, 56, 0}}, {{0, 2, 64, 0}}, {{0, 0, 72, 0}}});
        // The same line 12 in a later unit pushes the sum past the limit.
        static FakeUnit d;
        d = FakeUnit{};
        make(d, "/d/a.vhd", nullptr, {{{0, 12, 80, 0x20}}, {{0, 0, 88, 0}}});
    }
    void TearDown() override
    {
        coverage_clear();
        coverage_reset(1);
        srcmap_reset();
        du_list_clear();
        elab_options.coverage = 0;
        CommandsTest::TearDown();
    }
    std::string report(const char *options)
    {
        tvrtest::TempDir dir("cover");
        std::string file = dir.str() + "/r.txt";
        int rc;
        std::string result = eval(std::string("coverage report ") + options + " -file " + file, &rc);
        EXPECT_EQ(rc, TCL_OK) << result;
        return tvrtest::slurp(file);
    }
};

TEST_F(Coverage, ReportMergesUnitsKeepsTheLastItemOfAnAddressAndSaturates)
{
    EXPECT_EQ(report(""),
              "# File        Lines     Hits      %  \n"
              "# ----        -----     ----    -----\n"
              "  /d/a.vhd        3        2     66.7\n"
              "  /d/b.vhd        1        1    100.0\n"
              "  /d/c.vhd        2        0      0.0\n");
    EXPECT_EQ(report("-lines"),
              "# File        Lines     Hits      %  \n"
              "# ----        -----     ----    -----\n"
              "  /d/a.vhd        3        2     66.7\n"
              "#\n#   Line    Count\n#   ----    -----\n"
              "       4       11\n"
              "       6        0\n"
              "      12 4294967295\n"
              "#\n"
              "# File        Lines     Hits      %  \n"
              "# ----        -----     ----    -----\n"
              "  /d/b.vhd        1        1    100.0\n"
              "#\n#   Line    Count\n#   ----    -----\n"
              "       9        2\n"
              "#\n"
              "# File        Lines     Hits      %  \n"
              "# ----        -----     ----    -----\n"
              "  /d/c.vhd        2        0      0.0\n"
              "#\n#   Line    Count\n#   ----    -----\n"
              "       1        0\n"
              "       2        0\n"
              "#\n");
    EXPECT_EQ(eval("coverage_data"), "{/d/a.vhd 3 2 0.667} {/d/b.vhd 1 1 1.000} {/d/c.vhd 2 0 0.000}");
    EXPECT_EQ(eval("coverage_data /d/a.vhd"), "4 11 6 0 12 INF");
    EXPECT_EQ(eval("coverage_enabled"), "1");
}

TEST_F(Coverage, ReloadRoundTripAndExtraFiles)
{
    std::string before = report("-lines");
    tvrtest::TempDir dir("cover");
    std::string saved = dir.str() + "/saved.txt";
    // Lines of a file no unit has, one line beyond every unit, a first
    // word over 260 characters and a line over 520: the last two skipped.
    tvrtest::spit(saved, before + "  /d/gone.vhd 2 1 50.0\n  5 3\n  8 0\n  /d/a.vhd 3 2 66.7\n  77 1\n  " +
                             std::string(261, 'w') + " 1 1 1.0\n       6 " + std::string(530, '9') + "\n");
    eval("coverage clear");
    EXPECT_EQ(eval("coverage_data /d/a.vhd"), "4 0 6 0 12 0");
    int rc;
    eval("coverage reload " + saved, &rc);
    EXPECT_EQ(rc, TCL_OK);
    EXPECT_EQ(transcript(), "Coverage reloaded, 6 lines were set\n");
    EXPECT_EQ(report("-lines"), before);

    eval("coverage reload " + saved + " -keep", &rc);
    EXPECT_EQ(rc, TCL_OK);
    std::string kept = report("");
    EXPECT_EQ(kept, "# File           Lines     Hits      %  \n"
                    "# ----           -----     ----    -----\n"
                    "  /d/a.vhd           3        2     66.7\n"
                    "  /d/b.vhd           1        1    100.0\n"
                    "  /d/c.vhd           2        0      0.0\n"
                    "  /d/gone.vhd        2        1     50.0\n"
                    "  /d/a.vhd           1        1    100.0\n");
    // coverage_data leaves the extra files out; a reload without -keep and
    // clear drop them.
    EXPECT_EQ(eval("coverage_data"), "{/d/a.vhd 3 2 0.667} {/d/b.vhd 1 1 1.000} {/d/c.vhd 2 0 0.000}");
    eval("coverage reload " + saved);
    EXPECT_EQ(report("").find("gone"), std::string::npos);
}

TEST_F(Coverage, RestartZeroesTheCountsAndNoTablesMeansNoData)
{
    coverage_reset(1);
    EXPECT_EQ(eval("coverage_data /d/b.vhd"), "9 2");
    coverage_reset(0);
    EXPECT_EQ(eval("coverage_data /d/b.vhd"), "9 0");
    du_list_clear();
    coverage_tables_stale();
    int rc;
    EXPECT_EQ(eval("coverage_data", &rc), "No coverage data to report!");
    EXPECT_EQ(rc, TCL_ERROR);
}

}  // namespace

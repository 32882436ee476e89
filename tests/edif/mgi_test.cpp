// Module-generator component file.
#include "edif/mgi_writer.h"
#include "edif/pelto_program.h"
#include "edif/support.h"
#include "pelto_run.h"

#include <gtest/gtest.h>
#include <stdlib.h>

namespace {

bool has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

TEST(MgiWriter, PinNamesSplitIntoGroups)
{
    struct row { const char *name; const char *base; int lower, upper; };
    const row rows[] = {
        {"A[7]", "A", 7, 7},        {"D(3)", "D", 3, 3},       {"B<2:5>", "B", 2, 5},
        {"Q[6:1]", "Q", 1, 6},      {"M[1][3]", "M[1]", 3, 3}, {"CLK", "CLK", GROUP_NO_INDEX, GROUP_NO_INDEX},
        {"X[2", "X[2", GROUP_NO_INDEX, GROUP_NO_INDEX},
    };
    for (const row &r : rows) {
        char *base;
        int lo, hi;
        split_pin_name(r.name, &base, &lo, &hi);
        EXPECT_STREQ(base, r.base) << r.name;
        EXPECT_EQ(lo, r.lower) << r.name;
        EXPECT_EQ(hi, r.upper) << r.name;
        free(base);
    }
}

std::string cell(const std::string &name, const std::string &ports, const std::string &props = "",
                 const std::string &contents = "")
{
    return " (cell " + name + " (cellType GENERIC) (view v (viewType NETLIST) (interface " + ports + ")" +
           (contents.empty() ? "" : " (contents " + contents + ")") + ")" + props + ")\n";
}

std::string pins8()
{
    std::string p;
    for (int i = 0; i < 8; i++) p += "(port (rename a" + std::to_string(i) + " \"A[" + std::to_string(i) + "]\"))";
    return p + "(port CLK)";
}

std::string design(const std::string &cells)
{
    return edif_text("(library lib (edifLevel 0) (technology (numberDefinition))\n" + cells + ")",
                     "(design d (cellRef top (libraryRef lib)))");
}

TEST(MgiWriter, ComponentCellsAndInstancesBecomeDefinitions)
{
    std::string text = design(
        cell("mg_ram16", pins8()) +
        cell("plain", "(port (rename d3 \"D(3)\")) (port (rename d5 \"D(5)\")) (port S) (port S)") +
        cell("top", "(port x)", "",
             "(instance r1 (viewRef v (cellRef mg_ram16))) (instance r2 (viewRef v (cellRef mg_ram16)))"
             "(instance p1 (viewRef v (cellRef plain)) (property LPM_WIDTH (integer 8)) (property other (string \"o\")))"
             "(instance p2 (viewRef v (cellRef plain)) (property LPM_WIDTH (integer 9)))"));
    pelto_run r = run_pelto({{"t.edf", text}}, {"t.edf", "-mgi", "comp.mgi"});
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(r.file("comp.mgi"),
              "COMPNAME mg_ram16\nPIN A[7:0]\nPIN CLK\nEND\n\n"
              "COMPNAME plain\nPIN D[5:3]\nPIN S\nPIN S\nLPMPROP LPM_WIDTH 8\nEND\n\n");
    const char *report = "Scanning netlist for Tremola MGI component definitions...\n"
                         "Component definition mg_ram16\n"
                         "Component definition plain for instance p1\n"
                         "Wrote 2 Tremola MGI component definitions to comp.mgi\n";
    EXPECT_TRUE(has(r.out, report)) << r.out;
    EXPECT_TRUE(has(r.log, report));
    // The netlist is still written after the scan.
    EXPECT_TRUE(has(r.file("top.net"), "'r1' ('mg_ram16' 'lib')"));
}

TEST(MgiWriter, KeyPrefixesAndCellProperties)
{
    std::string cells = cell("abc_velk_x", "(port (rename x2 \"X[2]\"))") +
                        cell("lpmcell", "(port Q)", " (property LPM_TYPE (string \"LPM_COUNTER\"))") +
                        cell("top", "(port x)", "", "(instance i (viewRef v (cellRef lpmcell)))");
    pelto_run r = run_pelto({{"t.edf", design(cells)}}, {"t.edf", "-mgi", "c.mgi", "-nonet"});
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(r.file("c.mgi"),
              "COMPNAME abc_velk_x\nPIN X[2]\nEND\n\n"
              "COMPNAME lpmcell\nPIN Q\nLPMPROP LPM_TYPE LPM_COUNTER\nEND\n\n");
    // A lower-case prefix never matches the upper-cased names.
    pelto_run lower = run_pelto({{"t.edf", design(cells)}}, {"t.edf", "-mgi", "c.mgi", "-mgipp", "lpm", "-nonet"});
    EXPECT_TRUE(has(lower.out, "Wrote one Tremola MGI component definition to c.mgi\n")) << lower.out;
}

TEST(MgiWriter, NothingFoundDeletesTheFileAndCountsPerDesign)
{
    std::string cells = cell("inv", "(port A)") + cell("top", "(port x)", "", "(instance i (viewRef v (cellRef inv)))");
    std::string two = edif_text("(library lib (edifLevel 0) (technology (numberDefinition))\n" + cell("MG_X", "(port A)") +
                                    cells + ")",
                                "(design d1 (cellRef top (libraryRef lib))) (design d2 (cellRef top (libraryRef lib)))");
    pelto_run none = run_pelto({{"t.edf", design(cells)}}, {"t.edf", "-mgi", "c:/dir/c.mgi", "-nonet"});
    ASSERT_EQ(none.code, 0) << none.out;
    EXPECT_TRUE(has(none.log, "No Tremola MGI component definitions specified\n"));
    EXPECT_FALSE(none.exists("c__dir_c.mgi"));
    // Each design reports its own definitions.
    pelto_run both = run_pelto({{"t.edf", two}}, {"t.edf", "-mgi", "c.mgi", "-nonet", "-f"});
    ASSERT_EQ(both.code, 0) << both.out;
    size_t first = both.log.find("Wrote one Tremola MGI component definition to c.mgi\n");
    ASSERT_NE(first, std::string::npos) << both.log;
    EXPECT_NE(both.log.find("Wrote one Tremola MGI component definition to c.mgi\n", first + 1), std::string::npos)
        << both.log;
}

} // namespace

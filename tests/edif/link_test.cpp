// Link pass: unresolved references, exit codes, instance ports and the
// spreading of net arrays.
#include "pelto_run.h"

#include <gtest/gtest.h>

namespace {

bool has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

const std::string lib_head = "(library lib (edifLevel 0) (technology (numberDefinition))\n";
const std::string inv_cell =
    " (cell INV (cellType GENERIC) (view v (viewType NETLIST)"
    " (interface (port A (direction INPUT)) (port Y (direction OUTPUT)))))\n";
const std::string bus_cell =
    " (cell BUS (cellType GENERIC) (view v (viewType NETLIST)"
    " (interface (port (array (rename D \"D[3:0]\") 4) (direction INPUT))"
    " (portBundle PB (listOfPorts (port P1) (port P2))))))\n";

std::string top_cell(const std::string &contents, const std::string &ports = "(port a (direction INPUT))")
{
    return " (cell top (cellType GENERIC) (view v (viewType NETLIST) (interface " + ports +
           ") (contents " + contents + ")))\n";
}

std::string design(const std::string &contents, const std::string &ref = "(cellRef top (libraryRef lib))")
{
    return edif_text(lib_head + inv_cell + bus_cell + top_cell(contents) + ")", "(design d " + ref + ")");
}

struct link_case {
    const char *name;
    std::string text;
    int         code;
    const char *message;
};

TEST(LinkPass, UnresolvedReferencesStopWithTheirCodes)
{
    const std::string u1 = "(instance u1 (viewRef v (cellRef INV)))";
    const std::string ub = "(instance ub (viewRef v (cellRef BUS)))";
    const link_case cases[] = {
        {"design without libraryRef", design(u1, "(cellRef top)"), 2,
         "Error: library reference name \"\" not found for design name \"d\"\nBad EDIF input file!\n"},
        {"design library unknown", design(u1, "(cellRef top (libraryRef nolib))"), 2,
         "Error: library reference name \"nolib\" not found for design name \"d\"\n"},
        {"top cell missing", design(u1, "(cellRef nosuch (libraryRef lib))"), 12,
         "Error: cell nosuch not found for design d\n"},
        {"instance library unknown", design("(instance u1 (viewRef v (cellRef INV (libraryRef zz))))"), 1,
         "Error: Library not found for libraryref zz\non instance u1 in cell top\nBad EDIF input file!\n"},
        {"instance cell unknown in named library",
         design("(instance u1 (viewRef v (cellRef NOPE (libraryRef lib))))"), 1,
         "Error: Cell NOPE not found in library lib for cellref\non instance u1 in cell top\n"},
        {"instance without cellRef", design("(instance u1 (viewRef v))"), 1,
         "Error: No cellref for instance u1 in cell top\nBad EDIF input file!\n"},
        {"instance cell unknown anywhere", design("(instance u1 (viewRef v (cellRef NOPE)))"), 1,
         "Error: Cell NOPE not found in library lib\nfor cellref on instance u1 in cell top\n"
         "Explicit libraryref may be missing;\nBad EDIF input file!\n"},
        {"instance of portRef unknown", design(u1 + "(net n (joined (portRef A (instanceRef u9))))"), 15,
         "Error: instance u9 not found for instanceref in joined record\non net n in cell top\n"},
        {"port unknown", design(u1 + "(net n (joined (portRef Q (instanceRef u1))))"), 14,
         "Error: portref Q not found for instance u1  on net n in cell top\nBad EDIF input file!\n"
         "Hint: Net Arrays may not contain PortRef reference to Portbundles.\n"},
        {"bundle unknown", design(ub + "(net n (joined (portRef P1 (portRef ZZ (instanceRef ub)))))"), 14,
         "Error: portbundle \"ZZ\" not found for instance ub\nin joined record for net n in cell top\n"},
        {"port unknown in bundle", design(ub + "(net n (joined (portRef P7 (portRef PB (instanceRef ub)))))"), 14,
         "Error: portref \"P7\" not found within portbundle \"PB\" for instance ub\n"},
        // Member indices are bounds-checked against their arrays.
        {"port member too large", design(ub + "(net n (joined (portRef (member D 4) (instanceRef ub))))"), 14,
         "Error: index 4 out of range for portref D\nin joined record for net n in cell top\nBad EDIF input file!\n"},
        {"port member negative", design(ub + "(net n (joined (portRef (member D -1) (instanceRef ub))))"), 14,
         "Error: index -1 out of range for portref D\n"},
        {"member of a scalar port", design(u1 + "(net n (joined (portRef (member A 0) (instanceRef u1))))"), 14,
         "Error: index 0 out of range for portref A\n"},
        {"member beyond 32 bits", design(ub + "(net n (joined (portRef (member D 4294967296) (instanceRef ub))))"),
         14, "Error: index -1 out of range for portref D\n"},
        {"instance member too large",
         design("(instance (array u 2) (viewRef v (cellRef INV)))"
                "(net n (joined (portRef A (instanceRef (member u 2)))))"), 15,
         "Error: index 2 out of range for instance u in joined record\non net n in cell top\n"},
        {"cell port member too large", design(u1 + "(net n (joined (portRef (member a 1))))"), 14,
         "Error: index 1 out of range for portref a\n"},
        {"net array member too large",
         design(ub + "(net (array nb 2) (joined (portRef (member D 3) (instanceRef ub))))"), 14,
         "Error: index 3 out of range for net array nb in cell top\n"},
        {"array size zero", design("(instance (array u 0) (viewRef v (cellRef INV)))"), 1,
         "Error: array u has the size 0, outside 1 to 16777216\nBad EDIF input file!\n"},
        {"array size beyond 32 bits", design("(instance (array u 4294967297) (viewRef v (cellRef INV)))"), 1,
         "Error: array u has the size -1"},
    };
    for (const link_case &c : cases) {
        pelto_run r = run_pelto({{"t.edf", c.text}}, {"t.edf"});
        EXPECT_EQ(r.code, c.code) << c.name << "\n" << r.out;
        EXPECT_TRUE(has(r.out, c.message)) << c.name << "\n" << r.out;
        EXPECT_TRUE(has(r.log, c.message)) << c.name;
        EXPECT_EQ(r.end, "end\n") << c.name;
    }
}

TEST(LinkPass, CellFoundInAnotherLibraryWarns)
{
    std::string text = edif_text(
        "(library prims (edifLevel 0) (technology (numberDefinition))" + inv_cell + ")\n" +
        "(library work (edifLevel 0) (technology (numberDefinition))" +
        top_cell("(instance u1 (viewRef v (cellRef INV)))") + ")",
        "(design d (cellRef top (libraryRef work)))");
    pelto_run r = run_pelto({{"t.edf", text}}, {"t.edf"});
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(has(r.log, "Warning: Cell INV not found in library work\n"
                           "for cellref on instance u1 in cell top\n"
                           "Explicit libraryref may be missing from instance declaration;\n"
                           "Cell has been found in another library;\n"
                           "This is a minor bug in the input EDIF file;\n"));
    // The instance names the library of its owner cell.
    EXPECT_TRUE(has(r.file("top.net"), "'u1' ('INV' 'work')\n"));
}

TEST(LinkPass, MembersAndNetArraysJoinTheRightElements)
{
    std::string text = design(
        "(instance ub (viewRef v (cellRef BUS)))"
        "(instance (array (rename ua \"UA[1:0]\") 2) (viewRef v (cellRef INV)))"
        "(net m (joined (portRef (member D 3) (instanceRef ub))))"
        "(net (array (rename nb \"NB[3:0]\") 4) (joined (portRef D (instanceRef ub))))"
        "(net (array (rename na \"NA[1:0]\") 2) (joined (portRef A (instanceRef ua))))"
        "(net p (joined (portRef P2 (portRef PB (instanceRef ub)))))");
    pelto_run r = run_pelto({{"t.edf", text}}, {"t.edf"});
    ASSERT_EQ(r.code, 0) << r.out;
    std::string net = r.file("top.net");
    // Member 3 is the fourth element of D, whose display name is D[0].
    EXPECT_TRUE(has(net, "'NB[3]' (('D[3]' 'ub') )\n"));
    EXPECT_TRUE(has(net, "'NB[0]' (('D[0]' 'ub') )\n"));
    EXPECT_TRUE(has(net, "'NA[1]' (('A' 'UA[1]') )\n"));
    EXPECT_TRUE(has(net, "'NA[0]' (('A' 'UA[0]') )\n"));
    EXPECT_TRUE(has(net, "'p' (('P2' 'ub') )\n")) << net;
    // The net m joins D[0], which NB[0] joins later: both nets are written.
    EXPECT_TRUE(has(net, "'m' (('D[0]' 'ub') )\n")) << net;
}

TEST(LinkPass, UnknownCellPortReferenceIsSilent)
{
    pelto_run r = run_pelto({{"t.edf", design("(instance u1 (viewRef v (cellRef INV)))"
                                               "(net n (joined (portRef nothere) (portRef A (instanceRef u1))))")}},
                            {"t.edf"});
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(has(r.file("top.net"), "'n' (('A' 'u1')  'nothere' )\n"));
}

} // namespace

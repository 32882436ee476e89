// EDIF parser and parse tree: accepted texts, tree shapes and syntax errors.
#include "edif/edif_parser.h"
#include "edif/edif_scanner.h"
#include "edif/edif_tree.h"
#include "pelto_run.h"

#include <gtest/gtest.h>

namespace {

ne_rec *parse(const std::string &text)
{
    edif_parse(text.data(), text.size());
    return ne_root();
}

std::string wrap(const std::string &items)
{
    return "(edif e (edifVersion 2 0 0) (edifLevel 0) (keywordMap (keywordLevel 0)) " + items + ")";
}

std::string in_cell(const std::string &interface, const std::string &contents = "")
{
    return wrap("(library L (edifLevel 0) (technology (numberDefinition)) (cell C (cellType generic)"
                " (view V (viewType NETLIST) (interface " + interface + ")" +
                (contents.empty() ? "" : " (contents " + contents + ")") + ")))");
}

// First element of the item list of form record r at field f, with its kind.
ne_rec *item(ne_rec *r, int f, int kind)
{
    for (ne_rec *e = ne_ptr(r, f); e; e = ne_ptr(e, EL_NEXT))
        if (ne_kind(e) == kind) return ne_ptr(e, EL_PTR);
    return nullptr;
}

const char *ident_of_namedef(ne_rec *nd) { return ne_ptr(ne_ptr(nd, 0), CH_PTR)[0].s; }

TEST(EdifParser, KitchenSinkAcceptsEveryForm)
{
    std::string text = read_text(std::string(TVR_TEST_DATA) + "/kitchen_sink.edf");
    ASSERT_FALSE(text.empty());
    ne_rec *root = parse(text);
    ASSERT_NE(root, nullptr);
    int kinds[65] = {0};
    for (ne_rec *e = ne_ptr(root, 4); e; e = ne_ptr(e, EL_NEXT)) kinds[ne_kind(e)]++;
    EXPECT_EQ(kinds[NK_LIBRARY], 1);
    EXPECT_EQ(kinds[NK_EXTERNAL], 1);
    EXPECT_EQ(kinds[NK_DESIGN], 1);
    EXPECT_EQ(kinds[NK_STATUS], 1);
    EXPECT_EQ(kinds[NK_COMMENT], 1);
    // The list runs in reverse text order: the design comes first.
    EXPECT_EQ(ne_kind(ne_ptr(root, 4)), NK_DESIGN);
    // The whole program converts it without a word on the console.
    pelto_run r = run_pelto({{"k.edf", text}}, {"k.edf"});
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_EQ(r.stdout_text, "");
    EXPECT_EQ(r.stderr_text, "");
    EXPECT_NE(r.file("top.net").find("'u2_0_' ('BUF' 'ext')\n"), std::string::npos);
}

TEST(EdifParser, TreeShapes)
{
    ne_rec *root = parse(in_cell("(port A) (port B) (port (array x 4)) (port (array (rename c \"C[0]\") 2 3))"));
    ne_rec *lib = item(root, 4, NK_LIBRARY);
    ne_rec *cell = item(lib, 3, NK_CELL);
    EXPECT_STREQ(ne_ptr(cell, 1)[0].s, "GENERIC");   // cellType upper-cased
    ne_rec *view = item(cell, 2, NK_VIEW);
    ne_rec *itf = ne_ptr(view, 2);
    // Ports in reverse text order.
    std::vector<int> kinds;
    ne_rec *e = ne_ptr(itf, 0);
    ne_rec *p_c = ne_ptr(e, EL_PTR);
    ne_rec *p_x = ne_ptr(ne_ptr(e, EL_NEXT), EL_PTR);
    ne_rec *p_b = ne_ptr(ne_ptr(ne_ptr(e, EL_NEXT), EL_NEXT), EL_PTR);
    // portNameDef -> choice(nameDef 29) -> nameDef -> choice(identifier 16)
    ne_rec *ch = ne_ptr(ne_ptr(p_b, 0), 0);
    ASSERT_EQ(ne_kind(ch), NK_NAMEDEF);
    EXPECT_STREQ(ident_of_namedef(ne_ptr(ch, CH_PTR)), "B");
    // (array x 4): one dimension holding 4.
    ch = ne_ptr(ne_ptr(p_x, 0), 0);
    ASSERT_EQ(ne_kind(ch), NK_ARRAY);
    ne_rec *dims = ne_ptr(ne_ptr(ch, CH_PTR), 1);
    EXPECT_EQ(ne_kind(dims), NK_INTEGERVALUE);
    EXPECT_EQ(ne_ptr(dims, EL_PTR)[0].i, 4);
    EXPECT_EQ(ne_ptr(dims, EL_NEXT), nullptr);
    // (array (rename c "C[0]") 2 3): dimensions 3 then 2; a rename carrier.
    ne_rec *arr = ne_ptr(ne_ptr(ne_ptr(p_c, 0), 0), CH_PTR);
    dims = ne_ptr(arr, 1);
    EXPECT_EQ(ne_ptr(dims, EL_PTR)[0].i, 3);
    EXPECT_EQ(ne_ptr(ne_ptr(dims, EL_NEXT), EL_PTR)[0].i, 2);
    ne_rec *nd_ch = ne_ptr(ne_ptr(arr, 0), 0);
    ASSERT_EQ(ne_kind(nd_ch), NK_RENAME);
    ne_rec *rn = ne_ptr(nd_ch, CH_PTR);
    EXPECT_EQ(ne_kind(ne_ptr(rn, 0)), NK_IDENTIFIER);
    EXPECT_STREQ(ne_ptr(ne_ptr(rn, 0), CH_PTR)[0].s, "c");
    EXPECT_STREQ(ne_ptr(rn, 1)[0].s, "C[0]");
}

TEST(EdifParser, OptionalPartsAreNull)
{
    ne_rec *root = parse(in_cell("(port a)", "(instance u (viewRef V (cellRef C)))"
                                             "(net n (joined (portRef a) (portRef (member d 2 3) (instanceRef u))))"));
    ne_rec *view = item(item(item(root, 4, NK_LIBRARY), 3, NK_CELL), 2, NK_VIEW);
    ne_rec *contents = item(view, 3, NK_CONTENTS);
    ne_rec *inst = item(contents, 0, NK_INSTANCE);
    ne_rec *vr = ne_ptr(ne_ptr(inst, 1), CH_PTR);
    ne_rec *cr = ne_ptr(vr, 1);
    EXPECT_EQ(ne_ptr(cr, 1), nullptr);   // no libraryRef
    ne_rec *net = item(contents, 0, NK_NET);
    ne_rec *refs = ne_ptr(ne_ptr(net, 1), 0);
    ne_rec *second = ne_ptr(refs, EL_PTR);          // the member reference, last in text
    ne_rec *first = ne_ptr(ne_ptr(refs, EL_NEXT), EL_PTR);
    EXPECT_EQ(ne_ptr(first, 1), nullptr);           // portRef without further reference
    ne_rec *m = ne_ptr(ne_ptr(ne_ptr(second, 0), 0), CH_PTR);
    ne_rec *idx = ne_ptr(m, 1);
    EXPECT_EQ(ne_ptr(idx, EL_PTR)[0].i, 3);
    EXPECT_EQ(ne_ptr(ne_ptr(idx, EL_NEXT), EL_PTR)[0].i, 2);
    ne_rec *ir = ne_ptr(ne_ptr(second, 1), CH_PTR);
    EXPECT_EQ(ne_ptr(ir, 1), nullptr);
    // An edif form without items has a null list.
    EXPECT_EQ(ne_ptr(parse(wrap("")), 4), nullptr);
}

TEST(EdifParser, CheckedValuesAreReportedAndKept)
{
    testing::internal::CaptureStderr();
    ne_rec *root = parse(wrap("(library L (edifLevel 0) (technology (numberDefinition)) (cell C (cellType macro)\n"
                              " (view V (viewType symbolic) (interface (port a (direction in))))))"));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Error: Invalid value for CellType\nat line 1 in file "), std::string::npos) << err;
    EXPECT_NE(err.find("Error: Invalid value for ViewType\nat line 2 in file "), std::string::npos);
    EXPECT_NE(err.find("Error: Invalid value for Direction\nat line 2 in file "), std::string::npos);
    ne_rec *cell = item(item(root, 4, NK_LIBRARY), 3, NK_CELL);
    EXPECT_STREQ(ne_ptr(cell, 1)[0].s, "MACRO");
    testing::internal::CaptureStderr();
    parse(in_cell("(port a (direction inout))"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// As pelto reads a file (in place, lines counted when a message asks):
// every report of a checked value names its own line, also after names
// whose line ends were overwritten and when the reports follow each other.
TEST(EdifParser, CheckedValueLinesAsPeltoReadsThem)
{
    std::string ports;
    std::string want;
    for (int i = 0; i < 6; i++) {
        // Line 2 + 2i: a port named at a line's end; line 3 + 2i: its direction.
        ports += "\n(port p" + std::to_string(i) + "\n(direction " + (i % 2 ? "in" : "out") + "))";
        want += std::string("Error: Invalid value for Direction\nat line ") + std::to_string(3 + 2 * i) +
                " in file t.edf\n";
    }
    pelto_run r = run_pelto({{"t.edf", in_cell(ports)}}, {"t.edf", "-f"});
    EXPECT_EQ(r.stderr_text, want);
}

struct syntax_case {
    const char *name;
    std::string text;
    const char *token;
    int         line;
};

TEST(EdifParser, SyntaxErrorsNameTokenAndLine)
{
    const syntax_case cases[] = {
        {"only white space", " \n\n", "", 3},
        {"library first", "\n(library L)", "(LIBRARY", 2},
        {"identifier after edif", wrap("") + "\nextra", "extra", 2},
        {"unclosed form", wrap("(comment \"x\""), "", 1},
        {"portRef a b", in_cell("(port a)", "(net n (joined (portRef a b)))"), "b", 1},
        {"view without interface", wrap("(library L (edifLevel 0) (technology (numberDefinition))"
                                        " (cell C (cellType GENERIC) (view V (viewType NETLIST)))))"), ")", 1},
        {"property with dropped value", in_cell("(port a (property P (point 1 2)))"), ")", 1},
        {"unterminated string", wrap("\n(comment \"never"), "\"never)", 2},
        {"keyword out of place", wrap("(cell C)"), "(CELL", 1},
        {"mnm outside minomax", in_cell("(port a (property P (number (mnm 1 2 3))))"), "(MNM", 1},
        {"parameterAssign with two parts", in_cell("(port a)",
            "(instance u (viewRef V) (parameterAssign W (integer 1)))"), "(INTEGER", 1},
        {"array without size", in_cell("(port (array a))"), ")", 1},
        {"integer out of place", wrap("\n-12"), "-12", 2},
        {"string out of place", wrap("\"s t\""), "\"s t", 1},
        {"a name that ends its line", in_cell("(port a)", "(net n (joined (portRef a) b\n))"), "b", 1},
        {"after names and strings that end lines", in_cell("(port a)",
            "(net n\n(joined\n(portRef a\n)\n(portRef\n\"s\")))"), "\"s", 6},
        {"keywords in mixed case, then extra", wrap("(Library L (edifLevel 0) (technology (numberDefinition))"
                                                  " (cell C (cellType GENERIC) (view V (viewType NETLIST) (interface"
                                                  " (port a (DirectioN inpuT))))))") + " x", "x", 1},
    };
    for (const syntax_case &c : cases) {
        pelto_run r = run_pelto({{"t.edf", c.text}}, {"t.edf"});
        EXPECT_EQ(r.code, 1) << c.name;
        std::string want = "\nERROR (token=\"" + std::string(c.token) + "\") at line " + std::to_string(c.line) +
                           " in file: t.edf\nSyntax error found in input file\n";
        EXPECT_NE(r.out.find(want), std::string::npos) << c.name << "\n" << r.out;
        EXPECT_EQ(r.end, "end\n");
    }
}

TEST(EdifParser, UnknownFormAfterEdifIsDropped)
{
    ne_rec *root = parse(wrap("") + " (userData (x \"(\"))");
    EXPECT_NE(root, nullptr);
}

} // namespace

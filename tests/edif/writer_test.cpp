// Layout netlist writer: file layout, ports, instances, nets and the
// order in which the walk over instance ports writes the nets.
#include "pelto_run.h"

#include <gtest/gtest.h>

namespace {

// Converts small EDIF texts with the program and compares the netlist it writes, as a whole file
// once and otherwise by the pieces a rule concerns. The expected pieces fix spacing and order as
// well as names, so a change in the order of the walk or in how lists are built shows up here.
// Where cells have to give way to each other over a name, the warnings in ckstdio.out are checked
// along with the netlist. Each test builds its own text or uses the two-level design below.
bool has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

// Moves on by one character after a match, not by the length of part, so overlapping matches count
// too: "aa" is found twice in "aaa".
size_t count(const std::string &text, const std::string &part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
    return n;
}

// A design with two levels: top holds mid and a BUF, and mid holds another BUF. It brings together
// renamed library, cell, instance and port names, an array port, a port without direction (x),
// properties, and a cell from an external library. Among the nets of top, pass joins two cell
// ports and no instance, while n3 reaches one instance port and no cell port.
const std::string two_level = edif_text(
    "(external ext (edifLevel 0) (technology (numberDefinition))\n"
    " (cell BUF (cellType GENERIC) (view v (viewType NETLIST)"
    " (interface (port I (direction INPUT)) (port O (direction OUTPUT))))))\n"
    "(library (rename work \"WORK_LIB\") (edifLevel 0) (technology (numberDefinition))\n"
    " (cell mid (cellType GENERIC) (view v (viewType NETLIST)\n"
    "  (interface (port i (direction INPUT)) (port o (direction OUTPUT)) (port x))\n"
    "  (contents (instance b1 (viewRef v (cellRef BUF (libraryRef ext)))\n"
    "             (property INIT (string \"01\")) (property WIDTH (integer 4294967295)))\n"
    "   (net i (joined (portRef i) (portRef I (instanceRef b1))))\n"
    "   (net o (joined (portRef o) (portRef O (instanceRef b1)))))))\n"
    " (cell (rename top \"TOP\") (cellType GENERIC) (view v (viewType NETLIST)\n"
    "  (interface (port (array (rename d \"d[1:0]\") 2) (direction INPUT)) (port q (direction OUTPUT)))\n"
    "  (contents (instance (rename m1 \"M_1\") (viewRef v (cellRef mid)))\n"
    "   (instance b2 (viewRef v (cellRef BUF (libraryRef ext))))\n"
    "   (net pass (joined (portRef (member d 1)) (portRef q)))\n"
    "   (net n1 (joined (portRef (member d 0)) (portRef i (instanceRef m1))))\n"
    "   (net n2 (joined (portRef o (instanceRef m1)) (portRef I (instanceRef b2))))\n"
    "   (net n3 (joined (portRef O (instanceRef b2))))))))",
    "(design d (cellRef top (libraryRef work)))");

// The external library and its BUF get no entry of their own and appear just as the type of an
// instance. Cells, instances and nets are written under their display names, so top becomes 'TOP'
// and m1 becomes 'M_1'. Properties come out in reverse order, WIDTH before INIT, and the integer
// 4294967295, too large for a signed 32-bit number, must keep its digits.
TEST(NetlistWriter, WholeFileLayout)
{
    // The array port "d[1:0]" of size 2 is written as two ports, d[1] and then d[0]. A member
    // index counts from the left end of the range, so (member d 0) is d[1] and (member d 1) is
    // d[0]; that is why n1 ends in 'd[1]' and pass in 'd[0]'.
    pelto_run r = run_pelto({{"t.edf", two_level}}, {"t.edf"});
    ASSERT_EQ(r.code, 0) << r.out;
    const char *expected =
        "Library ('WORK_LIB')\n\n"
        "\nCell 'mid' (\n   Ports (\n       I 'i'\n       O 'o'\n       ND 'x'\n\n)\n\n"
        "   Instances (\n"
        "'b1' ('BUF' 'ext' Properties( 'WIDTH' string '4294967295'  'INIT' string '01' ))\n"
        "\n)\n\n"
        "   Nets (\n'i' (('I' 'b1')  'i' )\n'o' (('O' 'b1')  'o' )\n\n)\n\n\n)\n\n"
        "\nCell 'TOP' (\n   Ports (\n       I 'd[1]'\n       I 'd[0]'\n       O 'q'\n\n)\n\n"
        "   Instances (\n'M_1' ('mid' 'WORK_LIB')\n'b2' ('BUF' 'ext')\n\n)\n\n"
        "   Nets (\n"
        "'n1' (('i' 'M_1')  'd[1]' )\n"
        "'n2' (('I' 'b2') ('o' 'M_1') )\n"
        "'n3' (('O' 'b2') )\n"
        "'pass' ( 'q'  'd[0]' )\n"
        "\n)\n\n\n)\n\n"
        "\nDesign ('TOP' 'WORK_LIB')\n";
    // The file is named for the top cell's display name.
    EXPECT_EQ(r.file("TOP.net"), expected);
    EXPECT_TRUE(has(r.out, "Writing Tremola netlist TOP.net ...\n"));
}

// Two cells of one library renamed alike (a synthesis tool's copies of one
// module): the first keeps the rename, the later one is written under its
// EDIF name, its instances name it so, and the first log says so. A cell
// whose rename is another's EDIF name is handled the same way.
TEST(NetlistWriter, CellsThatShareARenameAreWrittenApart)
{
    // Builds a cell with one INV between its ports a and y. decl stands where the cell's name
    // goes, so it can be a plain name or a rename form; inner names the instance, which differs
    // from cell to cell.
    auto leaf = [](const std::string &decl, const std::string &inner) {
        return " (cell " + decl + " (cellType GENERIC) (view v (viewType NETLIST)\n"
               "  (interface (port a (direction INPUT)) (port y (direction OUTPUT)))\n"
               "  (contents (instance " + inner + " (viewRef v (cellRef INV (libraryRef prims))))\n"
               "   (net a (joined (portRef a) (portRef A (instanceRef " + inner + "))))\n"
               "   (net y (joined (portRef y) (portRef Y (instanceRef " + inner + ")))))))\n";
    };
    // The three cells are settled in order. MultAdd takes the name MultAdd. MultAdd__1_ asks for
    // the same name, finds it in use and falls back to its EDIF name. That in turn is the name the
    // cell other asks for, so other falls back as well.
    std::string text = edif_text(
        "(external prims (edifLevel 0) (technology (numberDefinition))\n"
        " (cell INV (cellType GENERIC) (view v (viewType NETLIST)"
        " (interface (port A (direction INPUT)) (port Y (direction OUTPUT))))))\n"
        "(library work (edifLevel 0) (technology (numberDefinition))\n" +
            leaf("(rename MultAdd \"MultAdd\")", "i1") + leaf("(rename MultAdd__1_ \"MultAdd\")", "i2") +
            leaf("(rename other \"MultAdd__1_\")", "i3") +
            " (cell top (cellType GENERIC) (view v (viewType NETLIST)\n"
            "  (interface (port a (direction INPUT)) (port y (direction OUTPUT)))\n"
            "  (contents (instance u1 (viewRef v (cellRef MultAdd)))\n"
            "   (instance u2 (viewRef v (cellRef MultAdd__1_)))\n"
            "   (instance u3 (viewRef v (cellRef other)) (property Q (string \"it's\")))\n"
            "   (net a (joined (portRef a) (portRef a (instanceRef u1)) (portRef a (instanceRef u2))"
            " (portRef a (instanceRef u3))))\n"
            "   (net y (joined (portRef y) (portRef y (instanceRef u1))))))))",
        "(design d (cellRef top (libraryRef work)))");
    pelto_run r = run_pelto({{"t.edf", text}}, {"t.edf"});
    ASSERT_EQ(r.code, 0) << r.out;
    std::string net = r.file("top.net");
    EXPECT_TRUE(has(net, "\nCell 'MultAdd' (\n")) << net;
    EXPECT_TRUE(has(net, "\nCell 'MultAdd__1_' (\n")) << net;
    EXPECT_TRUE(has(net, "\nCell 'other' (\n")) << net;
    // The instances must name their cells as the cell headings do, otherwise u2 would point at the
    // wrong MultAdd.
    EXPECT_TRUE(has(net, "'u1' ('MultAdd' 'work')\n'u2' ('MultAdd__1_' 'work')\n"
                         "'u3' ('other' 'work' Properties( 'Q' string 'it's' ))\n"))
        << net;
    // A warning gives the EDIF name of the cell that falls back, the display name both want, and
    // the EDIF name of the cell holding it.
    EXPECT_TRUE(has(r.out, "Warning: cell MultAdd__1_ of library work has the name MultAdd of cell MultAdd;"
                           " it is written under its EDIF name MultAdd__1_\n"))
        << r.out;
    EXPECT_TRUE(has(r.out, "Warning: cell other of library work has the name MultAdd__1_ of cell"
                           " MultAdd__1_; it is written under its EDIF name other\n"))
        << r.out;
    // These warnings go to ckstdio.out only, and the second log must stay without them.
    EXPECT_FALSE(has(r.log, "Warning: cell")) << r.log;
}

// A cell without a rename can only show its EDIF name, so an earlier cell
// renamed to that name gives way and shows its own EDIF name. When that
// EDIF name is in turn the rename an earlier cell kept, that cell gives way
// as well: no name is shown twice in the end.
TEST(NetlistWriter, ACellsEdifNameWinsOverAnEarlierRename)
{
    // Builds a cell with one port and one INV; decl is again a plain name or a rename form.
    auto leaf = [](const std::string &decl) {
        return " (cell " + decl + " (cellType GENERIC) (view v (viewType NETLIST)\n"
               "  (interface (port a (direction INPUT)))\n"
               "  (contents (instance i (viewRef v (cellRef INV (libraryRef prims))))\n"
               "   (net a (joined (portRef a) (portRef A (instanceRef i)))))))\n";
    };
    // Two chains in one library. A first shows X, then the plain cell X arrives and A goes back to
    // 'A'. The cell k first shows m; the cell m wants the display name m, finds it held by k and
    // falls back to its EDIF name, which is m again. So k must now give way and show 'k'.
    std::string text = edif_text(
        "(external prims (edifLevel 0) (technology (numberDefinition))\n"
        " (cell INV (cellType GENERIC) (view v (viewType NETLIST) (interface (port A (direction INPUT))))))\n"
        "(library work (edifLevel 0) (technology (numberDefinition))\n" +
            leaf("(rename A \"X\")") + leaf("X") + leaf("(rename k \"m\")") + leaf("(rename m \"m\")") +
            " (cell top (cellType GENERIC) (view v (viewType NETLIST)\n"
            "  (interface (port a (direction INPUT)))\n"
            "  (contents (instance u1 (viewRef v (cellRef A))) (instance u2 (viewRef v (cellRef X)))\n"
            "   (instance u3 (viewRef v (cellRef k))) (instance u4 (viewRef v (cellRef m)))\n"
            "   (net a (joined (portRef a) (portRef a (instanceRef u1)) (portRef a (instanceRef u2))"
            " (portRef a (instanceRef u3)) (portRef a (instanceRef u4))))))))",
        "(design d (cellRef top (libraryRef work)))");
    pelto_run r = run_pelto({{"t.edf", text}}, {"t.edf"});
    ASSERT_EQ(r.code, 0) << r.out;
    std::string net = r.file("top.net");
    // Counting matters here: a plain search would also pass if two cells were written under the
    // same name.
    for (const char *cell : {"A", "X", "k", "m"})
        EXPECT_EQ(count(net, std::string("\nCell '") + cell + "' (\n"), 1u) << cell << "\n" << net;
    EXPECT_TRUE(has(net, "'u1' ('A' 'work')\n'u2' ('X' 'work')\n'u3' ('k' 'work')\n'u4' ('m' 'work')\n"))
        << net;
    EXPECT_TRUE(has(r.out, "Warning: cell A of library work has the name X of cell X;"
                           " it is written under its EDIF name A\n"))
        << r.out;
    // The fallback of m leaves its name unchanged, yet it is reported, and the warning about k
    // below follows from it.
    EXPECT_TRUE(has(r.out, "Warning: cell m of library work has the name m of cell k;"
                           " it is written under its EDIF name m\n"))
        << r.out;
    EXPECT_TRUE(has(r.out, "Warning: cell k of library work has the name m of cell m;"
                           " it is written under its EDIF name k\n"))
        << r.out;
}

TEST(NetlistWriter, SixEntriesPerLine)
{
    std::string refs;
    std::string insts;
    // Eight references are enough to fill one line of six and start a second.
    for (int i = 0; i < 8; i++) {
        insts += "(instance u" + std::to_string(i) + " (viewRef v (cellRef INV)))";
        refs += "(portRef A (instanceRef u" + std::to_string(i) + "))";
    }
    pelto_run r = run_pelto({{"t.edf", edif_top("(port a (direction INPUT))",
                                                 insts + "(net a (joined " + refs + "))")}},
                            {"t.edf"});
    ASSERT_EQ(r.code, 0) << r.out;
    // The references come out in reverse, u7 first. The first line holds u7 to u2 and keeps the
    // blank after its sixth entry before the line break; u1 and u0 follow on the next.
    EXPECT_TRUE(has(r.file("top.net"),
                    "'a' (('A' 'u7') ('A' 'u6') ('A' 'u5') ('A' 'u4') ('A' 'u3') ('A' 'u2') \n"
                    "('A' 'u1') ('A' 'u0') )\n"));
}

TEST(NetlistWriter, DirectionsByDialect)
{
    // Ports a, b and c state a direction. The other three carry just a property: e and f have
    // usable values, with f's property name in lower case, and g has a value that names no
    // direction.
    std::string text = edif_top(
        "(port a (direction INPUT)) (port b (direction OUTPUT)) (port c (direction INOUT))"
        " (port e (property PINTYPE (string \"out\"))) (port f (property pintype (string \"in\")))"
        " (port g (property PINTYPE (string \"sideways\")))",
        "(instance u1 (viewRef v (cellRef INV)))");
    pelto_run plain = run_pelto({{"t.edf", text}}, {"t.edf"});
    ASSERT_EQ(plain.code, 0);
    // Without a dialect option the property is ignored, so e, f and g are written as ND.
    EXPECT_TRUE(has(plain.file("top.net"),
                    "       I 'a'\n       O 'b'\n       IO 'c'\n       ND 'e'\n       ND 'f'\n       ND 'g'\n"));
    pelto_run meridan = run_pelto({{"t.edf", text}}, {"t.edf", "-meridan"});
    ASSERT_EQ(meridan.code, 0);
    // With -meridan the property supplies the direction, whatever the case of its name: "out"
    // gives O and "in" gives I. The unknown value "sideways" leaves g at ND, and the stated
    // directions do not change.
    EXPECT_TRUE(has(meridan.file("top.net"),
                    "       I 'a'\n       O 'b'\n       IO 'c'\n       O 'e'\n       I 'f'\n       ND 'g'\n"));
    // The last dialect option wins.
    pelto_run back = run_pelto({{"t.edf", text}}, {"t.edf", "-meridan", "-none"});
    EXPECT_TRUE(has(back.file("top.net"), "       ND 'e'\n"));
}

TEST(NetlistWriter, NetsOnlyOnCellPortsAreWrittenToo)
{
    // "early" comes first in the net list and reaches no instance port.
    std::string text = edif_top("(port a (direction INPUT)) (port b (direction OUTPUT))",
                                "(instance u1 (viewRef v (cellRef INV)))"
                                "(net early (joined (portRef a) (portRef b)))"
                                "(net late (joined (portRef A (instanceRef u1))))");
    pelto_run r = run_pelto({{"t.edf", text}}, {"t.edf"});
    ASSERT_EQ(r.code, 0) << r.out;
    // The walk over instance ports finds late first. Nets it did not reach are added after it, so
    // early follows, with its two cell ports in reverse order.
    EXPECT_TRUE(has(r.file("top.net"),
                    "   Nets (\n'late' (('A' 'u1') )\n"
                    "'early' ( 'b'  'a' )\n\n)\n"))
        << r.file("top.net");
}

TEST(NetlistWriter, SecondDesignOfAFileIsComplete)
{
    // The library is written out here because edif_top also supplies a design, and this test needs
    // two designs that name the same top cell.
    std::string lib =
        "(library lib (edifLevel 0) (technology (numberDefinition))\n"
        " (cell INV (cellType GENERIC) (view v (viewType NETLIST)"
        "  (interface (port A (direction INPUT)))))\n"
        " (cell top (cellType GENERIC) (view v (viewType NETLIST)"
        "  (interface (port a (direction INPUT)))"
        "  (contents (instance u1 (viewRef v (cellRef INV)))"
        "   (net a (joined (portRef a) (portRef A (instanceRef u1))))))))";
    std::string text = edif_text(lib, "(design d1 (cellRef top (libraryRef lib)))"
                                      "(design d2 (cellRef top (libraryRef lib)))");
    // Both designs write to the one name given with -of, so what is left at the end is the output
    // of d2.
    pelto_run r = run_pelto({{"t.edf", text}}, {"t.edf", "-of", "both.net", "-f"});
    ASSERT_EQ(r.code, 0) << r.out;
    // The later design rewrote the file; it still holds the cell and its net.
    std::string net = r.file("both.net");
    // If the cell or its net still counted as written from d1, the second pass would leave it out
    // and these checks would fail.
    EXPECT_TRUE(has(net, "\nCell 'top' (\n"));
    EXPECT_TRUE(has(net, "'a' (('A' 'u1')  'a' )\n")) << net;
}

TEST(NetlistWriter, CellWithoutPortsIsAnError)
{
    // The instance is needed: without one the run would stop with the hints about missing INSTANCE
    // records and exit code 0.
    std::string text = edif_top("", "(instance u1 (viewRef v (cellRef INV)))");
    pelto_run r = run_pelto({{"t.edf", text}}, {"t.edf"});
    EXPECT_EQ(r.code, 1);
    const char *banner = "**************************************************\n"
                         "pelto: **ERROR** - Cell top has no ports\n"
                         "**************************************************\n";
    // The banner goes to ckstdio.out but not to the second log, and no output file may be left
    // behind.
    EXPECT_TRUE(has(r.out, banner));
    EXPECT_FALSE(has(r.log, "has no ports"));
    EXPECT_FALSE(r.exists("top.net"));
}

TEST(NetlistWriter, NoNetWritesNothing)
{
    // WholeFileLayout shows that the same input gives TOP.net without -nonet, so its absence here
    // is due to the option. The run still counts as a success.
    pelto_run r = run_pelto({{"t.edf", two_level}}, {"t.edf", "-nonet"});
    EXPECT_EQ(r.code, 0);
    EXPECT_FALSE(r.exists("TOP.net"));
}

} // namespace

// Damaged input: each gives a clear message and a defined exit code.
#include "pelto_run.h"

#include <gtest/gtest.h>

#include <set>

namespace {

bool has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

const std::string good = edif_top("(port a (direction INPUT))",
                                  "(instance u1 (viewRef v (cellRef INV)))"
                                  "(net a (joined (portRef a) (portRef A (instanceRef u1))))");

TEST(BadInput, DamagedFilesEndWithSyntaxError)
{
    std::vector<std::pair<std::string, std::string>> cases;
    for (size_t cut : {size_t(1), size_t(40), good.size() / 2, good.size() - 3})
        cases.push_back({"truncated at " + std::to_string(cut), good.substr(0, cut)});
    cases.push_back({"extra closing parenthesis", good + ")"});
    cases.push_back({"missing closing parentheses", good.substr(0, good.rfind(')')) + "\n"});
    cases.push_back({"deep nesting", "(edif x " + std::string(100000, '(') + std::string(100000, ')')});
    std::string deep = "(edif e (edifVersion 2 0 0) (edifLevel 0) (keywordMap (keywordLevel 0)) "
                       "(library L (edifLevel 0) (technology (numberDefinition)) (cell C (cellType GENERIC)"
                       " (view V (viewType NETLIST) (interface (port a (property P ";
    for (int i = 0; i < 30000; i++) deep += "(integer ";
    cases.push_back({"deeply nested known forms", deep});
    std::string garbage;
    unsigned x = 12345;
    for (int i = 0; i < 20000; i++) {
        x = x * 1103515245u + 12345u;
        garbage += (char)(x >> 16);
    }
    cases.push_back({"binary garbage", garbage});
    cases.push_back({"garbage after header", good.substr(0, 60) + garbage});
    for (auto &c : cases) {
        pelto_run r = run_pelto({{"t.edf", c.second}}, {"t.edf"});
        EXPECT_EQ(r.code, 1) << c.first;
        EXPECT_TRUE(has(r.out, "Syntax error found in input file\n")) << c.first << "\n" << r.out.substr(0, 500);
        EXPECT_EQ(r.end, "end\n") << c.first;
    }
}

TEST(BadInput, MutatedNetlistsEndWithDefinedCodes)
{
    // Deterministic damage to a netlist that uses every form: bytes
    // replaced, ranges cut out, ranges doubled.
    std::string base = read_text(std::string(TVR_TEST_DATA) + "/kitchen_sink.edf");
    ASSERT_FALSE(base.empty());
    const char alphabet[] = "()\"' \n-0123456789aZ&\x80\xff";
    unsigned x = 2024;
    auto next = [&x]() { x = x * 1103515245u + 12345u; return x >> 8; };
    const std::set<int> defined = {0, 1, 2, 10, 12, 14, 15};
    for (int i = 0; i < 120; i++) {
        std::string t = base;
        for (int k = 0; k < 1 + i % 4; k++) {
            size_t at = next() % t.size();
            size_t len = 1 + next() % 40;
            switch (next() % 3) {
            case 0: t[at] = alphabet[next() % (sizeof alphabet - 1)]; break;
            case 1: t.erase(at, len); break;
            default: t.insert(at, t.substr(at, len)); break;
            }
            if (t.empty()) t = "(";
        }
        pelto_run r = run_pelto({{"m.edf", t}}, {"m.edf"});
        EXPECT_TRUE(defined.count(r.code)) << "mutation " << i << " exit " << r.code << "\n" << r.stderr_text;
        EXPECT_EQ(r.end, "end\n") << "mutation " << i;
    }
}

TEST(BadInput, HugeTokensAreKept)
{
    std::string name(200000, 'n');
    std::string text = edif_top("(port " + name + " (direction INPUT))",
                                "(instance u1 (viewRef v (cellRef INV)) (property P (string \"" +
                                    std::string(100000, 's') + "\")))"
                                "(net a (joined (portRef " + name + ") (portRef A (instanceRef u1))))");
    pelto_run r = run_pelto({{"t.edf", text}}, {"t.edf"});
    ASSERT_EQ(r.code, 0) << r.out.substr(0, 300);
    std::string net = r.file("top.net");
    EXPECT_TRUE(has(net, "       I '" + name + "'\n"));
    EXPECT_TRUE(has(net, "('A' 'u1')  '" + name + "' )\n"));
}

// A cell with a port array at the element cap: each instance copies its
// 2^24 ports, more than the memory the run may take. The run ends with the
// out-of-memory message and exit 1, not with a memory fault.
TEST(BadInput, InstanceOfAHugePortArrayRunsOutOfMemoryCleanly)
{
    std::string text = edif_text(
        "(library lib (edifLevel 0) (technology (numberDefinition))\n"
        " (cell WIDE (cellType GENERIC) (view v (viewType NETLIST)\n"
        "  (interface (port (array (rename PA \"PA[16777215:0]\") 16777216) (direction INPUT)))))\n"
        " (cell top (cellType GENERIC) (view v (viewType NETLIST)\n"
        "  (interface (port a (direction INPUT)))\n"
        "  (contents (instance u1 (viewRef v (cellRef WIDE)))\n"
        "   (net a (joined (portRef a) (portRef (member PA 0) (instanceRef u1))))))))",
        "(design d (cellRef top (libraryRef lib)))");
    pelto_run r = run_pelto({{"t.edf", text}}, {"t.edf"}, "", 1000);
    EXPECT_EQ(r.code, 1) << r.out << r.stderr_text;
    EXPECT_TRUE(has(r.out, "Error: out of memory file ")) << r.out;
    EXPECT_EQ(r.end, "end\n");
}

TEST(BadInput, RealNetlistsConvert)
{
    // Netlists of a commercial synthesis tool, when the shared data is present.
    std::string dir = std::string(TVR_SOURCE_DIR) + "/../shared/data/edif/";
    struct row { const char *name; int code; const char *top; };
    const row rows[] = {
        {"inverter", 0, "inverter.net"},
        {"three_layer_hierarchy", 0, "three_layer_top.net"},
        {"netlist_with_large_integer", 0, "carryAdd8.net"},
        {"bram", 1, nullptr},   // its top cell has no ports
    };
    for (const row &r : rows) {
        std::string gz = dir + r.name + ".edf.gz";
        if (read_text(gz).empty()) GTEST_SKIP() << "no shared EDIF data";
        std::string tmp = make_temp_dir("pelto_real");
        std::string edf = tmp + "/in.edf";
        ASSERT_EQ(system(("gzip -dc '" + gz + "' > '" + edf + "'").c_str()), 0);
        pelto_run run = run_pelto({{"in.edf", read_text(edf)}}, {"in.edf"});
        EXPECT_EQ(run.code, r.code) << r.name << "\n" << run.out;
        if (r.top) {
            EXPECT_TRUE(has(run.file(r.top), "\nDesign ('")) << r.name;
        }
    }
}

} // namespace

// The converter walks each cell as soon as it is read. What the walk reports
// appears only once the whole file has been read: after a later syntax error
// only that error shows. A fatal report of the walk is written, in order
// after the reports before it, when it ends the run.
TEST(BadInput, WalkReportsWaitForTheWholeFile)
{
    const std::string no_range = "(port (array (rename b \"bus\") 2) (direction INPUT))";
    const std::string warning = "Failed to extract_bus_info for port from bus, using edif name b.\n";
    const std::string syntax = "Syntax error found in input file\n";
    const std::string fatal = "Error: array z has the size 0, outside 1 to 16777216\nBad EDIF input file!\n";
    std::string ok = edif_top(no_range, "(instance u1 (viewRef v (cellRef INV)))");
    std::string late_error = ok.substr(0, ok.rfind(')')) + " 12)\n";
    // Interface items are walked last first.
    std::string then_fatal = edif_top("(port (array z 0)) " + no_range, "(instance u1 (viewRef v (cellRef INV)))");
    std::string fatal_then_error = then_fatal.substr(0, then_fatal.rfind(')')) + " 12)\n";
    struct row {
        const char *name;
        std::string text;
        int code;
        std::string after_reading;   // what follows the reading line in the first log
        bool in_second_log;
    } rows[] = {
        {"warning, good file", ok, 0, warning, false},
        {"warning, syntax error later", late_error, 1, "\nERROR (token=\"12\")", false},
        {"warning, then a fatal array", then_fatal, 1, warning + fatal, true},
        {"fatal array, syntax error later", fatal_then_error, 1, warning + fatal, true},
    };
    for (const row &c : rows) {
        pelto_run r = run_pelto({{"t.edf", c.text}}, {"t.edf", "-f"});
        EXPECT_EQ(r.code, c.code) << c.name;
        const std::string reading = "Reading EDIF netlist file t.edf ...\n";
        EXPECT_TRUE(has(r.out, reading + c.after_reading)) << c.name << "\n" << r.out;
        EXPECT_EQ(has(r.out, syntax), c.code == 1 && !c.in_second_log) << c.name;
        EXPECT_EQ(has(r.log, fatal), c.in_second_log) << c.name << "\n" << r.log;
        EXPECT_EQ(r.end, "end\n") << c.name;
    }
}

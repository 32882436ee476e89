// The symbol walk of libnarv as a user program sees it: the library loaded
// with dlopen and every call through its exported names, over logs the
// writer makes of a hand-built hierarchy. Contexts, children, lookups by
// name and pattern, iterators, properties of symbols and types, symbol
// lists and the errors of missing arguments.
#include "kernel/commands/log_fixture.h"
#include "support/temp_dir.h"

#include "tkgui/wlf/wlf.h"
#include "tkgui/wlf/wlfExpr.h"   // the expression record's layout, for a hand-made binding

#include <gtest/gtest.h>
#include <tcl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <functional>
#include <map>
#include <string>

using namespace logfix;

namespace {

// The exported entry points the tests call, looked up by name.
struct Api {
    void *lib = nullptr;
#define F(name) decltype(&::name) name = nullptr;
#include "wlf_api_names.inc"
#undef F
    const uint32_t *selAll = nullptr, *selAllSignals = nullptr, *selProcess = nullptr;
    const int *typeArray = nullptr, *typeEnum = nullptr, *typeRecord = nullptr;
    bool load()
    {
        lib = dlopen(LIBNARV, RTLD_NOW | RTLD_LOCAL);
        if (!lib)
            return false;
        bool ok = true;
#define F(fn)                                                 \
    fn = (decltype(&::fn))dlsym(lib, #fn);                    \
    ok = ok && fn != nullptr;
#include "wlf_api_names.inc"
#undef F
        selAll = (const uint32_t *)dlsym(lib, "wlfSelAll");
        selAllSignals = (const uint32_t *)dlsym(lib, "wlfSelAllSignals");
        selProcess = (const uint32_t *)dlsym(lib, "wlfSelProcess");
        typeArray = (const int *)dlsym(lib, "wlfTypeArray");
        typeEnum = (const int *)dlsym(lib, "wlfTypeEnum");
        typeRecord = (const int *)dlsym(lib, "wlfTypeRecord");
        return ok && selAll && selAllSignals && selProcess && typeArray && typeEnum && typeRecord;
    }
};

Api api;

struct ApiTest : ::testing::Test {
    tvrtest::TempDir dir{"wlfapi"};
    Hierarchy hh;
    Types t;
    std::string path;

    static void SetUpTestSuite() { ASSERT_TRUE(api.load()) << dlerror(); }

    void SetUp() override
    {
        ASSERT_TRUE(dir.made());
        reset_all(&hh);
    }
    void TearDown() override
    {
        if (log_file)
            log_close(log_file, 1);
        log_file = nullptr;
        log_hooks_reset();
        log_hierarchy_reset();
        core_message_sink = nullptr;
    }

    // A VHDL architecture with a port, a vector, an array of records, an
    // alias and a process with a variable; a Verilog module with a 4-bit
    // net, a 40-bit register and a named event.
    std::string tree_log(const char *name)
    {
        type_desc *esl = t.std_logic(), *ein = t.integer();
        type_desc *rec = t.record({{"a", esl}, {"b", ein}});
        hh.root = hh.region(nullptr, LOG_KIND_ROOT, "");
        Node *tp = hh.region(hh.root, LOG_KIND_ARCHITECTURE, "top");
        tp->du = {"work", "top", "rtl"};
        Node *clk = hh.signal(tp, "clk", 1, esl, 1);
        hh.signal(tp, "bus", 2, t.array(esl, 3, 0), 2);
        hh.signal(tp, "recs", 10, t.array(rec, 0, 1));
        hh.alias(tp, "clk_alias", clk);
        Proc *p1 = hh.process(tp, "p1");
        hh.vars.push_back({p1, "v", ein, 20});
        Node *v = hh.region(hh.root, LOG_KIND_VL_MODULE, "vl");
        v->du = {"work", "vl", nullptr};
        Node *n4 = hh.vl(v, LOG_KIND_VL_NET, "n4", 0, t.vector(TD_NET, 3, 0));
        n4->bits = {30, 31, 29, 28};
        hh.vl(v, 30, "r40", 33, t.vector(TD_REG, 39, 0));
        hh.vl(v, LOG_KIND_VL_EVENT, "clkev", 37, nullptr);
        log_archive_counter = 37;
        path = dir.str() + "/" + name;
        log_open_options.wav = path.c_str();
        log_open();
        log_close_at_quit();
        return path;
    }
};

std::string prop_path(WlfSymbolId s)
{
    char *p = api.wlfSymPropString(s, 1);
    std::string r = p ? p : "<none>";
    free(p);
    return r;
}

// The field names of a virtual object's record type, from its description.
std::string field_names(WlfSymbolId s)
{
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    std::string out;
    if (api.wlfDescribeVirtual(s, &ds, 0) == 0) {
        std::string text = Tcl_DStringValue(&ds);
        for (size_t p = 0; (p = text.find("field ", p)) != std::string::npos; p += 6) {
            size_t e = text.find(" =>", p);
            out += text.substr(p + 6, e - p - 6) + " ";
        }
    }
    Tcl_DStringFree(&ds);
    return out;
}

int child_count(WlfSymbolId s)
{
    WlfIteratorId it = api.wlfSymChildren(s, 0xffffffffu);
    int n = it ? api.wlfIteratorCount(it) : -1;
    if (it)
        api.wlfIteratorDestroy(it);
    return n;
}

// Every symbol below sym, depth first, through the children iterators.
void walk(WlfSymbolId sym, int depth, std::string *out)
{
    WlfIteratorId it = api.wlfSymChildren(sym, *api.selAll);
    if (!it)
        return;
    while (WlfSymbolId c = api.wlfIterate(it)) {
        out->append((size_t)depth * 2, ' ');
        *out += prop_path(c);
        char buf[96];
        WlfTypeId ty = api.wlfSymPropTypeId(c, 11);
        snprintf(buf, sizeof buf, " sel=%x mode=%u type=%d n=%d\n", api.wlfSymPropSymbolType(c, 7),
                 api.wlfSymPropPortType(c, 8), ty ? api.wlfTypePropDataType(ty, 0) : -1,
                 api.wlfSymPropInt(c, 12));
        *out += buf;
        walk(c, depth + 1, out);
    }
    api.wlfIteratorDestroy(it);
}

TEST_F(ApiTest, TheWholeTreeWalksThroughTheExports)
{
    tree_log("tree.wlf");
    WlfFileId f = api.wlfFileOpen(path.c_str(), "tree");
    ASSERT_NE(f, nullptr) << api.wlfErrorMsg();
    WlfSymbolId top = api.wlfFileGetTopContext(f);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(prop_path(top), "tree::/");
    std::string got;
    walk(top, 0, &got);
    // Port modes: 1 in, 2 out, 8 internal; contexts, processes and
    // variables 15. Subelement counts: nets their width, composites their
    // children, scalars 0. The log keeps integer ranges as scalar types.
    // A Verilog register's bits are virtual functions of logic type, made
    // on the first walk, from its left index to its right, and leaves.
    std::string r40_bits;
    for (int i = 39; i >= 0; i--)
        r40_bits += "    tree::/vl/r40[" + std::to_string(i) + "] sel=80000000 mode=0 type=3 n=0\n";
    EXPECT_EQ(got, "tree::/top sel=2 mode=15 type=-1 n=0\n"
                   "  tree::/top/clk sel=100 mode=1 type=3 n=0\n"
                   "  tree::/top/bus sel=100 mode=2 type=1 n=4\n"
                   "    tree::/top/bus(3) sel=100 mode=2 type=3 n=0\n"
                   "    tree::/top/bus(2) sel=100 mode=2 type=3 n=0\n"
                   "    tree::/top/bus(1) sel=100 mode=2 type=3 n=0\n"
                   "    tree::/top/bus(0) sel=100 mode=2 type=3 n=0\n"
                   "  tree::/top/recs sel=100 mode=8 type=1 n=2\n"
                   "    tree::/top/recs(0) sel=100 mode=8 type=2 n=2\n"
                   "      tree::/top/recs(0).a sel=100 mode=8 type=3 n=0\n"
                   "      tree::/top/recs(0).b sel=100 mode=8 type=0 n=0\n"
                   "    tree::/top/recs(1) sel=100 mode=8 type=2 n=2\n"
                   "      tree::/top/recs(1).a sel=100 mode=8 type=3 n=0\n"
                   "      tree::/top/recs(1).b sel=100 mode=8 type=0 n=0\n"
                   "  tree::/top/clk_alias sel=100 mode=8 type=3 n=0\n"
                   "  tree::/top/p1 sel=40 mode=15 type=-1 n=0\n"
                   "    tree::/top/p1/v sel=200 mode=15 type=0 n=0\n"
                   "tree::/vl sel=8000 mode=15 type=-1 n=0\n"
                   "  tree::/vl/n4 sel=200000 mode=8 type=11 n=4\n"
                   "    tree::/vl/n4[3] sel=200000 mode=8 type=11 n=0\n"
                   "    tree::/vl/n4[2] sel=200000 mode=8 type=11 n=0\n"
                   "    tree::/vl/n4[1] sel=200000 mode=8 type=11 n=0\n"
                   "    tree::/vl/n4[0] sel=200000 mode=8 type=11 n=0\n"
                   "  tree::/vl/r40 sel=800000 mode=8 type=10 n=40\n" +
                       r40_bits + "  tree::/vl/clkev sel=20000000 mode=8 type=-1 n=0\n");
    EXPECT_EQ(api.wlfFileClose(f), 0);
}

TEST_F(ApiTest, LookupsByNameAndPattern)
{
    tree_log("look.wlf");
    WlfFileId f = api.wlfFileOpen(path.c_str(), "look");
    ASSERT_NE(f, nullptr) << api.wlfErrorMsg();
    WlfSymbolId root = api.wlfFileGetTopContext(f);
    WlfSymbolId top = api.wlfSymByName("top", root);
    WlfSymbolId vl = api.wlfSymByName("/vl", root);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(vl, nullptr);
    struct Case {
        const char *name;
        WlfSymbolId scope;
        const char *want;   // full path, or "<none>"
        int error;
        const char *message;
    } cases[] = {
        {"/top/clk", root, "look::/top/clk", 0, ""},
        {"clk", top, "look::/top/clk", 0, ""},
        {"CLK", top, "look::/top/clk", 0, ""},            // VHDL names fold case
        {"/clk", root, "look::/top/clk", 0, ""},          // through the default top scope
        {"/top/p1/v", root, "look::/top/p1/v", 0, ""},    // the walk stops at the process
        {"/top/p1", root, "look::/top/p1", 0, ""},
        {"/vl/n4", root, "look::/vl/n4", 0, ""},
        {"N4", vl, "<none>", 0, ""},                      // Verilog names keep case
        {"look::/top/bus", nullptr, "look::/top/bus", 0, ""},
        {"nope::/top/clk", root, "<none>", 20, "Dataset not found: nope"},
        {"::x", root, "<none>", 20, "Dataset not found: "},
        {"a_b::x", root, "<none>", 0, ""},                // not a prefix: a path of nothing
        {"nosuch", top, "<none>", 0, ""},
        // Indexed elements go through the expression parser: an element of
        // an array is its symbol; slices and parts of Verilog vectors are
        // virtual objects.
        {"bus(3)", top, "look::/top/bus(3)", 0, ""},
        {"/top/bus(0)", root, "look::/top/bus(0)", 0, ""},
        {"bus(1 downto 0)", top, "virtuals::/Implicits/bus_1_0", 0, ""},
        {"/vl/r40[3]", root, "look::/vl/r40[3]", 0, ""},   // the register's bit child
        {"/vl/r40[7:4]", root, "virtuals::/Implicits/r40_7_4", 0, ""},   // a function of the register
        {"/vl/r40[41:38]", root, "<none>", 15,
         "evaluating expression \"r40[41:38]\"\n Slice range [41:38] is outside the declared range of [39:0]\n"},
        {"/vl/r40[40]", root, "<none>", 15,
         "evaluating expression \"r40[40]\"\n Index 40 is outside the declared range of [39:0]\n"},
        {"bus(7)", top, "<none>", 15,
         "evaluating expression \"bus(7)\"\n Index 7 is outside the declared range of (3 downto 0)\n"},
        {"{/top/clk}", root, "look::/top/clk", 0, ""},
    };
    for (const Case &c : cases) {
        WlfSymbolId s = api.wlfSymByName(c.name, c.scope);
        EXPECT_EQ(s ? prop_path(s) : "<none>", c.want) << c.name;
        EXPECT_EQ(api.wlfErrorNum(), c.error) << c.name;
        EXPECT_STREQ(api.wlfErrorMsg(), c.message) << c.name;
    }

    // A slice of a Verilog net: a net of the slice's width whose bits link
    // the net's own, named in the net's notation.
    WlfSymbolId n21 = api.wlfCreateVirtualSignal("n21", vl, nullptr, "n4[2:1]", 0);
    ASSERT_NE(n21, nullptr) << api.wlfErrorMsg();
    std::string bits;
    WlfIteratorId it = api.wlfSymChildren(n21, 0xffffffffu);
    while (WlfSymbolId c = api.wlfIterate(it)) {
        char *n = api.wlfSymPropString(c, 0);
        bits += std::string(n) + "=" + prop_path(c) + " ";
        free(n);
    }
    api.wlfIteratorDestroy(it);
    EXPECT_EQ(bits, "[2]=look::/vl/n21[2] [1]=look::/vl/n21[1] ");
    EXPECT_EQ(api.wlfTypePropDataType(api.wlfSymPropTypeId(n21, 11), 0), 11);
    EXPECT_EQ(api.wlfTypePropInt(api.wlfSymPropTypeId(n21, 11), 7), 2);
    // Concatenations of nets, their slices and bits: a net of the pieces'
    // width linking the bits; with a VHDL operand, a record.
    struct {
        const char *text;
        int kind, width, children;
        const char *fields;
    } nets[] = {
        {"n4 & n4[1:0]", 11, 6, 6, ""},
        {"&{n4[3], n4[2:1], n4}", 11, 7, 7, ""},
        {"n4 & /top/clk", 2, 0, 2, "n4 clk "},
        {"n4[0] & /top/clk", 2, 0, 2, "n4_0 clk "},
    };
    for (auto &n : nets) {
        WlfSymbolId s = api.wlfCreateVirtualSignal("", vl, nullptr, n.text, 0);
        ASSERT_NE(s, nullptr) << n.text << ": " << api.wlfErrorMsg();
        WlfTypeId ty = api.wlfSymPropTypeId(s, 11);
        EXPECT_EQ(api.wlfTypePropDataType(ty, 0), n.kind) << n.text;
        if (n.width) {
            EXPECT_EQ(api.wlfTypePropInt(ty, 7), n.width) << n.text;
        }
        EXPECT_EQ(child_count(s), n.children) << n.text;
        EXPECT_EQ(field_names(s), n.fields) << n.text;
    }

    struct PatternCase {
        const char *pattern;
        WlfSymbolId scope;
        int recursive;
        const char *want;
    } patterns[] = {
        {"/top/c*", root, 0, "look::/top/clk look::/top/clk_alias "},
        {"{/top/c*}", root, 0, "look::/top/clk look::/top/clk_alias "},
        {"CLK*", top, 0, "look::/top/clk look::/top/clk_alias "},
        {"CLK*", vl, 0, ""},
        {"clk*", vl, 0, "look::/vl/clkev "},
        {"*", top, 0,
         "look::/top/clk look::/top/bus look::/top/recs look::/top/clk_alias look::/top/p1 "},
        {"/c*", root, 1, "look::/top/clk look::/top/clk_alias look::/vl/clkev "},
        {"zz*", top, 0, ""},
    };
    for (const PatternCase &c : patterns) {
        // The lookup works on its own copy: read-only text is fine.
        WlfIteratorId it = api.wlfSymByPattern(const_cast<char *>(c.pattern), c.scope, *api.selAll,
                                               15, c.recursive);
        std::string got;
        if (it) {
            while (WlfSymbolId s = api.wlfIterate(it))
                got += prop_path(s) + " ";
            EXPECT_EQ(api.wlfIteratorCount(it), (int)std::count(got.begin(), got.end(), ' '));
            api.wlfIteratorDestroy(it);
        }
        EXPECT_EQ(got, c.want) << c.pattern;
    }
    api.wlfFileClose(f);
}

// One log open under two logical names beside the virtuals dataset: each
// prefix reaches its own tree, unprefixed paths the first log's (the
// current dataset), and symbols of different logs share no scope.
TEST_F(ApiTest, OneLogUnderTwoNamesAndTheVirtuals)
{
    tree_log("twice.wlf");
    WlfFileId one = api.wlfFileOpen(path.c_str(), "one");
    ASSERT_NE(one, nullptr) << api.wlfErrorMsg();
    WlfFileId two = api.wlfFileOpen(path.c_str(), "two");
    ASSERT_NE(two, nullptr) << api.wlfErrorMsg();
    ASSERT_NE(one, two);
    WlfSymbolId r1 = api.wlfFileGetTopContext(one), r2 = api.wlfFileGetTopContext(two);
    WlfSymbolId top2 = api.wlfSymByName("two::/top", nullptr);
    ASSERT_NE(top2, nullptr);
    // A virtual signal in the virtuals dataset over the second log's bus.
    // A virtual signal defined in the second log's top scope lives there.
    WlfSymbolId vbus = api.wlfCreateVirtualSignal("vbus", top2, nullptr, "bus", 0);
    ASSERT_NE(vbus, nullptr) << api.wlfErrorMsg();
    struct Case {
        const char *name;
        WlfSymbolId scope;
        const char *want;
        int error;
    } cases[] = {
        {"/top/clk", nullptr, "one::/top/clk", 0},        // the current dataset: the first opened
        {"one::/top/clk", r2, "one::/top/clk", 0},
        {"two::/top/clk", r1, "two::/top/clk", 0},
        {"two::/clk", nullptr, "two::/top/clk", 0},       // through the default top scope
        {"two::/top/p1/v", nullptr, "two::/top/p1/v", 0},
        {"clk", top2, "two::/top/clk", 0},
        {"/vl/r40[2]", r2, "two::/vl/r40[2]", 0},
        {"two::/top/vbus", nullptr, "two::/top/vbus", 0},
        {"/top/vbus", nullptr, "<none>", 0},
        // A slice is an implicit object of the virtuals dataset.
        {"two::/top/bus(1 downto 0)", nullptr, "virtuals::/Implicits/bus_1_0", 0},
        {"virtuals::/Implicits/bus_1_0", nullptr, "virtuals::/Implicits/bus_1_0", 0},
        {"three::/top/clk", nullptr, "<none>", 20},
        {"NONE", r1, "<none>", 0},
        {"", r1, "one::/top", 0},                          // nothing left: the default top scope
    };
    for (const Case &c : cases) {
        WlfSymbolId s = api.wlfSymByName(c.name, c.scope);
        EXPECT_EQ(s ? prop_path(s) : "<none>", c.want) << c.name;
        EXPECT_EQ(api.wlfErrorNum(), c.error) << c.name;
    }
    WlfSymbolId clk1 = api.wlfSymByName("one::/top/clk", nullptr);
    WlfSymbolId clk2 = api.wlfSymByName("two::/top/clk", nullptr);
    EXPECT_NE(clk1, clk2);
    EXPECT_EQ(api.wlfFindCommonScope(clk1, clk2), nullptr);
    EXPECT_EQ(api.wlfFindCommonScope(clk2, top2), top2);
    // Closing one name leaves the other's tree whole; the implicit slice
    // made over the closed log goes with it, one over the other stays.
    EXPECT_EQ(prop_path(api.wlfSymByName("one::/top/bus(2 downto 1)", nullptr)), "virtuals::/Implicits/bus_2_1");
    api.wlfFileClose(one);
    EXPECT_EQ(api.wlfSymByName("virtuals::/Implicits/bus_2_1", nullptr), nullptr);
    EXPECT_EQ(prop_path(api.wlfSymByName("virtuals::/Implicits/bus_1_0", nullptr)), "virtuals::/Implicits/bus_1_0");
    EXPECT_EQ(api.wlfSymByName("one::/top/clk", nullptr), nullptr);
    EXPECT_EQ(prop_path(api.wlfSymByName("two::/top/bus(0)", nullptr)), "two::/top/bus(0)");
    api.wlfFileClose(two);
}

TEST_F(ApiTest, IteratorsRewindAndCount)
{
    tree_log("iter.wlf");
    WlfFileId f = api.wlfFileOpen(path.c_str(), "iter");
    ASSERT_NE(f, nullptr) << api.wlfErrorMsg();
    WlfSymbolId root = api.wlfFileGetTopContext(f);
    WlfSymbolId top = api.wlfSymByName("/top", root);
    WlfSymbolId bus = api.wlfSymByName("/top/bus", root);
    ASSERT_NE(bus, nullptr);

    WlfIteratorId sub = api.wlfSymSubelements(bus);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(api.wlfIteratorCount(sub), 4);
    int n = 0;
    while (api.wlfIterate(sub))
        n++;
    EXPECT_EQ(n, 4);
    // After the end the iterator starts again.
    WlfSymbolId again = api.wlfIterate(sub);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(prop_path(again), "iter::/top/bus(3)");
    api.wlfIterate(sub);
    EXPECT_EQ(api.wlfIteratorReset(sub), 0);
    EXPECT_EQ(prop_path(api.wlfIterate(sub)), "iter::/top/bus(3)");
    api.wlfIteratorDestroy(sub);

    // Signals only, children without processes, processes only, siblings.
    struct Case {
        WlfIteratorId it;
        int count;
    } cases[] = {
        {api.wlfSymSignals(top, *api.selAllSignals, 15), 4},
        {api.wlfSymSignals(top, *api.selAllSignals, 2), 1},
        {api.wlfSymChildren(top, *api.selAllSignals), 4},
        {api.wlfSymChildren(top, *api.selAll), 5},
        {api.wlfSymProcesses(top), 1},
        {api.wlfSymSiblings(bus, *api.selAllSignals), 3},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        ASSERT_NE(cases[i].it, nullptr) << i;
        EXPECT_EQ(api.wlfIteratorCount(cases[i].it), cases[i].count) << i;
        api.wlfIteratorDestroy(cases[i].it);
    }
    EXPECT_EQ(api.wlfCountSymbols(top, *api.selAllSignals, 15), 4);
    EXPECT_EQ(api.wlfSymChildren(api.wlfSymByName("/top/clk", root), *api.selAll), nullptr);
    EXPECT_EQ(api.wlfSymProcesses(api.wlfSymByName("/vl", root)), nullptr);
    EXPECT_EQ(api.wlfSymActiveProcesses(), nullptr);
    api.wlfFileClose(f);
}

TEST_F(ApiTest, TypeAndSymbolProperties)
{
    tree_log("props.wlf");
    WlfFileId f = api.wlfFileOpen(path.c_str(), "props");
    ASSERT_NE(f, nullptr) << api.wlfErrorMsg();
    WlfSymbolId root = api.wlfFileGetTopContext(f);
    WlfSymbolId bus = api.wlfSymByName("/top/bus", root);
    WlfSymbolId clk = api.wlfSymByName("/top/clk", root);
    WlfSymbolId r40 = api.wlfSymByName("/vl/r40", root);
    WlfSymbolId top = api.wlfSymByName("/top", root);
    ASSERT_TRUE(bus && clk && r40 && top);

    WlfTypeId bt = api.wlfSymPropTypeId(bus, 11);
    struct {
        int code, want;
    } ints[] = {{1, 0}, {2, 3}, {3, 4}, {4, -1}, {8, 4}, {5, -1}, {0, -1}};
    for (auto &c : ints)
        EXPECT_EQ(api.wlfTypePropInt(bt, c.code), c.want) << c.code;
    EXPECT_EQ(api.wlfTypePropInt(nullptr, 1), -1);
    EXPECT_EQ(api.wlfTypePropDataType(bt, 0), *api.typeArray);
    EXPECT_EQ(api.wlfTypePropDataType(bt, 5), *api.typeEnum);
    EXPECT_EQ(api.wlfTypePropDataType(bt, 6), -1);
    WlfTypeId et = api.wlfTypePropTypeId(bt, 6);
    EXPECT_EQ(et, api.wlfSymPropTypeId(clk, 11));
    EXPECT_EQ(api.wlfTypePropTypeId(et, 6), nullptr);
    EXPECT_EQ(api.wlfTypePropInt(api.wlfSymPropTypeId(r40, 11), 7), 40);
    EXPECT_EQ(api.wlfTypePropInt(api.wlfSymPropTypeId(r40, 11), 2), 39);

    char **lits = nullptr;
    int count = 0;
    ASSERT_EQ(api.wlfEnumLiterals(et, &lits, &count), 0);
    ASSERT_EQ(count, 9);
    EXPECT_STREQ(lits[0], "U");
    EXPECT_STREQ(lits[8], "-");
    EXPECT_EQ(api.wlfEnumLiterals(bt, &lits, &count), -1);
    EXPECT_TRUE(api.wlfCompareTypes(et, et));
    EXPECT_FALSE(api.wlfCompareTypes(et, bt));

    // Strings are copies; unknown codes and missing symbols give the neutral answers.
    char *s = api.wlfSymPropString(clk, 0);
    EXPECT_STREQ(s, "clk");
    free(s);
    s = api.wlfSymPropString(top, 3);
    EXPECT_STREQ(s, "top");
    free(s);
    s = api.wlfSymPropString(top, 4);
    EXPECT_STREQ(s, "rtl");
    free(s);
    s = api.wlfSymPropString(clk, 2);
    EXPECT_STREQ(s, "work");
    free(s);
    EXPECT_EQ(api.wlfSymPropString(clk, 99), nullptr);
    EXPECT_EQ(api.wlfSymPropString(nullptr, 1), nullptr);
    EXPECT_EQ(api.wlfSymPropInt(clk, 11), -1);
    EXPECT_EQ(api.wlfSymPropSymbolType(clk, 8), 0u);
    EXPECT_EQ(api.wlfSymPropPortType(nullptr, 8), 0u);
    EXPECT_EQ(api.wlfSymPropSymbolId(clk, 10), top);
    EXPECT_EQ(api.wlfSymPropSymbolId(clk, 9), top);
    // An element's parent is its array.
    EXPECT_EQ(api.wlfSymPropSymbolId(api.wlfSymByName("/top/bus(3)", root), 10), bus);

    // Common scopes, lists.
    WlfSymbolId bit = nullptr;
    WlfIteratorId sub = api.wlfSymSubelements(bus);
    bit = api.wlfIterate(sub);
    api.wlfIteratorDestroy(sub);
    EXPECT_EQ(api.wlfFindCommonScope(bit, clk), top);
    EXPECT_EQ(api.wlfFindCommonScope(bit, bus), bus);
    EXPECT_EQ(api.wlfFindCommonScope(bit, r40), root);
    EXPECT_EQ(api.wlfFindCommonScope(bit, nullptr), nullptr);
    EXPECT_TRUE(api.wlfCompareSymbols(bit, bit));
    EXPECT_FALSE(api.wlfCompareSymbols(bit, nullptr));
    WlfSymbolListId head = nullptr, tail = nullptr;
    EXPECT_EQ(api.wlfSymbolListInit(&head, nullptr, clk, nullptr), 1);
    EXPECT_EQ(head, nullptr);
    EXPECT_EQ(api.wlfSymbolListInit(&head, &tail, clk, nullptr), 0);
    EXPECT_EQ(api.wlfSymbolListInit(&head, &tail, bus, nullptr), 0);
    api.wlfSymbolListInsert(&head, r40, nullptr);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->symbol, r40);
    EXPECT_EQ(head->next->symbol, clk);
    EXPECT_EQ(head->next->next, tail);
    EXPECT_EQ(tail->symbol, bus);
    api.wlfSymbolListDelete(head);

    // Unlinking a child removes it from the walk.
    WlfSymbolId alias = api.wlfSymByName("/top/clk_alias", root);
    EXPECT_EQ(api.wlfUnlinkSymbolId(alias), 1);
    EXPECT_EQ(api.wlfSymByName("/top/clk_alias", root), nullptr);
    EXPECT_EQ(api.wlfUnlinkSymbolId(root), 0);
    // The alias shared the signal's value: the signal keeps it.
    EXPECT_EQ(api.wlfTypePropInt(api.wlfSymPropTypeId(clk, 11), 1), 8);
    api.wlfFileClose(f);
}

TEST_F(ApiTest, ContextsAndMissingArguments)
{
    // No log open: a lookup fails with error 3 and the process goes on.
    EXPECT_EQ(api.wlfSymByName("/top/clk", nullptr), nullptr);
    EXPECT_EQ(api.wlfErrorNum(), 3);
    EXPECT_STREQ(api.wlfErrorMsg(), "No design is loaded");
    EXPECT_EQ(api.wlfSymByPattern(nullptr, nullptr, *api.selAll, 15, 0), nullptr);
    EXPECT_EQ(api.wlfErrorNum(), 3);

    auto expect3 = [](int got, const char *message) {
        EXPECT_EQ(got, 3) << message;
        EXPECT_STREQ(api.wlfErrorMsg(), message);
    };
    expect3((api.wlfFileGetTopRegion(nullptr), api.wlfErrorNum()),
            "wlfFileGetTopRegion: NULL argument: fileId");
    expect3((api.wlfFileGetCurrentContext(nullptr), api.wlfErrorNum()),
            "wlfFileGetCurrentContext: NULL argument: fileId");
    expect3((api.wlfFileSetCurrentContext(nullptr), api.wlfErrorNum()),
            "wlfFileSetCurrentContext: NULL argument: fileId");
    expect3(api.wlfIteratorReset(nullptr), "wlfIteratorReset: NULL argument: iterId");
    expect3(api.wlfIteratorCount(nullptr), "wlfIteratorCount: NULL argument: iterId");
    EXPECT_EQ(api.wlfIterate(nullptr), nullptr);

    tree_log("ctx.wlf");
    WlfFileId f = api.wlfFileOpen(path.c_str(), "ctx");
    ASSERT_NE(f, nullptr) << api.wlfErrorMsg();
    WlfSymbolId root = api.wlfFileGetTopContext(f);
    EXPECT_EQ(api.wlfFileGetTopRegion(f), root);
    WlfSymbolId cur = api.wlfFileGetCurrentContext(f);
    ASSERT_NE(cur, nullptr);
    EXPECT_EQ(prop_path(cur), "ctx::/top");
    WlfSymbolId vl = api.wlfSymByName("/vl", root);
    EXPECT_EQ(api.wlfFileSetCurrentContext(vl), vl);
    EXPECT_EQ(api.wlfFileGetCurrentContext(f), vl);
    api.wlfFileClose(f);
}

}  // namespace

namespace {

// The rows a drawing delivered: tag and text ("<none>" for no value).
struct Drawn {
    std::vector<std::pair<long, std::string>> rows;
    int stop_after = 0;
};
int record_row(void *data, void *tag, const char *text)
{
    Drawn *d = (Drawn *)data;
    d->rows.push_back({(long)tag, text ? text : "<none>"});
    return d->stop_after && (int)d->rows.size() >= d->stop_after ? 1 : 0;
}

std::string at(WlfSymbolId s, WlfTime64 t)
{
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    char *v = api.wlfReadSymbolValueAtInstant(s, (uint32_t)t, (int32_t)(t >> 32), 0x7fffffff, 0, 0, &ds);
    std::string r = v ? v : "<null>";
    Tcl_DStringFree(&ds);
    return r;
}

std::string expr_at(WlfSymbolId scope, const char *text, WlfTime64 t)
{
    std::string copy = text;
    WlfExprId e = api.wlfParseExpr(scope, copy.data());
    if (!e)
        return std::string("E: ") + api.wlfErrorMsg();
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    char *v = api.wlfReadExprValueAtInstant(e, (uint32_t)t, (int32_t)(t >> 32), 0x7fffffff, 0, 0, &ds);
    std::string r = v ? v : "<null>";
    Tcl_DStringFree(&ds);
    api.wlfDestroyExpr(&e, 1);
    return r;
}

}  // namespace

// A std_logic logged from 10 ns on and an integer from 0: rows drawn at an
// instant before the std_logic's logging, a drawing stopped by its
// callback, the end of the data, and the one-shot reads of signals and
// expressions.
TEST_F(ApiTest, DrawingAndReadsAtAnInstant)
{
    // std_logic with the kernel's literals.
    static const char *const literals[] = {"'U'", "'X'", "'0'", "'1'", "'Z'", "'W'", "'L'", "'H'", "'-'"};
    type_desc *esl = t.make(TD_ENUM, 1, 0, 8), *ein = t.integer();
    esl->element = (void *)literals;
    hh.root = hh.region(nullptr, LOG_KIND_ROOT, "");
    Node *tp = hh.region(hh.root, LOG_KIND_ARCHITECTURE, "top");
    tp->du = {"work", "top", "rtl"};
    hh.signal(tp, "s1", 1, esl);
    hh.signal(tp, "s2", 2, ein);
    items.push_back({1, log_item_shape(1, 1), 0, true});
    items.push_back({2, log_item_shape(2, 4), 0, true});
    log_archive_counter = 2;
    path = dir.str() + "/draw.wlf";
    log_open_options.wav = path.c_str();
    log_open();
    log_item(1, 5, WLF_OP_START);
    set_time(10, 0);
    log_item(0, 3, WLF_OP_START);   // '1'
    set_time(20, 0);
    log_item(0, 2, WLF_OP_CHANGE);  // '0'
    log_item(1, 7, WLF_OP_CHANGE);
    set_time(30, 0);
    log_item(1, 8, WLF_OP_CHANGE);
    log_close_at_quit();

    WlfFileId f = api.wlfFileOpen(path.c_str(), "draw");
    ASSERT_NE(f, nullptr) << api.wlfErrorMsg();
    WlfSymbolId root = api.wlfFileGetTopContext(f);
    WlfSymbolId top = api.wlfSymByName("/top", root);
    WlfSymbolId s1 = api.wlfSymByName("/top/s1", root), s2 = api.wlfSymByName("/top/s2", root);
    ASSERT_TRUE(top && s1 && s2);
    WlfPackId pack = api.wlfPackCreate();

    // Errors before any preparation.
    EXPECT_EQ(api.wlfDrawStringValues(pack, record_row, nullptr), 12);
    EXPECT_EQ(api.wlfPrepareObjStringValue(pack, s1, nullptr, 0, 0, nullptr), 12);
    EXPECT_EQ(api.wlfPrepareToDrawStringValues(nullptr, 0, 0, 0), 3);
    EXPECT_STREQ(api.wlfErrorMsg(), "WLFI Function: NULL argument: packId");

    struct {
        WlfTime64 time;
        int stop_after;
        std::vector<std::pair<long, std::string>> want;
    } draws[] = {
        {5, 0, {{1, "<none>"}, {2, "5"}}},
        {15, 0, {{1, "1"}, {2, "5"}}},
        {25, 1, {{1, "0"}}},
        {INT64_MAX, 0, {{1, "0"}, {2, "8"}}},
    };
    for (auto &d : draws) {
        ASSERT_EQ(api.wlfPrepareToDrawStringValues(pack, (uint32_t)d.time, (int32_t)(d.time >> 32), 0x7fffffff), 0);
        ASSERT_EQ(api.wlfPrepareObjStringValue(pack, s1, nullptr, 0, 0, (void *)1), 0);
        ASSERT_EQ(api.wlfPrepareObjStringValue(pack, s2, nullptr, 0, 0, (void *)2), 0);
        Drawn got;
        got.stop_after = d.stop_after;
        EXPECT_EQ(api.wlfDrawStringValues(pack, record_row, &got), 0) << api.wlfErrorMsg();
        if (d.stop_after == 0)
            std::sort(got.rows.begin(), got.rows.end());
        else
            ASSERT_EQ(got.rows.size(), 1u) << d.time;
        if (d.stop_after)
            EXPECT_TRUE(got.rows[0] == (std::pair<long, std::string>{1, "0"}) ||
                        got.rows[0] == (std::pair<long, std::string>{2, "7"}))
                << got.rows[0].second;
        else
            EXPECT_EQ(got.rows, d.want) << d.time;
    }
    EXPECT_EQ(api.wlfDrawStringValues(pack, nullptr, nullptr), 3);
    EXPECT_STREQ(api.wlfErrorMsg(), "WLFI Function: NULL argument: func");

    struct {
        WlfSymbolId sym;
        WlfTime64 time;
        const char *want;
    } reads[] = {{s1, 5, "-N/A-"}, {s1, 10, "1"}, {s1, 25, "0"}, {s2, 0, "5"}, {s2, 30, "8"}};
    for (auto &r : reads)
        EXPECT_EQ(at(r.sym, r.time), r.want) << r.time;

    struct {
        const char *text;
        WlfTime64 time;
        const char *want;
    } exprs[] = {
        {"s2 + 1", 25, "8"},   {"s2 * s2", 30, "64"},      {"s1 == '1'", 15, "1"}, {"s1 == '1'", 25, "0"},
        {"s2 > 6 && s1 == '0'", 25, "1"}, {"s1 and '1'", 5, "-N/A-"}, {"now", 25, "{25 ns}"},
        {"(integer) s1 + s2", 15, "6"},   {"s2", 20, "7"},
        {"nosuch + 1", 0, "E: evaluating expression \"nosuch + 1\"\nNo object found matching nosuch\n"},
    };
    for (auto &e : exprs)
        EXPECT_EQ(expr_at(top, e.text, e.time), e.want) << e.text;
    api.wlfPackDestroy(pack);
    api.wlfFileClose(f);
}

// A log of a std_logic s1, integers s2 and s3 and an 8-bit vector v:
//   t=0   s1 '0', s2 5, s3 0, v 00000000
//   t=10  s1 '1'; delta 1: s2 6
//   t=20  s1 '0'; delta 2: s1 '1'
//   t=30  s2 7, s3 1        t=32  s3 2
//   t=40  s1 'H', v(0) '1'           (t=30 also v(7) '1')
struct SearchLog {
    WlfFileId f = nullptr;
    WlfSymbolId top = nullptr, s1 = nullptr, s2 = nullptr, s3 = nullptr, v = nullptr;
    WlfPackId pack = nullptr;
};

static const char *const search_literals[] = {"'U'", "'X'", "'0'", "'1'", "'Z'", "'W'", "'L'", "'H'", "'-'"};

struct SearchTest : ApiTest {
    SearchLog g;
    void SetUp() override
    {
        ApiTest::SetUp();
        type_desc *esl = t.make(TD_ENUM, 1, 0, 8), *ein = t.integer();
        esl->element = (void *)search_literals;
        hh.root = hh.region(nullptr, LOG_KIND_ROOT, "");
        Node *tp = hh.region(hh.root, LOG_KIND_ARCHITECTURE, "top");
        tp->du = {"work", "top", "rtl"};
        hh.signal(tp, "s1", 1, esl);
        hh.signal(tp, "s2", 2, ein);
        hh.signal(tp, "s3", 3, ein);
        hh.signal(tp, "v", 4, t.array(esl, 7, 0));
        hh.signal(tp, "s10", 12, ein);
        items.push_back({1, log_item_shape(1, 1), 0, true});
        items.push_back({2, log_item_shape(2, 4), 0, true});
        items.push_back({3, log_item_shape(3, 4), 0, true});
        for (uint32_t a = 4; a < 13; a++)
            items.push_back({a, log_item_shape(a, a == 12 ? 4 : 1), 0, true});
        log_archive_counter = 12;
        path = dir.str() + "/search.wlf";
        log_open_options.wav = path.c_str();
        log_open();
        log_item(0, 2, WLF_OP_START);
        log_item(1, 5, WLF_OP_START);
        log_item(2, 0, WLF_OP_START);
        for (size_t i = 3; i < 11; i++)
            log_item(i, 2, WLF_OP_START);
        log_item(11, 10, WLF_OP_START);
        set_time(10, 0);
        log_item(0, 3, WLF_OP_CHANGE);
        set_time(10, 1);
        log_item(1, 6, WLF_OP_CHANGE);
        set_time(20, 0);
        log_item(0, 2, WLF_OP_CHANGE);
        set_time(20, 2);
        log_item(0, 3, WLF_OP_CHANGE);
        set_time(30, 0);
        log_item(1, 7, WLF_OP_CHANGE);
        log_item(2, 1, WLF_OP_CHANGE);
        log_item(3, 3, WLF_OP_CHANGE);
        set_time(32, 0);
        log_item(2, 2, WLF_OP_CHANGE);
        set_time(40, 0);
        log_item(0, 7, WLF_OP_CHANGE);
        log_item(10, 3, WLF_OP_CHANGE);
        set_time(50, 0);
        log_close_at_quit();
        g.f = api.wlfFileOpen(path.c_str(), "search");
        ASSERT_NE(g.f, nullptr) << api.wlfErrorMsg();
        WlfSymbolId root = api.wlfFileGetTopContext(g.f);
        g.top = api.wlfSymByName("/top", root);
        g.s1 = api.wlfSymByName("/top/s1", root);
        g.s2 = api.wlfSymByName("/top/s2", root);
        g.s3 = api.wlfSymByName("/top/s3", root);
        g.v = api.wlfSymByName("/top/v", root);
        ASSERT_TRUE(g.top && g.s1 && g.s2 && g.s3 && g.v);
        api.wlfFileSetCurrentContext(g.top);
        g.pack = api.wlfPackCreate();
    }
    void TearDown() override
    {
        api.wlfPackDestroy(g.pack);
        // The virtual objects of a test link its log's symbols: they go first.
        if (WlfFileId v = api.wlfFileFind("virtuals"))
            api.wlfFileClose(v);
        api.wlfFileClose(g.f);
        ApiTest::TearDown();
    }
};

struct Found {
    int rc, found;
    WlfTime64 time;
    int delta;
    bool operator==(const Found &o) const
    {
        return rc == o.rc && found == o.found && time == o.time && delta == o.delta;
    }
};
std::ostream &operator<<(std::ostream &os, const Found &f)
{
    return os << "{rc " << f.rc << " found " << f.found << " at " << f.time << "," << f.delta << "}";
}

// Untouched outputs keep -1: a search that finds nothing leaves them.
// Without deltas as positions a match is the time step's, and its delta
// the step's last.
TEST_F(SearchTest, EventsEdgesValuesAndConditions)
{
    enum { EVENT, VALUE, COND };
    struct Case {
        const char *what;
        int how;
        WlfSymbolId *sym;
        const char *text;
        WlfTime64 start;
        int start_delta, count, flags;
        Found want;
    } cases[] = {
        {"next event", EVENT, &g.s1, nullptr, 0, 0, 1, 0, {0, 1, 10, 1}},
        {"next from an event's time", EVENT, &g.s1, nullptr, 10, 0, 1, 0, {0, 1, 20, 2}},
        {"a later delta of the start time", EVENT, &g.s1, nullptr, 20, 0, 1, 8, {0, 1, 20, 2}},
        {"delta event of an integer", EVENT, &g.s2, nullptr, 10, 0, 1, 8, {0, 1, 10, 1}},
        {"rising", EVENT, &g.s1, nullptr, 0, 0, 1, 1, {0, 1, 10, 1}},
        {"falling per time step: 20 ends at '1'", EVENT, &g.s1, nullptr, 10, 0, 1, 2, {0, 0, -1, -1}},
        {"falling per delta", EVENT, &g.s1, nullptr, 10, 0, 1, 2 | 8, {0, 1, 20, 0}},
        {"'1' to 'H' is rising", EVENT, &g.s1, nullptr, 20, 5, 1, 1, {0, 1, 40, 0}},
        {"a rising edge on a vector is any event", EVENT, &g.s2, nullptr, 0, 0, 1, 1, {0, 1, 10, 1}},
        {"count 3", EVENT, &g.s1, nullptr, 0, 0, 3, 0, {0, 3, 40, 0}},
        {"count 3, two left", EVENT, &g.s1, nullptr, 10, 0, 3, 0, {0, 2, 40, 0}},
        {"reverse", EVENT, &g.s1, nullptr, 40, 0, 1, 4, {0, 1, 20, 2}},
        {"reverse never finds the start time", EVENT, &g.s1, nullptr, 20, 2, 1, 4 | 8, {0, 1, 10, 0}},
        {"reverse count 2", EVENT, &g.s1, nullptr, 40, 0, 2, 4, {0, 2, 10, 1}},
        {"reverse count 5, three before", EVENT, &g.s1, nullptr, 50, 0, 5, 4, {0, 3, 10, 1}},
        {"reverse before the first event", EVENT, &g.s1, nullptr, 10, 0, 1, 4, {0, 0, -1, -1}},
        {"start at the end of the data", EVENT, &g.s1, nullptr, 50, 0, 1, 0, {0, 0, -1, -1}},
        {"negative start is 0", EVENT, &g.s3, nullptr, -7, -3, 1, 0, {0, 1, 30, 0}},
        {"value", VALUE, &g.s2, "7", 0, 0, 1, 0, {0, 1, 30, 0}},
        {"value 'H' equals '1'", VALUE, &g.s1, "H", 0, 0, 2, 0, {0, 2, 20, 2}},
        {"value of a vector, based", VALUE, &g.v, "0x00", 0, 0, 1, 0, {0, 0, -1, -1}},
        {"value not of the type", VALUE, &g.s1, "Q", 0, 0, 1, 0, {15, 0, -1, -1}},
        {"value reverse", VALUE, &g.s2, "6", 50, 0, 1, 4, {0, 1, 10, 1}},
        {"condition", COND, nullptr, "s2 > 5", 0, 0, 1, 0, {0, 1, 10, 1}},
        {"condition reverse", COND, nullptr, "s3 == 1", 50, 0, 1, 4, {0, 1, 30, 0}},
        {"condition with an edge", COND, nullptr, "s1'rising && s2 == 6", 0, 0, 1, 0, {0, 1, 10, 1}},
        {"condition with an edge, per delta", COND, nullptr, "s1'rising && s2 == 6", 0, 0, 1, 8, {0, 1, 20, 2}},
        {"condition on a sum", COND, nullptr, "s2 + s3 == 9", 0, 0, 1, 0, {0, 1, 32, 0}},
        {"condition that does not parse", COND, nullptr, "s2 +", 0, 0, 1, 0, {0, 0, -1, -1}},
    };
    for (const Case &c : cases) {
        Found got{0, -1, -1, -1};
        if (c.how == EVENT)
            got.rc = api.wlfSearchForSignalEvent(g.pack, *c.sym, nullptr, c.start, c.start_delta, c.count, c.flags,
                                                 &got.time, &got.delta, &got.found);
        else if (c.how == VALUE)
            got.rc = api.wlfSearchForSignalValue(g.pack, *c.sym, nullptr, c.text, c.start, c.start_delta, c.count,
                                                 c.flags, &got.time, &got.delta, &got.found);
        else
            got.rc = api.wlfSearchForCondition(g.pack, c.text, c.start, c.start_delta, c.count, c.flags, &got.time,
                                               &got.delta, &got.found);
        Found want = c.want;
        if (std::string(c.what) == "condition that does not parse") {
            EXPECT_NE(got.rc, 0) << c.what;
            continue;
        }
        if (want.rc)
            want.found = 0;
        EXPECT_EQ(got, want) << c.what << ": " << api.wlfErrorMsg();
    }
    Found got{0, -1, -1, -1};
    got.rc = api.wlfSearchForSignalValue(g.pack, g.s1, nullptr, "Q", 0, 0, 1, 0, &got.time, &got.delta, &got.found);
    EXPECT_STREQ(api.wlfErrorMsg(), "wlfSearch: target constant value \"Q\" is of incompatible type");
}

TEST_F(SearchTest, GroupSearchKeepsTheCallersRecords)
{
    WlfValueId mine = api.wlfValueCreate(g.s1);
    WlfSymbolListId head = nullptr, tail = nullptr;
    api.wlfSymbolListInit(&head, &tail, g.s1, mine);
    tail = api.wlfSymbolListAppend(tail, g.s2, nullptr);
    struct {
        WlfTime64 start;
        int count, flags;
        Found want;
    } cases[] = {
        {0, 1, 0, {0, 1, 10, 1}},    {10, 1, 0, {0, 1, 20, 2}}, {10, 1, 8, {0, 1, 10, 1}},
        {0, 4, 0, {0, 4, 40, 0}},    {50, 1, 4, {0, 1, 40, 0}}, {40, 1, 0, {0, 0, -1, -1}},
    };
    for (auto &c : cases) {
        Found got{0, -1, -1, -1};
        got.rc = api.wlfSearchForGroupEvents(g.pack, head, c.start, 0, c.count, c.flags, &got.time, &got.delta,
                                             &got.found);
        EXPECT_EQ(got, c.want) << c.start << " " << c.flags;
        EXPECT_EQ(head->user, mine);
        EXPECT_EQ(tail->user, nullptr);
    }
    api.wlfSymbolListDelete(head);
    api.wlfValueDestroy(mine);
}

namespace {
struct Calls {
    WlfPackId pack;
    std::vector<WlfTime64> times;
};
int note_call(void *data, int reason)
{
    Calls *c = (Calls *)data;
    if (reason == WLF_EVENT || reason == WLF_STARTLOG) {
        WlfTime64 t = 0;
        api.wlfPackTime(c->pack, &t);
        c->times.push_back(t);
    }
    return 0;
}
}  // namespace

TEST_F(SearchTest, ExpressionsRegisteredOnAPack)
{
    // a + b changing at one instant calls back once for that instant.
    std::string text = "s2 + s3";
    WlfExprId e = api.wlfParseExpr(g.top, text.data());
    ASSERT_NE(e, nullptr) << api.wlfErrorMsg();
    WlfValueId result = nullptr;
    Calls calls{g.pack, {}};
    ASSERT_EQ(api.wlfRegisterExpr(g.pack, e, nullptr, &result, 2, note_call, &calls), 0) << api.wlfErrorMsg();
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(api.wlfReadDataOverRange(g.pack, 0, 0, 0, 50, 0, 0x7fffffff, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(calls.times, (std::vector<WlfTime64>{0, 10, 30, 32}));
    ASSERT_EQ(api.wlfEvalExpr(e, 50, 0, 0, result), 0) << api.wlfErrorMsg();
    EXPECT_STREQ(api.wlfValueToString(result, 10, 0), "9");

    // A single signal registers itself and hands back its value record.
    std::string one = "s2";
    WlfExprId e2 = api.wlfParseExpr(g.top, one.data());
    ASSERT_NE(e2, nullptr);
    WlfValueId own = nullptr;
    Calls calls2{g.pack, {}};
    ASSERT_EQ(api.wlfPackReset(g.pack), 0);
    ASSERT_EQ(api.wlfRegisterExpr(g.pack, e2, nullptr, &own, 2, note_call, &calls2), 0);
    ASSERT_NE(own, nullptr);
    ASSERT_EQ(api.wlfReadDataOverRange(g.pack, 0, 0, 0, 50, 0, 0x7fffffff, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(calls2.times, (std::vector<WlfTime64>{0, 10, 30}));
    char *s = api.wlfValueToString(own, 10, 0);
    EXPECT_STREQ(s, "7");
    // Inputs registered through a shared callback record call back once per instant.
    std::string three = "s3 * 2";
    WlfExprId e3 = api.wlfParseExpr(g.top, three.data());
    ASSERT_NE(e3, nullptr);
    void *shared = nullptr;
    WlfValueId r2 = nullptr, r3 = nullptr;
    Calls calls3{g.pack, {}};
    ASSERT_EQ(api.wlfPackReset(g.pack), 0);
    ASSERT_EQ(api.wlfRegisterExprInput(g.pack, e2, nullptr, &r2, 2, note_call, &calls3, &shared), 0);
    ASSERT_EQ(api.wlfRegisterExprInput(g.pack, e3, nullptr, &r3, 2, note_call, &calls3, &shared), 0);
    EXPECT_NE(shared, nullptr);
    ASSERT_EQ(api.wlfReadDataOverRange(g.pack, 0, 0, 0, 50, 0, 0x7fffffff, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(calls3.times, (std::vector<WlfTime64>{0, 10, 30, 32}));
    api.wlfPackReset(g.pack);
    api.wlfValueDestroy(result);
    api.wlfValueDestroy(own);
    api.wlfValueDestroy(r2);
    api.wlfValueDestroy(r3);
    api.wlfDestroyExpr(&e, 1);
    api.wlfDestroyExpr(&e2, 1);
    api.wlfDestroyExpr(&e3, 1);

    // Errors of the registration.
    EXPECT_EQ(api.wlfRegisterExpr(nullptr, nullptr, nullptr, nullptr, 2, note_call, nullptr), 3);
    EXPECT_STREQ(api.wlfErrorMsg(), "pack");
    EXPECT_EQ(api.wlfRegisterExpr(g.pack, nullptr, nullptr, nullptr, 2, note_call, nullptr), 3);
    EXPECT_STREQ(api.wlfErrorMsg(), "expr");
}

TEST_F(SearchTest, ConstantsOfAType)
{
    WlfTypeId vt = api.wlfSymPropTypeId(g.v, 11), it = api.wlfSymPropTypeId(g.s2, 11);
    struct {
        WlfTypeId type;
        const char *text, *same_as;
        int error;
    } cases[] = {
        {vt, "0xff", "8'hff", 0},      {vt, "0b00001111", "00001111", 0}, {vt, "0o17", "00001111", 0},
        {it, "42", "42", 0},           {vt, "0xfg", nullptr, 26},          {it, "seven", nullptr, 26},
        {nullptr, "1", nullptr, 3},    {vt, nullptr, nullptr, 3},
    };
    for (auto &c : cases) {
        WlfValueId a = api.wlfCreateConstantValueId(g.pack, c.type, c.text);
        if (c.error) {
            EXPECT_EQ(a, nullptr) << (c.text ? c.text : "(null)");
            EXPECT_EQ(api.wlfErrorNum(), c.error) << (c.text ? c.text : "(null)");
            continue;
        }
        ASSERT_NE(a, nullptr) << c.text << ": " << api.wlfErrorMsg();
        WlfValueId b = api.wlfCreateConstantValueId(g.pack, c.type, c.same_as);
        ASSERT_NE(b, nullptr) << c.same_as;
        std::string ta = api.wlfValueToString(a, 2, 0), tb = api.wlfValueToString(b, 2, 0);
        EXPECT_EQ(ta, tb) << c.text;
        api.wlfValueDestroy(a);
        api.wlfValueDestroy(b);
    }
    WlfValueId bad = api.wlfCreateConstantValueId(g.pack, vt, "0xfg");
    EXPECT_EQ(bad, nullptr);
    EXPECT_STREQ(api.wlfErrorMsg(), "Error scanning string value: \"0xfg\"");
    EXPECT_EQ(api.wlfCreateConstantValueId(g.pack, vt, nullptr), nullptr);
    EXPECT_STREQ(api.wlfErrorMsg(), "valueString");
    EXPECT_EQ(api.wlfCreateConstantValueId(g.pack, nullptr, "1"), nullptr);
    EXPECT_STREQ(api.wlfErrorMsg(), "td");
}

std::string definition(WlfSymbolId s, int only = 0)
{
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    int rc = api.wlfDefineVirtual(s, &ds, only, 0);
    std::string r = rc ? "E" + std::to_string(rc) : Tcl_DStringValue(&ds);
    Tcl_DStringFree(&ds);
    return r;
}

WlfSymbolId virtual_region(const char *name)
{
    WlfFileId v = api.wlfFileFind("virtuals");
    return v ? api.wlfSymByName((std::string("/") + name).c_str(), api.wlfFileGetTopContext(v)) : nullptr;
}

// Virtual objects made from texts: names, reuse, aliases, functions read
// by searches and by other expressions, and the texts that recreate them.
TEST_F(SearchTest, VirtualObjectsFromTexts)
{
    // The Design region is empty: unnamed objects are numbered.
    WlfSymbolId design = nullptr;
    {
        WlfSymbolId first = api.wlfCreateVirtualSignal("", g.top, nullptr, "1", 0);
        ASSERT_NE(first, nullptr) << api.wlfErrorMsg();
        design = virtual_region("Design");
        ASSERT_NE(design, nullptr);
    }
    int explicits_before = child_count(virtual_region("Explicits"));
    struct {
        const char *name, *text;
        const char *want;   // the object's name, or the error text
    } names[] = {
        {"", "1", "virtual_000001"},
        {"", "2", "virtual_000002"},
        {"", "3", "virtual_000003"},
        {"my-sig", "4", "Error: virtual signal name \"my-sig\" contains illegal characters"},
        {"\\my-sig\\", "4", "\\my-sig\\"},
        {"name", "5", "name"},
        {"name", "5", "name"},
        {"name", "6", "name001"},
        {"name", "7", "name002"},
    };
    WlfSymbolId made[9] = {};
    int i = 0;
    for (auto &n : names) {
        WlfSymbolId s = api.wlfCreateVirtualSignal(n.name, g.top, design, n.text, 0);
        if (!s) {
            EXPECT_STREQ(api.wlfErrorMsg(), n.want) << n.name;
        } else {
            char *nm = api.wlfSymPropString(s, 0);
            EXPECT_STREQ(nm, n.want) << n.text;
            free(nm);
        }
        made[i++] = s;
    }
    // The same definition again is the same object, with no second link.
    EXPECT_EQ(made[5], made[6]);
    EXPECT_EQ(child_count(virtual_region("Explicits")), explicits_before + 7);
    EXPECT_EQ(api.wlfDestroyVirtualSignal(nullptr), 3);
    EXPECT_EQ(api.wlfDestroyVirtualSignal(g.s1), 23);
    EXPECT_STREQ(api.wlfErrorMsg(), "wlfVirtualSignalDestroy: signal is not virtual");

    // An alias shares the signal's descriptor and reads its values.
    WlfSymbolId signals = virtual_region("Signals");
    WlfSymbolId alias = api.wlfCreateVirtualSignal("a1", g.top, signals, "s1", 0);
    ASSERT_NE(alias, nullptr) << api.wlfErrorMsg();
    EXPECT_EQ(api.wlfSymPropTypeId(alias, 11), api.wlfSymPropTypeId(g.s1, 11));
    EXPECT_EQ(at(alias, 15), "1");
    EXPECT_EQ(at(alias, 25), at(g.s1, 25));

    // A function of two inputs goes where they are; searched for changes,
    // read by a condition and by another expression.
    WlfSymbolId sum = api.wlfCreateVirtualSignal("sum", g.top, nullptr, "s2 + s3", 0);
    ASSERT_NE(sum, nullptr) << api.wlfErrorMsg();
    EXPECT_EQ(api.wlfSymByName("/top/sum", api.wlfFileGetTopContext(g.f)), sum);
    std::vector<WlfTime64> changes;
    for (WlfTime64 t = 0;;) {
        WlfTime64 ft = -1;
        int d = 0, found = 0;
        ASSERT_EQ(api.wlfSearchForSignalEvent(g.pack, sum, nullptr, t, 0, 1, 0, &ft, &d, &found), 0)
            << api.wlfErrorMsg();
        if (!found)
            break;
        changes.push_back(ft);
        t = ft;
    }
    EXPECT_EQ(changes, (std::vector<WlfTime64>{10, 30, 32}));
    // A virtual event matches where its expression is true: s1's rising
    // edges per time step (the change to '1' within 20 is one, '1' to 'H'
    // at 40 another).
    WlfSymbolId ev = api.wlfCreateVirtualSignal("rise1", g.top, nullptr, "s1'rising", 0);
    ASSERT_NE(ev, nullptr) << api.wlfErrorMsg();
    std::vector<WlfTime64> edges;
    for (WlfTime64 t = 0;;) {
        WlfTime64 ft = -1;
        int d = 0, found = 0;
        ASSERT_EQ(api.wlfSearchForSignalEvent(g.pack, ev, nullptr, t, 0, 1, 0, &ft, &d, &found), 0)
            << api.wlfErrorMsg();
        if (!found)
            break;
        edges.push_back(ft);
        t = ft;
    }
    EXPECT_EQ(edges, (std::vector<WlfTime64>{10, 20, 40}));
    Found got{0, -1, -1, -1};
    got.rc = api.wlfSearchForCondition(g.pack, "sum > 8", 0, 0, 1, 0, &got.time, &got.delta, &got.found);
    EXPECT_EQ(got, (Found{0, 1, 32, 0})) << api.wlfErrorMsg();
    EXPECT_EQ(expr_at(g.top, "sum * 2", 31), "16");
    // The logged inputs of a function, through one that reads it.
    WlfSymbolId twice = api.wlfCreateVirtualSignal("twice", g.top, nullptr, "sum * 2 + s2", 0);
    ASSERT_NE(twice, nullptr) << api.wlfErrorMsg();
    std::vector<std::string> inputs;
    auto collect = [](void *data, WlfSymbolId input, void *) {
        char *n = api.wlfSymPropString(input, 0);
        ((std::vector<std::string> *)data)->push_back(n);
        free(n);
        return 0;
    };
    EXPECT_EQ(api.wlfApplyInputList(twice, collect, &inputs), 0);
    EXPECT_EQ(inputs, (std::vector<std::string>{"s2", "s3", "s2"}));
    EXPECT_EQ(api.wlfApplyInputList(g.s1, collect, &inputs), 23);
    EXPECT_STREQ(api.wlfErrorMsg(), "s1");
    // A nested function registers the inner function's inputs.
    std::string text = "sum * 2";
    WlfExprId e = api.wlfParseExpr(g.top, text.data());
    ASSERT_NE(e, nullptr);
    WlfValueId result = nullptr;
    Calls calls{g.pack, {}};
    api.wlfPackReset(g.pack);
    ASSERT_EQ(api.wlfRegisterExpr(g.pack, e, nullptr, &result, 2, note_call, &calls), 0) << api.wlfErrorMsg();
    ASSERT_EQ(api.wlfReadDataOverRange(g.pack, 0, 0, 0, 50, 0, 0x7fffffff, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(calls.times, (std::vector<WlfTime64>{0, 10, 30, 32}));
    api.wlfPackReset(g.pack);
    api.wlfValueDestroy(result);
    api.wlfDestroyExpr(&e, 1);

    // Definitions: exact texts, each one command of the expected words, and
    // the same definition again from the saved text.
    WlfSymbolId hostile[3];
    const char *hostile_names[3] = {"\\a{b\\", "\\x]y[\\", "\\p;q $r\\"};
    for (int k = 0; k < 3; k++) {
        hostile[k] = api.wlfCreateVirtualSignal(hostile_names[k], g.top, design, "s2 - 1", 0);
        ASSERT_NE(hostile[k], nullptr) << api.wlfErrorMsg();
    }
    // The environment is the scope's path with the log's name and divider.
    char *envp = api.wlfSymPropString(g.top, 1);
    const std::string env = envp;
    free(envp);
    struct {
        WlfSymbolId sym;
        std::string text;
        std::vector<std::string> words;
    } defs[] = {
        {sum, "virtual function -install /top -env " + env + " {s2 + s3} sum",
         {"virtual", "function", "-install", "/top", "-env", env, "s2 + s3", "sum"}},
        {alias, "virtual signal {/top/s1 } a1", {"virtual", "signal", "/top/s1 ", "a1"}},
        {made[0], "virtual function -env " + env + " {1} virtual_000001",
         {"virtual", "function", "-env", env, "1", "virtual_000001"}},
        {hostile[0], "", {"virtual", "function", "-env", env, "s2 - 1", "\\a{b\\"}},
        {hostile[1], "", {"virtual", "function", "-env", env, "s2 - 1", "\\x]y[\\"}},
        {hostile[2], "", {"virtual", "function", "-env", env, "s2 - 1", "\\p;q $r\\"}},
    };
    for (auto &d : defs) {
        std::string line = definition(d.sym);
        if (!d.text.empty()) {
            EXPECT_EQ(line, d.text);
        }
        EXPECT_TRUE(Tcl_CommandComplete(line.c_str())) << line;
        int argc = 0;
        const char **argv = nullptr;
        ASSERT_EQ(Tcl_SplitList(nullptr, line.c_str(), &argc, &argv), TCL_OK) << line;
        std::vector<std::string> words(argv, argv + argc);
        Tcl_Free((char *)argv);
        EXPECT_EQ(words, d.words) << line;
        // The saved words made into an object again, under another name.
        std::string expr = words[words.size() - 2];
        WlfSymbolId region = nullptr, scope = g.top;
        for (size_t w = 2; w + 2 < words.size(); w++)
            if (words[w] == "-install")
                region = api.wlfSymByName(words[w + 1].c_str(), api.wlfFileGetTopContext(g.f));
        if (words[1] == "signal")
            region = signals;
        else if (!region)
            region = design;
        WlfSymbolId again = api.wlfCreateVirtualSignal("", scope, region, expr.c_str(), 0);
        ASSERT_NE(again, nullptr) << api.wlfErrorMsg();
        EXPECT_EQ(definition(again, 1), definition(d.sym, 1)) << line;
    }

    // Descriptions.
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    ASSERT_EQ(api.wlfDescribeVirtual(alias, &ds, 0), 0);
    EXPECT_STREQ(Tcl_DStringValue(&ds), "/Signals/a1 is a Virtual Signal of type:\n Enum: "
                                        "('U','X','0','1','Z','W','L','H','-')\n which is an alias of "
                                        "signal: \n /top/s1\n");
    Tcl_DStringFree(&ds);
    EXPECT_EQ(api.wlfDescribeVirtual(nullptr, &ds, 0), 3);
    EXPECT_STREQ(api.wlfErrorMsg(), "WlfSymbolId");
    EXPECT_EQ(api.wlfDefineVirtual(sum, nullptr, 0, 0), 3);
    EXPECT_STREQ(api.wlfErrorMsg(), "Tcl_DString buffer");
}

// A delayed input: the expression checker makes none, so the test marks a
// parsed binding delayed by 5. s3 changes at 30 and 32: the wake-ups call
// back at 35 and, for the change that came while the first was pending, 37;
// the start of logging wakes at 5.
TEST_F(SearchTest, DelayedInputsWakeTheExpressionLater)
{
    std::string text = "s3 + 0";
    WlfExprId e = api.wlfParseExpr(g.top, text.data());
    ASSERT_NE(e, nullptr) << api.wlfErrorMsg();
    ASSERT_NE(e->inputs, nullptr);
    WlfExprBinding *b = ex_binding((WlfExprNode *)e->inputs->user);
    ASSERT_NE(b, nullptr);
    b->flags |= BF_DELAYED;
    b->delay = 5;
    WlfValueId result = nullptr;
    Calls calls{g.pack, {}};
    ASSERT_EQ(api.wlfRegisterExpr(g.pack, e, nullptr, &result, 2, note_call, &calls), 0) << api.wlfErrorMsg();
    ASSERT_EQ(api.wlfReadDataOverRange(g.pack, 0, 0, 0, 50, 0, 0x7fffffff, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(calls.times, (std::vector<WlfTime64>{0, 5, 30, 32, 35, 37}));
    api.wlfPackReset(g.pack);
    api.wlfValueDestroy(result);
    api.wlfDestroyExpr(&e, 1);
}

// Virtual signals of pieces: slices and concatenations of a logged
// vector, read and searched as logged signals, and their definitions.
TEST_F(SearchTest, SlicesAndConcatenations)
{
    // The virtuals dataset comes with the first virtual object.
    ASSERT_NE(api.wlfCreateVirtualSignal("one", g.top, nullptr, "1", 0), nullptr);
    WlfSymbolId signals = virtual_region("Signals");
    ASSERT_NE(signals, nullptr);
    WlfSymbolId root = api.wlfFileGetTopContext(g.f);
    struct {
        const char *name, *text, *definition;
        WlfTime64 at;
        const char *value;
    } buses[] = {
        {"hi", "v(7 downto 4)", "virtual signal {/top/v(7 downto 4)} hi", 35, "1000"},
        {"all8", "v(7 downto 0)", "virtual signal {/top/v } all8", 45, "10000001"},
        {"mix", "v(7 downto 4) & s1", "virtual signal {(context /top)(v(7 downto 4)& s1)} mix", 45, "1000H"},
        {"pair", "s1 & s1 & v(0)", "virtual signal {(context /top)&{2{s1}, v(0)}} pair", 45, "HH1"},
    };
    for (auto &b : buses) {
        WlfSymbolId s = api.wlfCreateVirtualSignal(b.name, g.top, signals, b.text, 0);
        ASSERT_NE(s, nullptr) << b.text << ": " << api.wlfErrorMsg();
        EXPECT_EQ(definition(s), b.definition);
        EXPECT_EQ(at(s, b.at), b.value) << b.text;
        // The saved definition makes an equal object again.
        std::string line = definition(s);
        int argc = 0;
        const char **argv = nullptr;
        ASSERT_EQ(Tcl_SplitList(nullptr, line.c_str(), &argc, &argv), TCL_OK);
        std::string expr = argv[argc - 2];
        Tcl_Free((char *)argv);
        WlfSymbolId again = api.wlfCreateVirtualSignal("", g.top, signals, expr.c_str(), 0);
        ASSERT_NE(again, nullptr) << expr << ": " << api.wlfErrorMsg();
        EXPECT_EQ(definition(again, 1), definition(s, 1)) << expr;
    }
    // A concatenation of a vector and a bit: nine links, to v(7) .. v(0)
    // and s1 (a link's properties are its target's).
    WlfSymbolId nine = api.wlfCreateVirtualSignal("nine", g.top, signals, "v & s1", 0);
    ASSERT_NE(nine, nullptr) << api.wlfErrorMsg();
    EXPECT_EQ(child_count(nine), 9);
    WlfIteratorId it = api.wlfSymChildren(nine, 0xffffffffu);
    std::vector<std::string> names;
    while (WlfSymbolId c = api.wlfIterate(it)) {
        char *n = api.wlfSymPropString(c, 0);
        names.push_back(n);
        free(n);
    }
    api.wlfIteratorDestroy(it);
    EXPECT_EQ(names.front(), "(7)");
    EXPECT_EQ(names.back(), "s1");
    // Searched as any signal: its events are its pieces'.
    std::vector<WlfTime64> events;
    for (WlfTime64 t = 0;;) {
        WlfTime64 ft = -1;
        int d = 0, found = 0;
        ASSERT_EQ(api.wlfSearchForSignalEvent(g.pack, nine, nullptr, t, 0, 1, 0, &ft, &d, &found), 0)
            << api.wlfErrorMsg();
        if (!found)
            break;
        events.push_back(ft);
        t = ft;
    }
    EXPECT_EQ(events, (std::vector<WlfTime64>{10, 20, 30, 40}));
    EXPECT_EQ(expr_at(g.top, "(v(7 downto 4) & s1) == \"10001\"", 35), "1");
    // Operands of different types make a record, one field per operand,
    // each linking its operand (a link's properties are its target's),
    // read as any record.
    WlfSymbolId rec = api.wlfCreateVirtualSignal("rec", g.top, signals, "s1 & s2 & v(1)", 0);
    ASSERT_NE(rec, nullptr) << api.wlfErrorMsg();
    EXPECT_EQ(api.wlfTypePropDataType(api.wlfSymPropTypeId(rec, 11), 0), 2);
    std::string fields;
    WlfIteratorId fi = api.wlfSymChildren(rec, 0xffffffffu);
    while (WlfSymbolId c = api.wlfIterate(fi)) {
        char *n = api.wlfSymPropString(c, 0);
        fields += std::string(n) + " ";
        free(n);
    }
    api.wlfIteratorDestroy(fi);
    EXPECT_EQ(fields, "s1 s2 (1) ");
    EXPECT_EQ(at(rec, 35), "{1 7 0}");
    EXPECT_EQ(at(rec, 45), "{H 7 0}");
    // Its fields are named after the operands, an element by its array's
    // name and index; a concat range does not change a record.
    EXPECT_EQ(field_names(rec), "s1 s2 v_1 ");
    WlfSymbolId ranged = api.wlfCreateVirtualSignal("", g.top, signals, "(concat_range (3 downto 0))(s1 & s2 & v(1))", 0);
    ASSERT_NE(ranged, nullptr) << api.wlfErrorMsg();
    EXPECT_EQ(field_names(ranged), "s1 s2 v_1 ");
    EXPECT_EQ(at(ranged, 45), "{H 7 0}");
    // A concat range gives the direction and the low bound; the count is
    // the pieces'.
    struct {
        const char *text;
        int left, right;
    } ranges[] = {
        {"(concat_range (3 downto 0))(v & s1)", 8, 0},
        {"(concat_range (10 downto 7))(v & s1)", 15, 7},
        {"(concat_range (2 to 5))(v & s1)", 2, 10},
        {"(concat_ascending)(v & s1)", 0, 8},
    };
    for (auto &r : ranges) {
        WlfSymbolId s = api.wlfCreateVirtualSignal("", g.top, signals, r.text, 0);
        ASSERT_NE(s, nullptr) << r.text << ": " << api.wlfErrorMsg();
        WlfTypeId ty = api.wlfSymPropTypeId(s, 11);
        EXPECT_EQ(api.wlfTypePropInt(ty, 2), r.left) << r.text;
        EXPECT_EQ(api.wlfTypePropInt(ty, 1), r.right) << r.text;
        EXPECT_EQ(child_count(s), 9) << r.text;
        EXPECT_EQ(at(s, 45), "10000001H") << r.text;
    }
    // Operands that are not pieces of logged signals (expressions) make a
    // concatenation computed at each instant: logic values side by side,
    // or a record of one field per operand ("field_N" for an expression).
    struct {
        const char *text, *fields;
        WlfTime64 at;
        const char *value;
        const char *children;   // each child's name and value
    } computed[] = {
        {"v & (s1 and s1)", "", 45, "100000011", "v=10000001 (0)=1 "},
        {"&{2{s1 or '0'}, v(7 downto 6)}", "", 35, "1110", "(3)=1 (2)=1 v_7_6=10 "},
        {"(s2 + 1) & s1", "field_0 s1 ", 45, "{8 H}", ".field_0=8 s1=H "},
        {"&{'1', \"0Z\"}", "", 0, "10Z", ""},
        {"&{3, 2.5 & 1 ns}", "field_0 field_1 field_0 field_1 ", 0, "{3 {2.5 {1 ns}}}",
         ".field_0=3 .field_1={2.5 {1 ns}} "},
    };
    for (auto &c : computed) {
        EXPECT_EQ(expr_at(g.top, c.text, c.at), c.value) << c.text << api.wlfErrorMsg();
        WlfSymbolId s = api.wlfCreateVirtualSignal("", g.top, signals, c.text, 0);
        ASSERT_NE(s, nullptr) << c.text << ": " << api.wlfErrorMsg();
        EXPECT_EQ(at(s, c.at), c.value) << c.text << api.wlfErrorMsg() << " at 50: " << at(s, 50);
        if (*c.fields) {
            EXPECT_EQ(field_names(s), c.fields) << c.text;
        }
        std::string line = definition(s);
        int argc = 0;
        const char **argv = nullptr;
        ASSERT_EQ(Tcl_SplitList(nullptr, line.c_str(), &argc, &argv), TCL_OK) << line;
        std::string expr = argv[argc - 2];
        Tcl_Free((char *)argv);
        WlfSymbolId again = api.wlfCreateVirtualSignal("", g.top, signals, expr.c_str(), 0);
        ASSERT_NE(again, nullptr) << expr << ": " << api.wlfErrorMsg();
        EXPECT_EQ(definition(again, 1), definition(s, 1)) << line;
        EXPECT_EQ(at(again, c.at), c.value) << line;
        // Its children are its operands: links to whole signals (named as
        // their targets), functions of the others named by their place.
        std::string kids;
        WlfIteratorId ci = api.wlfSymChildren(s, 0xffffffffu);
        while (WlfSymbolId k = ci ? api.wlfIterate(ci) : nullptr) {
            char *n = api.wlfSymPropString(k, 0);
            kids += std::string(n ? n : "?") + "=" + at(k, c.at) + " ";
            free(n);
        }
        if (ci)
            api.wlfIteratorDestroy(ci);
        EXPECT_EQ(kids, c.children) << c.text;
    }
    // A slice outside the declared range, or a concatenation whose range
    // does not fit its pieces, is refused and leaves nothing anywhere.
    int in_signals = child_count(signals), in_top = child_count(g.top);
    int explicit_links = child_count(virtual_region("Explicits"));
    EXPECT_EQ(api.wlfCreateVirtualSignal("bad", g.top, signals, "v(9 downto 4)", 0), nullptr);
    EXPECT_EQ(api.wlfErrorNum(), 15);
    EXPECT_EQ(api.wlfCreateVirtualSignal("bad", g.top, nullptr, "v(9 downto 4) & s1", 0), nullptr);
    EXPECT_EQ(api.wlfErrorNum(), 15);
    EXPECT_EQ(child_count(signals), in_signals);
    EXPECT_EQ(child_count(g.top), in_top);
    EXPECT_EQ(child_count(virtual_region("Explicits")), explicit_links);
    // An indexed path names the implicit slice, the same one each time.
    WlfSymbolId a = api.wlfSymByName("/top/v(5 downto 2)", root);
    ASSERT_NE(a, nullptr) << api.wlfErrorMsg();
    EXPECT_EQ(api.wlfSymByName("/top/v(5 downto 2)", root), a);
    EXPECT_EQ(at(a, 45), "0000");
}

// A concatenation of pieces of two logs: its descriptor names the log of
// each archive number, so that each piece is read from its own log.
TEST_F(SearchTest, ConcatenationsGatherPiecesOfSeveralLogs)
{
    // A second log of the design with s1 alone: '1' from 0, 'Z' from 25.
    log_hooks_reset();
    log_hierarchy_reset();
    Hierarchy h2;
    reset_all(&h2);
    type_desc *esl = t.make(TD_ENUM, 1, 0, 8);
    esl->element = (void *)search_literals;
    h2.root = h2.region(nullptr, LOG_KIND_ROOT, "");
    Node *tp = h2.region(h2.root, LOG_KIND_ARCHITECTURE, "top");
    tp->du = {"work", "top", "rtl"};
    h2.signal(tp, "s1", 1, esl);
    items.push_back({1, log_item_shape(1, 1), 0, true});
    log_archive_counter = 1;
    std::string second = dir.str() + "/second.wlf";
    log_open_options.wav = second.c_str();
    log_open();
    log_item(0, 3, WLF_OP_START);
    set_time(25, 0);
    log_item(0, 4, WLF_OP_CHANGE);
    set_time(50, 0);
    log_close_at_quit();
    WlfFileId f2 = api.wlfFileOpen(second.c_str(), "second");
    ASSERT_NE(f2, nullptr) << api.wlfErrorMsg();

    struct {
        const char *text;
        const char *at15, *at30, *at45;
        std::vector<WlfTime64> events;
    } rows[] = {
        {"s1 & second:/top/s1", "11", "1Z", "HZ", {10, 20, 25, 40}},
        {"&{second:/top/s1, v(7 downto 6), s1}", "1001", "Z101", "Z10H", {10, 20, 25, 30, 40}},
    };
    for (auto &r : rows) {
        WlfSymbolId s = api.wlfCreateVirtualSignal("", g.top, nullptr, r.text, 0);
        ASSERT_NE(s, nullptr) << r.text << ": " << api.wlfErrorMsg();
        EXPECT_EQ(at(s, 15), r.at15) << r.text;
        EXPECT_EQ(at(s, 30), r.at30) << r.text;
        EXPECT_EQ(at(s, 45), r.at45) << r.text;
        // Searched as one signal: the changes of both logs.
        std::vector<WlfTime64> events;
        for (WlfTime64 t = 0;;) {
            WlfTime64 ft = -1;
            int d = 0, found = 0;
            ASSERT_EQ(api.wlfSearchForSignalEvent(g.pack, s, nullptr, t, 0, 1, 0, &ft, &d, &found), 0)
                << api.wlfErrorMsg();
            if (!found)
                break;
            events.push_back(ft);
            t = ft;
        }
        EXPECT_EQ(events, r.events) << r.text;
    }
    api.wlfFileClose(f2);
}
// Slices and elements of virtual objects (an alias, a concatenation, a
// computed concatenation) as operands of further concatenations.
TEST_F(SearchTest, PartsOfVirtualObjectsInConcatenations)
{
    ASSERT_NE(api.wlfCreateVirtualSignal("one", g.top, nullptr, "1", 0), nullptr);
    WlfSymbolId signals = virtual_region("Signals");
    ASSERT_NE(api.wlfCreateVirtualSignal("a8", g.top, signals, "v", 0), nullptr);
    ASSERT_NE(api.wlfCreateVirtualSignal("nine", g.top, signals, "v & s1", 0), nullptr);
    ASSERT_NE(api.wlfCreateVirtualSignal("mix", g.top, signals, "v & (s1 and s1)", 0), nullptr);
    // At 45 v is 10000001 and s1 is H.
    struct {
        const char *text, *value;
    } rows[] = {
        {"a8(7 downto 4) & search:/top/s1", "1000H"},
        {"nine(8 downto 5) & search:/top/s1", "1000H"},
        {"mix(8 downto 5)", "1000"},
        {"mix(3) & search:/top/s1", "0H"},
        {"nine(0) & a8(1)", "H0"},
        {"search:/top/v(3 downto 0) & mix(1 downto 0)", "000111"},
    };
    for (auto &r : rows) {
        EXPECT_EQ(expr_at(signals, r.text, 45), r.value) << r.text;
        WlfSymbolId s = api.wlfCreateVirtualSignal("", signals, signals, r.text, 0);
        ASSERT_NE(s, nullptr) << r.text << ": " << api.wlfErrorMsg();
        EXPECT_EQ(at(s, 45), r.value) << r.text;
    }
    EXPECT_EQ(api.wlfCreateVirtualSignal("", signals, signals, "nine(9 downto 5) & a8", 0), nullptr);
    EXPECT_EQ(api.wlfErrorNum(), 15);
    EXPECT_STREQ(api.wlfErrorMsg(), "evaluating expression \"nine(9 downto 5) & a8\"\n Slice range (9 downto 5) is "
                                    "outside the declared range of (8 downto 0)\n");
}

// Name patterns among the operands of a concatenation: the signals of the
// scope that match, ordered by full name in the natural order, descending
// unless asked otherwise; a pattern that matches nothing is refused.
TEST_F(SearchTest, PatternsInConcatenations)
{
    struct {
        const char *text, *fields, *value;
    } rows[] = {
        {"&{\"s*\"}", "s10 s3 s2 s1 ", "{10 2 7 H}"},
        {"(concat_sort_wild_ascending)&{\"s*\"}", "s1 s2 s3 s10 ", "{H 7 2 10}"},
        {"&{v, \"s?\"}", "v s3 s2 s1 ", "{10000001 2 7 H}"},
    };
    for (auto &r : rows) {
        EXPECT_EQ(expr_at(g.top, r.text, 45), r.value) << r.text;
        WlfSymbolId s = api.wlfCreateVirtualSignal("", g.top, nullptr, r.text, 0);
        ASSERT_NE(s, nullptr) << r.text << ": " << api.wlfErrorMsg();
        EXPECT_EQ(field_names(s), r.fields) << r.text;
        EXPECT_EQ(at(s, 45), r.value) << r.text;
    }
    EXPECT_EQ(api.wlfCreateVirtualSignal("", g.top, nullptr, "&{\"q*\", s1}", 0), nullptr);
    EXPECT_EQ(api.wlfErrorNum(), 15);
    EXPECT_STREQ(api.wlfErrorMsg(), "evaluating expression \"&{\"q*\", s1}\"\nNo object found matching q* in context /top\n");
}

// Virtual functions on a pack: their inputs registered (once per instant
// through a shared record), their values evaluated into their own value
// records; expression result records of each record kind; comparisons of
// value records.
TEST_F(SearchTest, VirtualFunctionsOnAPack)
{
    WlfSymbolId f = api.wlfCreateVirtualSignal("f", g.top, nullptr, "s2 + s3", 0);
    WlfSymbolId h = api.wlfCreateVirtualSignal("h", g.top, nullptr, "s3 * 2", 0);
    ASSERT_TRUE(f && h) << api.wlfErrorMsg();
    Calls calls{g.pack, {}};
    ASSERT_EQ(api.wlfRegisterVirtualExpr(g.pack, f, nullptr, 2, note_call, &calls), 0) << api.wlfErrorMsg();
    ASSERT_EQ(api.wlfReadDataOverRange(g.pack, 0, 0, 0, 50, 0, 0x7fffffff, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(calls.times, (std::vector<WlfTime64>{0, 10, 30, 32}));
    WlfValueId fv = api.wlfCreateVirtualResultValueId(g.pack, f);
    ASSERT_NE(fv, nullptr) << api.wlfErrorMsg();
    ASSERT_EQ(api.wlfEvalVirtualExpr(f, 50, 0, 0, fv), 0) << api.wlfErrorMsg();
    EXPECT_STREQ(api.wlfValueToString(fv, 10, 0), "9");
    // Two functions appended through one callback record: one call an
    // instant, at the changes of either.
    Calls shared_calls{g.pack, {}};
    void *tail = nullptr;
    ASSERT_EQ(api.wlfPackReset(g.pack), 0);
    ASSERT_EQ(api.wlfAppendVirtualExpr(g.pack, f, nullptr, 2, note_call, &shared_calls, &tail), 0);
    ASSERT_EQ(api.wlfAppendVirtualExpr(g.pack, h, nullptr, 2, note_call, &shared_calls, &tail), 0);
    EXPECT_NE(tail, nullptr);
    ASSERT_EQ(api.wlfReadDataOverRange(g.pack, 0, 0, 0, 50, 0, 0x7fffffff, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(shared_calls.times, (std::vector<WlfTime64>{0, 10, 30, 32}));
    ASSERT_EQ(api.wlfEvalVirtualExpr(h, 50, 0, 0, fv), 0) << api.wlfErrorMsg();
    EXPECT_STREQ(api.wlfValueToString(fv, 10, 0), "4");
    api.wlfPackReset(g.pack);
    api.wlfValueDestroy(fv);
    // The refusals, each with its text.
    struct {
        const char *what;
        std::function<int()> call;
        int rc;
        const char *message;
    } refused[] = {
        {"register, no pack", [&] { return api.wlfRegisterVirtualExpr(nullptr, f, nullptr, 2, note_call, nullptr); },
         3, "pack"},
        {"register, no symbol",
         [&] { return api.wlfRegisterVirtualExpr(g.pack, nullptr, nullptr, 2, note_call, nullptr); }, 3, "signal"},
        {"register, a logged signal",
         [&] { return api.wlfRegisterVirtualExpr(g.pack, g.s1, nullptr, 2, note_call, nullptr); }, 23,
         "Signal \"s1\" is not a virtual function"},
        {"append, a logged signal",
         [&] { return api.wlfAppendVirtualExpr(g.pack, g.s2, nullptr, 2, note_call, nullptr, &tail); }, 23,
         "Signal \"s2\" is not a virtual function"},
        {"evaluate, no symbol", [&] { return api.wlfEvalVirtualExpr(nullptr, 0, 0, 0, nullptr); }, 3, "signal"},
        {"evaluate, a logged signal", [&] { return api.wlfEvalVirtualExpr(g.s1, 0, 0, 0, nullptr); }, 23,
         "Signal s1 is not a valid virtual function"},
    };
    for (auto &r : refused) {
        EXPECT_EQ(r.call(), r.rc) << r.what;
        EXPECT_STREQ(api.wlfErrorMsg(), r.message) << r.what;
    }
    EXPECT_EQ(api.wlfCreateVirtualResultValueId(g.pack, g.s1), nullptr);
    EXPECT_EQ(api.wlfCreateVirtualResultValueId(g.pack, nullptr), nullptr);
    api.wlfPackReset(g.pack);

    // Result records by record kind: a constant's holds its value; a
    // signal's has the signal's type and waits for its value; any other
    // expression's has the result type.
    struct {
        const char *text;
        const char *value;   // its text before any read, or null
    } kinds[] = {
        {"3 + 4", "7"},
        {"s2", nullptr},
        {"v & s1", nullptr},
    };
    WlfTypeId it = api.wlfSymPropTypeId(g.s2, 11);
    for (auto &k : kinds) {
        std::string text = k.text;
        WlfExprId e = api.wlfParseExpr(g.top, text.data());
        ASSERT_NE(e, nullptr) << k.text << ": " << api.wlfErrorMsg();
        WlfValueId r = api.wlfCreateExprResultValueId(g.pack, e);
        ASSERT_NE(r, nullptr) << k.text << ": " << api.wlfErrorMsg();
        if (k.value) {
            EXPECT_STREQ(api.wlfValueToString(r, 10, 0), k.value) << k.text;
        }
        api.wlfValueDestroy(r);
        api.wlfDestroyExpr(&e, 1);
    }
    EXPECT_EQ(api.wlfCreateExprResultValueId(g.pack, nullptr), nullptr);

    // Comparing value records: equal 1, different 0, a record still
    // waiting for its value -1, a missing one 0.
    WlfValueId seven = api.wlfCreateConstantValueId(g.pack, it, "7");
    WlfValueId five = api.wlfCreateConstantValueId(g.pack, it, "5");
    WlfValueId seven2 = api.wlfCreateConstantValueId(g.pack, it, "7");
    ASSERT_TRUE(seven && five && seven2) << api.wlfErrorMsg();
    std::string s2text = "s2";
    WlfExprId e = api.wlfParseExpr(g.top, s2text.data());
    ASSERT_NE(e, nullptr);
    WlfValueId waiting = api.wlfCreateExprResultValueId(g.pack, e);
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(api.wlfCompareSignalValues(seven, seven2), 1);
    EXPECT_EQ(api.wlfCompareSignalValues(seven, five), 0);
    EXPECT_EQ(api.wlfCompareSignalValues(seven, nullptr), 0);
    EXPECT_EQ(api.wlfCompareSignalValues(nullptr, seven), 0);
    EXPECT_EQ(api.wlfCompareSignalValues(waiting, seven), -1);
    // While the read delivers it, the signal's record compares by value
    // (s2 is 5, 6 from 10, 7 from 30); from the end of the read (reason 2)
    // it waits again.
    struct Compared {
        WlfPackId pack;
        WlfValueId read, seven, five;
        std::vector<std::string> seen;
    } cmp{g.pack, waiting, seven, five, {}};
    auto compare_now = [](void *data, int reason) {
        Compared *c = (Compared *)data;
        WlfTime64 t = 0;
        api.wlfPackTime(c->pack, &t);
        c->seen.push_back(std::to_string(t) + ":" + std::to_string(reason) + ":" +
                          std::to_string(api.wlfCompareSignalValues(c->read, c->seven)) +
                          std::to_string(api.wlfCompareSignalValues(c->read, c->five)));
        return 0;
    };
    ASSERT_EQ(api.wlfRegisterExpr(g.pack, e, nullptr, &cmp.read, 2, compare_now, &cmp), 0) << api.wlfErrorMsg();
    ASSERT_EQ(api.wlfReadDataOverRange(g.pack, 0, 0, 0, 35, 0, 0x7fffffff, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(cmp.seen, (std::vector<std::string>{"0:1:01", "10:4:00", "30:4:10", "35:2:-1-1"}));
    EXPECT_EQ(api.wlfCompareSignalValues(waiting, seven), -1);
    api.wlfPackReset(g.pack);
    api.wlfValueDestroy(waiting);
    api.wlfDestroyExpr(&e, 1);
    api.wlfValueDestroy(seven);
    api.wlfValueDestroy(five);
    api.wlfValueDestroy(seven2);
}

// The search flag words as the library exports them, and the searches'
// refusals: missing arguments, a symbol without a type, and an evaluation
// that fails during the read, which ends the search with its error.
TEST_F(SearchTest, FlagWordsAndRefusals)
{
    struct {
        const char *name;
        int value;
    } words[] = {
        {"wlfSearchAnyEdge", 0}, {"wlfSearchRisingEdge", 1}, {"wlfSearchFallingEdge", 2}, {"wlfSearchForward", 0},
        {"wlfSearchReverse", 4}, {"wlfSearchNoDeltas", 0},   {"wlfSearchDeltas", 8},
    };
    std::map<std::string, int> word;
    for (auto &w : words) {
        const int *p = (const int *)dlsym(api.lib, w.name);
        ASSERT_NE(p, nullptr) << w.name;
        EXPECT_EQ(*p, w.value) << w.name;
        word[w.name] = *p;
    }
    // Through the words: the rising edge of s1 before 40, and s1's events
    // after 20 delta 0 counted by deltas (20,2 is one).
    WlfTime64 ft = -1;
    int d = -1, found = 0;
    ASSERT_EQ(api.wlfSearchForSignalEvent(g.pack, g.s1, nullptr, 40, 0, 1,
                                          word["wlfSearchRisingEdge"] | word["wlfSearchReverse"], &ft, &d, &found),
              0);
    EXPECT_EQ(Found({0, found, ft, d}), (Found{0, 1, 20, 2}));
    ASSERT_EQ(api.wlfSearchForSignalEvent(g.pack, g.s1, nullptr, 20, 0, 1,
                                          word["wlfSearchAnyEdge"] | word["wlfSearchDeltas"], &ft, &d, &found),
              0);
    EXPECT_EQ(Found({0, found, ft, d}), (Found{0, 1, 20, 2}));

    WlfSymbolId dz = api.wlfCreateVirtualSignal("dz", g.top, nullptr, "s2 / s3", 0);
    ASSERT_NE(dz, nullptr) << api.wlfErrorMsg();
    std::string cond = "/top/s2 / /top/s3 > 1";
    struct {
        const char *what;
        std::function<int(WlfTime64 *, int *, int *)> search;
        int rc;
        const char *message;
    } rows[] = {
        {"event, no symbol",
         [&](WlfTime64 *t, int *dl, int *n) {
             return api.wlfSearchForSignalEvent(g.pack, nullptr, nullptr, 0, 0, 1, 0, t, dl, n);
         },
         3, "wlfSearchForSignalEvent: missing symbolId"},
        {"value, no symbol",
         [&](WlfTime64 *t, int *dl, int *n) {
             return api.wlfSearchForSignalValue(g.pack, nullptr, nullptr, "1", 0, 0, 1, 0, t, dl, n);
         },
         3, "wlfSearchForSignalValue: missing symbolId"},
        {"value, no text",
         [&](WlfTime64 *t, int *dl, int *n) {
             return api.wlfSearchForSignalValue(g.pack, g.s1, nullptr, nullptr, 0, 0, 1, 0, t, dl, n);
         },
         3, "wlfSearchForSignalValue: missing valueExprString"},
        {"condition, no text",
         [&](WlfTime64 *t, int *dl, int *n) {
             return api.wlfSearchForCondition(g.pack, nullptr, 0, 0, 1, 0, t, dl, n);
         },
         3, "wlfSearchForCondition: missing exprString"},
        {"group, no list",
         [&](WlfTime64 *t, int *dl, int *n) {
             return api.wlfSearchForGroupEvents(g.pack, nullptr, 0, 0, 1, 0, t, dl, n);
         },
         3, "wlfSearchForGroupEvents: missing symbolListId"},
        {"value of a region",
         [&](WlfTime64 *t, int *dl, int *n) {
             return api.wlfSearchForSignalValue(g.pack, g.top, nullptr, "1", 0, 0, 1, 0, t, dl, n);
         },
         23, "Signal top is corrupted"},
        {"condition dividing by zero",
         [&](WlfTime64 *t, int *dl, int *n) {
             return api.wlfSearchForCondition(g.pack, cond.c_str(), 0, 0, 1, 0, t, dl, n);
         },
         15,
         "Error in searching on expression condition: evaluating expression \"/top/s2 / /top/s3 > 1\"\n"
         "Divide by zero. \n"},
        {"condition dividing by zero, reverse",
         [&](WlfTime64 *t, int *dl, int *n) {
             return api.wlfSearchForCondition(g.pack, cond.c_str(), 50, 0, 1, 4, t, dl, n);
         },
         15,
         "Error in searching on expression condition: evaluating expression \"/top/s2 / /top/s3 > 1\"\n"
         "Divide by zero. \n"},
        {"virtual function dividing by zero",
         [&](WlfTime64 *t, int *dl, int *n) {
             return api.wlfSearchForSignalEvent(g.pack, dz, nullptr, 0, 0, 1, 0, t, dl, n);
         },
         15, "Error in searching on virtual function: evaluating expression \"s2 / s3\"\nDivide by zero. \n"},
    };
    for (auto &r : rows) {
        WlfTime64 t = -1;
        int dl = -1, n = -1;
        EXPECT_EQ(r.search(&t, &dl, &n), r.rc) << r.what;
        EXPECT_STREQ(api.wlfErrorMsg(), r.message) << r.what;
        // Nothing found, the outputs left as they were.
        EXPECT_EQ(Found({0, n, t, dl}), (Found{0, 0, -1, -1})) << r.what;
    }
    // The same condition from 30 on, where s3 is not 0, is found.
    ASSERT_EQ(api.wlfSearchForCondition(g.pack, cond.c_str(), 30, 0, 1, 0, &ft, &d, &found), 0)
        << api.wlfErrorMsg();
    EXPECT_EQ(Found({0, found, ft, d}), (Found{0, 1, 32, 0}));
}

// A literal of a user enumeration binds once its type has been met in the
// expression (the signal before it), without regard to case; named first,
// it is no object. A log of state: idle from 0, shift from 10, done from 20.
TEST_F(ApiTest, EnumerationLiteralsBindAfterTheirType)
{
    static const char *const states[] = {"idle", "load", "shift", "done"};
    type_desc *st = t.make(TD_ENUM, 1, 0, 3);
    st->element = (void *)states;
    hh.root = hh.region(nullptr, LOG_KIND_ROOT, "");
    Node *tp = hh.region(hh.root, LOG_KIND_ARCHITECTURE, "top");
    tp->du = {"work", "top", "rtl"};
    hh.signal(tp, "state", 1, st);
    items.push_back({1, log_item_shape(1, 1), 0, true});
    log_archive_counter = 1;
    path = dir.str() + "/enum.wlf";
    log_open_options.wav = path.c_str();
    log_open();
    log_item(0, 0, WLF_OP_START);
    set_time(10, 0);
    log_item(0, 2, WLF_OP_CHANGE);
    set_time(20, 0);
    log_item(0, 3, WLF_OP_CHANGE);
    set_time(30, 0);
    log_close_at_quit();
    WlfFileId f = api.wlfFileOpen(path.c_str(), "enum");
    ASSERT_NE(f, nullptr) << api.wlfErrorMsg();
    WlfSymbolId top = api.wlfSymByName("/top", api.wlfFileGetTopContext(f));
    ASSERT_NE(top, nullptr);
    struct {
        const char *text;
        WlfTime64 at;
        const char *want;
    } rows[] = {
        {"state", 15, "shift"},
        {"state == shift", 5, "0"},
        {"state == shift", 15, "1"},
        {"state == SHIFT", 15, "1"},
        {"state /= done && state == Shift", 15, "1"},
        {"state == done", 25, "1"},
        {"shift == state", 15, "E: evaluating expression \"shift == state\"\nNo object found matching shift\n"},
    };
    for (auto &r : rows)
        EXPECT_EQ(expr_at(top, r.text, r.at), r.want) << r.text;
    // Found by a condition search as well.
    WlfPackId pack = api.wlfPackCreate();
    WlfTime64 ft = -1;
    int d = -1, found = 0;
    ASSERT_EQ(api.wlfSearchForCondition(pack, "/top/state == done", 0, 0, 1, 0, &ft, &d, &found), 0)
        << api.wlfErrorMsg();
    EXPECT_EQ(found, 1);
    EXPECT_EQ(ft, 20);
    api.wlfPackDestroy(pack);
    api.wlfFileClose(f);
}
// The links of a gathered concatenation are named by the index each takes
// in the whole, (5) to (0) for a 4-bit and a 2-bit piece, whatever the
// pieces' own indexes (a link's own name is its target's).
TEST_F(SearchTest, ConcatenationLinksAreNamedByTheirPlace)
{
    ASSERT_NE(api.wlfCreateVirtualSignal("one", g.top, nullptr, "1", 0), nullptr);
    WlfSymbolId signals = virtual_region("Signals");
    struct {
        const char *name, *text;
        int left, right;
        const char *links;
    } rows[] = {
        {"c42", "v(7 downto 4) & v(1 downto 0)", 5, 0, "(5) (4) (3) (2) (1) (0) "},
        {"c24", "v(3 downto 0) & v(5 downto 4)", 5, 0, "(5) (4) (3) (2) (1) (0) "},
        {"c81", "v & s1", 8, 0, "(8) (7) (6) (5) (4) (3) (2) (1) (0) "},
        {"up", "(concat_ascending)(v(1 downto 0) & s1)", 0, 2, "(0) (1) (2) "},
    };
    for (auto &r : rows) {
        WlfSymbolId s = api.wlfCreateVirtualSignal(r.name, g.top, signals, r.text, 0);
        ASSERT_NE(s, nullptr) << r.text << ": " << api.wlfErrorMsg();
        WlfTypeId ty = api.wlfSymPropTypeId(s, 11);
        EXPECT_EQ(api.wlfTypePropInt(ty, 2), r.left) << r.text;
        EXPECT_EQ(api.wlfTypePropInt(ty, 1), r.right) << r.text;
        std::string prefix = std::string("virtuals::/Signals/") + r.name, links;
        WlfIteratorId it = api.wlfSymChildren(s, 0xffffffffu);
        while (WlfSymbolId c = api.wlfIterate(it)) {
            char *path = api.wlfSymPropString(c, 1);
            std::string p = path ? path : "";
            free(path);
            links += (p.rfind(prefix, 0) == 0 ? p.substr(prefix.size()) : p) + " ";
        }
        api.wlfIteratorDestroy(it);
        EXPECT_EQ(links, r.links) << r.text;
    }
}
// The fields of a record a concatenation made are selected by name,
// without regard to case, in expressions and in lookups (at 45 s1 is H,
// s2 7, v(1) 0).
TEST_F(SearchTest, FieldsOfAVirtualRecordAreSelected)
{
    ASSERT_NE(api.wlfCreateVirtualSignal("one", g.top, nullptr, "1", 0), nullptr);
    WlfSymbolId signals = virtual_region("Signals");
    ASSERT_NE(api.wlfCreateVirtualSignal("rec", g.top, signals, "s1 & s2 & v(1)", 0), nullptr) << api.wlfErrorMsg();
    struct {
        const char *text, *want;
    } rows[] = {
        {"rec.s2", "7"},
        {"rec.S2 + 1", "8"},
        {"rec.v_1", "0"},
        {"rec.s1 == 'H'", "1"},
        {"rec.nosuch",
         "E: evaluating expression \"rec.nosuch\"\nNo record field name found matching nosuch in signal /Signals/rec\n"},
    };
    for (auto &r : rows)
        EXPECT_EQ(expr_at(signals, r.text, 45), r.want) << r.text;
    WlfSymbolId field = api.wlfSymByName("rec.s2", signals);
    ASSERT_NE(field, nullptr) << api.wlfErrorMsg();
    EXPECT_EQ(at(field, 45), "7");
}

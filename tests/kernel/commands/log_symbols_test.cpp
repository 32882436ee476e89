// The symbol section, read back by the independent reader from a closed
// log over a hand-built hierarchy.
#include "kernel/core/action_table.h"
#include "kernel/core/process_rec.h"
#include "log_fixture.h"
#include "support/temp_dir.h"
#include "wlf_checker.h"

#include <gtest/gtest.h>

using namespace logfix;
using tvrtest::slurp;

namespace {

// Each test gets a new object, and so an empty hierarchy and type store. Both must stay alive
// until the log is closed, because the writer reads them through raw pointers.
struct SymbolTest : ::testing::Test {
    tvrtest::TempDir dir{"wlfsym"};
    Hierarchy h;
    Types t;
    // log_open_options.wav points into this string, so it must not change between SetUp and the
    // closing of the log.
    std::string path;

    void SetUp() override
    {
        ASSERT_TRUE(dir.made());
        // Has to come before wav is set, since it overwrites the open options.
        reset_all(&h);
        path = dir.str() + "/sym.wlf";
        log_open_options.wav = path.c_str();
        // A root has no parent to link it, so it must be stored in h.root, where the access
        // functions start.
        h.root = h.region(nullptr, LOG_KIND_ROOT, "");
    }
    void TearDown() override
    {
        // The hooks and the hierarchy access lead into the fixture, so they are put back before h
        // and t are destroyed.
        log_hooks_reset();
        log_hierarchy_reset();
        core_message_sink = nullptr;
    }
    // No values are logged: opening and closing is enough to get the symbol section. The hierarchy
    // and log_archive_counter must therefore be complete before this call.
    wlfcheck::Result write_and_read()
    {
        log_open();
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and
        // cannot be used in a function that returns one.
        EXPECT_NE(log_file, nullptr);
        log_close_at_quit();
        return wlfcheck::check_closed(slurp(path));
    }
};

TEST_F(SymbolTest, HierarchyWithEveryKindOfRecord)
{
    // Types are numbered when a logged object first needs them, elements before the type that
    // holds them. clk makes std_logic type 1, bus adds its array as 2, and recs adds the integer
    // as 3, the record as 4 and the array as 5.
    type_desc *sl = t.std_logic();
    type_desc *in = t.integer();
    type_desc *rec = t.record({{"a", sl}, {"b", in}});

    Node *top = h.region(h.root, LOG_KIND_ARCHITECTURE, "top");
    top->du = {"work", "top", "rtl"};
    Node *clk = h.signal(top, "clk", 1, sl, 1);
    h.signal(top, "bus", 2, t.array(sl, 7, 0), 2);
    // Two elements with two fields each take four numbers, 10 to 13, which is why int2 can have
    // 14. In the same way the eight elements of bus take 2 to 9.
    h.signal(top, "recs", 10, t.array(rec, 0, 1));
    // Number 0 keeps this signal out of the expected text, and dead_alias, which points to it, is
    // left out as well.
    Node *unlogged = h.signal(top, "unlogged", 0, sl);
    h.alias(top, "clk_alias", clk);
    h.alias(top, "dead_alias", unlogged);
    // The inner backslash is expected doubled, while the two that enclose the name stay single.
    h.signal(top, "\\ext\\name\\", 15, sl, 3);
    h.signal(top, "int2", 14, in);
    Proc *p1 = h.process(top, "p1");
    // A process without a name still gets its region, written as "no name".
    h.process(top, nullptr);
    // A process that is not native gets no region, so its variable w with number 21 does not
    // appear either.
    Proc *vlp = h.process(top, "vlproc", false);
    h.vars.push_back({p1, "v", in, 20});
    h.vars.push_back({vlp, "w", in, 21});
    Node *g1 = h.region(top, LOG_KIND_GENERATE, "g1");
    h.region(g1, LOG_KIND_BLOCK, "b1");
    h.region(top, LOG_KIND_CONFIGURATION, "cfg");

    Node *vl = h.region(h.root, LOG_KIND_VL_MODULE, "vl");
    vl->du = {"work", "vl", nullptr};
    Node *n8 = h.vl(vl, LOG_KIND_VL_NET, "n8", 0, t.vector(TD_NET, 7, 0));
    // The expected text lists bits from the left bound to the right, so entry 0 comes out last:
    // 0,0,0,0,0,0,0,30.
    n8->bits = {30, 0, 0, 0, 0, 0, 0, 0};   // entry 0: the right bound's bit
    Node *n2 = h.vl(vl, LOG_KIND_VL_NET, "quiet", 0, t.vector(TD_NET, 1, 0));
    // With no bit logged the net is left out, and its type takes no number: type 7 goes to the net
    // after it.
    n2->bits = {0, 0};
    // An atomic net is read back as a plain value with a reg type, not as a net with a list of
    // bits. The next object starts at 33, which leaves 31 and 32 for its 64 bits.
    Node *an = h.vl(vl, LOG_KIND_VL_NET, "an", 31, t.vector(TD_ATOMIC_NET, 63, 0));
    an->atomic = true;
    h.vl(vl, 30, "r40", 33, t.vector(TD_REG, 39, 0));
    h.vl(vl, 30, "rv", 35, t.real());
    h.vl(vl, 30, "tv", 36, t.time());
    // Not logged, so neither the value nor its 4-bit type is expected.
    h.vl(vl, 30, "nolog", 0, t.vector(TD_REG, 3, 0));
    h.vl(vl, LOG_KIND_VL_EVENT, "ev", 37, nullptr);
    h.region(vl, LOG_KIND_VL_TASK, "t");
    h.region(vl, LOG_KIND_VL_FUNCTION, "f");
    // For statements the full type picks the region's byte: a fork gives 9 and a begin gives 10,
    // as does the unknown 999 below.
    h.region(vl, LOG_KIND_VL_STATEMENT, "fk", LOG_FULL_FORK);
    h.region(vl, LOG_KIND_VL_STATEMENT, "bg", LOG_FULL_BEGIN);
    h.region(vl, LOG_KIND_VL_STATEMENT, "other", 999);
    h.region(h.root, LOG_KIND_PACKAGE, "pkg");
    h.region(h.root, LOG_KIND_FOREIGN, "fr", LOG_FULL_FOREIGN);
    h.region(h.root, LOG_KIND_FOREIGN, "fr2", 5);
    // The numbers above were set by hand, so the counter has to be raised to the highest of them;
    // the header's count is checked against it.
    log_archive_counter = 37;

    wlfcheck::Result r = write_and_read();
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.type_count, 10u);
    EXPECT_EQ(r.archive_count, 37u);
    EXPECT_EQ(r.symbols,
              "region  11\n"
              "  region top 1 work top rtl\n"
              "    type 1 enum 9 U X 0 1 Z W L H -\n"
              "    signal clk first=1 count=1 type=1 mode=1\n"
              "    type 2 array 7 0 of 1\n"
              "    signal bus first=2 count=8 type=2 mode=2\n"
              "    type 3 scalar -2147483648 2147483647\n"
              "    type 4 record 2 a:1 b:3\n"
              "    type 5 array 0 1 of 4\n"
              "    signal recs first=10 count=4 type=5 mode=0\n"
              "    alias clk_alias first=1 type=1 mode=0\n"
              "    signal \\ext\\\\name\\ first=15 count=1 type=1 mode=3\n"
              "    signal int2 first=14 count=1 type=3 mode=0\n"
              "    region p1 12\n"
              "      variable v first=20 count=1 type=3\n"
              "    end\n"
              "    region no name 12\n"
              "    end\n"
              "    region g1 3\n"
              "      region b1 4\n"
              "      end\n"
              "    end\n"
              "    region cfg 4\n"
              "    end\n"
              "  end\n"
              "  region vl 6 work vl\n"
              "    type 6 net 7 0\n"
              "    net n8 type=6 bits=0,0,0,0,0,0,0,30\n"
              "    type 7 reg 63 0\n"
              "    value an first=31 type=7\n"
              "    type 8 reg 39 0\n"
              "    value r40 first=33 type=8\n"
              "    type 9 real -1e+308 1e+308\n"
              "    value rv first=35 type=9\n"
              "    type 10 time 0 9223372036854775807\n"
              "    value tv first=36 type=10\n"
              "    event ev first=37\n"
              "    region t 7\n"
              "    end\n"
              "    region f 8\n"
              "    end\n"
              "    region fk 9\n"
              "    end\n"
              "    region bg 10\n"
              "    end\n"
              "    region other 10\n"
              "    end\n"
              "  end\n"
              "  region pkg 2\n"
              "  end\n"
              "  region fr 13\n"
              "  end\n"
              "  region fr2 13\n"
              "  end\n"
              "end\n");
}

TEST_F(SymbolTest, NothingLoggedGivesTheRegionTreeAndNoTypes)
{
    type_desc *sl = t.std_logic();
    Node *top = h.region(h.root, LOG_KIND_ARCHITECTURE, "top");
    // An unlogged signal must not bring in its type either, hence the type count of 0.
    h.signal(top, "s", 0, sl);
    h.region(top, LOG_KIND_BLOCK, "blk");
    wlfcheck::Result r = write_and_read();
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.type_count, 0u);
    // The three blanks after "top 1" separate three empty design unit names, since du was left
    // null. The block has no such names and so no blanks.
    EXPECT_EQ(r.symbols, "region  11\n  region top 1   \n    region blk 4\n    end\n  end\nend\n");
}

// Types of access and file kinds take a number without a record; the
// header counts them.
TEST_F(SymbolTest, AccessTypesTakeANumberWithoutARecord)
{
    type_desc *acc = t.make(TD_ACCESS, 4, 0, 0);
    type_desc *in = t.integer();
    Node *top = h.region(h.root, LOG_KIND_ARCHITECTURE, "top");
    // ptr is given type 1, but no line for type 1 is expected; the integer that follows still
    // becomes type 2. The header's count is therefore 2 with just one type line in the text.
    h.vars.push_back({h.process(top, "p"), "ptr", acc, 1});
    // top->processes is the process created in the line above, so both variables land in the same
    // region.
    h.vars.push_back({top->processes, "i", in, 2});
    log_archive_counter = 2;
    wlfcheck::Result r = write_and_read();
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.type_count, 2u);
    EXPECT_EQ(r.symbols, "region  11\n  region top 1   \n    region p 12\n"
                         "      variable ptr first=1 count=1 type=1\n"
                         "      type 2 scalar -2147483648 2147483647\n"
                         "      variable i first=2 count=1 type=2\n"
                         "    end\n  end\nend\n");
}

// Names of every length survive: the length prefix switches form at 255,
// and extended identifiers longer than any fixed buffer are escaped whole.
TEST_F(SymbolTest, LongAndExtendedNames)
{
    type_desc *sl = t.std_logic();
    Node *top = h.region(h.root, LOG_KIND_ARCHITECTURE, "top");
    // One length on each side of the switch: 254 is the last that fits the short form and 255 the
    // first that needs the long one.
    std::string n254(254, 'a'), n255(255, 'b');
    std::string ext = "\\" + std::string(1500, 'x') + "\\" + std::string(1500, 'y') + "\\";
    std::string ext_escaped = "\\" + std::string(1500, 'x') + "\\\\" + std::string(1500, 'y') + "\\";
    // An index follows the closing backslash here. Only the backslash between a and b is doubled;
    // the one before the bracket still counts as the end of the name.
    std::string idx = "\\a\\b\\[3]";
    // The nodes keep only the c_str pointers, so these strings must live until the log is written.
    std::string region_name = "\\" + std::string(9000, 'r') + "\\";
    h.signal(top, n254.c_str(), 1, sl);
    h.signal(top, n255.c_str(), 2, sl);
    h.signal(top, ext.c_str(), 3, sl);
    h.signal(top, idx.c_str(), 4, sl);
    h.region(top, LOG_KIND_BLOCK, region_name.c_str());
    log_archive_counter = 4;
    wlfcheck::Result r = write_and_read();
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_NE(r.symbols.find("signal " + n254 + " first=1"), std::string::npos);
    EXPECT_NE(r.symbols.find("signal " + n255 + " first=2"), std::string::npos);
    EXPECT_NE(r.symbols.find("signal " + ext_escaped + " first=3"), std::string::npos);
    EXPECT_NE(r.symbols.find("signal \\a\\\\b\\[3] first=4"), std::string::npos);
    EXPECT_NE(r.symbols.find("region " + region_name + " 4"), std::string::npos);
}

TEST(LogRegionKinds, EveryScopeGetsAReadableKindByte)
{
    // The full type matters for kind 508, where 564 gives 9 and the other values tried give 10.
    // Kind 1090 gives 13 whatever the full type, and the unknown kind 4242 falls back to 4.
    struct Case {
        int kind, full, byte;
    } cases[] = {
        {1010, 0, 1}, {1040, 0, 2}, {1030, 0, 3}, {1020, 0, 4}, {20, 0, 6},
        {504, 0, 7},  {506, 0, 8},  {508, 564, 9}, {508, 560, 10}, {1000, 0, 11},
        {1090, 1091, 13},
        // No byte of their own: the nearest readable forms.
        {1050, 0, 4}, {508, 0, 10}, {508, 999, 10}, {1090, 0, 13}, {1090, 7, 13}, {4242, 0, 4},
    };
    for (const Case &c : cases)
        EXPECT_EQ(log_region_kind_byte(c.kind, c.full), c.byte) << c.kind << "/" << c.full;
}

// Only the first two triggers of a bit's chain are looked at.
TEST(NetBitArchiveTrigger, FirstOrSecondTriggerOfTheChain)
{
    // A stand-in action table: every action a distinct address.
    static char code[QV_ACTION_COUNT];
    static void *table[QV_ACTION_COUNT];
    for (int i = 0; i < QV_ACTION_COUNT; i++)
        table[i] = &code[i];
    // Restored at the end for the tests that follow. The checks in between are EXPECTs, so a
    // failed one does not return early and skip that.
    void **saved = action_addresses;
    action_addresses = table;
    void *archive = action_address(ACT_qvktARCHIVE_NET);
    void *other = action_address(ACT_qvktDummy);
    void *vreg = action_address(ACT_qvktARCHIVE_VREG);
    struct Case {
        std::vector<void *> chain;
        // An archive action in third place counts as not found, and a vreg archive action is never
        // taken for a net's.
        int found;   // index in the chain, -1 none
    } cases[] = {
        {{archive}, 0},
        {{archive, other}, 0},
        {{other, archive}, 1},
        {{vreg, archive, other}, 1},
        {{other, other, archive}, -1},
        {{other, vreg}, -1},
        {{}, -1},
    };
    for (const Case &c : cases) {
        // Sized once before linking, because each record points at its neighbour inside the vector
        // and growth would break those links.
        std::vector<trigger_rec> t(c.chain.size());
        for (size_t i = 0; i < t.size(); i++)
            t[i] = {i + 1 < t.size() ? &t[i + 1] : nullptr, c.chain[i], nullptr};
        // An empty chain is passed as null, the way a bit without triggers looks, and null is
        // expected back.
        trigger_rec *got = net_bit_archive_trigger(t.empty() ? nullptr : t.data());
        EXPECT_EQ(got, c.found < 0 ? nullptr : &t[(size_t)c.found]) << &c - cases;
    }
    action_addresses = saved;
}

TEST(LogHooks, DefaultsReportTheRoutineNotBuilt)
{
    // Puts the defaults back first, so the result does not depend on what an earlier test
    // installed. Each EXPECT_DEATH runs its statement in a child process, which lets four fatal
    // calls be checked in a row.
    log_hooks_reset();
    log_hierarchy_reset();
    EXPECT_DEATH(log_hooks.gui_send_notify("x"), "gui_send_notify is not built");
    EXPECT_DEATH(log_hooks.kernel_exit(1), "kernel_exit is not built");
    EXPECT_DEATH(log_hooks.log_write_start_block(nullptr), "log_write_start_block is not built");
    EXPECT_DEATH(log_open(), "log hierarchy root is not built");
}

}  // namespace

// The log reader over logs the writer makes and over hand-made and damaged
// copies of them: the frame's messages and codes, the header and the
// resolution rule, the symbol tree, whole replays and instant reads, the
// parcel cache's reads, cut and corrupted files, and the fatal exit of a
// failed internal check.
#include "kernel/commands/log_fixture.h"
#include "support/temp_dir.h"
#include "wlf_dump.h"

#include "tkgui/wlf/wlf.h"
#include "kernel/commands/type_list.h"
#include "tkgui/wlf/wlf_pack.h"
#include "tkgui/wlf/wlf_symbol.h"

#include <tcl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <random>
#include <sys/wait.h>
#include <unistd.h>
#include <malloc.h>

using namespace logfix;
using tvrtest::slurp;
using tvrtest::spit;

namespace {

void put32(std::string &s, size_t at, uint32_t v)
{
    s[at] = (char)(v >> 24);
    s[at + 1] = (char)(v >> 16);
    s[at + 2] = (char)(v >> 8);
    s[at + 3] = (char)v;
}

// The changes a reader should deliver for what the writer was given: starts
// with reason 1, changes 4, nolog 2.
std::vector<wlfdump::Change> as_changes(const std::vector<wlfcheck::Event> &given)
{
    std::vector<wlfdump::Change> out;
    for (const wlfcheck::Event &e : given) {
        int reason = e.kind == wlfcheck::EV_START ? WLF_STARTLOG
                     : e.kind == wlfcheck::EV_NOLOG ? WLF_ENDLOG
                                                    : WLF_EVENT;
        out.push_back({e.archive, (int64_t)e.time, (int32_t)e.delta, e.value, reason});
    }
    return out;
}

// The delivered list without the end-of-log deliveries that close it.
std::vector<wlfdump::Change> without_final_ends(std::vector<wlfdump::Change> v, size_t keep)
{
    if (v.size() > keep)
        v.resize(keep);
    return v;
}

// Nolog records carry no value: the reader's value there is the last one.
void clear_end_values(std::vector<wlfdump::Change> *v)
{
    for (wlfdump::Change &c : *v)
        if (c.reason == WLF_ENDLOG)
            c.value = 0;
}

int rec_cb_noop(void *, int) { return 0; }

struct ReaderTest : ::testing::Test {
    tvrtest::TempDir dir{"wlfread"};
    Hierarchy h;
    Types t;
    Node *top = nullptr;
    Node *vl = nullptr;
    std::string path;
    std::deque<std::string> names;
    const type_desc *sl = nullptr, *in = nullptr, *re = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(dir.made());
        reset_all(&h);
        h.root = h.region(nullptr, LOG_KIND_ROOT, "");
        top = h.region(h.root, LOG_KIND_ARCHITECTURE, "top");
        top->du = {"work", "top", "rtl"};
        vl = h.region(h.root, LOG_KIND_VL_MODULE, "vl");
        vl->du = {"work", "vl", nullptr};
        path = dir.str() + "/test.wlf";
        log_open_options.wav = path.c_str();
        sl = t.std_logic();
        in = t.integer();
        re = t.real();
        wlf_hooks_reset();
        wlfiOsRead = wlfiOsReadDefault;
    }
    void TearDown() override
    {
        while (wlfFileList)
            wlfFileClose(wlfFileList);
        if (log_file)
            log_close(log_file, 1);
        log_file = nullptr;
        log_hooks_reset();
        log_hierarchy_reset();
        core_message_sink = nullptr;
        wlfiOsRead = wlfiOsReadDefault;
    }
    size_t item(uint32_t number, int size)
    {
        names.push_back("s" + std::to_string(number));
        const char *name = names.back().c_str();
        if (size == 0)
            h.vl(vl, LOG_KIND_VL_EVENT, name, number, nullptr);
        else
            h.signal(top, name, number, size == 1 ? sl : size == 4 ? in : re);
        size_t i = items.size();
        items.push_back({number, log_item_shape(number, size), 0, true});
        if (number > log_archive_counter)
            log_archive_counter = number;
        return i;
    }
    // The closed log; with WLF_SEED_DIR set, small logs are also kept there
    // as seeds of the reader's fuzz harness.
    std::string close_and_read()
    {
        log_close_at_quit();
        std::string f = slurp(path);
        static int seeds;
        if (const char *d = getenv("WLF_SEED_DIR"); d && f.size() < 200000)
            spit(std::string(d) + "/log" + std::to_string(seeds++) + ".wlf", f);
        return f;
    }
    std::string write_copy(const std::string &bytes, const char *name = "copy.wlf")
    {
        std::string p = dir.str() + "/" + name;
        spit(p, bytes);
        return p;
    }
    // The worked example of the file format: a std_logic on 1, an integer on 300.
    std::string worked_example()
    {
        size_t a = item(1, 1), b = item(300, 4);
        log_open();
        log_item(a, 2, WLF_OP_START);
        log_item(b, 0, WLF_OP_START);
        set_time(10, 0);
        log_item(a, 3, WLF_OP_CHANGE);
        set_time(10, 1);
        log_item(b, 1, WLF_OP_CHANGE);
        set_time(300, 0);
        log_item(a, 2, WLF_OP_CHANGE);
        return close_and_read();
    }
};

// ------------------------------------------------------------ the frame

TEST_F(ReaderTest, FrameMessagesAndCodes)
{
    struct Row {
        const char *what;
        int code;
        const char *message;
    };
    WlfFileInfo info;
    WlfTime64 tm;
    int n;
    char buf[16];
    std::vector<std::pair<Row, int>> got;
    auto run = [&](Row r, int result) {
        EXPECT_EQ(result, r.code) << r.what;
        EXPECT_EQ(wlfErrorNum(), r.code) << r.what;
        EXPECT_STREQ(wlfErrorMsg(), r.message) << r.what;
    };
    run({"open no name", 3, "wlfFileOpen: NULL or empty string argument: filename"},
        wlfFileOpen("", "x") ? 0 : wlfErrorNum());
    run({"open no logical", 3, "wlfFileOpen: NULL or empty string argument: logical_name"},
        wlfFileOpen("f", nullptr) ? 0 : wlfErrorNum());
    run({"by mode no logical", 3, "wlfFileOpenByMode: NULL or empty string argument: logical_name"},
        wlfFileOpenByMode("f", "", 1) ? 0 : wlfErrorNum());
    run({"mode 3", 17, "wlfFileOpenByMode: Illegal file mode 3"},
        wlfFileOpenByMode("f", "sim", 3) ? 0 : wlfErrorNum());
    run({"mode 4", 17, "wlfFileOpenByMode: Illegal file mode 4"},
        wlfFileOpenByMode("f", "x", 4) ? 0 : wlfErrorNum());
    run({"missing file", 4, "wlfiFileOpen: Couldn't open /nonexistent/x.wlf"},
        wlfFileOpen("/nonexistent/x.wlf", "x") ? 0 : wlfErrorNum());
    run({"close none", 3, "wlfFileClose: NULL argument: fileId"}, wlfFileClose(nullptr));
    run({"info none", 3, "wlfFileInfo: NULL argument: fileId"}, wlfFileInfo(nullptr, &info));
    run({"end time none", 3, "wlfFileEndTime: NULL argument: fileId"}, wlfFileEndTime(nullptr, &tm));
    run({"divider empty", 3, "wlfFileInfo: NULL or empty string argument: divider"},
        wlfFileSetDivider("") ? 0 : wlfErrorNum());
    run({"divider long", 16, "wlfFileInfo: File divider must be 1 or 2 chars."},
        wlfFileSetDivider(":::") ? 0 : wlfErrorNum());
    run({"error info", 3, "wlfReadDataAtInstant: NULL argument: errorNum"},
        wlfErrorInfo(nullptr, buf));
    run({"sym file", 3, "wlfSymGetFile: NULL argument: symId"},
        wlfSymGetFile(nullptr) ? 0 : wlfErrorNum());
    // A missing value record has no text (and sets no error).
    EXPECT_EQ(wlfValueToString(nullptr, 9, 10), nullptr);
    run({"pack reset", 3, "wlfPackReset: NULL argument: packId"}, wlfPackReset(nullptr));
    run({"read none", 3, "wlfReadDataOverRange: NULL argument: packId"},
        wlfReadDataOverRange(nullptr, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr));
    WlfTime64 st = 0;
    int sd = 0, found = 0;
    run({"search no symbol", 3, "wlfSearchForSignalEvent: missing symbolId"},
        wlfSearchForSignalEvent(nullptr, nullptr, nullptr, 0, 0, 1, 0, &st, &sd, &found));
    run({"search no text", 3, "wlfSearchForSignalValue: missing valueExprString"},
        wlfSearchForSignalValue(nullptr, (WlfSymbolId)&n, nullptr, nullptr, 0, 0, 1, 0, &st, &sd, &found));
    run({"condition no text", 3, "wlfSearchForCondition: missing exprString"},
        wlfSearchForCondition(nullptr, nullptr, 0, 0, 1, 0, &st, &sd, &found));
    run({"group no list", 3, "wlfSearchForGroupEvents: missing symbolListId"},
        wlfSearchForGroupEvents(nullptr, nullptr, 0, 0, 1, 0, &st, &sd, &found));

    // Virtual mode: one dataset, a second under the same name is refused.
    WlfFileId v = wlfFileOpenByMode(nullptr, "virtuals", 2);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(wlfFileIsVirtualMode(v));
    run({"name in use", 20, "wlfFileOpenByMode: Logical name virtuals already in use by <NULL>"},
        wlfFileOpenByMode(nullptr, "virtuals", 2) ? 0 : wlfErrorNum());
    EXPECT_EQ(wlfFileFind("virtuals"), v);
    EXPECT_EQ(wlfFileGetMode(v), 2);

    EXPECT_STREQ(wlfFileSetDivider("/"), "/");
    EXPECT_STREQ(wlfFileDivider, "/");
    EXPECT_STREQ(wlfFileSetDivider("::"), "::");
    EXPECT_STREQ(wlfCallbackReasonToString(3), "WLF_UNKNOWN");
    EXPECT_STREQ(wlfCallbackReasonToString(32), "WLF_NOTIFYINSTANT");
    char tb[32];
    EXPECT_STREQ(wlfTime64ToString(tb, 0xffffffffu, -1), "-1");
    EXPECT_STREQ(wlfTime64ToString(tb, 0, 1), "4294967296");
}

// The library's hooks: the shell's fatal handler gets the number and the
// message; a live log's end is refreshed before its end instant is read.
int fatal_number;
std::string fatal_text;
int refreshes;
TEST_F(ReaderTest, HooksAreCalledWhereTheLibraryNeedsThem)
{
    wlf_hooks.fatal = [](int n, const char *m) {
        fatal_number = n;
        fatal_text = m;
    };
    EXPECT_EQ(wlfiError(1, "No design is loaded"), 1);
    EXPECT_EQ(fatal_number, 1);
    EXPECT_EQ(fatal_text, "No design is loaded");
    worked_example();
    WlfFileId fp = wlfFileOpen(path.c_str(), "live");
    ASSERT_NE(fp, nullptr);
    WlfTime64 t;
    int d;
    refreshes = 0;
    ASSERT_EQ(wlfFileEndTime(fp, &t), 0);
    EXPECT_EQ(refreshes, 0) << "a view log is left as it is";
    wlf_hooks.non_view_file_flag = [](WlfFile *) { return 1; };
    wlf_hooks.end_of_log_refresh = [](WlfFile *f) {
        refreshes++;
        f->end_time = 400;
        return 0;
    };
    ASSERT_EQ(wlfFileEndTime(fp, &t), 0);
    EXPECT_EQ(t, 400);
    ASSERT_EQ(wlfFileEndDelta(fp, &d), 0);
    EXPECT_EQ(refreshes, 2);
    wlf_hooks_reset();
}

TEST_F(ReaderTest, ErrorTextIsBoundedByItsBuffer)
{
    std::string name(20000, 'n');
    EXPECT_EQ(wlfFileOpen(name.c_str(), "x"), nullptr);
    EXPECT_EQ(wlfErrorNum(), 4);
    EXPECT_EQ(strlen(wlfErrorMsg()), (size_t)WLF_ERROR_BUFFER - 1);
}

// -------------------------------------------------- header and the tree

TEST_F(ReaderTest, WorkedExampleOpensReplaysAndCloses)
{
    std::string f = worked_example();
    WlfFileId fp = wlfFileOpen(path.c_str(), "sim");
    ASSERT_NE(fp, nullptr) << wlfErrorMsg();
    EXPECT_STREQ(wlfErrorMsg(), "");
    EXPECT_EQ(wlfFileGetOpenCount(), 1);
    WlfFileInfo info;
    ASSERT_EQ(wlfFileInfo(fp, &info), 0);
    EXPECT_EQ(info.end_time_lo, 300u);
    EXPECT_EQ(info.end_time_hi, 0);
    EXPECT_EQ(info.end_delta, 0u);
    EXPECT_EQ(info.num_sigs, 300);
    EXPECT_EQ(info.resolution, 6);
    EXPECT_STREQ(info.lib_version, "1.00");
    EXPECT_STREQ(info.file_version, "");
    EXPECT_EQ(info.producer, 0);
    int n = 0;
    wlfFileNumTypes(fp, &n);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(wlfdump::tree(fp->top_region), "1000 \n"
                                             "  1010 top\n"
                                             "    1100 s1 archives=1\n"
                                             "    1100 s300 archives=300\n"
                                             "  20 vl\n");
    EXPECT_EQ(fp->current_context->name, std::string("top"));
    std::vector<wlfdump::Change> got;
    ASSERT_EQ(wlfdump::replay(fp, &got), 0) << wlfErrorMsg();
    std::vector<wlfdump::Change> want = as_changes(given);
    // At the end of the log both numbers end, with their last values, the
    // newest watched first.
    want.push_back({300, 300, 0, 1, WLF_ENDLOG});
    want.push_back({1, 300, 0, 2, WLF_ENDLOG});
    EXPECT_EQ(wlfdump::format(got), wlfdump::format(want));
    EXPECT_EQ(wlfFileClose(fp), 0);
    EXPECT_EQ(wlfFileGetOpenCount(), 0);
    EXPECT_EQ(wlfFileList, nullptr);
}

// Versions: 10 without a producer code, 11 and 12 with one (every later
// field two bytes on); a second resolution only once the first log closed.
TEST_F(ReaderTest, VersionsAndTheResolutionRule)
{
    std::string f = worked_example();
    // Version 11: insert the producer code 0x1234 behind the version; the
    // header parcel's bytes move by two.
    for (int version : {11, 12}) {
        std::string g = f;
        g[3] = (char)version;
        g.insert(4, "\x12\x34", 2);
        g.erase(8180, 2);
        std::string p = write_copy(g, "v11.wlf");
        WlfFileId fp = wlfFileOpen(p.c_str(), "v");
        ASSERT_NE(fp, nullptr) << wlfErrorMsg();
        WlfFileInfo info;
        wlfFileInfo(fp, &info);
        EXPECT_EQ(info.producer, 0x1234);
        EXPECT_STREQ(info.file_version, version == 11 ? "1.10" : "");
        EXPECT_EQ(info.end_time_lo, 300u);
        wlfFileClose(fp);
    }
    std::string other = f;
    other[7] = 3;   // 1 ps
    std::string po = write_copy(other, "ps.wlf");
    WlfFileId a = wlfFileOpen(path.c_str(), "a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(wlfFileOpen(po.c_str(), "b"), nullptr);
    EXPECT_EQ(wlfErrorNum(), 4);
    EXPECT_EQ(wlfErrorMsg(), "wlfiFileOpen: resolution limit differs from current environment: " + po);
    EXPECT_EQ(wlfFileGetOpenCount(), 1);
    wlfFileClose(a);
    WlfFileId b = wlfFileOpen(po.c_str(), "b");
    ASSERT_NE(b, nullptr) << wlfErrorMsg();
    int r = 0;
    wlfFileResolution(b, &r);
    EXPECT_EQ(r, 3);
}

// Names of 254 and 255 characters and a header group at the end of the
// header's first parcel: the reader takes the same groups as the writer.
TEST_F(ReaderTest, LongNamesAndGroupsAcrossHeaderParcels)
{
    for (int pad : {0, 1, 2, 3, 5, 7}) {
        SCOPED_TRACE(pad);
        Hierarchy hh;
        reset_all(&hh);
        hh.root = hh.region(nullptr, LOG_KIND_ROOT, "");
        Node *r = hh.region(hh.root, LOG_KIND_ARCHITECTURE, "top");
        r->du = {"work", "top", "rtl"};
        std::deque<std::string> nm;
        // Enough signals that the section crosses 8180, with one name of 254
        // and one of 255 characters and a varying filler.
        for (uint32_t i = 1; i <= 60; i++) {
            size_t len = i == 7 ? 254 : i == 8 ? 255 : 100 + (size_t)pad;
            nm.push_back(std::string(len, (char)('a' + i % 26)) + std::to_string(i));
            hh.signal(r, nm.back().c_str(), i, i % 2 ? sl : in);
            items.push_back({i, log_item_shape(i, i % 2 ? 1 : 4), 0, true});
            log_archive_counter = i;
        }
        path = dir.str() + "/long" + std::to_string(pad) + ".wlf";
        log_open_options.wav = path.c_str();
        log_open();
        for (size_t i = 0; i < items.size(); i++)
            log_item(i, i % 2 ? 3 : 7, WLF_OP_START);
        std::string f = close_and_read();
        ASSERT_TRUE(wlfcheck::check_closed(f).ok);
        WlfFileId fp = wlfFileOpen(path.c_str(), "l");
        ASSERT_NE(fp, nullptr) << wlfErrorMsg();
        std::string t = wlfdump::tree(fp->top_region);
        for (const std::string &n : nm)
            EXPECT_NE(t.find(" " + n + " archives="), std::string::npos) << n.size();
        std::vector<wlfdump::Change> got;
        EXPECT_EQ(wlfdump::replay(fp, &got), 0);
        EXPECT_EQ(wlfdump::format(without_final_ends(got, given.size())),
                  wlfdump::format(as_changes(given)));
        wlfFileClose(fp);
    }
}

// Every kind of record the writer makes, read back as a tree: element and
// field children, an alias sharing its signal's numbers, a process with its
// variable, Verilog nets with bit children, registers, reals and times with
// their own kinds, a named event; then a registration that meets an
// unlogged net bit gives that error, not the fatal number.
TEST_F(ReaderTest, TreeOfEveryKindOfRecord)
{
    type_desc *esl = t.std_logic(), *ein = t.integer();
    type_desc *rec = t.record({{"a", esl}, {"b", ein}});
    Hierarchy hh;
    reset_all(&hh);
    hh.root = hh.region(nullptr, LOG_KIND_ROOT, "");
    Node *tp = hh.region(hh.root, LOG_KIND_ARCHITECTURE, "top");
    tp->du = {"work", "top", "rtl"};
    Node *clk = hh.signal(tp, "clk", 1, sl, 1);
    hh.signal(tp, "bus", 2, t.array(esl, 3, 0), 2);
    hh.signal(tp, "recs", 10, t.array(rec, 0, 1));
    hh.alias(tp, "clk_alias", clk);
    Proc *p1 = hh.process(tp, "p1");
    hh.vars.push_back({p1, "v", in, 20});
    Node *v = hh.region(hh.root, LOG_KIND_VL_MODULE, "vl");
    v->du = {"work", "vl", nullptr};
    Node *n4 = hh.vl(v, LOG_KIND_VL_NET, "n4", 0, t.vector(TD_NET, 3, 0));
    n4->bits = {30, 0, 29, 28};   // entry 0: the right bound's bit
    hh.vl(v, 30, "r40", 33, t.vector(TD_REG, 39, 0));
    hh.vl(v, 30, "rv", 35, t.real());
    hh.vl(v, 30, "tv", 36, t.time());
    hh.vl(v, LOG_KIND_VL_EVENT, "ev", 37, nullptr);
    log_archive_counter = 37;
    path = dir.str() + "/tree.wlf";
    log_open_options.wav = path.c_str();
    log_open();
    std::string f = close_and_read();
    ASSERT_TRUE(wlfcheck::check_closed(f).ok);
    WlfFileId fp = wlfFileOpen(path.c_str(), "tree");
    ASSERT_NE(fp, nullptr) << wlfErrorMsg();
    EXPECT_EQ(wlfdump::tree(fp->top_region),
              "1000 \n"
              "  1010 top\n"
              "    1070 p1\n"
              "      1110 v archives=20\n"
              "    1100 clk archives=1\n"
              "    1100 bus archives=2,3,4,5\n"
              "      1100 (3) archives=2\n"
              "      1100 (2) archives=3\n"
              "      1100 (1) archives=4\n"
              "      1100 (0) archives=5\n"
              "    1100 recs archives=10,11,12,13\n"
              "      1100 (0) archives=10,11\n"
              "        1100 .a archives=10\n"
              "        1100 .b archives=11\n"
              "      1100 (1) archives=12,13\n"
              "        1100 .a archives=12\n"
              "        1100 .b archives=13\n"
              "    1100 clk_alias archives=1\n"
              "  20 vl\n"
              "    25 n4 archives=28,29,0,30\n"
              "      216 [3] archives=28\n"
              "      216 [2] archives=29\n"
              "      216 [1] archives=0\n"
              "      216 [0] archives=30\n"
              "    30 r40 archives=33,34\n"
              "    282 rv archives=35\n"
              "    283 tv archives=36\n"
              "    280 ev archives=37\n");
    WlfSymbol *net = fp->top_region->first_child->next->first_child;
    ASSERT_STREQ(net->name, "n4");
    WlfPackId pack = wlfPackCreate();
    EXPECT_EQ(wlfAddSignalEventCB(pack, net, nullptr, 0, rec_cb_noop, nullptr), 11);
    EXPECT_STREQ(wlfErrorMsg(), "wlfiAddSignalEventCallback: illegal archiveNum: 0");
    wlfPackDestroy(pack);
    wlfFileClose(fp);
}

// Equal types, but for the kinds the log's type records do not tell
// apart and the list form names: an integer range is kept as a scalar
// range, a Verilog real as a real (one record tag each).
bool equal_but_integers(const type_desc *logged, const type_desc *listed)
{
    if (logged->kind == TD_SCALAR && listed->kind == TD_INTEGER)
        return td_left(logged) == td_left(listed) && td_right(logged) == td_right(listed) &&
               logged->direction == listed->direction;
    if (logged->kind == TD_FLOAT && listed->kind == TD_REAL)
        return logged->left.d == listed->left.d && logged->right.d == listed->right.d &&
               logged->direction == listed->direction;
    if (logged->kind != listed->kind)
        return wlfTypeEqual(logged, listed, 1);
    if (logged->kind == TD_ARRAY)
        return td_left(logged) == td_left(listed) && td_right(logged) == td_right(listed) &&
               equal_but_integers(td_element(logged), td_element(listed));
    if (logged->kind == TD_RECORD) {
        if (td_member_count(logged) != td_member_count(listed))
            return false;
        for (int i = 0; i < td_member_count(logged); i++)
            if (strcmp(td_members(logged)[i].name, td_members(listed)[i].name) != 0 ||
                !equal_but_integers(td_members(logged)[i].type, td_members(listed)[i].type))
                return false;
        return true;
    }
    return wlfTypeEqual(logged, listed, 1);
}

// The kernel's list form of each type (what GetType answers) read back by
// the library: equal to the logged object's type with its bounds (integers
// apart, above), the same description, and the one shared descriptor when
// read again.
TEST_F(ReaderTest, KernelListFormsReadBackAsTheLogsTypes)
{
    static const char *colours[] = {"red", "green", "blue"};
    type_desc *esl = t.std_logic(), *ein = t.integer();
    type_desc *colour = t.make(TD_ENUM, 1, 0, 2);
    colour->element = (void *)colours;
    type_desc *small = t.make(TD_INTEGER, 4, -5, 10);
    type_desc *rec = t.record({{"a", esl}, {"b", ein}, {"c", t.array(esl, 0, 3)}});
    type_desc *empty = t.array(esl, 0, 7);
    empty->size = 0;   // a null range
    struct Obj {
        const char *name;
        type_desc *type;
        bool verilog, merged;   // merged: a kind the log keeps as another
    } objs[] = {
        {"sl", esl, false, false},
        {"i", ein, false, true},
        {"small", small, false, true},
        {"c", colour, false, false},
        {"r", t.real(), false, true},
        {"tm", t.time(), false, false},
        {"down", t.array(esl, 7, 0), false, false},
        {"up", t.array(colour, 2, 5), false, false},
        {"none", empty, false, false},
        {"rec", rec, false, true},
        {"recs", t.array(rec, 1, 0), false, true},
        {"grid", t.array(t.array(esl, 0, 1), 0, 2), false, false},
        {"r40", t.vector(TD_REG, 39, 0), true, false},
        {"n4", t.vector(TD_NET, 3, 0), true, false},
    };
    Hierarchy hh;
    reset_all(&hh);
    hh.root = hh.region(nullptr, LOG_KIND_ROOT, "");
    Node *tp = hh.region(hh.root, LOG_KIND_ARCHITECTURE, "top");
    tp->du = {"work", "top", "rtl"};
    Node *vl = hh.region(hh.root, LOG_KIND_VL_MODULE, "vl");
    vl->du = {"work", "vl", nullptr};
    uint32_t archive = 1;
    for (const Obj &o : objs) {
        if (o.verilog) {
            Node *n = hh.vl(vl, o.type->kind == TD_NET ? LOG_KIND_VL_NET : 30, o.name, archive, o.type);
            if (o.type->kind == TD_NET)
                for (int b = 0; b < td_width(o.type); b++)
                    n->bits.push_back(archive + (uint32_t)b);
        } else {
            hh.signal(tp, o.name, archive, o.type);
        }
        archive += wlfTypeArchiveCount(o.type);
    }
    log_archive_counter = archive;
    path = dir.str() + "/lists.wlf";
    log_open_options.wav = path.c_str();
    log_open();
    close_and_read();
    WlfFileId fp = wlfFileOpen(path.c_str(), "lists");
    ASSERT_NE(fp, nullptr) << wlfErrorMsg();
    Tcl_Interp *interp = Tcl_CreateInterp();
    for (const Obj &o : objs) {
        std::string where = std::string(o.verilog ? "/vl/" : "/top/") + o.name;
        SCOPED_TRACE(where);
        WlfSymbol *sym = wlfSymByName(where.c_str(), fp->top_region);
        ASSERT_NE(sym, nullptr);
        type_desc *logged = ObjGetTypeDesc(sym);
        ASSERT_NE(logged, nullptr);
        Tcl_DString ds;
        Tcl_DStringInit(&ds);
        td_to_tcl_list(&ds, o.type);
        std::string list = Tcl_DStringValue(&ds);
        Tcl_DStringFree(&ds);
        type_desc *parsed = wlfTypeFromList(interp, list.c_str(), 0);
        ASSERT_NE(parsed, nullptr) << list;
        if (o.merged) {
            EXPECT_FALSE(wlfTypeEqual(logged, parsed, 1)) << list;
            EXPECT_TRUE(equal_but_integers(logged, parsed)) << list;
        } else {
            EXPECT_TRUE(wlfTypeEqual(logged, parsed, 1)) << list;
            std::string a, b;
            wlfTypeDescribe(logged, &a);
            wlfTypeDescribe(parsed, &b);
            EXPECT_EQ(a, b) << list;
        }
        EXPECT_EQ(wlfTypeArchiveCount(parsed), wlfTypeArchiveCount(logged));
        EXPECT_EQ(wlfTypeFromList(interp, list.c_str(), 0), parsed);   // shared
    }
    Tcl_DeleteInterp(interp);
    wlfFileClose(fp);
}

// A log of large arrays and records opened and closed again and again:
// every symbol, element child, name, value descriptor and design-unit
// record goes with the close (the heap in use does not grow; the
// sanitizer build also reports any leak at exit).
TEST_F(ReaderTest, OpeningAndClosingLargeCompositesKeepsNothing)
{
    type_desc *esl = t.std_logic(), *ein = t.integer();
    type_desc *rec = t.record({{"a", esl}, {"b", ein}, {"c", t.array(esl, 0, 3)}});
    Hierarchy hh;
    reset_all(&hh);
    hh.root = hh.region(nullptr, LOG_KIND_ROOT, "");
    Node *tp = hh.region(hh.root, LOG_KIND_ARCHITECTURE, "top");
    tp->du = {"work", "top", "rtl"};
    uint32_t archive = 1;
    auto add = [&](const char *name, type_desc *type) {
        Node *s = hh.signal(tp, name, archive, type);
        archive += wlfTypeArchiveCount(type);
        return s;
    };
    Node *wide = add("wide", t.array(esl, 9999, 0));
    add("recs", t.array(rec, 0, 1999));
    add("grid", t.array(t.array(esl, 0, 31), 0, 63));
    hh.alias(tp, "wide_alias", wide);
    Proc *p = hh.process(tp, "p");
    hh.vars.push_back({p, "v", t.array(rec, 0, 99), archive});
    archive += 600;
    Node *v = hh.region(hh.root, LOG_KIND_VL_MODULE, "vl");
    v->du = {"work", "vl", nullptr};
    Node *n = hh.vl(v, LOG_KIND_VL_NET, "n", archive, t.vector(TD_NET, 63, 0));
    for (uint32_t b = 0; b < 64; b++)
        n->bits.push_back(archive + b);
    archive += 64;
    log_archive_counter = archive;
    path = dir.str() + "/large.wlf";
    log_open_options.wav = path.c_str();
    log_open();
    // A start record for every archive number, as a logging run writes.
    for (uint32_t a = 1; a < archive; a++) {
        items.push_back({a, log_item_shape(a, 1), 0, true});
        log_item(items.size() - 1, 2, WLF_OP_START);
    }
    close_and_read();

    auto open_walk_close = [&] {
        WlfFileId f = wlfFileOpen(path.c_str(), "large");
        ASSERT_NE(f, nullptr) << wlfErrorMsg();
        WlfSymbol *last = wlfSymByName("/top/recs(1999)", f->top_region);
        ASSERT_NE(last, nullptr);
        last = ObjChildByIndexList(ObjFindRecordField(last, "c"), (const int[]){3}, 1);
        ASSERT_NE(last, nullptr);
        EXPECT_STREQ(last->name, "(3)");
        EXPECT_NE(wlfSymByName("/top/p/v", f->top_region), nullptr);
        EXPECT_EQ(wlfFileClose(f), 0);
    };
    open_walk_close();   // the first open fills the caches that stay
    size_t before = mallinfo2().uordblks;
    for (int i = 0; i < 20; i++)
        open_walk_close();
    size_t after = mallinfo2().uordblks;
    EXPECT_LT(after, before + 4096) << "in use before " << before << ", after " << after;
}

// ---------------------------------------------- random logs, read back

struct RandomCase {
    const char *name;
    uint32_t parcels_per_segment;
    const char *wavslim;
    const char *wavtlim;
    int operations;
    bool restore_copy;
};

class RandomReads : public ReaderTest, public ::testing::WithParamInterface<RandomCase> {};

// Whole replays give what the writer was given (from the first segment the
// limits kept); an instant read at each segment start gives its start block.
TEST_P(RandomReads, ReplayAndInstantsMatchTheWriter)
{
    const RandomCase &c = GetParam();
    log_open_options.wavslim = c.wavslim;
    log_open_options.wavtlim = c.wavtlim;
    std::mt19937 rng(99);
    const uint32_t numbers[] = {1, 2, 3, 200, 255, 256, 257, 300, 1000, 65535, 65536, 70000};
    const int sizes[] = {1, 4, 8, 0};
    for (size_t i = 0; i < sizeof numbers / sizeof numbers[0]; i++)
        item(numbers[i], sizes[i % 4]);
    log_open();
    ASSERT_NE(log_file, nullptr);
    parcels_per_segment = c.parcels_per_segment;
    auto val = [&](size_t i) -> uint64_t {
        uint64_t v = (uint64_t)rng() << 32 | rng();
        return items[i].shape % 4 == 1 ? v % 9 : v;
    };
    for (size_t i = 0; i < items.size(); i++)
        log_item(i, val(i), WLF_OP_START);
    uint64_t tm = 0;
    uint32_t dl = 0;
    int restore_at = c.restore_copy ? c.operations / 2 : -1;
    for (int op = 0; op < c.operations; op++) {
        if (op == restore_at) {
            // Halfway the log is copied into a checkpoint and put back as a
            // restore does: the file is truncated and refilled, and the
            // writer goes on behind the restored bytes.
            log_flush();
            static std::string checkpoint;
            static size_t at;
            checkpoint.clear();
            ASSERT_EQ(log_copy_for_checkpoint(log_file, [](const void *p, int n) {
                          checkpoint.append((const char *)p, (size_t)n);
                      }),
                      1);
            close(log_file->fd);
            log_reopen_for_restore();
            at = 0;
            ASSERT_EQ(log_copy_for_restore(log_file, [](void *buf, int) {
                          size_t n = std::min<size_t>(LOG_COPY_CHUNK, checkpoint.size() - at);
                          memcpy(buf, checkpoint.data() + at, n);
                          at += n;
                          return (int)n;
                      }),
                      1);
            ASSERT_EQ(slurp(path), checkpoint);
        }
        int what = (int)(rng() % 100);
        if (what < 8) {
            tm += rng() % 10 == 0 ? ((uint64_t)1 << 32) : 1 + rng() % 300;
            dl = 0;
            set_time(tm, dl);
        } else if (what < 14) {
            dl += rng() % 4 == 0 ? 250 : 1;
            set_time(tm, dl);
        } else if (what < 16) {
            size_t i = rng() % items.size();
            if (items[i].nolog)
                log_item(i, val(i), WLF_OP_START);
            else
                nolog_item(i);
        } else if (what < 17) {
            log_flush();
        } else {
            size_t i = rng() % items.size();
            if (!items[i].nolog)
                log_item(i, val(i), WLF_OP_CHANGE);
        }
    }
    uint32_t first = 1;
    for (const std::string &n : notices) {
        uint32_t fs = 0;
        parse_notice(n, &fs);
        if (fs)
            first = fs;
    }
    std::string f = close_and_read();
    wlfcheck::Result r = wlfcheck::check_closed(f);
    ASSERT_TRUE(r.ok) << r.error;

    WlfFileId fp = wlfFileOpen(path.c_str(), "r");
    ASSERT_NE(fp, nullptr) << wlfErrorMsg();
    std::vector<wlfdump::Change> got;
    ASSERT_EQ(wlfdump::replay(fp, &got, -1, 0), 0) << wlfErrorMsg();
    std::vector<wlfdump::Change> want = as_changes(expected_from(first));
    std::vector<wlfdump::Change> head = without_final_ends(got, want.size());
    clear_end_values(&head);
    clear_end_values(&want);
    ASSERT_EQ(head.size(), want.size());
    EXPECT_EQ(wlfdump::format(head), wlfdump::format(want));
    for (size_t i = want.size(); i < got.size(); i++)
        EXPECT_EQ(got[i].reason, WLF_ENDLOG);

    // At each segment's start an instant read finds the segment's start
    // block, with the records written behind it at the same instant.
    for (const wlfcheck::Entry &e : r.entries) {
        auto it = blocks.find(e.segment);
        if (it == blocks.end())
            continue;
        std::map<uint32_t, uint64_t> want_at, seen;
        for (const wlfcheck::Event &b : it->second.second)
            want_at[b.archive] = b.value;
        for (size_t i = it->second.first; i < given.size(); i++) {
            const wlfcheck::Event &g = given[i];
            if (g.time > e.time || (g.time == e.time && g.delta > e.delta))
                break;
            if (g.kind == wlfcheck::EV_NOLOG)
                want_at.erase(g.archive);
            else
                want_at[g.archive] = g.value;
        }
        std::vector<wlfdump::Change> at;
        ASSERT_EQ(wlfdump::instant(fp, (int64_t)e.time, (int32_t)e.delta, &at), 0);
        for (const wlfdump::Change &ch : at)
            seen[ch.archive] = ch.value;
        EXPECT_EQ(seen, want_at) << "segment " << e.segment;
    }
    wlfFileClose(fp);
}

INSTANTIATE_TEST_SUITE_P(
    Reader, RandomReads,
    ::testing::Values(RandomCase{"default", 11, "", "", 20000, false},
                      RandomCase{"one_parcel_segments", 1, "", "", 20000, false},
                      RandomCase{"restore_copy", 3, "", "", 30000, true},
                      RandomCase{"size_limit", 2, "1", "", 300000, false},
                      RandomCase{"both_limits", 0, "1", "100000", 300000, true}),
    [](const ::testing::TestParamInfo<RandomCase> &i) { return std::string(i.param.name); });

// -------------------------------------------------------------- the cache

long counting_read(int fd, void *buf, size_t n, int64_t off)
{
    return wlfiOsReadDefault(fd, buf, n, off);
}

// Over 1024 parcels: while the parcels are cached a second replay reads
// nothing more; a close forgets them all.
TEST_F(ReaderTest, CacheReadsEachDataParcelOnce)
{
    size_t a = item(1, 8);
    log_open();
    parcels_per_segment = 50;
    log_item(a, 0, WLF_OP_START);
    for (uint64_t i = 1; i <= 800000; i++) {
        set_time(i, 0);
        log_item(a, i * 0x10001, WLF_OP_CHANGE);
    }
    std::string f = close_and_read();
    size_t parcels = f.size() / 8192;
    ASSERT_GT(parcels, 1100u);
    wlfiOsRead = counting_read;
    WlfFileId fp = wlfFileOpen(path.c_str(), "c");
    ASSERT_NE(fp, nullptr) << wlfErrorMsg();
    // A small range: a few parcels, each read once, then again from the cache.
    WlfPackId pack = wlfPackCreate();
    std::vector<WlfSymbol *> leaves;
    wlfdump::leaves(fp->top_region, &leaves);
    ASSERT_EQ(leaves.size(), 1u);
    ASSERT_EQ(wlfAddSignalEventCB(pack, leaves[0], nullptr, 3, nullptr, nullptr), 0);
    unsigned long before = wlfiOsReadCount;
    ASSERT_EQ(wlfReadDataOverRange(pack, 0, 0, 0, 400000, 0, 0, nullptr, nullptr, nullptr), 0);
    unsigned long first_pass = wlfiOsReadCount - before;
    EXPECT_GT(first_pass, 500u);
    EXPECT_LE(first_pass, parcels);
    before = wlfiOsReadCount;
    ASSERT_EQ(wlfReadDataOverRange(pack, 0, 0, 0, 1000, 0, 0, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(wlfiOsReadCount - before, 0u) << "the first parcels are still cached";
    // The whole file is more than the cache holds: a second whole pass reads
    // the parcels that were reused, and no more than one read per parcel.
    before = wlfiOsReadCount;
    ASSERT_EQ(wlfReadDataOverRange(pack, 0, 0, 0, 0xffffffffu, 0x7fffffff, 0, nullptr, nullptr, nullptr), 0);
    EXPECT_LE(wlfiOsReadCount - before, parcels);
    EXPECT_GE(wlfiParcelCacheCount(), 1024);
    wlfPackDestroy(pack);
    // Packs that each hold a different parcel after an instant read: with
    // every entry held, a further miss grows the cache past its limit.
    EXPECT_EQ(wlfiParcelCacheCount(), 1024);
    std::vector<WlfPackId> holders;
    for (size_t k = 0; k < parcels - 20; k++) {
        WlfPackId hp = wlfPackCreate();
        wlfAddSignalEventCB(hp, leaves[0], nullptr, 3, nullptr, nullptr);
        uint32_t at = (uint32_t)(800000.0 * (double)k / (double)parcels);
        ASSERT_EQ(wlfReadDataAtInstant(hp, at, 0, 0), 0) << k;
        holders.push_back(hp);
    }
    EXPECT_GT(wlfiParcelCacheCount(), 1024);
    for (WlfPackId hp : holders)
        wlfPackDestroy(hp);
    wlfFileClose(fp);
    // Reopened, every parcel is read again.
    fp = wlfFileOpen(path.c_str(), "c");
    pack = wlfPackCreate();
    leaves.clear();
    wlfdump::leaves(fp->top_region, &leaves);
    wlfAddSignalEventCB(pack, leaves[0], nullptr, 3, nullptr, nullptr);
    before = wlfiOsReadCount;
    ASSERT_EQ(wlfReadDataOverRange(pack, 0, 0, 0, 1000, 0, 0, nullptr, nullptr, nullptr), 0);
    EXPECT_GT(wlfiOsReadCount - before, 0u);
    wlfPackDestroy(pack);
}

// ------------------------------------------------- cut and damaged files

// Every copy of a small log cut short reads with a message (never whole)
// and never ends the process.
TEST_F(ReaderTest, CutCopiesGiveAMessage)
{
    size_t a = item(1, 1), b = item(2, 4);
    log_open();
    parcels_per_segment = 1;
    log_item(a, 2, WLF_OP_START);
    log_item(b, 0, WLF_OP_START);
    for (uint64_t i = 1; i <= 6000; i++) {
        set_time(i, 0);
        log_item(i % 2 ? a : b, i % 9, WLF_OP_CHANGE);
    }
    std::string f = close_and_read();
    ASSERT_GT(f.size(), 4 * 8192u);
    std::vector<size_t> cuts;
    // Every byte around the end of the header parcel and over the first
    // data records, a sample elsewhere, and the bytes around every parcel's
    // trailer.
    for (size_t cut = 0; cut < f.size(); cut += cut >= 8150 && cut < 8192 + 300 ? 1 : 97)
        cuts.push_back(cut);
    for (size_t k = 1; k * 8192 < f.size(); k++)
        for (size_t d : {0, 1, 8179, 8180, 8191})
            if (k * 8192 + d - 8192 < f.size())
                cuts.push_back(k * 8192 + d - 8192);
    for (size_t cut : cuts) {
        std::string p = write_copy(f.substr(0, cut));
        WlfFileId fp = wlfFileOpen(p.c_str(), "cut");
        if (!fp) {
            EXPECT_TRUE(wlfErrorNum() == 3 || wlfErrorNum() == 4) << cut << ": " << wlfErrorMsg();
            EXPECT_STRNE(wlfErrorMsg(), "") << cut;
            continue;
        }
        std::vector<wlfdump::Change> got;
        int rc = wlfdump::replay(fp, &got);
        EXPECT_NE(rc, 0) << "cut at " << cut << " read as whole";
        wlfFileClose(fp);
    }
}

// A log whose limits dropped segments, cut around every parcel boundary:
// where the independent checker finds the copy whole (only parcels nothing
// refers to were cut off) the reader reads it whole with the same changes;
// everywhere else the reader gives a message.
TEST_F(ReaderTest, CutsOfALogWithDroppedSegmentsAgreeWithTheChecker)
{
    log_open_options.wavtlim = "2000";
    parcels_per_segment = 4;
    std::vector<size_t> its;
    for (uint32_t n = 1; n <= 40; n++)
        its.push_back(item(n, n % 3 ? 1 : 4));
    log_open();
    for (size_t i : its)
        log_item(i, 1, WLF_OP_START);
    std::mt19937 rng(7);
    for (int i = 0; i < 100000; i++) {
        if (i % 7 == 0)
            set_time((uint64_t)i, 0);
        log_item(its[rng() % its.size()], rng() % 9, WLF_OP_CHANGE);
    }
    std::string f = close_and_read();
    ASSERT_TRUE(wlfcheck::check_closed(f).ok);
    WlfFileId fp = wlfFileOpen(path.c_str(), "whole");
    ASSERT_NE(fp, nullptr) << wlfErrorMsg();
    std::vector<wlfdump::Change> whole;
    ASSERT_EQ(wlfdump::replay(fp, &whole), 0) << wlfErrorMsg();
    std::string tree = wlfdump::tree(fp->top_region);
    wlfFileClose(fp);
    int whole_cuts = 0;
    for (size_t b = 8192; b <= f.size(); b += 8192)
        for (size_t cut : {b - 1, b, b + 1, b + 4000}) {
            if (cut >= f.size())
                continue;
            std::string part = f.substr(0, cut);
            bool ok = wlfcheck::check_closed(part).ok;
            std::string p = write_copy(part);
            WlfFileId c = wlfFileOpen(p.c_str(), "cut");
            int rc = c ? 0 : wlfErrorNum();
            std::vector<wlfdump::Change> got;
            if (c)
                rc = wlfdump::replay(c, &got);
            if (ok) {
                whole_cuts++;
                EXPECT_EQ(rc, 0) << "cut at " << cut << ": " << wlfErrorMsg();
                EXPECT_TRUE(got == whole) << "cut at " << cut;
                EXPECT_EQ(wlfdump::tree(c->top_region), tree);
            } else {
                EXPECT_NE(rc, 0) << "cut at " << cut << " read as whole";
                EXPECT_STRNE(wlfErrorMsg(), "");
            }
            if (c)
                wlfFileClose(c);
        }
    EXPECT_GT(whole_cuts, 0) << "no cut removed only unreferenced parcels";
}

// The checkpoint list: entries that repeat or go back are dropped; a search
// gives the newest entry strictly before the instant, or the oldest.
TEST(ReaderCheckpoints, AddAndFind)
{
    WlfFile f{};
    EXPECT_EQ(wlfiFileFindCheckpoint(&f, 5, 0), 8);
    EXPECT_STREQ(wlfErrorMsg(), "wlfiFileFindCheckpoint: WLF file has no data logged");
    struct In {
        int64_t t;
        int32_t d;
    };
    for (In e : {In{0, 0}, In{10, 0}, In{10, 2}, In{10, 2}, In{5, 0}, In{20, 0}})
        ASSERT_EQ(wlfiFileAddCheckpoint(&f, e.t, e.d, (uint32_t)(e.t + e.d), 8192 * (e.t + 1)), 0);
    int n = 0;
    for (WlfCheckpt *c = f.newest_checkpt; c; c = c->older)
        n++;
    EXPECT_EQ(n, 4);
    struct Row {
        int64_t t;
        int32_t d;
        int64_t want_t;
        int32_t want_d;
    };
    for (Row r : {Row{-5, 0, 0, 0}, Row{0, 0, 0, 0}, Row{10, 0, 0, 0}, Row{10, 1, 10, 0},
                  Row{10, 2, 10, 0}, Row{10, 3, 10, 2}, Row{15, 0, 10, 2}, Row{99, 0, 20, 0},
                  Row{1, 0, 0, 0}}) {
        ASSERT_EQ(wlfiFileFindCheckpoint(&f, r.t, r.d), 0);
        EXPECT_EQ(f.current_checkpt->time, r.want_t) << r.t << "." << r.d;
        EXPECT_EQ(f.current_checkpt->delta, r.want_d) << r.t << "." << r.d;
    }
    for (WlfCheckpt *c = f.newest_checkpt; c;) {
        WlfCheckpt *o = c->older;
        wlfiFree(c);
        c = o;
    }
}

// Damage at known places: each gives its code and message.
TEST_F(ReaderTest, CorruptionTable)
{
    std::string f = worked_example();
    // Where the symbol section starts and what is in the data parcel.
    const size_t sym = 60, data = 8192;
    struct Row {
        const char *what;
        size_t at;
        std::string bytes;
        bool at_open;      // the open fails, else the replay
        int code;
        const char *message_start;
    };
    std::string corrupt = "WLF file " + dir.str() + "/copy.wlf is corrupt.\nCannot read symbol information: ";
    std::string cutmsg = "WLF file " + dir.str() + "/copy.wlf is cut short";
    std::vector<Row> rows = {
        {"bad magic", 0, "\x11", true, 4, "wlfiFileOpen: Bad magic number in  "},
        {"first symbol byte", sym, "\x07", true, 3, "bad region name"},
        {"resolution", 4, std::string("\0\0\0\x40", 4), true, 3, "bad time resolution"},
        {"signal count", 24, "\x7f\xff\xff\xff", true, 3, "type or signal count past the file's size"},
        {"checkpoint offset sign", 28, "\x80", true, 3, "bad checkpoint offset"},
        {"checkpoint past the end", 28, std::string("\0\0\0\x01", 4), true, 4, " is cut short"},
        // A skip to a continuation with a high word that makes it negative.
        {"continuation high word", data + 45, std::string("\x19") + std::string(8138, '\0') + "\x80",
         false, 3, "bad continuation offset"},
        // A skip whose continuation is the parcel itself: a cycle.
        {"continuation cycle", data + 45,
         std::string("\x19") + std::string(8134, '\0') + std::string("\0\0\0\x01\0\0\0\0\0\0\x20\x00", 12),
         false, 3, "bad continuation offset"},
        {"opcode 31", data + 45, "\x1f", false, 27, "bad value record"},
        // The integer's 4-byte change aimed at the std_logic: wider than its piece.
        {"payload wider than the piece", data + 27, std::string("\0\x01", 2), false, 27, "bad value record"},
        // An archive number without a watcher (255 of 300) is skipped.
        {"unwatched archive", data + 22, "\xff", false, 0, ""},
        // Zero records up to a 4-byte record at 8177 that would end at 8180.
        {"record across 8180", data + 45, std::string(8132, '\0') + std::string("\x05\0\0", 3), false,
         27, "bad value record"},
        // The data parcel's stream word 0: read again at every load, still read.
        {"stream word 0", data + 8180, std::string(4, '\0'), false, 0, ""},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        std::string g = f;
        g.replace(r.at, r.bytes.size(), r.bytes);
        std::string p = write_copy(g);
        WlfFileId fp = wlfFileOpen(p.c_str(), "c");
        if (r.at_open) {
            EXPECT_EQ(fp, nullptr);
            EXPECT_EQ(wlfErrorNum(), r.code);
            std::string m = wlfErrorMsg();
            if (r.code == 3)
                EXPECT_EQ(m, corrupt + r.message_start);
            else
                EXPECT_NE(m.find(r.message_start), std::string::npos) << m;
            continue;
        }
        ASSERT_NE(fp, nullptr) << wlfErrorMsg();
        std::vector<wlfdump::Change> got;
        int rc = wlfdump::replay(fp, &got);
        EXPECT_EQ(rc, r.code) << wlfErrorMsg();
        if (r.code) {
            EXPECT_NE(std::string(wlfErrorMsg()).find(r.message_start), std::string::npos);
        }
        wlfFileClose(fp);
    }
}

// A symbol section whose type number, archive number or string length does
// not fit fails the open with code 3; region nesting is bounded.
TEST_F(ReaderTest, SymbolSectionDamage)
{
    std::string f = worked_example();
    // The root region: 08, name "" (00), kind 0b; then the architecture
    // region 08 03 "top" 01 ... Find the first signal record (tag 0a).
    size_t sig = f.find(std::string("\x0a\x00\x00\x00\x01\x02s1", 8), 60);
    ASSERT_NE(sig, std::string::npos);
    struct Row {
        const char *what;
        size_t at;
        std::string bytes;
        const char *message;
    };
    std::vector<Row> rows = {
        {"archive above the count", sig + 1, std::string("\0\0\x01\x2d", 4), "archive number above the signal count"},
        {"count does not fit", sig + 8, std::string("\0\0\0\x05", 4), "archive count does not fit the signal's type"},
        {"type number", sig + 12, std::string("\0\0\0\x09", 4), "type number out of range"},
        {"string length", sig + 5, std::string("\xff\x1a\x1a\x1a\x1a", 5), "a string is longer than the file"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        std::string g = f;
        g.replace(r.at, r.bytes.size(), r.bytes);
        std::string p = write_copy(g);
        EXPECT_EQ(wlfFileOpen(p.c_str(), "c"), nullptr);
        EXPECT_EQ(wlfErrorNum(), 3);
        EXPECT_EQ(wlfErrorMsg(), "WLF file " + p + " is corrupt.\nCannot read symbol information: " + r.message);
    }
    // An unknown tag byte where the first signal's tag stood: a record of
    // one byte, so the signal's bytes are read as more of them and the
    // loader goes on at the next record; the open succeeds without it.
    {
        std::string g = f;
        g[sig] = 0x0f;
        std::string p = write_copy(g);
        WlfFileId fp = wlfFileOpen(p.c_str(), "c");
        ASSERT_NE(fp, nullptr) << wlfErrorMsg();
        EXPECT_EQ(wlfdump::tree(fp->top_region), "1000 \n  1010 top\n    1100 s300 archives=300\n  20 vl\n");
        wlfFileClose(fp);
    }
    // Regions nested beyond the limit: a section of 1000 opening tags.
    std::string g = f.substr(0, 60);
    for (int i = 0; i < 1000; i++)
        g += std::string("\x08\x01x\x04", 4);
    g.resize(2 * 8192, '\0');
    std::string p = write_copy(g);
    EXPECT_EQ(wlfFileOpen(p.c_str(), "c"), nullptr);
    EXPECT_EQ(wlfErrorNum(), 3);
    EXPECT_NE(std::string(wlfErrorMsg()).find("regions nested too deeply"), std::string::npos);
}

TEST_F(ReaderTest, ShortFilesAndCutHeaders)
{
    std::string f = worked_example();
    struct Row {
        size_t size;
        int code;
        const char *contains;
    };
    for (Row r : {Row{0, 4, "Bad size  "}, Row{100, 4, "Bad size  "}, Row{8191, 4, "Bad size  "}}) {
        std::string p = write_copy(f.substr(0, r.size));
        EXPECT_EQ(wlfFileOpen(p.c_str(), "c"), nullptr);
        EXPECT_EQ(wlfErrorNum(), r.code);
        EXPECT_EQ(wlfErrorMsg(), std::string("wlfiFileOpen: Bad size  ") + p);
    }
    // A data parcel cut short: its records are delivered, then the read
    // fails with 4 naming the file as cut.
    std::string p = write_copy(f.substr(0, 8192 + 40));
    WlfFileId fp = wlfFileOpen(p.c_str(), "c");
    ASSERT_NE(fp, nullptr) << wlfErrorMsg();
    std::vector<wlfdump::Change> got;
    EXPECT_EQ(wlfdump::replay(fp, &got), 4);
    EXPECT_NE(std::string(wlfErrorMsg()).find(p + " is cut short"), std::string::npos);
    ASSERT_GE(got.size(), 4u);
    std::vector<wlfdump::Change> want = as_changes(given);
    want.resize(4);
    got.resize(4);
    EXPECT_EQ(wlfdump::format(got), wlfdump::format(want));
}

// Sparse logs whose data parcel lies past 2 GiB and past 4 GiB: 64-bit
// offsets all the way.
TEST_F(ReaderTest, DataParcelPastFourGiB)
{
    std::string f = worked_example();
    // Past 2 GiB the low word has its sign bit; past 4 GiB the high word is set.
    for (int64_t far : {((int64_t)1 << 31) + 8192 * 3, ((int64_t)1 << 32) + 8192 * 3}) {
        SCOPED_TRACE(far);
        std::string head = f.substr(0, 8192);
        // The checkpoint entry at 28 points at the far parcel.
        put32(head, 28, (uint32_t)(far >> 32));
        put32(head, 32, (uint32_t)far);
        std::string p = dir.str() + "/sparse.wlf";
        spit(p, head);
        FILE *o = fopen(p.c_str(), "r+b");
        ASSERT_NE(o, nullptr);
        ASSERT_EQ(fseeko64(o, far, SEEK_SET), 0);
        std::string dp = f.substr(8192, 8192);
        ASSERT_EQ(fwrite(dp.data(), 1, dp.size(), o), dp.size());
        fclose(o);
        WlfFileId fp = wlfFileOpen(p.c_str(), "far");
        ASSERT_NE(fp, nullptr) << wlfErrorMsg();
        EXPECT_EQ(fp->newest_checkpt->offset, far);
        std::vector<wlfdump::Change> got;
        EXPECT_EQ(wlfdump::replay(fp, &got), 0) << wlfErrorMsg();
        EXPECT_EQ(wlfdump::format(without_final_ends(got, given.size())),
                  wlfdump::format(as_changes(given)));
        wlfFileClose(fp);
        unlink(p.c_str());
    }
}

// ------------------------------------------------------------ callbacks

struct Seen {
    std::string log;
    WlfPackId pack;
};

int rec_cb(void *d, int reason)
{
    Seen *s = (Seen *)d;
    WlfTime64 t;
    int dl;
    wlfPackTime(s->pack, &t);
    wlfPackDelta(s->pack, &dl);
    s->log += "cb " + std::to_string(t) + "." + std::to_string(dl) + " " + wlfCallbackReasonToString(reason) + "\n";
    return 0;
}
int rec_time(void *d, uint32_t lo, int32_t hi, int delta)
{
    ((Seen *)d)->log += "time " + std::to_string((int64_t)((uint64_t)(uint32_t)hi << 32 | lo)) + "." +
                        std::to_string(delta) + "\n";
    return 0;
}
int rec_wake(void *d, uint32_t lo, int32_t, int delta)
{
    ((Seen *)d)->log += "wake " + std::to_string(lo) + "." + std::to_string(delta) + "\n";
    return 0;
}

// Requests 0, 1 and 2 over three changes in one delta and changes over
// deltas; request 3's value record; a relative wakeup; a reversed range; an all-ones end.
TEST_F(ReaderTest, CallbackSequencesOfTheRequests)
{
    size_t a = item(1, 1);
    log_open();
    log_item(a, 2, WLF_OP_START);
    set_time(10, 0);
    log_item(a, 3, WLF_OP_CHANGE);
    log_item(a, 2, WLF_OP_CHANGE);
    log_item(a, 3, WLF_OP_CHANGE);
    set_time(10, 1);
    log_item(a, 2, WLF_OP_CHANGE);
    set_time(20, 0);
    log_item(a, 3, WLF_OP_CHANGE);
    set_time(100, 0);
    close_and_read();
    WlfFileId fp = wlfFileOpen(path.c_str(), "cb");
    ASSERT_NE(fp, nullptr);
    std::vector<WlfSymbol *> lv;
    wlfdump::leaves(fp->top_region, &lv);
    ASSERT_EQ(lv.size(), 1u);
    struct Row {
        int request;
        const char *log;
    };
    for (Row r : {Row{0, "cb 0.0 WLF_STARTLOG\ncb 10.0 WLF_EVENT\ncb 10.0 WLF_EVENT\ncb 10.0 WLF_EVENT\n"
                         "cb 10.1 WLF_EVENT\ncb 20.0 WLF_EVENT\ncb 100.0 WLF_ENDLOG\n"},
                  Row{1, "cb 0.0 WLF_STARTLOG\ncb 10.0 WLF_EVENT\ncb 10.1 WLF_EVENT\ncb 20.0 WLF_EVENT\n"
                         "cb 100.0 WLF_ENDLOG\n"},
                  Row{2, "cb 0.0 WLF_STARTLOG\ncb 10.1 WLF_EVENT\ncb 20.0 WLF_EVENT\ncb 100.0 WLF_ENDLOG\n"}}) {
        SCOPED_TRACE(r.request);
        Seen s{"", wlfPackCreate()};
        WlfValueId v = wlfValueCreate(lv[0]);
        ASSERT_EQ(wlfAddSignalEventCB(s.pack, lv[0], v, r.request, rec_cb, &s), 0);
        // The same registration with the same value record adds nothing.
        ASSERT_EQ(wlfAddSignalEventCB(s.pack, lv[0], v, r.request, rec_cb, &s), 0);
        ASSERT_EQ(wlfReadDataOverRange(s.pack, 0, 0, 0, 0xffffffffu, 0x7fffffff, 0, nullptr, nullptr, nullptr), 0);
        EXPECT_EQ(s.log, r.log);
        wlfPackDestroy(s.pack);
        wlfValueDestroy(v);
    }
    // Request 3 calls nothing: the value record follows the reads alone.
    {
        WlfPackId pack = wlfPackCreate();
        WlfValueId v = wlfValueCreate(lv[0]);
        ASSERT_EQ(wlfAddSignalEventCB(pack, lv[0], v, 3, rec_cb, nullptr), 0);
        struct At {
            uint32_t time;
            int delta;
            unsigned char value;
        };
        for (At at : {At{5, 0, 2}, At{10, 0, 3}, At{10, 1, 2}, At{20, 0, 3}}) {
            SCOPED_TRACE(std::to_string(at.time) + "." + std::to_string(at.delta));
            ASSERT_EQ(wlfReadDataAtInstant(pack, at.time, 0, at.delta), 0);
            EXPECT_EQ(*(const unsigned char *)wlfValueBuffer(v), at.value);
        }
        ASSERT_EQ(wlfReadDataOverRange(pack, 0, 0, 0, 15, 0, 0, nullptr, nullptr, nullptr), 0);
        EXPECT_EQ(*(const unsigned char *)wlfValueBuffer(v), 2);
        wlfPackDestroy(pack);
        wlfValueDestroy(v);
    }
    Seen s{"", wlfPackCreate()};
    ASSERT_EQ(wlfAddSignalEventCB(s.pack, lv[0], nullptr, 5, rec_cb, &s), 13);
    EXPECT_STREQ(wlfErrorMsg(), "wlfAddSignalEventCB: Illegal callback request type 5");
    EXPECT_EQ(wlfReadDataOverRange(s.pack, 100, 0, 0, 50, 0, 0, nullptr, nullptr, nullptr), 24);
    EXPECT_STREQ(wlfErrorMsg(), "wlfReadDataOverRange: time range is negative or null.");
    // A relative wakeup at 10 from 10: fires at 20, after all its deltas.
    ASSERT_EQ(wlfAddSignalEventCB(s.pack, lv[0], nullptr, 0, rec_cb, &s), 0);
    ASSERT_EQ(wlfReadDataAtInstant(s.pack, 10, 0, 0x7fffffff), 0);
    s.log.clear();
    ASSERT_EQ(wlfAddWakeupCB(s.pack, 10, 0, 1, rec_wake, &s), 0);
    EXPECT_EQ(wlfAddWakeupCB(s.pack, 10, 0, 1, rec_wake, &s), 7);
    ASSERT_EQ(wlfReadDataOverRange(s.pack, 15, 0, 0, 50, 0, 0, rec_time, nullptr, &s), 0);
    // The wakeup is queued after every delta of 20 and delivered when the
    // time step ends, before the time callbacks.
    EXPECT_EQ(s.log, "cb 15.0 WLF_STARTLOG\ntime 15.0\ncb 20.0 WLF_EVENT\nwake 20.0\ntime 20.0\n"
                     "cb 50.0 WLF_ENDLOG\n");
    // An all-ones end decodes nothing.
    s.log.clear();
    wlfPackReset(s.pack);
    ASSERT_EQ(wlfAddSignalEventCB(s.pack, lv[0], nullptr, 0, rec_cb, &s), 0);
    ASSERT_EQ(wlfReadDataOverRange(s.pack, 10, 0, 0, 0xffffffffu, -1, 0, nullptr, nullptr, nullptr), 0);
    // The pack then stands at the end marker's time.
    EXPECT_EQ(s.log, "cb 10.0 WLF_STARTLOG\ncb -1.0 WLF_ENDLOG\n");
    // The instant (10, 0x7fffffff) has every delta of 10 applied.
    s.log.clear();
    ASSERT_EQ(wlfReadDataAtInstant(s.pack, 10, 0, 0x7fffffff), 0);
    EXPECT_EQ(s.log, "cb 10.2147483647 WLF_STARTINSTANT\n");
    wlfPackDestroy(s.pack);
    wlfFileClose(fp);
}

// Two logs read by one pack interleave by time; a log closed under a
// pack that reads it lives until the pack goes.
TEST_F(ReaderTest, TwoLogsInOnePackAndCloseUnderAPack)
{
    size_t a = item(1, 1);
    log_open();
    log_item(a, 2, WLF_OP_START);
    set_time(10, 0);
    log_item(a, 3, WLF_OP_CHANGE);
    set_time(30, 0);
    log_item(a, 2, WLF_OP_CHANGE);
    std::string one = close_and_read();
    std::string p1 = write_copy(one, "one.wlf");
    // The second log: same shape, shifted times.
    items.clear();
    given.clear();
    log_file = nullptr;
    log_last_time = {0, 0};
    log_last_delta = 0;
    now = {0, 0};
    log_types_reset();
    items.push_back({1, log_item_shape(1, 1), 0, true});
    log_open();
    log_item(0, 3, WLF_OP_START);
    set_time(20, 0);
    log_item(0, 2, WLF_OP_CHANGE);
    set_time(40, 0);
    log_item(0, 3, WLF_OP_CHANGE);
    std::string two = close_and_read();
    std::string p2 = write_copy(two, "two.wlf");
    WlfFileId f1 = wlfFileOpen(p1.c_str(), "one"), f2 = wlfFileOpen(p2.c_str(), "two");
    ASSERT_NE(f1, nullptr);
    ASSERT_NE(f2, nullptr);
    Seen s1{"1 ", nullptr}, s2{"2 ", nullptr};
    WlfPackId pack = wlfPackCreate();
    s1.pack = s2.pack = pack;
    std::vector<WlfSymbol *> l1, l2;
    wlfdump::leaves(f1->top_region, &l1);
    wlfdump::leaves(f2->top_region, &l2);
    std::string log;
    struct Tag {
        std::string *log;
        const char *name;
        WlfPackId pack;
    } t1{&log, "one", pack}, t2{&log, "two", pack};
    auto cb = [](void *d, int reason) -> int {
        Tag *t = (Tag *)d;
        WlfTime64 tm;
        wlfPackTime(t->pack, &tm);
        *t->log += std::string(t->name) + "@" + std::to_string(tm) + ":" + std::to_string(reason) + " ";
        return 0;
    };
    ASSERT_EQ(wlfAddSignalEventCB(pack, l1[0], nullptr, 0, cb, &t1), 0);
    ASSERT_EQ(wlfAddSignalEventCB(pack, l2[0], nullptr, 0, cb, &t2), 0);
    ASSERT_EQ(wlfReadDataOverRange(pack, 0, 0, 0, 100, 0, 0, nullptr, nullptr, nullptr), 0);
    // Heads are walked newest first; each log ends at its own end time.
    EXPECT_EQ(log, "two@0:1 one@0:1 one@10:4 two@20:4 one@30:4 one@30:2 two@40:4 two@40:2 ");
    // Closed under the pack: still readable, freed with the pack.
    EXPECT_EQ(wlfFileClose(f1), 0);
    EXPECT_EQ(wlfFileGetOpenCount(), 2);
    log.clear();
    ASSERT_EQ(wlfReadDataAtInstant(pack, 15, 0, 0), 0);
    EXPECT_NE(log.find("one@15:16"), std::string::npos) << log;
    wlfPackDestroy(pack);
    EXPECT_EQ(wlfFileGetOpenCount(), 1);
    wlfFileClose(f2);
}

// A failed internal check prints the fatal message and exits 2.
TEST(ReaderFatal, InternalAssertionExitsWithTwo)
{
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        int n;
        wlfFileNumSigs(nullptr, &n);
        _exit(0);
    }
    close(fds[1]);
    std::string out;
    char buf[256];
    ssize_t k;
    while ((k = read(fds[0], buf, sizeof buf)) > 0)
        out.append(buf, (size_t)k);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(out.rfind("\nFatal WLF Error (2): ", 0), 0u) << out;
    EXPECT_NE(out.find("wlfImp("), std::string::npos);
    EXPECT_NE(out.find(") Internal assertion: fp!=NULL\n"), std::string::npos) << out;
}

// The shared library exports exactly the built rows of the export table.
TEST(ReaderExports, SharedLibraryMatchesTheTable)
{
    std::ifstream tbl(TVR_SOURCE_DIR "/src/tkgui/wlf/wlf_exports.tbl");
    std::set<std::string> built;
    int rows = 0, functions = 0;
    std::string line;
    while (std::getline(tbl, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream ls(line);
        std::string name, kind, state;
        ls >> name >> kind >> state;
        rows++;
        functions += kind == "function";
        if (state == "built")
            built.insert(name);
    }
    // With wlfRegisterExprInput, the registration the shell calls.
    EXPECT_EQ(rows, 198);
    EXPECT_EQ(functions, 122);
    std::string cmd = "nm -D --defined-only " LIBNARV " | awk '{print $3}'";
    FILE *p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::set<std::string> exported;
    char name[256];
    while (fscanf(p, "%255s", name) == 1)
        exported.insert(name);
    pclose(p);
    EXPECT_EQ(exported, built);
}

}  // namespace

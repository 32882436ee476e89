// The profile's attribution, views and reports over synthetic sample
// blocks, with fake naming routines: functions f, g, h, r of a fake kernel
// or user module, dispatcher actions, and design code whose lines are
// 16-byte steps of one file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "kernel/commands/profile_attribution.h"
#include "kernel/commands/profile_command.h"
#include "kernel/commands/profiler_sampling.h"
#include "kernel/commands/symbol_lookup.h"

namespace {

constexpr uint32_t ACT = 0x1000;      // actions: 0x1000.., one per 0x100
constexpr uint32_t FN = 0x10000;      // functions f g h r: 0x10000.., 0x100 each
constexpr uint32_t DESIGN = 0x50000;  // design code: line = (a - DESIGN) / 16
constexpr uint32_t OBJ = 0x90000;     // objects

int fake_module_type = MODULE_KERNEL;

int fake_is_action(uintptr_t a) { return a >= ACT && a < ACT + 0x1000; }
const char *fake_action_name(uintptr_t a)
{
    static char name[32];
    snprintf(name, sizeof name, "act%lu", (unsigned long)((a - ACT) / 0x100));
    return name;
}
int fake_symbol(uintptr_t a, const char **name, uintptr_t *start, int *type)
{
    static const char *const names[] = {"f", "g", "h", "r"};
    *type = fake_module_type;
    if (a < FN || a >= FN + 0x400 || profile_image_stripped) {
        *name = nullptr;
        *start = 0;
        return -1;
    }
    *name = names[(a - FN) / 0x100];
    *start = FN + (a - FN) / 0x100 * 0x100;
    return 0;
}
int fake_line(uintptr_t a, const char **file, int *line)
{
    if (a < DESIGN || a >= DESIGN + 0x10000)
        return 0;
    *file = "d.vhd";
    *line = (int)((a - DESIGN) / 16);
    return 1;
}
// Statements are 64 bytes (four lines).
int fake_statement(uintptr_t a, uintptr_t *start, uintptr_t *last)
{
    if (a < DESIGN || a >= DESIGN + 0x10000)
        return 0;
    *start = a - (a - DESIGN) % 64;
    *last = *start + 63;
    return 1;
}
int fake_process(void *p, int primitive, const char **file, int *line)
{
    if ((uintptr_t)p == OBJ + 0x10)
        return 0;
    *file = primitive ? "udp.v" : "proc.vhd";
    *line = (int)((uintptr_t)p - OBJ);
    return 1;
}
const char *fake_signal(void *) { return "/top/s"; }

using sample = std::vector<std::pair<uint32_t, int>>;   // outermost first

// Files the samples into blocks as the sampler does and attributes them.
void attribute(const std::vector<sample> &samples)
{
    profile_sample_block *first = nullptr, *last = nullptr;
    auto fresh = [] {
        auto *b = static_cast<profile_sample_block *>(calloc(1, sizeof(profile_sample_block)));
        b->free = PROFILE_BLOCK_ENTRIES;
        b->entry_cursor = b->entries;
        b->kind_cursor = b->kinds;
        return b;
    };
    first = last = fresh();
    for (const sample &s : samples) {
        int need = (int)s.size() + 1;
        if (last->free < need) {
            if (last->free >= 1) {
                *last->entry_cursor = 0;
                *last->kind_cursor = 0;
            }
            last->next = fresh();
            last = last->next;
        }
        for (auto [v, k] : s) {
            *last->entry_cursor++ = v;
            *last->kind_cursor++ = (uint8_t)k;
        }
        *last->entry_cursor++ = 0;
        *last->kind_cursor++ = 0;
        last->free -= need;
    }
    profile_first_block = first;
    profile_last_block = last;
    profile_attribute_samples();
}

sample code(std::initializer_list<uint32_t> addresses)
{
    sample s;
    for (uint32_t a : addresses)
        s.push_back({a, PK_CODE});
    return s;
}

class ProfileAttributionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static Tcl_Interp *tcl = Tcl_CreateInterp();   // Tcl's objects need it set up
        (void)tcl;
        profile_naming_hooks = {fake_is_action, fake_action_name, fake_symbol, fake_line,
                                fake_statement, fake_process,     fake_signal};
        fake_module_type = MODULE_KERNEL;
        profile_image_stripped = 0;
        keep_unknown = 0;
        collapse_sections = 0;
        raw_data = 0;
        profiler_reset();
    }
    void TearDown() override
    {
        profiler_reset();
        profile_naming_hooks_default();
        profile_image_stripped = keep_unknown = collapse_sections = raw_data = 0;
    }
    static const profile_node *child(const profile_node *n, const char *name)
    {
        for (const profile_node *c = n->first_child; c; c = c->next_sibling)
            if (strcmp(c->entry->name->text, name) == 0)
                return c;
        return nullptr;
    }
    static std::string children(const profile_node *n)
    {
        std::string s;
        for (const profile_node *c = n->first_child; c; c = c->next_sibling)
            s += std::string(s.empty() ? "" : " ") + c->entry->name->text;
        return s;
    }
    static std::string text(Tcl_Obj *list)
    {
        Tcl_IncrRefCount(list);
        std::string s = Tcl_GetString(list);
        Tcl_DecrRefCount(list);
        return s;
    }
    // A report written to a temporary file, read back without its dated line.
    static std::string report(int ranked, int cutoff)
    {
        Tcl_Interp *interp = Tcl_CreateInterp();
        FILE *f = tmpfile();
        Tcl_Obj *list = ranked ? profile_build_ranked(cutoff) : profile_build_hierarchical(cutoff);
        Tcl_IncrRefCount(list);
        int rc = ranked ? profile_report_ranked(interp, list, f, "x", cutoff)
                        : profile_report_hierarchical(interp, list, f, "x", cutoff);
        Tcl_DecrRefCount(list);
        EXPECT_EQ(rc, TCL_OK);
        rewind(f);
        std::string out;
        char line[1024];
        while (fgets(line, sizeof line, f))
            if (!strstr(line, " profile generated "))
                out += line;
        fclose(f);
        Tcl_DeleteInterp(interp);
        return out;
    }
};

TEST_F(ProfileAttributionTest, SamplesFoldIntoOneTreeCountingUnderAndIn)
{
    // act0 -> f -> g (twice), act0 -> f (once), act1 -> d.vhd:3 (once).
    attribute({code({ACT, FN + 8, FN + 0x110}), code({ACT + 4, FN + 8, FN + 0x120}), code({ACT, FN + 0x10}),
               code({ACT + 0x100, DESIGN + 48})});
    EXPECT_EQ(profile_attributed_samples(), 4u);
    EXPECT_EQ(profile_total_samples(), 4u);
    EXPECT_EQ(profile_sample_count.load(), 0u);
    EXPECT_EQ(profile_first_block, nullptr);
    const profile_node *a0 = child(&profile_root, "act0");
    ASSERT_NE(a0, nullptr);
    EXPECT_EQ(a0->under, 3u);
    EXPECT_EQ(a0->in, 0u);
    EXPECT_EQ(a0->depth, 1u);
    const profile_node *f = child(a0, "f");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->under, 3u);
    EXPECT_EQ(f->in, 1u);
    const profile_node *g = child(f, "g");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->under, 2u);
    EXPECT_EQ(g->in, 2u);
    EXPECT_EQ(g->depth, 3u);
    ASSERT_NE(child(child(&profile_root, "act1"), "d.vhd:3"), nullptr);
}

TEST_F(ProfileAttributionTest, SiblingsAreOrderedByTheirCallSiteInTheParent)
{
    // In f, h is called at f+0x40 and g at f+0x20: g comes first although
    // h was seen first; a later smaller call site of h moves it ahead.
    attribute({code({ACT, FN + 0x40, FN + 0x210}), code({ACT, FN + 0x20, FN + 0x110})});
    const profile_node *f = child(child(&profile_root, "act0"), "f");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(children(f), "g h");
    EXPECT_EQ(f->child_count, 2u);
    attribute({code({ACT, FN + 0x10, FN + 0x210})});
    EXPECT_EQ(children(f), "h g");
    EXPECT_EQ(f->child_count, 2u);
}

TEST_F(ProfileAttributionTest, RankedViewCountsRecursionOnceUnderAndEveryIn)
{
    // r calls itself: act0 -> r -> r -> r (in 1) and act0 -> r (in 1).
    attribute({code({ACT, FN + 0x310, FN + 0x320, FN + 0x330}), code({ACT, FN + 0x310})});
    raw_data = 1;
    std::string ranked = text(profile_build_ranked(0));
    EXPECT_NE(ranked.find("{r 2 2}"), std::string::npos) << ranked;
    EXPECT_NE(ranked.find("{act0 2 0}"), std::string::npos) << ranked;
    raw_data = 0;
    ranked = text(profile_build_ranked(0));
    EXPECT_EQ(ranked, "{r 100 100} {act0 100 0}");
}

TEST_F(ProfileAttributionTest, CollapsedSectionsShareOneEntryPerStatement)
{
    collapse_sections = 1;
    // Two addresses of the statement of lines 4-7 and one of the next.
    attribute({code({ACT, DESIGN + 68}), code({ACT, DESIGN + 104}), code({ACT, DESIGN + 134})});
    const profile_node *a0 = child(&profile_root, "act0");
    ASSERT_NE(a0, nullptr);
    EXPECT_EQ(children(a0), "d.vhd:4-7 d.vhd:8-11");
    ASSERT_NE(child(a0, "d.vhd:4-7"), nullptr);
    EXPECT_EQ(child(a0, "d.vhd:4-7")->in, 2u);
    EXPECT_EQ(profile_table_entries(0), 3u);   // act0 and two statements
}

TEST_F(ProfileAttributionTest, StrippedKernelDropsUnknownEntriesAndDiscardsKernelOnlySamples)
{
    profile_image_stripped = 1;
    // A kernel-only sample is discarded; a design sample keeps its line only.
    attribute({code({ACT, FN + 8, FN + 0x110}), code({ACT, FN + 8, DESIGN + 32})});
    EXPECT_EQ(profile_discarded_samples, 1u);
    EXPECT_EQ(profile_attributed_samples(), 1u);
    EXPECT_EQ(profile_total_samples(), 2u);
    EXPECT_EQ(children(&profile_root), "d.vhd:2");
    // keep_unknown keeps the unnamed kernel entries under their markers.
    profiler_reset();
    keep_unknown = 1;
    attribute({code({ACT, FN + 8})});
    EXPECT_EQ(profile_discarded_samples, 0u);
    EXPECT_EQ(children(&profile_root), "act0");
    EXPECT_EQ(children(child(&profile_root, "act0")), "<unknown (@0x10008)>");
    // A user module's function is user code even while unknown entries drop.
    profiler_reset();
    keep_unknown = 0;
    profile_image_stripped = 0;
    fake_module_type = MODULE_USER;
    attribute({code({ACT, FN + 8})});
    profile_image_stripped = 1;
    EXPECT_EQ(profile_discarded_samples, 0u);
}

TEST_F(ProfileAttributionTest, ObjectsAreNamedByKind)
{
    int unknown = 0, user = 0;
    char buf[PROFILE_NAME_SIZE];
    struct {
        uintptr_t key;
        int kind;
        const char *name;
        int unknown;
    } cases[] = {
        {OBJ + 7, PK_PROCESS, "proc.vhd:7", 0},
        {OBJ + 9, PK_PRIMITIVE, "udp.v:9", 0},
        {OBJ + 0x10, PK_PROCESS, "<unknown process (@0x90010)>", 1},
        {OBJ + 0x10, PK_PRIMITIVE, "<unknown primitive (@0x90010)>", 1},
        {OBJ, PK_SIGNAL, "/top/s", 0},
        {ACT + 0x204, PK_CODE, "act2", 0},
        {FN + 0x104, PK_CODE, "g", 0},
        {DESIGN + 0x100, PK_CODE, "d.vhd:16", 0},
        {0x7777, PK_CODE, "<unknown (@0x7777)>", 1},
    };
    for (auto &c : cases) {
        EXPECT_STREQ(profile_entry_name(c.key, c.kind, buf, &unknown, &user), c.name);
        EXPECT_EQ(unknown, c.unknown) << c.name;
    }
    // Names are cut at the buffer's size.
    profile_naming_hooks.signal_name = [](void *) -> const char * {
        static std::string long_name(900, 's');
        return long_name.c_str();
    };
    EXPECT_EQ(strlen(profile_entry_name(OBJ, PK_SIGNAL, buf, &unknown, &user)), 519u);
}

TEST_F(ProfileAttributionTest, TablesGrowThroughTheirSizesAndResetToTheFirst)
{
    EXPECT_EQ(profile_table_size(0), 0u);
    // 2 * 8009 + 1 distinct keys make the pc table grow once; 2 * 32003 + 1 twice.
    std::vector<sample> samples;
    for (uint32_t i = 0; i < 2 * 8009 + 1; i++)
        samples.push_back(code({DESIGN + 0x100000 + i}));
    attribute(samples);
    EXPECT_EQ(profile_table_entries(0), 2u * 8009 + 1);
    EXPECT_EQ(profile_table_entries(1), 2u * 8009 + 1);
    EXPECT_EQ(profile_table_entries(2), 2u * 8009 + 1);
    EXPECT_EQ(profile_table_size(0), 32003u);
    EXPECT_EQ(profile_table_size(1), 32003u);   // one name per key
    EXPECT_EQ(profile_table_size(2), 32003u);   // one node per name
    samples.clear();
    for (uint32_t i = 0; i < 2 * 32003 + 1 - (2 * 8009 + 1); i++)
        samples.push_back(code({DESIGN + 0x200000 + i}));
    attribute(samples);
    EXPECT_EQ(profile_table_size(0), 128021u);
    EXPECT_EQ(profile_table_entries(0), 2u * 32003 + 1);
    EXPECT_EQ(profile_root.child_count, 2u * 32003 + 1);
    EXPECT_EQ(profile_attributed_samples(), 2u * 32003 + 1);
    profiler_reset();
    EXPECT_EQ(profile_table_size(0), 0u);
    attribute({code({ACT})});
    EXPECT_EQ(profile_table_size(0), 8009u);
    EXPECT_EQ(profile_attributed_samples(), 1u);
}

TEST_F(ProfileAttributionTest, NameHashIsTheElfHashOverSignedBytes)
{
    EXPECT_EQ(profile_name_hash(""), 0u);
    EXPECT_EQ(profile_name_hash("a"), 0x61u);
    EXPECT_EQ(profile_name_hash("ab"), 0x672u);
    // The published value of the ELF hash for "printf" (bits folded back).
    EXPECT_EQ(profile_name_hash("printf"), 0x077905A6u);
    // A byte above 127 counts as negative: -1 fills the word, then folds.
    EXPECT_EQ(profile_name_hash("\xff"), 0x0FFFFF0Fu);
}

TEST_F(ProfileAttributionTest, ViewsFollowTheTreeWithPercentagesCutoffsAndRawCounts)
{
    // 10 samples: act0 -> f (in 6), act0 -> f -> g (in 3), act1 (in 1).
    std::vector<sample> s;
    for (int i = 0; i < 6; i++)
        s.push_back(code({ACT, FN + 8}));
    for (int i = 0; i < 3; i++)
        s.push_back(code({ACT, FN + 8, FN + 0x108}));
    s.push_back(code({ACT + 0x100}));
    attribute(s);
    EXPECT_EQ(text(profile_build_hierarchical(0)), "{act0 90 0 ... 1 {f 90 60 100 2 {g 30 30 33 3}}} {act1 10 10 ... 1}");
    EXPECT_EQ(text(profile_build_hierarchical(31)), "{act0 90 0 ... 1 {f 90 60 100 2}}");
    EXPECT_EQ(text(profile_build_hierarchical(100)), "");
    EXPECT_EQ(text(profile_build_ranked(0)), "{f 90 60} {g 30 30} {act1 10 10} {act0 90 0}");
    // The cutoff of the ranked view stops at the first "in" below it.
    EXPECT_EQ(text(profile_build_ranked(30)), "{f 90 60} {g 30 30}");
    raw_data = 1;
    EXPECT_EQ(text(profile_build_hierarchical(31)), "{act0 9 0 ... 1 {f 9 6 100 2}}");
    EXPECT_EQ(text(profile_build_ranked(30)), "{f 9 6} {g 3 3}");

    raw_data = 0;
    // The name column is 2 wider than the widest indented name ("    g").
    EXPECT_EQ(report(0, 0),
              "\n"
              "Number of samples: 10\n"
              "Cutoff percentage: 0%\n"
              "\n"
              "Name   Under(%)  In(%)  %Parent\n"
              "----   --------  -----  -------\n"
              "act0        90      0      ...\n"
              "  f         90     60      100\n"
              "    g       30     30       33\n"
              "act1        10     10      ...\n");
    EXPECT_EQ(report(1, 0),
              "\n"
              "Number of samples: 10\n"
              "Cutoff percentage: 0%\n"
              "\n"
              "Name  Under(%)  In(%)\n"
              "----  --------  -----\n"
              "f          90     60\n"
              "g          30     30\n"
              "act1       10     10\n"
              "act0       90      0\n");
    raw_data = 1;
    EXPECT_EQ(report(0, 50),
              "\n"
              "Number of samples: 10\n"
              "Cutoff percentage: 50%\n"
              "\n"
              "Name  Under(raw)  In(raw)  %Parent\n"
              "----  ----------  -------  -------\n"
              "act0          9        0      ...\n"
              "  f           9        6      100\n");
    // Names shorter than the heading leave it no gap: the column is the
    // longest name's width plus 2.
    EXPECT_EQ(report(1, 50),
              "\n"
              "Number of samples: 10\n"
              "Cutoff percentage: 50%\n"
              "\n"
              "NameUnder(raw)  In(raw)\n"
              "--------------  -------\n"
              "f          9        6\n");
    // Discarded samples add the user-code line and count in the total.
    profile_discarded_samples = 10;
    raw_data = 0;
    std::string r = report(1, 0);
    EXPECT_NE(r.find("Number of samples: 20\nNumber of samples in user code: 10 (50%)\n"), std::string::npos) << r;
    EXPECT_NE(r.find("f          45     30\n"), std::string::npos) << r;
}

TEST_F(ProfileAttributionTest, ReportsRefuseListsOfTheWrongShape)
{
    Tcl_Interp *interp = Tcl_CreateInterp();
    FILE *f = tmpfile();
    struct {
        int ranked;
        const char *list;
    } cases[] = {{0, "{a 1 2 3}"}, {1, "{a 1}"}, {1, "{a 1 2 3}"}, {0, "{a 1 2 ... 1 {b 1}}"}, {1, "\"{"}};
    for (auto &c : cases) {
        Tcl_Obj *list = Tcl_NewStringObj(c.list, -1);
        Tcl_IncrRefCount(list);
        int rc = c.ranked ? profile_report_ranked(interp, list, f, "out.txt", 0)
                          : profile_report_hierarchical(interp, list, f, "out.txt", 0);
        Tcl_DecrRefCount(list);
        EXPECT_EQ(rc, TCL_ERROR) << c.list;
        EXPECT_STREQ(Tcl_GetStringResult(interp), "Trouble writing profiler output to file out.txt") << c.list;
    }
    fclose(f);
    Tcl_DeleteInterp(interp);
}

}  // namespace

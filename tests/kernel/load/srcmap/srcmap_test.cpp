// Source-line maps: line tables and address maps of translated units, the
// code-range table, the file-name hash and the lookups between addresses
// and files and lines.
#include "../codegen/cg_fixture.h"

#include "support/report_hook.h"

#include <csignal>
#include <sys/time.h>

std::vector<std::string> reports;

int keep_report(int severity, const char *text)
{
    reports.push_back(text);
    return 0;
}

using namespace cgtest;

namespace {

struct SrcmapTest : ::testing::Test {
    tvrtest::TempDir tmp{"srcmap"};
    void SetUp() override
    {
        reports.clear();
        srcmap_reset();
        du_list_clear();
        ASSERT_TRUE(tmp.made());
    }
    void TearDown() override { release_units(); }
};

// A unit of two processes: statements on lines 10, 11 (file 0) and 20 of
// file 1; line 30 appears twice.
const char two_files_src[] =
    ".kind A\n"
    "L3:\n  SIM_ENTRY\n  STORE4 m4[edi+0], #0\n  LINE #10\n  STORE4 m4[edi+4], #1\n"
    "  LINE #11\n  STORE4 m4[edi+8], #2\n  RETURN\n"
    "L20:\n  SIM_ENTRY\n  LINE #20, #1\n  STORE4 m4[edi+12], #3\n  LINE #30\n  STORE4 m4[edi+0], #3\n"
    "  LINE #30\n  STORE4 m4[edi+0], #4\n  RETURN\n";

du_rec *unit_with_files(const char *src, std::vector<const char *> files, int kind = 'A')
{
    Translated t = translate(src);
    EXPECT_EQ(t.status, 0);
    du_rec *u = t.unit;
    u->kind = kind;
    u->attr_files = new const char *[files.size()];
    for (size_t i = 0; i < files.size(); i++)
        u->attr_files[i] = files[i];
    u->attr_file_count = (uint32_t)files.size();
    return u;
}

TEST_F(SrcmapTest, ElfHashOfKnownNamesAndUnsignedBytes)
{
    const struct { const char *text; uint32_t hash; } rows[] = {
        {"", 0}, {"printf", 0x077905a6}, {"exit", 0x0006cf04}, {"main", 0x000737fe},
        {"\xe9t\xe9_long_file_name_\xff.v", 0x0ee1fbb6},
    };
    for (auto &r : rows) {
        EXPECT_EQ(srcmap_elf_hash(r.text), r.hash) << r.text;
        EXPECT_EQ(srcmap_name_hash(r.text), r.hash % 32003) << r.text;
    }
    EXPECT_STREQ(path_basename("C:\\work\\src/top.vhd"), "top.vhd");
    EXPECT_STREQ(path_basename("top.vhd"), "top.vhd");
}

TEST_F(SrcmapTest, LineTablesAddressMapsAndCodeRanges)
{
    du_rec *u = unit_with_files(two_files_src, {"/src/a.vhd", "/src/b.vhd"});
    ASSERT_EQ(u->line_count, 6u);   // five statements and the end item
    for (uint32_t i = 1; i < u->line_count; i++)
        EXPECT_LE(u->lines[i - 1].address, u->lines[i].address);
    EXPECT_EQ(u->lines[5].line, 0u);
    // Address map: two routines, each start, body and return, and the end.
    std::vector<int> kinds;
    for (uint32_t i = 0; i < u->addrmap_count; i++)
        kinds.push_back((int)u->addrmap[i].kind);
    EXPECT_EQ(kinds, (std::vector<int>{0, 3, 2, 0, 3, 2, 7}));

    uint8_t *start = u->code_ranges->start, *end = start + u->code_ranges->length;
    EXPECT_EQ(du_of_code_address(start), u);
    EXPECT_EQ(du_of_code_address(end - 1), u);
    EXPECT_EQ(du_of_code_address(end), nullptr);
    EXPECT_EQ(du_of_code_address(nullptr), nullptr);
    EXPECT_EQ(du_line_index(u, start - 1), -1);
    EXPECT_EQ(du_line_at(u, start - 1, nullptr), 7);
    uint8_t *routine = nullptr;
    uint8_t *stmt = static_cast<uint8_t *>(u->lines[3].address);
    EXPECT_EQ(du_statement_at(u, stmt, &routine), 3);
    EXPECT_EQ(routine, u->addrmap[3].address);
    uint8_t *last = nullptr;
    du_statement_range(u, stmt, &last);
    EXPECT_EQ(last, u->addrmap[5].address - 1);

    EXPECT_EQ(du_line_index_exact(u, start), -1);   // before the first statement
    EXPECT_EQ(du_line_index_exact(u, stmt), 3);
    EXPECT_EQ(du_line_index_exact(u, stmt + 1), 3);
    EXPECT_EQ(du_line_index_exact(u, end), -1);
    EXPECT_EQ(du_line_lookup(u, 0, 30), &u->lines[3]);   // the first of the two
    EXPECT_EQ(du_line_lookup(u, 1, 20), &u->lines[2]);
    EXPECT_EQ(du_line_lookup(u, 0, 12), nullptr);
    EXPECT_EQ(srcmap_next_line_address(stmt + 1), u->lines[4].address);
}

// The lookup that never builds the table (a signal's handler uses it)
// answers as the table does, whether the table is stale or current.
TEST_F(SrcmapTest, LookupWithoutBuildingAnswersAsTheTable)
{
    du_rec *a = unit_with_files(two_files_src, {"/src/a.vhd"});
    du_rec *b = unit_with_files(two_files_src, {"/src/b.vhd"});
    std::vector<const uint8_t *> probes = {nullptr};
    for (du_rec *u : {a, b})
        for (du_code_range *r = u->code_ranges; r; r = r->next)
            for (const uint8_t *p : {r->start - 1, r->start, r->start + 1, r->start + r->length - 1,
                                     r->start + r->length})
                probes.push_back(p);
    du_list_clear();
    du_list_add(a);
    du_list_add(b);
    std::vector<du_rec *> walked;
    for (const uint8_t *p : probes)
        walked.push_back(du_of_code_address_now(p));
    EXPECT_EQ(du_of_code_address_now(a->code_ranges->start + 1), a);
    EXPECT_EQ(du_of_code_address_now(b->code_ranges->start), b);
    EXPECT_EQ(du_of_code_address_built(a->code_ranges->start), nullptr);   // nothing was built
    for (size_t i = 0; i < probes.size(); i++) {
        EXPECT_EQ(walked[i], du_of_code_address(probes[i])) << i;
        EXPECT_EQ(du_of_code_address_now(probes[i]), walked[i]) << i;
    }
}

// A lookup from a signal's handler while the main flow rebuilds a current
// table (the profiler rebuilds it at each start) still finds the unit: the
// table being freed and filled again is never read.
static du_rec        *rebuilt_unit;
static const uint8_t *rebuilt_probe;
static volatile int   rebuilt_lookups, rebuilt_misses;
static void look_up_during_build(int)
{
    rebuilt_lookups = rebuilt_lookups + 1;
    if (du_of_code_address_now(rebuilt_probe) != rebuilt_unit)
        rebuilt_misses = rebuilt_misses + 1;
}

TEST_F(SrcmapTest, LookupFromASignalDuringARebuildFindsTheUnit)
{
    // One unit of many pieces, so that a build takes long enough for the
    // timer to land inside it many times.
    enum { PIECES = 20000 };
    static uint8_t code[PIECES * 4];
    std::vector<du_code_range> pieces(PIECES);
    du_rec unit = {};
    for (int i = 0; i < PIECES; i++) {
        int k = (i * 7919) % PIECES;   // not in address order: the build sorts them
        pieces[i] = {code + 4 * k, 4, i + 1 < PIECES ? &pieces[i + 1] : nullptr};
    }
    unit.code_ranges = &pieces[0];
    du_list_add(&unit);
    rebuilt_unit = &unit;
    rebuilt_probe = code + 4 * (PIECES / 2) + 1;
    rebuilt_lookups = 0;
    rebuilt_misses = 0;
    ASSERT_EQ(du_of_code_address(rebuilt_probe), &unit);
    struct sigaction action = {}, old_action;
    action.sa_handler = look_up_during_build;
    sigaction(SIGALRM, &action, &old_action);
    struct itimerval every = {{0, 50}, {0, 50}}, off = {}, old_timer;
    setitimer(ITIMER_REAL, &every, &old_timer);
    for (int i = 0; i < 100 && rebuilt_lookups < 200; i++)
        du_code_ranges_build();
    setitimer(ITIMER_REAL, &off, nullptr);
    sigaction(SIGALRM, &old_action, nullptr);
    setitimer(ITIMER_REAL, &old_timer, nullptr);
    EXPECT_GT(rebuilt_lookups, 0);
    EXPECT_EQ(rebuilt_misses, 0) << "of " << rebuilt_lookups;
    EXPECT_EQ(du_of_code_address(rebuilt_probe), &unit);
    du_list_clear();
}

// Elaboration code without lines, then a function whose header (line 6)
// is the unit's first line.
const char package_body_src[] =
    ".kind A\n"
    "L3:\n  SIM_ENTRY\n  STORE4 m4[edi+0], #0\n  RETURN\n"
    "L11:\n  ENTER_FUNC _, #1, #16\n  LINE #6\n  LINE #9\n  RETURN_VALUE #1\n  EXIT_FUNC #0\n";

// A process (line 10) waiting at its end, a function whose first line is
// its header (20) with locals its entry clears, a process without
// statements, and a process on line 40.
const char routines_src[] =
    ".kind A\n"
    "L3:\n  SIM_ENTRY\n  LINE #10\n  STORE4 m4[edi+0], #1\n  WAIT L4\nL4:\n  SIM_REENTRY\n  RETURN\n"
    "L20:\n  ENTER_FUNC _, #1, #16\n  LINE #20\n  LINE #21\n  RETURN_VALUE #1\n  EXIT_FUNC #0\n"
    "L30:\n  SIM_ENTRY\n  RETURN\n"
    "L40:\n  SIM_ENTRY\n  LINE #40\n  STORE4 m4[edi+4], #2\n  RETURN\n";

TEST_F(SrcmapTest, AddressToLine)
{
    du_rec *u = unit_with_files(two_files_src, {"/src/a.vhd", "/src/b.vhd"});
    uint8_t *start = u->code_ranges->start;
    uint8_t *s11 = static_cast<uint8_t *>(u->lines[1].address);
    struct Row { const uint8_t *address; int result; const char *file; int line; } rows[] = {
        // The first process's prologue, before the unit's first line: that
        // process's first line.
        {start + 1, 0, "/src/a.vhd", 10},
        {s11, 1, "/src/a.vhd", 11},                            // a statement start
        {s11 + 2, 0, "/src/a.vhd", 11},                        // inside it
        {static_cast<uint8_t *>(u->lines[2].address), 1, "/src/b.vhd", 20},
        // The second process's entry poll, after its prologue and before
        // its first statement: that statement's, not the first process's
        // last one.
        {u->addrmap[4].address, 0, "/src/b.vhd", 20},
        {static_cast<uint8_t *>(u->lines[2].address) - 1, 0, "/src/b.vhd", 20},
        {start - 1, -1, "", 0},
    };
    for (auto &r : rows) {
        srcmap_last.file[0] = 0;
        srcmap_last.line = 0;
        EXPECT_EQ(srcmap_address_to_line(r.address, 0), r.result);
        EXPECT_STREQ(srcmap_last.file, r.file);
        EXPECT_EQ(srcmap_last.line, r.line);
    }
    EXPECT_EQ(srcmap_last.vhdl, 1);
    srcmap_address_to_line(s11, 1);
    EXPECT_EQ(srcmap_last.step_start, s11);
    EXPECT_EQ(srcmap_last.step_end, u->lines[2].address);

    // The code of a routine's entry that runs before its first line
    // (prologue, frame clearing and saving, entry poll) is that line's; a
    // routine without lines has none, whatever lies around it.
    du_rec *r = unit_with_files(routines_src, {"/src/r.vhd"});
    std::vector<int> kinds;
    for (uint32_t i = 0; i < r->addrmap_count; i++)
        kinds.push_back((int)r->addrmap[i].kind);
    // process: start, body, the wait's return, re-entry start, body,
    // return; function: start, body, return; two processes: start, body,
    // return; the end.
    ASSERT_EQ(kinds, (std::vector<int>{0, 3, 2, 1, 3, 2, 4, 6, 5, 0, 3, 2, 0, 3, 2, 7}));
    auto am = [&](int k) { return static_cast<const uint8_t *>(r->addrmap[k].address); };
    auto item = [&](int line) {
        for (uint32_t i = 0; i + 1 < r->line_count; i++)
            if ((int)r->lines[i].line == line)
                return static_cast<const uint8_t *>(r->lines[i].address);
        return static_cast<const uint8_t *>(nullptr);
    };
    ASSERT_NE(item(20), nullptr);
    ASSERT_NE(item(40), nullptr);
    struct EntryRow { const char *what; const uint8_t *address; int result; int line; } entries[] = {
        {"wait", am(2), 0, 10},
        {"re-entry start", am(3), 0, 10},
        {"re-entry poll", am(4), 0, 10},
        {"function start", am(6), 0, 20},
        {"function prologue", am(6) + 1, 0, 20},
        {"function frame clear", am(7), 0, 20},
        {"function entry poll", item(20) - 1, 0, 20},
        {"function header line", item(20), 1, 20},
        {"function return", am(8), 0, 21},
        {"statementless process start", am(9), 0, 0},
        {"statementless process poll", am(10), 0, 0},
        {"statementless process return", am(11), 0, 0},
        {"next process entry poll", am(13), 0, 40},
        {"next process first line", item(40), 1, 40},
    };
    for (auto &row : entries) {
        srcmap_last.file[0] = 0;
        srcmap_last.line = -1;
        EXPECT_EQ(srcmap_address_to_line(row.address, 0), row.result) << row.what;
        EXPECT_STREQ(srcmap_last.file, "/src/r.vhd") << row.what;
        EXPECT_EQ(srcmap_last.line, row.line) << row.what;
    }
    // Stepping from the function's entry covers its entry up to its next line.
    srcmap_address_to_line(am(7), 1);
    EXPECT_EQ(srcmap_last.step_start, am(7));
    EXPECT_EQ(srcmap_last.step_end, item(21));

    // With no line below at all, a function's entry still takes its first
    // line; the elaboration code before it has none.
    du_rec *b = unit_with_files(package_body_src, {"/src/p.vhd"});
    kinds.clear();
    for (uint32_t i = 0; i < b->addrmap_count; i++)
        kinds.push_back((int)b->addrmap[i].kind);
    ASSERT_EQ(kinds, (std::vector<int>{0, 3, 2, 4, 6, 5, 7}));
    const uint8_t *header = static_cast<const uint8_t *>(b->lines[0].address);
    ASSERT_EQ(b->lines[0].line, 6u);
    auto bm = [&](int k) { return static_cast<const uint8_t *>(b->addrmap[k].address); };
    struct EntryRow package_rows[] = {
        {"elaboration start", bm(0), 0, 0},
        {"elaboration body", bm(1) + 1, 0, 0},
        {"elaboration return", bm(2), 0, 0},
        {"function start", bm(3), 0, 6},
        {"function frame clear", bm(4), 0, 6},
        {"function entry poll", header - 1, 0, 6},
        {"function header line", header, 1, 6},
        {"function return", bm(5), 0, 9},
    };
    for (auto &row : package_rows) {
        srcmap_last.file[0] = 0;
        srcmap_last.line = -1;
        EXPECT_EQ(srcmap_address_to_line(row.address, 0), row.result) << row.what;
        EXPECT_STREQ(srcmap_last.file, "/src/p.vhd") << row.what;
        EXPECT_EQ(srcmap_last.line, row.line) << row.what;
    }
}

TEST_F(SrcmapTest, FileLookupsByFullNameThenBaseName)
{
    const char one[] = ".kind A\nL3:\n  SIM_ENTRY\n  LINE #5\n  STORE4 m4[edi+0], #1\n  RETURN\n";
    du_rec *a = unit_with_files(one, {"/x/top.vhd"});
    du_rec *b = unit_with_files(one, {"/y/top.vhd"});
    du_rec *c = unit_with_files(one, {"/x/top.vhd"}, 'C');   // a configuration: never found
    (void)c;
    const srcmap_line_hit *h = srcmap_line_addresses("/x/top.vhd", 5);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h[0].unit, a);
    EXPECT_EQ(h[1].unit, nullptr);
    h = srcmap_line_addresses("\\z\\top.vhd", 5);   // another directory: both units, newest first
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h[0].unit, b);
    EXPECT_EQ(h[1].unit, a);
    EXPECT_EQ(h[2].unit, nullptr);
    EXPECT_EQ(srcmap_line_addresses("/x/top.vhd", 6), nullptr);   // a line without code
    EXPECT_EQ(srcmap_line_addresses("/x/other.vhd", 5), nullptr);
    EXPECT_EQ(srcmap_file_line_unit("/y/top.vhd", 0), b);
    EXPECT_EQ(srcmap_file_line_unit("/y/top.vhd", 5), b);

    char out[256] = "";
    EXPECT_EQ(srcmap_match_files("/Y/top.vhd", out, sizeof out), 1);
    EXPECT_STREQ(out, "/y/top.vhd");
    out[0] = 0;
    EXPECT_EQ(srcmap_match_files("top.vhd", out, sizeof out), 0);
    EXPECT_STREQ(out, "/x/top.vhd /y/top.vhd /x/top.vhd");   // c, b, a: the loaded list's order
    b->mtime_text = "Mon Jan  1 10:00:00 2024";
    EXPECT_STREQ(srcmap_source_mtime("/y/top.vhd", 5), "Mon Jan  1 10:00:00 2024");
    EXPECT_STREQ(srcmap_source_mtime("/q/none.vhd", 5), "");

    srcmap_reset();
    EXPECT_EQ(a->files, nullptr);
    ASSERT_NE(srcmap_line_addresses("/x/top.vhd", 5), nullptr);   // built again on the next query
}

TEST_F(SrcmapTest, SourceFileNamesResolveAgainstTheCompileDirectory)
{
    std::string dir = tmp.str();
    tvrtest::spit(tmp.path / "here.vhd", "--\n");
    const char one[] = ".kind A\nL3:\n  SIM_ENTRY\n  RETURN\n";
    du_rec *u = unit_with_files(one, {"here.vhd", "sub\\missing.vhd", "/abs/x.vhd"});
    std::string d = dir;
    u->compile_dir = d.c_str();
    EXPECT_EQ(std::string(du_source_file_name(u, 0)), dir + "/here.vhd");   // joined: the file exists
    EXPECT_STREQ(du_source_file_name(u, 1), "sub/missing.vhd");            // kept: it does not
    EXPECT_STREQ(du_source_file_name(u, 2), "/abs/x.vhd");
    EXPECT_EQ(du_source_file_name(u, 3), nullptr);

    du_rec *prim = new du_rec{};
    prim->attr_files = new const char *[1]{"/p/ent.vhd"};
    prim->attr_file_count = 1;
    du_rec *sec = unit_with_files(one, {});
    sec->primary = prim;
    EXPECT_STREQ(du_main_source_file(sec), "/p/ent.vhd");   // the primary's file when the unit has none
    sec->primary = nullptr;
    delete[] prim->attr_files;
    delete prim;

    int f, l;
    u->decl_position = "12";
    EXPECT_TRUE(du_decl_location(u, &f, &l));
    EXPECT_EQ(l, 12);
    u->kind = 'v';
    u->body_position = "1 40";
    EXPECT_TRUE(du_body_location(u, &f, &l));
    EXPECT_EQ(f, 1);
    EXPECT_EQ(l, 40);
}

}  // namespace

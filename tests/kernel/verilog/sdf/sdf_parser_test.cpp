// The parser: the records it builds, its value checks, and its syntax-error
// reports, in collecting and in streaming mode.
#include "sdf_test_support.h"

#include <cstring>

namespace {

using sdftest::cell_file;
using sdftest::read_result;
using sdftest::SdfTest;

// Most tests look for a fragment of the dump rather than the whole text, so a row can pin one
// value line without fixing the rest of its record.
bool has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

// Table tests call SetUp and TearDown around each row on top of the calls gtest makes around the
// whole test, and some tests call SetUp twice with no TearDown between. Both therefore have to
// stand being called repeatedly.
class SdfParser : public SdfTest {};

// One file with most forms of the language, its messages and its dump.
TEST_F(SdfParser, RecordsOfEveryForm)
{
    const char *text = R"((DELAYFILE (SDFVERSION "3.0") (DIVIDER /) (TIMESCALE 10 ps)
(CELL (CELLTYPE "DFF") (INSTANCE a)(INSTANCE b/c)
 (DELAY (ABSOLUTE (IOPATH (posedge clk) q (1:2:3) (4::6) (7) (8)))
        (INCREMENT (COND a&&!b[2] || {c, {1{d[1:0]}}} (IOPATH a y () (1:2:)))
                   (CONDELSE (IOPATH (01 a) y (RETAIN (1)) (5)))
                   (DEVICE (3)) (DEVICE y (1) (2) (3) (4) (5) (6) (7) (8) (9) (10) (11) (12))
                   (INTERCONNECT (INSTANCE x/y) p/q r[3:0] (1))
                   (NETDELAY n (2)) (PORT p[1] (3)))
        (PATHPULSE a y (10) (20)) (GLOBALPATHPULSE (50) (40)))
 (TIMINGCHECK (SETUPHOLD d (posedge clk) (3) (-1) (SCOND !x) (CCOND (y != 0)))
   (COND ~rst (WIDTH (negedge clk) (4.5)))
   (NOCHANGE c d (1) (2)) (RECREM r (COND en==1'b1 (posedge clk)) (1:2:3) (4:5:6))
   (PATHCONSTRAINT a b c (1) (2)))
 (TIMINGENV (ARRIVAL (posedge clk) d (1) (2) (3) (4)) (WAVEFORM clk 10 (posedge 0) (negedge 5)))))
)";
    // Selector 2 takes the third component of a triple, so (1:2:3) gives 3 and (4::6) gives 6,
    // while a single value such as (7) holds for any selector. For (1:2:) the third component is
    // missing and the value becomes absent.
    read_result r = read(text, 2);
    EXPECT_EQ(r.ok, 0);   // the value checks below are errors
    EXPECT_EQ(r.messages,
              "ERROR: t.sdf(9): Rejection limit must be less than or equal to error limit\n"
              "ERROR: t.sdf(12): No edge specification on control port\n");
    // INSTANCE parts are joined with '.' whatever the divider is, while a port's own path keeps
    // the header's '/': instance x/y with port p/q becomes x.y.p/q. RETAIN values, PATHCONSTRAINT
    // and the TIMINGENV entries are parsed but leave no trace here. A condition around a whole
    // check is printed before its ports, as for WIDTH, and one around a single port follows that
    // port, as for RECREM.
    EXPECT_EQ(r.dump, R"(request "t.sdf" instance - selector 2 timescale 4 divider /
cell 0 line 2 celltype "DFF" instance a.b.c
  IOPATH line 3
    port1 clk edge 12
    port2 q
    values 6 absent 0x30: 3 6 7 8 - -
  IOPATH line 4 increment
    cond a && ! b[2] || { c , { #1 { d[1:0] } } }
    port1 a
    port2 y
    values 2 absent 0x3: - -
  IOPATH line 5 increment condelse
    port1 a edge 0
    port2 y
    values 1 absent 0x0: 5
  DEVICE line 6 increment
    values 1 absent 0x0: 3
  DEVICE line 6 increment
    port1 y
    values 12 absent 0x0: 1 2 3 4 5 6 7 8 9 10 11 12
  INTERCONNECT line 7 increment
    port1 x.y.p/q
    port2 r[3:0]
    values 1 absent 0x0: 1
  NETDELAY line 8 increment
    port1 n
    values 1 absent 0x0: 2
  PORT line 8 increment
    port1 p[1]
    values 1 absent 0x0: 3
  PATHPULSE line 9
    port1 a
    port2 y
    values 2 absent 0x0: 10 20
  PATHPULSEPERCENT line 9
    values 2 absent 0x0: 50 40
  SETUPHOLD line 10
    port1 d cond ( y != #0 )
    port2 clk edge 12 cond ! x
    values 2 absent 0x0: 3 -1
  WIDTH line 11
    cond ~ rst
    port1 clk edge 13
    values 1 absent 0x0: 4.5
  NOCHANGE line 12
    port1 c
    port2 d
    values 2 absent 0x0: 1 2
  RECREM line 12
    port1 r
    port2 clk edge 12 cond en == #1
    values 2 absent 0x0: 3 6
)");
}

TEST_F(SdfParser, ListedForms)
{
    // Bit i of the absent mask stands for value i, counted from 0. Four items widened to six leave
    // values 4 and 5 unset, which is 0x10 + 0x20 = 0x30; five items leave only value 5, which is
    // 0x20. An absent value still counts in the number of values and prints as '-'.
    const struct { const char *specs; int selector; const char *want; } cases[] = {
        // Four items widen to six, the last two absent.
        {"(DELAY (ABSOLUTE (IOPATH a y (1) (2) (3) (4))))", 1, "values 6 absent 0x30: 1 2 3 4 - -"},
        {"(DELAY (ABSOLUTE (IOPATH a y (1) (2) (3) (4) (5))))", 1, "values 6 absent 0x20: 1 2 3 4 5 -"},
        // Triples: the selector's component, absent when left out.
        {"(DELAY (ABSOLUTE (IOPATH a y (1:2:))))", 2, "values 1 absent 0x1: -"},
        {"(DELAY (ABSOLUTE (IOPATH a y (::3))))", 2, "values 1 absent 0x0: 3"},
        {"(DELAY (ABSOLUTE (IOPATH a y (::3))))", 0, "values 1 absent 0x1: -"},
        {"(DELAY (ABSOLUTE (IOPATH a y (:2:) ((-1.5)))))", 1, "values 2 absent 0x0: 2 -1.5"},
        {"(DELAY (ABSOLUTE (IOPATH a y (1:2:3) (4:5:6))))", 0, "values 2 absent 0x0: 1 4"},
        {"(DELAY (ABSOLUTE (IOPATH a y (1:2:3) (4:5:6))))", 1, "values 2 absent 0x0: 2 5"},
        {"(DELAY (ABSOLUTE (IOPATH a y (1:2:3) (4:5:6))))", 2, "values 2 absent 0x0: 3 6"},
        // Keywords and edge names as names.
        {"(DELAY (ABSOLUTE (IOPATH CELL IOPATH (1))))", 1, "port1 CELL\n    port2 IOPATH\n"},
        {"(DELAY (ABSOLUTE (IOPATH posedge negedge (1))))", 1, "port1 posedge\n    port2 negedge\n"},
        // A negative limit is accepted outside WIDTH and PERIOD.
        {"(TIMINGCHECK (SETUP d clk (-1)))", 1, "SETUP line 3\n    port1 d\n    port2 clk\n    values 1 absent 0x0: -1"},
        {"(TIMINGCHECK (HOLD d (posedge clk) ()))", 1, "values 1 absent 0x1: -"},
        {"(TIMINGCHECK (PERIOD (posedge clk) (+2)))", 1, "PERIOD line 3\n    port1 clk edge 12\n    values 1 absent 0x0: 2"},
        // Indexes: literals and integers, with an optional '+'.
        {"(DELAY (ABSOLUTE (PORT p[01] (1)) (PORT p[+10:0] (1)) (PORT p[0:7] (1))))", 1,
         "port1 p[1]\n    values 1 absent 0x0: 1\n  PORT line 3\n    port1 p[10:0]\n"
         "    values 1 absent 0x0: 1\n  PORT line 3\n    port1 p[0:7]"},
        // SDF 2.1: COND around a timing check, constraints inside TIMINGCHECK.
        {"(TIMINGCHECK (COND (a == 0) (SETUP d clk (1))) (SKEWCONSTRAINT (posedge c) (1)))", 1,
         "SETUP line 3\n    cond ( a == #0 )\n"},
        // USERDEF is read and dropped.
        {"(DELAY (USERDEF (\"k\") (\"a\" \"b\")) (ABSOLUTE (PORT p (1))))", 1, "PORT line 3"},
    };
    for (const auto &c : cases) {
        // Each row needs a fresh state, because read adds its request and records to the shared
        // sdf_state and a fragment left by an earlier row could satisfy this one.
        SetUp();
        read_result r = read(cell_file(c.specs), c.selector);
        // The messages are part of the failure text because a row that is refused would otherwise
        // show only its specs.
        EXPECT_EQ(r.ok, 1) << c.specs << "\n" << r.messages;
        EXPECT_TRUE(has(r.dump, c.want)) << c.specs << "\n" << r.dump;
        TearDown();
    }
}

TEST_F(SdfParser, CellInstances)
{
    const struct { const char *instances; const char *want; } cases[] = {
        {"(INSTANCE a)(INSTANCE b.c)", "instance a.b.c"},
        {"(INSTANCE)", "instance (empty)"},
        {"(INSTANCE *)", "instance *"},
        {"(INSTANCE CELL.posedge)", "instance CELL.posedge"},
        {"(INSTANCE top.\\u1\\[0\\] )", "instance top.u1[0]"},
    };
    for (const auto &c : cases) {
        SetUp();
        // With no DIVIDER entry in the header, '.' is the divider, so b.c passes without a
        // message.
        read_result r = read(std::string("(DELAYFILE (CELL (CELLTYPE \"X\") ") + c.instances + "))");
        EXPECT_EQ(r.ok, 1) << c.instances << "\n" << r.messages;
        EXPECT_TRUE(has(r.dump, c.want)) << c.instances << "\n" << r.dump;
        TearDown();
    }
}

TEST_F(SdfParser, Timescales)
{
    // The code is a base for the unit, 3 for ps, 6 for ns and 9 for us, plus the number of zeros
    // in the value: 100 us is 9 + 2 = 11 and 10 ps is 3 + 1 = 4. A bad value counts as 1 and keeps
    // its unit, so 5 ps gives 3. A bad unit gives 6, the same as an empty entry. Written as one
    // word, 1fs fails both checks, whereas 10 fs fails only the one on units.
    const struct { const char *entry; int code; const char *messages; } cases[] = {
        {"(TIMESCALE 10ps)", 4, ""},
        {"(TIMESCALE 10 ps)", 4, ""},
        {"(TIMESCALE 1.0 ns)", 6, ""},
        {"(TIMESCALE 100 us)", 11, ""},
        {"(TIMESCALE 1us)", 9, ""},
        {"(TIMESCALE 100ps)", 5, ""},
        {"(TIMESCALE)", 6, ""},
        {"(TIMESCALE 5 ns)", 6, "ERROR: t.sdf(1): TIMESCALE value must be '1', '10', or '100'\n"},
        {"(TIMESCALE 5 ps)", 3, "ERROR: t.sdf(1): TIMESCALE value must be '1', '10', or '100'\n"},
        {"(TIMESCALE 10 fs)", 6, "ERROR: t.sdf(1): TIMESCALE units must be 'us', 'ns', or 'ps'\n"},
        {"(TIMESCALE 1fs)", 6,
         "ERROR: t.sdf(1): TIMESCALE value must be '1', '10', or '100'\n"
         "ERROR: t.sdf(1): TIMESCALE units must be 'us', 'ns', or 'ps'\n"},
    };
    for (const auto &c : cases) {
        SetUp();
        read_result r = read(cell_file("", c.entry));
        EXPECT_EQ(r.messages, c.messages) << c.entry;
        // The blank after the number stops a code from matching the start of a longer one, as 1
        // would match in 11.
        EXPECT_TRUE(has(r.dump, "timescale " + std::to_string(c.code) + " ")) << c.entry << "\n" << r.dump;
        // An empty message string starts with its NUL, so a row without messages expects ok to be
        // 1 and any other row expects 0.
        EXPECT_EQ(r.ok, c.messages[0] ? 0 : 1) << c.entry;
        TearDown();
    }
}

TEST_F(SdfParser, DividerChecks)
{
    // Each divider that differs from the header's is reported; the path is
    // built anyway.
    read_result r = read("(DELAYFILE (DIVIDER /)\n(CELL (CELLTYPE \"X\") (INSTANCE a.b.c)\n"
                         " (DELAY (ABSOLUTE (INTERCONNECT p/q r.s (1))))))");
    EXPECT_EQ(r.messages, "ERROR: t.sdf(2): Expected '/' as a hierachical divider, not '.'\n"
                          "ERROR: t.sdf(2): Expected '/' as a hierachical divider, not '.'\n"
                          "ERROR: t.sdf(3): Expected '/' as a hierachical divider, not '.'\n");
    EXPECT_TRUE(has(r.dump, "divider /\ncell 0 line 2 celltype \"X\" instance a.b.c\n"));
    // The port path is rebuilt with the header's divider, which turns r.s into r/s, while the
    // instance path above comes out with dots.
    EXPECT_TRUE(has(r.dump, "port1 p/q\n    port2 r/s\n"));
    SetUp();
    r = read("(DELAYFILE (DIVIDER .) (CELL (CELLTYPE \"X\") (INSTANCE a/b)))");
    EXPECT_EQ(r.messages, "ERROR: t.sdf(1): Expected '.' as a hierachical divider, not '/'\n");
    // A wrong divider makes the read fail even though the names are still built.
    EXPECT_EQ(r.ok, 0);
}

TEST_F(SdfParser, PathPulseChecks)
{
    // Equal limits pass, so 5 5 gives no message while 6 5 does. A percentage of exactly 100
    // passes and 101 is reported, whichever of the two values holds it. An absent second limit is
    // not compared, as (100) () shows. GLOBALPATHPULSE is recorded as PATHPULSEPERCENT, and values
    // that fail a check are kept unchanged.
    const struct { const char *deltype; const char *messages; const char *values; } cases[] = {
        {"(PATHPULSE (5) (5))", "", "PATHPULSE line 3\n    values 2 absent 0x0: 5 5"},
        {"(PATHPULSE a y (6) (5))", "ERROR: t.sdf(3): Rejection limit must be less than or equal to error limit\n",
         "values 2 absent 0x0: 6 5"},
        {"(PATHPULSEPERCENT (101))", "ERROR: t.sdf(3): Percentage must be less than 100\n", "values 1 absent 0x0: 101"},
        {"(PATHPULSEPERCENT (10) (101))", "ERROR: t.sdf(3): Percentage must be less than 100\n", "values 2 absent 0x0: 10 101"},
        {"(GLOBALPATHPULSE (50) (40))", "ERROR: t.sdf(3): Rejection limit must be less than or equal to error limit\n",
         "PATHPULSEPERCENT line 3"},
        {"(PATHPULSEPERCENT (100) ())", "", "values 2 absent 0x2: 100 -"},
    };
    for (const auto &c : cases) {
        SetUp();
        // Pulse limits stand directly inside DELAY, not inside ABSOLUTE or INCREMENT, so the
        // wrapper adds DELAY alone.
        read_result r = read(cell_file(std::string("(DELAY ") + c.deltype + ")"));
        EXPECT_EQ(r.messages, c.messages) << c.deltype;
        EXPECT_TRUE(has(r.dump, c.values)) << c.deltype << "\n" << r.dump;
        TearDown();
    }
}

TEST_F(SdfParser, ChecksReportTheLineOfTheirConstruct)
{
    // Each construct ends its line; the message names the construct's line,
    // not that of the token after it.
    read_result r = read("(DELAYFILE\n(CELL (CELLTYPE \"a\") (INSTANCE)\n"
                         " (TIMINGCHECK\n"
                         "  (NOCHANGE c d (1) (2))\n"
                         "\n"
                         "  (SETUP a b (1))\n"
                         " )\n"
                         " (DELAY\n"
                         "  (PATHPULSE a y (6) (5))\n"
                         "  (PATHPULSEPERCENT (101))\n"
                         " )))\n");
    EXPECT_EQ(r.messages, "ERROR: t.sdf(4): No edge specification on control port\n"
                          "ERROR: t.sdf(9): Rejection limit must be less than or equal to error limit\n"
                          "ERROR: t.sdf(10): Percentage must be less than 100\n");
    EXPECT_TRUE(has(r.dump, "  NOCHANGE line 4\n")) << r.dump;
    EXPECT_TRUE(has(r.dump, "  PATHPULSE line 9\n")) << r.dump;
}

TEST_F(SdfParser, SyntaxErrors)
{
    // The cell is left open on purpose: each row adds its specs and as many closing parentheses as
    // its case needs.
    const std::string cell = "(CELL (CELLTYPE \"C\") (INSTANCE u)";
    const struct { std::string text; const char *message; } cases[] = {
        {"(DELAYFILE (VENDOR \"v\") (DESIGN \"d\") " + cell + "))", "ERROR: t.sdf(1): near \"DESIGN\": syntax error\n"},
        {"(DELAYFILE (SDFVERSION \"3.0\")\n)", "ERROR: t.sdf(2): near \")\": expecting: '('\n"},
        {"(DELAYFILE (CELL (CELLTYPE \"C\") (INSTANCE SCOND)))", "ERROR: t.sdf(1): near \"SCOND\": syntax error\n"},
        {"(DELAYFILE (CELL (CELLTYPE \"C\") (INSTANCE USERDEF)))", "ERROR: t.sdf(1): near \"USERDEF\": syntax error\n"},
        {"(DELAYFILE " + cell + " (TIMINGCHECK (WIDTH (posedge clk) (-1)))))", "ERROR: t.sdf(1): near \"-\": syntax error\n"},
        // At the end of input the line is one less.
        {"(DELAYFILE " + cell + ")\n", "ERROR: t.sdf(1):  expecting: '(' ')'\n"},
        {"", "ERROR: t.sdf:  expecting: '('\n"},
        {"\n", "ERROR: t.sdf(1):  expecting: '('\n"},
        {"(DELAYFILE " + cell + " (DELAY (ABSOLUTE (IOPATH a y (1)(2)(3)(4)(5)(6)(7))))))",
         "ERROR: t.sdf(1): near \")\": expecting: '('\n"},
        {"(DELAYFILE " + cell + ")) x", "ERROR: t.sdf(1): near \"x\": expecting: [end of file]\n"},
        {"(DELAYFILE @", "ERROR: t.sdf(1): near \"@\": expecting: '('\n"},
        {"(DELAYFILE " + cell + " (DELAY (ABSOLUTE (IOPATH a y z)))))",
         "ERROR: t.sdf(1): near \"z\": expecting: '(' '.' '/' '['\n"},
        {"(DELAYFILE " + cell + " (TIMINGCHECK (SETUP d clk (1:2)))))", "ERROR: t.sdf(1): near \")\": expecting: ':'\n"},
        // Five acceptable tokens are named, six are not.
        {"(DELAYFILE " + cell + " (DELAY (ABSOLUTE (PORT p[+x] (1))))))",
         "ERROR: t.sdf(1): near \"x\": expecting: DNUMBER LITERAL_0 LITERAL_1 LITERAL_01 LITERAL_10\n"},
        {"(DELAYFILE " + cell + " (DELAY (ABSOLUTE (PORT p[x] (1))))))", "ERROR: t.sdf(1): near \"x\": syntax error\n"},
        {"(DELAYFILE " + cell + " (DELAY (ABSOLUTE (IOPATH a y (::))))))", "ERROR: t.sdf(1): near \")\": syntax error\n"},
        // The near text stops at 20 characters and at the end of its line.
        {"(DELAYFILE " + cell + " (DELAY (ABSOLUTE (IOPATH a y a_very_long_port_name_indeed)))))",
         "ERROR: t.sdf(1): near \"a_very_long_port_nam\": expecting: '(' '.' '/' '['\n"},
        {"(DELAYFILE \"abc\n(CELL", "ERROR: t.sdf(1): near \"\"abc\": expecting: '('\n"},
        // A string ended by its newline still counts that line.
        {"(DELAYFILE (DESIGN \"unterminated\n\"x\") " + cell + "))", "ERROR: t.sdf(2): near \"\"x\"\": expecting: ')'\n"},
        {"(DELAYFILE\n\n" + cell + " (TIMINGCHECK (NOCHANGE c d (1)))))", "ERROR: t.sdf(3): near \")\": expecting: '('\n"},
        {"(DELAYFILE " + cell + " (DELAY (ABSOLUTE (COND a ? b (IOPATH a y (1)))))))",
         "ERROR: t.sdf(1): near \"(\": syntax error\n"},
    };
    for (const auto &c : cases) {
        SetUp();
        read_result r = read(c.text);
        EXPECT_EQ(r.ok, 0) << c.text;
        EXPECT_EQ(r.messages, c.message) << c.text;
        TearDown();
    }
}

TEST_F(SdfParser, OnlyTheFirstSyntaxErrorOfAFile)
{
    // The same fault stands in two DELAYFILE forms of one text, so a parser that recovered and
    // went on could report it twice.
    read_result r = read("(DELAYFILE (CELL (CELLTYPE \"C\") (INSTANCE u) (DELAY (ABSOLUTE (IOPATH a y z)))))"
                         "(DELAYFILE (CELL (CELLTYPE \"C\") (INSTANCE u) (DELAY (ABSOLUTE (IOPATH a y z)))))");
    EXPECT_EQ(r.messages, "ERROR: t.sdf(1): near \"z\": expecting: '(' '.' '/' '['\n");
    // The next file reports its own.
    SetUp();
    r = read("(DELAYFILE x", 1, "u.sdf");
    EXPECT_EQ(r.messages, "ERROR: u.sdf(1): near \"x\": expecting: '('\n");
}

// Streaming: each cell is handed on as soon as it is complete, and the
// pool of parsed records is emptied after it.
std::vector<std::string> streamed;
// The cell hook receives nothing but the cell, so the results are kept in globals. Each streaming
// test has to clear them before it reads.
int streamed_files;

void record_file(void *, sdf_option_rec *) { streamed_files++; }
// The cell type is copied into a std::string because the record's memory is reused once the hook
// returns. Keeping the cell pointer for later checks would not work.
void record_cell(sdf_cell_rec *cell)
{
    streamed.push_back(std::string(cell->celltype) + ":" + std::to_string(slist_count(cell->constructs)));
}
// Fills the summary hook for tests that have nothing to check about it.
void no_summary() {}

TEST_F(SdfParser, StreamingHandsOnEachCell)
{
    // The flag and the hooks have to be set after SetUp and before read, since the parser consults
    // them while it reads.
    sdf_state.streaming = true;
    sdf_hooks.sdf_apply_file_verilog = record_file;
    sdf_hooks.sdf_apply_cell = record_cell;
    sdf_hooks.sdf_verilog_summary = no_summary;
    streamed.clear();
    streamed_files = 0;
    std::string text = "(DELAYFILE\n";
    std::string specs = "(DELAY (ABSOLUTE";
    // The 400 paths with two triples each make one cell large enough that ten of them overflow a
    // single pool block. A much smaller number would make the block counts below prove nothing.
    for (int k = 0; k < 400; k++)
        specs += " (IOPATH a" + std::to_string(k) + " y (1:2:3) (4:5:6))";
    specs += "))";
    for (int i = 0; i < 10; i++)
        text += "(CELL (CELLTYPE \"C" + std::to_string(i) + "\") (INSTANCE u" + std::to_string(i) + ") " + specs + ")\n";
    // The last IOPATH has no value list. Its cell is never completed, so it must not reach the
    // hook, while the ten cells before it have already been handed on.
    read_result r = read(text + "(CELL (CELLTYPE \"BAD\") (INSTANCE x) (DELAY (ABSOLUTE (IOPATH a y)))))\n");
    EXPECT_EQ(r.ok, 0);
    EXPECT_EQ(r.messages, "ERROR: t.sdf(12): near \")\": expecting: '(' '.' '/' '['\n");
    // This is an assertion that stops the test, because the indexed checks after it would read
    // past the end of a shorter vector.
    ASSERT_EQ(streamed.size(), 10u);
    EXPECT_EQ(streamed[0], "C0:400");
    EXPECT_EQ(streamed[9], "C9:400");
    // The file hook runs once for the file and not once per cell.
    EXPECT_EQ(streamed_files, 1);
    // Nothing is collected, and the pool holds one super-block only:
    // ten cells of this size need several when they are kept.
    EXPECT_EQ(r.dump, "request \"t.sdf\" instance - selector 1 timescale 6 divider .\n");
    int blocks = 0;
    // Blocks form a linked list from the pool's head, so their number is found by walking it.
    for (mem_superblock *b = sdf_state.delay_pool->blocks; b; b = b->next)
        blocks++;
    EXPECT_EQ(blocks, 1);

    // Collecting the same cells keeps them all.
    SetUp();
    // The read collects again only because SetUp puts sdf_state.streaming back to false; nothing
    // else in this test does.
    r = read(text + ")\n");
    EXPECT_EQ(r.ok, 1);
    blocks = 0;
    for (mem_superblock *b = sdf_state.delay_pool->blocks; b; b = b->next)
        blocks++;
    EXPECT_GT(blocks, 1);
    EXPECT_TRUE(has(r.dump, "cell 9 line 11 celltype \"C9\" instance u9\n"));
}

TEST_F(SdfParser, StreamingStartsEachFileAtItsFirstCell)
{
    sdf_state.streaming = true;
    sdf_hooks.sdf_apply_file_verilog = record_file;
    sdf_hooks.sdf_apply_cell = record_cell;
    sdf_hooks.sdf_verilog_summary = no_summary;
    streamed.clear();
    streamed_files = 0;
    // Neither cell has any constructs, so each is recorded with a count of 0. Empty cells are
    // handed on as well.
    std::string two = "(DELAYFILE (CELL (CELLTYPE \"A\") (INSTANCE a)) (CELL (CELLTYPE \"B\") (INSTANCE b)))";
    EXPECT_EQ(read(two).ok, 1);
    EXPECT_EQ(streamed_files, 1);
    // No SetUp comes between the two reads, so this checks that the first-cell condition is
    // renewed for each file within one state.
    EXPECT_EQ(read(two, 1, "second.sdf").ok, 1);
    EXPECT_EQ(streamed_files, 2);
    // Comparing the whole vector also fixes the order: the cells of the first file, then those of
    // the second, each in text order.
    EXPECT_EQ(streamed, std::vector<std::string>({"A:0", "B:0", "A:0", "B:0"}));
}

TEST_F(SdfParser, DeepNestingEndsInAMessage)
{
    // Parenthesised values and conditions are followed without recursion.
    std::string deep_value = "(DELAY (ABSOLUTE (IOPATH a y " + std::string(200000, '(') + "1" +
                             std::string(200000, ')') + ")))";
    read_result r = read(cell_file(deep_value));
    // The messages are cut to 300 characters so that a failure does not flood the log.
    EXPECT_EQ(r.ok, 1) << r.messages.substr(0, 300);
    EXPECT_TRUE(has(r.dump, "values 1 absent 0x0: 1\n"));
    SetUp();
    std::string deep_cond = "(DELAY (ABSOLUTE (COND " + std::string(200000, '(') + "a" +
                            std::string(200000, ')') + " (IOPATH a y (1)))))";
    // The same depth is used for conditions, which are collected separately from values and so
    // need their own check.
    r = read(cell_file(deep_cond));
    EXPECT_EQ(r.ok, 1) << r.messages.substr(0, 300);
    SetUp();
    r = read(cell_file("(DELAY (ABSOLUTE (COND " + std::string(200000, '{') + "a"));
    EXPECT_EQ(r.ok, 0);
    EXPECT_EQ(r.messages, "ERROR: t.sdf(4): near \")\": syntax error\n");
}

}  // namespace

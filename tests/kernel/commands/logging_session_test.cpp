// The log and nolog commands in the kernel program's interpreter over the
// composites design (scripts/logging.tcl), and the log the session leaves,
// read by the independent checker: archive numbers, start, change and
// nolog records, the queries and the logged-object tree.
#include "kernel/tarok/kit_design.h"
#include "kernel/tarok/tarok_run.h"
#include "wlf_checker.h"

#include <map>
#include <sstream>

using namespace tarokrun;

namespace {

struct LoggingSession : testing::Test {
    tvrtest::TempDir dir{"logging"};

    void SetUp() override
    {
        ASSERT_TRUE(dir.made());
        std::string lib = dir.str() + "/lib";
        assemble_units({{lib + "/std", TVR_SOURCE_DIR "/tests/kit/units/std_standard.s"},
                        {lib + "/work", TVR_SOURCE_DIR "/tests/regress/composites/composites.s"}});
        ASSERT_FALSE(HasFatalFailure());
        tvrtest::spit(dir.path / "sorvan.ini", KIT_SORVAN_INI);
    }

    Result run(const std::string &script, std::vector<std::string> args = {"-c"})
    {
        RunSpec r;
        r.args = args;
        r.input = script + "quit\n";
        r.watchdog_seconds = 60;
        return run_tarok(dir, r);
    }
};

// "label: <result>" lines of the transcript.
std::map<std::string, std::string> shown(const std::string &transcript)
{
    std::map<std::string, std::string> out;
    std::istringstream in(transcript);
    for (std::string line; std::getline(in, line);) {
        size_t colon = line.find(": <");
        if (colon != std::string::npos && line.back() == '>')
            out[line.substr(0, colon)] = line.substr(colon + 3, line.size() - colon - 4);
    }
    return out;
}

// The records of one archive number, as "time kind value" texts.
std::vector<std::string> records_of(const wlfcheck::Result &r, uint32_t archive)
{
    static const char *kinds[] = {"change", "start", "nolog"};
    std::vector<std::string> out;
    for (const wlfcheck::Event &e : r.events)
        if (e.archive == archive)
            out.push_back(std::to_string(e.time) + "ns " + kinds[e.kind] + " " +
                          std::to_string(e.value));
    return out;
}

using V = std::vector<std::string>;

TEST_F(LoggingSession, NumbersRecordsAndQueries)
{
    Result res = run("source " TVR_SOURCE_DIR "/tests/kernel/commands/scripts/logging.tcl\n");
    ASSERT_EQ(res.code, 0) << res.err << res.transcript;
    auto s = shown(res.transcript);

    // Before any log: no file name.
    EXPECT_EQ(s["name"], "");
    // -howmany with one object answers the count and a blank.
    EXPECT_EQ(s["howmany"], "1 ");
    // A scalar takes one number; one element of a never-logged array
    // numbers all eight of the whole signal (2 to 9, v8(3) the fifth from
    // its left bound 7); logging the scalar again takes none.
    EXPECT_EQ(s["count1"], "1");
    EXPECT_EQ(s["count2"], "9");
    EXPECT_EQ(s["again"], "1 ");
    // A field of an element of an array of records numbers the whole
    // array (6 pieces: 10 to 15, ra(1).g the fourth).
    EXPECT_EQ(s["count3"], "15");
    // Variables: n and the two fields of rv.
    EXPECT_EQ(s["variables"], "2 ");
    EXPECT_EQ(s["count4"], "18");
    EXPECT_EQ(s["missing"], "error: No objects found matching nosuch.");
    EXPECT_EQ(s["file"], "tarok.wlf");
    // The tree: objects logged by name; a region all of whose objects
    // are logged shows "*" unless -full.
    EXPECT_EQ(s["dump"], "/ {} {composites {v8 ra small}}");
    EXPECT_EQ(s["dumpfull"], "/ {} {composites {v8 ra small}}");
    EXPECT_EQ(s["all"], "8 ");   // the six pieces and the two variables
    EXPECT_EQ(s["reset"], "6 ");
    // One segment, the first parcel at 8192, begun at time 0.
    EXPECT_EQ(s["checkpoints"], "{1 0 8192 0 0 0}");
    // Everything: the rest of the design's signals (up 4, r 2, m 6,
    // colour, the extended name and the two generate signals) take new
    // numbers; those numbered with a whole signal keep theirs.
    // With a selection's message the count stands in braces before it:
    // small counts, the element out of range does not.
    EXPECT_EQ(s["braces"], "{1} Error: Index 9 is out of range 7 downto 0.");
    EXPECT_EQ(s["count5"], "34");
    EXPECT_EQ(s["dumpall"], "/ {} {composites * {worker {rv n}} {g__0 *} {g__1 *}}");
    EXPECT_EQ(s["dumpallfull"], "/ {} {composites {v8 up r ra m small colour \\\\odd\\ Name\\\\} "
                                "{worker {rv n}} {g__0 s} {g__1 s}}");

    wlfcheck::Result r = wlfcheck::check_closed(tvrtest::slurp(dir.path / "tarok.wlf"));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.archive_count, 34u);
    EXPECT_NE(r.symbols.find("signal small first=1 count=1"), std::string::npos) << r.symbols;
    EXPECT_NE(r.symbols.find("signal v8 first=2 count=8"), std::string::npos) << r.symbols;
    EXPECT_NE(r.symbols.find("signal ra first=10 count=6"), std::string::npos) << r.symbols;
    EXPECT_NE(r.symbols.find("variable n first=16 count=1"), std::string::npos) << r.symbols;
    EXPECT_NE(r.symbols.find("variable rv first=17 count=2"), std::string::npos) << r.symbols;

    // small: started once (the second log wrote nothing), stopped and
    // resumed at 10 ns with its value, stopped by -all and resumed by
    // -reset at 20 ns, one record each.
    EXPECT_EQ(records_of(r, 1), (V{"0ns start 5", "10ns nolog 0", "10ns start 5", "20ns nolog 0", "20ns start 5"}));
    // Only the element named started: v8(3) is '0' (position 2); the
    // other elements start with the whole design at the end.
    EXPECT_EQ(records_of(r, 6), (V{"0ns start 2", "20ns nolog 0", "20ns start 2"}));
    EXPECT_EQ(records_of(r, 2), (V{"20ns start 3"}));
    EXPECT_EQ(records_of(r, 9), (V{"20ns start 3"}));
    EXPECT_EQ(records_of(r, 13), (V{"0ns start 1", "20ns nolog 0", "20ns start 1"}));
    // n: 0 in its frame until the process first runs and sets it to 7,
    // then 9 from the change between the runs, each a change record when
    // processes ran. Of rv only the field changed between the runs writes
    // a record then.
    EXPECT_EQ(records_of(r, 16), (V{"0ns start 0", "0ns change 7", "10ns change 9", "20ns nolog 0", "20ns start 9"}));
    EXPECT_EQ(records_of(r, 17), (V{"0ns start 0", "0ns change 5", "10ns change 6", "20ns nolog 0", "20ns start 6"}));
    EXPECT_EQ(records_of(r, 18), (V{"0ns start 0", "0ns change 1", "20ns nolog 0", "20ns start 1"}));
}

}  // namespace

namespace {

// Restart closes the log whole; the next log is a new file numbered from 1.
TEST_F(LoggingSession, RestartClosesTheLogAndTheNextOneStartsAfresh)
{
    Result res = run("LoadDesign work.composites\n"
                     "tvr_log -r /*\n"
                     "tvr_run 10 ns\n"
                     "restart -force\n"
                     "file copy -force tarok.wlf first.wlf\n"
                     "puts \"after: <[GetLogFileName]> <[GetItemArchiveNumber]>\"\n"
                     "tvr_log small\n"
                     "puts \"again: <[GetItemArchiveNumber]>\"\n"
                     "tvr_run 5 ns\n");
    ASSERT_EQ(res.code, 0) << res.err << res.transcript;
    EXPECT_NE(res.transcript.find("after: <> <0>\n"), std::string::npos) << res.transcript;
    EXPECT_NE(res.transcript.find("again: <1>\n"), std::string::npos) << res.transcript;
    wlfcheck::Result first = wlfcheck::check_closed(tvrtest::slurp(dir.path / "first.wlf"));
    ASSERT_TRUE(first.ok) << first.error;
    EXPECT_EQ(first.end_time, 10u);
    EXPECT_GT(first.archive_count, 20u);
    wlfcheck::Result second = wlfcheck::check_closed(tvrtest::slurp(dir.path / "tarok.wlf"));
    ASSERT_TRUE(second.ok) << second.error;
    EXPECT_EQ(second.archive_count, 1u);
    EXPECT_EQ(records_of(second, 1), (V{"0ns start 5"}));
    EXPECT_NE(second.symbols.find("signal small first=1 count=1"), std::string::npos) << second.symbols;
}

// A -wav name in a missing folder: the log is a temporary file of the
// current folder, with a warning.
TEST_F(LoggingSession, UnopenableNameTakesATemporaryFile)
{
    Result res = run("LoadDesign work.composites\n"
                     "tvr_log small\n"
                     "puts \"name: <[GetLogFileName]>\"\n",
                     {"-c", "-wav", "nosuch/x.wlf"});
    ASSERT_EQ(res.code, 0) << res.err << res.transcript;
    size_t at = res.transcript.find("name: <tarokw");
    ASSERT_NE(at, std::string::npos) << res.transcript;
    std::string name = res.transcript.substr(at + 7, res.transcript.find('>', at) - at - 7);
    EXPECT_NE(res.transcript.find("WARNING: Could not open log file nosuch/x.wlf, using " + name + " instead.\n"),
              std::string::npos)
        << res.transcript;
    wlfcheck::Result r = wlfcheck::check_closed(tvrtest::slurp(dir.path / name));
    EXPECT_TRUE(r.ok) << r.error;
}

// When no file opens at all, the kernel ends through its orderly exit with
// code 1 and the message; the transcript keeps what came before.
TEST_F(LoggingSession, NoFileOpensAndTheKernelExitsWithOne)
{
    RunSpec r;
    r.args = {"-c", "-wav", "nosuch/x.wlf"};
    r.env["TMPDIR"] = dir.str() + "/none";
    r.input = "LoadDesign work.composites\n"
              "puts before\n"
              "file mkdir gone\n"
              "cd gone\n"
              "file delete [pwd]\n"
              "tvr_log small\n"
              "puts after\n";
    Result res = run_tarok(dir, r);
    EXPECT_EQ(res.code, 1) << res.err << res.transcript;
    EXPECT_FALSE(res.timed_out);
    EXPECT_NE(res.transcript.find("before\n"), std::string::npos) << res.transcript;
    EXPECT_NE(res.transcript.find("nosuch/x.wlf: No such file or directory\n"
                                  "Error: Failed to open wlf-file for writing\n"),
              std::string::npos)
        << res.transcript;
    EXPECT_EQ(res.transcript.find("after\n"), std::string::npos) << res.transcript;
    EXPECT_NE(res.err.find("exiting with code 1"), std::string::npos) << res.err;
    EXPECT_NE(res.record.find("got UIQuit"), std::string::npos) << res.record;
}

}  // namespace

#include <csignal>
#include <sys/resource.h>

namespace {

// The regression counter (tests/regress/counter), translated by the test
// kit's VHDL front end: it runs as long as it is asked to.
struct CounterLog : testing::Test {
    tvrtest::TempDir dir{"counterlog"};

    void SetUp() override
    {
        ASSERT_TRUE(dir.made());
        if (system("command -v ghdl >/dev/null 2>&1 && command -v python3 >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "ghdl (which parses the VHDL) or python3 is not installed";
        std::string cmd = "cd '" + dir.str() + "' && python3 " TVR_SOURCE_DIR "/tests/kit/vhdl/vhdl_kit.py --psmasm " PSMASM
                          " --lib lib/work --keep units " TVR_SOURCE_DIR "/tests/regress/counter/counter.vhd"
                          " > kit.txt 2>&1";
        ASSERT_EQ(system(cmd.c_str()), 0) << tvrtest::slurp(dir.path / "kit.txt");
        assemble_units({{dir.str() + "/lib/std", TVR_SOURCE_DIR "/tests/kit/units/std_standard.s"}});
        ASSERT_FALSE(HasFatalFailure());
        // The counter's reports would fill the transcript.
        tvrtest::spit(dir.path / "sorvan.ini", "[library]\nstd = lib/std\nieee = lib/ieee\nwork = lib/work\n"
                                               "[tarok]\nResolution = fs\nIgnoreNote = 1\n");
    }
};

// The entries of the shell's segment notices, segment 1 first (it has
// none: it begins at the log's first data parcel); the notices' first
// remaining segment drops the older ones.
std::vector<std::string> announced(const std::string &record)
{
    std::vector<std::string> entries = {"1 0 8192 0 0 0"};
    std::istringstream in(record);
    for (std::string line; std::getline(in, line);) {
        const std::string head = "got wlf_CreateSimFileCheckpoint ";
        if (line.rfind(head, 0) != 0)
            continue;
        unsigned first = 0;
        sscanf(line.c_str() + head.size(), "%u", &first);
        size_t open = line.find('{');
        entries.push_back(line.substr(open + 1, line.size() - open - 2));
        if (first)
            while (!entries.empty() && (unsigned)std::stoul(entries.front()) < first)
                entries.erase(entries.begin());
    }
    return entries;
}

std::vector<std::string> listed(const std::string &tcl_list)
{
    std::vector<std::string> out;
    size_t at = 0;
    while ((at = tcl_list.find('{', at)) != std::string::npos) {
        size_t end = tcl_list.find('}', at);
        out.push_back(tcl_list.substr(at + 1, end - at - 1));
        at = end;
    }
    return out;
}

// A run over many segments under a size limit: the segment query equals
// the notices the shell received, dropped segments left out; a copy taken
// after the run, while the log is open, reads through the announced
// segments up to the run's end; the closed log reads whole.
TEST_F(CounterLog, SegmentQueriesEqualTheShellsNotices)
{
    RunSpec r;
    r.args = {"-c", "-wavslim", "1"};
    r.input = "LoadDesign work.counter\n"
              "tvr_log -r /*\n"
              "tvr_run 600 us\n"
              "file copy -force tarok.wlf live.wlf\n"
              "puts \"checkpoints: <[GetSimFileCheckpoints]>\"\n"
              "quit\n";
    r.watchdog_seconds = 120;
    Result res = run_tarok(dir, r);
    ASSERT_EQ(res.code, 0) << res.err << res.transcript;
    size_t at = res.transcript.find("checkpoints: <");
    ASSERT_NE(at, std::string::npos) << res.transcript;
    std::string answer = res.transcript.substr(at + 14, res.transcript.find(">\n", at) - at - 14);
    std::vector<std::string> expected = announced(res.record);
    ASSERT_GT(expected.size(), 2u) << res.record << res.transcript;
    EXPECT_NE(expected.front().rfind("1 ", 0), 0u) << "no segment was dropped";
    EXPECT_EQ(listed(answer), expected);

    std::vector<wlfcheck::Entry> entries;
    for (const std::string &e : expected) {
        unsigned seg, hi, lo, thi, tlo, delta;
        sscanf(e.c_str(), "%u %u %u %u %u %u", &seg, &hi, &lo, &thi, &tlo, &delta);
        entries.push_back({(uint64_t)hi << 32 | lo, seg, (uint64_t)thi << 32 | tlo, delta});
    }
    wlfcheck::Result live = wlfcheck::check_live(tvrtest::slurp(dir.path / "live.wlf"), entries);
    ASSERT_TRUE(live.ok) << live.error;
    ASSERT_FALSE(live.events.empty());
    EXPECT_EQ(live.events.back().time, 600000000000u);   // in fs

    wlfcheck::Result closed = wlfcheck::check_closed(tvrtest::slurp(dir.path / "tarok.wlf"));
    ASSERT_TRUE(closed.ok) << closed.error;
    EXPECT_EQ(closed.entries.size(), expected.size());
    EXPECT_GT(closed.segments_crossed, 0u);
}

// A log that passes the file size limit: the kernel says so once, writes
// no more and no header, and the session goes on.
TEST_F(CounterLog, FileTooLargeLeavesTheRunGoing)
{
    RunSpec r;
    r.args = {"-c"};
    r.input = "LoadDesign work.counter\n"
              "tvr_log -r /*\n"
              "tvr_run 100 us\n"
              "puts \"still here at [GetNow]\"\n"
              "quit\n";
    r.watchdog_seconds = 60;
    struct sigaction ignore = {}, old = {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &old);
    rlimit limit = {}, saved = {};
    getrlimit(RLIMIT_FSIZE, &saved);
    limit.rlim_cur = 64 * 1024;
    limit.rlim_max = saved.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
    Result res = run_tarok(dir, r);
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &old, nullptr);
    EXPECT_EQ(res.code, 0) << res.err << res.transcript;
    const std::string message = "ERROR (27) EFBIG when writing log file tarok.wlf.\n"
                                "This file is now corrupt. No further attempts will be made to write to it.\n";
    size_t at = res.transcript.find(message);
    ASSERT_NE(at, std::string::npos) << res.transcript;
    EXPECT_EQ(res.transcript.find(message, at + 1), std::string::npos);
    EXPECT_NE(res.transcript.find("still here at"), std::string::npos) << res.transcript;
    std::string bytes = tvrtest::slurp(dir.path / "tarok.wlf");
    EXPECT_LE(bytes.size(), 64u * 1024);
    EXPECT_NE(bytes.substr(0, 2), "\x10\x76");
    EXPECT_FALSE(wlfcheck::check_closed(bytes).ok);
}

}  // namespace

namespace {

// The Verilog nets of the regression design vl_nets, each kept bit by
// bit: one number per bit, its strength-coded byte as a one-byte payload;
// the log reads whole with a net record per net.
TEST(VerilogNetLog, NetBitsTakeANumberEach)
{
    tvrtest::TempDir dir{"vlnetlog"};
    ASSERT_TRUE(dir.made());
    assemble_units({{dir.str() + "/lib/work", TVR_SOURCE_DIR "/tests/regress/vl_nets/top.s"}});
    ASSERT_FALSE(HasFatalFailure());
    tvrtest::spit(dir.path / "sorvan.ini", "[library]\nwork = lib/work\n");
    RunSpec r;
    r.args = {"-c"};
    r.input = "LoadDesign work.top\n"
              "puts \"logged: <[tvr_log -howmany -r /*]>\"\n"
              "puts \"again: <[tvr_log -howmany one]> <[GetItemArchiveNumber]>\"\n"
              "puts \"tree: <[tvr_dumplog]>\"\n"
              "tvr_run 3 ns\n"
              "quit\n";
    Result res = run_tarok(dir, r);
    ASSERT_EQ(res.code, 0) << res.err << res.transcript;
    EXPECT_NE(res.transcript.find("logged: <15 >\n"), std::string::npos) << res.transcript;
    EXPECT_NE(res.transcript.find("again: <1 > <15>\n"), std::string::npos) << res.transcript;
    EXPECT_NE(res.transcript.find("tree: </ {} {top *}>\n"), std::string::npos) << res.transcript;
    wlfcheck::Result w = wlfcheck::check_closed(tvrtest::slurp(dir.path / "tarok.wlf"));
    ASSERT_TRUE(w.ok) << w.error;
    EXPECT_EQ(w.archive_count, 15u);
    EXPECT_NE(w.symbols.find("net one type=1 bits=1\n"), std::string::npos) << w.symbols;
    EXPECT_NE(w.symbols.find("net t type=1 bits=15\n"), std::string::npos) << w.symbols;
    // Every net starts at 0 and some change in the run.
    size_t starts = 0, changes = 0;
    for (const wlfcheck::Event &e : w.events) {
        starts += e.kind == wlfcheck::EV_START;
        changes += e.kind == wlfcheck::EV_CHANGE;
    }
    EXPECT_EQ(starts, 15u);
    EXPECT_GT(changes, 0u);
}

}  // namespace

namespace {

// A net kept whole (vl_assign's 40-bit big, assigned 40'h80_0000_0001
// after 4 ns, ticks of 1 ns) takes two numbers, the least significant chunk first, each
// an 8-byte payload (X/Z word high, value word low); nolog and log stop
// and resume it chunk by chunk; the log names it by a value record.
TEST(VerilogNetLog, NetKeptWholeLogsItsChunks)
{
    tvrtest::TempDir dir{"vlassignlog"};
    ASSERT_TRUE(dir.made());
    assemble_units({{dir.str() + "/lib/work", TVR_SOURCE_DIR "/tests/regress/vl_assign/top.s"}});
    ASSERT_FALSE(HasFatalFailure());
    tvrtest::spit(dir.path / "sorvan.ini", "[library]\nwork = lib/work\n");
    RunSpec r;
    r.args = {"-c"};
    r.input = "LoadDesign work.top\n"
              "puts \"logged: <[tvr_log -howmany -r /*]> <[GetItemArchiveNumber]>\"\n"
              "puts \"stopped: <[tvr_nolog -howmany big]>\"\n"
              "puts \"again: <[tvr_log -howmany big]> <[GetItemArchiveNumber]>\"\n"
              "tvr_run 10 ns\n"
              "quit\n";
    Result res = run_tarok(dir, r);
    ASSERT_EQ(res.code, 0) << res.err << res.transcript;
    EXPECT_NE(res.transcript.find("logged: <5 > <12>\n"), std::string::npos) << res.transcript;
    EXPECT_NE(res.transcript.find("stopped: <1 >\n"), std::string::npos) << res.transcript;
    EXPECT_NE(res.transcript.find("again: <1 > <12>\n"), std::string::npos) << res.transcript;
    wlfcheck::Result w = wlfcheck::check_closed(tvrtest::slurp(dir.path / "tarok.wlf"));
    ASSERT_TRUE(w.ok) << w.error;
    size_t at = w.symbols.find("value big first=");
    ASSERT_NE(at, std::string::npos) << w.symbols;
    uint32_t first = (uint32_t)std::stoul(w.symbols.substr(at + 16));
    // Per chunk: start, nolog, start again, then the change at 4 ns.
    for (uint32_t c = 0; c < 2; c++) {
        std::vector<int> kinds;
        std::vector<uint64_t> changes;
        for (const wlfcheck::Event &e : w.events)
            if (e.archive == first + c) {
                kinds.push_back(e.kind);
                if (e.kind == wlfcheck::EV_CHANGE && e.time == 4)
                    changes.push_back(e.value);
            }
        ASSERT_GE(kinds.size(), 3u) << c;
        EXPECT_EQ(kinds[0], wlfcheck::EV_START) << c;
        EXPECT_EQ(kinds[1], wlfcheck::EV_NOLOG) << c;
        EXPECT_EQ(kinds[2], wlfcheck::EV_START) << c;
        EXPECT_EQ(changes, std::vector<uint64_t>{c == 0 ? 1u : 0x80u}) << c;
    }
}

}  // namespace

namespace {

// The registers of the regression design vl_clock are value objects: each
// takes one number per 32-bit chunk, an 8-byte payload (value word, X/Z
// word), and its changes come from the register assignments; nolog stops
// each with one record and log resumes each with one start record.
TEST(VerilogValueLog, RegistersLogThroughTheirAuxiliaryRecords)
{
    tvrtest::TempDir dir{"vlreglog"};
    ASSERT_TRUE(dir.made());
    assemble_units({{dir.str() + "/lib/work", TVR_SOURCE_DIR "/tests/regress/vl_clock/top.s"}});
    ASSERT_FALSE(HasFatalFailure());
    tvrtest::spit(dir.path / "sorvan.ini", "[library]\nwork = lib/work\n");
    RunSpec r;
    r.args = {"-c"};
    r.input = "LoadDesign work.top\n"
              "puts \"logged: <[tvr_log -howmany -r /*]>\"\n"
              "puts \"again: <[tvr_log -howmany cnt]> <[GetItemArchiveNumber]>\"\n"
              "puts \"tree: <[tvr_dumplog]>\"\n"
              "tvr_run 12 ns\n"
              "tvr_nolog cnt\n"
              "puts \"stopped: <[tvr_dumplog]>\"\n"
              "tvr_run 10 ns\n"
              "tvr_log cnt\n"
              "tvr_run 10 ns\n"
              "quit\n";
    Result res = run_tarok(dir, r);
    ASSERT_EQ(res.code, 0) << res.err << res.transcript;
    EXPECT_NE(res.transcript.find("logged: <3 >\n"), std::string::npos) << res.transcript;
    EXPECT_NE(res.transcript.find("again: <1 > <3>\n"), std::string::npos) << res.transcript;
    EXPECT_NE(res.transcript.find("tree: </ {} {top *}>\n"), std::string::npos) << res.transcript;
    EXPECT_NE(res.transcript.find("stopped: </ {} {top {clk q}}>\n"), std::string::npos) << res.transcript;
    wlfcheck::Result w = wlfcheck::check_closed(tvrtest::slurp(dir.path / "tarok.wlf"));
    ASSERT_TRUE(w.ok) << w.error;
    EXPECT_EQ(w.archive_count, 3u);
    uint32_t cnt = 0;
    for (uint32_t n = 1; n <= 3; n++)
        if (w.symbols.find("value cnt first=" + std::to_string(n) + " ") != std::string::npos)
            cnt = n;
    ASSERT_NE(cnt, 0u) << w.symbols;
    // cnt: all X before the run (both words 0xF), 0 at time 0, 1 at 5 ns,
    // 2 at 15 ns (stopped at 12 ns, so not in the log), resumed at 22 ns
    // with 2, 3 at 25 ns.
    std::string seen;
    for (const wlfcheck::Event &e : w.events)
        if (e.archive == cnt)
            seen += (e.kind == wlfcheck::EV_START ? "start " : e.kind == wlfcheck::EV_NOLOG ? "stop " : "change ") +
                    std::to_string(e.time) + (e.kind == wlfcheck::EV_NOLOG ? "" : "=" + std::to_string(e.value)) +
                    "\n";
    const std::string all_x = std::to_string(0xF0000000Full);
    EXPECT_EQ(seen, "start 0=" + all_x + "\nchange 0=0\nchange 5=1\nstop 12\nstart 22=2\nchange 25=3\n");
}

// A Verilog memory logged by its name in the kernel program (a memory is
// never matched by a pattern; tests/regress/vl_wavemem; a selection it
// refuses says "Cannot log memory m"): every word's
// values, read by the checker and put in the form of wlf_vcd.py, equal
// wlf.gold, which Icarus Verilog's VCD of the twin gives (each word shown
// by a wire of the dump module; icarus_wlf_golden.sh, checked afresh when
// Icarus is installed). The log library reads every byte of every word
// as the checker does, record by record.
TEST(VerilogValueLog, MemoryWordsEqualTheTwinsVcd)
{
    const std::string design = TVR_SOURCE_DIR "/tests/regress/vl_wavemem";
    tvrtest::TempDir dir{"vlmemlog"};
    ASSERT_TRUE(dir.made());
    assemble_units({{dir.str() + "/lib/work", design + "/top.s"}});
    ASSERT_FALSE(HasFatalFailure());
    tvrtest::spit(dir.path / "sorvan.ini", "[library]\nwork = lib/work\n");
    RunSpec r;
    r.args = {"-c"};
    r.input = "LoadDesign work.top\ntvr_log -r /*\ntvr_log m\n"
              "puts \"refused: <[catch {tvr_log -howmany {m(9)}} e] $e>\"\n"
              "tvr_run 20 ns\nquit\n";
    Result res = run_tarok(dir, r);
    ASSERT_EQ(res.code, 0) << res.err << res.transcript;
    // A selection the memory refuses: the object is not handled, and the
    // message names the memory.
    EXPECT_NE(res.transcript.find("refused: <0 {0} Cannot log memory m\n>\n"), std::string::npos) << res.transcript;
    std::string command = "cd '" + dir.str() + "' && '" WLFCHECKDUMP "' tarok.wlf > wlf.dump && python3 " +
                          TVR_SOURCE_DIR "/tests/regress/wlf_vcd.py wlf wlf.dump > wlf.txt";
    ASSERT_EQ(system(command.c_str()), 0) << res.transcript << res.out << res.err;
    EXPECT_EQ(tvrtest::slurp(dir.path / "wlf.txt"), tvrtest::slurp(design + "/wlf.gold"));
    std::string libnarv = "cd '" + dir.str() + "' && '" WLFCHECKDUMP "' --archives tarok.wlf > checker.txt && '" WLFDUMP
                          "' tarok.wlf > reader.txt && sed -n '/^archive /,$p' reader.txt > reader.archives";
    ASSERT_EQ(system(libnarv.c_str()), 0) << tvrtest::slurp(dir.path / "reader.txt");
    std::string checker = tvrtest::slurp(dir.path / "checker.txt");
    EXPECT_NE(checker.find("archive 2\n"), std::string::npos) << checker;   // beyond the register's one number
    EXPECT_EQ(tvrtest::slurp(dir.path / "reader.archives"), checker);
    if (system("command -v iverilog > /dev/null 2>&1") == 0) {
        std::string check = "sh " TVR_SOURCE_DIR "/tests/regress/icarus_wlf_golden.sh --check '" + design +
                            "' top=top stop=20ns > '" + dir.str() + "/gold.txt' 2>&1";
        EXPECT_EQ(system(check.c_str()), 0) << tvrtest::slurp(dir.path / "gold.txt");
    }
}

}  // namespace

// The design browsing and dataflow commands as the shell's windows call
// them: the kernel program with the console shell (tarok -c -do), whose
// start script is wrapped so that, once the design is loaded, a walk runs
// in the shell's main interpreter and calls the kernel over the link
// (scripts/browse_walk.tcl with a case script per design), over TCP and
// over shared memory. Values are compared with examine in the same
// session and with the GHDL twin's reports (the designs' gold files).
#include "kernel/tarok/kit_design.h"
#include "kernel/tarok/tarok_run.h"

#include <algorithm>
#include <map>
#include <sstream>

using namespace tarokrun;

namespace {

const std::string SCRIPTS = TVR_SOURCE_DIR "/tests/kernel/commands/scripts";

struct Walk {
    Result res;
    std::map<std::string, std::string> shown;   // "label: <answer>" lines
    std::vector<std::string> nodes;              // "node: ..." lines
    std::vector<std::string> lines;              // every line
};

Walk run_walk(const std::vector<std::pair<std::string, std::string>> &units, const std::string &top,
              const std::string &cases, const char *ipc, const std::string &macro = "quit -f\n")
{
    Walk w;
    tvrtest::TempDir dir{"browse"};
    EXPECT_TRUE(dir.made());
    std::string lib = dir.str() + "/lib";
    std::vector<std::pair<std::string, std::string>> all = {
        {lib + "/std", TVR_SOURCE_DIR "/tests/kit/units/std_standard.s"}};
    for (auto &[library, unit] : units)
        all.push_back({lib + "/" + library, unit});
    assemble_units(all);
    tvrtest::spit(dir.path / "sorvan.ini",
                  "[library]\nstd = lib/std\nwork = lib/work\nieee = lib/ieee\n");
    // The shell: palwin with the wrapped start script in place of the
    // kernel's own (the kernel passes the start script as the first word).
    tvrtest::spit(dir.path / "shell.sh",
                  "#!/bin/sh\nshift\nexec '" PALWIN_EXE "' '" + SCRIPTS + "/browse_shell.tcl' \"$@\"\n");
    std::string chmod = "chmod +x '" + dir.str() + "/shell.sh'";
    EXPECT_EQ(system(chmod.c_str()), 0);
    tvrtest::spit(dir.path / "run.do", macro);
    RunSpec run;
    run.args = {"-c", "-do", dir.str() + "/run.do", top};
    run.env["DEBUG_PALWIN_EXE"] = dir.str() + "/shell.sh";
    run.env["TAVREL_TCL"] = TVR_BUILD_TCL;
    run.env["BROWSE_WALK"] = SCRIPTS + "/browse_walk.tcl";
    run.env["BROWSE_CASES"] = SCRIPTS + "/" + cases;
    run.env["TVR_IPC_TYPE"] = ipc;
    run.watchdog_seconds = 90;
    w.res = run_tarok(dir, run);
    std::istringstream in(w.res.out);
    for (std::string line; std::getline(in, line);) {
        w.lines.push_back(line);
        if (line.rfind("node: ", 0) == 0)
            w.nodes.push_back(line.substr(6));
        size_t colon = line.find(": <");
        if (colon != std::string::npos && line.back() == '>')
            w.shown[line.substr(0, colon)] = line.substr(colon + 3, line.size() - colon - 4);
    }
    return w;
}

}  // namespace

// The line of the first line of a file holding the text, counted from 1.
int line_of(const std::string &file, const std::string &text)
{
    std::istringstream in(tvrtest::slurp(file));
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        n++;
        if (line.find(text) != std::string::npos)
            return n;
    }
    return 0;
}

class BrowseSession : public testing::TestWithParam<const char *> {};

// The counter design: the tree, pages, show, contexts, design units, sort
// orders, declarations (the twin's lines), archive numbers before and after
// the log, and every command's error.
TEST_P(BrowseSession, CounterTreeContextsAndErrors)
{
    // The macro shows the console's show: the current region, and every
    // region from the root.
    Walk w = run_walk({{"work", TVR_SOURCE_DIR "/tests/kit/units/counter.s"}}, "work.counter",
                      "browse_counter.tcl", GetParam(),
                      "echo \"macro show: <[show]>\"\necho \"macro all: <[show -all /]>\"\nquit -f\n");
    ASSERT_EQ(w.res.code, 0) << w.res.err << w.res.out;
    // Every node once, with kind, port mode, child mask, unit and value
    // flags and the entry's length (seven, thirteen for a value object).
    EXPECT_EQ(w.nodes, (std::vector<std::string>{"/counter 1010 0 256 1 0 7", "/counter/clk 1100 0 0 0 1 13",
                                                 "/counter/count 1100 0 0 0 1 13", "/standard 1040 0 0 1 0 7"}));
    const std::string twin = TVR_SOURCE_DIR "/tests/regress/counter/counter.vhd";
    const std::string count_line = "counter.vhd:" + std::to_string(line_of(twin, "signal count"));
    const std::string clk_line = "counter.vhd:" + std::to_string(line_of(twin, "signal clk"));
    const std::pair<const char *, std::string> cases[] = {
        {"page1", "1 1 1"},
        {"page1name", "count"},
        {"pageall", "2 0 2"},
        {"pagefew", "2 0 1"},
        {"pagepast", "error: Could not find child number 2 in context C</counter>."},
        {"leafpage", "error: Could not find child number 0 in context C</counter/clk>."},
        {"higher", "{counter 1010 0 C</counter> 256 1 0}"},
        {"higherroot", "/ 1000 0 C</> 18"},
        {"higherproc", "counter 1010 0 C</counter>"},
        {"highertop", "error: Could not find context C</>."},
        {"show", "Architecture counter {{Signal clk} {Signal count} {Root ..}}"},
        {"showpath", "Architecture counter {{Signal clk} {Signal count}}"},
        {"showall", "Root / {{Architecture counter {{Signal clk} {Signal count}}} {Package standard {}}}"},
        {"showbad", "error: Unknown option: x"},
        {"showmany", "error: Usage: tvr_show [-all] [<path>]"},
        {"macro show", "Architecture counter {{Signal clk} {Signal count} {Root ..}}"},
        {"macro all", "Root / {{Architecture counter {{Signal clk} {Signal count}}} {Package standard {}}}"},
        {"current", "C</counter> C</>"},
        {"setroot", ""},
        {"current2", "C</>"},
        {"setproc", ""},
        {"current3", "C</counter> C</>"},
        {"curproc", "P<incr>"},
        {"frompath", "C</counter> C</>"},
        {"fromobject", "error: Bad path (/counter/clk) specified!"},
        {"prefixproc", "P<incr> C</counter> C</>"},
        {"prefixnone", "1"},
        {"pathof", "/counter/clk"},
        {"pathtwo", ""},
        {"pathbad", ""},
        // Library, primary, secondary, version letter, source files, line
        // table size, VHDL flag, declaration and body positions.
        {"duarch", "lib/work counter rtl 49 {counter.vhd} 12 1 0 0 0 0"},
        {"dupackage", "lib/std standard {} 55 {standard.vhd} 2 1 0 0 0 0"},
        {"duroot", "{} {} {} 0 {{}} 0 0 0 0 0 0"},
        {"duobject", "{} {} {} 0 {{}} 0 0 0 0 0 0"},
        {"sort ascending", "2 0 1"},
        {"sort descending", "2 1 0"},
        {"sort declaration", "2 0 1"},
        {"sort Ascending", "2 0 1"},
        {"sort full_ascend", "2 0 1"},
        {"sortfilter", "0"},
        {"sortunknown", "0"},
        {"declcount", count_line},
        {"declclk", clk_line},
        {"declmany", "error: Multiple signal matches found"},
        {"declnone", "error: Signal not found - nosuch"},
        {"declproc", "error: Signal not found - /counter/incr"},
        // Not logged: 4294967295; "log -r /*" numbers clk 1 and count 2.
        {"objarch0", "1 {4294967295}"},
        {"entryarch0", "4294967295"},
        {"objarch1", "1 {2}"},
        {"clkarch1", "1 {1}"},
        {"entryarch1", "2"},
        {"arch3", "3"},
        {"archbad", "error: GetArchiveNumbers: Bad descriptor."},
        {"values", "{1} {1}"},
        {"narrow", "1"},
        {"e.top", "error: Wrong # of args. Usage: GetObjTop"},
        {"e.higher", "error: Wrong # of args. Usage: GetObjHigher <objID>"},
        {"e.higherbad", "error: Could not find context C12."},
        {"e.lower", "error: Wrong # of args. Usage: GetObjectsLower <context ID> <start> <count>"},
        {"e.lowerbad", "error: Could not find context C12."},
        {"e.sort", "error: Wrong # of args. Usage: GetSortOrder <parentObjID> <sort order> <filter>"},
        {"e.value", "error: Wrong # of args. Usage: GetObjValue <valp> <td> [<radix> [<width>] ]"},
        {"e.valuebad", "error: Bad Id: V12 T12"},
        {"e.group", "error: Wrong # of args. Usage: GetGroupValues {<valpID> <tdID> <radix> <width>}+"},
        {"e.grouplist", "error: GetGroupValues argument error: V1 T1 default"},
        {"e.groupbad", "error: GetGroupValues Bad Id: V12 T12"},
        {"e.sub", "error: Wrong # of args. Usage: GetSubelements <valpID> <tdID>"},
        {"e.subbad", "error: GetSubelements: Bad Id: V12 T12"},
        {"e.archive", "error: Wrong # of args. Usage: GetArchiveNumbers <archive_number> <tdID> <valtdID> <valvID>"},
        {"e.objarchive", "error: Wrong # of args. Usage: GetObjArchiveNumbers <objID>"},
        {"e.objarchivebad", "error: Could not find context C12."},
        {"e.objarchivearch", "error: Could not find context C</counter>."},
        {"e.vararchive", "error: Wrong # or invalid args. Usage: GetVariableArchiveNumbers <procID> <valpID> <valtdID>"},
        {"e.vararchivebad", "error: Wrong # or invalid args. Usage: GetVariableArchiveNumbers <procID> <valpID> <valtdID>"},
        {"e.set", "error: No context specified!"},
        {"e.setbad", "error: Bad context specified!"},
        {"e.current", "error: Bad path (/nowhere) specified!"},
        {"e.du", "error: Wrong # of args. Usage: ContextDu <arch_num>"},
        {"e.dubad", "error: Could not find context."},
        {"e.vars", "error: Wrong # of args. Usage: GetVariablesInProcess <processID> ?<index>? ?<maxNumber>?"},
        {"e.varsbad", "error: GetVariablesInProcess: Could not find process P12."},
        {"e.decl", "error: Expected single signal or net name"},
    };
    for (auto &[label, expected] : cases) {
        ASSERT_TRUE(w.shown.count(label)) << label << "\n" << w.res.out;
        EXPECT_EQ(w.shown[label], expected) << label;
    }
}

// The composites design at 10 ns: every value object's text in every radix
// equals examine's; the whole signals, the record fields and the process
// variables equal the GHDL twin's reports (gold.txt, made by
// ghdl_golden.sh); subelements, sort orders, generate regions and pages of
// process variables.
TEST_P(BrowseSession, CompositesValuesEqualExamineAndTheTwin)
{
    Walk w = run_walk({{"work", TVR_SOURCE_DIR "/tests/regress/composites/composites.s"}}, "work.composites",
                      "browse_composites.tcl", GetParam());
    ASSERT_EQ(w.res.code, 0) << w.res.err << w.res.out;
    EXPECT_EQ(w.res.out.find("mismatch"), std::string::npos) << w.res.out;
    EXPECT_EQ(w.shown.count("checked"), 0u);
    EXPECT_NE(w.res.out.find("checked: 70\n"), std::string::npos) << w.res.out;
    // Every twin line the walk printed is a report of GHDL's at 10 ns
    // (character quotes dropped on both sides), and it printed all the
    // reports of whole signals, fields and variables.
    std::map<std::string, std::string> gold;
    std::istringstream in(tvrtest::slurp(TVR_SOURCE_DIR "/tests/regress/composites/gold.txt"));
    auto unquoted = [](std::string s) {
        s.erase(std::remove(s.begin(), s.end(), '\''), s.end());
        return s;
    };
    for (std::string line; std::getline(in, line);)
        if (line.rfind("10 ns note ", 0) == 0) {
            std::string report = unquoted(line.substr(11));
            gold[report.substr(0, report.find('='))] = report.substr(report.find('=') + 1);
        }
    int compared = 0;
    for (const std::string &line : w.lines) {
        if (line.rfind("twin: ", 0) != 0)
            continue;
        std::string report = unquoted(line.substr(6));
        std::string name = report.substr(0, report.find('='));
        if (!gold.count(name))
            continue;
        EXPECT_EQ(report.substr(report.find('=') + 1), gold[name]) << name;
        compared++;
    }
    // v8, up, r.f, r.g, small, colour, the extended name, g__0/s, g__1/s,
    // worker's n, rv.f, rv.g, av(0), av(2).
    EXPECT_EQ(compared, 14) << w.res.out;
    const std::pair<const char *, std::string> cases[] = {
        {"sub v8", "array"},
        {"sub r", "record"},
        {"sub m", "array"},
        {"sub small", ""},
        {"names", "v8 up r ra m small colour \\\\odd\\ Name\\\\ g__0 g__1"},
        // Natural order of the names: the extended name's backslash sorts
        // before the lower-case letters.
        {"sortasc", "10 7 6 8 9 4 2 3 5 1 0"},
        {"sortdesc", "10 0 1 5 3 2 4 9 8 6 7"},
        {"sortdecl", "10 0 1 2 3 4 5 6 7 8 9"},
        {"sortgen", "2 0 1"},
        {"dugen", "lib/work composites rtl 49 {composites.vhd} 18 1 0 54 0 54"},
        {"vars", "{n 1110} {rv 1110} {av 1110}"},
        {"varcounts", "3 0 3"},
        {"varpage", "3 0 2"},
        {"varpagenames", "n rv"},
        // A maximum of 1 means 500.
        {"varfrom1", "2 1 2"},
        {"varmax1", "3 0 3"},
        {"varpast", "0 9 0"},
        {"varsarch n", "1 {4294967295}"},
        {"varsarch av", "3 {4294967295}"},
    };
    for (auto &[label, expected] : cases) {
        ASSERT_TRUE(w.shown.count(label)) << label << "\n" << w.res.out;
        EXPECT_EQ(w.shown[label], expected) << label;
    }
}

INSTANTIATE_TEST_SUITE_P(Links, BrowseSession, testing::Values("sockets", "shm"));

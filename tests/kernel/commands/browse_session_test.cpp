// The design browsing and dataflow commands as the shell's windows call
// them: the kernel program with the console shell (tarok -c -do), whose
// start script is wrapped so that, once the design is loaded, a walk runs
// in the shell's main interpreter and calls the kernel over the link
// (scripts/browse_walk.tcl with a case script per design), over TCP and
// over shared memory. Values are compared with examine in the same
// session and with the GHDL twin's reports (the designs' gold files).
#include "kernel/tarok/kit_design.h"
#include "kernel/tarok/tarok_run.h"
#include "wlf_checker.h"

#include <algorithm>
#include <filesystem>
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
    std::string live;                            // live.wlf, when the walk copied the log
};

Walk run_walk(const std::vector<std::pair<std::string, std::string>> &units, const std::string &top,
              const std::string &cases, const char *ipc, const std::string &macro = "quit -f\n",
              const std::string &vhdl = "", const std::vector<std::string> &options = {},
              const std::string &ini = "")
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
    if (!vhdl.empty()) {
        // The test kit's VHDL front end (GHDL parses) writes lib/work and
        // lib/ieee.
        std::string command = "cd '" + dir.str() + "' && python3 " TVR_SOURCE_DIR
                              "/tests/kit/vhdl/vhdl_kit.py --psmasm " PSMASM " --lib lib/work --keep units '" +
                              vhdl + "' > kit.out 2>&1";
        EXPECT_EQ(system(command.c_str()), 0) << tvrtest::slurp(dir.path / "kit.out");
    }
    tvrtest::spit(dir.path / "sorvan.ini",
                  "[library]\nstd = lib/std\nwork = lib/work\nieee = lib/ieee\n" + ini);
    // The shell: palwin with the wrapped start script in place of the
    // kernel's own (the kernel passes the start script as the first word).
    tvrtest::spit(dir.path / "shell.sh",
                  "#!/bin/sh\nshift\nexec '" PALWIN_EXE "' '" + SCRIPTS + "/browse_shell.tcl' \"$@\"\n");
    std::string chmod = "chmod +x '" + dir.str() + "/shell.sh'";
    EXPECT_EQ(system(chmod.c_str()), 0);
    tvrtest::spit(dir.path / "run.do", macro);
    RunSpec run;
    run.args = {"-c"};
    run.args.insert(run.args.end(), options.begin(), options.end());
    run.args.insert(run.args.end(), {"-do", dir.str() + "/run.do", top});
    run.env["DEBUG_PALWIN_EXE"] = dir.str() + "/shell.sh";
    run.env["TAVREL_TCL"] = TVR_BUILD_TCL;
    run.env["BROWSE_WALK"] = SCRIPTS + "/browse_walk.tcl";
    run.env["BROWSE_CASES"] = SCRIPTS + "/" + cases;
    run.env["TVR_IPC_TYPE"] = ipc;
    run.watchdog_seconds = 90;
    w.res = run_tarok(dir, run);
    if (std::filesystem::exists(dir.path / "live.wlf"))
        w.live = tvrtest::slurp(dir.path / "live.wlf");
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
        // Dataflow, from the twin: clock assigns clk and waits for a time
        // only; incr is sensitive to clk and assigns count; reporter waits
        // on count.
        {"df process clock@/counter", "in={} out={clk}"},
        {"df process incr@/counter", "in={clk} out={count}"},
        {"df process reporter@/counter", "in={count} out={}"},
        {"df signal /counter/clk", "in={/counter/clock} out={/counter/incr}"},
        {"df signal /counter/count", "in={/counter/incr} out={/counter/reporter}"},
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

// The two-level port_map design at 20 ns: ports in the tree with their
// modes, every value in every radix equal to examine, and the dataflow of
// every process and signal, the table written from the twin's processes
// (their sensitivity and wait lists and their assignments) and ports: a
// port collapsed onto its actual shows "actual <=> port" as an input and
// "port <=> actual" as an output; a port with a conversion on its actual
// shows the actual signal as its input.
TEST_P(BrowseSession, PortMapValuesAndDataflow)
{
    const std::string design = TVR_SOURCE_DIR "/tests/kernel/tarok/port_map/";
    Walk w = run_walk({{"work", design + "twin_types.s"}, {"work", design + "twin_inner.s"}, {"work", design + "port_map.s"}},
                      "work.port_map", "browse_port_map.tcl", GetParam());
    ASSERT_EQ(w.res.code, 0) << w.res.err << w.res.out;
    EXPECT_EQ(w.res.out.find("mismatch"), std::string::npos) << w.res.out;
    EXPECT_NE(w.res.out.find("checked: 154\n"), std::string::npos) << w.res.out;
    // Port modes: in 1, out 2, inout 3.
    for (const char *node : {"/port_map/inst/a 1100 1", "/port_map/inst/y 1100 2", "/port_map/inst/b 1100 3",
                             "/port_map/inst/co 1100 2", "/port_map/sa 1100 0"})
        EXPECT_NE(w.res.out.find(std::string("node: ") + node + " "), std::string::npos) << node;
    const std::pair<const char *, std::string> cases[] = {
        {"df process stimulus@/port_map", "in={} out={sa sb sci sn su sv}"},
        {"df process line__121@/port_map", "in={sy} out={}"},
        {"df process line__122@/port_map", "in={sb} out={}"},
        {"df process line__123@/port_map", "in={sw} out={}"},
        {"df process line__124@/port_map", "in={sm} out={}"},
        {"df process line__125@/port_map", "in={suo} out={}"},
        {"df process line__126@/port_map", "in={sco} out={}"},
        {"df process line__60@/port_map/inst", "in={{sa <=> a}} out={{y <=> sy}}"},
        {"df process drive_b@/port_map/inst", "in={} out={{b <=> sb}}"},
        {"df process line__66@/port_map/inst", "in={v} out={w}"},
        {"df process line__67@/port_map/inst", "in={{sn <=> n}} out={{m <=> sm}}"},
        {"df process line__68@/port_map/inst", "in={u} out={{uo <=> suo}}"},
        {"df process line__69@/port_map/inst", "in={ci} out={co}"},
        {"df process line__71@/port_map/inst", "in={{sa <=> a}} out={}"},
        {"df process line__72@/port_map/inst", "in={{sb <=> b}} out={}"},
        {"df process line__73@/port_map/inst", "in={v} out={}"},
        {"df process line__74@/port_map/inst", "in={{sn <=> n}} out={}"},
        {"df process line__75@/port_map/inst", "in={u} out={}"},
        {"df process line__76@/port_map/inst", "in={ci} out={}"},
        {"df signal /port_map/sa", "in={/port_map/stimulus} out={/port_map/inst/line__60 /port_map/inst/line__71}"},
        {"df signal /port_map/sy", "in={/port_map/inst/line__60} out={/port_map/line__121}"},
        {"df signal /port_map/sb",
         "in={/port_map/inst/drive_b /port_map/stimulus} out={/port_map/inst/line__72 /port_map/line__122}"},
        {"df signal /port_map/sv", "in={/port_map/stimulus} out={/port_map/inst/line__66 /port_map/inst/line__73}"},
        {"df signal /port_map/sw", "in={/port_map/inst/line__66} out={/port_map/line__123}"},
        {"df signal /port_map/sn", "in={/port_map/stimulus} out={/port_map/inst/line__67 /port_map/inst/line__74}"},
        {"df signal /port_map/sm", "in={/port_map/inst/line__67} out={/port_map/line__124}"},
        {"df signal /port_map/su", "in={/port_map/stimulus} out={/port_map/inst/line__68 /port_map/inst/line__75}"},
        {"df signal /port_map/suo", "in={/port_map/inst/line__68} out={/port_map/line__125}"},
        {"df signal /port_map/sci", "in={/port_map/stimulus} out={/port_map/inst/line__69 /port_map/inst/line__76}"},
        // sco is driven from below: co through the conversion function.
        {"df signal /port_map/sco", "in={/port_map/inst/line__69} out={/port_map/line__126}"},
        {"df signal /port_map/inst/a", "in={/port_map/stimulus} out={/port_map/inst/line__60 /port_map/inst/line__71}"},
        {"df signal /port_map/inst/ci", "in={sci} out={/port_map/inst/line__69 /port_map/inst/line__76}"},
        {"df signal /port_map/inst/co", "in={/port_map/inst/line__69} out={/port_map/line__126}"},
    };
    for (auto &[label, expected] : cases) {
        ASSERT_TRUE(w.shown.count(label)) << label << "\n" << w.res.out;
        EXPECT_EQ(w.shown[label], expected) << label;
    }
}

// Dataflow edge cases on a design the kit's VHDL front end translates:
// element ranges labelled in each vector's direction with the values of
// the range, a single element, walks by index and next node, the texts and
// ids of each node kind, the errors, and a restart between begin commands
// (the graphs freed, their ids unknown afterwards).
TEST_P(BrowseSession, DataflowRangesWalksAndRestart)
{
    if (system("command -v ghdl > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "ghdl is not installed (the kit's VHDL front end parses with it)";
    Walk w = run_walk({}, "work.dataflow", "browse_df_edges.tcl", GetParam(), "quit -f\n",
                      TVR_SOURCE_DIR "/tests/kernel/commands/data/dataflow/dataflow.vhd");
    ASSERT_EQ(w.res.code, 0) << w.res.err << w.res.out;
    const std::pair<const char *, std::string> cases[] = {
        {"df process mid@/dataflow", "in={{bus8(5 downto 2)}} out={y}"},
        {"df process asc@/dataflow", "in={{up8(2 to 5)}} out={z}"},
        {"df process one@/dataflow", "in={up8(7)} out={t}"},
        // The block's port is the architecture's signal: one entry.
        {"df process whole@/dataflow/blk", "in={bus8} out={shared_s}"},
        {"df signal /dataflow/bus8", "in={} out={/dataflow/blk/whole /dataflow/mid}"},
        {"df signal /dataflow/up8", "in={} out={/dataflow/asc /dataflow/one}"},
        {"df signal /dataflow/shared_s", "in={/dataflow/blk/whole} out={}"},
        {"counts", "1 1"},
        // bus8 is x"3C": elements 5 downto 2 are "1111"; up8 is x"0F".
        {"in0", "{bus8(5 downto 2)} 1111 /dataflow/bus8"},
        {"out0", "y 0 /dataflow/y"},
        {"in1", "0"},
        {"next", "0"},
        {"self", "/dataflow/mid ?? /dataflow/mid"},
        {"pid", "P<mid> C</dataflow>"},
        {"pidsig", "0 0"},
        {"sid", "1"},
        {"sidproc", "0"},
        {"bus", "bus8 00111100 {0 2}"},
        // The graph handed back was freed: its ids name nothing.
        {"oldid", "?"},
        {"ascin", "{up8(2 to 5)} 0011"},
        {"onein", "up8(7) 1"},
        {"nolabel", "? ?? ? 0"},
        {"e.proc", "error: Bad processId P12"},
        {"e.obj", "error: NULL object specified!"},
        {"e.dobj", "error: NULL object specified!"},
        {"e.args", "error: Wrong # of args. Usage: BeginDataflowProcess <process_id> [<prev_dobj_id>]"},
        {"e.idx", "error: Wrong # of args. Usage: GetDataflowInputByIdx <dobj_id> <index>"},
        {"afterlabel", "?"},
        {"afternext", "0"},
        {"afterbegin", "error: Bad processId P<?>"},
        {"afterrestart", "1 1"},
    };
    for (auto &[label, expected] : cases) {
        ASSERT_TRUE(w.shown.count(label)) << label << "\n" << w.res.out;
        EXPECT_EQ(w.shown[label], expected) << label;
    }
}

// A Verilog hierarchy (tests/regress/vl_hier): modules, parameters, scalar
// and vector nets in the tree and in show -all; every value in every radix
// equal to examine (a net's value is read from its bit table); modules'
// design units marked as Verilog; vector nets' subelements are scalar
// nets; a net's dataflow reaches the processes below it through ports.
TEST_P(BrowseSession, VerilogTreeValuesAndUnits)
{
    const std::string design = TVR_SOURCE_DIR "/tests/regress/vl_hier/";
    Walk w = run_walk({{"work", design + "inl.s"}, {"work", design + "leaf.s"}, {"work", design + "mid.s"},
                       {"work", design + "pl.s"}, {"work", design + "top.s"}},
                      "work.top", "browse_vl.tcl", GetParam());
    ASSERT_EQ(w.res.code, 0) << w.res.err << w.res.out;
    EXPECT_EQ(w.res.out.find("mismatch"), std::string::npos) << w.res.out;
    EXPECT_NE(w.res.out.find("checked: 308\n"), std::string::npos) << w.res.out;
    for (const char *node : {"/top 20 0 2129920 1 0 7", "/top/m1/P 220 0 0 0 1 13", "/top/m1/u/q 25 0 0 0 1 13"})
        EXPECT_NE(w.res.out.find(std::string("node: ") + node + "\n"), std::string::npos) << node;
    const std::pair<const char *, std::string> cases[] = {
        {"show", "Root / {{Module top {{Net a} {Net b} {Net y} {Net w} {Net k} {Net y2} {Net wa} {Net y3} {Net h} "
                 "{Module m1 {{Parameter P} {Net a} {Net b} {Net y} {Net v} {Net p} {Module u {{Parameter Q} "
                 "{Net i} {Net o} {Net q} {Net up}}}}} {Module m2 {{Parameter P} {Net a} {Net b} {Net y} {Net v} "
                 "{Net p} {Module u {{Parameter Q} {Net i} {Net o} {Net q} {Net up}}}}} {Module l2 {{Parameter "
                 "Q} {Net i} {Net o} {Net q} {Net up}}} {Module l3 {{Parameter Q} {Net i} {Net o} {Net q} {Net "
                 "up}}} {Module p1 {{Net i} {Net o}}} {Module n1 {{Net c}}}}}}"},
        // Library, module, no secondary, version letter, sources, no line
        // table, "0" for a Verilog scope, positions.
        {"du top", "lib/work top {} 50 {top.v} 0 0 0 0 0 0"},
        {"du m1", "lib/work mid {} 50 {top.v} 0 0 0 0 0 0"},
        {"sub i", ""},
        // top.a: driven by its constant assignment, read by the leaves'
        // "assign o = i" where i is a (m1.u, m2.u, l3) and by every leaf's
        // "assign up = top.a" (the twin's assignments).
        {"dfnet", "Input:/top/#ASSIGN#CONST Output:/top/l2/up Output:/top/l3/o Output:/top/l3/up "
                  "Output:/top/m1/u/o Output:/top/m1/u/up Output:/top/m2/u/o Output:/top/m2/u/up"},
    };
    for (auto &[label, expected] : cases) {
        ASSERT_TRUE(w.shown.count(label)) << label << "\n" << w.res.out;
        EXPECT_EQ(w.shown[label], expected) << label;
    }
    EXPECT_NE(w.res.out.find("sub q: <net 8 T"), std::string::npos) << w.res.out;
}

// Dataflow through Verilog nets (tests/kernel/commands/data/vl_dataflow,
// top.v its twin): a net's drivers are the continuous assignments and
// gates that drive it, its readers those woken by it; a tran joins its two
// nets both ways, so the thread waiting on b and the gate reading b are
// readers of a too. Table written from the twin's assignments and waits.
TEST_P(BrowseSession, VerilogNetDataflow)
{
    const std::string design = TVR_SOURCE_DIR "/tests/kernel/commands/data/vl_dataflow/";
    Walk w = run_walk({{"work", design + "top.s"}}, "work.top", "browse_vl_df.tcl", GetParam());
    ASSERT_EQ(w.res.code, 0) << w.res.err << w.res.out;
    // The continuous assignments' processes are named after their source
    // (two read r); the gates g0 (the tran) and g1 (the and), a gate's
    // process by the region that lists it.
    for (const char *line : {
             "df process watcher@/top: <in={a b} out={}>",
             "df process g1@/top: <in={a b} out={g}>",
             "df process g0@/top: <in={} out={}>",
             "df process e@/top: <in={} out={a b}>",
             "df process v@/top: <in={n} out={v}>",
             "df process r@/top: <in={} out={n}>",
             "df process r@/top: <in={} out={k}>",
             "df signal /top/r: <in={} out={}>",
             "df signal /top/k: <in={/top/r} out={}>",
             "df signal /top/n: <in={/top/r} out={/top/v}>",
             "df signal /top/v: <in={/top/v} out={}>",
             "df signal /top/a: <in={/top/e} out={/top/g1 /top/watcher}>",
             "df signal /top/b: <in={/top/e} out={/top/g1 /top/watcher}>",
             "df signal /top/g: <in={/top/g1} out={}>",
             // The net kept whole: label, packed value after the watcher
             // ran (r = 4'b0011), full name; its driver's own graph.
             "ktexts: <k 0011 /top/k>",
             "kdriver: </top/r {0 1}>",
             // A gate's process id goes up to the region listing it.
             "higher g0: /top",
             "higher g1: /top",
             "higher watcher: /top",
         })
        EXPECT_NE(std::find(w.lines.begin(), w.lines.end(), line), w.lines.end()) << line << "\n" << w.res.out;
}

// The log's queries through the link, as the shell calls them, on the
// Verilog design vl_wavelog: before the log none is open (an empty name,
// 0 numbers, no segments); after "log -r /*" and a run, the file, the
// last of the fifteen numbers (two parameters, two registers and an
// integer of one chunk each, a register of two, two nets kept whole of one
// chunk and one of two, a 4-bit net kept bit by bit), the first segment
// (offset 8192, time 0) and the shell's segment notices (none in so short
// a run).
TEST_P(BrowseSession, LogQueriesOverTheLink)
{
    Walk w = run_walk({{"work", TVR_SOURCE_DIR "/tests/regress/vl_wavelog/top.s"}}, "work.top", "browse_log.tcl",
                      GetParam());
    ASSERT_EQ(w.res.code, 0) << w.res.err << w.res.out;
    const std::pair<const char *, std::string> cases[] = {
        {"name0", ""},     {"items0", "0"},    {"cps0", ""},        {"name1", "tarok.wlf"},
        {"items1", "15"},  {"cps1", "1 0 8192 0 0 0"},              {"cpsrest", "1"},
    };
    for (auto &[label, expected] : cases) {
        ASSERT_TRUE(w.shown.count(label)) << label << "\n" << w.res.out;
        EXPECT_EQ(w.shown[label], expected) << label;
    }
}

// The segment table through the link on the regression counter (its VHDL
// through the kit's front end), run 2 ms
// under a 1 MB size limit (its notes ignored): between the two runs and
// after the last, the kernel's answer equals the table the shell's segment
// notices give, the oldest segments dropped; a copy of the open log taken
// after the run reads through the answered segments up to the run's end.
TEST_P(BrowseSession, SegmentTableOverTheLinkEqualsTheNotices)
{
    if (system("command -v ghdl > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "ghdl is not installed (the kit's VHDL front end parses with it)";
    Walk w = run_walk({}, "work.counter", "browse_log_segments.tcl", GetParam(), "quit -f\n",
                      TVR_SOURCE_DIR "/tests/regress/counter/counter.vhd", {"-wavslim", "1"},
                      "[tarok]\nIgnoreNote = 1\n");
    ASSERT_EQ(w.res.code, 0) << w.res.err << w.res.out;
    for (const char *label : {"during", "after"}) {
        ASSERT_TRUE(w.shown.count(label)) << label << "\n" << w.res.out;
        EXPECT_EQ(w.shown[label], "1") << label << "\n" << w.res.out;
    }
    EXPECT_GT(std::stoi(w.shown["count"]), 2) << w.res.out;
    EXPECT_GT(std::stoi(w.shown["first"]), 1) << "no segment was dropped\n" << w.res.out;
    std::vector<wlfcheck::Entry> entries;
    std::istringstream in(w.shown["table"]);
    for (std::string word; std::getline(in, word, '}');) {
        size_t open = word.find('{');
        if (open == std::string::npos)
            continue;
        unsigned seg, hi, lo, thi, tlo, delta;
        ASSERT_EQ(sscanf(word.c_str() + open + 1, "%u %u %u %u %u %u", &seg, &hi, &lo, &thi, &tlo, &delta), 6);
        entries.push_back({(uint64_t)hi << 32 | lo, seg, (uint64_t)thi << 32 | tlo, delta});
    }
    ASSERT_EQ(entries.size(), (size_t)std::stoi(w.shown["count"]));
    wlfcheck::Result live = wlfcheck::check_live(w.live, entries);
    ASSERT_TRUE(live.ok) << live.error;
    ASSERT_FALSE(live.events.empty());
    EXPECT_EQ(live.events.back().time, 2000000u) << w.shown["table"];   // 2 ms in ns
}

INSTANTIATE_TEST_SUITE_P(Links, BrowseSession, testing::Values("sockets", "shm"));

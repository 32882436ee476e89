// The dataset commands, logging requests, the kernel's time and event
// flushing in palwin's console mode against the link's test peer as the
// kernel: the words the shell sends and the answers it shows.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/temp_dir.h"

using tvrtest::spit;
using tvrtest::TempDir;

namespace {

// The kernel: serves the shell, loads the case's procedures, starts
// palwin with the shell script and ends when the shell has gone.
const char *const kernel_script = R"TCL(
lassign $argv palwin dir
proc connected {ch} {}
proc closed {args} {exit 0}
set ::sent {}
proc GetResolution {} {return 1ns}
proc GetSimFileCheckpoints {} {lappend ::sent GetSimFileCheckpoints; return {}}
proc GetItemArchiveNumber {} {return 12}
proc GetLogFileName {} {lappend ::sent GetLogFileName; return $::logname}
set ::logname {}
proc tvr_log {args} {lappend ::sent [list tvr_log {*}$args]; return $::reply}
proc tvr_nolog {args} {lappend ::sent [list tvr_nolog {*}$args]; return $::reply}
proc sent {} {set r $::sent; set ::sent {}; return $r}
source [file join $dir kernel_case.tcl]
set l [tvr_MakeRPCServer 0 connected closed]
set pid [exec $palwin [file join $dir shell.tcl] -c -port [lindex $l 1] >& [file join $dir shell.out] &]
after 60000 {puts KERNEL-TIMEOUT; exit 9}
vwait forever
)TCL";

// Goes before each case's shell script. Line buffering puts each line into shell.out at once, so
// the output up to a hang or an exit is kept. The getHelpString here supplies the "Usage: dataset
// rename ..." text that the refusals show. The show procedure runs a script at global level and
// prints its status and result, so a success giving 2 prints "0 <2>" and an error prints "1
// <message>". The 50 second limit is shorter than the kernel's 60, so a shell stuck in its event
// loop reports first.
const char *const shell_start = R"TCL(
fconfigure stdout -buffering line
set tarokPriv(Server) [tvr_MakeRPCClient localhost $::TarokPort]
proc getHelpString {name} {return "Usage: $name ..."}
proc show {script} {
    set s [catch {uplevel #0 $script} r]
    puts "$s <$r>"
}
after 50000 {puts SHELL-TIMEOUT; exit 9}
)TCL";

struct PeerCase {
    const char *name;
    // Sourced after the default procedures and before the server opens, so a case can replace any
    // of them. A case that logs objects must set ::reply here, since the defaults read it without
    // giving it a value.
    std::string kernel;
    // Has to end with a newline when it is not empty, because the closing exit command is appended
    // directly to it.
    std::string shell;
    // The whole of shell.out, compared exactly. The kernel script sends both the standard output
    // and the standard error of palwin there.
    std::string expected;
};

// Writes the scripts into a fresh directory, runs the link's test peer as the kernel, which itself
// starts palwin, and returns what the shell printed. Every call has its own pair of processes, so
// no state passes from one case to the next.
std::string run_case(const PeerCase &c)
{
    TempDir dir("palwin_datasets");
    EXPECT_TRUE(dir.made());
    spit(dir.path / "kernel.tcl", kernel_script);
    spit(dir.path / "kernel_case.tcl", c.kernel);
    // The added exit drops the connection; the kernel's closed procedure then exits too, which
    // ends the read loop below.
    spit(dir.path / "shell.tcl", std::string(shell_start) + c.shell + "exit 0\n");
    // The cd makes relative names in the cases, such as k.wlf, fall inside the temporary
    // directory. The outer limit of 90 seconds, with a kill 5 seconds later, covers a kernel whose
    // own 60 second timer never gets to run. LINK_PEER and PALWIN_EXE must be string literals, as
    // they are joined to their neighbours by the preprocessed text.
    std::string command = "cd " + dir.str() + " && TAVREL_TCL=" + dir.str() + " timeout -k 5 90 " LINK_PEER " " +
                          dir.str() + "/kernel.tcl " PALWIN_EXE " " + dir.str() + " </dev/null 2>&1";
    FILE *p = popen(command.c_str(), "r");
    std::string kernel_out;
    char buf[4096];
    size_t n;
    // Reads to the end of the pipe before pclose, so a kernel with much to say cannot block on a
    // full pipe while it is being waited for.
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        kernel_out.append(buf, n);
    pclose(p);
    // Sees only the kernel's timeout word. The shell's goes to shell.out and fails the comparison
    // with the expected text instead.
    EXPECT_EQ(kernel_out.find("TIMEOUT"), std::string::npos) << kernel_out;
    return tvrtest::slurp(dir.path / "shell.out");
}

// The kernel notes requests in ::sent, and its sent procedure returns and empties that list, so
// each "tarok_kernel sent" shows just the requests since the one before. The order matters:
// GetLogFileName is asked again after a request that logged objects for as long as the name comes
// back empty, but not after a reply of 0.
TEST(GuiDatasets, AgainstThePeerKernel)
{
    // A path of the kernel's over 259 characters.
    std::string deep = "d";
    // Ten parts of 11 characters and twenty of 12, after the leading "d", give 351 characters, so
    // the name passes 259 even before the working directory is put in front. Each part stays
    // short, so only the total length is tested.
    for (int i = 0; i < 30; i++)
        deep += "/directory" + std::to_string(i);
    // Lines within a case build on each other. In the GetNow case the kernel answers 25 times the
    // number of calls: the first DatasetTime gives 25, the second repeats it without asking, and
    // setting KernelNowStale brings a second call and 50. While the state is running the time
    // comes from tarokPriv instead, high word 1 and low word 0x10 making 4294967296 + 16 =
    // 4294967312, and the call count stays at 2.
    const PeerCase cases[] = {
        {"tvr_log: the words sent and the forms of the reply",
         "set ::reply 2\n",
         "show {guiLog -r -howmany /top/*}\n"
         "show {tarok_kernel sent}\n"
         "tarok_kernel set ::reply {{3 two signals are not logged}}\n"
         "show {guiLog -in -out -howmany /top/a /top/b(3)}\n"
         "show {tarok_kernel sent}\n"
         "tarok_kernel set ::reply 0\n"
         "show {guiLog /top/x /top/y}\n"
         "tarok_kernel set ::reply 4\n"
         "show {guiNolog -r -reset -all -howmany /top/*}\n"
         "show {tarok_kernel sent}\n"
         "tarok_kernel proc tvr_log {args} {error {no such object}}\n"
         "show {guiLog /top/q}\n",
         "0 <2>\n"
         "0 <GetLogFileName {tvr_log -howmany -recursive /top/*} GetLogFileName>\n"
         "0 <Warning: two signals are not logged 3>\n"
         "0 <{tvr_log -howmany -in -out /top/a /top/b(3)} GetLogFileName>\n"
         "0 <Warning: failed to log: /top/x /top/y>\n"
         "0 <4>\n"
         "0 <{tvr_log -howmany /top/x /top/y} {tvr_nolog -howmany -recursive -all -reset /top/*}>\n"
         "1 <no such object>\n"},
        {"the first logging request that logs objects opens the kernel's log, its name of any length",
         "set ::reply 1\n",
         "file mkdir " + deep + "\n"
         "close [open " + deep + "/tarok.wlf w]\n"
         "show {guiLog /top/a}\n"
         "show {logfilename sim}\n"
         "tarok_kernel set ::logname [file join [pwd] " + deep + "/tarok.wlf]\n"
         "show {guiLog /top/a}\n"
         "show {expr {[logfilename sim] eq [file join [pwd] " + deep + "/tarok.wlf]}}\n"
         "show {expr {[string length [logfilename sim]] > 259}}\n"
         "show {tarok_kernel sent}\n",
         "0 <>\n"
         "0 <>\n"
         "0 <>\n"
         "0 <1>\n"
         "0 <1>\n"
         "0 <GetLogFileName {tvr_log -howmany /top/a} GetLogFileName {tvr_log -howmany /top/a} GetLogFileName "
         "GetSimFileCheckpoints>\n"},
        {"at a restart the live dataset opens the kernel's new log and asks for its checkpoints again",
         "set ::reply 1\nproc GetObjTop {} {lappend ::sent GetObjTop; return {{top 1010 0 C1 1 0 0}}}\n"
         "proc GetObjectsLower {id start count} {return {1 0 1 {a 1100 1 C5 0 0 1 T9 {4 4 0 255} T9 V5 1 3}}}\n",
         "close [open k.wlf w]\n"
         "tarok_kernel set ::logname [file join [pwd] k.wlf]\n"
         "show {guiLog /top/a}\n"
         "show {guiLog /top/a(1)}\n"
         "show {guiLog nosuch::/top/a}\n"
         "show {tarok_kernel sent}\n"
         "close [open k2.wlf w]\n"
         "tarok_kernel set ::logname [file join [pwd] k2.wlf]\n"
         "show {RebuildSimDataset sim}\n"
         "show {list [expr {[logfilename sim] eq [file join [pwd] k2.wlf]}] [tarok_kernel sent]}\n"
         "show {set CurrentContext(sim)}\n"
         "show {ListNamespaces}\n",
         "0 <>\n"
         "0 <>\n"
         "1 <Unknown dataset prefix: \"nosuch\">\n"
         "0 <GetLogFileName GetSimFileCheckpoints GetObjTop {tvr_log -howmany /top/a} {tvr_log -howmany /top/a(1)}>\n"
         "0 <>\n"
         "0 <1 {GetLogFileName GetSimFileCheckpoints GetObjTop}>\n"
         "0 <sim::/top>\n"
         "0 <sim>\n"},
        {"GetNow is asked once per change of KernelNowStale, never while the kernel runs",
         "set ::reply 1\nset ::nows 0\nproc GetNow {} {incr ::nows; return [list 0 [expr {$::nows * 25}] 3]}\n",
         "guiLog /top/a\n"
         "show {DatasetTime sim}\n"
         "show {DatasetTime sim}\n"
         "set KernelNowStale 1\n"
         "show {DatasetTime -format sim}\n"
         "show {list [DatasetTime sim] $KernelNowStale}\n"
         "set tarokPriv(state) running\n"
         "set tarokPriv(Now.hi) 1\n"
         "set tarokPriv(Now.lo) 0x10\n"
         "set KernelNowStale 1\n"
         "show {DatasetTime sim}\n"
         "show {tarok_kernel set ::nows}\n",
         "0 <25>\n"
         "0 <25>\n"
         "0 <50 ns>\n"
         "0 <50 0>\n"
         "0 <4294967312>\n"
         "0 <2>\n"},
        {"the dataset commands' names, renames and refusals",
         "set ::reply 1\n",
         "show {ListNamespaces}\n"
         "show {GetNextNamespaceName}\n"
         "guiLog /top/a\n"
         "show {ListNamespaces}\n"
         "show {RenameLogFile sim view}\n"
         "show {list [ListNamespaces] [GetNextNamespaceName]}\n"
         "show {RenameLogFile view view}\n"
         "show {RenameLogFile nosuch x}\n"
         "show {RenameLogFile view}\n"
         "show {CloseLogFile nosuch}\n"
         "show {CloseLogFile}\n"
         "show {logfilename}\n"
         "show {logfilename nosuch}\n"
         "show {DatasetTime -format}\n"
         "show {DatasetTime a b}\n"
         "show {DatasetTime nosuch}\n"
         "show {DatasetDump view}\n"
         "show {DatasetDump nosuch x.txt}\n"
         "show {OpenLogFile}\n"
         "show {OpenLogFile none.wlf old}\n"
         "show {OpenLogFile none.wlf " + std::string(64, 'n') + "}\n"
         "show {RebuildSimDataset}\n"
         "show {ClearContext}\n"
         "show {DestroyNamespace}\n"
         "show {DestroyNamespace nosuch}\n"
         "show {DestroyNamespace view}\n"
         "show {list [ListNamespaces] [GetNextNamespaceName]}\n",
         "0 <>\n"
         "0 <view>\n"
         "0 <sim>\n"
         "0 <>\n"
         "0 <view view2>\n"
         "1 <Cannot rename dataset.  Dataset \"view\" already exists.>\n"
         "1 <Dataset not found: nosuch>\n"
         "1 <dataset rename: wrong number of args.\nUsage: dataset rename ...>\n"
         "1 <Dataset not found: \"nosuch\">\n"
         "1 <dataset close: wrong number of args.\nUsage: dataset close ...>\n"
         "1 <Usage: logfilename logical-name>\n"
         "1 <No file opened as nosuch>\n"
         "1 <No default dataset.>\n"
         "1 <DatasetTime: wrong number of args.\nusage: DatasetTime ?-format? ?dataset?>\n"
         "1 <Dataset not found: nosuch>\n"
         "1 <DatasetDump: wrong number of args.\nusage: DatasetDump ?dataset? ?filename?>\n"
         "1 <Dataset not found: nosuch>\n"
         "1 <dataset open: wrong number of args.\nUsage: dataset open ...>\n"
         "1 <wlfiFileOpen: Couldn't open none.wlf>\n"
         "1 <dataset open: logical name longer than 63 characters: " + std::string(64, 'n') + ">\n"
         "1 <Internal Error: Too few args to RebuildSimDataset.>\n"
         "0 <>\n"
         "1 <Usage: DestroyNamespace logical_name>\n"
         "0 <>\n"
         "0 <>\n"
         "0 <{} view>\n"},
        {"FlushEvents in console mode does nothing and succeeds; play_event has no windows",
         "",
         "show {FlushEvents a b}\n"
         "show {play_event KeyPress .w 1 2 0 0 a}\n"
         "show {play_event ButtonPress .w 1}\n"
         "show {play_event debug 1 0 0}\n"
         "show {list $play_macro(debug)}\n"
         "show {play_event debug 0 0 0}\n"
         "show {play_event Wiggle .w 1 2}\n"
         "show {play_event KeyPress .w x 2}\n"
         "set tcl_platform(platform) windows\n"
         "show {play_event KeyPress .w 1 2}\n",
         "0 <>\n"
         "1 <play_event: no windows in console mode>\n"
         "1 <wrong # args: should be play_event kind win x y ...>\n"
         "0 <>\n"
         "0 <1>\n"
         "PlayEvent: play_event debug 0 0 0 \n"
         "0 <>\n"
         "1 <Unknown event: Wiggle>\n"
         "1 <expected integer but got \"x\">\n"
         "1 <Macro play and record not suppored on windows>\n"},
    };
    // A failed comparison does not stop the loop, so the remaining cases still run and each
    // failure carries its case's name.
    for (const PeerCase &c : cases)
        EXPECT_EQ(run_case(c), c.expected) << c.name;
}

}  // namespace

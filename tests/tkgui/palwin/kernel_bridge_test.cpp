// The kernel bridge: palwin in console mode as the shell, the link's test
// peer as the kernel (it starts palwin and serves it over TCP or Shm), one
// table of cases run over both transports; and the bridge's own checks
// that need no kernel, in this process.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "support/temp_dir.h"
#include "tkgui/palwin/gui_pending.h"
#include "tkgui/palwin/gui_start.h"
#include "tkgui/palwin/kernel_bridge.h"

using tvrtest::spit;
using tvrtest::TempDir;

namespace {

// The kernel: serves the shell's two connections (the first as ::first,
// the second as ::second), loads the case's procedures, starts palwin
// with the shell script (its output into shell.out) and ends when the
// shell has gone.
const char *const kernel_script = R"TCL(
lassign $argv kind palwin dir
set ::first {}
set ::second {}
proc connected {ch} {
    if {$::first eq {}} {set ::first $ch} else {set ::second $ch}
}
proc closed {args} {exit 0}
proc words {args} {
    set r {}
    foreach a $args {append r <$a>}
    return $r
}
proc kcmd {args} {return "k:[words {*}$args]"}
proc need_second {} {
    while {$::second eq {}} {vwait ::second}
}
source [file join $dir kernel_case.tcl]
set l [tvr_MakeRPCServer [expr {$kind eq "tcp" ? 0 : "share"}] connected closed]
set opt [expr {$kind eq "tcp" ? "-port" : "-pipe"}]
set pid [exec $palwin [file join $dir shell.tcl] -c $opt [lindex $l 1] >& [file join $dir shell.out] &]
if {$kind ne "tcp"} {shm_peer [lindex $l 0] $pid}
after 60000 {puts KERNEL-TIMEOUT; exit 9}
vwait forever
)TCL";

// The shell's start: connect as tarokPriv(Server); connect_second makes
// the second connection; show prints a script's status and result.
const char *const shell_start = R"TCL(
proc connect_second {} {
    if {[info exists ::TarokPort]} {
        return [tvr_MakeRPCClient localhost $::TarokPort]
    }
    return [tvr_MakeRPCClient share $::TarokPipe]
}
set tarokPriv(Server) [connect_second]
proc show {script} {
    set s [catch {uplevel #0 $script} r]
    puts "$s <$r>"
}
after 50000 {puts SHELL-TIMEOUT; exit 9}
)TCL";

// One exchange between the two processes. The tables fill the fields by position, so their order
// matters. kernel is sourced before the server opens, shell is appended to shell_start, and
// expected must equal the whole of shell.out. Since show prints the status and then the result in
// angle brackets, "0 <after>" is a success and "1 <...>" an error. The kernel script redirects
// with >&, so text the shell writes to its standard error lands in the same file and breaks the
// match.
struct BridgeCase {
    const char *name;
    std::string kernel;    // procedures of the kernel
    std::string shell;     // what the shell does after connecting
    std::string expected;  // the shell's standard output
};

// Writes the three scripts, runs the peer on kernel.tcl and returns what the shell printed. The
// peer gets kind, the palwin path and the directory as its arguments and starts palwin itself, so
// only one command is launched from here. The peer's own output serves just for the timeout check.
std::string run_case(const BridgeCase &c, const char *kind)
{
    // Both processes work in this directory: the command changes into it and palwin inherits it
    // from the peer. That is why the macro case can open m.do by its bare name and see ./m.do in
    // the messages. The object has to live until shell.out has been read.
    TempDir dir("palwin_bridge");
    EXPECT_TRUE(dir.made());
    spit(dir.path / "kernel.tcl", kernel_script);
    // Kept apart from kernel.tcl, which sources it before tvr_MakeRPCServer. The case's procedures
    // therefore exist before the shell can connect and send its first call.
    spit(dir.path / "kernel_case.tcl", c.kernel);
    // shell_start has to come first: it defines show and connect_second for the case, and it opens
    // the connection that the kernel records as ::first. A connect_second in the case then becomes
    // ::second.
    spit(dir.path / "shell.tcl", std::string(shell_start) + c.shell);
    // A late answer must not find a dead frame: the sanitizer build sees
    // writes into returned-from frames with this option.
    std::string command = "cd " + dir.str() + " && TAVREL_TCL=" + dir.str() +
                          " ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_stack_use_after_return=1 timeout -k 5 90 " LINK_PEER " " +
                          dir.str() + "/kernel.tcl " + kind + " " PALWIN_EXE " " + dir.str() + " </dev/null 2>&1";
    // The command needs a shell, for the &&, the assignments in front of timeout and the expansion
    // that keeps ASAN_OPTIONS already set. The limit of 90 seconds lies above the scripts' own
    // timers of 60 and 50 seconds, so those report first when an event loop still runs; timeout
    // ends a peer that is stuck outside its loop, with a kill 5 seconds later if it does not stop.
    FILE *p = popen(command.c_str(), "r");
    std::string kernel_out;
    char buf[4096];
    size_t n;
    // Reads to the end of the pipe before pclose, so the peer cannot block on a full pipe while
    // this process waits for it to end. palwin does not hold the pipe through its output, which
    // goes to shell.out.
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        kernel_out.append(buf, n);
    pclose(p);
    // Only the kernel's KERNEL-TIMEOUT can show up here. The shell prints SHELL-TIMEOUT into
    // shell.out, where it fails the caller's comparison with the expected text.
    EXPECT_EQ(kernel_out.find("TIMEOUT"), std::string::npos) << kernel_out;
    return tvrtest::slurp(dir.path / "shell.out");
}

// Covers what passes between shell and kernel: quoting, errors, nested calls, the second channel
// and asynchronous answers. Every row gets a new kernel and a new shell, so variables, channels
// and call depth of one row cannot reach the next. The kernel's words procedure puts each argument
// in its own brackets, which makes a word that was split, joined or unquoted on the way visible: a
// {b c} has to come back as <a><b c>.
TEST(KernelBridge, CasesAgainstThePeerKernel)
{
    // The nesting row goes back and forth: nest1 reaches the kernel, which calls nest_shell on
    // ::second; that sends nest2, and the kernel calls third_shell on ::first. The call made there
    // would be the third level, so it is refused, and the caught message travels back through both
    // levels as an ordinary result with status 0. The depth-back call after it fails if a level
    // was not given back. In the slow and outer rows the two pending calls are answered in
    // opposite orders, so answers have to be matched by entry and not by age.
    const BridgeCase cases[] = {
        {"tarok_kernel sends its words as one list and returns the kernel's result",
         "",
         "show {tarok_kernel words a {b c} {d\\e} \\{ {$x} {[y]}}\n"
         "show {tarok_kernel set ::k {x y}}\n"
         "show {tarok_kernel set ::k}\n",
         "0 <<a><b c><d\\e><{><$x><[y]>>\n0 <x y>\n0 <x y>\n"},
        {"tarok_kernel without words sends an empty command",
         "",
         "show {tarok_kernel}\nshow {tarok_kernel list after}\n",
         "0 <>\n0 <after>\n"},
        {"a kernel error is the call's error, with the kernel's errorInfo",
         "proc fails {} {error {bad {news}} {kernel info}}\n",
         "show {tarok_kernel fails}\nputs [lindex [split $errorInfo \\n] 0]\n",
         "1 <bad {news}>\nbad {news}kernel info\n"},
        {"a third nested call is refused; the depth comes back",
         "proc nest1 {} {need_second; tvr_RPC $::second nest_shell}\n"
         "proc nest2 {} {tvr_RPC $::first third_shell}\n",
         "set tarokPriv(cmdChannel) [connect_second]\n"
         "proc nest_shell {} {tarok_kernel nest2}\n"
         "proc third_shell {} {catch {tarok_kernel list never} m; return $m}\n"
         "show {tarok_kernel nest1}\n"
         "show {tarok_kernel list depth-back}\n",
         "0 <Recursive kernel call. Cannot execute list never.>\n0 <depth-back>\n"},
        {"with the server blocked and no second channel a call waits for one",
         "proc late_second {} {\n"
         "    after 300 {tvr_RDO $::first open_second}\n"
         "    tvr_RPC $::first inner_shell\n"
         "}\n",
         "proc open_second {} {set ::tarokPriv(cmdChannel) [connect_second]}\n"
         "proc inner_shell {} {tarok_kernel list inner}\n"
         "show {tarok_kernel late_second}\n"
         "show {info exists tarokPriv(cmdChannel)}\n",
         "0 <inner>\n0 <1>\n"},
        {"UserEval evaluates one script in the user interpreter, more words do nothing",
         "proc ask {} {\n"
         "    need_second\n"
         "    list [tvr_RPC $::second UserEval {info exists ::mainonly}] \\\n"
         "        [tvr_RPC $::second UserEval {set ::x 1} extra] \\\n"
         "        [tvr_RPC $::second UserEval {info exists ::x}] \\\n"
         "        [catch {tvr_RPC $::second UserEval {error oops}} m] $m\n"
         "}\n",
         "set mainonly 1\n"
         "set tarokPriv(cmdChannel) [connect_second]\n"
         "show {tarok_kernel ask}\n",
         "0 <0 {} 0 1 oops>\n"},
        {"TvrCreateKernelCmd: the stored words and the call's words as one list",
         "proc first {args} {words {*}$args}\n",
         "TvrCreateKernelCmd first kc {sec ond}\n"
         "show {kc a {b c} {d\\e} \\{}\n"
         "show {TvrCreateKernelCmd a b}\n"
         "show {TvrCreateKernelCmd a b c d}\n"
         "rename kc {}\n"
         "show {info commands kc}\n",
         "0 <<sec ond><kc><a><b c><d\\e><{>>\n1 <Wrong number of args!>\n1 <Wrong number of args!>\n0 <>\n"},
        {"FLIAddCommand: asynchronous calls from the user interpreter, answers and errors",
         "proc kerr {} {error \"no \\{way\"}\n",
         "FLIAddCommand kcmd\n"
         "FLIAddCommand kerr\n"
         "show {UserEval {kcmd a {b c}}}\n"
         "show {UserEval kerr}\n"
         "show {FLIAddCommand}\n"
         "show {FLIAddCommand a b}\n"
         "FLIAddCommand kcmd\n"
         "show {UserEval {kcmd x}}\n"
         "show {info commands kcmd}\n",
         "0 <k:<a><b c>>\n1 <no {way>\n1 <usage: FLIAddCommand cmd_name>\n1 <usage: FLIAddCommand cmd_name>\n"
         "0 <k:<x>>\n0 <>\n"},
        {"two asynchronous calls, the inner answered first",
         "proc slow {} {need_second; return \"slow saw [tvr_RPC $::second UserEval fast]\"}\n"
         "proc fast {} {return fast}\n",
         "set tarokPriv(cmdChannel) [connect_second]\n"
         "FLIAddCommand slow\nFLIAddCommand fast\n"
         "show {UserEval slow}\n",
         "0 <slow saw fast>\n"},
        {"two asynchronous calls, the outer answered while the inner waits",
         "proc outer {} {tvr_RDO $::first UserEval {set ::b [inner]}; return A}\n"
         "proc inner {} {after 200; return B}\n",
         "FLIAddCommand outer\nFLIAddCommand inner\n"
         "show {UserEval outer}\n"
         "show {UserEval {set ::b}}\n",
         "0 <A>\n0 <B>\n"},
        {"tarokQuit ends the wait; the late answer finds no entry",
         "proc quits {} {tvr_RDO $::first set tarokQuit 1; after 300; return late}\n",
         "FLIAddCommand quits\nFLIAddCommand kcmd\n"
         "show {UserEval quits}\n"
         "show {set tarokQuit}\n"
         "show {tarok_kernel list the late answer comes in here}\n"
         "show {UserEval {kcmd after}}\n",
         "0 <>\n0 <1>\n0 <the late answer comes in here>\n0 <k:<after>>\n"},
        {"a macro's lines reach the kernel through the user interpreter's forwarders",
         "proc kfail {} {error {kernel says {no}}}\n",
         "proc run {args} {tarok_kernel kcmd {*}$args}\n"
         "proc step {} {tarok_kernel kfail}\n"
         "proc tvr_message {t} {puts -nonewline \"msg:$t\"}\n"
         "proc tvr_error_message {t} {puts -nonewline \"err:$t\"}\n"
         "set f [open m.do w]\n"
         "puts -nonewline $f {onerror {tvr_message \"handled [status line]\\n\"}\n"
         "run $1 $2\nstep\nrun $argc\n}\n"
         "close $f\n"
         "show {do m.do 100 {n s} extra}\n",
         "msg:k:<100><n s>\nerr:ERROR: err:kernel says {no}err:\n"
         "msg:Executing ONERROR command at macro ./m.do line 3\nmsg:handled 3\nmsg:k:<3>\n0 <>\n"},
    };
    // tcp makes the kernel listen on port 0 and hand the resulting address to palwin with -port;
    // share uses -pipe and also needs shm_peer with palwin's process id. The expected text is the
    // same for both, so a row that differs between them points at the transport.
    for (const char *kind : {"tcp", "share"}) {
        // EXPECT lets the remaining rows run after a mismatch, and the message carries the
        // transport because each name occurs once per kind.
        for (const BridgeCase &c : cases)
            EXPECT_EQ(run_case(c, kind), c.expected) << kind << ": " << c.name;
    }
}

// The shell's object commands, control variables and checkpoint against
// the peer kernel: the exact words sent and the answers shown.
TEST(ShellCommands, AgainstThePeerKernel)
{
    // The kernel side shared by all rows below. Most procedures echo their words or store them in
    // a global that a later tarok_kernel set reads back. GetRunLength answers 100 whatever was
    // set, so RunLengthStr still reads "100 ns" after 250 went to ::rl. SetDefaultForceKind fails
    // for any value, and there is no getter for IterationLimit; both rows show that the user sees
    // the shell's own text and not the kernel's error.
    const std::string kernel =
        "proc tvr_force {args} {words {*}$args}\n"
        "proc tvr_noforce {args} {lappend ::noforced [words {*}$args]; return}\n"
        "proc tvr_examine {args} {if {[lindex $args end] eq {bad}} {error {Item 'bad' not found}}; words {*}$args}\n"
        "proc checkpoint {args} {set ::cp [words {*}$args]; return saved}\n"
        "proc GetRunLength {} {return 100}\n"
        "proc SetRunLength {v} {set ::rl $v}\n"
        "proc GetSeverityBreakpoint {} {return 3}\n"
        "proc SetSeverityBreakpoint {v} {set ::sb $v}\n"
        "proc SetDefaultForceKind {v} {error {unknown kind}}\n"
        "proc SetRadix {v} {set ::radix $v}\n"
        "proc SetForceTranslateTable {args} {set ::ft $args; return}\n";
    // Messages such as "Expected time after -repeat" occur nowhere in the kernel procedures, so
    // those rows prove that the shell checks the options before it sends. A force that passes is
    // sent word for word: in "1 0, 0 {5 ns}" the comma stays on its word and the last time stays
    // one word, giving <1><0,><0><5 ns>. ::ft holds the arguments of the latest call only, so the
    // 18 is the word count of one SetForceTranslateTable call.
    const BridgeCase cases[] = {
        {"force sends the words as typed once its options read",
         kernel,
         "show {force -r 10 ns -cancel +5 ns /top/s 1 0, 0 {5 ns}}\n"
         "show {force -fr /top/v(7 downto 0) 1010 @20}\n"
         "show {force -deposit -5 /top/n -5}\n"
         "show {force -r ns /top/s 1}\n"
         "show {force -cancel @x /top/s 1}\n"
         "show {force -x /top/s 1}\n"
         "show {force /top/s}\n"
         "show {force -freeze 1}\n"
         "show {noforce /top/s {/top/*}}\n"
         "show {tarok_kernel set ::noforced}\n"
         "show {noforce}\n",
         "0 <<-r><10><ns><-cancel><+5><ns></top/s><1><0,><0><5 ns>>\n"
         "0 <<-fr></top/v(7><downto><0)><1010><@20>>\n"
         "0 <<-deposit><-5></top/n><-5>>\n"
         "1 <Expected time after -repeat>\n"
         "1 <Expected time after -cancel>\n"
         "1 <Bad force option: -x>\n"
         "1 <Incorrect number of arguments.\nUsage: force [[-freeze|-fixed]|[-drive|-wired]|[-deposit|-charged]] "
         "[-repeat <period>] [-cancel <time>] <itemName> <value> [<time>] [, <value> <time>]*>\n"
         "1 <Expected signal or net name>\n"
         "0 <>\n"
         "0 <</top/s> </top/*>>\n"
         "1 <Incorrect number of arguments.\nUsage: noforce <itemName> [<itemName> ...]>\n"},
        {"examine asks the kernel first; its errors stand while no dataset is open",
         kernel,
         "proc getHelpString {name} {return \"Usage: $name <item>\"}\n"
         "show {examine -name /top/s}\n"
         "show {exa -h /top/s}\n"
         "show {examine bad}\n"
         "show {examine -kernel bad}\n"
         "show {examine -time 10 ns /top/s}\n"
         "show {examine -time 10 ns}\n"
         "show {examine -time x /top/s}\n"
         "show {examine -time -5 /top/s}\n"
         "show {examine -delta}\n"
         "show {examine -delta x /top/s}\n"
         "show {examine -zz /top/s}\n"
         "show {examine}\n"
         "show {UserEval {set examine(/top/s)}}\n",
         "0 <<-name></top/s>>\n"
         "0 <<-h></top/s>>\n"
         "1 <Item 'bad' not found>\n"
         "1 <Item 'bad' not found>\n"
         "1 <No design is loaded\nItem '/top/s' not found>\n"
         "1 <Missing pattern argument>\n"
         "1 <Bad time argument>\n"
         "1 <Bad time argument>\n"
         "1 <Missing delta value argument>\n"
         "1 <\nexpected number. Found x>\n"
         "1 <unknown option: zz>\n"
         "1 <examine: wrong number of args.\nUsage: examine <item>>\n"
         "0 <</top/s>>\n"},
        {"control variables read and set through the kernel's getters and setters",
         kernel,
         "proc TriggerQueue {q} {set ::tq $q}\n"
         "show {set RunLength}\n"
         "show {set RunLength 250; tarok_kernel set ::rl}\n"
         "show {set RunLengthStr}\n"
         "show {UserEval {set BreakOnAssertion}}\n"
         "show {UserEval {set BreakOnAssertion 9}}\n"
         "show {UserEval {set BreakOnAssertion 2}; tarok_kernel set ::sb}\n"
         "show {set IterationLimit}\n"
         "show {set DefaultForceKind sticky}\n"
         "show {set DefaultRadix -hex}\n"
         "show {set DefaultRadix hex; list $tq [tarok_kernel set ::radix] $DefaultRadix}\n"
         "show {set ForceTranslateTable(LOGIC_1) {1 high}; tarok_kernel set ::ft}\n"
         "show {SyncForceTranslateTable; llength [tarok_kernel set ::ft]}\n"
         "show {radix -oct; list [radix] [tarok_kernel set ::radix]}\n"
         "show {radix default}\n"
         "show {checkpoint -f cp.dat}\n"
         "show {tarok_kernel set ::cp}\n",
         "0 <100>\n"
         "0 <250>\n"
         "0 <100 ns>\n"
         "0 <3>\n"
         "1 <can't set \"BreakOnAssertion\": BreakOnAssertion must be 0 through 4>\n"
         "0 <2>\n"
         "1 <can't read \"IterationLimit\": Error reading variable from kernel>\n"
         "1 <can't set \"DefaultForceKind\": Use \"freeze\", \"drive\", \"deposit\" or \"default\">\n"
         "1 <can't set \"DefaultRadix\": DefaultRadix must be symbolix, binary, octal, hexadecimal, decimal or ascii>\n"
         "0 <RunQ hexadecimal hexadecimal>\n"
         "0 <1 {1 high}>\n"
         "0 <18>\n"
         "0 <{The default radix is octal.} octal>\n"
         "1 <error: bad radix specified.>\n"
         "0 <>\n"
         "0 <<-f><cp.dat>>\n"},
    };
    // Every row starts its own pair of processes again, so ::noforced, ::rl and the other globals
    // begin unset and each row has to create what it reads back.
    for (const char *kind : {"tcp", "share"}) {
        for (const BridgeCase &c : cases)
            EXPECT_EQ(run_case(c, kind), c.expected) << kind << ": " << c.name;
    }
}

// The checks that need no kernel: the call's own errors, before anything
// is sent.
TEST(KernelBridge, OwnErrorsWithoutAKernel)
{
    // A bare interpreter is enough: the checks run in this process, and the only state the bridge
    // needs from it is tarokPriv(Server).
    Tcl_Interp *interp = Tcl_CreateInterp();
    // A name the link does not know counts as not blocked; the link then
    // refuses it.
    Tcl_SetVar2(interp, "tarokPriv", "Server", "nochan", TCL_GLOBAL_ONLY);
    // The name comes back as it stands in the variable, although no such channel exists.
    EXPECT_STREQ(gui_kernel_channel(interp), "nochan");
    // Connected means here that the server channel is set, not that it works: the answer is 1 for
    // an unknown name and turns to 0 below once the array is unset.
    EXPECT_EQ(gui_kernel_connected(interp), 1);
    // Old text in the result shows how each error treats it. The missing command is appended,
    // which gives "oldMissing cmd string!", while the link's error further down replaces what was
    // there.
    Tcl_SetResult(interp, const_cast<char *>("old"), TCL_STATIC);
    // A null command is a permitted argument and ends in an ordinary Tcl error.
    EXPECT_EQ(gui_kernel_call(interp, nullptr), TCL_ERROR);
    EXPECT_STREQ(Tcl_GetStringResult(interp), "oldMissing cmd string!");
    EXPECT_EQ(gui_kernel_call(interp, "list x"), TCL_ERROR);
    EXPECT_STREQ(Tcl_GetStringResult(interp), "can not find channel named \"nochan\"");
    Tcl_ResetResult(interp);
    // The open brace is reported although the channel is unknown too, so the command's form is
    // checked before the link is tried.
    EXPECT_EQ(gui_kernel_async(interp, "list {"), TCL_ERROR);
    EXPECT_STREQ(Tcl_GetStringResult(interp), "Badly formed Tcl command: list {");
    // A request that cannot be sent fails at once and leaves no entry.
    Tcl_ResetResult(interp);
    EXPECT_EQ(gui_kernel_async(interp, "list x"), TCL_ERROR);
    EXPECT_STREQ(Tcl_GetStringResult(interp), "can not find channel named \"nochan\"");
    // The test does not know which number the failed request was given, so it looks through 0 to
    // 99. An entry left behind could later be found by an answer for which nobody waits.
    for (int n = 0; n < 100; n++)
        EXPECT_EQ(fe_cmd_find(n), nullptr);
    // Nothing in this test created these two commands, so the calls above did, even though their
    // requests could not be sent. They are the commands through which an answer finds its entry,
    // and they have to exist before one can arrive.
    Tcl_CmdInfo info;
    EXPECT_TRUE(Tcl_GetCommandInfo(interp, "AsyncCmdDone", &info));
    EXPECT_TRUE(Tcl_GetCommandInfo(interp, "AsyncCmdError", &info));
    // Removes the whole array and with it the Server element, the state of a shell that has no
    // kernel.
    Tcl_UnsetVar(interp, "tarokPriv", TCL_GLOBAL_ONLY);
    EXPECT_EQ(gui_kernel_connected(interp), 0);
    Tcl_DeleteInterp(interp);
}

// Answers go to their own entry, once; others are counted and dropped.
TEST(KernelBridge, PendingListAnswers)
{
    // Drives the list by hand: entries are pushed directly and the answer commands are evaluated
    // as if the kernel had sent them. This interpreter makes no kernel call, so both commands are
    // registered here.
    Tcl_Interp *interp = Tcl_CreateInterp();
    Tcl_CreateObjCommand(interp, "AsyncCmdDone", DoFeCmdDone, nullptr, nullptr);
    Tcl_CreateObjCommand(interp, "AsyncCmdError", DoFeCmdError, nullptr, nullptr);
    // The list keeps the address of the caller's entry, as the check against &one below shows.
    // Entries on the stack must therefore be taken out before the function returns.
    fe_cmd_entry one, two;
    fe_cmd_push(&one, 1);
    fe_cmd_push(&two, 2);
    // The counter is global and other tests in the same process may have moved it, so only the
    // difference is compared.
    int before = fe_cmd_completions;
    // The states expected after each script: 1 while the entry waits, 0 after AsyncCmdDone and -1
    // after AsyncCmdError. Entry 2 is answered before entry 1, so the order of arrival does not
    // matter, and its status and text must then survive the late error. Number 7 has no entry and
    // x is not a number; both must leave the two entries alone.
    struct step {
        const char *script;
        int         status1, status2;
        const char *answer2;
    } steps[] = {
        {"AsyncCmdDone 2 {a {b}}", 0, 1, "a {b}"},
        {"AsyncCmdError 2 late", 0, 1, "a {b}"},   // already answered
        {"AsyncCmdDone 7 nobody", 0, 1, "a {b}"},
        {"AsyncCmdDone x y", 0, 1, "a {b}"},
        {"AsyncCmdError 1 {no \\{way}", -1, 1, "a {b}"},
    };
    // The answer commands succeed with an empty result in every step, even for an error or an
    // unknown number. The error of the call is carried by the entry's status, not by the status of
    // the command that delivers it.
    for (const step &s : steps) {
        EXPECT_EQ(Tcl_Eval(interp, s.script), TCL_OK) << s.script;
        EXPECT_STREQ(Tcl_GetStringResult(interp), "") << s.script;
        EXPECT_EQ(one.status, s.status1) << s.script;
        EXPECT_EQ(two.status, s.status2) << s.script;
        EXPECT_STREQ(two.answer, s.answer2) << s.script;
    }
    // Braces keep a backslash in Tcl, so the word {no \{way} arrives as no \{way and is stored
    // without further unquoting.
    EXPECT_STREQ(one.answer, "no \\{way");
    // All five steps count as completions, including the three that changed no entry.
    EXPECT_EQ(fe_cmd_completions, before + 5);
    // Removal goes by number and leaves the other entry in the list.
    fe_cmd_remove(2);
    EXPECT_EQ(fe_cmd_find(2), nullptr);
    EXPECT_EQ(fe_cmd_find(1), &one);
    // The second removal finds no entry with this number and must do nothing.
    fe_cmd_remove(1);
    fe_cmd_remove(1);
    EXPECT_EQ(fe_cmd_find(1), nullptr);
    // The stored answers are heap memory that belongs to whoever owns the entry. Taking an entry
    // off the list does not release its text, so it is freed here.
    free(one.answer);
    free(two.answer);
    Tcl_DeleteInterp(interp);
}

// A second gui_exit while the first runs (from an exit handler) returns.
TEST(KernelBridge, ExitRunsOnce)
{
    // Runs in a child process, because gui_exit ends the process. The call with 3 runs Tcl's exit
    // handlers, whose handler calls gui_exit(4); that call has to return so that the first one can
    // finish with its own code. An exit code of 4 would mean that the inner call had taken over.
    EXPECT_EXIT(
        {
            Tcl_CreateExitHandler([](ClientData) { gui_exit(4); }, nullptr);
            gui_exit(3);
        },
        testing::ExitedWithCode(3), "");
}

}  // namespace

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

struct BridgeCase {
    const char *name;
    std::string kernel;    // procedures of the kernel
    std::string shell;     // what the shell does after connecting
    std::string expected;  // the shell's standard output
};

std::string run_case(const BridgeCase &c, const char *kind)
{
    TempDir dir("palwin_bridge");
    EXPECT_TRUE(dir.made());
    spit(dir.path / "kernel.tcl", kernel_script);
    spit(dir.path / "kernel_case.tcl", c.kernel);
    spit(dir.path / "shell.tcl", std::string(shell_start) + c.shell);
    // A late answer must not find a dead frame: the sanitizer build sees
    // writes into returned-from frames with this option.
    std::string command = "cd " + dir.str() + " && TAVREL_TCL=" + dir.str() +
                          " ASAN_OPTIONS=detect_stack_use_after_return=1 timeout -k 5 90 " LINK_PEER " " +
                          dir.str() + "/kernel.tcl " + kind + " " PALWIN_EXE " " + dir.str() + " </dev/null 2>&1";
    FILE *p = popen(command.c_str(), "r");
    std::string kernel_out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        kernel_out.append(buf, n);
    pclose(p);
    EXPECT_EQ(kernel_out.find("TIMEOUT"), std::string::npos) << kernel_out;
    return tvrtest::slurp(dir.path / "shell.out");
}

TEST(KernelBridge, CasesAgainstThePeerKernel)
{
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
    };
    for (const char *kind : {"tcp", "share"}) {
        for (const BridgeCase &c : cases)
            EXPECT_EQ(run_case(c, kind), c.expected) << kind << ": " << c.name;
    }
}

}  // namespace

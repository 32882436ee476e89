// Macro sessions of the kernel program with the real shell in console
// mode: "tarok -c -do ..." over the counter and the range-check twin
// fail_range, over both link kinds. Each row is a session, what standard
// output must show (and must not) and the program's exit status. Counts come
// from GHDL's goldens (count_100ns.txt, gold.txt, fail_gold.txt); the fatal
// report texts are the kernel's (as tarok_port_map_tests checks them against
// GHDL's failure lines).
#include "kit_design.h"
#include "tarok_run.h"

#include <sstream>

using namespace tarokrun;

namespace {

std::vector<std::string> text_lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

size_t occurrences(const std::string &text, const std::string &part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        count++;
    return count;
}

// GHDL's count at the last report before the time (in ns) of gold.txt.
std::string ghdl_count_before(int ns)
{
    std::string count;
    for (const std::string &line : text_lines(tvrtest::slurp(TVR_SOURCE_DIR "/tests/regress/counter/gold.txt"))) {
        std::istringstream words(line);
        int time = 0;
        std::string unit, severity, text;
        words >> time >> unit >> severity >> text;
        if (unit == "ns" && time < ns && text.rfind("count=", 0) == 0)
            count = text.substr(6);
    }
    return count;
}

struct Session {
    const char *name;
    std::vector<std::pair<std::string, std::string>> files;   // macro files written first
    std::vector<std::string> args;
    int code;
    std::vector<std::string> shown;                           // parts of standard output
    std::vector<std::pair<std::string, size_t>> counted;      // parts shown exactly so often
    std::vector<std::string> absent;
};

struct ConsoleSession : testing::TestWithParam<const char *> {
    tvrtest::TempDir dir{"consolesession"};

    void SetUp() override
    {
        ASSERT_TRUE(dir.made());
        std::string lib = dir.str() + "/lib";
        assemble_units({{lib + "/std", TVR_SOURCE_DIR "/tests/kit/units/std_standard.s"},
                        {lib + "/work", TVR_SOURCE_DIR "/tests/kit/units/counter.s"},
                        {lib + "/work", TVR_SOURCE_DIR "/tests/kernel/tarok/port_map/twin_types.s"},
                        {lib + "/work", TVR_SOURCE_DIR "/tests/kernel/tarok/port_map/fail_range.s"}});
        tvrtest::spit(dir.path / "sorvan.ini", KIT_SORVAN_INI);
    }

    Result run(const Session &s)
    {
        for (auto &[name, text] : s.files)
            tvrtest::spit(dir.path / name, text);
        RunSpec job;
        job.args = s.args;
        job.env["DEBUG_PALWIN_EXE"] = PALWIN_EXE;
        job.env["TAVREL_TCL"] = TVR_BUILD_TCL;
        job.env["TVR_IPC_TYPE"] = GetParam();
        job.watchdog_seconds = 60;
        return run_tarok(dir, job);
    }

    void check(const Session &s)
    {
        SCOPED_TRACE(s.name);
        Result res = run(s);
        EXPECT_FALSE(res.timed_out);
        EXPECT_EQ(res.code, s.code) << res.err << res.out;
        for (const std::string &part : s.shown)
            EXPECT_NE(res.out.find(part), std::string::npos) << part << "\n" << res.out;
        for (auto &[part, count] : s.counted)
            EXPECT_EQ(occurrences(res.out, part), count) << part << "\n" << res.out;
        for (const std::string &part : s.absent)
            EXPECT_EQ(res.out.find(part), std::string::npos) << part << "\n" << res.out;
        EXPECT_EQ(res.err.find("Trouble with peer processes"), std::string::npos) << res.err;
        EXPECT_EQ(res.out.find("Trouble with peer processes"), std::string::npos) << res.out;
        EXPECT_EQ(res.out.find(".tarok_startup"), std::string::npos) << res.out;
    }
};

std::string count_100ns()
{
    std::string count = tvrtest::slurp(TVR_SOURCE_DIR "/tests/regress/counter/count_100ns.txt");
    if (!count.empty())
        count.pop_back();
    return count;
}

// Runs, examines and restarts: what the macro shows and that a good
// session ends with 0.
TEST_P(ConsoleSession, RunsExaminesAndRestarts)
{
    std::string count = count_100ns();
    ASSERT_FALSE(count.empty());
    std::string count_50 = ghdl_count_before(50);
    ASSERT_FALSE(count_50.empty());
    const Session sessions[] = {
        {"run and examine",
         {{"a.do", "run 100 ns\nexamine /counter/count\nexamine -name /counter/count\n"}},
         {"-c", "-do", "a.do", "work.counter"},
         0,
         {"\n" + count + "\n", "\n/counter/count " + count + "\n"},
         {{"** Note: count=", 10}},
         {"ERROR"}},
        {"restart",
         {{"a.do", "run 50 ns\nrestart -f\nrun 50 ns\nexamine /counter/count\n"}},
         {"-c", "-do", "a.do", "work.counter"},
         0,
         {"\n" + count_50 + "\n"},
         {{"** Note: count=1\n", 2}, {"** Note: count=" + count_50 + "\n", 2}},
         {"ERROR"}},
    };
    for (const Session &s : sessions)
        check(s);
}

// Errors in macros and in the start-up command fail the session with 1;
// the messages name the user's macro or -do text.
TEST_P(ConsoleSession, AFailingMacroFailsTheSession)
{
    const Session sessions[] = {
        {"bad time",
         {{"a.do", "run 10 parsecs\nexamine /counter/count\n"}},
         {"-c", "-do", "a.do", "work.counter"},
         1,
         {"ERROR: Invalid time value: 10 parsecs\n", "Error in macro ./a.do line 1\n"},
         {},
         {}},
        {"unknown command",
         {{"a.do", "nosuchcmd\nexamine /counter/count\n"}},
         {"-c", "-do", "a.do", "work.counter"},
         1,
         {"ERROR: invalid command name \"nosuchcmd\"\n", "Error in macro ./a.do line 1\n"},
         {},
         {}},
        {"unknown item",
         {{"a.do", "examine /counter/nosuch\n"}},
         {"-c", "-do", "a.do", "work.counter"},
         1,
         {"Item '/counter/nosuch' not found\n", "Error in macro ./a.do line 1\n"},
         {},
         {}},
        {"no macro file", {}, {"-c", "-do", "nosuch.do", "work.counter"}, 1, {"Cannot open macro file: nosuch.do\n"}, {}, {}},
        {"text of commands",
         {},
         {"-c", "-do", "run 10 ns; nosuchcmd", "work.counter"},
         1,
         {"ERROR: invalid command name \"nosuchcmd\"\n", "Error in macro run 10 ns; nosuchcmd line 1\n"},
         {},
         {}},
        {"incomplete command",
         {{"a.do", "run 10 ns\nif {1} {\n"}},
         {"-c", "-do", "a.do", "work.counter"},
         1,
         {"ERROR: <EOF> reached in ./a.do with incomplete command at line 2\n"},
         {},
         {}},
        {"failing onerror",
         {{"a.do", "onerror {nosuchhandler}\nnosuchcmd\necho after\n"}},
         {"-c", "-do", "a.do", "work.counter"},
         1,
         {"Error executing ONERROR command: invalid command name \"nosuchhandler\"\n"},
         {},
         {"after\n"}},
        {"windows", {{"a.do", "view wave\n"}}, {"-c", "-do", "a.do", "work.counter"}, 1, {"ERROR: view: no windows in console mode\n"}, {}, {}},
        {"compilers",
         {{"a.do", "corra x.vhd\n"}},
         {"-c", "-do", "a.do", "work.counter"},
         1,
         {"ERROR: corra: the compilers are not run from the console\n"},
         {},
         {}},
        {"no design unit", {{"a.do", "run 10 ns\n"}}, {"-c", "-do", "a.do", "work.nosuchunit"}, 2, {"Error loading design"}, {}, {}},
    };
    for (const Session &s : sessions)
        check(s);
}

// A run stopped by a Fatal report fails as an error of the macro; an
// onerror handler takes it up, and a run after it is refused the same way.
TEST_P(ConsoleSession, AFatalReportIsAnErrorOfTheMacro)
{
    const Session sessions[] = {
        {"fatal",
         {{"a.do", "run -all\necho after\n"}},
         {"-c", "-do", "a.do", "work.fail_range"},
         1,
         {"** Note: small=3\n", "** Fatal: Value 9 for small is out of range 0 to 7\n",
          "Fatal error at fail_range.vhd line 17", "Error in macro ./a.do line 1\n"},
         {},
         {"after\n"}},
        {"handled",
         {{"a.do", "onerror {echo handled}\nrun -all\nrun 10 ns\necho after\n"}},
         {"-c", "-do", "a.do", "work.fail_range"},
         0,
         {"Cannot continue because of fatal error.", "after\n"},
         {{"handled\n", 2}},
         {"Error in macro"}},
    };
    for (const Session &s : sessions)
        check(s);
}

// quit -code and exit end the session with their code; an onerror handler
// that quits gives its code.
TEST_P(ConsoleSession, QuitAndExitGiveTheirCode)
{
    const Session sessions[] = {
        {"onerror quit",
         {{"a.do", "onerror {quit -code 5}\nnosuchcmd\necho after\n"}},
         {"-c", "-do", "a.do", "work.counter"},
         5,
         {"Executing ONERROR command at macro ./a.do line 2\n"},
         {},
         {"after\n"}},
        {"quit code", {{"a.do", "run 10 ns\nquit -code 3\necho after\n"}}, {"-c", "-do", "a.do", "work.counter"}, 3, {}, {}, {"after\n"}},
        {"exit code",
         {{"a.do", "run 10 ns\nexit 4\necho after\n"}},
         {"-c", "-do", "a.do", "work.counter"},
         4,
         {"** Note: count=1\n"},
         {},
         {"after\n"}},
        {"exit in nested macro",
         {{"a.do", "do b.do\necho after\n"}, {"b.do", "exit\n"}},
         {"-c", "-do", "a.do", "work.counter"},
         0,
         {},
         {},
         {"after\n"}},
    };
    for (const Session &s : sessions)
        check(s);
}

// Control variables through their mirrors in the user interpreter, and the
// examine array: each refusal is the macro's error; kernel settings go
// through the kernel's getters and setters (a getter the kernel does not
// answer is shown against the test peer in palwin_tests).
TEST_P(ConsoleSession, ControlVariablesCheckTheirValues)
{
    std::string count = count_100ns();
    ASSERT_FALSE(count.empty());
    const Session sessions[] = {
        {"break on assertion", {{"a.do", "set BreakOnAssertion 5\n"}}, {"-c", "-do", "a.do", "work.counter"}, 1,
         {"ERROR: can't set \"BreakOnAssertion\": BreakOnAssertion must be 0 through 4\n"}, {}, {}},
        {"read-only", {{"a.do", "set MacroNestingLevel 2\n"}}, {"-c", "-do", "a.do", "work.counter"}, 1,
         {"ERROR: can't set \"MacroNestingLevel\": Variable MacroNestingLevel is Read-Only\n"}, {}, {}},
        {"default radix", {{"a.do", "set DefaultRadix foo\n"}}, {"-c", "-do", "a.do", "work.counter"}, 1,
         {"ERROR: can't set \"DefaultRadix\": DefaultRadix must be symbolix, binary, octal, hexadecimal, decimal or ascii\n"},
         {}, {}},
        {"bool", {{"a.do", "set IgnoreNote 2\n"}}, {"-c", "-do", "a.do", "work.counter"}, 1,
         {"ERROR: can't set \"IgnoreNote\": IgnoreNote must be 0 or 1\n"}, {}, {}},
        {"unit", {{"a.do", "set UserTimeUnit parsec\n"}}, {"-c", "-do", "a.do", "work.counter"}, 1,
         {"ERROR: can't set \"UserTimeUnit\": Invalid UserTimeUnit value: parsec\n"}, {}, {}},
        {"kernel set and get", {{"a.do", "set RunLength 50\necho rl $RunLength\nset IterationLimit 7\necho il $IterationLimit\n"}},
         {"-c", "-do", "a.do", "work.counter"}, 0, {"rl 50", "il 7\n"}, {}, {"ERROR"}},
        {"nesting and examine",
         {{"a.do", "echo level $MacroNestingLevel\ndo b.do\nrun 100 ns\necho value $examine(/counter/count)\n"
                   "echo none \"$examine(/counter/nosuch)\"\necho $resolution\n"},
          {"b.do", "echo level $MacroNestingLevel\n"}},
         {"-c", "-do", "a.do", "work.counter"}, 0,
         {"level 1\nlevel 2\n", "value " + count + "\n", "none \n", "1ns\n"}, {}, {"ERROR"}},
        {"time variables",
         {{"a.do", "run 15 ns\nset a $now\nrun 15 ns\necho ratio [expr {$now / $a}] Now $Now delta $delta\n"
                   "echo library $library source <$SourceDir$SourceMap$PlotFilterResolution>\n"}},
         {"-c", "-do", "a.do", "work.counter"}, 0,
         {"ratio 2 Now 30 ns delta ", "library work source <>\n"}, {}, {"ERROR"}},
        {"examine read-only", {{"a.do", "set examine(/counter/count) 3\n"}}, {"-c", "-do", "a.do", "work.counter"}, 1,
         {"ERROR: can't set \"examine(/counter/count)\": array examine(/counter/count) is Read-Only, use change command.\n"},
         {}, {}},
    };
    for (const Session &s : sessions)
        check(s);
}

// drivers, when, bp, force and noforce reach their kernel commands and
// the macro goes on.
TEST_P(ConsoleSession, DriversWhenBreakpointsAndForcesAnswer)
{
    for (const char *command : {"drivers /counter/count", "when {/counter/count == 3} {echo x}",
                                "bp -nocomplain counter.vhd 10", "force /counter/count 3", "noforce /counter/count"}) {
        Session s{command, {{"a.do", std::string(command) + "\necho after\n"}}, {"-c", "-do", "a.do", "work.counter"}, 0,
                  {"after\n"}, {}, {"ERROR", "invalid command name"}};
        check(s);
    }
}

// Commands with a kernel command behind them answer through the script
// library: find, env, describe, radix, log and nolog.
TEST_P(ConsoleSession, KernelBackedCommandsAnswer)
{
    Session s{"kernel-backed",
              {{"a.do", "find signals *\nenv /counter\ndescribe /counter/count\nradix hex\nradix\n"
                        "log /counter/count\nnolog /counter/count\necho done\n"}},
              {"-c", "-do", "a.do", "work.counter"},
              0,
              {"/counter/clk /counter/count\n", "\n/counter\n", "Scalar", "The default radix is hexadecimal.\n", "done\n"},
              {},
              {"ERROR"}};
    check(s);
}

// log and nolog in a macro reach the kernel's log: the counts of objects
// handled come back as typed (one signal, then the design's two), the log
// file is written, and a pattern that matches nothing fails the macro with
// the lookup's message.
TEST_P(ConsoleSession, LogAndNologWriteTheKernelsLog)
{
    Session good{"log and nolog",
                 {{"a.do", "echo one [log -howmany /counter/count]\nrun 50 ns\n"
                           "echo stop [nolog -howmany /counter/count]\nrun 50 ns\n"
                           "echo all [log -howmany -r /*]\nquit -f\n"}},
                 {"-c", "-do", "a.do", "work.counter"},
                 0,
                 {"one 1\n", "stop 1\n", "all 2\n"},
                 {{"** Note: count=", 10}},
                 {"ERROR"}};
    check(good);
    std::error_code ec;
    auto size = std::filesystem::file_size(dir.path / "tarok.wlf", ec);
    EXPECT_FALSE(ec) << ec.message();
    EXPECT_GT(size, 0u);

    Session bad{"no match",
                {{"a.do", "log /counter/nosuch\necho after\n"}},
                {"-c", "-do", "a.do", "work.counter"},
                1,
                {"ERROR: No objects found matching ", "Error in macro ./a.do line 1\n"},
                {},
                {"after\n"}};
    check(bad);
}

// Every command the user interpreter forwards reaches a command of the
// main interpreter: none answers "invalid command name". The six that end
// or stop the session or the macro (quit, exit, abort, do, run, restart)
// are run by the other rows.
TEST_P(ConsoleSession, EveryForwardedNameIsACommand)
{
    static const char *const names[] = {
        "TreeUpdate", "do_with_tree_disabled", "SetDefaultTree", "WaveActivateNextPane",
        "WaveRestoreCursors", "WaveRestoreZoom", "add", "alias", "batch_mode", "bd", "bp",
        "change", "closelog", "configure", "dataset", "delete", "describe", "destroy",
        "disablebp", "drivers", "echo", "edit", "enablebp", "environment", "env", "exa",
        "examine", "find", "findExec", "force", "help", "history", "log", "lshift", "lsublis",
        "macro_option", "tvr_error_message", "tvr_message", ".main", "noforce", "nolog", "notepad",
        "nowhen", "onbreak", "onElabError", "onerror", "openlog", "printenv", "project", "pwd",
        "quietly", "radix", "report", "resume", "searchlog", "shift", "show",
        "status", "stop", "tabset", "tb", "transcript", "noview", "view", "virtual", "purrin",
        "lissen", "trasel", "vcd", "corra", "lokat", "mirax", "tarok", "brondo",
        "vsource", "when", "where", "write", "addTime", "subTime", "mulTime", "divTime", "intToTime",
        "RealToTime", "eqTime", "neqTime", "ltTime", "gtTime", "lteTime", "gteTime", "scaleTime",
        "tarokDate", "tarokVersion", "tarokId", "ULVA_Convert::do", "ULVA_Convert::dofile",
        "cd .", "pause", "step", "tarok_break",
    };
    static_assert(sizeof names / sizeof names[0] == 100, "the forwarded names but the six other rows run");
    std::string macro;
    for (const char *name : names)
        macro += std::string("if {[catch {") + name + "} m] && [string match {invalid command name*} $m]} {echo MISSING " +
                 name + "}\n";
    macro += "echo checked\n";
    Session s{"forwarded", {{"a.do", macro}}, {"-c", "-do", "a.do", "work.counter"}, 0, {"checked\n"}, {}, {"MISSING"}};
    check(s);
}

INSTANTIATE_TEST_SUITE_P(Links, ConsoleSession, testing::Values("sockets", "sharedmem"));

}  // namespace

/*
 * Checks how the palwin shell starts, at two levels. The first tests call the start-up helpers
 * inside the test process; several of them change environment variables that the helpers read, so
 * they clear or restore these to keep one test from steering the next. The later tests run the
 * built program through a shell command line, with its scripts written to a temporary directory
 * that is both the working directory and TAVREL_TCL. They judge it by exit status and by standard
 * output and standard error read as one stream, so the expected texts also fix the order of
 * messages.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "support/temp_dir.h"
#include "tkgui/palwin/gui_command_line.h"
#include "tkgui/palwin/gui_start.h"

using tvrtest::spit;
using tvrtest::TempDir;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> split(const char *text)
{
    int argc = -1;
    char **argv = nullptr;
    gui_split_command_line(text, &argc, &argv);
    std::vector<std::string> words;
    for (int i = 0; i < argc; i++)
        words.push_back(argv[i]);
    EXPECT_EQ(argv[argc], nullptr);
    // One call frees the whole array, which is Tcl's memory; the words were copied into strings
    // before that.
    Tcl_Free((char *)argv);
    return words;
}

TEST(GuiStart, SplitCommandLineTable)
{
    // Inside quotes a doubled quote gives one quote and the quoting goes on, so the row with hi is
    // a single word; outside, x""y only opens and closes a quoted part and gives xy. A quote left
    // open runs to the end of the text, and blank text gives no words.
    struct row {
        const char *text;
        std::vector<std::string> words;
    } rows[] = {
        {"", {}},
        {"  \t ", {}},
        {"palwin  a\tb ", {"palwin", "a", "b"}},
        {"\"a b\" c", {"a b", "c"}},
        {"a\\\\\"b c\" d", {"a\\b c", "d"}},       // two backslashes: one, quote opens
        {"a\\\"b c", {"a\"b", "c"}},               // one backslash: literal quote
        {"a\\\\\\\"b", {"a\\\"b"}},                // three: one backslash and a quote
        {"c:\\dir\\file x", {"c:\\dir\\file", "x"}}, // backslashes alone stay
        {"\"say \"\"hi\"\" now\"", {"say \"hi\" now"}},
        {"\"open to the end", {"open to the end"}},
        {"x\"\"y", {"xy"}},
    };
    for (const row &r : rows)
        EXPECT_EQ(split(r.text), r.words) << r.text;
}

TEST(GuiStart, ModeWordTable)
{
    // The mode is a sum: 1 for -c, 2 for standard input that is no terminal. -i takes the 2 away,
    // so -c -i without a terminal gives 1. -gui clears both parts and sets gui, so order counts:
    // -gui -c ends at 1, -c -gui at 0. Case and length must match; -gu, -C and -cc leave the 2 as
    // it was. The scan goes on past other words such as script.
    struct row {
        std::vector<const char *> words;
        int terminal;
        int mode;
        int gui;
    } rows[] = {
        {{"p"}, 1, 0, 0},
        {{"p"}, 0, 2, 0},
        {{"p", "-c"}, 1, 1, 0},
        {{"p", "-c"}, 0, 3, 0},
        {{"p", "-i"}, 0, 0, 0},
        {{"p", "-c", "-i"}, 0, 1, 0},
        {{"p", "-gui", "-c"}, 0, 1, 1},
        {{"p", "-c", "-gui"}, 0, 0, 1},
        {{"p", "-GUI"}, 1, 0, 0},
        {{"p", "-gu", "-C", "-cc"}, 0, 2, 0},
        {{"p", "script", "-c", "x"}, 1, 1, 0},
    };
    for (const row &r : rows) {
        int gui = 0;
        std::vector<char *> argv;
        for (const char *w : r.words)
            argv.push_back((char *)w);
        EXPECT_EQ(gui_read_mode_word((int)argv.size(), argv.data(), r.terminal, &gui, 0), r.mode)
            << r.words.size() << " words, last " << r.words.back();
        EXPECT_EQ(gui, r.gui) << r.words.back();
    }
}

// A Tcl panic ends the shell with its message on standard error.
TEST(GuiStart, PanicWritesTheMessageAndExits)
{
    // Tcl's default panic aborts the process, which would not count as an exit with code 1.
    Tcl_SetPanicProc(gui_panic);
    EXPECT_EXIT(Tcl_Panic("bad %s %d", "state", 7), testing::ExitedWithCode(1),
                "^Fatal Error in Wish: bad state 7\n$");
}

TEST(GuiStart, InstallRootFromPathOrSearch)
{
    TempDir dir("palwin_root");
    ASSERT_TRUE(dir.made());
    spit(dir.path / "palwin", "");
    unsetenv("TAVREL");
    gui_set_install_root("/opt/suite/bin/palwin");
    EXPECT_STREQ(gui_install_root, "/opt/suite/bin");
    EXPECT_STREQ(getenv("TAVREL"), "/opt/suite/bin");
    gui_set_install_root("c:\\suite\\win32\\palwin.exe");
    EXPECT_STREQ(gui_install_root, "c:\\suite\\win32");
    EXPECT_STREQ(getenv("TAVREL"), "/opt/suite/bin");   // only set when unset

    // Copied at once, since setenv may make the pointer from getenv invalid.
    std::string old_path = getenv("PATH") ? getenv("PATH") : "";
    // The missing directory and the empty entry between the two colons must not stop the search
    // before it reaches the temporary directory.
    setenv("PATH", ("/nonexistent::" + dir.str() + ":/usr/bin").c_str(), 1);
    gui_set_install_root("palwin");
    EXPECT_EQ(std::string(gui_install_root), dir.str());
    gui_set_install_root("no_such_program_here");
    EXPECT_STREQ(gui_install_root, "");
    setenv("PATH", old_path.c_str(), 1);
    unsetenv("TAVREL");
}

TEST(GuiStart, LibraryVariables)
{
    TempDir dir("palwin_lib");
    ASSERT_TRUE(dir.made());
    const char *names[] = {"TAVREL", "TAVREL_TCL", "TCL_LIBRARY", "TK_LIBRARY", "TIX_LIBRARY", "TAROK_LIBRARY"};
    for (const char *n : names)
        unsetenv(n);

    // A TCL_LIBRARY already given settles the matter: the answer is 0 and the other variables stay
    // unset, even though TAVREL names a directory without a library.
    setenv("TCL_LIBRARY", "/given", 1);
    setenv("TAVREL", "/nowhere", 1);
    EXPECT_EQ(gui_set_library_variables(), 0);
    for (const char *n : {"TAVREL_TCL", "TK_LIBRARY", "TIX_LIBRARY", "TAROK_LIBRARY"})
        EXPECT_EQ(getenv(n), nullptr) << n;

    unsetenv("TCL_LIBRARY");
    testing::internal::CaptureStderr();
    EXPECT_EQ(gui_set_library_variables(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Cannot find Tcl library.\n");

    fs::create_directories(dir.path / "tcl");
    // The library is found as tcl beside the directory in TAVREL, by way of bin/../tcl, so bin has
    // to exist for that path to resolve. The variables keep the .. as written, hence the plain
    // text comparison below.
    fs::create_directories(dir.path / "bin");
    setenv("TAVREL", (dir.str() + "/bin").c_str(), 1);
    EXPECT_EQ(gui_set_library_variables(), 0);
    std::string t = dir.str() + "/bin/../tcl";
    EXPECT_EQ(std::string(getenv("TAVREL_TCL")), t);
    EXPECT_EQ(std::string(getenv("TIX_LIBRARY")), t + "/tix4.1");
    EXPECT_EQ(std::string(getenv("TAROK_LIBRARY")), t + "/tarok");
    EXPECT_EQ(getenv("TCL_LIBRARY"), nullptr);   // this Tcl keeps its own library
    for (const char *n : names)
        unsetenv(n);
}

TEST(GuiStart, FindConfigFileOrder)
{
    TempDir dir("palwin_cfg");
    ASSERT_TRUE(dir.made());
    fs::path root = dir.path / "inst" / "bin";
    for (auto p : {dir.path / "wd", root / "sub", dir.path / "home" / "lib"})
        fs::create_directories(p);
    unsetenv("GRV_WD");
    unsetenv("GRV_HOME");
    setenv("TAVREL", root.c_str(), 1);
    gui_set_install_root((root / "palwin").c_str());
    char buf[4096];
    int place = -1;
    EXPECT_EQ(gui_find_config_file("nothing.ini", buf, sizeof buf, "sub", &place), 0);
    EXPECT_STREQ(buf, "nothing.ini");
    EXPECT_EQ(place, 0);

    setenv("GRV_HOME", (dir.path / "home").c_str(), 1);
    setenv("GRV_WD", (dir.path / "wd").c_str(), 1);
    // The place number says where the file was found and is not its rank in the search. The files
    // are made from the last place searched to the first, which gives the order 1 (GRV_WD), 4 (the
    // install root), 5 (its parent), 3 (lib under GRV_HOME), 6 (sub under the root).
    struct step {
        fs::path file;
        int place;
    } steps[] = {
        {root / "sub" / "a.ini", 6},
        {dir.path / "home" / "lib" / "a.ini", 3},
        {dir.path / "inst" / "a.ini", 5},
        {root / "a.ini", 4},
        {dir.path / "wd" / "a.ini", 1},
    };
    // Each newly created file is found ahead of the ones made before it.
    for (const step &s : steps) {
        spit(s.file, "x");
        ASSERT_EQ(gui_find_config_file("a.ini", buf, sizeof buf, "sub", &place), 1);
        EXPECT_EQ(place, s.place) << s.file;
    }
    fs::remove(root / "sub" / "a.ini");
    fs::remove(dir.path / "wd" / "a.ini");
    fs::remove(root / "a.ini");
    fs::remove(dir.path / "inst" / "a.ini");
    fs::remove(dir.path / "home" / "lib" / "a.ini");
    // Only the sub directory holds the file now, and with a null name for it that directory is not
    // searched.
    spit(root / "sub" / "a.ini", "x");
    EXPECT_EQ(gui_find_config_file("a.ini", buf, sizeof buf, nullptr, &place), 0);
    unsetenv("GRV_WD");
    unsetenv("GRV_HOME");
    unsetenv("TAVREL");
}

// Runs the program with a shell command line; its output and status.
int run_palwin(const std::string &args, const std::string &env, std::string *out)
{
    // env comes first so that it can hold a cd and variable settings for the program, and args may
    // carry its own input redirection. The last part sends standard error into the same pipe.
    std::string command = env + " " PALWIN_EXE " " + args + " 2>&1";
    FILE *p = popen(command.c_str(), "r");
    char buf[4096];
    size_t n;
    out->clear();
    // Read to the end before pclose: a program with more output than the pipe holds could not
    // finish normally otherwise.
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out->append(buf, n);
    int status = pclose(p);
    // A program ended by a signal gives -1, which differs from the expected statuses 0 and 1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PalwinProgram, ConsoleStartAndBatchCommand)
{
    TempDir dir("palwin_run");
    ASSERT_TRUE(dir.made());
    // The script prints the settings it finds and leaves the BATCH text in tvr_batch_cmd, which
    // runs after the script: puts done gives the line done. In user=11 the first 1 says that the
    // interpreter exists, the second counts one do command.
    spit(dir.path / "start.tcl",
         "puts \"mode=<$tarokPriv(batch_mode)> gui=$tarokPriv(guiRedirection) port=[info exists TarokPort]"
         " argv=$argv\"\n"
         "if {[info exists TarokPort]} {puts port=$TarokPort}\n"
         "if {[info exists logfile]} {puts log=$logfile}\n"
         "puts user=[interp exists {}][llength [info commands do]]\n"
         "set tvr_batch_cmd $env(BATCH)\n");
    std::string env = "cd " + dir.str() + " && TAVREL_TCL=" + dir.str();
    std::string script = (dir.path / "start.tcl").string();
    std::string out;
    // A terminal on standard input (the pseudo-terminal's own end stays
    // open for the runs): unlike the null device, it is typed at.
    int pty = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(pty, 0);
    ASSERT_EQ(grantpt(pty), 0);
    ASSERT_EQ(unlockpt(pty), 0);
    const std::string terminal = ptsname(pty);
    // Mode 3 is -c with input from a file or the null device, 1 is -c at a terminal or with -i.
    // -po is accepted as short for -port, while -p fits -pipe as well and is refused. -i without
    // -c leaves mode 0, which asks for the GUI and fails here; so does -gui after -c, whereas -c
    // after -gui runs.
    struct row {
        std::string args, batch;
        int status;
        std::string expected;
    } rows[] = {
        {script + " -c </dev/null", "puts done", 0, "mode=< 3> gui=0 port=0 argv=-c\nuser=11\ndone\n"},
        {script + " -c <" + terminal, "puts done", 0, "mode=< 1> gui=0 port=0 argv=-c\nuser=11\ndone\n"},
        {script + " -c -po 4711 -l sim.log < start.tcl", "", 0,
         "mode=< 3> gui=0 port=1 argv=-c -po 4711 -l sim.log\nport=4711\nlog=sim.log\nuser=11\n"},
        {script + " < start.tcl", "", 0, "mode=< 2> gui=0 port=0 argv=\nuser=11\n"},
        {script + " -c -i -close_stdin < start.tcl", "", 0,
         "mode=< 1> gui=0 port=0 argv=-c -i -close_stdin\nuser=11\n"},
        {script + " -i < start.tcl", "", 1, "palwin: GUI mode is not available in this build; use -c\n"},
        {script + " -c -p 1 </dev/null", "", 1, "ambiguous option \"-p\"\n"},
        {script + " -c < start.tcl", "error boom", 1, ""},
        {script + " -c -port", "", 1, "\"-port\" option requires an additional argument\n"},
        {script + " -c -h", "", 1,
         "Command-specific options:\n"
         " -geometry: Initial geometry for window\n"
         " -display:  Display to use\n"
         " -name:     Name to use for application\n"
         " -sync:     Use synchronous mode for display server\n"
         " -file:     File from which to read commands\n"
         " -port:     Server port ID\n"
         " -pipe:     Server port ID\n"
         " -bg:       Process background events\n"
         " -l:        Write simulation log to file\n"
         "Generic options for all commands:\n"
         " -help:     Print summary of command-line options and abort\n"},
        {script + " -gui -c </dev/null", "", 0, "mode=< 1> gui=1 port=0 argv=-gui -c\nuser=11\n"},
        {script + " -c -gui </dev/null", "", 1, "palwin: GUI mode is not available in this build; use -c\n"},
    };
    for (const row &r : rows) {
        // The single quotes keep the batch command one word for the shell, so a batch text must
        // not hold a single quote itself.
        int status = run_palwin(r.args, env + " BATCH='" + r.batch + "'", &out);
        EXPECT_EQ(status, r.status) << r.args << "\n" << out;
        if (r.batch == "error boom")
            EXPECT_NE(out.find("Error: boom\n  boom\n    while executing"), std::string::npos) << out;
        else
            EXPECT_EQ(out, r.expected) << r.args;
    }
    close(pty);
}

TEST(PalwinProgram, ConsoleLoopReadsStandardInput)
{
    TempDir dir("palwin_loop");
    ASSERT_TRUE(dir.made());
    // The quoted string runs over a line end, so the loop has to gather two lines before the
    // command is complete. After error late prints its message the next line still runs, and the
    // end of input gives status 0.
    spit(dir.path / "in.tcl", "set a 1\nputs \"a=$a [tarokPriv_mode]\n\"\nerror late\nputs after\n");
    std::string out;
    std::string env = "cd " + dir.str() + " && HOME=" + dir.str() + " TAVREL_TCL=" + dir.str();
    // tarokPriv_mode is defined in this file, found through HOME, so the output shows that it was
    // read before the commands on standard input.
    spit(dir.path / ".tarokrc", "proc tarokPriv_mode {} {return $::tarokPriv(batch_mode)}\n");
    int status = run_palwin("-c < in.tcl", env, &out);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, "a=1  3\n\nlate\nafter\n");
}

// Macros run in the user interpreter, whose forwarders reach the main
// interpreter's commands; the command trace records the main one's
// top-level commands.
TEST(PalwinProgram, ForwardersAndCommandTrace)
{
    TempDir dir("palwin_fwd");
    ASSERT_TRUE(dir.made());
    // These procedures live in the main interpreter while the macro runs in the user one, so the
    // answer forced -freeze {x y} has come through a forwarder; the braces show that x y arrived
    // as one argument.
    spit(dir.path / "start.tcl",
         "proc force {args} {return \"forced $args\"}\n"
         "proc tvr_message {t} {puts -nonewline \"msg:$t\"; flush stdout}\n"
         "do m.do a b\n");
    spit(dir.path / "m.do", "force -freeze {x y}\ninfo commands tree\nview\n");
    std::string out;
    std::string env = "cd " + dir.str() + " && TCL_CMD_TRACE=1 TAVREL_TCL=" + dir.str();
    int status = run_palwin("start.tcl -c </dev/null", env, &out);
    EXPECT_EQ(status, 0);
    // Without tvr_error_message the error lines reach standard error.
    EXPECT_EQ(out, "msg:forced -freeze {x y}\nERROR: invalid command name \"view\"\n"
                   "msg:Error in macro ./m.do line 3\n"
                   "msg:invalid command name \"view\"\n    while executing\n\"view\"\n"
                   "ERROR: invalid command name \"abort\"\n"
                   "msg:Error executing ONERROR command: invalid command name \"abort\"\nmsg:Aborting macro.\n");
    std::string trace = tvrtest::slurp(dir.path / "tvrCmdTrace");
    EXPECT_NE(trace.find("do do m.do a b\n"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("force force"), std::string::npos) << trace;   // deeper than depth 1
}

// Both interpreters take Tcl's library from TCL_LIBRARY when that names a
// directory holding it, else keep the library this Tcl was built with (the
// kernel names its own script library's directory there).
TEST(PalwinProgram, TclLibraryFromTheEnvironmentOrTclsOwn)
{
    TempDir dir("palwin_tcllib");
    ASSERT_TRUE(dir.made());
    spit(dir.path / "start.tcl", "puts \"[info library]|[UserEval {info library}]\"\n");
    Tcl_Interp *plain = Tcl_CreateInterp();
    // Tcl_Init sets tcl_library, and the value is copied because the interpreter that owns it is
    // deleted next.
    ASSERT_EQ(Tcl_Init(plain), TCL_OK);
    std::string own = Tcl_GetVar(plain, "tcl_library", TCL_GLOBAL_ONLY);
    Tcl_DeleteInterp(plain);
    fs::create_directories(dir.path / "lib");
    // This directory exists but holds no library, so naming it must fall back to Tcl's own. The
    // link below is the same library under another path, which lets the printed path tell which
    // one was taken.
    fs::create_directories(dir.path / "tcl8.0");
    fs::create_directory_symlink(own, dir.path / "lib" / "tcl8.6");
    std::string env = "cd " + dir.str() + " && TAVREL_TCL=" + dir.str();
    struct row {
        std::string more, library;
    } rows[] = {
        {"", own},
        {" TCL_LIBRARY=" + dir.str() + "/tcl8.0", own},
        {" TCL_LIBRARY=" + dir.str() + "/lib/tcl8.6", dir.str() + "/lib/tcl8.6"},
    };
    for (const row &r : rows) {
        std::string out;
        EXPECT_EQ(run_palwin("start.tcl -c </dev/null", env + r.more, &out), 0) << r.more << out;
        EXPECT_EQ(out, r.library + "|" + r.library + "\n") << r.more;
    }
}

// Closing standard input keeps descriptor 0 taken: a file opened later is
// not what standard input reads.
TEST(PalwinProgram, ClosedStandardInputReadsNothing)
{
    TempDir dir("palwin_closein");
    ASSERT_TRUE(dir.made());
    // An open takes the lowest free descriptor. If closing had left 0 free, data.txt would get it
    // and gets would read file line; the expected -1 with an empty line means end of input. The 10
    // in the first row is the length of typed line.
    spit(dir.path / "start.tcl",
         "set f [open data.txt]\n"
         "puts \"[gets stdin line] <$line>\"\n");
    spit(dir.path / "data.txt", "file line\n");
    spit(dir.path / "in.txt", "typed line\n");
    std::string env = "cd " + dir.str() + " && TAVREL_TCL=" + dir.str();
    struct row {
        const char *args, *expected;
    } rows[] = {
        {"start.tcl -c < in.txt", "10 <typed line>\n"},
        {"start.tcl -c -close_stdin < in.txt", "-1 <>\n"},
        {"start.tcl -closestdin -c < in.txt", "-1 <>\n"},
    };
    for (const row &r : rows) {
        std::string out;
        EXPECT_EQ(run_palwin(r.args, env, &out), 0) << r.args;
        EXPECT_EQ(out, r.expected) << r.args;
    }
}

// Ctrl-C: the signal gives sigIntCmd the command's result and code, and the
// running macro asks macroDialog between lines; its answer 1 stops it.
TEST(PalwinProgram, InterruptStopsTheMacroThroughMacroDialog)
{
    TempDir dir("palwin_sigint");
    ASSERT_TRUE(dir.made());
    // macroDialog answers by setting macroHalt to 1. sigIntCmd names a command that is called with
    // two more words, the result and the code; <> 0 is an empty result with TCL_OK.
    spit(dir.path / "start.tcl",
         "proc tvr_message {t} {puts -nonewline $t}\n"
         "proc macroDialog {t} {puts -nonewline \"dialog:$t\"; set ::tarokPriv(macroHalt) 1}\n"
         "proc onsig {result code} {puts \"sigint <$result> $code\"; return $result}\n"
         "set sigIntCmd onsig\n"
         "do m.do\n"
         "puts after\n");
    // pid gives the shell's own process, since the macro runs inside it, so kill interrupts the
    // very program that started it. The stop comes before the third line, whose text must not
    // appear.
    spit(dir.path / "m.do", "tvr_message before\\n\nset x [exec kill -INT [pid]]\ntvr_message {not reached}\n");
    std::string out;
    std::string env = "cd " + dir.str() + " && TAVREL_TCL=" + dir.str();
    EXPECT_EQ(run_palwin("start.tcl -c </dev/null", env, &out), 0);
    EXPECT_EQ(out, "before\nsigint <> 0\ndialog:Control-C interrupt\nafter\n");
}

// [incr Tcl] is loaded into the main interpreter (not the user one), also
// when TCL_LIBRARY names a Tcl library elsewhere; a wrong ITCL_LIBRARY
// then fails the start.
TEST(PalwinProgram, IncrTclClassesInTheMainInterpreter)
{
    TempDir dir("palwin_itcl");
    ASSERT_TRUE(dir.made());
    // The first bump gives 1 and the second, inside puts, gives 2. The output ends in a blank
    // because the last part, the search in the user interpreter, is empty.
    spit(dir.path / "start.tcl",
         "itcl::class Counter {\n"
         "    variable n 0\n"
         "    method bump {} {incr n}\n"
         "}\n"
         "Counter c\n"
         "c bump\n"
         "puts \"[package present Itcl] [c bump] [UserEval {info commands itcl::class}]\"\n");
    std::string env = "cd " + dir.str() + " && TAVREL_TCL=" + dir.str();
    Tcl_Interp *plain = Tcl_CreateInterp();
    ASSERT_EQ(Tcl_Init(plain), TCL_OK);
    std::string tcl_library = Tcl_GetVar(plain, "tcl_library", TCL_GLOBAL_ONLY);
    Tcl_DeleteInterp(plain);
    // A Tcl library elsewhere hides the installed class library from its
    // own search.
    fs::create_directories(dir.path / "lib");
    fs::create_directory_symlink(tcl_library, dir.path / "lib" / "tcl8.6");
    std::string moved = " TCL_LIBRARY=" + dir.str() + "/lib/tcl8.6";
    // The third case keeps the moved Tcl library and adds a wrong ITCL_LIBRARY; the start must
    // then fail and not fall back to the installed class library.
    for (std::string more : {std::string(""), moved, moved + " ITCL_LIBRARY=/nowhere"}) {
        std::string out;
        int status = run_palwin("start.tcl -c </dev/null", env + more, &out);
        if (more.find("nowhere") != std::string::npos) {
            EXPECT_EQ(status, 1) << out;
            EXPECT_NE(out.find("Can't find a usable itcl.tcl"), std::string::npos) << out;
        } else {
            EXPECT_EQ(status, 0) << more << out;
            EXPECT_EQ(out, "3.4 2 \n") << more;
        }
    }
}

} // namespace

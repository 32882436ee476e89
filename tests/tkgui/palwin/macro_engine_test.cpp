/*
 * Runs macro files through the engine inside this process and compares the status, the result and
 * the transcript text with a table. Each row gets its own directory, which becomes the current
 * one, and two new interpreters: setup runs in the main one, command in the user one. Macro lines
 * reach the main interpreter through forwarders, and the procedures there collect their text in
 * ::out. They steer the engine through tarokPriv(macroHalt) and the linked cmdInterrupt. The
 * engine's own state is global to the process, so after every row no macro may be left current and
 * the depth must be 0.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unistd.h>

#include "support/temp_dir.h"
#include "tkgui/palwin/gui_options.h"
#include "tkgui/palwin/gui_start.h"
#include "tkgui/palwin/macro_engine.h"

using tvrtest::spit;
using tvrtest::TempDir;
namespace fs = std::filesystem;

namespace {

// The start script's side, as far as macros need it: transcript lines
// gather in ::out; "abort all" stops every macro; halt steers the engine.
const char *main_procs = R"TCL(
set out {}
proc tvr_message {t} {append ::out $t; return}
proc tvr_error_message {t} {append ::out $t; return}
proc abort {what} {append ::out "<abort $what>"; set ::tarokPriv(macroHalt) 50; return}
proc pause {} {append ::out "<pause>"; return}
proc halt {n} {set ::tarokPriv(macroHalt) $n; return}
proc real_run {how} {append ::out "run $how\n"; return}
proc ctrl_c {} {set ::cmdInterrupt 1; return}
proc macroDialog {text} {append ::out "<dialog $text>"; set ::tarokPriv(macroHalt) $::answer; return}
)TCL";

// code and result come from the user interpreter, out from ::out in the main one. The strings are
// copies, since both interpreters are gone when the caller compares them.
struct MacroRun {
    int         code;
    std::string result;
    std::string out;
};

// Plays one row. files maps a path relative to the new directory to its text, and command is what
// a user would type. The steps depend on each other: the files and the current directory come
// first, then the engine and its forwarders, then main_procs, and setup last so that it can
// override what those define.
MacroRun run_macros(const std::map<std::string, std::string> &files, const std::string &setup,
                    const std::string &command)
{
    TempDir dir("palwin_macro");
    EXPECT_TRUE(dir.made());
    for (const auto &[name, text] : files) {
        // Needed for names such as sub/t.do. It is also how the row with dir.do/x obtains a
        // directory called dir.do, which do has to refuse.
        fs::create_directories((dir.path / name).parent_path());
        spit(dir.path / name, text);
    }
    // The current directory belongs to the whole process. It is put back before dir goes out of
    // scope, so later tests do not run inside this row's directory.
    char old_cwd[4096];
    EXPECT_NE(getcwd(old_cwd, sizeof old_cwd), nullptr);
    EXPECT_EQ(chdir(dir.str().c_str()), 0);
    // A DOPATH from the tester's environment could change where do looks for files. Rows that need
    // one set it as a Tcl variable in setup.
    unsetenv("DOPATH");

    Tcl_Interp *main = Tcl_CreateInterp();
    Tcl_Interp *user = Tcl_CreateInterp();
    gui_main_interp = main;
    macro_engine_register(main, user);
    int count = 0;
    // Takes the list from the program, so that macros here see the same forwarded commands as in
    // the shell.
    const char *const *names = gui_forwarded_command_names(&count);
    for (int i = 0; i < count; i++)
        gui_add_forwarder(user, names[i]);
    // Extra names used by the rows. Macro lines run in the user interpreter, while procedures such
    // as halt and ctrl_c live in the main one, so a macro could not call them without a forwarder.
    gui_add_forwarder(user, "halt");
    gui_add_forwarder(user, "macroMark");
    gui_add_forwarder(user, "ctrl_c");
    // Ties the Tcl variable to the engine's flag, so that the set in ctrl_c changes the C variable
    // at once, while the macro is still running.
    Tcl_LinkVar(main, "cmdInterrupt", (char *)&macro_command_interrupt, TCL_LINK_INT);
    // Also sets ::out to empty, so the read of out below finds a variable even when a row prints
    // nothing.
    EXPECT_EQ(Tcl_Eval(main, main_procs), TCL_OK);
    EXPECT_EQ(Tcl_Eval(main, setup.c_str()), TCL_OK) << Tcl_GetStringResult(main);

    MacroRun r;
    // A failing line inside a macro does not make this an error: in the table do still returns
    // TCL_OK and the failure shows in out. TCL_ERROR is expected where a command is refused
    // outright, such as do with a missing file.
    r.code = Tcl_Eval(user, command.c_str());
    r.result = Tcl_GetStringResult(user);
    r.out = Tcl_GetVar(main, "out", TCL_GLOBAL_ONLY);
    EXPECT_EQ(macro_current, nullptr);
    EXPECT_EQ(macro_depth, 0);
    Tcl_DeleteInterp(user);
    Tcl_DeleteInterp(main);
    EXPECT_EQ(chdir(old_cwd), 0);
    return r;
}

// A row's input and the three values it must produce. setup is evaluated in the main interpreter
// and command in the user one, so a variable set by one is not seen by the other.
struct MacroCase {
    const char *name;
    std::map<std::string, std::string> files;
    std::string setup;
    std::string command;
    int code;
    std::string result;
    std::string out;
};

TEST(MacroEngine, ScriptTable)
{
    // Taken from the engine, so the row follows its value if that changes.
    std::string sentinel = macro_abort_sentinel;
    // Each parameter brings its own leading space, so the string can follow the file name
    // directly. With 25 of them, shift 1 drops p1 and leaves argc at 24, $1 as p2 and $9 as p10.
    std::string many_params;
    for (int i = 1; i <= 25; i++)
        many_params += " p" + std::to_string(i);
    // Three names of 100 characters make a path of 302 before the file name, while each single
    // name stays short enough for common file systems.
    std::string long_dir = std::string(100, 'd') + "/" + std::string(100, 'e') + "/" + std::string(100, 'f');

    // In the macroHalt N row, inner.do 1 stops only itself, so outer prints its line; inner.do 2
    // stops itself and its caller, so "never" does not appear. In the nesting row fifty copies of
    // self.do run, and the fifty-first do fails in the fiftieth copy. The handler there deals with
    // it, so the callers see success and "handled" appears once. With DOPATH {;.} the empty piece
    // is tried before the dot, which finds sub/t.do and not the t.do above it.
    const MacroCase cases[] = {
        {"parameters past nine and shift",
         {{"p.do", "tvr_message \"$argc $1 $9 [info exists 10]\\n\"\nshift\ntvr_message \"$argc $1 $9\\n\"\n"}},
         "", "do p.do a b c d e f g h i j k", TCL_OK, "", "11 a i 0\n10 b j\n"},
        {"more than twenty parameters and a long path",
         {{long_dir + "/q.do", "shift 1\ntvr_message \"$argc $1 $9\\n\"\n"}},
         "", "do " + long_dir + "/q.do" + many_params, TCL_OK, "", "24 p2 p10\n"},
        {"results: plain text, and a list when it begins with a brace",
         {{"r.do", "set x {a b}\nlist {x y} z\n# comment\n-- dashes\n"}},
         "", "do r.do", TCL_OK, "", "a b\nx y\nz\n"},
        {"nesting stops at depth 51, the callers go on",
         {{"self.do", "onerror {tvr_message handled\\n}\nincr ::depth; list\ndo self.do\n"}},
         "", "do self.do; set ::depth", TCL_OK, "50",
         "ERROR: Macro nesting level exceeds limit of 50 (infinite recursion?)\n"
         "Executing ONERROR command at macro ./self.do line 3\nhandled\n"},
        {"without DOPATH the current directory wins",
         {{"sub/caller.do", "do t.do\n"}, {"sub/t.do", "tvr_message sub\\n\n"}, {"t.do", "tvr_message top\\n\n"}},
         "", "do sub/caller.do", TCL_OK, "", "top\n"},
        {"an empty DOPATH piece is the calling macro's directory",
         {{"sub/caller.do", "do t.do\n"}, {"sub/t.do", "tvr_message sub\\n\n"}, {"t.do", "tvr_message top\\n\n"}},
         "set DOPATH {;.}", "do sub/caller.do", TCL_OK, "", "sub\n"},
        {"the global default action handles an error and the macro goes on",
         {{"e.do", "error bad\ntvr_message after\\n\n"}},
         "set OnErrorDefaultAction {tvr_message dflt\\n}", "do e.do", TCL_OK, "",
         "ERROR: bad\nExecuting global ONERROR command at macro ./e.do line 1\ndflt\nafter\n"},
        {"no handler anywhere: the error and abort all",
         {{"e.do", "error bad\ntvr_message after\\n\n"}},
         "", "do e.do", TCL_OK, "",
         "ERROR: bad\nError in macro ./e.do line 1\nbad\n    while executing\n\"error bad\"\n<abort all>"},
        {"a failing handler stops every macro",
         {{"outer.do", "do e.do\ntvr_message outer\\n\n"}, {"e.do", "onerror {error nested}\nerror bad\n"}},
         "", "do outer.do", TCL_OK, "",
         "ERROR: bad\nExecuting ONERROR command at macro ./e.do line 2\nERROR: nested\nError executing ONERROR command: "
         "nested\nAborting macro.\n"},
        {"the abort sentinel stops only its macro, silently",
         {{"outer.do", "do s.do\ntvr_message outer\\n\n"}, {"s.do", "error " + sentinel + "\ntvr_message no\\n\n"}},
         "", "do outer.do", TCL_OK, "", "outer\n"},
        {"Macro Abort counts as success; an error 0 is silent",
         {{"z.do", "error {Macro Abort}\ntvr_message yes\\n\nonerror list\nerror 0\ntvr_message go\\n\n"}},
         "", "do z.do", TCL_OK, "", "yes\nExecuting ONERROR command at macro ./z.do line 4\ngo\n"},
        {"onbreak runs on a macro break",
         {{"b.do", "onbreak {tvr_message broke\\n}\nmacroMark\ntvr_message next\\n\n"}},
         "", "do b.do", TCL_OK, "", "broke\nnext\n"},
        {"a macro break without onbreak pauses",
         {{"b.do", "macroMark\ntvr_message next\\n\n"}},
         "", "do b.do", TCL_OK, "", "<pause>next\n"},
        {"macroHalt -2 fails the command, -1 continues the run",
         {{"h.do", "onerror {tvr_message failed\\n}\nhalt -2\nhalt -1\ntvr_message on\\n\n"}},
         "", "do h.do", TCL_OK, "",
         "Executing ONERROR command at macro ./h.do line 2\nfailed\nrun vcont\non\n"},
        {"macroHalt N stops N levels",
         {{"outer.do", "do inner.do 1\ntvr_message outer\\n\ndo inner.do 2\ntvr_message never\\n\n"},
          {"inner.do", "halt $1\ntvr_message inner\\n\n"}},
         "", "do outer.do", TCL_OK, "", "outer\n"},
        {"Ctrl-C asks macroDialog; a positive answer stops the macro",
         {{"c.do", "ctrl_c\ntvr_message no\\n\n"}}, "set answer 1", "do c.do", TCL_OK, "",
         "<dialog Control-C interrupt\n>"},
        {"Ctrl-C with the answer 0 goes on",
         {{"c.do", "ctrl_c\ntvr_message yes\\n\n"}}, "set answer 0", "do c.do", TCL_OK, "",
         "<dialog Control-C interrupt\n>yes\n"},
        {"end of file inside a command",
         {{"i.do", "tvr_message ok\\n\nif {1} {\n  list\n"}},
         "", "do i.do", TCL_OK, "", "ok\nERROR: <EOF> reached in ./i.do with incomplete command at line 2\n"},
        {"transcript on, -q, the mode text, quietly",
         {{"t.do", "transcript on\nlist a\ntranscript -q\ntranscript\ntranscript quietly\nlist b\n"}},
         "", "do t.do; transcript", TCL_OK, " Macro transcripting is turned OFF.",
         "list a\na\ntranscript -q\n1\ntranscript\n Macro transcripting is turned ON.\ntranscript quietly\n"},
        {"transcript off ends the echo; the words are taken in any case",
         {{"t.do", "transcript ON\nlist a\ntranscript Off\nlist b\n"}},
         "", "do t.do; transcript", TCL_OK, " Macro transcripting is turned OFF.",
         "list a\na\ntranscript Off\nb\n"},
        {"an outermost macro starts with the transcript off",
         {{"t.do", "transcript -q\n"}}, "transcript on", "do t.do; transcript -q", TCL_OK, "1", "0\n"},
        {"transcript rejects other words",
         {}, "", "transcript loud", TCL_ERROR, "transcript: unknown argument: loud", ""},
        {"status inside macros",
         {{"outer.do", "onbreak {pause}\ndo st.do\n"}, {"st.do", "tvr_message [status]\ntvr_message [status file]:[status line]\\n\n"}},
         "set OnErrorDefaultAction {dflt}", "do outer.do; status", TCL_OK, "No interrupted macro",
         "Macro ./st.do at line 1 (Current macro)\n    command executing: {tvr_message [status]}\n"
         "    ONBREAK commands: pause\n    ONERROR commands: dflt\n"
         "Macro ./outer.do at line 2\n    command executing: {do st.do}\n"
         "    ONBREAK commands: pause\n    ONERROR commands: dflt\n./st.do:2\n"},
        {"onerror outside a macro shows nothing",
         {}, "", "onerror", TCL_OK, "", ""},
        {"onerror shows the macro's handler or {}",
         {{"o.do", "tvr_message [onerror]\\n\nonerror {tvr_message x}\ntvr_message [onerror]\\n\n"}},
         "", "do o.do", TCL_OK, "", "{}\ntvr_message x\n"},
        {"an incomplete handler is refused",
         {}, "", "onbreak \\{a", TCL_ERROR, "onbreak command is not a complete Tcl command: {a", ""},
        {"do without a file", {}, "", "do", TCL_ERROR, "No filename specified", ""},
        {"do of a missing file", {}, "", "do missing.do", TCL_ERROR, "Cannot open macro file: missing.do", ""},
        {"do of a directory", {{"dir.do/x", ""}}, "", "do dir.do", TCL_ERROR, "Cannot open macro file: dir.do", ""},
    };
    for (const MacroCase &c : cases) {
        MacroRun r = run_macros(c.files, c.setup, c.command);
        // Prints the result along with the name, since after an unexpected TCL_ERROR it holds the
        // error text.
        EXPECT_EQ(r.code, c.code) << c.name << ": " << r.result;
        EXPECT_EQ(r.result, c.result) << c.name;
        EXPECT_EQ(r.out, c.out) << c.name;
    }
}

} // namespace

// Reports, usage texts and background errors reach the start script's
// procedures with their texts unchanged, or standard error without them.
#include <gtest/gtest.h>

#include <string>

#include "shared/base/messages.h"
#include "tkgui/palwin/gui_report.h"
#include "tkgui/palwin/gui_start.h"

namespace {

// gui_report takes no interpreter and works through the global gui_main_interp, so this object
// points the global at its own interpreter for as long as it lives. Keep one alive at a time: a
// second would take the global over and clear it when it ends.
struct ShellInterp {
    Tcl_Interp *interp = Tcl_CreateInterp();
    ShellInterp(const char *procs)
    {
        gui_main_interp = interp;
        EXPECT_EQ(Tcl_Eval(interp, procs), TCL_OK) << Tcl_GetStringResult(interp);
    }
    ~ShellInterp()
    {
        // Cleared first, so the global never names a deleted interpreter.
        gui_main_interp = nullptr;
        Tcl_DeleteInterp(interp);
    }
    std::string var(const char *name) const
    {
        const char *v = Tcl_GetVar(interp, name, TCL_GLOBAL_ONLY);
        return v ? v : "<unset>";
    }
};

// bgerror records its text and then fails, so gui_bgerror is also run against a procedure that
// raises an error.
const char *const recording_procs =
    "set got {}\n"
    "proc assertion_message {t} {lappend ::got $t; return shown}\n"
    "proc getHelpString {n} {return \"Usage: $n <x>\"}\n"
    "proc bgerror {m} {lappend ::got $m; error ignored}\n";

TEST(GuiReport, TextsReachTheProceduresAsTheyAre)
{
    ShellInterp shell(recording_procs);
    // An open brace, a backslash, a command, a variable and a lone quote: if the text were pasted
    // into a script unquoted, the call would fail to parse or would run exit 3 and end the test
    // program.
    const char *tricky = "a {b \\ [exit 3] $c \"d";
    struct row {
        int         severity;
        const char *text;   // null: no format
        std::string shown;
    } rows[] = {
        {SEV_NOTE, nullptr, "** Note: Assertion violation."},
        {SEV_WARNING, tricky, std::string("** Warning: ") + tricky},
        {SEV_ERROR, "}", "** Error: }"},
        {SEV_FAILURE, "x", "** Failure: x"},
        {9, "x", "** UNKNOWN: x"},
    };
    for (const row &r : rows) {
        Tcl_Eval(shell.interp, "set got {}");
        if (r.text)
            gui_report(r.severity, "%s", r.text);
        else
            gui_report(r.severity, nullptr);
        Tcl_Obj *got = Tcl_GetVar2Ex(shell.interp, "got", nullptr, TCL_GLOBAL_ONLY);
        Tcl_Obj *first = nullptr;
        ASSERT_EQ(Tcl_ListObjIndex(nullptr, got, 0, &first), TCL_OK);
        // An index past the end gives TCL_OK with a null element, so this is the check that the
        // procedure was called at all.
        ASSERT_NE(first, nullptr) << r.shown;
        EXPECT_EQ(std::string(Tcl_GetString(first)), r.shown);
    }

    Tcl_Eval(shell.interp, "set got {}");
    gui_bgerror(shell.interp, tricky);
    ASSERT_EQ(Tcl_Eval(shell.interp, "llength $got"), TCL_OK);
    EXPECT_STREQ(Tcl_GetStringResult(shell.interp), "1");
    ASSERT_EQ(Tcl_Eval(shell.interp, "lindex $got 0"), TCL_OK);
    EXPECT_STREQ(Tcl_GetStringResult(shell.interp), tricky);

    // The usage text follows the current result.
    Tcl_SetResult(shell.interp, const_cast<char *>("wrong # args. "), TCL_STATIC);
    gui_append_usage(shell.interp, "force");
    EXPECT_STREQ(Tcl_GetStringResult(shell.interp), "wrong # args. Usage: force <x>");
}

TEST(GuiReport, WithoutTheProceduresTextsGoToStandardError)
{
    ShellInterp shell("");
    Tcl_SetResult(shell.interp, const_cast<char *>("before"), TCL_STATIC);
    testing::internal::CaptureStderr();
    gui_report(SEV_ERROR, "value %d {open", 7);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "** Error: value 7 {open\nassertion_failure: invalid command name \"assertion_message\"\n");
    // Neither the earlier result nor the failed call's message is left in the interpreter.
    EXPECT_STREQ(Tcl_GetStringResult(shell.interp), "");

    Tcl_SetResult(shell.interp, const_cast<char *>("wrong # args.\n"), TCL_STATIC);
    gui_append_usage(shell.interp, "run");
    EXPECT_STREQ(Tcl_GetStringResult(shell.interp),
                 "wrong # args.\nAttempt to get usage failed: invalid command name \"getHelpString\"");
    gui_bgerror(shell.interp, "nobody listens");   // no procedure: nothing happens
}

TEST(GuiReport, FatalEndsTheProcess)
{
    // The statement runs in a child process, so neither the exit nor the changed global touches
    // this one. The anchored pattern also shows that the text stop did not go to standard error
    // when the procedure took it.
    EXPECT_EXIT(
        {
            ShellInterp shell(recording_procs);
            gui_report(SEV_FATAL, "%s", "stop");
        },
        testing::ExitedWithCode(1), "^Assertion Severity equal to QUIT, so exiting\n$");
    EXPECT_EXIT(
        {
            ShellInterp shell("");
            gui_report(SEV_FATAL, nullptr);
        },
        testing::ExitedWithCode(1),
        "^\\*\\* Fatal: Assertion violation.\nassertion_failure: .*\nAssertion Severity equal to QUIT, so exiting\n$");
}

}  // namespace

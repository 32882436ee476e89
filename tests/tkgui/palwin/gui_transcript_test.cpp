#include <gtest/gtest.h>

#include <string>

#include "tkgui/palwin/gui_messages.h"
#include "tkgui/palwin/gui_start.h"
#include "tkgui/palwin/gui_transcript.h"

namespace {

const char *script_procs = R"TCL(
set out {}
set err {}
set asked {}
proc tvr_message {t} {append ::out $t; return}
proc tvr_error_message {t} {append ::err $t; return}
proc AskForStdin {p} {append ::asked $p; return "answer {x} \\ y"}
)TCL";

std::string eval(Tcl_Interp *interp, const char *script, int expected = TCL_OK)
{
    EXPECT_EQ(Tcl_Eval(interp, script), expected) << script << ": " << Tcl_GetStringResult(interp);
    return Tcl_GetStringResult(interp);
}

TEST(TranscriptChannels, DescriptorsBeforeTheTranscriptExists)
{
    Tcl_FindExecutable(nullptr);
    gui_create_transcript_channels();
    Tcl_Interp *interp = Tcl_CreateInterp();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    eval(interp, "puts {a{b}\\\\}; puts -nonewline stderr oops");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "a{b}\\\\\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "oops");
    Tcl_DeleteInterp(interp);
}

TEST(TranscriptChannels, BothInterpretersReachTheScriptProcedures)
{
    Tcl_FindExecutable(nullptr);
    gui_create_transcript_channels();
    Tcl_Interp *main = Tcl_CreateInterp();
    Tcl_Interp *user = Tcl_CreateInterp();
    ASSERT_EQ(gui_register_transcript_commands(main), TCL_OK);
    eval(main, script_procs);
    eval(main, "set r keep; puts {a{b}\\\\ [x]}; puts -nonewline stderr e1; set r");
    EXPECT_EQ(std::string(Tcl_GetStringResult(main)), "keep");
    eval(user, "puts u1; puts stderr u2");
    EXPECT_STREQ(Tcl_GetVar(main, "out", TCL_GLOBAL_ONLY), "a{b}\\\\ [x]\nu1\n");
    EXPECT_STREQ(Tcl_GetVar(main, "err", TCL_GLOBAL_ONLY), "e1u2\n");

    EXPECT_EQ(eval(user, "gets stdin"), "answer {x} \\ y");
    EXPECT_EQ(eval(main, ".trans p"), "stdin> ");
    eval(main, ".trans prompt {sim> }");
    EXPECT_EQ(eval(main, "gets stdin"), "answer {x} \\ y");
    EXPECT_STREQ(Tcl_GetVar(main, "asked", TCL_GLOBAL_ONLY), "stdin> sim> ");

    // A failing tvr_message leaves the text on the descriptor.
    eval(main, "proc tvr_message {t} {error broken}");
    testing::internal::CaptureStdout();
    eval(main, "puts kept");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "kept\n");
    // A failing AskForStdin is an input error.
    eval(main, "proc AskForStdin {p} {error no}");
    EXPECT_NE(eval(main, "gets stdin", TCL_ERROR).find("error reading"), std::string::npos);

    // Once .trans is gone the descriptors serve again.
    eval(main, "rename .trans {}");
    testing::internal::CaptureStderr();
    eval(main, "puts stderr direct");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "direct\n");
    Tcl_DeleteInterp(user);
    Tcl_DeleteInterp(main);
}

// An answer longer than the channel's buffer comes back whole, as one
// line, and the next read asks again.
TEST(TranscriptChannels, LongAnswerIsOneWholeLine)
{
    Tcl_FindExecutable(nullptr);
    gui_create_transcript_channels();
    Tcl_Interp *main = Tcl_CreateInterp();
    ASSERT_EQ(gui_register_transcript_commands(main), TCL_OK);
    eval(main, "set n 0; proc AskForStdin {p} {incr ::n; string repeat $::n 9000}");
    EXPECT_EQ(eval(main, "gets stdin"), std::string(9000, '1'));
    EXPECT_EQ(eval(main, "gets stdin"), std::string(9000, '2'));
    EXPECT_EQ(eval(main, "set n"), "2");
    // With the interpreter the transcript goes; the descriptors serve.
    Tcl_DeleteInterp(main);
    gui_create_transcript_channels();
    Tcl_Interp *next = Tcl_CreateInterp();
    testing::internal::CaptureStdout();
    eval(next, "puts after");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "after\n");
    Tcl_DeleteInterp(next);
}

TEST(TranscriptChannels, CommandArguments)
{
    Tcl_Interp *main = Tcl_CreateInterp();
    ASSERT_EQ(gui_register_transcript_commands(main), TCL_OK);
    EXPECT_EQ(gui_register_transcript_commands(nullptr), TCL_ERROR);
    struct row {
        const char *script;
        int code;
        const char *result;
    } rows[] = {
        {".trans", TCL_ERROR, "wrong # args: should be \".trans option ?arg arg ...?\""},
        {".trans x", TCL_ERROR, "bad option \"x\": should be hide, show, prompt or title"},
        {".trans e", TCL_ERROR, "wrong # args: should be \".trans eval command\""},
        {".trans eval {error quiet}", TCL_OK, "quiet"},
        {".trans prompt {}; .trans prompt", TCL_OK, "{}"},
        {".transinterp eval {expr 6*7}", TCL_OK, "42"},
        {".transinterp eval {error e}", TCL_ERROR, "e"},
        {".transinterp record {error r}", TCL_OK, "r"},
        {".transinterp run {x}", TCL_ERROR, "bad option \"run\": should be eval or record"},
        {".transinterp", TCL_ERROR, "wrong # args: should be \".transinterp option ?arg arg ...?\""},
    };
    for (const row &r : rows) {
        EXPECT_EQ(Tcl_Eval(main, r.script), r.code) << r.script;
        EXPECT_STREQ(Tcl_GetStringResult(main), r.result) << r.script;
    }
    Tcl_DeleteInterp(main);
}

// The shell's own lines reach the procedures byte for byte, whatever
// braces or brackets they hold; the caller's result stays; without the
// procedure (or when it fails) the line goes to the descriptor.
TEST(TranscriptLines, ReachTheProceduresOrTheDescriptors)
{
    Tcl_Interp *main = Tcl_CreateInterp();
    gui_main_interp = main;
    eval(main, script_procs);
    const std::string tricky = "a {b \\ [exit 3] $c \"d }\n";
    const std::string long_text(12000, 'x');
    Tcl_SetObjResult(main, Tcl_NewStringObj("kept", -1));
    EXPECT_EQ(gui_transcript_line(tricky.c_str()), TCL_OK);
    EXPECT_EQ(gui_transcript_error_line("}{"), TCL_OK);
    EXPECT_EQ(gui_print_message("%s at %d: %s|", "Executing {x", 7, tricky.c_str()), 0);
    EXPECT_EQ(gui_print_message("%s", long_text.c_str()), 0);
    EXPECT_STREQ(Tcl_GetStringResult(main), "kept");
    EXPECT_EQ(std::string(Tcl_GetVar(main, "out", TCL_GLOBAL_ONLY)),
              tricky + "Executing {x at 7: " + tricky + "|" + long_text);
    EXPECT_STREQ(Tcl_GetVar(main, "err", TCL_GLOBAL_ONLY), "}{");

    eval(main, "proc tvr_message {t} {error broken}; rename tvr_error_message {}");
    Tcl_SetObjResult(main, Tcl_NewStringObj("kept", -1));
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(gui_transcript_line("to out\n"), TCL_ERROR);
    EXPECT_EQ(gui_print_message("%d {\n", 5), 0);
    EXPECT_EQ(gui_transcript_error_line("to err\n"), TCL_ERROR);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "to out\n5 {\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "to err\n");
    EXPECT_STREQ(Tcl_GetStringResult(main), "kept");
    gui_main_interp = nullptr;
    Tcl_DeleteInterp(main);
}

} // namespace

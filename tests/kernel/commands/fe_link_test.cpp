// The kernel's side of the shell link against a shell interpreter of the
// same process over the loopback TCP link: the channel names, requests
// and their answers, nesting, quit and close during a wait, the senders'
// texts, and the fault decision table.
#include "kernel/commands/fe_link.h"

#include <gtest/gtest.h>
#include <tcl.h>

#include <string>

#include "tkgui/tclrpc.h"

namespace {

int quit_state = 0;

struct FeLink : testing::Test {
    Tcl_Interp *kernel = nullptr;
    Tcl_Interp *shell = nullptr;
    void SetUp() override
    {
        quit_state = 0;
        fe_quit_state_word = &quit_state;
        fe_link_hooks_reset();
        kernel = Tcl_CreateInterp();
        shell = Tcl_CreateInterp();
        tvr_RPC_Init(kernel, "simulator");
        tvr_RPC_Init(shell, "U/I");
        fe_link_register(kernel);
        Tcl_Eval(kernel, "SetTAROKClient");
        ASSERT_EQ(Tcl_Eval(kernel, "lindex [tvr_MakeRPCServer 0 SetTAROKClient SetTAROKClient] 1"), TCL_OK);
        std::string cmd = std::string("set gui [tvr_MakeRPCClient localhost ") + Tcl_GetStringResult(kernel) +
                          "]; set cmd [tvr_MakeRPCClient localhost " + Tcl_GetStringResult(kernel) + "]";
        ASSERT_EQ(Tcl_Eval(shell, cmd.c_str()), TCL_OK) << Tcl_GetStringResult(shell);
        for (int i = 0; i < 500 && !cmd_channel_name; i++)
            Tcl_DoOneEvent(TCL_ALL_EVENTS);
        ASSERT_NE(cmd_channel_name, nullptr);
    }
    void TearDown() override
    {
        Tcl_DeleteInterp(shell);
        Tcl_DeleteInterp(kernel);
    }
    std::string result() { return Tcl_GetStringResult(kernel); }
};

}  // namespace

TEST(FeLinkNames, SetTAROKClientKeepsTheFirstAndReplacesTheSecond)
{
    Tcl_Interp *interp = Tcl_CreateInterp();
    fe_link_register(interp);
    Tcl_Eval(interp, "SetTAROKClient; SetTAROKClient a; SetTAROKClient b; SetTAROKClient c");
    EXPECT_STREQ(gui_channel_name, "a");
    EXPECT_STREQ(cmd_channel_name, "c");
    ASSERT_EQ(Tcl_Eval(interp, "GetTAROKClient"), TCL_OK);
    EXPECT_STREQ(Tcl_GetStringResult(interp), "a");
    Tcl_Eval(interp, "SetTAROKClient");
    EXPECT_EQ(gui_channel_name, nullptr);
    EXPECT_EQ(cmd_channel_name, nullptr);
    ASSERT_EQ(Tcl_Eval(interp, "GetTAROKClient"), TCL_OK);
    EXPECT_STREQ(Tcl_GetStringResult(interp), "");
    // Without a command channel requests fail and notifications do nothing.
    EXPECT_EQ(DoFeCmd("set a 1"), 1);
    EXPECT_STREQ(Tcl_GetStringResult(interp), "No client channel!");
    EXPECT_EQ(gui_send_command("set a 1"), 1);
    EXPECT_STREQ(Tcl_GetStringResult(interp), "No client channel!");
    EXPECT_EQ(gui_send_notify("set a 1"), 0);
    Tcl_DeleteInterp(interp);
}

TEST_F(FeLink, RequestsAndAnswers)
{
    Tcl_Eval(shell, "proc echo {args} { return $args }; proc fails {} { error {no good} }");
    EXPECT_EQ(DoFeCmd("echo a {b c}"), 0);
    EXPECT_EQ(result(), "a {b c}");
    EXPECT_EQ(DoFeCmd("fails"), 1);
    EXPECT_EQ(result(), "no good");
    // An unbalanced text is refused before anything is sent.
    Tcl_Eval(shell, "set seen 0; proc count {} { incr ::seen }");
    EXPECT_EQ(DoFeCmd("count; echo {"), 1);
    EXPECT_EQ(result(), "Badly formed Tcl command: count; echo {");
    EXPECT_EQ(DoFeCmd("set seen"), 0);
    EXPECT_EQ(result(), "0");
    // The answer with braces, as AskForStdin gets it, loses one pair and is
    // cut to the buffer.
    Tcl_Eval(shell, "proc AskForStdin {prompt} { return \"{line for $prompt}\" }");
    char buf[9];
    EXPECT_EQ(gui_ask_for_stdin(buf, sizeof buf, ">>"), 0);
    EXPECT_STREQ(buf, "line for");
    char big[64];
    EXPECT_EQ(gui_ask_for_stdin(big, sizeof big, ">>"), 0);
    EXPECT_STREQ(big, "line for >>");
    // UserEval wraps the command in one pair of braces.
    Tcl_Eval(shell, "proc UserEval {c} { return \"user:$c\" }");
    EXPECT_EQ(gui_user_eval("run 10 ns"), 0);
    EXPECT_EQ(result(), "user:run 10 ns");
}

TEST_F(FeLink, NestedRequestsEachWaitForTheirOwnAnswer)
{
    // The shell's answer to the outer request first asks the kernel, whose
    // command makes a request of its own.
    Tcl_Eval(kernel, "proc inner {} { return inner-done }");
    Tcl_CreateObjCommand(
        kernel, "ask_shell",
        [](ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[]) {
            int st = DoFeCmd("set ::depth 2");
            std::string got = Tcl_GetStringResult(interp);
            Tcl_SetObjResult(interp, Tcl_NewStringObj(("nested:" + got).c_str(), -1));
            return st;
        },
        nullptr, nullptr);
    Tcl_Eval(shell, "proc outer {} { tvr_RPC $::gui ask_shell }");
    EXPECT_EQ(DoFeCmd("outer"), 0);
    EXPECT_EQ(result(), "nested:2");
}

TEST_F(FeLink, QuitOrCloseDuringAWait)
{
    // The shell makes the kernel quit before it answers.
    Tcl_CreateObjCommand(
        kernel, "quit",
        [](ClientData, Tcl_Interp *, int, Tcl_Obj *const[]) {
            quit_state = 1;
            return TCL_OK;
        },
        nullptr, nullptr);
    Tcl_Eval(shell, "proc slow {} { tvr_RPC $::gui quit; return late }");
    EXPECT_EQ(DoFeCmd("slow"), 0);
    EXPECT_EQ(result(), "");
    quit_state = 0;
    // The shell's connections close while a request waits.
    Tcl_Eval(shell, "proc hangup {} { close $::gui; close $::cmd }");
    EXPECT_EQ(DoFeCmd("hangup"), 1);
    EXPECT_EQ(result(), "Client channel closed !");
}

TEST_F(FeLink, ContextChangeWaitsAndDropsASecond)
{
    Tcl_Eval(shell, "set shown {}; proc ContextChanged {p} { lappend ::shown $p; return ok }");
    gui_context_changed("/top/u1");
    EXPECT_STREQ(Tcl_GetVar(kernel, "UpdateDone", TCL_GLOBAL_ONLY), "1");
    // A change still being shown drops the next one.
    Tcl_SetVar(kernel, "UpdateDone", "0", TCL_GLOBAL_ONLY);
    gui_context_changed("/top/u2");
    Tcl_SetVar(kernel, "UpdateDone", "1", TCL_GLOBAL_ONLY);
    // A name with braces and a backslash arrives as it is.
    gui_context_changed("/top/\\a{b}\\");
    ASSERT_EQ(tvr_RPC(kernel, cmd_channel_name, "llength $shown", TCL_ALL_EVENTS), TCL_OK);
    EXPECT_EQ(result(), "2");
    ASSERT_EQ(tvr_RPC(kernel, cmd_channel_name, "lindex $shown 1", TCL_ALL_EVENTS), TCL_OK);
    EXPECT_EQ(result(), "/top/\\a{b}\\");
}

TEST(FeLinkFaults, ExceptionFilterTable)
{
    struct Row {
        uint32_t code;
        int decision, signal;
    } rows[] = {
        {0xC0000005u, FE_HANDLE, 11}, {0x80000002u, FE_HANDLE, 11}, {0xC000008Cu, FE_HANDLE, 11},
        {0xC000008Du, FE_HANDLE, 8},  {0xC0000094u, FE_HANDLE, 8},  {0xC0000095u, FE_HANDLE, 8},
        {0x80000003u, FE_PASS_ON, 0}, {0x80000004u, FE_PASS_ON, 0}, {0xC0000025u, FE_PASS_ON, 0},
        {0xC0000096u, FE_PASS_ON, 0},
    };
    for (const Row &r : rows) {
        fe_exception_decision d = kernel_exception_filter(r.code);
        EXPECT_EQ(d.decision, r.decision) << std::hex << r.code;
        EXPECT_EQ(d.signal, r.signal) << std::hex << r.code;
    }
    testing::internal::CaptureStderr();
    fe_exception_decision d = kernel_exception_filter(0xE06D7363u);
    EXPECT_EQ(d.decision, FE_PASS_ON);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Unknown exception: -529697949\n");
}

// The kernel's side of the shell link against a shell interpreter of the
// same process over the loopback TCP link: the channel names, requests
// and their answers, nesting, quit and close during a wait, the senders'
// texts, and the fault decision table.
#include "support/loopback_client.h"
#include "kernel/commands/fe_link.h"

#include <gtest/gtest.h>
#include <tcl.h>

#include <string>

#include "kernel/load/startup/transcript.h"
#include "tkgui/shm_channel.h"
#include "tkgui/tclrpc.h"

#include <arpa/inet.h>
#include <cstdio>
#include <cstring>
#include <functional>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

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

namespace {

std::string calls_seen;
void note_quit_hooks() { calls_seen += "quit_hooks "; }
int note_reset(int full) { calls_seen += "reset(" + std::to_string(full) + ") "; return 0; }
void note_close_link() { calls_seen += "close_gui_link "; }
void note_close_transcript() { calls_seen += "close_transcript_file "; }
void note_exit(int code) { calls_seen += "exit(" + std::to_string(code) + ")"; }

std::string transcript_text(FILE *f)
{
    fflush(f);
    rewind(f);
    std::string text;
    for (int c; (c = fgetc(f)) != EOF;)
        text += (char)c;
    rewind(f);
    ftruncate(fileno(f), 0);
    return text;
}

}  // namespace

// The senders' texts as the shell receives them, and what each writes to
// the transcript.
TEST_F(FeLink, SendersAndTheirTexts)
{
    FILE *saved = transcript_stream;
    transcript_stream = tmpfile();
    ASSERT_NE(transcript_stream, nullptr);
    Tcl_Eval(shell, "proc answer {x} { return $x }; proc braces {} { return \"{}\" }\n"
                    "proc fails {} { error oops }; proc UserEval {c} { return \"user:$c\" }");
    struct Row {
        const char *command;
        int status;
        const char *written;
    } rows[] = {
        {"answer hello", 0, "hello\n"}, {"braces", 0, ""}, {"answer {}", 0, ""}, {"fails", 1, "oops\n"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.command);
        EXPECT_EQ(gui_fe_cmd_print(r.command), r.status);
        EXPECT_EQ(transcript_text(transcript_stream), r.written);
        EXPECT_EQ(result(), "");
    }
    EXPECT_EQ(gui_user_eval_print("run 5 ns"), 0);
    EXPECT_EQ(transcript_text(transcript_stream), "user:run 5 ns\n");
    EXPECT_EQ(gui_user_eval_async("step"), 0);
    EXPECT_EQ(result(), "user:step");

    // The handshake on the first channel: the ready text with its braced
    // flags, then the request for the second connection.
    Tcl_Eval(shell, "proc TarokKernelReady {flags} { set ::ready $flags }\n"
                    "proc tvr_MakeRPCClient {args} { set ::client_args $args; return chanX }\n"
                    "set TarokHost localhost; set PortName 4321");
    gui_send_kernel_ready(0, 1);
    EXPECT_STREQ(Tcl_GetVar(shell, "ready", TCL_GLOBAL_ONLY), "coldRestore 0 coSimulation 1");
    EXPECT_STREQ(Tcl_GetVar(shell, "client_args", TCL_GLOBAL_ONLY),
                 "localhost 4321 -onclose {UIQuit close {Problem with simulator...  tarok U/I closing. (2)}}");
    EXPECT_STREQ(Tcl_GetVar2(shell, "tarokPriv", "cmdChannel", TCL_GLOBAL_ONLY), "chanX");

    // A Verilog finish: any answer but "0" goes on; "0" ends the kernel
    // in order after telling the shell; an error is written and goes on.
    fe_link_hooks.quit_hooks_call = note_quit_hooks;
    fe_link_hooks.reset_for_restart = note_reset;
    fe_link_hooks.close_gui_link = note_close_link;
    fe_link_hooks.close_transcript_file = note_close_transcript;
    fe_link_hooks.process_exit = note_exit;
    Tcl_Eval(shell, "proc ConfirmVerilogFinish {from} { lappend ::asked $from; return $::finish }\n"
                    "proc UIQuit {how} { set ::uiquit $how }");
    struct Finish {
        int from_foreign;
        const char *answer;
        const char *calls, *written;
    } finishes[] = {
        {0, "1", "", ""},
        {1, "0", "quit_hooks reset(0) close_gui_link close_transcript_file exit(0)", ""},
    };
    for (const Finish &f : finishes) {
        SCOPED_TRACE(f.answer);
        calls_seen.clear();
        Tcl_SetVar(shell, "finish", f.answer, TCL_GLOBAL_ONLY);
        gui_confirm_verilog_finish(f.from_foreign);
        EXPECT_EQ(calls_seen, f.calls);
        EXPECT_EQ(transcript_text(transcript_stream), f.written);
    }
    EXPECT_STREQ(Tcl_GetVar(shell, "asked", TCL_GLOBAL_ONLY), "0 1");
    ASSERT_EQ(tvr_RPC(kernel, cmd_channel_name, "set ::uiquit", TCL_ALL_EVENTS), TCL_OK);
    EXPECT_EQ(result(), "wait");
    Tcl_Eval(shell, "rename ConfirmVerilogFinish {}");
    calls_seen.clear();
    gui_confirm_verilog_finish(0);
    EXPECT_EQ(calls_seen, "");
    EXPECT_EQ(transcript_text(transcript_stream), "invalid command name \"ConfirmVerilogFinish\"");

    fclose(transcript_stream);
    transcript_stream = saved;
}

namespace {

int peer_exit_code = -1;
void note_peer_exit(int code)
{
    peer_exit_code = code;
}

// A kernel interpreter linked over port ("0": TCP, "share": shared memory)
// to the test peer running script, waiting up to wait_ms for its command
// channel; the peer's process id in *pid. before_peer, when given, runs
// with the server's address words once the server exists, before the
// peer starts.
void start_linked_peer(const char *port, const std::string &script, int wait_ms, Tcl_Interp **kernel_out, int *pid,
                       const std::function<void(const std::string &address)> &before_peer = nullptr)
{
    fe_link_hooks_reset();
    Tcl_Interp *kernel = Tcl_CreateInterp();
    *kernel_out = kernel;
    tvr_RPC_Init(kernel, "simulator");
    shm_init(kernel, "tarok");
    fe_link_register(kernel);
    Tcl_Eval(kernel, "SetTAROKClient");
    std::string make = std::string("set l [tvr_MakeRPCServer ") + port + " SetTAROKClient SetTAROKClient]";
    ASSERT_EQ(Tcl_Eval(kernel, make.c_str()), TCL_OK) << Tcl_GetStringResult(kernel);
    int shared = strcmp(port, "share") == 0;
    if (before_peer)
        before_peer(Tcl_GetVar(kernel, "l", TCL_GLOBAL_ONLY));
    std::string start = std::string("set pid [exec ") + LINK_PEER + " " + script +
                        (shared ? " share [lindex $l 1]" : " localhost [lindex $l 1]") + " &]";
    ASSERT_EQ(Tcl_Eval(kernel, start.c_str()), TCL_OK) << Tcl_GetStringResult(kernel);
    *pid = atoi(Tcl_GetVar(kernel, "pid", TCL_GLOBAL_ONLY));
    if (shared) {
        Tcl_Eval(kernel, "lindex $l 0");
        shm_open_peer_channel(kernel, Tcl_GetStringResult(kernel), (unsigned)*pid);
    }
    for (int i = 0; i < wait_ms && !cmd_channel_name; i++) {
        Tcl_DoOneEvent(TCL_ALL_EVENTS | TCL_DONT_WAIT);
        Tcl_Sleep(1);
    }
    ASSERT_NE(cmd_channel_name, nullptr);
}

}  // namespace

// The shell is a process of its own that dies while a request waits for
// its answer: the request ends with "Client channel closed !" over either
// transport, and the kernel goes on.
TEST(FeLinkPeerKilled, AWaitingRequestEndsWithClientChannelClosed)
{
    std::string script = testing::TempDir() + "fe_shell.tcl";
    FILE *f = fopen(script.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fputs("set g [tvr_MakeRPCClient {*}$argv]; set c [tvr_MakeRPCClient {*}$argv]\n"
          "proc die {} { exec kill -KILL [pid] }\n"
          "after 20000 {exit 98}\n"
          "vwait forever\n", f);
    fclose(f);
    void (*saved_exit)(int) = shm_exit_routine;
    shm_exit_routine = note_peer_exit;
    for (const char *port : {"0", "share"}) {
        SCOPED_TRACE(port);
        int quit = 0;
        fe_quit_state_word = &quit;
        Tcl_Interp *kernel = nullptr;
        int pid = 0;
        ASSERT_NO_FATAL_FAILURE(start_linked_peer(port, script, 4000, &kernel, &pid));
        int shared = strcmp(port, "share") == 0;
        testing::internal::CaptureStderr();
        EXPECT_EQ(DoFeCmd("die"), 1);
        EXPECT_STREQ(Tcl_GetStringResult(kernel), "Client channel closed !");
        EXPECT_EQ(DoFeCmd("set a 1"), 1);
        EXPECT_STREQ(Tcl_GetStringResult(kernel), "No client channel!");
        std::string err = testing::internal::GetCapturedStderr();
        if (shared) {
            EXPECT_EQ(peer_exit_code, 128 + 9);
            EXPECT_NE(err.find("Trouble with peer processes (137), exiting.\n"), std::string::npos) << err;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        Tcl_DeleteInterp(kernel);
    }
    shm_exit_routine = saved_exit;
}

namespace {

// The shell as a process of its own (the test peer), linked to the kernel
// over TCP (port "0") or Shm (port "share") with both connections.
const char *const peer_shell_script =
    "set g [tvr_MakeRPCClient {*}$argv]; set c [tvr_MakeRPCClient {*}$argv]\n"
    "proc echo {args} { return $args }\n"
    "proc fails {} { error {no good} }\n"
    "proc braces {} { return \"{}\" }\n"
    "set seen 0; proc count {} { incr ::seen }\n"
    "proc AskForStdin {prompt} { return \"{line for $prompt}\" }\n"
    "proc UserEval {c} { return \"user:$c\" }\n"
    // The answer first asks the kernel, whose command makes a request.
    "proc outer {} { tvr_RPC $::g ask_shell }\n"
    // The kernel is told to quit before the answer.
    "proc slow {} { tvr_RPC $::g quit; return late }\n"
    "set shown {}; proc ContextChanged {p} { lappend ::shown $p; return ok }\n"
    "proc hangup {} { close $::g; close $::c; after 100 {exit 3} }\n"
    "after 60000 {exit 98}\n"
    "vwait forever\n";

int peer_quit_state = 0;

}  // namespace

// The kernel's requests, senders, nesting and quit with the shell in a
// process of its own, over both transports.
TEST(FeLinkPeerShell, RequestsNestingAndQuitOverTcpAndShm)
{
    std::string script = testing::TempDir() + "fe_peer_shell.tcl";
    FILE *f = fopen(script.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fputs(peer_shell_script, f);
    fclose(f);
    void (*saved_exit)(int) = shm_exit_routine;
    shm_exit_routine = note_peer_exit;
    FILE *saved_transcript = transcript_stream;
    transcript_stream = tmpfile();
    ASSERT_NE(transcript_stream, nullptr);
    for (const char *port : {"0", "share"}) {
        SCOPED_TRACE(port);
        peer_quit_state = 0;
        fe_quit_state_word = &peer_quit_state;
        Tcl_Interp *kernel = nullptr;
        int pid = 0;
        ASSERT_NO_FATAL_FAILURE(start_linked_peer(port, script, 10000, &kernel, &pid));
        auto result = [kernel] { return std::string(Tcl_GetStringResult(kernel)); };

        // Requests and their answers; an unbalanced text is not sent.
        EXPECT_EQ(DoFeCmd("echo a {b c}"), 0);
        EXPECT_EQ(result(), "a {b c}");
        EXPECT_EQ(DoFeCmd("fails"), 1);
        EXPECT_EQ(result(), "no good");
        EXPECT_EQ(DoFeCmd("count; echo {"), 1);
        EXPECT_EQ(result(), "Badly formed Tcl command: count; echo {");
        EXPECT_EQ(DoFeCmd("set seen"), 0);
        EXPECT_EQ(result(), "0");
        // {} is not written to the transcript; braces around a line of
        // standard input go; UserEval braces the command.
        EXPECT_EQ(gui_fe_cmd_print("braces"), 0);
        EXPECT_EQ(gui_fe_cmd_print("echo shown"), 0);
        EXPECT_EQ(transcript_text(transcript_stream), "shown\n");
        char line[64];
        EXPECT_EQ(gui_ask_for_stdin(line, sizeof line, ">>"), 0);
        EXPECT_STREQ(line, "line for >>");
        EXPECT_EQ(gui_user_eval("run 10 ns"), 0);
        EXPECT_EQ(result(), "user:run 10 ns");

        // Nested: the shell's answer calls the kernel, which asks again.
        Tcl_CreateObjCommand(
            kernel, "ask_shell",
            [](ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[]) {
                int st = DoFeCmd("echo inner");
                std::string got = Tcl_GetStringResult(interp);
                Tcl_SetObjResult(interp, Tcl_NewStringObj(("nested:" + got).c_str(), -1));
                return st;
            },
            nullptr, nullptr);
        EXPECT_EQ(DoFeCmd("outer"), 0);
        EXPECT_EQ(result(), "nested:inner");

        // A context change waits until the shell has shown it; one during
        // the showing is dropped.
        gui_context_changed("/top/u1");
        EXPECT_STREQ(Tcl_GetVar(kernel, "UpdateDone", TCL_GLOBAL_ONLY), "1");
        Tcl_SetVar(kernel, "UpdateDone", "0", TCL_GLOBAL_ONLY);
        gui_context_changed("/top/u2");
        Tcl_SetVar(kernel, "UpdateDone", "1", TCL_GLOBAL_ONLY);
        ASSERT_EQ(tvr_RPC(kernel, cmd_channel_name, "set shown", TCL_ALL_EVENTS), TCL_OK);
        EXPECT_EQ(result(), "/top/u1");

        // Run control's end-of-run messages, each in its kind, answered.
        EXPECT_EQ(gui_send_command("SetCmdInterrupt"), 0);
        EXPECT_EQ(DoFeCmd("kernel_sync"), 0);
        EXPECT_EQ(DoFeCmd("update_from_run"), 0);
        EXPECT_EQ(gui_send_notify("FlushEvents"), 0);
        EXPECT_EQ(gui_send_notify("FlushEvents"), 0);
        ASSERT_EQ(tvr_RPC(kernel, cmd_channel_name, "set ::kernel_messages", TCL_ALL_EVENTS), TCL_OK);
        EXPECT_EQ(result(), "SetCmdInterrupt kernel_sync update_from_run FlushEvents FlushEvents");

        // The kernel quits while a request waits: it ends ok and empty.
        Tcl_CreateObjCommand(
            kernel, "quit",
            [](ClientData, Tcl_Interp *, int, Tcl_Obj *const[]) {
                peer_quit_state = 1;
                return TCL_OK;
            },
            nullptr, nullptr);
        EXPECT_EQ(DoFeCmd("slow"), 0);
        EXPECT_EQ(result(), "");
        peer_quit_state = 0;

        // The shell hangs up while a request waits.
        testing::internal::CaptureStderr();
        EXPECT_EQ(DoFeCmd("hangup"), 1);
        EXPECT_EQ(result(), "Client channel closed !");
        testing::internal::GetCapturedStderr();
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
        Tcl_DeleteInterp(kernel);
    }
    fclose(transcript_stream);
    transcript_stream = saved_transcript;
    shm_exit_routine = saved_exit;
}

namespace {

int shell_lost = 0;
void note_clients_changed()
{
    if (!gui_channel_name || !cmd_channel_name)
        shell_lost++;
}

}  // namespace

// Strays reach the kernel's server before the shell has made its two
// connections: over TCP one that shows a wrong token, one that hangs up
// and one that sends nothing; over Shm a transfer with a bad accept line
// and a part of a line. None of them runs SetTAROKClient, takes one of the
// shell's two places or spoils the shell's accept line: the shell links,
// keeps both channels once the strays are gone, and answers.
TEST(FeLinkStrays, StraysBeforeTheShellLeaveItsChannels)
{
    std::string script = testing::TempDir() + "fe_stray_shell.tcl";
    FILE *f = fopen(script.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fputs(peer_shell_script, f);
    fclose(f);
    void (*saved_exit)(int) = shm_exit_routine;
    shm_exit_routine = note_peer_exit;
    int saved_wait = rpc_token_wait_ms;
    // Long enough for the strays to be still waiting when the shell has
    // linked.
    rpc_token_wait_ms = 2000;
    for (const char *port : {"0", "share"}) {
        SCOPED_TRACE(port);
        int quit = 0;
        fe_quit_state_word = &quit;
        int shared = strcmp(port, "share") == 0;
        std::vector<int> strays;
        Tcl_Interp *stray_interp = nullptr;
        auto before_peer = [&](const std::string &address) {
            std::string second = address.substr(address.find(' ') + 1);
            if (!shared) {
                for (int i = 0; i < 3; i++)
                    strays.push_back(tvrtest::loopback_connect(atoi(second.c_str())));
                return;
            }
            stray_interp = Tcl_CreateInterp();
            shm_init(stray_interp, "tarok");
            Tcl_SetVar(stray_interp, "bytes",
                       ("client" + std::to_string(getpid()) + "-0 " + std::string(32, '0') + "\nclient1-1 ").c_str(),
                       TCL_GLOBAL_ONLY);
            std::string write = "set s [Shm " + second + " open duplex]\n"
                                "fconfigure $s -translation binary -blocking 0\n"
                                "puts -nonewline $s $bytes; flush $s; close $s";
            EXPECT_EQ(Tcl_Eval(stray_interp, write.c_str()), TCL_OK) << Tcl_GetStringResult(stray_interp);
        };
        testing::internal::CaptureStderr();
        Tcl_Interp *kernel = nullptr;
        int pid = 0;
        ASSERT_NO_FATAL_FAILURE(start_linked_peer(port, script, 10000, &kernel, &pid, before_peer));
        std::string gui = gui_channel_name, cmd = cmd_channel_name;
        shell_lost = 0;
        fe_link_hooks.clients_changed = note_clients_changed;
        if (!shared) {
            ASSERT_EQ(strays.size(), 3u);
            ASSERT_GE(strays[0], 0);
            ASSERT_GE(strays[1], 0);
            ASSERT_GE(strays[2], 0);
            std::string wrong(32, '0');
            wrong += "\n";
            ASSERT_EQ(send(strays[0], wrong.data(), wrong.size(), 0), (ssize_t)wrong.size());
            close(strays[1]);
            for (int i = 0; i < 5000 && !(tvrtest::closed_by_peer(strays[0]) && tvrtest::closed_by_peer(strays[2])); i++) {
                Tcl_DoOneEvent(TCL_ALL_EVENTS | TCL_DONT_WAIT);
                Tcl_Sleep(1);
            }
            EXPECT_TRUE(tvrtest::closed_by_peer(strays[0]));
            EXPECT_TRUE(tvrtest::closed_by_peer(strays[2]));
            close(strays[0]);
            close(strays[2]);
        }
        for (int i = 0; i < 100; i++) {
            Tcl_DoOneEvent(TCL_ALL_EVENTS | TCL_DONT_WAIT);
            Tcl_Sleep(1);
        }
        std::string err = testing::internal::GetCapturedStderr();
        if (shared) {
            EXPECT_NE(err.find("SHM(tarok): refused client request\nSHM(tarok): refused client request\n"),
                      std::string::npos) << err;
        } else {
            EXPECT_NE(err.find("refused: bad token"), std::string::npos) << err;
            EXPECT_NE(err.find("closed before its token"), std::string::npos) << err;
            EXPECT_NE(err.find("closed: no token within 2000 ms"), std::string::npos) << err;
        }
        EXPECT_EQ(shell_lost, 0);
        ASSERT_NE(gui_channel_name, nullptr);
        ASSERT_NE(cmd_channel_name, nullptr);
        EXPECT_EQ(gui, gui_channel_name);
        EXPECT_EQ(cmd, cmd_channel_name);
        EXPECT_EQ(DoFeCmd("echo still linked"), 0);
        EXPECT_STREQ(Tcl_GetStringResult(kernel), "still linked");
        testing::internal::CaptureStderr();
        EXPECT_EQ(DoFeCmd("hangup"), 1);
        testing::internal::GetCapturedStderr();
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
        if (stray_interp)
            Tcl_DeleteInterp(stray_interp);
        Tcl_DeleteInterp(kernel);
    }
    rpc_token_wait_ms = saved_wait;
    shm_exit_routine = saved_exit;
}

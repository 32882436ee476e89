// The link over both transports: payloads that need quoting arrive
// unchanged (the expected messages come from tclsh), and a shell process
// that dies in the middle of its answer or while a call waits ends the
// call with "RPC Closed", never a crash.
#include "tkgui/shm_channel.h"
#include "tkgui/tclrpc.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "support/temp_dir.h"

namespace {

std::string unhex(const std::string &h)
{
    if (h == "-")
        return "";
    std::string s;
    for (size_t i = 0; i + 1 < h.size(); i += 2)
        s += (char)std::stoi(h.substr(i, 2), nullptr, 16);
    return s;
}

// Rows of words from a golden file of tests/tkgui/data.
std::vector<std::vector<std::string>> golden_rows(const char *name)
{
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(std::string(TVR_TEST_DATA) + "/" + name);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::vector<std::string> row;
        std::string w;
        while (words >> w)
            row.push_back(unhex(w));
        rows.push_back(row);
    }
    return rows;
}

enum Transport { TCP, SHM };
const char *transport_name(Transport t)
{
    return t == TCP ? "tcp" : "shm";
}

// Services events until the variable exists in interp (bounded).
bool wait_var(Tcl_Interp *interp, const char *name)
{
    for (int i = 0; i < 4000 && !Tcl_GetVar(interp, name, TCL_GLOBAL_ONLY); i++) {
        Tcl_DoOneEvent(TCL_ALL_EVENTS | TCL_DONT_WAIT);
        Tcl_Sleep(1);
    }
    return Tcl_GetVar(interp, name, TCL_GLOBAL_ONLY) != nullptr;
}

// A kernel-side server; "connected" records the accepted channel in ::peer.
// Returns the server's address words: "<port>" or "<shm server name>".
std::string make_server(Tcl_Interp *server, Transport t)
{
    tvr_RPC_Init(server, "simulator");
    shm_init(server, "tarok");
    std::string cmd = std::string("proc connected {ch} { set ::peer $ch }\n") +
                      "set l [tvr_MakeRPCServer " + (t == TCP ? "0" : "share") + " connected]";
    EXPECT_EQ(Tcl_Eval(server, cmd.c_str()), TCL_OK) << Tcl_GetStringResult(server);
    return Tcl_GetVar(server, "l", TCL_GLOBAL_ONLY);
}

std::string word(const std::string &list, int index)
{
    size_t blank = list.find(' ');
    return index == 0 ? list.substr(0, blank) : list.substr(blank + 1);
}

// Sends command as one list of words and returns the peer's status.
int call_words(Tcl_Interp *interp, const std::string &chan, const std::vector<std::string> &words)
{
    Tcl_DString cmd;
    Tcl_DStringInit(&cmd);
    for (const std::string &w : words)
        Tcl_DStringAppendElement(&cmd, w.c_str());
    int status = tvr_RPC(interp, chan.c_str(), Tcl_DStringValue(&cmd), TCL_ALL_EVENTS);
    Tcl_DStringFree(&cmd);
    return status;
}

int exit_code_seen = -1;
void record_exit(int code)
{
    exit_code_seen = code;
}

}  // namespace

TEST(LinkPayloads, FramesMatchTclAndArriveUnchanged)
{
    auto rows = golden_rows("link_payloads.golden");
    ASSERT_GE(rows.size(), 10u);
    Tcl_DString out;
    Tcl_DStringInit(&out);
    for (const auto &row : rows) {
        ASSERT_EQ(row.size(), 3u);
        rpc_format_message(&out, 'e', 0, row[0].c_str());
        EXPECT_EQ(std::string(Tcl_DStringValue(&out)), row[1]);
        rpc_format_message(&out, 'x', 1, row[0].c_str());
        EXPECT_EQ(std::string(Tcl_DStringValue(&out)), row[2]);
    }
    Tcl_DStringFree(&out);

    for (Transport t : {TCP, SHM}) {
        SCOPED_TRACE(transport_name(t));
        Tcl_Interp *server = Tcl_CreateInterp();
        Tcl_Interp *client = Tcl_CreateInterp();
        std::string address = make_server(server, t);
        tvr_RPC_Init(client, "U/I");
        shm_init(client, "U/I");
        if (t == SHM)
            shm_open_peer_channel(server, word(address, 0).c_str(), (unsigned)getpid());
        std::string cmd = "set c [tvr_MakeRPCClient " + std::string(t == TCP ? "localhost " : "share ") +
                          word(address, 1) + "]";
        ASSERT_EQ(Tcl_Eval(client, cmd.c_str()), TCL_OK) << Tcl_GetStringResult(client);
        ASSERT_TRUE(wait_var(server, "peer"));
        std::string server_chan = Tcl_GetVar(server, "peer", TCL_GLOBAL_ONLY);
        std::string client_chan = Tcl_GetVar(client, "c", TCL_GLOBAL_ONLY);
        Tcl_Eval(client, "proc echo {x} { return $x }");
        Tcl_Eval(server, "proc echo {x} { return $x }");
        for (const auto &row : rows) {
            // Both ways, as a result and as an error's message and errorInfo.
            EXPECT_EQ(call_words(server, server_chan, {"echo", row[0]}), TCL_OK);
            EXPECT_EQ(Tcl_GetStringResult(server), row[0]);
            EXPECT_EQ(call_words(client, client_chan, {"echo", row[0]}), TCL_OK);
            EXPECT_EQ(Tcl_GetStringResult(client), row[0]);
            EXPECT_EQ(call_words(server, server_chan, {"error", row[0], row[0]}), TCL_ERROR);
            EXPECT_EQ(Tcl_GetStringResult(server), row[0]);
            std::string info = Tcl_GetVar(server, "errorInfo", TCL_GLOBAL_ONLY);
            EXPECT_EQ(info.rfind(row[0], 0), 0u) << info;
        }
        Tcl_DeleteInterp(client);
        Tcl_DeleteInterp(server);
    }
}

// The shell is a process of its own (the test peer) that kills itself with
// SIGKILL in the middle of its answer or before it answers. The kernel's
// waiting call ends with "RPC Closed"; over Shm the peer watch also names
// the peer's end (128 + 9) and calls the exit routine.
TEST(LinkPeerKilled, TheWaitingCallEndsWithRpcClosed)
{
    tvrtest::TempDir dir{"linkkill"};
    std::string script = (dir.path / "shell.tcl").string();
    std::ofstream(script) << "set c [tvr_MakeRPCClient [lindex $argv 0] [lindex $argv 1]]\n"
                             "set part \"r 00000020 \\{par\"\n"
                             "proc die_mid_body {} {\n"
                             "    puts -nonewline $::c $::part; flush $::c\n"
                             "    after 200; exec kill -KILL [pid]\n"
                             "}\n"
                             "proc die_waiting {} { exec kill -KILL [pid] }\n"
                             "after 20000 {exit 98}\n"
                             "vwait forever\n";
    struct Row {
        Transport transport;
        const char *how;
    } rows[] = {{TCP, "die_mid_body"}, {TCP, "die_waiting"}, {SHM, "die_mid_body"}, {SHM, "die_waiting"}};
    void (*saved_exit)(int) = shm_exit_routine;
    shm_exit_routine = record_exit;
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(transport_name(r.transport)) + " " + r.how);
        exit_code_seen = -1;
        Tcl_Interp *server = Tcl_CreateInterp();
        std::string address = make_server(server, r.transport);
        std::string start = std::string("set pid [exec ") + LINK_PEER + " " + script + " " +
                            (r.transport == TCP ? "localhost " : "share ") + word(address, 1) + " &]";
        ASSERT_EQ(Tcl_Eval(server, start.c_str()), TCL_OK) << Tcl_GetStringResult(server);
        int pid = atoi(Tcl_GetVar(server, "pid", TCL_GLOBAL_ONLY));
        if (r.transport == SHM)
            shm_open_peer_channel(server, word(address, 0).c_str(), (unsigned)pid);
        ASSERT_TRUE(wait_var(server, "peer"));
        std::string chan = Tcl_GetVar(server, "peer", TCL_GLOBAL_ONLY);
        testing::internal::CaptureStderr();
        EXPECT_EQ(tvr_RPC(server, chan.c_str(), r.how, TCL_ALL_EVENTS), TCL_ERROR);
        EXPECT_STREQ(Tcl_GetStringResult(server), "RPC Closed");
        // The name is no longer a link.
        EXPECT_EQ(tvr_RPC(server, chan.c_str(), "set a 1", TCL_ALL_EVENTS), TCL_ERROR);
        std::string err = testing::internal::GetCapturedStderr();
        if (r.transport == SHM) {
            EXPECT_EQ(exit_code_seen, 128 + 9);
            EXPECT_NE(err.find("Trouble with peer processes (137), exiting.\n"), std::string::npos) << err;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
        Tcl_DeleteInterp(server);
    }
    shm_exit_routine = saved_exit;
}

// The kernel's process ends while the shell serves the Shm link: the shell
// cannot learn its parent's own code and ends with the fixed code 18.
TEST(ShmPeers, TheShellEndsWithTheFixedCodeWhenTheKernelEnds)
{
    // The shell outlives the kernel: this process becomes its parent
    // again, so its exit status can be read.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    tvrtest::TempDir dir{"shmkernel"};
    std::string server = (dir.path / "server.tcl").string(), client = (dir.path / "client.tcl").string();
    std::string pid_file = (dir.path / "pid").string(), err = (dir.path / "err").string();
    std::ofstream(server) << "set l [tvr_MakeRPCServer share {}]\n"
                             "set pid [exec " LINK_PEER " " << client << " [lindex $l 1] 2>" << err << " &]\n"
                             "set f [open " << pid_file << " w]; puts $f $pid; close $f\n"
                             "shm_peer [lindex $l 0] $pid\n"
                             "proc ready {} { tvr_RDO $::rpcFile set linked 1; after 300 {exit 5} }\n"
                             "after 20000 {exit 99}\n"
                             "vwait forever\n";
    // The shell tells the kernel it is linked; the kernel answers (the
    // shell's first read starts its watch of the kernel) and ends.
    std::ofstream(client) << "set c [tvr_MakeRPCClient share [lindex $argv 0]]\n"
                             "tvr_RDO $c ready\n"
                             "after 20000 {exit 98}\n"
                             "vwait forever\n";
    std::string cmd = std::string(LINK_PEER) + " " + server;
    int status = system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 5);
    int pid = 0;
    std::ifstream(pid_file) >> pid;
    ASSERT_GT(pid, 0);
    int shell_status = 0;
    ASSERT_EQ(waitpid(pid, &shell_status, 0), pid);
    prctl(PR_SET_CHILD_SUBREAPER, 0);
    ASSERT_TRUE(WIFEXITED(shell_status));
    EXPECT_EQ(WEXITSTATUS(shell_status), 18);
    std::string text = tvrtest::slurp(err);
    EXPECT_NE(text.find("Trouble with peer processes (18), exiting.\n"), std::string::npos) << text;
}

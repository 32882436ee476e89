// One table of link cases run against the test peer as a process of its
// own, over TCP and over Shm: payloads that need quoting (the golden file
// from tclsh) both ways, a call-back nested inside a waiting call, the
// asynchronous form, a call abort and the close procedures.
#include "tkgui/shm_channel.h"
#include "tkgui/tclrpc.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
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

// The payload column of the golden file (its first word on each line).
std::vector<std::string> golden_payloads()
{
    std::vector<std::string> payloads;
    std::ifstream in(std::string(TVR_TEST_DATA) + "/link_payloads.golden");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string w;
        if (words >> w)
            payloads.push_back(unhex(w));
    }
    return payloads;
}

// Services events until the variable exists in interp; bounded by a
// generous wall time so a loaded machine does not fail the test.
bool wait_var(Tcl_Interp *interp, const char *name)
{
    Tcl_Time start, now;
    Tcl_GetTime(&start);
    while (!Tcl_GetVar(interp, name, TCL_GLOBAL_ONLY)) {
        Tcl_GetTime(&now);
        if (now.sec - start.sec > 30)
            return false;
        Tcl_DoOneEvent(TCL_ALL_EVENTS | TCL_DONT_WAIT);
        Tcl_Sleep(1);
    }
    return true;
}

std::string list_of(const std::vector<std::string> &words)
{
    Tcl_DString cmd;
    Tcl_DStringInit(&cmd);
    for (const std::string &w : words)
        Tcl_DStringAppendElement(&cmd, w.c_str());
    std::string s = Tcl_DStringValue(&cmd);
    Tcl_DStringFree(&cmd);
    return s;
}

int exit_code_seen = -1;
void record_exit(int code)
{
    exit_code_seen = code;
}

// The shell's side: links back to the kernel, then serves it.
const char *const peer_script =
    "set c [tvr_MakeRPCClient [lindex $argv 0] [lindex $argv 1]]\n"
    "proc echo {x} { return $x }\n"
    // A call back into the kernel from inside the kernel's waiting call.
    "proc bounce {x} { tvr_RPC $::c echo $x }\n"
    "proc twice {x} { expr {2 * $x} }\n"
    "proc try_abort {} {\n"
    "    set s [catch {tvr_RPC $::c abort_caller} m]\n"
    "    return [list $s $m $::errorInfo]\n"
    "}\n"
    "proc hang_up {} { close $::c; after 200 {exit 4} }\n"
    "after 60000 {exit 98}\n"
    "vwait forever\n";

enum Transport { TCP, SHM };

struct Peer {
    Tcl_Interp *server = nullptr;
    std::string chan;
    int pid = 0;
};

// Starts the peer process against a fresh kernel-side server.
bool start_peer(Peer &p, Transport t, const std::string &script)
{
    p.server = Tcl_CreateInterp();
    tvr_RPC_Init(p.server, "simulator");
    shm_init(p.server, "tarok");
    std::string cmd = std::string("proc connected {ch} { set ::peer $ch }\n"
                                  "proc closed {args} { set ::closed 1 }\n"
                                  "set l [tvr_MakeRPCServer ") +
                      (t == TCP ? "0" : "share") + " connected closed]";
    if (Tcl_Eval(p.server, cmd.c_str()) != TCL_OK)
        return false;
    std::string start = std::string("set pid [exec ") + LINK_PEER + " " + script + " " +
                        (t == TCP ? "localhost" : "share") + " [lindex $l 1] &]";
    if (Tcl_Eval(p.server, start.c_str()) != TCL_OK)
        return false;
    p.pid = atoi(Tcl_GetVar(p.server, "pid", TCL_GLOBAL_ONLY));
    if (t == SHM) {
        Tcl_Eval(p.server, "lindex $l 0");
        shm_open_peer_channel(p.server, Tcl_GetStringResult(p.server), (unsigned)p.pid);
    }
    if (!wait_var(p.server, "peer"))
        return false;
    p.chan = Tcl_GetVar(p.server, "peer", TCL_GLOBAL_ONLY);
    return true;
}

}  // namespace

TEST(LinkProcess, OneCaseTableOverTcpAndShm)
{
    std::vector<std::string> payloads = golden_payloads();
    ASSERT_GE(payloads.size(), 10u);
    tvrtest::TempDir dir{"linkproc"};
    std::string script = (dir.path / "shell.tcl").string();
    std::ofstream(script) << peer_script;
    void (*saved_exit)(int) = shm_exit_routine;
    shm_exit_routine = record_exit;
    for (Transport t : {TCP, SHM}) {
        SCOPED_TRACE(t == TCP ? "tcp" : "shm");
        exit_code_seen = -1;
        Peer p;
        ASSERT_TRUE(start_peer(p, t, script)) << Tcl_GetStringResult(p.server);
        Tcl_Interp *s = p.server;
        const char *ch = p.chan.c_str();
        Tcl_Eval(s, "proc echo {x} { return $x }");

        // Payloads unchanged: to the shell and back, and from the shell
        // to the kernel inside the kernel's own waiting call.
        for (const std::string &payload : payloads) {
            SCOPED_TRACE(payload);
            EXPECT_EQ(tvr_RPC(s, ch, list_of({"echo", payload}).c_str(), TCL_ALL_EVENTS), TCL_OK);
            EXPECT_EQ(Tcl_GetStringResult(s), payload);
            EXPECT_EQ(tvr_RPC(s, ch, list_of({"bounce", payload}).c_str(), TCL_ALL_EVENTS), TCL_OK);
            EXPECT_EQ(Tcl_GetStringResult(s), payload);
            EXPECT_EQ(tvr_RPC(s, ch, list_of({"error", payload, payload}).c_str(), TCL_ALL_EVENTS), TCL_ERROR);
            EXPECT_EQ(Tcl_GetStringResult(s), payload);
            std::string info = Tcl_GetVar(s, "errorInfo", TCL_GLOBAL_ONLY);
            EXPECT_EQ(info.rfind(payload, 0), 0u) << info;
        }

        // The asynchronous form: the shell's answer comes back as the callback.
        Tcl_Eval(s, "proc got {r} { set ::answer $r }");
        ASSERT_EQ(tvr_RDO(s, ch, "twice 21", "got", nullptr), 0);
        ASSERT_TRUE(wait_var(s, "answer"));
        EXPECT_STREQ(Tcl_GetVar(s, "answer", TCL_GLOBAL_ONLY), "42");

        // The kernel ends the shell's waiting call with an error of its own,
        // from inside its evaluation of that call: the abort is the call's
        // only answer, over either transport.
        {
            Tcl_CreateObjCommand(
                s, "abort_caller",
                [](ClientData data, Tcl_Interp *interp, int, Tcl_Obj *const[]) {
                    auto *peer = static_cast<Peer *>(data);
                    return tvr_RPCCallAbort(interp, peer->chan.c_str(), "Tarok crash", -1) ? TCL_ERROR : TCL_OK;
                },
                &p, nullptr);
            ASSERT_EQ(tvr_RPC(s, ch, "try_abort", TCL_ALL_EVENTS), TCL_OK) << Tcl_GetStringResult(s);
            std::string abort_seen = Tcl_GetStringResult(s);
            // The shell's call ends with the status the kernel gave and its text
            // as errorInfo.
            EXPECT_EQ(abort_seen, "-1 {} {Tarok crash}");
        }
        // The link still serves after the abort.
        EXPECT_EQ(tvr_RPC(s, ch, "twice 4", TCL_ALL_EVENTS), TCL_OK);
        EXPECT_STREQ(Tcl_GetStringResult(s), "8");

        // The shell hangs up: the kernel's close procedure runs and the
        // name is no longer a link.
        ASSERT_EQ(tvr_RDO(s, ch, "hang_up", nullptr, nullptr), 0);
        EXPECT_TRUE(wait_var(s, "closed"));
        EXPECT_EQ(tvr_RPC(s, ch, "twice 1", TCL_ALL_EVENTS), TCL_ERROR);
        int status = 0;
        ASSERT_EQ(waitpid(p.pid, &status, 0), p.pid);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 4);
        // Over Shm the peer watch also sees the shell end, with its code.
        if (t == SHM) {
            for (int i = 0; i < 30000 && exit_code_seen < 0; i++) {
                Tcl_DoOneEvent(TCL_ALL_EVENTS | TCL_DONT_WAIT);
                Tcl_Sleep(1);
            }
            EXPECT_EQ(exit_code_seen, 4);
        }
        Tcl_DeleteInterp(s);
    }
    shm_exit_routine = saved_exit;
}

// Connections that do not show the server's token, against servers with a
// connect and a close procedure over TCP and Shm: nothing runs for them,
// they take none of the server's two places, only a few wait at a time and
// none waits long; a token is equal only as a whole.
#include "support/loopback_client.h"
#include "tkgui/link_token.h"
#include "tkgui/shm_channel.h"
#include "tkgui/tclrpc.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <dirent.h>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

long ms_since(Clock::time_point t)
{
    return (long)std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
}

// Services events for about ms milliseconds, or until done() holds.
template <typename F> void pump_until(int ms, F done)
{
    Clock::time_point start = Clock::now();
    while (!done() && ms_since(start) < ms) {
        while (Tcl_DoOneEvent(TCL_ALL_EVENTS | TCL_DONT_WAIT)) {
        }
        Tcl_Sleep(1);
    }
}

void pump_ms(int ms)
{
    pump_until(ms, [] { return false; });
}

int count_of(const std::string &text, const std::string &part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        n++;
    return n;
}

// A server interpreter whose connect procedure lists the connections and
// whose close procedure counts the closes, as the kernel's
// SetTAROKClient does both; its token wait made short.
struct TokenServer : testing::Test {
    Tcl_Interp *server = nullptr;
    Tcl_Interp *client = nullptr;
    std::string address;   // the port, or the Shm server's channel and name
    int saved_wait = 0;
    bool shared = false;

    void make(bool shm, int wait_ms)
    {
        shared = shm;
        saved_wait = rpc_token_wait_ms;
        rpc_token_wait_ms = wait_ms;
        server = Tcl_CreateInterp();
        client = Tcl_CreateInterp();
        tvr_RPC_Init(server, "simulator");
        tvr_RPC_Init(client, "U/I");
        shm_init(server, "tarok");
        shm_init(client, "U/I");
        std::string cmd = std::string("set connects {}; set closes 0\n"
                                      "proc connected {ch} { lappend ::connects $ch }\n"
                                      "proc closed {} { incr ::closes }\n"
                                      "set l [tvr_MakeRPCServer ") +
                          (shm ? "share" : "0") + " connected closed]";
        ASSERT_EQ(Tcl_Eval(server, cmd.c_str()), TCL_OK) << Tcl_GetStringResult(server);
        address = Tcl_GetStringResult(server);
        if (shm)
            shm_open_peer_channel(server, address.substr(0, address.find(' ')).c_str(), (unsigned)getpid());
    }
    void TearDown() override
    {
        if (client)
            Tcl_DeleteInterp(client);
        if (server)
            Tcl_DeleteInterp(server);
        rpc_token_wait_ms = saved_wait;
    }
    int port() const { return atoi(address.substr(address.find(' ') + 1).c_str()); }
    std::string shm_name() const { return address.substr(address.find(' ') + 1); }
    int connects()
    {
        Tcl_Eval(server, "llength $::connects");
        return atoi(Tcl_GetStringResult(server));
    }
    int closes() { return atoi(Tcl_GetVar(server, "closes", TCL_GLOBAL_ONLY)); }

    // The shell's connection, with the token; its channel name.
    std::string connect_shell()
    {
        std::string cmd = shared ? "tvr_MakeRPCClient share " + shm_name()
                                 : "tvr_MakeRPCClient localhost " + std::to_string(port());
        EXPECT_EQ(Tcl_Eval(client, cmd.c_str()), TCL_OK) << Tcl_GetStringResult(client);
        return Tcl_GetStringResult(client);
    }

    // Both of the shell's connections are taken after the strays; a call
    // works, and (over TCP) the close procedure runs for a connection that
    // goes.
    void shell_still_links()
    {
        std::string first = connect_shell();
        // (Over Shm the second accept line waits for the server to take
        // the first.)
        pump_until(3000, [&] { return connects() == 1; });
        connect_shell();
        pump_until(3000, [&] { return connects() == 2; });
        ASSERT_EQ(connects(), 2);
        Tcl_Eval(server, "lindex $::connects 0");
        std::string chan = Tcl_GetStringResult(server);
        ASSERT_EQ(tvr_RPC(server, chan.c_str(), "expr {6 * 7}", TCL_ALL_EVENTS), TCL_OK);
        EXPECT_STREQ(Tcl_GetStringResult(server), "42");
        EXPECT_EQ(closes(), 0);
        if (shared)
            return;   // a Shm link ends only with its peer's process
        Tcl_Eval(client, ("close " + first).c_str());
        pump_until(3000, [&] { return closes() == 1; });
        EXPECT_EQ(closes(), 1);
    }
};

}  // namespace

TEST(RpcToken, EqualOnlyAsAWhole)
{
    const std::string token = "0123456789abcdef0123456789abcdef";
    std::string last = token, first = token;
    last.back() = 'e';
    first[0] = '1';
    struct Row {
        std::string shown;
        const char *token;
        int equal;
    } rows[] = {
        {token, token.c_str(), 1},
        {first, token.c_str(), 0},
        {last, token.c_str(), 0},
        {token.substr(0, 31), token.c_str(), 0},
        {token + "0", token.c_str(), 0},
        {"", token.c_str(), 0},
        // No token is never shown.
        {"", "", 0},
        {"a", "", 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE("'" + r.shown + "' against '" + r.token + "'");
        EXPECT_EQ(rpc_token_equal(r.shown.data(), r.shown.size(), r.token), r.equal);
    }
}

// Each stray connects, writes its bytes and perhaps hangs up: it is
// closed, with its line on standard error, and neither procedure runs;
// nothing it sent is evaluated. The shell links as before afterwards.
TEST_F(TokenServer, TcpStraysRunNothing)
{
    ASSERT_NO_FATAL_FAILURE(make(false, 400));
    const std::string token = rpc_current_token();
    std::string flipped = token;
    flipped.back() = flipped.back() == '0' ? '1' : '0';
    struct Row {
        const char *name;
        std::string bytes;
        bool hang_up;
        const char *err;
    } rows[] = {
        {"hangs up at once", "", true, "closed before its token"},
        {"hangs up inside the token", token.substr(0, 16), true, "closed before its token"},
        {"wrong token", std::string(32, '0') + "\n", false, "refused: bad token"},
        {"token wrong in its last digit", flipped + "\n", false, "refused: bad token"},
        {"token without its newline", token + "x", false, "refused: bad token"},
        {"a request instead of the token", "a 00000023 {set ::evaluated 1}\ne 00000003 {}", false,
         "refused: bad token"},
        {"sends nothing", "", false, "closed: no token within 400 ms"},
        {"sends a part of the token", token.substr(0, 5), false, "closed: no token within 400 ms"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        testing::internal::CaptureStderr();
        int fd = tvrtest::loopback_connect(port());
        ASSERT_GE(fd, 0);
        ASSERT_EQ(send(fd, r.bytes.data(), r.bytes.size(), 0), (ssize_t)r.bytes.size());
        Clock::time_point start = Clock::now();
        if (r.hang_up) {
            close(fd);
            pump_ms(100);
        } else {
            pump_until(3000, [fd] { return tvrtest::closed_by_peer(fd); });
            EXPECT_TRUE(tvrtest::closed_by_peer(fd));
            close(fd);
            if (strstr(r.err, "no token")) {
                EXPECT_GE(ms_since(start), 350);
            }
        }
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(count_of(err, r.err), 1) << err;
        EXPECT_EQ(connects(), 0);
        EXPECT_EQ(closes(), 0);
        EXPECT_EQ(Tcl_GetVar(server, "evaluated", TCL_GLOBAL_ONLY), nullptr);
    }
    shell_still_links();
}

// 300 connections that send nothing: the server holds four of them at a
// time, closing the oldest for each new one, and the last four when their
// time is over; its descriptors do not grow with them.
TEST_F(TokenServer, TcpIdleConnectionsAreCappedAndTimeOut)
{
    ASSERT_NO_FATAL_FAILURE(make(false, 3000));
    // (The event loop's own descriptors are made on its first use.)
    pump_ms(10);
    testing::internal::CaptureStderr();
    int before = tvrtest::open_descriptors();
    std::vector<int> fds;
    for (int i = 0; i < 300; i++) {
        int fd = tvrtest::loopback_connect(port());
        ASSERT_GE(fd, 0) << i;
        fds.push_back(fd);
    }
    auto closed_count = [&fds] {
        int n = 0;
        for (int fd : fds)
            n += tvrtest::closed_by_peer(fd);
        return n;
    };
    Clock::time_point start = Clock::now();
    pump_until(2500, [&] { return closed_count() >= 300 - RPC_MAX_UNPROVEN; });
    ASSERT_LT(ms_since(start), 2800) << "the wait was over before the strays were taken";
    EXPECT_EQ(closed_count(), 300 - RPC_MAX_UNPROVEN);
    // The test's own 300 ends are still open; the server holds four.
    EXPECT_LE(tvrtest::open_descriptors() - before - 300, RPC_MAX_UNPROVEN);
    pump_until(5000, [&] { return closed_count() == 300; });
    EXPECT_EQ(closed_count(), 300);
    EXPECT_LE(tvrtest::open_descriptors() - before - 300, 0);
    for (int fd : fds)
        close(fd);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count_of(err, "closed: too many connections without a token"), 300 - RPC_MAX_UNPROVEN);
    EXPECT_EQ(count_of(err, "closed: no token within 3000 ms"), RPC_MAX_UNPROVEN);
    EXPECT_EQ(connects(), 0);
    EXPECT_EQ(closes(), 0);
    shell_still_links();
}

// Over Shm the token comes in the accept line, which a client writes in
// one transfer. Strays' transfers (a part of a line, a line too long,
// bad lines, 300 bad lines in full transfers) are refused whole, run
// nothing and open nothing; the shell's line right after is taken.
TEST_F(TokenServer, ShmStraysRunNothing)
{
    ASSERT_NO_FATAL_FAILURE(make(true, 400));
    const std::string token = rpc_current_token();
    const std::string pid = std::to_string(getpid());
    // 64 bytes with the newline: 64 lines fill a transfer exactly.
    std::string bad = "client" + pid + "-9 " + std::string(32, '0');
    bad += std::string(63 - bad.size(), 'x') + "\n";
    ASSERT_EQ(bad.size(), 64u);
    std::string many;
    for (int i = 0; i < 300; i++)
        many += bad;
    struct Row {
        const char *name;
        std::string bytes;
        int refusals;
        bool part_of_a_line;   // the server's interpreter is told of a failed read
    } rows[] = {
        {"a part of a line", "client" + pid + "-9 " + token.substr(0, 10), 1, true},
        {"a line too long", "client" + pid + "-9 " + token + std::string(200, ' ') + "\n", 1, false},
        {"two bad lines and a part", bad + "client" + pid + "-9\n" + "client" + pid, 3, true},
        {"300 bad lines", many, 300, false},
    };
    Tcl_Interp *stray = Tcl_CreateInterp();
    shm_init(stray, "U/I");
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        testing::internal::CaptureStderr();
        Tcl_ResetResult(server);
        Tcl_SetVar(stray, "bytes", r.bytes.c_str(), TCL_GLOBAL_ONLY);
        std::string script = "set s [Shm " + shm_name() + " open duplex]\n"
                             "fconfigure $s -translation binary -blocking 0 -buffering full -buffersize 4096\n"
                             "puts -nonewline $s $bytes; flush $s";
        ASSERT_EQ(Tcl_Eval(stray, script.c_str()), TCL_OK) << Tcl_GetStringResult(stray);
        pump_until(5000, [&] {
            Tcl_Eval(stray, "chan pending output $s");
            return atoi(Tcl_GetStringResult(stray)) == 0;
        });
        pump_ms(50);
        Tcl_Eval(stray, "close $s");
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(count_of(err, "SHM(U/I): refused client request\n"), r.refusals) << err.substr(0, 400);
        EXPECT_EQ(std::string(Tcl_GetStringResult(server)), r.part_of_a_line ? "Server Request read error!" : "");
        EXPECT_EQ(connects(), 0);
        EXPECT_EQ(closes(), 0);
    }
    Tcl_DeleteInterp(stray);
    shell_still_links();
}

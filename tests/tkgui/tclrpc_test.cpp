// The link transport: the message framing, and calls between two
// interpreters of one process over a local TCP connection (the raw input
// table also over Shm).
#include "tkgui/shm_channel.h"
#include "tkgui/tclrpc.h"
#include "tkgui/tclrpc_internal.h"

#include <cstring>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct RpcPair : testing::Test {
    Tcl_Interp *server = nullptr;   // the kernel's side
    Tcl_Interp *client = nullptr;   // the shell's side
    std::string client_chan, server_chan;
    bool shared = false;            // the link over Shm instead of TCP
    void SetUp() override
    {
        server = Tcl_CreateInterp();
        client = Tcl_CreateInterp();
        tvr_RPC_Init(server, "simulator");
        tvr_RPC_Init(client, "U/I");
        shm_init(server, "tarok");
        shm_init(client, "U/I");
        ASSERT_EQ(Tcl_Eval(server, shared ? "proc connected {ch} { set ::peer $ch }\n"
                                            "set l [tvr_MakeRPCServer share connected]"
                                          : "proc connected {ch} { set ::peer $ch }\n"
                                            "lindex [tvr_MakeRPCServer 0 connected] 1"), TCL_OK);
        std::string port = Tcl_GetStringResult(server);
        ASSERT_NE(port, "0");
        std::string cmd = "tvr_MakeRPCClient localhost " + port + "S";
        if (shared) {
            shm_open_peer_channel(server, port.substr(0, port.find(' ')).c_str(), (unsigned)getpid());
            cmd = "tvr_MakeRPCClient share " + port.substr(port.find(' ') + 1);
        }
        ASSERT_EQ(Tcl_Eval(client, cmd.c_str()), TCL_OK) << Tcl_GetStringResult(client);
        client_chan = Tcl_GetStringResult(client);
        while (!Tcl_GetVar(server, "peer", TCL_GLOBAL_ONLY))
            Tcl_DoOneEvent(TCL_ALL_EVENTS);
        server_chan = Tcl_GetVar(server, "peer", TCL_GLOBAL_ONLY);
    }
    void TearDown() override
    {
        Tcl_DeleteInterp(client);
        Tcl_DeleteInterp(server);
    }
};

}  // namespace

TEST(RpcFraming, Messages)
{
    struct Row {
        char tag;
        int status;
        const char *payload;
        const char *text;
    } rows[] = {
        {'e', 0, "GetNow", "e 00000007 GetNow"},
        {'r', 0, "", "r 00000003 {}"},
        {'x', 1, "oops", "x 00000007 1 oops"},
        {'a', 0, "set a {b c}", "a 00000014 {set a {b c}}"},
        {'e', 0, "puts \"}\"", "e 00000013 puts\\ \\\"\\}\\\""},
    };
    Tcl_DString out;
    Tcl_DStringInit(&out);
    for (const Row &r : rows) {
        rpc_format_message(&out, r.tag, r.status, r.payload);
        EXPECT_STREQ(Tcl_DStringValue(&out), r.text);
    }
    Tcl_DStringFree(&out);
}

TEST_F(RpcPair, SynchronousCallsBothWays)
{
    Tcl_Eval(client, "proc add {a b} { expr {$a + $b} }");
    EXPECT_EQ(tvr_RPC(server, server_chan.c_str(), "add 2 3", TCL_ALL_EVENTS), TCL_OK);
    EXPECT_STREQ(Tcl_GetStringResult(server), "5");
    // An empty command, and a payload with braces, blanks and newlines.
    EXPECT_EQ(tvr_RPC(server, server_chan.c_str(), "", TCL_ALL_EVENTS), TCL_OK);
    EXPECT_STREQ(Tcl_GetStringResult(server), "");
    EXPECT_EQ(tvr_RPC(client, client_chan.c_str(), "set v \"a {b\n c\"", TCL_ALL_EVENTS), TCL_OK);
    EXPECT_STREQ(Tcl_GetVar(server, "v", TCL_GLOBAL_ONLY), "a {b\n c");
}

TEST_F(RpcPair, ErrorsCarryStatusAndErrorInfo)
{
    EXPECT_EQ(tvr_RPC(server, server_chan.c_str(), "error boom", TCL_ALL_EVENTS), TCL_ERROR);
    EXPECT_STREQ(Tcl_GetStringResult(server), "boom");
    const char *info = Tcl_GetVar(server, "errorInfo", TCL_GLOBAL_ONLY);
    ASSERT_NE(info, nullptr);
    EXPECT_NE(std::string(info).find("boom"), std::string::npos);
    EXPECT_EQ(tvr_RPC(server, "nochannel", "set a 1", TCL_ALL_EVENTS), TCL_ERROR);
}

TEST_F(RpcPair, AsynchronousCallWithCallback)
{
    Tcl_Eval(client, "proc twice {x} { expr {2 * $x} }");
    Tcl_Eval(server, "proc got {r} { set ::answer $r }");
    ASSERT_EQ(tvr_RDO(server, server_chan.c_str(), "twice 21", "got", nullptr), 0);
    while (!Tcl_GetVar(server, "answer", TCL_GLOBAL_ONLY))
        Tcl_DoOneEvent(TCL_ALL_EVENTS);
    EXPECT_STREQ(Tcl_GetVar(server, "answer", TCL_GLOBAL_ONLY), "42");
}

TEST_F(RpcPair, AClosedPeerEndsTheLink)
{
    std::string close = "close " + client_chan;
    ASSERT_EQ(Tcl_Eval(client, close.c_str()), TCL_OK);
    // The server sees the end of its input and forgets the link.
    for (int i = 0; i < 50; i++) {
        Tcl_DoOneEvent(TCL_ALL_EVENTS | TCL_DONT_WAIT);
        Tcl_Sleep(2);
    }
    EXPECT_EQ(tvr_RPC(server, server_chan.c_str(), "set a 1", TCL_ALL_EVENTS), TCL_ERROR);
}

TEST_F(RpcPair, BadHeaderEndsTheWaitingCall)
{
    Tcl_SetVar(client, "ch", client_chan.c_str(), TCL_GLOBAL_ONLY);
    Tcl_Eval(client, "proc bad {} { puts -nonewline $::ch zzzzzzzzzz; flush $::ch }");
    testing::internal::CaptureStderr();
    EXPECT_EQ(tvr_RPC(server, server_chan.c_str(), "bad", TCL_ALL_EVENTS), TCL_ERROR);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "tvr_DoIt: incorrect read of header! lenbuf=zzzzzzzzzz\n");
}

TEST(ShmLink, InProcessCall)
{
    Tcl_Interp *server = Tcl_CreateInterp();
    Tcl_Interp *client = Tcl_CreateInterp();
    tvr_RPC_Init(server, "simulator");
    tvr_RPC_Init(client, "U/I");
    shm_init(server, "tarok");
    shm_init(client, "U/I");
    ASSERT_EQ(Tcl_Eval(server, "proc connected {ch} { set ::peer $ch }\n"
                               "set l [tvr_MakeRPCServer share connected]"), TCL_OK) << Tcl_GetStringResult(server);
    std::string list = Tcl_GetStringResult(server);
    std::string chan = list.substr(0, list.find(' ')), name = list.substr(list.find(' ') + 1);
    shm_open_peer_channel(server, chan.c_str(), (unsigned)getpid());
    std::string cmd = "tvr_MakeRPCClient share " + name;
    ASSERT_EQ(Tcl_Eval(client, cmd.c_str()), TCL_OK) << Tcl_GetStringResult(client);
    std::string client_chan = Tcl_GetStringResult(client);
    for (int i = 0; i < 200 && !Tcl_GetVar(server, "peer", TCL_GLOBAL_ONLY); i++)
        Tcl_DoOneEvent(TCL_ALL_EVENTS);
    ASSERT_NE(Tcl_GetVar(server, "peer", TCL_GLOBAL_ONLY), nullptr);
    std::string server_chan = Tcl_GetVar(server, "peer", TCL_GLOBAL_ONLY);
    Tcl_Eval(client, "proc add {a b} { expr {$a + $b} }");
    EXPECT_EQ(tvr_RPC(server, server_chan.c_str(), "add 2 3", TCL_ALL_EVENTS), TCL_OK);
    EXPECT_STREQ(Tcl_GetStringResult(server), "5");
    Tcl_DeleteInterp(client);
    Tcl_DeleteInterp(server);
}

namespace {

// Services events until the variable exists in interp (bounded).
bool wait_var(Tcl_Interp *interp, const char *name)
{
    for (int i = 0; i < 400 && !Tcl_GetVar(interp, name, TCL_GLOBAL_ONLY); i++) {
        Tcl_DoOneEvent(TCL_ALL_EVENTS | TCL_DONT_WAIT);
        Tcl_Sleep(1);
    }
    return Tcl_GetVar(interp, name, TCL_GLOBAL_ONLY) != nullptr;
}

void pump(int rounds)
{
    for (int i = 0; i < rounds; i++) {
        Tcl_DoOneEvent(TCL_ALL_EVENTS | TCL_DONT_WAIT);
        Tcl_Sleep(1);
    }
}

}  // namespace

// Raw bytes written on the shell's end: each row's pieces go out with a
// flush between them; the kernel's side must end up with the variable set
// (or not), the message on standard error, and still serve a call.
TEST_F(RpcPair, RawInputTable)
{
    struct Row {
        const char *name;
        std::vector<std::string> pieces;
        const char *var;          // set on the server when the input was taken
        const char *err;          // expected on standard error ("" none)
        int error_count;          // the error word afterwards
        bool link_lives;
        // A length the peer never fills: the link waits for the rest, so
        // no call is made; its buffer must not follow the claim.
        bool waits_for_body = false;
    } rows[] = {
        {"split header", {"a 000", "00011 {set v1 7}"}, "v1", "", 0, true},
        {"body in pieces", {"a 00000011 {se", "t v2", " 7}"}, "v2", "", 0, true},
        {"two frames in one write", {"a 00000011 {set v3 7}a 00000011 {set v4 7}"}, "v4", "", 0, true},
        {"unsplittable request", {"e 00000005 {abc"}, nullptr,
         "RPC(simulator): Bad RPC command received! ( {abc)\n", 0, true},
        {"wrong element count", {"a 00000004 a b"}, nullptr,
         "RPC(simulator): Bad Async RPC command received! ( a b)\n", 0, true},
        {"non-digit length", {"a 0000001x {set v5 7}"}, nullptr,
         "tvr_DoIt: incorrect read of header! lenbuf=a 0000001x\n", 1, false},
        {"bad tag", {"q 00000011 {set v6 7}"}, nullptr,
         "tvr_DoIt: incorrect read of header! lenbuf=q 00000011\n", 1, false},
        // The body's rest is taken as the next header.
        {"short length", {"a 00000004 {set v7 7}"}, nullptr,
         "RPC(simulator): Bad Async RPC command received! ( {se)\n", 0, false},
        {"huge length", {"a 99999999 {set v8 7}"}, nullptr, "", 0, false, true},
    };
    for (int round = 0; round < 2 * (int)(sizeof rows / sizeof rows[0]); round++) {
        const Row &r = rows[round / 2];
        // Each row over TCP, then over Shm.
        SCOPED_TRACE(std::string(r.name) + (shared ? " (shm)" : " (tcp)"));
        *rpc_error_count_word = 0;
        Tcl_Eval(server, "tvr_RPCProcessName simulator");
        Tcl_SetVar(client, "ch", client_chan.c_str(), TCL_GLOBAL_ONLY);
        testing::internal::CaptureStderr();
        for (const std::string &piece : r.pieces) {
            Tcl_SetVar(client, "piece", piece.c_str(), TCL_GLOBAL_ONLY);
            ASSERT_EQ(Tcl_Eval(client, "puts -nonewline $ch $piece; flush $ch"), TCL_OK);
            pump(20);
        }
        if (r.var) {
            EXPECT_TRUE(wait_var(server, r.var));
        }
        pump(20);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), r.err);
        EXPECT_EQ(*rpc_error_count_word, r.error_count);
        if (r.waits_for_body) {
            rpc_channel_rec *rec = rpc_record_of(server_chan.c_str());
            ASSERT_NE(rec, nullptr);
            EXPECT_LE(rec->in_size, 1 << 17);
            EXPECT_EQ(Tcl_GetVar(server, "v8", TCL_GLOBAL_ONLY), nullptr);
            TearDown();
            shared = round % 2 == 0;
            SetUp();
            continue;
        }
        Tcl_Eval(client, "proc ping {} { return pong }");
        int status = tvr_RPC(server, server_chan.c_str(), "ping", TCL_ALL_EVENTS);
        EXPECT_EQ(status == TCL_OK, r.link_lives) << Tcl_GetStringResult(server);
        if (r.link_lives) {
            EXPECT_STREQ(Tcl_GetStringResult(server), "pong");
        }
        TearDown();
        shared = round % 2 == 0;
        SetUp();
    }
}

// Only connections that show the server's token are served, and only two.
TEST_F(RpcPair, TokenAndConnectionLimit)
{
    ASSERT_EQ(Tcl_Eval(server, "lindex [fconfigure $::peer -sockname] 2"), TCL_OK);
    std::string port = Tcl_GetStringResult(server);
    testing::internal::CaptureStderr();
    // No token: the peer is dropped, the connect procedure never runs.
    Tcl_Eval(server, "unset ::peer");
    std::string raw = "set raw [socket 127.0.0.1 " + port + "]; fconfigure $raw -translation binary;"
                      "puts -nonewline $raw [string repeat 0 32]\\n; flush $raw";
    ASSERT_EQ(Tcl_Eval(client, raw.c_str()), TCL_OK) << Tcl_GetStringResult(client);
    pump(50);
    EXPECT_EQ(Tcl_GetVar(server, "peer", TCL_GLOBAL_ONLY), nullptr);
    // With the token: the shell's second connection is taken, a third is not.
    std::string cmd = "tvr_MakeRPCClient localhost " + port;
    ASSERT_EQ(Tcl_Eval(client, cmd.c_str()), TCL_OK);
    EXPECT_TRUE(wait_var(server, "peer"));
    Tcl_Eval(server, "unset ::peer");
    ASSERT_EQ(Tcl_Eval(client, cmd.c_str()), TCL_OK);
    pump(50);
    EXPECT_EQ(Tcl_GetVar(server, "peer", TCL_GLOBAL_ONLY), nullptr);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("refused: bad token"), std::string::npos) << err;
    EXPECT_NE(err.find("refused: the link is complete"), std::string::npos) << err;
}

// The peer goes away in the middle of its answer: the waiting call ends
// with "RPC Closed" and the name is no longer a link.
// The asynchronous forms: the peer runs the command and sends back the
// callback with the result, or on an error the caller's errorInfo (the
// peer's errorInfo and the command) and the error script with the message.
TEST_F(RpcPair, AsynchronousFormsCallAbortAndBusySocket)
{
    Tcl_Eval(client, "proc ok {} { return fine }; proc bad {} { error broken }");
    Tcl_Eval(server, "proc got {args} { lappend ::seen [list got {*}$args] }\n"
                     "proc failed {args} { lappend ::seen [list failed {*}$args] }");
    struct Row {
        const char *command, *callback, *error_script, *seen;
        bool error_info;
    } rows[] = {
        {"ok", "got", nullptr, "{got fine}", false},
        {"ok", nullptr, "failed", "", false},
        {"bad", nullptr, "failed", "{failed broken}", true},
        {"bad", "got", "failed", "{failed broken}", true},
        {"ok", "got", "failed", "{got fine}", false},
        {"set ::plain 1", nullptr, nullptr, "", false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.command) + " " + (r.callback ? r.callback : "-") + " " +
                     (r.error_script ? r.error_script : "-"));
        Tcl_Eval(server, "set ::seen {}; set ::errorInfo {}");
        ASSERT_EQ(tvr_RDO(server, server_chan.c_str(), r.command, r.callback, r.error_script), 0);
        // A call behind it: its answer comes after everything the request sent back.
        ASSERT_EQ(tvr_RPC(server, server_chan.c_str(), "set x 1", TCL_ALL_EVENTS), TCL_OK);
        EXPECT_STREQ(Tcl_GetVar(server, "seen", TCL_GLOBAL_ONLY), r.seen);
        std::string info = Tcl_GetVar(server, "errorInfo", TCL_GLOBAL_ONLY);
        if (r.error_info) {
            EXPECT_NE(info.find("broken"), std::string::npos) << info;
            EXPECT_NE(info.find(r.command), std::string::npos) << info;
        }
    }
    EXPECT_STREQ(Tcl_GetVar(client, "plain", TCL_GLOBAL_ONLY), "1");

    // The kernel answers the shell's waiting call with an error of its own.
    Tcl_CreateObjCommand(
        server, "abort_caller",
        [](ClientData data, Tcl_Interp *interp, int, Tcl_Obj *const[]) {
            auto *pair = static_cast<RpcPair *>(data);
            return tvr_RPCCallAbort(interp, pair->server_chan.c_str(), "Tarok crash", -1) ? TCL_ERROR : TCL_OK;
        },
        this, nullptr);
    EXPECT_EQ(tvr_RPC(client, client_chan.c_str(), "abort_caller", TCL_ALL_EVENTS), -1);
    std::string info = Tcl_GetVar(client, "errorInfo", TCL_GLOBAL_ONLY);
    EXPECT_NE(info.find("Tarok crash"), std::string::npos) << info;
    Tcl_ResetResult(server);
    EXPECT_EQ(tvr_RPCCallAbort(server, "nochannel", "x", 1), 1);
    EXPECT_STREQ(Tcl_GetStringResult(server), "Invalid channel: nochannel");

    // A second call on a channel whose call still waits is refused.
    Tcl_CreateObjCommand(
        server, "call_again",
        [](ClientData data, Tcl_Interp *interp, int, Tcl_Obj *const[]) {
            auto *pair = static_cast<RpcPair *>(data);
            return tvr_RPC(interp, pair->server_chan.c_str(), "set y 1", TCL_ALL_EVENTS);
        },
        this, nullptr);
    Tcl_Eval(client, "proc nest {} { tvr_RPC $::ch call_again }");
    Tcl_SetVar(client, "ch", client_chan.c_str(), TCL_GLOBAL_ONLY);
    Tcl_ResetResult(server);
    EXPECT_EQ(tvr_RPC(server, server_chan.c_str(), "nest", TCL_ALL_EVENTS), TCL_ERROR);
    EXPECT_STREQ(Tcl_GetStringResult(server), "This socket busy!");
    EXPECT_EQ(tvr_RPCBlocked(server, server_chan.c_str()), 0);
}

// Waits until everything the client sent before now has been taken in by
// the server: an asynchronous round trip behind it.
void sync_with_client(Tcl_Interp *server, const std::string &server_chan)
{
    Tcl_UnsetVar(server, "synced", TCL_GLOBAL_ONLY);
    ASSERT_EQ(tvr_RDO(server, server_chan.c_str(), "list", "set ::synced", nullptr), 0);
    ASSERT_TRUE(wait_var(server, "synced"));
}

// A call abort answers the waiting request: the caller ends with the
// abort's status and text even when more replies follow in the same
// delivery, the aborting side sends no second answer, and nothing is left
// for a later call to take.
TEST_F(RpcPair, ACallAbortIsTheOnlyAnswer)
{
    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE(shared ? "shm" : "tcp");
        Tcl_SetVar(client, "ch", client_chan.c_str(), TCL_GLOBAL_ONLY);
        Tcl_Eval(client, "proc ping {} { return pong }\n"
                         // A peer that answers twice, all in one write.
                         "proc answer_twice {} {\n"
                         "    puts -nonewline $::ch {x 00000017 -1 {Tarok crash}r 00000003 {}r 00000005 late}\n"
                         "    flush $::ch\n"
                         "    return answer\n"
                         "}");
        Tcl_Eval(server, "set ::errorInfo {}");
        EXPECT_EQ(tvr_RPC(server, server_chan.c_str(), "answer_twice", TCL_ALL_EVENTS), -1);
        EXPECT_STREQ(Tcl_GetStringResult(server), "");
        std::string info = Tcl_GetVar(server, "errorInfo", TCL_GLOBAL_ONLY);
        EXPECT_NE(info.find("Tarok crash"), std::string::npos) << info;
        sync_with_client(server, server_chan);
        rpc_channel_rec *rec = rpc_record_of(server_chan.c_str());
        ASSERT_NE(rec, nullptr);
        EXPECT_EQ(rec->replies, nullptr);
        EXPECT_EQ(tvr_RPC(server, server_chan.c_str(), "ping", TCL_ALL_EVENTS), TCL_OK);
        EXPECT_STREQ(Tcl_GetStringResult(server), "pong");

        // The kernel's side aborts the shell's call from inside it: the
        // abort's x and r are the only answer written on the channel.
        Tcl_CreateObjCommand(
            server, "abort_caller",
            [](ClientData data, Tcl_Interp *interp, int, Tcl_Obj *const[]) {
                auto *pair = static_cast<RpcPair *>(data);
                tvr_RPCCallAbort(interp, pair->server_chan.c_str(), "Tarok crash", -1);
                Tcl_SetResult(interp, const_cast<char *>("answer"), TCL_STATIC);
                return TCL_OK;
            },
            this, nullptr);
        FILE *trace = tmpfile();
        ASSERT_NE(trace, nullptr);
        rpc_trace_file = trace;
        rpc_debug_flags = RPC_TRACE_WRITE;
        EXPECT_EQ(tvr_RPC(client, client_chan.c_str(), "abort_caller", TCL_ALL_EVENTS), -1);
        EXPECT_STREQ(Tcl_GetStringResult(client), "");
        Tcl_Eval(client, "proc got {args} { set ::got 1 }");
        ASSERT_EQ(tvr_RDO(client, client_chan.c_str(), "list", "got", nullptr), 0);
        EXPECT_TRUE(wait_var(client, "got"));
        rpc_debug_flags = 0;
        rpc_trace_file = nullptr;
        rewind(trace);
        std::string written;
        char part[512];
        size_t n;
        while ((n = fread(part, 1, sizeof part, trace)) > 0)
            written.append(part, n);
        fclose(trace);
        // The server's writes: the abort and the asynchronous answer, no
        // second reply.
        std::string from_server = "write(U/I," + server_chan + "): <";
        std::vector<std::string> frames;
        for (size_t at = written.find(from_server); at != std::string::npos; at = written.find(from_server, at + 1))
            frames.push_back(written.substr(at + from_server.size(), 12));
        EXPECT_EQ(frames, (std::vector<std::string>{"x 00000017 -", "r 00000003 {", "a 00000010 {"}));
        EXPECT_EQ(rpc_record_of(client_chan.c_str())->replies, nullptr);
        EXPECT_EQ(tvr_RPC(client, client_chan.c_str(), "set ok 1", TCL_ALL_EVENTS), TCL_OK);
        EXPECT_STREQ(Tcl_GetStringResult(client), "1");
        TearDown();
        shared = !shared;
        SetUp();
    }
}

TEST_F(RpcPair, PeerGoneMidBodyEndsTheCall)
{
    Tcl_SetVar(client, "ch", client_chan.c_str(), TCL_GLOBAL_ONLY);
    Tcl_SetVar(client, "part", "r 00000020 {par", TCL_GLOBAL_ONLY);
    ASSERT_EQ(Tcl_Eval(client, "proc die {} { puts -nonewline $::ch $::part; flush $::ch; close $::ch }"), TCL_OK);
    EXPECT_EQ(tvr_RPC(server, server_chan.c_str(), "die", TCL_ALL_EVENTS), TCL_ERROR);
    EXPECT_STREQ(Tcl_GetStringResult(server), "RPC Closed");
    Tcl_ResetResult(server);
    EXPECT_EQ(tvr_RPCClose(server, server_chan.c_str()), 1);
    EXPECT_EQ(tvr_RPCBlocked(server, server_chan.c_str()), 0);
}

TEST(RpcDebug, EnvironmentAndCommand)
{
    struct Row {
        const char *env, *process;
        int flags;
    } rows[] = {
        {"3", "U/I", 3}, {"U/I3", "U/I", 3}, {"simulator16", "U/I", 5}, {"simulator16", "simulator", 16},
    };
    Tcl_Interp *interp = Tcl_CreateInterp();
    for (const Row &r : rows) {
        rpc_debug_flags = 5;
        setenv("TVR_RPCDebug", r.env, 1);
        tvr_RPC_Init(interp, r.process);
        EXPECT_EQ(rpc_debug_flags, r.flags) << r.env << " " << r.process;
    }
    unsetenv("TVR_RPCDebug");
    ASSERT_EQ(Tcl_Eval(interp, "tvr_RPCDebug clear trace read write status result"), TCL_OK);
    EXPECT_STREQ(Tcl_GetStringResult(interp), "write read status result trace");
    ASSERT_EQ(Tcl_Eval(interp, "tvr_RPCDebug clear"), TCL_OK);
    EXPECT_STREQ(Tcl_GetStringResult(interp), "");
    ASSERT_EQ(Tcl_Eval(interp, "tvr_RPCDebug file /nonexistent/dir/trace"), TCL_OK);
    EXPECT_STREQ(Tcl_GetStringResult(interp), "Can't open /nonexistent/dir/trace\n");
    EXPECT_EQ(Tcl_Eval(interp, "tvr_RPCClose"), TCL_ERROR);
    EXPECT_EQ(Tcl_Eval(interp, "tvr_MakeRPCServer x"), TCL_ERROR);
    EXPECT_STREQ(Tcl_GetStringResult(interp), "Bad port value: x");
    EXPECT_EQ(Tcl_Eval(interp, "tvr_MakeRPCClient a"), TCL_ERROR);
    EXPECT_STREQ(Tcl_GetStringResult(interp), "Usage: tvr_MakeRPCClient host port ?-onclose proc?");
    EXPECT_EQ(Tcl_Eval(interp, "tvr_MakeRPCClient host xyz"), TCL_ERROR);
    EXPECT_STREQ(Tcl_GetStringResult(interp), "Bad port number xyz");
    Tcl_DeleteInterp(interp);
}

// A body that the eight-digit length cannot count is refused by the
// sender, and the link goes on.
TEST_F(RpcPair, ABodyTooLongForItsLengthIsRefused)
{
    // Every brace is quoted with a backslash: 100000000 bytes of element.
    std::string payload(50000000, '{');
    Tcl_DString out;
    Tcl_DStringInit(&out);
    EXPECT_EQ(rpc_format_message(&out, 'e', 0, payload.c_str()), -1);
    EXPECT_EQ(Tcl_DStringLength(&out), 0);
    Tcl_DStringFree(&out);
    testing::internal::CaptureStderr();
    EXPECT_EQ(tvr_RDO(server, server_chan.c_str(), payload.c_str(), nullptr, nullptr), 1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("too long for channel"), std::string::npos) << err;
    Tcl_Eval(client, "proc ping {} { return pong }");
    EXPECT_EQ(tvr_RPC(server, server_chan.c_str(), "ping", TCL_ALL_EVENTS), TCL_OK);
    EXPECT_STREQ(Tcl_GetStringResult(server), "pong");
}

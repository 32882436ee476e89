// The link transport: the message framing, and calls between two
// interpreters of one process over a local TCP connection.
#include "tkgui/shm_channel.h"
#include "tkgui/tclrpc.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

namespace {

struct RpcPair : testing::Test {
    Tcl_Interp *server = nullptr;   // the kernel's side
    Tcl_Interp *client = nullptr;   // the shell's side
    std::string client_chan, server_chan;
    void SetUp() override
    {
        server = Tcl_CreateInterp();
        client = Tcl_CreateInterp();
        tvr_RPC_Init(server, "simulator");
        tvr_RPC_Init(client, "U/I");
        ASSERT_EQ(Tcl_Eval(server, "proc connected {ch} { set ::peer $ch }\n"
                                   "lindex [tvr_MakeRPCServer 0 connected] 1"), TCL_OK);
        std::string port = Tcl_GetStringResult(server);
        ASSERT_NE(port, "0");
        std::string cmd = "tvr_MakeRPCClient localhost " + port + "S";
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

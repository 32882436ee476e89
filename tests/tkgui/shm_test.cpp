// The Shm channel: its usage texts, the transfer in halves of 4096 bytes,
// and the end of a process whose peer ends.
#include "tkgui/shm_channel.h"
#include "platform/shm_area.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_dir.h"

namespace {

struct ShmInterp : testing::Test {
    Tcl_Interp *interp = nullptr;
    void SetUp() override
    {
        interp = Tcl_CreateInterp();
        shm_init(interp, "test");
    }
    void TearDown() override { Tcl_DeleteInterp(interp); }
    std::string eval(const std::string &script, int expect = TCL_OK)
    {
        EXPECT_EQ(Tcl_Eval(interp, script.c_str()), expect) << script << ": " << Tcl_GetStringResult(interp);
        return Tcl_GetStringResult(interp);
    }
};

}  // namespace

TEST_F(ShmInterp, UsageTexts)
{
    struct Row {
        const char *script, *message;
    } rows[] = {
        {"Shm a c", "usage: Shm ShmName mode access"},
        {"Shm a c d e", "usage: Shm ShmName mode access"},
        {"Shm a xcreate duplex", "Unrecognized mode: xcreate"},
        {"Shm a create qduplex", "Unrecognized mode: qduplex"},
    };
    for (const Row &r : rows)
        EXPECT_EQ(eval(r.script, TCL_ERROR), r.message);
    // Opening a name that does not exist reports the system's reason.
    std::string name = "tvrshmtest" + std::to_string(getpid()) + "none";
    EXPECT_EQ(eval("Shm " + name + " open duplex", TCL_ERROR).rfind("couldn't open \"" + name + "\": ", 0), 0u);
}

TEST_F(ShmInterp, FiveThousandBytesGoAs4096Then904)
{
    std::string name = "tvrshmtest" + std::to_string(getpid());
    eval("set w [Shm " + name + " create duplex]; set r [Shm " + name + " open duplex]");
    eval("fconfigure $w -blocking 0 -translation binary -buffersize 8192;"
         "fconfigure $r -blocking 0 -translation binary");
    eval("puts -nonewline $w [string repeat x 5000]; flush $w");
    // The first half-full: a short read leaves the rest, and the writer
    // keeps the other 904 bytes until the half is empty.
    EXPECT_EQ(eval("string length [read $r 100]"), "100");
    EXPECT_EQ(eval("chan pending output $w"), "904");
    EXPECT_EQ(eval("string length [read $r]"), "3996");
    for (int i = 0; i < 50 && eval("chan pending output $w") != "0"; i++)
        Tcl_DoOneEvent(TCL_ALL_EVENTS | TCL_DONT_WAIT);
    EXPECT_EQ(eval("chan pending output $w"), "0");
    EXPECT_EQ(eval("string length [read $r]"), "904");
    eval("close $w; close $r");
}

// Two peers in processes of their own: the server starts the client and
// ends with the client's exit code when the client ends; a client whose
// server ends leaves with the fixed code.
TEST(ShmPeers, TheSurvivorEndsWithThePeersCode)
{
    tvrtest::TempDir dir{"shmpeer"};
    std::string server = (dir.path / "server.tcl").string(), client = (dir.path / "client.tcl").string();
    std::ofstream(server) << "set l [tvr_MakeRPCServer share {}]\n"
                             "set pid [exec " LINK_PEER " " << client << " [lindex $l 1] $argv &]\n"
                             "shm_peer [lindex $l 0] $pid\n"
                             "after 20000 {exit 99}\n"
                             "vwait forever\n";
    std::ofstream(client) << "set c [tvr_MakeRPCClient share [lindex $argv 0]]\n"
                             "if {[lindex $argv 1] eq {quit}} { after 300 {exit 7} }\n"
                             "after 20000 {exit 98}\n"
                             "vwait forever\n";
    std::string err = (dir.path / "err").string();
    std::string cmd = std::string(LINK_PEER) + " " + server + " quit 2>" + err;
    int status = system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 7);
    std::ifstream in(err);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Trouble with peer processes (7), exiting.\n"), std::string::npos) << text;
}

// A count word that runs past the half is a broken link, never a read
// beyond the mapping.
TEST_F(ShmInterp, ACountPastTheHalfBreaksTheLink)
{
    std::string name = "tvrshmtest" + std::to_string(getpid()) + "bad";
    eval("set w [Shm " + name + " create duplex]; set r [Shm " + name + " open duplex]");
    eval("fconfigure $r -blocking 0 -translation binary");
    FILE *f = fopen(("/dev/shm/" + name).c_str(), "r+b");
    ASSERT_NE(f, nullptr);
    unsigned count = 5000;
    ASSERT_EQ(fwrite(&count, sizeof count, 1, f), 1u);
    fclose(f);
    testing::internal::CaptureStderr();
    std::string message = eval("read $r", TCL_ERROR);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("error reading"), std::string::npos) << message;
    EXPECT_NE(err.find("broken: count 5000\n"), std::string::npos) << err;
    eval("close $w; close $r");
}

static void accept_nothing(ClientData, Tcl_Channel, char *, int) {}

// A killed process leaves its server's area behind; a later process that
// gets the same number makes its server over it instead of failing (the
// kernel would start a shell with no server to connect to).
TEST_F(ShmInterp, AServerIsMadeOverAnAreaLeftByAnEndedProcess)
{
    char name[64];
    snprintf(name, sizeof name, "stale%u", (unsigned)getpid());
    plat_shm_t left = {-1, nullptr, 0};
    int error = 0;
    ASSERT_EQ(plat_shm_create(name, 4096, &left, &error), 0) << error;
    plat_shm_close(&left);
    Tcl_Channel server = shm_make_server(interp, (unsigned)getpid(), "stale", accept_nothing, nullptr, "token");
    ASSERT_NE(server, nullptr) << Tcl_GetStringResult(interp);
    // A second server of the same name in this process is still refused:
    // the area is this process's own and in use.
    EXPECT_EQ(shm_make_server(interp, (unsigned)getpid(), "stale", accept_nothing, nullptr, "token"), nullptr);
    EXPECT_STREQ(Tcl_GetStringResult(interp), "Trouble making server");
    Tcl_Close(interp, server);
}

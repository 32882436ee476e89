// The downloaders against the simulated port and its device model.
#include "dt_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using tvrtest::slurp;
using tvrtest::spit;

namespace {

// What one run of a loader leaves behind. A status of 97 or 98 comes from the child before the
// loader started, and -1 means that it did not exit normally.
struct loadr_run {
    int         status;
    std::string out;
    std::string trace;
};

// A temporary directory that serves as the working directory of the loaders run in it. Several
// runs may share one, each starting without the trace of the run before.
struct loadr_env {
    tvrtest::TempDir tmp{"dt_loadr"};
    // Must stay below tmp: members are initialized in the order of their declaration, and this one
    // reads tmp.
    std::string      dir = tmp.str() + "/";

    // Runs LOADRA ('A') or LOADRB ('B') in the directory; sim holds the
    // simulated port's settings beside the trace, os the system kind.
    loadr_run run(char family, std::vector<std::string> args, const std::string &sim = "",
                  const char *os = nullptr) const
    {
        std::string trace = dir + "trace.txt";
        // A run that stops before it reaches the port might write no trace, and would then be
        // judged by an old one.
        unlink(trace.c_str());
        dttest::child_result c = dttest::in_child([&] {
            // The tests can then name files without a directory, and the messages show them in
            // that short form.
            if (chdir(dir.c_str()) != 0)
                exit(98);
            // For example "TVR_PORT_SIM=trace=<dir>trace.txt,expect=<dir>t.BST", with the caller's
            // settings behind a comma.
            std::string env = "TVR_PORT_SIM=trace=" + trace + (sim.empty() ? "" : "," + sim);
            // putenv keeps the pointer and copies nothing, so env has to live until execv, which
            // it does in this scope.
            putenv(env.data());
            // A value inherited from the shell that started the tests must not reach the loader.
            unsetenv("TVR_PORT_BACKEND");
            if (os)
                setenv("TVR_PORT_OS", os, 1);
            else
                unsetenv("TVR_PORT_OS");
            const char *exe = family == 'A' ? LOADRA_EXE : LOADRB_EXE;
            std::vector<char *> argv{(char *)exe};
            // By reference, because argv stores pointers into these strings. A copy would be gone
            // at the end of each step.
            for (auto &a : args)
                argv.push_back(a.data());
            // execv finds the end of the arguments by this null pointer.
            argv.push_back(nullptr);
            execv(exe, argv.data());
            // Reached only when execv fails. Returning instead would make in_child report status
            // 0, as for a successful run.
            exit(97);
        });
        return {c.status, c.out, slurp(trace)};
    }
};

const char *const DONE = "\n==================================\nDownloading process completed!\n"
                         "==================================\n";

}  // namespace

// Compares the complete output and the complete port trace of each loader, so one additional or
// reordered register write fails the test.
TEST(Loadr, GoldenWriteTraceAndDeviceCheck)
{
    for (char family : {'A', 'B'}) {
        loadr_env e;
        spit(e.dir + "t.BST", "01000000\n");
        loadr_run r = e.run(family, {"t"}, "expect=" + e.dir + "t.BST");
        std::string name = family == 'A' ? "LOADRA" : "LOADRB";
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_EQ(r.out, name + " Version 7.00\nCopyright (C) Brenmar. All rights reserved.\n" + DONE);
        // tolower turns the family into the letter of the file name, as in
        // "loadra_01000000.trace".
        std::string golden = slurp(std::string(TVR_TEST_DATA) + "/loadr" +
                                   (char)tolower(family) + "_01000000.trace");
        EXPECT_EQ(r.trace, golden) << family;
        // The device model adds its own verdict to the trace: the data it decoded matched the
        // expected file.
        EXPECT_NE(r.trace.find(std::string("CHECK ") + family + (family == 'A' ? " 24 8 ok" : " 2 8 ok")),
                  std::string::npos);
    }
}

TEST(Loadr, DataBitOrderOfEachFamily)
{
    // "0" puts 1 on data bit 0; LOADRB sends the characters first to last,
    // LOADRA last to first.
    for (char family : {'A', 'B'}) {
        loadr_env e;
        // Ends in CR LF, unlike the file of the test above, and must be accepted all the same.
        spit(e.dir + "t.BST", "01000000\r\n");
        loadr_run r = e.run(family, {"/i", "t.BST"}, "expect=" + e.dir + "t.BST");
        std::string data;
        // The 6 is the length of "+0 00\n", so the search goes on with the line after it.
        size_t at = r.trace.find("+0 00\n") + 6;  // after the first data write
        // Each match is a write to the data register, and the character four places on is its last
        // digit, which holds data bit 0.
        for (size_t p = r.trace.find("+0 0", at); p != std::string::npos; p = r.trace.find("+0 0", p + 1))
            data += r.trace[p + 4];
        // The characters 01000000 inverted are 10111111, sent in this order by LOADRB and as
        // 11111101 by LOADRA. The last 0 is one more write after the data.
        EXPECT_EQ(data, family == 'B' ? "101111110" : "111111010") << family;
    }
}

TEST(Loadr, RejectingDeviceAndWrongFile)
{
    loadr_env e;
    spit(e.dir + "t.BST", "01000000\n11111111\n");
    // The same two lines in the other order, so the length matches and only the contents differ.
    spit(e.dir + "other.BST", "11111111\n01000000\n");
    const char *u400 = "FATAL ERROR: The part was not correctly configured\n"
                       "             The ERR pin was low at the end of configuration [u400]\n";
    // In the first case the model refuses data that is correct, in the second the data is wrong.
    // The loader must report both alike and leave out the completion text.
    for (const std::string &sim : {"reject,expect=" + e.dir + "t.BST", "expect=" + e.dir + "other.BST"}) {
        loadr_run r = e.run('B', {"t"}, sim);
        EXPECT_EQ(r.status, 1) << sim;
        EXPECT_NE(r.out.find(u400), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("Downloading process completed!"), std::string::npos);
    }
    // The same file through the other family's protocol is refused as well.
    loadr_run r = e.run('A', {"other"}, "expect=" + e.dir + "t.BST");
    EXPECT_EQ(r.status, 1);
}

TEST(Loadr, CommandLineAndPortErrors)
{
    loadr_env e;
    spit(e.dir + "t.BST", "01000000\n");
    const std::string usage = "Usage:  LOADRA [/Options] filename[.BST]\n"
                              "        /p LPTn  : Use parallel port specified (must be LPT1, "
                              "LPT2, or LPT3)\n";
    // A "/p" with nothing behind it is reported as an unrecognized option. "t.bit" has an
    // extension and keeps it, while "none" is looked up as "none.BST".
    struct {
        std::vector<std::string> args;
        std::string sim;
        std::string out;  // expected at the end of the output
    } rows[] = {
        {{"a", "b"}, "", usage},
        {{}, "", usage},
        {{"/p", "COM1", "t"}, "", "\nERROR: Port must be LPT1, LPT2, or LPT3\n"},
        {{"t", "/p"}, "", "\nERROR: Found an unrecognized option \"/p\" [g288]"},
        {{"-x", "t"}, "", "\nERROR: Found an unrecognized option \"-x\" [g288]"},
        {{"t.bit"}, "", "\nERROR: Cannot find file \"t.bit\" [g045]"},
        {{"none"}, "", "\nERROR: Cannot find file \"none.BST\" [g045]"},
        {{"/p", "lpt2", "t"}, "ports=1", "\nERROR: You have specified a port that cannot be found!\n"},
        {{"t"}, "nodriver", "\nERROR: The driver VICHWxx is not found!\n"},
        {{"t"}, "detached", "\nERROR: Specified port is not attached\n"},
    };
    for (auto &r : rows) {
        loadr_run x = e.run('A', r.args, r.sim);
        EXPECT_EQ(x.status, 1) << r.out;
        // Without this the subtraction below could wrap around, and substr would throw.
        ASSERT_GE(x.out.size(), r.out.size());
        EXPECT_EQ(x.out.substr(x.out.size() - r.out.size()), r.out) << x.out;
        EXPECT_EQ(x.trace.find("+0"), std::string::npos) << r.out;  // nothing written
    }
    // Options may also start with '-', and neither the option letter nor the port name depends on
    // case.
    loadr_run x = e.run('A', {"-P", "lpt3", "t"}, "expect=" + e.dir + "t.BST");
    EXPECT_EQ(x.status, 0) << x.out;
    // With position 0, rfind tests whether the trace begins with this text.
    EXPECT_EQ(x.trace.rfind("SELECT LPT3\n", 0), 0u);
}

// The first row has a good line before the bad one, and still nothing is sent: the whole file is
// checked first.
TEST(Loadr, BadBitstreamLinesRefusedBeforeAnyWrite)
{
    struct {
        std::string text;
        int         line;
    } rows[] = {{"01000000\n0100\n", 2}, {"0100000x\n", 1}, {"010000001\n", 1}, {"\n", 1}};
    for (auto &r : rows) {
        loadr_env e;
        spit(e.dir + "t.BST", r.text);
        loadr_run x = e.run('B', {"t"});
        EXPECT_EQ(x.status, 1);
        EXPECT_NE(x.out.find("\nERROR: Line " + std::to_string(r.line) + " of \"t.BST\" does not "
                             "hold 8 bit characters (0 or 1); nothing was sent\n"),
                  std::string::npos)
            << x.out;
        // Empty altogether, without even a SELECT line, so the check also comes before the port is
        // selected.
        EXPECT_EQ(x.trace, "");
    }
}

TEST(Loadr, OlderSystemsUseThePortAddressDevice)
{
    // The same register writes reach the port; only the way to its base
    // address differs: the device is asked for the BIOS word of the port.
    for (char family : {'A', 'B'}) {
        loadr_env e;
        spit(e.dir + "t.BST", "01000000\n");
        loadr_run r = e.run(family, {"t"}, "expect=" + e.dir + "t.BST", "win95");
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_NE(r.out.find(DONE), std::string::npos) << r.out;
        std::string golden = slurp(std::string(TVR_TEST_DATA) + "/loadr" +
                                   (char)tolower(family) + "_01000000.trace");
        // Only the first line of the golden trace, up to and including its newline, is exchanged.
        // All register writes after it must stay the same.
        golden.replace(0, golden.find('\n') + 1, "OPEN \\\\.\\DEVCOM.VXD\nBIOS 0408\n");
        EXPECT_EQ(r.trace, golden) << family;
    }
    loadr_env e;
    spit(e.dir + "t.BST", "01000000\n");
    // The BIOS keeps the port addresses as 16-bit words from 0408 on, so LPT2 is asked for at 040A
    // and LPT3 at 040C. When the driver does not load, the trace stays empty.
    struct {
        std::vector<std::string> args;
        std::string sim;
        std::string out;  // expected at the end of the output
        std::string trace;
    } rows[] = {
        {{"t"}, "novxd", "\nERROR: VxD Refused to Load!\n", ""},
        // A port the BIOS does not know has the base address 0.
        {{"/p", "LPT2", "t"}, "ports=1", "\nERROR: Specified port is not attached\n",
         "OPEN \\\\.\\DEVCOM.VXD\nBIOS 040A\n"},
        {{"/p", "lpt3", "t"}, "detached", "\nERROR: Specified port is not attached\n",
         "OPEN \\\\.\\DEVCOM.VXD\nBIOS 040C\n"},
    };
    for (auto &row : rows) {
        loadr_run x = e.run('B', row.args, row.sim, "win95");
        EXPECT_EQ(x.status, 1) << row.out;
        ASSERT_GE(x.out.size(), row.out.size());
        EXPECT_EQ(x.out.substr(x.out.size() - row.out.size()), row.out) << x.out;
        // Compared as a whole: after the BIOS query no register may be written.
        EXPECT_EQ(x.trace, row.trace);
    }
}

// The start-up queries, examine and quit in the kernel program's
// interpreter over the counter design: scripts/inspection.tcl checks each
// answer; quitting ends the command loop with the code given.
#include "kernel/tarok/kit_design.h"
#include "kernel/tarok/tarok_run.h"

using namespace tarokrun;

namespace {

struct Inspection : testing::Test {
    tvrtest::TempDir dir{"inspection"};

    void SetUp() override
    {
        ASSERT_TRUE(dir.made());
        assemble_counter(dir);
    }
};

TEST_F(Inspection, QueriesExamineAndQuit)
{
    RunSpec run;
    run.args = {"-c", "-do", "echo hi", "work.counter"};
    run.input = "source " TVR_SOURCE_DIR "/tests/kernel/commands/scripts/inspection.tcl\nputs after-quit\n";
    run.watchdog_seconds = 60;
    Result res = run_tarok(dir, run);
    EXPECT_FALSE(res.timed_out);
    EXPECT_EQ(res.code, 3) << res.err << res.out;
    EXPECT_NE(res.transcript.find("failures: \n"), std::string::npos) << res.transcript;
    EXPECT_EQ(res.transcript.find("after-quit"), std::string::npos) << res.transcript;
}

// Without -do the start-up command is the initialisation file's Startup.
TEST_F(Inspection, StartupCommandFromTheInitialisationFile)
{
    tvrtest::spit(dir.path / "sorvan.ini", std::string(KIT_SORVAN_INI) + "[tarok]\nStartup = do startup.do\n");
    RunSpec run;
    run.args = {"-c"};
    run.input = "puts \"<[tvr_GetStartupCmd]> <[TarokArgs]>\"\n";
    Result res = run_tarok(dir, run);
    EXPECT_EQ(res.code, 0) << res.err;
    EXPECT_NE(res.transcript.find("<do startup.do> <-c>\n"), std::string::npos) << res.transcript;
}

}  // namespace

namespace {

// The debug subcommands of tvr_kcmd on the counter design with its clock
// events scheduled: the wheel dumps reach the transcript, dumpaddr reports
// on standard error, and other texts do nothing.
TEST_F(Inspection, KernelDebugSubcommands)
{
    RunSpec run;
    run.args = {"-c"};
    run.input = "LoadDesign work.counter\ntvr_run 12 ns\n"
                "puts \"<[tvr_kcmd dumpevents +3 ns]>\"\n"
                "puts mark1\n"
                "tvr_kcmd dumpevents 15 ns\n"
                "puts mark2\n"
                "tvr_kcmd dumpevents 1 ns\n"
                "tvr_kcmd dumpevents -4 ns\n"
                "puts mark3\n"
                "tvr_kcmd dumpwheel\n"
                "puts mark4\n"
                "tvr_kcmd evstats\n"
                "tvr_kcmd dumplongdelays\n"
                "tvr_kcmd memstats\n"
                "tvr_kcmd dumpaddr 0\n"
                "tvr_kcmd dumpaddr ff\n"
                "puts \"<[tvr_kcmd nosuch words]> <[tvr_kcmd memstatsx]> <[tvr_kcmd profverbose]>\"\n"
                "puts done\n";
    Result res = run_tarok(dir, run);
    EXPECT_EQ(res.code, 0) << res.err;
    EXPECT_NE(res.err.find("address 0 not found\naddress ff not found\n"), std::string::npos) << res.err;
    const std::string &t = res.transcript;
    size_t m1 = t.find("mark1\n"), m2 = t.find("mark2\n"), m3 = t.find("mark3\n"), m4 = t.find("mark4\n");
    ASSERT_NE(m1, std::string::npos) << t;
    ASSERT_NE(m4, std::string::npos) << t;
    EXPECT_NE(t.find("<>"), std::string::npos) << t;
    // The slot of 15 ns holds the clock's next event; a time before now and
    // a negative time print nothing.
    EXPECT_GT(m2 - m1, 6u) << t;
    EXPECT_EQ(m3 - m2, 6u) << t;
    EXPECT_GT(m4 - m3, 6u) << t;
    EXPECT_NE(t.find("<> <> <>\ndone\n"), std::string::npos) << t;
}

}  // namespace

namespace {

// The shell's queries over the link, as the shell sends them, over TCP
// and over shared memory: the time, the settings and an object scan (the
// scans over a loaded design are in scripts/inspection.tcl).
TEST_F(Inspection, QueriesThroughTheLink)
{
    for (bool shm : {false, true}) {
        SCOPED_TRACE(shm ? "shared memory" : "sockets");
        RunSpec run;
        run.args = {"work.counter"};
        if (shm)
            run.unset.push_back("TVR_IPC_TYPE");
        run.env["STANDIN_SCRIPT"] =
            "proc TarokKernelReady {args} { note TarokKernelReady {*}$args; after 100 tryprobe }\n"
            "proc tryprobe {} { if {[catch probe m]} { note probe-error $m } }\n"
            "proc probe {} {\n"
            "  if {![info exists ::tarokPriv(cmdChannel)]} { after 50 tryprobe; return }\n"
            "  set ::chan $::tarokPriv(cmdChannel)\n"
            "  note now=[tvr_RPC $::chan GetNow]\n"
            "  tvr_RPC $::chan SetRadix hex\n"
            "  note radix=[tvr_RPC $::chan GetRadix]\n"
            "  note limit=[catch {tvr_RPC $::chan SetIterationLimit abc} m]\n"
            "  note iteration=[tvr_RPC $::chan GetIterationLimit]\n"
            "  note scan=[catch {tvr_RPC $::chan ScanObjStart C0 c*} m]$m\n"
            "  note width=[tvr_RPC $::chan EstimateScanObjWidth]\n"
            "  tvr_RDO $::chan set ::asked 1\n"
            "}\n";
        // The kernel's own input waits, serving the link, until the shell
        // has asked its questions.
        run.input = "vwait ::asked\n";
        run.watchdog_seconds = 20;
        Result res = run_tarok(dir, run);
        EXPECT_FALSE(res.timed_out);
        // The values as the shell's notes write them (a word with blanks in
        // braces).
        for (const char *text : {"got {now=0 0 0}\n", "got radix=hexadecimal\n", "got limit=1\n",
                                 "got iteration=100\n", "got {scan=1Bad context specified!}\n", "got width=0\n"})
            EXPECT_NE(res.record.find(text), std::string::npos) << text << "\n" << res.record << res.err;
    }
}

}  // namespace

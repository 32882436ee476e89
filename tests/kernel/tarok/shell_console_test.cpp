// The kernel program with the real shell in console mode and its start
// script: "tarok -c -do run.do" with standard input not a terminal, over
// both link kinds. The shell loads the counter design named on the command
// line, runs run.do through its macro engine (a 100 ns run, an examine of
// the count, quit -f) and copies the kernel's transcript to standard
// output. The count equals GHDL's at 100 ns (count_100ns.txt, made by
// tests/regress/ghdl_value.sh) and the reports equal GHDL's (gold.txt).
#include "kit_design.h"
#include "tarok_run.h"

#include <arpa/inet.h>
#include <cstring>
#include <netinet/in.h>
#include <set>
#include <sstream>
#include <sys/socket.h>
#include <unistd.h>

#include "tkgui/shm_channel.h"

using namespace tarokrun;

namespace {

std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

struct ShellConsole : testing::TestWithParam<const char *> {
    tvrtest::TempDir dir{"shellconsole"};

    void SetUp() override
    {
        ASSERT_TRUE(dir.made());
        assemble_counter(dir);
    }

    RunSpec console_run(const std::string &macro, std::vector<std::string> args, std::string input = "")
    {
        tvrtest::spit(dir.path / "run.do", macro);
        RunSpec run;
        run.args = std::move(args);
        run.input = std::move(input);
        run.env["DEBUG_PALWIN_EXE"] = PALWIN_EXE;
        run.env["TAVREL_TCL"] = TVR_BUILD_TCL;
        run.env["TVR_IPC_TYPE"] = GetParam();
        run.watchdog_seconds = 60;
        return run;
    }

    Result run_console(const std::string &macro, std::vector<std::string> args, std::string input = "")
    {
        return run_tarok(dir, console_run(macro, std::move(args), std::move(input)));
    }
};

TEST_P(ShellConsole, RunsTheStartupMacroAndShowsTheTranscriptAndTheCount)
{
    // As from a command line: no STDOUT, so the kernel's transcript is a
    // temporary file, which is gone at the end. Options and their values
    // among the words are no design units.
    RunSpec run = console_run("run 100 ns\nexamine /counter/count\ntranscript quietly\nexamine /counter/count\nquit -f\n",
                              {"-c", "-lib", "work", "-do", "run.do", "+nowarnTFMPC", "work.counter"});
    std::filesystem::path tmp = dir.path / "tmp";
    std::filesystem::create_directory(tmp);
    run.unset.push_back("STDOUT");
    run.env["TMPDIR"] = tmp.string();
    Result res = run_tarok(dir, run);
    EXPECT_FALSE(res.timed_out);
    EXPECT_EQ(res.code, 0) << res.err << res.out;
    EXPECT_TRUE(std::filesystem::is_empty(tmp)) << res.out;

    std::string count = tvrtest::slurp(TVR_SOURCE_DIR "/tests/regress/counter/count_100ns.txt");
    ASSERT_FALSE(count.empty());
    count.pop_back();
    // The reports of the run, then the count once (a quiet macro shows no
    // results), the kernel's last lines after.
    std::string gold = tvrtest::slurp(TVR_SOURCE_DIR "/tests/regress/counter/gold.txt");
    tvrtest::spit(dir.path / "out.txt", res.out);
    EXPECT_EQ(normalised_reports((dir.path / "out.txt").string()), gold) << res.out;
    std::vector<std::string> lines = lines_of(res.out);
    size_t last_report = 0, count_line = 0, counts = 0;
    for (size_t i = 0; i < lines.size(); i++) {
        if (lines[i].rfind("** Note: count=", 0) == 0)
            last_report = i;
        if (lines[i] == count)
            count_line = i, counts++;
    }
    EXPECT_GT(count_line, last_report) << res.out;
    EXPECT_EQ(counts, 1u) << res.out;
    EXPECT_NE(res.out.find("# Loading "), std::string::npos) << res.out;
    EXPECT_EQ(res.out.find("ERROR"), std::string::npos) << res.out;
    EXPECT_EQ(res.err, "") << res.out;
}

// A design that cannot be loaded, a macro command that fails, a start-up
// macro that cannot be opened: each is shown on standard output, and the
// kernel still ends normally, with the code that quit gives, 2 when the
// design did not load, else 1 for the start-up macro that failed. The standard
// input is the shell's: the kernel runs nothing of it.
TEST_P(ShellConsole, ShowsErrorsAndStillQuits)
{
    struct Case {
        const char *macro;
        std::vector<std::string> args;
        int code;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"nosuchcommand\nquit -f\n",
         {"-c", "-do", "run.do", "work.nosuchunit"},
         2,
         {"Error loading design", "ERROR: invalid command name \"nosuchcommand\"", "Error in macro ./run.do line 1"}},
        {"", {"-c", "-do", "do nosuch.do", "work.counter"}, 1, {"# Cannot open macro file: nosuch.do\n"}},
        {"onerror {quit -f -code 3}\nexamine /counter/nothing\nquit -f\n",
         {"-c", "-do", "run.do", "work.counter"},
         3,
         {"ERROR: No objects found matching nothing.\nItem '/counter/nothing' not found\n", "Executing ONERROR command at macro ./run.do line 2\n"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args[2] + ": " + c.macro);
        Result res = run_console(c.macro, c.args, "puts kernel-read-this\n");
        EXPECT_FALSE(res.timed_out);
        EXPECT_EQ(res.code, c.code) << res.err << res.out;
        EXPECT_EQ(res.out.find("kernel-read-this"), std::string::npos) << res.out;
        for (const std::string &text : c.shown)
            EXPECT_NE(res.out.find(text), std::string::npos) << text << "\n" << res.out;
        EXPECT_EQ(res.err.find("Trouble"), std::string::npos) << res.err;
    }
}

// A transcript that outgrows its limit is started anew by the kernel
// between tvr_CloseTransFile and tvr_ReopenTransFile: standard output still
// shows every report once, in order.
TEST_P(ShellConsole, KeepsEveryLineAcrossTranscriptPurges)
{
    // Long library names make the loading lines long enough for a 200 ns
    // run to pass the limit of 1 KiB.
    std::string longer(120, 'l');
    std::filesystem::create_directory_symlink(dir.path / "lib", dir.path / longer);
    tvrtest::spit(dir.path / "sorvan.ini", "[library]\nstd = " + longer + "/std\nwork = " + longer + "/work\n");
    RunSpec run = console_run("run 200 ns\nquit -f\n", {"-c", "-do", "run.do", "work.counter"});
    run.env["TVR_TF_LIMIT"] = "1";
    Result res = run_tarok(dir, run);
    EXPECT_FALSE(res.timed_out);
    EXPECT_EQ(res.code, 0) << res.err << res.out;
    std::string expected;
    for (int i = 1; i <= 20; i++)
        expected += "** Note: count=" + std::to_string(i) + "\n";
    std::string reports;
    for (const std::string &line : lines_of(res.out))
        if (line.rfind("** Note: ", 0) == 0)
            reports += line + "\n";
    EXPECT_EQ(reports, expected) << res.out;
    // The limit was passed: the kernel's file holds only the last part.
    EXPECT_LT(res.transcript.size(), 1024u) << res.transcript;
}

// The console forms of the kernel's inspection commands in a macro: find,
// describe, change, environment and env, tb, where and restart -f, which
// takes the design back to time 0 (20 ns later the count is 2) and the
// macro on behind it.
TEST_P(ShellConsole, InspectionCommandsInAMacro)
{
    Result res = run_console("run 30 ns\n"
                             "puts find=[find -r c*]\n"
                             "puts describe=[string trim [describe /counter/count]]\n"
                             "puts change=[catch {change /counter/count 5} m]$m\n"
                             "puts env=[env]\n"
                             "puts environment=[environment /counter]\n"
                             "puts where=[regexp {Current directory is} [where]]\n"
                             "puts tb=[catch tb m]\n"
                             "restart -f\n"
                             "run 20 ns\n"
                             "examine /counter/count\n"
                             "quit -f\n",
                             {"-c", "-do", "run.do", "work.counter"});
    EXPECT_FALSE(res.timed_out);
    EXPECT_EQ(res.code, 0) << res.err << res.out;
    for (const char *text : {"find=/counter/clk /counter/count\n", "describe=Scalar (-2147483648 to 2147483647)\n",
                             "change=1Use force command to change signals.\n", "env=/counter\n",
                             "environment=/counter\n", "where=1\n", "\n2\n"})
        EXPECT_NE(res.out.find(text), std::string::npos) << text << "\n" << res.out;
}

// The TCP port pid listens on, once it does (bounded wait); 0 if never.
int listening_port(int pid)
{
    for (int round = 0; round < 2000; round++) {
        std::set<std::string> sockets;
        std::error_code ec;
        std::string fds = "/proc/" + std::to_string(pid) + "/fd";
        for (auto it = std::filesystem::directory_iterator(fds, ec);
             !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
            std::string target = std::filesystem::read_symlink(it->path(), ec).string();
            if (!ec && target.rfind("socket:[", 0) == 0)
                sockets.insert(target.substr(8, target.size() - 9));
        }
        std::vector<std::string> rows = lines_of(tvrtest::slurp("/proc/" + std::to_string(pid) + "/net/tcp"));
        for (size_t i = 1; i < rows.size(); i++) {
            std::istringstream words(rows[i]);
            std::vector<std::string> w;
            for (std::string x; words >> x;)
                w.push_back(x);
            if (w.size() > 9 && w[3] == "0A" && sockets.count(w[9]))
                return (int)std::stoul(w[1].substr(w[1].find(':') + 1), nullptr, 16);
        }
        usleep(1000);
    }
    return 0;
}

// A local program connects to the kernel's link as soon as it can, shows
// no token and hangs up two seconds later (over Shm: writes a wrong accept
// line and a part of one into the kernel's server mapping). The run goes
// on as if it had not been there (both runs, the count between them) and
// ends with the macro's quit.
TEST_P(ShellConsole, AStrayClientLeavesTheRunAlone)
{
    // The macro outlasts the stray, so the kernel sees it go.
    RunSpec run = console_run("run 100 ns\nexamine /counter/count\nafter 3000\nrun 100 ns\nquit -f\n",
                              {"-c", "-do", "run.do", "work.counter"});
    std::string notes;
    bool shared = strcmp(GetParam(), "sharedmem") == 0;
    run.while_running = [&](int pid) {
        if (!shared) {
            int port = listening_port(pid);
            int fd = port ? socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0) : -1;
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_port = htons((uint16_t)port);
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (fd < 0 || connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0)
                notes += "no connection ";
            usleep(2000000);
            if (fd >= 0)
                close(fd);
            return;
        }
        Tcl_Interp *interp = Tcl_CreateInterp();
        shm_init(interp, "stray");
        Tcl_SetVar(interp, "bytes", "client1-0 00000000000000000000000000000000\nclient1-1 01", TCL_GLOBAL_ONLY);
        std::string open = "set s [Shm share" + std::to_string(pid) + " open duplex]";
        int opened = TCL_ERROR;
        for (int i = 0; i < 2000 && (opened = Tcl_Eval(interp, open.c_str())) != TCL_OK; i++)
            usleep(1000);
        if (opened != TCL_OK ||
            Tcl_Eval(interp, "fconfigure $s -translation binary -blocking 0; puts -nonewline $s $bytes; flush $s") !=
                TCL_OK)
            notes += std::string("stray: ") + Tcl_GetStringResult(interp);
        for (int i = 0; i < 200; i++) {
            while (Tcl_DoOneEvent(TCL_ALL_EVENTS | TCL_DONT_WAIT)) {
            }
            usleep(10000);
        }
        Tcl_DeleteInterp(interp);
    };
    Result res = run_tarok(dir, run);
    EXPECT_EQ(notes, "");
    EXPECT_FALSE(res.timed_out);
    EXPECT_EQ(res.code, 0) << res.err << res.out;
    EXPECT_EQ(res.err.find("Trouble"), std::string::npos) << res.err;
    std::string count = tvrtest::slurp(TVR_SOURCE_DIR "/tests/regress/counter/count_100ns.txt");
    ASSERT_FALSE(count.empty());
    count.pop_back();
    EXPECT_NE(res.out.find(count + "\n"), std::string::npos) << res.out;
    EXPECT_NE(res.out.find("** Note: count=20\n"), std::string::npos) << res.out;
}

INSTANTIATE_TEST_SUITE_P(Links, ShellConsole, testing::Values("sockets", "sharedmem"));

}  // namespace

// The kernel program end to end: the argument vector and modes it gives the
// shell, the link's handshake and quit exchange, the exits and their codes,
// the transcript limit, the assertion file, and the Tcl start-up.
#include "support/loopback_client.h"
#include "tarok_run.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <thread>

#include "kernel/tarok/kernel_main.h"
#include "tkgui/shm_channel.h"
#include "tkgui/tclrpc.h"
#include "kernel/commands/kernel_interp.h"
#include "kernel/commands/fe_link.h"
#include "kernel/commands/run_control.h"
#include "kernel/core/assert_msg.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/temp_heap.h"
#include "kernel/load/libmap/ini_file.h"
#include "kernel/load/startup/options.h"
#include "kernel/util/callback_lists.h"
#include "kernel/util/kernel_utility.h"
#include "kernel/vhdl/user_file.h"
#include "shared/numeric/numeric_std.h"
#include "shared/text/time_values.h"

using namespace tarokrun;

namespace {

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// The shell's words after its executable, the port replaced by "PORT";
// the record's later "got ..." lines are left out.
std::vector<std::string> shell_words(const std::string &record)
{
    std::vector<std::string> all = lines(record), out;
    for (size_t i = 1; i < all.size(); i++) {
        if (all[i].rfind("got ", 0) == 0)
            break;
        out.push_back(i > 1 && all[i - 1] == "-port" ? "PORT" : all[i]);
    }
    return out;
}

bool has(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

struct TarokTest : testing::Test {
    tvrtest::TempDir dir{"tarok"};
};

using V = std::vector<std::string>;
const char *const SCRIPT = "/opt/t/tarok/tarok.op_";

}  // namespace

TEST_F(TarokTest, ShellArgumentsAndModes)
{
    // terminal: standard input is a pty, and the command loop prompts there.
    struct Row {
        V args;
        bool terminal;
        V shell;
    } rows[] = {
        {{}, false, {SCRIPT, "-port", "PORT"}},
        {{}, true, {SCRIPT, "-port", "PORT"}},
        {{"-c"}, false, {SCRIPT, "-port", "PORT", "-c"}},
        {{"-c"}, true, {SCRIPT, "-port", "PORT", "-c"}},
        {{"-c", "-i"}, false, {SCRIPT, "-port", "PORT", "-i", "-c"}},
        {{"-gui", "-installcolormap"}, false, {SCRIPT, "-colormap", "new", "-gui", "-port", "PORT"}},
        {{"-title", "%n%s%x", "-l", "log.txt"}, false, {SCRIPT, "-port", "PORT", "-l", "log.txt", "-title", "%n%s%x"}},
        {{"-cosim"}, false, {SCRIPT, "-port", "PORT", "-i", "-close_stdin"}},
        {{"-slave", "-c"}, false, {SCRIPT, "-port", "PORT", "-c", "-slave_mode", "-close_stdin"}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::PrintToString(r.args) + (r.terminal ? " on a terminal" : ""));
        RunSpec run;
        run.args = r.args;
        run.terminal = r.terminal;
        // On a terminal the loop runs until told to quit.
        run.input = r.terminal ? "set x 4\nquit\n" : "";
        run.env["TAVREL_TCL"] = "/opt/t";
        Result res = run_tarok(dir, run);
        EXPECT_FALSE(res.timed_out);
        EXPECT_EQ(res.code, 0) << res.err;
        EXPECT_EQ(shell_words(res.record), r.shell);
        EXPECT_TRUE(has(res.record, "got TarokKernelReady {coldRestore 0 coSimulation "));
        EXPECT_TRUE(has(res.record, "got cmdChannel")) << res.record;
        // The quit exchange ran and the link closed.
        EXPECT_TRUE(has(res.record, "got tarokQuit")) << res.record;
        if (r.terminal)
            EXPECT_TRUE(has(res.transcript, "% 4\n% ")) << res.transcript;
        else
            EXPECT_FALSE(has(res.transcript, "% ")) << res.transcript;
    }
}

TEST_F(TarokTest, SharedMemoryLink)
{
    // Shared memory is the default link; only "sockets" chooses TCP.
    for (const char *kind : {"", "other", "sharedmem"}) {
        SCOPED_TRACE(kind);
        RunSpec run;
        if (*kind)
            run.env["TVR_IPC_TYPE"] = kind;
        else
            run.unset.push_back("TVR_IPC_TYPE");
        Result res = run_tarok(dir, run);
        EXPECT_FALSE(res.timed_out);
        EXPECT_EQ(res.code, 0) << res.err;
        V words = shell_words(res.record);
        ASSERT_EQ(words.size(), 3u) << res.record;
        EXPECT_EQ(words[1], "-pipe");
        EXPECT_EQ(words[2].rfind("share", 0), 0u) << res.record;
        EXPECT_TRUE(has(res.record, "got TarokKernelReady {coldRestore 0 coSimulation 0}")) << res.record;
        // The shell opened the second connection the kernel asked for.
        EXPECT_TRUE(has(res.record, "got cmdChannel")) << res.record;
        EXPECT_TRUE(has(res.record, "got tarokQuit")) << res.record;
        EXPECT_FALSE(has(res.out, "TCL_ERROR")) << res.out;
    }
}

// Over Shm a shell that ends as soon as it has answered the kernel's
// close, or while the kernel waits for that answer, is no trouble: the
// kernel ends with its own code and says nothing of its peer.
TEST_F(TarokTest, ShellEndingAtTheCloseOverShm)
{
    struct {
        const char *name;
        const char *script;   // the shell's, when tarokQuit is set
        bool answers;
    } cases[] = {
        {"ends after its answer", "trace add variable tarokQuit write {apply {args {after 0 {exit 0}}}}", true},
        {"ends with a code after its answer", "trace add variable tarokQuit write {apply {args {after 0 {exit 5}}}}",
         true},
        {"ends without answering", "trace remove variable tarokQuit write quit_seen\n"
                                   "trace add variable tarokQuit write {apply {args {exit 0}}}",
         false},
        {"ends with a code without answering", "trace remove variable tarokQuit write quit_seen\n"
                                               "trace add variable tarokQuit write {apply {args {exit 5}}}",
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RunSpec run;
        run.unset.push_back("TVR_IPC_TYPE");
        run.env["STANDIN_SCRIPT"] = c.script;
        Result res = run_tarok(dir, run);
        EXPECT_FALSE(res.timed_out);
        EXPECT_EQ(res.code, 0) << res.err;
        EXPECT_FALSE(has(res.err, "Trouble with peer processes")) << res.err;
        EXPECT_EQ(has(res.record, "got tarokQuit"), c.answers) << res.record;
    }
}

namespace {

// The word after option in the stand-in's record of its arguments, once
// the record has it (bounded wait).
std::string shell_option(const std::string &record, const char *option)
{
    for (int i = 0; i < 500; i++) {
        std::vector<std::string> all = lines(tvrtest::slurp(record));
        for (size_t k = 0; k + 1 < all.size(); k++)
            if (all[k] == option)
                return all[k + 1];
        usleep(10000);
    }
    return "";
}

// Strays of the TCP link, while the shell has only its first connection:
// one without a token that hangs up after a second, one with a wrong
// token, one that sends nothing, then 300 idle ones. The kernel closes
// each and holds no more than a few descriptors for them.
void tcp_strays(int kernel, int port, std::string *notes)
{
    int before = tvrtest::open_descriptors(kernel);
    int quiet = tvrtest::loopback_connect(port), wrong = tvrtest::loopback_connect(port), silent = tvrtest::loopback_connect(port);
    if (quiet < 0 || wrong < 0 || silent < 0) {
        *notes += "no connection ";
        return;
    }
    std::string token(32, '0');
    token += "\n";
    if (send(wrong, token.data(), token.size(), 0) != (ssize_t)token.size())
        *notes += "send failed ";
    usleep(1000000);
    close(quiet);
    std::vector<int> idle;
    for (int i = 0; i < 300; i++)
        idle.push_back(tvrtest::loopback_connect(port));
    usleep(500000);
    int held = tvrtest::open_descriptors(kernel) - before;
    if (held > RPC_MAX_UNPROVEN + 1)
        *notes += "kernel holds " + std::to_string(held) + " descriptors ";
    // The silent one and the last idle ones are closed when their time
    // is over.
    for (int i = 0; i < 800 && !(tvrtest::closed_by_peer(silent) && tvrtest::closed_by_peer(idle.back())); i++)
        usleep(10000);
    int left = 0;
    for (int fd : idle) {
        left += !tvrtest::closed_by_peer(fd);
        close(fd);
    }
    if (left)
        *notes += std::to_string(left) + " idle left open ";
    if (!tvrtest::closed_by_peer(wrong) || !tvrtest::closed_by_peer(silent))
        *notes += "stray left open ";
    close(wrong);
    close(silent);
}

// Strays of the Shm link: transfers with a wrong token, a line without
// one and a part of a line, written into the kernel's server mapping.
void shm_strays(const std::string &server, std::string *notes)
{
    Tcl_Interp *interp = Tcl_CreateInterp();
    shm_init(interp, "stray");
    const char *const lines[] = {"client1-0 00000000000000000000000000000000\n", "client1-1\n", "client1-2 0123"};
    for (const char *line : lines) {
        Tcl_SetVar(interp, "line", line, TCL_GLOBAL_ONLY);
        std::string script = "set s [Shm " + server + " open duplex]\n"
                             "fconfigure $s -translation binary -blocking 0\n"
                             "puts -nonewline $s $line; flush $s";
        if (Tcl_Eval(interp, script.c_str()) != TCL_OK) {
            *notes += std::string("stray: ") + Tcl_GetStringResult(interp) + " ";
            break;
        }
        for (int i = 0; i < 200; i++) {
            while (Tcl_DoOneEvent(TCL_ALL_EVENTS | TCL_DONT_WAIT)) {
            }
            Tcl_Eval(interp, "chan pending output $s");
            if (atoi(Tcl_GetStringResult(interp)) == 0)
                break;
            usleep(5000);
        }
        usleep(200000);
        Tcl_Eval(interp, "close $s");
    }
    Tcl_DeleteInterp(interp);
}

}  // namespace

// Local programs that connect to the kernel's link without its token, in
// the window where the shell has made only its first connection (the
// stand-in holds the handshake until they are done): the kernel goes on,
// the shell makes its second connection and the session ends with the
// quit exchange and code 0, over both links.
TEST_F(TarokTest, StraysWithoutTheTokenLeaveTheSessionAlone)
{
    std::string done = (dir.path / "strays_done").string();
    std::string record = (dir.path / "record.txt").string();
    for (const char *kind : {"sockets", "sharedmem"}) {
        SCOPED_TRACE(kind);
        std::filesystem::remove(done);
        RunSpec run;
        run.env["TVR_IPC_TYPE"] = kind;
        run.env["STRAYS_DONE"] = done;
        run.env["STANDIN_SCRIPT"] = "rename TarokKernelReady ready_noted\n"
                                    "proc TarokKernelReady {args} {\n"
                                    "    ready_noted {*}$args\n"
                                    "    while {![file exists $::env(STRAYS_DONE)]} {\n"
                                    "        after 20 {set ::tick 1}; vwait ::tick\n"
                                    "    }\n"
                                    "}";
        run.watchdog_seconds = 40;
        std::string notes;
        bool shared = strcmp(kind, "sharedmem") == 0;
        run.while_running = [&](int pid) {
            if (shared) {
                std::string server = shell_option(record, "-pipe");
                if (server.empty())
                    notes += "no -pipe ";
                else
                    shm_strays(server, &notes);
            } else {
                std::string port = shell_option(record, "-port");
                if (port.empty())
                    notes += "no -port ";
                else
                    tcp_strays(pid, atoi(port.c_str()), &notes);
            }
            tvrtest::spit(done, "");
        };
        Result res = run_tarok(dir, run);
        EXPECT_EQ(notes, "");
        EXPECT_FALSE(res.timed_out);
        EXPECT_EQ(res.code, 0) << res.err;
        EXPECT_FALSE(has(res.err, "Trouble with U/I")) << res.err;
        EXPECT_TRUE(has(res.record, "got cmdChannel")) << res.record;
        EXPECT_TRUE(has(res.record, "got tarokQuit")) << res.record;
        if (shared) {
            EXPECT_TRUE(has(res.err, "SHM(tarok): refused client request\n")) << res.err;
        } else {
            EXPECT_TRUE(has(res.err, "closed before its token")) << res.err;
            EXPECT_TRUE(has(res.err, "refused: bad token")) << res.err;
            EXPECT_TRUE(has(res.err, "closed: no token within 5000 ms")) << res.err;
            EXPECT_TRUE(has(res.err, "closed: too many connections without a token")) << res.err;
        }
    }
}

// The shell closes its second connection and stays: the kernel takes the
// link as broken and exits with 18. It closes the first connection too,
// so a shell that ends with it is waited for; one that does not end is
// waited for only a bounded time.
TEST_F(TarokTest, ExitOfABrokenLinkWaitsForALiveShellOnlySoLong)
{
    const char *const drop_second =
        "trace add variable tarokPriv write {apply {{n i op} {\n"
        "    if {$i eq {cmdChannel}} { after 100 {close $::tarokPriv(cmdChannel)} }\n"
        "}}}\n";
    struct {
        const char *name;
        std::string script;
        long least_ms, most_ms;
    } cases[] = {
        {"ends with its first connection", drop_second, 0, 4000},
        {"stays after both", std::string(drop_second) + "proc closed {} {}", 4500, 12000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RunSpec run;
        run.env["STANDIN_SCRIPT"] = c.script;
        run.input = "vwait forever\n";
        auto start = std::chrono::steady_clock::now();
        Result res = run_tarok(dir, run);
        long ms = (long)std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                      .count();
        EXPECT_FALSE(res.timed_out);
        EXPECT_EQ(res.code, 18) << res.err;
        EXPECT_TRUE(has(res.err, "Trouble with U/I.  tarok is exiting with code 18\n")) << res.err;
        EXPECT_GE(ms, c.least_ms);
        EXPECT_LE(ms, c.most_ms);
    }
}

TEST_F(TarokTest, ShellExecutableFallbacks)
{
    namespace fs = std::filesystem;
    fs::create_directories(dir.path / "exe");
    fs::create_directories(dir.path / "root");
    fs::create_symlink(STANDIN_SHELL, dir.path / "exe" / "palwin");
    fs::create_symlink(STANDIN_SHELL, dir.path / "root" / "palwin");
    RunSpec a;
    a.unset.push_back("DEBUG_PALWIN_EXE");
    a.env["TAVREL_EXE"] = (dir.path / "exe").string();
    Result res = run_tarok(dir, a);
    EXPECT_EQ(res.code, 0) << res.err;
    EXPECT_EQ(lines(res.record).at(0), (dir.path / "exe" / "palwin").string());

    RunSpec b;
    b.unset.push_back("DEBUG_PALWIN_EXE");
    b.env["TAVREL_OVERRIDE"] = (dir.path / "root").string();
    res = run_tarok(dir, b);
    EXPECT_EQ(res.code, 0) << res.err;
    EXPECT_EQ(lines(res.record).at(0), (dir.path / "root" / "palwin").string());
}

TEST_F(TarokTest, ShellThatEndsOrNeverConnects)
{
    RunSpec a;
    a.env["STANDIN_MODE"] = "exit";
    Result res = run_tarok(dir, a);
    EXPECT_EQ(res.code, 18);
    EXPECT_TRUE(has(res.err, "tarok is exiting with code 18\n"));

    RunSpec c;
    c.env["DEBUG_PALWIN_EXE"] = (dir.path / "no-such-shell").string();
    res = run_tarok(dir, c);
    EXPECT_EQ(res.code, ENOENT);
    EXPECT_TRUE(has(res.err, "start_front_end: CreateProcess error: 2\nstart_front_end: cannot start the shell " +
                                 (dir.path / "no-such-shell").string() + ": No such file or directory\n"))
        << res.err;
    // A folder where the program should be: the system refuses to run it.
    c.env["DEBUG_PALWIN_EXE"] = dir.path.string();
    res = run_tarok(dir, c);
    EXPECT_EQ(res.code, EACCES);
    EXPECT_TRUE(has(res.err, "start_front_end: CreateProcess error: 13\nstart_front_end: cannot start the shell " +
                                 dir.path.string() + ": Permission denied\n"))
        << res.err;

    RunSpec b;
    b.env["STANDIN_MODE"] = "never";
    b.watchdog_seconds = 2;
    res = run_tarok(dir, b);
    EXPECT_TRUE(res.timed_out);
}

TEST_F(TarokTest, HelpVersionAndArgumentErrors)
{
    tvrtest::spit(dir.path / "self.f", "-f self.f");
    struct Row {
        V args;
        int code;
        const char *out_start;
    } rows[] = {
        {{"-help"}, 3, "Usage: tarok [options] [[<library>.]<primary>[(<secondary>)]]...\n   -help "},
        {{"-version"}, 1, "Tavrel Sorvan tarok 5.4e Simulator 2000.11 Oct 27 2000\n"},
        {{"-f", "self.f"}, 1, "Error: -f file self.f includes itselfUsage: tarok"},
        {{"-%n%s"}, 1, "TAROK: unknown option: -%n%s\nUsage: tarok"},
        {{"-mallocblocksize", "100"}, 1, "Error: mallocblocksize arg must be from 128 to 8192\n"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::PrintToString(r.args));
        RunSpec run;
        run.args = r.args;
        Result res = run_tarok(dir, run);
        EXPECT_EQ(res.code, r.code);
        EXPECT_EQ(res.out.substr(0, strlen(r.out_start)), r.out_start);
        EXPECT_EQ(res.record, "");   // no shell was started
    }
}

TEST_F(TarokTest, InterruptsDuringABlockingCommand)
{
    for (int count : {4, 5}) {
        SCOPED_TRACE(count);
        RunSpec run;
        run.args = {"-c"};
        run.input = "after 1500\nquit\n";
        run.while_running = [count](int pid) {
            usleep(700000);
            for (int i = 0; i < count; i++) {
                kill(pid, SIGINT);
                usleep(20000);
            }
        };
        Result res = run_tarok(dir, run);
        EXPECT_FALSE(res.timed_out);
        if (count == 5) {
            EXPECT_EQ(res.code, 2);
            EXPECT_TRUE(has(res.err, "tarok is exiting with code 2\n")) << res.err;
        } else {
            EXPECT_EQ(res.code, 0) << res.err;
        }
    }
}

TEST_F(TarokTest, FaultsAndUnwritableTranscript)
{
    RunSpec segv;
    segv.input = "after 3000\n";
    segv.while_running = [](int pid) {
        usleep(700000);
        kill(pid, SIGSEGV);
    };
    Result res = run_tarok(dir, segv);
    EXPECT_EQ(res.code, 11);
    EXPECT_TRUE(has(res.err, "Internal error: bad pointer access... Closing tarok.\n"
                             "tarok is exiting with code 11\n")) << res.err;

    segv.env["DUMPCORE"] = "1";
    res = run_tarok(dir, segv);
    // The system's action ends the process (the sanitizer build's runtime
    // takes the signal itself); the kernel's exit is not run.
    EXPECT_NE(res.code, 0);
    EXPECT_NE(res.code, 11);
    EXPECT_FALSE(has(res.err, "exiting"));

    RunSpec bad;
    bad.env["STDOUT"] = (dir.path / "missing" / "out.txt").string();
    res = run_tarok(dir, bad);
    EXPECT_EQ(res.code, 42);
    EXPECT_TRUE(has(res.err, "Can't open stdout file " + bad.env["STDOUT"] + "\ntarok: ")) << res.err;
}

TEST_F(TarokTest, CosimulationHandshake)
{
    // With a design named, the kernel waits for the shell's start-load and
    // load-complete messages; no load has run, so the load status (-1000)
    // is in the result.
    RunSpec run;
    run.args = {"-cosim", "top"};
    run.env["STANDIN_SCRIPT"] = "proc TarokKernelReady {args} { note TarokKernelReady {*}$args; "
                                "tvr_RDO $::chan tvr_StartLoadMsg; tvr_RDO $::chan tvr_LoadCompleteMsg }";
    Result res = run_tarok(dir, run);
    EXPECT_FALSE(res.timed_out);
    EXPECT_EQ(res.code, -1000 & 0xff) << res.err;
    EXPECT_TRUE(has(res.record, "got TarokKernelReady {coldRestore 0 coSimulation 1}\n")) << res.record;

    // Without the messages the kernel keeps waiting.
    run.env.erase("STANDIN_SCRIPT");
    run.watchdog_seconds = 2;
    res = run_tarok(dir, run);
    EXPECT_TRUE(res.timed_out);
}

TEST_F(TarokTest, CloseStdinEndsTheCommandLoop)
{
    RunSpec run;
    run.args = {"-close_stdin"};
    run.input = "set marker 1234\n";
    Result res = run_tarok(dir, run);
    EXPECT_EQ(res.code, 0) << res.err;
    EXPECT_FALSE(has(res.transcript, "1234"));
    run.args.clear();
    res = run_tarok(dir, run);
    EXPECT_TRUE(has(res.transcript, "1234\n"));
}

TEST_F(TarokTest, TranscriptLimitPurges)
{
    RunSpec run;
    run.env["TVR_TF_LIMIT"] = "1";
    run.input = "string repeat x 2000\nset a tail\n";
    Result res = run_tarok(dir, run);
    EXPECT_EQ(res.code, 0) << res.err;
    EXPECT_TRUE(has(res.record, "got tvr_CloseTransFile\ngot tvr_ReopenTransFile\n")) << res.record;
    // The file restarted: the long line is gone, what followed is there.
    EXPECT_FALSE(has(res.transcript, "xxxx"));
    EXPECT_TRUE(has(res.transcript, "tail\n"));

    run.env["TVR_TF_LIMIT"] = "0";
    res = run_tarok(dir, run);
    EXPECT_FALSE(has(res.record, "tvr_CloseTransFile"));
    EXPECT_TRUE(has(res.transcript, "xxxx"));
}

TEST_F(TarokTest, AssertFileInitScriptAndTclLibrary)
{
    tvrtest::spit(dir.path / "init.tcl", "set ::initmark 42\n");
    RunSpec run;
    run.args = {"-assertfile", (dir.path / "missing" / "a.txt").string()};
    run.env["TAVREL_TCL"] = "/opt/t";
    run.input = "set initmark\ninfo procs tclLog\nset env(TCL_LIBRARY)\ntarokVersionString\n";
    Result res = run_tarok(dir, run);
    EXPECT_EQ(res.code, 0) << res.err;
    EXPECT_TRUE(has(res.transcript, "Error: Couldn't open -assertfile " + run.args[1])) << res.transcript;
    // The message has no line end of its own: the next output follows it.
    EXPECT_TRUE(has(res.transcript, "a.txt42\ntclLog\n/opt/t/tcl8.0\n"
                                    "Tavrel Sorvan tarok 5.4e Simulator 2000.11 Oct 27 2000\n"))
        << res.transcript;
}

TEST(TarokStartup, DefaultsStartUpApplies)
{
    // Values that differ from the defaults, so the read must change them.
    time_set_default_resolution(0);
    path_separator_text[0] = '.';
    checkpoint_compress_mode = 7;
    user_file_limit = 3;
    tvrtest::TempDir dir("tarokini");
    tvrtest::spit(dir.path / "empty.ini", "[tarok]\n");
    ASSERT_EQ(ini_file_set((dir.path / "empty.ini").c_str()), 1);
    startup_read_settings();
    EXPECT_EQ(time_resolution, resolution_lookup("1ns"));
    EXPECT_STREQ(path_separator_text, "/");
    EXPECT_EQ(checkpoint_compress_mode, 1);
    EXPECT_EQ(user_file_limit, 40);
    EXPECT_STREQ(startup_default("TCL_InitFile"), "./init.tcl");
    EXPECT_STREQ(startup_default("AssertFile"), "");

    tvrtest::spit(dir.path / "set.ini", "[tarok]\nResolution = 10ps\nPathSeparator = .x\n"
                                        "CheckpointCompressMode = 0\nConcurrentFileLimit = 5\n");
    ASSERT_EQ(ini_file_set((dir.path / "set.ini").c_str()), 1);
    startup_read_settings();
    EXPECT_EQ(time_resolution, resolution_lookup("10ps"));
    EXPECT_STREQ(path_separator_text, ".");
    EXPECT_EQ(checkpoint_compress_mode, 0);
    EXPECT_EQ(user_file_limit, 5);
    path_separator_text[0] = '/';
    ini_file_forget();
}

TEST(TarokStartup, UserInterfaceMode)
{
    struct Row {
        char given;
        int interactive, terminal;
        char mode;
        int batch;
    } rows[] = {
        {'c', 0, 0, 'i', 0}, {'c', 0, 1, 'i', 0}, {'c', 1, 0, 'i', 0},
        {'e', 0, 0, 'd', 1}, {'e', 0, 1, 'e', 0}, {'e', 1, 0, 'e', 0},
    };
    for (const Row &r : rows) {
        startup_options.ui_mode = r.given;
        startup_options.interactive = r.interactive;
        startup_options.batch_mode = 0;
        settle_ui_mode(r.terminal);
        EXPECT_EQ(startup_options.ui_mode, r.mode) << r.given << r.interactive << r.terminal;
        EXPECT_EQ(startup_options.batch_mode, r.batch);
    }
    startup_options.interactive = 0;
}

TEST(TarokExit, ReentryFromAQuitCallbackReturns)
{
    EXPECT_EXIT(
        {
            cb_list_add(&cb_quit, [](void *, void *) {
                kernel_exit(9);   // returns at once: the exit is under way
                fprintf(stderr, "returned\n");
            }, nullptr);
            kernel_exit(3);
        },
        testing::ExitedWithCode(3), "tarok is exiting with code 3\nreturned\n");
}

namespace {

Tcl_Interp *exit_shell = nullptr;
std::string exit_first, exit_second;

// Services events until the name is set (bounded).
void pump_until(char *const *name)
{
    for (int i = 0; i < 2000 && !*name; i++) {
        Tcl_DoOneEvent(TCL_ALL_EVENTS | TCL_DONT_WAIT);
        Tcl_Sleep(1);
    }
}

}  // namespace

// The kernel ends while the shell waits in a call on the command channel
// (the second connection): the exit answers that call, so the shell's
// wait ends before the kernel is gone.
TEST(TarokExit, AbortsTheShellsCallOnTheCommandChannel)
{
    EXPECT_EXIT(
        {
            Tcl_Interp *kernel = Tcl_CreateInterp();
            exit_shell = Tcl_CreateInterp();
            tvr_RPC_Init(kernel, "simulator");
            tvr_RPC_Init(exit_shell, "U/I");
            fe_link_register(kernel);
            kernel_interp = kernel;
            Tcl_Eval(kernel, "lindex [tvr_MakeRPCServer 0 SetTAROKClient SetTAROKClient] 1");
            std::string connect = std::string("tvr_MakeRPCClient localhost ") + Tcl_GetStringResult(kernel);
            Tcl_Eval(exit_shell, connect.c_str());
            exit_first = Tcl_GetStringResult(exit_shell);
            pump_until(&gui_channel_name);
            Tcl_Eval(exit_shell, connect.c_str());
            exit_second = Tcl_GetStringResult(exit_shell);
            pump_until(&cmd_channel_name);
            if (!gui_channel_name || !cmd_channel_name)
                _exit(97);
            client_channel = strdup(gui_channel_name);
            Tcl_CreateObjCommand(
                kernel, "die",
                [](ClientData, Tcl_Interp *, int, Tcl_Obj *const[]) {
                    kernel_exit(18);
                    return TCL_OK;
                },
                nullptr, nullptr);
            // Run before the kernel ends: what the shell's calls see.
            cb_list_add(&cb_quit, [](void *, void *) {
                for (int i = 0; i < 2000 && tvr_RPCBlocked(exit_shell, exit_second.c_str()); i++) {
                    Tcl_DoOneEvent(TCL_ALL_EVENTS | TCL_DONT_WAIT);
                    Tcl_Sleep(1);
                }
                fprintf(stderr, "first %d second %d\n", tvr_RPCBlocked(exit_shell, exit_first.c_str()),
                        tvr_RPCBlocked(exit_shell, exit_second.c_str()));
            }, nullptr);
            tvr_RPC(exit_shell, exit_second.c_str(), "die", TCL_ALL_EVENTS);
            _exit(96);
        },
        testing::ExitedWithCode(18), "exiting with code 18\nfirst 0 second 0\n");
}

// At the end of an asynchronous run the kernel program's run control asks
// the shell, over the command channel, for what the shell must do: an
// interrupt on a foreign halt, then kernel_sync and update_from_run as
// requests answered through DoFeCmdDone, and FlushEvents twice.
TEST(TarokLink, RunCompletionMessagesReachTheShell)
{
    EXPECT_EXIT(
        {
            startup_options.link_kind = LINK_SOCKETS;
            tarok_tcl_init();
            exit_shell = Tcl_CreateInterp();
            tvr_RPC_Init(exit_shell, "U/I");
            Tcl_Eval(kernel_interp, "lindex [tvr_MakeRPCServer 0 SetTAROKClient SetTAROKClient] 1");
            std::string connect = std::string("tvr_MakeRPCClient localhost ") + Tcl_GetStringResult(kernel_interp);
            Tcl_Eval(exit_shell, connect.c_str());
            pump_until(&gui_channel_name);
            Tcl_Eval(exit_shell, connect.c_str());
            pump_until(&cmd_channel_name);
            if (!gui_channel_name || !cmd_channel_name)
                _exit(97);
            Tcl_Eval(exit_shell, "proc kernel_sync {} { lappend ::seen kernel_sync; return {} }\n"
                                 "proc update_from_run {} { lappend ::seen update_from_run; return {} }\n"
                                 "proc FlushEvents {args} { lappend ::seen FlushEvents }\n"
                                 "proc SetCmdInterrupt {} { lappend ::seen SetCmdInterrupt }");
            last_async_status = RUN_FOREIGN_HALT;
            run_complete();
            const char *seen = Tcl_GetVar(exit_shell, "seen", TCL_GLOBAL_ONLY);
            fprintf(stderr, "seen: %s\n", seen ? seen : "");
            _exit(0);
        },
        testing::ExitedWithCode(0), "seen: SetCmdInterrupt kernel_sync update_from_run FlushEvents FlushEvents\n");
}

namespace {

const char *console_line(const char *prompt)
{
    fprintf(stderr, "console asked with [%s]\n", prompt);
    return "from the console";
}

struct stdin_case {
    const char *prompt;
    const char *answer;   // the shell's; FAIL makes its AskForStdin fail
    const char *read;     // what the reader gets; null for the end of input
};

constexpr stdin_case stdin_cases[] = {
    {">>", "{hello world}", "hello world"},
    {"Name? ", "a {b} c\\", "a {b} c\\"},
    {"{", "{x} {y}", "x} {y"},
    {"two words", "{}", ""},
    {">>", "FAIL", nullptr},
};

// The kernel program's reader of standard input, before and after the
// shell's command channel exists; mismatches are printed.
void stdin_through_the_shell()
{
    vhdl_io_hooks.gui_ask_for_stdin = console_line;
    startup_options.link_kind = LINK_SOCKETS;
    tarok_tcl_init();
    exit_shell = Tcl_CreateInterp();
    tvr_RPC_Init(exit_shell, "U/I");
    Tcl_Eval(kernel_interp, "lindex [tvr_MakeRPCServer 0 SetTAROKClient SetTAROKClient] 1");
    std::string connect = std::string("tvr_MakeRPCClient localhost ") + Tcl_GetStringResult(kernel_interp);
    Tcl_Eval(exit_shell, connect.c_str());
    pump_until(&gui_channel_name);
    const char *early = vhdl_io_hooks.gui_ask_for_stdin(">>");
    fprintf(stderr, "before the command channel: [%s]\n", early ? early : "(end)");
    Tcl_Eval(exit_shell, connect.c_str());
    pump_until(&cmd_channel_name);
    if (!gui_channel_name || !cmd_channel_name)
        _exit(97);
    Tcl_Eval(exit_shell, "proc AskForStdin {prompt} {\n"
                         "    set ::prompt $prompt\n"
                         "    if {$::answer eq {FAIL}} { error {no input window} }\n"
                         "    return $::answer\n"
                         "}");
    for (const stdin_case &c : stdin_cases) {
        Tcl_SetVar(exit_shell, "answer", c.answer, TCL_GLOBAL_ONLY);
        Tcl_SetVar(exit_shell, "prompt", "(not asked)", TCL_GLOBAL_ONLY);
        const char *got = vhdl_io_hooks.gui_ask_for_stdin(c.prompt);
        const char *asked = Tcl_GetVar(exit_shell, "prompt", TCL_GLOBAL_ONLY);
        if (strcmp(asked, c.prompt) != 0 || (got == nullptr) != (c.read == nullptr) ||
            (got && strcmp(got, c.read) != 0))
            fprintf(stderr, "prompt [%s] answer [%s]: asked with [%s], read [%s]\n", c.prompt, c.answer,
                    asked, got ? got : "(end)");
    }
    std::string longer(70000, 'q');
    Tcl_SetVar(exit_shell, "answer", longer.c_str(), TCL_GLOBAL_ONLY);
    const char *got = vhdl_io_hooks.gui_ask_for_stdin(">>");
    fprintf(stderr, "long answer read as %zu bytes\n", got ? strlen(got) : (size_t)0);
    _exit(0);
}

}  // namespace

// A VHDL read of standard input asks the shell for the line over the
// command channel once that channel exists; before, the console reader
// reads it. The shell gets the prompt as one word and its answer loses
// one pair of enclosing braces; a failed request is the end of the input,
// not a line; an answer longer than the line buffer is cut to it.
TEST(TarokLink, VhdlStdinReadsAskTheShell)
{
    EXPECT_EXIT(stdin_through_the_shell(), testing::ExitedWithCode(0),
                "console asked with \\[>>\\]\nbefore the command channel: \\[from the console\\]\n"
                "long answer read as 65535 bytes\n$");
}

namespace {

__attribute__((no_sanitize("undefined"), noinline)) int divide_by(int divisor)
{
    volatile int d = divisor;
    return 100 / d;
}

__attribute__((no_sanitize("address", "undefined"), noinline)) void write_through(int *p)
{
    int *volatile target = p;
    *target = 1;
}

int fault_body(void *arg)
{
    if (*static_cast<int *>(arg) == 8)
        return divide_by(0);
    // A word of read-only data.
    static const int constant = 0;
    write_through(const_cast<int *>(&constant));
    return 0;
}

void report_to_stderr(const char *text, int length)
{
    fprintf(stderr, "%.*s\n", length, text);
}

// Runs a real fault under a guard (or none) with the kernel's handlers and
// prints what the guard gave back.
void fault_case(int kind, int guarded, int in_process)
{
    report_hooks.write_assert = report_to_stderr;
    static int running;
    running = in_process;
    startup_hooks.native_process_running = [] { return running; };
    install_signal_handlers();
    int status = guarded ? fail_guard_try(fault_body, &kind) : fault_body(&kind);
    fprintf(stderr, "guard %d\n", status);
    _exit(0);
}

}  // namespace

// A fault of the processor leaves through the innermost guard after its
// report, never back into the faulting instruction; without a guard, or
// for a bad pointer outside a simulation process, the kernel ends with the
// signal's code.
TEST(TarokFaults, FaultsLeaveThroughTheGuardOrEndTheKernel)
{
    struct Row {
        const char *name;
        int kind, guarded, in_process, code;
        const char *err;
    } rows[] = {
        {"divide by zero under a guard", 8, 1, 0, 0, "Floating point exception.(.|\n)*guard 6\n"},
        {"bad pointer in a process", 11, 1, 1, 0, "Bad pointer access.(.|\n)*guard 6\n"},
        {"divide by zero, no guard", 8, 0, 0, 8, "Floating point exception.(.|\n)*tarok is exiting with code 8\n"},
        {"bad pointer outside a process", 11, 1, 0, 11,
         "Internal error: bad pointer access... Closing tarok.\ntarok is exiting with code 11\n"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EXIT(fault_case(r.kind, r.guarded, r.in_process), testing::ExitedWithCode(r.code), r.err);
    }
}

// A numeric operator's result is a temporary of its caller's next level, as
// the other composite operators' are: the pop_heap that ends the caller's
// statement releases it, at a process's own level (depth 0) as inside a
// frame, and leaves the caller's own temporaries where they are. (Results
// made at depth 0 outside every frame used to be permanent, so a process
// adding numeric_std vectors grew by each result for good.)
TEST(TarokNumericResults, ThePopEndingTheCallersStatementReleasesThem)
{
    temp_heap_reset();
    for (int depth : {0, 2}) {
        SCOPED_TRACE(depth);
        temp_heap_depth = (int16_t)depth;
        void *own = depth ? temp_heap_alloc(16) : nullptr;
        numeric_array r = numstd_conv_unsigned_nu(5, 8);
        ASSERT_NE(temp_heap_chain, nullptr);
        EXPECT_EQ(temp_heap_chain->mark, depth + 1);
        EXPECT_EQ(std::string((const char *)numeric_array_elems(r), 8), std::string("\2\2\2\2\2\3\2\3", 8));
        pop_heap();
        EXPECT_EQ(temp_heap_chain, own ? (temp_block *)own - 1 : nullptr);
    }
    temp_heap_reset();
}

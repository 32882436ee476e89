// The kernel program with the real shell in console mode and its start
// script: "tarok -c -do run.do" with standard input not a terminal, over
// both link kinds. The shell loads the counter design named on the command
// line, runs run.do through its macro engine (a 100 ns run, an examine of
// the count, quit -f) and copies the kernel's transcript to standard
// output. The count equals GHDL's at 100 ns (count_100ns.txt, made by
// tests/regress/ghdl_value.sh) and the reports equal GHDL's (gold.txt).
#include "tarok_run.h"

#include <cstdio>
#include <sstream>

using namespace tarokrun;

namespace {

std::string reports_of(const std::string &path)
{
    std::string command = "sh " TVR_SOURCE_DIR "/tests/regress/reports.sh < '" + path + "'";
    std::string out;
    if (FILE *p = popen(command.c_str(), "r")) {
        char buf[512];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        pclose(p);
    }
    return out;
}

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
        std::string lib = dir.str() + "/lib";
        std::string std_unit = TVR_SOURCE_DIR "/tests/kit/units/std_standard.s";
        std::string counter = TVR_SOURCE_DIR "/tests/regress/counter/counter.s";
        for (auto [library, unit] : {std::pair{lib + "/std", std_unit}, {lib + "/work", counter}}) {
            std::string command = std::string(PSMASM) + " --lib '" + library + "' '" + unit + "'";
            ASSERT_EQ(system(command.c_str()), 0) << command;
        }
        tvrtest::spit(dir.path / "sorvan.ini", "[library]\nstd = lib/std\nwork = lib/work\n");
    }

    Result run_console(const std::string &macro, std::vector<std::string> args, std::string input = "")
    {
        tvrtest::spit(dir.path / "run.do", macro);
        RunSpec run;
        run.args = std::move(args);
        run.input = std::move(input);
        run.env["DEBUG_PALWIN_EXE"] = PALWIN_EXE;
        run.env["TAVREL_TCL"] = TVR_BUILD_TCL;
        run.env["TVR_IPC_TYPE"] = GetParam();
        run.watchdog_seconds = 60;
        return run_tarok(dir, run);
    }
};

TEST_P(ShellConsole, RunsTheStartupMacroAndShowsTheTranscriptAndTheCount)
{
    // Options and their values among the words are no design units.
    Result res = run_console("run 100 ns\nexamine /counter/count\nquit -f\n",
                             {"-c", "-lib", "work", "-do", "run.do", "+nowarnTFMPC", "work.counter"});
    EXPECT_FALSE(res.timed_out);
    EXPECT_EQ(res.code, 0) << res.err << res.out;

    std::string count = tvrtest::slurp(TVR_SOURCE_DIR "/tests/regress/counter/count_100ns.txt");
    ASSERT_FALSE(count.empty());
    count.pop_back();
    // The reports of the run, then the count, the kernel's last lines after.
    std::string gold = tvrtest::slurp(TVR_SOURCE_DIR "/tests/regress/counter/gold.txt");
    tvrtest::spit(dir.path / "out.txt", res.out);
    EXPECT_EQ(reports_of((dir.path / "out.txt").string()), gold) << res.out;
    std::vector<std::string> lines = lines_of(res.out);
    size_t last_report = 0, count_line = 0;
    for (size_t i = 0; i < lines.size(); i++) {
        if (lines[i].rfind("** Note: count=", 0) == 0)
            last_report = i;
        if (lines[i] == count)
            count_line = i;
    }
    EXPECT_GT(count_line, last_report) << res.out;
    EXPECT_NE(res.out.find("# Loading "), std::string::npos) << res.out;
    EXPECT_EQ(res.err, "") << res.out;
}

// A design that cannot be loaded and a macro command that fails: both are
// shown on standard output, and the kernel still ends normally. The
// standard input is the shell's: the kernel runs nothing of it.
TEST_P(ShellConsole, ShowsErrorsAndStillQuits)
{
    Result res = run_console("nosuchcommand\nquit -f\n", {"-c", "-do", "run.do", "work.nosuchunit"},
                             "puts kernel-read-this\n");
    EXPECT_EQ(res.out.find("kernel-read-this"), std::string::npos) << res.out;
    EXPECT_FALSE(res.timed_out);
    EXPECT_EQ(res.code, 0) << res.err << res.out;
    EXPECT_NE(res.out.find("Error loading design"), std::string::npos) << res.out;
    EXPECT_NE(res.out.find("invalid command name \"nosuchcommand\""), std::string::npos) << res.out;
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
    tvrtest::spit(dir.path / "run.do", "run 200 ns\nquit -f\n");
    RunSpec run;
    run.args = {"-c", "-do", "run.do", "work.counter"};
    run.env["DEBUG_PALWIN_EXE"] = PALWIN_EXE;
    run.env["TAVREL_TCL"] = TVR_BUILD_TCL;
    run.env["TVR_IPC_TYPE"] = GetParam();
    run.env["TVR_TF_LIMIT"] = "1";
    run.watchdog_seconds = 60;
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

INSTANTIATE_TEST_SUITE_P(Links, ShellConsole, testing::Values("sockets", "sharedmem"));

}  // namespace

// Ctrl-C during a run of the kernel program (real shell, "tarok -c -do"):
// a process that loops for ever without a call into the kernel must stop
// with a break report, show its values there, step from there and go on
// looping when run again. The loops keep m = 2n at their first statement,
// so any statement the stop or the resumed run skipped or made twice shows
// in the values examined. A busy run of many processes stops as well.
#include "kit_design.h"
#include "tarok_run.h"

#include <csignal>
#include <filesystem>
#include <regex>
#include <sstream>
#include <thread>

using namespace tarokrun;

namespace {

// A process whose loop counts for ever (n wraps before m would overflow).
// Lines 12 to 17 are the loop's.
const char *const process_loop = R"(entity spin is
end entity;

architecture rtl of spin is
begin
  spinner: process
    variable n : integer := 0;
    variable m : integer := 0;
  begin
    report "spinning";
    loop
      n := n + 1;
      m := m + 2;
      if n = 1000000000 then
        n := 0;
        m := 0;
      end if;
    end loop;
  end process;
end architecture;
)";

// The same count in a while loop of a procedure that the process calls
// (lines 7 to 14); the variables examined are the process's, which the
// procedure updates through its parameters.
const char *const procedure_loop = R"(entity spin is
end entity;

architecture rtl of spin is
  procedure churn(variable n : inout integer; variable m : inout integer) is
  begin
    while true loop
      n := n + 1;
      m := m + 2;
      if n = 1000000000 then
        n := 0;
        m := 0;
      end if;
    end loop;
  end procedure;
begin
  spinner: process
    variable n : integer := 0;
    variable m : integer := 0;
  begin
    report "spinning";
    churn(n, m);
  end process;
end architecture;
)";

// Each run waits for its mark file, so that the signal comes once the run
// is under way (a signal that came before would stop it as well).
const char *const macro = "onbreak {resume}\n"
                          "proc at {what} {\n"
                          "    global now\n"
                          "    puts \"$what: $now [lrange [tb] 0 1] n=[examine n] m=[examine m]\"\n"
                          "}\n"
                          "close [open run1.mark w]\n"
                          "run 100 ns\n"
                          "at first\n"
                          "step\n"
                          "at step\n"
                          "close [open run2.mark w]\n"
                          "run 100 ns\n"
                          "at second\n"
                          "quit -f\n";

bool have_ghdl() { return system("command -v ghdl > /dev/null 2>&1") == 0; }

void translate(const tvrtest::TempDir &dir, const std::string &source)
{
    tvrtest::spit(dir.path / "spin.vhd", source);
    std::string command = "cd '" + dir.str() + "' && " + std::string(PSMASM) + " --lib lib/std " TVR_SOURCE_DIR
                          "/tests/kit/units/std_standard.s && python3 " TVR_SOURCE_DIR
                          "/tests/kit/vhdl/vhdl_kit.py --psmasm " +
                          std::string(PSMASM) + " --lib lib/work spin.vhd > translate.txt 2>&1";
    ASSERT_EQ(system(command.c_str()), 0) << tvrtest::slurp(dir.path / "translate.txt");
    tvrtest::spit(dir.path / "sorvan.ini",
                  "[library]\nstd = lib/std\nieee = lib/ieee\nwork = lib/work\n[tarok]\nResolution = fs\n");
}

// Waits (at most 30 s) for the file, then lets the run get going: long
// enough that a loaded machine has the process in its loop by then (the
// loops never end, so a longer wait costs only the test's time).
void interrupt_after(int pid, const std::filesystem::path &mark)
{
    for (int i = 0; i < 1500 && !std::filesystem::exists(mark); i++)
        usleep(20000);
    usleep(1500000);
    kill(pid, SIGINT);
}

struct Stop {
    std::string what;
    long line;
    long long n, m;
};

// The "at" lines of the macro: "WHAT: NOW FILE LINE n=N m=M".
std::vector<Stop> stops(const std::string &out)
{
    std::vector<Stop> found;
    static const std::regex at(R"((first|step|second): 0 spin\.vhd (\d+) n=(-?\d+) m=(-?\d+))");
    for (std::sregex_iterator i(out.begin(), out.end(), at), end; i != end; ++i)
        found.push_back({(*i)[1], std::stol((*i)[2]), std::stoll((*i)[3]), std::stoll((*i)[4])});
    return found;
}

TEST(BreakSignalSession, ALoopWithoutKernelCallsStopsStepsAndGoesOn)
{
    if (!have_ghdl())
        GTEST_SKIP() << "ghdl is not installed (it parses the VHDL)";
    // The loop's lines, its first statement (n := n + 1) and the second
    // (m := m + 2): a stop there has n counted and m not yet.
    struct Row {
        const char *name;
        const char *source;
        long first_line, last_line, counted_line;
    } rows[] = {
        {"loop of a process", process_loop, 12, 17, 13},
        {"while loop of a called procedure", procedure_loop, 7, 14, 9},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        tvrtest::TempDir dir{"breaksignal"};
        ASSERT_TRUE(dir.made());
        translate(dir, r.source);
        ASSERT_FALSE(HasFatalFailure());
        tvrtest::spit(dir.path / "spin.do", macro);
        RunSpec job;
        job.args = {"-c", "-do", "spin.do", "work.spin"};
        job.env["DEBUG_PALWIN_EXE"] = PALWIN_EXE;
        job.env["TAVREL_TCL"] = TVR_BUILD_TCL;
        job.watchdog_seconds = 30;
        std::filesystem::path where = dir.path;
        job.while_running = [where](int pid) {
            interrupt_after(pid, where / "run1.mark");
            interrupt_after(pid, where / "run2.mark");
        };
        Result res = run_tarok(dir, job);
        ASSERT_FALSE(res.timed_out) << res.out << res.err;
        EXPECT_EQ(res.code, 0) << res.out << res.err;

        std::vector<Stop> s = stops(res.out);
        ASSERT_EQ(s.size(), 3u) << res.out;
        std::regex report(R"(Break at spin\.vhd line (\d+)\n)");
        std::vector<long> reported;
        for (std::sregex_iterator i(res.out.begin(), res.out.end(), report), end; i != end; ++i)
            reported.push_back(std::stol((*i)[1]));
        ASSERT_EQ(reported.size(), 2u) << res.out;
        EXPECT_EQ(reported[0], s[0].line);
        EXPECT_EQ(reported[1], s[2].line);
        for (const Stop &t : s) {
            SCOPED_TRACE(t.what);
            EXPECT_GE(t.line, r.first_line);
            EXPECT_LE(t.line, r.last_line);
            EXPECT_GT(t.n, 0);
            EXPECT_EQ(t.m, t.line == r.counted_line ? 2 * t.n - 2 : 2 * t.n) << res.out;
        }
        // The step ran the one statement it stopped at: n counted, or m,
        // or (at the loop's test) neither.
        EXPECT_NE(s[1].line, s[0].line);
        long long dn = s[1].n - s[0].n, dm = s[1].m - s[0].m;
        EXPECT_TRUE((dn == 1 && dm == 0) || (dn == 0 && dm == 2) || (dn == 0 && dm == 0)) << res.out;
        // The second run went on counting from there.
        EXPECT_NE(s[2].n, s[1].n);
    }
}

// A port map's conversion function that takes most of the run's time: the
// kernel runs it between processes, where the code cannot stop, so a
// break that comes while it runs must stop the run at the next statement
// of the process that drives its signal (lines 26 and 27), where a counts
// the nanoseconds (a = now at the process's stop, before its assignment).
const char *const conversion_loop = R"(entity sink is
  port (p : in integer);
end entity;

architecture rtl of sink is
begin
end architecture;

entity spin is
end entity;

architecture rtl of spin is
  function slow(v : integer) return integer is
    variable k : integer := 0;
  begin
    while k < 5000000 loop
      k := k + 1;
    end loop;
    return v + k - k;
  end function;
  signal a : integer := 0;
begin
  u : entity work.sink port map (p => slow(a));
  driver : process
  begin
    a <= a + 1;
    wait for 1 ns;
  end process;
end architecture;
)";

// The same design translated without its statement lines: the break's
// stops then wait at the polls, and the first poll it reaches is the
// conversion function's own. The stop reached there must still stop the
// driver once it polls (at its resumption, before its assignment).
void strip_lines(const tvrtest::TempDir &dir)
{
    std::string command = "cd '" + dir.str() + "' && rm -rf lib/work && python3 " TVR_SOURCE_DIR
                          "/tests/kit/vhdl/vhdl_kit.py --psmasm " + std::string(PSMASM) +
                          " --lib lib/work --keep units spin.vhd > translate.txt 2>&1 && sed '/^ *LINE #/d' "
                          "units/spin_rtl.s > spin_rtl.s && rm -rf lib/work && " + std::string(PSMASM) +
                          " --lib lib/work units/sink_rtl.s >> translate.txt 2>&1 && " + std::string(PSMASM) +
                          " --lib lib/work spin_rtl.s >> translate.txt 2>&1";
    ASSERT_EQ(system(command.c_str()), 0) << tvrtest::slurp(dir.path / "translate.txt");
}

TEST(BreakSignalSession, ABreakWhileAConversionFunctionRunsStopsTheDriversNextStatement)
{
    if (!have_ghdl())
        GTEST_SKIP() << "ghdl is not installed (it parses the VHDL)";
    for (bool lines : {true, false}) {
        SCOPED_TRACE(lines ? "with statement lines" : "without statement lines");
        tvrtest::TempDir dir{"breaksignal"};
        ASSERT_TRUE(dir.made());
        translate(dir, conversion_loop);
        ASSERT_FALSE(HasFatalFailure());
        if (!lines) {
            strip_lines(dir);
            ASSERT_FALSE(HasFatalFailure());
        }
        tvrtest::spit(dir.path / "spin.do", "onbreak {resume}\n"
                                            "close [open run1.mark w]\n"
                                            "run 1000 ns\n"
                                            "puts \"stopped: $now [lrange [tb] 0 1] a=[examine a] p=[examine u/p]\"\n"
                                            "run 5 ns\n"
                                            "puts \"then: $now a=[examine a]\"\n"
                                            "quit -f\n");
        RunSpec job;
        job.args = {"-c", "-do", "spin.do", "work.spin"};
        job.env["DEBUG_PALWIN_EXE"] = PALWIN_EXE;
        job.env["TAVREL_TCL"] = TVR_BUILD_TCL;
        job.watchdog_seconds = 40;
        std::filesystem::path where = dir.path;
        job.while_running = [where](int pid) { interrupt_after(pid, where / "run1.mark"); };
        Result res = run_tarok(dir, job);
        ASSERT_FALSE(res.timed_out) << res.out << res.err;
        EXPECT_EQ(res.code, 0) << res.out << res.err;
        // A signal that lands in the kernel between two conversions may be
        // taken up by the scheduler instead (a stop request, no line);
        // almost always it lands in the conversion function.
        std::smatch m;
        bool requested = res.out.find("Simulation stop requested") != std::string::npos;
        if (!requested) {
            ASSERT_TRUE(std::regex_search(res.out, m, std::regex(R"(Break at spin\.vhd line (\d+)\n)"))) << res.out;
            long reported = std::stol(m[1]);
            ASSERT_TRUE(std::regex_search(res.out, m, std::regex(R"(stopped: \d+ spin\.vhd (\d+) )"))) << res.out;
            long line = std::stol(m[1]);
            EXPECT_EQ(line, reported);
            if (lines) {
                EXPECT_GE(line, 26);
                EXPECT_LE(line, 27);
            }
        }
        ASSERT_TRUE(std::regex_search(res.out, m,
                                      std::regex(R"(stopped: (\d+) [^\n]*a=(\d+) p=(\d+)\nthen: (\d+) a=(\d+)\n)")))
            << res.out;
        const long long ns = 1000000;   // fs
        long long stopped = std::stoll(m[1]), then = std::stoll(m[4]);
        EXPECT_GT(stopped, 0);
        EXPECT_LT(stopped, 1000 * ns);
        EXPECT_EQ(stopped % ns, 0);
        if (!requested) {
            EXPECT_EQ(std::stoll(m[2]), stopped / ns);   // the driver stopped before its assignment
            EXPECT_EQ(std::stoll(m[3]), stopped / ns);   // and the port has the converted value
        }
        // The run went on from there, the driver's assignment at its end too.
        EXPECT_EQ(then, stopped + 5 * ns);
        EXPECT_EQ(std::stoll(m[5]), then / ns + 1);
    }
}

// A run of many short processes whose code has no statement lines (the
// kit's counters unit): the signal comes in the scheduler, in their code
// or in a routine it called, and the run must stop in every case; the
// next run goes on from the time it stopped at.
TEST(BreakSignalSession, ARunOfCodeWithoutLinesStopsAndGoesOn)
{
    tvrtest::TempDir dir{"breaksignal"};
    ASSERT_TRUE(dir.made());
    std::string command = "cd '" + dir.str() + "' && python3 " TVR_SOURCE_DIR
                          "/bench/kernel/tarok/make_counters.py . 20 1000000000 > make.txt 2>&1 && " +
                          std::string(PSMASM) + " --lib lib/std " TVR_SOURCE_DIR "/tests/kit/units/std_standard.s && " +
                          std::string(PSMASM) + " --lib lib/work counters.s";
    ASSERT_EQ(system(command.c_str()), 0) << tvrtest::slurp(dir.path / "make.txt");
    tvrtest::spit(dir.path / "sorvan.ini", KIT_SORVAN_INI);
    tvrtest::spit(dir.path / "count.do", "onbreak {resume}\n"
                                         "close [open run1.mark w]\n"
                                         "run 1 sec\n"
                                         "puts \"stopped: $now\"\n"
                                         "run 10 ns\n"
                                         "puts \"then: $now\"\n"
                                         "quit -f\n");
    for (int attempt = 0; attempt < 3; attempt++) {
        SCOPED_TRACE(attempt);
        RunSpec job;
        job.args = {"-c", "-do", "count.do", "work.counters"};
        job.env["DEBUG_PALWIN_EXE"] = PALWIN_EXE;
        job.env["TAVREL_TCL"] = TVR_BUILD_TCL;
        job.watchdog_seconds = 30;
        std::filesystem::path where = dir.path;
        std::filesystem::remove(where / "run1.mark");
        job.while_running = [where](int pid) { interrupt_after(pid, where / "run1.mark"); };
        Result res = run_tarok(dir, job);
        ASSERT_FALSE(res.timed_out) << res.out << res.err;
        EXPECT_EQ(res.code, 0) << res.out << res.err;
        std::smatch m;
        EXPECT_TRUE(std::regex_search(res.out, std::regex(R"(Break at counters\.vhd line \d+\n|Simulation stop requested)")))
            << res.out;
        ASSERT_TRUE(std::regex_search(res.out, m, std::regex(R"(stopped: (\d+)\nthen: (\d+)\n)"))) << res.out;
        long long stopped = std::stoll(m[1]), then = std::stoll(m[2]);
        EXPECT_GT(stopped, 0);
        EXPECT_LT(stopped, 1000000000LL);   // ns: before the run's end
        EXPECT_EQ(then, stopped + 10);
    }
}

}  // namespace

// The design browsing and dataflow commands as the shell's windows call
// them: the kernel program with the console shell (tarok -c -do), whose
// start script is wrapped so that, once the design is loaded, a walk runs
// in the shell's main interpreter and calls the kernel over the link
// (scripts/browse_walk.tcl with a case script per design), over TCP and
// over shared memory. Values are compared with examine in the same
// session and with the GHDL twin's reports (the designs' gold files).
#include "kernel/tarok/kit_design.h"
#include "kernel/tarok/tarok_run.h"

#include <map>
#include <sstream>

using namespace tarokrun;

namespace {

const std::string SCRIPTS = TVR_SOURCE_DIR "/tests/kernel/commands/scripts";

struct Walk {
    Result res;
    std::map<std::string, std::string> shown;   // "label: <answer>" lines
    std::vector<std::string> nodes;              // "node: ..." lines
    std::vector<std::string> lines;              // every line
};

Walk run_walk(const std::vector<std::pair<std::string, std::string>> &units, const std::string &top,
              const std::string &cases, const char *ipc, const std::string &macro = "run.do")
{
    Walk w;
    tvrtest::TempDir dir{"browse"};
    EXPECT_TRUE(dir.made());
    std::string lib = dir.str() + "/lib";
    std::vector<std::pair<std::string, std::string>> all = {
        {lib + "/std", TVR_SOURCE_DIR "/tests/kit/units/std_standard.s"}};
    for (auto &[library, unit] : units)
        all.push_back({lib + "/" + library, unit});
    assemble_units(all);
    tvrtest::spit(dir.path / "sorvan.ini",
                  "[library]\nstd = lib/std\nwork = lib/work\nieee = lib/ieee\n");
    // The shell: palwin with the wrapped start script in place of the
    // kernel's own (the kernel passes the start script as the first word).
    tvrtest::spit(dir.path / "shell.sh",
                  "#!/bin/sh\nshift\nexec '" PALWIN_EXE "' '" + SCRIPTS + "/browse_shell.tcl' \"$@\"\n");
    std::string chmod = "chmod +x '" + dir.str() + "/shell.sh'";
    EXPECT_EQ(system(chmod.c_str()), 0);
    tvrtest::spit(dir.path / "run.do", "quit -f\n");
    RunSpec run;
    run.args = {"-c", "-do", macro == "run.do" ? dir.str() + "/run.do" : macro, top};
    run.env["DEBUG_PALWIN_EXE"] = dir.str() + "/shell.sh";
    run.env["TAVREL_TCL"] = TVR_BUILD_TCL;
    run.env["BROWSE_WALK"] = SCRIPTS + "/browse_walk.tcl";
    run.env["BROWSE_CASES"] = SCRIPTS + "/" + cases;
    run.env["TVR_IPC_TYPE"] = ipc;
    run.watchdog_seconds = 90;
    w.res = run_tarok(dir, run);
    std::istringstream in(w.res.out);
    for (std::string line; std::getline(in, line);) {
        w.lines.push_back(line);
        if (line.rfind("node: ", 0) == 0)
            w.nodes.push_back(line.substr(6));
        size_t colon = line.find(": <");
        if (colon != std::string::npos && line.back() == '>')
            w.shown[line.substr(0, colon)] = line.substr(colon + 3, line.size() - colon - 4);
    }
    return w;
}

}  // namespace

class BrowseSession : public testing::TestWithParam<const char *> {};

TEST_P(BrowseSession, CounterExplore)
{
    Walk w = run_walk({{"work", TVR_SOURCE_DIR "/tests/kit/units/counter.s"}}, "work.counter", "browse_counter.tcl",
                      GetParam());
    EXPECT_EQ(w.res.code, 0) << w.res.err << w.res.out;
    std::cerr << w.res.out << w.res.err;
}

INSTANTIATE_TEST_SUITE_P(Links, BrowseSession, testing::Values("sockets", "shm"));

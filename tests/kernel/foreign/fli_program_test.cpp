// The foreign interface through the kernel program, as a user meets it:
// user objects built with the C compiler against tvr.h alone (no link
// step), loaded by "tarok -c -do run.do -foreign ..." into the counter
// design, with what they print compared line by line.
#include "kernel/tarok/kit_design.h"
#include "kernel/tarok/tarok_run.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace tarokrun;

namespace {

// The lines the foreign code and the kernel's loader print, without the
// design's own reports.
std::string foreign_lines(const std::string &text)
{
    std::istringstream in(text);
    std::string line, out;
    while (std::getline(in, line)) {
        if (line.find("** Note: count=") != std::string::npos || line.find("   Time: ") == 0 ||
            line.find("  Instance: ") == 0 || line.find("# ** Note: count=") == 0 ||
            line.find("#    Time: ") == 0 || line.find("#   Instance: ") == 0 || line.find("std.standard") != std::string::npos ||
            line.find("counter(rtl)") != std::string::npos || line.find("fwalk(foreign)") != std::string::npos)
            continue;
        out += line + "\n";
    }
    return out;
}

std::string command_output(const std::string &command)
{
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

// The walk's paths and the process runs in the form GHDL's twin is
// compared in (twin_normalise.sh).
std::string twin_form(const tvrtest::TempDir &dir, const std::string &lines)
{
    tvrtest::spit(dir.path / "twin_in.txt", lines);
    return command_output("sh " TVR_SOURCE_DIR "/tests/kernel/foreign/twin_normalise.sh fli < '" +
                          (dir.path / "twin_in.txt").string() + "'");
}

int count_of(const std::string &text, const std::string &part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        n++;
    return n;
}

struct ForeignProgram : testing::Test {
    tvrtest::TempDir dir{"fliprog"};
    std::string input;   // standard input of the next run

    void SetUp() override
    {
        ASSERT_TRUE(dir.made());
        assemble_counter(dir);
    }

    // gcc -m32 -fPIC -shared as a user builds an object: C, all warnings,
    // against the interface's header only.
    std::string build(const std::string &source, const std::string &object, const std::string &extra = "",
                      const std::string &into = "")
    {
        std::filesystem::path out = into.empty() ? dir.path / object : std::filesystem::path(into) / object;
        std::string command = "gcc -m32 -std=gnu17 -Wall -Werror -O2 -msse2 -fPIC -shared -I" TVR_SOURCE_DIR
                              "/src/kernel/foreign/include " + extra + " -o '" + out.string() +
                              "' " TVR_SOURCE_DIR "/tests/kernel/foreign/" + source;
        EXPECT_EQ(system(command.c_str()), 0) << command;
        return out.string();
    }

    Result run(std::vector<std::string> args, const std::string &macro,
               std::map<std::string, std::string> env = {})
    {
        tvrtest::spit(dir.path / "run.do", macro);
        RunSpec job;
        job.args = {"-c"};
        job.args.insert(job.args.end(), args.begin(), args.end());
        job.args.insert(job.args.end(), {"-do", "run.do", "work.counter"});
        job.unset.push_back("STDOUT");
        // The search's variables come from the case alone.
        for (const char *v : {"GRV_WD", "GRV_HOME", "LD_LIBRARY_PATH"})
            if (!env.count(v))
                job.unset.push_back(v);
        job.env = std::move(env);
        job.env["DEBUG_PALWIN_EXE"] = PALWIN_EXE;
        job.env["TAVREL_TCL"] = TVR_BUILD_TCL;
        job.watchdog_seconds = 60;
        job.input = input;
        Result r = run_tarok(dir, job);
        EXPECT_FALSE(r.timed_out);
        return r;
    }
};

std::string gold(const char *name)
{
    return tvrtest::slurp(std::string(TVR_SOURCE_DIR "/tests/kernel/foreign/") + name);
}

// The walk of the design from the first process run, the foreign regions
// and processes, wake-ups re-armed every 7 ns and one replaced, across a
// restart: the library is loaded again and the routine sees the restart.
TEST_F(ForeignProgram, WalkRestartAndWakeups)
{
    build("../../regress/fli_walk/fli_walk.c", "fli_walk.so");
    Result r = run({"-foreign", "walk_init fli_walk.so; mode=full"}, "run 50 ns\nrestart\nrun 50 ns\nquit -f\n");
    EXPECT_EQ(r.code, 0) << r.err << r.out;
    EXPECT_EQ(foreign_lines(r.out), gold("walk_gold.txt")) << r.out;
    EXPECT_EQ(count_of(r.out, "# Loading ./fli_walk.so\n"), 2) << r.out;
    // Before the restart and after it, the walk's paths and the processes'
    // runs equal GHDL's run of the VHDL twin (design/counter_twin.vhd).
    std::string lines = foreign_lines(r.out);
    size_t second = lines.find("# Loading ./fli_walk.so", 1);
    ASSERT_NE(second, std::string::npos) << lines;
    EXPECT_EQ(twin_form(dir, lines.substr(0, second)), gold("counter_twin_gold.txt")) << lines;
    EXPECT_EQ(twin_form(dir, lines.substr(second)), gold("counter_twin_gold.txt")) << lines;

    // Kept loaded: one load for both elaborations.
    Result kept = run({"-foreign", "walk_init fli_walk.so; keep"}, "run 10 ns\nrestart\nrun 10 ns\nquit -f\n");
    EXPECT_EQ(kept.code, 0) << kept.err << kept.out;
    EXPECT_EQ(count_of(kept.out, "# Loading ./fli_walk.so\n"), 1) << kept.out;
    EXPECT_EQ(count_of(kept.out, "first=1 "), 1) << kept.out;
    EXPECT_EQ(count_of(kept.out, "first=0 "), 1) << kept.out;
}

// An architecture whose body is C code: its generics (integer, real, time,
// enumeration) and ports (in, out, inout) reach the routine in order, and
// the walk reads the same generics back through the unit's debug code; a
// process woken by the port's events and one by every transaction on it;
// a region made with no parent joins the root after the design.
TEST_F(ForeignProgram, ForeignArchitectureListsAndSensitivity)
{
    assemble_units({{dir.str() + "/lib/work", TVR_SOURCE_DIR "/tests/kernel/foreign/design/fwalk.s"}});
    build("../../regress/fli_walk/fli_walk.c", "fli_walk.so");
    tvrtest::spit(dir.path / "run.do", "run 30 ns\nrestart\nrun 10 ns\nquit -f\n");
    RunSpec job;
    job.args = {"-c", "-do", "run.do", "work.fwalk"};
    job.env["DEBUG_PALWIN_EXE"] = PALWIN_EXE;
    job.env["TAVREL_TCL"] = TVR_BUILD_TCL;
    job.unset.push_back("STDOUT");
    job.watchdog_seconds = 60;
    Result r = run_tarok(dir, job);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.code, 0) << r.err << r.out;
    EXPECT_EQ(foreign_lines(r.out), gold("fwalk_gold.txt")) << r.out;

    // Up to the restart, the walk's paths and the processes' runs equal
    // GHDL's run of the VHDL twin (twin_gold.txt, made by twin_golden.sh).
    std::string lines = foreign_lines(r.out);
    size_t second = lines.find("# Loading ./fli_walk.so", 1);
    EXPECT_EQ(twin_form(dir, lines.substr(0, second)), gold("twin_gold.txt")) << lines;
}

// A hierarchy: a top with a block holding a VHDL instance, a for-generate
// and instances of an entity whose architecture is foreign. From the first
// process run the C code walks it all; its regions and processes, and the
// runs of the C processes of every instance, equal GHDL's run of the VHDL
// twin (tests/regress/fli_walk: fli_top.vhd, twin_gold.txt).
TEST_F(ForeignProgram, HierarchyWalkEqualsTheTwin)
{
    std::string work = dir.str() + "/lib/work";
    assemble_units({{work, TVR_SOURCE_DIR "/tests/regress/fli_walk/leaf.s"},
                    {work, TVR_SOURCE_DIR "/tests/regress/fli_walk/fwalki.s"},
                    {work, TVR_SOURCE_DIR "/tests/regress/fli_walk/fli_top.s"}});
    build("../../regress/fli_walk/fli_walk.c", "fli_walk.so");
    tvrtest::spit(dir.path / "run.do", "run 30 ns\nquit -f\n");
    RunSpec job;
    job.args = {"-c", "-do", "run.do", "work.fli_top"};
    job.env["DEBUG_PALWIN_EXE"] = PALWIN_EXE;
    job.env["TAVREL_TCL"] = TVR_BUILD_TCL;
    job.unset.push_back("STDOUT");
    job.watchdog_seconds = 60;
    Result r = run_tarok(dir, job);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.code, 0) << r.err << r.out;
    std::string lines = foreign_lines(r.out);
    EXPECT_EQ(twin_form(dir, lines), gold("../../regress/fli_walk/twin_gold.txt")) << lines;
    // One load of the object for the three instances, each called with its
    // own region and lists; the regions made with no parent follow the
    // design under the root.
    EXPECT_EQ(count_of(lines, "# Loading ./fli_walk.so\n"), 1) << lines;
    for (const char *region : {"/fli_top/u_f0", "/fli_top/gen__0/u_f", "/fli_top/gen__1/u_f"})
        EXPECT_EQ(count_of(lines, std::string("walk_init region=") + region + " param=[mode=full]"), 1) << region;
    EXPECT_EQ(count_of(lines, "port clk mode=1 type=set\n"), 3) << lines;
    EXPECT_EQ(count_of(lines, "walk /loose kind=1090"), 3) << lines;
    EXPECT_LT(lines.find("walk /standard"), lines.find("walk /loose")) << lines;
}

// A foreign subprogram: the unit's "f1 sub_add fli_sub.so" line loads the
// object with the unit, and compiled code calls the routine through
// @foreign#1 with cdecl arguments, on an aligned stack. An attribute
// naming no file is Fatal.
TEST_F(ForeignProgram, ForeignSubprogram)
{
    assemble_units({{dir.str() + "/lib/work", TVR_SOURCE_DIR "/tests/kernel/foreign/design/fsub.s"},
                    {dir.str() + "/lib/work", TVR_SOURCE_DIR "/tests/kernel/foreign/design/fsubbad.s"}});
    build("fli_sub.c", "fli_sub.so");
    for (const char *top : {"work.fsub", "work.fsubbad"}) {
        tvrtest::spit(dir.path / "run.do", "run 30 ns\nquit -f\n");
        RunSpec job;
        job.args = {"-c", "-do", "run.do", top};
        job.env["DEBUG_PALWIN_EXE"] = PALWIN_EXE;
        job.env["TAVREL_TCL"] = TVR_BUILD_TCL;
        job.unset.push_back("STDOUT");
        job.watchdog_seconds = 60;
        job.input = input;
        Result r = run_tarok(dir, job);
        EXPECT_FALSE(r.timed_out);
        if (std::string(top) == "work.fsub") {
            EXPECT_EQ(r.code, 0) << r.err << r.out;
            EXPECT_EQ(count_of(r.out, "# Loading ./fli_sub.so\nsub_add(3, 4) = 7 at 0 aligned 1\nsub_add(30, 40) = 70 at 10 aligned 1\n"), 1)
                << r.out;
            // The same lines as the reports of GHDL's run of the VHDL twin
            // (design/fsub.vhd), through one normalising script.
            tvrtest::spit(dir.path / "sub_out.txt", r.out);
            EXPECT_EQ(command_output("sh " TVR_SOURCE_DIR "/tests/kernel/foreign/reports_twin.sh fli 'sub_add(' < '" +
                                     (dir.path / "sub_out.txt").string() + "'"),
                      gold("fsub_twin_gold.txt"));
        } else {
            EXPECT_EQ(count_of(r.out, "** Fatal: Bad or missing file specification in foreign attribute: \"sub_add\"\n"),
                      1)
                << r.out;
            EXPECT_EQ(count_of(r.out, "# Error loading design"), 1) << r.out;
        }
    }
}

// A resolution function whose body is foreign: the kernel calls it while
// it updates the signal, with no process running, and the calling region
// is the block that declares the signal (not the top region, the current
// one).
TEST_F(ForeignProgram, CallingRegionOfAForeignResolutionFunction)
{
    assemble_units({{dir.str() + "/lib/work", TVR_SOURCE_DIR "/tests/kernel/foreign/design/fres.s"}});
    build("fli_res.c", "fli_res.so");
    tvrtest::spit(dir.path / "run.do", "run 20 ns\nexamine /fres/blk/s\nenv\nquit -f\n");
    RunSpec job;
    job.args = {"-c", "-do", "run.do", "work.fres"};
    job.env["DEBUG_PALWIN_EXE"] = PALWIN_EXE;
    job.env["TAVREL_TCL"] = TVR_BUILD_TCL;
    job.unset.push_back("STDOUT");
    job.watchdog_seconds = 60;
    Result r = run_tarok(dir, job);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.code, 0) << r.err << r.out;
    EXPECT_EQ(foreign_lines(r.out), gold("res_gold.txt")) << r.out;
}

// A checkpoint after a foreign architecture that registered no save
// callback warns and is still written. Without foreign code, no warning.
TEST_F(ForeignProgram, CheckpointWarnsOfMissingSaveCallbacks)
{
    build("../../regress/fli_walk/fli_walk.c", "fli_walk.so");
    const std::string warning = "WARNING: One or more foreign architectures are missing save/restore callbacks\n";
    Result foreign = run({"-foreign", "walk_init fli_walk.so"}, "run 10 ns\ncheckpoint c.ckp\nquit -f\n");
    EXPECT_EQ(count_of(foreign.out, warning), 1) << foreign.out;
    EXPECT_TRUE(std::filesystem::exists(dir.path / "c.ckp")) << foreign.out;
    std::filesystem::remove(dir.path / "c.ckp");
    Result plain = run({}, "run 10 ns\ncheckpoint c.ckp\nquit -f\n");
    EXPECT_EQ(count_of(plain.out, warning), 0) << plain.out;
    EXPECT_TRUE(std::filesystem::exists(dir.path / "c.ckp")) << plain.out;
}

// Foreign code saves its counter in a checkpoint and reads it back in a
// warm restore (the restore command) and a cold one (-restore): the
// initialisation routine runs again and sees the restore, its save and
// restore callbacks run in registration order, the restore-done ones most
// recent first, its process is rebound and ticks on from the saved count.
// The missing-save-callback warning comes only when no save callback was
// registered.
TEST_F(ForeignProgram, CheckpointAndRestoreOfForeignState)
{
    build("fli_ckpt.c", "fli_ckpt.so");
    const std::string warning = "WARNING: One or more foreign architectures are missing save/restore callbacks\n";
    // The foreign lines without the restore's own notices.
    auto foreign_only = [](const std::string &out) {
        std::istringstream in(foreign_lines(out));
        std::string line, kept;
        while (std::getline(in, line))
            if (line.rfind("# Loading checkpoint", 0) != 0 && line.rfind("# Checkpoint created", 0) != 0 &&
                line.rfind("# Restoring state", 0) != 0 && line.rfind("# Simulation kernel restore", 0) != 0)
                kept += line + "\n";
        return kept;
    };
    // The run's intercept, set at the first load only and taken away after
    // the checkpoint: the warm restore brings it back from the checkpoint,
    // the cold one has none (nothing set it in that process).
    auto restored = [](int cold) {
        return std::string("init restore 1 cold ") + (cold ? "1" : "0") +
               "\n"
               "ERROR: NULL char pointer passed to tvr_RestoreBlock()\n"
               "restore a count 9 step 3 tag x text text \"quoted\" block block-bytes\n"
               "restore b -1234567\n"
               "restore done second\n"
               "restore done first\n" +
               (cold ? "" : "intercept run [20] now=25\n") + "tick 12 at 30\ntick 15 at 40\n";
    };
    Result warm = run({"-foreign", "ckpt_init fli_ckpt.so"},
                      "run 25 ns\ncheckpoint c.ckp\nfli_nointercept\nrun 30 ns\nrestore c.ckp\nrun 20 ns\nquit -f\n");
    EXPECT_EQ(warm.code, 0) << warm.err << warm.out;
    // The warm kernel keeps the library loaded.
    EXPECT_EQ(foreign_only(warm.out), "# Loading ./fli_ckpt.so\n"
                                      "init restore 0 cold 0\n"
                                      "intercept run [25] now=0\n"
                                      "tick 3 at 0\ntick 6 at 10\ntick 9 at 20\n"
                                      "save a count 9\n"
                                      "ERROR: NULL char pointer passed to tvr_SaveString()\n"
                                      "ERROR: NULL char pointer passed to tvr_SaveBlock()\n"
                                      "save b\n"
                                      "tick 12 at 30\ntick 15 at 40\ntick 18 at 50\n" +
                                          restored(0))
        << warm.out;
    EXPECT_EQ(count_of(warm.out, warning), 0) << warm.out;

    tvrtest::spit(dir.path / "cold.do", "run 20 ns\nquit -f\n");
    RunSpec job;
    job.args = {"-c", "-restore", "c.ckp", "-do", "cold.do"};
    job.unset = {"STDOUT", "GRV_WD", "GRV_HOME", "LD_LIBRARY_PATH"};
    job.env["DEBUG_PALWIN_EXE"] = PALWIN_EXE;
    job.env["TAVREL_TCL"] = TVR_BUILD_TCL;
    job.watchdog_seconds = 60;
    Result cold = run_tarok(dir, job);
    EXPECT_EQ(cold.code, 0) << cold.err << cold.out;
    EXPECT_EQ(foreign_only(cold.out), "# Loading ./fli_ckpt.so\n" + restored(1)) << cold.out;

    std::filesystem::remove(dir.path / "c.ckp");
    Result nosave = run({"-foreign", "ckpt_init fli_ckpt.so;nosave"}, "run 5 ns\ncheckpoint c.ckp\nquit -f\n");
    EXPECT_EQ(count_of(nosave.out, warning), 1) << nosave.out;
    EXPECT_EQ(count_of(nosave.out, "save a"), 0) << nosave.out;
}

// The foreign pool travels in the checkpoint: what foreign code keeps in
// tvr_Malloc blocks, the interface lists and a foreign region's design
// unit come back at their addresses. The saved record's address alone is
// saved; after a warm restore the record holds the checkpoint's count (not
// the later one), after a cold restore it is there at all, and the
// initialisation routine reads the recorded generic and port lists again.
TEST_F(ForeignProgram, ForeignPoolTravelsInTheCheckpoint)
{
    assemble_units({{dir.str() + "/lib/work", TVR_SOURCE_DIR "/tests/kernel/foreign/design/fwalk.s"}});
    build("fli_pool.c", "fli_walk.so");
    auto pool_lines = [](const std::string &out) {
        std::istringstream in(out);
        std::string line, kept;
        for (; std::getline(in, line);)
            for (const char *p : {"init ", "generics", "ports", "tick ", "save ", "restore "})
                if (line.rfind(p, 0) == 0) {
                    kept += line + "\n";
                    break;
                }
        return kept;
    };
    auto run_fwalk = [&](std::vector<std::string> args) {
        RunSpec job;
        job.args = std::move(args);
        job.env["DEBUG_PALWIN_EXE"] = PALWIN_EXE;
        job.env["TAVREL_TCL"] = TVR_BUILD_TCL;
        job.unset = {"STDOUT", "GRV_WD", "GRV_HOME", "LD_LIBRARY_PATH"};
        job.watchdog_seconds = 60;
        Result r = run_tarok(dir, job);
        EXPECT_FALSE(r.timed_out);
        return r;
    };
    const std::string lists = "generics width=8 ratio period flag vec\nports clk q io\n";
    const std::string restored = "restore count 3 text n3 region /pool_region lib <null>\n"
                                 "tick n4 at 30\ntick n5 at 40\n";
    tvrtest::spit(dir.path / "run.do", "run 25 ns\ncheckpoint c.ckp\nrun 30 ns\nrestore c.ckp\nrun 20 ns\nquit -f\n");
    Result warm = run_fwalk({"-c", "-do", "run.do", "work.fwalk"});
    EXPECT_EQ(warm.code, 0) << warm.err << warm.out;
    EXPECT_EQ(pool_lines(warm.out), "init restore 0 cold 0\n" + lists +
                                        "tick n1 at 0\ntick n2 at 10\ntick n3 at 20\nsave n3\n"
                                        "tick n4 at 30\ntick n5 at 40\ntick n6 at 50\n"
                                        "init restore 1 cold 0\n" + lists + restored)
        << warm.out;

    tvrtest::spit(dir.path / "cold.do", "run 20 ns\nquit -f\n");
    Result cold = run_fwalk({"-c", "-restore", "c.ckp", "-do", "cold.do"});
    EXPECT_EQ(cold.code, 0) << cold.err << cold.out;
    EXPECT_EQ(pool_lines(cold.out), "init restore 1 cold 1\n" + lists + restored) << cold.out;
}

// A user PLI task's checkpoint data through a cold restore: the kernel
// started with -restore alone loads the PLI object of the checkpointed
// command line again, binds the task anew (its entry on a fresh stub) and
// hands it its saved blocks, then the task's next call runs. (The restore
// failed on the foreign phase's byte count before, then on the stale stub
// page.) The cold kernel calls no restart-start reason: that is the warm
// restore's.
TEST_F(ForeignProgram, PliTaskDataThroughAColdRestore)
{
    assemble_units({{dir.str() + "/lib/work", TVR_SOURCE_DIR "/tests/regress/vl_pli_save/top.s"}});
    build("../../regress/vl_pli_save/keep.c", "keep.so");
    auto pli_lines = [](const std::string &out) {
        std::istringstream in(out);
        std::string line, kept;
        while (std::getline(in, line))
            if (line == "# Loading ./keep.so" || line.rfind("** Error", 0) == 0 ||
                (!line.empty() && isdigit((unsigned char)line[0])))
                kept += line + "\n";
        return kept;
    };
    auto run_top = [&](std::vector<std::string> args) {
        RunSpec job;
        job.args = std::move(args);
        job.env["DEBUG_PALWIN_EXE"] = PALWIN_EXE;
        job.env["TAVREL_TCL"] = TVR_BUILD_TCL;
        job.unset = {"STDOUT", "GRV_WD", "GRV_HOME", "LD_LIBRARY_PATH"};
        job.watchdog_seconds = 60;
        Result r = run_tarok(dir, job);
        EXPECT_FALSE(r.timed_out);
        return r;
    };
    tvrtest::spit(dir.path / "run.do", "run 3 ns\ncheckpoint c.ckp\nquit -f\n");
    Result first = run_top({"-c", "-pli", "keep.so", "-do", "run.do", "work.top"});
    ASSERT_EQ(first.code, 0) << first.err << first.out;
    tvrtest::spit(dir.path / "cold.do", "run 12 ns\nquit -f\n");
    Result cold = run_top({"-c", "-restore", "c.ckp", "-do", "cold.do"});
    EXPECT_EQ(cold.code, 0) << cold.err << cold.out;
    const std::string refused = "** Error: tf_read_restart: the saved block of 10 bytes is longer than 4 bytes    : top.v(%)\n";
    auto at = [&](char line) {
        std::string s = refused;
        s[s.find('%')] = line;
        return s;
    };
    EXPECT_EQ(pli_lines(cold.out), "# Loading ./keep.so\n" + at('7') +
                                       "3 restored 1 0 1 1 counter=10 text=kept fifth=0 trailer=end\n" + at('8') +
                                       "3 restored 1 0 1 1 counter=10 text=kept fifth=0 trailer=end\n"
                                       "7 calltf counter=20\n")
        << cold.out;
}

// The lines of a text that contain none of the parts.
std::string without(const std::string &text, std::initializer_list<const char *> parts)
{
    std::istringstream in(text);
    std::string line, kept;
    while (std::getline(in, line)) {
        bool drop = false;
        for (const char *p : parts)
            drop = drop || line.find(p) != std::string::npos;
        if (!drop)
            kept += line + "\n";
    }
    return kept;
}

// A trace log with its addresses masked.
std::string masked(const std::string &log)
{
    std::string out;
    for (size_t i = 0; i < log.size(); i++) {
        if (log.compare(i, 2, "0x") == 0) {
            out += "ADDR";
            i += 2;
            while (i < log.size() && isxdigit((unsigned char)log[i]))
                i++;
            i--;
        } else {
            out += log[i];
        }
    }
    return out;
}

// The call trace of a foreign architecture at level 3 writes the log and
// the four C files with their heads; the top file compiles (the two PLI
// include lines deleted) into a library that, loaded under the same
// initialisation name and traced again, prints the same design transcript,
// logs the same calls, arguments and time stamps, and writes the same
// replay, data and init files. Traced texts are escaped in the C files and
// plain in the log.
TEST_F(ForeignProgram, TraceAndReplay)
{
    build("fli_trace.c", "fli_trace.so");
    // The restart unloads the library and loads it again: the replay goes
    // on with the second load's calls, not the first's again.
    const std::string macro = "run 30 ns\nrestart\nrun 30 ns\nquit -f\n";
    Result orig = run({"-trace_foreign", "3", "-tag", "orig", "-foreign", "trace_init fli_trace.so"}, macro);
    EXPECT_EQ(orig.code, 0) << orig.err << orig.out;
    const std::pair<const char *, const char *> heads[] = {
        {"tvr_trace_orig", "Time (0, 0); Iteration 0\n\nElaborating foreign architecture with init func trace_init in "
                           "file ./fli_trace.so\n"},
        {"tvr_data_orig.c", "/* trace of tvr foreign interface, data part */\n\n"},
        {"tvr_init_orig.c", "/* trace of tvr foreign interface, data initialization part */\n\nvoid "
                            "trace_init_structs() {\n"},
        {"tvr_replay_orig.c", "/* trace of tvr foreign interface, code part */\n"},
        {"tvr_top_orig.c", "/* trace of tvr foreign interface, top level */\n#define NULL (void*)0\n#include "
                           "\"tvr.h\"\n/* delete the following two lines if VHDL only */\n#include "
                           "\"veriuser.h\"\n#include \"acc_user.h\"\n#include \"tvr_data_orig.c\"\n#include "
                           "\"tvr_replay_orig.c\"\n#include \"tvr_init_orig.c\"\n"},
    };
    for (auto &[file, head] : heads)
        EXPECT_EQ(tvrtest::slurp(dir.path / file).substr(0, strlen(head)), head) << file;
    const std::string log = tvrtest::slurp(dir.path / "tvr_trace_orig");
    const std::string data = tvrtest::slurp(dir.path / "tvr_data_orig.c");
    // Each load prints the text once.
    EXPECT_EQ(count_of(data, "(void) tvr_PrintMessage( \"quote \\\" backslash \\\\ tab\\011 end\\n\" );"), 2) << data;
    EXPECT_EQ(count_of(log, "    arg 1 is (char*) = \"quote \" backslash \\\\ tab\t end\\n\"\n"), 2) << log;
    EXPECT_EQ(count_of(log, "\nEnd of foreign interface trace\n"), 1) << log;
    // The type, which outlives the restart: created, then referenced by
    // each load.
    EXPECT_EQ(count_of(log, "(Object trace_2 = "), 4) << log;
    EXPECT_EQ(count_of(tvrtest::slurp(dir.path / "tvr_top_orig.c"), "\nvoid trace_init() {\nswitch (count++) {\ncase 0:\n"
                                                                   "trace_init_structs();\nreplay_trace_init_0();\nbreak;\n"),
              1);

    std::string top = without(tvrtest::slurp(dir.path / "tvr_top_orig.c"), {"veriuser.h", "acc_user.h"});
    tvrtest::spit(dir.path / "top_vhdl.c", top);
    std::string command = "cd '" + dir.str() + "' && gcc -m32 -std=gnu17 -fPIC -shared "
                          "-Werror=implicit-function-declaration -I" TVR_SOURCE_DIR "/src/kernel/foreign/include "
                          "-o replay.so top_vhdl.c";
    ASSERT_EQ(system(command.c_str()), 0) << command;
    Result replay = run({"-trace_foreign", "3", "-tag", "replay", "-foreign", "trace_init replay.so"}, macro);
    EXPECT_EQ(replay.code, 0) << replay.err << replay.out;
    // The restart callbacks of the quit run after the trace closed: the
    // replay has no recorded calls for them, only for the restart's.
    EXPECT_EQ(without(replay.out, {"# Loading ./", "restart r"}), without(orig.out, {"# Loading ./", "restart r"}))
        << replay.out;
    EXPECT_EQ(count_of(orig.out, "restart r\n"), 2) << orig.out;
    EXPECT_EQ(count_of(replay.out, "restart r\n"), 1) << replay.out;
    EXPECT_EQ(count_of(replay.out, "watch count=3 at 25 delta 1\n"), 2) << replay.out;
    std::string expected_log = masked(log);
    const std::string file = "in file ./fli_trace.so";
    for (size_t at; (at = expected_log.find(file)) != std::string::npos;)
        expected_log.replace(at, file.size(), "in file ./replay.so");
    EXPECT_EQ(masked(tvrtest::slurp(dir.path / "tvr_trace_replay")), expected_log);
    for (const char *stem : {"replay", "data", "init"})
        EXPECT_EQ(tvrtest::slurp(dir.path / (std::string("tvr_") + stem + "_replay.c")),
                  tvrtest::slurp(dir.path / (std::string("tvr_") + stem + "_orig.c")))
            << stem;
}

// The levels choose the files and what they hold; a handle the trace
// never saw and a name it never gave are reported; foreign code starts,
// numbers and ends the trace itself; TVR_COSIM_TRACE traces the kernel's
// start at level 1 with the tag "cosim".
TEST_F(ForeignProgram, TraceLevelsAndMisses)
{
    build("fli_trace.c", "fli_trace.so");
    const std::string macro = "run 10 ns\nquit -f\n";
    struct Case {
        const char *level;
        bool log, replay;
        std::vector<const char *> in_log, not_in_log, in_replay, not_in_replay;
    } cases[] = {
        {"1", true, false, {"Entering tvr_GetRegionName", "(Object trace_2 = ", "referenced)"}, {}, {}, {}},
        {"2", false, true, {}, {}, {"(void) tvr_GetRegionName(", "(void) tvr_Now( );"}, {}},
        {"4", true, false, {"Entering tvr_Now", "Entering tvr_PrintFormatted"}, {"Entering tvr_GetRegionName"}, {}, {}},
        {"8", false, true, {}, {}, {"(void) tvr_CreateSignal(", "(void) tvr_Now( );"}, {"tvr_GetRegionName"}},
        {"1073741825", true, false, {"Entering tvr_GetRegionName"}, {"referenced)"}, {}, {}},
    };
    for (const Case &c : cases) {
        for (const char *f : {"tvr_trace", "tvr_replay.c", "tvr_data.c", "tvr_init.c", "tvr_top.c"})
            std::filesystem::remove(dir.path / f);
        Result r = run({"-trace_foreign", c.level, "-foreign", "trace_init fli_trace.so"}, macro);
        EXPECT_EQ(r.code, 0) << c.level << r.err << r.out;
        EXPECT_EQ(std::filesystem::exists(dir.path / "tvr_trace"), c.log) << c.level;
        for (const char *f : {"tvr_replay.c", "tvr_data.c", "tvr_init.c", "tvr_top.c"})
            EXPECT_EQ(std::filesystem::exists(dir.path / f), c.replay) << c.level << f;
        const std::string log = c.log ? tvrtest::slurp(dir.path / "tvr_trace") : "";
        const std::string code = c.replay ? tvrtest::slurp(dir.path / "tvr_replay.c") +
                                                tvrtest::slurp(dir.path / "tvr_data.c")
                                          : "";
        for (const char *t : c.in_log)
            EXPECT_GE(count_of(log, t), 1) << c.level << " " << t;
        for (const char *t : c.not_in_log)
            EXPECT_EQ(count_of(log, t), 0) << c.level << " " << t;
        for (const char *t : c.in_replay)
            EXPECT_GE(count_of(code, t), 1) << c.level << " " << t;
        for (const char *t : c.not_in_replay)
            EXPECT_EQ(count_of(code, t), 0) << c.level << " " << t;
    }

    Result miss = run({"-trace_foreign", "3", "-foreign", "trace_init fli_trace.so;unknown"}, macro);
    EXPECT_EQ(miss.code, 0) << miss.err << miss.out;
    const char *unknown = "ERROR: arg 1 to tvr_GetSignalName type tvrSignalIdT was not supplied by an tvr call\n";
    const char *lookup = " to next call was not found in trace symbol table\n";
    const std::string log = tvrtest::slurp(dir.path / "tvr_trace");
    for (const char *t : {unknown, lookup}) {
        EXPECT_EQ(count_of(miss.out, t), 1) << t << miss.out;
        EXPECT_EQ(count_of(log, t), 1) << t << log;
    }
    EXPECT_EQ(count_of(miss.out, "hidden clk\n"), 1) << miss.out;
    EXPECT_EQ(count_of(miss.out, "lookup (nil)\n"), 1) << miss.out;
    EXPECT_EQ(count_of(tvrtest::slurp(dir.path / "tvr_replay.c"),
                       "(void) tvr_GetSignalName( NULL /* ERROR: arg not supplied by an tvr call */ );"),
              1);
    // Nothing of the suspended call is in the files.
    EXPECT_EQ(count_of(log, "/counter/clk"), 0) << log;

    // Foreign code starts the trace itself (the start its first call, a
    // second start ignored), skips five names and ends it from its
    // process: nothing after the end is in the log.
    Result own = run({"-foreign", "trace_init fli_trace.so;control"}, "run 30 ns\nquit -f\n");
    EXPECT_EQ(own.code, 0) << own.err << own.out;
    EXPECT_EQ(count_of(own.out, "trace on 1 again 1 level 1\n"), 1) << own.out;
    const std::string own_log = tvrtest::slurp(dir.path / "tvr_trace_own");
    EXPECT_EQ(own_log.rfind("Time (0, 0); Iteration 0\n\nEntering tvr_TraceOn\n    arg 1 is (int) = 1 (0x1)\n"
                            "    arg 2 is (char*) = \"own\"\n", 0), 0u) << own_log;
    EXPECT_EQ(count_of(own_log, "Entering tvr_TraceOn\n"), 1) << own_log;
    EXPECT_EQ(count_of(own_log, "\nCall to tvr_TraceSkipID(5)\n\n"), 1) << own_log;
    EXPECT_EQ(count_of(own_log, "(Object trace_0 = "), 0) << own_log;
    EXPECT_EQ(count_of(own_log, "(Object trace_5 = "), 1) << own_log;
    // The process's runs at 0, 5 and 15 ns; the end comes in the last.
    EXPECT_EQ(count_of(own_log, "Entering tvr_GetSignalValue\n"), 3) << own_log;
    EXPECT_EQ(count_of(own_log, "Entering tvr_TraceOff\n"), 1) << own_log;
    EXPECT_EQ(own_log.substr(own_log.size() - 32), "\nEnd of foreign interface trace\n") << own_log;
    EXPECT_EQ(count_of(own.out, "watch count=3 at 25"), 1) << own.out;
    EXPECT_FALSE(std::filesystem::exists(dir.path / "tvr_replay_own.c"));

    Result cosim = run({"-foreign", "trace_init fli_trace.so"}, macro, {{"TVR_COSIM_TRACE", "1"}});
    EXPECT_EQ(cosim.code, 0) << cosim.err << cosim.out;
    const std::string cosim_log = tvrtest::slurp(dir.path / "tvr_trace_cosim");
    EXPECT_EQ(count_of(cosim_log, "\nEntering tvr_main\n    arg 1 is (int) = 7 (0x7)\n"), 1) << cosim_log;
    EXPECT_EQ(count_of(cosim_log, "Entering tvr_FindSignal"), 1) << cosim_log;
    EXPECT_FALSE(std::filesystem::exists(dir.path / "tvr_replay_cosim.c"));
}

// Every call into user code is made on a 16-byte aligned stack: a process
// body built -O2 -msse2 keeps doubles in aligned stack slots.
TEST_F(ForeignProgram, SseProcessBodyRuns)
{
    build("fli_sse.c", "fli_sse.so");
    Result r = run({"-foreign", "sse_init fli_sse.so"}, "run 40 ns\nquit -f\n");
    EXPECT_EQ(r.code, 0) << r.err << r.out;
    EXPECT_EQ(foreign_lines(r.out), "# Loading ./fli_sse.so\n"
                                     "sse init 11.000 aligned 1\n"
                                     "sse run 1 sum 33.000 aligned 1\n"
                                     "sse run 2 sum 104.000 aligned 1\n"
                                     "sse run 3 sum 229.000 aligned 1\n")
        << r.out;
}

// Null handles, process and region edge cases, messages and memory.
TEST_F(ForeignProgram, EdgeCasesAndNullHandleLines)
{
    build("fli_cases.c", "fli_cases.so");
    Result r = run({"-foreign", "cases_init fli_cases.so"}, "run 1 ns\nquit -f\n");
    EXPECT_EQ(r.code, 0) << r.err << r.out;
    EXPECT_EQ(foreign_lines(r.out), gold("cases_gold.txt")) << r.out;
}

// The attribute's forms, through tvr_LoadForeign, and two libraries
// exporting one routine name.
TEST_F(ForeignProgram, AttributeTexts)
{
    build("fli_attr.c", "fli_attr.so");
    build("fli_dup.c", "fli_dup_a.so", "-DDUP_NAME='\"a\"'");
    build("fli_dup.c", "fli_dup_b.so", "-DDUP_NAME='\"b\"'");
    Result r = run({"-foreign", "driver_init fli_attr.so"}, "quit -f\n",
                   {{"FLI_INIT", "attr_init"}, {"FLI_PARAM", "from env"}, {"FLI_DIR", "."},
                    {"LD_LIBRARY_PATH", "/" + std::string(200, 'l')}});
    EXPECT_EQ(r.code, 0) << r.err << r.out;
    EXPECT_EQ(foreign_lines(r.out), gold("attr_gold.txt")) << r.out;
}

// Where an object file is looked for: the first readable candidate of
// GRV_WD (else "./"), the name as given, LD_LIBRARY_PATH's entries split
// at the system's ':', GRV_HOME/lib; found nowhere, the name as given.
TEST_F(ForeignProgram, FileSearch)
{
    namespace fs = std::filesystem;
    for (const char *sub : {"wd", "ldp1", "ldp2", "home/lib", "here"})
        fs::create_directories(dir.path / sub);
    std::string d = dir.str();
    struct Case {
        const char *name;
        const char *attribute;
        std::vector<const char *> placed;    // folders holding fli_attr.so
        std::map<std::string, std::string> env;
        const char *loaded;                  // the "# Loading" path
    } cases[] = {
        {"current directory first", "attr_init fli_attr.so", {".", "ldp1"}, {{"LD_LIBRARY_PATH", d + "/ldp1"}},
         "./fli_attr.so"},
        {"GRV_WD in place of the current directory", "attr_init fli_attr.so", {".", "wd"}, {{"GRV_WD", d + "/wd//"}},
         "/wd/fli_attr.so"},
        {"GRV_WD set: no ./ first, the name as given next", "attr_init fli_attr.so", {".", "ldp2"},
         {{"GRV_WD", d + "/wd"}, {"LD_LIBRARY_PATH", d + "/ldp1:" + d + "/ldp2/"}}, "fli_attr.so"},
        {"GRV_WD set, found on LD_LIBRARY_PATH", "attr_init fli_attr.so", {"ldp2"},
         {{"GRV_WD", d + "/wd"}, {"LD_LIBRARY_PATH", d + "/ldp1:" + d + "/ldp2/"}}, "/ldp2/fli_attr.so"},
        {"a relative name is tried below ./ first", "attr_init here/fli_attr.so", {"here"}, {}, "./here/fli_attr.so"},
        {"a name beginning with '.' as given", "attr_init ./here/fli_attr.so", {"here"}, {}, "./here/fli_attr.so"},
        {"LD_LIBRARY_PATH split at ':'", "attr_init fli_attr.so", {"ldp2"},
         {{"LD_LIBRARY_PATH", d + "/ldp1:" + d + "/ldp2"}}, "/ldp2/fli_attr.so"},
        {"GRV_HOME/lib", "attr_init fli_attr.so", {"home/lib"}, {{"GRV_HOME", d + "/home/"}},
         "/home/lib/fli_attr.so"},
    };
    std::string built = build("fli_attr.c", "fli_attr.so", "", (dir.path / "here").string());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const char *sub : {".", "wd", "ldp1", "ldp2", "home/lib"})
            fs::remove(dir.path / sub / "fli_attr.so");
        for (const char *sub : c.placed)
            if (std::string(sub) != "here")
                fs::copy_file(built, dir.path / sub / "fli_attr.so", fs::copy_options::overwrite_existing);
        Result r = run({"-foreign", c.attribute}, "quit -f\n", c.env);
        std::string loaded = c.loaded[0] == '/' ? d + c.loaded : c.loaded;
        EXPECT_EQ(count_of(r.out, "# Loading " + loaded + "\n"), 1) << r.out;
        EXPECT_EQ(count_of(r.out, "attr_init region=/counter param=[] "), 1) << r.out;
    }
    // Found nowhere: loaded as given, which fails.
    fs::remove(dir.path / "fli_attr.so");
    Result r = run({"-foreign", "attr_init nowhere.so"}, "quit -f\n");
    EXPECT_EQ(count_of(r.out, "# Loading nowhere.so\n"), 1) << r.out;
    EXPECT_EQ(count_of(r.out, "ERROR: Failed to load FLI object file \"nowhere.so\"\n"), 1) << r.out;
}

// The shim beside the program got the whole table once.
TEST_F(ForeignProgram, ShimReceivesTheTable)
{
    build("fli_shim.c", "fli_shim.so");
    std::string shim = std::filesystem::path(TAROK_EXE).parent_path().string() + "/tvrpli.so";
    Result r = run({"-foreign", "shim_init fli_shim.so; " + shim}, "quit -f\n");
    EXPECT_EQ(r.code, 0) << r.err << r.out;
    EXPECT_EQ(count_of(r.out, "shim table 694 pairs, first tvr_AddCommand, last Tcl_VarEval, tvr_GetTopRegion bound 1\n"),
              1)
        << r.out;
    EXPECT_EQ(count_of(r.out, "Foreign Module Load"), 0) << r.out;
}

// A cosimulation host linked with libtarok.so (the same code as the
// program): tvr_main with -cosim, its own elaboration answering 1, the
// symbol-in-use error, a walk and the shutdown; with a design named on the
// command line both elaboration calls are refused; the obsolete component
// load warns.
TEST_F(ForeignProgram, CosimulationHost)
{
    std::string lib = std::filesystem::path(TAROK_SHARED).parent_path().string();
    std::string host = (dir.path / "host").string();
#ifdef TVR_SANITIZE
    // A sanitized kernel wants its runtime first: the host is built with it.
    const char *sanitize = " -fsanitize=address,undefined";
#else
    const char *sanitize = "";
#endif
    std::string command = std::string("gcc -m32 -std=gnu17 -Wall -Werror") + sanitize + " -I" TVR_SOURCE_DIR
                          "/src/kernel/foreign/include -o '" + host + "' " TVR_SOURCE_DIR
                          "/tests/kernel/foreign/fli_host_main.c -L'" + lib +
                          "' -ltarok -Wl,-rpath,'" + lib + "'";
    ASSERT_EQ(system(command.c_str()), 0) << command;
    build("fli_shim.c", "fli_shim.so");
    auto run_host = [&](const std::string &words) {
        std::string line = "cd '" + dir.str() + "' && env -u STDOUT HOST_SHIM='" + lib + "/tvrpli.so' DEBUG_PALWIN_EXE='" PALWIN_EXE
                           "' TAVREL_TCL='" TVR_BUILD_TCL "' TAVREL='" + dir.str() + "' timeout 60 ./host " + words +
                           " < /dev/null 2>&1";
        std::string out;
        if (FILE *p = popen(line.c_str(), "r")) {
            char buf[512];
            size_t n;
            while ((n = fread(buf, 1, sizeof buf, p)) > 0)
                out.append(buf, n);
            EXPECT_EQ(pclose(p), 0) << out;
        }
        return out;
    };
    // The loader's lines reach standard output on their own, the rest
    // through the console's copy of the transcript: compared apart.
    std::string hosted = foreign_lines(run_host("-c -cosim"));
    EXPECT_EQ(count_of(hosted, "# Loading ./fli_shim.so\n"), 1) << hosted;
    std::string rest;
    std::istringstream in(hosted);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("# Loading", 0) != 0)
            rest += line + "\n";
    EXPECT_EQ(rest, gold("host_gold.txt"));
    // The loader's lines again come on their own: left out before the
    // ERROR and host lines are counted in their order.
    std::string refused;
    {
        std::istringstream lines(run_host("-c -cosim work.counter"));
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("# Loading", 0) != 0)
                refused += line + "\n";
    }
    EXPECT_EQ(count_of(refused, "host tvr_main 0\n"), 1) << refused;
    EXPECT_EQ(count_of(refused, "ERROR: Cannot use tvr_BeginElab() when a design is specified with tarok.\nhost begin 1\n"), 1)
        << refused;
    EXPECT_EQ(count_of(refused, "ERROR: Cannot use tvr_EndElab() when a design is specified with tarok.\nhost end 0\n"), 1)
        << refused;
    std::string component = run_host("component -c -cosim");
    EXPECT_EQ(count_of(component, "# WARNING: tvr_LoadComponent() is OBSOLETE and will be removed in the next major "
                                  "revision.\n"), 1)
        << component;
    EXPECT_EQ(count_of(component, "host component loaded\n"), 1) << component;
    // The component runs to 20 ns (two reports); each call answers the
    // ticks to the next event (25 ns), a 64-bit result.
    EXPECT_EQ(count_of(component, "host set component same\n"), 1) << component;
    EXPECT_EQ(count_of(component, "host now double next=5 now=20\n"), 1) << component;
    EXPECT_EQ(count_of(component, "host eval next=5 now=20\n"), 1) << component;
    EXPECT_EQ(count_of(component, "count=2"), 1) << component;
    EXPECT_EQ(count_of(component, "count=3"), 0) << component;

    // A component-style host that starts with tvr_Initialize gets the
    // kernel's interpreter from it, made once with the ini's start-up script.
    tvrtest::spit(dir.path / "sorvan.ini", std::string(KIT_SORVAN_INI) + "[tarok]\nTCL_InitFile = ./start.tcl\n");
    tvrtest::spit(dir.path / "start.tcl", "puts {start script ran}\n");
    std::string initialized = run_host("initialize");
    EXPECT_EQ(count_of(initialized, "start script ran\n"), 1) << initialized;
    EXPECT_EQ(count_of(initialized, "host interp made\nhost initialized again\n"), 1) << initialized;
    EXPECT_EQ(count_of(initialized, "not built"), 0) << initialized;
    tvrtest::spit(dir.path / "sorvan.ini", KIT_SORVAN_INI);

    // The host's generics reach the regions it loads: the entity leaf of
    // tests/regress/fli_generics (tag 0 and caption "leaf" by default),
    // translated by the kit's front end, loaded with two overrides, with
    // none, with a list cleared by a count of 0, and with one.
    std::string kit = "python3 " TVR_SOURCE_DIR "/tests/kit/vhdl/vhdl_kit.py --psmasm " PSMASM " --lib '" +
                      dir.str() + "/lib/work' " TVR_SOURCE_DIR "/tests/regress/fli_generics/generics.vhd > '" +
                      dir.str() + "/kit.txt' 2>&1";
    ASSERT_EQ(system(kit.c_str()), 0) << tvrtest::slurp(dir.path / "kit.txt");
    std::string loads;
    {
        std::istringstream lines(run_host("generics -c -cosim"));
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("host ", 0) == 0 && line != "host elaborating")
                loads += line + "\n";
    }
    EXPECT_EQ(loads, "host tvr_main 0\n"
                     "host begin 0\n"
                     "host l1 loaded: tag=9 caption=\"hosted\"\n"
                     "host l2 loaded: tag=0 caption=\"leaf\"\n"
                     "host l3 loaded: tag=0 caption=\"leaf\"\n"
                     "host l4 loaded: tag=-3 caption=\"leaf\"\n"
                     "host end 1\n");

    // A shell that never answers the handshake and then goes away: the
    // host waiting in its elaboration does not wait on, the program ends
    // with the shell's failure code.
    std::string gone = "cd '" + dir.str() + "' && env -u STDOUT DEBUG_PALWIN_EXE='" STANDIN_SHELL
                       "' STANDIN_SCRIPT='after 1500 {exit 3}' TAVREL_TCL='" TVR_BUILD_TCL "' TAVREL='" +
                       dir.str() + "' timeout 60 ./host generics -c -cosim < /dev/null > gone.txt 2>&1";
    int status = system(gone.c_str());
    std::string said = tvrtest::slurp(dir.path / "gone.txt");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status << said;
    EXPECT_EQ(count_of(said, "host elaborating\n"), 1) << said;
    EXPECT_EQ(count_of(said, "Trouble with peer processes (3), exiting.\n"), 1) << said;
    EXPECT_EQ(count_of(said, "host end"), 0) << said;
}

}  // namespace

// Callbacks, commands and halts of a foreign object through a macro of
// runs, context changes, a restart and quit: each list's order and one-shot
// rule, the environment callbacks at each change of context, commands
// typed in the macro and gone with their library after the restart, shell
// commands run from C, standard input through the console, time queries.
TEST_F(ForeignProgram, CallbacksCommandsAndHalts)
{
    build("fli_cbs.c", "fli_cbs.so");
    input = "typed {line} here\n";
    Result r = run({"-foreign", "cbs_init fli_cbs.so; break intercept io"},
                   "run 20 ns\nfli_echo a {b c} d\nfli_tcl x y\nfli_cmd\nfli_time\nfli_ask\nenv /\nenv /counter\n"
                   "run 20 ns\nrun 20 ns\nrun 20 ns\nrun 20 ns\nforce /counter/count 9\nrestart\nrun 10 ns\nforce /counter/count 9\n"
                   "if {[catch {fli_echo after} m]} {puts \"gone: $m\"}\nquit -f\n");
    EXPECT_EQ(r.code, 0) << r.err << r.out;
    // The I/O-ready callbacks run when the kernel next serves events: each
    // once per load, compared apart from the ordered lines.
    std::string ordered;
    std::istringstream in(foreign_lines(r.out));
    for (std::string line; std::getline(in, line);)
        if (line.rfind("ready ", 0) != 0)
            ordered += line + "\n";
    EXPECT_EQ(ordered, gold("cbs_gold.txt")) << r.out;
    EXPECT_EQ(count_of(r.out, "ready pipe mask=2 byte=p n=1\n"), 2) << r.out;
    EXPECT_EQ(count_of(r.out, "ready socket mask=2 byte=s n=1\n"), 2) << r.out;
    EXPECT_EQ(count_of(r.out, "ready pipe out mask=4\n"), 2) << r.out;
    EXPECT_EQ(count_of(r.out, "ready socket out mask=4\n"), 2) << r.out;
    // The first load's reader went with its library.
    EXPECT_EQ(count_of(r.out, "ready fixed "), 1) << r.out;
    EXPECT_EQ(count_of(r.out, "ready fixed second mask=2 byte=x n=1\n"), 1) << r.out;
    EXPECT_EQ(count_of(r.err, "tvr_AddInputReadyCB: callback not found for file 999\n"), 2) << r.err;
    if (getenv("FLI_WRITE_GOLD"))
        tvrtest::spit(TVR_SOURCE_DIR "/tests/kernel/foreign/cbs_gold.txt", ordered);
}

// The callbacks design traced and replayed through the same macro: the
// commands typed reach the replay's stubs, the shell commands run from C,
// standard input is asked for into a buffer of the data file, the halt and
// the restart go as in the traced run; both logs list the same calls once
// addresses are masked, and the replay writes the same files again. (Its
// pipes and sockets are made outside the interface and are left out.)
TEST_F(ForeignProgram, CallbacksTracedAndReplayed)
{
    build("fli_cbs.c", "fli_cbs.so");
    input = "typed {line} here\n";
    const std::string macro = "run 20 ns\nfli_echo a {b c} d\nfli_tcl x y\nfli_cmd\nfli_time\nfli_ask\nrun 20 ns\n"
                              "run 20 ns\nrun 20 ns\nrun 20 ns\nforce /counter/count 9\nrestart\nrun 10 ns\n"
                              "force /counter/count 9\n"
                              "if {[catch {fli_echo after} m]} {puts \"gone: $m\"}\nquit -f\n";
    Result orig = run({"-trace_foreign", "3", "-tag", "orig", "-foreign", "cbs_init fli_cbs.so; break intercept"},
                      macro);
    EXPECT_EQ(orig.code, 0) << orig.err << orig.out;
    std::string top = without(tvrtest::slurp(dir.path / "tvr_top_orig.c"), {"veriuser.h", "acc_user.h"});
    tvrtest::spit(dir.path / "top_vhdl.c", top);
    std::string command = "cd '" + dir.str() + "' && gcc -m32 -std=gnu17 -fPIC -shared "
                          "-Werror=implicit-function-declaration -I" TVR_SOURCE_DIR "/src/kernel/foreign/include "
                          "-Wall -Werror -o replay.so top_vhdl.c 2> replay_cc.txt";
    ASSERT_EQ(system(command.c_str()), 0) << command << tvrtest::slurp(dir.path / "replay_cc.txt");
    // The replay frees none of the blocks the traced run freed (their
    // addresses are the traced process's): a sanitized kernel must not
    // count them as leaks.
    Result replay = run({"-trace_foreign", "3", "-tag", "replay", "-foreign", "cbs_init replay.so; break intercept"}, macro,
                        {{"ASAN_OPTIONS", "detect_leaks=0"}});
    EXPECT_EQ(replay.code, 0) << replay.err << replay.out;
    for (const char *line : {"echo command [fli_echo a {b c} d]\n", "tcl command data argc=3 [fli_tcl] [x] [y]\n",
                             "tvr_Cmd examine status=0 result=2\n", "line? asked status=0 line=[typed {line} here]",
                             "Simulation halt requested by foreign interface\n", "gone: ",
                             "intercept force argc=3 [/counter/count] now=75\n"})
        EXPECT_EQ(count_of(replay.out, line), 1) << line << replay.out;
    // The intercepts' calls are replayed by their stubs: each run's before
    // routine, the force's after routine of the first load only.
    EXPECT_EQ(count_of(replay.out, "intercept run argc=3 [20]\n"), 5) << replay.out;
    EXPECT_EQ(count_of(replay.out, "intercept run argc=3 [10]\n"), 1) << replay.out;
    // The restart callbacks of the quit run after the trace closed.
    const std::string quit_restart = "cb restart B\ncb restart A\n";
    std::string expected = without(orig.out, {"# Loading ./"});
    ASSERT_EQ(expected.substr(expected.size() - quit_restart.size()), quit_restart) << orig.out;
    expected.resize(expected.size() - quit_restart.size());
    EXPECT_EQ(without(replay.out, {"# Loading ./"}), expected) << replay.out;
    std::string expected_log = masked(tvrtest::slurp(dir.path / "tvr_trace_orig"));
    EXPECT_EQ(count_of(expected_log, "intercept force argc=3 [/counter/count] now=75\\n\""), 1) << expected_log;
    EXPECT_EQ(count_of(expected_log, "intercept run argc=3 [20]\\n\""), 5) << expected_log;
    const std::string file = "in file ./fli_cbs.so";
    for (size_t at; (at = expected_log.find(file)) != std::string::npos;)
        expected_log.replace(at, file.size(), "in file ./replay.so");
    EXPECT_EQ(masked(tvrtest::slurp(dir.path / "tvr_trace_replay")), expected_log);
    for (const char *stem : {"replay", "data", "init"})
        EXPECT_EQ(tvrtest::slurp(dir.path / (std::string("tvr_") + stem + "_replay.c")),
                  tvrtest::slurp(dir.path / (std::string("tvr_") + stem + "_orig.c")))
            << stem;

    // The I/O-ready routines run between the callback printers: the calls
    // they make are in the log.
    Result io = run({"-trace_foreign", "1", "-tag", "io", "-foreign", "cbs_init fli_cbs.so; io"}, "run 10 ns\nquit -f\n");
    EXPECT_EQ(io.code, 0) << io.err << io.out;
    const std::string io_log = tvrtest::slurp(dir.path / "tvr_trace_io");
    for (const char *line : {"    arg 2 is (char*) = \"ready pipe mask=2 byte=p n=1\\n\"\n",
                             "    arg 2 is (char*) = \"ready socket out mask=4\\n\"\n"})
        EXPECT_EQ(count_of(io_log, line), 1) << line << io_log;
}

// The I/O-ready callbacks traced and replayed: the pipes and sockets the
// traced run watched were made outside the interface, and their numbers
// name other files in the replaying kernel (its trace files among them):
// the replay watches pipes and socketpairs of its own, ready the same way,
// so each recorded callback runs as in the traced run and the replay ends.
TEST_F(ForeignProgram, IoReadyCallbacksReplayed)
{
    build("fli_cbs.c", "fli_cbs.so");
    const std::string macro = "run 10 ns\nrestart\nrun 10 ns\nquit -f\n";
    Result orig = run({"-trace_foreign", "3", "-tag", "orig", "-foreign", "cbs_init fli_cbs.so; io"}, macro);
    EXPECT_EQ(orig.code, 0) << orig.err << orig.out;
    std::string top = without(tvrtest::slurp(dir.path / "tvr_top_orig.c"), {"veriuser.h", "acc_user.h"});
    tvrtest::spit(dir.path / "top_vhdl.c", top);
    std::string command = "cd '" + dir.str() + "' && gcc -m32 -std=gnu17 -fPIC -shared -Wall -Werror -I" TVR_SOURCE_DIR
                          "/src/kernel/foreign/include -o replay.so top_vhdl.c 2> replay_cc.txt";
    ASSERT_EQ(system(command.c_str()), 0) << command << tvrtest::slurp(dir.path / "replay_cc.txt");
    Result replay = run({"-trace_foreign", "1", "-tag", "replay", "-foreign", "cbs_init replay.so; io"}, macro,
                        {{"ASAN_OPTIONS", "detect_leaks=0"}});
    EXPECT_EQ(replay.code, 0) << replay.err << replay.out;
    for (const char *line : {"ready pipe mask=2 byte=p n=1\n", "ready socket mask=2 byte=s n=1\n",
                             "ready pipe out mask=4\n", "ready socket out mask=4\n",
                             "ready fixed second mask=2 byte=x n=1\n"})
        EXPECT_EQ(count_of(replay.out, line), count_of(orig.out, line)) << line << orig.out << replay.out;
    // Once per load; the first load's fixed reader never ran, the second's did.
    EXPECT_EQ(count_of(replay.out, "ready pipe mask=2 byte=p n=1\n"), 2) << replay.out;
    EXPECT_EQ(count_of(replay.out, "ready fixed "), 1) << replay.out;
    // Each registration is removed again by its recorded call (the replay's
    // own descriptor); the one the traced run never made keeps its number.
    EXPECT_EQ(count_of(replay.err, "callback not found"), 2) << replay.err;
    EXPECT_EQ(count_of(replay.err, "tvr_AddInputReadyCB: callback not found for file 999\n"), 2) << replay.err;
    // The quit's restart callbacks run after the trace closed: the replay
    // has none.
    const std::string quit_restart = "cb restart B\ncb restart A\n";
    std::string expected = without(orig.out, {"# Loading ./"});
    ASSERT_EQ(expected.substr(expected.size() - quit_restart.size()), quit_restart) << orig.out;
    expected.resize(expected.size() - quit_restart.size());
    EXPECT_EQ(without(replay.out, {"# Loading ./"}), expected) << replay.out;
}

// tvr_Quit from a command ends the kernel at once (its quit callbacks
// once, exit 0, nothing after); tvr_FatalError stops the run it is called
// in; project entries are written and read back, expanded or not.
TEST_F(ForeignProgram, QuitFatalAndProjectEntries)
{
    build("fli_cbs.c", "fli_cbs.so");
    Result r = run({"-foreign", "cbs_init fli_cbs.so"},
                   "run 30 ns\nfli_next\nfli_project\nfli_ckname\nonerror {resume}\ncheckpoint cp.dat\nfli_ckname\n"
                   "fli_script\nrun 10 ns\nexamine /counter/made\n"
                   "fli_quit\nrun 10 ns\n",
                   {{"FLI_PART", "/part"}});
    EXPECT_EQ(r.code, 0) << r.err << r.out;
    // The activity after the next (35 ns) comes after the last run's end.
    EXPECT_EQ(count_of(r.out, "next-next status=1 at 30 (stop 30) now=30\n"), 1) << r.out;
    EXPECT_EQ(count_of(r.out, "project plain=[$FLI_PART/x] expanded=[/part/x] absent=(null)\n"), 1) << r.out;
    // The name of the checkpoint being written, none before the first.
    EXPECT_EQ(count_of(r.out, "checkpoint name (none)\n"), 1) << r.out;
    EXPECT_EQ(count_of(r.out, "checkpoint name cp.dat\n"), 1) << r.out;
    // The Tcl test commands make a real signal and drive it.
    EXPECT_EQ(count_of(r.out, "script status=0 result=T S D\n"), 1) << r.out;
    EXPECT_EQ(count_of(r.out, "\n2.5\n"), 1) << r.out;
    EXPECT_EQ(count_of(r.out, "quitting from a command\ncb removed one ran 1\ncb quit A\ncb quit A after tvr_Quit\n"), 1)
        << r.out;
    EXPECT_EQ(count_of(r.out, "never printed"), 0) << r.out;
    EXPECT_EQ(count_of(r.out, "cb quit A\n"), 1) << r.out;
    // The run after the quit never starts: two runs' status lines only.
    EXPECT_EQ(count_of(r.out, "running=1"), 3) << r.out;

    // tvr_Quit asks the shell to get ready, then to exit; the shell's link
    // trace (messages it reads) shows the two requests in that order and
    // never the request of a hosted shut-down.
    Result traced_quit = run({"-foreign", "cbs_init fli_cbs.so"}, "fli_quit\n", {{"TVR_RPCDebug", "1"}});
    EXPECT_EQ(traced_quit.code, 0) << traced_quit.err << traced_quit.out;
    size_t prepare = traced_quit.err.find("PrepareToQuit wait");
    size_t exit_request = traced_quit.err.find("UIExit wait");
    ASSERT_NE(prepare, std::string::npos) << traced_quit.err;
    ASSERT_NE(exit_request, std::string::npos) << traced_quit.err;
    EXPECT_LT(prepare, exit_request) << traced_quit.err;
    EXPECT_EQ(count_of(traced_quit.err, "UIQuit wait"), 0) << traced_quit.err;

    Result load_break = run({"-foreign", "cbs_init fli_cbs.so; loadbreak"}, "run 30 ns\nrun 10 ns\nquit -f\n");
    // The first run stops at once, the next one runs.
    EXPECT_EQ(count_of(load_break.out, "cb sim-status A running=0 now=0\nSimulation halt requested by foreign interface\n"),
              1)
        << load_break.out;
    EXPECT_EQ(count_of(load_break.out, "cb sim-status A running=0 now=10\n"), 1) << load_break.out;

    // A trace of a design without foreign code opens and closes its files
    // with their heads only: no replay function, no initialisation routine.
    Result traced = run({"-trace_foreign", "3", "-tag", "orig"}, "run 10 ns\nquit -f\n");
    EXPECT_EQ(traced.code, 0) << traced.out;
    EXPECT_EQ(tvrtest::slurp(dir.path / "tvr_trace_orig"), "Time (0, 10); Iteration 1\n\nEnd of foreign interface trace\n");
    EXPECT_EQ(tvrtest::slurp(dir.path / "tvr_replay_orig.c"), "/* trace of tvr foreign interface, code part */\n");
    EXPECT_EQ(tvrtest::slurp(dir.path / "tvr_init_orig.c"),
              "/* trace of tvr foreign interface, data initialization part */\n\nvoid trace_init_structs() {\n}\n");

    Result fatal = run({"-foreign", "cbs_init fli_cbs.so; fatal"}, "run 30 ns\nquit -f\n");
    EXPECT_EQ(count_of(fatal.out, "** Fatal: Foreign module requested halt\n"), 1) << fatal.out;
    // The run stops in the step the report came in (count 2 at 15 ns).
    EXPECT_EQ(count_of(fatal.out, "running=0 now=15\n"), 1) << fatal.out;
    EXPECT_EQ(count_of(fatal.out, "count=3"), 0) << fatal.out;
}

// A host runs the counter in steps, as master (-cosim) and as slave: the
// counter's reports equal GHDL's gold of the counter design, and each
// step leaves the time, delta and next event the run rules give.
TEST_F(ForeignProgram, HostRunsTheKernelInSteps)
{
    std::string lib = std::filesystem::path(TAROK_SHARED).parent_path().string();
    std::string host = (dir.path / "run_host").string();
#ifdef TVR_SANITIZE
    const char *sanitize = " -fsanitize=address,undefined";
#else
    const char *sanitize = "";
#endif
    std::string command = std::string("gcc -m32 -std=gnu17 -Wall -Werror") + sanitize + " -I" TVR_SOURCE_DIR
                          "/src/kernel/foreign/include -o '" + host + "' " TVR_SOURCE_DIR
                          "/tests/kernel/foreign/fli_run_host.c -L'" + lib + "' -ltarok -Wl,-rpath,'" + lib + "'";
    ASSERT_EQ(system(command.c_str()), 0) << command;
    const std::string steps =
        // A run to an end stops after that time's first delta.
        "host run 20 status=0 now=20 delta=1 next=1:25\n"
        "host until 35 status=0 now=35 delta=0 next=1:35\n"
        "host until now+10 status=0 now=45 delta=0 next=1:45\n"
        "host until now status=0 now=45 delta=0 next=1:45\n"
        "host run 10 status=0 now=45 delta=0 next=1:45\n"
        "host stop time 10\n"
        "host run 100 status=0 now=100 delta=1 next=1:105\n"
        // One step stops at the next statement, the first of the next time
        // step (status 3); a run after it runs to its end, and a run
        // without an end stops where the shell's condition stops it (count
        // 16 at 155 ns), the stop time the largest time.
        "host step status=3 now=105 delta=0 next=1:105\n"
        "host run 140 status=0 now=140 delta=1 next=1:145\n"
        "host run all status=8 now=155 delta=1 next=1:160\n"
        "host stop time 2147483647:4294967295\n";
    for (const char *mode : {"-cosim", "-slave"}) {
        std::string line = "cd '" + dir.str() + "' && env -u STDOUT DEBUG_PALWIN_EXE='" PALWIN_EXE "' TAVREL_TCL='" TVR_BUILD_TCL
                           "' TAVREL='" + dir.str() + "' timeout 60 ./run_host -c " + mode + " < /dev/null 2>&1";
        // A host keeps its standard output: the loader's lines go there at
        // once, while the transcript reaches the same pipe through the shell,
        // which reads the transcript file and prints it when it next looks.
        // The two streams interleave as the machine's load has it, so the
        // loader's lines are taken out before the transcript's lines are
        // read in their order.
        std::string out = without(command_output(line), {"# Loading "});
        // The reports as GHDL's gold writes them: "<time> note count=<n>".
        std::string reports, hosted;
        std::istringstream in(out);
        std::string pending;
        bool done_reports = false;   // the step after 100 ns reports once more
        for (std::string l; std::getline(in, l);) {
            size_t at = l.find("Note: count=");
            if (l.rfind("host run 100", 0) == 0)
                done_reports = true;
            if (at != std::string::npos && !done_reports)
                pending = l.substr(at + 6);
            else if (!pending.empty() && l.find("Time: ") != std::string::npos) {
                size_t t = l.find("Time: ") + 6;
                reports += l.substr(t, l.find(" ns", t) + 3 - t) + " note " + pending + "\n";
                pending.clear();
            } else if (l.rfind("host ", 0) == 0 && l.find("status=") != std::string::npos) {
                hosted += l + "\n";
            } else if (l.rfind("host stop", 0) == 0) {
                hosted += l + "\n";
            }
        }
        EXPECT_EQ(reports, tvrtest::slurp(TVR_SOURCE_DIR "/tests/regress/counter/gold.txt")) << mode << out;
        EXPECT_EQ(hosted, steps) << mode << out;
        EXPECT_EQ(count_of(out, "host end 1\n"), 1) << mode << out;
        EXPECT_EQ(count_of(out, "host parse 0\n"), 1) << mode << out;
        EXPECT_EQ(count_of(out, "ERROR: tvr_ParseTarokArgs() called after the kernel started\nhost parse again 1\n"), 1)
            << mode << out;
        EXPECT_EQ(count_of(out, "host when 0\n"), 1) << mode << out;
        EXPECT_EQ(count_of(out, "STOP command executed in WHEN body\n"), 1) << mode << out;
        EXPECT_EQ(count_of(out, "host done\n"), 1) << mode << out;
        EXPECT_EQ(count_of(out, "host still running\n"), 1) << mode << out;
        EXPECT_EQ(count_of(out, "# WARNING: tvr_Initialize() is OBSOLETE and will be removed in the next major "
                                "revision.\nhost resolution limit -9\n"),
                  1)
            << mode << out;
        EXPECT_EQ(count_of(out, "ERROR: NULL component ID passed to tvr_SetComponent()\nhost set component (nil)\n"), 1)
            << mode << out;
        EXPECT_EQ(count_of(out, "ERROR: tvr_SetNowDouble() called with no component loaded\nhost now double 0\n"), 1)
            << mode << out;
    }
}

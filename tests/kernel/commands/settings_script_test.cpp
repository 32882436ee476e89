// The run settings, their initialisation-file values and the time, top
// level and initialisation-file queries in the kernel program's
// interpreter over the counter design: scripts/settings.tcl checks each
// answer.
#include <filesystem>

#include "kernel/tarok/kit_design.h"
#include "kernel/tarok/tarok_run.h"

using namespace tarokrun;

namespace {

// Both tests build the counter design in a temporary directory, write a sorvan.ini beside it, feed
// a Tcl script to the kernel program's standard input and judge the run by its exit code and
// transcript. The settings test leaves the checking to the sourced script and looks for an empty
// failure list. The library test prints numbered, bracketed answers and compares them here.
TEST(SettingsScript, EverySettingWithGoodAndBadInput)
{
    tvrtest::TempDir dir{"settingsscript"};
    ASSERT_TRUE(dir.made());
    assemble_counter(dir);
    // A fatal assertion inside the helper returns from the helper alone, so the test has to stop
    // itself here.
    ASSERT_FALSE(HasFatalFailure());
    tvrtest::spit(dir.path / "sorvan.ini", std::string(KIT_SORVAN_INI) +
                                               "[tarok]\nIterationLimit = 50\nDefaultRadix = hexadecimal\n"
                                               "BreakOnAssertion = 2\nIgnoreWarning = 1\nDefaultForceKind = freeze\n"
                                               "UserTimeUnit = ps\nRunLength = 20 ns\n");
    RunSpec run;
    run.args = {"-c"};
    run.input = "source " TVR_SOURCE_DIR "/tests/kernel/commands/scripts/settings.tcl\nquit\n";
    run.watchdog_seconds = 60;
    Result res = run_tarok(dir, run);
    EXPECT_FALSE(res.timed_out);
    EXPECT_EQ(res.code, 0) << res.err << res.out;
    // A failure reported after the colon would stand between the space and the newline and break
    // this match.
    EXPECT_NE(res.transcript.find("failures: \n"), std::string::npos) << res.transcript;
}

}  // namespace

namespace {

// The library view's queries over a library directory of its own: an
// entity with two architectures, a package and its body, a plain module,
// a root module and a module with an optimized root, sharing source files.
TEST(LibraryBrowsing, UnitsSecondariesAndSourceFiles)
{
    tvrtest::TempDir dir{"librarybrowse"};
    ASSERT_TRUE(dir.made());
    assemble_counter(dir);
    ASSERT_FALSE(HasFatalFailure());
    std::filesystem::create_directories(dir.path / "lib" / "browse");
    // Each line's first letter gives its kind. A file without a d line keeps its bare name, and
    // plainmod has no r1, which keeps it out of the primary units.
    tvrtest::spit(dir.path / "lib" / "browse" / "_info",
                  "m256\n"
                  "Etop\nFtop.vhd\nd/src\nArtl\nFtop.vhd\nd/src\nAgate\nFgate.vhd\n"
                  "Ppkg\nFpkg.vhd\nBbody\nFpkg.vhd\n"
                  "vplainmod\nFmods.v\n"
                  "vrootmod\nFmods.v\nr1\n"
                  "voptmod\nFopt.v\nqopt1\nr1\nqopt2\n");
    // The mapping brings no section header, so it joins the section that KIT_SORVAN_INI ends in.
    tvrtest::spit(dir.path / "sorvan.ini", std::string(KIT_SORVAN_INI) + "browse = lib/browse\n");
    RunSpec run;
    run.args = {"-c"};
    // Answers built with catch start with its return code, so an error reads as 1 followed
    // directly by the message.
    run.input = "puts \"1<[GetPrimaryDesignUnits browse]>\"\n"
                "puts \"2<[GetPrimaryDesignUnits -arch browse]>\"\n"
                "puts \"3<[GetSecondaryDesignUnits browse top]> <[GetSecondaryDesignUnits browse rootmod]>"
                " <[GetSecondaryDesignUnits browse optmod]>\"\n"
                "puts \"4<[GetLibrarySourceFiles browse]>\"\n"
                "puts \"5<[catch {GetPrimaryDesignUnits} m]$m> <[catch {GetPrimaryDesignUnits -arch} m]$m>"
                " <[catch {GetPrimaryDesignUnits nolib} m]$m>\"\n"
                "puts \"6<[catch {GetSecondaryDesignUnits browse} m]$m> <[catch {GetSecondaryDesignUnits browse pkg} m]$m>\"\n"
                "puts \"7<[catch {GetLibrarySourceFiles nolib} m]$m>\"\n";
    Result res = run_tarok(dir, run);
    EXPECT_EQ(res.code, 0) << res.err;
    const std::string &t = res.transcript;
    EXPECT_NE(t.find("1<{Entity top} {Package pkg} {Module rootmod} {ModulePlus optmod}>"), std::string::npos) << t;
    // With -arch the entity gains its architecture list, while the other kinds print as before.
    EXPECT_NE(t.find("2<{Entity top {rtl gate}} {Package pkg} {Module rootmod} {ModulePlus optmod}>"),
              std::string::npos)
        << t;
    // For optmod, opt1 is listed because r1 follows it; opt2 has no such mark.
    EXPECT_NE(t.find("3<rtl gate> <verilog> <opt1>"), std::string::npos) << t;
    // Files shared by several units, such as mods.v, appear once, in order of first mention.
    EXPECT_NE(t.find("4</src/top.vhd gate.vhd pkg.vhd mods.v opt.v>"), std::string::npos) << t;
    EXPECT_NE(t.find("5<1No library name> <1No library name> <1Library nolib not found>"), std::string::npos) << t;
    // The index does hold pkg, but as a package, so the entity lookup misses it.
    EXPECT_NE(t.find("6<1Insufficient arguments. Expecting library entity.> <1Entity pkg not found>"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("7<1Library nolib not found>"), std::string::npos) << t;
}

}  // namespace

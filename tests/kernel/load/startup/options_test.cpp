// The kernel's option parser: effects, messages and exit codes of the dash
// and plus options, the pulse-limit rules, unknown options, the usage text
// and the version banner.
#include "startup_fixture.h"

#include <cstring>
#include <functional>
#include <sstream>
#include <tcl.h>

#include "kernel/util/slist.h"
#include "kernel/verilog/sdf/sdf_annotator.h"
#include "shared/text/time_values.h"

using namespace startuptest;

namespace {

const char *const USAGE_FIRST = "Usage: tarok [options] [[<library>.]<primary>[(<secondary>)]]...\n";

// The output is compared only as a prefix, so a row may stop at "Usage: " and leave the rest of
// the usage text open. A null output is stricter and demands that nothing was printed. Rows that
// expect a nonzero code have no effect to check.
struct OptionCase {
    std::vector<std::string> words;
    int rc;
    const char *output;                 // expected transcript start (null: empty)
    std::function<bool()> effect;       // checked when rc is 0
};

}  // namespace

TEST_F(StartupTest, OptionTable)
{
    // Some rows pin rules that are easy to break. The block size is given in units of 1024 bytes,
    // so 128 becomes 131072, and 128 to 8192 is the accepted range. A pulse limit given alone also
    // sets its partner: +pulse_r/150 is cut to 100 and both become 100. When the two conflict, the
    // later option gives way: error 20 then rejection 30 leaves both at 20, and the reverse order
    // leaves both at 30. An eleventh -foreign is reported but the parse still succeeds with the
    // first ten.
    const OptionCase cases[] = {
        {{"-c"}, 0, nullptr, [] { return startup_options.ui_mode == 'e'; }},
        {{}, 0, nullptr, [] { return startup_options.ui_mode == 'c' && !startup_options.design_named; }},
        {{"top"}, 0, nullptr, [] { return startup_options.design_named == 1; }},
        {{"-installcol"}, 0, nullptr, [] { return startup_options.installcolormap == 1; }},
        {{"-install"}, 0, nullptr, [] { return startup_options.installcolormap == 1; }},
        {{"-mallocblocksize", "128"}, 0, nullptr, [] { return startup_options.malloc_block_size == 131072; }},
        {{"-mallocblocksize", "100"}, 1, "Error: mallocblocksize arg must be from 128 to 8192\n", nullptr},
        {{"-mallocblocksize", "8193"}, 1, "Error: mallocblocksize arg must be from 128 to 8192\n", nullptr},
        {{"-mallocblocksize"}, 1, "Error: Usage must be \"tarok -mallocblocksize <size>\"\n", nullptr},
        {{"-mpf"}, 1, "Error: Usage must be \"tarok -mpf <projectfile>\"\n", nullptr},
        {{"-mpf", "-c"}, 1, "Error: Usage must be \"tarok -mpf <projectfile>\"\n", nullptr},
        {{"-mpf", "p.mpf"}, 0, nullptr, [] { return startup_options.mpf == 1; }},
        {{"-multisource_delay", "typ"}, 1, USAGE_FIRST, nullptr},
        {{"-multisource_delay", "min"}, 0, nullptr, [] { return sdf_state.multisource == SDF_MULTISOURCE_MIN; }},
        {{"-multisource_delay", "latest"}, 0, nullptr, [] { return sdf_state.multisource == SDF_MULTISOURCE_LATEST; }},
        {{"-do", "run"}, 0, nullptr, [] { return strcmp(startup_options.do_command, "run") == 0; }},
        {{"-do", "a", "-do", "b"}, 1, "Sorry, only one -do option allowed\nUsage: ", nullptr},
        {{"-enable_cxx", "-enable_gxx"}, 1, "Both -enable_cxx and -enable_gxx may not be specified.\n", nullptr},
        {{"-enable_gxx", "-enable_cxx"}, 1, "Both -enable_gxx and -enable_cxx may not be specified.\n", nullptr},
        {{"-t", "10ps"}, 0, nullptr, [] { return resolution_explicit == 1 && resolution_lookup("10ps") == time_resolution; }},
        {{"-t", "7ps"}, 1, "Error: invalid resolution limit (-t 7ps)\nUsage: ", nullptr},
        {{"-pli", "a.so", "-pli", "b.so"}, 0, nullptr, [] { return strcmp(foreign_options.pli, "a.so b.so") == 0; }},
        {{"-lib", "mylib"}, 0, nullptr, [] { return strcmp(startup_options.work_library, "mylib") == 0; }},
        {{"-wav"}, 1, USAGE_FIRST, nullptr},
        {{"-sdfmax", "u1=a.sdf", "-sdfmin", "b.sdf"}, 0, nullptr,
         [] {
             // The requests form a list in command-line order. "u1=a.sdf" splits at the equals
             // sign into instance path and file name, while "b.sdf" has no instance and leaves the
             // path null. The null checks turn a short list into a failed row instead of a crash.
             slist_cell *c = sdf_state.requests;
             sdf_option_rec *a = c ? (sdf_option_rec *)c->data : nullptr;
             sdf_option_rec *b = c && c->next ? (sdf_option_rec *)c->next->data : nullptr;
             return a && b && !c->next->next && a->selector == 2 && strcmp(a->instance_path, "u1") == 0 &&
                    strcmp(a->file_name, "a.sdf") == 0 && b->selector == 0 && !b->instance_path;
         }},
        {{"-sdftyp"}, 1, USAGE_FIRST, nullptr},
        {{"-vital2.2b", "-sdfnoerror", "+sdf_verbose", "+notimingchecks"}, 0, nullptr,
         [] {
             // +notimingchecks has to reach two places, the SDF state and the timing options, so
             // both are checked.
             return sdf_state.vital_2_2b && !sdf_state.errors_on && sdf_state.verbose && sdf_state.no_timing_checks &&
                    timing_options.notimingchecks == 1;
         }},
        {{"-noglitch"}, 0, nullptr, [] { return vhdl_options.glitch_generation == 0 && vhdl_options.vital_glitch == 0; }},
        {{"-sockets"}, 0, nullptr, [] { return startup_options.link_kind == LINK_SOCKETS; }},
        {{"-gui"}, 0, nullptr, [] { return startup_options.gui == 1; }},
        {{"+mindelays"}, 0, nullptr, [] { return timing_options.delay_selection == 0; }},
        {{"+nowarnXYZ", "+whatever"}, 0, nullptr, [] { return true; }},
        {{"+nowarnTSCALE"}, 0, nullptr, [] { return timing_options.warn_tscale == 0; }},
        {{"+pulse_e_style_ondetect"}, 0, nullptr, [] { return timing_options.pulse_e_ondetect == 1; }},
        {{"+pulse_r/150"}, 0, "WARNING: pulse rejection limit greater than 100 (changed to 100)\n",
         [] { return timing_options.pulse_r == 100 && timing_options.pulse_e == 100; }},
        {{"+pulse_e/20", "+pulse_r/30"}, 0,
         "WARNING: pulse rejection limit greater than pulse error limit (changed to pulse error limit)\n",
         [] { return timing_options.pulse_r == 20 && timing_options.pulse_e == 20; }},
        {{"+pulse_r/30", "+pulse_e/20"}, 0,
         "WARNING: pulse error limit less than pulse rejection limit (changed to pulse rejection limit)\n",
         [] { return timing_options.pulse_r == 30 && timing_options.pulse_e == 30; }},
        {{"+pulse_int_e/-5"}, 0, "WARNING: interconnect pulse error limit less than 0 (changed to 0)\n",
         [] { return timing_options.pulse_int_e == 0 && timing_options.pulse_int_r == 0; }},
        {{"+pulse_x"}, 0, nullptr, [] { return timing_options.pulse_r == -1; }},
        {{"-foreign", "1", "-foreign", "2", "-foreign", "3", "-foreign", "4", "-foreign", "5", "-foreign", "6",
          "-foreign", "7", "-foreign", "8", "-foreign", "9", "-foreign", "10", "-foreign", "11"},
         0, "Sorry, only up to ten -foreign options allowed\n",
         [] { return foreign_options.foreign_count == 10 && strcmp(foreign_options.foreign[9], "10") == 0; }},
        {{"-version"}, 1, "Tavrel Sorvan tarok 5.4e Simulator 2000.11 Oct 27 2000\n", nullptr},
        {{"-help"}, 3, USAGE_FIRST, nullptr},
        {{"-gwidth"}, 1, "Error: Invalid command line generic assignment \"width\"\nUsage: ", nullptr},
        {{"-Gwidth="}, 1, "Error: Invalid command line generic assignment \"width=\"\nUsage: ", nullptr},
        {{"-gwidth=8"}, 0, nullptr, [] { return generic_override_names == 1; }},
    };
    for (const OptionCase &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.words));
        Args a(c.words);
        EXPECT_EQ(parse(a), c.rc);
        // The transcript is taken once and kept, since later tests here rely on out() giving only
        // the text printed since the last call.
        std::string text = out();
        if (c.output) {
            EXPECT_EQ(text.substr(0, strlen(c.output)), c.output);
        } else {
            EXPECT_EQ(text, "");
        }
        if (c.rc == 0 && c.effect) {
            EXPECT_TRUE(c.effect());
        }
        // The options are globals. Putting the defaults back after each row keeps an effect from
        // passing on a value that an earlier row set.
        options_reset();
    }
}

TEST_F(StartupTest, KeptWordsAndUnknownOptions)
{
    Args a({"-instal", "top", "-title", "-my title", "+foo", "-c", "-xyz"});
    ASSERT_EQ(parse(a), 0);
    // Slot 0 plus four kept words. Known options such as -c are taken out, and the unknown "+foo"
    // is dropped without a message, while unknown dash words stay for report_unknown_options.
    ASSERT_EQ(a.argc, 5);
    EXPECT_STREQ(a.v()[1], "-instal");
    EXPECT_STREQ(a.v()[2], "top");
    // The value of -title is stored and also stays among the kept words. As it starts with a dash,
    // it is then reported as an unknown option.
    EXPECT_STREQ(a.v()[3], "-my title");
    EXPECT_STREQ(a.v()[4], "-xyz");
    EXPECT_STREQ(startup_options.title, "-my title");
    EXPECT_EQ(report_unknown_options(a.argc, a.v()), 1);
    std::string text = out();
    EXPECT_EQ(text.substr(0, 92), "TAROK: unknown option: -instal\nTAROK: unknown option: -my title\n"
                                  "TAROK: unknown option: -xyz\n");
    EXPECT_NE(text.find(USAGE_FIRST), std::string::npos);

    Args b({"top", "-c"});
    ASSERT_EQ(parse(b), 0);
    // "top" has no leading dash, so it is taken as a design name and not reported.
    EXPECT_EQ(report_unknown_options(b.argc, b.v()), 0);
    EXPECT_EQ(out(), "");
}

TEST_F(StartupTest, UserTextIsNeverAFormat)
{
    // If this word were passed to a printf-style function as the format, %s and %n would use
    // arguments that do not exist, and %n would even write through one. The text must come out
    // unchanged, both here and in the -t message.
    Args a({"-%n%s%x"});
    ASSERT_EQ(parse(a), 0);
    report_unknown_options(a.argc, a.v());
    EXPECT_EQ(out().substr(0, 31), "TAROK: unknown option: -%n%s%x\n");
    Args b({"-t", "%n%s"});
    EXPECT_EQ(parse(b), 1);
    EXPECT_EQ(out().substr(0, 40), "Error: invalid resolution limit (-t %n%s");
}

TEST_F(StartupTest, UsageText)
{
    // The argument comes back as the result, so a caller can print the usage and return its exit
    // code in one statement.
    EXPECT_EQ(print_usage(7), 7);
    std::string text = out();
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // This has to stop the test on failure, because fixed indexes up to 72 are read below.
    ASSERT_EQ(lines.size(), 73u);
    // getline strips the newline, so it is put back before comparing with the constant.
    EXPECT_EQ(lines[0] + "\n", USAGE_FIRST);
    EXPECT_EQ(lines[1], "   -help                   Print this message");
    EXPECT_EQ(lines[2], "--------------------------- VHDL and Verilog options ---------------------------");
    EXPECT_EQ(lines[37], "--------------------------------- VHDL options ---------------------------------");
    EXPECT_EQ(lines[45], "-------------------------------- Verilog options -------------------------------");
    EXPECT_EQ(lines[46], "   +alt_path_delays        Use current output value instead of pending value");
    EXPECT_EQ(lines[72], "   +<plusarg>              Option accessible by PLI routine mc_scan_plusargs");
    // The split above gives the same 73 lines with or without a final newline, so it needs its own
    // check.
    EXPECT_EQ(text.back(), '\n');
}

// Every SDF request is kept, in command-line order, however many there are.
TEST_F(StartupTest, SdfRequestsHaveNoCap)
{
    std::vector<std::string> texts;
    for (int i = 0; i < 70; i++) {
        texts.push_back("-sdftyp");
        texts.push_back("u" + std::to_string(i) + "=f.sdf");
    }
    Args a(texts);
    ASSERT_EQ(parse(a), 0);
    int n = 0;
    // The counter moves along with the list, so record n must belong to instance "u" plus n, which
    // pins the order. The count check after the loop catches a list that ends early, where the
    // loop alone would pass.
    for (slist_cell *c = sdf_state.requests; c; c = c->next, n++)
        EXPECT_EQ(((sdf_option_rec *)c->data)->instance_path, "u" + std::to_string(n));
    EXPECT_EQ(n, 70);
    // The limit messages of -do and -foreign begin with "Sorry", so this would catch a cap that
    // reports itself in the same way.
    EXPECT_EQ(out().find("Sorry"), std::string::npos);
}

TEST_F(StartupTest, ResetRestoresDefaultsAfterAParse)
{
    // These words move options of several groups away from their defaults, so the checks below
    // cover more than one of the global structures.
    Args a({"-c", "-quiet", "-wav", "x.wlf", "+maxdelays", "+pulse_r/10", "-do", "run", "-L", "l1", "-sdfmax",
            "x.sdf", "-multisource_delay", "min"});
    ASSERT_EQ(parse(a), 0);
    options_reset();
    // Several defaults are not zero, such as 'c' here, the "tarok.wlf" name, the delay selection
    // of 1 and the pulse limit of -1. A reset that only cleared the memory would fail on them.
    EXPECT_EQ(startup_options.ui_mode, 'c');
    EXPECT_EQ(startup_options.quiet, 0);
    EXPECT_STREQ(log_options.wav_name, "tarok.wlf");
    EXPECT_EQ(timing_options.delay_selection, 1);
    EXPECT_EQ(sdf_state.multisource, SDF_MULTISOURCE_MAX);
    EXPECT_EQ(sdf_state.requests, nullptr);
    EXPECT_EQ(timing_options.pulse_r, -1);
    EXPECT_EQ(startup_options.do_command, nullptr);
    EXPECT_EQ(elab_options.lib_count, 0);
    EXPECT_EQ(vhdl_options.glitch_generation, 1);
}

TEST_F(StartupTest, DoOptionNamesAReadableFile)
{
    tvrtest::TempDir dir("startup");
    std::string file = (dir.path / "macro.do").string();
    tvrtest::spit(file, "run\n");
    // The name of a readable file becomes a "do" command, and other text is returned as given. The
    // result is a heap string that the caller must free in both cases.
    char *t = do_option_text(file.c_str());
    EXPECT_EQ(std::string(t), "do " + file);
    free(t);
    t = do_option_text("run 100");
    EXPECT_STREQ(t, "run 100");
    free(t);
    // A name with Tcl's special characters stays one word of the command.
    std::string odd = (dir.path / "a[exit]$x;{.do").string();
    tvrtest::spit(odd, "run\n");
    t = do_option_text(odd.c_str());
    Tcl_Interp *interp = Tcl_CreateInterp();
    int count = 0;
    const char **parts = nullptr;
    // The command is read back as a Tcl list, which undoes any quoting, so the second element must
    // equal the original path. The check has to stop the test, as count and parts are set only
    // when the split succeeds.
    ASSERT_EQ(Tcl_SplitList(interp, t, &count, &parts), TCL_OK);
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(parts[0], "do");
    EXPECT_EQ(std::string(parts[1]), odd);
    // Tcl_SplitList puts the pointer array and the strings in one allocation, so a single Tcl_Free
    // releases both, and only after the last use of parts.
    Tcl_Free(reinterpret_cast<char *>(parts));
    Tcl_DeleteInterp(interp);
    free(t);
    // A file that does not exist gets no "do" in front; its name is handed back as if it were a
    // command.
    t = do_option_text((dir.path / "missing.do").c_str());
    EXPECT_EQ(std::string(t), (dir.path / "missing.do").string());
    free(t);
}

TEST_F(StartupTest, CollectLibraryOptions)
{
    Args a({"-L", "l1", "-Lf", "f1", "-L", "l2", "-std_input", "in.txt", "-std_output", "out.txt",
            "-do", "run", "-tag", "T", "-foreign", "init lib.so"});
    ASSERT_EQ(parse(a), 0);
    // Runs after the parse, because it works on what the parse stored. The checks that follow read
    // the same options again to show that their texts outlive this step.
    collect_library_options();
    ASSERT_EQ(elab_options.lib_count, 2);
    EXPECT_STREQ(elab_options.lib_list[0], "l1");
    EXPECT_STREQ(elab_options.lib_list[1], "l2");
    // The list ends with a null entry after lib_count names, so it can be walked without the
    // count. The -Lf names go to a list of their own and do not raise lib_count.
    EXPECT_EQ(elab_options.lib_list[2], nullptr);
    EXPECT_STREQ(elab_options.libf_list[0], "f1");
    EXPECT_STREQ(vhdl_options.std_input, "in.txt");
    EXPECT_STREQ(vhdl_options.std_output, "out.txt");
    // The -foreign text has a space in it but stays one word in the saved arguments, which end
    // with a null pointer as a normal argv does.
    EXPECT_STREQ(saved_argv[saved_argc - 1], "init lib.so");
    EXPECT_EQ(saved_argv[saved_argc], nullptr);
    EXPECT_STREQ(startup_options.do_command, "run");
    EXPECT_STREQ(foreign_options.trace_tag, "T");
    // A second parse after the copies starts over cleanly.
    Args b({"-c"});
    ASSERT_EQ(parse(b), 0);
    EXPECT_EQ(startup_options.do_command, nullptr);
}

TEST_F(StartupTest, LmcHome)
{
    const char *old = getenv("LMC_HOME");
    // The value is copied because unsetenv and setenv may invalidate the pointer from getenv.
    // After that, old serves only to tell whether the variable was set.
    std::string saved = old ? old : "";
    unsetenv("LMC_HOME");
    Args a({"-lmc"});
    // The checks in this test are EXPECT and not ASSERT, so a failure still reaches the code at
    // the end that restores the environment.
    EXPECT_EQ(parse(a), 1);
    EXPECT_EQ(out(), "LMC_HOME null or not set - Please set LMC_HOME to the root of the SmartModel "
                     "Library installation directory.\n");
    setenv("LMC_HOME", "/opt/lmc", 1);
    Args b({"-lmc"});
    EXPECT_EQ(parse(b), 0);
    // An unset variable and an empty one are different states, so the variable is removed again if
    // it was not there before. The environment belongs to the whole process, and a leftover value
    // would reach later tests.
    if (old)
        setenv("LMC_HOME", saved.c_str(), 1);
    else
        unsetenv("LMC_HOME");
}

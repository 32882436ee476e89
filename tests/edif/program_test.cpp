// The program: command lines, logs, exit codes, output file names.
#include "pelto_run.h"
#include "edif/pelto_program.h"

#include <gtest/gtest.h>

namespace {

// Runs the program on small EDIF inputs and checks what a caller can see of it: exit code, both
// logs, output files and console text. The tests go through run_pelto, which starts in a fresh
// directory each time, so several runs in one test share no files. CommandLineIsSplitAtBlanks also
// calls pelto_command_words directly to check the word list itself. The design below is valid and
// small, so where it is the input, a non-zero exit code comes from the options or the files around
// it.
const std::string simple = edif_top("(port a (direction INPUT)) (port y (direction OUTPUT))",
    "(instance u1 (viewRef v (cellRef INV)))"
    "(net a (joined (portRef a) (portRef A (instanceRef u1))))"
    "(net y (joined (portRef y) (portRef Y (instanceRef u1))))");

// One line from each form of the usage text. The cases below expect the first after a missing or
// wrong argument and the second after a help request; an output file that cannot be opened brings
// the second as well.
const char short_usage_line[] = "\tvalue-options  - are of the form: -<value_name> <value_argument>\n";
const char long_usage_line[] = " -od <out_dir_arg> is an alternate directory to write Tremola files to;\n";

bool has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

// One command line and what it must lead to. first_log_text is looked for in ckstdio.out and may
// stand anywhere in it.
struct cli_case {
    std::vector<std::string> args;
    int                      code;
    const char              *first_log_text;
};

TEST(PeltoProgram, CommandLinesGiveExitCodesAndUsage)
{
    // The codes tell the causes apart: 18 for no arguments, 19 for an unknown option, an option
    // without its value or no input file, 1 for help and 16 for an input that cannot be opened.
    // The "." row names a directory, which must fail like a missing file. The last row checks that
    // a long mix of options is accepted together.
    const cli_case cases[] = {
        {{}, 18, short_usage_line},
        {{"-f"}, 19, short_usage_line},
        {{"t.edf", "-of"}, 19, short_usage_line},
        {{"t.edf", "-zz"}, 19, short_usage_line},
        {{"t.edf", "-h"}, 1, long_usage_line},
        {{"-HELP"}, 1, long_usage_line},
        {{"missing.edf"}, 16, "Error: Could not open \"missing.edf\" for read.\n"},
        {{"."}, 16, "Error: Could not open \".\" for read.\n"},
        {{"t.edf", "-x", "-n", "-noio", "-addio", "-nt", "-p", "xc", "-l", "any", "-booledozer",
          "-garvel", "-none", "-synopsys", "-viewlogic", "-w"}, 0, "Writing Tremola netlist top.net ...\n"},
    };
    for (const cli_case &c : cases) {
        // t.edf is there in every run, so a failing row fails for its arguments and not for a
        // missing input.
        pelto_run r = run_pelto({{"t.edf", simple}}, c.args);
        std::string what = c.args.empty() ? "(none)" : c.args[0] + "...";
        EXPECT_EQ(r.code, c.code) << what;
        EXPECT_TRUE(has(r.out, c.first_log_text)) << what << "\n" << r.out;
        // The end file must be written after a failed run too, not just after a good one.
        EXPECT_EQ(r.end, "end\n") << what;
        // rfind with position 0 can match at the very start only, so this is a prefix test: the
        // banner comes before any error or usage text.
        EXPECT_EQ(r.out.rfind("Program pelto version 1.4a.\n", 0), 0u) << what;
    }
}

// Argument borders and quotes do not protect a blank: "  a.edf   -of  x.net " followed by "b.edf"
// gives four words after the program name. A tab does not split and stays inside its word.
TEST(PeltoProgram, CommandLineIsSplitAtBlanks)
{
    struct { std::vector<std::string> args; std::vector<std::string> words; } rows[] = {
        {{}, {"pelto"}},
        {{"", "   "}, {"pelto"}},
        {{"a.edf"}, {"pelto", "a.edf"}},
        {{"  a.edf   -of  x.net ", "b.edf"}, {"pelto", "a.edf", "-of", "x.net", "b.edf"}},
        {{"a\tb", "\"q r\""}, {"pelto", "a\tb", "\"q", "r\""}},
    };
    for (auto &r : rows) {
        std::vector<char *> argv;
        // Word 0 must come out as plain "pelto", so the path given here differs from it on
        // purpose.
        std::string start = "/some/where/pelto-bin";
        argv.push_back(start.data());
        for (auto &a : r.args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int count = -1;
        // The count passed in covers the program name and the arguments but not the closing null,
        // as for main.
        char **words = pelto_command_words((int)r.args.size() + 1, argv.data(), &count);
        std::vector<std::string> got;
        for (int i = 0; i < count; i++) got.push_back(words[i]);
        EXPECT_EQ(got, r.words);
        EXPECT_EQ(words[count], nullptr);
        // The caller owns the result: first each word is freed, then the array that holds them.
        for (int i = 0; i < count; i++) free(words[i]);
        free(words);
    }
    // A value word with a blank in it: the second half is a further input file.
    pelto_run two = run_pelto({{"t.edf", simple}}, {"t.edf", "-of", "my.net other.edf"});
    EXPECT_EQ(two.code, 16);
    EXPECT_TRUE(has(two.out, "Error: Could not open \"other.edf\" for read.\n")) << two.out;
    // The echo writes each word followed by one blank, hence the blank before the line end.
    EXPECT_TRUE(has(two.log, "pelto t.edf -of my.net other.edf \n")) << two.log;
}

TEST(PeltoProgram, UsageLinesAreFormats)
{
    // No input file is needed, since the usage text comes before any file is opened. The prompt
    // must show a single percent sign, which is what printf-style formatting makes of a doubled
    // one.
    pelto_run r = run_pelto({}, {});
    EXPECT_TRUE(has(r.out, "\nexample% pelto mydesign.edn -f -of mydesign.tmol\n\nwhere:\n")) << r.out;
}

TEST(PeltoProgram, LogsHoldEchoBannerAndMessages)
{
    pelto_run r = run_pelto({{"t.edf", simple}}, {"t.edf", "-F"});
    ASSERT_EQ(r.code, 0);
    // The second log opens with the echoed command line and then the banner, while ckstdio.out
    // opens with the banner. The echo shows -F already folded to lower case.
    EXPECT_EQ(r.log.rfind("pelto t.edf -f \nProgram pelto version 1.4a.\n", 0), 0u) << r.log;
    EXPECT_TRUE(has(r.log, "Reading EDIF netlist file t.edf ...\n"));
    EXPECT_TRUE(has(r.out, "Reading EDIF netlist file t.edf ...\n"));
    // The netlist message goes to the first log only.
    EXPECT_FALSE(has(r.log, "Writing Tremola netlist"));
    EXPECT_TRUE(r.exists("top.net"));
    // Usage errors happen before the second log exists.
    pelto_run u = run_pelto({}, {"-f"});
    // log is empty when pelto.log is absent, so this holds whether the file is missing or merely
    // lacks the text.
    EXPECT_FALSE(has(u.log, "value-options"));
}

TEST(PeltoProgram, OptionWordsAreCaseInsensitiveValuesKeepCase)
{
    pelto_run r = run_pelto({{"t.edf", simple}}, {"t.edf", "-OF", "My.Net"});
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_TRUE(r.exists("My.Net"));
    // The given name replaces the default one taken from the top cell; a second file under the
    // default name would be an error.
    EXPECT_FALSE(r.exists("top.net"));
    EXPECT_TRUE(has(r.log, "pelto t.edf -of My.Net \n"));
}

TEST(PeltoProgram, OutputDirectoryIsJoinedAsGiven)
{
    // The directory is put in front of the file name with no separator added: "out" and "top.net"
    // give "outtop.net" in the run's own directory. The second log follows the same rule.
    pelto_run a = run_pelto({{"t.edf", simple}}, {"t.edf", "-od", "out"});
    EXPECT_EQ(a.code, 0);
    EXPECT_TRUE(a.exists("outtop.net"));
    EXPECT_TRUE(a.exists("outpelto.log"));
    EXPECT_FALSE(a.exists("pelto.log"));
}

TEST(PeltoProgram, OutputDirectoryWithSeparator)
{
    // This directory lies outside the run's own, so the results are read by full path with
    // read_text. The slash is added here because the program adds none.
    std::string od = make_temp_dir("pelto_od") + "/";
    pelto_run r = run_pelto({{"t.edf", simple}}, {"t.edf", "-od", od});
    EXPECT_EQ(r.code, 0);
    EXPECT_FALSE(read_text(od + "top.net").empty());
    EXPECT_TRUE(has(read_text(od + "pelto.log"), "Reading EDIF netlist file t.edf"));
}

TEST(PeltoProgram, ExistingOutputAsksBeforeOverwriting)
{
    // Standard input is empty here, so the question gets no answer; that counts as a refusal and
    // the old file must stay as it was.
    pelto_run no = run_pelto({{"t.edf", simple}, {"top.net", "old"}}, {"t.edf"});
    EXPECT_EQ(no.code, 1);
    EXPECT_EQ(no.stdout_text, "overwrite top.net? \nexiting ...\n");
    EXPECT_EQ(no.file("top.net"), "old");
    EXPECT_EQ(no.end, "end\n");

    pelto_run yes = run_pelto({{"t.edf", simple}, {"top.net", "old"}}, {"t.edf"}, "yes\n");
    EXPECT_EQ(yes.code, 0);
    EXPECT_NE(yes.file("top.net"), "old");

    // With -w the question is not even printed, so standard output stays empty.
    pelto_run forced = run_pelto({{"t.edf", simple}, {"top.net", "old"}}, {"t.edf", "-w"});
    EXPECT_EQ(forced.code, 0);
    EXPECT_EQ(forced.stdout_text, "");
}

TEST(PeltoProgram, UnwritableOutputExits17)
{
    // The directory does not exist and is not created. The message must show the joined path, not
    // the bare file name.
    pelto_run r = run_pelto({{"t.edf", simple}}, {"t.edf", "-od", "no/such/dir/"});
    EXPECT_EQ(r.code, 17);
    EXPECT_TRUE(has(r.out, "\nError: Could not open \"no/such/dir/top.net\" for write.\n"));
    EXPECT_TRUE(has(r.out, long_usage_line));
}

TEST(PeltoProgram, NamesNeverEscapeTheOutputDirectory)
{
    // Separators, drive colons and a leading "&" in names from the command
    // line or from EDIF are cleaned away.
    std::string evil = edif_text(
        "(library lib (edifLevel 0) (technology (numberDefinition))\n"
        " (cell INV (cellType GENERIC) (view v (viewType NETLIST)"
        "  (interface (port A (direction INPUT)))))\n"
        " (cell (rename top \"../../e:v\\il x\") (cellType GENERIC) (view v (viewType NETLIST)"
        "  (interface (port a (direction INPUT)))"
        "  (contents (instance u (viewRef v (cellRef INV)))))))",
        "(design d (cellRef top (libraryRef lib)))");
    pelto_run r = run_pelto({{"t.edf", evil}}, {"t.edf"});
    EXPECT_EQ(r.code, 0) << r.out;
    // Each slash, backslash, colon and blank becomes one underscore while dots stay, so
    // "../../e:v\il x" turns into ".._.._e_v_il_x".
    EXPECT_TRUE(r.exists(".._.._e_v_il_x.net"));

    pelto_run o = run_pelto({{"t.edf", simple}}, {"t.edf", "-of", "&../c:/x.net"});
    EXPECT_EQ(o.code, 0);
    // The leading "&" is dropped, and the colon and the slash after "c" give one underscore each,
    // hence the two in a row.
    EXPECT_TRUE(o.exists(".._c__x.net"));
}

TEST(PeltoProgram, NoInstancesWritesHintsAndExitsZero)
{
    std::string empty = edif_top("(port a (direction INPUT))", "");
    pelto_run r = run_pelto({{"t.edf", empty}}, {"t.edf"});
    // The calling application reads exit code 0 here and looks at the logs.
    EXPECT_EQ(r.code, 0);
    const char *hint =
        "Error: Bad EDIF input file. No INSTANCE records found in the top-level cell.\n"
        "Tremola file not written.\n"
        "Hints:\n"
        "  1. Check for the existance of a DESIGN record at the bottom of the EDIF\n";
    EXPECT_TRUE(has(r.out, hint));
    EXPECT_TRUE(has(r.log, hint));
    EXPECT_TRUE(has(r.log, "     option to find out which EDIF records (if any) are being skipped.\n"));
    // Exit code 0 alone therefore does not mean that a netlist was written.
    EXPECT_FALSE(r.exists("top.net"));
}

TEST(PeltoProgram, FileWithoutDesignExits10)
{
    std::string nodesign = edif_text("(library lib (edifLevel 0) (technology (numberDefinition)))", "");
    pelto_run r = run_pelto({{"t.edf", nodesign}}, {"t.edf"});
    EXPECT_EQ(r.code, 10);
    EXPECT_TRUE(has(r.log, "Error: No design records found in t.edf"));
}

TEST(PeltoProgram, FilesRunLastNamedFirstAndNoSkipActsOnTheFirstConverted)
{
    // The figureGroup form is unknown to the scanner: with skipping on it is passed over, with -ns
    // it reaches the parser and is a syntax error.
    std::string with_unknown = edif_top("(port a (direction INPUT)) (figureGroup x (pathWidth 1))",
                                        "(instance u1 (viewRef v (cellRef INV)))");
    // b.edf is named last and so read first. It takes up the -ns and has no unknown form, so a.edf
    // is then read with skipping on again and converts.
    pelto_run r = run_pelto({{"a.edf", with_unknown}, {"b.edf", simple}}, {"a.edf", "b.edf", "-ns", "-f"});
    EXPECT_EQ(r.code, 0) << r.out;
    size_t pa = r.out.find("Reading EDIF netlist file a.edf");
    size_t pb = r.out.find("Reading EDIF netlist file b.edf");
    ASSERT_NE(pa, std::string::npos);
    ASSERT_NE(pb, std::string::npos);
    EXPECT_LT(pb, pa);

    // Named last, the file with the unknown form is read without skipping.
    pelto_run s = run_pelto({{"a.edf", with_unknown}, {"b.edf", simple}}, {"b.edf", "a.edf", "-ns", "-f"});
    EXPECT_EQ(s.code, 1);
    EXPECT_TRUE(has(s.out, "\nERROR (token=\"(FIGUREGROUP\") at line 6 in file: a.edf\n"
                           "Syntax error found in input file\n")) << s.out;
}

} // namespace

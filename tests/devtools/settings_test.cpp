// The settings record: finding and reading brenmar.ini and design.cfg, and
// writing them back with the rewriter; file replacement and macro names.
#include "devtools/cu_rewrite.h"
#include "devtools/cu_settings.h"
#include "dt_support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

using dttest::in_child;
using tvrtest::slurp;
using tvrtest::spit;

namespace {

// A fake installation (root/bin, root/lib, root/etc) and projects beside it.
struct install_tree {
    // Each path below is built from members above it, so the order of declaration matters. The
    // program file itself is never created; its path merely serves as argv[0], from which the
    // installation directories are found.
    tvrtest::TempDir tmp{"dt_install"};
    std::string      root = tmp.str() + "/root/";
    std::string      program = root + "bin/tool";
    std::string      projects = tmp.str() + "/work/";
    install_tree()
    {
        // Parents come before children, because mkdir creates one level at a time.
        for (const char *d : {"/root", "/root/bin", "/root/lib", "/root/etc", "/work"})
            mkdir((tmp.str() + d).c_str(), 0755);
    }
    // Returns the path without a closing slash, so tests can add "/design.cfg" or expect the slash
    // that the library appends. The result of mkdir is not checked, and a second call with the
    // same name just returns the same path.
    std::string project(const std::string &name) const
    {
        std::string dir = projects + name;
        mkdir(dir.c_str(), 0755);
        return dir;
    }
};

// All six section headers with no keys, so a test gets no message about a section that cannot be
// found.
const char *const FULL_CFG = "[Library]\n[DirectoryLocations]\n[Miscellaneous]\n"
                             "[BuildDataBase]\n[BitStreamConfiguration]\n[TimingAnalysis]\n";

// Keeps an unset name apart from an empty one in the dump, and avoids building a std::string from
// a null pointer, which is undefined.
std::string s(const char *t) { return t ? t : "(null)"; }

// Every field of the record, one per line.
std::string dump_settings()
{
    const cu_settings_rec &r = cu_settings;
    // The ten flags are printed as one run of digits in the order of the arguments, from reset_dma
    // to scramble: "0000000001" means that only scramble is set. Expectations such as "ml=3 "
    // include the blank that follows, so that 3 does not match 30.
    char num[400];
    snprintf(num, sizeof num,
             "ml=%d lfl=%d pf=%d sr=%d dt=%d toc=%d tor=%d dbg=%d nsc=%d mode=%d eprom=%d "
             "flags=%d%d%d%d%d%d%d%d%d%d cf=%f dc=%f\n",
             r.message_level, r.log_file_length, r.platform, r.speed_range, r.design_type,
             r.tie_open_clocks_to, r.tie_open_resets_to, r.debug_mode, r.nsc_rules, r.mode,
             r.eprom_size, r.reset_dma, r.load_dma, r.multiplex, r.data_check, r.protection,
             r.clock_during_configuration, r.diagnostic_clock, r.low_power_mode, r.hex_format,
             r.scramble, r.clock_frequency, r.duty_cycle);
    // The inner parentheses make the right operand a std::string; without them this would add an
    // array and a literal, which does not compile.
    return num + ("design=" + s(r.design_name)) + "\ntech=" + s(r.tech_dir) + "\nnontech=" +
           s(r.nontech_dir) + "\nlib=" + s(r.lib_dir) + "\nlibfile=" + s(r.lib_file) +
           "\npkg=" + s(r.default_package) + "\nul1=" + s(r.user_lib1_name) + "\nul2=" +
           s(r.user_lib2_name) + "\nbin=" + s(r.speed_bin) + "\nvll=" + s(r.view_logic_level) +
           "\nvhost=" + s(r.vhost) + "\nshost=" + s(r.shost) + "\nuvl=" +
           s(r.user_verilog_list_file) + "\ndma=" + s(r.dma_address) + "\ncascade=" +
           s(r.cascade_file) + "\n";
}

// Reads an ini text in a child, then prints the record.
dttest::child_result read_ini(const std::string &text, const char *design)
{
    return in_child([&] {
        dttest::reset_library();
        // fmemopen reads straight from the memory of text, which therefore has to outlive the
        // stream.
        FILE *f = fmemopen((void *)text.data(), text.size(), "r");
        int ok = cu_process_ini_file(f, design);
        // A fatal message ends the child before this point, so rows that expect one see the
        // message but no dump.
        printf("ok=%d\n%s", ok, dump_settings().c_str());
    });
}

// The counterpart of read_ini for design.cfg, which takes no design name. The "ok" line carries
// the reader's return value, which MissingSections relies on.
dttest::child_result read_cfg(const std::string &text)
{
    return in_child([&] {
        dttest::reset_library();
        FILE *f = fmemopen((void *)text.data(), text.size(), "r");
        int ok = cu_process_cfg_file(f);
        printf("ok=%d\n%s", ok, dump_settings().c_str());
    });
}

// Whether the output holds the text, with wrapped lines joined again.
bool has(const dttest::child_result &c, const std::string &what)
{
    // Long messages are wrapped at a column that depends on the length of the temporary path, so
    // they can be matched as one string only after joining. Just the standard output is searched,
    // not the error output.
    return dttest::unwrap(c.out).find(what) != std::string::npos;
}

}  // namespace

TEST(IniFile, ProjectChoice)
{
    install_tree t;
    std::string alu = t.project("alu"), cpu = t.project("cpu"), other = t.project("other");
    std::string two = "[ProjectDefinitions]\nProject1=" + alu + "\nProject2=*" + cpu +
                      "\n[Miscellaneous]\n";
    // A star marks the active project, which is used when no design is given. A given name is
    // compared with the last part of each path, ignoring case, and a directory that exists is
    // accepted even if no project lists it. Two projects with the same name and no star are fatal,
    // as is a name found nowhere; having no active project is merely reported, and the child still
    // exits with 0. The directory is stored with a closing slash.
    struct {
        std::string text;
        const char *design;
        std::string expect;  // a line of the output
        int         status;
    } rows[] = {
        {two, nullptr, "tech=" + cpu + "/\n", 0},
        {two, nullptr, "design=cpu\n", 0},
        {two, "alu", "tech=" + alu + "/\n", 0},
        {two, "ALU", "tech=" + alu + "/\n", 0},
        {"[ProjectDefinitions]\nProject1=" + alu + "\nProject2=" + t.projects + "x/alu\n" +
             "[Miscellaneous]\n",
         "alu", "Multiple projects use the design name \"" + alu + "\". Please make one active [g192]",
         CU_EXIT_FATAL},
        {two, other.c_str(), "tech=" + other + "/\n", 0},
        {two, "nowhere", "\"nowhere\" directory cannot be found and is not part of a defined "
                         "project [g003]",
         CU_EXIT_FATAL},
        {"[ProjectDefinitions]\nProject1=" + alu + "\n[Miscellaneous]\n", nullptr,
         "Active project is not set in the user initialization file [g024]", 0},
        {"[Miscellaneous]\n", nullptr, "Cannot find keyword \"[ProjectDefinitions]\" [g295]", 0},
    };
    for (auto &r : rows) {
        dttest::child_result c = read_ini(r.text, r.design);
        EXPECT_EQ(c.status, r.status) << r.text;
        EXPECT_TRUE(has(c, r.expect)) << r.expect << "\n" << c.out;
    }
}

TEST(IniFile, Preferences)
{
    // Words are matched without regard to case, and a semicolon starts a comment. A rejected word
    // leaves the field as it was, and just the first word of the value is quoted, hence "FATAL"
    // for "FATAL ERROR". LogFileLength=-1 draws a message and is stored all the same. Unknown keys
    // are passed over silently with the rest of their line, and an empty Platform gives 9 without
    // a warning.
    struct {
        std::string lines;
        std::string expect;
        std::string message;
    } rows[] = {
        {"MessageLevel=FATAL ERROR", "ml=3 ",
         "Unexpected value \"FATAL\" found for keyword \"MessageLevel\" [g298]"},
        {"MessageLevel=nopercentwarning", "ml=4 ", ""},
        {"MessageLevel=NOPERCENTFATAL", "ml=6 ", ""},
        {"LogFileLength=-1", "lfl=-1 ", "LogFileLength value \"-1\" should be an integer [g340]"},
        {"LogFileLength=500", "lfl=500 ", ""},
        {"Platform=orcad", "pf=6 ", ""},
        {"Platform=Windows", "pf=9 ", "[g298]"},
        {"DefaultPackage=7300.044 ; comment", "pkg=7300.044\n", ""},
        {"Unknown=1 2 3\nPlatform=NONE", "pf=10 ", ""},
        {"Platform=", "pf=9 ", ""},
    };
    for (auto &r : rows) {
        // /tmp is an existing directory marked as active, so the project section adds no warning
        // that would upset the rows expecting none.
        dttest::child_result c = read_ini("[ProjectDefinitions]\nProject=*/tmp\n[Miscellaneous]\n" +
                                              r.lines + "\n",
                                          nullptr);
        EXPECT_TRUE(has(c, r.expect)) << r.lines << "\n" << c.out;
        // An empty message means that the row must pass without any warning, not that warnings go
        // unchecked.
        if (!r.message.empty())
            EXPECT_TRUE(has(c, r.message)) << r.lines << "\n" << c.out;
        else
            EXPECT_FALSE(has(c, "WARNING")) << r.lines << "\n" << c.out;
    }
}

TEST(CfgFile, KeysAndValueForms)
{
    // A bad number is handled by how it starts: "25MHz" is reported but still gives 25, while "x"
    // is reported and leaves EpromSize at 8. SpeedBin keeps its text, with -4 turned into "004"
    // and 7 left as "7". The words of ViewLogicLevel are joined with semicolons. NSCRules=maybe
    // counts as no, without a warning. DesignLibrary is an older key that still fills the first
    // user library but asks to be renamed.
    struct {
        std::string section;
        std::string lines;
        std::string expect;
        std::string message;
    } rows[] = {
        {"[TimingAnalysis]", "ClockFrequency=25MHz", "cf=25.000000",
         "ClockFrequency value \"25MHz\" should be floating point [g341]"},
        {"[TimingAnalysis]", "DutyCycle=40.5", "dc=40.500000", ""},
        {"[BuildDataBase]", "TieOpenResetsTo=one", "tor=3 ", ""},
        {"[BuildDataBase]", "TieOpenResetsTo=zero", "tor=3 ", "[g298]"},
        {"[BuildDataBase]", "TieOpenClocksTo=open", "toc=0 ", ""},
        {"[BuildDataBase]", "DesignType=Component", "dt=1 ", ""},
        {"[BuildDataBase]", "ViewLogicLevel=a b  c ;x", "vll=a;b;c\n", ""},
        {"[Library]", "SpeedBin=-4", "bin=004\n", ""},
        {"[Library]", "SpeedBin=7", "bin=7\n", ""},
        {"[Library]", "SpeedRange=Typ", "sr=1 ", ""},
        {"[Library]", "DesignLibrary=/opt/lib/mine.lib", "ul1=/opt/lib/mine.lib\n",
         "The design configuration file needs updating. Change keyword \"DesignLibrary\" to "
         "\"UserLibrary1\" [g354]"},
        {"[Library]", "UserLibrary2=/opt/lib/two.lib", "ul2=/opt/lib/two.lib\n", ""},
        {"[Miscellaneous]", "DebugMode=Yes\nNSCRules=maybe\nVhost=h1", "dbg=1 nsc=0 ", ""},
        {"[Miscellaneous]", "Vhost=h1", "vhost=h1\n", ""},
        {"[BitStreamConfiguration]", "Mode=3\nResetDMA=No\nScramble=Yes\nEpromSize=x",
         "mode=3 eprom=8 flags=0000000001", "EpromSize value \"x\" should be an integer [g340]"},
        {"[BitStreamConfiguration]", "Mode=", "mode=1 ", ""},
        {"[DirectoryLocations]", "BrenmarLibraryFiles=/opt/brlib", "libfile=/opt/brlib/layout.lib",
         ""},
    };
    for (auto &r : rows) {
        // The section under test appears twice, first empty inside FULL_CFG and then again with
        // the keys. The rows therefore also rely on a repeated section being read.
        std::string text = std::string(FULL_CFG) + r.section + "\n" + r.lines + "\n";
        dttest::child_result c = read_cfg(text);
        EXPECT_TRUE(has(c, "ok=1")) << r.lines << c.out;
        EXPECT_TRUE(has(c, r.expect)) << r.lines << "\n" << c.out;
        if (!r.message.empty())
            EXPECT_TRUE(has(c, r.message)) << r.lines << "\n" << c.out;
        else
            EXPECT_FALSE(has(c, "WARNING")) << r.lines << "\n" << c.out;
    }
}

TEST(CfgFile, MissingSections)
{
    // [TimingAnalysis] may be left out and the result is still 1. Without [BitStreamConfiguration]
    // as well, it becomes 0.
    dttest::child_result c = read_cfg("[Library]\n[DirectoryLocations]\n[Miscellaneous]\n"
                                      "[BuildDataBase]\n[BitStreamConfiguration]\n");
    EXPECT_TRUE(has(c, "ok=1")) << c.out;
    c = read_cfg("[Library]\n[DirectoryLocations]\n[Miscellaneous]\n[BuildDataBase]\n");
    EXPECT_TRUE(has(c, "ok=0"));
    EXPECT_TRUE(has(c, "Cannot find keyword \"[BitStreamConfiguration]\" [g295]")) << c.out;
    // One missing section does not stop the search: all three are reported in the same run.
    c = read_cfg("[Library]\n");
    for (const char *m : {"[DirectoryLocations]", "[Miscellaneous]", "[BuildDataBase]"})
        EXPECT_TRUE(has(c, std::string("Cannot find keyword \"") + m + "\" [g295]")) << m;
}

TEST(Frame, FilesFoundAndLoaded)
{
    install_tree t;
    std::string proj = t.project("alu");
    std::string ini = "[ProjectDefinitions]\nProject1=*" + proj + "\n[Miscellaneous]\n";
    spit(t.root + "etc/brenmar.ini", ini);
    // Stops after [BuildDataBase], which leads to the g330 note expected below.
    spit(proj + "/design.cfg", "[Library]\nSpeedRange=Min\n[DirectoryLocations]\n"
                               "[Miscellaneous]\n[BuildDataBase]\n");
    // args is taken by value because argv needs writable strings that live through the calls. The
    // directory change happens in the child and leaves the test process where it was.
    auto load = [&](std::vector<std::string> args, std::string cwd) {
        return in_child([&] {
            dttest::reset_library();
            // Ending here prints nothing, so the checks on the output fail instead of testing the
            // wrong directory.
            if (chdir(cwd.c_str()) != 0)
                exit(98);
            std::vector<char *> argv;
            for (auto &a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            // The order counts: argv[0] gives the installation directories, where the
            // initialisation file may be found, and that file names the project whose directory
            // holds design.cfg.
            cu_set_install_dirs(argv.data());
            cu_load_ini_file((int)args.size(), argv.data(), nullptr);
            cu_load_cfg_file((int)args.size(), argv.data());
            printf("ini=%s\ncfg=%s\netc=%s\n%s", cu_settings.ini_path, cu_settings.cfg_path,
                   cu_settings.etc_dir, dump_settings().c_str());
        });
    };
    // From the installation's etc directory.
    dttest::child_result c = load({t.program, "x"}, t.tmp.str());
    EXPECT_TRUE(has(c, "ini=" + t.root + "etc/brenmar.ini\n")) << c.out;
    EXPECT_TRUE(has(c, "cfg=" + proj + "/design.cfg\n"));
    EXPECT_TRUE(has(c, "lib=" + t.root + "lib/\n"));
    EXPECT_TRUE(has(c, "[g330]"));  // no [BitStreamConfiguration]: a note only
    EXPECT_TRUE(has(c, "sr=2 ")) << c.out;
    // The working directory comes before BRENMARDIR and the etc directory.
    spit(t.projects + "brenmar.ini", ini);
    // The copy in etc is still there, so finding this one shows which place is searched first.
    c = load({t.program, "x"}, t.projects);
    EXPECT_TRUE(has(c, "ini=" + t.projects + "brenmar.ini\n")) << c.out;
    // -u and -d name the files.
    spit(t.tmp.str() + "/mine.ini", ini);
    spit(t.tmp.str() + "/mine.cfg", FULL_CFG);
    // Run from "/", so neither file can come from the working directory. The upper-case -D shows
    // that the case of the option letter does not matter, and the project's own design.cfg is
    // passed over in favour of the named file.
    c = load({t.program, "-u", t.tmp.str() + "/mine.ini", "-D", t.tmp.str() + "/mine.cfg"}, "/");
    EXPECT_TRUE(has(c, "ini=" + t.tmp.str() + "/mine.ini\n")) << c.out;
    EXPECT_TRUE(has(c, "cfg=" + t.tmp.str() + "/mine.cfg\n")) << c.out;
    EXPECT_FALSE(has(c, "[g330]"));
    // No initialisation file and no design: fatal.
    c = load({t.program, "-u", t.tmp.str() + "/none.ini"}, "/");
    EXPECT_EQ(c.status, CU_EXIT_FATAL | CU_EXIT_ERROR);
    EXPECT_TRUE(has(c, "Cannot open file \"user initialization\" for reading [g047]")) << c.out;
    // An option without its value.
    c = load({t.program, "-u"}, "/");
    EXPECT_TRUE(has(c, "Syntax error in command-line. Option \"/u\" requires an argument [g290]"))
        << c.out;
}

TEST(IniFile, OlderProjectWordsForm)
{
    // Bare directory words, no key and no "=", chosen by the same rules.
    install_tree t;
    std::string alu = t.project("alu"), cpu = t.project("cpu");
    std::string words = alu + "\n*" + cpu + "\n[Miscellaneous]\n";
    // The reader is called directly on text without a [ProjectDefinitions] header. Asking for
    // "ALU" yields "design=alu": the stored name comes from the directory, not from what was
    // typed.
    struct {
        std::string text;
        const char *design;
        std::string expect;  // a line of the output
        int         status;
    } rows[] = {
        {words, nullptr, "tech=" + cpu + "/\n", 0},
        {words, "alu", "tech=" + alu + "/\n", 0},
        {words, "ALU", "design=alu\n", 0},
        {alu + "\n[Miscellaneous]\n", nullptr,
         "Active project is not set in the user initialization file [g024]", 0},
        {alu + "\n" + t.projects + "x/alu\n", "alu",
         "Multiple projects use the design name \"" + alu + "\". Please make one active [g192]",
         CU_EXIT_FATAL},
    };
    for (auto &r : rows) {
        dttest::child_result c = in_child([&] {
            dttest::reset_library();
            FILE *f = fmemopen((void *)r.text.data(), r.text.size(), "r");
            // The reader passes the last token and its kind back to the caller. Both ok and kind
            // are printed just to help with a failure; no row expects a value for them.
            char token[CU_TOKEN_SIZE];
            int kind;
            int ok = cu_process_project_words(f, token, &kind, r.design);
            printf("ok=%d kind=%d\n%s", ok, kind, dump_settings().c_str());
        });
        EXPECT_EQ(c.status, r.status) << r.text;
        EXPECT_TRUE(has(c, r.expect)) << r.expect << "\n" << c.out;
    }
}

TEST(Frame, RunHeaderAndEndRecord)
{
    install_tree t;
    std::string proj = t.project("alu");
    spit(t.root + "etc/brenmar.ini",
         "[ProjectDefinitions]\nProject1=*" + proj + "\n[Miscellaneous]\n");
    spit(proj + "/design.cfg", FULL_CFG);
    dttest::child_result c = in_child([&] {
        dttest::reset_library();
        // Moves to a directory without a brenmar.ini, so that the one in etc is used.
        if (chdir(t.tmp.str().c_str()) != 0)
            exit(98);
        // A local copy, because argv takes writable pointers and t.program belongs to the parent's
        // fixture.
        std::string prog = t.program;
        char *argv[] = {prog.data(), (char *)"-x", nullptr};
        cu_start_program(2, argv, nullptr, "TOOL", "1.5");
        cu_report(WARNING, "w", "first", 0);
        cu_report(ERROR, "e", "second", 0);
        cu_end_program("TOOL");
        // Printed after cu_end_program, which shows that it returns to the caller. The status is
        // still 131 by then, while the child itself ends with 0.
        printf("status=%d list=%d log=%d\n", cu_exit_status(), cu_rep.list_file != nullptr,
               cu_rep.design_log != nullptr);
    });
    EXPECT_EQ(c.status, 0) << c.out;
    // The library sets the bits; the tool decides how to end. Both files
    // are closed at the end.
    EXPECT_TRUE(has(c, "status=131 list=0 log=0")) << c.out;
    EXPECT_TRUE(has(c, "\nInitiated TOOL on: ")) << c.out;
    EXPECT_FALSE(has(c, "Design Name:")) << c.out;  // header lines stay off the screen
    // The log is named after the design and the list file after the tool, both in the project
    // directory.
    std::string log = slurp(proj + "/alu.log"), list = slurp(proj + "/TOOL.lst");
    // Header and end record must be in both files, although the warning and the error themselves
    // were sent to the list file only.
    for (const std::string &text : {log, list}) {
        for (const char *line : {"Design Name:                      alu\n",
                                 "Design Type:                      Design\n",
                                 "Command-Line:                     tool -x \n",
                                 "Number of Warnings:     1\n", "Number of Errors:       1\n",
                                 "Number of Fatal Errors: 0\n", "\nNormal program completion\n",
                                 "Completed TOOL on: "})
            EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
    // The end record follows the messages of the run.
    EXPECT_LT(list.find("ERROR: second"), list.find("Number of Warnings:"));
    EXPECT_EQ(log.find("WARNING: first"), std::string::npos);  // not asked for the log
}

TEST(Rewriter, KnownKeysTakeTheRecordValues)
{
    install_tree t;
    std::string proj = t.project("p");
    std::string cfg = proj + "/design.cfg";
    // Covers what the rewriter has to carry through: a comment line, an unknown key with odd
    // spacing, an indented key with a comment behind its value, an empty value, a CR LF line end,
    // two keys without "=", and a last line without a newline.
    std::string text = "; design settings\n"
                       "[Library]\n"
                       "DesignLibrary=/old/lib.lib\n"
                       "Custom = two words   ; kept as written\n"
                       "[BitStreamConfiguration]\n"
                       "  Mode = 2 ;fast\n"
                       "DMAAddress=\n"
                       "EpromSize 32\r\n"
                       "LoadDMA\n"
                       "[TimingAnalysis]\n"
                       "DutyCycle=50\n"
                       "ClockFrequency=10";
    spit(cfg, text);
    // Fixes the mode whatever the umask, so the check below can tell whether the replaced file
    // kept it.
    chmod(cfg.c_str(), 0644);
    dttest::child_result c = in_child([&] {
        dttest::reset_library();
        dttest::use_design(proj + "/", "p");
        char *dir, *name;
        cu_make_lib_name("/new/lib2.lib", &dir, &name);
        cu_settings.user_lib1_name = name;
        cu_settings.mode = 4;
        // 150 is not written to the file: the expected line is an empty "DutyCycle=".
        cu_settings.duty_cycle = 150.0;
        cu_settings.clock_frequency = 12.5;
        cu_update_cfg_file(cfg.c_str(), 1);
    });
    EXPECT_EQ(c.status, 0) << c.out;
    // A key without "=" is written again with "=" after a warning.
    for (const char *key : {"EpromSize", "LoadDMA"})
        EXPECT_TRUE(has(c, std::string("WARNING: Syntax error found in file \"design "
                                       "configuration\". Cannot find \"=\" after keyword \"") +
                               key + "\" [g305]"))
            << c.out;
    struct stat mode;
    ASSERT_EQ(stat(cfg.c_str(), &mode), 0);
    EXPECT_EQ(mode.st_mode & 0777, 0644u);
    // Known keys take their value from the record but keep their own spelling, so DesignLibrary is
    // not renamed. "  Mode = 2 ;fast" becomes "  Mode=4;fast": the indent and the comment stay,
    // the blanks around the value go. The unknown key is copied exactly, the CR LF remains on its
    // line, and no newline is added at the end.
    EXPECT_EQ(slurp(cfg), "; design settings\n"
                          "[Library]\n"
                          "DesignLibrary=/new/lib2.lib\n"
                          "Custom = two words   ; kept as written\n"
                          "[BitStreamConfiguration]\n"
                          "  Mode=4;fast\n"
                          "DMAAddress=0\n"
                          "EpromSize=8\r\n"
                          "LoadDMA=No\n"
                          "[TimingAnalysis]\n"
                          "DutyCycle=\n"
                          "ClockFrequency=12.500000");
    // The backup holds the old text byte for byte, under the same name with the extension .bak.
    EXPECT_EQ(slurp(proj + "/design.bak"), text);
    struct stat st;
    int left = 0;
    // The iterator leaves out "." and "..", so each entry counted is a real file in the project
    // directory.
    for (const auto &e : std::filesystem::directory_iterator(proj))
        left += stat(e.path().c_str(), &st) == 0;
    EXPECT_EQ(left, 2);  // the file and its backup, no temporary file
}

TEST(Rewriter, LoadRewriteLoadGivesTheSameRecord)
{
    install_tree t;
    std::string proj = t.project("rt");
    std::string ini = t.root + "etc/brenmar.ini";
    std::string cfg = proj + "/design.cfg";
    spit(ini, "[ProjectDefinitions]\nProject1=*" + proj +
                  "\n[Miscellaneous]\nMessageLevel=NOPERCENTFATAL\nLogFileLength=250\n"
                  "Platform=SYNARIO\nDefaultPackage=7100.044\nLocalKey=a b\n");
    // Two values are stored in another form than they are written. SpeedBin=-4 is held as "004"
    // and has to come back as "004". The words of ViewLogicLevel are held as "l1;l2;l3", but a
    // semicolon starts a comment in the file, so writing them that way would lose all but the
    // first on the next load.
    spit(cfg, "[Library]\nUserLibrary1=" + proj + "/u1.lib\nSpeedBin=-4\nSpeedRange=Min\n"
              "[DirectoryLocations]\nTechnologyFiles=" + proj + "\nNonTechnologyFiles=" + proj +
              "\nOrvikLibraryFiles=" + t.root + "lib\n"
              "[Miscellaneous]\nDebugMode=No\nNSCRules=Yes\nVhost=hostA\n"
              "[BuildDataBase]\nDesignType=Component\nTieOpenClocksTo=Open\n"
              "TieOpenResetsTo=One\nViewLogicLevel=l1 l2 l3\n"
              "[BitStreamConfiguration]\nMode=5\nResetDMA=No\nHexFormat=Yes\nEpromSize=16\n"
              "DMAAddress=0x300\nCascadeFile=next.bit\n"
              "[TimingAnalysis]\nClockFrequency=33.25\nDutyCycle=45\n");
    auto load_dump = [&](bool rewrite) {
        return in_child([&] {
            dttest::reset_library();
            std::string prog = t.program;
            char *argv[] = {prog.data(), (char *)"x", nullptr};
            cu_set_install_dirs(argv);
            cu_load_ini_file(2, argv, nullptr);
            cu_load_cfg_file(2, argv);
            // The dump precedes the rewrite, so the first output describes the files as given and
            // the second the files as rewritten.
            printf("%s", dump_settings().c_str());
            if (rewrite) {
                // The second argument tells the two kinds of file apart: 0 for the initialisation
                // file, 1 for the design configuration.
                cu_update_cfg_file(ini.c_str(), 0);
                cu_update_cfg_file(cfg.c_str(), 1);
            }
        });
    };
    dttest::child_result first = load_dump(true);
    ASSERT_EQ(first.status, 0) << first.out;
    EXPECT_TRUE(has(first, "ml=6 ")) << first.out;
    EXPECT_NE(slurp(ini).find("MessageLevel=NOPERCENTFATAL\n"), std::string::npos) << slurp(ini);
    EXPECT_NE(slurp(ini).find("LocalKey=a b\n"), std::string::npos);
    dttest::child_result second = load_dump(false);
    // Compares the whole output, messages included, so a rewritten value that draws a new message
    // fails as surely as one that changed.
    EXPECT_EQ(second.out, first.out);
    EXPECT_FALSE(has(second, "WARNING")) << second.out;
}

TEST(Rewriter, UnopenableFileIsFatal)
{
    dttest::child_result c = in_child([] {
        dttest::reset_library();
        cu_update_cfg_file("/nonexistent/design.cfg", 1);
    });
    // Both bits are expected, as for the initialisation file that cannot be opened, while the
    // fatal rows of ProjectChoice expect the fatal bit alone.
    EXPECT_EQ(c.status, CU_EXIT_FATAL | CU_EXIT_ERROR);
    EXPECT_TRUE(has(c, "Cannot update file \"design configuration\" [g067]")) << c.out;
}

TEST(FileReplacement, BackupNamesAndMoves)
{
    char out[256];
    // The separator is changed in the test process itself, so it has to be set back to '/' before
    // the paths further down and before later tests.
    cu_set_separator('\\');
    cu_backup_name("C:\\p\\design.cfg", out, sizeof out);
    EXPECT_STREQ(out, "C:\\p\\design.bak");
    // The name is cut at its first dot, not its last, so "a.b.c" becomes "a.bak".
    cu_backup_name("C:\\p\\a.b.c", out, sizeof out);
    EXPECT_STREQ(out, "C:\\p\\a.bak");
    cu_set_separator('/');
    cu_backup_name("/p/design.cfg", out, sizeof out);
    EXPECT_STREQ(out, "/p/design.bak");
    // Only dots after the last separator count: the one in "/p.d" is left alone, and a name
    // without an extension just gets .bak added.
    cu_backup_name("/p.d/noext", out, sizeof out);
    EXPECT_STREQ(out, "/p.d/noext.bak");

    tvrtest::TempDir tmp("dt_move");
    std::string a = tmp.str() + "/a", b = tmp.str() + "/b";
    // The explicit length of 5 keeps the zero byte and what follows; built from the literal alone,
    // the string would end after "x".
    std::string binary("x\0y\n\xff", 5);
    spit(a, binary);
    EXPECT_EQ(cu_copy_file(a.c_str(), b.c_str()), 1);
    EXPECT_EQ(slurp(b), binary);
    // Moving a file that does not exist counts as success, while copying one, at the end of this
    // test, returns 0.
    EXPECT_EQ(cu_move_file((tmp.str() + "/none").c_str(), b.c_str()), 1);
    EXPECT_EQ(cu_move_file(a.c_str(), (tmp.str() + "/c").c_str()), 1);
    EXPECT_EQ(slurp(tmp.str() + "/c"), binary);
    EXPECT_FALSE(std::filesystem::exists(a));
    dttest::child_result c = in_child([&] {
        dttest::reset_library();
        // The line is printed after the failed copy, so the failure returns to the caller and does
        // not end the run.
        printf("copy=%d\n", cu_copy_file("/nonexistent", b.c_str()));
    });
    EXPECT_TRUE(has(c, "copy=0"));
}

TEST(MacroNames, AllPairsAndTheSwapWarning)
{
    char out[32];
    // Walks the library's own table, so a pair added there is tested without a change here.
    for (const cu_macro_pair &p : cu_macro_renames) {
        EXPECT_EQ(cu_update_macro_name(p.old_name, out, sizeof out), 1) << p.old_name;
        EXPECT_STREQ(out, p.new_name);
    }
    // A name without a replacement gives 0 and is still copied to the output, so a caller can use
    // the buffer either way.
    EXPECT_EQ(cu_update_macro_name("mux41", out, sizeof out), 0);
    EXPECT_STREQ(out, "mux41");
    EXPECT_EQ(cu_update_macro_name("MUX4", out, sizeof out), 0);
    dttest::child_result c = in_child([] {
        dttest::reset_library();
        char o[32];
        // SRPST keeps its name, but the change may affect its pins, so the call prints a warning;
        // the child captures it.
        cu_update_macro_name("SRPST", o, sizeof o);
        printf("<%s>\n", o);
    });
    EXPECT_TRUE(has(c, "The pins \"D\" and \"SI\" on component \"SRPST\" may need to be swapped "));
    EXPECT_TRUE(has(c, "<SRPST>"));
}

TEST(WorkingDirectories, ProjectPutInFrontOfWdirOnce)
{
    dttest::child_result c = in_child([] {
        dttest::reset_library();
        cu_settings.tech_dir = string_copy("/work/alu/tech/");
        // Starts without the variable, which must then hold the project alone, with no separator
        // after it. The project is the parent of tech_dir: "/work/alu/tech/" gives "/work/alu".
        unsetenv("WDIR");
        cu_add_to_wdir();
        printf("1=%s\n", getenv("WDIR"));
        setenv("WDIR", "/a;/b", 1);
        cu_add_to_wdir();
        printf("2=%s\n", getenv("WDIR"));
        // The project already stands in front, so this call must leave the list as it is.
        cu_add_to_wdir();
        printf("3=%s\n", getenv("WDIR"));
    });
    EXPECT_TRUE(has(c, "1=/work/alu\n2=/work/alu;/a;/b\n3=/work/alu;/a;/b\n")) << c.out;
}

// The symbol generator run as a program inside a fake installation and
// project, writing through the symbol library layer.
#include "dt_support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

using tvrtest::slurp;
using tvrtest::spit;

namespace {

// Two inputs and one output. The call trace in CallsInOrder depends on this: its three
// NewSymbolPinScalar entries are one for each $PIN line here.
const char AND2_DEF[] = "$PART AND2\n$NAME and2\n$PIN A I\n$PIN B I\n$PIN Y O\n$END\n";

// Builds a private directory tree for each instance, so a test that makes one per table row starts
// without a library or log from an earlier row. tmp has to stay the first member: members are
// initialised in declaration order, and root, project and run_dir all read it.
struct symgen_env {
    tvrtest::TempDir tmp{"dt_symgen"};
    std::string      root = tmp.str() + "/root/";
    std::string      project = tmp.str() + "/work/and2/";
    std::string      run_dir = tmp.str() + "/run/";
    symgen_env()
    {
        // Parents come before their children in this list, because mkdir creates one level at a
        // time and its result is not checked.
        for (const char *d : {"/root", "/root/bin", "/root/lib", "/root/etc", "/work",
                              "/work/and2", "/run"})
            mkdir((tmp.str() + d).c_str(), 0755);
        // Project1 is what ties the run to the project directory. The program is started in
        // run_dir, yet and2.log and SYMGEN.lst are expected under project, while the library is
        // expected in run_dir.
        spit(root + "etc/brenmar.ini",
             "[ProjectDefinitions]\nProject1=*" + project + "\n[Miscellaneous]\n");
        spit(project + "design.cfg", "[Library]\n[DirectoryLocations]\n[Miscellaneous]\n"
                                     "[BuildDataBase]\n[BitStreamConfiguration]\n");
    }
    std::string lib() const { return slurp(run_dir + "mylib.olb"); }
    std::string log() const { return slurp(project + "and2.log"); }
    std::string lst() const { return slurp(project + "SYMGEN.lst"); }

    // Runs symgen with the given arguments; env holds NAME=VALUE settings.
    // With full_stdout its standard output is a device that is always full.
    dttest::child_result run(std::vector<std::string> args, std::vector<std::string> env = {},
                             bool full_stdout = false) const
    {
        // The working directory, descriptor 1 and the environment are changed inside the child, so
        // the test process keeps its own. The exit codes 96, 97 and 98 mark a failed setup and
        // differ from the statuses 0, 1 and 132 that the tests expect of symgen.
        return dttest::in_child([&] {
            if (chdir(run_dir.c_str()) != 0)
                exit(98);
            // Opening /dev/full succeeds and it is the writes that fail, with "No space left on
            // device". Since descriptor 1 is replaced, c.out holds nothing from such a run and its
            // checks must use c.err.
            if (full_stdout) {
                int fd = open("/dev/full", O_WRONLY);
                if (fd < 0 || dup2(fd, 1) < 0)
                    exit(96);
                close(fd);
            }
            // putenv keeps the pointer instead of copying the text, so the strings must live until
            // execv. They do, because env belongs to run and is captured by reference.
            for (auto &e : env)
                putenv(e.data());
            // argv[0] names a path in the fake installation, while execv starts the real
            // SYMGEN_EXE. The golden test relies on this when it expects root + "bin/" as the
            // program directory.
            std::string argv0 = root + "bin/symgen";
            std::vector<char *> argv{argv0.data()};
            for (auto &a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(SYMGEN_EXE, argv.data());
            exit(97);
        });
    }
    // Overwrites part.def on each call but leaves mylib.olb alone, so repeated calls on one
    // environment add to the same library.
    dttest::child_result make(const std::string &def, std::vector<std::string> env = {}) const
    {
        spit(run_dir + "part.def", def);
        return run({"-l", "mylib", "-c", "part.def"}, env);
    }
};

// Searches the text as dttest::unwrap returns it, not the raw output. Where exact bytes matter,
// the tests compare the strings directly, as with and2.olb.
bool has(const std::string &text, const std::string &what)
{
    return dttest::unwrap(text).find(what) != std::string::npos;
}

}  // namespace

TEST(Symgen, And2GoldenLibraryAndRunRecords)
{
    symgen_env e;
    dttest::child_result c = e.make(AND2_DEF);
    EXPECT_EQ(c.status, 0) << c.out << c.err;
    EXPECT_EQ(e.lib(), slurp(TVR_TEST_DATA "/and2.olb"));
    EXPECT_TRUE(has(c.out, "\nSYMGEN Version 7.00\n")) << c.out;
    EXPECT_TRUE(has(c.out, "Initiated SYMGEN on: "));
    EXPECT_FALSE(has(c.out, "Design Name:"));  // the rest of the header stays off the screen
    // Both files must carry the full header. The project path is split in two there: for
    // .../work/and2/ the design name is "and2" and the project directory is the parent, .../work/.
    for (const std::string &f : {e.log(), e.lst()}) {
        EXPECT_TRUE(has(f, "Design Name:                      and2\n")) << f;
        EXPECT_TRUE(has(f, "Command-Line:                     symgen -l mylib -c part.def \n"));
        EXPECT_TRUE(has(f, "  Brenmar Program Directory:        " + e.root + "bin/\n"));
        EXPECT_TRUE(has(f, "  Project Directory:              " + e.tmp.str() + "/work/\n"));
    }
    EXPECT_TRUE(has(e.log(), "Chronology of the Design"));
}

TEST(Symgen, GeometryOfPinsAndBodies)
{
    // Expected layout: left pins sit at x 0 and reach out to -20, with y starting at 10 and
    // growing by 10 a pin. In part K the third pin is at 30 and the box is 40 high. I, B and O
    // give the types 0, 1 and 2. "Input" is accepted for I, a blank line, a tab and extra words
    // are tolerated, and the open range in "Q[7:]" leaves the pin a scalar.
    struct {
        std::string def;
        std::vector<std::string> lines;
    } rows[] = {
        {"$PART NOPIN\n$NAME np\n$END\n",
         {"  BOUNDINGBOX 0 0 30 20\n", "  BOX 0 0 30 20 0 0 1 0\n",
          "  DISPLAYPROP \"Value\" 5 25 0 48"}},
        {"$PART BUS\n$NAME b\n$PIN D[7:0] B\n$PIN Q[7:] O\n$END\n",
         {"  PIN BUS \"D[7:0]\" 1 0 10 -20 10 1 -1\n",
          "  PIN SCALAR \"Q[7:]\" 2 60 10 80 10 1 -1\n", "  BOUNDINGBOX 0 0 60 20\n"}},
        {"$PART K\n$NAME k\n$PIN A Input\n$PIN RESET-N I\n\n$PIN C\tB extra words\n$END\n",
         {"  PIN SCALAR \"A\" 0 0 10 -20 10", "  PIN SCALAR \"RESET-N\" 0 0 20 -20 20",
          "  PIN SCALAR \"C\" 1 0 30 -20 30", "  BOUNDINGBOX 0 0 70 40\n"}},
        // The pin table grows past its first five entries.
        {[] {
             std::string d = "$PART WIDE\n$NAME w\n";
             // Twelve inputs put I12 at y = 12 * 10 = 120 and make the box 130 high. Q still lands
             // at y 10, because pins on the right side are counted separately from those on the
             // left.
             for (int i = 1; i <= 12; i++)
                 d += "$PIN I" + std::to_string(i) + " I\n";
             return d + "$PIN Q O\n$END\n";
         }(),
         {"  PIN SCALAR \"I1\" 0 0 10 -20 10", "  PIN SCALAR \"I12\" 0 0 120 -20 120",
          "  PIN SCALAR \"Q\" 2 50 10 70 10", "  BOUNDINGBOX 0 0 50 130\n"}},
    };
    for (auto &r : rows) {
        // A new environment for each row keeps the library to one part; otherwise a line such as a
        // BOUNDINGBOX could be matched in the symbol of an earlier row.
        symgen_env e;
        dttest::child_result c = e.make(r.def);
        EXPECT_EQ(c.status, 0) << c.out;
        for (auto &l : r.lines)
            EXPECT_TRUE(has(e.lib(), l)) << l << "\n" << e.lib();
    }
}

TEST(Symgen, PinLinesThatCannotBeUsedAreReported)
{
    symgen_env e;
    dttest::child_result c = e.make("$PART P\n$NAME p\n$PIN A X\n$PIN B input\n$PIN C\n"
                                    "$PIN OK O\n$END\n");
    EXPECT_EQ(c.status, 0);
    for (const char *l : {"line 3 of \"part.def\": \"$PIN A X\"", "line 4 of \"part.def\": "
                          "\"$PIN B input\"", "line 5 of \"part.def\": \"$PIN C\""})
        EXPECT_TRUE(has(c.out, std::string("WARNING: Pin ignored at ") + l)) << l << c.out;
    EXPECT_TRUE(has(e.lst(), "\"$PIN A X\""));
    EXPECT_TRUE(has(e.lib(), "PIN SCALAR \"OK\""));
    EXPECT_FALSE(has(e.lib(), "PIN SCALAR \"A\""));
}

TEST(Symgen, SecondRunFindsThePackageAndLeavesTheLibrary)
{
    symgen_env e;
    ASSERT_EQ(e.make(AND2_DEF).status, 0);
    std::string before = e.lib();
    // The first stat has to come before the second run. A library saved by way of a new file would
    // show up as a different inode even if its contents came out the same.
    struct stat st1, st2;
    stat((e.run_dir + "mylib.olb").c_str(), &st1);
    dttest::child_result c = e.make(AND2_DEF);
    EXPECT_EQ(c.status, 0);
    EXPECT_TRUE(has(c.out, "WARNING: Package: AND2 exists.")) << c.out;
    stat((e.run_dir + "mylib.olb").c_str(), &st2);
    EXPECT_EQ(e.lib(), before);
    EXPECT_EQ(st1.st_ino, st2.st_ino);  // not written again
    // A second part goes into the same library.
    ASSERT_EQ(e.make("$PART INV\n$NAME inv\n$PIN A I\n$PIN Y O\n$END\n").status, 0);
    // Adding INV must keep the package that was already stored, so both have to be in the library
    // after the third run.
    EXPECT_TRUE(has(e.lib(), "PACKAGE \"AND2\"")) << e.lib();
    EXPECT_TRUE(has(e.lib(), "PART \"INV.Normal\""));
}

TEST(Symgen, LibraryNamesAndCommandLine)
{
    symgen_env e;
    spit(e.run_dir + "part.def", AND2_DEF);
    EXPECT_EQ(e.run({"-l", "mylib.olb", "-c", "part.def"}).status, 0);
    EXPECT_NE(e.lib(), "");
    EXPECT_FALSE(std::filesystem::exists(e.run_dir + "mylib.olb.olb"));

    const char *usage = "Usage: SYMGEN -l libraryName -i xxx.def [-h]\n";
    // Wrong arguments give status 1, while -h prints the same usage and counts as success with 0.
    // A definition file that can't be read is a different case: the run starts, logs the error and
    // ends with 132.
    struct {
        std::vector<std::string> args;
        int status;
    } rows[] = {
        {{"-l", "mylib", "-c"}, 1},
        {{"-c", "part.def", "-u", "-l"}, 1},
        {{"-x", "part.def", "-u", "y"}, 1},
        {{"-h", "a", "b", "c"}, 0},
    };
    for (auto &r : rows) {
        dttest::child_result c = e.run(r.args);
        EXPECT_EQ(c.status, r.status) << r.args[0];
        EXPECT_TRUE(has(c.out, usage)) << c.out;
    }
    dttest::child_result c = e.run({"-l", "mylib", "-c", "missing.def"});
    EXPECT_EQ(c.status, 132);
    EXPECT_TRUE(has(c.out, "FATAL ERROR: Failed to read file: missing.def")) << c.out;
    EXPECT_TRUE(has(e.log(), "Failed to read file: missing.def"));
}

TEST(Symgen, CallsInOrder)
{
    symgen_env e;
    dttest::child_result c = e.make(AND2_DEF, {"TVR_DBO_TRACE=1"});
    std::string names;
    // Takes the second word after each "dbo: " mark. In "dbo: x Name y" the mark is at 0, the
    // search from 5 finds the space at 6, and the name starts at 7 and runs to the next space. The
    // name must therefore be followed by a space in the trace.
    for (size_t at = c.err.find("dbo: "); at != std::string::npos; at = c.err.find("dbo: ", at + 1)) {
        size_t b = c.err.find(' ', at + 5) + 1;
        names += c.err.substr(b, c.err.find(' ', b) - b) + " ";
    }
    EXPECT_EQ(names, "GetLib CreateLib GetPackage NewPackage SetDesignator NewCell NewPart AddPart "
                     "NewDevice SetBoundingBox NewSymbolPinScalar NewSymbolPinScalar "
                     "NewSymbolPinScalar SetPinNamesAreVisible NewBox GetFont SetReference "
                     "NewDisplayProp NewDisplayProp SavePart SaveCell SavePackageAll SaveLib ");
}

TEST(Symgen, EachFailingLibraryCallIsFatal)
{
    // The number in fail is the position of the call in the list of CallsInOrder: 2 is CreateLib,
    // 12 the second pin, 23 SaveLib. A new call in the generator shifts these numbers. The code
    // after the colon is reported by its low 16 bits: -2 becomes 65534, and -65539 becomes 131072
    // - 65539 = 65533.
    struct {
        const char *fail;
        std::string message;
    } rows[] = {
        {"2", "Failed to open library  mylib.olb Error code: 65531"},
        {"4", "Failed to create new package Error code: 65531"},
        {"6", "Failed to create new cell Error code: 65531"},
        {"7", "Failed to create new part Error code: 65531"},
        {"9", "Failed to create device Error code: 65531"},
        {"12:-2", "Failed to create symbol pin scalar Error code: 65534"},
        {"20", "Failed to save part Error code: 65531"},
        {"21", "Failed to save cell Error code: 65531"},
        {"22", "Failed to save package Error code: 65531"},
        {"23:-65539", "Failed to save library  mylib.olb Error code: 65533"},
    };
    for (auto &r : rows) {
        symgen_env e;
        dttest::child_result c = e.make(AND2_DEF, {std::string("TVR_DBO_FAIL=") + r.fail});
        EXPECT_EQ(c.status, 132) << r.fail;
        EXPECT_TRUE(has(c.out, "FATAL ERROR: " + r.message)) << r.fail << "\n" << c.out;
        EXPECT_TRUE(has(c.out, "Number of Fatal Errors: 1"));
        EXPECT_TRUE(has(e.log(), r.message)) << r.fail;
        EXPECT_TRUE(has(e.lst(), r.message)) << r.fail;
        // Covers the last row too: even when SaveLib itself fails, no library file may remain.
        EXPECT_FALSE(std::filesystem::exists(e.run_dir + "mylib.olb")) << r.fail;
    }
}

TEST(Symgen, UnreadableLibraryIsNeverReplaced)
{
    symgen_env e;
    // The file exists but is no library, so the run must stop at opening it. Creating a new one in
    // its place would destroy the user's file, which the last check compares byte for byte.
    spit(e.run_dir + "mylib.olb", "not a library\n");
    dttest::child_result c = e.make(AND2_DEF);
    EXPECT_EQ(c.status, 132);
    EXPECT_TRUE(has(c.out, "Failed to open library  mylib.olb Error code: ")) << c.out;
    EXPECT_EQ(e.lib(), "not a library\n");
}

// Output that cannot be written ends the run with one [g060] report and the
// fatal bit, wherever it fails: the screen (when it is flushed at the end,
// or in the middle of a long fatal message, whose summary would fail
// again), the design log or the list file on a full device, whose data only
// fails when the file is closed.
TEST(Symgen, OutputThatCannotBeWrittenEndsTheRunOnce)
{
    // No file has this name, so the run takes the failed-to-read path, and the name makes that
    // fatal message long.
    const std::string long_name(5000, 'p');
    struct {
        const char *what;
        bool full_stdout;
        const char *full_file;   // in the project directory
        std::string part_file;
    } rows[] = {
        {"screen, flushed at the end", true, nullptr, "part.def"},
        {"screen, in a long message", true, nullptr, long_name},
        {"design log", false, "and2.log", "part.def"},
        {"list file", false, "SYMGEN.lst", "part.def"},
    };
    for (auto &r : rows) {
        symgen_env e;
        spit(e.run_dir + "part.def", AND2_DEF);
        if (r.full_file) {
            // The link must be in place before the run, so that the program opens its usual file
            // name and ends up writing to the full device.
            ASSERT_EQ(symlink("/dev/full", (e.project + r.full_file).c_str()), 0) << r.what;
        }
        dttest::child_result c = e.run({"-l", "mylib", "-c", r.part_file}, {}, r.full_stdout);
        EXPECT_EQ(c.status, 132) << r.what;
        size_t first = c.err.find("[g060]");
        EXPECT_NE(first, std::string::npos) << r.what;
        // Starts one past the first report, so a hit means that a second one was written.
        EXPECT_EQ(c.err.find("[g060]", first + 1), std::string::npos) << r.what;
        EXPECT_NE(c.err.find("FATAL ERROR: Cannot write to file due to [g060]: No space left on device\n"),
                  std::string::npos)
            << r.what << "\n" << c.err.substr(0, 200);
        // The summary can only be checked when the screen works; in the other rows it went to the
        // full device.
        if (!r.full_stdout) {
            EXPECT_TRUE(has(c.out, "Number of Fatal Errors: 1")) << r.what << c.out;
            EXPECT_TRUE(has(c.out, "Abnormal program completion")) << r.what;
        }
    }
}

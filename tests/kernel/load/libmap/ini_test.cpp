// The initialisation file: the reader's line rules, the kernel's variables
// and their defaults, the writer (through a temporary file beside the
// file), and the choice and search of the file in use.
#include "kernel/load/libmap/ini_file.h"
#include "kernel/load/libmap/location_map.h"

#include "ini_util.h"

#include <random>
#include <sys/stat.h>

using namespace testini;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {

// Gives each test a private directory and cleared kernel state, so a test can name files freely
// and choose its own file in use. Two styles of call are tested on it: ini_read_variable and
// ini_file_set_variable take the file as an argument, while ini_read_int, ini_write_string and
// their kin work on whichever file ini_file_set, ini_file_from_environment or ini_file_locate last
// chose. That choice outlives a call, so a test that switches files or environment midway calls
// ini_state_reset itself. The members env and tmp are destroyed after TearDown, so the final reset
// still runs with the directory in place.
struct IniTest : testing::Test {
    EnvGuard env;
    TempDir tmp;
    void SetUp() override
    {
        ini_state_reset();
        location_map_reset();
    }
    void TearDown() override { ini_state_reset(); }
    // Names the file on each call, so it doesn't depend on the file in use. The result ends at the
    // first NUL, which makes it unfit for the list of names; len receives the count the reader
    // itself returned.
    std::string read(const std::string &file, const char *section, const char *name,
                     const char *def = "dflt", int size = 256, int *len = nullptr)
    {
        std::vector<char> buf(size);
        int n = ini_read_variable(section, name, def, buf.data(), size, file.c_str());
        if (len)
            *len = n;
        return std::string(buf.data());
    }
};

}  // namespace

TEST_F(IniTest, LineRules)
{
    std::string f = tmp / "rules.ini";
    // Each line breaks or bends one rule, and the same name stands in several places with
    // different values, so a wrong pick shows up as 1, 2 or 3 instead of 5000.
    spit(f, "IterationLimit = 1\n"             // before any section: never an entry
            "[ tarok ]\nIterationLimit = 2\n"  // blanks inside the brackets count
            "[TAROK] trailing words\n"
            "; IterationLimit = 3\n"
            "   \n"
            "IterationLimit=5000\n"
            "Resolution   =   ps   \r\n"
            "  RunLength\n"
            "DefaultRadix= hex = more\n"
            "Spaced Name = 7\n"
            "[library]\nwork = ./work\n");
    struct Row { const char *section, *name, *expect; int len; };
    // A name without "=" is present with an empty value, so RunLength gives length 0 and not the
    // default. The value starts after the first "=" and keeps later ones, and a name ends at its
    // first blank, so "Spaced Name = 7" answers to "Spaced". The search stays inside its section:
    // IterationLimit asked for in [library] gives "dflt".
    const Row rows[] = {
        {"tarok", "IterationLimit", "5000", 4},
        {"Tarok", "iterationlimit", "5000", 4},
        {"tarok", "Resolution", "ps", 2},
        {"tarok", "RunLength", "", 0},
        {"tarok", "DefaultRadix", "hex = more", 10},
        {"tarok", "Spaced", "7", 1},
        {"tarok", "Missing", "dflt", 4},
        {"library", "work", "./work", 6},
        {"library", "IterationLimit", "dflt", 4},
        {" tarok ", "IterationLimit", "2", 1},
        {"nosuch", "x", "dflt", 4},
    };
    for (const Row &r : rows) {
        int len = -1;
        EXPECT_EQ(read(f, r.section, r.name, "dflt", 256, &len), r.expect) << r.section << "/" << r.name;
        EXPECT_EQ(len, r.len) << r.name;
    }
    // The value is cut to the buffer.
    EXPECT_EQ(read(f, "tarok", "IterationLimit", "", 3), "50");
    // A missing file reads as absent.
    EXPECT_EQ(read(tmp / "none.ini", "tarok", "IterationLimit"), "dflt");
}

// A null name asks for the names of the section, each ended by a NUL, with one more NUL after the
// last.
TEST_F(IniTest, ListOfNames)
{
    std::string f = tmp / "list.ini";
    spit(f, "[tarok]\nAa = 1\n;c\nBbb = 2\nC\n[other]\nD = 4\n");
    char buf[64];
    // Filled with 'x' so that the closing NULs can only have come from the reader.
    memset(buf, 'x', sizeof buf);
    int n = ini_read_variable("tarok", nullptr, nullptr, buf, sizeof buf, f.c_str());
    // "Aa", "Bbb" and "C" with a NUL each make 3 + 4 + 2 = 9; the extra NUL at index 9 is not
    // counted. The comment line and the entry of [other] add nothing.
    EXPECT_EQ(n, 9);
    EXPECT_EQ(std::string(buf, 10), std::string("Aa\0Bbb\0C\0\0", 10));
    // Too small: cut, two NULs, size - 2.
    char small[6];
    // With six bytes the list is cut after "Aa", NUL and "B", which is 4 bytes, and the last two
    // bytes are kept for the NULs that end the cut name and the list.
    n = ini_read_variable("tarok", nullptr, nullptr, small, sizeof small, f.c_str());
    EXPECT_EQ(n, 4);
    EXPECT_EQ(std::string(small, 6), std::string("Aa\0B\0\0", 6));
    EXPECT_EQ(ini_read_variable("nosuch", nullptr, nullptr, buf, sizeof buf, f.c_str()), 0);
}

TEST_F(IniTest, LongLinesAndBrokenFiles)
{
    // A line longer than a chunk is read as several lines.
    std::string f = tmp / "long.ini";
    // The first chunk takes 2047 characters, "Junk = " and 2040 of the letters. The other 960 run
    // into "Hidden = 1" and are read as a line of their own, after which reading is back in step
    // for IterationLimit.
    spit(f, "[tarok]\nJunk = " + std::string(3000, 'a') + "Hidden = 1\nIterationLimit = 9\n");
    EXPECT_EQ(read(f, "tarok", "IterationLimit"), "9");
    EXPECT_EQ(read(f, "tarok", "Junk", "", 4096).size(), (size_t)(2047 - 7));

    // A header without its bracket, binary bytes, a last line without its
    // line end.
    std::string g = tmp / "broken.ini";
    std::string junk = "[tarok\nA = 1\n[junk]\n";
    // 37 is odd, so any 256 consecutive steps yield every byte value once; 600 steps put NULs,
    // line ends and brackets among the junk.
    for (int i = 0; i < 600; i++)
        junk += (char)((i * 37) % 256);
    // The leading line end closes the junk, so that [other] starts a line and counts as a header.
    junk += "\n[other]\nB = 2";
    spit(g, junk);
    EXPECT_EQ(read(g, "tarok", "A"), "1");
    EXPECT_EQ(read(g, "other", "B"), "2");
    // "B = 2" has no line end, so the writer must supply one before it adds "C = 3"; otherwise
    // both would become one entry.
    EXPECT_EQ(ini_file_set_variable("other", "C", "3", g.c_str()), 0);
    EXPECT_EQ(read(g, "other", "C"), "3");
    EXPECT_EQ(read(g, "other", "B"), "2");
    // The expected tail is 21 bytes long. Only the tail is compared because the NULs in the junk
    // are not kept by the writer.
    EXPECT_EQ(slurp(g).substr(slurp(g).size() - 21), "\n[other]\nB = 2\nC = 3\n");
}

TEST_F(IniTest, KernelVariablesAndDefaults)
{
    std::string f = tmp / "kernel.ini";
    spit(f, "[tarok]\nIterationLimit = 16#1F#\nBreakOnAssertion = -2\nRunLength = $LIBTEST_A ns\n"
            "IgnoreNote\nConcurrentFileLimit = 12abc\nReal = 2.5e3\n");
    // The value in the file names this variable, and "$LIBTEST_A ns" is expected back as "250 ns",
    // 6 characters.
    setenv("LIBTEST_A", "250", 1);
    ASSERT_EQ(ini_file_set(f.c_str()), 1);
    // 16#1F# is base 16: 1 * 16 + 15 = 31.
    EXPECT_EQ(ini_read_int("IterationLimit", 100), 31);
    EXPECT_EQ(ini_read_int_default("BreakOnAssertion", 3), -2);
    // An entry without a value counts as absent for a number, so the default 77 is returned and
    // not 0.
    EXPECT_EQ(ini_read_int("IgnoreNote", 77), 77);
    // The number ends at the first character that is no digit: "12abc" gives 12.
    EXPECT_EQ(ini_read_int("ConcurrentFileLimit", 40), 12);
    EXPECT_DOUBLE_EQ(ini_read_real("Real", 1.0), 2500.0);
    EXPECT_DOUBLE_EQ(ini_read_real("NoReal", 1.5), 1.5);
    char buf[256];
    EXPECT_EQ(ini_read_string("RunLength", "100", buf, sizeof buf), 6);
    EXPECT_STREQ(buf, "250 ns");

    // Every kernel variable absent from an empty section gives its default.
    std::string empty = tmp / "empty.ini";
    spit(empty, "[tarok]\n");
    ASSERT_EQ(ini_file_set(empty.c_str()), 1);
    // Pins the size of the table; adding or removing a kernel variable means changing this count
    // too.
    EXPECT_EQ(ini_tarok_key_count, 25);
    for (int i = 0; i < ini_tarok_key_count; i++) {
        const ini_key &k = ini_tarok_keys[i];
        // Compares addresses, so the lookup must return the entry in the table itself. Two entries
        // with the same name would fail here, as one lookup can't return both.
        EXPECT_EQ(ini_tarok_key(k.name), &k);
        if (k.kind == INI_INTEGER) {
            EXPECT_EQ(ini_read_int(k.name, atoi(k.default_text)), atoi(k.default_text)) << k.name;
        } else {
            // The buffer has the size the table states for the variable, so a default text that
            // doesn't fit there with its NUL would come back cut and fail the comparison.
            std::vector<char> v(k.size);
            ini_read_string(k.name, k.default_text, v.data(), k.size);
            EXPECT_STREQ(v.data(), k.default_text) << k.name;
        }
    }
    // The lookup ignores case, as the reader does for names in the file.
    EXPECT_STREQ(ini_tarok_key("assertionformat")->default_text,
                 "** %S: %R\n   Time: %T  Iteration: %D%I\n");
    EXPECT_STREQ(ini_tarok_key("TCL_InitFile")->default_text, "./init.tcl");
    EXPECT_EQ(ini_tarok_key("NoSuchKey"), nullptr);
}

// Based integers whose base is outside 2..16 are no number (0, as any
// other text that is no number); the first row once read past the end of
// the value's buffer.
TEST_F(IniTest, BasedIntegersWithBadBases)
{
    struct Row { const char *text; int value; };
    // 4294967298 is 2^32 + 2, so a base wrapped to 32 bits would pass as 2 and give 1 instead of
    // 0. The closing "#" may be missing: 2#1011 is 8 + 2 + 1 = 11. The sign stands before the base
    // and applies to the whole number: -8#17# is -(8 + 7) = -15.
    const Row rows[] = {
        {"100#1#", 0}, {"255#FF#", 0}, {"4294967298#1#", 0}, {"17#1#", 0}, {"1#0#", 0},
        {"0#", 0}, {"-100#1#", 0}, {"16#FF#", 255}, {"2#1011", 11}, {"-8#17#", -15},
    };
    std::string f = tmp / "based.ini";
    for (const Row &r : rows) {
        spit(f, std::string("[tarok]\nIterationLimit = ") + r.text + "\n");
        ASSERT_EQ(ini_file_set(f.c_str()), 1);
        // The name is present, so bad text gives 0 and not the default 100 passed here.
        EXPECT_EQ(ini_read_int("IterationLimit", 100), r.value) << r.text;
    }
}

TEST_F(IniTest, WriterEdits)
{
    struct Row { const char *label, *before, *section, *name, *value, *after; };
    // A null "before" means that no file exists, a null value removes the entry, and a null name
    // empties the section but keeps its header and comments. A replaced entry takes the caller's
    // spelling of the name, "b = 3" for "B=2", while an existing header keeps its own. A new entry
    // goes directly before the next header, after any blank lines. Removing from a section that
    // doesn't exist still adds its header.
    const Row rows[] = {
        {"replace", "[tarok]\nA = 1\nB=2\n", "tarok", "b", "3", "[tarok]\nA = 1\nb = 3\n"},
        {"both copies", "[tarok]\nA = 1\n; note\nA=2\n[x]\nA = 9\n", "tarok", "A", "5",
         "[tarok]\nA = 5\n; note\nA = 5\n[x]\nA = 9\n"},
        {"remove all", "[tarok]\nA = 1\nB = 2\nA = 3\n", "tarok", "A", nullptr, "[tarok]\nB = 2\n"},
        {"add at end of section", "[tarok]\nA = 1\n\n[library]\nw = x\n", "TAROK", "New", "v",
         "[tarok]\nA = 1\n\nNew = v\n[library]\nw = x\n"},
        {"add section", "; top\n[library]\nw = x", "tarok", "N", "1",
         "; top\n[library]\nw = x\n[tarok]\nN = 1\n"},
        {"add to last line without end", "[tarok]\nA = 1", "tarok", "B", "2",
         "[tarok]\nA = 1\nB = 2\n"},
        {"section header only", "[tarok]", "tarok", "B", "2", "[tarok]\nB = 2\n"},
        {"missing section, no value", "[a]\nx = 1\n", "tarok", "B", nullptr, "[a]\nx = 1\n[tarok]\n"},
        {"clear section", "[tarok]\n;keep\nA = 1\nB = 2\n[next]\nC = 3\n", "tarok", nullptr, nullptr,
         "[tarok]\n;keep\n[next]\nC = 3\n"},
        {"new file", nullptr, "tarok", "A", "1", "[tarok]\nA = 1\n"},
    };
    for (const Row &r : rows) {
        std::string f = tmp / "w.ini";
        // Clears the result of the row before, so that the row with a null "before" really starts
        // without a file.
        fs::remove(f);
        if (r.before)
            spit(f, r.before);
        EXPECT_EQ(ini_file_set_variable(r.section, r.name, r.value, f.c_str()), 0) << r.label;
        EXPECT_EQ(slurp(f), r.after) << r.label;
    }
    // Nothing but the file is left in the directory.
    int entries = (int)std::distance(fs::directory_iterator(tmp.path), fs::directory_iterator());
    EXPECT_EQ(entries, 1);
}

// Replacing a file through a temporary one would by itself give the new file a fresh mode and turn
// a link into a plain file; the writer has to carry the mode over and resolve the link first.
TEST_F(IniTest, WriterKeepsModeAndFollowsLinks)
{
    std::string real = tmp / "real.ini", link = tmp / "link.ini";
    spit(real, "[tarok]\nA = 1\n");
    chmod(real.c_str(), 0640);
    fs::create_symlink(real, link);
    ASSERT_EQ(ini_file_set_variable("tarok", "A", "2", link.c_str()), 0);
    EXPECT_TRUE(fs::is_symlink(link));
    // Reads the target and not the link, to show that the edit landed in the real file.
    EXPECT_EQ(slurp(real), "[tarok]\nA = 2\n");
    struct stat st;
    ASSERT_EQ(stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// A write that cannot make its temporary file leaves the file whole.
TEST_F(IniTest, FailedWriteLeavesFileWhole)
{
    fs::path dir = tmp.path / "locked";
    fs::create_directories(dir);
    std::string f = (dir / "sorvan.ini").string();
    spit(f, "[tarok]\nA = 1\n");
    // The file may be written by anyone but the directory only by its owner, so creating the
    // temporary file is the one step that can fail.
    chmod(f.c_str(), 0666);
    chmod(dir.c_str(), 0755);
    std::string err;
    int r = run_as_nobody([&] { return ini_file_set_variable("tarok", "A", "2", f.c_str()); }, &err);
    if (r == -1000)
        GTEST_SKIP() << "needs to start a step as another user (run as root)";
    EXPECT_EQ(r, -1);
    // rfind with position 0 is a test for a prefix. Only the start of the temporary name, "QV", is
    // fixed; what follows it is left open.
    EXPECT_EQ(err.rfind("ERROR: cannot open file " + dir.string() + "/QV", 0), 0u) << err;
    EXPECT_NE(err.find(" for write\n"), std::string::npos);
    EXPECT_EQ(slurp(f), "[tarok]\nA = 1\n");

    // A file that may not be written is not replaced either.
    chmod(dir.c_str(), 0777);
    // Now the directory would allow a replacement, since renaming over a file needs rights on the
    // directory and not on the file. The writer must therefore check the file's own permission,
    // and the message names the file instead of a temporary one.
    chmod(f.c_str(), 0444);
    r = run_as_nobody([&] { return ini_file_set_variable("tarok", "A", "2", f.c_str()); }, &err);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(err, "ERROR: cannot open file " + f + " for write\n");
    EXPECT_EQ(slurp(f), "[tarok]\nA = 1\n");
}

// ini_write_string on a file in use that cannot be written makes a default
// file in the current directory that reaches the old one through "others"
// and takes the variable.
TEST_F(IniTest, WriteStringMakesDefaultFile)
{
    fs::path work = tmp.path / "work";
    fs::create_directories(work);
    // The step runs as another user and has to create sorvan.ini here.
    chmod(work.c_str(), 0777);
    std::string shared = tmp / "shared.ini";
    spit(shared, "[tarok]\nA = 1\n[library]\n; maps\nieee = /x/ieee\nstd = /x/std\n");
    chmod(shared.c_str(), 0444);
    std::string err;
    int r = run_as_nobody(
        [&] {
            // The default file is made in the current directory, so the step has to move there
            // first. The results 9, 8 and 7 tell which stage failed; 0 means that the new file has
            // also become the one in use.
            CwdGuard cwd(work);
            if (!ini_file_set(shared.c_str()))
                return 9;
            if (ini_write_string("IterationLimit", "7") != 0)
                return 8;
            return strcmp(ini_file_in_use(), "sorvan.ini") == 0 ? 0 : 7;
        },
        &err);
    if (r == -1000)
        GTEST_SKIP() << "needs to start a step as another user (run as root)";
    EXPECT_EQ(r, 0) << err;
    EXPECT_EQ(err, "");
    // The [tarok] entries are copied and the new one added, while the library maps give way to a
    // single "others" line naming the old file. Comments in [library] stay.
    EXPECT_EQ(slurp(work / "sorvan.ini"),
              "[tarok]\nA = 1\nIterationLimit = 7\n[library]\n; maps\nothers = " + shared + "\n");
    EXPECT_EQ(slurp(shared), "[tarok]\nA = 1\n[library]\n; maps\nieee = /x/ieee\nstd = /x/std\n");

    // An existing default file is never overwritten by the copy.
    r = run_as_nobody(
        [&] {
            CwdGuard cwd(work);
            ini_file_set(shared.c_str());
            return ini_write_string("IterationLimit", "8");
        },
        &err);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(err, "ERROR: cannot write " + shared + ", and sorvan.ini already exists\n");
    EXPECT_NE(slurp(work / "sorvan.ini").find("IterationLimit = 7"), std::string::npos);

    // A writable file in use takes the variable itself.
    std::string own = tmp / "own.ini";
    // The file starts empty, so the first write has to add the [tarok] header as well; after the
    // variable is removed, that header is all that remains.
    spit(own, "");
    ASSERT_EQ(ini_file_set(own.c_str()), 1);
    EXPECT_EQ(ini_write_int("IterationLimit", -4), 0);
    EXPECT_EQ(ini_read_int("IterationLimit", 0), -4);
    EXPECT_EQ(ini_write_string("IterationLimit", nullptr), 0);
    EXPECT_EQ(slurp(own), "[tarok]\n");
}

TEST_F(IniTest, CopyHelpers)
{
    std::string src = tmp / "src.ini", dst = tmp / "dst.ini";
    std::string text(1000, 'z');
    spit(src, text);
    EXPECT_EQ(ini_copy_open_write(dst.c_str(), src.c_str()), 0);
    EXPECT_EQ(slurp(dst), text);
    CaptureStderr();
    EXPECT_EQ(ini_copy_open_write((tmp / "no/dir/x").c_str(), src.c_str()), -1);
    // "/" binds tighter than "+", so the path is joined before the text is added around it.
    EXPECT_EQ(GetCapturedStderr(), "ERROR: cannot open file " + tmp / "no/dir/x" + " for write\n");

    spit(src, "[library]\nwork = w\n");
    FILE *in = fopen(src.c_str(), "r");
    FILE *out = fopen(dst.c_str(), "w");
    EXPECT_EQ(ini_copy_with_others("library", "others", "/up.ini", out, in), 0);
    fclose(in);
    // Closing flushes the buffered output; read before this, the file could still look empty.
    fclose(out);
    EXPECT_EQ(slurp(dst), "[library]\nothers = /up.ini\n");
}

TEST_F(IniTest, PathHelpers)
{
    char buf[300];
    // Both kinds of slash separate parts. A program directly under the root, or one without a
    // directory, has no usable install directory and gives 0; its text is then not compared.
    struct { const char *in; int ok; const char *out; } dirs[] = {
        {"/opt/tools/bin/tarok", 1, "/opt/tools/bin"},
        {"c:\\tools\\tarok.exe", 1, "c:\\tools"},
        {"/tarok", 0, ""},
        {"tarok", 0, ""},
    };
    for (auto &d : dirs) {
        buf[0] = '\0';
        EXPECT_EQ(install_dir_of_program(d.in, buf, sizeof buf), d.ok) << d.in;
        if (d.ok) {
            EXPECT_STREQ(buf, d.out);
        }
    }
    // A slash at the end is skipped before the last part is taken. Without any separator the
    // result is empty, not the whole text.
    struct { const char *in, *out; } parts[] = {
        {"/home/me/proj", "proj"}, {"/home/me/proj/", "proj"}, {"c:\\x\\y\\", "y"},
        {"/", ""}, {"proj", ""}, {"a", ""},
    };
    for (auto &p : parts) {
        last_path_part(p.in, buf);
        EXPECT_STREQ(buf, p.out) << p.in;
    }
    EXPECT_TRUE(is_project_file("a.MPF"));
    EXPECT_TRUE(is_project_file("x/b.mpf"));
    // The suffix alone is not enough; a project file needs a name before it.
    EXPECT_FALSE(is_project_file(".mpf"));
    EXPECT_FALSE(is_project_file("a.mpf.bak"));
    // An array and not a pointer to a literal, because the text is shortened in place.
    char p[] = "/a/b//\\";
    path_strip_trailing_slash(p);
    EXPECT_STREQ(p, "/a/b");
    EXPECT_TRUE(text_equal_nocase("TaRoK", "tarok"));
    EXPECT_FALSE(text_equal_nocase("tarok", "taro"));
}

TEST_F(IniTest, InstallRoot)
{
    // The override must win over both TAVREL and the argument. Its backslashes become slashes, and
    // the result is written back to TAVREL.
    setenv("TAVREL_OVERRIDE", "c:\\override\\root", 1);
    setenv("TAVREL", "/user/value", 1);
    setenv("GRV_LOCATION_MAP", "NO_MAP", 1);
    set_install_root("ignored");
    EXPECT_STREQ(get_install_root(), "c:/override/root");
    EXPECT_STREQ(getenv("TAVREL"), "c:/override/root");

    unsetenv("TAVREL_OVERRIDE");
    // Drops the root chosen above so that it is worked out anew; without an override it is the
    // directory of the running program, and the argument is still not used.
    ini_state_reset();
    set_install_root("ignored");
    ASSERT_NE(get_install_root(), nullptr);
    EXPECT_EQ(fs::path(get_install_root()), fs::canonical("/proc/self/exe").parent_path());
}

// Which file is in use, from the environment.
TEST_F(IniTest, FileFromEnvironment)
{
    // The directory's name matters: the project file looked for below is "proj.mpf", after "proj".
    fs::path cwd = tmp.path / "proj";
    fs::create_directories(cwd);
    CwdGuard guard(cwd);
    std::string other = tmp / "other/setup.mpf";
    spit(other, "[tarok]\n");

    // Nothing set: the default name for now.
    ini_file_from_environment();
    EXPECT_STREQ(ini_file_in_use(), "sorvan.ini");

    // A project file in the current directory, named after it.
    std::string project = (cwd / "proj.mpf").string();
    spit(project, "[tarok]\n");
    ini_state_reset();
    ini_file_from_environment();
    EXPECT_EQ(ini_file_in_use(), project);
    EXPECT_EQ(std::string(getenv("SORVAN_PROJECT")), cwd.string());
    // A project file in use is kept.
    setenv("SORVAN", other.c_str(), 1);
    ini_file_from_environment();
    EXPECT_EQ(ini_file_in_use(), project);

    // SORVAN names a project elsewhere.
    ini_state_reset();
    // The slash added at the end must be dropped before the file is opened and its directory is
    // taken for SORVAN_PROJECT.
    setenv("SORVAN", (other + "/").c_str(), 1);
    ini_file_from_environment();
    EXPECT_EQ(ini_file_in_use(), other);
    EXPECT_EQ(std::string(getenv("SORVAN_PROJECT")), (tmp.path / "other").string());

    // A project named without a directory.
    spit(cwd / "here.mpf", "");
    ini_state_reset();
    setenv("SORVAN", "here.mpf", 1);
    ini_file_from_environment();
    EXPECT_STREQ(ini_file_in_use(), "here.mpf");
    EXPECT_STREQ(getenv("SORVAN_PROJECT"), ".");

    // SORVAN that cannot be read: warning and the default name.
    ini_state_reset();
    std::string bad = tmp / "missing.ini";
    setenv("SORVAN", bad.c_str(), 1);
    CaptureStderr();
    ini_file_from_environment();
    EXPECT_EQ(GetCapturedStderr(), "WARNING: Could not open " + bad +
                                       " from SORVAN environment variable setting, using "
                                       "sorvan.ini instead\n");
    EXPECT_STREQ(ini_file_in_use(), "sorvan.ini");

    // GRV_WD: its sorvan.ini when readable, else the default name; the
    // project in the current directory is not looked at.
    unsetenv("SORVAN");
    ini_state_reset();
    // The directory doesn't exist yet, so the default name is expected although proj.mpf still
    // lies in the current directory.
    setenv("GRV_WD", (tmp.path / "wd/").c_str(), 1);
    ini_file_from_environment();
    EXPECT_STREQ(ini_file_in_use(), "sorvan.ini");
    spit(tmp.path / "wd/sorvan.ini", "");
    // No reset is needed here: the file in use is only the default name, not a project, so the
    // environment is looked at again. The slash at the end of GRV_WD is not doubled in the result.
    ini_file_from_environment();
    EXPECT_EQ(ini_file_in_use(), tmp / "wd/sorvan.ini");
}

// Where ini_file_search finds a file, place by place, with its code.
TEST_F(IniTest, SearchOrder)
{
    fs::path cwd = tmp.path / "cwd";
    fs::path root = tmp.path / "inst/bin";
    fs::create_directories(cwd);
    fs::create_directories(root);
    CwdGuard guard(cwd);
    setenv("TAVREL_OVERRIDE", root.c_str(), 1);
    setenv("GRV_LOCATION_MAP", "NO_MAP", 1);
    set_install_root("x");
    setenv("GRV_HOME", (tmp.path / "home").c_str(), 1);
    setenv("GRV_WD", (tmp.path / "wd").c_str(), 1);

    struct Row { const char *place; int code; };
    // Each row adds one more candidate; the best existing one wins, so the
    // rows go from the last place searched to the first.
    const Row rows[] = {
        {"inst/bin/sub/sorvan.ini", 6},
        {"home/lib/sorvan.ini", 3},
        {"inst/sorvan.ini", 5},
        {"inst/bin/sorvan.ini", 4},
        {"cwd/sorvan.ini", 2},
        {"wd/sorvan.ini", 1},
    };
    char found[INI_PATH_SIZE];
    int code = -1;
    // When nothing is found, the result is 0 with code 0, and the buffer holds the bare name.
    EXPECT_EQ(ini_file_search("sorvan.ini", found, sizeof found, "sub", &code), 0);
    EXPECT_EQ(code, 0);
    EXPECT_STREQ(found, "sorvan.ini");
    for (const Row &r : rows) {
        spit(tmp.path / r.place, "");
        ASSERT_EQ(ini_file_search("sorvan.ini", found, sizeof found, "sub", &code), 1) << r.place;
        EXPECT_EQ(code, r.code) << r.place;
        // The path found may be spelled differently, relative for instance, so both sides are
        // brought to one form before they are compared.
        EXPECT_EQ(fs::weakly_canonical(found), fs::weakly_canonical(tmp.path / r.place)) << r.place;
    }
    // Without the directory argument, step 6 is not tried.
    fs::remove_all(tmp.path / "wd");
    fs::remove(cwd / "sorvan.ini");
    fs::remove(root / "sorvan.ini");
    fs::remove(tmp.path / "inst/sorvan.ini");
    fs::remove(tmp.path / "home/lib/sorvan.ini");
    EXPECT_EQ(ini_file_search("sorvan.ini", found, sizeof found, nullptr, &code), 0);

    // ini_file_locate makes the found file the one in use; ini_open finds
    // a relative name the same way.
    unsetenv("GRV_WD");
    spit(tmp.path / "inst/sorvan.ini", "[tarok]\nIterationLimit = 12\n");
    ini_file_from_environment();
    ini_file_locate();
    EXPECT_EQ(fs::weakly_canonical(ini_file_in_use()), fs::weakly_canonical(tmp.path / "inst/sorvan.ini"));
    EXPECT_EQ(ini_read_int("IterationLimit", 0), 12);
    FILE *f = ini_open("sorvan.ini", "r");
    EXPECT_NE(f, nullptr);
    if (f)
        fclose(f);
    // An absolute name is not searched for, although a sorvan.ini exists under the install root.
    EXPECT_EQ(ini_open("/no/such/sorvan.ini", "r"), nullptr);
}

TEST_F(IniTest, ObsoleteNameNoteOnce)
{
    CwdGuard guard(tmp.path);
    spit(tmp.path / "halbrin.ini", "[tarok]\nIterationLimit = 5\n");
    spit(tmp.path / "skelvo.ini", "");
    char found[INI_PATH_SIZE];
    int code;
    CaptureStderr();
    EXPECT_EQ(ini_file_search("sorvan.ini", found, sizeof found, nullptr, &code), 0);
    // The second search falls within the same capture, so a repeated note would show in the text
    // compared. Two other files are present, but the note names only halbrin.ini.
    EXPECT_EQ(ini_file_search("sorvan.ini", found, sizeof found, nullptr, &code), 0);
    EXPECT_EQ(GetCapturedStderr(),
              "# Note: Did not find 'sorvan.ini'; found (but did not read) 'halbrin.ini'.\n"
              "# This file is obsolete and should be renamed 'sorvan.ini'.\n"
              "# See the release notes for details.\n");
    // The obsolete file is not read: the kernel runs with defaults.
    ini_file_from_environment();
    ini_file_locate();
    EXPECT_EQ(ini_read_int("IterationLimit", 100), 100);
}

TEST_F(IniTest, SetAndForget)
{
    std::string f = tmp / "p.ini";
    spit(f, "[tarok]\nA = 1\n");
    EXPECT_EQ(ini_file_set(f.c_str()), 1);
    EXPECT_EQ(ini_file_in_use(), f);
    // A failed set doesn't fall back to the file used before: none is in use afterwards, reads
    // return their defaults and writes return -1.
    EXPECT_EQ(ini_file_set((tmp / "nope.ini").c_str()), 0);
    EXPECT_EQ(ini_file_in_use(), nullptr);
    char buf[16];
    EXPECT_EQ(ini_read_string("A", "d", buf, sizeof buf), 1);
    EXPECT_STREQ(buf, "d");
    EXPECT_EQ(ini_write_string("A", "2"), -1);
    ini_file_set(f.c_str());
    ini_file_forget();
    EXPECT_EQ(ini_file_in_use(), nullptr);
}

// Arbitrary bytes as an initialisation file: reading never fails, and
// adding a section leaves every byte of the file as it was (NULs, which no
// text file holds, aside) with the new section after it.
TEST_F(IniTest, GarbageKeptByWriter)
{
    // The seed is fixed, and the standard defines this generator's output, so a failing round can
    // be repeated.
    std::mt19937 rng(11);
    const char alphabet[] = "[]=; \t\r\n\nab$\\";
    for (int round = 0; round < 60; round++) {
        std::string text;
        int n = (int)(rng() % 3000);
        // Up to 2999 bytes, so that some lines can be longer than the 2047 characters read at
        // once.
        for (int i = 0; i < n; i++)
            text += (round % 2) ? (char)(rng() % 256) : alphabet[rng() % (sizeof alphabet - 1)];
        // Even rounds use only characters that matter to the format, which makes headers and
        // entries likely; odd rounds use all byte values. The - 1 keeps the literal's closing NUL
        // out of the choice.
        std::string f = tmp / "garbage.ini";
        spit(f, text);
        std::vector<char> names(4096);
        // The result is ignored; the call only has to return, whatever the bytes are.
        ini_read_variable("a", nullptr, nullptr, names.data(), (int)names.size(), f.c_str());
        EXPECT_LE(read(f, "a", "b", "d", 4096).size(), 2047u);
        ASSERT_EQ(ini_file_set_variable("zz new", "K", "V", f.c_str()), 0) << round;
        std::string kept;
        for (char c : text)
            if (c != '\0')
                kept += c;
        // The writer ends an unfinished last line before it adds the header. An empty file gets no
        // such line end, so the header comes first.
        if (!kept.empty() && kept.back() != '\n')
            kept += '\n';
        EXPECT_EQ(slurp(f), kept + "[zz new]\nK = V\n") << "round " << round;
        EXPECT_EQ(read(f, "zz new", "K"), "V") << round;
    }
}

// Library mapping: logical names to directories through the
// initialisation file and its "others" chains, environment references and
// the location map, and the directories of units inside a library.
#include "kernel/load/libmap/ini_file.h"
#include "kernel/load/libmap/lib_mapping.h"
#include "kernel/load/libmap/location_map.h"
#include "shared/libdir/lib_dir.h"

#include "ini_util.h"

using namespace testini;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {

// Absolute path of the map files read by the location-map tests. The expected warnings below are
// built from it, because they quote the path exactly as it was handed to the reader.
const std::string map_data = std::string(TVR_TEST_DATA) + "/locmap";

// Members are built in order, so env has cleared the variables before tmp exists and before SetUp
// runs. HOME keeps its value, and a test that depends on it sets its own. Destruction runs the
// other way, after the test body's locals are gone.
struct LibMapTest : testing::Test {
    EnvGuard env;
    TempDir tmp;
    void SetUp() override
    {
        // The settings, opened libraries and location map outlive a test object, so they are
        // dropped on both sides of a test. Otherwise a name opened by one test could be answered
        // from its record in the next.
        ini_state_reset();
        libmap_clear();
        lib_release_all();
        location_map_reset();
    }
    void TearDown() override
    {
        libmap_clear();
        ini_state_reset();
        location_map_reset();
    }
    // Makes a directory that passes as a library: the _info file is what matters, since a
    // directory without one is refused (see "broken" in MapPath). The default empty text is enough
    // for mapping, while unit lookups need entries in it.
    fs::path library(const std::string &rel, const std::string &info = "")
    {
        fs::path d = tmp.path / rel;
        spit(d / "_info", info);
        return d;
    }
};

// Runs the in-place expansion on a private copy, where size is both the buffer's real length and
// the limit passed on. Text of size characters or more would be cut by snprintf before expansion.
// On failure the returned string is the unexpanded text, so callers check status too.
std::string expand(const std::string &text, int size = 512, int *status = nullptr)
{
    std::vector<char> buf(size);
    snprintf(buf.data(), size, "%s", text.c_str());
    int r = expand_env_vars(buf.data(), size);
    if (status)
        *status = r;
    return buf.data();
}

}  // namespace

TEST_F(LibMapTest, LocationMapFile)
{
    setenv("LIBTEST_A", map_data.c_str(), 1);
    setenv("LIBTEST_B", "/from/env", 1);
    std::string file = map_data + "/main.map";
    CaptureStderr();
    // The result is 1 although a line was rejected: an unexpected line costs a warning and is
    // skipped, and the entries after it are still taken.
    EXPECT_EQ(location_map_read(file.c_str()), 1);
    EXPECT_EQ(GetCapturedStderr(), "WARNING : Unexpected symbol in location map '" + file +
                                       "' on line 9. Ignoring line : 'bogus line here'\n");
    std::vector<std::string> names;
    for (const location_entry *e = location_map_entries(); e; e = e->next)
        names.push_back(e->name);
    // The list keeps reading order, the leading "$" and duplicates: $LIBTEST_TOOLS is there twice.
    // Replacing an earlier entry is therefore visible in lookups, not in this list.
    EXPECT_EQ(names, (std::vector<std::string>{"$LIBTEST_ROOT", "$LIBTEST_TOOLS", "$LIBTEST_INCLUDED",
                                               "$LIBTEST_TOOLS", "$LIBTEST_B", "$LIBTEST_AFTER"}));
    const location_entry *root = location_map_entries();
    ASSERT_NE(root->paths, nullptr);
    EXPECT_STREQ(root->paths->text, "/first/root");
    // The length leaves out the terminator: "/first/root" is 6 + 5 = 11 characters.
    EXPECT_EQ(root->paths->length, 11);
    ASSERT_NE(root->paths->next, nullptr);
    EXPECT_STREQ(root->paths->next->text, "c:\\second\\root");

    EXPECT_STREQ(location_map_lookup("LIBTEST_ROOT"), "/first/root");
    // A later entry of a name replaces the earlier one.
    EXPECT_STREQ(location_map_lookup("LIBTEST_TOOLS"), "/tools/override");
    EXPECT_STREQ(location_map_lookup("LIBTEST_INCLUDED"), "/inc/path");
    EXPECT_STREQ(location_map_lookup("LIBTEST_AFTER"), "/after/path");
    // Set in the environment: not in the tree, the environment wins.
    EXPECT_EQ(location_map_lookup("LIBTEST_B"), nullptr);
    // The map has an entry for this name too, but expansion takes the environment's value. The
    // next line shows the other case: a name absent from the environment falls back to the first
    // path of its map entry.
    EXPECT_EQ(expand("$LIBTEST_B/x"), "/from/env/x");
    EXPECT_EQ(expand("${LIBTEST_ROOT}/lib"), "/first/root/lib");
    EXPECT_EQ(location_map_lookup("orphan"), nullptr);
}

TEST_F(LibMapTest, LocationMapBrokenIncludes)
{
    setenv("LIBTEST_A", map_data.c_str(), 1);
    // defined lists names that must resolve after the read, undefined those that must not. A read
    // that fails with 0 still keeps what it had taken: bad.map leaves LIBTEST_ONE in place but not
    // LIBTEST_TWO.
    struct Row { const char *file; int result; std::vector<std::string> defined, undefined; std::string warn; };
    const Row rows[] = {
        {"bad.map", 0, {"LIBTEST_ONE"}, {"LIBTEST_TWO"},
         "WARNING : Poorly formed included file in location map '" + map_data +
             "/bad.map' on line 3 : 'INCLUDE'\n"},
        {"missing.map", 0, {}, {"LIBTEST_LATE"},
         "WARNING : Poorly formed included file in location map '" + map_data +
             "/missing.map' on line 2 : 'INCLUDE /no/such/file.map'\n"},
        {"loop.map", 1, {"LIBTEST_LOOP"}, {},
         "WARNING : Poorly formed included file in location map '" + map_data +
             "/loop.map' on line 3 : 'include $LIBTEST_A/loop.map'\n"},
    };
    for (const Row &r : rows) {
        // Without this, names left by the previous row could satisfy or spoil the checks of this
        // one.
        location_map_reset();
        std::string file = map_data + "/" + r.file;
        CaptureStderr();
        EXPECT_EQ(location_map_read(file.c_str()), r.result) << r.file;
        // A map that includes itself stops at a fixed depth, with one warning.
        EXPECT_EQ(GetCapturedStderr(), r.warn) << r.file;
        for (auto &n : r.defined)
            EXPECT_NE(location_map_lookup(n.c_str()), nullptr) << n;
        for (auto &n : r.undefined)
            EXPECT_EQ(location_map_lookup(n.c_str()), nullptr) << n;
    }
    location_map_reset();
    CaptureStderr();
    EXPECT_EQ(location_map_read("/no/such.map"), 0);
    EXPECT_EQ(GetCapturedStderr(), "WARNING : Environment variable '$GRV_LOCATION_MAP' does not "
                                   "point to a valid path : \"/no/such.map\"\n");
}

TEST_F(LibMapTest, LocationMapFindOrder)
{
    fs::path cwd = tmp.path / "cwd";
    fs::create_directories(cwd);
    fs::create_directories(tmp.path / "inst/bin");
    // A local of the test body, so the old working directory is back before the fixture removes
    // the temporary tree that contains cwd.
    CwdGuard guard(cwd);
    // HOME, GRV_HOME and TAVREL_OVERRIDE all point into the temporary tree, so the search meets
    // the files placed by the loop below and not those of the machine running the test.
    setenv("HOME", (tmp.path / "home").c_str(), 1);
    setenv("GRV_HOME", (tmp.path / "grv").c_str(), 1);
    setenv("TAVREL_OVERRIDE", (tmp.path / "inst/bin").c_str(), 1);
    setenv("GRV_LOCATION_MAP", "NO_MAP", 1);
    set_install_root("x");   // loads nothing: NO_MAP
    EXPECT_EQ(location_map_entries(), nullptr);
    char buf[INI_PATH_SIZE];
    EXPECT_EQ(location_map_find(buf, sizeof buf), 0);
    // A path given by the variable comes back without its trailing slashes, though the test never
    // creates such a file. Finding a name and reading it are separate steps.
    setenv("GRV_LOCATION_MAP", "/some/map//", 1);
    EXPECT_EQ(location_map_find(buf, sizeof buf), 1);
    EXPECT_STREQ(buf, "/some/map");
    unsetenv("GRV_LOCATION_MAP");
    // Nothing has been placed yet, so the search comes back empty. This makes the first hit in the
    // loop attributable to the file just written.
    EXPECT_EQ(location_map_find(buf, sizeof buf), 0);

    // Rows from the last place searched to the first.
    const char *places[] = {
        "inst/grv_location_map",       "inst/bin/grv_location_map",
        "grv/shared/etc/grv_location_map", "grv/etc/grv_location_map",
        "home/grv_location_map",       "home/grv/grv_location_map",
        "cwd/grv_location_map",
    };
    // Files are never removed between rounds, so each new place has to win over all those before
    // it. At "grv/etc", for instance, the three earlier files still exist and must be passed over.
    for (const char *p : places) {
        spit(tmp.path / p, "");
        ASSERT_EQ(location_map_find(buf, sizeof buf), 1) << p;
        // Both sides are normalised, so a result spelled relative to the working directory or
        // through ".." still compares equal.
        EXPECT_EQ(fs::weakly_canonical(buf), fs::weakly_canonical(tmp.path / p)) << p;
    }
    // Loaded once per process.
    spit(cwd / "grv_location_map", "$LIBTEST_ONCE\n/once\n");
    // The reset also lets the next load read again. The second load below has no reset before it,
    // so the rewritten file goes unread and LIBTEST_TWICE stays unknown.
    location_map_reset();
    location_map_load();
    EXPECT_STREQ(location_map_lookup("LIBTEST_ONCE"), "/once");
    spit(cwd / "grv_location_map", "$LIBTEST_TWICE\n/twice\n");
    location_map_load();
    EXPECT_EQ(location_map_lookup("LIBTEST_TWICE"), nullptr);
}

TEST_F(LibMapTest, ExpandEnvVars)
{
    setenv("LIBTEST_A", "/aa", 1);
    setenv("HOME", "/home/me", 1);
    spit(tmp.path / "m.map", "$LIBTEST_MAPPED\n/mapped\n$LIBTEST_EMPTY\n");
    location_map_read((tmp.path / "m.map").c_str());
    struct Row { const char *in, *out; };
    // A name without braces ends at the first character that cannot belong to it, such as "/", "."
    // or "$". Unknown names, names mapped to no path and a bare "$" expand to nothing, and an
    // unclosed brace takes the rest of the text.
    const Row rows[] = {
        {"${HOME}x", "/home/mex"},
        {"$HOME/x", "/home/me/x"},
        {"$LIBTEST_NONE/lib", "/lib"},
        {"$LIBTEST_MAPPED/lib", "/mapped/lib"},
        {"$LIBTEST_EMPTY/lib", "/lib"},
        {"a$", "a"},
        {"$/x", "/x"},
        {"${}y", "y"},
        {"${LIBTEST_A", "/aa"},
        {"$LIBTEST_A$LIBTEST_A.x", "/aa/aa.x"},
        {"no refs", "no refs"},
        {"", ""},
    };
    for (const Row &r : rows) {
        // Starts at 1 so that the 0 checked below must have come from the call.
        int status = 1;
        EXPECT_EQ(expand(r.in, 512, &status), r.out) << r.in;
        EXPECT_EQ(status, 0) << r.in;
    }
    // A result that does not fit leaves the text as it was.
    int status = 0;
    // The array holds the 11 characters and their terminator, but the call is told 4. The result
    // "x/aa" needs 5 bytes with its terminator, so it misses by one.
    char small[12] = "x$LIBTEST_A";
    CaptureStderr();
    EXPECT_EQ(expand_env_vars(small, 4), -1);
    EXPECT_EQ(GetCapturedStderr(), "ERROR: Could not expand x$LIBTEST_A: the result is too long\n");
    EXPECT_STREQ(small, "x$LIBTEST_A");
    // The result is limited to 2047 characters whatever the buffer.
    std::string big(3000, 'q');
    setenv("LIBTEST_A", big.c_str(), 1);
    CaptureStderr();
    EXPECT_EQ(expand("$LIBTEST_A", 4096, &status), "$LIBTEST_A");
    EXPECT_EQ(status, -1);
    // Ends the capture and drops the message. GoogleTest allows one capture of a stream at a time,
    // so it must be closed before another begins.
    GetCapturedStderr();
    big.resize(2047);
    setenv("LIBTEST_A", big.c_str(), 1);
    EXPECT_EQ(expand("$LIBTEST_A", 4096, &status), big);
    EXPECT_EQ(status, 0);
}

TEST_F(LibMapTest, MapPath)
{
    fs::path work = library("libs/work", "Ecounter\nncnt\nAbeh\nnb1\nArtl\n");
    library("libs/ieee");
    fs::create_directories(tmp.path / "notlib");
    fs::path cwd = tmp.path / "cwd";
    fs::create_directories(cwd);
    CwdGuard guard(cwd);
    setenv("LIBTEST_A", (tmp.path / "libs").c_str(), 1);
    std::string ini = tmp / "main.ini";
    // mywork reaches the directory of work by a detour through "..", so matching the two needs
    // resolved paths, not equal text. The "/" on tmp yields a string and binds tighter than "+".
    spit(ini, "[library]\nwork = " + work.string() + "\nmywork = " + tmp / "libs/../libs/work" +
                  "\nieee = $LIBTEST_A/ieee\nbroken = " + tmp / "notlib" + "\nplain = " +
                  tmp / "plainfile" + "\nlong = $LIBTEST_B/work\n");
    spit(tmp.path / "plainfile", "");

    // No file in use: every relative name is "-", without a look at the disk.
    EXPECT_STREQ(lib_map_path("work"), "-");
    EXPECT_STREQ(lib_map_path("/abs/lib"), "/abs/lib");
    EXPECT_STREQ(lib_map_path("c:lib"), "c:lib");
    // Drops the "-" answers recorded so far; an opened name is answered from its record, and
    // "work" must now be looked up in the file.
    libmap_clear();

    ASSERT_EQ(ini_file_set(ini.c_str()), 1);
    const char *w = lib_map_path("work");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(std::string(w), work.string());
    // This compares pointers, not text: the same stored path must come back, not an equal copy.
    EXPECT_EQ(lib_map_path("WORK"), w);   // opened before, case ignored
    // Another name for the same directory shares the first one's path.
    EXPECT_EQ(lib_map_path("mywork"), w);
    // The list starts with the library opened last. Its owns_path is 0 because the path belongs to
    // the record of "work", so this record must not free it.
    const opened_lib_rec *r = libmap_opened();
    EXPECT_STREQ(r->name, "mywork");
    EXPECT_EQ(r->full_path, std::string(fs::canonical(work)));
    EXPECT_EQ(r->owns_path, 0);

    const char *ieee = lib_map_path("ieee");
    ASSERT_NE(ieee, nullptr);
    EXPECT_EQ(std::string(ieee), tmp / "libs/ieee");
    const char *byvar = lib_map_path("$LIBTEST_A/ieee");
    ASSERT_NE(byvar, nullptr);
    EXPECT_EQ(std::string(byvar), tmp / "libs/ieee");

    struct Row { const char *name; const std::string err; };
    // These are four different failures: a directory without an info file, a name that is neither
    // mapped nor a directory, a reference that expands to nothing, and a plain file where a
    // directory is needed.
    const Row rows[] = {
        {"broken", "ERROR: " + tmp / "notlib" + " is not a valid library: no info file.\n"},
        {"unmapped", "ERROR: Could not open library unmapped at unmapped: No such file or directory\n"},
        {"$LIBTEST_NONE", "ERROR: Could not expand $LIBTEST_NONE\n"},
        {"plain", "ERROR: Could not access library directory: " + tmp / "plainfile" + "\n"},
    };
    for (const Row &row : rows) {
        CaptureStderr();
        EXPECT_EQ(lib_map_path(row.name), nullptr) << row.name;
        EXPECT_EQ(GetCapturedStderr(), row.err) << row.name;
    }
    // A value of at most 259 characters may expand past that length; one
    // that cannot be expanded names no directory (not the unexpanded text,
    // nor the logical name).
    std::string dots;
    // Every "/." adds two characters without changing the directory, so the expanded path is over
    // 400 characters long and still leads to work, hence the same pointer w.
    while (dots.size() < 400)
        dots += "/.";
    setenv("LIBTEST_B", ((tmp.path / "libs").string() + dots).c_str(), 1);
    EXPECT_EQ(lib_map_path("long"), w);
    // "long" has just been opened, so without this its record would answer and the failing
    // expansion would never be tried. The records behind w go as well, which is why w is fetched
    // again further down.
    libmap_clear();
    setenv("LIBTEST_B", std::string(3000, 'x').c_str(), 1);
    CaptureStderr();
    EXPECT_EQ(lib_map_path("long"), nullptr);
    EXPECT_EQ(GetCapturedStderr(), "ERROR: Could not expand $LIBTEST_B/work: the result is too long\n");
    w = lib_map_path("work");
    ASSERT_NE(w, nullptr);

    // An unmapped name is the directory of that name.
    library("cwd/local");
    // The working directory is tmp/cwd, so the bare name reaches the library made just above. The
    // path is returned relative, as it was given.
    const char *local = lib_map_path("local");
    ASSERT_NE(local, nullptr);
    EXPECT_STREQ(local, "local");

    // "-" is recorded without checks.
    EXPECT_STREQ(lib_open_at("nodir", "-")->path, "-");
    EXPECT_STREQ(lib_map_path("nodir"), "-");

    // Units inside the library.
    lib_unit *def = lib_find_unit_entry(w, "counter", "_DEFAULT");
    ASSERT_NE(def, nullptr);
    EXPECT_STREQ(def->name, "beh");
    char dir[512];
    ASSERT_EQ(lib_entry_dir(def, dir, sizeof dir), 1);
    // An "n" line in _info names the directory of the entry before it: counter lives in cnt and
    // beh in b1. The architecture rtl has no such line, so its own name serves as the directory.
    EXPECT_EQ(std::string(dir), work.string() + "/cnt/b1");
    ASSERT_EQ(lib_entry_dir(lib_find_unit_entry(w, "counter", "rtl"), dir, sizeof dir), 1);
    EXPECT_EQ(std::string(dir), work.string() + "/cnt/rtl");
    // With no architecture name the entry is that of the entity itself, so the path stops at cnt.
    ASSERT_EQ(lib_entry_dir(lib_find_unit_entry(w, "counter", nullptr), dir, sizeof dir), 1);
    EXPECT_EQ(std::string(dir), work.string() + "/cnt");
    EXPECT_EQ(lib_entry_dir(def, dir, 10), 0);
    EXPECT_EQ(lib_find_unit_entry(w, "nosuch", "_default"), nullptr);

    // A project change forgets the opened libraries.
    ini_file_forget();
    EXPECT_EQ(libmap_opened(), nullptr);
    // With the project file forgotten the name is "-" again, as at the start of the test.
    EXPECT_STREQ(lib_map_path("work"), "-");
}

TEST_F(LibMapTest, OthersChains)
{
    fs::path work = library("libs/work");
    // c1 -> c2 -> ... -> c52, the name mapped only in c52.
    for (int i = 1; i <= 52; i++) {
        std::string text = "[library]\n";
        if (i < 52)
            text += "others = " + tmp / ("c" + std::to_string(i + 1) + ".ini") + "\n";
        else
            text += "deep = " + work.string() + "\n";
        spit(tmp.path / ("c" + std::to_string(i) + ".ini"), text);
    }
    char out[LIBMAP_VALUE_SIZE];
    // 51 files: found in the last one.
    ASSERT_EQ(libmap_ini_lookup("deep", (tmp / "c2.ini").c_str(), out, sizeof out), 1);
    EXPECT_EQ(std::string(out), work.string());
    // 52 files: the recursion error.
    CaptureStderr();
    EXPECT_EQ(libmap_ini_lookup("deep", (tmp / "c1.ini").c_str(), out, sizeof out), 0);
    // The files c1 to c51 are the 51 allowed, so the error names the step from c51 to c52, and the
    // mapping in c52 is not reached.
    EXPECT_EQ(GetCapturedStderr(), "ERROR: Recursive reference in 'others' clause in " +
                                       tmp / "c51.ini" + " to " + tmp / "c52.ini" + "\n");
    // Unmapped at the end of a chain: nothing, silently.
    CaptureStderr();
    EXPECT_EQ(libmap_ini_lookup("nowhere", (tmp / "c30.ini").c_str(), out, sizeof out), 0);
    EXPECT_EQ(GetCapturedStderr(), "");

    // A file whose "others" names itself, whether or not the name is mapped.
    std::string self = tmp / "self.ini";
    spit(self, "[library]\nothers = " + self + "\n");
    CaptureStderr();
    EXPECT_EQ(libmap_ini_lookup("any", self.c_str(), out, sizeof out), 0);
    EXPECT_EQ(GetCapturedStderr(), "ERROR: The 'others' clause in " + self + " is self-referencing\n");

    // A library mapped to itself through a further file.
    std::string top = tmp / "top.ini", mid = tmp / "mid.ini";
    // The reference is expanded when the chain is followed, so setting LIBTEST_A after writing the
    // file is early enough, as long as it precedes the lookup.
    spit(top, "[library]\nothers = $LIBTEST_A\n");
    spit(mid, "[library]\nwork = work\n");
    setenv("LIBTEST_A", mid.c_str(), 1);
    // A value equal to the name being looked up is an ordinary answer, not a loop to follow: the
    // lookup succeeds and gives "work".
    ASSERT_EQ(libmap_ini_lookup("work", top.c_str(), out, sizeof out), 1);
    EXPECT_STREQ(out, "work");

    CaptureStderr();
    EXPECT_EQ(libmap_ini_lookup("x", "/no/such/file.ini", out, sizeof out), 0);
    EXPECT_EQ(GetCapturedStderr(), "ERROR: Could not open /no/such/file.ini: No such file or directory\n");
}

TEST_F(LibMapTest, OldStyleWarning)
{
    const std::string warn = "WARNING: Found old-style library mapping '$TAVREL'. It should be "
                             "'$TAVREL/..'. Please edit the sorvan.ini file to fix this problem.\n";
    struct Row { const char *value; bool warns; };
    // What follows "$TAVREL/" decides: "abc" warns, the shorter "ab" does not, and neither does
    // text starting with "..". The check is on the spelling, so the braced form passes without a
    // warning.
    const Row rows[] = {
        {"$TAVREL/../vhdl_libs/ieee", false},
        {"$TAVREL/vhdl_libs", true},
        {"$TAVREL/abc", true},
        {"$TAVREL/ab", false},
        {"$TAVREL/..x/abc", false},
        {"${TAVREL}/vhdl_libs", false},
        {"/abs/vhdl_libs", false},
    };
    for (const Row &r : rows) {
        CaptureStderr();
        libmap_warn_old_style(r.value);
        EXPECT_EQ(GetCapturedStderr(), r.warns ? warn : "") << r.value;
    }
    // Each time a mapping is read.
    std::string ini = tmp / "old.ini";
    spit(ini, "[library]\nieee = $TAVREL/vhdl_libs\n");
    char out[LIBMAP_VALUE_SIZE];
    setenv("TAVREL", "/inst", 1);
    // Two rounds show that the warning is not limited to the first read. It does not stop the
    // mapping either: the value is still expanded, from $TAVREL/vhdl_libs to /inst/vhdl_libs.
    for (int i = 0; i < 2; i++) {
        CaptureStderr();
        EXPECT_EQ(libmap_ini_lookup("ieee", ini.c_str(), out, sizeof out), 1);
        EXPECT_EQ(GetCapturedStderr(), warn);
        EXPECT_STREQ(out, "/inst/vhdl_libs");
    }
}

// Library directory files: reading, writing back byte for byte, unit
// lookup by name, attribute lines and changes to units.
#include "shared/libdir/lib_dir.h"
#include "shared/libdir/number_text.h"
#include "shared/libdir/rbt_tree.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

using tvrtest::slurp;
using tvrtest::spit;

// A fresh directory per test, removed afterwards. Every library record
// read here stays in the list of libraries read, so each test uses its own
// directory names.
struct TempDir : tvrtest::TempDir {
    TempDir() : tvrtest::TempDir("libdir_") {}
    fs::path lib(const char *name, const std::string &info)
    {
        fs::path d = path / name;
        fs::create_directories(d);
        spit(d / "_info", info);
        return d;
    }
};

}  // namespace

// Each fixture is read, written back and compared with the expected file;
// reading the written file again must give the same bytes (a lossless
// round trip).
TEST(LibDir, FixturesRoundTrip)
{
    struct Row { const char *name; const char *stdout_text; };
    const Row rows[] = {
        {"crlf", ""},
        {"cr", ""},
        {"extended", ""},
        {"duplicates", ""},
        {"corrupt",
         "Error - reading %s/_info: the secondary unit orphan on line 1 has no primary unit\n"
         "Error - reading %s/_info: the unit on line 3 has no name\n"},
    };
    TempDir tmp;
    for (const Row &r : rows) {
        fs::path data = fs::path(TVR_TEST_DATA) / r.name;
        fs::path dir = tmp.lib(r.name, slurp(data / "input"));
        CaptureStdout();
        lib_dir *lib = lib_read_info(dir.c_str());
        std::string out = GetCapturedStdout();
        ASSERT_NE(lib, nullptr) << r.name;
        char expect_out[1024];
        snprintf(expect_out, sizeof expect_out, r.stdout_text, dir.c_str(), dir.c_str());
        EXPECT_EQ(out, expect_out) << r.name;
        EXPECT_EQ(lib->dirty, 0);
        ASSERT_EQ(lib_write_info(lib), 0) << r.name;
        std::string expected = slurp(data / "expected");
        EXPECT_EQ(slurp(dir / "_info"), expected) << r.name;

        fs::path again = tmp.lib((std::string(r.name) + "_again").c_str(), expected);
        lib_dir *lib2 = lib_read_info(again.c_str());
        ASSERT_NE(lib2, nullptr);
        ASSERT_EQ(lib_write_info(lib2), 0);
        EXPECT_EQ(slurp(again / "_info"), expected) << r.name;
        // No temporary file is left behind.
        int files = 0;
        for (auto &e : fs::directory_iterator(dir))
            files += e.is_regular_file();
        EXPECT_EQ(files, 1) << r.name;
    }
}

TEST(LibDir, FormatAndLibraryLines)
{
    TempDir tmp;
    lib_dir *lib = lib_read_info(tmp.lib("fmt", "m259\rtx 1\r\nEe\n").c_str());
    ASSERT_NE(lib, nullptr);
    EXPECT_EQ(lib->format, 259);
    ASSERT_NE(lib->attrs, nullptr);
    EXPECT_STREQ(lib->attrs->text, "tx 1");
    lib_dir *plain = lib_read_info(tmp.lib("nofmt", "").c_str());
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->format, 256);
    EXPECT_TRUE(rbt_is_empty(plain->units));
}

TEST(LibDir, ReadFailures)
{
    TempDir tmp;
    EXPECT_EQ(lib_read_info("-"), nullptr);
    EXPECT_EQ(lib_read_info(nullptr), nullptr);

    std::string missing = (tmp.path / "missing").string();
    CaptureStdout();
    EXPECT_EQ(lib_read_info(missing.c_str()), nullptr);
    EXPECT_EQ(GetCapturedStdout(),
              "Error - cannot read " + missing + "/_info: No such file or directory\n");

    fs::path dir = tmp.path / "isdir";
    fs::create_directories(dir / "_info");
    CaptureStdout();
    EXPECT_EQ(lib_read_info(dir.c_str()), nullptr);
    EXPECT_EQ(GetCapturedStdout(),
              "Error - reading " + dir.string() + "/_info: Is a directory\n");

    // A (sparse) file too large to hold in memory is reported, and the
    // process goes on.
    fs::path huge = tmp.path / "huge";
    fs::create_directories(huge);
    { std::ofstream(huge / "_info", std::ios::binary) << "Ea\n"; }
    fs::resize_file(huge / "_info", 0x7fffffffu);
    CaptureStdout();
    EXPECT_EQ(lib_read_info(huge.c_str()), nullptr);
    EXPECT_EQ(GetCapturedStdout(),
              "Error - reading " + huge.string() + "/_info: Cannot allocate memory\n");
}

// Arbitrary bytes read as an _info give some library and never a crash,
// and what is written from it reads back to the same bytes.
TEST(LibDir, GarbageNeverCrashes)
{
    TempDir tmp;
    std::mt19937 rng(7);
    const char alphabet[] = "EPCUvABqumDFV3x \\\r\n\n\0";
    for (int round = 0; round < 50; round++) {
        std::string text;
        int n = (int)(rng() % 400);
        for (int i = 0; i < n; i++)
            text += (round % 2) ? (char)(rng() % 256) : alphabet[rng() % (sizeof alphabet - 1)];
        std::string name = "g" + std::to_string(round);
        CaptureStdout();
        lib_dir *lib = lib_read_info(tmp.lib(name.c_str(), text).c_str());
        GetCapturedStdout();
        ASSERT_NE(lib, nullptr);
        ASSERT_EQ(lib_write_info(lib), 0);
        std::string written = slurp(tmp.path / name / "_info");
        std::string name2 = name + "b";
        lib_dir *lib2 = lib_read_info(tmp.lib(name2.c_str(), written).c_str());
        ASSERT_NE(lib2, nullptr);
        ASSERT_EQ(lib_write_info(lib2), 0);
        EXPECT_EQ(slurp(tmp.path / name2 / "_info"), written) << "round " << round;
    }
}

TEST(LibDir, FindOrReadKeepsOneRecordPerPath)
{
    TempDir tmp;
    fs::path dir = tmp.lib("once", "Ea\n");
    lib_dir *a = lib_find_or_read(dir.c_str());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(lib_find_or_read(dir.c_str()), a);
    EXPECT_EQ(lib_find_or_read(nullptr), nullptr);
    lib_release_all();
    // A released record is neither changed nor written over the file.
    EXPECT_EQ(unit_add(a, 'E', "x", nullptr), nullptr);
    CaptureStdout();
    EXPECT_EQ(lib_write_info(a), -1);
    EXPECT_EQ(GetCapturedStdout(), "Error - cannot write " + dir.string() + "/_info: Invalid argument\n");
    EXPECT_EQ(slurp(dir / "_info"), "Ea\n");
    lib_dir *b = lib_find_or_read(dir.c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a);
    EXPECT_NE(lib_find_unit(b, "a", nullptr), nullptr);
}

TEST(LibDir, NameCompare)
{
    EXPECT_EQ(unit_name_compare("Top", "tOP"), 0);
    EXPECT_LT(unit_name_compare("abc", "ABD"), 0);
    EXPECT_NE(unit_name_compare("\\Top\\", "\\top\\"), 0);
    EXPECT_EQ(unit_name_compare("\\Top\\", "\\Top\\"), 0);
    // One extended and one plain name compare without case.
    EXPECT_NE(unit_name_compare("\\top\\", "top"), 0);
    // Only A to Z fold.
    EXPECT_NE(unit_name_compare("\xC4", "\xE4"), 0);
}

TEST(LibDir, FindUnitRules)
{
    TempDir tmp;
    lib_dir *lib = lib_read_info(tmp.lib("find",
        "ETop\nETOP\nEsingle\nArtl\nAOther\nvmod\nqverilog\nqopt\nEvh\n"
        "v\\ext\\\nEboth\nvboth\nEvhd_only\n").c_str());
    ASSERT_NE(lib, nullptr);
    lib_unit *top = lib_find_unit_exact(lib, "Top", nullptr);
    lib_unit *TOP = lib_find_unit_exact(lib, "TOP", nullptr);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(TOP, nullptr);
    EXPECT_NE(top, TOP);
    // Two units of the name and neither is exactly "top".
    EXPECT_EQ(lib_find_unit(lib, "top", nullptr), nullptr);
    EXPECT_EQ(lib_find_unit(lib, "Top", nullptr), top);
    // A single unit of the name is found in any case unless exact.
    lib_unit *single = lib_find_unit(lib, "SINGLE", nullptr);
    ASSERT_NE(single, nullptr);
    EXPECT_STREQ(single->name, "single");
    EXPECT_EQ(lib_find_unit_exact(lib, "SINGLE", nullptr), nullptr);
    // Secondaries of a VHDL unit compare without case.
    lib_unit *other = lib_find_unit(lib, "single", "other");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->primary, single);
    EXPECT_EQ(lib_find_unit(lib, "single", nullptr), single);
    // A module's "verilog" is the module; other names match exactly.
    lib_unit *mod = lib_find_unit(lib, "mod", nullptr);
    ASSERT_NE(mod, nullptr);
    EXPECT_EQ(lib_find_unit(lib, "mod", "verilog"), mod);
    EXPECT_NE(lib_find_unit(lib, "mod", "opt"), nullptr);
    EXPECT_EQ(lib_find_unit(lib, "mod", "OPT"), nullptr);
    // An extended name finds a module of the plain name, not an entity.
    EXPECT_EQ(lib_find_unit(lib, "\\mod\\", nullptr), mod);
    EXPECT_EQ(lib_find_unit_exact(lib, "\\mod\\", nullptr), nullptr);
    EXPECT_EQ(lib_find_unit(lib, "\\vhd_only\\", nullptr), nullptr);
    lib_unit *both = lib_find_unit(lib, "\\both\\", nullptr);
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->kind, 'v');
    EXPECT_NE(lib_find_unit(lib, "\\ext\\", nullptr), nullptr);
    EXPECT_EQ(lib_find_unit(lib, "ext", nullptr), nullptr);
}

TEST(LibDir, AttributeLines)
{
    TempDir tmp;
    lib_dir *lib = lib_read_info(tmp.lib("attrs",
        "tlibdefault 1\nEe\nV1\nDwork a 1\nFe.vhd\nDwork b rtl 2\nxjunk\nLkeep\n"
        "Artl\nV2\n").c_str());
    ASSERT_NE(lib, nullptr);
    lib_unit *e = lib_find_unit(lib, "e", nullptr);
    lib_unit *rtl = lib_find_unit(lib, "e", "rtl");
    ASSERT_NE(rtl, nullptr);
    EXPECT_STREQ(unit_attr_find(e, 'V'), "V1");
    EXPECT_EQ(unit_attr_count(e, 'D'), 2);
    EXPECT_STREQ(unit_attr_find_nth(e, 'D', 1), "Dwork b rtl 2");
    EXPECT_EQ(unit_attr_find_nth(e, 'D', 2), nullptr);
    EXPECT_EQ(unit_attr_find(e, 'Q'), nullptr);

    EXPECT_EQ(unit_has_dependency(e, "work", "a", nullptr), 1);
    EXPECT_EQ(unit_has_dependency(e, "work", "b", "rtl"), 1);
    EXPECT_EQ(unit_has_dependency(e, "work", "b", "RTL"), 0);
    EXPECT_EQ(unit_has_dependency(e, "work", "a", "rtl"), 0);

    unit_keep_attrs(e);
    EXPECT_EQ(unit_attr_find(e, 'x'), nullptr);
    EXPECT_NE(unit_attr_find(e, 'L'), nullptr);

    lib_attr *deps = unit_take_deps(e);
    ASSERT_NE(deps, nullptr);
    EXPECT_STREQ(deps->text, "Dwork b rtl 2");   // reverse order
    ASSERT_NE(deps->next, nullptr);
    EXPECT_STREQ(deps->next->text, "Dwork a 1");
    EXPECT_EQ(deps->next->next, nullptr);
    EXPECT_EQ(unit_attr_count(e, 'D'), 0);

    lib_attr *a = unit_add_attr(rtl, 'w', "123");
    EXPECT_EQ(rtl->attrs, a);
    EXPECT_STREQ(a->text, "w123");
    unit_remove_attrs(rtl, 'w');
    EXPECT_EQ(unit_attr_find(rtl, 'w'), nullptr);

    // unit_set_attr reuses an equal line of the primary, else of the
    // library when the primary has no line of the letter.
    const char *v1 = unit_attr_find(e, 'V');
    EXPECT_EQ(unit_set_attr(rtl, 'V', "1")->text, v1);
    lib_attr *fresh = unit_set_attr(rtl, 'V', "9");
    EXPECT_EQ(rtl->attrs, fresh);
    EXPECT_EQ(unit_set_attr(rtl, 't', "libdefault 1"), lib->attrs);
}

TEST(LibDir, DependencySplit)
{
    struct Row { const char *line; int result; const char *lib, *prim, *sec, *word; };
    const Row rows[] = {
        {"D work top rtl 123", 4, "work", "top", "rtl", "123"},
        {"D ieee std_logic_1164 45", 3, "ieee", "std_logic_1164", "", "45"},
        {"Dwork  top\trtl   9", 4, "work", "top", "rtl", "9"},
        {"D work \\My Top\\ \\a b\\ 7", 4, "work", "\\My Top\\", "\\a b\\", "7"},
        {"D work \\x\\\\y\\ 7", 3, "work", "\\x\\\\y\\", "", "7"},
        {"D work top", 0, nullptr, nullptr, nullptr, nullptr},
        {"D a b c d e", 0, nullptr, nullptr, nullptr, nullptr},
        {"D", 0, nullptr, nullptr, nullptr, nullptr},
    };
    for (const Row &r : rows) {
        char lib[64], prim[64], sec[64], word[64];
        int n = unit_dep_split(r.line, lib, prim, sec, word, sizeof lib);
        EXPECT_EQ(n, r.result) << r.line;
        if (n && r.result) {
            EXPECT_STREQ(lib, r.lib) << r.line;
            EXPECT_STREQ(prim, r.prim) << r.line;
            EXPECT_STREQ(sec, r.sec) << r.line;
            EXPECT_STREQ(word, r.word) << r.line;
        }
    }
    // A word longer than the caller's buffers is refused, not overrun.
    char small[4], b[4], c[4], d[4];
    EXPECT_EQ(unit_dep_split("D work a b 1", small, b, c, d, sizeof small), 0);
    EXPECT_EQ(unit_dep_split("D w a b 1", small, b, c, d, sizeof small), 4);
}

TEST(LibDir, AddAndRemoveUnits)
{
    TempDir tmp;
    fs::path dir = tmp.lib("change", "Eold\nV1\nArtl\nV1\nvmod\nUprim\n");
    lib_dir *lib = lib_read_info(dir.c_str());
    ASSERT_NE(lib, nullptr);

    // Same kind again: the entry is reused, its lines dropped, its
    // secondaries kept.
    lib_unit *old = lib_find_unit(lib, "old", nullptr);
    EXPECT_EQ(unit_add(lib, 'E', "old", nullptr), old);
    EXPECT_EQ(old->attrs, nullptr);
    EXPECT_NE(lib_find_unit(lib, "old", "rtl"), nullptr);

    // A new secondary goes in front; one of an existing name replaces it.
    lib_unit *a2 = unit_add(lib, 'A', "old", "fast");
    EXPECT_EQ(old->secondaries, a2);
    lib_unit *rtl2 = unit_add(lib, 'A', "old", "rtl");
    EXPECT_EQ(old->secondaries, rtl2);
    EXPECT_EQ(rtl2->next, a2);
    EXPECT_EQ(a2->next, nullptr);
    EXPECT_EQ(unit_add(lib, 'A', "nosuch", "rtl"), nullptr);

    // Optimized forms live beside their source unit.
    lib_unit *mod = lib_find_unit(lib, "mod", nullptr);
    lib_unit *q = unit_add(lib, 'q', "mod", "verilog");
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(lib_find_unit(lib, "mod", nullptr), mod);
    EXPECT_EQ(q->primary, mod);
    lib_unit *prim = lib_find_unit(lib, "prim", nullptr);
    ASSERT_NE(unit_add(lib, 'u', "prim", "x"), nullptr);
    EXPECT_EQ(lib_find_unit(lib, "prim", nullptr), prim);

    // Another kind of primary replaces the unit of that name.
    lib_unit *pkg = unit_add(lib, 'P', "old", nullptr);
    EXPECT_NE(pkg, old);
    EXPECT_EQ(lib_find_unit(lib, "old", nullptr), pkg);
    EXPECT_EQ(lib->first, pkg);

    // Names that differ in case: the newest is held by the tree.
    lib_unit *Old = unit_add(lib, 'E', "OLD", nullptr);
    EXPECT_EQ(Old->older, pkg);
    EXPECT_EQ(lib_find_unit_exact(lib, "old", nullptr), pkg);
    unit_remove(Old);
    EXPECT_EQ(lib_find_unit(lib, "old", nullptr), pkg);
    lib_unit *o3 = unit_add(lib, 'E', "oLD", nullptr);
    unit_remove(pkg);   // the older one leaves the chain
    EXPECT_EQ(lib_find_unit(lib, "OLD", nullptr), o3);
    unit_remove(o3);
    EXPECT_EQ(lib_find_unit(lib, "old", nullptr), nullptr);

    unit_add_attr(unit_add(lib, 'E', "new", nullptr), 'V', "5");
    unit_remove(lib_find_unit(lib, "prim", "x"));
    ASSERT_EQ(lib_write_info(lib), 0);
    EXPECT_EQ(slurp(dir / "_info"), "m256\nvmod\nqverilog\nEnew\nV5\nUprim\n");
}

TEST(LibDir, WriteDirtyAndFailedWrite)
{
    TempDir tmp;
    fs::path dir = tmp.lib("dirty", "Pp\n");
    lib_dir *lib = lib_read_info(dir.c_str());
    ASSERT_NE(lib, nullptr);
    chmod((dir / "_info").c_str(), 0640);
    unit_add(lib, 'E', "e", nullptr);
    lib->dirty = 1;
    lib_write_dirty();
    EXPECT_EQ(lib->dirty, 0);
    EXPECT_EQ(slurp(dir / "_info"), "m256\nEe\nPp\n");
    struct stat st;
    ASSERT_EQ(stat((dir / "_info").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    // When the new file cannot be made the old one stays whole.
    unit_add(lib, 'E', "lost", nullptr);
    char temp[512];
    snprintf(temp, sizeof temp, "%s/_info.%d.new", dir.c_str(), (int)getpid());
    fs::create_directories(fs::path(temp) / "x");
    CaptureStdout();
    EXPECT_EQ(lib_write_info(lib), -1);
    std::string out = GetCapturedStdout();
    EXPECT_EQ(out.rfind("Error - cannot write " + dir.string() + "/_info: ", 0), 0u) << out;
    EXPECT_EQ(slurp(dir / "_info"), "m256\nEe\nPp\n");
}

TEST(LibDir, NumberTexts)
{
    struct Row { const char *text; int base; int value; int used; };
    const Row digits[] = {
        {"777x", 8, 511, 3}, {"1fz", 16, 31, 2}, {"FF", 10, 0, 0}, {"12", 2, 1, 1},
        {"4294967297", 10, 1, 10},   // wraps around
        {"12", 100, 102, 2},         // the end of the text ends the digits whatever the base
        {"1z", 100, 1, 1},
    };
    for (const Row &r : digits) {
        int v = -99;
        const char *end = scan_digits_base(r.text, &v, r.base);
        EXPECT_EQ(v, r.value) << r.text;
        EXPECT_EQ(end - r.text, r.used) << r.text;
    }
    const Row based[] = {
        {"16#1F#", 10, 31, 6}, {"16#1F", 10, 31, 5}, {"-2#101#x", 10, -5, 7},
        {"-12", 10, -12, 3}, {"FF", 16, 255, 2}, {"12ab", 10, 12, 2},
        {"1F#3#", 10, 0, 0},   // the base run is read in decimal: base 1 is no base
        {"", 10, 0, 0},
        // A base outside 2..16 is no number; the base 100 once read past the end.
        {"100#1#", 10, 0, 0}, {"-100#1#", 10, 0, 0}, {"17#1#", 10, 0, 0}, {"0#1#", 10, 0, 0},
        {"4294967298#1#", 10, 0, 0},   // would wrap around to base 2
    };
    for (const Row &r : based) {
        int v = -99;
        const char *end = scan_based_integer(r.text, &v, r.base);
        EXPECT_EQ(v, r.value) << r.text;
        EXPECT_EQ(end - r.text, r.used) << r.text;
    }
    struct Whole { const char *text; int ok; int value; };
    const Whole whole[] = {
        {"42", 1, 42}, {"-7", 1, -7}, {"8#17#", 1, 15}, {"42x", 0, 0}, {"", 0, 0}, {"-", 0, 0},
        {"x1", 0, 0}, {"100#1#", 0, 0},
    };
    for (const Whole &w : whole) {
        int v = 0;
        EXPECT_EQ(is_decimal_int(w.text, &v), w.ok) << w.text;
        if (w.ok) {
            EXPECT_EQ(v, w.value) << w.text;
        }
    }
}

// The converter's texts: literals, enumeration names and declarations,
// times and bounded value texts.
#include "tools/tessaly.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

TEST(TessalyLiteral, CharacterLiteralsThatNeedQuoting)
{
    // A byte above 127 loses its apostrophes and is written in octal: 0xe9 is 351, giving "<\351>"
    // with its quotes, eight characters. Blank, hash and brackets are only wrapped in double
    // quotes, while a double quote or backslash inside also gets a backslash.
    struct Case {
        std::string in, out;
    } cases[] = {
        {"'a'", "'a'"},
        {"'\xe9'", "\"<\\351>\""},
        {"'\xff'", "\"<\\377>\""},
        {"' '", "\"' '\""},
        {"'#'", "\"'#'\""},
        {"'['", "\"'['\""},
        {"']'", "\"']'\""},
        {"'\"'", "\"'\\\"'\""},
        {"'\\'", "\"'\\\\'\""},
        {"idle", "idle"},
        {"''", "''"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(tessaly_literal(c.in), c.out) << c.in;
    // Every character above 127 becomes eight characters, none cut.
    for (int ch = 128; ch < 256; ch++)
        EXPECT_EQ(tessaly_literal(std::string("'") + (char)ch + "'").size(), 8u) << ch;
}

TEST(TessalyEnum, NamesAndTheirLiterals)
{
    // The literals must match a known set in order: '0' '1' is "bit", but '1' '0' falls back to
    // "type" plus the number passed, 4, and keeps its texts. A known set may still keep its
    // literals, as std_ulogic does.
    struct Case {
        std::vector<std::string> in;
        std::string name;
        std::vector<std::string> out;
    } cases[] = {
        {{"'U'", "'X'", "'0'", "'1'", "'Z'", "'W'", "'L'", "'H'", "'-'"}, "std_ulogic",
         {"'U'", "'X'", "'0'", "'1'", "'Z'", "'W'", "'L'", "'H'", "'-'"}},
        {{"'0'", "'1'"}, "bit", {"0", "1"}},
        {{"'X'", "'0'", "'1'", "'Z'"}, "trevo_state", {"X", "0", "1", "*"}},
        {{"FALSE", "TRUE"}, "boolean", {"f", "t"}},
        {{"sxr", "sxz", "sxs", "sxi", "s0r", "s0z", "s0s", "s0i", "s1r", "s1z", "s1s", "s1i"}, "trevo_12state",
         {"U", "*", "X", "@", "O", "L", "0", "<", "I", "H", "1", ">"}},
        {{"'1'", "'0'"}, "type4", {"'1'", "'0'"}},
        {{"idle", "run"}, "type4", {"idle", "run"}},
    };
    for (Case &c : cases) {
        // The call rewrites the list in place, so it works on a copy and c.in stays as given.
        std::vector<std::string> lits = c.in;
        EXPECT_EQ(tessaly_enum_name(&lits, 4), c.name);
        EXPECT_EQ(lits, c.out) << c.name;
    }
}

TEST(TessalyEnum, DeclarationsContinuePast72Columns)
{
    EXPECT_EQ(tessaly_enum_declaration("bit", 0, {"0", "1"}, false),
              "# TYPE_ENUM #0, # enumerations = 2\n#N bit ...\n");
    // The last argument selects the keyword enum_char instead of enum.
    EXPECT_EQ(tessaly_enum_declaration("std_ulogic", 1, {"'U'", "'X'", "'0'"}, true),
              "# TYPE_ENUM #1, # enumerations = 3\nN std_ulogic enum_char 'U' 'X' '0'\n");
    // "type2" starts at 17; each literal of 19 characters adds 20: the
    // fourth literal starts a new line, and after it the length restarts.
    std::vector<std::string> lits(7, std::string(19, 'a'));
    std::string l = std::string(19, 'a');
    // Three literals bring the length to 17 + 3 * 20 = 77, past 72, so the backslash comes before
    // the fourth. The other four share the second line, and no backslash follows the last literal,
    // since nothing is left to continue.
    EXPECT_EQ(tessaly_enum_declaration("type2", 2, lits, false),
              "# TYPE_ENUM #2, # enumerations = 7\nN type2 enum " + l + " " + l + " " + l + " \\\n " + l + " " +
                  l + " " + l + " " + l + "\n");
}

TEST(TessalyTime, NanosecondsWithTheResolutionsDecimals)
{
    // The result is ticks * 10^(r - 6) nanoseconds with 6 - r decimals, and none from r = 6 up:
    // 123456789 at r = 3 gives 123456.789, and 5 at r = 9 gives 5000. For -500 at r = 3 the whole
    // part is 0, so the sign cannot come from it and must be written separately.
    struct Case {
        int64_t ticks;
        int r;
        const char *text;
    } cases[] = {
        {10000, 3, "10.000"}, {10, 6, "10"}, {0, 6, "0"}, {1, 0, "0.000001"},
        {123456789, 3, "123456.789"}, {5, 9, "5000"}, {-1500, 3, "-1.500"}, {-500, 3, "-0.500"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(tessaly_time_text(c.ticks, c.r), c.text) << c.ticks << " " << c.r;
}

TEST(TessalyValue, TextBoundedTo600)
{
    // Longer text is cut to 600 characters, shorter text passes unchanged, and a null pointer
    // gives an empty string.
    std::string big(5000, 'x');
    EXPECT_EQ(tessaly_value_text(big.c_str()).size(), 600u);
    EXPECT_EQ(tessaly_value_text("01XZ"), "01XZ");
    EXPECT_EQ(tessaly_value_text(nullptr), "");
}

#ifdef WLF_READER_TESTS
// A signal record the walk cannot get ends the program after the header
// with the one message and exit code 1.
TEST(TessalyMemory, NoSignalRecordEndsTheRun)
{
    // mkdtemp writes the final name over the X's, so this must be a writable array.
    char dir[] = "/tmp/tessaly_memXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    // WLF_READER_TESTS is a string literal joined to its neighbours at compile time. The command
    // runs one test of that program, with WLF_SEED_DIR naming the directory where log0.wlf is
    // expected afterwards.
    std::string make = std::string("WLF_SEED_DIR=") + dir + " " WLF_READER_TESTS
                       " --gtest_filter=ReaderTest.WorkedExampleOpensReplaysAndCloses >/dev/null 2>&1";
    ASSERT_EQ(system(make.c_str()), 0);
    std::string log = std::string(dir) + "/log0.wlf", out = std::string(dir) + "/out.txt";
    char *argv[] = {(char *)"tessaly", (char *)"-o", (char *)out.c_str(), (char *)log.c_str(), nullptr};
    // The block runs in a child process, so the failing allocator and the exit do not reach this
    // one. The pattern is anchored at both ends, so the message must be all that is written to
    // stderr.
    EXPECT_EXIT(
        {
            tessaly_alloc = [](size_t) -> void * { return nullptr; };
            exit(tessaly_main(4, argv));
        },
        testing::ExitedWithCode(1), "^Malloc failed \\.\\.\\. exiting\\.\n$");
    // The header was written before the walk gave up.
    FILE *f = fopen(out.c_str(), "r");
    ASSERT_NE(f, nullptr);
    // It starts empty so that the comparison below still has a valid string if fgets reads
    // nothing, as EXPECT_NE does not stop the test.
    char line[256] = "";
    EXPECT_NE(fgets(line, sizeof line, f), nullptr);
    fclose(f);
    EXPECT_EQ(std::string(line), "# loading logfile_data in file " + log + "\n");
    std::string clean = std::string("rm -rf ") + dir;
    EXPECT_EQ(system(clean.c_str()), 0);
}
#endif

} // namespace

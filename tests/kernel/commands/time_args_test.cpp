/*
 * Checks how time words become delays from the current time, and how the force and list
 * translation tables are built from defaults, the ini file and the SetForceTranslateTable command.
 * The tables are filled when first needed and then kept, so the order of writing the ini file,
 * setting entries and looking them up matters. The time resolution, the ini state and the tables
 * are shared by the whole process, which is why the fixture resets the latter two around each
 * case. The last test covers the removal of quotes from ini values.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "kernel/commands/time_args.h"
#include "kernel/load/libmap/ini_file.h"
#include "shared/base/type_desc.h"

namespace {

struct TimeArgs : ::testing::Test {
    Tcl_Interp *interp = nullptr;
    void SetUp() override
    {
        interp = Tcl_CreateInterp();
        // With this resolution and ns as the user unit, one tick is 1 ns and a bare number means
        // the same count of ticks: "+5" gives 5, "2 us" gives 2000.
        time_set_resolution(6); // 1ns
        user_time_unit = TU_NS;
        ini_state_reset();
        translate_tables_reset();
    }
    void TearDown() override
    {
        Tcl_DeleteInterp(interp);
        translate_tables_reset();
        ini_state_reset();
    }
    // Writes body over the file of the previous call and makes it the current ini file. Tables
    // already filled are not read again; a caller that wants them to follow the new file calls
    // translate_tables_reset first.
    std::string ini(const char *body)
    {
        // One file per process: the cases of this program run side by side.
        std::string path = ::testing::TempDir() + "time_args_test_" + std::to_string(getpid()) + ".ini";
        FILE *f = fopen(path.c_str(), "w");
        fputs(body, f);
        fclose(f);
        EXPECT_EQ(ini_file_set(path.c_str()), 1);
        return path;
    }
};

TEST_F(TimeArgs, RelativeAndAbsoluteWords)
{
    // value is the delay from now, not the absolute time: "@25 ns" at 10 gives 15. "@10" at 10
    // gives 0 and is accepted, so an absolute time fails only when it lies before now.
    struct Case {
        const char *text;
        int64_t now;
        int status;
        int64_t value;
        const char *message;
    } cases[] = {
        {"100 ns", 0, 0, 100, ""},
        {"+5", 40, 0, 5, ""},
        {"2 us", 0, 0, 2000, ""},
        {"@10", 10, 0, 0, ""},
        {"@25 ns", 10, 0, 15, ""},
        {"@5", 10, 1, -1, "Time value must be greater than \"now\": 5"},
        {"-5", 0, 1, -1, "Time value must not be negative: -5"},
        {"+-3 ns", 0, 1, -1, "Time value must not be negative: -3 ns"},
        {"abc", 0, 1, -1, "Invalid time value: abc"},
        {"10 parsecs", 0, 1, -1, "Invalid time value: 10 parsecs"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Messages are appended to the result, so without this each failing row would also show
        // the text of the one before.
        Tcl_ResetResult(interp);
        // Starting out at -1 lets the failing rows show that no time was stored.
        tvrTime64T now = time64_make(c.now), out = time64_make(-1);
        EXPECT_EQ(parse_time_arg(interp, c.text, &out, now.lo, now.hi), c.status);
        EXPECT_EQ(time64_value(out), c.value);
        EXPECT_STREQ(Tcl_GetStringResult(interp), c.message);
    }
}

TEST_F(TimeArgs, MessageAppendsAsNewLine)
{
    Tcl_SetResult(interp, (char *)"earlier", TCL_STATIC);
    tvrTime64T out;
    EXPECT_EQ(parse_time_arg(interp, "x", &out, 0, 0), 1);
    EXPECT_STREQ(Tcl_GetStringResult(interp), "earlier\nInvalid time value: x");
}

TEST_F(TimeArgs, AbsoluteAboveLowWord)
{
    // now = 2^32 ticks: the comparison and difference use both words.
    tvrTime64T out;
    // The last two arguments are the low and high word of now, here 0 and 1, that is 4294967296.
    // The word lies one tick later, so the delay is 1.
    EXPECT_EQ(parse_time_arg(interp, "@4294967297", &out, 0, 1), 0);
    EXPECT_EQ(time64_value(out), 1);
    // One tick before now. Comparing low words alone would set 4294967295 against 0 and wrongly
    // accept it.
    EXPECT_EQ(parse_time_arg(interp, "@4294967295", &out, 0, 1), 1);
}

// Builds the argument array the way Tcl passes it: the command name first and a null pointer at
// the end that argc does not count.
int run_set(Tcl_Interp *interp, std::initializer_list<const char *> words)
{
    std::vector<const char *> argv = {"SetForceTranslateTable"};
    argv.insert(argv.end(), words.begin(), words.end());
    argv.push_back(nullptr);
    return SetForceTranslateTable_cmd(nullptr, interp, (int)argv.size() - 1, argv.data());
}

TEST_F(TimeArgs, ForceTableDefaultsAndCommand)
{
    ini("[tarok]\n");
    // The section has no entries, so these are the built-in defaults. Matching ignores case, as
    // "True" and "'x'" show, while the letter that selects an entry must be upper case.
    EXPECT_TRUE(translate_match(force_translate_entry('0'), "'0'"));
    EXPECT_TRUE(translate_match(force_translate_entry('0'), "false"));
    EXPECT_TRUE(translate_match(force_translate_entry('1'), "True"));
    EXPECT_TRUE(translate_match(force_translate_entry('X'), "'x'"));
    EXPECT_TRUE(translate_match(force_translate_entry('Z'), "'Z'"));
    EXPECT_FALSE(translate_match(force_translate_entry('L'), "'L'"));
    EXPECT_EQ(force_translate_entry('h'), nullptr);

    // A set replaces the entry as a whole: '0' matched by default and no longer does.
    EXPECT_EQ(run_set(interp, {"0", "'L'"}), TCL_OK);
    EXPECT_TRUE(translate_match(force_translate_entry('0'), "'L'"));
    EXPECT_FALSE(translate_match(force_translate_entry('0'), "'0'"));
    // A lower-case letter selects nothing.
    EXPECT_EQ(run_set(interp, {"h", "'H'", "Wx", "'W' 'w'"}), TCL_OK);
    EXPECT_FALSE(translate_match(force_translate_entry('H'), "'H'"));
    EXPECT_TRUE(translate_match(force_translate_entry('W'), "'w'"));

    // Zero, one and three words: the command wants at least one pair and no odd word left over.
    for (auto words : {std::initializer_list<const char *>{}, {"0"}, {"0", "'L'", "1"}}) {
        Tcl_ResetResult(interp);
        EXPECT_EQ(run_set(interp, words), TCL_ERROR);
        EXPECT_STREQ(Tcl_GetStringResult(interp), "Wrong number of arguments");
    }
}

TEST_F(TimeArgs, ForceTableFromFileKeepsCommandEntries)
{
    ini("[tarok]\nForce0 = \"'0' 'L'\"\nForce1 = \"'1' 'H'\nForceX = 'U'\n");
    // Set before the first need: the file does not replace it.
    force_translate_set('X', "'W'");
    EXPECT_TRUE(translate_match(force_translate_entry('0'), "'l'"));
    // Only a leading quote: kept as written.
    EXPECT_TRUE(translate_match(force_translate_entry('1'), "\"'1'"));
    EXPECT_TRUE(translate_match(force_translate_entry('X'), "'W'"));
    EXPECT_FALSE(translate_match(force_translate_entry('X'), "'U'"));
    EXPECT_TRUE(translate_match(force_translate_entry('Z'), "'Z'"));
}

const char *const std_logic_lits[] = {"'U'", "'X'", "'0'", "'1'", "'Z'",
                                      "'W'", "'L'", "'H'", "'-'"};

// The descriptor points at the caller's literals without copying them, so the array must outlive
// it. The range runs from 0 to count - 1.
type_desc enum_type(const char *const *lits, int count)
{
    type_desc td = {};
    td.kind = TD_ENUM;
    td.size = 1;
    td.direction = 1;
    td.left.w.lo = td.low.w.lo = 0;
    td.right.w.lo = td.high.w.lo = count - 1;
    td.element = (void *)lits;
    return td;
}

TEST_F(TimeArgs, ListMapPerType)
{
    // The map has one character for each literal, in the order of the type. In the second row 'L'
    // and 'H', at positions 6 and 7, change from X to 0 and 1.
    struct Case {
        const char *ini;
        const char *map;
    } cases[] = {
        {"[tarok]\n", "XX01ZXXXX"},
        {"[tarok]\nList1 = \"'1' 'H'\"\nList0 = '0' 'L'\n", "XX01ZX01X"},
        // The last matching list wins.
        {"[tarok]\nListZ = '0' 'Z'\n", "XXZ1ZXXXX"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ini);
        translate_tables_reset();
        ini(c.ini);
        type_desc sl = enum_type(std_logic_lits, 9);
        const char *map = list_translate_map(&sl);
        EXPECT_STREQ(map, c.map);
        // Compares pointers, not text: the second request must return the very same map.
        EXPECT_EQ(list_translate_map(&sl), map); // cached
    }
    static const char *const bit_lits[] = {"'0'", "'1'"};
    static type_desc bit = enum_type(bit_lits, 2);
    // The tables of the last file still hold: ListZ takes the literal 0.
    EXPECT_STREQ(list_translate_map(&bit), "Z1");
}

} // namespace

namespace {

// A value loses one pair of enclosing double quotes, and only a pair.
TEST_F(TimeArgs, IniValuesLoseEnclosingQuotes)
{
    ini("[tarok]\nA = \"both\"\nB = \"lead\nC = trail\"\nD = \"\nE = \"\"\n");
    struct row {
        const char *key;
        const char *value;
    } rows[] = {{"A", "both"}, {"B", "\"lead"}, {"C", "trail\""}, {"D", "\""}, {"E", ""}, {"F", ""}};
    // D is a single quote character, which cannot be both ends of a pair and so stays. E is a pair
    // around nothing, and F is not in the file; both read as empty.
    for (const row &r : rows) {
        char buf[64];
        ini_read_unquoted("tarok", r.key, buf, sizeof buf);
        EXPECT_STREQ(buf, r.value) << r.key;
    }
}

}  // namespace

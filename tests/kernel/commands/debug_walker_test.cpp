// The debug manager's flags file, the walker's commands over a loaded
// design's wheel and the object browser's moves, with scripted input.
#include "commands_fixture.h"

#include <string>
#include <vector>

#include "kernel/commands/debug_walker.h"
#include "kernel/core/action_table.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/load/codefile/icode.h"
#include "support/temp_dir.h"

namespace {

// Copies the whole stream from its first byte, so it gives the full text each time, whatever was
// read before. It leaves the position at the end.
std::string read_all(FILE *f)
{
    // C allows a switch from writing to reading on one stream only after a flush or a reposition.
    fflush(f);
    rewind(f);
    std::string text;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        text.append(buf, n);
    return text;
}

// Points the global console streams at two temporary files for its lifetime. The destructor sets
// them to null instead of restoring earlier values, so of several live consoles the newest is the
// one in use. Read the output before the object goes, since the files go with it.
struct Console {
    FILE *in, *out;
    explicit Console(const std::string &input)
    {
        in = tmpfile();
        fputs(input.c_str(), in);
        // Without this the command loop would start at the end of the script and read nothing.
        rewind(in);
        out = tmpfile();
        dbg_console_in = in;
        dbg_console_out = out;
    }
    std::string output() { return read_all(out); }
    ~Console()
    {
        dbg_console_in = dbg_console_out = nullptr;
        fclose(in);
        fclose(out);
    }
};

TEST(DebugManager, FlagsFileCases)
{
    // The flags start at 7, a value no case expects, so a flag the load leaves untouched shows up
    // as a failure.
    uint32_t action = 7, walker = 7, other = 7;
    const debug_flag_entry entries[] = {
        {"ActionTrace", &action, "Print out Automata Action Flow"},
        {"dbgWalker", &walker, "debuging walker internals"},
        {"other_flag2", &other, nullptr},
    };
    const int count = 3;
    const debug_flag_table tables[] = {{entries, &count}};
    dbg_manager *m = dbg_mgr_create(tables, 1);
    ASSERT_EQ(m->count, 3);
    tvrtest::TempDir dir("tvrsdf");
    // Values are read as hexadecimal, with or without 0x: "10" gives 16 and "ff" gives 255. A name
    // alone gives 1. A refused line such as "ActionTrace=3" leaves its flag at 0. Comments, blank
    // lines and leading white space bring no message.
    struct Case {
        const char *file;
        uint32_t action, walker, other;
        const char *messages;
    } cases[] = {
        {"ActionTrace\n", 1, 0, 0, "ActionTrace defined with value 1\n"},
        {"ActionTrace 10\n", 16, 0, 0, "ActionTrace defined with value 16\n"},
        {"ActionTrace=3\n", 0, 0, 0, "Variable name must be followed by space: \"ActionTrace=3\"\n"},
        {"# comment\n\n   \n  # indented\n\tdbgWalker ff\nother_flag2 0x2\n", 0, 255, 2,
         "dbgWalker defined with value 255\nother_flag2 defined with value 2\n"},
        {"9lives\nnope\n", 0, 0, 0,
         "Could not process buffer: \"9lives\"\nFlag variable named 'nope' does not exist\n"
         "Set the 'dbg_mgr_info' flag to see the defined list of variables.\nnope read, but does not exist\n"},
    };
    std::string path = dir.str() + "/tvrsdf";
    for (const Case &k : cases) {
        tvrtest::spit(path, k.file);
        // Set again for each case, because flags the file does not name must come out as 0, not
        // keep the previous case's value.
        action = walker = other = 7;
        Console con("");
        dbg_mgr_set_file(m, path.c_str());
        EXPECT_EQ(con.output(), "Debugging flags file " + path + " opened\n" + k.messages) << k.file;
        EXPECT_EQ(action, k.action) << k.file;
        EXPECT_EQ(walker, k.walker) << k.file;
        EXPECT_EQ(other, k.other) << k.file;
    }
    // No file: every flag 0, nothing said.
    action = walker = other = 7;
    Console con("");
    dbg_mgr_set_file(m, (dir.str() + "/absent").c_str());
    EXPECT_EQ(con.output(), "");
    EXPECT_EQ(action + walker + other, 0u);
    // The kernel keeps its manager for the process; this one goes.
    free(m->file_name);
    free(m->entries);
    // Goes last, since the frees above read their pointers through it.
    free(m);
}

// The order of calls matters: the routine keeps state between calls, which is why the same request
// for 150 is answered with 100 tabs first and 150 the second time.
TEST(DebugManager, IndentStringGrowsOnDemand)
{
    EXPECT_STREQ(UtDumpGetIndentStr(3), "\t\t\t");
    EXPECT_EQ(strlen(UtDumpGetIndentStr(12)), 12u);
    EXPECT_EQ(strlen(UtDumpGetIndentStr(150)), 100u);   // first above 100: 100
    EXPECT_EQ(strlen(UtDumpGetIndentStr(150)), 150u);   // then the request
    EXPECT_STREQ(UtDumpGetIndentStr(0), "");
}

struct Walker : CommandsTest {};

TEST_F(Walker, CommandsOverTheCountersWheel)
{
    load_counter();
    walker_state_init();
    // The first scripted command reports this index, so it is fixed here before the loop runs.
    walker_state.debug_event_index = 0;
    // Index 4096 is refused and 4095 taken, which shows the upper limit. findFirstEvent then
    // replaces 4095 with 10, the slot of the event 10 ticks after time 0, and showListEvehts lists
    // that slot. The input's end stops the loop, so the output closes with a bare prompt.
    Console con("getFirstEvent\nsetFirstEvent 4096\nsFE 4095\ngFE\nfindFirstEvent\ngFE\nshowListEvehts\n\n"
                "sEC\ncountProcessQ\ncurTime\nbogus 1\nwDL\nwalkObject zz u UtDump_QvEvent\n"
                "w 1000 u NoSuch\nsEE\nsPE\nsIE\nuPE\n");
    walker_command_loop();
    std::string out = con.output();
    std::string expected =
        "Ready : getFirstEvent\nCurrent Debug Event index is 0\n"
        "Ready : setFirstEvent 4096\nArgument out of range, ignored : '4096'\n"
        "Ready : sFE 4095\n"
        "Ready : gFE\nCurrent Debug Event index is 4095\n"
        "Ready : findFirstEvent\nNext event at time NOW + 10 ticks\n"
        "Ready : gFE\nCurrent Debug Event index is 10\n"
        "Ready : showListEvehts\n1 events on slot 10"
        "Ready : \n"
        "Ready : sEC\n  10 :    1     *     *     *     *     *     *     *     *     * \n"
        "Ready : countProcessQ\nNumber of processes is 0\n"
        "Ready : curTime\nCurrent Sim Time is 0 ticks\n"
        "Ready : bogus 1\nunrecognized command : 'bogus'. Use help cmd for assistance.\n"
        "Ready : wDL\n";
    // The names come from the table itself, so a new dump routine does not break the expected
    // text.
    for (const dbg_dump_entry &d : dbg_dump_table)
        expected += std::string("   '") + d.name + "'\n";
    expected += "Ready : walkObject zz u UtDump_QvEvent\nCommand is WalkObject address_in_hex userstring dump_function_name\n"
                "Ready : w 1000 u NoSuch\nCould not find dump function named NoSuch\n"
                "Ready : sEE\nReady : sPE\nReady : sIE\nReady : uPE\nReady : ";
    EXPECT_EQ(out, expected);
    // sEE and sIE set their sentinels. sPE sets the process sentinel and uPE clears it again,
    // hence the 0 between the two ones.
    EXPECT_EQ(walker_state.event_sentinel, 1);
    EXPECT_EQ(walker_state.process_sentinel, 0);
    EXPECT_EQ(walker_state.implicit_sentinel, 1);
    // The implicit sentinel is set: its entry routine enters the loop.
    Console again("fSE\n");
    walker_implicit_sentinel();
    EXPECT_EQ(again.output(), "Entering walker due to Implict Process Sentinel Triggering\nReady : fSE\n"
                              "No events between NOW and end of wheel. Ignoring any events on long delay list\n"
                              "No new events on the wheel. May be events in the long delay list\nReady : ");
    // The process sentinel is clear, so the routine must return without entering the loop. An
    // empty output shows that not even a prompt was written.
    Console quiet("fSE\n");
    walker_process_sentinel();
    EXPECT_EQ(quiet.output(), "");
}

TEST_F(Walker, HelpListsEveryRecordAndTheSentinel)
{
    Console con("help\n");
    walker_command_loop();
    std::string out = con.output();
    EXPECT_EQ(out.rfind("Ready : help\nHelp Command \n'help'\n'h' alias of 'help'\n'showWheel'\n", 0), 0u) << out;
    EXPECT_NE(out.find("'sG' alias of 'showGlobals'\n'' alias of ''\nReady : "), std::string::npos) << out;
    size_t lines = 0;
    for (char c : out)
        lines += c == '\n';
    // Two lines are the echoed prompt and the heading; the other 45 are the records, the empty
    // last one included. The closing prompt has no newline. A change to the number of commands
    // changes the 45.
    EXPECT_EQ(lines, 2u + 45u);
}

// A dump routine that lists two children of its object (an int array).
std::vector<std::string> dumped;
// Only an object whose first int is positive gets children. With {1, 0, 0} the root has two and
// both children are leaves, so no child address passes the end of the array.
void dump_pair(void *object, const char *name, int)
{
    dumped.push_back(name);
    int *v = static_cast<int *>(object);
    if (v[0] > 0) {
        dbg_browse_add_child(v + 1, "first", "the first", dump_pair);
        dbg_browse_add_child(v + 2, "second", "the second", dump_pair);
    }
}

TEST(Browser, MovesAndSelections)
{
    int data[3] = {1, 0, 0};
    dumped.clear();
    // Selections count from 0, so "1" opens the second child. The first "u" returns to the root
    // without dumping it, and the next finds no parent. "d 0" still works there, as the root's
    // children are remembered. "xy" is refused, "z" brings the help, and "q" stops before the last
    // line is read.
    Console con("1\nu\nu\n5\nd 0\nxy\nz\np\nq\nafter quit\n");
    dbg_browse_loop(data, "root", dump_pair);
    char up[64];
    // Built with printf's own %p, whose form differs between C libraries.
    snprintf(up, sizeof up, "Current object is now @0x%p\n", (void *)data);
    EXPECT_EQ(con.output(), std::string("Ready : Ready : ") + up +
                                "Ready : Current object has no parent\nReady : Ready : Ready : "
                                "unrecognized command : Use 'h' for assistance.\nReady : "
                                "Trace Commands are : \n"
                                "   d num -- move down to this selection number object and print\n"
                                "   h     -- help\n   p     -- print current object\n   q     -- quit\n"
                                "   u     -- move up to the parent\n   num   -- same as ;d num'\nReady : Ready : ");
    // root, its second child, nothing for 5 (beyond the children), its
    // first child, then the current node again.
    EXPECT_EQ(dumped, (std::vector<std::string>{"root", "second", "first", "first"}));
}

TEST_F(Walker, TableDecodingNamesEachEntrysAction)
{
    FILE *f = tmpfile();
    dbg_decode_eval_act_tables(f);
    std::string out = read_all(f);
    fclose(f);
    void **sentinel = get_sentinel_table();
    EvalActTable *t = walker_find_address(sentinel);
    ASSERT_NE(t, nullptr);
    int index = 0;
    ASSERT_TRUE(action_index_of(sentinel[0], &index));
    char line[256];
    // Entry 0 must directly follow its table's heading, with the address of the slot, the action
    // it holds and that action's name.
    snprintf(line, sizeof line, "Decoding %s\n0 (0x0) @0x%p => @0x%p : '%s'\n", t->name, (void *)&sentinel[0],
             sentinel[0], action_name_of_index(index));
    EXPECT_NE(out.find(line), std::string::npos) << out.substr(0, 2000);
}

TEST(ByteOrder, SwapHelpers)
{
    uint8_t b16[2] = {0x12, 0x34};
    uint16_t v16;
    // On a little-endian host the bytes 12 34 must be swapped to read as 0x1234. Copying them
    // avoids any demand on the pointer's alignment.
    memcpy(&v16, swap16_be(b16), 2);
    EXPECT_EQ(v16, 0x1234);
    uint8_t b32[4] = {0x12, 0x34, 0x56, 0x78};
    uint32_t v32;
    memcpy(&v32, swap32_be(b32), 4);
    EXPECT_EQ(v32, 0x12345678u);
}

}  // namespace

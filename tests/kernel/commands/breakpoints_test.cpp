// Breakpoint records without a design's code: the listing, the source
// record's breakpoint lines, deletion by id and by file and line (base
// names), and enabling and disabling, each with its messages. The code
// locations are bytes of a buffer that no run arms.
#include "commands_fixture.h"

#include <cstring>

#include "kernel/commands/breakpoints.h"
#include "kernel/load/srcmap/srcmap.h"
#include "shared/base/pools.h"

namespace {

uint8_t code_bytes[64];

struct Breakpoints : CommandsTest {
    void SetUp() override
    {
        CommandsTest::SetUp();
        breakpoints_bind();
        root_region = hier_new_root("", nullptr);
        current_environment = hier_new_architecture("top", nullptr);
        hier_link_child(root_region, current_environment, 0);
        add(3, "/x/top.vhd", 12, 0, "echo {a b}");
        add(4, "/x/top.vhd", 20, 8, nullptr);
        add(5, "/y/other.vhd", 7, 16, nullptr);
    }
    void TearDown() override
    {
        bp_free_all();
        bp_global_enable = 1;
        CommandsTest::TearDown();
    }
    static char *text(const char *s)
    {
        if (!s)
            return nullptr;
        char *p = static_cast<char *>(mem_zalloc(strlen(s) + 1));
        strcpy(p, s);
        return p;
    }
    void add(int id, const char *file, int line, int offset, const char *command)
    {
        bp_rec *r = static_cast<bp_rec *>(mem_zalloc(sizeof(bp_rec)));
        r->id = id;
        r->flags = BP_ENABLED;
        r->code = code_bytes + offset;
        r->file = text(file);
        r->line = line;
        r->command = text(command);
        r->next = bp_list;
        bp_list = r;
    }
};

TEST_F(Breakpoints, ListingSourceLinesDeletionAndEnabling)
{
    int rc;
    EXPECT_EQ(eval("tvr_bp"), "{Id 5 File /y/other.vhd line 7 Status Enabled}\n"
                              "{Id 4 File /x/top.vhd line 20 Status Enabled}\n"
                              "{Id 3 File /x/top.vhd line 12 Status Enabled Command {echo {a b}}}\n");
    EXPECT_EQ(eval("tvr_bp -query /x/top.vhd"), "20 1 12 1");
    EXPECT_EQ(eval("tvr_bp -query {}"), "");
    EXPECT_EQ(eval("tvr_bp one", &rc), "wrong # args: should be \"tvr_bp file line\"");
    EXPECT_EQ(rc, TCL_ERROR);
    run_hooks.current_location = [](const char **file, long *line, int *vhdl) {
        *file = "/x/top.vhd";
        *line = 12;
        *vhdl = 1;
    };
    EXPECT_EQ(eval("GetSourceInfo"), "/x/top.vhd 12 1 {20 12}");

    // Disabling: the global flag without arguments, else each record.
    EXPECT_EQ(eval("tvr_disablebp"), "0");
    EXPECT_EQ(bp_global_enable, 0);
    EXPECT_EQ(eval("tvr_enablebp"), "0");
    EXPECT_EQ(bp_global_enable, 1);
    EXPECT_EQ(eval("tvr_disablebp 4"), "1");
    EXPECT_EQ(eval("tvr_bp -query /x/top.vhd"), "20 0 12 1");
    EXPECT_EQ(eval("tvr_enablebp -all"), "3");
    EXPECT_EQ(eval("tvr_disablebp 9", &rc), "Breakpoint 9 not found.");
    EXPECT_EQ(rc, TCL_ERROR);
    EXPECT_EQ(eval("tvr_disablebp x", &rc), "Id x invalid, must be a positive integer.");

    // Deletion: ids, file and line by the base name, a line that is no
    // number skipped with its message.
    struct Case {
        const char *command;
        const char *result;
        int status;
    } cases[] = {
        {"tvr_bd", "wrong # args: should be \"bd [file line]|[id] ...\"", TCL_ERROR},
        {"tvr_bd 0", "Id 0 invalid, must be a positive integer.", TCL_ERROR},
        {"tvr_bd 99", "No breakpoint id 99", TCL_ERROR},
        {"tvr_bd top.vhd x", "No breakpoint at: top.vhd line x", TCL_OK},
        {"tvr_bd top.vhd 13", "No breakpoint at: top.vhd line 13", TCL_ERROR},
        {"tvr_bd /elsewhere/top.vhd 20", "", TCL_OK},
        {"tvr_bd 3", "", TCL_OK},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(eval(c.command, &rc), c.result) << c.command;
        EXPECT_EQ(rc, c.status) << c.command;
    }
    EXPECT_EQ(eval("tvr_bp"), "{Id 5 File /y/other.vhd line 7 Status Enabled}\n");
    EXPECT_EQ(eval("tvr_bd -all 5"), "");
    EXPECT_EQ(bp_count(), 0);
    current_environment = nullptr;
    EXPECT_EQ(eval("tvr_bp", &rc), "Error:  No Design!");
}

// Arming plants a patch over each enabled record's code; a record
// disabled or deleted while armed has its patch taken out first, and
// disarming after the run leaves every byte as it was.
TEST_F(Breakpoints, PatchesComeOutBeforeTheirRecordsChange)
{
    uint8_t original[64];
    for (int i = 0; i < 64; i++)
        code_bytes[i] = original[i] = (uint8_t)(0x40 + i);
    bp_insert_all();
    for (int offset : {0, 8, 16})
        EXPECT_EQ(code_bytes[offset], 0xE8) << offset;
    for (bp_rec *r = bp_list; r; r = r->next)
        EXPECT_TRUE(r->flags & BP_ARMED) << r->id;
    // Disabled while armed: its own bytes are back at once.
    EXPECT_EQ(eval("tvr_disablebp 4"), "1");
    EXPECT_EQ(memcmp(code_bytes + 8, original + 8, 5), 0);
    EXPECT_FALSE(bp_find_by_id(4)->flags & BP_ARMED);
    // Deleted while armed: the same before the record goes.
    EXPECT_EQ(eval("tvr_bd 3"), "");
    EXPECT_EQ(memcmp(code_bytes, original, 5), 0);
    EXPECT_EQ(code_bytes[16], 0xE8);
    // Arming again plants only what is enabled and not yet planted.
    bp_insert_all();
    EXPECT_EQ(memcmp(code_bytes + 8, original + 8, 5), 0);
    bp_remove_all();
    EXPECT_EQ(memcmp(code_bytes, original, sizeof original), 0);
    for (bp_rec *r = bp_list; r; r = r->next)
        EXPECT_FALSE(r->flags & BP_ARMED) << r->id;
}

// A line whose statement has no code of its own shares its address with
// the next line: the breakpoint is recorded, listed and queried at the line
// the code maps to, and the line asked for is not executable.
TEST_F(Breakpoints, LineWithoutCodeOfItsOwnTakesTheLaterLine)
{
    bp_free_all();
    static uint8_t code[32];
    static du_rec unit;
    static line_item items[4];
    static const char *files[] = {"/d/late.vhd"};
    static du_code_range range;
    range = {code, sizeof code, nullptr};
    unit = du_rec{};
    unit.code_ranges = &range;
    unit.kind = 'A';
    unit.attr_files = files;
    unit.attr_file_count = 1;
    unit.lines = items;
    // Lines 3 and 4 at one address, line 6 after them, the end marker.
    items[0] = {0, 3, code, 0};
    items[1] = {0, 4, code, 0};
    items[2] = {0, 6, code + 8, 0};
    items[3] = {0, 0, code + 16, 0};
    unit.line_count = unit.line_capacity = 4;
    du_line_sort(&unit);
    du_list_add(&unit);
    du_code_ranges_build();

    int rc;
    EXPECT_EQ(eval("tvr_bp /d/late.vhd 3", &rc), "");
    EXPECT_EQ(rc, TCL_OK);
    EXPECT_EQ(eval("tvr_bp"), "{Id 1 File /d/late.vhd line 4 Status Enabled}\n");
    EXPECT_EQ(eval("tvr_bp -query /d/late.vhd 3"), "1 1 /d/late.vhd 4 1 1");
    EXPECT_EQ(eval("tvr_bp -query /d/late.vhd 1 10"), "4 6");
    // The later line's own breakpoint is the same one.
    EXPECT_EQ(eval("tvr_bp -id 5 /d/late.vhd 4"), "");
    EXPECT_EQ(eval("tvr_bp"), "{Id 1 File /d/late.vhd line 4 Status Enabled}\n");
    bp_free_all();
    srcmap_reset();
    du_list_clear();
    du_lines_release(&unit);
}

}  // namespace

// The foreign symbol table: its groups and their sizes, the null pair at
// its end, one entry per name (the stubs the table maker writes for
// routines not built yet: fli_symbol_stubs.sh).
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "kernel/foreign/fli_table.h"
// The user header compiles as C++ too (its layout checks run here).
#include "kernel/foreign/include/tvr.h"

TEST(FliTable, GroupsCountsAndEnd)
{
    struct { int group; int count; } expected[] = {
        {FLI_GROUP_fli, 177}, {FLI_GROUP_acc, 105}, {FLI_GROUP_pli, 4},
        {FLI_GROUP_tf, 112}, {FLI_GROUP_vpi, 37}, {FLI_GROUP_tcl, 259},
    };
    int counts[FLI_GROUP_tcl + 1] = {};
    std::set<std::string> names;
    int last_group = 0;
    for (int i = 0; i < FLI_SYMBOL_COUNT; i++) {
        const fli_symbol &s = fli_symbol_table[i];
        ASSERT_NE(s.name, nullptr) << i;
        ASSERT_NE(s.routine, nullptr) << s.name;
        EXPECT_TRUE(names.insert(s.name).second) << "twice: " << s.name;
        // Groups follow one another, never mixed.
        EXPECT_GE(s.group, last_group) << s.name;
        last_group = s.group;
        counts[s.group]++;
    }
    EXPECT_EQ(fli_symbol_table[FLI_SYMBOL_COUNT].name, nullptr);
    EXPECT_EQ(fli_symbol_table[FLI_SYMBOL_COUNT].routine, nullptr);
    for (auto &e : expected)
        EXPECT_EQ(counts[e.group], e.count) << e.group;
    // The host's four are exported by name, not entered in the table.
    for (const char *host : {"tvr_LoadRegion", "tvr_SetGenerics", "tvr_BeginElab", "tvr_EndElab"})
        EXPECT_EQ(names.count(host), 0u) << host;
    EXPECT_EQ(names.count("TclFreeObj"), 1u);
    EXPECT_EQ(names.count("tvr_RegisterUserTF"), 1u);
}

// The time pair of the user header: low word first.
TEST(FliTable, UserHeaderTimeIsLowWordFirst)
{
    tvrTime64T t;
    TVR_TIME64_ASGN(t, -1, 5u);
    unsigned char bytes[8];
    memcpy(bytes, &t, 8);
    EXPECT_EQ(bytes[0], 5);
    EXPECT_EQ(bytes[4], 0xff);
    EXPECT_EQ(TVR_TIME64_HI(t), -1);
    EXPECT_EQ(TVR_TIME64_LO(t), 5u);
    EXPECT_EQ(sizeof(tvrInterfaceListT), 32u);
}

// Record layout: scalar members first in declaration order, then array and
// record members, each aligned; the size rounded to the largest alignment.
#include "shared/base/type_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Runs small records of hand-built member types through wlfTypeLayoutRecord and compares what it
// writes back with a table of expected results. The offsets land in the td_member entries and the
// size in the record descriptor, so one type_desc can serve several members of a case.
type_desc scalar(td_kind kind, int32_t size)
{
    type_desc t{};
    t.kind = kind;
    t.size = size;
    return t;
}

}  // namespace

TEST(TypeLayout, MembersAndSize)
{
    type_desc real = scalar(TD_FLOAT, 8), byte = scalar(TD_ENUM, 1), word = scalar(TD_INTEGER, 4);
    type_desc half = scalar(TD_ENUM, 2), time = scalar(TD_TIME, 8);
    type_desc array = scalar(TD_ARRAY, 3), inner = scalar(TD_RECORD, 16);
    // Offsets follow member order, not placement order. For array, byte, time the byte gets 0, the
    // time 8 and the array 16; it ends at 19, which rounds to 24.
    struct {
        const char *what;
        std::vector<type_desc *> members;
        std::vector<int32_t> offsets;
        int32_t size;
    } cases[] = {
        {"two reals (COMPLEX)", {&real, &real}, {0, 8}, 16},
        {"byte then real", {&byte, &real}, {0, 8}, 16},
        {"byte, half, word", {&byte, &half, &word}, {0, 2, 4}, 8},
        {"bytes only", {&byte, &byte, &byte}, {0, 1, 2}, 3},
        {"array placed after the scalars", {&array, &byte, &time}, {16, 0, 8}, 24},
        {"record member aligned to 4", {&inner, &byte}, {4, 0}, 20},
        {"array alone", {&array}, {0}, 4},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<td_member> members;
        for (type_desc *t : c.members)
            members.push_back({"m", -1, t});
        type_desc record{};
        record.kind = TD_RECORD;
        record.right.w.lo = (int32_t)members.size();
        // This points into the vector, so every push_back must come before it.
        record.element = members.data();
        wlfTypeLayoutRecord(&record);
        for (size_t i = 0; i < members.size(); i++)
            EXPECT_EQ(members[i].offset, c.offsets[i]) << "member " << i;
        EXPECT_EQ(record.size, c.size);
    }
}

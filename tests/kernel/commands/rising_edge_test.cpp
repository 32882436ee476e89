// The std_logic rising-edge built-in over every (last value, value) pair,
// in the delta of the event and one delta later, against GHDL's answers
// (data/rising_edge.golden, written by gen/rising_edge_gold.sh).
#include <gtest/gtest.h>

#include <cstring>

#include "golden_reader.h"
#include "kernel/commands/rising_edge.h"
#include "kernel/core/signal_rec.h"
#include "kernel/core/wheel_state.h"
#include "kernel/load/codefile/builtin_table.h"

namespace {

int position(char literal)
{
    const char *p = strchr("UX01ZWLH-", literal);
    return p ? (int)(p - "UX01ZWLH-") : -1;
}

struct EdgeSignal {
    signal_rec rec{};
    uint8_t value = 0;
    uint8_t last = 0;
    EdgeSignal(int last_pos, int pos)
    {
        value = (uint8_t)pos;
        last = (uint8_t)last_pos;
        rec.value = &value;
        rec.last_value = &last;
        rec.last_event.time = now;
        rec.last_event.delta = delta_count;
    }
};

TEST(RisingEdge, EveryPairInTheEventDeltaAndADeltaLaterMatchesGhdl)
{
    auto rows = golden_rows("rising_edge.golden");
    ASSERT_EQ(rows.size(), 81u);
    now = tvrTime64T{1000, 0};
    delta_count = 2;
    for (const auto &row : rows) {
        ASSERT_EQ(row.size(), 4u);
        int last = position(row[0][0]), cur = position(row[1][0]);
        ASSERT_GE(last, 0);
        ASSERT_GE(cur, 0);
        EdgeSignal s(last, cur);
        // A signal assigned its own value has no event: what it holds is
        // both its value and its value before the event, from earlier.
        if (last == cur)
            s.rec.last_event.delta = delta_count - 1;
        EXPECT_EQ(stdlogic_rising_edge(&s.rec), std::stoi(row[2])) << row[0] << " -> " << row[1];
        delta_count++;
        EXPECT_EQ(stdlogic_rising_edge(&s.rec), std::stoi(row[3])) << row[0] << " -> " << row[1] << ", a delta later";
        delta_count--;
    }
}

TEST(RisingEdge, AnEventAtAnEarlierTimeIsNoEdge)
{
    now = tvrTime64T{1000, 0};
    delta_count = 0;
    EdgeSignal s(position('0'), position('1'));
    ASSERT_EQ(stdlogic_rising_edge(&s.rec), 1);
    s.rec.last_event.time = tvrTime64T{999, 0};
    EXPECT_EQ(stdlogic_rising_edge(&s.rec), 0);
}

TEST(RisingEdge, TheRoutineFillsItsBuiltInSlot)
{
    rising_edge_bind();
    int slot = builtin_lookup("stdlogic_rising_edge");
    ASSERT_EQ(slot, 314);
    EXPECT_EQ(builtin_resolve(-1, slot), reinterpret_cast<void *>(stdlogic_rising_edge));
}

}  // namespace

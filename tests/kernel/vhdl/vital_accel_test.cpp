// The accelerated VITAL cells' run time on kit signals: the delay-selection
// tables against the VitalCalcDelay rule, and the accelerated wire (its
// record, trigger, process and transport queue) against the plain
// VitalWireDelay routines on the same input in the same run.
#include "../core/core_fixture.h"

#include <algorithm>

#include "design_kit.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/signals.h"
#include "kernel/vhdl/vital_accel.h"
#include "kernel/vhdl/vital_accel_delay.h"
#include "kernel/vhdl/vital_common.h"
#include "kernel/vhdl/vital_glitch.h"

namespace {

// Every (old, new) pair of std_logic values and every ordering of distinct
// delays: the table's index names the delay the rule picks.
TEST(VitalAccelTables, EqualTheCalcDelayRuleForEveryOrdering)
{
    vital_accel_delay_reset();
    vital_accel_tables_build();
    int64_t two[2] = {1, 2};
    for (int k = 0; k < 2; k++, std::swap(two[0], two[1]))
        for (uint8_t o = 0; o < 9; o++)
            for (uint8_t n = 0; n < 9; n++) {
                uint8_t i = vital_transition_01[vital_transition_01_index(vital_accel_class(n), vital_accel_class(o),
                                                                          vital_compare_bits2(two))];
                ASSERT_LT(i, 2);
                EXPECT_EQ(two[i], vital_calc_delay(two, 2, o, n)) << int(o) << "->" << int(n);
            }
    int64_t six[6] = {1, 2, 3, 4, 5, 6};
    int orderings = 0;
    do {
        orderings++;
        uint8_t bits = vital_compare_bits6(six);
        for (uint8_t o = 0; o < 9; o++)
            for (uint8_t n = 0; n < 9; n++) {
                uint8_t i = vital_transition_01z[vital_transition_01z_index(vital_accel_class(n),
                                                                            vital_accel_class(o), bits)];
                ASSERT_LT(i, 6);
                ASSERT_EQ(six[i], vital_calc_delay(six, 6, o, n))
                    << int(o) << "->" << int(n) << " bits " << int(bits);
            }
    } while (std::next_permutation(six, six + 6));
    EXPECT_EQ(orderings, 720);
    // Equal delays: any index gives the rule's delay.
    int64_t same[6] = {4, 4, 4, 4, 4, 4};
    uint8_t i = vital_transition_01z[vital_transition_01z_index(1, 3, vital_compare_bits6(same))];
    EXPECT_EQ(same[i], 4);
}

struct stim {
    driver_rec *d;
    uint8_t v;
};
void drive_step(void *argument)
{
    stim *s = (stim *)argument;
    drive_char_zero_delay(s->d, s->v);
}

class VitalAccelWire : public CoreTest {
protected:
    const type_desc *SL = kit_std_logic_type();
    void SetUp() override
    {
        CoreTest::SetUp();
        kit_reset();
        vital_transport_reset(1);
        vital_accel_bind();
    }
    void TearDown() override
    {
        kit_reset();
        vital_hooks_reset();
        CoreTest::TearDown();
    }
    // An accelerated wire from the input to a new signal, as the set-up
    // builds it without its signal creation.
    signal_rec *accel_wire(signal_rec *in, const std::vector<int64_t> &d)
    {
        vital_accel_tables_build();
        signal_rec *out = kit_byte_signal(SL, FLAG_IGNORE_ACTIVITY, *(const uint8_t *)in->value);
        int n = (int)d.size();
        tvrTime64T *table = (tvrTime64T *)core_nofree_alloc(sizeof(tvrTime64T) * (size_t)n);
        for (int i = 0; i < n; i++)
            table[i] = tvrTime64T{(uint32_t)d[i], (int32_t)(d[i] >> 32)};
        vital_wire_kind kind = n == 1 ? VITAL_WIRE_SINGLE : n == 2 ? VITAL_WIRE_01 : VITAL_WIRE_01Z;
        uint8_t bits = n == 2 ? vital_compare_bits2(d.data()) : n == 6 ? vital_compare_bits6(d.data()) : 0;
        driver_rec *driver = nullptr;
        new_signal_driver(&driver, out, out->type, nullptr, nullptr, 1);
        vital_wire_rec *w = vital_wire_create("wire", in, driver, kind, bits, table, n);
        driver->owner = (process_rec *)w->trigger.data;
        uint32_t c = w->wire_class;
        if (n == 2)
            w->transition = vital_transition_01[vital_transition_01_index(c, c, bits)];
        else if (n == 6)
            w->transition = vital_transition_01z[vital_transition_01z_index(c, c, bits)];
        return out;
    }
    signal_rec *plain_wire(signal_rec *in, const std::vector<int64_t> &d)
    {
        signal_rec *out = kit_byte_signal(SL, FLAG_IGNORE_ACTIVITY, *(const uint8_t *)in->value);
        if (d.size() == 1) {
            VitalWireDelay_init(nullptr, out, in, d[0]);
        } else {
            type_desc *dtd = (type_desc *)core_nofree_alloc(sizeof(type_desc));
            memset(dtd, 0, sizeof *dtd);
            init_array_desc(dtd, 0, 0, (int32_t)d.size() - 1, 1, &vital_time_td);
            int64_t *copy = (int64_t *)core_nofree_alloc(8 * d.size());
            memcpy(copy, d.data(), 8 * d.size());
            VitalWireDelay01Z_init(nullptr, out, in, dtd, copy);
        }
        return out;
    }
};

// The transport rows: each wire accelerated and plain over the same input;
// the events (time, delta, value) of the two are equal and as listed.
TEST_F(VitalAccelWire, TransportRowsEqualThePlainRoutines)
{
    struct row {
        const char *what;
        std::vector<int64_t> delays;
        std::vector<std::pair<int64_t, uint8_t>> input;
        std::vector<std::pair<int64_t, std::string>> expected;
    } rows[] = {
        {"changes 1 ns apart through 5 ns", {5}, {{1, VL_1}, {2, VL_0}, {3, VL_1}, {4, VL_0}, {5, VL_1}},
         {{6, "1"}, {7, "0"}, {8, "1"}, {9, "0"}, {10, "1"}}},
        // (tr01 4, tr10 1): the fall at 11 comes out at 12, before the rise
        // queued for 14, which it deletes.
        {"a later change before a queued one", {4, 1}, {{10, VL_1}, {11, VL_0}}, {}},
        // (tr01 3, tr10 8): the rise at 10 is due at 13, the fall at 11
        // queued for 19; the rise at 12 (due 15) deletes that cell.
        {"deleting a queued cell", {3, 8}, {{10, VL_1}, {11, VL_0}, {12, VL_1}, {30, VL_0}},
         {{13, "1"}, {38, "0"}}},
        // (tr01 2, tr10 4): the fall at 10 is due at 14, the rise at 12 too:
        // the value due at 14 is replaced, nothing changes.
        {"a change on the scheduled time", {2, 4}, {{1, VL_1}, {10, VL_0}, {12, VL_1}}, {{3, "1"}}},
        // Six delays: 0 to Z takes tr0z (3), Z to 1 trz1 (4), 1 to Z tr1z
        // (5), Z to 0 trz0 (6).
        {"six delays through Z", {1, 2, 3, 4, 5, 6}, {{10, VL_Z}, {20, VL_1}, {30, VL_Z}, {40, VL_0}},
         {{13, "Z"}, {24, "1"}, {35, "Z"}, {46, "0"}}},
        {"a delay past the wheel's revolution", {5000}, {{1, VL_1}, {2, VL_0}, {6000, VL_1}},
         {{5001, "1"}, {5002, "0"}, {11000, "1"}}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.what);
        TearDown();
        SetUp();
        signal_rec *in = kit_byte_signal(SL, FLAG_IGNORE_ACTIVITY | FLAG_USES_LAST_VALUE, VL_0);
        driver_rec *din = kit_driver(in);
        signal_rec *fast = accel_wire(in, r.delays), *plain = plain_wire(in, r.delays);
        std::vector<kit_event> *ef = kit_watch(fast), *ep = kit_watch(plain);
        for (auto &s : r.input) {
            stim *st = (stim *)core_nofree_alloc(sizeof(stim));
            *st = {din, s.second};
            kit_at(s.first, drive_step, st);
        }
        kit_finish();
        ASSERT_EQ(kit_run_until(12000), 0u) << take_messages();
        EXPECT_EQ(kit_times(*ef), r.expected);
        EXPECT_EQ(*ef, *ep);
        EXPECT_EQ(vital_transport_cells_in_use(), 0);
    }
}

// Overlapping transactions use queue cells from the free list: after the
// first burst, further bursts allocate nothing and every cell returns.
TEST_F(VitalAccelWire, QueueCellsComeBackToTheFreeList)
{
    signal_rec *in = kit_byte_signal(SL, FLAG_IGNORE_ACTIVITY, VL_0);
    driver_rec *din = kit_driver(in);
    signal_rec *out = accel_wire(in, {50});
    std::vector<kit_event> *events = kit_watch(out);
    // Ten bursts of 40 changes 1 ns apart, 100 ns between bursts.
    for (int b = 0; b < 10; b++)
        for (int k = 0; k < 40; k++) {
            stim *st = (stim *)core_nofree_alloc(sizeof(stim));
            *st = {din, (uint8_t)(k % 2 ? VL_0 : VL_1)};
            kit_at(1000 + 100 * b + k, drive_step, st);
        }
    kit_finish();
    ASSERT_EQ(kit_run_until(1100), 0u);
    int32_t warm = vital_transport_cells_made();
    EXPECT_EQ(warm, 100);
    ASSERT_EQ(kit_run_until(3000), 0u);
    EXPECT_EQ(vital_transport_cells_made(), warm);
    EXPECT_EQ(vital_transport_cells_in_use(), 0);
    EXPECT_EQ(events->size(), 400u);
    // Restart empties the free list.
    vital_transport_reset(0);
    EXPECT_EQ(vital_transport_cells_made(), 0);
}

}  // namespace

// The VITAL primitives' concurrent procedures: the form each set-up
// chooses, the table-driven and folding zero-delay forms against the
// primitive functions on random stimulus, the forms with delays on
// clean pulses, and the kind check.
#include "../core/core_fixture.h"

#include <random>

#include "design_kit.h"
#include "kernel/core/core_alloc.h"
#include "kernel/vhdl/vital_common.h"
#include "kernel/vhdl/vital_functions.h"
#include "kernel/vhdl/vital_gates.h"
#include "kernel/vhdl/vital_functions.h"

namespace {

struct stim {
    driver_rec *d;
    uint8_t v;
};
void drive_step(void *argument)
{
    stim *s = (stim *)argument;
    drive_char_zero_delay(s->d, s->v);
}

class VitalGates : public CoreTest {
protected:
    const type_desc *SL = kit_std_logic_type();
    type_desc map_td{}, zmap_td{}, d01_td{}, d01z_td{};
    const uint8_t identity[5] = {VL_U, VL_X, VL_0, VL_1, VL_Z};

    void SetUp() override
    {
        CoreTest::SetUp();
        kit_reset();
        vital_gate_state_reset();
        init_array_desc(&map_td, 0, 0, 3, 1, &vital_std_ulogic_td);
        init_array_desc(&zmap_td, 0, 0, 4, 1, &vital_std_ulogic_td);
        init_array_desc(&d01_td, 0, 0, 1, 1, &vital_time_td);
        init_array_desc(&d01z_td, 0, 0, 5, 1, &vital_time_td);
    }
    void TearDown() override
    {
        kit_reset();
        vital_gate_state_reset();
        CoreTest::TearDown();
    }
    signal_rec *sig(uint8_t v) { return kit_byte_signal(SL, FLAG_IGNORE_ACTIVITY, v); }
    void at(int64_t t, driver_rec *d, uint8_t v)
    {
        stim *s = (stim *)core_nofree_alloc(sizeof(stim));
        *s = {d, v};
        kit_at(t, drive_step, s);
    }
};

using fold_fn = uint32_t (*)(const type_desc *, const uint8_t *, const type_desc *, const uint8_t *);

// Each gate over random inputs, one new input set every 10 ns: after each
// set the output equals the function of the same inputs.
TEST_F(VitalGates, ZeroDelayFormsFollowTheFunctions)
{
    const int64_t zero[2] = {0, 0};
    const uint8_t map_z[4] = {VL_U, VL_X, VL_0, VL_Z};
    struct {
        const char *what;
        int32_t kind;
        int32_t k;
        const uint8_t *map;
        fold_fn fn;
        int form;
    } gates[] = {
        {"AND2", VG_AND, 2, identity, VitalAND, 0},
        {"AND2 map ('U','X','0','Z')", VG_AND, 2, map_z, VitalAND, 1},
        {"OR3", VG_OR, 3, identity, VitalOR, 0},
        {"XOR2", VG_XOR, 2, identity, VitalXOR, 0},
        {"NAND2", VG_NAND, 2, identity, VitalNAND, 0},
        {"NAND5", VG_NAND, 5, identity, VitalNAND, 1},
        {"NOR4", VG_NOR, 4, identity, VitalNOR, 0},
        {"XNOR3", VG_XNOR, 3, identity, VitalXNOR, 0},
        {"XNOR5 map", VG_XNOR, 5, map_z, VitalXNOR, 1},
    };
    std::mt19937 rng(120);
    for (auto &g : gates) {
        TearDown();
        SetUp();
        std::vector<signal_rec *> ins;
        std::vector<driver_rec *> drivers;
        for (int i = 0; i < g.k; i++) {
            ins.push_back(sig(VL_U));
            drivers.push_back(kit_driver(ins.back()));
        }
        signal_rec *out = sig(VL_U);
        std::vector<const int64_t *> d(5, zero);
        if (g.k == 2)
            vital_gate2_init(g.kind, "g", out, SL, ins[0], ins[1], &d01_td, zero, &d01_td, zero, &map_td, g.map);
        else if (g.k == 3)
            vital_gate3_init(g.kind, "g", out, SL, ins[0], ins[1], ins[2], &d01_td, zero, &d01_td, zero, &d01_td, zero,
                             &map_td, g.map);
        else if (g.k == 4)
            vital_gate4_init(g.kind, "g", out, SL, ins[0], ins[1], ins[2], ins[3], &d01_td, zero, &d01_td, zero,
                             &d01_td, zero, &d01_td, zero, &map_td, g.map);
        else {
            type_desc in_td{}, ds_td{};
            init_array_desc(&in_td, 0, 0, g.k - 1, 1, SL);
            init_array_desc(&ds_td, 0, 0, 2 * g.k - 1, 1, &vital_time_td);
            std::vector<int64_t> ds(2 * (size_t)g.k, 0);
            vital_gateN_init(g.kind, "g", out, SL, &in_td, ins.data(), &ds_td, ds.data(), &map_td, g.map);
        }
        EXPECT_EQ(vital_last_gate_form, g.form) << g.what;
        std::vector<std::vector<uint8_t>> sets;
        for (int s = 0; s < 40; s++) {
            std::vector<uint8_t> set;
            for (int i = 0; i < g.k; i++)
                set.push_back((uint8_t)(rng() % 9));
            sets.push_back(set);
            for (int i = 0; i < g.k; i++)
                at(10 * (s + 1), drivers[i], set[i]);
        }
        std::vector<kit_event> *events = kit_watch(out);
        kit_finish();
        ASSERT_EQ(kit_run_until(0), 0u);
        // The first evaluation at time zero drives the output from U.
        type_desc td{};
        init_array_desc(&td, 0, 0, g.k - 1, 1, SL);
        std::vector<uint8_t> initial((size_t)g.k, VL_U);
        EXPECT_EQ(*(uint8_t *)out->value, g.fn(&td, initial.data(), &map_td, g.map)) << g.what;
        for (size_t s = 0; s < sets.size(); s++) {
            ASSERT_EQ(kit_run_until(10 * (int64_t)(s + 1) + 5), 0u);
            uint8_t expected = (uint8_t)g.fn(&td, sets[s].data(), &map_td, g.map);
            ASSERT_EQ(vital_value_letters[*(uint8_t *)out->value], vital_value_letters[expected])
                << g.what << " step " << s;
        }
        (void)events;
    }
}

TEST_F(VitalGates, OneInputAndTristateZeroDelay)
{
    const int64_t zero2[2] = {0, 0}, zero6[6] = {};
    signal_rec *a = sig(VL_0), *en = sig(VL_0);
    driver_rec *da = kit_driver(a), *den = kit_driver(en);
    signal_rec *buf = sig(VL_U), *inv = sig(VL_U), *id = sig(VL_U), *tri = sig(VL_U);
    vital_gate1_init(VG_BUF, "buf", buf, SL, a, &d01_td, zero2, &map_td, identity);
    EXPECT_EQ(vital_last_gate_form, 0);
    vital_gate1_init(VG_INV, "inv", inv, SL, a, &d01_td, zero2, &map_td, identity);
    EXPECT_EQ(vital_last_gate_form, 0);
    VitalIdent_init(VG_IDENT, "id", id, SL, a, &d01z_td, zero6, &zmap_td, identity);
    EXPECT_EQ(vital_last_gate_form, 1);
    vital_tristate_init(VG_BUFIF1, "tri", tri, SL, a, en, &d01_td, zero2, &d01z_td, zero6, &zmap_td, identity);
    EXPECT_EQ(vital_last_gate_form, 1);
    // (time, a, en) and the outputs after: BUF INV IDENT BUFIF1.
    struct {
        int64_t t;
        uint8_t a, en;
        const char *outs;
    } rows[] = {
        {0, VL_0, VL_0, "010Z"}, {10, VL_H, VL_0, "101Z"}, {20, VL_H, VL_1, "1011"},
        {30, VL_Z, VL_1, "XXZX"}, {40, VL_W, VL_H, "XXXX"}, {50, VL_L, VL_U, "010U"},
    };
    for (auto &r : rows) {
        if (r.t) {
            at(r.t, da, r.a);
            at(r.t, den, r.en);
        }
    }
    kit_finish();
    for (auto &r : rows) {
        ASSERT_EQ(kit_run_until(r.t + 5), 0u);
        std::string got = {vital_value_letters[*(uint8_t *)buf->value], vital_value_letters[*(uint8_t *)inv->value],
                           vital_value_letters[*(uint8_t *)id->value], vital_value_letters[*(uint8_t *)tri->value]};
        EXPECT_EQ(got, r.outs) << "at " << r.t;
    }
}

// An AND2 with (tr01 2, tr10 3) on each input, an INV with (4, 1), an
// IDENT with all six equal (the equal-delay form) and a BUFIF1, on
// pulses longer than the delays: the outputs are the inputs' function,
// late by the delay of the output's transition.
TEST_F(VitalGates, DelayedFormsOnCleanPulses)
{
    const int64_t and_d[2] = {2, 3}, inv_d[2] = {4, 1}, id_d[6] = {5, 5, 5, 5, 5, 5};
    const int64_t tri_data[2] = {2, 3}, tri_en[6] = {1, 2, 6, 7, 8, 9};   // tr01 tr10 tr0z trz1 tr1z trz0
    signal_rec *a = sig(VL_0), *b = sig(VL_0), *en = sig(VL_0);
    driver_rec *da = kit_driver(a), *db = kit_driver(b), *den = kit_driver(en);
    signal_rec *q_and = sig(VL_U), *q_inv = sig(VL_U), *q_id = sig(VL_U), *q_tri = sig(VL_U);
    vital_gate2_init(VG_AND, "and2", q_and, SL, a, b, &d01_td, and_d, &d01_td, and_d, &map_td, identity);
    EXPECT_EQ(vital_last_gate_form, 2);
    vital_gate1_init(VG_INV, "inv", q_inv, SL, a, &d01_td, inv_d, &map_td, identity);
    VitalIdent_init(VG_IDENT, "id", q_id, SL, a, &d01z_td, id_d, &zmap_td, identity);
    vital_tristate_init(VG_BUFIF1, "tri", q_tri, SL, a, en, &d01_td, tri_data, &d01z_td, tri_en, &zmap_td,
                        identity);
    std::vector<kit_event> *e_and = kit_watch(q_and), *e_inv = kit_watch(q_inv), *e_id = kit_watch(q_id),
                           *e_tri = kit_watch(q_tri);
    at(10, da, VL_1);
    at(20, db, VL_1);
    at(30, den, VL_1);
    at(40, da, VL_0);
    at(50, den, VL_0);
    kit_finish();
    ASSERT_EQ(kit_run_until(80), 0u);
    using ev = std::vector<std::pair<int64_t, std::string>>;
    // AND: '0' at time 0 after tr10 (from U the fall), '1' at 22, '0' at 43.
    EXPECT_EQ(kit_times(*e_and), (ev{{3, "0"}, {22, "1"}, {43, "0"}}));
    // INV: '1' at 4 (tr01), '0' at 11 (tr10 1), '1' at 44.
    EXPECT_EQ(kit_times(*e_inv), (ev{{4, "1"}, {11, "0"}, {44, "1"}}));
    EXPECT_EQ(kit_times(*e_id), (ev{{5, "0"}, {15, "1"}, {45, "0"}}));
    // BUFIF1: Z from U after the later of the turn-off delays (tr1z 8);
    // enabled at 30 with data '1': trz1 7; data '0' at 40: tr10 3;
    // disabled at 50 from '0': tr0z 6.
    EXPECT_EQ(kit_times(*e_tri), (ev{{8, "Z"}, {37, "1"}, {43, "0"}, {56, "Z"}}));
    EXPECT_EQ(take_messages(), "");
}

TEST_F(VitalGates, KindOutsideTheListIsFatal)
{
    const int64_t zero2[2] = {0, 0};
    signal_rec *a = sig(VL_0), *q = sig(VL_U);
    vital_gate1_init(VG_AND, "bad", q, SL, a, &d01_td, zero2, &map_td, identity);
    vital_gate2_init(99, "bad", q, SL, a, a, &d01_td, zero2, &d01_td, zero2, &map_td, identity);
    std::string m = take_messages();
    EXPECT_NE(m.find("** Fatal: vital_gate1_init: gate kind 1 is not one of its kinds\n"), std::string::npos) << m;
    EXPECT_NE(m.find("** Fatal: vital_gate2_init: gate kind 99 is not one of its kinds\n"), std::string::npos) << m;
}

TEST_F(VitalGates, ZeroDelayTablesAreRebuiltAfterRestart)
{
    void **t = vital_zero_delay_table(VG_AND);
    EXPECT_EQ(vital_zero_delay_table(VG_BUF), t);       // AND and BUF share one table
    EXPECT_EQ(vital_zero_delay_table(VG_INV), vital_zero_delay_table(VG_NAND));
    EXPECT_EQ((uintptr_t)t & 4095, 0u);
    // Entry (output U, inputs 0 1 1 1): AND gives '0', a change.
    uint32_t index = 0 | (2u << 2) | (3u << 4) | (3u << 6) | (3u << 8);
    EXPECT_EQ(t[index], action_address(ACT_qvpVitalGateDRIVE0));
    EXPECT_EQ(t[index | 2], action_address(ACT_qvpNullACTION));   // output already '0'
    reset_eval_act_tables();   // the restart step of the action tables
    vital_gate_state_reset_hook = vital_gate_state_reset;
    reset_eval_act_tables();
    vital_gate_state_reset_hook_default();
    void **again = vital_zero_delay_table(VG_AND);
    EXPECT_NE(again, t);
    EXPECT_EQ(again[index], action_address(ACT_qvpVitalGateDRIVE0));
}


// VitalResolve drives the resolution fold of its data with zero delay; an
// empty array gives Z.
TEST_F(VitalGates, ResolveDrivesTheResolutionFold)
{
    struct {
        const char *data;
        char expected;
    } rows[] = {{"", 'Z'}, {"1", '1'}, {"ZL", 'L'}, {"LH", 'W'}, {"0H1", 'X'}, {"ZZZ", 'Z'}, {"U1", 'U'}};
    for (auto &r : rows) {
        TearDown();
        SetUp();
        signal_rec *q = sig(VL_X);
        driver_rec *dq = kit_driver(q);
        kit_finish();
        type_desc td{};
        int32_t n = (int32_t)strlen(r.data);
        init_array_desc(&td, 0, 0, n - 1, 1, SL);
        std::vector<uint8_t> bytes;
        for (int32_t i = 0; i < n; i++)
            bytes.push_back((uint8_t)(strchr(vital_value_letters, r.data[i]) - vital_value_letters));
        bytes.push_back(0);
        VitalResolve_95(dq, &td, bytes.data());
        ASSERT_EQ(kit_run_until(1), 0u);
        EXPECT_EQ(vital_value_letters[*(uint8_t *)q->value], r.expected) << r.data;
    }
}

}  // namespace

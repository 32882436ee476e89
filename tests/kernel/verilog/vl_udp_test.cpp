// UDPs: Icarus Verilog's outputs for scripted inputs replayed through the
// input-change rule with its edge cases, and the UDP gate table.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "kernel/core/action_table.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/time_wheel.h"
#include "kernel/verilog/vl_gate_tables.h"
#include "kernel/verilog/vl_udp.h"
#include "udp_encode.h"

namespace {

// A UDP instance with its definition, its words and a process whose state
// pointer lies in a one-input table.
struct fake_udp {
    std::vector<uint32_t> words;
    udp_def_rec def{};
    process_rec process{};
    std::vector<uint8_t> block;
    udp_inst_rec *inst = nullptr;
    void *table[16] __attribute__((aligned(64)));

    fake_udp(const std::string &text, unsigned n, bool seq, unsigned init)
    {
        std::string err;
        uint32_t rows = 0;
        EXPECT_TRUE(kit_udp_encode(text.c_str(), n, seq, &words, &rows, &err)) << err;
        def.type_word = 210u | (seq ? UDP_SEQUENTIAL : UDP_COMBINATIONAL) << 16;
        def.name = "u";
        def.input_count = n;
        def.terminal_count = n + 1;
        def.row_count = rows;
        def.rows = words.data();
        block.assign(sizeof(udp_inst_rec) + n + 1, 0);
        inst = (udp_inst_rec *)block.data();
        inst->def = &def;
        inst->process = &process;
        for (unsigned i = 0; i <= n; i++)
            inst->values[i] = VL_VX;
        inst->values[0] = (uint8_t)init;
        // the table is aligned to 64 bytes: bits 4-5 of the pointer are input 0
        process.action = (void **)((uintptr_t)table | (uintptr_t)(init << 4));
    }

    // The input's new level; returns whether the process would be queued.
    int change(unsigned input, unsigned level)
    {
        unsigned old = inst->values[1 + input];
        if (def.type_word >> 16 == UDP_SEQUENTIAL)
            return udp_input_change_seq(inst, input, vl_net_edge_table[old * 4 + level], level);
        return udp_input_change_comb(inst, input, level);
    }
    unsigned pointer_bits() const { return ((uintptr_t)process.action >> 4) & 3u; }
};

unsigned level_of(char c) { return c == '0' ? 0 : c == '1' ? 1 : c == 'z' ? 2 : 3; }
char letter_of(unsigned v) { return "01zx"[v & 3]; }

TEST(UdpGold, ScriptedInputsGiveTheToolsOutputs)
{
    std::ifstream in(std::string(TVR_VNET_DATA) + "/udp.txt");
    std::string line;
    std::map<std::string, fake_udp *> udps;
    int steps = 0;
    while (std::getline(in, line)) {
        std::istringstream w(line);
        std::string what, name;
        w >> what >> name;
        if (what == "def") {
            unsigned n;
            std::string kind, init, text;
            w >> n >> kind >> init;
            std::getline(w, text);
            udps[name] = new fake_udp(text, n, kind == "seq", init == "x" ? 3u : (unsigned)std::stoul(init));
            continue;
        }
        std::string inputs, out;
        w >> inputs >> out;
        fake_udp *u = udps[name];
        ASSERT_NE(u, nullptr) << line;
        for (unsigned i = 0; i < inputs.size(); i++)
            if (u->inst->values[1 + i] != level_of(inputs[i]))
                u->change(i, level_of(inputs[i]));
        EXPECT_EQ(letter_of(u->inst->values[0]), out[0]) << line;
        EXPECT_EQ(u->pointer_bits(), u->inst->values[0]) << line;
        steps++;
    }
    EXPECT_GT(steps, 40);
    for (auto &p : udps)
        delete p.second;
}

TEST(Udp, EdgeCases)
{
    // rising clock loads, falling clock keeps
    fake_udp d("(01) 0 : ? : 0; (01) 1 : ? : 1; (10) ? : ? : -; ? (?" "?) : ? : -;", 2, true, 3);
    d.change(1, 1);
    d.change(0, 0);
    EXPECT_EQ(d.inst->values[0], VL_VX);   // no row for x to 0 on the clock
    EXPECT_EQ(d.change(0, 1), 1);
    EXPECT_EQ(d.inst->values[0], VL_V1);
    EXPECT_EQ(d.change(1, 0), 0);
    EXPECT_EQ(d.change(0, 0), 0);           // the falling edge keeps the state
    EXPECT_EQ(d.inst->values[0], VL_V1);
    // z to x on the clock does not wake the UDP (no row would match it)
    fake_udp z("(01) ? : ? : 1; ? ? : ? : -;", 2, true, 0);
    z.change(0, VL_VZ);                      // x to z: mask 64, nothing evaluated
    EXPECT_EQ(z.inst->values[0], VL_V0);
    EXPECT_EQ(z.inst->values[1], VL_VZ);
    EXPECT_EQ(z.change(0, VL_VX), 0);
    EXPECT_EQ(z.inst->values[1], VL_VX);
    // a combinational UDP whose inputs match no row gives x
    fake_udp c("0 0 : 1; 1 1 : 0;", 2, false, 3);
    c.change(0, 0);
    c.change(1, 0);
    EXPECT_EQ(c.inst->values[0], VL_V1);
    EXPECT_EQ(c.change(1, 1), 1);
    EXPECT_EQ(c.inst->values[0], VL_VX);
}

TEST(Udp, TransitionsToEdgeCodes)
{
    EXPECT_EQ(udp_edge_of_transition(1), 4u);
    EXPECT_EQ(udp_edge_of_transition(2), 5u);
    EXPECT_EQ(udp_edge_of_transition(4), 6u);
    EXPECT_EQ(udp_edge_of_transition(8), 7u);
    EXPECT_EQ(udp_edge_of_transition(16), 8u);
    EXPECT_EQ(udp_edge_of_transition(32), 9u);
    EXPECT_EQ(udp_edge_of_transition(64), 0u);
    EXPECT_EQ(udp_edge_of_transition(128), 0u);
}

TEST(Udp, ManyRowsSpanBlocks)
{
    // 40 rows that never match, then the one that does: the second block
    std::string text;
    for (int i = 0; i < 40; i++)
        text += "1 1 1 : 0;";
    text += "0 ? 0 : 1;";
    fake_udp u(text, 3, false, 3);
    const uint8_t in[3] = {0, 1, 0};
    EXPECT_EQ(udp_match_comb(&u.def, in), (unsigned)VL_V1);
    const uint8_t in2[3] = {1, 1, 1};
    EXPECT_EQ(udp_match_comb(&u.def, in2), (unsigned)VL_V0);
}

class UdpTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        scheduler_reset();
        dispatcher_reset();
        reset_eval_act_tables();
        init_scheduler();
        vl_gate_tables_reset();
    }
};

TEST_F(UdpTable, NamedByTheRowsAndSharedByEveryInstance)
{
    fake_udp u("0 ? 0 : 0; 1 ? 0 : 1; ? 0 1 : 0; ? 1 1 : 1;", 3, false, 3);
    void **state = udp_table_get(&u.def, 0, 1);
    const EvalActTable *t = vl_gate_table_of(state);
    ASSERT_NE(t, nullptr);
    char name[64];
    snprintf(name, sizeof name, "Vl%p.3TblC", (const void *)u.def.rows);
    EXPECT_STREQ(t->name, name);
    EXPECT_EQ(t->size, 4u << 8);
    EXPECT_EQ(udp_table_get(&u.def, 0, 1), state);
    // Another instance's definition record over the same rows: the same
    // table, not one more.
    udp_def_rec other = u.def;
    unsigned built = vl_gate_table_stats.tables_built;
    EXPECT_EQ(udp_table_get(&other, 0, 1), state);
    EXPECT_EQ(vl_gate_table_stats.tables_built, built);
    void **first = state - eval_act_entry_index(state, t->size);
    for (unsigned i = 0; i < 64; i++) {
        uint8_t in[3] = {(uint8_t)(i & 3), (uint8_t)((i >> 2) & 3), (uint8_t)((i >> 4) & 3)};
        unsigned r = udp_match_comb(&u.def, in);
        for (unsigned out = 0; out < 4; out++)
            ASSERT_EQ(first[i << 2 | out], out == r ? action_address(ACT_qvpNullACTION)
                                                    : action_address(vl_output_action_for(r, 0, 1)));
    }
}

}  // namespace

// Gate tables: the expression evaluator, names and sharing, the entries
// against the per-kind routines, and the restart.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kernel/core/action_table.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/time_wheel.h"
#include "kernel/verilog/vl_gate_eval.h"
#include "kernel/verilog/vl_gate_tables.h"

namespace {

// Gives each table test a kernel with no tables and build counts at zero, so the exact counts
// expected below come from that test alone. A table is handled through a state pointer, which
// points at one entry: the entry's index holds the output value in its two lowest bits and input k
// in the two bits from 2 + 2k. The tests step back from that pointer to the table's start to look
// up other combinations.
class GateTables : public ::testing::Test {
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

// The result a table gives for an input combination: the one entry of the
// group of four that holds no action.
unsigned table_result(void **state, uint32_t size, const uint8_t *in, unsigned n)
{
    void **first = state - eval_act_entry_index(state, size);
    uint32_t group = 0;
    for (unsigned k = 0; k < n; k++)
        group |= (uint32_t)in[k] << (2 + 2 * k);
    // The 9 is outside the value range 0 to 3, so a group without a null action cannot pass for a
    // real result.
    unsigned nulls = 0, result = 9;
    // A null action means that the output already has the right value, so its position in the
    // group is the result. For inputs 1, 0 the group is 1 << 2 = 4 and entries 4 to 7 are
    // searched.
    for (unsigned out = 0; out < 4; out++)
        if (first[group | out] == action_address(ACT_qvpNullACTION)) {
            nulls++;
            result = out;
        }
    EXPECT_EQ(nulls, 1u);
    return result;
}

TEST(GateExpression, PostfixEvaluation)
{
    // Values are coded 0, 1, 2 for z and 3 for x. A digit in an expression picks an input by
    // position, so "02&" is 1 and x, which gives x.
    const uint8_t in[5] = {1, 0, 3, 2, 1};
    struct { const char *e; unsigned want; } cases[] = {
        {"01&", 0}, {"04&", 1}, {"02&", 3}, {"01|", 1}, {"03|", 1}, {"12|", 3},
        {"04^", 0}, {"04-", 1}, {"0~", 0}, {"3.", 3}, {"3~", 3},
        {"HL|", 1}, {"HL&", 0}, {"X", 3}, {"Z", 2}, {"Z.", 3},
        {"01 & ", 0},                  // other characters are skipped
        // "?": selector 0 takes the second, 1 keeps the first, else merged
        {"HLL?", 0}, {"HLH?", 1}, {"HLX?", 3}, {"HHX?", 1}, {"LLZ?", 0},
        // short of operands: an empty pop gives x
        {"&", 3}, {"0&", 3}, {"H?", 3}, {"", 3}, {"~", 3},
    };
    for (auto c : cases)
        EXPECT_EQ(vl_eval_expression(c.e, in), c.want) << '"' << c.e << '"';
    // deeper than the stack: the last value computed is still the result
    std::string deep(100, 'H');
    // Only the last character is an L, so a result of 0 shows that it was evaluated even after a
    // hundred pushes.
    deep += "L";
    EXPECT_EQ(vl_eval_expression(deep.c_str(), in), 0u);
}

TEST(GateExpression, NormalisingAndPinnedInputs)
{
    // The pin is the value expected in the inputs from n up. It must not affect the result: 1 for
    // "&", 0 for "|" and "^". Where the expression is kept as it is, nothing is padded and those
    // inputs are x as well.
    struct { const char *e; unsigned n; const char *want; unsigned count; uint8_t pin; } cases[] = {
        {"01&", 2, "01&2&3&4&", 5, 1},
        {"01&2&~", 3, "01&2&3&4&~", 5, 1},
        {"01|2|", 3, "01|2|3|4|", 5, 0},
        {"01^", 2, "01^2^3^4^", 5, 0},
        {"01&2|", 3, "01&2|", 3, 3},    // two operators: kept, inputs start at x
        {"0~1&", 2, "0~1&", 2, 3},      // "~" not at the end
        {"0.", 1, "0.", 1, 3},
    };
    for (auto c : cases) {
        char out[32];
        unsigned count;
        uint8_t start[5];
        vl_normalise_expression(c.e, c.n, out, sizeof out, &count, start);
        EXPECT_STREQ(out, c.want) << c.e;
        EXPECT_EQ(count, c.count) << c.e;
        for (unsigned i = 0; i < 5; i++)
            EXPECT_EQ(start[i], i < c.n ? 3 : c.pin) << c.e << " input " << i;
    }
}

TEST_F(GateTables, NamesSuffixesAndSharing)
{
    void **and2 = vl_expression_table_get("01&", 2, 0, 0);
    // Two, three and five inputs all normalise to the same five-input expression, so they share
    // one table and differ only in the entry they start at.
    void **and3 = vl_expression_table_get("01&2&", 3, 0, 0);
    void **and5 = vl_expression_table_get(vl_gate_kind_expression(VL_GK_AND), 5, 0, 0);
    const EvalActTable *t = vl_gate_table_of(and2);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->name, "Vl01&2&3&4&Tbl0");
    // The size is four times the number of entries: five inputs and the output take two bits each,
    // which makes 1 << 12 entries.
    EXPECT_EQ(t->size, 4u << 12);
    EXPECT_EQ(vl_gate_table_of(and3), t);
    EXPECT_EQ(vl_gate_table_of(and5), t);
    // two inputs: inputs 2..4 pinned at 1, output x
    EXPECT_EQ(eval_act_entry_index(and2, t->size), 3u | 3u << 2 | 3u << 4 | 1u << 6 | 1u << 8 | 1u << 10);
    // All five inputs and the output start at x, so all twelve bits are set.
    EXPECT_EQ(eval_act_entry_index(and5, t->size), 0xFFFu);
    EXPECT_STREQ(vl_gate_table_of(vl_expression_table_get("01&", 2, 0, 1))->name, "Vl01&2&3&4&TblC");
    EXPECT_STREQ(vl_gate_table_of(vl_expression_table_get("01&", 2, 1, 1))->name, "Vl01&2&3&4&Tbl");
    // The three pairs of flags each need a table of their own; the requests for three and five
    // inputs are the two reuses.
    EXPECT_EQ(vl_gate_table_stats.tables_built, 3u);
    EXPECT_EQ(vl_gate_table_stats.tables_reused, 2u);
}

TEST_F(GateTables, ANameFoundIsReusedOnlyWhenLargeEnough)
{
    // This expression has two different operators and is not padded, so the table size follows the
    // input count: two inputs and the output take six bits.
    void **two = vl_expression_table_get("01&2?", 2, 0, 0);
    const EvalActTable *small = vl_gate_table_of(two);
    EXPECT_EQ(small->size, 4u << 6);
    // The same expression and flags now need eight bits, which the smaller table cannot index, so
    // a new one must be built.
    void **three = vl_expression_table_get("01&2?", 3, 0, 0);
    const EvalActTable *large = vl_gate_table_of(three);
    EXPECT_NE(large, small);
    EXPECT_EQ(large->size, 4u << 8);
    // The later, larger table also serves the smaller request from now on.
    EXPECT_EQ(vl_gate_table_of(vl_expression_table_get("01&2?", 2, 0, 0)), large);
}

TEST_F(GateTables, OutputActionsByResult)
{
    void **buf = vl_expression_table_get("0.", 1, 0, 0);
    void **first = buf - eval_act_entry_index(buf, 64);
    // input z (group 2 << 2): result x; output 0 needs the x fan-out action
    EXPECT_EQ(first[(2u << 2) | 0], action_address(ACT_qvpVlFanoutX));
    EXPECT_EQ(first[(2u << 2) | 3], action_address(ACT_qvpNullACTION));
    EXPECT_EQ(first[(1u << 2) | 2], action_address(ACT_qvpVlFanout1));
    // With the third argument set, the entries hold the plain value actions instead of the fan-out
    // ones.
    void **d = vl_expression_table_get("0~", 1, 1, 0);
    first = d - eval_act_entry_index(d, 64);
    EXPECT_EQ(first[(0u << 2) | 0], action_address(ACT_qvpVl1));
    EXPECT_EQ(first[(3u << 2) | 1], action_address(ACT_qvpVlX));
    // The constant z ignores its input, but the index still has room for one; entries 0 and 2 are
    // input 0 with output 0 and z.
    void **c = vl_expression_table_get("Z", 1, 0, 1);
    first = c - eval_act_entry_index(c, 64);
    EXPECT_EQ(first[0], action_address(ACT_qvpVlDriveZ));
    EXPECT_EQ(first[2], action_address(ACT_qvpNullACTION));
}

TEST_F(GateTables, TablesAgreeWithTheGateRoutines)
{
    const unsigned kinds[] = {VL_GK_AND, VL_GK_NAND, VL_GK_NOR, VL_GK_OR, VL_GK_XOR, VL_GK_XNOR};
    const vl_strength value_byte[4] = {VL_STRENGTH_ST0, VL_STRENGTH_ST1, VL_STRENGTH_HIZ, VL_STRENGTH_STX};
    vl_strength drive[4];
    vl_drive_bytes(VL_STRONG, VL_STRONG, drive);
    for (unsigned kind : kinds)
        for (unsigned n = 2; n <= 5; n++) {
            void **state = vl_expression_table_get(vl_gate_kind_expression(kind), n, 0, 0);
            uint32_t size = vl_gate_table_of(state)->size;
            uint8_t pinned[5];
            // Reads the inputs back from the start entry, so those from n up keep the values the
            // table pinned them at.
            for (unsigned k = 0; k < 5; k++)
                pinned[k] = (uint8_t)((eval_act_entry_index(state, size) >> (2 + 2 * k)) & 3u);
            // Each input takes two bits of i, so all 4 to the power n combinations are tried. With
            // n = 2, i = 6 sets input 0 to z and input 1 to 1.
            for (unsigned i = 0; i < (1u << (2 * n)); i++) {
                uint8_t in[5];
                vl_strength bytes[5];
                memcpy(in, pinned, 5);
                for (unsigned k = 0; k < n; k++) {
                    in[k] = (uint8_t)((i >> (2 * k)) & 3u);
                    bytes[k] = value_byte[in[k]];
                }
                // The routine sees only the n real inputs while the table is indexed by five, so
                // the two agree only if the pinned inputs are neutral.
                vl_strength want = vl_gate_body(kind)(bytes, n, drive);
                ASSERT_EQ(table_result(state, size, in, 5), vl_value_of(want)) << kind << " n " << n << " i " << i;
            }
        }
    for (unsigned kind : {(unsigned)VL_GK_BUF, (unsigned)VL_GK_NOT}) {
        void **state = vl_expression_table_get(vl_gate_kind_expression(kind), 1, 0, 0);
        for (uint8_t v = 0; v < 4; v++)
            EXPECT_EQ(table_result(state, 64, &v, 1), vl_value_of(vl_gate_body(kind)(&value_byte[v], 1, drive)));
    }
}

TEST_F(GateTables, DefaultTableAndRestart)
{
    void **t = vl_default_gate_table();
    EXPECT_STREQ(vl_gate_table_of(t)->name, "VlGateTable");
    EXPECT_EQ(t[0], action_address(ACT_qvpVlAnd));
    EXPECT_EQ(t[28], action_address(ACT_qvpVlNot));
    EXPECT_EQ(t[24], action_address(ACT_qvpVlMIPD));
    EXPECT_EQ(t[29], action_address(ACT_qvpNullACTION));
    EXPECT_EQ(t[31], action_address(ACT_qvpNullACTION));
    EXPECT_EQ(vl_default_gate_table(), t);
    void **before = vl_expression_table_get("01&", 2, 0, 0);
    // The default table is not counted here; only the expression table is.
    EXPECT_EQ(vl_gate_table_stats.tables_built, 1u);
    // the kernel forgets its tables: ours are built again
    reset_eval_act_tables();
    // Only the kernel's tables were reset, not the gate code's own state, so this request must
    // notice that its earlier table is gone.
    void **after = vl_expression_table_get("01&", 2, 0, 0);
    EXPECT_EQ(vl_gate_table_stats.tables_built, 2u);
    EXPECT_NE(vl_gate_table_of(after), nullptr);
    EXPECT_NE(after, before);
    EXPECT_STREQ(vl_gate_table_of(vl_default_gate_table())->name, "VlGateTable");
}

TEST(GateEval, EdgeCases)
{
    vl_strength d[4];
    vl_drive_bytes(VL_STRONG, VL_STRONG, d);
    const vl_strength S0 = VL_STRENGTH_ST0, S1 = VL_STRENGTH_ST1, SX = VL_STRENGTH_STX, HZ = VL_STRENGTH_HIZ;
    vl_strength in3a[3] = {S1, S1, SX}, in3b[3] = {S0, SX, SX};
    EXPECT_EQ(vl_gate_nand(in3a, 3, d), SX);
    // A single 0 decides a nand whatever the x inputs are, while above the x decides because the
    // other inputs are 1.
    EXPECT_EQ(vl_gate_nand(in3b, 3, d), S1);
    vl_strength bx[2] = {S1, SX}, bz[2] = {S1, HZ};
    // With an unknown control the output may be 1 or undriven, which is shown as H; a z control
    // counts as unknown too.
    EXPECT_STREQ(vl_strength_to_string(vl_gate_bufif1(bx, 2, d)), "StH");
    EXPECT_STREQ(vl_strength_to_string(vl_gate_bufif1(bz, 2, d)), "StH");
    vl_strength n1[2] = {S1, S1}, n2[2] = {VL_STRENGTH_PU0, S1};
    // The resistive switch weakens what it passes: strong becomes pull here, and pull becomes weak
    // below.
    EXPECT_EQ(vl_gate_rnmos(n1, 2, d), VL_STRENGTH_PU1);
    EXPECT_STREQ(vl_strength_to_string(vl_gate_rnmos(n2, 2, d)), "We0");
    EXPECT_EQ(vl_switch_pass(VL_GK_RTRAN, 0xFD, vl_switch_control(VL_GK_RTRAN, VL_V0)), VL_STRENGTH_PU1);
    vl_strength c[3] = {S1, S0, S0};   // n-control 0, p-control 0: conducts
    EXPECT_EQ(vl_gate_cmos(c, 3, d), S1);
    EXPECT_EQ(vl_switch_control(VL_GK_TRANIF1, VL_V0), (unsigned)VL_V0);
    EXPECT_EQ(vl_switch_pass(VL_GK_TRANIF1, S1, VL_V0), HZ);
    // The control is turned into a conducting state, so 0 on a tranif0 gives 1 while 0 on a
    // tranif1 stays 0 and passes only z.
    EXPECT_EQ(vl_switch_control(VL_GK_TRANIF0, VL_V0), (unsigned)VL_V1);
    vl_drive_bytes(VL_PULL, VL_PULL, d);
    EXPECT_EQ(vl_gate_pullup(nullptr, 0, d), VL_STRENGTH_PU1);
    // This kind has no gate routine, so a caller must test the pointer before calling through it.
    EXPECT_EQ(vl_gate_body(VL_GK_TRAN), nullptr);
}

}  // namespace

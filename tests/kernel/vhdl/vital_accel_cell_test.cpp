// Accelerated VITAL cells built in-process through their set-up built-ins
// on kit signals: the choice of the evaluation form and its limits, the
// order of the function list, the operations' and expressions' edge cases,
// the set-up's checks of positions and operation indexes, the evaluation
// cache's sizes, growth and keys, and path selection by input age.
#include "../core/core_fixture.h"

#include <malloc.h>

#include <algorithm>
#include <random>

#include "design_kit.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/signals.h"
#include "kernel/vhdl/vital_accel.h"
#include "kernel/vhdl/vital_accel_cell.h"
#include "kernel/vhdl/vital_common.h"
#include "kernel/vhdl/vital_table_compile.h"
#include "kernel/vhdl/vital_timing.h"
#include "kernel/vhdl/vital_glitch.h"
#include "kernel/core/process.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/triggers.h"
#include "kernel/core/wheel_state.h"
#include "kernel/verilog/vl_truth_tables.h"
#include "kernel/util/kernel_alloc.h"
#include "shared/base/pools.h"

extern "C" {
void initVitalProcess(void *, void *, vital_cell_kind **slot, int32_t output_slots, int32_t input_slots,
                      int32_t previous_slots, int32_t kept, int32_t value_slots, int32_t output_count,
                      int32_t function_count, int32_t check_count, int32_t checks_flag, int32_t superopt);
void initVitalDone(void);
void initVitalFunction(int32_t op, int32_t map_flag, int32_t outputs, int32_t inputs, ...);
void initVitalAssignment(int32_t n, ...);
void initVitalMixedAssignment(int32_t n, const void *table, ...);
void initVitalStateNode(int32_t position);
void init_vital_sig(int32_t position, signal_rec *s, int32_t passive);
void init_vital_vector_sig(const type_desc *td, signal_rec **signals, int32_t passive, ...);
void init_vital_vector_node(const type_desc *td, const uint8_t *values, ...);
void initVitalPathDelay(int32_t form, signal_rec *out, uint32_t initial, const type_desc *name_td, const char *name,
                        int32_t position, int32_t glitch_mode, int32_t x_on, int32_t msg_on, int32_t severity,
                        int32_t path_count, uint32_t, uint32_t, ...);
void initVitalConstantPath(signal_rec *input, int32_t condition);
void initVitalEventPath(signal_rec *input, signal_rec *event);
void initVitalEdgePath(signal_rec *input, int32_t factor, const uint8_t *edge_table, signal_rec *edge);
void initVitalComparePath(signal_rec *input, uint32_t value, signal_rec *compare);
void initVitalPeriodPulseCheck(int32_t result, signal_rec *test, const type_desc *tn_td, const char *tn,
                               int64_t delay, int64_t period, int64_t pulse_low, int64_t pulse_high,
                               const uint8_t *condition, int32_t constant, const type_desc *h_td, const char *h,
                               int32_t x_on, int32_t msg_on, int32_t severity);
void initVitalSetupHoldCheck(int32_t result, signal_rec *test, const type_desc *tn_td, const char *tn,
                             int64_t test_delay, signal_rec *ref, const type_desc *rn_td, const char *rn,
                             int64_t ref_delay, int64_t setup_high, int64_t setup_low, int64_t hold_low,
                             int64_t hold_high, const uint8_t *condition, int32_t constant, int32_t edge,
                             const type_desc *h_td, const char *h, int32_t x_on, int32_t msg_on, int32_t severity);
void initVitalTable(int32_t state_table, int32_t outputs, int32_t inputs, int32_t states, const type_desc *td,
                    const uint8_t *bytes, ...);
}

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

class VitalAccelCell : public CoreTest {
protected:
    const type_desc *SL = kit_std_logic_type();
    type_desc name_td{};
    void SetUp() override
    {
        CoreTest::SetUp();
        kit_reset();
        vital_transport_reset(1);
        vital_accel_bind();
        vital_switches_default();
        init_array_desc(&name_td, 0, 1, 1, 1, &vital_std_ulogic_td);
    }
    void TearDown() override
    {
        kit_reset();
        vital_transport_reset(1);
        vital_hooks_reset();
        vital_mt_hooks_reset();
        CoreTest::TearDown();
    }
    signal_rec *sig(uint8_t v) { return kit_byte_signal(SL, FLAG_IGNORE_ACTIVITY, v); }
    void at(int64_t t, driver_rec *d, uint8_t v)
    {
        stim *s = (stim *)core_nofree_alloc(sizeof(stim));
        *s = {d, v};
        kit_at(t, drive_step, s);
    }
    // The zero-delay output z of the cell at buffer position 0.
    void output(signal_rec *z) { initVitalPathDelay(0, z, VL_U, &name_td, "z", 0, 0, 1, 1, 1, 0, 0u, 0u, (int64_t)0, 0); }
};

// An AND of n inputs, one output: the form by inputs, state nodes and the
// super-optimisation flag; the outputs follow the AND fold in every form.
TEST_F(VitalAccelCell, FormByInputsAndStateNodes)
{
    struct {
        int inputs, state_node, superopt;
        uint8_t form;
        uint32_t table_bytes;
    } rows[] = {
        {6, 0, 1, VITAL_FORM_TAB1, 4096}, {7, 0, 1, VITAL_FORM_CODE, 0}, {7, 1, 1, VITAL_FORM_CACHE, 0},
        {6, 0, 0, VITAL_FORM_CODE, 0},    {1, 0, 1, VITAL_FORM_TAB1, 4},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.inputs * 100 + r.state_node * 10 + r.superopt);
        TearDown();
        SetUp();
        signal_rec *in[7];
        driver_rec *d[7];
        for (int i = 0; i < r.inputs; i++) {
            in[i] = sig(VL_1);
            d[i] = kit_driver(in[i]);
        }
        signal_rec *z = sig(VL_U);
        vital_cell_kind *slot = nullptr;
        // Slots: z 0, the inputs 1..n, a state slot after them.
        initVitalProcess(nullptr, nullptr, &slot, 1, r.inputs, 0, 0, 2 + r.inputs, 1, 1, 0, 1, r.superopt);
        if (r.inputs == 7)
            initVitalFunction(1, 0, 1, 7, 1, 2, 3, 4, 5, 6, 7, 0);
        else if (r.inputs == 6)
            initVitalFunction(1, 0, 1, 6, 1, 2, 3, 4, 5, 6, 0);
        else
            initVitalFunction(1, 0, 1, 1, 1, 0);
        for (int i = 0; i < r.inputs; i++)
            init_vital_sig(1 + i, in[i], 0);
        if (r.state_node)
            initVitalStateNode(1 + r.inputs);
        output(z);
        initVitalDone();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->form, r.form);
        if (r.table_bytes) {
            ASSERT_NE(slot->table, nullptr);
            EXPECT_EQ(slot->table[(1u << (2 * r.inputs)) - 1], VL_1);   // every input '1'
        }
        std::vector<kit_event> *ev = kit_watch(z);
        at(10, d[0], VL_0);
        at(20, d[0], VL_X);
        at(30, d[r.inputs - 1], VL_0);
        at(40, d[0], VL_1);
        kit_finish();
        ASSERT_EQ(kit_run_until(50), 0u) << take_messages();
        std::vector<std::pair<int64_t, std::string>> want = {{0, "1"}, {10, "0"}, {20, "X"}, {30, "0"}};
        if (r.inputs == 1)
            want = {{0, "1"}, {10, "0"}, {20, "X"}, {30, "0"}, {40, "1"}};
        EXPECT_EQ(kit_times(*ev), want);
        EXPECT_EQ(take_messages(), "");
    }
}

// Operations 28 (buffer keeping Z) and 42 (vector to X01Z) and a state
// table without state columns turn the super-optimisation off: the cell
// stays byte code where operation 25 gives the table form and a state
// table with a state column the cache form. The outputs are the same.
TEST_F(VitalAccelCell, FunctionsThatTurnSuperOptimisationOff)
{
    // z := the state table over a ('/' gives '1', '\' '0'), or with a
    // state column (present z) keeping it otherwise.
    const char *plain_rows[] = {"/1", "\\0"};
    const char *state_rows[] = {"/-1", "\\-0", "--S"};
    std::vector<uint8_t> plain_bytes, state_bytes;
    for (const char *r : plain_rows)
        for (const char *c = r; *c; c++)
            plain_bytes.push_back((uint8_t)(strchr(vital_symbol_letters, *c) - vital_symbol_letters));
    for (const char *r : state_rows)
        for (const char *c = r; *c; c++)
            state_bytes.push_back((uint8_t)(strchr(vital_symbol_letters, *c) - vital_symbol_letters));
    type_desc plain_row{}, plain_td{}, state_row{}, state_td{};
    init_array_desc(&plain_row, 0, 0, 1, 1, &vital_std_ulogic_td);
    init_array_desc(&plain_td, 0, 0, 1, 1, &plain_row);
    init_array_desc(&state_row, 0, 0, 2, 1, &vital_std_ulogic_td);
    init_array_desc(&state_td, 0, 0, 2, 1, &state_row);
    struct {
        const char *what;
        int kind;   // 0 operation 25, 1 operation 28, 2 operation 42, 3 state table S = 0, 4 S = 1
        uint8_t form;
    } rows[] = {
        {"buffer", 0, VITAL_FORM_TAB1},      {"buffer keeping Z", 1, VITAL_FORM_CODE},
        {"vector to X01Z", 2, VITAL_FORM_CODE}, {"state table, no state column", 3, VITAL_FORM_CODE},
        {"state table, a state column", 4, VITAL_FORM_CACHE},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.what);
        TearDown();
        SetUp();
        signal_rec *a = sig(VL_0), *z = sig(VL_U);
        driver_rec *da = kit_driver(a);
        vital_cell_kind *slot = nullptr;
        // Slots: z 0, a 1; a state table's previous value 2.
        initVitalProcess(nullptr, nullptr, &slot, 1, 1, r.kind >= 3 ? 1 : 0, 0, 2, 1, 1, 0, 1, 1);
        if (r.kind == 0)
            initVitalFunction(25, 0, 1, 1, 1, 0);
        else if (r.kind == 1)
            initVitalFunction(28, 0, 1, 1, 1, 0);
        else if (r.kind == 2)
            initVitalFunction(42, 0, 1, 1, 1, 0);
        else if (r.kind == 3)
            initVitalTable(1, 1, 1, 0, &plain_td, plain_bytes.data(), 1, 0);
        else
            initVitalTable(1, 1, 1, 1, &state_td, state_bytes.data(), 1, 0);
        init_vital_sig(1, a, 0);
        output(z);
        initVitalDone();
        EXPECT_EQ(take_messages(), "");
        EXPECT_EQ(slot->form, r.form);
        std::vector<kit_event> *ev = kit_watch(z);
        at(10, da, VL_1);
        at(20, da, VL_0);
        kit_finish();
        ASSERT_EQ(kit_run_until(30), 0u);
        std::vector<std::pair<int64_t, std::string>> got = kit_times(*ev), want = {{10, "1"}, {20, "0"}};
        // The state tables start from no match ('X' at 0), the buffers
        // from a's '0'.
        got.erase(std::remove_if(got.begin(), got.end(), [](auto &e) { return e.first == 0; }), got.end());
        EXPECT_EQ(got, want);
    }
}

// A result map over an AND of two: the identity map registers the plain
// operation; a map swapping '0' and '1' makes it a NAND, in byte code and
// in the table made from the function list.
TEST_F(VitalAccelCell, ResultMapsReplaceTheOutputs)
{
    static const uint8_t identity[4] = {VL_U, VL_X, VL_0, VL_1}, swapped[4] = {VL_U, VL_X, VL_1, VL_0};
    type_desc map_td{};
    init_array_desc(&map_td, 0, 0, 3, 1, &vital_std_ulogic_td);
    struct {
        const char *what;
        const uint8_t *map;
        int superopt;
        std::vector<std::pair<int64_t, std::string>> expected;
    } rows[] = {
        {"identity, byte code", identity, 0, {{0, "0"}, {10, "1"}, {20, "X"}, {30, "0"}}},
        {"identity, table", identity, 1, {{0, "0"}, {10, "1"}, {20, "X"}, {30, "0"}}},
        {"swapped, byte code", swapped, 0, {{0, "1"}, {10, "0"}, {20, "X"}, {30, "1"}}},
        {"swapped, table", swapped, 1, {{0, "1"}, {10, "0"}, {20, "X"}, {30, "1"}}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.what);
        TearDown();
        SetUp();
        signal_rec *a = sig(VL_1), *b = sig(VL_0), *z = sig(VL_U);
        driver_rec *db = kit_driver(b);
        vital_cell_kind *slot = nullptr;
        initVitalProcess(nullptr, nullptr, &slot, 1, 2, 0, 0, 3, 1, 1, 0, 1, r.superopt);
        initVitalFunction(7, 1, 1, 2, 1, 2, 0, &map_td, r.map);
        init_vital_sig(1, a, 0);
        init_vital_sig(2, b, 0);
        output(z);
        initVitalDone();
        EXPECT_EQ(slot->form, r.superopt ? VITAL_FORM_TAB1 : VITAL_FORM_CODE);
        if (r.map == identity)
            EXPECT_EQ(slot->functions[0].run, vital_operations[7]);
        else
            EXPECT_NE(slot->functions[0].run, vital_operations[7]);
        std::vector<kit_event> *ev = kit_watch(z);
        at(10, db, VL_1);
        at(20, db, VL_W);
        at(30, db, VL_L);
        kit_finish();
        ASSERT_EQ(kit_run_until(40), 0u);
        EXPECT_EQ(kit_times(*ev), r.expected);
    }
}

// A second instance of a cell kind takes the first's form and function
// list, whatever its own super-optimisation flag.
TEST_F(VitalAccelCell, SecondInstanceTakesTheFirstsForm)
{
    vital_cell_kind *slot = nullptr;
    signal_rec *a = sig(VL_0), *b = sig(VL_1), *z1 = sig(VL_U), *z2 = sig(VL_U);
    for (int k = 0; k < 2; k++) {
        initVitalProcess(nullptr, nullptr, &slot, 1, 2, 0, 0, 3, 1, 1, 0, 1, k == 0);
        initVitalFunction(8, 0, 1, 2, 1, 2, 0);   // OR of two
        init_vital_sig(1, a, 0);
        init_vital_sig(2, b, 0);
        output(k ? z2 : z1);
        initVitalDone();
    }
    EXPECT_EQ(slot->form, VITAL_FORM_TAB1);
    std::vector<kit_event> *e1 = kit_watch(z1), *e2 = kit_watch(z2);
    driver_rec *db = kit_driver(b);
    at(5, db, VL_0);
    kit_finish();
    ASSERT_EQ(kit_run_until(10), 0u);
    EXPECT_EQ(kit_times(*e1), (std::vector<std::pair<int64_t, std::string>>{{0, "1"}, {5, "0"}}));
    EXPECT_EQ(*e1, *e2);
}

// Functions registered first, second and third run third, second, first:
// copies 1->2, 2->3, 3->0 make the output follow the input three runs late.
TEST_F(VitalAccelCell, FunctionsRunInReverseOrder)
{
    vital_cell_kind *slot = nullptr;
    signal_rec *a = sig(VL_0), *z = sig(VL_U);
    initVitalProcess(nullptr, nullptr, &slot, 1, 1, 0, 0, 4, 1, 3, 0, 1, 0);
    initVitalAssignment(1, 1, 2);
    initVitalAssignment(1, 2, 3);
    initVitalAssignment(1, 3, 0);
    init_vital_sig(1, a, 0);
    output(z);
    initVitalDone();
    std::vector<kit_event> *ev = kit_watch(z);
    driver_rec *da = kit_driver(a);
    // The run at time 0 and the runs at 10 and 20 shift '0' along; the run
    // at 20 brings it to the output, the run at 30 the '1' of 10.
    at(10, da, VL_1);
    at(20, da, VL_0);
    at(30, da, VL_1);
    kit_finish();
    ASSERT_EQ(kit_run_until(40), 0u);
    EXPECT_EQ(kit_times(*ev), (std::vector<std::pair<int64_t, std::string>>{{20, "0"}, {30, "1"}}));
}

// Operations over a buffer, rows (operation, inputs, expected output).
TEST_F(VitalAccelCell, OperationEdgeCases)
{
    struct {
        const char *what;
        int op;
        std::string inputs;   // value letters, in operand order
        char expected;
    } rows[] = {
        {"AND of an empty list", 1, "", '1'},
        {"OR of an empty list", 2, "", '0'},
        {"XOR of an empty list", 3, "", '0'},
        {"resolution of an empty list", 44, "", 'Z'},
        {"resolution of one input with Z", 44, "L", 'L'},
        {"NAND of three: the inner step is AND", 16, "111", '0'},
        {"NOR of four", 23, "0000", '1'},
        {"mux2, select X, both data '1'", 33, "11X", '1'},
        {"mux2, select X, data 0 and 1", 33, "01X", 'X'},
        {"mux2, select H passes data1", 33, "10H", '1'},
        {"active-low tristate, enable L, data H", 26, "HL", '1'},
        {"active-low tristate, enable L, data Z", 26, "ZL", 'X'},
        {"active-low tristate, enable 1", 26, "01", 'Z'},
        {"active-high inverter, enable 1", 31, "01", '1'},
        {"buffer keeping Z keeps Z", 28, "Z", 'Z'},
        {"buffer keeping Z turns W into X", 28, "W", 'X'},
        {"buffer through To_UX01", 25, "H", '1'},
        {"mux4 selects data1 at 01", 34, "001001", '1'},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.what);
        uint8_t values[32] = {};
        vital_cell_rec cell{};
        cell.args.values = values;
        int n = (int)r.inputs.size();
        alignas(4) uint8_t block[64] = {};
        vital_operands *o = (vital_operands *)block;
        o->count = n;
        for (int i = 0; i < n; i++) {
            o->pos[i] = (uint8_t)(1 + i);
            values[1 + i] = (uint8_t)(strchr(vital_value_letters, r.inputs[i]) - vital_value_letters);
        }
        o->pos[n] = 0;
        values[0] = VL_D;
        vital_operations[r.op](o, &cell);
        EXPECT_EQ(vital_value_letters[values[0]], r.expected);
    }
    // The 2-to-4 decoder: outputs for addresses 3, 2, 1, 0.
    uint8_t values[8] = {0, 0, 0, 0, VL_1, VL_0, VL_1, 0};   // a1 a0 enable at 4, 5, 6
    vital_cell_rec cell{};
    cell.args.values = values;
    alignas(4) uint8_t block[16] = {};
    vital_operands *o = (vital_operands *)block;
    const uint8_t pos[7] = {4, 5, 6, 0, 1, 2, 3};
    memcpy(o->pos, pos, 7);
    vital_operations[38](o, &cell);
    EXPECT_EQ(std::string(1, vital_value_letters[values[0]]) + vital_value_letters[values[1]] +
                  vital_value_letters[values[2]] + vital_value_letters[values[3]],
              "0100");
    // The empty entries write their complaint each time they run and leave
    // the buffer alone.
    for (int op : {0, 32, 36, 40}) {
        SCOPED_TRACE(op);
        memset(values, VL_1, sizeof values);
        testing::internal::CaptureStderr();
        vital_operations[op](o, &cell);
        vital_operations[op](o, &cell);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Unexpected Vital Eval Function\nUnexpected Vital Eval Function\n");
        EXPECT_EQ(values[0], VL_1);
    }
}

TEST_F(VitalAccelCell, ExpressionsAndTheirBoundedStack)
{
    uint8_t values[8] = {VL_1, VL_H, VL_0, 0, 0, 0, 0, 0};
    const uint8_t is_one_0[] = {0, 0, 1, 3, 8, 22};    // slot 0 = '1'
    const uint8_t is_one_1[] = {0, 1, 1, 3, 8, 22};    // slot 1 ('H') = '1'
    EXPECT_EQ(vital_eval_expr(is_one_0, values, nullptr, 0), 1);
    EXPECT_EQ(vital_eval_expr(is_one_1, values, nullptr, 0), 0);
    // Operation 21 with n = 2 (s0): s1 to the first position, s2 to the
    // second.
    const uint8_t store2[] = {1, 7, 1, 5, 1, 2, 21, 3, 4};
    EXPECT_EQ(vital_eval_expr(store2, values, nullptr, 0), 1);
    EXPECT_EQ(values[3], 5);
    EXPECT_EQ(values[4], 7);
    // and of '1' and '0', then not.
    const uint8_t nand[] = {0, 0, 0, 2, 2, 7, 22};
    EXPECT_EQ(vital_eval_expr(nand, values, nullptr, 0), VL_1);
    // A constant table look-up, 9 x 9.
    uint8_t table[81] = {};
    table[3 * 9 + 2] = 42;
    const uint8_t *tables[1] = {table};
    const uint8_t lookup[] = {1, 3, 1, 2, 1, 0, 18, 22};
    EXPECT_EQ(vital_eval_expr(lookup, values, tables, 1), 42);
    const uint8_t no_table[] = {1, 3, 1, 2, 1, 1, 18, 22};
    EXPECT_EQ(vital_eval_expr(no_table, values, tables, 1), 0);
    // Underflow, overflow and an unknown operation end with 0.
    const uint8_t under[] = {1, 3, 2, 22};
    EXPECT_EQ(vital_eval_expr(under, values, nullptr, 0), 0);
    std::vector<uint8_t> over;
    for (int i = 0; i < 200; i++) {
        over.push_back(1);
        over.push_back(1);
    }
    over.push_back(22);
    EXPECT_EQ(vital_eval_expr(over.data(), values, nullptr, 0), 0);
    const uint8_t unknown[] = {1, 3, 99};
    EXPECT_EQ(vital_eval_expr(unknown, values, nullptr, 0), 0);
}

// Positions beyond the value buffer and operation indexes above 44 are
// Fatal reports at set-up, naming the built-in; nothing is written.
TEST_F(VitalAccelCell, SetUpRefusesPositionsAndOperationsOutOfRange)
{
    vital_cell_kind *slot = nullptr;
    signal_rec *a = sig(VL_0);
    initVitalProcess(nullptr, nullptr, &slot, 1, 1, 0, 0, 2, 1, 3, 0, 1, 0);
    initVitalFunction(45, 0, 1, 1, 1, 0);
    initVitalFunction(25, 0, 1, 1, 1, 200);
    init_vital_sig(2, a, 0);
    std::string m = take_messages();
    EXPECT_NE(m.find("** Fatal: initVitalFunction: operation 45 is not one of the 45\n"), std::string::npos) << m;
    EXPECT_NE(m.find("** Fatal: initVitalFunction: buffer position 200 is outside the cell's 2 value slots\n"),
              std::string::npos)
        << m;
    EXPECT_NE(m.find("** Fatal: init_vital_sig: buffer position 2 is outside the cell's 2 value slots\n"),
              std::string::npos)
        << m;
    EXPECT_EQ(slot->functions[2].run, nullptr);
    EXPECT_EQ(slot->functions[1].run, nullptr);
}

// The cache: the first size from the inputs, growth at the 254th
// collision with the entries kept, the largest size never replaced.
TEST(VitalAccelCache, SizesGrowthAndKeys)
{
    vital_transport_reset(1);
    const uint8_t states[1] = {5};
    struct {
        int inputs;
        uint32_t size;
    } sizes[] = {{2, 127}, {8, 127}, {9, 509}, {10, 509}, {11, 2039}, {13, 8191}, {15, 32749}, {20, 32749}};
    for (auto &s : sizes)
        EXPECT_EQ(vital_cache_create(1, s.inputs, states, 1)->size, s.size) << s.inputs;

    vital_cache_rec *c = vital_cache_create(1, 2, states, 1);
    vital_cell_kind kind{};
    kind.cache = c;
    uint8_t values[8] = {};
    vital_cell_rec cell{};
    cell.kind = &kind;
    cell.args.values = values;
    static int runs;
    runs = 0;
    auto fn = [](vital_cell_rec *x) {
        runs++;
        x->args.values[0] = (uint8_t)(x->args.class_low & 7);   // an output from the key
    };
    // Keys that all hash to one slot of 127 entries: B = 127 k (A = 0).
    for (uint32_t k = 1; k <= 254; k++) {
        cell.args.class_high = 0;
        cell.args.class_low = 127 * k;
        vital_cache_evaluate(&cell, fn);
    }
    EXPECT_EQ(c->size, 127u);   // 253 collisions
    cell.args.class_high = 0;
    cell.args.class_low = 127 * 255;
    vital_cache_evaluate(&cell, fn);
    EXPECT_EQ(c->size, 509u);   // the 254th
    EXPECT_EQ(c->pressure, 254u);
    // The entry of the last key before the growth is kept: a hit.
    int before = runs;
    cell.args.class_high = 0;
    cell.args.class_low = 127 * 254;
    vital_cache_evaluate(&cell, fn);
    EXPECT_EQ(runs, before);
    EXPECT_EQ(values[0], (127 * 254) & 7);
    EXPECT_EQ(c->pressure, 253u);

    // Two instances in different states with the same inputs: different
    // entries; a hit then a miss restores the state node from the key.
    vital_cache_rec *c2 = vital_cache_create(1, 2, states, 1);
    kind.cache = c2;
    cell.state_current = 0;
    values[5] = 0;
    cell.args.class_high = 0;
    cell.args.class_low = 1u << 2;   // input bits 0, the state node's low bit set: code 1 ('X')
    auto copy_state = [](vital_cell_rec *x) { x->args.values[0] = x->args.values[5]; };
    vital_cache_evaluate(&cell, copy_state);
    EXPECT_EQ(values[0], VL_X);
    EXPECT_EQ(c2->misses, 1u);
    // A second instance, the same inputs, its state node '0' (high bit).
    uint8_t values2[8] = {};
    vital_cell_rec cell2{};
    cell2.kind = &kind;
    cell2.args.values = values2;
    cell2.args.class_high = 1u << 2;
    cell2.args.class_low = 0;
    vital_cache_evaluate(&cell2, copy_state);
    EXPECT_EQ(values2[0], VL_0);
    EXPECT_EQ(c2->misses, 2u);
    // The first instance's entry is still there: a hit, its output from
    // the entry.
    values[0] = VL_U;
    cell.args.class_high = 0;
    cell.args.class_low = 1u << 2;
    vital_cache_evaluate(&cell, copy_state);
    EXPECT_EQ(values[0], VL_X);
    EXPECT_EQ(c2->misses, 2u);
    EXPECT_EQ(c2->hits, 1u);
    // After a hit the buffer's state node is not current (made 'Z' here):
    // the next miss, state '1', takes the state node from the key.
    values[5] = VL_Z;
    cell.args.class_high = 1u << 2;
    cell.args.class_low = 1u << 2;
    vital_cache_evaluate(&cell, copy_state);
    EXPECT_EQ(values[0], VL_1);
    EXPECT_EQ(c2->misses, 3u);

    // The largest table is never replaced: collisions overwrite.
    vital_cache_rec *big = vital_cache_create(1, 20, states, 1);
    kind.cache = big;
    for (uint32_t k = 1; k <= 3 * 32749; k++) {
        cell.args.class_high = 0;
        cell.args.class_low = 32749 * (k % 7 + 1);
        vital_cache_evaluate(&cell, fn);
    }
    EXPECT_EQ(big->size, 32749u);
    vital_transport_reset(1);
}

// Event, edge and compare paths: the path (5 ns) applies while its
// condition holds, else the default (9 ns). z := a.
TEST_F(VitalAccelCell, EventEdgeAndComparePaths)
{
    static uint8_t rising[81];
    rising[VL_0 * 9 + VL_1] = 1;
    struct {
        const char *what;
        int kind;   // 0 event, 1 edge, 2 compare
        std::vector<std::pair<int64_t, std::string>> expected;
    } rows[] = {
        // c has an event at 10 with a's rise: 15; a's fall at 20 finds
        // the condition used up: 29; c's event at 22 serves the rise at
        // 30: 35.
        {"event path", 0, {{15, "1"}, {29, "0"}, {35, "1"}}},
        // c rises 0 to 1 at 10 (the edge holds until c's next event, at
        // 22): 15 and 25; the rise at 30 after c's fall: 39.
        {"edge path", 1, {{15, "1"}, {25, "0"}, {39, "1"}}},
        // c = '1' from 10 to 22: 15 and 25; then 39.
        {"compare path", 2, {{15, "1"}, {25, "0"}, {39, "1"}}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.what);
        TearDown();
        SetUp();
        signal_rec *a = sig(VL_0), *c = sig(VL_0), *z = sig(VL_0);
        driver_rec *da = kit_driver(a), *dc = kit_driver(c);
        vital_cell_kind *slot = nullptr;
        initVitalProcess(nullptr, nullptr, &slot, 1, 1, 0, 0, 2, 1, 1, 0, 1, 0);
        initVitalFunction(25, 0, 1, 1, 1, 0);
        init_vital_sig(1, a, 0);
        initVitalPathDelay(0, z, VL_0, &name_td, "z", 0, 0, 1, 1, 1, 1, 0u, 0u, (int64_t)9, 0, (int64_t)5, 0);
        if (r.kind == 0)
            initVitalEventPath(a, c);
        else if (r.kind == 1)
            initVitalEdgePath(a, 9, rising, c);
        else
            initVitalComparePath(a, VL_1, c);
        initVitalDone();
        std::vector<kit_event> *ev = kit_watch(z);
        at(10, dc, VL_1);
        at(10, da, VL_1);
        at(20, da, VL_0);
        at(22, dc, VL_0);
        at(30, da, VL_1);
        kit_finish();
        ASSERT_EQ(kit_run_until(50), 0u);
        EXPECT_EQ(kit_times(*ev), r.expected);
    }
}

// Restarts return the cache tables: the pool's use after a restart and the
// same creations is what it was the first time.
TEST(VitalAccelCache, RestartsKeepThePoolFlat)
{
    const uint8_t states[1] = {5};
    int32_t used[3];
    for (int k = 0; k < 3; k++) {
        vital_transport_reset(1);
        EXPECT_EQ(vital_cache_pool_bytes(), 0);
        for (int i = 0; i < 3; i++)
            vital_cache_create(1, 20, states, 1);   // 32749 entries each
        used[k] = vital_cache_pool_bytes();
    }
    EXPECT_GE(used[0], 3 * 523984);
    EXPECT_EQ(used[1], used[0]);
    EXPECT_EQ(used[2], used[0]);
    vital_transport_reset(1);
}

// A path that changed 3 ns ago with a 5 ns delay schedules at 2 ns; one
// that changed 7 ns ago falls back to the default delay (9 ns), and so
// does one whose input never changed (a '1' from the start: input_at -1),
// its condition true or not.
TEST_F(VitalAccelCell, PathDelayByInputAge)
{
    struct {
        int64_t input_at;
        int64_t expected;
    } rows[] = {{7, 12}, {3, 19}, {-1, 19}};
    for (auto &r : rows) {
        TearDown();
        SetUp();
        signal_rec *a = sig(r.input_at < 0 ? VL_1 : VL_0), *en = sig(VL_0), *z = sig(VL_0);
        driver_rec *da = kit_driver(a), *de = kit_driver(en);
        vital_cell_kind *slot = nullptr;
        initVitalProcess(nullptr, nullptr, &slot, 1, 2, 0, 0, 3, 1, 1, 0, 1, 0);
        initVitalFunction(7, 0, 1, 2, 1, 2, 0);   // z := a and en
        init_vital_sig(1, a, 0);
        init_vital_sig(2, en, 0);
        initVitalPathDelay(0, z, VL_0, &name_td, "z", 0, 0, 1, 1, 1, 1, 0u, 0u, (int64_t)9, 0, (int64_t)5, 0);
        initVitalConstantPath(a, 1);
        initVitalDone();
        std::vector<kit_event> *ev = kit_watch(z);
        // a rises at input_at (its path's change time), en at 10.
        if (r.input_at >= 0)
            at(r.input_at, da, VL_1);
        at(10, de, VL_1);
        kit_finish();
        ASSERT_EQ(kit_run_until(40), 0u);
        EXPECT_EQ(kit_times(*ev), (std::vector<std::pair<int64_t, std::string>>{{r.expected, "1"}}))
            << r.input_at;
    }
}

// A flip-flop from a compiled state table (D CLK | Q | Q+): in byte code,
// and with its state nodes (the previous-value slots and Q) in the cache
// form; a second cell with the byte-identical table shares the compiled
// table.
TEST_F(VitalAccelCell, StateTableFlipFlopInEachForm)
{
    const char *rows[] = {"-X-X", "0/-0", "1/-1", "-\\-S", "-B-S"};
    std::vector<uint8_t> bytes;
    for (const char *r : rows)
        for (const char *c = r; *c; c++)
            bytes.push_back((uint8_t)(strchr(vital_symbol_letters, *c) - vital_symbol_letters));
    type_desc row{}, td{};
    init_array_desc(&row, 0, 0, 3, 1, &vital_std_ulogic_td);
    init_array_desc(&td, 0, 0, 4, 1, &row);
    struct {
        int superopt;
        uint8_t form;
    } forms[] = {{0, VITAL_FORM_CODE}, {1, VITAL_FORM_CACHE}};
    for (auto &f : forms) {
        SCOPED_TRACE(f.superopt);
        TearDown();
        SetUp();
        signal_rec *d = sig(VL_0), *clk = sig(VL_0), *q = sig(VL_U);
        driver_rec *dd = kit_driver(d), *dc = kit_driver(clk);
        vital_cell_kind *slot = nullptr;
        // Slots: q 0, d 1, clk 2; the previous values 3 and 4.
        initVitalProcess(nullptr, nullptr, &slot, 1, 2, 2, 0, 3, 1, 1, 0, 1, f.superopt);
        initVitalTable(1, 1, 2, 1, &td, bytes.data(), 1, 2, 0);
        init_vital_sig(1, d, 0);
        init_vital_sig(2, clk, 0);
        output(q);
        initVitalDone();
        EXPECT_EQ(slot->form, f.form);
        int32_t tables = vital_table_count();
        vital_cell_kind *other = nullptr;
        signal_rec *q2 = sig(VL_U);
        initVitalProcess(nullptr, nullptr, &other, 1, 2, 2, 0, 3, 1, 1, 0, 1, 0);
        initVitalTable(1, 1, 2, 1, &td, bytes.data(), 1, 2, 0);
        init_vital_sig(1, d, 0);
        init_vital_sig(2, clk, 0);
        output(q2);
        initVitalDone();
        EXPECT_EQ(vital_table_count(), tables);
        std::vector<kit_event> *ev = kit_watch(q), *ev2 = kit_watch(q2);
        at(5, dd, VL_1);
        at(10, dc, VL_1);   // q := 1
        at(12, dd, VL_0);
        at(15, dc, VL_0);
        at(20, dc, VL_H);   // '0' to H is a rising edge: q := 0
        at(25, dc, VL_X);   // rising from X: q := X ('-X-X' is the first row)
        at(30, dc, VL_0);
        at(35, dd, VL_1);
        at(40, dc, VL_1);
        kit_finish();
        ASSERT_EQ(kit_run_until(50), 0u) << take_messages();
        // At 0 the row "-B-S" keeps the present U through To_X01Z: X.
        std::vector<std::pair<int64_t, std::string>> want = {{0, "X"}, {10, "1"}, {20, "0"}, {25, "X"}, {40, "1"}};
        EXPECT_EQ(kit_times(*ev), want);
        EXPECT_EQ(*ev, *ev2);
        EXPECT_EQ(take_messages(), "");
    }
}

// The condition analysis: seven distinct variables give a table of 16384
// entries, an eighth none; thirty checks (16 with conditions, the most
// a table takes) are analysed, thirty-one not; -strictvital skips it; a
// condition comparing a variable as it is (not through To_X01 or a logic
// operation) gets no table.
TEST_F(VitalAccelCell, ConditionAnalysisLimits)
{
    struct {
        int checks, variables, strict;
        uint32_t entries;   // 0: no table
        int raw;
    } rows[] = {{2, 7, 0, 16384, 0}, {2, 8, 0, 0, 0}, {30, 1, 0, 4, 0}, {31, 1, 0, 0, 0}, {2, 7, 1, 0, 0},
                {2, 1, 0, 0, 1}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.checks * 100 + r.variables * 10 + r.strict);
        TearDown();
        SetUp();
        vital_accel_settings.strict = r.strict;
        signal_rec *clk = sig(VL_0), *z = sig(VL_U);
        // Slots: z 0, clk 1, the variables 2.., the checks' results after.
        int B = 2 + r.variables + r.checks;
        vital_cell_kind *slot = nullptr;
        initVitalProcess(nullptr, nullptr, &slot, 1, 1, 0, 0, B, 1, 1, r.checks, 1, 0);
        initVitalFunction(25, 0, 1, 1, 1, 0);
        init_vital_sig(1, clk, 0);
        // Each condition reads every variable: To_X01(v0 and v1 ... ) = '1'
        // (raw: without the To_X01 of a single variable).
        std::vector<uint8_t> *code = new std::vector<uint8_t>();
        for (int j = 0; j < r.variables; j++) {
            code->push_back(0);
            code->push_back((uint8_t)(2 + j));
            if (j)
                code->push_back(2);
        }
        if (!r.raw)
            code->push_back(19);
        code->insert(code->end(), {1, VL_1, 8, 22});
        int conditioned = r.checks < 16 ? r.checks : 16;
        for (int c = 0; c < r.checks; c++)
            initVitalPeriodPulseCheck(2 + r.variables + c, clk, &name_td, "c", 0, 10, 4, 4,
                                      c < conditioned ? code->data() : nullptr, 1, &name_td, "h", 1, 1, 2);
        output(z);
        initVitalDone();
        if (r.entries) {
            ASSERT_NE(slot->condition_table, nullptr);
            EXPECT_EQ(1u << (2 * slot->variable_count), r.entries);
            // Every variable '1': every check's bit set; one '0': none.
            uint32_t ones = 0;
            for (int j = 0; j < r.variables; j++)
                ones |= 3u << (2 * j);
            EXPECT_EQ(slot->condition_table[ones], (1u << conditioned) - 1);
            EXPECT_EQ(slot->condition_table[ones & ~3u], 0);
        } else {
            EXPECT_EQ(slot->condition_table, nullptr);
        }
        delete code;
        vital_accel_settings.strict = 0;
    }
}

// Random cells of two-input gates over four inputs and random stimulus
// (every value letter): the table form and the cache form (the same cell
// with a state node the functions never read) give exactly the byte
// code's output events.
TEST_F(VitalAccelCell, TableAndCacheFormsEqualByteCodeOnRandomCells)
{
    std::mt19937 rng(20261229);
    for (int trial = 0; trial < 20; trial++) {
        SCOPED_TRACE(trial);
        TearDown();
        SetUp();
        // Slots: z 0, inputs 1-4, internal nodes 5-7, a state node 8.
        int ops[4], a[4], b[4];
        for (int g = 0; g < 4; g++) {
            ops[g] = 7 + (int)(rng() % 6);   // and, or, xor, nand, nor, xnor of two
            a[g] = 1 + (int)(rng() % (4 + g));
            b[g] = 1 + (int)(rng() % (4 + g));
        }
        // Gate g writes slot 5 + g (the last one z, slot 0); it reads the
        // inputs (1-4) and earlier gates' slots (5 up to 4 + g).
        signal_rec *in[4];
        driver_rec *d[4];
        for (int i = 0; i < 4; i++) {
            in[i] = sig(VL_0);
            d[i] = kit_driver(in[i]);
        }
        signal_rec *z[3];
        vital_cell_kind *slots[3] = {};
        for (int form = 0; form < 3; form++) {
            z[form] = sig(VL_U);
            initVitalProcess(nullptr, nullptr, &slots[form], 1, 4, 0, 0, 9, 1, 4, 0, 1, form != 0);
            for (int g = 3; g >= 0; g--) {
                int out = g == 3 ? 0 : 5 + g;
                initVitalFunction(ops[g], 0, 1, 2, a[g], b[g], out);
            }
            for (int i = 0; i < 4; i++)
                init_vital_sig(1 + i, in[i], 0);
            if (form == 2)
                initVitalStateNode(8);
            output(z[form]);
            initVitalDone();
        }
        ASSERT_EQ(slots[0]->form, VITAL_FORM_CODE);
        ASSERT_EQ(slots[1]->form, VITAL_FORM_TAB1);
        ASSERT_EQ(slots[2]->form, VITAL_FORM_CACHE);
        std::vector<kit_event> *ev[3];
        for (int form = 0; form < 3; form++)
            ev[form] = kit_watch(z[form]);
        for (int t = 1; t <= 200; t++)
            at(t, d[rng() % 4], (uint8_t)(rng() % 9));
        kit_finish();
        ASSERT_EQ(kit_run_until(210), 0u);
        EXPECT_FALSE(ev[0]->empty());
        EXPECT_EQ(*ev[1], *ev[0]);
        EXPECT_EQ(*ev[2], *ev[0]);
    }
}

// A composite input registers each element at consecutive positions: an
// AND of a two-element signal's elements.
TEST_F(VitalAccelCell, CompositeInputTakesConsecutivePositions)
{
    signal_rec *e0 = sig(VL_1), *e1 = sig(VL_1), *z = sig(VL_U);
    driver_rec *d1 = kit_driver(e1);
    signal_rec *elements[2] = {e0, e1};
    signal_rec whole{};
    whole.type = const_cast<type_desc *>(kit_std_logic_vector(2));
    whole.elements = elements;
    vital_cell_kind *slot = nullptr;
    initVitalProcess(nullptr, nullptr, &slot, 1, 2, 0, 0, 3, 1, 1, 0, 1, 0);
    initVitalFunction(7, 0, 1, 2, 1, 2, 0);
    init_vital_sig(1, &whole, 0);
    output(z);
    initVitalDone();
    std::vector<kit_event> *ev = kit_watch(z);
    at(5, d1, VL_0);
    kit_finish();
    ASSERT_EQ(kit_run_until(10), 0u);
    EXPECT_EQ(kit_times(*ev), (std::vector<std::pair<int64_t, std::string>>{{0, "1"}, {5, "0"}}));
}

// A vector input registers each element that has a position (e1 has none
// and never wakes the cell), at the position given, not in element order;
// a vector node sets the slots that have a position. z := e2 and e0 and
// the node at slot 3 ('1').
TEST_F(VitalAccelCell, VectorSignalsAndNodesByPosition)
{
    signal_rec *e0 = sig(VL_1), *e1 = sig(VL_1), *e2 = sig(VL_1), *z = sig(VL_U);
    driver_rec *d0 = kit_driver(e0), *d1 = kit_driver(e1), *d2 = kit_driver(e2);
    signal_rec *elements[3] = {e0, e1, e2};
    static const uint8_t node_values[2] = {VL_1, VL_0};
    vital_cell_kind *slot = nullptr;
    initVitalProcess(nullptr, nullptr, &slot, 1, 2, 0, 0, 4, 1, 1, 0, 1, 0);
    initVitalFunction(13, 0, 1, 3, 1, 2, 3, 0);   // AND of three
    init_vital_vector_sig(kit_std_logic_vector(3), elements, 0, 2, -1, 1);
    init_vital_vector_node(kit_std_logic_vector(2), node_values, 3, -1);
    output(z);
    initVitalDone();
    EXPECT_EQ(take_messages(), "");
    std::vector<kit_event> *ev = kit_watch(z);
    at(5, d1, VL_0);
    at(10, d2, VL_0);
    at(15, d2, VL_1);
    at(20, d0, VL_X);
    kit_finish();
    ASSERT_EQ(kit_run_until(30), 0u);
    EXPECT_EQ(kit_times(*ev), (std::vector<std::pair<int64_t, std::string>>{{0, "1"}, {10, "0"}, {15, "1"}, {20, "X"}}));
}

// A two-output cell (a 2:1 multiplexer and its inverse) in the two-output
// table form against byte code on random stimulus.
TEST_F(VitalAccelCell, TwoOutputTableEqualsByteCode)
{
    std::mt19937 rng(5);
    signal_rec *in[3];
    driver_rec *d[3];
    for (int i = 0; i < 3; i++) {
        in[i] = sig(VL_0);
        d[i] = kit_driver(in[i]);
    }
    signal_rec *z[2][2];
    vital_cell_kind *slots[2] = {};
    for (int form = 0; form < 2; form++) {
        // Slots: y 0, n 1; d1 2, d0 3, s 4.
        initVitalProcess(nullptr, nullptr, &slots[form], 2, 3, 0, 0, 5, 2, 2, 0, 1, form);
        initVitalFunction(29, 0, 1, 1, 0, 1);            // n := not y (runs second)
        initVitalFunction(33, 0, 1, 3, 2, 3, 4, 0);      // y := mux2(d1, d0, s)
        for (int i = 0; i < 3; i++)
            init_vital_sig(2 + i, in[i], 0);
        for (int k = 0; k < 2; k++) {
            z[form][k] = sig(VL_U);
            initVitalPathDelay(0, z[form][k], VL_U, &name_td, "z", k, 0, 1, 1, 1, 0, 0u, 0u, (int64_t)1, 0);
        }
        initVitalDone();
    }
    EXPECT_EQ(slots[0]->form, VITAL_FORM_CODE);
    EXPECT_EQ(slots[1]->form, VITAL_FORM_TAB2);
    std::vector<kit_event> *ev[2][2];
    for (int f = 0; f < 2; f++)
        for (int k = 0; k < 2; k++)
            ev[f][k] = kit_watch(z[f][k]);
    for (int t = 1; t <= 300; t++)
        at(t, d[rng() % 3], (uint8_t)(rng() % 9));
    kit_finish();
    ASSERT_EQ(kit_run_until(310), 0u);
    for (int k = 0; k < 2; k++) {
        EXPECT_FALSE(ev[0][k]->empty());
        EXPECT_EQ(*ev[1][k], *ev[0][k]) << k;
    }
}

// Restart forgets every kind: a slot that still holds the old kind (its
// unit kept across the restart, the kind's memory released) is taken as
// empty, never read.
TEST_F(VitalAccelCell, RestartForgetsTheSlots)
{
    vital_cell_kind *slot = nullptr;
    signal_rec *a = sig(VL_0), *z = sig(VL_U);
    initVitalProcess(nullptr, nullptr, &slot, 1, 1, 0, 0, 2, 1, 1, 0, 1, 1);
    initVitalFunction(25, 0, 1, 1, 1, 0);
    init_vital_sig(1, a, 0);
    output(z);
    initVitalDone();
    vital_cell_kind *first = slot;
    vital_transport_reset(0);
    slot = (vital_cell_kind *)(uintptr_t)0x10;   // released memory: must not be read
    initVitalProcess(nullptr, nullptr, &slot, 1, 1, 0, 0, 2, 1, 1, 0, 1, 1);
    initVitalFunction(25, 0, 1, 1, 1, 0);
    init_vital_sig(1, a, 0);
    output(z);
    initVitalDone();
    EXPECT_NE(slot, (vital_cell_kind *)(uintptr_t)0x10);
    EXPECT_NE(slot, nullptr);
    EXPECT_EQ(slot->form, first->form);
}

struct plain_check {
    signal_rec *d, *clk;
    vital95_timing_data data;
    uint8_t violation;
    type_desc *td;
    int64_t setup, hold;
};
void plain_check_body(void *a)
{
    plain_check *p = (plain_check *)a;
    VitalSetupHoldCheck_95(&p->violation, &p->data, p->d, p->td, "d", 0, p->clk, p->td, "c", 0, p->setup, p->setup,
                           p->hold, p->hold, 1, VS_RISE, p->td, "p", 1, 1, SEV_ERROR);
}

// The differences row of the hold window: after one reference edge the
// accelerated check reports one hold violation, the VITAL-95 routine one
// for each test change inside the window.
TEST_F(VitalAccelCell, OneHoldViolationPerReferenceEdge)
{
    for (int accelerated = 0; accelerated < 2; accelerated++) {
        SCOPED_TRACE(accelerated);
        TearDown();
        SetUp();
        signal_rec *d = sig(VL_0), *clk = sig(VL_0);
        driver_rec *dd = kit_driver(d), *dc = kit_driver(clk);
        if (accelerated) {
            vital_cell_kind *slot = nullptr;
            initVitalProcess(nullptr, nullptr, &slot, 0, 2, 0, 0, 3, 0, 0, 1, 1, 0);
            init_vital_sig(0, d, 0);
            init_vital_sig(1, clk, 0);
            initVitalSetupHoldCheck(2, d, &name_td, "d", 0, clk, &name_td, "c", 0, 1, 1, 3, 3, nullptr, 1, VS_RISE,
                                    &name_td, "p", 1, 1, SEV_ERROR);
            initVitalDone();
        } else {
            plain_check *p = (plain_check *)core_nofree_alloc(sizeof(plain_check));
            memset(p, 0, sizeof *p);
            *p = {d, clk, {}, 0, &name_td, 1, 3};
            process_rec *pr = new_process("plain", plain_check_body, p, 1);
            sensitize_process(pr, d, 0);
            sensitize_process(pr, clk, 0);
        }
        at(10, dc, VL_1);
        at(11, dd, VL_1);
        at(12, dd, VL_0);
        kit_finish();
        ASSERT_EQ(kit_run_until(20), 0u);
        std::string m = take_messages();
        size_t holds = 0;
        for (size_t at_ = m.find("HOLD"); at_ != std::string::npos; at_ = m.find("HOLD", at_ + 1))
            holds++;
        EXPECT_EQ(holds, accelerated ? 1u : 2u) << m;
    }
}

// A period/pulse check's signal at L or H: the accelerated check counts
// neither as a level (no edge, no pulse measured), VitalPeriodPulseCheck_95
// takes them through To_X01. clk 0, then the level at 10, '0' at 13: a
// high pulse of 3 below the limit 4 with '1'; with H only the plain
// routine reports it.
struct plain_period {
    signal_rec *clk;
    vital95_period_data data;
    uint8_t violation;
    type_desc *td;
};
void plain_period_body(void *a)
{
    plain_period *p = (plain_period *)a;
    VitalPeriodPulseCheck_95(&p->violation, &p->data, p->clk, p->td, "c", 0, 1, 4, 4, 1, p->td, "p", 1, 1,
                             SEV_ERROR);
}

TEST_F(VitalAccelCell, PeriodCheckCountsNeitherLNorHAsALevel)
{
    struct row {
        uint8_t level;
        int accelerated;
        size_t reports;
    };
    const row rows[] = {{VL_1, 1, 1}, {VL_1, 0, 1}, {VL_H, 1, 0}, {VL_H, 0, 1}};
    for (const row &r : rows) {
        SCOPED_TRACE(::testing::Message() << "level " << (int)r.level << " accelerated " << r.accelerated);
        TearDown();
        SetUp();
        signal_rec *clk = sig(VL_0);
        driver_rec *dc = kit_driver(clk);
        if (r.accelerated) {
            vital_cell_kind *slot = nullptr;
            initVitalProcess(nullptr, nullptr, &slot, 0, 1, 0, 0, 2, 0, 0, 1, 1, 0);
            init_vital_sig(0, clk, 0);
            initVitalPeriodPulseCheck(1, clk, &name_td, "c", 0, 1, 4, 4, nullptr, 1, &name_td, "p", 1, 1,
                                      SEV_ERROR);
            initVitalDone();
        } else {
            plain_period *p = (plain_period *)core_nofree_alloc(sizeof(plain_period));
            memset(p, 0, sizeof *p);
            p->clk = clk;
            p->td = &name_td;
            process_rec *pr = new_process("plain", plain_period_body, p, 1);
            sensitize_process(pr, clk, 0);
        }
        at(10, dc, r.level);
        at(13, dc, VL_0);
        kit_finish();
        ASSERT_EQ(kit_run_until(20), 0u);
        std::string m = take_messages();
        size_t pulses = 0;
        for (size_t at_ = m.find("PULSE WIDTH High"); at_ != std::string::npos;
             at_ = m.find("PULSE WIDTH High", at_ + 1))
            pulses++;
        EXPECT_EQ(pulses, r.reports) << m;
    }
}

// A check condition "en = '0'" with en at L is false, as the expression
// says, with the condition analysis (which would see L as '0') and under
// -strictvital alike: a pulse of 3 below the high limit 4 is reported only
// with en at '0'.
TEST_F(VitalAccelCell, ConditionComparingAWeakLevelIsExact)
{
    struct row {
        int strict;
        uint8_t en;
        size_t reports;
    };
    const row rows[] = {{0, VL_0, 1}, {0, VL_L, 0}, {1, VL_0, 1}, {1, VL_L, 0}};
    static const uint8_t en_is_0[] = {0, 2, 1, VL_0, 8, 22};
    for (const row &r : rows) {
        SCOPED_TRACE(::testing::Message() << "strict " << r.strict << " en " << (int)r.en);
        TearDown();
        SetUp();
        vital_accel_settings.strict = r.strict;
        signal_rec *clk = sig(VL_0), *en = sig(r.en);
        driver_rec *dc = kit_driver(clk);
        vital_cell_kind *slot = nullptr;
        initVitalProcess(nullptr, nullptr, &slot, 0, 2, 0, 0, 3, 0, 0, 1, 1, 0);
        init_vital_sig(0, clk, 0);
        init_vital_sig(2, en, 0);
        initVitalPeriodPulseCheck(1, clk, &name_td, "c", 0, 1, 4, 4, en_is_0, 0, &name_td, "p", 1, 1, SEV_ERROR);
        initVitalDone();
        at(10, dc, VL_1);
        at(13, dc, VL_0);
        kit_finish();
        ASSERT_EQ(kit_run_until(20), 0u);
        std::string m = take_messages();
        EXPECT_EQ(m.find("PULSE WIDTH High") != std::string::npos ? 1u : 0u, r.reports) << m;
        vital_accel_settings.strict = 0;
    }
}

// The limits map by meaning: one VITAL limit at a time (3 ns, the others
// 0) gives the accelerated check and VitalSetupHoldCheck_95 the same one
// violation. The accelerated slots are by the test's new value: SetupHigh
// into the test '1' setup slot, SetupLow the test '0' one, HoldHigh (a '1'
// held after the edge) into the test '0' hold slot, HoldLow the test '1'
// one. d: '1' 1 before the edge at 10, '0' 1 before the edge at 20, '1' 1
// after the edge at 30, '0' 1 after the edge at 40; both forms name a
// violation's level by the new value.
struct plain_limits {
    signal_rec *d, *clk;
    vital95_timing_data data;
    uint8_t violation;
    type_desc *td;
    int64_t setup_high, setup_low, hold_high, hold_low;
};
void plain_limits_body(void *a)
{
    plain_limits *p = (plain_limits *)a;
    VitalSetupHoldCheck_95(&p->violation, &p->data, p->d, p->td, "d", 0, p->clk, p->td, "c", 0, p->setup_high,
                           p->setup_low, p->hold_high, p->hold_low, 1, VS_RISE, p->td, "p", 1, 1, SEV_ERROR);
}

TEST_F(VitalAccelCell, CheckLimitsMapByMeaning)
{
    struct {
        const char *limit;
        int64_t setup_high, setup_low, hold_high, hold_low;
        const char *violation;
    } rows[] = {
        {"setup high", 3, 0, 0, 0, "SETUP High VIOLATION ON d WITH RESPECT TO c;\n  Expected := 3 ns; Observed := 1 ns; At : 10 ns"},
        {"setup low", 0, 3, 0, 0, "SETUP  Low VIOLATION ON d WITH RESPECT TO c;\n  Expected := 3 ns; Observed := 1 ns; At : 20 ns"},
        {"hold high", 0, 0, 3, 0, "HOLD  Low VIOLATION ON d WITH RESPECT TO c;\n  Expected := 3 ns; Observed := 1 ns; At : 41 ns"},
        {"hold low", 0, 0, 0, 3, "HOLD High VIOLATION ON d WITH RESPECT TO c;\n  Expected := 3 ns; Observed := 1 ns; At : 31 ns"},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.limit);
        std::string texts[2];
        for (int accelerated = 0; accelerated < 2; accelerated++) {
            TearDown();
            SetUp();
            signal_rec *d = sig(VL_0), *clk = sig(VL_0);
            driver_rec *dd = kit_driver(d), *dc = kit_driver(clk);
            if (accelerated) {
                vital_cell_kind *slot = nullptr;
                initVitalProcess(nullptr, nullptr, &slot, 0, 2, 0, 0, 3, 0, 0, 1, 1, 0);
                init_vital_sig(0, d, 0);
                init_vital_sig(1, clk, 0);
                // Setup for test '1', for test '0', hold for test '0', for
                // test '1'.
                initVitalSetupHoldCheck(2, d, &name_td, "d", 0, clk, &name_td, "c", 0, r.setup_high, r.setup_low,
                                        r.hold_high, r.hold_low, nullptr, 1, VS_RISE, &name_td, "p", 1, 1, SEV_ERROR);
                initVitalDone();
            } else {
                plain_limits *p = (plain_limits *)core_nofree_alloc(sizeof(plain_limits));
                *p = {d, clk, {}, 0, &name_td, r.setup_high, r.setup_low, r.hold_high, r.hold_low};
                process_rec *pr = new_process("plain", plain_limits_body, p, 1);
                sensitize_process(pr, d, 0);
                sensitize_process(pr, clk, 0);
            }
            for (int64_t t = 10; t <= 40; t += 10) {
                at(t, dc, VL_1);
                at(t + 5, dc, VL_0);
            }
            at(9, dd, VL_1);
            at(19, dd, VL_0);
            at(31, dd, VL_1);
            at(41, dd, VL_0);
            kit_finish();
            ASSERT_EQ(kit_run_until(50), 0u);
            texts[accelerated] = take_messages();
        }
        EXPECT_EQ(texts[1], texts[0]);
        size_t first = texts[0].find(r.violation);
        EXPECT_NE(first, std::string::npos) << texts[0];
        EXPECT_EQ(texts[0].find("VIOLATION"), texts[0].rfind("VIOLATION")) << texts[0];
    }
}

// The differences row of the setup test: a change of d 1 ns before one
// rising edge of clk and 3 ns before the next (setup 4 ns). The
// accelerated check's setup test uses up the pending test change: one
// violation; the VITAL-95 routine keeps it pending and reports at both
// edges.
TEST_F(VitalAccelCell, SetupTestUsesUpThePendingTestChange)
{
    for (int accelerated = 0; accelerated < 2; accelerated++) {
        SCOPED_TRACE(accelerated);
        TearDown();
        SetUp();
        signal_rec *d = sig(VL_0), *clk = sig(VL_0);
        driver_rec *dd = kit_driver(d), *dc = kit_driver(clk);
        if (accelerated) {
            vital_cell_kind *slot = nullptr;
            initVitalProcess(nullptr, nullptr, &slot, 0, 2, 0, 0, 3, 0, 0, 1, 1, 0);
            init_vital_sig(0, d, 0);
            init_vital_sig(1, clk, 0);
            initVitalSetupHoldCheck(2, d, &name_td, "d", 0, clk, &name_td, "c", 0, 4, 4, 0, 0, nullptr, 1, VS_RISE,
                                    &name_td, "p", 1, 1, SEV_ERROR);
            initVitalDone();
        } else {
            plain_check *p = (plain_check *)core_nofree_alloc(sizeof(plain_check));
            memset(p, 0, sizeof *p);
            *p = {d, clk, {}, 0, &name_td, 4, 0};
            process_rec *pr = new_process("plain", plain_check_body, p, 1);
            sensitize_process(pr, d, 0);
            sensitize_process(pr, clk, 0);
        }
        at(9, dd, VL_1);
        at(10, dc, VL_1);
        at(11, dc, VL_0);
        at(12, dc, VL_1);
        kit_finish();
        ASSERT_EQ(kit_run_until(20), 0u);
        std::string m = take_messages();
        size_t setups = 0;
        for (size_t at_ = m.find("SETUP"); at_ != std::string::npos; at_ = m.find("SETUP", at_ + 1))
            setups++;
        EXPECT_EQ(setups, accelerated ? 1u : 2u) << m;
        EXPECT_EQ(m.find("HOLD"), std::string::npos) << m;
    }
}

// The differences row of a path without an input signal: it counts as
// changed now. Beside it a path from a that changed 3 ns before the
// output (5 ns: 2 ns left), the untracked path (4 ns) is the most recent
// and gives the delay; without it, the tracked path's 2 ns. The plain
// VitalPathDelay takes the untracked path's InputChangeTime as given (here
// TIME'HIGH, a constant: never changed), so a's path gives the delay.
struct plain_untracked {
    signal_rec *a, *en;
    driver_rec *out;
    vital_glitch_data gd;
    vital_path_rec0 paths[2];
    const type_desc *name_td, *paths_td;
    int64_t a_changed;
    uint8_t a_last;
};
void plain_untracked_body(void *arg)
{
    plain_untracked *p = (plain_untracked *)arg;
    int64_t t = t64(now);
    uint8_t a = *(const uint8_t *)p->a->value, en = *(const uint8_t *)p->en->value;
    if (a != p->a_last) {
        p->a_changed = t;
        p->a_last = a;
    }
    p->paths[0] = {t - p->a_changed, 5, 1, {}};
    p->paths[1] = {INT64_MAX, 4, 1, {}};
    VitalPathDelay(p->out, &p->gd, p->name_td, "z", vital_to_x01[a] == VL_1 && vital_to_x01[en] == VL_1 ? VL_1 : VL_0,
                   p->paths_td, p->paths, 9, 0, 1, 1, SEV_WARNING);
}

TEST_F(VitalAccelCell, PathWithoutAnInputCountsAsChangedNow)
{
    type_desc rec{}, ptd{};
    rec.size = 24;
    init_array_desc(&ptd, 0, 0, 1, 1, &rec);
    struct {
        int untracked, plain;
        int64_t expected;
    } rows[] = {{1, 0, 14}, {0, 0, 12}, {1, 1, 12}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.untracked * 10 + r.plain);
        TearDown();
        SetUp();
        signal_rec *a = sig(VL_0), *en = sig(VL_0), *z = sig(VL_0);
        driver_rec *da = kit_driver(a), *de = kit_driver(en);
        if (r.plain) {
            plain_untracked *p = (plain_untracked *)core_nofree_alloc(sizeof(plain_untracked));
            memset(p, 0, sizeof *p);
            p->a = a;
            p->en = en;
            p->gd = {0, 0, VL_0, VL_0, {}};
            p->name_td = &name_td;
            p->paths_td = &ptd;
            p->a_changed = INT64_MIN / 2;
            p->a_last = VL_0;
            process_rec *pr = new_process("plain", plain_untracked_body, p, 1);
            new_signal_driver(&p->out, z, z->type, nullptr, nullptr, 1);
            p->out->owner = pr;
            sensitize_process(pr, a, 0);
            sensitize_process(pr, en, 0);
        } else {
            vital_cell_kind *slot = nullptr;
            initVitalProcess(nullptr, nullptr, &slot, 1, 2, 0, 0, 3, 1, 1, 0, 1, 0);
            initVitalFunction(7, 0, 1, 2, 1, 2, 0);   // z := a and en
            init_vital_sig(1, a, 0);
            init_vital_sig(2, en, 0);
            if (r.untracked) {
                initVitalPathDelay(0, z, VL_0, &name_td, "z", 0, 0, 1, 1, 1, 2, 0u, 0u, (int64_t)9, 0, (int64_t)5,
                                   0, (int64_t)4, 0);
                // The path routines fill the records from the last: the
                // untracked path is the second (4 ns), a's the first (5 ns).
                initVitalConstantPath(nullptr, 1);
                initVitalConstantPath(a, 1);
            } else {
                initVitalPathDelay(0, z, VL_0, &name_td, "z", 0, 0, 1, 1, 1, 1, 0u, 0u, (int64_t)9, 0, (int64_t)5,
                                   0);
                initVitalConstantPath(a, 1);
            }
            initVitalDone();
        }
        std::vector<kit_event> *ev = kit_watch(z);
        at(7, da, VL_1);
        at(10, de, VL_1);
        kit_finish();
        ASSERT_EQ(kit_run_until(40), 0u);
        EXPECT_EQ(kit_times(*ev), (std::vector<std::pair<int64_t, std::string>>{{r.expected, "1"}}));
        EXPECT_EQ(take_messages(), "");
    }
}

// What every allocator of the process has handed out: the plain heap, the
// bytes taken for pool super-blocks, and for the kernel's pools the bump
// position (a bump allocation is never given back) and the bytes in use;
// and how many blocks the pools have handed out, which also counts a block
// given back before the mark is taken again.
struct heap_mark {
    size_t heap;
    long superblocks;
    const char *bump[3];
    int32_t in_use[3];
    int32_t cache;
    uint32_t allocations;
    bool operator==(const heap_mark &) const = default;
};
heap_mark mark_heap()
{
    struct mallinfo2 m = mallinfo2();
    heap_mark h{m.uordblks + m.hblkhd, total_mem, {}, {}, vital_cache_pool_bytes(), pool_allocations};
    mem_pool *pools[3] = {free_pool(), nofree_pool(), sim_pool()};
    for (int i = 0; i < 3; i++)
        if (pools[i]) {
            h.bump[i] = pools[i]->bump;
            h.in_use[i] = pools[i]->in_use;
        }
    return h;
}
void PrintTo(const heap_mark &h, std::ostream *os)
{
    *os << "heap " << h.heap << ", super-blocks " << h.superblocks << ", cache " << h.cache << ", "
        << h.allocations << " pool allocations";
    for (int i = 0; i < 3; i++)
        *os << "; pool " << i << " at " << (const void *)h.bump[i] << ", " << h.in_use[i] << " in use";
}

// After a warm-up, events allocate nothing: cells in table, byte-code and
// cache form, with a setup/hold and a period check, path and default
// delays and glitches, run thousands of events and every allocator stays
// where it was. (The wires' queue cells: QueueCellsComeBackToTheFreeList.)
TEST_F(VitalAccelCell, NoAllocationPerEventAfterWarmUp)
{
    signal_rec *a = sig(VL_0), *b = sig(VL_0), *d = sig(VL_0), *clk = sig(VL_0);
    signal_rec *z1 = sig(VL_U), *q = sig(VL_U), *z3 = sig(VL_U);
    driver_rec *da = kit_driver(a), *db = kit_driver(b), *dd = kit_driver(d), *dc = kit_driver(clk);
    // Table form: z1 := a and b, 3 ticks.
    vital_cell_kind *k1 = nullptr, *k2 = nullptr, *k3 = nullptr;
    initVitalProcess(nullptr, nullptr, &k1, 1, 2, 0, 0, 3, 1, 1, 0, 1, 1);
    initVitalFunction(7, 0, 1, 2, 1, 2, 0);
    init_vital_sig(1, a, 0);
    init_vital_sig(2, b, 0);
    initVitalPathDelay(0, z1, VL_U, &name_td, "z1", 0, 0, 1, 0, 1, 0, 0u, 0u, (int64_t)3, 0);
    initVitalDone();
    // Byte code: q := d with a setup/hold check of d against clk and a
    // period check of clk, messages off; a path from d (2 ticks), the
    // default 4; d's short pulses are glitches.
    initVitalProcess(nullptr, nullptr, &k2, 1, 2, 0, 0, 5, 1, 1, 2, 1, 0);
    initVitalFunction(25, 0, 1, 1, 1, 0);
    init_vital_sig(1, d, 0);
    init_vital_sig(2, clk, 0);
    initVitalSetupHoldCheck(3, d, &name_td, "d", 0, clk, &name_td, "c", 0, 2, 2, 1, 1, nullptr, 1, VS_RISE,
                            &name_td, "h", 1, 0, SEV_ERROR);
    initVitalPeriodPulseCheck(4, clk, &name_td, "c", 0, 10, 3, 3, nullptr, 1, &name_td, "p", 1, 0, SEV_ERROR);
    initVitalPathDelay(0, q, VL_U, &name_td, "q", 0, 0, 1, 0, 1, 1, 0u, 0u, (int64_t)4, 0, (int64_t)2, 0);
    initVitalConstantPath(d, 1);
    initVitalDone();
    // Cache form: z3 := a or s, s a state node holding b's copy.
    initVitalProcess(nullptr, nullptr, &k3, 1, 2, 0, 0, 4, 1, 2, 0, 1, 1);
    initVitalFunction(8, 0, 1, 2, 1, 3, 0);
    initVitalAssignment(1, 2, 3);
    init_vital_sig(1, a, 0);
    init_vital_sig(2, b, 0);
    initVitalStateNode(3);
    initVitalPathDelay(0, z3, VL_U, &name_td, "z3", 0, 0, 1, 0, 1, 0, 0u, 0u, (int64_t)1, 0);
    initVitalDone();
    ASSERT_EQ(k1->form, VITAL_FORM_TAB1);
    ASSERT_EQ(k2->form, VITAL_FORM_CODE);
    ASSERT_EQ(k3->form, VITAL_FORM_CACHE);
    // The whole stimulus is made now: clk every 5 ticks, d pulses of 1
    // and of 3 ticks, a and b in a pattern of their own.
    const int64_t end = 20000, warm = 2000;
    for (int64_t t = 5; t < end; t += 5)
        at(t, dc, (t / 5) % 2 ? VL_1 : VL_0);
    for (int64_t t = 3; t < end; t += 7) {
        at(t, dd, VL_1);
        at(t + (t % 2 ? 1 : 3), dd, VL_0);
    }
    for (int64_t t = 2; t < end; t += 11) {
        at(t, da, (t / 11) % 2 ? VL_1 : VL_X);
        at(t + 4, db, (t / 11) % 3 ? VL_1 : VL_0);
    }
    kit_finish();
    ASSERT_EQ(kit_run_until(warm), 0u);
    uint32_t hits = k3->cache->hits;
    heap_mark before = mark_heap();
    ASSERT_EQ(kit_run_until(end), 0u);
    heap_mark after = mark_heap();
    EXPECT_EQ(after, before);
    EXPECT_GT(k3->cache->hits, hits + 1000);
    EXPECT_EQ(take_messages(), "");
}

// An event that takes a block from the kernel's free pool and gives it
// back at once leaves the heap, the super-blocks, the bump positions and
// the bytes in use where they were: only the pools' count of allocations
// sees it, one for each such event, so the test above would catch it.
struct churn {
    driver_rec *d;
    uint8_t v;
    size_t bytes;
};
void churn_step(void *argument)
{
    churn *c = (churn *)argument;
    void *p = mem_zalloc(c->bytes);
    mem_free(p);
    drive_char_zero_delay(c->d, c->v);
}

TEST_F(VitalAccelCell, TheAllocationCountSeesABlockFreedInTheSameEvent)
{
    signal_rec *a = sig(VL_0), *b = sig(VL_1), *z = sig(VL_U);
    driver_rec *da = kit_driver(a);
    vital_cell_kind *k = nullptr;
    initVitalProcess(nullptr, nullptr, &k, 1, 2, 0, 0, 3, 1, 1, 0, 1, 1);
    initVitalFunction(7, 0, 1, 2, 1, 2, 0);
    init_vital_sig(1, a, 0);
    init_vital_sig(2, b, 0);
    initVitalPathDelay(0, z, VL_U, &name_td, "z", 0, 0, 1, 0, 1, 0, 0u, 0u, (int64_t)3, 0);
    initVitalDone();
    ASSERT_EQ(k->form, VITAL_FORM_TAB1);
    // Steps of a before 80 drive it plainly; from 80 on each also takes
    // and gives back a block, of a fast-list size and of an overflow size
    // in turn; the three up to 100 warm the pool up, the 40 after are
    // counted.
    const int churning = 40;
    for (int64_t t = 10; t < 80; t += 10)
        at(t, da, (t / 10) % 2 ? VL_1 : VL_0);
    for (int i = 0; i < churning + 3; i++) {
        churn *c = (churn *)core_nofree_alloc(sizeof(churn));
        *c = {da, (uint8_t)(i % 2 ? VL_1 : VL_0), i % 2 ? (size_t)40 : (size_t)5000};
        kit_at(80 + 10 * i, churn_step, c);
    }
    std::vector<kit_event> *ev = kit_watch(z);
    ev->reserve(2 * churning + 20);
    kit_finish();
    ASSERT_EQ(kit_run_until(100), 0u);
    heap_mark before = mark_heap();
    ASSERT_EQ(kit_run_until(100 + 10 * churning), 0u);
    heap_mark after = mark_heap();
    EXPECT_EQ(after.allocations - before.allocations, (uint32_t)churning);
    EXPECT_GE(ev->size(), (size_t)churning);
    after.allocations = before.allocations;
    EXPECT_EQ(after, before);
}

}  // namespace

// A selection table's words: rows of input symbols ('0', '1', 'X' for the
// classes, '-' any, 'B' '0' or '1') and their outputs, 32 rows a block.
static std::vector<uint32_t> selection_words(const std::vector<std::pair<std::string, int>> &rows)
{
    uint32_t n = (uint32_t)rows[0].first.size(), blocks = (uint32_t)((rows.size() + 31) / 32);
    uint32_t stride = 3 * n + 1;
    std::vector<uint32_t> w = {blocks, n, blocks * stride};
    w.resize(3 + blocks * stride);
    for (size_t r = 0; r < rows.size(); r++) {
        uint32_t *block = &w[3 + (r / 32) * stride], bit = 1u << (r % 32);
        for (uint32_t i = 0; i < n; i++) {
            char c = rows[r].first[i];
            for (int k = 0; k < 3; k++)
                if (c == '-' || (c == 'X' && k == 0) || (c == '0' && k == 1) || (c == '1' && k == 2) ||
                    (c == 'B' && k > 0))
                    block[3 * i + k] |= bit;
        }
        if (rows[r].second)
            block[3 * n] |= bit;
    }
    return w;
}

// A table selection z := mux(a, b, s) (s '1' selects a, '0' b, an unknown
// s gives a when a = b), rows 33 and 34 in a second block: the lowest
// matching row wins; no row gives 'X', or 'U' when an input is 'U'. The
// same in byte code, table and cache form (a state node the table never
// reads).
TEST_F(VitalAccelCell, MixedAssignmentSelectsTheFirstMatchingRow)
{
    std::vector<std::pair<std::string, int>> rows = {{"1-1", 1}, {"0-1", 0}, {"-10", 1}, {"-00", 0}, {"11X", 1}};
    // Rows that never match before the second block, then its two rows:
    // a = b = '0' with s unknown, and a shadowed row that would give 1.
    for (int i = 0; i < 28; i++)
        rows.push_back({"XXX", 1});
    rows.push_back({"00X", 0});
    rows.push_back({"00X", 1});
    std::vector<uint32_t> words = selection_words(rows);
    ASSERT_EQ(words[0], 2u);
    struct {
        int superopt, state_node;
        uint8_t form;
    } forms[] = {{0, 0, VITAL_FORM_CODE}, {1, 0, VITAL_FORM_TAB1}, {1, 1, VITAL_FORM_CACHE}};
    for (auto &f : forms) {
        SCOPED_TRACE(f.form);
        TearDown();
        SetUp();
        signal_rec *a = sig(VL_0), *b = sig(VL_0), *s = sig(VL_0), *z = sig(VL_U);
        driver_rec *da = kit_driver(a), *db = kit_driver(b), *ds = kit_driver(s);
        vital_cell_kind *slot = nullptr;
        // Slots: z 0, a 1, b 2, s 3, the state node 4.
        initVitalProcess(nullptr, nullptr, &slot, 1, 3, 0, 0, 5, 1, 1, 0, 1, f.superopt);
        initVitalMixedAssignment(3, words.data(), 1, 2, 3, 0);
        init_vital_sig(1, a, 0);
        init_vital_sig(2, b, 0);
        init_vital_sig(3, s, 0);
        if (f.state_node)
            initVitalStateNode(4);
        output(z);
        initVitalDone();
        EXPECT_EQ(slot->form, f.form);
        std::vector<kit_event> *ev = kit_watch(z);
        at(10, db, VL_H);   // s '0' passes b: 1
        at(20, ds, VL_1);   // passes a: 0
        at(30, da, VL_1);   // 1
        at(40, ds, VL_Z);   // a = 1, b = H: "11X" gives 1
        at(50, da, VL_0);   // a /= b: no row, X
        at(60, db, VL_L);   // a = b = 0: the second block's first row, 0
        at(70, da, VL_U);   // no row, an input U: U
        at(80, ds, VL_W);   // still no row: U stays
        at(90, da, VL_L);   // "00X": 0
        at(100, ds, VL_L);  // passes b (L): 0
        kit_finish();
        ASSERT_EQ(kit_run_until(110), 0u) << take_messages();
        std::vector<std::pair<int64_t, std::string>> want = {{0, "0"},  {10, "1"}, {20, "0"}, {30, "1"},
                                                             {50, "X"}, {60, "0"}, {70, "U"}, {90, "0"}};
        EXPECT_EQ(kit_times(*ev), want);
        EXPECT_EQ(take_messages(), "");
    }
}

// A selection table that does not fit its assignment, or positions
// outside the buffer, are a Fatal report at set-up naming the built-in;
// nothing is registered.
TEST_F(VitalAccelCell, MixedAssignmentRefusesTablesAndPositionsThatDoNotFit)
{
    std::vector<uint32_t> good = selection_words({{"1-", 1}, {"0-", 0}});
    std::vector<uint32_t> short_words = good;
    short_words[2] = 6;   // one block of two inputs needs 7
    struct {
        const char *name;
        int32_t n;
        const void *table;
        int32_t in0, in1, out;
        const char *message;
    } cases[] = {
        {"wrong input count", 3, good.data(), 1, 2, 0,
         "** Fatal: initVitalMixedAssignment: a selection table of 2 inputs and 1 blocks in 7 words for 3 inputs\n"},
        {"words short of the blocks", 2, short_words.data(), 1, 2, 0,
         "** Fatal: initVitalMixedAssignment: a selection table of 2 inputs and 1 blocks in 6 words for 2 inputs\n"},
        {"no table", 2, nullptr, 1, 2, 0, "** Fatal: initVitalMixedAssignment: no selection table\n"},
        {"an input outside", 2, good.data(), 1, 9, 0,
         "** Fatal: initVitalMixedAssignment: buffer position 9 is outside the cell's 3 value slots\n"},
        {"the result outside", 2, good.data(), 1, 2, -1,
         "** Fatal: initVitalMixedAssignment: buffer position -1 is outside the cell's 3 value slots\n"},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        vital_cell_kind *slot = nullptr;
        initVitalProcess(nullptr, nullptr, &slot, 1, 2, 0, 0, 3, 1, 1, 0, 1, 0);
        if (c.n == 3)
            initVitalMixedAssignment(c.n, c.table, c.in0, c.in1, 2, c.out);
        else
            initVitalMixedAssignment(c.n, c.table, c.in0, c.in1, c.out);
        std::string m = take_messages();
        EXPECT_NE(m.find(c.message), std::string::npos) << m;
        EXPECT_EQ(slot->functions[0].run, nullptr);
    }
}

namespace {
// The plain form of z := a through VitalPathDelay01 with one path (changed
// now, always enabled) of the output's delays.
struct plain_buf {
    signal_rec *a;
    driver_rec *out;
    vital_glitch_data gd;
    vital_path_rec01 path;
    const type_desc *name_td, *paths_td, *d2_td;
    int64_t delays[2];
    int32_t mode;
};
void plain_buf_body(void *arg)
{
    plain_buf *p = (plain_buf *)arg;
    p->path.input_change_time = 0;
    p->path.condition = 1;
    p->path.path_delay[0] = p->delays[0];
    p->path.path_delay[1] = p->delays[1];
    VitalPathDelay01(p->out, &p->gd, p->name_td, "z", vital_to_x01[*(const uint8_t *)p->a->value], p->paths_td,
                     &p->path, p->d2_td, p->delays, p->mode, 1, 0, SEV_WARNING, 0);
}

// The differences row of the glitch: the accelerated output keeps 'X' and
// the new value as two events on the wheel, the plain routine its glitch
// data (scheduled and glitch times). OnEvent, on random pulses of '0',
// '1' and 'X' (changes 0 to 4 ticks apart, tr01 2, tr10 5), the output's
// events are the same; OnDetect, the inputs below part them: at 23 the
// plain routine finds a glitch and drives 'X' at once, the accelerated
// output schedules the '0' alone.
TEST_F(VitalAccelCell, GlitchStepAgainstThePlainGlitchData)
{
    type_desc d2{}, ptd{}, rec{};
    init_array_desc(&d2, 0, 0, 1, 1, &vital_time_td);
    rec.size = 32;
    init_array_desc(&ptd, 0, 0, 0, 1, &rec);
    int64_t dl[2] = {2, 5};
    using events = std::vector<std::pair<int64_t, std::string>>;
    // Runs both forms on the inputs in the mode; their output events.
    auto run = [&](int mode, const std::vector<std::pair<int64_t, uint8_t>> &inputs, events *accel, events *plain) {
        TearDown();
        SetUp();
        signal_rec *a = sig(VL_0), *za = sig(VL_0), *zp = sig(VL_0);
        driver_rec *da = kit_driver(a);
        vital_cell_kind *slot = nullptr;
        initVitalProcess(nullptr, nullptr, &slot, 1, 1, 0, 0, 2, 1, 1, 0, 1, 0);
        initVitalFunction(25, 0, 1, 1, 1, 0);
        init_vital_sig(1, a, 0);
        initVitalPathDelay(1, za, VL_0, &name_td, "z", 0, mode, 1, 0, 1, 0, 0u, 0u, &d2, dl, 0);
        initVitalDone();
        plain_buf *p = (plain_buf *)core_nofree_alloc(sizeof(plain_buf));
        *p = {a, nullptr, {0, 0, VL_0, VL_0, {}}, {}, &name_td, &ptd, &d2, {dl[0], dl[1]}, mode};
        process_rec *pr = new_process("plain", plain_buf_body, p, 1);
        new_signal_driver(&p->out, zp, zp->type, nullptr, nullptr, 1);
        p->out->owner = pr;
        sensitize_process(pr, a, 0);
        for (auto &i : inputs)
            at(i.first, da, i.second);
        std::vector<kit_event> *ea = kit_watch(za), *ep = kit_watch(zp);
        kit_finish();
        ASSERT_EQ(kit_run_until(60), 0u);
        *accel = kit_times(*ea);
        *plain = kit_times(*ep);
        EXPECT_EQ(take_messages(), "");
    };
    for (int seed = 0; seed < 60; seed++) {
        std::mt19937 rng((unsigned)seed);
        std::vector<std::pair<int64_t, uint8_t>> inputs;
        std::string text;
        int64_t t = 0;
        for (int k = 0; k < 10; k++) {
            t += rng() % 5;
            inputs.push_back({t, (uint8_t)(VL_X + rng() % 3)});
            text += std::to_string(t) + ":" + "UX01"[inputs.back().second] + " ";
        }
        events accel, plain;
        run(0, inputs, &accel, &plain);
        ASSERT_EQ(accel, plain) << "inputs " << text;
    }
    // OnDetect: '0' at 23 after the glitch detected at 16 (whose '1' came
    // at 18) and the 'X' due at 21.
    events accel, plain;
    run(1, {{0, VL_1}, {4, VL_1}, {7, VL_0}, {8, VL_1}, {12, VL_X}, {15, VL_X}, {16, VL_1}, {19, VL_X}, {21, VL_X},
            {23, VL_0}},
        &accel, &plain);
    EXPECT_EQ(accel, (events{{2, "1"}, {16, "X"}, {18, "1"}, {28, "0"}}));
    EXPECT_EQ(plain, (events{{2, "1"}, {16, "X"}, {18, "1"}, {23, "X"}, {28, "0"}}));
}
}  // namespace

// The compiled VITAL tables against the row-by-row search, their
// expansion, grouping and sharing, and the concurrent VitalStateTable run
// on the kernel's signals.
#include "../core/core_fixture.h"

#include <random>

#include "design_kit.h"
#include "kernel/core/core_alloc.h"
#include "kernel/vhdl/vital_common.h"
#include "kernel/vhdl/vital_state_process.h"
#include "kernel/vhdl/vital_table_compile.h"
#include "kernel/vhdl/vital_tables.h"

namespace {

class VitalCompiled : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        kit_reset();
        vital_table_tree_reset();
    }
    void TearDown() override
    {
        kit_reset();
        vital_table_tree_reset();
        CoreTest::TearDown();
    }
};

std::vector<uint8_t> symbols(const std::string &text)
{
    std::vector<uint8_t> v;
    for (char c : text)
        v.push_back((uint8_t)(strchr(vital_symbol_letters, c) - vital_symbol_letters));
    return v;
}

std::string letters(const uint8_t *v, int32_t n)
{
    std::string s;
    for (int32_t i = 0; i < n; i++)
        s += vital_value_letters[vital_code(v[i])];
    return s;
}

TEST_F(VitalCompiled, ShapesOfEverySymbolCoverItsPairs)
{
    for (uint8_t s = 0; s < VS_COUNT; s++) {
        uint8_t p[3], c[3];
        int n = vital_symbol_shapes(s, p, c);
        uint16_t pairs = 0;
        for (int k = 0; k < n; k++)
            for (int a = 0; a < 3; a++)
                for (int b = 0; b < 3; b++)
                    if ((p[k] >> a & 1) && (c[k] >> b & 1)) {
                        EXPECT_FALSE(pairs >> (3 * a + b) & 1) << vital_symbol_letters[s] << ": shapes overlap";
                        pairs |= (uint16_t)(1u << (3 * a + b));
                    }
        EXPECT_EQ(pairs, vital_symbol_pairs[s]) << vital_symbol_letters[s];
        int expected = strchr("RFADS", vital_symbol_letters[s]) ? 2 : vital_symbol_letters[s] == '*' ? 3 : 1;
        EXPECT_EQ(n, expected) << vital_symbol_letters[s];
    }
}

// Random tables, inputs, previous values and present states: the compiled
// table and the row search give the same outputs.
TEST_F(VitalCompiled, AgreesWithTheRowSearchOnRandomTables)
{
    std::mt19937 rng(49);
    const char *values = "UX01ZWLH-";
    for (int round = 0; round < 400; round++) {
        int state = round % 2;
        int32_t in = 1 + (int32_t)(rng() % 3), st = state ? (int32_t)(rng() % 3) : 0, out = 1 + (int32_t)(rng() % 2);
        int32_t width = in + st + out, rows = 1 + (int32_t)(rng() % 45);
        std::vector<uint8_t> table;
        for (int32_t r = 0; r < rows; r++)
            for (int32_t c = 0; c < width; c++) {
                // Mostly levels, so that rows match often enough.
                const char *pool = c < in && state ? "/\\PNrfpnRF^vEAD*X01-B-SX01-" : c < in + st ? "X01-B-01" : "X01-ZS01";
                table.push_back(symbols(std::string(1, pool[rng() % strlen(pool)]))[0]);
            }
        const vital_table_rec *t = vital_table_get(state, out, in, st, table.data(), (int32_t)table.size());
        take_messages();
        for (int k = 0; k < 30; k++) {
            uint8_t cur[3], prev[3], pairs[6], states[3], present[3], compiled[3], searched[3];
            for (int32_t i = 0; i < in; i++) {
                cur[i] = (uint8_t)(strchr(values, values[rng() % 9]) - values);
                prev[i] = (uint8_t)(rng() % 9);
                pairs[2 * i] = cur[i];
                pairs[2 * i + 1] = prev[i];
            }
            for (int32_t o = 0; o < 3; o++)
                present[o] = states[o] = (uint8_t)(rng() % 9);
            // The states are the first outputs' present values.
            for (int32_t s = 0; s < st && s < out; s++)
                states[s] = present[s];
            vital_table_eval(t, state ? pairs : cur, states, present, compiled);
            int32_t row = state ? vital_state_search(table.data(), rows, width, cur, in, prev, in, states, st, 0)
                                : vital_truth_search(table.data(), rows, width, cur, in, 0);
            for (int32_t o = 0; o < out; o++)
                searched[o] = row < 0 ? VL_X
                                      : vital_output_value(table[(size_t)row * (size_t)width + (size_t)(in + st + o)],
                                                           present[o], state);
            ASSERT_EQ(letters(compiled, out), letters(searched, out))
                << "round " << round << " inputs " << letters(cur, in) << " previous " << letters(prev, in)
                << " states " << letters(states, st);
        }
    }
}

TEST_F(VitalCompiled, FortyRowsInTwoGroups)
{
    // Rows 0..34 want A = '1'; row 35 matches '0'; rows 36..39 too late.
    std::string text;
    for (int r = 0; r < 40; r++)
        text += r < 35 ? "11" : r == 35 ? "0Z" : "00";
    std::vector<uint8_t> table = symbols(text);
    const vital_table_rec *t = vital_table_get(0, 1, 1, 0, table.data(), (int32_t)table.size());
    EXPECT_EQ(t->rows, 40);
    uint8_t in = VL_L, out = 0;
    EXPECT_EQ(vital_table_eval(t, &in, nullptr, nullptr, &out), 35);
    EXPECT_EQ(vital_value_letters[out], 'Z');
    in = VL_H;
    EXPECT_EQ(vital_table_eval(t, &in, nullptr, nullptr, &out), 0);
    in = VL_W;
    EXPECT_EQ(vital_table_eval(t, &in, nullptr, nullptr, &out), -1);
    EXPECT_EQ(vital_value_letters[out], 'X');
}

TEST_F(VitalCompiled, ExpansionSharingAndRestart)
{
    // '*' on one input and 'R' on another: six rows; then a catch-all.
    std::vector<uint8_t> table = symbols("*R-1" "---0");
    const vital_table_rec *t = vital_table_get(1, 1, 2, 1, table.data(), (int32_t)table.size());
    EXPECT_EQ(t->rows, 7);
    // (A 0 -> 1, B X -> 1): both edges of the first row.
    uint8_t pairs[4] = {VL_1, VL_0, VL_1, VL_X}, state = VL_0, out = 0;
    EXPECT_LT(vital_table_eval(t, pairs, &state, &state, &out), 6);
    EXPECT_EQ(vital_value_letters[out], '1');
    pairs[2] = VL_0;   // B X -> 0 is no 'R'
    EXPECT_EQ(vital_table_eval(t, pairs, &state, &state, &out), 6);
    EXPECT_EQ(vital_value_letters[out], '0');

    // A byte-identical table is the same compiled table; another shape of
    // the same bytes is not.
    std::vector<uint8_t> copy = table;
    EXPECT_EQ(vital_table_get(1, 1, 2, 1, copy.data(), (int32_t)copy.size()), t);
    EXPECT_NE(vital_table_get(1, 2, 2, 0, copy.data(), (int32_t)copy.size()), t);
    EXPECT_EQ(vital_table_count(), 2);
    // Restart forgets the tree: the next use compiles again.
    vital_table_tree_reset();
    EXPECT_EQ(vital_table_count(), 0);
    const vital_table_rec *again = vital_table_get(1, 1, 2, 1, copy.data(), (int32_t)copy.size());
    EXPECT_NE(again, t);
    EXPECT_EQ(again->rows, 7);
    EXPECT_EQ(take_messages(), "");
}

TEST_F(VitalCompiled, InvalidSymbolsAreReportedAndCompiled)
{
    struct {
        int state;
        int32_t inputs, states;
        const char *row;
        const char *message;
    } rows[] = {
        {0, 1, 0, "S1", "VitalTruthTable: Invalid symbol in input section 'S'"},
        {0, 1, 0, "/1", "VitalTruthTable: Invalid symbol in input section '/'"},
        {0, 1, 0, "1S", "VitalTruthTable: Invalid symbol in output section 'S'"},
        {0, 1, 0, "Z1", "VitalTruthTable: Invalid symbol in input section 'Z'"},
        {1, 1, 1, "-/1", "VitalStateTable: Invalid symbol in state section '/'"},
        {1, 1, 1, "-SB", "VitalStateTable: Invalid symbol in state section 'S'"},
        {1, 1, 1, "--B", "VitalStateTable: Invalid symbol in output section 'B'"},
        {1, 1, 1, "-Z*", "VitalStateTable: Invalid symbol in state section 'Z'"},
    };
    for (auto &r : rows) {
        vital_table_tree_reset();
        std::vector<uint8_t> table = symbols(r.row);
        const vital_table_rec *t = vital_table_get(r.state, 1, r.inputs, r.states, table.data(), (int32_t)table.size());
        EXPECT_EQ(t->rows, 1) << r.row;
        std::string m = take_messages();
        EXPECT_NE(m.find(std::string("** Error: ") + r.message + "\n"), std::string::npos) << r.row << ": " << m;
    }
    // The valid forms say nothing.
    vital_table_tree_reset();
    std::vector<uint8_t> ok = symbols("/-1" "S-S" "B0Z" "*XZ");
    vital_table_get(1, 1, 1, 1, ok.data(), (int32_t)ok.size());
    EXPECT_EQ(take_messages(), "");
}

// A D flip-flop with clear as a concurrent VitalStateTable: inputs CLR D
// CLK, state and output Q; 'S' keeps Q through To_X01Z.
const char *const DFF = "1---0" "0-X-X" "00/-0" "01/-1" "0-\\-S" "0-B-S" "0----X";

struct step {
    driver_rec *driver;
    uint8_t value;
};
void drive_step(void *argument)
{
    step *s = (step *)argument;
    drive_char_zero_delay(s->driver, s->value);
}

TEST_F(VitalCompiled, ConcurrentStateTableFlipFlop)
{
    const type_desc *SL = kit_std_logic_type();
    signal_rec *clr = kit_byte_signal(SL, FLAG_IGNORE_ACTIVITY, VL_1);
    signal_rec *d = kit_byte_signal(SL, FLAG_IGNORE_ACTIVITY, VL_0);
    signal_rec *clk = kit_byte_signal(SL, FLAG_IGNORE_ACTIVITY, VL_0);
    signal_rec *q = kit_byte_signal(SL, FLAG_IGNORE_ACTIVITY, VL_U);
    driver_rec *dclr = kit_driver(clr), *dd = kit_driver(d), *dclk = kit_driver(clk);
    std::vector<uint8_t> table = symbols(DFF);
    type_desc row{}, td{}, in{};
    init_array_desc(&row, 0, 0, 4, 1, SL);
    init_array_desc(&td, 0, 0, 6, 1, &row);
    init_array_desc(&in, 0, 0, 2, 1, SL);
    signal_rec *inputs[3] = {clr, d, clk};
    VitalStateTable_scalar_init("dff", q, &td, table.data(), &in, inputs);
    std::vector<kit_event> *events = kit_watch(q);
    // (time, driver, value): clear off, D 1, clock up, D 0, clock down,
    // clock up, clock to X, clear.
    struct {
        int64_t t;
        driver_rec *drv;
        uint8_t v;
    } stimulus[] = {
        {5, dclr, VL_0}, {10, dd, VL_1}, {20, dclk, VL_H}, {25, dd, VL_0}, {30, dclk, VL_L},
        {40, dclk, VL_1}, {50, dclk, VL_X}, {60, dclk, VL_0}, {70, dclr, VL_1},
    };
    for (auto &s : stimulus) {
        step *st = (step *)core_nofree_alloc(sizeof(step));
        *st = {s.drv, s.v};
        kit_at(s.t, drive_step, st);
    }
    kit_finish();
    ASSERT_EQ(kit_run_until(100), 0u);
    std::vector<std::pair<int64_t, std::string>> expected = {
        {0, "0"}, {20, "1"}, {40, "0"}, {50, "X"}, {70, "0"},
    };
    EXPECT_EQ(kit_times(*events), expected);
    EXPECT_EQ(take_messages(), "");
}


// 'S' in the concurrent form keeps the present output through To_X01Z, as
// the variable forms do: a present U or W becomes X, L and H become 0 and 1,
// Z stays. One row, "--S": every clock change keeps Q.
TEST_F(VitalCompiled, ConcurrentStateTableKeepsThroughToX01Z)
{
    const type_desc *SL = kit_std_logic_type();
    const struct {
        uint8_t present;
        const char *kept;
    } rows[] = {{VL_U, "X"}, {VL_W, "X"}, {VL_H, "1"}, {VL_L, "0"}, {VL_Z, "Z"}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.kept);
        if (&r != rows) {   // a fresh kernel per row
            TearDown();
            SetUp();
        }
        signal_rec *clk = kit_byte_signal(SL, FLAG_IGNORE_ACTIVITY, VL_0);
        signal_rec *q = kit_byte_signal(SL, FLAG_IGNORE_ACTIVITY, r.present);
        driver_rec *dclk = kit_driver(clk);
        std::vector<uint8_t> table = symbols("--S");
        type_desc row{}, td{}, in{};
        init_array_desc(&row, 0, 0, 2, 1, SL);
        init_array_desc(&td, 0, 0, 0, 1, &row);
        init_array_desc(&in, 0, 0, 0, 1, SL);
        signal_rec *inputs[1] = {clk};
        VitalStateTable_scalar_init("keep", q, &td, table.data(), &in, inputs);
        std::vector<kit_event> *events = kit_watch(q);
        step *st = (step *)core_nofree_alloc(sizeof(step));
        *st = {dclk, VL_1};
        kit_at(10, drive_step, st);
        kit_finish();
        ASSERT_EQ(kit_run_until(20), 0u);
        // Z is already its own To_X01Z: no change at all.
        std::vector<std::pair<int64_t, std::string>> expected;
        if (r.present != VL_Z)
            expected.push_back({0, r.kept});
        EXPECT_EQ(kit_times(*events), expected);
        EXPECT_EQ(take_messages(), "");
    }
}

// The vector form: two outputs, the first also the one state. A rising
// clock with state 0 gives (1, 0), with state 1 gives (0, 1); anything
// else keeps both.
TEST_F(VitalCompiled, ConcurrentStateTableVector)
{
    const type_desc *SL = kit_std_logic_type();
    signal_rec *clk = kit_byte_signal(SL, FLAG_IGNORE_ACTIVITY, VL_0);
    signal_rec *q0 = kit_byte_signal(SL, FLAG_IGNORE_ACTIVITY, VL_0), *q1 = kit_byte_signal(SL, FLAG_IGNORE_ACTIVITY, VL_0);
    driver_rec *dclk = kit_driver(clk);
    std::vector<uint8_t> table = symbols("/010" "/101" "--SS");
    type_desc row{}, td{}, in{}, out{};
    init_array_desc(&row, 0, 0, 3, 1, SL);
    init_array_desc(&td, 0, 0, 2, 1, &row);
    init_array_desc(&in, 0, 0, 0, 1, SL);
    init_array_desc(&out, 0, 0, 1, 1, SL);
    signal_rec *inputs[1] = {clk}, *outputs[2] = {q0, q1};
    VitalStateTable_vector_init("reg", &out, outputs, &td, table.data(), &in, inputs, 1);
    std::vector<kit_event> *e0 = kit_watch(q0), *e1 = kit_watch(q1);
    const std::pair<int64_t, uint8_t> steps[] = {{10, VL_1}, {20, VL_0}, {30, VL_1}};
    for (auto &s : steps) {
        step *st = (step *)core_nofree_alloc(sizeof(step));
        *st = {dclk, s.second};
        kit_at(s.first, drive_step, st);
    }
    kit_finish();
    ASSERT_EQ(kit_run_until(40), 0u);
    using ev = std::vector<std::pair<int64_t, std::string>>;
    EXPECT_EQ(kit_times(*e0), (ev{{10, "1"}, {30, "0"}}));
    EXPECT_EQ(kit_times(*e1), (ev{{30, "1"}}));
    EXPECT_EQ(take_messages(), "");
}

}  // namespace

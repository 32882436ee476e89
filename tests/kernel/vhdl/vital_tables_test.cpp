// VitalTruthTable and VitalStateTable, function and variable forms: every
// symbol of both encodings against the match tables, the searches, 'S',
// and the size messages.
#include "vital_fixture.h"

#include "kernel/core/temp_heap.h"
#include "kernel/vhdl/vital_tables.h"

using namespace vt;

namespace {

class VitalTables : public VhdlTest {};

// The (previous, new) pairs each symbol matches in a state table's input
// column, over the UX01 classes; an empty list matches nothing.
struct edge_row {
    char symbol;
    int older;          // its position in the older order, -1 when it has none
    const char *pairs;
};
const edge_row EDGE_ROWS[] = {
    {'/', 0, "01"},
    {'\\', 1, "10"},
    {'P', 2, "U1 X1 01"},
    {'N', 3, "U0 X0 10"},
    {'r', 4, "0U 0X"},
    {'f', 5, "1U 1X"},
    {'p', 14, "0U 0X 01"},
    {'n', 15, "1U 1X 10"},
    {'R', -1, "U1 X1 0U 0X 01"},
    {'F', -1, "U0 X0 1U 1X 10"},
    {'^', -1, "U1 X1"},
    {'v', -1, "U0 X0"},
    {'E', -1, "U0 U1 X0 X1"},
    {'A', -1, "U1 X1 0U 0X"},
    {'D', -1, "U0 X0 1U 1X"},
    {'*', -1, "U0 U1 X0 X1 0U 0X 01 1U 1X 10"},
    {'X', 8, "UU UX XU XX 0U 0X 1U 1X"},
    {'0', 9, "U0 X0 00 10"},
    {'1', 10, "U1 X1 01 11"},
    {'-', 11, "UU UX U0 U1 XU XX X0 X1 0U 0X 00 01 1U 1X 10 11"},
    {'B', 12, "U0 U1 X0 X1 00 01 10 11"},
    {'Z', 13, ""},
    {'S', -1, "00 11"},
};

// A one-input state table without states: the row (symbol, '1') and a
// catch-all row giving '0'; the result says whether the symbol matched.
char state_match(uint8_t symbol, int older, char previous, char value)
{
    uint8_t one = older ? 10 : VS_1, zero = older ? 9 : VS_0, dash = older ? 11 : VS_DASH;
    uint8_t bytes[] = {symbol, one, dash, zero};
    type_desc row{}, td{};
    init_array_desc(&row, 0, 0, 1, 1, &vital_std_ulogic_td);
    init_array_desc(&td, 0, 0, 1, 1, &row);
    arr data = logic(std::string(1, value)), prev = logic(std::string(1, previous)), result = logic("U");
    VitalStateTable_vector(&td, bytes, &data.td, data.data(), 0, &result.td, result.data(), &prev.td,
                           prev.data(), older);
    EXPECT_EQ(prev.bytes[0], code(value));
    return letter(result.bytes[0]);
}

TEST_F(VitalTables, EverySymbolOfBothEncodingsInAStateTableInputColumn)
{
    // L and H count as '0' and '1', Z W - as X.
    const char *stand_ins[4] = {"U", "XZW-", "0L", "1H"};
    for (auto &r : EDGE_ROWS) {
        uint8_t s95 = (uint8_t)(strchr(vital_symbol_letters, r.symbol) - vital_symbol_letters);
        for (int p = 0; p < 4; p++)
            for (int n = 0; n < 4; n++) {
                std::string pair = {"UX01"[p], "UX01"[n]};
                bool match = std::string(r.pairs).find(pair) != std::string::npos;
                for (const char *pv = stand_ins[p]; *pv; pv++)
                    for (const char *nv = stand_ins[n]; *nv; nv++) {
                        EXPECT_EQ(state_match(s95, 0, *pv, *nv), match ? '1' : '0')
                            << r.symbol << " " << *pv << *nv;
                        if (r.older >= 0) {
                            EXPECT_EQ(state_match((uint8_t)r.older, 1, *pv, *nv), match ? '1' : '0')
                                << "older " << r.older << " " << *pv << *nv;
                        }
                    }
            }
    }
    // The older order's positions 6 and 7 and anything past 15 match
    // nothing; so does anything past 22 in the VITAL-95 order.
    for (int position : {6, 7, 16, 22})
        for (char v : std::string("01X"))
            EXPECT_EQ(state_match((uint8_t)position, 1, '0', v), '0') << position;
    EXPECT_EQ(state_match(23, 0, '0', '1'), '0');
    EXPECT_EQ(take_reports(), "");
}

TEST_F(VitalTables, TruthTableLevelMatchAndOutputs)
{
    // Inputs A B; outputs two columns.
    table t;
    make_table(&t, {"0B10", "1-Z1", "BX-0", "X1-Z"});
    struct {
        const char *in;
        const char *out;
    } rows[] = {
        {"00", "10"}, {"0H", "10"}, {"L1", "10"},  // row 0: B takes 0 and 1
        {"0Z", "X0"}, {"0X", "X0"}, {"LW", "X0"},  // row 2: 'X' takes Z and W
        {"10", "Z1"}, {"HZ", "Z1"}, {"1U", "Z1"},  // row 1: '-' takes anything
        {"Z0", "XX"},                              // B does not take Z (class X); no row matches
        {"X0", "XX"}, {"U1", "XZ"}, {"W1", "XZ"},  // row 3: 'X' takes U X Z W -
    };
    for (auto &r : rows) {
        arr in = logic(r.in);
        uint64_t v = VitalTruthTable_vector(&t.td, t.bytes.data(), &in.td, in.data(), 0);
        ASSERT_EQ(td_length(vd_type(v)), 2);
        EXPECT_EQ(td_left(vd_type(v)), 1);
        EXPECT_EQ(letters((const uint8_t *)vd_value(v), 2), r.out) << r.in;
        EXPECT_EQ(letter(VitalTruthTable_scalar(&t.td, t.bytes.data(), &in.td, in.data(), 0)), r.out[0]) << r.in;
    }
    // Edge symbols and 'S' never match a truth table's input; '-' in every
    // input column matches anything; 'S' and '-' outputs give X.
    make_table(&t, {"/1", "S1", "-S", "--"});
    arr in = logic("0");
    EXPECT_EQ(letter(VitalTruthTable_scalar(&t.td, t.bytes.data(), &in.td, in.data(), 0)), 'X');
    make_table(&t, {"/1", "--"});
    EXPECT_EQ(letter(VitalTruthTable_scalar(&t.td, t.bytes.data(), &in.td, in.data(), 0)), 'X');
    // The older order: 9 matches '0' and gives '0', 10 '1', 13 Z.
    uint8_t older[] = {9, 13, 10, 10};
    table o;
    make_table(&o, {"00", "00"});
    memcpy(o.bytes.data(), older, 4);
    EXPECT_EQ(letter(VitalTruthTable_scalar(&o.td, o.bytes.data(), &in.td, in.data(), 1)), 'Z');
    in = logic("1");
    EXPECT_EQ(letter(VitalTruthTable_scalar(&o.td, o.bytes.data(), &in.td, in.data(), 1)), '1');
    EXPECT_EQ(take_reports(), "");
}

TEST_F(VitalTables, TruthTableNoRoomForOutputs)
{
    table t;
    make_table(&t, {"010", "111"});
    arr in = logic("010");
    EXPECT_EQ(letter(VitalTruthTable_scalar(&t.td, t.bytes.data(), &in.td, in.data(), 0)), 'X');
    const char *message = "2:VitalTruthTable:  Input size equal to or larger than width of TruthTable.\n";
    EXPECT_EQ(take_reports(), message);
    uint64_t v = VitalTruthTable_vector(&t.td, t.bytes.data(), &in.td, in.data(), 0);
    EXPECT_EQ(td_length(vd_type(v)), 0);
    EXPECT_EQ(take_reports(), message);
}

// A D flip-flop with asynchronous clear: inputs CLR D CLK, state Q, output Q.
const std::vector<std::string> DFF = {
    "1--" "-" "0",
    "0-X" "-" "X",
    "00/" "-" "0",
    "01/" "-" "1",
    "0-\\" "-" "S",
    "0-B" "-" "S",
    "0--" "-" "X",
};

TEST_F(VitalTables, StateTableVariableFormsFollowTheClock)
{
    table t;
    make_table(&t, DFF);
    struct {
        const char *prev;   // CLR D CLK before
        const char *now;
        char q;             // present state
        char q_next;
    } rows[] = {
        {"000", "011", '0', '1'},   // rising edge takes D
        {"0LL", "0LH", '1', '0'},   // L to H is '0' to '1'
        {"011", "010", '0', '0'},   // falling edge keeps Q
        {"011", "011", 'H', '1'},   // steady clock keeps Q through To_X01Z
        {"011", "011", 'U', 'X'},
        {"011", "011", 'W', 'X'},
        {"01X", "011", '0', 'S'},   // X to 1 is no '/': the steady row B keeps Q
        {"010", "01X", '1', 'X'},
        {"110", "111", '1', '0'},   // clear wins
    };
    for (auto &r : rows) {
        char expected = r.q_next == 'S' ? r.q : r.q_next;
        arr now = logic(r.now), prev = logic(r.prev), q = logic(std::string(1, r.q));
        VitalStateTable_vector(&t.td, t.bytes.data(), &now.td, now.data(), 1, &q.td, q.data(), &prev.td,
                               prev.data(), 0);
        EXPECT_EQ(letter(q.bytes[0]), expected == 'H' ? '1' : expected) << r.prev << " -> " << r.now;
        EXPECT_EQ(letters(prev.data(), 3), r.now);
        // The scalar form gives the same.
        arr prev2 = logic(r.prev);
        uint8_t q2 = code(r.q);
        VitalStateTable_scalar(&t.td, t.bytes.data(), &now.td, now.data(), &q2, &prev2.td, prev2.data(), 0);
        EXPECT_EQ(letter(q2), letter(q.bytes[0])) << r.prev << " -> " << r.now;
        EXPECT_EQ(letters(prev2.data(), 3), r.now);
    }
    EXPECT_EQ(take_reports(), "");
}

TEST_F(VitalTables, StateTableSizeMessages)
{
    table t;
    make_table(&t, DFF);
    arr now = logic("011");
    struct {
        const char *prev;
        int32_t states;
        const char *result;
        const char *expected;
        const char *message;
    } rows[] = {
        {"01", 1, "0", "X", "PreviousDataIn vector is too short"},
        {"010", 2, "00", "XX", "Inputs and States combined are larger than state table."},
        {"010", 0, "", "", "Length of formal parameter Result less than expected result length."},
        {"010", 1, "000", "XX1", "Length of formal parameter Result greater than expected result length."},
    };
    for (auto &r : rows) {
        arr prev = logic(r.prev), result = logic(r.result);
        VitalStateTable_vector(&t.td, t.bytes.data(), &now.td, now.data(), r.states, &result.td,
                               result.data(), &prev.td, prev.data(), 0);
        EXPECT_EQ(letters(result.data(), (int32_t)strlen(r.result)), r.expected) << r.message;
        EXPECT_EQ(take_reports(), std::string("2:VitalStateTable:  ") + r.message + "\n");
    }
}

TEST_F(VitalTables, ScalarStateTableToleratesAShortPreviousDataIn)
{
    // A missing previous value counts as X: '/' cannot match, 'P' can.
    table t;
    make_table(&t, {"-/-1", "-P-0", "----"});
    arr now = logic("01"), prev = logic("0");
    uint8_t q = VL_1;
    VitalStateTable_scalar(&t.td, t.bytes.data(), &now.td, now.data(), &q, &prev.td, prev.data(), 0);
    EXPECT_EQ(letter(q), '0');
    EXPECT_EQ(letters(prev.data(), 1), "0");   // left alone: too short to take DataIn
    // No room for outputs: X, no message.
    make_table(&t, {"-/-"});
    VitalStateTable_scalar(&t.td, t.bytes.data(), &now.td, now.data(), &q, &prev.td, prev.data(), 0);
    EXPECT_EQ(letter(q), 'X');
    EXPECT_EQ(take_reports(), "");
}

}  // namespace

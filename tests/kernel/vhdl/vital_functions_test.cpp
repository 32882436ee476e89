// The VITAL primitives' functions: the folds over every input of up to
// three elements against folds of GHDL's std_logic_1164 tables
// (data/ghdl_1164.txt, gen/logic_golden.sh), the multiplexers and
// decoders by case, and the delay selection and widening.
#include "vital_fixture.h"

#include <fstream>
#include <sstream>

#include "kernel/core/temp_heap.h"
#include "kernel/vhdl/vital_delays.h"
#include "kernel/vhdl/vital_functions.h"

using namespace vt;

namespace {

// GHDL's tables: name -> 81 (two operands, row = first) or 9 codes.
std::map<std::string, std::vector<uint8_t>> ghdl_1164()
{
    // A line's rows are appended in reading order, so nine rows of nine letters become one run of
    // 81 codes. A file that cannot be opened leaves the map empty.
    std::map<std::string, std::vector<uint8_t>> t;
    std::ifstream in(std::string(TVR_TEST_DATA) + "/ghdl_1164.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string name, row;
        words >> name;
        while (words >> row)
            for (char c : row)
                t[name].push_back(code(c));
    }
    return t;
}

class VitalFunctions : public VhdlTest {
protected:
    std::map<std::string, std::vector<uint8_t>> g = ghdl_1164();
    // Row a, column b, with codes 0 to 8: the and of '0' (2) with 'X' (1) is entry 9 * 2 + 1 = 19.
    uint8_t op(const char *name, uint8_t a, uint8_t b) { return g[name][9 * a + b]; }
    uint8_t one(const char *name, uint8_t a) { return g[name][a]; }
};

using fold_fn = uint32_t (*)(const type_desc *, const uint8_t *, const type_desc *, const uint8_t *);

TEST_F(VitalFunctions, FoldsOverEveryInputOfUpToThreeElements)
{
    // An assertion rather than an expectation: without the tables the test must end here, since
    // the folds below index into them.
    ASSERT_EQ(g["and"].size(), 81u) << "data/ghdl_1164.txt is missing";
    struct {
        const char *name;
        fold_fn fn;
        const char *table;
        // The neutral element of the operation, where the fold begins and where it stays for an
        // empty array: VitalAND of nothing is '1' and VitalNAND of nothing is '0' under the
        // identity map.
        uint8_t start;
        bool negate;
    } gates[] = {
        {"AND", VitalAND, "and", VL_1, false},  {"NAND", VitalNAND, "and", VL_1, true},
        {"OR", VitalOR, "or", VL_0, false},     {"NOR", VitalNOR, "or", VL_0, true},
        {"XOR", VitalXOR, "xor", VL_0, false},  {"XNOR", VitalXNOR, "xor", VL_0, true},
    };
    // The identity map and one that differs from it in every entry.
    for (const char *map_text : {"UX01", "X10Z"}) {
        arr map = logic(map_text);
        for (int n = 0; n <= 3; n++) {
            int count = n == 0 ? 1 : n == 1 ? 9 : n == 2 ? 81 : 729;
            for (int k = 0; k < count; k++) {
                // k is read as a base 9 number, lowest digit first: for n = 2, k = 12 has the
                // digits 3 and 1 and gives the input "1X".
                std::string in;
                for (int i = 0, v = k; i < n; i++, v /= 9)
                    in += vital_value_letters[v % 9];
                arr data = logic(in);
                for (auto &gate : gates) {
                    uint8_t v = gate.start;
                    for (char c : in)
                        v = op(gate.table, v, code(c));
                    // The inversion comes once, after the whole fold; inverting at each element
                    // would be another function from two inputs on.
                    if (gate.negate)
                        v = one("not", v);
                    // to_ux01 removes the strength, for example 'H' to '1', and leaves a code from
                    // 0 to 3, the index into the result map.
                    uint8_t expected = map.bytes[one("to_ux01", v)];
                    EXPECT_EQ(letter(gate.fn(&data.td, data.data(), &map.td, map.data())), letter(expected))
                        << gate.name << "(" << in << ") map " << map_text;
                }
            }
        }
    }
}

TEST_F(VitalFunctions, Mux2OverEveryInput)
{
    arr map = logic("UX01");
    for (int s = 0; s < 9; s++)
        for (int d1 = 0; d1 < 9; d1++)
            for (int d0 = 0; d0 < 9; d0++) {
                uint8_t c1 = one("to_ux01", (uint8_t)d1), c0 = one("to_ux01", (uint8_t)d0);
                uint8_t sel = one("to_x01", (uint8_t)s);
                // A select that is neither low nor high, 'U' included, still gives a definite
                // result when both inputs agree after losing their strength: 'H' and '1' under
                // select 'Z' give '1', while '0' and '1' give 'X'.
                uint8_t expected = sel == VL_0 ? c0 : sel == VL_1 ? c1 : c1 == c0 ? c1 : VL_X;
                EXPECT_EQ(letter(VitalMUX2((uint32_t)d1, (uint32_t)d0, (uint32_t)s, &map.td, map.data())),
                          letter(expected))
                    << letter(d1) << letter(d0) << " select " << letter(s);
            }
}

TEST_F(VitalFunctions, MuxSelectsCountsFromTheRightAndMergesOnX)
{
    // The selects of 33 and 40 elements test the position arithmetic: a position kept in 32 bits
    // would lose the weight 2^32 and pick position 0, giving '1' from "01" where 'X' is due.
    std::string zeros40(40, '0');
    struct {
        const char *data;
        // The leftmost element has the highest weight, and an unknown one leaves both of its
        // halves in play: "1X" covers positions 2 and 3.
        std::string select;
        const char *map;
        char expected;
    } rows[] = {
        {"1100", "0X", "UX01", '0'},      // positions 0 and 1 agree
        {"1101", "0X", "UX01", 'X'},      // they differ
        {"0111", "1X", "UX01", 'X'},      // positions 2 and 3 differ
        {"H10101", "101", "UX01", '1'},   // s = 5: the leftmost element, To_UX01
        {"H10101", "110", "UX01", 'X'},   // s = 6 >= N
        {"H10101", "111", "UX01", 'X'},   // s = 7
        {"01", "X1", "UX01", 'X'},        // N below 2^L: position 3 is X
        {"11", "0X", "UX01", '1'},
        {"0011", "X", "UX01", '1'},       // N above 2^L: the rightmost 2^L take part
        {"0W", "0", "UX01", 'X'},
        {"1U", "L", "UX01", 'U'},
        {"10", "H", "UX10", '0'},         // through the result map
        {"01", "1" + std::string(32, '0'), "UX01", 'X'},   // a 1 bit at weight 2^32
        {"01", zeros40.substr(1) + "1", "UX01", '0'},      // 40 elements spelling 1
        {"11", "X" + zeros40.substr(1), "UX01", 'X'},      // X over a half beyond the data
        {"11", zeros40.substr(1) + "X", "UX01", '1'},
    };
    for (auto &r : rows) {
        arr data = logic(r.data), select = logic(r.select), map = logic(r.map);
        EXPECT_EQ(letter(VitalMUX(&data.td, data.data(), &select.td, select.data(), &map.td, map.data())),
                  r.expected)
            << r.data << " select " << r.select;
    }
}

TEST_F(VitalFunctions, Decoder2OverEveryInput)
{
    arr map = logic("UX01");
    for (int d = 0; d < 9; d++)
        for (int e = 0; e < 9; e++) {
            uint64_t r = VitalDECODER2((uint32_t)d, (uint32_t)e, &map.td, map.data());
            const type_desc *td = vd_type(r);
            ASSERT_EQ(td_length(td), 2);
            EXPECT_EQ(td_left(td), 1);
            // -1 marks a descending range, here 1 downto 0. Byte 0 is therefore index 1, the
            // enable and the data, and byte 1 is index 0, the enable and the inverted data.
            EXPECT_EQ(td->direction, -1);
            const uint8_t *v = (const uint8_t *)vd_value(r);
            EXPECT_EQ(letter(v[0]), letter(one("to_ux01", op("and", (uint8_t)e, (uint8_t)d))));
            EXPECT_EQ(letter(v[1]), letter(one("to_ux01", op("and", (uint8_t)e, one("not", (uint8_t)d)))));
        }
}

TEST_F(VitalFunctions, DecoderMakesTwoToTheAddressLengthElements)
{
    // Element i is the enable anded with each address bit, or with its inverse where i has a 0.
    // For "1X" with enable 'X', elements 3 and 2 come to 'X' while elements 1 and 0 meet a '0',
    // hence "XX00". An empty address leaves one element, the enable itself.
    struct {
        const char *address;
        char enable;
        const char *map;
        const char *expected;   // left (highest index) first
    } rows[] = {
        {"10", '0', "UX01", "0000"},   // enable '0': all ResultMap('0') whatever the address
        {"XX", 'L', "UX01", "0000"},
        {"10", '1', "UX01", "0100"},
        {"10", 'H', "UX01", "0100"},
        {"01", 'U', "UX01", "00U0"},
        {"X1", '1', "UX01", "X0X0"},   // the and of the enable with the address literals
        {"1X", 'X', "UX01", "XX00"},
        {"", '1', "UX01", "1"},
        {"11", '1', "1X10", "0111"},   // ResultMap('0') is '1'
    };
    for (auto &r : rows) {
        arr address = logic(r.address), map = logic(r.map);
        uint64_t res = VitalDECODER(&address.td, address.data(), code(r.enable), &map.td, map.data());
        int32_t n = td_length(vd_type(res));
        EXPECT_EQ(letters((const uint8_t *)vd_value(res), n), r.expected) << r.address << " enable " << r.enable;
        EXPECT_EQ(td_left(vd_type(res)), n - 1);
    }
    EXPECT_EQ(take_reports(), "");
    // An address too long for the memory it would need: reported, null.
    arr address = logic(std::string(21, '0')), map = logic("UX01");
    // 21 address elements would ask for 2^21 = 2097152 result elements.
    uint64_t res = VitalDECODER(&address.td, address.data(), VL_1, &map.td, map.data());
    EXPECT_EQ(td_length(vd_type(res)), 0);
    EXPECT_EQ(take_reports(), "2:VitalDECODER: an address of 21 elements is longer than 20\n");
}

// The delay-selection tables, one cell per (old class, new class) in the
// order X, 0, 1, Z, in ns.
struct delay_case {
    std::vector<int64_t> delays;
    // From an unknown value to '0', '1' or Z the larger of the two possible delays counts, and
    // from a known value to X the smaller. With the delays 1 to 6, X to '1' is the larger of tr01
    // 1 and trz1 4, so 4; '0' to X is the smaller of tr01 1 and tr0z 3, so 1. X to X takes the
    // larger of tr01 and tr10.
    int64_t cell[4][4];
};

int delay_class(char c) { return strchr("UXW-", c) ? 0 : strchr("0L", c) ? 1 : strchr("1H", c) ? 2 : 3; }

TEST_F(VitalFunctions, CalcDelayOverEveryPairOfValues)
{
    delay_case cases[] = {
        // tr01 1, tr10 2
        {{1, 2}, {{2, 2, 1, 2}, {1, 2, 1, 1}, {2, 2, 1, 2}, {1, 2, 1, 2}}},
        // tr01 1, tr10 2, tr0z 3, trz1 4, tr1z 5, trz0 6
        {{1, 2, 3, 4, 5, 6}, {{2, 6, 4, 5}, {1, 2, 1, 3}, {2, 2, 1, 5}, {4, 6, 4, 5}}},
        // tr10 above tr01 the other way round: the larger and smaller swap
        {{6, 5, 4, 3, 2, 1}, {{6, 5, 6, 4}, {4, 5, 6, 4}, {2, 5, 6, 2}, {1, 1, 3, 4}}},
        // (1, 2, 3) widens to (1, 2, 3, 1, 3, 2)
        {{1, 2, 3}, {{2, 2, 1, 3}, {1, 2, 1, 3}, {2, 2, 1, 3}, {1, 2, 1, 3}}},
        {{7}, {{7, 7, 7, 7}, {7, 7, 7, 7}, {7, 7, 7, 7}, {7, 7, 7, 7}}},
    };
    for (auto &c : cases) {
        arr d = delays(c.delays);
        // The calls take the new value first, the cells the old one first. Going through a
        // std::string leaves out the terminator, which strchr would find and put in class 0.
        for (char o : std::string(vital_value_letters))
            for (char n : std::string(vital_value_letters)) {
                EXPECT_EQ(VitalCalcDelay3(code(n), code(o), &d.td, d.data()),
                          c.cell[delay_class(o)][delay_class(n)])
                    << c.delays.size() << " delays, " << o << " to " << n;
            }
        // Without an old value the routine must answer as for an unknown one, which is row 0.
        for (char n : std::string(vital_value_letters))
            EXPECT_EQ(VitalCalcDelay2(code(n), &d.td, d.data()), c.cell[0][delay_class(n)]) << n;
    }
    EXPECT_EQ(take_reports(), "");
    arr d = delays({2, 3});
    EXPECT_EQ(VitalCalcDelay2(VL_X, &d.td, d.data()), 3);
    EXPECT_EQ(VitalCalcDelay2(VL_H, &d.td, d.data()), 2);
    // Lengths other than 1, 2, 3 and 6 yield VITAL_TIME_NEVER and one report per call.
    for (int n : {0, 4, 5, 7}) {
        arr bad = delays(std::vector<int64_t>((size_t)n, 1));
        EXPECT_EQ(VitalCalcDelay3(VL_1, VL_0, &bad.td, bad.data()), VITAL_TIME_NEVER) << n;
        EXPECT_EQ(take_reports(), "2:VitalExtendToFillDelay(delay'length /= [1,2,3,6])\n") << n;
    }
}

TEST_F(VitalFunctions, ExtendToFillDelayWidensToSix)
{
    // The order is tr01, tr10, tr0z, trz1, tr1z, trz0. Two delays lend tr01 to tr0z and trz1, and
    // tr10 to tr1z and trz0; a third delay serves both changes to Z.
    struct {
        std::vector<int64_t> in;
        std::vector<int64_t> out;
        bool reports;
    } rows[] = {
        {{4}, {4, 4, 4, 4, 4, 4}, false},
        {{1, 2}, {1, 2, 1, 1, 2, 2}, false},
        {{1, 2, 3}, {1, 2, 3, 1, 3, 2}, false},
        {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, false},
        {{1, 2, 3, 4}, std::vector<int64_t>(6, VITAL_TIME_NEVER), true},
        {{}, std::vector<int64_t>(6, VITAL_TIME_NEVER), true},
    };
    // The results must share one descriptor, whichever of the three functions made them, so later
    // ones are compared with the earlier by address.
    const type_desc *shared = nullptr;
    for (auto &r : rows) {
        arr d = delays(r.in);
        uint64_t res = VitalExtendToFillDelay(&d.td, d.data());
        const type_desc *td = vd_type(res);
        ASSERT_EQ(td_length(td), 6);
        EXPECT_EQ(td_left(td), 0);
        EXPECT_EQ(td_right(td), 5);
        if (shared) {
            EXPECT_EQ(td, shared);
        }
        shared = td;
        std::vector<int64_t> got(6);
        memcpy(got.data(), vd_value(res), 48);
        EXPECT_EQ(got, r.out) << r.in.size();
        EXPECT_EQ(take_reports().empty(), !r.reports);
    }
    std::vector<int64_t> got(6);
    uint64_t res = VitalExtendToFillDelayType(9);
    memcpy(got.data(), vd_value(res), 48);
    EXPECT_EQ(got, std::vector<int64_t>(6, 9));
    EXPECT_EQ(vd_type(res), shared);
    res = VitalExtendToFillDelayType01(3, 8);
    memcpy(got.data(), vd_value(res), 48);
    EXPECT_EQ(got, (std::vector<int64_t>{3, 8, 3, 3, 8, 8}));
    EXPECT_EQ(vd_type(res), shared);
}

}  // namespace

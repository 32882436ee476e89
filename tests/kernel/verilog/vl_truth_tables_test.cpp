// Bit-sliced truth tables: both matchers against a plain row matcher, and
// the transition tables of the lookup processes.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "kernel/core/action_table.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/time_wheel.h"
#include "kernel/verilog/vl_truth_tables.h"

namespace {

// A row: for each input the classes it accepts (bit 0 X, bit 1 the 0 class,
// bit 2 the 1 class), and its output.
struct row {
    // One mask per input: 4 accepts only the 1 class, 7 accepts anything.
    std::vector<uint8_t> accept;
    int out;
};

// Packs rows into the layout the matchers read: a header of block count, input count and number of
// words after the header, then blocks of up to 32 rows. A block has three words per input, one for
// each class, and a last word for the outputs; row r owns bit r % 32 in each of them. Three rows
// of two inputs give the header 1, 2, 7 and seven words, while row 33 would be bit 1 of the second
// block.
std::vector<uint32_t> encode(const std::vector<row> &rows, unsigned n)
{
    uint32_t blocks = (uint32_t)((rows.size() + 31) / 32);
    std::vector<uint32_t> t = {blocks, n, blocks * (3 * n + 1)};
    t.resize(3 + blocks * (3 * n + 1), 0);
    for (size_t r = 0; r < rows.size(); r++) {
        uint32_t *block = t.data() + 3 + (r / 32) * (3 * n + 1);
        uint32_t bit = 1u << (r % 32);
        for (unsigned i = 0; i < n; i++)
            for (unsigned c = 0; c < 3; c++)
                if (rows[r].accept[i] & (1u << c))
                    block[3 * i + c] |= bit;
        if (rows[r].out)
            block[3 * n] |= bit;
    }
    return t;
}

// A view of the vector's own storage, valid only while the vector lives and is not reallocated.
const bitslice_table *as_table(const std::vector<uint32_t> &words) { return (const bitslice_table *)words.data(); }

// The reference for the matchers: the first row that accepts every input decides, giving 2 for
// output 1, 1 for output 0, and 0 when no row matches.
int plain_match(const std::vector<row> &rows, const uint8_t *codes, unsigned n)
{
    for (const row &r : rows) {
        bool ok = true;
        for (unsigned i = 0; i < n && ok; i++)
            ok = (r.accept[i] >> std_logic_value_class(codes[i])) & 1u;
        if (ok)
            return r.out ? 2 : 1;
    }
    return 0;
}

// Masks start as 1 to 7, then about two in three are narrowed to a single class.
std::vector<row> random_rows(std::mt19937 &rng, unsigned n, unsigned count)
{
    std::vector<row> rows;
    for (unsigned r = 0; r < count; r++) {
        row x;
        for (unsigned i = 0; i < n; i++)
            x.accept.push_back((uint8_t)(rng() % 7 + 1));   // never an empty set
        // mostly narrow rows, so that later blocks are reached
        for (unsigned i = 0; i < n; i++)
            if (rng() % 3)
                x.accept[i] = (uint8_t)(1u << (rng() % 3));
        x.out = (int)(rng() & 1u);
        rows.push_back(x);
    }
    return rows;
}

TEST(BitsliceMatch, ClassesOfTheCodes)
{
    // U X 0 1 Z W L H -
    const unsigned cls[9] = {0, 0, 1, 2, 0, 0, 1, 2, 0};
    // Unlike the class, the lookup code keeps U (0) apart from X (1), because an unmatched U input
    // yields U and not X.
    const unsigned code[9] = {0, 1, 2, 3, 1, 1, 2, 3, 1};
    for (unsigned c = 0; c < 9; c++) {
        EXPECT_EQ(std_logic_value_class(c), cls[c]) << c;
        EXPECT_EQ(std_logic_lookup_code(c), code[c]) << c;
    }
    // A value beyond the nine codes counts as X.
    EXPECT_EQ(std_logic_value_class(200), 0u);
}

TEST(BitsliceMatch, BothMatchersAgreeWithRowOrderOnRandomTables)
{
    // The fixed seed repeats the same tables on each run. Up to 100 rows means up to four blocks,
    // so row order across blocks is tested too.
    std::mt19937 rng(31);
    for (int trial = 0; trial < 40; trial++) {
        unsigned n = 1 + rng() % 7;
        auto rows = random_rows(rng, n, 1 + rng() % 100);
        auto words = encode(rows, n);
        for (int probe = 0; probe < 200; probe++) {
            uint8_t codes[8];
            uint8_t values[16];
            int32_t index[8];
            for (unsigned i = 0; i < n; i++) {
                codes[i] = (uint8_t)(rng() % 9);
                // Scatters the inputs downwards over the odd positions 15, 13, 11 and so on, so a
                // mapped matcher that ignored the index would read the wrong bytes.
                index[i] = (int32_t)(15 - 2 * i);
                values[index[i]] = codes[i];
            }
            // Starting at -1 makes a flag that was not written differ from both valid results.
            int u1 = -1, u2 = -1;
            int want = plain_match(rows, codes, n);
            ASSERT_EQ(bitslice_match(as_table(words), codes, n, &u1), want);
            ASSERT_EQ(bitslice_match_mapped(as_table(words), values, index, n, &u2), want);
            // The flag covers all inputs and is expected even when a row matches.
            bool u = false;
            for (unsigned i = 0; i < n; i++)
                u = u || codes[i] == 0;
            EXPECT_EQ(u1, (int)u);
            EXPECT_EQ(u2, (int)u);
        }
    }
}

TEST(BitsliceMatch, NoWordBeyondTheHeaderCountIsRead)
{
    // two blocks of rows, but the header counts only the first block's words
    std::vector<row> rows(40, row{{2, 2}, 1});
    for (int i = 0; i < 32; i++)
        rows[i] = row{{4, 4}, 0};
    auto words = encode(rows, 2);
    // Code 2 is '0'. The first 32 rows want 1 on both inputs, so only the second block can match.
    const uint8_t zeros[2] = {2, 2};
    EXPECT_EQ(bitslice_match(as_table(words), zeros, 2, nullptr), 2);
    words[2] = 7;   // one block's words
    words.resize(3 + 7);
    EXPECT_EQ(bitslice_match(as_table(words), zeros, 2, nullptr), 0);
}

// Resets the kernel's tables and the lookup cache before each test, so the counts of built tables
// start from zero.
class LookupTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        scheduler_reset();
        dispatcher_reset();
        reset_eval_act_tables();
        init_scheduler();
        lookup_tables_reset();
    }
};

// and of two inputs: rows 1 1 -> 1, 0 - -> 0, - 0 -> 0
std::vector<row> and_rows() { return {{{4, 4}, 1}, {{2, 7}, 0}, {{7, 2}, 0}}; }

// Reads one entry of a lookup table by its state. The start pointer lies inside the table, at the
// initial state, so its own index is subtracted first. The index has the pending flag in bit 0,
// the output code in bits 1 and 2, and two bits per input from bit 3 on. Inputs 3 and 1 with
// output 2 give 4 + 24 + 32 = 60.
void *entry_of(void **start, unsigned pending, unsigned out, const unsigned *in, unsigned n)
{
    uint32_t size = 4u << (2 * n + 3);
    void **first = start - eval_act_entry_index(start, size);
    uint32_t i = pending | out << 1;
    for (unsigned k = 0; k < n; k++)
        i |= in[k] << (3 + 2 * k);
    return first[i];
}

TEST_F(LookupTables, ImmediateEntries)
{
    auto words = encode(and_rows(), 2);
    void **start = lookup_table_get("p_and", as_table(words), 0);
    ASSERT_NE(start, nullptr);
    const EvalActTable *t = walker_find_address(start);
    EXPECT_STREQ(t->name, "p_and");
    EXPECT_EQ(t->size, 4u << 7);
    EXPECT_EQ(t->fast_form, 1u);
    EXPECT_EQ(eval_act_entry_index(start, t->size), 2u);   // output X, inputs U
    // codes: U 0, X 1, 0 2, 1 3
    struct { unsigned in[2], out; int action; } cases[] = {
        {{3, 3}, 1, ACT_qvp1164DRIVE1}, {{3, 3}, 3, ACT_qvpNullACTION},
        {{2, 1}, 3, ACT_qvp1164DRIVE0}, {{2, 0}, 2, ACT_qvpNullACTION},
        {{3, 1}, 2, ACT_qvp1164DRIVEX},   // no row, no U
        {{3, 0}, 2, ACT_qvp1164DRIVEU},   // no row, a U input
        {{3, 0}, 0, ACT_qvpNullACTION},
    };
    for (auto c : cases)
        EXPECT_EQ(entry_of(start, 0, c.out, c.in, 2), action_address(c.action)) << c.in[0] << c.in[1] << c.out;
}

TEST_F(LookupTables, DelayedEntriesOverEveryPosition)
{
    auto rows = and_rows();
    auto words = encode(rows, 2);
    void **start = lookup_table_get("p", as_table(words), 1);
    // Both arrays are indexed by the target code U, X, 0, 1; the second serves when an event is
    // already pending.
    const int settle[4] = {ACT_qvp1164U, ACT_qvp1164X, ACT_qvp1164Zero, ACT_qvp1164One};
    const int spike[4] = {ACT_qvp1164SpikeU, ACT_qvp1164SpikeX, ACT_qvp1164Spike0, ACT_qvp1164Spike1};
    for (unsigned a = 0; a < 4; a++)
        for (unsigned b = 0; b < 4; b++)
            for (unsigned out = 0; out < 4; out++)
                for (unsigned p = 0; p < 2; p++) {
                    unsigned in[2] = {a, b};
                    uint8_t codes[2] = {(uint8_t)a, (uint8_t)b};
                    int m = plain_match(rows, codes, 2);
                    // A matching row decides the target; without one, a U input gives U and
                    // anything else X. Inputs 3, 3 give target 3: from output 2 that is One, or
                    // Spike1 with an event pending, while from output 3 a pending event is just
                    // cancelled.
                    unsigned target = m == 1 ? 2 : m == 2 ? 3 : (a == 0 || b == 0) ? 0 : 1;
                    int want = out == target ? (p ? ACT_qvp1164JustCancelEvent : ACT_qvpNullACTION)
                                             : (p ? spike[target] : settle[target]);
                    ASSERT_EQ(entry_of(start, p, out, in, 2), action_address(want)) << a << b << out << p;
                }
}

TEST_F(LookupTables, SharedByContentAndModeWithUseCounts)
{
    auto w1 = encode(and_rows(), 2);
    auto w2 = encode(and_rows(), 2);
    void **a = lookup_table_get("a", as_table(w1), 0);
    void **b = lookup_table_get("b", as_table(w2), 0);
    void **c = lookup_table_get("c", as_table(w2), 1);
    // Equal words in separate vectors share a table whatever the name, while the mode is part of
    // the key.
    EXPECT_EQ(a, b);
    EXPECT_NE(walker_find_address(a), walker_find_address(c));
    EXPECT_EQ(lookup_table_users(a), 2u);
    EXPECT_EQ(lookup_table_users(c), 1u);
    EXPECT_EQ(lookup_tables_built(), 2u);
    // a different word makes a different table
    w2[3] ^= 1u;
    // Word 3 is the first after the header, so the flipped bit makes row 0 accept X on its first
    // input.
    EXPECT_NE(walker_find_address(lookup_table_get("d", as_table(w2), 0)), walker_find_address(a));
    // the caller's words may go away: the cache compares its own copy
    std::vector<uint32_t> w3 = encode(and_rows(), 2);
    EXPECT_EQ(lookup_table_get("e", as_table(w3), 0), a);
    EXPECT_EQ(lookup_table_users(a), 3u);
    // restart: the kernel forgets its tables, the cache builds afresh
    reset_eval_act_tables();
    void **again = lookup_table_get("a", as_table(w1), 0);
    EXPECT_NE(again, nullptr);
    // The use count starts over, but the built count runs on: a, c, d and this one make four.
    EXPECT_EQ(lookup_table_users(again), 1u);
    EXPECT_EQ(lookup_tables_built(), 4u);
}

TEST_F(LookupTables, RefusedShapes)
{
    // The row accepts everything, so the refusal can only come from the six inputs.
    std::vector<row> six = {{{7, 7, 7, 7, 7, 7}, 1}};
    auto w = encode(six, 6);
    EXPECT_EQ(lookup_table_get("six", as_table(w), 0), nullptr);
    auto short_words = encode(and_rows(), 2);
    // A block for two inputs takes 3 * 2 + 1 = 7 words.
    short_words[2] = 3;   // fewer words than one block needs
    EXPECT_EQ(lookup_table_get("short", as_table(short_words), 0), nullptr);
    EXPECT_EQ(lookup_tables_built(), 0u);
}

}  // namespace

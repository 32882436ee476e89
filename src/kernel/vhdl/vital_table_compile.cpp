/*
 * Turns a VITAL table's symbols into bit masks and matches values against them. vital_table_get
 * looks a table up by its shape and bytes, and compiles and enters it on a miss. Compiling checks
 * the symbols, expands state-table rows whose edge symbols need several (previous, current) pairs,
 * and sets one bit per expanded row in the mask of each class that a column accepts.
 * vital_table_eval then ANDs the masks picked by the actual values and decodes the outputs of the
 * first row left. Both sides must agree on the word layout: inputs, then states, then outputs,
 * three words each.
 */
#include "kernel/vhdl/vital_table_compile.h"

#include <cstring>

#include "kernel/core/core_alloc.h"
#include "kernel/util/bintree.h"
#include "kernel/vhdl/vital_common.h"
#include "shared/base/messages.h"

// Class bits: X 1, '0' 2, '1' 4.
constexpr uint8_t CX = 1, C0 = 2, C1 = 4, CALL = 7;

// Fills only as many entries of the two arrays as the returned count; the rest stay untouched.
int vital_symbol_shapes(uint8_t symbol, uint8_t previous[3], uint8_t current[3])
{
    struct shape {
        uint8_t n;
        uint8_t p[3], c[3];
    };
    // Indexed by symbol, so the entries must keep the order of the VS_ values. A symbol gets
    // several shapes when one pair of masks would accept too much: 'R' merged into previous X or
    // '0', current X or '1' would also take X to X, which is no edge.
    static const shape shapes[VS_COUNT] = {
        {1, {C0}, {C1}},                                  // '/'
        {1, {C1}, {C0}},                                  // '\'
        {1, {CX | C0}, {C1}},                             // 'P'
        {1, {CX | C1}, {C0}},                             // 'N'
        {1, {C0}, {CX}},                                  // 'r'
        {1, {C1}, {CX}},                                  // 'f'
        {1, {C0}, {CX | C1}},                             // 'p'
        {1, {C1}, {CX | C0}},                             // 'n'
        {2, {CX | C0, C0}, {C1, CX}},                     // 'R'
        {2, {CX | C1, C1}, {C0, CX}},                     // 'F'
        {1, {CX}, {C1}},                                  // '^'
        {1, {CX}, {C0}},                                  // 'v'
        {1, {CX}, {C0 | C1}},                             // 'E'
        {2, {CX, C0}, {C1, CX}},                          // 'A'
        {2, {CX, C1}, {C0, CX}},                          // 'D'
        {3, {CX, C0, C1}, {C0 | C1, CX | C1, CX | C0}},   // '*'
        {1, {CALL}, {CX}},                                // 'X'
        {1, {CALL}, {C0}},                                // '0'
        {1, {CALL}, {C1}},                                // '1'
        {1, {CALL}, {CALL}},                              // '-'
        {1, {CALL}, {C0 | C1}},                           // 'B'
        {1, {0}, {0}},                                    // 'Z'
        {2, {C0, C1}, {C0, C1}},                          // 'S'
    };
    if (symbol >= VS_COUNT) {
        // Empty masks accept no class, so the row can never match; returning 1 still lets it count
        // as one row.
        previous[0] = current[0] = 0;
        return 1;
    }
    const shape &s = shapes[symbol];
    for (int i = 0; i < s.n; i++) {
        previous[i] = s.p[i];
        current[i] = s.c[i];
    }
    return s.n;
}

// The classes a level column (truth-table input or state column) takes.
static uint8_t level_classes(uint8_t symbol, int truth_input)
{
    if (symbol >= VS_COUNT)
        return 0;
    if (truth_input && !(symbol == VS_X || symbol == VS_0 || symbol == VS_1 || symbol == VS_DASH || symbol == VS_B))
        return 0;
    uint8_t m = 0;
    // Class index c becomes bit c, the same encoding as CX, C0 and C1.
    for (uint8_t c = 0; c < 3; c++)
        if (vital_symbol_accepts(symbol, 0, c))
            m |= (uint8_t)(1u << c);
    return m;
}

// The first comparison relies on '/' to 'n' being the lowest symbol values.
static int is_edge(uint8_t s) { return s <= VS_n || s == VS_UP || s == VS_DOWN || s == VS_E; }
static int is_union(uint8_t s) { return s == VS_R || s == VS_F || s == VS_A || s == VS_D || s == VS_STAR; }

static void check_symbol(int state_table, int section, uint8_t s)
{
    // section: 0 input, 1 state, 2 output.
    int valid;
    // The range test comes first. Edges belong only to state-table inputs, 'B' to inputs and
    // states, 'Z' to outputs, and 'S' to state-table inputs and outputs; what is left ('X', '0',
    // '1', '-') is valid in all sections.
    if (s >= VS_COUNT)
        valid = 0;
    else if (is_edge(s) || is_union(s))
        valid = section == 0 && state_table;
    else if (s == VS_B)
        valid = section != 2;
    else if (s == VS_Z)
        valid = section == 2;
    else if (s == VS_S)
        valid = state_table && section != 1;
    else
        valid = 1;
    if (valid)
        return;
    static const char *const texts[3] = {"Invalid symbol in input section", "Invalid symbol in state section",
                                         "Invalid symbol in output section"};
    rt_report(SEV_ERROR, "%s: %s '%c'", state_table ? "VitalStateTable" : "VitalTruthTable", texts[section],
              s < VS_COUNT ? vital_symbol_letters[s] : '?');
}

// ------------------------------------------------------------ the tree

namespace {
struct table_key {
    int state_table;
    int32_t outputs, inputs, states, length;
    const uint8_t *bytes;
};
}  // namespace

static bintree *tables;
static int32_t table_count;

// Orders by the five numbers first, so the bytes are compared only when both lengths are equal.
// The same bytes with another split into inputs and outputs make a different table.
static int compare_key(const void *key, const void *item)
{
    const table_key *k = (const table_key *)key;
    const vital_table_rec *t = (const vital_table_rec *)item;
    const int32_t a[5] = {k->state_table, k->outputs, k->inputs, k->states, k->length};
    const int32_t b[5] = {t->state_table, t->outputs, t->inputs, t->states, t->length};
    for (int i = 0; i < 5; i++)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return memcmp(k->bytes, t->bytes, (size_t)k->length);
}

void vital_table_tree_reset(void)
{
    // Only forgets the tree, freeing nothing; the next vital_table_get creates a new one.
    tables = nullptr;
    table_count = 0;
}

int32_t vital_table_count(void) { return table_count; }

// ---------------------------------------------------------- compiling

static void set_bit(uint32_t *group, int32_t word, uint8_t classes, uint32_t bit)
{
    for (int c = 0; c < 3; c++)
        if (classes & (1u << c))
            group[word * 3 + c] |= bit;
}

// Works in two passes over the source rows: the first counts the expanded rows so that the masks
// can be allocated at once, the second fills them.
static vital_table_rec *compile(const table_key *k)
{
    vital_table_rec *t = (vital_table_rec *)core_nofree_alloc(sizeof(vital_table_rec));
    memset(t, 0, sizeof *t);
    t->state_table = (uint8_t)(k->state_table != 0);
    t->inputs = k->inputs;
    t->outputs = k->outputs;
    t->states = t->state_table ? k->states : 0;
    t->operands = t->state_table ? 2 * t->inputs + t->states : t->inputs;
    t->length = k->length;
    uint8_t *copy = (uint8_t *)core_nofree_alloc((size_t)k->length + 1);
    // The record keeps its own copy because later lookups compare against these bytes.
    memcpy(copy, k->bytes, (size_t)k->length);
    t->bytes = copy;

    int32_t width = t->inputs + t->states + t->outputs;
    // The division drops an incomplete last row, and a zero width gives no rows.
    int32_t source_rows = width > 0 ? k->length / width : 0;
    uint8_t p[3], c[3];
    // Validate and count the expansion.
    int64_t total = 0;
    for (int32_t r = 0; r < source_rows; r++) {
        const uint8_t *row = copy + (size_t)r * (size_t)width;
        int64_t n = 1;
        for (int32_t i = 0; i < width; i++) {
            int section = i < t->inputs ? 0 : i < t->inputs + t->states ? 1 : 2;
            check_symbol(t->state_table, section, row[i]);
            // Shape counts multiply along a row: one with 'R' (2) and '*' (3) becomes 6 rows.
            if (section == 0 && t->state_table)
                n *= vital_symbol_shapes(row[i], p, c);
        }
        total += n;
    }
    t->rows = (int32_t)total;
    int32_t groups = (t->rows + 31) / 32;
    int32_t gw = vital_table_group_words(t);
    size_t words = (size_t)(groups > 0 ? groups : 1) * (size_t)gw;
    t->masks = (uint32_t *)core_nofree_alloc(words * sizeof(uint32_t) + 4);
    // Bits are only ever ORed in, so the masks must start at zero; a bit left clear means that the
    // row refuses that class.
    memset(t->masks, 0, words * sizeof(uint32_t));

    int32_t bit_row = 0;
    for (int32_t r = 0; r < source_rows; r++) {
        const uint8_t *row = copy + (size_t)r * (size_t)width;
        // Each combination of shapes, the first expanding column the most
        // significant.
        int shape_count[64];
        int32_t combos = 1;
        // Truth-table rows do not expand, so they keep a single combination.
        int32_t in = t->state_table ? t->inputs : 0;
        for (int32_t i = 0; i < in && i < 64; i++) {
            shape_count[i] = vital_symbol_shapes(row[i], p, c);
            combos *= shape_count[i];
        }
        // bit_row runs on through the source rows in order, which gives an earlier source row
        // priority over a later one.
        for (int32_t combo = 0; combo < combos; combo++, bit_row++) {
            uint32_t *group = t->masks + (size_t)(bit_row / 32) * (size_t)gw;
            uint32_t bit = 1u << (bit_row % 32);
            int32_t rest = combo, div = combos;
            for (int32_t i = 0; i < t->inputs; i++) {
                if (t->state_table) {
                    int n = vital_symbol_shapes(row[i], p, c);
                    // Reads combo as a mixed-radix number. With shape counts 2 and 3 there are 6
                    // combinations; for combo 4, div is 3 and the first column takes shape 1, then
                    // div is 1 and the second takes shape 4 % 3 = 1.
                    div /= n;
                    int which = (rest / div) % n;
                    set_bit(group, 2 * i, c[which], bit);
                    set_bit(group, 2 * i + 1, p[which], bit);
                } else {
                    set_bit(group, i, level_classes(row[i], 1), bit);
                }
            }
            int32_t base = t->state_table ? 2 * t->inputs : t->inputs;
            for (int32_t s = 0; s < t->states; s++)
                set_bit(group, base + s, level_classes(row[t->inputs + s], 0), bit);
            // 'Z' is coded as the one-bit and the zero-bit together. 'X' and '-' set none of the
            // three, which evaluation reads as X.
            for (int32_t o = 0; o < t->outputs; o++) {
                uint8_t s = row[t->inputs + t->states + o];
                uint32_t *w = group + (size_t)(t->operands + o) * 3;
                if (s == VS_0)
                    w[2] |= bit;
                else if (s == VS_1)
                    w[1] |= bit;
                else if (s == VS_Z)
                    w[1] |= bit, w[2] |= bit;
                else if (s == VS_S && t->state_table)
                    w[0] |= bit;
            }
            (void)rest;
        }
    }
    return t;
}

static void *nofree(size_t n) { return core_nofree_alloc(n); }
static void no_free(void *) {}

const vital_table_rec *vital_table_get(int state_table, int32_t outputs, int32_t inputs, int32_t states,
                                       const uint8_t *bytes, int32_t length)
{
    // Normalised so that truth tables differing only in the states argument, or in which nonzero
    // flag a state table passes, share one record.
    table_key k = {state_table != 0, outputs, inputs, state_table ? states : 0, length, bytes};
    if (!tables)
        tables = bintree_create(compare_key, nofree, no_free);
    if (vital_table_rec *t = (vital_table_rec *)bintree_find(tables, &k))
        return t;
    vital_table_rec *t = compile(&k);
    table_key stored = k;
    // Switches the key from the caller's bytes to the record's copy before insertion.
    stored.bytes = t->bytes;
    bintree_insert(tables, &stored, t);
    table_count++;
    return t;
}

// ---------------------------------------------------------- evaluation

int32_t vital_table_eval(const vital_table_rec *t, const uint8_t *values, const uint8_t *states,
                         const uint8_t *present, uint8_t *out)
{
    int32_t groups = (t->rows + 31) / 32;
    int32_t gw = vital_table_group_words(t);
    int32_t in_ops = t->state_table ? 2 * t->inputs : t->inputs;
    for (int32_t g = 0; g < groups; g++) {
        const uint32_t *group = t->masks + (size_t)g * (size_t)gw;
        // Limits the last group to its real rows: with 40 rows the second group starts from 0xFF.
        // A multiple of 32 needs the full mask, since the shift formula would give 0.
        uint32_t bits = g == groups - 1 && t->rows % 32 ? (1u << (t->rows % 32)) - 1 : ~0u;
        for (int32_t k = 0; k < in_ops && bits; k++)
            bits &= group[k * 3 + vital_class(values[k])];
        for (int32_t s = 0; s < t->states && bits; s++)
            bits &= group[(in_ops + s) * 3 + vital_class(states[s])];
        // Also keeps zero away from __builtin_ctz, whose result is undefined for it.
        if (!bits)
            continue;
        int b = __builtin_ctz(bits);
        uint32_t bit = 1u << b;
        for (int32_t o = 0; o < t->outputs; o++) {
            const uint32_t *w = group + (size_t)(t->operands + o) * 3;
            // The order matters: keep wins over the other words, and the test for both bits must
            // precede the single ones or 'Z' would come out as '1'.
            if (w[0] & bit)
                out[o] = vital_to_x01z[vital_code(present[o])];
            else if ((w[1] & bit) && (w[2] & bit))
                out[o] = VL_Z;
            else if (w[1] & bit)
                out[o] = VL_1;
            else if (w[2] & bit)
                out[o] = VL_0;
            else
                out[o] = VL_X;
        }
        // Bit 3 of group 1 is expanded row 35, which may differ from the source row number.
        return g * 32 + b;
    }
    for (int32_t o = 0; o < t->outputs; o++)
        out[o] = VL_X;
    return -1;
}

// The accelerated cells' operations over the value buffer, the postfix
// expression evaluator and the copy function.
#include <cstdio>

#include "kernel/core/std_logic_tables.h"
#include "kernel/vhdl/vital_accel_cell.h"
#include "kernel/vhdl/vital_common.h"

// Works on one byte buffer shared by the whole cell: an operation gets a list of buffer positions,
// reads its inputs through them and stores its results at the positions that follow the inputs.
// Since results go back into the same buffer, an operation can use what an earlier one wrote, so
// the order in which they run matters. The gate, mux, decoder and conversion functions are reached
// by number through one table. Separately, a small stack machine runs byte-coded expressions over
// the same buffer; it can either return a value, as a path condition needs, or store results
// itself.
static inline uint8_t c(uint8_t v) { return vital_code(v); }
static inline uint8_t ux01(uint8_t v) { return vital_ux01[c(v)]; }

namespace {
// The position list holds the inputs first and the outputs after them, so out() must be told how
// many inputs to skip. With two inputs, output 0 is written at pos[2].
struct op_view {
    const vital_operands *o;
    uint8_t *v;
    uint8_t in(int i) const { return c(v[o->pos[i]]); }
    void out(int i, int inputs, uint8_t value) const { v[o->pos[inputs + i]] = value; }
};
}  // namespace

static op_view view(const void *block, vital_cell_rec *cell)
{
    return op_view{(const vital_operands *)block, cell->args.values};
}

// Fills the table slots that have no operation. It reports on stderr and leaves the buffer as it
// was.
static void op_none(const void *, vital_cell_rec *) { fputs("Unexpected Vital Eval Function\n", stderr); }

// Folds of a list: and from '1', or and xor from '0'; the inverting forms
// apply not at the end.
template <int kind, bool invert>
static void op_fold(const void *block, vital_cell_rec *cell)
{
    op_view x = view(block, cell);
    int32_t n = x.o->count;
    // The start value is the identity of the operation, so it is also the result of an empty list:
    // '1' for and, '0' for or and xor, before any inversion.
    uint8_t acc = kind == 0 ? STD_1 : STD_0;
    for (int32_t i = 0; i < n; i++)
        acc = kind == 0 ? and_1164[acc][x.in(i)] : kind == 1 ? or_1164[acc][x.in(i)] : xor_1164[acc][x.in(i)];
    x.out(0, n, invert ? not_1164[acc] : acc);
}

static uint8_t step(int kind, uint8_t a, uint8_t b)
{
    return kind == 0 ? and_1164[a][b] : kind == 1 ? or_1164[a][b] : xor_1164[a][b];
}

template <int kind, bool invert>
static void op_two(const void *block, vital_cell_rec *cell)
{
    op_view x = view(block, cell);
    uint8_t r = step(kind, x.in(0), x.in(1));
    x.out(0, 2, invert ? not_1164[r] : r);
}

// The inversion comes once, after both steps. Chaining an inverting gate would differ: for
// '1','1','1' this nand gives '0', while nand('1', nand('1','1')) gives '1'.
template <int kind, bool invert>
static void op_three(const void *block, vital_cell_rec *cell)
{
    op_view x = view(block, cell);
    uint8_t r = step(kind, x.in(0), step(kind, x.in(1), x.in(2)));
    x.out(0, 3, invert ? not_1164[r] : r);
}

template <int kind, bool invert>
static void op_four(const void *block, vital_cell_rec *cell)
{
    op_view x = view(block, cell);
    uint8_t r = step(kind, step(kind, x.in(0), x.in(1)), step(kind, x.in(2), x.in(3)));
    x.out(0, 4, invert ? not_1164[r] : r);
}

static void op_buf(const void *block, vital_cell_rec *cell)
{
    op_view x = view(block, cell);
    x.out(0, 1, ux01(x.in(0)));
}

// Indexed by std_logic code in the order U X 0 1 Z W L H -. Weak levels become strong ones and 'Z'
// survives, which is the difference from op_buf.
static const uint8_t ux01z_map[9] = {STD_U, STD_X, STD_0, STD_1, STD_Z, STD_X, STD_0, STD_1, STD_X};

static void op_bufz(const void *block, vital_cell_rec *cell)
{
    op_view x = view(block, cell);
    x.out(0, 1, ux01z_map[x.in(0)]);
}

static void op_inv(const void *block, vital_cell_rec *cell)
{
    op_view x = view(block, cell);
    x.out(0, 1, not_1164[x.in(0)]);
}

// Tristates: enable U gives U, X gives X; the active level passes the
// (inverted) data through To_UX01, the other level gives Z.
template <bool active_high, bool invert>
static void op_tri(const void *block, vital_cell_rec *cell)
{
    // Input 0 is the data and input 1 the enable. Both are reduced first, so an enable of 'L' or
    // 'H' works as '0' or '1'. With active_high false, enable '0' makes the comparison false ==
    // false and the data passes.
    op_view x = view(block, cell);
    uint8_t d = ux01(x.in(0)), e = ux01(x.in(1)), r;
    if (e == STD_U || e == STD_X)
        r = e;
    else if ((e == STD_1) == active_high)
        r = invert ? not_1164[d] : d;
    else
        r = STD_Z;
    x.out(0, 2, r);
}

static uint8_t merge(uint8_t a, uint8_t b) { return a == b ? a : (uint8_t)STD_X; }
// The first argument is the data for select '1'. With an unknown select the result is still known
// when both data agree: 'H' and '1' both reduce to '1' and give '1', while '0' and '1' give 'X'.
static uint8_t mux2(uint8_t d1, uint8_t d0, uint8_t s)
{
    uint8_t k = vital_class(s);   // 0 for U X Z W -, 1 for '0' L, 2 for '1' H
    d1 = ux01(d1);
    d0 = ux01(d0);
    return k == 2 ? d1 : k == 1 ? d0 : merge(d1, d0);
}

static void op_mux2(const void *block, vital_cell_rec *cell)
{
    op_view x = view(block, cell);
    x.out(0, 3, mux2(x.in(0), x.in(1), x.in(2)));
}

// Data inputs run from the highest address down and are followed by the selects, high bit first.
// Address 2 has in(4) '1' and in(5) '0': hi takes in(1), and the last step takes hi.
static void op_mux4(const void *block, vital_cell_rec *cell)
{
    op_view x = view(block, cell);
    uint8_t hi = mux2(x.in(0), x.in(1), x.in(5)), lo = mux2(x.in(2), x.in(3), x.in(5));
    x.out(0, 6, mux2(hi, lo, x.in(4)));
}

// The same layout with eight data inputs and selects 8, 9 and 10. Address 5 ('1','0','1') takes
// l[1] = in(2), then m[0], so the data index is 7 minus the address.
static void op_mux8(const void *block, vital_cell_rec *cell)
{
    op_view x = view(block, cell);
    uint8_t l[4], m[2];
    for (int i = 0; i < 4; i++)
        l[i] = mux2(x.in(2 * i), x.in(2 * i + 1), x.in(10));
    for (int i = 0; i < 2; i++)
        m[i] = mux2(l[2 * i], l[2 * i + 1], x.in(9));
    x.out(0, 11, mux2(m[0], m[1], x.in(8)));
}

// Decoders: each output is enable and the address literals of its index,
// the outputs from the highest address down.
static void decode(op_view x, int bits)
{
    // The enable follows the address inputs. It starts every and chain, so a '0' here forces all
    // the outputs to '0'.
    uint8_t e = ux01(x.in(bits));
    int n = 1 << bits;
    for (int k = n - 1, o = 0; k >= 0; k--, o++) {
        uint8_t r = e;
        for (int b = 0; b < bits; b++) {
            // The high address bit comes first in the list, so bit b is read from the far end.
            // With two bits '1','0' and enable '1', address k = 2 matches, which is output o = 1.
            uint8_t a = ux01(x.in(bits - 1 - b));
            r = and_1164[r][(k >> b) & 1 ? a : not_1164[a]];
        }
        x.out(o, bits + 1, r);
    }
}

static void op_dec2(const void *block, vital_cell_rec *cell) { decode(view(block, cell), 1); }
static void op_dec4(const void *block, vital_cell_rec *cell) { decode(view(block, cell), 2); }
static void op_dec8(const void *block, vital_cell_rec *cell) { decode(view(block, cell), 3); }

// Converts element by element; output i lies n positions after input i, so the list holds 2 * n
// positions.
template <int kind>
static void op_vector(const void *block, vital_cell_rec *cell)
{
    op_view x = view(block, cell);
    int32_t n = x.o->count;
    for (int32_t i = 0; i < n; i++) {
        uint8_t v = x.in(i);
        x.out(i, n, kind == 0 ? vital_to_x01[v] : kind == 1 ? vital_to_x01z[v] : vital_ux01[v]);
    }
}

static void op_resolve(const void *block, vital_cell_rec *cell)
{
    op_view x = view(block, cell);
    int32_t n = x.o->count;
    // An empty list leaves the node undriven, as 'Z'.
    uint8_t r = STD_Z;
    if (n == 1)
        r = resolved_1164[STD_Z][x.in(0)];
    else if (n > 1) {
        r = x.in(0);
        for (int32_t i = 1; i < n; i++)
            r = resolved_1164[r][x.in(i)];
    }
    x.out(0, n, r);
}

// The index in this list is the operation's number, so entries must keep their places. The op_none
// entries at 0, 32, 36 and 40 hold a number each; removing one would shift all the operations
// after it.
const vital_fn vital_operations[VITAL_OPERATION_COUNT] = {
    op_none,
    op_fold<0, false>, op_fold<1, false>, op_fold<2, false>, op_fold<0, true>, op_fold<1, true>, op_fold<2, true>,
    op_two<0, false>, op_two<1, false>, op_two<2, false>, op_two<0, true>, op_two<1, true>, op_two<2, true>,
    op_three<0, false>, op_three<1, false>, op_three<2, false>, op_three<0, true>, op_three<1, true>,
    op_three<2, true>,
    op_four<0, false>, op_four<1, false>, op_four<2, false>, op_four<0, true>, op_four<1, true>, op_four<2, true>,
    op_buf, op_tri<false, false>, op_tri<true, false>, op_bufz, op_inv, op_tri<false, true>, op_tri<true, true>,
    op_none,
    op_mux2, op_mux4, op_mux8,
    op_none,
    op_dec2, op_dec4, op_dec8,
    op_none,
    op_vector<0>, op_vector<1>, op_vector<2>,
    op_resolve,
};

// Bytes are moved as they are, without vital_code, so values that are not std_logic codes survive.
// With count 2 and positions 3, 4, 7, 8, byte 3 goes to 7 and byte 4 to 8. Copies run in order, so
// a later one sees an earlier one's result if their positions overlap.
void vital_copy_fn(const void *block, vital_cell_rec *cell)
{
    const vital_operands *o = (const vital_operands *)block;
    uint8_t *v = cell->args.values;
    for (int32_t i = 0; i < o->count; i++)
        v[o->pos[o->count + i]] = v[o->pos[i]];
}

// The postfix evaluator. Its stack is bounded: a push past the top or a
// read below the bottom ends the evaluation with 0, as an unknown
// operation does.
constexpr int VITAL_STACK = 64;

// Only the stack depth is bounded here, not the code pointer, so the code must end in one of the
// operations that return (20, 21 or 22). The result is the value left by 22, or 1 after a store;
// path conditions test it against 0.
int32_t vital_eval_expr(const uint8_t *code, const uint8_t *values, const uint8_t *const *tables,
                        int32_t table_count)
{
    uint8_t s[VITAL_STACK];
    int n = 0;
    // The store operations write into the caller's buffer although the parameter is const, so the
    // storage behind it must be writable.
    uint8_t *buffer = const_cast<uint8_t *>(values);
// Both macros expand to several statements with a bare return, so they can't be the body of an
// unbraced if.
#define NEED(k)        \
    if (n < (k))       \
        return 0;
#define PUSH(x)               \
    if (n >= VITAL_STACK)     \
        return 0;             \
    s[n++] = (uint8_t)(x);
    for (const uint8_t *p = code;;) {
        uint8_t op = *p++;
        switch (op) {
        // Operation 0 pushes a buffer value reduced to a std_logic code, while operation 1 pushes
        // its operand byte unchanged, which lets it carry counts and table numbers.
        case 0: PUSH(c(values[*p])) p++; break;
        case 1: PUSH(*p) p++; break;
        case 2: case 3: case 4: case 5: case 6: {
            // Literals are pushed raw, so both operands are reduced before they index the logic
            // tables.
            NEED(2)
            uint8_t a = c(s[n - 1]), b = c(s[n - 2]), r;
            if (op == 2) r = and_1164[a][b];
            else if (op == 3) r = or_1164[a][b];
            else if (op == 4) r = not_1164[and_1164[a][b]];
            else if (op == 5) r = not_1164[or_1164[a][b]];
            else r = xor_1164[a][b];
            s[n - 2] = r;
            n--;
            break;
        }
        case 7: NEED(1) s[n - 1] = not_1164[c(s[n - 1])]; break;
        // The operand pushed first is the left one: pushing 2 and then 3 makes operation 10 test 2
        // < 3. Values are compared as plain bytes and the result is 0 or 1, a truth value and not
        // a std_logic code.
        case 8: case 9: case 10: case 11: case 12: case 13: case 14: case 15: {
            NEED(2)
            uint8_t a = s[n - 2], b = s[n - 1];
            int r = op == 8 ? a == b : op == 9 ? a != b : op == 10 ? a < b : op == 11 ? a <= b
                  : op == 12 ? a > b : op == 13 ? a >= b : op == 14 ? (a && b) : (a || b);
            s[n - 2] = (uint8_t)r;
            n--;
            break;
        }
        case 16: NEED(1) s[n - 1] = s[n - 1] == 0; break;
        // The table number is on top and the index below it. The table's entry replaces the index.
        case 17: {
            NEED(2)
            int t = s[n - 1];
            if (t >= table_count || !tables)
                return 0;
            s[n - 2] = tables[t][s[n - 2]];
            n--;
            break;
        }
        case 18: {
            NEED(3)
            int t = s[n - 1];
            if (t >= table_count || !tables)
                return 0;
            // Two-operand tables are stored by rows of nine, one column for each std_logic code:
            // row 2, column 3 is entry 21.
            s[n - 3] = tables[t][s[n - 3] * 9 + s[n - 2]];
            n -= 2;
            break;
        }
        case 19: NEED(1) s[n - 1] = vital_to_x01[c(s[n - 1])]; break;
        case 20: NEED(1) buffer[*p] = s[n - 1]; return 1;
        // The count is on top, and the targets are listed from the last pushed value back. After
        // pushing a, b and 2, p[0] receives b and p[1] receives a. A count of 0 stores nothing and
        // still returns 1.
        case 21: {
            NEED(1)
            int k = s[n - 1];
            NEED(k + 1)
            for (int i = 0; i < k; i++)
                buffer[p[i]] = s[n - 2 - i];
            return 1;
        }
        case 22: NEED(1) return s[n - 1];
        default: return 0;
        }
    }
#undef NEED
#undef PUSH
}

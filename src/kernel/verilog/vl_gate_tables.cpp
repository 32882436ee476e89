// Gate tables and the expression evaluator.
#include "kernel/verilog/vl_gate_tables.h"

#include <cstdio>
#include <cstring>

#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/util/bintree.h"

// Turns gate functions into action tables whose address within the table is the gate's state. An
// expression is normalised, named and looked up in a tree of tables; on a miss the evaluator runs
// for each combination of inputs and output, and one action is stored per combination. UDPs take
// the same path with their own evaluation function in place of the text evaluator. The tree is
// shared by these lookups and is checked against the kernel's evaluation tables before use. Values
// take two bits each, which fixes the table sizes and shifts.
constexpr uint8_t V0 = 0, V1 = 1, VZ = 2, VX = 3;

// A 0 on either side decides the result, and a z operand reads as x. Old result 0 with input x
// gives index 0 * 4 + 3 and entry 0; old result 1 with input x gives index 7 and entry x.
const uint8_t vl_and_table[16] = {V0, V0, V0, V0, V0, V1, VX, VX, V0, VX, VX, VX, V0, VX, VX, VX};
const uint8_t vl_or_table[16] = {V0, V1, VX, VX, V1, V1, V1, V1, VX, V1, VX, VX, VX, V1, VX, VX};
const uint8_t vl_xor_table[16] = {V0, V1, VX, VX, V1, V0, VX, VX, VX, VX, VX, VX, VX, VX, VX, VX};
const uint8_t vl_xnor_table[16] = {V1, V0, VX, VX, V0, V1, VX, VX, VX, VX, VX, VX, VX, VX, VX, VX};
// Yields a value when both operands agree on 0 or on 1, and x otherwise, z with z included. It
// settles a "?" whose select is neither 0 nor 1.
const uint8_t vl_merge_table[16] = {V0, VX, VX, VX, VX, V1, VX, VX, VX, VX, VX, VX, VX, VX, VX, VX};
const uint8_t vl_not_table[4] = {V1, V0, VX, VX};
const uint8_t vl_buf_table[4] = {V0, V1, VX, VX};

// ---------------------------------------------------------------- evaluator

enum { EXPR_STACK_DEPTH = 32 };

struct expr_stack {
    uint8_t value[EXPR_STACK_DEPTH];
    unsigned depth;
};

static void push(expr_stack *s, unsigned v)
{
    // A deeper expression than the stack keeps its top: the oldest entry
    // is dropped so that the result stays the last value computed.
    if (s->depth == EXPR_STACK_DEPTH) {
        memmove(s->value, s->value + 1, EXPR_STACK_DEPTH - 1);
        s->depth--;
    }
    // The mask keeps stored values in 0..3, so a * 4 + b stays within the 16 entries of the
    // two-operand tables.
    s->value[s->depth++] = (uint8_t)(v & 3u);
}

static unsigned pop(expr_stack *s)
{
    return s->depth ? s->value[--s->depth] : (unsigned)VX;
}

unsigned vl_eval_expression(const char *e, const uint8_t inputs[5])
{
    expr_stack s;
    s.depth = 0;
    for (; *e; e++) {
        char c = *e;
        switch (c) {
        case '0': case '1': case '2': case '3': case '4':
            push(&s, inputs[c - '0']);
            break;
        case 'H': push(&s, V1); break;
        case 'L': push(&s, V0); break;
        case 'X': push(&s, VX); break;
        case 'Z': push(&s, VZ); break;
        case '&': case '|': case '^': case '-': {
            unsigned b = pop(&s), a = pop(&s);
            const uint8_t *t = c == '&' ? vl_and_table : c == '|' ? vl_or_table : c == '^' ? vl_xor_table : vl_xnor_table;
            push(&s, t[a * 4 + b]);
            break;
        }
        case '~': push(&s, vl_not_table[pop(&s)]); break;
        case '.': push(&s, vl_buf_table[pop(&s)]); break;
        case '?': {
            // The select is on top, the value for 0 under it and the value for 1 deepest: "012?"
            // gives input 0 when input 2 is 1. The two-operand tables are symmetric, but swapping
            // pops here would change the result.
            unsigned sel = pop(&s), b = pop(&s), a = pop(&s);
            push(&s, sel == V0 ? b : sel == V1 ? a : vl_merge_table[a * 4 + b]);
            break;
        }
        default:
            break;
        }
    }
    return s.depth ? s.value[s.depth - 1] : (unsigned)VX;
}

void vl_normalise_expression(const char *e, unsigned inputs, char *out, unsigned out_size, unsigned *count,
                             uint8_t start[5])
{
    char op = 0;
    int plain = 1, inverted = 0;
    size_t len = strlen(e);
    for (size_t i = 0; i < len && plain; i++) {
        char c = e[i];
        if (c >= '0' && c <= '4')
            continue;
        // A final "~" counts when an operator came before it, so "0~" is not the plain form and is
        // copied unchanged.
        if (c == '~' && i == len - 1 && op) {
            inverted = 1;
            continue;
        }
        if ((c == '&' || c == '|' || c == '^') && (!op || op == c)) {
            op = c;
            continue;
        }
        plain = 0;
    }
    if (plain && op) {
        snprintf(out, out_size, inverted ? "01%c2%c3%c4%c~" : "01%c2%c3%c4%c", op, op, op, op);
        *count = 5;
        // Pinning leaves the result alone, as 1 does for "&" and 0 for "|" and "^". "01&" with two
        // inputs becomes "01&2&3&4&" starting at x, x, 1, 1, 1, so narrower gates share the
        // five-input table.
        uint8_t identity = op == '&' ? V1 : V0;
        for (unsigned i = 0; i < 5; i++)
            start[i] = i < inputs ? VX : identity;
        return;
    }
    snprintf(out, out_size, "%s", e);
    *count = inputs > 5 ? 5 : inputs;
    for (unsigned i = 0; i < 5; i++)
        start[i] = VX;
}

// A delay outranks the drive flag, the same order as in vl_output_action_for. One expression with
// different output actions therefore gets different table names.
const char *vl_gate_table_suffix(int has_delay, int drive_flag)
{
    return has_delay ? "" : drive_flag ? "C" : "0";
}

int vl_output_action_for(unsigned value, int has_delay, int drive_flag)
{
    // The action table orders X before Z; value codes put z (2) before x (3).
    static const int delayed[4] = {ACT_qvpVl0, ACT_qvpVl1, ACT_qvpVlZ, ACT_qvpVlX};
    static const int driven[4] = {ACT_qvpVlDrive0, ACT_qvpVlDrive1, ACT_qvpVlDriveZ, ACT_qvpVlDriveX};
    static const int fanout[4] = {ACT_qvpVlFanout0, ACT_qvpVlFanout1, ACT_qvpVlFanoutZ, ACT_qvpVlFanoutX};
    value &= 3u;
    return has_delay ? delayed[value] : drive_flag ? driven[value] : fanout[value];
}

// ---------------------------------------------------------------- table tree

struct gate_table_entry {
    const char *name;
    EvalActTable *table;
    unsigned inputs;
};

static bintree *gate_tree = nullptr;
vl_gate_table_counters vl_gate_table_stats;

static int compare_names(const void *key, const void *item)
{
    const unsigned char *a = (const unsigned char *)key;
    const unsigned char *b = (const unsigned char *)((const gate_table_entry *)item)->name;
    // Two bytes at a time; the terminator ends a pair.
    for (;;) {
        // The first byte goes in the high half, so comparing pairs as numbers gives byte order.
        // The second byte is read when the first is not the terminator, which keeps the read
        // inside the string.
        unsigned pa = (unsigned)a[0] << 8 | (a[0] ? a[1] : 0);
        unsigned pb = (unsigned)b[0] << 8 | (b[0] ? b[1] : 0);
        if (pa != pb)
            return pa < pb ? -1 : 1;
        if (!a[0] || !a[1])
            return 0;
        a += 2;
        b += 2;
    }
}

static void *tree_alloc(size_t bytes) { return core_nofree_alloc(bytes); }
static void tree_free(void *) {}

void vl_gate_tables_reset(void)
{
    gate_tree = nullptr;
    memset(&vl_gate_table_stats, 0, sizeof vl_gate_table_stats);
}

// The kernel's evaluation tables are forgotten as a whole on restart; a
// tree whose tables the kernel no longer knows is forgotten with them.
static bintree *current_tree(void)
{
    // The root entry stands for the whole tree. An empty tree has no table to test and is kept.
    if (gate_tree && gate_tree->root) {
        const gate_table_entry *e = (const gate_table_entry *)gate_tree->root->item;
        if (walker_find_address(e->table->table) != e->table)
            gate_tree = nullptr;
    }
    if (!gate_tree)
        gate_tree = bintree_create(compare_names, tree_alloc, tree_free);
    return gate_tree;
}

// Callers format names in stack buffers, while tree entries keep the pointer, so the text needs a
// copy that outlives the call.
static const char *keep_name(const char *text)
{
    size_t n = strlen(text) + 1;
    char *copy = (char *)core_nofree_alloc(n);
    memcpy(copy, text, n);
    return copy;
}

// Fills a table of 2^(2n+2) entries: entry bits 2-3 the output, bits 4+2i
// input i.
static void fill_table(EvalActTable *t, unsigned inputs, const uint8_t start[5], vl_table_eval_fn eval,
                       const void *identity, int has_delay, int drive_flag)
{
    uint32_t count = t->size / 4;
    void *null_action = action_address(ACT_qvpNullACTION);
    for (uint32_t i = 0; i < count; i++) {
        uint8_t in[5];
        // The low two bits of the index are the present output and input k sits at bits 2+2k.
        // Index 23, binary 010111, means output x with inputs 0 and 1 both 1.
        for (unsigned k = 0; k < 5; k++)
            in[k] = k < inputs ? (uint8_t)((i >> (2 + 2 * k)) & 3u) : start[k];
        unsigned out = i & 3u;
        unsigned result = eval(identity, in);
        // An output that already equals the result needs no action. For "&" of two inputs, index
        // 23 stores the action for 1, while index 21, with output 1, stores the null action.
        t->table[i] = out == result ? null_action : action_address(vl_output_action_for(result, has_delay, drive_flag));
    }
}

static void **get_table(const char *name, unsigned inputs, const uint8_t start[5], vl_table_eval_fn eval,
                        const void *identity, int has_delay, int drive_flag)
{
    bintree *tree = current_tree();
    gate_table_entry *e = (gate_table_entry *)bintree_find(tree, name);
    // A table built for fewer inputs has no room for this gate's.
    if (e && e->inputs >= inputs) {
        vl_gate_table_stats.tables_reused++;
        // The start state must follow the layout of the table found, which may have more inputs
        // than were asked for.
        inputs = e->inputs;
    } else {
        // The size is in bytes at four per entry: five inputs give 4096 entries and 16384 bytes.
        uint32_t size = 4u << (2 * inputs + 2);
        gate_table_entry *n = (gate_table_entry *)core_nofree_alloc(sizeof *n);
        n->name = keep_name(name);
        n->inputs = inputs;
        n->table = new_eval_act_table(size, n->name, 0);
        fill_table(n->table, inputs, start, eval, identity, has_delay, drive_flag);
        bintree_insert(tree, n->name, n);
        vl_gate_table_stats.tables_built++;
        e = n;
    }
    uint32_t state = 3u;   // output x
    for (unsigned k = 0; k < inputs; k++)
        state |= (uint32_t)(start[k] & 3u) << (2 + 2 * k);
    // For the two-input "&" in five-input form the offset is 3 + 12 + 48 + 64 + 256 + 1024 = 1407:
    // output x, two inputs at x and three pinned at 1.
    return e->table->table + state;
}

static unsigned eval_text(const void *identity, const uint8_t inputs[5])
{
    return vl_eval_expression((const char *)identity, inputs);
}

void **vl_expression_table_get(const char *expression, unsigned inputs, int has_delay, int drive_flag)
{
    char e[64];
    unsigned count;
    uint8_t start[5];
    vl_normalise_expression(expression, inputs, e, sizeof e, &count, start);
    char name[96];
    snprintf(name, sizeof name, "Vl%sTbl%s", e, vl_gate_table_suffix(has_delay, drive_flag));
    return get_table(name, count, start, eval_text, keep_name(e), has_delay, drive_flag);
}

void **vl_udp_table_get(const void *key, const void *identity, unsigned inputs, vl_table_eval_fn eval,
                        int has_delay, int drive_flag)
{
    char name[64];
    snprintf(name, sizeof name, "Vl%p.%uTbl%s", key, inputs, vl_gate_table_suffix(has_delay, drive_flag));
    const uint8_t start[5] = {VX, VX, VX, VX, VX};
    // The cap matches the five values that start and the evaluation input array can hold.
    return get_table(name, inputs > 5 ? 5 : inputs, start, eval, identity, has_delay, drive_flag);
}

const EvalActTable *vl_gate_table_of(void *const *state)
{
    return walker_find_address(state);
}

void **vl_default_gate_table(void)
{
    bintree *tree = current_tree();
    gate_table_entry *e = (gate_table_entry *)bintree_find(tree, "VlGateTable");
    if (!e) {
        e = (gate_table_entry *)core_nofree_alloc(sizeof *e);
        e->name = "VlGateTable";
        e->inputs = 0;
        e->table = new_eval_act_table(32 * 4, e->name, 0);
        // The index here is a gate kind, not a state. It is added to the first action number, so
        // vl_gate_kind must keep the order of the actions: VL_GK_XOR is 4 and gets ACT_qvpVlAnd +
        // 4. Entries 29 to 31 are null actions.
        for (int k = 0; k < 32; k++)
            e->table->table[k] = action_address(k < VL_GK_COUNT ? ACT_qvpVlAnd + k : ACT_qvpNullACTION);
        bintree_insert(tree, e->name, e);
    }
    return e->table->table;
}

// The multi-input texts are already in five-input form, so normalising keeps them and pins the
// inputs a gate lacks.
const char *vl_gate_kind_expression(unsigned kind)
{
    switch (kind) {
    case VL_GK_AND: return "01&2&3&4&";
    case VL_GK_NAND: return "01&2&3&4&~";
    case VL_GK_NOR: return "01|2|3|4|~";
    case VL_GK_OR: return "01|2|3|4|";
    case VL_GK_XOR: return "01^2^3^4^";
    case VL_GK_XNOR: return "01^2^3^4^~";
    case VL_GK_BUF: return "0.";
    case VL_GK_NOT: return "0~";
    default: return nullptr;
    }
}

// Bit-sliced row matching and the transition table cache.
#include "kernel/verilog/vl_truth_tables.h"

#include <cstring>

#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/util/bintree.h"

// Finds the first truth-table row that accepts a set of std_logic codes, 32 rows at a time, and
// expands small tables into cached transition tables. Both public matchers go through match_codes,
// which ANDs one mask word per input and takes the lowest surviving bit as the first row.
// lookup_table_get searches a tree ordered by table content and mode; on a miss it copies the
// table and lets fill run the matcher for every index. The tree is file-wide state and is fetched
// through current_tree, which drops a stale one first.
static int match_codes(const bitslice_table *t, const uint8_t *codes, const uint8_t *values, const int32_t *index,
                       unsigned n, int *u_flag)
{
    int u = 0;
    // The U scan covers all n inputs passed in, before n is cut to the table's own width, so a U
    // beyond that width still sets the flag.
    for (unsigned i = 0; i < n; i++) {
        unsigned c = values ? values[index[i]] : codes[i];
        if (c == 0)
            u = 1;
    }
    if (u_flag)
        *u_flag = u;
    if (n > t->inputs)
        n = t->inputs;
    uint32_t stride = 3 * t->inputs + 1;
    for (uint32_t k = 0; k < t->blocks; k++) {
        // A block that the words do not hold is not there.
        if ((uint64_t)(k + 1) * stride > t->word_count)
            break;
        const uint32_t *block = t->words + k * stride;
        uint32_t rows = ~0u;
        for (unsigned i = 0; i < n && rows; i++) {
            unsigned c = values ? values[index[i]] : codes[i];
            // With two inputs the stride is 7: codes 3 and 2 have classes 2 and 1, so words 2 and
            // 4 are ANDed and word 6 holds the outputs.
            rows &= block[3 * i + std_logic_value_class(c)];
        }
        if (rows) {
            // Keeps the lowest set bit, which is the earliest row: 1100 binary becomes 0100.
            uint32_t first = rows & (~rows + 1);
            return (block[3 * t->inputs] & first) ? 2 : 1;
        }
    }
    return 0;
}

int bitslice_match(const bitslice_table *table, const uint8_t *codes, unsigned inputs, int *u_flag)
{
    return match_codes(table, codes, nullptr, nullptr, inputs, u_flag);
}

int bitslice_match_mapped(const bitslice_table *table, const uint8_t *values, const int32_t *index,
                          unsigned inputs, int *u_flag)
{
    return match_codes(table, nullptr, values, index, inputs, u_flag);
}

// ---------------------------------------------------------------- cache

struct lookup_entry {
    const bitslice_table *table;
    int mode;
    EvalActTable *actions;
    uint32_t users;
};

struct lookup_key {
    const bitslice_table *table;
    int mode;
};

static bintree *lookup_tree = nullptr;
static uint32_t built_count = 0;

// Compares content, not addresses, so equal tables from different callers meet in one entry. Words
// are compared up to the shorter count, and the count itself breaks a tie.
static int compare_tables(const void *key, const void *item)
{
    const lookup_key *k = (const lookup_key *)key;
    const lookup_entry *e = (const lookup_entry *)item;
    if (k->mode != e->mode)
        return k->mode < e->mode ? -1 : 1;
    const bitslice_table *a = k->table, *b = e->table;
    if (a->blocks != b->blocks)
        return a->blocks < b->blocks ? -1 : 1;
    if (a->inputs != b->inputs)
        return a->inputs < b->inputs ? -1 : 1;
    uint32_t n = a->word_count < b->word_count ? a->word_count : b->word_count;
    for (uint32_t i = 0; i < n; i++)
        if (a->words[i] != b->words[i])
            return a->words[i] < b->words[i] ? -1 : 1;
    if (a->word_count != b->word_count)
        return a->word_count < b->word_count ? -1 : 1;
    return 0;
}

static void *tree_alloc(size_t bytes) { return core_nofree_alloc(bytes); }
static void tree_free(void *) {}

void lookup_tables_reset(void)
{
    lookup_tree = nullptr;
    built_count = 0;
}

uint32_t lookup_tables_built(void) { return built_count; }

static bintree *current_tree(void)
{
    // The kernel forgets every evaluation table on restart; so does the cache.
    if (lookup_tree && lookup_tree->root) {
        // The root entry speaks for the whole tree: if its table address no longer leads back to
        // its actions, the tree is dropped and a new one is made below.
        const lookup_entry *e = (const lookup_entry *)lookup_tree->root->item;
        if (walker_find_address(e->actions->table) != e->actions)
            lookup_tree = nullptr;
    }
    if (!lookup_tree)
        lookup_tree = bintree_create(compare_tables, tree_alloc, tree_free);
    return lookup_tree;
}

static int entry_action(int match, int u, unsigned c, unsigned p, int mode)
{
    // target output code and the actions for reaching it
    static const int immediate[4] = {ACT_qvp1164DRIVEU, ACT_qvp1164DRIVEX, ACT_qvp1164DRIVE0, ACT_qvp1164DRIVE1};
    static const int delayed[4] = {ACT_qvp1164U, ACT_qvp1164X, ACT_qvp1164Zero, ACT_qvp1164One};
    static const int spike[4] = {ACT_qvp1164SpikeU, ACT_qvp1164SpikeX, ACT_qvp1164Spike0, ACT_qvp1164Spike1};
    // In delayed mode, match 1 with current code 3 and an event pending gives target 2 and so
    // ACT_qvp1164Spike0.
    unsigned target = match == 1 ? 2u : match == 2 ? 3u : u ? 0u : 1u;
    if (mode == 0)
        return c == target ? ACT_qvpNullACTION : immediate[target];
    // The output already has the target value, but a pending event would still change it, so that
    // event is cancelled.
    if (c == target)
        return p ? ACT_qvp1164JustCancelEvent : ACT_qvpNullACTION;
    return p ? spike[target] : delayed[target];
}

static void fill(EvalActTable *t, const bitslice_table *table, int mode)
{
    unsigned n = table->inputs;
    uint32_t count = t->size / 4;
    // The index is the byte offset divided by four. With one input, 26 is 11010 binary: input code
    // 3, output code 1, nothing pending.
    for (uint32_t i = 0; i < count; i++) {
        uint8_t codes[5];
        for (unsigned k = 0; k < n; k++)
            codes[k] = (uint8_t)((i >> (3 + 2 * k)) & 3u);   // the two-bit codes are std_logic U X 0 1
        int u;
        int m = bitslice_match(table, codes, n, &u);
        t->table[i] = action_address(entry_action(m, u, (i >> 1) & 3u, i & 1u, mode));
    }
}

void **lookup_table_get(const char *process_name, const bitslice_table *table, int mode)
{
    // The 64-bit product keeps a huge block count from wrapping around and passing the check.
    if (table->inputs > 5 || (uint64_t)table->blocks * (3 * table->inputs + 1) > table->word_count)
        return nullptr;
    // Every nonzero mode becomes 1, so such callers share one entry.
    mode = mode ? 1 : 0;
    bintree *tree = current_tree();
    lookup_key key = {table, mode};
    lookup_entry *e = (lookup_entry *)bintree_find(tree, &key);
    if (!e) {
        e = (lookup_entry *)core_nofree_alloc(sizeof *e);
        // The cache keeps its own copy: the key outlives the caller's table.
        size_t bytes = offsetof(bitslice_table, words) + (table->word_count ? table->word_count : 1) * 4u;
        bitslice_table *copy = (bitslice_table *)core_nofree_alloc(bytes);
        memcpy(copy, table, offsetof(bitslice_table, words) + table->word_count * 4u);
        e->table = copy;
        e->mode = mode;
        size_t len = strlen(process_name) + 1;
        char *name = (char *)core_nofree_alloc(len);
        memcpy(name, process_name, len);
        // Two inputs give 4 << 7 = 512 bytes, which fill divides into 128 entries.
        e->actions = new_eval_act_table(4u << (2 * table->inputs + 3), name, 0);
        e->actions->fast_form = 1;
        fill(e->actions, copy, mode);
        bintree_insert(tree, &key, e);
        built_count++;
    }
    e->users++;
    return e->actions->table + (1u << 1);   // output X
}

static const EvalActTable *wanted = nullptr;
static uint32_t found_users = 0;

static int find_users(void *item)
{
    const lookup_entry *e = (const lookup_entry *)item;
    if (e->actions == wanted)
        found_users = e->users;
    return 0;
}

uint32_t lookup_table_users(void *const *entry)
{
    if (!lookup_tree)
        return 0;
    // The visitor receives only the item, so the wanted table and the result travel through
    // file-scope variables, both set before the walk.
    wanted = walker_find_address(entry);
    found_users = 0;
    if (wanted)
        bintree_visit(lookup_tree, find_users);
    return found_users;
}

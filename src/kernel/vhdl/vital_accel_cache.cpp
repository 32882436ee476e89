// The evaluation cache of accelerated cells with state nodes: a hash table
// shared by the instances of a cell kind, keyed by the inputs' and state
// nodes' UX01 codes in two bit planes, filled lazily by running the
// function list, grown along a ladder of sizes under collision pressure.
#include <cstring>

#include "kernel/vhdl/vital_accel_cell.h"
#include "kernel/vhdl/vital_common.h"
#include "shared/base/pools.h"

// Answers a cell's evaluation from a table shared by its kind and runs the cell's functions only
// when the key is not found. The key is the cell's class_high and class_low words; an entry packs
// the output codes and the next state into two more words. vital_cache_evaluate fetches or fills
// one entry, then writes the next state back into the key, so that successive calls step the
// cell's state. A slot holds a single entry, which a colliding key replaces.
static const uint32_t ladder[5] = {127, 509, 2039, 8191, 32749};
constexpr uint32_t VITAL_CACHE_EMPTY = 0x80000000u;

static mem_pool *cache_pool;

static mem_pool *pool(void)
{
    if (!cache_pool)
        cache_pool = pool_create_carried(true, "vital cache pool");
    return cache_pool;
}

static vital_cache_entry *new_table(uint32_t size)
{
    vital_cache_entry *t = (vital_cache_entry *)pool_alloc_free(pool(), sizeof(vital_cache_entry) * size);
    // Marking a alone is enough: initVitalDone takes the cache form only when inputs, state nodes
    // and checks total less than 32, which leaves bit 31 free for the mark.
    for (uint32_t i = 0; i < size; i++)
        t[i].a = VITAL_CACHE_EMPTY;
    return t;
}

vital_cache_rec *vital_cache_create(int outputs, int inputs, const uint8_t *states, int state_count)
{
    vital_cache_rec *c = (vital_cache_rec *)pool_alloc_free(pool(), sizeof(vital_cache_rec));
    int index = 0;
    // Picks the largest size not above 2 to the power of inputs: 9 inputs give 512 and so 509,
    // while 8 give 256 and stay at 127.
    while (index < 4 && inputs >= 0 && inputs < 31 && ladder[index + 1] <= (1u << inputs))
        index++;
    if (inputs >= 31)
        index = 4;
    c->size_index = (uint8_t)index;
    c->size = ladder[index];
    c->table = new_table(c->size);
    c->pressure = 0;
    c->outputs = (uint8_t)outputs;
    c->inputs = (uint8_t)inputs;
    c->state_count = (uint8_t)state_count;
    memcpy(c->states, states, (size_t)(state_count < 32 ? state_count : 32));
    return c;
}

static uint32_t hash(const vital_cache_rec *c, uint32_t a, uint32_t b)
{
    // The halves of a are swapped so that equal planes do not cancel out: a = b = 1 gives 65537,
    // slot 5 of 127, instead of 0.
    return (b ^ (a << 16 | a >> 16)) % c->size;
}

// Grows the table one step, re-inserting every entry at its index in the
// new one (a later entry wins a shared slot).
static void grow(vital_cache_rec *c)
{
    vital_cache_entry *old = c->table;
    uint32_t old_size = c->size;
    c->size_index++;
    c->size = ladder[c->size_index];
    c->table = new_table(c->size);
    for (uint32_t i = 0; i < old_size; i++)
        if (old[i].a != VITAL_CACHE_EMPTY)
            c->table[hash(c, old[i].a, old[i].b)] = old[i];
    tvr_memfree(pool(), old);
}

void vital_cache_evaluate(vital_cell_rec *cell, void (*run_functions)(vital_cell_rec *))
{
    vital_cache_rec *c = cell->kind->cache;
    uint32_t a = cell->args.class_high, b = cell->args.class_low;
    uint8_t *v = cell->args.values;
    int O = c->outputs, I = c->inputs, S = c->state_count;
    vital_cache_entry *e = &c->table[hash(c, a, b)];
    uint32_t E, F;
    if (e->a == a && e->b == b) {
        c->hits++;
        if (c->pressure)
            c->pressure--;
        E = e->e;
        F = e->f;
        for (int i = 0; i < O; i++)
            v[i] = (uint8_t)(((E >> (2 * i)) & 3) * 4 + ((F >> (2 * i)) & 3));
        // The state nodes in the buffer are now stale and only the key holds the state; the next
        // miss restores them from it before the functions run.
        cell->state_current = 0;
    } else {
        c->misses++;
        if (e->a != VITAL_CACHE_EMPTY) {
            c->pressure++;
            // Pressure rises on a miss that finds the slot taken and falls on a hit, so 127 slots
            // grow at 254. The slot is then looked up again, because grow frees the old table.
            if (c->pressure >= 2 * c->size && c->size_index < 4) {
                grow(c);
                e = &c->table[hash(c, a, b)];
            }
        }
        e->a = a;
        e->b = b;
        if (!cell->state_current)
            for (int j = 0; j < S; j++)
                v[c->states[j]] = (uint8_t)(((a >> (I + j)) & 1) * 2 + ((b >> (I + j)) & 1));
        run_functions(cell);
        E = F = 0;
        for (int i = 0; i < O; i++) {
            uint8_t x = vital_code(v[i]);
            E |= (uint32_t)(x >> 2) << (2 * i);
            F |= (uint32_t)(x & 3) << (2 * i);
        }
        for (int j = 0; j < S; j++) {
            uint8_t q = vital_ux01[vital_code(v[c->states[j]])];
            E |= (uint32_t)(q >> 1) << (2 * O + j);
            F |= (uint32_t)(q & 1) << (2 * O + j);
        }
        e->e = E;
        e->f = F;
        cell->state_current = 1;
    }
    // Drops the output bits and moves the state bits to just above the inputs; the guards avoid
    // shifts by 32, which C++ leaves undefined.
    E = 2 * O < 32 ? E >> (2 * O) : 0;
    F = 2 * O < 32 ? F >> (2 * O) : 0;
    uint32_t low = I >= 32 ? ~0u : (1u << I) - 1;
    cell->args.class_high = (I < 32 ? E << I : 0) | (a & low);
    cell->args.class_low = (I < 32 ? F << I : 0) | (b & low);
}

int32_t vital_cache_pool_bytes(void) { return cache_pool ? cache_pool->in_use : 0; }

void vital_cache_reset(void)
{
    if (cache_pool)
        pool_reset(cache_pool);
}

// The temporary heap: expression temporaries of generated code and of the
// composite operators. Blocks are chained newest first and carry the frame
// depth at which they were made; pop_heap frees everything deeper than the
// current depth. Small blocks are recycled through 257 size classes of 8
// bytes.
#pragma once
#include <cstddef>
#include <cstdint>

struct temp_block {
    temp_block *prev;       // the block allocated before this one
    int32_t mark;           // depth at allocation
    uint32_t size;          // bytes, header included
};
static_assert(sizeof(temp_block) == 12);

struct temp_heap_save_rec {
    int32_t depth;
    temp_block *chain;
};

constexpr uint32_t TEMP_SMALL_LIMIT = 2048;
constexpr int TEMP_CLASS_COUNT = 257;
constexpr uint32_t TEMP_CACHE_LIMIT = 5242880;

extern int16_t temp_heap_depth;
extern temp_block *temp_heap_chain;
extern temp_block *temp_heap_cache[TEMP_CLASS_COUNT];
extern uint32_t temp_heap_cache_total;

void temp_heap_enter(void);
void temp_heap_leave(void);
void *temp_heap_alloc(uint32_t n);
temp_block *temp_heap_block(uint64_t n);
// A block of n bytes (header included) as temp_heap_block gives it, but
// taken from its size class without clearing what it held: for callers
// that write every byte they read.
inline temp_block *temp_heap_block_unzeroed(uint32_t n)
{
    if (n <= TEMP_SMALL_LIMIT) {
        uint32_t c = (n + 7) / 8;
        temp_block *b = temp_heap_cache[c];
        if (b) {
            temp_heap_cache[c] = b->prev;
            temp_heap_cache_total -= c * 8;
            b->size = c * 8;
            return b;
        }
    }
    return temp_heap_block(n);
}
void pop_heap(void);
// pop_heap's work once it has some (out of line, so that pop_heap's test
// costs no frame).
void pop_heap_due(void);
// pop_heap's call made only when it has something to do: a block deeper
// than the current depth, or a cache over its limit.
inline void pop_heap_if_due(void)
{
    if ((temp_heap_chain && temp_heap_chain->mark > temp_heap_depth) ||
        temp_heap_cache_total > TEMP_CACHE_LIMIT)
        pop_heap_due();
}
void temp_heap_free_block(temp_block *block);
void temp_heap_purge(void);
temp_heap_save_rec *temp_heap_save(void);
void temp_heap_restore(temp_heap_save_rec *record);
void temp_heap_reset(void);

/*
 * Hands out short-lived blocks and takes them back by frame depth. An allocation at nonzero depth
 * is marked with that depth and chained newest first; once its frame is left, pop_heap moves small
 * blocks to the size-class cache and releases large ones. The prev field links a block either in
 * the chain or in the cache, never in both.
 */
#include "kernel/core/temp_heap.h"

#include <cstring>

#include "kernel/core/core_alloc.h"
#include "shared/base/messages.h"

int16_t temp_heap_depth = 0;
temp_block *temp_heap_chain = nullptr;
temp_block *temp_heap_cache[TEMP_CLASS_COUNT];
uint32_t temp_heap_cache_total = 0;

void temp_heap_enter(void)
{
    temp_heap_depth++;
    // Blocks left behind by deeper frames now belong to the frame entered.
    if (temp_heap_chain && temp_heap_chain->mark > temp_heap_depth)
        temp_heap_chain->mark = temp_heap_depth;
}

void temp_heap_leave(void) { temp_heap_depth--; }

temp_block *temp_heap_block(uint64_t n)
{
    if (n <= TEMP_SMALL_LIMIT) {
        // Rounding up to 8 makes the class index exact: 20 bytes plus the 12-byte header ask for
        // 32, class 4.
        n = (n + 7) & ~(uint64_t)7;
        temp_block *b = temp_heap_cache[n / 8];
        if (b) {
            temp_heap_cache[n / 8] = b->prev;
            temp_heap_cache_total -= (uint32_t)n;
            // This clears the header as well, so size has to be written after it.
            memset(b, 0, (size_t)n);
            b->size = (uint32_t)n;
            return b;
        }
    }
    if (n > 2147483647u) {
        rt_report(SEV_FATAL, "Memory Allocation is too large. Please check your usage.");
        return nullptr;
    }
    temp_block *b = (temp_block *)core_free_alloc((size_t)n);
    b->size = (uint32_t)n;
    return b;
}

void *temp_heap_alloc(uint32_t n)
{
    if (temp_heap_depth == 0) {
        // Outside every frame a temporary lives for good.
        return core_nofree_alloc(n);
    }
    // The sum is made in 64 bits, so a request near 4 GB cannot wrap round to a small block.
    temp_block *b = temp_heap_block((uint64_t)n + sizeof(temp_block));
    if (!b)
        return nullptr;
    b->mark = temp_heap_depth;
    b->prev = temp_heap_chain;
    temp_heap_chain = b;
    return b + 1;
}

void temp_heap_free_block(temp_block *block)
{
    if (block->size > TEMP_SMALL_LIMIT) {
        core_free(block);
        return;
    }
    uint32_t c = block->size / 8;
    block->prev = temp_heap_cache[c];
    temp_heap_cache[c] = block;
    temp_heap_cache_total += block->size;
}

void temp_heap_purge(void)
{
    for (int c = 0; c < TEMP_CLASS_COUNT; c++) {
        temp_block *b = temp_heap_cache[c];
        while (b) {
            temp_block *prev = b->prev;
            core_free(b);
            b = prev;
        }
        temp_heap_cache[c] = nullptr;
    }
    temp_heap_cache_total = 0;
}

void pop_heap(void)
{
    pop_heap_if_due();
}

void pop_heap_due(void)
{
    // The walk stops at the first block that is not too deep, so the one mark lowered by
    // temp_heap_enter also keeps the blocks chained behind it.
    while (temp_heap_chain && temp_heap_chain->mark > temp_heap_depth) {
        temp_block *b = temp_heap_chain;
        temp_heap_chain = b->prev;
        temp_heap_free_block(b);
    }
    if (temp_heap_cache_total > TEMP_CACHE_LIMIT)
        temp_heap_purge();
}

temp_heap_save_rec *temp_heap_save(void)
{
    // Null means there was nothing to save; temp_heap_restore then leaves the state alone.
    if (!temp_heap_chain && temp_heap_depth == 0)
        return nullptr;
    temp_heap_save_rec *r = (temp_heap_save_rec *)core_free_alloc(sizeof *r);
    r->depth = temp_heap_depth;
    r->chain = temp_heap_chain;
    temp_heap_depth = 0;
    temp_heap_chain = nullptr;
    return r;
}

void temp_heap_restore(temp_heap_save_rec *record)
{
    if (!record)
        return;
    temp_heap_depth = (int16_t)record->depth;
    temp_heap_chain = record->chain;
    core_free(record);
}

void temp_heap_reset(void)
{
    temp_heap_depth = 0;
    pop_heap();
    temp_heap_purge();
}

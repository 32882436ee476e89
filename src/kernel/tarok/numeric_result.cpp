// The kernel's body of the numeric result allocator: the results of the
// numeric operators are expression temporaries of the running code, made
// inside a frame of their own as the other composite operators make theirs,
// so that they belong to the caller's next level and the caller's pop_heap
// at the end of its statement releases them.
#include "kernel/core/temp_heap.h"
#include "shared/numeric/numeric_engine.h"

// temp_heap_enter, temp_heap_alloc and temp_heap_leave in one step: the
// block is marked one level below the current depth, and blocks left by
// deeper frames come to that level as entering it would bring them.
void *numstd_result_alloc(unsigned size)
{
    int16_t level = (int16_t)(temp_heap_depth + 1);
    if (temp_heap_chain && temp_heap_chain->mark > level)
        temp_heap_chain->mark = level;
    // Not cleared: the numeric routines write every byte of their results.
    temp_block *b = size <= TEMP_SMALL_LIMIT ? temp_heap_block_unzeroed(size + (uint32_t)sizeof(temp_block))
                                             : temp_heap_block((uint64_t)size + sizeof(temp_block));
    if (!b)
        return nullptr;
    b->mark = level;
    b->prev = temp_heap_chain;
    temp_heap_chain = b;
    return b + 1;
}

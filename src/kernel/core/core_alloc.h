// Allocation entry points of the kernel core.
//
// The core takes its never-freed records (events, long-delay nodes, tables,
// descriptors made at run time) from the "no free pool" and its temporaries
// from the kernel's "free pool". These three routines are the only places
// the core asks for memory, so the choice of pool is made here once.
#pragma once
#include <cstddef>

// Zeroed memory that is never given back one block at a time.
void *core_nofree_alloc(size_t size);
// Zeroed memory from the kernel's general allocator, released with core_free.
void *core_free_alloc(size_t size);
void core_free(void *block);
// Gives an unused stretch of a no-free block back to that pool.
void core_nofree_add_spare(void *area, size_t length);

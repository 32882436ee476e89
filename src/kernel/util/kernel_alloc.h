// The kernel's general allocator.
//
// In the kernel the shared library's general entry points (mem_zalloc,
// mem_free, mem_realloc) are served by the "free pool", a pool with
// size-class free lists; every pool's super-blocks come from executable
// memory, so generated code and data share one allocator and one account;
// and code_alloc bump-allocates native code from the "code pool". This
// library carries those bodies, so a program that links it must not link
// the plain ones (tvr_report_plain).
#pragma once
#include "shared/base/pools.h"

#include <cstddef>

// Zero-filled block of the "free pool" (made on first use); failure ends
// the kernel with exit code 9. A C name: link lines force this object in
// by it.
extern "C" void *free_pool_alloc(size_t size);
// Returns a block to the "free pool"; a bad block is reported and kept.
void  free_pool_free(void *block);
// Resizes a "free pool" block; size 0 frees it and gives null.
void *free_pool_realloc(void *block, size_t size);
void *free_pool_zalloc_hook(size_t size);
// Returns a block of the process heap to the process heap.
void  kernel_heap_free(void *block);
// Super-block source of every pool in the kernel: spare areas first, then
// fresh executable memory.
mem_superblock *kernel_new_superblock(mem_pool *pool, size_t wanted, size_t minimum);
// Bump allocation of native code from the "code pool" (made on first use).
void *kernel_code_alloc(size_t size);

// Sets aside one fresh super-block of `size` bytes (header included) for
// the first super-block a pool asks for, when it is large enough; gives its
// address. A second call gives the block already set aside.
void *kernel_reserve_first_block(size_t size);

// Start-up check that no pool memory exists before the kernel has started
// its shell (and, with a restore, before the checkpoint is read back into
// the addresses it recorded): the start-up's own records (initialisation
// file, location map, callback cells, option copies, the interpreter) are
// process state on the process heap. When the "free pool" or the "no free
// pool" exists, prints "Internal Error: pool malloc called prematurely,
// %x %x\n" with the address and size of its first super-block (0 0 when it
// has none) on standard error and returns 103, the exit code the start-up
// ends with; else returns 0.
int free_pool_premature_check();

// The two pools; null before their first use.
mem_pool *free_pool();
mem_pool *kernel_code_pool();
mem_pool **free_pool_slot();
mem_pool **kernel_code_pool_slot();

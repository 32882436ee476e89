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

// Records that the core keeps on free lists of its own (events, long-delay
// nodes, sensitivity nodes, dead processes) are poisoned in the sanitizer
// build while they wait there, so that a use after their release is
// reported. The list link (and whatever else a parked record must still
// show) stays readable; taking a record off the list makes it whole again.
#if defined(TVR_SANITIZE)
#include <sanitizer/asan_interface.h>
#define CORE_RECORD_POISON(a, n)   ASAN_POISON_MEMORY_REGION((void *)(a), (n))
#define CORE_RECORD_UNPOISON(a, n) ASAN_UNPOISON_MEMORY_REGION((void *)(a), (n))
#else
#define CORE_RECORD_POISON(a, n)   ((void)(a), (void)(n))
#define CORE_RECORD_UNPOISON(a, n) ((void)(a), (void)(n))
#endif
// The part of a record behind its first word (the free list's link).
#define CORE_RECORD_PARK(r)  CORE_RECORD_POISON((char *)(r) + sizeof(void *), sizeof *(r) - sizeof(void *))
#define CORE_RECORD_TAKE(r)  CORE_RECORD_UNPOISON((r), sizeof *(r))

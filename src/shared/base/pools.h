// Named memory pools of the shared runtime library.
//
// A pool takes memory from its super-block source in large super-blocks and
// hands it out either by bumping a pointer (records that live as long as the
// pool) or through size-class free lists with boundary-tagged blocks
// (records freed one by one). Super-blocks of destroyed or reset pools go to
// the process-wide "spare blocks pool" and are reused; memory once taken
// from the heap is never given back.
//
// Replaceable bodies: mem_zalloc, mem_free, mem_realloc, pool_new_superblock
// and code_alloc have a plain build in library tvr_report_plain (heap_plain.cpp).
// The kernel links its own bodies instead (kernel/core/kernel_alloc.cpp): its
// general allocations come from the "free pool" and every super-block from
// executable memory.
#pragma once
#include <cstddef>
#include <cstdint>

static_assert(sizeof(void *) == 4, "the pools are laid out for 32-bit x86");

// Header in front of every super-block's data (16 bytes).
struct mem_superblock {
    uint32_t        unused;      // not used by the pools
    mem_superblock *next;        // next super-block of a chain or spare list
    uint32_t        size;        // size in bytes including this header
    uint32_t        owned_size;  // size obtained from the source; 0 for a given area
};
static_assert(sizeof(mem_superblock) == 16);
static_assert(offsetof(mem_superblock, next) == 4);
static_assert(offsetof(mem_superblock, size) == 8);
static_assert(offsetof(mem_superblock, owned_size) == 12);

// A block of a pool with free lists. The size word (bytes, counting the size
// word and the trailer, a multiple of 8) sits in front of the user data; the
// last word of the block holds the address of the size word. Bit 31 set:
// handed out or parked on a fast list, never merged. Clear: free on the
// overflow list, whose links use the second and third words.
struct mem_block {
    uint32_t    size;
    mem_block  *next;       // free blocks only: next on the fast or overflow list
    mem_block **prev_link;  // free overflow blocks only: the link pointing here
};
static_assert(sizeof(mem_block) == 12);

constexpr uint32_t MEM_BLOCK_USED      = 0x80000000u;  // bit 31 of the size word
constexpr uint32_t MEM_FAST_MAX        = 2048;         // largest fast-list block size
constexpr int      MEM_FAST_LISTS      = 257;          // one head per 8 bytes, 0..2048
constexpr uint32_t MEM_SUPERBLOCK_SIZE = 131072;       // standard size, header included
constexpr uint32_t MEM_SUPERBLOCK_MIN  = 1024;         // least data of a super-block
constexpr uint32_t MEM_SUPERBLOCK_HEADER = sizeof(mem_superblock);
// Bytes held back behind every block handed out: in the sanitizer build a
// poisoned red zone of 16 bytes, so that writing past a block is reported;
// none in other builds, whose layout the pool statistics describe. Tests of
// the exact layout set it to 0 in the sanitizer build.
#if defined(TVR_SANITIZE)
extern uint32_t mem_red_zone;
#else
constexpr uint32_t mem_red_zone = 0;
#endif

// One record per pool, zeroed at creation. Checkpoints save and reload it
// word for word, so its layout is fixed.
struct mem_pool {
    char           *bump;               // next free byte of the current super-block
    uint32_t        bump_left;          // bytes left there ("Total bytes unused")
    char           *gap_byte;           // one byte skipped by alignment, for a 1-byte request
    mem_superblock *blocks;             // super-blocks of the pool, newest first
    mem_superblock *spares;             // areas given to the pool or split off
    mem_block     **fast;               // null for a bump pool, else 257 list heads
    int32_t         fast_bytes;         // bytes parked on the fast lists
    int32_t         coalesce_countdown; // frees left until the next coalescing check
    int32_t         in_use;             // bytes handed out and not freed
    mem_block      *overflow;           // free blocks above 2048 bytes
    int32_t         align_waste;        // bytes skipped by alignment ("Total bytes bumped")
};
static_assert(sizeof(mem_pool) == 44);
static_assert(offsetof(mem_pool, bump_left) == 4);
static_assert(offsetof(mem_pool, gap_byte) == 8);
static_assert(offsetof(mem_pool, blocks) == 12);
static_assert(offsetof(mem_pool, spares) == 16);
static_assert(offsetof(mem_pool, fast) == 20);
static_assert(offsetof(mem_pool, fast_bytes) == 24);
static_assert(offsetof(mem_pool, coalesce_countdown) == 28);
static_assert(offsetof(mem_pool, in_use) == 32);
static_assert(offsetof(mem_pool, overflow) == 36);
static_assert(offsetof(mem_pool, align_waste) == 40);

// Process-wide counters: bytes taken for super-blocks; the two data totals
// are kept by the kernel and only printed and reset here.
extern long total_mem;
extern long total_arch_data;
extern long total_static_data;
// Blocks handed out by pool_alloc and pool_alloc_free since the process
// started, freed or not: one increment an allocation, so that a test can
// see an allocation that is given back within the code it watches.
extern uint32_t pool_allocations;

// ---- Plain heap (no pool) ----
// Zeroed block; failure ends the process through mem_check_alloc.
void *mem_zalloc(size_t size);
void  mem_free(void *block);
void *mem_realloc(void *block, size_t size);
void *mem_zalloc_hook(size_t size);          // forwards to mem_zalloc
void *heap_calloc(size_t size);              // zeroed block of the process heap
void  heap_free(void *block);
char *heap_strdup(const char *text);         // text must not be null
char *mem_strdup(const char *text);          // copy in a mem_zalloc block; null gives null
// Does nothing for a non-null address; for null prints the allocation-failure
// lines on standard error and standard output and exits with code 9.
void  mem_check_alloc(const void *address);
// How mem_check_alloc ends the process: api_exit unless the program sets
// its own exit (the kernel ends through its orderly exit).
extern void (*mem_failure_exit)(int code);

// ---- Pools ----
mem_pool *pool_create(bool with_free_lists, const char *name);
void     *pool_alloc(mem_pool *pool, size_t size);       // bump allocation, never null
void     *pool_alloc_free(mem_pool *pool, size_t size);  // zeroed block from the free lists
void      tvr_memfree(mem_pool *pool, void *address);    // null is ignored
void     *pool_realloc(mem_pool *pool, void *address, size_t size);
char     *pool_strdup(mem_pool *pool, const char *text);
size_t    pool_add_spare(mem_pool *pool, void *area, size_t length);
void      pool_reset(mem_pool *pool);
void      pool_destroy(mem_pool *pool);
void      mem_release_pools();
void      pool_register(const char *name, mem_pool *pool);
void      pool_unregister(mem_pool *pool);
void      mem_print_stats();
void      pool_print_stats(mem_pool *pool);
long      sys_page_size();
long      page_size();

// Pool mechanics, visible to the kernel's allocator and to tests.
// Super-block source (replaceable): wanted and minimum bytes of data.
mem_superblock *pool_new_superblock(mem_pool *pool, size_t wanted, size_t minimum);
// Takes the best-fitting area of at least `minimum` bytes (header included)
// off *list; the part beyond `wanted` is offered to pool's spare list.
mem_superblock *superblock_best_fit(mem_pool *pool, mem_superblock **list,
                                    size_t wanted, size_t minimum);
// The common steps of every super-block source: sizes raised to at least
// 1024 bytes of data plus the header (false when they cannot be held), then
// the pool's own spares and the spare blocks pool searched.
bool            superblock_sizes(size_t *wanted, size_t *minimum);
mem_superblock *superblock_from_spares(mem_pool *pool, size_t wanted, size_t minimum);
// Makes a fresh area of `size` bytes (header included) a super-block owned
// by the pools and counts it in total_mem.
mem_superblock *superblock_init_fresh(void *area, size_t size);
mem_block *pool_alloc_overflow(mem_pool *pool, uint32_t size);
void       pool_free_block(mem_pool *pool, mem_block *block);
void       pool_overflow_insert(mem_pool *pool, mem_block *block);
void       pool_coalesce(mem_pool *pool);
void       pool_unlink_spares(mem_pool *pool);
void       pool_retire_block(mem_superblock *block);
mem_pool  *spare_blocks_pool();   // null until the first super-block is retired
// The variables that hold the standard pool records: a checkpoint saves
// the records and a restore puts new ones (or none) in place.
mem_pool **spare_blocks_pool_slot();
mem_pool **sim_pool_slot();
mem_pool **nofree_pool_slot();
mem_pool **ui_pool_slot();

// ---- Carried pools ----
// A pool whose record, fast-list table and super-blocks are blocks of the
// general allocator (mem_zalloc/mem_free), so that whatever saves that
// allocator's memory saves this pool with it. Reset and destroy give its
// super-blocks back to the general allocator.
mem_pool *pool_create_carried(bool with_free_lists, const char *name);
bool      pool_is_carried(const mem_pool *pool);
// Removes the pool from the carried list; false when it is not on it.
bool      pool_forget_carried(mem_pool *pool);
void      pool_carried_walk(void (*fn)(const char *name, mem_pool *pool));

// ---- Standard pools, each created on first use ----
void *sim_alloc(size_t size);                 // "sim pool", free lists
void  sim_free(void *address);
void *elab_alloc(size_t size);                // "elab pool", free lists, carried
void *elab_realloc(void *address, size_t size);
void  elab_free(void *address);
void  elab_pool_release();                    // destroys the whole "elab pool"
void *nofree_alloc(size_t size);              // "no free pool", bump
size_t nofree_add_spare(void *area, size_t length);
void *ui_alloc(size_t size);                  // "ui pool", bump
char *ui_strdup(const char *text);
void *code_alloc(size_t size);                // "code pool", bump (replaceable)

// The pools behind the standard entry points; null before first use.
mem_pool *sim_pool();
mem_pool *elab_pool();
mem_pool *nofree_pool();
mem_pool *ui_pool();

// ---- Allocator nesting count ----
// Raised around stream calls (and other code the deferred memory callback
// must not interrupt). When mem_hold_leave brings it back to zero and a
// deferred callback is set, the callback is cleared and called once.
extern int mem_hold_count;
extern void (*mem_deferred_callback)(void);
void mem_hold_enter();
void mem_hold_leave();

// Pool mechanics: super-blocks, bump allocation, size-class free lists with
// boundary-tagged blocks, the spare blocks pool, reset, destroy, statistics.
#include "shared/base/pools.h"
#include "shared/base/tool_hooks.h"
#include "shared/base/messages.h"

#include <cstdio>
#include <cstring>

#if defined(TVR_SANITIZE)
#include <sanitizer/asan_interface.h>
#define POOL_POISON(a, n)   ASAN_POISON_MEMORY_REGION((a), (n))
#define POOL_UNPOISON(a, n) ASAN_UNPOISON_MEMORY_REGION((a), (n))
#else
#define POOL_POISON(a, n)   ((void)(a), (void)(n))
#define POOL_UNPOISON(a, n) ((void)(a), (void)(n))
#endif

#if defined(TVR_SANITIZE)
uint32_t mem_red_zone = 16;
#endif

long total_mem;
long total_arch_data;
long total_static_data;
uint32_t pool_allocations;

// A block parked on a fast list carries this bit besides bit 31. Its size
// word is then no multiple of 8, so a second free of the same block fails
// the validity check of tvr_memfree instead of making the list cyclic.
static constexpr uint32_t MEM_BLOCK_PARKED = 1;
// Block sizes are multiples of 8 below 2^31, so bit 31 and the low three bits of the size word are
// free for marks and are masked off here.
static constexpr uint32_t MEM_SIZE_MASK = ~(MEM_BLOCK_USED | 7u);

static constexpr uint32_t REQUEST_LIMIT = 0x80000000u;       // 2^31
static constexpr uint32_t BEST_FIT_CLOSE = 256;
// tvr_memfree merges the fast lists only when they hold more than this many bytes (5 MiB), and
// then not again during the next COALESCE_INTERVAL frees.
static constexpr int32_t  COALESCE_THRESHOLD = 5242880;
static constexpr int32_t  COALESCE_INTERVAL = 500;

static mem_pool *spare_pool;

static bool carried_release(mem_superblock *sb);

// ---------------------------------------------------------------- helpers

static inline char *sb_data(mem_superblock *sb) { return (char *)sb + MEM_SUPERBLOCK_HEADER; }
static inline uint32_t block_size(const mem_block *b) { return b->size & MEM_SIZE_MASK; }
// The last word of a block points back to its size word. The block behind uses it to find this
// one, and valid_block uses it to recognise a real block.
static inline mem_block **block_trailer(mem_block *b)
{
    return (mem_block **)((char *)b + block_size(b) - 4);
}
static inline void block_set_trailer(mem_block *b) { *block_trailer(b) = b; }

// Free blocks keep their link words readable; the rest of the data is
// held back from the program and poisoned in the sanitizer build.
static inline void block_poison(mem_block *b)
{
    uint32_t s = block_size(b);
    // The first 12 bytes are the size word and two links, the last 4 the trailer, so s - 16 bytes
    // between them are poisoned; a 16-byte block has none.
    if (s > 16)
        POOL_POISON((char *)b + 12, s - 16);
}
static inline void block_unpoison(mem_block *b, uint32_t s) { POOL_UNPOISON(b, s); }

// prev_link holds the address of the pointer that leads to b, be it the list head or another
// block's next field, so unlinking needs neither the pool nor a special case for the first block.
static void overflow_unlink(mem_block *b)
{
    *b->prev_link = b->next;
    if (b->next)
        b->next->prev_link = b->prev_link;
}

static void overflow_push(mem_pool *pool, mem_block *b)
{
    b->next = pool->overflow;
    b->prev_link = &pool->overflow;
    if (pool->overflow)
        pool->overflow->prev_link = &b->next;
    pool->overflow = b;
}

// Parks b on the list for its exact size, for example 24 bytes on fast[3]. Bit 31 stays set so
// that neighbours being freed do not merge with it.
static void fast_push(mem_pool *pool, mem_block *b, uint32_t s)
{
    b->size = s | MEM_BLOCK_USED | MEM_BLOCK_PARKED;
    block_set_trailer(b);
    b->next = pool->fast[s / 8];
    pool->fast[s / 8] = b;
    pool->fast_bytes += (int32_t)s;
    block_poison(b);
}

// ---------------------------------------------------------------- super-blocks

size_t pool_add_spare(mem_pool *pool, void *area, size_t length)
{
    if (!area)
        return 0;
    uintptr_t start = (uintptr_t)area;
    uintptr_t aligned = (start + 7) & ~(uintptr_t)7;
    // Bytes skipped to reach the 8-byte boundary are lost: 1000 bytes at an address ending in 3
    // leave 995 usable. An area too small for a header and the minimum data is refused with 0.
    if (length < aligned - start)
        return 0;
    size_t usable = length - (aligned - start);
    if (usable < MEM_SUPERBLOCK_MIN + MEM_SUPERBLOCK_HEADER)
        return 0;
    mem_superblock *sb = (mem_superblock *)aligned;
    POOL_UNPOISON(sb, MEM_SUPERBLOCK_HEADER);
    sb->unused = 0;
    sb->size = (uint32_t)usable;
    // Zero marks memory that is part of some other allocation, so it is not retired on its own.
    sb->owned_size = 0;
    sb->next = pool->spares;
    pool->spares = sb;
    return usable;
}

// Takes the block closest to wanted, above or below it, among those of at least minimum bytes.
// With wanted 1000 and minimum 600, a block of 900 is off by 100, which is under BEST_FIT_CLOSE
// and ends the search. Returns it unlinked with its data zeroed, or null.
mem_superblock *superblock_best_fit(mem_pool *pool, mem_superblock **list,
                                    size_t wanted, size_t minimum)
{
    mem_superblock **best = nullptr;
    uint32_t best_diff = 0;
    for (mem_superblock **link = list; *link; link = &(*link)->next) {
        uint32_t size = (*link)->size;
        if (size < minimum)
            continue;
        uint32_t diff = size > wanted ? size - (uint32_t)wanted : (uint32_t)wanted - size;
        if (!best || diff < best_diff) {
            best = link;
            best_diff = diff;
            if (diff < BEST_FIT_CLOSE)
                break;
        }
    }
    if (!best)
        return nullptr;
    mem_superblock *sb = *best;
    *best = sb->next;
    sb->next = nullptr;
    POOL_UNPOISON(sb, sb->size);
    // The surplus becomes a spare of the asking pool, even when the block came from the spare
    // blocks pool. If pool_add_spare refuses the tail, accepted is 0 and the block keeps its full
    // size.
    if (sb->size > wanted) {
        size_t accepted = pool_add_spare(pool, (char *)sb + wanted, sb->size - wanted);
        sb->size -= (uint32_t)accepted;
    }
    memset(sb_data(sb), 0, sb->size - MEM_SUPERBLOCK_HEADER);
    return sb;
}

// Raises both sizes to the minimum and adds the header, so the results count whole super-blocks.
// Checking the limit first keeps the sums within 32 bits.
bool superblock_sizes(size_t *wanted, size_t *minimum)
{
    if (*wanted >= REQUEST_LIMIT || *minimum >= REQUEST_LIMIT)
        return false;
    if (*wanted < MEM_SUPERBLOCK_MIN)
        *wanted = MEM_SUPERBLOCK_MIN;
    if (*minimum < MEM_SUPERBLOCK_MIN)
        *minimum = MEM_SUPERBLOCK_MIN;
    *wanted += MEM_SUPERBLOCK_HEADER;
    *minimum += MEM_SUPERBLOCK_HEADER;
    return true;
}

mem_superblock *superblock_from_spares(mem_pool *pool, size_t wanted, size_t minimum)
{
    mem_superblock *sb = nullptr;
    if (pool->spares)
        sb = superblock_best_fit(pool, &pool->spares, wanted, minimum);
    if (!sb && spare_pool && spare_pool->blocks)
        sb = superblock_best_fit(pool, &spare_pool->blocks, wanted, minimum);
    return sb;
}

mem_superblock *superblock_init_fresh(void *area, size_t size)
{
    mem_superblock *sb = (mem_superblock *)area;
    sb->unused = 0;
    sb->next = nullptr;
    sb->size = (uint32_t)size;
    sb->owned_size = (uint32_t)size;
    total_mem += (long)size;
    return sb;
}

mem_pool *spare_blocks_pool() { return spare_pool; }
mem_pool **spare_blocks_pool_slot() { return &spare_pool; }

void pool_retire_block(mem_superblock *sb)
{
    // An area the pools do not own (a caller's memory) is never passed on;
    // a carried pool's goes back to the general allocator.
    if (sb->owned_size == 0 || carried_release(sb))
        return;
    if (!spare_pool)
        spare_pool = pool_create(false, "spare blocks pool");
    // Splitting may have shrunk size, while owned_size still covers the whole block. The tails
    // become part of it again, so the retiring pool must not go on using them as spares.
    sb->size = sb->owned_size;
    POOL_POISON(sb_data(sb), sb->size - MEM_SUPERBLOCK_HEADER);
    sb->next = spare_pool->blocks;
    spare_pool->blocks = sb;
}

void pool_unlink_spares(mem_pool *pool)
{
    // Blocks without owned memory leave the chain before it is retired, because freeing or reusing
    // the block around them would destroy their headers, links included.
    mem_superblock **link = &pool->blocks;
    while (*link) {
        if ((*link)->owned_size == 0)
            *link = (*link)->next;
        else
            link = &(*link)->next;
    }
}

// Super-blocks of a carried pool are blocks of the general allocator,
// marked in their unused word; the mark tells how far the header was moved
// up to start on 8 bytes.
static constexpr uint32_t CARRIED_MARK = 0x43617272u;

static mem_superblock *carried_superblock(mem_pool *pool, size_t wanted, size_t minimum)
{
    if (!superblock_sizes(&wanted, &minimum)) {
        mem_check_alloc(nullptr);
        return nullptr;
    }
    // Tails the pool set aside are parts of its own carried blocks.
    if (pool->spares) {
        mem_superblock *sb = superblock_best_fit(pool, &pool->spares, wanted, minimum);
        if (sb)
            return sb;
    }
    char *area = (char *)mem_zalloc(wanted + 8);
    mem_check_alloc(area);
    // For an area address ending in 4 the shift is 4, and the 8 extra bytes requested above leave
    // room for it. The shift is kept in unused together with the mark.
    uint32_t shift = (uint32_t)(-(uintptr_t)area & 7);
    mem_superblock *sb = (mem_superblock *)(area + shift);
    sb->unused = CARRIED_MARK + shift;
    sb->next = nullptr;
    sb->size = (uint32_t)wanted;
    sb->owned_size = (uint32_t)wanted;
    return sb;
}

static bool carried_release(mem_superblock *sb)
{
    // One unsigned test is enough: an unused word of 0, as other super-blocks have, wraps to a
    // huge value and fails it. For a carried block the result is the shift that leads back to the
    // allocator's address.
    uint32_t shift = sb->unused - CARRIED_MARK;
    if (shift >= 8)
        return false;
    POOL_UNPOISON(sb, sb->size);
    mem_free((char *)sb - shift);
    return true;
}

static mem_superblock *superblock_for(mem_pool *pool, size_t wanted, size_t minimum)
{
    if (pool_is_carried(pool))
        return carried_superblock(pool, wanted, minimum);
    return pool_new_superblock(pool, wanted, minimum);
}

static void retire_chain(mem_superblock *sb)
{
    while (sb) {
        mem_superblock *next = sb->next;
        pool_retire_block(sb);
        sb = next;
    }
}

// ---------------------------------------------------------------- bump allocation

// Bytes a bump allocation of n takes: n itself, or in the sanitizer build
// n rounded to 8 plus the red zone, which stays poisoned.
static inline size_t bump_take(size_t n)
{
    if (mem_red_zone == 0 || n >= REQUEST_LIMIT)
        return n;
    return ((n + 7) & ~(size_t)7) + mem_red_zone;
}

// Hands out the next n bytes of the current super-block. They carry no size word, so they cannot
// be freed singly and last until pool_reset or pool_destroy.
void *pool_alloc(mem_pool *pool, size_t n)
{
    pool_allocations++;
    if (n == 1 && pool->gap_byte) {
        char *p = pool->gap_byte;
        pool->gap_byte = nullptr;
        pool->align_waste -= 1;
        POOL_UNPOISON(p, 1);
        return p;
    }
    size_t take = bump_take(n);
    if (take > 1 && pool->bump_left >= take) {
        // With red zones every block starts on 8 bytes, so the poisoned
        // bytes behind it are whole shadow granules.
        uint32_t align = n < 8 && mem_red_zone == 0 ? 4 : 8;
        // The distance to the next boundary: with bump at an address ending in 3 and align 8, d is
        // 5. The first skipped byte is kept in gap_byte for a later one-byte request.
        uint32_t d = (uint32_t)(-(uintptr_t)pool->bump) & (align - 1);
        if (d != 0) {
            if (d < pool->bump_left) {
                pool->gap_byte = pool->bump;
                pool->bump += d;
                pool->bump_left -= d;
                pool->align_waste += (int32_t)d;
            } else {
                pool->align_waste += (int32_t)pool->bump_left;
                pool->bump_left = 0;
            }
        }
    }
    // Tested after aligning, since that may have used up the room. The null test gives even a
    // zero-byte request on an empty pool a real address.
    if (pool->bump_left < take || !pool->bump) {
        // A large request gets a super-block of its own, linked behind the head. The head keeps
        // its place, where pool_reset looks for the bump area, and its remaining bytes go on
        // serving small requests.
        if (take >= MEM_SUPERBLOCK_SIZE - MEM_SUPERBLOCK_HEADER) {
            mem_superblock *sb = superblock_for(pool, take, take);
            tool_hooks.superblock_added();
            if (pool->blocks) {
                sb->next = pool->blocks->next;
                pool->blocks->next = sb;
            } else {
                sb->next = nullptr;
                pool->blocks = sb;
                pool->bump_left = 0;
            }
            if (mem_red_zone)
                POOL_POISON(sb_data(sb) + n, sb->size - MEM_SUPERBLOCK_HEADER - n);
            return sb_data(sb);
        }
        if (pool->bump)
            pool_add_spare(pool, pool->bump, pool->bump_left);
        mem_superblock *sb = superblock_for(pool, MEM_SUPERBLOCK_SIZE - MEM_SUPERBLOCK_HEADER, take);
        tool_hooks.superblock_added();
        sb->next = pool->blocks;
        pool->blocks = sb;
        pool->bump = sb_data(sb);
        pool->bump_left = sb->size - MEM_SUPERBLOCK_HEADER;
        POOL_POISON(pool->bump, pool->bump_left);
    }
    char *p = pool->bump;
    pool->bump += take;
    pool->bump_left -= (uint32_t)take;
    POOL_UNPOISON(p, n);
    return p;
}

char *pool_strdup(mem_pool *pool, const char *text)
{
    if (!text)
        return nullptr;
    size_t n = strlen(text) + 1;
    char *copy = (char *)pool_alloc(pool, n);
    memcpy(copy, text, n);
    return copy;
}

// ---------------------------------------------------------------- free lists

void pool_free_block(mem_pool *pool, mem_block *b)
{
    uint32_t s = block_size(b);
    // Small blocks are parked unmerged for quick reuse at the same size; larger ones merge with
    // free neighbours. Parking needs a pool created with free lists.
    if (s <= MEM_FAST_MAX)
        fast_push(pool, b, s);
    else
        pool_overflow_insert(pool, b);
}

// Merges b with the free block behind it; b's trailer is rewritten.
static void block_merge_next(mem_block *b)
{
    mem_block *next = (mem_block *)((char *)b + block_size(b));
    if (next->size & MEM_BLOCK_USED)
        return;
    overflow_unlink(next);
    b->size = block_size(b) + block_size(next);
    block_set_trailer(b);
}

// Merges b into the free block in front of it; returns that block, or b
// when there is none.
static mem_block *block_merge_prev(mem_block *b)
{
    // The word in front of b is the trailer of the previous block. For a super-block's first block
    // it is the pointer to the end marker, which counts as used, so no merge happens there.
    mem_block *prev = *(mem_block **)((char *)b - 4);
    if (prev->size & MEM_BLOCK_USED)
        return b;
    // prev is already on the overflow list and keeps its address, so its links stay valid and only
    // size and trailer change.
    prev->size = block_size(prev) + block_size(b);
    block_set_trailer(prev);
    return prev;
}

void pool_overflow_insert(mem_pool *pool, mem_block *b)
{
    b->size = block_size(b);
    block_set_trailer(b);
    block_merge_next(b);
    mem_block *merged = block_merge_prev(b);
    if (merged == b)
        overflow_push(pool, b);
    block_poison(merged);
}

// Takes a block of at least s bytes from the overflow list, or carves one out of a new
// super-block. s must be a multiple of 8 and at least 16. The result may be larger than s, so the
// caller reads its size back.
mem_block *pool_alloc_overflow(mem_pool *pool, uint32_t s)
{
    if (s >= REQUEST_LIMIT)
        return nullptr;
    mem_block *found = nullptr;
    uint32_t best_excess = 0;
    for (mem_block *b = pool->overflow; b; b = b->next) {
        uint32_t size = block_size(b);
        if (size < s)
            continue;
        uint32_t excess = size - s;
        if (!found || excess < best_excess) {
            found = b;
            best_excess = excess;
            if (excess < BEST_FIT_CLOSE)
                break;
        }
    }
    if (found) {
        overflow_unlink(found);
    } else {
        size_t data = MEM_SUPERBLOCK_SIZE - MEM_SUPERBLOCK_HEADER;
        if ((size_t)s + 8 > data)
            data = (size_t)s + 8;
        mem_superblock *sb = superblock_for(pool, data, (size_t)s + 8);
        tool_hooks.superblock_added();
        char *area = sb_data(sb);
        // With 1000 data bytes first_size is 992: the front pointer takes bytes 0 to 3, the block
        // 4 to 995 and the end marker 996 to 999. The block's own data then starts at byte 8.
        uint32_t first_size = ((sb->size - MEM_SUPERBLOCK_HEADER) - 8) & ~7u;
        mem_block *end = (mem_block *)(area + 4 + first_size);
        end->size = MEM_BLOCK_USED;
        *(mem_block **)area = end;
        found = (mem_block *)(area + 4);
        found->size = first_size;
        block_set_trailer(found);
        sb->next = pool->blocks;
        pool->blocks = sb;
    }
    uint32_t size = block_size(found);
    block_unpoison(found, size);
    // A split needs a rest of at least 24 bytes. For s = 96 a block of 128 is split into 96 and
    // 32, while one of 112 is handed out whole.
    if (size > s + 16) {
        mem_block *rest = (mem_block *)((char *)found + s);
        rest->size = size - s;
        block_set_trailer(rest);
        // Marked first, so that the rest does not merge back into it.
        found->size = s | MEM_BLOCK_USED;
        block_set_trailer(found);
        pool_free_block(pool, rest);
        size = s;
    }
    found->size = size | MEM_BLOCK_USED;
    memset((char *)found + 4, 0, size - 8);
    return found;
}

// In the sanitizer build the bytes of a handed-out block behind its n
// bytes of data, up to the trailer, are poisoned: the slack of the size
// class and the red zone. The size word and the trailer stay readable for
// the pool's own checks.
static inline void block_poison_tail(mem_block *b, size_t n)
{
    if (mem_red_zone)
        POOL_POISON((char *)b + 4 + n, block_size(b) - 8 - n);
}

void *pool_alloc_free(mem_pool *pool, size_t n)
{
    pool_allocations++;
    // Adds the size word and trailer and rounds up to 8; without a red zone, 5 bytes need 16 and 9
    // bytes need 24. The sum is 64-bit so that a size near 2^32 cannot wrap to a small block.
    uint64_t want = ((uint64_t)n + 8 + mem_red_zone + 7) & ~(uint64_t)7;
    if (want < 16)
        want = 16;
    if (want >= REQUEST_LIMIT) {
        mem_check_alloc(nullptr);
        return nullptr;
    }
    uint32_t s = (uint32_t)want;
    mem_block *b = nullptr;
    if (s <= MEM_FAST_MAX && pool->fast[s / 8]) {
        b = pool->fast[s / 8];
        block_unpoison(b, s);
        pool->fast[s / 8] = b->next;
        pool->fast_bytes -= (int32_t)s;
        // Rewriting the size word drops the parked bit; with that bit left, valid_block would
        // refuse the block when it is freed.
        b->size = s | MEM_BLOCK_USED;
        memset((char *)b + 4, 0, s - 8);
    } else {
        b = pool_alloc_overflow(pool, s);
        mem_check_alloc(b);
        // The block may exceed the request, and in_use must grow by the same size that tvr_memfree
        // later subtracts.
        s = block_size(b);
    }
    block_poison_tail(b, n);
    pool->in_use += (int32_t)s;
    return (char *)b + 4;
}

// A handed-out block: bit 31 set, a size that is a multiple of 8 and at
// least the two words, and a trailer that points back to the size word.
static mem_block *valid_block(void *address)
{
    mem_block *b = (mem_block *)((char *)address - 4);
    uint32_t raw = b->size;
    if (!(raw & MEM_BLOCK_USED) || (raw & 7) != 0)
        return nullptr;
    uint32_t s = raw & ~MEM_BLOCK_USED;
    if (s < 16)
        return nullptr;
    if (*(mem_block **)((char *)b + s - 4) != b)
        return nullptr;
    return b;
}

void tvr_memfree(mem_pool *pool, void *address)
{
    if (!address)
        return;
    mem_block *b = valid_block(address);
    if (!b) {
        out_printf("Internal Warning: bad record passed to tvr_memfree\n");
        return;
    }
    pool->in_use -= (int32_t)block_size(b);
    block_unpoison(b, block_size(b));
    pool_free_block(pool, b);
    if (pool->coalesce_countdown > 0) {
        pool->coalesce_countdown--;
    } else if (pool->fast_bytes > COALESCE_THRESHOLD) {
        pool_coalesce(pool);
        pool->coalesce_countdown = COALESCE_INTERVAL;
    }
}

// Size 0 frees and a null address allocates. A block that already has room stays where it is, even
// when shrinking. Without a red zone a 32-byte block holds 24 bytes, so 20 stays in place, while
// 30 moves to a block of at least 40.
void *pool_realloc(mem_pool *pool, void *address, size_t size)
{
    if (size == 0) {
        tvr_memfree(pool, address);
        return nullptr;
    }
    if (!address)
        return pool_alloc_free(pool, size);
    mem_block *b = valid_block(address);
    if (!b) {
        out_printf("Internal Warning: bad record passed to tvr_memfree\n");
        return nullptr;
    }
    uint32_t old_data = block_size(b) - 8;
    if (old_data >= size && old_data - size >= mem_red_zone) {
        if (mem_red_zone) {
            block_unpoison(b, block_size(b));
            block_poison_tail(b, size);
        }
        return address;
    }
    void *fresh = pool_alloc_free(pool, size);
    // The old block's red zone is not part of its data.
    block_unpoison(b, block_size(b));
    memcpy(fresh, address, old_data < size ? old_data : size);
    tvr_memfree(pool, address);
    return fresh;
}

// Merges neighbouring free blocks across sizes. The first pass moves each parked block to the
// overflow list, where it joins free neighbours; the second puts results that are still small back
// on the fast lists.
void pool_coalesce(mem_pool *pool)
{
    for (int i = 0; i < MEM_FAST_LISTS; i++) {
        mem_block *b = pool->fast[i];
        pool->fast[i] = nullptr;
        while (b) {
            // Read before the insert rewrites the links. The next block cannot be absorbed by this
            // merge, since it keeps bit 31 until its own turn.
            mem_block *next = b->next;
            uint32_t s = block_size(b);
            pool->fast_bytes -= (int32_t)s;
            b->size = s;
            pool_overflow_insert(pool, b);
            b = next;
        }
    }
    mem_block *b = pool->overflow;
    while (b) {
        mem_block *next = b->next;
        uint32_t s = block_size(b);
        if (s <= MEM_FAST_MAX) {
            overflow_unlink(b);
            fast_push(pool, b, s);
        }
        b = next;
    }
}

// ---------------------------------------------------------------- whole pools

struct pool_entry {
    char       *name;
    mem_pool   *pool;
    pool_entry *next;
};
static pool_entry *named_pools;

void pool_register(const char *name, mem_pool *pool)
{
    pool_entry *e = (pool_entry *)heap_calloc(sizeof *e);
    mem_check_alloc(e);
    e->name = heap_strdup(name ? name : "");
    e->pool = pool;
    e->next = named_pools;
    named_pools = e;
}

void pool_unregister(mem_pool *pool)
{
    for (pool_entry **link = &named_pools; *link; link = &(*link)->next) {
        if ((*link)->pool == pool) {
            pool_entry *e = *link;
            *link = e->next;
            heap_free(e->name);
            heap_free(e);
            return;
        }
    }
}

// The record starts zeroed, so the pool has no super-block until its first allocation. Without
// free lists it serves pool_alloc only, since pool_alloc_free and tvr_memfree go through
// pool->fast for small blocks.
mem_pool *pool_create(bool with_free_lists, const char *name)
{
    mem_pool *pool = (mem_pool *)heap_calloc(sizeof *pool);
    mem_check_alloc(pool);
    if (with_free_lists) {
        pool->fast = (mem_block **)heap_calloc(MEM_FAST_LISTS * sizeof(mem_block *));
        mem_check_alloc(pool->fast);
    }
    pool_register(name, pool);
    return pool;
}

void pool_reset(mem_pool *pool)
{
    pool_unlink_spares(pool);
    mem_superblock *head = pool->blocks;
    // The head is kept only if the bump pointer lies in it. When pool_alloc_overflow has put a
    // super-block in front, the test fails and the whole chain is retired.
    if (head && pool->bump >= sb_data(head) && pool->bump <= (char *)head + head->size) {
        retire_chain(head->next);
        head->next = nullptr;
        size_t used = (size_t)(pool->bump - sb_data(head));
        POOL_UNPOISON(sb_data(head), used);
        memset(sb_data(head), 0, used);
        pool->bump = sb_data(head);
        pool->bump_left += (uint32_t)used;
        pool->gap_byte = nullptr;
        POOL_POISON(pool->bump, pool->bump_left);
    } else {
        pool->bump = nullptr;
        pool->bump_left = 0;
        pool->gap_byte = nullptr;
        pool->blocks = nullptr;
        retire_chain(head);
    }
    // Spare areas may be tails of the super-blocks just released; keeping
    // them would hand out memory that the spare blocks pool also holds.
    pool->spares = nullptr;
    if (pool->fast)
        memset(pool->fast, 0, MEM_FAST_LISTS * sizeof(mem_block *));
    pool->fast_bytes = 0;
    pool->overflow = nullptr;
    pool->in_use = 0;
}

void pool_destroy(mem_pool *pool)
{
    if (!pool)
        return;
    pool_unregister(pool);
    pool_unlink_spares(pool);
    retire_chain(pool->blocks);
    // The super-blocks are released by now; the record and the list array remain. For a carried
    // pool they go back through mem_free, otherwise to the heap that pool_create took them from.
    if (pool_forget_carried(pool)) {
        mem_free(pool->fast);
        mem_free(pool);
        return;
    }
    heap_free(pool->fast);
    heap_free(pool);
}

// ---------------------------------------------------------------- statistics

static long percent(int64_t bytes, int64_t whole)
{
    if (whole == 0)
        return 0;
    // Adding half of whole rounds to the nearest percent: 2 of 3 gives (1 + 200) / 3 = 67.
    return (long)((whole / 2 + bytes * 100) / whole);
}

void pool_print_stats(mem_pool *pool)
{
    if (!pool) {
        fputs("  --empty\n", stderr);
        fflush(stderr);
        return;
    }
    int64_t size = 0;
    long count = 0;
    for (mem_superblock *sb = pool->blocks; sb; sb = sb->next) {
        size += sb->size;
        count++;
    }
    fprintf(stderr, "  Total Pool size = %ld in %ld super-blocks (%ld%% of total_mem)\n",
            (long)size, count, total_mem ? (long)(size * 100 / total_mem) : 0L);
    fprintf(stderr, "  Total bytes bumped = %ld\n", (long)pool->align_waste);
    fprintf(stderr, "  Total bytes unused = %ld\n", (long)pool->bump_left);
    int64_t available = 0;
    if (pool->fast) {
        for (int i = 0; i < MEM_FAST_LISTS; i++) {
            long n = 0;
            for (mem_block *b = pool->fast[i]; b; b = b->next)
                n++;
            if (n) {
                fprintf(stderr, "  Available Fast[%3d bytes] = %ld in %ld blocks\n",
                        i * 8, (long)(i * 8) * n, n);
                available += (int64_t)i * 8 * n;
            }
        }
    }
    if (pool->overflow) {
        int64_t bytes = 0;
        long n = 0;
        for (mem_block *b = pool->overflow; b; b = b->next) {
            bytes += block_size(b);
            n++;
        }
        fprintf(stderr, "  Available Overflow = %ld in %ld blocks\n", (long)bytes, n);
        available += bytes;
    }
    if (size != 0) {
        if (available)
            fprintf(stderr, "  Total Available = %ld bytes (%ld%% of pool)\n",
                    (long)available, percent(available, size));
        if (pool->fast)
            fprintf(stderr, "  Total in use = %ld bytes (%ld%% of pool)\n",
                    (long)pool->in_use, percent(pool->in_use, size));
    }
    fflush(stderr);
}

static void print_carried(const char *name, mem_pool *pool)
{
    fprintf(stderr, "-- Name: %s, Id: %p\n", name, (void *)pool);
    pool_print_stats(pool);
}

void mem_print_stats()
{
    fprintf(stderr, "\ntotal_mem = %d\n", (int)total_mem);
    fprintf(stderr, "total_arch_data = %d\n", (int)total_arch_data);
    fprintf(stderr, "total_static_data = %d\n", (int)total_static_data);
    for (pool_entry *e = named_pools; e; e = e->next) {
        fprintf(stderr, "-- Name: %s, Id: %p\n", e->name, (void *)e->pool);
        pool_print_stats(e->pool);
    }
    pool_carried_walk(print_carried);
    fflush(stderr);
}

// Nesting depth of the hold. A callback stored in mem_deferred_callback waits until the outermost
// mem_hold_leave brings this back to 0.
int mem_hold_count;
void (*mem_deferred_callback)(void);

void mem_hold_enter() { mem_hold_count++; }

void mem_hold_leave()
{
    if (--mem_hold_count == 0 && mem_deferred_callback) {
        void (*fn)(void) = mem_deferred_callback;
        // Cleared before the call, so that a callback which fn stores in turn is kept for a later
        // leave.
        mem_deferred_callback = nullptr;
        fn();
    }
}

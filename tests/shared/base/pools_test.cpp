/*
 * Runs the memory pools through their calls and then reads the pool structures directly to see
 * where each block came from. A pool created without free lists is served by pool_alloc, which
 * bumps a pointer through the current super-block; one created with them is served by
 * pool_alloc_free, tvr_memfree and pool_realloc, which move blocks between fast lists, an overflow
 * list and the user. Super-blocks of a destroyed pool pass to a shared spare pool. That pool,
 * total_mem and pool_allocations belong to the whole process, so the tests compare differences or
 * put values back.
 */
#include "shared/base/pools.h"
#include "support/pool_layout.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

namespace {

// A free-list block starts with a 4-byte size word, and the user pointer lies directly behind it.
// This holds for blocks of pool_alloc_free, not for bumped ones.
uint32_t size_word(const void *user) { return *(const uint32_t *)((const char *)user - 4); }
// The mask drops bit 31, the in-use flag, and the low three bits, which are zero in a sound record
// because sizes are multiples of 8.
uint32_t block_bytes(const void *user) { return size_word(user) & 0x7FFFFFF8u; }

long chain_count(const mem_pool *pool)
{
    long n = 0;
    for (mem_superblock *sb = pool->blocks; sb; sb = sb->next)
        n++;
    return n;
}

long fast_count(const mem_pool *pool, uint32_t size)
{
    long n = 0;
    // Lists are indexed by block size over 8, so 48-byte blocks hang on list 6. The limit on n
    // ends the walk even if a broken list has become a ring.
    for (mem_block *b = pool->fast[size / 8]; b && n < 100000; b = b->next)
        n++;
    return n;
}

int64_t fast_total(const mem_pool *pool)
{
    // Recomputes from the lists what the pool tracks in fast_bytes: list i contributes its length
    // times i * 8 bytes.
    int64_t sum = 0;
    for (int i = 0; i < MEM_FAST_LISTS; i++)
        sum += (int64_t)fast_count(pool, (uint32_t)i * 8) * i * 8;
    return sum;
}

// A fresh pool that goes away with the test.
struct Pool {
    // Owned by this wrapper, so the pool is destroyed even when a failed ASSERT returns from the
    // test early.
    mem_pool *p;
    explicit Pool(bool free_lists, const char *name = "test pool") : p(pool_create(free_lists, name)) {}
    ~Pool() { pool_destroy(p); }
};

} // namespace

// Size classes of the free lists and the edges of super-blocks and given
// areas, each row run on a fresh pool.
TEST(Pools, SizeClassesAndSuperBlockEdges)
{
    // Declared ahead of the pools, so it is destroyed after them: the layout stays the same for as
    // long as a pool of the test lives.
    tvrtest::exact_pool_layout layout;
    enum Op { BLOCK, SUPERBLOCK_MIN, ADD_SPARE, ADD_SPARE_ODD };
    struct Row { const char *what; Op op; size_t n; uint32_t expect; };
    // A block takes its data plus 8 bytes, rounded up to a multiple of 8 and at least 16: 9 + 8 =
    // 17 gives 24, and 2041 + 8 = 2049 gives 2056. A super-block has a 16-byte header and at least
    // 1024 data bytes, hence 1040. An area that starts one byte off loses 7 bytes to alignment:
    // 1048 leaves 1041, but 1046 leaves 1039, one too few.
    const Row rows[] = {
        {"1 byte is the least block", BLOCK, 1, 16},
        {"0 bytes still a block", BLOCK, 0, 16},
        {"8 bytes fill 16", BLOCK, 8, 16},
        {"9 bytes need 24", BLOCK, 9, 24},
        {"largest fast size", BLOCK, 2040, 2048},
        {"first overflow size", BLOCK, 2041, 2056},
        {"super-block sized request", BLOCK, 200000, 200008},
        {"10-byte super-block gets the least", SUPERBLOCK_MIN, 10, 1040},
        {"1024 data bytes", SUPERBLOCK_MIN, 1024, 1040},
        {"1025 data bytes", SUPERBLOCK_MIN, 1025, 1041},
        {"area too short", ADD_SPARE, 1039, 0},
        {"area just long enough", ADD_SPARE, 1040, 1040},
        {"odd start rounded up", ADD_SPARE_ODD, 1048, 1041},
        {"odd start leaves too little", ADD_SPARE_ODD, 1046, 0},
    };
    static char area[4096] __attribute__((aligned(8)));
    for (const Row &r : rows) {
        Pool pool(true);
        switch (r.op) {
        case BLOCK: {
            void *u = pool_alloc_free(pool.p, r.n);
            EXPECT_EQ(block_bytes(u), r.expect) << r.what;
            EXPECT_TRUE(size_word(u) & MEM_BLOCK_USED) << r.what;
            EXPECT_EQ(pool.p->in_use, (int32_t)r.expect) << r.what;
            break;
        }
        case SUPERBLOCK_MIN: {
            // The expected size is a lower bound here, as the super-block obtained may be larger
            // than the request.
            mem_superblock *sb = pool_new_superblock(pool.p, r.n, r.n);
            EXPECT_GE(sb->size, r.expect) << r.what;
            EXPECT_GE(sb->owned_size, sb->size) << r.what;
            pool_retire_block(sb);
            break;
        }
        case ADD_SPARE:
            EXPECT_EQ(pool_add_spare(pool.p, area, r.n), r.expect) << r.what;
            // Unhooks the static area before the pool goes, so that a later row can offer the same
            // bytes again.
            pool.p->spares = nullptr;
            break;
        case ADD_SPARE_ODD:
            EXPECT_EQ(pool_add_spare(pool.p, area + 1, r.n), r.expect) << r.what;
            if (r.expect) {
                EXPECT_EQ((void *)pool.p->spares, (void *)(area + 8)) << r.what;
                // An area given by the caller carries an owned_size of 0, unlike a super-block the
                // pool made itself, where it is at least size.
                EXPECT_EQ(pool.p->spares->owned_size, 0u) << r.what;
            }
            pool.p->spares = nullptr;
            break;
        }
    }
}

TEST(Pools, BumpAlignmentAndGapByte)
{
    tvrtest::exact_pool_layout layout;
    Pool pool(false);
    // One byte at a, then a 3-byte request that must start on a multiple of 4: b lands at a + 4
    // and three bytes are skipped. The first of them is remembered in gap_byte.
    char *a = (char *)pool_alloc(pool.p, 1);
    char *b = (char *)pool_alloc(pool.p, 3);
    EXPECT_EQ((uintptr_t)b % 4, 0u);
    EXPECT_EQ(b, a + 4);
    EXPECT_EQ(pool.p->gap_byte, a + 1);
    EXPECT_EQ(pool.p->align_waste, 3);
    // A later one-byte request fills the remembered gap instead of moving the bump pointer. The
    // waste drops from 3 to 2, since a + 2 and a + 3 stay lost.
    char *c = (char *)pool_alloc(pool.p, 1);
    EXPECT_EQ(c, a + 1);
    EXPECT_EQ(pool.p->gap_byte, nullptr);
    EXPECT_EQ(pool.p->align_waste, 2);
    // Eight bytes and more align to 8.
    char *d = (char *)pool_alloc(pool.p, 8);
    EXPECT_EQ((uintptr_t)d % 8, 0u);
    // Bump memory comes zeroed.
    char *e = (char *)pool_alloc(pool.p, 100);
    for (int i = 0; i < 100; i++)
        ASSERT_EQ(e[i], 0);
}

TEST(Pools, DedicatedSuperBlockLeavesCurrentOneCurrent)
{
    tvrtest::exact_pool_layout layout;
    Pool pool(false);
    char *small = (char *)pool_alloc(pool.p, 16);
    mem_superblock *current = pool.p->blocks;
    uint32_t left = pool.p->bump_left;
    // Too large for the current super-block, so it gets one of its own, linked behind the head.
    // Were it put in front, the space left in the current one would be lost to later small
    // requests.
    char *big = (char *)pool_alloc(pool.p, 200000);
    EXPECT_EQ(pool.p->blocks, current);
    EXPECT_EQ(pool.p->bump_left, left);
    ASSERT_NE(current->next, nullptr);
    EXPECT_EQ(big, (char *)current->next + 16);
    EXPECT_GE(current->next->size, 200016u);
    // Writes the whole block, so that a super-block that is too short would show as damage or a
    // crash.
    memset(big, 0x5A, 200000);
    char *after = (char *)pool_alloc(pool.p, 16);
    EXPECT_EQ(after, small + 16);

    // On an empty pool the dedicated block heads the chain with nothing to bump.
    Pool empty(false);
    // With no current super-block to keep, the dedicated one becomes the head. Its bump_left of 0
    // forces the next request, even one of 4 bytes, to open a second super-block, which then takes
    // over as head.
    pool_alloc(empty.p, 140000);
    EXPECT_EQ(chain_count(empty.p), 1);
    EXPECT_EQ(empty.p->bump_left, 0u);
    char *next = (char *)pool_alloc(empty.p, 4);
    EXPECT_EQ(chain_count(empty.p), 2);
    EXPECT_EQ(next, (char *)empty.p->blocks + 16);
}

TEST(Pools, BadRecordsAreRejectedAndPoolUnchanged)
{
    tvrtest::exact_pool_layout layout;
    Pool pool(true);
    // 40 data bytes make a 48-byte block, so a wrongly accepted free would show on the 48-byte
    // list and in in_use.
    void *a = pool_alloc_free(pool.p, 40);
    void *b = pool_alloc_free(pool.p, 40);
    int32_t in_use = pool.p->in_use;

    struct Row { const char *what; void (*spoil)(void *u); void (*mend)(void *u); };
    // The last four bytes of a block hold the low 32 bits of the address of its size word. In a
    // 48-byte block that is word 48 / 4 - 2 = 10 counted from the user pointer, right behind the
    // 40 data bytes. Each row breaks one part of the record, and its mend must restore exactly
    // that part, because the same block serves the next row.
    const Row rows[] = {
        {"trailer overwritten",
         [](void *u) { ((uint32_t *)u)[block_bytes(u) / 4 - 2] = 0x1234; },
         [](void *u) { ((uint32_t *)u)[block_bytes(u) / 4 - 2] = (uint32_t)(uintptr_t)((char *)u - 4); }},
        {"bit 31 clear",
         [](void *u) { ((uint32_t *)u)[-1] &= ~MEM_BLOCK_USED; },
         [](void *u) { ((uint32_t *)u)[-1] |= MEM_BLOCK_USED; }},
        {"size not a multiple of 8",
         [](void *u) { ((uint32_t *)u)[-1] += 4; },
         [](void *u) { ((uint32_t *)u)[-1] -= 4; }},
    };
    for (const Row &r : rows) {
        r.spoil(a);
        CaptureStdout();
        tvr_memfree(pool.p, a);
        EXPECT_EQ(GetCapturedStdout(), "Internal Warning: bad record passed to tvr_memfree\n") << r.what;
        EXPECT_EQ(pool.p->in_use, in_use) << r.what;
        EXPECT_EQ(fast_count(pool.p, 48), 0) << r.what;
        r.mend(a);
    }
    // The mended record is accepted again, which shows that the refusals came from the damage
    // alone.
    tvr_memfree(pool.p, a);
    EXPECT_EQ(pool.p->in_use, in_use - 48);
    // Freeing null is allowed and changes no counter: in_use still reaches 0 after b.
    tvr_memfree(pool.p, nullptr);
    tvr_memfree(pool.p, b);
    EXPECT_EQ(pool.p->in_use, 0);
}

TEST(Pools, DoubleFreeOfSmallBlockIsCaught)
{
    tvrtest::exact_pool_layout layout;
    Pool pool(true);
    void *a = pool_alloc_free(pool.p, 24);
    tvr_memfree(pool.p, a);
    EXPECT_EQ(fast_count(pool.p, 32), 1);
    CaptureStdout();
    // The block already lies on the 32-byte list (24 + 8). Linking it a second time would make it
    // its own successor, and two later requests would share the same memory.
    tvr_memfree(pool.p, a);
    EXPECT_EQ(GetCapturedStdout(), "Internal Warning: bad record passed to tvr_memfree\n");
    EXPECT_EQ(fast_count(pool.p, 32), 1);
    EXPECT_EQ(pool.p->fast_bytes, 32);
    // The list is not cyclic: two allocations give two blocks.
    void *x = pool_alloc_free(pool.p, 24);
    void *y = pool_alloc_free(pool.p, 24);
    EXPECT_EQ(x, a);
    EXPECT_NE(y, a);
}

TEST(Pools, FreeListReuseAndZeroing)
{
    Pool pool(true);
    char *a = (char *)pool_alloc_free(pool.p, 100);
    // Dirties the block, so that the zero check after its reuse proves that recycled memory is
    // cleared as well.
    memset(a, 0xEE, 100);
    tvr_memfree(pool.p, a);
    char *b = (char *)pool_alloc_free(pool.p, 100);
    EXPECT_EQ(b, a);
    for (int i = 0; i < 100; i++)
        ASSERT_EQ(b[i], 0);
    // A large block freed merges with its free neighbours and is split again.
    char *big1 = (char *)pool_alloc_free(pool.p, 5000);
    char *big2 = (char *)pool_alloc_free(pool.p, 5000);
    // Stays in use between the freed pair and the rest of the super-block; without it everything
    // would merge into one free block.
    char *guard = (char *)pool_alloc_free(pool.p, 5000);
    tvr_memfree(pool.p, big1);
    tvr_memfree(pool.p, big2);
    ASSERT_NE(pool.p->overflow, nullptr);
    // The two freed blocks and the rest of the super-block: one merged block
    // in front of guard, one behind it.
    long n = 0;
    for (mem_block *m = pool.p->overflow; m; m = m->next)
        n++;
    EXPECT_EQ(n, 2);
    // Neither 5000-byte block could hold this request alone, so an answer at big1 shows that the
    // two were joined.
    char *both = (char *)pool_alloc_free(pool.p, 10000);
    EXPECT_EQ(both, big1);
    (void)guard;
}

TEST(Pools, Realloc)
{
    tvrtest::exact_pool_layout layout;
    Pool pool(true);
    // A null old block makes realloc a plain allocation: 20 + 8 = 28 bytes, rounded up to 32.
    char *a = (char *)pool_realloc(pool.p, nullptr, 20);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(block_bytes(a), 32u);
    strcpy(a, "kept text");
    EXPECT_EQ(pool_realloc(pool.p, a, 24), a);  // data part of 24 holds it
    // Too large for the old block: the contents are copied and the old 32-byte block goes back to
    // its fast list.
    char *b = (char *)pool_realloc(pool.p, a, 3000);
    EXPECT_NE(b, a);
    EXPECT_STREQ(b, "kept text");
    EXPECT_EQ(fast_count(pool.p, 32), 1);
    // Size 0 frees the block and returns null, which brings in_use down to 0.
    EXPECT_EQ(pool_realloc(pool.p, b, 0), nullptr);
    EXPECT_EQ(pool.p->in_use, 0);
}

// Every block a pool hands out is counted once, whether it comes from the
// bump pointer, a fast list, the overflow list or a fresh super-block and
// whether it is freed again or not; frees, and a realloc that keeps its
// block, count nothing.
TEST(Pools, EveryBlockHandedOutIsCounted)
{
    tvrtest::exact_pool_layout layout;
    Pool bump(false), lists(true);
    // Allocated before the first reading of the counter, so it is not charged to a row.
    void *kept = pool_alloc_free(lists.p, 24);
    // The rows must run in this order, because they hand kept on: the free row empties it, realloc
    // from null fills it with a 24-byte block, 20 bytes fit in place, and 600 force a move.
    struct {
        const char *what;
        uint32_t counted;
        void (*step)(mem_pool *bump, mem_pool *lists, void **kept);
    } rows[] = {
        {"bump", 1, [](mem_pool *b, mem_pool *, void **) { pool_alloc(b, 12); }},
        {"bump, a dedicated super-block", 1, [](mem_pool *b, mem_pool *, void **) { pool_alloc(b, 200000); }},
        {"bump, a string copy", 1, [](mem_pool *b, mem_pool *, void **) { pool_strdup(b, "text"); }},
        {"fast list, freed at once", 1,
         [](mem_pool *, mem_pool *l, void **) { tvr_memfree(l, pool_alloc_free(l, 40)); }},
        {"overflow, freed at once", 1,
         [](mem_pool *, mem_pool *l, void **) { tvr_memfree(l, pool_alloc_free(l, 9000)); }},
        {"a free", 0, [](mem_pool *, mem_pool *l, void **k) { tvr_memfree(l, *k); *k = nullptr; }},
        {"realloc from null", 1, [](mem_pool *, mem_pool *l, void **k) { *k = pool_realloc(l, nullptr, 24); }},
        {"realloc in place", 0, [](mem_pool *, mem_pool *l, void **k) { *k = pool_realloc(l, *k, 20); }},
        {"realloc to a new block", 1, [](mem_pool *, mem_pool *l, void **k) { *k = pool_realloc(l, *k, 600); }},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.what);
        // The counter runs on for the whole process, so only its growth during one step means
        // anything.
        uint32_t before = pool_allocations;
        r.step(bump.p, lists.p, &kept);
        EXPECT_EQ(pool_allocations - before, r.counted);
    }
}

TEST(Pools, ResetKeepsCurrentSuperBlock)
{
    tvrtest::exact_pool_layout layout;
    Pool pool(false);
    char *first = (char *)pool_alloc(pool.p, 40);
    memset(first, 0x77, 40);
    for (int i = 0; i < 5; i++)
        pool_alloc(pool.p, 60000);  // several super-blocks
    ASSERT_GT(chain_count(pool.p), 1);
    mem_superblock *head = pool.p->blocks;
    pool_reset(pool.p);
    EXPECT_EQ(chain_count(pool.p), 1);
    EXPECT_EQ(pool.p->blocks, head);
    // The bump pointer is back at the start of the kept super-block: the first data byte follows
    // the 16-byte header, and bump_left is short of exactly the header and these 40 bytes.
    char *again = (char *)pool_alloc(pool.p, 40);
    EXPECT_EQ(again, (char *)head + 16);
    EXPECT_EQ(pool.p->bump_left, head->size - 16 - 40);
    for (int i = 0; i < 40; i++)
        ASSERT_EQ(again[i], 0);
    // The super-blocks that were dropped do not stay behind on the pool's own spare list.
    EXPECT_EQ(pool.p->spares, nullptr);
}

TEST(Pools, RetiredSuperBlocksAreReused)
{
    mem_pool *a = pool_create(true, "first");
    for (int i = 0; i < 50; i++)
        pool_alloc_free(a, 1000);
    pool_destroy(a);
    ASSERT_NE(spare_blocks_pool(), nullptr);
    // Read once the first pool has retired its super-blocks. An unchanged total afterwards means
    // that the second pool was served from them and took no new memory.
    long before = total_mem;
    mem_pool *b = pool_create(false, "second");
    memset(pool_alloc(b, 1000), 1, 1000);
    EXPECT_EQ(total_mem, before);
    pool_destroy(b);

    // A caller's area serves the pool but never reaches the spare blocks pool.
    static char area[8192] __attribute__((aligned(8)));
    mem_pool *c = pool_create(false, "given");
    EXPECT_EQ(pool_add_spare(c, area, sizeof area), sizeof area);
    char *p = (char *)pool_alloc(c, 100);
    EXPECT_GE(p, area);
    EXPECT_LT(p, area + sizeof area);
    pool_destroy(c);
    // The area is static memory of the caller. Were it in the shared spare pool, a later pool
    // could be given it without the caller knowing.
    for (mem_superblock *sb = spare_blocks_pool()->blocks; sb; sb = sb->next)
        EXPECT_NE((char *)sb, area);
}

// Freeing runs the coalescing pass once more than 5 MiB lie in the fast
// lists, and then waits 500 frees before it checks again.
TEST(Pools, CoalescingAfterManyFrees)
{
    tvrtest::exact_pool_layout layout;
    Pool pool(true);
    std::vector<void *> blocks;
    // 3000 blocks of 2048 bytes are 6144000 bytes, enough to pass the limit of 5242880 before the
    // blocks run out.
    for (int i = 0; i < 3000; i++)
        blocks.push_back(pool_alloc_free(pool.p, 2040));   // 2048-byte blocks
    int freed = 0;
    int32_t parked = 0;
    // The countdown turns non-zero when the pass has run. parked is read before each free and so
    // keeps the last total ahead of the pass. With nothing else parked, 2560 blocks make exactly
    // 5242880, which is not yet more than the limit; the next free starts the pass. The bound on
    // freed keeps the index inside the vector if no pass comes.
    while (pool.p->coalesce_countdown == 0 && freed < 3000) {
        parked = pool.p->fast_bytes;
        tvr_memfree(pool.p, blocks[freed++]);
    }
    // The first free that leaves more than 5242880 bytes parked coalesces.
    EXPECT_LE(parked, 5242880);
    EXPECT_GT(parked + 2048, 5242880);
    EXPECT_EQ(pool.p->coalesce_countdown, 500);
    // Neighbouring blocks merged; only the ends of super-blocks that touch
    // blocks still in use stay small.
    EXPECT_LT(pool.p->fast_bytes, parked / 10);
    ASSERT_NE(pool.p->overflow, nullptr);
    // A mem_block pointer addresses the size word, while block_bytes expects the user pointer 4
    // bytes further on.
    EXPECT_GT(block_bytes((char *)pool.p->overflow + 4), 2048u);
    tvr_memfree(pool.p, blocks[freed++]);
    EXPECT_EQ(pool.p->coalesce_countdown, 499);
    EXPECT_EQ(pool.p->in_use, (int32_t)(3000 - freed) * 2048);
}

// A long random sequence against a shadow model of the live blocks: no two
// blocks overlap, every block keeps its bytes, and the counters agree with
// what the model holds.
TEST(Pools, RandomSequenceAgainstShadowModel)
{
    Pool pool(true);
    // The fixed seed repeats the same sequence in each run, so a step number in a failure message
    // can be reached again.
    std::mt19937 rng(12345);
    struct Live { size_t n; uint8_t fill; };
    // Ordered by address, which lets the overlap check compare each block with just the one before
    // it.
    std::map<char *, Live> live;

    auto check_block = [&](char *p, const Live &l) {
        for (size_t i = 0; i < l.n; i++)
            if ((uint8_t)p[i] != l.fill)
                return false;
        return true;
    };
    // About 70 percent of the sizes are at most 64 bytes, 20 percent at most 2048, 9 percent
    // between 2049 and 22048 and 1 percent between 100000 and 199999, so fast lists, overflow list
    // and large super-blocks all get traffic.
    auto pick_size = [&]() -> size_t {
        uint32_t r = rng() % 100;
        if (r < 70) return 1 + rng() % 64;
        if (r < 90) return 1 + rng() % 2048;
        if (r < 99) return 2049 + rng() % 20000;
        return 100000 + rng() % 100000;
    };

    for (int step = 0; step < 30000; step++) {
        // Values 0 to 4 allocate, 5 to 7 free and 8 or 9 reallocate; an empty model always
        // allocates, since there is no block to pick.
        uint32_t op = rng() % 10;
        if (op < 5 || live.empty()) {
            size_t n = pick_size();
            char *p = (char *)pool_alloc_free(pool.p, n);
            for (size_t i = 0; i < n; i++)
                ASSERT_EQ(p[i], 0) << "step " << step;
            // Never 0, so that a block wrongly cleared by the pool cannot pass for one that kept
            // its bytes.
            uint8_t fill = (uint8_t)(1 + rng() % 255);
            memset(p, fill, n);
            ASSERT_EQ(live.count(p), 0u);
            live[p] = {n, fill};
        } else {
            auto it = live.begin();
            std::advance(it, rng() % live.size());
            char *p = it->first;
            // A copy, because the map entry is erased before the size and fill are used again.
            Live l = it->second;
            ASSERT_TRUE(check_block(p, l)) << "step " << step;
            live.erase(it);
            if (op < 8) {
                tvr_memfree(pool.p, p);
            } else {
                size_t n = pick_size();
                char *q = (char *)pool_realloc(pool.p, p, n);
                // Realloc promises only the shorter of the two lengths. The whole block is then
                // refilled, so the model can again expect one fill value throughout.
                size_t kept = n < l.n ? n : l.n;
                for (size_t i = 0; i < kept; i++)
                    ASSERT_EQ((uint8_t)q[i], l.fill) << "step " << step;
                memset(q, l.fill, n);
                live[q] = {n, l.fill};
            }
        }
        // Runs six times in the 30000 steps. Coalescing comes first, so the checks see the live
        // blocks after their free neighbours were merged.
        if (step % 5000 == 4999) {
            pool_coalesce(pool.p);
            int64_t used = 0;
            char *prev_end = nullptr;
            for (auto &[p, l] : live) {
                ASSERT_TRUE(check_block(p, l)) << "step " << step;
                // 8 bytes of each block go to the size word and the trailer; the rest must hold
                // the request.
                ASSERT_GE(block_bytes(p) - 8, l.n);
                // A block begins 4 bytes before its user pointer and must not start before the end
                // of the previous one.
                ASSERT_GE(p - 4, prev_end) << "overlap at step " << step;
                prev_end = p - 4 + block_bytes(p);
                used += block_bytes(p);
            }
            ASSERT_EQ(pool.p->in_use, used);
            ASSERT_EQ(pool.p->fast_bytes, fast_total(pool.p));
        }
    }
    for (auto &[p, l] : live) {
        ASSERT_TRUE(check_block(p, l));
        tvr_memfree(pool.p, p);
    }
    EXPECT_EQ(pool.p->in_use, 0);
    // Once everything is free and merged, each super-block is one free block.
    pool_coalesce(pool.p);
    // A merged super-block is too large for the fast lists, so they must be empty and the overflow
    // list holds one entry for each super-block.
    EXPECT_EQ(pool.p->fast_bytes, 0);
    long free_blocks = 0;
    for (mem_block *b = pool.p->overflow; b; b = b->next)
        free_blocks++;
    EXPECT_EQ(free_blocks, chain_count(pool.p));
}

// Requests that cannot be met, including sizes whose header would wrap,
// end the process with code 9 and the failure lines on both streams.
TEST(PoolsDeath, AllocationFailureExit)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The failure lines appear twice because each stream gets its own copy; the exit line comes
    // once.
    const char *expect =
        "\\*\\*\\*\\*\\*\\* Memory allocation failure\\. \\*\\*\\*\\*\\*\n"
        "Please check your system for available memory and swap space\n"
        "\\*\\*\\*\\*\\*\\* Memory allocation failure\\. \\*\\*\\*\\*\\*\n"
        "Please check your system for available memory and swap space\n"
        "Wlf API is exiting \n";
    struct Row { const char *what; void (*call)(); };
    // 2^31 is the in-use bit of the size word and cannot be stored as a size. In 32 bits
    // 0xFFFFFFFC + 8 would wrap to 4, and the huge request would pass for a tiny one.
    const Row rows[] = {
        {"free-list block of 2^31", [] { pool_alloc_free(pool_create(true, "x"), 0x80000000u); }},
        {"free-list block that wraps", [] { pool_alloc_free(pool_create(true, "x"), 0xFFFFFFFCu); }},
        {"bump block of 2^31", [] { pool_alloc(pool_create(false, "x"), 0x80000000u); }},
        {"bump block that wraps", [] { pool_alloc(pool_create(false, "x"), 0xFFFFFFF8u); }},
        {"realloc to 2^31", [] { mem_pool *p = pool_create(true, "x"); pool_realloc(p, pool_alloc_free(p, 8), 0x80000000u); }},
        {"plain heap 2^31", [] { mem_zalloc(0x80000000u); }},
        {"plain realloc 2^31", [] { mem_realloc(nullptr, 0x80000000u); }},
        {"null result", [] { mem_check_alloc(nullptr); }},
    };
    for (const Row &r : rows) {
        // Only stderr of the child is matched, so stdout is pointed at it. The flush comes first,
        // so that text buffered earlier goes to the old stdout and not into the match.
        EXPECT_EXIT({ fflush(stdout); dup2(2, 1); r.call(); }, testing::ExitedWithCode(9), expect) << r.what;
    }
}

TEST(Pools, StandardPoolsAndRelease)
{
    tvrtest::exact_pool_layout layout;
    void *s = sim_alloc(30);
    void *e = elab_alloc(30);
    void *n = nofree_alloc(30);
    char *u = ui_strdup("region");
    ASSERT_TRUE(s && e && n && u);
    EXPECT_STREQ(u, "region");
    EXPECT_EQ(ui_strdup(nullptr), nullptr);
    mem_pool *old_sim = sim_pool();
    ASSERT_NE(old_sim, nullptr);
    // 30 + 8 = 38 rounds up to 40. The exact figure requires that nothing else is live in the sim
    // pool at this point.
    EXPECT_EQ(old_sim->in_use, 40);
    sim_free(s);
    EXPECT_EQ(old_sim->in_use, 0);
    char *grown = (char *)elab_realloc(e, 4000);
    ASSERT_NE(grown, nullptr);
    // Releases the whole pool together with the grown block; the statistics below must then no
    // longer name it.
    elab_pool_release();
    EXPECT_EQ(elab_pool(), nullptr);

    CaptureStderr();
    mem_print_stats();
    std::string stats = GetCapturedStderr();
    EXPECT_NE(stats.find("-- Name: sim pool"), std::string::npos);
    EXPECT_NE(stats.find("-- Name: no free pool"), std::string::npos);
    EXPECT_NE(stats.find("-- Name: ui pool"), std::string::npos);
    EXPECT_EQ(stats.find("-- Name: elab pool"), std::string::npos);

    // A non-zero value, so that the release can be seen to clear the counter.
    total_arch_data = 77;
    mem_release_pools();
    EXPECT_EQ(total_arch_data, 0);
    EXPECT_EQ(sim_pool(), nullptr);
    EXPECT_EQ(ui_pool(), nullptr);
    EXPECT_EQ(nofree_pool(), nullptr);
    // The standard pools are made on demand: after a release, the next allocation brings the sim
    // pool back.
    sim_alloc(1);
    EXPECT_NE(sim_pool(), nullptr);
    EXPECT_NE(sim_pool(), (mem_pool *)nullptr);
    mem_release_pools();
}

TEST(Pools, StatisticsText)
{
    tvrtest::exact_pool_layout layout;
    mem_pool *p = pool_create(true, "stats pool");
    void *a = pool_alloc_free(p, 8);      // 16-byte block
    void *b = pool_alloc_free(p, 8);
    pool_alloc_free(p, 100);              // 112-byte block
    tvr_memfree(p, a);
    tvr_memfree(p, b);
    long size = (long)p->blocks->size;
    // Read from the block header, so the flag bit and the low bits are masked off as in
    // block_bytes.
    long avail_over = (long)(p->overflow->size & 0x7FFFFFF8u);
    long avail = 32 + avail_over;
    char expect[1024];
    // The share of total_mem is cut off, while the shares of the pool are rounded to nearest by
    // adding half the size. For a size of 1040, 112 bytes in use would give (520 + 11200) / 1040 =
    // 11, where plain division gives 10.
    snprintf(expect, sizeof expect,
             "  Total Pool size = %ld in 1 super-blocks (%ld%% of total_mem)\n"
             "  Total bytes bumped = 0\n"
             "  Total bytes unused = 0\n"
             "  Available Fast[ 16 bytes] = 32 in 2 blocks\n"
             "  Available Overflow = %ld in 1 blocks\n"
             "  Total Available = %ld bytes (%ld%% of pool)\n"
             "  Total in use = 112 bytes (%ld%% of pool)\n",
             size, (long)((int64_t)size * 100 / total_mem), avail_over, avail,
             (long)((size / 2 + (int64_t)avail * 100) / size), (long)((size / 2 + 11200) / size));
    CaptureStderr();
    pool_print_stats(p);
    EXPECT_EQ(GetCapturedStderr(), expect);
    CaptureStderr();
    pool_print_stats(nullptr);
    EXPECT_EQ(GetCapturedStderr(), "  --empty\n");

    // With the process counter cleared the share of total_mem prints as 0%
    // instead of dividing by zero.
    long saved = total_mem;
    total_mem = 0;
    CaptureStderr();
    pool_print_stats(p);
    std::string zero = GetCapturedStderr();
    total_mem = saved;
    char first_line[128];
    snprintf(first_line, sizeof first_line, "  Total Pool size = %ld in 1 super-blocks (0%% of total_mem)\n", size);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(zero.rfind(first_line, 0), 0u) << zero;

    // The process-wide header in front of the pools, newest pool first.
    total_arch_data = 12;
    total_static_data = 34;
    mem_pool *newest = pool_create(false, "newest pool");
    CaptureStderr();
    mem_print_stats();
    std::string all = GetCapturedStderr();
    char head[256];
    snprintf(head, sizeof head,
             "\ntotal_mem = %d\ntotal_arch_data = 12\ntotal_static_data = 34\n"
             "-- Name: newest pool, Id: %p\n  Total Pool size = 0 in 0 super-blocks (0%% of total_mem)\n"
             "  Total bytes bumped = 0\n  Total bytes unused = 0\n"
             "-- Name: stats pool, Id: %p\n",
             (int)total_mem, (void *)newest, (void *)p);
    // Only the beginning is compared, because the figures of the stats pool and possibly other
    // pools follow.
    EXPECT_EQ(all.rfind(head, 0), 0u) << all;
    total_arch_data = 0;
    total_static_data = 0;
    pool_destroy(newest);
    pool_destroy(p);
}

#if defined(TVR_SANITIZE)
TEST(PoolsDeath, UseAfterFreeInsidePoolIsReported)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The super-block itself is still allocated, so the sanitizer can report this write only if
    // the pool marks the freed bytes as poisoned.
    EXPECT_DEATH(
        {
            mem_pool *p = pool_create(true, "poisoned");
            volatile char *a = (char *)pool_alloc_free(p, 64);
            tvr_memfree(p, (void *)a);
            a[40] = 1;
        },
        "use-after-poison");
}

// Every block a pool hands out has a red zone behind it: writing one byte
// past a block is reported like an overflow of a heap block.
TEST(PoolsDeath, OneByteOverflowOfAPoolBlockIsReported)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Row { const char *label; bool free_lists; size_t size; };
    // 13 bytes end inside one of the sanitizer's 8-byte units, so the limit must hold within a
    // unit; 56 + 8 = 64 fills its size class with no padding to hide an overflow.
    const Row rows[] = {
        {"bump, odd size", false, 13}, {"bump, multiple of 8", false, 64}, {"bump, one byte", false, 1},
        {"bump, own super-block", false, 200000},
        {"free lists, odd size", true, 13}, {"free lists, full size class", true, 56},
        {"free lists, overflow block", true, 5000},
    };
    // Each row dies in a child process of its own, so the pool it creates needs no clean-up here.
    for (const Row &r : rows) {
        EXPECT_DEATH(
            {
                mem_pool *p = pool_create(r.free_lists, "red zones");
                volatile char *a = (char *)(r.free_lists ? pool_alloc_free(p, r.size) : pool_alloc(p, r.size));
                // A second block right behind, so the overflow would land in it.
                (void)(r.free_lists ? pool_alloc_free(p, r.size) : pool_alloc(p, r.size));
                a[0] = 1;
                a[r.size - 1] = 1;
                a[r.size] = 1;
            },
            "use-after-poison")
            << r.label;
    }
    // A block grown in place keeps the red zone behind its new end.
    EXPECT_DEATH(
        {
            mem_pool *p = pool_create(true, "red zones");
            volatile char *a = (char *)pool_alloc_free(p, 20);
            a = (char *)pool_realloc(p, (void *)a, 22);
            a[21] = 1;
            a[22] = 1;
        },
        "use-after-poison");
}
#endif

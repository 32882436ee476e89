#include "kernel/util/kernel_alloc.h"
#include "kernel/util/kernel_utility.h"
#include "support/pool_layout.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using testing::internal::CaptureStderr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStderr;
using testing::internal::GetCapturedStdout;

static std::string premature_text(const mem_pool *pool)
{
    char text[128];
    snprintf(text, sizeof text, "Internal Error: pool malloc called prematurely, %x %x\n",
             (unsigned)(uintptr_t)pool->blocks, (unsigned)pool->blocks->size);
    return text;
}

// Runs first: nothing in this program has allocated from the kernel's pools
// yet. The block start-up sets aside is the first super-block; once the free
// pool or the no free pool exists, the start-up's check fails.
TEST(KernelAlloc, FirstAllocationCreatesFreePool)
{
    tvrtest::exact_pool_layout layout;
    ASSERT_EQ(free_pool(), nullptr);
    EXPECT_EQ(free_pool_premature_check(), 0);
    void *reserved = kernel_reserve_first_block(262144);
    ASSERT_NE(reserved, nullptr);
    EXPECT_EQ(kernel_reserve_first_block(131072), reserved);
    EXPECT_EQ(free_pool_premature_check(), 0);
    char *a = (char *)free_pool_alloc(10);
    mem_pool *pool = free_pool();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ((void *)pool->blocks, reserved);
    EXPECT_EQ(pool->blocks->size, 262144u);
    EXPECT_EQ(pool->blocks->next, nullptr);
    CaptureStderr();
    EXPECT_EQ(free_pool_premature_check(), 103);
    EXPECT_EQ(GetCapturedStderr(), premature_text(pool));
    // The no free pool alone counts too.
    *free_pool_slot() = nullptr;
    ASSERT_TRUE(nofree_pool() == nullptr || nofree_pool()->blocks == nullptr);
    nofree_alloc(8);
    CaptureStderr();
    EXPECT_EQ(free_pool_premature_check(), 103);
    EXPECT_EQ(GetCapturedStderr(), premature_text(nofree_pool()));
    *free_pool_slot() = pool;
    char *b = (char *)mem_zalloc(10);   // the general entry point is the free pool
    EXPECT_EQ(free_pool(), pool);
    EXPECT_EQ(pool->in_use, 48);        // two 24-byte blocks
    for (int i = 0; i < 10; i++)
        ASSERT_EQ(a[i] | b[i], 0);
    CaptureStderr();
    mem_print_stats();
    std::string stats = GetCapturedStderr();
    size_t first = stats.find("-- Name: free pool");
    EXPECT_NE(first, std::string::npos);
    EXPECT_EQ(stats.find("-- Name: free pool", first + 1), std::string::npos);
    mem_free(a);
    free_pool_free(b);
    EXPECT_EQ(pool->in_use, 0);
}

TEST(KernelAlloc, SuperBlocksComeFromExecutableMemory)
{
    mem_pool *pool = pool_create(false, "kernel test pool");
    uint64_t code_before = code_mem_total();
    long mem_before = total_mem;
    mem_superblock *sb = kernel_new_superblock(pool, 10, 10);
    EXPECT_GE(sb->size, 1040u);
    if (code_mem_total() != code_before) {
        // A fresh area: counted in both totals, owned by the pools.
        EXPECT_EQ(code_mem_total() - code_before, sb->size);
        EXPECT_EQ(total_mem - mem_before, (long)sb->size);
        EXPECT_EQ(sb->owned_size, sb->size);
    }
    pool_retire_block(sb);
    // Fresh super-blocks of pools in the kernel are executable memory too.
    uint64_t before = code_mem_total();
    pool_alloc(pool, 200000);
    EXPECT_GE(code_mem_total() - before, 200016u);
    pool_destroy(pool);
}

TEST(KernelAlloc, ReallocAndBadBlocks)
{
    tvrtest::exact_pool_layout layout;
    char *a = (char *)free_pool_realloc(nullptr, 30);
    ASSERT_NE(a, nullptr);
    strcpy(a, "free pool text");
    int32_t in_use = free_pool()->in_use;
    char *b = (char *)free_pool_realloc(a, 500);
    EXPECT_STREQ(b, "free pool text");
    EXPECT_EQ(free_pool_realloc(b, 0), nullptr);
    EXPECT_EQ(free_pool()->in_use, in_use - 40);

    char *c = (char *)free_pool_alloc(16);
    ((uint32_t *)c)[-1] &= 0x7FFFFFFFu;
    CaptureStdout();
    free_pool_free(c);
    EXPECT_EQ(GetCapturedStdout(), "Internal Warning: bad record passed to tvr_memfree\n");
    ((uint32_t *)c)[-1] |= 0x80000000u;
    free_pool_free(c);

    void *h = malloc(32);
    kernel_heap_free(h);
    EXPECT_EQ(free_pool_zalloc_hook(0) != nullptr, true);
}

// A carried pool lives inside the free pool: its record, table and
// super-blocks are free pool blocks (so a checkpoint of the free pool holds
// it); reset and destroy give its super-blocks back to the free pool, never
// to the spare blocks pool.
TEST(KernelAlloc, CarriedPoolsLiveInsideTheFreePool)
{
    free_pool_free(free_pool_alloc(8));
    mem_pool *fp = free_pool();
    int32_t before = fp->in_use;
    mem_pool *pool = pool_create_carried(true, "carried test pool");
    EXPECT_TRUE(pool_is_carried(pool));
    EXPECT_FALSE(pool_is_carried(fp));
    char *a = (char *)pool_alloc_free(pool, 100);
    for (int i = 0; i < 100; i++)
        ASSERT_EQ(a[i], 0);
    pool_alloc_free(pool, 200000);   // a second super-block
    int held = 0;
    for (mem_superblock *sb = pool->blocks; sb; sb = sb->next, held++) {
        EXPECT_EQ((uintptr_t)sb % 8, 0u);
        bool inside = false;
        for (mem_superblock *f = fp->blocks; f; f = f->next)
            inside = inside || ((char *)sb >= (char *)f && (char *)sb + sb->size <= (char *)f + f->size);
        EXPECT_TRUE(inside);
    }
    EXPECT_EQ(held, 2);
    EXPECT_GT(fp->in_use, before + 200000);
    pool_reset(pool);
    EXPECT_EQ(pool->blocks, nullptr);
    EXPECT_LT(fp->in_use, before + 4096);
    pool_alloc_free(pool, 100);      // usable again after the reset
    pool_destroy(pool);
    EXPECT_EQ(fp->in_use, before);
    EXPECT_FALSE(pool_is_carried(pool));
    mem_pool *spare = spare_blocks_pool();
    for (mem_superblock *sb = spare ? spare->blocks : nullptr; sb; sb = sb->next)
        EXPECT_NE(sb->unused & 0xfffffff8u, 0x43617270u) << "a carried block went to the spare blocks pool";
}

TEST(KernelAlloc, CodePoolRunsMachineCode)
{
    static const unsigned char mov_eax_42_ret[] = {0xB8, 0x2A, 0x00, 0x00, 0x00, 0xC3};
    void *code = kernel_code_alloc(sizeof mov_eax_42_ret);
    ASSERT_NE(code, nullptr);
    EXPECT_NE(kernel_code_pool(), nullptr);
    memcpy(code, mov_eax_42_ret, sizeof mov_eax_42_ret);
    int (*fn)() = (int (*)())code;
    EXPECT_EQ(fn(), 42);
    // code_alloc is the same pool in the kernel.
    void *more = code_alloc(8);
    EXPECT_GE((char *)more, (char *)code + sizeof mov_eax_42_ret);
}

TEST(KernelAllocDeath, FailureEndsWithCodeNine)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char *expect =
        "\\*\\*\\*\\*\\*\\* Memory allocation failure\\. \\*\\*\\*\\*\\*\n"
        "Please check your system for available memory and swap space\n"
        "\\*\\*\\*\\*\\*\\* Memory allocation failure\\. \\*\\*\\*\\*\\*\n"
        "Please check your system for available memory and swap space\n";
    EXPECT_EXIT({ fflush(stdout); dup2(2, 1); free_pool_alloc(0x80000000u); },
                testing::ExitedWithCode(9), expect);
    EXPECT_EXIT({ fflush(stdout); dup2(2, 1); free_pool_realloc(nullptr, 0xFFFFFFFFu); },
                testing::ExitedWithCode(9), expect);
    EXPECT_EXIT({ fflush(stdout); dup2(2, 1); kernel_code_alloc(0xFFFFFFF0u); },
                testing::ExitedWithCode(9), expect);
}

#if defined(TVR_SANITIZE)
// The kernel's general blocks and its native code blocks have red zones
// too: writing one byte past one is reported.
TEST(KernelAllocDeath, OneByteOverflowIsReported)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            volatile char *a = (char *)free_pool_alloc(24);
            free_pool_alloc(24);
            a[24] = 1;
        },
        "use-after-poison");
    EXPECT_DEATH(
        {
            volatile char *a = (char *)kernel_code_alloc(10);
            kernel_code_alloc(10);
            a[10] = 1;
        },
        "use-after-poison");
}
#endif

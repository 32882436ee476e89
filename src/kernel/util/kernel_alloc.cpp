#include "kernel/util/kernel_alloc.h"
#include "kernel/util/kernel_utility.h"

#include <cstdio>
#include <cstdlib>

static mem_pool *free_pool_rec;
static mem_pool *code_pool_rec;
// The block start-up set aside for the first super-block any pool asks for.
static mem_superblock *first_block;

mem_pool *free_pool() { return free_pool_rec; }
mem_pool *kernel_code_pool() { return code_pool_rec; }
mem_pool **free_pool_slot() { return &free_pool_rec; }
mem_pool **kernel_code_pool_slot() { return &code_pool_rec; }

void *free_pool_alloc(size_t size)
{
    if (!free_pool_rec)
        free_pool_rec = pool_create(true, "free pool");
    void *p = pool_alloc_free(free_pool_rec, size);
    mem_check_alloc(p);
    return p;
}

void free_pool_free(void *block)
{
    if (!block)
        return;
    if (!free_pool_rec)
        free_pool_rec = pool_create(true, "free pool");
    tvr_memfree(free_pool_rec, block);
}

void *free_pool_realloc(void *block, size_t size)
{
    if (!free_pool_rec)
        free_pool_rec = pool_create(true, "free pool");
    void *p = pool_realloc(free_pool_rec, block, size);
    if (size != 0)
        mem_check_alloc(p);
    return p;
}

void *free_pool_zalloc_hook(size_t size) { return free_pool_alloc(size); }

void kernel_heap_free(void *block) { free(block); }

mem_superblock *kernel_new_superblock(mem_pool *pool, size_t wanted, size_t minimum)
{
    if (!superblock_sizes(&wanted, &minimum)) {
        mem_check_alloc(nullptr);
        return nullptr;
    }
    if (first_block && first_block->size >= minimum) {
        mem_superblock *sb = first_block;
        first_block = nullptr;
        return sb;
    }
    mem_superblock *sb = superblock_from_spares(pool, wanted, minimum);
    if (sb)
        return sb;
    void *area = code_mem_alloc(nullptr, wanted);
    mem_check_alloc(area);
    return superblock_init_fresh(area, wanted);
}

void *kernel_reserve_first_block(size_t size)
{
    if (first_block)
        return first_block;
    if (size < MEM_SUPERBLOCK_MIN + MEM_SUPERBLOCK_HEADER)
        size = MEM_SUPERBLOCK_MIN + MEM_SUPERBLOCK_HEADER;
    void *area = code_mem_alloc(nullptr, size);
    mem_check_alloc(area);
    first_block = superblock_init_fresh(area, size);
    return first_block;
}

int free_pool_premature_check()
{
    mem_pool *early = free_pool_rec ? free_pool_rec : nofree_pool();
    if (!early)
        return 0;
    mem_superblock *sb = early->blocks;
    fprintf(stderr, "Internal Error: pool malloc called prematurely, %x %x\n",
            (unsigned)(uintptr_t)sb, sb ? (unsigned)sb->size : 0u);
    fflush(stderr);
    return 103;
}

void *kernel_code_alloc(size_t size)
{
    if (!code_pool_rec)
        code_pool_rec = pool_create(false, "code pool");
    return pool_alloc(code_pool_rec, size);
}

// The kernel's bodies of the shared library's replaceable entry points.
void *mem_zalloc(size_t size) { return free_pool_alloc(size); }
void  mem_free(void *block) { free_pool_free(block); }
void *mem_realloc(void *block, size_t size) { return free_pool_realloc(block, size); }
mem_superblock *pool_new_superblock(mem_pool *pool, size_t wanted, size_t minimum)
{
    return kernel_new_superblock(pool, wanted, minimum);
}
void *code_alloc(size_t size) { return kernel_code_alloc(size); }

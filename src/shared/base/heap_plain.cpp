// The plain builds of the replaceable allocation entry points: general
// blocks from the process heap, super-blocks from the process heap, and the
// code pool on those super-blocks. The kernel links its own bodies of these
// five instead.
#include "shared/base/pools.h"

#include <cstdlib>

void *mem_zalloc(size_t size)
{
    void *p = heap_calloc(size);
    mem_check_alloc(p);
    return p;
}

void mem_free(void *block) { heap_free(block); }

void *mem_realloc(void *block, size_t size)
{
    if (size >= 0x80000000u) {
        mem_check_alloc(nullptr);
        return nullptr;
    }
    void *p = realloc(block, size ? size : 1);
    mem_check_alloc(p);
    return p;
}

mem_superblock *pool_new_superblock(mem_pool *pool, size_t wanted, size_t minimum)
{
    if (!superblock_sizes(&wanted, &minimum)) {
        mem_check_alloc(nullptr);
        return nullptr;
    }
    mem_superblock *sb = superblock_from_spares(pool, wanted, minimum);
    if (sb)
        return sb;
    void *area = heap_calloc(wanted);
    mem_check_alloc(area);
    return superblock_init_fresh(area, wanted);
}

static mem_pool *code_pool;

void *code_alloc(size_t size)
{
    if (!code_pool)
        code_pool = pool_create(false, "code pool");
    return pool_alloc(code_pool, size);
}

#include "kernel/core/core_alloc.h"

#include <cstring>

#include "shared/base/pools.h"

void *core_nofree_alloc(size_t size)
{
    void *p = nofree_alloc(size);
    memset(p, 0, size);
    return p;
}

void *core_free_alloc(size_t size) { return mem_zalloc(size); }
void core_free(void *block) { mem_free(block); }
void core_nofree_add_spare(void *area, size_t length) { nofree_add_spare(area, length); }

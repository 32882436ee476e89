// Carried pools: pools whose record, fast-list table and super-blocks are
// themselves blocks of the general allocator (mem_zalloc; in the kernel the
// "free pool"). A checkpoint saves the general allocator's pool whole, so
// these pools travel inside it and come back at their addresses; the list
// of them and the variables that point at them are ordinary globals of the
// program, saved and restored with the others.
#include "shared/base/pools.h"

#include <cstring>

struct carried_entry {
    carried_entry *next;
    mem_pool      *pool;
    char          *name;
};

static carried_entry *carried_pools;

// The "elab pool" lives as long as one elaboration, inside the free pool.
static mem_pool *elab_pool_rec;

mem_pool *pool_create_carried(bool with_free_lists, const char *name)
{
    mem_pool *pool = (mem_pool *)mem_zalloc(sizeof *pool);
    if (with_free_lists)
        pool->fast = (mem_block **)mem_zalloc(MEM_FAST_LISTS * sizeof(mem_block *));
    carried_entry *e = (carried_entry *)mem_zalloc(sizeof *e);
    e->pool = pool;
    e->name = mem_strdup(name ? name : "");
    e->next = carried_pools;
    carried_pools = e;
    return pool;
}

bool pool_is_carried(const mem_pool *pool)
{
    for (carried_entry *e = carried_pools; e; e = e->next)
        if (e->pool == pool)
            return true;
    return false;
}

bool pool_forget_carried(mem_pool *pool)
{
    for (carried_entry **link = &carried_pools; *link; link = &(*link)->next) {
        if ((*link)->pool == pool) {
            carried_entry *e = *link;
            *link = e->next;
            mem_free(e->name);
            mem_free(e);
            return true;
        }
    }
    return false;
}

void pool_carried_walk(void (*fn)(const char *name, mem_pool *pool))
{
    for (carried_entry *e = carried_pools; e; e = e->next)
        fn(e->name, e->pool);
}

mem_pool *elab_pool() { return elab_pool_rec; }

static mem_pool *need_elab()
{
    if (!elab_pool_rec)
        elab_pool_rec = pool_create_carried(true, "elab pool");
    return elab_pool_rec;
}

void *elab_alloc(size_t size) { return pool_alloc_free(need_elab(), size); }
void *elab_realloc(void *address, size_t size) { return pool_realloc(need_elab(), address, size); }

void elab_free(void *address)
{
    if (address)
        tvr_memfree(need_elab(), address);
}

void elab_pool_release()
{
    pool_destroy(elab_pool_rec);
    elab_pool_rec = nullptr;
}

// The standard pools that serve the whole program, each made on first use.
#include "shared/base/pools.h"

static mem_pool *sim_pool_rec;
static mem_pool *nofree_pool_rec;
static mem_pool *ui_pool_rec;

mem_pool *sim_pool() { return sim_pool_rec; }
mem_pool *nofree_pool() { return nofree_pool_rec; }
mem_pool *ui_pool() { return ui_pool_rec; }
mem_pool **sim_pool_slot() { return &sim_pool_rec; }
mem_pool **nofree_pool_slot() { return &nofree_pool_rec; }
mem_pool **ui_pool_slot() { return &ui_pool_rec; }

static mem_pool *need_sim()
{
    if (!sim_pool_rec)
        sim_pool_rec = pool_create(true, "sim pool");
    return sim_pool_rec;
}

static mem_pool *need_nofree()
{
    if (!nofree_pool_rec)
        nofree_pool_rec = pool_create(false, "no free pool");
    return nofree_pool_rec;
}

static mem_pool *need_ui()
{
    if (!ui_pool_rec)
        ui_pool_rec = pool_create(false, "ui pool");
    return ui_pool_rec;
}

void *sim_alloc(size_t size) { return pool_alloc_free(need_sim(), size); }

void sim_free(void *address)
{
    if (address)
        tvr_memfree(need_sim(), address);
}

void *nofree_alloc(size_t size) { return pool_alloc(need_nofree(), size); }
size_t nofree_add_spare(void *area, size_t length) { return pool_add_spare(need_nofree(), area, length); }

void *ui_alloc(size_t size) { return pool_alloc(need_ui(), size); }
char *ui_strdup(const char *text) { return pool_strdup(need_ui(), text); }

void mem_release_pools()
{
    mem_pool *spare = spare_blocks_pool();
    if (spare)
        pool_unlink_spares(spare);
    pool_destroy(nofree_pool_rec);
    pool_destroy(ui_pool_rec);
    pool_destroy(sim_pool_rec);
    elab_pool_release();
    nofree_pool_rec = nullptr;
    ui_pool_rec = nullptr;
    sim_pool_rec = nullptr;
    total_arch_data = 0;
}

#include "kernel/util/kernel_utility.h"
#include "platform/exec_memory.h"
#include "platform/pool_arena.h"
#include "shared/base/messages.h"

#include <cstdio>
#include <cstring>


static uint64_t code_mem_bytes;
static bool code_mem_warned;
static long physical_mb = -1;

long physical_memory_query() { return plat_physical_memory_mb(); }

long physical_memory_mb()
{
    if (physical_mb == -1)
        physical_mb = physical_memory_query();
    return physical_mb;
}

uint64_t code_mem_total() { return code_mem_bytes; }

void code_mem_account(size_t bytes)
{
    code_mem_bytes += bytes;
    if (code_mem_warned)
        return;
    long phys = physical_memory_mb();
    if (phys <= 0)
        return;
    // Compared in half-megabytes: total MB > 1.5 * physical MB.
    if ((code_mem_bytes >> 20) * 2 > (uint64_t)phys * 3) {
        code_mem_warned = true;
        out_printf("Warning: Allocated space significantly exceeds machines physical memory\n");
        out_printf(" - The simulator may start to cause excessive paging to disk during a run\n");
    }
}

void *code_mem_alloc(void *unused, size_t bytes)
{
    (void)unused;
    // The pools' arena first, so that a checkpoint's blocks can be put
    // back at their addresses; beyond it, anywhere.
    void *area = plat_arena_alloc(bytes);
    if (!area)
        area = plat_exec_alloc(bytes);
    if (area)
        code_mem_account(bytes);
    return area;
}

#include "platform/pool_arena.h"

#include <cerrno>
#include <cstdlib>
#include <sys/mman.h>
#include <sys/personality.h>
#include <unistd.h>

#include "platform/exec_memory.h"

#ifndef MAP_FIXED_NOREPLACE
#define MAP_FIXED_NOREPLACE 0x100000
#endif

static uintptr_t arena_next = POOL_ARENA_BASE;

static size_t page_round(size_t n)
{
    long page = sysconf(_SC_PAGESIZE);
    size_t p = page > 0 ? (size_t)page : 4096;
    return (n + p - 1) / p * p;
}

static void *map_fixed(uintptr_t address, size_t size)
{
    void *p = mmap((void *)address, size, PROT_READ | PROT_WRITE | PROT_EXEC,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    if (p == MAP_FAILED)
        return nullptr;
    if ((uintptr_t)p != address) {
        // An old system ignores the flag and places the mapping elsewhere.
        munmap(p, size);
        return nullptr;
    }
    // Generated code lives in the pools: walkers of a stopped thread's
    // stack tell code from data by the executable areas on record.
    plat_exec_note(p, size);
    return p;
}

void *plat_arena_alloc(size_t size)
{
    size_t n = page_round(size ? size : 1);
    while (arena_next + n <= POOL_ARENA_END && arena_next + n > arena_next) {
        uintptr_t at = arena_next;
        arena_next += n;
        if (void *p = map_fixed(at, n))
            return p;
        // Something else lives there: step over it page by page.
        arena_next = at + page_round(1);
    }
    return nullptr;
}

int plat_arena_map_at(uintptr_t address, size_t size)
{
    if (address % page_round(1) != 0 || size == 0)
        return 0;
    size_t n = page_round(size);
    if (!map_fixed(address, n))
        return 0;
    if (address + n > arena_next && plat_range_in_arena(address, n))
        arena_next = address + n;
    return 1;
}

int plat_range_unmapped(uintptr_t address, size_t size)
{
    size_t page = page_round(1);
    uintptr_t start = address / page * page;
    for (uintptr_t p = start; p < address + size && p >= start; p += page) {
        unsigned char v;
        if (mincore((void *)p, page, &v) == 0 || errno != ENOMEM)
            return 0;
    }
    return 1;
}

int plat_range_in_arena(uintptr_t address, size_t size)
{
    return address >= POOL_ARENA_BASE && size <= POOL_ARENA_END - address;
}

void plat_reexec_without_aslr(char **argv)
{
    int now = personality(0xffffffff);
    if (now == -1 || (now & ADDR_NO_RANDOMIZE) || getenv("TVR_NO_ASLR"))
        return;
    if (personality((unsigned long)now | ADDR_NO_RANDOMIZE) == -1)
        return;
    setenv("TVR_NO_ASLR", "1", 1);
    // Run the program's own file by its name, so that the process keeps
    // its command name ("tarok", not "exe") for ps, top and profilers.
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n > 0) {
        self[n] = '\0';
        execv(self, argv);
    }
    execv("/proc/self/exe", argv);
    // Could not run again: go on with randomisation (a cold restore then
    // reports the addresses it cannot have).
    personality((unsigned long)now);
}

void plat_arena_set_next(uintptr_t address)
{
    if (address >= POOL_ARENA_BASE && address < POOL_ARENA_END)
        arena_next = (address + page_round(1) - 1) / page_round(1) * page_round(1);
}

#include "platform/exec_memory.h"

#include <sys/mman.h>
#include <unistd.h>

void *plat_exec_alloc(size_t size)
{
    if (size == 0)
        size = 1;
    void *p = mmap(nullptr, size, PROT_READ | PROT_WRITE | PROT_EXEC,
                   MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
}

void plat_exec_free(void *area, size_t size)
{
    if (area)
        munmap(area, size ? size : 1);
}

long plat_page_size()
{
    long n = sysconf(_SC_PAGESIZE);
    return n > 0 ? n : 4096;
}

long plat_physical_memory_mb()
{
    long pages = sysconf(_SC_PHYS_PAGES);
    long psize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || psize <= 0)
        return -1;
    // Megabytes rounded to the nearest whole one.
    return (long)(((long long)pages * psize + (1 << 19)) >> 20);
}

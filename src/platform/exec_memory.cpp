#include "platform/exec_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>

// The areas handed out, so that a thread that walks another's stack can
// tell generated code from data without asking the allocator (the walked
// thread may be stopped inside it). Appended under no lock by the one
// thread that allocates; read by any thread. A freed area's slot is
// emptied; areas past the table's end are not recorded.
namespace {
constexpr int EXEC_AREA_SLOTS = 4096;
struct exec_area {
    std::atomic<uintptr_t> start, end;
};
exec_area exec_areas[EXEC_AREA_SLOTS];
std::atomic<int> exec_area_count{0};

void exec_area_note(void *area, size_t size)
{
    int n = exec_area_count.load(std::memory_order_relaxed);
    for (int i = 0; i < n; i++) {
        if (exec_areas[i].start.load(std::memory_order_relaxed) == 0) {
            exec_areas[i].end.store((uintptr_t)area + size, std::memory_order_relaxed);
            exec_areas[i].start.store((uintptr_t)area, std::memory_order_release);
            return;
        }
    }
    if (n == EXEC_AREA_SLOTS)
        return;
    exec_areas[n].end.store((uintptr_t)area + size, std::memory_order_relaxed);
    exec_areas[n].start.store((uintptr_t)area, std::memory_order_relaxed);
    exec_area_count.store(n + 1, std::memory_order_release);
}

void exec_area_forget(void *area)
{
    int n = exec_area_count.load(std::memory_order_acquire);
    for (int i = 0; i < n; i++)
        if (exec_areas[i].start.load(std::memory_order_relaxed) == (uintptr_t)area)
            exec_areas[i].start.store(0, std::memory_order_release);
}
}  // namespace

void plat_exec_note(void *area, size_t size)
{
    if (area)
        exec_area_note(area, size);
}

int plat_exec_contains(const void *address)
{
    uintptr_t a = (uintptr_t)address;
    int n = exec_area_count.load(std::memory_order_acquire);
    for (int i = 0; i < n; i++) {
        uintptr_t s = exec_areas[i].start.load(std::memory_order_acquire);
        if (s && a >= s && a < exec_areas[i].end.load(std::memory_order_relaxed))
            return 1;
    }
    return 0;
}

void *plat_exec_alloc(size_t size)
{
    if (size == 0)
        size = 1;
    void *p = mmap(nullptr, size, PROT_READ | PROT_WRITE | PROT_EXEC,
                   MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        return nullptr;
    exec_area_note(p, size);
    return p;
}

void plat_exec_free(void *area, size_t size)
{
    if (area) {
        exec_area_forget(area);
        munmap(area, size ? size : 1);
    }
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

// The plain process heap as the rest of the library sees it: zeroed blocks,
// string copies, the one allocation-failure exit, and the page size.
#include "shared/base/pools.h"
#include "shared/base/messages.h"
#include "shared/base/tool_hooks.h"
#include "platform/exec_memory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

static void mem_failure_exit_default(int code)
{
    tool_hooks.exit_program(code);
}

void (*mem_failure_exit)(int code) = mem_failure_exit_default;

void mem_check_alloc(const void *address)
{
    if (address)
        return;
    static const char line1[] = "****** Memory allocation failure. *****\n";
    static const char line2[] = "Please check your system for available memory and swap space\n";
    fputs(line1, stderr);
    fputs(line2, stderr);
    fflush(stderr);
    fputs(line1, stdout);
    fputs(line2, stdout);
    fflush(stdout);
    mem_failure_exit(9);
    exit(9);   // an exit already under way returns here
}

void *heap_calloc(size_t size)
{
    // A 32-bit process cannot hold a block of half its address space; such
    // a request is a size gone wrong and must not reach the heap.
    if (size >= 0x80000000u)
        return nullptr;
    return calloc(1, size ? size : 1);
}

void heap_free(void *block) { free(block); }

char *heap_strdup(const char *text)
{
    size_t n = strlen(text) + 1;
    char *copy = (char *)malloc(n);
    if (!copy) {
        mem_check_alloc(nullptr);
        return nullptr;
    }
    memcpy(copy, text, n);
    return copy;
}

char *mem_strdup(const char *text)
{
    if (!text)
        return nullptr;
    size_t n = strlen(text) + 1;
    char *copy = (char *)mem_zalloc(n);
    if (copy)
        memcpy(copy, text, n);
    return copy;
}

void *mem_zalloc_hook(size_t size) { return mem_zalloc(size); }

long sys_page_size() { return plat_page_size(); }

long page_size()
{
    static long cached;
    if (cached == 0)
        cached = sys_page_size();
    return cached;
}

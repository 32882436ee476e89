#include "platform/dynamic_library.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

void *plat_dl_open(const char *path, plat_dl_error *err)
{
    int saved = errno;
    void *h = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (h) {
        errno = saved;
        return h;
    }
    const char *why = dlerror();
    if (err) {
        snprintf(err->text, sizeof err->text, "%s", why ? why : "unknown error");
        // A name without a directory is searched for by the loader; a path
        // names one file, which either is there or not.
        if (strchr(path, '/'))
            err->not_found = access(path, F_OK) != 0;
        else
            err->not_found = why && strstr(why, "No such file") != nullptr;
    }
    return nullptr;
}

void *plat_dl_symbol(void *handle, const char *name)
{
    dlerror();
    return handle ? dlsym(handle, name) : nullptr;
}

void plat_dl_close(void *handle)
{
    if (handle)
        dlclose(handle);
}

int plat_dl_folder_of(const void *address, char *buf, int size)
{
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_fname || size <= 0)
        return 0;
    int n = snprintf(buf, (size_t)size, "%s", info.dli_fname);
    if (n < 0 || n >= size)
        return 0;
    char *slash = strrchr(buf, '/');
    if (!slash)
        return 0;
    *slash = 0;
    return 1;
}

const void *plat_dl_base_of(const void *address)
{
    Dl_info info{};
    if (!dladdr(address, &info))
        return nullptr;
    return info.dli_fbase;
}

namespace {
struct extent_query {
    unsigned long address;
    unsigned long start;
    unsigned long end;
};

int find_extent(struct dl_phdr_info *info, size_t, void *data)
{
    extent_query *q = static_cast<extent_query *>(data);
    unsigned long low = ~0ul, high = 0;
    for (int i = 0; i < info->dlpi_phnum; i++) {
        const ElfW(Phdr) &ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_LOAD)
            continue;
        unsigned long a = (unsigned long)(info->dlpi_addr + ph.p_vaddr);
        low = a < low ? a : low;
        high = a + ph.p_memsz > high ? a + ph.p_memsz : high;
    }
    if (q->address < low || q->address >= high)
        return 0;
    q->start = low;
    q->end = high;
    return 1;
}
} // namespace

int plat_dl_extent_of(const void *address, unsigned long *start, unsigned long *end)
{
    extent_query q = {(unsigned long)address, 0, 0};
    if (!address || !dl_iterate_phdr(find_extent, &q))
        return 0;
    *start = q.start;
    *end = q.end;
    return 1;
}

const char *plat_last_error_text() { return strerror(errno); }

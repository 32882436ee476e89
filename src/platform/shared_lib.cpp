/*
 * Thin wrappers over dlopen, dlsym and dlerror; RTLD_NOW makes unresolved functions fail at load,
 * not at first call.
 */
#include "platform/shared_lib.h"

#include <dlfcn.h>

void *plat_load_library(const char *path) { return dlopen(path, RTLD_NOW | RTLD_LOCAL); }
void *plat_library_symbol(void *library, const char *name) { return dlsym(library, name); }
const char *plat_library_error()
{
    const char *e = dlerror();
    return e ? e : "";
}

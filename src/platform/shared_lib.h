// Loading a shared library and finding its entry points.
#pragma once

// The library's handle, or null (plat_library_error tells why).
void       *plat_load_library(const char *path);
void       *plat_library_symbol(void *library, const char *name);
const char *plat_library_error();

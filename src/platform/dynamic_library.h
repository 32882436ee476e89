// Shared libraries loaded at run time: the system loader under the
// kernel's foreign-library list.
#pragma once

struct plat_dl_error {
    int  not_found;        // 1 when the file is not there
    char text[512];        // the system loader's message
};

// Loads the library at path (made of its symbols at once, kept local).
// Null on failure, with err filled.
void *plat_dl_open(const char *path, plat_dl_error *err);
// The address the library exports under the name, or null.
void *plat_dl_symbol(void *handle, const char *name);
void  plat_dl_close(void *handle);
// The folder of the loaded file (program or library) that holds the
// address, into buf; 0 when none is known.
int   plat_dl_folder_of(const void *address, char *buf, int size);
// The load address of the loaded file (program or library) that holds the
// address; null when none is known.
const void *plat_dl_base_of(const void *address);
// The address range [start, end) that the loaded file (program or library)
// holding the address is mapped over, all its loaded segments; 0 when none
// holds it.
int   plat_dl_extent_of(const void *address, unsigned long *start, unsigned long *end);
// The system's text for the last failed call (errno).
const char *plat_last_error_text();

// Debugging-flags files: an arbitrary file read by the debug manager over
// the memory manager's flags and a few of its own.
#include "fuzz_input.h"
#include "kernel/commands/debug_walker.h"

#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static uint32_t a, b;
    static const debug_flag_entry own[] = {{"ActionTrace", &a, "trace"}, {"dbgWalker", &b, nullptr}};
    static const int own_count = 2;
    static const debug_flag_table tables[] = {{mem_debug_flags, &mem_debug_flag_count}, {own, &own_count}};
    static dbg_manager *manager = dbg_mgr_create(tables, 2);
    std::string path = std::string(fuzz::scratch_dir()) + "/tvrsdf";
    FILE *f = fopen(path.c_str(), "wb");
    if (!f)
        abort();
    if (size && fwrite(data, 1, size, f) != size)
        abort();
    fclose(f);
    dbg_mgr_set_file(manager, path.c_str());
    return 0;
}

// The shared kernel's own part: the interface shim is looked for beside
// libtarok.so, not beside the host's program.
#include "kernel/load/foreign/dl_libs.h"
#include "platform/dynamic_library.h"

namespace {
char shim_folder[1024];

struct shim_folder_setup {
    shim_folder_setup()
    {
        if (plat_dl_folder_of((const void *)&shim_folder, shim_folder, sizeof shim_folder))
            dl_shim_directory = shim_folder;
    }
} shim_folder_setup_;
}

// SDF files: arbitrary bytes read as one SDF request with the typical
// selector, collecting records; bytes with the compress magic are read as
// a compressed file.
#include "fuzz_input.h"
#include "kernel/core/core_message.h"
#include "kernel/verilog/sdf/sdf_annotator.h"
#include "kernel/verilog/sdf/sdf_hooks.h"
#include "kernel/util/slist.h"
#include "shared/base/pools.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
void quiet_sink(const char *) {}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    bool compressed = size >= 2 && data[0] == 0x1f && data[1] == 0x9d;
    std::string path = std::string(fuzz::scratch_dir()) + (compressed ? "/x.sdf.Z" : "/x.sdf");
    FILE *f = fopen(path.c_str(), "wb");
    if (!f)
        abort();
    if (size && fwrite(data, 1, size, f) != size)
        abort();
    fclose(f);
    core_message_sink = quiet_sink;
    sdf_reset_options();
    sdf_state.kernel_quiet = true;
    sdf_state.failed = false;
    sdf_add_option(1, heap_strdup(path.c_str()));
    sdf_option_rec *request = (sdf_option_rec *)slist_last(sdf_state.requests)->data;
    sdf_read_file(request);
    sdf_free_pools();
    sdf_reset_options();
    return 0;
}

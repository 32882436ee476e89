// SDF files: arbitrary bytes read as one SDF request, and every record
// read walked by the record dump; bytes with the compress magic are read as
// a compressed file. The length of the input chooses the selector and
// whether the records are collected or handed on cell by cell, so the
// input itself stays a plain SDF text.
#include "fuzz_input.h"
#include "kernel/core/core_message.h"
#include "kernel/verilog/sdf/sdf_annotator.h"
#include "kernel/verilog/sdf/sdf_dump.h"
#include "kernel/verilog/sdf/sdf_hooks.h"
#include "kernel/util/slist.h"
#include "shared/base/pools.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
void quiet_sink(const char *) {}

FILE *null_out()
{
    static FILE *out = fopen("/dev/null", "w");
    if (!out)
        abort();
    return out;
}

int streamed_cells;
void stream_file(void *, sdf_option_rec *) {}
void stream_cell(sdf_cell_rec *cell) { sdf_dump_cell(null_out(), cell, streamed_cells++); }
void stream_summary() {}

} // namespace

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
    sdf_state.streaming = size % 2;
    sdf_hooks_reset();
    sdf_hooks.sdf_apply_file_verilog = stream_file;
    sdf_hooks.sdf_apply_cell = stream_cell;
    sdf_hooks.sdf_verilog_summary = stream_summary;
    streamed_cells = 0;
    sdf_add_option((int)(size / 2 % 3), heap_strdup(path.c_str()));
    sdf_option_rec *request = (sdf_option_rec *)slist_last(sdf_state.requests)->data;
    sdf_read_file(request);
    if (!sdf_state.streaming)
        sdf_dump_request(null_out(), request);
    sdf_free_pools();
    sdf_reset_options();
    return 0;
}

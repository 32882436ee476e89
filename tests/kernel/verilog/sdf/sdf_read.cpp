// Reads SDF files with the kernel's SDF switches and prints the messages,
// the record dump of each file and the scanner's final line number.
//
//   sdf_read [switch ...] [-stream] [-nodump] {-sdfmin|-sdftyp|-sdfmax [inst=]file | file} ...
//
// A bare file name is read with the typical selector. -stream reads the
// files as $sdf_annotate does, cell by cell, and dumps each cell as it is
// handed on. The exit code is 0 when every file was read without error.
#include "kernel/util/slist.h"
#include "kernel/verilog/sdf/sdf_annotator.h"
#include "kernel/verilog/sdf/sdf_dump.h"
#include "kernel/verilog/sdf/sdf_hooks.h"
#include "shared/base/pools.h"

#include <cstdio>
#include <cstring>

namespace {

bool dump = true;
int streamed_cells;

void stream_file(void *, sdf_option_rec *request)
{
    if (dump)
        printf("stream file \"%s\"\n", request->file_name);
}

void stream_cell(sdf_cell_rec *cell)
{
    if (dump)
        sdf_dump_cell(stdout, cell, streamed_cells);
    streamed_cells++;
}

void stream_summary() { printf("stream end: %d cells\n", streamed_cells); }

}  // namespace

int main(int argc, char **argv)
{
    sdf_reset_options();
    for (int i = 1; i < argc; i++) {
        if (strcmp(argv[i], "-stream") == 0) {
            sdf_state.streaming = true;
            continue;
        }
        if (strcmp(argv[i], "-nodump") == 0) {
            dump = false;
            continue;
        }
        int used = sdf_option_switch(argv[i], i + 1 < argc ? argv[i + 1] : nullptr);
        if (used < 0) {
            fprintf(stderr, "sdf_read: option %s needs an argument\n", argv[i]);
            return 2;
        }
        if (used == 0) {
            if (argv[i][0] == '-' || argv[i][0] == '+') {
                fprintf(stderr, "sdf_read: unknown option %s\n", argv[i]);
                return 2;
            }
            sdf_add_option(1, heap_strdup(argv[i]));
            continue;
        }
        i += used - 1;
    }
    sdf_hooks.sdf_apply_file_verilog = stream_file;
    sdf_hooks.sdf_apply_cell = stream_cell;
    sdf_hooks.sdf_verilog_summary = stream_summary;
    int status = 0;
    for (slist_cell *c = sdf_state.requests; c; c = c->next) {
        sdf_option_rec *request = (sdf_option_rec *)c->data;
        streamed_cells = 0;
        if (!sdf_read_file(request))
            status = 1;
        fflush(stdout);
        if (dump && !sdf_state.streaming)
            sdf_dump_request(stdout, request);
        printf("lines %d\n", sdf_state.line);
        fflush(stdout);
    }
    sdf_free_pools();
    sdf_reset_options();
    return status;
}

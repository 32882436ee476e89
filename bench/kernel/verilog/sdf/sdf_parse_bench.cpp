// Megabytes of SDF read per second, against a baseline that only reads the
// same file in the same blocks and splits it into parentheses and atoms.
//
//   bench_sdf_parse [file.sdf]
//
// Without a file, the large design of the SDF tests is placed and routed
// with yosys and nextpnr-ice40 and its SDF file is used. The file is read
// plain and compressed (when the compress tool is there), collecting every
// cell and streaming them one at a time.
#include "kernel/core/core_message.h"
#include "kernel/util/slist.h"
#include "kernel/verilog/sdf/sdf_annotator.h"
#include "kernel/verilog/sdf/sdf_hooks.h"
#include "shared/base/pools.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/stat.h>

namespace {

double now()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

// Reads the file in 8192-byte blocks and counts parentheses and atoms
// (blank-separated words and quoted strings).
long baseline_split(const char *path)
{
    FILE *f = fopen(path, "rb");
    if (!f)
        return -1;
    char buf[8192];
    long items = 0;
    bool in_atom = false, in_string = false;
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) {
        for (size_t i = 0; i < n; i++) {
            char c = buf[i];
            if (in_string) {
                if (c == '"' || c == '\n')
                    in_string = false;
            } else if (c == '"') {
                in_string = true;
                items++;
                in_atom = false;
            } else if (c == '(' || c == ')') {
                items++;
                in_atom = false;
            } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                in_atom = false;
            } else if (!in_atom) {
                in_atom = true;
                items++;
            }
        }
    }
    fclose(f);
    return items;
}

void silent(const char *) {}
void no_file(void *, sdf_option_rec *) {}
void no_cell(sdf_cell_rec *) {}
void no_summary() {}

// Seconds for one read of the file; -1 on a failed read.
double time_read(const std::string &path, bool streaming)
{
    sdf_reset_options();
    sdf_state.kernel_quiet = true;
    sdf_state.streaming = streaming;
    sdf_add_option(1, heap_strdup(path.c_str()));
    double t0 = now();
    int ok = sdf_read_file((sdf_option_rec *)sdf_state.requests->data);
    double t = now() - t0;
    sdf_free_pools();
    sdf_reset_options();
    return ok ? t : -1;
}

double best_of(int runs, double (*fn)(const std::string &, bool), const std::string &path, bool streaming)
{
    double best = 1e30;
    for (int i = 0; i < runs; i++) {
        double t = fn(path, streaming);
        if (t < 0)
            return -1;
        if (t < best)
            best = t;
    }
    return best;
}

double time_split(const std::string &path, bool)
{
    double t0 = now();
    if (baseline_split(path.c_str()) < 0)
        return -1;
    return now() - t0;
}

std::string make_pnr_file()
{
    std::string dir = "/tmp/bench_sdf_pnr";
    std::string sdf = dir + "/mixer.sdf";
    struct stat st;
    if (stat(sdf.c_str(), &st) == 0)
        return sdf;
    std::string src = std::string(TVR_SOURCE_DIR) + "/tests/kernel/verilog/sdf/designs/mixer.v";
    std::string cmd = "mkdir -p " + dir + " && cd " + dir + " && yosys -q -p 'synth_ice40 -top mixer -json mixer.json' '" +
                      src + "' >/dev/null 2>&1 && nextpnr-ice40 --hx8k --package ct256 --json mixer.json --sdf mixer.sdf"
                      " --pcf-allow-unconstrained --seed 1 -q >/dev/null 2>&1";
    if (system(cmd.c_str()) != 0)
        return "";
    return sdf;
}

}  // namespace

int main(int argc, char **argv)
{
    core_message_sink = silent;
    sdf_hooks.sdf_apply_file_verilog = no_file;
    sdf_hooks.sdf_apply_cell = no_cell;
    sdf_hooks.sdf_verilog_summary = no_summary;
    std::string path = argc > 1 ? argv[1] : make_pnr_file();
    struct stat st;
    if (path.empty() || stat(path.c_str(), &st) != 0) {
        fprintf(stderr, "bench_sdf_parse: no SDF file (give one, or install yosys and nextpnr-ice40)\n");
        return 1;
    }
    double mb = (double)st.st_size / 1e6;
    const int runs = 5;
    double split = best_of(runs, time_split, path, false);
    printf("file %s: %.2f MB\n", path.c_str(), mb);
    printf("%-28s %10s %10s %8s\n", "reading", "seconds", "MB/s", "ratio");
    printf("%-28s %10.4f %10.1f %8.2f\n", "baseline split", split, mb / split, 1.0);
    struct {
        const char *label;
        std::string file;
        bool streaming;
    } rows[] = {
        {"SDF reader, collecting", path, false},
        {"SDF reader, streaming", path, true},
        {"SDF reader, .Z collecting", "", false},
    };
    if (system("command -v compress >/dev/null 2>&1") == 0) {
        std::string z = "/tmp/bench_sdf_parse.sdf.Z";
        std::string cmd = "compress -c '" + path + "' > " + z;
        if (system(cmd.c_str()) == 0)
            rows[2].file = z;
    }
    for (auto &r : rows) {
        if (r.file.empty())
            continue;
        double t = best_of(runs, time_read, r.file, r.streaming);
        if (t < 0) {
            printf("%-28s failed\n", r.label);
            return 1;
        }
        // Throughput is counted in bytes of SDF text in every row.
        printf("%-28s %10.4f %10.1f %8.2f\n", r.label, t, mb / t, t / split);
    }
    return 0;
}

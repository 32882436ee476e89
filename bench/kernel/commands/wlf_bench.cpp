// Logs N toggling std_logic pieces and a 64-bit register per time step,
// once through the waveform log writer and once through a plain VCD text
// writer of the same changes, and prints changes per second, bytes per
// change and their ratios; then logs on under a 1 MB size limit and prints
// the file size as it holds still.
#include "kernel/commands/log_symbols.h"
#include "kernel/commands/writelog.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using clock_type = std::chrono::steady_clock;

// The design: a root region with nothing in it is all the symbol section
// needs; the logged pieces are archive numbers only.
int root_node;
const log_hierarchy_access bench_hierarchy = {
    []() -> const void * { return &root_node; },
    [](const void *) { return (int)LOG_KIND_ROOT; },
    [](const void *) { return 0; },
    [](const void *) { return ""; },
    [](const void *, log_du_names *out) { *out = {nullptr, nullptr, nullptr}; },
    [](const void *) -> const void * { return nullptr; },
    [](const void *) -> const void * { return nullptr; },
    [](const void *) { return 0; },
    [](const void *) { return 0; },
    [](const void *) -> const void * { return nullptr; },
    [](const void *) -> const void * { return nullptr; },
    [](const void *) { return 0u; },
    [](const void *) -> const type_desc * { return nullptr; },
    [](const void *) -> const type_desc * { return nullptr; },
    [](const void *) { return 0; },
    [](const void *) -> const type_desc * { return nullptr; },
    [](const void *) { return 0; },
    [](const void *) { return 0u; },
    [](const void *, int) { return 0u; },
    [](const void *) -> const void * { return nullptr; },
    [](const void *) -> const void * { return nullptr; },
    [](const void *) { return 0; },
    [](const void *) -> const char * { return nullptr; },
    []() -> const void * { return nullptr; },
    [](const void *) -> const void * { return nullptr; },
    [](const void *) -> const void * { return nullptr; },
    [](const void *) -> const char * { return nullptr; },
    [](const void *) -> const type_desc * { return nullptr; },
    [](const void *) { return 0u; },
};

int pieces;                 // std_logic pieces: archive numbers 1..pieces
uint8_t *bits;              // their positions ('0' 2, '1' 3)
uint32_t reg[4];            // 64-bit register: two {value, X/Z} chunks

uint32_t reg_number() { return (uint32_t)pieces + 1; }

void start_block(LogFile *)
{
    for (int i = 0; i < pieces; i++)
        log_encode_value((uint32_t)i + 1, log_item_shape((uint32_t)i + 1, 1), &bits[i], 12);
    int shape = log_item_shape(reg_number() + 1, 8);
    log_encode_value(reg_number(), shape, &reg[0], 12);
    log_encode_value(reg_number() + 1, shape, &reg[2], 12);
}
int notify(const char *) { return 0; }
void bench_exit(int code) { _exit(code); }

void step_values(uint64_t t)
{
    for (int i = 0; i < pieces; i++)
        bits[i] = bits[i] == 2 ? 3 : 2;
    uint64_t v = t * 0x9e3779b97f4a7c15ull;
    reg[0] = (uint32_t)v;
    reg[2] = (uint32_t)(v >> 32);
}

struct Run {
    double seconds;
    uint64_t bytes;
    uint64_t changes;
};

uint64_t file_size(const char *path)
{
    struct stat st;
    return stat(path, &st) == 0 ? (uint64_t)st.st_size : 0;
}

Run run_wlf(const char *path, int steps)
{
    log_open_options = {path, "", ""};
    log_last_time = {0, 0};
    log_last_delta = 0;
    log_archive_counter = reg_number() + 1;
    parcels_per_segment = 11;
    now = {0, 0};
    delta_count = 0;
    auto t0 = clock_type::now();
    log_open();
    start_block(log_file);
    int reg_shape = log_item_shape(reg_number() + 1, 8);
    uint64_t changes = 0;
    for (int s = 1; s <= steps; s++) {
        step_values((uint64_t)s);
        now = time64_make(s);
        log_flush_time();
        for (int i = 0; i < pieces; i++)
            log_encode_value((uint32_t)i + 1, log_item_shape((uint32_t)i + 1, 1), &bits[i], 0);
        log_encode_value(reg_number(), reg_shape, &reg[0], 0);
        log_encode_value(reg_number() + 1, reg_shape, &reg[2], 0);
        changes += (uint64_t)pieces + 1;
        if (s % 1000 == 0)
            log_flush();
    }
    log_close_at_quit();
    double secs = std::chrono::duration<double>(clock_type::now() - t0).count();
    return {secs, file_size(path), changes};
}

// The same changes as VCD text: "#t" per step, "0!"/"1!" per bit, and
// "b<64 digits> id" for the register.
Run run_vcd(const char *path, int steps)
{
    auto t0 = clock_type::now();
    FILE *f = fopen(path, "w");
    std::vector<std::string> ids;
    for (int i = 0; i <= pieces; i++) {
        std::string id;
        int n = i;
        do {
            id += (char)('!' + n % 94);
            n /= 94;
        } while (n);
        ids.push_back(id);
    }
    fprintf(f, "$timescale 1ns $end\n$scope module top $end\n");
    for (int i = 0; i < pieces; i++)
        fprintf(f, "$var wire 1 %s s%d $end\n", ids[(size_t)i].c_str(), i);
    fprintf(f, "$var reg 64 %s r $end\n$upscope $end\n$enddefinitions $end\n", ids[(size_t)pieces].c_str());
    uint64_t changes = 0;
    char line[80];
    for (int s = 1; s <= steps; s++) {
        step_values((uint64_t)s);
        fprintf(f, "#%d\n", s);
        for (int i = 0; i < pieces; i++)
            fprintf(f, "%c%s\n", bits[i] == 3 ? '1' : '0', ids[(size_t)i].c_str());
        uint64_t v = (uint64_t)reg[2] << 32 | reg[0];
        line[0] = 'b';
        for (int b = 0; b < 64; b++)
            line[1 + b] = (char)('0' + ((v >> (63 - b)) & 1));
        line[65] = 0;
        fprintf(f, "%s %s\n", line, ids[(size_t)pieces].c_str());
        changes += (uint64_t)pieces + 1;
    }
    fclose(f);
    double secs = std::chrono::duration<double>(clock_type::now() - t0).count();
    return {secs, file_size(path), changes};
}

}  // namespace

int main()
{
    char dir[] = "/tmp/wlfbenchXXXXXX";
    if (!mkdtemp(dir))
        return 1;
    std::string wlf = std::string(dir) + "/bench.wlf", vcd = std::string(dir) + "/bench.vcd";
    log_hierarchy = &bench_hierarchy;
    log_hooks.log_write_start_block = start_block;
    log_hooks.gui_send_notify = notify;
    log_hooks.kernel_exit = bench_exit;

    printf("%8s %14s %14s %10s %10s %10s %10s\n", "pieces", "wlf chg/s", "vcd chg/s", "time wlf/vcd",
           "B/chg wlf", "B/chg vcd", "size wlf/vcd");
    for (int n : {8, 64, 512}) {
        pieces = n;
        std::vector<uint8_t> store((size_t)n, 2);
        bits = store.data();
        int steps = 4000000 / (n + 1);
        Run w = run_wlf(wlf.c_str(), steps);
        for (auto &b : store)
            b = 2;
        Run v = run_vcd(vcd.c_str(), steps);
        printf("%8d %14.0f %14.0f %10.3f %10.2f %10.2f %10.3f\n", n, w.changes / w.seconds,
               v.changes / v.seconds, w.seconds / v.seconds, (double)w.bytes / (double)w.changes,
               (double)v.bytes / (double)v.changes, (double)w.bytes / (double)v.bytes);
    }

    // Under -wavslim 1 the file stops growing once the limit is reached.
    pieces = 64;
    std::vector<uint8_t> store(64, 2);
    bits = store.data();
    log_open_options = {wlf.c_str(), "", "1"};
    log_last_time = {0, 0};
    log_last_delta = 0;
    now = {0, 0};
    log_open();
    start_block(log_file);
    parcels_per_segment = 11;
    int reg_shape = log_item_shape(reg_number() + 1, 8);
    printf("\n-wavslim 1: file size (bytes) as the changes go on\n");
    for (int s = 1; s <= 200000; s++) {
        step_values((uint64_t)s);
        now = time64_make(s);
        log_flush_time();
        for (int i = 0; i < pieces; i++)
            log_encode_value((uint32_t)i + 1, 1, &bits[i], 0);
        log_encode_value(reg_number(), reg_shape, &reg[0], 0);
        log_encode_value(reg_number() + 1, reg_shape, &reg[2], 0);
        if (s % 20000 == 0) {
            log_flush();
            printf("  %8" PRIu64 " changes: %10" PRIu64 "\n", (uint64_t)s * 65, file_size(wlf.c_str()));
        }
    }
    log_close_at_quit();
    unlink(wlf.c_str());
    unlink(vcd.c_str());
    rmdir(dir);
    return 0;
}

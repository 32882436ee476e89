// Compression speed (MB/s) and size of a checkpoint-sized buffer: pool
// blocks are mostly zero pages, pointer-like words into a few regions,
// small counters and names. The same buffer goes through the outside
// compress program (-b 16) when it is installed; the ratios are printed.
#include "shared/compress/lzw_writer.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<uint8_t> checkpoint_like(size_t size)
{
    std::vector<uint8_t> b(size, 0);
    unsigned x = 2024;
    size_t at = 0;
    while (at + 64 <= size) {
        x = x * 1103515245u + 12345u;
        switch ((x >> 16) % 4) {
        case 0:   // a run of zeros (fresh pool memory)
            at += 256 + (x >> 8) % 2048;
            break;
        case 1:   // records of pointers into the pools
            for (int i = 0; i < 8 && at + 4 <= size; i++, at += 4) {
                uint32_t p = 0x80000000u + ((x >> 4) % 0x100000u) * 8;
                x = x * 1103515245u + 12345u;
                memcpy(&b[at], &p, 4);
            }
            break;
        case 2:   // small counters and flags
            for (int i = 0; i < 16 && at < size; i++)
                b[at++] = (uint8_t)((x >> (i % 24)) & 7);
            break;
        default: {  // names
            static const char *names[] = {"/counter/clk", "/counter/count", "work.counter(rtl)", "std.standard"};
            const char *n = names[(x >> 8) % 4];
            while (*n && at < size)
                b[at++] = (uint8_t)*n++;
            break;
        }
        }
    }
    return b;
}

double seconds_since(std::chrono::steady_clock::time_point t)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

int main()
{
    const size_t size = 8u << 20;
    std::vector<uint8_t> data = checkpoint_like(size);
    std::string dir = getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp";
    std::string plain = dir + "/bench_compress.in", ours = dir + "/bench_compress.ours.Z";
    FILE *f = fopen(plain.c_str(), "wb");
    fwrite(data.data(), 1, data.size(), f);
    fclose(f);

    auto t = std::chrono::steady_clock::now();
    f = fopen(ours.c_str(), "wb");
    lzw_compress_open(f);
    lzw_write(data.data(), (long)data.size());
    lzw_compress_finish(f);
    long our_size = ftell(f);
    fclose(f);
    double our_time = seconds_since(t);
    printf("ours:     %8.1f MB/s  %9ld bytes  (%.1f%% of %zu)\n", size / 1e6 / our_time, our_size,
           100.0 * our_size / size, size);

    std::string cmd = "compress -b 16 -c < '" + plain + "' | wc -c";
    t = std::chrono::steady_clock::now();
    FILE *p = popen(cmd.c_str(), "r");
    long their_size = -1;
    if (p) {
        if (fscanf(p, "%ld", &their_size) != 1)
            their_size = -1;
        pclose(p);
    }
    double their_time = seconds_since(t);
    if (their_size > 0) {
        printf("compress: %8.1f MB/s  %9ld bytes\n", size / 1e6 / their_time, their_size);
        printf("speed ratio (ours/compress) %.2f, size ratio (ours/compress) %.4f\n", their_time / our_time,
               (double)our_size / their_size);
    } else {
        printf("compress is not installed: no reference\n");
    }
    remove(plain.c_str());
    remove(ours.c_str());
    return 0;
}

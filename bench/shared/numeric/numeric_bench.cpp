// Additions and multiplications of UNSIGNED and SIGNED vectors of 32, 64
// and 128 elements (the first two on the integer paths, the last on the
// bit-array path), in operations per second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

#include "shared/numeric/numeric_std.h"

// Results go to one reused buffer, as the kernel's expression temporaries
// are recycled, so the loop measures the operators and not the heap.
void *numstd_result_alloc(unsigned size)
{
    static unsigned char buf[sizeof(type_desc) + 512];
    memset(buf, 0, size < sizeof buf ? size : sizeof buf);
    return buf;
}

namespace {

const char *const literals[9] = { "'U'", "'X'", "'0'", "'1'", "'Z'", "'W'", "'L'", "'H'", "'-'" };

struct operand {
    type_desc elem{};
    type_desc td{};
    uint8_t e[128];
    explicit operand(int n, uint32_t seed)
    {
        elem.kind = TD_ENUM;
        elem.direction = 1;
        elem.size = 1;
        elem.high.w.lo = 8;
        elem.element = (void *)literals;
        td.kind = TD_ARRAY;
        td.direction = -1;
        td.size = n;
        td.left.w.lo = n - 1;
        td.high.w.lo = n - 1;
        td.element = &elem;
        for (int i = 0; i < n; i++) {
            seed = seed * 1103515245u + 12345u;
            e[i] = (uint8_t)(2 + ((seed >> 16) & 1));   // '0' or '1'
        }
    }
};

typedef numeric_array (*binary_fn)(const type_desc *, const uint8_t *, const type_desc *, const uint8_t *);

void run(benchmark::State &state, binary_fn fn)
{
    int n = (int)state.range(0);
    operand a(n, 1), b(n, 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(fn(&a.td, a.e, &b.td, b.e));
    state.SetItemsProcessed(state.iterations());
}

void BM_plus_uuu(benchmark::State &s) { run(s, numstd_plus_uuu); }
void BM_plus_sss(benchmark::State &s) { run(s, numstd_plus_sss); }
void BM_mult_uuu(benchmark::State &s) { run(s, numstd_mult_uuu); }
void BM_mult_sss(benchmark::State &s) { run(s, numstd_mult_sss); }

} // namespace

BENCHMARK(BM_plus_uuu)->Arg(32)->Arg(64)->Arg(128);
BENCHMARK(BM_plus_sss)->Arg(32)->Arg(64)->Arg(128);
BENCHMARK(BM_mult_uuu)->Arg(32)->Arg(64)->Arg(128);
BENCHMARK(BM_mult_sss)->Arg(32)->Arg(64)->Arg(128);

BENCHMARK_MAIN();

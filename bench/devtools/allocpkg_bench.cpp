// Small-record allocation and freeing through the device tools' allocator
// (class free lists with record headers) against malloc/free: a window of
// live records replaced in a shuffled order. After the benchmarks the
// ratio of malloc time to allocator time is printed.
#include "devtools/allocpkg.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

constexpr int WINDOW = 4096;
constexpr int SIZES[] = {4, 12, 20, 32, 48, 60, 100, 250};
constexpr int NSIZES = sizeof SIZES / sizeof SIZES[0];

struct Order {
    int slot[WINDOW];
    Order()
    {
        unsigned x = 12345;
        for (int i = 0; i < WINDOW; i++)
            slot[i] = i;
        for (int i = WINDOW - 1; i > 0; i--) {
            x = x * 1103515245u + 12345u;
            int j = (int)((x >> 8) % (unsigned)(i + 1));
            int t = slot[i];
            slot[i] = slot[j];
            slot[j] = t;
        }
    }
} order;

void BM_ApMalloc(benchmark::State &state)
{
    void *live[WINDOW] = {};
    int k = 0;
    for (auto _ : state) {
        for (int i = 0; i < WINDOW; i++) {
            int s = order.slot[i];
            ap_free(live[s]);
            live[s] = ap_malloc(SIZES[(k++) % NSIZES]);
            benchmark::DoNotOptimize(live[s]);
        }
        benchmark::ClobberMemory();
    }
    for (void *p : live)
        ap_free(p);
    state.SetItemsProcessed(state.iterations() * WINDOW);
}

void BM_Malloc(benchmark::State &state)
{
    void *live[WINDOW] = {};
    int k = 0;
    for (auto _ : state) {
        for (int i = 0; i < WINDOW; i++) {
            int s = order.slot[i];
            free(live[s]);
            live[s] = calloc(1, SIZES[(k++) % NSIZES]);
            benchmark::DoNotOptimize(live[s]);
        }
        benchmark::ClobberMemory();
    }
    for (void *p : live)
        free(p);
    state.SetItemsProcessed(state.iterations() * WINDOW);
}

BENCHMARK(BM_ApMalloc);
BENCHMARK(BM_Malloc);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ns;
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            ns[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto a = reporter.ns.find("BM_Malloc"), b = reporter.ns.find("BM_ApMalloc");
    if (a != reporter.ns.end() && b != reporter.ns.end() && b->second > 0)
        printf("BM_Malloc / BM_ApMalloc = %.2f (%s)\n", a->second / b->second,
               a->second > b->second ? "allocator faster" : "allocator SLOWER");
    benchmark::Shutdown();
    return 0;
}

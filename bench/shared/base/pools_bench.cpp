// Small-block allocation and freeing: a pool with free lists and a bump
// pool against malloc/free. Each pattern keeps a window of live blocks and
// replaces them in a shuffled order, as the kernel's records churn. After
// the benchmarks the ratio of malloc time to pool time is printed.
#include "shared/base/pools.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

constexpr int WINDOW = 4096;
constexpr size_t SIZES[] = {8, 16, 24, 40, 64, 100, 128, 200};
constexpr int NSIZES = sizeof SIZES / sizeof SIZES[0];

// A fixed shuffled order of slots, the same for every allocator.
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

void BM_PoolFreeLists(benchmark::State &state)
{
    mem_pool *pool = pool_create(true, "bench pool");
    void *live[WINDOW] = {};
    int k = 0;
    for (auto _ : state) {
        for (int i = 0; i < WINDOW; i++) {
            int s = order.slot[i];
            tvr_memfree(pool, live[s]);
            live[s] = pool_alloc_free(pool, SIZES[(k++) % NSIZES]);
        }
        benchmark::ClobberMemory();
    }
    pool_destroy(pool);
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

// Records that go away with the whole pool: bump allocation against
// malloc of the same blocks freed one by one.
void BM_PoolBump(benchmark::State &state)
{
    mem_pool *pool = pool_create(false, "bench bump pool");
    int k = 0;
    for (auto _ : state) {
        for (int i = 0; i < WINDOW; i++)
            benchmark::DoNotOptimize(pool_alloc(pool, SIZES[(k++) % NSIZES]));
        pool_reset(pool);
    }
    pool_destroy(pool);
    state.SetItemsProcessed(state.iterations() * WINDOW);
}

void BM_MallocBatch(benchmark::State &state)
{
    void *live[WINDOW];
    int k = 0;
    for (auto _ : state) {
        for (int i = 0; i < WINDOW; i++) {
            live[i] = calloc(1, SIZES[(k++) % NSIZES]);
            benchmark::DoNotOptimize(live[i]);
        }
        for (int i = 0; i < WINDOW; i++)
            free(live[i]);
    }
    state.SetItemsProcessed(state.iterations() * WINDOW);
}

BENCHMARK(BM_PoolFreeLists);
BENCHMARK(BM_Malloc);
BENCHMARK(BM_PoolBump);
BENCHMARK(BM_MallocBatch);

// Collects the time per iteration of each run for the ratio lines.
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

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ratio = [&](const char *ref, const char *pool) {
        auto a = reporter.ns.find(ref), b = reporter.ns.find(pool);
        if (a == reporter.ns.end() || b == reporter.ns.end() || b->second <= 0)
            return;
        printf("%s / %s = %.2f (%s)\n", ref, pool, a->second / b->second,
               a->second > b->second ? "pool faster" : "pool SLOWER");
    };
    ratio("BM_Malloc", "BM_PoolFreeLists");
    ratio("BM_MallocBatch", "BM_PoolBump");
    benchmark::Shutdown();
    return 0;
}

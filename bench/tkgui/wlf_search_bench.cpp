// Searches over a large log against a plain read of the same file: the
// writer makes a log of one integer changing (a million changes by
// default, a unique value at the first change). Timed: the plain replay,
// a forward search with count 1 from the middle, and a reverse value
// search from the end for the first change's value, which steps back over
// every checkpoint. Printed: the times, their ratio to the plain replay,
// the checkpoints crossed and the parcels read per step back.
#include "kernel/commands/log_fixture.h"
#include "tkgui/wlf/wlfSearch.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <unistd.h>

using namespace logfix;
using clock_type = std::chrono::steady_clock;

namespace {
int keep(void *, int) { return 0; }
}  // namespace

int main(int argc, char **argv)
{
    long changes = argc > 1 ? atol(argv[1]) : 1000000;
    std::string path = "/tmp/wlf_search_bench_" + std::to_string(getpid()) + ".wlf";
    Hierarchy h;
    Types t;
    reset_all(&h);
    h.root = h.region(nullptr, LOG_KIND_ROOT, "");
    Node *top = h.region(h.root, LOG_KIND_ARCHITECTURE, "top");
    top->du = {"work", "top", "rtl"};
    h.signal(top, "a", 1, t.integer());
    items.push_back({1, log_item_shape(1, 4), 0, true});
    log_archive_counter = 1;
    log_open_options.wav = path.c_str();
    log_open();
    parcels_per_segment = 20;
    log_item(0, 0, WLF_OP_START);
    std::mt19937 rng(5);
    for (long c = 0; c < changes; c++) {
        set_time((uint64_t)c + 1, 0);
        items[0].value = c == 0 ? 5000 : rng() % 1000;
        log_flush_time();
        log_encode_value(items[0].number, items[0].shape, &items[0].value, WLF_OP_CHANGE);
    }
    log_close_at_quit();

    WlfFileId fp = wlfFileOpen(path.c_str(), "bench");
    if (!fp) {
        fprintf(stderr, "%s\n", wlfErrorMsg());
        return 1;
    }
    WlfSymbol *a = wlfSymByName("/top/a", fp->top_region);
    int checkpoints = 0;
    for (WlfCheckpt *c = fp->newest_checkpt; c; c = c->older)
        checkpoints++;
    WlfPackId pack = wlfPackCreate();
    WlfValue *va = wlfValueCreate(a);
    wlfAddSignalEventCB(pack, a, va, 2, keep, nullptr);
    wlfiParcelCacheClear();
    unsigned long reads0 = wlfiOsReadCount;
    auto t0 = clock_type::now();
    wlfReadDataOverRange(pack, 0, 0, 0, 0xffffffffu, 0x7fffffff, 0x7fffffff, nullptr, nullptr, nullptr);
    double plain = std::chrono::duration<double>(clock_type::now() - t0).count();
    unsigned long plain_reads = wlfiOsReadCount - reads0;
    printf("plain replay: %.3f s, %lu parcels read, %d checkpoints\n", plain, plain_reads, checkpoints);

    WlfTime64 end = 0, found_t = 0;
    wlfFileEndTime(fp, &end);
    int d = 0, found = 0;
    // Each measure reads the file afresh: parcels read are parcels decoded.
    wlfiParcelCacheClear();
    reads0 = wlfiOsReadCount;
    t0 = clock_type::now();
    wlfSearchForSignalEvent(pack, a, nullptr, end / 2, 0, 1, 0, &found_t, &d, &found);
    double fwd = std::chrono::duration<double>(clock_type::now() - t0).count();
    printf("forward search, count 1, from the middle: %.6f s, %.5f x the plain replay, %lu parcels read, "
           "found %d at %lld\n",
           fwd, fwd / plain, wlfiOsReadCount - reads0, found, (long long)found_t);

    wlfiParcelCacheClear();
    reads0 = wlfiOsReadCount;
    t0 = clock_type::now();
    wlfSearchForSignalValue(pack, a, nullptr, "5000", end, 0, 1, 4, &found_t, &d, &found);
    double rev = std::chrono::duration<double>(clock_type::now() - t0).count();
    unsigned long rev_reads = wlfiOsReadCount - reads0;
    printf("reverse value search over %d checkpoints: %.3f s, %.2f x the plain replay, %lu parcels read "
           "(%.2f per checkpoint, %.2f x the plain replay's), found %d at %lld\n",
           checkpoints, rev, rev / plain, rev_reads, (double)rev_reads / checkpoints,
           plain_reads ? (double)rev_reads / (double)plain_reads : 0.0, found, (long long)found_t);
    wlfPackDestroy(pack);
    wlfValueDestroy(va);
    wlfFileClose(fp);
    unlink(path.c_str());
    return found == 1 && found_t == 1 ? 0 : 1;
}

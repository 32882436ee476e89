// The log reader against a plain read of the same file: the writer makes a
// large log (many segments, ten million changes of 64 std_logic signals);
// then the file is read once in 8192-byte blocks, replayed whole watching
// every signal and watching one, and read at 1000 random instants. Times
// are printed as ratios against the plain read, with the file reads per
// parcel of each pass.
#include "kernel/commands/log_fixture.h"
#include "tkgui/wlf/wlf.h"
#include "tkgui/wlf/wlf_internal.h"
#include "tkgui/wlf/wlf_symbol.h"

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

using namespace logfix;
using clock_type = std::chrono::steady_clock;

namespace {

double seconds_since(clock_type::time_point t0)
{
    return std::chrono::duration<double>(clock_type::now() - t0).count();
}

// The comma operator counts the call and then returns 0.
int count_cb(void *data, int) { return ++*(long *)data, 0; }

// Collects the symbols that have archives and no children, in tree order. Siblings are walked by
// the loop and children by recursion, so the depth of the stack follows the hierarchy and not the
// number of signals; a null start adds nothing.
void leaves(WlfSymbol *s, std::vector<WlfSymbol *> *out)
{
    for (; s; s = s->next) {
        if (s->vd && s->vd->archives && !s->first_child)
            out->push_back(s);
        leaves(s->first_child, out);
    }
}

}  // namespace

int main(int argc, char **argv)
{
    long changes = argc > 1 ? atol(argv[1]) : 10000000;
    const int signals = 64;
    std::string path = "/tmp/wlf_read_bench_" + std::to_string(getpid()) + ".wlf";
    Hierarchy h;
    Types t;
    reset_all(&h);
    h.root = h.region(nullptr, LOG_KIND_ROOT, "");
    Node *top = h.region(h.root, LOG_KIND_ARCHITECTURE, "top");
    top->du = {"work", "top", "rtl"};
    const type_desc *sl = t.std_logic();
    std::vector<std::string> names;
    // h.signal receives c_str() pointers into these strings. Reserving keeps the vector from
    // moving them as it grows, which would invalidate the pointers to short names.
    names.reserve(signals);
    for (int i = 1; i <= signals; i++) {
        names.push_back("s" + std::to_string(i));
        h.signal(top, names.back().c_str(), (uint32_t)i, sl);
        items.push_back({(uint32_t)i, log_item_shape((uint32_t)i, 1), 0, true});
    }
    log_archive_counter = signals;
    log_open_options.wav = path.c_str();
    log_open();
    parcels_per_segment = 20;
    for (int i = 0; i < signals; i++)
        log_item((size_t)i, 2, WLF_OP_START);
    std::mt19937 rng(5);
    uint64_t tm = 0;
    for (long c = 0; c < changes; c++) {
        // Sixteen successive changes share one time: changes 0 to 15 fall at time 1, 16 to 31 at
        // time 2, and ten million changes end at time 625000.
        if (c % 16 == 0)
            set_time(++tm, 0);
        size_t i = rng() % signals;
        // Flipping the lowest bit makes each recorded value differ from the item's previous one: a
        // 2 becomes 3, and the next flip makes it 2 again.
        items[i].value ^= 1;
        log_flush_time();
        log_encode_value(items[i].number, items[i].shape, &items[i].value, WLF_OP_CHANGE);
    }
    log_close_at_quit();

    auto t0 = clock_type::now();
    int fd = open(path.c_str(), O_RDONLY);
    static char block[8192];
    long long bytes = 0;
    ssize_t n;
    while ((n = read(fd, block, sizeof block)) > 0)
        bytes += n;
    close(fd);
    double plain = seconds_since(t0);
    // Whole 8192-byte blocks only: 20000 bytes count as 2 parcels. This is the divisor of the
    // reads-per-parcel figures below.
    long parcels = (long)(bytes / 8192);

    WlfFileId fp = wlfFileOpen(path.c_str(), "bench");
    if (!fp) {
        fprintf(stderr, "%s\n", wlfErrorMsg());
        return 1;
    }
    std::vector<WlfSymbol *> syms;
    leaves(fp->top_region, &syms);
    int segments = 0;
    // Each checkpoint on the chain from newest to oldest counts as one segment.
    for (WlfCheckpt *c = fp->newest_checkpt; c; c = c->older)
        segments++;
    printf("log: %ld changes, %lld bytes, %ld parcels, %d segments\n", changes, bytes, parcels,
           segments);
    printf("plain read in 8192-byte blocks: %.3f s\n", plain);

    // Replays the whole log with the first "watch" leaves registered, so watch must not exceed
    // syms.size(). Creating the pack and the values stays outside the timed part.
    auto replay = [&](size_t watch, const char *what) {
        WlfPackId pack = wlfPackCreate();
        long calls = 0;
        std::vector<WlfValueId> values;
        for (size_t i = 0; i < watch; i++) {
            values.push_back(wlfValueCreate(syms[i]));
            wlfAddSignalEventCB(pack, syms[i], values.back(), 0, count_cb, &calls);
        }
        // Drops the parcels cached by an earlier pass; otherwise the second replay could be served
        // from memory and its read count would say little.
        wlfiParcelCacheClear();
        unsigned long r0 = wlfiOsReadCount;
        auto t1 = clock_type::now();
        wlfReadDataOverRange(pack, 0, 0, 0, 0xffffffffu, 0x7fffffff, 0x7fffffff, nullptr, nullptr,
                             nullptr);
        double s = seconds_since(t1);
        printf("replay watching %s: %.3f s, %.2f x plain, %ld callbacks, %.2f reads per parcel\n",
               what, s, s / plain, calls, (double)(wlfiOsReadCount - r0) / (double)parcels);
        // The pack goes first, because its registrations refer to the values destroyed after it.
        wlfPackDestroy(pack);
        for (WlfValueId v : values)
            wlfValueDestroy(v);
    };
    replay(syms.size(), "every signal");
    replay(1, "one signal");

    // One pack with every signal serves all the instant reads. The parcel cache is not cleared
    // here, so this pass starts with what the last replay left in it.
    WlfPackId pack = wlfPackCreate();
    long calls = 0;
    std::vector<WlfValueId> values;
    for (WlfSymbol *s : syms) {
        values.push_back(wlfValueCreate(s));
        wlfAddSignalEventCB(pack, s, values.back(), 0, count_cb, &calls);
    }
    unsigned long r0 = wlfiOsReadCount;
    auto t2 = clock_type::now();
    for (int k = 0; k < 1000; k++) {
        // The + 1 makes the last time reachable, so instants run from 0 to tm inclusive. With the
        // default size they fit the low 32 bits, and the high word passed below is 0.
        uint64_t at = rng() % (tm + 1);
        wlfReadDataAtInstant(pack, (uint32_t)at, 0, 0);
    }
    double s = seconds_since(t2);
    // The divisor is the size of the log and not the number of instants: 5000 reads on a log of
    // 10000 parcels print as 0.50.
    printf("1000 random instant reads: %.3f s, %.2f x plain, %.2f reads per parcel\n", s, s / plain,
           (double)(wlfiOsReadCount - r0) / (double)parcels);
    wlfPackDestroy(pack);
    for (WlfValueId v : values)
        wlfValueDestroy(v);
    wlfFileClose(fp);
    unlink(path.c_str());
    return 0;
}

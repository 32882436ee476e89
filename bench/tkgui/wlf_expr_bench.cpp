// Expressions over a log against the replay of their plain inputs: the
// writer makes a log of two integers changing (two million changes by
// default); the replay watching both is timed alone, then again evaluating
// "a + b" and then the condition "a > b && b > 0" at every time step.
// Times are printed with their ratio to the plain replay.
#include "kernel/commands/log_fixture.h"
#include "tkgui/wlf/wlfExpr.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <unistd.h>

using namespace logfix;
using clock_type = std::chrono::steady_clock;

namespace {

// State handed to step() through its data pointer. A null expr marks the plain replay, where steps
// are counted but nothing is evaluated; result points to storage owned by main's loop.
struct Run {
    WlfExpr *expr;
    WlfValue *result;
    long steps;
    long trues;
};

// Does no work, so that watching a and b costs the same in each pass and the difference in time
// comes from the evaluation.
int keep(void *, int) { return 0; }

int step(void *data, uint32_t lo, int32_t hi, int delta)
{
    Run *r = (Run *)data;
    r->steps++;
    // Counts a step only when evaluation succeeds and the integer result is exactly 1. For the
    // condition that means true; for "a + b" it counts the sums equal to 1, such as a = 1 and b =
    // 0.
    if (r->expr && wlfEvalExpr(r->expr, lo, hi, delta, r->result) == 0 && *(int32_t *)r->result->buf == 1)
        r->trues++;
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    long changes = argc > 1 ? atol(argv[1]) : 2000000;
    std::string path = "/tmp/wlf_expr_bench_" + std::to_string(getpid()) + ".wlf";
    Hierarchy h;
    Types t;
    reset_all(&h);
    h.root = h.region(nullptr, LOG_KIND_ROOT, "");
    Node *top = h.region(h.root, LOG_KIND_ARCHITECTURE, "top");
    top->du = {"work", "top", "rtl"};
    const type_desc *in = t.integer();
    h.signal(top, "a", 1, in);
    h.signal(top, "b", 2, in);
    // Position in items and archive number differ by one: items[0] is signal a with number 1, and
    // log_item below takes the position.
    items.push_back({1, log_item_shape(1, 4), 0, true});
    items.push_back({2, log_item_shape(2, 4), 0, true});
    log_archive_counter = 2;
    log_open_options.wav = path.c_str();
    log_open();
    parcels_per_segment = 20;
    log_item(0, 0, WLF_OP_START);
    log_item(1, 0, WLF_OP_START);
    std::mt19937 rng(3);
    for (long c = 0; c < changes; c++) {
        // Each change gets its own time, from 1 up to the number of changes; time 0 holds the
        // start values.
        set_time((uint64_t)c + 1, 0);
        size_t i = rng() % 2;
        items[i].value = rng() % 1000;
        log_flush_time();
        log_encode_value(items[i].number, items[i].shape, &items[i].value, WLF_OP_CHANGE);
    }
    // The log has to be finished before the reader opens the same path.
    log_close_at_quit();

    WlfFileId fp = wlfFileOpen(path.c_str(), "bench");
    if (!fp) {
        fprintf(stderr, "%s\n", wlfErrorMsg());
        return 1;
    }
    WlfSymbol *scope = wlfSymByName("/top", fp->top_region);
    WlfSymbol *a = wlfSymByName("/top/a", fp->top_region), *b = wlfSymByName("/top/b", fp->top_region);
    double plain = 0;
    // The null entry must come first: it sets "plain", by which the later passes divide.
    for (const char *text : {(const char *)nullptr, "a + b", "a > b && b > 0"}) {
        WlfPackId pack = wlfPackCreate();
        WlfValue *va = wlfValueCreate(a), *vb = wlfValueCreate(b);
        wlfAddSignalEventCB(pack, a, va, 3, keep, nullptr);
        wlfAddSignalEventCB(pack, b, vb, 3, keep, nullptr);
        Run run{};
        int32_t out[2] = {0, 0};
        WlfValueDesc vd{};
        vd.type = (type_desc *)wlfTypeIntegerBuiltin();
        // Wraps the local array "out" as a 4-byte integer value, so step() can read the result as
        // an int32_t.
        WlfValue result{nullptr, &vd, (unsigned char *)out, 4, 0, 0};
        run.result = &result;
        if (text) {
            // The parser takes a writable char pointer, so it gets a copy and not the literal.
            std::string copy = text;
            run.expr = wlfParseExpr(scope, copy.data());
            WlfExprBinding *bind[4];
            int n = wlfExprBindings(run.expr->root, bind, 4);
            // Points the expression's inputs at the values registered with the pack, so it reads
            // what the replay delivers and needs no reads of its own.
            for (int i = 0; i < n; i++)
                bind[i]->value = bind[i]->sym == a ? va : vb;
        }
        wlfAddTimeDeltaCB(pack, step, nullptr, &run);
        auto t0 = clock_type::now();
        // The start is time 0 and the end is the largest time, so the range covers the whole log.
        wlfReadDataOverRange(pack, 0, 0, 0, 0xffffffffu, 0x7fffffff, 0x7fffffff, nullptr, nullptr, nullptr);
        double s = std::chrono::duration<double>(clock_type::now() - t0).count();
        if (!text) {
            plain = s;
            printf("replay of a and b: %.3f s, %ld time steps\n", s, run.steps);
        } else {
            printf("replay evaluating %s: %.3f s, %.2f x the plain replay, %ld steps, %ld true\n", text, s,
                   s / plain, run.steps, run.trues);
        }
        if (run.expr) {
            WlfExprBinding *bind[4];
            int n = wlfExprBindings(run.expr->root, bind, 4);
            // va and vb belong to this loop and are destroyed below, so the bindings let go of
            // them before the expression is destroyed.
            for (int i = 0; i < n; i++)
                bind[i]->value = nullptr;
            wlfDestroyExpr(&run.expr, 1);
        }
        wlfPackDestroy(pack);
        wlfValueDestroy(va);
        wlfValueDestroy(vb);
    }
    wlfFileClose(fp);
    unlink(path.c_str());
    return 0;
}

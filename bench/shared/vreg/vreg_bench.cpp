// Operations per second of the innermost vector operators: addition,
// relational and equality comparison, and the bitwise AND, at the one-pair
// width of integers and at a four-pair width.
#include <benchmark/benchmark.h>

#include <cstring>
#include "shared/vreg/vreg.h"

namespace {

// Builds a descending register type of w bits: for w = 32 the left and high bounds are both 31.
type_desc make_type(int w)
{
    type_desc t;
    // Clears the whole descriptor first, so a field not assigned below reads as zero.
    memset(&t, 0, sizeof t);
    t.kind = TD_REG;
    t.direction = -1;
    t.left.w.lo = w - 1;
    t.high.w.lo = w - 1;
    td_set_width(&t, w);
    t.size = vreg_byte_size(w);
    return t;
}

// Four pairs per operand are enough for 128 bits. The type "one" is the one-bit result type that
// the comparisons need beside the operand type t.
struct operands {
    type_desc t, one;
    vreg l[4], r[4], d[4];
    explicit operands(int w) : t(make_type(w)), one(make_type(1))
    {
        for (int i = 0; i < 4; i++) {
            l[i] = vreg{0x9e3779b9u * (i + 1), 0};
            r[i] = vreg{0x7f4a7c15u * (i + 3), 0};
            d[i] = vreg{0, 0};
        }
        // A 32-bit value occupies only pair 0, so just that pair is cut to the width; at 128 bits
        // the pairs stay whole and vl_mask is not indexed.
        if (w < 128) {
            l[0].val &= vl_mask[w];
            r[0].val &= vl_mask[w];
        }
    }
};

void BM_add(benchmark::State &state)
{
    operands o((int)state.range(0));
    for (auto _ : state) {
        vl_reg_add(o.d, &o.t, o.l, o.r);
        benchmark::DoNotOptimize(o.d);
        // Changes an input on each pass, so that the operator cannot be computed once and moved
        // out of the loop.
        o.l[0].val++;
    }
    // One operation per iteration, so the reported items per second are operator calls per second.
    state.SetItemsProcessed(state.iterations());
}

void BM_relation(benchmark::State &state)
{
    operands o((int)state.range(0));
    for (auto _ : state) {
        // The answer is the returned value here, so that is what has to be kept alive, not o.d as
        // in the addition.
        benchmark::DoNotOptimize(vl_reg_relation(o.d, &o.one, o.l, o.r, &o.t, VL_REL_LT));
        o.l[0].val++;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_eq(benchmark::State &state)
{
    operands o((int)state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(vl_reg_eq(o.d, &o.one, o.l, o.r, &o.t));
        o.l[0].val++;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_and(benchmark::State &state)
{
    operands o((int)state.range(0));
    for (auto _ : state) {
        vl_reg_and(o.d, &o.t, o.l, o.r);
        benchmark::DoNotOptimize(o.d);
        o.l[0].val++;
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_add)->Arg(32)->Arg(128);
BENCHMARK(BM_relation)->Arg(32)->Arg(128);
BENCHMARK(BM_eq)->Arg(32)->Arg(128);
BENCHMARK(BM_and)->Arg(32)->Arg(128);

BENCHMARK_MAIN();

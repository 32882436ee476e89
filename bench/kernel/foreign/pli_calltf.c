/* $bench(a, b, c, d, r): a calltf that reads its four register arguments
 * and writes their sum and its call count into the fifth, called once a
 * nanosecond by the design; the first call starts the clock, call CALLS
 * (the plus-option +calls=N, default 1000000) prints "pli calls N SECONDS"
 * and finishes the run. The same source builds for the reference
 * simulator's library. */
#include <stdlib.h>
#include <time.h>

#include "veriuser.h"

static double seconds(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

static long calls, wanted;
static double start;

static PLI_INT32 bench_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    (void)reason;
    if (calls == 0) {
        char *arg = mc_scan_plusargs("calls=");
        wanted = arg ? atol(arg) : 1000000;
        start = seconds();
    }
    calls++;
    PLI_INT32 sum = tf_getp(1) + tf_getp(2) + tf_getp(3) + tf_getp(4);
    tf_putp(5, sum + (PLI_INT32)calls);
    if (calls == wanted) {
        io_printf("pli calls %ld %.6f\n", calls, seconds() - start);
        tf_dofinish();
    }
    return 0;
}

s_tfcell veriusertfs[] = {
    {usertask, 0, 0, 0, bench_calltf, 0, "$bench", 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

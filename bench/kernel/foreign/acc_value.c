/* $acc_bench(r): reads a 1024-bit register with acc_fetch_value and writes
 * it with acc_set_value CALLS times each (the plus-option +calls=N, default
 * 100000) and prints "acc fetch N SECONDS set N SECONDS FORMAT". The
 * reference simulator's access library has no radix formats: built with
 * -DREFERENCE_TWIN it reads through the record's integer format. */
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "acc_user.h"
#include "veriuser.h"

static double seconds(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

static PLI_INT32 bench_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    handle r = acc_handle_tfarg(1);
    char *arg = mc_scan_plusargs("calls=");
    long n = arg ? atol(arg) : 100000, i;
    static char bits[1025];
    s_setval_value v;
    s_setval_delay d;
    s_acc_value out;
    double t0, t1, t2;
    (void)data;
    (void)reason;
    for (i = 0; i < 1024; i++)
        bits[i] = "01xz"[i % 4];
    bits[1024] = 0;
    v.format = accBinStrVal;
    v.value.str = bits;
    d.model = accNoDelay;
    d.time.type = accSimTime;
    d.time.low = d.time.high = 0;
    d.time.real = 0.0;
    acc_set_value(r, &v, &d);
    out.format = accIntVal;
    t0 = seconds();
    for (i = 0; i < n; i++) {
#ifdef REFERENCE_TWIN
        acc_fetch_value(r, "%%", &out);
#else
        acc_fetch_value(r, "%b", 0);
#endif
    }
    t1 = seconds();
    for (i = 0; i < n; i++)
        acc_set_value(r, &v, &d);
    t2 = seconds();
#ifdef REFERENCE_TWIN
    io_printf("acc fetch %ld %.6f set %ld %.6f %s\n", n, t1 - t0, n, t2 - t1, "%%int");
#else
    io_printf("acc fetch %ld %.6f set %ld %.6f %s\n", n, t1 - t0, n, t2 - t1, "%b");
#endif
    return 0;
}

s_tfcell veriusertfs[] = {
    {usertask, 0, 0, 0, bench_calltf, 0, "$acc_bench", 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

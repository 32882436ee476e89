/* The VPI's costs: value-change callbacks on a 1-bit net that a design
 * toggles, and vpi_get_value of a 1024-bit register in vpiVectorVal, each
 * counted per second of processor time. The same source is loaded by the
 * kernel program and by vvp. */
#include <stdio.h>
#include <string.h>
#include <time.h>
#include "vpi_user.h"

static long changes;
static clock_t started;
static long reads = 1000000;

static PLI_INT32 changed(p_cb_data d)
{
    (void)d;
    changes++;
    return 0;
}

static PLI_INT32 finish(p_cb_data d)
{
    double s = (double)(clock() - started) / CLOCKS_PER_SEC;
    (void)d;
    vpi_printf("BENCH value changes %ld in %.3f s: %.0f per second\n", changes, s, s > 0 ? changes / s : 0.0);
    return 0;
}

static PLI_INT32 read_big(p_cb_data d)
{
    vpiHandle big = vpi_handle_by_name("top.big", NULL);
    s_vpi_value v;
    clock_t t0 = clock();
    long i;
    unsigned sum = 0;
    double s;
    (void)d;
    for (i = 0; i < reads; i++) {
        v.format = vpiVectorVal;
        vpi_get_value(big, &v);
        sum += (unsigned)v.value.vector[31].aval;
    }
    s = (double)(clock() - t0) / CLOCKS_PER_SEC;
    /* The reads are not part of the value changes' time. */
    started += clock() - t0;
    vpi_printf("BENCH get_value %ld reads of 1024 bits in %.3f s: %.0f per second (%u)\n", reads, s,
               s > 0 ? reads / s : 0.0, sum);
    return 0;
}

/* "+reads_only" leaves the value-change callback out. */
static int reads_only(void)
{
    s_vpi_vlog_info info;
    int i;
    if (!vpi_get_vlog_info(&info))
        return 0;
    for (i = 0; i < info.argc; i++)
        if (info.argv[i] && strcmp(info.argv[i], "+reads_only") == 0)
            return 1;
    return 0;
}

static PLI_INT32 start(p_cb_data d)
{
    static s_vpi_time t;
    static s_vpi_value v;
    s_cb_data cb;
    int watch = !reads_only();
    (void)d;
    memset(&cb, 0, sizeof cb);
    t.type = vpiSuppressTime;
    v.format = vpiScalarVal;
    cb.reason = cbValueChange;
    cb.cb_rtn = changed;
    cb.obj = vpi_handle_by_name("top.n", NULL);
    cb.time = &t;
    cb.value = &v;
    if (watch)
        vpi_register_cb(&cb);
    memset(&cb, 0, sizeof cb);
    t.type = vpiSimTime;
    t.low = 1;
    cb.reason = cbAfterDelay;
    cb.cb_rtn = read_big;
    cb.time = &t;
    vpi_register_cb(&cb);
    started = clock();
    return 0;
}

static void begin(void)
{
    s_cb_data d;
    memset(&d, 0, sizeof d);
    d.reason = cbStartOfSimulation;
    d.cb_rtn = start;
    vpi_register_cb(&d);
    d.reason = cbEndOfSimulation;
    d.cb_rtn = finish;
    vpi_register_cb(&d);
}

void (*vlog_startup_routines[])(void) = {begin, NULL};

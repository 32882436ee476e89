/* Times signal reads from a foreign process: N calls of tvr_GetSignalValue
 * on the counter's count, and N reads of the same value from the model's
 * own memory, in the process's initial run. The parameter is N. */
#include <stdlib.h>
#include <time.h>

#include "tvr.h"

static tvrSignalIdT count;
static long calls;

static double seconds(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

static void measure(void *p)
{
    (void)p;
    volatile long sink = 0;
    double t0 = seconds();
    for (long i = 0; i < calls; i++)
        sink += tvr_GetSignalValue(count);
    double t1 = seconds();
    volatile int kept = (int)tvr_GetSignalValue(count);
    for (long i = 0; i < calls; i++)
        sink += kept;
    double t2 = seconds();
    tvr_PrintFormatted("calls %ld interface %.6f direct %.6f sum %ld\n", calls, t1 - t0, t2 - t1, (long)sink);
}

void calls_init(tvrRegionIdT region, char *param, tvrInterfaceListT *generics, tvrInterfaceListT *ports)
{
    (void)region;
    (void)generics;
    (void)ports;
    calls = param ? atol(param) : 1000000;
    count = tvr_FindSignal("/counter/count");
    /* Its one run is the initial one. */
    tvr_CreateProcess("measure", measure, NULL);
}

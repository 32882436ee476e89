/* The foreign clock: its process is woken at 3 ns by the wake-up asked for
 * in the initialisation routine (its first run, at time 0, asks for
 * nothing), drives t with the kernel's time in fs, then is woken at 7 ns,
 * drives t again and at once schedules a transport transaction 2 ns on,
 * with that time. Every time is counted in ticks of the resolution limit. */
#include "tvr.h"

static tvrProcessIdT clock;
static tvrDriverIdT t;
static long ns;        /* ticks in 1 ns */
static long tick_fs;   /* fs in one tick */

static void wake(void *p)
{
    (void)p;
    long now = tvr_Now();
    if (now == 0 || tvr_NowUpper() != 0)
        return;
    tvr_ScheduleDriver(t, now * tick_fs, 0, TVR_INERTIAL);
    if (now == 3 * ns) {
        tvr_ScheduleWakeup(clock, 4 * ns);
    } else if (now == 7 * ns) {
        tvr_ScheduleDriver(t, (now + 2 * ns) * tick_fs, 2 * ns, TVR_TRANSPORT);
    }
}

void clock_init(tvrRegionIdT region, char *param, tvrInterfaceListT *generics, tvrInterfaceListT *ports)
{
    (void)region;
    (void)param;
    (void)generics;
    /* The limit is a power of ten of seconds, at most 1 ns here. */
    int limit = tvr_GetResolutionLimit();
    ns = 1;
    for (int e = limit; e < -9; e++)
        ns *= 10;
    tick_fs = 1;
    for (int e = -15; e < limit; e++)
        tick_fs *= 10;
    t = tvr_CreateDriver(tvr_FindPort(ports, "t"));
    /* The process takes its entity's name. */
    clock = tvr_CreateProcess("clock", wake, NULL);
    tvr_ScheduleWakeup(clock, 3 * ns);
}

void holder_init(tvrRegionIdT region, char *param, tvrInterfaceListT *generics, tvrInterfaceListT *ports)
{
    (void)param;
    (void)generics;
    (void)ports;
    /* The new region takes the name of the holder's entity. */
    if (!tvr_LoadRegion("work", "cell", NULL, region, "holder"))
        tvr_PrintFormatted("holder: no region\n");
}

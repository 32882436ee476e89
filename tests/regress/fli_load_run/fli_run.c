/* Foreign code that loads the entity probe while no design elaborates:
 * the -foreign function (args) at the end of elaboration loads it under
 * the top as e; the late loader's process, woken at 2 ns, loads it into
 * its own region as s as the simulation runs. */
#include "tvr.h"

static tvrRegionIdT late_region;
static tvrProcessIdT late_process;

void early_init(tvrRegionIdT region, char *param, tvrInterfaceListT *generics, tvrInterfaceListT *ports)
{
    (void)region;
    (void)param;
    (void)generics;
    (void)ports;
    if (!tvr_LoadRegion("work", "probe", NULL, tvr_GetTopRegion(), "e"))
        tvr_PrintFormatted("early: no region\n");
}

static void late_load(void *param)
{
    (void)param;
    if (tvr_Now() == 0)
        return;
    if (!tvr_LoadRegion("work", "probe", NULL, late_region, "s"))
        tvr_PrintFormatted("late: no region\n");
}

void late_init(tvrRegionIdT region, char *param, tvrInterfaceListT *generics, tvrInterfaceListT *ports)
{
    (void)param;
    (void)generics;
    (void)ports;
    late_region = region;
    late_process = tvr_CreateProcess("loader", late_load, NULL);
    /* 2 ns in ticks of the resolution limit (at most 1 ns). */
    long ticks = 2;
    for (int e = tvr_GetResolutionLimit(); e < -9; e++)
        ticks *= 10;
    tvr_ScheduleWakeup(late_process, ticks);
}

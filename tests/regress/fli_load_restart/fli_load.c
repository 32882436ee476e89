/* Foreign code that loads units into its own regions: the holder's
 * initialisation loads the entity cell under the name u while the design
 * elaborates; the late loader's process, woken at 2 ns, loads the entity
 * stamp under the name s as the simulation runs. */
#include "tvr.h"

static tvrRegionIdT late_region;
static tvrProcessIdT late_process;

void holder_init(tvrRegionIdT region, char *param, tvrInterfaceListT *generics, tvrInterfaceListT *ports)
{
    (void)param;
    (void)generics;
    (void)ports;
    if (!tvr_LoadRegion("work", "cell", NULL, region, "u"))
        tvr_PrintFormatted("holder: no region\n");
}

static void late_load(void *param)
{
    (void)param;
    if (tvr_Now() == 0)
        return;
    if (!tvr_LoadRegion("work", "stamp", NULL, late_region, "s"))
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

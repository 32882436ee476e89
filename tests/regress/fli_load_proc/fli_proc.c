/* A -foreign function (args) at the end of elaboration that loads mark
 * under the top as m and then makes a driver of f and a process: the
 * process's first run drives f to '1' after 1 ns, and the driver and the
 * process are made as after any other -foreign work, the load before them
 * notwithstanding. */
#include "tvr.h"

static tvrDriverIdT f_driver;
static tvrProcessIdT kick_process;

static void kick(void *param)
{
    (void)param;
    /* 1 ns in ticks of the resolution limit (at most 1 ns). */
    long ticks = 1;
    for (int e = tvr_GetResolutionLimit(); e < -9; e++)
        ticks *= 10;
    tvr_ScheduleDriver(f_driver, 1, ticks, TVR_INERTIAL);
}

void early_init(tvrRegionIdT region, char *param, tvrInterfaceListT *generics, tvrInterfaceListT *ports)
{
    (void)region;
    (void)param;
    (void)generics;
    (void)ports;
    if (!tvr_LoadRegion("work", "mark", NULL, tvr_GetTopRegion(), "m"))
        tvr_PrintFormatted("early: no region\n");
    tvrSignalIdT f = tvr_FindSignal("/top/f");
    if (!f) {
        tvr_PrintFormatted("early: no signal f\n");
        return;
    }
    f_driver = tvr_CreateDriver(f);
    kick_process = tvr_CreateProcess("kick", kick, NULL);
}

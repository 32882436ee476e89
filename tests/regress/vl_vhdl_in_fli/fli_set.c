/* At 2 ns the in port /top/e1/i takes the input value '0', /top/e1/j the
 * value '1' and /top/e1/w the value "1100". The process runs once when the
 * simulation starts and asks then to be woken at 2 ns. */
#include "tvr.h"

static tvrProcessIdT setter;
static long ns;   /* ticks of the kernel's resolution in 1 ns */

static void set_ports(void *p)
{
    (void)p;
    if (tvr_Now() == 0) {
        tvr_ScheduleWakeup(setter, 2 * ns);
        return;
    }
    if (tvr_Now() != 2 * ns)
        return;
    /* std_logic '0' is position 2; vector values are bytes, left to right. */
    tvr_SetInputValue(tvr_FindSignal("/top/e1/i"), 2);
    tvr_SetSignalValue(tvr_FindSignal("/top/e1/j"), 1);
    static char w[4] = {3, 3, 2, 2};
    tvr_SetSignalValue(tvr_FindSignal("/top/e1/w"), (long)w);
}

void set_init(tvrRegionIdT region, char *param, tvrInterfaceListT *generics, tvrInterfaceListT *ports)
{
    (void)region;
    (void)param;
    (void)generics;
    (void)ports;
    /* The resolution limit is a power of ten of seconds. */
    ns = 1;
    for (int e = tvr_GetResolutionLimit(); e < -9; e++)
        ns *= 10;
    setter = tvr_CreateProcess("set_ports", set_ports, NULL);
}

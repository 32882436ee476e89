/* The foreign probe of vl_port_modes: it reads the modes, driving values
 * and values of mid's ports, which a Verilog module's inputs read, at
 * 1 ns (mid drives "Z1" and '0') and at 5 ns (mid drives "1Z").
 * Built against tvr.h alone. */
#include <stdio.h>

#include "tvr.h"

/* Resolution ticks (femtoseconds) of a nanosecond. */
#define NS 1000000L

static tvrProcessIdT self;
static int step;

/* A std_logic value by its position. */
static char logic(long v) { return v >= 0 && v < 9 ? "UX01ZWLH-"[v] : '?'; }

static void show(tvrSignalIdT s, const char *name)
{
    tvr_PrintFormatted(" %s mode %d driving %c value %c;", name, tvr_GetSignalMode(s), logic(tvr_GetDrivingValue(s)),
                       logic(tvr_GetSignalValue(s)));
}

static void run(void *param)
{
    (void)param;
    if (step++ == 0) {
        tvr_ScheduleWakeup(self, 1 * NS);
        return;
    }
    tvrSignalIdT p = tvr_FindSignal("/vl_port_modes_fli/d/u/p");
    tvrSignalIdT q = tvr_FindSignal("/vl_port_modes_fli/d/u/q");
    tvrSignalIdT bits[2];
    tvr_GetSignalSubelements(p, bits);
    tvr_PrintFormatted("at %d ns: p mode %d;", tvr_Now() / (int)NS, tvr_GetSignalMode(p));
    show(bits[0], "p(1)");
    show(bits[1], "p(0)");
    show(q, "q");
    tvr_PrintFormatted("\n");
    if (step == 2)
        tvr_ScheduleWakeup(self, 4 * NS);
}

void probe_init(tvrRegionIdT region, char *param, tvrInterfaceListT *generics, tvrInterfaceListT *ports)
{
    (void)region;
    (void)param;
    (void)generics;
    (void)ports;
    self = tvr_CreateProcess("watch", run, NULL);
}

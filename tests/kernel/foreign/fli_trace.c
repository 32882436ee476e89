/* A foreign architecture for the call trace: it watches the counter's
 * count from a process of its own, drives a signal it makes, prints what
 * it sees (a text with a quote, a backslash and a control byte among
 * them), and registers a restart and a load-done callback. Its replay,
 * made from the trace, must print the same. With the parameter "unknown"
 * it also hands the trace a handle got while the trace was suspended and
 * looks up a name the trace never gave. With "control" it starts the
 * trace itself, skips names, and ends the trace from its process. */
#include <string.h>

#include "tvr.h"

static tvrSignalIdT count, mirror;
static tvrDriverIdT driver;
static tvrProcessIdT watcher;
static int control;

static void watch(void *param)
{
    (void)param;
    long value = tvr_GetSignalValue(count);
    tvr_PrintFormatted("watch count=%ld at %d delta %d\n", value, tvr_Now(), tvr_Delta());
    tvr_ScheduleDriver(driver, value * 2, 1, TVR_INERTIAL);
    if (value == 2)
        tvr_PrintMessage("quote \" backslash \\ tab\t end\n");
    if (control && value == 2)
        tvr_TraceOff();
}

static void restarted(void *param) { tvr_PrintFormatted("restart %s\n", (char *)param); }
static void loaded(void *param) { tvr_PrintFormatted("load done %s\n", (char *)param); }

void trace_init(tvrRegionIdT region, char *param, tvrInterfaceListT *generics, tvrInterfaceListT *ports)
{
    (void)generics, (void)ports;
    tvr_PrintFormatted("init in %s\n", tvr_GetRegionName(region));
    if (param && strcmp(param, "control") == 0) {
        /* A second start while on changes nothing. */
        int level = tvr_TraceOn(1, "own");
        tvr_PrintFormatted("trace on %d again %d level %d\n", level, tvr_TraceOn(3, NULL), tvr_GetTraceLevel());
        tvr_TraceSkipID(5);
        control = 1;
    }
    count = tvr_FindSignal("/counter/count");
    mirror = tvr_CreateSignal("mirror", region, tvr_GetSignalType(count));
    /* The same type again: the trace names it once. */
    tvr_GetSignalType(mirror);
    if (param && strcmp(param, "unknown") == 0) {
        tvr_TraceSuspend();
        tvrSignalIdT hidden = tvr_FindSignal("/counter/clk");
        tvr_TraceActivate();
        tvr_PrintFormatted("hidden %s\n", tvr_GetSignalName(hidden));
        tvr_PrintFormatted("lookup %p\n", tvr_lkup("trace_999"));
    }
    driver = tvr_CreateDriver(mirror);
    watcher = tvr_CreateProcess("watcher", watch, NULL);
    tvr_Sensitize(watcher, count, TVR_EVENT);
    tvr_AddRestartCB(restarted, "r");
    tvr_AddLoadDoneCB(loaded, "l");
}

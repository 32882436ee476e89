/* A cosimulation host that runs the kernel in steps: it starts the kernel
 * with the words it is given, parses more options, elaborates the counter
 * itself, runs it to 100 ns through tvr_Run and tvr_RunUntil, a step, a run
 * after it and a run without an end (stopped by a condition) with the time,
 * delta and next event printed after each step, and shuts the kernel down. */
#include <stdio.h>
#include <string.h>

#include "tvr.h"

int tvr_main(int argc, char **argv);

static void show(const char *what, int status)
{
    tvrTime64T next;
    int pending = tvr_GetNextEventTime(&next);
    tvr_PrintFormatted("host %s status=%d now=%d delta=%d next=%d:%u\n", what, status, tvr_Now(), tvr_Delta(),
                       pending, next.lo);
}

int main(int argc, char **argv)
{
    char *words[16];
    int n = 0;
    words[n++] = "tarok";
    for (int i = 1; i < argc && n < 15; i++)
        words[n++] = argv[i];
    words[n] = NULL;
    /* The options parsed by the host before the kernel starts (the parse
     * may rewrite the vector: a copy), and refused once it runs. */
    char *again[16];
    memcpy(again, words, sizeof again);
    int parsed = tvr_ParseTarokArgs(n, again);
    tvr_PrintFormatted("host tvr_main %d\n", tvr_main(n, words));
    tvr_PrintFormatted("host parse %d\n", parsed);
    memcpy(again, words, sizeof again);
    tvr_PrintFormatted("host parse again %d\n", tvr_ParseTarokArgs(n, again));
    tvr_PrintFormatted("host begin %d\n", tvr_BeginElab());
    tvr_PrintFormatted("host load %s\n", tvr_LoadRegion("work", "counter", NULL, tvr_CreateRegion(NULL, "Host"), "counter") ? "made" : "none");
    tvr_PrintFormatted("host end %d\n", tvr_EndElab());
    /* The obsolete set-up: the kernel's own resolution stands. */
    tvr_Initialize();
    tvr_PrintFormatted("host resolution limit %d\n", tvr_GetResolutionLimit());

    tvr_RunPrepare();
    tvrTime64T t = {20, 0};
    show("run 20", tvr_Run(&t));
    t.lo = 35;
    show("until 35", tvr_RunUntil(&t));
    /* Now + 10: the events up to now + 9 run, time stands at now + 10. */
    tvr_NowIndirect(&t);
    t.lo += 10;
    show("until now+10", tvr_RunUntil(&t));
    tvr_NowIndirect(&t);
    show("until now", tvr_RunUntil(&t));
    /* An earlier end runs nothing but is the run's stop time. */
    t.lo = 10;
    show("run 10", tvr_Run(&t));
    tvrTime64T stop;
    tvr_GetRunStopTime(&stop);
    tvr_PrintFormatted("host stop time %u\n", stop.lo);
    t.lo = 100;
    show("run 100", tvr_Run(&t));
    show("step", tvr_Step(0, 0));
    /* A run after the step runs to its end, not one more step. */
    t.lo = 140;
    show("run 140", tvr_Run(&t));
    /* A run without an end: the shell's condition stops it. */
    tvr_PrintFormatted("host when %d\n", tvr_Cmd("when {/host/counter/count == 16} {stop}"));
    show("run all", tvr_RunAll());
    tvr_GetRunStopTime(&stop);
    tvr_PrintFormatted("host stop time %d:%u\n", stop.hi, stop.lo);
    tvr_RunComplete();
    /* The obsolete component calls without a component. */
    tvr_PrintFormatted("host set component %p\n", (void *)tvr_SetComponent(NULL));
    tvr_PrintFormatted("host now double %lld\n", tvr_SetNowDouble(5.0));
    tvr_PrintFormatted("host eval %lld\n", tvr_EvalComponent());
    /* tvr_Quit belongs to the kernel program: a host ends with tvr_ShutDown. */
    tvr_Quit();
    tvr_PrintFormatted("host still running\n");
    tvr_ShutDown();
    printf("host done\n");
    return 0;
}

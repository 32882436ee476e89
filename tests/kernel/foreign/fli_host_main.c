/* A cosimulation host linked with libtarok.so: it starts the kernel with
 * the words it is given, elaborates the design itself (generics, two
 * loads of one name, a region of its own), walks it and shuts the kernel
 * down. Without -cosim words it tries the obsolete component load; with
 * "generics" first it loads one entity three times, each with the
 * generics it was given, and walks the values each region holds. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "tvr.h"

int tvr_main(int argc, char **argv);

static void walk(tvrRegionIdT r, int depth)
{
    for (; r; r = tvr_NextRegion(r)) {
        char *full = tvr_GetRegionFullName(r);
        tvr_PrintFormatted("host walk %*s%s kind=%d\n", depth * 2, "", full, tvr_GetRegionKind(r));
        tvr_TarokFree(full);
        walk(tvr_FirstLowerRegion(r), depth + 1);
    }
}

static void load_with(tvrRegionIdT parent, const char *name, int count, char **generics)
{
    tvr_SetGenerics(count, generics);
    tvrRegionIdT r = tvr_LoadRegion("work", "leaf", NULL, parent, (char *)name);
    tvrInterfaceListT *g = r ? tvr_GetGenericList(r) : NULL;
    tvr_PrintFormatted("host %s %s:", name, r ? "loaded" : "none");
    while (g) {
        tvrInterfaceListT *next = g->nxt;
        void *value = tvr_GetTypeKind(g->type) == TVR_TYPE_ARRAY ? g->u.generic_array_value : &g->u.generic_value;
        tvr_PrintFormatted(" %s=%s", g->name, tvr_Image(value, g->type));
        tvr_Free(g);
        g = next;
    }
    tvr_PrintFormatted("\n");
}

/* Overrides for one load, none (the defaults), and cleared by a count of
 * 0 after being set. */
static void generics_walk(void)
{
    /* On standard output at once: a shell that goes away while the host
     * waits in the elaboration ends the program there. */
    printf("host elaborating\n");
    fflush(stdout);
    tvr_PrintFormatted("host begin %d\n", tvr_BeginElab());
    tvrRegionIdT host = tvr_CreateRegion(NULL, "Host");
    char *both[] = {"tag=9", "caption=\"hosted\""};
    load_with(host, "l1", 2, both);
    load_with(host, "l2", 0, NULL);
    char *one[] = {"tag=-3"};
    tvr_SetGenerics(1, one);
    load_with(host, "l3", 0, one);
    load_with(host, "l4", 1, one);
    tvr_PrintFormatted("host end %d\n", tvr_EndElab());
    tvr_ShutDown();
}

int main(int argc, char **argv)
{
    char *words[16];
    int n = 0;
    words[n++] = "tarok";
    /* A component-style host that starts with tvr_Initialize: the kernel's
     * interpreter is made there, once, running the ini's start-up script. */
    if (argc > 1 && !strcmp(argv[1], "initialize")) {
        tvr_Initialize();
        printf("host interp %s\n", tvr_Interp() ? "made" : "none");
        tvr_Initialize();
        printf("host initialized again\n");
        return 0;
    }
    int component = argc > 1 && !strcmp(argv[1], "component");
    int overrides = argc > 1 && !strcmp(argv[1], "generics");
    for (int i = 1 + component + overrides; i < argc && n < 15; i++)
        words[n++] = argv[i];
    words[n] = NULL;
    int started = tvr_main(n, words);
    tvr_PrintFormatted("host tvr_main %d\n", started);
    if (overrides) {
        generics_walk();
        return 0;
    }
    if (component) {
        tvrComponentIdT c = tvr_LoadComponent("work", "counter", NULL, "");
        tvr_PrintFormatted("host component %s\n", c ? "loaded" : "none");
        if (c) {
            /* Runs to 20 ns; the result is the time to the next event. */
            tvr_PrintFormatted("host set component %s\n", tvr_SetComponent(c) == c ? "same" : "other");
            long long next = tvr_SetNowDouble(20.0);
            tvr_PrintFormatted("host now double next=%lld now=%d\n", next, tvr_Now());
            long long again = tvr_EvalComponent();
            tvr_PrintFormatted("host eval next=%lld now=%d\n", again, tvr_Now());
        }
        tvr_ShutDown();
        return 0;
    }
    int begin = tvr_BeginElab();
    tvr_PrintFormatted("host begin %d\n", begin);
    tvrRegionIdT host = tvr_CreateRegion(NULL, "Host");
    char *generics[] = {"nosuch=1"};
    tvr_SetGenerics(1, generics);
    tvrRegionIdT u1 = tvr_LoadRegion("work", "counter", NULL, host, "u1");
    tvr_PrintFormatted("host load u1 %s\n", u1 ? "made" : "none");
    tvrRegionIdT again = tvr_LoadRegion("work", "counter", NULL, host, "u1");
    tvr_PrintFormatted("host load u1 again %s\n", again ? "made" : "none");
    int end = tvr_EndElab();
    tvr_PrintFormatted("host end %d\n", end);
    walk(tvr_GetTopRegion(), 0);
    /* The shim beside libtarok.so has the table once the interface is in
     * use. */
    const char *shim = getenv("HOST_SHIM");
    if (shim) {
        static char text[4200];
        snprintf(text, sizeof text, "shim_init fli_shim.so; %s", shim);
        tvr_LoadForeign(text);
    }
    tvr_ShutDown();
    printf("host done\n");
    return 0;
}

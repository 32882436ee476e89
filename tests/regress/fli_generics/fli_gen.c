/* The foreign architecture of gen: it prints the generics its routine
 * receives and, from the first instance's process at time 0, walks every
 * region printing the generics that tvr_GetGenericList reads back from
 * the region's unit, which are each instance's own. Built against tvr.h
 * alone. */
#include <stdio.h>

#include "tvr.h"

static int walked;

static void print_generics(const char *what, tvrInterfaceListT *g)
{
    for (; g; g = g->nxt) {
        void *value = &g->u.generic_value;
        if (tvr_GetTypeKind(g->type) == TVR_TYPE_REAL)
            value = &g->u.generic_value_real;
        else if (tvr_GetTypeKind(g->type) == TVR_TYPE_TIME)
            value = &g->u.generic_value_time;
        else if (tvr_GetTypeKind(g->type) == TVR_TYPE_ARRAY)
            value = g->u.generic_array_value;
        tvr_PrintFormatted("%s%s = %s (kind %d)\n", what, g->name, tvr_Image(value, g->type),
                           tvr_GetTypeKind(g->type));
    }
}

static void walk(tvrRegionIdT r)
{
    for (; r; r = tvr_NextRegion(r)) {
        char *full = tvr_GetRegionFullName(r);
        tvrInterfaceListT *g = tvr_GetGenericList(r);
        tvr_PrintFormatted("walk %s kind=%d%s\n", full, tvr_GetRegionKind(r), g ? "" : " no generics");
        print_generics("  ", g);
        while (g) {
            tvrInterfaceListT *next = g->nxt;
            tvr_Free(g);
            g = next;
        }
        tvr_TarokFree(full);
        walk(tvr_FirstLowerRegion(r));
    }
}

static void first_run(void *param)
{
    (void)param;
    if (!walked) {
        walked = 1;
        walk(tvr_GetTopRegion());
    }
}

void gen_init(tvrRegionIdT region, char *param, tvrInterfaceListT *generics, tvrInterfaceListT *ports)
{
    (void)param;
    (void)ports;
    char *full = tvr_GetRegionFullName(region);
    tvr_PrintFormatted("gen_init %s\n", full);
    tvr_TarokFree(full);
    print_generics("  ", generics);
    /* A restart elaborates again: the walk is shown once a run. */
    walked = 0;
    tvr_CreateProcess("walker", first_run, NULL);
}

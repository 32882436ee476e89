/* A foreign object that walks the design it is loaded into: it prints its
 * four arguments, makes regions and processes of its own, and from its
 * first process run walks the whole hierarchy with each region's
 * processes. Built against tvr.h alone. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "tvr.h"

typedef struct {
    tvrProcessIdT self;
    int period;
    int runs;
} ticker_t;

/* Each instance of the architecture has its own processes. */
typedef struct {
    ticker_t ticker, replaced, on_event, on_active;
} instance_t;

static int walked;

static const char *text(const char *s) { return s ? s : "(null)"; }

static void print_value(tvrInterfaceListT *l);

static void walk(tvrRegionIdT r, int depth)
{
    for (; r; r = tvr_NextRegion(r)) {
        char *full = tvr_GetRegionFullName(r);
        tvr_PrintFormatted("walk %*s%s kind=%d name=%s lib=%s primary=%s secondary=%s source=%s\n", depth * 2, "",
                           text(full), tvr_GetRegionKind(r), text(tvr_GetRegionName(r)),
                           text(tvr_GetLibraryName(r)), text(tvr_GetPrimaryName(r)),
                           text(tvr_GetSecondaryName(r)), text(tvr_GetRegionSourceName(r)));
        /* The generics as the region's debug code reports them. */
        tvrInterfaceListT *g = tvr_GetGenericList(r);
        while (g) {
            tvrInterfaceListT *next = g->nxt;
            tvr_PrintFormatted("walk %*s  generic %s\n", depth * 2, "", text(g->name));
            print_value(g);
            tvr_Free(g);
            g = next;
        }
        for (tvrProcessIdT p = tvr_FirstProcess(r); p; p = tvr_NextProcess())
            tvr_PrintFormatted("walk %*s  process %s/%s\n", depth * 2, "", text(full), text(tvr_GetProcessName(p)));
        tvr_TarokFree(full);
        walk(tvr_FirstLowerRegion(r), depth + 1);
    }
}

static void tick(void *param)
{
    ticker_t *t = (ticker_t *)param;
    t->runs++;
    char *region = tvr_GetRegionFullName(tvr_GetCallingRegion());
    tvr_PrintFormatted("%s/%s at %d+%d delta %d\n", text(region), text(tvr_GetProcessName(t->self)), tvr_Now(),
                       tvr_NowUpper(), tvr_Delta());
    tvr_TarokFree(region);
    if (!walked) {
        walked = 1;
        walk(tvr_GetTopRegion(), 0);
        /* The calling region of a process is its own region. */
        char *calling = tvr_GetRegionFullName(tvr_GetCallingRegion());
        tvr_PrintFormatted("calling region %s\n", text(calling));
        tvr_TarokFree(calling);
    }
    if (t->period)
        tvr_ScheduleWakeup(t->self, t->period);
}


/* Generic values by the generic's name: the design's kinds. */
static void print_value(tvrInterfaceListT *l)
{
    if (!l->name)
        return;
    if (!strcmp(l->name, "ratio"))
        tvr_PrintFormatted("  value %.3f\n", l->u.generic_value_real);
    else if (!strcmp(l->name, "vec")) {
        const unsigned char *d = l->u.generic_array_value;
        tvr_PrintFormatted("  value %d%d%d%d\n", d[0], d[1], d[2], d[3]);
    } else if (!strcmp(l->name, "period"))
        tvr_PrintFormatted("  value %u+%d\n", l->u.generic_value_time.lo, l->u.generic_value_time.hi);
    else
        tvr_PrintFormatted("  value %d\n", l->u.generic_value);
}

static void print_list(const char *what, tvrInterfaceListT *l, instance_t *in)
{
    int n = 0;
    for (; l; l = l->nxt) {
        tvr_PrintFormatted("%s %s mode=%d type=%s\n", what, text(l->name), l->port_mode, l->type ? "set" : "none");
        if (!strcmp(what, "generic"))
            print_value(l);
        else if (!strcmp(l->name, "clk")) {
            /* One process woken by the port's events, one by every
             * transaction on it. */
            in->on_event.self = tvr_CreateProcess("on_event", tick, &in->on_event);
            tvr_Sensitize(in->on_event.self, l->u.port, TVR_EVENT);
            in->on_active.self = tvr_CreateProcess("on_active", tick, &in->on_active);
            tvr_Sensitize(in->on_active.self, l->u.port, TVR_ACTIVE);
        }
        n++;
    }
    tvr_PrintFormatted("%s count %d\n", what, n);
}

void walk_init(tvrRegionIdT region, char *param, tvrInterfaceListT *generics, tvrInterfaceListT *ports)
{
    char *full = tvr_GetRegionFullName(region);
    tvr_PrintFormatted("walk_init region=%s param=[%s] first=%d restore=%d cold=%d\n", text(full), text(param),
                       tvr_IsFirstInit(), tvr_IsRestore(), tvr_IsColdRestore());
    tvr_TarokFree(full);
    instance_t *in = tvr_Malloc(sizeof *in);
    print_list("generic", generics, in);
    print_list("port", ports, in);
    if (param && strstr(param, "keep"))
        tvr_KeepLoaded();

    /* Regions of its own: under the region, mixed case made lower; and one
     * with no parent, linked under the root after the design. */
    tvrRegionIdT mine = tvr_CreateRegion(region, "Fli_Region");
    tvr_CreateRegion(mine, "inner");
    tvrRegionIdT loose = tvr_CreateRegion(NULL, "Loose");
    char *lf = tvr_GetRegionFullName(loose);
    tvr_PrintFormatted("loose %s kind=%d lib=%s top=%s higher=%p\n", text(lf), tvr_GetRegionKind(loose),
                       text(tvr_GetLibraryName(loose)), text(tvr_GetRegionName(tvr_GetTopRegion())),
                       (void *)tvr_HigherRegion(tvr_GetTopRegion()));
    tvr_TarokFree(lf);

    in->ticker.period = 7;
    in->ticker.self = tvr_CreateProcess("ticker", tick, &in->ticker);
    in->replaced.self = tvr_CreateProcessWithPriority("replaced", tick, &in->replaced, 1);
    /* The second wake-up replaces the first. */
    tvr_ScheduleWakeup(in->replaced.self, 5);
    tvr_ScheduleWakeup(in->replaced.self, 3);
    tvr_CreateProcess("ticker", tick, &in->ticker);
}

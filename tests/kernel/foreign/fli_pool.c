/* A foreign architecture (the fwalk design's "walk_init fli_walk.so") whose
 * state lives in the foreign pool: a record from tvr_Malloc holding a
 * counter, its text, the process and a region with no parent, whose design
 * unit the interface made in the pool. The save callback writes only the
 * record's address; the restore reads it back and finds the record as it
 * was at the checkpoint. Each time it runs, the routine reads the generic
 * and port lists it is given (on a restore, the lists recorded at the
 * first elaboration). */
#include <stdio.h>
#include <string.h>

#include "tvr.h"

typedef struct {
    long count;
    char text[16];
    tvrProcessIdT self;
    tvrRegionIdT loose;
} record_t;

static record_t *rec;

static void tick(void *param)
{
    record_t *r = (record_t *)param;
    r->count++;
    snprintf(r->text, sizeof r->text, "n%ld", r->count);
    tvr_PrintFormatted("tick %s at %d\n", r->text, tvr_Now());
    tvr_ScheduleWakeup(r->self, 10);
}

static void save(void *param)
{
    (void)param;
    tvr_PrintFormatted("save %s\n", rec->text);
    tvr_SaveLong((long)rec);
}

static void restore(void *param)
{
    (void)param;
    rec = (record_t *)tvr_RestoreLong();
    char *path = tvr_GetRegionFullName(rec->loose);
    tvr_PrintFormatted("restore count %ld text %s region %s lib %s\n", rec->count, rec->text, path,
                       tvr_GetLibraryName(rec->loose));
    tvr_TarokFree(path);
    tvr_RestoreProcess(rec->self, "ticker", tick, rec);
}

static void print_names(const char *what, tvrInterfaceListT *l)
{
    char line[256];
    int at = snprintf(line, sizeof line, "%s", what);
    for (; l && at < (int)sizeof line - 40; l = l->nxt) {
        at += snprintf(line + at, sizeof line - (size_t)at, " %s", l->name);
        if (!strcmp(l->name, "width"))
            at += snprintf(line + at, sizeof line - (size_t)at, "=%d", l->u.generic_value);
    }
    tvr_PrintFormatted("%s\n", line);
}

void walk_init(tvrRegionIdT region, char *param, tvrInterfaceListT *generics, tvrInterfaceListT *ports)
{
    (void)region, (void)param;
    tvr_PrintFormatted("init restore %d cold %d\n", tvr_IsRestore(), tvr_IsColdRestore());
    print_names("generics", generics);
    print_names("ports", ports);
    tvr_AddSaveCB(save, NULL);
    tvr_AddRestoreCB(restore, NULL);
    if (!tvr_IsRestore()) {
        rec = (record_t *)tvr_Malloc(sizeof *rec);
        strcpy(rec->text, "n0");
        rec->loose = tvr_CreateRegion(NULL, "pool_region");
        rec->self = tvr_CreateProcess("ticker", tick, rec);
    }
}

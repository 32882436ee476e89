/* A task that prints the region the foreign interface names as its caller
 * and, on its first call, walks the hierarchy from the top region (kinds,
 * names, full names, the unit, the processes) and looks regions up by
 * path. Built against veriuser.h and tvr.h. */
#include <stdio.h>

#include "tvr.h"
#include "veriuser.h"

static int walked;

static const char *text(const char *s) { return s ? s : "(null)"; }

static void walk(tvrRegionIdT r, int depth)
{
    for (; r; r = tvr_NextRegion(r)) {
        char *full = tvr_GetRegionFullName(r);
        tvrRegionIdT up = tvr_HigherRegion(r);
        io_printf("walk %*s%s kind=%d name=%s primary=%s source=%s up=%s\n", depth * 2, "", text(full),
                  tvr_GetRegionKind(r), text(tvr_GetRegionName(r)), text(tvr_GetPrimaryName(r)),
                  text(tvr_GetRegionSourceName(r)), up ? text(tvr_GetRegionName(up)) : "(none)");
        for (tvrProcessIdT p = tvr_FirstProcess(r); p; p = tvr_NextProcess())
            io_printf("walk %*s  process %s\n", depth * 2, "", text(tvr_GetProcessName(p)));
        tvr_TarokFree(full);
        walk(tvr_FirstLowerRegion(r), depth + 1);
    }
}

static void find(const char *path)
{
    tvrRegionIdT r = tvr_FindRegion((char *)path);
    char *full = r ? tvr_GetRegionFullName(r) : NULL;
    io_printf("find %s -> %s\n", path, r ? text(full) : "(null)");
    tvr_TarokFree(full);
}

static PLI_INT32 where_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    tvrRegionIdT r = tvr_GetCallingRegion();
    char *full = tvr_GetRegionFullName(r);
    (void)data;
    (void)reason;
    io_printf("%d calling region %s kind=%d\n", (int)tf_gettime(), text(full), tvr_GetRegionKind(r));
    tvr_TarokFree(full);
    if (!walked) {
        walked = 1;
        walk(tvr_GetTopRegion(), 0);
        find("/top/u2");
        find("top/u1");
        find("/top/u3");
        find("/top/u1/a");
        find("/top/blk");
        find("/top/u1/t");
    }
    return 0;
}

s_tfcell veriusertfs[] = {
    {usertask, 0, 0, 0, where_calltf, 0, "$where", 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

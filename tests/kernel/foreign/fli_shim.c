/* Asks the interface shim, already loaded by the kernel beside its
 * program, what table it was handed (the parameter is the shim's path). */
#include <dlfcn.h>
#include <string.h>

#include "tvr.h"

struct symbol {
    const char *name;
    void *routine;
    int group;
};

void shim_init(tvrRegionIdT region, char *param, tvrInterfaceListT *generics, tvrInterfaceListT *ports)
{
    (void)region, (void)generics, (void)ports;
    void *h = dlopen(param, RTLD_LAZY | RTLD_NOLOAD);
    if (!h) {
        tvr_PrintFormatted("shim not loaded\n");
        return;
    }
    const struct symbol *(*table)(int *) = (const struct symbol *(*)(int *))dlsym(h, "tvrpli_table");
    int count = 0;
    const struct symbol *t = table ? table(&count) : NULL;
    int bound = 0;
    for (int i = 0; t && i < count; i++)
        if (strcmp(t[i].name, "tvr_GetTopRegion") == 0)
            bound = t[i].routine == (void *)tvr_GetTopRegion;
    tvr_PrintFormatted("shim table %d pairs, first %s, last %s, tvr_GetTopRegion bound %d\n", count,
                       t ? t[0].name : "-", t && count ? t[count - 1].name : "-", bound);
    dlclose(h);
}

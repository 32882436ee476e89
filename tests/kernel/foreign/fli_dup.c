/* Built twice (DUP_NAME "a" and "b"): two libraries with one init name. */
#include "tvr.h"

void dup_init(tvrRegionIdT region, char *param, tvrInterfaceListT *generics, tvrInterfaceListT *ports)
{
    (void)region, (void)param, (void)generics, (void)ports;
    tvr_PrintFormatted("dup_init of library %s\n", DUP_NAME);
}

/* Prints what its initialisation routine gets, to compare an elaboration
 * with its elaboration again at a restore. */
#include "tvr.h"

void rest_init(tvrRegionIdT region, char *param, tvrInterfaceListT *generics, tvrInterfaceListT *ports)
{
    tvr_PrintFormatted("rest_init %s param=[%s] region=%p generics=%p ports=%p restore=%d cold=%d first=%d\n",
                       tvr_GetRegionName(region), param, (void *)region, (void *)generics, (void *)ports,
                       tvr_IsRestore(), tvr_IsColdRestore(), tvr_IsFirstInit());
}

/* The foreign holder: its initialisation loads the entity cell into its
 * own region under the name u while the design elaborates. */
#include "tvr.h"

void holder_init(tvrRegionIdT region, char *param, tvrInterfaceListT *generics, tvrInterfaceListT *ports)
{
    (void)param;
    (void)generics;
    (void)ports;
    if (!tvr_LoadRegion("work", "cell", NULL, region, "u"))
        tvr_PrintFormatted("holder: no region\n");
}

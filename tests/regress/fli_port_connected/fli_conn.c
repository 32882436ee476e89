/* When the run starts, declares the inout port u/p of the top connected. */
#include "tvr.h"

static void declare(void *p)
{
    (void)p;
    tvr_PortIsConnected(tvr_FindSignal("/fli_port_connected/u/p"));
}

void conn_init(tvrRegionIdT region, char *param, tvrInterfaceListT *generics, tvrInterfaceListT *ports)
{
    (void)region;
    (void)param;
    (void)generics;
    (void)ports;
    tvr_CreateProcess("declare", declare, NULL);
}

/* The foreign architecture of fdrv: it makes a VHDL signal of its port's
 * type, joins it to the open input a of the Verilog instance top.u1
 * through that port's handle and to the first bit of its vector input v
 * through the bit's handle, and drives it 1 at 2 ns and 0 at 5 ns. A null
 * handle and a handle that is no port give their messages. Built against
 * tvr.h and acc_user.h. */
#include <stdio.h>

#include "acc_user.h"
#include "tvr.h"

static tvrDriverIdT drv;
static int runs;

/* Resolution ticks of a nanosecond (the limit is a power of ten, -15 for
 * femtoseconds). */
static long ns_ticks(void)
{
    long t = 1;
    for (int e = tvr_GetResolutionLimit(); e < -9; e++)
        t *= 10;
    return t;
}

static void drive(void *param)
{
    (void)param;
    if (runs++ == 0) {
        long ns = ns_ticks();
        tvr_ScheduleDriver(drv, 1, 2 * ns, TVR_TRANSPORT);
        tvr_ScheduleDriver(drv, 0, 5 * ns, TVR_TRANSPORT);
    }
}

void conn_init(tvrRegionIdT region, char *param, tvrInterfaceListT *generics, tvrInterfaceListT *ports)
{
    (void)param;
    (void)generics;
    tvrSignalIdT own = tvr_FindPort(ports, "i");
    tvrSignalIdT made = tvr_CreateSignal("made", region, tvr_GetSignalType(own));
    acc_initialize();
    handle module = acc_handle_by_name("top.u1", NULL);
    handle port = acc_handle_port(module, 0);
    tvr_PrintFormatted("port %s of %s\n", port ? acc_fetch_name(port) : "(null)", acc_fetch_fullname(module));
    handle vector = acc_handle_port(module, 2);
    handle bit = acc_next_bit(vector, NULL);
    tvr_PrintFormatted("bit %s of port %s\n", bit ? acc_fetch_fullname(bit) : "(null)", acc_fetch_name(vector));
    tvr_ConnectVerilogPort(NULL, made);
    tvr_ConnectVerilogPort(module, made);
    tvr_PrintFormatted("mode before %d\n", tvr_GetSignalMode(made));
    tvr_ConnectVerilogPort(port, made);
    /* Joined to an input, the signal reads as an in port. */
    tvr_PrintFormatted("mode after %d\n", tvr_GetSignalMode(made));
    tvr_ConnectVerilogPort(bit, made);
    acc_close();
    drv = tvr_CreateDriver(made);
    tvr_ScheduleWakeup(tvr_CreateProcess("drive", drive, NULL), 0);
}

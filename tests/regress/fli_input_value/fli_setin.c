/* At 2 ns the in ports u/r and u/m of the top take the input value 9 and
 * u/q the value "10" (the process also runs once when the simulation
 * starts, and does nothing then). */
#include "tvr.h"

#define NS 1000000L

static void set_inputs(void *p)
{
    (void)p;
    if (tvr_Now() != 2 * NS)
        return;
    tvr_SetInputValue(tvr_FindSignal("/fli_input_value/u/r"), 9);
    tvr_SetInputValue(tvr_FindSignal("/fli_input_value/u/m"), 9);
    /* bit values are bytes, left to right. */
    static char q[2] = {1, 0};
    tvr_SetInputValue(tvr_FindSignal("/fli_input_value/u/q"), (long)q);
}

void setin_init(tvrRegionIdT region, char *param, tvrInterfaceListT *generics, tvrInterfaceListT *ports)
{
    (void)region;
    (void)param;
    (void)generics;
    (void)ports;
    tvr_ScheduleWakeup(tvr_CreateProcess("setter", set_inputs, NULL), 2 * NS);
}

/* A VPI client of the reset callbacks: at a restart cbStartOfReset runs
 * before the design goes and cbEndOfReset once it is elaborated again;
 * its tasks and callbacks are registered again by the new elaboration.
 * Lines begin with the time. */
#include <string.h>
#include "vpi_user.h"

static unsigned now(void)
{
    s_vpi_time t;
    t.type = vpiSimTime;
    vpi_get_time(NULL, &t);
    return t.low;
}

static PLI_INT32 said(p_cb_data d)
{
    vpi_printf("%u %s (state check: %d)\n", now(), d->user_data, (int)vpi_chk_error(NULL));
    return 0;
}

static void phase(PLI_INT32 reason, const char *tag)
{
    s_cb_data d;
    memset(&d, 0, sizeof d);
    d.reason = reason;
    d.cb_rtn = said;
    d.user_data = (PLI_BYTE8 *)tag;
    vpi_register_cb(&d);
}

static void start(void)
{
    vpi_printf("0 registering\n");
    phase(cbEndOfCompile, "end of compile");
    phase(cbStartOfReset, "start of reset");
    phase(cbEndOfReset, "end of reset");
    phase(cbEndOfSimulation, "end of simulation");
}

void (*vlog_startup_routines[])(void) = {start, NULL};

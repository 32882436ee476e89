/* A VPI client of time and phase callbacks: the end of compilation, the
 * start and end of simulation, delays, the read-write and read-only synch
 * points and the next time step, a callback removed before it runs and
 * one that removes itself while it runs. Every line begins with the
 * simulation time. */
#include <stdio.h>
#include <string.h>
#include "vpi_user.h"

static unsigned now(void)
{
    s_vpi_time t;
    t.type = vpiSimTime;
    vpi_get_time(NULL, &t);
    return t.low;
}

static vpiHandle later(PLI_INT32 reason, unsigned delay, PLI_INT32 (*routine)(p_cb_data), const char *tag)
{
    s_cb_data d;
    s_vpi_time t;
    memset(&d, 0, sizeof d);
    t.type = vpiSimTime;
    t.high = 0;
    t.low = delay;
    t.real = 0;
    d.reason = reason;
    d.cb_rtn = routine;
    d.time = &t;
    d.user_data = (PLI_BYTE8 *)tag;
    return vpi_register_cb(&d);
}

static vpiHandle doomed, self;

static PLI_INT32 said(p_cb_data d)
{
    vpi_printf("%u %s\n", now(), d->user_data);
    return 0;
}

static PLI_INT32 rosynch(p_cb_data d)
{
    vpi_printf("%u %s\n", now(), d->user_data);
    return 0;
}

static PLI_INT32 step(p_cb_data d)
{
    vpi_printf("%u %s\n", now(), d->user_data);
    later(cbReadWriteSynch, 0, said, "rwsynch");
    later(cbReadOnlySynch, 0, rosynch, "rosynch");
    later(cbNextSimTime, 0, said, "next time step");
    return 0;
}

static PLI_INT32 remover(p_cb_data d)
{
    vpi_printf("%u %s removed=%d\n", now(), d->user_data, (int)vpi_remove_cb(doomed));
    return 0;
}

static PLI_INT32 removes_itself(p_cb_data d)
{
    vpi_printf("%u %s removed=%d\n", now(), d->user_data, (int)vpi_remove_cb(self));
    return 0;
}

/* New handles after a callback removed itself while it ran are distinct:
 * the handles it left behind were freed once. */
static PLI_INT32 fresh_handles(p_cb_data d)
{
    vpiHandle a = vpi_handle_by_name("top.cnt", NULL);
    vpiHandle b = vpi_handle_by_name("top.r", NULL);
    vpiHandle c = vpi_handle_by_name("top.w", NULL);
    vpi_printf("%u %s distinct=%d\n", now(), d->user_data, a != b && b != c && a != c);
    return 0;
}

static PLI_INT32 start(p_cb_data d)
{
    vpi_printf("%u %s\n", now(), d->user_data);
    later(cbAfterDelay, 5, step, "after 5");
    later(cbAfterDelay, 6, remover, "after 6");
    doomed = later(cbAfterDelay, 7, said, "after 7 (removed)");
    self = later(cbAfterDelay, 8, removes_itself, "after 8");
    later(cbAfterDelay, 12, fresh_handles, "after 12");
    return 0;
}

static void phase(PLI_INT32 reason, PLI_INT32 (*routine)(p_cb_data), const char *tag)
{
    s_cb_data d;
    memset(&d, 0, sizeof d);
    d.reason = reason;
    d.cb_rtn = routine;
    d.user_data = (PLI_BYTE8 *)tag;
    vpi_register_cb(&d);
}

static void register_cbs(void)
{
    phase(cbEndOfCompile, said, "end of compile");
    phase(cbStartOfSimulation, start, "start of simulation");
    phase(cbEndOfSimulation, said, "end of simulation");
}

void (*vlog_startup_routines[])(void) = {register_cbs, NULL};

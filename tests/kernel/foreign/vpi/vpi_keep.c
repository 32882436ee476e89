/* A VPI client whose handles and callbacks are made at the start of the
 * simulation and used from 5 ns on: a value-change callback on a
 * register, delay callbacks whose user data are a register's handle, a
 * partly scanned iterator and the value-change callback's own handle; a
 * value written with a delay lands at 8 ns.
 * Nothing of it is kept in the client's variables; the value-change
 * callback's user data is a text of the client's. Every line begins with
 * the simulation time. */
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

static PLI_INT32 changed(p_cb_data d)
{
    vpi_printf("%u keep change %s bin=%s (%s)\n", d->time ? d->time->low : 0, vpi_get_str(vpiFullName, d->obj),
               d->value->value.str, d->user_data);
    return 0;
}

static PLI_INT32 show_handle(p_cb_data d)
{
    vpiHandle h = (vpiHandle)d->user_data;
    s_vpi_value v;
    v.format = vpiBinStrVal;
    vpi_get_value(h, &v);
    vpi_printf("%u keep handle %s size=%d bin=%s\n", now(), vpi_get_str(vpiFullName, h), (int)vpi_get(vpiSize, h),
               v.value.str);
    return 0;
}

static PLI_INT32 scan_rest(p_cb_data d)
{
    vpiHandle it = (vpiHandle)d->user_data;
    vpiHandle h;
    while ((h = vpi_scan(it)) != NULL)
        vpi_printf("%u keep scan %s\n", now(), vpi_get_str(vpiName, h));
    vpi_printf("%u keep scan done\n", now());
    return 0;
}

static PLI_INT32 remove_watch(p_cb_data d)
{
    vpi_printf("%u keep removed=%d\n", now(), (int)vpi_remove_cb((vpiHandle)d->user_data));
    return 0;
}

static vpiHandle after(unsigned delay, PLI_INT32 (*routine)(p_cb_data), void *data)
{
    s_cb_data d;
    s_vpi_time t;
    memset(&d, 0, sizeof d);
    t.type = vpiSimTime;
    t.high = 0;
    t.low = delay;
    t.real = 0;
    d.reason = cbAfterDelay;
    d.cb_rtn = routine;
    d.time = &t;
    d.user_data = (PLI_BYTE8 *)data;
    return vpi_register_cb(&d);
}

static PLI_INT32 start(p_cb_data unused)
{
    (void)unused;
    s_cb_data d;
    s_vpi_time t;
    s_vpi_value v;
    memset(&d, 0, sizeof d);
    t.type = vpiSimTime;
    v.format = vpiBinStrVal;
    d.reason = cbValueChange;
    d.cb_rtn = changed;
    d.obj = vpi_handle_by_name("top.cnt", NULL);
    d.time = &t;
    d.value = &v;
    d.user_data = "cnt watch";
    vpiHandle watch = vpi_register_cb(&d);
    vpiHandle top = vpi_handle_by_name("top", NULL);
    vpiHandle regs = vpi_iterate(vpiReg, top);
    vpiHandle first = vpi_scan(regs);
    vpi_printf("%u keep first %s\n", now(), vpi_get_str(vpiName, first));
    after(6, show_handle, vpi_handle_by_name("top.r", NULL));
    after(7, scan_rest, regs);
    after(8, remove_watch, watch);
    after(9, show_handle, vpi_handle_by_name("top.r", NULL));
    {
        /* A write that waits in the kernel until 8 ns. */
        s_vpi_value later;
        s_vpi_time when;
        later.format = vpiBinStrVal;
        later.value.str = "10101010";
        when.type = vpiSimTime;
        when.high = 0;
        when.low = 8;
        vpi_put_value(vpi_handle_by_name("top.r", NULL), &later, &when, vpiTransportDelay);
    }
    return 0;
}

static PLI_INT32 end(p_cb_data d)
{
    vpi_printf("%u keep end of simulation (%s)\n", now(), d->user_data);
    return 0;
}

/* Registered once, at the load: a restore that loads the client again
 * must not add a second end-of-simulation callback. */
static void register_start(void)
{
    s_cb_data d;
    memset(&d, 0, sizeof d);
    d.reason = cbStartOfSimulation;
    d.cb_rtn = start;
    vpi_register_cb(&d);
    d.reason = cbEndOfSimulation;
    d.cb_rtn = end;
    d.user_data = "at the load";
    vpi_register_cb(&d);
}

void (*vlog_startup_routines[])(void) = {register_start, NULL};

/* A VPI start-up routine whose calls the call trace logs with their
 * arguments: the registrations of a watch and an unwatch task, a refused
 * lookup with its recorded message, a print; the watch task registers a
 * value-change callback whose calls are traced as the callback's. */
#include "vpi_user.h"

/* A value-change callback of the watched register: the calls it makes are
 * traced between the callback's printers. */
static PLI_INT32 changed(p_cb_data cb)
{
    s_vpi_value value = {vpiIntVal, {0}};
    s_vpi_time now = {vpiSimTime, 0, 0, 0.0};
    vpi_get_value(cb->obj, &value);
    vpi_get_time(0, &now);
    vpi_printf((PLI_BYTE8 *)"%d vchange of %s to %d\n", (int)now.low, vpi_get_str(vpiName, cb->obj),
               (int)value.value.integer);
    return 0;
}

static vpiHandle watching;

static PLI_INT32 vwatch_calltf(PLI_BYTE8 *data)
{
    (void)data;
    vpiHandle call = vpi_handle(vpiSysTfCall, 0);
    vpiHandle args = vpi_iterate(vpiArgument, call);
    vpiHandle b = vpi_scan(args);
    vpi_free_object(args);
    s_vpi_time time = {vpiSimTime, 0, 0, 0.0};
    s_vpi_value value = {vpiIntVal, {0}};
    s_cb_data cb = {cbValueChange, changed, b, &time, &value, 0, 0};
    watching = vpi_register_cb(&cb);
    return 0;
}

static PLI_INT32 vunwatch_calltf(PLI_BYTE8 *data)
{
    (void)data;
    vpi_remove_cb(watching);
    vpi_printf((PLI_BYTE8 *)"unwatched\n");
    return 0;
}

static void start(void)
{
    s_vpi_systf_data task = {vpiSysTask, 0, (PLI_BYTE8 *)"$watch", vwatch_calltf, 0, 0, 0};
    s_vpi_systf_data untask = {vpiSysTask, 0, (PLI_BYTE8 *)"$unwatch", vunwatch_calltf, 0, 0, 0};
    vpi_register_systf(&task);
    vpi_register_systf(&untask);
    vpi_handle_by_name((PLI_BYTE8 *)"top.nothing", 0);
    vpi_printf((PLI_BYTE8 *)"started\n");
}

void (*vlog_startup_routines[])(void) = {start, 0};

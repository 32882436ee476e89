/* A VPI start-up routine whose calls the call trace logs with their
 * arguments and replays: the registrations of a watch and an unwatch task,
 * a refused lookup and refused routines with their recorded messages (the
 * prints of a list of arguments among them), the kernel's information, a
 * print. The watch task registers a value-change callback and writes its
 * argument at once, so that the callback runs inside the write and the
 * task's calls go on after it; the unwatch task registers a time callback.
 * Every line the client prints comes from values the calls return, so that
 * a replay that made other calls would print other lines. */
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

/* A time callback without an object: the value it reads is the task
 * argument's, found by name. */
static PLI_INT32 later(p_cb_data cb)
{
    (void)cb;
    s_vpi_value text = {vpiBinStrVal, {0}};
    vpiHandle b = vpi_handle_by_name((PLI_BYTE8 *)"top.b", 0);
    vpi_get_value(b, &text);
    vpi_printf((PLI_BYTE8 *)"later b is %s\n", text.value.str);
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
    /* The write runs the value-change callback before it returns; the
     * task's calls go on after it. */
    s_vpi_vecval bits = {1, 0};
    s_vpi_value one = {vpiVectorVal, {0}};
    one.value.vector = &bits;
    vpi_put_value(b, &one, 0, vpiNoDelay);
    vpiHandle named = vpi_handle_by_name((PLI_BYTE8 *)"top.b", 0);
    vpiHandle again = vpi_handle_by_name((PLI_BYTE8 *)"b", vpi_handle(vpiScope, call));
    vpi_printf((PLI_BYTE8 *)"watch %s same %d size %d type %d\n", vpi_get_str(vpiFullName, named),
               (int)vpi_compare_objects(again, named), (int)vpi_get(vpiSize, b), (int)vpi_get(vpiType, b));
    return 0;
}

static PLI_INT32 vunwatch_calltf(PLI_BYTE8 *data)
{
    (void)data;
    vpi_printf((PLI_BYTE8 *)"unwatched %d\n", (int)vpi_remove_cb(watching));
    s_vpi_time delay = {vpiSimTime, 0, 1, 0.0};
    s_cb_data cb = {cbAfterDelay, later, 0, &delay, 0, 0, 0};
    vpi_register_cb(&cb);
    return 0;
}

/* Prints of a list of arguments, which the replay makes again. */
static void vprint(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    vpi_vprintf(format, ap);
    va_end(ap);
}
static void mcd_vprint(PLI_UINT32 mcd, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    vpi_mcd_vprintf(mcd, format, ap);
    va_end(ap);
}

static void start(void)
{
    s_vpi_systf_data task = {vpiSysTask, 0, (PLI_BYTE8 *)"$watch", vwatch_calltf, 0, 0, 0};
    s_vpi_systf_data untask = {vpiSysTask, 0, (PLI_BYTE8 *)"$unwatch", vunwatch_calltf, 0, 0, 0};
    vpi_register_systf(&task);
    vpi_register_systf(&untask);
    vpi_handle_by_name((PLI_BYTE8 *)"top.nothing", 0);
    s_vpi_error_info error;
    if (vpi_chk_error(&error))
        vpi_printf((PLI_BYTE8 *)"refused: %s\n", error.message);
    /* A refused routine leaves its error record for the next check. */
    vpi_flush();
    if (vpi_chk_error(&error))
        vpi_printf((PLI_BYTE8 *)"flush: %s\n", error.message);
    vprint("%d more %s\n", 3, "text");
    if (vpi_chk_error(&error))
        vpi_printf((PLI_BYTE8 *)"vprintf: %s\n", error.message);
    mcd_vprint(1, "%s\n", "mcd");
    if (vpi_chk_error(&error))
        vpi_printf((PLI_BYTE8 *)"vprintf: %s\n", error.message);
    s_vpi_vlog_info info;
    vpi_printf((PLI_BYTE8 *)"started %d\n", (int)(vpi_get_vlog_info(&info) && info.argc > 0));
}

void (*vlog_startup_routines[])(void) = {start, 0};

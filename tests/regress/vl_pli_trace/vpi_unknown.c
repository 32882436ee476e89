/* A VPI client that finds a handle while the call trace is suspended and
 * uses it once the trace is active again: the trace never returned the
 * handle, so the call and the callback record that pass it are replayed
 * with NULL and an error line. */
#include "tvr.h"

static PLI_INT32 changed(p_cb_data cb)
{
    (void)cb;
    return 0;
}

static void start(void)
{
    tvr_TraceSuspend();
    vpiHandle b = vpi_handle_by_name((PLI_BYTE8 *)"top.b", 0);
    tvr_TraceActivate();
    vpi_printf((PLI_BYTE8 *)"size %d\n", (int)vpi_get(vpiSize, b));
    s_cb_data cb = {cbValueChange, changed, b, 0, 0, 0, 0};
    vpi_register_cb(&cb);
}

void (*vlog_startup_routines[])(void) = {start, 0};

/* A VPI start-up routine whose calls the call trace logs: a registration,
 * a refused lookup with its recorded message, a print. */
#include "vpi_user.h"

static PLI_INT32 vwatch_calltf(PLI_BYTE8 *data)
{
    (void)data;
    return 0;
}

static void start(void)
{
    s_vpi_systf_data task = {vpiSysTask, 0, (PLI_BYTE8 *)"$vwatch", vwatch_calltf, 0, 0, 0};
    vpi_register_systf(&task);
    vpi_handle_by_name((PLI_BYTE8 *)"top.nothing", 0);
    vpi_printf((PLI_BYTE8 *)"started\n");
}

void (*vlog_startup_routines[])(void) = {start, 0};

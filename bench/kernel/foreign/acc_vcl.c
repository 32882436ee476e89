/* Bench tasks of the access routines: $link(net) counts the reports of a
 * logic link on the net and prints the count when the simulation ends
 * ($report). */
#include <stdio.h>
#include "veriuser.h"
#include "acc_user.h"

static long reports;

static PLI_INT32 count(p_vc_record vc)
{
    (void)vc;
    reports++;
    return 0;
}

static PLI_INT32 link_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    (void)reason;
    acc_initialize();
    acc_vcl_add(acc_handle_tfarg(1), count, 0, vcl_verilog_logic);
    acc_close();
    return 0;
}

static PLI_INT32 report_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    (void)reason;
    io_printf("reports %ld\n", reports);
    return 0;
}


s_tfcell veriusertfs[] = {
    {usertask, 0, 0, 0, link_calltf, 0, "$link", 1},
    {usertask, 0, 0, 0, report_calltf, 0, "$report", 1},
    {0},
};

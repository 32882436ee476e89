/* Value-change links on a real variable and a named event: $links(r, e)
 * links both and writes r at once (2.5) and 2 ns later (-1.25); $unlink
 * removes both links. The consumer prints the time, the object, the
 * reason and, for the real, its value. */
#include <stdio.h>
#include "veriuser.h"
#include "acc_user.h"

static int now(void) { return (int)tf_gettime(); }

static PLI_INT32 changed(p_vc_record r)
{
    if (r->vc_reason == real_value_change)
        io_printf("%d link %s reason=%d value=%g\n", now(), r->user_data, r->vc_reason, r->out_value.real_value);
    else
        io_printf("%d link %s reason=%d\n", now(), r->user_data, r->vc_reason);
    return 0;
}

static void set_real(handle h, double value, int model, int delay)
{
    s_setval_value v;
    s_setval_delay d;
    v.format = accRealVal;
    v.value.real = value;
    d.model = model;
    d.time.type = accSimTime;
    d.time.low = (PLI_UINT32)delay;
    d.time.high = 0;
    acc_set_value(h, &v, &d);
}

static PLI_INT32 links_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    handle r = acc_handle_tfarg(1), e = acc_handle_tfarg(2);
    (void)data;
    (void)reason;
    io_printf("%d r type=%d full=%d e type=%d full=%d\n", now(), acc_fetch_type(r), acc_fetch_fulltype(r),
              acc_fetch_type(e), acc_fetch_fulltype(e));
    {
        /* A real variable has no range: refused, both bounds 0. */
        PLI_INT32 msb = -7, lsb = -7;
        int rc = acc_fetch_range(r, &msb, &lsb);
        io_printf("%d range of r %d [%d:%d] flag=%d\n", now(), rc, (int)msb, (int)lsb, acc_error_flag);
    }
    acc_vcl_add(r, changed, (char *)"r", vcl_verilog_logic);
    acc_vcl_add(e, changed, (char *)"e", vcl_verilog_logic);
    io_printf("%d linked flag=%d\n", now(), acc_error_flag);
    set_real(r, 2.5, accNoDelay, 0);
    set_real(r, -1.25, accInertialDelay, 2);
    return 0;
}

static PLI_INT32 unlink_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    handle r = acc_handle_tfarg(1), e = acc_handle_tfarg(2);
    (void)data;
    (void)reason;
    acc_vcl_delete(r, changed, (char *)"r", vcl_verilog_logic);
    acc_vcl_delete(e, changed, (char *)"e", vcl_verilog_logic);
    io_printf("%d unlinked flag=%d\n", now(), acc_error_flag);
    set_real(r, 7.0, accNoDelay, 0);
    return 0;
}

s_tfcell veriusertfs[] = {
    {usertask, 0, 0, 0, links_calltf, 0, "$links", 1},
    {usertask, 0, 0, 0, unlink_calltf, 0, "$unlink", 1},
    {0},
};

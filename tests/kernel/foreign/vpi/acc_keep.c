/* A user task whose access handles are made when it is called and used at
 * each later change of its first argument: a register bit kept in the
 * instance's work area, and another bit made anew at every change (so from
 * the instance's handle store as it is then); a value-change link on the
 * argument reports to a routine of the task's with a text of the task's.
 * Every line begins with the simulation time. */
#include "acc_user.h"
#include "veriuser.h"

static PLI_INT32 consumer(p_vc_record record)
{
    io_printf("%d keep link %s reason=%d\n", (int)record->vc_lowtime, record->user_data, (int)record->vc_reason);
    return 0;
}

static PLI_INT32 keep_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    (void)reason;
    acc_initialize();
    handle scope = acc_handle_parent(acc_handle_tfarg(1));
    handle bit = acc_handle_by_name("a[2]", scope);
    tf_setworkarea((PLI_BYTE8 *)bit);
    acc_vcl_add(acc_handle_tfarg(1), consumer, "on a", vcl_verilog_logic);
    tf_asynchon();
    io_printf("%d keep %s value=%s\n", (int)tf_gettime(), acc_fetch_fullname(bit), acc_fetch_value(bit, "%b", 0));
    return 0;
}

static PLI_INT32 keep_misctf(PLI_INT32 data, PLI_INT32 reason, PLI_INT32 paramvc)
{
    (void)data;
    if (reason != reason_paramvc)
        return 0;
    handle kept = (handle)tf_getworkarea();
    handle fresh = acc_handle_by_name("a[0]", acc_handle_parent(acc_handle_tfarg(1)));
    io_printf("%d keep change %d kept %s=%s", (int)tf_gettime(), (int)paramvc, acc_fetch_fullname(kept),
              acc_fetch_value(kept, "%b", 0));
    io_printf(" fresh %s=%s\n", acc_fetch_fullname(fresh), acc_fetch_value(fresh, "%b", 0));
    return 0;
}

s_tfcell veriusertfs[] = {
    {usertask, 0, 0, 0, keep_calltf, keep_misctf, "$watch", 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

/* A task that links a consumer routine to its argument's value changes and
 * one that removes the link: the call trace records the registration, both
 * calls and every change the consumer sees, and its replay prints the same. */
#include "acc_user.h"
#include "veriuser.h"

static PLI_INT32 changed(p_vc_record record)
{
    io_printf("%d change of %s to %d\n", (int)record->vc_lowtime, record->user_data,
              (int)record->out_value.logic_value);
    return 0;
}

static PLI_INT32 watch_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    (void)reason;
    io_printf("%d watching %d argument of value %d\n", (int)tf_gettime(), (int)tf_nump(), (int)acc_fetch_tfarg_int(1));
    acc_vcl_add(acc_handle_tfarg(1), changed, (PLI_BYTE8 *)"b", vcl_verilog_logic);
    return 0;
}

static PLI_INT32 unwatch_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    (void)reason;
    acc_vcl_delete(acc_handle_tfarg(1), changed, (PLI_BYTE8 *)"b", vcl_verilog_logic);
    io_printf("unwatched\n");
    return 0;
}

void init_usertfs(void)
{
    static s_tfcell cells[] = {
        {usertask, 0, 0, 0, watch_calltf, 0, "$watch", 0, 0, 0, 0, 0, 0, 0, 0},
        {usertask, 0, 0, 0, unwatch_calltf, 0, "$unwatch", 0, 0, 0, 0, 0, 0, 0, 0},
    };
    tvr_RegisterUserTF(&cells[0]);
    tvr_RegisterUserTF(&cells[1]);
}

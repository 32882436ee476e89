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

/* The names, values and delays the access routines give for the
 * argument, its module and the module's gate, one delay change, and the
 * variadic and collecting routines. */
static void inspect(handle arg)
{
    handle top = acc_handle_parent(arg);
    handle gate = acc_next_primitive(top, 0);
    double rise = 0, fall = 0;
    PLI_INT32 count = 0, msb = 0, lsb = 0;
    io_printf("** %s in %s type %d size %d value %s\n", acc_fetch_name(arg), acc_fetch_fullname(top),
              (int)acc_fetch_type(arg), (int)acc_fetch_size(arg), acc_fetch_value(arg, (PLI_BYTE8 *)"%b", 0));
    acc_fetch_range(arg, &msb, &lsb);
    acc_fetch_delays(gate, &rise, &fall);
    acc_replace_delays(gate, rise + 1.0, fall + 1.0);
    acc_fetch_delays(gate, &rise, &fall);
    io_printf("** %s delays %g %g range %d %d\n", acc_fetch_defname(gate), rise, fall, (int)msb, (int)lsb);
    handle *nets = acc_collect(acc_next_net, top, &count);
    io_printf("** %d nets, %d collected, first %s, scope %s\n", (int)acc_count(acc_next_net, top), (int)count,
              nets ? acc_fetch_name(nets[0]) : "none", acc_set_scope(top));
    acc_free(nets);
    io_printf("** versions %d, dump file %s\n", acc_version()[0] != 0 && acc_product_version()[0] != 0,
              tf_dumpfilename());
    io_printf("** path %d check %d\n", acc_handle_modpath(top, (PLI_BYTE8 *)"bw", (PLI_BYTE8 *)"w") != 0,
              acc_handle_tchk(top, accSetup, (PLI_BYTE8 *)"bw", accPosedge, (PLI_BYTE8 *)"w", accNoedge) != 0);
    s_setval_value value = {accIntVal, {0}};
    s_setval_delay delay = {{accTime, 0, 0, 0.0}, accNoDelay};
    value.value.integer = 0;
    acc_set_value(arg, &value, &delay);
}

static PLI_INT32 watch_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    (void)reason;
    PLI_INT32 high = 0;
    double real = 0;
    PLI_INT32 low = tf_getlongp(&high, 1);
    tf_long_to_real(low, high, &real);
    io_printf("%d watching %d argument of value %d (%g)\n", (int)tf_gettime(), (int)tf_nump(),
              (int)acc_fetch_tfarg_int(1), real);
    inspect(acc_handle_tfarg(1));
    acc_vcl_add(acc_handle_tfarg(1), changed, (PLI_BYTE8 *)"b", vcl_verilog_logic);
    return 0;
}

/* The "i" forms on the instance tf_getinstance gave: the replay passes
 * the instance its own run named the same way. */
static void on_instance(void)
{
    PLI_BYTE8 *inst = tf_getinstance();
    double scaled = 0;
    tf_scale_realdelay(inst, 2.0, &scaled);
    io_printf("** instance: %d argument, value %d (%d), at %d in %s, scaled %g\n", (int)tf_inump(inst),
              (int)tf_igetp(1, inst), (int)acc_fetch_itfarg_int(1, (handle)inst), (int)tf_igettime(inst),
              tf_ispname(inst), scaled);
}

static PLI_INT32 unwatch_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    (void)reason;
    on_instance();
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

// $countdrivers over a net's drivers and the VHDL signals that drive it.
#include "kernel/verilog/systf_drivers.h"

#include <cstdio>

#include "kernel/verilog/systf_args.h"
#include "kernel/verilog/systf_table.h"
#include "kernel/verilog/vl_net.h"
#include "shared/base/messages.h"

// NOT-BUILT until the PLI layer binds its handles.
static vl_net_rec *arg_net_not_built(int)
{
    rt_report(SEV_FATAL, "acc_handle_tfarg: routine not built");
    return nullptr;
}
systf_driver_hooks_t systf_driver_hooks = {arg_net_not_built};

int countdrivers_checktf(int, int, int)
{
    int n = systf_args.arg_count();
    if (n < 1 || n > 6)
        return systf_arg_error("has incorrect number of arguments");
    if (systf_args.arg_node_type(1) != TF_NETSCALAR_NODE)
        return systf_arg_error("argument 1 must be a scalar net");
    for (int i = 2; i <= n; i++) {
        int type = systf_args.arg_type(i);
        if (type != TF_READWRITE && type != TF_NULLPARAM) {
            char text[64];
            snprintf(text, sizeof text, "argument %d must be a writable integer", i);
            return systf_arg_error(text);
        }
    }
    return 0;
}

struct driver_counts {
    int32_t drivers, zero, one, x;
    unsigned top;        // the highest strength seen
    int32_t at_top;      // sources with it
};

// One source's value byte: high impedance is no source; its strength is
// the high field, for x the larger of both.
static void count(driver_counts *c, vl_strength b)
{
    unsigned v = b & 3u, low = (b >> 2) & 7u, high = (b >> 5) & 7u;
    unsigned s = v == VL_VX && low > high ? low : high;
    if (s == 0 || v == VL_VZ)
        return;
    c->drivers++;
    if (v == VL_V0)
        c->zero++;
    else if (v == VL_V1)
        c->one++;
    else
        c->x++;
    if (s > c->top) {
        c->top = s;
        c->at_top = 1;
    } else if (s == c->top) {
        c->at_top++;
    }
}

int systf_countdrivers(int data, int reason, int argument)
{
    if (reason == REASON_CHECKTF)
        return countdrivers_checktf(data, reason, argument);
    if (reason != REASON_CALLTF)
        return 0;
    vl_net_rec *net = systf_driver_hooks.arg_net(1);
    driver_counts c = {0, 0, 0, 0, 0, 0};
    int forced = 0;
    if (net) {
        vl_net_ext *e = net->ext;
        forced = e && e->force;
        for (vl_driver_rec *d = net->drivers; d; d = d->next)
            count(&c, d->current);
        if (e)
            for (vl_vhdl_link *d = e->vhdl_drivers; d; d = d->next)
                count(&c, vl_vhdl_to_strength(d->kind, vl_net_hooks.vhdl_signal_value(d->signal)));
    }
    int32_t outputs[5] = {forced, c.drivers, c.zero, c.one, c.x};
    int n = systf_args.arg_count();
    for (int i = n; i >= 2; i--)
        if (systf_args.arg_type(i) == TF_READWRITE)
            systf_args.put_int(i, outputs[i - 2]);
    systf_args.put_int(0, c.at_top > 1 ? 1 : 0);
    return 0;
}

// The built-in tasks' use of the acc routines: the net behind a task
// argument and its sources ($countdrivers).
#include "kernel/foreign/acc_systf.h"

#include "kernel/foreign/acc_handles.h"
#include "kernel/foreign/include/acc_user.h"
#include "kernel/load/hier/hier.h"
#include "kernel/verilog/systf_drivers.h"
#include "kernel/verilog/vl_net.h"
#include "kernel/verilog/vl_net_object.h"

static vl_net_rec *arg_net(int n)
{
    handle h = acc_handle_tfarg(n);
    if (!h || acc_fetch_type(h) != accNet)
        return nullptr;
    uint32_t count = 0;
    vl_net_slot *slots = acc_net_elements((hier_rec *)h, &count);
    return slots && count == 1 ? slots[0].net : nullptr;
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

// The net's drivers and the VHDL signals that drive it.
static int count_drivers(int n, int32_t out[5])
{
    vl_net_rec *net = arg_net(n);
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
    out[0] = forced;
    out[1] = c.drivers;
    out[2] = c.zero;
    out[3] = c.one;
    out[4] = c.x;
    return c.at_top > 1 ? 1 : 0;
}

void acc_systf_bind(void) { systf_driver_hooks.count = count_drivers; }

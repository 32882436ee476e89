// The built-in tasks' use of the acc routines: the net behind a task
// argument ($countdrivers).
#include "kernel/foreign/acc_systf.h"

#include "kernel/foreign/acc_handles.h"
#include "kernel/foreign/include/acc_user.h"
#include "kernel/load/hier/hier.h"
#include "kernel/verilog/systf_drivers.h"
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

void acc_systf_bind(void) { systf_driver_hooks.arg_net = arg_net; }

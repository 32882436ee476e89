// $countdrivers: whether a scalar net is forced, how many sources drive
// it and with which values, and whether more than one has the strongest
// strength. The net of the argument is found by the PLI layer (its acc
// handle), which binds systf_driver_hooks (failing visibly until then).
#pragma once

struct vl_net_rec;

struct systf_driver_hooks_t {
    // The scalar net argument n stands for; null when it is not one.
    vl_net_rec *(*arg_net)(int n);
};
extern systf_driver_hooks_t systf_driver_hooks;

int countdrivers_checktf(int data, int reason, int argument);
int systf_countdrivers(int data, int reason, int argument);

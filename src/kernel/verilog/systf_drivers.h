// $countdrivers: whether a scalar net is forced, how many sources drive
// it and with which values, and whether more than one has the strongest
// strength. The net of the argument is found by the PLI layer (its acc
// handle), which binds systf_driver_hooks (failing visibly until then).
#pragma once
#include <cstdint>

struct systf_driver_hooks_t {
    // The sources of the scalar net argument n: out gets is forced, the
    // number of drivers, those driving 0, 1 and x; the result is 1 when
    // more than one source has the strongest strength, else 0.
    int (*count)(int n, int32_t out[5]);
};
extern systf_driver_hooks_t systf_driver_hooks;

int countdrivers_checktf(int data, int reason, int argument);
int systf_countdrivers(int data, int reason, int argument);

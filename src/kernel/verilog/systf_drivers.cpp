// $countdrivers: its argument checks and the writing of its outputs.
#include "kernel/verilog/systf_drivers.h"

#include <cstdio>

#include "kernel/verilog/systf_args.h"
#include "kernel/verilog/systf_table.h"
#include "shared/base/messages.h"

// NOT-BUILT until the PLI layer binds its handles.
static int count_not_built(int, int32_t *)
{
    rt_report(SEV_FATAL, "acc_handle_tfarg: routine not built");
    return 0;
}
systf_driver_hooks_t systf_driver_hooks = {count_not_built};

// The net comes first and at most five outputs follow, which keeps the index outputs[i - 2] in
// systf_countdrivers within its five entries: argument 6 takes outputs[4].
int countdrivers_checktf(int, int, int)
{
    int n = systf_args.arg_count();
    if (n < 1 || n > 6)
        return systf_arg_error("has incorrect number of arguments");
    if (systf_args.arg_node_type(1) != TF_NETSCALAR_NODE)
        return systf_arg_error("argument 1 must be a scalar net");
    for (int i = 2; i <= n; i++) {
        int type = systf_args.arg_type(i);
        // An omitted argument passes here as TF_NULLPARAM, and the call then leaves it unwritten.
        if (type != TF_READWRITE && type != TF_NULLPARAM) {
            char text[64];
            snprintf(text, sizeof text, "argument %d must be a writable integer", i);
            return systf_arg_error(text);
        }
    }
    return 0;
}

int systf_countdrivers(int data, int reason, int argument)
{
    if (reason == REASON_CHECKTF)
        return countdrivers_checktf(data, reason, argument);
    if (reason != REASON_CALLTF)
        return 0;
    int32_t outputs[5] = {0, 0, 0, 0, 0};
    int result = systf_driver_hooks.count(1, outputs);
    int n = systf_args.arg_count();
    // Argument i takes outputs[i - 2], so argument 2 gets the forced flag and argument 3 the
    // number of drivers. Counting down from n writes the lower-numbered arguments last.
    for (int i = n; i >= 2; i--)
        if (systf_args.arg_type(i) == TF_READWRITE)
            systf_args.put_int(i, outputs[i - 2]);
    systf_args.put_int(0, result);
    return 0;
}

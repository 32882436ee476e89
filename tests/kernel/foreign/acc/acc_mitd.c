/* A port delay in front of an interconnect delay that ends inside the
 * port's module: $mitd, at time 1, gives top.u1's port i a delay of 5. */
#include "veriuser.h"
#include "acc_user.h"

static PLI_INT32 mitd_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    handle u1, i;
    double r = -1, f = -1, z = -1;
    (void)data;
    (void)reason;
    acc_initialize();
    u1 = acc_handle_by_name((char *)"top.u1", 0);
    i = acc_next_port(u1, 0);
    acc_replace_delays(i, 5.0, 5.0, 5.0);
    acc_fetch_delays(i, &r, &f, &z);
    io_printf("%d u1 port i delays %g %g %g\n", (int)tf_gettime(), r, f, z);
    acc_close();
    return 0;
}

s_tfcell veriusertfs[] = {
    {usertask, 0, 0, 0, mitd_calltf, 0, "$mitd", 1},
    {0},
};

/* Ports through the access routines: $ports, at time 1, shows the size,
 * range, type and direction of each port of top.u1 and of its bits, then
 * gives the enable port a delay of 4. Every line begins with the time. */
#include "veriuser.h"
#include "acc_user.h"

static int now(void) { return (int)tf_gettime(); }

static PLI_INT32 ports_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    handle u1, p = 0, bit, en = 0;
    int n = 0;
    (void)data;
    (void)reason;
    acc_initialize();
    u1 = acc_handle_by_name((char *)"top.u1", 0);
    while ((p = acc_next_port(u1, p)) != 0) {
        int msb = -1, lsb = -1;
        int size = acc_fetch_size(p);
        int sflag = acc_error_flag;
        int rc = acc_fetch_range(p, &msb, &lsb);
        io_printf("%d port %d %s size %d flag %d range %d [%d:%d] type %d full %d dir %d\n", now(), n,
                  acc_fetch_name(p), size, sflag, rc, msb, lsb, acc_fetch_type(p), acc_fetch_fulltype(p),
                  acc_fetch_direction(p));
        bit = 0;
        while ((bit = acc_next_bit(p, bit)) != 0 && bit != p)
            io_printf("%d  bit %s size %d type %d\n", now(), acc_fetch_name(bit), acc_fetch_size(bit),
                      acc_fetch_type(bit));
        if (n == 1)
            en = p;
        n++;
    }
    acc_replace_delays(en, 4.0, 4.0, 4.0);
    {
        double r = -1, f = -1, z = -1;
        int ok = acc_fetch_delays(en, &r, &f, &z);
        io_printf("%d en delays ok=%d %g %g %g\n", now(), ok, r, f, z);
    }
    acc_close();
    return 0;
}

s_tfcell veriusertfs[] = {
    {usertask, 0, 0, 0, ports_calltf, 0, "$ports", 1},
    {0},
};

/* Ports through the access routines: $ports, at time 1, shows the size,
 * range, type and direction of each port of top.u1 and of its bits, the
 * connections of ports and terminals tied to constants and to a gate, then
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
    /* Connections of the tied ports (5 kb, 6 kt, 7 kg) and of the buffer
     * yk's input terminal. */
    {
        handle kb = acc_handle_port(u1, 5), kt = acc_handle_port(u1, 6), kg = acc_handle_port(u1, 7);
        handle c, g = 0, top = acc_handle_by_name((char *)"top", 0);
        bit = 0;
        while ((bit = acc_next_bit(kb, bit)) != 0) {
            /* The port bit is made once per element: the net bit inside
             * leads back to the same handle. */
            handle inside = acc_handle_loconn(bit);
            io_printf("%d  %s inside %s leads back: %d\n", now(), acc_fetch_name(bit), acc_fetch_fullname(inside),
                      acc_next_port(inside, 0) == bit);
            c = acc_handle_hiconn(bit);
            io_printf("%d  hiconn %s: %s type %d full %d value %s\n", now(), acc_fetch_name(bit),
                      c ? acc_fetch_name(c) : "null", acc_fetch_type(c), acc_fetch_fulltype(c),
                      c ? acc_fetch_value(c, (char *)"%b", 0) : "-");
        }
        c = acc_handle_hiconn(kt);
        io_printf("%d  hiconn kt: %s type %d value %s size %d\n", now(), acc_fetch_name(c), acc_fetch_type(c),
                  acc_fetch_value(c, (char *)"%b", 0), acc_fetch_size(c));
        io_printf("%d  hiconn kt again is the same constant: %d\n", now(), acc_handle_hiconn(kt) == c);
        c = acc_handle_loconn(kt);
        io_printf("%d  loconn kt: %s type %d\n", now(), acc_fetch_name(c), acc_fetch_type(c));
        c = acc_handle_hiconn(kg);
        io_printf("%d  hiconn kg: %s type %d\n", now(), c ? acc_fetch_name(c) : "null", acc_fetch_type(c));
        c = acc_handle_hiconn(acc_handle_port(u1, 0));
        io_printf("%d  hiconn d: %s type %d\n", now(), acc_fetch_fullname(c), acc_fetch_type(c));
        /* A vector port has no single connection: its bits have. */
        c = acc_handle_hiconn(acc_handle_port(u1, 3));
        io_printf("%d  hiconn of vector port b: %s flag %d\n", now(), c ? "handle" : "null", (int)acc_error_flag);
        while ((g = acc_next_primitive(top, g)) != 0) {
            handle term = acc_handle_terminal(g, 1);
            c = acc_handle_conn(term);
            io_printf("%d  %s input: %s type %d value %s\n", now(), acc_fetch_name(g), acc_fetch_name(c),
                      acc_fetch_type(c), acc_fetch_value(c, (char *)"%b", 0));
            io_printf("%d  %s terminal directions: %d %d\n", now(), acc_fetch_name(g),
                      acc_fetch_direction(acc_handle_terminal(g, 0)), acc_fetch_direction(term));
        }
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

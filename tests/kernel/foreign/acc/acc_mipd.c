/* Port delays through the access routines: $mipd, at time 1, gives the
 * ports of top.u1 and top.u2 delays and shows each port's delays as
 * acc_fetch_delays reads them back. Every line begins with the time. */
#include <stdio.h>
#include "veriuser.h"
#include "acc_user.h"

static int now(void) { return (int)tf_gettime(); }

static void show(const char *what, handle h)
{
    double r = -1, f = -1, z = -1;
    int ok = acc_fetch_delays(h, &r, &f, &z);
    io_printf("%d %s ok=%d delays %g %g %g flag=%d\n", now(), what, ok, r, f, z, acc_error_flag);
}

/* The port of a module by its position (0 the first). */
static handle port_at(handle module, int n)
{
    handle p = 0;
    while ((p = acc_next_port(module, p)) != 0 && n-- > 0)
        ;
    return p;
}

static PLI_INT32 mipd_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    handle u1, u2, a, b, c, yd, i, bit, path, gate = 0, net;
    (void)data;
    (void)reason;
    acc_initialize();
    u1 = acc_handle_by_name((char *)"top.u1", 0);
    u2 = acc_handle_by_name((char *)"top.u2", 0);
    a = port_at(u1, 0);
    b = port_at(u1, 1);
    c = port_at(u1, 2);
    yd = port_at(u1, 6);
    i = port_at(u2, 0);

    /* The port of an instance inside u1 first: u1's own port delay on a
     * then stands before it. */
    acc_replace_delays(port_at(acc_handle_by_name((char *)"top.u1.l1", 0), 0), 2.0, 2.0, 2.0);
    show("u1.l1 port i replaced 2", port_at(acc_handle_by_name((char *)"top.u1.l1", 0), 0));

    /* A scalar port: replaced under each rule of accMapToMipd, appended. */
    show("a before", a);
    acc_replace_delays(a, 2.0, 3.0, 4.0);
    show("a replaced 2 3 4", a);
    acc_configure(accMapToMipd, (char *)"max");
    acc_replace_delays(a, 5.0, 1.0, 1.0);
    show("a max 5 1 1", a);
    acc_configure(accMapToMipd, (char *)"min");
    acc_replace_delays(a, 1.0, 1.0, 9.0);
    show("a min 1 1 9", a);
    acc_configure(accMapToMipd, (char *)"latest");
    acc_replace_delays(a, 3.0, 2.0, 1.0);
    show("a latest 3 2 1", a);
    acc_append_delays(a, 1.0, 1.0, 1.0);
    show("a appended 1 1 1", a);

    /* A vector port: zeros make no port delay; its bits one by one. */
    acc_replace_delays(b, 0.0, 0.0, 0.0);
    show("b zeros", b);
    bit = acc_next_bit(b, 0);   /* b[1]: nothing inside reads it */
    acc_replace_delays(bit, 6.0, 6.0, 6.0);
    show("b[1] replaced 6", bit);
    show("b", b);
    bit = acc_next_bit(b, bit); /* b[0]: the buffer yb reads it */
    acc_replace_delays(bit, 1.0, 1.0, 1.0);
    show("b[0] replaced 1", bit);
    show("b", b);

    /* Two delays and a turn-off from accToHiZDelay. */
    acc_configure(accToHiZDelay, (char *)"max");
    acc_replace_delays(c, 4.0, 6.0);
    show("c max of 4 6", c);
    acc_configure(accToHiZDelay, (char *)"from_user");

    /* The inter-module path from u1's output yd to u2's input i. */
    path = acc_handle_path(yd, i);
    io_printf("%d path type=%d full=%d\n", now(), acc_fetch_type(path), acc_fetch_fulltype(path));
    acc_replace_delays(path, 2.0, 2.0, 2.0);
    show("path replaced 2", path);
    show("u2 port i", i);

    /* A gate made without a delay takes one. */
    while ((gate = acc_next_primitive(acc_handle_by_name((char *)"top", 0), gate)) != 0)
        if (acc_fetch_fulltype(gate) == accNotGate)
            break;
    acc_replace_delays(gate, 2.0, 2.0);
    show("not gate replaced 2 2", gate);
    /* A gate is found by its name in its module and by its full path. */
    io_printf("%d gate by name %s %s\n", now(),
              acc_compare_handles(acc_handle_by_name((char *)"g1", acc_handle_by_name((char *)"top", 0)), gate) ? "same" : "other",
              acc_compare_handles(acc_handle_by_name((char *)"top.g1", 0), gate) ? "same" : "other");

    /* Refusals: a net, and a null handle (silent). */
    net = acc_handle_by_name((char *)"top.a", 0);
    show("net", net);
    show("null", 0);
    acc_close();
    return 0;
}

s_tfcell veriusertfs[] = {
    {usertask, 0, 0, 0, mipd_calltf, 0, "$mipd", 1},
    {0},
};

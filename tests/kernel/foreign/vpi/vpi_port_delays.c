/* A VPI client of the input delays of ports on the vl_vpi_udp design: at
 * the start of simulation the delays of a scalar port and of a vector
 * port's bit before they have any (zeros), the refusals and warnings of
 * vpi_get_delays; then the access routines give the ports delays
 * (acc_replace_delays) and vpi_get_delays reads them in both time types. */
#include <stdio.h>
#include <string.h>
#include "acc_user.h"
#include "vpi_user.h"

static void delays(const char *what, vpiHandle h, int count, int type)
{
    s_vpi_delay d;
    s_vpi_time t[3];
    s_vpi_error_info e;
    int i, level;
    memset(&d, 0, sizeof d);
    memset(t, 0, sizeof t);
    for (i = 0; i < 3; i++)
        t[i].real = -1;
    d.da = t;
    d.no_of_delays = count;
    d.time_type = type;
    vpi_get_delays(h, &d);
    level = vpi_chk_error(&e);
    vpi_printf("0 %s %d %s:", what, count, type == vpiScaledRealTime ? "scaled" : "sim");
    for (i = 0; i < 3; i++) {
        if (type == vpiScaledRealTime)
            vpi_printf(" %g", t[i].real);
        else
            vpi_printf(" %u", (unsigned)t[i].low);
    }
    if (level)
        vpi_printf(" level=%d %s", level, e.message);
    vpi_printf("\n");
}

static PLI_INT32 walk(p_cb_data cb)
{
    vpiHandle u1 = vpi_handle_by_name("top.u1", NULL), it, a, b, b1;
    handle m, pa, pb;
    (void)cb;
    it = vpi_iterate(vpiPort, u1);
    a = vpi_scan(it);
    b = vpi_scan(it);
    vpi_free_object(it);
    it = vpi_iterate(vpiBit, b);
    b1 = vpi_scan(it);
    vpi_free_object(it);
    delays("a", a, 2, vpiSimTime);
    delays("a", a, 3, vpiSimTime);
    delays("a", a, 4, vpiSimTime);
    delays("b", b, 2, vpiSimTime);
    delays("b bit", b1, 2, vpiScaledRealTime);
    acc_initialize();
    m = acc_handle_by_name("top.u1", NULL);
    pa = acc_handle_port(m, 0);
    pb = acc_handle_port(m, 1);
    acc_replace_delays(pa, 2.0, 3.0, 4.0);
    acc_replace_delays(pb, 1.5, 2.5, 3.5);
    acc_close();
    delays("a set", a, 3, vpiScaledRealTime);
    delays("a set", a, 3, vpiSimTime);
    delays("a set", a, 2, vpiSimTime);
    delays("b bit set", b1, 3, vpiScaledRealTime);
    return 0;
}

static void start(void)
{
    s_cb_data d;
    memset(&d, 0, sizeof d);
    d.reason = cbStartOfSimulation;
    d.cb_rtn = walk;
    vpi_register_cb(&d);
}

void (*vlog_startup_routines[])(void) = {start, NULL};

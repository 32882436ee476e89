/* A VPI client of the user-defined primitives of the vl_vpi_udp design:
 * the refusals of writes to a combinational primitive, of a delayed write
 * to a sequential one and of a primitive's delays; at time 2 the flip-flop's state written at
 * once and read back with its output net (which takes it in the same time
 * step, and shows it at time 3); at time 6 the flip-flop clocked
 * again by the design (its state follows its inputs after the write). */
#include <stdio.h>
#include <string.h>
#include "vpi_user.h"

static const char *str(int property, vpiHandle h)
{
    static char kept[8][256];
    static int next;
    char *k = kept[next++ % 8];
    const char *text = h ? vpi_get_str(property, h) : NULL;
    snprintf(k, 256, "%s", text ? text : "(null)");
    return k;
}

static void error(unsigned now, const char *what)
{
    s_vpi_error_info e;
    if (vpi_chk_error(&e))
        vpi_printf("%u %s: level=%d %s\n", now, what, (int)e.level, e.message);
    else
        vpi_printf("%u %s: no error\n", now, what);
}

static void show(unsigned now, const char *name)
{
    s_vpi_value v;
    vpiHandle h = vpi_handle_by_name((PLI_BYTE8 *)name, NULL);
    v.format = vpiBinStrVal;
    v.value.str = NULL;
    vpi_get_value(h, &v);
    vpi_printf("%u %s=%s\n", now, name, v.value.str ? v.value.str : "(refused)");
}

static void put(const char *name, int scalar, int flag)
{
    s_vpi_value v;
    s_vpi_time t;
    t.type = vpiSimTime;
    t.high = 0;
    t.low = 1000;
    t.real = 0;
    v.format = vpiScalarVal;
    v.value.scalar = scalar;
    vpi_put_value(vpi_handle_by_name((PLI_BYTE8 *)name, NULL), &v, &t, flag);
}

static PLI_INT32 step(p_cb_data d)
{
    unsigned now = d->time->low / 1000;
    if (now == 0) {
        vpiHandle f = vpi_handle_by_name("top.f1", NULL), g = vpi_handle_by_name("top.g1", NULL);
        s_vpi_delay delay;
        s_vpi_time times[2];
        vpi_printf("0 %s type=%s prim=%s def=%s size=%d\n", str(vpiFullName, f), str(vpiType, f),
                   str(vpiPrimType, f), str(vpiDefName, f), (int)vpi_get(vpiSize, f));
        vpi_printf("0 %s type=%s prim=%s def=%s size=%d\n", str(vpiFullName, g), str(vpiType, g),
                   str(vpiPrimType, g), str(vpiDefName, g), (int)vpi_get(vpiSize, g));
        put("top.g1", vpi1, vpiNoDelay);
        error(0, "write of a combinational primitive");
        put("top.f1", vpi1, vpiInertialDelay);
        error(0, "delayed write of a sequential primitive");
        memset(&delay, 0, sizeof delay);
        delay.da = times;
        delay.no_of_delays = 2;
        delay.time_type = vpiSimTime;
        vpi_get_delays(f, &delay);
        error(0, "delays of a primitive");
    } else if (now == 2) {
        show(2, "top.f1");
        show(2, "top.q");
        put("top.f1", vpi1, vpiNoDelay);
        error(2, "write of a sequential primitive");
        show(2, "top.f1");
        show(2, "top.q");
    } else {
        show(now, "top.f1");
        show(now, "top.q");
    }
    return 0;
}

static void at(unsigned ns)
{
    s_cb_data d;
    s_vpi_time t;
    memset(&d, 0, sizeof d);
    t.type = vpiSimTime;
    t.high = 0;
    t.low = ns * 1000;
    t.real = 0;
    d.reason = cbAfterDelay;
    d.cb_rtn = step;
    d.time = &t;
    vpi_register_cb(&d);
}

static void start(void)
{
    at(0);
    at(2);
    at(3);
    at(6);
}

void (*vlog_startup_routines[])(void) = {start, NULL};

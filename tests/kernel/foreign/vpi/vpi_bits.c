/* A VPI client of the bits of nets ([3:0] and [0:3]) and ports on the
 * vl_vpi_walk design: each bit with its index, parent and the same bit by
 * name, the connections of ports and their bits, a net bit's value in
 * binary and strength form, a write of a net bit at once and later, a
 * later write of a register bit, a write of a whole net at once, value
 * changes of a net bit, a later write of a net bit with its delay in the
 * unit of its module, and forces of single net bits released with the
 * value read back (the other bits keep theirs). Every line begins with the
 * time in nanoseconds. */
#include <stdio.h>
#include <string.h>
#include "vpi_user.h"

static const char *keep(const char *text)
{
    static char kept[8][256];
    static int next;
    char *k = kept[next++ % 8];
    snprintf(k, 256, "%s", text ? text : "(null)");
    return k;
}

static const char *str(int property, vpiHandle h) { return keep(vpi_get_str(property, h)); }

static unsigned now(void)
{
    s_vpi_time t;
    t.type = vpiSimTime;
    vpi_get_time(NULL, &t);
    return t.low / 1000;
}

static int index_of(vpiHandle bit)
{
    s_vpi_value v;
    vpiHandle i = vpi_handle(vpiIndex, bit);
    if (!i)
        return -999;
    v.format = vpiIntVal;
    vpi_get_value(i, &v);
    return (int)v.value.integer;
}

static void bits(vpiHandle h, int port)
{
    vpiHandle it = vpi_iterate(vpiBit, h), b;
    if (!it)
        return;
    while ((b = vpi_scan(it)) != NULL) {
        vpiHandle up = vpi_handle(vpiParent, b);
        vpi_printf("0 bit %s %s size=%d index=%d parent=%s same=%d", str(vpiType, b),
                   str(port ? vpiName : vpiFullName, b), (int)vpi_get(vpiSize, b), index_of(b), str(vpiName, up),
                   (int)vpi_compare_objects(up, h));
        if (port) {
            vpi_printf(" direction=%d high=%s low=%s", (int)vpi_get(vpiDirection, b),
                       str(vpiFullName, vpi_handle(vpiHighConn, b)), str(vpiFullName, vpi_handle(vpiLowConn, b)));
        } else {
            vpiHandle again = vpi_handle_by_name(vpi_get_str(vpiFullName, b), NULL);
            vpi_printf(" by-name-same=%d", (int)vpi_compare_objects(again, b));
        }
        vpi_printf("\n");
    }
}

static void module(vpiHandle m)
{
    vpiHandle it = vpi_iterate(vpiNet, m), h;
    while (it && (h = vpi_scan(it)) != NULL)
        bits(h, 0);
    it = vpi_iterate(vpiPort, m);
    while (it && (h = vpi_scan(it)) != NULL) {
        vpi_printf("0 port %s full=%s index=%d high=%s low=%s\n", str(vpiName, h), str(vpiFullName, h),
                   (int)vpi_get(vpiPortIndex, h), str(vpiFullName, vpi_handle(vpiHighConn, h)),
                   str(vpiFullName, vpi_handle(vpiLowConn, h)));
        bits(h, 1);
    }
    it = vpi_iterate(vpiModule, m);
    while (it && (h = vpi_scan(it)) != NULL)
        module(h);
}

static void show(const char *name)
{
    s_vpi_value v;
    vpiHandle h = vpi_handle_by_name((PLI_BYTE8 *)name, NULL);
    if (!h) {
        vpi_printf("%u %s not found\n", now(), name);
        return;
    }
    v.format = vpiBinStrVal;
    vpi_get_value(h, &v);
    vpi_printf("%u %s=%s", now(), name, v.value.str);
    if (vpi_get(vpiType, h) == vpiNetBit) {
        v.format = vpiStrengthVal;
        vpi_get_value(h, &v);
        vpi_printf(" logic=%d s0=%d s1=%d", (int)v.value.strength[0].logic, (int)v.value.strength[0].s0,
                   (int)v.value.strength[0].s1);
    }
    vpi_printf("\n");
}

static void put(const char *name, const char *bits_text, unsigned delay_ps, int flag)
{
    s_vpi_value v;
    s_vpi_time t;
    t.type = vpiSimTime;
    t.high = 0;
    t.low = delay_ps;
    t.real = 0;
    v.format = vpiBinStrVal;
    v.value.str = (PLI_BYTE8 *)bits_text;
    vpi_put_value(vpi_handle_by_name((PLI_BYTE8 *)name, NULL), &v, &t, flag);
}

/* A delay in the unit of the bit's module (ns): the bit finds its module. */
static void put_scaled(const char *name, const char *bits_text, double delay)
{
    s_vpi_value v;
    s_vpi_time t;
    s_vpi_error_info e;
    t.type = vpiScaledRealTime;
    t.high = t.low = 0;
    t.real = delay;
    v.format = vpiBinStrVal;
    v.value.str = (PLI_BYTE8 *)bits_text;
    vpi_put_value(vpi_handle_by_name((PLI_BYTE8 *)name, NULL), &v, &t, vpiTransportDelay);
    if (vpi_chk_error(&e))
        vpi_printf("%u scaled write of %s: %s\n", now(), name, e.message);
}

static PLI_INT32 changed(p_cb_data d)
{
    vpi_printf("%u change %s %s\n", d->time ? d->time->low / 1000 : 0, vpi_get_str(vpiFullName, d->obj),
               d->value->value.str);
    return 0;
}

static PLI_INT32 step(p_cb_data d);

static void at(unsigned ns, const char *what)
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
    d.user_data = (PLI_BYTE8 *)what;
    vpi_register_cb(&d);
}

static PLI_INT32 step(p_cb_data d)
{
    const char *what = d->user_data;
    if (strcmp(what, "writes") == 0) {
        put("top.a[2]", "1", 0, vpiNoDelay);
        put("top.b[0]", "0", 4000, vpiTransportDelay);
        put("top.q[7]", "1", 3000, vpiInertialDelay);
        put("top.u1.y", "10", 0, vpiNoDelay);
        put_scaled("top.b[3]", "1", 5.5);
        show("top.a[2]");
        show("top.a");
        show("top.u1.y");
    } else if (strcmp(what, "force") == 0) {
        put("top.a[1]", "0", 0, vpiForceFlag);
        put("top.b[0]", "1", 0, vpiForceFlag);
        show("top.a");
        show("top.a[1]");
        show("top.b");
        show("top.u1.x");
    } else if (strcmp(what, "release") == 0) {
        s_vpi_value v;
        v.format = vpiBinStrVal;
        vpi_put_value(vpi_handle_by_name("top.a[1]", NULL), &v, NULL, vpiReleaseFlag);
        vpi_printf("%u released top.a[1] read back %s\n", now(), v.value.str);
        v.format = vpiBinStrVal;
        vpi_put_value(vpi_handle_by_name("top.b[0]", NULL), &v, NULL, vpiReleaseFlag);
        vpi_printf("%u released top.b[0] read back %s\n", now(), v.value.str);
        show("top.a");
        show("top.b");
    } else {
        show("top.a");
        show("top.b");
        show("top.q");
        show("top.b[9]");
    }
    return 0;
}

static PLI_INT32 walk(p_cb_data d)
{
    vpiHandle it = vpi_iterate(vpiModule, NULL), m;
    s_cb_data c;
    static s_vpi_time t;
    static s_vpi_value v;
    (void)d;
    while ((m = vpi_scan(it)) != NULL)
        module(m);
    memset(&c, 0, sizeof c);
    t.type = vpiSimTime;
    v.format = vpiBinStrVal;
    c.reason = cbValueChange;
    c.cb_rtn = changed;
    c.obj = vpi_handle_by_name("top.b[0]", NULL);
    c.time = &t;
    c.value = &v;
    vpi_register_cb(&c);
    at(10, "writes");
    at(20, "show");
    at(30, "force");
    at(40, "release");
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

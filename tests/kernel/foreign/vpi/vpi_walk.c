/* A VPI client that walks the design at the start of simulation: the top
 * modules, their nets, registers, parameters, ports and sub-scopes (as
 * child modules and as internal scopes), with their names, types, sizes
 * and other properties (a module's source file too), and the values of
 * the registers and parameters. Every line begins with the time (0). */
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

/* The file name without its folder (the two programs are given the
 * design from different places). */
static const char *file_of(vpiHandle h)
{
    const char *path = str(vpiFile, h);
    const char *slash = strrchr(path, '/');
    return slash ? slash + 1 : path;
}

static void objects(vpiHandle scope, int type)
{
    vpiHandle it = vpi_iterate(type, scope);
    vpiHandle h;
    if (!it)
        return;
    while ((h = vpi_scan(it)) != NULL) {
        vpi_printf("0 %s %s size=%d vector=%d", str(vpiType, h), str(type == vpiPort ? vpiName : vpiFullName, h),
                   (int)vpi_get(vpiSize, h),
                   type == vpiParameter ? -1 : (int)vpi_get(vpiVector, h));
        if (type == vpiNet)
            vpi_printf(" nettype=%d", (int)vpi_get(vpiNetType, h));
        if (type == vpiPort)
            vpi_printf(" direction=%d", (int)vpi_get(vpiDirection, h));
        if (type == vpiReg || type == vpiParameter) {
            s_vpi_value v;
            v.format = vpiBinStrVal;
            vpi_get_value(h, &v);
            vpi_printf(" value=%s", v.value.str);
        }
        vpi_printf(" scope=%s\n", str(vpiName, vpi_handle(vpiScope, h)));
        vpi_free_object(h);
    }
}

static void module(vpiHandle m)
{
    vpiHandle it, sub;
    vpi_printf("0 module %s def=%s top=%d unit=%d precision=%d file=%s\n", str(vpiFullName, m), str(vpiDefName, m),
               (int)vpi_get(vpiTopModule, m), (int)vpi_get(vpiTimeUnit, m), (int)vpi_get(vpiTimePrecision, m),
               file_of(m));
    objects(m, vpiNet);
    objects(m, vpiReg);
    objects(m, vpiParameter);
    objects(m, vpiPort);
    it = vpi_iterate(vpiInternalScope, m);
    if (it)
        while ((sub = vpi_scan(it)) != NULL) {
            vpi_printf("0 internal scope of %s: %s %s\n", str(vpiName, m), str(vpiType, sub), str(vpiFullName, sub));
            vpi_free_object(sub);
        }
    it = vpi_iterate(vpiModule, m);
    if (it)
        while ((sub = vpi_scan(it)) != NULL) {
            vpiHandle up = vpi_handle(vpiModule, sub);
            vpi_printf("0 %s is in %s same=%d\n", str(vpiName, sub), str(vpiName, up), (int)vpi_compare_objects(up, m));
            module(sub);
        }
}

static PLI_INT32 walk(p_cb_data d)
{
    vpiHandle it = vpi_iterate(vpiModule, NULL);
    vpiHandle m;
    (void)d;
    while ((m = vpi_scan(it)) != NULL)
        module(m);
    {
        vpiHandle q = vpi_handle_by_name("top.q", NULL);
        vpiHandle q2 = vpi_handle_by_name("q", vpi_handle_by_name("top", NULL));
        vpi_printf("0 by name: %s %s same=%d\n", str(vpiFullName, q), str(vpiFullName, q2), (int)vpi_compare_objects(q, q2));
    }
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

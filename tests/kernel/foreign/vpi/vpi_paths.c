/* A VPI client of the module paths of the vl_vpi_paths design: at the
 * start of simulation it lists each path of top.u1 (line, polarity,
 * ifnone, its module) and its input and output terms (direction, edge,
 * line, the path each belongs to), then the refusals around paths, timing
 * checks and primitives: properties a path has not, delays, iterations and
 * relations the kernel does not serve, and each message's level. */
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

/* The error the last call left: its level and message, or none. */
static void error(const char *what)
{
    s_vpi_error_info e;
    if (vpi_chk_error(&e))
        vpi_printf("0 %s: level=%d %s\n", what, (int)e.level, e.message);
    else
        vpi_printf("0 %s: no error\n", what);
}

static const char *base(const char *path)
{
    const char *slash = strrchr(path, '/');
    return slash ? slash + 1 : path;
}

static void terms(vpiHandle path, int type, const char *label)
{
    vpiHandle it = vpi_iterate(type, path), t;
    int n = 0;
    while (it && (t = vpi_scan(it)) != NULL) {
        vpiHandle owner = vpi_handle(vpiModPath, t);
        vpi_printf("0   %s %d type=%s direction=%d edge=%d line=%d file=%s same-path=%d\n", label, n++,
                   str(vpiType, t), (int)vpi_get(vpiDirection, t), (int)vpi_get(vpiEdge, t),
                   (int)vpi_get(vpiLineNo, t), base(str(vpiFile, t)), (int)vpi_compare_objects(owner, path));
        vpi_free_object(owner);
        vpi_free_object(t);
    }
}

static PLI_INT32 walk(p_cb_data d)
{
    vpiHandle u1 = vpi_handle_by_name("top.u1", NULL), it, p, first = NULL, t;
    s_vpi_delay delay;
    s_vpi_time times[3];
    int n = 0;
    (void)d;
    it = vpi_iterate(vpiModPath, u1);
    while (it && (p = vpi_scan(it)) != NULL) {
        vpiHandle m = vpi_handle(vpiModule, p);
        vpi_printf("0 path %d type=%s line=%d file=%s polarity=%d ifnone=%d module=%s\n", n++, str(vpiType, p),
                   (int)vpi_get(vpiLineNo, p), base(str(vpiFile, p)), (int)vpi_get(vpiPolarity, p),
                   (int)vpi_get(vpiModPathHasIfNone, p), str(vpiFullName, m));
        terms(p, vpiModPathIn, "in");
        terms(p, vpiModPathOut, "out");
        if (!first)
            first = p;
    }
    /* Refusals around paths and their terms. */
    vpi_get(vpiSize, first);
    error("vpiSize of a path");
    vpi_get_str(vpiName, first);
    error("vpiName of a path");
    vpi_get(vpiPathType, first);
    error("vpiPathType of a path");
    it = vpi_iterate(vpiModPathIn, first);
    t = vpi_scan(it);
    vpi_free_object(it);
    vpi_handle(vpiExpr, t);
    error("vpiExpr of a path term");
    vpi_get(vpiSize, t);
    error("vpiSize of a path term");
    vpi_handle(vpiModPath, NULL);
    error("vpiModPath of null");
    vpi_handle(vpiModPath, u1);
    error("vpiModPath of a module");
    vpi_iterate(vpiModPathIn, u1);
    error("vpiModPathIn of a module");
    vpi_iterate(vpiModDataPathIn, first);
    error("vpiModDataPathIn of a path");
    memset(&delay, 0, sizeof delay);
    delay.da = times;
    delay.no_of_delays = 2;
    delay.time_type = vpiSimTime;
    vpi_get_delays(first, &delay);
    error("delays of a path");
    vpi_put_delays(first, &delay);
    error("vpi_put_delays of a path");
    vpi_get_delays(t, &delay);
    error("delays of a path term");
    /* Timing checks and primitives. */
    vpi_iterate(vpiTchk, u1);
    error("vpiTchk of a module");
    vpi_iterate(vpiPrimTerm, vpi_handle_by_name("top.u1.y", NULL));
    error("vpiPrimTerm of a net");
    vpi_iterate(vpiPrimitive, u1);
    error("vpiPrimitive of a module");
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

/* A VPI client over the vl_vpi_values design: at time 1 it reads each
 * object in vpiObjTypeVal (the format its type chooses is written back),
 * then writes halves and other reals into the real variable and reads
 * them as integers (rounded half away from zero), as text ("%16g") and as
 * a bit vector. */
#include <stdio.h>
#include <string.h>
#include "vpi_user.h"

/* Names the format that the simulator wrote back; a format not listed here prints as "other". */
static const char *format_name(PLI_INT32 f)
{
    switch (f) {
    case vpiIntVal: return "vpiIntVal";
    case vpiRealVal: return "vpiRealVal";
    case vpiScalarVal: return "vpiScalarVal";
    case vpiVectorVal: return "vpiVectorVal";
    case vpiStrengthVal: return "vpiStrengthVal";
    case vpiTimeVal: return "vpiTimeVal";
    default: return "other";
    }
}

static void own_format(const char *name)
{
    vpiHandle h = vpi_handle_by_name((PLI_BYTE8 *)name, NULL);
    s_vpi_value v;
    /* A missing name is reported as a line of output, and the remaining objects are still read. */
    if (!h) {
        vpi_printf("1 own format %s: not found\n", name);
        return;
    }
    v.format = vpiObjTypeVal;
    vpi_get_value(h, &v);
    vpi_printf("1 own format %s: %s", name, format_name(v.format));
    /* The format has to be read again after the call, since it tells which member of the union is
       valid. The request value vpiObjTypeVal itself names none. */
    switch (v.format) {
    case vpiIntVal: vpi_printf(" %d", (int)v.value.integer); break;
    case vpiScalarVal: vpi_printf(" %d", (int)v.value.scalar); break;
    /* Only the first aval/bval pair is shown, that is, the low 32 bits of the object. */
    case vpiVectorVal: vpi_printf(" %x/%x", (unsigned)v.value.vector[0].aval, (unsigned)v.value.vector[0].bval); break;
    /* Only the first element of the strength array is printed, as its logic value and its two
       strengths. */
    case vpiStrengthVal:
        vpi_printf(" %d %d %d", (int)v.value.strength[0].logic, (int)v.value.strength[0].s0,
                   (int)v.value.strength[0].s1);
        break;
    case vpiRealVal: vpi_printf(" %g", v.value.real); break;
    default: break;
    }
    vpi_printf("\n");
    vpi_free_object(h);
}

/* Runs once, from the callback that start registers. The own_format calls come before the loop, so
   top.x is shown there with the value the design gave it and not with one written here. */
static PLI_INT32 at_one(p_cb_data d)
{
    /* With halves rounded away from zero the integers are 3, -3, 1, -2 and 1; 1.49 shows that a
       value below the half goes down. */
    static const double reals[] = {2.5, -2.5, 1.49, -1.5, 0.5};
    vpiHandle x = vpi_handle_by_name("top.x", NULL);
    s_vpi_value v;
    unsigned i;
    (void)d;
    own_format("top.r32");
    own_format("top.r8");
    own_format("top.r1");
    own_format("top.w[2]");
    own_format("top.w");
    own_format("top.x");
    for (i = 0; i < sizeof reals / sizeof reals[0]; i++) {
        int as_int;
        char text[64];
        v.format = vpiRealVal;
        v.value.real = reals[i];
        /* With vpiNoDelay the value is in place at once, so the reads that follow in the same
           callback see it. */
        vpi_put_value(x, &v, NULL, vpiNoDelay);
        v.format = vpiIntVal;
        vpi_get_value(x, &v);
        /* Each result is copied out before the next read, because the value structure is reused
           and the string belongs to the simulator only until its next call. */
        as_int = (int)v.value.integer;
        v.format = vpiStringVal;
        vpi_get_value(x, &v);
        snprintf(text, sizeof text, "%s", v.value.str);
        v.format = vpiBinStrVal;
        vpi_get_value(x, &v);
        vpi_printf("1 real %g: int=%d string=\"%s\" bin=%s\n", reals[i], as_int, text, v.value.str);
    }
    vpi_free_object(x);
    return 0;
}

static void start(void)
{
    s_cb_data d;
    s_vpi_time t;
    /* Clearing the structure leaves the fields that are not set below, such as obj and user_data,
       as null. */
    memset(&d, 0, sizeof d);
    t.type = vpiSimTime;
    t.high = 0;
    /* The delay counts in simulation time units from time 0, so at_one runs at time 1. */
    t.low = 1;
    t.real = 0;
    d.reason = cbAfterDelay;
    d.cb_rtn = at_one;
    d.time = &t;
    vpi_register_cb(&d);
}

void (*vlog_startup_routines[])(void) = {start, NULL};

/* A VPI client of value-change callbacks: a register in binary text, a
 * net as an integer, a register as a vector; a callback that removes
 * itself at its first change and a pair on one object of which the first
 * to run removes the other (the order of the two is the simulator's). Every line begins with the simulation time of the report. */
#include <stdio.h>
#include <string.h>
#include "vpi_user.h"

static vpiHandle self_cb, pair[2];
static int pair_done;

static unsigned at(p_cb_data d) { return d->time ? d->time->low : 0; }

static PLI_INT32 changed(p_cb_data d)
{
    char text[64] = "";
    switch (d->value->format) {
    case vpiBinStrVal: snprintf(text, sizeof text, "bin=%s", d->value->value.str); break;
    case vpiIntVal: snprintf(text, sizeof text, "int=%d", (int)d->value->value.integer); break;
    case vpiVectorVal:
        snprintf(text, sizeof text, "vec=%x/%x", (unsigned)d->value->value.vector[0].aval,
                 (unsigned)d->value->value.vector[0].bval);
        break;
    default: break;
    }
    vpi_printf("%u %s %s %s\n", at(d), d->user_data, vpi_get_str(vpiName, d->obj), text);
    return 0;
}

static PLI_INT32 removes_itself(p_cb_data d)
{
    vpi_printf("%u %s removed=%d\n", at(d), d->user_data, (int)vpi_remove_cb(self_cb));
    return 0;
}

static PLI_INT32 removes_other(p_cb_data d)
{
    if (!pair_done) {
        int other = d->user_data[0] == 'a' ? 1 : 0;
        pair_done = 1;
        vpi_printf("%u pair removed=%d\n", at(d), (int)vpi_remove_cb(pair[other]));
    } else {
        vpi_printf("%u pair ran after its removal\n", at(d));
    }
    return 0;
}

static vpiHandle watch(const char *name, int format, PLI_INT32 (*routine)(p_cb_data), const char *tag)
{
    static s_vpi_time t;
    static s_vpi_value v;
    s_cb_data d;
    memset(&d, 0, sizeof d);
    t.type = vpiSimTime;
    v.format = format;
    d.reason = cbValueChange;
    d.cb_rtn = routine;
    d.obj = vpi_handle_by_name((PLI_BYTE8 *)name, NULL);
    d.time = &t;
    d.value = &v;
    d.user_data = (PLI_BYTE8 *)tag;
    return vpi_register_cb(&d);
}

static PLI_INT32 start(p_cb_data d)
{
    (void)d;
    watch("top.cnt", vpiBinStrVal, changed, "change");
    watch("top.w", vpiIntVal, changed, "change");
    watch("top.r", vpiVectorVal, changed, "change");
    self_cb = watch("top.r", vpiIntVal, removes_itself, "self");
    pair[0] = watch("top.cnt", vpiIntVal, removes_other, "a");
    pair[1] = watch("top.cnt", vpiIntVal, removes_other, "b");
    return 0;
}

static void register_cbs(void)
{
    s_cb_data d;
    memset(&d, 0, sizeof d);
    d.reason = cbStartOfSimulation;
    d.cb_rtn = start;
    vpi_register_cb(&d);
}

void (*vlog_startup_routines[])(void) = {register_cbs, NULL};

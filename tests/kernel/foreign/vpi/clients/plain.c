/* A client of the 37 routines alone. */
#include "vpi_user.h"

/* Reads the value anew from the object in a format set here, without using the value in the
   callback record. */
static PLI_INT32 tell(p_cb_data d)
{
    s_vpi_value v;
    v.format = vpiIntVal;
    vpi_get_value(d->obj, &v);
    vpi_printf("%d\n", (int)v.value.integer);
    return 0;
}

void watch(vpiHandle net)
{
    s_cb_data d;
    s_vpi_time t;
    s_vpi_value v;
    /* No time is asked for, since tell prints the value alone. */
    t.type = vpiSuppressTime;
    v.format = vpiIntVal;
    d.reason = cbValueChange;
    d.cb_rtn = tell;
    d.obj = net;
    d.time = &t;
    d.value = &v;
    d.index = 0;
    d.user_data = 0;
    vpi_register_cb(&d);
}

/* A VPI client that writes registers at once (vpiNoDelay) in several
 * formats and reads each value back; at time 20 of the vl_vpi_walk
 * design. */
#include <stdio.h>
#include <string.h>
#include "vpi_user.h"


/* The value is read back from the kernel as binary whatever format wrote it, so the lines show the
   result of each conversion side by side. */
static void show(vpiHandle h, const char *how)
{
    s_vpi_value v;
    v.format = vpiBinStrVal;
    vpi_get_value(h, &v);
    vpi_printf("20 %s %s=%s\n", how, vpi_get_str(vpiName, h), v.value.str);
}

static PLI_INT32 poke(p_cb_data d)
{
    vpiHandle q = vpi_handle_by_name("top.q", NULL);
    vpiHandle s = vpi_handle_by_name("top.s", NULL);
    s_vpi_value v;
    s_vpi_vecval vec[1];
    (void)d;
    v.format = vpiBinStrVal;
    v.value.str = "1z1x_0101";
    vpi_put_value(q, &v, NULL, vpiNoDelay);
    show(q, "binary");
    v.format = vpiHexStrVal;
    v.value.str = "a5";
    vpi_put_value(q, &v, NULL, vpiNoDelay);
    show(q, "hex");
    v.format = vpiOctStrVal;
    /* Octal 17 is binary 1111; the bits above are filled with zeros. */
    v.value.str = "17";
    vpi_put_value(q, &v, NULL, vpiNoDelay);
    show(q, "octal");
    v.format = vpiDecStrVal;
    v.value.str = "200";
    vpi_put_value(q, &v, NULL, vpiNoDelay);
    show(q, "decimal");
    v.format = vpiIntVal;
    /* A negative integer goes in as two's complement: the low eight bits of -2 are 11111110. */
    v.value.integer = -2;
    vpi_put_value(q, &v, NULL, vpiNoDelay);
    show(q, "integer");
    /* Bit by bit, aval/bval 1/0 is 1, 1/1 is x, 0/1 is z and 0/0 is 0, so f0 with 3c gives
       11xxzz00. */
    vec[0].aval = 0xf0;
    vec[0].bval = 0x3c;
    v.format = vpiVectorVal;
    v.value.vector = vec;
    vpi_put_value(q, &v, NULL, vpiNoDelay);
    show(q, "vector");
    v.format = vpiStringVal;
    /* The character goes in as its ASCII code, 0x41, or 01000001. */
    v.value.str = "A";
    vpi_put_value(q, &v, NULL, vpiNoDelay);
    show(q, "string");
    v.format = vpiScalarVal;
    v.value.scalar = vpiZ;
    vpi_put_value(s, &v, NULL, vpiNoDelay);
    show(s, "scalar");
    v.format = vpiIntVal;
    /* 13 is binary 1101; a target narrower than four bits keeps only the low ones, and a single
       bit keeps 1. */
    v.value.integer = 13;
    vpi_put_value(s, &v, NULL, vpiNoDelay);
    show(s, "narrower");
    return 0;
}

static void start(void)
{
    s_cb_data d;
    s_vpi_time t;
    memset(&d, 0, sizeof d);
    t.type = vpiSimTime;
    t.high = 0;
    /* 20000 units match the 20 printed as fixed text by show. */
    t.low = 20000;
    t.real = 0;
    d.reason = cbAfterDelay;
    d.cb_rtn = poke;
    d.time = &t;
    vpi_register_cb(&d);
}

void (*vlog_startup_routines[])(void) = {start, NULL};

/* A VPI client of the delayed and forced writes: inertial, transport and
 * pure transport writes of a register, a force of a register and of a net
 * and their release with the value read back, on the vl_vpi_walk design.
 * Every line begins with the time in nanoseconds. */
#include <stdio.h>
#include <string.h>
#include "vpi_user.h"

static unsigned now(void)
{
    s_vpi_time t;
    t.type = vpiSimTime;
    vpi_get_time(NULL, &t);
    /* Simulation time is counted here in thousandths of a nanosecond, so 24000 prints as 24. */
    return t.low / 1000;
}

static void show(const char *name)
{
    s_vpi_value v;
    vpiHandle h = vpi_handle_by_name((PLI_BYTE8 *)name, NULL);
    v.format = vpiBinStrVal;
    vpi_get_value(h, &v);
    vpi_printf("%u %s=%s\n", now(), name, v.value.str);
}

static void put(const char *name, const char *bits, unsigned delay_ps, int flag)
{
    s_vpi_value v;
    s_vpi_time t;
    t.type = vpiSimTime;
    t.high = 0;
    t.low = delay_ps;
    t.real = 0;
    v.format = vpiBinStrVal;
    v.value.str = (PLI_BYTE8 *)bits;
    vpi_put_value(vpi_handle_by_name((PLI_BYTE8 *)name, NULL), &v, &t, flag);
}

static PLI_INT32 step(p_cb_data d);

/* The text is handed on by pointer as user data and read when step runs, so it must live until
   then; the callers pass string literals. */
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
    /* One routine serves all the callbacks and picks its work by the user data text. */
    if (strcmp(what, "writes") == 0) {
        /* Made at 20, these fall due at 25 for top.q, 23 for top.u1.y and 22 for top.s. The look
           at 21 comes before all of them, the one at 24 between them and the one at 26 after the
           last. */
        put("top.q", "00001111", 5000, vpiInertialDelay);
        put("top.u1.y", "01", 3000, vpiTransportDelay);
        put("top.s", "0", 2000, vpiPureTransportDelay);
    } else if (strcmp(what, "force") == 0) {
        /* The forces act at once, so the two show calls that follow can already read them. */
        put("top.q", "01010101", 0, vpiForceFlag);
        put("top.a", "1100", 0, vpiForceFlag);
        show("top.q");
        show("top.a");
    } else if (strcmp(what, "release") == 0) {
        /* For a release the value structure is an output: only its format is set beforehand, and
           vpi_put_value fills in the value the object has after the release. */
        s_vpi_value v;
        v.format = vpiBinStrVal;
        vpi_put_value(vpi_handle_by_name("top.q", NULL), &v, NULL, vpiReleaseFlag);
        vpi_printf("%u released top.q read back %s\n", now(), v.value.str);
        v.format = vpiBinStrVal;
        vpi_put_value(vpi_handle_by_name("top.a", NULL), &v, NULL, vpiReleaseFlag);
        vpi_printf("%u released top.a read back %s\n", now(), v.value.str);
    } else {
        /* Any other text, here "look", lands in this branch. */
        show("top.q");
        show("top.s");
        show("top.u1.y");
    }
    return 0;
}

static PLI_INT32 start(p_cb_data d)
{
    (void)d;
    /* All steps are registered at the start of simulation, so each delay is also the absolute
       time: at(24, ...) waits 24000 units and runs at 24. */
    at(20, "writes");
    at(21, "look");
    at(24, "look");
    at(26, "look");
    at(30, "force");
    at(40, "release");
    at(41, "look");
    return 0;
}

static void begin(void)
{
    s_cb_data d;
    memset(&d, 0, sizeof d);
    d.reason = cbStartOfSimulation;
    d.cb_rtn = start;
    vpi_register_cb(&d);
}

void (*vlog_startup_routines[])(void) = {begin, NULL};

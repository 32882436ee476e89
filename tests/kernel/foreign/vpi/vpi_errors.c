/* The kernel's VPI error record, case by case: each refused call prints
 * its result, the level vpi_chk_error gives and the recorded message.
 * Runs at time 50 of the vl_vpi design. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include "vpi_user.h"

/* Set by run_cases before the first case; one_case relies on both. */
static vpiHandle top, reg;

/* A valid routine for cases that should be refused for some other field. */
static PLI_INT32 nothing(p_cb_data d)
{
    (void)d;
    return 0;
}

/* The case has already run when this is entered, so vpi_chk_error tells of the last VPI call that
   the case made. A level of 0 means no error, and then no message is printed. */
static void report(int n, long result)
{
    s_vpi_error_info e;
    int level;
    memset(&e, 0, sizeof e);
    level = vpi_chk_error(&e);
    vpi_printf("50 case %02d: result=%ld level=%d%s%s\n", n, result, level, level ? " " : "",
               level ? e.message : "");
}

/* Each case starts from cleared records, so a field it does not set is zero or null. Calls that
   give a handle are turned into 0 or 1, which keeps addresses out of the output; calls without a
   result return 0, and only the error record tells how they went. */
static long one_case(int n)
{
    s_vpi_systf_data sd;
    s_vpi_value v;
    s_vpi_time t;
    s_cb_data cb;
    memset(&sd, 0, sizeof sd);
    memset(&v, 0, sizeof v);
    memset(&cb, 0, sizeof cb);
    t.type = vpiSimTime;
    t.high = t.low = 0;
    t.real = 0;
    switch (n) {
    case 1: return (long)(vpi_register_systf(NULL) != NULL);
    case 2: sd.type = 3; sd.tfname = "$x"; return (long)(vpi_register_systf(&sd) != NULL);
    case 3: sd.type = vpiSysFunc; sd.sysfunctype = 6; sd.tfname = "$x"; return (long)(vpi_register_systf(&sd) != NULL);
    /* The name is left null by the memset; case 5 gives one without the leading dollar sign. */
    case 4: sd.type = vpiSysTask; return (long)(vpi_register_systf(&sd) != NULL);
    case 5: sd.type = vpiSysTask; sd.tfname = "nodollar"; return (long)(vpi_register_systf(&sd) != NULL);
    case 6: vpi_get_systf_info(top, &sd); return 0;
    case 7: return vpi_printf(NULL);
    case 8: return (long)vpi_mcd_close(5);
    /* 5 is a mask with bits 0 and 2 set, so it names two channels at once. */
    case 9: return (long)vpi_mcd_open("x.txt");
    case 10: return (long)(vpi_handle(200, NULL) != NULL);
    case 11: return (long)(vpi_handle(vpiNet, NULL) != NULL);
    case 12: return (long)(vpi_handle(vpiNet, top) != NULL);
    case 13: return (long)(vpi_handle(vpiModule, top) != NULL);
    case 14: return (long)(vpi_handle(vpiGate, top) != NULL);
    case 15: return (long)(vpi_handle(vpiParent, top) != NULL);
    case 16: return (long)(vpi_iterate(0, NULL) != NULL);
    case 17: return (long)(vpi_iterate(vpiNet, NULL) != NULL);
    case 18: return (long)(vpi_iterate(vpiUserSystf, NULL) != NULL);
    case 19: return (long)(vpi_iterate(vpiTchk, top) != NULL);
    case 20: return (long)(vpi_iterate(vpiMemoryWord, top) != NULL);
    case 21: return (long)(vpi_scan(NULL) != NULL);
    case 22: return vpi_get(0, top);
    case 23: return vpi_get(vpiSize, NULL);
    /* Asks for a string property through the integer routine; case 27 does the reverse. */
    case 24: return vpi_get(vpiName, top);
    case 25: return vpi_get(vpiTopModule, reg);
    case 26: return vpi_get(vpiDefNetType, top);
    case 27: return (long)(vpi_get_str(vpiSize, top) != NULL);
    case 28: v.format = 20; vpi_get_value(reg, &v); return 0;
    /* The digit 2 is not valid in a binary string. */
    case 29: v.format = vpiBinStrVal; v.value.str = "1021"; vpi_put_value(reg, &v, NULL, vpiNoDelay); return 0;
    case 30: v.format = vpiScalarVal; v.value.scalar = vpiNoChange; vpi_put_value(reg, &v, NULL, vpiNoDelay); return 0;
    case 31: v.format = vpiIntVal; vpi_put_value(reg, &v, NULL, 9); return 0;
    case 32: return (long)(vpi_register_cb(NULL) != NULL);
    /* Reason and time are given, and the routine is what is lacking. */
    case 33: cb.reason = cbAfterDelay; cb.time = &t; return (long)(vpi_register_cb(&cb) != NULL);
    case 34: cb.reason = 40; cb.cb_rtn = nothing; return (long)(vpi_register_cb(&cb) != NULL);
    case 35: cb.reason = cbForce; cb.cb_rtn = nothing; cb.obj = reg; cb.time = &t; v.format = vpiIntVal; cb.value = &v;
             return (long)(vpi_register_cb(&cb) != NULL);
    /* A module has no value that could change. */
    case 36: cb.reason = cbValueChange; cb.cb_rtn = nothing; cb.obj = top; cb.time = &t; v.format = vpiIntVal;
             cb.value = &v; return (long)(vpi_register_cb(&cb) != NULL);
    /* The first call fails as in case 22, the second succeeds. This shows that the record
       describes the latest call and that an error does not linger. */
    case 37: vpi_get(0, top); return vpi_get(vpiType, top);
    case 38: return (long)(vpi_handle_by_name("top.nope", NULL) != NULL);
    /* The index is too large for a signed 64-bit integer, so reading the digits must cope with
       overflow. */
    case 39: return (long)(vpi_handle_by_name("top.r[99999999999999999999]", NULL) != NULL);
    case 40: {
        char name[3001];
        s_vpi_error_info e;
        memset(name, 'a', 3000);
        name[3000] = 0;
        vpi_handle_by_name(name, NULL);
        vpi_chk_error(&e);
        /* Only the length is printed, which shows how much of the message is kept without
           repeating the long name. */
        vpi_printf("50 long name: message of %u characters\n", (unsigned)strlen(e.message));
        /* A good call at the end replaces the error, which was already fetched above. */
        return vpi_get(vpiType, top);
    }
    case 41: {
        char *text = malloc(2501);
        int r;
        memset(text, 'b', 2500);
        text[2500] = 0;
        /* Printed whole, the text has 3 + 2500 + 1 = 2504 characters, and that is the result
           expected of vpi_printf. */
        r = vpi_printf("50 %s\n", text);
        free(text);
        return r;
    }
    case 42: return (long)vpi_remove_cb(NULL);
    /* A null object is allowed for the time unit, unlike for the size in case 23. */
    case 43: return vpi_get(vpiTimeUnit, NULL);
    /* Packs three properties into one number: an 8-bit vector and a top module give 8 * 100 + 1 *
       10 + 1 = 811. */
    case 44: return vpi_get(vpiSize, reg) * 100 + vpi_get(vpiTopModule, top) * 10 + vpi_get(vpiVector, reg);
    /* With vpiObjTypeVal the kernel chooses the format and writes it back, so the result is the
       chosen format. */
    case 45: v.format = vpiObjTypeVal; vpi_get_value(reg, &v); return v.format;
    case 46: {
        s_vpi_vlog_info info;
        vpi_get_vlog_info(&info);
        vpi_printf("50 product %s, %s\n", info.product, info.version);
        return vpi_get_vlog_info(NULL);
    }
    case 47: return (long)(vpi_handle_by_index(NULL, 0) != NULL);
    case 48: return (long)(vpi_handle_by_index(reg, 0) != NULL);
    case 49: vpi_put_delays(reg, NULL); return 0;
    /* A delayed write needs a time, and none is given. */
    case 50: v.format = vpiIntVal; vpi_put_value(reg, &v, NULL, vpiInertialDelay); return 0;
    case 51: return vpi_mcd_printf(1, "50 to the transcript only\n");
    case 52: return (long)(vpi_handle_by_name("", NULL) != NULL);
    case 53: return (long)(vpi_handle(vpiSysTfCall, top) != NULL);
    /* One body serves three delays: case 54 makes a NaN, 55 an infinity and 56 the finite 1e300,
       all passed in t.real. */
    case 54: case 55: case 56: {
        /* Delays beyond the time range: NaN is refused, infinity and huge
         * values are held at the largest time (they never come). */
        double delay = n == 54 ? 0.0 / 0.0 : n == 55 ? 1.0 / 0.0 : 1e300;
        t.type = vpiScaledRealTime;
        t.real = delay;
        cb.reason = cbAfterDelay;
        cb.cb_rtn = nothing;
        cb.time = &t;
        return (long)(vpi_register_cb(&cb) != NULL);
    }
    /* The NaN of case 54 again, now as the delay of a write instead of a callback. */
    case 57:
        t.type = vpiScaledRealTime;
        t.real = 0.0 / 0.0;
        v.format = vpiIntVal;
        vpi_put_value(reg, &v, &t, vpiInertialDelay);
        return 0;
    case 58: {
        /* The strengths of a net's bits from its value bytes, element 0
         * first; a register's from its bits. */
        vpiHandle w = vpi_handle_by_name("top.w", NULL);
        int i;
        v.format = vpiStrengthVal;
        vpi_get_value(w, &v);
        /* The net must have at least four bits, as the loop reads strength elements 0 to 3. */
        for (i = 0; i < 4; i++)
            vpi_printf("50 w strength %d: %d %d %d\n", i, (int)v.value.strength[i].logic,
                       (int)v.value.strength[i].s0, (int)v.value.strength[i].s1);
        v.format = vpiStrengthVal;
        vpi_get_value(reg, &v);
        vpi_printf("50 r strength 0: %d %d %d\n", (int)v.value.strength[0].logic, (int)v.value.strength[0].s0,
                   (int)v.value.strength[0].s1);
        v.format = vpiObjTypeVal;
        vpi_get_value(w, &v);
        return v.format;
    }
    case 59: {
        /* A register's bits, left bound first, a write of one bit, its
         * parent; a scalar register has no bits to iterate. */
        vpiHandle it = vpi_iterate(vpiBit, reg), b;
        vpiHandle r0 = vpi_handle_by_name("top.r[0]", NULL);
        int k = 0;
        /* When vpi_scan returns null the iterator is gone, so it must not be used after the loop. */
        while ((b = vpi_scan(it)) != NULL) {
            v.format = vpiScalarVal;
            vpi_get_value(b, &v);
            vpi_printf("50 bit %d: %s size=%d scalar=%d\n", ++k, vpi_get_str(vpiName, b), (int)vpi_get(vpiSize, b),
                       (int)v.value.scalar);
        }
        v.format = vpiScalarVal;
        v.value.scalar = vpi1;
        /* Written without delay, so the read just below already sees it. The register keeps the
           new bit in the cases that follow. */
        vpi_put_value(r0, &v, NULL, vpiNoDelay);
        v.format = vpiBinStrVal;
        vpi_get_value(reg, &v);
        vpi_printf("50 after bit 0 set: %s\n", v.value.str);
        /* Two calls, because vpi_get_str may reuse its buffer: two names in one call could both
           print as the last one fetched. */
        vpi_printf("50 parent of %s", vpi_get_str(vpiFullName, r0));
        vpi_printf(" is %s; r[8] found=%d\n", vpi_get_str(vpiName, vpi_handle(vpiParent, r0)),
                   vpi_handle_by_name("top.r[8]", NULL) != NULL);
        /* The name with round brackets should find the same bit, which gives 1. */
        return vpi_compare_objects(r0, vpi_handle_by_name("top.r(0)", NULL));
    }
    case 60: {
        /* Bounds and an index as constants of 32 bits. */
        vpiHandle l = vpi_handle(vpiLeftRange, reg), r = vpi_handle(vpiRightRange, reg);
        vpiHandle i = vpi_handle(vpiIndex, vpi_handle_by_name("top.r[5]", NULL));
        s_vpi_value a, b, c;
        a.format = b.format = vpiIntVal;
        /* The format is left to the kernel and printed, to show that an index comes as an integer. */
        c.format = vpiObjTypeVal;
        vpi_get_value(l, &a);
        vpi_get_value(r, &b);
        vpi_get_value(i, &c);
        vpi_printf("50 range [%d:%d] index %d (format %d) size %d\n", (int)a.value.integer, (int)b.value.integer,
                   (int)c.value.integer, (int)c.format, (int)vpi_get(vpiSize, l));
        /* A single bit has no range, so no handle is expected. */
        return (long)(vpi_handle(vpiLeftRange, vpi_handle_by_name("top.r[5]", NULL)) != NULL);
    }
    case 61: return (long)(vpi_iterate(vpiBit, vpi_handle_by_name("top.r[5]", NULL)) != NULL);
    /* Differs from the 0 and 1 of the handle cases, so a number without a case stands out. */
    default: return -99;
    }
}

static PLI_INT32 late_start(p_cb_data d)
{
    (void)d;
    vpi_printf("50 a start of simulation registered after the start ran\n");
    return 0;
}

static PLI_INT32 rw_ran(p_cb_data d)
{
    vpi_printf("%u read-write synch registered from read-only synch ran\n", d->time ? d->time->low : 0);
    return 0;
}

/* In read-only synch mode a read-write synch of the current time is
 * refused, one of a later time accepted. */
static PLI_INT32 in_rosynch(p_cb_data d)
{
    s_cb_data cb;
    s_vpi_time t;
    s_vpi_error_info e;
    vpiHandle now, later;
    (void)d;
    memset(&cb, 0, sizeof cb);
    t.type = vpiSimTime;
    t.high = t.low = 0;
    t.real = 0;
    cb.reason = cbReadWriteSynch;
    cb.cb_rtn = rw_ran;
    cb.time = &t;
    /* The same record serves both registrations; only the delay changes between them. */
    now = vpi_register_cb(&cb);
    vpi_chk_error(&e);
    vpi_printf("50 rosynch: delay 0 %s: %s\n", now ? "accepted" : "refused", e.message);
    /* One unit later is time 51, which rw_ran prints when it runs. */
    t.low = 1;
    later = vpi_register_cb(&cb);
    /* The registration is a statement of its own, so it is complete before vpi_chk_error is asked
       for its level. */
    vpi_printf("50 rosynch: delay 1 %s level=%d\n", later ? "accepted" : "refused", (int)vpi_chk_error(NULL));
    return 0;
}

static PLI_INT32 run_cases(p_cb_data d)
{
    int n;
    (void)d;
    top = vpi_handle_by_name("top", NULL);
    reg = vpi_handle_by_name("top.r", NULL);
    /* The bound must follow the last case number in one_case. */
    for (n = 1; n <= 61; n++)
        report(n, one_case(n));
    {
        s_cb_data cb;
        s_vpi_time t;
        memset(&cb, 0, sizeof cb);
        t.type = vpiSimTime;
        t.high = t.low = 0;
        t.real = 0;
        /* With delay 0 this runs at the end of the present time, after the cases, when values may
           no longer be written. */
        cb.reason = cbReadOnlySynch;
        cb.cb_rtn = in_rosynch;
        cb.time = &t;
        vpi_register_cb(&cb);
        /* Clears the time and routine of the first registration before the record is used again. */
        memset(&cb, 0, sizeof cb);
        cb.reason = cbStartOfSimulation;
        cb.cb_rtn = late_start;
        vpi_register_cb(&cb);
    }
    return 0;
}

static void start(void)
{
    s_cb_data d;
    s_vpi_time t;
    memset(&d, 0, sizeof d);
    t.type = vpiSimTime;
    t.high = 0;
    /* Counted from time 0, this gives the 50 that the printed lines carry as fixed text; a change
       here needs the same change there. */
    t.low = 50;
    t.real = 0;
    d.reason = cbAfterDelay;
    d.cb_rtn = run_cases;
    d.time = &t;
    vpi_register_cb(&d);
}

/* The null entry ends the list of startup routines. */
void (*vlog_startup_routines[])(void) = {start, NULL};

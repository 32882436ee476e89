/* Tasks that read and write their arguments through the access routines:
 * $acc_show prints each argument's names, kinds, range, size and value in
 * every format; $acc_write sets values immediately in each format;
 * $acc_defer queues deferred writes in each delay model.
 *
 * Built with -DREFERENCE_TWIN for the reference simulator, whose access
 * library lacks the radix and string formats: those lines are left out
 * there and checked against the kernel's own gold. */
#include "acc_user.h"
#include "veriuser.h"

static PLI_INT32 int_of(handle h)
{
    s_acc_value v;
    v.format = accIntVal;
    v.value.integer = -1;
    acc_fetch_value(h, "%%", &v);
    return v.value.integer;
}

static void show_value(handle h, PLI_INT32 size)
{
    s_acc_value v;
    v.format = accIntVal;
    acc_fetch_value(h, "%%", &v);
    io_printf("  int=%d", (int)v.value.integer);
    if (size == 1) {
        v.format = accScalarVal;
        acc_fetch_value(h, "%%", &v);
        io_printf(" scalar=%d %%v=%s", (int)v.value.scalar, acc_fetch_value(h, "%v", 0));
    }
    io_printf("\n");
#ifndef REFERENCE_TWIN
    {
    static const char *const chars[] = {"%b", "%o", "%d", "%h", "%x", "%B", "%H"};
    static const PLI_INT32 formats[] = {accBinStrVal, accOctStrVal, accDecStrVal, accHexStrVal, accIntVal};
    unsigned i;
    io_printf("  value");
    for (i = 0; i < sizeof chars / sizeof chars[0]; i++)
        io_printf(" %s=%s", chars[i], acc_fetch_value(h, (PLI_BYTE8 *)chars[i], 0));
    io_printf("\n  record");
    for (i = 0; i < sizeof formats / sizeof formats[0]; i++) {
        v.format = formats[i];
        v.value.str = 0;
        acc_fetch_value(h, "%%", &v);
        if (formats[i] == accIntVal)
            io_printf(" int=%d", (int)v.value.integer);
        else
            io_printf(" %d=%s", (int)formats[i], v.value.str);
    }
    io_printf(" type=%s\n", acc_fetch_type_str(acc_fetch_type(h)));
    }
#endif
}

static PLI_INT32 show_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    int n;
    (void)data;
    (void)reason;
    for (n = 1; n <= tf_nump(); n++) {
        handle h = acc_handle_tfarg(n);
        PLI_INT32 msb = -7, lsb = -7, size = acc_fetch_size(h);
        acc_fetch_range(h, &msb, &lsb);
        io_printf("%d %s full=%s type=%d size=%d range=[%d:%d]\n", (int)tf_gettime(), acc_fetch_name(h),
                  acc_fetch_fullname(h), (int)acc_fetch_type(h), (int)size, (int)msb, (int)lsb);
        show_value(h, size);
    }
    return 0;
}

static void set(handle h, PLI_INT32 format, const char *text, PLI_INT32 integer)
{
    s_setval_value v;
    s_setval_delay d;
    v.format = format;
    if (format == accIntVal)
        v.value.integer = integer;
    else if (format == accScalarVal)
        v.value.scalar = integer;
    else
        v.value.str = (PLI_BYTE8 *)text;
    d.model = accNoDelay;
    d.time.type = accSimTime;
    d.time.low = d.time.high = 0;
    d.time.real = 0.0;
    acc_set_value(h, &v, &d);
    io_printf("  set %d %s -> %d\n", (int)format, format == accIntVal || format == accScalarVal ? "" : text,
              (int)int_of(h));
#ifndef REFERENCE_TWIN
    io_printf("  bits %s\n", acc_fetch_value(h, "%b", 0));
#endif
}

static PLI_INT32 write_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    handle r8 = acc_handle_tfarg(1), b = acc_handle_tfarg(2);
    s_setval_value v;
    s_setval_delay d;
    (void)data;
    (void)reason;
    io_printf("%d write\n", (int)tf_gettime());
    set(r8, accBinStrVal, "1x0z_01z1", 0);
    set(r8, accOctStrVal, "3x7", 0);
    set(r8, accDecStrVal, "200", 0);
    set(r8, accHexStrVal, "aZ", 0);
    set(r8, accIntVal, 0, 300);
#ifndef REFERENCE_TWIN
    set(r8, accStringVal, "A", 0);
#endif
    set(b, accScalarVal, 0, accZ);
    set(b, accScalarVal, 0, accX);
    set(b, accScalarVal, 0, acc0);
    v.format = accRealVal;
    v.value.real = 6.6;
    d.model = accNoDelay;
    d.time.type = accSimTime;
    d.time.low = d.time.high = 0;
    acc_set_value(r8, &v, &d);
    io_printf("  set real 6.6 -> %d\n", (int)int_of(r8));
    return 0;
}

static void defer(handle h, PLI_INT32 model, PLI_INT32 type, int delay, double real, PLI_INT32 value)
{
    s_setval_value v;
    s_setval_delay d;
    v.format = accIntVal;
    v.value.integer = value;
    d.model = model;
    d.time.type = type;
    d.time.low = delay;
    d.time.high = 0;
    d.time.real = real;
    acc_set_value(h, &v, &d);
}

static PLI_INT32 defer_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    handle r8 = acc_handle_tfarg(1);
    (void)data;
    (void)reason;
    io_printf("%d defer\n", (int)tf_gettime());
#ifdef REFERENCE_TWIN
    /* Transport writes at +1.5 and +2.5, pure transport ones at +3.5 (real)
     * and +45 ticks of the simulation unit (100ps). */
    defer(r8, accTransportDelay, accSimTime, 15, 0.0, 2);
    defer(r8, accTransportDelay, accSimTime, 25, 0.0, 3);
    defer(r8, accPureTransportDelay, accRealTime, 0, 3.5, 25);
    defer(r8, accPureTransportDelay, accSimTime, 45, 0.0, 35);
#else
    /* Transport writes at +2 and +3 (module unit), then an inertial one at
     * +1 that cancels both; pure transport at +2.5 (real) and +35 ticks of
     * the simulation unit (100ps) survive each other. */
    defer(r8, accTransportDelay, accTime, 2, 0.0, 2);
    defer(r8, accTransportDelay, accTime, 3, 0.0, 3);
    defer(r8, accInertialDelay, accTime, 1, 0.0, 1);
    defer(r8, accPureTransportDelay, accRealTime, 0, 2.5, 25);
    defer(r8, accPureTransportDelay, accSimTime, 35, 0.0, 35);
#endif
    return 0;
}

s_tfcell veriusertfs[] = {
    {usertask, 0, 0, 0, show_calltf, 0, "$acc_show", 0, 0, 0, 0, 0, 0, 0, 0},
    {usertask, 0, 0, 0, write_calltf, 0, "$acc_write", 0, 0, 0, 0, 0, 0, 0, 0},
    {usertask, 0, 0, 0, defer_calltf, 0, "$acc_defer", 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

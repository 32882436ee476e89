/* A task hearing of the simulation through its misctf: the end of
 * compilation (16), changes of its arguments under tf_asynchon (7), the
 * end of the time step (8, and 11 read-only), a reactivation after a
 * delay (10) and the finish (9); sized functions of 1, 8 and 40 bits;
 * times and delays in modules of two timescales; and message texts. The
 * source builds for the kernel and, unchanged, for Icarus's library (no
 * pointer width assumed). Every line begins with the simulation time. */
#include "veriuser.h"

static int now(void) { return (int)tf_gettime(); }

/* The call's instance, kept by calltf: a misctf reads its arguments and
 * the time through the "i" routines, which both libraries give. */
static PLI_BYTE8 *misc_inst;
static int inow(PLI_BYTE8 *inst)
{
    PLI_INT32 high = 0;
    return (int)tf_igetlongtime(&high, inst);
}

static PLI_INT32 misc_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    io_printf("%d misc calltf reason %d args %d r=%s\n", now(), (int)reason, (int)tf_nump(), tf_strgetp(1, 'b'));
    misc_inst = tf_getinstance();
    tf_asynchon();
    tf_synchronize();
    tf_setdelay(5);
    return 0;
}

static PLI_INT32 misc_misctf(PLI_INT32 data, PLI_INT32 reason, PLI_INT32 pvc)
{
    (void)data;
    switch (reason) {
    case reason_endofcompile:
        /* Before the simulation starts: time 0, and no call has run. */
        io_printf("0 misc endofcompile reason %d\n", (int)reason);
        break;
    case reason_paramvc:
        io_printf("%d misc paramvc reason %d arg %d value %s\n", inow(misc_inst), (int)reason, (int)pvc,
                  tf_istrgetp(pvc, 'b', misc_inst));
        break;
    case reason_synch:
        io_printf("%d misc synch reason %d r=%s\n", inow(misc_inst), (int)reason, tf_istrgetp(1, 'b', misc_inst));
        tf_irosynchronize(misc_inst);
        break;
    case reason_rosynch:
        io_printf("%d misc rosynch reason %d r=%s\n", inow(misc_inst), (int)reason, tf_istrgetp(1, 'b', misc_inst));
        break;
    case reason_reactivate:
        io_printf("%d misc reactivate reason %d r=%s\n", inow(misc_inst), (int)reason, tf_istrgetp(1, 'b', misc_inst));
        tf_isynchronize(misc_inst);
        break;
    case reason_finish:
        io_printf("%d misc finish reason %d\n", inow(misc_inst), (int)reason);
        break;
    default:
        break;
    }
    return 0;
}

/* Functions whose result width comes from their sizetf (the cell's data);
 * each returns -2 (all ones but the low bit) through tf_putp. */
static PLI_INT32 wide_sizetf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)reason;
    return data;
}

static PLI_INT32 wide_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    (void)reason;
    tf_putp(0, -2);
    return 0;
}

static PLI_INT32 show_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    (void)reason;
    for (int n = 1; n <= (int)tf_nump(); n++)
        io_printf("%d show arg %d hex %s type %d getp %d\n", now(), n, tf_strgetp(n, 'h'), (int)tf_typep(n),
                  (int)tf_getp(n));
    return 0;
}

/* The time in the calling module's unit, its unit and precision, and a
 * reactivation two units later; the cell's data numbers the call (one in
 * each module), whose instance its misctf reads the time through. */
static PLI_BYTE8 *times_inst[2];
static PLI_INT32 times_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    times_inst[data] = tf_getinstance();
    PLI_INT32 high = 0;
    PLI_INT32 low = tf_getlongtime(&high);
    io_printf("%d times reason %d scope %s long %d:%d unit %d precision %d real %s\n", now(), (int)reason,
              tf_spname(), (int)high, (int)low, (int)tf_gettimeunit(), (int)tf_gettimeprecision(),
              tf_strgettime());
    tf_setdelay(2);
    return 0;
}

static PLI_INT32 times_misctf(PLI_INT32 data, PLI_INT32 reason, PLI_INT32 pvc)
{
    (void)pvc;
    if (reason == reason_reactivate)
        io_printf("%d times reactivate unit %d\n", inow(times_inst[data]), (int)tf_igettimeunit(times_inst[data]));
    return 0;
}

static PLI_INT32 say_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    (void)reason;
    /* Icarus's library ends no message with a new line: each call is
     * followed by one of ours. */
    tf_warning("a warning with %d and %s", 7, "text");
    io_printf("\n");
    tf_error("an error with %d", 8);
    io_printf("\n");
    tf_message(ERR_WARNING, (char *)"TWIN", (char *)"W01", (char *)"a message with %d", 9);
    io_printf("\n");
    io_printf("%d say done\n", now());
    return 0;
}

s_tfcell veriusertfs[] = {
    {usertask, 0, 0, 0, misc_calltf, misc_misctf, "$misc", 0, 0, 0, 0, 0, 0, 0, 0},
    {userfunction, 1, 0, wide_sizetf, wide_calltf, 0, "$wide1", 0, 0, 0, 0, 0, 0, 0, 0},
    {userfunction, 8, 0, wide_sizetf, wide_calltf, 0, "$wide8", 0, 0, 0, 0, 0, 0, 0, 0},
    {userfunction, 40, 0, wide_sizetf, wide_calltf, 0, "$wide40", 0, 0, 0, 0, 0, 0, 0, 0},
    {usertask, 0, 0, 0, show_calltf, 0, "$show", 0, 0, 0, 0, 0, 0, 0, 0},
    {usertask, 0, 0, 0, times_calltf, times_misctf, "$timesa", 0, 0, 0, 0, 0, 0, 0, 0},
    {usertask, 1, 0, 0, times_calltf, times_misctf, "$timesb", 0, 0, 0, 0, 0, 0, 0, 0},
    {usertask, 0, 0, 0, say_calltf, 0, "$say", 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

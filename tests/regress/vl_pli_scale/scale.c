/* Each argument read as a 64-bit value, and delays scaled from the
 * module's unit (1ns) to the simulation's precision (100ps) and back. The
 * source builds for the kernel and, unchanged, for Icarus's library: it
 * uses only routines both have, and assumes no pointer width. */
#include "veriuser.h"

static PLI_INT32 scale_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    (void)reason;
    PLI_BYTE8 *inst = tf_getinstance();
    int count = (int)tf_nump();
    for (int n = 1; n <= count; n++) {
        PLI_INT32 high = -1;
        PLI_INT32 low = tf_getlongp(&high, n);
        /* A string's address is no value to compare. */
        if (tf_typep(n) == tf_string)
            io_printf("long %d: string\n", n);
        else
            io_printf("long %d: %08x:%08x\n", n, (unsigned)high, (unsigned)low);
    }
    static const PLI_INT32 longs[][2] = {{25, 0}, {0, 1}, {0, 0}};
    for (unsigned k = 0; k < sizeof longs / sizeof longs[0]; k++) {
        PLI_INT32 lo = 0, hi = 0, ulo = 0, uhi = 0;
        tf_scale_longdelay(inst, longs[k][0], longs[k][1], &lo, &hi);
        tf_unscale_longdelay(inst, lo, hi, &ulo, &uhi);
        io_printf("scale long %08x:%08x -> %08x:%08x -> %08x:%08x\n", (unsigned)longs[k][1], (unsigned)longs[k][0],
                  (unsigned)hi, (unsigned)lo, (unsigned)uhi, (unsigned)ulo);
    }
    static const double reals[] = {2.5, 0.3, 40.0};
    for (unsigned k = 0; k < sizeof reals / sizeof reals[0]; k++) {
        double scaled = -1, unscaled = -1;
        tf_scale_realdelay(inst, reals[k], &scaled);
        tf_unscale_realdelay(inst, scaled, &unscaled);
        io_printf("scale real %g -> %g -> %g\n", reals[k], scaled, unscaled);
    }
    return 0;
}

s_tfcell veriusertfs[] = {
    {usertask, 0, 0, 0, scale_calltf, 0, "$scale", 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

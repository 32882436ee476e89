/* Delayed writes: each text is written into the first argument after its
 * delay; the refused ones schedule nothing and return 0. */
#include "veriuser.h"

static PLI_INT32 later_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    (void)reason;
    /* Delay type 0 is inertial and drops writes still pending on the argument, so it goes first;
       the later delays rise 5, 6.6, 9, so the type 1 write finds nothing after it to cancel. */
    int w1 = tf_strdelputp(1, 4, 'b', "1x0z", 3, 0);
    int w2 = tf_strdelputp(1, 4, 'h', "a", 5, 2);
    int w3 = tf_strrealdelputp(1, 4, 'o', "7", 6.6, 1);
    /* The delay is split into low word 9 and high word 0. */
    int w4 = tf_istrlongdelputp(1, 4, 'd', "9", 9, 0, 2, tf_getinstance());
    io_printf("%d scheduled %d %d %d %d\n", (int)tf_gettime(), w1, w2, w3, w4);
    /* 2 is no binary digit; if accepted, this inertial write would cancel the four pending ones. */
    int r1 = tf_strdelputp(1, 4, 'b', "1020", 1, 0);
    int r2 = tf_strdelputp(1, 4, 'q', "1", 1, 0);
    int r3 = tf_strdelputp(1, 4, 'b', "1", 1, 3);
    int r4 = tf_strdelputp(2, 4, 'b', "1", 1, 0);
    int r5 = tf_strdelputp(1, 4, 'd', "z", 1, 0);
    int r6 = tf_strrealdelputp(1, 4, 'b', "1", __builtin_nan(""), 0);
    int r7 = tf_strdelputp(1, 4, 'b', "1", -1, 0);
    io_printf("%d refused %d %d %d %d %d %d %d\n", (int)tf_gettime(), r1, r2, r3, r4, r5, r6, r7);
    return 0;
}

/* The row starting with 0 ends the table. */
s_tfcell veriusertfs[] = {
    {usertask, 0, 0, 0, later_calltf, 0, "$later", 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

/* A user task that follows its arguments: its calltf switches value-change
 * mode on, its misctf reports each change (reason 7) and asks for the end
 * of the time step (reason 11), where it shows which arguments changed
 * through the value-change flags; from 15 ns on it stops listening. The
 * kernel's phases (end of compile, reset, end of reset, finish) are shown
 * with their reasons. */
#include "veriuser.h"

static PLI_INT32 watch_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    (void)reason;
    tf_asynchon();
    tf_setworkarea(tf_getinstance());
    /* Refused: an argument number past the call's, a null instance. */
    {
        int past = tf_movepvc_flag(7);
        int none = tf_inump(0);
        io_printf("%d refused %d %d\n", (int)tf_gettime(), past, none);
    }
    /* The same refusals through the "i" forms on a good instance: each
     * names the "i" routine called, never the plain one it serves; the
     * plain routine after them names itself again. */
    {
        PLI_BYTE8 *self = tf_getinstance();
        int r[9];
        r[0] = tf_imovepvc_flag(7, self);
        r[1] = tf_icopypvc_flag(4, self);
        r[2] = tf_itestpvc_flag(-2, self);
        r[3] = tf_isetdelay(-1, self);
        r[4] = tf_isetlongdelay(0, -1, self);
        r[5] = tf_isetrealdelay(-0.5, self);
        r[6] = tf_istrdelputp(1, 4, 'b', "1010", -1, 0, self);
        r[7] = tf_igetlongp(0, 1, self);
        r[8] = tf_testpvc_flag(9);
        tf_ipropagatep(9, self);
        io_printf("%d i refused", (int)tf_gettime());
        for (int k = 0; k < 9; k++)
            io_printf(" %d", r[k]);
        io_printf("\n");
    }
    io_printf("%d watching %d arguments\n", (int)tf_gettime(), (int)tf_nump());
    return 0;
}

static PLI_INT32 watch_misctf(PLI_INT32 data, PLI_INT32 reason, PLI_INT32 paramvc)
{
    (void)data;
    if (reason == reason_paramvc) {
        /* The "i" forms on the instance kept in the work area. */
        PLI_BYTE8 *self = tf_getworkarea();
        io_printf("%d change of %d to %s (of %d)\n", (int)tf_gettime(), (int)paramvc,
                  tf_istrgetp(paramvc, 'b', self), (int)tf_inump(self));
        tf_rosynchronize();
    } else if (reason == reason_rosynch) {
        int any = tf_movepvc_flag(-1);
        io_printf("%d end of step: any=%d first=%d", (int)tf_gettime(), any, (int)tf_getpchange(0));
        for (int n = tf_getpchange(0); n; n = tf_getpchange(n))
            io_printf(" %d", n);
        io_printf("\n");
        if (tf_gettime() >= 15)
            tf_asynchoff();
    } else {
        io_printf("%d reason %d\n", (int)tf_gettime(), (int)reason);
    }
    return 0;
}

s_tfcell veriusertfs[] = {
    {usertask, 0, 0, 0, watch_calltf, watch_misctf, "$watch", 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

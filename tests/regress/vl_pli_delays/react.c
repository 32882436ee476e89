/* Reactivation: the calltf asks for misctf calls with reason 10 after
 * delays, the misctf adds and clears delays while it is called, and the
 * end of the time step shows the next event's time. */
#include "veriuser.h"

static int calls;
static PLI_BYTE8 *first;

static PLI_INT32 react_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    (void)reason;
    PLI_INT32 lo = -1, hi = -1;
    int r = tf_getnextlongtime(&lo, &hi);
    io_printf("%d calltf next=%d %d:%d\n", (int)tf_gettime(), r, (int)hi, (int)lo);
    calls++;
    {
        /* The time routines and the instance's own words. */
        PLI_INT32 h1 = -1, h2 = -1;
        PLI_BYTE8 *self = tf_getinstance();
        int lo1 = tf_getlongsimtime(&h1), lo2 = tf_igetlongtime(&h2, self);
        tf_settflist((PLI_BYTE8 *)"list");
        tf_isetroutine((p_tffn)react_calltf, self);
        io_printf("%d times sim=%d:%d long=%d:%d real=%g str=%s i=%d ireal=%g units=%d %d routine=%d list=%s\n",
                  (int)tf_gettime(), (int)h1, lo1, (int)h2, lo2, tf_getrealtime(), tf_strgettime(),
                  (int)tf_igettime(self), tf_igetrealtime(self), (int)tf_igettimeunit(0),
                  (int)tf_igettimeprecision(self), tf_getroutine() == (p_tffn)react_calltf, tf_igettflist(self));
    }
    if (calls == 1) {
        first = tf_getinstance();
        int s1 = tf_setdelay(3);
        int s2 = tf_setdelay(3);
        int s3 = tf_setlongdelay(5, 0);
        io_printf("set %d %d %d\n", s1, s2, s3);
        /* Refused, nothing scheduled: past the largest time, not a
         * number, infinite, too large, negative. */
        {
            int r1 = tf_setlongdelay(-1, 0x7fffffff);
            int r2 = tf_setrealdelay(__builtin_nan(""));
            int r3 = tf_setrealdelay(__builtin_inf());
            int r4 = tf_setrealdelay(1e300);
            int r5 = tf_setdelay(-2);
            int r6 = tf_setlongdelay(0, -1);
            int r7 = tf_isetdelay(1, 0);
            io_printf("refused %d %d %d %d %d %d %d\n", r1, r2, r3, r4, r5, r6, r7);
        }
        tf_rosynchronize();
    } else {
        /* The entries the first call's clearing gave back, taken again
         * three times for it. */
        int s1 = tf_isetdelay(2, first);
        int s2 = tf_isetrealdelay(4.4, first);
        int s3 = tf_isetlongdelay(6, 0, first);
        io_printf("set %d %d %d\n", s1, s2, s3);
    }
    return 0;
}

static PLI_INT32 react_misctf(PLI_INT32 data, PLI_INT32 reason, PLI_INT32 paramvc)
{
    (void)data;
    (void)paramvc;
    if (reason == reason_reactivate) {
        int t = (int)tf_gettime();
        io_printf("%d reactivated\n", t);
        static int zero_done;
        if (t == 4 && !zero_done) {
            zero_done = 1;
            io_printf("%d again %d\n", t, (int)tf_setdelay(0));
        }
        if (t == 6) {
            tf_setdelay(1);
            io_printf("%d cleared %d\n", t, (int)tf_clearalldelays());
        }
        if (t == 14) {
            io_printf("%d cleared %d\n", t, (int)tf_iclearalldelays(tf_getinstance()));
            tf_setdelay(30);
        }
    } else if (reason == reason_rosynch) {
        PLI_INT32 lo = -1, hi = -1;
        int r = tf_getnextlongtime(&lo, &hi);
        io_printf("%d end of step next=%d %d:%d\n", (int)tf_gettime(), r, (int)hi, (int)lo);
        io_printf("refused %d\n", (int)tf_getnextlongtime(0, &hi));
    }
    return 0;
}

s_tfcell veriusertfs[] = {
    {usertask, 0, 0, 0, react_calltf, react_misctf, "$react", 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

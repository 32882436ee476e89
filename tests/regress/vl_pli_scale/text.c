/* Text that tf_text leaves pending for the next tf_message (and only that
 * one), the instance form of tf_getlongp and a number past the call's
 * arguments (0 in both words), and the refusals of the long value and
 * delay scaling routines; io_mcdprintf: each refusal is one error line and
 * leaves the results alone. */
#include "veriuser.h"

static PLI_INT32 text_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    (void)reason;
    tf_text("pending %d, ", 1);
    tf_text("%s: ", "more");
    tf_message(ERR_MESSAGE, "SCALE", "TXT", "then the message %d", 2);
    tf_message(ERR_MESSAGE, "", "", "a message alone");
    tf_text(0);
    PLI_INT32 high = -1;
    PLI_INT32 low = tf_igetlongp(&high, 2, tf_getinstance());
    io_printf("i form: %08x:%08x\n", (unsigned)high, (unsigned)low);
    high = -1;
    low = tf_igetlongp(&high, 2, 0);
    io_printf("i form without instance: %d %d\n", (int)high, (int)low);
    io_printf("no high word: %d\n", (int)tf_getlongp(0, 1));
    high = -1;
    low = tf_getlongp(&high, 4);
    io_printf("past the arguments: %d %d\n", (int)high, (int)low);
    PLI_INT32 lo = 7, hi = 7;
    double d = 7;
    tf_scale_longdelay(0, 1, 0, &lo, &hi);
    tf_scale_longdelay(tf_getinstance(), 1, 0, 0, &hi);
    tf_unscale_longdelay(tf_getinstance(), 1, 0, &lo, 0);
    tf_scale_realdelay(tf_getinstance(), 1.0, 0);
    tf_unscale_realdelay(0, 1.0, &d);
    io_printf("left alone: %d %d %g\n", (int)lo, (int)hi, d);
    /* The multichannel print to the transcript (bit 0) and no open file;
     * null formats are refused. */
    io_mcdprintf(1, "mcd %s %d\n", "print", 3);
    io_mcdprintf(1 | 8, "mcd to a channel not open too\n");
    io_mcdprintf(1, 0);
    io_printf(0);
    return 0;
}

void init_usertfs(void)
{
    static s_tfcell cells[] = {{usertask, 0, 0, 0, text_calltf, 0, "$text", 0, 0, 0, 0, 0, 0, 0, 0}};
    tvr_RegisterUserTF(&cells[0]);
}

/* Save and restart data: a counter, a text and a trailer are written at
 * reason_save; at reason_restart the text is read into a buffer of four
 * bytes (refused, its rest skipped) and the trailer after it still reads
 * right. */
#include <string.h>
#include "veriuser.h"

static int counter;

static PLI_INT32 keep_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    (void)reason;
    counter += 10;
    io_printf("%d calltf counter=%d\n", (int)tf_gettime(), counter);
    return 0;
}

static PLI_INT32 keep_misctf(PLI_INT32 data, PLI_INT32 reason, PLI_INT32 paramvc)
{
    (void)data;
    (void)paramvc;
    if (reason == reason_startofsave || reason == reason_startofrestart) {
        io_printf("%d reason %d\n", (int)tf_gettime(), (int)reason);
    } else if (reason == reason_save) {
        char text[] = "kept-text";
        char trailer[] = "end";
        int a = tf_write_save((PLI_BYTE8 *)&counter, sizeof counter);
        int b = tf_write_save(text, sizeof text);
        int c = tf_write_save(trailer, sizeof trailer);
        int d = tf_write_save(text, 0);
        int e = tf_write_save(0, 4);
        io_printf("%d saved %d %d %d %d %d counter=%d\n", (int)tf_gettime(), a, b, c, d, e, counter);
    } else if (reason == reason_restart) {
        int kept = -1;
        char shortbuf[5] = "....";
        char trailer[4] = "";
        int a = tf_read_restart((PLI_BYTE8 *)&kept, sizeof kept);
        int b = tf_read_restart(shortbuf, 4);
        int c = tf_read_restart(trailer, sizeof trailer);
        int d = tf_read_restart(trailer, 0);
        io_printf("%d restored %d %d %d %d counter=%d text=%.4s fifth=%d trailer=%s\n", (int)tf_gettime(), a, b, c, d,
                  kept, shortbuf, (int)shortbuf[4], trailer);
        counter = kept;
    }
    return 0;
}

s_tfcell veriusertfs[] = {
    {usertask, 0, 0, 0, keep_calltf, keep_misctf, "$keep", 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

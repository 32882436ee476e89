/* A task that prints the VCD file's name, flushes it and prints the size
 * on disk (no file, empty, or some bytes) and its last line. */
#include <stdio.h>
#include <string.h>

#include "veriuser.h"

static PLI_INT32 dump_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    char line[256], last[256] = "";
    const char *name = tf_dumpfilename();
    FILE *f;
    long size;
    (void)data;
    (void)reason;
    tf_dumpflush();
    io_printf("%d name %s\n", (int)tf_gettime(), name ? name : "(null)");
    f = fopen(name, "r");
    if (!f) {
        io_printf("  no file\n");
        return 0;
    }
    while (fgets(line, sizeof line, f))
        strcpy(last, line);
    size = ftell(f);
    fclose(f);
    last[strcspn(last, "\n")] = 0;
    io_printf("  %s, last line \"%s\"\n", size > 0 ? "written" : "empty", last);
    return 0;
}

s_tfcell veriusertfs[] = {
    {usertask, 0, 0, 0, dump_calltf, 0, "$dump_pli", 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

/* Two tasks registered when the object is first loaded, only $stay when
 * it is loaded again (a file in the work folder marks the first load). */
#include <stdio.h>
#include "veriuser.h"

static PLI_INT32 say(PLI_INT32 data, PLI_INT32 reason)
{
    (void)reason;
    io_printf("%d %s\n", (int)tf_gettime(), data ? "$gone" : "$stay");
    return 0;
}

void init_usertfs(void)
{
    static s_tfcell stay = {usertask, 0, 0, 0, say, 0, "$stay", 0, 0, 0, 0, 0, 0, 0, 0};
    static s_tfcell gone = {usertask, 1, 0, 0, say, 0, "$gone", 0, 0, 0, 0, 0, 0, 0, 0};
    FILE *mark = fopen("loaded.txt", "r");
    int first = !mark;
    tvr_RegisterUserTF(&stay);
    if (first) {
        tvr_RegisterUserTF(&gone);
        mark = fopen("loaded.txt", "w");
    }
    io_printf("registered %s\n", first ? "both tasks" : "$stay alone");
    if (mark)
        fclose(mark);
}

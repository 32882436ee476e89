/* A PLI object with both entry points: only init_usertfs is called, so
 * $twice is registered once, by it, with data 1. */
#include "veriuser.h"

static PLI_INT32 twice(PLI_INT32 data, PLI_INT32 reason)
{
    (void)reason;
    io_printf("%d twice data=%d\n", (int)tf_gettime(), (int)data);
    return 0;
}

static s_tfcell by_init = {usertask, 1, 0, 0, twice, 0, "$twice", 0, 0, 0, 0, 0, 0, 0, 0};

s_tfcell veriusertfs[] = {
    {usertask, 2, 0, 0, twice, 0, "$twice", 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

void init_usertfs(void)
{
    tvr_RegisterUserTF(&by_init);
}

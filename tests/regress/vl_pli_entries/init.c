/* A PLI object that registers its tasks from init_usertfs: a $display of
 * its own, which hides the kernel's for the whole design, and a second
 * registration of a name that keeps the first; a cell without a name is
 * not registered. */
#include "veriuser.h"

static PLI_INT32 my_display(PLI_INT32 data, PLI_INT32 reason)
{
    (void)reason;
    io_printf("%d user display %d: %s\n", (int)tf_gettime(), (int)data, tf_getcstringp(1));
    return 0;
}

static PLI_INT32 other_display(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    (void)reason;
    io_printf("never called\n");
    return 0;
}

static s_tfcell cells[] = {
    {usertask, 7, 0, 0, my_display, 0, "$display", 0, 0, 0, 0, 0, 0, 0, 0},
    {usertask, 8, 0, 0, other_display, 0, "$display", 0, 0, 0, 0, 0, 0, 0, 0},
    {usertask, 9, 0, 0, other_display, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

void init_usertfs(void)
{
    tvr_RegisterUserTF(&cells[0]);
    tvr_RegisterUserTF(&cells[1]);
    tvr_RegisterUserTF(&cells[2]);
}

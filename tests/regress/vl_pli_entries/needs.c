/* An object calling a routine the kernel does not export: the loader
 * refuses it, and its reason names the routine. */
#include "veriuser.h"

extern PLI_INT32 tf_not_in_the_kernel(void);

static PLI_INT32 needs_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    (void)reason;
    return tf_not_in_the_kernel();
}

s_tfcell veriusertfs[] = {
    {usertask, 0, 0, 0, needs_calltf, 0, "$needs", 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

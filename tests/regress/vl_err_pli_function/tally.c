/* A user task ($tally), which a design may not call as a function. */
#include "veriuser.h"

static PLI_INT32 tally_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    (void)reason;
    io_printf("tally called\n");
    return 0;
}

s_tfcell veriusertfs[] = {
    {usertask, 0, 0, 0, tally_calltf, 0, "$tally", 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

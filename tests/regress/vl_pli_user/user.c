/* User tasks of a PLI object named by -pli, registered through the
 * veriusertfs table: a task that prints its arguments and a sized
 * function that adds its cell's data to its argument; the task reads a
 * plus-option of the command line. */
#include "veriuser.h"

static PLI_INT32 hello_checktf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    (void)reason;
    if (tf_nump() != 2)
        tf_error("$hello takes two arguments");
    return 0;
}

static PLI_INT32 hello_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    io_printf("%d hello %s n=%d bits=%s count=%d type=%d scope=%s\n", (int)tf_gettime(), tf_getcstringp(1),
              (int)tf_getp(2), tf_strgetp(2, 'b'), (int)tf_nump(), (int)tf_typep(2), tf_spname());
    io_printf("%d reason=%d\n", (int)tf_gettime(), (int)reason);
    {
        char *mode = mc_scan_plusargs("mode=");
        char *absent = mc_scan_plusargs("other");
        io_printf("%d mode=%s absent=%s\n", (int)tf_gettime(), mode ? mode : "(none)", absent ? absent : "(none)");
    }
    return 0;
}

static PLI_INT32 addn_sizetf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    (void)reason;
    return 8;
}

static PLI_INT32 addn_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)reason;
    tf_putp(0, tf_getp(1) + data);
    return 0;
}

s_tfcell veriusertfs[] = {
    {usertask, 0, hello_checktf, 0, hello_calltf, 0, "$hello", 0, 0, 0, 0, 0, 0, 0, 0},
    {userfunction, 3, 0, addn_sizetf, addn_calltf, 0, "$addn", 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

/* Every argument through the plain readers, two puts read back, and the
 * call's scope, module, times and plus-option. The source builds for the
 * kernel and, unchanged, for Icarus's library (no pointer width assumed;
 * a string's address is not printed). */
#include "veriuser.h"

static PLI_INT32 readers_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    (void)reason;
    int count = (int)tf_nump();
    io_printf("args %d\n", count);
    for (int n = 1; n <= count; n++) {
        int type = (int)tf_typep(n);
        if (type == tf_string) {
            io_printf("arg %d: type %d text %s\n", n, type, tf_getcstringp(n));
            continue;
        }
        if (type == tf_nullparam) {
            io_printf("arg %d: type %d\n", n, type);
            continue;
        }
        io_printf("arg %d: type %d getp %d getrealp %g\n", n, type, (int)tf_getp(n), tf_getrealp(n));
        /* One text at a time: the next call may reuse the buffer. */
        io_printf("arg %d: hex %s\n", n, tf_strgetp(n, 'h'));
        io_printf("arg %d: bin %s\n", n, tf_strgetp(n, 'b'));
    }
    tf_putp(1, 0x5a);
    tf_putrealp(4, 1.5);
    io_printf("put r %d x %g\n", (int)tf_getp(1), tf_getrealp(4));
    io_printf("scope %s module %s\n", tf_spname(), tf_mipname());
    io_printf("time %d unit %d precision %d\n", (int)tf_gettime(), (int)tf_gettimeunit(),
              (int)tf_gettimeprecision());
    char *plus = mc_scan_plusargs("twin=");
    io_printf("plus twin=%s missing %d\n", plus ? plus : "(none)", mc_scan_plusargs("absent") == 0);
    return 0;
}

s_tfcell veriusertfs[] = {
    {usertask, 0, 0, 0, readers_calltf, 0, "$readers", 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

/* The kernel's tf_exprinfo and tf_nodeinfo of each argument (Icarus's
 * library has no tf_nodeinfo and fills no tf_exprinfo: the twin runs a task
 * that does nothing in its place), and a write into the argument's object
 * read back. */
#include "veriuser.h"

static PLI_INT32 node_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    (void)reason;
    for (int n = 1; n <= (int)tf_nump(); n++) {
        s_tfexprinfo e;
        s_tfnodeinfo d;
        tf_exprinfo(n, &e);
        io_printf("node arg %d expr type %d ngroups %d size %d\n", n, (int)e.expr_type, (int)e.expr_ngroups,
                  (int)e.expr_vec_size);
        tf_nodeinfo(n, &d);
        io_printf("node arg %d type %d ngroups %d size %d words %d first %d last %d\n", n, (int)d.node_type,
                  (int)d.node_ngroups, (int)d.node_vec_size, (int)d.node_mem_size, (int)d.node_lhs_element,
                  (int)d.node_rhs_element);
        tf_putp(n, 0x3c);
        io_printf("node arg %d put 3c reads %s\n", n, tf_strgetp(n, 'h'));
    }
    return 0;
}

s_tfcell veriusertfs[] = {
    {usertask, 0, 0, 0, node_calltf, 0, "$node", 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

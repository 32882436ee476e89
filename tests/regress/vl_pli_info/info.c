/* A task that prints what tf_exprinfo and tf_nodeinfo tell of each of its
 * arguments; tf_evaluatep re-reads a register after a change made while
 * the record is kept. */
#include "acc_user.h"
#include "veriuser.h"

/* Word w (0 the a bits, 1 the b bits) of group g of a vector value, read
 * as words so that the source builds against headers that leave the pair
 * record undefined. */
static unsigned vec(const void *value, int g, int w) { return (unsigned)((const PLI_INT32 *)value)[2 * g + w]; }

static void show_expr(int n)
{
    s_tfexprinfo e;
    if (!tf_exprinfo(n, &e)) {
        io_printf("  %d: no expression\n", n);
        return;
    }
    io_printf("  %d: expr type=%d size=%d groups=%d sign=%d", n, (int)e.expr_type, (int)e.expr_vec_size,
              (int)e.expr_ngroups, (int)e.expr_sign);
    if (e.expr_type == tf_string)
        io_printf(" string=%s", e.expr_string);
    for (int g = 0; g < e.expr_ngroups; g++)
        io_printf(" a=%x b=%x", vec(e.expr_value_p, g, 0), vec(e.expr_value_p, g, 1));
    io_printf("\n");
}

static void show_node(int n)
{
    s_tfnodeinfo d;
    if (!tf_nodeinfo(n, &d)) {
        io_printf("  %d: no node\n", n);
        return;
    }
    io_printf("  %d: node type=%d symbol=%s size=%d groups=%d sign=%d", n, (int)d.node_type,
              d.node_symbol ? d.node_symbol : "(none)", (int)d.node_vec_size, (int)d.node_ngroups,
              (int)d.node_sign);
    if (d.node_type == tf_reg_node || d.node_type == tf_integer_node || d.node_type == tf_time_node ||
        d.node_type == tf_netvector_node) {
        io_printf(" ms=%d ls=%d", (int)d.node_ms_index, (int)d.node_ls_index);
        for (int g = 0; g < d.node_ngroups; g++)
            io_printf(" a=%x b=%x", vec(d.node_value.vecval_p, g, 0),
                      vec(d.node_value.vecval_p, g, 1));
    } else if (d.node_type == tf_netscalar_node) {
        io_printf(" s0=%x s1=%x", vec(d.node_value.strengthval_p, 0, 0),
                  vec(d.node_value.strengthval_p, 0, 1));
    }
    io_printf("\n");
}

static PLI_INT32 info_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    (void)reason;
    io_printf("%d describe of %d arguments\n", (int)tf_gettime(), (int)tf_nump());
    for (int n = 1; n <= tf_nump() + 1; n++) {
        show_expr(n);
        show_node(n);
    }
    /* Out of range, a null record, a null instance: no record. */
    {
        s_tfexprinfo e;
        s_tfnodeinfo d;
        io_printf("  refused %d %d %d %d\n", tf_exprinfo(0, &e) == 0, tf_nodeinfo(-1, &d) == 0,
                  tf_exprinfo(1, 0) == 0, tf_iexprinfo(1, &e, 0) == 0);
    }
    /* The record kept for the register is read again after a put. */
    {
        s_tfexprinfo e;
        tf_exprinfo(1, &e);
        int before = vec(e.expr_value_p, 0, 0);
        tf_putp(1, 0x33 + tf_gettime());
        tf_evaluatep(1);
        io_printf("  evaluated %x -> %x\n", (unsigned)before, vec(e.expr_value_p, 0, 0));
    }
    /* The "i" form on the current instance reads the same. */
    {
        s_tfexprinfo e;
        tf_iexprinfo(1, &e, tf_getinstance());
        io_printf("  i form: a=%x b=%x\n", vec(e.expr_value_p, 0, 0),
                  vec(e.expr_value_p, 0, 1));
    }
    return 0;
}

/* A bit of a vectored net: its node is a scalar net's with the bit's value
 * and strengths, its handle the net bit's own (the one acc_handle_tfarg
 * gives), one bit wide. */
static PLI_INT32 bit_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    (void)reason;
    s_tfnodeinfo d;
    if (!tf_nodeinfo(1, &d)) {
        io_printf("  bit: no node\n");
        return 0;
    }
    handle bit = acc_handle_tfarg(1);
    int own = d.node_handle == (PLI_INT32 *)bit;
    io_printf("  bit: node type=%d symbol=%s size=%d value=%d s0=%x s1=%x net-bit handle=%d", (int)d.node_type,
              d.node_symbol ? d.node_symbol : "(none)", (int)d.node_vec_size, (int)tf_getp(1),
              vec(d.node_value.strengthval_p, 0, 0), vec(d.node_value.strengthval_p, 0, 1), own);
    if (own)
        io_printf(" bit size=%d", (int)acc_fetch_size((handle)d.node_handle));
    io_printf("\n");
    return 0;
}

/* A real variable: written through tf_putrealp, then read as a real, a
 * rounded 64-bit value and through its expression and node records. */
static PLI_INT32 real_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    (void)reason;
    tf_putrealp(1, 2.5);
    s_tfexprinfo e;
    s_tfnodeinfo d;
    PLI_INT32 high = -1;
    PLI_INT32 low = tf_getlongp(&high, 1);
    io_printf("  real: type=%d getrealp=%g getp=%d getlongp=%d:%d\n", (int)tf_typep(1), tf_getrealp(1),
              (int)tf_getp(1), (int)high, (int)low);
    if (tf_exprinfo(1, &e))
        io_printf("  real: expr type=%d sign=%d real=%g\n", (int)e.expr_type, (int)e.expr_sign, e.real_value);
    if (tf_nodeinfo(1, &d))
        io_printf("  real: node type=%d symbol=%s sign=%d value=%g\n", (int)d.node_type,
                  d.node_symbol ? d.node_symbol : "(none)", (int)d.node_sign,
                  d.node_value.real_val_p ? *d.node_value.real_val_p : -1.0);
    return 0;
}

/* A memory: its words and bounds, the word's width and byte groups, and
 * the first word's planes (x: every bit set in both). */
static PLI_INT32 mem_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    (void)reason;
    s_tfnodeinfo d;
    if (!tf_nodeinfo(1, &d)) {
        io_printf("  memory: no node\n");
        return 0;
    }
    const unsigned char *word = (const unsigned char *)d.node_value.memoryval_p;
    io_printf("  memory: type=%d node type=%d symbol=%s words=%d left=%d right=%d size=%d groups=%d ms=%d ls=%d",
              (int)tf_typep(1), (int)d.node_type, d.node_symbol ? d.node_symbol : "(none)", (int)d.node_mem_size,
              (int)d.node_lhs_element, (int)d.node_rhs_element, (int)d.node_vec_size, (int)d.node_ngroups,
              (int)d.node_ms_index, (int)d.node_ls_index);
    if (word)
        for (int g = 0; g < 2 * d.node_ngroups; g++)
            io_printf(" %02x", word[g]);
    io_printf("\n");
    return 0;
}

s_tfcell veriusertfs[] = {
    {usertask, 0, 0, 0, info_calltf, 0, "$describe", 0, 0, 0, 0, 0, 0, 0, 0},
    {usertask, 0, 0, 0, bit_calltf, 0, "$bitnode", 0, 0, 0, 0, 0, 0, 0, 0},
    {usertask, 0, 0, 0, real_calltf, 0, "$realnode", 0, 0, 0, 0, 0, 0, 0, 0},
    {usertask, 0, 0, 0, mem_calltf, 0, "$memnode", 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

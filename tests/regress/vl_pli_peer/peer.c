/* Tasks that reach another call's instance. $keep, called in the child
 * u1 (10ns/1ns) with (w, y, z, "child", v), keeps its instance; $peer and
 * the later tasks, called in top (1ns/1ns) with (r, x, t, "top"), work on
 * it through the "i" routines and on their own arguments through the
 * plain ones, so each line shows the two apart. The values expected are
 * in the comments: the child's w is 8 bits and 1, top's r 4 bits and 3. */
#include <stdint.h>

#include "veriuser.h"

static PLI_BYTE8 *child;
static int area, list;

static unsigned word0(const void *value) { return (unsigned)((const PLI_INT32 *)value)[0]; }

static PLI_INT32 routine_a(void) { return 0; }
static PLI_INT32 routine_b(void) { return 1; }

/* Doubles in a 16-byte aligned frame slot: built -O2 -msse2 (as
 * tests/kernel/foreign/pli_load_ways.sh builds this file) the compiler
 * may move them with aligned SSE loads and stores, which fault on a
 * misaligned stack; the probe says whether the slot is aligned (1). */
__attribute__((noinline)) static void sink(double *p) { __asm__ volatile("" : : "r"(p) : "memory"); }
__attribute__((noinline)) static int aligned_doubles(double x)
{
    double slot[4] __attribute__((aligned(16)));
    for (int i = 0; i < 4; i++)
        slot[i] = x * i + 0.5;
    sink(slot);
    return ((uintptr_t)slot & 15) == 0 && slot[3] == 3 * x + 0.5;
}

static PLI_INT32 keep_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    (void)reason;
    child = tf_getinstance();
    io_printf("%d keep in %s aligned %d\n", (int)tf_gettime(), tf_spname(), aligned_doubles(1.5));
    return 0;
}

/* The child's misctf: reason 7 only while $peer keeps it in value-change
 * mode (from 1 ns to 40 ns: v at 11 and 26 ns, w at 20 ns, not w at 60
 * ns); its times in its own unit (10 ns). */
static PLI_INT32 keep_misctf(PLI_INT32 data, PLI_INT32 reason, PLI_INT32 pvc)
{
    (void)data;
    if (reason == reason_paramvc)
        io_printf("%d keep change at %g of %d to %s\n", (int)tf_gettime(), tf_getrealtime(), (int)pvc,
                  tf_strgetp(pvc, 'b'));
    return 0;
}

static PLI_INT32 peer_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)reason;
    PLI_INT32 high = 0;
    switch (data) {
    case 0: /* $peer at 1 ns */
        /* Counts, types, sizes: 5 3; 11 11 (read-write), 16 16 (real),
         * 8 4 bits. */
        io_printf("%d count %d %d type %d %d real %d %d size %d %d\n", (int)tf_gettime(), (int)tf_inump(child),
                  (int)tf_nump(), (int)tf_itypep(1, child), (int)tf_typep(1), (int)tf_itypep(2, child),
                  (int)tf_typep(2), (int)tf_isizep(1, child), (int)tf_sizep(1));
        /* Names: top.u1 and top; the strings child and top. */
        io_printf("%d scope %s %s module %s %s text %s %s\n", (int)tf_gettime(), tf_ispname(child), tf_spname(),
                  tf_imipname(child), tf_mipname(), tf_igetcstringp(4, child), tf_getcstringp(4));
        /* Values 1 and 3; puts of 9 and 2.5 into the child only, read
         * back 9 and 2.5 there, 3 and 0 here. */
        io_printf("%d getp %d %d\n", (int)tf_gettime(), (int)tf_igetp(1, child), (int)tf_getp(1));
        tf_iputp(1, 9, child);
        tf_iputrealp(2, 2.5, child);
        io_printf("%d put getp %d %d real %g %g\n", (int)tf_gettime(), (int)tf_igetp(1, child), (int)tf_getp(1),
                  tf_igetrealp(2, child), tf_getrealp(2));
        /* 64-bit puts: 1:7 into the child's z, 0:5 into t. */
        tf_iputlongp(3, 7, 1, child);
        tf_putlongp(3, 5, 0);
        {
            PLI_INT32 low = tf_igetlongp(&high, 3, child);
            PLI_INT32 own_high = 0;
            PLI_INT32 own = tf_getlongp(&own_high, 3);
            io_printf("%d long %d:%d %d:%d\n", (int)tf_gettime(), (int)high, (int)low, (int)own_high, (int)own);
        }
        /* An expression record of the child's w changed and propagated
         * (9 becomes 33), the same on r here (3 becomes 5); then w read
         * again by tf_ievaluatep. Node of w: a register node, 8 bits,
         * symbol w. */
        {
            s_tfexprinfo e, own;
            tf_iexprinfo(1, &e, child);
            tf_exprinfo(1, &own);
            ((PLI_INT32 *)e.expr_value_p)[0] = 0x33;
            ((PLI_INT32 *)own.expr_value_p)[0] = 5;
            tf_ipropagatep(1, child);
            tf_propagatep(1);
            io_printf("%d propagated %x %x\n", (int)tf_gettime(), (unsigned)tf_igetp(1, child), (unsigned)tf_getp(1));
            /* A put of 0x44 into w: the kept record reads it on evaluation. */
            tf_iputp(1, 0x44, child);
            tf_ievaluatep(1, child);
            io_printf("%d evaluated %x\n", (int)tf_gettime(), word0(e.expr_value_p));
            s_tfnodeinfo node;
            tf_inodeinfo(1, &node, child);
            io_printf("%d node type %d size %d symbol %s\n", (int)tf_gettime(), (int)node.node_type,
                      (int)node.node_vec_size, node.node_symbol);
        }
        /* Work area, tf list and routine kept on the child only. */
        tf_isetworkarea((PLI_BYTE8 *)&area, child);
        tf_isettflist((PLI_BYTE8 *)&list, child);
        tf_isetroutine((p_tffn)routine_a, child);
        tf_setroutine((p_tffn)routine_b);
        io_printf("%d kept area %d %d list %d %d routine %d %d\n", (int)tf_gettime(),
                  tf_igetworkarea(child) == (PLI_BYTE8 *)&area, tf_getworkarea() == 0,
                  tf_igettflist(child) == (PLI_BYTE8 *)&list, tf_gettflist() == 0,
                  tf_igetroutine(child) == (p_tffn)routine_a, tf_getroutine() == (p_tffn)routine_b);
        /* Delayed writes in the child's unit: v = 0x0f after 1 (11 ns),
         * 0xf0 after 2.5 (26 ns; modified transport, so the earlier write
         * stays); r = 1010 after 3 of top's (4 ns). */
        tf_istrdelputp(5, 8, 'b', "00001111", 1, 0, child);
        tf_istrrealdelputp(5, 8, 'h', "f0", 2.5, 1, child);
        tf_strlongdelputp(1, 4, 'b', "1010", 3, 0, 0);
        /* The child's changes reach its misctf from now on. */
        tf_iasynchon(child);
        break;
    case 1: /* $peek at 12 ns: v 15, r 10 */
        io_printf("%d peek v %d r %d\n", (int)tf_gettime(), (int)tf_igetp(5, child), (int)tf_getp(1));
        break;
    case 2: /* $flags at 30 ns, after the child's change of w at 20 ns */
        /* Saved flags 0 before a copy; the copy gives 1 and keeps the live
         * flag; the saved flag then reads 1 and names argument 1; a move
         * gives 1 and clears it, so a copy after it gives 0. Here: 0. */
        {
            /* One call at a time: the order matters. */
            int test = tf_itestpvc_flag(-1, child);
            int copy = tf_icopypvc_flag(1, child);
            int tested = tf_itestpvc_flag(1, child);
            int change = tf_igetpchange(0, child);
            int move = tf_imovepvc_flag(-1, child);
            int again = tf_icopypvc_flag(-1, child);
            int own_copy = tf_copypvc_flag(-1);
            int own_test = tf_testpvc_flag(-1);
            io_printf("%d flags test %d copy %d test %d change %d move %d copy %d own %d %d\n", (int)tf_gettime(),
                      test, copy, tested, change, move, again, own_copy, own_test);
        }
        io_printf("%d v %d w %d\n", (int)tf_gettime(), (int)tf_igetp(5, child), (int)tf_igetp(1, child));
        break;
    case 3: /* $quiet at 40 ns: the change at 60 ns is not reported */
        tf_iasynchoff(child);
        io_printf("%d quiet\n", (int)tf_gettime());
        break;
    case 4: /* $halt at 80 ns: the run stops */
        io_printf("%d halt w %d\n", (int)tf_gettime(), (int)tf_igetp(1, child));
        tf_dostop();
        break;
    default: /* $end at 90 ns: the simulation finishes */
        io_printf("%d end\n", (int)tf_gettime());
        tf_dofinish();
        break;
    }
    return 0;
}

s_tfcell veriusertfs[] = {
    {usertask, 0, 0, 0, keep_calltf, keep_misctf, "$keep", 0, 0, 0, 0, 0, 0, 0, 0},
    {usertask, 0, 0, 0, peer_calltf, 0, "$peer", 0, 0, 0, 0, 0, 0, 0, 0},
    {usertask, 1, 0, 0, peer_calltf, 0, "$peek", 0, 0, 0, 0, 0, 0, 0, 0},
    {usertask, 2, 0, 0, peer_calltf, 0, "$flags", 0, 0, 0, 0, 0, 0, 0, 0},
    {usertask, 3, 0, 0, peer_calltf, 0, "$quiet", 0, 0, 0, 0, 0, 0, 0, 0},
    {usertask, 4, 0, 0, peer_calltf, 0, "$halt", 0, 0, 0, 0, 0, 0, 0, 0},
    {usertask, 5, 0, 0, peer_calltf, 0, "$end", 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

/* 64-bit arithmetic on (low, high) pairs through the tf routines; each
 * line shows the operands and the pair the routine leaves. */
#include <string.h>
#include "veriuser.h"

/* The text of a pair, kept: the routine's buffer is shared. */
static const char *text(PLI_INT32 lo, PLI_INT32 hi, char *buf)
{
    strcpy(buf, tf_longtime_tostr(lo, hi));
    return buf;
}

struct op {
    char name;
    PLI_INT32 lo1, hi1, lo2, hi2;
};

static const struct op ops[] = {
    {'+', -1, 0, 1, 0},                     /* carry into the high word */
    {'+', -1, 0x7fffffff, 1, 0},            /* wraps to the smallest */
    {'-', 0, 1, 1, 0},                      /* borrow */
    {'-', 5, 0, 7, 0},                      /* negative result */
    {'*', 0x10000, 0, 0x10000, 0},          /* into the high word */
    {'*', -3, -1, 7, 0},                    /* -3 * 7 */
    {'*', 0, 0x40000000, 4, 0},             /* the low 64 bits only */
    {'/', 7, 0, 2, 0},
    {'/', -7, -1, 2, 0},                    /* truncated toward zero */
    {'/', 0, 1, -1, -1},                    /* 2^32 / -1 */
    {'/', 5, 0, 0, 0},                      /* refused: by zero */
    {'/', 0, (PLI_INT32)0x80000000, -1, -1},/* refused: smallest by -1 */
};

static const PLI_INT32 cmp[][4] = {
    {0, -1, 1, 0}, {1, 0, 0, -1}, {5, 0, 5, 0}, {-1, 0, 1, 0}, {1, 0, -1, 0}, {0, 1, -1, 0},
};

static const double reals[] = {2.5, -2.5, 3.49, -0.5, 4294967296.75, -1e15, 1e19, -1e300};

static PLI_INT32 long_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    (void)data;
    (void)reason;
    for (unsigned k = 0; k < sizeof ops / sizeof ops[0]; k++) {
        const struct op *o = &ops[k];
        PLI_INT32 lo = o->lo1, hi = o->hi1;
        int r = 0;
        switch (o->name) {
        case '+': r = tf_add_long(&lo, &hi, o->lo2, o->hi2); break;
        case '-': r = tf_subtract_long(&lo, &hi, o->lo2, o->hi2); break;
        case '*': r = tf_multiply_long(&lo, &hi, o->lo2, o->hi2); break;
        case '/': r = tf_divide_long(&lo, &hi, o->lo2, o->hi2); break;
        }
        char a[32], b[32], c[32];
        io_printf("%s %c %s = %s (%08x:%08x) %d\n", text(o->lo1, o->hi1, a), o->name, text(o->lo2, o->hi2, b),
                  text(lo, hi, c), (unsigned)hi, (unsigned)lo, r);
    }
    for (unsigned k = 0; k < sizeof cmp / sizeof cmp[0]; k++)
        io_printf("compare (%d,%d) (%d,%d) = %d\n", (int)cmp[k][0], (int)cmp[k][1], (int)cmp[k][2],
                  (int)cmp[k][3], (int)tf_compare_long(cmp[k][0], cmp[k][1], cmp[k][2], cmp[k][3]));
    for (unsigned k = 0; k < sizeof reals / sizeof reals[0]; k++) {
        PLI_INT32 lo = 11, hi = 11;
        double back = 0;
        tf_real_to_long(reals[k], &lo, &hi);
        tf_long_to_real(lo, hi, &back);
        io_printf("real %g -> %s -> %.17g\n", reals[k], tf_longtime_tostr(lo, hi), back);
    }
    {
        PLI_INT32 lo = 0;
        double d = 0;
        tf_add_long(0, &lo, 1, 0);
        tf_long_to_real(1, 0, 0);
        tf_real_to_long(1.0, &lo, 0);
        io_printf("nulls %d %g\n", (int)lo, d);
    }
    return 0;
}

s_tfcell veriusertfs[] = {
    {usertask, 0, 0, 0, long_calltf, 0, "$long", 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

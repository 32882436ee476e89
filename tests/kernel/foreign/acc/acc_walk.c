/* A hierarchy walker and a value-change monitor over the access routines
 * both simulators offer: $walk lists the design from its top modules down
 * (kinds, nets and registers in declaration order, scopes and parents,
 * names with an index, comparisons of handles made twice; every name and
 * full name through the fetch routines), $mon and $mons
 * link a scalar net for its logic value and its strengths and print every
 * report with its reason, time and value. Every line begins with the time.
 * What one simulator lacks is in acc_cases.c (see differences.txt). */
#include <stdio.h>
#include "veriuser.h"
#include "acc_user.h"

/* Codes some headers leave out. */
#ifndef accRegister
#define accRegister 30
#endif

static int now(void) { return (int)tf_gettime(); }

/* The first kind of a list that the object has. */
static int kind_of(handle h)
{
    static const int kinds[] = {accModule, accNet, accRegister, 0};
    int i;
    for (i = 0; kinds[i]; i++)
        if (acc_object_of_type(h, kinds[i]))
            return kinds[i];
    return 0;
}

static void walk_scope(handle scope, int depth)
{
    static int net_list[] = {accNet, 0};
    static int reg_list[] = {accRegister, 0};
    handle h = 0, s = 0;
    int n = 0;
    io_printf("%d scope depth=%d kind=%d scope=%d vector=%d %s %s\n", now(), depth, kind_of(scope),
              acc_object_of_type(scope, accScope), acc_object_of_type(scope, accVector), acc_fetch_name(scope),
              acc_fetch_fullname(scope));
    while ((h = acc_next(net_list, scope, h)) != 0) {
        io_printf("%d  net %d scalar=%d vector=%d parent=%d scope=%d %s %s\n", now(), n,
                  acc_object_of_type(h, accScalar), acc_object_of_type(h, accVector),
                  acc_compare_handles(acc_handle_parent(h), scope), acc_compare_handles(acc_handle_scope(h), scope),
                  acc_fetch_name(h), acc_fetch_fullname(h));
        n++;
    }
    n = 0;
    while ((h = acc_next(reg_list, scope, h)) != 0) {
        io_printf("%d  reg %d scalar=%d vector=%d %s %s\n", now(), n, acc_object_of_type(h, accScalar),
                  acc_object_of_type(h, accVector), acc_fetch_name(h), acc_fetch_fullname(h));
        n++;
    }
    while ((s = acc_next_scope(scope, s)) != 0)
        walk_scope(s, depth + 1);
}

static PLI_INT32 walk_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    handle top = 0;
    int n = 0;
    (void)data;
    (void)reason;
    acc_initialize();
    while ((top = acc_next_topmod(top)) != 0) {
        io_printf("%d top %d kind=%d\n", now(), n++, kind_of(top));
        walk_scope(top, 0);
    }
    io_printf("%d tops=%d\n", now(), n);
    {
        handle b3 = acc_handle_by_name("top.bus[3]", 0);
        handle b3again = acc_handle_by_name("top.bus[3]", 0);
        handle b9 = acc_handle_by_name("top.bus[9]", 0);
        handle u1 = acc_handle_by_name("top.u1", 0);
        handle x = acc_handle_by_name("x", u1);
        io_printf("%d by name bus[3]=%d same=%d bus[9]=%d u1=%d x=%d\n", now(), b3 != 0,
                  acc_compare_handles(b3, b3again), b9 != 0, u1 ? kind_of(u1) : -1, x ? kind_of(x) : -1);
        io_printf("%d parent of u1 is top=%d\n", now(),
                  acc_compare_handles(acc_handle_parent(u1), acc_handle_by_name("top", 0)));
        io_printf("%d names u1=%s x=%s %s\n", now(), acc_fetch_name(u1), acc_fetch_name(x), acc_fetch_fullname(x));
    }
    acc_close();
    return 0;
}

/* The consumer: the label is the user data. */
static PLI_INT32 consumer(p_vc_record vc)
{
    const char *label = (const char *)vc->user_data;
    switch (vc->vc_reason) {
    case logic_value_change:
    case sregister_value_change:
        io_printf("%d vc %s reason=%d value=%d\n", (int)vc->vc_lowtime, label, (int)vc->vc_reason,
                  (int)vc->out_value.logic_value);
        break;
    case strength_value_change:
        io_printf("%d vc %s reason=%d value=%d s1=%d s2=%d\n", (int)vc->vc_lowtime, label, (int)vc->vc_reason,
                  (int)vc->out_value.strengths_s.logic_value, (int)vc->out_value.strengths_s.strength1,
                  (int)vc->out_value.strengths_s.strength2);
        break;
    default:
        io_printf("%d vc %s reason=%d\n", (int)vc->vc_lowtime, label, (int)vc->vc_reason);
        break;
    }
    return 0;
}

static char *labels[2][3] = {{"", "y", "z"}, {"", "ys", "zs"}};

static PLI_INT32 mon_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    int i;
    (void)reason;
    acc_initialize();
    for (i = 1; i <= tf_nump() && i < 3; i++) {
        handle h = acc_handle_tfarg(i);
        int flag = data == 1 ? vcl_verilog_strength : vcl_verilog_logic;
        if (h)
            acc_vcl_add(h, consumer, labels[data][i], flag);
        io_printf("%d link %d%s ok=%d\n", now(), i, data == 1 ? "s" : "", h && !acc_error_flag);
    }
    acc_close();
    return 0;
}

s_tfcell veriusertfs[] = {
    {usertask, 0, 0, 0, walk_calltf, 0, "$walk", 1},
    {usertask, 0, 0, 0, mon_calltf, 0, "$mon", 1},
    {usertask, 1, 0, 0, mon_calltf, 0, "$mons", 1},
    {0},
};

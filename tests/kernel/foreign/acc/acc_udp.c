/* User-defined primitives and conditions through the access routines.
 * $udp (time 1) lists the primitives of top with their terminals, the
 * loads of d and the drivers of q, links the flip-flop's output terminal,
 * writes the flip-flop's output, shows the refused writes, and shows the
 * conditions of u1's paths and timing checks; $udp_set (time 4) writes
 * the flip-flop's output again while its clocked change is pending;
 * $acc_assign assigns its argument. Every
 * line begins with the time. */
#include <stdio.h>
#include "veriuser.h"
#include "acc_user.h"

static int now(void) { return (int)tf_gettime(); }

static const char *name_of(handle h) { return h ? acc_fetch_name(h) : "null"; }

static PLI_INT32 changed(p_vc_record r)
{
    io_printf("%d link reason=%d value=%d\n", now(), r->vc_reason, r->out_value.logic_value);
    return 0;
}

static void set_output(handle prim, int value, int model)
{
    s_setval_value v;
    s_setval_delay delay;
    v.format = accScalarVal;
    v.value.scalar = value;
    delay.model = model;
    delay.time.type = accSimTime;
    delay.time.low = 0;
    delay.time.high = 0;
    acc_set_value(prim, &v, &delay);
    io_printf("%d set %s to %d model %d flag=%d\n", now(), name_of(prim), value, model, acc_error_flag);
}

static void show_terminals(handle prim)
{
    handle t = 0;
    io_printf("%d primitive %s type=%d full=%d def=%s terminals=%d\n", now(), name_of(prim), acc_fetch_type(prim),
              acc_fetch_fulltype(prim), acc_fetch_defname(prim), acc_count(acc_next_terminal, prim));
    while ((t = acc_next_terminal(prim, t)) != 0)
        io_printf("%d   terminal %d full=%d conn=%s\n", now(), acc_fetch_index(t), acc_fetch_fulltype(t),
                  name_of(acc_handle_conn(t)));
}

static void show_conditions(handle cell)
{
    handle path = 0, tchk = 0, c;
    while ((path = acc_next_modpath(cell, path)) != 0) {
        c = acc_handle_condition(path);
        io_printf("%d path %s condition %s text=%s\n", now(), acc_fetch_name(path), c ? "found" : "null",
                  c ? acc_decompile_exp(c) : "-");
    }
    while ((tchk = acc_next_tchk(cell, tchk)) != 0) {
        handle a1 = acc_handle_tchkarg1(tchk), a2 = acc_handle_tchkarg2(tchk), c1, c2;
        c1 = acc_handle_condition(a1);
        c2 = a2 ? acc_handle_condition(a2) : 0;
        io_printf("%d tchk %d arg1 %s arg2 %s\n", now(), acc_fetch_fulltype(tchk), c1 ? acc_decompile_exp(c1) : "null",
                  c2 ? acc_decompile_exp(c2) : "null");
    }
    while ((path = acc_next_specparam(cell, path)) != 0)
        io_printf("%d specparam %s type=%d value=%g\n", now(), acc_fetch_name(path), acc_fetch_type(path),
                  acc_fetch_paramval(path));
    /* Refusals: a net's condition, and a text of something that is no
     * condition. */
    acc_handle_condition(acc_handle_by_name((char *)"d", cell));
    io_printf("%d condition of a net flag=%d\n", now(), acc_error_flag);
    io_printf("%d decompile of a net %s flag=%d\n", now(),
              acc_decompile_exp(acc_handle_by_name((char *)"d", cell)) ? "text" : "null", acc_error_flag);
}

static PLI_INT32 udp_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    handle top, prim = 0, f1, g1, t = 0, net;
    (void)data;
    (void)reason;
    acc_initialize();
    acc_configure(accDisplayErrors, (char *)"true");
    top = acc_handle_by_name((char *)"top", 0);
    while ((prim = acc_next_primitive(top, prim)) != 0)
        show_terminals(prim);
    f1 = acc_handle_by_name((char *)"f1", top);
    g1 = acc_handle_by_name((char *)"g1", top);
    net = acc_handle_by_name((char *)"d", top);
    while ((t = acc_next_load(net, t)) != 0)
        io_printf("%d load of d: %s terminal %d\n", now(), acc_fetch_fullname(acc_handle_parent(t)), acc_fetch_index(t));
    net = acc_handle_by_name((char *)"q", top);
    while ((t = acc_next_load(net, t)) != 0)
        io_printf("%d load of q: %s terminal %d\n", now(), acc_fetch_fullname(acc_handle_parent(t)), acc_fetch_index(t));
    while ((t = acc_next_driver(net, t)) != 0)
        io_printf("%d driver of q: %s terminal %d\n", now(), acc_fetch_fullname(acc_handle_parent(t)), acc_fetch_index(t));
    t = acc_handle_terminal(f1, 0);
    io_printf("%d f1 terminal 0 conn=%s\n", now(), name_of(acc_handle_conn(t)));
    acc_vcl_add(t, changed, 0, vcl_verilog_logic);
    acc_handle_terminal(f1, 3);
    io_printf("%d f1 terminal 3 flag=%d\n", now(), acc_error_flag);

    set_output(f1, acc0, accNoDelay);
    set_output(f1, acc1, accInertialDelay);
    set_output(g1, acc1, accNoDelay);
    show_conditions(acc_handle_by_name((char *)"top.u1", 0));
    return 0;
}

static PLI_INT32 set_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    handle u1 = acc_handle_by_name((char *)"top.u1", 0), top = acc_handle_by_name((char *)"top", 0);
    (void)data;
    (void)reason;
    set_output(acc_handle_by_name((char *)"top.f1", 0), acc0, accNoDelay);
    /* Scope changes: told to the tasks (reason 17) unless the flag is 0. */
    io_printf("%d scope top flag 1 (the first scope)\n", now());
    acc_set_interactive_scope(top, 1);
    io_printf("%d scope u1 flag 0\n", now());
    acc_set_interactive_scope(u1, 0);
    io_printf("%d scope u1 flag 1\n", now());
    acc_set_interactive_scope(u1, 1);
    io_printf("%d scope u1 again\n", now());
    acc_set_interactive_scope(u1, 1);
    acc_set_interactive_scope(acc_handle_by_name((char *)"top.d", 0), 1);
    io_printf("%d scope of a net flag=%d\n", now(), acc_error_flag);
    /* Back to the top for the macro's names, without telling the tasks. */
    acc_set_interactive_scope(top, 0);
    acc_close();
    return 0;
}

/* Only the scope changes are shown. */
static PLI_INT32 misctf(PLI_INT32 data, PLI_INT32 reason, PLI_INT32 argument)
{
    (void)data;
    (void)argument;
    if (reason == reason_scope)
        io_printf("%d misctf reason %d scope %s\n", now(), reason, acc_fetch_fullname(acc_handle_interactive_scope()));
    return 0;
}

/* acc_set_value's assign of its argument to 1: a procedural force over it
 * and its release follow in the design. */
static PLI_INT32 assign_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    s_setval_value v;
    s_setval_delay delay;
    (void)data;
    (void)reason;
    v.format = accScalarVal;
    v.value.scalar = acc1;
    delay.model = accAssignFlag;
    delay.time.type = accSimTime;
    delay.time.low = delay.time.high = 0;
    acc_set_value(acc_handle_tfarg(1), &v, &delay);
    io_printf("%d assign flag=%d\n", now(), acc_error_flag);
    return 0;
}

s_tfcell veriusertfs[] = {
    {usertask, 0, 0, 0, assign_calltf, 0, "$acc_assign", 1},
    {usertask, 0, 0, 0, udp_calltf, 0, "$udp", 1},
    {usertask, 0, 0, 0, set_calltf, misctf, "$udp_set", 1},
    {0},
};

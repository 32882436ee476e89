/* Module paths and timing checks through the access routines: $timing
 * walks the cell u1's paths (kind, full type, input and output
 * connections, path terminals from the last bit down with their
 * connections and edges), its timing checks (full type, both arguments
 * with their edges and connections, the notifier, the timing-check
 * terminals of acc_next_input), finds paths by their end names, and shows
 * the refusals of these routines. Every line begins with the time. */
#include <stdio.h>
#include "veriuser.h"
#include "acc_user.h"

static int now(void) { return (int)tf_gettime(); }

/* A null handle gives the word "null", so %s gets a string even where an object has no such
   connection. A real name lies in the access routines' shared string buffer, which wraps, so print
   it at once instead of keeping the pointer. */
static const char *name_of(handle h) { return h ? acc_fetch_name(h) : "null"; }

static void show_paths(handle cell)
{
    handle path = 0;
    int n = 0;
    while ((path = acc_next_modpath(cell, path)) != 0) {
        handle in = acc_handle_pathin(path), out = acc_handle_pathout(path), t = 0;
        io_printf("%d path %d type=%d full=%d in=%s/%d out=%s/%d\n", now(), n, acc_fetch_type(path),
                  acc_fetch_fulltype(path), name_of(in), in ? acc_fetch_type(in) : 0, name_of(out),
                  out ? acc_fetch_type(out) : 0);
        /* The walk ends when t comes back null, and a null t is also what starts a walk, so the
           output loop below begins at the first terminal without a reset. */
        while ((t = acc_next_input(path, t)) != 0)
            io_printf("%d path %d input full=%d conn=%s edge=%d\n", now(), n, acc_fetch_fulltype(t),
                      name_of(acc_handle_conn(t)), acc_fetch_edge(t));
        while ((t = acc_next_output(path, t)) != 0)
            io_printf("%d path %d output full=%d conn=%s edge=%d\n", now(), n, acc_fetch_fulltype(t),
                      name_of(acc_handle_conn(t)), acc_fetch_edge(t));
        n++;
    }
    /* acc_count runs the same iterator again from its start, so this figure can be compared with
       the number of path lines printed above. */
    io_printf("%d paths=%d\n", now(), acc_count(acc_next_modpath, cell));
}

static void show_checks(handle cell)
{
    handle tchk = 0;
    int n = 0;
    while ((tchk = acc_next_tchk(cell, tchk)) != 0) {
        handle a1 = acc_handle_tchkarg1(tchk), a2 = acc_handle_tchkarg2(tchk);
        /* Saved before any other access routine is called, since each sets acc_error_flag anew. It
           tells how the request for the second argument went, which matters for checks that have
           just one, such as a width check. */
        int flag2 = acc_error_flag;
        handle t = 0;
        int inputs = 0;
        /* Without a second argument neither its connection nor its edge is asked for; -1 stands in
           for the edge because 0 already means no edge. */
        io_printf("%d tchk %d type=%d full=%d arg1=%s edge1=%d arg2=%s edge2=%d flag2=%d notifier=%s\n", now(), n,
                  acc_fetch_type(tchk), acc_fetch_fulltype(tchk), name_of(acc_handle_conn(a1)), acc_fetch_edge(a1),
                  a2 ? name_of(acc_handle_conn(a2)) : "null", a2 ? acc_fetch_edge(a2) : -1, flag2,
                  name_of(acc_handle_notifier(tchk)));
        while ((t = acc_next_input(tchk, t)) != 0)
            inputs++;
        io_printf("%d tchk %d inputs=%d terminal type=%d\n", now(), n, inputs, acc_fetch_type(a1));
        n++;
    }
}

static PLI_INT32 timing_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    handle cell, net;
    (void)data;
    (void)reason;
    acc_initialize();
    cell = acc_handle_by_name((char *)"top.u1", 0);
    net = acc_handle_by_name((char *)"top.u1.a", 0);
    show_paths(cell);
    show_checks(cell);
    /* Each lookup is reduced to a fixed word, so the order in which C evaluates the arguments,
       which is unspecified, cannot change the line. */
    io_printf("%d modpath a->y %s clk->q %s b->yv %s a->q %s\n", now(),
              acc_handle_modpath(cell, (char *)"a", (char *)"y") ? "found" : "null",
              acc_handle_modpath(cell, (char *)"clk", (char *)"q") ? "found" : "null",
              acc_handle_modpath(cell, (char *)"b", (char *)"yv") ? "found" : "null",
              acc_handle_modpath(cell, (char *)"a", (char *)"q") ? "found" : "null");
    /* The argument list depends on the check: a width check takes one connection and edge, the
       others two pairs. The pairs follow the order of the check itself, so setup names the data
       first and hold the clock first. The two setup lookups differ only in the clock's edge. */
    io_printf("%d tchk setup %s negedge %s width %s removal %s hold %s recrem %s\n", now(),
              acc_handle_tchk(cell, accSetup, (char *)"d", 0, (char *)"clk", accPosedge) ? "found" : "null",
              acc_handle_tchk(cell, accSetup, (char *)"d", 0, (char *)"clk", accNegedge) ? "found" : "null",
              acc_handle_tchk(cell, accWidth, (char *)"clk", accNegedge) ? "found" : "null",
              acc_handle_tchk(cell, accRemoval, (char *)"a", accPosedge, (char *)"clk", accNegedge) ? "found" : "null",
              acc_handle_tchk(cell, accHold, (char *)"clk", accPosedge, (char *)"b", 0) ? "found" : "null",
              acc_handle_tchk(cell, accRecrem, (char *)"a", accPosedge, (char *)"clk", accPosedge) ? "found" : "null");
    /* From here the results are dropped. What can be seen of these calls is any message the
       routines print, error display being on by default. */
    acc_handle_tchk(cell, accSetup, (char *)"nothing", 0, (char *)"clk", accPosedge);
    acc_handle_tchk(cell, accSetup, (char *)"d", 0, (char *)"ntf", accPosedge);
    acc_handle_modpath(cell, (char *)"nothing", (char *)"y");
    acc_handle_modpath(net, (char *)"a", (char *)"y");
    acc_handle_pathin(cell);
    acc_handle_tchkarg1(net);
    acc_handle_notifier(net);
    acc_next_input(net, 0);
    acc_next_output(acc_next_tchk(cell, 0), 0);
    acc_fetch_edge(net);
    io_printf("%d polarity %d\n", now(), acc_fetch_polarity(acc_next_modpath(cell, 0)));
    acc_fetch_polarity(net);
    /* The flag belongs to the polarity call just before; those of the earlier refusals have been
       overwritten. */
    io_printf("%d refusals done flag=%d\n", now(), acc_error_flag);
    acc_close();
    return 0;
}

static void show_delays(const char *label, handle path)
{
    /* Six pointers are passed, so accPathDelayCount must be 6 whenever a path is shown here. */
    double d[6] = {0, 0, 0, 0, 0, 0};
    int ok = acc_fetch_delays(path, &d[0], &d[1], &d[2], &d[3], &d[4], &d[5]);
    io_printf("%d %s ok=%d %g %g %g %g %g %g\n", now(), label, ok, d[0], d[1], d[2], d[3], d[4], d[5]);
}

/* The path's pulse limits: set as fractions (two refused), replaced,
 * appended; the first two transitions' reject and error limits. */
static void limits_line(const char *label, handle path, int ok)
{
    double r[6] = {0}, e[6] = {0};
    /* The pointers go in pairs, reject then error, for each of six transitions; the line prints
       the first, second and last. */
    acc_fetch_pulsere(path, &r[0], &e[0], &r[1], &e[1], &r[2], &e[2], &r[3], &e[3], &r[4], &e[4], &r[5], &e[5]);
    io_printf("%d pulse %s ok=%d r=%g %g %g e=%g %g %g\n", now(), label, ok, r[0], r[1], r[5], e[0], e[1], e[5]);
}

static void show_limits(handle path)
{
    handle net = acc_handle_by_name((char *)"top.u1.a", 0);
    limits_line("first", path, 1);
    /* The limits are set while the arguments are evaluated, so limits_line reads them back
       afterwards and a refused call shows what limits remain. */
    limits_line("refused half and 0.4", path, acc_set_pulsere(path, 0.5, 0.4));
    limits_line("refused below 0", path, acc_set_pulsere(path, -0.1, 0.5));
    /* These are fractions of the path's delays: with 6 and 7 in force, the first transition gets
       reject 3 and error 6, the second 3.5 and 7. */
    limits_line("set half and all", path, acc_set_pulsere(path, 0.5, 1.0));
    /* These are times, not fractions: the printed transitions get rejects 1 1 1 and errors 2 3 4,
       and the append below raises them to 2 2 2 and 3 4 5. */
    limits_line("replaced", path,
                acc_replace_pulsere(path, 1.0, 2.0, 1.0, 3.0, 1.0, 2.0, 1.0, 2.0, 1.0, 3.0, 1.0, 4.0));
    limits_line("appended", path,
                acc_append_pulsere(path, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0));
    acc_fetch_pulsere(net, 0, 0);
    acc_set_pulsere(net, 0.1, 0.2);
    io_printf("%d pulse refusals flag=%d\n", now(), acc_error_flag);
}

static PLI_INT32 delays_calltf(PLI_INT32 data, PLI_INT32 reason)
{
    handle cell, path, tchk = 0;
    double l1 = -1, l2 = -1;
    int n = 0;
    (void)data;
    (void)reason;
    acc_initialize();
    cell = acc_handle_by_name((char *)"top.u1", 0);
    path = acc_handle_modpath(cell, (char *)"a", (char *)"y");
    show_delays("path fetched", path);
    /* The count tells acc_replace_delays how many delays to read; at 6 it would read four
       arguments that are not passed. It goes back to 6 before the path is shown, as 6 7 6 6 7 7:
       rise for the changes 0-1, 0-z and z-1, fall for the others. */
    acc_configure(accPathDelayCount, (char *)"2");
    io_printf("%d path replaced ok=%d\n", now(), acc_replace_delays(path, 6.0, 7.0));
    acc_configure(accPathDelayCount, (char *)"6");
    show_delays("path now", path);
    show_limits(path);
    while ((tchk = acc_next_tchk(cell, tchk)) != 0) {
        int two = acc_fetch_fulltype(tchk) == accRecrem;
        /* Reset for each check, so a limit that is not fetched shows as -1 and not as the previous
           check's value. */
        l1 = l2 = -1;
        acc_fetch_delays(tchk, &l1, &l2);
        io_printf("%d tchk %d limits %g %g\n", now(), n, l1, two ? l2 : -1.0);
        if (two) {
            /* A recrem check takes two limits in each call: 4 and 1 here, then 5 and 2 after the
               append. */
            acc_replace_delays(tchk, 4.0, 1.0);
            acc_fetch_delays(tchk, &l1, &l2);
            io_printf("%d tchk %d replaced %g %g\n", now(), n, l1, l2);
            acc_append_delays(tchk, 1.0, 1.0);
            acc_fetch_delays(tchk, &l1, &l2);
            io_printf("%d tchk %d appended %g %g\n", now(), n, l1, l2);
        } else if (n == 0) {
            /* Only the first check comes here, and only if it is no recrem check; it has a single
               limit, so one value and one pointer are passed. */
            acc_append_delays(tchk, 2.0);
            acc_fetch_delays(tchk, &l1);
            io_printf("%d tchk %d appended %g\n", now(), n, l1);
        }
        n++;
    }
    acc_close();
    return 0;
}

/* The entry with type 0 ends the table. $delays leaves its changed delays and limits in the
   design, so a later $delays call starts from them. */
s_tfcell veriusertfs[] = {
    {usertask, 0, 0, 0, timing_calltf, 0, "$timing", 1},
    {usertask, 0, 0, 0, delays_calltf, 0, "$delays", 1},
    {0},
};

/* The access routines' cases this kernel is checked on by its own table
 * (the gold beside the design): bit order of [0:3] and [3:0] nets, "[index]"
 * names, refusal texts of the handle and iteration routines, the
 * configuration values, counting and collecting, system task arguments by
 * number, and value-change links: a link added twice, the first report of
 * 0, flag 4, deleting with other user data, register x and z, a consumer
 * that removes its own link and one that removes another link of the same
 * net. */
#include <stdio.h>
#include <stdint.h>
#include <string.h>
#include "veriuser.h"
#include "acc_user.h"

static int now(void) { return (int)tf_gettime(); }

/* The routines with text arguments, and the links' results (the error
 * flag, as the standard prototypes return nothing). */
static handle by_name(const char *name, handle scope) { return acc_handle_by_name((char *)name, scope); }
/* The cast drops const only to fit the standard char * prototype. A null value goes through as it
   is, which configure() relies on for its null case. */
static int configure_(int item, const char *value) { return acc_configure(item, (char *)value); }
static int vcl_add(handle h, PLI_INT32 (*consumer)(p_vc_record), char *data, int flag)
{
    /* The standard routine returns nothing, so the error flag is read straight after it. Another
       access routine called in between could change the flag and with it the result. */
    acc_vcl_add(h, consumer, data, flag);
    return !acc_error_flag;
}
static int vcl_delete(handle h, PLI_INT32 (*consumer)(p_vc_record), char *data, int flag)
{
    /* This has the same form as vcl_add. To find a link, the handle, consumer, data and flag must
       be the ones it was added with. */
    acc_vcl_delete(h, consumer, data, flag);
    return !acc_error_flag;
}
static const char *scope_name(handle module, const char *name)
{
    /* A null result becomes the text "null", so the callers can hand the result to a %s without a
       test of their own. */
    const char *text = acc_set_scope(module, name);
    return text ? text : "null";
}

/* The declared index i in [lo, hi] whose "name[i]" is the handle. */
static int index_of(const char *name, handle bit, int lo, int hi)
{
    char text[64];
    int i;
    /* The index is found by trial: each name from lo to hi is looked up from the root and compared
       with the bit. For "top.up4" with 0 and 3 this tries top.up4[0] to top.up4[3] and stops at
       the first match. */
    for (i = lo; i <= hi; i++) {
        /* The buffer holds 63 characters and the end mark; a longer name would be cut by snprintf
           and then name something else or nothing. */
        snprintf(text, sizeof text, "%s[%d]", name, i);
        if (acc_compare_handles(by_name(text, 0), bit))
            return i;
    }
    /* No index in the range fits. The callers print this -1 like an index, so a mismatch shows in
       the output. */
    return -1;
}

static void bit_order(const char *name, int lo, int hi)
{
    /* b must start as null: acc_next_bit takes null as the request for the first bit, and after
       that the bit it returned last. */
    handle net = by_name(name, 0), b = 0;
    io_printf("%d bits of %s:", now(), name);
    /* The indices are printed in the order of the iteration, so a [0:3] net and a [3:0] net can be
       told apart by the sequence alone. */
    while ((b = acc_next_bit(net, b)) != 0)
        io_printf(" %d", index_of(name, b, lo, hi));
    io_printf("\n");
}

/* The caller's lookup is finished before this body runs, so the flag printed here is the one that
   lookup left. */
static void show(const char *what, void *h) { io_printf("%d %s %s flag=%d\n", now(), what, h ? "handle" : "null", acc_error_flag); }

static PLI_INT32 nets_and_names(PLI_INT32 data, PLI_INT32 reason)
{
    handle top, u1, bus, net, mod;
    int n;
    (void)data;
    (void)reason;
    acc_initialize();
    /* This has to follow acc_initialize, which puts the configuration back to its defaults and
       would undo the switch. */
    configure_(accDisplayWarnings, "true");
    top = by_name("top", 0);
    u1 = by_name("top.u1", 0);
    bus = by_name("top.bus", 0);
    bit_order("top.up4", 0, 3);
    bit_order("top.dn4", 0, 3);
    show("bus[3]", by_name("top.bus[3]", 0));
    show("bus[9]", by_name("top.bus[9]", 0));
    show("bus[-1]", by_name("top.bus[-1]", 0));
    /* Twenty digits do not fit in 64 bits, so this index overflows any usual integer type while it
       is being read. */
    show("bus[99999999999999999999]", by_name("top.bus[99999999999999999999]", 0));
    /* 4294967299 is 2^32 + 3; an index cut to 32 bits would turn into 3 and wrongly find bus[3]. */
    show("bus[4294967299]", by_name("top.bus[4294967299]", 0));
    /* The part up to the bracket is a valid bit name, so this shows whether text after the "]" is
       noticed. */
    show("bus[3]x", by_name("top.bus[3]x", 0));
    show("rv[1] register bit", by_name("top.rv[1]", 0));
    show("wv[1] kept whole", by_name("top.wv[1]", 0));
    show("nosuch", by_name("top.nosuch", 0));
    show("u1 by name in scope top", by_name("u1", top));
    show("bus as a scope", by_name("x", bus));
    show("null name", by_name(0, 0));
    /* The bit is looked up twice and the results are compared by acc_compare_handles, since two
       handles of one object need not be the same pointer. */
    io_printf("%d bus[3] twice same=%d\n", now(),
              acc_compare_handles(by_name("top.bus[3]", 0), by_name("top.bus[3]", 0)));
    {
        /* Both comparisons are made here, in this order, before the print. The flag printed next
           is thus the one left after the comparison of null with top. */
        int both = acc_compare_handles(0, 0), one = acc_compare_handles(0, top);
        io_printf("%d compare null null=%d null h=%d flag=%d\n", now(), both, one, acc_error_flag);
    }
    io_printf("%d scope of top=%d parent of u1 is top=%d\n", now(), acc_handle_scope(top) == 0,
              acc_compare_handles(acc_handle_parent(u1), top));
    io_printf("%d accScope net=%d top=%d\n", now(), acc_object_of_type(bus, accScope), acc_object_of_type(top, accScope));
    {
        /* x and v[2] are nets inside u1, while a lies outside. For a net merged across a port the
           simulated net is the outer one; a net that was not merged is its own. */
        handle x = by_name("top.u1.x", 0), a = by_name("top.a", 0), v2 = by_name("top.u1.v[2]", 0);
        io_printf("%d collapsed x=%d a=%d v[2]=%d; simulated x is a=%d, a is a=%d, v[2] is bus[2]=%d\n", now(),
                  acc_object_of_type(x, accCollapsedNet), acc_object_of_type(a, accCollapsedNet),
                  acc_object_of_type(v2, accCollapsedNet), acc_compare_handles(acc_handle_simulated_net(x), a),
                  acc_compare_handles(acc_handle_simulated_net(a), a),
                  acc_compare_handles(acc_handle_simulated_net(v2), by_name("top.bus[2]", 0)));
    }
    n = 0;
    /* The previous module is passed back to get the next one, so mod may not be changed inside the
       loop; the null at the end stops it. */
    for (mod = acc_next_topmod(0); mod; mod = acc_next_topmod(mod))
        n++;
    io_printf("%d topmods=%d children of top=%d of u1=%d cells=%d\n", now(), n, acc_count(acc_next_child, top),
              acc_count(acc_next_child, u1), acc_count(acc_next_cell, top));
    io_printf("%d nets of top=%d of u1=%d ports of top=%d of u1=%d portout of u1=%d\n", now(),
              acc_count(acc_next_net, top), acc_count(acc_next_net, u1), acc_count(acc_next_port, top),
              acc_count(acc_next_port, u1), acc_count(acc_next_portout, u1));
    {
        /* Ports are numbered from 0, so this is the second port of u1. Its outer side (hiconn) is
           matched against the bits of bus and its inner side (loconn) against those of v. */
        handle p = acc_handle_port(u1, 1), c = 0, b;
        int k = 0;
        io_printf("%d port 1 of u1 %s; ports of net bus=%d of bus[2]=%d\n", now(), p ? "handle" : "null",
                  acc_count(acc_next_port, bus), acc_count(acc_next_port, by_name("top.u1.v[2]", 0)));
        /* k is the position in the iteration and index_of gives the declared index. Printing both
           shows in which order the bits of the connection come. */
        while ((c = acc_next_hiconn(p, c)) != 0) {
            b = by_name("top.bus", 0);
            io_printf("%d  hiconn %d is bus[%d]\n", now(), k++, index_of("top.bus", c, 0, 7));
            (void)b;
        }
        k = 0;
        c = 0;
        while ((c = acc_next_loconn(p, c)) != 0)
            io_printf("%d  loconn %d is v[%d]\n", now(), k++, index_of("top.u1.v", c, 0, 7));
        show("port -1", acc_handle_port(u1, -1));
        show("port 2", acc_handle_port(u1, 2));
    }
    {
        /* The count starts at 7 so that the output shows whether acc_collect wrote to it. It is
           set to 7 again before each of the two calls further down. */
        int count = 7;
        handle *all = acc_collect(acc_next_net, u1, &count);
        /* The array is tested before its first element is read, as acc_collect can return null. */
        io_printf("%d collect nets of u1 count=%d first is x=%d\n", now(), count,
                  all && acc_compare_handles(all[0], by_name("top.u1.x", 0)));
        /* acc_collect allocates the array and the caller has to give it back through acc_free. The
           array may not be read after this. */
        acc_free(all);
        io_printf("%d free the collection flag=%d\n", now(), acc_error_flag);
        count = 7;
        all = acc_collect(acc_next_port, bus, &count);
        io_printf("%d collect ports of a vector net outside: %s count=%d\n", now(), all ? "array" : "null", count);
        count = 7;
        all = acc_collect(acc_next_bit, top, &count);
        io_printf("%d collect bits of a module: %s count=%d flag=%d\n", now(), all ? "array" : "null", count,
                  acc_error_flag);
        io_printf("%d count bits of a module=%d\n", now(), acc_count(acc_next_bit, top));
    }
    net = by_name("top.a", 0);
    /* Task arguments are numbered from 1, so 0 and -5 both lie below the range. The instance
       passed along is the running call itself. */
    show("itfarg 0", acc_handle_itfarg(0, acc_handle_tfinst()));
    show("itfarg -5", acc_handle_itfarg(-5, acc_handle_tfinst()));
    show("tfarg 1", acc_handle_tfarg(1));
    io_printf("%d tfarg 1 is a=%d tfarg 2 is rv=%d\n", now(), acc_compare_handles(acc_handle_tfarg(1), net),
              acc_compare_handles(acc_handle_tfarg(2), by_name("top.rv", 0)));
    {
        handle k = acc_handle_tfarg(3);
        /* The last value compares pointers with == and not with acc_compare_handles: it is 1 only
           if a second request for argument 3 returns the very same handle. */
        io_printf("%d tfarg 3 constant=%d vector=%d same again=%d\n", now(), acc_object_of_type(k, accConstant),
                  acc_object_of_type(k, accVector), k == acc_handle_tfarg(3));
    }
    {
        /* Type lists: any code of the list, a property code among them;
         * an empty list matches nothing, a null list sets the flag. */
        PLI_INT32 reg_or_net[] = {accRegister, accNet, 0}, reg_or_scope[] = {accRegister, accScope, 0};
        /* A 0 ends each list, so empty consists of the end mark alone. */
        PLI_INT32 scalar[] = {accScalar, 0}, empty[] = {0};
        handle bit3 = by_name("top.bus[3]", 0);
        int a = acc_object_in_typelist(bus, reg_or_net), b = acc_object_in_typelist(bus, reg_or_scope);
        int c = acc_object_in_typelist(bit3, scalar), d = acc_object_in_typelist(bus, scalar);
        /* The flag is copied right after each call whose flag matters, because the next call may
           set it anew. Initializers in one declaration run from left to right, which makes this
           order certain. */
        int e = acc_object_in_typelist(bus, empty), ef = acc_error_flag;
        int f = acc_object_in_typelist(bus, 0), ff = acc_error_flag;
        int g = acc_object_in_typelist(0, reg_or_net), gf = acc_error_flag;
        io_printf("%d typelist reg|net=%d reg|scope=%d scalar bit=%d scalar bus=%d empty=%d flag=%d"
                  " null list=%d flag=%d null handle=%d flag=%d\n",
                  now(), a, b, c, d, e, ef, f, ff, g, gf);
    }
    {
        /* An emptied string buffer places the next name at its start,
         * over the earlier ones. */
        char *first, *second, *again;
        acc_reset_buffer();
        first = acc_fetch_name(top);
        /* Without a reset in between, this name goes behind the one before it in the same buffer,
           which is what second > first checks. */
        second = acc_fetch_name(bus);
        acc_reset_buffer();
        /* When this lands at the start of the buffer it overwrites "top", and first, though not
           fetched again, then reads the name of bus. A fetched name that must last has to be
           copied before the buffer is reused. */
        again = acc_fetch_name(bus);
        io_printf("%d reset buffer: second after first=%d again at first=%d first now reads %s flag=%d\n", now(),
                  second > first, again == first, first, acc_error_flag);
        io_printf("%d release bus=%d flag=%d\n", now(), acc_release_object(bus), acc_error_flag);
    }
    io_printf("%d product %s, %s, type %d\n", now(), acc_product_version(), acc_version(), acc_product_type());
    acc_close();
    return 0;
}

/* Refusals: each routine given a handle of the wrong kind. */
static PLI_INT32 refusals(PLI_INT32 data, PLI_INT32 reason)
{
    handle top = by_name("top", 0), bus = by_name("top.bus", 0);
    handle r = by_name("top.r", 0);
    (void)data;
    (void)reason;
    acc_initialize();
    /* The results from here on are dropped, as it is the message of each refusal that matters. The
       order of the calls is therefore the order of the output. */
    acc_next_bit(top, 0);
    acc_next_cell(bus, 0);
    acc_next_child(bus, 0);
    /* The register r takes the place of bus for drivers, loads and ports, because a net is a
       reference those routines take in the other cases. */
    acc_next_driver(r, 0);
    acc_next_load(r, 0);
    acc_next_cell_load(r, 0);
    acc_next_hiconn(bus, 0);
    acc_next_loconn(bus, 0);
    acc_next_input(bus, 0);
    acc_next_output(bus, 0);
    acc_next_modpath(bus, 0);
    acc_next_net(bus, 0);
    acc_next_parameter(bus, 0);
    acc_next_port(r, 0);
    acc_next_portout(bus, 0);
    acc_next_primitive(bus, 0);
    acc_next_scope(bus, 0);
    acc_next_specparam(bus, 0);
    acc_next_tchk(bus, 0);
    acc_next_terminal(bus, 0);
    acc_next(0, bus, 0);
    by_name("x", bus);
    acc_handle_port(bus, 0);
    acc_handle_hiconn(bus);
    acc_handle_loconn(bus);
    acc_handle_conn(bus);
    acc_set_scope(bus, (char *)0);
    acc_handle_pathin(bus);
    acc_handle_pathout(bus);
    acc_handle_tchkarg1(bus);
    acc_handle_tchkarg2(bus);
    acc_handle_notifier(bus);
    acc_handle_terminal(bus, 0);
    acc_handle_datapath(bus);
    acc_handle_condition(bus);
    acc_handle_modpath(bus, (char *)"a", (char *)"b");
    acc_handle_tchk(bus, accSetup, (char *)"a", 0, (char *)"b", 0);
    /* This call and the next pass a module, so the type numbers 300 and 374 are tried and not the
       kind of the object. */
    acc_handle_tchk(top, 300, (char *)"a", 0, (char *)"b", 0);
    acc_handle_tchk(top, 374, (char *)"a", 0, (char *)"b", 0);
    acc_handle_path(bus, bus);
    acc_set_interactive_scope(bus, 1);
    {
        /* The load is fetched before the print, so that the flag shown is the one this call left. */
        handle load = acc_next_load(bus, 0);
        io_printf("%d load of a vector net %s flag=%d\n", now(), load ? "handle" : "null", acc_error_flag);
    }
    /* The first refusal above is repeated with messages switched off, which leaves the flag as the
       only sign of it. */
    configure_(accDisplayErrors, "false");
    acc_next_bit(top, 0);
    io_printf("%d silent refusal flag=%d\n", now(), acc_error_flag);
    acc_close();
    return 0;
}

/* The entries are tried in order on one shared configuration, so an accepted value stays in force
   for those after it. The last entry must go on leaving "_" as the path delimiter, because
   configure() prints path names with it right after the loop. */
static const struct {
    int parameter;
    const char *value;
} configurations[] = {
    {accPathDelayCount, "4"}, {accPathDelayCount, "12"}, {accPathDelayCount, "6"},
    {accDisplayErrors, "TRUE"}, {accDisplayErrors, "true"}, {accDefaultAttr0, "yes"},
    {accToHiZDelay, "Max"}, {accToHiZDelay, "max"}, {accEnableArgs, "no_acc_set_scope"},
    {accEnableArgs, "NO_ACC_SET_SCOPE"}, {accEnableArgs, "acc_handle_tchk"}, {accDisplayWarnings, "False"}, {accDisplayWarnings, "false"},
    {accMapToMipd, "latest"}, {accMapToMipd, "last"}, {accMinTypMaxDelays, "true"}, {accMinTypMaxDelays, "1"},
    {accDevelopmentVersion, "anything"}, {7, "true"}, {12, "true"}, {accPathDelimStr, "_"},
};

/* No link is ever added with this consumer. It serves to give acc_vcl_delete a link that does not
   exist. */
static PLI_INT32 no_consumer(p_vc_record vc)
{
    (void)vc;
    return 0;
}

static PLI_INT32 configure(PLI_INT32 data, PLI_INT32 reason)
{
    unsigned i;
    (void)data;
    (void)reason;
    acc_initialize();
    for (i = 0; i < sizeof configurations / sizeof configurations[0]; i++) {
        /* The result is stored first because C does not fix the order in which the arguments of
           io_printf are evaluated, and the flag must be read after the call. */
        int ok = configure_(configurations[i].parameter, configurations[i].value);
        io_printf("%d configure %d \"%s\" = %d flag=%d\n", now(), configurations[i].parameter, configurations[i].value,
                  ok, acc_error_flag);
    }
    {
        /* The delimiter the table left ("_") joins a path's ends; the
         * defaults bring "$" back. */
        handle path = acc_next_modpath(by_name("top.u1", 0), 0);
        io_printf("%d path with delimiter _: %s %s", now(), acc_fetch_name(path), acc_fetch_fullname(path));
        configure_(accPathDelimStr, "<->");
        io_printf(" with <->: %s", acc_fetch_name(path));
        acc_initialize();
        io_printf(" after initialize: %s\n", acc_fetch_name(path));
    }
    {
        int ok = configure_(accDisplayErrors, 0);
        io_printf("%d configure null value = %d flag=%d\n", now(), ok, acc_error_flag);
    }
    /* With a null module, the name given to acc_set_scope counts only while this switch is on. The
       lookup of x depends on the scope set here, so it must come before the second acc_set_scope
       call. */
    configure_(accEnableArgs, "acc_set_scope");
    io_printf("%d set scope by name (switched on): %s\n", now(), scope_name(0, "top.u1"));
    io_printf("%d object x in the scope: %s\n", now(), acc_handle_object((char *)"x") ? "handle" : "null");
    configure_(accEnableArgs, "no_acc_set_scope");
    io_printf("%d set scope by name (switched off): %s\n", now(), scope_name(0, "top.u1"));
    io_printf("%d initialize=%d\n", now(), acc_initialize());
    acc_close();
    {
        /* Initialize and close restart the string buffer: the next name
         * lands where the first one did. */
        handle top = acc_handle_by_name((char *)"top", 0);
        handle a = acc_handle_by_name((char *)"top.a", 0);
        const char *first, *later;
        acc_initialize();
        /* This is the first name stored after acc_initialize, so its address marks the start of
           the buffer. */
        first = acc_fetch_name(top);
        /* The name itself is not needed. It moves the buffer's free place further on, so that the
           next name can land at first again only through a restart. The fetch of top after the
           first check does the same for acc_initialize. */
        acc_fetch_name(a);
        acc_close();
        later = acc_fetch_name(a);
        /* Addresses are compared here, not texts: first pointed to the name of top and later
           points to the name of a. */
        io_printf("%d buffer restarts at close=%d", now(), later == first);
        acc_fetch_name(top);
        acc_initialize();
        later = acc_fetch_name(a);
        io_printf(" initialize=%d\n", later == first);
        /* Handle routines' refusals and warnings follow the switches. */
        configure_(accDisplayErrors, "false");
        /* The net a is no module and so has no ports to number. The same refusal is provoked with
           errors hidden and then shown, and the flag is printed both times. */
        acc_handle_port(a, 0);
        io_printf("%d handle refusal silent flag=%d\n", now(), acc_error_flag);
        configure_(accDisplayErrors, "true");
        acc_handle_port(a, 0);
        io_printf("%d handle refusal shown flag=%d\n", now(), acc_error_flag);
        configure_(accDisplayWarnings, "true");
        /* The same delete without a matching link runs with warnings on and then off, so the two
           flag lines show whether the switch touches the flag or just the text. */
        acc_vcl_delete(a, no_consumer, (char *)"none", vcl_verilog_logic);
        io_printf("%d delete warning flag=%d\n", now(), acc_error_flag);
        configure_(accDisplayWarnings, "false");
        acc_vcl_delete(a, no_consumer, (char *)"none", vcl_verilog_logic);
        io_printf("%d delete silent flag=%d\n", now(), acc_error_flag);
        acc_close();
    }
    return 0;
}

/* ---------------------------------------------------------------- links */

static int removals;

static PLI_INT32 report(p_vc_record vc)
{
    /* The user data comes back as the pointer given at the add, so each link to this consumer must
       carry a string that lives as long as the link. */
    const char *label = (const char *)vc->user_data;
    /* out_value is a union, and vc_reason tells which member was filled. Strength changes fill the
       struct, and logic and scalar register changes the single value; for the remaining reasons no
       member is read. */
    if (vc->vc_reason == strength_value_change)
        io_printf("%d vc %s reason=%d value=%d s1=%d s2=%d\n", (int)vc->vc_lowtime, label, (int)vc->vc_reason,
                  (int)vc->out_value.strengths_s.logic_value, (int)vc->out_value.strengths_s.strength1,
                  (int)vc->out_value.strengths_s.strength2);
    else if (vc->vc_reason == logic_value_change || vc->vc_reason == sregister_value_change)
        io_printf("%d vc %s reason=%d value=%d\n", (int)vc->vc_lowtime, label, (int)vc->vc_reason,
                  (int)vc->out_value.logic_value);
    else
        io_printf("%d vc %s reason=%d\n", (int)vc->vc_lowtime, label, (int)vc->vc_reason);
    return 0;
}

/* These are named arrays because a delete must pass the same user data as the add, and two equal
   string literals need not share one address. */
static char self_label[] = "self", other_label[] = "other", victim_label[] = "victim", twice_label[] = "twice";

/* Removes its own link at its second report. */
static PLI_INT32 self_remover(p_vc_record vc)
{
    /* The report is printed before the removal, so the second change still shows up in the output. */
    report(vc);
    /* The first report makes the count 1, and the second makes it 2 and removes the link. Testing
       for equality keeps a further report, at 3, from trying the delete again. */
    if (++removals == 2) {
        /* The handle that links() used is local to it, so the net is looked up again by name. */
        int ok = vcl_delete(by_name("top.c", 0), self_remover, self_label, vcl_verilog_logic);
        io_printf("%d self removed ok=%d\n", now(), ok);
    }
    return 0;
}

/* A function of its own around report gives this link a consumer that the delete in other_remover
   can name. */
static PLI_INT32 victim(p_vc_record vc) { return report(vc); }

/* Removes the victim's link on the same net at its first report. */
static PLI_INT32 other_remover(p_vc_record vc)
{
    /* This stays set for the whole run, unlike removals, which links() clears. Only the first
       report of all therefore tries the delete. */
    static int done;
    report(vc);
    if (!done) {
        done = 1;
        io_printf("%d other removed ok=%d\n", now(),
                  vcl_delete(by_name("top.d", 0), victim, victim_label, vcl_verilog_logic));
    }
    return 0;
}

/* The links are added here but report as the nets change, which goes on after this call has
   returned and acc_close has run. */
static PLI_INT32 links(PLI_INT32 data, PLI_INT32 reason)
{
    handle a = by_name("top.a", 0), top = by_name("top", 0);
    handle s = by_name("top.r", 0);
    handle d = by_name("top.d", 0), c = by_name("top.c", 0);
    (void)data;
    (void)reason;
    acc_initialize();
    configure_(accDisplayWarnings, "true");
    removals = 0;
    {
        /* This add and the next agree in all four arguments, so the second one names a link that
           is already there. */
        int first = vcl_add(a, report, twice_label, vcl_verilog_logic);
        int second = vcl_add(a, report, twice_label, vcl_verilog_logic);
        io_printf("%d twice ok=%d ok=%d\n", now(), first, second);
    }
    io_printf("%d flag 4 ok=%d\n", now(), vcl_add(a, report, twice_label, 4));
    io_printf("%d flag 4 on a module ok=%d\n", now(), vcl_add(top, report, twice_label, 4));
    io_printf("%d module ok=%d\n", now(), vcl_add(top, report, twice_label, vcl_verilog_logic));
    {
        int ok = vcl_add(a, 0, twice_label, vcl_verilog_logic);
        io_printf("%d null consumer ok=%d flag=%d\n", now(), ok, acc_error_flag);
    }
    io_printf("%d register ok=%d\n", now(), vcl_add(s, report, (char *)"r", vcl_verilog_logic));
    {
        int i = vcl_add(by_name("top.ri", 0), report, (char *)"integer", vcl_verilog_strength);
        int t = vcl_add(by_name("top.rt", 0), report, (char *)"time", vcl_verilog_logic);
        int v = vcl_add(by_name("top.rv", 0), report, (char *)"rv", vcl_verilog_logic);
        io_printf("%d integer ok=%d time ok=%d vector register ok=%d\n", now(), i, t, v);
    }
    io_printf("%d bus bit ok=%d\n", now(), vcl_add(by_name("top.bus[0]", 0), report, (char *)"bus[0]",
                                                          vcl_verilog_strength));
    /* A null second argument asks acc_next_bit for the first bit of the port, which the label
       takes to be v[7]. */
    io_printf("%d port bit ok=%d\n", now(), vcl_add(acc_next_bit(acc_handle_port(by_name("top.u1", 0), 1), 0),
                                                           report, (char *)"v[7]", vcl_verilog_logic));
    {
        handle u1 = by_name("top.u1", 0);
        int scalar = vcl_add(acc_handle_port(u1, 0), report, (char *)"port x", vcl_verilog_strength);
        int vector = vcl_add(acc_handle_port(u1, 1), report, (char *)"port v", vcl_verilog_logic);
        io_printf("%d ports ok=%d ok=%d\n", now(), scalar, vector);
    }
    io_printf("%d self ok=%d\n", now(), vcl_add(c, self_remover, self_label, vcl_verilog_logic));
    {
        /* The victim's trigger follows the remover's on d's list. */
        int first = vcl_add(d, other_remover, other_label, vcl_verilog_logic);
        /* Were this link added first, the victim would report before the remover runs, and a link
           removed while still waiting for its turn would not be covered. */
        int second = vcl_add(d, victim, victim_label, vcl_verilog_logic);
        io_printf("%d other ok=%d victim ok=%d\n", now(), first, second);
    }
    {
        /* The link on a was added with twice_label; only the user data differs here, so this shows
           that the data takes part in the match. */
        int ok = vcl_delete(a, report, other_label, vcl_verilog_logic);
        io_printf("%d delete other data ok=%d flag=%d\n", now(), ok, acc_error_flag);
    }
    acc_close();
    return 0;
}

/* The gate ga = a & c: its terminals, the loads and drivers of its nets,
 * and links on its output terminal (logic: changes only; strength: changes
 * of value or strength only) and on an input terminal. */
static PLI_INT32 prims(PLI_INT32 data, PLI_INT32 reason)
{
    handle top = by_name("top", 0), g = 0, t = 0, a = by_name("top.a", 0), ga = by_name("top.ga", 0);
    int n = 0;
    (void)data;
    (void)reason;
    acc_initialize();
    acc_configure(accDisplayWarnings, "true");
    while ((g = acc_next_primitive(top, g)) != 0)
        n++;
    /* The counting loop ends with g null, so the first primitive has to be fetched again for the
       prints below. */
    g = acc_next_primitive(top, 0);
    io_printf("%d primitives=%d kind=%d and=%d terminals=%d\n", now(), n, acc_object_of_type(g, accPrimitive),
              acc_object_of_type(g, accAndGate), acc_count(acc_next_terminal, g));
    while ((t = acc_next_terminal(g, t)) != 0)
        io_printf("%d  terminal output=%d input=%d conn is ga=%d a=%d\n", now(),
                  acc_object_of_type(t, accOutputTerminal), acc_object_of_type(t, accInputTerminal),
                  acc_compare_handles(acc_handle_conn(t), ga), acc_compare_handles(acc_handle_conn(t), a));
    io_printf("%d terminal 1 twice same=%d parent is the gate=%d\n", now(),
              acc_compare_handles(acc_handle_terminal(g, 1), acc_handle_terminal(g, 1)),
              acc_compare_handles(acc_handle_parent(acc_handle_terminal(g, 1)), g));
    /* Terminals are numbered from 0: for ga = a & c the output is 0 and the inputs are 1 and 2, so
       3 is one past the end. */
    show("terminal 3", acc_handle_terminal(g, 3));
    io_printf("%d loads of a=%d of ga=%d drivers of ga=%d of a=%d cell loads of a=%d\n", now(),
              acc_count(acc_next_load, a), acc_count(acc_next_load, ga), acc_count(acc_next_driver, ga),
              acc_count(acc_next_driver, a), acc_count(acc_next_cell_load, a));
    {
        /* u1 is a cell: the only cell below top, and the only load of a
         * inside a cell is the input of its buffer. */
        handle cell = acc_next_cell(by_name("top", 0), 0), load = acc_next_cell_load(a, 0);
        io_printf("%d cell %s full type %d; cell load of a: terminal %d of %s\n", now(),
                  cell ? acc_fetch_fullname(cell) : "null", acc_fetch_fulltype(cell),
                  load ? acc_fetch_index(load) : -1, load ? acc_fetch_fullname(acc_handle_parent(load)) : "null");
    }
    io_printf("%d load of a is terminal 1=%d driver of ga is terminal 0=%d\n", now(),
              acc_compare_handles(acc_next_load(a, 0), acc_handle_terminal(g, 1)),
              acc_compare_handles(acc_next_driver(ga, 0), acc_handle_terminal(g, 0)));
    io_printf("%d output links ok=%d ok=%d input link ok=%d\n", now(),
              vcl_add(acc_handle_terminal(g, 0), report, (char *)"out", vcl_verilog_logic),
              vcl_add(acc_handle_terminal(g, 0), report, (char *)"out s", vcl_verilog_strength),
              vcl_add(acc_handle_terminal(g, 1), report, (char *)"in a", vcl_verilog_logic));
    {
        /* u1's buffer drives q through the path (x => q) = 2: its output
         * link reports before the path's delay, a link on q2 after it. */
        handle b = acc_next_primitive(by_name("top.u1", 0), 0);
        int out = vcl_add(acc_handle_terminal(b, 0), report, (char *)"buf out", vcl_verilog_logic);
        int net = vcl_add(by_name("top.q2", 0), report, (char *)"q2", vcl_verilog_logic);
        io_printf("%d path output links ok=%d ok=%d\n", now(), out, net);
    }
    acc_close();
    return 0;
}

/* The simulator reads this table up to the row that starts with 0, so a new task must go above
   that row. The other function fields are 0, so each task has nothing but its call routine. */
s_tfcell veriusertfs[] = {
    {usertask, 0, 0, 0, prims, 0, "$prims", 1},
    {usertask, 0, 0, 0, nets_and_names, 0, "$names", 1},
    {usertask, 0, 0, 0, refusals, 0, "$refusals", 1},
    {usertask, 0, 0, 0, configure, 0, "$configure", 1},
    {usertask, 0, 0, 0, links, 0, "$links", 1},
    {0},
};

// The access routines of handles, iteration, set-up and value-change links
// under their standard names and prototypes.
#include <cstdarg>

#include "kernel/foreign/acc_cross.h"
#include "kernel/foreign/acc_entry.h"
#include "kernel/foreign/acc_handles.h"
#include "kernel/foreign/acc_object.h"
#include "kernel/foreign/acc_trace.h"

// Gives the access routines C linkage: handles become untyped pointers, an accx_ body does the
// work, and its result is cast back to the standard type. Control goes through a TRACED_ macro or
// through a hand-written sequence that enters the trace, records the arguments, runs the body,
// records any result and exits. The hand-written routines skip that sequence and go to the body
// when FLI_TRACE_USER_CALL is false. The variadic routines first consult the switches in
// acc_config, since these decide which further arguments the caller has passed.
#define H(x) reinterpret_cast<void *>(x)
#define R(x) reinterpret_cast<handle>(x)
// In C++ the empty parentheses of the standard prototype mean no parameters, so the routine must
// take the two-argument type before a body can call it with a reference and a previous element.
#define N(f) reinterpret_cast<acc_next_fn>(reinterpret_cast<void *>(f))

extern "C" {
// The macro takes the traced name, the call of the body and the statements that record the
// arguments. It also supplies the return, as the function has no other.
handle acc_handle_by_name(PLI_BYTE8 *name, handle scope) { TRACED_H("acc_handle_by_name", R(accx_handle_by_name(name, H(scope))), AS(name) AH(scope)); }
handle acc_handle_conn(handle term) { TRACED_H("acc_handle_conn", R(accx_handle_conn(H(term))), AH(term)); }
handle acc_handle_hiconn(handle port) { TRACED_H("acc_handle_hiconn", R(accx_handle_hiconn(H(port))), AH(port)); }
// With no arguments to record, (void)0 fills the macro's last slot.
handle acc_handle_interactive_scope(void) { TRACED_H("acc_handle_interactive_scope", R(accx_handle_interactive_scope()), (void)0); }
// The instance is a plain pointer in the prototype, so it is recorded as TK_POINTER, unlike the
// handles.
handle acc_handle_itfarg(PLI_INT32 n, void *tfinst) { TRACED_H("acc_handle_itfarg", R(accx_handle_itfarg(n, tfinst)), AI(n) fli_trace_arg_handle(tfinst, TK_POINTER);); }
handle acc_handle_loconn(handle port) { TRACED_H("acc_handle_loconn", R(accx_handle_loconn(H(port))), AH(port)); }
handle acc_handle_object(PLI_BYTE8 *name) { TRACED_H("acc_handle_object", R(accx_handle_object(name)), AS(name)); }
handle acc_handle_parent(handle object) { TRACED_H("acc_handle_parent", R(accx_handle_parent(H(object))), AH(object)); }
handle acc_handle_port(handle module, PLI_INT32 index) { TRACED_H("acc_handle_port", R(accx_handle_port(H(module), index)), AH(module) AI(index)); }
handle acc_handle_scope(handle object) { TRACED_H("acc_handle_scope", R(accx_handle_scope(H(object))), AH(object)); }
handle acc_handle_simulated_net(handle net) { TRACED_H("acc_handle_simulated_net", R(accx_handle_simulated_net(H(net))), AH(net)); }
handle acc_handle_tfarg(PLI_INT32 n)
{
    // An untraced call leaves here, so the body runs once on either path.
    if (!FLI_TRACE_USER_CALL())
        return R(accx_handle_tfarg(n));
    fli_trace_enter("acc_handle_tfarg");
    fli_trace_arg_int(n);
    fli_trace_args_done();
    // The body runs between the end of the arguments and the record of the result, and r keeps
    // that result so that recording it needs no second call.
    handle r = R(accx_handle_tfarg(n));
    fli_trace_return_handle(r, TK_HANDLE);
    fli_trace_exit();
    return r;
}
handle acc_handle_tfinst(void) { TRACED_H("acc_handle_tfinst", R(accx_handle_tfinst()), (void)0); }
handle acc_handle_pathin(handle path) { TRACED_H("acc_handle_pathin", R(accx_handle_pathin(H(path))), AH(path)); }
handle acc_handle_pathout(handle path) { TRACED_H("acc_handle_pathout", R(accx_handle_pathout(H(path))), AH(path)); }
handle acc_handle_tchkarg1(handle tchk) { TRACED_H("acc_handle_tchkarg1", R(accx_handle_tchkarg1(H(tchk))), AH(tchk)); }
handle acc_handle_tchkarg2(handle tchk) { TRACED_H("acc_handle_tchkarg2", R(accx_handle_tchkarg2(H(tchk))), AH(tchk)); }
handle acc_handle_notifier(handle tchk) { TRACED_H("acc_handle_notifier", R(accx_handle_notifier(H(tchk))), AH(tchk)); }
handle acc_handle_terminal(handle primitive, PLI_INT32 index) { TRACED_H("acc_handle_terminal", R(accx_handle_terminal(H(primitive), index)), AH(primitive) AI(index)); }
handle acc_handle_datapath(handle path) { TRACED_H("acc_handle_datapath", R(accx_handle_datapath(H(path))), AH(path)); }
handle acc_handle_condition(handle object) { TRACED_H("acc_handle_condition", R(accx_handle_condition(H(object))), AH(object)); }
PLI_BYTE8 *acc_decompile_exp(handle condition)
{
    // The body yields const text while the standard prototype has a plain pointer, so both paths
    // cast the const away.
    if (!FLI_TRACE_USER_CALL())
        return const_cast<PLI_BYTE8 *>(accx_decompile_exp(H(condition)));
    fli_trace_enter("acc_decompile_exp");
    fli_trace_arg_handle(condition, TK_HANDLE);
    fli_trace_args_done();
    const char *r = accx_decompile_exp(H(condition));
    fli_trace_return_string(r);
    fli_trace_exit();
    return const_cast<PLI_BYTE8 *>(r);
}
// The two handles follow the names only when the enable-arguments switch
// of acc_handle_modpath is on.
handle acc_handle_modpath(handle object, PLI_BYTE8 *src, PLI_BYTE8 *dst, ...)
{
    // These stay null when the switch is off, and the body then has just the names to go by.
    void *src_handle = nullptr, *dst_handle = nullptr;
    // Fetching arguments that the caller did not pass is undefined behaviour, so the list is
    // opened only under the switch.
    if (acc_config.enable_modpath_args) {
        va_list ap;
        va_start(ap, dst);
        // The fetch order is the caller's order: source handle first, then destination handle.
        src_handle = va_arg(ap, void *);
        dst_handle = va_arg(ap, void *);
        va_end(ap);
    }
    // The record tests the same switch as the fetch, so handles are listed just when they were
    // read.
    TRACED_H("acc_handle_modpath", R(accx_handle_modpath(H(object), src, dst, src_handle, dst_handle)),
             AH(object) AS(src) AS(dst) if (acc_config.enable_modpath_args) { AH(src_handle) AH(dst_handle) });
}
// Two-event checks take a second name and edge; with the enable-arguments
// switch of acc_handle_tchk on, a handle follows for each null name.
handle acc_handle_tchk(handle module, PLI_INT32 type, PLI_BYTE8 *name1, PLI_INT32 edge1, ...)
{
    const char *name2 = nullptr;
    PLI_INT32 edge2 = 0;
    void *handle1 = nullptr, *handle2 = nullptr;
    // Width and period checks concern a single event, so for them neither a second name nor a
    // second handle is ever fetched.
    int two = type != accWidth && type != accPeriod;
    // The second name and edge are read when the type lies in 366 to 377 and is not a width or
    // period check. For accWidth, two is 0 and second stays 0 whatever the number.
    int second = two && type >= 366 && type <= 377;
    va_list ap;
    va_start(ap, edge1);
    if (second) {
        // The variable arguments come in a fixed order: second name, second edge, handle for the
        // first name, handle for the second. Changing the order of these reads would give later
        // ones the wrong argument.
        name2 = va_arg(ap, const char *);
        edge2 = va_arg(ap, PLI_INT32);
    }
    int with1 = 0, with2 = 0;
    if (acc_config.enable_tchk_args) {
        // The assignments inside the conditions keep what was fetched for the trace below. With
        // the switch on, a null name1 and a given name2 set with1 to 1 and with2 to 0, so one
        // handle is read and it belongs to the first name. With both names null, two are read.
        if ((with1 = !name1))
            handle1 = va_arg(ap, void *);
        if ((with2 = two && !name2))
            handle2 = va_arg(ap, void *);
    }
    va_end(ap);
    // The argument list is already closed here, so the record works from the saved values and
    // flags, and lists just what was read.
    TRACED_H("acc_handle_tchk", R(accx_handle_tchk(H(module), type, name1, edge1, name2, edge2, handle1, handle2)),
             AH(module) AI(type) AS(name1) AI(edge1) if (second) { AS(name2) AI(edge2) } if (with1) { AH(handle1) }
             if (with2) { AH(handle2) });
}
handle acc_handle_path(handle source, handle destination) { TRACED_H("acc_handle_path", R(accx_handle_path(H(source), H(destination))), AH(source) AH(destination)); }
// The kernel's routine in the table: the net of a connection element.
void *acc_handle_net(void *element) { return acc_handle_net(static_cast<vl_net_slot *>(element)); }
// By the standard, two different handle values may refer to the same object, so callers compare
// through this routine and not with ==.
PLI_INT32 acc_compare_handles(handle h1, handle h2) { TRACED_I("acc_compare_handles", accx_compare_handles(H(h1), H(h2)), AH(h1) AH(h2)); }
// By the standard the list of type constants ends with a 0, which is the sole mark of its length.
PLI_INT32 acc_object_in_typelist(handle object, PLI_INT32 *list) { TRACED_I("acc_object_in_typelist", accx_object_in_typelist(H(object), list), AH(object) AL(list)); }
PLI_INT32 acc_object_of_type(handle object, PLI_INT32 type) { TRACED_I("acc_object_of_type", accx_object_of_type(H(object), type), AH(object) AI(type)); }

// With its type list in front, this routine does not fit acc_next_fn and so cannot be handed to
// acc_count or acc_collect.
handle acc_next(PLI_INT32 *list, handle scope, handle prev) { TRACED_H("acc_next", R(accx_next(list, H(scope), H(prev))), AL(list) AH(scope) AH(prev)); }
// By the standard a null previous handle starts the scan and a null result ends it. The pair of
// reference and previous element is the shape that acc_count and acc_collect expect of their
// routine.
handle acc_next_bit(handle v, handle b) { TRACED_H("acc_next_bit", R(accx_next_bit(H(v), H(b))), AH(v) AH(b)); }
handle acc_next_cell(handle s, handle c) { TRACED_H("acc_next_cell", R(accx_next_cell(H(s), H(c))), AH(s) AH(c)); }
handle acc_next_cell_load(handle n, handle l) { TRACED_H("acc_next_cell_load", R(accx_next_cell_load(H(n), H(l))), AH(n) AH(l)); }
handle acc_next_child(handle m, handle c) { TRACED_H("acc_next_child", R(accx_next_child(H(m), H(c))), AH(m) AH(c)); }
handle acc_next_driver(handle n, handle d) { TRACED_H("acc_next_driver", R(accx_next_driver(H(n), H(d))), AH(n) AH(d)); }
handle acc_next_hiconn(handle p, handle c) { TRACED_H("acc_next_hiconn", R(accx_next_hiconn(H(p), H(c))), AH(p) AH(c)); }
handle acc_next_input(handle p, handle i) { TRACED_H("acc_next_input", R(accx_next_input(H(p), H(i))), AH(p) AH(i)); }
handle acc_next_load(handle n, handle l) { TRACED_H("acc_next_load", R(accx_next_load(H(n), H(l))), AH(n) AH(l)); }
handle acc_next_loconn(handle p, handle c) { TRACED_H("acc_next_loconn", R(accx_next_loconn(H(p), H(c))), AH(p) AH(c)); }
handle acc_next_modpath(handle m, handle p) { TRACED_H("acc_next_modpath", R(accx_next_modpath(H(m), H(p))), AH(m) AH(p)); }
handle acc_next_net(handle m, handle n) { TRACED_H("acc_next_net", R(accx_next_net(H(m), H(n))), AH(m) AH(n)); }
handle acc_next_output(handle p, handle o) { TRACED_H("acc_next_output", R(accx_next_output(H(p), H(o))), AH(p) AH(o)); }
handle acc_next_parameter(handle m, handle p) { TRACED_H("acc_next_parameter", R(accx_next_parameter(H(m), H(p))), AH(m) AH(p)); }
handle acc_next_port(handle m, handle p) { TRACED_H("acc_next_port", R(accx_next_port(H(m), H(p))), AH(m) AH(p)); }
handle acc_next_portout(handle m, handle p) { TRACED_H("acc_next_portout", R(accx_next_portout(H(m), H(p))), AH(m) AH(p)); }
handle acc_next_primitive(handle m, handle p) { TRACED_H("acc_next_primitive", R(accx_next_primitive(H(m), H(p))), AH(m) AH(p)); }
handle acc_next_scope(handle s, handle p) { TRACED_H("acc_next_scope", R(accx_next_scope(H(s), H(p))), AH(s) AH(p)); }
handle acc_next_specparam(handle m, handle p) { TRACED_H("acc_next_specparam", R(accx_next_specparam(H(m), H(p))), AH(m) AH(p)); }
handle acc_next_tchk(handle m, handle t) { TRACED_H("acc_next_tchk", R(accx_next_tchk(H(m), H(t))), AH(m) AH(t)); }
handle acc_next_terminal(handle g, handle t) { TRACED_H("acc_next_terminal", R(accx_next_terminal(H(g), H(t))), AH(g) AH(t)); }
// Takes the previous module alone, with no reference object, so it does not fit acc_next_fn
// either.
handle acc_next_topmod(handle t) { TRACED_H("acc_next_topmod", R(accx_next_topmod(H(t))), AH(t)); }

PLI_INT32 acc_count(handle (*next)(), handle object)
{
    // The trace gets the caller's own routine pointer, while the body gets it converted by N.
    TRACED_I("acc_count", accx_count(N(next), H(object)),
             fli_trace_arg_routine(reinterpret_cast<void *>(next)); AH(object));
}
handle *acc_collect(handle (*next)(), handle object, PLI_INT32 *count)
{
    if (!FLI_TRACE_USER_CALL())
        return reinterpret_cast<handle *>(accx_collect(N(next), H(object), count));
    fli_trace_enter("acc_collect");
    fli_trace_arg_routine(reinterpret_cast<void *>(next));
    fli_trace_arg_handle(object, TK_HANDLE);
    fli_trace_arg_int_ptr(count);
    fli_trace_args_done();
    // The body must run before the trace reads *count, because the count is an output that it
    // fills in.
    handle *r = reinterpret_cast<handle *>(accx_collect(N(next), H(object), count));
    // The array itself is named first, so that acc_free finds it.
    fli_trace_return_handle(r, TK_POINTER2);
    // A null count is recorded as an array of 0 elements instead of being dereferenced. If *count
    // is 3, three handles are recorded.
    fli_trace_return_array(reinterpret_cast<void *const *>(r), count ? *count : 0, TK_HANDLE);
    fli_trace_exit();
    return r;
}
// By the standard this puts the configuration back to its defaults, so enable-arguments switches
// have to be set after it.
PLI_INT32 acc_initialize(void) { TRACED_I("acc_initialize", accx_initialize(), (void)0); }
// The body returns an int, which the void prototype cannot pass on, so the result is dropped.
void acc_close(void) { TRACED_V("acc_close", accx_close(), (void)0); }
// By the standard, this is how a caller turns on the extra arguments of acc_handle_modpath,
// acc_handle_tchk and acc_set_scope.
PLI_INT32 acc_configure(PLI_INT32 item, PLI_BYTE8 *value) { TRACED_I("acc_configure", accx_configure(item, value), AI(item) AS(value)); }
// The name argument follows the module only when the enable-arguments
// switch of acc_set_scope is on; the full name of the new scope comes back.
PLI_BYTE8 *acc_set_scope(handle object, ...)
{
    const char *name = nullptr;
    // One copy of the switch governs both the fetch and the record, so the two cannot disagree.
    int with_name = acc_config.enable_set_scope_args;
    if (with_name) {
        va_list ap;
        va_start(ap, object);
        name = va_arg(ap, const char *);
        va_end(ap);
    }
    // When the switch is off the body receives a null name.
    TRACED_S("acc_set_scope", accx_set_scope(H(object), name), AH(object) if (with_name) { AS(name) });
}
void acc_set_interactive_scope(handle scope, PLI_INT32 callback_flag)
{
    TRACED_V("acc_set_interactive_scope", accx_set_interactive_scope(H(scope), callback_flag), AH(scope) AI(callback_flag));
}
void acc_reset_buffer(void) { TRACED_V("acc_reset_buffer", accx_reset_buffer(), (void)0); }
// The array is recorded as TK_POINTER2, the kind under which acc_collect recorded it, and not as a
// handle.
void acc_free(handle *array) { TRACED_V("acc_free", accx_free(array), fli_trace_arg_handle(array, TK_POINTER2)); }
PLI_INT32 acc_release_object(handle object) { TRACED_I("acc_release_object", accx_release_object(H(object)), AH(object)); }
PLI_INT32 acc_product_type(void) { TRACED_I("acc_product_type", accx_product_type(), (void)0); }
PLI_BYTE8 *acc_product_version(void) { TRACED_S("acc_product_version", accx_product_version(), (void)0); }
PLI_BYTE8 *acc_version(void) { TRACED_S("acc_version", accx_version(), (void)0); }

void acc_vcl_add(handle object, PLI_INT32 (*consumer)(p_vc_record), PLI_BYTE8 *user_data, PLI_INT32 flag)
{
    // The body knows the consumer as a routine on an untyped record, so its type is changed by way
    // of void *.
    int32_t (*routine)(void *) = reinterpret_cast<int32_t (*)(void *)>(reinterpret_cast<void *>(consumer));
    // Routine and data are held in locals because the trace may replace both through their
    // addresses.
    void *data = user_data;
    if (!FLI_TRACE_USER_CALL())
        return (void)accx_vcl_add(H(object), routine, data, flag);
    fli_trace_enter("acc_vcl_add");
    fli_trace_arg_handle(object, TK_HANDLE);
    // This must come before the body call, which then registers whatever pair the trace left in
    // the locals.
    fli_trace_vcl_add(&routine, &data);
    fli_trace_arg_int(flag);
    fli_trace_args_done();
    accx_vcl_add(H(object), routine, data, flag);
    fli_trace_exit();
}
void acc_vcl_delete(handle object, PLI_INT32 (*consumer)(p_vc_record), PLI_BYTE8 *user_data, PLI_INT32 flag)
{
    int32_t (*routine)(void *) = reinterpret_cast<int32_t (*)(void *)>(reinterpret_cast<void *>(consumer));
    void *data = user_data;
    // Suppose a traced add of f and d registered a substitute pair. A later untraced delete still
    // passes f and d, so the lookup has to swap in the registered pair or the body would be asked
    // for a link it does not hold. With a count of 0 the lookup is skipped.
    if (!FLI_TRACE_USER_CALL()) {
        // A link the trace registered keeps its substitute after the trace closed.
        if (fli_trace_vcl_count)
            fli_trace_vcl_find(&routine, &data);
        return (void)accx_vcl_delete(H(object), routine, data, flag);
    }
    fli_trace_enter("acc_vcl_delete");
    fli_trace_arg_handle(object, TK_HANDLE);
    // Puts the registered pair into the locals, so it has to precede the body call below.
    fli_trace_vcl_delete(&routine, &data);
    fli_trace_arg_int(flag);
    fli_trace_args_done();
    accx_vcl_delete(H(object), routine, data, flag);
    fli_trace_exit();
}
}

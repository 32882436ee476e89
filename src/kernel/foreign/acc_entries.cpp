// The access routines of handles, iteration, set-up and value-change links
// under their standard names and prototypes.
#include <cstdarg>

#include "kernel/foreign/acc_cross.h"
#include "kernel/foreign/acc_entry.h"
#include "kernel/foreign/acc_handles.h"
#include "kernel/foreign/acc_object.h"

#define H(x) reinterpret_cast<void *>(x)
#define R(x) reinterpret_cast<handle>(x)
#define N(f) reinterpret_cast<acc_next_fn>(reinterpret_cast<void *>(f))

extern "C" {
handle acc_handle_by_name(PLI_BYTE8 *name, handle scope) { return R(accx_handle_by_name(name, H(scope))); }
handle acc_handle_conn(handle term) { return R(accx_handle_conn(H(term))); }
handle acc_handle_hiconn(handle port) { return R(accx_handle_hiconn(H(port))); }
handle acc_handle_interactive_scope(void) { return R(accx_handle_interactive_scope()); }
handle acc_handle_itfarg(PLI_INT32 n, void *tfinst) { return R(accx_handle_itfarg(n, tfinst)); }
handle acc_handle_loconn(handle port) { return R(accx_handle_loconn(H(port))); }
handle acc_handle_object(PLI_BYTE8 *name) { return R(accx_handle_object(name)); }
handle acc_handle_parent(handle object) { return R(accx_handle_parent(H(object))); }
handle acc_handle_port(handle module, PLI_INT32 index) { return R(accx_handle_port(H(module), index)); }
handle acc_handle_scope(handle object) { return R(accx_handle_scope(H(object))); }
handle acc_handle_simulated_net(handle net) { return R(accx_handle_simulated_net(H(net))); }
handle acc_handle_tfarg(PLI_INT32 n) { return R(accx_handle_tfarg(n)); }
handle acc_handle_tfinst(void) { return R(accx_handle_tfinst()); }
handle acc_handle_pathin(handle path) { return R(accx_handle_pathin(H(path))); }
handle acc_handle_pathout(handle path) { return R(accx_handle_pathout(H(path))); }
handle acc_handle_tchkarg1(handle tchk) { return R(accx_handle_tchkarg1(H(tchk))); }
handle acc_handle_tchkarg2(handle tchk) { return R(accx_handle_tchkarg2(H(tchk))); }
handle acc_handle_notifier(handle tchk) { return R(accx_handle_notifier(H(tchk))); }
handle acc_handle_terminal(handle primitive, PLI_INT32 index) { return R(accx_handle_terminal(H(primitive), index)); }
handle acc_handle_datapath(handle path) { return R(accx_handle_datapath(H(path))); }
handle acc_handle_condition(handle object) { return R(accx_handle_condition(H(object))); }
// The two handles follow the names only when the enable-arguments switch
// of acc_handle_modpath is on.
handle acc_handle_modpath(handle object, PLI_BYTE8 *src, PLI_BYTE8 *dst, ...)
{
    void *src_handle = nullptr, *dst_handle = nullptr;
    if (acc_config.enable_modpath_args) {
        va_list ap;
        va_start(ap, dst);
        src_handle = va_arg(ap, void *);
        dst_handle = va_arg(ap, void *);
        va_end(ap);
    }
    return R(accx_handle_modpath(H(object), src, dst, src_handle, dst_handle));
}
// Two-event checks take a second name and edge; with the enable-arguments
// switch of acc_handle_tchk on, a handle follows for each null name.
handle acc_handle_tchk(handle module, PLI_INT32 type, PLI_BYTE8 *name1, PLI_INT32 edge1, ...)
{
    const char *name2 = nullptr;
    PLI_INT32 edge2 = 0;
    void *handle1 = nullptr, *handle2 = nullptr;
    int two = type != accWidth && type != accPeriod;
    va_list ap;
    va_start(ap, edge1);
    if (two && type >= 366 && type <= 377) {
        name2 = va_arg(ap, const char *);
        edge2 = va_arg(ap, PLI_INT32);
    }
    if (acc_config.enable_tchk_args) {
        if (!name1)
            handle1 = va_arg(ap, void *);
        if (two && !name2)
            handle2 = va_arg(ap, void *);
    }
    va_end(ap);
    return R(accx_handle_tchk(H(module), type, name1, edge1, name2, edge2, handle1, handle2));
}
handle acc_handle_path(handle source, handle destination) { return R(accx_handle_path(H(source), H(destination))); }
// The kernel's routine in the table: the net of a connection element.
void *acc_handle_net(void *element) { return acc_handle_net(static_cast<vl_net_slot *>(element)); }
PLI_INT32 acc_compare_handles(handle h1, handle h2) { return accx_compare_handles(H(h1), H(h2)); }
PLI_INT32 acc_object_in_typelist(handle object, PLI_INT32 *list) { return accx_object_in_typelist(H(object), list); }
PLI_INT32 acc_object_of_type(handle object, PLI_INT32 type) { return accx_object_of_type(H(object), type); }

handle acc_next(PLI_INT32 *list, handle scope, handle prev) { return R(accx_next(list, H(scope), H(prev))); }
handle acc_next_bit(handle v, handle b) { return R(accx_next_bit(H(v), H(b))); }
handle acc_next_cell(handle s, handle c) { return R(accx_next_cell(H(s), H(c))); }
handle acc_next_cell_load(handle n, handle l) { return R(accx_next_cell_load(H(n), H(l))); }
handle acc_next_child(handle m, handle c) { return R(accx_next_child(H(m), H(c))); }
handle acc_next_driver(handle n, handle d) { return R(accx_next_driver(H(n), H(d))); }
handle acc_next_hiconn(handle p, handle c) { return R(accx_next_hiconn(H(p), H(c))); }
handle acc_next_input(handle p, handle i) { return R(accx_next_input(H(p), H(i))); }
handle acc_next_load(handle n, handle l) { return R(accx_next_load(H(n), H(l))); }
handle acc_next_loconn(handle p, handle c) { return R(accx_next_loconn(H(p), H(c))); }
handle acc_next_modpath(handle m, handle p) { return R(accx_next_modpath(H(m), H(p))); }
handle acc_next_net(handle m, handle n) { return R(accx_next_net(H(m), H(n))); }
handle acc_next_output(handle p, handle o) { return R(accx_next_output(H(p), H(o))); }
handle acc_next_parameter(handle m, handle p) { return R(accx_next_parameter(H(m), H(p))); }
handle acc_next_port(handle m, handle p) { return R(accx_next_port(H(m), H(p))); }
handle acc_next_portout(handle m, handle p) { return R(accx_next_portout(H(m), H(p))); }
handle acc_next_primitive(handle m, handle p) { return R(accx_next_primitive(H(m), H(p))); }
handle acc_next_scope(handle s, handle p) { return R(accx_next_scope(H(s), H(p))); }
handle acc_next_specparam(handle m, handle p) { return R(accx_next_specparam(H(m), H(p))); }
handle acc_next_tchk(handle m, handle t) { return R(accx_next_tchk(H(m), H(t))); }
handle acc_next_terminal(handle g, handle t) { return R(accx_next_terminal(H(g), H(t))); }
handle acc_next_topmod(handle t) { return R(accx_next_topmod(H(t))); }

PLI_INT32 acc_count(handle (*next)(), handle object) { return accx_count(N(next), H(object)); }
handle *acc_collect(handle (*next)(), handle object, PLI_INT32 *count)
{
    return reinterpret_cast<handle *>(accx_collect(N(next), H(object), count));
}
PLI_INT32 acc_initialize(void) { return accx_initialize(); }
void acc_close(void) { accx_close(); }
PLI_INT32 acc_configure(PLI_INT32 item, PLI_BYTE8 *value) { return accx_configure(item, value); }
// The name argument follows the module only when the enable-arguments
// switch of acc_set_scope is on; the full name of the new scope comes back.
PLI_BYTE8 *acc_set_scope(handle object, ...)
{
    const char *name = nullptr;
    if (acc_config.enable_set_scope_args) {
        va_list ap;
        va_start(ap, object);
        name = va_arg(ap, const char *);
        va_end(ap);
    }
    return accx_set_scope(H(object), name);
}
void acc_set_interactive_scope(handle scope, PLI_INT32 callback_flag) { accx_set_interactive_scope(H(scope), callback_flag); }
void acc_reset_buffer(void) { accx_reset_buffer(); }
void acc_free(handle *array) { accx_free(array); }
PLI_INT32 acc_release_object(handle object) { return accx_release_object(H(object)); }
PLI_INT32 acc_product_type(void) { return accx_product_type(); }
PLI_BYTE8 *acc_product_version(void) { return accx_product_version(); }
PLI_BYTE8 *acc_version(void) { return accx_version(); }

void acc_vcl_add(handle object, PLI_INT32 (*consumer)(p_vc_record), PLI_BYTE8 *user_data, PLI_INT32 flag)
{
    accx_vcl_add(H(object), reinterpret_cast<int32_t (*)(void *)>(reinterpret_cast<void *>(consumer)), user_data, flag);
}
void acc_vcl_delete(handle object, PLI_INT32 (*consumer)(p_vc_record), PLI_BYTE8 *user_data, PLI_INT32 flag)
{
    accx_vcl_delete(H(object), reinterpret_cast<int32_t (*)(void *)>(reinterpret_cast<void *>(consumer)), user_data,
                    flag);
}
}

// The VPI routines under their standard names: each calls its body
// (compiled as vpiu_*, vpi_untraced.h) behind the call trace's printers,
// which log the arguments and results and write the call into the replay,
// its records into the data file. Callbacks registered by traced calls run
// between the callback printers, so that the calls they make are traced
// and replayed by the callback's stub.
#include <cstdarg>
#include <cstdio>

#include "kernel/foreign/fli_internal.h"
#include "kernel/foreign/fli_trace.h"
#include "kernel/foreign/include/vpi_user.h"
#include "kernel/foreign/vpi_internal.h"
#include "shared/base/pools.h"

extern "C" {
// These prototypes are written out by hand with C linkage, and the linker does not compare
// parameter lists under C linkage. A change to a body's signature must therefore be repeated here
// and in the wrapper that forwards to it.
vpiHandle vpiu_register_cb(p_cb_data);
PLI_INT32 vpiu_remove_cb(vpiHandle);
void vpiu_get_cb_info(vpiHandle, p_cb_data);
vpiHandle vpiu_register_systf(p_vpi_systf_data);
void vpiu_get_systf_info(vpiHandle, p_vpi_systf_data);
PLI_INT32 vpiu_chk_error(p_vpi_error_info);
PLI_INT32 vpiu_get_vlog_info(p_vpi_vlog_info);
PLI_UINT32 vpiu_mcd_open(const PLI_BYTE8 *);
PLI_UINT32 vpiu_mcd_close(PLI_UINT32);
vpiHandle vpiu_handle(PLI_INT32, vpiHandle);
vpiHandle vpiu_iterate(PLI_INT32, vpiHandle);
vpiHandle vpiu_scan(vpiHandle);
PLI_INT32 vpiu_compare_objects(vpiHandle, vpiHandle);
PLI_INT32 vpiu_free_object(vpiHandle);
vpiHandle vpiu_handle_by_index(vpiHandle, PLI_INT32);
vpiHandle vpiu_handle_by_name(const PLI_BYTE8 *, vpiHandle);
PLI_INT32 vpiu_get(PLI_INT32, vpiHandle);
PLI_BYTE8 *vpiu_get_str(PLI_INT32, vpiHandle);
void vpiu_get_value(vpiHandle, p_vpi_value);
vpiHandle vpiu_put_value(vpiHandle, p_vpi_value, p_vpi_time, PLI_INT32);
void vpiu_get_time(vpiHandle, p_vpi_time);
void vpiu_get_delays(vpiHandle, p_vpi_delay);
void vpiu_put_delays(vpiHandle, p_vpi_delay);
PLI_INT32 vpiu_printf(const PLI_BYTE8 *, ...);
PLI_INT32 vpiu_mcd_printf(PLI_UINT32, const PLI_BYTE8 *, ...);
PLI_INT32 vpiu_vprintf(const PLI_BYTE8 *, va_list);
PLI_INT32 vpiu_mcd_vprintf(PLI_UINT32, const PLI_BYTE8 *, va_list);
vpiHandle vpiu_handle_by_multi_index(vpiHandle, PLI_INT32, PLI_INT32 *);
vpiHandle vpiu_handle_multi(PLI_INT32, vpiHandle, vpiHandle, ...);
PLI_BYTE8 *vpiu_mcd_name(PLI_UINT32);
PLI_INT32 vpiu_mcd_flush(PLI_UINT32);
PLI_INT32 vpiu_flush(void);
PLI_INT32 vpiu_control(PLI_INT32, ...);
PLI_INT32 vpiu_get_data(PLI_INT32, PLI_BYTE8 *, PLI_INT32);
PLI_INT32 vpiu_put_data(PLI_INT32, PLI_BYTE8 *, PLI_INT32);
void *vpiu_get_userdata(vpiHandle);
PLI_INT32 vpiu_put_userdata(vpiHandle, void *);
}

// Expand this only directly in the public routine: the test reads the return address of the
// function it stands in, which must be the user's call. The call text appears twice, but one run
// evaluates one of them. The args fragment is a run of statements executed before the body, so the
// log has the inputs even when the body changes them or makes further calls. The result fragment
// may use r_, which holds the body's answer, and both paths return.
#define VPI_TRACED(type, result, name, call, args)  \
    do {                                            \
        if (!FLI_TRACE_USER_CALL())                 \
            return call;                            \
        fli_trace_vpi_enter(name);                  \
        args;                                       \
        fli_trace_args_done();                      \
        type r_ = call;                             \
        result;                                     \
        fli_trace_exit();                           \
        return r_;                                  \
    } while (0)
// The form for bodies without a result; note that the parameters come in another order, with the
// result fragment last. That fragment runs after the body, so it can print what the body wrote
// into the caller's record, and is (void)0 where nothing is printed. The traced path falls out of
// the loop instead of returning, so the expansion must be the last statement of its routine.
#define VPI_TRACED_V(name, call, args, result)      \
    do {                                            \
        if (!FLI_TRACE_USER_CALL()) {               \
            call;                                   \
            return;                                 \
        }                                           \
        fli_trace_vpi_enter(name);                  \
        args;                                       \
        fli_trace_args_done();                      \
        call;                                       \
        result;                                     \
        fli_trace_exit();                           \
    } while (0)
// RH and RI name r_, so they work only as the result fragment of VPI_TRACED, which supplies the
// semicolon after them.
#define RH fli_trace_return_handle(r_, TK_VPI_HANDLE)
#define RI fli_trace_return_int(r_)
// The argument shorthands carry their own semicolon, so they can stand side by side without
// commas, which would split the macro's arguments: VI(type) VH(h) becomes two statements. A
// printer written out in full between them needs its semicolon spelled out.
#define VH(x) fli_trace_arg_handle(x, TK_VPI_HANDLE);
#define VI(x) fli_trace_arg_int(x);
#define VS(x) fli_trace_arg_string(x, 1);
// A record the call fills, by its type.
#define VR(x, type, cast) fli_trace_vpi_arg_record(x, #type, #cast);

// The bits of a value the call reads from its record (vectors and
// strengths): the object's size, read without a VPI call, which would
// touch the error record.
static int input_size(vpiHandle h, p_vpi_value v)
{
    // Zero covers a null handle, a null record and the formats whose value needs no bit count.
    // Both pointers are tested before the format is read or the object is looked at.
    if (!h || !v || (v->format != vpiVectorVal && v->format != vpiStrengthVal))
        return 0;
    return vpi_object_size(reinterpret_cast<const vpi_object_rec *>(h));
}

// The callback's own routine is called on a stack aligned to 16 bytes,
// so that its result comes back.
__attribute__((force_align_arg_pointer)) static int aligned_callback(int (*routine)(t_cb_data *), t_cb_data *data)
{
    return routine(data);
}

// Chooses by the routine's address, not by whether the trace is on at this moment. A routine the
// trace does not know is called plainly; a known one runs between the callback printers, so the
// calls it makes are attributed to it. The user's status goes to the trace alone, since this
// function returns nothing.
void vpi_callback_call(int (*routine)(t_cb_data *), t_cb_data *data)
{
    if (!fli_trace_callback_known(reinterpret_cast<const void *>(routine))) {
        // The routine is called through a type that returns void, so its int result is dropped on
        // this path.
        fli_call_out1(reinterpret_cast<void (*)(void *)>(reinterpret_cast<void (*)()>(routine)), data);
        return;
    }
    // The callback's reason is what the trace records as its argument; a null record is recorded
    // as 0.
    fli_trace_callback_enter(reinterpret_cast<const void *>(routine), STUB_VPI_CB, data ? data->reason : 0);
    int status = aligned_callback(routine, data);
    fli_trace_callback_return(status);
}

// The text of a print, formatted once: the trace records it as the
// argument of a plain "%s" (a replay must not read it as a format) and the
// body prints it so.
struct formatted_text {
    // Holds texts of up to 4095 characters and the terminator. The text pointer aims either here
    // or at a heap block, and comparing the two tells whether there is a block to free. A copy of
    // the struct would still point into the original's array, so it is passed by address.
    char small[4096];
    char *text;
};

// Leaves the finished text in f->text and uses up ap, so a caller that needs the arguments again
// must copy the list beforehand. The caller also releases the text when it is not the small array.
static void format_into(formatted_text *f, const char *format, va_list ap)
{
    f->text = f->small;
    va_list again;
    // The copy has to be made before the first vsnprintf, which leaves ap unusable for a second
    // pass.
    va_copy(again, ap);
    int n = vsnprintf(f->small, sizeof f->small, format, ap);
    // vsnprintf returns the full length without the terminator: 4095 fits, while 4096 would lose
    // its last character and gets a block of 4097 bytes for the second pass. The cast keeps the
    // comparison signed; unsigned, an error result of -1 would count as a huge length and enter
    // this branch.
    if (n >= (int)sizeof f->small) {
        f->text = static_cast<char *>(mem_zalloc((size_t)n + 1));
        vsnprintf(f->text, (size_t)n + 1, format, again);
    }
    va_end(again);
}

// The caller decides traced, because the return address seen from here would be that of the public
// routine and not of the user's code. The value of mcd matters only when with_mcd is set.
static PLI_INT32 traced_print(int traced, int with_mcd, PLI_UINT32 mcd, const PLI_BYTE8 *format, va_list ap)
{
    // A null format cannot be expanded, so it goes straight to the body, which determines the
    // result. This path writes nothing to the trace, even when traced is set.
    if (!format)
        return with_mcd ? vpiu_mcd_printf(mcd, nullptr) : vpiu_printf(nullptr);
    formatted_text f;
    format_into(&f, format, ap);
    PLI_INT32 r;
    if (!traced) {
        // The variadic body cannot take a va_list, so even an untraced print hands over finished
        // text. Passing it through "%s" keeps its percent signs literal: "%d%%" with 50 gives
        // "50%", whose last character would otherwise be read as the start of a conversion.
        r = with_mcd ? vpiu_mcd_printf(mcd, "%s", f.text) : vpiu_printf("%s", f.text);
        if (f.text != f.small)
            mem_free(f.text);
        return r;
    }
    fli_trace_vpi_enter(with_mcd ? "vpi_mcd_printf" : "vpi_printf");
    if (with_mcd)
        fli_trace_arg_int((int)mcd);
    // A call such as vpi_printf("n=%d\n", 5) is thus recorded as vpi_printf("%s", "n=5\n"), with
    // the descriptor in front for the mcd form.
    fli_trace_arg_string("%s", 1);
    fli_trace_arg_string(f.text, 1);
    fli_trace_args_done();
    r = with_mcd ? vpiu_mcd_printf(mcd, "%s", f.text) : vpiu_printf("%s", f.text);
    fli_trace_return_int(r);
    fli_trace_exit();
    // Both the argument printer and the body read the text, so a heap block is released only once
    // they are done.
    if (f.text != f.small)
        mem_free(f.text);
    return r;
}

// A print of a list of arguments: the text is recorded as the argument of
// a plain "%s", as for the variadic prints (the replay's twin makes the
// list again); the body gets the caller's own list.
static PLI_INT32 traced_vprint(int with_mcd, PLI_UINT32 mcd, const PLI_BYTE8 *format, va_list ap)
{
    // Copied before format_into uses up ap, so that the body starts from the first argument. The
    // text is therefore formatted once for the log and the body works from the format itself.
    va_list body;
    va_copy(body, ap);
    formatted_text f;
    // Null marks a missing format: the log then gets a single null string without the "%s" before
    // it, and the release at the end is skipped.
    f.text = nullptr;
    if (format)
        format_into(&f, format, ap);
    fli_trace_vpi_enter(with_mcd ? "vpi_mcd_vprintf" : "vpi_vprintf");
    if (with_mcd)
        fli_trace_arg_int((int)mcd);
    if (format)
        fli_trace_arg_string("%s", 1);
    fli_trace_arg_string(f.text, 1);
    fli_trace_args_done();
    // Unlike traced_print, this passes the original format on, null included, so the body handles
    // that case itself while the call is still logged.
    PLI_INT32 r = with_mcd ? vpiu_mcd_vprintf(mcd, format, body) : vpiu_vprintf(format, body);
    fli_trace_return_int(r);
    fli_trace_exit();
    va_end(body);
    if (f.text && f.text != f.small)
        mem_free(f.text);
    return r;
}

extern "C" {
#pragma GCC visibility push(protected)

// An untraced call reaches the body with its list untouched and pays for no formatting here. The
// test stays in this routine and not in the helper, for the sake of the return address.
PLI_INT32 vpi_vprintf(const PLI_BYTE8 *format, va_list ap)
{
    if (!FLI_TRACE_USER_CALL())
        return vpiu_vprintf(format, ap);
    return traced_vprint(0, 0, format, ap);
}
PLI_INT32 vpi_mcd_vprintf(PLI_UINT32 mcd, const PLI_BYTE8 *format, va_list ap)
{
    if (!FLI_TRACE_USER_CALL())
        return vpiu_mcd_vprintf(mcd, format, ap);
    return traced_vprint(1, mcd, format, ap);
}

PLI_INT32 vpi_printf(const PLI_BYTE8 *format, ...)
{
    va_list ap;
    va_start(ap, format);
    // The test is evaluated here, in the argument list, while the return address is still that of
    // the user's call.
    PLI_INT32 r = traced_print(FLI_TRACE_USER_CALL(), 0, 0, format, ap);
    va_end(ap);
    return r;
}
PLI_INT32 vpi_mcd_printf(PLI_UINT32 mcd, const PLI_BYTE8 *format, ...)
{
    va_list ap;
    va_start(ap, format);
    PLI_INT32 r = traced_print(FLI_TRACE_USER_CALL(), 1, mcd, format, ap);
    va_end(ap);
    return r;
}

// Printing the record makes the routine known to the trace, which is what vpi_callback_call later
// looks up. A registration made while untraced skips this step.
vpiHandle vpi_register_cb(p_cb_data d) { VPI_TRACED(vpiHandle, RH, "vpi_register_cb", vpiu_register_cb(d), fli_trace_vpi_arg_cb_data(d)); }
PLI_INT32 vpi_remove_cb(vpiHandle h) { VPI_TRACED(PLI_INT32, RI, "vpi_remove_cb", vpiu_remove_cb(h), VH(h)); }
void vpi_get_cb_info(vpiHandle h, p_cb_data d)
{
    // The record is output only, so it is logged by its type and address before the call, and
    // nothing of its filled contents is printed afterwards.
    VPI_TRACED_V("vpi_get_cb_info", vpiu_get_cb_info(h, d), VH(h) VR(d, s_cb_data, p_cb_data), (void)0);
}
// The record's routines become the stubs that replay the calls they make.
vpiHandle vpi_register_systf(p_vpi_systf_data d)
{
    VPI_TRACED(vpiHandle, RH, "vpi_register_systf", vpiu_register_systf(d), fli_trace_arg_systf_data(d));
}
void vpi_get_systf_info(vpiHandle h, p_vpi_systf_data d)
{
    VPI_TRACED_V("vpi_get_systf_info", vpiu_get_systf_info(h, d), VH(h) VR(d, s_vpi_systf_data, p_vpi_systf_data),
                 (void)0);
}
PLI_INT32 vpi_chk_error(p_vpi_error_info info)
{
    VPI_TRACED(PLI_INT32, RI, "vpi_chk_error", vpiu_chk_error(info), VR(info, s_vpi_error_info, p_vpi_error_info));
}
PLI_INT32 vpi_get_vlog_info(p_vpi_vlog_info info)
{
    VPI_TRACED(PLI_INT32, RI, "vpi_get_vlog_info", vpiu_get_vlog_info(info),
               VR(info, s_vpi_vlog_info, p_vpi_vlog_info));
}
PLI_UINT32 vpi_mcd_open(const PLI_BYTE8 *name)
{
    // The printer takes an int, so a descriptor with its top bit set is logged as negative:
    // 0x80000001 appears as -2147483647. The caller still receives the unsigned value unchanged.
    VPI_TRACED(PLI_UINT32, fli_trace_return_int((int)r_), "vpi_mcd_open", vpiu_mcd_open(name), VS(name));
}
PLI_UINT32 vpi_mcd_close(PLI_UINT32 mcd)
{
    VPI_TRACED(PLI_UINT32, fli_trace_return_int((int)r_), "vpi_mcd_close", vpiu_mcd_close(mcd), VI((int)mcd));
}
vpiHandle vpi_handle(PLI_INT32 type, vpiHandle h) { VPI_TRACED(vpiHandle, RH, "vpi_handle", vpiu_handle(type, h), VI(type) VH(h)); }
vpiHandle vpi_iterate(PLI_INT32 type, vpiHandle h)
{
    VPI_TRACED(vpiHandle, RH, "vpi_iterate", vpiu_iterate(type, h), VI(type) VH(h));
}
vpiHandle vpi_scan(vpiHandle h) { VPI_TRACED(vpiHandle, RH, "vpi_scan", vpiu_scan(h), VH(h)); }
PLI_INT32 vpi_compare_objects(vpiHandle a, vpiHandle b)
{
    VPI_TRACED(PLI_INT32, RI, "vpi_compare_objects", vpiu_compare_objects(a, b), VH(a) VH(b));
}
PLI_INT32 vpi_free_object(vpiHandle h) { VPI_TRACED(PLI_INT32, RI, "vpi_free_object", vpiu_free_object(h), VH(h)); }
vpiHandle vpi_handle_by_index(vpiHandle h, PLI_INT32 index)
{
    VPI_TRACED(vpiHandle, RH, "vpi_handle_by_index", vpiu_handle_by_index(h, index), VH(h) VI(index));
}
vpiHandle vpi_handle_by_name(const PLI_BYTE8 *name, vpiHandle scope)
{
    VPI_TRACED(vpiHandle, RH, "vpi_handle_by_name", vpiu_handle_by_name(name, scope), VS(name) VH(scope));
}
PLI_INT32 vpi_get(PLI_INT32 property, vpiHandle h) { VPI_TRACED(PLI_INT32, RI, "vpi_get", vpiu_get(property, h), VI(property) VH(h)); }
PLI_BYTE8 *vpi_get_str(PLI_INT32 property, vpiHandle h)
{
    VPI_TRACED(PLI_BYTE8 *, fli_trace_return_string(r_), "vpi_get_str", vpiu_get_str(property, h), VI(property) VH(h));
}
void vpi_get_value(vpiHandle h, p_vpi_value v)
{
    // Before the call the record holds only the wanted format, hence input 0 and size 0; the value
    // is printed from the same record once the body has written it.
    VPI_TRACED_V("vpi_get_value", vpiu_get_value(h, v), VH(h) fli_trace_vpi_arg_value(v, 0, 0);,
                 fli_trace_vpi_return_value(v));
}
vpiHandle vpi_put_value(vpiHandle h, p_vpi_value v, p_vpi_time t, PLI_INT32 flags)
{
    // The size is worked out only on the traced path and before the body runs. It is the object's
    // width for vectors and strengths; an integer value, for example, passes 0.
    VPI_TRACED(vpiHandle, RH, "vpi_put_value", vpiu_put_value(h, v, t, flags),
               VH(h) fli_trace_vpi_arg_value(v, 1, input_size(h, v)); fli_trace_vpi_arg_time(t); VI(flags));
}
void vpi_get_time(vpiHandle h, p_vpi_time t)
{
    // The same record is printed twice: first as the caller prepared it, then with the time the
    // body stored.
    VPI_TRACED_V("vpi_get_time", vpiu_get_time(h, t), VH(h) fli_trace_vpi_arg_time(t);, fli_trace_vpi_return_time(t));
}
void vpi_get_delays(vpiHandle h, p_vpi_delay d)
{
    // Input 0, since the times in the array are what the body fills in; they are not printed as a
    // result.
    VPI_TRACED_V("vpi_get_delays", vpiu_get_delays(h, d), VH(h) fli_trace_vpi_arg_delay(d, 0);, (void)0);
}
void vpi_put_delays(vpiHandle h, p_vpi_delay d)
{
    // Input 1, because here the caller's times are the data and the replay has to supply the same
    // ones.
    VPI_TRACED_V("vpi_put_delays", vpiu_put_delays(h, d), VH(h) fli_trace_vpi_arg_delay(d, 1);, (void)0);
}

// The routines the VPI refuses: replayed too, so that the error record a
// later vpi_chk_error reads is the same. Addresses of the caller's data
// are replayed as null; the operation of vpi_control and the two handles
// of vpi_handle_multi are its only arguments that are read.
vpiHandle vpi_handle_by_multi_index(vpiHandle h, PLI_INT32 count, PLI_INT32 *indexes)
{
    // The number of elements printed is bounded: a count of 3 prints three, while 0, -1 or 65
    // prints one. The caller's own count is still logged by VI and passed to the body unchanged.
    VPI_TRACED(vpiHandle, RH, "vpi_handle_by_multi_index", vpiu_handle_by_multi_index(h, count, indexes),
               VH(h) VI(count) fli_trace_arg_int_array(indexes, count > 0 && count <= 64 ? count : 1););
}
vpiHandle vpi_handle_multi(PLI_INT32 type, vpiHandle a, vpiHandle b, ...)
{
    VPI_TRACED(vpiHandle, RH, "vpi_handle_multi", vpiu_handle_multi(type, a, b), VI(type) VH(a) VH(b));
}
PLI_BYTE8 *vpi_mcd_name(PLI_UINT32 mcd)
{
    VPI_TRACED(PLI_BYTE8 *, fli_trace_return_string(r_), "vpi_mcd_name", vpiu_mcd_name(mcd), VI((int)mcd));
}
PLI_INT32 vpi_mcd_flush(PLI_UINT32 mcd)
{
    VPI_TRACED(PLI_INT32, RI, "vpi_mcd_flush", vpiu_mcd_flush(mcd), VI((int)mcd));
}
// With no arguments, (void)0 fills the slot, and fli_trace_args_done still runs as the printers'
// order requires.
PLI_INT32 vpi_flush(void) { VPI_TRACED(PLI_INT32, RI, "vpi_flush", vpiu_flush(), (void)0); }
PLI_INT32 vpi_control(PLI_INT32 operation, ...)
{
    // Arguments after the operation are neither logged nor forwarded to the body.
    VPI_TRACED(PLI_INT32, RI, "vpi_control", vpiu_control(operation), VI(operation));
}
PLI_INT32 vpi_get_data(PLI_INT32 id, PLI_BYTE8 *data, PLI_INT32 count)
{
    // The printer gets the pointer without its length, so the log can identify the buffer but not
    // show its count bytes.
    VPI_TRACED(PLI_INT32, RI, "vpi_get_data", vpiu_get_data(id, data, count),
               VI(id) fli_trace_arg_address(data, 1); VI(count));
}
PLI_INT32 vpi_put_data(PLI_INT32 id, PLI_BYTE8 *data, PLI_INT32 count)
{
    VPI_TRACED(PLI_INT32, RI, "vpi_put_data", vpiu_put_data(id, data, count),
               VI(id) fli_trace_arg_address(data, 1); VI(count));
}
void *vpi_get_userdata(vpiHandle h)
{
    // User data is an opaque pointer, so it is logged as an address with the type text "void *"
    // and not as a VPI handle.
    VPI_TRACED(void *, fli_trace_return_address(r_, "void *"), "vpi_get_userdata", vpiu_get_userdata(h), VH(h));
}
PLI_INT32 vpi_put_userdata(vpiHandle h, void *data)
{
    VPI_TRACED(PLI_INT32, RI, "vpi_put_userdata", vpiu_put_userdata(h, data), VH(h) fli_trace_arg_address(data, 1););
}

#pragma GCC visibility pop
}

// The access routines that tell an object's names, kinds, place,
// direction, range, size, parameter values and attributes, the arguments
// of the current system task call and the time scales.
#include "kernel/foreign/acc_untraced.h"
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "kernel/foreign/acc_cross.h"
#include "kernel/foreign/acc_fetch.h"
#include "kernel/foreign/acc_names.h"
#include "kernel/foreign/pli_systf.h"
#include "kernel/load/startup/options.h"
#include "kernel/verilog/systf_args.h"
#include "kernel/load/srcmap/du_rec.h"
#include "kernel/load/srcmap/srcmap.h"
#include "kernel/verilog/display.h"
#include "kernel/verilog/vl_delay.h"
#include "kernel/verilog/vl_ports.h"
#include "shared/base/type_desc.h"
#include "shared/text/time_values.h"
#include "shared/vreg/vreg.h"
#include "shared/vreg/vreg_text.h"

extern "C" {
// The instance-taking tf routines let itfarg read the arguments of the call being run and those of
// a call given by its handle through the same code.
PLI_INT32 tf_itypep(PLI_INT32 n, PLI_BYTE8 *inst);
PLI_INT32 tf_igetp(PLI_INT32 n, PLI_BYTE8 *inst);
double tf_igetrealp(PLI_INT32 n, PLI_BYTE8 *inst);
char *tf_igetcstringp(PLI_INT32 n, PLI_BYTE8 *inst);
handle acc_handle_tfinst(void);
}

// Views of the records the handle builders make (the handle head, then
// their own fields).
struct port_view {
    // Handles are cast straight to these views, so the head has to come first and the fields after
    // it must keep the order of the built record.
    acc_handle_head head;
    void *port;
    // Counts from 0 in the order of the module's port list; acc_module_ports sets it.
    int32_t position;
};
struct port_bit_view {
    acc_handle_head head;
    port_view *port;
    // The bit's slot among the port's bits, counted from 0; it is not the index of the declared
    // range.
    int32_t element;
};
struct terminal_view {
    acc_handle_head head;
    void *conn;
    void *primitive;
    void *trigger;
    int32_t index;
};

// The type of a value object of the hierarchy (its data word), or null.
const type_desc *acc_value_type(const void *object)
{
    // Hierarchy nodes of these kinds share one layout and keep their type in the data word. A kind
    // that is not listed gives null, so callers can pass any object and test the answer once.
    switch (acc_kind_of(object)) {
    case accNet: case accRegister: case accMemory: case accParameter: case accSpecparam:
    case accIntegerVar: case accRealVar: case accTimeVar: case accConstant:
        return static_cast<const type_desc *>(static_cast<const hier_rec *>(object)->data);
    case accPort: {
        // A port handle is built, not a hierarchy node: its type is the
        // port record's.
        const vl_port_rec *r = static_cast<const vl_port_rec *>(static_cast<const port_view *>(object)->port);
        // The type may be null even for a good port; acc_fetch_size then falls back on the
        // record's width.
        return r ? r->type : nullptr;
    }
    default:
        return nullptr;
    }
}

// The timescale a module's elaboration code set, or null.
static const vl_timescale *timescale_of(hier_rec *module)
{
    // A null module, a module without a design unit and a timescale that was not set all give
    // null, so callers make one test and keep their defaults.
    du_rec *u = module ? hier_du_of(module) : nullptr;
    if (!u)
        return nullptr;
    // The design unit's timescale field is read in place as a vl_timescale. The assertion stops
    // the build when the sizes part, but it does not compare the order of the fields, so both
    // types have to be changed together.
    static_assert(sizeof(u->timescale) == sizeof(vl_timescale));
    const vl_timescale *t = reinterpret_cast<const vl_timescale *>(&u->timescale);
    return t->set ? t : nullptr;
}

// ---------------------------------------------------------------------------
// Names, kinds and places.

extern "C" PLI_BYTE8 *acc_fetch_name(handle object)
{
    // The fetch routines clear the error flag on entry and raise it on bad input, so after a
    // return it speaks of the latest call alone. A null handle raises it without a message.
    acc_error_flag = 0;
    if (!object) {
        acc_error_flag = 1;
        return nullptr;
    }
    return const_cast<char *>(acc_object_name(object, nullptr, 0, 1));
}

extern "C" PLI_BYTE8 *acc_fetch_fullname(handle object)
{
    acc_error_flag = 0;
    if (!object) {
        acc_error_flag = 1;
        return nullptr;
    }
    return const_cast<char *>(acc_object_path(object));
}

extern "C" PLI_BYTE8 *acc_fetch_defname(handle object)
{
    acc_error_flag = 0;
    if (!object) {
        acc_error_flag = 1;
        return nullptr;
    }
    // An object without a definition name is reported through acc_error and still returns null, so
    // a caller has to be ready for null even with a good handle.
    const char *name = acc_primitive_type_name(object);
    if (!name)
        acc_error("acc_fetch_defname", "%s", "object_handle is not a module, primitive, or architecture instance.");
    return const_cast<char *>(name);
}

extern "C" PLI_INT32 acc_fetch_type(handle object)
{
    acc_error_flag = 0;
    if (!object) {
        acc_error_flag = 1;
        return 0;
    }
    // A net bit is told as a net. The full type needs no such step, because acc_make_net_bit
    // stores the net's own full type in the bit.
    int32_t k = acc_kind_of(object);
    return k == ACC_NET_BIT ? accNet : k;
}

extern "C" PLI_INT32 acc_fetch_fulltype(handle object)
{
    acc_error_flag = 0;
    if (!object) {
        acc_error_flag = 1;
        return 0;
    }
    return acc_full_type_of(object);
}

extern "C" PLI_BYTE8 *acc_fetch_type_str(PLI_INT32 type)
{
    acc_error_flag = 0;
    // An unknown type number gives null with the error flag raised and a message naming the bad
    // argument.
    const char *name = acc_type_name_of(type);
    if (!name) {
        acc_error_flag = 1;
        char text[160];
        snprintf(text, sizeof text, "PLI function '%s': invalid value for argument '%s'", "acc_fetch_type_str",
                 "type");
        systf_args.message(TF_MSG_ERROR, nullptr, nullptr, text);
        return nullptr;
    }
    return const_cast<char *>(name);
}

extern "C" PLI_INT32 acc_fetch_location(p_location location, handle object)
{
    acc_error_flag = 0;
    if (!location || !object) {
        acc_error_flag = 1;
        return 0;
    }
    acc_object_rec *d = acc_desc_of(object);
    location->line_no = (PLI_INT32)acc_desc_of(object)->line;
    // The file index is one of the source files of the scope's design unit.
    hier_rec *scope = hier_is_scope(reinterpret_cast<hier_rec *>(object)) ? reinterpret_cast<hier_rec *>(object)
                                                                         : acc_parent_of(object);
    // A scope is looked up through itself, any other object through its parent. When there is no
    // scope, unit or file name, the routine still succeeds: the line is filled in and the file
    // name is an empty string, not null.
    du_rec *unit = scope ? hier_enclosing_du(scope) : nullptr;
    const char *file = unit ? du_source_file_name(unit, d->file_index) : nullptr;
    location->filename = const_cast<char *>(file ? file : "");
    return 1;
}

extern "C" PLI_INT32 acc_fetch_index(handle object)
{
    acc_error_flag = 0;
    if (!object) {
        acc_error_flag = 1;
        return 0;
    }
    // Only these two kinds carry a number of their own. Both are read from the built record, so a
    // port answers its place in the port list, counted from 0.
    switch (acc_kind_of(object)) {
    case accPort:
        return reinterpret_cast<port_view *>(object)->position;
    case ACC_TERMINAL:
        return reinterpret_cast<terminal_view *>(object)->index;
    default:
        acc_error("acc_fetch_index", "%s", "object_handle is not a port or primitive terminal");
        return 0;
    }
}

extern "C" PLI_INT32 acc_fetch_direction(handle object)
{
    acc_error_flag = 0;
    if (!object) {
        acc_error_flag = 1;
        return 0;
    }
    switch (acc_kind_of(object)) {
    case accPort:
        // Port descriptors hold the declared direction in child_count, put there by
        // acc_module_ports. A port without a declaration keeps 0.
        return acc_desc_of(object) ? reinterpret_cast<hier_desc *>(acc_desc_of(object))->child_count : 0;
    case ACC_PORT_BIT: {
        // A bit has the direction of its port, so it is read from the port's descriptor.
        port_view *p = reinterpret_cast<port_bit_view *>(object)->port;
        return p ? reinterpret_cast<hier_desc *>(p->head.desc)->child_count : 0;
    }
    case ACC_TERMINAL: {
        int32_t full = acc_full_type_of(object);
        // Whatever is neither an input nor an inout terminal is told as an output.
        return full == ACC_INPUT_TERMINAL ? accInput : full == ACC_INOUT_TERMINAL ? accInout : accOutput;
    }
    case accSignal: {
        int mode = hier_port_mode(reinterpret_cast<hier_rec *>(object));
        // Only these three mode codes are passed on, unchanged. With any other the object is
        // refused as not being a port.
        if (mode == 402 || mode == 404 || mode == 406)
            return mode;
        acc_error("acc_fetch_direction", "%s", "object_handle is not a port");
        return 0;
    }
    default:
        acc_error("acc_fetch_direction", "%s", "invalid object_handle type");
        return 0;
    }
}

extern "C" PLI_INT32 acc_fetch_range(handle object, PLI_INT32 *msb, PLI_INT32 *lsb)
{
    acc_error_flag = 0;
    // Both results are zeroed before the checks, so a caller that ignores the return value reads 0
    // and 0 after a failure. The return value is 1 for failure and 0 for success.
    if (msb)
        *msb = 0;
    if (lsb)
        *lsb = 0;
    if (!object || !msb || !lsb) {
        acc_error_flag = 1;
        return 1;
    }
    int32_t k = acc_kind_of(object);
    // Real variables are refused here by kind. A parameter with a real type passes this test but
    // is stopped at the type test below, so it succeeds with the bounds left at 0 and 0.
    if (k == accRealVar || !(k == accNet || k == accRegister || k == accMemory || k == accParameter ||
                             k == accSpecparam || k == accIntegerVar || k == accTimeVar || k == accConstant ||
                             k == accPort)) {
        acc_error("acc_fetch_range", "%s", "vector_handle is not a net, register, or port.");
        return 1;
    }
    const type_desc *t = acc_value_type(object);
    if (t && t->kind != TD_REAL) {
        *msb = td_left(t);
        *lsb = td_right(t);
    }
    return 0;
}

extern "C" PLI_INT32 acc_fetch_size(handle object)
{
    acc_error_flag = 0;
    if (!object) {
        acc_error_flag = 1;
        return 0;
    }
    int32_t k = acc_kind_of(object);
    if (k == ACC_PORT_BIT || k == ACC_NET_BIT || k == ACC_REG_BIT)
        return 1;
    if (k == ACC_PART_SELECT) {
        int left = 0, right = 0;
        // The bounds come through the cross table from the part select's own range. The width is
        // the same in either direction: [7:4] and [4:7] both give 4.
        acc_cross.acc_select_index(object, &left, &right);
        return left > right ? left - right + 1 : right - left + 1;
    }
    if (k == accNet || k == accRegister || k == accMemory || k == accParameter || k == accSpecparam ||
        k == accIntegerVar || k == accRealVar || k == accTimeVar || k == accConstant || k == accPort) {
        const type_desc *t = acc_value_type(object);
        if (!t && k == accPort) {
            // A scalar port may carry no type of its own: its record's width.
            const vl_port_rec *r = static_cast<const vl_port_rec *>(reinterpret_cast<const port_view *>(object)->port);
            return r ? (PLI_INT32)r->width : 0;
        }
        if (!t)
            return 0;
        // A real has no bit range to measure, so its size is given as the 64 bits of a double.
        if (t->kind == TD_REAL)
            return 64;
        return td_width(t);
    }
    acc_error("acc_fetch_size", "%s", "object_handle is not a net, register, or port.");
    return 0;
}

extern "C" PLI_INT32 acc_fetch_paramtype(handle object)
{
    acc_error_flag = 0;
    if (!object) {
        acc_error_flag = 1;
        return 0;
    }
    int32_t k = acc_kind_of(object);
    if (k != accParameter && k != accSpecparam) {
        acc_error("acc_fetch_paramtype", "%s", "parameter_handle is not a parameter or specparam");
        return 0;
    }
    return acc_full_type_of(object);
}

// A parameter's value as 8-bit characters.
static const char *param_text(const void *object)
{
    // A parameter node holds its value where a scope would hold its first child. Without a type or
    // a value the text is empty. Either way it lies in the access routines' string buffer, so the
    // pointer lives as long as that buffer's contents, not as long as the parameter.
    const hier_rec *n = static_cast<const hier_rec *>(object);
    const type_desc *t = acc_value_type(object);
    if (!t || !n->first_child)
        return acc_string_buffer_add("");
    return acc_string_buffer_add(vl_reg_to_radix_string(static_cast<const vreg *>(n->first_child), t, 's', 1));
}

extern "C" double acc_fetch_paramval(handle object)
{
    acc_error_flag = 0;
    if (!object) {
        acc_error_flag = 1;
        return 0.0;
    }
    int32_t k = acc_kind_of(object);
    if (k != accParameter && k != accSpecparam) {
        acc_error("acc_fetch_paramval", "%s", "parameter_handle is not a parameter or specparam");
        return 0.0;
    }
    const hier_rec *n = reinterpret_cast<const hier_rec *>(object);
    // The full type decides how this pointer is read: as a double for a real parameter, as a vreg
    // for the rest. A parameter without a value gives 0.0.
    const void *v = n->first_child;
    if (!v)
        return 0.0;
    switch (acc_full_type_of(object)) {
    case ACC_REAL_PARAM:
        return *static_cast<const double *>(v);
    case ACC_STRING_PARAM:
        // The routine can only return a double, so a string comes back as its address converted to
        // one, and the caller converts it back to a pointer.
        return (double)(uintptr_t)param_text(object);
    default: {
        const vreg *r = static_cast<const vreg *>(v);
        // Bits marked in unk count as 0: val 6 with unk 2 gives 4.
        return (double)(r->val & ~r->unk);
    }
    }
}

extern "C" PLI_INT32 acc_fetch_precision(void)
{
    acc_error_flag = 0;
    // The kernel counts time units 15 above the power of ten that the access routines tell: a kept
    // value of 6 becomes -9, which is 1 ns.
    return vl_time_precision() - 15;
}

extern "C" void acc_fetch_timescale_info(handle object, p_timescale_info info)
{
    acc_error_flag = 0;
    if (!info) {
        acc_error_flag = 1;
        return;
    }
    if (object) {
        // A scope starts from itself and any other object from its parent; the enclosing instance
        // then supplies the timescale.
        hier_rec *m = hier_instance_region(reinterpret_cast<hier_rec *>(
            hier_is_scope(reinterpret_cast<hier_rec *>(object)) ? object : (handle)acc_parent_of(object)));
        // Both start at the simulator's precision, and each is replaced on its own only when the
        // module has a value of 0 or more for it. A module with unit 6 and precision 3 gives -9
        // and -12.
        int unit = vl_time_precision() - 15, precision = vl_time_precision() - 15;
        if (const vl_timescale *t = timescale_of(m)) {
            if (t->unit >= 0)
                unit = t->unit - 15;
            if (t->precision >= 0)
                precision = t->precision - 15;
        }
        info->unit = (PLI_INT16)unit;
        info->precision = (PLI_INT16)precision;
        return;
    }
    // Without an object the answer comes from the time format settings. Negative units mean none
    // were set, and the simulator's precision stands in. The format's precision is passed on as it
    // stands, without the shift by 15.
    int unit = time_format.units < 0 ? vl_time_precision() - 15 : time_format.units - 15;
    int precision = time_format.precision;
    info->unit = (PLI_INT16)unit;
    info->precision = (PLI_INT16)precision;
}

extern "C" PLI_INT32 acc_fetch_delay_mode(handle object)
{
    acc_error_flag = 0;
    if (!object) {
        acc_error_flag = 1;
        return 0;
    }
    if (acc_kind_of(object) != accModule) {
        acc_error("acc_fetch_delay_mode", "%s", "module_handle is not a module");
        return 0;
    }
    const vl_timescale *t = timescale_of(reinterpret_cast<hier_rec *>(object));
    // A module without a set timescale has no delay mode of its own and answers 0.
    return t ? t->delay_mode : 0;
}

// ---------------------------------------------------------------------------
// The command line and the arguments of a call.

extern "C" PLI_INT32 acc_fetch_argc(void)
{
    acc_error_flag = 0;
    return saved_argc;
}

extern "C" void **acc_fetch_argv(void)
{
    acc_error_flag = 0;
    // This is the kernel's saved array itself and not a copy, so a caller must not change it.
    return reinterpret_cast<void **>(saved_argv);
}

static PLI_BYTE8 *current_instance()
{
    // Falls back on the calling instance when none is current; the result is null when neither is
    // set.
    return reinterpret_cast<PLI_BYTE8 *>(systf_state.current ? systf_state.current : systf_state.calling);
}

static double itfarg(PLI_INT32 n, PLI_BYTE8 *inst)
{
    // The argument's own type picks the reader, and all results travel as a double: a string as
    // its address, a real as it is, anything else through the integer reader.
    int type = tf_itypep(n, inst);
    if (type == TF_STRING)
        return (double)(uintptr_t)tf_igetcstringp(n, inst);
    if (type == TF_READONLYREAL || type == TF_READWRITEREAL)
        return tf_igetrealp(n, inst);
    return (double)tf_igetp(n, inst);
}

extern "C" double acc_fetch_itfarg(PLI_INT32 n, handle tfinst)
{
    acc_error_flag = 0;
    if (!tfinst) {
        acc_error_flag = 1;
        return 0.0;
    }
    return itfarg(n, reinterpret_cast<PLI_BYTE8 *>(tfinst));
}

extern "C" double acc_fetch_tfarg(PLI_INT32 n)
{
    acc_error_flag = 0;
    return itfarg(n, current_instance());
}

extern "C" PLI_INT32 acc_fetch_itfarg_int(PLI_INT32 n, handle tfinst)
{
    acc_error_flag = 0;
    if (!tfinst) {
        acc_error_flag = 1;
        return 0;
    }
    // The integer and string forms do not look at the argument's type; they go straight to the one
    // reader.
    return tf_igetp(n, reinterpret_cast<PLI_BYTE8 *>(tfinst));
}

extern "C" PLI_INT32 acc_fetch_tfarg_int(PLI_INT32 n)
{
    acc_error_flag = 0;
    return tf_igetp(n, current_instance());
}

extern "C" PLI_BYTE8 *acc_fetch_itfarg_str(PLI_INT32 n, handle tfinst)
{
    acc_error_flag = 0;
    if (!tfinst) {
        acc_error_flag = 1;
        return nullptr;
    }
    return tf_igetcstringp(n, reinterpret_cast<PLI_BYTE8 *>(tfinst));
}

extern "C" PLI_BYTE8 *acc_fetch_tfarg_str(PLI_INT32 n)
{
    acc_error_flag = 0;
    return tf_igetcstringp(n, current_instance());
}

// ---------------------------------------------------------------------------
// Attributes: parameters and specparams named after the attribute (first
// with the object's name appended) in the object's module instance.

static hier_rec *find_param(hier_rec *module, const char *name)
{
    if (!module)
        return nullptr;
    // Compares the names of the direct children, and the first parameter that matches wins. The
    // indexed table is asked only when this walk finds nothing.
    for (hier_rec *c = hier_first_child(module); c; c = c->next_sibling)
        if (hier_node_kind(c) == accParameter && c->desc->name && strcmp(c->desc->name, name) == 0)
            return c;
    // Specparams are entered only in the module's indexed child table.
    if (module->child_array) {
        // The table can hold other kinds of object under the same name, so the kind is tested
        // before the node is taken for a parameter.
        hier_rec *c = hier_find_child(name, module);
        if (c && (hier_node_kind(c) == accParameter || hier_node_kind(c) == accSpecparam))
            return c;
    }
    return nullptr;
}

static hier_rec *attribute_param(const void *object, const char *attribute)
{
    hier_rec *module;
    if (object) {
        hier_rec *n = reinterpret_cast<hier_rec *>(const_cast<void *>(object));
        module = hier_instance_region(hier_is_scope(n) ? n : acc_parent_of(object));
        char both[2200];
        const char *name = acc_desc_of(object)->name;
        // The object's own parameter goes before the general one. For the attribute "DELAY$" and
        // an object u1, "DELAY$u1" is looked up first and "DELAY$" only if that fails. An object
        // without a name looks up the plain attribute both times.
        snprintf(both, sizeof both, "%s%s", attribute, name ? name : "");
        if (hier_rec *p = find_param(module, both))
            return p;
    } else {
        // Without an object the search is made in the module that holds the current system task
        // call.
        systf_instance_rec *inst = reinterpret_cast<systf_instance_rec *>(current_instance());
        module = inst ? hier_instance_region(inst->region) : nullptr;
    }
    return find_param(module, attribute);
}

// Only ATTR_STR changes what attribute_value does; the other two forms give the same result there.
enum { ATTR_DOUBLE, ATTR_INT, ATTR_STR };

static double attribute_value(const hier_rec *p, int form, const char **text)
{
    const void *v = p->first_child;
    *text = nullptr;
    // The text stays null for a real parameter and for a number not asked for as a string. Callers
    // use this to tell a string result from a numeric one.
    switch (hier_full_type(p)) {
    case ACC_REAL_PARAM:
        return v ? *static_cast<const double *>(v) : 0.0;
    case ACC_STRING_PARAM:
        *text = param_text(p);
        return (double)(uintptr_t)*text;
    default:
        if (form == ATTR_STR)
            *text = param_text(p);
        return v ? (double)static_cast<const vreg *>(v)->val : 0.0;
    }
}

extern "C" double acc_fetch_attribute(handle object, PLI_BYTE8 *attribute, ...)
{
    acc_error_flag = 0;
    va_list ap;
    va_start(ap, attribute);
    // The default is read before any check, because it is also the answer for a null attribute.
    // The caller must pass it each time and as a double: an int in its place, 0 for 0.0, would be
    // read with the wrong type.
    double deflt = va_arg(ap, double);
    va_end(ap);
    if (!attribute) {
        acc_error_flag = 1;
        return deflt;
    }
    hier_rec *p = attribute_param(object, attribute);
    // The configuration can ask for zero in place of the caller's default when no parameter is
    // found.
    if (!p)
        return acc_config.default_attr0 ? 0.0 : deflt;
    const char *text;
    return attribute_value(p, ATTR_DOUBLE, &text);
}

extern "C" PLI_INT32 acc_fetch_attribute_int(handle object, PLI_BYTE8 *attribute, ...)
{
    acc_error_flag = 0;
    va_list ap;
    va_start(ap, attribute);
    PLI_INT32 deflt = va_arg(ap, PLI_INT32);
    va_end(ap);
    if (!attribute) {
        acc_error_flag = 1;
        return deflt;
    }
    hier_rec *p = attribute_param(object, attribute);
    if (!p)
        return acc_config.default_attr0 ? 0 : deflt;
    const char *text;
    double v = attribute_value(p, ATTR_INT, &text);
    if (text)
        return (PLI_INT32)(uintptr_t)text;
    // A real outside the int range cannot be converted with a defined result, so it gives 0, as
    // infinities and NaN do. Others lose their fraction: 2.9 gives 2, and 3e9 gives 0.
    if (hier_full_type(p) == ACC_REAL_PARAM)
        return std::isfinite(v) && std::fabs(v) < 2147483648.0 ? (PLI_INT32)v : 0;
    // Going through uint32_t keeps the bit pattern of values above the int range: 4294967295.0
    // gives -1.
    return (PLI_INT32)(uint32_t)v;
}

extern "C" PLI_BYTE8 *acc_fetch_attribute_str(handle object, PLI_BYTE8 *attribute, ...)
{
    acc_error_flag = 0;
    va_list ap;
    va_start(ap, attribute);
    PLI_BYTE8 *deflt = va_arg(ap, PLI_BYTE8 *);
    va_end(ap);
    if (!attribute) {
        acc_error_flag = 1;
        return deflt;
    }
    hier_rec *p = attribute_param(object, attribute);
    if (!p)
        return acc_config.default_attr0 ? nullptr : deflt;
    // A real parameter has no text form here, so the caller's default is returned although the
    // parameter was found.
    if (hier_full_type(p) == ACC_REAL_PARAM)
        return deflt;
    const char *text;
    // Only the text is wanted; for ATTR_STR it is filled in for numeric parameters as well as
    // strings.
    attribute_value(p, ATTR_STR, &text);
    return const_cast<char *>(text);
}

extern "C" PLI_INT32 acc_fetch_edge(handle object)
{
    acc_error_flag = 0;
    if (!object) {
        acc_error_flag = 1;
        return 0;
    }
    // The cross table leads to acc_edge_of: 0 is a good answer meaning no edge, and only a
    // negative one means the handle is of the wrong kind.
    int32_t edge = acc_cross.acc_fetch_edge_of(object);
    if (edge < 0) {
        acc_error("acc_fetch_edge", "%s", "pathio_handle is not a module path input or output");
        return 0;
    }
    return edge;
}

// The compiled path descriptors carry no polarity (+=> and -=> are not
// kept), so every module path tells accUnknown.
extern "C" PLI_INT32 acc_fetch_polarity(handle path)
{
    acc_error_flag = 0;
    if (!path) {
        acc_error_flag = 1;
        return 0;
    }
    switch (acc_kind_of(path)) {
    case ACC_PATH:
        return accUnknown;
    case ACC_DATA_PATH:
        return 0;
    default:
        acc_error("acc_fetch_polarity", "%s", "path_handle is not a module path or data path");
        return 0;
    }
}

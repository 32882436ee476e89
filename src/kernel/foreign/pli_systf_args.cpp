// The argument and call services the built-in system tasks ask for
// (systf_args), on the instance records of the task layer.
#include <cstdio>
#include <cstring>

#include "kernel/commands/fe_link.h"
#include "kernel/core/assert_msg.h"
#include "kernel/foreign/pli_systf.h"
#include "kernel/load/elab/elab_driver.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/srcmap/du_rec.h"
#include "kernel/load/srcmap/srcmap.h"
#include "kernel/verilog/systf_args.h"
#include "kernel/verilog/vl_delay.h"
#include "kernel/verilog/vl_var.h"
#include "shared/base/messages.h"
#include "shared/text/time_values.h"
#include "shared/vreg/vreg.h"
#include "shared/vreg/vreg_text.h"

// Serves the built-in system tasks by filling the function table systf_args with routines that all
// work on the instance in systf_state.current or on one passed to them. Reads of an argument first
// bring its copy up to date and then convert it to text, integer, real or strength. Writes wrap
// the value in a type descriptor and pass through one routine that picks the assignment by the
// argument's node type. Without a current instance the queries answer with neutral values such as
// 0 or an empty string, so the layer must set systf_state.current before a task runs.
static systf_instance_rec *cur() { return systf_state.current; }

// Argument n of the current instance, or null outside 0 .. count (compared
// as unsigned, so a negative number is outside too).
static systf_arg_rec *arg_of(int n)
{
    systf_instance_rec *i = cur();
    // The upper bound is inclusive because args holds arg_count + 1 records. With two arguments,
    // 0, 1 and 2 are accepted and 3 is refused.
    if (!i || (unsigned)n > (unsigned)i->arg_count)
        return nullptr;
    return &i->args[n];
}

// The argument read for its current value: refreshed unless the instance
// is in value-change mode, where its copy is kept current.
static systf_arg_rec *read_arg(int n)
{
    systf_arg_rec *a = arg_of(n);
    if (a && n > 0 && a->tracked && !cur()->asynch_on) {
        // The refresh sets the change mark, which belongs to the argument being compared for a
        // value change. It is put back so that a task merely reading an argument doesn't disturb
        // that comparison.
        int kept = systf_state.change_mark;
        systf_arg_refresh(cur(), n);
        systf_state.change_mark = kept;
    }
    return a;
}

static const vreg *value_of(const systf_arg_rec *a) { return static_cast<const vreg *>(a->value); }

// Both this test and the select tests below rely on the numeric order of the TF_ constants, so
// renumbering or inserting a constant changes which arguments count as vectors.
static int is_vector_type(int t) { return t >= TF_READONLY && t <= TF_RWMEMSELECT; }
static int is_real_type(int t) { return t == TF_READONLYREAL || t == TF_READWRITEREAL; }

static void *a_current_instance() { return cur(); }
static int a_arg_count() { return cur() ? cur()->arg_count : 0; }

static int a_arg_type(int n)
{
    systf_arg_rec *a = arg_of(n);
    if (!a)
        return TF_NULLPARAM;
    int t = a->tf_type;
    // Select types are folded into TF_READWRITE here, so a task sees one writable vector type. The
    // record keeps the exact type, which the put routines still need.
    return t >= TF_RWBITSELECT && t <= TF_RWMEMSELECT ? (int)TF_READWRITE : t;
}

static int a_arg_node_type(int n)
{
    systf_arg_rec *a = arg_of(n);
    return a ? (int)a->node_type : (int)TF_NULL_NODE;
}

// The unit depends on the type: characters for a string, bits for a vector. Null parameters and
// arguments without a type give 0.
static int a_arg_width(int n)
{
    systf_arg_rec *a = arg_of(n);
    if (!a)
        return 0;
    if (a->tf_type == TF_STRING)
        return a->object ? (int)strlen(static_cast<const char *>(a->object)) : 0;
    if (is_vector_type(a->tf_type) && a->type)
        return td_width(a->type);
    return 0;
}

// A one-bit value of a scalar net's byte.
static type_desc *one_bit_type()
{
    static type_desc t;
    // A static descriptor starts zeroed, so a size of 0 means it is not filled in yet. The same
    // first-use test guards the other static descriptors here.
    if (!t.size) {
        t.kind = TD_REG;
        t.size = 8;
        td_set_width(&t, 1);
    }
    return &t;
}

static type_desc *word_type()
{
    static type_desc t;
    if (!t.size) {
        t.kind = TD_REG;
        t.size = 8;
        t.left.w.lo = 31;
        td_set_width(&t, 32);
        td_set_vector_flag(&t, 1);
    }
    return &t;
}

static const char *a_arg_text(int n, int letter, int flag)
{
    systf_arg_rec *a = read_arg(n);
    if (!a)
        return "";
    if (a->tf_type == TF_STRING)
        return a->object ? static_cast<const char *>(a->object) : "";
    if (!a->type || !a->value)
        return "";
    const char *s;
    // The scalar net is tested first and formatted as one bit in place of its declared type.
    if (a->node_type == TF_NETSCALAR_NODE) {
        s = vl_reg_to_radix_string(value_of(a), one_bit_type(), letter, flag);
    } else if (is_real_type(a->tf_type) || a->type->kind == TD_REAL) {
        vreg v[1];
        // Radix text needs a bit pattern, so a real is first converted to a 32-bit integer and
        // then printed as a 32-bit word. The fraction can't appear in the result.
        vl_reg_from_real(v, 32, *static_cast<const double *>(a->value));
        s = vl_reg_to_radix_string(v, word_type(), letter, flag);
    } else {
        s = vl_reg_to_radix_string(value_of(a), a->type, letter, flag);
    }
    return s ? s : "";
}

// Reads a vector's bits as characters by formatting it with the letter 'a'. A string argument is
// returned directly, without a copy, and a real gives an empty string.
static const char *a_arg_cstring(int n)
{
    systf_arg_rec *a = read_arg(n);
    if (!a || a->tf_type == TF_NULLPARAM)
        return "";
    if (a->tf_type == TF_STRING)
        return a->object ? static_cast<const char *>(a->object) : "";
    if (!a->type || !a->value || a->type->kind == TD_REAL)
        return "";
    const type_desc *t = a->node_type == TF_NETSCALAR_NODE ? one_bit_type() : a->type;
    const char *s = vl_reg_to_radix_string(value_of(a), t, 'a', 1);
    return s ? s : "";
}

static int32_t a_arg_int(int n)
{
    systf_arg_rec *a = read_arg(n);
    if (!a || a->tf_type == TF_NULLPARAM)
        return 0;
    if (a->tf_type == TF_STRING)
        return (int32_t)(intptr_t)a->object;
    if (!a->type || !a->value)
        return 0;
    // The low two bits of the byte hold the value code, and only code 1 counts as one. Codes 2 and
    // 3, which have the unknown bit set, read as 0.
    if (a->node_type == TF_NETSCALAR_NODE)
        return (a->scalar & 3) == 1;
    if (a->type->kind == TD_REAL)
        return (int32_t)*static_cast<const double *>(a->value);
    const vreg *v = value_of(a);
    // Unknown bits read as 0: val 6 with unk 2 gives 4. Only the first word is used, so a wider
    // value is reduced to its low 32 bits.
    return (int32_t)(v->val & ~v->unk);
}

static double a_arg_real(int n)
{
    systf_arg_rec *a = read_arg(n);
    if (!a || a->tf_type == TF_NULLPARAM || a->tf_type == TF_STRING || !a->type || !a->value)
        return 0.0;
    if (a->node_type == TF_NETSCALAR_NODE)
        return (a->scalar & 3) == 1 ? 1.0 : 0.0;
    if (a->type->kind == TD_REAL)
        return *static_cast<const double *>(a->value);
    const vreg *v = value_of(a);
    if (td_width(a->type) <= 32)
        return (double)(uint32_t)(v->val & ~v->unk);
    // Joins the two lowest words into a 64-bit value with unknown bits cleared; anything above bit
    // 63 is left out. Signedness matters only for how the top bit is converted, hence the two
    // conversions below.
    tvrTime64T t = {v[0].val & ~v[0].unk, 0};
    t.hi = (int32_t)(v[1].val & ~v[1].unk);
    if (vl_kind_is_signed(a->type))
        return int64_to_real(t);
    return uint64_to_real(t);
}

// Consumes the change flags: all of them move to saved_pvc and are cleared, including those
// outside the mask. With pvc 3 and mask 1 it returns 1, and a second call returns 0 until a new
// change is flagged.
static int a_arg_take_pvc(int n, int mask)
{
    systf_arg_rec *a = arg_of(n);
    if (!a)
        return 0;
    int r = a->pvc & mask;
    a->saved_pvc = a->pvc;
    a->pvc = 0;
    return r;
}

// Turns a strength level 0 to 7 into a mask with that one bit set, so level 6 becomes 64.
static int level_set(int level) { return 1 << (level & 7); }

// Returns 1 only for a scalar net, which carries strengths. The outputs are set in every case; a
// missing argument or value gives code 3 and empty strength masks.
static int a_arg_strength(int n, int *value, int *s0, int *s1)
{
    systf_arg_rec *a = read_arg(n);
    *s0 = *s1 = 0;
    if (!a || !a->value) {
        *value = 3;
        return 0;
    }
    if (a->node_type == TF_NETSCALAR_NODE) {
        // The byte packs the value in bits 0-1, the strength for 1 in bits 2-4 and the strength
        // for 0 in bits 5-7. For example 0xD9 gives value 1 and level 6 on both sides, so both
        // masks are 64. A zero byte leaves the masks at 0.
        uint8_t b = a->scalar;
        *value = b & 3;
        if (b) {
            *s1 = level_set((b >> 2) & 7);
            *s0 = level_set((b >> 5) & 7);
        }
        return 1;
    }
    // Other values report bit 0 alone, coded as twice the unknown bit plus the value bit, which
    // matches the low two bits of a scalar net's byte.
    const vreg *v = value_of(a);
    *value = (int)(((v->unk & 1u) << 1) | (v->val & 1u));
    return 0;
}

// Describes a whole memory argument without copying it. The storage pointer is the object's own,
// so the task works on the live words. When it returns 0, info is left untouched.
static int a_arg_memory(int n, systf_memory_info *info)
{
    systf_arg_rec *a = arg_of(n);
    if (!a || a->node_type != TF_MEMORY_NODE || !a->object)
        return 0;
    vl_var_object *o = static_cast<vl_var_object *>(a->object);
    const type_desc *mt = o->type;
    if (!mt)
        return 0;
    const type_desc *wt = td_element(mt);
    info->storage = o->storage;
    info->word_type = wt;
    info->word_width = wt ? td_width(wt) : 0;
    // The bounds are passed as left and right, not as low and high, so first can be the larger
    // one.
    info->first = td_left(mt);
    info->second = td_right(mt);
    return 1;
}

// Writes through the argument's object by its node type.
static void arg_write(systf_arg_rec *a, const vreg *value, const type_desc *type)
{
    if (!a->object)
        return;
    // Node types not listed here, nets among them, fall to the default and the write is dropped
    // without a message.
    switch (a->node_type) {
    case TF_REG_NODE:
    case TF_INTEGER_NODE:
    case TF_TIME_NODE:
        // An index takes precedence over a slice; with neither, the whole object is assigned.
        if (a->select_index)
            vl_obj_index_asgn(a->object, static_cast<const vreg *>(a->select_index), value, type);
        else if (a->select_type)
            vl_obj_slice_asgn(a->object, a->select_type, value, type);
        else
            vl_obj_asgn(a->object, value, type);
        break;
    case TF_REAL_NODE:
        vl_obj_asgn(a->object, value, type);
        break;
    case TF_MEMORY_NODE:
        // A memory is written only through an element select, which needs both the index and the
        // element's type. A whole memory as the argument is left unchanged.
        if (a->select_index && a->select_type)
            vl_obj_index_asgn(a->object, static_cast<const vreg *>(a->select_index), value, type);
        break;
    default:
        break;
    }
}

// Element 0, the function result, is writable whatever its type says. Other arguments must have a
// read-write or select type; the put routines ignore a write to anything else.
static int writable(const systf_arg_rec *a, int n)
{
    int t = a->tf_type;
    return n == 0 || t == TF_READWRITE || t == TF_READWRITEREAL || (t >= TF_RWBITSELECT && t <= TF_RWMEMSELECT);
}

static void a_put_int(int n, int32_t value)
{
    systf_arg_rec *a = arg_of(n);
    if (!a || !writable(a, n))
        return;
    // The value read is discarded. The refresh is wanted because arg_write uses the record's
    // select, whose index expression may have changed since the argument was last evaluated.
    if (n > 0 && a->tf_type >= TF_RWBITSELECT)
        read_arg(n);
    vreg v = {(uint32_t)value, 0};
    static type_desc u32;
    if (!u32.size) {
        u32 = *word_type();
    }
    arg_write(a, &v, &u32);
}

static void a_put_long(int n, int64_t value)
{
    systf_arg_rec *a = arg_of(n);
    if (!a || !writable(a, n))
        return;
    // The low word comes first and no bit is unknown: 0x100000002 becomes the words 2 and 1.
    vreg v[2] = {{(uint32_t)value, 0}, {(uint32_t)((uint64_t)value >> 32), 0}};
    static type_desc t64;
    if (!t64.size) {
        t64.kind = TD_REG;
        t64.size = 16;
        t64.left.w.lo = 63;
        td_set_width(&t64, 64);
        td_set_vector_flag(&t64, 1);
    }
    arg_write(a, v, &t64);
}

static void a_put_real(int n, double value)
{
    systf_arg_rec *a = arg_of(n);
    if (!a || !writable(a, n))
        return;
    static type_desc real;
    if (!real.size) {
        real.kind = TD_REAL;
        real.size = 8;
    }
    // The double travels through the vreg pointer unchanged; the TD_REAL descriptor tells the
    // assignment to read those 8 bytes as a real.
    arg_write(a, reinterpret_cast<const vreg *>(&value), &real);
}

// The value must hold enough vreg words for the given width. A return of 1 means the argument
// passed the checks and the value was handed to arg_write.
static int a_put_value(int n, const vreg *value, int width)
{
    systf_arg_rec *a = arg_of(n);
    if (!a || !writable(a, n) || !a->object || width < 1)
        return 0;
    if (n > 0 && a->tf_type >= TF_RWBITSELECT)
        read_arg(n);
    // The descriptor is built anew on each call since the width varies. Width 40, for instance,
    // gives the range 39:0, and the vector flag stays off for a single bit.
    type_desc t{};
    t.kind = TD_REG;
    t.size = (int32_t)vreg_byte_size(width);
    t.left.w.lo = width - 1;
    td_set_width(&t, width);
    td_set_vector_flag(&t, width > 1);
    arg_write(a, value, &t);
    return 1;
}

// Answers only while a target is recorded in the layer's state. Otherwise it returns 0 and leaves
// kind and width unset, so the caller must test the result first.
static int a_result_target(int *kind, int *width)
{
    const type_desc *t = systf_state.result_target;
    if (!t)
        return 0;
    *kind = t->kind;
    *width = td_width(t);
    return 1;
}

// The "i" form being served and the instance it made current: a refusal by
// its plain routine carries the "i" form's name, the routine the user called.
const char *pli_tf_serving_name;
systf_instance_rec *pli_tf_serving_instance;

const char *pli_tf_caller_name(const char *routine)
{
    // The names are compared after "tf_" and "tf_i": while tf_ipropagatep is served, a refusal by
    // tf_propagatep is reported under the former name. The instance test keeps a call running on
    // another instance from borrowing that name.
    if (pli_tf_serving_name && systf_state.current == pli_tf_serving_instance && strncmp(routine, "tf_", 3) == 0 &&
        strcmp(routine + 3, pli_tf_serving_name + 4) == 0)
        return pli_tf_serving_name;
    return routine;
}

static void a_propagate(int n)
{
    systf_arg_rec *a = arg_of(n);
    if (!a) {
        rt_report(SEV_ERROR, "PLI function '%s': invalid value for argument '%s'", pli_tf_caller_name("tf_propagatep"),
                  "nparam");
        return;
    }
    // Stores the argument's present value through its object. The record is fetched without a
    // refresh, since re-reading the object would overwrite the value the task wants to store.
    // Strings and null parameters have no type and are passed over.
    if (a->type && a->value)
        arg_write(a, value_of(a), a->type);
}

static const char *a_call_file()
{
    systf_instance_rec *i = cur();
    if (!i)
        return "";
    // The file index in the descriptor has meaning only within the design unit of the call's
    // region, so the name is looked up through that unit.
    du_rec *u = i->region ? hier_du_of(i->region) : nullptr;
    const char *name = u ? du_source_file_name(u, i->desc->file_index) : nullptr;
    return name ? name : "";
}

static int a_call_line() { return cur() ? (int)cur()->desc->line : 0; }
static const char *a_task_name() { return cur() ? cur()->desc->name : ""; }

// A Verilog path: names joined by "." from the top module down.
static const char *verilog_path(hier_rec *node)
{
    const char *p = hier_full_path(node, ".", 1);
    // Leading separators are dropped, so ".top.u1" becomes "top.u1".
    while (*p == '.')
        p++;
    return p;
}

static const char *a_scope_name() { return cur() && cur()->region ? verilog_path(cur()->region) : ""; }

// Time scales are stored as a power of ten offset by 15: index 6 means -9, a nanosecond. A
// negative index means no scale was given.
static int exponent_or_none(int index) { return index < 0 ? SYSTF_TIMESCALE_NOT_SET : index - 15; }

static const vl_timescale *timescale_of(hier_rec *region)
{
    du_rec *u = region ? hier_du_of(region) : nullptr;
    if (!u)
        return nullptr;
    // The cast reads one structure as the other, and the assertion stops the build if their sizes
    // drift apart.
    static_assert(sizeof(u->timescale) == sizeof(vl_timescale));
    const vl_timescale *t = reinterpret_cast<const vl_timescale *>(&u->timescale);
    return t->set ? t : nullptr;
}

// Gives the path and time scale of the call's own module for n of 0, or of the module passed as
// argument n. The outputs are preset, so a module without a time scale still returns 1 with its
// name, and both scales stay at SYSTF_TIMESCALE_NOT_SET.
static int a_module_timescale(int n, const char **name, int *unit, int *precision)
{
    *name = "";
    *unit = *precision = SYSTF_TIMESCALE_NOT_SET;
    hier_rec *m = nullptr;
    if (n == 0) {
        // The call's own module: its region when that is the instance
        // (hier_instance_region of an instance gives the one above it).
        hier_rec *r = cur() ? cur()->region : nullptr;
        m = !r || hier_is_instance_region(r) ? r : hier_instance_region(r);
    } else {
        systf_arg_rec *a = arg_of(n);
        // A string argument keeps its characters in object, so it must be ruled out before the
        // pointer is taken as a hierarchy node.
        if (!a || !a->object || a->tf_type == TF_STRING)
            return 0;
        hier_rec *node = static_cast<hier_rec *>(a->object);
        int32_t k = hier_node_kind(node);
        // Only module nodes are accepted; other scopes given as the argument return 0.
        if (k != accModule && k != accTopModule && k != accModuleInstance)
            return 0;
        m = node;
    }
    if (!m)
        return 0;
    *name = verilog_path(m);
    if (const vl_timescale *t = timescale_of(m)) {
        *unit = exponent_or_none(t->unit);
        *precision = exponent_or_none(t->precision);
    }
    return 1;
}

// Without a unit of its own, the call's region falls back to the kernel's Verilog time precision,
// so the result is a usable exponent in either case.
static int a_time_unit()
{
    const vl_timescale *t = cur() ? timescale_of(cur()->region) : nullptr;
    if (t && t->unit >= 0)
        return t->unit - 15;
    return vl_time_precision() - 15;
}

static int a_sim_precision() { return time_resolution - 15; }

static void a_rosynchronize(void *inst) { systf_rosynchronize(static_cast<systf_instance_rec *>(inst)); }
static void a_asynch_on(void *inst) { systf_asynch_on(static_cast<systf_instance_rec *>(inst)); }
static void a_asynch_off(void *inst) { systf_asynch_off(static_cast<systf_instance_rec *>(inst)); }

static void instance_refused(const char *routine)
{
    rt_report(SEV_ERROR, "PLI function '%s': argument '%s' is NULL", routine, "instance_p");
}

// Works on the instance passed in, which need not be the current one. The word is stored as given
// and stays with the instance between calls.
static void a_set_workarea(void *inst, intptr_t word)
{
    if (!inst) {
        instance_refused("tf_isetworkarea");
        return;
    }
    static_cast<systf_instance_rec *>(inst)->workarea = word;
}

static intptr_t a_get_workarea(void *inst)
{
    if (!inst) {
        instance_refused("tf_igetworkarea");
        return 0;
    }
    return static_cast<systf_instance_rec *>(inst)->workarea;
}

// The text with the call's location, when there is a current instance.
static void with_location(char *buf, size_t size, const char *text)
{
    if (cur())
        snprintf(buf, size, "%s    : %s(%d)", text, a_call_file(), a_call_line());
    else
        snprintf(buf, size, "%s", text);
}

static void report_error(const char *text)
{
    // While the design is being elaborated, errors go through the elaboration's own reporting. The
    // text is passed as an argument to "%s" so that a percent sign in it is not taken as a format
    // directive.
    if (elaborating)
        vl_elab_error("%s", text);
    else
        rt_report(SEV_ERROR, "%s", text);
}

static void a_message(int level, const char *facility, const char *code, const char *text)
{
    // The static buffer is shared by all calls of this routine, so the next message overwrites it.
    // Longer text is cut to fit.
    static char buf[20000];
    with_location(buf, sizeof buf, text);
    // Facility and code are joined by a dash only when both are present: "ABC" and "12" append
    // "[ABC-12]", while "ABC" alone appends "[ABC]".
    if ((facility && *facility) || (code && *code)) {
        size_t len = strlen(buf);
        snprintf(buf + len, sizeof buf - len, "      [%s%s%s]", facility ? facility : "",
                 facility && *facility && code && *code ? "-" : "", code ? code : "");
    }
    // A level other than note or warning is reported as an error.
    if (level == TF_MSG_NOTE)
        rt_report(SEV_NOTE, "%s", buf);
    else if (level == TF_MSG_WARNING)
        rt_report(SEV_WARNING, "%s", buf);
    else
        report_error(buf);
}

static void a_warning(const char *text)
{
    static char buf[20000];
    with_location(buf, sizeof buf, text);
    rt_report(SEV_WARNING, "%s", buf);
}

// The elaboration messages name the region of the call.
static int a_elab_error(const char *text)
{
    // The message routine takes the region from this global, so it is switched to the call's
    // region and put back afterwards; otherwise later messages would name the wrong place.
    hier_rec *kept = current_region;
    if (cur() && cur()->region)
        current_region = cur()->region;
    vl_elab_error("%s", text);
    current_region = kept;
    return 0;
}

static int a_elab_warning(const char *text)
{
    hier_rec *kept = current_region;
    if (cur() && cur()->region)
        current_region = cur()->region;
    vl_elab_warning("%s", text);
    current_region = kept;
    return 0;
}

// Must run before a built-in task uses these entries of systf_args. Stopping and confirming a
// finish need no instance, so those two entries point straight at kernel routines.
void pli_systf_args_bind(void)
{
    systf_args.current_instance = a_current_instance;
    systf_args.arg_count = a_arg_count;
    systf_args.arg_type = a_arg_type;
    systf_args.arg_node_type = a_arg_node_type;
    systf_args.arg_width = a_arg_width;
    systf_args.arg_text = a_arg_text;
    systf_args.arg_cstring = a_arg_cstring;
    systf_args.arg_int = a_arg_int;
    systf_args.arg_real = a_arg_real;
    systf_args.arg_take_pvc = a_arg_take_pvc;
    systf_args.arg_strength = a_arg_strength;
    systf_args.arg_memory = a_arg_memory;
    systf_args.put_int = a_put_int;
    systf_args.put_long = a_put_long;
    systf_args.put_real = a_put_real;
    systf_args.propagate = a_propagate;
    systf_args.call_file = a_call_file;
    systf_args.call_line = a_call_line;
    systf_args.task_name = a_task_name;
    systf_args.scope_name = a_scope_name;
    systf_args.module_timescale = a_module_timescale;
    systf_args.time_unit = a_time_unit;
    systf_args.sim_precision = a_sim_precision;
    systf_args.rosynchronize = a_rosynchronize;
    systf_args.asynch_on = a_asynch_on;
    systf_args.asynch_off = a_asynch_off;
    systf_args.set_workarea = a_set_workarea;
    systf_args.get_workarea = a_get_workarea;
    systf_args.message = a_message;
    systf_args.warning = a_warning;
    systf_args.elab_error = a_elab_error;
    systf_args.elab_warning = a_elab_warning;
    systf_args.dostop = request_stop;
    systf_args.confirm_finish = gui_confirm_verilog_finish;
    systf_args.put_value = a_put_value;
    systf_args.result_target = a_result_target;
}

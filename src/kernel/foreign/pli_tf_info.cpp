// tf_exprinfo and tf_nodeinfo: the records that describe an argument's
// expression and its object, filled from the argument records of the
// current call.
#include "kernel/foreign/pli_tf_untraced.h"
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "kernel/foreign/acc_handles.h"
#include "kernel/foreign/acc_names.h"
#include "kernel/foreign/acc_object.h"
#include "kernel/foreign/pli_systf.h"
#include "kernel/foreign/pli_tf.h"
#include "kernel/verilog/systf_args.h"
#include "kernel/verilog/vl_net_object.h"
#include "kernel/verilog/vl_var.h"
#include "shared/text/time_values.h"
#include "shared/vreg/vreg.h"
#include "kernel/foreign/include/veriuser.h"

static_assert(sizeof(s_vecval) == sizeof(vreg), "a vector value is read in place as pairs");
static_assert(sizeof(s_tfexprinfo) == 40 && sizeof(s_tfnodeinfo) == 48, "the records of the 32-bit interface");

// The argument n of the current call (1 .. count), or null.
static systf_arg_rec *arg_of(int n)
{
    // Numbers start at 1, so n = 0 gives null. The helpers below index the arguments without a
    // check and rely on their callers having come through here.
    systf_instance_rec *i = systf_state.current;
    if (!i || n < 1 || n > i->arg_count)
        return nullptr;
    return &i->args[n];
}

// Refreshes the argument's copy unless value-change mode keeps it current.
static void read_arg(int n)
{
    // Needs a current instance and a valid n. An argument that is not tracked is not refreshed at
    // all.
    systf_instance_rec *i = systf_state.current;
    if (i->args[n].tracked && !i->asynch_on) {
        // The mark is put back so that merely reading a value does not disturb it.
        int kept = systf_state.change_mark;
        systf_arg_refresh(i, n);
        systf_state.change_mark = kept;
    }
}

// Integers are signed whatever their descriptor says.
static int signed_kind(const type_desc *t, int node_type)
{
    // A null descriptor is allowed; then the node type alone decides.
    return node_type == TF_INTEGER_NODE || (t && (vl_kind_is_signed(t) || t->kind == TD_INTEGER));
}

// Relies on these type codes being consecutive. The real types are tested separately in fill_expr.
static int is_vector_type(int t) { return t >= TF_READONLY && t <= TF_RWMEMSELECT; }

// Reads argument n into the record (every field not set here is left).
static void fill_expr(int n, p_tfexprinfo p)
{
    // Runs on a cleared record from tf_exprinfo and on an already filled one from tf_evaluatep.
    // For vectors the record points at the argument's own copy, so refreshing that copy is enough
    // to renew the value; a real is stored in the record itself and has to be written again.
    systf_arg_rec *a = &systf_state.current->args[n];
    read_arg(n);
    if (a->tf_type == TF_STRING) {
        p->expr_string = static_cast<PLI_BYTE8 *>(a->object);
    } else if (is_vector_type(a->tf_type)) {
        // A scalar net's copy is already the one-group vector of its byte.
        p->expr_value_p = static_cast<p_vecval>(a->value);
        if (a->type) {
            // A real has no vector groups and gets width 0. Otherwise the groups are counted in 32
            // bits: width 32 gives 1, width 33 gives 2.
            int width = a->type->kind == TD_REAL ? 0 : td_width(a->type);
            p->expr_vec_size = width;
            p->expr_ngroups = width > 0 ? (width - 1) / 32 + 1 : 0;
            p->expr_sign = signed_kind(a->type, a->node_type);
        }
    } else if (a->tf_type == TF_READONLYREAL || a->tf_type == TF_READWRITEREAL) {
        p->real_value = systf_args.arg_real(n);
        p->expr_sign = 1;
    }
}

// Reads the declaration pointer from the start of the object, for nets as well as variables, so it
// must stay the first member of both. The object must not be null; a null declaration gives kind
// 0.
static uint32_t object_kind(const void *object)
{
    const vl_var_decl *d = *static_cast<vl_var_decl *const *>(object);
    return d ? d->type_word & 0xFFFF : 0;
}

static void set_sizes(p_tfnodeinfo p, const type_desc *t)
{
    // Without a descriptor the sizes stay at the zeros tf_nodeinfo wrote.
    if (!t)
        return;
    int width = td_width(t);
    p->node_vec_size = width;
    p->node_ngroups = width > 0 ? (width - 1) / 32 + 1 : 0;
    // Uses p->node_type, which fill_node must have set before calling here.
    p->node_sign = signed_kind(t, p->node_type);
    // The bounds are kept as declared, so [0:7] gives 0 and 7, not 7 and 0.
    p->node_ms_index = td_left(t);
    p->node_ls_index = td_right(t);
}

// One bit at the level of each strength of a scalar net's value byte.
static int level_bit(int level) { return 1 << (level & 7); }

static void fill_node(int n, p_tfnodeinfo p)
{
    systf_arg_rec *a = &systf_state.current->args[n];
    p->node_type = a->node_type;
    if (a->object && a->tf_type != TF_STRING && object_kind(a->object) != 600) {
        // One buffer serves all calls: node_symbol is valid only until the next tf_nodeinfo that
        // names an object, and a caller who needs it longer must copy it.
        static char name[1024];
        acc_object_name(a->object, name, sizeof name, 0);
        // An object the hierarchy does not know is named by its declaration
        // (nets and variables keep the name at different places).
        if (!name[0]) {
            const char *declared = nullptr;
            if (a->node_type == TF_NETVECTOR_NODE || a->node_type == TF_NETSCALAR_NODE) {
                const vl_net_decl *d = static_cast<const vl_net_object *>(a->object)->decl;
                declared = d ? d->name : nullptr;
            } else {
                const vl_var_decl *d = static_cast<const vl_var_object *>(a->object)->decl;
                declared = d ? d->name : nullptr;
            }
            // With no declared name the symbol is an empty string, not null.
            snprintf(name, sizeof name, "%s", declared ? declared : "");
        }
        p->node_symbol = name;
        p->node_handle = static_cast<PLI_INT32 *>(a->object);
    }
    switch (a->node_type) {
    case TF_REG_NODE:
    case TF_INTEGER_NODE:
    case TF_TIME_NODE: {
        const vl_var_object *o = static_cast<const vl_var_object *>(a->object);
        // Points straight at the variable's storage, not at the argument's copy, so no refresh is
        // needed and later changes show through the pointer.
        p->node_value.vecval_p = reinterpret_cast<p_vecval>(o ? o->storage : nullptr);
        set_sizes(p, a->type ? a->type : o ? o->type : nullptr);
        break;
    }
    case TF_NETVECTOR_NODE:
        // Nets are given through the argument's copy, which therefore has to be refreshed first.
        read_arg(n);
        p->node_value.vecval_p = static_cast<p_vecval>(a->value);
        set_sizes(p, a->type);
        break;
    case TF_NETSCALAR_NODE: {
        read_arg(n);
        p->node_vec_size = 1;
        p->node_ngroups = 1;
        // The copy holds the one-group vector and, after it, room for the
        // strength pair.
        p_strengthval s = reinterpret_cast<p_strengthval>(static_cast<vreg *>(a->value) + 1);
        uint8_t b = a->scalar;
        // Bits 5 to 7 of the byte hold the level for strength0, bits 2 to 4 that for strength1.
        // For 0xD9 both levels are 6 and both fields become 64. A zero byte needs its own case,
        // because level 0 would otherwise set bit 0.
        s->strength0 = b ? level_bit(b >> 5) : 0;
        s->strength1 = b ? level_bit(b >> 2) : 0;
        p->node_value.strengthval_p = s;
        // A bit of a vectored net is described by its own net-bit handle.
        if (a->select_index) {
            void *bit = acc_tfarg_handle(n, systf_state.current, 0);
            if (bit && acc_kind_of(bit) == ACC_NET_BIT)
                p->node_handle = static_cast<PLI_INT32 *>(bit);
        }
        break;
    }
    case TF_MEMORY_NODE: {
        systf_memory_info m;
        // On failure the record keeps its type, name and handle, with all sizes zero.
        if (!systf_args.arg_memory(n, &m))
            break;
        // The bounds may be declared in either order: [0:255] and [255:0] both give 256 words,
        // while the two element fields keep the declared order.
        int lo = m.first < m.second ? m.first : m.second, hi = m.first < m.second ? m.second : m.first;
        p->node_mem_size = hi - lo + 1;
        p->node_lhs_element = m.first;
        p->node_rhs_element = m.second;
        p->node_vec_size = m.word_width;
        // For a memory the groups are bytes, not 32-bit pairs: a 12-bit word has 2.
        p->node_ngroups = (m.word_width + 7) / 8;
        if (m.word_type) {
            p->node_ms_index = td_left(m.word_type);
            p->node_ls_index = td_right(m.word_type);
            p->node_sign = signed_kind(m.word_type, 0);
        }
        p->node_value.memoryval_p = static_cast<PLI_BYTE8 *>(m.storage);
        break;
    }
    case TF_REAL_NODE: {
        const vl_var_object *o = static_cast<const vl_var_object *>(a->object);
        p->node_sign = 1;
        p->node_value.real_val_p = reinterpret_cast<double *>(o ? o->storage : nullptr);
        break;
    }
    default:
        break;
    }
}

// The argument's value as 64 bits: x and z bits read as 0, signed kinds
// extended, reals rounded half away from zero, a string's address.
static int64_t long_value(int n)
{
    systf_arg_rec *a = arg_of(n);
    if (!a || a->tf_type == TF_NULLPARAM)
        return 0;
    // Returned before read_arg, as a string has no vector value to convert.
    if (a->tf_type == TF_STRING)
        return (int64_t)(uintptr_t)a->object;
    read_arg(n);
    if (!a->type || !a->value)
        return 0;
    // The low two bits of the byte are the logic value. Only 1 counts as 1; every other state
    // reads as 0.
    if (a->node_type == TF_NETSCALAR_NODE)
        return (a->scalar & 3) == 1;
    if (a->type->kind == TD_REAL)
        return time64_value(int64_from_real(*static_cast<const double *>(a->value)));
    int64_t v = vl_vector_to_int64(static_cast<const vreg *>(a->value), a->type);
    int width = td_width(a->type);
    // Sign extension by flipping and subtracting the sign bit: for width 4 and bits 1010, sign is
    // 8 and low is 10, so (10 ^ 8) - 8 = -6. A width of 64 or more already fills the result.
    if (signed_kind(a->type, a->node_type) && width > 0 && width < 64) {
        uint64_t sign = (uint64_t)1 << (width - 1);
        uint64_t low = (uint64_t)v & ((sign << 1) - 1);
        v = (int64_t)((low ^ sign) - sign);
    }
    return v;
}

#pragma GCC visibility push(protected)
extern "C" {

PLI_INT32 tf_getlongp(PLI_INT32 *aof_highvalue, PLI_INT32 n)
{
    if (!aof_highvalue) {
        pli_tf_refuse("tf_getlongp", "aof_highvalue", 0);
        return 0;
    }
    // An invalid n is not refused: both halves are then 0. A value of -6 gives -1 in the high half
    // and returns -6.
    int64_t v = long_value(n);
    *aof_highvalue = (PLI_INT32)(uint32_t)((uint64_t)v >> 32);
    return (PLI_INT32)(uint32_t)(uint64_t)v;
}

PLI_INT32 tf_igetlongp(PLI_INT32 *aof_highvalue, PLI_INT32 n, PLI_BYTE8 *inst)
{
    pli_tf_served kept = pli_tf_serve(inst, "tf_igetlongp");
    if (!inst)
        return 0;
    PLI_INT32 r = tf_getlongp(aof_highvalue, n);
    pli_tf_unserve(kept);
    return r;
}

p_tfexprinfo tf_exprinfo(PLI_INT32 n, p_tfexprinfo p)
{
    systf_arg_rec *a = arg_of(n);
    if (!a || !p)
        return nullptr;
    // The record is remembered for tf_evaluatep, which writes to it later, so the caller must keep
    // it alive as long as that may be called. A second call for the same argument replaces it.
    a->expr_info = p;
    // Cleared first because fill_expr sets only the fields that suit the argument's type.
    memset(p, 0, sizeof *p);
    p->expr_type = a->tf_type;
    fill_expr(n, p);
    return p;
}

p_tfnodeinfo tf_nodeinfo(PLI_INT32 n, p_tfnodeinfo p)
{
    // Unlike tf_exprinfo, the record is not remembered; a fresh description takes another call.
    if (!arg_of(n) || !p)
        return nullptr;
    memset(p, 0, sizeof *p);
    fill_node(n, p);
    return p;
}

PLI_INT32 tf_evaluatep(PLI_INT32 n)
{
    // Does nothing unless tf_exprinfo has registered a record for this argument, and returns 0
    // either way.
    systf_arg_rec *a = arg_of(n);
    if (a && a->expr_info)
        fill_expr(n, static_cast<p_tfexprinfo>(a->expr_info));
    return 0;
}

p_tfexprinfo tf_iexprinfo(PLI_INT32 n, p_tfexprinfo p, PLI_BYTE8 *inst)
{
    pli_tf_served kept = pli_tf_serve(inst, "tf_iexprinfo");
    if (!inst)
        return nullptr;
    // The record is registered with the argument of inst, so it is renewed by tf_ievaluatep with
    // the same inst.
    p_tfexprinfo r = tf_exprinfo(n, p);
    pli_tf_unserve(kept);
    return r;
}

p_tfnodeinfo tf_inodeinfo(PLI_INT32 n, p_tfnodeinfo p, PLI_BYTE8 *inst)
{
    pli_tf_served kept = pli_tf_serve(inst, "tf_inodeinfo");
    if (!inst)
        return nullptr;
    p_tfnodeinfo r = tf_nodeinfo(n, p);
    pli_tf_unserve(kept);
    return r;
}

PLI_INT32 tf_ievaluatep(PLI_INT32 n, PLI_BYTE8 *inst)
{
    pli_tf_served kept = pli_tf_serve(inst, "tf_ievaluatep");
    if (!inst)
        return 0;
    tf_evaluatep(n);
    pli_tf_unserve(kept);
    return 0;
}

}   // extern "C"
#pragma GCC visibility pop

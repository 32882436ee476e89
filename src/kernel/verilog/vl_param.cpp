// Verilog parameters and the values instances hand down to them.
#include "kernel/verilog/vl_param.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "kernel/core/core_alloc.h"
#include "kernel/core/fail_guard.h"

vl_param_value *vl_pending_params;

// Gives vl_param_assign a valid place to write its changed flag before elaboration binds one.
static int no_changed_flag;
int *vl_param_changed = &no_changed_flag;

// NOT-BUILT defaults: a parameter declared outside elaboration has no scope
// to be linked into.
static hier_rec *link_not_built(vl_param *, int)
{
    routine_not_built("vl_param_link_node");
    return nullptr;
}
static void specparam_not_built(vl_param *, int) { routine_not_built("vl_record_specparam"); }
// Answering 0 here and in no_generic sends vl_init_param on to the pending list and the initial
// value.
static int no_vhdl_parent(void) { return 0; }
static int no_generic(const char *, int *, int32_t *, double *, const char **, int32_t *) { return 0; }
static void warning_not_built(const char *) { routine_not_built("vl_param_warning"); }
static const char *own_name(vl_param *p) { return p && p->decl && p->decl->name ? p->decl->name : ""; }
static const vl_param_hooks_t defaults = {link_not_built, specparam_not_built, no_vhdl_parent, no_generic,
                                          warning_not_built, own_name};
vl_param_hooks_t vl_param_hooks = defaults;
void vl_param_hooks_reset(void) { vl_param_hooks = defaults; }

// ------------------------------------------------------------- value storage

static int32_t storage_bytes(const type_desc *t)
{
    // A real takes the eight bytes of a double, and a null type is sized the same. A width of zero
    // or less counts as one bit, so the size is never computed for an empty vector.
    if (!t || t->kind == TD_REAL)
        return 8;
    int32_t w = td_width(t);
    return vreg_byte_size(w > 0 ? w : 1);
}

static int32_t width_of(const type_desc *t)
{
    if (!t)
        return 32;
    return t->kind == TD_REAL ? 64 : td_width(t);
}

// A vector type along [left:right].
static void lay_out(type_desc *t, int kind, int32_t left, int32_t right)
{
    // For [7:0] this gives direction -1, high 7, low 0 and width 8. Storage grows by eight bytes
    // per 32 bits: [31:0] takes 8 * (31 / 32 + 1) = 8, and [32:0] takes 16. The subtraction is
    // done in 64 bits so that indices far apart don't overflow before the result is narrowed.
    memset(t, 0, sizeof *t);
    t->kind = (int16_t)kind;
    t->direction = (int16_t)(right < left ? -1 : 1);
    t->left.w.lo = left;
    t->right.w.lo = right;
    int32_t high = right < left ? left : right, low = right < left ? right : left;
    t->high.w.lo = high;
    t->low.w.lo = low;
    td_set_width(t, (int32_t)((int64_t)high - low + 1));
    td_set_vector_flag(t, 1);
    t->size = (int32_t)(8 * (((int64_t)high - low) / 32 + 1));
}

static type_desc *integer_type(void)
{
    static type_desc t;
    // The size is zero until the first call has laid the type out, so it doubles as the "done"
    // mark.
    if (!t.size)
        lay_out(&t, TD_REG_SIGNED, 31, 0);
    return &t;
}

// ---------------------------------------------------------------- value lists

extern "C" vl_param_value *vl_create_inherited_params(const vreg *value, ...)
{
    va_list ap;
    va_start(ap, value);
    vl_param_value *head = nullptr, **tail = &head;
    // The value is tested before its type and flag are fetched, so a single null pointer ends the
    // list. A borrowed value is pointed at and must outlive the list; other values are copied and
    // the node is marked as their owner.
    for (const vreg *v = value; v; v = va_arg(ap, const vreg *)) {
        const type_desc *t = va_arg(ap, const type_desc *);
        int borrowed = va_arg(ap, int);
        // Nodes live for the run: compiled code keeps the list and may
        // hand it to vl_propagate_param in later rounds.
        vl_param_value *n = (vl_param_value *)core_nofree_alloc(sizeof *n);
        memset(n, 0, sizeof *n);
        n->type = const_cast<type_desc *>(t ? t : integer_type());
        if (borrowed) {
            n->value = const_cast<vreg *>(v);
        } else {
            n->value = (vreg *)core_free_alloc((size_t)storage_bytes(n->type));
            memcpy(n->value, v, (size_t)storage_bytes(n->type));
            n->owned = 1;
        }
        *tail = n;
        tail = &n->next;
    }
    va_end(ap);
    return head;
}

int vl_param_list_count(const vl_param_value *list)
{
    int n = 0;
    for (; list; list = list->next)
        n++;
    return n;
}

// A node's own copy goes unless a parameter took it: the parameter holds
// it borrowed, and it must outlive the list. The nodes themselves stay.
void vl_param_list_free(vl_param_value *list)
{
    for (; list; list = list->next)
        if (list->owned && !list->taker) {
            core_free(list->value);
            list->value = nullptr;
            list->owned = 0;
        }
}

int vl_pending_params_drop(void)
{
    int n = vl_param_list_count(vl_pending_params);
    vl_param_list_free(vl_pending_params);
    vl_pending_params = nullptr;
    return n;
}

// -------------------------------------------------------------- parameters

static void set_full_type(vl_param *p, uint32_t full)
{
    if (!p->decl || (p->decl->type_word >> 16) == full)
        return;
    // Declarations may be shared between instances: change a copy.
    vl_param_decl *copy = (vl_param_decl *)core_nofree_alloc(sizeof *copy);
    *copy = *p->decl;
    // Only the high half changes: 0x00C800DC (200 and 220) turned into a real becomes 0x00CA00DC.
    copy->type_word = (copy->type_word & 0xFFFFu) | (full << 16);
    p->decl = copy;
}

static uint32_t full_type_for(const vl_param *p, const type_desc *t)
{
    // The type of the new value decides, except that a string stays a string for any value that
    // isn't real. Since the current full type is what is looked at, a string that was once made
    // real becomes VL_PARAM_INTEGER with the next vector value.
    if (t && t->kind == TD_REAL)
        return VL_PARAM_REAL;
    if (p->decl && (p->decl->type_word >> 16) == VL_PARAM_STRING)
        return VL_PARAM_STRING;
    return VL_PARAM_INTEGER;
}

// The parameter's type: a real stays real; a vector is laid out along the
// declared range (left index lsb - direction * (width - 1), right lsb).
static void take_type(vl_param *p, const type_desc *t)
{
    type_desc *own = p->type;
    // A new record is also needed when the parameter points at t itself, because lay_out clears
    // the record it fills and would change the caller's type.
    if (!own || own == t) {
        own = (type_desc *)core_nofree_alloc(sizeof(type_desc));
        p->type = own;
    }
    if (t->kind == TD_REAL) {
        *own = *t;
        return;
    }
    int32_t w = td_width(t) > 0 ? td_width(t) : 1;
    // With lsb 0 and direction -1, a 16-bit value gives left 0 + 15 = 15, so a parameter declared
    // [7:0] becomes [15:0]. With lsb 7 and direction 1, eight bits give left 0.
    int32_t left = (int32_t)((int64_t)p->lsb - (int64_t)p->direction * (w - 1));
    lay_out(own, t->kind == TD_REG_SIGNED ? TD_REG_SIGNED : TD_REG, left, p->lsb);
}

static hier_rec *node_of(const vl_param *p)
{
    uint32_t acc = p->decl ? p->decl->type_word & 0xFFFFu : VL_ACC_PARAMETER;
    return acc == VL_ACC_PARAMETER ? (hier_rec *)p->owner : nullptr;
}

// The node's value word follows the storage.
static void node_follow(vl_param *p)
{
    hier_rec *node = node_of(p);
    if (node) {
        // The node is written as an array of pointers, entry 3 the value and entry 4 the type.
        // Both are set together, after storage and type are final, so that a reader of the node
        // doesn't pair a value with the wrong width.
        void **words = (void **)node;
        words[3] = p->value;
        words[4] = p->type;
    }
}

extern "C" void vl_param_assign(vl_param *p, const type_desc *t, const vreg *v, int borrowed, int level)
{
    if (!p || !v)
        return;
    if (!t)
        t = integer_type();
    if (p->decl && (p->decl->type_word & 0xFFFFu) == VL_ACC_SPECPARAM) {
        char text[600];
        snprintf(text, sizeof text, "defparam is not allowed for specparam: '%.500s'", vl_param_hooks.full_name(p));
        vl_param_hooks.warning(text);
        return;
    }
    // An equal level replaces the value and a lower one is dropped. Instance values come in at
    // level 1, so after an assignment at level 2 they no longer have an effect.
    if (level < p->level)
        return;
    uint32_t full = full_type_for(p, t);
    int32_t w = width_of(t);
    int32_t bytes = storage_bytes(t);
    // The bytes are compared only when a value exists and full type and width agree, which makes
    // both storages the same size; a real and a 64-bit vector already differ by full type. The
    // flag is only raised here, and clearing it is left to its reader.
    int changed = !p->value || !p->decl || (p->decl->type_word >> 16) != full || p->width != w;
    if (!changed && memcmp(p->value, v, (size_t)bytes) != 0)
        changed = 1;
    if (changed)
        *vl_param_changed = 1;
    if (borrowed) {
        // The old storage is released only if it is the parameter's own and isn't the very storage
        // being handed in.
        if (p->value && !p->borrowed && p->value != v)
            core_free(p->value);
        p->value = const_cast<vreg *>(v);
    } else if (p->value != v) {
        // Storage that is not the parameter's own (the unit's constants, a
        // list node's copy) is never resized or freed: a copy of its own
        // replaces it.
        if (!p->value || p->borrowed || storage_bytes(p->type) < bytes) {
            if (p->value && !p->borrowed)
                core_free(p->value);
            p->value = (vreg *)core_free_alloc((size_t)bytes);
        }
        memcpy(p->value, v, (size_t)bytes);
    }
    p->width = w;
    p->level = (uint8_t)(level < 0 ? 0 : level > 255 ? 255 : level);
    p->borrowed = (uint8_t)(borrowed != 0);
    // This must follow the storage step, which measures the old storage by the old type. It reads
    // lsb and direction, so vl_init_param sets those before it assigns.
    take_type(p, t);
    set_full_type(p, full);
    node_follow(p);
}

// A VHDL generic as a Verilog value in storage of its own.
static int value_from_generic(const char *name, const vreg **value, const type_desc **type)
{
    int kind;
    int32_t integer = 0, length = 0;
    double real = 0;
    const char *text = nullptr;
    if (!vl_param_hooks.vhdl_generic(name, &kind, &integer, &real, &text, &length))
        return 0;
    type_desc *t = (type_desc *)core_nofree_alloc(sizeof(type_desc));
    vreg *v;
    if (kind == 1) {
        memset(t, 0, sizeof *t);
        t->kind = TD_REAL;
        t->size = 8;
        v = (vreg *)core_nofree_alloc(8);
        memcpy(v, &real, 8);
    } else if (kind == 2) {
        // Eight bits per character, the first character the most
        // significant.
        int32_t n = length > 0 ? length : 1;
        if (n > (1 << 20))
            n = 1 << 20;
        lay_out(t, TD_REG, 8 * n - 1, 0);
        v = (vreg *)core_nofree_alloc((size_t)t->size);
        for (int32_t i = 0; i < length && i < n; i++) {
            // For the text "AB" the type is [15:0]; A is shifted to bit 8 and B to bit 0.
            int32_t bit = 8 * (length - 1 - i);
            v[bit / 32].val |= (uint32_t)(uint8_t)text[i] << (bit % 32);
        }
    } else {
        lay_out(t, TD_REG_SIGNED, 31, 0);
        v = (vreg *)core_nofree_alloc(8);
        v[0].val = (uint32_t)integer;
    }
    *value = v;
    *type = t;
    return 1;
}

extern "C" void vl_init_param(int slot, vl_param *p, vl_param_decl *decl, const type_desc *type, const vreg *initial,
                              int constant, int msb, int lsb)
{
    if (!p)
        return;
    if (!type)
        type = integer_type();
    p->decl = decl;
    set_full_type(p, full_type_for(p, type));
    // A specparam only points at its initial value and type: it takes no pending value and no
    // level, and vl_param_assign later refuses to change it.
    if (decl && (decl->type_word & 0xFFFFu) == VL_ACC_SPECPARAM) {
        p->value = const_cast<vreg *>(initial);
        p->type = const_cast<type_desc *>(type);
        p->width = width_of(type);
        p->borrowed = 1;
        vl_param_hooks.record_specparam(p, slot);
        return;
    }
    p->level = 0;
    p->width = width_of(type);
    p->lsb = lsb;
    p->direction = msb < lsb ? 1 : -1;
    p->borrowed = (uint8_t)(constant != 0);
    // Null value and type make the assignment at the end a first one: there is no old storage to
    // compare or free, and the changed flag is raised.
    p->value = nullptr;
    p->type = nullptr;
    p->owner = vl_param_hooks.link_node(p, slot);
    const vreg *v = initial;
    const type_desc *t = type;
    // The value comes from the generic of the same name, else from the front of the pending list,
    // else from the declaration. The lookup stands last in the condition because it allocates when
    // it succeeds. A generic leaves the pending list where it is.
    if (constant && vl_param_hooks.parent_is_vhdl() && decl && decl->name && value_from_generic(decl->name, &v, &t)) {
        // the generic of the same name
    } else if (vl_pending_params) {
        // One value is used up per parameter, so parameters must be initialised in the order of
        // the list. Recording the taker lets vl_propagate_param reach the parameter later.
        vl_param_value *n = vl_pending_params;
        vl_pending_params = n->next;
        n->taker = p;
        v = n->value;
        t = n->type;
    } else if (!initial) {
        // With no value to assign, storage is reserved and the level stays 0, so an assignment at
        // level 0 still gets through.
        p->value = (vreg *)core_free_alloc((size_t)storage_bytes(type));
        take_type(p, type);
        node_follow(p);
        return;
    }
    vl_param_assign(p, t, v, 1, 1);
}

extern "C" void vl_propagate_param(int index, vl_param_value *list, const vreg *value, const type_desc *type)
{
    vl_param_value *n = list;
    for (int i = 0; n && i < index; i++)
        n = n->next;
    // A negative index skips the loop above and would otherwise hit the first node, so it is
    // turned away here together with an index past the end.
    if (!n || !value || index < 0)
        return;
    if (!type)
        type = integer_type();
    int32_t bytes = storage_bytes(type);
    // The copy is made before the old value is released, so the new value may lie in the old
    // storage. The type is kept by pointer and must outlive the list.
    vreg *copy = (vreg *)core_free_alloc((size_t)bytes);
    memcpy(copy, value, (size_t)bytes);
    vreg *old = n->value;
    int old_owned = n->owned;
    n->value = copy;
    n->type = const_cast<type_desc *>(type);
    n->owned = 1;
    // A taker above level 1 keeps its value, while the node still holds the new one.
    if (n->taker)
        vl_param_assign(n->taker, type, copy, 1, 1);
    // The old copy goes once no parameter holds it.
    if (old_owned && old && (!n->taker || n->taker->value != old))
        core_free(old);
}

int32_t vl_param_int(const vl_param *p)
{
    if (!p || !p->value)
        return 0;
    if (p->type && p->type->kind == TD_REAL) {
        double d;
        memcpy(&d, p->value, 8);
        // The conversion drops the fraction: 2.9 gives 2 and -2.9 gives -2.
        return (int32_t)d;
    }
    // Only the low 32 bits count. Value bits 1101 with unknown bits 0100 give 1001, which is 9.
    return (int32_t)(p->value[0].val & ~p->value[0].unk);
}

double vl_param_real(const vl_param *p)
{
    if (!p || !p->value)
        return 0;
    if (p->type && p->type->kind == TD_REAL) {
        double d;
        memcpy(&d, p->value, 8);
        return d;
    }
    // Going through the 32-bit integer makes the result signed: a vector of 32 ones gives -1.0,
    // even if its type is unsigned.
    return (double)vl_param_int(p);
}

void vl_param_restart_reset(void) { vl_pending_params = nullptr; }

/*
 * Stores values into Verilog variables and memories, wakes whatever waits on them, and lets force
 * and procedural assign take over variables and nets. A store compares old and new bits and passes
 * its change code to fire, which runs the chain in the variable's aux record. That record also
 * carries the force layers, and while one is present an ordinary store is dropped. Forcing takes
 * two calls with one record: a start routine claims the target, then a value routine writes it,
 * until a release. The vl_obj_ routines pick net or variable handling at run time, and vl_var_bind
 * plugs these routines into the net and assignment layers.
 */
#include "kernel/verilog/vl_var.h"

#include <cstdio>
#include <cstring>

#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/process.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/vl_net_actions.h"
#include "kernel/core/vl_thread.h"
#include "kernel/verilog/vl_net.h"
#include "kernel/verilog/vl_contasgn.h"
#include "kernel/verilog/vl_driver.h"
#include "shared/base/messages.h"
#include "shared/vreg/vl_strength.h"

// NOT-BUILT: linking a variable into its scope (elaboration binds it).
static void link_not_built(int, vl_var_object *) { routine_not_built("vl_init_var: linking into the scope"); }
// Until a program puts its own routine into vl_var_hooks, linking an object reports the missing
// routine; the reset brings this state back.
static const vl_var_hooks_t vl_var_hooks_defaults = {link_not_built};
vl_var_hooks_t vl_var_hooks = vl_var_hooks_defaults;
void vl_var_hooks_reset(void) { vl_var_hooks = vl_var_hooks_defaults; }

// A null type counts as a one-bit object, which is how scalars without a descriptor get through
// the width arithmetic below.
static int32_t width_of(const type_desc *t) { return t ? td_width(t) : 1; }

// The aux record is made on first need, so a variable without waits or forces carries only a null
// pointer. Its fields are not filled in here, yet chain and force are later tested for null, so
// the code depends on core_free_alloc handing out zeroed memory.
vl_var_aux_rec *vl_var_aux(vl_var_object *object)
{
    if (!object->aux)
        object->aux = (vl_var_aux_rec *)core_free_alloc(sizeof(vl_var_aux_rec));
    return object->aux;
}

// ------------------------------------------------------------ objects

// A memory's words are all x: every byte of both planes set, the top byte
// of each plane masked to the element's width.
static void init_memory(unsigned char *storage, const type_desc *type)
{
    const type_desc *elem = (const type_desc *)type->element;
    // Without an element type or a positive element size there is no word to step over, and the
    // storage is left as it was.
    if (!elem || elem->size <= 0)
        return;
    int64_t words = (int64_t)(td_high(type) - td_low(type)) + 1;
    // An element keeps its two planes in the two halves of its bytes. A 12-bit element uses 2
    // bytes in each plane, and the second gets the mask (1 << 4) - 1 = 0x0F, so the four bits past
    // the width stay 0. A width that is a multiple of 8 keeps 0xFF.
    int32_t half = elem->size / 2;
    int32_t w = td_width(elem);
    int32_t bytes = (w + 7) / 8;
    unsigned char top = (unsigned char)(w % 8 ? (1u << (w % 8)) - 1u : 0xFFu);
    for (int64_t i = 0; i < words; i++) {
        unsigned char *word = storage + i * elem->size;
        memset(word, 0, (size_t)elem->size);
        for (int plane = 0; plane < 2; plane++) {
            unsigned char *p = word + plane * half;
            int32_t n = bytes < half ? bytes : half;
            memset(p, 0xFF, (size_t)n);
            // The mask belongs to the byte that holds the top bit; when the half is too short to
            // reach that byte, the last byte written stays full.
            if (n == bytes && n > 0)
                p[n - 1] = top;
        }
    }
}

// A register starts as x, which is a set bit in both val and unk. A real has no x and starts at
// 0.0, and an array goes word by word because its elements have their own layout. Null storage is
// accepted and ignored.
void vl_init_value(vreg *storage, const type_desc *type)
{
    if (!storage)
        return;
    if (type && type->kind == TD_ARRAY) {
        init_memory((unsigned char *)storage, type);
        return;
    }
    if (type && type->kind == TD_REAL) {
        double zero = 0.0;
        memcpy(storage, &zero, sizeof zero);
        return;
    }
    int32_t w = width_of(type);
    int32_t pairs = (w + 31) / 32;
    // A 40-bit register has two pairs: the first sees 40 bits left and is set whole, the second
    // sees 8 left and takes vl_mask[8].
    for (int32_t i = 0; i < pairs; i++) {
        int32_t bits = w - 32 * i;
        uint32_t m = bits >= 32 ? 0xFFFFFFFFu : vl_mask[bits];
        storage[i].val = m;
        storage[i].unk = m;
    }
}

// The link hook runs last so that it sees a finished object, with its value already set. aux is
// cleared rather than allocated, since vl_var_aux makes it on demand.
void vl_init_var(int slot, vl_var_object *object, vl_var_decl *decl, const type_desc *type, vreg *storage)
{
    object->decl = decl;
    object->storage = storage;
    object->type = type;
    object->aux = nullptr;
    if (storage)
        vl_init_value(storage, type);
    vl_var_hooks.link_object(slot, object);
}

// -------------------------------------------------------- assignments

static void fire(vl_var_aux_rec *aux, int code)
{
    // Code 0 stands for no change, so the stores below can hand over their code without testing it
    // first.
    if (code && aux && aux->chain)
        qv_actions(aux->chain, (uint32_t)code, nullptr);
}

// Packs bit 0 as unk * 2 + val, giving 0, 1, 2 for z and 3 for x. vl_edge_table is indexed by two
// such numbers, new * 4 + old, so both have to come from this coding.
static int bit0(const vreg *v) { return (int)(((v->unk & 1u) << 1) | (v->val & 1u)); }

int vl_reg_asgn(vreg *target, const type_desc *target_type, const vreg *value, const type_desc *value_type,
                vl_var_aux_rec *aux)
{
    // A force or procedural assign layer owns the variable, so the store is dropped and reported
    // as no change. The layer's own value passes this test because vl_force clears aux->force
    // around its call.
    if (aux && aux->force)
        return 0;
    int scalar = target_type && target_type->kind != TD_REAL && width_of(target_type) == 1;
    // Read before the conversion overwrites the target, because the edge needs both values. A
    // one-bit target going from 0 to 1 uses table entry 1 * 4 + 0 = 4; going from x to 0 it uses
    // entry 0 * 4 + 3 = 3.
    int old = bit0(target);
    int code = vl_reg_asgn_convert(target, target_type, value, value_type);
    // A one-bit target hands the chain its transition code alone; a vector
    // the code of bit 0 with 64 for the change.
    if (scalar)
        code = (code & 64) ? vl_edge_table[bit0(target) * 4 + old] : 0;
    else if (!(code & 64))
        code = 0;
    fire(aux, code);
    return code;
}

// The short path for one-bit targets: no types and no conversion. It replaces bit 0 in both planes
// and keeps the other 31 bits of the word. The returned code is the bare table entry, without the
// 64 that vector stores put in.
int vl_reg_scalarasgn(vreg *target, const vreg *value, vl_var_aux_rec *aux)
{
    if (aux && aux->force)
        return 0;
    int old = bit0(target);
    int now = bit0(value);
    int code = vl_edge_table[now * 4 + old];
    target->val = (target->val & ~1u) | (value->val & 1u);
    target->unk = (target->unk & ~1u) | (value->unk & 1u);
    fire(aux, code);
    return code;
}

// Stores bit v (0, 1, z, x as 0..3) at the offset; 1 when it changed.
static int put_bit(vreg *target, int32_t off, int v)
{
    // Offset 37 lies in pair 37 >> 5 = 1 at bit 37 & 31 = 5, so the mask is 0x20. Bit 0 of v goes
    // to the val plane and bit 1 to the unk plane; storing z (2) therefore sets unk and clears
    // val.
    uint32_t m = 1u << (off & 31);
    vreg *p = &target[off >> 5];
    uint32_t a = (v & 1) ? m : 0, u = (v & 2) ? m : 0;
    if ((p->val & m) == a && (p->unk & m) == u)
        return 0;
    p->val = (p->val & ~m) | a;
    p->unk = (p->unk & ~m) | u;
    return 1;
}
static int get_bit(const vreg *v, int32_t off)
{
    return (int)((((v[off >> 5].unk >> (off & 31)) & 1u) << 1) | ((v[off >> 5].val >> (off & 31)) & 1u));
}

int vl_reg_bitasgn(vreg *target, const type_desc *target_type, const vreg *value, const vreg *index,
                   vl_var_aux_rec *aux)
{
    if (aux && aux->force)
        return 0;
    int32_t off = 0;
    // An index that gives no offset, or one outside the declared width, drops the store without a
    // message; vl_index_check is the routine that can report it.
    if (!vl_reg_index_offset(&off, index, target_type) || off < 0 || off >= width_of(target_type))
        return 0;
    int old = get_bit(target, off);
    if (!put_bit(target, off, bit0(value)))
        return 0;
    int code = 64;
    // Edges are judged on bit 0 alone. Bit 5 going from 0 to 1 yields plain 64, while the same
    // change at bit 0 yields 64 combined with table entry 4.
    if (off == 0)
        code |= vl_edge_table[bit0(value) * 4 + old];
    fire(aux, code);
    return code;
}

// Copies the value into the part bit by bit, dropping what falls outside the target, and fires the
// chain once at the end however many bits changed. Waiters thus see the finished value and not a
// half-written one.
int vl_reg_partasgn(vreg *target, const type_desc *target_type, const vreg *value, const type_desc *value_type,
                    const type_desc *part, vl_var_aux_rec *aux)
{
    if (aux && aux->force)
        return 0;
    int32_t w = width_of(target_type);
    int32_t pw = width_of(part);
    // The part's lowest bit as an offset into the target.
    int32_t lo_index = target_type->direction == -1 ? td_low(part) : td_high(part);
    // Offset 0 is the right end of the declared range, whichever way it runs. For a target [7:0]
    // the part [5:2] starts at 2 - 0 = 2; for a target [0:7] the part [2:5] has its lowest bit at
    // index 5 and starts at 7 - 5 = 2. The 64-bit type keeps far-off bounds from wrapping, and the
    // result may be negative.
    int64_t first = target_type->direction == -1 ? (int64_t)lo_index - td_right(target_type)
                                                 : (int64_t)td_right(target_type) - lo_index;
    vreg src[64];
    vreg *s = src;
    // A real has to be turned into bits first. The buffer of 64 pairs holds 2048 bits, so a wider
    // part is left unwritten.
    if (value_type && value_type->kind == TD_REAL) {
        if (pw > 64 * 32)
            return 0;
        vl_reg_from_real(src, pw, *(const double *)value);
    } else {
        s = const_cast<vreg *>(value);
    }
    // Part bits beyond the source width become 0: a 4-bit value stored into an 8-bit part clears
    // the upper four. A converted real already has pw bits and fills the part.
    int32_t sw = value_type && value_type->kind != TD_REAL ? width_of(value_type) : pw;
    if (first + pw <= 0)
        return 0;   // wholly below bit 0
    // Kept for the edge code, since the loop may overwrite bit 0. covers0 then tells whether the
    // part reached that bit at all; if not, the code stays at 64.
    int old0 = bit0(target);
    int changed = 0;
    int covers0 = 0;
    for (int32_t k = 0; k < pw; k++) {
        int64_t off = first + k;
        // Bits below bit 0 and beyond the width are dropped.
        if (off < 0 || off >= w)
            continue;
        if (off == 0)
            covers0 = 1;
        int v = k < sw ? get_bit(s, k) : 0;
        changed |= put_bit(target, (int32_t)off, v);
    }
    if (!changed)
        return 0;
    int code = 64;
    if (covers0)
        code |= vl_edge_table[bit0(target) * 4 + old0];
    fire(aux, code);
    return code;
}

int vl_reg_memasgn(void *memory, const type_desc *memory_type, const vreg *value, const type_desc *value_type,
                   const vreg *index, vl_var_aux_rec *aux)
{
    if (aux && aux->force)
        return 0;
    const type_desc *elem = (const type_desc *)memory_type->element;
    // An index with an x or z bit selects no word, so the write is lost, as is one outside the
    // declared range. Only the first pair of the index is looked at.
    if (!elem || index[0].unk)
        return 0;
    int32_t i = (int32_t)index[0].val;
    if (i < td_low(memory_type) || i > td_high(memory_type))
        return 0;
    // Words lie in storage from the left bound onward. In a memory [0:15] index 3 is word 3 - 0 =
    // 3; in a memory [15:0] it is word 15 - 3 = 12.
    int64_t off = memory_type->direction == 1 ? (int64_t)i - td_left(memory_type) : (int64_t)td_left(memory_type) - i;
    if (!vl_reg_store_bytes((char *)memory + off * elem->size, elem, value, value_type))
        return 0;
    // The memory has a single chain for all its words, so a waiter wakes for a change in whichever
    // word was written and has to look again itself.
    fire(aux, 64);
    return 64;
}

// --------------------------------------------------------------- waits

void vl_queue_var(vl_var_object *object, uint32_t edge)
{
    vl_thread *t = current_vl_thread;
    if (!t)
        return;
    vl_sensitize_thread(t->process, &vl_var_aux(object)->chain, edge);
}

// Runs the waits on the variable with the given code, as a store would, but leaves the value
// alone. Without an aux record there can be no chain, so none is created just to find it empty.
void vl_dequeue_var_events(vl_var_object *object, uint32_t code)
{
    if (object->aux)
        fire(object->aux, (int)code);
}

// A net bit carries its own fanout chain. A slot with no net connected, or a call outside a
// thread, registers nothing.
static void wait_on_bit(vl_net_slot *slot, uint32_t edge)
{
    vl_thread *t = current_vl_thread;
    if (!t || !slot || !slot->net)
        return;
    vl_sensitize_thread(t->process, &slot->net->fanout, edge);
}

// An edge waits on the least significant bit only.
static int is_edge(uint32_t edge) { return edge == 13 || edge == 50; }

void vl_queue_scalar_net(vl_net_object *object, uint32_t edge) { wait_on_bit(vl_net_slots(object), edge); }

void vl_queue_net(vl_net_object *object, uint32_t edge)
{
    // A net kept whole has one chain for all its bits and takes a single registration. A net kept
    // as bits has a chain per bit, so waiting for a change means joining each of them: an 8-bit
    // net takes 8 registrations, an edge just one.
    if (object->decl && object->decl->whole) {
        vl_queue_atomic_net(object, edge);
        return;
    }
    uint32_t n = is_edge(edge) ? 1 : vl_net_width(object);
    for (uint32_t i = 0; i < n; i++)
        wait_on_bit(&vl_net_slots(object)[i], edge);
}

void vl_queue_atomic_net(vl_net_object *object, uint32_t edge)
{
    vl_thread *t = current_vl_thread;
    if (!t)
        return;
    vl_sensitize_thread(t->process, &vl_net_whole(object)->fanout, edge);
}

void vl_queue_net_index(vl_net_object *object, const vreg *index, uint32_t edge)
{
    int32_t off = 0;
    // An index that is unknown or out of range adds no wait, so nothing on this net can wake the
    // thread for that term.
    if (!vl_reg_index_offset(&off, index, object->type) || off < 0 || (uint32_t)off >= vl_net_width(object))
        return;
    wait_on_bit(&vl_net_slots(object)[off], edge);
}

vl_scope_counts vl_scope_stats = {};

// -------------------------------------------------------------- forces

static int is_net(const void *object);

// A net's declaration is not a variable's: each names the object its way.
static const char *target_name(const vl_var_object *object)
{
    const char *name = nullptr;
    if (is_net(object)) {
        const vl_net_object *o = (const vl_net_object *)object;
        name = o->decl ? o->decl->name : nullptr;
    } else if (object && object->decl) {
        name = object->decl->name;
    }
    return name ? name : "";
}

// Every format passed here has two %s places: the word comes first and the target's name second.
// Long names are cut at the 600-byte buffer.
static void runtime_error(const char *format, const char *word, const vl_var_object *object)
{
    char text[600];
    snprintf(text, sizeof text, format, word, target_name(object));
    vl_net_object_hooks.runtime_error(text);
}

static int is_variable(const vl_var_object *o)
{
    uint32_t k = vl_var_acc(o);
    return k == VL_ACC_REG || k == VL_ACC_INTEGER || k == VL_ACC_REAL || k == VL_ACC_TIME;
}

// aux->force points to the top of a short stack. vl_start_force keeps it at two layers or fewer:
// one force (kind 1) on top and one procedural assign (kind 0) below it.
static vl_force_layer *new_layer(vl_force_layer *below, vl_force_rec *record)
{
    vl_force_layer *l = (vl_force_layer *)core_free_alloc(sizeof *l);
    l->below = below;
    l->record = record;
    return l;
}

// Gives back one use of a record. When the last one goes, the thread that keeps recomputing the
// forced value is killed with its children, and process is cleared so that later code finds no one
// to wake. The record itself is not freed. Null is accepted, which lets callers release a slot
// that was still empty.
static void release_record(vl_force_rec *record)
{
    if (!record || --record->use_count > 0)
        return;
    if (vl_thread *t = vl_thread_of(record->process))
        vl_kill_thread_tree(t);
    record->process = nullptr;
}

// Nets: every bit takes the force record; the resolved byte of a forced
// bit is the force value, strong in both strengths.
static int is_net(const void *object)
{
    // Reads the kind without knowing the object's type: the first member must be the declaration
    // pointer, and the declaration's first word must hold the kind in its low 16 bits. Net and
    // variable objects both have to keep that layout. A null object or declaration is no net.
    const uint32_t *decl = object ? *(const uint32_t *const *)object : nullptr;
    return decl && (decl[0] & 0xFFFF) == VL_ACC_NET;
}

// Carries a change of a bit's resolved value onward: selection and resolution first, so that the
// VHDL signal fed by the net is queued with the new state. A signal whose update_link is set is
// left out.
static void net_bit_settle(vl_net_rec *net)
{
    vl_net_select_update(net);
    vl_resolve_default(net);
    if (net->vhdl_driven && !net->vhdl_driven->update_link)
        vl_net_hooks.queue_signal_update(net->vhdl_driven);
}

// The bits a force names: slots [first, first + count) of the net, and the
// value's bit for slot i is bit i - first; slots outside the net are left
// out where the loops run.
struct net_select {
    int64_t first;
    int64_t count;
};
static net_select whole_select(vl_net_object *o) { return net_select{0, (int64_t)vl_net_width(o)}; }

// An index or a part-select of the net's declared range as its slots; an
// index that is x, z or outside the range names no slot.
static net_select index_select(vl_net_object *o, const vreg *index)
{
    int32_t off = 0;
    // The empty selection {0, 0} makes the force and release loops stop before their first slot,
    // so a bad index does nothing.
    if (!o->type || !vl_reg_index_offset(&off, index, o->type) || off < 0 || (uint32_t)off >= vl_net_width(o))
        return net_select{0, 0};
    return net_select{off, 1};
}
static net_select slice_select(vl_net_object *o, const type_desc *part)
{
    const type_desc *d = o->type;
    if (!d || !part)
        return net_select{0, 0};
    // On a net [7:0] the part [9:6] gives first 6 and count 4; the loops take slots 6 and 7 and
    // stop at the net's width. On a net [7:4] the part [5:2] gives first 2 - 4 = -2; the loops
    // begin at slot 0, which takes value bit 0 - (-2) = 2.
    int64_t low_end = d->direction == -1 ? td_low(part) : td_high(part);
    int64_t first = d->direction == -1 ? low_end - td_right(d) : td_right(d) - low_end;
    return net_select{first, td_width(part)};
}
static int slot_in(vl_net_object *o, net_select sel, int64_t i)
{
    return i >= 0 && i < (int64_t)vl_net_width(o) && i >= sel.first && i < sel.first + sel.count;
}

// Claims bits for a record without changing their value; force_net does that later. Each bit holds
// one use, so forcing 8 connected bits raises use_count by 8, and an older force loses a use for
// each bit taken from it. Bits that already hold this record are not counted again, so the
// statement can run repeatedly.
static void start_net_force(vl_net_object *o, vl_force_rec *record, net_select sel)
{
    vl_net_slot *bits = vl_net_slots(o);
    for (int64_t i = sel.first < 0 ? 0 : sel.first; slot_in(o, sel, i); i++) {
        if (!bits[i].net)
            continue;
        vl_net_ext *e = vl_net_extension(bits[i].net);
        if (e->force && e->force != record)
            release_record((vl_force_rec *)e->force);
        if (e->force != record)
            record->use_count++;
        e->force = record;
    }
    record->kind = 1;
}

static void force_net(vl_net_object *o, const vreg *value, const type_desc *value_type, vl_force_rec *record,
                      net_select sel)
{
    vreg v[2] = {};
    const vreg *src = value;
    if (value_type && value_type->kind == TD_REAL) {
        // The buffer has two pairs, so a real is forced as a 64-bit number; bits of a wider net
        // above that get 0.
        vl_reg_from_real(v, 64, *(const double *)value);
        src = v;
    }
    int64_t sw = value_type && value_type->kind != TD_REAL ? td_width(value_type) : 64;
    vl_net_slot *bits = vl_net_slots(o);
    for (int64_t i = sel.first < 0 ? 0 : sel.first; slot_in(o, sel, i); i++) {
        vl_net_rec *n = bits[i].net;
        // A later force may have taken some of these bits since the claim. Their record differs,
        // and this older value must not touch them.
        if (!n || !n->ext || n->ext->force != record)
            continue;
        int64_t k = i - sel.first;
        int b = k < sw ? get_bit(src, (int32_t)k) : 0;
        // A forced z has no strength (as a z driver has).
        n->ext->resolved = b == 2 ? (vl_strength)VL_STRENGTH_HIZ : (vl_strength)(b | 0xD8);
        net_bit_settle(n);
    }
}

static void release_net(vl_net_object *o, net_select sel)
{
    vl_net_slot *bits = vl_net_slots(o);
    for (int64_t i = sel.first < 0 ? 0 : sel.first; slot_in(o, sel, i); i++) {
        vl_net_rec *n = bits[i].net;
        if (!n || !n->ext || !n->ext->force)
            continue;
        vl_force_rec *r = (vl_force_rec *)n->ext->force;
        // The force has to be gone before the bit is settled, because settling is what lets the
        // drivers decide its value again. Each bit gives back the one use that start_net_force
        // took.
        n->ext->force = nullptr;
        release_record(r);
        net_bit_settle(n);
    }
}

// Nets kept whole: the force record and the forced value of each forced
// net; while a value is set the net resolves to it, whatever its drivers
// drive.
struct whole_force_rec {
    vl_whole_net_rec *net;
    vl_force_rec *record;
    uint32_t *value;             // word pairs, null until the first value
    void *update_action;         // the net's own update, back at the release
    whole_force_rec *next;
};
// Holds at most one entry per net: start_whole_force looks for an existing entry before it puts a
// new one at the head. Net records themselves carry no force, so this list is the only place where
// a whole net's force is found.
static whole_force_rec *whole_forces = nullptr;
static uint32_t (*drivers_resolve_atomic)(vl_kwhole_net *net) = nullptr;

static whole_force_rec *whole_force_of(const vl_whole_net_rec *net)
{
    for (whole_force_rec *f = whole_forces; f; f = f->next)
        if (f->net == net)
            return f;
    return nullptr;
}

static uint32_t resolve_atomic_forced(vl_kwhole_net *k)
{
    vl_whole_net_rec *net = (vl_whole_net_rec *)k;
    whole_force_rec *f = whole_forces ? whole_force_of(net) : nullptr;
    // A net without a force, or claimed but with no value yet, resolves through the routine that
    // vl_var_bind saved.
    if (!f || !f->value)
        return drivers_resolve_atomic ? drivers_resolve_atomic(k) : 0u;
    size_t bytes = vl_whole_words(net->width) * 8u;
    // The result follows the change codes used elsewhere: 0 when the net already shows the forced
    // value, 64 when the copy changes it.
    if (memcmp(net->value, f->value, bytes) == 0)
        return 0;
    memcpy(net->value, f->value, bytes);
    return 64;
}

static void start_whole_force(vl_whole_net_rec *net, vl_force_rec *record)
{
    whole_force_rec *f = whole_force_of(net);
    if (!f) {
        f = (whole_force_rec *)core_free_alloc(sizeof *f);
        f->net = net;
        f->next = whole_forces;
        whole_forces = f;
        // A net of one driver takes that driver's value as it is: while
        // forced it resolves, which reads the force.
        f->update_action = net->update_action;
        net->update_action = action_address(ACT_qvksVlResolveAtomic);
    }
    // The entry holds a single use of its record, however wide the net is. When a new force
    // replaces an older one, the old value stays in effect until the new record delivers its
    // first.
    if (f->record != record) {
        release_record(f->record);
        record->use_count++;
        f->record = record;
    }
    record->kind = 1;
}

static void force_whole(vl_whole_net_rec *net, const vreg *value, const type_desc *value_type, vl_force_rec *record)
{
    whole_force_rec *f = whole_force_of(net);
    // Only the record that claimed the net last may set its value; a call from a replaced force
    // ends here.
    if (!f || f->record != record)
        return;
    vreg v[2] = {};
    const vreg *src = value;
    if (value_type && value_type->kind == TD_REAL) {
        vl_reg_from_real(v, 64, *(const double *)value);
        src = v;
    }
    int64_t sw = value_type && value_type->kind != TD_REAL ? td_width(value_type) : 64;
    uint32_t words = vl_whole_words(net->width);
    if (!f->value)
        f->value = (uint32_t *)core_free_alloc(words * 8u);
    memset(f->value, 0, words * 8u);
    // Rebuilds the value as alternating val and unk words. Bit 37 belongs to pair 1, so its value
    // bit goes into word 2 and its unknown bit into word 3, both at position 37 % 32 = 5. The
    // buffer was cleared first because bits are only ever set here.
    for (uint32_t i = 0; i < net->width; i++) {
        int b = (int64_t)i < sw ? get_bit(src, (int32_t)i) : 0;
        f->value[2 * (i / 32)] |= (uint32_t)(b & 1) << (i % 32);
        f->value[2 * (i / 32) + 1] |= (uint32_t)(b >> 1) << (i % 32);
    }
    // Nothing is written to the net directly; the queued update runs the resolve action, and that
    // copies the forced value in.
    vl_whole_net_queue(net);
}

static void release_whole(vl_whole_net_rec *net)
{
    for (whole_force_rec **at = &whole_forces; *at; at = &(*at)->next)
        if ((*at)->net == net) {
            // The entry leaves the list before the net is queued, otherwise the resolver would
            // still find the force. The net's own update action is also put back first, so the
            // update runs as it did before the force. A net without an entry is left alone.
            whole_force_rec *f = *at;
            *at = f->next;
            release_record(f->record);
            net->update_action = f->update_action;
            core_free(f->value);
            core_free(f);
            // The drivers decide again.
            vl_whole_net_queue(net);
            return;
        }
}

// Empties the list without reading the nets or force records it points to, so those may already be
// gone when this is called.
void vl_var_forces_reset(void)
{
    while (whole_force_rec *f = whole_forces) {
        whole_forces = f->next;
        core_free(f->value);
        core_free(f);
    }
}

static int is_whole_net(const void *object)
{
    const vl_net_object *o = (const vl_net_object *)object;
    return is_net(object) && o->decl && o->decl->whole && o->bits;
}

// A net kept whole has no bits to hold a force.
static int net_bits_forceable(const void *object)
{
    const vl_net_object *o = (const vl_net_object *)object;
    return is_net(object) && !(o->decl && o->decl->whole);
}

// Claims one bit; vl_index_force then supplies its value with the same record. Only a net kept as
// bits can be forced in part, so variables and whole nets end in a runtime error. The slice
// routines follow the same pattern.
void vl_start_index_force(vl_var_object *object, const vreg *index, vl_force_rec *record)
{
    if (!net_bits_forceable(object)) {
        runtime_error("Invalid target for %s: '%s'.", "force", object);
        return;
    }
    start_net_force((vl_net_object *)object, record, index_select((vl_net_object *)object, index));
}

void vl_start_slice_force(vl_var_object *object, const type_desc *part, vl_force_rec *record)
{
    if (!net_bits_forceable(object)) {
        runtime_error("Invalid target for %s: '%s'.", "force", object);
        return;
    }
    start_net_force((vl_net_object *)object, record, slice_select((vl_net_object *)object, part));
}

// Works out the selection again from the index, so the caller has to pass the one it claimed with;
// bits not held by this record are skipped.
void vl_index_force(vl_var_object *object, const vreg *index, const vreg *value, const type_desc *value_type,
                    vl_force_rec *record)
{
    if (!net_bits_forceable(object)) {
        runtime_error("Invalid target for %s: '%s'.", "assignment", object);
        return;
    }
    vl_net_object *o = (vl_net_object *)object;
    force_net(o, value, value_type, record, index_select(o, index));
}

void vl_slice_force(vl_var_object *object, const type_desc *part, const vreg *value, const type_desc *value_type,
                    vl_force_rec *record)
{
    if (!net_bits_forceable(object)) {
        runtime_error("Invalid target for %s: '%s'.", "assignment", object);
        return;
    }
    vl_net_object *o = (vl_net_object *)object;
    force_net(o, value, value_type, record, slice_select(o, part));
}

void vl_index_release(vl_var_object *object, const vreg *index)
{
    if (!net_bits_forceable(object)) {
        runtime_error("Invalid target for %s: '%s'.", "release", object);
        return;
    }
    release_net((vl_net_object *)object, index_select((vl_net_object *)object, index));
}

void vl_slice_release(vl_var_object *object, const type_desc *part)
{
    if (!net_bits_forceable(object)) {
        runtime_error("Invalid target for %s: '%s'.", "release", object);
        return;
    }
    release_net((vl_net_object *)object, slice_select((vl_net_object *)object, part));
}

// Serves both force (nonzero) and procedural assign (zero). A net accepts only a force, so an
// assign to one falls through to the variable test and is reported as an invalid target.
void vl_start_force(vl_var_object *object, vl_force_rec *record, int force)
{
    if (force && is_net(object)) {
        if (is_whole_net(object)) {
            start_whole_force(vl_net_whole((vl_net_object *)object), record);
            return;
        }
        start_net_force((vl_net_object *)object, record, whole_select((vl_net_object *)object));
        return;
    }
    if (!is_variable(object)) {
        runtime_error("Invalid target for %s: '%s'.", force ? "force" : "procedural continuous assignment", object);
        return;
    }
    vl_var_aux_rec *aux = vl_var_aux(object);
    vl_force_layer *top = (vl_force_layer *)aux->force;
    record->use_count++;
    record->kind = force ? 1u : 0u;
    if (force) {
        // A second force replaces the first in the same layer, leaving the assign below untouched.
        // If the top is an assign or the stack is empty, the force gets a new layer above it.
        if (top && top->record && top->record->kind == 1) {
            if (top->record != record)
                release_record(top->record);
            top->record = record;
        } else {
            aux->force = new_layer(top, record);
        }
        return;
    }
    // An assign lies below a force, or on top without one.
    vl_force_layer **at = (vl_force_layer **)&aux->force;
    // Steps past a force so that the assign is placed beneath it and shows only after the release.
    // The pointer to a link lets the same code fill the top of the stack or the place below.
    if (*at && (*at)->record && (*at)->record->kind == 1)
        at = &(*at)->below;
    if (*at) {
        if ((*at)->record != record)
            release_record((*at)->record);
        (*at)->record = record;
    } else {
        *at = new_layer(nullptr, record);
    }
}

void vl_force(vl_var_object *object, const vreg *value, const type_desc *value_type, vl_force_rec *record)
{
    if (is_net(object)) {
        if (is_whole_net(object))
            force_whole(vl_net_whole((vl_net_object *)object), value, value_type, record);
        else if (net_bits_forceable(object))
            force_net((vl_net_object *)object, value, value_type, record, whole_select((vl_net_object *)object));
        return;
    }
    if (!is_variable(object)) {
        runtime_error("Invalid target for %s: '%s'.", "assignment", object);
        return;
    }
    vl_var_aux_rec *aux = vl_var_aux(object);
    vl_force_layer *top = (vl_force_layer *)aux->force;
    // Only the top layer may write. An assign hidden by a force computes its value in vain here,
    // and its process is woken again by vl_release when the force goes.
    if (!top || top->record != record)
        return;
    // The layer's own value goes in past the force test of the assignment.
    aux->force = nullptr;
    // aux is still passed although its force is cleared, because the store needs the chain to wake
    // the waiters. The layer is put back straight after, so ordinary stores are blocked again.
    vl_reg_asgn(object->storage, object->type, value, value_type, aux);
    aux->force = top;
}

// Ends a force (nonzero) or a procedural assign (zero). A variable keeps the value it has: nothing
// is stored here, and it changes with the next store or when an assign below runs again.
void vl_release(vl_var_object *object, int release)
{
    if (release && is_net(object)) {
        if (is_whole_net(object))
            release_whole(vl_net_whole((vl_net_object *)object));
        else if (net_bits_forceable(object))
            release_net((vl_net_object *)object, whole_select((vl_net_object *)object));
        return;
    }
    if (!is_variable(object)) {
        runtime_error("Invalid target for %s: '%s'.", release ? "release" : "deassign", object);
        return;
    }
    vl_var_aux_rec *aux = vl_var_aux(object);
    vl_force_layer **at = (vl_force_layer **)&aux->force;
    if (release) {
        vl_force_layer *top = *at;
        // A release with no force on top does nothing; in particular it does not remove a
        // procedural assign.
        if (!top || !top->record || top->record->kind != 1)
            return;
        *at = top->below;
        release_record(top->record);
        core_free(top);
        // The assign below takes the variable again.
        if (vl_force_layer *assign = *at) {
            // The assign's value may have been dropped while the force was on, so its thread is
            // sent back to record->code to evaluate and store it afresh.
            if (vl_thread *t = vl_thread_of(assign->record->process)) {
                t->resume = assign->record->code;
                vl_schedule_thread(t);
            } else if (assign->record->process) {
                // A process of the kernel's own (an access routine's
                // assign) forces its value again when woken.
                schedule_wakeup(assign->record->process, 0, 0);
            }
        }
        return;
    }
    // A deassign reaches below an active force and removes the assign there, so the forced value
    // stays in place.
    if (*at && (*at)->record && (*at)->record->kind == 1)
        at = &(*at)->below;
    vl_force_layer *assign = *at;
    if (!assign)
        return;
    *at = assign->below;
    release_record(assign->record);
    core_free(assign);
}

// A variable used where a net is needed: a new implicit wire of its width,
// driven from the variable by a continuous assignment of strength (6, 6).
static vl_net_slot *variable_as_net(void *object, int, int)
{
    vl_var_object *v = (vl_var_object *)object;
    vl_net_object *o = (vl_net_object *)core_nofree_alloc(sizeof(vl_net_object));
    vl_net_decl *d = (vl_net_decl *)core_nofree_alloc(sizeof(vl_net_decl));
    d->type_word = VL_ACC_NET | ((uint32_t)VL_NET_WIRE << 16);
    d->line = v->decl ? v->decl->line : 0;
    d->name = v->decl ? v->decl->name : nullptr;
    type_desc *t = nullptr;
    int32_t width = v->type ? td_width(v->type) : 1;
    // A one-bit wire goes without a type. A wider one gets its own copy of the variable's type,
    // because the kind is changed to a net's and the variable must keep its own.
    if (width > 1) {
        t = (type_desc *)core_nofree_alloc(sizeof(type_desc));
        *t = *v->type;
        t->kind = TD_NET;
    }
    // The net has to be initialised before the assignment is created, since o->bits is read as the
    // assignment's target.
    vl_init_net(v->parent, o, d, t, nullptr, 0);
    vl_create_contasgn_fast(0, o->bits, t, v, d->name, 6, 6, nullptr, 2);
    return vl_net_slots(o);
}

// A memory word used as a net target: a new implicit wire of the word's
// width, "#IMPLICIT-WIRE(memory[index])", driven with strength (6, 6) by a
// process that copies the word whenever the memory changes (and once at
// time zero).
struct word_wire {
    vl_var_object *memory;
    vreg index;
    vl_net_object *wire;
    void *driver;                // scalar or vector driver
    const type_desc *word_type;  // a register type of the word's width
};

static void copy_word(void *argument)
{
    word_wire *w = (word_wire *)argument;
    vreg value[64];
    // The local buffer has 64 pairs, so a word of more than 2048 bits is not copied and the wire
    // is not driven.
    if (td_width(w->word_type) > 64 * 32)
        return;
    vl_reg_memsel(value, w->word_type, w->memory->storage, w->memory->type, &w->index);
    // driver is an untyped pointer, so this test has to agree with memory_word_wire, which makes a
    // scalar driver for width 1 and a vector driver otherwise.
    if (vl_net_width(w->wire) == 1)
        vl_drive_scalar_no_delay((vl_driver_rec *)w->driver, value);
    else
        vl_drive_vector_no_delay((vl_vector_driver *)w->driver, value);
}

static vl_net_slot *memory_word_wire(void *object, int index, int line, int file_index)
{
    vl_var_object *m = (vl_var_object *)object;
    const type_desc *elem = m->type ? (const type_desc *)m->type->element : nullptr;
    // An index outside the memory, or an object without an element type, reports the place in the
    // source and returns null instead of a slot.
    if (!elem || index < td_low(m->type) || index > td_high(m->type)) {
        char text[600];
        const char *file = vl_net_object_hooks.file_name(file_index);
        snprintf(text, sizeof text, "%s(%d): bit-select into '%s' is out of bounds", file ? file : "", line,
                 m->decl && m->decl->name ? m->decl->name : "");
        vl_net_object_hooks.runtime_error(text);
        return nullptr;
    }
    word_wire *w = (word_wire *)core_nofree_alloc(sizeof(word_wire));
    w->memory = m;
    w->index = vreg{(uint32_t)index, 0};
    int32_t width = td_width(elem);
    type_desc *reg = (type_desc *)core_nofree_alloc(sizeof(type_desc));
    *reg = *elem;
    reg->kind = TD_REG;
    // A memory element and a register are laid out differently, so the word gets a register type:
    // 8 bytes for each started group of 32 bits. A 40-bit word takes 8 * ((40 + 31) / 32) = 16
    // bytes.
    reg->size = 8 * ((width + 31) / 32);
    w->word_type = reg;
    type_desc *net_type = nullptr;
    if (width > 1) {
        net_type = (type_desc *)core_nofree_alloc(sizeof(type_desc));
        *net_type = *reg;
        net_type->kind = TD_NET;
    }
    char name[600];
    snprintf(name, sizeof name, "#IMPLICIT-WIRE(%s[%d])", m->decl && m->decl->name ? m->decl->name : "", index);
    // The name is built in a local buffer, but the declaration keeps the pointer, so it needs
    // storage that outlives this call.
    char *kept = (char *)core_nofree_alloc(strlen(name) + 1);
    memcpy(kept, name, strlen(name) + 1);
    vl_net_decl *d = (vl_net_decl *)core_nofree_alloc(sizeof(vl_net_decl));
    d->type_word = VL_ACC_NET | ((uint32_t)VL_NET_WIRE << 16);
    d->line = (uint32_t)line;
    d->name = kept;
    vl_net_object *o = (vl_net_object *)core_nofree_alloc(sizeof(vl_net_object));
    vl_init_net(m->parent, o, d, net_type, nullptr, 0);
    w->wire = o;
    // The process is made before the driver because the driver is created for it. It also holds w,
    // which is why the record comes from storage that is not freed.
    process_rec *p = vl_create_process(m->parent, nullptr, copy_word, w, 1);
    p->flags |= VL_THREAD_FIXED_SENSITIVITY;
    if (width == 1) {
        w->driver = vl_create_scalar_driver(&vl_net_slots(o)[0].net, 6, 6, p);
    } else {
        w->driver = vl_create_vector_driver(net_type, 6, 6, p);
        vl_init_vector_driver((vl_net_rec ***)o->bits, net_type);
    }
    // vl_reg_memasgn fires this one chain for a change in any word, so the process also runs when
    // a neighbouring word is written and then drives the same value again.
    vl_sensitize_thread(p, &vl_var_aux(m)->chain, 0xFF);
    return vl_net_slots(o);
}

void vl_var_bind(void)
{
    // A forced net kept whole resolves to its force; the others as the
    // net layer resolves them.
    if (vl_net_action_hooks.resolve_atomic != resolve_atomic_forced) {
        // The earlier resolver is saved only while it is not ours. A second call without that test
        // would save resolve_atomic_forced as its own fallback, and an unforced net would then
        // recurse without end.
        drivers_resolve_atomic = vl_net_action_hooks.resolve_atomic;
        vl_net_action_hooks.resolve_atomic = resolve_atomic_forced;
    }
    vl_net_object_hooks.memory_word_wire = memory_word_wire;
    vl_net_object_hooks.variable_as_net = variable_as_net;
    // Delayed assignments go through the same stores as immediate ones, so they respect forces and
    // wake waiters in the same way.
    vl_nba_hooks.reg_asgn = vl_reg_asgn;
    vl_nba_hooks.reg_bitasgn = vl_reg_bitasgn;
    vl_nba_hooks.reg_partasgn = vl_reg_partasgn;
}

// ------------------------------------------------------- generic access

static uint32_t acc_of(const void *object)
{
    // Depends on the same layout as is_net: the declaration pointer first in the object, the kind
    // in the low half of its first word. Null gives kind 0, which the callers below treat as
    // invalid or ignore.
    const uint32_t *decl = object ? *(const uint32_t *const *)object : nullptr;
    return decl ? (decl[0] & 0xFFFF) : 0;
}
static const char *name_of(const void *object)
{
    if (!object)
        return "";
    if (is_net(object)) {
        const vl_net_object *o = (const vl_net_object *)object;
        return o->decl && o->decl->name ? o->decl->name : "";
    }
    const vl_var_object *v = (const vl_var_object *)object;
    return v->decl && v->decl->name ? v->decl->name : "";
}
static void object_error(const char *format, const void *object)
{
    char text[600];
    snprintf(text, sizeof text, format, name_of(object));
    vl_net_object_hooks.runtime_error(text);
}
static int is_parameter(uint32_t k) { return k == 220 || k == 222; }
// Kinds whose whole value can be read as one number. Memories and events are left out, so
// vl_obj_ref rejects them.
static int value_kind(uint32_t k)
{
    return k == VL_ACC_REG || k == VL_ACC_INTEGER || k == VL_ACC_REAL || k == VL_ACC_TIME || is_parameter(k);
}

// A net's value is scattered over its slots and has to be gathered, while a variable or parameter
// is converted straight from its storage. On an error dst is left unwritten.
void vl_obj_ref(vreg *dst, const type_desc *dst_type, void *object)
{
    uint32_t k = acc_of(object);
    if (k == VL_ACC_NET) {
        vl_net_object *o = (vl_net_object *)object;
        vl_net_to_reg(dst, dst_type, vl_net_slots(o), o->type, o);
        return;
    }
    if (!value_kind(k)) {
        object_error("Invalid variable expression: '%s'.", object);
        return;
    }
    vl_var_object *v = (vl_var_object *)object;
    vl_reg_asgn_fast(dst, dst_type, v->storage, v->type);
}

static int indexable(uint32_t k, const void *object)
{
    if (k == VL_ACC_NET || k == VL_ACC_REG || k == VL_ACC_INTEGER || k == VL_ACC_TIME)
        return 1;
    // The type is looked at only for parameters, since a real parameter has no bits to select.
    return is_parameter(k) && ((const vl_var_object *)object)->type->kind != TD_REAL;
}

void vl_obj_index_ref(vreg *dst, const type_desc *dst_type, void *object, const vreg *index)
{
    uint32_t k = acc_of(object);
    if (k == VL_ACC_MEMORY) {
        // A memory's index selects a word.
        vl_var_object *m = (vl_var_object *)object;
        vl_reg_memsel(dst, dst_type, m->storage, m->type, index);
        return;
    }
    if (!indexable(k, object)) {
        object_error("Invalid index expression: '%s'.", object);
        return;
    }
    if (k == VL_ACC_NET) {
        vl_net_object *o = (vl_net_object *)object;
        // The selected bit comes back with its value in the low 32 bits and its unknown flag in
        // the high 32. It is put into a pair with a one-bit register type so that the usual
        // conversion can fit it to the destination.
        uint64_t bits = vl_net_bitsel(o, index);
        vreg b = {(uint32_t)bits, (uint32_t)(bits >> 32)};
        type_desc one{};
        one.kind = TD_REG;
        one.size = 8;
        one.high.w.hi = 1;
        vl_reg_asgn_fast(dst, dst_type, &b, &one);
        return;
    }
    vl_var_object *v = (vl_var_object *)object;
    vl_reg_bitsel(dst, dst_type, v->storage, v->type, index);
}

void vl_obj_slice_ref(vreg *dst, const type_desc *dst_type, void *object, const type_desc *part)
{
    uint32_t k = acc_of(object);
    if (!indexable(k, object)) {
        object_error("Invalid part select expression: '%s'.", object);
        return;
    }
    if (k == VL_ACC_NET) {
        vl_net_object *o = (vl_net_object *)object;
        vreg whole[64];
        type_desc t = *o->type;
        t.kind = TD_REG;
        // The net is first gathered into a register copy of up to 2048 bits, and the part is taken
        // from that. For a wider net dst stays as it was.
        if (td_width(&t) > 64 * 32)
            return;
        vl_net_to_reg(whole, &t, vl_net_slots(o), o->type, o);
        vl_reg_partsel(dst, dst_type, whole, &t, part);
        return;
    }
    vl_var_object *v = (vl_var_object *)object;
    vl_reg_partsel(dst, dst_type, v->storage, v->type, part);
}

static int assignable(uint32_t k) { return k == VL_ACC_REG || k == VL_ACC_INTEGER || k == VL_ACC_REAL || k == VL_ACC_TIME; }

// Nets and parameters are refused here: a net gets its value from drivers or a force, and a
// parameter is read-only to these routines.
int vl_obj_asgn(void *object, const vreg *value, const type_desc *value_type)
{
    if (!assignable(acc_of(object))) {
        object_error("Invalid target for assignment: '%s'.", object);
        return 0;
    }
    vl_var_object *v = (vl_var_object *)object;
    // aux is passed as it stands, possibly null. Without it there is neither a force nor a waiter,
    // so an assignment has no reason to create one.
    return vl_reg_asgn(v->storage, v->type, value, value_type, v->aux);
}

int vl_obj_index_asgn(void *object, const vreg *index, const vreg *value, const type_desc *value_type)
{
    uint32_t k = acc_of(object);
    // On a memory the index names a word and the value is converted to the element's type; on
    // other kinds it names a bit, and only bit 0 of the value is used.
    if (k == VL_ACC_MEMORY) {
        vl_var_object *m = (vl_var_object *)object;
        return vl_reg_memasgn(m->storage, m->type, value, value_type, index, m->aux);
    }
    if (!assignable(k) || k == VL_ACC_REAL) {
        object_error("Invalid target for assignment: '%s'.", object);
        return 0;
    }
    (void)value_type;
    vl_var_object *v = (vl_var_object *)object;
    return vl_reg_bitasgn(v->storage, v->type, value, index, v->aux);
}

int vl_obj_slice_asgn(void *object, const type_desc *part, const vreg *value, const type_desc *value_type)
{
    uint32_t k = acc_of(object);
    // A real has no bits to address, so it is refused together with nets, parameters and memories.
    if (!assignable(k) || k == VL_ACC_REAL) {
        object_error("Invalid target for assignment: '%s'.", object);
        return 0;
    }
    vl_var_object *v = (vl_var_object *)object;
    return vl_reg_partasgn(v->storage, v->type, value, value_type, part, v->aux);
}

void vl_queue_obj(void *object, uint32_t edge)
{
    uint32_t k = acc_of(object);
    if (k == VL_ACC_NET) {
        vl_queue_net((vl_net_object *)object, edge);
        return;
    }
    // A parameter is accepted although the assignments above refuse it, so an expression may list
    // one. A memory is waited on as a whole. Other kinds are passed over without a message.
    if (value_kind(k) || k == VL_ACC_MEMORY || k == VL_ACC_EVENT)
        vl_queue_var((vl_var_object *)object, edge);
}

// ------------------------------------------------------------ bounds

static void located_error(const char *format, const void *object, int line, int file_index)
{
    char text[900];
    const char *file = vl_net_object_hooks.file_name(file_index);
    snprintf(text, sizeof text, format, file ? file : "", line, name_of(object));
    vl_net_object_hooks.runtime_error(text);
}

static const type_desc *type_of_object(const void *object)
{
    return is_net(object) ? ((const vl_net_object *)object)->type : ((const vl_var_object *)object)->type;
}

// Reports faulty bounds but neither corrects the part nor returns a result, so the caller goes on
// either way. One call can give several messages.
void vl_slice_check(void *object, const type_desc *part, int line, int file_index)
{
    const type_desc *t = type_of_object(object);
    if (!t || !part)
        return;
    int declared_down = td_left(t) >= td_right(t);
    int part_down = td_left(part) >= td_right(part);
    // A range of one bit has no direction: its bounds are equal and would count as descending.
    // Without this exception a select [3:3] on a net [0:7] would be called reversed, while [2:5]
    // on [7:0] rightly is.
    int single = td_left(t) == td_right(t) || td_left(part) == td_right(part);
    if (declared_down != part_down && !single)
        located_error("%s(%d): Bounds of part-select into '%s' is reversed", object, line, file_index);
    // Range errors are reported for nets only; a variable just has its direction checked, and
    // vl_reg_partasgn drops the bits outside it.
    if (!is_net(object))
        return;
    // For a net [7:0] the part [9:6] gives the MSB message only, as 9 lies above 7 while 6 is
    // inside. A part [9:8] gives both.
    if (td_high(part) > td_high(t) || td_high(part) < td_low(t))
        located_error("%s(%d): MSB of part-select into '%s' is out of bounds", object, line, file_index);
    if (td_low(part) < td_low(t) || td_low(part) > td_high(t))
        located_error("%s(%d): LSB of part-select into '%s' is out of bounds", object, line, file_index);
}

int vl_index_check(void *object, const vreg *index, int line, int file_index)
{
    const type_desc *t = type_of_object(object);
    int32_t off = 0;
    int ok = t && vl_reg_index_offset(&off, index, t);
    // A bad index on a variable is told through the return value alone, without a message. An
    // object without a type also counts as a failed check.
    if (!ok && is_net(object))
        located_error("%s(%d): bit-select into '%s' is out of bounds", object, line, file_index);
    return ok;
}

// ------------------------------------------------------------- names

int vl_name_compare(const char *a, const char *b)
{
    size_t la = strlen(a), lb = strlen(b);
    if (a[0] == '\\' && b[0] != '\\' && la >= 2) {
        int c = strncmp(a + 1, b, la - 2);
        // strncmp stops at the shorter text, so the length decides a tie. An escaped abc has 5
        // characters and compares 3: it equals abc, and against abcd it gives -1.
        return c ? c : (lb == la - 2 ? 0 : -1);
    }
    if (b[0] == '\\' && a[0] != '\\' && lb >= 2) {
        int c = strncmp(a, b + 1, lb - 2);
        return c ? c : (la == lb - 2 ? 0 : 1);
    }
    return strcmp(a, b);
}

int64_t vl_vector_to_int64(const vreg *v, const type_desc *type)
{
    int32_t w = type ? td_width(type) : 32;
    // Bits that are x or z count as 0. At most two pairs are read, so anything above bit 63 is
    // ignored; a null type is read as 32 unsigned bits.
    uint64_t lo = v[0].val & ~v[0].unk;
    uint64_t hi = w > 32 ? (v[1].val & ~v[1].unk) : 0;
    uint64_t x = lo | (hi << 32);
    int is_signed = type && (type->kind == TD_REG_SIGNED || type->kind == TD_MEMELEM_SIGNED);
    // Widths of 32 and 64 already fill their words and need no extension. A signed 40-bit value
    // with bit 39 set gets bits 40 to 63. A signed 8-bit 0xFF is extended to bit 31 only and
    // returns 0xFFFFFFFF, which is -1 just when taken as 32 bits.
    if (is_signed && w > 0 && w <= 64 && (w % 32) != 0) {
        uint64_t top = 1ull << (w - 1);
        if (x & top) {
            // Extended to the end of the 32-bit word that holds the top bit.
            int end = w > 32 ? 64 : 32;
            for (int b = w; b < end; b++)
                x |= 1ull << b;
        }
    }
    return (int64_t)x;
}

// ------------------------------------------------------ net select waits

void vl_queue_net_index_alias(vl_net_slot *bits, const type_desc *declared, const vreg *index, uint32_t edge)
{
    int32_t off = 0;
    if (!bits || !vl_reg_index_offset(&off, index, declared) || off < 0 || off >= td_width(declared))
        return;
    wait_on_bit(&bits[off], edge);
}

void vl_queue_net_slice_alias(vl_net_slot *bits, const type_desc *range, const type_desc *declared, uint32_t edge)
{
    if (!bits || !range || !declared)
        return;
    int32_t w = td_width(declared);
    // The range's bits as slots of the declared net, clipped to its width.
    int64_t lo_index = declared->direction == -1 ? td_low(range) : td_high(range);
    // The same offset rule as in slice_select: with a declared range [0:7], the part [2:5] starts
    // at slot 7 - 5 = 2.
    int64_t first = declared->direction == -1 ? lo_index - td_right(declared) : td_right(declared) - lo_index;
    int32_t n = td_width(range);
    for (int32_t k = 0; k < n; k++) {
        int64_t s = first + k;
        if (s < 0 || s >= w)
            continue;
        wait_on_bit(&bits[s], edge);
        // An edge is judged on the lowest bit of the part that lies inside the net, so the loop
        // ends once that one is registered. Other waits go on to join each remaining bit's chain.
        if (is_edge(edge))
            return;
    }
}

void vl_queue_net_slice(vl_net_object *object, const type_desc *range, uint32_t edge)
{
    vl_queue_net_slice_alias(vl_net_slots(object), range, object->type, edge);
}

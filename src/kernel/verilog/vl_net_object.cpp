// Verilog net objects, selects, the packed cache and packed values.
#include "kernel/verilog/vl_net_object.h"

#include <cstdio>
#include <cstring>

#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/vl_net_actions.h"
#include "kernel/core/wheel_state.h"
#include "kernel/verilog/vl_driver.h"
#include "shared/base/messages.h"

// Raised by the creation and cache functions below and set back to zero by
// vl_net_object_restart_reset.
vl_net_object_counters vl_net_object_stats;

// ---------------------------------------------------------------- hooks

// NOT-BUILT: linking a net object into the hierarchy (elaboration binds it).
static void nb_link(void *, vl_net_object *, int) { routine_not_built("vl_link_net_object"); }
// With this default a message begins with the bare line, as in "(12): ...".
static const char *plain_file(int) { return ""; }
// Callers of the error hook still return null or 0 afterwards, so a replacement that returns is
// handled too.
static void plain_error(const char *text) { rt_report(SEV_FATAL, "%s\n", text); }
// NOT-BUILT: variables as nets and memory-word wires need threads.
static vl_net_slot *nb_variable(void *, int, int)
{
    routine_not_built("vl_variable_as_net");
    return nullptr;
}
static vl_net_slot *nb_memory(void *, int, int, int)
{
    routine_not_built("vl_memory_word_wire");
    return nullptr;
}
// The initialiser is positional: its order must follow the fields of vl_net_object_hooks_t.
static const vl_net_object_hooks_t defaults = {nb_link, plain_file, plain_error, nb_variable, nb_memory};
vl_net_object_hooks_t vl_net_object_hooks = defaults;
void vl_net_object_hooks_reset(void) { vl_net_object_hooks = defaults; }

// ---------------------------------------------------------------- shapes

uint32_t vl_net_width(const vl_net_object *o)
{
    // A net without a type is one bit wide, and a width of zero or less is raised to 1, so callers
    // can allocate and loop without a check for an empty net.
    int32_t w = o->type ? td_width(o->type) : 1;
    return w > 0 ? (uint32_t)w : 1u;
}

static uint32_t type_width(const type_desc *t)
{
    int32_t w = t ? td_width(t) : 1;
    return w > 0 ? (uint32_t)w : 1u;
}

int32_t vl_net_slot_index(const type_desc *type, uint32_t slot)
{
    if (!type)
        return (int32_t)slot;
    // Slot 0 is the rightmost declared index. For [7:0] slot 2 is index 0 + 2 = 2; for [0:7] it is
    // 7 - 2 = 5.
    return type->direction == -1 ? td_right(type) + (int32_t)slot : td_right(type) - (int32_t)slot;
}

// The slot of a declared index, or -1 outside the range.
static int32_t slot_of(const type_desc *type, int32_t index)
{
    // Inverse of vl_net_slot_index, with a range check. In [0:7] index 5 gives slot 7 - 5 = 2, and
    // index 8 gives -1. Without a type just index 0 exists.
    if (!type)
        return index == 0 ? 0 : -1;
    int32_t lo = td_low(type), hi = td_high(type);
    if (lo > hi) {
        int32_t t = lo;
        lo = hi, hi = t;
    }
    if (index < lo || index > hi)
        return -1;
    return type->direction == -1 ? index - td_right(type) : td_right(type) - index;
}

static int index_value(const vreg *index, int32_t *out)
{
    // An x or z bit in the index makes it unusable; the result is then 0 and *out is left as it
    // was, so callers must test the result before reading it.
    if (!index || index[0].unk)
        return 0;
    *out = (int32_t)index[0].val;
    return 1;
}

static int is_net_object(void *object)
{
    vl_net_object *o = (vl_net_object *)object;
    // The low 16 bits of type_word hold the kind of object and the upper 16 the net type, hence
    // the mask.
    return o && o->decl && (o->decl->type_word & 0xFFFFu) == VL_ACC_NET;
}

static const char *object_name(void *object)
{
    vl_net_object *o = (vl_net_object *)object;
    if (!o || !o->decl)
        return "";
    // Other objects (variables, parameters) carry a hierarchy descriptor,
    // whose name is its fourth word.
    if ((o->decl->type_word & 0xFFFFu) != VL_ACC_NET) {
        const char *name = ((const char *const *)o->decl)[3];
        return name ? name : "";
    }
    return o->decl->name ? o->decl->name : "";
}

static void fatal(int line, int file_index, const char *format, const char *name)
{
    // The message body is cut at 399 characters and the whole text at 511. The format must take
    // exactly one string. Control can come back from the hook, so each caller returns its own
    // failure value next.
    char text[512];
    char body[400];
    snprintf(body, sizeof body, format, name);
    snprintf(text, sizeof text, "%s(%d): %s", vl_net_object_hooks.file_name(file_index), line, body);
    vl_net_object_hooks.runtime_error(text);
}

// ---------------------------------------------------------------- creation

static vl_net_rec *new_bit(vl_net_object *o, vl_net_slot *slot, unsigned full_type)
{
    // Only fields with a nonzero start value are set below. The null update_link (not queued),
    // fanout, drivers and ext rely on the allocator returning zeroed memory.
    vl_net_rec *n = (vl_net_rec *)core_nofree_alloc(sizeof(vl_net_rec));
    n->value = n->driven = VL_STRENGTH_HIZ;
    n->flags = VL_NET_NO_CHAIN;
    n->owner = slot;
    // The first update of the net runs the initial resolution, which later chooses the lasting
    // action.
    n->update_action = action_address(ACT_qvksVlInit);
    vl_net_object_stats.bare_records++;
    // These types have a value even when nothing drives them: a tri1 pulls to 1, a supply0 stays
    // 0, a trireg keeps its charge. They therefore need a resolution function from the start.
    if (full_type == VL_NET_TRIREG || full_type == VL_NET_TRI0 || full_type == VL_NET_TRI1 ||
        full_type == VL_NET_SUPPLY0 || full_type == VL_NET_SUPPLY1)
        vl_net_choose_resolution(n, full_type);
    if (full_type == VL_NET_TRIREG && o->decl) {
        vl_net_ext *e = vl_net_extension(n);
        // A declared strength of 0 is replaced by 2.
        e->charge_strength = o->decl->charge_strength ? o->decl->charge_strength : 2;
        // The third delay of a trireg is its charge decay time, not a transition delay. With fewer
        // than three delays the decay flag stays clear and decay_time stays 0, meaning no decay.
        if (o->delay && o->delay->count == 3) {
            n->flags |= VL_NET_DECAYS;
            e->decay_time = o->delay->slot[2];
        }
    }
    // Both the delay record and the declaration's flag are required; vl_insert_net clears that
    // flag to get bits without a delay.
    if (o->delay && o->decl && (o->decl->flags & VL_DECL_HAS_DELAY))
        vl_net_set_delay(n, o->delay);
    return n;
}

// The type of a net declared without one: a scalar net.
static type_desc scalar_net_type = [] {
    // Filled during static initialisation and shared by all nets declared without a type. No
    // static constructor in another source file may create such a net, since it could run before
    // this one.
    type_desc t{};
    t.kind = TD_NET;
    t.direction = -1;
    td_set_width(&t, 1);
    return t;
}();

void vl_init_net(void *scope, vl_net_object *object, vl_net_decl *decl, const type_desc *type,
                 vl_delay_rec *delay, int link)
{
    // After this the object's type is non-null, which the select and width functions then use
    // without the one-bit fallback.
    if (!type)
        type = &scalar_net_type;
    object->decl = decl;
    object->scope = scope;
    object->type = type;
    object->delay = delay;
    uint32_t width = type_width(type);
    unsigned full_type = decl ? vl_decl_full_type(decl) : (unsigned)VL_NET_WIRE;
    vl_net_object_stats.nets++;
    vl_net_object_stats.objects++;
    if (decl && decl->whole) {
        vl_whole_net_rec *w = (vl_whole_net_rec *)core_nofree_alloc(sizeof(vl_whole_net_rec));
        // Each word takes 8 bytes, 4 for aval and 4 for bval, so 40 bits need 2 words or 16 bytes.
        uint32_t words = vl_whole_words(width);
        object->packed = (uint32_t *)core_nofree_alloc(words * 8u);
        // Mask for the last, partly used word: 40 bits leave 8, giving 0xFF. A multiple of 32
        // needs the separate case, because the shift by 0 would give an empty mask.
        uint32_t top = width % 32 ? (1u << (width % 32)) - 1u : ~0u;
        // Setting bval and leaving aval at 0 encodes z. For 40 bits the bval words become
        // 0xFFFFFFFF and 0xFF, so bits above the width stay 0.
        for (uint32_t i = 0; i < words; i++)
            object->packed[2 * i + 1] = i + 1 == words ? top : ~0u;   // all z
        w->owner = object;
        // A chain ends at the shared sentinel rather than at null, once the automata exist.
        w->fanout = automata ? automata->trigger_sentinel : nullptr;
        w->update_action = action_address(ACT_qvksVlResolveAtomic);
        w->width = width;
        w->value = object->packed;
        object->bits = w;
        vl_net_object_stats.whole_nets++;
    } else {
        vl_net_slot *slots = (vl_net_slot *)core_nofree_alloc(width * sizeof(vl_net_slot));
        object->bits = slots;
        object->packed = nullptr;
        for (uint32_t i = 0; i < width; i++) {
            slots[i].object = object;
            // With no_records set the slots keep a null net, so code that walks slots has to test
            // for it.
            if (!(decl && decl->no_records))
                slots[i].net = new_bit(object, &slots[i], full_type);
        }
        if (width > 1) {
            vl_net_object_stats.vector_nets++;
            vl_net_object_stats.vector_bits += width;
        } else {
            vl_net_object_stats.scalar_nets++;
        }
    }
    // Linked last, when bits, records and type are complete, so the hook may look at the whole
    // object.
    vl_net_object_hooks.link_object(scope, object, link);
}

// ---------------------------------------------------------------- selects

vl_net_slot *vl_net_sel(void *object, int line, int file_index)
{
    if (is_net_object(object)) {
        vl_net_object *o = (vl_net_object *)object;
        // A whole net has no per-bit slots to hand out, so callers must be ready for null without
        // an error message.
        return o->decl->whole ? nullptr : vl_net_slots(o);
    }
    // The object's first word points to its descriptor, and the low 16 bits of the descriptor's
    // first word give the kind. A null at either step yields 0, which matches no kind below and
    // ends in the error.
    uint32_t acc = object ? (*(uint32_t **)object ? **(uint32_t **)object & 0xFFFFu : 0u) : 0u;
    if (acc == 30 || acc == 220 || acc == 222 || acc == 281 || acc == 283)
        return vl_net_object_hooks.variable_as_net(object, line, file_index);
    fatal(line, file_index, "Variable may not be converted to a net: %s", object_name(object));
    return nullptr;
}

static uint64_t pair_of(const vl_net_rec *n)
{
    // Bit 0 of the value code goes to the low half (val), bit 1 to the high half (unk): z, code 2,
    // becomes 0x100000000. A slot without a record reads as x here.
    unsigned v = n ? vl_value_of(n->value) : (unsigned)VL_VX;
    return (uint64_t)(v & 1u) | ((uint64_t)((v >> 1) & 1u) << 32);
}
static const uint64_t X_PAIR = 1ull | (1ull << 32);

uint64_t vl_net_bitsel_alias(vl_net_slot *bits, const type_desc *type, const vreg *index)
{
    // Reading with an unknown or out-of-range index yields x without a message, as Verilog
    // requires; the lvalue forms below report an error instead.
    int32_t i;
    if (!bits || !index_value(index, &i))
        return X_PAIR;
    int32_t s = slot_of(type, i);
    if (s < 0 || (uint32_t)s >= type_width(type))
        return X_PAIR;
    return pair_of(bits[s].net);
}

uint64_t vl_net_bitsel(vl_net_object *object, const vreg *index)
{
    if (object->decl && object->decl->whole) {
        int32_t i;
        if (!index_value(index, &i))
            return X_PAIR;
        int32_t s = slot_of(object->type, i);
        if (s < 0 || (uint32_t)s >= vl_net_width(object))
            return X_PAIR;
        // Slot 37 is bit 5 of word 1, so aval comes from packed[2] and bval from packed[3].
        uint32_t a = (object->packed[2 * (s / 32)] >> (s % 32)) & 1u;
        uint32_t b = (object->packed[2 * (s / 32) + 1] >> (s % 32)) & 1u;
        return (uint64_t)a | ((uint64_t)b << 32);
    }
    return vl_net_bitsel_alias(vl_net_slots(object), object->type, index);
}

vl_net_slot *vl_net_lval_bitsel_alias(vl_net_slot *bits, const vreg *index, const type_desc *type, int line,
                                      int file_index)
{
    int32_t i;
    // Missing bits, an unknown index and an index outside the range all become -1 and share one
    // error path; i is read only after index_value has set it.
    int32_t s = bits && index_value(index, &i) ? slot_of(type, i) : -1;
    if (s < 0 || (uint32_t)s >= type_width(type)) {
        fatal(line, file_index, "bit-select into '%s' is out of bounds", "");
        return nullptr;
    }
    return &bits[s];
}

vl_net_slot *vl_net_lval_bitsel(void *object, const vreg *index, int line, int file_index)
{
    if (!is_net_object(object)) {
        // A variable is a hierarchy node: its type is the node's fifth word.
        const type_desc *t = object ? ((const type_desc *const *)object)[4] : nullptr;
        if (t && t->kind == TD_ARRAY) {
            int32_t i = 0;
            index_value(index, &i);
            return vl_net_object_hooks.memory_word_wire(object, i, line, file_index);
        }
        // The variable is first turned into net slots; its range is then taken from the object
        // that owns the first slot, or is a single bit if there is none.
        vl_net_slot *bits = vl_net_sel(object, line, file_index);
        if (!bits)
            return nullptr;
        return vl_net_lval_bitsel_alias(bits, index, bits->object ? bits->object->type : nullptr, line, file_index);
    }
    vl_net_object *o = (vl_net_object *)object;
    int32_t i;
    int32_t s = index_value(index, &i) ? slot_of(o->type, i) : -1;
    // A whole net is refused even for a valid index, because it has no slot whose address could be
    // returned.
    if (s < 0 || (uint32_t)s >= vl_net_width(o) || o->decl->whole) {
        fatal(line, file_index, "bit-select into '%s' is out of bounds", object_name(object));
        return nullptr;
    }
    return &vl_net_slots(o)[s];
}

vl_net_slot *vl_net_partsel_alias(vl_net_slot *bits, const type_desc *range, const type_desc *declared)
{
    // The result is the slot of the range's right end, from which the caller counts upwards. For
    // [5:2] of a net [7:0] it is slot 2, followed by 3, 4 and 5. Without a range it starts at slot
    // 0.
    int32_t s = range ? slot_of(declared, td_right(range)) : 0;
    return bits && s >= 0 ? &bits[s] : nullptr;
}

vl_net_slot *vl_net_partsel(vl_net_object *object, const type_desc *range, const vreg *range_values)
{
    (void)range_values;
    return vl_net_partsel_alias(vl_net_slots(object), range, object->type);
}

int vl_is_net(void *object, int line, int file_index, int whole)
{
    if (!is_net_object(object)) {
        if (line)
            fatal(line, file_index, "Primitive output must be a net: %s", object_name(object));
        return 0;
    }
    vl_net_object *o = (vl_net_object *)object;
    if (whole && vl_net_width(o) > 1) {
        if (line)
            fatal(line, file_index, "Primitive output must be a single bit: %s", object_name(object));
        return 0;
    }
    return 1;
}

// ---------------------------------------------------------------- packed values

const vreg vl_net_to_1bit_reg[256] = {
#define P4 {0, 0}, {1, 0}, {0, 1}, {1, 1}
#define P16 P4, P4, P4, P4
#define P64 P16, P16, P16, P16
    P64, P64, P64, P64
#undef P64
#undef P16
#undef P4
};

void vl_cache_net(vl_net_object *object)
{
    // A non-null packed pointer marks the work as done. Running the rest twice would add a second
    // trigger to each bit.
    if (!object || (object->decl && object->decl->whole) || object->packed)
        return;
    uint32_t width = vl_net_width(object);
    uint32_t words = vl_whole_words(width);
    object->packed = (uint32_t *)core_nofree_alloc(words * 8u);
    vl_net_slot *slots = vl_net_slots(object);
    for (uint32_t i = 0; i < width; i++) {
        vl_net_rec *n = slots[i].net;
        uint32_t *w = &object->packed[2 * (i / 32)];
        uint32_t bit = 1u << (i % 32);
        // The bits start from the present values, because the triggers added below bring later
        // changes only. A slot without a record is packed as z and gets no trigger.
        unsigned v = n ? vl_value_of(n->value) : (unsigned)VL_VZ;
        if (v & 1u)
            w[0] |= bit;
        if (v & 2u)
            w[1] |= bit;
        if (!n)
            continue;
        // One trigger per bit, holding the address of its word pair and a mask that spares the
        // other bits. Bit 37 points at packed[2] with keep mask ~0x20, which serves aval and bval
        // alike.
        vl_cache_trigger *t = (vl_cache_trigger *)core_nofree_alloc(sizeof(vl_cache_trigger));
        t->head.action = action_address(ACT_qvktCacheNet);
        t->word = w;
        t->keep_mask = ~bit;
        // Placed at the head, ahead of triggers already in the chain, so that readers among them
        // find the packed value up to date. An empty chain is closed with the sentinel, so the
        // automata must exist by now.
        t->head.next = n->fanout ? n->fanout : automata->trigger_sentinel;
        n->fanout = &t->head;
    }
    vl_net_object_stats.cached_nets++;
}

// The packed value's type: the net's width as an unsigned register.
static type_desc reg_type_of(const type_desc *net_type)
{
    type_desc t{};
    if (net_type)
        t = *net_type;
    else
        td_set_width(&t, 1);
    // Only the kind changes; the width and range of the net are kept for the assignment.
    t.kind = TD_REG;
    return t;
}

void vl_net_to_reg(vreg *dst, const type_desc *dst_type, vl_net_slot *bits, const type_desc *net_type,
                   vl_net_object *object)
{
    uint32_t width = type_width(net_type);
    type_desc t = reg_type_of(net_type);
    if (object && object->decl && object->decl->whole) {
        vl_reg_asgn_fast(dst, dst_type, (const vreg *)object->packed, &t);
        return;
    }
    // One bit needs no cache: the strength byte indexes a table of 256 pairs in which the two
    // lowest bits choose the value, so every possible byte has an entry.
    if (width == 1 && bits) {
        vl_net_rec *n = bits[0].net;
        vreg p = vl_net_to_1bit_reg[n ? n->value : (uint8_t)VL_STRENGTH_HIZ];
        vl_reg_asgn_fast(dst, dst_type, &p, &t);
        return;
    }
    // The first read of a wider net builds the cache and hooks triggers into its bits; later reads
    // just copy the packed words.
    if (object && !object->packed)
        vl_cache_net(object);
    if (object && object->packed) {
        vl_reg_asgn_fast(dst, dst_type, (const vreg *)object->packed, &t);
        return;
    }
    // No object: pack the bytes, at most the destination's width.
    uint32_t dw = type_width(dst_type);
    // A narrower net is extended with zeros: 4 bits read into 8 leave the upper four at 0, since
    // the destination is cleared first. A wider net loses its upper bits.
    uint32_t n = width < dw ? width : dw;
    uint32_t words = vl_whole_words(dw);
    for (uint32_t w = 0; w < words; w++)
        dst[w].val = dst[w].unk = 0;
    for (uint32_t i = 0; i < n && bits; i++) {
        unsigned v = bits[i].net ? vl_value_of(bits[i].net->value) : (unsigned)VL_VZ;
        if (v & 1u)
            dst[i / 32].val |= 1u << (i % 32);
        if (v & 2u)
            dst[i / 32].unk |= 1u << (i % 32);
    }
}

// ---------------------------------------------------------------- names

const char *vl_net_bit_suffix(const vl_net_object *object, uint32_t slot, char *buffer, int size)
{
    // A one-bit net has no suffix and gives an empty string, so the buffer needs room for at least
    // one character.
    if (!object || vl_net_width(object) < 2) {
        buffer[0] = 0;
        return buffer;
    }
    // The number is the declared index, not the slot: slot 0 of a net [0:7] prints as [7].
    snprintf(buffer, (size_t)size, "[%d]", (int)vl_net_slot_index(object->type, slot));
    return buffer;
}

vl_net_object *vl_insert_net(vl_net_object *object)
{
    vl_net_decl *d = object->decl;
    // The new net shares the declaration of the old one, so the two fields changed below are saved
    // first and must be put back before returning.
    uint32_t saved_type = d->type_word;
    uint8_t saved_flags = d->flags;
    // The new net is a plain wire without a delay while it is made.
    d->type_word = (d->type_word & 0xFFFFu) | ((uint32_t)VL_NET_WIRE << 16);
    d->flags = (uint8_t)(d->flags & ~VL_DECL_HAS_DELAY);
    vl_net_object *n = (vl_net_object *)core_nofree_alloc(sizeof(vl_net_object));
    n->decl = d;
    n->scope = object;   // points at the object it was inserted behind
    n->type = object->type;
    uint32_t width = vl_net_width(object);
    vl_net_slot *slots = (vl_net_slot *)core_nofree_alloc(width * sizeof(vl_net_slot));
    n->bits = slots;
    for (uint32_t i = 0; i < width; i++) {
        slots[i].object = n;
        slots[i].net = new_bit(n, &slots[i], VL_NET_WIRE);
        // The mark sets these bits apart from declared ones; new_bit has already given them a z
        // value and the initial action.
        slots[i].net->flags |= VL_NET_INSERTED;
    }
    // Restored only after the last new_bit, which reads the delay flag. From here both objects see
    // the declared type again.
    d->type_word = saved_type;
    d->flags = saved_flags;
    // Counted as an object but not as a net, and not passed to link_object: connecting it is left
    // to the caller.
    vl_net_object_stats.objects++;
    return n;
}

void vl_net_object_restart_reset(void) { vl_net_object_stats = vl_net_object_counters{}; }

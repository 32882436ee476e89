// Reading and writing values through the access routines: acc_fetch_value
// in every format, acc_set_value with its formats and delay models, the
// kernel-wide list of deferred writes and the writes of forced values.
#include "kernel/foreign/acc_untraced.h"
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/core/fail_guard.h"
#include "kernel/core/process.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/vl_thread.h"
#include "kernel/foreign/acc_cross.h"
#include "kernel/foreign/acc_fetch.h"
#include "kernel/foreign/acc_handles.h"
#include "kernel/foreign/acc_names.h"
#include "kernel/foreign/acc_value.h"
#include "kernel/load/elab/vl_instance.h"
#include "kernel/verilog/vl_udp.h"
#include "kernel/foreign/pli_systf.h"
#include "kernel/load/srcmap/du_rec.h"
#include "kernel/util/callback_lists.h"
#include "kernel/verilog/systf_args.h"
#include "kernel/verilog/vl_delay.h"
#include "kernel/verilog/vl_net.h"
#include "kernel/verilog/vl_net_object.h"
#include "kernel/verilog/vl_var.h"
#include "shared/base/pools.h"
#include "shared/base/type_desc.h"
#include "shared/text/time_values.h"
#include "shared/vreg/vl_strength.h"
#include "shared/vreg/vreg.h"
#include "shared/vreg/vreg_text.h"

// Views of built handles: a net bit (element, net), a register bit
// (register, index), a constant (value, type), a terminal (connection).
struct net_bit_view {
    acc_handle_head head;
    // The element, or the net it leads to, may be null. read_object then reports the bit as x
    // instead of following the pointer.
    vl_net_slot *element;
    hier_rec *net;
};
struct reg_bit_view {
    acc_handle_head head;
    hier_rec *reg;
    int32_t index;
};
struct constant_view {
    acc_handle_head head;
    void *value;
    const type_desc *type;
};
struct terminal_view {
    acc_handle_head head;
    // Points at the connection's slot, not at the net itself, so both levels are tested before the
    // net's value byte is read.
    vl_net_rec **conn;
};

// The kernel object behind a handle: a net's hierarchy node keeps its net
// object in the process word; every other value node is its object.
static void *value_object(const void *object)
{
    const hier_rec *n = static_cast<const hier_rec *>(object);
    return acc_kind_of(object) == accNet ? n->processes : const_cast<void *>(object);
}

// ---------------------------------------------------------------------------
// Types made here.

static type_desc reg_type(int32_t width)
{
    // Builds a plain range [width-1:0]. The size counts whole vreg words, and each word holds 32
    // bits of val and 32 of unk, so width 33 gives (33 + 31) / 32 = 2 words. The vector flag is
    // set only above one bit.
    type_desc t = {};
    t.kind = TD_REG;
    t.direction = -1;
    t.size = (int32_t)(((width + 31) / 32) * sizeof(vreg));
    t.left.w.lo = width - 1;
    t.right.w.lo = 0;
    t.high.w.lo = width - 1;
    t.low.w.lo = 0;
    td_set_width(&t, width);
    td_set_vector_flag(&t, width > 1);
    return t;
}

static const type_desc one_bit = reg_type(1);
// Same layout as a 32-bit register with only the kind changed, so a value of -1 is typed as signed
// and not as 4294967295. Integers given to acc_set_value carry this type, and so do the 32-bit
// forms of reals read for acc_fetch_value.
static const type_desc int32_type = [] {
    type_desc t = reg_type(32);
    t.kind = TD_REG_SIGNED;
    return t;
}();
static const type_desc real_type = [] {
    type_desc t = {};
    t.kind = TD_REAL;
    t.size = 8;
    return t;
}();

// A value and its type read from an object.
struct read_value {
    // Because this may point at the small array of the same record, a read_value must not be
    // copied or moved: the copy would still point into the original. Pass it by pointer and end
    // with release_read.
    vreg *bits;            // heap block, or small
    vreg small[4];
    type_desc type;
    int is_real;
    double real;
    // Set when byte holds the full value byte of a net or terminal. The val/unk pair keeps only
    // the 0, 1, z, x part of it, so the %v format needs the byte to show the real strength.
    int has_byte;          // a 1-bit object read from a value byte
    uint8_t byte;
};

static vreg *room_for(read_value *r, int32_t width)
{
    // Up to four words, that is 128 bits, fit in the record itself. Width 129 needs five words and
    // takes a heap block. Both are zeroed, so bits that the reader doesn't write are 0. It is
    // meant to be called once per read, as it doesn't free an earlier block.
    size_t words = (size_t)((width + 31) / 32);
    if (words <= 4) {
        memset(r->small, 0, sizeof r->small);
        r->bits = r->small;
    } else {
        r->bits = static_cast<vreg *>(calloc(words, sizeof(vreg)));
    }
    return r->bits;
}

static void release_read(read_value *r)
{
    // Only a heap block is freed, never the inline array. Clearing the pointer afterwards makes a
    // second call harmless.
    if (r->bits && r->bits != r->small)
        free(r->bits);
    r->bits = nullptr;
}

// Indexed by the low two bits of a value byte. A set unk with val 0 is z and with val 1 is x, the
// same coding that the rest of this code uses for vreg pairs.
static const vreg byte_pairs[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};   // 0, 1, z, x

static void read_byte(read_value *r, uint8_t byte)
{
    r->type = one_bit;
    room_for(r, 1)[0] = byte_pairs[byte & 3];
    r->has_byte = 1;
    r->byte = byte;
}

// Reads the object's value; 0 for a kind that has none.
static int read_object(const void *object, read_value *r)
{
    // Starting from zero leaves bits null and has_byte clear. Each path that returns 0 does so
    // before room_for is called, so a caller has nothing to release after a failure.
    memset(r, 0, sizeof *r);
    int32_t k = acc_kind_of(object);
    switch (k) {
    case accNet: case accRegister: case accIntegerVar: case accTimeVar: case accParameter: case accSpecparam:
    case accRealVar: {
        const type_desc *t = acc_value_type(object);
        if (!t)
            return 0;
        // A real is kept twice: as the double, for accRealVal, and converted to 32 signed bits, so
        // that the radix, integer and vector formats can work on it like any other value. A node
        // with no storage behind it reads as 0.0.
        if (t->kind == TD_REAL) {
            const hier_rec *n = static_cast<const hier_rec *>(object);
            r->is_real = 1;
            r->real = n->first_child ? *static_cast<const double *>(n->first_child) : 0.0;
            r->type = int32_type;
            vl_reg_from_real(room_for(r, 32), 32, r->real);
            return 1;
        }
        r->type = *t;
        vreg *dst = room_for(r, td_width(t));
        vl_obj_ref(dst, t, value_object(object));
        // vl_obj_ref has filled the 4-state bits. A scalar net also gets its value byte so that %v
        // shows the strength actually on the net. Without a slot or net, strength_of falls back to
        // the bits.
        if (k == accNet && td_width(t) == 1) {
            vl_net_object *o = static_cast<vl_net_object *>(value_object(object));
            vl_net_slot *s = vl_net_slots(o);
            if (s && s->net) {
                r->has_byte = 1;
                r->byte = s->net->value;
            }
        }
        return 1;
    }
    case ACC_NET_BIT: {
        const net_bit_view *b = static_cast<const net_bit_view *>(object);
        // A bit with no element or net behind it takes value byte 3, which byte_pairs turns into
        // x.
        read_byte(r, b->element && b->element->net ? b->element->net->value : 3);
        return 1;
    }
    case ACC_REG_BIT: {
        const reg_bit_view *b = static_cast<const reg_bit_view *>(object);
        r->type = one_bit;
        if (acc_kind_of(b->reg) == ACC_CONSTANT) {
            // A bit of a constant connected to a port: read from its words.
            const constant_view *c = static_cast<const constant_view *>(static_cast<const void *>(b->reg));
            const vreg *words = static_cast<const vreg *>(c->value);
            // Turns the declared index into a position counted from the low end. For [7:0], index
            // 5 gives (5 - 0) * 1 = 5; for [0:7] it gives (5 - 7) * -1 = 2. With no type or words
            // the position is -1, which the range test below rejects before any word is read.
            int32_t at = c->type && words ? (b->index - td_right(c->type)) * (td_left(c->type) >= td_right(c->type) ? 1 : -1) : -1;
            vreg *bit = room_for(r, 1);
            bit->val = 0;
            bit->unk = 1;
            if (at >= 0 && at < td_width(c->type)) {
                bit->val = (words[at / 32].val >> (at % 32)) & 1u;
                bit->unk = (words[at / 32].unk >> (at % 32)) & 1u;
            }
            return 1;
        }
        vreg index = {(uint32_t)b->index, 0};
        vl_obj_index_ref(room_for(r, 1), &one_bit, b->reg, &index);
        return 1;
    }
    case ACC_TERMINAL: {
        const terminal_view *t = static_cast<const terminal_view *>(object);
        read_byte(r, t->conn && *t->conn ? (*t->conn)->value : 3);
        return 1;
    }
    case ACC_CONSTANT: {
        const constant_view *c = static_cast<const constant_view *>(object);
        if (!c->type || !c->value)
            return 0;
        if (c->type->kind == TD_REAL) {
            r->is_real = 1;
            r->real = *static_cast<const double *>(c->value);
            r->type = int32_type;
            vl_reg_from_real(room_for(r, 32), 32, r->real);
            return 1;
        }
        r->type = *c->type;
        vl_reg_asgn_fast(room_for(r, td_width(c->type)), c->type, static_cast<const vreg *>(c->value), c->type);
        return 1;
    }
    default:
        return 0;
    }
}

static int32_t width_of(const read_value *r) { return td_width(&r->type); }

// The strength byte of a 1-bit value: the value byte of a net or terminal,
// else made from the 4-state bit.
static uint8_t strength_of(const read_value *r)
{
    if (r->has_byte)
        return r->byte;
    return vl_bit_to_strength(r->bits);
}

static const char *radix_text(const read_value *r, int letter)
{
    return vl_reg_to_radix_string(r->bits, &r->type, letter, 1);
}

// ---------------------------------------------------------------------------
// acc_fetch_value.

static int value_fetch_kind(int32_t k)
{
    // Must list the same kinds as the switch in read_object. A kind added to one and not the other
    // is either refused here or fails in the read, with the same error message in both cases.
    switch (k) {
    case accNet: case accRegister: case ACC_NET_BIT: case ACC_REG_BIT: case ACC_TERMINAL: case accParameter:
    case accSpecparam: case accIntegerVar: case accRealVar: case accTimeVar: case ACC_CONSTANT:
        return 1;
    default:
        return 0;
    }
}

// Fills the caller's record by its format field; the text when there is one.
static const char *fill_record(const read_value *r, p_acc_value value)
{
    switch (value->format) {
    case accBinStrVal: case accOctStrVal: case accDecStrVal: case accHexStrVal: {
        // Indexed by format - 1, which relies on the binary, octal, decimal and hex formats being
        // numbered 1 to 4 in that order. The text is copied into the access routines' string
        // buffer, so it outlives the read_value.
        static const char letters[] = {'b', 'o', 'd', 'h'};
        char *text = acc_string_buffer_add(radix_text(r, letters[value->format - 1]));
        value->value.str = text;
        return text;
    }
    case accScalarVal: {
        // Only bit 0 is looked at, so a vector gives its lowest bit. With unk set, val tells x
        // from z: {1, 1} becomes accX and {0, 1} becomes accZ.
        uint32_t v = r->bits[0].val & 1, u = r->bits[0].unk & 1;
        value->value.scalar = u ? (v ? accX : accZ) : (PLI_INT32)v;
        return nullptr;
    }
    case accIntVal:
        // Bits that are x or z count as 0, and only the low 32 bits are returned. With val 1011
        // and unk 0010 in binary, the result is 1001, that is 9.
        value->value.integer = (PLI_INT32)(r->bits[0].val & ~r->bits[0].unk);
        return nullptr;
    case accRealVal:
        // A real object returns its own double, since going through the 32-bit form would lose the
        // fraction: 2.75 must come back as 2.75.
        value->value.real = r->is_real ? r->real : vl_reg_to_real(r->bits, &r->type);
        return nullptr;
    case accStringVal: {
        char *text = acc_string_buffer_add(radix_text(r, 's'));
        value->value.str = text;
        return text;
    }
    case accVectorVal: {
        // The caller owns the array and must make it large enough, one element for each 32 bits or
        // part of them: a 40-bit register writes two elements. The static_assert below guards the
        // cast, which holds only while both structures have the same size.
        if (!value->value.vector) {
            acc_error("acc_fetch_value", "%s", "NULL vector value.");
            return nullptr;
        }
        static_assert(sizeof(s_acc_vecval) == sizeof(vreg));
        vl_reg_asgn_fast(reinterpret_cast<vreg *>(value->value.vector), &r->type, r->bits, &r->type);
        return nullptr;
    }
    default:
        return nullptr;
    }
}

extern "C" PLI_BYTE8 *acc_fetch_value(handle object, PLI_BYTE8 *format, p_acc_value value)
{
    // The flag is cleared on entry, so after the call it speaks for this call alone. Arguments are
    // checked first, then the value is read once, put into the wanted format and released. A null
    // result isn't proof of failure, since record formats such as accIntVal return no text.
    acc_error_flag = 0;
    if (!object || !format) {
        acc_error_flag = 1;
        return nullptr;
    }
    // The format must be exactly a percent sign and one letter. The tests run in order and stop at
    // the terminator, so a one-character string isn't read past its end.
    if (format[0] != '%' || !format[1] || format[2]) {
        acc_error("acc_fetch_value", "bad format string: \"%s\".", format);
        return nullptr;
    }
    if (!value_fetch_kind(acc_kind_of(object))) {
        acc_error("acc_fetch_value", "%s", "object_handle is not a variable or net.");
        return nullptr;
    }
    read_value r;
    if (!read_object(object, &r)) {
        acc_error("acc_fetch_value", "%s", "object_handle is not a variable or net.");
        return nullptr;
    }
    const char *result = nullptr;
    char c = format[1];
    switch (c) {
    case 'b': case 'B': case 'o': case 'O': case 'd': case 'D': case 'h': case 'H': case 'x': case 'X':
        // The letter x is another name for h here. The other letters go on unchanged, upper case
        // included.
        result = acc_string_buffer_add(radix_text(&r, c == 'x' || c == 'X' ? 'h' : c));
        break;
    case 'v': case 'V':
        if (width_of(&r) != 1 || r.is_real)
            acc_error("acc_fetch_value", "%s", "format %v may only be applied to 1-bit objects.");
        else
            result = acc_string_buffer_add(vl_strength_to_string(strength_of(&r)));
        break;
    case '%':
        // Only the "%%" format writes to the caller's record, so a null value is accepted with the
        // other formats. The case leaves by break and not by return because release_read must
        // still run.
        if (!value) {
            acc_error_flag = 1;
            char text[160];
            snprintf(text, sizeof text, "PLI function '%s': argument '%s' is NULL", "acc_fetch_value", "value");
            systf_args.message(TF_MSG_ERROR, nullptr, nullptr, text);
            break;
        }
        result = fill_record(&r, value);
        break;
    default:
        acc_error("acc_fetch_value", "bad format string: \"%s\".", format);
        break;
    }
    release_read(&r);
    return const_cast<char *>(result);
}

// ---------------------------------------------------------------------------
// Deferred writes.

struct acc_pending_write {
    acc_pending_write *next;
    // Absolute time in ticks, not a delay. The list is kept sorted by it, so the head is always
    // the next entry due.
    int64_t time;
    void *object;
    vreg select_index[1];
    // Null when the write has no index; otherwise it points at select_index in this same entry. An
    // entry must therefore stay where it was allocated.
    vreg *select_index_ptr;
    type_desc select_type;
    int has_select_type;
    // Owned by the entry once it has been inserted. free_entry hands it to release, whether the
    // write was made, replaced by a newer one or dropped at restart. With a null release the value
    // is left alone.
    void *value;
    type_desc value_type;
    void (*release)(void *value);
};

static acc_pending_write *pending_head;
static process_rec *pending_process;
static int64_t pending_wakeup = -1;     // time the wake-up is set for

static int64_t now_ticks()
{
    tvrTime64T t = wheel_current_time();
    // Joins the two 32-bit halves. Going through unsigned types keeps the shift well defined: hi 1
    // and lo 5 give 4294967301.
    return (int64_t)(((uint64_t)(uint32_t)t.hi << 32) | t.lo);
}

// Entries, forces and the values they own are blocks of the kernel's
// general allocator, so that a checkpoint taken while they wait carries them.
static void free_entry(acc_pending_write *e)
{
    if (e->release)
        e->release(e->value);
    mem_free(e);
}

void acc_net_write_now(void *net_object, const vreg *value, const type_desc *value_type, int first, int count)
{
    // Writes count bits starting at slot first, or the whole net when first is negative, in which
    // case count is ignored. Each bit has its own net record and is updated by itself.
    vl_net_object *o = static_cast<vl_net_object *>(net_object);
    vl_net_slot *slots = o && o->decl && !o->decl->whole ? vl_net_slots(o) : nullptr;
    if (!slots)
        return;
    uint32_t n = vl_net_width(o);
    // A real value is given width 0, so the double behind the pointer is never taken apart as vreg
    // words.
    int32_t width = value_type->kind == TD_REAL ? 0 : td_width(value_type);
    if (first < 0) {
        first = 0;
        count = (int)n;
    }
    // Slots past the end of the net are not touched, and slots beyond the value's width are set to
    // 0: a 4-bit value written to a whole 8-bit net clears slots 4 to 7.
    for (int i = 0; i < count && (uint32_t)(first + i) < n; i++) {
        vreg bit = {0, 0};
        if (i < width) {
            bit.val = (value[i / 32].val >> (i % 32)) & 1u;
            bit.unk = (value[i / 32].unk >> (i % 32)) & 1u;
        }
        vl_net_rec *net = slots[first + i].net;
        if (!net)
            continue;
        // The update call receives nothing but the net, so the new byte has to be stored in driven
        // before it.
        net->driven = vl_bit_to_strength(&bit);
        vl_net_force_update(reinterpret_cast<signal_rec *>(net));
    }
}

static void write_entry(acc_pending_write *e)
{
    int32_t k = acc_kind_of(e->object);
    switch (k) {
    case accNet:   // the VPI's delayed writes of nets and net bits: the net object
        // With an index, one bit is written. Without one, the -1 makes acc_net_write_now take the
        // full width, and the count of 1 has no effect.
        acc_net_write_now(e->object, static_cast<vreg *>(e->value), &e->value_type,
                          e->select_index_ptr ? (int)e->select_index_ptr->val : -1, 1);
        break;
    case accRegister: case accIntegerVar: case accTimeVar:
        // An index comes before a slice, and a slice before the whole object. An entry holds an
        // index or a slice type, never both, because the insert stores only one of them.
        if (e->select_index_ptr)
            vl_obj_index_asgn(e->object, e->select_index_ptr, static_cast<vreg *>(e->value), &e->value_type);
        else if (e->has_select_type)
            vl_obj_slice_asgn(e->object, &e->select_type, static_cast<vreg *>(e->value), &e->value_type);
        else
            vl_obj_asgn(e->object, static_cast<vreg *>(e->value), &e->value_type);
        break;
    case accRealVar:
        vl_obj_asgn(e->object, static_cast<vreg *>(e->value), &e->value_type);
        break;
    case accMemory:
        // A memory is written one word at a time, so an entry without an index writes nothing.
        if (e->select_index_ptr)
            vl_obj_index_asgn(e->object, e->select_index_ptr, static_cast<vreg *>(e->value), &e->value_type);
        break;
    default:
        break;
    }
}

static void set_wakeup()
{
    // Arms the process for the head of the list. It has to be called after each change that may
    // put a new entry first.
    if (!pending_head || !pending_process)
        return;
    // An entry placed behind the head doesn't change the time of the next wake-up, so nothing is
    // scheduled twice for it.
    if (pending_wakeup == pending_head->time)
        return;
    // The wheel wants a delay, not a time: a head due at 150 when it is now 100 gives 50. A head
    // that is already due gives 0. The delay is passed on as its low and high halves.
    int64_t delay = pending_head->time - now_ticks();
    if (delay < 0)
        delay = 0;
    pending_wakeup = pending_head->time;
    schedule_wakeup(pending_process, (uint32_t)delay, (int32_t)(delay >> 32));
}

static void pending_write_process(void *)
{
    int64_t now = now_ticks();
    // The wake-up has been used. Were the old time kept, set_wakeup could take it for one still to
    // come and leave the rest of the list waiting.
    pending_wakeup = -1;
    while (pending_head && pending_head->time <= now) {
        acc_pending_write *e = pending_head;
        // The entry is unlinked before the write, so the list is whole if the write leads to
        // another insert. Running too early does no harm: nothing is due, and the process arms
        // itself again.
        pending_head = e->next;
        write_entry(e);
        free_entry(e);
    }
    set_wakeup();
}

void acc_pending_writes_forget(void)
{
    // Drops the entries without writing them, since their objects may be gone. With
    // pending_process cleared, the next acc_pending_write_add makes a new process.
    while (pending_head) {
        acc_pending_write *e = pending_head;
        pending_head = e->next;
        free_entry(e);
    }
    pending_process = nullptr;
    pending_wakeup = -1;
}

static void pending_restart(void *, void *) { acc_pending_writes_forget(); }

// Set by the first acc_pending_write_add and kept over a restart, so the callback isn't added
// again each time a new process is made.
static int restart_hooked;

void acc_pending_write_insert(void *object, const vreg *select_index, const type_desc *select_type, int64_t time,
                              void *value, const type_desc *value_type, void (*release)(void *), int form)
{
    // Entries due before the new time: form 1 removes those of the object.
    acc_pending_write **at = &pending_head;
    // The strict test puts the new entry ahead of those due at the same time, so the loop at the
    // end removes these as well. Take entries of one object at 10, 20 and 30 and a new one at 20.
    // Form 1 leaves only the new one, form 2 leaves 10 and the new one, and form 3 removes
    // nothing.
    while (*at && (*at)->time < time) {
        if (form == 1 && (*at)->object == object) {
            acc_pending_write *gone = *at;
            *at = gone->next;
            free_entry(gone);
            continue;
        }
        at = &(*at)->next;
    }
    // The zeroed block already says "no index, no slice". The index and both types are copied, so
    // the caller may pass locals. The value is taken over by pointer, and the caller must not free
    // it.
    acc_pending_write *e = static_cast<acc_pending_write *>(mem_zalloc(sizeof *e));
    e->time = time;
    e->object = object;
    if (select_index) {
        e->select_index[0] = *select_index;
        e->select_index_ptr = e->select_index;
    } else if (select_type) {
        e->select_type = *select_type;
        e->has_select_type = 1;
    }
    e->value = value;
    e->value_type = *value_type;
    e->release = release;
    e->next = *at;
    *at = e;
    // Forms 1 and 2: every later entry of the object goes.
    if (form == 1 || form == 2) {
        // The walk starts behind the new entry, where each time is equal or later. Holding the
        // address of the link lets an entry be removed without tracking its predecessor.
        acc_pending_write **p = &e->next;
        while (*p) {
            if ((*p)->object == object) {
                acc_pending_write *gone = *p;
                *p = gone->next;
                free_entry(gone);
            } else {
                p = &(*p)->next;
            }
        }
    }
}

void acc_pending_write_add(void *object, const vreg *select_index, const type_desc *select_type, int64_t time,
                           void *value, const type_desc *value_type, void (*release)(void *), int form)
{
    // The insert alone schedules nothing. The process is made on first use, and the wake-up is set
    // last because set_wakeup needs both the process and the new head.
    acc_pending_write_insert(object, select_index, select_type, time, value, value_type, release, form);
    if (!pending_process) {
        pending_process = new_process(nullptr, pending_write_process, nullptr, 0);
        if (!restart_hooked) {
            cb_list_add(&cb_restart, pending_restart, nullptr);
            restart_hooked = 1;
        }
    }
    set_wakeup();
}

// ---------------------------------------------------------------------------
// Forced writes.

struct acc_force_rec {
    void *object;
    void *value;
    type_desc value_type;
    void (*release)(void *value);
    // Part of the record, and its address is handed to the kernel, so the record must not move or
    // be freed while the force layer can still be reached.
    vl_force_rec force;
    acc_force_rec *next_live;    // every record made since the last restart
};

// The kernel's force layers point into the records for as long as the
// design lives: they are kept on one list and go with it at restart.
static acc_force_rec *live_forces;
static int force_restart_hooked;

static void forces_restart(void *, void *)
{
    // Each record is unlinked before it is freed. The forces aren't lifted from their objects
    // here; only the memory is given back.
    while (acc_force_rec *f = live_forces) {
        live_forces = f->next_live;
        if (f->release)
            f->release(f->value);
        mem_free(f);
    }
}

// The restart list is the process's own: a restore, cold above all, finds
// the flags set by the checkpoint's process but not the hooks they stand
// for, and without them a restart would keep entries and forces whose
// processes and objects went with the design.
void acc_value_restart_hooks_restore(void)
{
    if (restart_hooked)
        cb_list_add(&cb_restart, pending_restart, nullptr);
    if (force_restart_hooked)
        cb_list_add(&cb_restart, forces_restart, nullptr);
}

void acc_force_start(void *object, void *value, const type_desc *value_type, void (*release)(void *), int kind)
{
    acc_force_rec *f = static_cast<acc_force_rec *>(mem_zalloc(sizeof *f));
    // The record goes on the live list before the kernel sees it, so the restart callback can find
    // it. It takes over the value, and the type is copied because vl_force gets the address of the
    // copy, not of the caller's variable. A nonzero kind is a force and 0 an assign.
    f->next_live = live_forces;
    live_forces = f;
    if (!force_restart_hooked) {
        cb_list_add(&cb_restart, forces_restart, nullptr);
        force_restart_hooked = 1;
    }
    f->object = object;
    f->value = value;
    f->value_type = *value_type;
    f->release = release;
    vl_start_force(static_cast<vl_var_object *>(object), &f->force, kind);
    vl_force(static_cast<vl_var_object *>(object), static_cast<vreg *>(value), &f->value_type, &f->force);
    // The force machinery wakes the record's process when the value must be
    // forced again (an assign taking its variable back after a release).
    f->force.process = new_process(nullptr, acc_value_driver_eval, f, 0);
}

void acc_value_driver_eval(void *record)
{
    acc_force_rec *f = static_cast<acc_force_rec *>(record);
    // Applies the stored value once more with the same layer. The process is set last in
    // acc_force_start, so a record that isn't fully set up is left alone.
    if (f && f->force.process)
        vl_force(static_cast<vl_var_object *>(f->object), static_cast<vreg *>(f->value), &f->value_type, &f->force);
}

// ---------------------------------------------------------------------------
// acc_set_value.

static const char *const set_routine = "acc_set_value";

// A value parsed from a string in a base: the characters allowed.
static int digits_ok(const char *text, int base)
{
    // Underscores are accepted in every base. The letters x and z and the question mark are
    // refused only in decimal: "1x_0" passes in base 2 and fails in base 10. Signs and spaces are
    // refused everywhere.
    for (const char *p = text; *p; p++) {
        char c = *p;
        if (c == '_')
            continue;
        if (base == 10) {
            if (c < '0' || c > '9')
                return 0;
            continue;
        }
        if (c == 'x' || c == 'X' || c == 'z' || c == 'Z' || c == '?')
            continue;
        if (base == 2 && (c == '0' || c == '1'))
            continue;
        if (base == 8 && c >= '0' && c <= '7')
            continue;
        if (base == 16 && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            continue;
        return 0;
    }
    return 1;
}

// A request for 0 bytes still asks for a block, so a null from make_value can be kept to mean a
// refusal. make_vreg is given this allocator as well, so free_value fits every block that
// make_value returns.
static void *zalloc(size_t size) { return mem_zalloc(size ? size : 1); }

// The value of the caller's record as a heap block and its type; null after
// a refusal.
static void *make_value(p_setval_value v, const type_desc *target, type_desc *type)
{
    // A real target, or none at all, has no bit width to parse into, so text is read into 64 bits
    // and converted when it is assigned.
    int32_t width = target && target->kind != TD_REAL ? td_width(target) : 64;
    if (width <= 0)
        width = 1;
    switch (v->format) {
    case accBinStrVal: case accOctStrVal: case accDecStrVal: case accHexStrVal: {
        static const int bases[] = {2, 8, 10, 16};
        static const char *const names[] = {"BinStr", "OctStr", "DecStr", "HexStr"};
        int base = bases[v->format - 1];
        const char *text = v->value.str ? v->value.str : "";
        if (!digits_ok(text, base)) {
            acc_error(set_routine, "bad character in %s value", names[v->format - 1]);
            return nullptr;
        }
        *type = reg_type(width);
        return make_vreg(text, width, base, zalloc);
    }
    case accScalarVal: {
        if (v->value.scalar < 0 || v->value.scalar > 3) {
            acc_error(set_routine, "%s", "bad scalar value");
            return nullptr;
        }
        // The record numbers x as 2 and z as 3, while a value byte has z as 2 and x as 3. This
        // table and byte_pairs must not be swapped.
        static const vreg pairs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};   // 0, 1, x, z
        vreg *r = static_cast<vreg *>(zalloc(sizeof(vreg)));
        *r = pairs[v->value.scalar];
        *type = one_bit;
        return r;
    }
    case accIntVal: {
        vreg *r = static_cast<vreg *>(zalloc(sizeof(vreg)));
        r->val = (uint32_t)v->value.integer;
        *type = int32_type;
        return r;
    }
    case accRealVal: {
        double *d = static_cast<double *>(zalloc(sizeof(double)));
        *d = v->value.real;
        *type = real_type;
        return d;
    }
    case accStringVal: {
        *type = target && target->kind != TD_REAL ? *target : reg_type(width);
        void *r = zalloc((size_t)type->size);
        vl_reg_from_string(static_cast<vreg *>(r), type, v->value.str ? v->value.str : "");
        return r;
    }
    case accVectorVal: {
        if (!v->value.vector) {
            acc_error(set_routine, "%s", "NULL vector value");
            return nullptr;
        }
        *type = target && target->kind != TD_REAL ? *target : reg_type(width);
        void *r = zalloc((size_t)type->size);
        // As many bytes are read as the target's type holds, whatever the caller allocated. The
        // caller's array must cover the full width of the target.
        memcpy(r, v->value.vector, (size_t)type->size);
        return r;
    }
    default:
        acc_error(set_routine, "%s", "bad format in value record");
        return nullptr;
    }
}

static void free_value(void *value) { mem_free(value); }

// A time in a module's unit as ticks; NaN is refused (0), values beyond
// the time range saturate.
int acc_time_to_ticks(const char *routine, double value, hier_rec *scope, int64_t *ticks)
{
    if (std::isnan(value)) {
        acc_error(routine, "invalid delay value: %g", value);
        return 0;
    }
    int unit = vl_time_precision(), precision = vl_time_precision();
    // The time scale is that of the module holding the object, not of the caller. With no scope or
    // no time scale set, both unit and precision stay at the simulation's own precision.
    du_rec *u = scope ? hier_du_of(hier_instance_region(scope)) : nullptr;
    if (u) {
        const vl_timescale *t = reinterpret_cast<const vl_timescale *>(&u->timescale);
        if (t->set && t->unit >= 0) {
            unit = t->unit;
            // A time scale without a precision uses its unit for both.
            precision = t->precision >= 0 ? t->precision : t->unit;
        }
    }
    if (value <= 0.0) {   // negative delays, however large, are no delay
        *ticks = 0;
        return 1;
    }
    if (value >= 9.2e18) {   // beyond the time range (and +inf): the largest time
        *ticks = INT64_MAX;
        return 1;
    }
    tvrTime64T t = vl_delay_to_ticks(value, unit, precision, time_resolution);
    *ticks = (int64_t)(((uint64_t)(uint32_t)t.hi << 32) | t.lo);
    return 1;
}

static hier_rec *scope_of(const void *object)
{
    hier_rec *n = reinterpret_cast<hier_rec *>(const_cast<void *>(object));
    return hier_is_scope(n) ? n : acc_parent_of(object);
}

// Reads the value after a release back into the caller's record.
static void read_back(handle object, p_setval_value value)
{
    read_value r;
    // The format that the caller left in the record chooses how the value comes back. For a vector
    // format the caller must have supplied the array.
    if (!read_object(object, &r))
        return;
    fill_record(&r, reinterpret_cast<p_acc_value>(value));
    release_read(&r);
}

void acc_udp_set_output(void *primitive, const vreg *value)
{
    udp_inst_rec *u = vl_udp_node_instance(static_cast<const hier_rec *>(primitive));
    // Anything but a sequential primitive with a process and a definition is left untouched, and
    // no error is raised.
    if (!u || !u->process || !value || !u->def || (u->def->type_word >> 16) != UDP_SEQUENTIAL)
        return;
    unsigned v = (value->val & 1u) | ((value->unk & 1u) << 1);   // 0, 1, 2 z, 3 x
    vl_driver_rec *d = &u->driver;
    // An output change scheduled earlier would overwrite the new value when it came due. It is
    // cancelled, and pending is set back to current to match.
    if (d->pending_event) {
        cancel_event(static_cast<QvEvent *>(d->pending_event));
        d->pending_event = nullptr;
        d->pending = d->current;
    }
    // The state: the state byte and the state pointer's input-0 bits (the
    // output the process drives), and its output bits, which now hold it.
    u->values[0] = (uint8_t)v;
    process_rec *p = u->process;
    // The mask 0x3C clears bits 2 to 5, and v then goes into bits 2-3 and again into bits 4-5. For
    // v = 1 that sets 0x14, for v = 3 it sets 0x3C. All other bits of the pointer are kept.
    p->action = (void **)(((uintptr_t)p->action & ~(uintptr_t)0x3C) | ((uintptr_t)v << 4) | ((uintptr_t)v << 2));
    if (d->net)
        vl_gate_output(d, d->drive[v]);
}

extern "C" PLI_INT32 acc_set_value(handle object, p_setval_value value, p_setval_delay delay)
{
    acc_error_flag = 0;
    if (!object || !value || !delay) {
        acc_error_flag = 1;
        return 1;
    }
    // The kind and model are checked first, before any value is built. From make_value on, this
    // routine owns v: each path frees it, except the delayed writes and the forces, which hand it
    // on. The return value is 0 on success.
    void *target = value_object(object);
    int32_t k = acc_kind_of(object);
    int model = delay->model;
    systf_arg_rec *result = nullptr;
    if (k == accUserFunction || k == accUserRealFunction) {
        // The handle of a user function is its call instance, and the value set is the function's
        // result, so the result slot must already have storage and a type.
        systf_instance_rec *inst = reinterpret_cast<systf_instance_rec *>(object);
        result = inst->args;
        if (!result || !result->value || !result->type) {
            acc_error(set_routine, "%s", "object_handle is not a variable or sequential UDP");
            return 1;
        }
    } else if (k == accRegister || k == accIntegerVar || k == accRealVar || k == accTimeVar) {
    } else if (k == accNet || k == ACC_NET_BIT) {
        if (model != accForceFlag && model != accReleaseFlag) {
            acc_error(set_routine, "%s", "Nets are only valid with accForceFlag or accReleaseFlag delay models");
            return 1;
        }
        const type_desc *t = acc_value_type(object);
        if (t && t->kind == TD_ATOMIC_NET) {
            acc_error(set_routine, "%s", "Atomic vector nets cannot be forced (compile design with -noatomic)");
            return 1;
        }
    } else if (k == ACC_REG_BIT) {
        if (model == accForceFlag || model == accReleaseFlag || model == accAssignFlag || model == accDeassignFlag) {
            acc_error(set_routine, "%s", "Bit-selects of registers not valid with accForceFlag or accAssignFlag");
            return 1;
        }
    } else if (k == ACC_PRIMITIVE && acc_full_type_of(object) == ACC_SEQ_PRIM) {
        if (model != accNoDelay) {
            acc_error(set_routine, "%s", "Only accNoDelay form may be used with sequential UDP");
            return 1;
        }
    } else {
        acc_error(set_routine, "%s", "object_handle is not a variable or sequential UDP");
        return 1;
    }
    if (model < 0 || model > 7) {
        acc_error(set_routine, "%s", "bad model in delay record");
        return 1;
    }
    // A net bit is forced and released alone; its value is read back.
    vl_net_rec *bit_net = nullptr;
    if (k == ACC_NET_BIT) {
        const acc_net_bit_rec *nb = reinterpret_cast<const acc_net_bit_rec *>(object);
        bit_net = nb->element ? nb->element->net : nullptr;
        if (!bit_net) {
            acc_error(set_routine, "%s", "object_handle is not a variable or sequential UDP");
            return 1;
        }
    }
    // Releases are handled before make_value because the record is output here: its old contents
    // are not parsed, and it receives the value the object has after the release.
    if (bit_net && model == accReleaseFlag) {
        acc_net_bit_force(bit_net, 0, 0);
        read_back(object, value);
        return acc_error_flag;
    }
    if (model == accReleaseFlag || model == accDeassignFlag) {
        vl_release(static_cast<vl_var_object *>(target), model == accReleaseFlag);
        read_back(object, value);
        return acc_error_flag;
    }
    const type_desc *target_type = result ? result->type : nullptr;
    const reg_bit_view *bit = k == ACC_REG_BIT ? reinterpret_cast<const reg_bit_view *>(object) : nullptr;
    int udp = k == ACC_PRIMITIVE;
    if (bit || udp || bit_net)
        target_type = &one_bit;
    else if (!result)
        target_type = acc_value_type(object);
    type_desc vtype;
    void *v = make_value(value, target_type, &vtype);
    if (!v)
        return 1;
    if (bit_net) {
        const vreg *b = static_cast<const vreg *>(v);
        // Packs the pair into the coding of a value byte: 0, 1, z as {0, 1} gives 2, and x as {1,
        // 1} gives 3.
        acc_net_bit_force(bit_net, 1, (int)((b->val & 1u) | (b->unk & 1u) << 1));
        free_value(v);
        return acc_error_flag;
    }
    if (udp) {
        acc_udp_set_output(object, static_cast<const vreg *>(v));
        free_value(v);
        return acc_error_flag;
    }
    switch (model) {
    case accNoDelay:
        if (result) {
            // Either side may be a double or vreg words, so all four pairings are treated apart. A
            // plain copy between the two layouts would give a meaningless value.
            if (vtype.kind == TD_REAL && result->type->kind == TD_REAL)
                *static_cast<double *>(result->value) = *static_cast<double *>(v);
            else if (vtype.kind == TD_REAL)
                vl_reg_from_real(static_cast<vreg *>(result->value), td_width(result->type), *static_cast<double *>(v));
            else if (result->type->kind == TD_REAL)
                *static_cast<double *>(result->value) = vl_reg_to_real(static_cast<vreg *>(v), &vtype);
            else
                vl_reg_asgn_fast(static_cast<vreg *>(result->value), result->type, static_cast<vreg *>(v), &vtype);
        } else if (bit) {
            vreg index = {(uint32_t)bit->index, 0};
            vl_obj_index_asgn(bit->reg, &index, static_cast<vreg *>(v), &vtype);
        } else {
            vl_obj_asgn(target, static_cast<vreg *>(v), &vtype);
        }
        free_value(v);
        return acc_error_flag;
    case accInertialDelay:
    case accTransportDelay:
    case accPureTransportDelay: {
        int64_t ticks = 0;
        // A bit handle isn't a hierarchy node, so the scope is looked up from its register.
        hier_rec *scope = scope_of(bit ? (const void *)bit->reg : object);
        switch (delay->time.type) {
        case accTime: {
            // accTime counts whole units of the object's module, and accRealTime allows fractions
            // of them. accSimTime counts in the simulation's precision and is rescaled only if the
            // wheel's resolution differs.
            int64_t units = (int64_t)(((uint64_t)(uint32_t)delay->time.high << 32) | (uint32_t)delay->time.low);
            if (!acc_time_to_ticks(set_routine, (double)units, scope, &ticks)) {
                free_value(v);
                return 1;
            }
            break;
        }
        case accSimTime:
            ticks = (int64_t)(((uint64_t)(uint32_t)delay->time.high << 32) | (uint32_t)delay->time.low);
            if (vl_time_precision() != time_resolution)
                ticks = (int64_t)vl_time_convert((double)ticks, vl_time_precision(), time_resolution);
            break;
        case accRealTime:
            if (!acc_time_to_ticks(set_routine, delay->time.real, scope, &ticks)) {
                free_value(v);
                return 1;
            }
            break;
        default:
            acc_error(set_routine, "%s", "bad type in delay time record");
            free_value(v);
            return 1;
        }
        int64_t now = now_ticks();
        // The test is made before adding, because the sum could overflow. With now at 100 and
        // ticks at the largest value, the write is set for the largest time.
        int64_t at = ticks > INT64_MAX - now ? INT64_MAX : now + ticks;
        vreg index = {bit ? (uint32_t)bit->index : 0u, 0};
        // The three delay models are passed on as the insert's form 1, 2 or 3. The list now owns
        // v, so it isn't freed here, while index and vtype are copied.
        acc_pending_write_add(bit ? (void *)bit->reg : target, bit ? &index : nullptr, nullptr, at, v, &vtype,
                              free_value, model);
        return acc_error_flag;
    }
    case accForceFlag:
    case accAssignFlag:
        // The force record takes over v and frees it at restart, so v must stay untouched after
        // this call.
        acc_force_start(target, v, &vtype, free_value, model == accForceFlag);
        return acc_error_flag;
    default:
        free_value(v);
        return acc_error_flag;
    }
}

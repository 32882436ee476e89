// VPI values, time and delays: vpi_get_value with its conversions,
// vpi_put_value with its checks, vpi_get_time, vpi_get_delays, the
// vpi_put_delays stub and the time-unit rules.
#include "kernel/foreign/vpi_untraced.h"
#include "kernel/foreign/vpi_internal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/core/fail_guard.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/vl_thread.h"
#include "kernel/foreign/acc_value.h"
#include "kernel/foreign/pli_systf.h"
#include "kernel/load/arith/type_desc_builtins.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/srcmap/du_rec.h"
#include "kernel/verilog/systf_args.h"
#include "kernel/verilog/vl_delay.h"
#include "kernel/verilog/vl_gate.h"
#include "kernel/verilog/vl_net.h"
#include "kernel/verilog/vl_udp.h"
#include "kernel/verilog/vl_net_object.h"
#include "kernel/verilog/vl_var.h"
#include "shared/base/pools.h"
#include "shared/base/type_desc.h"
#include "shared/text/time_values.h"
#include "shared/vreg/vreg.h"
#include "shared/vreg/vl_strength.h"
#include "shared/vreg/vreg_text.h"

// ---------------------------------------------------------------------------
// Writes that go through the nets and the access routines: a net driven at
// once, the pending-write list, forces and releases. Each takes the
// object its value is written through (vpi_value_object) and owns v, a
// heap block of the value typed by vt.

// Each bit of the net, element 0 first, is driven at once with the byte of
// its value (index -1: every bit).
static void net_put(void *object, vreg *v, const type_desc *vt, int index)
{
    // The net takes the value during this call, so the block can be freed right after it. The
    // pending writes and forces below keep theirs and are given release_value instead.
    acc_net_write_now(object, v, vt, index, 1);
    mem_free(v);
}

// Handed to the pending-write list and to forces so that they free a value with the allocator it
// came from.
static void release_value(void *value) { mem_free(value); }

// A null index writes the whole object. vpi_put_value holds the time at INT64_MAX or below, so the
// signed conversion does not turn a far time into a negative one.
static void pending_write_add(void *object, const vreg *index, vreg *v, const type_desc *vt, uint64_t at, int form)
{
    acc_pending_write_add(object, index, nullptr, (int64_t)at, v, vt, release_value, form);
}

static void force_start(void *object, vreg *v, const type_desc *vt) { acc_force_start(object, v, vt, release_value, 1); }

static void release(void *object) { vl_release(static_cast<vl_var_object *>(object), 1); }

// Forces of single net bits. A forced bit of a net holds a force record
// and, as its resolved byte, the forced value strong in both strengths (a
// forced z has no strength). The VPI's bit forces share one record of
// their own (shared with the access routines' bit forces), which no thread runs; a force record a bit gives up loses a
// use, and the thread of a procedural force whose last bit is taken ends.
static vl_force_thread_rec bit_force_record = {1u << 30, 1, nullptr, nullptr, nullptr};

// Drops one bit's use of a force record. For a procedural force over four bits, the first three
// bits taken lower the count to 1 and the fourth brings it to 0 and ends the thread.
static void give_up(void *force)
{
    vl_force_thread_rec *r = static_cast<vl_force_thread_rec *>(force);
    // The shared record is recognised before the count is touched: it stands for bit forces of
    // many nets, its uses are not counted, and it has no thread to end.
    if (!r || r == &bit_force_record || --r->use_count > 0)
        return;
    if (vl_thread *t = vl_thread_of(r->process))
        vl_kill_thread_tree(t);
    // Cleared so that the record no longer refers to the thread just ended.
    r->process = nullptr;
}

// Brings a bit up to date after its force record has changed. A net that also drives a VHDL signal
// has that signal queued, unless update_link shows that it is queued already; a second entry would
// break the queue's links.
static void bit_settle(vl_net_rec *n)
{
    vl_net_select_update(n);
    vl_resolve_default(n);
    if (n->vhdl_driven && !n->vhdl_driven->update_link)
        vl_net_hooks.queue_signal_update(n->vhdl_driven);
}

// Forces (force set) or releases one bit of a net; code 0, 1, 2 (z), 3 (x).
void acc_net_bit_force(vl_net_rec *n, int force, int code)
{
    if (!n)
        return;
    if (!force) {
        // Releasing a bit that is not forced does nothing. The extension is read as it stands
        // here, while the force path below gets one through vl_net_extension.
        if (!n->ext || !n->ext->force)
            return;
        void *r = n->ext->force;
        // Unhooked before give_up, which may end the forcing thread, so the bit does not refer to
        // a record being given up. bit_settle comes last, so that the drivers decide the value
        // again.
        n->ext->force = nullptr;
        give_up(r);
        bit_settle(n);
        return;
    }
    vl_net_ext *e = vl_net_extension(n);
    // Forcing a bit again that already holds the shared record only changes its value; a
    // procedural force found here loses this bit.
    if (e->force != &bit_force_record)
        give_up(e->force);
    e->force = &bit_force_record;
    // 0xD8 is 110 110 00 in binary: strength 6 in both three-bit fields, with the two lowest bits
    // left for the code. Forcing 1 stores 0xD9, which format_value reads back as logic 1 with
    // strengths 1 << 6 = 64 on both sides.
    e->resolved = code == 2 ? (vl_strength)VL_STRENGTH_HIZ : (vl_strength)(code | 0xD8);
    bit_settle(n);
}

// The writes vpi_put_value makes through nets and the access routines. The three that take a value
// also take over its heap block, so the caller must neither free nor use it afterwards.
struct vpi_value_hooks_t {
    void (*net_put)(void *net, vreg *value, const type_desc *value_type, int index);
    void (*pending_write_add)(void *object, const vreg *index, vreg *value, const type_desc *value_type,
                              uint64_t time, int form);
    void (*force_start)(void *object, vreg *value, const type_desc *value_type);
    void (*release)(void *object);
};
vpi_value_hooks_t vpi_value_hooks = {net_put, pending_write_add, force_start, release};

// The access routines' port delays and sequential-primitive writes: a
// port element's input delay element (null when it has none), and a
// sequential user-defined primitive's output written at once. They are
// looked up when the program is linked; a program without them fails
// visibly when a VPI call needs them.
vl_mipd_rec *acc_port_mipd(vl_port_bit *element) __attribute__((weak));
void acc_udp_set_output(void *primitive, const vreg *value) __attribute__((weak));
// The instance record of a user-defined primitive's hierarchy node
// (elaboration's), with the same lookup.
udp_inst_rec *vl_udp_node_instance(const hier_rec *node) __attribute__((weak));

udp_inst_rec *vpi_udp_instance(hier_rec *node)
{
    // The routine is a weak symbol, so its address is null in a program linked without it and has
    // to be tested before the call. Callers get null and treat the primitive as having no record.
    if (!vl_udp_node_instance) {
        routine_not_built("vl_udp_node_instance");
        return nullptr;
    }
    return vl_udp_node_instance(node);
}

// ---------------------------------------------------------------------------
// Time.

static int module_code(const vpi_object_rec *h, int precision, int *found)
{
    *found = 0;
    // Picks the node to start from by the kind of handle: the object itself, the scope of an
    // access object, the path of a path terminal, or the region a system task was called from. A
    // null start leaves *found at 0.
    hier_rec *n = nullptr;
    if (h && (h->object_kind == VPI_OBJ_HIER || h->object_kind == VPI_OBJ_REG_BIT))
        n = static_cast<hier_rec *>(h->object);
    else if (h && h->object_kind == VPI_OBJ_ACC)
        n = vpi_acc_scope(h);
    else if (h && h->object_kind == VPI_OBJ_PATH_TERM)
        n = vpi_path_of(h);
    else if (systf_instance_rec *inst = vpi_handle_instance(h))
        n = inst->region;
    // Climbs to the nearest enclosing module. *found is set there even when that module has no
    // timescale of its own and the simulator's resolution is returned, so callers report an error
    // just for an object outside of modules.
    for (; n; n = hier_parent(n)) {
        int k = hier_node_kind(n);
        if (k == accModule || k == accTopModule || k == accModuleInstance) {
            *found = 1;
            du_rec *u = hier_du_of(n);
            if (u && u->timescale.set) {
                int code = precision ? u->timescale.precision : u->timescale.unit;
                if (code >= 0)
                    return code;
            }
            return time_resolution;
        }
    }
    return time_resolution;
}

int vpi_time_unit(const vpi_object_rec *h)
{
    // No handle means the simulator's resolution, and is not an error.
    if (!h)
        return time_resolution;
    int found;
    int code = module_code(h, 0, &found);
    // The error is recorded, but the code is still usable, so callers go on with their conversion.
    if (!found)
        vpi_SetError(vpiInternal, "Cannot find a parent module from which to get the time unit; using the minimum "
                                  "precision.");
    return code;
}

int vpi_time_precision(const vpi_object_rec *h)
{
    if (!h)
        return time_resolution;
    int found;
    int code = module_code(h, 1, &found);
    if (!found)
        vpi_SetError(vpiInternal, "Cannot find a parent module from which to get the time precision; using the "
                                  "minimum precision.");
    return code;
}

// With a resolution code of 3 (picoseconds) and a unit code of 6 (nanoseconds), 1500 ticks become
// 1500 * 10^-3 = 1.5.
double vpi_ticks_to_unit(uint64_t ticks, int unit_code)
{
    return (double)ticks * pow(10.0, time_resolution - unit_code);
}

// A delay in a unit as ticks, held at the largest time; NaN is refused.
uint64_t vpi_unit_to_ticks(double value, int unit_code, int *refused)
{
    *refused = 0;
    if (std::isnan(value)) {
        *refused = 1;
        return 0;
    }
    // The inverse of vpi_ticks_to_unit: 1.5 nanoseconds at picosecond resolution is 1.5 * 10^(6 -
    // 3) = 1500 ticks. A negative delay becomes 0, and half a tick rounds up, so 2.5 gives 3.
    double t = value * pow(10.0, unit_code - time_resolution);
    t = t < 0 ? 0 : floor(t + 0.5);
    // As a double the limit is 2^63, so whatever is below it fits a signed 64-bit time. Infinity
    // is caught here as well.
    if (!(t < 9223372036854775807.0))
        return (uint64_t)INT64_MAX;
    return (uint64_t)t;
}

// Joins the halves of the current time: hi 1 and lo 5 give 4294967301 ticks.
static uint64_t now_ticks(void)
{
    tvrTime64T t = wheel_current_time();
    return ((uint64_t)(uint32_t)t.hi << 32) | t.lo;
}

// ---------------------------------------------------------------------------
// Sources of values.

struct value_source {
    // Set once a value has really been read. read_source clears the whole record first, so a path
    // that gives up early leaves this 0 and vpi_get_value reports an error.
    int ok;
    int is_real;
    int null_op;
    int is_string;
    int scalar_net;      // from a net's value bytes
    // Meaningful while is_real is set; v is then unset until format_value rounds the number into
    // it.
    double real;
    int width;
    // Points into the shared buffer of scratch_of and is not owned: it must not be freed, and the
    // next call of scratch_of overwrites it.
    vreg *v;
    int type_kind;       // td_kind of the value's type
    int vector;          // the type is a vector
    vl_net_object *net;  // a net whose bits have value bytes, else null
    vl_net_rec *one_bit; // the value byte's net of a single bit, else null
};

// One buffer for vector values, which grows and is not given back. format_value hands it straight
// to the caller for vpiVectorVal, so such a result lasts until the next value is read.
static vreg *vector_buffer;
static int vector_words;
static vreg *scratch_of(int width)
{
    // A width of 32 needs one word and 33 needs two; a width of 0 or less still gets one, so v[0]
    // can be used in any case.
    int words = width <= 0 ? 1 : (width + 31) / 32;
    if (words > vector_words) {
        vreg *p = static_cast<vreg *>(realloc(vector_buffer, (size_t)words * sizeof(vreg)));
        if (!p)
            abort();
        vector_buffer = p;
        vector_words = words;
    }
    // Cleared for each use, so bits that a reader does not fill are 0 and not left over from the
    // last value.
    memset(vector_buffer, 0, (size_t)words * sizeof(vreg));
    return vector_buffer;
}

// The allocator given to make_vreg, whose blocks are then freed with mem_free. A request for 0
// bytes is raised to 1.
static void *zalloc(size_t n) { return mem_zalloc(n ? n : 1); }

static void from_binary_text(value_source *s, const char *text, int width)
{
    s->width = width;
    s->v = scratch_of(width);
    // The parsed vector is copied to the shared buffer and freed, so values from text need no more
    // care than other sources. If nothing could be parsed, the value stays 0.
    vreg *made = make_vreg(text, width, 2, zalloc);
    if (made) {
        memcpy(s->v, made, (size_t)((width + 31) / 32) * sizeof(vreg));
        mem_free(made);
    }
}

// Null for handles of other kinds. Unlike node_of in the property file it does not look behind an
// argument; callers treat arguments on their own.
static hier_rec *hier_object(const vpi_object_rec *h)
{
    return h->object_kind == VPI_OBJ_HIER ? static_cast<hier_rec *>(h->object) : nullptr;
}

// Runs f with the argument's instance as the one served.
struct served {
    systf_instance_rec *kept;
    // systf_args works on the current instance, so this makes the argument's instance current.
    // There is no destructor: restore() must be called before leaving, or the running system task
    // would go on with the wrong instance.
    explicit served(systf_instance_rec *inst) : kept(systf_state.current) { systf_state.current = inst; }
    void restore() { systf_state.current = kept; }
};

// Reads a whole variable, net or parameter; raw is 1 when n is an argument's object and not a
// hierarchy handle's. Without a type nothing is read and s->ok stays 0.
static void read_node(value_source *s, hier_rec *n, int raw)
{
    const type_desc *t = vpi_node_type(n, raw);
    if (!t)
        return;
    s->type_kind = t->kind;
    s->vector = td_vector_flag(t);
    if (t->kind == TD_REAL || t->kind == TD_FLOAT) {
        s->is_real = 1;
        // Reals lie in the object's storage as a plain double and are not turned into a vector
        // here.
        s->real = *reinterpret_cast<const double *>(static_cast<vl_var_object *>(vpi_value_object(n, raw))->storage);
        s->ok = 1;
        return;
    }
    int w = td_width(t);
    // The value is read through a plain [w-1:0] type whatever range was declared, so a reg [8:1]
    // is delivered as [7:0] and format_value can treat sources alike.
    type_desc wt{};
    vl_init_type(&wt, TD_REG, w - 1, 0);
    s->width = w;
    if (hier_node_kind(n) == accNet) {
        vl_net_object *o = static_cast<vl_net_object *>(vpi_value_object(n, raw));
        // A net with separate bits is remembered, so that vpiStrengthVal can read their real
        // strengths. A net whose declaration is held whole has no such bytes, and its strengths
        // are made up from its logic values.
        if (o && o->bits && !(o->decl && o->decl->whole))
            s->net = o;
    }
    s->v = scratch_of(w);
    vl_obj_ref(s->v, &wt, vpi_value_object(n, raw));
    s->ok = 1;
}

// A bit of a vector net given as an argument: the element's value byte
// (with its strengths) as a scalar net value; a part select argument (of a
// net or a register): the selected range.
static void read_net_select(value_source *s, systf_arg_rec *a, int type)
{
    vl_net_object *o = static_cast<vl_net_object *>(a->object);
    if (type == vpiNetBit) {
        int32_t offset = 0;
        vl_net_slot *bits = o->decl && o->decl->whole ? nullptr : vl_net_slots(o);
        // A net held whole, a missing index or an index that vl_reg_index_offset refuses leaves
        // s->ok at 0. The offset must have been checked before it is used on the slots.
        if (!bits || !a->select_index ||
            !vl_reg_index_offset(&offset, static_cast<const vreg *>(a->select_index), o->type))
            return;
        s->width = 1;
        s->v = scratch_of(1);
        s->one_bit = bits[offset].net;
        // A slot without a net reads as code 3, an x.
        uint8_t b = s->one_bit ? s->one_bit->value : 3;
        // The low bit of the code goes to val and the next to unk, so code 2 gives val 0 and unk
        // 1, a z, and code 3 sets both, an x.
        s->v[0].val = b & 1u;
        s->v[0].unk = (b >> 1) & 1u;
        s->type_kind = TD_NET;
        s->ok = 1;
        return;
    }
    // The range the argument selects, or the argument's own type when no separate one is kept. The
    // slice is then read as a plain [w-1:0] vector.
    const type_desc *part = a->select_type ? a->select_type : a->type;
    if (!part)
        return;
    int w = td_width(part);
    type_desc wt{};
    vl_init_type(&wt, TD_REG, w - 1, 0);
    s->width = w;
    s->v = scratch_of(w);
    vl_obj_slice_ref(s->v, &wt, a->object, part);
    s->type_kind = a->node_type == TF_NETVECTOR_NODE ? TD_NET : TD_REG;
    s->vector = 1;
    s->ok = 1;
}

// Fills *s from whatever the handle stands for. Arguments come first, because their effective type
// is that of the expression passed and would lead to the wrong branch below. On failure s->ok is
// 0, and *not_impl tells whether the type has a value that is not supported or none at all.
static void read_source(value_source *s, const vpi_object_rec *h, int *not_impl)
{
    memset(s, 0, sizeof *s);
    *not_impl = 0;
    int t = vpi_effective_type(h);
    if (h->type == vpiArgument) {
        systf_instance_rec *inst = vpi_handle_instance(h);
        systf_arg_rec *a = &inst->args[h->arg_number];
        // A null argument has a one-bit value of 0 and the null_op mark, which makes the text
        // formats return an empty string.
        if (a->tf_type == TF_NULLPARAM) {
            s->null_op = 1;
            s->width = 1;
            s->v = scratch_of(1);
            s->ok = 1;
            return;
        }
        if (a->tf_type == TF_STRING) {
            const char *text = a->object ? static_cast<const char *>(a->object) : "";
            // Eight bits a character, so "abc" is 24 bits wide; an empty string still gets 8 bits,
            // which stay 0.
            int w = 8 * (int)strlen(text);
            s->is_string = 1;
            s->width = w ? w : 8;
            s->v = scratch_of(s->width);
            type_desc st{};
            vl_init_type(&st, TD_REG, s->width - 1, 0);
            vl_reg_from_string(s->v, &st, text);
            s->type_kind = TD_REG;
            s->vector = 1;
            s->ok = 1;
            return;
        }
        // Must come before the next test: a->object is the whole net or register, and read_node
        // would return all of it instead of the selected part.
        if (a->object && !a->code && (h->arg_type == vpiNetBit || h->arg_type == vpiPartSelect)) {
            read_net_select(s, a, h->arg_type);
            return;
        }
        if (a->object && !a->code) {
            read_node(s, static_cast<hier_rec *>(a->object), 1);
            return;
        }
        served sv(inst);
        if (a->tf_type == TF_READONLYREAL || a->tf_type == TF_READWRITEREAL) {
            s->is_real = 1;
            s->real = systf_args.arg_real(h->arg_number);
            s->type_kind = TD_REAL;
        } else {
            // An argument evaluated by code is taken as binary text and parsed back, which keeps
            // its x and z bits; going through an integer would lose them. A width below 1 is
            // raised to 1.
            int w = systf_args.arg_width(h->arg_number);
            if (w <= 0)
                w = 1;
            const char *text = systf_args.arg_text(h->arg_number, 'b', 1);
            from_binary_text(s, text, w);
            s->type_kind = a->type ? (int)a->type->kind : (int)TD_REG;
            s->vector = a->type ? td_vector_flag(a->type) : w > 1;
        }
        sv.restore();
        s->ok = 1;
        return;
    }
    if (h->object_kind == VPI_OBJ_RANGE_CONST) {
        s->width = 32;
        s->v = scratch_of(32);
        // The bound itself is the value; a negative one keeps its two's complement pattern.
        s->v[0].val = (uint32_t)h->position;
        s->type_kind = TD_INTEGER;
        s->ok = 1;
        return;
    }
    if (h->object_kind == VPI_OBJ_ACC) {
        int w = vpi_acc_size(h);
        if (w <= 0)
            return;
        s->width = w;
        s->v = scratch_of(w);
        // For a net bit this also sets one_bit, from which the strength format takes the bit's
        // real strengths.
        if (vpi_acc_read(h, s->v, &s->one_bit)) {
            s->type_kind = t == vpiMemoryWord ? TD_REG : TD_NET;
            s->vector = t == vpiMemoryWord || t == vpiPort ? w > 1 : 0;
            s->ok = 1;
        }
        return;
    }
    if (h->object_kind == VPI_OBJ_REG_BIT) {
        hier_rec *reg = static_cast<hier_rec *>(h->object);
        type_desc one{};
        vl_init_type(&one, TD_REG, 0, 0);
        // The position serves as the index of the bit; it is the same number that vpi_get_str
        // prints in the brackets of its name.
        vreg index = {(uint32_t)h->position, 0};
        s->width = 1;
        s->v = scratch_of(1);
        vl_obj_index_ref(s->v, &one, reg, &index);
        s->type_kind = TD_REG;
        s->ok = 1;
        return;
    }
    switch (t) {
    case vpiIntegerVar: case vpiParameter: case vpiReg: case vpiSpecParam: case vpiTimeVar: case vpiNet:
    case vpiRealVar: case vpiConstant:
        // A handle of another kind with one of these types reads nothing and ends as "Cannot get a
        // value".
        if (hier_rec *n = hier_object(h))
            read_node(s, n, 0);
        return;
    case vpiUdp: {
        // The output state: 0, 1, 2 (z) or 3 (x).
        udp_inst_rec *u = vpi_udp_instance(hier_object(h));
        if (!u)
            return;
        s->width = 1;
        s->v = scratch_of(1);
        // The output state uses the same two-bit code as a net's value byte.
        s->v[0].val = u->values[0] & 1u;
        s->v[0].unk = (u->values[0] >> 1) & 1u;
        s->type_kind = TD_NET;
        s->ok = 1;
        return;
    }
    case vpiOperation:
        if (h->subtype == vpiNullOp) {
            s->null_op = 1;
            s->width = 1;
            s->v = scratch_of(1);
            s->ok = 1;
        }
        return;
    // The listed types lead to the "not implemented" message, and the remaining ones to the
    // message that such an object has no value.
    default:
        *not_impl = t == 8 || t == 19 || t == 21 || t == 55 || t == 56 || t == 58 || t == 68 || t == 30 ||
                    t == 37 || t == 42 || t == 49 || t == 65;
        return;
    }
}

// ---------------------------------------------------------------------------
// Conversion to a format.

static char *text_buffer;
static size_t text_size;
// Keeps the text of the last string value; the pointer given to the caller holds until the next
// one. This buffer is separate from that of vpi_get_str, so a name and a value can be held at the
// same time.
static char *keep_text(const char *text)
{
    size_t need = strlen(text) + 1;
    if (need > text_size) {
        size_t grown = text_size + 256 >= need ? text_size + 256 : need;
        char *p = static_cast<char *>(realloc(text_buffer, grown));
        if (!p)
            abort();
        text_buffer = p;
        text_size = grown;
    }
    memcpy(text_buffer, text, need);
    return text_buffer;
}

static s_vpi_strengthval *strength_buffer;
static int strength_count;
// Shared by vpiTimeVal results: a second one overwrites the first.
static s_vpi_time time_buffer;

// Chooses the format for vpiObjTypeVal. The three marks are tested before the type kind, because a
// null argument has no kind set and a string is stored as a register, which 32 or 64 bits would
// otherwise turn into an integer or a time.
static int objtype_format(const value_source *s)
{
    if (s->null_op)
        return vpiIntVal;
    if (s->is_string)
        return vpiVectorVal;
    if (s->is_real)
        return vpiRealVal;
    switch (s->type_kind) {
    case TD_ARRAY: case TD_MEMELEM: case TD_MEMELEM_SIGNED: case TD_ATOMIC_NET: return vpiVectorVal;
    case TD_TIME: return vpiTimeVal;
    case TD_REG: case TD_REG_SIGNED:
        if (!s->vector)
            return vpiScalarVal;
        // A 32-bit register vector is given as an integer, a 64-bit one as a time, and other
        // widths as a vector.
        return s->width == 32 ? vpiIntVal : s->width == 64 ? vpiTimeVal : vpiVectorVal;
    case TD_NET: return s->vector ? vpiVectorVal : vpiStrengthVal;
    default: return vpiIntVal;
    }
}

// Rounds half away from zero.
static int32_t round_real(double d)
{
    // 2.5 becomes 3 and -2.5 becomes -3. Results outside the 32-bit range are held at its ends,
    // since converting them would be undefined.
    double r = d < 0 ? -floor(-d + 0.5) : floor(d + 0.5);
    if (r > 2147483647.0)
        return INT32_MAX;
    if (r < -2147483648.0)
        return INT32_MIN;
    return (int32_t)r;
}

// Turns the value read into the caller's format and returns 1, or 0 for a format it does not know.
// Pointers stored in *value lead to this file's static buffers, so the caller must not free them
// and must copy what it keeps.
static int format_value(value_source *s, p_vpi_value value)
{
    int format = value->format;
    if (format == vpiObjTypeVal) {
        format = objtype_format(s);
        // Written back, so that the caller knows which member of the union to read.
        value->format = format;
    }
    if (format == vpiSuppressVal)
        return 1;
    // A real asked for as bits, integer or time is first rounded to a 32-bit integer: 3.7 asked
    // for as hexadecimal is converted from 4. vpiRealVal and vpiStringVal use the number itself.
    if (s->is_real && format != vpiRealVal && format != vpiStringVal) {
        s->is_real = 0;
        s->width = 32;
        s->v = scratch_of(32);
        s->v[0].val = (uint32_t)round_real(s->real);
    }
    type_desc t{};
    if (!s->is_real)
        vl_init_type(&t, TD_REG, (s->width > 0 ? s->width : 1) - 1, 0);
    switch (format) {
    case vpiBinStrVal: case vpiOctStrVal: case vpiDecStrVal: case vpiHexStrVal: {
        // Indexed by the format constants 1 to 4 themselves; entry 0 only fills the gap.
        static const char letters[] = {0, 'b', 'o', 'd', 'h'};
        const char *text = s->null_op ? "" : vl_reg_to_radix_string(s->v, &t, letters[format], 1);
        value->value.str = keep_text(text ? text : "");
        return 1;
    }
    case vpiScalarVal: {
        // val and unk together code a bit: 0 and 0 is 0, 1 and 0 is 1, 0 and 1 is z, 1 and 1 is x.
        // A wider value gives its lowest bit.
        uint32_t a = s->v[0].val & 1, b = s->v[0].unk & 1;
        value->value.scalar = b ? (a ? vpiX : vpiZ) : (a ? vpi1 : vpi0);
        return 1;
    }
    case vpiIntVal:
        // Bits that are x or z read as 0: a value with val 3 and unk 2 gives 1. Bits above 31 are
        // dropped.
        value->value.integer = (PLI_INT32)(s->v[0].val & ~s->v[0].unk);
        // The test for less than 32 also keeps the shift in range, as shifting a 32-bit number by
        // 32 is undefined.
        if (s->width < 32 && s->width > 0)
            value->value.integer &= (PLI_INT32)((1u << s->width) - 1);
        return 1;
    case vpiRealVal:
        if (s->is_real)
            value->value.real = s->real;
        else if (s->null_op)
            value->value.real = 0.0;
        else
            value->value.real = vl_reg_to_real(s->v, &t);
        return 1;
    case vpiStringVal: {
        if (s->is_real) {
            char b[64];
            // At least 16 characters wide with leading blanks: 1.5 comes out as thirteen blanks
            // and "1.5".
            snprintf(b, sizeof b, "%16g", s->real);
            value->value.str = keep_text(b);
        } else if (s->null_op || s->width == 0) {
            value->value.str = keep_text("");
        } else {
            const char *text = vl_reg_to_radix_string(s->v, &t, 'a', 1);
            value->value.str = keep_text(text ? text : "");
        }
        return 1;
    }
    case vpiVectorVal:
        // A vreg holds its two words in the order of a VPI vecval, val as aval and unk as bval, so
        // the buffer is handed out without a copy. Code that changes vreg must keep this layout.
        value->value.vector = reinterpret_cast<p_vpi_vecval>(s->v);
        return 1;
    case vpiStrengthVal: {
        int n = s->width > 0 ? s->width : 1;
        if (n > strength_count) {
            s_vpi_strengthval *p =
                static_cast<s_vpi_strengthval *>(realloc(strength_buffer, (size_t)n * sizeof *strength_buffer));
            if (!p)
                abort();
            strength_buffer = p;
            strength_count = n;
        }
        for (int i = 0; i < n; i++) {
            // A net's value bytes give the strengths, element 0 first.
            vl_net_rec *bit = s->one_bit ? s->one_bit : s->net && i < s->width ? vl_net_slots(s->net)[i].net : nullptr;
            if (bit) {
                uint8_t byte = bit->value;
                strength_buffer[i].logic = byte & 3;
                // Each strength is a three-bit number in the byte, and VPI wants it as a single
                // set bit. A byte of 0xD9 gives logic 1 and 1 << 6 = 64, vpiStrongDrive, for both
                // s0 and s1.
                strength_buffer[i].s0 = 1 << ((byte >> 5) & 7);
                strength_buffer[i].s1 = 1 << ((byte >> 2) & 7);
                continue;
            }
            // Bit 35 is bit 3 of word 1.
            uint32_t a = (s->v[i / 32].val >> (i % 32)) & 1, b = (s->v[i / 32].unk >> (i % 32)) & 1;
            int logic = b ? (a ? vpiX : vpiZ) : (a ? vpi1 : vpi0);
            strength_buffer[i].logic = logic;
            // Values without strengths of their own are strong, a z of no
            // strength.
            strength_buffer[i].s0 = logic == vpiZ ? vpiHiZ : vpiStrongDrive;
            strength_buffer[i].s1 = logic == vpiZ ? vpiHiZ : vpiStrongDrive;
        }
        value->value.strength = strength_buffer;
        return 1;
    }
    case vpiTimeVal:
        time_buffer.type = vpiSimTime;
        time_buffer.low = s->v[0].val & ~s->v[0].unk;
        // A value of 32 bits or fewer has no second word, so v[1] must not be read for it.
        time_buffer.high = s->width > 32 ? (s->v[1].val & ~s->v[1].unk) : 0;
        time_buffer.real = 0;
        value->value.time = &time_buffer;
        return 1;
    default:
        return 0;
    }
}

// ---------------------------------------------------------------------------
// Conversion from a format to a vector of width w.

static const char *bad_char(const char *text, const char *allowed)
{
    // Gives the first character that is not allowed, so that the error can show it, or null when
    // the text is accepted.
    for (const char *p = text; *p; p++)
        if (!strchr(allowed, *p))
            return p;
    return nullptr;
}

// 1 with the vector in *out (a block of the kernel's general allocator), 0 refused (recorded), -1 nothing to
// write (vpiNoChange).
static int value_to_vector(p_vpi_value value, int width, int real_target, vreg **out, double *real)
{
    int words = (width + 31) / 32;
    // Stored in *out before the first check, so the block belongs to the caller on each return,
    // refusals included; vpi_put_value frees it when nothing is to be written.
    vreg *v = static_cast<vreg *>(mem_zalloc((size_t)(words ? words : 1) * sizeof(vreg)));
    type_desc t{};
    vl_init_type(&t, TD_REG, width - 1, 0);
    *out = v;
    // Both tables are indexed by the format constants 1 to 4. Decimal text may not hold x or z
    // digits, unlike the other three.
    static const char *const allowed[] = {nullptr, "01xXzZ?_", "01234567xXzZ?_", "0123456789_",
                                          "0123456789abcdefABCDEFxXzZ?_"};
    static const int bases[] = {0, 2, 8, 10, 16};
    switch (value->format) {
    case vpiBinStrVal: case vpiOctStrVal: case vpiDecStrVal: case vpiHexStrVal: {
        if (const char *p = bad_char(value->value.str, allowed[value->format])) {
            vpi_SetError(vpiError, "Invalid character ('%c'(0x%x)) in %s value.", *p, (unsigned)(unsigned char)*p,
                         vpi_format_name(value->format));
            return 0;
        }
        // Should make_vreg give nothing, the value stays 0 and still counts as converted.
        vreg *made = make_vreg(value->value.str, width, bases[value->format], zalloc);
        if (made) {
            memcpy(v, made, (size_t)words * sizeof(vreg));
            mem_free(made);
        }
        return 1;
    }
    case vpiScalarVal:
        switch (value->value.scalar) {
        // L and don't-care are written as 0 and H as 1, since a vector bit has just the four
        // states.
        case vpi0: case vpiL: case vpiDontCare: break;
        case vpi1: case vpiH: v[0].val = 1; break;
        case vpiZ: v[0].unk = 1; break;
        case vpiX: v[0].val = 1; v[0].unk = 1; break;
        // Leads to no write and no error, unlike the 0 returned for an unknown scalar.
        case vpiNoChange: return -1;
        default:
            vpi_SetError(vpiError, "Invalid scalar value (%d).", (int)value->value.scalar);
            return 0;
        }
        return 1;
    case vpiIntVal: {
        vreg i = {(uint32_t)value->value.integer, 0};
        type_desc it{};
        // Typed as signed, so the assignment extends the sign: -1 put on a 40-bit register sets
        // its 40 bits.
        vl_init_type(&it, TD_REG_SIGNED, 31, 0);
        vl_reg_asgn_fast(v, &t, &i, &it);
        return 1;
    }
    case vpiRealVal:
        *real = value->value.real;
        // For a real target the number travels in *real and the vector stays 0; for others it is
        // converted to bits here.
        if (!real_target)
            vl_reg_from_real(v, width, value->value.real);
        return 1;
    case vpiStringVal:
        vl_reg_from_string(v, &t, value->value.str);
        return 1;
    case vpiVectorVal:
        // The caller must supply one entry for every 32 bits begun, two for a width of 40.
        memcpy(v, value->value.vector, (size_t)words * sizeof(vreg));
        // Bits above the width are cleared in the last word: for a width of 40 the mask is 0xFF. A
        // full last word is skipped, as its mask would come out as 0 and wipe it.
        if (width % 32) {
            uint32_t mask = (1u << (width % 32)) - 1;
            v[words - 1].val &= mask;
            v[words - 1].unk &= mask;
        }
        return 1;
    case vpiStrengthVal: {
        // Just the logic fields count and the strengths are dropped. The caller's array needs one
        // element for each bit of the target.
        for (int i = 0; i < width; i++) {
            int logic = value->value.strength[i].logic;
            uint32_t bit = 1u << (i % 32);
            if (logic == vpi1 || logic == vpiX)
                v[i / 32].val |= bit;
            if (logic == vpiZ || logic == vpiX)
                v[i / 32].unk |= bit;
        }
        return 1;
    }
    case vpiTimeVal:
        // A scaled real time is used as the number it is, with no conversion by a time unit.
        if (value->value.time->type == vpiScaledRealTime) {
            *real = value->value.time->real;
            if (!real_target)
                vl_reg_from_real(v, width, value->value.time->real);
        } else {
            v[0].val = value->value.time->low;
            if (words > 1)
                v[1].val = value->value.time->high;
            *real = (double)(((uint64_t)value->value.time->high << 32) | value->value.time->low);
        }
        return 1;
    default:
        return 0;
    }
}

extern "C" {
#pragma GCC visibility push(protected)

// Reads the object first and formats it afterwards, so an object without a value is reported even
// for vpiSuppressVal. Strings, vectors, strengths and times in the result point to static buffers
// that later calls reuse.
void vpi_get_value(vpiHandle expr, p_vpi_value value)
{
    vpi_enter("vpi_get_value");
    vpi_object_rec *h = reinterpret_cast<vpi_object_rec *>(expr);
    if (!h) {
        vpi_SetError(vpiError, "NULL object handle parameter.");
        return;
    }
    if (!value) {
        vpi_SetError(vpiError, "NULL value parameter.");
        return;
    }
    if (value->format < 1 || value->format > 13) {
        vpi_SetError(vpiError, "Invalid value format (%d).", (int)value->format);
        return;
    }
    value_source s;
    int not_impl;
    read_source(&s, h, &not_impl);
    int t = vpi_effective_type(h);
    if (!s.ok) {
        // A known gap is reported as vpiInternal, and a type that has no value as vpiError.
        if (not_impl)
            vpi_SetError(vpiInternal, "Getting a value in format %s for object type %s is not implemented.",
                         vpi_format_name(value->format), vpi_type_name(t));
        else
            vpi_SetError(vpiError, "Cannot get a value for an object of type %s.", vpi_type_name(t));
        return;
    }
    format_value(&s, value);
}

// Checks the request, finds the target's width, converts the value to that width and writes it in
// the way the flag asks. Nothing is written before the arguments are checked. From the conversion
// on, v is a heap block which each way out must free or hand over.
vpiHandle vpi_put_value(vpiHandle object, p_vpi_value value, p_vpi_time time, PLI_INT32 flags)
{
    vpi_enter("vpi_put_value");
    vpi_object_rec *h = reinterpret_cast<vpi_object_rec *>(object);
    if (!h) {
        vpi_SetError(vpiError, "NULL object handle parameter.");
        return nullptr;
    }
    hier_rec *node = hier_object(h);
    int raw = 0;
    systf_instance_rec *inst = vpi_handle_instance(h);
    if (h->type == vpiArgument) {
        systf_arg_rec *a = &inst->args[h->arg_number];
        // Only an argument with an object behind it can be written; an expression or a string has
        // no place to store a value.
        if (!a->object || a->code || a->tf_type == TF_STRING) {
            vpi_SetError(vpiInternal, "No Systf Argument object on which to put a value!");
            return nullptr;
        }
        node = static_cast<hier_rec *>(a->object);
        raw = 1;
    }
    int t = vpi_effective_type(h);
    // The bit is accepted and then ignored: the function returns null in every case, so a caller
    // gets no event handle from it.
    int flag = flags & ~vpiReturnEvent;
    // This test and the one under vpiCancelEvent tie the flag and the type to each other from both
    // sides.
    if (t == vpiSchedEvent && flag != vpiCancelEvent) {
        vpi_SetError(vpiError, "A vpiCancelEvent flag must be used with an object of type vpiSchedEvent.");
        return nullptr;
    }
    switch (flag) {
    case vpiNoDelay: break;
    case vpiInertialDelay: case vpiTransportDelay: case vpiPureTransportDelay:
        if (t == vpiSysFuncCall) {
            vpi_SetError(vpiError, "The %s flag cannot be used with an object of type %s.", vpi_flag_name(flag),
                         vpi_type_name(t));
            return nullptr;
        }
        if (!time) {
            vpi_SetError(vpiError, "Delay flag is %s but time parameter is NULL.", vpi_flag_name(flag));
            return nullptr;
        }
        if (time->type != vpiScaledRealTime && time->type != vpiSimTime) {
            vpi_SetError(vpiError, "Invalid time parameter type (%d).", (int)time->type);
            return nullptr;
        }
        break;
    case vpiForceFlag: case vpiReleaseFlag:
        if (t == vpiMemoryWord || t == vpiNamedEvent || t == vpiRegBit || t == vpiSysFuncCall) {
            vpi_SetError(vpiError, "The %s flag cannot be used with an object of type %s.", vpi_flag_name(flag),
                         vpi_type_name(t));
            return nullptr;
        }
        break;
    case vpiCancelEvent:
        if (t != vpiSchedEvent) {
            vpi_SetError(vpiError, "The vpiCancelEvent flag must be used only with an object of type vpiSchedEvent.");
            return nullptr;
        }
        break;
    default:
        vpi_SetError(vpiError, "Invalid flag parameter (0x%x).", (unsigned)flags);
        return nullptr;
    }
    if (!value && t != vpiNamedEvent) {
        vpi_SetError(vpiError, "NULL value parameter.");
        return nullptr;
    }
    // The type of a system function's result decides whether put_real or put_long is used below.
    int real_function = t == vpiSysFuncCall && inst && inst->def && inst->def->function_type == SYSTF_FN_REAL;
    if (value) {
        switch (value->format) {
        case vpiBinStrVal: case vpiOctStrVal: case vpiDecStrVal: case vpiHexStrVal: case vpiStringVal:
            if (!value->value.str) {
                vpi_SetError(vpiError, "Value format is %s but str field is NULL.", vpi_format_name(value->format));
                return nullptr;
            }
            if (value->format == vpiStringVal && t == vpiRealVar) {
                vpi_SetError(vpiError, "Value format vpiStringVal is illegal when putting a value on a real variable.");
                return nullptr;
            }
            if (value->format == vpiStringVal && real_function) {
                vpi_SetError(vpiError, "Value format vpiStringVal is illegal when putting a value on a real function.");
                return nullptr;
            }
            break;
        case vpiVectorVal:
            if (!value->value.vector) {
                vpi_SetError(vpiError, "Value format is vpiVectorVal but vector field is NULL.");
                return nullptr;
            }
            break;
        case vpiStrengthVal:
            if (!value->value.strength) {
                vpi_SetError(vpiError, "Value format is vpiStrengthVal but strength field is NULL.");
                return nullptr;
            }
            if (value->value.strength[0].logic < 0 || value->value.strength[0].logic > 3) {
                vpi_SetError(vpiError, "Invalid strength value logic field (%d).", (int)value->value.strength[0].logic);
                return nullptr;
            }
            break;
        case vpiTimeVal:
            if (!value->value.time) {
                vpi_SetError(vpiError, "Value format is vpiTimeVal but time field is NULL.");
                return nullptr;
            }
            if (value->value.time->type != vpiScaledRealTime && value->value.time->type != vpiSimTime) {
                vpi_SetError(vpiError, "Invalid time value type field (%d).", (int)value->value.time->type);
                return nullptr;
            }
            break;
        case vpiObjTypeVal:
            // On a release the value is an output, filled in by vpi_get_value, so letting the
            // object choose the format makes sense there and nowhere else.
            if (flag != vpiReleaseFlag) {
                vpi_SetError(vpiError, "Invalid value parameter format %s.", vpi_format_name(value->format));
                return nullptr;
            }
            break;
        case vpiScalarVal: case vpiIntVal: case vpiRealVal: break;
        default:
            vpi_SetError(vpiError, "Invalid value parameter format (%d).", (int)value->format);
            return nullptr;
        }
    }
    // The target and its width.
    int width = 0, real_target = 0;
    switch (t) {
    case vpiIntegerVar: case vpiNet: case vpiNetBit: case vpiReg: case vpiTimeVar: case vpiRealVar:
    case vpiMemoryWord: case vpiRegBit: case vpiVarSelect: {
        // The access object's own size is used and real_target stays 0, because node is null for
        // such a handle.
        if (h->object_kind == VPI_OBJ_ACC) {
            width = vpi_object_size(h);
            break;
        }
        if (h->object_kind == VPI_OBJ_REG_BIT) {
            // The register becomes the node, and the handle's position is used as the index when
            // the bit is written.
            node = static_cast<hier_rec *>(h->object);
            width = 1;
            break;
        }
        const type_desc *td = vpi_node_type(node, raw);
        if (!td) {
            vpi_SetError(vpiError, "Cannot put a value on an object of type %s.", vpi_type_name(t));
            return nullptr;
        }
        real_target = td->kind == TD_REAL || td->kind == TD_FLOAT;
        // A real is handled as 64 bits until it is stored as a double.
        width = real_target ? 64 : td_width(td);
        if (t == vpiNet && td->kind == TD_ATOMIC_NET) {
            vpi_SetError(vpiInternal, "Putting a value on an atomic vector net is not implemented.");
            return nullptr;
        }
        break;
    }
    case vpiSysFuncCall:
        real_target = real_function;
        // 64 bits make sure that v has two words, both of which are read for put_long.
        width = 64;
        break;
    case vpiNamedEvent:
        vpi_SetError(vpiInternal, "Putting a value on a Named Event is not implemented.");
        return nullptr;
    case vpiSchedEvent:
        vpi_SetError(vpiInternal, "Cancelling a Scheduled Event is not implemented.");
        return nullptr;
    case vpiUdp:
        if (h->subtype != vpiSeqPrim) {
            vpi_SetError(vpiError, "Cannot put a value on a non-sequential UDP.");
            return nullptr;
        }
        if (flag != vpiNoDelay) {
            vpi_SetError(vpiError, "vpiNoDelay must be used with sequential UDPs.");
            return nullptr;
        }
        // Tested before the value is converted, so this way out has no block to free.
        if (!acc_udp_set_output) {
            routine_not_built("acc_udp_set_output");
            return nullptr;
        }
        width = 1;
        break;
    default:
        vpi_SetError(vpiError, "Cannot put a value on an object of type %s.", vpi_type_name(t));
        return nullptr;
    }
    vl_net_rec *bit_net = nullptr;
    if (h->object_kind == VPI_OBJ_ACC && (flag == vpiReleaseFlag || flag == vpiForceFlag)) {
        // Only net bits reach here: words are refused by the flag checks.
        vreg scratch[2] = {};
        // The read serves to find the net behind the bit, and the value itself is not used. A net
        // must be there, because a bit force works on the net's own record.
        vpi_acc_read(h, scratch, &bit_net);
        if (!bit_net) {
            vpi_SetError(vpiError, "Cannot put a value on an object of type %s.", vpi_type_name(t));
            return nullptr;
        }
    }
    if (bit_net && flag == vpiReleaseFlag) {
        acc_net_bit_force(bit_net, 0, 0);
        if (value)
            vpi_get_value(object, value);
        // vpi_get_value entered itself as the current routine; the name is put back so that an
        // error it left is reported under the routine the user called.
        vpi_error.routine = "vpi_put_value";
        return nullptr;
    }
    if (flag == vpiReleaseFlag) {
        // Releases the whole object. The value read back afterwards is the one the object has once
        // the force is gone.
        vpi_value_hooks.release(vpi_value_object(node, raw));
        if (value)
            vpi_get_value(object, value);
        vpi_error.routine = "vpi_put_value";
        return nullptr;
    }
    vreg *v = nullptr;
    double real = 0;
    // value is not null here: a null one passes the check above just for a named event, which has
    // already returned.
    int r = value_to_vector(value, width, real_target, &v, &real);
    // Covers both a refused value, whose error is recorded, and vpiNoChange, which ends without
    // one.
    if (r <= 0) {
        mem_free(v);
        return nullptr;
    }
    // Other formats arrive as bits and are turned into a number here: the hexadecimal text "10"
    // put on a real variable stores 16.0.
    if (real_target && value->format != vpiRealVal &&
        !(value->format == vpiTimeVal && value->value.time->type == vpiScaledRealTime)) {
        type_desc vt{};
        vl_init_type(&vt, TD_REG, width - 1, 0);
        real = vl_reg_to_real(v, &vt);
    }
    uint64_t at = 0;
    if (flag >= vpiInertialDelay && flag <= vpiPureTransportDelay) {
        int refused = 0;
        uint64_t delay;
        // A scaled time is counted in the unit of the object's module, while a simulation time is
        // already in ticks.
        if (time->type == vpiScaledRealTime)
            delay = vpi_unit_to_ticks(time->real, vpi_time_unit(h), &refused);
        else
            delay = ((uint64_t)time->high << 32) | time->low;
        if (refused) {
            vpi_SetError(vpiError, "Invalid time parameter (NaN).");
            mem_free(v);
            return nullptr;
        }
        uint64_t now = now_ticks();
        // Compared with the room left before adding, so the sum cannot wrap round; a delay that
        // goes too far is held at the largest time.
        at = delay > (uint64_t)INT64_MAX - now ? (uint64_t)INT64_MAX : now + delay;
    }
    if (t == vpiSysFuncCall) {
        // A function's result can be set only while that very call is running; otherwise the value
        // is dropped without an error. Argument 0 stands for the return value.
        if (inst && inst == systf_state.calling) {
            served sv(inst);
            if (real_target)
                systf_args.put_real(0, real);
            else
                systf_args.put_long(0, (int64_t)(((uint64_t)v[1].val << 32) | v[0].val));
            sv.restore();
        }
        mem_free(v);
        return nullptr;
    }
    type_desc vt{};
    if (real_target)
        vl_init_type(&vt, TD_REAL, 0, 0);
    else
        vl_init_type(&vt, TD_REG, width - 1, 0);
    // The value as a heap block of its type: the pending-write list and
    // forces keep it and free it after the write.
    if (real_target) {
        // The vector block is reused for the double, made large enough for it, and then
        // overwritten; its old contents were turned into real above.
        vreg *r = static_cast<vreg *>(mem_realloc(v, sizeof(double) > sizeof(vreg) ? sizeof(double) : sizeof(vreg)));
        if (!r) {
            mem_free(v);
            return nullptr;
        }
        memcpy(r, &real, sizeof real);
        v = r;
    }
    if (bit_net) {
        // val is bit 0 of the code and unk bit 1, so a z is 2 and an x is 3, as acc_net_bit_force
        // expects. The force keeps the code and not the block, which is freed at once.
        acc_net_bit_force(bit_net, 1, (int)((v[0].val & 1u) | (v[0].unk & 1u) << 1));
        mem_free(v);
        return nullptr;
    }
    if (h->object_kind == VPI_OBJ_ACC) {
        // v is handed over together with the time and the flag and is not freed here.
        vpi_acc_write(h, v, &vt, flag, at);
        return nullptr;
    }
    if (t == vpiUdp) {
        acc_udp_set_output(node, v);
        mem_free(v);
        return nullptr;
    }
    void *target = vpi_value_object(node, raw);
    switch (flag) {
    case vpiNoDelay:
        if (t == vpiNet || t == vpiNetBit) {
            // net_put frees v, so this path must return and not reach the mem_free at the end.
            vpi_value_hooks.net_put(target, v, &vt, -1);
            return nullptr;
        } else if (h->object_kind == VPI_OBJ_REG_BIT) {
            vreg index = {(uint32_t)h->position, 0};
            // The direct assignments are finished when they return and leave v with this function,
            // so they break out to the mem_free below.
            vl_obj_index_asgn(node, &index, v, &vt);
        } else {
            vl_obj_asgn(target, v, &vt);
        }
        break;
    case vpiInertialDelay: case vpiTransportDelay: case vpiPureTransportDelay:
        if (h->object_kind == VPI_OBJ_REG_BIT) {
            vreg index = {(uint32_t)h->position, 0};
            // The form is the flag less one: inertial 2 gives 1, transport 3 gives 2 and pure
            // transport 4 gives 3. The list frees v after the write.
            vpi_value_hooks.pending_write_add(node, &index, v, &vt, at, flag - 1);
        } else {
            vpi_value_hooks.pending_write_add(target, nullptr, v, &vt, at, flag - 1);
        }
        return nullptr;
    case vpiForceFlag:
        // The force keeps v for as long as it needs it and frees it through release_value.
        vpi_value_hooks.force_start(target, v, &vt);
        return nullptr;
    default: break;
    }
    mem_free(v);
    return nullptr;
}

void vpi_get_time(vpiHandle object, p_vpi_time time)
{
    vpi_enter("vpi_get_time");
    if (!time) {
        vpi_SetError(vpiError, "NULL time parameter.");
        return;
    }
    vpi_object_rec *h = reinterpret_cast<vpi_object_rec *>(object);
    uint64_t ticks = now_ticks();
    if (time->type == vpiScaledRealTime) {
        time->real = vpi_ticks_to_unit(ticks, vpi_time_unit(h));
    } else if (time->type == vpiSimTime) {
        // With a null object the unit is the resolution, so the plain tick count is returned.
        int unit = vpi_time_unit(h);
        uint64_t v = ticks;
        // A coarser unit gives whole units, cut off: 1999 picoseconds in nanoseconds is 1. At the
        // resolution itself the ticks are passed on untouched, since a double would lose digits
        // above 2^53.
        if (unit > time_resolution)
            v = (uint64_t)floor(vpi_ticks_to_unit(ticks, unit));
        time->high = (PLI_UINT32)(v >> 32);
        time->low = (PLI_UINT32)v;
    } else {
        vpi_SetError(vpiError, "Invalid time type (%d).", (int)time->type);
    }
}

// Gives the input delays of a scalar port or a port bit. The structure is checked in full before
// the object's type, and refusals leave the caller's array as it was. A port without a single
// element gets a warning and zeros.
void vpi_get_delays(vpiHandle object, p_vpi_delay delay)
{
    vpi_enter("vpi_get_delays");
    vpi_object_rec *h = reinterpret_cast<vpi_object_rec *>(object);
    if (!h) {
        vpi_SetError(vpiError, "NULL object handle parameter.");
        return;
    }
    if (!delay) {
        vpi_SetError(vpiError, "NULL delay parameter.");
        return;
    }
    if (!delay->da) {
        vpi_SetError(vpiError, "NULL delay array field of delay parameter.");
        return;
    }
    if (delay->time_type != vpiScaledRealTime && delay->time_type != vpiSimTime) {
        vpi_SetError(vpiError, "Invalid time_type field (%d) of delay structure parameter.", (int)delay->time_type);
        return;
    }
    if (delay->mtm_flag) {
        vpi_SetError(vpiInternal, "Getting mtm delays is not implemented.");
        return;
    }
    if (delay->pulsere_flag) {
        vpi_SetError(vpiInternal, "Getting pulsere delays is not implemented.");
        return;
    }
    int t = vpi_effective_type(h);
    switch (t) {
    // These types lead to a "not implemented" error; the default below tells the caller that the
    // type has no delays to get.
    case 8: case 11: case 21: case 26: case 31: case 36: case 37: case 55: case 61: case 65:
        vpi_SetError(vpiInternal, "Getting delays for objects of type %s has not been implemented.",
                     vpi_type_name(t));
        return;
    case vpiPort: case vpiPortBit: break;
    default:
        vpi_SetError(vpiError, "Cannot get delays for objects of type %s.", vpi_type_name(t));
        return;
    }
    if (delay->no_of_delays != 2 && delay->no_of_delays != 3) {
        vpi_SetError(vpiError, "Invalid number of delays (%d) for an object of type %s.", (int)delay->no_of_delays,
                     vpi_type_name(t));
        return;
    }
    // A scalar port or a port bit: the input delay element of its element.
    int64_t ticks[3] = {0, 0, 0};
    int n = delay->no_of_delays;
    vl_port_bit *element = vpi_acc_port_element(h);
    if (!element) {
        vpi_SetError(vpiWarning, "Cannot get delays for non-scalar/null ports.");
    } else {
        // A weak symbol, null in a program linked without the routine, so it is tested before the
        // call.
        if (!acc_port_mipd) {
            routine_not_built("acc_port_mipd");
            return;
        }
        vl_mipd_rec *m = acc_port_mipd(element);
        const vl_delay_rec *r = m ? m->gate.delay : nullptr;
        // Without a delay record, or with one of fewer than three delays, the port counts as
        // having two; with no record both are 0.
        int has = r && r->count >= 3 ? 3 : 2;
        if (n > has) {
            vpi_SetError(vpiWarning, "%d delays requested for a %s object that has only %d delays.", n,
                         vpi_type_name(t), has);
            // Just two entries are then written, and the caller's third is left as it was.
            n = has;
        }
        // Rise, fall and turn-off: the record's slots 1, 0 and 2.
        static const int slots[3] = {1, 0, 2};
        for (int i = 0; r && i < n; i++)
            ticks[i] = (int64_t)(((uint64_t)(uint32_t)r->slot[slots[i]].hi << 32) | r->slot[slots[i]].lo);
    }
    // Looked up for scaled times alone, because vpi_time_unit may record an error that has no
    // meaning for a time in ticks.
    int unit = delay->time_type == vpiScaledRealTime ? vpi_time_unit(h) : 0;
    // Without an element, as many zeros are written as the caller asked for.
    for (int i = 0; i < (element ? n : delay->no_of_delays); i++) {
        p_vpi_time d = &delay->da[i];
        d->type = delay->time_type;
        if (delay->time_type == vpiScaledRealTime) {
            d->real = vpi_ticks_to_unit((uint64_t)ticks[i], unit);
        } else {
            d->high = (PLI_UINT32)((uint64_t)ticks[i] >> 32);
            d->low = (PLI_UINT32)ticks[i];
            d->real = 0;
        }
    }
}

// Changes no delay: each call records an error, for a null parameter first and otherwise that the
// function is not implemented.
void vpi_put_delays(vpiHandle object, p_vpi_delay delay)
{
    vpi_enter("vpi_put_delays");
    if (!object)
        vpi_SetError(vpiError, "NULL object handle parameter.");
    else if (!delay)
        vpi_SetError(vpiError, "NULL delay parameter.");
    else
        vpi_SetError(vpiInternal, "Function not implemented.");
}

#pragma GCC visibility pop
}

// The log and nolog commands: archive numbers, the list of logged pieces
// and variables, and the numbering of VHDL signals and process variables.
#include "kernel/commands/log_commands.h"

#include "kernel/commands/examine.h"
#include "kernel/commands/kernel_interp.h"
#include "kernel/commands/log_values.h"
#include "kernel/commands/object_lookup.h"
#include "kernel/commands/type_walk.h"
#include "kernel/commands/writelog.h"
#include "kernel/core/action_table.h"
#include "kernel/core/composite.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/monitor_triggers.h"
#include "kernel/core/qv_actions.h"
#include "kernel/commands/process_queries.h"
#include "kernel/core/process_frames.h"
#include "kernel/core/signal_rec.h"
#include "kernel/core/triggers.h"
#include "kernel/commands/log_symbols.h"
#include "kernel/core/vl_net_actions.h"
#include "kernel/load/elab/vl_elab_phases.h"
#include "kernel/load/hier/hier.h"
#include "kernel/verilog/vl_net_object.h"
#include "kernel/verilog/vl_param.h"
#include "kernel/verilog/vl_var.h"
#include "shared/base/pools.h"
#include "shared/base/type_desc.h"
#include "shared/text/tcl_helpers.h"

#include <cstdio>
#include <cstring>
#include <string>

// Linked newest first, one item for each piece that was started.
log_item *logged_items;
logged_variable *logged_variables;
// One byte for each archive number: 1 while nolog has the piece stopped, 0 otherwise. It shares
// its index and its size, log_item_flags_size, with log_items_by_number, so the two arrays have to
// grow together.
uint8_t *log_item_flags;
uint32_t log_item_flags_size;
log_item **log_items_by_number;
// Sum of the record sizes of the listed pieces, from which log_list_add derives
// parcels_per_segment.
uint32_t log_start_block_bytes;
// 1 while a nolog command runs. Both commands take the same path through log_command, and this
// flag makes the piece rules stop a piece instead of resuming it.
int log_nolog_running;

// ------------------------------------------------------ numbers and flags

uint32_t log_alloc_item_numbers(uint32_t n)
{
    // The result is the last number of the block, not the first: with the counter at 10, a request
    // for 4 returns 14 and the block is 11 to 14. Callers that want the first compute last - n +
    // 1.
    log_archive_counter += n;
    return log_archive_counter;
}

void log_item_map_grow(uint32_t number)
{
    if (number < log_item_flags_size)
        return;
    // The slack of 1024 keeps single additions from copying the arrays each time: number 2000 on
    // an empty map gives 3024 entries, indexes 0 to 3023. The zeroed memory leaves new numbers
    // unflagged and without an item.
    uint32_t size = number + 1024;
    uint8_t *grown = (uint8_t *)mem_zalloc(size);
    log_item **by_number = (log_item **)mem_zalloc(size * sizeof(log_item *));
    if (log_item_flags) {
        memcpy(grown, log_item_flags, log_item_flags_size);
        mem_free(log_item_flags);
    }
    if (log_items_by_number) {
        memcpy(by_number, log_items_by_number, log_item_flags_size * sizeof(log_item *));
        mem_free(log_items_by_number);
    }
    // Both copies above need the old size, so the size is replaced last.
    log_item_flags = grown;
    log_items_by_number = by_number;
    log_item_flags_size = size;
}

void log_item_set_flag(uint32_t number, int value)
{
    log_item_map_grow(number);
    log_item_flags[number] = (uint8_t)value;
}

void log_list_add(uint32_t number, int shape, const void *value)
{
    log_item *item = (log_item *)mem_zalloc(sizeof *item);
    item->number = number;
    // The address is kept because a later nolog -reset reads the current value through it, so the
    // value's storage must outlive the item.
    item->value = value;
    item->shape = (uint8_t)shape;
    item->next = logged_items;
    logged_items = item;
    // This call also grows the map, so it must come before the store into log_items_by_number. A
    // piece first met under nolog starts out flagged as stopped.
    log_item_set_flag(number, log_nolog_running);
    log_items_by_number[number] = item;
    // Looks the item up by its number and so needs the entry stored just before.
    log_item_remember(number, shape, value);
    log_start_block_bytes += (uint32_t)log_record_size(shape);
    // The division drops the remainder: a total below one parcel gives 11, and one from one parcel
    // up to just under two gives 22.
    parcels_per_segment = (log_start_block_bytes / WLF_PARCEL_SIZE + 1) * 11;
}

log_item *log_item_of(uint32_t number)
{
    // Null for a number beyond the map, for one that was never listed, and for old numbers after
    // log_items_forget.
    return number < log_item_flags_size ? log_items_by_number[number] : nullptr;
}

void log_item_remember(uint32_t number, int shape, const void *value)
{
    // Unlisted numbers and shapes out of range are passed over. Otherwise value must have as many
    // readable bytes as the shape's payload.
    log_item *item = log_item_of(number);
    if (!item || shape < 0 || shape >= WLF_SHAPE_COUNT)
        return;
    memcpy(item->last, value, (size_t)wlf_shape_payload_bytes(shape));
}

static void log_vl_params_forget(void);

void log_items_forget(void)
{
    // Only the parameter records and the links from number to item are dropped here; the flag
    // bytes and the map's size stay.
    log_vl_params_forget();
    if (log_items_by_number)
        memset(log_items_by_number, 0, log_item_flags_size * sizeof(log_item *));
}

// -------------------------------------------------------- archive records

log_archive_rec *log_signal_archive(const signal_rec *signal)
{
    // The record is a trigger in the signal's own event chain, told from the others by its action;
    // null until archive_of has made one.
    return (log_archive_rec *)find_trigger(signal->event_chain, ACT_qvktARCHIVE);
}

log_atomic_archive_rec *log_signal_atomic_archive(const signal_rec *signal)
{
    // A separate action lets this record stand in the same chain beside a qvktARCHIVE one, which
    // log_add_signal relies on.
    return (log_atomic_archive_rec *)find_trigger(signal->event_chain, ACT_qvktATOMIC_ARCHIVE);
}

// The record of the signal, made (unstarted, unnumbered) when missing.
static log_archive_rec *archive_of(signal_rec *signal)
{
    log_archive_rec *a = log_signal_archive(signal);
    if (a)
        return a;
    a = (log_archive_rec *)get_trigger_of_kind(&signal->event_chain, ACT_qvktARCHIVE, ARCHIVE_TRIGGER_SIZE);
    a->shape = LOG_SHAPE_UNSTARTED;
    a->number = 0;
    // Set as soon as the record exists, before it has a number or a shape.
    signal->logged = 1;
    return a;
}

static log_atomic_archive_rec *atomic_archive_of(signal_rec *signal)
{
    log_atomic_archive_rec *a = log_signal_atomic_archive(signal);
    if (a)
        return a;
    a = (log_atomic_archive_rec *)get_trigger_of_kind(&signal->event_chain, ACT_qvktATOMIC_ARCHIVE,
                                                       ARCHIVE_TRIGGER_SIZE);
    a->shape = LOG_SHAPE_UNSTARTED;
    a->number = 0;
    signal->logged = 1;
    return a;
}

// ------------------------------------------------------ one piece's rule

// A numbered piece: stopped under nolog, resumed when stopped, else left.
static void stop_or_resume(uint32_t number, int shape, const void *value, const type_desc *type)
{
    // Under nolog a record is written even when the piece is stopped already. Resuming acts only
    // on a flagged piece, so logging the same object twice writes nothing the second time.
    if (log_nolog_running) {
        log_item_set_flag(number, 1);
        log_write_nolog_record(number);
    } else if (log_item_flag(number)) {
        log_item_set_flag(number, 0);
        log_write_initial_value(number, shape, value, type);
    }
}

static void start_piece(uint32_t number, int shape, const void *value, const type_desc *type)
{
    // The piece is listed before its value is written, so the writer can already find it by
    // number. This path also serves nolog, where the piece is listed as stopped.
    log_list_add(number, shape, value);
    log_write_initial_value(number, shape, value, type);
}

// ------------------------------------------------------------ VHDL signals

static int first_element_visit(const type_desc *, void *slot, void *user)
{
    *(signal_rec **)user = *(signal_rec **)slot;
    // Returning 0 ends the walk at the first slot; the other visitors return 1 to go on. The slot
    // may hold null, so td_first_element_signal can answer null for a structure that has slots.
    return 0;
}

signal_rec *td_first_element_signal(const type_desc *structure, void *slots)
{
    signal_rec *first = nullptr;
    td_walk_signals(structure, slots, first_element_visit, &first);
    return first;
}

static int number_element_visit(const type_desc *, void *slot, void *)
{
    signal_rec *e = *(signal_rec **)slot;
    // An empty slot uses up no number, so the numbers run without gaps over the elements that
    // exist.
    if (!e)
        return 1;
    log_archive_rec *a = archive_of(e);
    a->number = log_alloc_item_numbers(1);
    return 1;
}

void log_register_signal_items(signal_rec *top)
{
    // The signal's own number is its first element's.
    uint32_t own = log_alloc_item_numbers(1);
    log_archive_rec *a = archive_of(top);
    a->number = own;
    if (!top->elements)
        return;
    // Stepping back lets the walk hand out own a second time, to the first element. With own at 21
    // and three elements, these get 21, 22 and 23, the counter ends at 23, and the top signal
    // shares 21.
    log_archive_counter = own - 1;
    td_walk_signals(top->image_type, top->elements, number_element_visit, nullptr);
}

void log_register_element(signal_rec *e, int no_start)
{
    // Numbering has to come first: an element without a number is left alone here. The shape tells
    // whether it was started, so the first call starts it and later ones stop or resume it. With
    // no_start the record gets its shape but no piece is listed.
    log_archive_rec *a = archive_of(e);
    if (a->number == 0)
        return;
    int size = e->type ? e->type->size : 0;
    if (a->shape == LOG_SHAPE_UNSTARTED) {
        log_open();
        a->shape = log_item_shape(a->number, size);
        if (!no_start)
            start_piece(a->number, a->shape, e->value, nullptr);
        return;
    }
    stop_or_resume(a->number, a->shape, e->value, nullptr);
}

void log_atomic_array_signal(signal_rec *s)
{
    // The array has no element signals to carry records, so one record stands for a run of
    // one-byte pieces. With the counter at 40 and a size of 8, last is 48, the first number is 41,
    // and byte 3 is piece 44.
    log_atomic_archive_rec *a = atomic_archive_of(s);
    int32_t n = s->type->size;
    const uint8_t *value = (const uint8_t *)s->value;
    if (a->number == 0) {
        if (n <= 0)
            return;
        log_open();
        uint32_t last = log_alloc_item_numbers((uint32_t)n);
        a->number = last - (uint32_t)n + 1;
        // The shape is chosen for the block's highest number and then used for all its pieces.
        a->shape = log_item_shape(last, 1);
        for (int32_t i = 0; i < n; i++)
            start_piece(a->number + (uint32_t)i, a->shape, value + i, nullptr);
        return;
    }
    for (int32_t i = 0; i < n; i++)
        stop_or_resume(a->number + (uint32_t)i, a->shape, value + i, nullptr);
}

static int register_element_visit(const type_desc *, void *slot, void *)
{
    signal_rec *e = *(signal_rec **)slot;
    if (e)
        log_register_element(e, 0);
    return 1;
}

static int is_atomic_array(const signal_rec *s)
{
    // Once element signals have been created for the array this test fails, and the signal is
    // handled element by element.
    return s->type && s->type->kind == TD_ARRAY && !s->elements;
}

void log_vhdl_signal(signal_rec *s, const type_desc *structure, void *slots)
{
    if (is_atomic_array(s)) {
        log_atomic_array_signal(s);
        return;
    }
    // structure and slots describe the selected part, which may be smaller than s. Without
    // elements slots is not used and s is its own first element. A part without a first signal
    // logs nothing.
    signal_rec *first = s->elements ? td_first_element_signal(structure, slots) : s;
    if (!first)
        return;
    if (is_atomic_array(first)) {
        log_atomic_array_signal(first);
        return;
    }
    log_archive_rec *own = archive_of(s);
    if (own->number == 0) {
        log_archive_rec *fa = archive_of(first);
        // The first element was numbered before s was, so s only refers to numbers that belong to
        // others. The mark makes the hierarchy table report s as an alias.
        if (fa->number != 0 && first != s)
            own->shape = LOG_SHAPE_BORROWED;
        if (fa->number == 0) {
            // Numbers are given out from the topmost signal, so that all its elements lie in one
            // run even if only a part is logged. With the counter at 0 and four elements, logging
            // the third numbers them 1 to 4 but starts only piece 3.
            signal_rec *top = s;
            while ((top->flags & FLAG_ELEMENT_OF_PARENT) && top->parent)
                top = top->parent;
            if (archive_of(top)->number == 0)
                log_register_signal_items(top);
        }
        // A signal matched whole takes its first element's number; one
        // numbered with its topmost signal keeps its own.
        if (own->number == 0)
            own->number = fa->number;
    }
    if (s->elements)
        td_walk_signals(structure, slots, register_element_visit, nullptr);
    else
        log_register_element(s, 0);
}

// The elements of a signal that was logged whole take over its numbers,
// bytes in walk order; they are logged already.
struct split_walk {
    uint32_t next;
    int shape;
};

static int split_element_visit(const type_desc *, void *slot, void *user)
{
    split_walk *w = (split_walk *)user;
    signal_rec *e = *(signal_rec **)slot;
    if (!e)
        return 1;
    // The shape is copied along with the number, so log_register_element sees the element as
    // started and will not list it a second time.
    log_archive_rec *a = archive_of(e);
    a->number = w->next;
    a->shape = w->shape;
    // An element takes as many numbers as it has bytes, and at least one: when the whole starts at
    // 41, elements of 4 bytes get 41, 45, 49 and so on.
    w->next += (uint32_t)(e->type && e->type->size > 0 ? e->type->size : 1);
    return 1;
}

void log_add_signal(signal_rec *s)
{
    log_atomic_archive_rec *whole = log_signal_atomic_archive(s);
    // There is work only for a signal that was numbered as a run of bytes and has elements by now;
    // any other new signal passes through unchanged.
    if (!whole || whole->number == 0 || !s->elements)
        return;
    // Each element keeps the shape the bytes had, so the reader sees the
    // same operands; the whole signal's record keeps its first number for
    // the symbol section and stops reporting bytes of its own.
    split_walk w = {whole->number, whole->shape};
    td_walk_signals(s->image_type, s->elements, split_element_visit, &w);
    log_archive_rec *own = archive_of(s);
    own->number = whole->number;
}

// ------------------------------------------------------------- variables

static int variable_piece_size(const type_desc *t)
{
    // These kinds get an 8-byte piece without regard to the size in their type.
    switch (t->kind) {
    case TD_FLOAT:
    case TD_REAL:
    case TD_TIME:
        return 8;
    default:
        return t->size;
    }
}

// The kinds that walk_value passes over; they get no piece and use up no number.
static int is_verilog_kind(const type_desc *t)
{
    switch (t->kind) {
    case TD_REG:
    case TD_NET:
    case TD_REG_SIGNED:
    case TD_MEMELEM:
    case TD_MEMELEM_SIGNED:
    case TD_ATOMIC_NET:
        return 1;
    default:
        return 0;
    }
}

// Calls fn for each scalar element of a value, arrays in their direction,
// records field by field.
template <typename F> static void walk_value(const type_desc *t, uint8_t *value, F &&fn)
{
    if (t->kind == TD_ARRAY) {
        if (t->size == 0)
            return;
        // The walk order fixes the numbering. log_variable_number and log_variable_items must both
        // go through this function, or a later log or nolog would address the wrong scalar. An
        // array nested in a record is entered in the same way, depth first.
        const type_desc *e = td_element(t);
        int32_t n = td_length(t);
        for (int32_t i = 0; i < n; i++)
            walk_value(e, value + (size_t)i * (size_t)e->size, fn);
        return;
    }
    if (t->kind == TD_RECORD) {
        const td_member *m = td_members(t);
        for (int32_t i = 0; i < td_member_count(t); i++)
            walk_value(m[i].type, value + m[i].offset, fn);
        return;
    }
    if (t->kind == TD_ACCESS || t->kind == TD_FILE || is_verilog_kind(t))
        return;
    // Only scalars arrive here, together with their address inside the value.
    fn(t, value);
}

void log_variable_number(const type_desc *type, void *value)
{
    walk_value(type, (uint8_t *)value, [](const type_desc *t, uint8_t *v) {
        // Each scalar draws its own number, and these are consecutive because nothing else
        // allocates during the walk.
        uint32_t number = log_alloc_item_numbers(1);
        start_piece(number, log_item_shape(number, variable_piece_size(t)), v, t);
    });
}

void log_variable_items(uint32_t counter, const type_desc *type, void *value)
{
    walk_value(type, (uint8_t *)value, [&counter](const type_desc *t, uint8_t *v) {
        // The increment comes before the use, so counter is the number before the variable's
        // first: a first_number of 31 is passed as 30, and the scalars are 31, 32 and so on. The
        // shape is computed again because no record of the variable keeps it.
        uint32_t number = ++counter;
        stop_or_resume(number, log_item_shape(number, variable_piece_size(t)), v, t);
    });
}

void log_variable(process_rec *process, const char *name, const type_desc *type, void *value)
{
    // Address and type must both match, since a record and its first field start at the same
    // address and are still different variables.
    for (logged_variable *e = logged_variables; e; e = e->next)
        if (e->value == value && e->type == type) {
            log_variable_items(e->first_number - 1, type, value);
            return;
        }
    log_open();
    logged_variable *e = (logged_variable *)mem_zalloc(sizeof *e);
    e->process = process;
    e->name = mem_strdup(name ? name : "");
    e->type = type;
    e->value = value;
    // Read before any number is drawn, so log_variable_number below has to be the next to use the
    // counter; an allocation in between would leave first_number pointing at a foreign piece.
    e->first_number = log_archive_counter + 1;
    size_t size = type->size > 0 ? (size_t)type->size : 0;
    // A type of size 0 still gets a copy of one byte, into which nothing is written. The entry
    // keeps the variable's live address in value and this snapshot apart from it.
    e->copy = (uint8_t *)mem_zalloc(size ? size : 1);
    memcpy(e->copy, value, size);
    e->next = logged_variables;
    logged_variables = e;
    variable_logging_active = 1;
    log_variable_number(type, value);
}

// ---------------------------------------------------------------- Verilog

static std::string vl_message;

// Leaves the reason in vl_message, where log_one_match picks it up, and returns 0 so that a caller
// can pass the failure straight on.
static int vl_not_built(hier_rec *node, const char *what)
{
    vl_message = std::string("Cannot log ") + what + " " + object_full_name(node) + ": not built";
    return 0;
}

int log_vl_net_is_whole(const hier_rec *node)
{
    // A node without a net object counts as whole. It is then sent to vl_atomic_net, which reports
    // it as not built.
    const vl_net_object *o = vl_net_node_object(node);
    return !o || (o->decl && o->decl->whole);
}

// A net kept bit by bit: each bit's record gets a qvktARCHIVE_NET trigger
// of its own in its fanout chain, one number and a one-byte payload (the
// bit's strength-coded value).
static int vl_net_bits(hier_rec *node)
{
    vl_net_object *o = vl_net_node_object(node);
    if (!o || (o->decl && o->decl->whole) || !o->bits)
        return vl_not_built(node, "net");
    uint32_t width = vl_net_width(o);
    vl_net_slot *slots = vl_net_slots(o);
    for (uint32_t i = 0; i < width; i++) {
        // A bit without a net is skipped and draws no number, so the numbers of a net need not
        // match its bit positions.
        vl_knet *n = (vl_knet *)slots[i].net;
        if (!n)
            continue;
        log_archive_rec *a = (log_archive_rec *)net_bit_archive_trigger(n->fanout);
        if (!a) {
            a = (log_archive_rec *)get_trigger_of_kind(&n->fanout, ACT_qvktARCHIVE_NET, ARCHIVE_TRIGGER_SIZE);
            a->shape = LOG_SHAPE_UNSTARTED;
            a->number = 0;
        }
        // The record hangs on the bit's net, not on the slot. A net reached again through another
        // slot keeps its number and is only stopped or resumed.
        if (a->number == 0) {
            log_open();
            a->number = log_alloc_item_numbers(1);
            a->shape = log_item_shape(a->number, 1);
            start_piece(a->number, a->shape, &n->value, nullptr);
        } else {
            stop_or_resume(a->number, a->shape, &n->value, nullptr);
        }
    }
    return 1;
}

uint32_t log_vl_net_bit_archive(const hier_rec *node, int index)
{
    vl_net_object *o = vl_net_node_object(node);
    // A whole net, an index out of range, a bit without a net and a bit without a number all
    // answer 0, so callers can probe a bit without testing the node first.
    if (!o || (o->decl && o->decl->whole) || !o->bits || index < 0 || (uint32_t)index >= vl_net_width(o))
        return 0;
    vl_knet *n = (vl_knet *)vl_net_slots(o)[index].net;
    const log_archive_rec *a = n ? (const log_archive_rec *)net_bit_archive_trigger(n->fanout) : nullptr;
    return a ? a->number : 0;
}

int log_vl_net_state(const hier_rec *node)
{
    vl_net_object *o = vl_net_node_object(node);
    if (!o || (o->decl && o->decl->whole) || !o->bits)
        return 0;
    // The state is 0 when no bit has a number, 1 when at least one numbered bit is being logged,
    // and 2 when all numbered bits are stopped. The loop ends at the first 1, which no later bit
    // can change.
    int state = 0;
    for (uint32_t i = 0, w = vl_net_width(o); i < w && state != 1; i++) {
        uint32_t n = log_vl_net_bit_archive(node, (int)i);
        if (n)
            state = log_item_flag(n) ? 2 : 1;
    }
    return state;
}

// A Verilog value object (register, integer, time, real, named event):
// its qvktARCHIVE_VREG record in the auxiliary record's trigger chain,
// which the register assignments fire with the object's value and type.
struct log_vreg_archive_rec {
    trigger_rec *next;
    void *action;
    int32_t shape;            // LOG_SHAPE_UNSTARTED until logging starts
    uint32_t number;          // first number; 0: none
    // The storage logged; for a memory of non-real words, a log_memory_pair instead.
    const void *value;
    // Null for a named event once it is numbered, and for a memory of reals.
    const type_desc *type;
};
// Six fields of 4 bytes, so this holds only where pointers have 4 bytes. value must lie at the
// offset it has in archive_vreg_trigger, the other form in which this record is read.
static_assert(sizeof(log_vreg_archive_rec) == 24);
static_assert(offsetof(log_vreg_archive_rec, value) == offsetof(archive_vreg_trigger, value));

// A Verilog variable's node (register, memory, event, integer, real,
// time): the nodes that are vl_var_objects.
static int is_vl_variable(const void *node)
{
    switch ((uint32_t)hier_node_kind((const hier_rec *)node)) {
    case VL_ACC_REG:
    case VL_ACC_MEMORY:
    case VL_ACC_EVENT:
    case VL_ACC_INTEGER:
    case VL_ACC_REAL:
    case VL_ACC_TIME:
        return 1;
    default:
        return 0;
    }
}

static log_vreg_archive_rec *vreg_archive(const vl_var_object *o)
{
    // The kind is tested before aux is read, because only the variable kinds are vl_var_objects.
    // Any other node answers null here.
    if (!o || !is_vl_variable(o) || !o->aux || !o->aux->chain)
        return nullptr;
    return (log_vreg_archive_rec *)find_trigger(o->aux->chain, ACT_qvktARCHIVE_VREG);
}

static int vl_chunks(const type_desc *t)
{
    int32_t w = t ? td_width(t) : 0;
    // Widths 1 to 32 give one chunk and 33 gives two. A missing type or a width of 0 still counts
    // as one.
    return w > 0 ? (w - 1) / 32 + 1 : 1;
}

// A value taken in 32-bit chunks (value word and X/Z word, 8 bytes each),
// the first number going to the least significant chunk; reals and named
// events as one piece.
static void vl_chunked_pieces(log_vreg_archive_rec *a, const uint8_t *v, const type_desc *type, int event)
{
    int real = !event && type && type->kind == TD_REAL;
    int chunks = event || real ? 1 : vl_chunks(type);
    if (a->number == 0) {
        log_open();
        uint32_t last = log_alloc_item_numbers((uint32_t)chunks);
        // A 70-bit register has 3 chunks; with the counter at 10, last is 13 and the chunks are
        // 11, 12 and 13, at byte offsets 0, 8 and 16.
        a->number = last - (uint32_t)chunks + 1;
        a->shape = log_item_shape(last, event ? 0 : 8);
        if (event) {
            // A named event's records carry no value.
            a->type = nullptr;
            start_piece(a->number, a->shape, v, nullptr);
            return;
        }
        for (int i = 0; i < chunks; i++)
            log_list_add(a->number + (uint32_t)i, a->shape, v + 8 * i);
        // All chunks are listed first, then a single call writes the value from the first number
        // on, with the type to describe it. A real has just one piece and passes no type.
        log_write_initial_value(a->number, a->shape, v, real ? nullptr : type);
        return;
    }
    for (int i = 0; i < chunks; i++) {
        uint32_t n = a->number + (uint32_t)i;
        if (event && !log_nolog_running && log_item_flag(n)) {
            log_item_set_flag(n, 0);   // resumes without a start record
            continue;
        }
        // Each chunk is stopped or resumed by itself, so it is written by its shape alone and
        // without the type of the whole value.
        stop_or_resume(n, a->shape, v + 8 * i, nullptr);
    }
}

// Parameters never change after elaboration: their records are kept in a
// list of their own (a parameter has no trigger chain), forgotten when the
// log is reset.
struct log_param_archive {
    log_param_archive *next;
    const hier_rec *node;
    log_vreg_archive_rec record;
};
static log_param_archive *logged_params;

static int is_vl_parameter(const hier_rec *node)
{
    uint32_t kind = (uint32_t)hier_node_kind(node);
    return kind == VL_ACC_PARAMETER || kind == VL_ACC_SPECPARAM;
}

static log_vreg_archive_rec *param_archive(const hier_rec *node)
{
    // Parameters are found again by their node, so logging one twice reuses its record and
    // numbers.
    for (log_param_archive *p = logged_params; p; p = p->next)
        if (p->node == node)
            return &p->record;
    return nullptr;
}

static int vl_parameter(hier_rec *node)
{
    const type_desc *type = QvTdOf(node);
    const uint8_t *v = (const uint8_t *)QvValOf(node);
    if (!type || !v)
        return vl_not_built(node, "parameter");
    log_vreg_archive_rec *a = param_archive(node);
    if (!a) {
        log_param_archive *p = (log_param_archive *)mem_zalloc(sizeof *p);
        p->node = node;
        p->record.shape = LOG_SHAPE_UNSTARTED;
        p->record.value = v;
        p->record.type = type;
        p->next = logged_params;
        logged_params = p;
        a = &p->record;
    }
    vl_chunked_pieces(a, v, type, 0);
    return 1;
}

static int vl_memory(hier_rec *node);

static int vl_value_object(hier_rec *node)
{
    // Parameters are taken out first, because the variable test that follows would report them as
    // not built.
    if (is_vl_parameter(node))
        return vl_parameter(node);
    if (!is_vl_variable(node))
        return vl_not_built(node, "object");
    vl_var_object *o = (vl_var_object *)node;
    uint32_t acc = vl_var_acc(o);
    if (acc == VL_ACC_MEMORY)
        return vl_memory(node);
    // A named event may lack a type and storage, since its records carry no value; the other kinds
    // need both.
    if (acc != VL_ACC_EVENT && (!o->type || !o->storage))
        return vl_not_built(node, "object");
    log_vreg_archive_rec *a = vreg_archive(o);
    if (!a) {
        a = (log_vreg_archive_rec *)get_trigger_of_kind(&vl_var_aux(o)->chain, ACT_qvktARCHIVE_VREG,
                                                         sizeof(log_vreg_archive_rec));
        a->shape = LOG_SHAPE_UNSTARTED;
        a->number = 0;
        a->value = o->storage;
        a->type = o->type;
    }
    vl_chunked_pieces(a, (const uint8_t *)o->storage, o->type, acc == VL_ACC_EVENT);
    return 1;
}

// A memory's record keeps {the memory's address, a copy of its bytes}: the
// record's value points at that pair, so a change writes the bytes of the
// words that differ from the copy (and refreshes it).
struct log_memory_pair {
    uint8_t *memory;
    uint8_t *copy;
};

static int vl_memory(hier_rec *node)
{
    if (!is_vl_variable(node) || vl_var_acc((vl_var_object *)node) != VL_ACC_MEMORY)
        return vl_not_built(node, "memory");
    vl_var_object *o = (vl_var_object *)node;
    const type_desc *t = o->type;
    // Stays null unless the type is an array, which the next test reports as a memory that cannot
    // be logged.
    const type_desc *e = t && t->kind == TD_ARRAY ? td_element(t) : nullptr;
    uint8_t *memory = (uint8_t *)o->storage;
    if (!e || !memory || e->size <= 0) {
        // A memory without a word type or storage has nothing to log.
        vl_message = std::string("Cannot log memory ") + (node->desc && node->desc->name ? node->desc->name : "") +
                     "\n";
        return 0;
    }
    int real = e->kind == TD_REAL;
    size_t bytes = (size_t)e->size * (size_t)td_length(t);
    log_vreg_archive_rec *a = vreg_archive(o);
    if (!a) {
        a = (log_vreg_archive_rec *)get_trigger_of_kind(&vl_var_aux(o)->chain, ACT_qvktARCHIVE_VREG,
                                                         sizeof(log_vreg_archive_rec));
        a->shape = LOG_SHAPE_UNSTARTED;
        a->number = 0;
        if (real) {
            // One piece: the memory's first 8 bytes, written whole.
            a->value = memory;
            a->type = nullptr;
        } else {
            log_memory_pair *pair = (log_memory_pair *)mem_zalloc(sizeof *pair);
            pair->memory = memory;
            pair->copy = (uint8_t *)mem_zalloc(bytes ? bytes : 1);
            memcpy(pair->copy, memory, bytes);
            a->value = pair;
            a->type = t;
        }
    }
    // Apart from reals, each byte is a piece of its own: 256 words of 8 bytes take 2048
    // consecutive numbers.
    uint32_t pieces = real ? 1u : (uint32_t)bytes;
    int payload = real ? 8 : 1;
    if (a->number == 0) {
        log_open();
        uint32_t last = log_alloc_item_numbers(pieces);
        a->number = last - pieces + 1;
        a->shape = log_item_shape(last, payload);
        for (uint32_t i = 0; i < pieces; i++)
            start_piece(a->number + i, a->shape, memory + i, nullptr);
        return 1;
    }
    // The copy is brought up to date before the pieces are resumed, so that the next change is
    // compared with the contents as they are now. A memory of reals has no pair, and its value
    // must not be read as one.
    if (!log_nolog_running && !real)
        memcpy(((log_memory_pair *)a->value)->copy, memory, bytes);
    for (uint32_t i = 0; i < pieces; i++)
        stop_or_resume(a->number + i, a->shape, memory + i, nullptr);
    return 1;
}

// A net kept whole: its qvktARCHIVE_VREG record in the whole-net record's
// fanout, which the net's update fires with the packed value and the
// net's type, chunk by chunk as a register.
static log_vreg_archive_rec *atomic_net_archive(const hier_rec *node)
{
    // Null for a net kept bit by bit, whose records hang on the single bits instead.
    vl_net_object *o = vl_net_node_object(node);
    if (!o || !o->decl || !o->decl->whole || !o->bits)
        return nullptr;
    return (log_vreg_archive_rec *)find_trigger(vl_net_whole(o)->fanout, ACT_qvktARCHIVE_VREG);
}

static int vl_atomic_net(hier_rec *node)
{
    vl_net_object *o = vl_net_node_object(node);
    if (!o || !o->decl || !o->decl->whole || !o->bits || !o->type)
        return vl_not_built(node, "net");
    vl_whole_net_rec *w = vl_net_whole(o);
    log_vreg_archive_rec *a = atomic_net_archive(node);
    if (!a) {
        a = (log_vreg_archive_rec *)get_trigger_of_kind(&w->fanout, ACT_qvktARCHIVE_VREG,
                                                         sizeof(log_vreg_archive_rec));
        a->shape = LOG_SHAPE_UNSTARTED;
        a->number = 0;
        // The address of the net's packed value, so the record follows the net without being
        // refreshed.
        a->value = w->value;
        a->type = o->type;
    }
    vl_chunked_pieces(a, (const uint8_t *)w->value, o->type, 0);
    return 1;
}

static void log_vl_params_forget(void) { logged_params = nullptr; }

int log_vl_archive_number(const void *object)
{
    const hier_rec *node = (const hier_rec *)object;
    const log_vreg_archive_rec *a;
    // A net answers here only when it is kept whole. One kept bit by bit gives -1 even while its
    // bits are logged, and log_vl_net_bit_archive has to be asked instead.
    if (hier_node_kind(node) == accNet)
        a = atomic_net_archive(node);
    else if (is_vl_parameter(node))
        a = param_archive(node);
    else
        a = vreg_archive((const vl_var_object *)object);
    return a && a->number ? (int)a->number : -1;
}

// Filled by position, so the order must follow the fields of log_vl_hooks_t. log_one_match reaches
// the Verilog objects through this table, and each entry returns 1 when done or 0 with vl_message
// set.
log_vl_hooks_t log_vl_hooks = {
    vl_net_bits,
    vl_atomic_net,
    vl_value_object,
    vl_memory,
};

// ------------------------------------------------------------- the command

static void add_message(std::string &text, const char *line)
{
    if (!line || !*line)
        return;
    // Messages are kept on lines of their own, and one that already ends its line gets no second
    // newline.
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    text += line;
}

// The interpreter's result as it stands, taken away.
static std::string take_result(Tcl_Interp *interp)
{
    // The copy must be made before the reset, which discards the interpreter's string.
    std::string r = Tcl_GetStringResult(interp);
    Tcl_ResetResult(interp);
    return r;
}

// One match of a pattern; 1 when it was handled.
static int log_one_match(Tcl_Interp *interp, hier_rec *node, const char **cursor, std::string &messages)
{
    // A null node means that the match is a process variable, whose process, name and value are
    // fetched from the match functions.
    if (!node) {
        // A variable of the match process.
        process_rec *p = obj_match_process();
        const char *name = obj_match_item_name();
        value_ref v = obj_match_item_value();
        if (!v.type || !v.address)
            return 0;
        if (process_call_depth(p) > 0) {
            char line[2048];
            snprintf(line, sizeof line, "Cannot log variable %s, process %s is currently executing a subprogram",
                     name ? name : "", process_full_name(p));
            add_message(messages, line);
            return 0;
        }
        log_variable(p, name, v.type, v.address);
        return 1;
    }
    int kind = hier_node_kind(node);
    if (kind == accSignal) {
        // The call below moves the cursor over any selection, so its start is kept: the same text
        // is applied a second time, to the structure of element signals.
        const char *start = *cursor;
        signal_rec *s = nullptr;
        value_ref value = {nullptr, nullptr};
        if (!obj_match_process_value(cursor, nullptr, &value, &s, nullptr)) {
            add_message(messages, take_result(interp).c_str());
            return 0;
        }

        // The element signals the selection names: the structure walked
        // by the same selection text.
        value_ref structure = s->elements ? value_ref{s->image_type, s->elements}
                                          : value_ref{s->type, nullptr};
        const char *sel = start;
        // Without a leading '(' or '.' nothing was selected, and the structure stays the whole
        // signal.
        if (s->elements && (*sel == '(' || *sel == '.'))
            if (!obj_apply_selections(&sel, &structure)) {
                add_message(messages, take_result(interp).c_str());
                return 0;
            }
        log_vhdl_signal(s, structure.type, structure.address);
        return 1;
    }
    int ok;
    if (kind == accNet) {
        // In the Verilog branches the match call checks the text and moves the cursor. Its value
        // is not used further: the hooks receive only the node and log the object as a whole.
        value_ref v = {nullptr, nullptr};
        if (!obj_match_signal_value(cursor, &v, nullptr))
            return 0;
        ok = log_vl_net_is_whole(node) ? log_vl_hooks.log_vl_atomic_net(node) : log_vl_hooks.log_vl_net_bits(node);
    } else if (kind == 38) {
        value_ref v = {nullptr, nullptr};
        if (!obj_match_array_variable(cursor, &v, nullptr, 0)) {
            add_message(messages, ("Cannot log memory " + std::string(node->desc && node->desc->name
                                                                          ? node->desc->name
                                                                          : "") + "\n").c_str());
            return 0;
        }
        ok = log_vl_hooks.log_vl_memory(node);
    } else {
        value_ref v = {nullptr, nullptr};
        if (!obj_match_variable_value(cursor, &v, nullptr, 0))
            return 0;
        ok = log_vl_hooks.log_vl_value_object(node);
    }
    if (!ok) {
        add_message(messages, vl_message.c_str());
        return 0;
    }
    return 1;
}

static int log_command(Tcl_Interp *interp, int argc, const char **argv)
{
    // Has to precede log_open, so that a log opened now uses the present texts of the option
    // slots.
    log_refresh_open_options();
    log_open();
    int recursive = 0, mode_bits = 0, howmany = 0, all = 0, reset = 0;
    // Patterns keep their place from argv, while an option leaves an empty string that the
    // matching loop skips. The array must be freed on the early return as well.
    std::string *words = new std::string[(size_t)(argc > 0 ? argc : 1)];
    for (int i = 1; i < argc; i++) {
        words[i] = argv[i];
        if (argv[i][0] != '-')
            continue;
        int option = tcl_get_option(interp, argv[i], "recursive", "in", "out", "inout", "internal", "ports",
                                    "howmany", "all", "reset", nullptr);
        if (option < 0) {
            delete[] words;
            return TCL_ERROR;
        }
        // Indexed by the option's position counted from 1, so \"inout\" is 4 and picks MODE_INOUT.
        // The first two entries only fill the places before \"in\".
        static const int bits[] = {0, 0, MODE_IN, MODE_OUT, MODE_INOUT, MODE_INTERNAL, MODE_PORTS};
        if (option == 1)
            recursive = 1;
        else if (option >= 2 && option <= 6)
            mode_bits |= bits[option];
        else if (option == 7)
            howmany = 1;
        else if (option == 8)
            all = 1;
        else if (option == 9)
            reset = 1;
        words[i].clear();
    }
    Tcl_ResetResult(interp);

    int count = 0;
    std::string errors, messages;
    if (log_nolog_running && all) {
        // Flags every number the map covers, listed or not.
        for (uint32_t n = 0; n < log_item_flags_size; n++)
            log_item_flags[n] = 1;
        // One nolog record per piece: the variables' pieces are items too.
        for (log_item *it = logged_items; it; it = it->next, count++)
            log_write_nolog_record(it->number);
        for (logged_variable *v = logged_variables; v; v = v->next)
            count++;
    } else if (log_nolog_running && reset) {
        // nolog -reset resumes the stopped pieces, so the nolog state has to end before their
        // values are written. tvr_nolog_cmd clears it again afterwards.
        log_nolog_running = 0;
        for (log_item *it = logged_items; it; it = it->next)
            if (log_item_flag(it->number)) {
                log_item_set_flag(it->number, 0);
                log_write_initial_value(it->number, it->shape, it->value, nullptr);
                count++;
            }
    } else if (!all && !reset) {
        // Matching may change the active process, so it is saved here and put back after the last
        // pattern if it differs.
        process_rec *before = active_process_save();
        for (int i = 1; i < argc; i++) {
            if (words[i].empty())
                continue;
            const char *cursor = words[i].c_str();
            int found = obj_find_matches(&cursor, recursive, mode_bits);
            std::string error_text;
            if (!found) {
                error_text = take_result(interp);
                // The first search may have moved the cursor, so it returns to the start of the
                // pattern for a second try among process items. If that fails too, its error
                // replaces the first one.
                cursor = words[i].c_str();
                found = obj_find_process_items(&cursor, recursive, mode_bits);
                if (found)
                    error_text.clear();
                else
                    error_text = take_result(interp);
            } else {
                add_message(messages, take_result(interp).c_str());
            }
            add_message(errors, error_text.c_str());
            for (int k = 0; k < found; k++) {
                hier_rec *node = obj_next_match();
                // A null node is usable only with a match process behind it, because log_one_match
                // then takes it for a variable of that process.
                if (!node && !match_list.match_process)
                    continue;
                if (log_one_match(interp, node, &cursor, messages))
                    count++;
            }
            obj_match_list_free();
        }
        log_flush();
        if (current_process_word() != before)
            active_process_restore(before);
    }
    delete[] words;
    // An error outranks the result: count and messages are dropped, although objects matched by
    // the other patterns have already been logged.
    if (!errors.empty()) {
        Tcl_SetResult(interp, (char *)errors.c_str(), TCL_VOLATILE);
        return TCL_ERROR;
    }
    std::string result;
    if (howmany) {
        char head[32];
        // The count is put in braces when messages follow: three objects give \"3 \" alone, or
        // \"{3} \" and then the messages.
        snprintf(head, sizeof head, messages.empty() ? "%d " : "{%d} ", count);
        result = head;
    }
    result += messages;
    Tcl_SetResult(interp, (char *)result.c_str(), TCL_VOLATILE);
    return TCL_OK;
}

int tvr_log_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    return log_command(interp, argc, argv);
}

int tvr_nolog_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    // The return code is held in rc so that the flag is cleared on failure too; left set, it would
    // make the next log command stop pieces.
    log_nolog_running = 1;
    int rc = log_command(interp, argc, argv);
    log_nolog_running = 0;
    return rc;
}

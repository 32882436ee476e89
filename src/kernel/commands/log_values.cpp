// Value changes, start and nolog records, the variable watch, the reset
// at restart and the log queries.
#include "kernel/commands/log_values.h"

#include "kernel/commands/log_commands.h"
#include "kernel/commands/log_symbols.h"
#include "kernel/commands/object_lookup.h"
#include "kernel/commands/process_queries.h"
#include "kernel/commands/type_walk.h"
#include "kernel/commands/writelog.h"
#include "kernel/core/composite.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/signal_rec.h"
#include "kernel/core/wheel_state.h"
#include "kernel/load/elab/elab_driver.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/elab/signal_create.h"
#include "shared/base/type_desc.h"

#include <cstdio>
#include <cstring>
#include <string>

int log_record_size(int shape)
{
    if (shape < 0 || shape >= WLF_SHAPE_COUNT)
        return 0;
    return wlf_shape_record_size(shape);
}

// A register's value is stored in chunks of 32 bits, so a width of 32 gives (32 - 1) / 32 + 1 = 1
// chunk and a width of 33 gives 2. A width of zero or less still counts as one chunk, so the loops
// over chunks write at least one record.
static int chunk_count(const type_desc *type)
{
    int32_t width = td_width(type);
    return width > 0 ? (width - 1) / 32 + 1 : 1;
}

// Two switches silence a piece: the global one stops all of them, the flag just the item with this
// number. Both callers test the first number only, so the flag of the first piece decides for all
// the chunks or bytes of an object.
static int piece_guarded(uint32_t number)
{
    return log_nolog_running || log_item_flag(number);
}

// One record, its payload kept as the piece's last value: a segment's
// block of start records carries the values as logged so far, so that a
// segment that begins while a change is written (the value already in
// memory, its record not yet in the log) does not show it early. Composed
// here in place, as it is the path of every logged change.
static const uint8_t shape_record_size[WLF_SHAPE_COUNT] = {2, 3, 6, 10, 3, 4, 7, 11, 5, 6, 9, 13};

// A shape packs two choices: shape >> 2 picks the width of the number (1, 2 or 4 bytes) and shape
// & 3 the payload (none, 1, 4 or 8 bytes). Shape 6 is thus 1 op byte + 2 + 4 = 7 bytes, as in the
// table. The number has to fit the width its shape names, since the one-byte form drops the higher
// bits. base is 0 for a change and WLF_OP_START for a start record.
static void put_record(uint32_t number, int shape, const void *value, int base)
{
    LogFile *log = log_file;
    // The unsigned cast covers negative shapes with the same test, as -1 turns into a huge value.
    if (!log || (unsigned)shape >= (unsigned)WLF_SHAPE_COUNT)
        return;
    // The whole record is reserved up front and then filled by hand, so the table entry must agree
    // with what the two switches below write. The cursor moves only at the end, when the record is
    // complete.
    uint8_t *p = log_room(log, shape_record_size[shape]);
    *p++ = (uint8_t)(base + shape);
    switch (shape >> 2) {
    case 0:
        *p++ = (uint8_t)number;
        break;
    case 1:
        wlf_put_u16(p, number);
        p += 2;
        break;
    default:
        wlf_put_u32(p, number);
        p += 4;
        break;
    }
    // A number beyond the table, or one without an item, still gets its record; there is just no
    // last value to keep for it.
    log_item *item = number < log_item_flags_size ? log_items_by_number[number] : nullptr;
    switch (shape & 3) {
    case 1:
        *p++ = *(const uint8_t *)value;
        if (item)
            item->last[0] = *(const uint8_t *)value;
        break;
    case 2: {
        // The copy avoids reading through a pointer that may not be aligned. The log gets the
        // value through wlf_put_u32, while last keeps the bytes as they lay in memory.
        uint32_t w;
        memcpy(&w, value, 4);
        wlf_put_u32(p, w);
        p += 4;
        if (item)
            memcpy(item->last, &w, 4);
        break;
    }
    case 3: {
        uint64_t q;
        memcpy(&q, value, 8);
        wlf_put_u64(p, q);
        p += 8;
        if (item)
            memcpy(item->last, &q, 8);
        break;
    }
    default:
        break;
    }
    log->cursor = p;
}

// The time records only when time or delta moved.
static inline void flush_time(void)
{
    if (now.lo != log_last_time.lo || now.hi != log_last_time.hi || delta_count != log_last_delta)
        log_flush_time();
}

void log_value_change(uint32_t number, int32_t shape, const void *value, const type_desc *type)
{
    if (piece_guarded(number))
        return;
    // The time comes after the nolog test, so a silenced change leaves no time record behind
    // either.
    flush_time();
    const uint8_t *v = (const uint8_t *)value;
    // With no type to split by, the value is one piece and the shape alone decides how many bytes
    // are read from it.
    if (!type || type->size == 0) {
        put_record(number, shape, value, 0);
        return;
    }
    switch (type->kind) {
    case TD_REG:
    case TD_REG_SIGNED:
    case TD_ATOMIC_NET:
        // Chunks lie 8 bytes apart in memory and have consecutive numbers: a 40-bit register with
        // number 7 writes record 7 from v and record 8 from v + 8.
        for (int i = 0; i < chunk_count(type); i++)
            put_record(number + (uint32_t)i, shape, v + 8 * i, 0);
        return;
    case TD_MEMELEM:
    case TD_MEMELEM_SIGNED:
        for (int32_t i = 0; i < type->size; i++)
            put_record(number + (uint32_t)i, shape, v + i, 0);
        return;
    case TD_ARRAY: {
        // An atomic array: {current value, saved copy}.
        uint8_t *const *pair = (uint8_t *const *)value;
        const uint8_t *current = pair[0];
        uint8_t *saved = pair[1];
        int32_t esize = td_element(type)->size;
        int32_t n = td_length(type);
        // Only elements that differ from the saved copy are written, but such an element is
        // written whole. Byte b of element i has the number number + i * esize + b, so with 4-byte
        // elements a change in element 3 writes the records number + 12 to number + 15.
        for (int32_t i = 0; i < n; i++) {
            size_t at = (size_t)i * (size_t)esize;
            if (memcmp(current + at, saved + at, (size_t)esize) == 0)
                continue;
            // The saved copy is brought up to date here, so the next call finds only newer
            // differences; pair[1] must therefore be writable and as long as the array.
            memcpy(saved + at, current + at, (size_t)esize);
            for (int32_t b = 0; b < esize; b++)
                put_record(number + (uint32_t)(at + (size_t)b), shape, current + at + b, 0);
        }
        return;
    }
    default:
        put_record(number, shape, value, 0);
    }
}

// Going through put_record also makes the starting value the item's last value, which
// log_write_start_block repeats at the head of later segments.
void log_write_initial_value(uint32_t number, int shape, const void *value, const type_desc *type)
{
    if (piece_guarded(number))
        return;
    flush_time();
    const uint8_t *v = (const uint8_t *)value;
    if (!type || type->size == 0) {
        put_record(number, shape, value, WLF_OP_START);
        return;
    }
    switch (type->kind) {
    // Every chunk and every byte of a piece begins with a start record, so
    // that a reader sees each of them start.
    case TD_REG:
    case TD_REG_SIGNED:
    case TD_ATOMIC_NET:
        for (int i = 0; i < chunk_count(type); i++)
            put_record(number + (uint32_t)i, shape, v + 8 * i, WLF_OP_START);
        return;
    case TD_MEMELEM:
    case TD_MEMELEM_SIGNED:
        for (int32_t i = 0; i < type->size; i++)
            put_record(number + (uint32_t)i, shape, v + i, WLF_OP_START);
        return;
    default:
        put_record(number, shape, value, WLF_OP_START);
    }
}

// Each list entry carries its own number, shape and last value, so no type is needed to split it.
// log_write_initial_value would not do here, as it flushes the time and reads the live value.
void log_write_start_block(LogFile *)
{
    for (log_item *it = logged_items; it; it = it->next)
        if (!log_item_flag(it->number))
            log_encode_value(it->number, it->shape, it->last, WLF_OP_START);
}

void log_write_nolog_record(uint32_t number)
{
    // The time is flushed without the comparison flush_time makes, and there is no piece_guarded
    // test, so the record goes out whatever the item's flag says.
    log_flush_time();
    log_encode_nolog(number);
}

// ------------------------------------------------------------- variables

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

static int piece_size(const type_desc *t)
{
    // Floats, reals and times count as 8 bytes whatever their descriptor's size is.
    return t->kind == TD_FLOAT || t->kind == TD_REAL || t->kind == TD_TIME ? 8 : t->size;
}

// The elements of a value and its copy in step, numbered as when the
// variable was first logged.
static void variable_changes(const type_desc *t, uint8_t *value, uint8_t *copy, uint32_t *number)
{
    if (t->kind == TD_ARRAY) {
        if (t->size == 0)
            return;
        const type_desc *e = td_element(t);
        int32_t n = td_length(t);
        for (int32_t i = 0; i < n; i++)
            variable_changes(e, value + (size_t)i * (size_t)e->size, copy + (size_t)i * (size_t)e->size, number);
        return;
    }
    if (t->kind == TD_RECORD) {
        const td_member *m = td_members(t);
        for (int32_t i = 0; i < td_member_count(t); i++)
            variable_changes(m[i].type, value + m[i].offset, copy + m[i].offset, number);
        return;
    }
    if (t->kind == TD_ACCESS || t->kind == TD_FILE || is_verilog_kind(t))
        return;
    // The number moves on for unchanged elements too, because it is the element's place in the
    // walk; access, file and Verilog kinds returned above without taking one. A record of integer,
    // access, integer first logged as 10 enters with 9, and its integers get 10 and 11. Changing
    // which kinds are skipped would shift the numbers of everything behind them.
    uint32_t n = ++*number;
    int size = piece_size(t);
    if (memcmp(value, copy, (size_t)size) == 0)
        return;
    // Arrays, records and Verilog kinds have been dealt with above, so this call writes at most
    // one record.
    log_value_change(n, log_item_shape(n, size), value, t);
    // The copy follows the value even when nolog kept the change out of the log, so it is not
    // written late once logging resumes.
    memcpy(copy, value, (size_t)size);
}

void log_check_variables(void)
{
    // A run's entry checks before its first delta, with the count one
    // below it (all ones at a time step's start): a change made between
    // runs (a change command) is written at the delta last written at this
    // time, never at an earlier or wrapped one.
    uint32_t kept = delta_count;
    int same_time = now.lo == log_last_time.lo && now.hi == log_last_time.hi;
    // If the last record at this time was at delta 3, a count of all ones or of 2 is raised to 3.
    // If the time has moved on, all ones becomes 0 and any other count stays as it is.
    if (delta_count == UINT32_MAX || (same_time && delta_count < log_last_delta))
        delta_count = same_time ? log_last_delta : 0;
    for (logged_variable *e = logged_variables; e; e = e->next) {
        size_t size = e->type->size > 0 ? (size_t)e->type->size : 0;
        // Comparing the whole value first spares the walk through the type for variables that did
        // not change. A size of zero or less compares as equal.
        if (memcmp(e->value, e->copy, size) == 0)
            continue;
        // variable_changes counts up before it uses the number, so it starts one below the first.
        uint32_t number = e->first_number - 1;
        variable_changes(e->type, (uint8_t *)e->value, e->copy, &number);
    }
    // The count belongs to the scheduler and was changed only for the records above.
    delta_count = kept;
}

// ------------------------------------------------------------------ reset

void log_reset(void)
{
    if (!log_file)
        return;
    // Closing comes first because the symbol section is written at that point, from the types,
    // items and variables that the lines below forget.
    log_close_at_quit();
    log_last_time = tvrTime64T{0, 0};
    log_last_delta = 0;
    log_start_block_bytes = 0;
    parcels_per_segment = 0;
    log_types_reset();
    log_archive_counter = 0;
    log_items_forget();
    logged_items = nullptr;
    logged_variables = nullptr;
    variable_logging_active = 0;
    // The flag array stays allocated and is only cleared. Numbers start again from the beginning,
    // so a flag left set would put a new item under nolog.
    if (log_item_flags)
        memset(log_item_flags, 0, log_item_flags_size);
}

// ---------------------------------------------------------- archive numbers

static int32_t signal_number(const signal_rec *s)
{
    if (!s)
        return -1;
    // The plain archive record is preferred to the atomic one. A number of 0 means the record has
    // none, and -1 tells the caller that neither does.
    const log_archive_rec *a = log_signal_archive(s);
    if (a && a->number)
        return (int32_t)a->number;
    const log_atomic_archive_rec *b = log_signal_atomic_archive(s);
    if (b && b->number)
        return (int32_t)b->number;
    return -1;
}

int32_t log_value_archive_number(const type_desc *type, void *object)
{
    uint8_t *table = (uint8_t *)object;
    // A composite is known by its first leaf: an array's first element lies at the same place, a
    // record's first member at its offset. An empty array or record has no leaf and gives -1.
    while (type && (type->kind == TD_ARRAY || type->kind == TD_RECORD)) {
        if (type->kind == TD_ARRAY) {
            if (type->size == 0)
                return -1;
            type = td_element(type);
        } else {
            if (td_member_count(type) == 0)
                return -1;
            table += td_members(type)[0].offset;
            type = td_members(type)[0].type;
        }
    }
    if (type)
        switch (type->kind) {
        case TD_REG:
        case TD_REG_SIGNED:
        case TD_MEMELEM:
        case TD_MEMELEM_SIGNED:
        case TD_REAL:
            // Verilog kinds are looked up by the object as passed in, not by the place the walk
            // reached; for the rest, that place is a cell holding a signal pointer.
            return log_vl_archive_number(object);
        default:
            break;
        }
    return signal_number(*(signal_rec **)table);
}

uint32_t log_variable_archive_number(const process_rec *process, const type_desc *type, const void *value)
{
    // All three must be the same pointers; equal contents are not enough. 0 means no such variable
    // is logged.
    for (logged_variable *e = logged_variables; e; e = e->next)
        if (e->process == process && e->type == type && e->value == value)
            return e->first_number;
    return 0;
}

// ------------------------------------------------------------ Tcl commands

int GetItemArchiveNumber_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    // The answer is the global counter as it stands; no argument is looked at.
    Tcl_SetObjResult(interp, Tcl_NewWideIntObj((Tcl_WideInt)log_archive_counter));
    return TCL_OK;
}

int GetLogFileName_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    // TCL_VOLATILE makes Tcl copy the text, so the result does not depend on the log staying open.
    Tcl_SetResult(interp, (char *)(log_file ? log_file->name : ""), TCL_VOLATILE);
    return TCL_OK;
}

int GetSimFileCheckpoints_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    if (log_file)
        for (const log_segment *s = log_file->oldest; s; s = s->next) {
            if (!s->parcel_count || !s->first)
                continue;
            // Six numbers of at most 11 characters, five blanks and the terminator need 72 bytes.
            char entry[96];
            snprintf(entry, sizeof entry, "%u %d %u %d %u %u", s->number, (int)s->first->offset_hi,
                     s->first->offset_lo, s->start_hi, s->start_lo, s->start_delta);
            Tcl_DStringAppendElement(&ds, entry);
        }
    Tcl_DStringResult(interp, &ds);
    return TCL_OK;
}

// ------------------------------------------------------------- tvr_dumplog

static int signal_state(const signal_rec *s);

static int element_state_visit(const type_desc *, void *slot, void *user)
{
    int *state = (int *)user;
    int e = signal_state(*(signal_rec **)slot);
    // One logged element settles the answer as 1. An element under nolog counts only while nothing
    // else was found, and a later logged one overrides it.
    if (e == 1 || (e == 2 && *state == 0))
        *state = e;
    return *state != 1;
}

// 0 not logged, 1 logged, 2 under nolog.
static int signal_state(const signal_rec *s)
{
    if (!s)
        return 0;
    if (s->elements) {
        // A composite counts as logged while one of its elements is.
        int state = 0;
        td_walk_signals(s->image_type, s->elements, element_state_visit, &state);
        return state;
    }
    const log_archive_rec *a = log_signal_archive(s);
    // A record that has a number but was never started does not count as logged; the atomic record
    // is then tried.
    if (a && a->number && a->shape != LOG_SHAPE_UNSTARTED)
        return log_item_flag(a->number) ? 2 : 1;
    const log_atomic_archive_rec *b = log_signal_atomic_archive(s);
    if (b && b->number && b->shape != LOG_SHAPE_UNSTARTED)
        return log_item_flag(b->number) ? 2 : 1;
    return 0;
}

// A Verilog value object: 0 not logged, 1 logged, 2 under nolog.
static int vl_value_state(const hier_rec *node)
{
    int number = log_vl_archive_number(node);
    return number <= 0 ? 0 : log_item_flag((uint32_t)number) ? 2 : 1;
}

static std::string shown_name(const char *name)
{
    if (!name)
        return "";
    std::string buffer(2 * strlen(name) + 2, '\0');
    return display_name(name, &buffer[0], (int)buffer.size());
}

// The entry of a region, or false when it is left out.
static bool dumplog_region(hier_rec *region, int full, Tcl_DString *ds, bool wrap = true)
{
    Tcl_DString objects;
    Tcl_DStringInit(&objects);
    int total = 0, shown = 0;
    for (hier_rec *c = hier_first_child(region); c; c = c->next_sibling) {
        int kind = hier_node_kind(c);
        // 280 is the kind of a Verilog event, which is taken by its kind alone, without asking
        // whether it has a value.
        if (kind != accSignal && kind != accNet && kind != 280 && !hier_has_value(c))
            continue;
        total++;
        // Objects under nolog raise total but not shown, so one of them is enough to prevent the
        // "*" below.
        int state = kind == accSignal ? signal_state(obj_node_signal(c))
                    : kind == accNet  ? log_vl_net_state(c)
                                      : vl_value_state(c);
        if (state == 1) {
            Tcl_DStringAppendElement(&objects, shown_name(c->desc ? c->desc->name : nullptr).c_str());
            shown++;
        }
    }
    Tcl_DString rest;
    Tcl_DStringInit(&rest);
    int entries = 0;
    void *cursor = nullptr;
    for (process_rec *p = region_next_process(region, &cursor); p; p = region_next_process(region, &cursor)) {
        Tcl_DString vars;
        Tcl_DStringInit(&vars);
        int n = 0;
        for (logged_variable *v = logged_variables; v; v = v->next)
            if (v->process == p && !log_item_flag(v->first_number)) {
                Tcl_DStringAppendElement(&vars, v->name);
                n++;
            }
        if (n) {
            Tcl_DStringStartSublist(&rest);
            Tcl_DStringAppendElement(&rest, p->name ? p->name : "no name");
            Tcl_DStringAppendElement(&rest, Tcl_DStringValue(&vars));
            Tcl_DStringEndSublist(&rest);
            entries++;
        }
        Tcl_DStringFree(&vars);
    }
    // Child entries go into rest behind the processes; the result tells whether the child wrote
    // anything.
    for (hier_rec *c = hier_first_child(region); c; c = c->next_sibling)
        if (hier_is_scope(c) && dumplog_region(c, full, &rest))
            entries++;
    // A region with nothing logged of its own is kept when something below it is, or the path down
    // to that would be lost.
    bool kept = shown || entries;
    if (kept) {
        if (wrap)
            Tcl_DStringStartSublist(ds);
        Tcl_DStringAppendElement(ds, shown_name(region->desc ? region->desc->name : nullptr).c_str());
        // With three objects all logged the entry shows "*", with two of three it lists the two
        // names. A region without objects gets an empty element, so the second place is always the
        // objects.
        Tcl_DStringAppendElement(ds, !full && total && shown == total ? "*" : Tcl_DStringValue(&objects));
        if (Tcl_DStringLength(&rest))
            Tcl_DStringAppend(ds, " ", 1);
        // rest is already in list form and is appended raw; as an element it would be quoted into
        // a single word. A raw append adds no blank, hence the one before it.
        Tcl_DStringAppend(ds, Tcl_DStringValue(&rest), Tcl_DStringLength(&rest));
        if (wrap)
            Tcl_DStringEndSublist(ds);
    }
    Tcl_DStringFree(&objects);
    Tcl_DStringFree(&rest);
    return kept;
}

int tvr_dumplog_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    int full = argc > 1 && strcmp(argv[1], "-full") == 0;
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    // Without the wrapping, the result is the root's entry itself and not a list that holds it.
    // With no design the result is empty.
    if (root_region)
        dumplog_region(root_region, full, &ds, false);
    Tcl_DStringResult(interp, &ds);
    return TCL_OK;
}

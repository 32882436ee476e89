/*
 * Keeps switching statistics of chosen VHDL signals and Verilog nets for the power and toggle
 * commands. An add resolves names to scalar nodes and puts one record for each into the node's
 * trigger chain; the same record joins a set, whose tree finds it by node address and whose list
 * keeps the order of adding for reports. The power_count functions bring a power record up to date
 * when its node takes a new level. A set exists only after a node has been added, and reset and
 * report depend on it. Report text passes through report_output, which open_report redirects.
 */
#include "kernel/commands/switching.h"

#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/commands/object_lookup.h"
#include "kernel/core/action_table.h"
#include "kernel/core/signal_rec.h"
#include "kernel/core/std_logic_tables.h"
#include "kernel/core/triggers.h"
#include "kernel/core/vl_net_actions.h"
#include "kernel/core/wheel_state.h"
#include "kernel/load/elab/vl_elab_phases.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/startup/transcript.h"
#include "shared/base/pools.h"
#include "shared/base/type_desc.h"
#include "shared/libdir/rbt_tree.h"
#include "shared/text/tcl_helpers.h"
#include "shared/text/time_values.h"
#include "kernel/verilog/vl_net_object.h"

// Both sets are null until their first node is added and again after their reset function; the
// commands take null as checking not being enabled.
power_set_t *power_set;
toggle_set_t *toggle_set;

static int64_t now_ticks() { return time64_value(now); }

// The counting functions are handed a pointer to the record's last_change field; taking off that
// field's offset gives the record. Any other pointer would make them write into foreign memory.
static power_record *power_of(void *counts)
{
    return reinterpret_cast<power_record *>(static_cast<char *>(counts) - offsetof(power_record, last_change));
}

// ---------------------------------------------------------------- counting

static void add_time(power_record *r, uint8_t level, int64_t span)
{
    if (level == 0)
        r->at_zero += span;
    else if (level == 1)
        r->at_one += span;
    else
        r->at_x += span;
}

// n is the new class, b the one being left and p the one before that. A full change counts in tc
// whether it is direct or passes through X; a return to the level held before X counts in ti. Low,
// X, high: the step to X counts nothing but leaves p = 2 and b = 1, then n = 3 finds p = 2 and
// adds one to tc. High, X, high finds p = 3 and adds one to ti instead.
void power_count_std_logic(void *counts, uint8_t n)
{
    power_record *r = power_of(counts);
    uint8_t b = r->current, p = r->previous;
    if (n == 3) {
        if (b == 2)
            r->tc++;
        else if (b == 1) {
            if (p == 2) r->tc++;
            else if (p == 3) r->ti++;
        }
    } else if (n == 2) {
        if (b == 3)
            r->tc++;
        else if (b == 1) {
            if (p == 3) r->tc++;
            else if (p == 2) r->ti++;
        }
    }
    // From X to X no time is booked and last_change stays, so the X stretch goes on as one piece
    // and is added whole when it ends.
    if (b != POWER_CLASS_NONE && !(b == 1 && n == 1)) {
        int64_t t = now_ticks();
        // Classes 1 X, 2 low, 3 high.
        add_time(r, b == 2 ? 0 : b == 3 ? 1 : 2, t - r->last_change);
        r->last_change = t;
    }
    r->previous = b;
    r->current = n;
}

// Same counting as for std_logic, but in the net's own codes: 0 and 1 are the levels and 2 and 3
// are both unknown. Going 0, 3, 1 adds one to tc, going 0, 3, 0 adds one to ti.
void power_count_net(void *counts, uint8_t n)
{
    power_record *r = power_of(counts);
    uint8_t b = r->current, p = r->previous;
    int b_unknown = b == 2 || b == 3;
    if (n == 1) {
        if (b == 0)
            r->tc++;
        else if (b_unknown) {
            if (p == 0) r->tc++;
            else if (p == 1) r->ti++;
        }
    } else if (n == 0) {
        if (b == 1)
            r->tc++;
        else if (b_unknown) {
            if (p == 1) r->tc++;
            else if (p == 0) r->ti++;
        }
    }
    if (b <= 3 && !(b_unknown && (n == 2 || n == 3))) {
        int64_t t = now_ticks();
        add_time(r, b, t - r->last_change);
        r->last_change = t;
    }
    r->previous = b;
    r->current = n;
}

// A bit has no unknown level, so there is no detour through X to tell apart: each new value
// different from the current one adds to tc, and ti is left alone.
void power_count_bit(void *counts, uint8_t n)
{
    power_record *r = power_of(counts);
    uint8_t b = r->current;
    if (n != b)
        r->tc++;
    int64_t t = now_ticks();
    if (b == 0 || b == 1)
        add_time(r, b, t - r->last_change);
    r->last_change = t;
    r->current = n;
}

// ---------------------------------------------------------------- sets

static int by_pointer(const void *key, const void *item)
{
    // The tree is searched with the bare node pointer as key and compares it with the node held in
    // a stored record, so a record's node must not change while it is in the tree.
    const void *a = key;
    const void *b = static_cast<const power_record *>(item)->node;
    return a < b ? -1 : a > b ? 1 : 0;
}

static int by_toggle_pointer(const void *key, const void *item)
{
    const void *a = key;
    const void *b = static_cast<const toggle_record *>(item)->head.object;
    return a < b ? -1 : a > b ? 1 : 0;
}

// The result is coded per kind: a net gives 0 to 3, a bit 0 or 1, a std_logic signal its class (2
// low, 3 high). Readers must know the kind to interpret it, as power_report does when it picks a
// time slot. Only scalar signals fit, as a single byte of the value is read.
static uint8_t present_class(const void *node, int kind)
{
    if (kind == SW_NET) {
        return *static_cast<const uint8_t *>(node) & 3;
    }
    const signal_rec *s = static_cast<const signal_rec *>(node);
    uint8_t v = *static_cast<const uint8_t *>(s->value);
    if (kind == SW_BIT)
        return v ? 1 : 0;
    return (uint8_t)power_class(v);
}

static int action_of_power(int kind)
{
    return kind == SW_BIT ? ACT_qvktPowerBit : kind == SW_STD_LOGIC ? ACT_qvktPowerStdLogic : ACT_qvktPowerNet;
}

static int action_of_toggle(int kind)
{
    return kind == SW_BIT ? ACT_qvktToggleBit : kind == SW_STD_LOGIC ? ACT_qvktToggleStdLogic : ACT_qvktToggleNet;
}

power_record *power_add_node(void *node, trigger_rec **chain, int kind, hier_rec *object, int32_t index)
{
    if (!power_set) {
        power_set = static_cast<power_set_t *>(mem_zalloc(sizeof *power_set));
        power_set->tree = rbt_create(by_pointer, nullptr, nullptr);
    }
    // A node is recorded once; null tells the caller that an overlapping name or a repeated add
    // brought nothing new, and the counts already gathered stay.
    if (rbt_find(power_set->tree, node))
        return nullptr;
    // The record is allocated as a trigger of the node's chain, so the chain holds its memory and
    // the set only points to it. The cast relies on the trigger header being the start of
    // power_record.
    power_record *r = reinterpret_cast<power_record *>(insert_trigger(chain, sizeof(power_record), nullptr));
    r->action = action_address(action_of_power(kind));
    r->node = node;
    r->object = object;
    r->index = index;
    r->companion = 0;
    r->kind = (uint8_t)kind;
    r->last_change = now_ticks();
    r->at_zero = r->at_one = r->at_x = 0;
    r->tc = r->ti = 0;
    // The node's present level counts from now on.
    r->current = kind == SW_STD_LOGIC ? present_class(node, kind) : present_class(node, kind);
    r->previous = POWER_CLASS_NONE;
    r->next_record = nullptr;
    rbt_insert(power_set->tree, node, r);
    if (power_set->tail)
        power_set->tail->next_record = r;
    else
        power_set->head = r;
    power_set->tail = r;
    return r;
}

toggle_record *toggle_add_node(void *node, trigger_rec **chain, int kind, hier_rec *object, int32_t index)
{
    if (!toggle_set) {
        toggle_set = static_cast<toggle_set_t *>(mem_zalloc(sizeof *toggle_set));
        toggle_set->tree = rbt_create(by_toggle_pointer, nullptr, nullptr);
    }
    if (rbt_find(toggle_set->tree, node))
        return nullptr;
    toggle_record *r = reinterpret_cast<toggle_record *>(insert_trigger(chain, sizeof(toggle_record), nullptr));
    r->head.action = action_address(action_of_toggle(kind));
    r->head.to_zero = r->head.to_one = 0;
    // Two fields are named object: head.object is the signal or net itself and serves as the tree
    // key, while object is the hierarchy entry used for the name.
    r->head.object = node;
    r->object = object;
    r->index = index;
    r->companion = 0;
    r->next_record = nullptr;
    r->kind = kind;
    rbt_insert(toggle_set->tree, node, r);
    if (toggle_set->tail)
        toggle_set->tail->next_record = r;
    else
        toggle_set->head = r;
    toggle_set->tail = r;
    return r;
}

// The records stay in the nodes' trigger chains, which a restart builds
// anew; the sets are forgotten.
void power_reset(int)
{
    if (power_set) {
        rbt_destroy(power_set->tree);
        mem_free(power_set);
    }
    power_set = nullptr;
}

void toggle_reset(int)
{
    if (toggle_set) {
        rbt_destroy(toggle_set->tree);
        mem_free(toggle_set);
    }
    toggle_set = nullptr;
}

// ---------------------------------------------------------------- output

static FILE *report_file;

static int output_transcript(const char *fmt, ...)
{
    char text[2048];
    va_list ap;
    va_start(ap, fmt);
    int n = vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    // The text goes out through "%s" so that a percent sign in a node name is not read as a format
    // again. Text over 2047 characters is cut, though the returned length is that of the uncut
    // text.
    transcript_printf("%s", text);
    return n;
}

static int output_file(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int n = vfprintf(report_file, fmt, ap);
    va_end(ap);
    return n;
}

static int output_nothing(const char *, ...) { return 0; }

int (*report_output)(const char *fmt, ...) = output_transcript;

int report_output_open(Tcl_Interp *interp, const char *file)
{
    // The transcript is set first, so a failed open leaves a usable output behind. No file name
    // means the transcript and is a success.
    report_output = output_transcript;
    if (!file)
        return TCL_OK;
    Tcl_DString buffer;
    const char *path = Tcl_TranslateFileName(interp, file, &buffer);
    if (path)
        report_file = fopen(path, "w");
    // path may point into buffer, so the buffer is freed only after fopen has used it; when the
    // translation fails there is no buffer to free.
    if (path)
        Tcl_DStringFree(&buffer);
    if (!path || !report_file) {
        report_file = nullptr;
        return TCL_ERROR;
    }
    report_output = output_file;
    return TCL_OK;
}

void report_output_suppress() { report_output = output_nothing; }

void report_output_close()
{
    if (report_file)
        fclose(report_file);
    report_file = nullptr;
    report_output = output_transcript;
}

// NOT-BUILT default: a program without the shell link fails the report.
static int shell_absent(const char *)
{
    transcript_printf("** Error: no shell link in this program (gui_user_eval)\n");
    return TCL_ERROR;
}
switching_shell_hooks_t switching_shell_hooks = {shell_absent, shell_absent};

// ---------------------------------------------------------------- names

// A name as one list element: braced as it is when that is safe, else
// quoted by Tcl's list rules.
static std::string list_element(const char *text)
{
    int safe = 1;
    for (const char *p = text; *p; p++)
        if (*p == '{' || *p == '}' || *p == '\\')
            safe = 0;
    // Braces keep spaces, brackets and dollar signs literal: top/a(3) becomes {top/a(3)}, and an
    // empty text becomes {}. A brace or backslash inside could unbalance them, so such a name
    // takes the other way.
    if (safe)
        return std::string("{") + text + "}";
    int flags = 0;
    int size = Tcl_ScanElement(text, &flags);
    std::string out((size_t)size + 1, '\0');
    int n = Tcl_ConvertElement(text, out.data(), flags | TCL_DONT_USE_BRACES);
    out.resize((size_t)n);
    return out;
}

// The bit number of a net's bit: the bits lie from the right-hand bound.
static int32_t net_bit_number(const hier_rec *object, int32_t slot)
{
    const type_desc *t = object ? static_cast<const type_desc *>(object->data) : nullptr;
    // A net without a type or with a single bit has no bit number. Slot 3 of [7:0] is bit 0 + 3 =
    // 3; slot 3 of [0:7] is bit 7 - 3 = 4.
    if (!t || td_width(t) <= 1)
        return -1;
    return td_left(t) >= td_right(t) ? td_right(t) + slot : td_right(t) - slot;
}

static std::string node_name(const hier_rec *object, const void *node, int kind, int32_t index)
{
    std::string name = object ? object_full_name(object) : "";
    if (kind != SW_NET && node) {
        char suffix[32];
        const char *text = signal_index_suffix(static_cast<const signal_rec *>(node), suffix);
        // An element without a parent link: its place in the object's
        // array.
        const signal_rec *whole = object ? obj_node_signal(object) : nullptr;
        if (!*text && index >= 0 && whole && whole->type && whole->type->kind == TD_ARRAY) {
            int32_t dir = whole->type->direction == -1 ? -1 : 1;
            // index counts from the left bound: element 2 of a 7 downto 0 array is (5), of a 4 to
            // 7 array (6).
            snprintf(suffix, sizeof suffix, "(%ld)", (long)(td_left(whole->type) + index * dir));
            text = suffix;
        }
        name += text;
    } else if (kind == SW_NET && index >= 0) {
        int32_t bit = net_bit_number(object, index);
        if (bit >= 0 || index > 0)
            name += "[" + std::to_string(bit >= 0 ? bit : index) + "]";
    }
    if (name.size() > 511)
        name.resize(511);
    return name;
}

// ---------------------------------------------------------------- add

namespace {

enum { SET_POWER, SET_TOGGLE };

struct add_options {
    int mode_bits;
    int recursive;
};

int element_kind(const type_desc *t)
{
    if (!t || t->kind != TD_ENUM)
        return -1;
    int32_t count = td_high(t) - td_low(t) + 1;
    const char *const *names = td_literals(t);
    // The literal is checked as well as the count, since any two-valued enumeration would fit
    // otherwise: boolean also runs from 0 to 1, but its first literal is not '0'. For the
    // nine-valued type '0' is at position 2, after 'U' and 'X'. A type without stored literals is
    // accepted on its count.
    if (count == 2 && td_low(t) == 0 && (!names || (names[0] && strcmp(names[0], "'0'") == 0)))
        return SW_BIT;
    if (count == 9 && td_low(t) == 0 && (!names || (names[2] && strcmp(names[2], "'0'") == 0)))
        return SW_STD_LOGIC;
    return -1;
}

// Every scalar element of type bit or std_logic of a VHDL signal: a
// composite (one with element signals) by its elements.
int for_each_vhdl_signal_bit(signal_rec *s, hier_rec *object, int which, int32_t index = -1)
{
    if (!s)
        return 0;
    if (s->elements) {
        // elements is an array of 4-byte pointers, so a size of 32 bytes means 8 elements. In
        // nested composites the outermost position is passed down, so each leaf keeps the index it
        // has in the object's own array.
        int32_t count = (s->image_type ? s->image_type->size : s->type->size) / 4;
        int n = 0;
        for (int32_t k = 0; k < count; k++)
            n += for_each_vhdl_signal_bit(s->elements[k], object, which, index >= 0 ? index : k);
        return n;
    }
    int kind = element_kind(s->type);
    if (kind < 0)
        return 0;
    if (which == SET_POWER)
        return power_add_node(s, &s->event_chain, kind, object, index) ? 1 : 0;
    return toggle_add_node(s, &s->event_chain, kind, object, index) ? 1 : 0;
}

// Every bit of a Verilog net kept bit by bit: the number of new records.
// A net kept as one packed value (an atomic vector) is not counted: the
// warning goes to the result and the answer is -1.
int for_each_verilog_net_bit(Tcl_Interp *interp, hier_rec *node, int which)
{
    vl_net_object *o = vl_net_node_object(node);
    if (!o)
        return 0;
    if ((o->decl && o->decl->whole) || !o->bits) {
        result_append_line(interp, "Warning: \"", which == SET_POWER ? "power add" : "toggle add",
                           "\" is not supported for atomic vector net \"", object_full_name(node),
                           "\" (compile design with -noatomic)", nullptr);
        return -1;
    }
    uint32_t width = vl_net_width(o);
    vl_net_slot *slots = vl_net_slots(o);
    int n = 0;
    for (uint32_t i = 0; i < width; i++) {
        vl_knet *bit = reinterpret_cast<vl_knet *>(slots[i].net);
        // Slots without a net are passed over; a one-bit net gets index -1 so that its name is
        // shown without a bit number.
        if (!bit)
            continue;
        int32_t index = width > 1 ? (int32_t)i : -1;
        if (which == SET_POWER)
            n += power_add_node(bit, &bit->fanout, SW_NET, node, index) ? 1 : 0;
        else
            n += toggle_add_node(bit, &bit->fanout, SW_NET, node, index) ? 1 : 0;
    }
    return n;
}

int parse_mode_option(const char *w, add_options *o)
{
    if (strcmp(w, "-in") == 0) o->mode_bits |= MODE_IN;
    else if (strcmp(w, "-out") == 0) o->mode_bits |= MODE_OUT;
    else if (strcmp(w, "-inout") == 0) o->mode_bits |= MODE_INOUT;
    else if (strcmp(w, "-internal") == 0) o->mode_bits |= MODE_INTERNAL;
    else if (strcmp(w, "-ports") == 0) o->mode_bits |= MODE_PORTS;
    else if (strcmp(w, "-r") == 0) o->recursive = 1;
    else return 0;
    return 1;
}

const char ADD_OPTIONS[] = "\": should be  -in, -inout, -internal, -out, -port, or -r";

// Adds the nodes of the names; the number of objects taken, or -1 after an
// error in the result.
int add_names(Tcl_Interp *interp, int which, int argc, const char **argv, int *names_given)
{
    add_options o = {0, 0};
    int i = 2;
    for (; i < argc && argv[i][0] == '-'; i++)
        if (!parse_mode_option(argv[i], &o)) {
            result_append_line(interp, "bad option \"", argv[i], ADD_OPTIONS, nullptr);
            return -1;
        }
    *names_given = i < argc;
    // taken counts objects, not records: a signal whose bits were all in the set before still
    // counts, while an atomic net is left out.
    int taken = 0;
    for (; i < argc; i++) {
        const char *cursor = argv[i];
        int found = obj_find_matches(&cursor, o.recursive, o.mode_bits);
        if (!found) {
            // An unmatched name ends a power add, and what earlier names added stays; a toggle add
            // goes on with the next name.
            if (which == SET_POWER) {
                obj_match_list_free();
                return -1;
            }
            continue;
        }
        for (int k = 0; k < found; k++) {
            hier_rec *node = obj_next_match();
            if (!node || !node->desc)
                continue;
            int kind = (int)(node->desc->kind_type & 0xFFFF);
            if (kind == accSignal && (*cursor == '(' || *cursor == '.')) {
                // An index, slice or field: the element signals of the
                // selected part (the structure's cells).
                const char *sel = cursor;
                // The selection is parsed for each match from the same place, through the copy
                // sel, so cursor stays at the selector for the next match.
                value_ref structure{nullptr, nullptr}, value{nullptr, nullptr};
                signal_rec *whole = nullptr;
                if (!obj_match_process_value(&sel, &structure, &value, &whole, nullptr) || !structure.address) {
                    if (which == SET_POWER) {
                        obj_match_list_free();
                        return -1;
                    }
                    continue;
                }
                signal_rec **cells = static_cast<signal_rec **>(structure.address);
                int32_t n = structure.type && structure.type->size >= 4 ? structure.type->size / 4 : 1;
                // cells points into the signal's own element array, so the difference is the
                // position of the first selected element: a selection beginning at element 4 with
                // two cells records indexes 4 and 5. Without such an array -1 is passed.
                int32_t base = whole && whole->elements ? (int32_t)(cells - whole->elements) : -1;
                for (int32_t c = 0; c < n; c++)
                    for_each_vhdl_signal_bit(cells[c], node, which, base >= 0 ? base + c : -1);
                taken++;
            } else if (kind == accSignal) {
                for_each_vhdl_signal_bit(obj_node_signal(node), node, which);
                taken++;
            } else if (kind == accNet) {
                if (for_each_verilog_net_bit(interp, node, which) >= 0)
                    taken++;
            }
        }
        obj_match_list_free();
    }
    return taken;
}

// The nodes an object has records under: a VHDL signal itself or its
// elements (a signal whose record has flag bit 0 set is skipped), a net's
// bits.
std::vector<const void *> node_keys(hier_rec *node)
{
    std::vector<const void *> keys;
    int kind = (int)(node->desc->kind_type & 0xFFFF);
    if (kind == accSignal) {
        signal_rec *s = obj_node_signal(node);
        if (!s || (s->flags & 1))
            return keys;
        // The key of a composite itself finds nothing, as only its scalar elements are recorded;
        // clear_record passes over keys without a record.
        keys.push_back(s);
        if (s->elements) {
            int32_t count = (s->image_type ? s->image_type->size : s->type->size) / 4;
            for (int32_t e = 0; e < count; e++)
                keys.push_back(s->elements[e]);
        }
    } else if (kind == accNet) {
        vl_net_object *o = vl_net_node_object(node);
        if (o && !(o->decl && o->decl->whole) && o->bits) {
            vl_net_slot *slots = vl_net_slots(o);
            for (uint32_t i = 0; i < vl_net_width(o); i++)
                if (slots[i].net)
                    keys.push_back(slots[i].net);
        }
    }
    return keys;
}

void clear_power(power_record *r)
{
    r->at_zero = r->at_one = r->at_x = 0;
    r->tc = r->ti = 0;
    r->last_change = now_ticks();
    r->current = r->previous = POWER_CLASS_NONE;
}

void clear_record(int which, const void *key)
{
    if (which == SET_POWER) {
        if (power_record *r = static_cast<power_record *>(rbt_find(power_set->tree, key)))
            clear_power(r);
    } else if (toggle_record *r = static_cast<toggle_record *>(rbt_find(toggle_set->tree, key))) {
        r->head.to_zero = r->head.to_one = 0;
    }
}

int reset_names(Tcl_Interp *interp, int which, int argc, const char **argv, int *all)
{
    add_options o = {0, 0};
    *all = 0;
    int i = 2;
    for (; i < argc && argv[i][0] == '-'; i++) {
        if (strcmp(argv[i], "-all") == 0)
            *all = 1;
        else if (!parse_mode_option(argv[i], &o)) {
            result_append_line(interp, "bad option \"", argv[i],
                               "\": should be  -all, -in, -inout, -internal, -out, -port, or -r", nullptr);
            return -1;
        }
    }
    // -all walks the set's own list, so names given along with it are not looked up.
    if (*all) {
        if (which == SET_POWER)
            for (power_record *r = power_set->head; r; r = r->next_record)
                clear_power(r);
        else
            for (toggle_record *r = toggle_set->head; r; r = r->next_record)
                r->head.to_zero = r->head.to_one = 0;
        return 1;
    }
    int names = 0;
    for (; i < argc; i++) {
        // Words are counted, not matches: a name that matches nothing is passed over but still
        // counts as an argument.
        names++;
        const char *cursor = argv[i];
        int found = obj_find_matches(&cursor, o.recursive, o.mode_bits);
        for (int k = 0; k < found; k++) {
            hier_rec *node = obj_next_match();
            if (!node || !node->desc)
                continue;
            for (const void *key : node_keys(node))
                clear_record(which, key);
        }
        obj_match_list_free();
    }
    return names;
}

// ---------------------------------------------------------------- reports

struct report_options {
    int all, quiet;              // quiet: -noheader (power) or -summary (toggle)
    const char *file;
    const char *command;
};

int parse_report_options(Tcl_Interp *interp, int argc, const char **argv, const char *quiet_word,
                         report_options *o)
{
    *o = {0, 0, nullptr, nullptr};
    for (int i = 2; i < argc; i++) {
        const char *w = argv[i];
        if (strcmp(w, "-all") == 0) {
            o->all = 1;
        } else if (strcmp(w, "-file") == 0) {
            if (++i >= argc) {
                result_append_line(interp, "wrong # args for -file option", nullptr);
                return TCL_ERROR;
            }
            o->file = argv[i];
        } else if (strcmp(w, "-command") == 0) {
            if (++i >= argc) {
                result_append_line(interp, "wrong # args for -command option", nullptr);
                return TCL_ERROR;
            }
            o->command = argv[i];
        } else if (strcmp(w, quiet_word) == 0) {
            o->quiet = 1;
        } else {
            result_append_line(interp, "bad option \"", w, "\": should be  -all, -file, ", quiet_word + 0,
                               ", -command", nullptr);
            return TCL_ERROR;
        }
    }
    return TCL_OK;
}

// Opens the report's output: the shell command's check and init message,
// else the file or the transcript.
int open_report(Tcl_Interp *interp, const report_options &o)
{
    if (o.command) {
        // The shell lists the commands that match the name, and the answer is read from this
        // interpreter's result. Only an answer equal to the word itself passes, so a pattern such
        // as rep* that finds report1 is refused.
        std::string ask = std::string("info commands ") + o.command;
        int rc = switching_shell_hooks.user_eval_async(ask.c_str());
        if (rc != TCL_OK || strcmp(Tcl_GetStringResult(interp), o.command) != 0) {
            Tcl_ResetResult(interp);
            result_append_line(interp, "TCL command \"", o.command, "\" is not defined", nullptr);
            return TCL_ERROR;
        }
        Tcl_ResetResult(interp);
        // The command now receives the rows, so the shared header and footer prints of the report
        // functions go nowhere.
        report_output_suppress();
        // For command show, file out.txt and no quiet option this sends: show init {out.txt} 0 {}.
        std::string init = std::string(o.command) + " init " + list_element(o.file ? o.file : "") + " " +
                           (o.quiet ? "1" : "0") + " {}";
        if (switching_shell_hooks.user_eval_async(init.c_str()) != TCL_OK) {
            report_output_close();
            Tcl_ResetResult(interp);
            result_append_line(interp, "Trouble with command ", o.command, ".", nullptr);
            return TCL_ERROR;
        }
        Tcl_ResetResult(interp);
        return TCL_OK;
    }
    if (report_output_open(interp, o.file) != TCL_OK) {
        result_append_line(interp, "failed to open \"", o.file, "\" for writing", nullptr);
        return TCL_ERROR;
    }
    return TCL_OK;
}

int close_report(Tcl_Interp *interp, const report_options &o, unsigned counted, unsigned total)
{
    int rc = TCL_OK;
    if (o.command) {
        // With 3 of 10 nodes counted the command gets: done 3 10 {}. The output is closed after it
        // even when the command fails, so report_output is back at the transcript for the next
        // report.
        char tail[64];
        snprintf(tail, sizeof tail, " done %u %u {}", counted, total);
        std::string done = std::string(o.command) + tail;
        if (switching_shell_hooks.user_eval_async(done.c_str()) != TCL_OK) {
            Tcl_ResetResult(interp);
            result_append_line(interp, "Trouble with command ", o.command, ".", nullptr);
            rc = TCL_ERROR;
        } else {
            Tcl_ResetResult(interp);
        }
    }
    report_output_close();
    return rc;
}

std::string time_text(int64_t ticks) { return time_to_string(time64_make(ticks), TIME_FMT_NO_UNIT); }

const char DASHES_93[] =
    "---------------------------------------------------------------------------------------------";
const char DASHES_56[] = "--------------------------------------------------------";

int power_report(Tcl_Interp *interp, int argc, const char **argv)
{
    report_options o;
    if (parse_report_options(interp, argc, argv, "-noheader", &o) != TCL_OK)
        return TCL_ERROR;
    if (open_report(interp, o) != TCL_OK)
        return TCL_ERROR;
    // The output is already open here and has to be closed before leaving; a missing set is
    // answered with a message, not an error.
    if (!power_set) {
        report_output_close();
        Tcl_SetResult(interp, const_cast<char *>("power checking is not enabled"), TCL_STATIC);
        return TCL_OK;
    }
    int64_t t = now_ticks();
    if (!o.quiet) {
        report_output("\n");
        report_output("%s\n", "Power Report Interval");
    }
    std::string interval = time_text(t - power_set->interval_start);
    if (o.command) {
        const char *words[] = {o.command, interval.c_str()};
        char *list = Tcl_Merge(2, words);
        switching_shell_hooks.user_eval_print(list);
        Tcl_Free(list);
    } else {
        report_output("%s\n", interval.c_str());
    }
    if (!o.quiet) {
        report_output("\n");
        report_output("%-20s%20s %6s %6s %12s %12s %12s\n", "Power Report", "Node", "Tc", "Ti", "Time At 1",
                      "Time At 0", "Time At X");
        report_output("%s\n", DASHES_93);
    }
    unsigned nodes = 0, active = 0;
    for (power_record *r = power_set->head; r; r = r->next_record) {
        nodes++;
        if (r->tc > 0)
            active++;
        // The time since the last change is not in the record yet. It is added to a copy under the
        // present level, so a report leaves the record unchanged and can be repeated: with
        // last_change 100, now 150 and a high node, at[1] gains 50.
        int64_t at[3] = {r->at_zero, r->at_one, r->at_x};
        uint8_t level = present_class(r->node, r->kind);
        // Slots are 0 low, 1 high, 2 unknown. std_logic class 2 goes to 0 and 3 to 1, anything
        // else to 2; a net's 0 and 1 stay and its 2 and 3 both go to 2.
        int slot = r->kind == SW_STD_LOGIC ? (level == 2 ? 0 : level == 3 ? 1 : 2)
                 : r->kind == SW_BIT ? level : (level <= 1 ? level : 2);
        at[slot] += t - r->last_change;
        // Nodes with no counted change are listed only with -all, but they are in the total given
        // to close_report.
        if (!(r->tc > 0 || o.all))
            continue;
        std::string name = node_name(r->object, r->node, r->kind, r->index);
        std::string t1 = time_text(at[1]), t0 = time_text(at[0]), tx = time_text(at[2]);
        if (o.command) {
            char tc[16], ti[16];
            snprintf(tc, sizeof tc, "%u", r->tc);
            snprintf(ti, sizeof ti, "%u", r->ti);
            // Tcl_Merge quotes each word, so a name with brackets or spaces stays one argument;
            // its result must be given back with Tcl_Free.
            const char *words[] = {o.command, "node", name.c_str(), tc, ti, t1.c_str(), t0.c_str(), tx.c_str()};
            char *list = Tcl_Merge(8, words);
            switching_shell_hooks.user_eval_print(list);
            Tcl_Free(list);
        } else if (o.quiet) {
            report_output("%s %u %u %s %s %s\n", name.c_str(), r->tc, r->ti, t1.c_str(), t0.c_str(), tx.c_str());
        } else {
            report_output("%40s %6u %6u %12s %12s %12s\n", name.c_str(), r->tc, r->ti, t1.c_str(), t0.c_str(),
                          tx.c_str());
        }
    }
    if (!o.quiet)
        report_output("%s\n", DASHES_93);
    report_output("\n");
    return close_report(interp, o, active, nodes);
}

int toggle_report(Tcl_Interp *interp, int argc, const char **argv)
{
    report_options o;
    if (parse_report_options(interp, argc, argv, "-summary", &o) != TCL_OK)
        return TCL_ERROR;
    if (open_report(interp, o) != TCL_OK)
        return TCL_ERROR;
    if (!toggle_set) {
        report_output_close();
        Tcl_SetResult(interp, const_cast<char *>("toggle checking is not enabled"), TCL_STATIC);
        return TCL_OK;
    }
    if (!o.quiet) {
        report_output("\n");
        report_output("%-20s%20s %6s %6s\n", "Toggle Report", "Node", "->0", "->1");
        report_output("%s\n", DASHES_56);
    }
    unsigned nodes = 0, toggled = 0;
    for (toggle_record *r = toggle_set->head; r; r = r->next_record) {
        nodes++;
        // A node counts as toggled only after going both ways: to_one 5 with to_zero 0 leaves it
        // untoggled.
        int both = r->head.to_zero > 0 && r->head.to_one > 0;
        if (both)
            toggled++;
        // The rows show what still lacks a transition, so fully toggled nodes are left out unless
        // -all is given; -summary drops every row, but the totals still count them.
        if (o.quiet || (both && !o.all))
            continue;
        std::string name = node_name(r->object, r->head.object, r->kind, r->index);
        if (o.command) {
            char tail[48];
            snprintf(tail, sizeof tail, " %u %u", r->head.to_zero, r->head.to_one);
            std::string row = std::string(o.command) + " node " + list_element(name.c_str()) + tail;
            switching_shell_hooks.user_eval_print(row.c_str());
        } else {
            report_output("%40s %6u %6u\n", name.c_str(), r->head.to_zero, r->head.to_one);
        }
    }
    if (!o.quiet)
        report_output("%s\n", DASHES_56);
    report_output("\n");
    report_output("Total Node Count     = %7u\n", nodes);
    report_output("Toggled Node Count   = %7u\n", toggled);
    report_output("Untoggled Node Count = %7u\n", nodes - toggled);
    report_output("\n");
    // 3 toggled of 4 gives 75.00 %. A count of zero nodes would divide by zero, so it is given as
    // full coverage.
    if (nodes)
        report_output("Toggle Coverage      = %7.2f %%\n", 100.0 * toggled / nodes);
    else
        report_output("Toggle Coverage      =   100.00 %%\n");
    report_output("\n");
    return close_report(interp, o, toggled, nodes);
}

// Both commands share this path; which selects the set, the messages and the few points where they
// differ.
int dispatch(Tcl_Interp *interp, int which, int argc, const char **argv)
{
    if (argc < 2) {
        result_append_line(interp, "wrong # args: should be \"", argv[0],
                           which == SET_POWER ? " add | reset | report \"" : " option ?arg ...?\"", nullptr);
        return TCL_ERROR;
    }
    const char *sub = argv[1];
    if (strcmp(sub, "add") == 0) {
        int names = 0;
        int taken = add_names(interp, which, argc, argv, &names);
        if (taken < 0)
            return TCL_ERROR;
        // The interval shown by the power report starts again at each successful power add.
        // power_set is still null when none of the names led to a scalar node, and that is
        // accepted.
        if (which == SET_POWER) {
            if (power_set)
                power_set->interval_start = now_ticks();
            return TCL_OK;
        }
        if (!names) {
            result_append_line(interp, "missing argument(s), nothing added", nullptr);
            return TCL_ERROR;
        }
        if (!taken)
            result_append_line(interp, "nothing added", nullptr);
        return TCL_OK;
    }
    if (strcmp(sub, "report") == 0)
        return which == SET_POWER ? power_report(interp, argc, argv) : toggle_report(interp, argc, argv);
    if (strcmp(sub, "reset") == 0) {
        // Past this test the set is known to exist, which reset_names and clear_record rely on
        // when they follow its pointers.
        if (which == SET_POWER ? !power_set : !toggle_set) {
            Tcl_SetResult(interp,
                          const_cast<char *>(which == SET_POWER ? "power checking is not enabled"
                                                                : "toggle checking is not enabled"),
                          TCL_STATIC);
            return TCL_OK;
        }
        // The interval belongs to the whole set, so it restarts even when the names cover only
        // some nodes.
        if (which == SET_POWER)
            power_set->interval_start = now_ticks();
        int all = 0;
        int names = reset_names(interp, which, argc, argv, &all);
        if (names < 0)
            return TCL_ERROR;
        // Only toggle insists on a name or -all; a power reset without either has still restarted
        // the interval.
        if (!names && !all && which == SET_TOGGLE) {
            result_append_line(interp, "no argument(s), nothing reset", nullptr);
            return TCL_ERROR;
        }
        return TCL_OK;
    }
    result_append_line(interp, "bad option \"", sub, "\": should be add, report, or reset", nullptr);
    return TCL_ERROR;
}

}  // namespace

int power_command(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    return dispatch(interp, SET_POWER, argc, argv);
}

int toggle_command(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    return dispatch(interp, SET_TOGGLE, argc, argv);
}

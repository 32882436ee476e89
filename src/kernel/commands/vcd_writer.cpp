// The VCD writer: the state of the one dump file, the header (scopes,
// variables, $enddefinitions and the initial $dumpvars block), the value
// records and time markers written as dumped elements change, and the
// on, off, checkpoint, limit and flush operations.
#include "kernel/commands/vcd_writer.h"

#include "kernel/commands/kernel_hook_lists.h"
#include "kernel/commands/object_lookup.h"
#include "kernel/commands/vcd_reader.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/monitor_triggers.h"
#include "kernel/core/process.h"
#include "kernel/core/signal_rec.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/signals.h"
#include "kernel/core/std_logic_tables.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/triggers.h"
#include "kernel/core/wheel_state.h"
#include "kernel/load/elab/process_location.h"
#include "kernel/load/elab/vl_elab_phases.h"
#include "kernel/load/hier/hier.h"
#include "kernel/verilog/vl_driver.h"
#include "kernel/verilog/vl_gate.h"
#include "kernel/verilog/vl_net.h"
#include "kernel/verilog/vl_net_object.h"
#include "kernel/verilog/vl_ports.h"
#include "kernel/verilog/vl_vhdl_link.h"
#include "kernel/load/startup/transcript.h"
#include "shared/base/type_desc.h"
#include "shared/text/time_values.h"

#include <cerrno>
#include <cstring>
#include <ctime>

// The one writer's state, shared by the tasks, the commands and the triggers. A file passes
// through open, adds, header end, value changes and close, and out, added, header_written and
// dumping record how far it has come. Nearly every function here tests some of them first, because
// out can turn null inside any write.
vcd_state_t vcd_state;

// In the position order of std_logic, so an enumeration position indexes this table, the character
// map and the port tables alike.
static const char *const std_logic_literals[9] = {"'U'", "'X'", "'0'", "'1'", "'Z'",
                                                  "'W'", "'L'", "'H'", "'-'"};

// ------------------------------------------------------------ text rules

std::string vcd_code(uint32_t n)
{
    // Bijective base 94: an empty position counts below "!", so the codes
    // never repeat and grow by one character past each range.
    std::string code;
    // Widened before the addition: for the largest 32-bit n, n + 1 would wrap to 0, the loop would
    // not run and the code would be empty.
    uint64_t k = (uint64_t)n + 1;
    // The lowest digit comes first. n = 0 gives "!", n = 93 gives "~", and n = 94 gives "!!": 95
    // drops to 94, which writes "!" and leaves 1, which drops to 0 and writes the second "!".
    while (k > 0) {
        k -= 1;
        code += (char)('!' + k % 94);
        k /= 94;
    }
    return code;
}

// Shortens a vector's bits, most significant first, to the shortest text a VCD reader extends back
// to the same value. Readers fill on the left with 0 after a leading 0 or 1, and with x or z after
// a leading x or z.
std::string vcd_vector_text(const std::string &bits)
{
    // An empty string has no first character to look at, so it must leave before bits[0] is used.
    if (bits.empty())
        return "x";
    char lead = bits[0];
    size_t run = bits.find_first_not_of(lead);
    if (lead == '1')
        return bits;                      // a leading 1 is never shortened
    if (run == std::string::npos)
        return std::string(1, lead);      // all one character (0, x or z)
    if (lead == '0' && bits[run] == '1')
        return bits.substr(run);          // leading zeros before a 1 dropped
    // One lead character is kept where dropping it would change the extension: "00x1" becomes
    // "0x1", since "x1" would be filled with x, and "xx01" becomes "x01". Compare "0010", which
    // the test above has already cut to "10".
    return std::string(1, lead) + bits.substr(run);
}

// The index counts decades up from 1 fs, three to a unit, so 6 gives "1ns" and 10 gives "10us". An
// index outside 0 to 17 falls back to "1ns".
const char *vcd_timescale_name(int index)
{
    static const char *const names[18] = {"1fs",   "10fs", "100fs", "1ps",   "10ps", "100ps",
                                          "1ns",   "10ns", "100ns", "1us",   "10us", "100us",
                                          "1ms",   "10ms", "100ms", "1s",    "10s",  "100s"};
    return index >= 0 && index < 18 ? names[index] : "1ns";
}

// Recognises the type by its literals, not its name. The range must start at position 0 but may
// stop early: a subtype covering only U, X, 0 and 1 passes, one starting at X does not.
int type_is_std_logic(const type_desc *type)
{
    if (!type || type->kind != TD_ENUM || !type->element)
        return 0;
    int32_t low = td_left(type), high = td_right(type);
    // At most nine literals, so the loop below stays inside std_logic_literals. A low bound of 0
    // makes the loop index equal to the literal's position.
    if (high < low || high - low + 1 > 9 || low != 0)
        return 0;
    const char *const *lits = td_literals(type);
    for (int32_t i = 0; i <= high - low; i++)
        if (!lits[i] || strcmp(lits[i], std_logic_literals[i]) != 0)
            return 0;
    return 1;
}

// The same test against '0' and '1'. The two predicates cannot both accept a type, because
// position 0 must be '0' here and 'U' there.
int type_is_bit(const type_desc *type)
{
    if (!type || type->kind != TD_ENUM || !type->element)
        return 0;
    int32_t low = td_left(type), high = td_right(type);
    if (high < low || high - low + 1 > 2 || low != 0)
        return 0;
    const char *const *lits = td_literals(type);
    static const char *const bit_literals[2] = {"'0'", "'1'"};
    for (int32_t i = 0; i <= high - low; i++)
        if (!lits[i] || strcmp(lits[i], bit_literals[i]) != 0)
            return 0;
    return 1;
}

// ------------------------------------------------------------ the walkers

int for_each_vhdl_signal_bit(hier_rec *object, signal_rec *signal, int (*predicate)(const type_desc *),
                             vcd_bit_callback callback, void *user)
{
    // Returns the number of callbacks made. A type that is neither an accepted enumeration nor an
    // array of one gives 0 and makes no callback.
    if (!signal || !signal->type)
        return 0;
    const type_desc *t = signal->type;
    if (t->kind == TD_ENUM) {
        if (!predicate(t))
            return 0;
        // A scalar passes flag 0, so that no index is printed for it, and byte 0 of its own value.
        callback(object, signal, 0, 0, 0, user);
        return 1;
    }
    if (t->kind != TD_ARRAY || !t->element)
        return 0;
    const type_desc *et = (const type_desc *)t->element;
    // Elements must take one byte each: below, the array's size serves as its element count and i
    // as the byte offset.
    if (et->kind != TD_ENUM || !predicate(et) || et->size != 1)
        return 0;
    int32_t n = t->size;
    int32_t step = t->direction < 0 ? -1 : 1;
    for (int32_t i = 0; i < n; i++) {
        // The index as declared. For a 7 downto 0 vector the left bound is 7 and the step -1, so i
        // = 2 reports index 5, and the leftmost element comes first.
        int32_t index = td_left(t) + step * i;
        // An element with a signal record of its own is passed as that record with byte 0.
        // Otherwise the whole vector's record is passed with byte i, so callbacks must read the
        // value at the byte they are given.
        if (signal->elements && signal->elements[i])
            callback(object, signal->elements[i], 1, index, 0, user);
        else
            callback(object, signal, 1, index, i, user);
    }
    return n;
}

// Returns the number of bits visited, 0 for a node that is no net, and -1 for a net kept as one
// packed value, which has no bit records to visit.
int for_each_verilog_net_bit(hier_rec *node, vcd_net_bit_callback callback, void *user)
{
    if (!node || hier_node_kind(node) != accNet)
        return 0;
    vl_net_object *o = vl_net_node_object(node);
    if (!o)
        return 0;
    if ((o->decl && o->decl->whole) || !o->bits)
        return -1;
    uint32_t width = vl_net_width(o);
    vl_net_slot *slots = vl_net_slots(o);
    int calls = 0;
    // The bit array holds the least significant bit first: the left index
    // is at its end.
    for (uint32_t k = width; k-- > 0;) {
        // Bits without a net record are skipped and not counted, so the result can be less than
        // the width.
        if (!slots[k].net)
            continue;
        if (width > 1)
            callback(node, slots[k].net, 1, vl_net_slot_index(o->type, k), user);
        else
            callback(node, slots[k].net, 0, 0, user);
        calls++;
    }
    return calls;
}

// ------------------------------------------------------------ file output

static void write_failed(void);

static void put(const char *text, size_t length)
{
    if (!vcd_state.out)
        return;
    if (fwrite(text, 1, length, vcd_state.out) != length)
        write_failed();
}

static void put(const std::string &text) { put(text.data(), text.size()); }
static void put(const char *text) { put(text, strlen(text)); }

// A write or flush the file refused (a full disk): reported once, and
// dumping ends; the run goes on.
static void write_failed(void)
{
    if (vcd_state.write_failed)
        return;
    // Set before anything else, so the message appears once per file. It also tells close_writer
    // that hooks and items still need clearing although out is null.
    vcd_state.write_failed = 1;
    transcript_printf("** Error: write to VCD file \"%s\" failed (%s); VCD dumping ends\n",
                      vcd_state.file_name.c_str(), strerror(errno));
    // The items stay until the next file or a restart: a value walk may
    // be in the middle of them.
    FILE *f = vcd_state.out;
    // Cleared before fclose, so no later put can reach the closed stream. The message above comes
    // first because fclose may change errno.
    vcd_state.out = nullptr;
    fclose(f);
}

static void close_writer(int quiet);

static void size_check(void)
{
    if (!vcd_state.out || !vcd_state.limit_on)
        return;
    // The stream position counts bytes still in the buffer, so no flush is needed to learn the
    // size.
    int64_t size = (int64_t)ftello64(vcd_state.out);
    // Only a size above the limit ends the dump. With a limit of 1000, a file of exactly 1000
    // bytes goes on, and the closing comment itself may take it further past.
    if (size > vcd_state.limit) {
        put("$comment dumplimit size reached $end\n");
        // The limit ends the dump only: a -vcdread replay goes on.
        close_writer(1);
    }
}

static int64_t now_ticks(void) { return ((int64_t)now.hi << 32) | (int64_t)now.lo; }

// The marker of the current time when it differs from the last one; the
// size check runs first (not for the header's own marker, which the check
// after the $dumpvars block covers).
static void time_marker(int check = 1)
{
    if (!vcd_state.out)
        return;
    int64_t t = now_ticks();
    // Records of one time step share one marker. marker_valid is tested as well because time 0
    // equals the reset value of last_marker and would otherwise never get a marker.
    if (vcd_state.marker_valid && vcd_state.last_marker == t)
        return;
    // Checked only when a new time is about to start, so here the file ends before the new marker
    // and not between the records of one step.
    if (check)
        size_check();
    // The check may just have closed the file.
    if (!vcd_state.out)
        return;
    char text[32];
    snprintf(text, sizeof text, "#%lld\n", (long long)t);
    put(text);
    vcd_state.last_marker = t;
    vcd_state.marker_valid = 1;
}

// Gives the character for one value by the item's kind. Net values 0, 1, 2 and 3 stand for 0, 1, z
// and x, with strength bits masked off; std_logic positions go through the current file's map.
static char value_char(int kind, uint8_t value)
{
    if (kind == VCD_KIND_BIT)
        return value ? '1' : '0';
    if (kind == VCD_KIND_NET)
        return "01zx"[value & 3];
    return value < 9 ? vcd_state.map[value] : 'x';
}

static void value_record(int kind, uint8_t value, const char *code)
{
    char text[16];
    // A 32-bit number gives a vcd_code of at most five characters, so the value, code, newline and
    // terminator take at most 8 of the 16 bytes.
    int n = snprintf(text, sizeof text, "%c%s\n", value_char(kind, value), code);
    put(text, (size_t)n);
}

// ------------------------------------------------------------ ports

const char *vcd_port_text(int direction, uint8_t value, uint8_t inside, uint8_t outside)
{
    // By the value (input) and by the inside value (output), in the order
    // U X 0 1 Z W L H -.
    static const char *const input[9] = {"N 6 6", "N 6 6", "D 6 0", "U 0 6", "Z 0 0",
                                         "N 5 5", "D 5 0", "U 0 5", "N 6 6"};
    // An output's letter and strengths follow what the inside drives, whatever the outside adds.
    static const char *const output[9] = {"X 6 6", "X 6 6", "L 6 0", "H 0 6", "T 0 0",
                                          "X 5 5", "L 5 0", "H 0 5", "X 6 6"};
    // Rows: the inside value (U, X and - share one), columns the outside.
    static const char *const both[7][9] = {
        {"? 6 6", "? 6 6", "a 6 6", "b 6 6", "X 6 6", "X 6 6", "X 6 6", "X 6 6", "? 6 6"},
        {"C 6 6", "C 6 6", "0 6 0", "B 6 6", "L 6 0", "L 6 0", "L 6 0", "L 6 0", "C 6 6"},
        {"c 6 6", "c 6 6", "A 6 6", "1 0 6", "H 0 6", "H 0 6", "H 0 6", "H 0 6", "c 6 6"},
        {"N 6 6", "N 6 6", "D 6 0", "U 0 6", "f 0 0", "N 5 5", "D 5 0", "U 0 5", "N 6 6"},
        {"N 6 6", "N 6 6", "D 6 0", "U 0 6", "X 5 5", "? 5 5", "a 5 5", "b 5 5", "N 6 6"},
        {"N 6 6", "N 6 6", "D 6 0", "U 0 6", "L 5 0", "C 5 5", "0 5 0", "B 5 5", "N 6 6"},
        {"N 6 6", "N 6 6", "D 6 0", "U 0 6", "H 0 5", "c 5 5", "A 5 5", "1 0 5", "N 6 6"},
    };
    // Folds the nine positions onto the seven rows of the table above: U, X and - are positions 0,
    // 1 and 8 and share row 0.
    static const int row_of[9] = {0, 0, 1, 2, 3, 4, 5, 6, 0};
    // Positions above 8 would index past the nine-entry tables.
    if (value > 8 || inside > 8 || outside > 8)
        return "? 6 6";
    // An input is described by the port's value alone; the drivers on either side do not matter.
    if (direction == 1)
        return input[value];
    if (direction == 2)
        return value == 4 ? "T 0 0" : output[inside];
    // From here the port is inout. A Z value means neither side drives; when just one side is at Z
    // the port reads as a plain input or output.
    if (value == 4)
        return "f 0 0";
    if (inside == 4)
        return input[value];
    if (outside == 4)
        return output[inside];
    // Both sides drive. With inside '0' and outside '1', row_of[2] is 1 and column 3 gives "B 6
    // 6". With inside '0' and outside 'Z' the test above has already returned output[2], "L 6 0".
    return both[row_of[inside]][outside];
}

// Whether a driver's process lies inside the instance (forces and the
// VCD replay's drivers drive from outside).
static int driver_inside(const driver_rec *d, const hier_rec *instance)
{
    const process_rec *p = d->owner;
    // A driver without an owning process counts as outside, and so does one the replay owns. The
    // replay test must precede the region test, which could otherwise place it inside.
    if (!p || vcd_read_owns(p))
        return 0;
    return p->region && hier_scope_contains((const hier_rec *)p->region, instance);
}

// Reads one element of a driver's value. A driver with no value, or whose type is too short for
// the byte, contributes 4, which is Z, and so does not drive.
static uint8_t byte_of(const void *value, const type_desc *type, int32_t byte)
{
    if (!value || (type && byte >= type->size))
        return 4;
    return ((const uint8_t *)value)[byte];
}

// The resolved values of the drivers inside and outside the port's
// instance, each from Z: the port's own drivers by their processes, the
// ports below it (inside) and the actual above it with its other sources
// (outside).
static void port_sides(const vcd_item *it, int32_t byte, uint8_t *inside, uint8_t *outside)
{
    // Both sides start at Z, so a side without drivers stays at Z. vcd_port_text reads that as
    // "this side does not drive".
    uint8_t in = 4, out = 4;
    const signal_rec *s = it->signal;
    for (const driver_rec *d = (const driver_rec *)s->drivers; d; d = d->next) {
        uint8_t v = byte_of(d->driving_value, d->type, byte);
        if (driver_inside(d, it->instance))
            in = std_logic_resolve(in, v);
        else
            out = std_logic_resolve(out, v);
    }
    for (const signal_connection *c = (const signal_connection *)s->port_sources; c; c = c->next)
        if (c->other)
            in = std_logic_resolve(in, byte_of(c->other->driving_value, c->other->type, byte));
    // The actual's bytes are matched to the port's by offset, which holds only when both types
    // have the same size; otherwise the actual adds nothing.
    const signal_rec *up = s->upward;
    if (up && up->type && s->type && up->type->size == s->type->size) {
        for (const driver_rec *d = (const driver_rec *)up->drivers; d; d = d->next)
            out = std_logic_resolve(out, byte_of(d->driving_value, d->type, byte));
        for (const signal_connection *c = (const signal_connection *)up->port_sources; c; c = c->next)
            if (c->other && c->other != s)
                out = std_logic_resolve(out, byte_of(c->other->driving_value, c->other->type, byte));
    }
    *inside = in;
    *outside = out;
}

// Writes a port's record "pTEXT CODE" when its text changed (or always),
// after the time marker the change needs; 0 when the file closed there.
static int put_port_record(vcd_entry *e, const char *text, int always)
{
    // Unchanged text counts as success and returns 1, so a caller's loop over the other bits goes
    // on.
    if (!always && strcmp(text, e->port_text) == 0)
        return 1;
    // Records forced by always belong to a $dump block whose caller has already written the
    // marker; a marker here would fall inside the block.
    if (!always) {
        time_marker();
        if (!vcd_state.out)
            return 0;
    }
    // Remembered only after the marker went through, so port_text holds the last text handed to
    // the file.
    snprintf(e->port_text, sizeof e->port_text, "%s", text);
    put("p");
    put(text);
    put(" ");
    put(e->code);
    put("\n");
    return 1;
}

static void port_record(const vcd_item *it, int32_t byte, vcd_entry *e, int always)
{
    uint8_t inside, outside;
    port_sides(it, byte, &inside, &outside);
    // The state comes from three readings of the same byte: the port's own value and the two
    // sides. A change in any of them can change the text.
    put_port_record(e, vcd_port_text(it->direction, ((const uint8_t *)it->signal->value)[byte], inside, outside),
                    always);
}

// A side's 0 and 1 strengths: the weakest and strongest of each component
// (a 0 byte holds its range in both fields, an x byte its 0 component in
// the high field and its 1 component in the low one).
struct side_levels {
    unsigned min0, max0, min1, max1;
};

// Splits a strength byte into ranges for the 0 and the 1 component. A component the value does not
// have stays 0, so it loses every comparison in vcd_net_port_text.
static side_levels levels_of(uint8_t b)
{
    switch (vl_value_of(b)) {
    case VL_V0: return {vl_low_field(b), vl_high_field(b), 0, 0};
    case VL_V1: return {0, 0, vl_low_field(b), vl_high_field(b)};
    case VL_VX: return {vl_high_field(b), vl_high_field(b), vl_low_field(b), vl_low_field(b)};
    default: return {0, 0, 0, 0};
    }
}

// The Verilog counterpart of vcd_port_text. It works from strength bytes instead of tables: the
// letter tells which side decides the value, the two numbers the strengths of its 0 and 1
// components.
std::string vcd_net_port_text(int direction, uint8_t value, uint8_t inside, uint8_t outside)
{
    static const char input_letters[4] = {'D', 'U', 'Z', 'N'};
    static const char output_letters[4] = {'L', 'H', 'T', 'X'};
    unsigned v = vl_value_of(value);
    uint8_t from = value;    // the byte whose strengths are written
    char state;
    if (direction == 1) {
        state = input_letters[v];
    } else if (direction == 2) {
        if (v == VL_VZ)
            return "T 0 0";
        // An output takes its letter and its strengths from the inside drivers; the net's value
        // only decides the "T 0 0" case above.
        from = inside;
        state = output_letters[vl_value_of(inside)];
    } else if (v == VL_VZ) {
        return "f 0 0";
    } else if (vl_value_of(inside) == VL_VZ) {
        // Only the outside drives, so the letters are those of an input; in the next branch only
        // the inside drives and they are those of an output.
        state = input_letters[v];
    } else if (vl_value_of(outside) == VL_VZ) {
        state = output_letters[v];
    } else {
        side_levels in = levels_of(inside), out = levels_of(outside);
        unsigned iv = vl_value_of(inside), ov = vl_value_of(outside);
        // Both sides drive. A side decides a 0 when its weakest 0 beats the other's strongest:
        // inside level 5 against outside level 6 gives 'D', and 6 against 6 gives '0', both sides
        // together. A value of 1 is judged in the same way. An x goes to a side only if that side
        // is stronger in both components; otherwise the letter names the pair of values in
        // conflict.
        if (v == VL_V0)
            state = in.min0 > out.max0 ? 'L' : out.min0 > in.max0 ? 'D' : '0';
        else if (v == VL_V1)
            state = in.min1 > out.max1 ? 'H' : out.min1 > in.max1 ? 'U' : '1';
        else if (in.max0 > out.max0 && in.max1 > out.max1)
            state = 'X';
        else if (out.max0 > in.max0 && out.max1 > in.max1)
            state = 'N';
        else if (iv == VL_V0)
            state = ov == VL_V1 ? 'B' : 'C';
        else if (iv == VL_V1)
            state = ov == VL_V0 ? 'A' : 'c';
        else if (iv == VL_VX && ov == VL_V0)
            state = 'a';
        else if (iv == VL_VX && ov == VL_V1)
            state = 'b';
        else
            state = '?';
    }
    // The strengths of the 0 and the 1 component of that byte.
    unsigned s0 = 0, s1 = 0;
    // A strong 0 at level 6 gives "6 0". An x byte gives both numbers, taken from its two fields
    // in the order levels_of uses.
    switch (vl_value_of(from)) {
    case VL_V0: s0 = vl_high_field(from); break;
    case VL_V1: s1 = vl_high_field(from); break;
    case VL_VX: s0 = vl_high_field(from); s1 = vl_low_field(from); break;
    default: break;
    }
    char text[16];
    snprintf(text, sizeof text, "%c %u %u", state, s0, s1);
    return text;
}

// The net type of a bit (the declaration its slot belongs to).
static unsigned bit_net_type(const vl_net_rec *net)
{
    const vl_net_slot *slot = (const vl_net_slot *)net->owner;
    // A bit that cannot be traced to a declaration is resolved as a plain wire.
    return slot && slot->object && slot->object->decl ? vl_decl_full_type(slot->object->decl) : (unsigned)VL_NET_WIRE;
}

// Whether a scope or one below it lists the process (a primitive's process
// names its gate as region; the lists of its module hold it).
static int scope_lists_process(const hier_rec *scope, const process_rec *p)
{
    // Searches the scope's own list first and then each child scope, depth first. The cost grows
    // with the instance's size, and it is paid for such drivers whenever a port record is made.
    for (const region_process_node *n = (const region_process_node *)scope->processes; n; n = n->next)
        if (n->process == p)
            return 1;
    for (hier_rec *c = hier_next_child(const_cast<hier_rec *>(scope), nullptr); c;
         c = hier_next_child(const_cast<hier_rec *>(scope), c))
        if (hier_is_scope(c) && scope_lists_process(c, p))
            return 1;
    return 0;
}

static int verilog_driver_inside(const process_rec *p, const hier_rec *instance)
{
    if (!p || !instance)
        return 0;
    // For a process in this state the region is not a scope to compare, so the process lists of
    // the instance are searched. Other processes are placed by their region.
    if (p->state == 1)
        return scope_lists_process(instance, p);
    return p->region && hier_scope_contains((const hier_rec *)p->region, instance);
}

// Each side of a Verilog port resolved on its own by the net's type: the
// drivers whose processes (gates' and continuous assignments' included)
// lie inside the instance, and all the others with the VHDL sources.
static void net_port_sides(const vcd_item *it, uint8_t *inside, uint8_t *outside)
{
    vl_net_rec *net = it->net;
    // All-zero levels mean nothing drives. Each driver is folded into one side only, so each
    // result shows what that side would give by itself.
    vl_levels in = {0, 0, 0, 0}, out = {0, 0, 0, 0};
    for (vl_driver_rec *d = net->drivers; d; d = d->next) {
        int inner = verilog_driver_inside((const process_rec *)vl_driver_source(d)->owner, it->instance);
        vl_fold_byte(inner ? &in : &out, d->current);
    }
    // VHDL signals driving the net count as outside whatever their position. They are turned into
    // strength bytes so that they fold like the net's own drivers.
    if (net->ext) {
        for (vl_vhdl_link *l = net->ext->vhdl_drivers; l; l = l->next)
            vl_fold_byte(&out, vl_vhdl_to_strength(l->kind, vl_net_hooks.vhdl_signal_value(l->signal)));
    }
    unsigned type = bit_net_type(net);
    *inside = vl_resolve_levels(type, in);
    *outside = vl_resolve_levels(type, out);
}

// Writes a Verilog port's record when its text changed (or always).
static void net_port_record(vcd_item *it, int always)
{
    uint8_t inside, outside;
    net_port_sides(it, &inside, &outside);
    // The whole value byte is passed, strength included, so a change of strength alone can produce
    // a new record for a port.
    std::string text = vcd_net_port_text(it->direction, it->net->value, inside, outside);
    put_port_record(it->entries[0], text.c_str(), always);
}

// ------------------------------------------------------------ open, close

static void close_hook(void *, void *) { vcd_close(1); }
static void restart_hook(void *, void *) { vcd_close(0); }

// Brings the state back to "no file". close_writer calls it last, after using the item list, and
// the static initialiser below calls it once at start-up.
static void reset_state(void)
{
    // The items stay in the pool (triggers of a checkpoint may name them);
    // a new generation leaves them unread.
    vcd_state.generation++;
    // The dumpports setting carries over to the next file, unlike the mode, direction, map, limit
    // and file name, which go back to their defaults here.
    int dumpports = vcd_state.dumpports;
    vcd_state.file_name = "dump.vcd";
    vcd_state.out = nullptr;
    vcd_state.header_written = 0;
    vcd_state.dumping = 0;
    vcd_state.mode = VCD_MODE_PLAIN;
    vcd_state.direction = 0;
    vcd_state.dumpports = dumpports;
    memcpy(vcd_state.map, VCD_DEFAULT_MAP, 10);
    vcd_state.items = nullptr;
    // The tail must point at the head pointer whenever the list is empty: items are appended
    // through *items_tail, so the first one sets items itself.
    vcd_state.items_tail = &vcd_state.items;
    vcd_state.next_code = 0;
    vcd_state.scope_depth = 0;
    vcd_state.marker_valid = 0;
    vcd_state.last_marker = 0;
    vcd_state.limit_on = 0;
    vcd_state.limit = 0;
    vcd_state.added = 0;
    vcd_state.write_failed = 0;
}

namespace {
// Runs during static initialisation. It stands below vcd_state in the same source file, so
// vcd_state and its string are constructed before reset_state writes to them.
struct vcd_state_init {
    vcd_state_init() { reset_state(); }
} vcd_state_init_once;
}  // namespace

int vcd_open(std::string &message)
{
    // A file already open is a success, so each add function can call this first, and the first of
    // them creates the file.
    if (vcd_state.out)
        return 0;
    if (vcd_state.write_failed)
        vcd_close(1);
    FILE *f = fopen64(vcd_state.file_name.c_str(), "w");
    if (!f) {
        message = "failed to open VCD dumpfile \"" + vcd_state.file_name + "\" for writing";
        return 1;
    }
    vcd_writer_bind();
    vcd_state.out = f;
    vcd_state.write_failed = 0;
    // Any option beyond the plain form makes the file an extended one, with the command that
    // created it at the top and a longer version text.
    int extended = vcd_state.mode != VCD_MODE_PLAIN || vcd_state.direction || vcd_state.dumpports;
    if (extended) {
        put("$comment\n\tFile created using the following command:\n\t\tvcd file ");
        put(vcd_state.file_name);
        if (vcd_state.mode == VCD_MODE_LETTERS)
            put(" -nomap");
        else if (vcd_state.mode == VCD_MODE_MAP) {
            put(" -map \"");
            static const char letters[] = "ux01zwlh-";
            // Prints each std_logic letter followed by the character it maps to, which records in
            // the file how its values are to be read.
            for (int i = 0; i < 9; i++) {
                char piece[8];
                snprintf(piece, sizeof piece, " %c %c", letters[i], vcd_state.map[i]);
                put(piece);
            }
            put("\"");
        }
        if (vcd_state.direction)
            put(" -direction");
        if (vcd_state.dumpports)
            put(" -dumpports");
        put("\n$end\n");
    }
    time_t clock = time(nullptr);
    char date[32];
    struct tm local;
    localtime_r(&clock, &local);
    strftime(date, sizeof date, "%a %b %e %H:%M:%S %Y", &local);
    put("$date\n\t");
    put(date);
    put("\n$end\n$version\n\t");
    if (vcd_state.dumpports)
        put("dumpports ");
    if (extended)
        put("extended VCD ");
    put("Sorvan Version 5.4e\n$end\n$timescale\n\t");
    put(vcd_timescale_name(time_resolution));
    put("\n$end\n");
    // Registered for the life of this file; close_writer disables the same three, so the lists in
    // both places must agree.
    cb_list_add(&quit_hooks, close_hook, nullptr);
    cb_list_add(&restart_hooks, restart_hook, nullptr);
    cb_list_add(&restore_start_hooks, restart_hook, nullptr);
    // A failed write above has set out to null and already reported itself, so 1 is returned
    // without a message text.
    return vcd_state.out ? 0 : 1;
}

// Ends the replay along with the dump, which is why the size limit calls close_writer instead.
void vcd_close(int quiet)
{
    close_writer(quiet);
    vcd_read_close();
}

static void close_writer(int quiet)
{
    // Finishing a pending header runs the size check, which can call back in here. The guard makes
    // that inner call do nothing, and the outer one completes the close.
    static int closing;
    if (closing)
        return;
    closing = 1;
    if (vcd_state.out) {
        // A file closed before its header ended still gets a whole header.
        if (!vcd_state.header_written && vcd_state.added)
            vcd_end_definitions();
    }
    // After a failed write the stream is gone but the hooks are still registered, so this branch
    // is needed then too.
    if (vcd_state.out || vcd_state.write_failed) {
        if (!quiet && vcd_state.out)
            transcript_printf("Closing VCD file \"%s\"\n", vcd_state.file_name.c_str());
        FILE *f = vcd_state.out;
        vcd_state.out = nullptr;
        // Buffered text may reach the disk only now, so fclose can be the first to see a full
        // disk. A failure reported earlier is not reported again.
        if (f && fclose(f) != 0 && !vcd_state.write_failed)
            transcript_printf("** Error: write to VCD file \"%s\" failed (%s); VCD dumping ends\n",
                              vcd_state.file_name.c_str(), strerror(errno));
        cb_list_disable(&quit_hooks, close_hook, nullptr);
        cb_list_disable(&restart_hooks, restart_hook, nullptr);
        cb_list_disable(&restore_start_hooks, restart_hook, nullptr);
    }
    // The triggers go with the items: their data no longer names them.
    for (vcd_item *it = vcd_state.items; it; it = it->next) {
        if (it->kind == VCD_KIND_ACC || it->kind == VCD_KIND_WHOLE_PORT)
            continue;   // its link stays; the generation makes its reports no-ops
        if (it->kind == VCD_KIND_NET || it->kind == VCD_KIND_NET_PORT) {
            // The trigger is detached only if it still points at this item; one that has since
            // been given another item is left alone.
            trigger_rec *t = find_trigger(it->net->fanout, ACT_qvktVcdNet);
            if (t && t->data == it)
                t->data = nullptr;
            continue;
        }
        signal_rec *s = it->signal;
        int action = it->kind == VCD_KIND_BIT ? ACT_qvktVcdBit : ACT_qvktVcdStdLogic;
        // The chain and action must be those add_element used: the activity chain for a port, the
        // event chain for the others. A search of the wrong chain would leave the trigger pointing
        // at this item.
        trigger_rec *t = find_trigger(it->kind == VCD_KIND_PORT ? s->activity_chain : s->event_chain, action);
        if (t && t->data == it)
            t->data = nullptr;
    }
    // Comes after the walk because it empties the item list, and before the guard is released.
    reset_state();
    closing = 0;
}

int vcd_set_file(const char *name, std::string &message)
{
    if (vcd_state.out) {
        message = "VCD file is already created";
        return 1;
    }
    vcd_state.file_name = name;
    return vcd_open(message);
}

// ------------------------------------------------------------ the header

static const char *scope_kind(const hier_rec *node)
{
    switch (hier_node_kind(node)) {
    case accArchitecture:
    case accModule:
    case accModuleInstance:
    case accTopModule:
        return "module";
    case accTask:
        return "task";
    case accFunction:
        return "function";
    case accBlock:
    case accGenerate:
    case accPackage:
    case accNamedBeginStat:
        return "begin";
    case accNamedForkStat:
        return "fork";
    default:
        return "unknown";
    }
}

// Drops the leading backslash of an escaped name; a node without a name gives an empty string.
static const char *simple_name(const hier_rec *node)
{
    const char *name = node && node->desc && node->desc->name ? node->desc->name : "";
    return *name == '\\' ? name + 1 : name;
}

// Moves the header from the scope now open to the wanted one with as few lines as possible. With
// top/u1/a open and top/u2 wanted, the chain holds u2 and top, one level is common, two $upscope
// lines close a and u1, and one $scope line opens u2.
static void enter_scope(hier_rec *scope)
{
    hier_rec *chain[256];
    int depth = 0;
    for (hier_rec *n = scope; n && hier_node_kind(n) != accRoot && depth < 256; n = n->parent)
        chain[depth++] = n;
    // chain[depth-1] is the outermost.
    int common = 0;
    // The open scopes run from the outermost inwards while chain runs from the innermost outwards,
    // hence the reversed index. Scopes are compared by record, so equal names under different
    // parents do not match.
    while (common < vcd_state.scope_depth && common < depth &&
           vcd_state.scopes[common] == chain[depth - 1 - common])
        common++;
    while (vcd_state.scope_depth > common) {
        put("$upscope $end\n");
        vcd_state.scope_depth--;
    }
    for (int i = common; i < depth; i++) {
        hier_rec *n = chain[depth - 1 - i];
        put("$scope ");
        put(scope_kind(n));
        put(" ");
        put(simple_name(n));
        put(" $end\n");
        vcd_state.scopes[vcd_state.scope_depth++] = n;
    }
}

// Finds a signal's existing item, so that one signal reached through several names keeps one item,
// one trigger and one code per element.
static vcd_item *item_of(signal_rec *signal)
{
    for (vcd_item *it = vcd_state.items; it; it = it->next)
        if (it->signal == signal)
            return it;
    return nullptr;
}

// Body of the "<xvcd>" process. If an earlier dump operation has already ended the header, the
// call returns at once.
static void header_process(void *) { vcd_end_definitions(); }

// The variable type for a VHDL signal. The dumpports form takes precedence over -direction, and
// without either one a signal is a wire.
static const char *var_kind(const hier_rec *node)
{
    if (vcd_state.dumpports)
        return "port";
    if (!vcd_state.direction)
        return "wire";
    if (port_mode_selected(node, MODE_IN))
        return "in";
    if (port_mode_selected(node, MODE_OUT))
        return "out";
    if (port_mode_selected(node, MODE_INOUT))
        return "inout";
    return "wire";
}

// What the add functions hand through the walkers to their callbacks. Direction is 1 for in, 2 for
// out and 3 for inout; instance is the scope against which drivers are judged inside or outside.
// Both stay empty for elements that are not dumped as ports.
struct add_walk {
    int kind;
    int direction;
    hier_rec *instance;
};

// Called once per element. It makes the signal's item and trigger on the first visit, the
// element's entry and code if there is none yet, and a $var line each time. A second name for the
// same element thus gets its own line with the same code.
static void add_element(hier_rec *object, signal_rec *signal, int flag, int32_t index, int32_t byte, void *user)
{
    add_walk *w = (add_walk *)user;
    vcd_item *item = item_of(signal);
    if (!item) {
        item = (vcd_item *)core_nofree_alloc(sizeof(vcd_item));
        *item = vcd_item{signal, w->kind, signal->type->kind == TD_ARRAY ? signal->type->size : 1, nullptr,
                         nullptr, vcd_state.generation, w->direction, w->instance, nullptr, nullptr, 0, nullptr, 0, 0};
        // One slot per byte of the signal's value, cleared so that elements not added stay null.
        // The functions that walk these entries skip null slots.
        item->entries = (vcd_entry **)core_nofree_alloc(sizeof(vcd_entry *) * (size_t)item->count);
        memset(item->entries, 0, sizeof(vcd_entry *) * (size_t)item->count);
        *vcd_state.items_tail = item;
        vcd_state.items_tail = &item->next;
        // A port follows every transaction: its drivers may change while
        // its value holds.
        trigger_rec *t = get_trigger_of_kind(w->kind == VCD_KIND_PORT ? &signal->activity_chain : &signal->event_chain,
                                             w->kind == VCD_KIND_BIT ? ACT_qvktVcdBit : ACT_qvktVcdStdLogic,
                                             PROCESS_TRIGGER_SIZE);
        // The event handlers get the item from here; close_writer sets it back to null.
        t->data = item;
        // Has to follow the trigger's creation, because the choice depends on what now hangs on
        // the signal.
        if (w->kind == VCD_KIND_PORT)
            choose_signal_update_action(signal);
    }
    vcd_entry *&e = item->entries[byte];
    if (!e) {
        e = (vcd_entry *)core_nofree_alloc(sizeof(vcd_entry));
        // Port codes are "<" and a decimal number, as extended VCD writes them. Both forms draw on
        // the same counter, so a number is not used twice in a file.
        if (w->kind == VCD_KIND_PORT)
            snprintf(e->code, sizeof e->code, "<%u", (unsigned)vcd_state.next_code++);
        else
            snprintf(e->code, sizeof e->code, "%s", vcd_code(vcd_state.next_code++).c_str());
        e->last = ((const uint8_t *)signal->value)[byte];
        // Empty text differs from every record, so the first comparison cannot find the port
        // unchanged.
        e->port_text[0] = 0;
    }
    put("$var ");
    put(var_kind(object));
    put(" 1 ");
    put(e->code);
    put(" ");
    put(simple_name(object));
    put(" ");
    if (flag) {
        char text[24];
        snprintf(text, sizeof text, "[%d] ", (int)index);
        put(text);
    }
    put("$end\n");
}

// An inout port's connections, above and below: no conversion function
// and std_logic signals only (reported to the transcript).
static int connection_ok(const hier_rec *port, const signal_rec *other, const void *conversion)
{
    if (conversion) {
        transcript_printf("ERROR: type conversion in connection to '%s' is not allowed\n", simple_name(port));
        return 0;
    }
    // An array is judged by its element type. With no connected signal there is nothing to object
    // to, and the connection passes.
    const type_desc *t = other ? other->type : nullptr;
    const type_desc *et = t && t->kind == TD_ARRAY ? (const type_desc *)t->element : t;
    if (other && !type_is_std_logic(et)) {
        const hier_rec *n = (const hier_rec *)other->hier_node;
        transcript_printf("ERROR: connected signal '%s' must be type std_logic\n", n ? simple_name(n) : "");
        return 0;
    }
    return 1;
}

int vcd_inout_connections_ok(const hier_rec *port, const signal_rec *signal)
{
    for (const signal_connection *c = (const signal_connection *)signal->port_sources; c; c = c->next) {
        if (c->kind != CONNECTION_VHDL_PORT) {
            // A Verilog net below the port (the port of an entity under a
            // Verilog module, or one driving a Verilog instance): no
            // std_logic signal, so no inside and outside drivers to read.
            char name[256];
            transcript_printf("ERROR: connected signal '%s' must be type std_logic\n",
                              vl_net_bit_name(((const vl_connection_rec *)c)->net, name, (int)sizeof name));
            return 0;
        }
        if (!connection_ok(port, c->other, c->conversion))
            return 0;
    }
    // The link between the port and its actual is kept in the actual's source list, so the entry
    // naming this port is looked up there for its conversion. Links of other ports to the same
    // actual are not judged.
    if (signal->upward)
        for (const signal_connection *c = (const signal_connection *)signal->upward->port_sources; c; c = c->next)
            if (c->other == signal && !connection_ok(port, signal->upward, c->conversion))
                return 0;
    return 1;
}

// Adds one VHDL signal to the header. Signals of other types, and in dumpports mode those that are
// no suitable port, return 0 without a $var line: being skipped is no error.
int vcd_add(hier_rec *node, signal_rec *signal, std::string &message)
{
    // Variables can only be declared before $enddefinitions, so adding ends with the header.
    if (vcd_state.header_written) {
        message = "VCD ADD call is too late, the VCD header is already created";
        return 1;
    }
    if (vcd_open(message))
        return 1;
    // The first add starts a process with a wake-up at zero delay. Adds made before it runs all
    // land in the same header, which the process then closes.
    if (!vcd_state.added) {
        vcd_state.added = 1;
        process_rec *p = create_foreign_process("<xvcd>", header_process, nullptr, 0);
        if (p)
            schedule_wakeup(p, 0, 0);
    }
    if (!signal || !signal->type)
        return 0;
    const type_desc *t = signal->type;
    const type_desc *et = t->kind == TD_ARRAY ? (const type_desc *)t->element : t;
    // The predicate is chosen together with the kind. A type that is not bit must then pass the
    // std_logic test, or the signal is skipped.
    add_walk w = {type_is_bit(et) ? VCD_KIND_BIT : VCD_KIND_STD_LOGIC, 0, nullptr};
    int (*predicate)(const type_desc *) = w.kind == VCD_KIND_BIT ? type_is_bit : type_is_std_logic;
    if (!predicate(et))
        return 0;
    if (vcd_state.dumpports) {
        // Only std_logic ports; an inout one only when its connections
        // carry std_logic without conversions.
        // A port collapsed into its actual shares the actual's record,
        // which has no port mode: the port's node tells it.
        int mode = signal->port_mode ? signal->port_mode : hier_port_mode(node);
        if (w.kind != VCD_KIND_STD_LOGIC || !mode)
            return 0;
        w.kind = VCD_KIND_PORT;
        // Modes other than 1 and 3 are treated as outputs.
        w.direction = mode == 1 ? 1 : mode == 3 ? 3 : 2;
        w.instance = node->parent;
        if (w.direction == 3 && !vcd_inout_connections_ok(node, signal))
            return 0;
    }
    // Entered only after every reason to skip the signal has been tested, so a skipped signal
    // opens no scope.
    enter_scope(node->parent);
    for_each_vhdl_signal_bit(node, signal, predicate, add_element, &w);
    return 0;
}

static const char *net_kind(const hier_rec *node)
{
    static const char *const kinds[11] = {"wire", "wand", "wor",  "tri",     "triand", "trior",
                                          "tri0", "tri1", "trireg", "supply0", "supply1"};
    // Full types 260 to 270 follow the order of the table: 260 is "wire" and 266 is "tri0".
    // Anything else is "unknown".
    int full = hier_full_type(node);
    return full >= 260 && full <= 270 ? kinds[full - 260] : "unknown";
}

static vcd_item *net_item_of(vl_net_rec *bit)
{
    // Only plain net items match. A port's item depends on its instance and direction as well as
    // its net, so it is not found here.
    for (vcd_item *it = vcd_state.items; it; it = it->next)
        if (it->kind == VCD_KIND_NET && it->net == bit)
            return it;
    return nullptr;
}

// The net counterpart of add_element, called per bit. A net bit has one value, so its item holds
// exactly one entry.
static void add_net_bit(hier_rec *node, vl_net_rec *bit, int flag, int32_t index, void *user)
{
    const add_walk *w = (const add_walk *)user;
    int port = w && w->kind == VCD_KIND_NET_PORT;
    vcd_item *item = net_item_of(bit);
    if (!item) {
        item = (vcd_item *)core_nofree_alloc(sizeof(vcd_item));
        *item = vcd_item{nullptr, port ? VCD_KIND_NET_PORT : VCD_KIND_NET, 1, nullptr, nullptr,
                         vcd_state.generation, port ? w->direction : 0, port ? w->instance : nullptr,
                         bit, nullptr, 0, nullptr, 0, 0};
        item->entries = (vcd_entry **)core_nofree_alloc(sizeof(vcd_entry *));
        vcd_entry *e = (vcd_entry *)core_nofree_alloc(sizeof(vcd_entry));
        if (port)
            snprintf(e->code, sizeof e->code, "<%u", (unsigned)vcd_state.next_code++);
        else
            snprintf(e->code, sizeof e->code, "%s", vcd_code(vcd_state.next_code++).c_str());
        e->last = bit->value & 3;
        e->port_text[0] = 0;
        item->entries[0] = e;
        *vcd_state.items_tail = item;
        vcd_state.items_tail = &item->next;
        vcd_net_trigger *t =
            (vcd_net_trigger *)get_trigger_of_kind(&bit->fanout, ACT_qvktVcdNet, sizeof(vcd_net_trigger));
        t->head.data = item;
        // Starts from the bit's present value without its strength, the same two bits that
        // vcd_net_event compares.
        t->last_dumped = bit->value & 3;
        if (port) {
            // Every resolution of the port must reach the dump (its
            // drivers may change while its value holds): the net leaves
            // its fast update forms and walks its chain on no change too.
            t->last_dumped = VCD_NET_EVERY_CHANGE;
            bit->flags &= (uint8_t)~VL_NET_NO_CHAIN;
            vl_net_select_update(bit);
        }
    }
    put("$var ");
    put(port ? "port" : net_kind(node));
    put(" 1 ");
    put(item->entries[0]->code);
    put(" ");
    put(simple_name(node));
    put(" ");
    if (flag) {
        char text[24];
        snprintf(text, sizeof text, "[%d] ", (int)index);
        put(text);
    }
    put("$end\n");
}

// ------------------------------------------------------------ whole ports

// Bit k (0 the least significant) of a packed value's (aval, bval) word
// pairs as a strong net byte: St0, St1, HiZ or StX.
static uint8_t packed_bit_byte(const uint32_t *words, uint32_t k)
{
    static const uint8_t bytes[4] = {VL_STRENGTH_ST0, VL_STRENGTH_ST1, VL_STRENGTH_HIZ, VL_STRENGTH_STX};
    // Each 32 bits take two words, aval then bval. Bit 37 is in pair 1, so it is read from
    // words[2] and words[3], shifted down by 5.
    uint32_t a = words[2 * (k / 32)] >> (k % 32), b = words[2 * (k / 32) + 1] >> (k % 32);
    return bytes[vl_pair_value(a, b)];
}

// One bit of a packed port: each side's drivers resolved on their own by
// the net's type, the value from the net's packed value.
static std::string whole_port_text(const vcd_item *it, uint32_t k)
{
    // A packed net has no strengths of its own, so each driver's bit is turned into a strong byte
    // before folding. The result then goes through the same rules as a net with bit records.
    vl_net_object *o = vl_net_node_object((const hier_rec *)it->object);
    vl_whole_net_rec *net = vl_net_whole(o);
    vl_levels in = {0, 0, 0, 0}, out = {0, 0, 0, 0};
    for (vl_whole_driver_rec *d = net->drivers; d; d = d->next) {
        int inner = verilog_driver_inside((const process_rec *)d->owner, it->instance);
        vl_fold_byte(inner ? &in : &out, packed_bit_byte(d->current, k));
    }
    unsigned type = o->decl ? vl_decl_full_type(o->decl) : (unsigned)VL_NET_WIRE;
    return vcd_net_port_text(it->direction, packed_bit_byte(net->value, k), vl_resolve_levels(type, in),
                             vl_resolve_levels(type, out));
}

// The records of the bits whose text changed (or of every bit).
static void whole_port_records(vcd_item *it, int always)
{
    for (int32_t i = 0; i < it->count && vcd_state.out; i++) {
        // Entry 0 belongs to the left index, the most significant bit. With 8 bits, entry 0 reads
        // bit 7 and entry 7 reads bit 0.
        if (!put_port_record(it->entries[i], whole_port_text(it, (uint32_t)(it->count - 1 - i)).c_str(), always))
            return;
    }
}

// A port net kept as one packed value: a port variable per bit from the
// left index, the whole net followed through its acc link.
static int add_whole_port(hier_rec *node, const add_walk *w, std::string &message)
{
    vl_net_object *o = vl_net_node_object(node);
    int32_t width = 0, msb = 0, lsb = 0;
    // A zero from describe means the object cannot be dumped; it is skipped, not reported as an
    // error.
    if (!o || !vl_net_whole(o) || !vcd_acc_hooks.describe(node, &width, &msb, &lsb) || width < 1)
        return 0;
    // A net already added as a whole port is not declared a second time.
    for (vcd_item *it = vcd_state.items; it; it = it->next)
        if (it->kind == VCD_KIND_WHOLE_PORT && it->object == node)
            return 0;
    vcd_item *item = (vcd_item *)core_nofree_alloc(sizeof(vcd_item));
    *item = vcd_item{nullptr, VCD_KIND_WHOLE_PORT, width, nullptr, nullptr, vcd_state.generation, w->direction,
                     w->instance, nullptr, node, width, nullptr, 0, 0};
    item->entries = (vcd_entry **)core_nofree_alloc(sizeof(vcd_entry *) * (size_t)width);
    for (int32_t i = 0; i < width; i++) {
        vcd_entry *e = (vcd_entry *)core_nofree_alloc(sizeof(vcd_entry));
        memset(e, 0, sizeof *e);
        snprintf(e->code, sizeof e->code, "<%u", (unsigned)vcd_state.next_code++);
        item->entries[i] = e;
    }
    // Linked before the item joins the list and before any header text, so a failed link leaves
    // neither an item nor a $var line behind.
    if (vcd_acc_hooks.link(node, item, message))
        return 1;
    *vcd_state.items_tail = item;
    vcd_state.items_tail = &item->next;
    enter_scope(node->parent);
    // Indices run from the declared left bound: [7:0] counts 7, 6, 5 and [0:3] counts 0, 1, 2.
    int32_t step = msb >= lsb ? -1 : 1;
    for (int32_t i = 0; i < width; i++) {
        char text[64];
        put("$var port 1 ");
        put(item->entries[i]->code);
        put(" ");
        put(simple_name(node));
        if (width > 1) {
            snprintf(text, sizeof text, " [%d]", (int)(msb + step * i));
            put(text);
        }
        put(" $end\n");
    }
    return 0;
}

// Returns 1 for input, 2 for output, 3 for inout and 0 for a net that is no port. The node's own
// mode is used first, and the instance's port list is searched by name only if it has none.
int vcd_verilog_port_mode(const hier_rec *node)
{
    if (!node || hier_node_kind(node) != accNet)
        return 0;
    if (int mode = hier_port_mode(node))
        return mode;
    // The net of a port declaration of its instance, by name.
    const vl_module_ports *m = vl_ports_of_scope(node->parent);
    const char *name = node->desc ? node->desc->name : nullptr;
    for (uint32_t i = 0; m && name && i < m->count; i++) {
        const vl_port_rec *p = m->ports[i];
        if (p && p->decl && p->decl->name && strcmp(p->decl->name, name) == 0)
            return p->decl->direction == VL_PORT_INPUT ? 1 : p->decl->direction == VL_PORT_OUTPUT ? 2 : 3;
    }
    return 0;
}

int vcd_add_net(hier_rec *node, std::string &message)
{
    if (vcd_state.header_written) {
        message = "VCD ADD call is too late, the VCD header is already created";
        return 1;
    }
    if (vcd_open(message))
        return 1;
    add_walk w = {VCD_KIND_NET, 0, nullptr};
    if (vcd_state.dumpports) {
        // Only ports: their state letters come from the drivers inside
        // and outside the instance that declares them.
        int mode = vcd_verilog_port_mode(node);
        if (!mode)
            return 0;
        w = {VCD_KIND_NET_PORT, mode == 1 ? 1 : mode == 2 ? 2 : 3, node->parent};
    }
    if (!vcd_state.added) {
        vcd_state.added = 1;
        process_rec *p = create_foreign_process("<xvcd>", header_process, nullptr, 0);
        if (p)
            schedule_wakeup(p, 0, 0);
    }
    vl_net_object *o = vl_net_node_object(node);
    if (!o)
        return 0;
    // A net kept as one packed value has no bit records to hang triggers on. It goes through the
    // acc link instead, as a whole port or as an ordinary vector variable.
    if ((o->decl && o->decl->whole) || !o->bits) {
        if (vcd_state.dumpports)
            return add_whole_port(node, &w, message);
        return vcd_add_acc(node, message);
    }
    enter_scope(node->parent);
    for_each_verilog_net_bit(node, add_net_bit, &w);
    return 0;
}

// ------------------------------------------------------------ acc links

static int describe_not_built(void *, int32_t *, int32_t *, int32_t *)
{
    routine_not_built("acc_fetch_size");
    return 0;
}
// Leaves usable contents in whichever buffer the caller passed: all x for bits, 0 for a real.
static void value_not_built(void *, char *bits, int32_t width, double *real)
{
    routine_not_built("acc_fetch_value");
    if (bits)
        memset(bits, 'x', (size_t)width);
    if (real)
        *real = 0;
}
static int link_not_built(void *, vcd_item *, std::string &message)
{
    message = "acc_vcl_add: routine not built";
    return 1;
}
static void *tfarg_not_built(int)
{
    routine_not_built("acc_handle_tfarg");
    return nullptr;
}
// The defaults report that the routine is not built, or return that as an error, so each entry can
// be called without a null test.
vcd_acc_hooks_t vcd_acc_hooks = {describe_not_built, value_not_built, link_not_built, tfarg_not_built};

static const char *acc_var_kind(int type, const hier_rec *node)
{
    switch (type) {
    case accIntegerVar: return "integer";
    case accRealVar: return "real";
    case accTimeVar: return "time";
    case accParameter: return "parameter";
    case accNamedEvent: return "event";
    case accNet: return net_kind(node);
    default: return "reg";
    }
}

// The value part of an acc item's record ("1", "b1x0", "r2.5") into text.
static void acc_value_text(const vcd_item *it, char *text, size_t size)
{
    // An event has no value; the constant 1 only marks that it happened.
    if (it->event) {
        snprintf(text, size, "1");
        return;
    }
    // Width 0 marks a real. Sixteen significant digits are written.
    if (it->width == 0) {
        double real = 0;
        vcd_acc_hooks.value(it->object, nullptr, 0, &real);
        snprintf(text, size, "r%.16g", real);
        return;
    }
    std::string bits((size_t)it->width, 'x');
    vcd_acc_hooks.value(it->object, bits.data(), it->width, nullptr);
    // A single bit is written bare, a vector with "b" and shortened: the bits 0010 give "b10".
    if (it->width == 1)
        snprintf(text, size, "%c", bits[0]);
    else
        snprintf(text, size, "b%s", vcd_vector_text(bits).c_str());
}

// Room for the "b", all the bits and the terminator. The minimum of 42 bytes also holds the
// longest real in this format.
static size_t acc_text_size(const vcd_item *it) { return (size_t)(it->width > 40 ? it->width : 40) + 2; }

static void acc_record(const vcd_item *it, const char *value)
{
    put(value);
    // A scalar's code follows its value directly, as in "1!"; vectors and reals need a space, as
    // in "b10 !".
    if (it->width != 1)
        put(" ");
    put(it->entries[0]->code);
    put("\n");
}

// Writes the item's value when it differs from the last one written (or
// always); 1 when a record was written.
static void acc_write(vcd_item *it, int always)
{
    size_t size = acc_text_size(it);
    std::string text(size, 0);
    acc_value_text(it, text.data(), size);
    // An event happens again with the same record.
    if (!always && !it->event && strcmp(text.c_str(), it->text) == 0)
        return;
    if (!always) {
        time_marker();
        if (!vcd_state.out)
            return;
    }
    // Stored after the marker, so a file closed by the size check leaves the remembered text
    // alone. The buffer was allocated with the same size formula.
    snprintf(it->text, size, "%s", text.c_str());
    acc_record(it, it->text);
}

void vcd_acc_event(vcd_item *it)
{
    // Reports are dropped for an item of an earlier file, and before the header ends, since
    // $dumpvars will write the value then. While dumping is off nothing is written either; $dumpon
    // writes every value afresh.
    if (!it || it->generation != vcd_state.generation || !vcd_state.out || !vcd_state.header_written ||
        !vcd_state.dumping)
        return;
    if (it->kind == VCD_KIND_WHOLE_PORT)
        whole_port_records(it, 0);
    else if (it->kind == VCD_KIND_ACC)
        acc_write(it, 0);
}

static vcd_item *acc_item_of(void *object)
{
    for (vcd_item *it = vcd_state.items; it; it = it->next)
        if (it->kind == VCD_KIND_ACC && it->object == object)
            return it;
    return nullptr;
}

int vcd_add_acc(hier_rec *node, std::string &message)
{
    if (vcd_state.header_written) {
        message = "VCD ADD call is too late, the VCD header is already created";
        return 1;
    }
    if (vcd_open(message))
        return 1;
    // Only ports belong in a dumpports file, and those are added through vcd_add and vcd_add_net.
    if (vcd_state.dumpports)
        return 0;
    int32_t width = 0, msb = 0, lsb = 0;
    int type = vcd_acc_hooks.describe(node, &width, &msb, &lsb);
    if (!type)
        return 0;
    if (!vcd_state.added) {
        vcd_state.added = 1;
        process_rec *p = create_foreign_process("<xvcd>", header_process, nullptr, 0);
        if (p)
            schedule_wakeup(p, 0, 0);
    }
    // An object already dumped is skipped.
    if (acc_item_of(node))
        return 0;
    vcd_item *item = nullptr;
    {
        item = (vcd_item *)core_nofree_alloc(sizeof(vcd_item));
        *item = vcd_item{nullptr, VCD_KIND_ACC, 1, nullptr, nullptr, vcd_state.generation, 0, nullptr, nullptr,
                         node, width, nullptr, 0, 0};
        // The size is computed from the item's width, so the item must be filled in before this.
        item->text = (char *)core_nofree_alloc(acc_text_size(item));
        item->text[0] = 0;
        item->entries = (vcd_entry **)core_nofree_alloc(sizeof(vcd_entry *));
        vcd_entry *e = (vcd_entry *)core_nofree_alloc(sizeof(vcd_entry));
        memset(e, 0, sizeof *e);
        snprintf(e->code, sizeof e->code, "%s", vcd_code(vcd_state.next_code++).c_str());
        item->entries[0] = e;
        // Lets vcd_dump_off pass over parameters, whose value does not become unknown.
        item->parameter = type == accParameter;
        item->event = type == accNamedEvent;
        // A parameter keeps its value: it has no link.
        if (type != accParameter && vcd_acc_hooks.link(node, item, message))
            return 1;
        *vcd_state.items_tail = item;
        vcd_state.items_tail = &item->next;
    }
    enter_scope(node->parent);
    char text[64];
    // A real reports width 0 but is declared with size 1.
    snprintf(text, sizeof text, " %d ", (int)(width ? width : 1));
    put("$var ");
    put(acc_var_kind(type, node));
    put(text);
    put(item->entries[0]->code);
    put(" ");
    put(simple_name(node));
    // Only vectors of reg or net kind show a range; for integers, times and parameters the size
    // says enough.
    if (width > 1 && type != accIntegerVar && type != accTimeVar && type != accParameter) {
        snprintf(text, sizeof text, " [%d:%d]", (int)msb, (int)lsb);
        put(text);
    }
    put(" $end\n");
    return 0;
}

// The values of every dumped element, bit signals first.
static void current_values(void)
{
    for (vcd_item *it = vcd_state.items; it; it = it->next)
        if (it->kind == VCD_KIND_PORT)
            for (int32_t i = 0; i < it->count; i++)
                if (it->entries[i])
                    port_record(it, i, it->entries[i], 1);
    for (vcd_item *it = vcd_state.items; it; it = it->next)
        if (it->kind == VCD_KIND_NET_PORT)
            net_port_record(it, 1);
        else if (it->kind == VCD_KIND_WHOLE_PORT)
            whole_port_records(it, 1);
    for (vcd_item *it = vcd_state.items; it; it = it->next)
        if (it->kind == VCD_KIND_NET) {
            it->entries[0]->last = it->net->value & 3;
            value_record(it->kind, it->net->value, it->entries[0]->code);
        }
    for (vcd_item *it = vcd_state.items; it; it = it->next)
        if (it->kind == VCD_KIND_ACC)
            acc_write(it, 1);
    // Two passes over the remaining kinds: bit signals in the first, std_logic signals in the
    // second. The other kinds were written above and are skipped in both.
    for (int pass = 0; pass < 2; pass++)
        for (vcd_item *it = vcd_state.items; it; it = it->next) {
            if (it->kind == VCD_KIND_PORT || it->kind == VCD_KIND_NET || it->kind == VCD_KIND_ACC ||
                it->kind == VCD_KIND_NET_PORT || it->kind == VCD_KIND_WHOLE_PORT ||
                (it->kind == VCD_KIND_BIT) != (pass == 0))
                continue;
            const uint8_t *value = (const uint8_t *)it->signal->value;
            for (int32_t i = 0; i < it->count; i++)
                if (it->entries[i]) {
                    it->entries[i]->last = value[i];
                    value_record(it->kind, value[i], it->entries[i]->code);
                }
        }
}

// Ends the header and starts the dump. It can be reached from the header process, from a dump
// operation that comes early, or from closing; the test of header_written lets the first one win.
void vcd_end_definitions(void)
{
    if (vcd_state.header_written || !vcd_state.out)
        return;
    while (vcd_state.scope_depth > 0) {
        put("$upscope $end\n");
        vcd_state.scope_depth--;
    }
    put("$enddefinitions $end\n");
    // Forces a marker before $dumpvars whatever was written last.
    vcd_state.marker_valid = 0;
    time_marker(0);
    put("$dumpvars\n");
    current_values();
    put("$end\n");
    // Set after the initial values, so the change handlers write nothing until the $dumpvars block
    // is complete.
    vcd_state.header_written = 1;
    vcd_state.dumping = 1;
    size_check();
}

// ------------------------------------------------------------ operations

int vcd_dump_off(std::string &)
{
    // Switching off before the header has ended completes it first, so the file still has its
    // initial values ahead of the $dumpoff block.
    if (!vcd_state.header_written && vcd_state.added)
        vcd_end_definitions();
    if (!vcd_state.out || !vcd_state.dumping)
        return 0;
    time_marker();
    put("$dumpoff\n");
    // Value 3 prints as x for a net. Bit signals have no unknown value, so they get no record in
    // this block.
    for (vcd_item *it = vcd_state.items; it; it = it->next)
        if (it->kind == VCD_KIND_NET)
            value_record(it->kind, 3, it->entries[0]->code);
    for (vcd_item *it = vcd_state.items; it; it = it->next)
        if (it->kind == VCD_KIND_ACC && it->width > 0 && !it->parameter) {
            // "bx" is enough for any width, since a reader extends a leading x to the left. The
            // text is remembered like any other written value.
            snprintf(it->text, acc_text_size(it), "%s", it->width == 1 ? "x" : "bx");
            acc_record(it, it->text);
        }
    for (vcd_item *it = vcd_state.items; it; it = it->next) {
        if (it->kind != VCD_KIND_STD_LOGIC)
            continue;
        // Position 1 is X and goes through the map, so the block uses the character this file
        // writes for X.
        for (int32_t i = 0; i < it->count; i++)
            if (it->entries[i])
                value_record(it->kind, 1, it->entries[i]->code);
    }
    put("$end\n");
    vcd_state.dumping = 0;
    size_check();
    return 0;
}

int vcd_dump_on(std::string &message)
{
    if (!vcd_state.header_written) {
        // The header is still to come and will start the dump itself, so there is nothing to do.
        if (vcd_state.added)
            return 0;
        message = "VCD dumping is not enabled";
        return 1;
    }
    if (!vcd_state.out || vcd_state.dumping)
        return 0;
    time_marker();
    put("$dumpon\n");
    current_values();
    put("$end\n");
    // Follows the block: current_values has by then brought the remembered values up to date after
    // the pause.
    vcd_state.dumping = 1;
    size_check();
    return 0;
}

int vcd_dump_all(std::string &message)
{
    if (!vcd_state.header_written && vcd_state.added)
        vcd_end_definitions();
    if (!vcd_state.header_written || !vcd_state.out) {
        message = "VCD dumping is not enabled";
        return 1;
    }
    time_marker();
    put("$dumpall\n");
    current_values();
    put("$end\n");
    size_check();
    return 0;
}

int vcd_comment(const char *text, std::string &message)
{
    if (!vcd_state.out) {
        message = "VCD dumping is not enabled";
        return 1;
    }
    put("$comment\n");
    put(text);
    put("\n$end\n");
    return 0;
}

void vcd_set_limit(int64_t size)
{
    vcd_state.limit_on = 1;
    vcd_state.limit = size;
    // Before the header ends the limit is only stored; the check at the end of vcd_end_definitions
    // then applies it.
    if (vcd_state.header_written)
        size_check();
}

void vcd_flush(void)
{
    // Buffered text may fail to reach the disk only here, and it is treated like a failed write:
    // reported once, and the dump ends.
    if (vcd_state.out && fflush(vcd_state.out) != 0)
        write_failed();
}

// ------------------------------------------------------------ value changes

static void item_event(void *data)
{
    vcd_item *it = (vcd_item *)data;
    if (!it || it->generation != vcd_state.generation || !vcd_state.out || !vcd_state.header_written ||
        !vcd_state.dumping)
        return;
    const uint8_t *value = (const uint8_t *)it->signal->value;
    if (it->kind == VCD_KIND_PORT) {
        for (int32_t i = 0; i < it->count && vcd_state.out; i++)
            if (it->entries[i])
                port_record(it, i, it->entries[i], 0);
        return;
    }
    // One trigger serves the whole signal, so each element is compared with its last written value
    // and only changed ones are recorded. If one bit of an 8-bit vector changes, one record is
    // written.
    for (int32_t i = 0; i < it->count && vcd_state.out; i++) {
        vcd_entry *e = it->entries[i];
        if (!e || e->last == value[i])
            continue;
        time_marker();
        // The marker's size check may have closed the file and reset the list, so the walk stops
        // before touching the entry.
        if (!vcd_state.out)
            return;
        e->last = value[i];
        value_record(it->kind, value[i], e->code);
    }
}

void vcd_std_logic_event(void *item) { item_event(item); }
void vcd_bit_event(void *item) { item_event(item); }

void vcd_net_event(void *data)
{
    vcd_item *it = (vcd_item *)data;
    if (!it || it->generation != vcd_state.generation || !vcd_state.out || !vcd_state.header_written ||
        !vcd_state.dumping)
        return;
    if (it->kind == VCD_KIND_NET_PORT) {
        net_port_record(it, 0);
        return;
    }
    if (it->kind != VCD_KIND_NET)
        return;
    vcd_entry *e = it->entries[0];
    // Strength is masked off: a plain net whose strength changes but whose value does not gets no
    // record. The port branch above looks at the whole byte.
    uint8_t v = it->net->value & 3;
    if (e->last == v)
        return;
    time_marker();
    if (!vcd_state.out)
        return;
    e->last = v;
    value_record(it->kind, v, e->code);
}

// A net that kept its value after its drivers changed: a port of the
// extended dump may have changed sides; other kinds go on to the hook bound
// before this one.
static void (*earlier_driver_activity)(trigger_rec *, vl_net_rec *);

static void driver_activity(trigger_rec *t, vl_net_rec *net)
{
    // The action's address tells the writer's own triggers from others on the same chain.
    if (t->action == action_address(ACT_qvktVcdNet)) {
        vcd_net_event(t->data);
        return;
    }
    earlier_driver_activity(t, net);
}

void vcd_writer_bind(void)
{
    // Bound once: the acc routines' hook, bound at start-up, comes after it.
    if (!earlier_driver_activity) {
        // The hook must already hold a function, since driver_activity calls it for every trigger
        // that is not its own. Binding a second time would save driver_activity as its own
        // predecessor, and it would call itself without end.
        earlier_driver_activity = vl_net_hooks.driver_activity;
        vl_net_hooks.driver_activity = driver_activity;
    }
    monitor_hooks.vcd_std_logic_event = vcd_std_logic_event;
    monitor_hooks.vcd_bit_event = vcd_bit_event;
    monitor_hooks.vcd_net_event = vcd_net_event;
}

// ------------------------------------------------------------ the dump tasks

static int give(int status, const std::string &text, char *message, int size)
{
    if (status)
        snprintf(message, (size_t)size, "%s", text.c_str());
    return status;
}

// Only stores the name; the file is created by the first open. A null name selects the default
// "dump.vcd".
int vcd_task_set_name(const char *name, char *message, int size)
{
    if (vcd_state.out)
        return give(1, "VCD file is already created", message, size);
    vcd_state.file_name = name ? name : "dump.vcd";
    return 0;
}

int vcd_task_open(char *message, int size)
{
    std::string text;
    return give(vcd_open(text), text, message, size);
}

int vcd_task_header_written(void) { return vcd_state.header_written; }

int vcd_task_dump_off(char *message, int size)
{
    std::string text;
    return give(vcd_dump_off(text), text, message, size);
}

int vcd_task_dump_on(char *message, int size)
{
    std::string text;
    return give(vcd_dump_on(text), text, message, size);
}

int vcd_task_dump_all(char *message, int size)
{
    std::string text;
    return give(vcd_dump_all(text), text, message, size);
}

void vcd_task_set_limit(int64_t size) { vcd_set_limit(size); }

// The same test vcd_add_net uses to find packed nets, so the scope walk can send them straight to
// vcd_add_acc.
static int vl_net_whole_kept(const hier_rec *node)
{
    const vl_net_object *o = vl_net_node_object(node);
    return o && ((o->decl && o->decl->whole) || !o->bits);
}

// The kinds that count as a level in $dumpvars; named blocks, tasks and functions do not.
static int is_module_scope(int kind)
{
    return kind == accArchitecture || kind == accModule || kind == accModuleInstance || kind == accTopModule;
}

static int is_verilog_variable(int kind)
{
    return kind == accNet || kind == accRegister || kind == accParameter || kind == accIntegerVar ||
           kind == accRealVar || kind == accTimeVar || kind == accNamedEvent;
}

// A scope with a level: its variables, then its sub-scopes (instances one
// level down, or none at level 1; other scopes keep the level).
static int dump_scope(hier_rec *scope, int level, std::string &message)
{
    // Entered even if it holds nothing to dump, so an empty scope still appears in the header.
    enter_scope(scope);
    for (hier_rec *c = hier_next_child(scope, nullptr); c; c = hier_next_child(scope, c)) {
        int kind = hier_node_kind(c);
        if (kind == accSignal) {
            if (vcd_add(c, (signal_rec *)hier_signal_of(c), message))
                return 1;
        } else if (kind == accNet && !vl_net_whole_kept(c)) {
            // A packed net fails the test above and falls to the next branch, where accNet also
            // counts as a variable.
            if (vcd_add_net(c, message))
                return 1;
        } else if (is_verilog_variable(kind)) {
            if (vcd_add_acc(c, message))
                return 1;
        }
    }
    // A second walk, so that a scope's own variables are all declared before any sub-scope is
    // opened and the header need not return to it.
    for (hier_rec *c = hier_next_child(scope, nullptr); c; c = hier_next_child(scope, c)) {
        int kind = hier_node_kind(c);
        if (is_module_scope(kind)) {
            // Level 0 means no limit and stays 0. At level 2 the instances directly below are
            // entered with level 1, and theirs are not entered at all.
            if (level != 1 && dump_scope(c, level ? level - 1 : 0, message))
                return 1;
        } else if (hier_is_scope(c) && dump_scope(c, level, message)) {
            return 1;
        }
    }
    return 0;
}

// Without a scope name every top-level module is dumped to full depth and the level is not used.
// With one, the named scope is searched from the root.
int vcd_task_add_scopes(int level, const char *scope_name, char *message, int size)
{
    std::string text;
    if (vcd_open(text))
        return give(1, text, message, size);
    if (!vcd_state.added) {
        // The header ends at the end of the time step (the task's
        // read-only synchronisation); no header process is needed.
        vcd_state.added = 1;
    }
    if (!scope_name) {
        for (hier_rec *top = hier_next_child(root_region, nullptr); top; top = hier_next_child(root_region, top))
            if (is_module_scope(hier_node_kind(top)) && dump_scope(top, 0, text))
                return give(1, text, message, size);
        return 0;
    }
    hier_rec *scope = hier_find(scope_name, root_region, 0);
    if (!scope)
        return give(1, std::string("$dumpvars: no scope \"") + scope_name + "\"", message, size);
    return give(dump_scope(scope, level, text), text, message, size);
}

int vcd_task_add_arguments(int level, int count, char *message, int size)
{
    std::string text;
    if (vcd_open(text))
        return give(1, text, message, size);
    vcd_state.added = 1;
    // Argument 1 is the level, so objects start at 2. On an error the objects before it stay
    // added.
    for (int i = 2; i <= count; i++) {
        hier_rec *node = (hier_rec *)vcd_acc_hooks.tfarg(i);
        if (!node)
            return give(1, "$dumpvars argument " + std::to_string(i) + " is invalid", message, size);
        int kind = hier_node_kind(node);
        int status = 0;
        // Nets are kept out of the scope test and go by how they are stored. Anything that is
        // neither a scope, a net nor a Verilog variable makes the argument invalid.
        if (is_module_scope(kind) || (kind != accNet && hier_is_scope(node)))
            status = dump_scope(node, level, text);
        else if (kind == accNet && !vl_net_whole_kept(node))
            status = vcd_add_net(node, text);
        else if (is_verilog_variable(kind))
            status = vcd_add_acc(node, text);
        else
            return give(1, "$dumpvars argument " + std::to_string(i) + " is invalid", message, size);
        if (status)
            return give(1, text, message, size);
    }
    return 0;
}

// The design browsing commands: the region listing of show, the tree and
// context queries, value and subelement queries, archive numbers, the
// design unit of a region, the variables of a process and the declaration
// of a signal; and the name helpers and browse entries they share.
#include "kernel/commands/browse.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/commands/kernel_interp.h"
#include "kernel/commands/kernel_hook_lists.h"
#include "kernel/commands/process_queries.h"
#include "kernel/commands/scan_objects.h"
#include "kernel/commands/type_list.h"
#include "kernel/commands/value_text.h"
#include "kernel/commands/wlf_format.h"
#include "kernel/core/process_rec.h"
#include "kernel/core/signal_rec.h"
#include "kernel/load/arith/type_desc_builtins.h"
#include "kernel/load/elab/elab_builtins.h"
#include "kernel/load/hier/acc_type_names.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/libmap/lib_mapping.h"
#include "kernel/load/srcmap/srcmap.h"
#include "shared/base/type_desc.h"
#include "shared/text/glob_match.h"
#include "shared/text/object_id.h"
#include "shared/text/radix.h"

// ------------------------------------------------------------ names

void dstring_append_name(const hier_rec *node, Tcl_DString *ds)
{
    // A null node appends nothing, so the string keeps whatever it already held.
    if (node)
        Tcl_DStringAppend(ds, hier_full_path(node, nullptr, 1), -1);
}

// Cuts the string to length zero before appending, so a null node leaves it empty rather than with
// its earlier text.
void dstring_set_name(const hier_rec *node, Tcl_DString *ds)
{
    Tcl_DStringSetLength(ds, 0);
    dstring_append_name(node, ds);
}

// Copies text whole when it fits with its terminator, else cuts it and ends it in dots. Apart from
// a null buffer or a size of 0 or less, where nothing is written, the result is terminated and
// stays within size bytes. The return value is the buffer itself, so it is null when the caller
// passed null.
char *name_copy_bounded(char *buffer, int size, const char *text)
{
    if (!buffer || size <= 0)
        return buffer;
    if (!text)
        text = "";
    int length = (int)strlen(text);
    // A text of exactly size - 1 characters still fits, as the copy takes one byte more for the
    // terminator.
    if (length <= size - 1) {
        memcpy(buffer, text, (size_t)length + 1);
        return buffer;
    }
    // The head that fits before the mark, then as much of the mark as fits.
    int head = size - 4 > 0 ? size - 4 : 0;
    // With size 8 and "abcdefghij" the head is 4, giving "abcd...", seven characters and the
    // terminator. With size 3 the head is 0 and the loop stops at n = 2, giving "..", and with
    // size 1 only the terminator is written.
    memcpy(buffer, text, (size_t)head);
    int n = head;
    for (int i = 0; i < 3 && n < size - 1; i++)
        buffer[n++] = '.';
    buffer[n] = 0;
    return buffer;
}

// The path goes through name_copy_bounded, so a long one is cut with dots. A null node gives an
// empty string, not a null pointer, as long as the buffer is usable.
const char *object_full_name(const hier_rec *node, char *buffer, int size)
{
    return name_copy_bounded(buffer, size, node ? hier_full_path(node, nullptr, 1) : "");
}

// The inner call takes one argument and so picks the other overload, which supplies the full text.
// This one only bounds it to the caller's buffer.
const char *process_full_name(const process_rec *process, char *buffer, int size)
{
    return name_copy_bounded(buffer, size, process_full_name(process));
}

// ------------------------------------------------------------ kinds

const kind_mask_row kind_mask_rows[] = {
    {accRoot, 0x1},          {accArchitecture, 0x2},      {accBlock, 0x4},          {accGenerate, 0x8},
    {accPackage, 0x10},      {accForeign, 0x20},          {accProcess, 0x40},       {accSignal, 0x100},
    {accVariable, 0x200},    {1130, 0x200},               {accConstant, 0x400},     {1120, 0x400},
    {accModule, 0x8000},     {210, 0x10000},              {accTask, 0x20000},       {accFunction, 0x40000},
    {accStatement, 0x80000}, {accNet, 0x200000},          {accParameter, 0x400000}, {accRegister, 0x800000},
    {accIntegerVar, 0x1000000}, {accTimeVar, 0x2000000},  {accRealVar, 0x4000000},  {accSpecparam, 0x8000000},
    {accMemory, 0x10000000}, {280, 0x20000000},
};
const int kind_mask_row_count = (int)(sizeof kind_mask_rows / sizeof kind_mask_rows[0]);

// Several kinds share a bit: accVariable and 1130 both give 0x200, so a mask cannot tell them
// apart. A kind without a row, accPort among them, gives 0. It then adds nothing to the child mask
// of object_entry and passes no filter of GetSortOrder_cmd.
uint32_t kind_mask_bit(int32_t kind)
{
    for (const kind_mask_row &r : kind_mask_rows)
        if (r.kind == kind)
            return r.bit;
    return 0;
}

// Decides which children the browsing commands show. listed_children applies it, while the child
// mask in object_entry does not, so a mask can hold bits of children that are left out of the
// listings.
int browse_child_listed(const hier_rec *child)
{
    // Timing checks and module paths are children only for the foreign
    // interfaces.
    if (hier_node_kind(child) == accTchk || hier_node_kind(child) == accPath)
        return 0;
    if (!hier_is_verilog_scope(child))
        return 1;
    // Among Verilog scopes, those whose name starts with '<' are hidden. A scope without a
    // descriptor or a name stays listed.
    const char *name = child->desc ? child->desc->name : nullptr;
    return !(name && name[0] == '<');
}

// Kind 280 is accepted beside the value nodes, so its entries carry the value fields as well.
// getObjInfo has a case of its own for it.
static int is_value_object(const hier_rec *node)
{
    return hier_is_value_node(node) || hier_node_kind(node) == 280;
}

// The kind name show prints: the type name without "acc".
static const char *show_kind_name(int32_t kind)
{
    // Skips three characters, so accSignal is shown as "Signal". A kind without a type name
    // becomes "Unknown".
    const char *name = acc_type_name_of(kind);
    return name ? name + 3 : "Unknown";
}

// ------------------------------------------------------------ ids and texts

static void append_id(Tcl_DString *ds, const void *ptr, char kind)
{
    char id[OBJECT_ID_SIZE];
    Tcl_DStringAppendElement(ds, PtrToId(ptr, kind, id));
}

static void append_long(Tcl_DString *ds, long v)
{
    char text[32];
    snprintf(text, sizeof text, "%ld", v);
    Tcl_DStringAppendElement(ds, text);
}

static void append_ulong(Tcl_DString *ds, unsigned long v)
{
    char text[32];
    snprintf(text, sizeof text, "%lu", v);
    Tcl_DStringAppendElement(ds, text);
}

// The buffer is twice the name's length plus 16 bytes: 22 for a name of three characters, and 16
// for a null name, so it is never empty. The element is appended before the buffer goes out of
// scope.
static void append_display_name(Tcl_DString *ds, const char *name)
{
    std::vector<char> buffer((name ? strlen(name) : 0) * 2 + 16);
    Tcl_DStringAppendElement(ds, display_name(name, buffer.data(), (int)buffer.size()));
}

// The synopsis is joined straight to the command name, so a caller that passes one starts it with
// a space. The cast null pointer ends the variable argument list, as Tcl_AppendResult requires.
static int usage(Tcl_Interp *interp, const char *command, const char *synopsis)
{
    Tcl_ResetResult(interp);
    Tcl_AppendResult(interp, "Wrong # of args. Usage: ", command, synopsis, (char *)nullptr);
    return TCL_ERROR;
}

// Replaces the result with the message and hands back TCL_ERROR, so that a command can return the
// call directly. Tcl copies the text, so a temporary string may be passed.
static int fail(Tcl_Interp *interp, const std::string &text)
{
    Tcl_SetObjResult(interp, Tcl_NewStringObj(text.c_str(), -1));
    return TCL_ERROR;
}

static hier_rec *context_id(const char *word) { return static_cast<hier_rec *>(IdToPtr(word, 'C')); }

// A context id, else (a word of letter P) a process id's scope.
static hier_rec *context_or_process(const char *word, process_rec **process_out)
{
    if (process_out)
        *process_out = nullptr;
    // The first letter alone decides. A word starting with P whose id does not resolve gives null
    // and is not tried as a context id. The process output is cleared first, so callers can test
    // it after any outcome.
    if (word && word[0] == 'P') {
        process_rec *p = static_cast<process_rec *>(IdToPtr(word, 'P'));
        if (process_out)
            *process_out = p;
        return p ? process_region(p) : nullptr;
    }
    return context_id(word);
}

// Passing a null interpreter keeps Tcl_GetInt from leaving an error message in the result. An
// unreadable word quietly becomes the fallback.
static int read_int(const char *word, int fallback)
{
    int v;
    return Tcl_GetInt(nullptr, word, &v) == TCL_OK ? v : fallback;
}

// ------------------------------------------------------------ entries

uint32_t getObjInfo(const hier_rec *node, value_ref *first, value_ref *second, uint32_t *count)
{
    *first = value_ref{nullptr, nullptr};
    *second = value_ref{nullptr, nullptr};
    *count = 0;
    // Fills two references to one object and returns its archive number. The second holds the type
    // and address that callers use for the value and for counting log items. The first differs
    // from it only for signals, where it can carry the image type. Kind 280 leaves both empty and
    // reports a count of 1.
    int32_t kind = hier_node_kind(node);
    switch (kind) {
    case accNet:
    case accRegister:
    case accMemory:
    case accParameter:
    case accSpecparam:
    case accIntegerVar:
    case accRealVar:
    case accTimeVar:
        *first = value_ref{QvTdOf(node), QvValOf(node)};
        *second = *first;
        *count = log_item_count(second->type);
        return scan_archive_hooks.object_archive(node);
    case 280:
        *count = 1;
        return scan_archive_hooks.object_archive(node);
    case accSignal: {
        signal_rec *s = obj_node_signal(node);
        if (!s)
            return 0xFFFFFFFFu;
        // One cell shared by all calls. It stands in for the element array of a signal that has
        // none, so that first.address points to a signal_rec pointer either way. The next such
        // signal overwrites it, so the address must be used before getObjInfo is called again.
        static signal_rec *whole_cell;
        if (s->elements) {
            *first = value_ref{s->image_type ? s->image_type : s->type, static_cast<void *>(s->elements)};
        } else {
            whole_cell = s;
            *first = value_ref{s->image_type ? s->image_type : s->type, static_cast<void *>(&whole_cell)};
        }
        *second = value_ref{s->type, s->value};
        *count = log_item_count(s->type);
        return scan_archive_hooks.signal_archive(s);
    }
    default:
        // A kind outside the cases is reported on stderr and gives 0xFFFFFFFF with a count of 0.
        // Callers filter with is_value_object first, so a kind newly accepted there needs a case
        // here as well.
        fprintf(stderr, "getObjInfo internal error: Bad item kind %d!\n", (int)kind);
        return 0xFFFFFFFFu;
    }
}

// Appends one sublist whose fields are read by position: name, kind, port mode, context id, mask
// of child kinds, a flag for a scope with a design unit, and a value flag. Only when that flag is
// 1 do more follow: first type id, type description, second type id, value id, item count and
// archive numbers. Adding or moving a field shifts the rest for every reader.
void object_entry(const hier_rec *node, Tcl_DString *ds)
{
    Tcl_DStringStartSublist(ds);
    append_display_name(ds, node->desc ? node->desc->name : nullptr);
    append_ulong(ds, (unsigned long)(uint32_t)hier_node_kind(node));
    append_long(ds, hier_port_mode(node));
    append_id(ds, node, 'C');
    uint32_t mask = 0;
    // Only scopes are walked for children, so the mask of any other object is 0. A scope holding a
    // signal and two processes gives 0x100 | 0x40, appended as the decimal 320.
    if (hier_is_scope(node))
        for (hier_rec *c = hier_next_child(node, nullptr); c; c = hier_next_child(node, c))
            mask |= kind_mask_bit(hier_node_kind(c));
    append_ulong(ds, mask);
    Tcl_DStringAppendElement(ds, hier_is_scope(node) && hier_du_of(node) ? "1" : "0");
    int value = is_value_object(node);
    Tcl_DStringAppendElement(ds, value ? "1" : "0");
    if (value) {
        value_ref first, second;
        uint32_t count;
        uint32_t archive = getObjInfo(node, &first, &second, &count);
        append_id(ds, first.type, 'T');
        Tcl_DStringStartSublist(ds);
        td_to_tcl_list(ds, second.type);
        Tcl_DStringEndSublist(ds);
        append_id(ds, second.type, 'T');
        append_id(ds, second.address, 'V');
        append_ulong(ds, count);
        Tcl_DStringStartSublist(ds);
        element_archive_numbers(ds, archive, second.type, node, second.address);
        Tcl_DStringEndSublist(ds);
    }
    Tcl_DStringEndSublist(ds);
}

// Keeps the order in which hier_next_child gives the children. A null or non-scope node yields an
// empty vector rather than an error. Show and the sort order ask for ports too,
// GetObjectsLower_cmd does not.
static std::vector<hier_rec *> listed_children(const hier_rec *scope, int ports_too)
{
    std::vector<hier_rec *> out;
    if (!scope || !hier_is_scope(scope))
        return out;
    for (hier_rec *c = hier_next_child(scope, nullptr); c; c = hier_next_child(scope, c))
        if (browse_child_listed(c) && (ports_too || hier_node_kind(c) != accPort))
            out.push_back(c);
    return out;
}

// ------------------------------------------------------------ show

static void show_listing(const hier_rec *region, int all, Tcl_DString *ds)
{
    // Appends three elements to whatever list is open: kind, name and a sublist of children. The
    // caller opens the surrounding sublist for nested regions, so the top region's elements stand
    // directly in the result.
    Tcl_DStringAppendElement(ds, show_kind_name(hier_node_kind(region)));
    append_display_name(ds, region->desc ? region->desc->name : nullptr);
    Tcl_DStringStartSublist(ds);
    std::vector<hier_rec *> children = listed_children(region, 1);
    for (hier_rec *c : children) {
        // Two passes over the same children put plain objects first and scopes last, with the
        // parent's row between them.
        if (hier_is_scope(c))
            continue;
        Tcl_DStringStartSublist(ds);
        Tcl_DStringAppendElement(ds, show_kind_name(hier_node_kind(c)));
        append_display_name(ds, c->desc ? c->desc->name : nullptr);
        Tcl_DStringEndSublist(ds);
    }
    // The parent appears under the name "..", and only in the short listing. The recursion passes
    // all as 1, so nested regions get no such row.
    if (!all && region->parent) {
        Tcl_DStringStartSublist(ds);
        Tcl_DStringAppendElement(ds, show_kind_name(hier_node_kind(region->parent)));
        Tcl_DStringAppendElement(ds, "..");
        Tcl_DStringEndSublist(ds);
    }
    for (hier_rec *c : children) {
        if (!hier_is_scope(c))
            continue;
        Tcl_DStringStartSublist(ds);
        if (all) {
            // Nests the whole listing of the child inside the sublist just opened, so the depth of
            // the result follows the depth of the design.
            show_listing(c, 1, ds);
        } else {
            Tcl_DStringAppendElement(ds, show_kind_name(hier_node_kind(c)));
            append_display_name(ds, c->desc ? c->desc->name : nullptr);
        }
        Tcl_DStringEndSublist(ds);
    }
    Tcl_DStringEndSublist(ds);
}

int tvr_show_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc > 3) {
        Tcl_ResetResult(interp);
        Tcl_AppendResult(interp, "Usage: ", argv[0], " [-all] [<path>]", (char *)nullptr);
        return TCL_ERROR;
    }
    if (!root_region)
        return fail(interp, "No Design!");
    int all = 0;
    const char *path = nullptr;
    for (int i = 1; i < argc; i++) {
        if (argv[i][0] == '-') {
            int option = tcl_get_option(interp, argv[i], "all", (char *)nullptr);
            // A negative value means the word was not accepted. The command returns at once,
            // leaving the result as tcl_get_option set it.
            if (option < 0)
                return TCL_ERROR;
            if (option == 1)
                all = 1;
            continue;
        }
        path = argv[i];
    }
    hier_rec *region = nullptr;
    if (path) {
        // The parser takes the address of the pointer and may move it, so it works on a local copy
        // and argv stays as it was.
        std::string text = path;
        const char *p = text.c_str();
        region = parse_region_path(&p, nullptr, 1, 1);
    }
    // Without a region from the words, the current environment is listed, or the root when no
    // environment is set. The root was checked above, so region is not null from here on.
    if (!region)
        region = current_environment ? current_environment : root_region;
    Tcl_ResetResult(interp);
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    show_listing(region, all, &ds);
    Tcl_DStringResult(interp, &ds);
    return TCL_OK;
}

// ------------------------------------------------------------ tree

int GetObjTop_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc != 1)
        return usage(interp, argv[0], "");
    if (!root_region)
        return fail(interp, "Context tree not set.");
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    object_entry(root_region, &ds);
    Tcl_DStringResult(interp, &ds);
    return TCL_OK;
}

int GetObjHigher_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc != 2)
        return usage(interp, argv[0], " <objID>");
    hier_rec *node = nullptr;
    // The two id letters lead to different steps: a process gives the region it belongs to, a
    // context gives its parent. A context without a parent ends in the same error as an id that
    // does not resolve.
    if (argv[1][0] == 'P') {
        process_rec *p = static_cast<process_rec *>(IdToPtr(argv[1], 'P'));
        node = p ? process_region(p) : nullptr;
    } else if (hier_rec *c = context_id(argv[1])) {
        node = hier_parent(c);
    }
    if (!node)
        return fail(interp, std::string("Could not find context ") + argv[1] + ".");
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    object_entry(node, &ds);
    Tcl_DStringResult(interp, &ds);
    return TCL_OK;
}

// Returns one page of children. The reply starts with the number of children from start to the
// end, then start, then the number listed, followed by that many entries. With 12 children, a
// start of 5 and a count of 3 the header is "7 5 3".
int GetObjectsLower_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    Tcl_ResetResult(interp);
    if (argc != 4)
        return usage(interp, argv[0], " <context ID> <start> <count>");
    hier_rec *node = context_id(argv[1]);
    if (!node)
        return fail(interp, std::string("Could not find context ") + argv[1] + ".");
    int start = read_int(argv[2], 0);
    if (start < 0)
        start = 0;
    int count = read_int(argv[3], 0);
    // A count that is zero, negative or unreadable means a page of 500.
    if (count <= 0)
        count = 500;
    std::vector<hier_rec *> children = listed_children(node, 0);
    // A start at or past the end is an error. This includes start 0 in a context without listed
    // children, so such a context never gives an empty page.
    if (start >= (int)children.size()) {
        char text[64];
        snprintf(text, sizeof text, "%d in context ", start);
        return fail(interp, std::string("Could not find child number ") + text + argv[1] + ".");
    }
    int n = (int)children.size() - start;
    int m = std::min(count, n);
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    append_long(&ds, n);
    append_long(&ds, start);
    append_long(&ds, m);
    for (int i = 0; i < m; i++)
        object_entry(children[(size_t)(start + i)], &ds);
    Tcl_DStringResult(interp, &ds);
    return TCL_OK;
}

// Returns the number of kept children followed by their positions in the wanted order. Positions
// count within the filtered children, not within all children of the parent. For kept names b, a,
// c, "ascending" gives "3 1 0 2" and "descending" gives "3 2 0 1".
int GetSortOrder_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc != 4)
        return usage(interp, argv[0], " <parentObjID> <sort order> <filter>");
    static const char *const orders[] = {"ascending", "descending", "declaration",
                                         "identifier", "full_ascend", "full_descend"};
    // Index 2, the declaration order, stays in force when the word matches no entry of the table.
    int order = 2;
    for (int i = 0; i < 6; i++)
        if (strcmp(argv[2], orders[i]) == 0)
            order = i;
    // The filter is a decimal sum of kind bits: 768, which is 0x100 + 0x200, keeps signals and
    // variables. Text that is not a number reads as 0 and keeps nothing.
    unsigned long filter = strtoul(argv[3], nullptr, 10);
    hier_rec *parent = context_id(argv[1]);
    std::vector<hier_rec *> kept;
    // An unresolved parent id is no error here, because listed_children turns null into an empty
    // list and the reply is "0". Ports are asked for but accPort has no mask bit, so the test
    // drops them.
    for (hier_rec *c : listed_children(parent, 1))
        if (kind_mask_bit(hier_node_kind(c)) & filter)
            kept.push_back(c);
    std::vector<int> positions(kept.size());
    for (size_t i = 0; i < kept.size(); i++)
        positions[i] = (int)i;
    // Takes a position, not a node, because the sorts rearrange positions and leave kept as it is.
    // Both sorts are stable, so children with equal names stay in declaration order.
    auto name = [&](int i) { return kept[(size_t)i]->desc->name ? kept[(size_t)i]->desc->name : ""; };
    if (order == 0)
        std::stable_sort(positions.begin(), positions.end(),
                         [&](int a, int b) { return natural_strcmp(name(a), name(b)) < 0; });
    else if (order == 1)
        std::stable_sort(positions.begin(), positions.end(),
                         [&](int a, int b) { return natural_strcmp(name(a), name(b)) > 0; });
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    append_long(&ds, (long)kept.size());
    for (int p : positions)
        append_long(&ds, p);
    Tcl_DStringResult(interp, &ds);
    return TCL_OK;
}

// ------------------------------------------------------------ values

// The radix of a radix word: "default" the setting, a radix its code, an
// invalid word the symbolic radix (or, with keep_invalid, the word's
// number as it is).
static int radix_of(const char *word, int keep_invalid)
{
    if (!word)
        return RADIX_SYMBOLIC;
    if (strcmp(word, "default") == 0)
        return default_radix;
    int r = radix_from_name(word);
    // A name that maps to the default code also resolves to the setting, so callers get the radix
    // actually in force.
    if (r == RADIX_DEFAULT)
        return default_radix;
    if (r >= 0)
        return r;
    // GetGroupValues_cmd asks for the number to be kept, GetObjValue_cmd does not. For the same
    // invalid word "7" the first passes 7 on to the formatter and the second the symbolic radix.
    return keep_invalid ? read_int(word, RADIX_SYMBOLIC) : RADIX_SYMBOLIC;
}

const char *browse_value_text(const void *value, const type_desc *type, int radix, int width)
{
    // Only nets need their bits gathered. Any other type is formatted straight from the value's
    // memory.
    if (type->kind != TD_NET)
        return format_value_text(value, type, radix, width);
    // A Verilog net's value is its bit table: two words per bit from the
    // right-hand bit, the first the bit's record, whose first byte is the
    // bit's value and strength.
    struct bit_slot {
        const uint8_t *net;
        const void *object;
    };
    const bit_slot *slots = static_cast<const bit_slot *>(value);
    // A net type with a width of 0 or less is treated as a single bit, so at least one slot is
    // read.
    int32_t bits = td_width(type) > 0 ? td_width(type) : 1;
    // A bit whose slot has no record keeps the byte 0x02 set here. The others take the first byte
    // of their record, in slot order.
    std::string bytes((size_t)bits, '\x02');
    for (int32_t i = 0; i < bits; i++)
        if (slots[i].net)
            bytes[(size_t)i] = (char)slots[i].net[0];
    return format_value_text(bytes.data(), type, radix, width);
}

int GetObjValue_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc < 3 || argc > 5)
        return usage(interp, argv[0], " <valp> <td> [<radix> [<width>] ]");
    void *value = IdToPtr(argv[1], 'V');
    type_desc *type = static_cast<type_desc *>(IdToPtr(argv[2], 'T'));
    if (!value || !type)
        return fail(interp, std::string("Bad Id: ") + argv[1] + " " + argv[2]);
    // A missing radix word arrives as null and gives the symbolic radix. A missing or unreadable
    // width becomes 0.
    int radix = radix_of(argc > 3 ? argv[3] : nullptr, 0);
    int width = argc > 4 ? read_int(argv[4], 0) : 0;
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    Tcl_DStringAppendElement(&ds, browse_value_text(value, type, radix, width));
    Tcl_DStringResult(interp, &ds);
    return TCL_OK;
}

// Each argument is itself a list of at least four words, and further words are ignored. The reply
// holds one sublist per argument in the same order. One bad group discards the values already
// collected and fails the whole command.
int GetGroupValues_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc < 2)
        return usage(interp, argv[0], " {<valpID> <tdID> <radix> <width>}+");
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    for (int i = 1; i < argc; i++) {
        int n = 0;
        const char **words = nullptr;
        if (Tcl_SplitList(nullptr, argv[i], &n, &words) != TCL_OK || n < 4) {
            // The word array is only there to free when the split worked but gave fewer than four
            // words. After a failed split the pointer is still null.
            if (words)
                Tcl_Free((char *)words);
            Tcl_DStringFree(&ds);
            return fail(interp, std::string("GetGroupValues argument error: ") + argv[i]);
        }
        void *value = IdToPtr(words[0], 'V');
        type_desc *type = static_cast<type_desc *>(IdToPtr(words[1], 'T'));
        if (!value || !type) {
            // The message is built before the free, because Tcl_SplitList puts the array and its
            // strings in one block and the words would be gone afterwards.
            std::string text = std::string("GetGroupValues Bad Id: ") + words[0] + " " + words[1];
            Tcl_Free((char *)words);
            Tcl_DStringFree(&ds);
            return fail(interp, text);
        }
        int radix = radix_of(words[2], 1);
        int width = read_int(words[3], 0);
        Tcl_DStringStartSublist(&ds);
        Tcl_DStringAppendElement(&ds, browse_value_text(value, type, radix, width));
        Tcl_DStringEndSublist(&ds);
        Tcl_Free((char *)words);
    }
    Tcl_DStringResult(interp, &ds);
    return TCL_OK;
}

// Sets up one static descriptor on the first call and returns its address on every later one.
// Callers share it and must neither change nor free it.
const type_desc *vl_scalar_net_td(void)
{
    static type_desc scalar;
    static int made = 0;
    if (!made) {
        vl_init_td(&scalar, TD_NET, 0, 0, 0);
        made = 1;
    }
    return &scalar;
}

// The first word of the reply names the layout. An array adds its element type id, a record a type
// id and value id per member, a net of several bits the slot size and the one-bit type id. Any
// other type gives an empty reply, meaning there is nothing to expand.
int GetSubelements_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc != 3)
        return usage(interp, argv[0], " <valpID> <tdID>");
    void *value = IdToPtr(argv[1], 'V');
    type_desc *type = static_cast<type_desc *>(IdToPtr(argv[2], 'T'));
    if (!value || !type)
        return fail(interp, std::string(argv[0]) + ": Bad Id: " + argv[1] + " " + argv[2]);
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    if (type->kind == TD_ARRAY) {
        Tcl_DStringAppendElement(&ds, "array");
        append_id(&ds, td_element(type), 'T');
        // The shell names each element by the array's value and the
        // element's offset: those ids are issued here.
        char id[OBJECT_ID_SIZE];
        // A missing element type or an element size of 0 or less stops the loop below, so no ids
        // are issued then.
        int32_t size = td_element(type) ? td_element(type)->size : 0;
        // Bounds may run either way: 7 down to 0 gives |0 - 7| + 1 = 8 elements. The 64-bit
        // arithmetic keeps bounds at the two ends of the 32-bit range from overflowing.
        int64_t count = std::llabs((int64_t)td_right(type) - td_left(type)) + 1;
        for (int64_t i = 0; size > 0 && i < count; i++)
            PtrToId(static_cast<char *>(value) + (size_t)i * (size_t)size, 'V', id);
    } else if (type->kind == TD_RECORD) {
        Tcl_DStringAppendElement(&ds, "record");
        for (int32_t i = 0; i < td_member_count(type); i++) {
            const td_member &m = td_members(type)[i];
            // Member offsets count from the start of the record's value, so both ids can be passed
            // back as a pair to expand a nested member.
            append_id(&ds, m.type, 'T');
            append_id(&ds, static_cast<char *>(value) + m.offset, 'V');
        }
    } else if (type->kind == TD_NET && td_width(type) > 1) {
        // The 8 reported is the byte step from one bit to the next, the same step the loop uses to
        // issue the ids. For bit 3 that is value + 24. The two must change together.
        Tcl_DStringAppendElement(&ds, "net");
        Tcl_DStringAppendElement(&ds, "8");
        append_id(&ds, vl_scalar_net_td(), 'T');
        char id[OBJECT_ID_SIZE];
        for (int32_t i = 0; i < td_width(type); i++)
            PtrToId(static_cast<char *>(value) + (size_t)i * 8, 'V', id);
    }
    Tcl_DStringResult(interp, &ds);
    return TCL_OK;
}

// ------------------------------------------------------------ archive numbers

int GetArchiveNumbers_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc != 5)
        return usage(interp, argv[0], " <archive_number> <tdID> <valtdID> <valvID>");
    long base = strtol(argv[1], nullptr, 10);
    type_desc *type = static_cast<type_desc *>(IdToPtr(argv[3], 'T'));
    void *value = IdToPtr(argv[4], 'V');
    // Text that is not a number reads as 0, so it is refused here together with zero and negative
    // numbers.
    if (base <= 0 || !type || !value)
        return fail(interp, std::string(argv[0]) + ": Bad descriptor.");
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    element_archive_numbers(&ds, (uint32_t)base, type, nullptr, value);
    Tcl_DStringResult(interp, &ds);
    return TCL_OK;
}

int GetObjArchiveNumbers_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc != 2)
        return usage(interp, argv[0], " <objID>");
    hier_rec *node = context_id(argv[1]);
    // getObjInfo knows only value kinds, so any other object is refused first, with the same
    // message as an unknown id.
    if (!node || !is_value_object(node))
        return fail(interp, std::string("Could not find context ") + argv[1] + ".");
    value_ref first, second;
    uint32_t count;
    uint32_t archive = getObjInfo(node, &first, &second, &count);
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    // The count and the sublist of numbers are built as in object_entry, so a reader can take them
    // in the same form from either reply.
    append_ulong(&ds, count);
    Tcl_DStringStartSublist(&ds);
    element_archive_numbers(&ds, archive, second.type, node, second.address);
    Tcl_DStringEndSublist(&ds);
    Tcl_DStringResult(interp, &ds);
    return TCL_OK;
}

int GetVariableArchiveNumbers_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    // The words are read only when all four are there. Otherwise the pointers stay null, and the
    // single test below covers a wrong count and a bad id with one message.
    process_rec *process = argc == 4 ? static_cast<process_rec *>(IdToPtr(argv[1], 'P')) : nullptr;
    void *value = argc == 4 ? IdToPtr(argv[2], 'V') : nullptr;
    type_desc *type = argc == 4 ? static_cast<type_desc *>(IdToPtr(argv[3], 'T')) : nullptr;
    if (!process || !value || !type)
        return fail(interp, std::string("Wrong # or invalid args. Usage: ") + argv[0] +
                                " <procID> <valpID> <valtdID>");
    uint32_t archive = scan_archive_hooks.variable_archive(process, type, value);
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    append_ulong(&ds, log_item_count(type));
    Tcl_DStringStartSublist(&ds);
    element_archive_numbers(&ds, archive, type, nullptr, value);
    Tcl_DStringEndSublist(&ds);
    Tcl_DStringResult(interp, &ds);
    return TCL_OK;
}

// ------------------------------------------------------------ contexts

int SetCurrentContext_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc < 2)
        return fail(interp, "No context specified!");
    process_rec *process = nullptr;
    hier_rec *context = context_or_process(argv[1], &process);
    if (!context)
        return fail(interp, "Bad context specified!");
    // The hooks run only on a real change, so setting the same context twice does not call them
    // again. This command does not assign current_environment itself but hands the new context to
    // the hook list.
    if (context != current_environment)
        cb_list_call_arg(&env_change_hooks, context);
    // Comes after the hooks, so the environment change has been announced before the process
    // becomes current. A plain context id leaves the current process alone.
    if (process)
        process_make_current(process);
    Tcl_ResetResult(interp);
    return TCL_OK;
}

int GetContextCurrent_cmd(ClientData, Tcl_Interp *interp, int, const char **)
{
    if (!current_environment)
        return fail(interp, "Could not find current context.");
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    dstring_append_context_chain(current_environment, &ds);
    Tcl_DStringResult(interp, &ds);
    return TCL_OK;
}

static int context_from_path(Tcl_Interp *interp, int argc, const char **argv, int region_only)
{
    // Without a path the reply is the address of the current environment as a plain decimal
    // number, 0 when there is none, and not a lettered id.
    if (argc < 2) {
        char text[32];
        snprintf(text, sizeof text, "%lu", (unsigned long)(uintptr_t)current_environment);
        Tcl_SetObjResult(interp, Tcl_NewStringObj(text, -1));
        return TCL_OK;
    }
    std::string path = argv[1];
    const char *p = path.c_str();
    process_rec *process = nullptr;
    hier_rec *region = root_region ? parse_region_path(&p, &process, region_only, 1) : nullptr;
    // Clears whatever the lookup may have left in the result, so that a failure shows only the
    // message below.
    Tcl_ResetResult(interp);
    if (!region)
        return fail(interp, std::string("Bad path (") + argv[1] + ") specified!");
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    // When the lookup also found a process, its id comes before the chain of contexts. Readers can
    // tell the two cases apart by the letter P of the first element.
    if (process)
        append_id(&ds, process, 'P');
    dstring_append_context_chain(region, &ds);
    Tcl_DStringResult(interp, &ds);
    return TCL_OK;
}

int GetContextPrefix_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    return context_from_path(interp, argc, argv, 0);
}

int GetContextFromPath_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    return context_from_path(interp, argc, argv, 1);
}

// Does not fail: a wrong number of words or an id that does not resolve gives an empty result with
// TCL_OK, so callers must test for an empty path.
int GetPathFromContext_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    Tcl_ResetResult(interp);
    if (argc != 2)
        return TCL_OK;
    if (hier_rec *node = context_id(argv[1])) {
        Tcl_DString ds;
        Tcl_DStringInit(&ds);
        dstring_append_name(node, &ds);
        Tcl_DStringResult(interp, &ds);
    }
    return TCL_OK;
}

// ------------------------------------------------------------ design unit

static void append_position(Tcl_DString *ds, int file, int line)
{
    append_long(ds, file);
    append_long(ds, line);
}

// The fields are library, primary name, secondary name, version, source files, line count, a flag
// that is 0 for Verilog and 1 otherwise, then file and line of the declaration and of the body.
int ContextDu_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc != 2)
        return usage(interp, argv[0], " <arch_num>");
    hier_rec *node = context_id(argv[1]);
    if (!node)
        return fail(interp, "Could not find context.");
    du_rec *unit = hier_is_scope(node) ? hier_du_of(node) : nullptr;
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    // A node without a design unit still gets a reply with every field: three empty names, version
    // 0, a file list with one empty name, and six zeros for the line count, the flag and the two
    // positions.
    if (!unit) {
        for (int i = 0; i < 3; i++)
            Tcl_DStringAppendElement(&ds, "");
        Tcl_DStringAppendElement(&ds, "0");
        Tcl_DStringStartSublist(&ds);
        Tcl_DStringAppendElement(&ds, "");
        Tcl_DStringEndSublist(&ds);
        for (int i = 0; i < 6; i++)
            Tcl_DStringAppendElement(&ds, "0");
        Tcl_DStringResult(interp, &ds);
        return TCL_OK;
    }
    // The logical name of the library the unit was loaded from.
    std::string library = unit->library ? unit->library : "";
    // The unit stores a library path, which is matched against both spellings of each opened
    // library. The first match supplies its name. Without a match, or when the match has no name,
    // the stored path is reported.
    for (const opened_lib_rec *l = libmap_opened(); l && unit->library; l = l->next)
        if ((l->path && strcmp(l->path, unit->library) == 0) ||
            (l->full_path && strcmp(l->full_path, unit->library) == 0)) {
            library = l->name ? l->name : library;
            break;
        }
    Tcl_DStringAppendElement(&ds, library.c_str());
    append_display_name(&ds, unit->primary_name);
    if (unit->secondary_name)
        append_display_name(&ds, unit->secondary_name);
    else
        Tcl_DStringAppendElement(&ds, "");
    append_long(&ds, (long)(signed char)unit->version[0]);
    if (du_source_file_name(unit, 0)) {
        Tcl_DStringStartSublist(&ds);
        // The list has no stored length, so the files are asked for by index until a null name
        // ends it.
        for (uint32_t i = 0;; i++) {
            const char *name = du_source_file_name(unit, i);
            if (!name)
                break;
            Tcl_DStringAppendElement(&ds, name);
        }
        Tcl_DStringEndSublist(&ds);
    }
    append_ulong(&ds, unit->line_count);
    Tcl_DStringAppendElement(&ds, hier_is_verilog_scope(node) ? "0" : "1");
    int32_t kind = hier_node_kind(node);
    // For these kinds the region stands for the unit itself, so the positions come from the unit's
    // declaration and body. Any other node uses its own descriptor for both pairs.
    if (kind == accModule || kind == accArchitecture || kind == accPackage || kind == accForeign) {
        int file = 0, line = 0;
        du_decl_location(unit, &file, &line);
        // Outside Verilog the file index is reported as 0 for both positions, and only the line is
        // kept.
        if (!hier_is_verilog_scope(node))
            file = 0;
        append_position(&ds, file, line);
        // Cleared so that the declaration's position cannot carry over into the body's if the next
        // call sets nothing.
        file = line = 0;
        du_body_location(unit, &file, &line);
        if (!hier_is_verilog_scope(node))
            file = 0;
        append_position(&ds, file, line);
    } else {
        append_position(&ds, (int)node->desc->file_index, (int)node->desc->line);
        append_position(&ds, (int)node->desc->file_index, (int)node->desc->line);
    }
    Tcl_DStringResult(interp, &ds);
    return TCL_OK;
}

// ------------------------------------------------------------ process variables

namespace {
// One variable as the enumeration reports it. The name is copied, while type and value are plain
// pointers that this record does not own.
struct variable_item {
    std::string name;
    int kind;
    type_desc *type;
    void *value;
};

int collect_variable(void *data, const char *name, type_desc *type, void *value, int kind)
{
    // An array arrives as its {type, data} pair.
    if (type && type->kind == TD_ARRAY && value) {
        // Unwraps only when the inner type is an array too. The ids sent out then name the real
        // data and its own bounds instead of the pair. Otherwise type and value are stored as they
        // came.
        const value_desc *pair = static_cast<const value_desc *>(value);
        if (pair->type && pair->type->kind == TD_ARRAY) {
            type = pair->type;
            value = pair->value;
        }
    }
    static_cast<std::vector<variable_item> *>(data)->push_back(
        variable_item{name ? name : "", kind, type, value});
    return 0;
}
}  // namespace

int GetVariablesInProcess_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    Tcl_ResetResult(interp);
    if (argc < 2)
        return usage(interp, argv[0], " <processID> ?<index>? ?<maxNumber>?");
    process_rec *process = static_cast<process_rec *>(IdToPtr(argv[1], 'P'));
    if (!process)
        return fail(interp, std::string("GetVariablesInProcess: Could not find process ") + argv[1] + ".");
    int start = argc > 2 ? read_int(argv[2], 0) : 0;
    if (start < 0)
        start = 0;
    int max = argc > 3 ? read_int(argv[3], 0) : 0;
    // A maximum of 1 or less, or an unreadable one, means 500.
    if (max <= 1)
        max = 500;
    std::vector<variable_item> items;
    // Every variable is gathered before the page is cut, because the reply also states how many
    // remain from start on. The last field is passed to collect_variable as its data, so items
    // must outlive the enumeration.
    enum_callbacks callbacks = {nullptr, collect_variable, &items};
    process_enumerate_objects(process, &callbacks);
    // A start past the end is no error here, unlike in GetObjectsLower_cmd: with 3 variables and a
    // start of 5 the reply is "0 5 0". The comparison also comes first so that the subtraction
    // cannot go negative.
    int counted = items.size() > (size_t)start ? (int)items.size() - start : 0;
    int listed = std::min(counted, max);
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    append_long(&ds, counted);
    append_long(&ds, start);
    append_long(&ds, listed);
    for (int i = 0; i < listed; i++) {
        const variable_item &v = items[(size_t)(start + i)];
        Tcl_DStringStartSublist(&ds);
        append_display_name(&ds, v.name.c_str());
        append_long(&ds, v.kind);
        // A variable without a type ends after its name and kind, so readers must check the length
        // of the sublist before taking the type and value ids.
        if (v.type) {
            Tcl_DStringStartSublist(&ds);
            td_to_tcl_list(&ds, v.type);
            Tcl_DStringEndSublist(&ds);
            append_id(&ds, v.type, 'T');
            append_id(&ds, v.value, 'V');
        }
        Tcl_DStringEndSublist(&ds);
    }
    Tcl_DStringResult(interp, &ds);
    return TCL_OK;
}

// ------------------------------------------------------------ declarations

int FindSigDecl_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc != 2)
        return fail(interp, "Expected single signal or net name");
    std::string name = argv[1];
    const char *p = name.c_str();
    // The earlier setting is saved and put back right after the lookup, before any return, so the
    // quiet mode does not leak into later commands.
    int saved_quiet = lookup_quiet;
    lookup_quiet = 1;
    int count = root_region ? obj_find_matches(&p, 0, 0) : 0;
    lookup_quiet = saved_quiet;
    // The object is taken from the match before the list is freed, since the list head cannot be
    // read afterwards. Any count other than 1 leaves node null.
    hier_rec *node = count == 1 ? match_list.head->object : nullptr;
    obj_match_list_free();
    Tcl_ResetResult(interp);
    if (count > 1)
        return fail(interp, "Multiple signal matches found");
    int32_t kind = hier_node_kind(node);
    // Only signals and nets with a known source file pass. A match of another kind, such as a
    // process, is reported as not found.
    const char *file = node && (kind == accSignal || kind == accNet) ? hier_source_file(node) : nullptr;
    if (!file)
        return fail(interp, std::string("Signal not found - ") + argv[1]);
    // The reply is file and line joined by a colon, such as "top.v:12".
    Tcl_SetObjResult(interp, Tcl_ObjPrintf("%s:%d", file, (int)node->desc->line));
    return TCL_OK;
}

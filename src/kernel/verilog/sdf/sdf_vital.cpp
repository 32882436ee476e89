/*
 * Gives VHDL generics their SDF delays by building the generic name that each construct stands for
 * and looking generics up by that name. sdf_annotate_vital hangs the requests on a tree of
 * instance names; sdf_find_instance walks a region's path down the tree and maps a request's
 * constructs when its node is first reached. sdf_annotate_generic then looks in the instance's
 * node and in the wildcard node of its entity, and returns a new record if a value was written.
 * sdf_vital_total reports unmatched names and drops the tree. The tree lives in the SDF pool and
 * is valid only as long as that pool.
 */
#include "kernel/verilog/sdf/sdf_vital.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "kernel/core/core_message.h"
#include "kernel/load/elab/design_list.h"
#include "kernel/load/elab/generics.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/srcmap/du_rec.h"
#include "kernel/util/slist.h"
#include "kernel/verilog/sdf/sdf_annotator.h"
#include "kernel/verilog/sdf/sdf_records.h"
#include "kernel/verilog/sdf/sdf_tokens.h"
#include "kernel/verilog/vl_delay.h"
#include "shared/base/pools.h"
#include "shared/base/type_desc.h"
#include "shared/libdir/rbt_tree.h"
#include "shared/text/time_values.h"

// Set to zero by sdf_annotate_vital and raised once per write_construct call; sdf_vital_total
// prints it.
unsigned sdf_vital_written = 0;

namespace {

// Size of the name buffers, terminator included. Longer names are cut, not refused.
constexpr int NAME_MAX_LENGTH = 1024;
// Bounds the local arrays that hold split paths. split_names reports a longer path with -1.
constexpr int PATH_NAMES_MAX = 100;
// Passed as the value index when a whole construct maps to one generic. The value tables are null
// at 14, so a value item then adds nothing to the name.
constexpr int VALUE_ONE_GENERIC = 14;

// ---- name templates ----

enum name_item_type {
    NI_END = -1, NI_TEXT = 0, NI_VALUE = 1, NI_PORT1 = 2, NI_PORT2 = 3, NI_EDGE1 = 4, NI_EDGE2 = 5,
    NI_COND = 6, NI_COND1 = 7, NI_COND2 = 8, NI_INSTANCE = 9,
};

// One piece of a generic's name. The separator is written only together with some text, so a
// missing port, edge or condition leaves no stray underscore.
struct sdf_name_item {
    int                type;
    const char        *separator;   // or null
    const char *const *table;       // value, edge or level names; literal: {text}
};

// Indexed by the SDF edge code. put_edge1 also compares this table's address to recognise items
// that follow the "noedge" rule, so those items must point at this very array.
const char *const EDGE_NAMES[15] = {"01", "10", "0z", "z1", "1z", "z0", "0x", "x1",
                                    "1x", "x0", "xz", "zx", "posedge", "negedge", "noedge"};
// Indexed by a value's position in its construct. The first and fourth values share "r", so both
// go to the same generic, in that order.
const char *const VALUE_NAMES[15] = {"r", "f", "lz", "r", "hz", "f"};
const char *const TRANSITION_NAMES[15] = {"r", "f", "r", "r", "f", "f"};
// Edges to or from x, and "noedge", have no name here and add nothing.
const char *const TRANSITION_EDGES[15] = {"r", "f", "r", "r", "f", "f", nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr, "r", "f", nullptr};
// Gives the level that follows the edge, for pulse widths: posedge names the high pulse "h" and
// negedge the low pulse "l".
const char *const LEVEL_NAMES[15] = {"h", "l", "h", "h", "l", "l", "l", "h", "l", "l", "l", "l", "h", "l", nullptr};

// Indexed by the condition node's operator code, so the order must stay that of the codes.
const char *const OPERATOR_NAMES[SDF_COP_COUNT] = {
    "pl", "mi", "mu", "di", "mod", "eq", "ne", "eq3", "ne3", "an", "or", "lt", "le", "gt", "ge", "anb", "orb",
    "xob", "xnb", "rs", "ls", "nt", "ntb", "na", "no", "xnb", "op", "cp", "qm", "cln", "cm", "ob", "cb",
};

// Makes an item and its one-entry text table from a single word: LIT(tpd) defines tpd_lit, which
// writes "tpd".
#define LIT(name) \
    const char *const name##_text[1] = {#name}; \
    constexpr sdf_name_item name##_lit = {NI_TEXT, nullptr, name##_text}
LIT(tpd); LIT(tipd); LIT(tdevice); LIT(tsetup); LIT(tncsetup); LIT(thold); LIT(tnchold); LIT(trecovery);
LIT(tskew); LIT(tpw); LIT(tperiod); LIT(twd); LIT(tsu); LIT(th); LIT(tsk); LIT(tw); LIT(tc); LIT(tnc);
#undef LIT

// The plain port items put an underscore before the port; the _BARE ones below join it to the
// prefix, as in "tpda" against "tpd_a".
constexpr sdf_name_item P1 = {NI_PORT1, "_", nullptr};
constexpr sdf_name_item P2 = {NI_PORT2, "_", nullptr};
constexpr sdf_name_item P1_BARE = {NI_PORT1, nullptr, nullptr};
constexpr sdf_name_item P2_BARE = {NI_PORT2, nullptr, nullptr};
constexpr sdf_name_item CND = {NI_COND, "_", nullptr};
constexpr sdf_name_item CND1 = {NI_COND1, "_", nullptr};
constexpr sdf_name_item CND2 = {NI_COND2, "_", nullptr};
constexpr sdf_name_item E1 = {NI_EDGE1, "_", EDGE_NAMES};
constexpr sdf_name_item E2 = {NI_EDGE2, "_", EDGE_NAMES};
constexpr sdf_name_item INST = {NI_INSTANCE, "_", nullptr};
constexpr sdf_name_item VAL = {NI_VALUE, "_", VALUE_NAMES};
constexpr sdf_name_item TRANS = {NI_VALUE, "_", TRANSITION_NAMES};
constexpr sdf_name_item E1_TRANS = {NI_EDGE1, "_", TRANSITION_EDGES};
constexpr sdf_name_item E2_TRANS = {NI_EDGE2, "_", TRANSITION_EDGES};
constexpr sdf_name_item E1_LEVEL = {NI_EDGE1, "_", LEVEL_NAMES};
constexpr sdf_name_item END = {NI_END, nullptr, nullptr};

// The ports come first, then the common condition, then each port's own condition and edge. A
// setup of d against posedge clk becomes "tsetup_d_clk_noedge_posedge".
#define TC(prefix) {prefix##_lit, P1, P2, CND, CND1, E1, CND2, E2, END}
const sdf_name_item V_IOPATH[] = {tpd_lit, P1, P2, CND, E1, END};
const sdf_name_item V_PORT[] = {tipd_lit, P1, END};
const sdf_name_item V_INTERCONNECT[] = {tipd_lit, P2, END};
const sdf_name_item V_DEVICE[] = {tdevice_lit, INST, P1, END};
const sdf_name_item V_SETUP[] = TC(tsetup);
const sdf_name_item V_NCSETUP[] = TC(tncsetup);
const sdf_name_item V_HOLD[] = TC(thold);
// Used in place of V_HOLD when vital_2_2b is set: the second port, with its condition and edge,
// goes before the first.
const sdf_name_item V_HOLD_22B[] = {thold_lit, P2, P1, CND, CND2, E2, CND1, E1, END};
const sdf_name_item V_NCHOLD[] = TC(tnchold);
const sdf_name_item V_RECOVERY[] = TC(trecovery);
const sdf_name_item V_SKEW[] = TC(tskew);
const sdf_name_item V_WIDTH[] = {tpw_lit, P1, CND, CND1, E1, END};
const sdf_name_item V_PERIOD[] = {tperiod_lit, P1, CND, CND1, E1, END};
#undef TC

// The templates of the alternative scheme, in which the first port follows the prefix directly. An
// IOPATH from a to y gives "tpda_y_r" for its first value and "tpda_y_f" for its second.
const sdf_name_item S_IOPATH[] = {tpd_lit, P1_BARE, P2, VAL, END};
const sdf_name_item S_PORT[] = {twd_lit, P1_BARE, TRANS, END};
const sdf_name_item S_INTERCONNECT[] = {twd_lit, P2_BARE, TRANS, END};
const sdf_name_item S_DEVICE[] = {tpd_lit, P1_BARE, VAL, END};
const sdf_name_item S_SETUP[] = {tsu_lit, P1_BARE, P2, END};
// Takes the ports in the reverse of the setup order: the second port follows the prefix.
const sdf_name_item S_HOLD[] = {th_lit, P2_BARE, P1, END};
const sdf_name_item S_SKEW[] = {tsk_lit, P1_BARE, E1_TRANS, P2, E2_TRANS, END};
const sdf_name_item S_WIDTH[] = {tw_lit, P1_BARE, E1_LEVEL, END};
const sdf_name_item S_PERIOD[] = {tc_lit, P1_BARE, END};
const sdf_name_item S_NOCHANGE[] = {tnc_lit, P1_BARE, P2, TRANS, END};

// The kind table: timing-check flag and, per scheme, whether a kind maps
// one generic per value.
struct kind_row {
    bool timing_check;
    bool per_value_alternative;
};
// Indexed by construct kind with no bounds check, so a row must stand at the position of its kind.
constexpr kind_row KINDS[SDF_CONSTRUCT_KINDS] = {
    {true, false},  {true, false},  {false, true},  {false, true},  {false, true},  {false, true},
    {false, true},  {true, false},  {true, false},  {true, false},  {true, true},   {true, false},
    {true, false},  {true, false},  {true, false},  {true, false},  {true, true},   {true, false},
    {true, false},
};

// Null means that the kind has no generic name in the scheme in force, and map_named then drops
// the construct. SETUPHOLD never gets here as such, because map_construct splits it first.
const sdf_name_item *template_of(int kind)
{
    if (sdf_state.synopsys) {
        switch (kind) {
        case SDF_IOPATH: return S_IOPATH;
        case SDF_PORT: case SDF_NETDELAY: return S_PORT;
        case SDF_INTERCONNECT: return S_INTERCONNECT;
        case SDF_DEVICE: return S_DEVICE;
        // Recovery shares the setup template, so a setup and a recovery on the same ports meet in
        // one generic.
        case SDF_SETUP: case SDF_RECOVERY: return S_SETUP;
        case SDF_HOLD: return S_HOLD;
        case SDF_SKEW: return S_SKEW;
        case SDF_WIDTH: return S_WIDTH;
        case SDF_PERIOD: return S_PERIOD;
        case SDF_NOCHANGE: case SDF_NCHOLD: return S_NOCHANGE;
        default: return nullptr;
        }
    }
    switch (kind) {
    case SDF_IOPATH: return V_IOPATH;
    case SDF_PORT: return V_PORT;
    case SDF_INTERCONNECT: return V_INTERCONNECT;
    case SDF_DEVICE: return V_DEVICE;
    case SDF_SETUP: return V_SETUP;
    case SDF_NCSETUP: return V_NCSETUP;
    case SDF_HOLD: return sdf_state.vital_2_2b ? V_HOLD_22B : V_HOLD;
    case SDF_NCHOLD: return V_NCHOLD;
    case SDF_RECOVERY: return V_RECOVERY;
    case SDF_SKEW: return V_SKEW;
    case SDF_WIDTH: return V_WIDTH;
    case SDF_PERIOD: return V_PERIOD;
    default: return nullptr;
    }
}

// Holds only in the alternative scheme. Otherwise the whole value list goes to one generic, whose
// type must have room for it.
bool per_value(int kind) { return sdf_state.synopsys && KINDS[kind].per_value_alternative; }

// ---- building names ----

struct name_buffer {
    char *text;
    int   size;
    int   used;
    // Cuts the text silently at size - 1 and terminates it after each call, so the buffer is a
    // valid string throughout.
    void put(const char *s)
    {
        while (*s && used < size - 1)
            text[used++] = *s++;
        text[used] = '\0';
    }
    void put_normalized(const char *s)
    {
        char buf[NAME_MAX_LENGTH];
        put(sdf_normalize_name(s, buf, sizeof buf));
    }
};

void put_separator(name_buffer &b, const sdf_name_item &item)
{
    if (item.separator)
        b.put(item.separator);
}

// Writes one name part per node, in list order: nodes for en, the operator named "eq" and the
// constant 1 give "_en_eq_1". A null list writes nothing.
void put_condition(name_buffer &b, const sdf_name_item &item, const slist_cell *condition)
{
    for (const slist_cell *c = condition; c; c = c->next) {
        const sdf_cond_node *n = (const sdf_cond_node *)c->data;
        put_separator(b, item);
        if (n->kind == SDF_COND_OPERATOR) {
            b.put(OPERATOR_NAMES[n->value]);
        } else if (n->kind == SDF_COND_CONSTANT) {
            b.put(n->value ? "1" : "0");
        } else {
            b.put_normalized(n->name);
            if (n->range && !sdf_state.vital_2_2b) {
                put_separator(b, item);
                // Puts the bounds back in the order their direction implies: [3:0] gives
                // "osb_3to0_csb", [0:3] gives "osb_0to3_csb", and a single bit 3 gives
                // "osb_3_csb".
                int left = n->range->direction > 0 ? n->range->low : n->range->high;
                int right = n->range->direction > 0 ? n->range->high : n->range->low;
                char text[64];
                if (left == right)
                    snprintf(text, sizeof text, "osb_%d_csb", left);
                else
                    snprintf(text, sizeof text, "osb_%dto%d_csb", left, right);
                b.put(text);
            }
        }
    }
}

// Null for a construct without a cell or a cell with an empty path; the instance piece of the name
// is then left out.
const char *cell_last_name(const sdf_construct_rec *c)
{
    const slist_cell *last = c->cell ? slist_last(c->cell->instance_path) : nullptr;
    return last ? (const char *)last->data : nullptr;
}

void put_edge1(name_buffer &b, const sdf_name_item &item, const sdf_construct_rec *c)
{
    int edge = c->port1 ? c->port1->edge : SDF_EDGE_NONE;
    if (edge != SDF_EDGE_NONE) {
        // An edge that the table does not name adds nothing, and it must not fall through to the
        // "noedge" rule below.
        if (item.table[edge]) {
            put_separator(b, item);
            b.put(item.table[edge]);
        }
        return;
    }
    // With no edge on the first port, "noedge" holds its place in the name when the second port
    // has an edge or a condition. Without it, the second port's edge would read as the first's.
    if (item.table != EDGE_NAMES || sdf_state.vital_2_2b || !c->port2)
        return;
    if (c->port2->edge == SDF_EDGE_NONE && !c->port2->condition)
        return;
    put_separator(b, item);
    b.put("noedge");
}

}  // namespace

// Lower-cases the name into buf, which must hold at least one byte, and returns buf. In the
// alternative scheme a run of other characters than letters and digits becomes one underscore, a
// leading run is dropped, and a name left with an underscore at its end gets "label": "\A[3]"
// becomes "a_3_label".
const char *sdf_normalize_name(const char *text, char *buf, int size)
{
    int used = 0;
    bool in_run = false;
    for (const char *p = text; *p && used < size - 1; p++) {
        unsigned char ch = (unsigned char)*p;
        if (sdf_state.synopsys && !isalnum(ch)) {
            // The test of used drops a leading run, such as the backslash of an escaped name. An
            // underscore counts as part of a run too, so "a__b" becomes "a_b".
            if (!in_run && used > 0)
                buf[used++] = '_';
            in_run = true;
            continue;
        }
        in_run = false;
        buf[used++] = (ch >= 'A' && ch <= 'Z') ? (char)(ch - 'A' + 'a') : (char)ch;
    }
    buf[used] = '\0';
    // The copy is six bytes with the terminator, which needs used + 6 <= size; where that does not
    // fit, the name stays as it is.
    if (sdf_state.synopsys && used > 0 && buf[used - 1] == '_' && used + 5 < size) {
        memcpy(buf + used, "label", 6);
    }
    return buf;
}

// Walks the kind's template and appends the pieces for which the construct has data. An IOPATH
// from A to Y with no edge or condition gives "tpd_a_y". Returns null, with buf untouched, when
// the kind has no template. value matters only to templates with a value item.
const char *sdf_vital_name(const sdf_construct_rec *c, int value, char *buf, int size)
{
    const sdf_name_item *items = template_of(c->kind);
    if (!items)
        return nullptr;
    name_buffer b = {buf, size, 0};
    buf[0] = '\0';
    for (const sdf_name_item *item = items; item->type != NI_END; item++) {
        switch (item->type) {
        case NI_TEXT: b.put(item->table[0]); break;
        case NI_VALUE:
            if (value >= 0 && value < 15 && item->table[value]) {
                put_separator(b, *item);
                b.put(item->table[value]);
            }
            break;
        case NI_PORT1:
        case NI_PORT2: {
            const sdf_port_rec *p = item->type == NI_PORT1 ? c->port1 : c->port2;
            if (p && p->name) {
                put_separator(b, *item);
                b.put_normalized(p->name);
            }
            break;
        }
        case NI_EDGE1: put_edge1(b, *item, c); break;
        case NI_EDGE2:
            if (c->port2 && c->port2->edge != SDF_EDGE_NONE && item->table[c->port2->edge]) {
                put_separator(b, *item);
                b.put(item->table[c->port2->edge]);
            }
            break;
        case NI_COND: put_condition(b, *item, c->condition); break;
        case NI_COND1: put_condition(b, *item, c->port1 ? c->port1->condition : nullptr); break;
        case NI_COND2: put_condition(b, *item, c->port2 ? c->port2->condition : nullptr); break;
        case NI_INSTANCE: {
            const char *last = cell_last_name(c);
            if (last) {
                put_separator(b, *item);
                b.put_normalized(last);
            }
            break;
        }
        default: break;
        }
    }
    return buf;
}

namespace {

// ---- the instance tree ----

sdf_instance_node *root = nullptr;
mem_pool *tree_pool = nullptr;            // the pool the tree was made in
// Node of the region last searched, or null when the tree has none for it. sdf_annotate_generic
// reads this and the wildcard below.
sdf_instance_node *current_node = nullptr;
sdf_instance_node *current_wildcard = nullptr;
hier_rec *current_for = nullptr;          // the region current_node was found for
// Constructs placed by the request being mapped; only the verbose message uses it.
unsigned mapped_count = 0;

// The zero fill is relied on: new nodes and entries start with null lists and clear flags, and
// delay slots start at 0. Blocks are not freed singly but go with the pool.
void *pool_block(size_t size)
{
    void *p = pool_alloc(sdf_state.sdf_pool, size);
    memset(p, 0, size);
    return p;
}
void *tree_node_alloc(size_t size) { return pool_block(size); }
// Empty because the tree's cells belong to the pool.
void tree_node_free(void *) {}

// Compares exactly; case is ignored only because both the stored names and the keys went through
// normalized() first.
int node_compare(const void *key, const void *item)
{
    return strcmp((const char *)key, ((const sdf_instance_node *)item)->name);
}
int entry_compare(const void *key, const void *item)
{
    return strcmp((const char *)key, ((const sdf_generic_entry *)item)->name);
}

// Keeps the name pointer as given, so it must be interned, or null for the root and for wildcard
// holders. The under_wildcard flag passes down to children and later makes the report speak of an
// entity instead of an instance.
sdf_instance_node *new_node(const char *name, sdf_instance_node *parent)
{
    sdf_instance_node *n = (sdf_instance_node *)pool_block(sizeof(sdf_instance_node));
    n->name = name;
    n->parent = parent;
    n->children = rbt_create(node_compare, tree_node_alloc, tree_node_free);
    n->generics = rbt_create(entry_compare, tree_node_alloc, tree_node_free);
    n->under_wildcard = parent && parent->under_wildcard;
    return n;
}

// The local buffer ends with the call, so the interned string is what is handed out.
const char *normalized(const char *name)
{
    char buf[NAME_MAX_LENGTH];
    return sdf_intern(sdf_normalize_name(name, buf, sizeof buf));
}

// Lookups pass create as false and get null for an unknown name, so searching the design does not
// add nodes.
sdf_instance_node *child_of(sdf_instance_node *node, const char *name, bool create)
{
    const char *key = normalized(name);
    sdf_instance_node *child = (sdf_instance_node *)rbt_find(node->children, key);
    if (!child && create) {
        child = new_node(key, node);
        rbt_insert(node->children, key, child);
    }
    return child;
}

// Made on first use and kept outside the children, where it could be taken for an instance. Its
// own children are keyed by cell type.
sdf_instance_node *wildcard_of(sdf_instance_node *node)
{
    if (!node->wildcard) {
        node->wildcard = new_node(nullptr, node);
        node->wildcard->under_wildcard = 1;
    }
    return node->wildcard;
}

void *list_cell_alloc(size_t size) { return pool_block(size); }

// The caller supplies the tail, so an append needs no walk. A null tail means an empty list, whose
// first cell also becomes the head.
void list_append(slist_cell **head, slist_cell **tail, void *data)
{
    slist_cell *cell = slist_insert_after(*tail, data, list_cell_alloc);
    if (!*head)
        *head = cell;
    *tail = cell;
}

// Splits a path at '/' into at most PATH_NAMES_MAX names; -1 when it holds
// more.
int split_names(const char *path, const char **names)
{
    // Slashes at either end or in a row make no empty names: "//a/b/" gives a and b. An empty path
    // gives 0.
    int count = 0;
    const char *p = path;
    while (*p) {
        while (*p == '/')
            p++;
        if (!*p)
            break;
        const char *start = p;
        while (*p && *p != '/')
            p++;
        // Tested only once another name is known to follow, so a path of exactly PATH_NAMES_MAX
        // names still passes.
        if (count == PATH_NAMES_MAX)
            return -1;
        names[count++] = sdf_intern_length(start, (int)(p - start));
    }
    return count;
}

// ---- mapping ----

sdf_construct_rec *construct_copy(const sdf_construct_rec *c, int kind, int first, int count)
{
    // Copies the construct under another kind with count values from first on; a count of 0 keeps
    // the whole list. The copy still points into the original's value array, so only the record is
    // new.
    sdf_construct_rec *copy = (sdf_construct_rec *)sdf_delay_alloc(sizeof(sdf_construct_rec));
    *copy = *c;
    copy->kind = (uint8_t)kind;
    // Keeps pointing at the first construct of the chain when a copy is copied again.
    copy->origin = c->origin ? c->origin : const_cast<sdf_construct_rec *>(c);
    if (count > 0 && first < c->values.count) {
        if (first + count > c->values.count)
            count = c->values.count - first;
        copy->values.count = count;
        copy->values.values = c->values.values + first;
        // Shifts the absent bits along with the values: with only the second of two values absent
        // the mask is 2, and the slice from 1 gets mask 1.
        copy->values.absent_mask = (c->values.absent_mask >> first) & ((1 << count) - 1);
    } else if (count > 0) {
        // A slice beyond the end becomes one absent value. A SETUPHOLD with a single value thus
        // yields a hold that writes nothing, and the array is not read past its end.
        copy->values.count = 1;
        copy->values.absent_mask = 1;
    }
    return copy;
}

// Gathers the constructs that map to one name in the order they arrive. write_entry follows that
// order, so a later absolute value replaces an earlier one. The name is interned because callers
// reuse their buffer.
void add_to_entry(sdf_instance_node *node, const char *name, sdf_construct_rec *c)
{
    const char *key = sdf_intern(name);
    sdf_generic_entry *entry = (sdf_generic_entry *)rbt_find(node->generics, key);
    if (!entry) {
        entry = (sdf_generic_entry *)pool_block(sizeof(sdf_generic_entry));
        entry->name = key;
        rbt_insert(node->generics, key, entry);
    }
    list_append(&entry->constructs, &entry->constructs_tail, c);
    mapped_count++;
}

void map_named(sdf_instance_node *node, sdf_construct_rec *c)
{
    if (!template_of(c->kind))
        return;
    // A port with a path belongs to the instance that owns it.
    sdf_port_rec *port = c->kind == SDF_PORT ? c->port1 : c->kind == SDF_INTERCONNECT ? c->port2 : nullptr;
    // For INTERCONNECT the destination decides: in a cell at the top, a wire from u1/y to u2/a
    // becomes "tipd_a" on node u2.
    if (port)
        for (slist_cell *p = port->path; p; p = p->next)
            node = child_of(node, (const char *)p->data, true);
    char name[NAME_MAX_LENGTH];
    // Each present value becomes a construct of its own with one value, and its position chooses
    // the name's ending. Absent values make no entry, so no missing generic is reported for them.
    if (per_value(c->kind)) {
        for (int v = 0; v < c->values.count; v++) {
            if (c->values.absent_mask & (1 << v))
                continue;
            sdf_construct_rec *one = construct_copy(c, c->kind, v, 1);
            one->origin = c->origin;
            if (sdf_vital_name(one, v, name, sizeof name))
                add_to_entry(node, name, one);
        }
        return;
    }
    if (sdf_vital_name(c, VALUE_ONE_GENERIC, name, sizeof name))
        add_to_entry(node, name, c);
}

// Breaks compound constructs into the simple kinds that have a template before naming them, and
// drops timing checks when these are switched off.
void map_construct(sdf_instance_node *node, sdf_construct_rec *c)
{
    if (sdf_state.no_timing_checks && KINDS[c->kind].timing_check)
        return;
    switch (c->kind) {
    case SDF_SETUPHOLD:
        // The first value is the setup limit and the second the hold limit, each bound for its own
        // generic.
        map_named(node, construct_copy(c, SDF_SETUP, 0, 1));
        map_named(node, construct_copy(c, SDF_HOLD, 1, 1));
        return;
    case SDF_NOCHANGE:
        if (sdf_state.synopsys) {
            int e = c->port1 ? c->port1->edge : SDF_EDGE_NONE;
            // Rising edges on the first port keep the kind; others, and a missing edge, become
            // NCHOLD with the full value list.
            if (e == SDF_EDGE_01 || e == SDF_EDGE_0Z || e == SDF_EDGE_Z1 || e == SDF_EDGE_POSEDGE)
                map_named(node, c);
            else
                map_named(node, construct_copy(c, SDF_NCHOLD, 0, 0));
        } else if (!sdf_state.vital_2_2b) {
            // Splits the two limits as for SETUPHOLD. With vital_2_2b set, a NOCHANGE maps to
            // nothing.
            map_named(node, construct_copy(c, SDF_NCSETUP, 0, 1));
            map_named(node, construct_copy(c, SDF_NCHOLD, 1, 1));
        }
        return;
    case SDF_INTERCONNECT:
        // Only the destination's bits may select array elements. With both ranges kept, a 4-bit
        // source to a 4-bit input would count as 16 elements instead of 4. The port record is
        // copied first so that the parsed one keeps its range.
        if (c->port1 && c->port1->range) {
            sdf_construct_rec *copy = construct_copy(c, SDF_INTERCONNECT, 0, 0);
            copy->origin = c->origin;
            sdf_port_rec *source = (sdf_port_rec *)sdf_delay_alloc(sizeof(sdf_port_rec));
            *source = *c->port1;
            source->range = nullptr;
            copy->port1 = source;
            map_named(node, copy);
            return;
        }
        map_named(node, c);
        return;
    default:
        map_named(node, c);
    }
}

// Finds the node a cell speaks of, relative to the request's node, and maps its constructs there.
// A wildcard cell goes under its cell type, an ordinary one under its instance path.
void map_cell(sdf_instance_node *node, sdf_cell_rec *cell)
{
    if (cell->wildcard) {
        sdf_instance_node *type_node = child_of(wildcard_of(node), cell->celltype ? cell->celltype : "", true);
        for (slist_cell *k = cell->constructs; k; k = k->next)
            map_construct(type_node, (sdf_construct_rec *)k->data);
        return;
    }
    slist_cell *last = slist_last(cell->instance_path);
    // Stops one name short, because DEVICE constructs may belong to the parent.
    for (slist_cell *p = cell->instance_path; p && p != last; p = p->next)
        node = child_of(node, (const char *)p->data, true);
    // An empty path means the request's own instance.
    if (!last) {
        for (slist_cell *k = cell->constructs; k; k = k->next)
            map_construct(node, (sdf_construct_rec *)k->data);
        return;
    }
    bool others = false;
    for (slist_cell *k = cell->constructs; k; k = k->next) {
        sdf_construct_rec *c = (sdf_construct_rec *)k->data;
        // Outside the alternative scheme a DEVICE delay is a generic of the enclosing instance,
        // with the instance in its name: for cell u1/g2 and port y, node u1 gets "tdevice_g2_y".
        if (c->kind == SDF_DEVICE && !sdf_state.synopsys)
            map_construct(node, c);
        else
            others = true;
    }
    // A cell with nothing but such DEVICE delays makes no node for the instance itself.
    if (!others)
        return;
    sdf_instance_node *inner = child_of(node, (const char *)last->data, true);
    // The second pass takes exactly the constructs that the first one left.
    for (slist_cell *k = cell->constructs; k; k = k->next) {
        sdf_construct_rec *c = (sdf_construct_rec *)k->data;
        if (c->kind != SDF_DEVICE || sdf_state.synopsys)
            map_construct(inner, c);
    }
}

void print_closing_line()
{
    core_printf("# ******************************************************************************\n");
}

void print_banner()
{
    core_printf("#\n");
    core_printf("# ******************************* SDF Annotator ********************************\n");
    core_printf("#\n");
}

void map_request(sdf_instance_node *node, sdf_option_rec *request)
{
    if (request->applied)
        return;
    // Neighbouring regions share ancestor nodes, so a request is met many times during the search;
    // without this mark its constructs would be added again at each visit.
    request->applied = 1;
    mapped_count = 0;
    if (sdf_state.verbose) {
        print_banner();
        core_printf("# Applying SDF file \"%s\" to instance \"%s\".\n", request->file_name,
                    request->instance_path ? request->instance_path
                                           : (design_list ? design_list->primary : ""));
    }
    for (slist_cell *c = request->cells; c; c = c->next)
        map_cell(node, (sdf_cell_rec *)c->data);
    if (sdf_state.verbose) {
        core_printf("#\n");
        core_printf("# Mapped %u SDF constructs to VITAL generic names.\n", mapped_count);
        core_printf("#\n");
        print_closing_line();
    }
}

// The tree compares lower-cased names; the kernel's path rule compares a
// name below a Verilog scope (or a Verilog top) as written. A request
// whose path names the region only by the tree's rule is not mapped
// there: the Verilog annotator, which resolves the path by the kernel's
// rule, reports that the design has no such instance.
bool request_names_region(const sdf_option_rec *request, const hier_rec *region)
{
    // A request without a path means the primary design and needs no comparison.
    if (!request->instance_path)
        return true;
    const char *names[PATH_NAMES_MAX];
    int count = split_names(request->instance_path, names);
    const hier_rec *a = region;
    // Compares from the last name upwards, each name against the region at the same distance from
    // the end, until either side runs out.
    for (int j = count - 1; j >= 0 && a; j--, a = a->parent) {
        const hier_rec *parent = a->parent;
        // The parent's language decides how a name is compared, or the region's own language when
        // it has no parent but the root. Under a Verilog parent "U1" does not name u1; under a
        // VHDL parent it does.
        bool verilog_rule = parent && hier_node_kind(parent) != accRoot ? !hier_is_vhdl_node(parent)
                                                                        : !hier_is_vhdl_node(a);
        // Escaped names, which start with a backslash, are left out of this exact comparison.
        if (verilog_rule && names[j][0] != '\\' && a->desc->name && strcmp(names[j], a->desc->name) != 0)
            return false;
    }
    return true;
}

// A null region skips the name test, as for requests placed at the root.
void map_requests_at(sdf_instance_node *node, const hier_rec *region)
{
    for (slist_cell *r = node->requests; r; r = r->next) {
        sdf_option_rec *request = (sdf_option_rec *)r->data;
        if (!region || request_names_region(request, region))
            map_request(node, request);
    }
}

// The nodes lie in the pool, so once the pools are freed or rebuilt the root pointer must not be
// followed. Comparing the pool pointers detects this.
bool tree_valid() { return root && tree_pool && tree_pool == sdf_state.sdf_pool; }

}  // namespace

// Only places the requests in the tree; their constructs are mapped later, when sdf_find_instance
// reaches the node. Returns 0 when sdf_state.failed is set, otherwise 1.
int sdf_annotate_vital(slist_cell *requests)
{
    sdf_vital_written = 0;
    if (!sdf_state.sdf_pool)
        sdf_pools_init();
    tree_pool = sdf_state.sdf_pool;
    root = new_node(nullptr, nullptr);
    current_node = current_wildcard = nullptr;
    current_for = nullptr;
    for (slist_cell *r = requests; r; r = r->next) {
        sdf_option_rec *request = (sdf_option_rec *)r->data;
        const char *path = request->instance_path;
        // Without a path the request goes to the primary design, or to the root when that has no
        // name either.
        if (!path)
            path = design_list && design_list->primary ? design_list->primary : "";
        const char *names[PATH_NAMES_MAX];
        int count = split_names(path, names);
        if (count < 0) {
            sdf_message(request->file_name, 0, "Instance path \"%s\" has more than %d names.", path,
                        PATH_NAMES_MAX);
            // Only the request with the overlong path is passed over; the others are still placed.
            continue;
        }
        sdf_instance_node *node = root;
        for (int i = 0; i < count; i++)
            node = child_of(node, names[i], true);
        // Nodes do not store the tail of this list, so it is looked up for each append.
        slist_cell *tail = slist_last(node->requests);
        list_append(&node->requests, &tail, request);
    }
    return sdf_state.failed ? 0 : 1;
}

int sdf_annotation_active() { return sdf_state.requests && tree_valid() ? 1 : 0; }

// Leaves its result in the current_ variables: the node that matches the whole path, and the
// wildcard holder nearest to the region. Does nothing while annotation is inactive.
void sdf_find_instance(hier_rec *region)
{
    if (!sdf_annotation_active())
        return;
    current_for = region;
    // Cleared before the search, so that an early return cannot leave the previous region's node
    // in force.
    current_node = nullptr;
    current_wildcard = root->wildcard;
    map_requests_at(root, nullptr);
    const char *path = hier_full_path(region, "/", 0);
    const char *names[PATH_NAMES_MAX];
    int count = split_names(path ? path : "", names);
    if (count < 0)
        return;
    // The region of each name of the path.
    const hier_rec *regions[PATH_NAMES_MAX];
    // Pairs names and regions from the leaf upwards, since only the leaf is known to match. Names
    // above the topmost region get null.
    const hier_rec *up = region;
    for (int i = count - 1; i >= 0; i--) {
        regions[i] = up;
        up = up ? up->parent : nullptr;
    }
    sdf_instance_node *node = root;
    for (int i = 0; i < count; i++) {
        sdf_instance_node *child = child_of(node, names[i], false);
        if (!child) {
            // A request's path may leave out the top: for region /top/u1 and a request for "u1",
            // top is not found, is passed over, and u1 then matches at the root. A name missing
            // further down ends the search, but the wildcard found so far stays in force.
            if (i == 0)
                continue;
            return;
        }
        node = child;
        // Must come before the wildcard test and the next name, because mapping can create both
        // this node's wildcard holder and the child sought next.
        map_requests_at(node, regions[i]);
        if (node->wildcard)
            current_wildcard = node->wildcard;
    }
    // The report covers the names of visited nodes only.
    node->visited = 1;
    current_node = node;
}

namespace {

// ---- writing generics ----

enum generic_class { GC_NONE, GC_TIME, GC_ARRAY };

// Layout of a generic's value as elements times positions 64-bit times. An array of four rise/fall
// pairs has 4 elements of 2 positions, so 8 slots.
struct generic_shape {
    int               cls;
    int               positions;   // per element: 1, 2, 6 or 12
    int               elements;    // 1 for a scalar element type
    bool              array;       // an array of elements
    const type_desc  *value_type;  // the type of the value written
    const char       *type_name;   // for messages
};

// Gives the same length for both directions: 3 downto 0 and 0 to 3 are 4.
int array_length(const type_desc *t)
{
    int l = t->left.w.lo, r = t->right.w.lo;
    return (l <= r ? r - l : l - r) + 1;
}

// Serves messages only. Counts without a type of their own, such as 3, fall to the six-value type,
// which value_at can fill from them.
const char *delay_type_name(int positions)
{
    switch (positions) {
    case 1: return "VitalDelayType";
    case 2: return "VitalDelayType01";
    case 12: return "VitalDelayType01ZX";
    default: return "VitalDelayType01Z";
    }
}

const char *array_type_name(int positions)
{
    switch (positions) {
    case 1: return "VitalDelayArrayType";
    case 2: return "VitalDelayArrayType01";
    case 12: return "VitalDelayArrayType01ZX";
    default: return "VitalDelayArrayType01Z";
    }
}

bool is_time(const type_desc *t) { return t && t->kind == TD_TIME; }

// Judges the type by its structure, not its name. A type that cannot take SDF delays comes back as
// GC_NONE.
generic_shape classify(const type_desc *type, const type_desc *value_type)
{
    generic_shape s = {GC_NONE, 0, 0, false, type, nullptr};
    if (is_time(type)) {
        s.cls = GC_TIME;
        s.positions = s.elements = 1;
        s.type_name = "VitalDelayType";
        return s;
    }
    // The alternative scheme writes plain times only, as it has one generic per value.
    if (sdf_state.synopsys || !type || type->kind != TD_ARRAY)
        return s;
    // A type with direction 0 gives no bounds, so the length must come from the type of the
    // generic's present value. Without one the shape stays GC_NONE.
    const type_desc *t = type->direction != 0 ? type : value_type;
    if (!t || t->kind != TD_ARRAY)
        return s;
    const type_desc *element = (const type_desc *)t->element;
    if (!element)
        return s;
    s.value_type = t;
    int n = array_length(t);
    if (is_time(element)) {
        s.cls = GC_ARRAY;
        // The length alone decides: 2, 6 or 12 times are one delay with that many transitions,
        // while 4 times are four elements of one time each.
        if (n == 2 || n == 6 || n == 12) {
            s.positions = n;
            s.elements = 1;
            s.type_name = delay_type_name(n);
        } else {
            s.positions = 1;
            s.elements = n;
            s.array = true;
            s.type_name = "VitalDelayArrayType";
        }
        return s;
    }
    // An array of delays counts only if the inner array has its own bounds and one of the three
    // transition lengths.
    if (element->kind == TD_ARRAY && element->direction != 0 && is_time((const type_desc *)element->element)) {
        int inner = array_length(element);
        if (inner == 2 || inner == 6 || inner == 12) {
            s.cls = GC_ARRAY;
            s.positions = inner;
            s.elements = n;
            s.array = true;
            s.type_name = array_type_name(inner);
        }
    }
    return s;
}

// Copies the bytes, so the pointer need not be aligned for a 64-bit read.
int64_t read_time(const void *p)
{
    int64_t v;
    memcpy(&v, p, sizeof v);
    return v;
}

const char *construct_file(const sdf_construct_rec *c)
{
    return c->cell && c->cell->request ? c->cell->request->file_name : "";
}

int construct_timescale(const sdf_construct_rec *c)
{
    return c->cell && c->cell->request ? c->cell->request->timescale : 6;
}

// A missing port or one without a range counts as one bit; [3:0] counts as 4.
int bits_of(const sdf_port_rec *p) { return p && p->range ? p->range->high - p->range->low + 1 : 1; }

// Position p of an element with n positions from c values.
bool value_at(const sdf_value_rec &v, int n, int p, double *out)
{
    // Returns false, leaving *out alone, when the construct has no value for the position, so the
    // caller keeps what the slot holds.
    int c = v.count;
    int index = p;
    bool any_absent = (v.absent_mask & ((1 << c) - 1)) != 0;
    if (!any_absent && c != n) {
        // Positions run 01, 10, 0z, z1, 1z, z0. For 1z (position 4), a rise/fall pair supplies the
        // fall value, while a list of three supplies its third value.
        static const int SIX_FROM_TWO[6] = {0, 1, 0, 0, 1, 1};
        static const int SIX_FROM_THREE[6] = {0, 1, 2, 0, 2, 1};
        // One value serves each position. The expansion applies only when no value is absent;
        // otherwise positions and values pair one to one.
        if (c == 1)
            index = 0;
        else if (n == 6 && c == 2)
            index = SIX_FROM_TWO[p];
        else if (n == 6 && c == 3)
            index = SIX_FROM_THREE[p];
    }
    // Positions past the list stay unwritten: six values for a twelve-position delay fill the
    // first six only.
    if (index >= c || (v.absent_mask & (1 << index)))
        return false;
    *out = v.values[index];
    return true;
}

// The value being built. The wildcard entry and the instance's entry write into the same slots in
// turn, and check_entry sets the bit fields afresh for each entry.
struct write_target {
    int64_t      *slots;        // elements x positions
    generic_shape shape;
    bool          has_initial;
    int           low1, low2;   // lowest bits of the entry's ranges
    int           width2;       // second-port bits
};

void write_construct(write_target &t, const sdf_construct_rec *c, const sdf_value_rec &values)
{
    int n = t.shape.positions;
    int b1 = bits_of(c->port1), b2 = bits_of(c->port2);
    int first1 = c->port1 && c->port1->range ? c->port1->range->low - t.low1 : 0;
    int first2 = c->port2 && c->port2->range ? c->port2->range->low - t.low2 : 0;
    bool ranged = (c->port1 && c->port1->range) || (c->port2 && c->port2->range);
    for (int i = 0; i < b1; i++)
        for (int j = 0; j < b2; j++) {
            // The first port's bits are the outer index. With ranges [1:0] and [3:0], lowest bits
            // 0 and width2 4, bits 1 and 2 select element 1 * 4 + 2 = 6.
            int element = ranged ? (first1 + i) * t.width2 + (first2 + j) : 0;
            // Keeps the write inside the slots, which hold exactly shape.elements elements.
            if (element < 0 || element >= t.shape.elements)
                continue;
            for (int p = 0; p < n; p++) {
                double d;
                if (!value_at(values, n, p, &d))
                    continue;
                tvrTime64T ticks = vl_delay_to_ticks(d, construct_timescale(c), time_resolution, time_resolution);
                int64_t v = (int64_t)(((uint64_t)(uint32_t)ticks.hi << 32) | ticks.lo);
                int64_t &slot = t.slots[element * n + p];
                // An increment adds to what the slot holds now: the initial value or the result of
                // an earlier construct.
                slot = c->increment ? slot + v : v;
            }
        }
    sdf_vital_written++;
}

bool has_ranges(const sdf_construct_rec *c)
{
    return (c->port1 && c->port1->range) || (c->port2 && c->port2->range);
}

// The array checks; false after a report.
bool check_entry(const char *name, const sdf_generic_entry *entry, write_target &t)
{
    // The entry must hold at least one construct, which write_entry makes sure of. The first one
    // sets the pattern that the others must follow.
    const sdf_construct_rec *first = (const sdf_construct_rec *)entry->constructs->data;
    bool any_ranges = false;
    for (const slist_cell *k = entry->constructs; k; k = k->next)
        any_ranges = any_ranges || has_ranges((const sdf_construct_rec *)k->data);
    t.low1 = t.low2 = 0;
    t.width2 = 1;
    // A timing-check limit is one time per element, whatever the shape.
    bool check = KINDS[first->kind].timing_check;
    if (check && t.shape.positions != 1) {
        sdf_message(construct_file(first), first->line,
                    "SDF timing check construct maps to generic (%s) of incorrect type, it must be either "
                    "VitalDelayType or VitalDelayArrayType.",
                    name);
        return false;
    }
    // A single delay with no bit ranges needs no further check and keeps the default base and
    // width set above.
    if (!t.shape.array && !any_ranges)
        return true;
    bool r1 = first->port1 && first->port1->range, r2 = first->port2 && first->port2->range;
    for (const slist_cell *k = entry->constructs->next; k; k = k->next) {
        const sdf_construct_rec *c = (const sdf_construct_rec *)k->data;
        // One base and one width serve the whole entry, so the constructs must have ranges on the
        // same ports.
        if ((c->port1 && c->port1->range) != r1 || (c->port2 && c->port2->range) != r2) {
            sdf_message(construct_file(c), c->line,
                        "SDF construct on line %d does not have bit specs on the same ports as this construct.",
                        first->line);
            return false;
        }
    }
    // Without bits there is no telling which element of an array is meant.
    if (!any_ranges) {
        if (check)
            sdf_message(construct_file(first), first->line,
                        "SDF timing check construct maps to generic (%s) of incorrect type, it must be "
                        "VitalDelayType because the SDF construct does not have bit specs.",
                        name);
        else
            sdf_message(construct_file(first), first->line,
                        "SDF construct maps to generic (%s) of incorrect type, it must be %s because the SDF "
                        "construct does not have bit specs.",
                        name, delay_type_name(t.shape.positions));
        return false;
    }
    // Start beyond usual bit numbers, so that the first range replaces them.
    int low1 = 1 << 30, high1 = -(1 << 30), low2 = 1 << 30, high2 = -(1 << 30);
    int elements = 0;
    for (const slist_cell *k = entry->constructs; k; k = k->next) {
        const sdf_construct_rec *c = (const sdf_construct_rec *)k->data;
        elements += bits_of(c->port1) * bits_of(c->port2);
        if (r1) {
            low1 = c->port1->range->low < low1 ? c->port1->range->low : low1;
            high1 = c->port1->range->high > high1 ? c->port1->range->high : high1;
        }
        if (r2) {
            low2 = c->port2->range->low < low2 ? c->port2->range->low : low2;
            high2 = c->port2->range->high > high2 ? c->port2->range->high : high2;
        }
    }
    // The bits named by the constructs must add up to the generic's size: d[3:2] and d[1:0]
    // against an unranged clock make 2 + 2 = 4, which fits four elements.
    if (elements != t.shape.elements) {
        sdf_message(construct_file(first), first->line,
                    "SDF construct maps to generic (%s) of incorrect type or size, expected %s with %d elements.",
                    name, t.shape.array ? array_type_name(t.shape.positions) : delay_type_name(t.shape.positions),
                    elements);
        return false;
    }
    // The lowest bit named becomes element 0, so d[7:4] fills elements 0 to 3.
    t.low1 = r1 ? low1 : 0;
    t.low2 = r2 ? low2 : 0;
    t.width2 = r2 ? high2 - low2 + 1 : 1;
    return true;
}

// Several INTERCONNECT sources into one input under min or max: one
// construct of the extreme present values, bit by bit.
void write_multisource(write_target &t, const sdf_generic_entry *entry)
{
    const sdf_construct_rec *first = (const sdf_construct_rec *)entry->constructs->data;
    int positions = 0;
    int low = 1 << 30, high = -(1 << 30);
    for (const slist_cell *k = entry->constructs; k; k = k->next) {
        const sdf_construct_rec *c = (const sdf_construct_rec *)k->data;
        // The longest value list sets the number of positions; shorter ones are widened by
        // value_at.
        if (c->values.count > positions)
            positions = c->values.count;
        int l = c->port2 && c->port2->range ? c->port2->range->low : 0;
        int h = c->port2 && c->port2->range ? c->port2->range->high : 0;
        low = l < low ? l : low;
        high = h > high ? h : high;
    }
    if (positions != 1 && positions != 2 && positions != 3 && positions != 6 && positions != 12) {
        sdf_message(construct_file(first), first->line, "Invalid number of edges (%d) on INTERCONNECT delay",
                    positions);
        return;
    }
    bool want_max = sdf_state.multisource == SDF_MULTISOURCE_MAX;
    for (int bit = low; bit <= high; bit++) {
        double *values = (double *)sdf_delay_alloc(sizeof(double) * (size_t)positions);
        // Starts with each position absent; a bit is cleared when some source supplies a value.
        int absent = (1 << positions) - 1;
        for (const slist_cell *k = entry->constructs; k; k = k->next) {
            const sdf_construct_rec *c = (const sdf_construct_rec *)k->data;
            int l = c->port2 && c->port2->range ? c->port2->range->low : 0;
            int h = c->port2 && c->port2->range ? c->port2->range->high : 0;
            if (bit < l || bit > h)
                continue;
            for (int p = 0; p < positions; p++) {
                double d;
                if (!value_at(c->values, positions, p, &d))
                    continue;
                // The absent test comes first, so values[p] is compared only after it was set.
                // Sources of 3 and 5 give 5 under max and 3 under min.
                if ((absent & (1 << p)) || (want_max ? d > values[p] : d < values[p]))
                    values[p] = d;
                absent &= ~(1 << p);
            }
        }
        // Takes the first source's cell, and with it the timescale, for the combined values. It
        // and the port and range below live on the stack, which is enough because write_construct
        // keeps no pointer to them.
        sdf_construct_rec combined = *first;
        combined.increment = first->increment;
        sdf_range_rec range = {bit, bit, -1};
        sdf_port_rec destination;
        if (first->port2) {
            destination = *first->port2;
            // An unranged input must stay unranged, so that write_construct uses element 0.
            destination.range = first->port2->range ? &range : nullptr;
            combined.port2 = &destination;
        }
        combined.values.count = positions;
        combined.values.absent_mask = absent;
        combined.values.values = values;
        write_construct(t, &combined, combined.values);
    }
}

// Flags the constructs and, for copies, the construct they came from.
void mark_used(sdf_generic_entry *entry)
{
    for (slist_cell *k = entry->constructs; k; k = k->next) {
        sdf_construct_rec *c = (sdf_construct_rec *)k->data;
        c->used_by_vital = 1;
        if (c->origin)
            c->origin->used_by_vital = 1;
        // PORT and INTERCONNECT delays can land on another instance than the cell's own, so they
        // do not mark the cell as mapped.
        if (c->kind != SDF_PORT && c->kind != SDF_INTERCONNECT && c->cell)
            c->cell->mapped_to_vital = 1;
    }
}

// Writes one entry into the slots; false when nothing was written.
bool write_entry(const char *name, sdf_generic_entry *entry, write_target &t)
{
    // Set before the checks: the generic exists even if the constructs do not fit it, so it must
    // not be reported as missing.
    entry->matched = 1;
    if (!entry->constructs || !check_entry(name, entry, t))
        return false;
    const sdf_construct_rec *first = (const sdf_construct_rec *)entry->constructs->data;
    // Merging applies to several sources only. Under the latest rule they are written in order and
    // the last one stands.
    if (first->kind == SDF_INTERCONNECT && entry->constructs->next &&
        sdf_state.multisource != SDF_MULTISOURCE_LATEST) {
        write_multisource(t, entry);
        return true;
    }
    bool wrote = false;
    for (slist_cell *k = entry->constructs; k; k = k->next) {
        const sdf_construct_rec *c = (const sdf_construct_rec *)k->data;
        // Skips only this construct; later ones with absolute values may still be written.
        if (c->increment && !t.has_initial) {
            sdf_message(construct_file(c), c->line,
                        "The SDF INCREMENT construct cannot be applied to a generic that does not have an "
                        "initial value.");
            continue;
        }
        // Too many values are refused, while too few are widened or written in part by value_at.
        if (c->values.count > t.shape.positions) {
            sdf_message(construct_file(c), c->line, "SDF construct maps to generic (%s) of incorrect type, expected %s.",
                        name, delay_type_name(c->values.count));
            continue;
        }
        write_construct(t, c, c->values);
        wrote = true;
    }
    return wrote;
}

// Prefers the name of the primary unit, so an architecture is looked up by its entity; wildcard
// cells are keyed by that name. Null without a design unit.
const char *entity_name_of(hier_rec *region)
{
    du_rec *unit = hier_du_of(region);
    if (!unit)
        return nullptr;
    if (unit->primary && unit->primary->primary_name)
        return unit->primary->primary_name;
    return unit->primary_name;
}

}  // namespace

// Returns the caller's record unchanged unless a delay was written, and otherwise a new pool
// record that takes its place. result is an override or null; initial is the default value or
// null.
generic_rec *sdf_annotate_generic(const char *name, const type_desc *type, generic_rec *result, const void *initial)
{
    if (!sdf_annotation_active())
        return result;
    // Searches the tree again only when elaboration has moved to another region.
    if (current_for != current_region && current_region)
        sdf_find_instance(current_region);
    if (!current_node && !current_wildcard)
        return result;
    const char *key = normalized(name);
    sdf_generic_entry *wild = nullptr;
    if (current_wildcard && current_region) {
        const char *entity = entity_name_of(current_region);
        sdf_instance_node *type_node = entity ? child_of(current_wildcard, entity, false) : nullptr;
        if (type_node) {
            // Lets the report cover this cell type, since a design unit of that name was met.
            type_node->visited = 1;
            wild = (sdf_generic_entry *)rbt_find(type_node->generics, key);
        }
    }
    sdf_generic_entry *own = current_node ? (sdf_generic_entry *)rbt_find(current_node->generics, key) : nullptr;
    if (!wild && !own)
        return result;

    // The value the generic has now: an override's or the default.
    if (result && result->value_text && !convert_generic_value(result, type))
        return result;
    const type_desc *value_type = nullptr;
    const void *value_data = nullptr;
    if (result) {
        if (type->kind == TD_ARRAY) {
            // For an array, value0 holds the address of the type and value1 that of the data; the
            // record built at the end follows the same layout.
            value_type = (const type_desc *)(uintptr_t)result->value0;
            value_data = (const void *)(uintptr_t)result->value1;
        }
    } else if (initial && type->kind == TD_ARRAY) {
        const value_desc *vd = (const value_desc *)initial;
        value_type = vd->type;
        value_data = vd->value;
    }
    generic_shape shape = classify(type, value_type);
    if (shape.cls == GC_NONE) {
        // The generic exists but cannot take delays; marking it matched keeps it out of the
        // missing-generic report.
        if (wild)
            wild->matched = 1;
        if (own)
            own->matched = 1;
        return result;
    }
    int slots_count = shape.elements * shape.positions;
    write_target t;
    // Taken from the pool because an array record points at the slots after this call returns.
    // Slots with no value stay 0.
    t.slots = (int64_t *)pool_block(sizeof(int64_t) * (size_t)slots_count);
    t.shape = shape;
    t.has_initial = result || initial;
    if (shape.cls == GC_TIME) {
        if (result)
            t.slots[0] = (int64_t)(((uint64_t)result->value1 << 32) | result->value0);
        else if (initial)
            t.slots[0] = read_time(initial);
    } else if (value_data && value_type && value_type->size >= (int)(sizeof(int64_t) * (size_t)slots_count)) {
        // Copied only when the present value is large enough to fill the slots, so the copy cannot
        // read past it.
        memcpy(t.slots, value_data, sizeof(int64_t) * (size_t)slots_count);
    } else if (!value_data) {
        // An array with no data at hand has nothing to add to, so INCREMENT constructs will be
        // refused.
        t.has_initial = t.has_initial && shape.cls == GC_TIME;
    }
    bool wrote = false;
    // The wildcard goes first, so the instance's own delays replace its values, or add to them
    // when they are increments.
    if (wild && write_entry(name, wild, t))
        wrote = true;
    if (own) {
        if (write_entry(name, own, t))
            wrote = true;
        mark_used(own);
    }
    if (!wrote)
        return result;
    generic_rec *rec = (generic_rec *)pool_block(sizeof(generic_rec));
    rec->name = const_cast<char *>(name);
    if (shape.cls == GC_TIME) {
        // Splits the 64-bit time into halves, the low one in value0: 5000000000 becomes 705032704
        // and 1.
        uint64_t v = (uint64_t)t.slots[0];
        rec->value0 = (uint32_t)v;
        rec->value1 = (uint32_t)(v >> 32);
    } else {
        rec->value0 = (uint32_t)(uintptr_t)shape.value_type;
        rec->value1 = (uint32_t)(uintptr_t)t.slots;
    }
    return rec;
}

namespace {

char report_path[4096];

void node_path(const sdf_instance_node *node, char *buf, size_t size)
{
    // Collects the nodes from the leaf up to the first one without a name, then prints them in
    // reverse, as "/top/u1".
    const sdf_instance_node *chain[PATH_NAMES_MAX + 2];
    int n = 0;
    for (const sdf_instance_node *p = node; p && p->name && n < PATH_NAMES_MAX + 2; p = p->parent)
        chain[n++] = p;
    size_t used = 0;
    buf[0] = '\0';
    for (int i = n - 1; i >= 0; i--)
        used += (size_t)snprintf(buf + used, used < size ? size - used : 0, "/%s", chain[i]->name);
}

// Carries the node through the data pointer of rbt_walk, as an entry does not know its owner.
struct report_walk {
    const sdf_instance_node *node;
};

// Reports a name that no generic asked for, at the file and line of the first construct that
// produced it.
void report_entry(void *item, void *data)
{
    const sdf_generic_entry *entry = (const sdf_generic_entry *)item;
    const sdf_instance_node *node = ((report_walk *)data)->node;
    if (entry->matched || !entry->constructs)
        return;
    const sdf_construct_rec *c = (const sdf_construct_rec *)entry->constructs->data;
    // Below a wildcard the node's name is a cell type, not part of an instance path.
    if (node->under_wildcard)
        sdf_message(construct_file(c), c->line, "%s '%s' does not have a generic named '%s'.", "Entity",
                    node->name ? node->name : "", entry->name);
    else {
        node_path(node, report_path, sizeof report_path);
        sdf_message(construct_file(c), c->line, "%s '%s' does not have a generic named '%s'.", "Instance",
                    report_path, entry->name);
    }
}

void report_node(const sdf_instance_node *node);

void report_child(void *item, void *) { report_node((const sdf_instance_node *)item); }

void report_node(const sdf_instance_node *node)
{
    // In a node that no region reached, the names were never looked up, so they say nothing about
    // missing generics. Children and the wildcard holder are searched all the same.
    if (node->visited) {
        report_walk w = {node};
        rbt_walk(node->generics, report_entry, &w);
    }
    rbt_walk(node->children, report_child, nullptr);
    if (node->wildcard)
        report_node(node->wildcard);
}

}  // namespace

// Belongs after the last generic has been annotated, because it drops the tree and
// sdf_annotation_active then returns 0. Missing generics are reported even when verbose is off.
void sdf_vital_total()
{
    if (!tree_valid())
        return;
    if (sdf_state.verbose) {
        print_banner();
        core_printf("# Total VITAL generics annotated in the design: %u\n", sdf_vital_written);
    }
    report_node(root);
    if (sdf_state.verbose)
        print_closing_line();
    // The tree goes with the pools that follow.
    current_node = current_wildcard = nullptr;
    current_for = nullptr;
    root = nullptr;
    tree_pool = nullptr;
}

// Module ports and the connection of an instance's ports.
#include "kernel/verilog/vl_ports.h"

#include <cstdio>
#include <cstring>

#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/process.h"
#include "kernel/core/triggers.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"
#include "kernel/util/ptr_index.h"
#include "kernel/verilog/vl_driver.h"
#include "shared/vreg/vreg.h"
#include "shared/base/messages.h"

// Connections of the instance being elaborated collect here: vl_create_conn adds one node per
// connection, vl_set_hiconn adds further bits to the newest, and vl_connect_module matches the
// nodes with the ports of the current scope. Each way out of vl_connect_module empties the list,
// so the next instance numbers its connections from 0 again.
vl_conn_list vl_current_conns;
int vl_warn_tfmpc = 1, vl_warn_pcdpc = 1;
// Nodes and pieces come from core_nofree_alloc and are recycled through these two lists rather
// than released, so their number follows the largest instance, not the whole design.
static vl_conn_node *free_nodes;
static vl_conn_piece *free_pieces;
static vl_module_ports *port_tables;
static ptr_index port_owners;   // a port -> the table it was put in
// Nets whose update-action word holds a reference list.
struct listed_net {
    vl_net_rec *net;
    listed_net *next;
};
// Lets vl_instance_ports_reset find the nets whose word was taken over by take_word, without
// walking the design.
static listed_net *listed_nets;

// ---------------------------------------------------------------- hooks

static void *nb_scope(void)
{
    routine_not_built("vl_port_scope");
    return nullptr;
}
static void no_location(const char **file, long *line)
{
    *file = "";
    *line = 0;
}
// The text goes through "%s" because it is already formatted and may hold a percent sign from a
// name.
static void plain_fatal(const char *text) { rt_report(SEV_FATAL, "%s\n", text); }
static void plain_error(const char *text) { rt_report(SEV_ERROR, "%s\n", text); }
static void plain_warning(const char *text) { rt_report(SEV_WARNING, "%s\n", text); }
// Without the elaboration's answer every instance is under a Verilog
// module; the VHDL connection is bound by the elaboration code.
static int parent_is_verilog(void) { return 0; }
static void nb_vhdl(vl_module_ports *) { routine_not_built("vl_connect_port_to_vhdl"); }
// Without the hierarchy's answer every instance counts as connected.
static int never_top(void) { return 0; }
static const vl_port_hooks_t defaults = {nb_scope,      no_location,       plain_fatal, plain_error,
                                         plain_warning, parent_is_verilog, nb_vhdl,     never_top};
// A working copy that other code may overwrite hook by hook; vl_port_hooks_reset puts the defaults
// back as a whole.
vl_port_hooks_t vl_port_hooks = defaults;
void vl_port_hooks_reset(void) { vl_port_hooks = defaults; }

// The result lives in one static buffer that the next call overwrites. connect_port keeps its
// pointer across calls that may end here again, which works because those calls pass the same
// number and so write the same text.
const char *ordinal_text(int n)
{
    static char buffer[24];
    int m = n < 100 ? n : n % 100;
    // From 20 up the last digit decides, while 11 to 13 keep "th": 21 gives m = 1 and "21st", 112
    // gives m = 12 and "112th".
    m = m < 20 ? m : m % 10;
    const char *suffix = m == 1 ? "st" : m == 2 ? "nd" : m == 3 ? "rd" : "th";
    snprintf(buffer, sizeof buffer, "%d%s", n, suffix);
    return buffer;
}

// The format must take exactly one string, which is why messages without a word end in "%s" and
// pass "". The body is cut at 255 characters before the location is put in front.
void vl_port_message(void (*sink)(const char *), const char *format, const char *word)
{
    const char *file;
    long line;
    vl_port_hooks.instance_location(&file, &line);
    char body[256], text[600];
    snprintf(body, sizeof body, format, word ? word : "");
    snprintf(text, sizeof text, "%s(%ld): %s", file, line, body);
    sink(text);
}

// ---------------------------------------------------------------- connection lists

static uint32_t width_of(const type_desc *t)
{
    // A missing type counts as one bit, and so does a width of zero or less, so a piece always
    // covers at least one bit.
    int32_t w = t ? td_width(t) : 1;
    return w > 0 ? (uint32_t)w : 1u;
}

static vl_conn_piece *new_piece(vl_net_slot *bits, const type_desc *type)
{
    vl_conn_piece *p = free_pieces;
    if (p)
        free_pieces = p->next;
    else
        p = (vl_conn_piece *)core_nofree_alloc(sizeof *p);
    p->bits = bits;
    p->type = type;
    p->next = nullptr;
    return p;
}

// Pieces stay in the order given, since connect_port hands out port bits from the first piece
// onward.
static void append_piece(vl_conn_node *n, vl_conn_piece *p)
{
    vl_conn_piece **at = &n->pieces;
    while (*at)
        at = &(*at)->next;
    *at = p;
}

void vl_create_conn(const char *port_name, void *object, const type_desc *type, int target)
{
    vl_conn_node *n = free_nodes;
    if (n)
        free_nodes = n->next;
    else
        n = (vl_conn_node *)core_nofree_alloc(sizeof *n);
    // A recycled node still carries its old pieces and next link, so it is cleared before use.
    memset(n, 0, sizeof *n);
    n->port_name = port_name;
    n->object = object;
    n->type = type;
    n->target = target;
    n->number = vl_current_conns.count++;
    // One named connection makes the whole list count as named, and vl_connect_module then matches
    // by name throughout.
    if (port_name)
        vl_current_conns.named = 1;
    vl_net_object *o = (vl_net_object *)object;
    // Only a net whose declaration is not marked whole brings its bits along here. Any other
    // connection starts without pieces and counts as unconnected unless vl_set_hiconn adds some.
    if (o && o->decl && (o->decl->type_word & 0xFFFFu) == VL_ACC_NET && !o->decl->whole)
        n->pieces = new_piece(vl_net_slots(o), type ? type : o->type);
    if (vl_current_conns.last)
        vl_current_conns.last->next = n;
    else
        vl_current_conns.first = n;
    vl_current_conns.last = n;
}

// Applies to the connection made last, so it must follow its vl_create_conn; with no connection in
// the list the call does nothing.
void vl_set_hiconn(vl_net_slot *bits, const type_desc *type)
{
    if (vl_current_conns.last)
        append_piece(vl_current_conns.last, new_piece(bits, type));
}

void vl_connect_module_free_list(void)
{
    for (vl_conn_node *n = vl_current_conns.first; n;) {
        // Both next links are read first, because putting a node or piece on its free list
        // overwrites the link being followed.
        vl_conn_node *next = n->next;
        for (vl_conn_piece *p = n->pieces; p;) {
            vl_conn_piece *pn = p->next;
            p->next = free_pieces;
            free_pieces = p;
            p = pn;
        }
        n->next = free_nodes;
        free_nodes = n;
        n = next;
    }
    vl_current_conns = vl_conn_list{};
}

// ---------------------------------------------------------------- port records

// The tables by scope, open addressing (a design of many instances looks
// its tables up once a phase each): a power-of-two array of slots, at most
// half full; it goes with the elaboration pool, forgotten at restart.
static vl_module_ports **port_index;
static uint32_t port_index_size, port_index_used;

// The size must be a power of two for the mask to work. The shift folds the high bits of the
// product into the low ones that the mask keeps.
static uint32_t scope_hash(const void *scope, uint32_t size)
{
    uint32_t h = (uint32_t)(uintptr_t)scope * 2654435761u;
    return (h ^ (h >> 15)) & (size - 1);
}

// Linear probing ends at an empty slot, which the half-full limit guarantees. Duplicates are not
// looked for here: ports_of has already searched for the scope.
static void index_insert(vl_module_ports *m)
{
    uint32_t i = scope_hash(m->scope, port_index_size);
    while (port_index[i])
        i = (i + 1) & (port_index_size - 1);
    port_index[i] = m;
}

// The array starts at 64 slots and doubles. Positions depend on the size, so the tables are hashed
// again from the port_tables list and the old array is simply dropped.
static void index_grow(void)
{
    uint32_t size = port_index_size ? 2 * port_index_size : 64;
    port_index = (vl_module_ports **)core_nofree_alloc(size * sizeof(void *));
    memset(port_index, 0, size * sizeof(void *));
    port_index_size = size;
    for (vl_module_ports *m = port_tables; m; m = m->next)
        index_insert(m);
}

// Finds the port table of a scope. With make set, a missing one is created and entered in both the
// list and the index; otherwise null comes back.
static vl_module_ports *ports_of(void *scope, int make)
{
    if (port_index_size) {
        for (uint32_t i = scope_hash(scope, port_index_size); port_index[i]; i = (i + 1) & (port_index_size - 1))
            if (port_index[i]->scope == scope)
                return port_index[i];
    }
    if (!make)
        return nullptr;
    vl_module_ports *m = (vl_module_ports *)core_nofree_alloc(sizeof *m);
    m->scope = scope;
    m->next = port_tables;
    // The table joins the list before the index grows, because index_grow inserts whatever the
    // list holds; inserting it once more afterwards would enter it twice. With 64 slots, the 33rd
    // table gives 2 * 33 > 64 and triggers the growth to 128.
    port_tables = m;
    if (2 * (port_index_used + 1) > port_index_size)
        index_grow();
    else
        index_insert(m);
    port_index_used++;
    return m;
}

static vl_port_rec *last_port;

// Must run before vl_init_port for the same scope, since the count set here decides which slots
// are accepted. At least one pointer is allocated even for a module without ports.
void vl_create_ports(int count)
{
    vl_module_ports *m = ports_of(vl_port_hooks.current_scope(), 1);
    m->count = count > 0 ? (uint32_t)count : 0u;
    m->ports = (vl_port_rec **)core_nofree_alloc((m->count ? m->count : 1) * sizeof(void *));
}

vl_module_ports *vl_ports_of_scope(void *scope) { return scope ? ports_of(scope, 0) : nullptr; }

// The index entry is checked against the table, since a slot may have been given to another port
// since. If it no longer holds, all tables are searched, and null means that no table has the
// port.
void *vl_port_scope_of(const vl_port_rec *port)
{
    // The scope its port was given to, when its table still holds it: a
    // placed netlist asks for thousands of ports among thousands of tables.
    if (vl_module_ports *m = port ? (vl_module_ports *)ptr_index_find(&port_owners, port) : nullptr)
        for (uint32_t i = 0; i < m->count; i++)
            if (m->ports[i] == port)
                return m->scope;
    for (vl_module_ports *m = port ? port_tables : nullptr; m; m = m->next)
        for (uint32_t i = 0; i < m->count; i++)
            if (m->ports[i] == port)
                return m->scope;
    return nullptr;
}

// The width comes from the type, else from the inner net, else it is 1. The record is allocated
// with its bit array at the end, so the width is fixed from here on.
vl_port_rec *vl_init_port(int slot, vl_port_decl *decl, vl_net_object *inner, const type_desc *type)
{
    uint32_t width = type ? width_of(type) : (inner ? vl_net_width(inner) : 1);
    size_t bytes = offsetof(vl_port_rec, bits) + (width ? width : 1) * sizeof(vl_port_bit);
    vl_port_rec *p = (vl_port_rec *)core_nofree_alloc(bytes);
    p->decl = decl;
    p->type = type;
    p->width = width;
    for (uint32_t i = 0; i < width; i++)
        p->bits[i].port = p;
    // vl_set_loconn fills whichever port was made last, so this must be set before the call below
    // and before any later calls for the same port.
    last_port = p;
    // An inner object marked whole brings no bits here, which leaves filled where it is for
    // separate vl_set_loconn calls.
    if (inner && !(inner->decl && inner->decl->whole))
        vl_set_loconn(vl_net_slots(inner), inner->type);
    vl_module_ports *m = ports_of(vl_port_hooks.current_scope(), 1);
    // A port outside the table's count is still returned and still takes inner bits, but
    // vl_connect_module will not see it.
    if (slot >= 0 && (uint32_t)slot < m->count) {
        m->ports[slot] = p;
        port_owners.alloc = core_nofree_alloc;
        ptr_index_add(&port_owners, p, m);
    }
    return p;
}

void vl_set_loconn(vl_net_slot *bits, const type_desc *type)
{
    vl_port_rec *p = last_port;
    if (!p || !bits)
        return;
    uint32_t n = width_of(type);
    // Successive calls continue at filled, and surplus bits are dropped: on a 4-bit port, a 3-bit
    // call fills bits 0 to 2 and a following 2-bit call fills only bit 3. The address of the slot
    // is kept, not the net, so that a merge can redirect the slot later.
    for (uint32_t i = 0; i < n && p->filled < p->width; i++)
        p->bits[p->filled++].inner = &bits[i].net;
}

// ---------------------------------------------------------------- dominance

static int type_index(unsigned t) { return t >= 260 && t <= 270 ? (int)(t - 260) : 0; }
// The order must match the type codes from 260 up, because type_index only subtracts: 261 is WAND
// and 270 is SUP1. Codes outside the range count as W.
enum { W, WAND, WOR, TRI, TRIAND, TRIOR, TRI0, TRI1, TRIREG, SUP0, SUP1 };

// Decides which net survives a merge: 1 for the outer, 0 for the inner. A plain inner net always
// yields, an inner supply yields only to another supply, and other inner types win over a plain
// outer net. For example, WAND inside and W outside gives 0, but WAND inside and TRI0 outside
// gives 1.
int vl_port_outer_dominates(unsigned inner_type, unsigned outer_type)
{
    int i = type_index(inner_type), o = type_index(outer_type);
    if (i == W || i == TRI)
        return 1;
    if (i == SUP0 || i == SUP1)
        return o == SUP0 || o == SUP1;
    if (o == W || o == TRI)
        return 0;
    if ((i == TRI0 || i == TRI1) && o == TRIREG)
        return 0;
    return 1;
}

// The relation is symmetric, so swapping inner and outer gives the same answer. It only leads to a
// warning; the nets are merged all the same by vl_port_outer_dominates.
int vl_port_types_conflict(unsigned inner_type, unsigned outer_type)
{
    int i = type_index(inner_type), o = type_index(outer_type);
    switch (i) {
    case WAND:
    case TRIAND: return o == WOR || o == TRIOR || o == TRI0 || o == TRI1 || o == TRIREG;
    case WOR:
    case TRIOR: return o == WAND || o == TRIAND || o == TRI0 || o == TRI1 || o == TRIREG;
    case TRI0: return o == WOR || o == WAND || o == TRIAND || o == TRIOR || o == TRI1;
    case TRI1: return o == WOR || o == WAND || o == TRIAND || o == TRIOR || o == TRI0;
    case TRIREG: return o == WAND || o == WOR || o == TRIAND || o == TRIOR;
    case SUP0: return o == SUP1;
    case SUP1: return o == SUP0;
    default: return 0;
    }
}

// ---------------------------------------------------------------- reference lists

int vl_net_holds_port_list(const vl_net_rec *net) { return (net->flags2 & VL_NET_PORT_LIST) != 0; }

// The update_action word has two uses, and the VL_NET_PORT_LIST flag tells which one holds.
// Reading it as a list without the flag would follow an action address as if it were a port bit.
static vl_port_bit *ref_list(vl_net_rec *n) { return vl_net_holds_port_list(n) ? (vl_port_bit *)n->update_action : nullptr; }

// A record still holding qvksVlInit gives its word to the reference list.
static void take_word(vl_net_rec *n)
{
    if (vl_net_holds_port_list(n))
        return;
    n->update_action = nullptr;
    n->flags2 |= VL_NET_PORT_LIST;
    listed_net *l = (listed_net *)core_free_alloc(sizeof *l);
    l->net = n;
    l->next = listed_nets;
    listed_nets = l;
}

static void add_ref(vl_net_rec *n, vl_port_bit *b)
{
    take_word(n);
    b->ref_next = (vl_port_bit *)n->update_action;
    n->update_action = b;
}

// Redirects the inner and outer slots of every port bit on the net's list to the net itself, so
// code reading the net through those slots sees the merged one.
static void point_slots_at(vl_net_rec *s)
{
    for (vl_port_bit *b = ref_list(s); b; b = b->ref_next) {
        if (b->inner)
            *b->inner = s;
        if (b->outer)
            *b->outer = s;
    }
}

// The shared sentinel marks an empty chain and must not be merged as if it were a real trigger, so
// it is reported as null.
static trigger_rec *chain_of(vl_net_rec *n)
{
    return n->fanout && n->fanout != automata->trigger_sentinel ? n->fanout : nullptr;
}

// Moves what hangs on o to s: triggers, drivers, port references and the extension's lists. s is
// the survivor, and the port number serves only the messages.
void vl_merge_nets(vl_net_rec *s, vl_net_rec *o, int port_number)
{
    // Two ports can lead to nets that are already one. Going on would join the driver and
    // reference lists to themselves and make them endless rings.
    if (s == o)
        return;
    take_word(s);
    take_word(o);
    // Chains, drivers, reference lists.
    trigger_rec *a = chain_of(s), *b = chain_of(o);
    s->fanout = a && b ? merge_trigger_chains(a, b) : a ? a : b;
    if (s->vhdl_driven && o->vhdl_driven) {
        const char *text = "VHDL signals shorted together through Verilog ports is unsupportable (%s port).";
        vl_port_message(vl_port_hooks.warning, text, ordinal_text(port_number));
    } else if (!s->vhdl_driven) {
        s->vhdl_driven = o->vhdl_driven;
    }
    vl_driver_rec **tail = &s->drivers;
    while (*tail)
        tail = &(*tail)->next;
    *tail = o->drivers;
    // Each moved driver must name the survivor, or it would go on updating the net that was merged
    // away.
    for (vl_driver_rec *d = o->drivers; d; d = d->next)
        d->net = s;
    o->drivers = nullptr;
    // The merged net's references go before the survivor's: the
    // survivor's list grows with every port of a net that crosses many
    // instances, the merged one's is short.
    vl_port_bit *moved = ref_list(o);
    if (moved) {
        vl_port_bit *last = moved;
        while (last->ref_next)
            last = last->ref_next;
        last->ref_next = (vl_port_bit *)s->update_action;
        s->update_action = moved;
    }
    // o keeps its flag with an empty list, so its references are not walked twice and the reset
    // still restores its word.
    o->update_action = nullptr;
    if (o->ext) {
        vl_net_ext *se = vl_net_extension(s), *oe = o->ext;
        vl_vhdl_link **vt = &se->vhdl_drivers;
        while (*vt)
            vt = &(*vt)->next;
        *vt = oe->vhdl_drivers;
        vl_switch_cell **st = &se->switches;
        while (*st)
            st = &(*st)->next;
        *st = oe->switches;
        // The switches also name their nets directly, so each mention of o is replaced along with
        // the move of the list.
        for (vl_switch_cell *c = oe->switches; c; c = c->next)
            for (vl_net_rec *&n : c->sw->nets)
                if (n == o)
                    n = s;
        vl_vhdl_link **rtl = &se->vhdl_readers;
        while (*rtl)
            rtl = &(*rtl)->next;
        *rtl = oe->vhdl_readers;
        if (oe->joined) {
            // A net holds a single joined entry; when both have one, the survivor's is kept and a
            // warning is given.
            if (se->joined) {
                const char *text =
                    "VHDL signals shorted together through Verilog ports is unsupportable (%s port).";
                vl_port_message(vl_port_hooks.warning, text, ordinal_text(port_number));
            } else {
                se->joined = oe->joined;
                se->joined_kind = oe->joined_kind;
            }
        }
    }
    point_slots_at(s);
}

// Joins the two sides of one port bit. If only one side has a net, both slots take it and no merge
// is needed; if neither has one, the bit is left alone.
static void merge_bit(vl_port_bit *bit, unsigned inner_type, unsigned outer_type, int port_number)
{
    vl_net_rec *in = *bit->inner, *out = *bit->outer;
    if (!in && !out)
        return;
    if (!in || !out) {
        vl_net_rec *one = in ? in : out;
        *bit->inner = *bit->outer = one;
        add_ref(one, bit);
        return;
    }
    vl_net_rec *s = vl_port_outer_dominates(inner_type, outer_type) ? out : in;
    vl_net_rec *o = s == out ? in : out;
    vl_merge_nets(s, o, port_number);
    add_ref(s, bit);
    // Needed although vl_merge_nets has done the same: this bit joined the list only afterwards,
    // so its own two slots may still point at the merged net.
    point_slots_at(s);
    // The surviving net resolves by the surviving type.
    unsigned t = s == out ? outer_type : inner_type;
    // A net with fewer than two drivers has nothing to resolve, so its resolution stays as it was.
    if (s->drivers && s->drivers->next)
        vl_net_choose_resolution(s, t);
}

// The type comes from the declaration behind the net's owning slot. A null net, or one without a
// declaration, counts as a wire.
static unsigned net_type_of(vl_net_rec *n)
{
    const vl_net_slot *slot = n ? (const vl_net_slot *)n->owner : nullptr;
    return slot && slot->object && slot->object->decl ? vl_decl_full_type(slot->object->decl) : (unsigned)VL_NET_WIRE;
}

// Gives every listed net its initial action back and frees the list entries. The inner pointers of
// the referencing bits are cleared on the way, which must happen before update_action is
// overwritten because that word is the head of their list.
void vl_instance_ports_reset(void)
{
    for (listed_net *l = listed_nets; l;) {
        listed_net *next = l->next;
        vl_net_rec *n = l->net;
        if (vl_net_holds_port_list(n)) {
            for (vl_port_bit *b = (vl_port_bit *)n->update_action; b; b = b->ref_next)
                b->inner = nullptr;
            n->flags2 &= (uint8_t)~VL_NET_PORT_LIST;
            n->update_action = action_address(ACT_qvksVlInit);
        }
        core_free(l);
        l = next;
    }
    listed_nets = nullptr;
}

// ---------------------------------------------------------------- connecting

static uint32_t conn_width(const vl_conn_node *n)
{
    uint32_t w = 0;
    for (const vl_conn_piece *p = n->pieces; p; p = p->next)
        w += width_of(p->type);
    return w;
}

// Connects bit by bit, from bit 0 of the port and the first piece, up to the shorter of the two.
// With an 8-bit port and pieces of 3 and 4 bits, port bits 0 to 2 and 3 to 6 are joined and bit 7
// gets no outer side. The messages before the loop do not stop the connection.
static void connect_port(vl_port_rec *port, vl_conn_node *node)
{
    if (!port->width || !node->pieces)
        return;
    const char *nth = ordinal_text(node->number + 1);
    uint32_t dir = port->decl ? port->decl->direction : VL_PORT_INPUT;
    if (!node->target && dir != VL_PORT_INPUT)
        vl_port_message(vl_port_hooks.error, "Illegal output port connection (%s connection).", nth);
    uint32_t cw = conn_width(node);
    if (cw != port->width && vl_warn_pcdpc)
        vl_port_message(vl_port_hooks.warning, "[PCDPC] - Port size does not match connection size (%s connection).", nth);
    uint32_t i = 0;
    for (vl_conn_piece *p = node->pieces; p && i < port->width; p = p->next)
        for (uint32_t k = 0; k < width_of(p->type) && i < port->width; k++, i++) {
            vl_port_bit *bit = &port->bits[i];
            bit->outer = &p->bits[k].net;
            if (!bit->inner)
                continue;
            // Both types are read before merge_bit, which may leave the two slots pointing at the
            // same net and so lose one of them.
            unsigned it = net_type_of(*bit->inner), ot = net_type_of(*bit->outer);
            if (*bit->inner && *bit->outer && vl_port_types_conflict(it, ot))
                vl_port_message(vl_port_hooks.warning, "Port type is incompatible with connection (%s connection).", nth);
            merge_bit(bit, it, ot, node->number + 1);
        }
}

// The process of an unconnected input under `unconnected_drive: a vector
// driver of strength (5, 5) on the inner net, which the process drives to
// Pu1 or Pu0 on every bit when it runs (once, in the initialisation run).
struct unconnected_drive_rec {
    vl_vector_driver *driver;
    int value;
};

static void unconnected_drive_run(void *argument)
{
    const unconnected_drive_rec *r = (const unconnected_drive_rec *)argument;
    if (!r || !r->driver)
        return;
    // Rounds up to whole 32-bit words, so 33 bits need 2. Up to 128 bits fit the local array, and
    // only wider drivers take memory that must be freed below.
    uint32_t words = (r->driver->count + 31) / 32;
    vreg small[4] = {};
    vreg *v = words <= 4 ? small : (vreg *)core_free_alloc(words * sizeof(vreg));
    for (uint32_t w = 0; w < words; w++) {
        v[w].val = r->value ? ~0u : 0u;
        v[w].unk = 0;
    }
    vl_drive_vector_no_delay(r->driver, v);
    if (v != small)
        core_free(v);
}

static void unconnected_drive(vl_port_rec *port, int value)
{
    const char *name = value ? "<unconnected drive pull1>" : "<unconnected drive pull0>";
    unconnected_drive_rec *r = (unconnected_drive_rec *)core_nofree_alloc(sizeof(unconnected_drive_rec));
    r->value = value;
    // The process is made first because the vector driver takes it as an argument. Until the
    // driver is stored at the end, the null makes unconnected_drive_run do nothing.
    r->driver = nullptr;
    process_rec *p = new_process(name, unconnected_drive_run, r, 1);
    type_desc t{};
    t.kind = TD_NET;
    td_set_width(&t, (int32_t)port->width);
    vl_vector_driver *d = vl_create_vector_driver(&t, 5, 5, p);
    for (uint32_t i = 0; i < port->width; i++) {
        vl_net_rec **slot = port->bits[i].inner;
        // Bits without an inner net get no driver link, though the driver still has an element for
        // them.
        if (slot && *slot)
            vl_link_driver(slot, (vl_driver_rec *)&d->bits[i]);
    }
    r->driver = d;
}

// Matches the collected connections with the current scope's ports. A negative unconnected leaves
// open inputs alone, otherwise it is the value they are pulled to; named_ports tells whether the
// module's ports can be found by name.
void vl_connect_module(int unconnected, int named_ports)
{
    vl_module_ports *m = ports_of(vl_port_hooks.current_scope(), 0);
    uint32_t ports = m ? m->count : 0;
    // A top module's ports are connected to nothing.
    if (vl_port_hooks.instance_is_top()) {
        vl_connect_module_free_list();
        return;
    }
    if (vl_port_hooks.parent_is_vhdl()) {
        if (!named_ports)
            vl_port_hooks.error("Cannot instantiate module with unnamed ports from VHDL.");
        else if (m)
            vl_port_hooks.connect_to_vhdl(m);
        vl_connect_module_free_list();
        return;
    }
    // A scope without a table counts as having no ports, so a single connection already ends here.
    // Past this point m is used only under an index below ports, which keeps a null m from being
    // read.
    if ((uint32_t)vl_current_conns.count > ports) {
        vl_port_message(vl_port_hooks.fatal, "Too many port connections.%s", "");
        vl_connect_module_free_list();
        return;
    }
    if ((uint32_t)vl_current_conns.count < ports && vl_warn_tfmpc) {
        int any_width = 0;
        // Missing connections are reported only if some port has bits, so a module whose ports are
        // all empty stays quiet.
        for (uint32_t i = 0; i < ports; i++)
            any_width |= m->ports[i] && m->ports[i]->width;
        if (any_width)
            vl_port_message(vl_port_hooks.warning, "[TFMPC] - Too few port connections.%s", "");
    }
    uint8_t *connected = (uint8_t *)core_free_alloc(ports ? ports : 1);
    if (vl_current_conns.named && !named_ports) {
        vl_port_message(vl_port_hooks.fatal, "Module with unnamed port(s) may not be connected by name%s", "");
    } else if (vl_current_conns.named) {
        for (vl_conn_node *n = vl_current_conns.first; n; n = n->next) {
            uint32_t i = 0;
            // A port or connection without a name never matches, and the first port with the name
            // wins.
            while (i < ports && !(m->ports[i] && m->ports[i]->decl && m->ports[i]->decl->name && n->port_name &&
                                  strcmp(m->ports[i]->decl->name, n->port_name) == 0))
                i++;
            if (i == ports) {
                char word[300];
                // The word closes the quote that the format opens: port "a" as second connection
                // gives "Port 'a' not found in module (2nd connection)."
                snprintf(word, sizeof word, "%s' not found in module (%s", n->port_name ? n->port_name : "",
                         ordinal_text(n->number + 1));
                vl_port_message(vl_port_hooks.error, "Port '%s connection).", word);
                continue;
            }
            connect_port(m->ports[i], n);
            connected[i] = n->pieces != nullptr;
        }
    } else {
        uint32_t i = 0;
        // Matching by position: an empty port slot still uses up its connection, so later ones
        // keep their places.
        for (vl_conn_node *n = vl_current_conns.first; n && i < ports; n = n->next, i++)
            if (m->ports[i]) {
                connect_port(m->ports[i], n);
                // A connection without pieces leaves its port unconnected, so an input left open
                // on purpose is pulled like one that was not mentioned.
                connected[i] = n->pieces != nullptr;
            }
    }
    // Every inner bit gets its record; unconnected inputs may be pulled.
    for (uint32_t i = 0; i < ports; i++) {
        vl_port_rec *p = m->ports[i];
        if (!p)
            continue;
        // A port without a declaration is taken as an input, as in connect_port.
        if (unconnected >= 0 && !connected[i] && (!p->decl || p->decl->direction == VL_PORT_INPUT))
            unconnected_drive(p, unconnected);
    }
    core_free(connected);
    vl_connect_module_free_list();
}

void vl_ports_restart_reset(void)
{
    // This comes first because it still follows the port bits reached from the nets. The rest only
    // forgets pointers into pool memory, and no free list or table may survive to hand out old
    // records.
    vl_instance_ports_reset();
    vl_current_conns = vl_conn_list{};
    free_nodes = nullptr;
    free_pieces = nullptr;
    port_tables = nullptr;
    memset(&port_owners, 0, sizeof port_owners);
    port_index = nullptr;
    port_index_size = port_index_used = 0;
    last_port = nullptr;
}

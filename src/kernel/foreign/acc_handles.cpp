// Access handles: the builders of the handles the hierarchy does not hold,
// the handle routines, the type predicates and the comparison of handles.
#include "kernel/foreign/acc_entry.h"
#include "kernel/foreign/acc_handles.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/core/core_alloc.h"
#include "kernel/core/eval_act_tables.h"
#include "kernel/core/fail_guard.h"
#include "kernel/foreign/acc_cross.h"
#include "kernel/verilog/vl_path.h"
#include "kernel/verilog/vl_tchk.h"
#include "kernel/foreign/acc_iterate.h"
#include "kernel/foreign/acc_prims.h"
#include "kernel/foreign/pli_systf.h"
#include "kernel/verilog/systf_args.h"
#include "kernel/verilog/vl_contasgn.h"
#include "kernel/verilog/vl_driver.h"
#include "kernel/verilog/vl_net_object.h"
#include "kernel/verilog/vl_ports.h"
#include "kernel/verilog/vl_var.h"
#include "shared/vreg/vreg.h"

// ---------------------------------------------------------------- messages

// Through the common messages: the display switches, the error flag.
void acc_refuse(const char *routine, const char *text) { acc_cross.acc_error(routine, "%s", text); }

// Takes the message path and not the error path of acc_refuse. The text is passed as an argument
// to "%s", so a percent sign in it is printed and not read as a format.
void acc_warn(const char *routine, const char *text) { acc_cross.acc_message(routine, "%s", text); }

// ---------------------------------------------------------------- caches

// A table from one record's address to the handle made for it, open
// addressing, grown by doubling; its records live as long as the design.
struct ptr_map {
    // A null key marks an empty slot, so null cannot itself be a key. Single entries are not
    // removed, which is what lets a search stop at the first empty slot.
    const void **keys;
    void **values;
    // The size is 0 before the first entry and a power of two afterwards; used counts distinct
    // keys.
    uint32_t size, used;
};

// The shift drops low address bits that alignment leaves alike, and the mask replaces a division.
// The mask works only because the size is a power of two.
static uint32_t ptr_hash(const void *p, uint32_t size) { return (uint32_t)(((uintptr_t)p >> 2) * 2654435761u) & (size - 1); }

static void *map_get(const ptr_map *m, const void *key)
{
    // A map without a table has no slots to probe, and its size of 0 would make the mask useless.
    if (!m->size)
        return nullptr;
    // The loop ends without a bound because map_put keeps at least half of the slots empty.
    for (uint32_t i = ptr_hash(key, m->size); m->keys[i]; i = (i + 1) & (m->size - 1))
        if (m->keys[i] == key)
            return m->values[i];
    return nullptr;
}

// Declared ahead because map_grow and map_put call each other.
static void map_put(ptr_map *m, const void *key, void *value);

static void map_grow(ptr_map *m)
{
    // The old arrays are kept aside until their entries have been put again, since a key's slot
    // depends on the size. The doubled table is never more than half full during this, so map_put
    // does not come back here.
    ptr_map old = *m;
    m->size = old.size ? old.size * 2 : 64;
    m->used = 0;
    m->keys = (const void **)core_free_alloc(m->size * sizeof(void *));
    m->values = (void **)core_free_alloc(m->size * sizeof(void *));
    // Only the keys need clearing: a value is read only where its key is set.
    memset(m->keys, 0, m->size * sizeof(void *));
    for (uint32_t i = 0; i < old.size; i++)
        if (old.keys[i])
            map_put(m, old.keys[i], old.values[i]);
    if (old.size) {
        core_free(old.keys);
        core_free(old.values);
    }
}

static void map_put(ptr_map *m, const void *key, void *value)
{
    // Grows before the table would be more than half full. With 64 slots the 32nd key still fits,
    // as 2 * 32 is not above 64, and the 33rd doubles the table to 128.
    if (2 * (m->used + 1) > m->size)
        map_grow(m);
    uint32_t i = ptr_hash(key, m->size);
    // Stops at the key itself or at the first empty slot. A key already present gets the new value
    // and is not counted again.
    while (m->keys[i] && m->keys[i] != key)
        i = (i + 1) & (m->size - 1);
    if (!m->keys[i])
        m->used++;
    m->keys[i] = key;
    m->values[i] = value;
}

// Frees the table's own arrays only; the handles it pointed to are left alone.
static void map_clear(ptr_map *m)
{
    if (m->size) {
        core_free(m->keys);
        core_free(m->values);
    }
    *m = ptr_map{};
}

static ptr_map net_bits;       // element (slot) -> net bit
static ptr_map port_handles;   // vl_port_rec -> port handle
static ptr_map net_nodes;      // vl_net_object -> its node
// Set when the walk starts and cleared together with net_nodes, so the whole design is indexed at
// most once for each filling of that map.
static int net_nodes_indexed;  // every node of the design is in net_nodes
static ptr_map module_ports;   // module node -> its port handle array (count first)
static ptr_map arg_constants;  // system task argument -> its constant handle
static ptr_map source_constants; // constant source process -> its constant handle

// Built handles live in the current instance's acc pool, which acc_close
// and restart destroy.
void *acc_built_alloc(size_t size) { return acc_cross.acc_pool_alloc(size); }

void acc_built_destroy(void) { acc_cross.acc_pool_destroy(nullptr); }

// The maps are keyed by address, so they must be dropped when the records behind them go.
// Otherwise a new record placed at an old address would be given the old record's handle. The
// index flag goes with net_nodes, or the walk would not be made again for the new design.
void acc_handles_reset(void)
{
    map_clear(&net_bits);
    map_clear(&port_handles);
    map_clear(&net_nodes);
    net_nodes_indexed = 0;
    map_clear(&module_ports);
    map_clear(&arg_constants);
    map_clear(&source_constants);
}

// With pool set, the descriptor shares the life of the handles in the access pool; without it, it
// comes from the kernel's allocator and suits handles kept in the maps. Descriptor and handle
// should come from the same place. The name is kept as a pointer, so it has to outlive the
// descriptor.
static acc_object_rec *new_desc(int32_t kind, int32_t full, const char *name, const hier_desc *at, int pool)
{
    hier_desc *d = (hier_desc *)(pool ? acc_built_alloc(sizeof(hier_desc)) : core_free_alloc(sizeof(hier_desc)));
    // Only the kernel's block is cleared here. A pool descriptor relies on what the pool hands out
    // for the fields that are not set below.
    if (!pool)
        memset(d, 0, sizeof *d);
    // The kind fills the low 16 bits and the full type the high 16: kind 234 with full type 236
    // makes 0x00EC00EA.
    d->kind_type = (uint32_t)(kind & 0xFFFF) | ((uint32_t)full << 16);
    d->name = name;
    if (at) {
        d->file_index = at->file_index;
        d->line = at->line;
        d->unit = at->unit;
    }
    return (acc_object_rec *)d;
}

// ---------------------------------------------------------------- nets

static vl_net_object *net_object(const hier_rec *net)
{
    // A net node keeps its net object in the processes field. Other kinds use that field
    // differently, so the kind is tested before the cast, and a null node gives null.
    return net && hier_node_kind(net) == accNet ? (vl_net_object *)net->processes : nullptr;
}

vl_net_slot *acc_net_elements(hier_rec *net, uint32_t *count)
{
    *count = 0;
    // A net without separate bits, or one declared whole, has no elements to hand out: the result
    // is null and the count 0. A null net is accepted as well.
    vl_net_object *o = net_object(net);
    if (!o || !o->bits || (o->decl && o->decl->whole))
        return nullptr;
    *count = vl_net_width(o);
    return vl_net_slots(o);
}

int32_t acc_net_bit_index(hier_rec *net, uint32_t element)
{
    // The element is a slot number and the answer an index in the declared range. Without a net
    // object the conversion gets a null type.
    vl_net_object *o = net_object(net);
    return vl_net_slot_index(o ? o->type : nullptr, element);
}

static int net_is_vector(const hier_rec *net)
{
    const type_desc *t = net ? (const type_desc *)net->data : nullptr;
    // A one-bit net with a left bound other than 0, such as [3:3], counts as a vector, because its
    // bit has an index that must not be lost. A plain scalar and [0:0] do not.
    return t && (td_width(t) > 1 || td_left(t) != 0);
}

void *acc_make_net_bit(hier_rec *net, uint32_t element)
{
    uint32_t n = 0;
    vl_net_slot *slots = acc_net_elements(net, &n);
    if (!slots || element >= n)
        return nullptr;
    // A scalar net stands for its only bit, so its own node is returned and no bit handle is made.
    if (!net_is_vector(net))
        return net;
    vl_net_slot *e = &slots[element];
    // Each slot gets one bit handle, made at the first request, so asking again for the same bit
    // returns the same pointer.
    if (void *b = map_get(&net_bits, e))
        return b;
    acc_net_bit_rec *b = (acc_net_bit_rec *)core_free_alloc(sizeof(acc_net_bit_rec));
    // The handle stays in the map after the access pool is gone, so neither it nor its descriptor
    // may come from the pool.
    b->head.desc = new_desc(accNetBit, acc_full_type_of(net), net->desc->name, net->desc, 0);
    b->head.parent = net->parent;
    b->head.next_sibling = nullptr;
    b->element = e;
    b->net = net;
    map_put(&net_bits, e, b);
    return b;
}

// The node of a net object: looked for among the children of the scope
// given, then through the whole tree; remembered.
static hier_rec *find_net_node(hier_rec *scope, const vl_net_object *o)
{
    // The nets directly in this scope are tried before any scope below it, so the nearest node of
    // a net object wins.
    for (hier_rec *c = hier_next_child(scope, nullptr); c; c = c->next_sibling) {
        if (hier_node_kind(c) == accNet && c->processes == o)
            return c;
    }
    for (hier_rec *c = hier_next_child(scope, nullptr); c; c = c->next_sibling)
        if (hier_is_scope(c))
            if (hier_rec *n = find_net_node(c, o))
                return n;
    return nullptr;
}

// Every net node of the design in the order a walk from the root meets
// them (the first node of an object stays), so that a lookup without a
// hint costs no walk of the design per net.
static void index_net_nodes(hier_rec *scope)
{
    // Nets of this scope are entered before the scopes below are walked, in the order
    // find_net_node uses, so both ways settle on the same node when an object has several.
    for (hier_rec *c = hier_next_child(scope, nullptr); c; c = c->next_sibling)
        if (hier_node_kind(c) == accNet && c->processes && !map_get(&net_nodes, c->processes))
            map_put(&net_nodes, c->processes, c);
    for (hier_rec *c = hier_next_child(scope, nullptr); c; c = c->next_sibling)
        if (hier_is_scope(c))
            index_net_nodes(c);
}

// Tries the cheapest way first: the map, then a single indexing of the whole design when there is
// no hint, then a walk below the hint, and last a walk from the root.
hier_rec *acc_net_node_of(const vl_net_object *o, hier_rec *hint)
{
    if (!o)
        return nullptr;
    if (hier_rec *n = (hier_rec *)map_get(&net_nodes, o))
        return n;
    if (!hint && !net_nodes_indexed && root_region) {
        net_nodes_indexed = 1;
        index_net_nodes(root_region);
        if (hier_rec *n = (hier_rec *)map_get(&net_nodes, o))
            return n;
    }
    hier_rec *n = hint ? find_net_node(hint, o) : nullptr;
    if (!n)
        n = find_net_node(root_region, o);
    // Only a node that was found is remembered; an object without a node is searched for again at
    // each request.
    if (n)
        map_put(&net_nodes, o, n);
    return n;
}

// An element of a net inserted behind another (a port delay's, a path
// output's) stands for the element it was inserted behind: the inserted
// object's scope word names that object, and the bit keeps its place.
static vl_net_slot *standing_element(vl_net_slot *e)
{
    // Follows a chain of inserted objects back to the net they were put behind. The depth limit
    // ends the loop should the scope words ever form a ring.
    for (int depth = 0; e && e->net && e->object && depth < 64; depth++) {
        // The inserted bit's own element (the element given may be a copy).
        vl_net_slot *own = static_cast<vl_net_slot *>(e->net->owner);
        // Stops at an element that was not inserted, or whose value record is owned by a bit of
        // some other object.
        if (!(e->net->flags & VL_NET_INSERTED) || !own || own->object != e->object)
            break;
        vl_net_object *behind = (vl_net_object *)e->object->scope;
        // The slot number means the same bit only when both objects have the same type, so the
        // walk ends where the types differ.
        if (!behind || behind->type != e->object->type)
            break;
        // Carries the place over: slot 3 of the inserted object becomes slot 3 of the one behind
        // it. The place is taken from the owning bit because the element given may lie outside the
        // object's slots.
        e = &vl_net_slots(behind)[own - vl_net_slots(e->object)];
    }
    return e;
}

hier_rec *acc_handle_net(vl_net_slot *element)
{
    // Gives the node of the whole net, whichever of its bits the element is. No hint is passed, so
    // the first unknown net may cause the design to be indexed.
    element = standing_element(element);
    return element ? acc_net_node_of(element->object, nullptr) : nullptr;
}

void *acc_resolve_net(vl_net_slot *element)
{
    // The element is replaced before the subtraction below, so that the slot number is counted in
    // the same object whose node was found.
    element = standing_element(element);
    hier_rec *net = acc_handle_net(element);
    if (!net)
        return nullptr;
    vl_net_slot *slots = vl_net_slots(element->object);
    return acc_make_net_bit(net, (uint32_t)(element - slots));
}

void *acc_make_bit_handle(vl_net_slot *element, const type_desc *range)
{
    hier_rec *net = acc_handle_net(element);
    if (!net)
        return nullptr;
    const type_desc *t = (const type_desc *)net->data;
    // A range equal to the declared one is the whole net, so its own node is returned and not a
    // part select.
    if (t && range && td_left(range) == td_left(t) && td_right(range) == td_right(t))
        return net;
    // Part selects are made anew in the pool at each request, so accx_compare_handles has to
    // compare them by content.
    acc_part_select_rec *p = (acc_part_select_rec *)acc_built_alloc(sizeof(acc_part_select_rec));
    p->head.desc = new_desc(ACC_PART_SELECT, ACC_PART_SELECT, net->desc->name, net->desc, 1);
    p->head.parent = net->parent;
    if (range)
        p->range = *range;
    p->first = element;
    p->net = net;
    return p;
}

// ---------------------------------------------------------------- ports

acc_port_rec **acc_module_ports(hier_rec *module, uint32_t *count)
{
    *count = 0;
    if (hier_node_kind(module) != accModule)
        return nullptr;
    // The first word of the block is the count, and the handles follow straight after it. This
    // return and the code that fills the block below must agree on that layout.
    if (uint32_t *held = (uint32_t *)map_get(&module_ports, module)) {
        *count = held[0];
        return (acc_port_rec **)(held + 1);
    }
    vl_module_ports *m = vl_ports_of_scope(module);
    // A module without ports gets a block with a count of 0, which is remembered too, so its ports
    // are not looked for again.
    uint32_t n = m ? m->count : 0;
    uint32_t *held = (uint32_t *)core_free_alloc((n + 1) * sizeof(void *));
    held[0] = n;
    acc_port_rec **ports = (acc_port_rec **)(held + 1);
    for (uint32_t i = 0; i < n; i++) {
        vl_port_rec *r = m->ports[i];
        // An empty entry is kept so that the later ports still stand at their own positions.
        // Whoever walks the array has to test for null.
        if (!r) {
            ports[i] = nullptr;
            continue;
        }
        acc_port_rec *p = (acc_port_rec *)core_free_alloc(sizeof(acc_port_rec));
        memset(p, 0, sizeof *p);
        // The same rule as for nets: more than one bit, or a left bound other than 0, makes a
        // vector port.
        int32_t full = r->width > 1 || (r->type && td_left(r->type) != 0) ? ACC_VECTOR_PORT : ACC_SCALAR_PORT;
        p->head.desc = new_desc(accPort, full, r->decl ? r->decl->name : nullptr, nullptr, 0);
        if (r->decl) {
            acc_hier_desc(p)->line = r->decl->line;
            // Handles use child_count for the direction; direction_of and the fetch routines read
            // it from there. A port without a declaration has direction 0 and is neither an input
            // nor an output.
            acc_hier_desc(p)->child_count = (int32_t)r->decl->direction;
        }
        p->head.parent = module;
        p->port = r;
        p->position = (int32_t)i;
        map_put(&port_handles, r, p);
        ports[i] = p;
    }
    map_put(&module_ports, module, held);
    *count = n;
    return ports;
}

void *acc_make_port_bit(acc_port_rec *port, uint32_t element)
{
    if (!port || !port->port || element >= port->port->width)
        return nullptr;
    // A scalar port is its own only bit, so its handle is returned.
    if (acc_full_type_of(port) == ACC_SCALAR_PORT)
        return port;
    if (!port->bits) {
        size_t bytes = port->port->width * sizeof(void *);
        port->bits = (acc_handle_head **)core_free_alloc(bytes);
        // Null means that a bit's handle has not been made yet, so the array has to start out
        // zeroed. The bits are then made one by one as they are asked for.
        memset(port->bits, 0, bytes);
    }
    if (!port->bits[element]) {
        acc_port_bit_rec *b = (acc_port_bit_rec *)core_free_alloc(sizeof(acc_port_bit_rec));
        b->head.desc = new_desc(accPortBit, accPortBit, port->head.desc->name, acc_hier_desc(port), 0);
        // The bit carries a copy of the port's direction, so direction_of can treat ports and
        // their bits alike.
        acc_hier_desc(b)->child_count = acc_hier_desc(port)->child_count;
        b->head.parent = port->head.parent;
        b->head.next_sibling = nullptr;
        b->port = port;
        b->element = (int32_t)element;
        port->bits[element] = &b->head;
    }
    return port->bits[element];
}

// The port bit (or scalar port) of a port element: the element's port
// among its module's port handles.
static void *port_bit_of_element(void *element)
{
    vl_port_bit *e = static_cast<vl_port_bit *>(element);
    hier_rec *module = e && e->port ? (hier_rec *)vl_port_scope_of(e->port) : nullptr;
    uint32_t n = 0;
    acc_port_rec **ports = module ? acc_module_ports(module, &n) : nullptr;
    // The port record and the position of the bit are found by address: the element's offset in
    // its port's bits array is the number passed on. Empty entries are skipped.
    for (uint32_t i = 0; i < n; i++)
        if (ports[i] && ports[i]->port == e->port)
            return acc_make_port_bit(ports[i], (uint32_t)(e - e->port->bits));
    return nullptr;
}

// The module's net that a port reads inside: the net of the port's name.
static hier_rec *port_inside_net(acc_port_rec *p)
{
    const char *name = acc_desc_of(p)->name;
    if (!name)
        return nullptr;
    // Only direct children of the module are compared, and a port without a name has no inside net
    // to look for.
    for (hier_rec *c = hier_next_child(p->head.parent, nullptr); c; c = c->next_sibling)
        if (hier_node_kind(c) == accNet && c->desc->name && !strcmp(c->desc->name, name))
            return c;
    return nullptr;
}

acc_port_rec *acc_bit_parent_port(void *handle, int32_t *element)
{
    *element = -1;
    if (!handle)
        return nullptr;
    // A port bit and a scalar port both lead to a port and an element number, 0 for the scalar
    // one. A vector port is not a single bit: it gives null and leaves the element at -1.
    if (acc_kind_of(handle) == accPortBit) {
        acc_port_bit_rec *b = (acc_port_bit_rec *)handle;
        *element = b->element;
        return b->port;
    }
    if (acc_kind_of(handle) == accPort && acc_full_type_of(handle) == ACC_SCALAR_PORT) {
        *element = 0;
        return (acc_port_rec *)handle;
    }
    return nullptr;
}

hier_rec *acc_bit_parent_net(void *handle)
{
    if (!handle)
        return nullptr;
    if (acc_kind_of(handle) == accNetBit)
        return ((acc_net_bit_rec *)handle)->net;
    // A scalar net counts as its own bit; a vector net gives null, since the caller has to name
    // one of its bits.
    if (acc_kind_of(handle) == accNet && !net_is_vector((hier_rec *)handle))
        return (hier_rec *)handle;
    return nullptr;
}

// The high connection of element k of a port: the outer net's element.
vl_net_slot *acc_port_hiconn(acc_port_rec *p, uint32_t k)
{
    if (!p || !p->port || k >= p->port->width || !p->port->bits[k].outer)
        return nullptr;
    return (vl_net_slot *)(void *)p->port->bits[k].outer;
}

vl_net_slot *acc_port_loconn(acc_port_rec *p, uint32_t k)
{
    hier_rec *net = p ? port_inside_net(p) : nullptr;
    uint32_t n = 0;
    vl_net_slot *slots = acc_net_elements(net, &n);
    // A missing inside net, an unexpanded one and an element past its end all give null, because
    // the count stays 0 or too small.
    return slots && k < n ? &slots[k] : nullptr;
}

hier_rec *acc_terminal_net(void *handle)
{
    if (!handle)
        return nullptr;
    // Leads any connected handle to its whole net. Terminals go through acc_handle_net, so an
    // element of an inserted net answers with the net it was inserted behind.
    switch (acc_kind_of(handle)) {
    case accNet:
        return (hier_rec *)handle;
    case accNetBit:
        return ((acc_net_bit_rec *)handle)->net;
    case ACC_PART_SELECT:
        return ((acc_part_select_rec *)handle)->net;
    case accPort:
        return port_inside_net((acc_port_rec *)handle);
    case accPortBit:
        return port_inside_net(((acc_port_bit_rec *)handle)->port);
    case ACC_TERMINAL: {
        acc_terminal_rec *t = (acc_terminal_rec *)handle;
        return t->conn ? acc_handle_net((vl_net_slot *)(void *)t->conn) : nullptr;
    }
    case ACC_PATH_TERMINAL: {
        acc_path_terminal_rec *t = (acc_path_terminal_rec *)handle;
        return t->conn ? acc_handle_net((vl_net_slot *)(void *)t->conn) : nullptr;
    }
    case ACC_TCHK_TERMINAL: {
        const vl_tchk_event *e = (const vl_tchk_event *)((acc_tchk_terminal_rec *)handle)->event;
        return e->bits ? acc_handle_net(e->bits) : nullptr;
    }
    default:
        return nullptr;
    }
}

int acc_is_scope(const void *handle)
{
    int32_t k = handle ? acc_kind_of(handle) : 0;
    return k == accModule || k == accArchitecture || k == accBlock || k == accGenerate || k == accPackage ||
           k == accForeign;
}

static int32_t direction_of(const void *handle)
{
    int32_t k = handle ? acc_kind_of(handle) : 0;
    // Anything but a port or port bit has direction 0, so the two tests below answer no for it.
    return k == accPort || k == accPortBit ? acc_hier_desc(handle)->child_count : 0;
}
int acc_is_input_port(const void *handle)
{
    int32_t d = direction_of(handle);
    // An inout port passes this test and the output test as well.
    return d == ACC_DIR_INPUT || d == ACC_DIR_INOUT;
}
int acc_is_output_port(const void *handle)
{
    int32_t d = direction_of(handle);
    return d == ACC_DIR_OUTPUT || d == ACC_DIR_INOUT;
}

// ---------------------------------------------------------------- registers

static int is_register_like(int32_t k) { return k == accRegister || k == accIntegerVar || k == accTimeVar; }

static void *make_reg_bit(hier_rec *reg, int32_t index)
{
    // Made anew in the pool at each call, so two handles on one bit differ by address and are
    // compared by register and index. The index is stored as given; checking it against the range
    // is up to the caller.
    acc_reg_bit_rec *b = (acc_reg_bit_rec *)acc_built_alloc(sizeof(acc_reg_bit_rec));
    b->head.desc = new_desc(accRegBit, accRegBit, reg->desc->name, reg->desc, 1);
    b->head.parent = reg->parent;
    b->reg = reg;
    b->index = index;
    return b;
}

void acc_free_memory_word(void *handle)
{
    // Only memory words are freed. Other handles belong to the pool, the maps or the hierarchy,
    // and freeing them here would leave those holding dead pointers.
    if (!handle || acc_kind_of(handle) != ACC_MEMORY_WORD)
        return;
    acc_memory_word_rec *w = (acc_memory_word_rec *)handle;
    // The descriptor is reached through the word, so it has to be freed first.
    core_free(acc_hier_desc(w));
    core_free(w);
}

// A word is a block of the kernel's general allocator, which checkpoints
// carry: a handle on it kept across a restore stays good.
static void *make_memory_word(hier_rec *memory, int32_t index)
{
    acc_memory_word_rec *w = (acc_memory_word_rec *)core_free_alloc(sizeof(acc_memory_word_rec));
    hier_desc *d = (hier_desc *)core_free_alloc(sizeof(hier_desc));
    d->kind_type = ACC_MEMORY_WORD | ((uint32_t)ACC_MEMORY_WORD << 16);
    d->name = memory->desc->name;
    d->file_index = memory->desc->file_index;
    d->line = memory->desc->line;
    w->head.desc = (acc_object_rec *)d;
    w->head.parent = memory->parent;
    const type_desc *t = (const type_desc *)memory->data;
    // The word has the type of one element of the memory's array type, and null when the memory
    // has no type.
    w->word_type = t ? td_element(t) : nullptr;
    w->memory = memory;
    w->index = index;
    return w;
}

// ---------------------------------------------------------------- names

// "[index]" after a name: the index, with an overflow check; 0 when the
// text is not exactly that.
static int parse_index(const char *s, int32_t *index)
{
    if (*s != '[')
        return 0;
    s++;
    const char *digits = s;
    if (*s == '-' || *s == '+')
        s++;
    if (*s < '0' || *s > '9')
        return 0;
    while (*s >= '0' && *s <= '9')
        s++;
    // The bracket has to close the text. "[-3]" gives -3, while "[3:0]" fails at the colon and
    // "[3]x" at the x.
    if (*s != ']' || s[1])
        return 0;
    // strtol sets errno only when it fails, so an older value would be mistaken for an overflow.
    errno = 0;
    char *end = nullptr;
    long v = strtol(digits, &end, 10);
    // long can be wider than 32 bits, so the value is tested against the int32_t limits as well as
    // for ERANGE.
    if (errno == ERANGE || v > INT32_MAX || v < INT32_MIN || end != s)
        return 0;
    *index = (int32_t)v;
    return 1;
}

static void *select_bit(hier_rec *object, int32_t index)
{
    int32_t k = hier_node_kind(object);
    const type_desc *t = (const type_desc *)object->data;
    if (!t)
        return nullptr;
    // Only a vector net with separate bits can be selected from; a scalar or whole net falls
    // through to null.
    if (k == accNet && net_is_vector(object) && net_object(object) && !(net_object(object)->decl &&
                                                                       net_object(object)->decl->whole)) {
        if (index < td_low(t) || index > td_high(t))
            return nullptr;
        // Slots count from the right bound: index 3 is slot 3 in [7:0], as 3 - 0, and slot 4 in
        // [0:7], as 7 - 3.
        uint32_t e = (uint32_t)(t->direction == -1 ? index - td_right(t) : td_right(t) - index);
        uint32_t n = 0;
        vl_net_slot *slots = acc_net_elements(object, &n);
        return slots && e < n ? acc_resolve_net(&slots[e]) : nullptr;
    }
    // Registers have no element handles, so the declared index itself is stored in a new bit
    // handle.
    if (k == accRegister && index >= td_low(t) && index <= td_high(t))
        return make_reg_bit(object, index);
    return nullptr;
}

void *accx_handle_by_name(const char *name, void *scope)
{
    acc_error_flag = 0;
    if (!name) {
        acc_error_flag = 1;
        return nullptr;
    }
    if (scope && !hier_is_scope((hier_rec *)scope)) {
        acc_refuse("acc_handle_by_name", "scope_handle is not a scope.");
        return nullptr;
    }
    hier_rec *at = (hier_rec *)scope;
    const char *p = name;
    char part[1024];
    hier_rec *found = nullptr;
    // Each round takes one part of the path. For "top.bus[3]" the first round finds top and moves
    // into it, the second finds bus, and the bracket then selects the bit.
    while (*p) {
        size_t n = 0;
        // An escaped name runs up to white space, so dots and brackets inside it belong to the
        // name. A plain name ends at a dot, a bracket or a blank.
        if (*p == '\\') {
            while (p[n] && p[n] != ' ' && p[n] != '\t' && p[n] != '\n')
                n++;
        } else {
            while (p[n] && p[n] != '.' && p[n] != '[' && p[n] != ' ' && p[n] != '\t')
                n++;
        }
        // An empty part, as in "a..b", and one of 1024 characters or more give null without
        // raising the error flag.
        if (!n || n >= sizeof part)
            return nullptr;
        memcpy(part, p, n);
        part[n] = 0;
        // An escaped name ends at its white space.
        if (part[0] == '\\')
            part[n] = 0;
        p += n;
        while (*p == ' ' || *p == '\t')
            p++;
        // Set by the lookup when the name was found above the starting scope and not in it; the
        // tests below depend on it.
        int climbed = 0;
        found = acc_lookup_name(at, part, &climbed);
        // A Verilog escaped identifier (\q[4]$io ) names the object by the
        // text between its backslash and its blank: "q[4]$io" (a VHDL
        // extended identifier keeps both of its backslashes).
        const char *bare = part[0] == '\\' && n > 1 && part[n - 1] != '\\' ? part + 1 : nullptr;
        if (!found && bare)
            found = acc_lookup_name(at, bare, &climbed);
        // Gates are kept beside the hierarchy: a gate of the scope itself
        // comes before anything of that name above it.
        if ((!found || climbed) && at && hier_node_kind(at) == accModule && !*p)
            if (void *gate = bare && !acc_gate_named(at, part) ? acc_gate_named(at, bare) : acc_gate_named(at, part)) {
                found = (hier_rec *)gate;
                // The gate lies in the scope itself, so the mark left by the failed or outer
                // lookup must not reject it below.
                climbed = 0;
            }
        if (!found)
            return nullptr;
        if (*p == '.') {
            // The next part is looked up inside what was just found. When the name ends in a dot
            // the loop stops here and the last object found is the answer.
            at = found;
            p++;
            continue;
        }
        // Of the objects found further up, only a scope is accepted as the last part; a net or
        // variable of an outer scope is not taken for one of this scope.
        if (climbed && !hier_is_scope(found))
            return nullptr;
        if (*p == '[') {
            int32_t index = 0;
            if (!parse_index(p, &index))
                return nullptr;
            return select_bit(found, index);
        }
        // Text left behind the name that is neither a dot nor a bracket makes the whole name
        // invalid.
        if (*p)
            return nullptr;
        return found;
    }
    return found;
}

void *accx_handle_object(const char *name)
{
    acc_error_flag = 0;
    // The starting scope is the configured one if set, else the module of the system task call
    // being run, else none.
    if (acc_config.scope)
        return accx_handle_by_name(name, (hier_rec *)acc_config.scope);
    if (systf_state.current)
        return accx_handle_by_name(name, hier_instance_region(systf_state.current->region));
    return accx_handle_by_name(name, nullptr);
}

// ---------------------------------------------------------------- navigation

static hier_rec *enclosing_instance(hier_rec *node)
{
    // Starts at the parent, so an instance is answered with the instance that contains it and not
    // with itself.
    for (hier_rec *p = node ? node->parent : nullptr; p; p = p->parent)
        if (hier_is_instance_region(p))
            return p;
    return nullptr;
}

void *accx_handle_parent(void *object)
{
    acc_error_flag = 0;
    if (!object) {
        acc_error_flag = 1;
        return nullptr;
    }
    // A gate terminal belongs to its gate, not to an enclosing instance.
    if (acc_kind_of(object) == ACC_TERMINAL)
        return ((acc_terminal_rec *)object)->primitive;
    return enclosing_instance((hier_rec *)object);
}

void *accx_handle_scope(void *object)
{
    acc_error_flag = 0;
    if (!object) {
        acc_error_flag = 1;
        return nullptr;
    }
    hier_rec *p = ((hier_rec *)object)->parent;
    // The root region is internal, so an object directly below it has no scope: null without the
    // error flag.
    return p == root_region ? nullptr : p;
}

void *accx_handle_interactive_scope(void)
{
    acc_error_flag = 0;
    return acc_interactive_scope();
}

void *accx_handle_port(void *module, int index)
{
    acc_error_flag = 0;
    if (!module) {
        acc_error_flag = 1;
        return nullptr;
    }
    if (acc_kind_of(module) != accModule) {
        acc_refuse("acc_handle_port", "module_handle is not a module.");
        return nullptr;
    }
    uint32_t n = 0;
    acc_port_rec **ports = acc_module_ports((hier_rec *)module, &n);
    // An index outside the list raises the error flag without a message. One inside it may still
    // give null, for an entry that has no port record.
    if (index < 0 || (uint32_t)index >= n) {
        acc_error_flag = 1;
        return nullptr;
    }
    return ports[index];
}

// The kind of a net's source process when it is a continuous assignment
// from a constant: its entry in the kernel's Verilog process table, 2 or 3
// for a scalar target (with and without a delay), 4 or 5 for a vector one;
// else 0.
static int constant_source_kind(const process_rec *p, const vl_contasgn_rec **record)
{
    if (!p || !p->action)
        return 0;
    // A process is recognised by where its action pointer points: to one of the entries 2 to 5 of
    // this table.
    void **table = get_vl_proc_table();
    for (int k = 2; k <= 5; k++) {
        if (p->action != table + k)
            continue;
        const vl_contasgn_rec *r = static_cast<const vl_contasgn_rec *>(p->argument);
        // The same table entries serve assignments from an expression, which have no constant in
        // their record and count as 0. The caller's record is filled in only together with a kind
        // other than 0.
        if (!r || !r->constant)
            return 0;
        *record = r;
        return k;
    }
    return 0;
}

static void *make_reg_bit(hier_rec *reg, int32_t index);

// The handle of a connection element (a port element's high or low
// connection, a terminal's): the net bit, except for a net made to carry
// an expression, whose first driver's source decides: a constant
// assignment gives its constant (made once, kept for the design; a
// one-bit register value for a scalar target, the net's type for a vector
// one), or, for a port element on a vector constant, the constant's bit at
// the element's place; any other source gives an operator.
static void *conn_handle(int port_element, vl_net_slot *e)
{
    if (!e || !e->net)
        return nullptr;
    vl_net_object *o = e->object;
    // An ordinary net is answered with its own bit; the rest is for nets that stand in for an
    // expression.
    if (!o || !o->decl || !(o->decl->flags & VL_DECL_EXPRESSION))
        return acc_resolve_net(e);
    // Only the first driver is looked at. A net without a driver leaves the process null, which
    // gives kind 0 and so an operator.
    vl_driver_rec *d = e->net->drivers;
    vl_driver_source_rec *source = d ? vl_driver_source(d) : nullptr;
    const process_rec *p = source ? static_cast<const process_rec *>(source->owner) : nullptr;
    const vl_contasgn_rec *r = nullptr;
    int kind = constant_source_kind(p, &r);
    if (!kind) {
        // Operators are made anew in the pool at each request and are not remembered.
        acc_operator_rec *op = (acc_operator_rec *)acc_built_alloc(sizeof(acc_operator_rec));
        op->head.desc = new_desc(ACC_OPERATOR, ACC_OPERATOR, "<Operator>", nullptr, 1);
        op->head.parent = (hier_rec *)o->scope;
        op->head.next_sibling = nullptr;
        return op;
    }
    // The constant is remembered by its source process, so all bits driven by one assignment share
    // one handle.
    acc_constant_rec *c = (acc_constant_rec *)map_get(&source_constants, p);
    if (!c) {
        static type_desc scalar;
        // The one-bit type is shared by all scalar constants and filled in at first use; a size of
        // 0 shows that this has not happened yet.
        if (!scalar.size) {
            scalar.kind = TD_REG;
            scalar.direction = -1;
            scalar.size = (int32_t)sizeof(vreg);
            td_set_width(&scalar, 1);
        }
        c = (acc_constant_rec *)core_free_alloc(sizeof(acc_constant_rec));
        c->head.desc = new_desc(ACC_CONSTANT, ACC_CONSTANT, "<Constant>", nullptr, 0);
        if (o->decl)
            c->head.desc->line = o->decl->line;
        c->head.parent = (hier_rec *)o->scope;
        c->head.next_sibling = nullptr;
        c->value = r->constant;
        // Kinds 2 and 3 have a scalar target and use the one-bit type. A vector constant takes the
        // net's type, or the one-bit type when the net has none.
        c->type = kind <= 3 || !o->type ? &scalar : o->type;
        map_put(&source_constants, p, c);
    }
    // The constant is passed as if it were a register node: make_reg_bit reads its descriptor and
    // parent, which a constant has in its head. The slot number is turned into the declared index
    // that a register bit stores.
    if (port_element && kind >= 4 && o->type)
        return make_reg_bit((hier_rec *)c, vl_net_slot_index(o->type, (uint32_t)(e - vl_net_slots(o))));
    return c;
}

static void *conn_of(void *port, int high, const char *routine)
{
    acc_error_flag = 0;
    if (!port) {
        acc_error_flag = 1;
        return nullptr;
    }
    int32_t element = -1;
    // The high and low connections exist bit by bit, so a vector port is refused and the caller
    // has to pass one of its bits. A scalar port is taken as bit 0.
    acc_port_rec *p = acc_bit_parent_port(port, &element);
    if (!p) {
        acc_refuse(routine, "port_ref_handle is not a scalar port");
        return nullptr;
    }
    vl_net_slot *e = high ? acc_port_hiconn(p, (uint32_t)element) : acc_port_loconn(p, (uint32_t)element);
    return conn_handle(1, e);
}

void *accx_handle_hiconn(void *port) { return conn_of(port, 1, "acc_handle_hiconn"); }
void *accx_handle_loconn(void *port) { return conn_of(port, 0, "acc_handle_loconn"); }

// Declared ahead because accx_handle_conn needs it before the timing-check code defines it.
static void *tchk_terminal_conn(const acc_tchk_terminal_rec *t);

void *accx_handle_conn(void *terminal)
{
    acc_error_flag = 0;
    if (!terminal) {
        acc_error_flag = 1;
        return nullptr;
    }
    int32_t k = acc_kind_of(terminal);
    if (k == ACC_TERMINAL) {
        acc_terminal_rec *t = (acc_terminal_rec *)terminal;
        // A gate terminal may be tied to a constant or an expression, so it takes the longer way
        // through conn_handle. The 0 makes a vector constant come back whole and not as one bit.
        return t->conn ? conn_handle(0, (vl_net_slot *)(void *)t->conn) : nullptr;
    }
    if (k == ACC_PATH_TERMINAL) {
        acc_path_terminal_rec *t = (acc_path_terminal_rec *)terminal;
        // A path terminal goes straight to its net bit, without the test for an expression.
        return t->conn ? acc_resolve_net((vl_net_slot *)(void *)t->conn) : nullptr;
    }
    if (k == ACC_TCHK_TERMINAL)
        return tchk_terminal_conn((acc_tchk_terminal_rec *)terminal);
    acc_refuse("acc_handle_conn", "terminal_handle is not a terminal");
    return nullptr;
}

// The element of a scalar expanded net or a net bit, or null.
static vl_net_slot *scalar_element(void *h)
{
    if (acc_kind_of(h) == accNetBit)
        return ((acc_net_bit_rec *)h)->element;
    // A vector net has no single element to answer with, so only its bits are accepted.
    if (acc_kind_of(h) != accNet || net_is_vector((hier_rec *)h))
        return nullptr;
    uint32_t n = 0;
    return acc_net_elements((hier_rec *)h, &n);
}

// A net collapsed into another through a port shares the other's value
// record, which names the other's element as its owner.
static vl_net_slot *collapsed_into(void *h)
{
    vl_net_slot *e = scalar_element(h);
    // A net that is its value record's owner was not collapsed into another; neither was one
    // without a record or an owner.
    if (!e || !e->net || !e->net->owner || e->net->owner == (void *)e)
        return nullptr;
    return (vl_net_slot *)e->net->owner;
}

void *accx_handle_simulated_net(void *net)
{
    acc_error_flag = 0;
    if (!net) {
        acc_error_flag = 1;
        return nullptr;
    }
    vl_net_slot *other = collapsed_into(net);
    void *h = other ? acc_resolve_net(other) : nullptr;
    // A net that was not collapsed simulates as itself, so it is returned unchanged, as it is when
    // the other net has no handle.
    return h ? h : net;
}

// ---------------------------------------------------------------- system task arguments

void *acc_tfarg_handle(int index, systf_instance_rec *inst, int select)
{
    // Arguments are numbered from 1 up to and including arg_count, and the same number indexes the
    // array.
    if (!inst || index < 1 || index > inst->arg_count)
        return nullptr;
    systf_arg_rec *a = &inst->args[index];
    // For this type the object field points to a text, which is looked up as an object name from
    // the scope accx_handle_object picks.
    if (a->tf_type == 1)
        return accx_handle_object((const char *)a->object);
    if (!a->object) {
        // An expression with a value and a type: a constant holding the
        // argument's value, made once and kept for the argument.
        if (!a->value || !a->type)
            return nullptr;
        // The map is keyed by the argument record, so asking again for the same argument gives the
        // same constant.
        if (void *c = map_get(&arg_constants, a))
            return c;
        acc_constant_rec *c = (acc_constant_rec *)core_free_alloc(sizeof(acc_constant_rec));
        // Located at the call (whose descriptor is the head of one only).
        c->head.desc = new_desc(ACC_CONSTANT, ACC_CONSTANT, "<Constant>", nullptr, 0);
        if (inst->desc) {
            c->head.desc->file_index = inst->desc->file_index;
            c->head.desc->line = inst->desc->line;
        }
        c->head.parent = (hier_rec *)inst;
        c->head.next_sibling = nullptr;
        // The constant points at the argument's own value storage and takes no copy of it.
        c->value = a->value;
        c->type = a->type;
        map_put(&arg_constants, a, c);
        return c;
    }
    hier_rec *region = hier_instance_region(inst->region);
    // A net argument names its net object; variables are their own nodes.
    hier_rec *node = nullptr;
    // The children of the calling module are tried first, so that a net known under several nodes
    // is named by the one in this module.
    for (hier_rec *c = hier_next_child(region, nullptr); c && !node; c = c->next_sibling)
        if (c == a->object || (hier_node_kind(c) == accNet && c->processes == a->object))
            node = c;
    // The object may lie outside the module. If its kind is in the variable range it is a node
    // already; otherwise it is taken for a net object and its node is looked up with the module as
    // the hint.
    if (!node && hier_node_kind((hier_rec *)a->object) >= accRegister)
        node = (hier_rec *)a->object;
    if (!node)
        node = acc_net_node_of((vl_net_object *)a->object, region);
    if (!node)
        return nullptr;
    if (a->select_index && a->type) {
        int32_t offset = 0;
        const type_desc *t = (const type_desc *)node->data;
        // The index expression is evaluated now, so the handle stays on the bit or word selected
        // at this moment. When no offset comes out of it, the whole object is returned.
        if (t && vl_reg_index_offset(&offset, (const vreg *)a->select_index, t)) {
            // The offset counts slots while register bits and memory words store the declared
            // index, so it is converted back. A net bit is made from the offset itself.
            int32_t index_value = vl_net_slot_index(t, (uint32_t)offset);
            int32_t k = hier_node_kind(node);
            if (k == accNet)
                return acc_make_net_bit(node, (uint32_t)offset);
            if (is_register_like(k))
                return make_reg_bit(node, index_value);
            // A memory word is made only for callers that ask for it, because it is allocated for
            // each request and has to be given back with acc_free_memory_word. Others get the
            // whole memory.
            if (k == accMemory && select)
                return make_memory_word(node, index_value);
        }
    }
    return node;
}

void *accx_handle_tfinst(void)
{
    acc_error_flag = 0;
    return systf_state.current;
}

void *accx_handle_itfarg(int n, void *instance)
{
    acc_error_flag = 0;
    systf_instance_rec *inst = (systf_instance_rec *)instance;
    // acc_tfarg_handle makes the same test but only returns null; it is repeated here to raise the
    // error flag.
    if (!inst || n < 1 || n > inst->arg_count) {
        acc_error_flag = 1;
        return nullptr;
    }
    return acc_tfarg_handle(n, inst, 0);
}

// Outside a system task call the instance is null, which accx_handle_itfarg turns into null and
// the error flag.
void *accx_handle_tfarg(int n) { return accx_handle_itfarg(n, accx_handle_tfinst()); }

// ---------------------------------------------------------------- predicates

static const type_desc *value_type(const void *h)
{
    // Hierarchy nodes keep their type in the data word, while ports and built constants have
    // records of their own that must be read differently. A null answer means the object has no
    // type.
    int32_t k = acc_kind_of(h);
    if (k == accNet || k == accRegister || k == accIntegerVar || k == accTimeVar || k == accRealVar ||
        k == accParameter || k == accSpecparam || k == accMemory)
        return (const type_desc *)((const hier_rec *)h)->data;
    if (k == accPort) {
        const acc_port_rec *p = (const acc_port_rec *)h;
        return p->port ? p->port->type : nullptr;
    }
    if (k == ACC_CONSTANT)
        return ((const acc_constant_rec *)h)->type;
    return nullptr;
}

static int vector_flag(const void *h)
{
    const type_desc *t = value_type(h);
    // The rule of net_is_vector for any typed object: [3:3] is a vector although it is one bit
    // wide. An object without a type is not a vector.
    return t && (td_width(t) > 1 || td_left(t) != 0);
}

static int net_unexpanded(const void *h)
{
    vl_net_object *o = net_object((const hier_rec *)h);
    return o && o->decl && o->decl->whole;
}

int accx_object_of_type(void *object, int type)
{
    acc_error_flag = 0;
    if (!object) {
        acc_error_flag = 1;
        return 0;
    }
    int32_t k = acc_kind_of(object), full = acc_full_type_of(object);
    // An exact match of kind or full type settles the question; the cases below are for properties
    // that no single kind stands for.
    if (type == k || type == full)
        return 1;
    switch (type) {
    case ACC_SCOPE:
        // The root region holds the top-level objects but is not shown to users as a scope.
        return object != root_region && hier_is_scope((hier_rec *)object);
    case ACC_SCALAR:
        if (k == accNet || k == accRegister)
            return !vector_flag(object);
        // The port's type decides when there is one, and the full type set by acc_module_ports
        // when there is none.
        if (k == accPort)
            return value_type(object) ? !vector_flag(object) : full == ACC_SCALAR_PORT;
        return k == accPortBit || k == accNetBit || k == accRegBit;
    case ACC_VECTOR:
        if (k == accNet || k == accRegister || k == accConstant)
            return vector_flag(object);
        if (k == accPort)
            return full == ACC_VECTOR_PORT;
        // A parameter is a vector only with one of these two full types.
        if (k == accParameter || k == accSpecparam)
            return full == 200 || full == 204;
        return k == accIntegerVar || k == accTimeVar || k == ACC_PART_SELECT;
    case ACC_COLLAPSED_NET:
        return collapsed_into(object) != nullptr;
    case ACC_EXPANDED_VECTOR:
        // Expanded means that the net has separate bits, that is, it is not declared whole.
        if (k == accNet)
            return vector_flag(object) && !net_unexpanded(object);
        if (k == accPort)
            return full == ACC_VECTOR_PORT;
        return k == accNetBit || k == ACC_PART_SELECT;
    case ACC_UNEXPANDED_VECTOR:
        if (k == accNet || k == accRegister)
            return vector_flag(object);
        return k == accPort && full == ACC_VECTOR_PORT;
    case ACC_MODPATH_HAS_IFNONE:
        return 0;
    default:
        return 0;
    }
}

int accx_object_in_typelist(void *object, int *list)
{
    acc_error_flag = 0;
    if (!object || !list) {
        acc_error_flag = 1;
        return 0;
    }
    // The list ends with a 0, and the first type that fits settles the answer.
    for (; *list; list++)
        if (accx_object_of_type(object, *list))
            return 1;
    return 0;
}

int accx_compare_handles(void *h1, void *h2)
{
    acc_error_flag = 0;
    // Equal pointers need no further test. Unequal ones can still mean one object, because many
    // handles are built anew at each request; the cases below compare what those handles stand
    // for.
    if (h1 == h2)
        return 1;
    if (!h1 || !h2 || acc_full_type_of(h1) != acc_full_type_of(h2) || acc_kind_of(h1) != acc_kind_of(h2))
        return 0;
    switch (acc_kind_of(h1)) {
    case ACC_TERMINAL: {
        const acc_terminal_rec *a = (const acc_terminal_rec *)h1, *b = (const acc_terminal_rec *)h2;
        return a->primitive == b->primitive && a->index == b->index;
    }
    case ACC_PATH_TERMINAL: {
        const acc_path_terminal_rec *a = (const acc_path_terminal_rec *)h1, *b = (const acc_path_terminal_rec *)h2;
        return a->path == b->path && a->index == b->index;
    }
    case accPortBit: {
        const acc_port_bit_rec *a = (const acc_port_bit_rec *)h1, *b = (const acc_port_bit_rec *)h2;
        return a->port == b->port && a->element == b->element;
    }
    case ACC_WIRE_PATH:
        // A path handle holds nothing but its input port, so that alone decides.
        return ((const acc_intermod_path_rec *)h1)->input_port == ((const acc_intermod_path_rec *)h2)->input_port;
    case accNetBit:
        return ((const acc_net_bit_rec *)h1)->element == ((const acc_net_bit_rec *)h2)->element;
    case ACC_TCHK_TERMINAL:
        // The event pointer leads into the check record itself, so equal pointers mean the same
        // check and the same side of it.
        return ((const acc_tchk_terminal_rec *)h1)->event == ((const acc_tchk_terminal_rec *)h2)->event;
    case ACC_PART_SELECT: {
        const acc_part_select_rec *a = (const acc_part_select_rec *)h1, *b = (const acc_part_select_rec *)h2;
        // The bounds alone are not enough, as two parts of one net can carry the same range; the
        // first element tells where each begins.
        return a->head.parent == b->head.parent && a->first == b->first && td_left(&a->range) == td_left(&b->range) &&
               td_right(&a->range) == td_right(&b->range);
    }
    case accRegBit: {
        const acc_reg_bit_rec *a = (const acc_reg_bit_rec *)h1, *b = (const acc_reg_bit_rec *)h2;
        return a->reg == b->reg && a->index == b->index;
    }
    default:
        // Other kinds match by address alone, and the addresses were already found to differ.
        return 0;
    }
}

// ---------------------------------------------------------------- the other half's view

static void *x_resolve_net(void *e) { return acc_resolve_net((vl_net_slot *)e); }
// These small functions give the routines the untyped signatures that the cross table needs, so
// its users need not know the record types.
static void *x_handle_net(void *e) { return acc_handle_net((vl_net_slot *)e); }
static void *x_make_bit_handle(void *e, const type_desc *range) { return acc_make_bit_handle((vl_net_slot *)e, range); }
static void *x_bit_parent_net(const void *h) { return acc_bit_parent_net(const_cast<void *>(h)); }
static void *x_bit_parent_port(const void *h)
{
    int32_t element = -1;
    return acc_bit_parent_port(const_cast<void *>(h), &element);
}
static void *x_terminal_net(const void *h) { return acc_terminal_net(const_cast<void *>(h)); }
// Unlike x_resolve_net, this counts the slot in the element's own object and not in the object it
// stands for.
static void *x_make_net_bit(void *e)
{
    vl_net_slot *slot = (vl_net_slot *)e;
    hier_rec *net = acc_handle_net(slot);
    return net ? acc_make_net_bit(net, (uint32_t)(slot - vl_net_slots(slot->object))) : nullptr;
}
static void *x_make_reg_bit(void *reg, int index) { return make_reg_bit((hier_rec *)reg, index); }
static void *x_make_memory_word(void *memory, int index) { return make_memory_word((hier_rec *)memory, index); }
// The return value tells how many bounds were written: 1 sets only the left one, 2 sets both, and
// 0 leaves both as they were. A caller should therefore give them a value first, as acc_fetch_size
// does.
static int x_select_index(const void *h, int *left, int *right)
{
    switch (acc_kind_of(h)) {
    case ACC_MEMORY_WORD:
        *left = ((const acc_memory_word_rec *)h)->index;
        return 1;
    case accRegBit:
        *left = ((const acc_reg_bit_rec *)h)->index;
        return 1;
    case accNetBit: {
        const acc_net_bit_rec *b = (const acc_net_bit_rec *)h;
        *left = acc_net_bit_index(b->net, (uint32_t)(b->element - vl_net_slots(b->element->object)));
        return 1;
    }
    case accPortBit: {
        const acc_port_bit_rec *b = (const acc_port_bit_rec *)h;
        // A port without a record passes a null type on to the conversion.
        const type_desc *t = b->port->port ? b->port->port->type : nullptr;
        *left = vl_net_slot_index(t, (uint32_t)b->element);
        return 1;
    }
    case ACC_PART_SELECT: {
        const acc_part_select_rec *p = (const acc_part_select_rec *)h;
        *left = td_left(&p->range);
        *right = td_right(&p->range);
        return 2;
    }
    default:
        return 0;
    }
}
// Tells what a built handle hangs on: a terminal its gate, a path terminal its path, a port bit
// its port and an inter-module path its input port. Other kinds have no such owner.
static void *x_handle_owner(const void *h)
{
    switch (acc_kind_of(h)) {
    case ACC_TERMINAL:
        return ((const acc_terminal_rec *)h)->primitive;
    case ACC_PATH_TERMINAL:
        return ((const acc_path_terminal_rec *)h)->path;
    case accPortBit:
        return ((const acc_port_bit_rec *)h)->port;
    case ACC_WIRE_PATH:
        return ((const acc_intermod_path_rec *)h)->input_port;
    default:
        return nullptr;
    }
}

static void *x_make_terminal(void *primitive, int index)
{
    // The range is checked here because the table's users come without the checks of
    // accx_handle_terminal; a bad index gives null and no error flag.
    return acc_is_gate(primitive) && index >= 0 && index < acc_primitive_terminals(primitive)
               ? acc_make_terminal(primitive, index)
               : nullptr;
}

// Has to run before anything calls these entries through the table. acc_fetch_size, for instance,
// reaches x_select_index only this way, and acc_fetch_edge reaches acc_edge_of. The message, pool
// and string buffer entries used above are not set here.
void acc_handles_bind(void)
{
    acc_cross.acc_resolve_net = x_resolve_net;
    acc_cross.acc_handle_net = x_handle_net;
    acc_cross.acc_make_bit_handle = x_make_bit_handle;
    acc_cross.acc_bit_parent_net = x_bit_parent_net;
    acc_cross.acc_bit_parent_port = x_bit_parent_port;
    acc_cross.acc_terminal_net = x_terminal_net;
    acc_cross.acc_make_net_bit = x_make_net_bit;
    acc_cross.acc_make_reg_bit = x_make_reg_bit;
    acc_cross.acc_make_memory_word = x_make_memory_word;
    acc_cross.acc_tfarg_handle = acc_tfarg_handle;
    acc_cross.acc_select_index = x_select_index;
    acc_cross.acc_handle_owner = x_handle_owner;
    acc_cross.acc_is_scope = acc_is_scope;
    acc_cross.acc_make_terminal = x_make_terminal;
    acc_cross.acc_make_path_terminal = acc_make_path_terminal;
    acc_cross.acc_make_tchk_terminal = acc_make_tchk_terminal;
    acc_cross.acc_make_intermod_path = acc_make_intermod_path;
    acc_cross.acc_fetch_edge_of = acc_edge_of;
    acc_cross.acc_make_port_bit = port_bit_of_element;
}

// ---------------------------------------------------------------- paths, checks, terminals

// The place of a path or check record: the file and line of its
// descriptor, the design unit of its module.
static hier_desc record_place(const void *record)
{
    // The first word of a path or check record points to its compiled descriptor, whose word 1 is
    // the file index and word 2 the line.
    const uint32_t *words = *static_cast<const uint32_t *const *>(record);
    hier_desc at{};
    at.file_index = words[1];
    at.line = words[2];
    hier_rec *scope = acc_parent_of(record);
    at.unit = scope && scope->desc ? scope->desc->unit : nullptr;
    // Returned by value because new_desc copies the fields it needs, so the caller can keep it in
    // a local variable.
    return at;
}

// A timing-check terminal on the first or second event description.
void *acc_make_tchk_terminal(void *tchk, int second)
{
    vl_tchk_rec *c = static_cast<vl_tchk_rec *>(tchk);
    hier_desc at = record_place(tchk);
    acc_tchk_terminal_rec *t = (acc_tchk_terminal_rec *)acc_built_alloc(sizeof(acc_tchk_terminal_rec));
    t->head.desc = new_desc(ACC_TCHK_TERMINAL, ACC_TCHK_TERMINAL, "<TchkTerminal>", &at, 1);
    t->head.parent = (hier_rec *)c->scope;
    // Points into the check record and copies nothing, so the terminal is good only as long as the
    // check is, and two terminals can be compared by this address.
    t->event = second ? &c->second : &c->first;
    return t;
}

// A path terminal on input or output bit index of a module path.
void *acc_make_path_terminal(void *path, int index, int output)
{
    vl_path_rec *r = static_cast<vl_path_rec *>(path);
    uint32_t n = output ? r->out_bits : r->in_bits;
    // Out of range gives null and leaves the error flag alone; an accx routine has to raise it if
    // it should be raised.
    if (index < 0 || (uint32_t)index >= n)
        return nullptr;
    hier_desc at = record_place(path);
    acc_path_terminal_rec *t = (acc_path_terminal_rec *)acc_built_alloc(sizeof(acc_path_terminal_rec));
    t->head.desc =
        new_desc(ACC_PATH_TERMINAL, output ? ACC_PATH_OUTPUT : ACC_PATH_INPUT, "<PathTerminal>", &at, 1);
    t->head.parent = (hier_rec *)r->scope;
    t->conn = (output ? r->outputs : r->inputs)[index];
    t->path = path;
    t->index = index;
    return t;
}

// The handle of a connection list of n bit slots: the whole net when the
// list is all of one net, the first bit alone when fewer than two lead
// from its net, else a part select of the leading bits.
static void *connection_handle(vl_net_rec ***list, uint32_t n)
{
    if (!list || !n)
        return nullptr;
    vl_net_slot *first = (vl_net_slot *)(void *)list[0];
    hier_rec *net = acc_handle_net(first);
    uint32_t m = 0;
    // Counts the leading slots that belong to the first slot's net and stops at the first that
    // does not.
    while (m < n && acc_handle_net((vl_net_slot *)(void *)list[m]) == net)
        m++;
    uint32_t width = 0;
    // All slots are of one net and there are as many as the net has: 8 slots on an 8-bit net give
    // the net, while 4 slots on it go on to become a part select.
    if (net && m == n && acc_net_elements(net, &width) && width == n)
        return net;
    if (m < 2 || !net || !net->data)
        return acc_resolve_net(first);
    // Starts from the net's type and sets the bounds to [m-1:0], so four leading slots give [3:0]
    // whatever the net's own bounds are. If these equal the declared bounds, acc_make_bit_handle
    // returns the net itself.
    type_desc range = *(const type_desc *)net->data;
    range.left.w.lo = (int32_t)m - 1;
    range.right.w.lo = 0;
    return acc_make_bit_handle(first, &range);
}

// Shared entry check of the routines that take one kind of handle. Null raises the error flag
// without a message, a wrong kind is reported with the text, and a good handle is returned so that
// the caller can cast it.
static void *refuse_unless(void *h, int32_t kind, const char *routine, const char *text)
{
    acc_error_flag = 0;
    if (!h) {
        acc_error_flag = 1;
        return nullptr;
    }
    if (acc_kind_of(h) != kind) {
        acc_refuse(routine, text);
        return nullptr;
    }
    return h;
}

void *accx_handle_pathin(void *path)
{
    vl_path_rec *r = (vl_path_rec *)refuse_unless(path, ACC_PATH, "acc_handle_pathin", "path_handle is not a module path");
    return r ? connection_handle(r->inputs, r->in_bits) : nullptr;
}
void *accx_handle_pathout(void *path)
{
    vl_path_rec *r =
        (vl_path_rec *)refuse_unless(path, ACC_PATH, "acc_handle_pathout", "path_handle is not a module path");
    return r ? connection_handle(r->outputs, r->out_bits) : nullptr;
}

// The full type of a timing check is its check type, so it can be compared with the VL_TCHK codes.
static uint32_t tchk_type(const void *tchk) { return (uint32_t)acc_full_type_of(tchk); }

void *accx_handle_tchkarg1(void *tchk)
{
    if (!refuse_unless(tchk, ACC_TCHK, "acc_handle_tchkarg1", "tchk_handle is not a timing check"))
        return nullptr;
    // A removal check keeps its events the other way round.
    return acc_make_tchk_terminal(tchk, tchk_type(tchk) == VL_TCHK_REMOVAL);
}
void *accx_handle_tchkarg2(void *tchk)
{
    if (!refuse_unless(tchk, ACC_TCHK, "acc_handle_tchkarg2", "tchk_handle is not a timing check"))
        return nullptr;
    uint32_t t = tchk_type(tchk);
    // Width and period checks have a single event, so a second argument is an error for them.
    if (t == VL_TCHK_WIDTH || t == VL_TCHK_PERIOD) {
        acc_error_flag = 1;
        return nullptr;
    }
    // The mirror of accx_handle_tchkarg1: the second event, or the first for a removal check.
    return acc_make_tchk_terminal(tchk, t != VL_TCHK_REMOVAL);
}
void *accx_handle_notifier(void *tchk)
{
    if (!refuse_unless(tchk, ACC_TCHK, "acc_handle_notifier", "tchk is not a timing check"))
        return nullptr;
    // Variables are their own hierarchy nodes.
    return static_cast<vl_tchk_rec *>(tchk)->notifier;
}

// The edge code of a path input or a timing-check terminal; 0 for a path
// output and for an event without an edge; -1 for anything else.
int32_t acc_edge_of(const void *object)
{
    if (acc_kind_of(object) == ACC_TCHK_TERMINAL) {
        const vl_tchk_event *e = static_cast<const vl_tchk_event *>(((const acc_tchk_terminal_rec *)object)->event);
        // An event without an edge is stored as 127, which callers see as 0.
        return e->edge == 127 ? 0 : e->edge;
    }
    if (acc_kind_of(object) == ACC_PATH_TERMINAL) {
        if (acc_full_type_of(object) == ACC_PATH_OUTPUT)
            return 0;
        const void *path = ((const acc_path_terminal_rec *)object)->path;
        // A path input's edge is not in the terminal but in word 6 of the path's compiled
        // descriptor, so all inputs of one path share it.
        return (int32_t)(*static_cast<const uint32_t *const *>(path))[6];
    }
    return -1;
}

// The bit slots of a timing-check terminal's event, its left bit first.
static void *tchk_terminal_conn(const acc_tchk_terminal_rec *t)
{
    const vl_tchk_event *e = static_cast<const vl_tchk_event *>(t->event);
    if (!e->bits)
        return nullptr;
    hier_rec *net = acc_handle_net(e->bits);
    uint32_t width = 0;
    // The whole net is the answer only when the event covers all of it: its width equals that of
    // the event's type, or the event has no type. A one-bit net goes through its element, and an
    // event on part of a net is told by its first bit.
    if (net && acc_net_elements(net, &width) && (!e->net || width == (uint32_t)td_width(e->net)))
        return width == 1 ? acc_resolve_net(e->bits) : net;
    return acc_resolve_net(e->bits);
}

void *accx_handle_terminal(void *primitive, int index)
{
    acc_error_flag = 0;
    if (!refuse_unless(primitive, ACC_PRIMITIVE, "acc_handle_terminal", "primitive_handle is not a primitive."))
        return nullptr;
    // A good gate with a terminal number outside its range raises the error flag without a
    // message.
    if (index < 0 || index >= acc_primitive_terminals(primitive)) {
        acc_error_flag = 1;
        return nullptr;
    }
    return acc_make_terminal(primitive, index);
}

void *accx_handle_datapath(void *path)
{
    acc_error_flag = 0;
    if (!path) {
        acc_error_flag = 1;
        return nullptr;
    }
    if (acc_kind_of(path) != ACC_PATH) {
        acc_refuse("acc_handle_datapath", "modpath_handle is not a module path");
        return nullptr;
    }
    // Data paths are not built here, so even a good module path gets only a message and null.
    acc_warn("acc_handle_datapath", "this routine is not supported");
    return nullptr;
}

void *accx_handle_condition(void *object)
{
    acc_error_flag = 0;
    if (!object) {
        acc_error_flag = 1;
        return nullptr;
    }
    int32_t k = acc_kind_of(object);
    // A data path has no condition to show, which is not an error.
    if (k == ACC_DATA_PATH)
        return nullptr;
    if (k != ACC_PATH && k != ACC_TCHK_TERMINAL) {
        acc_refuse("acc_handle_condition", "path_handle is not a module path, data path, or timing check terminal");
        return nullptr;
    }
    if (k == ACC_PATH) {
        // An unconditional path answers null without the error flag, so the caller can tell it
        // from a bad handle.
        if (!static_cast<vl_path_rec *>(object)->condition)
            return nullptr;
    } else {
        const vl_tchk_event *e = static_cast<const vl_tchk_event *>(((acc_tchk_terminal_rec *)object)->event);
        // A timing-check event needs both a condition and a mask before it counts as conditional.
        if (!e || !e->condition || !e->cond_mask)
            return nullptr;
    }
    acc_operator_rec *o = (acc_operator_rec *)acc_built_alloc(sizeof(acc_operator_rec));
    o->head.desc = new_desc(ACC_OPERATOR, ACC_OPERATOR, "<Operator>", acc_hier_desc(object), 1);
    o->head.parent = (hier_rec *)object;   // the owner of the condition
    o->head.next_sibling = nullptr;
    return o;
}

// The name of the net bit behind a condition's element.
static const char *condition_name(vl_net_slot *element, char *buf, size_t size)
{
    void *h = element ? acc_resolve_net(element) : nullptr;
    // The buffer is made an empty string first, so the caller can print it even when there is no
    // element or no handle for it.
    buf[0] = 0;
    if (h)
        acc_cross.acc_object_name(h, buf, size, 1);
    return buf;
}

const char *accx_decompile_exp(void *condition)
{
    acc_error_flag = 0;
    if (!condition) {
        acc_error_flag = 1;
        return nullptr;
    }
    // Only an operator leads to an owner. One made by conn_handle has a scope as its parent, so
    // the kind test below refuses it.
    void *owner = acc_kind_of(condition) == ACC_OPERATOR ? acc_parent_of(condition) : nullptr;
    int32_t k = acc_kind_of(owner);
    if (k != ACC_PATH && k != ACC_TCHK_TERMINAL && k != ACC_DATA_PATH) {
        acc_refuse("acc_decompile_exp", "condition does not belong to a module path delay or timing check");
        return nullptr;
    }
    if (k == ACC_DATA_PATH)
        return nullptr;
    // The second buffer is larger so that the longest name still fits with " == 1" or a leading
    // sign.
    char name[512], text[540];
    if (k == ACC_PATH) {
        // A compiled path keeps its condition as its bit and the values
        // that enable it: "!" before the name when 0 does.
        const vl_path_rec *p = static_cast<const vl_path_rec *>(owner);
        // Bit 0 of descriptor word 5 means that the value 0 enables the path: for a condition bit
        // en, a mask of 1 gives "!en" and a mask of 2 gives "en".
        uint32_t mask = p->descriptor ? p->descriptor[5] : 0;
        snprintf(text, sizeof text, "%s%s", (mask & 1u) ? "!" : "", condition_name(p->condition, name, sizeof name));
    } else {
        acc_tchk_terminal_rec *t = (acc_tchk_terminal_rec *)owner;
        const vl_tchk_event *e = static_cast<const vl_tchk_event *>(t->event);
        const vl_tchk_rec *c = e ? e->check : nullptr;
        // A check keeps one condition for each event; comparing the event's address with the
        // second event's tells which one belongs to this terminal.
        vl_net_slot *bit = c ? c->conditions[e == &c->second ? 1 : 0] : nullptr;
        condition_name(bit, name, sizeof name);
        uint32_t flags = e ? e->cond_mask : 0;
        // With both bits of 12 set the condition is written as a comparison, otherwise as the
        // plain name; bit 0 asks for the value 0 in either form. For en, flags 12 give "en == 1",
        // 13 give "en == 0" and 1 gives "~en".
        if ((flags & 12u) == 12u)
            snprintf(text, sizeof text, "%s == %s", name, (flags & 1u) ? "0" : "1");
        else
            snprintf(text, sizeof text, "%s%s", (flags & 1u) ? "~" : "", name);
    }
    // The text is in a local array, so it goes into the string buffer to outlive this call.
    return acc_cross.acc_string_buffer_add(text);
}

// A net or net bit named in the module, or null refused with the text.
static void *named_net(const char *name, void *module, const char *routine, const char *text)
{
    void *h = accx_handle_by_name(name, module);
    // The lookup may have left the flag raised; it is cleared so that only the refusal below
    // decides it.
    acc_error_flag = 0;
    if (!h || (acc_kind_of(h) != accNet && acc_kind_of(h) != accNetBit)) {
        acc_refuse(routine, text);
        return nullptr;
    }
    return h;
}

// A handle matches a path connection when both lead to one net and the
// handles compare equal.
static int connects(void *handle, void *conn)
{
    // The nets are compared first, since handles on different nets cannot match. The handles
    // themselves are then compared by content, because connection handles are often built anew and
    // differ by address.
    return handle && conn && acc_terminal_net(handle) == acc_terminal_net(conn) && accx_compare_handles(handle, conn);
}

void *accx_handle_modpath(void *module, const char *src, const char *dst, void *src_handle, void *dst_handle)
{
    if (!refuse_unless(module, accModule, "acc_handle_modpath", "module_handle is not a module"))
        return nullptr;
    // For each end a name goes before a handle, and a handle counts only when the configuration
    // enables handle arguments. An end given in neither way raises the error flag.
    void *from = nullptr, *to = nullptr;
    if (src)
        from = named_net(src, module, "acc_handle_modpath", "source_name is not a net");
    else if (acc_config.enable_modpath_args && src_handle) {
        if (acc_kind_of(src_handle) != accNet && acc_kind_of(src_handle) != accNetBit) {
            acc_refuse("acc_handle_modpath", "source_handle is not a net");
            return nullptr;
        }
        from = src_handle;
    }
    if (!from) {
        acc_error_flag = 1;
        return nullptr;
    }
    if (dst)
        to = named_net(dst, module, "acc_handle_modpath", "destination_name is not a net");
    else if (acc_config.enable_modpath_args && dst_handle) {
        if (acc_kind_of(dst_handle) != accNet && acc_kind_of(dst_handle) != accNetBit) {
            acc_refuse("acc_handle_modpath", "destination_handle is not a net");
            return nullptr;
        }
        to = dst_handle;
    }
    if (!to) {
        acc_error_flag = 1;
        return nullptr;
    }
    for (hier_rec *c = hier_next_child((hier_rec *)module, nullptr); c; c = c->next_sibling) {
        if (acc_full_type_of(c) != ACC_MOD_PATH)
            continue;
        // The child node is the path record itself, so the cast needs no lookup.
        vl_path_rec *r = (vl_path_rec *)(void *)c;
        // Both ends have to match the path's whole connection: one bit of a vector does not match
        // a path that starts from the full vector.
        if (connects(from, connection_handle(r->inputs, r->in_bits)) &&
            connects(to, connection_handle(r->outputs, r->out_bits))) {
            acc_error_flag = 0;
            return c;
        }
    }
    // Finding no such path is not an error: the answer is null with the flag cleared.
    acc_error_flag = 0;
    return nullptr;
}

// The net an argument of acc_handle_tchk names: by name in the module, or
// the handle given in its place.
static void *tchk_arg_net(void *module, const char *name, void *given, const char *name_text,
                          const char *handle_text)
{
    // As for module paths the name goes first, but here a handle is accepted without any
    // configuration switch.
    if (name)
        return named_net(name, module, "acc_handle_tchk", name_text);
    if (!given) {
        acc_error_flag = 1;
        return nullptr;
    }
    if (acc_kind_of(given) != accNet && acc_kind_of(given) != accNetBit) {
        acc_refuse("acc_handle_tchk", handle_text);
        return nullptr;
    }
    return given;
}

// A check's argument has the edge and connects to the net.
static int argument_matches(void *terminal, int edge, void *net)
{
    // The edges must be equal, and an event without an edge counts as 0, so the caller passes 0 to
    // find such a check.
    return terminal && acc_edge_of(terminal) == edge && connects(net, accx_handle_conn(terminal));
}

void *accx_handle_tchk(void *module, int type, const char *name1, int edge1, const char *name2, int edge2,
                       void *handle1, void *handle2)
{
    acc_error_flag = 0;
    if (!module) {
        acc_error_flag = 1;
        return nullptr;
    }
    if (acc_kind_of(module) != accModule) {
        acc_refuse("acc_handle_tchk", "module_handle is not a module");
        return nullptr;
    }
    // Accepts the codes 366 to 377 except 374 and 375; anything else is refused before the
    // arguments are looked at.
    if (type < 366 || type > 377 || type == 374 || type == 375) {
        acc_refuse("acc_handle_tchk", "incorrect value for tchk_type");
        return nullptr;
    }
    // Checks with a single event ignore the second name, edge and handle.
    int two = type != VL_TCHK_WIDTH && type != VL_TCHK_PERIOD;
    void *net1 = tchk_arg_net(module, name1, handle1, "first_arg_conn_name is not a net",
                              "first_arg_conn_handle is not a net");
    if (!net1)
        return nullptr;
    void *net2 = nullptr;
    if (two && !(net2 = tchk_arg_net(module, name2, handle2, "second_arg_conn_name is not a net",
                                     "second_arg_conn_handle is not a net")))
        return nullptr;
    for (hier_rec *c = hier_next_child((hier_rec *)module, nullptr); c; c = c->next_sibling) {
        // The type is compared first, so terminals are built in the pool only for checks of the
        // wanted type.
        if (acc_kind_of(c) != ACC_TCHK || acc_full_type_of(c) != type)
            continue;
        if (!argument_matches(accx_handle_tchkarg1(c), edge1, net1))
            continue;
        if (two && !argument_matches(accx_handle_tchkarg2(c), edge2, net2))
            continue;
        // Matching the candidates runs routines that change the error flag, so it is cleared again
        // before the answer is given.
        acc_error_flag = 0;
        return c;
    }
    acc_error_flag = 0;
    return nullptr;
}

// An inter-module path on an input (or inout) port or port bit: 234/236,
// "<InterModPath>", with the parent and location of the port.
void *acc_make_intermod_path(void *input_port)
{
    acc_intermod_path_rec *p = (acc_intermod_path_rec *)acc_built_alloc(sizeof(acc_intermod_path_rec));
    p->head.desc = new_desc(ACC_WIRE_PATH, ACC_INTER_MOD_PATH, "<InterModPath>", acc_hier_desc(input_port), 1);
    p->head.parent = acc_parent_of(input_port);
    // The input port is the only end the handle keeps, and accx_compare_handles tells two such
    // paths apart by it.
    p->input_port = input_port;
    return p;
}

void *accx_handle_path(void *output_port, void *input_port)
{
    acc_error_flag = 0;
    if (!output_port || !input_port) {
        acc_error_flag = 1;
        return nullptr;
    }
    int32_t element = -1;
    // The input has to be a single bit: a scalar port or a port bit whose direction is input or
    // inout. A vector port is refused.
    if (!acc_bit_parent_port(input_port, &element) || !acc_is_input_port(input_port)) {
        acc_refuse("acc_handle_path", "port_input_handle is not a scalar input port");
        return nullptr;
    }
    return acc_make_intermod_path(input_port);
}

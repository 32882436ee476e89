// VPI handles over the access routines' built handles: net bits, module
// ports and their bits, memory words. Their relations, iterations,
// properties and values; the handle's object is the access handle.
#include "kernel/foreign/vpi_internal.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/foreign/acc_cross.h"
#include "kernel/foreign/acc_handles.h"
#include "kernel/foreign/acc_iterate.h"
#include "kernel/foreign/acc_value.h"
#include "kernel/load/arith/type_desc_builtins.h"
#include "kernel/load/elab/vl_elab_phases.h"
#include "kernel/load/hier/hier.h"
#include "kernel/verilog/vl_net.h"
#include "kernel/verilog/vl_net_object.h"
#include "kernel/verilog/vl_ports.h"
#include "kernel/verilog/vl_var.h"
#include "shared/base/pools.h"
#include "shared/base/type_desc.h"
#include "shared/vreg/vreg.h"

namespace {

// An access kind without a case here gives 0, and vpi_acc_handle turns that 0 into a null handle.
// A new kind has to be added here before it can be seen through VPI.
int type_of_acc(const void *a)
{
    switch (acc_kind_of(a)) {
    case ACC_NET_BIT: return vpiNetBit;
    case ACC_PORT_BIT: return vpiPortBit;
    case ACC_MEMORY_WORD: return vpiMemoryWord;
    case accPort: return vpiPort;
    default: return 0;
    }
}

// The object_kind test guards the untyped object pointer: hierarchy handles keep a hier_rec there,
// and index constants keep an access handle under VPI_OBJ_RANGE_CONST, so both give null here just
// as a null handle does.
void *acc_of(const vpi_object_rec *h) { return h && h->object_kind == VPI_OBJ_ACC ? h->object : nullptr; }

// The element index of a net bit within its net.
int32_t net_bit_element(const acc_net_bit_rec *b)
{
    // A net bit stores a pointer into its net's slot array, so its element number is the distance
    // from the start of that array. A net without an array has only element 0.
    uint32_t n;
    vl_net_slot *slots = acc_net_elements(b->net, &n);
    return slots ? (int32_t)(b->element - slots) : 0;
}

// The declared index of element k of a port (element 0 the right bound).
int32_t port_index(const acc_port_rec *p, int32_t element)
{
    const type_desc *t = p->port ? p->port->type : nullptr;
    if (!t || !td_vector_flag(t))
        return element;
    // Counts from the right bound towards the left one. For [7:0] element 3 is 0 + 3 = 3; for
    // [0:7] it is 7 - 3 = 4. A port without a vector type keeps the plain element number.
    return td_left(t) >= td_right(t) ? td_right(t) + element : td_right(t) - element;
}

// A port without a port record has width 0, so it is refused for bit iteration like a scalar, and
// reading it loops over nothing.
uint32_t port_width(const acc_port_rec *p) { return p->port ? p->port->width : 0; }

vpi_object_rec *node_handle(hier_rec *n)
{
    if (!n)
        return nullptr;
    int sub;
    int t = vpi_object_type(n, &sub);
    return vpi_new_handle(t, sub, n, VPI_OBJ_HIER);
}

vpi_object_rec *index_constant(void *object, int32_t index)
{
    // The number itself travels in position; object only records which access handle the constant
    // was asked of.
    vpi_object_rec *c = vpi_new_handle(vpiConstant, vpiIndex, object, VPI_OBJ_RANGE_CONST);
    c->position = index;
    return c;
}

// A connection element as a handle: a scalar net itself, else its net bit.
vpi_object_rec *element_handle(vl_net_slot *slot)
{
    if (!slot)
        return nullptr;
    // The resolved pointer is one of two things, told apart by its kind: a built net bit, wrapped
    // as an access handle, or the hierarchy node of a scalar net, which needs the cast below.
    void *a = acc_resolve_net(slot);
    if (!a)
        return nullptr;
    if (acc_kind_of(a) == ACC_NET_BIT)
        return vpi_acc_handle(a);
    return node_handle(static_cast<hier_rec *>(a));
}

// A whole port's connection: the net when one net's elements fill it in
// order, else (a concatenation or a select) the connection of its first bit.
vpi_object_rec *port_connection(acc_port_rec *p, int high)
{
    uint32_t w = port_width(p);
    vl_net_slot *first = high ? acc_port_hiconn(p, 0) : acc_port_loconn(p, 0);
    if (!first)
        return nullptr;
    hier_rec *net = acc_handle_net(first);
    uint32_t n = 0;
    vl_net_slot *slots = net ? acc_net_elements(net, &n) : nullptr;
    // Both the element count and the starting slot must match. A 4-bit port on a whole 4-element
    // net gives the net; on the low half of an 8-element net n is 8 and w is 4, so the first bit
    // is given instead. A net with no slot array is returned as itself.
    if (net && (!slots || (n == w && first == slots)))
        return node_handle(net);
    return element_handle(first);
}

// Shared by every name that vpi_acc_name has to assemble, so such a result lasts only until the
// next assembled name; a caller that needs it longer must copy it.
char name_buffer[2048];

} // namespace

vpi_object_rec *vpi_acc_handle(void *acc)
{
    int t = type_of_acc(acc);
    return t ? vpi_new_handle(t, t, acc, VPI_OBJ_ACC) : nullptr;
}

int vpi_acc_type(const vpi_object_rec *h) { return type_of_acc(acc_of(h)); }

// ---------------------------------------------------------------------------
// Relations.

vpi_object_rec *vpi_acc_relation(int type, vpi_object_rec *ref, int *handled)
{
    *handled = 1;
    void *a = acc_of(ref);
    int rtype = vpi_effective_type(ref);
    if (!a) {
        // Connections of a port given as a hierarchy node are not kept.
        *handled = 0;
        return nullptr;
    }
    int32_t k = acc_kind_of(a);
    // A break from a case means the relation is known but does not apply to this kind, which ends
    // in the warning below with handled still 1. Only a type with no case clears handled. A port
    // or bit with nothing connected returns null without a warning.
    switch (type) {
    case vpiParent:
        if (k == ACC_NET_BIT)
            return node_handle(static_cast<acc_net_bit_rec *>(a)->net);
        if (k == ACC_PORT_BIT)
            return vpi_acc_handle(static_cast<acc_port_bit_rec *>(a)->port);
        if (k == ACC_MEMORY_WORD)
            return node_handle(static_cast<acc_memory_word_rec *>(a)->memory);
        break;
    case vpiIndex:
        if (k == ACC_NET_BIT) {
            acc_net_bit_rec *b = static_cast<acc_net_bit_rec *>(a);
            // Takes two steps: the slot's distance gives the element number, then
            // acc_net_bit_index turns that into the index as declared.
            return index_constant(a, acc_net_bit_index(b->net, (uint32_t)net_bit_element(b)));
        }
        if (k == ACC_PORT_BIT) {
            acc_port_bit_rec *b = static_cast<acc_port_bit_rec *>(a);
            return index_constant(a, port_index(b->port, b->element));
        }
        if (k == ACC_MEMORY_WORD)
            return index_constant(a, static_cast<acc_memory_word_rec *>(a)->index);
        break;
    case vpiModule: case vpiScope:
        // Climbs from the object's parent to the nearest module, stepping over nodes of other
        // types. Running out of parents falls through to the warning.
        for (hier_rec *p = acc_parent_of(a); p; p = hier_parent(p)) {
            int sub;
            if (vpi_object_type(p, &sub) == vpiModule)
                return node_handle(p);
        }
        break;
    case vpiHighConn: case vpiLowConn:
        if (k == accPort)
            return port_connection(static_cast<acc_port_rec *>(a), type == vpiHighConn);
        if (k == ACC_PORT_BIT) {
            acc_port_bit_rec *b = static_cast<acc_port_bit_rec *>(a);
            return element_handle(type == vpiHighConn ? acc_port_hiconn(b->port, (uint32_t)b->element)
                                                      : acc_port_loconn(b->port, (uint32_t)b->element));
        }
        break;
    default:
        *handled = 0;
        return nullptr;
    }
    vpi_SetError(vpiWarning, "Cannot find an object of type %s for the specifed %s object.", vpi_type_name(type),
                 vpi_type_name(rtype));
    return nullptr;
}

// ---------------------------------------------------------------------------
// Iterations: the iterator keeps what it walks in current and counts down
// position (bits from the left bound, element count-1 first; words from
// the left bound) or up (ports).

enum { VPI_ACC_ITERATOR = 1 };

// The arg_type mark is what vpi_acc_iterator tests, so iterators made here can be told from others
// before vpi_acc_scan reads their fields. position holds the next item to return, not the last one
// returned.
static vpi_object_rec *acc_iterator(int type, void *over, int32_t position)
{
    vpi_object_rec *it = vpi_new_handle(vpiIterator, vpiIterator, nullptr, VPI_OBJ_ITERATOR);
    it->iter_type = type;
    it->current = over;
    it->position = position;
    it->arg_type = VPI_ACC_ITERATOR;
    return it;
}

vpi_object_rec *vpi_acc_iteration(int type, vpi_object_rec *ref, int *handled)
{
    *handled = 1;
    void *a = acc_of(ref);
    hier_rec *node = ref && ref->object_kind == VPI_OBJ_HIER ? static_cast<hier_rec *>(ref->object) : nullptr;
    int rtype = vpi_effective_type(ref);
    // An empty module gives null rather than an iterator that would yield nothing. Each type
    // accepted in this function needs a matching case in vpi_acc_scan.
    if (type == vpiPort && node && rtype == vpiModule) {
        uint32_t count = 0;
        acc_module_ports(node, &count);
        return count ? acc_iterator(type, node, 0) : nullptr;
    }
    if (type == vpiBit && node && rtype == vpiNet) {
        uint32_t n = 0;
        if (!acc_net_elements(node, &n) || n < 2) {
            vpi_SetError(vpiWarning, "Cannot iterate for %s on a scalar net.", vpi_type_name(type));
            return nullptr;
        }
        // An 8-element net starts at 7 and runs down to 0; the scan stops once position reaches
        // -1.
        return acc_iterator(type, node, (int32_t)n - 1);
    }
    if (type == vpiBit && a && acc_kind_of(a) == accPort) {
        uint32_t w = port_width(static_cast<acc_port_rec *>(a));
        if (w < 2) {
            vpi_SetError(vpiWarning, "Cannot iterate for %s on a scalar port.", vpi_type_name(type));
            return nullptr;
        }
        return acc_iterator(type, a, (int32_t)w - 1);
    }
    if (type == vpiMemoryWord && node && rtype == vpiMemory) {
        const type_desc *t = vpi_node_type(node, 0);
        if (!t)
            return nullptr;
        // Starts at the left bound, whichever of the two is larger; the scan works out the
        // direction again from the same type.
        vpi_object_rec *it = acc_iterator(type, node, td_left(t));
        return it;
    }
    *handled = 0;
    return nullptr;
}

int vpi_acc_iterator(const vpi_object_rec *it) { return it->arg_type == VPI_ACC_ITERATOR; }

vpi_object_rec *vpi_acc_scan(vpi_object_rec *it)
{
    switch (it->iter_type) {
    case vpiPort: {
        uint32_t count = 0;
        acc_port_rec **ports = acc_module_ports(static_cast<hier_rec *>(it->current), &count);
        // The port list is fetched anew on each call, so position is checked against the current
        // count rather than the one seen when the iterator was made.
        if (!ports || it->position < 0 || (uint32_t)it->position >= count)
            return nullptr;
        return vpi_acc_handle(ports[it->position++]);
    }
    case vpiBit: {
        if (it->position < 0)
            return nullptr;
        void *over = it->current;
        // Bit iterators are made over either a port's access handle or a net's hierarchy node, so
        // the kind of current decides both the cast and the builder.
        void *bit = acc_kind_of(over) == accPort
                        ? acc_make_port_bit(static_cast<acc_port_rec *>(over), (uint32_t)it->position)
                        : acc_make_net_bit(static_cast<hier_rec *>(over), (uint32_t)it->position);
        it->position--;
        return bit ? vpi_acc_handle(bit) : nullptr;
    }
    case vpiMemoryWord: {
        hier_rec *memory = static_cast<hier_rec *>(it->current);
        const type_desc *t = vpi_node_type(memory, 0);
        if (!t)
            return nullptr;
        int32_t lo = td_low(t), hi = td_high(t);
        if (it->position < lo || it->position > hi)
            return nullptr;
        void *word = acc_cross.acc_make_memory_word(memory, it->position);
        // Steps from the left bound towards the right one. A memory declared [0:3] yields 0, 1, 2,
        // 3 and stops at 4, above hi; one declared [3:0] yields 3 down to 0 and stops at -1, below
        // lo.
        it->position += td_left(t) <= td_right(t) ? 1 : -1;
        return word ? vpi_acc_handle(word) : nullptr;
    }
    default: return nullptr;
    }
}

// A net's bit or a memory's word by its declared index (null outside).
vpi_object_rec *vpi_acc_indexed_object(hier_rec *node, long index)
{
    int32_t k = hier_node_kind(node);
    if (k == accNet) {
        uint32_t n = 0;
        if (!acc_net_elements(node, &n) || n < 2)
            return nullptr;
        // Searches by comparing declared indices, so the range's direction and offset stay the
        // concern of acc_net_bit_index. An index outside the range matches no element and gives
        // null.
        for (uint32_t e = 0; e < n; e++)
            if (acc_net_bit_index(node, e) == index)
                return vpi_acc_handle(acc_make_net_bit(node, e));
        return nullptr;
    }
    if (k == accMemory) {
        const type_desc *t = vpi_node_type(node, 0);
        // The bounds are tested while index is still a long, so the narrowing to int below cannot
        // change a value that passed.
        if (!t || index < td_low(t) || index > td_high(t))
            return nullptr;
        return vpi_acc_handle(acc_cross.acc_make_memory_word(node, (int)index));
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Properties.

int vpi_acc_size(const vpi_object_rec *h)
{
    void *a = acc_of(h);
    switch (acc_kind_of(a)) {
    case ACC_NET_BIT: case ACC_PORT_BIT: return 1;
    case accPort: return (int)port_width(static_cast<acc_port_rec *>(a));
    case ACC_MEMORY_WORD: {
        // A word without a recorded type counts as one bit wide.
        const type_desc *t = static_cast<acc_memory_word_rec *>(a)->word_type;
        return t ? td_width(t) : 1;
    }
    // -1 marks a handle that has no size here, which keeps it apart from a port of width 0.
    default: return -1;
    }
}

vl_port_bit *vpi_acc_port_element(const vpi_object_rec *h)
{
    void *a = acc_of(h);
    if (acc_kind_of(a) == ACC_PORT_BIT) {
        acc_port_bit_rec *b = static_cast<acc_port_bit_rec *>(a);
        vl_port_rec *r = b->port ? b->port->port : nullptr;
        // The element is checked against the record's width before its address is taken.
        return r && (uint32_t)b->element < r->width ? &r->bits[b->element] : nullptr;
    }
    if (acc_kind_of(a) == accPort) {
        vl_port_rec *r = static_cast<acc_port_rec *>(a)->port;
        // The result stands for a single bit, so a whole port qualifies only when it is one bit
        // wide; a wider port gives null.
        return r && r->width == 1 ? &r->bits[0] : nullptr;
    }
    return nullptr;
}

const type_desc *vpi_acc_word_type(const vpi_object_rec *h)
{
    void *a = acc_of(h);
    return acc_kind_of(a) == ACC_MEMORY_WORD ? static_cast<acc_memory_word_rec *>(a)->word_type : nullptr;
}

int vpi_acc_direction(const vpi_object_rec *h)
{
    void *a = acc_of(h);
    // A port bit has no direction of its own and takes that of its port.
    if (acc_kind_of(a) == ACC_PORT_BIT)
        a = static_cast<acc_port_bit_rec *>(a)->port;
    if (acc_kind_of(a) != accPort)
        return vpiNoDirection;
    // For a port, the descriptor's child_count field carries the direction code.
    switch (acc_hier_desc(a)->child_count) {
    case ACC_DIR_INPUT: return vpiInput;
    case ACC_DIR_OUTPUT: return vpiOutput;
    case ACC_DIR_INOUT: return vpiInout;
    default: return vpiNoDirection;
    }
}

int vpi_acc_port_index(const vpi_object_rec *h)
{
    void *a = acc_of(h);
    // For a port bit this gives the position of its port in the module, not the bit's place within
    // the port.
    if (acc_kind_of(a) == ACC_PORT_BIT)
        a = static_cast<acc_port_bit_rec *>(a)->port;
    return acc_kind_of(a) == accPort ? static_cast<acc_port_rec *>(a)->position : 0;
}

int vpi_acc_line(const vpi_object_rec *h)
{
    acc_object_rec *d = acc_desc_of(acc_of(h));
    return d ? (int)d->line : 0;
}

hier_rec *vpi_acc_scope(const vpi_object_rec *h) { return acc_parent_of(acc_of(h)); }

// Picks a base name and, for everything but a whole port, appends the declared index: net bus with
// index 3 becomes bus[3], or top.bus[3] when full is set. Kinds without a name give null.
const char *vpi_acc_name(const vpi_object_rec *h, int full)
{
    void *a = acc_of(h);
    const char *base = "";
    int32_t index = 0;
    int indexed = 1;
    switch (acc_kind_of(a)) {
    case ACC_NET_BIT: {
        acc_net_bit_rec *b = static_cast<acc_net_bit_rec *>(a);
        base = full ? vpi_node_full_name(b->net, 0) : vpi_node_name(b->net, 0);
        index = acc_net_bit_index(b->net, (uint32_t)net_bit_element(b));
        break;
    }
    case ACC_MEMORY_WORD: {
        acc_memory_word_rec *w = static_cast<acc_memory_word_rec *>(a);
        base = full ? vpi_node_full_name(w->memory, 0) : vpi_node_name(w->memory, 0);
        index = w->index;
        break;
    }
    case accPort: case ACC_PORT_BIT: {
        acc_port_rec *p = acc_kind_of(a) == accPort ? static_cast<acc_port_rec *>(a)
                                                    : static_cast<acc_port_bit_rec *>(a)->port;
        const char *name = acc_desc_of(p)->name ? acc_desc_of(p)->name : "";
        if (full) {
            hier_rec *scope = acc_parent_of(p);
            // A port's full name is put together here from its scope's name, a dot and its own
            // name; without a scope both prefix and dot are dropped.
            snprintf(name_buffer, sizeof name_buffer, "%s%s%s", scope ? vpi_node_full_name(scope, 0) : "",
                     scope ? "." : "", name);
            base = name_buffer;
        } else {
            base = name;
        }
        indexed = acc_kind_of(a) == ACC_PORT_BIT;
        if (indexed) {
            acc_port_bit_rec *b = static_cast<acc_port_bit_rec *>(a);
            index = port_index(b->port, b->element);
        }
        break;
    }
    default: return nullptr;
    }
    if (!indexed)
        return base == name_buffer ? name_buffer : base;
    // The base may be the buffer itself: the suffix goes after it.
    char suffix[16];
    // The longest suffix, [-2147483648], takes 13 characters including its brackets, so it fits
    // with its terminator.
    snprintf(suffix, sizeof suffix, "[%d]", (int)index);
    // A full port name already sits in the buffer, and snprintf must not copy a buffer onto
    // itself, so only other bases are copied in.
    if (base != name_buffer)
        snprintf(name_buffer, sizeof name_buffer, "%s", base ? base : "");
    size_t used = strlen(name_buffer);
    // The remaining room counts from the end of the base, so a base that nearly fills the buffer
    // has its suffix cut short rather than overrunning.
    snprintf(name_buffer + used, sizeof name_buffer - used, "%s", suffix);
    return name_buffer;
}

// ---------------------------------------------------------------------------
// Values.

// The value of a bit, port or word into v (words enough for the size);
// one_bit the net of a net bit or a scalar port's inside, for strengths.
int vpi_acc_read(const vpi_object_rec *h, vreg *v, vl_net_rec **one_bit)
{
    void *a = acc_of(h);
    *one_bit = nullptr;
    switch (acc_kind_of(a)) {
    case ACC_NET_BIT: {
        vl_net_rec *net = static_cast<acc_net_bit_rec *>(a)->element->net;
        // A slot without a net leaves v and one_bit as they were set on entry, yet the read still
        // counts as done.
        if (net) {
            v[0] = vl_net_to_1bit_reg[net->value];
            *one_bit = net;
        }
        return 1;
    }
    case accPort: case ACC_PORT_BIT: {
        acc_port_rec *p = acc_kind_of(a) == accPort ? static_cast<acc_port_rec *>(a)
                                                    : static_cast<acc_port_bit_rec *>(a)->port;
        // A port bit is treated as a run of one starting at its element, so the loop below serves
        // both kinds.
        uint32_t first = acc_kind_of(a) == accPort ? 0 : (uint32_t)static_cast<acc_port_bit_rec *>(a)->element;
        uint32_t count = acc_kind_of(a) == accPort ? port_width(p) : 1;
        for (uint32_t i = 0; i < count; i++) {
            vl_net_slot *slot = acc_port_loconn(p, first + i);
            vl_net_rec *net = slot ? slot->net : nullptr;
            // An element with no net inside reads with its unk bit set, not as a known 0.
            vreg bit = net ? vl_net_to_1bit_reg[net->value] : vreg{0, 1};
            // Bits are packed 32 to a word: bit 35 lands in word 1 at position 3. They are ORed
            // in, so the caller must pass v already zeroed.
            v[i / 32].val |= (bit.val & 1u) << (i % 32);
            v[i / 32].unk |= (bit.unk & 1u) << (i % 32);
            // With more than one bit there is no single net to report, so one_bit stays null.
            if (count == 1)
                *one_bit = net;
        }
        return 1;
    }
    case ACC_MEMORY_WORD: {
        acc_memory_word_rec *w = static_cast<acc_memory_word_rec *>(a);
        type_desc wt{};
        // Builds a plain descending type from the word's size, so an 8-bit word is read as [7:0]
        // whatever its declared range.
        vl_init_type(&wt, TD_REG, vpi_acc_size(h) - 1, 0);
        vreg index = {(uint32_t)w->index, 0};
        vl_obj_index_ref(v, &wt, w->memory, &index);
        return 1;
    }
    default: return 0;
    }
}

// Writes a net bit or a memory word: at once (flag vpiNoDelay) or queued in
// the pending-write list; takes v.
int vpi_acc_write(const vpi_object_rec *h, vreg *v, const type_desc *vt, int flag, uint64_t at)
{
    // Ownership of v passes to this function on every path: an immediate write frees it, a queued
    // one hands it over together with mem_free, and an unsupported kind frees it before returning
    // 0. The caller must not use or free v afterwards.
    void *a = acc_of(h);
    switch (acc_kind_of(a)) {
    case ACC_NET_BIT: {
        acc_net_bit_rec *b = static_cast<acc_net_bit_rec *>(a);
        void *object = vl_net_node_object(b->net);
        int32_t element = net_bit_element(b);
        if (flag == vpiNoDelay) {
            acc_net_write_now(object, v, vt, element, 1);
            mem_free(v);
        } else {
            // A net bit is addressed by its element number, counted from 0, while a memory word
            // below is addressed by its declared index.
            vreg index = {(uint32_t)element, 0};
            // The queue's delay code is one less than the VPI flag, so vpiInertialDelay, which is
            // 2, is passed as 1.
            acc_pending_write_add(object, &index, nullptr, (int64_t)at, v, vt, mem_free, flag - 1);
        }
        return 1;
    }
    case ACC_MEMORY_WORD: {
        acc_memory_word_rec *w = static_cast<acc_memory_word_rec *>(a);
        vreg index = {(uint32_t)w->index, 0};
        if (flag == vpiNoDelay) {
            vl_obj_index_asgn(w->memory, &index, v, vt);
            mem_free(v);
        } else {
            acc_pending_write_add(w->memory, &index, nullptr, (int64_t)at, v, vt, mem_free, flag - 1);
        }
        return 1;
    }
    // Ports and port bits end here as well: they can be read but are not written through this
    // function.
    default:
        mem_free(v);
        return 0;
    }
}

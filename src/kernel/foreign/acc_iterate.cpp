// The acc_next_ routines, acc_count and acc_collect, and the set-up and
// housekeeping routines of the access routines.
#include "kernel/foreign/acc_iterate.h"
#include "kernel/foreign/acc_mipd.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/commands/kernel_hook_lists.h"
#include "kernel/commands/process_queries.h"
#include "kernel/core/action_table.h"
#include "kernel/core/fail_guard.h"
#include "kernel/core/time_wheel.h"
#include "kernel/core/wheel_state.h"
#include "kernel/foreign/acc_cross.h"
#include "kernel/foreign/acc_entry.h"
#include "kernel/foreign/acc_handles.h"
#include "kernel/foreign/acc_names.h"
#include "kernel/foreign/acc_prims.h"
#include "kernel/foreign/acc_systf.h"
#include "kernel/foreign/acc_vcd.h"
#include "kernel/foreign/acc_vcl.h"
#include "kernel/foreign/pli_systf.h"
#include "kernel/load/elab/elab_driver.h"
#include "kernel/util/callback_lists.h"
#include "kernel/verilog/systf_args.h"
#include "kernel/verilog/vl_gate.h"
#include "kernel/verilog/vl_net_object.h"
#include "kernel/verilog/vl_path.h"
#include "kernel/verilog/vl_ports.h"
#include "kernel/verilog/vl_restart.h"



// The defaults also clear the flag, the scope and the string buffer.
void acc_settings_defaults(void) { acc_cross.acc_config_defaults(); }

// Reads the same variable that accx_set_interactive_scope writes, so the result follows any other
// change the kernel makes to its context.
hier_rec *acc_interactive_scope(void) { return current_environment; }

// ---------------------------------------------------------------- helpers

typedef acc_next_fn next_fn;

// Reports through acc_refuse and hands back null, so a caller returning a handle can report and
// leave in one statement.
static void *refuse(const char *routine, const char *text)
{
    acc_refuse(routine, text);
    return nullptr;
}

// Returns 1 for a null reference, after setting the error flag without a message. Callers clear
// the flag first and return at once on 1.
static int null_ref(const void *ref)
{
    if (ref)
        return 0;
    acc_error_flag = 1;
    return 1;
}

static int32_t kind(const void *h) { return acc_kind_of(h); }

// The step shared by the child walks. It keeps no state: prev itself marks the position, and the
// search goes on from its next sibling. When prev is given, ref is not looked at, so callers may
// pass null for it. That prev is a hierarchy node of the right parent is taken on trust.
static hier_rec *next_child_if(void *ref, void *prev, int (*pred)(const hier_rec *))
{
    hier_rec *c = prev ? ((hier_rec *)prev)->next_sibling : hier_next_child((hier_rec *)ref, nullptr);
    while (c && !pred(c))
        c = c->next_sibling;
    return c;
}

// These predicates are the filters handed to next_child_if and module_children. They go by the
// node's kind, except is_modpath, which needs the full type, and the two scope tests, which ask
// the hierarchy.
static int is_net(const hier_rec *c) { return hier_node_kind(c) == accNet; }
static int is_signal(const hier_rec *c) { return hier_node_kind(c) == accSignal; }
static int is_parameter(const hier_rec *c) { return hier_node_kind(c) == accParameter; }
static int is_tchk(const hier_rec *c) { return hier_node_kind(c) == ACC_TCHK; }
static int is_primitive(const hier_rec *c) { return hier_node_kind(c) == ACC_PRIMITIVE; }
static int is_modpath(const hier_rec *c) { return hier_full_type(c) == ACC_MOD_PATH; }
static int is_subscope(const hier_rec *c) { return hier_is_scope(c); }
static int is_instance(const hier_rec *c) { return hier_is_instance_region(c); }
// A port signal of an architecture: the mark in its record's first byte.
static int is_port_signal(const hier_rec *c)
{
    // For a signal, first_child is read as a record and not as a child node, and it may be null,
    // so it is tested before its first byte is read. Any nonzero byte marks a port signal.
    return hier_node_kind(c) == accSignal && c->first_child && *(const uint8_t *)c->first_child;
}
// Bit 1 of the same byte selects the outputs: a byte of 2 or 3 passes here and as a port signal,
// while a byte of 1 passes only as a port signal.
static int is_output_signal(const hier_rec *c)
{
    return hier_node_kind(c) == accSignal && c->first_child && (*(const uint8_t *)c->first_child & 2);
}

// ---------------------------------------------------------------- scopes

void *accx_next(int *type_list, void *scope, void *prev)
{
    acc_error_flag = 0;
    if (null_ref(scope) || null_ref(type_list))
        return nullptr;
    if (!hier_is_scope((hier_rec *)scope))
        return refuse("acc_next", "reference_handle is not a scope");
    for (hier_rec *c = prev ? ((hier_rec *)prev)->next_sibling : hier_next_child((hier_rec *)scope, nullptr); c;
         c = c->next_sibling)
        if (accx_object_in_typelist(c, type_list)) {
            // The type test may leave the flag set for a child. It is cleared on a match and again
            // at the end of the walk, so the caller sees an error only for bad arguments.
            acc_error_flag = 0;
            return c;
        }
    acc_error_flag = 0;
    return nullptr;
}

// A null parent is allowed here, unlike in the other walks: it stands for the root region, so the
// walk then gives the topmost instances, as accx_next_topmod does.
void *accx_next_child(void *parent, void *prev)
{
    acc_error_flag = 0;
    if (parent && !hier_is_instance_region((hier_rec *)parent))
        return refuse("acc_next_child", "reference_handle is not a module instance.");
    if (prev)
        return next_child_if(nullptr, prev, is_instance);
    return next_child_if(parent ? parent : root_region, nullptr, is_instance);
}

void *accx_next_topmod(void *prev)
{
    acc_error_flag = 0;
    if (!root_region)
        return nullptr;
    return next_child_if(root_region, prev, is_instance);
}

void *accx_next_scope(void *scope, void *prev)
{
    acc_error_flag = 0;
    if (null_ref(scope))
        return nullptr;
    if (!hier_is_scope((hier_rec *)scope))
        return refuse("acc_next_scope", "reference_handle is not a scope.");
    return next_child_if(scope, prev, is_subscope);
}

void *accx_next_cell(void *module, void *prev)
{
    acc_error_flag = 0;
    if (null_ref(module))
        return nullptr;
    if (kind(module) != accModule)
        return refuse("acc_next_cell", "reference_handle is not a module");
    hier_rec *top = (hier_rec *)module;
    // Depth first: a cell is returned and not entered; any other instance
    // is entered before its next sibling; after a region's last child the
    // walk climbs back, and ends at the module.
    hier_rec *c = prev ? nullptr : next_child_if(top, nullptr, is_instance);
    // The whole position is in prev, as the walk can be resumed from any cell. A non-null from
    // means "look for what follows this node"; a non-null c means "examine this node". Example:
    // the module holds instance a with cells x and y, then cell b. Null enters a and gives x; x
    // gives y; y has no next sibling, so the climb reaches a and gives b; b ends the walk.
    hier_rec *from = (hier_rec *)prev;
    for (;;) {
        if (from) {
            c = nullptr;
            // The climb stops at the module before its siblings are looked at, so the walk never
            // leaves the subtree it was given.
            while (from && from != top) {
                c = next_child_if(nullptr, from, is_instance);
                if (c)
                    break;
                from = from->parent;
            }
            // Cleared so that the next round examines c and goes down from it, and does not climb
            // again.
            from = nullptr;
            if (!c)
                return nullptr;
        }
        if (!c)
            return nullptr;
        // Full type 228 marks a cell, the same code inside_cell looks for. Testing it before going
        // down is what keeps instances inside a cell out of the walk.
        if (hier_full_type(c) == 228)
            return c;
        hier_rec *d = next_child_if(c, nullptr, is_instance);
        if (d)
            c = d;
        else
            from = c;
    }
}

// The common body of the walks over one kind of a module's children. The routine name serves only
// the error message.
static void *module_children(const char *routine, void *module, void *prev, int (*pred)(const hier_rec *))
{
    acc_error_flag = 0;
    if (null_ref(module))
        return nullptr;
    if (kind(module) != accModule)
        return refuse(routine, "reference_handle is not a module");
    return next_child_if(module, prev, pred);
}

void *accx_next_parameter(void *m, void *p) { return module_children("acc_next_parameter", m, p, is_parameter); }
void *accx_next_tchk(void *m, void *p) { return module_children("acc_next_tchk", m, p, is_tchk); }
void *accx_next_primitive(void *module, void *prev)
{
    acc_error_flag = 0;
    if (null_ref(module))
        return nullptr;
    if (kind(module) != accModule)
        return refuse("acc_next_primitive", "reference_handle is not a module");
    // The gates in the order they were made, then the user-defined
    // primitives among the children.
    if (!prev || acc_is_gate(prev)) {
        if (void *g = acc_next_gate((hier_rec *)module, prev))
            return g;
        return next_child_if(module, nullptr, is_primitive);
    }
    return next_child_if(module, prev, is_primitive);
}
void *accx_next_modpath(void *m, void *p) { return module_children("acc_next_modpath", m, p, is_modpath); }

// Unlike next_child_if, this looks for prev among the module's children before going on. A prev
// that belongs elsewhere ends the walk with null and no error, at the cost of a scan from the
// first child at each step.
void *accx_next_specparam(void *module, void *prev)
{
    acc_error_flag = 0;
    if (null_ref(module))
        return nullptr;
    if (kind(module) != accModule)
        return refuse("acc_next_specparam", "reference_handle is not a module");
    hier_rec *m = (hier_rec *)module;
    hier_rec *c = hier_next_child(m, nullptr);
    if (prev) {
        while (c && c != prev)
            c = c->next_sibling;
        if (!c)
            return nullptr;
        c = c->next_sibling;
    }
    while (c && hier_node_kind(c) != accSpecparam)
        c = c->next_sibling;
    return c;
}

// An architecture's signals stand in for nets, so the handles returned are of kind accSignal in
// that case and accNet for a module.
void *accx_next_net(void *scope, void *prev)
{
    acc_error_flag = 0;
    if (null_ref(scope))
        return nullptr;
    if (kind(scope) == accModule)
        return next_child_if(scope, prev, is_net);
    if (kind(scope) == accArchitecture)
        return next_child_if(scope, prev, is_signal);
    return refuse("acc_next_net", "reference_handle is not a module or architecture instance");
}

// ---------------------------------------------------------------- bits

void *accx_next_bit(void *ref, void *prev)
{
    acc_error_flag = 0;
    if (null_ref(ref))
        return nullptr;
    // Bits are given from the left bound to the right one, that is from the highest element down
    // to element 0. An 8-bit port starts at element 7 and ends after element 0.
    int32_t k = kind(ref);
    if (k == accPort) {
        acc_port_rec *p = (acc_port_rec *)ref;
        uint32_t w = p->port ? p->port->width : 0;
        if (!w)
            return nullptr;
        if (!prev)
            return acc_make_port_bit(p, w - 1);
        int32_t e = -1;
        acc_port_rec *pp = acc_bit_parent_port(prev, &e);
        // An element of 0 was the last bit, and -1 means prev is no port bit at all; both end the
        // walk. When prev is the port itself, it stood as its own single bit, and there is nothing
        // after it.
        if (pp != p || e <= 0 || prev == ref)
            return nullptr;
        return acc_make_port_bit(p, (uint32_t)e - 1);
    }
    if (k == accNet) {
        uint32_t n = 0;
        vl_net_slot *slots = acc_net_elements((hier_rec *)ref, &n);
        if (!slots || !n)
            return nullptr;
        if (!prev)
            return acc_resolve_net(&slots[n - 1]);
        // acc_resolve_net gives a scalar net as its own handle, so prev equals ref after its only
        // bit. Anything that is not a net bit has no element to go on from.
        if (prev == ref || kind(prev) != accNetBit)
            return nullptr;
        vl_net_slot *e = ((acc_net_bit_rec *)prev)->element;
        // The position comes from the element's address in the slot array. The first slot is the
        // right bound, so the walk is done there; an address outside the array belongs to another
        // net and also ends it.
        if (e <= slots || e >= slots + n)
            return nullptr;
        return acc_resolve_net(e - 1);
    }
    // A single bit is a walk of one: itself, then null.
    if (k == accNetBit)
        return prev ? nullptr : ref;
    if (k == ACC_PART_SELECT) {
        acc_part_select_rec *ps = (acc_part_select_rec *)ref;
        uint32_t w = (uint32_t)td_width(&ps->range);
        // first is the slot of the right bound, so the left bound lies width - 1 slots above it.
        // With width 4 and first at slot 2, the walk gives slots 5, 4, 3 and 2. A width of 0 is
        // taken as one slot.
        vl_net_slot *last = ps->first + (w ? w - 1 : 0);
        if (!prev)
            return acc_resolve_net(last);
        if (kind(prev) != accNetBit)
            return nullptr;
        vl_net_slot *e = ((acc_net_bit_rec *)prev)->element;
        if (e <= ps->first || e > last)
            return nullptr;
        return acc_resolve_net(e - 1);
    }
    return refuse("acc_next_bit", "reference_handle is not a vector port or vector net.");
}

// ---------------------------------------------------------------- ports

void *accx_next_port(void *ref, void *prev)
{
    acc_error_flag = 0;
    if (null_ref(ref))
        return nullptr;
    int32_t k = kind(ref);
    if (k == accModule) {
        uint32_t n = 0;
        acc_port_rec **ports = acc_module_ports((hier_rec *)ref, &n);
        // A module's ports are walked by position, so prev must be a port handle and not a port
        // bit. Empty entries of the array are stepped over.
        uint32_t i = prev ? (uint32_t)((acc_port_rec *)prev)->position + 1 : 0;
        while (i < n && !ports[i])
            i++;
        return i < n ? ports[i] : nullptr;
    }
    if (k == accNet || k == accNetBit) {
        hier_rec *net = k == accNet ? (hier_rec *)ref : ((acc_net_bit_rec *)ref)->net;
        vl_net_object *o = (vl_net_object *)net->processes;
        // A net kept whole has no bit slots, so there is nothing to compare with the ports'
        // connections.
        if (o && o->decl && o->decl->whole)
            return nullptr;
        uint32_t n = 0;
        acc_port_rec **ports = acc_module_ports(net->parent, &n);
        int vector = k == accNet && accx_object_of_type(ref, ACC_VECTOR);
        // For a net no position is kept: each call goes through the module's ports from the first,
        // skips up to and including prev, and returns the next match. A prev that is not met again
        // therefore ends the walk.
        int passed = prev == nullptr;
        for (uint32_t i = 0; i < n; i++) {
            acc_port_rec *p = ports[i];
            if (!p || !p->port)
                continue;
            if (vector) {
                if (!passed) {
                    passed = p == prev;
                    continue;
                }
                // For a vector net the whole port is the result, and it is judged by the inner
                // connection of its element 0 alone: the net owning that slot must be this one.
                vl_net_slot *e = acc_port_loconn(p, 0);
                if (e && acc_handle_net(e) == net && (acc_full_type_of(p) == ACC_SCALAR_PORT ||
                                                      acc_full_type_of(p) == ACC_VECTOR_PORT))
                    return p;
                continue;
            }
            // A scalar net or a net bit is matched against single port bits, so the results are
            // port bits, or the port itself when it is its own bit. prev must be of the same sort.
            vl_net_slot *element = k == accNetBit ? ((acc_net_bit_rec *)ref)->element : vl_net_slots(o);
            for (void *b = accx_next_bit(p, nullptr); b; b = accx_next_bit(p, b)) {
                if (!passed) {
                    // Handles are compared by address first and then by accx_compare_handles,
                    // which can match two handles of one object. The bit that matches prev is
                    // itself skipped; the search resumes with the next.
                    passed = b == prev || accx_compare_handles(b, prev);
                    if (b == p)
                        break;
                    continue;
                }
                int32_t e = -1;
                acc_port_rec *bp = acc_bit_parent_port(b, &e);
                vl_net_slot *lo = bp ? acc_port_loconn(bp, (uint32_t)e) : nullptr;
                // The net records the slots point to are compared, not the slots, so two slots
                // that share one record count as the same net.
                if (lo && lo->net == element->net)
                    return b;
                if (b == p)
                    break;
            }
            // The routines called in the loop use the same error flag, so whatever they leave is
            // cleared before the next port.
            acc_error_flag = 0;
        }
        return nullptr;
    }
    if (k == accArchitecture)
        return next_child_if(ref, prev, is_port_signal);
    return refuse("acc_next_port", "reference_handle is not a module or net");
}

void *accx_next_portout(void *ref, void *prev)
{
    acc_error_flag = 0;
    if (null_ref(ref))
        return nullptr;
    if (kind(ref) == accModule) {
        // Filters accx_next_port. Passing any port back as prev works, because that walk goes by
        // the port's position and not by what was last returned here.
        for (void *p = accx_next_port(ref, prev); p; p = accx_next_port(ref, p))
            if (acc_is_output_port(p))
                return p;
        return nullptr;
    }
    if (kind(ref) == accArchitecture)
        return next_child_if(ref, prev, is_output_signal);
    return refuse("acc_next_portout", "reference_handle is not a module or architecture instance");
}

// The memories of the connection walks: the port, the result and where it
// was found.
struct conn_memory {
    void *port;
    void *result;
    // The element is kept because the handle alone may not tell it: one net can be connected to
    // several elements of a port.
    int32_t element;
};
// One memory for each side, so a walk of the outer connections and one of the inner connections
// can alternate without disturbing each other.
static conn_memory hiconn_memory, loconn_memory;

// Gives the connections of a port from the highest element down to element 0. The memory supplies
// the position if port and prev are those of the last result; otherwise prev is searched for among
// the connections.
static void *next_conn(const char *routine, conn_memory *mem, int high, void *port, void *prev)
{
    acc_error_flag = 0;
    if (null_ref(port))
        return nullptr;
    if (kind(port) != accPort)
        return refuse(routine, "reference_handle is not a port");
    acc_port_rec *p = (acc_port_rec *)port;
    int32_t w = p->port ? (int32_t)p->port->width : 0;
    int32_t e;
    if (!prev) {
        e = w - 1;
    } else if (mem->port == port && mem->result == prev) {
        // Example: net a is connected to both elements of a 2-bit port. The first call gives a at
        // element 1, the second a at element 0, the third null. A search by handle would find a at
        // element 1 each time and return element 0 again and again.
        e = mem->element - 1;
    } else {
        e = -1;
        for (int32_t i = w - 1; i >= 0; i--) {
            vl_net_slot *c = high ? acc_port_hiconn(p, (uint32_t)i) : acc_port_loconn(p, (uint32_t)i);
            void *h = c ? acc_resolve_net(c) : nullptr;
            if (h && (h == prev || accx_compare_handles(h, prev))) {
                e = i - 1;
                break;
            }
        }
        // The comparisons above may set the flag. A prev that is not found leaves e at -1, which
        // ends the walk without an error.
        acc_error_flag = 0;
    }
    if (e < 0)
        return nullptr;
    vl_net_slot *c = high ? acc_port_hiconn(p, (uint32_t)e) : acc_port_loconn(p, (uint32_t)e);
    void *h = c ? acc_resolve_net(c) : nullptr;
    if (!h)
        return nullptr;
    *mem = conn_memory{port, h, e};
    return h;
}

void *accx_next_hiconn(void *port, void *prev) { return next_conn("acc_next_hiconn", &hiconn_memory, 1, port, prev); }
void *accx_next_loconn(void *port, void *prev) { return next_conn("acc_next_loconn", &loconn_memory, 0, port, prev); }

// ---------------------------------------------------------------- primitives, loads, paths

void *accx_next_terminal(void *primitive, void *prev)
{
    acc_error_flag = 0;
    if (null_ref(primitive))
        return nullptr;
    if (kind(primitive) != ACC_PRIMITIVE)
        return refuse("acc_next_terminal", "reference_handle is not a primitive or UDP");
    // Terminals go upward from index 0, and the position is read from the record in prev, so prev
    // must be a terminal handle; it is not checked.
    int index = prev ? ((acc_terminal_rec *)prev)->index + 1 : 0;
    return index < acc_primitive_terminals(primitive) ? acc_make_terminal(primitive, index) : nullptr;
}

// A primitive inside a cell (an enclosing instance of full type 228).
static int inside_cell(const acc_primitive_rec *p)
{
    // Starts at the primitive's parent and climbs to the root, so a primitive at any depth below a
    // cell counts, not only one directly in it.
    for (hier_rec *r = acc_parent_of(p); r; r = r->parent)
        if (hier_full_type(r) == 228)
            return 1;
    return 0;
}

// The common body of the load and driver walks. It reduces the net to the net record of one bit
// and leaves the stepping to acc_next_bit_terminal; cells set adds inside_cell as a filter.
static void *net_walk(const char *routine, void *net, void *prev, int drivers, int cells)
{
    acc_error_flag = 0;
    if (null_ref(net))
        return nullptr;
    int32_t k = kind(net);
    if (k != accNet && k != accNetBit)
        return refuse(routine, "reference_handle is not a net");
    // A vector net has no loads or drivers of its own.
    if (k == accNet && accx_object_of_type(net, ACC_VECTOR))
        return nullptr;
    hier_rec *n = k == accNet ? (hier_rec *)net : ((acc_net_bit_rec *)net)->net;
    uint32_t count = 0;
    vl_net_slot *slots = acc_net_elements(n, &count);
    // A scalar net is looked up by its only slot. For a net kept whole, slots is null, so bit
    // stays null and the walk is empty.
    vl_net_slot *e = k == accNetBit ? ((acc_net_bit_rec *)net)->element : slots;
    vl_net_rec *bit = e ? e->net : nullptr;
    if (!bit)
        return nullptr;
    return acc_next_bit_terminal(bit, prev, drivers, cells ? inside_cell : nullptr);
}

void *accx_next_load(void *net, void *prev) { return net_walk("acc_next_load", net, prev, 0, 0); }
void *accx_next_cell_load(void *net, void *prev) { return net_walk("acc_next_cell_load", net, prev, 0, 1); }
void *accx_next_driver(void *net, void *prev) { return net_walk("acc_next_driver", net, prev, 1, 0); }

// Path terminals from the last bit down to index 0; a timing check gives
// its first argument, then its second.
static void *path_walk(const char *routine, void *path, void *prev, int output)
{
    acc_error_flag = 0;
    if (null_ref(path))
        return nullptr;
    int32_t k = kind(path);
    // A timing check is accepted only on the input side; asked for outputs it is refused like any
    // other wrong handle.
    if (k != ACC_PATH && !(!output && k == ACC_TCHK))
        return refuse(routine, "reference_handle is not a module path");
    if (k == ACC_TCHK) {
        void *first = accx_handle_tchkarg1(path);
        if (!prev)
            return first;
        // The first argument is fetched anew at each call, so prev is matched with
        // accx_compare_handles and not by address.
        if (first && accx_compare_handles(prev, first)) {
            void *second = accx_handle_tchkarg2(path);
            // A check without a second argument ends the walk normally: an error left by the
            // lookup is cleared.
            acc_error_flag = 0;
            return second;
        }
        return nullptr;
    }
    vl_path_rec *r = (vl_path_rec *)path;
    // A path with 3 input bits gives indexes 2, 1 and 0. The next index is read from prev, which
    // must be a path terminal of the same side.
    int index = prev ? ((acc_path_terminal_rec *)prev)->index - 1 : (int)(output ? r->out_bits : r->in_bits) - 1;
    return index >= 0 ? acc_make_path_terminal(path, index, output) : nullptr;
}

void *accx_next_input(void *path, void *prev) { return path_walk("acc_next_input", path, prev, 0); }
void *accx_next_output(void *path, void *prev) { return path_walk("acc_next_output", path, prev, 1); }

// ---------------------------------------------------------------- collecting

int accx_count(next_fn next, void *ref)
{
    // The flag is left as the last call of next set it. A refused reference therefore gives 0 with
    // the flag set, and an empty walk gives 0 with it clear.
    acc_error_flag = 0;
    if (!next) {
        acc_error_flag = 1;
        return 0;
    }
    int n = 0;
    for (void *h = next(ref, nullptr); h; h = next(ref, h))
        n++;
    return n;
}

void **accx_collect(next_fn next, void *ref, int *count)
{
    acc_error_flag = 0;
    if (count)
        *count = 0;
    if (!next || !count) {
        acc_error_flag = 1;
        return nullptr;
    }
    // Two passes: the first sizes the array, the second fills it. Both start from null, so next
    // must give the same objects again for the same ref.
    int n = 0;
    for (void *h = next(ref, nullptr); h && !acc_error_flag; h = next(ref, h))
        n++;
    // Nothing found and a failed walk both give null with the count at 0; only the flag tells them
    // apart.
    if (!n || acc_error_flag)
        return nullptr;
    void **array = (void **)acc_built_alloc((size_t)n * sizeof(void *));
    int i = 0;
    // The bound on i keeps a second pass that turns out longer within the array, and the count
    // reported is the number of entries really filled.
    for (void *h = next(ref, nullptr); h && i < n; h = next(ref, h))
        array[i++] = h;
    *count = i;
    return array;
}

// ---------------------------------------------------------------- set-up

int accx_initialize(void)
{
    acc_settings_defaults();
    acc_error_flag = 0;
    return 1;
}

void acc_restart_reset(void)
{
    // next_conn compares these by address, so they must not outlive the records they name: a new
    // record at an old address would be taken for the old one.
    hiconn_memory = conn_memory{};
    loconn_memory = conn_memory{};
    acc_handles_reset();
    acc_prims_reset();
    acc_mipd_reset();
    vcl_reset();
}

int accx_close(void)
{
    // Resetting the settings clears the flag, so it is saved here and put back at the end. The
    // result is 1 only if no error was pending on entry.
    int failed = acc_error_flag;
    acc_settings_defaults();
    acc_built_destroy();
    // Delays changed through the routines take effect in the checks'
    // delayed nets.
    elab_hooks.vl_tchk_update_delayed_nets();
    // The walks' memories may name records of the pool.
    hiconn_memory = conn_memory{};
    loconn_memory = conn_memory{};
    acc_error_flag = failed;
    return !acc_error_flag;
}

// A true/false value: "true" or the integer 1 given for the text, "false".
static int truth(const char *value, int32_t *out)
{
    // The value 1 is tested before strcmp, as it is an integer in a pointer's place and must not
    // be read as text.
    if ((uintptr_t)value == 1 || !strcmp(value, "true")) {
        *out = 1;
        return 1;
    }
    if (!strcmp(value, "false")) {
        *out = 0;
        return 1;
    }
    return 0;
}

// The result is the position of the text in names, and out is left alone when nothing matches.
// Where callers store the position directly, the order of their list is the meaning of the
// setting.
static int choice(const char *value, const char *const *names, int count, int32_t *out)
{
    for (int i = 0; i < count; i++)
        if (!strcmp(value, names[i])) {
            *out = i;
            return 1;
        }
    return 0;
}

int accx_configure(int parameter, const char *value)
{
    acc_error_flag = 0;
    static const char *const parameter_names[20] = {
        nullptr, "accPathDelayCount", nullptr, "accDisplayErrors", "accDefaultAttr0", "accToHiZDelay",
        "accEnableArgs", nullptr, "accDisplayWarnings", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, "accMapToMipd", nullptr, "accMinTypMaxDelays"};
    // Numbers not listed here are turned away before the switch, which also keeps the index into
    // parameter_names within its 20 entries.
    int known = parameter == 1 || parameter == 2 || parameter == 3 || parameter == 4 || parameter == 5 ||
                parameter == 6 || parameter == 8 || parameter == 11 || parameter == 17 || parameter == 19;
    if (!known) {
        acc_error_flag = 1;
        systf_args.message(TF_MSG_ERROR, nullptr, nullptr,
                           "PLI function 'acc_configure': invalid value for argument 'configuration_parameter'");
        return 0;
    }
    if (!value) {
        acc_error_flag = 1;
        return 0;
    }
    int ok = 0;
    int32_t v = 0;
    switch (parameter) {
    case 1: {
        static const char *const counts[] = {"1", "2", "3", "6", "12"};
        static const int32_t numbers[] = {1, 2, 3, 6, 12};
        // The position is turned into the count itself: "6" is found at position 3, and numbers[3]
        // is 6.
        if ((ok = choice(value, counts, 5, &v)))
            acc_config.path_delay_count = numbers[v];
        break;
    }
    case 2:
        // Any text is accepted; one longer than the buffer is cut to fit.
        snprintf(acc_config.path_delimiter, sizeof acc_config.path_delimiter, "%s", value);
        return 1;
    case 3:
        if ((ok = truth(value, &v)))
            acc_config.display_errors = v;
        break;
    case 4:
        if ((ok = truth(value, &v)))
            acc_config.default_attr0 = v;
        break;
    case 5: {
        static const char *const names[] = {"average", "min", "max", "from_user"};
        // The position is stored as it stands: 0 for average, 1 for min, 2 for max, 3 for
        // from_user.
        if ((ok = choice(value, names, 4, &v)))
            acc_config.to_hiz_delay = v;
        break;
    }
    case 6: {
        // A leading "no_" switches the option off and is skipped before the name is compared:
        // "no_acc_handle_tchk" gives on = 0 and "acc_handle_tchk".
        int on = strncmp(value, "no_", 3) != 0;
        const char *what = on ? value : value + 3;
        ok = 1;
        if (!strcmp(what, "acc_handle_modpath"))
            acc_config.enable_modpath_args = on;
        else if (!strcmp(what, "acc_handle_tchk"))
            acc_config.enable_tchk_args = on;
        else if (!strcmp(what, "acc_set_scope"))
            acc_config.enable_set_scope_args = on;
        else
            ok = 0;
        break;
    }
    case 8:
        if ((ok = truth(value, &v)))
            acc_config.display_warnings = v;
        break;
    // Accepted with any non-null value and without effect.
    case 11:
        return 1;
    case 17: {
        static const char *const names[] = {"max", "min", "latest"};
        if ((ok = choice(value, names, 3, &v)))
            acc_config.map_to_mipd = v;
        break;
    }
    case 19:
        if ((ok = truth(value, &v)))
            acc_config.min_typ_max_delays = v;
        break;
    }
    if (!ok) {
        char text[64];
        // Parameters 2 and 11 have no name in the table, but both return from the switch, so the
        // name printed here is never null.
        snprintf(text, sizeof text, "invalid value for %s.", parameter_names[parameter]);
        acc_refuse("acc_configure", text);
        return 0;
    }
    return 1;
}

char *accx_set_scope(void *module, const char *name)
{
    acc_error_flag = 0;
    hier_rec *m = (hier_rec *)module;
    if (!m) {
        // A name is used only if the option was enabled through accx_configure; otherwise the
        // first instance under the root is taken. A name that is not found does not fall back to
        // that instance but is refused below.
        if (acc_config.enable_set_scope_args && name)
            m = (hier_rec *)accx_handle_by_name(name, nullptr);
        else
            m = root_region ? hier_next_child_if(root_region, nullptr, hier_is_instance_region) : nullptr;
    }
    acc_error_flag = 0;
    // The default can be an instance region of another kind, so the module test is applied to it
    // as well as to a scope the caller gave.
    if (!m || hier_node_kind(m) != accModule) {
        acc_refuse("acc_set_scope", "object is not a module.");
        return nullptr;
    }
    acc_config.scope = m;
    return (char *)acc_cross.acc_object_path(m);
}

int accx_set_interactive_scope(void *scope, int callback_flag)
{
    acc_error_flag = 0;
    if (!scope || !hier_is_scope((hier_rec *)scope)) {
        acc_refuse("acc_set_interactive_scope", "scope argument is not a scope object");
        return 0;
    }
    acc_scope_notify = callback_flag != 0;
    // The scope is the kernel's context before its callbacks hear of it.
    current_environment = (hier_rec *)scope;
    cb_list_call_arg(&env_change_hooks, scope);
    // The flag passed in holds for this one notification only. The hooks are called in either
    // case, and notification is on again afterwards.
    acc_scope_notify = 1;
    return !acc_error_flag;
}

int accx_reset_buffer(void)
{
    acc_error_flag = 0;
    acc_string_buffer_clear();
    return 1;
}

// This and accx_release_object ignore their argument and always succeed: neither frees anything.
int accx_free(void *) { acc_error_flag = 0; return 1; }
int accx_release_object(void *) { acc_error_flag = 0; return 1; }
int accx_product_type(void) { acc_error_flag = 0; return 1; }
// The text here and in accx_version is a string literal with its const cast away, so callers must
// neither write to it nor free it.
char *accx_product_version(void)
{
    acc_error_flag = 0;
    return (char *)"Sorvan Version 5.4e";
}
char *accx_version(void)
{
    acc_error_flag = 0;
    return (char *)"Access routines Version IEEE 1364 PLI";
}

// ---------------------------------------------------------------- binding

// The acc step follows the task instances' step of the Verilog restart.
static void (*instances_step)(int);
static void restart_step(int full)
{
    // The pools go before the instance list that reaches them.
    acc_pool_destroy_all();
    if (instances_step)
        instances_step(full);
    // Comes last, when the pools and the instances are gone, to forget the caches that could still
    // name their records.
    acc_restart_reset();
}

void acc_bind(void)
{
    acc_vcl_bind();
    acc_vcd_bind();
    acc_systf_bind();
    acc_handles_bind();
    acc_prims_bind();
    // The test makes a repeated bind harmless. Without it restart_step would be stored as its own
    // predecessor and would call itself without end at the next restart.
    if (vl_restart_steps[VL_RESTART_PLI_INSTANCES].reset != restart_step) {
        instances_step = vl_restart_steps[VL_RESTART_PLI_INSTANCES].reset;
        vl_restart_steps[VL_RESTART_PLI_INSTANCES].reset = restart_step;
    }
}

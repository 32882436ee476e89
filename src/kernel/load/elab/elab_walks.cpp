// The end-of-elaboration walks and lists. Hierarchies can be as deep as the
// instantiation limit allows, so every walk keeps its own stack of scopes
// instead of recursing.
#include "kernel/load/elab/elab_driver.h"

#include "kernel/core/kernel_run.h"
#include "kernel/core/signal_rec.h"
#include "kernel/load/elab/signal_create.h"
#include "kernel/load/hier/hier.h"
#include "kernel/load/libmap/lib_mapping.h"
#include "kernel/load/srcmap/du_rec.h"

#include <cstdlib>
#include <cstring>

hier_rec *elab_signal_list;
hier_rec *elab_port_list;
static hier_rec **signal_list_tail = &elab_signal_list;
static hier_rec **port_list_tail = &elab_port_list;

void elab_signal_list_push(hier_rec *node)
{
    node->next_sibling = nullptr;
    *signal_list_tail = node;
    signal_list_tail = &node->next_sibling;
}

void elab_port_list_push(hier_rec *node)
{
    node->next_sibling = nullptr;
    *port_list_tail = node;
    port_list_tail = &node->next_sibling;
}

void elab_lists_reset(void)
{
    elab_signal_list = nullptr;
    signal_list_tail = &elab_signal_list;
    elab_port_list = nullptr;
    port_list_tail = &elab_port_list;
}

// A stack of scopes that grows as needed. Each walk has its own, kept for
// the next walk (no destructor: a failure may jump across a walk).
struct scope_stack {
    hier_rec **items;
    int        count;
    int        capacity;
};

static void stack_push(scope_stack *s, hier_rec *node)
{
    if (s->count == s->capacity) {
        int capacity = s->capacity ? s->capacity * 2 : 64;
        hier_rec **grown = static_cast<hier_rec **>(realloc(s->items, sizeof(hier_rec *) * capacity));
        if (!grown)
            abort();
        s->items = grown;
        s->capacity = capacity;
    }
    s->items[s->count++] = node;
}

// Reverses the items from index `from` to the top, so that children pushed
// in list order are taken in list order.
static void stack_reverse_from(scope_stack *s, int from)
{
    for (int i = from, j = s->count - 1; i < j; i++, j--) {
        hier_rec *t = s->items[i];
        s->items[i] = s->items[j];
        s->items[j] = t;
    }
}

// ---------------------------------------------------------------------------
// The signal set-up at time zero.

// The node of a port collapsed onto an actual that has a node of its own
// holds a port alias, not a signal: its alias byte (1) lies where a signal
// keeps its update mode, which is never 1, and it points back to the node
// and names its actual.
static int is_port_alias(const hier_rec *node)
{
    const port_alias *a = static_cast<const port_alias *>(node->first_child);
    return a->alias_flag == 1 && a->node == node && a->actual;
}

static void init_child_signal(hier_rec *child)
{
    switch (hier_node_kind(child)) {
    case accNet:
        elab_hooks.queue_initial_updates_of(child);
        break;
    case accSignal:
        // An alias's actual is set up through its own node.
        if (child->first_child && !is_port_alias(child))
            init_signal_net(static_cast<signal_rec *>(child->first_child));
        break;
    default:
        break;
    }
}

static scope_stack init_stack;

void init_region_signals(hier_rec *region)
{
    if (!region)
        return;
    int base = init_stack.count;
    stack_push(&init_stack, region);
    while (init_stack.count > base) {
        hier_rec *r = init_stack.items[--init_stack.count];
        for (hier_rec *c = hier_first_child(r); c; c = c->next_sibling)
            init_child_signal(c);
        int from = init_stack.count;
        for (hier_rec *c = hier_next_subregion(r, nullptr); c; c = hier_next_subregion(r, c))
            stack_push(&init_stack, c);
        stack_reverse_from(&init_stack, from);
    }
}

void init_design_signals(void)
{
    init_region_signals(root_region);
    hier_rec *node = elab_signal_list;
    elab_signal_list = nullptr;
    signal_list_tail = &elab_signal_list;
    while (node) {
        hier_rec *next = node->next_sibling;
        init_child_signal(node);
        node = next;
    }
}

void reset_elab_port_list(void)
{
    hier_rec *node = elab_port_list;
    elab_port_list = nullptr;
    port_list_tail = &elab_port_list;
    while (node) {
        hier_rec *next = node->next_sibling;
        elab_hooks.vl_instance_ports_reset(node);
        node = next;
    }
    // The reference lists of nets merged by module instances' ports go too,
    // before any net is queued.
    elab_hooks.vl_instance_ports_reset(nullptr);
}

// ---------------------------------------------------------------------------
// Child order.

static scope_stack finish_stack;

void hier_finish_walk(hier_rec *scope)
{
    if (!scope)
        return;
    int base = finish_stack.count;
    stack_push(&finish_stack, scope);
    while (finish_stack.count > base) {
        hier_rec *s = finish_stack.items[--finish_stack.count];
        if (hier_is_instance_region(s) && hier_du_nodebug(s))
            elab_nodebug_seen = 1;
        // Linking prepends, so taking the old list from its head and
        // prepending again gives creation order.
        hier_rec *packages = nullptr, *others = nullptr, *others_tail = nullptr;
        hier_rec *c = hier_first_child(s);
        while (c) {
            hier_rec *next = c->next_sibling;
            int kind = hier_node_kind(c);
            if (kind == accPort)
                elab_hooks.vl_instance_ports_reset(c);
            if (kind == accPackage) {
                c->next_sibling = packages;
                packages = c;
            } else {
                c->next_sibling = others;
                others = c;
                if (!others_tail)
                    others_tail = c;
            }
            if (hier_is_scope(c))
                stack_push(&finish_stack, c);
            c = next;
        }
        if (others) {
            others_tail->next_sibling = packages;
            s->first_child = others;
        } else {
            s->first_child = packages;
        }
    }
}

// ---------------------------------------------------------------------------
// Hiding the internals of units compiled without debug information.

constexpr uint8_t NODEBUG_DROP_ALL = 0x04;

static const char *text_or_empty(const char *text) { return text ? text : ""; }

// A unit keeps its library as the directory it was mapped to; messages
// name the library as the user does. The name it was first opened under
// is taken (later names of the same directory share its path), and a
// directory opened under no name is shown as it is.
static const char *library_name_of(const du_rec *unit)
{
    if (!unit || !unit->library)
        return "";
    const char *name = unit->library;
    for (const opened_lib_rec *r = libmap_opened(); r; r = r->next)
        if (r->name && r->path && strcmp(r->path, unit->library) == 0)
            name = r->name;
    return name;
}

// A unit compiled with debug information, called from one without.
static void debug_module_check(hier_rec *child, hier_rec *scope)
{
    du_rec *cu = hier_du_of(child);
    du_rec *su = hier_du_of(scope);
    if (!cu || cu == su || cu->nodebug)
        return;
    vl_elab_error("Debug module %s.%s(%s) called from nondebug module %s.%s(%s).", library_name_of(cu),
                  text_or_empty(cu->primary_name), text_or_empty(cu->secondary_name),
                  library_name_of(su), su ? text_or_empty(su->primary_name) : "",
                  su ? text_or_empty(su->secondary_name) : "");
}

// A dropped object that still needs its initialisation goes on its list.
static void keep_for_initialisation(hier_rec *node)
{
    if (!elaborating)
        return;
    switch (hier_node_kind(node)) {
    case accSignal:
    case accNet:
        elab_signal_list_push(node);
        break;
    case accPort:
        elab_port_list_push(node);
        break;
    default:
        break;
    }
}

static scope_stack drop_stack;

void hier_drop_children(hier_rec *scope)
{
    if (!scope)
        return;
    int base = drop_stack.count;
    stack_push(&drop_stack, scope);
    while (drop_stack.count > base) {
        hier_rec *s = drop_stack.items[--drop_stack.count];
        hier_rec *c = hier_first_child(s);
        s->first_child = nullptr;
        s->child_array = nullptr;
        while (c) {
            hier_rec *next = c->next_sibling;
            if (hier_is_scope(c)) {
                debug_module_check(c, s);
                stack_push(&drop_stack, c);
            } else {
                keep_for_initialisation(c);
            }
            c = next;
        }
    }
}

static scope_stack hide_stack;

void hier_hide_nodebug(hier_rec *scope)
{
    if (!scope)
        return;
    int base = hide_stack.count;
    stack_push(&hide_stack, scope);
    while (hide_stack.count > base) {
        hier_rec *s = hide_stack.items[--hide_stack.count];
        int flags = hier_du_nodebug(s);
        if (!flags) {
            for (hier_rec *c = hier_next_subregion(s, nullptr); c; c = hier_next_subregion(s, c))
                stack_push(&hide_stack, c);
            continue;
        }
        if (flags & NODEBUG_DROP_ALL) {
            hier_drop_children(s);
            continue;
        }
        // Only the ports stay visible.
        hier_rec *kept = nullptr, **tail = &kept;
        hier_rec *c = hier_first_child(s);
        while (c) {
            hier_rec *next = c->next_sibling;
            if (hier_port_mode(c)) {
                *tail = c;
                tail = &c->next_sibling;
            } else if (hier_is_scope(c)) {
                debug_module_check(c, s);
                hier_drop_children(c);
            } else {
                // Signals dropped while elaborating are still initialised.
                keep_for_initialisation(c);
            }
            c = next;
        }
        *tail = nullptr;
        s->first_child = kept;
        s->child_array = nullptr;
    }
}

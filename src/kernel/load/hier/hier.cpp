// Design hierarchy: nodes, constructors, the region stack of elaboration,
// accessors, predicates and child iterators.
#include "kernel/load/hier/hier.h"

#include "kernel/core/signal_rec.h"
#include "kernel/load/srcmap/srcmap.h"
#include "shared/base/pools.h"

#include <cstdio>
#include <cstring>

hier_rec *root_region;
// Top of the region stack. The stack has no storage of its own: popping follows the node's parent
// pointer.
hier_rec *current_region;
int       vl_module_instance_count;
int       elab_error;

// Defaults that do nothing, so the code here can call through hier_hooks without testing for null.
static hier_rec *no_running_code() { return nullptr; }
static void no_sdf_annotation(hier_rec *) {}
static void no_binding_table(void *) {}

// Returns the descriptor's own string and ignores the buffer, so the result lives as long as that
// string.
static const char *descriptor_name(const hier_rec *node, char *, size_t)
{
    const char *name = node->desc ? node->desc->name : nullptr;
    if (name)
        return name;
    return hier_is_vhdl_node(node) ? "<anonymous>" : "";
}

hier_hook_set hier_hooks;

void hier_hooks_reset()
{
    hier_hooks.sdf_find_instance = no_sdf_annotation;
    hier_hooks.running_region = no_running_code;
    hier_hooks.free_binding_table = no_binding_table;
    hier_hooks.display_name = descriptor_name;
}

// Binds the defaults during static initialization; hier_hooks is defined above it in this file and
// so is ready by then.
static struct hier_hooks_init {
    hier_hooks_init() { hier_hooks_reset(); }
} hier_hooks_init_once;

// Only forgets the pointers and the count: no node is freed here and the hooks stay bound.
void hier_reset()
{
    root_region = nullptr;
    current_region = nullptr;
    vl_module_instance_count = 0;
    path_buffer_reset();
}

// ---- Constructors ----

void hier_desc_init(hier_desc *desc, int32_t kind, int32_t full_type, const char *name, du_rec *unit)
{
    // Kind in the low 16 bits, full type in the high 16: kind 3 with full type 5 gives 0x00050003.
    // The masks keep one half from spilling into the other.
    desc->kind_type = (uint32_t)(kind & 0xffff) | (uint32_t)(full_type & 0xffff) << 16;
    desc->file_index = 0;
    desc->line = 0;
    desc->name = name;
    desc->unit = unit;
}

// Sets only the fields listed here. Others, such as config_list and binding_table, keep what the
// memory held, so a caller has to zero the node first, as new_node does.
hier_rec *hier_node_init(hier_rec *node, hier_desc *desc)
{
    node->desc = desc;
    node->parent = nullptr;
    node->next_sibling = nullptr;
    node->first_child = nullptr;
    node->data = nullptr;
    node->processes = nullptr;
    node->child_array = nullptr;
    return node;
}

// Both sizes count 4-byte words, so a descriptor of 6 words takes 24 bytes. Zeroing comes before
// the init calls because those leave fields such as child_count untouched.
static hier_rec *new_node(int32_t kind, int32_t full_type, size_t words, size_t desc_words, const char *name,
                          du_rec *unit)
{
    hier_desc *desc = static_cast<hier_desc *>(ui_alloc(desc_words * 4));
    memset(desc, 0, desc_words * 4);
    hier_desc_init(desc, kind, full_type, name, unit);
    hier_rec *node = static_cast<hier_rec *>(ui_alloc(words * 4));
    memset(node, 0, words * 4);
    return hier_node_init(node, desc);
}

// Descriptors of regions carry the words up to the child count; module
// instances also their inlined flag.
constexpr size_t DESC_WORDS = 6;

hier_rec *hier_new_root(const char *name, du_rec *unit)
{
    return new_node(accRoot, accRoot, HIER_WORDS_SCOPE, DESC_WORDS, name, unit);
}
hier_rec *hier_new_architecture(const char *name, du_rec *unit)
{
    return new_node(accArchitecture, accArchitecture, HIER_WORDS_VHDL, DESC_WORDS, name, unit);
}
hier_rec *hier_new_block(const char *name, du_rec *unit)
{
    return new_node(accBlock, accBlock, HIER_WORDS_VHDL, DESC_WORDS, name, unit);
}
hier_rec *hier_new_generate(const char *name, du_rec *unit)
{
    return new_node(accGenerate, accGenerate, HIER_WORDS_VHDL, DESC_WORDS, name, unit);
}
hier_rec *hier_new_package(const char *name, du_rec *unit)
{
    return new_node(accPackage, accPackage, HIER_WORDS_VHDL, DESC_WORDS, name, unit);
}
hier_rec *hier_new_configuration(const char *name, du_rec *unit)
{
    return new_node(accConfiguration, accConfiguration, HIER_WORDS_VHDL, DESC_WORDS, name, unit);
}
hier_rec *hier_new_foreign_region(const char *name, du_rec *unit)
{
    // Kind and full type differ here: a search by kind finds this node as accForeign, one by full
    // type as accShadow.
    hier_rec *n = new_node(accForeign, accShadow, HIER_WORDS_VHDL, DESC_WORDS, name, unit);
    n->desc->child_count = 1;
    return n;
}
hier_rec *hier_new_module(const char *name, du_rec *unit)
{
    // Counts instances as they are constructed, whether or not they are linked into the tree
    // later.
    vl_module_instance_count++;
    return new_node(accModule, accModuleInstance, HIER_WORDS_SCOPE, 7, name, unit);
}
hier_rec *hier_new_task(const char *name, du_rec *unit)
{
    return new_node(accTask, accTask, HIER_WORDS_SUBPROGRAM, DESC_WORDS, name, unit);
}
hier_rec *hier_new_function(const char *name, du_rec *unit)
{
    return new_node(accFunction, accFunction, HIER_WORDS_SUBPROGRAM, DESC_WORDS, name, unit);
}
hier_rec *hier_new_begin_block(const char *name, du_rec *unit)
{
    // Named begin and fork blocks share the kind accStatement and differ only in full type, so the
    // kind predicates treat them alike.
    return new_node(accStatement, accNamedBeginStat, HIER_WORDS_SCOPE, DESC_WORDS, name, unit);
}
hier_rec *hier_new_fork_block(const char *name, du_rec *unit)
{
    return new_node(accStatement, accNamedForkStat, HIER_WORDS_SCOPE, DESC_WORDS, name, unit);
}

// ---- Predicates ----

int32_t hier_node_kind(const hier_rec *node)
{
    // A null node or one without a descriptor gives 0, so the predicates built on this need no
    // null test of their own.
    return node && node->desc ? (int32_t)(node->desc->kind_type & 0xffff) : 0;
}
int32_t hier_full_type(const hier_rec *node)
{
    return node && node->desc ? (int32_t)(node->desc->kind_type >> 16) : 0;
}

static int kind_is_verilog_scope(int32_t k)
{
    return k == accModule || k == accTask || k == accFunction || k == accStatement;
}
static int kind_is_vhdl_region(int32_t k)
{
    return k == accArchitecture || k == accBlock || k == accGenerate || k == accPackage ||
           k == accConfiguration || k == accForeign;
}
// Blocks, generates, tasks, functions and named statements are not instances; searches for an
// instance climb past them.
static int kind_is_instance_region(int32_t k)
{
    return k == accModule || k == accArchitecture || k == accPackage || k == accForeign;
}

int hier_is_scope(const hier_rec *node)
{
    int32_t k = hier_node_kind(node);
    return k == accRoot || kind_is_verilog_scope(k) || kind_is_vhdl_region(k);
}
int hier_is_verilog_scope(const hier_rec *node) { return kind_is_verilog_scope(hier_node_kind(node)); }
int hier_is_vhdl_region(const hier_rec *node) { return kind_is_vhdl_region(hier_node_kind(node)); }
// Wider than hier_is_vhdl_region: it also takes objects and inner scopes such as processes,
// signals and variables, which are not regions of the stack.
int hier_is_vhdl_node(const hier_rec *node)
{
    int32_t k = hier_node_kind(node);
    return kind_is_vhdl_region(k) || k == accSubprogram || k == accProcess || k == accForLoop || k == accSignal ||
           k == accVariable;
}
int hier_is_instance_region(const hier_rec *node) { return kind_is_instance_region(hier_node_kind(node)); }
// Signals are left out on purpose: their first_child holds the signal record rather than a value,
// and QvValOf relies on this test before it hands first_child out.
int hier_has_value(const hier_rec *node)
{
    switch (hier_node_kind(node)) {
    case accNet: case accRegister: case accMemory: case accParameter: case accSpecparam:
    case accIntegerVar: case accRealVar: case accTimeVar: case accConstant:
        return 1;
    default:
        return 0;
    }
}
int hier_is_value_node(const hier_rec *node) { return hier_node_kind(node) == accSignal || hier_has_value(node); }

// ---- Building ----

void hier_link_child(hier_rec *parent, hier_rec *node, int slot)
{
    node->parent = parent;
    int32_t kind = hier_node_kind(node);
    // A nameless node gets its parent pointer but joins no child list, unless it is a timing check
    // or a path.
    if (parent && node->desc && (kind == accTchk || kind == accPath || node->desc->name)) {
        // Children are added at the front, so the iterators meet the one linked last first.
        node->next_sibling = static_cast<hier_rec *>(parent->first_child);
        parent->first_child = node;
    }
    if (!parent)
        return;
    // Slots count from 1, so slot 3 fills child_array[2]; 0 means the node has no slot.
    if (slot != 0) {
        // The slot comes from a code file: one outside the table is left
        // out of it (the child list still holds the node).
        if (parent->child_array && parent->desc && slot > 0 && slot <= parent->desc->child_count)
            parent->child_array[slot - 1] = node;
    } else if (hier_is_vhdl_region(parent) && parent->child_array) {
        // The sorted lookup array no longer holds every child: the next
        // lookup builds it again (the old one stays in its pool).
        parent->child_array = nullptr;
    }
}

// A block configuration waiting in the current region for a new region of
// its name gives that region its own configurations and bindings.
static void take_configuration(hier_rec *node)
{
    hier_rec *cur = current_region;
    if (!hier_is_vhdl_region(cur) || !cur->config_list || !node->desc->name)
        return;
    hier_rec *prev = nullptr;
    for (hier_rec *c = cur->config_list; c; prev = c, c = c->next_sibling) {
        if (!c->desc->name || strcmp(c->desc->name, node->desc->name) != 0)
            continue;
        // Only the pointers are handed over, so the region and the configuration refer to the same
        // list and table.
        node->config_list = c->config_list;
        node->binding_table = c->binding_table;
        // The list's first entry stays, so every region of the name (the
        // regions of one for-generate) takes the configuration.
        if (prev)
            prev->next_sibling = c->next_sibling;
        return;
    }
}

// Returns 0 for a node that is no scope and leaves current_region alone, so a caller must not pop
// after a 0.
int hier_push_region(hier_rec *node, int slot)
{
    if (!hier_is_scope(node))
        return 0;
    switch (hier_node_kind(node)) {
    case accArchitecture:
    case accBlock:
    case accGenerate:
        // The order matters: the configuration is looked up in the region that is still current,
        // and the annotation hook runs last so that it sees the node with its parent set.
        take_configuration(node);
        hier_link_child(current_region, node, slot);
        hier_hooks.sdf_find_instance(node);
        break;
    case accPackage:
        // Packages hang under the root whatever region is current, and their slot is ignored.
        // Popping one therefore makes the root current.
        hier_link_child(root_region, node, 0);
        break;
    case accConfiguration:
        // A configuration stays out of the child list and waits in config_list, chained through
        // the same next_sibling field, until take_configuration finds a region of its name.
        node->parent = current_region;
        if (hier_is_vhdl_region(current_region)) {
            node->next_sibling = current_region->config_list;
            current_region->config_list = node;
        }
        break;
    case accRoot:
        // root_region is not set here. A package pushed while it is still null gets a null parent
        // and joins no list.
        break;
    default:   // Verilog scopes and foreign regions
        hier_link_child(current_region, node, slot);
        break;
    }
    current_region = node;
    return 1;
}

void hier_pop_region()
{
    hier_rec *popped = current_region;
    if (!popped)
        return;
    // A configuration keeps its table when popped, because take_configuration may still hand it to
    // a region pushed later.
    if (hier_is_vhdl_region(popped) && hier_node_kind(popped) != accConfiguration && popped->binding_table) {
        hier_hooks.free_binding_table(popped->binding_table);
        popped->binding_table = nullptr;
    }
    current_region = popped->parent;
}

// ---- Accessors ----

hier_rec *hier_parent(const hier_rec *node) { return node ? node->parent : nullptr; }
// first_child changes meaning with the kind: the child list of a scope, the signal record of an
// accSignal, the value of a value node. Each accessor tests the kind before its cast.
hier_rec *hier_first_child(const hier_rec *node)
{
    return hier_is_scope(node) ? static_cast<hier_rec *>(node->first_child) : nullptr;
}
void *hier_processes(const hier_rec *node) { return hier_is_scope(node) ? node->processes : nullptr; }
void *hier_binding_table(const hier_rec *node) { return hier_is_vhdl_region(node) ? node->binding_table : nullptr; }
hier_rec *hier_config_list(const hier_rec *node) { return hier_is_vhdl_region(node) ? node->config_list : nullptr; }
void *hier_signal_of(const hier_rec *node) { return hier_node_kind(node) == accSignal ? node->first_child : nullptr; }

extern "C" void *QvValOf(const hier_rec *node) { return hier_has_value(node) ? node->first_child : nullptr; }
extern "C" type_desc *QvTdOf(const hier_rec *node)
{
    return hier_has_value(node) ? static_cast<type_desc *>(node->data) : nullptr;
}

// A scope is its own scope; any other node gives its parent, one step up and without a check that
// the parent is a scope.
hier_rec *hier_scope_of(hier_rec *node)
{
    if (!node)
        return nullptr;
    return hier_is_scope(node) ? node : node->parent;
}

// The root has depth 0 and a region directly under it 1. An object has the depth of the region
// that holds it, and null gives 0.
int hier_depth(const hier_rec *node)
{
    const hier_rec *s = hier_scope_of(const_cast<hier_rec *>(node));
    int d = 0;
    for (; s && s->parent; s = s->parent)
        d++;
    return d;
}

// The walk begins at the node's own scope, so a scope contains itself.
int hier_scope_contains(const hier_rec *node, const hier_rec *scope)
{
    if (!node || !scope)
        return 0;
    for (const hier_rec *s = hier_scope_of(const_cast<hier_rec *>(node)); s; s = s->parent)
        if (s == scope)
            return 1;
    return 0;
}

du_rec *hier_du_of(const hier_rec *node)
{
    if (!node)
        return nullptr;
    if (hier_is_scope(node))
        return node->desc->unit;
    return node->parent ? node->parent->desc->unit : nullptr;
}

int hier_du_nodebug(const hier_rec *node)
{
    du_rec *u = hier_du_of(node);
    return u ? u->nodebug : 0;
}

// The kind is tested first because only module descriptors are allocated with the word that holds
// the inlined flag.
static int is_inlined_instance(const hier_rec *node)
{
    return hier_node_kind(node) == accModule && node->desc->inlined;
}

// Without a node, the search starts at the running region, or else the current one, and may return
// that region itself. With a node it starts at the parent: for root > top > m, asking for m gives
// top. Packages and nodes directly under the root, like top, return themselves.
hier_rec *hier_instance_region(hier_rec *node)
{
    if (!node) {
        hier_rec *r = hier_hooks.running_region();
        if (!r)
            r = current_region;
        while (r && !hier_is_instance_region(r))
            r = r->parent;
        return r;
    }
    if (hier_node_kind(node) == accPackage)
        return node;
    if (!node->parent || node->parent == root_region)
        return node;
    hier_rec *r = node->parent;
    while (r && !hier_is_instance_region(r))
        r = r->parent;
    return r;
}

// Unlike hier_enclosing_du, this starts at the node itself, so a module that is not inlined gives
// its own unit.
du_rec *hier_owner_du(hier_rec *node)
{
    for (hier_rec *r = node; r; r = r->parent)
        if (hier_is_instance_region(r) && !is_inlined_instance(r))
            return r->desc->unit;
    return nullptr;
}

du_rec *hier_enclosing_du(hier_rec *node)
{
    hier_rec *r = hier_instance_region(node);
    while (r && is_inlined_instance(r)) {
        hier_rec *up = hier_instance_region(r);
        // A top-level instance is its own instance region; without this test an inlined one would
        // keep the loop running forever.
        if (up == r)
            break;
        r = up;
    }
    return r ? r->desc->unit : nullptr;
}

hier_rec *hier_visible_scope(hier_rec *node)
{
    hier_rec *scope = hier_scope_of(node);
    if (!scope)
        return nullptr;
    hier_rec *inst = scope;
    while (inst && !hier_is_instance_region(inst))
        inst = inst->parent;
    // With debugging allowed for the nearest instance's unit, the scope is visible as it is.
    if (!inst || !inst->desc->unit || !inst->desc->unit->nodebug)
        return scope;
    // The outermost instance of the unbroken chain of no-debug units.
    hier_rec *outer = inst;
    for (hier_rec *r = inst->parent; r; r = r->parent) {
        if (!hier_is_instance_region(r))
            continue;
        // One debuggable instance ends the chain, even with no-debug units above it. For a (debug)
        // > b (no-debug) > c (no-debug), a node in c gives b.
        if (!r->desc->unit || !r->desc->unit->nodebug)
            break;
        outer = r;
    }
    return outer;
}

const char *hier_source_file(hier_rec *node)
{
    if (!node || !node->desc)
        return nullptr;
    // The file index is looked up in the enclosing instance's unit. For an instance below the top
    // level that is a unit above it, not its own.
    du_rec *u = hier_enclosing_du(node);
    return u ? du_source_file_name(u, node->desc->file_index) : nullptr;
}

// Nets and registers carry their port mode in bits 8 to 15 of child_count: 0x0203 gives mode 2.
static int mode_byte(const hier_rec *node) { return (node->desc->child_count >> 8) & 0xff; }

int hier_port_mode(const hier_rec *node)
{
    switch (hier_node_kind(node)) {
    case accNet:
    case accRegister:
        return mode_byte(node);
    case accPort: {
        // For a port, the whole of child_count is its direction code. Anything but input or output
        // counts as 3, inout.
        int32_t dir = node->desc->child_count;
        return dir == accInput ? 1 : dir == accOutput ? 2 : 3;
    }
    case accPortBit:
        // A port bit selects from its port, which is its parent.
        return hier_node_kind(node->parent) == accPort ? hier_port_mode(node->parent) : 0;
    case accNetBit:
    case accRegBit:
        return node->parent && (hier_node_kind(node->parent) == accNet || hier_node_kind(node->parent) == accRegister)
                   ? mode_byte(node->parent)
                   : 0;
    case accSignal: {
        const signal_rec *s = static_cast<const signal_rec *>(node->first_child);
        return s ? s->port_mode : 0;
    }
    default:
        return 0;
    }
}

// ---- Child iterators ----

hier_rec *hier_next_child_if(const hier_rec *scope, const hier_rec *prev, hier_predicate pred)
{
    // Pass null as prev to begin, then the last node returned; prev must still be linked, since
    // its next_sibling is read. The scope's kind is not checked, so it has to be one whose
    // first_child is a child list.
    if (!scope)
        return nullptr;
    hier_rec *c = prev ? prev->next_sibling : static_cast<hier_rec *>(scope->first_child);
    while (c && pred && !pred(c))
        c = c->next_sibling;
    return c;
}
hier_rec *hier_next_child(const hier_rec *scope, const hier_rec *prev)
{
    return hier_next_child_if(scope, prev, nullptr);
}
hier_rec *hier_next_subregion(const hier_rec *scope, const hier_rec *prev)
{
    return hier_next_child_if(scope, prev, hier_is_scope);
}
hier_rec *hier_next_child_of_kind(const hier_rec *scope, const hier_rec *prev, int32_t kind)
{
    // The search loops here because a predicate receives only the node and could not be given the
    // kind.
    hier_rec *c = hier_next_child(scope, prev);
    while (c && hier_node_kind(c) != kind)
        c = c->next_sibling;
    return c;
}
hier_rec *hier_next_child_of_type(const hier_rec *scope, const hier_rec *prev, int32_t full_type)
{
    hier_rec *c = hier_next_child(scope, prev);
    while (c && hier_full_type(c) != full_type)
        c = c->next_sibling;
    return c;
}
static int is_variable(const hier_rec *n)
{
    int32_t k = hier_node_kind(n);
    // A range test: it relies on the codes from accIntegerVar to accTimeVar all belonging to
    // variables.
    return k >= accIntegerVar && k <= accTimeVar;
}
hier_rec *hier_next_variable(const hier_rec *scope, const hier_rec *prev)
{
    return hier_next_child_if(scope, prev, is_variable);
}

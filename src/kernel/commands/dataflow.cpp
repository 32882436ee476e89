// Dataflow graphs: a process with the signals it reads and drives, or a
// signal with the processes that drive and read it, built on demand for
// the shell's dataflow window and walked by dataflow ids (letter W).
#include "kernel/commands/dataflow.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/commands/browse.h"
#include "kernel/commands/kernel_hook_lists.h"
#include "kernel/commands/object_lookup.h"
#include "kernel/commands/value_text.h"
#include "kernel/core/action_table.h"
#include "kernel/core/process.h"
#include "kernel/core/signal_rec.h"
#include "kernel/core/signal_update.h"
#include "kernel/core/signals.h"
#include "kernel/core/triggers.h"
#include "kernel/core/vl_net_actions.h"
#include "kernel/load/elab/signal_create.h"
#include "kernel/load/hier/hier.h"
#include "kernel/util/kernel_utility.h"
#include "shared/base/type_desc.h"
#include "shared/text/object_id.h"
#include "shared/text/radix.h"

// ------------------------------------------------------------ triggers

// The actions whose trigger names its object (the data word) as the
// process it wakes: the fast and 1164 process triggers, the VITAL cell and
// wire triggers, the state vector triggers and the Verilog process inserts.
static constexpr struct {
    // Both ends are inclusive, so {15, 15} covers a single action.
    int first, last;
} object_trigger_ranges[] = {{15, 15}, {21, 25}, {31, 41}, {48, 50}, {143, 147}};
// The asserts tie the range ends they name to the action constants, so renumbering those actions
// stops the compile instead of letting a data word be cast to the wrong type.
static_assert(ACT_qvktVHDL_GEN1164_N_TRIGS == 15);
static_assert(ACT_qvktVHDL_FAST_0_TRIGS == 21 && ACT_qvktVHDL_FAST_4_TRIGS == 25);
static_assert(ACT_qvktVHDL_1164NoQueue == 31 && ACT_qvktVitalWire1Pass01Z == 41);
static_assert(ACT_qvktVITAL_STATE_VECTOR == 48);
static_assert(ACT_qvktVlProcAppend == 143 && ACT_qvktVlProcEdgeInsert == 147);

// Index 23 lies in 21..25 and gives 1; 30 falls between two ranges and gives 0, as does the -1 of
// an unknown action.
int df_object_trigger_index(int index)
{
    for (const auto &r : object_trigger_ranges)
        if (index >= r.first && index <= r.last)
            return 1;
    return 0;
}

// Turns the trigger's action address into its table index. A null trigger, an unset address table
// and an address that is not in the table give the same -1, which ends a chain walk and matches
// none of the index tests below.
static int trigger_index(const trigger_rec *t)
{
    int index = -1;
    if (!t || !action_addresses || !action_index_of(t->action, &index))
        return -1;
    return index;
}

// For these actions the data word is the head of a sensitivity_node list, not a process, so this
// test has to come before the data word is cast.
static int is_list_trigger(int index)
{
    return index == ACT_qvktVHDL_TRIGS || index == ACT_qvktVHDL_EDGE || index == ACT_qvktVlTrigs ||
           index == ACT_qvktVlTrigsHzrd;
}

// Calls fn for every process the trigger names.
template <typename F> static void trigger_processes(const trigger_rec *t, F fn)
{
    // A list trigger can name several processes and is walked here in full; other triggers yield
    // at most one, through df_trigger_process.
    int index = trigger_index(t);
    if (is_list_trigger(index)) {
        for (const sensitivity_node *n = static_cast<const sensitivity_node *>(t->data); n; n = n->next)
            if (n->process)
                fn(n->process);
        return;
    }
    if (process_rec *p = df_trigger_process(t, index))
        fn(p);
}

// The index must be the trigger's own, since it alone decides how the data word is cast. For a
// list trigger the result is just the first node's process; a caller that needs the whole list
// goes through trigger_processes. Null means that no process is named.
process_rec *df_trigger_process(const trigger_rec *trigger, int index)
{
    if (!trigger)
        return nullptr;
    if (is_list_trigger(index)) {
        const sensitivity_node *n = static_cast<const sensitivity_node *>(trigger->data);
        return n ? n->process : nullptr;
    }
    // A gate's input trigger names the gate's process; a UDP's the process
    // of its instance.
    if (df_object_trigger_index(index) || (index >= ACT_qvktVlPrim0 && index <= ACT_qvktVlMIPD1Pass))
        return static_cast<process_rec *>(trigger->data);
    // These actions sit in a larger trigger record, so the process is reached through its udp
    // field and not through the data word. The cast holds for this index range alone.
    if (index >= ACT_qvktVlUDPComb && index <= ACT_qvktVlUDPSeqLevelTable) {
        const vl_kudp *u = reinterpret_cast<const vl_kudp_trigger *>(trigger)->udp;
        return u ? u->process : nullptr;
    }
    return nullptr;
}

static int is_edge_group(int index) { return index == ACT_qvktVlPosEdgeGroup || index == ACT_qvktVlNegEdgeGroup; }

// Every trigger of a chain up to the sentinel or the stop trigger, with
// the members of the edge groups walked into (an edge group's data word is
// its first member; its members end where the group's next link goes).
template <typename F> static void chain_walk(const trigger_rec *chain, const trigger_rec *stop, F fn, int depth)
{
    // A walk ends at a null link, at the stop trigger, or at the break below, whichever comes
    // first.
    for (const trigger_rec *t = chain; t && t != stop; t = t->next) {
        int index = trigger_index(t);
        // An action without an index ends the walk just as the sentinel does, because nothing is
        // known about how to read such a trigger; what is linked behind it is not visited.
        if (index < 0 || index == ACT_qvktSENTINEL)
            break;
        if (is_edge_group(index)) {
            // Passing t->next as the stop keeps members from being visited twice. For a group with
            // members A and B followed by C, the inner walk calls fn for A and B and halts at C,
            // then the outer loop handles C once. A data word equal to the next link is an empty
            // group. The depth test bounds the recursion, so groups nested deeper than eight
            // levels are passed over.
            if (depth < 8 && t->data != t->next)
                chain_walk(static_cast<const trigger_rec *>(t->data), t->next, fn, depth + 1);
            continue;
        }
        fn(t);
    }
}

// A process can be reported more than once, for instance when two triggers of the chain wake it;
// callers that build lists rely on df_add_neighbour to drop the repeats.
template <typename F> static void chain_processes(const trigger_rec *chain, F fn)
{
    chain_walk(chain, nullptr, [&](const trigger_rec *t) { trigger_processes(t, fn); }, 0);
}

// Gives the template walk a plain function pointer interface, with user handed through unchanged
// to each call.
void df_trigger_processes(const trigger_rec *chain, void (*fn)(process_rec *, void *), void *user)
{
    chain_processes(chain, [&](process_rec *p) { fn(p, user); });
}

// The walk has no early exit, so the matches are collected with an or and the chain is followed to
// its end even after a hit.
int df_trigger_holds(const trigger_rec *chain, const process_rec *process)
{
    int found = 0;
    chain_processes(chain, [&](process_rec *p) { found |= p == process; });
    return found;
}

// A process counts as a reader if it waits on the signal's events or on its activity. The elements
// of a composite are not looked at here; df_scan_region tests them one by one.
int df_reads_signal(const signal_rec *signal, const process_rec *process)
{
    return df_trigger_holds(signal->event_chain, process) || df_trigger_holds(signal->activity_chain, process);
}

// Compares the owners of the signal's own drivers only; drivers of elements or of connected
// signals do not count.
int df_drives_signal(const signal_rec *signal, const process_rec *process)
{
    for (const driver_rec *d = static_cast<const driver_rec *>(signal->drivers); d; d = d->next)
        if (d->owner == process)
            return 1;
    return 0;
}

// ------------------------------------------------------------ signals

signal_rec *df_actual_signal(void *signal, hier_rec **alias_out)
{
    // Cleared before the test, so a caller sees null whenever the record is not an alias.
    if (alias_out)
        *alias_out = nullptr;
    // The pointer may lead to either record type. It is read as a port_alias first, and alias_flag
    // 1 with an actual set selects that reading; otherwise the same address is returned as the
    // signal itself.
    const port_alias *a = static_cast<const port_alias *>(signal);
    if (a && a->alias_flag == 1 && a->actual) {
        if (alias_out)
            *alias_out = a->node;
        return a->actual;
    }
    return static_cast<signal_rec *>(signal);
}

// A signal without a hierarchy node of its own, such as an element, takes the node of its nearest
// ancestor that has one. The result is null when the chain of parents has none.
static hier_rec *signal_node_of(const signal_rec *s)
{
    while (s && !s->hier_node && s->parent)
        s = s->parent;
    return s ? static_cast<hier_rec *>(s->hier_node) : nullptr;
}

// The number of element signals of a split composite (one cell per scalar).
static int element_count(const signal_rec *s)
{
    if (!s->elements)
        return 0;
    // The layout counts four bytes per element cell, so a size of 32 means 8 elements. The image
    // type goes first when there is one, and the signal's own type is the fallback.
    const type_desc *layout = s->image_type ? s->image_type : s->type;
    return layout ? layout->size / 4 : 0;
}

// An array whose element signals are its own scalar elements.
static int is_scalar_array(const signal_rec *s)
{
    // For such an array, elements[i] is the element i places from the left bound, which is what
    // lets df_scan_region turn runs of elements into index ranges.
    if (!s->type || s->type->kind != TD_ARRAY)
        return 0;
    const type_desc *e = td_element(s->type);
    return e && e->kind != TD_ARRAY && e->kind != TD_RECORD;
}

static int connection_holds(const signal_rec *s, const signal_rec *target)
{
    for (const signal_connection *c = static_cast<const signal_connection *>(s->connections); c; c = c->next)
        if (c->other == target)
            return 1;
    return 0;
}

// Finds the signal that a port is connected to by climbing from the cursor's region. The search
// starts at that region's parent, and the cursor is left on the region where the match was found,
// so calling again with the same cursor continues above it. Null means that the regions ran out or
// that no cursor was given.
signal_rec *find_process_of_signal(signal_rec *signal, hier_rec **region_cursor, int *bit_out)
{
    if (bit_out)
        *bit_out = -1;
    hier_rec *region = region_cursor ? *region_cursor : nullptr;
    while (region && (region = region->parent)) {
        *region_cursor = region;
        for (hier_rec *c = hier_next_child(region, nullptr); c; c = hier_next_child(region, c)) {
            if (hier_node_kind(c) != accSignal)
                continue;
            const port_alias *a = static_cast<const port_alias *>(hier_signal_of(c));
            // An alias record is not a signal_rec and has no connection list to read, so it must
            // be skipped before the cast below.
            if (!a || a->alias_flag == 1)
                continue;
            signal_rec *s = static_cast<signal_rec *>(hier_signal_of(c));
            if (connection_holds(s, signal))
                return s;
            // When one element of a composite holds the connection, that element is returned, not
            // the composite.
            for (int i = 0; i < element_count(s); i++)
                if (s->elements[i] && connection_holds(s->elements[i], signal))
                    return s->elements[i];
        }
    }
    return nullptr;
}

// ------------------------------------------------------------ graphs

static std::vector<dataflow_obj *> graphs;
// Set after the first registration, so that the begin commands can ask for it on every call
// without adding the hook again.
static int restart_registered = 0;

// The zeroed record gives empty lists and null object pointers; both range ends then get DF_WHOLE,
// since zero would be a real index.
static dataflow_obj *new_node(void)
{
    dataflow_obj *n = static_cast<dataflow_obj *>(calloc(1, sizeof(dataflow_obj)));
    n->left = n->right = DF_WHOLE;
    return n;
}

// Ranges match only when both ends agree; 7..4 and 7..5 count as different neighbours although
// they overlap.
static int same_range(const dataflow_obj *a, int32_t left, int32_t right)
{
    return a->left == left && a->right == right;
}

// Adds a neighbour at the head of the list unless one of its first 52
// entries already shows the same process, or the same signal or net whole
// or with the same range. The node added, or null.
dataflow_obj *df_add_neighbour(dataflow_obj **list, process_rec *process, signal_rec *signal, hier_rec *net,
                            hier_rec *region, hier_rec *alias, int32_t left, int32_t right)
{
    // The window bounds the cost of each insertion. New nodes go to the head, so it covers the
    // latest entries, and a longer list can hold an older duplicate.
    int seen = 0;
    for (dataflow_obj *e = *list; e && seen < DF_DUPLICATE_WINDOW; e = e->next, seen++) {
        if (process && e->process == process)
            return nullptr;
        // A whole entry absorbs later ranges of the same object, but not the other way round: with
        // 3..0 already listed, a whole node is still added beside it.
        if ((signal && e->signal == signal) || (net && e->net == net))
            if (e->left == DF_WHOLE || same_range(e, left, right))
                return nullptr;
    }
    dataflow_obj *n = new_node();
    n->process = process;
    n->signal = signal;
    n->net = net;
    n->region = region;
    n->alias = alias;
    n->left = left;
    n->right = right;
    // Linking at the head leaves the list in reverse order of discovery, so index 0 is the
    // neighbour found last.
    n->next = *list;
    *list = n;
    return n;
}

static dataflow_obj *df_add(dataflow_obj **list, process_rec *process, signal_rec *signal, hier_rec *net,
                            hier_rec *region, hier_rec *alias, int32_t left, int32_t right)
{
    return df_add_neighbour(list, process, signal, net, region, alias, left, right);
}

static void free_list(dataflow_obj *n)
{
    while (n) {
        // The link is read before the node is freed, and the id is released while the pointer
        // still belongs to this node, since a later allocation may get the same address.
        dataflow_obj *next = n->next;
        ReleaseId(n, 'W');
        free(n);
        n = next;
    }
}

// Goes one level deep: the root and its two lists. The root must already be out of graphs, or not
// yet in it, because this function leaves that vector alone.
static void free_graph(dataflow_obj *root)
{
    free_list(root->inputs);
    free_list(root->outputs);
    ReleaseId(root, 'W');
    free(root);
}

static int in_list(const dataflow_obj *list, const dataflow_obj *node)
{
    for (; list; list = list->next)
        if (list == node)
            return 1;
    return 0;
}

// Accepts a root or one of its neighbours and frees the whole graph around it, so the other nodes
// of that graph become invalid too. A pointer that belongs to no kept graph is ignored without
// being read.
void df_free(dataflow_obj *node)
{
    if (!node)
        return;
    for (size_t i = 0; i < graphs.size(); i++) {
        dataflow_obj *root = graphs[i];
        if (root == node || in_list(root->inputs, node) || in_list(root->outputs, node)) {
            graphs.erase(graphs.begin() + (long)i);
            free_graph(root);
            // Leaving at once matters: the erase has shifted the later entries, and the node
            // passed in is gone.
            return;
        }
    }
}

void df_free_all(void)
{
    // free_graph does not change the vector, so it can be iterated here and emptied afterwards.
    for (dataflow_obj *root : graphs)
        free_graph(root);
    graphs.clear();
}

static void restart_free(void *, void *) { df_free_all(); }

void dataflow_register_restart(void)
{
    if (!restart_registered) {
        cb_list_add(&restart_hooks, restart_free, nullptr);
        restart_registered = 1;
    }
}

static dataflow_obj *keep_graph(dataflow_obj *root)
{
    // A null root is left out, because df_free and df_free_all read through each stored pointer.
    if (root)
        graphs.push_back(root);
    return root;
}

// ------------------------------------------------------------ Verilog nets

dataflow_vl_hooks_t dataflow_vl_hooks = dataflow_vl_defaults;
void dataflow_vl_hooks_reset(void) { dataflow_vl_hooks = dataflow_vl_defaults; }

// The message of a walk that could not be made.
static const char *walk_failure = nullptr;

// ------------------------------------------------------------ process nodes

typedef int (*signal_test)(const signal_rec *, const process_rec *);

// Adds the signals of the region's children that pass the test: whole, or
// an array's runs of passing elements as ranges, or any other composite
// whole when one of its elements passes.
static void df_scan_region(hier_rec *region, const process_rec *process, signal_test test, dataflow_obj **list)
{
    for (hier_rec *c = hier_next_child(region, nullptr); c; c = hier_next_child(region, c)) {
        int32_t kind = hier_node_kind(c);
        if (kind == accNet) {
            // The test's address tells the hook the direction: 1 for nets the process drives, 0
            // for nets it reads. A further test function passed to this scan would count as a
            // read.
            dataflow_vl_hooks.scan_net(c, region, process, test == df_drives_signal, list);
            continue;
        }
        if (kind != accSignal)
            continue;
        hier_rec *alias = nullptr;
        signal_rec *s = df_actual_signal(hier_signal_of(c), &alias);
        if (!s)
            continue;
        // A hit on the signal itself settles the matter, so its elements are not examined and no
        // range nodes appear beside the whole one.
        if (test(s, process)) {
            df_add(list, nullptr, s, nullptr, region, alias, DF_WHOLE, DF_WHOLE);
            continue;
        }
        int n = element_count(s);
        if (!n)
            continue;
        if (!is_scalar_array(s)) {
            // One passing element is enough, and the break keeps the remaining ones from adding
            // the same whole node again.
            for (int i = 0; i < n; i++)
                if (s->elements[i] && test(s->elements[i], process)) {
                    df_add(list, nullptr, s, nullptr, region, alias, DF_WHOLE, DF_WHOLE);
                    break;
                }
            continue;
        }
        // Element positions become indices by stepping from the left bound. For 7 downto 0 the
        // step is -1, so a run over positions 2 to 4 becomes 7 - 2 = 5 and 7 - 4 = 3, the range 5
        // downto 3.
        int32_t left = td_left(s->type);
        int32_t dir = s->type->direction == -1 ? -1 : 1;
        for (int i = 0; i < n;) {
            if (!s->elements[i] || !test(s->elements[i], process)) {
                i++;
                continue;
            }
            int first = i;
            // The loop leaves i one past the run, hence the i - 1 in the range; the outer loop
            // goes on from there and can find further runs in the same array.
            while (i < n && s->elements[i] && test(s->elements[i], process))
                i++;
            // A run over the full array is stored as DF_WHOLE, so that it is labelled without a
            // range and matches other whole entries in the duplicate check.
            if (first == 0 && i == n)
                df_add(list, nullptr, s, nullptr, region, alias, DF_WHOLE, DF_WHOLE);
            else
                df_add(list, nullptr, s, nullptr, region, alias, left + first * dir, left + (i - 1) * dir);
        }
    }
}

// The process's region, each enclosing region up to the first
// architecture or module instance, then every package under the root.
static void df_scan_regions(const process_rec *process, signal_test test, dataflow_obj **list)
{
    // A gate's process names its instance record as its region.
    hier_rec *own = dataflow_vl_hooks.instance_region(process);
    for (hier_rec *r = own ? own : process_region(process); r; r = r->parent) {
        // The scan comes before the kind test, so the signals of the architecture or module that
        // ends the climb are still included.
        df_scan_region(r, process, test, list);
        int32_t kind = hier_node_kind(r);
        if (kind == accArchitecture || kind == accModule)
            break;
    }
    if (root_region)
        for (hier_rec *c = hier_next_child(root_region, nullptr); c; c = hier_next_child(root_region, c))
            if (hier_node_kind(c) == accPackage)
                df_scan_region(c, process, test, list);
}

// The cells of a process's own signal list and of a signal's process list.
struct read_cell_view {
    // A signal in a process's list, possibly as a port alias, or a process in a signal's list.
    // Both kinds of cell are cast to this view, so the item and the link must stay in these
    // positions.
    void *item;
    read_cell_view *next;
};

static void df_process_inputs(dataflow_obj *node)
{
    df_scan_regions(node->process, df_reads_signal, &node->inputs);
    // Adds the signals of the process's own list to those the region scan found. This can bring in
    // signals declared outside the scanned regions; ones already listed are dropped by df_add
    // within its window.
    for (read_cell_view *c = static_cast<read_cell_view *>(process_driven_signals(node->process)); c; c = c->next) {
        hier_rec *alias = nullptr;
        signal_rec *s = df_actual_signal(c->item, &alias);
        hier_rec *decl = signal_node_of(s);
        if (s)
            df_add(&node->inputs, nullptr, s, nullptr, decl ? decl->parent : nullptr, alias, DF_WHOLE, DF_WHOLE);
    }
    // The flag is set once the list is complete, because df_add leaves it at zero.
    // dataflow_obj_label reads it to choose the order of the two names around an alias.
    for (dataflow_obj *n = node->inputs; n; n = n->next)
        n->input = 1;
}

static void df_process_outputs(dataflow_obj *node)
{
    df_scan_regions(node->process, df_drives_signal, &node->outputs);
}

// The node is not in graphs yet; the caller owns it until keep_graph takes it over.
dataflow_obj *df_process_node(process_rec *process)
{
    dataflow_obj *node = new_node();
    node->process = process;
    df_process_inputs(node);
    df_process_outputs(node);
    return node;
}

// ------------------------------------------------------------ signal nodes

constexpr int DF_DEPTH_LIMIT = 64;

// The from argument is the signal the walk came from and keeps it from turning straight back; the
// depth limit stops longer loops. Only the outermost call has a region, so the climb through the
// ports happens for the starting signal alone.
static void df_signal_drivers(signal_rec *s, const signal_rec *from, hier_rec *region, dataflow_obj **list, int depth)
{
    if (!s || depth > DF_DEPTH_LIMIT)
        return;
    for (driver_rec *d = static_cast<driver_rec *>(s->drivers); d; d = d->next)
        if (d->owner)
            df_add(list, d->owner, nullptr, nullptr, nullptr, nullptr, DF_WHOLE, DF_WHOLE);
    for (signal_connection *c = static_cast<signal_connection *>(s->connections); c; c = c->next) {
        if (c->other == from)
            continue;
        // The kind has to be checked before c->other is used: for kinds other than a VHDL port it
        // goes to the hook, where 0 asks for drivers, and is not walked as a signal.
        if (c->kind != CONNECTION_VHDL_PORT) {
            // A Verilog net bit: the processes that drive it.
            dataflow_vl_hooks.bit_neighbours(c->other, 0, list);
            continue;
        }
        df_signal_drivers(c->other, s, nullptr, list, depth + 1);
    }
    // A signal driven from below through a port (an out port's
    // conversion) takes the drivers of the signal below.
    for (signal_connection *c = static_cast<signal_connection *>(s->port_sources); c; c = c->next)
        if (c->other != from && c->kind == CONNECTION_VHDL_PORT)
            df_signal_drivers(c->other, s, nullptr, list, depth + 1);
    // The climb adds signals, not processes, so an input list can hold both. Take a port joined to
    // a port p one level up, which is joined to a plain signal s above: p is added and followed,
    // then s is added and ends the loop because it has no port mode.
    if (s->port_mode && region) {
        hier_rec *cursor = region;
        signal_rec *port = s;
        int bit;
        while (signal_rec *actual = find_process_of_signal(port, &cursor, &bit)) {
            hier_rec *decl = signal_node_of(actual);
            // Without a declaration node, the region where the search stopped stands in as the
            // neighbour's region.
            df_add(list, nullptr, actual, nullptr, decl ? decl->parent : cursor, nullptr, DF_WHOLE, DF_WHOLE);
            if (!actual->port_mode)
                break;
            port = actual;
        }
    }
    // A split composite also takes the drivers of its elements; passing s as from keeps an
    // element's links from leading back to it.
    for (int i = 0; i < element_count(s); i++)
        df_signal_drivers(s->elements[i], s, nullptr, list, depth + 1);
}

static void df_signal_readers(signal_rec *s, const signal_rec *from, dataflow_obj **list, int depth)
{
    if (!s || depth > DF_DEPTH_LIMIT)
        return;
    // Repeats are expected, since one process may be in both chains and in the reading list;
    // df_add keeps the first of them.
    auto add = [&](process_rec *p) { df_add(list, p, nullptr, nullptr, nullptr, nullptr, DF_WHOLE, DF_WHOLE); };
    chain_processes(s->event_chain, add);
    chain_processes(s->activity_chain, add);
    for (read_cell_view *c = static_cast<read_cell_view *>(s->reading_processes); c; c = c->next)
        if (c->item)
            add(static_cast<process_rec *>(c->item));
    // Readers are followed upward as well, except when the walk has just come down from that
    // signal.
    if (s->upward && s->upward != from)
        df_signal_readers(s->upward, s, list, depth + 1);
    for (signal_connection *c = static_cast<signal_connection *>(s->connections); c; c = c->next) {
        if (c->other == from)
            continue;
        if (c->kind != CONNECTION_VHDL_PORT) {
            // A Verilog net bit takes that bit's readers.
            dataflow_vl_hooks.bit_neighbours(c->other, 1, list);
            continue;
        }
        df_signal_readers(c->other, s, list, depth + 1);
    }
    for (int i = 0; i < element_count(s); i++)
        df_signal_readers(s->elements[i], s, list, depth + 1);
}

// The region is where the driver walk starts climbing when the signal is a port; with a null
// region that step is skipped.
dataflow_obj *df_signal_node(signal_rec *signal, hier_rec *region, hier_rec *alias)
{
    dataflow_obj *node = new_node();
    node->signal = signal;
    node->region = region;
    node->alias = alias;
    df_signal_drivers(signal, nullptr, region, &node->inputs, 0);
    df_signal_readers(signal, nullptr, &node->outputs, 0);
    return node;
}

dataflow_obj *df_net_node(hier_rec *net, hier_rec *region)
{
    dataflow_obj *node = new_node();
    node->net = net;
    node->region = region;
    const char *text = nullptr;
    // The hook gets 0 for drivers and 1 for readers. If the first call fails the second is not
    // made. The node is returned even then, and begin_reply frees it when it reports the text.
    if (!dataflow_vl_hooks.net_neighbours(node, 0, &node->inputs, &text) ||
        !dataflow_vl_hooks.net_neighbours(node, 1, &node->outputs, &text))
        walk_failure = text;
    return node;
}

// ------------------------------------------------------------ texts

static const char *hier_name(const hier_rec *node)
{
    // Gives an empty string instead of null, so the result can go straight into a std::string.
    return node && node->desc && node->desc->name ? node->desc->name : "";
}

static std::string signal_name(const signal_rec *s)
{
    std::string name = hier_name(signal_node_of(s));
    char suffix[24];
    if (s->flags & FLAG_ELEMENT_OF_PARENT)
        name += signal_index_suffix(s, suffix);
    return name;
}

// A process's full name; a gate's or UDP's process by the region that
// lists it (its region word is its instance record).
static const char *df_process_name(const process_rec *p, char *buffer, int size)
{
    hier_rec *own = dataflow_vl_hooks.instance_region(p);
    if (!own)
        return process_full_name(p, buffer, size);
    std::string name = hier_full_path(own, nullptr, 0);
    // The root's path is the separator itself, so a second one must not follow. With "/" as
    // separator, "/" and g1 give "/g1", while "/top" and g1 give "/top/g1".
    if (name != path_separator_text)
        name += path_separator_text;
    name += p->name ? p->name : "";
    return name_copy_bounded(buffer, size, name.c_str());
}

// The text lives in a static string, so a returned pointer holds until the next call; a caller
// that needs two labels must copy the first.
const char *dataflow_obj_label(const dataflow_obj *node)
{
    static std::string text;
    char buffer[1024];
    if (!node)
        return "?";
    if (node->process && !node->signal && !node->net)
        return text = df_process_name(node->process, buffer, (int)sizeof buffer), text.c_str();
    if (node->signal) {
        text = signal_name(node->signal);
        // With left 5 and right 3 on a descending array the suffix is "(5 downto 3)"; equal ends
        // give just "(4)".
        if (node->left != DF_WHOLE) {
            if (node->left == node->right)
                snprintf(buffer, sizeof buffer, "(%d)", (int)node->left);
            else
                snprintf(buffer, sizeof buffer, "(%d %s %d)", (int)node->left,
                         node->signal->type && node->signal->type->direction == 1 ? "to" : "downto",
                         (int)node->right);
            text += buffer;
        }
        if (node->alias) {
            std::string alias = hier_name(node->alias);
            // For a signal s seen through the alias p, a process input reads "s <=> p" and other
            // nodes read "p <=> s".
            text = node->input ? text + " <=> " + alias : alias + " <=> " + text;
        }
        return text.c_str();
    }
    if (node->net) {
        text = hier_name(node->net);
        if (node->left != DF_WHOLE) {
            if (node->left == node->right)
                snprintf(buffer, sizeof buffer, "[%d]", (int)node->left);
            else
                snprintf(buffer, sizeof buffer, "[%d:%d]", (int)node->left, (int)node->right);
            text += buffer;
        }
        return text.c_str();
    }
    return "?";
}

const char *dataflow_obj_value(const dataflow_obj *node)
{
    if (!node)
        return "??";
    if (node->signal) {
        const signal_rec *s = node->signal;
        if (!s->type || !s->value)
            return "??";
        if (node->left == DF_WHOLE)
            return format_value_text(s->value, s->type, RADIX_SYMBOLIC, 0);
        const type_desc *element = td_element(s->type);
        int32_t dir = s->type->direction == -1 ? -1 : 1;
        // Finds the first element of the range in the signal's value. For 7 downto 0 and left 5
        // the distance is (5 - 7) * -1 = 2 elements, which is then multiplied by the element size.
        const char *first = static_cast<const char *>(s->value) +
                            (ptrdiff_t)((node->left - td_left(s->type)) * dir) * element->size;
        if (node->left == node->right)
            return format_value_text(first, element, RADIX_SYMBOLIC, 0);
        // A range is formatted through a copy of the array's type with its bounds narrowed. For 5
        // downto 3, low is 3, high is 5 and the size is three elements. The direction stays that
        // of the copied type, and the next range value overwrites the copy.
        static type_desc part;
        part = *s->type;
        part.left.w.lo = node->left;
        part.right.w.lo = node->right;
        part.low.w.lo = node->left < node->right ? node->left : node->right;
        part.high.w.lo = node->left < node->right ? node->right : node->left;
        part.size = (part.high.w.lo - part.low.w.lo + 1) * element->size;
        return format_value_text(first, &part, RADIX_SYMBOLIC, 0);
    }
    if (node->net) {
        type_desc *type = QvTdOf(node->net);
        void *value = QvValOf(node->net);
        if (!type || !value || node->left != DF_WHOLE)
            return "??";
        return browse_value_text(value, type, RADIX_SYMBOLIC, 0);
    }
    return "??";
}

const char *dataflow_obj_full_name(const dataflow_obj *node)
{
    // A separate string from the label's, so a label and a full name can be held at the same time;
    // a second full name overwrites the first.
    static std::string text;
    char buffer[1024];
    if (!node)
        return "?";
    if (node->process && !node->signal && !node->net)
        return text = df_process_name(node->process, buffer, (int)sizeof buffer), text.c_str();
    const hier_rec *region = nullptr;
    std::string leaf;
    if (node->signal) {
        const hier_rec *decl = signal_node_of(node->signal);
        // The declaring region goes before the node's own, so a signal reached through an alias is
        // named by where it is declared. The range and the alias are not part of this name.
        region = decl ? decl->parent : node->region;
        leaf = signal_name(node->signal);
    } else if (node->net) {
        region = node->region;
        leaf = hier_name(node->net);
    } else {
        return "?";
    }
    text = region ? hier_full_path(region, nullptr, 1) : "";
    if (text != path_separator_text)
        text += path_separator_text;
    text += leaf;
    return text.c_str();
}

// ------------------------------------------------------------ commands

static int usage(Tcl_Interp *interp, const char *command, const char *synopsis)
{
    // Tcl_AppendResult adds to what is already in the result, so it is cleared first.
    Tcl_ResetResult(interp);
    Tcl_AppendResult(interp, "Wrong # of args. Usage: ", command, synopsis, (char *)nullptr);
    return TCL_ERROR;
}

static int fail(Tcl_Interp *interp, const std::string &text)
{
    Tcl_SetObjResult(interp, Tcl_NewStringObj(text.c_str(), -1));
    return TCL_ERROR;
}

static dataflow_obj *node_id(const char *word) { return static_cast<dataflow_obj *>(IdToPtr(word, 'W')); }

static int count_list(const dataflow_obj *n)
{
    int c = 0;
    for (; n; n = n->next)
        c++;
    return c;
}

static void append_id(Tcl_DString *ds, const void *ptr, char kind)
{
    char id[OBJECT_ID_SIZE];
    // Tcl copies the id text into the string, so the local buffer may go out of scope afterwards.
    Tcl_DStringAppendElement(ds, PtrToId(ptr, kind, id));
}

// The reply of the begin commands: the node's id ("0" for none) and the
// sizes of its lists; a walk that could not be made is an error naming it.
static int begin_reply(Tcl_Interp *interp, dataflow_obj *node)
{
    if (walk_failure) {
        std::string text = walk_failure;
        // The failure is consumed here so that it does not spoil a later reply. The node is freed
        // directly, because df_free searches only the kept graphs and this one has not been added.
        walk_failure = nullptr;
        if (node)
            free_graph(node);
        return fail(interp, text);
    }
    // Done before the id goes out, so that a restart or a later command given this id can find and
    // free the graph.
    keep_graph(node);
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    append_id(&ds, node, 'W');
    char number[24];
    snprintf(number, sizeof number, "%d", node ? count_list(node->inputs) : 0);
    Tcl_DStringAppendElement(&ds, number);
    snprintf(number, sizeof number, "%d", node ? count_list(node->outputs) : 0);
    Tcl_DStringAppendElement(&ds, number);
    Tcl_DStringResult(interp, &ds);
    return TCL_OK;
}

int BeginDataflowProcess_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc < 2)
        return usage(interp, argv[0], " <process_id> [<prev_dobj_id>]");
    dataflow_register_restart();
    // The previous graph goes first, even if the process id then turns out to be bad.
    if (argc > 2)
        df_free(node_id(argv[2]));
    process_rec *process = static_cast<process_rec *>(IdToPtr(argv[1], 'P'));
    if (!process)
        return fail(interp, std::string("Bad processId ") + argv[1]);
    // Clears a message left by an earlier walk, which begin_reply would otherwise report for this
    // one.
    walk_failure = nullptr;
    return begin_reply(interp, df_process_node(process));
}

// A node for the signal or net a hierarchy node names, found in region.
static dataflow_obj *object_node(hier_rec *object, hier_rec *region)
{
    int32_t kind = hier_node_kind(object);
    if (kind == accNet)
        return df_net_node(object, region);
    if (kind == accSignal) {
        hier_rec *alias = nullptr;
        signal_rec *s = df_actual_signal(hier_signal_of(object), &alias);
        return s ? df_signal_node(s, region, alias) : nullptr;
    }
    // Objects of other kinds have no graph; begin_reply turns the null into a null id with two
    // zero counts.
    return nullptr;
}

int BeginDataflowSignalWithObj_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc < 2)
        return usage(interp, argv[0], " <obj_id> [<prev_dobj_id>]");
    dataflow_register_restart();
    hier_rec *object = static_cast<hier_rec *>(IdToPtr(argv[1], 'S'));
    if (!object)
        return fail(interp, "NULL object specified!");
    walk_failure = nullptr;
    dataflow_obj *node = object_node(object, hier_parent(object));
    // The previous graph is given up only once there is a new node, so an object without a graph
    // leaves it in place.
    if (node && argc > 2)
        df_free(node_id(argv[2]));
    return begin_reply(interp, node);
}

int BeginDataflowSignalWithDObj_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc < 2)
        return usage(interp, argv[0], " <dobj_id> [<prev_dobj_id>]");
    dataflow_register_restart();
    dataflow_obj *from = node_id(argv[1]);
    if (!from)
        return fail(interp, "NULL object specified!");
    walk_failure = nullptr;
    // The new graph must be built before the previous one is freed: the node named by the first
    // argument may belong to that graph, and its signal, region and alias are still read here. A
    // process node has neither signal nor net and leaves the result null.
    dataflow_obj *node = nullptr;
    if (from->signal)
        node = df_signal_node(from->signal, from->region, from->alias);
    else if (from->net)
        node = df_net_node(from->net, from->region);
    if (argc > 2)
        df_free(node_id(argv[2]));
    return begin_reply(interp, node);
}

static int by_index(Tcl_Interp *interp, int argc, const char **argv, int outputs)
{
    if (argc < 3)
        return usage(interp, argv[0], " <dobj_id> <index>");
    dataflow_obj *node = node_id(argv[1]);
    int index = 0;
    // With a null interpreter Tcl leaves no error message behind, so a bad number simply becomes
    // an index that finds nothing.
    if (Tcl_GetInt(nullptr, argv[2], &index) != TCL_OK)
        index = -1;
    dataflow_obj *n = node && index >= 0 ? (outputs ? node->outputs : node->inputs) : nullptr;
    // Stops at the end of the list, so index 2 of a list with two entries gives the null id, not
    // an error.
    for (int i = 0; n && i < index; i++)
        n = n->next;
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    append_id(&ds, n, 'W');
    Tcl_DStringResult(interp, &ds);
    return TCL_OK;
}

int GetDataflowInputByIdx_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    return by_index(interp, argc, argv, 0);
}

int GetDataflowOutputByIdx_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    return by_index(interp, argc, argv, 1);
}

int GetDataflowNextObject_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc < 2)
        return usage(interp, argv[0], " <dobj_id>");
    dataflow_obj *node = node_id(argv[1]);
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    // Steps along the list the node is in. The last neighbour has no next, and neither has a root,
    // whose link stays zero from its allocation.
    append_id(&ds, node ? node->next : nullptr, 'W');
    Tcl_DStringResult(interp, &ds);
    return TCL_OK;
}

int GetDataflowObjLabel_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc < 2)
        return usage(interp, argv[0], " <dataflow_obj_id>");
    // The label function accepts null and answers "?", so an id without a node needs no test here.
    Tcl_SetObjResult(interp, Tcl_NewStringObj(dataflow_obj_label(node_id(argv[1])), -1));
    return TCL_OK;
}

int GetDataflowObjValue_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc < 2)
        return usage(interp, argv[0], " <dataflow_obj_id>");
    Tcl_SetObjResult(interp, Tcl_NewStringObj(dataflow_obj_value(node_id(argv[1])), -1));
    return TCL_OK;
}

int GetDataflowObjFullName_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc < 2)
        return usage(interp, argv[0], " <dataflow_obj_id>");
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    // Appended as a list element, so Tcl quotes names with spaces or brackets; the label command
    // returns its text as a plain string.
    Tcl_DStringAppendElement(&ds, dataflow_obj_full_name(node_id(argv[1])));
    Tcl_DStringResult(interp, &ds);
    return TCL_OK;
}

int GetDataflowProcessID_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc < 2)
        return usage(interp, argv[0], " <dobj_id>");
    dataflow_obj *node = node_id(argv[1]);
    // Only a pure process node qualifies; for other nodes both ids in the reply are null.
    process_rec *p = node && !node->signal && !node->net ? node->process : nullptr;
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    append_id(&ds, p, 'P');
    // The reply is a pair, the process and its region. An instance region from the hook goes
    // before the process's own region, the same choice df_scan_regions makes.
    hier_rec *own = p ? dataflow_vl_hooks.instance_region(p) : nullptr;
    append_id(&ds, own ? own : p ? process_region(p) : nullptr, 'C');
    Tcl_DStringResult(interp, &ds);
    return TCL_OK;
}

int GetDataflowSignalID_cmd(ClientData, Tcl_Interp *interp, int argc, const char **argv)
{
    if (argc < 2)
        return usage(interp, argv[0], " <dobj_id>");
    dataflow_obj *node = node_id(argv[1]);
    const hier_rec *object = nullptr;
    // An element signal usually has no node of its own, so the id is then that of the declared
    // signal around it. A signal reached through an alias gives the node of the actual, not of the
    // alias.
    if (node && node->signal)
        object = signal_node_of(node->signal);
    else if (node && node->net)
        object = node->net;
    Tcl_DString ds;
    Tcl_DStringInit(&ds);
    append_id(&ds, object, 'S');
    Tcl_DStringResult(interp, &ds);
    return TCL_OK;
}

/*
 * Builds the trigger chains that hang off signals and ties processes to them. A chain is a singly
 * linked list of trigger records ending in the scheduler's shared sentinel, and a trigger's kind
 * is its action address, so order in the chain is order of the actions. Process heads go first,
 * then the fast trigger, then an archive, then the rest. Waiting processes hang from a trigger's
 * data word as sensitivity nodes; each node is also on its process's own list, which is how
 * clear_process_triggers finds and unhooks them all. Cleared nodes go to a free list that
 * take_node draws from first.
 */
#include "kernel/core/triggers.h"

#include "kernel/core/action_table.h"
#include "kernel/core/core_alloc.h"
#include "kernel/core/process.h"
#include "kernel/core/qv_actions.h"
#include "kernel/core/signal_rec.h"
#include "kernel/core/wheel_state.h"
#include "shared/base/messages.h"
#include "shared/base/type_desc.h"

static sensitivity_node *free_nodes = nullptr;

// Only forgets the list; the nodes on it are not released.
void reset_sensitivity_free_list(void) { free_nodes = nullptr; }

static int is_kind(const trigger_rec *t, int index) { return t->action == action_address(index); }
static int is_sentinel(const trigger_rec *t) { return t == automata->trigger_sentinel; }
static int is_process_head(const trigger_rec *t)
{
    return is_kind(t, ACT_qvktVHDL_TRIGS) || is_kind(t, ACT_qvktVlTrigs) || is_kind(t, ACT_qvktVlTrigsHzrd);
}
static int is_archive(const trigger_rec *t)
{
    return is_kind(t, ACT_qvktARCHIVE) || is_kind(t, ACT_qvktARCHIVE_NET) || is_kind(t, ACT_qvktARCHIVE_VREG) ||
           is_kind(t, ACT_qvktATOMIC_ARCHIVE);
}

// A given existing record keeps its own action, and both action and size are then ignored. A fresh
// record gets only action and next written here, while push_node reads data as a list head, so the
// allocator's memory has to come zeroed.
trigger_rec *make_trigger(void *action, trigger_rec *next, size_t size, trigger_rec *existing)
{
    trigger_rec *t = existing;
    if (!t) {
        t = (trigger_rec *)core_nofree_alloc(size < sizeof(trigger_rec) ? sizeof(trigger_rec) : size);
        t->action = action;
    }
    t->next = next;
    return t;
}

trigger_rec *find_trigger(trigger_rec *chain, int action_index)
{
    for (trigger_rec *t = chain; t && !is_sentinel(t); t = t->next)
        if (is_kind(t, action_index))
            return t;
    return nullptr;
}

// The link after which a trigger goes: the chain head's own address, or a
// trigger's next field.
static trigger_rec *link_after(trigger_rec **at, void *action, size_t size, trigger_rec *existing)
{
    trigger_rec *t = make_trigger(action, *at, size, existing);
    *at = t;
    return t;
}

// An empty chain starts from the sentinel.
static void start_chain(trigger_rec **chain)
{
    if (!*chain)
        *chain = automata->trigger_sentinel;
}

// Places the trigger behind the leading ones: in a chain of VHDL_TRIGS, ARCHIVE, X it lands
// between ARCHIVE and X. A fresh record has a null action until the caller sets it, which must
// happen before the chain is run or searched by kind.
trigger_rec *insert_trigger(trigger_rec **chain, size_t size, trigger_rec *existing)
{
    start_chain(chain);
    trigger_rec **at = chain;
    // The tests read the sentinel's action too when the chain is short, so the sentinel must be a
    // real record whose action is none of these kinds.
    if (is_process_head(*at))
        at = &(*at)->next;
    if (is_kind(*at, ACT_qvktVHDL_FAST_TRIGS))
        at = &(*at)->next;
    if (is_archive(*at))
        at = &(*at)->next;
    return link_after(at, nullptr, size, existing);
}

// Finds the trigger or makes it at the place its kind demands. For the leading kinds only that one
// place is examined, not the whole chain.
trigger_rec *get_trigger_of_kind(trigger_rec **chain, int action_index, size_t size)
{
    void *action = action_address(action_index);
    start_chain(chain);
    trigger_rec **at = chain;
    switch (action_index) {
    case ACT_qvktVHDL_TRIGS:
    case ACT_qvktVlTrigs:
    case ACT_qvktVlTrigsHzrd:
        if ((*at)->action == action)
            return *at;
        return link_after(at, action, size, nullptr);
    case ACT_qvktVHDL_FAST_TRIGS:
        if (is_kind(*at, ACT_qvktVHDL_TRIGS))
            at = &(*at)->next;
        if ((*at)->action == action)
            return *at;
        return link_after(at, action, size, nullptr);
    case ACT_qvktARCHIVE:
    case ACT_qvktARCHIVE_NET:
    case ACT_qvktARCHIVE_VREG:
    case ACT_qvktATOMIC_ARCHIVE:
        if (is_process_head(*at))
            at = &(*at)->next;
        if (is_kind(*at, ACT_qvktVHDL_FAST_TRIGS))
            at = &(*at)->next;
        if ((*at)->action == action)
            return *at;
        return link_after(at, action, size, nullptr);
    // Searched to the end and appended there, so it runs after what the chain already holds.
    case ACT_qvktSignalRangeck:
        while (!is_sentinel(*at)) {
            if ((*at)->action == action)
                return *at;
            at = &(*at)->next;
        }
        return link_after(at, action, size, nullptr);   // its words are zero
    case ACT_qvktVlPosEdgeGroup:
    case ACT_qvktVlNegEdgeGroup: {
        int other = action_index == ACT_qvktVlPosEdgeGroup ? ACT_qvktVlNegEdgeGroup : ACT_qvktVlPosEdgeGroup;
        while (!is_sentinel(*at)) {
            if ((*at)->action == action)
                return *at;
            // Keeps the two edge groups side by side. With only a negative group present, a
            // request for the positive one stops here and goes in directly before it; if the
            // wanted group follows the other, the walk takes one more step and returns it.
            if (is_kind(*at, other) && !is_kind((*at)->next, action_index))
                break;
            at = &(*at)->next;
        }
        trigger_rec *t = link_after(at, action, size, nullptr);
        t->data = t->next;   // the group's first data word: its next link
        return t;
    }
    default: {
        trigger_rec *t = insert_trigger(chain, size, nullptr);
        t->action = action;
        return t;
    }
    }
}

// Splices one chain onto the other and returns the new head, which the caller must store. The two
// must be different chains, or the splice would close a loop.
trigger_rec *merge_trigger_chains(trigger_rec *a, trigger_rec *b)
{
    if (!a)
        return b;
    if (!b)
        return a;
    int head = hazard_check_active ? ACT_qvktVlTrigsHzrd : ACT_qvktVlTrigs;
    trigger_rec *first = a, *second = b;
    // A process head has to stay in front, so when a does not start with one, b leads.
    if (!is_kind(a, ACT_qvktVHDL_TRIGS) && !is_kind(a, head)) {
        first = b;
        second = a;
    }
    // Starting at the local variable covers a chain holding only the sentinel: the splice then
    // overwrites first itself and second is returned. The replaced sentinel is not missed, since
    // second ends in the same one.
    trigger_rec **at = &first;
    while (!is_sentinel(*at))
        at = &(*at)->next;
    *at = second;
    return first;
}

// A reused node still carries its old links; push_node overwrites them all.
static sensitivity_node *take_node(process_rec *process)
{
    sensitivity_node *n = free_nodes;
    if (n) {
        free_nodes = n->next;
        CORE_RECORD_TAKE(n);
    } else
        n = (sensitivity_node *)core_nofree_alloc(sizeof *n);
    n->process = process;
    return n;
}

// Pushes the node at the head of the list whose head field is at list, and
// onto the process's sensitivity list.
static void push_node(sensitivity_node *n, sensitivity_node **list, process_rec *process)
{
    n->next = *list;
    // back holds the address of whichever pointer leads to the node, so the former first node must
    // now point back at this node's next field instead of the list head.
    if (n->next)
        n->next->back = &n->next;
    n->back = list;
    *list = n;
    n->next_of_process = (sensitivity_node *)process->sensitivity;
    process->sensitivity = n;
    n->word = 0;
}

// The trigger's data word must be a node list head. Linking the same process twice gives two
// nodes.
void link_trigger_process(trigger_rec *trigger, process_rec *process)
{
    push_node(take_node(process), (sensitivity_node **)&trigger->data, process);
}

void sensitize_process(process_rec *process, signal_rec *signal, int activity)
{
    sensitivity_node *n = take_node(process);
    trigger_rec **chain = &signal->event_chain;
    if (activity) {
        chain = &signal->activity_chain;
        signal->flags &= (uint16_t)~FLAG_IGNORE_ACTIVITY;
    }
    trigger_rec *head = *chain;
    // The usual case, a chain already headed by the right trigger, skips the search.
    if (!head || !is_kind(head, ACT_qvktVHDL_TRIGS))
        head = get_trigger_of_kind(chain, ACT_qvktVHDL_TRIGS, PROCESS_TRIGGER_SIZE);
    push_node(n, (sensitivity_node **)&head->data, process);
}

void sensitize_process_composite(process_rec *process, signal_rec **elements, const type_desc *image_type,
                                 int activity)
{
    switch (image_type->kind) {
    case TD_ARRAY: {
        const type_desc *e = td_element(image_type);
        // Array steps count pointers, record offsets count bytes. With 4-byte pointers, an element
        // size of 8 and an array size of 24 give step 2 and count 3, so the elements start at
        // entries 0, 2 and 4. A zero element size gives no elements.
        int32_t step = e->size / (int32_t)sizeof(signal_rec *);
        int32_t count = e->size ? image_type->size / e->size : 0;
        for (int32_t i = 0; i < count; i++)
            sensitize_process_composite(process, elements + i * step, e, activity);
        break;
    }
    case TD_RECORD: {
        const td_member *m = td_members(image_type);
        for (int32_t i = 0; i < td_member_count(image_type); i++)
            sensitize_process_composite(process, (signal_rec **)((char *)elements + m[i].offset), m[i].type,
                                        activity);
        break;
    }
    default:
        sensitize_process(process, *elements, activity);
        break;
    }
}

// One trigger serves each edge value on a signal, and processes waiting for the same edge share
// its list. A new one is appended at the sentinel, leaving the leading order alone.
void add_edge_sensitivity(process_rec *process, signal_rec *signal, uint8_t edge)
{
    trigger_rec **at = &signal->event_chain;
    start_chain(at);
    for (; !is_sentinel(*at); at = &(*at)->next)
        if (is_kind(*at, ACT_qvktVHDL_EDGE) && ((edge_trigger *)*at)->edge == edge)
            break;
    if (is_sentinel(*at)) {
        trigger_rec *t = link_after(at, action_address(ACT_qvktVHDL_EDGE), sizeof(edge_trigger), nullptr);
        ((edge_trigger *)t)->edge = edge;
    }
    // at still addresses the same link after an insertion, so this is the found trigger or the new
    // one.
    link_trigger_process(*at, process);
}

// Unhooks each node through its back pointer, without knowing which trigger holds it. The triggers
// stay in their chains, even with an empty list.
void clear_process_triggers(process_rec *process)
{
    sensitivity_node *n = (sensitivity_node *)process->sensitivity;
    while (n) {
        // Saved and unlinked before next is reused as the free-list link.
        sensitivity_node *next = n->next_of_process;
        *n->back = n->next;
        if (n->next)
            n->next->back = n->back;
        n->next = free_nodes;
        free_nodes = n;
        CORE_RECORD_PARK(n);
        n = next;
    }
    process->sensitivity = nullptr;
}

void trigger_process(signal_rec *signal, const type_desc *)
{
    if (!signal || !proc_desc) {
        rt_report(SEV_FATAL, "Internal error in trigger_process().");
        return;
    }
    // Listens for events, not activity, on behalf of the process that proc_desc names.
    sensitize_process(proc_desc->process, signal, 0);
}

// Sensitizes to the scalars of one value of the type; returns the element
// list past them.
static signal_rec **sensitize_elements_of(process_rec *process, signal_rec **elements, const type_desc *type)
{
    switch (type->kind) {
    case TD_ARRAY: {
        // The count from the sizes holds for a value type and for the image
        // type alike.
        const type_desc *e = td_element(type);
        int32_t n = e && e->size ? type->size / e->size : 0;
        for (int32_t i = 0; i < n; i++)
            elements = sensitize_elements_of(process, elements, e);
        return elements;
    }
    case TD_RECORD:
        for (int32_t i = 0; i < td_member_count(type); i++)
            elements = sensitize_elements_of(process, elements, td_members(type)[i].type);
        return elements;
    default:
        // A null entry gets no node but still uses up its place, which keeps later elements
        // aligned. A record of one scalar and an array of three moves the list on by 1 + 3 = 4
        // entries.
        if (*elements)
            sensitize_process(process, *elements, 0);
        return elements + 1;
    }
}

void array_trigger_process(signal_rec **elements, const void *, const type_desc *type)
{
    if (!elements || !type || !proc_desc) {
        rt_report(SEV_FATAL, "Internal error in trigger_process().");
        return;
    }
    sensitize_elements_of(proc_desc->process, elements, type);
}

// proc_desc must already be set, as it is read without a test.
void attach_proc_to_edge_signal(signal_rec *signal, uint8_t edge)
{
    add_edge_sensitivity(proc_desc->process, signal, edge);
}

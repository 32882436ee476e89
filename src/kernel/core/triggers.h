// Trigger chains and sensitivity lists.
//
// A signal's event chain and activity chain are lists of trigger_rec that
// end in the sentinel trigger of the scheduler. Their order is kept by the
// routines here: at most one process-trigger head (qvktVHDL_TRIGS,
// qvktVlTrigs or qvktVlTrigsHzrd), then at most one qvktVHDL_FAST_TRIGS,
// then the archive triggers, then the other monitor triggers, with
// qvktSignalRangeck last. A process-trigger head carries the list of
// sensitivity nodes of the processes it wakes.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kernel/core/process_rec.h"

struct signal_rec;
struct type_desc;

// A process-trigger head (qvktVHDL_TRIGS) carries its list of sensitivity
// nodes in its data word.

// One process's membership in one trigger's list.
struct sensitivity_node {
    sensitivity_node *next;             // next node of the trigger's list
    sensitivity_node **back;            // the field that points at this node
    process_rec *process;
    sensitivity_node *next_of_process;  // next node of the same process
    uint32_t word;
};
static_assert(sizeof(sensitivity_node) == 20);

// An edge trigger: the node list and the edge it reacts to.
struct edge_trigger {
    trigger_rec head;                   // data: the node list
    uint8_t edge;                       // the value the signal must take
    uint8_t pad[3];
};
static_assert(sizeof(edge_trigger) == 16);

constexpr size_t PROCESS_TRIGGER_SIZE = sizeof(trigger_rec);
constexpr size_t ARCHIVE_TRIGGER_SIZE = sizeof(trigger_rec) + 4;   // two data words
constexpr size_t RANGECK_TRIGGER_SIZE = sizeof(trigger_rec) - 4 + 40;   // ten data words

// A trigger of the size (from the no-free pool) unless one is passed; a new
// one gets the action; both get the next link.
trigger_rec *make_trigger(void *action, trigger_rec *next, size_t size, trigger_rec *existing);
// The trigger of that action index before the sentinel, or null.
trigger_rec *find_trigger(trigger_rec *chain, int action_index);
// Finds or inserts the trigger of a kind at its place in the chain order.
trigger_rec *get_trigger_of_kind(trigger_rec **chain, int action_index, size_t size);
// Inserts a monitor trigger (its action left to the caller) after the
// process head, the fast trigger and one archive trigger.
trigger_rec *insert_trigger(trigger_rec **chain, size_t size, trigger_rec *existing);
// Joins the chains of two merged signals, the one with a process head first.
trigger_rec *merge_trigger_chains(trigger_rec *a, trigger_rec *b);

// Makes the process sensitive to the signal's event chain, or with activity
// set to its activity chain (which then observes transactions).
void sensitize_process(process_rec *process, signal_rec *signal, int activity);
// The same for every element signal of a split composite: the image type
// walked over its array of element signals (one pointer per scalar), arrays
// element by element from the left, records member by member at their
// offsets.
void sensitize_process_composite(process_rec *process, signal_rec **elements, const type_desc *image_type,
                                 int activity);

// Links the process into a process trigger's list (a node pushed at the head
// of the trigger's list and onto the process's sensitivity list).
void link_trigger_process(trigger_rec *trigger, process_rec *process);
// The qvktVHDL_EDGE trigger of the edge on the signal's event chain (made at
// the end when missing), with the process linked in.
void add_edge_sensitivity(process_rec *process, signal_rec *signal, uint8_t edge);
// Unlinks every node of the process; its sensitivity list becomes empty.
void clear_process_triggers(process_rec *process);

// Built-ins: trigger_process (slot 2) and attach_proc_to_edge_signal
// (slot 874) for proc_desc's process.
void trigger_process(signal_rec *signal, const type_desc *type);
void attach_proc_to_edge_signal(signal_rec *signal, uint8_t edge);
// Built-in slot 86: the same as trigger_process for every element signal of
// a composite, given as its element list (one signal per scalar, arrays
// from the left, records member by member) with the composite's type.
void array_trigger_process(signal_rec **elements, const void *value, const type_desc *type);

// Restart: forgets the free list of sensitivity nodes.
void reset_sensitivity_free_list(void);
